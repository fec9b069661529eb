#pragma once
// Manager of the raise history of the base salary (KRH_EMP_THIST_AUM): the bulk writing of a raise
// run (prepare, one post per change, commit or roll back, all rows in one transaction), the
// deletion of a date's history, the rows the calculation and the averages read, the consultation
// grid and the source of the partner export of raises.
//
// The database numbers the rows written with BDCODHAUM 0 and, unless BDNAOMEXEDIA is 1, puts each
// new salary into the values by date (the date row and the salary row of its effect date and
// reason).
#include <memory>
#include <string>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "people/uHistAumentoDB.h"
#include "people/uGravacaoHistorico.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class THistAumentoMGR : public TMgrFamiliaRH<THistAumentoMGR, THistAumento> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "THistAumentoMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_THIST_AUM";
    static constexpr const char* kDataSet = "tbHistAum";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TTipoAgreg_TreeView kAgregacao = taItem;

    // Post mode tpIntegracao when integrating (then prepared for the integration engine with
    // taItem), else tpTable; creates the list of statements the commit runs first.
    static THistAumentoMGR* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false);

    bool Inicializa() override;

    // Statements the commit runs before writing the rows, in the same transaction.
    TStringList* ListaExclusao() const { return FListaExclusao.get(); }

    // --- bulk writing
    // An empty result with the table's columns.
    void PrepareGravacao();
    // Posts the row of the previous call and appends a new one (dates "dd/mm/yyyy"; reason and
    // agreement only when not 0; BDCODHAUM 0, numbered by the database).
    void PostHistoricoAumento(int prEmpresa, int prColaborador, int prCodMAS, const std::string& prData,
                              const std::string& prDataEfeito, Currency prSalBaseAnt, Currency prSalBaseNovo,
                              int prCodConvencao, bool prConvencaoColetiva, bool prNaoMexerCalcDia);
    // While rows are being posted: runs the list's statements, then writes the rows and commits,
    // all in one transaction. Nothing otherwise.
    void CommitHistoricoAumento();
    // While rows are being posted: drops them. Nothing otherwise.
    void RollBackHistoricoAumento();
    // Runs the list's statements in this manager's open transaction (no commit).
    void ExcluiDadosLista();
    bool Editando() const { return EditandoGravacao(*this); }

    // --- deletes
    void DeleteHistoricoAumento(int prEmpresa, int prColaborador, const std::string& prData);

    // --- selectors
    // Every history row of each employee's latest raise date up to the end of month prRefInicial.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRefInicial);
    // The raise in force for one employee at a month, paid by prDataPagamento; true when found.
    bool Search_AumentoSalarial(int prEmp, int prCol, int prRefInicial, TDateTime prDataPagamento);
    // The base salary in force at the end of a month for the averages report; true when found.
    bool Search_AumSalarialRelMedias(int prEmp, int prCol, int prRefInicial);
    void SelectConsultaDetalhe(int prEmp, int prCol, int prCodAcconv, const std::string& prDataEfeito);
    void Select_Consulta_Detalhe(const std::string& prEmpresa, const std::string& prColaborador, int prCodACCONV,
                                 int prCodMAS, int prDetalhe);
    void Select_Consulta_Novo(const std::string& prEmpresa, const std::string& prColaborador, int prCodACCONV,
                              int prDetalhe);
    void Select_ProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                const std::string& prDataHAum, const std::string& prDataEfeito);
    // The raises up to a raise date and after an effect date, one row per effect date.
    void Select_ProcessoAumentoPosteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                           const std::string& prDataHaum, const std::string& prDataEfeito);
    // The consultation grid, and the source of the partner export (prIntegracoes: with the CPF and
    // the exported raises deleted since, of the user's companies).
    void Select_Consulta(int prEmpresa, int prColaborador, int prRef, const std::string& prOrderByField,
                         const std::string& prFiltroDigitou, const std::string& prFiltraFieldName,
                         bool prOrderByAcendente, bool prFiltraPeloMeio, const std::string& prStrColaborador,
                         TSituacaoFuncionario prSitCol, bool prExportacaoInicial, bool prIntegracoes);
    void CarregaDadosTemporarioKalvo();

    // The statements.
    static std::string GetSQLDeleteHistoricoAumento(int prEmpresa, int prColaborador, const std::string& prData);
    static std::string GetSQLCalculo(const std::string& prEmp, const std::string& prCol, int prRefInicial);
    static std::string GetSQLAumentoSalarial(int prEmp, int prCol, int prRefInicial, TDateTime prDataPagamento);
    static std::string GetSQLAumSalarialRelMedias(int prEmp, int prCol, int prRefInicial);
    static std::string GetSQLConsultaDetalhe(int prEmp, int prCol, int prCodAcconv, const std::string& prDataEfeito);
    static std::string GetSQLConsulta_Detalhe(const std::string& prEmpresa, const std::string& prColaborador,
                                              int prCodACCONV, int prCodMAS, int prDetalhe);
    static std::string GetSQLConsulta_Novo(const std::string& prEmpresa, const std::string& prColaborador,
                                           int prCodACCONV, int prDetalhe);
    static std::string GetSQLProcessoAumento(const std::string& prEmpresa, const std::string& prColaborador,
                                             const std::string& prDataHAum, const std::string& prDataEfeito);
    static std::string GetSQLProcessoAumentoPosteriores(const std::string& prEmpresa, const std::string& prColaborador,
                                                        const std::string& prDataHaum,
                                                        const std::string& prDataEfeito);
    static std::string GetSQLConsulta(int prEmpresa, int prColaborador, int prRef, const std::string& prOrderByField,
                                      const std::string& prFiltroDigitou, const std::string& prFiltraFieldName,
                                      bool prOrderByAcendente, bool prFiltraPeloMeio,
                                      const std::string& prStrColaborador, TSituacaoFuncionario prSitCol,
                                      bool prExportacaoInicial, bool prIntegracoes);

private:
    std::unique_ptr<TStringList> FListaExclusao;
};

}  // namespace ondrel
