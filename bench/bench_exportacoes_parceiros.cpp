// Partner exports of one company of 10,000 employees (2,000 for the Sólides pass):
// - the SIGA and BLUMOB transport-voucher files, against plain code that formats a raw fetch of
//   the same rows (the same statements) into the same files; the files of both sides must be
//   equal byte for byte, and BLUMOB's voucher check is read once per run;
// - a tax-register guide linked to 10,000 employees, against raw prepared inserts of the guide and
//   its links in one transaction;
// - the Sólides collaborator pass against the tests' local HTTPS server answering at once, against
//   plain code that fetches the same rows raw, posts the same bodies with libcurl and writes the
//   same exchange files.
// Reported: each side's time, the ratio ("razao"), statements per record where it applies.
// ONDREL_BENCH_VT_COLABORADORES sets the number of employees (default 10,000).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <firebird/Interface.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/BenchBancoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "core/uClasses_RH.h"
#include "exports/partners/uExportacaoSolidesGeracao.h"
#include "exports/partners/uExportacaoVT.h"
#include "exports/taxes/uExportacaoImpostosDBMGR.h"
#include "framework/FBClient.h"
#include "framework/StdCtrls.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdit_Diretorio_Padrao_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uIdHTTPSSL_MIRTO.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uStatusProcesso.h"
#include "support/ServidorHTTPLocal.h"

using namespace ondrel;
namespace fs = std::filesystem;

namespace {

// Text that is not a number turns into 0 in atoi, so an unset, unreadable, zero or negative
// setting falls back to 10,000.
int ColaboradoresVT() {
    const char* e = std::getenv("ONDREL_BENCH_VT_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// The number of employees is part of the database name, so runs of different sizes ask for
// different databases. Company 1 has that many employees and serves the voucher and guide
// benchmarks; company 2 has 2,000 for the Sólides pass.
const std::string& BancoParceiros() {
    const std::string n = std::to_string(ColaboradoresVT());
    // Values come from the counter i. Employee 7 gets postcode 89010-007, 20 + mod(7, 5) = 22
    // vouchers and the calculation flag TRUE. Each tenth employee gets FALSE, so BLUMOB's check
    // has rows to leave out.
    return bench::BancoBench(
        "parceiros" + n,
        {{"insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SC')",
          "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (1, 'Blumenau', 1)",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202001, 'Empresa', 1)",
          "insert into KRHF_BASE_TITINERARIOS (BDCODITI, BDDESCITI, BDVALITI) values (1, 'Linha', 6.45)",
          "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDCLASSIMP, BDDIAVENC) values (561, 'IRRF', '01.01.01.05.0001', 20)",
          "execute block as declare i integer = 1; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATANASCCOL, BDDATAADMCOL) values (1, :i, "
              "lpad(:i, 11, '0'), dateadd(mod(:i, 9000) day to date '1970-01-01'), '2020-01-01'); "
              "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, :i, 202001); "
              "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, :i, '2020-01-01'); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDENDCOL, BDNUMCOL, "
              "BDCOMPLCOL, BDBAICOL, BDCEPCOL, BDEMAILCOL) values (1, :i, 202001, 'Colaborador ' || :i, 1, 'Rua ' || :i, "
              ":i, 'Apto ' || mod(:i, 40), 'Centro', '89010-' || lpad(mod(:i, 1000), 3, '0'), 'c' || :i || '@x.com'); "
              "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL) values (1, :i, 'Mae ' || :i); "
              "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDRGCOL) values (1, :i, 202001, "
              "'12.' || :i || '-X'); "
              "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDCALCVALTRANSCOL) values (1, :i, 202001, "
              "iif(mod(:i, 10) = 0, 'FALSE', 'TRUE')); "
              "insert into KRHF_EMP_TAPVALTRANS (BDCODEMP, BDCODCOL, BDCOMPETENCIA, BDTPAPURACAO, BDCODITI, "
              "BDQUANTIDADE) values (1, :i, 202403, 1, 1, 20 + mod(:i, 5)); "
              "i = i + 1; end end",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Solides')",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (2, 202001, 'Solides', 1)",
          "execute block as declare i integer = 1; begin while (i <= 2000) do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATANASCCOL, BDDATAADMCOL) values (2, :i, "
          "lpad(:i, 11, '0'), dateadd(mod(:i, 9000) day to date '1970-01-01'), '2020-01-01'); "
          "insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (2, :i, 202001); "
          "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (2, :i, '2020-01-01'); "
          "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDENDCOL, BDNUMCOL, "
          "BDCEPCOL, BDEMAILCOL) values (2, :i, 202001, 'Pessoa ' || :i, 1, 'Rua ' || :i, :i, '89010-100', "
          "'p' || :i || '@x.com'); "
          "i = i + 1; end end"}});
}

// A date column of the raw fetch as dd/mm/yyyy; empty when null.
std::string DataParceiros(bench::TConexaoBruta& b, const TLinhaBrutaBanco& l, int c) {
    // A negative position stands for a column the result lacks, and it has to be tested before the
    // row is indexed with it.
    if (c < 0 || l[c].Nulo) return "";
    unsigned y, m, d;
    // The client library stores a date as a day number; its utility interface splits that into
    // year, month and day.
    b.Master->getUtilInterface()->decodeDate(ISC_DATE(l[c].Data), &y, &m, &d);
    char t[16];
    std::snprintf(t, sizeof t, "%02u/%02u/%04u", d, m, y);
    return t;
}

// Drops all but the ASCII digits, so 12.7-X becomes 127.
std::string SoDigitos(const std::string& s) {
    std::string r;
    for (char c : s) if (c >= '0' && c <= '9') r += c;
    return r;
}
// Fills with spaces on the right or cuts to the first w bytes, so the result is w bytes long in
// both cases: "ab" with 4 becomes "ab" and two spaces. Widths count bytes, not characters.
std::string Dir(const std::string& s, size_t w) { return s.size() >= w ? s.substr(0, w) : s + std::string(w - s.size(), ' '); }
// Fills with zeros on the left, or keeps the last w bytes when the text is too long: "7" with 3
// becomes "007", and "12345" with 3 becomes "345".
std::string Esq(const std::string& s, size_t w) { return s.size() >= w ? s.substr(s.size() - w) : std::string(w - s.size(), '0') + s; }
// Trims spaces only, at both ends. The separate answer for an all-space or empty text is needed
// because find_first_not_of then has no position to cut from.
std::string Apara(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Writes the lines in files of at most 200 records after the model line, as "prefix + 6 + 2 digits".
void GravaArquivosBrutos(const fs::path& prPasta, const std::string& prPrefixo, const std::string& prModelo, int prEmp,
                         const std::vector<std::string>& prLinhas) {
    char nome[64];
    // The two counters move together, i by 200 lines and arq by one file. 450 lines give files of
    // 200, 200 and 50 lines, and an empty list writes none. For company 1 the first SIGA file is
    // SIGA00000101.txt: the company in six digits, the file number in two.
    for (size_t i = 0, arq = 1; i < prLinhas.size(); i += 200, ++arq) {
        std::snprintf(nome, sizeof nome, "%s%06d%02zu.txt", prPrefixo.c_str(), prEmp, arq);
        std::string bytes = prModelo + "\r\n";
        for (size_t j = i; j < std::min(prLinhas.size(), i + 200); ++j) bytes += prLinhas[j] + "\r\n";
        // Binary mode keeps the \r\n as written, which the byte comparison relies on. The
        // temporary stream closes, and so flushes, at the end of the statement.
        std::ofstream(prPasta / nome, std::ios::binary) << bytes;
    }
}

// Reads both folders into maps from file name to content, so the order of the directory listing
// does not matter and a missing, extra or differing file makes them unequal. Two empty folders do
// not count as equal, or a run that wrote nothing would pass.
bool PastasIguais(const fs::path& a, const fs::path& b) {
    std::map<std::string, std::string> x, y;
    for (auto& f : fs::directory_iterator(a)) x[f.path().filename().string()] = std::string(std::istreambuf_iterator<char>(std::ifstream(f.path(), std::ios::binary).rdbuf()), {});
    for (auto& f : fs::directory_iterator(b)) y[f.path().filename().string()] = std::string(std::istreambuf_iterator<char>(std::ifstream(f.path(), std::ios::binary).rdbuf()), {});
    return !x.empty() && x == y;
}

// Our side exports both files and records its statements; the raw side picks the two main queries
// out of that list, fetches them and formats the rows itself. The folders are compared after the
// last pass.
void BM_ValeTransporteSIGAeBLUMOB(benchmark::State& state) {
    const std::string& db = BancoParceiros();
    const int n = ColaboradoresVT();
    SetDialogTestMode(true, mrOk);
    const fs::path base = fs::temp_directory_path() / ("ondrel_bench_vt_" + std::to_string(::getpid()));
    const fs::path pn = base / "nosso", pb = base / "bruto";
    // The statements our side runs, for the baseline to fetch the same rows.
    std::vector<std::string> sqls;
    // Stays installed through all passes and writes into the local vector, so it has to be removed
    // before the function ends.
    SetObservadorSQL([&](const std::string& s) { sqls.push_back(s); });
    uint64_t comandos = 0;
    auto nosso = [&](bench::TCronometro& c) {
        fs::remove_all(pn);
        fs::create_directories(pn);
        // Only the statements of the current pass are kept; otherwise the list would grow with
        // each one.
        sqls.clear();
        c.Inicia();
        // The counter keeps running, so the cost of a pass is the difference between its two
        // readings.
        const uint64_t antes = TFBConnection::StatementsRun();
        for (int w = 0; w < 2; ++w) {
            TEdit_Codigo_Search emp, col;
            emp.Vale(1);
            TEdit ref;
            ref.SetText("202403");
            TEdit_Diretorio_Padrao_QEV dir;
            dir.SetText(pn.string());
            TInconsistencias_QEV inc;
            // Declared after the edits and the inconsistency list, so it is destroyed before them
            // and its raw pointers stay valid for its whole life.
            std::unique_ptr<TExportacaoVTPadrao> e;
            if (w == 0) e = std::make_unique<TExportacaoSIGA>(nullptr);
            else e = std::make_unique<TExportacaoBLUMOB>(nullptr);
            e->FedEmpresa = &emp;
            e->FedColcon = &col;
            e->FedReferencia = &ref;
            e->FedArquivo = &dir;
            e->FInconsistencia = &inc;
            if (!e->Exporta()) state.SkipWithError("nothing exported");
        }
        comandos = TFBConnection::StatementsRun() - antes;
    };
    bench::TConexaoBruta bruta(db);
    auto bruto = [&](bench::TCronometro& c) {
        fs::remove_all(pb);
        fs::create_directories(pb);
        std::string sqlSiga, sqlBlumob, sqlCheck;
        // The statements are recognised by a piece of their text, and the last match wins. Our
        // side must have run first, or both strings stay empty; a change to those names in the
        // exporters' SQL has to be followed here.
        for (const std::string& s : sqls) {
            if (s.find("BDCODEMPSIGA") != std::string::npos) sqlSiga = s;
            if (s.find("SP_EXPORTACAO_VT_BLUMOB") != std::string::npos) sqlBlumob = s;
        }
        c.Inicia();
        Firebird::ITransaction* tra = bruta.Inicia();
        // SIGA
        const TResultadoBrutoBanco siga = BuscaBrutaBanco(bruta, tra, sqlSiga);
        auto t = [](const TLinhaBrutaBanco& l, int c) { return TextoBrutoBanco(l, c); };
        // Positions are looked up by name once per result, so the row loop works by index only.
        const int cCpf = siga.Col("BDCPFCOL"), cNome = siga.Col("BDNOMCOL"), cNasc = siga.Col("BDDATANASCCOL"),
                  cMae = siga.Col("BDNOMMAECOL"), cUf = siga.Col("BDUF"), cEnd = siga.Col("BDENDCOL"),
                  cNum = siga.Col("BDNUMCOL"), cCompl = siga.Col("BDCOMPLCOL"), cBai = siga.Col("BDBAICOL"),
                  cCid = siga.Col("BDNOMCID"), cCep = siga.Col("BDCEPCOL"), cRg = siga.Col("BDRGCOL");
        std::vector<std::string> linhas;
        for (const TLinhaBrutaBanco& l : siga.Linhas) {
            // Builds the record from fixed-width pieces, where order and width decide the layout.
            // The CPF is cut to its digits, filled with zeros to 11 and then with spaces to 25.
            // The pieces up to the city add up to 704 bytes.
            std::string r = Dir(Esq(SoDigitos(t(l, cCpf)), 11), 25) + Dir(Apara(t(l, cNome)), 100) +
                            Dir(DataParceiros(bruta, l, cNasc), 10) + std::string(30, ' ') + Dir(Apara(t(l, cMae)), 49) +
                            std::string(10, '0') + std::string(13, ' ') + Dir(Apara(t(l, cUf)), 2) +
                            Dir(Apara(t(l, cEnd)), 200) + Esq(Apara(t(l, cNum)), 15) + Dir(Apara(t(l, cCompl)), 50) +
                            Dir(Apara(t(l, cBai)), 100) + Dir(Apara(t(l, cCid)), 100);
            std::string cep;
            // Removes only the hyphen, so 89010-007 becomes 89010007.
            for (char ch : Apara(t(l, cCep))) if (ch != '-') cep += ch;
            r += Esq(cep, 8) + Dir(SoDigitos(t(l, cRg)), 15);
            // With 8 bytes of postcode and 15 of RG the record is already 704 + 23 = 727 bytes
            // long; this holds the length at 727 if a piece above is changed.
            linhas.push_back(Dir(r, 727));
        }
        GravaArquivosBrutos(pb, "SIGA", "0100", 1, linhas);
        // BLUMOB, with the check of the month read once
        linhas.clear();
        std::map<std::pair<int64_t, int64_t>, bool> check;
        // One query answers the check for all employees with vouchers in the month. The subquery
        // picks the newest calculation row not later than 202403. The left join keeps employees
        // without such a row, and the case then gives them 0.
        const TResultadoBrutoBanco chk = BuscaBrutaBanco(
            bruta, tra,
            "select A.BDCODEMP, A.BDCODCOL, max(case when UPPER(CALC.BDCALCVALTRANSCOL) = 'TRUE' then 1 else 0 end) "
            "from (select distinct X.BDCODEMP, X.BDCODCOL from KRHF_EMP_TAPVALTRANS X where X.BDCOMPETENCIA = 202403) A "
            "left join KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = A.BDCODEMP and CALC.BDCODCOL = A.BDCODCOL and "
            "CALC.BDREFCOL = (select max(Y.BDREFCOL) from KRHF_EMP_TCOL_CALC Y where Y.BDCODEMP = A.BDCODEMP and "
            "Y.BDCODCOL = A.BDCODCOL and Y.BDREFCOL <= 202403)) group by A.BDCODEMP, A.BDCODCOL");
        for (const TLinhaBrutaBanco& l : chk.Linhas)
            check[{InteiroBrutoBanco(l, 0), InteiroBrutoBanco(l, 1)}] = InteiroBrutoBanco(l, 2) == 1;
        const TResultadoBrutoBanco blu = BuscaBrutaBanco(bruta, tra, sqlBlumob);
        const int bEmp = blu.Col("BDCODEMP"), bCol = blu.Col("BDCODCOL"), bCpf = blu.Col("BDCPFCOL"),
                  bQtd = blu.Col("BDQUANTIDADE"), bVal = blu.Col("BDVALUNI"), bNome = blu.Col("BDNOMCOL");
        for (const TLinhaBrutaBanco& l : blu.Linhas) {
            // An employee missing from the map is treated like one whose flag is not TRUE: no line
            // is written. Employee 10 has FALSE and is left out, employee 11 stays in.
            const auto it = check.find({InteiroBrutoBanco(l, bEmp), InteiroBrutoBanco(l, bCol)});
            if (it == check.end() || !it->second) continue;
            // The value is written in cents without a separator and with at least two digits, so 5
            // cents become 05 and 645 stays as it is.
            std::string cent = std::to_string(CentavosBrutoBanco(l, bVal, true));
            if (cent.size() < 2) cent = std::string(2 - cent.size(), '0') + cent;
            linhas.push_back(SoDigitos(t(l, bCpf)) + "|" + std::to_string(InteiroBrutoBanco(l, bQtd)) + "|" + cent + "|" +
                             t(l, bNome));
        }
        GravaArquivosBrutos(pb, "BLUMOB", "0200", 1, linhas);
        tra->commit(&bruta.St);
    };
    // The raw side depends on statements captured by our side, so our side has to run before it.
    bench::Intercala(state, nosso, bruto, 3, true);
    // The observer refers to the local vector and must not outlive it.
    SetObservadorSQL(nullptr);
    state.counters["colaboradores"] = n;
    // Compares what the last pass of each side left behind, so it has to come before the folder is
    // removed.
    state.counters["arquivos_iguais"] = PastasIguais(pn, pb) ? 1 : 0;
    // Each employee is counted once per export, hence 2 * n records: 40 statements for 10,000
    // employees would give 40 / 20,000 = 0.002.
    state.counters["comandos_por_registro"] = double(comandos) / (2.0 * n);
    fs::remove_all(base);
    SetDialogTestMode(false);
}
BENCHMARK(BM_ValeTransporteSIGAeBLUMOB)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both sides store one guide and n links under a newly drawn key. The tables are emptied before
// each pass, outside the timed part.
void BM_GuiaComDezMilVinculos(benchmark::State& state) {
    const std::string& db = BancoParceiros();
    const int n = ColaboradoresVT();
    bench::TConexaoBruta bruta(db);
    // Deletes the links before the guides they refer to and commits, so that our side, which works
    // on another connection, sees empty tables.
    auto limpa = [&] {
        Firebird::ITransaction* t = bruta.Inicia();
        bruta.Att->execute(&bruta.St, t, 0, "delete from KRH_LISTACOL_IMPOSTO", 3, nullptr, nullptr, nullptr, nullptr);
        bruta.Att->execute(&bruta.St, t, 0, "delete from TDARFPADRAO", 3, nullptr, nullptr, nullptr, nullptr);
        t->commit(&bruta.St);
    };
    auto nosso = [&](bench::TCronometro& c) {
        limpa();
        // Passing true makes the list own its objects, so the items created with new are freed
        // with it. It is filled before the stopwatch starts, since the raw side has no such list
        // to build.
        TStringList lista(true);
        for (int i = 1; i <= n; ++i) {
            auto* it = new TCodColLista;
            it->wEmp = 1;
            it->wCol = i;
            lista.AddObject("", it);
        }
        c.Inicia();
        std::unique_ptr<TEXPORTACAOIMPOSTOSMGR> m(TEXPORTACAOIMPOSTOSMGR::CreateMGR(nullptr, true));
        // Company, tax, month, payment month and type are the values the raw insert carries as
        // literals; a change to one side has to be made on the other too.
        m->SetCODEMPAux(1);
        m->SetCODIMPAux(561);
        m->SetREFEREAux(202403);
        m->SetREFCOMPAux(202404);
        m->SetTIPOAux(1);
        m->CarregaDaoCadImposto();
        // Base 100,000 and value 1,000, as in the raw guide.
        m->InsertImposto(Currency(100000), Currency(1000), lista);
        m->CommitDados();
    };
    auto bruto = [&](bench::TCronometro& c) {
        limpa();
        c.Inicia();
        Firebird::ITransaction* tra = bruta.Inicia();
        // Draws the key before the guide, as the guide and all its links carry it.
        bench::TConsultaBruta chave(bruta, tra, "select gen_id(GEN_TDARFPADRAO_CHAVE, 1) from RDB$DATABASE");
        int64_t k = 0;
        chave.Busca(tra, &k);
        bench::TConsultaBruta guia(bruta, tra,
                                   "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDREFPAG, "
                                   "BDQUOTA, BDBASE, BDVALOR, BDVALORINICIAL, BDMULTA, BDJUROS, BDTOTAL, BDDATAVCTO, "
                                   "BDDATAPAGTO, BDCODPERIODO, BDORDEM) values (1, ?, 561, 202403, 202404, 1, 100000, "
                                   "1000, 1000, 0, 0, 1000, '2024-04-19', '2024-04-19', 202403, 1)");
        // The key comes back as 64 bits and is bound as 32, so it must stay within the range of a
        // 32-bit integer.
        guia.Inteiro(0, int32_t(k));
        guia.St->execute(&bruta.St, tra, guia.In, guia.BIn.data(), nullptr, nullptr);
        // Prepared once and executed n times with new parameters. With 10,000 employees the pass
        // costs one key, one guide insert and 10,000 link inserts, all ended by a single commit.
        bench::TConsultaBruta ins(bruta, tra,
                                  "insert into KRH_LISTACOL_IMPOSTO (BDCODEMP, BDCODCOL, BDCHAVEDARF) values (1, ?, ?)");
        for (int i = 1; i <= n; ++i) {
            ins.Inteiro(0, i);
            ins.Inteiro(1, int32_t(k));
            ins.St->execute(&bruta.St, tra, ins.In, ins.BIn.data(), nullptr, nullptr);
        }
        tra->commit(&bruta.St);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    state.counters["vinculos"] = n;
}
BENCHMARK(BM_GuiaComDezMilVinculos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The write callback of libcurl, which may be called several times for one response, so it
// appends. It must answer the number of bytes it was given, because any other number makes libcurl
// abort the transfer.
size_t RecebeParceiros(char* p, size_t s, size_t n, void* u) {
    static_cast<std::string*>(u)->append(p, s * n);
    return s * n;
}

// Our side sends the collaborators to the local server, and the bodies it received become the
// input of the raw side. The raw time therefore covers the fetch, the posts and the files, but not
// the building of the JSON.
void BM_SolidesColaboradores(benchmark::State& state) {
    const std::string& db = BancoParceiros();
    // Static, so the certificates are made once per process even if the function is entered again.
    static teste::TCertificadosTeste cert;
    if (!cert.Pronto) {
        state.SkipWithError("openssl could not make the test certificates");
        return;
    }
    teste::TServidorHTTPLocal srv(teste::TConfigTLSServidor{cert.Servidor, cert.ServidorChave, ""});
    srv.Roteiro({{201, "{\"id\":1}", "application/json"}});
    const fs::path base = fs::temp_directory_path() / ("ondrel_bench_solides_" + std::to_string(::getpid()));
    const fs::path pn = base / "nosso", pb = base / "bruto";
    std::string sqlColab;
    std::vector<std::string> corpos;
    uint64_t comandos = 0;
    int enviados = 0;
    // Keeps only the collaborator query, recognised by its order clause. The raw side needs that
    // order too, because it pairs rows with bodies by position.
    SetObservadorSQL([&](const std::string& s) {
        if (s.find("ORDER BY COL.BDCODEMP, COL.BDCODCOL") != std::string::npos) sqlColab = s;
    });
    auto nosso = [&](bench::TCronometro& c) {
        fs::remove_all(pn);
        fs::create_directories(pn);
        // The server's list keeps growing and also holds the raw side's posts, so a pass reads
        // only the entries after this mark. If each side sends 2,000, the second pass starts at
        // 4,000.
        const size_t antes = srv.Recebidas().size();
        TEdit_Codigo_Padrao emp;
        emp.Vale(2);
        TEdit_Codigo_Search col;
        TEdit ref, dir;
        ref.SetText("202403");
        dir.SetText(pn.string());
        TCheckListBox itens;
        for (const char* i : {"Cargos", "Unidades", "Departamentos", "Colaboradores", "Ocorrências"}) itens.Items().Add(i);
        // Positions count from 0, so 3 ticks Colaboradores and leaves the other four off.
        itens.SetChecked(3, true);
        TInconsistencias_QEV inc;
        std::unique_ptr<TExportacaoSolidesGeracao> e(TExportacaoSolidesGeracao::CreateMgr(nullptr));
        e->CodEmp = &emp;
        e->CodCol = &col;
        e->Ref = &ref;
        e->Diretorio = &dir;
        e->RegistrosIntegra = &itens;
        e->ExportacaoInicial = true;
        e->URL = srv.URL("/api/");
        e->Token = "tok";
        e->Inconsistencia = &inc;
        // The server's certificate comes from the test's own authority, which the system does not
        // know, so the client must be given that CA file for the TLS check to succeed.
        e->UtilSolides()->IdHTTP()->Config().ArquivoCA = cert.CA;
        c.Inicia();
        const uint64_t antesCmd = TFBConnection::StatementsRun();
        if (!e->GerarExportacao()) state.SkipWithError("nothing sent");
        comandos = TFBConnection::StatementsRun() - antesCmd;
        const auto r = srv.Recebidas();
        enviados = int(r.size() - antes);
        // Replaced in each pass, so the raw side posts the bodies of the latest one.
        corpos.clear();
        for (size_t i = antes; i < r.size(); ++i) corpos.push_back(r[i].Corpo);
    };
    bench::TConexaoBruta bruta(db);
    auto bruto = [&](bench::TCronometro& c) {
        fs::remove_all(pb);
        fs::create_directories(pb / "Solides INTEGRADOS");
        // Copied before the stopwatch starts, so the copy is not timed.
        const std::vector<std::string> enviar = corpos;
        c.Inicia();
        Firebird::ITransaction* tra = bruta.Inicia();
        const TResultadoBrutoBanco linhas = BuscaBrutaBanco(bruta, tra, sqlColab);
        // The rows have already been read into memory, so the transaction can end before the posts
        // begin.
        tra->commit(&bruta.St);
        const int cCol = linhas.Col("BDCODCOL");
        // One handle serves all posts, which lets libcurl keep the connection open instead of
        // repeating the TLS handshake for each employee.
        CURL* h = curl_easy_init();
        const std::string url = srv.URL("/api/externos/colaboradores");
        // Row i goes with body i, and the loop ends with the shorter of the two lists, so neither
        // is read past its end.
        for (size_t i = 0; i < linhas.Linhas.size() && i < enviar.size(); ++i) {
            const std::string codigo = std::to_string(InteiroBrutoBanco(linhas.Linhas[i], cCol));
            const fs::path ultimo = pb / "Solides API - ULTIMO json antes envio - COLABORADOR .json";
            // Written before the send and removed after it, so only the record in the INTEGRADOS
            // folder remains.
            std::ofstream(ultimo, std::ios::binary) << enviar[i];
            std::string resp;
            curl_slist* cab = nullptr;
            for (const char* k : {"Content-Type: application/json", "Authorization: Token token=tok",
                                  "Target-System: QEV - Mirto folha/NV", "Accept: application/json"})
                cab = curl_slist_append(cab, k);
            curl_easy_setopt(h, CURLOPT_URL, url.c_str());
            // libcurl keeps the pointer and does not copy the body, so the string must stay alive
            // and unchanged until the transfer is done. The size is given separately, so the body
            // is not measured by its null character.
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, enviar[i].data());
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(enviar[i].size()));
            curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
            curl_easy_setopt(h, CURLOPT_CAINFO, cert.CA.c_str());
            // This option sets the lowest version accepted, so the connection uses TLS 1.3 or
            // later.
            curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_3));
            curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, RecebeParceiros);
            curl_easy_setopt(h, CURLOPT_WRITEDATA, &resp);
            curl_easy_perform(h);
            long status = 0;
            // libcurl writes a long through this pointer, so the variable must not be made a
            // narrower type.
            curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
            // The header list must outlive the transfer, so it is freed only now; it is built anew
            // for each post.
            curl_slist_free_all(cab);
            std::ofstream(pb / "Solides INTEGRADOS" / ("Solides API COLABORADOR " + codigo + ".json"), std::ios::binary)
                << enviar[i] << "\r\n\r\n" << url << "\r\nStatusCode: " << status << "\r\nExcluir: Não\r\n" << resp;
            std::error_code ec;
            // The error_code form does not throw if the file cannot be removed.
            fs::remove(ultimo, ec);
        }
        curl_easy_cleanup(h);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    SetObservadorSQL(nullptr);
    // The number of requests in our side's last pass, not the number of rows generated.
    state.counters["colaboradores"] = enviados;
    // The test avoids a division by zero when nothing was sent.
    state.counters["comandos_por_registro"] = enviados ? double(comandos) / enviados : 0;
    fs::remove_all(base);
}
BENCHMARK(BM_SolidesColaboradores)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
