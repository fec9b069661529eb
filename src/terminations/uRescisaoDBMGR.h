#pragma once
// Manager of the termination record: one instance serves one termination calculation kind, fixed
// when it is made, and with it the final table or the preview table. Its builders open the
// manager's own dataset; the record's getters then read the current row. Filters are SQL
// conditions on BDCODEMP and BDCODCOL made by the report and process filters, qualified here with
// the builder's table alias; integers are inlined, dates go in as quoted month/day/year texts.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "terminations/uRescisaoDB.h"

namespace ondrel {

class TStringList;

class TRescisaoMGR : public TRescisao {
public:
    using TRescisao::TRescisao;
    ~TRescisaoMGR() override;
    std::string ClassName() const override { return "TRescisaoMGR"; }

    // The final table, or the preview table for trcPrevia; an integrating manager always binds the
    // final table with post mode tpIntegracao.
    static TRescisaoMGR* CreateMgr(TComponent* prOwner, TTipoRescisaoCalculo prTipoRescisao, bool prCad,
                                   bool prIntegracao);
    static TRescisaoMGR* CreateTomadorMgr(TComponent* prOwner, TTipoRescisaoCalculo prTipoRescisao, bool prCad);

    bool Inicializa() override;
    TTipoRescisaoCalculo GetTipoRescisao() override { return FTipoRescisao; }
    // Changes which columns the accessors use from now on; nothing is reopened.
    void SetTipoRescisao(TTipoRescisaoCalculo prTipo) { FTipoRescisao = prTipo; }

    // The current row is a termination and not a transfer (needs a select that brings BDTIPOMOV).
    bool GetIsRescisao();
    std::string GetDataRescisao_String();
    // Employees already checked in the current import ("company;employee").
    TStringList* ColsImportados() { return FColsImportados.get(); }

    // ---- single employee and consultation
    bool Search_Calc(int prEmp, int prCol);
    // Locates the row in the rows already open.
    bool SearchCol(int prCodEmp, int prCodCol);
    // Locates in the rows already open one of the month (for a final termination, by the
    // termination month or else by the month of the projected notice end).
    bool ExisteColaboradorDemitidoMes(int prRef);
    void getConsultaRescisoes(const std::string& prEmp, const std::string& prCol);
    bool GetSelectReciboRescisao(int prEmp, int prCol, int prRefIni, int prRefFim);
    bool Get_Select_CalculoFolhaComp(int prEmp, int prCol);
    void Select_LancaRescisao(int prEmp, int prCol, int prRef);
    // The checking columns of the kind's terminations; an empty filter is left out.
    void Select_UtilVerificacoes(const std::string& prEmp, const std::string& prCol);
    void Select_Registro_Colaborador(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_LancamentoAcertoCaged(int prEmp, int prCol);
    void Select_DemitidosMes(const std::string& prEmp, const std::string& prCol, int prRef);

    // ---- calculation selects
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef,
                        bool prTodasRescisaoAteFinalMes);
    void Select_CalculoComProjecao(const std::string& prEmp, const std::string& prCol, int prRef,
                                   bool prTodasRescisaoAteFinalMes);
    void Select_Calculo_Geral_Previa(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                     const std::string& prClasse, const std::string& prFuncao, int prRef,
                                     bool prTiraIntermitentes);
    void Select_Individualizacao(const std::string& prEmp, const std::string& prCol, int prRefResc);
    void Select_Calc_Ind(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_Calc_Medias(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_Rescisao_Calc_Ind(int prEmp, int prCol, int prRef);
    void Select_Rescisao_Calc_Ind2(int prEmp, int prCol, int prRef, int prRefPagto);
    void Select_Rescisao_Calc_Ind3(int prEmp, int prCol, int prRef, int prRefPagto);
    void Select_Rescisao_Calc_Intermitente(int prEmp, int prCol, int prRef, int prCodContTi);
    bool Search_Calc_Ferias(int prEmp, int prCol, int prRef);
    bool Search_Calc_Ind2(int prEmp, int prCol, int prRef);
    bool Search_Calc_Ind2_Comp(int prEmp, int prCol, int prRef);
    bool Search_Calc_ProjecaoAviso(int prEmp, int prCol, int prRef, bool prHoristaE);

    // ---- import checks, deletion and the web product's queues
    // Checks the current record of an import: every problem is one error of prLista under the
    // record's company and employee keys. The look-ups read each table once per import (until
    // ClearListImp) and search it in memory.
    void GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) override;
    std::vector<std::string> GetArrayCategoryIncParrent() override;
    // Forgets the employees checked in the import, and the tables read for it.
    void ClearListImp();
    // Deletes the employee's termination of the manager's kind (the forecast for trcPrevia).
    void Delete_Rescisao(int prCodEmp, int prCodCol);
    // Appends to prScript the insert of the current row into the web product's staging table (the
    // row must carry BDCODARQ and BDCODREG).
    void AddRegistroTemporarioKalvo(TStrings& prScript);
    void CarregaDadosTemporarioKalvo();
    void DeleteRegistrosTemporarioKalvo(TStrings& prScript);
    // True while the forecast queue holds a request of the employee not yet calculated.
    bool ExistePreviaRescisaoKALVO(int prCodEmp, int prCodCol);

private:
    // The tables the import checks read, loaded on first use.
    struct TCacheImportacao {
        bool Carregado = false;
        std::set<int> Empresas;
        std::set<int> Motivos;
        std::set<std::pair<int, int>> Rescisoes;
        std::unordered_map<int64_t, double> Admissoes;   // company << 32 | employee -> admission
    };
    void CarregaCacheImportacao();
    std::unique_ptr<TCacheImportacao> FCacheImportacao;
    std::set<std::string> FColsImportadosIdx;   // FColsImportados, searchable

    TTipoRescisaoCalculo FTipoRescisao = trcNormal;
    std::unique_ptr<TStringList> FColsImportados;

    bool Previa() const { return FTipoRescisao == trcPrevia; }
    std::string Tabela() const;
    static std::string ColunasCalculo(bool prPrevia);
    std::string ColunasIndividuais(bool prComBaseMulta) const;
    std::string SQLRescisao_Calc_Ind2(int prEmp, int prCol, int prRef, int prRefPagto, bool prComCategoria) const;
    bool Abre(const std::string& prSQL);

public:
    // ---- provision and GRRF report queries (host processes and reports read the columns by name)
    // The terminations of month prRef with the pay items of their payrolls and the incidences;
    // prTodasRescisoesAnteriores: every termination up to the month, with the complements paid up to
    // prRefAtual; prApenasVerbasDetalheFerias (with it): only the vacation detail lines.
    void Select_Provisao(const std::string& prEmp, const std::string& prCol, int prRef, int prRefAtual,
                         bool prTodasRescisoesAnteriores, bool prApenasVerbasDetalheFerias);
    void Select_ProvisaoSemCalculo(const std::string& prEmp, const std::string& prCol, int prRef);
    // prOrdem: the service-taker allocation, 0 for all.
    void Select_ProvisaoTomador(const std::string& prEmp, const std::string& prCol, int prRef, int prOrdem);
    // prTipoFolha 1: the complementary payroll's guide, paid on prDataPagamento.
    void Select_RelatorioGRRF(const std::string& prEmp, const std::string& prCol, int prTipoFolha, int prRef,
                              TDateTime prDataPagamento, TSituacaoFuncionario prSituacao, int prOrdemRel);
    void Select_RelatorioGRRFPrevia(const std::string& prEmp, const std::string& prCol, int prRef, int prOrdemRel);
    void Select_RelatorioRescisaoValoresGRRF(const std::string& prEmp, const std::string& prCol, int prRefIni,
                                             int prRefFim, int prOrdemRel, const std::string& prCodCCusto,
                                             const std::string& prCodSindicato, const std::string& prCodClasse,
                                             const std::string& prCodFuncao);
};

}  // namespace ondrel
