#pragma once
// Manager of the base salary by date (KRH_EMP_TCOLCON_CALCDIA): the write of a salary computed by
// a calculation, the check that a salary exists on a date, the deletion of date rows, the lookups
// of the salary in force, the employees a raise run should touch or undo, the salary-record
// printouts, the monthly base salaries for averages and the latest row for the web product.
//
// Filter texts (prEmp, prEmpresas, prCol, prColaboradores, prSind, prClasse, prFuc, prCC) are
// conditions on the plain columns BDCODEMP, BDCODCOL, BDCODSINTRAB, BDCODCLA, BDCODTFUC and
// BDCODTPCC; an employee filter may be the word TEMP_FILTRO_COLCON_REL (the employees picked in the
// employee edit). Date texts callers pass are month/day/year unless said otherwise.
#include <string>

#include "people/uRH_COLCON_CALCDIADB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TRH_COLCON;

class TRH_COLCON_CALCDIAMGR : public TMgrFamiliaRH<TRH_COLCON_CALCDIAMGR, TRH_COLCON_CALCDIA> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TRH_COLCON_CALCDIAMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TCOLCON_CALCDIA";
    static constexpr const char* kDataSet = "tbColCon_RH_CalcDia";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad); CreateMgrDia(prOwner, prCad, prIntegracao) keyed by BDDATACOL;
    // CreateMgrGravacao(prOwner): query module, rows indexed by company, employee and date.
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrDia;
    using TMgrFamiliaRH::CreateMgrGravacao;

    // --- writes and checks
    // Writes the salary a calculation computed for its employee from prDataAumento on (the date
    // row and the salary row, together; reason only above 0), unless a salary exists on that date.
    void GravaCalculo(TRH_COLCON* prCalculo, TDateTime prDataAumento, int prCodMotivo, double prSalario);
    // Whether a salary row exists on the date (and, when prDataEfeito is not 0, that effect date).
    bool fExisteAumentoNaData(int prCodEmp, int prCodcol, TDateTime prDataAumento, TDateTime prDataEfeito);
    // Deletes the date rows given by the conditions prEmp and prCol and the date prData (0: any);
    // their salary and function rows go with them. With none of the three it refuses.
    void ProcessoExclusao(const std::string& prEmp, const std::string& prCol, TDateTime prData);

    // The condition that makes prAlias (a row of KRH_EMP_TCOLCON_CALCDIA joined on the contract
    // whose company and employee are the SQL expressions prEmp and prCol) the one salary row in
    // force on prDia (an SQL date expression): of the rows dated by the last day of prDia's month
    // and taking effect by prDia (an empty effect date is the row's date), the one of the latest
    // date and, within that date, of the latest effect date; of rows alike, the last written. So a
    // row dated later in the month with an earlier effect counts from its effect, as the month's
    // calculation pays it; a row dated in a later month never counts; a date whose changes all
    // take effect later leaves the earlier salary in force. Empty prDia: the latest date and its
    // latest effect. In parentheses; its cost does not grow with the employee's history.
    static std::string CondicaoSalarioVigente(const std::string& prAlias, const std::string& prEmp,
                                              const std::string& prCol, const std::string& prDia);
    // The last day of the month of prDia (an SQL date expression); of a literal 'mm/dd/yyyy', a
    // literal.
    static std::string UltimoDiaDoMesSQL(const std::string& prDia);

    // --- lookups
    // The salary before a date: of the latest salary date before prData.
    void Select_CadColConDia(int prEmp, int prCol, const std::string& prData);
    // Each employee's one salary row in force on prData (as CondicaoSalarioVigente).
    void SelectSalarioPorData(const std::string& prEmpresas, const std::string& prColaboradores,
                              const std::string& prData);
    // Every salary row of the companies (required) and employees given.
    void SelectConsultaCalculos(const std::string& prEmpresas, const std::string& prColaboradores, int prAnoMes);
    // Per effect date of one date, the latest history row with a previous salary, when the date
    // has a history row of a collective agreement.
    void GetConsultaSalarios(int prEmp, int prCol, const std::string& prDataCol);
    // The salary rows after a date and effect date.
    void Select_DadosDiariosPosteriores(const std::string& prEmp, const std::string& prCol,
                                        const std::string& prDataCol, const std::string& prDataEfeito);
    // Adds to this manager's dataset a copy of the employee's salary row in force at the end of
    // month prRef, or of the starting salary when he has none.
    void GetUltimoRegistro_KalvoSocial(int prEmp, int prCol, int prRef);

    // --- raise runs (prDataAum, prDataEfeito, prData: "dd/mm/yyyy")
    // The employees a raise dated prDataAum with effect on prDataEfeito applies to. prSalBase: a
    // number in database form ("0": no salary condition), compared by prSalarioBaseTeto (1 =,
    // 2 <=, 3 >=); prTipoCol above 0: worker type prTipoCol - 1.
    void SelectProcessoAumento(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                               const std::string& prClasse, const std::string& prFuc, const std::string& prCC,
                               bool prArredonda, bool prAdmMes, bool prDemMes, const std::string& prDataAum,
                               const std::string& prDataEfeito, int prTipoCol, const std::string& prSalBase,
                               bool prADC, int prSalarioBaseTeto);
    // The raises recorded on prData an undo run would remove, of the employees the filters and
    // the admission and dismissal flags choose (as SelectProcessoAumento); prCodACD above 0: of
    // that agreement only.
    void SelectProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                      const std::string& prClasse, const std::string& prFuc, const std::string& prCC,
                                      bool prAdmMes, bool prDemMes, const std::string& prData, int prCodACD);

    // --- printouts and averages
    // The salary-record lines of the employees given, every row fetched; true when any came back.
    bool GetImpressaoAumentoSalarial(const std::string& prEmpresas, const std::string& prColaboradores,
                                     int prReferencia, bool prHistEmpOrigem, bool prRetornaVazio,
                                     bool prSalarioFuncao);
    bool GetImpressaoAumentoSalarial_Novo(const std::string& prEmpresas, const std::string& prColaboradores,
                                          int prReferencia, bool prHistEmpOrigem, bool prRetornaVazio,
                                          bool prSalarioFuncao, bool prNaoMostraDtAlteracao);
    // Per employee and month, the highest base salary (and for overtime) of that month's payrolls;
    // the employee filter counts only together with a company filter.
    void Select_CalcMedias(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim);
    // The base salary in force at the end of each month, from the values by date.
    void Select_CalcMediasSalarios(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim);

    // The statements.
    static std::string GetSQLExisteAumentoNaData(int prCodEmp, int prCodcol, TDateTime prDataAumento,
                                                 TDateTime prDataEfeito);
    static std::string GetSQLProcessoExclusao(const std::string& prEmp, const std::string& prCol, TDateTime prData);
    static std::string GetSQLCadColConDia(int prEmp, int prCol, const std::string& prData);
    static std::string GetSQLSalarioPorData(const std::string& prEmpresas, const std::string& prColaboradores,
                                            const std::string& prData);
    static std::string GetSQLConsultaCalculos(const std::string& prEmpresas, const std::string& prColaboradores);
    static std::string GetSQLConsultaSalarios(int prEmp, int prCol, const std::string& prDataCol);
    static std::string GetSQLDadosDiariosPosteriores(const std::string& prEmp, const std::string& prCol,
                                                     const std::string& prDataCol, const std::string& prDataEfeito);
    static std::string GetSQLPartida(int prEmp, int prCol);
    static std::string GetSQLProcessoAumento(const std::string& prEmp, const std::string& prCol,
                                             const std::string& prSind, const std::string& prClasse,
                                             const std::string& prFuc, const std::string& prCC, bool prArredonda,
                                             bool prAdmMes, bool prDemMes, const std::string& prDataAum,
                                             const std::string& prDataEfeito, int prTipoCol,
                                             const std::string& prSalBase, bool prADC, int prSalarioBaseTeto);
    static std::string GetSQLProcessoExcluirAumento(const std::string& prEmp, const std::string& prCol,
                                                    const std::string& prSind, const std::string& prClasse,
                                                    const std::string& prFuc, const std::string& prCC, bool prAdmMes,
                                                    bool prDemMes, const std::string& prData, int prCodACD);
    static std::string GetSQLImpressaoAumentoSalarial(const std::string& prEmpresas, const std::string& prColaboradores,
                                                      int prReferencia, bool prHistEmpOrigem, bool prRetornaVazio,
                                                      bool prSalarioFuncao);
    static std::string GetSQLImpressaoAumentoSalarialNovo(const std::string& prEmpresas,
                                                          const std::string& prColaboradores, int prReferencia,
                                                          bool prHistEmpOrigem, bool prRetornaVazio,
                                                          bool prSalarioFuncao, bool prNaoMostraDtAlteracao);
    static std::string GetSQLCalcMedias(const std::string& prEmp, const std::string& prCol, int prRefIni,
                                        int prRefFim);
    static std::string GetSQLCalcMediasSalarios(const std::string& prEmp, const std::string& prCol, int prRefIni,
                                                int prRefFim);
};

// Conditions of a raise run shared by the base-salary and the hourly-wage selections: the
// admission and dismissal months, the cost centre, union, class and function, on the aliases
// those selections use.
namespace aumento_sql {

// The cost-centre condition: an allocation of the employee (alias prAlias) to the cost centres of
// prCC; "exists(...) ".
std::string CondicaoCentroCusto(const std::string& prCC, const std::string& prAlias);
// The employee's rows of the union, class and function in force (views at the session's
// competence), each only when its filter is given.
std::string JuncoesVinculos(const std::string& prSind, const std::string& prClasse, const std::string& prFuc,
                            const std::string& prAlias);
// The conditions on them, each "and " filter " ".
std::string CondicoesVinculos(const std::string& prSind, const std::string& prClasse, const std::string& prFuc);
// A company or employee condition rewritten onto a qualified column (a multi-selection fragment
// names its own columns).
std::string NoAlias(const std::string& prCondicao, const std::string& prCampo, const std::string& prNovo);

}  // namespace aumento_sql

}  // namespace ondrel
