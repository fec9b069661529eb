#pragma once
// A generated payroll company of any size for the benchmarks that run a month: the pay items of
// the demonstration month (salary net of absences, hour discounts, family allowance, day-care,
// justified days, INSS, IRRF and FGTS on the bases the pay items' incidences make) with their
// formulas at every level (the catalogue's, the company's, some employees' own recurring pay
// items), the legal tables of 2024, and employees with the side data of a real month: weekday
// schedules, unions, salaries over every INSS and IRRF band with a raise on the 15th for some,
// children for family allowance and income tax, absences (whole days and hours, justified and
// not), sickness leaves (some still open), vacation slices, other employments. Company 1 at
// kCompetenciaMes; every row made by a few `execute block` statements.
#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchContexto.h"
#include "bench/BenchSupport.h"
#include "support/PlanosBeneficiosMes.h"

namespace ondrel::bench {

inline constexpr int kEmpresaMes = 1;
inline constexpr int kCompetenciaMes = 202403;

// The catalogue, the company and its pay items, the legal tables, the holidays of the month.
inline std::vector<std::string> BaseMes() {
    std::vector<std::string> r = LinhasBaseContexto();
    const std::vector<std::string> fixas = {
        "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (2, 'Licença', 7)",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa do mês', 0)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa do mês')",
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (1, 202001, 0)",
        "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR) values (1, 202001, 1, 1)",
        // INSS 2024 (Portaria MPS/MF 2/2024), IRRF from February 2024, minimum wage, family
        // allowance and FGTS.
        "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS) values (1, "
        "202401, 1, 1412.00, 7.5)",
        "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS) values (1, "
        "202401, 2, 2666.68, 9)",
        "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS) values (1, "
        "202401, 3, 4000.03, 12)",
        "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS) values (1, "
        "202401, 4, 7786.02, 14)",
        "insert into KRHF_TABELAS_TIRDADOS (BDCODIR, BDCODDIR, BDREFIR, BDTIPOCALCFIR, BDDESCMINIR, BDDEDDEPIR, "
        "BDDESCSIMPIR) values (1, 2, 202402, 0, 10.00, 189.59, 564.80)",
        "insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, BDDEDUCAOIR) values "
        "(1, 2, 1, 2259.20, 0, 0)",
        "insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, BDDEDUCAOIR) values "
        "(1, 2, 2, 2826.65, 7.5, 169.44)",
        "insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, BDDEDUCAOIR) values "
        "(1, 2, 3, 3751.05, 15, 381.44)",
        "insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, BDDEDUCAOIR) values "
        "(1, 2, 4, 4664.68, 22.5, 662.77)",
        "insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, BDDEDUCAOIR) values "
        "(1, 2, 5, null, 27.5, 896.00)",
        "insert into KRHF_TABELAS_TSALMIN (BDREFSM, BDSALMIN) values (202401, 1412.00)",
        "insert into KRHF_TABELAS_TSALFAM (BDREFSF, BDVALORSF, BDLIMITESF) values (202401, 62.04, 1819.26)",
        "insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) values (190001, 8, 2)",
        // Holidays of the month: a national one on Friday 29 and a union one on Tuesday 19.
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '2024-03-29', 'Sexta-feira santa')",
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODSINTRAB) values (2, '2024-03-19', 'Dia do "
        "comerciário', 2)"};
    r.insert(r.end(), fixas.begin(), fixas.end());
    // The pay items: code, description, classification, type (0 earning, 1 deduction, 2
    // informative), incidence on INSS, IRRF and FGTS, family-allowance base, the catalogue's
    // formulas, whether the company has the pay item, and the company's formulas (empty: the
    // catalogue's stand). 9006 is no company pay item: only employees with it as their own
    // recurring pay item get it.
    struct TVerba {
        int Codigo;
        const char *Descricao, *Classificacao;
        int Tipo, Incidencia, BaseSF;
        const char *CatRef, *CatVal;
        bool DaEmpresa;
        const char *EmpRef, *EmpVal;
    };
    const TVerba kVerbas[] = {
        {9000, "Salário contratual", "9.001.0.0.001", 2, 0, 0, "", "salario", true, "", ""},
        {9001, "Salário", "1.001.0.0.901", 0, 1, 1, "", "", true, "30 - diasfalnaojust - diasfaldsrnaojust",
         "arred(salario / 30 * (30 - diasfalnaojust - diasfaldsrnaojust), 2)"},
        {9002, "Faltas em horas", "2.001.0.0.901", 1, 1, 1, "", "", true, "horafalnaojust",
         "arred(salariohora * horafalnaojust, 2)"},
        {9003, "Salário-família", "1.001.0.0.902", 0, 0, 0, "dependentessf", "salfamilia", true, "", ""},
        {9004, "Auxílio-creche", "1.001.0.0.903", 0, 0, 0, "", "", true, "",
         "se(feminino and temdependentemenoranos(6), 180.00, 0)"},
        {9005, "Faltas justificadas (dias)", "9.001.0.0.002", 2, 0, 0, "diasfaljust", "", true, "", ""},
        {9006, "Adicional de função", "1.001.0.0.904", 0, 1, 1, "", "", false, "", ""},
        {9010, "INSS", "2.001.0.0.902", 1, 0, 0, "", "", true, "baseinss", "inss(baseinss)"},
        {9011, "IRRF", "2.001.0.0.903", 1, 0, 0, "", "", true, "baseirrf", "irrf(baseirrf, valorverbaoutra(9010))"},
        {9012, "FGTS do mês", "9.001.0.0.003", 2, 0, 0, "basefgts", "fgts(basefgts)", true, "", ""},
    };
    for (const TVerba& v : kVerbas) {
        const std::string C = std::to_string(v.Codigo), I = std::to_string(v.Incidencia);
        r.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDAPEVER, BDDESCVER, BDDESCREDVER, BDCLAVER, BDORDEMVER, "
                    "BDINATIVAVER) values (" + C + ", '" + std::string(v.Descricao).substr(0, 20) + "', '" +
                    v.Descricao + "', '" + v.Descricao + "', '" + v.Classificacao + "', " + C + ", 'FALSE')");
        r.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
                    "BDBASESFVER, BDFORMREFVER, BDFORMVALVER) values (" + C + ", 190001, " + std::to_string(v.Tipo) +
                    ", " + I + ", " + I + ", " + I + ", " + std::to_string(v.BaseSF) + ", '" + v.CatRef + "', '" +
                    v.CatVal + "')");
        if (v.DaEmpresa)
            r.push_back("insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
                        "BDFORMULAVALEMP) values (1, " + C + ", 0, 0, '" + v.EmpRef + "', '" + v.EmpVal + "')");
    }
    return r;
}

// The employees prDe to prAte of company 1, each with:
// - contract (admitted between 2015 and 2020, every second one female), registration with a
//   name, union (one of five), 220 monthly hours, the commercial weekday schedule;
// - a salary from admission spread from 1.412,00 to about 12.300,00 (every INSS and IRRF band),
//   every fourth with a raise of 8 % on the 15th of the month (with the history: raised every
//   January since 2016, ten rows, the latest in force);
// - every second two children (4 to 10 and 8 to 20 years old), counted for family allowance and
//   income tax while their age allows;
// - every third an unjustified day and two unjustified hours, every fifth a justified day and an
//   undue day, every seventh a suspension day and a day off;
// - every tenth a sickness leave across the month, every eleventh another leave that ended in
//   February, every thirteenth a sickness leave from the 18th still open;
// - every twelfth a vacation slice of 20 days;
// - every fifteenth another employment with INSS and IRRF bases and amounts withheld;
// - every eighth the function bonus (9006) as his own recurring pay item, every ninth his own
//   day-care formula (over the company's);
// - with the history (prHistorico), also the benefit plans and transfers of PlanosBeneficiosMes;
// - with prSalarios (more than 1, without the history), that many salary rows instead of the one
//   from admission: one a month from the admission date on, the last (in force in the month) of
//   the same salary, so the month pays the same as with one row.
inline std::string ColaboradoresMes(int prDe, int prAte, bool prHistorico = false, int prSalarios = 0) {
    const auto F = [](const char* data, int tipo, const char* horas, int desc, const char* indevida) {
        return std::string("insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
                           "BDHORASFAL, BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, 202403, '") +
               data + "', " + std::to_string(tipo) + ", " + horas + ", " + std::to_string(desc) + ", 0, '" + indevida +
               "'); ";
    };
    return "execute block as declare i integer = " + std::to_string(prDe) +
           "; declare k integer; " + (prHistorico ? "declare d integer; declare r integer; " : "") +
           "declare s numeric(18,2); begin while (i <= " + std::to_string(prAte) +
           ") do begin "
           "s = 1412 + mod(:i * 37, 100) * 110; "
           "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL, BDSEXOCOL) values "
           "(1, :i, 0, dateadd(mod(:i, 2000) day to date '2015-01-05'), dateadd(mod(:i, 9000) day to date "
           "'1970-01-01'), mod(:i, 2)); "
           "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL) values (1, :i, 201501, "
           "'Colaborador ' || :i, mod(:i, 2)); "
           "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :i, 202001, "
           "mod(:i, 5) + 1); "
           "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASSEMANAISCOL, "
           "BDHORASDIARIASCOL) values (1, :i, 202001, 220, 44, 7.3333); "
           "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, :i, "
           "'2015-01-01', 1, 1); "
           + (prHistorico ? "k = 0; while (k <= 9) do begin "
                          "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, "
                          "BDCONTRCOL) values (1, :i, dateadd(:k year to date '2015-01-01'), :s * (91 + :k) / 100, "
                          "0); k = k + 1; end "
                        : prSalarios > 1
                              ? "k = 0; while (k < " + std::to_string(prSalarios) + ") do begin "
                                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, "
                                "BDCONTRCOL) values (1, :i, dateadd(:k month to dateadd(mod(:i, 2000) day to date "
                                "'2015-01-05')), :s * (" + std::to_string(101 - prSalarios) + " + :k) / 100, 0); "
                                "k = k + 1; end "
                              : "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, "
                                "BDCONTRCOL) values (1, :i, '2015-01-01', :s, 0); ") +
           "if (mod(:i, 4) = 0) then insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, "
           "BDCONTRCOL) values (1, :i, '2024-03-15', :s * 1.08, 0); "
           "if (mod(:i, 2) = 0) then begin k = 1; while (k <= 2) do begin "
           "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :i, :k); "
           "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN, "
           "BDPARENESCODPN, BDSALFAMDPN, BDDEPIRDPN) values (1, :i, :k, 201501, 'Dependente ' || :k, "
           "dateadd(-(:k * (4 + mod(:i, 4) * 2)) year to date '2024-03-10'), 0, 'TRUE', 'TRUE'); "
           "k = k + 1; end end "
           "if (mod(:i, 3) = 0) then begin " +
           F("2024-03-05", 1, "7.3333", 0, "FALSE") + F("2024-03-12", 1, "2", 1, "FALSE") +
           "end "
           "if (mod(:i, 5) = 0) then begin " +
           F("2024-03-07", 0, "7.3333", 0, "FALSE") + F("2024-03-21", 1, "7.3333", 0, "TRUE") +
           "end "
           "if (mod(:i, 7) = 0) then begin " +
           F("2024-03-26", 2, "7.3333", 0, "FALSE") + F("2024-03-15", 3, "7.3333", 0, "FALSE") +
           "end "
           "if (mod(:i, 10) = 0) then "
           "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
           "values (1, :i, '2024-02-20', 1, '2024-02-20', '2024-04-10'); "
           "if (mod(:i, 11) = 0) then "
           "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
           "values (1, :i, '2024-01-10', 2, '2024-01-10', '2024-02-15'); "
           "if (mod(:i, 13) = 0) then "
           "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
           "values (1, :i, '2024-03-18', 1, '2024-03-18', null); "
           "if (mod(:i, 12) = 0) then begin "
           "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, BDINIPERGOZOFE, "
           "BDFIMPERGOZOFE, BDQTDGOZOFE) values (1, :i, '2023-01-05', 1, '2024-01-04', '2024-03-11', '2024-03-30', "
           "20); "
           "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) values "
           "(1, :i, '2023-01-05', 1, 202403, 20); end "
           "if (mod(:i, 15) = 0) then "
           "insert into KRHF_EMP_TCOLCON_MVINC (BDCODEMP, BDCODCOL, BDCODMV, BDREFCOL, BDREFFIM, BDCNPJRESP, "
           "BDTIPOCALC, BDBASEINSSNCOL, BDVALORINSSNCOL, BDBASEIRRFNCOL, BDVALORIRRFNCOL) values (1, :i, 1, 202001, 0, "
           "'11.222.333/0001-81', 0, 2500, 203.82, 2500, 0); "
           "if (mod(:i, 8) = 0) then "
           "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL, "
           "BDFORMULAREFCOL, BDFORMULAVALCOL) values (1, :i, 9006, 2020, 1, 1, '10', 'arred(salario * 0.10, 2)'); "
           "if (mod(:i, 9) = 0) then "
           "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL, "
           "BDFORMULAREFCOL, BDFORMULAVALCOL) values (1, :i, 9004, 2020, 1, 1, '', "
           "'se(temdependentemenoranos(6), 150.00, 0)'); "
           + (prHistorico ? test::PlanosBeneficiosMes() : std::string()) +
           "i = i + 1; end end";
}

// The statements that make the company of prColaboradores employees: the base rows, then the
// employees in blocks of 10,000 (one script each).
inline std::vector<std::vector<std::string>> ScriptsEmpresaMes(int prColaboradores, bool prHistorico = false,
                                                                int prSalarios = 0) {
    std::vector<std::vector<std::string>> r = {BaseMes()};
    for (int de = 1; de <= prColaboradores; de += 10000)
        r.push_back({ColaboradoresMes(de, std::min(prColaboradores, de + 9999), prHistorico, prSalarios)});
    return r;
}

// The database with company 1 of prColaboradores employees (with the history and the benefit
// plans when prHistorico; with prSalarios salary rows each when more than 1): made once per run of
// the program (the first call), opened as the host database. Answers its path.
inline const std::string& BancoMes(int prColaboradores, bool prHistorico = false, int prSalarios = 0) {
    return BancoBench((prHistorico ? "mes-historico-"
                       : prSalarios > 1 ? "mes-salarios" + std::to_string(prSalarios) + "-"
                                        : std::string("mes-")) +
                          std::to_string(prColaboradores),
                      ScriptsEmpresaMes(prColaboradores, prHistorico, prSalarios));
}

// The benchmark program started again as a fresh child process runs one request instead of the
// benchmarks: ONDREL_BENCH_FILHO names it ("name:argument"), and main() hands it here before
// anything else. Answers the program's exit code; what the child reports goes to its standard
// output.
int ExecutaFilho(const std::string& prPedido);

}  // namespace ondrel::bench
