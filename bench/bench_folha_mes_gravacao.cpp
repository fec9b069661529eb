// What storing a payroll month costs with the form check and the takers' sums kept by the
// database: a company of 10,000 employees stored whole (a header and three pay items each) or
// split between two service takers (twice that), and recalculated (its stored month deleted and
// stored again, in one transaction), against the same statements with the form and sums triggers
// made inactive, in the same run ("razao" at most 1.2 wanted), and the split month against its
// whole twin with every trigger on (at most 1.5 wanted). A catalogue row of a pay item that every
// split month holds costs what one of an unused pay item does (at most 1.2 wanted). Each side runs
// in a transaction of its own, undone untimed before the next side runs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"

namespace ondrel::bench {

namespace {

constexpr int kColaboradoresGravacao = 10000;

// The triggers of the normal payroll's tables that check the form and keep the takers' sums.
const char* const kGatilhosFolha[] = {"TRG_KRHF_TFOLHANORMAL_FORMA",  "TRG_KRHF_TVERBAFN_FORMA",
                                      "TRG_KRHF_TFOLHATOMADOR_FORMA", "TRG_KRHF_TVERBATOMADOR_FORMA",
                                      "TRG_KRHF_TFOLHANORMAL_SOMA",   "TRG_KRHF_TFOLHATOMADOR_SOMA",
                                      "TRG_KRHF_TVERBATOMADOR_SOMA"};

// Company prEmp's month prRef of every employee, whole or split between two takers.
std::string GravaMes(int prEmp, int prRef, bool prTomador) {
    const std::string e = std::to_string(prEmp), r = std::to_string(prRef),
                      n = std::to_string(kColaboradoresGravacao);
    if (!prTomador)
        return "execute block as declare i integer = 1; begin while (i <= " + n + ") do begin "
               "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBINSSFN, BDINSSFN, "
               "BDBIRRFFN, BDIRRFFN, BDBFGTSFN, BDFGTSFN) values (" + e + ", :i, " + r +
               ", '2024-04-05', 3000, 270, 2730, 21, 3000, 240); "
               "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
               e + ", :i, " + r + ", 101, 30, 3000); "
               "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
               e + ", :i, " + r + ", 102, 9, 270); "
               "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (" +
               e + ", :i, " + r + ", 103, 0, 21); i = i + 1; end end";
    return "execute block as declare i integer = 1; declare o integer; begin while (i <= " + n + ") do begin "
           "o = 1; while (o <= 2) do begin "
           "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBINSSFT, "
           "BDINSSFT, BDBIRRFFT, BDIRRFFT, BDBFGTSFT, BDFGTSFT) values (" + e + ", :i, " + r + ", :o, '2024-04-05', "
           "iif(:o = 1, 2000, 1000), iif(:o = 1, 180, 90), iif(:o = 1, 1820, 910), iif(:o = 1, 14, 7), "
           "iif(:o = 1, 2000, 1000), iif(:o = 1, 160, 80)); "
           "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
           "BDVALVFT) values (" + e + ", :i, " + r + ", :o, 101, iif(:o = 1, 20, 10), iif(:o = 1, 2000, 1000)); "
           "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
           "BDVALVFT) values (" + e + ", :i, " + r + ", :o, 102, 9, iif(:o = 1, 180, 90)); "
           "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
           "BDVALVFT) values (" + e + ", :i, " + r + ", :o, 103, 0, iif(:o = 1, 14, 7)); "
           "o = o + 1; end i = i + 1; end end";
}

// The statements that delete company prEmp's month prRef, pay items first, as a recalculation does.
std::vector<std::string> ApagaMes(int prEmp, int prRef, bool prTomador) {
    const std::string w = " where BDCODEMP = " + std::to_string(prEmp) + (prTomador ? " and BDREFTOMADOR = " : " and BDREFFN = ") +
                          std::to_string(prRef);
    if (prTomador)
        return {"delete from KRHF_EMP_TVERBATOMADOR" + w, "delete from KRHF_EMP_TFOLHATOMADOR" + w};
    return {"delete from KRHF_EMP_TVERBAFN" + w, "delete from KRHF_EMP_TFOLHANORMAL" + w};
}

// Company 1's March stored whole, company 2's split, pay item 199 in the catalogue and in no month.
const std::string& BancoGravacao() {
    return BancoBench(
        "folha-mes-gravacao",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Inteira')",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Por tomador')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Salario', '0.001.0.0')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'INSS', '0.002.1.0')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (103, 'IRRF', '0.003.1.0')",
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (199, 'Sem uso', '0.004.0.0')",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (101, 200001, 0, 1)",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (102, 200001, 1, 4)",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (103, 200001, 1, 0)",
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (199, 200001, 0, 0)",
          "execute block as declare i integer = 1; begin while (i <= " + std::to_string(kColaboradoresGravacao) +
              ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, :i, 'A'); "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (2, :i, 'B'); i = i + 1; end end",
          GravaMes(1, 202403, false), GravaMes(2, 202403, true)}});
}

// One attachment and the transaction a side left open, undone before the next side runs.
struct TGravador {
    TConexaoBruta B{BancoGravacao()};
    Firebird::ITransaction* Aberta = nullptr;
    bool Ativos = true;

    // Undoes the open side, and reads the tables through so that the versions it left are gone
    // before the next side runs (the engine collects them as it reads).
    void Desfaz() {
        if (!Aberta) return;
        Aberta->rollback(&B.St);
        Aberta = nullptr;
        Firebird::ITransaction* t = B.Inicia();
        B.Att->execute(&B.St, t, 0,
                       "execute block as declare n integer; begin "
                       "select count(*) from KRHF_EMP_TFOLHANORMAL into :n; select count(*) from KRHF_EMP_TVERBAFN into :n; "
                       "select count(*) from KRHF_EMP_TFOLHATOMADOR into :n; "
                       "select count(*) from KRHF_EMP_TVERBATOMADOR into :n; select count(*) from KRHF_TOM_NORMAL_MES into :n; "
                       "select count(*) from KRHF_TOM_NORMAL_VERBAS into :n; "
                       "select count(*) from KRHF_FORMA_FOLHA_TRAVA into :n; end",
                       3, nullptr, nullptr, nullptr, nullptr);
        t->commit(&B.St);
    }
    // The form and sums triggers on or off, committed before the side runs.
    void Gatilhos(bool prAtivos) {
        if (prAtivos == Ativos) return;
        Firebird::ITransaction* t = B.Inicia();
        for (const char* g : kGatilhosFolha)
            B.Att->execute(&B.St, t, 0, (std::string("alter trigger ") + g + (prAtivos ? " active" : " inactive")).c_str(),
                           3, nullptr, nullptr, nullptr, nullptr);
        t->commit(&B.St);
        Ativos = prAtivos;
    }
    // prComandos in a transaction of its own, timed from its first statement, left open.
    void Roda(TCronometro& c, bool prAtivos, const std::vector<std::string>& prComandos) {
        Desfaz();
        Gatilhos(prAtivos);
        Aberta = B.Inicia();
        c.Inicia();
        for (const std::string& s : prComandos)
            B.Att->execute(&B.St, Aberta, 0, s.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
    }
    ~TGravador() {
        try {
            Desfaz();
            Gatilhos(true);
        } catch (...) {
        }
    }
};

// Our side's and the baseline's statements, and whether each runs with the triggers on.
void BM_Gravacao(benchmark::State& state, std::vector<std::string> prNosso, bool prNossoAtivos,
                 std::vector<std::string> prBruto, bool prBrutoAtivos) {
    try {
        TGravador g;
        Intercala(
            state, [&](TCronometro& c) { g.Roda(c, prNossoAtivos, prNosso); },
            [&](TCronometro& c) { g.Roda(c, prBrutoAtivos, prBruto); }, 3, true);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

std::vector<std::string> Recalcula(int prEmp, bool prTomador) {
    std::vector<std::string> s = ApagaMes(prEmp, 202403, prTomador);
    s.push_back(GravaMes(prEmp, 202403, prTomador));
    return s;
}

void Registra() {
    const auto reg = [](const char* prNome, std::vector<std::string> a, bool aAtivos, std::vector<std::string> b,
                        bool bAtivos) {
        benchmark::RegisterBenchmark(prNome, BM_Gravacao, a, aAtivos, b, bAtivos)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    // Storing a month: with its triggers against the same rows without them.
    reg("FolhaMesGravacao/Inteira", {GravaMes(1, 202405, false)}, true, {GravaMes(1, 202405, false)}, false);
    reg("FolhaMesGravacao/PorTomador", {GravaMes(2, 202405, true)}, true, {GravaMes(2, 202405, true)}, false);
    reg("FolhaMesGravacao/PorTomadorContraInteira", {GravaMes(2, 202405, true)}, true, {GravaMes(1, 202405, false)},
        true);
    // Recalculating it: the stored month deleted and stored again.
    reg("FolhaMesRecalculo/Inteira", Recalcula(1, false), true, Recalcula(1, false), false);
    reg("FolhaMesRecalculo/PorTomador", Recalcula(2, true), true, Recalcula(2, true), false);
    reg("FolhaMesRecalculo/PorTomadorContraInteira", Recalcula(2, true), true, Recalcula(1, false), true);
    reg("FolhaMesApaga/PorTomador", ApagaMes(2, 202403, true), true, ApagaMes(2, 202403, true), false);
    // A catalogue row of a pay item every split month holds, against one of an unused pay item.
    reg("FolhaMesCatalogo/VerbaDeTodosOsMeses",
        {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (102, 202402, 1, 0)"},
        true,
        {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (199, 202402, 0, 4)"},
        true);
}

const int kRegistrado = (Registra(), 0);

}  // namespace

}  // namespace ondrel::bench
