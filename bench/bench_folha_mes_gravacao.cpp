// What storing a payroll month costs with the form check, the month's lock and the takers' sums
// kept by the database: a company of 10,000 or 40,000 employees stored whole (a header and three
// pay items each) or split between two service takers (twice that), and recalculated (its stored
// month deleted and stored again, in one transaction), in the same run against
// - the same statements under the form check as it stood before the sums were kept (only the form
//   looked at, on inserts and key moves; no lock, no sums): "Anterior", at most 1.2 wanted for a
//   whole month;
// - the same statements with the form triggers (which also open the month's sums) made inactive:
//   "SemGatilhos";
// - for the split month, its whole twin with every trigger on ("ContraInteira"), and its own cost
//   before the sums ("Anterior"), at most 1.5 wanted; what its own rows cost against its whole
//   twin's with no trigger on either ("PorTomadorSemGatilhos/ContraInteiraSemGatilhos"), the least
//   "ContraInteira" could read.
// A catalogue row of a pay item that every split month holds costs what one of an unused pay item
// does (at most 1.2 wanted). Each side runs in a transaction of its own, timed up to the database's
// work at its commit (the takers' sums are worked out then), undone untimed before the next side
// runs.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"

namespace ondrel::bench {

namespace {

// The triggers of the normal payroll's tables that check the form and take the month's lock, which
// opens the month's takers' sums for the transaction (worked out at its commit).
const char* const kGatilhosFolha[] = {"TRG_KRHF_TFOLHANORMAL_FORMA", "TRG_KRHF_TVERBAFN_FORMA",
                                      "TRG_KRHF_TFOLHATOMADOR_FORMA", "TRG_KRHF_TVERBATOMADOR_FORMA"};

// The form check as it stood before the month's lock and the takers' sums: a procedure that looks
// for the other form of the month, called by each table's trigger on an insert or a key move.
const char* const kFormaAnterior =
    "create procedure BENCH_FORMA_ANTERIOR (PEMP integer, PCOL integer, PREF integer, PTOMADOR integer) as "
    "declare variable WOUTRA integer = 0; declare variable WNOME varchar(200); begin "
    "if (PTOMADOR = 1) then WOUTRA = iif(exists (select 1 from KRHF_EMP_TFOLHANORMAL F where F.BDCODEMP = :PEMP "
    "and F.BDCODCOL = :PCOL and F.BDREFFN = :PREF) or exists (select 1 from KRHF_EMP_TVERBAFN V where "
    "V.BDCODEMP = :PEMP and V.BDCODCOL = :PCOL and V.BDREFFN = :PREF), 1, 0); "
    "else WOUTRA = iif(exists (select 1 from KRHF_EMP_TFOLHATOMADOR F where F.BDCODEMP = :PEMP and "
    "F.BDCODCOL = :PCOL and F.BDREFTOMADOR = :PREF) or exists (select 1 from KRHF_EMP_TVERBATOMADOR V where "
    "V.BDCODEMP = :PEMP and V.BDCODCOL = :PCOL and V.BDREFTOMADOR = :PREF), 1, 0); "
    "if (WOUTRA = 1) then begin select first 1 trim(C.BDNOMCOL) from KRH_EMP_TCOLCON C where C.BDCODEMP = :PEMP "
    "and C.BDCODCOL = :PCOL into :WNOME; exception E_KRH_FOLHA_OUTRA_FORMA 'Colaborador ' || PCOL || "
    "coalesce(' - ' || nullif(WNOME, ''), '') || ' da empresa ' || PEMP || ': outra forma.'; end end";

// Table, its month column, form (1 split) and the name of its trigger of the earlier form check.
struct TFormaAnterior {
    const char* Tabela;
    const char* Mes;
    int Tomador;
    const char* Gatilho;
};
const TFormaAnterior kGatilhosAnteriores[] = {
    {"KRHF_EMP_TFOLHANORMAL", "BDREFFN", 0, "BENCH_TFOLHANORMAL_ANTERIOR"},
    {"KRHF_EMP_TVERBAFN", "BDREFFN", 0, "BENCH_TVERBAFN_ANTERIOR"},
    {"KRHF_EMP_TFOLHATOMADOR", "BDREFTOMADOR", 1, "BENCH_TFOLHATOMADOR_ANTERIOR"},
    {"KRHF_EMP_TVERBATOMADOR", "BDREFTOMADOR", 1, "BENCH_TVERBATOMADOR_ANTERIOR"}};

std::string GatilhoAnterior(const TFormaAnterior& g) {
    const std::string m = g.Mes;
    return std::string("create trigger ") + g.Gatilho + " for " + g.Tabela +
           " inactive before insert or update position 0 as begin if (inserting or new.BDCODEMP is distinct from "
           "old.BDCODEMP or new.BDCODCOL is distinct from old.BDCODCOL or new." + m + " is distinct from old." + m +
           ") then execute procedure BENCH_FORMA_ANTERIOR(new.BDCODEMP, new.BDCODCOL, new." + m + ", " +
           std::to_string(g.Tomador) + "); end";
}

// Which triggers a side runs with: ours, none of the form and sums, or the earlier form check.
enum class TGatilhos { Nossos, Nenhum, Anteriores };

// Company prEmp's month prRef of prN employees, whole or split between two takers.
std::string GravaMes(int prN, int prEmp, int prRef, bool prTomador) {
    const std::string e = std::to_string(prEmp), r = std::to_string(prRef), n = std::to_string(prN);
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

// prN employees of two companies, company 1's March stored whole, company 2's split, pay item 199
// in the catalogue and in no month, and the earlier form check's triggers, inactive.
const std::string& BancoGravacao(int prN) {
    std::vector<std::string> anteriores{kFormaAnterior};
    for (const TFormaAnterior& g : kGatilhosAnteriores) anteriores.push_back(GatilhoAnterior(g));
    return BancoBench(
        "folha-mes-gravacao-" + std::to_string(prN),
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
          "execute block as declare i integer = 1; begin while (i <= " + std::to_string(prN) +
              ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, :i, 'A'); "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (2, :i, 'B'); i = i + 1; end end",
          GravaMes(prN, 1, 202403, false), GravaMes(prN, 2, 202403, true)},
         anteriores});
}

// One attachment and the transaction a side left open, undone before the next side runs.
struct TGravador {
    explicit TGravador(int prN) : B(BancoGravacao(prN)) {}
    TConexaoBruta B;
    Firebird::ITransaction* Aberta = nullptr;
    TGatilhos Ativos = TGatilhos::Nossos;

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
    // The side's triggers made active and the others inactive, committed before the side runs.
    void Gatilhos(TGatilhos prAtivos) {
        if (prAtivos == Ativos) return;
        Firebird::ITransaction* t = B.Inicia();
        const auto altera = [&](const char* g, bool prAtivo) {
            B.Att->execute(&B.St, t, 0, (std::string("alter trigger ") + g + (prAtivo ? " active" : " inactive")).c_str(),
                           3, nullptr, nullptr, nullptr, nullptr);
        };
        for (const char* g : kGatilhosFolha) altera(g, prAtivos == TGatilhos::Nossos);
        for (const TFormaAnterior& g : kGatilhosAnteriores) altera(g.Gatilho, prAtivos == TGatilhos::Anteriores);
        t->commit(&B.St);
        Ativos = prAtivos;
    }
    // prComandos in a transaction of its own, timed from its first statement to its commit's work
    // (the first phase of a two-phase commit: the database's work at commit, the takers' sums among
    // it, without the commit itself), left open.
    void Roda(TCronometro& c, TGatilhos prAtivos, const std::vector<std::string>& prComandos) {
        Desfaz();
        Gatilhos(prAtivos);
        Aberta = B.Inicia();
        c.Inicia();
        for (const std::string& s : prComandos)
            B.Att->execute(&B.St, Aberta, 0, s.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
        Aberta->prepare(&B.St, 0, nullptr);
    }
    ~TGravador() {
        try {
            Desfaz();
            Gatilhos(TGatilhos::Nossos);
        } catch (...) {
        }
    }
};

// Our side's and the baseline's statements, and the triggers each runs with, at prN employees.
void BM_Gravacao(benchmark::State& state, int prN, std::vector<std::string> prNosso, TGatilhos prNossoAtivos,
                 std::vector<std::string> prBruto, TGatilhos prBrutoAtivos) {
    try {
        TGravador g(prN);
        Intercala(
            state, [&](TCronometro& c) { g.Roda(c, prNossoAtivos, prNosso); },
            [&](TCronometro& c) { g.Roda(c, prBrutoAtivos, prBruto); }, 5, true);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

std::vector<std::string> Recalcula(int prN, int prEmp, bool prTomador) {
    std::vector<std::string> s = ApagaMes(prEmp, 202403, prTomador);
    s.push_back(GravaMes(prN, prEmp, 202403, prTomador));
    return s;
}

// One benchmark at prN employees: our statements and triggers against the baseline's.
void Registra(const std::string& prNome, int prN, std::vector<std::string> a, TGatilhos aAtivos,
              std::vector<std::string> b, TGatilhos bAtivos) {
    benchmark::RegisterBenchmark(prNome.c_str(), BM_Gravacao, prN, a, aAtivos, b, bAtivos)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void Registra() {
    using enum TGatilhos;
    for (const int n : {10000, 40000}) {
        const auto reg = [n](const std::string& prNome, std::vector<std::string> a, TGatilhos aAtivos,
                             std::vector<std::string> b, TGatilhos bAtivos) {
            Registra(prNome + "/" + std::to_string(n), n, a, aAtivos, b, bAtivos);
        };
        const std::vector<std::string> inteira{GravaMes(n, 1, 202405, false)}, tomador{GravaMes(n, 2, 202405, true)};
        // Storing a month: with its triggers against the earlier form check, and against none.
        reg("FolhaMesGravacao/Inteira/Anterior", inteira, Nossos, inteira, Anteriores);
        reg("FolhaMesGravacao/PorTomador/Anterior", tomador, Nossos, tomador, Anteriores);
        reg("FolhaMesGravacao/Inteira/SemGatilhos", inteira, Nossos, inteira, Nenhum);
        reg("FolhaMesGravacao/PorTomador/SemGatilhos", tomador, Nossos, tomador, Nenhum);
        reg("FolhaMesGravacao/PorTomador/ContraInteira", tomador, Nossos, inteira, Nossos);
        // What the split month's own rows cost against its whole twin's, with no trigger on either.
        reg("FolhaMesGravacao/PorTomadorSemGatilhos/ContraInteiraSemGatilhos", tomador, Nenhum, inteira, Nenhum);
        // Recalculating it: the stored month deleted and stored again.
        reg("FolhaMesRecalculo/Inteira/Anterior", Recalcula(n, 1, false), Nossos, Recalcula(n, 1, false), Anteriores);
        reg("FolhaMesRecalculo/PorTomador/Anterior", Recalcula(n, 2, true), Nossos, Recalcula(n, 2, true), Anteriores);
        reg("FolhaMesRecalculo/PorTomador/ContraInteira", Recalcula(n, 2, true), Nossos, Recalcula(n, 1, false),
            Nossos);
        reg("FolhaMesApaga/PorTomador/Anterior", ApagaMes(2, 202403, true), Nossos, ApagaMes(2, 202403, true),
            Anteriores);
    }
    // A catalogue row of a pay item every split month holds, against one of an unused pay item.
    Registra("FolhaMesCatalogo/VerbaDeTodosOsMeses", 10000,
             {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (102, 202402, 1, 0)"},
             Nossos,
             {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (199, 202402, 0, 4)"},
             Nossos);
}

const int kRegistrado = (Registra(), 0);

}  // namespace

}  // namespace ondrel::bench
