// Every absence and weekly-rest name of the HR parser over a table of employees, loaded the way the
// payroll loads a month and walked the way the month walks them (one parser over the employees,
// a current pay item per formula, evaluation periods, the names asked without a pay item after
// the periods), against values recorded from the engine that rebuilt the weeks and recounted the
// absences on every memo miss. Three company settings: the calendar month with absent days valued
// in time-table hours and a suspension pay item; closing on the 20th with clock hours; the weekly
// rest of the following week.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "calc/uVerbasCalc.h"
#include "framework/DateUtils.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "parser/ParserRHFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Kinds: 0 justified, 1 unjustified, 2 suspension, 3 day off, 4 none; discounted by day (0) or
// hours (1).
std::vector<std::string> Empregados() {
    // The statements run in list order: the shared time table, the leave and termination codes and
    // the holidays come first, then one group of rows per employee, then the absences that refer
    // to those employees. The caller puts the company's own rows in front of this list.
    std::vector<std::string> s;
    // Monday to Friday 08:00-12:00 and 13:00-17:20, Saturday compensated, Sunday the weekly rest.
    s.insert(s.end(),
             {"insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH, BDFOLGASALTERNADAS) values (1, 1, 'Comercial', "
              "'FALSE')",
              "insert into KRH_BASE_TQH_HORARIO (BDCODQHH, BDDESQHH, BDHORFLEXIVEL) values (10, 'Dia', 0)",
              "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', "
              "'12:00')",
              "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '13:00', "
              "'17:20')",
              "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 0, "
              "null, 1)",
              "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, 6, "
              "null, 2)",
              "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (1, 'Doença', 3)",
              "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
              // A national holiday on Friday 29/03, the union's (2) on Tuesday 19/03, the company
              // city's on Tuesday 12/03, a national one on Monday 01/04.
              "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '03/29/2024', 'Paixão')",
              "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODSINTRAB) values (2, '03/19/2024', "
              "'Comerciário', 2)",
              "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID) values (3, '03/12/2024', 'Cidade', "
              "100)",
              "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (4, '04/01/2024', 'Abril')"});
    // Monday to Friday (1 to 5) share time table 10, while Sunday (0) and Saturday (6) were given
    // no hours above. A weekday is 4 h plus 4 h 20, so 8.3333 hours, and three absent weekdays
    // make the 25 seen in many golden lines.
    for (int d = 1; d <= 5; ++d)
        s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, " +
                    IntToStr(d) + ", 10, 0)");
    // All nine employees get the same contract data and time table and differ only in union and in
    // the absences, leave or termination added further down. Employee 7 gets none of those, so it
    // is the empty case: its lines are blank apart from the company's day/hour setting.
    for (int c = 1; c <= 9; ++c) {
        const std::string C = IntToStr(c);
        s.push_back(ColaboradorRH(c, "01/10/2020"));
        // Odd employees belong to union 2 and even ones to union 1. The holiday on Tuesday 19/03
        // is union 2's, so employee 9, absent that whole week, has it among the absent days, while
        // employees 2, 4, 6 and 8 are not covered by it.
        s.push_back("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, " + C +
                    ", 202001, " + (c % 2 ? "2" : "1") + ")");
        // The contract's 7.3333 daily hours differ on purpose from the 8.3333 of the time table,
        // which makes the source of a value visible. Employee 1 has justified days on Thursday
        // 07/03 and on Sunday 31/03, a day without time-table hours: 8.3333 + 7.3333 = 15.6666, as
        // in the p2/103 line.
        s.push_back("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, "
                    "BDHORASSEMANAISCOL, BDHORASDIARIASCOL) values (1, " + C + ", 202001, 220, 44, 7.3333)");
        // The link starts in January 2020, well before the earliest date evaluated here
        // (01/03/2023), and uses scale type 0 without a rotation, so the weekday rows above decide
        // which days have hours.
        s.push_back("insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, "
                    "BDTIPOESCALA) values (1, " + C + ", '01/01/2020', 1, 1, 0)");
    }
    // The arguments are employee, date as month/day/year, kind, by day (0) or by hours (1), undue
    // flag, amount and, where given, whether the lost rest is taken in days (0) or hours (1). An
    // amount in hours is written as clock time with a decimal point, so "2.3" stands for 2 h 30
    // and "1.45" for 1 h 45. Several golden values depend on an exact weekday, so moving one date
    // changes more than one step.
    s.insert(s.end(), {
        // 1: whole days: unjustified (Tuesday 05/03, Wednesday 13/03, Wednesday 28/02 before the
        // month), justified (Thursday 07/03, Sunday 31/03), an undue unjustified Thursday 21/03.
        Falta(1, "02/28/2024", 1, 0, false, "1"), Falta(1, "03/05/2024", 1, 0, false, "1"),
        Falta(1, "03/07/2024", 0, 0, false, "1"), Falta(1, "03/13/2024", 1, 0, false, "1"),
        Falta(1, "03/21/2024", 1, 0, true, "1"), Falta(1, "03/31/2024", 0, 0, false, "1"),
        // 2: hours: unjustified 2,30 (rest in hours), 4 and 4 in one week (rest in hours, past the
        // week's rest), undue 1,30 (rest in hours), 3 with the rest in days; justified 1,5.
        Falta(2, "03/11/2024", 1, 1, false, "2.3", 1), Falta(2, "03/14/2024", 0, 1, false, "1.5"),
        Falta(2, "03/19/2024", 1, 1, false, "4", 1), Falta(2, "03/20/2024", 1, 1, false, "4", 1),
        Falta(2, "03/26/2024", 1, 1, true, "1.3", 1), Falta(2, "03/27/2024", 1, 1, false, "3", 0),
        // 3: suspensions (a day, hours with the rest in hours, an undue day), an unjustified day,
        // days off (a day and hours) and an entry of no kind.
        Falta(3, "03/11/2024", 2, 0, false, "1"), Falta(3, "03/13/2024", 2, 1, false, "1.45", 1),
        Falta(3, "03/22/2024", 2, 0, true, "1"), Falta(3, "03/25/2024", 1, 0, false, "1"),
        Falta(3, "03/15/2024", 3, 0, false, "1"), Falta(3, "03/18/2024", 3, 1, false, "4"),
        Falta(3, "03/19/2024", 4, 0, false, "1"),
        // 4: unjustified days across the month (27/02 to 05/03, and Monday 01/04 after it) and a
        // sickness leave from 20/02 to 10/04.
        Falta(4, "02/27/2024", 1, 0, false, "1"), Falta(4, "02/28/2024", 1, 0, false, "1"),
        Falta(4, "02/29/2024", 1, 0, false, "1"), Falta(4, "03/01/2024", 1, 0, false, "1"),
        Falta(4, "03/04/2024", 1, 0, false, "1"), Falta(4, "03/05/2024", 1, 0, false, "1"),
        Falta(4, "04/02/2024", 1, 0, false, "1"),
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
        "values (1, 4, '02/20/2024', 1, '02/20/2024', '04/10/2024')",
        // 5: terminated on Wednesday 13/03, with absences before, on and after the day.
        Falta(5, "03/05/2024", 1, 0, false, "1"), Falta(5, "03/13/2024", 1, 0, false, "1"),
        Falta(5, "03/14/2024", 1, 0, false, "1"), Falta(5, "03/14/2024", 0, 1, false, "1.5"),
        Falta(5, "03/20/2024", 1, 0, false, "1"),
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 5, 1, "
        "'03/13/2024')",
        // 6: terminated on Friday 15/03 (the Saturday compensated keeps the week's Sunday).
        Falta(6, "03/06/2024", 1, 0, false, "1"), Falta(6, "03/15/2024", 1, 1, false, "2", 1),
        Falta(6, "03/18/2024", 1, 0, false, "1"),
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 6, 1, "
        "'03/15/2024')",
        // 7: none. 8: one day with an unjustified day entry, justified hours and an undue
        // suspension day; hours in the first week; a suspension in hours with the rest in days.
        Falta(8, "03/06/2024", 1, 0, false, "1"), Falta(8, "03/06/2024", 0, 1, false, "2"),
        Falta(8, "03/06/2024", 2, 0, true, "1"), Falta(8, "03/01/2024", 1, 1, false, "1", 1),
        Falta(8, "03/27/2024", 2, 1, false, "2", 0),
        // 9: every weekday of one week (Monday 18/03 to Friday 22/03, the union's holiday inside).
        Falta(9, "03/18/2024", 1, 0, false, "1"), Falta(9, "03/19/2024", 1, 0, false, "1"),
        Falta(9, "03/20/2024", 0, 0, false, "1"), Falta(9, "03/21/2024", 1, 0, false, "1"),
        Falta(9, "03/22/2024", 1, 1, false, "3", 1)});
    return s;
}

// The company's suspension pay item.
const char* const kVerbaSuspensao =
    "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDCLASSECOLVEREMP, "
    "BDTIPOCOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDCODTCA, BDAULISTA) values (1, 1, 900, '0.007.3.0', 0, -1, 'FALSE', "
    "'FALSE', 0, 'FALSE')";

// The month names through the function table (the period forms answer while a period is set).
const char* const kNomes[] = {
    "faltasemhorasnaojust", "faltasemhorasjust", "horafaljust", "horafalnaojust", "horafalnaojustindev",
    "diasfaljust", "diasfalnaojust", "diasfalnaojustindev", "diasfalsusp", "qtdhorasfaltasquadro",
    "qtdhorasfaltasquadroindev", "descontarfaltasdiashoras", "diasfaldsrnaojust", "diasfaldsrnaojustindev",
    "horasfaldsrnaojust", "horasfaldsrnaojustindev", "faldsrsusp", "diasfolga", "diasfaltasnjperiodo",
    "diasfalsuspperiodo", "diasfaltasjperiodo"};

// A value as the golden lines write it: up to 4 decimals, no trailing zeros.
std::string Texto(Currency prValor) {
    // The size is passed to snprintf, which cuts a longer text instead of writing past the buffer.
    char b[40];
    // Four decimals are always written, so the text always has a decimal point for the trimming
    // below to stop at. Formatting 10 as plain "10" would let the loop strip it to "1"; as
    // "10.0000" it becomes "10." and then "10".
    std::snprintf(b, sizeof b, "%.4f", prValor.ToDouble());
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    // The point is left over only when all four decimals were zeros: "25.0000" ends as "25", while
    // "8.3300" stops at "8.33" and keeps it.
    if (s.back() == '.') s.pop_back();
    return s;
}

// Appends "name=value" unless the value is 0.
void Anota(std::string& prLinha, const std::string& prNome, Currency prValor) {
    // Zeros are left out, so a name missing from a golden line asserts the value 0 and an empty
    // line asserts that the whole step gave zeros. A value that turns from 0 into something else
    // still fails, because the text of the line changes.
    if (prValor == Currency()) return;
    // The separator goes in only between entries. A leading or trailing space would make the exact
    // text comparison at the end of the test fail.
    if (!prLinha.empty()) prLinha += ' ';
    prLinha += prNome + "=" + Texto(prValor);
}

// Booleans are mapped to 1 and 0 so that they fit the numeric lines: descontarfaltasdiashoras
// shows as "=1" when it is true and disappears when false, as in the fecha20 setting. Other
// results go through AsCurrency.
Currency Valor(const Variant& v) { return v.VarType() == varBoolean ? Currency(v.AsBoolean() ? 1 : 0) : v.AsCurrency(); }

// Every name of kNomes under the current pay item and period.
std::string TodosOsNomes(TParserFormulaRH& p) {
    // The names are asked in the order of kNomes, and that order matters twice. It fixes the order
    // of the text in the golden lines, and it decides which name is evaluated first against the
    // parser's memo. A new name changes every line in which its value is not 0.
    std::string l;
    for (const char* n : kNomes) Anota(l, n, Valor(AvaliaRH(p, n)));
    return l;
}

using TLinhas = std::map<std::string, std::string>;

// The walk of one employee: each line is named "setting/employee/step".
void PercorreColaborador(TParserFormulaRH& p, TComponent* prDono, const std::string& prPrefixo, TLinhas& prLinhas) {
    // The steps use different pay item codes so that a period step does not ask under a code that
    // an earlier step already used; 101 alone comes back, in mes/101b and in the last block. The
    // parser is handed the addresses of these locals, so the current pay item has to be set back
    // to null before the function returns.
    TVerbaCalc v101(prDono, nullptr), v102(prDono, nullptr), v103(prDono, nullptr), v104(prDono, nullptr);
    v101.SetVerba(101);
    v102.SetVerba(102);
    v103.SetVerba(103);
    v104.SetVerba(104);
    // One parser serves all ten walks of a setting, so each walk starts by emptying the windows
    // instead of relying on the state the previous employee left.
    p.FPerIni->Clear();
    p.FPerFim->Clear();
    // The acquisition bounds really do arrive filled: the "pa" step sets them and nothing clears
    // them later in the walk. Without this the second employee would start with 01/02/2024 to
    // 15/03/2024 still in place.
    p.FPerAquiIni->Clear();
    p.FPerAquiFim->Clear();

    // The month, under a pay item.
    p.SetVerbaAtual(&v101);
    // This is the first run for the employee, with no window set, so the company's month decides.
    // In setting "mes" employee 1 gets diasfalnaojust=3 (05, 13 and 21/03, the last one undue and
    // also counted in diasfalnaojustindev=1). The entry of 28/02 stays out, and 3 x 8.3333 gives
    // 25 hours at two decimals.
    prLinhas[prPrefixo + "mes/101"] = TodosOsNomes(p);
    // The weekday values, the totals between dates, the month's unjustified days and the one-day test.
    {
        // These values have no name in kNomes, so they are collected here through direct calls and
        // two formulas with explicit dates, still under pay item 101 and without a window.
        std::string l;
        // The weekday values are called as parser methods through member pointers, not through
        // formula names. The "j" labels are justified days and the "nj" ones unjustified. For
        // employee 1 in "mes" the line reads domj=1 (31/03), quij=1 (07/03), ternj=1 (05/03),
        // quanj=1 (13/03) and quinj=1 (the undue day 21/03).
        const std::pair<const char*, Currency (TParserFormulaRH::*)()> dias[] = {
            {"domj", &TParserFormulaRH::fDiasFaltasDomJ},   {"segj", &TParserFormulaRH::fDiasFaltasSegJ},
            {"terj", &TParserFormulaRH::fDiasFaltasTerJ},   {"quaj", &TParserFormulaRH::fDiasFaltasQuaJ},
            {"quij", &TParserFormulaRH::fDiasFaltasQuiJ},   {"sexj", &TParserFormulaRH::fDiasFaltasSexJ},
            {"sabj", &TParserFormulaRH::fDiasFaltasSabJ},   {"domnj", &TParserFormulaRH::fDiasFaltasDomNJ},
            {"segnj", &TParserFormulaRH::fDiasFaltasSegNJ}, {"ternj", &TParserFormulaRH::fDiasFaltasTerNJ},
            {"quanj", &TParserFormulaRH::fDiasFaltasQuaNJ}, {"quinj", &TParserFormulaRH::fDiasFaltasQuiNJ},
            {"sexnj", &TParserFormulaRH::fDiasFaltasSexNJ}, {"sabnj", &TParserFormulaRH::fDiasFaltasSabNJ}};
        // The label and the method sit in one pair, so they must be kept matched by hand; swapping
        // two methods of the table would show up only through employees whose absences fall on
        // those weekdays.
        for (const auto& [nome, f] : dias) Anota(l, nome, (p.*f)());
        // Dates inside a formula are written day/month/year, unlike the month/day/year of the
        // scripts. Both bounds count: employee 1 gets 2, from 07/03 and from 31/03, which is the
        // closing bound itself. The result is also 2 when the company closes on the 20th, so the
        // explicit dates win over the closing period.
        Anota(l, "totj", Valor(AvaliaRH(p, "totalfaltasjustdias('01/03/2024', '31/03/2024')")));
        // The span begins in February to cross the start of the month. Employee 1 gets 2 (28/02
        // and 05/03) and employee 4 gets 6, the three last days of February plus 01, 04 and 05/03.
        Anota(l, "totnj", Valor(AvaliaRH(p, "totalfaltasnaojustdias('26/02/2024', '10/03/2024')")));
        // This count follows the calendar month and does not stop at a termination. Employee 5,
        // terminated on 13/03, gets 4 (05, 13, 14 and 20/03), where diasfalnaojust gives 2.
        // Employee 9 gets 3 even with closing day 20, where diasfalnaojust gives 2.
        Anota(l, "njmes", p.DiasFaltasNJMes());
        // Forty-two days are six whole weeks, from Monday 26/02 to Sunday 07/04, so the days
        // around both ends of March are tested too. Employee 4's entry of 02/04 falls inside this
        // walk, yet the golden lines hold no mark for it.
        for (int d = 0; d < 42; ++d) {
            const TDateTime dia(EncodeDate(2024, 2, 26).Val + d);
            // IsFalta does more than answer yes or no: it leaves the hours of the day in
            // FHrsFaltas, which the next statement reads. Another call between the two would
            // replace that value.
            if (!p.IsFalta(dia)) continue;
            // The added 1 keeps whole-day absences visible, since their hours are 0 and Anota
            // drops zeros. So "=1" is a whole day and anything above it is hours plus one:
            // employee 2's 2.3 on 11/03 shows as falta1103=3.3. The key is day then month.
            Anota(l, "falta" + FormatDateTime("ddmm", dia), p.FHrsFaltas + Currency(1));
        }
        prLinhas[prPrefixo + "dias"] = l;
    }
    // A period inside the month under another pay item, then the same period without a pay item.
    p.FPerIni->SetData(EncodeDate(2024, 3, 4));
    // The window is two full weeks, Monday 04/03 to Sunday 17/03. For employee 1 it holds 05/03
    // and 13/03 (unjustified) and 07/03 (justified), hence diasfaltasnjperiodo=2 and
    // diasfaltasjperiodo=1. Both bounds are set before the first name is asked.
    p.FPerFim->SetData(EncodeDate(2024, 3, 17));
    p.SetVerbaAtual(&v102);
    // With a window the plain day and hour names follow it, while the weekly-rest names keep the
    // month's value. Employee 9 has no absence in these two weeks, so its counts vanish, yet
    // diasfaldsrnaojust=2 remains in setting "mes". Hours come at four decimals here: two days
    // give 16.6666, not the month's 16.67.
    prLinhas[prPrefixo + "p1/102"] = TodosOsNomes(p);
    // The window stays as it is; only the pay item goes away. That isolates the effect of the pay
    // item on names already asked for the same dates.
    p.SetVerbaAtual(nullptr);
    // The two lines of this window are not meant to be equal. In setting "mes" employee 1's
    // qtdhorasfaltasquadro is 25 under pay item 102, the value of the whole month, and 16.67 here,
    // the two days inside the window.
    prLinhas[prPrefixo + "p1/sem"] = TodosOsNomes(p);
    // The whole month as a period, then the period forms one by one with their own keys.
    p.FPerIni->SetData(EncodeDate(2024, 3, 1));
    // The calendar month as a window is not the same as no window. With closing day 20 employee
    // 1's month run sees 28/02, 05/03 and 13/03, while this one sees 05, 13 and 21/03: the total
    // is 3 both times, but diasfalnaojustindev=1 appears only here.
    p.FPerFim->SetData(EncodeDate(2024, 3, 31));
    p.SetVerbaAtual(&v103);
    {
        // The whole list is asked first and the three methods after it, so these calls run when
        // the list has already been evaluated for this window and pay item. Changing the order
        // would test a different state of the memo.
        std::string l = TodosOsNomes(p);
        // Undue days only: employee 1 gets 1 for 21/03. The next call does the same for hours,
        // where employee 2 gets 1.3 for the undue entry of 26/03.
        Anota(l, "njindev", p.DiasFaltasNJPeriodoIndev());
        Anota(l, "hnjindev", p.HoraFaltasNJPeriodoIndev());
        // Days and hours of suspension are added into one number. In setting "mes" employee 3 has
        // a day on 11/03, 1.45 hours on 13/03 and an undue day on 22/03, which gives 3.45; the
        // shorter window before it left out the 22nd and gave 2.45.
        Anota(l, "susp", p.DiasFalSuspPeriodo());
        prLinhas[prPrefixo + "p2/103"] = l;
    }
    // Acquisition periods.
    {
        // The evaluation window of the previous step and pay item 103 are still set during this
        // block. The acquisition names look at their own bounds all the same: they count 28/02,
        // which lies outside 01/03 to 31/03.
        std::string l;
        // The two spans overlap in February 2024, so an absence there belongs to both. Employee
        // 1's 28/02 gives njpa0301=1 in the first; the second adds 05/03 and 13/03 for njpa0201=3.
        // Employee 4 gets 3 and 6 in the same way.
        const std::pair<TDateTime, TDateTime> periodos[] = {{EncodeDate(2023, 3, 1), EncodeDate(2024, 2, 29)},
                                                            {EncodeDate(2024, 2, 1), EncodeDate(2024, 3, 15)}};
        for (const auto& [ini, fim] : periodos) {
            // Both bounds are replaced before either name is asked. Asking between the two
            // assignments would evaluate the new start against the previous span's end.
            p.FPerAquiIni->SetData(ini);
            p.FPerAquiFim->SetData(fim);
            // The suffix is month then day of the span's start, the reverse of the "falta" keys:
            // njpa0301 is the span that starts on 1 March (2023), while falta0503 is 5 March.
            const std::string s = FormatDateTime("mmdd", ini);
            Anota(l, "jpa" + s, Valor(AvaliaRH(p, "diasfaljustpa")));
            Anota(l, "njpa" + s, Valor(AvaliaRH(p, "diasfalnaojustpa")));
        }
        prLinhas[prPrefixo + "pa"] = l;
    }
    // No period and no pay item: the plain names after the period runs.
    p.FPerIni->Clear();
    // Both bounds are cleared here; a lone end date is a different case, tried in the last block.
    // From this point the plain names must fall back to the company's month.
    p.FPerFim->Clear();
    p.SetVerbaAtual(nullptr);
    // The names are asked again after three period runs to show that those runs leave nothing
    // behind. For employee 1 this line is the same as mes/101, with 25 hours at two decimals and
    // not the 24.9999 of the month taken as a window.
    prLinhas[prPrefixo + "mes/sem"] = TodosOsNomes(p);
    // The first pay item again, and a run with one bound of the window only.
    p.SetVerbaAtual(&v101);
    {
        // Asking under 101 a second time must repeat the first line of the walk, even though other
        // pay items, windows and acquisition spans came in between. The one-sided runs are
        // appended to the same line.
        std::string l = TodosOsNomes(p);
        // fCalcFaltas takes its bounds by pointer and null leaves that side open, so one date
        // object serves as the start in one call and as the end in the others. It has to outlive
        // the three calls.
        const TDateTime_QEV dia10(nullptr, EncodeDate(2024, 3, 10).Val);
        // The open side is still limited by the company's month. In setting "mes" employee 1 gets
        // ini10=2 (13 and 21/03) and fim10=1 (05/03). With closing day 20 the same calls give 1
        // (13/03) and 2 (28/02 and 05/03).
        Anota(l, "ini10", p.fCalcFaltas("diasfalnaojust", &dia10, nullptr));
        Anota(l, "fim10", p.fCalcFaltas("diasfalnaojust", nullptr, &dia10));
        // The weekly rest is not narrowed by the bound: employee 9's absences all come after
        // 10/03, and dsrfim10 is still 2 in setting "mes", the same as its diasfaldsrnaojust.
        Anota(l, "dsrfim10", p.fCalcFaltas("diasfaldsrnaojust", nullptr, &dia10));
        prLinhas[prPrefixo + "mes/101b"] = l;
    }
    // An acquisition manager of the unjustified entries only, for a period run.
    {
        // The manager is created with prDono as its owner and is not deleted here. Each walk
        // creates another one, so none of them may be kept in the parser after this block.
        TFaltasItensMGR* per = TFaltasItensMGR::CreateMgr(prDono, false, false);
        // The query takes unjustified entries only, but for all employees and dates, so the choice
        // of the employee and of the window is left to the parser. Rows come sorted by company,
        // employee and date.
        per->CommandText(
            "select * from KRH_EMP_TFALTAS_ITENS where BDTIPOFAL = 1 order by BDCODEMP, BDCODCOL, BDDATAFAL", 0);
        // While this field is set, the period day counts read from this manager instead of the
        // month's own absences. The window and a new pay item are set only afterwards, so that
        // nothing is evaluated with half of the new state.
        p.FDAOFalPer = per;
        p.FPerIni->SetData(EncodeDate(2024, 3, 1));
        // The window ends on the 20th, so employee 1 keeps 05/03 and 13/03 (nj=2) and loses the
        // undue 21/03, which the full month had counted.
        p.FPerFim->SetData(EncodeDate(2024, 3, 20));
        p.SetVerbaAtual(&v104);
        std::string l;
        Anota(l, "nj", Valor(AvaliaRH(p, "diasfaltasnjperiodo")));
        // Employee 1 has a justified day on 07/03 inside the window, yet "j" is 0 in the golden
        // line, because the query above brings no justified entries. That shows which list the
        // count was read from.
        Anota(l, "j", Valor(AvaliaRH(p, "diasfaltasjperiodo")));
        // Suspensions are not in the query either, but employee 3 still gets 2.45 in setting
        // "mes", the same as in the window of 04/03 to 17/03. So this name, like the hours asked
        // next, does not depend on the substituted manager.
        Anota(l, "susp", Valor(AvaliaRH(p, "diasfalsuspperiodo")));
        Anota(l, "h", Valor(AvaliaRH(p, "horafalnaojust")));
        prLinhas[prPrefixo + "aquis/104"] = l;
        // The month's own absences must be back in use before the next block and the next
        // employee. Left in place, this manager would keep justified days out of the period counts
        // that follow.
        p.FDAOFalPer = nullptr;
        p.FPerIni->Clear();
        p.FPerFim->Clear();
    }
    // Orders of asking where the memo's first values and the evaluation period kept by the
    // wrappers decide: a period name asked while no period is set, then with one; the memo
    // emptied from outside; the weekday values after a period run; a pay item asked again.
    {
        // A pay item not used before gives this block a history of its own: the first value stored
        // under 201 is the one asked below. The letters follow the order of the calls, and since
        // zeros are not written, a letter missing from the golden line means 0.
        TVerbaCalc v201(prDono, nullptr);
        v201.SetVerba(201);
        std::string l;
        p.SetVerbaAtual(&v201);
        // No window is set yet, so this is the month's value. Employee 2 gets 14.6 in setting
        // "mes", and that figure is the one to compare with "c", "h" and "n".
        Anota(l, "a", Valor(AvaliaRH(p, "horafalnaojust")));
        p.FPerIni->SetData(EncodeDate(2024, 3, 4));
        p.FPerFim->SetData(EncodeDate(2024, 3, 17));
        Anota(l, "b", Valor(AvaliaRH(p, "diasfaltasnjperiodo")));
        // The same name under the same pay item as in "a", now with a window. Employee 2 goes from
        // 14.6 to 2.3, the single entry of 11/03, so the value kept for the month must not answer
        // for the period.
        Anota(l, "c", Valor(AvaliaRH(p, "horafalnaojust")));
        // Only the start is cleared and the end stays at 17/03. The pair below therefore runs
        // first without a complete window and then with one.
        p.FPerIni->Clear();
        // Without a start the period count is 0, whatever the employee has. This call matters
        // mainly for what it leaves for the next one.
        Anota(l, "d", p.DiasFaltasJPeriodo());
        p.FPerIni->SetData(EncodeDate(2024, 3, 4));
        // Employee 1 has a justified day on 07/03 inside the restored window, and p1/102 counted
        // it as 1, but here the golden line has no "e". The 0 from the call made without a start
        // is still the answer, so these two calls must keep their order.
        Anota(l, "e", p.DiasFaltasJPeriodo());
        // With the window back, employee 2 gets 2.3 again, the value the formula name gave in "c":
        // the method and the plain name agree for the same window.
        Anota(l, "f", p.HoraFaltasNJPeriodo());
        // The weekday values keep to the company's month even while a window is set. With closing
        // day 20 employee 1 gets 2 (28/02 and 13/03), although only 13/03 lies inside 04/03 to
        // 17/03.
        Anota(l, "g", p.fDiasFaltasQuaNJ());
        // Only the end moves, giving 04/03 to 31/03, to check that a new end alone is enough to
        // get a new count.
        p.FPerFim->SetData(EncodeDate(2024, 3, 31));
        // Employee 2 goes from 2.3 to 14.6 in setting "mes" and to 15 with clock hours, as the
        // entries of 19, 20, 26 and 27/03 come in. An answer still at 2.3 would mean that the old
        // window had been kept.
        Anota(l, "h", p.HoraFaltasNJPeriodo());
        // Employee 4 shows the effect of the start date: 04 and 05/03 count and 01/03 does not, so
        // the value is 2, where the full month gives 3.
        Anota(l, "i", p.DiasFaltasNJPeriodo());
        // Emptying the memo from outside removes the stored values while the window and the pay
        // item stay, so the next call has to count again.
        p.FListaForm->Clear();
        // The recount must give what "h" gave, 14.6 for employee 2 in setting "mes". A difference
        // would mean that the value depended on what had been asked before and not only on the
        // window.
        Anota(l, "j", p.HoraFaltasNJPeriodo());
        // The start goes and the end of 31/03 stays, this time with the memo freshly emptied.
        p.FPerIni->Clear();
        // A lone end date does not make a period for the plain name: employee 4 gets the company
        // month's value, 3 in "mes" and 6 with closing day 20, as in mes/101.
        Anota(l, "k", Valor(AvaliaRH(p, "diasfalnaojust")));
        // The period name does need both bounds. With the start missing it gives 0 for all
        // employees, so "l" appears in none of the golden lines.
        Anota(l, "l", Valor(AvaliaRH(p, "diasfaltasnjperiodo")));
        p.SetVerbaAtual(&v101);
        // The values stored under 101 went away with the memo, so this one is counted anew. It has
        // to match "k", since the pay item makes no difference to the month's count: 3 for
        // employee 1 in both.
        Anota(l, "m", Valor(AvaliaRH(p, "diasfalnaojust")));
        p.SetVerbaAtual(&v201);
        // Back on 201, the name asked first in "a" must return the month's value again and not the
        // period value of "c" or "h". Employee 2 has 14.6 at both ends of the block.
        Anota(l, "n", Valor(AvaliaRH(p, "horafalnaojust")));
        // The weekday value is compared with "g": the cleared memo, the changed window and the pay
        // item switches in between must not alter it.
        Anota(l, "o", p.fDiasFaltasQuaNJ());
        prLinhas[prPrefixo + "ordem"] = l;
        // The start was already cleared above, so this leaves the parser without an evaluation
        // window for the next employee.
        p.FPerFim->Clear();
    }
    // No pay item may stay current when v101 to v104 go out of scope, as the parser was given
    // their addresses.
    p.SetVerbaAtual(nullptr);
}

// Recorded from the engine that ran on every memo miss.
const TLinhas kEsperado = {
    {"fecha20/1/aquis/104", "nj=2"},
    {"fecha20/1/dias", "quij=1 ternj=1 quanj=2 totj=2 totnj=2 njmes=3 falta2802=1 falta0503=1 falta0703=1 "
     "falta1303=1 falta3103=1"},
    {"fecha20/1/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=3 "
     "diasfaldsrnaojust=4"},
    {"fecha20/1/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=3 "
     "diasfaldsrnaojust=4 ini10=1 fim10=2 dsrfim10=4"},
    {"fecha20/1/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=3 "
     "diasfaldsrnaojust=4"},
    {"fecha20/1/ordem", "b=2 g=2 i=3 k=3 m=3 o=2"},
    {"fecha20/1/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "diasfaldsrnaojust=4 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"fecha20/1/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "diasfaldsrnaojust=4 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"fecha20/1/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=15.6666 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 diasfaldsrnaojust=4 diasfaltasnjperiodo=3 diasfaltasjperiodo=2 njindev=1"},
    {"fecha20/1/pa", "njpa0301=1 jpa0201=1 njpa0201=3"},
    {"fecha20/1bis/aquis/104", "nj=2"},
    {"fecha20/1bis/dias", "quij=1 ternj=1 quanj=2 totj=2 totnj=2 njmes=3 falta2802=1 falta0503=1 falta0703=1 "
     "falta1303=1 falta3103=1"},
    {"fecha20/1bis/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=3 "
     "diasfaldsrnaojust=4"},
    {"fecha20/1bis/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=3 "
     "diasfaldsrnaojust=4 ini10=1 fim10=2 dsrfim10=4"},
    {"fecha20/1bis/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=3 "
     "diasfaldsrnaojust=4"},
    {"fecha20/1bis/ordem", "b=2 g=2 i=3 k=3 m=3 o=2"},
    {"fecha20/1bis/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 "
     "diasfalnaojust=2 diasfaldsrnaojust=4 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"fecha20/1bis/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 "
     "diasfalnaojust=2 diasfaldsrnaojust=4 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"fecha20/1bis/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=15.6666 diasfaljust=2 "
     "diasfalnaojust=3 diasfalnaojustindev=1 diasfaldsrnaojust=4 diasfaltasnjperiodo=3 diasfaltasjperiodo=2 "
     "njindev=1"},
    {"fecha20/1bis/pa", "njpa0301=1 jpa0201=1 njpa0201=3"},
    {"fecha20/2/aquis/104", "h=10.3"},
    {"fecha20/2/dias", "falta1103=3.3 falta1403=2.5 falta1903=5 falta2003=5 falta2703=4"},
    {"fecha20/2/mes/101", "faltasemhorasjust=1.83 horafaljust=1.5 horafalnaojust=10.3 horasfaldsrnaojust=2.3"},
    {"fecha20/2/mes/101b", "faltasemhorasjust=1.83 horafaljust=1.5 horafalnaojust=10.3 horasfaldsrnaojust=2.3"},
    {"fecha20/2/mes/sem", "faltasemhorasjust=1.83 horafaljust=1.5 horafalnaojust=10.3 horasfaldsrnaojust=2.3"},
    {"fecha20/2/ordem", "a=10.3 c=2.3 f=2.3 h=15 j=15 n=10.3"},
    {"fecha20/2/p1/102", "faltasemhorasjust=1.83 horafaljust=1.5 horafalnaojust=2.3 horasfaldsrnaojust=2.3"},
    {"fecha20/2/p1/sem", "faltasemhorasjust=1.83 horafaljust=1.5 horafalnaojust=2.3 horasfaldsrnaojust=2.3"},
    {"fecha20/2/p2/103", "faltasemhorasjust=1.83 horafaljust=1.5 horafalnaojust=15 horafalnaojustindev=1.3 "
     "horasfaldsrnaojust=2.3 hnjindev=1.3"},
    {"fecha20/2/pa", ""},
    {"fecha20/3/aquis/104", "h=1.45"},
    {"fecha20/3/dias", "segnj=1 njmes=5 falta1103=1 falta1303=2.45 falta1503=1 falta1803=5 falta1903=1 "
     "falta2503=1"},
    {"fecha20/3/mes/101", "faltasemhorasnaojust=8.33 horafalnaojust=1.45 diasfalnaojust=1 diasfaldsrnaojust=2 "
     "diasfolga=2"},
    {"fecha20/3/mes/101b", "faltasemhorasnaojust=8.33 horafalnaojust=1.45 diasfalnaojust=1 diasfaldsrnaojust=2 "
     "diasfolga=2 ini10=1 dsrfim10=2"},
    {"fecha20/3/mes/sem", "faltasemhorasnaojust=8.33 horafalnaojust=1.45 diasfalnaojust=1 diasfaldsrnaojust=2 "
     "diasfolga=2"},
    {"fecha20/3/ordem", "a=1.45 b=1 c=1.45 f=1.45 h=1.45 i=3 j=1.45 k=1 m=1 n=1.45"},
    {"fecha20/3/p1/102", "faltasemhorasnaojust=8.3333 horafalnaojust=1.45 diasfalnaojust=1 diasfaldsrnaojust=2 "
     "diasfolga=2 diasfaltasnjperiodo=1"},
    {"fecha20/3/p1/sem", "faltasemhorasnaojust=8.3333 horafalnaojust=1.45 diasfalnaojust=1 diasfaldsrnaojust=2 "
     "diasfolga=2 diasfaltasnjperiodo=1"},
    {"fecha20/3/p2/103", "faltasemhorasnaojust=24.9999 horafalnaojust=1.45 diasfalnaojust=3 "
     "diasfalnaojustindev=1 diasfaldsrnaojust=2 diasfolga=2 diasfaltasnjperiodo=3 njindev=1"},
    {"fecha20/3/pa", "njpa0201=1"},
    {"fecha20/4/aquis/104", "nj=3"},
    {"fecha20/4/dias", "segnj=1 ternj=2 quanj=1 quinj=1 sexnj=1 totnj=6 njmes=3 falta2702=1 falta2802=1 "
     "falta2902=1 falta0103=1 falta0403=1 falta0503=1"},
    {"fecha20/4/mes/101", "faltasemhorasnaojust=50 diasfalnaojust=6 diasfaldsrnaojust=2"},
    {"fecha20/4/mes/101b", "faltasemhorasnaojust=50 diasfalnaojust=6 diasfaldsrnaojust=2 fim10=6 dsrfim10=2"},
    {"fecha20/4/mes/sem", "faltasemhorasnaojust=50 diasfalnaojust=6 diasfaldsrnaojust=2"},
    {"fecha20/4/ordem", "b=2 g=1 i=2 k=6 m=6 o=1"},
    {"fecha20/4/p1/102", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=2"},
    {"fecha20/4/p1/sem", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=2"},
    {"fecha20/4/p2/103", "faltasemhorasnaojust=24.9999 diasfalnaojust=3 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=3"},
    {"fecha20/4/pa", "njpa0301=3 njpa0201=6"},
    {"fecha20/5/aquis/104", "nj=2"},
    {"fecha20/5/dias", "ternj=1 quanj=1 totnj=1 njmes=4 falta0503=1 falta1303=1 falta1403=2.5 falta2003=1"},
    {"fecha20/5/mes/101", "faltasemhorasnaojust=16.67 diasfalnaojust=2 diasfaldsrnaojust=2"},
    {"fecha20/5/mes/101b", "faltasemhorasnaojust=16.67 diasfalnaojust=2 diasfaldsrnaojust=2 ini10=1 fim10=1 "
     "dsrfim10=2"},
    {"fecha20/5/mes/sem", "faltasemhorasnaojust=16.67 diasfalnaojust=2 diasfaldsrnaojust=2"},
    {"fecha20/5/ordem", "b=2 g=1 i=2 k=2 m=2 o=1"},
    {"fecha20/5/p1/102", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=2"},
    {"fecha20/5/p1/sem", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=2"},
    {"fecha20/5/p2/103", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=2"},
    {"fecha20/5/pa", "njpa0201=2"},
    {"fecha20/6/aquis/104", "nj=1 h=2"},
    {"fecha20/6/dias", "quanj=1 totnj=1 njmes=2 falta0603=1 falta1503=3 falta1803=1"},
    {"fecha20/6/mes/101", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 diasfaldsrnaojust=1 "
     "horasfaldsrnaojust=2"},
    {"fecha20/6/mes/101b", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 diasfaldsrnaojust=1 "
     "horasfaldsrnaojust=2 fim10=1 dsrfim10=1"},
    {"fecha20/6/mes/sem", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 diasfaldsrnaojust=1 "
     "horasfaldsrnaojust=2"},
    {"fecha20/6/ordem", "a=2 b=1 c=2 f=2 g=1 h=2 i=1 j=2 k=1 m=1 n=2 o=1"},
    {"fecha20/6/p1/102", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 diasfaldsrnaojust=1 "
     "horasfaldsrnaojust=2 diasfaltasnjperiodo=1"},
    {"fecha20/6/p1/sem", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 diasfaldsrnaojust=1 "
     "horasfaldsrnaojust=2 diasfaltasnjperiodo=1"},
    {"fecha20/6/p2/103", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 diasfaldsrnaojust=1 "
     "horasfaldsrnaojust=2 diasfaltasnjperiodo=1"},
    {"fecha20/6/pa", "njpa0201=1"},
    {"fecha20/7/aquis/104", ""},
    {"fecha20/7/dias", ""},
    {"fecha20/7/mes/101", ""},
    {"fecha20/7/mes/101b", ""},
    {"fecha20/7/mes/sem", ""},
    {"fecha20/7/ordem", ""},
    {"fecha20/7/p1/102", ""},
    {"fecha20/7/p1/sem", ""},
    {"fecha20/7/p2/103", ""},
    {"fecha20/7/pa", ""},
    {"fecha20/8/aquis/104", "nj=1 h=1"},
    {"fecha20/8/dias", "quanj=2 totnj=1 njmes=2 falta0103=2 falta0603=3 falta2703=3"},
    {"fecha20/8/mes/101", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=1 "
     "diasfalnaojust=2 diasfalnaojustindev=1 diasfaldsrnaojust=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1"},
    {"fecha20/8/mes/101b", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=1 "
     "diasfalnaojust=2 diasfalnaojustindev=1 diasfaldsrnaojust=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "fim10=2 dsrfim10=1"},
    {"fecha20/8/mes/sem", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=1 "
     "diasfalnaojust=2 diasfalnaojustindev=1 diasfaldsrnaojust=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1"},
    {"fecha20/8/ordem", "a=1 b=2 g=2 h=2 i=2 j=2 k=2 m=2 n=1 o=2"},
    {"fecha20/8/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 diasfalnaojust=2 "
     "diasfalnaojustindev=1 diasfaldsrnaojust=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "diasfaltasnjperiodo=2"},
    {"fecha20/8/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 diasfalnaojust=2 "
     "diasfalnaojustindev=1 diasfaldsrnaojust=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "diasfaltasnjperiodo=2"},
    {"fecha20/8/p2/103", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 horafalnaojust=3 "
     "diasfalnaojust=2 diasfalnaojustindev=1 diasfaldsrnaojust=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "diasfaltasnjperiodo=2 njindev=1"},
    {"fecha20/8/pa", "njpa0201=2"},
    {"fecha20/9/aquis/104", "nj=2"},
    {"fecha20/9/dias", "quaj=1 segnj=1 ternj=1 totj=1 njmes=3 falta1803=1 falta1903=1 falta2003=1 falta2103=1 "
     "falta2203=4"},
    {"fecha20/9/mes/101", "faltasemhorasnaojust=16.67 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=2"},
    {"fecha20/9/mes/101b", "faltasemhorasnaojust=16.67 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=2 "
     "ini10=2"},
    {"fecha20/9/mes/sem", "faltasemhorasnaojust=16.67 faltasemhorasjust=8.33 diasfaljust=1 diasfalnaojust=2"},
    {"fecha20/9/ordem", "h=3 i=3 j=3 k=2 m=2"},
    {"fecha20/9/p1/102", ""},
    {"fecha20/9/p1/sem", ""},
    {"fecha20/9/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=8.3333 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 diasfaltasnjperiodo=3 diasfaltasjperiodo=1"},
    {"fecha20/9/pa", ""},
    {"mes/1/aquis/104", "nj=2"},
    {"mes/1/dias", "domj=1 quij=1 ternj=1 quanj=1 quinj=1 totj=2 totnj=2 njmes=3 falta2802=1 falta0503=1 "
     "falta0703=1 falta1303=1 falta3103=1"},
    {"mes/1/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2"},
    {"mes/1/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2 ini10=2 fim10=1 dsrfim10=6"},
    {"mes/1/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2"},
    {"mes/1/ordem", "b=2 g=1 i=3 k=3 m=3 o=1"},
    {"mes/1/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=6 "
     "diasfaldsrnaojustindev=2 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"mes/1/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "qtdhorasfaltasquadro=16.67 descontarfaltasdiashoras=1 diasfaldsrnaojust=6 diasfaldsrnaojustindev=2 "
     "diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"mes/1/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=15.6666 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2 diasfaltasnjperiodo=3 diasfaltasjperiodo=2 njindev=1"},
    {"mes/1/pa", "njpa0301=1 jpa0201=1 njpa0201=3"},
    {"mes/1bis/aquis/104", "nj=2"},
    {"mes/1bis/dias", "domj=1 quij=1 ternj=1 quanj=1 quinj=1 totj=2 totnj=2 njmes=3 falta2802=1 falta0503=1 "
     "falta0703=1 falta1303=1 falta3103=1"},
    {"mes/1bis/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2"},
    {"mes/1bis/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2 ini10=2 fim10=1 dsrfim10=6"},
    {"mes/1bis/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2"},
    {"mes/1bis/ordem", "b=2 g=1 i=3 k=3 m=3 o=1"},
    {"mes/1bis/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=6 "
     "diasfaldsrnaojustindev=2 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"mes/1bis/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "qtdhorasfaltasquadro=16.67 descontarfaltasdiashoras=1 diasfaldsrnaojust=6 diasfaldsrnaojustindev=2 "
     "diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"mes/1bis/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=15.6666 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=6 diasfaldsrnaojustindev=2 diasfaltasnjperiodo=3 diasfaltasjperiodo=2 njindev=1"},
    {"mes/1bis/pa", "njpa0301=1 jpa0201=1 njpa0201=3"},
    {"mes/2/aquis/104", "h=10.3"},
    {"mes/2/dias", "falta1103=3.3 falta1403=2.5 falta1903=5 falta2003=5 falta2703=4"},
    {"mes/2/mes/101", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 horasfaldsrnaojust=2.3"},
    {"mes/2/mes/101b", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 horasfaldsrnaojust=2.3 dsrfim10=3"},
    {"mes/2/mes/sem", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 horasfaldsrnaojust=2.3"},
    {"mes/2/ordem", "a=14.6 c=2.3 f=2.3 h=14.6 j=14.6 n=14.6"},
    {"mes/2/p1/102", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=2.3 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=3 horasfaldsrnaojust=2.3"},
    {"mes/2/p1/sem", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=2.3 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=3 horasfaldsrnaojust=2.3"},
    {"mes/2/p2/103", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 horasfaldsrnaojust=2.3 hnjindev=1.3"},
    {"mes/2/pa", ""},
    {"mes/3/aquis/104", "susp=2.45"},
    {"mes/3/dias", "segnj=2 sexnj=1 njmes=5 falta1103=1 falta1303=2.45 falta1503=1 falta1803=5 falta1903=1 "
     "falta2503=1"},
    {"mes/3/mes/101", "faltasemhorasnaojust=25 diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3.45 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 "
     "faldsrsusp=4 diasfolga=2"},
    {"mes/3/mes/101b", "faltasemhorasnaojust=25 diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3.45 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 "
     "faldsrsusp=4 diasfolga=2 ini10=1 dsrfim10=2"},
    {"mes/3/mes/sem", "faltasemhorasnaojust=25 diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3.45 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 "
     "faldsrsusp=4 diasfolga=2"},
    {"mes/3/ordem", "i=1 k=1 m=1"},
    {"mes/3/p1/102", "faltasemhorasnaojust=8.3333 diasfalsusp=2.45 qtdhorasfaltasquadro=25 "
     "qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 faldsrsusp=4 diasfolga=2 "
     "diasfalsuspperiodo=2.45"},
    {"mes/3/p1/sem", "faltasemhorasnaojust=8.3333 diasfalsusp=2.45 qtdhorasfaltasquadro=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 faldsrsusp=4 diasfolga=2 diasfalsuspperiodo=2.45"},
    {"mes/3/p2/103", "faltasemhorasnaojust=24.9999 diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3.45 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 "
     "faldsrsusp=4 diasfolga=2 diasfaltasnjperiodo=1 diasfalsuspperiodo=3.45 njindev=1 susp=3.45"},
    {"mes/3/pa", ""},
    {"mes/4/aquis/104", "nj=3"},
    {"mes/4/dias", "segnj=1 ternj=1 sexnj=1 totnj=6 njmes=3 falta2702=1 falta2802=1 falta2902=1 falta0103=1 "
     "falta0403=1 falta0503=1"},
    {"mes/4/mes/101", "faltasemhorasnaojust=25 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/4/mes/101b", "faltasemhorasnaojust=25 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 fim10=3 dsrfim10=2"},
    {"mes/4/mes/sem", "faltasemhorasnaojust=25 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/4/ordem", "b=2 i=2 k=3 m=3"},
    {"mes/4/p1/102", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaltasnjperiodo=2"},
    {"mes/4/p1/sem", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaltasnjperiodo=2"},
    {"mes/4/p2/103", "faltasemhorasnaojust=24.9999 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaltasnjperiodo=3"},
    {"mes/4/pa", "njpa0301=3 njpa0201=6"},
    {"mes/5/aquis/104", "nj=2"},
    {"mes/5/dias", "ternj=1 quanj=1 totnj=1 njmes=4 falta0503=1 falta1303=1 falta1403=2.5 falta2003=1"},
    {"mes/5/mes/101", "faltasemhorasnaojust=16.67 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/5/mes/101b", "faltasemhorasnaojust=16.67 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 ini10=1 fim10=1 dsrfim10=2"},
    {"mes/5/mes/sem", "faltasemhorasnaojust=16.67 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/5/ordem", "b=2 g=1 i=2 k=2 m=2 o=1"},
    {"mes/5/p1/102", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaltasnjperiodo=2"},
    {"mes/5/p1/sem", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaltasnjperiodo=2"},
    {"mes/5/p2/103", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaltasnjperiodo=2"},
    {"mes/5/pa", "njpa0201=2"},
    {"mes/6/aquis/104", "nj=1 h=2"},
    {"mes/6/dias", "quanj=1 totnj=1 njmes=2 falta0603=1 falta1503=3 falta1803=1"},
    {"mes/6/mes/101", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 qtdhorasfaltasquadro=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 horasfaldsrnaojust=2"},
    {"mes/6/mes/101b", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 qtdhorasfaltasquadro=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 horasfaldsrnaojust=2 fim10=1 dsrfim10=1"},
    {"mes/6/mes/sem", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 qtdhorasfaltasquadro=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 horasfaldsrnaojust=2"},
    {"mes/6/ordem", "a=2 b=1 c=2 f=2 g=1 h=2 i=1 j=2 k=1 m=1 n=2 o=1"},
    {"mes/6/p1/102", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 qtdhorasfaltasquadro=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 horasfaldsrnaojust=2 diasfaltasnjperiodo=1"},
    {"mes/6/p1/sem", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 qtdhorasfaltasquadro=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 horasfaldsrnaojust=2 diasfaltasnjperiodo=1"},
    {"mes/6/p2/103", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 qtdhorasfaltasquadro=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 horasfaldsrnaojust=2 diasfaltasnjperiodo=1"},
    {"mes/6/pa", "njpa0201=1"},
    {"mes/7/aquis/104", ""},
    {"mes/7/dias", ""},
    {"mes/7/mes/101", "descontarfaltasdiashoras=1"},
    {"mes/7/mes/101b", "descontarfaltasdiashoras=1"},
    {"mes/7/mes/sem", "descontarfaltasdiashoras=1"},
    {"mes/7/ordem", ""},
    {"mes/7/p1/102", "descontarfaltasdiashoras=1"},
    {"mes/7/p1/sem", "descontarfaltasdiashoras=1"},
    {"mes/7/p2/103", "descontarfaltasdiashoras=1"},
    {"mes/7/pa", ""},
    {"mes/8/aquis/104", "nj=1 susp=1 h=1"},
    {"mes/8/dias", "quanj=2 totnj=1 njmes=2 falta0103=2 falta0603=3 falta2703=3"},
    {"mes/8/mes/101", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=1 "
     "diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3 qtdhorasfaltasquadro=16.67 "
     "qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "faldsrsusp=3"},
    {"mes/8/mes/101b", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=1 "
     "diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3 qtdhorasfaltasquadro=16.67 "
     "qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "faldsrsusp=3 fim10=1"},
    {"mes/8/mes/sem", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=1 "
     "diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3 qtdhorasfaltasquadro=16.67 "
     "qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "faldsrsusp=3"},
    {"mes/8/ordem", "a=1 b=1 g=2 i=1 k=1 m=1 n=1 o=2"},
    {"mes/8/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 diasfalnaojust=1 "
     "diasfalnaojustindev=1 diasfalsusp=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 faldsrsusp=3 "
     "diasfaltasnjperiodo=1 diasfalsuspperiodo=1"},
    {"mes/8/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 diasfalnaojust=1 "
     "diasfalnaojustindev=1 diasfalsusp=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 faldsrsusp=3 "
     "diasfaltasnjperiodo=1 diasfalsuspperiodo=1"},
    {"mes/8/p2/103", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 horafalnaojust=1 "
     "diasfalnaojust=1 diasfalnaojustindev=1 diasfalsusp=3 qtdhorasfaltasquadro=16.67 "
     "qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojustindev=1 horasfaldsrnaojust=1 "
     "faldsrsusp=3 diasfaltasnjperiodo=1 diasfalsuspperiodo=3 njindev=1 susp=3"},
    {"mes/8/pa", "njpa0201=1"},
    {"mes/9/aquis/104", "nj=2"},
    {"mes/9/dias", "quaj=1 segnj=1 ternj=1 quinj=1 totj=1 njmes=3 falta1803=1 falta1903=1 falta2003=1 "
     "falta2103=1 falta2203=4"},
    {"mes/9/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/9/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 ini10=3 "
     "dsrfim10=2"},
    {"mes/9/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/9/ordem", "a=3 h=3 i=3 j=3 k=3 m=3 n=3"},
    {"mes/9/p1/102", "qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/9/p1/sem", "descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"mes/9/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=8.3333 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=3 diasfaltasjperiodo=1"},
    {"mes/9/pa", ""},
    {"seguinte/1/aquis/104", "nj=2"},
    {"seguinte/1/dias", "domj=1 quij=1 ternj=1 quanj=1 quinj=1 totj=2 totnj=2 njmes=3 falta2802=1 falta0503=1 "
     "falta0703=1 falta1303=1 falta3103=1"},
    {"seguinte/1/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2"},
    {"seguinte/1/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2 ini10=2 fim10=1 dsrfim10=7"},
    {"seguinte/1/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2"},
    {"seguinte/1/ordem", "b=2 g=1 i=3 k=3 m=3 o=1"},
    {"seguinte/1/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=7 "
     "diasfaldsrnaojustindev=2 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"seguinte/1/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 diasfalnaojust=2 "
     "qtdhorasfaltasquadro=16.67 descontarfaltasdiashoras=1 diasfaldsrnaojust=7 diasfaldsrnaojustindev=2 "
     "diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"seguinte/1/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=15.6666 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2 diasfaltasnjperiodo=3 diasfaltasjperiodo=2 njindev=1"},
    {"seguinte/1/pa", "njpa0301=1 jpa0201=1 njpa0201=3"},
    {"seguinte/1bis/aquis/104", "nj=2"},
    {"seguinte/1bis/dias", "domj=1 quij=1 ternj=1 quanj=1 quinj=1 totj=2 totnj=2 njmes=3 falta2802=1 falta0503=1 "
     "falta0703=1 falta1303=1 falta3103=1"},
    {"seguinte/1bis/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2"},
    {"seguinte/1bis/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2 ini10=2 fim10=1 dsrfim10=7"},
    {"seguinte/1bis/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=15.67 diasfaljust=2 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2"},
    {"seguinte/1bis/ordem", "b=2 g=1 i=3 k=3 m=3 o=1"},
    {"seguinte/1bis/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 "
     "diasfalnaojust=2 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=7 diasfaldsrnaojustindev=2 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"seguinte/1bis/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=8.3333 diasfaljust=1 "
     "diasfalnaojust=2 qtdhorasfaltasquadro=16.67 descontarfaltasdiashoras=1 diasfaldsrnaojust=7 "
     "diasfaldsrnaojustindev=2 diasfaltasnjperiodo=2 diasfaltasjperiodo=1"},
    {"seguinte/1bis/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=15.6666 diasfaljust=2 "
     "diasfalnaojust=3 diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=7 diasfaldsrnaojustindev=2 diasfaltasnjperiodo=3 "
     "diasfaltasjperiodo=2 njindev=1"},
    {"seguinte/1bis/pa", "njpa0301=1 jpa0201=1 njpa0201=3"},
    {"seguinte/2/aquis/104", "h=10.3"},
    {"seguinte/2/dias", "falta1103=3.3 falta1403=2.5 falta1903=5 falta2003=5 falta2703=4"},
    {"seguinte/2/mes/101", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 horasfaldsrnaojust=10.3"},
    {"seguinte/2/mes/101b", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 horasfaldsrnaojust=10.3"},
    {"seguinte/2/mes/sem", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 horasfaldsrnaojust=10.3"},
    {"seguinte/2/ordem", "a=14.6 c=2.3 f=2.3 h=14.6 j=14.6 n=14.6"},
    {"seguinte/2/p1/102", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=2.3 descontarfaltasdiashoras=1 "
     "horasfaldsrnaojust=10.3"},
    {"seguinte/2/p1/sem", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=2.3 descontarfaltasdiashoras=1 "
     "horasfaldsrnaojust=10.3"},
    {"seguinte/2/p2/103", "faltasemhorasjust=1.5 horafaljust=1.5 horafalnaojust=14.6 horafalnaojustindev=1.3 "
     "descontarfaltasdiashoras=1 horasfaldsrnaojust=10.3 hnjindev=1.3"},
    {"seguinte/2/pa", ""},
    {"seguinte/3/aquis/104", "h=1.45"},
    {"seguinte/3/dias", "segnj=2 sexnj=1 njmes=5 falta1103=1 falta1303=2.45 falta1503=1 falta1803=5 falta1903=1 "
     "falta2503=1"},
    {"seguinte/3/mes/101", "faltasemhorasnaojust=25 horafalnaojust=1.45 diasfalnaojust=3 diasfalnaojustindev=1 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=4 "
     "diasfaldsrnaojustindev=2 diasfolga=2"},
    {"seguinte/3/mes/101b", "faltasemhorasnaojust=25 horafalnaojust=1.45 diasfalnaojust=3 diasfalnaojustindev=1 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=4 "
     "diasfaldsrnaojustindev=2 diasfolga=2 ini10=3 dsrfim10=4"},
    {"seguinte/3/mes/sem", "faltasemhorasnaojust=25 horafalnaojust=1.45 diasfalnaojust=3 diasfalnaojustindev=1 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=4 "
     "diasfaldsrnaojustindev=2 diasfolga=2"},
    {"seguinte/3/ordem", "a=1.45 b=1 c=1.45 f=1.45 h=1.45 i=3 j=1.45 k=3 m=3 n=1.45"},
    {"seguinte/3/p1/102", "faltasemhorasnaojust=8.3333 horafalnaojust=1.45 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=4 "
     "diasfaldsrnaojustindev=2 diasfolga=2 diasfaltasnjperiodo=1"},
    {"seguinte/3/p1/sem", "faltasemhorasnaojust=8.3333 horafalnaojust=1.45 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=4 diasfaldsrnaojustindev=2 "
     "diasfolga=2 diasfaltasnjperiodo=1"},
    {"seguinte/3/p2/103", "faltasemhorasnaojust=24.9999 horafalnaojust=1.45 diasfalnaojust=3 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=25 qtdhorasfaltasquadroindev=8.33 descontarfaltasdiashoras=1 "
     "diasfaldsrnaojust=4 diasfaldsrnaojustindev=2 diasfolga=2 diasfaltasnjperiodo=3 njindev=1"},
    {"seguinte/3/pa", "njpa0201=1"},
    {"seguinte/4/aquis/104", "nj=3"},
    {"seguinte/4/dias", "segnj=1 ternj=1 sexnj=1 totnj=6 njmes=3 falta2702=1 falta2802=1 falta2902=1 falta0103=1 "
     "falta0403=1 falta0503=1"},
    {"seguinte/4/mes/101", "faltasemhorasnaojust=25 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3"},
    {"seguinte/4/mes/101b", "faltasemhorasnaojust=25 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 fim10=3 dsrfim10=3"},
    {"seguinte/4/mes/sem", "faltasemhorasnaojust=25 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3"},
    {"seguinte/4/ordem", "b=2 i=2 k=3 m=3"},
    {"seguinte/4/p1/102", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 diasfaltasnjperiodo=2"},
    {"seguinte/4/p1/sem", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 diasfaltasnjperiodo=2"},
    {"seguinte/4/p2/103", "faltasemhorasnaojust=24.9999 diasfalnaojust=3 qtdhorasfaltasquadro=25 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=3 diasfaltasnjperiodo=3"},
    {"seguinte/4/pa", "njpa0301=3 njpa0201=6"},
    {"seguinte/5/aquis/104", "nj=2"},
    {"seguinte/5/dias", "ternj=1 quanj=1 totnj=1 njmes=4 falta0503=1 falta1303=1 falta1403=2.5 falta2003=1"},
    {"seguinte/5/mes/101", "faltasemhorasnaojust=16.67 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1"},
    {"seguinte/5/mes/101b", "faltasemhorasnaojust=16.67 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 ini10=1 fim10=1 dsrfim10=1"},
    {"seguinte/5/mes/sem", "faltasemhorasnaojust=16.67 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1"},
    {"seguinte/5/ordem", "b=2 g=1 i=2 k=2 m=2 o=1"},
    {"seguinte/5/p1/102", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 diasfaltasnjperiodo=2"},
    {"seguinte/5/p1/sem", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 diasfaltasnjperiodo=2"},
    {"seguinte/5/p2/103", "faltasemhorasnaojust=16.6666 diasfalnaojust=2 qtdhorasfaltasquadro=16.67 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=1 diasfaltasnjperiodo=2"},
    {"seguinte/5/pa", "njpa0201=2"},
    {"seguinte/6/aquis/104", "nj=1 h=2"},
    {"seguinte/6/dias", "quanj=1 totnj=1 njmes=2 falta0603=1 falta1503=3 falta1803=1"},
    {"seguinte/6/mes/101", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 horasfaldsrnaojust=2"},
    {"seguinte/6/mes/101b", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 horasfaldsrnaojust=2 fim10=1 "
     "dsrfim10=2"},
    {"seguinte/6/mes/sem", "faltasemhorasnaojust=8.33 horafalnaojust=2 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 horasfaldsrnaojust=2"},
    {"seguinte/6/ordem", "a=2 b=1 c=2 f=2 g=1 h=2 i=1 j=2 k=1 m=1 n=2 o=1"},
    {"seguinte/6/p1/102", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 horasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=1"},
    {"seguinte/6/p1/sem", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 horasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=1"},
    {"seguinte/6/p2/103", "faltasemhorasnaojust=8.3333 horafalnaojust=2 diasfalnaojust=1 "
     "qtdhorasfaltasquadro=8.33 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 horasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=1"},
    {"seguinte/6/pa", "njpa0201=1"},
    {"seguinte/7/aquis/104", ""},
    {"seguinte/7/dias", ""},
    {"seguinte/7/mes/101", "descontarfaltasdiashoras=1"},
    {"seguinte/7/mes/101b", "descontarfaltasdiashoras=1"},
    {"seguinte/7/mes/sem", "descontarfaltasdiashoras=1"},
    {"seguinte/7/ordem", ""},
    {"seguinte/7/p1/102", "descontarfaltasdiashoras=1"},
    {"seguinte/7/p1/sem", "descontarfaltasdiashoras=1"},
    {"seguinte/7/p2/103", "descontarfaltasdiashoras=1"},
    {"seguinte/7/pa", ""},
    {"seguinte/8/aquis/104", "nj=1 h=1"},
    {"seguinte/8/dias", "quanj=2 totnj=1 njmes=2 falta0103=2 falta0603=3 falta2703=3"},
    {"seguinte/8/mes/101", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=3 "
     "diasfalnaojust=2 diasfalnaojustindev=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaldsrnaojustindev=2 horasfaldsrnaojust=1"},
    {"seguinte/8/mes/101b", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=3 "
     "diasfalnaojust=2 diasfalnaojustindev=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaldsrnaojustindev=2 horasfaldsrnaojust=1 fim10=2 "
     "dsrfim10=2"},
    {"seguinte/8/mes/sem", "faltasemhorasnaojust=16.67 faltasemhorasjust=2 horafaljust=2 horafalnaojust=3 "
     "diasfalnaojust=2 diasfalnaojustindev=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaldsrnaojustindev=2 horasfaldsrnaojust=1"},
    {"seguinte/8/ordem", "a=3 b=2 g=2 h=2 i=2 j=2 k=2 m=2 n=3 o=2"},
    {"seguinte/8/p1/102", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 diasfalnaojust=2 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaldsrnaojustindev=2 horasfaldsrnaojust=1 "
     "diasfaltasnjperiodo=2"},
    {"seguinte/8/p1/sem", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 diasfalnaojust=2 "
     "diasfalnaojustindev=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaldsrnaojustindev=2 horasfaldsrnaojust=1 "
     "diasfaltasnjperiodo=2"},
    {"seguinte/8/p2/103", "faltasemhorasnaojust=16.6666 faltasemhorasjust=2 horafaljust=2 horafalnaojust=3 "
     "diasfalnaojust=2 diasfalnaojustindev=1 qtdhorasfaltasquadro=16.67 qtdhorasfaltasquadroindev=8.33 "
     "descontarfaltasdiashoras=1 diasfaldsrnaojust=2 diasfaldsrnaojustindev=2 horasfaldsrnaojust=1 "
     "diasfaltasnjperiodo=2 njindev=1"},
    {"seguinte/8/pa", "njpa0201=2"},
    {"seguinte/9/aquis/104", "nj=2"},
    {"seguinte/9/dias", "quaj=1 segnj=1 ternj=1 quinj=1 totj=1 njmes=3 falta1803=1 falta1903=1 falta2003=1 "
     "falta2103=1 falta2203=4"},
    {"seguinte/9/mes/101", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"seguinte/9/mes/101b", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 ini10=3 "
     "dsrfim10=2"},
    {"seguinte/9/mes/sem", "faltasemhorasnaojust=25 faltasemhorasjust=8.33 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"seguinte/9/ordem", "a=3 h=3 i=3 j=3 k=3 m=3 n=3"},
    {"seguinte/9/p1/102", "qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"seguinte/9/p1/sem", "descontarfaltasdiashoras=1 diasfaldsrnaojust=2"},
    {"seguinte/9/p2/103", "faltasemhorasnaojust=24.9999 faltasemhorasjust=8.3333 horafalnaojust=3 diasfaljust=1 "
     "diasfalnaojust=3 qtdhorasfaltasquadro=25 descontarfaltasdiashoras=1 diasfaldsrnaojust=2 "
     "diasfaltasnjperiodo=3 diasfaltasjperiodo=1"},
    {"seguinte/9/pa", ""},
};

}  // namespace

// The fixture supplies the company, the loading and the script helpers; this class adds only the
// tables its script needs. The data is not loaded in SetUp because the single test loads it three
// times, once per company setting.
class ParserRHFaltasTest : public ParserRHFixture {
protected:
    std::vector<std::string> TabelasExtras() const override {
        // The script inserts into all three of these: the suspension pay item, the employees'
        // contract hours and the time-table header. An insert into another table that the fixture
        // does not know needs its name added here.
        return {"KRHF_BASE_TVERBASEMP", "KRHF_EMP_TCOL_CALC", "KRH_BASE_TQH_HORARIO"};
    }
};

// Three settings, ten walks in each and ten lines per walk give 300 lines. They are all collected
// first and compared only at the end, so one wrong value does not stop the rest from being
// evaluated.
TEST_F(ParserRHFaltasTest, EveryAbsenceNameOverATableOfEmployees) {
    struct TAjuste {
        // The name is the first part of each golden key and also selects the closing-day update
        // below, so renaming a setting means changing its keys and that comparison together.
        const char* Nome;
        // Both texts are appended to an insert, so they begin with a comma and must list the same
        // columns in the same order. Their effect shows in employee 2: 2.3+4+4+1.3+3 is 14.6 as
        // plain decimals, but 15 as clock hours in fecha20. BDMESDSREMP at 1 takes employee 1's
        // lost rest days from 6 to 7.
        std::string Colunas, Valores;
        bool VerbaSuspensao;
    } ajustes[] = {
        {"mes", ", BDREFHOREMP, BDDESCFALHORASDIAS, BDMESDSREMP", ", 'FALSE', 'TRUE', 0", true},
        {"fecha20", ", BDREFHOREMP, BDDESCFALHORASDIAS, BDMESDSREMP", ", 'TRUE', 'FALSE', 0", false},
        {"seguinte", ", BDREFHOREMP, BDDESCFALHORASDIAS, BDMESDSREMP", ", 'FALSE', 'TRUE', 1", false},
    };
    // A sorted map, like the expected one, so a printed table comes out in key order whatever the
    // order in which the walks ran.
    TLinhas obtido;
    for (const TAjuste& a : ajustes) {
        SCOPED_TRACE(a.Nome);
        // Each setting inserts the same employees, time table and holidays with the same keys, so
        // the fixture's TearDown is called before each script, the first one included. The test
        // framework calls it once more after the test, so it must bear being called repeatedly.
        TearDown();
        std::vector<std::string> s = EmpresaRH(a.Colunas, a.Valores);
        // This updates the company row, so it has to follow the statements of EmpresaRH. The
        // closing period of March becomes 21/02 to 20/03: employee 1 gains 28/02 and loses the
        // undue 21/03 and the justified 31/03, which leaves diasfaljust at 1 instead of 2.
        if (std::string(a.Nome) == "fecha20") s.push_back("update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = 20");
        // With this pay item suspensions are kept apart; without it they count as unjustified.
        // Employee 3 has diasfalnaojust=1 and diasfalsusp=3.45 in "mes", but diasfalnaojust=3 and
        // horafalnaojust=1.45 in "seguinte", where 11/03 and 22/03 join 25/03.
        if (a.VerbaSuspensao) s.push_back(kVerbaSuspensao);
        const std::vector<std::string> e = Empregados();
        s.insert(s.end(), e.begin(), e.end());
        // A failed statement ends the whole test here, since counts over a partly loaded company
        // would only produce misleading differences.
        ASSERT_NO_FATAL_FAILURE(Script(s));
        // Declared inside the loop, so the parser, its memo and the objects owned by Dono are gone
        // before the next setting clears and reloads the tables.
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Carrega(k, 202403, 1));
        // The employees in order on one parser, then the first one again.
        int passo = 0;
        // Employee 1 comes again after the other eight. Its second walk has the same golden lines
        // as the first, which would break if the parser kept a value that belongs to another
        // employee.
        for (int col : {1, 2, 3, 4, 5, 6, 7, 8, 9, 1}) {
            // Moving the employee manager is all that changes between walks: the parser is neither
            // rebuilt nor emptied, and so must notice the new employee by itself. A missing
            // employee stops the test here instead of repeating the previous one's values.
            ASSERT_TRUE(k.Col->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(col)}));
            // The counter goes up on each pass and exceeds 9 only on the tenth, so the repeated
            // employee becomes "1bis" and does not overwrite the lines stored under "1".
            const std::string nome = IntToStr(col) + (++passo > 9 ? "bis" : "");
            PercorreColaborador(*k.Parser, &k.Dono, std::string(a.Nome) + "/" + nome + "/", obtido);
        }
    }
    std::string tabela;
    // The lines are written in the source form of the expected table, so a failure shows the
    // complete set of values obtained. Nothing is escaped, which works because names and numbers
    // contain no quotes or backslashes.
    for (const auto& [chave, linha] : obtido) tabela += "    {\"" + chave + "\", \"" + linha + "\"},\n";
    // The loop below goes over the lines obtained, so an expected line that was never produced
    // would pass unnoticed there; the size check catches it. It is not fatal, so the differing
    // lines are still reported afterwards.
    EXPECT_EQ(obtido.size(), kEsperado.size()) << tabela;
    for (const auto& [chave, linha] : obtido) {
        auto it = kEsperado.find(chave);
        // This one is fatal because the iterator is dereferenced right after it, which is invalid
        // at the end of the map.
        ASSERT_NE(it, kEsperado.end()) << chave << "\n" << tabela;
        // The comparison is on the exact text, so the order of the names and the number of
        // decimals count as much as the values: 24.9999 and 25 are different results. The failure
        // message names the setting, employee and step.
        EXPECT_EQ(linha, it->second) << chave;
    }
}
