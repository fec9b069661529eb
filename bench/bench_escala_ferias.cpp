// The vacation schedule of 2,000 generated employees as the web upload loads it: CarregarDados
// with the model "FÉRIAS DATA LIMITE", then the latest allowed start (GetDataLimite) of every row.
// Each employee has vacation records (a period taken, the next one open), a leave, a vacation
// notice, a cost-centre allocation, a union with its holidays and a time table whose rest days
// are Saturday and Sunday (every fifth employee rests three weekdays); the company has its own
// holidays and the register national and bank holidays. Rest days are read per employee and
// month and holidays per month once, never per day. The baseline fetches, with the client library
// alone, the same statements our side runs (each form prepared once, its values bound) and reads
// every row; both run in turn in the same benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/FBLiterals.h"
#include "framework/SysUtils.h"
#include "framework/uClientDataSetMem.h"
#include "framework/uComboReportSelect_QEV.h"
#include "framework/uObjectDAO.h"
#include "vacations/uEscala_Ferias.h"

using namespace ondrel;

namespace {

// Both the loop bound of the generating block and the numerator of the per-second counters, so the
// data and the reported rates change together.
constexpr int kColaboradoresEscala = 2000;

// Fills the benchmark database in two lists: first the rows shared by everyone (company, leave
// type, time tables, cost centre, union, holidays), then one block that generates the employees
// pointing at them. The returned reference is what the raw connection opens.
const std::string& BancoEscala() {
    const std::string n = std::to_string(kColaboradoresEscala);
    // The company rows are written with "update or insert ... matching", so they hold whether or
    // not company 1 is already there; the rest are plain inserts. The value 2004 is entered for
    // both the union and the company, which puts a holiday known from two sources in the data,
    // while 1506 belongs to the company alone.
    std::vector<std::string> fixos = {
        "update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa') matching (BDCODEMP)",
        "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201001, 'Empresa') matching "
        "(BDCODEMP, BDREFEMP)",
        "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT, BDTIPOPERDESIT, BDDIASPERDEPERAQUI, BDSUSPMP) "
        "values (1, 'Licença', 11, 0, 0, 'FALSE')",
        "insert into KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD) values (1, '01/01/2000')",
        "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPQUA) values (1, 201001, 1)",
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 2, 'Quarta livre')",
        "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Escritório')",
        "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Sindicato')",
        "insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (5, '2004', 0)",
        "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 2004, 0)",
        "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 1506, 0)"};
    // Writes 14 rows, seven weekdays for each of the two time tables. Days 0 and 6 are rest days
    // in both, and day 3 only in table 2: for dia = 3 the last value is "0" with qh 1 and "1" with
    // qh 2.
    for (int dia = 0; dia < 7; ++dia) {
        const bool d1 = dia == 0 || dia == 6, d2 = d1 || dia == 3;
        for (int qh : {1, 2})
            fixos.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values "
                            "(1, " + IntToStr(qh) + ", " + IntToStr(dia) + ", 1, " +
                            ((qh == 1 ? d1 : d2) ? "1" : "0") + ")");
    }
    int cod = 1;
    for (const char* d : {"01/01/2025", "04/18/2025", "04/21/2025", "05/01/2025", "06/19/2025", "09/07/2025",
                          "10/12/2025", "11/02/2025", "11/15/2025", "12/25/2025"}) {
        // Every fourth code is flagged as a bank holiday, so of the ten dates only codes 4 (05/01)
        // and 8 (11/02) get TRUE.
        fixos.push_back("insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDFERIBANC) values (" +
                        IntToStr(cod) + ", '" + d + "', 'Feriado', '" + (cod % 4 == 0 ? "TRUE" : "FALSE") + "')");
        ++cod;
    }
    // Every date of an employee derives from the admission :a, which is 2022-01-01 plus mod(i *
    // 13, 700) days. Employee 1 is admitted on 2022-01-14, takes 20 days from 2023-03-14 to
    // 2023-04-02, is on leave from 2023-04-14 to 2023-04-26, and has a notice of 2023-12-14 for 30
    // days starting 2024-01-14. The leave starts a month after the vacation does, so the two never
    // overlap. Time table 2 goes to the employees whose number divides by 5.
    return ondrel::bench::BancoBench(
        "escala_ferias",
        {fixos,
         {"execute block as declare i integer = 1; declare a date; begin while (i <= " + n +
          ") do begin a = dateadd(mod(:i * 13, 700) day to date '2022-01-01'); "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, :i, 0, :a); "
          "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, :i, 202001, "
          "'Colaborador ' || :i); "
          "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA, BDCODCENTRO, BDCODTPCC) values "
          "(1, :i, 202001, 1, 1, 7); "
          "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
          "(1, :i, 1, 1, 7, :a); "
          "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :i, 202001, 5); "
          "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, :i, "
          "'2000-01-01', 1, iif(mod(:i, 5) = 0, 2, 1)); "
          "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDFIMPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
          "BDFIMPERGOZOFE, BDDATAPAGFE, BDQTDGOZOFE, BDQTDABONOFE, BDSALDOINIFE, BDSALDOFIMFE, BDCOLETIVASFE, "
          "BDDATAPROCFE, BDREFPAGABOFE) values (1, :i, :a, dateadd(-1 day to dateadd(1 year to :a)), 1, "
          "dateadd(14 month to :a), dateadd(19 day to dateadd(14 month to :a)), dateadd(14 month to :a), 20, 10, 30, "
          "0, 'FALSE', :a, 0); "
          "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
          "values (1, :i, dateadd(15 month to :a), 1, dateadd(15 month to :a), dateadd(12 day to dateadd(15 month to "
          ":a))); "
          "insert into KRH_EMP_TAVISOFERIAS (BDCODEMP, BDCODCOL, BDDATAAVISO, BDINIGOZO, BDQTDGOZO) values (1, :i, "
          "dateadd(23 month to :a), dateadd(24 month to :a), 30); "
          "insert into KRH_EMP_TDET_AVISOFERIAS (BDCODEMP, BDCODCOL, BDDATAAVISO, BDPERAQUI, BDCODFE, BDINIGOZO, "
          "BDQTDGOZO, BDFIMGOZO) values (1, :i, dateadd(23 month to :a), dateadd(1 year to :a), 1, dateadd(24 month "
          "to :a), 30, dateadd(29 day to dateadd(24 month to :a))); "
          "i = i + 1; end end"}});
}

// What our side does: the load and the deadline of every row, as the upload reads it.
int64_t CarregaEscala(TComponent* prDono) {
    // A new object for each call, deleted at the end although it has an owner, so every round
    // loads from scratch and nothing piles up under prDono.
    TEscala_Ferias* e = new TEscala_Ferias(prDono);
    TComboReportSelect_QEV modelo;
    modelo.Items().Add("FÉRIAS DATA LIMITE");
    modelo.SetItemIndex(0);
    // The model, company filter and reference month are plain fields that have to be set before
    // CarregarDados, which receives none of them as arguments.
    e->FModelo = &modelo;
    e->FFiltroCodEmp = "BDCODEMP = 1";
    e->FFiltroRef = 202406;
    e->CarregarDados(nullptr, false, 0);
    int64_t soma = 0;
    TClientDataSet* r = e->FDadosRelatorio;
    for (r->First(); !r->Eof(); r->Next()) {
        const std::string d = e->GetDataLimite(r->FieldByName("BDCODEMP").AsInteger(),
                                               r->FieldByName("BDCODCOL").AsInteger(),
                                               r->FieldByName("BDULTPRAZO").AsDateTime());
        // The deadline comes back as text and is turned into a day number; the sum gives the
        // caller a result that depends on every row, so the calls can't be optimized away.
        soma += int64_t(StrToDate(d).Val);
    }
    // The combo lives on this function's stack and isn't the object's to keep, so the pointer is
    // cleared before the destructor runs.
    e->FModelo = nullptr;
    delete e;
    return soma;
}

// Runs the load once with an SQL observer attached and keeps each statement text in execution
// order, repeats included. Later calls return the stored list. The observer is removed straight
// after the load, otherwise the timed rounds would go on appending to the list and pay for it.
const std::vector<std::string>& TextosDaEscala() {
    static std::vector<std::string> textos;
    if (!textos.empty()) return textos;
    TComponent dono;
    SetObservadorSQL([&](const std::string& t) { textos.push_back(t); });
    CarregaEscala(&dono);
    SetObservadorSQL(nullptr);
    return textos;
}

void BM_EscalaFerias(benchmark::State& state) {
    using namespace Firebird;
    // The database has to exist before TextosDaEscala below, because that call already runs a full
    // load.
    const std::string& db = BancoEscala();
    TComponent dono;
    int64_t linhas = 0;
    auto nosso = [&](bench::TCronometro&) { benchmark::DoNotOptimize(CarregaEscala(&dono)); };
    // One execution to replay: the text to prepare and the values to bind, in parameter order.
    struct TExec {
        std::string Chave;
        std::vector<Variant> Valores;
    };
    std::vector<TExec> execs;
    for (const std::string& t : TextosDaEscala()) {
        TSQLParametrizado p;
        // With its literals lifted out, a statement shares its key with the others that differ
        // only in those values, so they need a single prepare. When nothing can be lifted, the
        // whole text serves as the key with no values.
        if (LevantaLiterais(t, p)) execs.push_back({p.Chave, p.Valores});
        else execs.push_back({t, {}});
    }
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    IUtil* util = bruta.Master->getUtilInterface();
    // One raw round: a single transaction in which the recorded statements are replayed in their
    // order. Preparing and freeing the statements happens inside the round, so their cost is part
    // of the measured time; opening the connection is not.
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        // A prepared statement with its message buffers, reused by every execution with the same
        // key. The interface pointers have no owner here and are released by the loop at the end
        // of the round.
        struct TForma {
            IStatement* Stmt;
            IMessageMetadata* In;
            IMessageMetadata* Out;
            std::vector<unsigned char> Buf, Par;
        };
        std::map<std::string, TForma> formas;
        int64_t soma = 0;
        linhas = 0;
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
            for (unsigned i = 0; i < f.In->getCount(&st) && i < e.Valores.size(); ++i) {
                unsigned char* p = &f.Par[f.In->getOffset(&st, i)];
                *reinterpret_cast<short*>(&f.Par[f.In->getNullOffset(&st, i)]) = 0;
                const Variant& v = e.Valores[i];
                // The low bit of a Firebird type code only marks the column as nullable, so it is
                // masked off: 496 and 497 both reach SQL_LONG.
                switch (f.In->getType(&st, i) & ~1u) {
                    // A varying value is a two-byte length followed by the bytes, without a
                    // terminator.
                    case SQL_VARYING: {
                        const std::string s = v.AsString();
                        const uint16_t n = uint16_t(s.size());
                        std::memcpy(p, &n, 2);
                        std::memcpy(p + 2, s.data(), s.size());
                        break;
                    }
                    // The message carries only the blob's id, so the content is first written to a
                    // new blob in the same transaction and closed, and then the id is bound.
                    case SQL_BLOB: {
                        const std::string s = v.AsString();
                        ISC_QUAD id;
                        IBlob* b = att->createBlob(&st, tra, &id, 0, nullptr);
                        b->putSegment(&st, unsigned(s.size()), s.data());
                        b->close(&st);
                        std::memcpy(p, &id, sizeof id);
                        break;
                    }
                    // Fixed-width text: blanks fill the slot first, and a longer value is cut at
                    // the declared length.
                    case SQL_TEXT: {
                        const std::string s = v.AsString();
                        const unsigned n = f.In->getLength(&st, i);
                        std::memset(p, ' ', n);
                        std::memcpy(p, s.data(), std::min<size_t>(s.size(), n));
                        break;
                    }
                    case SQL_LONG: { int32_t x = int32_t(v.AsInt64()); std::memcpy(p, &x, 4); break; }
                    case SQL_SHORT: { int16_t x = int16_t(v.AsInt64()); std::memcpy(p, &x, 2); break; }
                    case SQL_INT64: { int64_t x = v.AsInt64(); std::memcpy(p, &x, 8); break; }
                    case SQL_TYPE_DATE: {
                        const std::string s = v.AsString();   // mm/dd/yyyy
                        // The pieces are picked by position and passed as year, month, day:
                        // "04/18/2025" gives 2025, 4, 18.
                        ISC_DATE d = util->encodeDate(unsigned(std::stoi(s.substr(6, 4))),
                                                      unsigned(std::stoi(s.substr(0, 2))),
                                                      unsigned(std::stoi(s.substr(3, 2))));
                        std::memcpy(p, &d, 4);
                        break;
                    }
                    default: break;
                }
            }
            // No output columns means the statement returns no rows, so it is executed without a
            // cursor and adds nothing to linhas.
            if (f.Out->getCount(&st) == 0) {
                f.Stmt->execute(&st, tra, f.In, f.Par.data(), nullptr, nullptr);
                continue;
            }
            IResultSet* rs = f.Stmt->openCursor(&st, tra, f.In, f.Par.data(), f.Out, 0);
            const unsigned o0 = f.Out->getOffset(&st, 0);
            while (rs->fetchNext(&st, f.Buf.data()) == IStatus::RESULT_OK) {
                // Takes the first four bytes of the first column whatever its type; the sum has no
                // meaning as a value and only makes each fetched row count as used.
                int32_t a = 0;
                std::memcpy(&a, &f.Buf[o0], 4);
                soma += a;
                ++linhas;
            }
            // The cursor must be closed before the same prepared statement can be opened again for
            // the next execution with its key.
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
    // Has to come before the counters: nosso_ms and bruto_ms are read from the state below, and
    // linhas holds the row count of the last raw round, since each round resets it.
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["statements"] = double(execs.size());
    state.counters["linhas"] = double(linhas);
    // Employees per second from milliseconds: a nosso_ms of 500 gives 2000 / 0.5 = 4000.
    state.counters["nosso_colaboradores_por_s"] = kColaboradoresEscala / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradoresEscala / (state.counters["bruto_ms"] / 1e3);
}
// The function has no iteration loop of its own; a single iteration with manual time leaves the
// repeating and the timing to Intercala.
BENCHMARK(BM_EscalaFerias)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
