#pragma once
// Manager of the reduction agreements (KRH_EMP_TREDUCAOCOL): writing agreements one by one or in
// a batch, the screen's listings, the agreements of a month, a day or a range, the agreements in
// force in a month with the employee's salary and hours that the calculation loads, the
// candidate employees of a batch agreement, the agreements with their months, and the
// reductions, suspensions and maternity leaves that give stability after the emergency
// programme.
//
// Dates given as text are checked and written again before they reach a statement (Post and
// Update: day/month/year; selections: month/day/year); a text that is no date is refused
// (EConvertError). Company, employee and other fragments are conditions built by the system's
// own classes.
#include <string>

#include "framework/Currency.h"
#include "framework/uDateTime_QEV.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TClientDataSet;

class TKRH_EMP_TREDUCAOCOLMGR : public TMgrFamiliaRH<TKRH_EMP_TREDUCAOCOLMGR, TKRH_EMP_TREDUCAOCOL> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_EMP_TREDUCAOCOLMGR"; }

    static constexpr const char* kTabela = "KRH_EMP_TREDUCAOCOL";
    static constexpr const char* kDataSet = "tbKRH_EMP_TREDUCAOCOL";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; post mode 0.
    using TMgrFamiliaRH::CreateMgr;
    // dmRHCadastro when prCad, else dmRHConsulta; post mode 3.
    static TKRH_EMP_TREDUCAOCOLMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    bool Inicializa() override;
    // Whether Select_Calculo has loaded the month's agreements into this manager.
    bool GetExecutouSQLCalc() const { return FExecutouSQLCalc; }

    // ---- writes
    // Opens the table empty so that agreements can be appended.
    void PrepareGravacao();
    // Appends one agreement (the row being appended or edited is posted first); dates
    // day/month/year, the end may be blank (open agreement). The row stays in insert state.
    void PostReducao(int prCodEmp, int prCodCol, int prCodMAS, const std::string& prDataInicial,
                     const std::string& prDataFinal, const std::string& prRedSal, const std::string& prRedJor,
                     Currency prPercRedSal, Currency prMesRed, Currency prSemRed, Currency prDiaRed,
                     Currency prSalReduzido, int prQtdDiasRedSal);
    // Updates the agreement of the employee that starts on prDataIni (day/month/year).
    void UpdateReducao(int prCodEmp, int prCodCol, int prCodMAS, const std::string& prDataIni,
                       const std::string& prDataFinal, const std::string& prRedSal, const std::string& prRedJor,
                       Currency prPercRedSal, Currency prMesRed, Currency prSemRed, Currency prDiaRed,
                       Currency prSalReduzido, int prQtdDiasRedSal);
    // Commits the posted rows, the dataset staying open, once no row is being edited or appended.
    void CommitReducao(int prCodEmp, int prCodCol);
    // Deletes every agreement of the employee.
    void DeleteReducao(int prEmp, int prCol);

    // ---- selections
    void Select_Consulta(int prCodEmp, int prCodCol);
    // At the workstation's competence, the agreements the conditions (on the aliases R and E)
    // select; an empty condition is left out.
    void Select_ProcessoExcluirReducao(const std::string& prEmp, const std::string& prCol);
    // The employee's agreements whose start and end months enclose prRef (an open one never).
    void Select_Reducao(int prCodEmp, int prCodCol, int prRef);
    // The company's agreements (restricted by the employee condition when given) starting on
    // prDataIni.
    void Select_Reducao(int prCodEmp, const std::string& prCodCol, const std::string& prDataIni);
    void Select_Reducao_Data(int prCodEmp, int prCodCol, const std::string& prData);
    void Select_Reducao_EntreDatas(int prCodEmp, int prCodCol, const std::string& prDatIni,
                                   const std::string& prDatFim);
    // The agreements in force in the month prRef (an open one to the end of time).
    void Select_Calculo_Sal(const std::string& prCodEmp, const std::string& prCodCol, int prRef);
    // The agreements overlapping the period, with the salary in force at its end and the latest
    // hours up to its month, the admission date and month.
    void Select_Calculo(const std::string& prCodEmp, const std::string& prCodCol, const TDateTime_QEV* prDataIni,
                        const TDateTime_QEV* prDataFim);
    static std::string GetSQLCalculo(const std::string& prCodEmp, const std::string& prCodCol, TDateTime prDataIni,
                                     TDateTime prDataFim);
    // Candidate employees of a batch agreement starting on prDataIni (day/month/year).
    void Select_ReducaoSalarial(const std::string& prEmp, const std::string& prCol, const std::string& prSind,
                                const std::string& prClasse, const std::string& prFuc, const std::string& prCC,
                                bool prAdmMes, const std::string& prDataIni, int prTipoCol,
                                const std::string& prSalBase, const std::string& prJorMensal);
    // The agreements (of the month prRef; 0: all) with their start and end months.
    void Select_RegistroAuxiliar(const std::string& prEmp, const std::string& prCol, int prRef);
    // Suspensions, reductions and maternity leaves since the emergency programme (1 April 2020,
    // or 28 April 2021 with prSoh2021); with a forecast termination date (month/day/year) the
    // ends are cut at it.
    void Select_Reducao_Estabilidade(int prCodEmp, int prCodCol, const std::string& prDataPreviaResc,
                                     bool prSoh2021);
    // The same sources begun in the calendar year prAno.
    void Select_Reducao_Estabilidade_Ano(int prCodEmp, int prCodCol, int prAno);

    // ---- reduced salaries in the salary history and in a month's value
    // Rewrites the salary history prCDS (indexed by company, employee and effect date) so that it
    // shows the reduced salary during each salary-reduction agreement of the conditions: rows that
    // take effect inside an agreement are reduced, a row is added on the agreement's first day
    // and, for a closed agreement, one on the day after its last day with the salary (or the
    // raise met inside it) restored; rows already on those days are kept. Hourly employees are
    // left as they are. The dataset ends on its first row.
    void AjustaSalarios_Reducao(TClientDataSet* prCDS, const std::string& prEmpresas,
                                const std::string& prColaboradores);
    // The employee's value in competence prRef: the reduced value for the days under an agreement
    // and the full value for the others, prDiasTrab being the month's divisor and prDiasMesCalc
    // its last day counted; salaries with prReducaoSalarial, else monthly (prHorasMensais) or
    // daily hours. Reads the set Select_Calculo loaded, when it ran (moving its cursor), else the
    // employee's agreements of the month. -1 when there is no agreement.
    Currency GetReducaoProporcionalizada(int prEmp, int prCol, int prRef, Currency prDiasTrab,
                                         Currency prDiasMesCalc, bool prReducaoSalarial, bool prHorasMensais);
    // The same for a complementary payroll: the closed agreement of the month with the salary
    // record in force at its end and the raise-history salary of that record's date.
    Currency GetReducaoProporcionalizadaComplementar(int prEmp, int prCol, int prRef, Currency prDiasTrab,
                                                     Currency prDiasMesCalc, bool prReducaoSalarial,
                                                     bool prHorasMensais);
    // Days of the employee's agreements other than the one starting on prDataIni (a month/day/year
    // date, quoted or not); an open agreement counts up to the day before prDataIni. The codes
    // and the date are checked before anything runs (EConvertError).
    Currency QtdDiasReducao(const std::string& prEmp, const std::string& prCol, const std::string& prDataIni);

private:
    Currency ValorMesReducao(int prEmp, int prCol, int prRef, Currency prDiasTrab, Currency prDiasMesCalc,
                             bool prReducaoSalarial, bool prHorasMensais, bool prComplementar);
    bool FExecutouSQLCalc = false;
};

}  // namespace ondrel
