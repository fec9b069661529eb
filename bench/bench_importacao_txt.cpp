// The employee TXT import: 10,000 employee lines and 20,000 dependent lines read through the
// import manager (files, lines, lookups, contract rows with their satellites, dependents with
// their data by month and health links) and written on confirmation in one transaction, against
// raw prepared inserts of the same rows (every row the import wrote, fetched untimed, then
// inserted with one prepared statement per table in one transaction). The two sides run in turn;
// before each, the imported rows are removed untimed. Also reported: the statement texts (literals
// lifted, as prepared) the import runs for 500 employee lines and for all of them, which must not
// grow with the file.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/FBLiterals.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "imports/uImportacaoColaboradoresTXTMgr.h"
#include "imports/uLayoutImportacaoTXT.h"
#include "support/EmpresaImportacaoTXT.h"

using namespace ondrel;

namespace {

constexpr int kTxtExistentes = 10000;   // stored employees, 2 dependents each in the file
constexpr int kTxtNovos = 10000;        // employee lines
// Stored codes end at 10,000, so every code from 20001 up belongs to the import; the clean-up and
// the fetch select its rows by that limit.
constexpr int kTxtPrimeiroNovo = 20001;

const std::string& BancoImportacaoTXT() {
    // FUNCAO 0 is the one function inserted here, under code 1, so the import meets both a known
    // name and new ones. The loop runs on the server, creating employees 1 to 10,000 in a single
    // statement.
    return bench::BancoBench(
        "importacao_txt",
        {test::EmpresaImportacaoTXT(),
         {"insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC, BDCODCBO) values (2, 1, 'FUNCAO 0', 411005)",
          "execute block as declare i integer = 1; begin while (i <= " + std::to_string(kTxtExistentes) +
              ") do begin insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL) "
              "values (1, :i, lpad(:i, 11, '0'), date '2020-01-10', date '1990-01-01'); i = i + 1; end end"}});
}

// Layout columns count from 1 and include both ends, hence the shifts by one: a field from 10 to
// 16 replaces seven characters at offset 9. A shorter text leaves blanks on the right; a longer
// one would lengthen the line and move the fields after it, so t must fit.
std::string CampoTxt(std::string l, const std::vector<TCampoLayoutTXT>& prLayout, int prCampo, const std::string& t) {
    const TCampoLayoutTXT& c = prLayout[size_t(prCampo - 1)];
    l.replace(size_t(c.Inicio - 1), std::min(t.size(), size_t(c.Fim - c.Inicio + 1)), t);
    return l;
}

// Zeros(7, 5) gives 00007. A number with more digits than n comes back uncut.
std::string Zeros(int v, int n) {
    std::string s = std::to_string(v);
    return std::string(size_t(std::max(0, n - int(s.size()))), '0') + s;
}

// Employees with one of 20 functions (the first in the catalogue, the others new), the cost
// centre, both health plans; two dependents of each stored employee with health links.
void EscreveArquivos(const std::string& prCol, const std::string& prDep, int prNovos) {
    const auto& lc = GetLayoutColaboradorTXT();
    const auto& ld = GetLayoutDependenteTXT();
    std::ofstream col(prCol, std::ios::binary), dep(prDep, std::ios::binary);
    for (int i = 0; i < prNovos; ++i) {
        // Starting from a full line of blanks keeps every field at its column and leaves those not
        // listed below empty.
        std::string l(size_t(kTamanhoLinhaColaboradorTXT), ' ');
        const std::map<int, std::string> campos = {
            {2, "0000001"}, {4, Zeros(kTxtPrimeiroNovo + i, 6)}, {5, "COLABORADOR " + std::to_string(i)},
            {12, "BLUMENAU"}, {13, "SC"}, {31, Zeros(50000000 + i, 11)}, {50, "19900520"}, {52, "20240301"},
            {53, "01"}, {61, "22000"}, {62, "04400"}, {63, "080000"}, {64, "0000000150000"}, {77, "0800"},
            {79, "00"}, {82, "411005"}, {83, "1"}, {84, "1"}, {86, "0000"}, {87, "0000"}, {88, "0000"},
            {90, "FUNCAO " + std::to_string(i % 20)}, {96, "15"}, {113, "0005"}, {117, "0001"}, {114, "0007"},
            {118, "0002"}};
        for (const auto& [n, t] : campos) l = CampoTxt(l, lc, n, t);
        col << l << "\r\n";
    }
    // Dependents belong to the stored employees, not to the new ones, and are written whatever
    // prNovos is.
    for (int i = 1; i <= kTxtExistentes; ++i)
        for (int d = 1; d <= 2; ++d) {
            std::string l(size_t(kTamanhoLinhaDependenteTXT), ' ');
            const std::map<int, std::string> campos = {{2, "0000001"}, {4, Zeros(i, 5)}, {5, Zeros(d, 5)},
                                                       {6, "DEPENDENTE " + std::to_string(d)}, {7, "20150310"},
                                                       {11, "3"}, {22, "0005"}, {24, "0001"}};
            for (const auto& [n, t] : campos) l = CampoTxt(l, ld, n, t);
            dep << l << "\r\n";
        }
}

// The tables the import writes, with the condition that selects the rows it wrote.
const std::vector<std::pair<std::string, std::string>>& TabelasTXT() {
    static const std::string novos = "BDCODCOL >= " + std::to_string(kTxtPrimeiroNovo);
    // Order matters: the raw side inserts from top to bottom and the clean-up deletes from bottom
    // to top. The dependent tables are taken whole, as they are emptied before each import.
    static const std::vector<std::pair<std::string, std::string>> t = {
        {"KRH_FUNCOES_TFUC", "BDCODTFUC > 1"},
        {"KRH_EMP_TCOLCON", novos},
        {"KRH_EMP_TCOLCON_REF", novos},
        {"KRHF_EMP_TCOLCON_BANCO", novos},
        {"KRHF_EMP_TCOLCON_FGTSGPS", novos},
        {"KRHF_EMP_TCOL_CALC", novos},
        {"KRHF_EMP_TCOLCON_CALC", novos},
        {"KRH_EMP_TCOL_VINC", novos},
        {"KRH_EMP_TCOLCON_VINC", novos},
        {"KRH_EMP_TCOLCON_CAD", novos},
        {"KRH_EMP_TCOLCON_DOCREF", novos},
        {"KRH_EMP_TCOLCON_FIS", novos},
        {"KRH_EMP_TCOL_DOC", novos},
        {"KRH_EMP_TCOLCON_DOC", novos},
        {"KRH_EMP_TCOL_FIS", novos},
        {"KRH_EMP_TCOL_HIST", novos},
        {"KRH_EMP_TCOL_ADM", novos},
        {"KRH_EMP_TCOL_PARENT", novos},
        {"KRH_EMP_TCOLCON_PARTIDA", novos},
        {"KRHF_EMP_TPREPFN", novos},
        {"KRH_EMP_VINC_COL_CONV", novos},
        {"KRHF_EMP_TVERBAS_FIXAS", novos},
        {"KRH_EMP_TDEP", "1 = 1"},
        {"KRH_EMP_TDEP_REF", "1 = 1"},
        {"KRH_EMP_VINC_DEP_CONV", "1 = 1"},
    };
    return t;
}

void LimpaImportacaoTXT() {
    std::vector<std::string> s;
    for (auto it = TabelasTXT().rbegin(); it != TabelasTXT().rend(); ++it) {
        TSQLMGRDoPool q;
        // A table the database does not have is left out, since a delete naming it would fail the
        // script.
        q->CommandText("select count(*) N from RDB$RELATIONS where RDB$RELATION_NAME = " + QuotedStr(it->first), 0);
        if (q->FN("N").AsInteger() > 0) s.push_back("delete from " + it->first + " where " + it->second);
    }
    // Executa_Script reports failure as text, so an empty answer means success; anything else
    // stops the benchmark before it measures on leftover rows.
    const std::string erro = TDAOFactory::Executa_Script(s);
    if (!erro.empty()) throw Exception(erro);
}

// The written columns of a table (computed ones left out), joined by ", ".
std::string ColunasGravaveis(const std::string& prTabela) {
    // Read from the system tables in column order. The same list serves the select and the insert,
    // so the n-th column fetched is the n-th parameter; a table that does not exist gives an empty
    // text.
    TSQLMGRDoPool q;
    q->CommandText("select trim(rf.RDB$FIELD_NAME) N from RDB$RELATION_FIELDS rf join RDB$FIELDS f on "
                   "(f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE) where rf.RDB$RELATION_NAME = " + QuotedStr(prTabela) +
                       " and f.RDB$COMPUTED_BLR is null order by rf.RDB$FIELD_POSITION",
                   0);
    std::string r;
    for (q->First(); !q->Eof(); q->Next()) r += (r.empty() ? "" : ", ") + q->FN("N").AsString();
    return r;
}

// The rows one table received, as fetched messages, ready to be inserted again as they are.
struct TLinhasTabela {
    std::string Insert;
    // The layout of the select's output, used again as the input layout of the insert. The struct
    // does not release it: whoever holds the rows must do so after the last insert.
    Firebird::IMessageMetadata* Meta = nullptr;
    std::vector<std::vector<unsigned char>> Linhas;
};

void BM_ImportacaoTXT(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoImportacaoTXT();
    SetDialogTestMode(true);
    WP_REFERENCIA = 202403;
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("ondrel-bench-txt-" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    const std::string arqCol = (pasta / "col.txt").string(), arqDep = (pasta / "dep.txt").string();
    const std::string arqCol500 = (pasta / "col500.txt").string(), arqDep0 = (pasta / "dep0.txt").string();
    EscreveArquivos(arqCol, arqDep, kTxtNovos);
    EscreveArquivos(arqCol500, arqDep0, 500);
    // EscreveArquivos always writes the dependents too, so this file is emptied: the counts per
    // employee line below must not include them.
    std::ofstream(arqDep0, std::ios::trunc).close();

    auto importa = [&](const std::string& prCol, const std::string& prDep, bench::TCronometro* prCron) {
        // The manager keeps pointers to these two edits, so they are declared first and destroyed
        // after it.
        TEdit col, dep;
        col.SetText(prCol);
        dep.SetText(prDep);
        std::unique_ptr<TImportacaoColaboradoresTXTMgr> m(TImportacaoColaboradoresTXTMgr::CreateMgr(nullptr));
        m->FArquivo = &col;
        m->FArquivoDep = &dep;
        m->FCodEmp = 1;
        // Creating the manager and its edits is left out of the time; reading the files and
        // writing the rows are in it.
        if (prCron) prCron->Inicia();
        m->Execute();
        const std::string erro = m->GravaImportacao();
        if (!erro.empty()) throw Exception(erro);
        return m->FInconsist.Count();
    };
    // The statement texts as prepared (literals lifted) for 500 employee lines and for 10,000.
    auto textos = [&](const std::string& prCol) {
        std::set<std::string> chaves;
        LimpaImportacaoTXT();
        // Installed after the clean-up, so its statements are not collected. Texts that differ
        // only in lifted literals share one key and count once; a text that cannot be lifted is
        // kept whole.
        SetObservadorSQL([&](const std::string& s) {
            TSQLParametrizado p;
            chaves.insert(LevantaLiterais(s, p) ? p.Chave : s);
        });
        importa(prCol, arqDep0, nullptr);
        // The observer refers to the local set and has to be removed before the function returns.
        SetObservadorSQL(nullptr);
        return chaves.size();
    };
    const size_t textos500 = textos(arqCol500);
    const size_t textosTodos = textos(arqCol);
    // Statements run per employee line, for 500 lines and for all: constant.
    auto instrucoes = [&](const std::string& prCol, int prLinhas) {
        LimpaImportacaoTXT();
        // The counter is read before and after, and only the difference counts; 1,500 statements
        // for 500 lines would give 3.
        const uint64_t antes = TFBConnection::StatementsRun();
        importa(prCol, arqDep0, nullptr);
        return double(TFBConnection::StatementsRun() - antes) / prLinhas;
    };
    const double instr500 = instrucoes(arqCol500, 500);
    const double instrTodas = instrucoes(arqCol, kTxtNovos);

    // What the import writes, fetched once (untimed) for the raw side.
    LimpaImportacaoTXT();
    // The imported rows stay in the database, where the fetch below reads them. The message count
    // is kept to compare with the timed runs.
    const int avisos = importa(arqCol, arqDep, nullptr);
    bench::TConexaoBruta bruta(db);
    std::vector<TLinhasTabela> tabelas;
    size_t linhasGravadas = 0;
    {
        ITransaction* tra = bruta.Inicia();
        for (const auto& [tabela, onde] : TabelasTXT()) {
            const std::string cols = ColunasGravaveis(tabela);
            if (cols.empty()) continue;
            IStatement* st = bruta.Att->prepare(&bruta.St, tra, 0, ("select " + cols + " from " + tabela + " where " + onde).c_str(),
                                                3, IStatement::PREPARE_PREFETCH_METADATA);
            TLinhasTabela t;
            t.Meta = st->getOutputMetadata(&bruta.St);
            std::string marcas;
            for (unsigned i = 0; i < t.Meta->getCount(&bruta.St); ++i) marcas += i ? ", ?" : "?";
            t.Insert = "insert into " + tabela + " (" + cols + ") values (" + marcas + ")";
            // One buffer receives every row, and push_back keeps a copy, null flags included.
            std::vector<unsigned char> buf(t.Meta->getMessageLength(&bruta.St));
            IResultSet* rs = st->openCursor(&bruta.St, tra, nullptr, nullptr, t.Meta, 0);
            while (rs->fetchNext(&bruta.St, buf.data()) == IStatus::RESULT_OK) t.Linhas.push_back(buf);
            rs->close(&bruta.St);
            st->free(&bruta.St);
            linhasGravadas += t.Linhas.size();
            tabelas.push_back(std::move(t));
        }
        tra->commit(&bruta.St);
    }

    int avisosNosso = 0;
    auto nosso = [&](bench::TCronometro& c) {
        LimpaImportacaoTXT();
        avisosNosso = importa(arqCol, arqDep, &c);
    };
    size_t linhasBrutas = 0;
    auto bruto = [&](bench::TCronometro& c) {
        LimpaImportacaoTXT();
        // Prepares, inserts and commit are all timed, as on our side, where the transaction is
        // part of the import.
        c.Inicia();
        ITransaction* tra = bruta.Inicia();
        size_t n = 0;
        for (TLinhasTabela& t : tabelas) {
            if (t.Linhas.empty()) continue;
            // No metadata is asked for, because the layout kept from the select describes the
            // parameters; the messages go back byte for byte.
            IStatement* st = bruta.Att->prepare(&bruta.St, tra, 0, t.Insert.c_str(), 3, 0);
            for (auto& l : t.Linhas) {
                st->execute(&bruta.St, tra, t.Meta, l.data(), nullptr, nullptr);
                ++n;
            }
            st->free(&bruta.St);
        }
        tra->commit(&bruta.St);
        linhasBrutas = n;
    };
    bench::Intercala(state, nosso, bruto, 3, false);
    // Released only after the last raw run, which still needed the layouts, and while the
    // connection is open.
    for (auto& t : tabelas) t.Meta->release();
    LimpaImportacaoTXT();
    std::filesystem::remove_all(pasta);
    // The last raw run must have written as many rows as were fetched, otherwise the two times
    // compare different work.
    if (linhasBrutas != linhasGravadas) state.SkipWithError("raw side wrote other rows");
    if (avisosNosso != avisos) state.SkipWithError("our side's messages changed between runs");
    state.counters["linhas_arquivo"] = double(kTxtNovos + 2 * kTxtExistentes);
    state.counters["linhas_gravadas"] = double(linhasGravadas);
    state.counters["mensagens"] = double(avisos);
    state.counters["textos_500_linhas"] = double(textos500);
    state.counters["textos_10000_linhas"] = double(textosTodos);
    state.counters["instrucoes_por_linha_500"] = instr500;
    state.counters["instrucoes_por_linha_10000"] = instrTodas;
}
BENCHMARK(BM_ImportacaoTXT)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
