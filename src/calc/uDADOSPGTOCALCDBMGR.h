#pragma once
// Settlement of calculated payments: the settlement tree's SQL, the opening of the ticked
// calculations, the payment date, the manual and the automatic settlement of a calculation (the
// payment row and its balanced accounting batch written in one script), the deletion of payments,
// the posting hooks of the settlement base, the accounting entries of a calculation, the
// re-posting under a new chart and the removal of payment links. The host's screens drive it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uDADOSPGTOCALCPADRAOMGR.h"

namespace ondrel {

class TCheckListBox;
class TCheckListBox_TipoCalculo_RH;
class TDadosBaixaAutomatica;
class TEdit;
class TEdit_Codigo_Padrao;
class TEdit_Codigo_Search;
class TEdit_Date_Padrao_QEV;
class TInconsistencias_QEV;
class TPanel;
class TDADOSPGTOCALCMGR;

// The result of one manual settlement; the caller owns it.
class TResultLancamentoBaixaCalculo : public TObject {
public:
    TResultLancamentoBaixaCalculo() { Clear(); }
    std::string ClassName() const override { return "TResultLancamentoBaixaCalculo"; }
    void Clear() {
        CodEmp = ChavePgto = CodPgto = CodCol = 0;
        DataPagto = TDateTime();
        ValorPagto = Currency(0);
    }
    int CodEmp, ChavePgto, CodPgto, CodCol;
    TDateTime DataPagto;
    Currency ValorPagto;
};

// An importer's date, amount and document number of the payment being prepared.
using TFuncDataPgto = std::function<TDateTime(TDADOSPGTOCALCMGR*)>;
using TFuncValorPgto = std::function<Currency(TDADOSPGTOCALCMGR*)>;
using TFuncNumeroDcto = std::function<std::string(TDADOSPGTOCALCMGR*)>;

class TDADOSPGTOCALCMGR : public TDADOSPGTOCALCPADRAOMGR {
public:
    using TDADOSPGTOCALCPADRAOMGR::TDADOSPGTOCALCPADRAOMGR;
    std::string ClassName() const override { return "TDADOSPGTOCALCMGR"; }

    // prConsulta: reads the calculations to settle (dmRHEmpresaConsulta, "tbDadosCalculosBaixa");
    // otherwise the payment table ("tbDadosCalcBaixa", dmRHEmpresaCadastro when prCad).
    static TDADOSPGTOCALCMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prConsulta);
    bool Inicializa() override;

    // ---- screens of the host, opened by class name
    void Show();
    void ShowColetivas(TStrings* prLista);
    void SetEDCODEMP(TEdit_Codigo_Search* prEdit) { EDCODEMP = prEdit; }
    void SetEDCODCOL(TEdit_Codigo_Search* prEdit) { EDCODCOL = prEdit; }
    void SetEDCHAVEPGTO(TEdit_Codigo_Padrao* prEdit) { EDCHAVEPGTO = prEdit; }
    void SetEditPlanoOnline(TEdit_Codigo_Padrao* prEdit) { EDCODPLANOONLINE = prEdit; }
    void SetInconsistencia(TInconsistencias_QEV* prLista) { FInconsistencia = prLista; }

    // ---- kinds of calculation
    // The check-list kind of a stored calculation code and termination flag (0 none, 1 a
    // termination, 2 a transfer in the calculation's month).
    static TTipoCheckListBoxCalc fTipoCalculo(int prTipoCalc, int prRescisao);
    // The stored codes of a kind as an SQL list; the normal payroll's "6,7" only with prFolhaNormal.
    static std::string fTipoCalculoWhere(TTipoCheckListBoxCalc prTipo, bool prFolhaNormal);
    std::string GetDescTipoFolhaCheckList(int prItem) override;

    // ---- selection tree: each answers the SQL text of one level
    std::string GetConsultaTreeViewEmpresas(const std::string& prRefeInicial, const std::string& prFim,
                                            const std::string& prCodEmp, const std::string& prPlanoOnline);
    std::string GetConsultaTreeViewPrincipal(const std::string& prRefeInicial, const std::string& prFim,
                                             const std::string& prEmp, const std::string& prPlanoOnline);
    std::string GetConsultaTreeViewTiposCalculo(const std::string& prRefeInicial, const std::string& prFim,
                                                int prCodEmp);
    std::string GetConsultaTreeViewRefererenciaCalculo(const std::string& prRefeInicial, const std::string& prFim,
                                                       int prCodEmp, TTipoCheckListBoxCalc prTipoCalculo);
    std::string GetConsultaTreeViewDataCalculo(const std::string& prReferencia, int prCodEmp,
                                               TTipoCheckListBoxCalc prTipoCalculo);
    // Without any company, kind, month or date condition: every calculation with a positive net.
    std::string GetConsultaDadosTreeView(const std::string& prEmpresa, int prPlanoOnline,
                                         TTipoCheckListBoxCalc prTipoCalculo, const std::string& prIni,
                                         const std::string& prFim, const std::string& prData);
    // Fragments shared by the levels.
    bool fTipoChecked(const std::vector<TTipoCheckListBoxCalc>& prTipos) const;
    std::string fWhereReferencia(const std::string& prIni, const std::string& prFim,
                                 const std::string& prPrefixo = "") const;
    std::string fWhereTipoCalculo(const std::string& prPrefixo = "") const;
    std::string GetCondicaoBaixados(const std::string& prPrefixo) const;

    // ---- settlement
    // Opens the calculations of the ticked node keys ("x.company.x.x.x.key"); a key whose company
    // or calculation is not a whole number, or that has fewer than five ".", is left out; without
    // any usable key nothing is opened (an empty result).
    void SelectCalculosParaBaixa(const TStrings& prListaCalculos);
    TDateTime GetDataPagamento();
    // Prepares the settlement of the current calculation; null when skipped.
    std::unique_ptr<TResultLancamentoBaixaCalculo> LancaBaixaCalculoAtual();
    // Writes the prepared payments, their entries and links and the caller's statements in one
    // script; a failure writes none of them and goes to the inconsistency list.
    void CommitLancamentoDaoGravacaoGeral(const TStrings* prScriptAux = nullptr);
    bool LancaBaixaAutomaticaCalculo(TDadosBaixaAutomatica* prDados);
    // The payment inserts, followed (prAddContabilizacao) by the kept batches' statements.
    std::vector<std::string> GetListaInsert(bool prAddContabilizacao);
    void CommitLancamentosColetivos();
    // Deletes the free payments of the ticked calculations, each with its rural row, its links
    // and its accounting entries, in one script; answers the text that lists them.
    std::string ExcluiBaixasSelecionadas(const TStrings& prListaCalculos, TInconsistencias_QEV* prInconsistencia);

    // ---- other queries
    void SelectConsultaBaixaParcelas(int prEmpresa, int prChave);
    void SelectPlanoOnline(int prPlano);
    void SelectVazio();
    Currency GetTotalPagoParcela();
    static int GetNovoCodigoPagamento(int prEmpresa, int prChaveCalc);
    void CarregaDados();

    // ---- posting hooks (overrides of the settlement base)
    void OnLine() override;
    void ExecuteContabilizacao(bool prRecontabiliza, Currency prValorBaixado) override;
    bool FoiCriadoProcessoRecontabiliza() override { return true; }
    std::string GetDescricaoClasseRecontabiliza() override { return "Baixa de calculos"; }
    std::string GetCodColArrayComp() override;
    std::string GetNomeColArrayComp() override;
    int GetTipoCalc() override;
    std::unique_ptr<TConf_Online_Lista> GetConfigConta(TDateTime prDataLancamento, int prPlanoCC,
                                                       const std::string& prClassCC) override;
    void AddLan(const TLinhaContabilizacao& prLinha) override;
    std::string GetInsertPgtoCalcIntermediariaOnline(int prCodEmpSuc) override;
    int GetRefCalc() override;
    void SetConfigEdit() override;
    void SetReferenciaArrayComp() override;
    // The net-value formula of the account configuration for the calculation being settled.
    std::string GetFormulaConfigConta();

    // ---- posting operations
    void GeraInsertRegistroAtu();
    std::string getSqlContabilizacaoAtu();
    std::string GetCodEmpSCP(int prEmp, int prRef);
    void ReContabiliza(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo, int prEmpresa,
                       TComponent* prInconsistencia) override;
    TStringList* GetScriptDeleteIntermediarios(TDateTime prDataInicial, TDateTime prDataFinal, int prPlanoNovo,
                                               int prEmpresa, TComponent* prInconsistencia) override;
    void DeleteOnlineAlteracao();

    // ---- screen controls (optional; bound by the host)
    TCheckListBox_TipoCalculo_RH* CompTipoCalculo = nullptr;
    TEdit_Codigo_Search* EDCODEMP = nullptr;
    TEdit_Codigo_Padrao* EDCHAVEPGTO = nullptr;
    TEdit_Codigo_Padrao* EDCODPLANOONLINE = nullptr;
    TEdit_Codigo_Search* EDCODCOL = nullptr;
    TPanel* PNTipoCalculo = nullptr;
    TEdit_Date_Padrao_QEV* edDataCalc = nullptr;
    TEdit_Date_Padrao_QEV* edReferencia = nullptr;
    TEdit_Date_Padrao_QEV* edReferenciaFim = nullptr;
    TEdit_Date_Padrao_QEV* edDataPGTO = nullptr;
    TEdit* EDValorLiq = nullptr;
    TEdit* edNroDoc = nullptr;
    TEdit_Codigo_Padrao* edContaCredito = nullptr;
    TEdit_Codigo_Padrao* edChaveLancamento = nullptr;
    TCheckListBox* CKLCARREGACALCULOS = nullptr;
    TCheckListBox_TipoCalculo_RH* BaixasAutomaticas = nullptr;
    TInconsistencias_QEV* FInconsistencia = nullptr;

    // ---- the calculation being settled
    int CHAVEPGTO_MGR = 0;
    int TIPOCALC_MGR = 0;
    TDateTime DataCalc_MGR;
    Currency ValorLiq_MGR;
    int CODCONTTI_MGR = 0;
    bool FExiste = false;
    TDADOSPGTOCALCMGR* FDaoGravacaoGeral = nullptr;
    TDADOSPGTOCALCMGR* FDaoDadosAnt = nullptr;
    TDadosBaixaAutomatica* FDadosBaixaAutomatica = nullptr;
    TFuncDataPgto FControleDataPgtoImportacao;
    TFuncValorPgto FControleValorPgtoImportacao;
    TFuncNumeroDcto FControleNumeroDctoImportacao;
    // The from-to configuration of the re-posting process (not owned); its FCodPlanoOnline_De is
    // the chart being replaced. Without one the manager reads the configuration itself and takes
    // each payment's own chart as the old one.
    TVINT_BASE_TINTCONFCONTASONLINEMGR* FDaoConfigDeParaRecontabiliza = nullptr;

private:
    TDateTime DataFolhaNormal();
    bool TipoBaixaAutomatica(TTipoCheckListBoxCalc prTipo, bool prDigitada) const;
    TDateTime UltimoDiaUtilAte(int prCodEmp, TDateTime prData);
};

}  // namespace ondrel
