// A payroll-shaped run against the same work done with the client library alone, in the same run.
// For each of 10,000 generated employees: 30 single-row reads with the keys written into the SQL
// text (10 of the contract, 10 of its situations, 10 of its values by month, as the managers
// build them), 50 formula evaluations whose names are answered from what was read, and 30 result
// rows appended, posted and committed. The baseline reads with three prepared, parameterised
// statements, computes the same numbers in C++ and writes with a prepared UPDATE OR INSERT. The
// two sides run in turn in one benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserFormulaQEV.h"

using namespace ondrel;

namespace {

constexpr int kColaboradores = 10000;
// The seeding block writes company 1 as a literal, so this value and that SQL have to change
// together or the reads find nothing.
constexpr int kEmpresa = 1;

// The tables come in a first group of statements and the block that fills them in a second. Each
// employee gets one contract row, ten situations (BDSEQ 0 to 9) and ten values (BDREF 202401 to
// 202410), the same keys both sides read later. Salaries run from 1500 to 6400, which puts
// employees on both branches of the 3000 test, and hours are a constant 220, so dividing by them
// is always possible.
const std::string& BancoFolha() {
    const std::string n = std::to_string(kColaboradores);
    return ondrel::bench::BancoBench(
        "folha",
        {{"create table TFOLHA_COL (BDCODEMP integer not null, BDCODCOL integer not null, BDNOME varchar(60), "
          "BDSALARIO DM_MONEY, BDADMISSAO date, BDHORAS numeric(9,2), primary key (BDCODEMP, BDCODCOL))",
          "create table TFOLHA_SIT (BDCODEMP integer not null, BDCODCOL integer not null, BDSEQ integer not null, "
          "BDDIAS integer, primary key (BDCODEMP, BDCODCOL, BDSEQ))",
          "create table TFOLHA_VAL (BDCODEMP integer not null, BDCODCOL integer not null, BDREF integer not null, "
          "BDVALOR DM_MONEY, primary key (BDCODEMP, BDCODCOL, BDREF))",
          "create table TFOLHA_RES (BDCODEMP integer not null, BDCODCOL integer not null, BDCODVER integer not null, "
          "BDREF integer, BDVALOR DM_MONEY, primary key (BDCODEMP, BDCODCOL, BDCODVER))"},
         {"execute block as declare i integer = 1; declare k integer; begin while (i <= " + n +
          ") do begin insert into TFOLHA_COL values (1, :i, 'Colaborador ' || :i, 1500 + mod(:i, 50) * 100, "
          "dateadd(mod(:i, 3000) day to date '2010-01-01'), 220); k = 0; while (k < 10) do begin "
          "insert into TFOLHA_SIT values (1, :i, :k, mod(:i + :k, 30)); "
          "insert into TFOLHA_VAL values (1, :i, 202401 + :k, :k * 12.5); k = k + 1; end i = i + 1; end end"}});
}

// Names answered from the employee's rows.
class TParserFolha : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    // Inputs of the next Execute: the caller overwrites them after its reads, and GetValue hands
    // them out while a formula is evaluated.
    Currency Salario, Horas, Valor;
    int Dias = 0;

    // Finds the identifier's index in a table built once, on the first call, and answers from the
    // matching field. The indexes in the table and the case labels must stay paired. A name
    // outside the four goes to the base class.
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        static const TTabelaNomes nomes{{"salario", 0}, {"horas", 1}, {"dias", 2}, {"valor", 3}};
        switch (nomes.Find(Identifer)) {
            case 0: Value = Salario; return true;
            case 1: Value = Horas; return true;
            case 2: Value = Dias; return true;
            case 3: Value = Valor; return true;
            default: return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        }
    }
};

// The raw side repeats these five as one C++ expression, in the same order, so a change here needs
// the same change there to keep the work equal.
const char* const kFormulas[5] = {"salario / 30 * dias", "salario / horas * 1.5 * 10", "se(salario > 3000, salario * 0.11, salario * 0.09)",
                                  "valor + salario * 0.08", "arred(salario / horas * dias, 2)"};

// Both sides in turn, three times each: the managers, the parser and the raw statements made
// once, outside the timing.
void BM_Folha(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoFolha();
    std::unique_ptr<TSQLMGR> colM(TSQLMGR::CreateMgr(nullptr)), sitM(TSQLMGR::CreateMgr(nullptr)),
        valM(TSQLMGR::CreateMgr(nullptr));
    std::unique_ptr<TDAOFactory> resM(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmRHEmpresaCadastro", "tbRes", "TFOLHA_RES", dtFireBird, tpTable));
    TParserFolha parser(nullptr);
    // Converted to strings here so that the timed loop does not build them for each evaluation.
    std::string formulas[5];
    for (int f = 0; f < 5; ++f) formulas[f] = kFormulas[f];
    auto nosso = [&](bench::TCronometro&) {
        for (int c = 1; c <= kColaboradores; ++c) {
            // The leading space matters, because the text is appended directly to the table name.
            // All three reads of this employee share it.
            const std::string chave = " where BDCODEMP = " + IntToStr(kEmpresa) + " and BDCODCOL = " + IntToStr(c);
            Currency soma;
            // The contract text is the same in all ten passes and is read again each time on
            // purpose; only the situation and the month follow k.
            for (int k = 0; k < 10; ++k) {
                colM->CommandText("select BDNOME, BDSALARIO, BDADMISSAO, BDHORAS from TFOLHA_COL" + chave);
                parser.Salario = colM->FN("BDSALARIO").AsCurrency();
                parser.Horas = colM->FN("BDHORAS").AsCurrency();
                sitM->CommandText("select BDDIAS from TFOLHA_SIT" + chave + " and BDSEQ = " + IntToStr(k));
                parser.Dias = sitM->FN("BDDIAS").AsInteger();
                valM->CommandText("select BDVALOR from TFOLHA_VAL" + chave + " and BDREF = " + IntToStr(202401 + k));
                parser.Valor = valM->FN("BDVALOR").AsCurrency();
                // The total runs over all ten passes, so it ends as the sum of 50 results.
                for (int f = 0; f < 5; ++f)
                    soma += parser.Execute(formulas[f], kEmpresa, "202401", "", "", 0, "", nullptr).AsCurrency();
            }
            resM->CheckAbreDataSetInicial();
            // Item codes 100 to 129 complete the primary key, and adding v gives each row a
            // different amount.
            for (int v = 0; v < 30; ++v) {
                resM->Append();
                resM->FN("BDCODEMP").SetAsInteger(kEmpresa);
                resM->FN("BDCODCOL").SetAsInteger(c);
                resM->FN("BDCODVER").SetAsInteger(100 + v);
                resM->FN("BDREF").SetAsInteger(202401);
                resM->FN("BDVALOR").SetAsCurrency(soma + Currency(v));
                resM->Post();
            }
            resM->Commit();
            // Emptied once the rows are committed, so that 30 rows per employee do not pile up in
            // memory to 300,000 over a run.
            resM->GetInstanceFactory()->EmptyDataSet();
        }
    };

    // The same work with the client library alone and the numbers computed in C++: the statements
    // prepared once (a prepared statement belongs to the attachment), each side's run in a
    // transaction of its own, committed (retaining) after every employee.
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    // Holds plain interface pointers with no destructor: copies share them, and the loop after the
    // measurement releases them once. IB and OB are the input and output message buffers.
    struct TStmt {
        IStatement* S;
        IMessageMetadata *In, *Out;
        std::vector<unsigned char> IB, OB;
    };
    ITransaction* traPrep = bruta.Inicia();
    // Buffers take the lengths the metadata reports. The input one starts zeroed, and a zero null
    // indicator means "not null".
    auto prepara = [&](const char* sql) {
        TStmt t;
        t.S = att->prepare(&st, traPrep, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        t.In = t.S->getInputMetadata(&st);
        t.Out = t.S->getOutputMetadata(&st);
        t.IB.assign(t.In->getMessageLength(&st), 0);
        t.OB.assign(t.Out->getMessageLength(&st), 0);
        return t;
    };
    TStmt col = prepara("select BDNOME, BDSALARIO, BDADMISSAO, BDHORAS from TFOLHA_COL where BDCODEMP = ? and BDCODCOL = ?");
    TStmt sit = prepara("select BDDIAS from TFOLHA_SIT where BDCODEMP = ? and BDCODCOL = ? and BDSEQ = ?");
    TStmt val = prepara("select BDVALOR from TFOLHA_VAL where BDCODEMP = ? and BDCODCOL = ? and BDREF = ?");
    TStmt res = prepara("UPDATE OR INSERT INTO TFOLHA_RES (BDCODEMP, BDCODCOL, BDCODVER, BDREF, BDVALOR) "
                        "VALUES (?, ?, ?, ?, ?) MATCHING (BDCODEMP, BDCODCOL, BDCODVER)");
    traPrep->commit(&st);
    // Copies n raw bytes with no conversion, so the caller's type must have the parameter's exact
    // width: 4 for the integers, 8 for the money value. It also marks the parameter as not null.
    auto poe = [&](TStmt& t, unsigned i, const void* v, size_t n) {
        std::memcpy(&t.IB[t.In->getOffset(&st, i)], v, n);
        *reinterpret_cast<short*>(&t.IB[t.In->getNullOffset(&st, i)]) = 0;
    };
    // One fetch is enough because each query gives a full primary key. It relies on the row being
    // there, which the seeding ensures for every key the loops use.
    auto le = [&](TStmt& t, ITransaction* tra) {
        IResultSet* rs = t.S->openCursor(&st, tra, t.In, t.IB.data(), t.Out, 0);
        rs->fetchNext(&st, t.OB.data());
        rs->close(&st);
    };
    // Positions follow the select lists: salary is column 1 and hours column 3 of the contract
    // query. Reordering those columns means changing these indexes.
    const unsigned offSal = col.Out->getOffset(&st, 1), offHoras = col.Out->getOffset(&st, 3);
    const unsigned offDias = sit.Out->getOffset(&st, 0), offValor = val.Out->getOffset(&st, 0);
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        for (int c = 1; c <= kColaboradores; ++c) {
            int32_t emp = kEmpresa, cod = c;
            int64_t soma = 0;   // 4 decimals
            for (int k = 0; k < 10; ++k) {
                poe(col, 0, &emp, 4); poe(col, 1, &cod, 4);
                le(col, tra);
                // Money arrives as a 64-bit integer with four implied decimals: 2200 is read as
                // 22000000.
                int64_t sal; std::memcpy(&sal, &col.OB[offSal], 8);
                // numeric(9,2) fits a 32-bit integer, so 220 hours arrive as 22000.
                int32_t horas; std::memcpy(&horas, &col.OB[offHoras], 4);   // 2 decimals
                int32_t seq = k;
                poe(sit, 0, &emp, 4); poe(sit, 1, &cod, 4); poe(sit, 2, &seq, 4);
                le(sit, tra);
                int32_t dias; std::memcpy(&dias, &sit.OB[offDias], 4);
                int32_t ref = 202401 + k;
                poe(val, 0, &emp, 4); poe(val, 1, &cod, 4); poe(val, 2, &ref, 4);
                le(val, tra);
                int64_t valor; std::memcpy(&valor, &val.OB[offValor], 8);
                double s = double(sal) / 1e4, h = horas / 100.0;
                // The five formulas added up, with llround over hundredths in place of arred(...,
                // 2). Employee 7 with k = 0 has salary 2200, 220 hours, 7 days and value 0: 513.33
                // + 150 + 198 + 176 + 70 = 1107.33.
                double r = s / 30 * dias + s / h * 1.5 * 10 + (s > 3000 ? s * 0.11 : s * 0.09) +
                           (double(valor) / 1e4 + s * 0.08) + double(std::llround(s / h * dias * 100)) / 100;
                // Back to four implied decimals, cutting off the rest: 1107.3333... adds 11073333.
                soma += int64_t(r * 1e4);
            }
            for (int v = 0; v < 30; ++v) {
                int32_t ver = 100 + v, ref = 202401;
                // One whole unit is 10000 at this scale, so this matches the other side's soma +
                // Currency(v).
                int64_t valor = soma + int64_t(v) * 10000;
                poe(res, 0, &emp, 4); poe(res, 1, &cod, 4); poe(res, 2, &ver, 4); poe(res, 3, &ref, 4);
                poe(res, 4, &valor, 8);
                // Both sides write the same keys, so once a run has stored them, later runs update
                // rows; MATCHING on the primary key covers both cases.
                res.S->execute(&st, tra, res.In, res.IB.data(), nullptr, nullptr);
            }
            // Retaining keeps the transaction handle usable for the next employee; the plain
            // commit after the loop ends it.
            tra->commitRetaining(&st);
        }
        tra->commit(&st);
    };
    bench::Intercala(state, nosso, bruto, 3);
    // Has to come after the last run and while bruta still holds the attachment the statements
    // belong to.
    for (TStmt* t : {&col, &sit, &val, &res}) {
        t->In->release();
        t->Out->release();
        t->S->free(&st);
    }
    // Reads nosso_ms, so it must follow Intercala. Milliseconds become seconds first: 20,000 ms
    // would give 10000 / 20 = 500 employees per second.
    state.counters["nosso_colaboradores_por_s"] = kColaboradores / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_colaboradores_por_s"] = kColaboradores / (state.counters["bruto_ms"] / 1e3);
}
// A single iteration, since Intercala already repeats each side itself.
BENCHMARK(BM_Folha)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
