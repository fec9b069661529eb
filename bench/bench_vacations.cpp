// The acquisition periods of 2,000 generated employees against a raw fetch of the same rows, in
// the same run. Each employee has vacation records (two periods, the second split in two), leaves
// (some that extend or cost a period), unjustified absences and a union with a vacation rule whose
// condition runs in the formula language. The engine loads each employee with Select_Colaboradores
// and computes GetPeriodosAquisitivos up to a date; the baseline fetches, with the client library
// alone, the same statements that the engine runs (each form prepared once, its values bound) and
// reads every row. The two sides run in turn in one benchmark (median and range of each, and their
// ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <map>

#include "framework/FBLiterals.h"
#include "framework/uObjectDAO.h"
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "vacations/uPeriodoAquisitivo.h"

using namespace ondrel;

namespace {

// Spliced into the SQL that generates the rows and used as the bound of both employee loops, so
// every code from 1 to 2000 that a loop asks for has been inserted.
constexpr int kColaboradores = 2000;

// The reference rows (situations, union, rule, calculation setting) form the first list and the
// generated employees the second, because the employees' rows use codes 1, 2 and 5 from it.
// Variety comes from mod on the employee number: admissions spread over 900 days, the two
// situations alternate, and each employee has 0 to 8 absences, so multiples of 9 have none.
const std::string& BancoFerias() {
    const std::string n = std::to_string(kColaboradores);
    // For employee 10, a is 2018-01-01 plus 130 days, 2018-05-11. The first period is enjoyed
    // whole, 30 days from 14 months after a. The second goes in two parts: 10 days enjoyed and 10
    // of BDQTDABONOFE take the balance from 30 to 10, then 10 more take it to 0. Being even, the
    // employee gets situation 1, and being a multiple of ten, a leave ending 200 days after its
    // start, past that situation's 180.
    return ondrel::bench::BancoBench(
        "vacations",
        {{"insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDTIPOPERDESIT, BDDIASPERDEPERAQUI, BDSUSPMP) "
          "values (1, 'Auxílio doença', 1, 1, 180, 'FALSE')",
          "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDTIPOPERDESIT, BDDIASPERDEPERAQUI, BDSUSPMP) "
          "values (2, 'Licença sem vencimentos', 7, 2, 0, 'FALSE')",
          "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Sindicato')",
          "insert into KRH_BASE_TSIND_FERIAS (BDCODSINTRAB, BDITEMSIND, BDDESCREGRASIND, BDPERIODOSIND, BDCONDSIND, "
          "BDQTDEFERIASSIND) values (5, 1, 'Sem faltas', 1, 'DiasFaltasNJPeriodo = 0', 30)",
          "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDTIPCALCFERCOLINF, BDTIPCALCFERCOLSUP) values "
          "(1, 201001, 2, 5)"},
         {"execute block as declare i integer = 1; declare a date; declare k integer; begin while (i <= " + n +
          ") do begin a = dateadd(mod(:i * 13, 900) day to date '2018-01-01'); "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :i, 0, :a); "
          "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :i, 201801, 5); "
          "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDFIMPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
          "BDFIMPERGOZOFE, BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALDOINIFE, BDSALDOFIMFE, BDCOLETIVASFE, "
          "BDDATAPROCFE) values (1, :i, :a, dateadd(-1 day to dateadd(1 year to :a)), 1, dateadd(14 month to :a), "
          "dateadd(29 day to dateadd(14 month to :a)), dateadd(14 month to :a), 30, 0, 30, 0, 'FALSE', :a); "
          "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDFIMPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
          "BDFIMPERGOZOFE, BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALDOINIFE, BDSALDOFIMFE, BDCOLETIVASFE, "
          "BDDATAPROCFE) values (1, :i, dateadd(1 year to :a), dateadd(-1 day to dateadd(2 year to :a)), 1, "
          "dateadd(26 month to :a), dateadd(9 day to dateadd(26 month to :a)), dateadd(26 month to :a), 10, 10, 30, "
          "10, 'FALSE', :a); "
          "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDFIMPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
          "BDFIMPERGOZOFE, BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALDOINIFE, BDSALDOFIMFE, BDCOLETIVASFE, "
          "BDDATAPROCFE) values (1, :i, dateadd(1 year to :a), dateadd(-1 day to dateadd(2 year to :a)), 2, "
          "dateadd(32 month to :a), dateadd(9 day to dateadd(32 month to :a)), dateadd(32 month to :a), 10, 0, 10, "
          "0, 'FALSE', :a); "
          "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
          "values (1, :i, dateadd(40 month to :a), mod(:i, 2) + 1, dateadd(40 month to :a), "
          "iif(mod(:i, 10) = 0, dateadd(200 day to dateadd(40 month to :a)), dateadd(20 day to dateadd(40 month to :a)))); "
          "k = 0; while (k < mod(:i, 9)) do begin "
          "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
          "BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDCODTIPO) values (1, :i, 202001, dateadd(:k * 3 day to "
          "dateadd(44 month to :a)), 1, 8, 0, 0, 'FALSE', 203); k = k + 1; end "
          "i = i + 1; end end"}});
}

// Late enough to take in all the generated rows: the last admission is 2020-06-18 (899 days after
// 2018-01-01), and its absences start 44 months later, in February 2024.
const TDateTime kDataCalc = EncodeDate(2024, 6, 30);

// Every statement the engine runs for the 2,000 employees, as written, in order (captured once,
// outside the timing).
const std::vector<std::string>& TextosDoMotor() {
    // Static, so the capture runs once per process and later calls return the same list.
    static std::vector<std::string> textos;
    if (!textos.empty()) return textos;
    TComponent owner;
    TPeriodoAquisitivo* m = new TPeriodoAquisitivo(&owner);
    // From here each statement text is appended in the order it runs; the observer must be removed
    // below, or the timed runs would also be recorded.
    SetObservadorSQL([&](const std::string& t) { textos.push_back(t); });
    for (int c = 1; c <= kColaboradores; ++c) {
        // These two calls and their arguments must match those in nosso, or the baseline would
        // replay statements other than the ones being timed.
        m->Select_Colaboradores("BDCODEMP = 1", "BDCODCOL = " + IntToStr(c), 202406, false);
        // The list returned is ignored; the call is made for the statements it issues.
        m->GetPeriodosAquisitivos(1, c, kDataCalc);
    }
    SetObservadorSQL(nullptr);
    return textos;
}

// Both sides in turn, three times each. The baseline runs the same statements with the client
// library alone: each form (the text with its literals as parameters) prepared once in each run,
// its values bound, every row fetched and read.
void BM_Vacations(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoFerias();
    TComponent owner;
    TPeriodoAquisitivo* m = new TPeriodoAquisitivo(&owner);
    auto nosso = [&](bench::TCronometro&) {
        int64_t soma = 0;
        for (int c = 1; c <= kColaboradores; ++c) {
            m->Select_Colaboradores("BDCODEMP = 1", "BDCODCOL = " + IntToStr(c), 202406, false);
            // Computed anew for each employee from what Select_Colaboradores has just loaded, so
            // the order of the two calls matters.
            TListPerAqui* l = m->GetPeriodosAquisitivos(1, c, kDataCalc);
            for (int i = 0; i < l->Count(); ++i)
                soma += l->Items(i)->DiasDireitoFerPeriodo.Raw() + int64_t(l->Items(i)->DataUltPrazo().Val);
        }
        // Keeps the compiler from dropping the sums, which nothing else reads.
        benchmark::DoNotOptimize(soma);
    };
    // One statement to replay: the text to prepare, which is also the key of its form, and the
    // values for its parameters in order.
    struct TExec {
        std::string Chave;
        std::vector<Variant> Valores;
    };
    std::vector<TExec> execs;
    for (const std::string& t : TextosDoMotor()) {
        TSQLParametrizado p;
        // Texts that differ only in their literals share one Chave and so one prepared statement.
        // When LevantaLiterais answers false, the text is kept as written with no values, and the
        // binding loop does nothing for it.
        if (LevantaLiterais(t, p)) execs.push_back({p.Chave, p.Valores});
        else execs.push_back({t, {}});
    }
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    IUtil* util = bruta.Master->getUtilInterface();
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        // A prepared form with its message layouts and its two buffers, for output rows and for
        // parameters, reused by every execution of that form.
        struct TForma {
            IStatement* Stmt;
            IMessageMetadata* In;
            IMessageMetadata* Out;
            std::vector<unsigned char> Buf, Par;
        };
        // Local to the run, so each round pays for preparing its forms again.
        std::map<std::string, TForma> formas;
        int64_t soma = 0;
        for (const TExec& e : execs) {
            auto it = formas.find(e.Chave);
            if (it == formas.end()) {
                TForma f;
                f.Stmt = att->prepare(&st, tra, 0, e.Chave.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
                f.In = f.Stmt->getInputMetadata(&st);
                f.Out = f.Stmt->getOutputMetadata(&st);
                f.Buf.resize(f.Out->getMessageLength(&st));
                f.Par.resize(f.In->getMessageLength(&st));
                it = formas.emplace(e.Chave, std::move(f)).first;
            }
            TForma& f = it->second;
            // Bounded by both counts, so a statement without parameters or without values binds
            // nothing.
            for (unsigned i = 0; i < f.In->getCount(&st) && i < e.Valores.size(); ++i) {
                unsigned char* p = &f.Par[f.In->getOffset(&st, i)];
                *reinterpret_cast<short*>(&f.Par[f.In->getNullOffset(&st, i)]) = 0;
                const Variant& v = e.Valores[i];
                // The lowest bit of a Firebird type code only marks the column as nullable;
                // clearing it lets one case serve both, as 497 and 496 for SQL_LONG.
                switch (f.In->getType(&st, i) & ~1u) {
                    // A varying field is a two-byte length followed by the characters, with no
                    // terminator.
                    case SQL_VARYING: {
                        const std::string s = v.AsString();
                        const uint16_t n = uint16_t(s.size());
                        std::memcpy(p, &n, 2);
                        std::memcpy(p + 2, s.data(), s.size());
                        break;
                    }
                    // A blob parameter travels as an id, so the text is first written to a new
                    // blob in the same transaction.
                    case SQL_BLOB: {
                        const std::string s = v.AsString();
                        ISC_QUAD id;
                        IBlob* b = att->createBlob(&st, tra, &id, 0, nullptr);
                        b->putSegment(&st, unsigned(s.size()), s.data());
                        b->close(&st);
                        std::memcpy(p, &id, sizeof id);
                        break;
                    }
                    case SQL_LONG: { int32_t x = int32_t(v.AsInt64()); std::memcpy(p, &x, 4); break; }
                    case SQL_SHORT: { int16_t x = int16_t(v.AsInt64()); std::memcpy(p, &x, 2); break; }
                    case SQL_INT64: { int64_t x = v.AsInt64(); std::memcpy(p, &x, 8); break; }
                    case SQL_TYPE_DATE: {
                        const std::string s = v.AsString();   // mm/dd/yyyy
                        // For "06/30/2024" the pieces are 2024, 06 and 30, passed as year, month
                        // and day; the encoded date is a four-byte day number.
                        ISC_DATE d = util->encodeDate(unsigned(std::stoi(s.substr(6, 4))), unsigned(std::stoi(s.substr(0, 2))),
                                                      unsigned(std::stoi(s.substr(3, 2))));
                        std::memcpy(p, &d, 4);
                        break;
                    }
                    default: break;
                }
            }
            // Without output columns there is no cursor to open, so the statement is simply
            // executed.
            if (f.Out->getCount(&st) == 0) {
                f.Stmt->execute(&st, tra, f.In, f.Par.data(), nullptr, nullptr);
                continue;
            }
            IResultSet* rs = f.Stmt->openCursor(&st, tra, f.In, f.Par.data(), f.Out, 0);
            const unsigned o0 = f.Out->getOffset(&st, 0);
            // Every row is fetched to the end, but only the first column goes into the sum, which
            // merely keeps the reads alive and is not compared with the engine's.
            while (rs->fetchNext(&st, f.Buf.data()) == IStatus::RESULT_OK) {
                int32_t a = 0;
                std::memcpy(&a, &f.Buf[o0], 4);
                soma += a;
            }
            // The cursor has to be closed before the next execution, which may reuse the same
            // prepared statement.
            rs->close(&st);
        }
        for (auto& [k, f] : formas) {
            f.In->release();
            f.Out->release();
            f.Stmt->free(&st);
        }
        tra->commit(&st);
        benchmark::DoNotOptimize(soma);
    };
    // Must come before the counters below, which divide by the nosso_ms and bruto_ms it leaves in
    // the state.
    bench::Intercala(state, nosso, bruto, 3);
    state.counters["statements"] = double(execs.size());
    // Milliseconds become seconds first: a time of 4000 ms would give 2000 / 4 = 500 employees per
    // second.
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
// One iteration is enough because Intercala does the repeating, and manual time keeps the database
// setup and the statement capture out of the reported figure.
BENCHMARK(BM_Vacations)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
