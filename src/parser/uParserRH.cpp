/*
 * Answers the payroll names a formula may call, on top of the tax functions of TParserImpostoQEV.
 * One compile-time table ties a name to its number and reference text; GetValue finds the name,
 * switches on the number and calls a method, while unlisted names go on to the base class. Two
 * memos keep answers: FListaForm, emptied when the employee changes (except in the annual query),
 * and FMemoImpostos, tied to one dataset row, data version and competence. Both follow the
 * dataset's current row, so before a value is asked SetReferencia must have run and the context
 * must stand on the employee.
 */
#include "parser/uParserRH.h"

#include <cstring>
#include <iterator>
#include <string_view>
#include <vector>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "core/uPaletaComponentes_RH.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uCalcGps.h"
#include "parser/uParserRH_Interno.h"
#include "parser/uUtilPonto_Mirto.h"

namespace ondrel {

namespace {

// Class name that EhConsultaAnualConfiguravel compares with the owner's, ignoring letter case.
// Renaming the owner's class without changing this text would silently turn that mode off, and
// with it the memo keys that carry the employee.
const char* const kConsultaAnual = "TfrFiltroConsultaAnualConfiguravel";

}  // namespace

// ---------------------------------------------------------------- the function table

namespace {

// The groups of the reference, in the order it lists them.
enum TFamiliaRH {
    // TituloFamilia finds a family by equality and not by position, so a new value may be inserted
    // between the others as long as kFamiliasRH gets a row for it.
    frContrato,
    frVerbas,
    frSituacoes,
    frFaltas,
    frFerias,
    frDias,
    frNoturnas,
    frIntermitente,
    frAvisoContribuicoes,
    frTempo,
    frPrevidencia,
    frPlanoSaude,
    frVales,
};

// Reference heading of one family. The title is what NomesDocumentadosRH copies beside each
// function name; the introduction holds the rules common to the whole family, so that the entries
// need not repeat them.
struct TFamiliaRHDoc {
    TFamiliaRH Familia;
    const char* Titulo;
    const char* Introducao;
};

// A family added to TFamiliaRH needs its row here. TabelaCompleta checks functions and not
// families, so the lack of a row would show up as an empty title in the reference and not as a
// build error.
constexpr TFamiliaRHDoc kFamiliasRH[] = {
    {frContrato, "Contract and employee",
     "Read from the employee's contract and register for the competence."},
    {frVerbas, "Pay items and helpers",
     "The pay items already calculated in the month, and two helpers for writing conditions and dates."},
    {frSituacoes, "Situations (leaves)",
     "Days of the employee's leaves (maternity, sickness, work accident, military service, union mandate, unpaid or "
     "paid leave, disability retirement, isolation and others) that fall in the competence. \"In the month\" means "
     "the calendar month of the competence. The waiting period is the days the employer pays between the leave's "
     "first day as reported to social security and the start of the leave proper."},
    {frFaltas, "Absences",
     "From the employee's absence entries. Unless a name says otherwise it counts the competence's absence window "
     "(the company's closing period, ended by a termination), or the evaluation period when the program calculating "
     "sets one. Day entries count in days, hour entries in hours (in clock notation h,mm when the company writes "
     "hours that way); an undue entry is one that must be given back. Entries on a day off of the employee's "
     "rotation or alternating days off are not counted."},
    {frFerias, "Vacations",
     "From the employee's vacation records and their split by competence month. Counts of days are money: a split "
     "may hold fractions."},
    {frDias, "Day counts and scheduled hours",
     "One walk over the days of the competence computes all of these. The closing period runs from the day after "
     "the company's closing day in the previous month to the closing day (the calendar month when the closing day "
     "is not between 1 and 28); \"in the month\" counts the calendar month. Rest days are the weekly-rest weekday "
     "of the employee's time table (Sunday unless it names another), compensated days its compensated weekday "
     "(Saturday unless it names another), working days the other weekdays. Days before admission or after "
     "termination count only in the integral counts."},
    {frNoturnas, "Night hours",
     "The spans of the employee's night time table cut to the union's night window, summed over the days of the "
     "closing period; the reduced values are multiplied by 1.142857 (the 52 min 30 s night hour)."},
    {frIntermitente, "Intermittent work",
     "For an intermittent-work contract, over the service period of the current convocation; 0 for any other "
     "contract."},
    {frAvisoContribuicoes, "Notice and contributions", "Termination notice, union contribution and floor wage."},
    {frTempo, "Seniority and age",
     "Whole years, months or days, measured to the last day of the competence month."},
    {frPrevidencia, "Social-security values",
     "Totals of the company's social-security collection for the competence, as the database computes them for the "
     "payroll kind and the employees under calculation."},
    {frPlanoSaude, "Health plans",
     "Monthly fees and co-payments of the company's health plan, for the holder (the employee) or the dependants. A "
     "list of codes is one number or a text of numbers separated by commas ('3,5'); operator 0 stands for every "
     "operator. Fees computed by a formula of their own are not counted."},
    {frVales, "Meal and transport vouchers",
     "From the voucher tally stored for the employee when there is one, else from the days of the month the "
     "employee works (holidays, leaves, vacations, absences and alternating days off left out) and the employee's "
     "meal-voucher agreements and transport itineraries."},
};

// One name of the function table: the number GetValue switches on, and the reference's entry.
struct TFuncaoRH {
    // Key of the lookup in TabelaFuncoesRH. Two entries may share a name, but then the position in
    // the table decides which number the name yields.
    const char* Nome;
    TNomeFuncaoRH Funcao;
    TFamiliaRH Familia;
    const char* Argumentos;   // "" when the name takes none
    const char* Resultado;    // integer, money, real, date, truth or text
    // Must not be empty: TabelaCompleta refuses an entry without a meaning.
    const char* Significado;
};

// Names as the formulas write them; letter case is ignored and the first registration of a name
// answers.
constexpr TFuncaoRH kFuncoesRH[] = {
    // contract and employee data
    {"contemcodigo", nfContemCodigo, frVerbas, "a code, then the codes to search (integers, any number)", "truth",
     "whether the first argument is one of the others: `contemcodigo(5, 1, 5, 9)` is true"},
    {"intermitente", nfIntermitente, frContrato, "", "truth", "the contract is an intermittent-work contract"},
    {"estadocivil", nfEstadoCivil, frContrato, "", "integer",
     "marital status: 1 single, 2 married, 3 divorced, 4 widowed, 5 judicially separated, 6 stable union, 7 other"},
    {"masculino", nfMasculino, frContrato, "", "truth", "the employee's sex is male"},
    {"feminino", nfFeminino, frContrato, "", "truth", "the employee's sex is female"},
    {"dependentemenor", nfDependenteMenor, frContrato, "an age in years (integer)", "integer",
     "dependants whose age in whole years is at most the argument, on the last day of the month (on the "
     "termination date when the employee leaves in the month)"},
    {"valorprevprivada", nfValorPrevPrivada, frContrato, "", "money",
     "the employee's private pension contribution of the month"},
    {"valorprevprivada13", nfValorPrevPrivada13, frContrato, "", "money",
     "the employee's private pension contribution on the 13th salary"},
    {"valorverbaoutra", nfValorVerbaOutra, frVerbas, "pay-item codes (integers, any number)", "money",
     "sum of the values of the listed pay items already calculated for the employee in the month; a code not yet "
     "calculated adds 0; a pay item whose formula failed is an error that names it"},
    {"datanascimento", nfDataNascimento, frContrato, "", "date", "the employee's birth date"},
    {"montadatacalculo", nfMontaDataCalculo, frVerbas, "day, month, year (integers, each optional from the right)",
     "text",
     "a date text dd/mm/yyyy; what is not given comes from the competence (no argument: its first day); the date "
     "is not checked"},
    {"DependenteMenorMeses", nfDependenteMenorMeses, frContrato, "an age in months (integer)", "integer",
     "dependants whose age in whole months is at most the argument, on the last day of the month (on the "
     "termination date when the employee leaves in the month)"},
    {"TemDependenteMenorMeses", nfTemDependenteMenorMeses, frContrato, "an age in months (integer)", "truth",
     "the employee has a dependant younger than the argument in whole months on the last day of the month"},
    {"TemDependenteMenorAnos", nfTemDependenteMenorAnos, frContrato, "an age in years (integer)", "truth",
     "the employee has a dependant younger than the argument in whole years on the last day of the month"},
    {"aulista", nfAulista, frContrato, "", "truth", "the employee is paid by class hours (a teacher)"},
    // situations
    {"afastamento", nfAfastamento, frSituacoes, "situation codes (integers, any number)", "truth",
     "a situation of one of the codes covers the competence; false without codes"},
    {"reffimsit", nfRefFimSit, frSituacoes, "a situation code (integer, optional)", "integer",
     "competence (yyyymm) of the latest end of the employee's situations of the code (of any code without one); 0 "
     "when none has ended"},
    // absences
    {"faltasemhorasnaojust", nfFaltasEmHorasNaoJust, frFaltas, "", "money",
     "hours of the time table that the unjustified and suspension day entries miss, in decimal hours"},
    {"faltasemhorasjust", nfFaltasEmHorasJust, frFaltas, "", "money",
     "hours of the time table that the justified day entries miss, plus the justified hour entries, in decimal "
     "hours"},
    {"horafaljust", nfHoraFalJust, frFaltas, "", "money", "hours of the justified hour entries"},
    {"horafalnaojust", nfHoraFalNaoJust, frFaltas, "", "money", "hours of the unjustified hour entries"},
    {"horafalnaojustindev", nfHoraFalNaoJustIndev, frFaltas, "", "money",
     "hours of the undue unjustified and suspension hour entries"},
    {"diasfaljust", nfDiasFalJust, frFaltas, "", "money", "days of the justified day entries"},
    {"diasfalnaojust", nfDiasFalNaoJust, frFaltas, "", "money", "days of the unjustified day entries"},
    {"diasfalnaojustindev", nfDiasFalNaoJustIndev, frFaltas, "", "money",
     "days of the undue unjustified and suspension day entries"},
    {"diasfalsusp", nfDiasFalSusp, frFaltas, "", "money",
     "suspension days plus suspension hours, when the company has pay items for suspensions (without them "
     "suspensions count as unjustified absences)"},
    {"qtdhorasfaltasquadro", nfQtdHorasFaltasQuadro, frFaltas, "", "money",
     "time-table hours of the unjustified and suspension day entries, when the company values absent days in "
     "hours; else 0"},
    {"qtdhorasfaltasquadroindev", nfQtdHorasFaltasQuadroIndev, frFaltas, "", "money",
     "the undue part of `qtdhorasfaltasquadro`"},
    {"descontarfaltasdiashoras", nfDescontarFaltasDiasHoras, frFaltas, "", "truth",
     "the company values absent days in time-table hours"},
    {"diasfaljustpa", nfDiasFalJustPA, frFaltas, "", "money",
     "justified absence days in the vacation acquisition period under evaluation, in whole days; 0 without one"},
    {"diasfalnaojustpa", nfDiasFalNaoJustPA, frFaltas, "", "money",
     "unjustified absence days in the vacation acquisition period under evaluation; 0 without one"},
    {"diasfaldsrnaojust", nfDiasFalDSRNaoJust, frFaltas, "", "money",
     "paid weekly-rest days lost by the weeks with unjustified absences"},
    {"diasfaldsrnaojustindev", nfDiasFalDSRNaoJustIndev, frFaltas, "", "money",
     "the undue part of `diasfaldsrnaojust`"},
    {"horasfaldsrnaojust", nfHorasFalDSRNaoJust, frFaltas, "", "money",
     "paid weekly-rest hours lost by the weeks with unjustified absences"},
    {"horasfaldsrnaojustindev", nfHorasFalDSRNaoJustIndev, frFaltas, "", "money",
     "the undue part of `horasfaldsrnaojust`"},
    {"faldsrsusp", nfFalDSRSusp, frFaltas, "", "money",
     "weekly rest lost by suspensions: the days when there are any, else the hours"},
    {"diasfolga", nfDiasFolga, frFaltas, "", "money", "days of the day-off entries"},
    {"diasfaltasnjperiodo", nfDiasFaltasNJPeriodo, frFaltas, "", "money",
     "unjustified absence days of the evaluation period; 0 without one"},
    {"diasfalsuspperiodo", nfDiasFalSuspPeriodo, frFaltas, "", "money",
     "suspension days of the evaluation period; 0 without one"},
    {"diasfaltasjperiodo", nfDiasFaltasJPeriodo, frFaltas, "", "money",
     "justified absence days of the evaluation period, in whole days; 0 without one"},
    {"totalfaltasnaojustdias", nfTotalFaltasNaoJustDias, frFaltas,
     "first and last date (texts 'dd/mm/yyyy', both included)", "money",
     "unjustified and suspension day entries between the dates, undue ones left out; an invalid date is an error"},
    {"totalfaltasjustdias", nfTotalFaltasJustDias, frFaltas, "first and last date (texts 'dd/mm/yyyy', both included)",
     "money", "justified day entries between the dates, undue ones left out; an invalid date is an error"},
    // notice
    {"indiceavprev", nfIndiceAvPrev, frAvisoContribuicoes, "", "money",
     "notice index: 0.5 when the contract ends by agreement, else 1"},
    // vacation days
    {"diaslicremmes", nfDiasLicRemMes, frFerias, "", "money", "paid-leave days inside the vacation, in the month"},
    {"diasfer", nfDiasFer, frFerias, "", "money",
     "enjoyment days of the vacations that start or end in the month, or whose cash allowance is paid in it"},
    {"diasab", nfDiasAb, frFerias, "", "money", "days sold as cash allowance (abono) of the vacations that start or end in the month, or whose allowance is paid in it"},
    {"diasabmes", nfDiasAbMes, frFerias, "", "money", "days sold as cash allowance, in the month"},
    {"diasfermes", nfDiasFerMes, frFerias, "", "money", "vacation days that fall in the month"},
    {"diasabdobromes", nfDiasAbDobroMes, frFerias, "", "money", "days sold as cash allowance paid double, in the month"},
    {"qtdperaquis", nfQtdPerAquis, frFerias, "", "integer",
     "ordinal of the acquisition period under evaluation (1 for the first)"},
    {"diasferdobromes", nfDiasFerDobroMes, frFerias, "", "money", "vacation days paid double, in the month"},
    {"percumterco", nfPercUmTerco, frFerias, "", "money",
     "vacation bonus percentage: the union's, else 33.3333"},
    {"diasacferi", nfDiasAcFeri, frFerias, "", "money", "holiday days that an agreement adds to the vacations that start or end in the month"},
    {"diasacferimes", nfDiasAcFeriMes, frFerias, "", "money",
     "days that the union agreement adds to the vacation, in the month"},
    // situation days; "diascarenciasit" stands twice, its first registration answers
    {"diassit", nfDiasSit, frSituacoes, "", "integer",
     "days from the start of the last situation that touches the competence to its end (at most the last day of "
     "the month)"},
    {"diascarenciasit", nfDiasCarenciaSit, frSituacoes, "", "integer",
     "waiting-period days recorded on all of the employee's situations"},
    {"diascarenciasitmes", nfDiasCarenciaSitMes, frSituacoes, "", "integer", "waiting-period days in the month"},
    {"diascarenciasitsal", nfDiasCarenciaSitSal, frSituacoes, "", "integer",
     "waiting-period days less Sundays and holidays"},
    {"diascarenciasitmessal", nfDiasCarenciaSitMesSal, frSituacoes, "", "integer",
     "waiting-period days in the month less Sundays and holidays"},
    {"diascarenciasitdsrmes", nfDiasCarenciaSitDSRMes, frSituacoes, "", "integer",
     "Sundays and holidays of the waiting period in the month"},
    {"diassitmes", nfDiasSitMes, frSituacoes, "", "integer", "situation days in the month, all kinds"},
    {"diassitmat", nfDiasSitMat, frSituacoes, "", "integer", "maternity-leave days in the competence"},
    {"diassitmatemp", nfDiasSitMatEmp, frSituacoes, "", "integer",
     "maternity-leave days paid by the employer in the competence"},
    {"diassitmatempmes", nfDiasSitMatEmpMes, frSituacoes, "", "integer",
     "maternity-leave days paid by the employer, in the month"},
    {"diassitpromatemp", nfDiasSitProMatEmp, frSituacoes, "situation codes (integers, optional)", "integer",
     "days of the extended maternity leave paid by the employer (of the listed situation codes only, when given)"},
    {"diassitpromatempmes", nfDiasSitProMatEmpMes, frSituacoes, "situation codes (integers, optional)", "integer",
     "days of the extended maternity leave paid by the employer, in the month (of the listed situation codes only, "
     "when given)"},
    {"diassitmatmes", nfDiasSitMatMes, frSituacoes, "", "integer", "maternity-leave days in the month"},
    {"diassitauxdoe", nfDiasSitAuxDoe, frSituacoes, "", "integer", "sickness-benefit days"},
    {"diassitauxdoe15dias", nfDiasSitAuxDoe15, frSituacoes, "", "integer",
     "sickness days within the employer-paid waiting period (benefit not granted)"},
    {"diassitauxdoeatestado", nfDiasSitAuxDoeAtestado, frSituacoes, "", "integer",
     "sickness days within the waiting period when the benefit was granted"},
    {"diassitdoereltrab", nfDiasSitDoeRelTrab, frSituacoes, "", "integer", "work-related illness days"},
    {"diassitacitra", nfDiasSitAciTrab, frSituacoes, "", "integer", "work-accident leave days"},
    {"diassitacitra15dias", nfDiasSitAciTrab15, frSituacoes, "", "integer",
     "work-accident days within the employer-paid waiting period (benefit not granted)"},
    {"diassitacitraatestado", nfDiasSitAciTrabAtestado, frSituacoes, "", "integer",
     "work-accident days within the waiting period when the benefit was granted"},
    {"diassitservmil", nfDiasSitServMil, frSituacoes, "", "integer", "military-service days"},
    {"diassitapoinval", nfDiasSitApoInval, frSituacoes, "situation codes (integers, optional)", "integer",
     "disability-retirement days (of the listed situation codes only, when given)"},
    {"diassitmandsind", nfDiasSitMandSind, frSituacoes, "", "integer", "union-mandate days"},
    {"diassitlicsemvenc", nfDiasSitLicSemVenc, frSituacoes, "", "integer", "unpaid-leave days"},
    {"diassitoutras", nfDiasSitOutras, frSituacoes, "situation codes (integers, optional)", "integer",
     "days of other situations (of the listed situation codes only, when given)"},
    {"diassitlicenremun", nfDiasSitLicenRemun, frSituacoes, "", "integer", "paid-leave days"},
    {"diassitcovid19", nfDiasSitCovid19, frSituacoes, "", "integer",
     "COVID-19 isolation days paid by the employer, at most 15 in all"},
    {"diascarenciasit", nfDiasCarenciaSitDSR, frSituacoes, "", "integer",
     "second registration of the name, never reached: the first one answers"},
    // notice, contributions, floor wage, social-security values and seniority
    {"diasavisoprevio", nfDiasAvisoPrevio, frAvisoContribuicoes, "", "integer",
     "indemnified notice days, in the termination's notice calculation; 0 in the month's payroll"},
    {"pisosalarial", nfPisoSalarial, frAvisoContribuicoes, "", "money",
     "the union floor wage of the employee's job function, else the union's general floor wage"},
    {"PercLimiDescPar", nfPercLimiDescPar, frContrato, "", "money",
     "the company's limit percentage for instalment discounts"},
    {"PercGorj", nfPercGorj, frContrato, "", "money", "the employee's tips percentage"},
    {"VALSALMAT", nfValSalMat, frPrevidencia, "", "money", "maternity pay the company bears and deducts from the collection"},
    {"VALSALFAM", nfValSalFam, frPrevidencia, "", "money", "family allowance paid in the payroll"},
    {"VALSEGURADOS", nfValSegurados, frPrevidencia, "", "money", "INSS withheld from the employees"},
    {"VALSEGURADOSPROLAB", nfValSeguradosProLab, frPrevidencia, "", "money",
     "INSS withheld from the contributors paid by pro-labore"},
    {"VALSEGURADOSTERC", nfValSeguradosTerc, frPrevidencia, "", "money", "always 0"},
    {"VALINSSPATCOL", nfValInssPatCol, frPrevidencia, "", "money", "employer INSS on the employees' base"},
    {"VALINSSPATPRO", nfValInssPatPro, frPrevidencia, "", "money",
     "employer INSS on the pro-labore contributors' base"},
    {"VALINSSPATTERC", nfValInssPatTerc, frPrevidencia, "", "money", "always 0"},
    {"VALRATAPO", nfValRatApo, frPrevidencia, "", "money", "special-retirement surcharge on the work-accident insurance (RAT)"},
    {"VALRAT", nfValRat, frPrevidencia, "", "money", "work-accident insurance (RAT) on the employees' base, with the company's FAP"},
    {"VALTERC", nfValTerc, frPrevidencia, "", "money", "contributions to other entities on the employees' base"},
    {"VALTERCOUTROS", nfValTercOutros, frPrevidencia, "", "money", "always 0"},
    {"VALBCINSS", nfValBcInss, frPrevidencia, "", "money", "INSS base of the month, employees and pro-labore contributors together"},
    {"VALNOTAFISCAL", nfValNotaFiscal, frPrevidencia, "", "money",
     "value of the company's service invoices of the competence"},
    {"idade", nfIdade, frTempo, "", "integer", "the employee's age in whole years"},
    {"tempoadic", nfTempoAdic, frTempo, "", "integer",
     "whole years since the start date of the length-of-service bonus; 0 without one"},
    {"temposerv", nfTempoServ, frTempo, "", "integer", "whole years since admission"},
    {"temposervdias", nfTempoServDias, frTempo, "", "integer",
     "days since admission, both ends included (to the termination date when the employee leaves in the month)"},
    {"temposervmeses", nfTempoServMeses, frTempo, "", "integer",
     "months since admission plus 1 (to the termination date when the employee leaves in the month)"},
    {"anosdecorridos", nfAnosDecorridos, frTempo,
     "start date, end date (texts 'dd/mm/yyyy', both optional)", "integer",
     "whole years from the start date (default: admission) to the end date (default: the last day of the month)"},
    {"tempofunc", nfTempoFunc, frTempo, "job-function codes (integers, any number)", "integer",
     "whole years (days / 365) the employee has spent in the listed job functions"},
    // health plans
    {"valplanofaixasaude", nfValPlanoFaixaSaude, frPlanoSaude,
     "operator codes (list), agreement codes (list, optional)", "money",
     "the holder's price in the age-band table, summed over the operators"},
    {"valplanofaixasaudedep", nfValPlanoFaixaSaudeDep, frPlanoSaude,
     "operator codes (list), agreement codes (list, optional)", "money",
     "the dependants' prices in the age-band table, summed"},
    {"VALPLANOSAUDECONVTIT", nfValPlanoSaudeConvTit, frPlanoSaude, "operator code, agreement codes (list)", "money",
     "the holder's fee under the operator and the agreements"},
    {"VALPLANOSAUDECONVDEP", nfValPlanoSaudeConvDep, frPlanoSaude, "operator code, agreement codes (list)", "money",
     "the dependants' fees under the operator and the agreements"},
    {"VALCOPARTCONVTIT", nfValCoPartConvTit, frPlanoSaude, "operator code, agreement codes (list)", "money",
     "the holder's co-payment under the operator and the agreements"},
    {"VALCOPARTCONVDEP", nfValCoPartConvDep, frPlanoSaude, "operator code, agreement codes (list)", "money",
     "the dependants' co-payments under the operator and the agreements"},
    {"VALPLANOSAUDETIT", nfValPlanoSaudeTit, frPlanoSaude, "operator codes (integers, optional)", "money",
     "the holder's fees, summed over the operators (every operator without one)"},
    {"VALPLANOSAUDEDEP", nfValPlanoSaudeDep, frPlanoSaude, "operator codes (integers, optional)", "money",
     "the dependants' fees, summed over the operators (every operator without one)"},
    {"VALCOPARTTIT", nfValCoPartTit, frPlanoSaude, "operator codes (integers, optional)", "money",
     "the holder's co-payments, summed over the operators (every operator without one)"},
    {"VALCOPARTDEP", nfValCoPartDep, frPlanoSaude, "operator codes (integers, optional)", "money",
     "the dependants' co-payments, summed over the operators (every operator without one)"},
    {"VALCOPARTTIPOCONVDEP", nfValCoPartTipoConvDep, frPlanoSaude, "operator codes (list), agreement types (list)",
     "money", "the dependants' co-payments under the operators and agreement types"},
    {"VALCOPARTTIPOCONVTIT", nfValCoPartTipoConvTit, frPlanoSaude, "operator codes (list), agreement types (list)",
     "money", "the holder's co-payments under the operators and agreement types"},
    {"VALPLANOSAUDETIPOCONVDEP", nfValPlanoSaudeTipoConvDep, frPlanoSaude,
     "operator codes (list), agreement types (list)", "money",
     "the dependants' fees under the operators and agreement types"},
    {"VALPLANOSAUDETIPOCONVTIT", nfValPlanoSaudeTipoConvTit, frPlanoSaude,
     "operator codes (list), agreement types (list)", "money", "the holder's fees under the operators and agreement types"},
    // vouchers
    {"valtrans", nfValTrans, frVales, "", "money", "transport-voucher value of the month: tickets times their prices"},
    {"valref", nfValRef, frVales, "", "money", "meal-voucher value of the month: vouchers times their unit values"},
    {"valrefdia", nfValRefDia, frVales, "", "money", "meal-voucher value of one day: the sum of the unit values"},
    // day counts, intermittent work and night hours
    {"qtddiassemanaquadro", nfQtdDiasSemanaQuadro, frDias, "", "integer",
     "working weekdays of the employee's weekly time table"},
    {"horastrab", nfHorasTrab, frDias, "", "money",
     "hours the time table schedules in the closing period outside holidays, situations and vacation, less the "
     "hours of absences"},
    {"horastrabmes", nfHorasTrabMes, frDias, "", "money", "hours the time table schedules in the month outside holidays, situations and vacation, less the hours of absences"},
    {"diasuteis", nfDiasUteis, frDias, "", "integer", "working days that are not holidays, in the closing period"},
    {"diasuteismes", nfDiasUteisMes, frDias, "", "integer",
     "working days that are not holidays nor alternating days off, in the month"},
    {"diasuteissal", nfDiasUteisSal, frDias, "", "integer", "working days paid as salary (outside situations), in the month"},
    {"feridiasuteisferiassal", nfFeriDiasUteisFeriasSal, frDias, "", "integer",
     "holidays on working days inside vacation that no holiday agreement covers, in the month"},
    {"diasuteisferiassal", nfDiasUteisFeriasSal, frDias, "", "integer", "working days inside vacation, in the month"},
    {"domferiassal", nfDomFeriasSal, frDias, "", "integer", "rest days inside vacation, in the month"},
    {"sabferiassal", nfSabFeriasSal, frDias, "", "integer", "compensated days inside vacation, in the month"},
    {"sabfersal", nfSabFerSal, frDias, "", "integer",
     "compensated days that are holidays outside situations, in the month"},
    {"feridiasuteisferias", nfFeriDiasUteisFerias, frDias, "", "integer",
     "holidays on working days inside vacation that no holiday agreement covers, in the closing period"},
    {"diasuteisferias", nfDiasUteisFerias, frDias, "", "integer", "working days inside vacation, in the closing period"},
    {"domferias", nfDomFerias, frDias, "", "integer", "rest days inside vacation, in the closing period"},
    {"sabferias", nfSabFerias, frDias, "", "integer", "compensated days inside vacation, in the closing period"},
    {"dom", nfDom, frDias, "", "integer", "rest days (Sundays), in the closing period"},
    {"domfer", nfDomFer, frDias, "", "integer", "rest days that are holidays, in the closing period"},
    {"dommes", nfDomMes, frDias, "", "integer", "rest days, in the month"},
    {"domsal", nfDomSal, frDias, "", "integer", "rest days paid as salary (between admission and termination), in the month"},
    {"ferimes", nfFeriMes, frDias, "", "integer", "holidays on working days, in the month"},
    {"feridiasuteis", nfFeriDiasUteis, frDias, "", "integer", "holidays on working days, in the closing period"},
    {"diasuteisintegral", nfDiasUteisIntegral, frDias, "", "integer",
     "days of the closing period that are working or compensated days and not holidays, whatever the employee's "
     "admission, termination or schedule"},
    {"diasdsrintegral", nfDiasDSRIntegral, frDias, "", "integer",
     "rest days and holidays of the closing period, whatever the employee's admission, termination or schedule"},
    {"sab", nfSab, frDias, "", "integer", "compensated days (Saturdays), in the closing period"},
    {"sabfer", nfSabFer, frDias, "", "integer",
     "compensated days that are holidays outside situations and vacation, in the closing period"},
    {"sabmes", nfSabMes, frDias, "", "integer", "compensated days, in the month"},
    {"sabsal", nfSabSal, frDias, "", "integer",
     "compensated days paid as salary (not holidays, outside situations), in the month"},
    {"diassituteis", nfDiasSitUteis, frDias, "", "integer", "working days inside situations, in the closing period"},
    {"diassituteis15", nfDiasSitUteis15, frDias, "", "integer",
     "working days inside situations outside the waiting period and medical certificates, in the closing period"},
    {"dsrdezivovizi", nfDSRDezivovizi, frDias, "", "integer",
     "rest days and weekday holidays of the month in the weeks before the termination week"},
    {"segmes", nfSegMes, frDias, "", "integer", "Mondays of the month"},
    {"seguteismes", nfSegUteisMes, frDias, "", "integer", "Mondays of the month that are working days"},
    {"termes", nfTerMes, frDias, "", "integer", "Tuesdays of the month"},
    {"teruteismes", nfTerUteisMes, frDias, "", "integer", "Tuesdays of the month that are working days"},
    {"quames", nfQuaMes, frDias, "", "integer", "Wednesdays of the month"},
    {"quauteismes", nfQuaUteisMes, frDias, "", "integer", "Wednesdays of the month that are working days"},
    {"quimes", nfQuiMes, frDias, "", "integer", "Thursdays of the month"},
    {"quiuteismes", nfQuiUteisMes, frDias, "", "integer", "Thursdays of the month that are working days"},
    {"sexmes", nfSexMes, frDias, "", "integer", "Fridays of the month"},
    {"sexuteismes", nfSexUteisMes, frDias, "", "integer", "Fridays of the month that are working days"},
    {"diassitsab", nfDiasSitSab, frDias, "", "integer", "compensated days inside situations, in the closing period"},
    {"diassitsab15", nfDiasSitSab15, frDias, "", "integer",
     "compensated days inside situations outside the waiting period and medical certificates, in the closing period"},
    {"diassitdomferi", nfDiasSitDomFeri, frDias, "", "integer",
     "rest days and holidays inside situations, in the closing period"},
    {"diassitdomferi15", nfDiasSitDomFeri15, frDias, "", "integer",
     "rest days and holidays inside situations outside the waiting period and medical certificates, in the closing "
     "period"},
    {"diassituteismes", nfDiasSitUteisMes, frDias, "", "integer", "working days inside situations, in the month"},
    {"diassitsabmes", nfDiasSitSabMes, frDias, "", "integer", "compensated days inside situations, in the month"},
    {"diassitdomferimes", nfDiasSitDomFeriMes, frDias, "", "integer",
     "rest days and holidays inside situations, in the month"},
    {"sabferifersit", nfSabFerIFerSit, frDias, "", "integer",
     "compensated days that are holidays inside situations or vacation, in the closing period"},
    {"sabferifersitsal", nfSabFerIFerSitSal, frDias, "", "integer",
     "compensated days that are holidays inside situations or vacation, in the month"},
    {"horastrabintermitente", nfHorasTrabIntermitente, frIntermitente, "", "money",
     "hours worked in the service period, less absences, leaves and medical certificates"},
    {"diastrabintermitente", nfDiasTrabIntermitente, frIntermitente, "", "integer", "days worked in the service period"},
    {"horasnottrabintermitente", nfHorasNotTrabIntermitente, frIntermitente, "", "money",
     "night hours worked in the service period; always 0"},
    {"HORASNOTURNASMES", nfHorasNoturnasMes, frNoturnas, "", "money",
     "night hours of the period less whole-day absences, reduced"},
    {"HORASNOTURNASMESPROP", nfHorasNoturnasMesProp, frNoturnas, "", "money",
     "night hours of the period less absences, leaves, vacations and holidays, reduced"},
    {"HORASNOTURNASSEMANA", nfHorasNoturnasSemana, frNoturnas, "", "money", "night hours of an average week, reduced"},
    {"HORASNOTURNASMES2", nfHorasNoturnasMes2, frNoturnas, "", "money",
     "night hours of the period less whole-day absences, not reduced"},
    {"HORASNOTURNASSEMANA2", nfHorasNoturnasSemana2, frNoturnas, "", "money",
     "night hours of an average week, not reduced"},
    {"QTDHORASNOTURNASMES", nfQtdHorasNoturnasMes, frNoturnas, "", "money", "the same value as `HORASNOTURNASMES`"},
    // union contribution and assistance fee
    {"contsind", nfContSind, frAvisoContribuicoes, "", "truth",
     "the union contribution is to be discounted in the competence"},
    {"contassistencial", nfContAssistencial, frAvisoContribuicoes, "", "truth",
     "the union assistance fee is to be discounted in the competence"},
};

// Compares characters and not addresses, since two equal literals need not share one address. It
// goes through string_view because that comparison can run at compile time, which the
// static_assert below depends on.
constexpr bool IgualConst(const char* a, const char* b) { return std::string_view(a) == std::string_view(b); }

// Every number of the enumeration has a name, and every entry says what its answer is.
constexpr bool TabelaCompleta() {
    // Relies on the enumeration starting at 0, having no gaps and ending with nfContAssistencial.
    // A number added after that one would escape the check, so either add new numbers before it or
    // move this bound.
    for (int f = 0; f <= nfContAssistencial; ++f) {
        bool achou = false;
        // One entry with the number is enough. The test does not count, so a second name for the
        // same number would pass as well.
        for (const TFuncaoRH& e : kFuncoesRH) achou = achou || e.Funcao == f;
        if (!achou) return false;
    }
    for (const TFuncaoRH& e : kFuncoesRH) {
        bool tipo = false;
        // The closed list of answer kinds. A new kind has to be added here and in the note beside
        // TFuncaoRH::Resultado, or the build stops at the first entry that uses it. The spelling
        // must match exactly, letter case included.
        for (const char* t : {"integer", "money", "real", "date", "truth", "text"}) tipo = tipo || IgualConst(e.Resultado, t);
        if (!tipo || std::string_view(e.Significado).empty()) return false;
    }
    return true;
}
// Evaluated while compiling, so a number without a name stops the build instead of turning up
// later as a formula name that is not recognised.
static_assert(TabelaCompleta(), "a number of TNomeFuncaoRH without a name, or an entry without its answer's kind");

// Linear search over kFamiliasRH: frVales, for example, gives "Meal and transport vouchers". The
// result points to a literal and lives as long as the program.
const char* TituloFamilia(TFamiliaRH prFamilia) {
    for (const TFamiliaRHDoc& f : kFamiliasRH)
        if (f.Familia == prFamilia) return f.Titulo;
    // An empty text and not null, so the caller can build a string from the result without testing
    // it.
    return "";
}

}  // namespace

// Builds the name table on the first call and returns the same object afterwards. The language
// guarantees that the initialiser of a local static runs once even when several threads arrive
// together, and the returned reference is const, so callers share it without copying.
const TTabelaNomes& TabelaFuncoesRH() {
    static const TTabelaNomes t = [] {
        TTabelaNomes n;
        // Entries go in exactly in the order of kFuncoesRH, and that order carries meaning: for
        // "diascarenciasit" nfDiasCarenciaSit is added before nfDiasCarenciaSitDSR and therefore
        // answers. Sorting the table could change which of the two a formula reaches.
        for (const TFuncaoRH& e : kFuncoesRH) n.Add(e.Nome, e.Funcao);
        return n;
    }();
    return t;
}

// Gives the reference one record per table entry, in table order. Repeated names are not merged,
// so "diascarenciasit" comes out twice, each time with its own meaning text.
std::vector<TNomeRHDoc> NomesDocumentadosRH() {
    std::vector<TNomeRHDoc> v;
    // The final size is known, so the vector allocates once instead of growing while the entries
    // are copied.
    v.reserve(std::size(kFuncoesRH));
    for (const TFuncaoRH& e : kFuncoesRH)
        v.push_back({e.Nome, TituloFamilia(e.Familia), e.Argumentos, e.Resultado, e.Significado});
    return v;
}

// ---------------------------------------------------------------- life cycle

TParserFormulaRH::TParserFormulaRH(TComponent* AOwner)
    : TParserImpostoQEV(AOwner),
      FPriDiaRef(new TDateTime_QEV(this)),
      FUltDiaRef(new TDateTime_QEV(this)),
      FPerIni(new TDateTime_QEV(this)),
      FPerFim(new TDateTime_QEV(this)),
      FPerAquiIni(new TDateTime_QEV(this)),
      FPerAquiFim(new TDateTime_QEV(this)) {}

// Releases the one object this class destroys itself, the GPS calculation. The six TDateTime_QEV
// objects were created with this parser as their owner and go with it; deleting them here as well
// would free them twice.
TParserFormulaRH::~TParserFormulaRH() {
    FreeAndNil(FCalculoGps);
    // Forgotten and not deleted: the parser points at the current pay item without owning it.
    FVerbaAtual = nullptr;
    // The date objects are owned as components; the day-off lists by their holders.
}

// Prepares the parser for another calculation. The base class clears its part first, then the kept
// taxes, the evaluation period and the current pay item go. The lines here leave the acquisition
// period (FPerAquiIni, FPerAquiFim) as it is, so its owner of the moment must set or clear it.
void TParserFormulaRH::Clear() {
    TParserImpostoQEV::Clear();
    // A fresh object drops the dataset, row, version and competence together with the values, so
    // the next call of MemoImpostosValido finds no match and ties the memo to the current row
    // again.
    FMemoImpostos = TMemoImpostos();
    // With both ends empty, wPeriodo in GetValue becomes false and the absence names count the
    // competence's window again instead of an evaluation period.
    FPerIni->Clear();
    FPerFim->Clear();
    FVerbaAtual = nullptr;
}

// Takes the competence as the number yyyymm and derives the month, the year and the first and last
// day from it. 202403 gives FAnoCalc 2024, FMesCalc 3, FPriDiaRef 01/03/2024 and FUltDiaRef
// 31/03/2024. DiasDoMes and fMontaDataCalculo read these results, so they depend on this call.
void TParserFormulaRH::SetReferencia(int prReferencia) {
    TParserImpostoQEV::SetReferencia(prReferencia);
    const std::string wRef = IntToStr(prReferencia);
    // Fewer than six digits cannot hold a year and a month. The month, the year and both dates
    // then keep their earlier values, although the base class has already received the number.
    if (wRef.size() < 6) return;
    // Positions count from 0, so the two characters from position 4 are the fifth and sixth
    // digits: "202403" gives "03", that is 3.
    FMesCalc = StrToInt(wRef.substr(4, 2));
    FAnoCalc = StrToInt(wRef.substr(0, 4));
    // Keeps an impossible month such as 13 away from EncodeDate. FMesCalc and FAnoCalc have
    // already changed at this point, while the two date objects still hold the previous
    // competence.
    if (FMesCalc < 1 || FMesCalc > 12) return;
    FPriDiaRef->SetData(EncodeDate(FAnoCalc, FMesCalc, 1));
    // Derived from FPriDiaRef, so the first day has to be set before this step. Taking the month's
    // end from the date object takes care of month lengths and leap years: February 2024 ends on
    // the 29th.
    FUltDiaRef->SetData(FPriDiaRef->GetUltimoDia());
}

// Creation hook: the caller works with the type TCALCGPS_OBJ and receives the payroll's own
// TCalculoGPS. The owner is handed on to the constructor, so passing a null owner leaves the
// release to the caller.
TCALCGPS_OBJ* TParserFormulaRH::CriaObjCalcGps(TComponent* AOwner) { return new TCalculoGPS(AOwner); }

// ---------------------------------------------------------------- helpers

TEmpCalc* TParserFormulaRH::Emp() const { return static_cast<TEmpCalc*>(FDAOEmp); }

// 0 and 0 while the context stands on no row.
int TParserFormulaRH::GetCODEMP() const {
    // The tests run from left to right and stop at the first that fails: no context, closed
    // dataset, no rows, past the last row. The field is read after all four have passed, so no
    // read happens without a row.
    return FColCon && FColCon->Active() && !FColCon->IsEmpty() && !FColCon->Eof() ? FColCon->GetCODEMP() : 0;
}
// Uses the same tests as GetCODEMP, so the two codes drop to 0 together. Code that compares the
// pair, such as VerificaColaboradorMemo, therefore does not meet a company without an employee
// merely because the context has no row.
int TParserFormulaRH::GetCODCOL() const {
    return FColCon && FColCon->Active() && !FColCon->IsEmpty() && !FColCon->Eof() ? FColCon->GetCODCOL() : 0;
}

// Code of the pay item under calculation as text. Both no current item and an item with code 0
// give an empty string, so callers need a single test for "none".
std::string TParserFormulaRH::GetCodVerbaAtu() const {
    if (!FVerbaAtual || FVerbaAtual->Verba() == 0) return std::string();
    return IntToStr(FVerbaAtual->Verba());
}

// The employee filter onto the payroll rows the contributions procedure reads; a sub-select of the
// filter keeps its own columns.
std::string TParserFormulaRH::GetCampoSQLColGPS() const {
    return QualificaCampoExterno(FColaboradores, "BDCODCOL", "FOLHA.BDCODCOL");
}

// Brings FDAOEmp to the company of the employee in context; readers of Emp() call it first because
// that object answers for its current row. It reports nothing back, so a caller still has to test
// for a row afterwards, as the nfDescontarFaltasDiasHoras case does with Eof.
void TParserFormulaRH::FindEmpresa() {
    if (!FDAOEmp || !FDAOEmp->Active()) return;
    const int wEmp = GetCODEMP();
    // The search is skipped when the dataset already stands on the company, which is the usual
    // case while employees of one company follow each other. The tests for no rows and for the end
    // come before the comparison because FN would otherwise read a field without a row.
    if (FDAOEmp->IsEmpty() || FDAOEmp->Eof() || FDAOEmp->FN("BDCODEMP").AsInteger() != wEmp)
        FDAOEmp->SearchKey("BDCODEMP", {Variant(wEmp)});
}

// Tells whether the owner is the configurable annual query. The answer is found once and kept in
// FConsultaAnual: negative means not asked yet, 0 no, 1 yes. A parser without an owner counts as
// no. In that mode VerificaColaboradorMemo does not empty the memo and the kept taxes are switched
// off.
bool TParserFormulaRH::EhConsultaAnualConfiguravel() const {
    // The null test on FOwner has to stand before ClassName; the conditional then turns the whole
    // test into the 1 or 0 that is kept.
    if (FConsultaAnual < 0) FConsultaAnual = FOwner && SameText(FOwner->ClassName(), kConsultaAnual) ? 1 : 0;
    return FConsultaAnual == 1;
}

// Without a context the result is a default TDateTime, whose zero value the rest of this code
// treats as "no date".
TDateTime TParserFormulaRH::DataNascimento() const { return FColCon ? FColCon->GetDATANASCCOL() : TDateTime(); }

// The day number of the month's last day is also the month's length: 29/02/2024 gives 29. It needs
// a valid competence from SetReferencia.
int TParserFormulaRH::DiasDoMes() const { return DayOf(FUltDiaRef->GetData()); }

// Day of the month in bddatatrf when that date falls in the current competence, else 0. With
// 12/03/2024 the answer is 12 for 202403 and 0 for 202404. No day has the number 0, so it serves
// as "none".
int TParserFormulaRH::DiaTransEnt() const {
    if (!FColCon || !FColCon->Active()) return 0;
    // Asks with FindField because the open query may not bring this column; a null result is then
    // an ordinary case and ends in 0 like a null value.
    TField* f = FColCon->FindField("bddatatrf");
    if (!f || f->IsNull()) return 0;
    const TDateTime d = f->AsDateTime();
    // The comparison is made on year and month as one number, so the same month of another year
    // does not match. The zero date is sorted out first, before it is turned into a competence.
    if (d.Val == 0 || TDateTime_QEV::GetAnoMes(d) != FReferencia) return 0;
    return DayOf(d);
}

// ---------------------------------------------------------------- memo

void TParserFormulaRH::VerificaColaboradorMemo() {
    // Keeps FListaForm to one employee at a time: most keys do not name the employee, so an answer
    // left from the previous one would be taken for the current one. The annual query returns at
    // once and keeps its list; there the names stored with wPorCol carry company and employee in
    // the key.
    if (!FColCon || EhConsultaAnualConfiguravel()) return;
    const TClientDataSet* wDS = FColCon->GetInstanceFactory();
    // -1 stands for no dataset or no current row; the shortcut below refuses it, so the codes are
    // compared instead.
    const int wLinha = wDS ? wDS->CurrentRow() : -1;
    // Quick way out, as this runs at each lookup and each store: the same dataset object on the
    // same row with the same data version must still be the same employee. No field has to be read
    // for that.
    if (wDS && wLinha >= 0 && wDS == FDSMemo && wLinha == FLinhaMemo && wDS->VersaoDados() == FVersaoMemo) return;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    FDSMemo = wDS;
    FLinhaMemo = wLinha;
    FVersaoMemo = wDS ? wDS->VersaoDados() : 0;
    // The row or the data version may change while the employee stays the same, for instance when
    // the dataset is loaded again. The new position was recorded above, so the shortcut works next
    // time, and the answers are kept.
    if (wEmp == FEmpMemo && wCol == FColMemo) return;
    // From here on the employee is another one. The list is emptied before the new codes are
    // recorded, so no answer of the previous employee stays under the new pair.
    FListaForm->Clear();
    FEmpMemo = wEmp;
    FColMemo = wCol;
    // The remembered period limits go back to -1 together with the list, so that they do not
    // outlive the answers they were noted for.
    FPerIniMemo = FPerFimMemo = -1;
}

// Looks an answer up by competence and key; null means not stored yet. The flag prPorColaborador
// puts the employee's codes in the search, else 0 and 0, and must be the same as in the matching
// GravaMemo, or the entry is not found. Read the result at once: the next change of employee
// empties the list it comes from.
const TFormulaCalc* TParserFormulaRH::BuscaMemo(int prCompetencia, std::string_view prChave, bool prPorColaborador) {
    // Must run before the search. Keys stored without the employee look alike for everybody, and
    // this call is what removes those of the previous one.
    VerificaColaboradorMemo();
    int wPos = -1;
    const int wEmp = prPorColaborador ? GetCODEMP() : 0, wCol = prPorColaborador ? GetCODCOL() : 0;
    // FormulaCalculada reports the position through wPos, which has a meaning only when the
    // function answers true.
    if (!FListaForm->FormulaCalculada(prCompetencia, prChave, wPos, nullptr, wEmp, wCol)) return nullptr;
    return FListaForm->GetFormulaCalc(wPos);
}

// Stores one answer under the key that BuscaMemo will search. The list takes one parameter per
// data type, so the variant's type picks the variable to fill and the others stay at zero. The
// reader has to use the matching accessor: ContemCodigo stores a boolean and reads ValorBoolean.
void TParserFormulaRH::GravaMemo(int prCompetencia, std::string_view prChave, bool prPorColaborador,
                                 const Variant& prValor) {
    // Repeated here because a store need not follow a lookup: GetIndiceAvPrev writes without
    // searching first, and its entry must not land among those of the previous employee.
    VerificaColaboradorMemo();
    Currency wCurr;
    double wDoub = 0, wExt = 0;
    int8_t wSInt = 0;
    int wInt = 0;
    int16_t wSmall = 0;
    bool wBool = false;
    TDateTime wData;
    std::string wTexto;
    switch (prValor.VarType()) {
        case varCurrency: wCurr = prValor.AsCurrency(); break;
        case varShortInt: wSInt = int8_t(prValor.AsInteger()); break;
        case varSmallint: wSmall = int16_t(prValor.AsInteger()); break;
        case varInteger:
        // Both integer types share one int, so what is kept here has to fit it. The counts, codes
        // and competences this class stores do: a competence such as 202403 is far below the
        // limit.
        case varInt64: wInt = prValor.AsInteger(); break;
        case varBoolean: wBool = prValor.AsBoolean(); break;
        case varDate: wData = prValor.AsDateTime(); break;
        // A double travels in wExt, the last value parameter of Add; wDoub keeps its zero whatever
        // the type is.
        case varDouble: wExt = prValor.AsDouble(); break;
        // Text, and with it each type not named above, is kept in its text form. A new answer type
        // that must come back as a number needs a case of its own.
        default: wTexto = prValor.AsString(); break;
    }
    // The same rule for the codes as in BuscaMemo; the two must be changed together.
    const int wEmp = prPorColaborador ? GetCODEMP() : 0, wCol = prPorColaborador ? GetCODCOL() : 0;
    FListaForm->Add(prCompetencia, prChave, wCurr, wDoub, wSInt, wInt, wSmall, wBool, wData, wTexto, wExt, nullptr,
                    wEmp, wCol);
}

// ---------------------------------------------------------------- contract and employee values

bool TParserFormulaRH::ContemCodigo(int prCodigo, const TArgs& Args) {
    // The key spells out the searched code and the whole list: contemcodigo(5, 1, 5, 9) is kept as
    // "contemcodigo_5,1,5,9". The answer depends on nothing but these numbers, so the key needs no
    // employee. The same codes in another order make a separate entry with the same answer.
    std::string wChave = "contemcodigo_" + IntToStr(prCodigo);
    // Starts at 1 because Args[0] is the searched code, already in the key through prCodigo.
    for (int i = 1; i < Args.Count(); ++i) wChave += "," + IntToStr(Args[i].AsInteger());
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) return f->ValorBoolean();
    bool wAchou = false;
    // Ends at the first match. For contemcodigo(5, 1, 5, 9) the 1 fails, the 5 sets wAchou and the
    // 9 is not looked at. With the searched code alone the loop does not run and the answer is
    // false.
    for (int i = 1; i < Args.Count() && !wAchou; ++i) wAchou = Args[i].AsInteger() == prCodigo;
    GravaMemo(FReferencia, wChave, false, Variant(wAchou));
    return wAchou;
}

// Notes that the formula of a pay item failed, so that a later formula asking for its value gets
// an error instead of a silent 0. The list belongs to one employee, named by company and employee
// code.
void TParserFormulaRH::MarcaVerbaComErro(int prVerba) {
    const std::pair<int, int> wCol{GetCODEMP(), GetCODCOL()};
    // The first failure of another employee starts a new list. While an employee has no failure
    // the old list stays, which is why the reader compares the pair too.
    if (wCol != FColaboradorVerbasComErro) {
        FVerbasComErro.clear();
        FColaboradorVerbasComErro = wCol;
    }
    // Nothing prevents a code from being noted twice; the search in VerificaVerbaCalculada stops
    // at the first one.
    FVerbasComErro.push_back(prVerba);
}

// Throws when the pay item failed for the employee in context and otherwise does nothing. A pay
// item that has merely not been calculated yet passes: that case adds 0 in GetValorOutrasVerbas.
void TParserFormulaRH::VerificaVerbaCalculada(int prVerba) const {
    // A list left by another employee is ignored here and not emptied, since the method is const;
    // MarcaVerbaComErro empties it at the next failure.
    if (FVerbasComErro.empty() || std::pair<int, int>{GetCODEMP(), GetCODCOL()} != FColaboradorVerbasComErro) return;
    for (int v : FVerbasComErro)
        if (v == prVerba)
            throw Exception("a verba " + IntToStr(prVerba) + " não foi calculada: sua fórmula falhou");
}

// Lets a base be refused when one of its pay items failed: the exception passes through to the
// caller, so the base is not formed from an incomplete sum.
void TParserFormulaRH::ContaNaBase(const TVerbaCalc& prVerba) { VerificaVerbaCalculada(prVerba.Verba()); }

// Adds up the listed pay items from those calculated so far, so the result depends on the order of
// calculation. A code listed twice counts twice: with pay item 10 worth 100.00,
// valorverbaoutra(10, 10) gives 200.00. Without arguments the sum is 0.
Currency TParserFormulaRH::GetValorOutrasVerbas(const TArgs& Args) const {
    Currency wTotal;
    for (int i = 0; i < Args.Count(); ++i) {
        const int wVerba = Args[i].AsInteger();
        // Stands before the test for the list, so a failed pay item raises its error even when
        // there is no list of calculated items to search.
        VerificaVerbaCalculada(wVerba);
        if (!FVerbasOutras) continue;
        const int wPos = FVerbasOutras->IndexOf(wVerba);
        // IndexOf gives a negative position for a code not in the list; that code adds nothing and
        // the loop goes on.
        if (wPos >= 0) wTotal += FVerbasOutras->Items(wPos)->Valor();
    }
    return wTotal;
}

// Joins day, month and year as text without checking that the date exists. In competence 202403,
// no argument gives "01/03/2024", (5) gives "05/03/2024", (5, 4) gives "05/04/2024" and (31, 2,
// 2025) gives "31/02/2025".
std::string TParserFormulaRH::fMontaDataCalculo(const TArgs& Args) const {
    // Left-padded with zeros and cut to the width (a longer text keeps its first characters).
    auto Campo = [](int prValor, size_t prTam) {
        // With width 2, the value 5 becomes "05", 12 stays "12" and 123 is cut to "12". The cut
        // keeps the text at a fixed length for whoever reads the parts by position.
        std::string s = IntToStr(prValor);
        if (s.size() < prTam) s = std::string(prTam - s.size(), '0') + s;
        return s.substr(0, prTam);
    };
    // Month and year of the competence, as SetReferencia left them, fill in for the arguments that
    // were not given.
    const std::string wMes = Campo(FMesCalc, 2), wAno = Campo(FAnoCalc, 4);
    switch (Args.Count()) {
        case 1: return Campo(Args[0].AsInteger(), 2) + "/" + wMes + "/" + wAno;
        case 2: return Campo(Args[0].AsInteger(), 2) + "/" + Campo(Args[1].AsInteger(), 2) + "/" + wAno;
        case 3:
            return Campo(Args[0].AsInteger(), 2) + "/" + Campo(Args[1].AsInteger(), 2) + "/" +
                   Campo(Args[2].AsInteger(), 4);
        // Reached without arguments, and also with four or more, which are then ignored.
        default: return "01/" + wMes + "/" + wAno;
    }
}

// Walks the employee's situations and answers true at the first one that touches the competence
// and has a listed code. The search lands on the employee's first row and the loop runs while the
// key is the same, so the rows of one employee must stand together. The position of FDAOSit
// changes, and callers must not count on it afterwards.
bool TParserFormulaRH::fMotivoSituacao(const TArgs& Args) {
    if (!FDAOSit || !FColCon || !FDAOSit->Active() || FDAOSit->IsEmpty()) return false;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // No row for this company and employee means no situation, hence false.
    if (!FDAOSit->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return false;
    for (; !FDAOSit->Eof() && FDAOSit->FN("BDCODEMP").AsInteger() == wEmp && FDAOSit->FN("BDCODCOL").AsInteger() == wCol;
         FDAOSit->Next()) {
        // Begins after the competence month. With 202403, a start on 10/04/2024 gives 202404 and
        // is skipped, while one on 31/03/2024 still counts. Whole months are compared, so the day
        // does not matter.
        if (TDateTime_QEV::GetAnoMes(FDAOSit->FN("BDDATAINISIT").AsDateTime()) > FReferencia) continue;
        const TDateTime wFim = FDAOSit->FN("BDDATAFIMSIT").AsDateTime();
        // A zero end date means the situation is still open, so it cannot have ended before the
        // competence. Otherwise the end month decides: for 202403 an end on 28/02/2024 is skipped
        // and one on 01/03/2024 counts.
        if (wFim.Val != 0 && TDateTime_QEV::GetAnoMes(wFim) < FReferencia) continue;
        const int wCod = FDAOSit->FN("BDCODSIT").AsInteger();
        // Without arguments this loop does not run, so the answer stays false even for an employee
        // on leave.
        for (int i = 0; i < Args.Count(); ++i)
            if (Args[i].AsInteger() == wCod) return true;
    }
    return false;
}

// Walks the same rows as fMotivoSituacao, but keeps the latest end month as yyyymm. Ends on
// 15/01/2024 and 20/03/2024 give 202403. The competence is not consulted, so an end date later
// than it counts as well. 0 means no situation with an end was found.
int TParserFormulaRH::GetRefFimSit(int prCodSit) {
    int wRef = 0;
    if (!FDAOSit || !FColCon || !FDAOSit->Active() || FDAOSit->IsEmpty()) return wRef;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    if (!FDAOSit->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return wRef;
    for (; !FDAOSit->Eof() && FDAOSit->FN("BDCODEMP").AsInteger() == wEmp && FDAOSit->FN("BDCODCOL").AsInteger() == wCol;
         FDAOSit->Next()) {
        const TDateTime wFim = FDAOSit->FN("BDDATAFIMSIT").AsDateTime();
        // An open situation has no end month to offer and is left out.
        if (wFim.Val == 0) continue;
        // Code 0 stands for whichever situation; GetValue passes it when the formula names none.
        if (prCodSit != 0 && FDAOSit->FN("BDCODSIT").AsInteger() != prCodSit) continue;
        // Numbers in the form yyyymm sort like the dates they stand for, 202312 before 202401, so
        // the larger number is the later month.
        wRef = std::max(wRef, TDateTime_QEV::GetAnoMes(wFim));
    }
    return wRef;
}

Currency TParserFormulaRH::GetIndiceAvPrev() {
    // Half when the termination initiative is iprAcordo, else the whole index. A missing context
    // also gives 1, so the factor leaves a product unchanged.
    const Currency wIndice = FColCon && FColCon->GetIniciativaPResc() == iprAcordo ? Currency(0.5) : Currency(1);
    // Stored for whoever reads the memo; never looked up here, so each call reads the termination.
    GravaMemo(FReferencia, "indiceavprev", false, Variant(wIndice));
    return wIndice;
}

// ---------------------------------------------------------------- dispatch

namespace {

// The tax names kept per employee (TParserFormulaRH::FMemoImpostos), by slot; the slots after
// them hold what other employments withheld.
const TTabelaNomes& TabelaImpostosPorColaborador() {
    // The numbers are positions in TMemoImpostos::Tem and Valores, so they must differ from each
    // other and stay within those arrays. GetValue uses these names when they come without
    // arguments; with arguments the value could differ from call to call, and one slot would not
    // do.
    static const TTabelaNomes t({{"salario", 0},
                                 {"salariohora", 1},
                                 {"salariomes", 2},
                                 {"dependentesir", 3},
                                 {"dependentessf", 4},
                                 {"tetoinss", 5},
                                 {"aliqfgts", 6}});
    return t;
}
// They follow slot 6 of "aliqfgts". Adding a name to the table above means moving these two and
// checking that the arrays of TMemoImpostos still have room.
constexpr int kSlotBaseINSSOutros = 7, kSlotValorINSSOutros = 8;

// The taxes kept by their arguments' values.
enum { kiINSS, kiIRRF, kiFGTS, kiSalFamilia, kiSalarioDia, kiSalarioMinimo };
// These numbers go into TChamadaImposto::Funcao to tell the calls apart; they are not slots. The
// same tax may be asked on several amounts for one employee, so each call is kept with its
// arguments instead of in a single place.
const TTabelaNomes& TabelaImpostosPorArgumentos() {
    static const TTabelaNomes t({{"inss", kiINSS},
                                 {"irrf", kiIRRF},
                                 {"fgts", kiFGTS},
                                 {"salfamilia", kiSalFamilia},
                                 {"salariodia", kiSalarioDia},
                                 {"salariominimo", kiSalarioMinimo}});
    return t;
}

// Each argument's type and exact value; false for an argument that is no number (kept apart from
// the memo: the function's own conversion decides).
bool ChaveArgumentos(const TArgs& Args, std::vector<std::pair<int, int64_t>>& prChave) {
    // The caller hands in a vector it uses again and again, so the old key has to go first. When
    // the function returns false the vector holds the arguments read up to that point and must not
    // be used as a key.
    prChave.clear();
    for (int i = 0; i < Args.Count(); ++i) {
        const Variant& a = Args[i];
        switch (a.VarType()) {
            case varEmpty:
            // Empty and null arguments make the same key element, so a call with one finds the
            // answer stored for the other.
            case varNull: prChave.push_back({varNull, 0}); break;
            // The raw integer keeps the amount exact. The type stands beside it, so an integer and
            // a currency of the same worth are different keys: at worst the tax is calculated once
            // for each.
            case varCurrency: prChave.push_back({varCurrency, a.AsCurrency().Raw()}); break;
            case varShortInt:
            case varSmallint:
            case varInteger:
            // The integer widths are folded into one type: 2 as a small integer and 2 as an
            // integer are the same argument and find the same entry.
            case varInt64: prChave.push_back({varInt64, a.AsInt64()}); break;
            case varDouble: {
                const double d = a.AsDouble();
                int64_t bits;
                // Copies the bit pattern, since reading a double through an integer pointer is
                // undefined in C++. Comparing bits is stricter than comparing values: 0.0 and -0.0
                // make two keys, which costs one more calculation and does not mix up answers.
                std::memcpy(&bits, &d, sizeof bits);
                prChave.push_back({varDouble, bits});
                break;
            }
            // Text, dates and booleans end here. The call then goes to the base class without
            // being kept.
            default: return false;
        }
    }
    return true;
}

}  // namespace

// Says whether the kept taxes may be used and, if so, ties them to the present row. It must be
// called before FMemoImpostos is read, because this is where the values of the previous employee
// are thrown away. False means calculate without keeping, not that something failed.
bool TParserFormulaRH::MemoImpostosValido() {
    TRHCOLAB_CONTR* c = ContextoImposto();
    // A field of the context can be read when it stands on a row. The annual query is turned away
    // as well, so there the taxes are calculated at each call.
    if (!c || !c->Active() || c->IsEmpty() || c->Eof() || EhConsultaAnualConfiguravel()) return false;
    const TClientDataSet* wDS = c->GetInstanceFactory();
    const int wLinha = wDS ? wDS->CurrentRow() : -1;
    // Without a row number there is nothing to tell one employee from the next, so nothing is
    // kept.
    if (wLinha < 0) return false;
    TMemoImpostos& m = FMemoImpostos;
    // A change in one of the four is enough. Going from row 4 to row 5 changes Linha, an edit of
    // the data changes Versao, and asking for the same employee in another month changes
    // Referencia; in each case a kept salary might no longer hold.
    if (m.DS != wDS || m.Linha != wLinha || m.Versao != wDS->VersaoDados() || m.Referencia != FReferencia) {
        // Replacing the whole object empties the slots, their flags and the list of calls in one
        // step, so none of them can outlast the others.
        m = TMemoImpostos();
        m.DS = wDS;
        m.Linha = wLinha;
        m.Versao = wDS->VersaoDados();
        m.Referencia = FReferencia;
    }
    return true;
}

// The slot's value, answered once per employee by prCalcula (the base class's function: a
// virtual one named through a member pointer would come back here).
template <class F>
Currency TParserFormulaRH::MemoImpostoMoeda(int prSlot, F&& prCalcula) {
    // Without a usable memo the value is calculated anew and not stored, so the caller gets the
    // same kind of answer either way.
    if (!MemoImpostosValido()) return prCalcula();
    // A separate flag says that the slot is filled, because 0 is a proper answer here: an employee
    // without another employment would otherwise be calculated again at each call.
    if (!FMemoImpostos.Tem[prSlot]) {
        // The flag is set after the calculation. If prCalcula throws, the slot stays unfilled and
        // the next call tries again.
        FMemoImpostos.Valores[prSlot] = prCalcula();
        FMemoImpostos.Tem[prSlot] = true;
    }
    return FMemoImpostos.Valores[prSlot].AsCurrency();
}

// Goes through the memo with the base class's function as the calculation. The class name before
// the call matters: without it the virtual call would arrive here again and not end.
Currency TParserFormulaRH::BaseINSSOutros() {
    return MemoImpostoMoeda(kSlotBaseINSSOutros, [this] { return TParserImpostoQEV::BaseINSSOutros(); });
}

// Works like BaseINSSOutros but with a slot of its own, so that the base and the amount withheld
// are kept apart.
Currency TParserFormulaRH::ValorINSSOutros() {
    return MemoImpostoMoeda(kSlotValorINSSOutros, [this] { return TParserImpostoQEV::ValorINSSOutros(); });
}

// Answers a tax from an earlier call with equal arguments, or calculates it and keeps the call.
// True means Value is filled; false means the call is not handled here, and GetValue goes on to
// the next route. When inss(1500) stands in two formulas of one employee, the second finds the
// first one's answer in Chamadas.
bool TParserFormulaRH::ImpostoPorArgumentos(const TParserIdent& Identifer, Variant& Value, TArgs& Args) {
    const int wFuncao = TabelaImpostosPorArgumentos().Find(Identifer);
    // The name is tested first, so other functions do not touch the memo. MemoImpostosValido must
    // come before the search below, or calls kept for the previous employee would still be in the
    // list.
    if (wFuncao < 0 || !MemoImpostosValido()) return false;
    // Kept between calls to use its memory again; each thread has its own. The contents are
    // replaced below by assign or by ChaveArgumentos before they are compared.
    static thread_local std::vector<std::pair<int, int64_t>> wChave;
    // salfamilia without arguments reads the base the calculated pay items make now: the base is
    // the key, and the tax is asked on it.
    const bool wSobreBase = wFuncao == kiSalFamilia && Args.Count() == 0;
    Currency wBase;
    if (wSobreBase) {
        // Without the calculated pay items there is no base to use as a key, so the call is left
        // to the ordinary route.
        if (!VerbasImposto()) return false;
        wBase = BaseSalarioFamilia();
        // The same shape that ChaveArgumentos gives to one currency argument, so an explicit call
        // on that amount finds the same entry. When further pay items change the base, the key
        // changes with it and the old answer is not taken.
        wChave.assign(1, {varCurrency, wBase.Raw()});
    } else if (!ChaveArgumentos(Args, wChave)) {
        // An argument that cannot be a key sends the call back to GetValue, which passes it to the
        // base class.
        return false;
    }
    // A plain search from the first call on. Vectors of different length are unequal, so calls
    // with a different number of arguments do not match.
    for (const TChamadaImposto& c : FMemoImpostos.Chamadas)
        if (c.Funcao == wFuncao && c.Args == wChave) {
            Value = c.Valor;
            return true;
        }
    // Calculated into a local variable: if the function throws, Value is unchanged and nothing
    // enters the list, so the next call calculates again.
    Variant v;
    if (wSobreBase)
        v = ValorSalarioFamilia(wBase);
    else
        TParserImpostoQEV::GetValue(Identifer, v, Args);
    // Stored after the calculation has succeeded. The entry lives until MemoImpostosValido sees
    // another row, data version or competence, or until Clear.
    FMemoImpostos.Chamadas.push_back({wFuncao, wChave, v});
    Value = v;
    return true;
}

// Entry point for a name in a formula. The order is: this class's table, the taxes kept by
// arguments, the taxes kept per employee, the base class. True means Value holds the answer; for a
// name not in the table the base class has the last word and may refuse it.
bool TParserFormulaRH::GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) {
    const int wFuncao = TabelaFuncoesRH().Find(Identifer);
    if (wFuncao < 0) {
        if (ImpostoPorArgumentos(Identifer, Value, Args)) return true;
        // The slots hold values that depend on the employee alone, so a name that comes with
        // arguments is not searched there.
        const int wSlot = Args.Count() == 0 ? TabelaImpostosPorColaborador().Find(Identifer) : -1;
        // Either the name is not one of the kept ones or the memo cannot be used now. Both cases
        // go to the base class as if there were no memo.
        if (wSlot < 0 || !MemoImpostosValido()) return TParserImpostoQEV::GetValue(Identifer, Value, Args);
        if (!FMemoImpostos.Tem[wSlot]) {
            // A local variable again, and the flag last: an exception from the base class leaves
            // the slot unfilled.
            Variant v;
            TParserImpostoQEV::GetValue(Identifer, v, Args);
            FMemoImpostos.Valores[wSlot] = v;
            FMemoImpostos.Tem[wSlot] = true;
        }
        Value = FMemoImpostos.Valores[wSlot];
        return true;
    }
    // Both ends must be set for the evaluation period to count; with one alone the absence names
    // answer for the competence.
    const bool wPeriodo = !FPerIni->IsEmpty() && !FPerFim->IsEmpty();
    // In the annual query the memo is not emptied between employees, so the keys that take this
    // flag carry the employee's codes. Elsewhere it is false and the codes in the key are 0.
    const bool wPorCol = EhConsultaAnualConfiguravel();
    switch (TNomeFuncaoRH(wFuncao)) {
        // The first argument goes in apart as the code to look for; the method reads the list from
        // the second argument on.
        case nfContemCodigo: Value = ContemCodigo(Args[0].AsInteger(), Args); break;
        case nfIntermitente: {
            // Searched first, and written back afterwards whether it was found or read from the
            // contract. A missing context counts as no intermittent contract, and that answer is
            // stored too.
            const TFormulaCalc* f = BuscaMemo(FReferencia, "intermitente", wPorCol);
            const bool v = f ? f->ValorBoolean() : (FColCon && FColCon->GetContratoIntermitente());
            GravaMemo(FReferencia, "intermitente", wPorCol, Variant(v));
            Value = v;
            break;
        }
        // The enumeration starts at 0 and the formulas count from 1, hence the added 1: the first
        // value, single, becomes 1. The 0 is left for "no context".
        case nfEstadoCivil: Value = FColCon ? int(FColCon->GetEstadoCivil()) + 1 : 0; break;
        // Male is 1 and female is 0 in the enumeration. Each name tests for its own value, so
        // without a context both are false, and "feminino" is not simply the opposite of
        // "masculino".
        case nfMasculino: Value = FColCon && int(FColCon->GetSexo()) == 1; break;
        case nfFeminino: Value = FColCon && int(FColCon->GetSexo()) == 0; break;
        case nfDependenteMenor: Value = FColCon ? FColCon->DependenteMenor(Args[0].AsInteger()) : 0; break;
        case nfValorPrevPrivada: Value = FColCon ? FColCon->GetValorPrevidenciaPrivada() : Currency(); break;
        case nfValorPrevPrivada13: Value = FColCon ? FColCon->GetValorPrevidenciaPrivada13() : Currency(); break;
        case nfValorVerbaOutra: Value = GetValorOutrasVerbas(Args); break;
        case nfDataNascimento: Value = DataNascimento(); break;
        case nfMontaDataCalculo: Value = fMontaDataCalculo(Args); break;
        case nfDependenteMenorMeses: Value = FColCon ? FColCon->DependenteMenorMeses(Args[0].AsInteger()) : 0; break;
        case nfTemDependenteMenorMeses:
            Value = FColCon && FColCon->TemDependenteMenorMeses(Args[0].AsInteger());
            break;
        case nfTemDependenteMenorAnos: Value = FColCon && FColCon->TemDependenteMenorAnos(Args[0].AsInteger()); break;
        case nfAulista: Value = FColCon && FColCon->GetIsAulista(); break;
        case nfAfastamento: Value = fMotivoSituacao(Args); break;
        case nfRefFimSit: {
            // The arguments are part of the key, so that the answer for one situation code is not
            // given for another or for the call without a code.
            const std::string wChave = "reffimsit" + GetArgsToStringSql(Args);
            const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, wPorCol);
            // A missing argument becomes 0, which GetRefFimSit reads as no restriction on the
            // code.
            const int v = f ? f->ValorInteger() : GetRefFimSit(Args.Count() > 0 ? Args[0].AsInteger() : 0);
            GravaMemo(FReferencia, wChave, wPorCol, Variant(v));
            Value = v;
            break;
        }
        // This name and the eight that follow it have two methods behind them. The same formula
        // text counts the evaluation period when the calculating program has set one, and the
        // competence's window otherwise.
        case nfFaltasEmHorasNaoJust: Value = wPeriodo ? FaltasHorasNJPeriodo() : FaltasHorasNaoJust(); break;
        case nfFaltasEmHorasJust: Value = wPeriodo ? FaltasHorasJPeriodo() : FaltasHorasJust(); break;
        case nfHoraFalJust: Value = wPeriodo ? HoraFaltasJPeriodo() : HoraFalJust(); break;
        case nfHoraFalNaoJust: Value = wPeriodo ? HoraFaltasNJPeriodo() : HoraFalNaoJust(); break;
        case nfHoraFalNaoJustIndev: Value = wPeriodo ? HoraFaltasNJPeriodoIndev() : HoraFalNaoJustIndev(); break;
        case nfDiasFalJust: Value = wPeriodo ? DiasFaltasJPeriodo() : DiasFalJust(); break;
        case nfDiasFalNaoJust: Value = wPeriodo ? DiasFaltasNJPeriodo() : DiasFalNaoJust(); break;
        case nfDiasFalNaoJustIndev: Value = wPeriodo ? DiasFaltasNJPeriodoIndev() : DiasFalNaoJustIndev(); break;
        case nfDiasFalSusp: Value = wPeriodo ? DiasFalSuspPeriodo() : DiasFalSusp(); break;
        // This pair does not look at wPeriodo, and neither do the weekly-rest names further down:
        // the same method is called with or without an evaluation period.
        case nfQtdHorasFaltasQuadro: Value = HorasFaltasDiasQuad(); break;
        case nfQtdHorasFaltasQuadroIndev: Value = HorasFaltasDiasIndevQuad(); break;
        case nfDescontarFaltasDiasHoras: {
            // Must come before the question below, since Emp() answers for the row on which the
            // company dataset stands.
            FindEmpresa();
            // The tests from left to right cover a missing dataset, a closed one and a search that
            // ended without a row. Each of them gives false, that is, absent days are not valued
            // in hours.
            Value = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() && Emp()->GetDescFaltasHorasDias();
            break;
        }
        case nfDiasFalJustPA:
        case nfDiasFalNaoJustPA: {
            // The two names share one route and differ in three points: the key, the count asked
            // of fCalcFaltas, and the rounding.
            const bool wJust = wFuncao == nfDiasFalJustPA;
            const std::string wNome = wJust ? "diasfaljustpa" : "diasfalnaojustpa";
            // Starts at 0 and stays so when one of the acquisition period's ends is not set;
            // nothing is stored in that case.
            Currency v;
            if (!FPerAquiIni->IsEmpty() && !FPerAquiFim->IsEmpty()) {
                // Both dates are part of the key because one employee may be evaluated for several
                // acquisition periods in the same competence. With the name alone, the second
                // period would get the count of the first.
                const std::string wChave = wNome + FPerAquiIni->GetData_DiaMesAno_ComBarra() +
                                           FPerAquiFim->GetData_DiaMesAno_ComBarra();
                if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, wPorCol)) {
                    v = f->ValorCurrency();
                } else {
                    // Uses the count made for an evaluation period but hands it the acquisition
                    // dates, so FPerIni and FPerFim need not be changed for this.
                    v = fCalcFaltas(wJust ? "diasfaltasjperiodo" : "diasfaltasnjperiodo", FPerAquiIni, FPerAquiFim);
                    // Justified days become whole, 2.25 giving 2, while unjustified ones keep
                    // their fraction. Rounding before the store makes a later hit in the memo give
                    // the same number as the first call.
                    if (wJust) v = Arredonda(v.ToDouble(), 0);
                    GravaMemo(FReferencia, wChave, wPorCol, Variant(v));
                }
            }
            Value = v;
            break;
        }
        case nfDiasFalDSRNaoJust: Value = DiasFaltasDSR(); break;
        case nfDiasFalDSRNaoJustIndev: Value = DiasFaltasDSRIndev(); break;
        case nfHorasFalDSRNaoJust: Value = HorasFaltasDSR(); break;
        case nfHorasFalDSRNaoJustIndev: Value = HorasFaltasDSRIndev(); break;
        case nfFalDSRSusp: Value = FalDsrSusp(); break;
        case nfDiasFolga: Value = Folgas(); break;
        case nfDiasFaltasNJPeriodo: Value = DiasFaltasNJPeriodo(); break;
        case nfDiasFalSuspPeriodo: Value = DiasFalSuspPeriodo(); break;
        case nfDiasFaltasJPeriodo: Value = DiasFaltasJPeriodo(); break;
        case nfTotalFaltasNaoJustDias:
            // The dates go on as the text the formula wrote; their conversion, and the error for
            // an invalid one, belong to the called method.
            Value = TotalFaltasNaoJustificadasDias(Args[0].AsString(), Args[1].AsString());
            break;
        case nfTotalFaltasJustDias: Value = TotalFaltasJustificadasDias(Args[0].AsString(), Args[1].AsString()); break;
        case nfIndiceAvPrev: Value = GetIndiceAvPrev(); break;
        // vacation days
        case nfDiasLicRemMes: Value = DiasLicRemFerMes(); break;
        case nfDiasFer: Value = DiasFer(); break;
        case nfDiasAb: Value = DiasAb(); break;
        case nfDiasAbMes: Value = DiasAbMes(); break;
        case nfDiasFerMes: Value = DiasFerMes(); break;
        case nfDiasAbDobroMes: Value = DiasAbDobroMes(); break;
        case nfQtdPerAquis: Value = QtdPerAquis(); break;
        case nfDiasFerDobroMes: Value = DiasFerDobroMes(); break;
        case nfPercUmTerco: Value = PercUmTerco(); break;
        case nfDiasAcFeri: Value = DiasAcordoFer(); break;
        case nfDiasAcFeriMes: Value = DiasAcordoFerMes(); break;
        // situation days
        case nfDiasSit: Value = DiasSit(); break;
        case nfDiasCarenciaSit: Value = fDiasCarenciaSit(); break;
        case nfDiasCarenciaSitMes: Value = fDiasCarenciaSitMes(); break;
        case nfDiasCarenciaSitSal: Value = fDiasCarenciaSitSal(); break;
        case nfDiasCarenciaSitMesSal: Value = fDiasCarenciaSitMesSal(); break;
        case nfDiasCarenciaSitDSRMes: Value = fDiasCarenciaSitDSRMes(); break;
        case nfDiasSitMes: Value = DiasSitMes(); break;
        case nfDiasSitMat: Value = DiasSitMat(); break;
        case nfDiasSitMatEmp: Value = DiasSitMatEmp(); break;
        case nfDiasSitMatEmpMes: Value = DiasSitMatEmpMes(); break;
        // The arguments go along as a pointer so that the method can limit the count to the listed
        // situation codes. The situation names without such a list are called with nothing.
        case nfDiasSitProMatEmp: Value = DiasSitProMatEmp(&Args); break;
        case nfDiasSitProMatEmpMes: Value = DiasSitProMatEmpMes(&Args); break;
        case nfDiasSitMatMes: Value = DiasSitMatMes(); break;
        case nfDiasSitAuxDoe: Value = DiasSitAuxDoe(); break;
        case nfDiasSitAuxDoe15: Value = DiasSitAuxDoe15(); break;
        case nfDiasSitAuxDoeAtestado: Value = DiasSitAuxDoeAtestado(); break;
        case nfDiasSitDoeRelTrab: Value = DiasSitDoeRelTrab(); break;
        case nfDiasSitAciTrab: Value = DiasSitAciTrab(); break;
        case nfDiasSitAciTrab15: Value = DiasSitAciTrab15(); break;
        case nfDiasSitAciTrabAtestado: Value = DiasSitAciTrabAtestado(); break;
        case nfDiasSitServMil: Value = DiasSitServMil(); break;
        case nfDiasSitApoInval: Value = DiasSitApoInval(&Args); break;
        case nfDiasSitMandSind: Value = DiasSitMandSind(); break;
        case nfDiasSitLicSemVenc: Value = DiasSitLicSemVenc(); break;
        case nfDiasSitOutras: Value = DiasSitOutras(&Args); break;
        case nfDiasSitLicenRemun: Value = DiasSitLicenRemun(); break;
        case nfDiasSitCovid19: Value = DiasSitCovid19(); break;
        case nfDiasCarenciaSitDSR: Value = fDiasCarenciaSitDSR(); break;
        // notice, contributions, floor wage, social-security values and seniority
        case nfDiasAvisoPrevio: Value = GetDiasAvisoIndenizado(); break;
        case nfPisoSalarial: Value = PisoSalarial(0); break;
        case nfPercLimiDescPar: Value = fPercLimiDescPar(); break;
        case nfPercGorj: Value = fPercGorj(); break;
        case nfValSalMat:
        case nfValSalFam:
        case nfValSegurados:
        case nfValSeguradosProLab:
        case nfValSeguradosTerc:
        case nfValInssPatCol:
        case nfValInssPatPro:
        case nfValInssPatTerc:
        case nfValRatApo:
        case nfValRat:
        case nfValTerc:
        case nfValTercOutros:
        case nfValBcInss:
        // The function number itself is handed on, so one method serves the whole group and picks
        // the value by the same enumeration. A new name of this group needs its label here and its
        // answer there.
        case nfValNotaFiscal: Value = ValorPrevidencia(wFuncao); break;
        case nfIdade: Value = Idade(); break;
        case nfTempoAdic: Value = TempoAdic(); break;
        case nfTempoServ: Value = TempoServ(); break;
        case nfTempoServDias: Value = TempoServDias(); break;
        case nfTempoServMeses: Value = TempoServMeses(); break;
        case nfAnosDecorridos: Value = fAnosDecorridos(Args); break;
        case nfTempoFunc: Value = GetTempoFuncao(Args); break;
        // health plans
        case nfValPlanoFaixaSaude:
        case nfValPlanoFaixaSaudeDep: {
            // Looked up, then stored again whether found or computed.
            const bool wDep = wFuncao == nfValPlanoFaixaSaudeDep;
            const std::string wChave = wDep ? "valplanofaixasaudedep" : "valplanofaixasaude";
            const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false);
            const Currency v = f ? f->ValorCurrency() : (wDep ? GetValFaixasSaudeDep(Args) : GetValFaixasSaude(Args));
            GravaMemo(FReferencia, wChave, false, Variant(v));
            Value = v;
            break;
        }
        // In these four calls the first parameter chooses holder or dependants and the second
        // chooses between the fee (false) and the co-payment (true).
        case nfValPlanoSaudeConvTit: Value = GetValConvenio(Titular, false, Args); break;
        case nfValPlanoSaudeConvDep: Value = GetValConvenio(Dependente, false, Args); break;
        case nfValCoPartConvTit: Value = GetValConvenio(Titular, true, Args); break;
        case nfValCoPartConvDep: Value = GetValConvenio(Dependente, true, Args); break;
        case nfValPlanoSaudeTit:
        case nfValPlanoSaudeDep:
        case nfValCoPartTit:
        case nfValCoPartDep: {
            // The four names are two yes-or-no choices combined: whose value, and fee or
            // co-payment. VALCOPARTDEP, for example, makes both flags true.
            const bool wDep = wFuncao == nfValPlanoSaudeDep || wFuncao == nfValCoPartDep;
            const bool wCoPart = wFuncao == nfValCoPartTit || wFuncao == nfValCoPartDep;
            // Name and arguments together make the key, because the sum depends on the operators
            // listed. The dot separates the two parts.
            const std::string wChave = std::string(wCoPart ? (wDep ? "VALCOPARTDEP" : "VALCOPARTTIT")
                                                           : (wDep ? "VALPLANOSAUDEDEP" : "VALPLANOSAUDETIT")) +
                                       "." + GetArgsToStringSql(Args);
            Currency v;
            if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) {
                v = f->ValorCurrency();
            } else {
                const TTypeConvenio wTipo = wDep ? Dependente : Titular;
                // No argument means every operator, which GetValOperadora takes as code 0; the
                // loop after it then has nothing to do. With (3, 5) this step is skipped and the
                // loop adds the value of operator 3 and that of operator 5.
                if (Args.Count() == 0) v = GetValOperadora(wTipo, wCoPart, 0);
                for (int i = 0; i < Args.Count(); ++i) v += GetValOperadora(wTipo, wCoPart, Args[i].AsInteger());
                // Written on this branch alone: a value found in the memo is used as it is and not
                // stored again.
                GravaMemo(FReferencia, wChave, false, Variant(v));
            }
            Value = v;
            break;
        }
        case nfValCoPartTipoConvDep: Value = GetValOperadorasTipoConvenios(Dependente, true, Args); break;
        case nfValCoPartTipoConvTit: Value = GetValOperadorasTipoConvenios(Titular, true, Args); break;
        case nfValPlanoSaudeTipoConvDep: Value = GetValOperadorasTipoConvenios(Dependente, false, Args); break;
        case nfValPlanoSaudeTipoConvTit: Value = GetValOperadorasTipoConvenios(Titular, false, Args); break;
        // vouchers
        case nfValTrans:
        case nfValRef:
        case nfValRefDia: {
            // These names take no arguments, so the name alone is enough as a key within one
            // employee and competence.
            const char* wChave = wFuncao == nfValTrans ? "valtrans" : wFuncao == nfValRef ? "valref" : "valrefdia";
            if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) {
                Value = f->ValorCurrency();
                // Leaves the switch with the kept value. The three calculations below go through
                // the days of the month and the voucher agreements, which is the work saved here.
                break;
            }
            const Currency v = wFuncao == nfValTrans ? fValTrans() : wFuncao == nfValRef ? fValRefeicao() : fValRefeicaoDia();
            GravaMemo(FReferencia, wChave, false, Variant(v));
            Value = v;
            break;
        }
        // day counts, intermittent work and night hours: answered in their own unit
        case nfQtdDiasSemanaQuadro:
        case nfHorasTrab:
        case nfHorasTrabMes:
        case nfDiasUteis:
        case nfDiasUteisMes:
        case nfDiasUteisSal:
        case nfFeriDiasUteisFeriasSal:
        case nfDiasUteisFeriasSal:
        case nfDomFeriasSal:
        case nfSabFeriasSal:
        case nfSabFerSal:
        case nfFeriDiasUteisFerias:
        case nfDiasUteisFerias:
        case nfDomFerias:
        case nfSabFerias:
        case nfDom:
        case nfDomFer:
        case nfDomMes:
        case nfDomSal:
        case nfFeriMes:
        case nfFeriDiasUteis:
        case nfDiasUteisIntegral:
        case nfDiasDSRIntegral:
        case nfSab:
        case nfSabFer:
        case nfSabMes:
        case nfSabSal:
        case nfDiasSitUteis:
        case nfDiasSitUteis15:
        case nfDSRDezivovizi:
        case nfSegMes:
        case nfSegUteisMes:
        case nfTerMes:
        case nfTerUteisMes:
        case nfQuaMes:
        case nfQuaUteisMes:
        case nfQuiMes:
        case nfQuiUteisMes:
        case nfSexMes:
        case nfSexUteisMes:
        case nfDiasSitSab:
        case nfDiasSitSab15:
        case nfDiasSitDomFeri:
        case nfDiasSitDomFeri15:
        case nfDiasSitUteisMes:
        case nfDiasSitSabMes:
        case nfDiasSitDomFeriMes:
        case nfSabFerIFerSit:
        case nfSabFerIFerSitSal:
        case nfHorasTrabIntermitente:
        case nfDiasTrabIntermitente:
        case nfHorasNotTrabIntermitente:
        case nfHorasNoturnasMes:
        case nfHorasNoturnasMesProp:
        case nfHorasNoturnasSemana:
        case nfHorasNoturnasMes2:
        case nfHorasNoturnasSemana2:
        case nfQtdHorasNoturnasMes:
            // The whole group goes to one method with the function number, and a single walk over
            // the days can then serve many names. A new day count needs its enumeration number,
            // its table entry, its label in this list and its answer in that method.
            Value = GetValueDiasNoturnas(wFuncao);
            break;
        // union contribution and assistance fee
        case nfContSind: Value = ContSind(); break;
        case nfContAssistencial: Value = ContAssistencial(); break;
        // Reached by a number that is in the table but has no case above. The static_assert checks
        // the table and not this switch, so a forgotten label is noticed only when a formula uses
        // the name.
        default: return TParserImpostoQEV::GetValue(Identifer, Value, Args);
    }
    return true;
}

// ---------------------------------------------------------------- day-off lists

TListasTrabalhoFolga* TParserFormulaRH::fGetListaTrabalhoFolgaEscala(int prReferencia, const TDateTime_QEV* prDataFim,
                                                                     const TDateTime_QEV* prDataFimOriginal) {
    // The namespace is written out because the method has the same name as the free function and
    // would otherwise hide it. The first argument is the holder in which this parser keeps the
    // lists; they belong to that holder, so the caller must not delete what it receives.
    return ondrel::fGetListaTrabalhoFolgaEscala(FListasTrabalhoFolgaEscala, GetCODEMP(), GetCODCOL(), prReferencia,
                                                prDataFim, prDataFimOriginal, FOwner);
}

TListasTrabalhoFolga* TParserFormulaRH::GetListaFolgasAlternadas(TDAOFactory* prDao,
                                                                 const TDateTime_QEV* prDataFinalPeriodo) {
    // Works on a holder of its own, FListaFolgaAlternada, apart from the one for rotations. As
    // above, the list stays with the holder and the codes are those of the row in context.
    return ondrel::GetListaFolgasAlternadas(FListaFolgaAlternada, GetCODEMP(), GetCODCOL(), prDao, prDataFinalPeriodo);
}

bool TParserFormulaRH::fValidaDataListaDiasTrabalhadosFolgados(const TStrings* prListaDatas,
                                                                const std::string& prData) const {
    // Uses nothing of the parser's state: the answer depends on the list and the date text that
    // the caller gives.
    return ondrel::fValidaDataListaDiasTrabalhadosFolgados(prListaDatas, prData);
}

// Reads the time-table days in FDAOQHDias for the employee in context. While the context stands on
// no row the codes passed are 0 and 0.
uint8_t TParserFormulaRH::QtdDiasSemanaTrabalhadosQuadro(int prOpcao) const {
    return ondrel::QtdDiasSemanaTrabalhadosQuadro(FDAOQHDias, GetCODEMP(), GetCODCOL(), prOpcao);
}

// Hours of the time table for one date, found with the same dataset and employee codes as
// QtdDiasSemanaTrabalhadosQuadro. The parser keeps no copy of the result, so each call asks again.
Currency TParserFormulaRH::QuantidadeHorasDia(TDateTime prData) const {
    return ondrel::QuantidadeHorasDia(FDAOQHDias, GetCODEMP(), GetCODCOL(), prData);
}

// Registers the parser under its class name together with the function that creates it. The lambda
// states TComponent* as its return type because it would otherwise return TParserFormulaRH*, a
// different function type. The new object receives AOwner, which releases it like other owned
// components.
void uParserRH::Register() {
    RegisterComponents("RH Parser", {{"TParserFormulaRH", [](TComponent* AOwner) -> TComponent* {
                                          return new TParserFormulaRH(AOwner);
                                      }}});
}

}  // namespace ondrel
