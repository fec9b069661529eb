// The HR formula parser over a payroll month: a generated company (weekday schedules, dependants,
// absences of every kind, leaves, vacation slices, holidays, salaries with a raise in the month for
// every fourth, the legal tax tables) loaded once with Select_Calc, and 72 pay-item formulas of the
// kinds a payroll carries (salary net of absences and lost weekly rest, hour discounts, family
// allowance, day-care, assiduity bonus, leave tests, absence totals, notice index, working days,
// Sundays and Saturdays, vacation and allowance days, leave and waiting days, notice days, service
// time, age, vouchers, intermittent days, and the salary, INSS, IRRF, FGTS and family allowance of
// the tax parser over the employee's calculated salary and absence pay items) evaluated for every
// employee. The union contribution is left out: it asks the database on every call.
//
// - First pass (3,000 employees): each employee's formulas evaluated once, the absence engine and
//   every name computed for him (first measurement, no target).
// - Memo-hit pass (3,000 employees): the same formulas evaluated again for the same employee,
//   every memoised name answered from the memo, against the raw baseline of the same compiled
//   formulas on a parser that answers every name with a constant; the two sides interleaved, five
//   times each (the memo side, with an untimed first pass before each timed one, is the more
//   sensitive to the machine's load).
//   Target: the memo-hit pass at most 2x the baseline (the "razao" counter).
// - Whole month (1,000, 10,000 and 50,000 employees): context load plus every employee's
//   formulas, with the share of time spent in the load and the statements the walk runs after
//   the load ("walk statements", and per employee: the target is a count that does not grow with
//   the employees), beside the employees per second per core measured before the tax formulas
//   joined the month.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchContexto.h"
#include "bench/BenchSupport.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "core/uUtil_RH.h"
#include "framework/FBClient.h"
#include "framework/uObjectDAO.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "parser/uParserRH.h"

using namespace ondrel;

namespace {

constexpr int kCompetencia = 202403;
constexpr int kColaboradores = 3000;

const char* const kFormulas[] = {
    "30 - diasfalnaojust - diasfaldsrnaojust",
    "arred(3500.00 / 30 * (30 - diasfalnaojust - diasfaldsrnaojust), 2)",
    "arred(3500.00 / 220 * horafalnaojust, 2)",
    "diasfaljust",
    "diasfalnaojustindev",
    "horafaljust",
    "horafalnaojustindev",
    "faltasemhorasnaojust",
    "faltasemhorasjust",
    "qtdhorasfaltasquadro",
    "qtdhorasfaltasquadroindev",
    "se(descontarfaltasdiashoras, arred(3500.00 / 220 * qtdhorasfaltasquadro, 2), arred(3500.00 / 30 * diasfalnaojust, 2))",
    "diasfaldsrnaojustindev",
    "horasfaldsrnaojust",
    "horasfaldsrnaojustindev",
    "diasfalsusp",
    "faldsrsusp",
    "diasfolga",
    "arred(3500.00 / 30 * diasfalsusp, 2)",
    "se(diasfalnaojust + diasfalsusp > 0, 0, arred(3500.00 * 0.05, 2))",
    "dependentemenor(14)",
    "se(3500.00 <= 1819.26, dependentemenor(14) * 62.04, 0)",
    "dependentemenor(21)",
    "dependentemenormeses(6)",
    "se(temdependentemenoranos(6) and feminino, 180.00, 0)",
    "se(temdependentemenormeses(12), 250.00, 0)",
    "se(masculino, 1, 0)",
    "estadocivil",
    "se(intermitente, 0, 3500.00)",
    "se(aulista, 0, 1)",
    "afastamento(1)",
    "se(afastamento(1, 2), 0, arred(3500.00 * 0.1, 2))",
    "reffimsit",
    "reffimsit(1)",
    "se(reffimsit(1) >= 202403, 1, 0)",
    "ano(datanascimento)",
    "se(mes(datanascimento) = 3, 100.00, 0)",
    "montadatacalculo(15)",
    "totalfaltasnaojustdias(montadatacalculo(1), montadatacalculo(28))",
    "totalfaltasjustdias('01/01/2024', '31/03/2024')",
    "indiceavprev",
    "arred(3500.00 * indiceavprev, 2)",
    "valorverbaoutra(9001, 9002)",
    "contemcodigo(5, 1, 3, 5)",
    "valorprevprivada",
    "arred(3500.00 / 220 * 1.5 * horafalnaojust, 2)",
    "max(0, 30 - diasfalnaojust - diasfaljust)",
    "arred((3500.00 - 3500.00 / 30 * diasfalnaojust) * 0.08, 2)",
    "se(diasfaldsrnaojust > 0, arred(3500.00 / 30 * diasfaldsrnaojust, 2), 0)",
    "trunca(horafalnaojust + horafaljust, 2)",
    // the day-count, vacation, situation, notice, service-time, voucher and intermittent families
    "diasuteis",
    "dom + sab + domfer",
    "diasdsrintegral",
    "dsrdezivovizi",
    "horastrab",
    "arred(3500.00 / 30 * diasfer, 2)",
    "diasab + diasfermes",
    "arred(3500.00 / 30 * diasfer * percumterco / 100, 2)",
    "diassit",
    "diassitmes + diassitauxdoe",
    "diascarenciasit",
    "diasavisoprevio",
    "temposerv",
    "idade",
    "valref + valtrans",
    "diastrabintermitente",
    // the tax parser: salary names, and INSS, IRRF, FGTS and family allowance on the bases of the
    // calculated pay items
    "salario",
    "salariomes",
    "inss(baseinss)",
    "irrf(baseirrf, inss(baseinss))",
    "fgts(basefgts)",
    "salfamilia",
};
constexpr int kQtdFormulas = int(sizeof(kFormulas) / sizeof(kFormulas[0]));
static_assert(kQtdFormulas == 72);

// Employees per second per core of the whole month before the tax formulas joined it (66 formulas).
constexpr double kAntesDosImpostos = 1090;

std::vector<std::string> Empresa(int prColaboradores) {
    const std::string n = std::to_string(prColaboradores);
    return {
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (1, 'Empresa 1', 0)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (1, 202001, 0)",
        // The tax tables of 2024 the company links to, and the salary and absence pay items whose
        // incidences make the bases.
        "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR) values (1, 202001, 1, 1)",
        "insert into KRHF_TABELAS_TINSSFAIXAS values (1, 202401, 1, 1412.00, 7.5)",
        "insert into KRHF_TABELAS_TINSSFAIXAS values (1, 202401, 2, 2666.68, 9)",
        "insert into KRHF_TABELAS_TINSSFAIXAS values (1, 202401, 3, 4000.03, 12)",
        "insert into KRHF_TABELAS_TINSSFAIXAS values (1, 202401, 4, 7786.02, 14)",
        "insert into KRHF_TABELAS_TIRDADOS (BDCODIR, BDCODDIR, BDREFIR, BDTIPOCALCFIR, BDDESCMINIR, BDDEDDEPIR, "
        "BDDESCSIMPIR) values (1, 1, 202402, 0, 10, 189.59, 564.80)",
        "insert into KRHF_TABELAS_TIRFAIXAS values (1, 1, 1, 2259.20, 0, 0)",
        "insert into KRHF_TABELAS_TIRFAIXAS values (1, 1, 2, 2826.65, 7.5, 169.44)",
        "insert into KRHF_TABELAS_TIRFAIXAS values (1, 1, 3, 3751.05, 15, 381.44)",
        "insert into KRHF_TABELAS_TIRFAIXAS values (1, 1, 4, 4664.68, 22.5, 662.77)",
        "insert into KRHF_TABELAS_TIRFAIXAS values (1, 1, 5, null, 27.5, 896.00)",
        "insert into KRHF_TABELAS_TFGTS values (190001, 8, 2)",
        "insert into KRHF_TABELAS_TSALFAM values (202401, 62.04, 1819.26)",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (9001, '1.001.0.0.901', 'Salário')",
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER) values (9002, '2.001.0.0.901', 'Faltas')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
        "BDBASESFVER) values (9001, 202001, 0, 1, 1, 1, 1)",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
        "BDBASESFVER) values (9002, 202001, 1, 1, 1, 1, 1)",
        // Holidays of the month: a national one on Friday 29 and a union one on Tuesday 19.
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '2024-03-29', 'Sexta-feira santa')",
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODSINTRAB) values (2, '2024-03-19', 'Dia do "
        "comerciário', 2)",
        // Every employee: contract, union, hours, weekday schedule; every second one two
        // dependants (one under 6 for every fourth); every third an unjustified day and two
        // unjustified hours, every fifth a justified day and an undue day, every seventh a
        // suspension day and a day off; every tenth a leave across the month, every eleventh one
        // that ended in February; every twelfth a vacation slice.
        "execute block as declare i integer = 1; declare k integer; begin while (i <= " + n +
            ") do begin "
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL) values (1, :i, 0, "
            "dateadd(mod(:i, 2000) day to date '2015-01-05'), dateadd(mod(:i, 9000) day to date '1970-01-01')); "
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :i, 202001, "
            "mod(:i, 5) + 1); "
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASSEMANAISCOL, "
            "BDHORASDIARIASCOL) values (1, :i, 202001, 220, 44, 7.3333); "
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, :i, "
            "'2015-01-01', 1, 1); "
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, :i, "
            "'2015-01-01', 1500 + mod(:i, 50) * 120); "
            "if (mod(:i, 4) = 0) then insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, "
            "BDSALBASECOL) values (1, :i, '2024-03-15', 1600 + mod(:i, 50) * 120); "
            "if (mod(:i, 2) = 0) then begin k = 1; while (k <= 2) do begin "
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :i, :k); "
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN) values "
            "(1, :i, :k, 202001, 'Dependente', dateadd(-(:k * (4 + mod(:i, 4) * 2)) year to date '2024-03-10')); "
            "k = k + 1; end end "
            "if (mod(:i, 3) = 0) then begin "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, 202403, '2024-03-05', 1, 7.3333, 0, 0, 'FALSE'); "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, 202403, '2024-03-12', 1, 2, 1, 0, 'FALSE'); end "
            "if (mod(:i, 5) = 0) then begin "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, 202403, '2024-03-07', 0, 7.3333, 0, 0, 'FALSE'); "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, 202403, '2024-03-21', 1, 7.3333, 0, 0, 'TRUE'); "
            "end "
            "if (mod(:i, 7) = 0) then begin "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, 202403, '2024-03-26', 2, 7.3333, 0, 0, 'FALSE'); "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, 202403, '2024-03-15', 3, 7.3333, 0, 0, 'FALSE'); "
            "end "
            "if (mod(:i, 10) = 0) then "
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
            "values (1, :i, '2024-02-20', 1, '2024-02-20', '2024-04-10'); "
            "if (mod(:i, 11) = 0) then "
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
            "values (1, :i, '2024-01-10', 2, '2024-01-10', '2024-02-15'); "
            "if (mod(:i, 12) = 0) then begin "
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, "
            "BDINIPERGOZOFE, BDFIMPERGOZOFE, BDQTDGOZOFE) values (1, :i, '2023-01-05', 1, '2024-01-04', "
            "'2024-03-11', '2024-03-30', 20); "
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) "
            "values (1, :i, '2023-01-05', 1, 202403, 20); end "
            "i = i + 1; end end"};
}

// The company of prColaboradores employees (one database for each size).
const std::string& Banco(int prColaboradores = kColaboradores) {
    std::vector<std::vector<std::string>> scripts = {
        bench::LinhasBaseContexto(),
        {"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (2, 'Licença', 7)"},
        Empresa(prColaboradores)};
    return ondrel::bench::BancoBench("parser_rh_" + std::to_string(prColaboradores), scripts);
}

class TContextoBench : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

// The raw baseline: the same language and compiled formulas, every name answered at once by a
// constant of the kind the HR parser gives it.
class TParserConstante : public TParserFormulaRH {
public:
    using TParserFormulaRH::TParserFormulaRH;
    std::string ClassName() const override { return "TParserConstante"; }
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs&) override {
        static const std::set<std::string> kLogicos = {
            "descontarfaltasdiashoras", "temdependentemenoranos", "temdependentemenormeses", "feminino", "masculino",
            "intermitente", "aulista", "afastamento", "contemcodigo"};
        const std::string n = LowerCase(Identifer.Nome());
        if (kLogicos.count(n)) Value = false;
        else if (n == "montadatacalculo") Value = std::string("15/03/2024");
        else if (n == "datanascimento") Value = EncodeDate(1990, 3, 10);
        else Value = Currency(1);
        return true;
    }
};

struct TMes {
    TComponent Dono;
    TContextoBench* Ctx = nullptr;
    uint64_t Instrucoes = 0;
    double SegundosCarga = 0;
    void Carrega() {
        if (!Ctx) Ctx = TRHCOLAB_CONTR::CreateCalc<TContextoBench>(&Dono);
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        const uint64_t antes = TFBConnection::StatementsRun();
        const auto t0 = std::chrono::steady_clock::now();
        Ctx->Select_Calc(&Dono, kCompetencia, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false,
                         nullptr, 0);
        SegundosCarga = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        Instrucoes = TFBConnection::StatementsRun() - antes;
    }
    TParserFormulaRH* Parser() const { return static_cast<TParserFormulaRH*>(Ctx->Parser()); }
    // The employee's calculated pay items the tax formulas read, as the payroll loop fills them
    // before the taxes: his salary and an absence discount.
    void Verbas() const {
        TVerbasCalc* v = Ctx->Verbas();
        v->Clear();
        const Currency wSalario = Ctx->GetSalBaseDia();
        v->AddVerba(9001, Currency(30), wSalario, Currency(), Currency(), Currency(), tovNenhum, "");
        v->AddVerba(9002, Currency(1), wSalario / Currency(30), Currency(), Currency(), Currency(), tovNenhum, "");
    }
};

int64_t Avalia(TParserFormulaQEV* p) {
    int64_t s = 0;
    for (const char* f : kFormulas) {
        const Variant v = p->Execute(f, 1, "202403", "", "", 0, "", nullptr);
        s += v.VarType() == varCurrency ? v.AsCurrency().Raw() : 1;
    }
    return s;
}

void Contadores(benchmark::State& state, int64_t andados) {
    state.SetItemsProcessed(andados);
    state.counters["employees/s/core"] = benchmark::Counter(double(andados), benchmark::Counter::kIsRate);
    state.counters["formulas/employee"] = kQtdFormulas;
}

// First pass: every employee's 72 formulas once (his memo starts empty).
void BM_ParserRH_PrimeiraPassagem(benchmark::State& state) {
    Banco();
    TMes m;
    m.Carrega();
    int64_t andados = 0, soma = 0;
    for (auto _ : state) {
        for (m.Ctx->First(); !m.Ctx->Eof(); m.Ctx->Next()) {
            m.Verbas();
            soma += Avalia(m.Parser());
            ++andados;
        }
    }
    benchmark::DoNotOptimize(soma);
    Contadores(state, andados);
}
BENCHMARK(BM_ParserRH_PrimeiraPassagem)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs untimed work inside a timed side: the stopwatch's start moves on by its duration.
template <class F>
void ForaDoTempo(bench::TCronometro& prCronometro, F&& prFaz) {
    const auto t0 = std::chrono::steady_clock::now();
    prFaz();
    prCronometro.Inicio += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Memo-hit pass against the constant baseline, the sides interleaved: ours walks the employees
// and, per employee, runs the first pass untimed and then the same formulas again (timed: the
// memo-hit pass); the baseline walks the same employees with the constant parser on the same
// formulas.
void BM_ParserRH_MemoVersusConstante(benchmark::State& state) {
    Banco();
    TMes m;
    m.Carrega();
    TParserConstante constante(nullptr);
    constante.SetReferencia(kCompetencia);
    int64_t andados = 0, soma = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro& c) {
            for (m.Ctx->First(); !m.Ctx->Eof(); m.Ctx->Next()) {
                ForaDoTempo(c, [&] {
                    m.Verbas();
                    soma += Avalia(m.Parser());
                });
                soma += Avalia(m.Parser());
                ++andados;
            }
        },
        [&](bench::TCronometro&) {
            for (m.Ctx->First(); !m.Ctx->Eof(); m.Ctx->Next()) soma += Avalia(&constante);
        },
        5);
    benchmark::DoNotOptimize(soma);
    Contadores(state, andados);
    state.counters["memo_us/employee"] = state.counters["nosso_ms"] * 1e3 / kColaboradores;
    state.counters["constant_us/employee"] = state.counters["bruto_ms"] * 1e3 / kColaboradores;
    state.counters["razao (target <= 2)"] = state.counters["razao"];
}
BENCHMARK(BM_ParserRH_MemoVersusConstante)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The whole month: the context loaded and every employee's formulas evaluated once.
void BM_ParserRH_MesInteiro(benchmark::State& state) {
    const int wColaboradores = int(state.range(0));
    Banco(wColaboradores);
    TMes m;
    int64_t andados = 0, soma = 0;
    double carga = 0, total = 0;
    uint64_t instrucoesPasseio = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        m.Carrega();
        const uint64_t antes = TFBConnection::StatementsRun();
        for (m.Ctx->First(); !m.Ctx->Eof(); m.Ctx->Next()) {
            const uint64_t a = TFBConnection::StatementsRun();
            m.Verbas();
            soma += Avalia(m.Parser());
            if (std::getenv("ONDREL_BENCH_SQL") && TFBConnection::StatementsRun() != a)
                std::fprintf(stderr, "employee %d: %d\n", m.Ctx->FN("BDCODCOL").AsInteger(),
                             int(TFBConnection::StatementsRun() - a));
            ++andados;
        }
        instrucoesPasseio = TFBConnection::StatementsRun() - antes;
        // ONDREL_BENCH_SQL=1 lists the statements the walk runs for the first 49 employees, by text
        // (those run through a manager), after the employees whose walk ran any statement.
        if (std::getenv("ONDREL_BENCH_SQL")) {
            std::map<std::string, int> textos;
            SetObservadorSQL([&](const std::string& t) { ++textos[t.substr(0, 160)]; });
            for (m.Ctx->First(); !m.Ctx->Eof() && m.Ctx->FN("BDCODCOL").AsInteger() < 50; m.Ctx->Next()) {
                m.Verbas();
                Avalia(m.Parser());
            }
            SetObservadorSQL(nullptr);
            for (auto& [t, n] : textos) std::fprintf(stderr, "%d  %s\n", n, t.c_str());
        }
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        carga += m.SegundosCarga;
    }
    benchmark::DoNotOptimize(soma);
    Contadores(state, andados);
    state.counters["SQL share %"] = 100.0 * carga / total;
    state.counters["employees/s/core before taxes"] = kAntesDosImpostos;
    state.counters["load statements"] = double(m.Instrucoes);
    state.counters["walk statements"] = double(instrucoesPasseio);
    state.counters["walk statements/employee"] = double(instrucoesPasseio) / wColaboradores;
}
BENCHMARK(BM_ParserRH_MesInteiro)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1000)->Arg(10000)->Iterations(3);
BENCHMARK(BM_ParserRH_MesInteiro)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(50000)->Iterations(1);

}  // namespace
