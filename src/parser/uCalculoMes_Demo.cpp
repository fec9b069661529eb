// The demonstration of the month's calculation: a few pay items of the demonstration company whose
// formulas read the contract, the dependants and the absences, each employee's contractual salary
// as a recurring pay item of his own, a weekday schedule, dependants, and absences in the month
// the command runs for. Written only where the host allows it and only into the demonstration
// company; every row only when missing, all in one transaction.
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

// The catalogue codes of the demonstration's pay items.
struct TVerbaDemo {
    int Codigo;
    const char* Descricao;
    const char* Classificacao;
    int Tipo;                 // 0 earning, 1 deduction, 2 informative
    const char* FormulaRef;   // the company's formulas
    const char* FormulaVal;
};

const TVerbaDemo kVerbas[] = {
    {9000, "Salário contratual", "9.001.0.0.001", 2, "", ""},
    {9001, "Salário", "1.001.0.0.901", 0, "30 - diasfalnaojust - diasfaldsrnaojust",
     "arred(valorverbaoutra(9000) / 30 * (30 - diasfalnaojust - diasfaldsrnaojust), 2)"},
    {9002, "Faltas em horas", "2.001.0.0.901", 1, "horafalnaojust",
     "arred(valorverbaoutra(9000) / 220 * horafalnaojust, 2)"},
    {9003, "Salário-família", "1.001.0.0.902", 0, "dependentemenor(14)",
     "se(valorverbaoutra(9000) <= 1819.26, dependentemenor(14) * 62.04, 0)"},
    {9004, "Auxílio-creche", "1.001.0.0.903", 0, "", "se(feminino and temdependentemenoranos(6), 180.00, 0)"},
    {9005, "Faltas justificadas (dias)", "9.001.0.0.002", 2, "diasfaljust", ""},
};

// Salaries by CPF of the demonstration's employees (the contributor has none).
struct TSalarioDemo {
    const char* CPF;
    const char* Salario;
};
const TSalarioDemo kSalarios[] = {
    {"111.444.777-35", "1750.00"}, {"529.982.247-25", "4200.00"}, {"153.509.460-56", "6800.00"}};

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
    for (const TVerbaDemo& v : kVerbas) {
        const std::string C = IntToStr(v.Codigo);
        s.push_back("insert into KRH_BASE_TVERBAS (BDCODVER, BDAPEVER, BDDESCVER, BDDESCREDVER, BDCLAVER, BDORDEMVER, "
                    "BDINATIVAVER) select " + C + ", " + Q(std::string(v.Descricao).substr(0, 20)) + ", " +
                    Q(v.Descricao) + ", " + Q(v.Descricao) + ", " + Q(v.Classificacao) + ", " + C +
                    ", 'FALSE' from RDB$DATABASE where not exists (select 1 from KRH_BASE_TVERBAS where BDCODVER = " + C +
                    ")");
        s.push_back("insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) select " + C + ", 190001, " +
                    IntToStr(v.Tipo) + " from RDB$DATABASE where not exists (select 1 from KRH_BASE_TVERBAS_REF where "
                    "BDCODVER = " + C + ")");
        s.push_back("insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
                    "BDFORMULAVALEMP) select " + E + ", " + C + ", 0, 0, " + Q(v.FormulaRef) + ", " + Q(v.FormulaVal) +
                    " from RDB$DATABASE where not exists (select 1 from KRHF_EMP_TVSEMP where BDCODEMP = " + E +
                    " and BDCODVER = " + C + ")");
    }
    // Each employee: his hours and schedule from admission, his salary as his own formula of pay
    // item 9000.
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
        s.push_back("insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
                    "BDDIAINIVSCOL, BDFORMULAVALCOL) select C.BDCODEMP, C.BDCODCOL, 9000, "
                    "extract(year from C.BDDATAADMCOL), extract(month from C.BDDATAADMCOL), "
                    "extract(day from C.BDDATAADMCOL), " + Q(sal.Salario) + DoCPF(sal.CPF) + nao +
                    "KRHF_EMP_TVSCOL X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and X.BDCODVER = 9000)");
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
        s.push_back("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN) "
                    "select C.BDCODEMP, C.BDCODCOL, " + D + ", 190001, " + Q(d.Nome) + ", " +
                    DataSQL(EncodeDate(ano - d.Idade, mes, 1)) + DoCPF(d.CPF) + nao +
                    "KRH_EMP_TDEP_REF X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and X.BDCODDPN = " +
                    D + ")");
    }
    // Absences of the month: Bruno misses the first Tuesday and two hours of the second
    // Wednesday, unjustified; Ana Paula the first Monday, justified.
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
                    ")");
    return s;
}

const bool kRegistrado = RegistraPassoDemo(
    "Verbas e faltas da empresa de demonstração",
    [](std::FILE* out) {
        TComponent dono;
        // Only into the demonstration company: another company under its code was reported by the
        // step that writes the people.
        bool demo = false;
        try {
            demo = EmpresaDemoCadastrada(&dono);
        } catch (const Exception&) {
        }
        if (!demo) return;
        const int ref = GetRefMicro();
        const std::string erro = TDAOFactory::Executa_Script(Script(ref));
        if (!erro.empty()) throw Exception("Erro ao gravar as verbas de demonstração: " + erro);
        std::fprintf(out, "Verbas, salários, dependentes e faltas de %02d/%d da demonstração conferidos.\n", ref % 100,
                     ref / 100);
    },
    nullptr);

}  // namespace

}  // namespace ondrel
