// The demonstration of the month's calculation: pay items of the demonstration company whose
// formulas read the salary, the dependants, the absences and the taxes of the month (INSS, IRRF
// and FGTS on the bases the pay items' incidences make, family allowance), the published legal
// tables of 2024 to 2026 those taxes read, each employee's salary from his admission (paid for the
// days of the contract in the month less vacation and lost days), the contributor's pro-labore with
// his INSS, a weekday schedule, dependants, and absences in the month the command runs for (none on a
// day of that employee's vacation or leave).
// Written only where the host allows it; the people's rows only into the demonstration company,
// the legal tables only where the database lacks their rows; every row only when missing. The one
// correction: the income-tax table of May 2023 that earlier builds of the demonstration wrote with
// the deductions of February 2024 gets the law's, only where that table is the demonstration's own
// (every figure as they wrote it), and the output says so.
#include <string>
#include <vector>

#include "contract/uDemoColCon.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"

namespace ondrel {

namespace {

// The catalogue codes of the demonstration's pay items, with their incidences (TVerbaIncidencia:
// 1 the normal payroll) and whether they make the family-allowance base.
struct TVerbaDemo {
    int Codigo;
    const char* Descricao;
    const char* Classificacao;
    int Tipo;                 // 0 earning, 1 deduction, 2 informative
    const char* FormulaRef;   // the company's formulas
    const char* FormulaVal;
    int Incidencia;           // on INSS and IRRF, and on FGTS unless told apart
    int BaseSF;
    int IncidenciaFGTS = -1;  // -1: the same as on INSS and IRRF
};

// The days of salary of the month: the calendar days of the contract in the month (from the
// admission, to the termination) less the vacation days that fall in it, a whole month counting 30,
// less the days lost to unjustified absences and the weekly rest they cost.
#define ONDREL_DIAS_CONTRATO "(diasuteissal + domsal + sabsal + sabfersal + ferimes - diasfermes)"
#define ONDREL_DIAS_SALARIO                                                                                  \
    "max(0, se(" ONDREL_DIAS_CONTRATO " >= diasdsrintegral + diasuteisintegral, 30, " ONDREL_DIAS_CONTRATO \
    ") - diasfalnaojust - diasfaldsrnaojust)"
const char* const kDiasSalario = ONDREL_DIAS_SALARIO;
const char* const kValorSalario = "arred(salario / 30 * " ONDREL_DIAS_SALARIO ", 2)";
#undef ONDREL_DIAS_SALARIO
#undef ONDREL_DIAS_CONTRATO

const TVerbaDemo kVerbas[] = {
    {9000, "Salário contratual", "9.001.0.0.001", 2, "", "salario", 0, 0},
    {9001, "Salário", "1.001.0.0.901", 0, kDiasSalario, kValorSalario, 1, 1},
    {9002, "Faltas em horas", "2.001.0.0.901", 1, "horafalnaojust",
     "se(horafalnaojust > 0, arred(salariohora * horafalnaojust, 2), 0)", 1, 1},
    {9003, "Salário-família", "1.001.0.0.902", 0, "dependentessf", "salfamilia", 0, 0},
    {9004, "Auxílio-creche", "1.001.0.0.903", 0, "", "se(feminino and temdependentemenoranos(6), 180.00, 0)", 0, 0},
    {9005, "Faltas justificadas (dias)", "9.001.0.0.002", 2, "diasfaljust", "", 0, 0},
    {9010, "INSS", "2.001.0.0.902", 1, "baseinss", "inss(baseinss)", 0, 0},
    {9011, "IRRF", "2.001.0.0.903", 1, "baseirrf", "irrf(baseirrf, valorverbaoutra(9010))", 0, 0},
    {9012, "FGTS do mês", "9.001.0.0.003", 2, "basefgts", "fgts(basefgts)", 0, 0},
};

// The contributor's pay items: his pro-labore (on INSS and IRRF, not on FGTS), the INSS of a
// contributor (11 % of it, to the ceiling), and no salary of an employee. His own pay items, which
// stand before the company's.
const TVerbaDemo kVerbaProLabore = {9009, "Pró-labore", "1.001.0.0.904", 0, "", "salario", 1, 0, 0};
struct TVerbaContribuinteDemo {
    int Codigo;
    const char* FormulaRef;
    const char* FormulaVal;
};
const TVerbaContribuinteDemo kVerbasContribuinte[] = {
    {9000, "0", "0"}, {9001, "0", "0"}, {9009, "", "salario"}, {9010, "baseinss", "inss(baseinss, 2, 11)"}};
const char* const kCPFContribuinte = "390.533.447-05";
const char* const kProLabore = "5000.00";

// Salaries by CPF of the demonstration's employees (the contributor's pro-labore is below).
struct TSalarioDemo {
    const char* CPF;
    const char* Salario;
};
const TSalarioDemo kSalarios[] = {
    {"111.444.777-35", "1750.00"}, {"529.982.247-25", "4200.00"}, {"153.509.460-56", "6800.00"}};

// The published tables, each row beside the act that gives it; rows whose act is not named are
// the 2025 figures adjusted by 3,90 % (and the minimum wage of 1.621,00), kept until their act is
// confirmed. INSS: the upper limits of the employee's bands (7,5 %, 9 %, 12 % and 14 %), the last
// one the monthly ceiling.
struct TFaixaINSSDemo {
    int Ref;
    const char* Limites[4];
};
const TFaixaINSSDemo kINSS[] = {
    {202401, {"1412.00", "2666.68", "4000.03", "7786.02"}},   // Portaria Interministerial MPS/MF 2/2024
    {202501, {"1518.00", "2793.88", "4190.83", "8157.41"}},   // Portaria Interministerial MPS/MF 6/2025
    {202601, {"1621.00", "2902.84", "4354.27", "8475.55"}},   // (act not confirmed)
};
const char* const kAliquotasINSS[4] = {"7.5", "9", "12", "14"};

// IRRF, the monthly withholding: the upper limit of the exempt band, the deductions of the 7,5 %,
// 15 %, 22,5 % and 27,5 % bands (limits 2.826,65, 3.751,05 and 4.664,68 throughout), the simplified
// monthly discount, and from 2026 the monthly reduction of the tax (up to 5.000,00 of income at most
// 312,89; up to 7.350,00, 978,62 minus 0,133145 times the income). Deduction per dependant 189,59
// (Lei 13.149/2015) and minimum withholding 10,00 (Lei 9.430/1996, art. 67) throughout.
struct TIRRFDemo {
    int Versao, Ref;
    const char* Simplificado;
    const char* Isento;                // upper limit of the exempt band
    const char* Deducoes[4];           // of the 7,5 %, 15 %, 22,5 % and 27,5 % bands
    const char* Reducao;               // the reduction columns' values, or null
};
const TIRRFDemo kIRRF[] = {
    // Lei 14.663/2023 (from MP 1.171/2023), from 05/2023
    {1, 202305, "528.00", "2112.00", {"158.40", "370.40", "651.73", "884.96"}, nullptr},
    // Lei 14.848/2024 (from MP 1.206/2024), from 02/2024
    {2, 202402, "564.80", "2259.20", {"169.44", "381.44", "662.77", "896.00"}, nullptr},
    // Lei 15.191/2025 (from MP 1.294/2025), from 05/2025
    {3, 202505, "607.20", "2428.80", {"182.16", "394.16", "675.49", "908.73"}, nullptr},
    // the table of Lei 15.191/2025 with the reduction of Lei 15.270/2025, from 01/2026
    {4, 202601, "607.20", "2428.80", {"182.16", "394.16", "675.49", "908.73"},
     "5000.00, 312.89, 7350.00, 978.62, 0.133145"},
};
const char* const kLimitesIRRF[3] = {"2826.65", "3751.05", "4664.68"};
const char* const kAliquotasIRRF[4] = {"7.5", "15", "22.5", "27.5"};
// The deductions of the table of May 2023 that earlier builds wrote with those of February 2024
// (bands 3 to 5): a database that holds them gets the law's.
const char* const kDeducoesIRRF2023Gravadas[3] = {"381.44", "662.77", "896.00"};

// Minimum wage, family-allowance quota and the remuneration up to which it is paid, by year.
struct TAnoDemo {
    int Ref;
    const char* SalMin;
    const char* CotaSF;
    const char* LimiteSF;
};
const TAnoDemo kAnos[] = {
    // minimum wage Decreto 11.864/2023; family allowance Portaria Interministerial MPS/MF 2/2024
    {202401, "1412.00", "62.04", "1819.26"},
    // minimum wage Decreto 12.342/2024; family allowance Portaria Interministerial MPS/MF 6/2025
    {202501, "1518.00", "65.00", "1906.04"},
    // (acts not confirmed)
    {202601, "1621.00", "67.54", "1980.38"},
};

// Whether the database holds the table of May 2023 as earlier builds of the demonstration wrote it:
// its version 1 of table 1 with every figure they gave it (the data, the five bands and nothing
// else, the deductions of February 2024 in bands 3 to 5). A table of the employer's own under the
// same code, which differs from it in anything, is not the demonstration's and is left as it is.
bool TabelaIRRF2023DaDemoAntiga() {
    const TIRRFDemo& t = kIRRF[0];
    const char* const deducoes[4] = {t.Deducoes[0], kDeducoesIRRF2023Gravadas[0], kDeducoesIRRF2023Gravadas[1],
                                      kDeducoesIRRF2023Gravadas[2]};
    std::string faixas = "(F.BDFAIXAIR = 1 and F.BDLIMITEIR = " + std::string(t.Isento) +
                         " and F.BDALIQIR = 0 and F.BDDEDUCAOIR = 0)";
    for (int f = 0; f < 4; ++f)
        faixas += " or (F.BDFAIXAIR = " + IntToStr(f + 2) + " and " +
                  (f < 3 ? "F.BDLIMITEIR = " + std::string(kLimitesIRRF[f]) : std::string("F.BDLIMITEIR is null")) +
                  " and F.BDALIQIR = " + kAliquotasIRRF[f] + " and F.BDDEDUCAOIR = " + deducoes[f] + ")";
    TSQLMGRDoPool q;
    q->CommandText(
        "select count(*) as N from KRHF_TABELAS_TIRDADOS D where D.BDCODIR = 1 and D.BDCODDIR = 1 and D.BDREFIR = " +
            IntToStr(t.Ref) + " and D.BDTIPOCALCFIR = 0 and D.BDCODTCA is null and D.BDDESCMINIR = 10.00 and "
            "D.BDDEDDEPIR = 189.59 and D.BDDESCSIMPIR = " + t.Simplificado +
            " and D.BDLIMREDIR is null and D.BDREDMAXIR is null and D.BDLIMREDFIMIR is null and D.BDREDCONSTIR is "
            "null and D.BDREDFATORIR is null and (select count(*) from KRHF_TABELAS_TIRFAIXAS F where F.BDCODIR = 1 "
            "and F.BDCODDIR = 1) = 5 and (select count(*) from KRHF_TABELAS_TIRFAIXAS F where F.BDCODIR = 1 and "
            "F.BDCODDIR = 1 and (" + faixas + ")) = 5",
        0);
    return q->FieldByName("N").AsInteger() == 1;
}

// The correction of that table: the law's deductions in bands 3 to 5.
std::vector<std::string> CorrecaoIRRF2023() {
    std::vector<std::string> s;
    for (int f = 0; f < 3; ++f)
        s.push_back("update KRHF_TABELAS_TIRFAIXAS set BDDEDUCAOIR = " + std::string(kIRRF[0].Deducoes[f + 1]) +
                    " where BDCODIR = 1 and BDCODDIR = 1 and BDFAIXAIR = " + IntToStr(f + 3) + " and BDDEDUCAOIR = " +
                    kDeducoesIRRF2023Gravadas[f]);
    return s;
}

// "370.40" as the office reads it: "370,40".
std::string ValorBR(const char* prValor) { return StrTran(prValor, ".", ","); }

std::string Q(const std::string& s) { return "'" + StrTran(s, "'", "''") + "'"; }

std::string DataSQL(TDateTime d) { return "'" + FormatDateTime("yyyy-mm-dd", d) + "'"; }

// The prN-th weekday prDia (1 Sunday .. 7 Saturday) of a month.
TDateTime DiaDaSemana(int prAno, int prMes, int prDia, int prN) {
    TDateTime d = EncodeDate(prAno, prMes, 1);
    while (DayOfWeek(d) != prDia) d.Val += 1;
    d.Val += 7 * (prN - 1);
    return d;
}

// The employee of the demonstration company with a CPF, as a select source.
std::string DoCPF(const std::string& prCPF) {
    return " from KRH_EMP_TCOLCON C where C.BDCODEMP = " + IntToStr(EmpresaDemo) + " and C.BDCPFCOL = " + Q(prCPF);
}

std::vector<std::string> Script(int prRef) {
    const std::string E = IntToStr(EmpresaDemo);
    const int ano = prRef / 100, mes = prRef % 100;
    std::vector<std::string> s;
    // Company calculation parameters (calendar month) and the weekday schedule: 8 to 12 and 13 to
    // 17 from Monday to Friday, Saturday off, weekly rest on Sunday.
    s.push_back("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) select " + E +
                ", 190001, 0 from RDB$DATABASE where not exists (select 1 from KRHF_BASE_TEMPCALC where BDCODEMP = " +
                E + ")");
    s.push_back("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) select E.BDCODEMP, 190001, E.BDNOMEMP from "
                "TEMPRESAS E where E.BDCODEMP = " + E + " and not exists (select 1 from TEMPRESAS_REF where BDCODEMP = " +
                E + ")");
    s.push_back("insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) select 1, 1, 'Comercial' from RDB$DATABASE "
                "where not exists (select 1 from KRH_BASE_TQH where BDCODPQUA = 1 and BDCODQH = 1)");
    const char* const kHoras[2][2] = {{"08:00", "12:00"}, {"13:00", "17:00"}};
    for (int h = 0; h < 2; ++h)
        s.push_back("insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) select 1, " +
                    IntToStr(h + 1) + ", '" + kHoras[h][0] + "', '" + kHoras[h][1] +
                    "' from RDB$DATABASE where not exists (select 1 from KRH_BASE_TQH_HORAS where BDCODQHH = 1 and "
                    "BDCODQHHS = " + IntToStr(h + 1) + ")");
    for (int d = 0; d < 7; ++d) {
        const bool util = d >= 1 && d <= 5;
        s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) select 1, 1, " +
                    IntToStr(d) + ", " + (util ? "1" : "-1") + ", " + (d == 0 ? "1" : d == 6 ? "2" : "0") +
                    " from RDB$DATABASE where not exists (select 1 from KRH_BASE_TQH_DIAS where BDCODPQUA = 1 and "
                    "BDCODQH = 1 and BDDIASEMQH = " + IntToStr(d) + ")");
    }
    // The pay items: catalogue, then the company's rows with their formulas.
    auto Catalogo = [&](const TVerbaDemo& v) {
        const std::string C = IntToStr(v.Codigo);
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDAPEVER, BDDESCVER, BDDESCREDVER, BDCLAVER, BDORDEMVER, "
                    "BDINATIVAVER) select " + C + ", " + Q(std::string(v.Descricao).substr(0, 20)) + ", " +
                    Q(v.Descricao) + ", " + Q(v.Descricao) + ", " + Q(v.Classificacao) + ", " + C +
                    ", 'FALSE' from RDB$DATABASE where not exists (select 1 from KRH_BASE_TVERBAS where BDCODVER = " + C +
                    ")");
        const std::string I = IntToStr(v.Incidencia);
        const std::string F = IntToStr(v.IncidenciaFGTS < 0 ? v.Incidencia : v.IncidenciaFGTS);
        s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
                    "BDBASESFVER) select " + C + ", 190001, " + IntToStr(v.Tipo) + ", " + I + ", " + I + ", " + F +
                    ", " + IntToStr(v.BaseSF) + " from RDB$DATABASE where not exists (select 1 from "
                    "KRH_BASE_TVERBAS_REF where BDCODVER = " + C + ")");
    };
    for (const TVerbaDemo& v : kVerbas) {
        Catalogo(v);
        const std::string C = IntToStr(v.Codigo);
        s.push_back("insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
                    "BDFORMULAVALEMP) select " + E + ", " + C + ", 0, 0, " + Q(v.FormulaRef) + ", " + Q(v.FormulaVal) +
                    " from RDB$DATABASE where not exists (select 1 from KRHF_EMP_TVSEMP where BDCODEMP = " + E +
                    " and BDCODVER = " + C + ")");
    }
    // Each employee: his hours and schedule from admission, his salary from admission.
    for (const TSalarioDemo& sal : kSalarios) {
        const std::string nao = " and not exists (select 1 from ";
        s.push_back("insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) select "
                    "C.BDCODEMP, C.BDCODCOL, C.BDDATAADMCOL, 1, 1" + DoCPF(sal.CPF) + nao +
                    "KRH_EMP_TCOL_VINCDIA X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL)");
        s.push_back("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, "
                    "BDHORASSEMANAISCOL, BDHORASDIARIASCOL) select C.BDCODEMP, C.BDCODCOL, "
                    "extract(year from C.BDDATAADMCOL) * 100 + extract(month from C.BDDATAADMCOL), 220, 44, 7.3333" +
                    DoCPF(sal.CPF) + nao +
                    "KRHF_EMP_TCOL_CALC X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL)");
        s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) "
                    "select C.BDCODEMP, C.BDCODCOL, C.BDDATAADMCOL, " + std::string(sal.Salario) + ", 0" +
                    DoCPF(sal.CPF) + nao +
                    "KRH_EMP_TCOLCON_CALCDIA X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL)");
    }
    // The contributor: his pro-labore from his admission, and his own pay items.
    Catalogo(kVerbaProLabore);
    {
        const std::string nao = " and not exists (select 1 from ";
        s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) "
                    "select C.BDCODEMP, C.BDCODCOL, C.BDDATAADMCOL, " + std::string(kProLabore) + ", 1" +
                    DoCPF(kCPFContribuinte) + nao +
                    "KRH_EMP_TCOLCON_CALCDIA X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL)");
        for (const TVerbaContribuinteDemo& v : kVerbasContribuinte) {
            const std::string V = IntToStr(v.Codigo);
            s.push_back("insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
                        "BDDIAINIVSCOL, BDFORMULAREFCOL, BDFORMULAVALCOL) select C.BDCODEMP, C.BDCODCOL, " + V +
                        ", extract(year from C.BDDATAADMCOL), extract(month from C.BDDATAADMCOL), extract(day from "
                        "C.BDDATAADMCOL), " + Q(v.FormulaRef) + ", " + Q(v.FormulaVal) + DoCPF(kCPFContribuinte) +
                        nao + "KRHF_EMP_TVSCOL X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and "
                        "X.BDCODVER = " + V + ")");
        }
    }
    // Dependants: Ana Paula's two children (4 and 10 years old in the month), Bruno's son of 15.
    struct TDep {
        const char* CPF;
        int Codigo;
        const char* Nome;
        int Idade;
    };
    const TDep kDeps[] = {{"111.444.777-35", 1, "Laura Souza", 4},
                          {"111.444.777-35", 2, "Pedro Souza", 10},
                          {"529.982.247-25", 1, "Davi Carvalho Lima", 15}};
    for (const TDep& d : kDeps) {
        const std::string D = IntToStr(d.Codigo);
        const std::string nao = " and not exists (select 1 from ";
        s.push_back("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) select C.BDCODEMP, C.BDCODCOL, " + D +
                    DoCPF(d.CPF) + nao + "KRH_EMP_TDEP X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL "
                    "and X.BDCODDPN = " + D + ")");
        // Children, counted for family allowance and income tax while their age allows.
        s.push_back("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN, "
                    "BDPARENESCODPN, BDSALFAMDPN, BDDEPIRDPN) select C.BDCODEMP, C.BDCODCOL, " + D + ", 190001, " +
                    Q(d.Nome) + ", " + DataSQL(EncodeDate(ano - d.Idade, mes, 1)) + ", 0, 'TRUE', 'TRUE'" +
                    DoCPF(d.CPF) + nao +
                    "KRH_EMP_TDEP_REF X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and X.BDCODDPN = " +
                    D + ")");
    }
    // Absences of the month: Bruno misses the first Tuesday and two hours of the second
    // Wednesday, unjustified; Ana Paula the first Monday, justified. None on a day of that
    // employee's vacation or leave (an absence there is no absence).
    struct TFaltaDemo {
        const char* CPF;
        TDateTime Data;
        int Tipo, Desconto;
        const char* Horas;
    };
    const TFaltaDemo kFaltas[] = {{"529.982.247-25", DiaDaSemana(ano, mes, 3, 1), 1, 0, "7.3333"},
                                  {"529.982.247-25", DiaDaSemana(ano, mes, 4, 2), 1, 1, "2"},
                                  {"111.444.777-35", DiaDaSemana(ano, mes, 2, 1), 0, 0, "7.3333"}};
    for (const TFaltaDemo& f : kFaltas)
        s.push_back("insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
                    "BDHORASFAL, BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) select C.BDCODEMP, C.BDCODCOL, " +
                    IntToStr(prRef) + ", " + DataSQL(f.Data) + ", " + IntToStr(f.Tipo) + ", " + f.Horas + ", " +
                    IntToStr(f.Desconto) + ", 0, 'FALSE'" + DoCPF(f.CPF) +
                    " and not exists (select 1 from KRH_EMP_TFALTAS_ITENS X where X.BDCODEMP = C.BDCODEMP and "
                    "X.BDCODCOL = C.BDCODCOL and X.BDREFFAL = " + IntToStr(prRef) + " and X.BDDATAFAL = " + DataSQL(f.Data) +
                    ") and not exists (select 1 from KRH_EMP_TFERIAS F where F.BDCODEMP = C.BDCODEMP and F.BDCODCOL = "
                    "C.BDCODCOL and " + DataSQL(f.Data) + " between F.BDINIPERGOZOFE and F.BDFIMPERGOZOFE) and not "
                    "exists (select 1 from KRH_EMP_TSITCOL S where S.BDCODEMP = C.BDCODEMP and S.BDCODCOL = C.BDCODCOL "
                    "and coalesce(S.BDDATAINISIT, S.BDDATAINISEFIP) <= " + DataSQL(f.Data) + " and (S.BDDATAFIMSIT is "
                    "null or S.BDDATAFIMSIT >= " + DataSQL(f.Data) + "))");
    // The legal tables, each row only when the database lacks its key, and the company's links to
    // the INSS and IRRF tables 1 unless it has links of its own.
    for (const TFaixaINSSDemo& t : kINSS) {
        const std::string R = IntToStr(t.Ref);
        for (int f = 0; f < 4; ++f)
            s.push_back("insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS) "
                        "select 1, " + R + ", " + IntToStr(f + 1) + ", " + t.Limites[f] + ", " + kAliquotasINSS[f] +
                        " from RDB$DATABASE where not exists (select 1 from KRHF_TABELAS_TINSSFAIXAS where BDCODINSS = "
                        "1 and BDREFINSS = " + R + " and BDORDEM = " + IntToStr(f + 1) + ")");
    }
    for (const TIRRFDemo& t : kIRRF) {
        const std::string V = IntToStr(t.Versao);
        const std::string falta = " from RDB$DATABASE where not exists (select 1 from KRHF_TABELAS_TIRFAIXAS where "
                                  "BDCODIR = 1 and BDCODDIR = " + V + " and BDFAIXAIR = ";
        s.push_back("insert into KRHF_TABELAS_TIRDADOS (BDCODIR, BDCODDIR, BDREFIR, BDTIPOCALCFIR, BDDESCMINIR, "
                    "BDDEDDEPIR, BDDESCSIMPIR" + std::string(t.Reducao ? ", BDLIMREDIR, BDREDMAXIR, BDLIMREDFIMIR, "
                                                                          "BDREDCONSTIR, BDREDFATORIR" : "") +
                    ") select 1, " + V + ", " + IntToStr(t.Ref) + ", 0, 10.00, 189.59, " + t.Simplificado +
                    (t.Reducao ? std::string(", ") + t.Reducao : std::string()) +
                    " from RDB$DATABASE where not exists (select 1 from KRHF_TABELAS_TIRDADOS where BDCODIR = 1 and "
                    "BDCODDIR = " + V + ")");
        s.push_back("insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, "
                    "BDDEDUCAOIR) select 1, " + V + ", 1, " + t.Isento + ", 0, 0" + falta + "1)");
        for (int f = 0; f < 4; ++f)
            s.push_back("insert into KRHF_TABELAS_TIRFAIXAS (BDCODIR, BDCODDIR, BDFAIXAIR, BDLIMITEIR, BDALIQIR, "
                        "BDDEDUCAOIR) select 1, " + V + ", " + IntToStr(f + 2) + ", " +
                        (f < 3 ? kLimitesIRRF[f] : "null") + ", " + kAliquotasIRRF[f] + ", " + t.Deducoes[f] + falta +
                        IntToStr(f + 2) + ")");
    }
    for (const TAnoDemo& a : kAnos) {
        const std::string R = IntToStr(a.Ref);
        s.push_back("insert into KRHF_TABELAS_TSALMIN (BDREFSM, BDSALMIN) select " + R + ", " + a.SalMin +
                    " from RDB$DATABASE where not exists (select 1 from KRHF_TABELAS_TSALMIN where BDREFSM = " + R + ")");
        s.push_back("insert into KRHF_TABELAS_TSALFAM (BDREFSF, BDVALORSF, BDLIMITESF) select " + R + ", " + a.CotaSF +
                    ", " + a.LimiteSF + " from RDB$DATABASE where not exists (select 1 from KRHF_TABELAS_TSALFAM where "
                    "BDREFSF = " + R + ")");
    }
    // FGTS: 8 % of the remuneration (Lei 8.036/1990, art. 15), 2 % for apprentices (its § 7).
    s.push_back("insert into KRHF_TABELAS_TFGTS (BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR) select 190001, 8, 2 from "
                "RDB$DATABASE where not exists (select 1 from KRHF_TABELAS_TFGTS)");
    s.push_back("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR) select " + E +
                ", 190001, 1, 1 from RDB$DATABASE where not exists (select 1 from KRHF_BASE_TEMPVINC where BDCODEMP = " +
                E + ")");
    return s;
}

const bool kRegistrado = RegistraPassoDemo(
    "Verbas e faltas da empresa de demonstração",
    [](std::FILE* out) {
        TComponent dono;
        // Only into the demonstration company: another company under its code raises here too, so
        // the demonstration is not marked complete over a step that wrote nothing.
        if (!EmpresaDemoCadastrada(&dono)) return;
        const int ref = GetRefMicro();
        const bool corrige = TabelaIRRF2023DaDemoAntiga();
        std::vector<std::string> script = Script(ref);
        if (corrige)
            for (std::string& c : CorrecaoIRRF2023()) script.push_back(std::move(c));
        const std::string erro = TDAOFactory::Executa_Script(script);
        if (!erro.empty()) throw Exception("Erro ao gravar as verbas de demonstração: " + erro);
        std::fprintf(out, "Verbas, salários, dependentes, faltas e tabelas legais de %02d/%d da demonstração conferidos.\n", ref % 100,
                     ref / 100);
        if (corrige)
            std::fprintf(out,
                         "Tabela de IRRF 1 de 05/2023 da demonstração corrigida (Lei 14.663/2023): deduções das faixas "
                         "de 15 %%, 22,5 %% e 27,5 %% de %s, %s e %s para %s, %s e %s.\n",
                         ValorBR(kDeducoesIRRF2023Gravadas[0]).c_str(), ValorBR(kDeducoesIRRF2023Gravadas[1]).c_str(),
                         ValorBR(kDeducoesIRRF2023Gravadas[2]).c_str(), ValorBR(kIRRF[0].Deducoes[1]).c_str(),
                         ValorBR(kIRRF[0].Deducoes[2]).c_str(), ValorBR(kIRRF[0].Deducoes[3]).c_str());
    },
    nullptr);

}  // namespace

}  // namespace ondrel
