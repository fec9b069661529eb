#pragma once
// Fills the temporary selection tables that the host's database reports read their filter from:
// the employees (TMP_COLABS_SELECT), classes (TMP_CLASSE_SELECT), functions (TMP_FUNCAO_SELECT)
// and unions (TMP_SINDICATO_SELECT); TMP_CUSTO_SELECT is only emptied here. The tables are
// private to the connection, so the report must run on the connection of this object's SQL
// manager. Every employee filler first empties all five tables; the class, function and union
// fillers empty only their own, so a screen fills the employees first.
//
// Each filler collects one insert per row and runs them as one script closed by "COMMIT WORK;":
// a failed script raises the filler's message followed by the database's text and leaves the
// table empty (the deletes ran before). A wrong edit raises "Você deve informar um ..." before
// anything is written.
#include <memory>
#include <string>

#include "framework/uControlaTabelasTemporariasFiltros_QEV.h"

namespace ondrel {

class TEdit;
class TStrings;

class TControlaTabelasTemporariasFiltros_RH : public TControlaTabelasTemporariasFiltros_QEV {
public:
    explicit TControlaTabelasTemporariasFiltros_RH(const std::string& prDataModule = "");
    ~TControlaTabelasTemporariasFiltros_RH() override;
    std::string ClassName() const override { return "TControlaTabelasTemporariasFiltros_RH"; }

    // Empties the five tables, in order: employees, classes, cost centres, functions, unions.
    void ApagaTabelaTemporaria();
    // The one employee.
    void GravaColaborador(int prCodEmp, int prCodCol);
    // The employees of a select that yields BDCODEMP and BDCODCOL; prDescricaoErro names the
    // filler in the error message.
    void GravaTMP_COLABS_SELECT(const std::string& prFiltroSQL, const std::string& prDescricaoErro);

    // Situation fillers: a company of 0 or less means every company; prCompetenciaAtual is the
    // month (yyyymm).
    void GravaColaboradoresAtivos(int prCodEmp, int prCompetenciaAtual);
    void GravaColaboradoresAtivosSemDemitidos(int prCodEmp, int prCompetenciaAtual);
    void GravaColaboradoresAdmitidos(int prCodEmp, int prCompetenciaAtual);
    void GravaColaboradoresDemitidos(int prCodEmp, int prCompetenciaAtual);
    void GravaColaboradoresDemitidosNoMes(int prCodEmp, int prCompetenciaAtual);
    void GravaColaboradoresAfastadosMesInteiro(int prCodEmp, int prCompetenciaAtual);
    // The active employees but those on leave for the whole month.
    void GravaColaboradoresAtivosSemAfastadosMesInteiro(int prCodEmp, int prCompetenciaAtual);
    // The active employees but those dismissed in the month; those transferred out in the month,
    // and those whose contract ends after it, stay.
    void GravaColaboradoresAtivosSemDemitidosComTranferidos(int prCodEmp, int prCompetenciaAtual);

    // From the screen's company edit (a TEdit_Codigo_Search_QEV) and employee edit (a
    // TEdit_ColCon): no company typed, the active employees of every company; a single employee,
    // that one; no multi-selection, the company's active employees; else the picked employees.
    void GravaColaboradoresConformeEdit(TEdit* prEditEmpresa, TEdit* prEditColaborador, int prCompetenciaAtual);
    // From an RH code-search edit of classes or unions: the typed code or the picked ones.
    void GravaClassesConformeEdit(TEdit* prEditClasse);
    void GravaSindicatosConformeEdit(TEdit* prEditSindicato);
    // From the function-plan edit (TEdit_Codigo_Search_QEV) and the function edit (RH
    // code-search): nothing without a plan; else the typed function or the picked ones.
    void GravaFuncoesConformeEdit(TEdit* prEditPlanoFuncao, TEdit* prEditFuncao);

    // The selects of the situation fillers.
    static std::string GetSQLAtivos(int prCodEmp, int prCompetenciaAtual);
    static std::string GetSQLAtivosSemDemitidos(int prCodEmp, int prCompetenciaAtual);
    static std::string GetSQLAdmitidos(int prCodEmp, int prCompetenciaAtual);
    static std::string GetSQLDemitidos(int prCodEmp, int prCompetenciaAtual);
    static std::string GetSQLDemitidosNoMes(int prCodEmp, int prCompetenciaAtual);
    static std::string GetSQLAfastadosMesInteiro(int prCodEmp, int prCompetenciaAtual);
    static std::string GetSQLAtivosComTransferencia(int prCodEmp, int prCompetenciaAtual);

    // The second SQL manager, holding the leaves while the base manager walks the actives.
    TSQLMGR* GetDAOAux() const { return FDAOAux; }

private:
    // The script pattern: nothing for an empty list; else "COMMIT WORK;" last, one script, and a
    // failure raised as prMensagem followed by the database's text.
    void ExecutaScriptOuErro(TStrings& prLista, const std::string& prMensagem);

    std::unique_ptr<TComponent> FOwner;
    TSQLMGR* FDAOAux = nullptr;
};

}  // namespace ondrel
