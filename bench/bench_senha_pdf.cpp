// Passwords of the per-employee report PDFs: report data of 10,000 employees in 20 companies
// (kinds CPF and birth date alternating), the password object against a raw fetch of the same
// people rows and parameters with the passwords in a plain hash map; and 1,000 encrypted
// per-employee PDFs written through the report form against the same files written with qpdf
// directly. Each pair runs in turn in one benchmark (median and range of each, and their ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

// Nothing here uses qpdf's old PointerHolder: its headers then leave it out (and do not warn of it).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "ui/uRelatorio_Colaborador_Padrao_RH_Filtro.h"
#include "ui/uUtil_SenhaArquivoPDF.h"

using namespace ondrel;

namespace {

constexpr int kEmpresasPDF = 20;
// The CPF below pads the employee code to three digits, and lpad cuts longer text, so above 999
// employees per company the codes would no longer give distinct CPFs.
constexpr int kPorEmpresaPDF = 500;
// The raw query and the file names spell 202405 out as a literal, so a change here has to be made
// there too.
constexpr int kRefPDF = 202405;
// Split over two companies, this gives 500 employees in each, which must not exceed kPorEmpresaPDF
// or the report data would name people the database does not hold.
constexpr int kArquivosPDF = 1000;

// Even companies get kind 1 (CPF) and odd ones kind 2 (birth date), with "-" as separator.
// Employee 7 of company 2 has CPF 123.456.007-02, and employee 7 of any company is born seven days
// after 1970-01-01, on 1970-01-08.
const std::string& BancoSenhaPDF() {
    return bench::BancoBench(
        "senha_pdf",
        {{"execute block as declare e integer = 1; declare c integer; begin while (e <= " + std::to_string(kEmpresasPDF) +
          ") do begin "
          "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDSENHAARQEMP, BDSENHAARQEMPSEP) values (:e, 202001, "
          "iif(mod(:e, 2) = 0, 1, 2), '-'); c = 1; while (c <= " +
          std::to_string(kPorEmpresaPDF) +
          ") do begin "
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDDATANASCCOL) values (:e, :c, '2020-01-10', "
          "dateadd(:c day to date '1970-01-01')); "
          "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (:e, :c, '123.456.' || lpad(:c, 3, "
          "'0') || '-' || lpad(:e, 2, '0')); c = c + 1; end e = e + 1; end end"}});
}

// Builds the rows in memory, ordered by company and then employee. The fields are set by position,
// so the order of the AddFieldDef calls must stay in step with the indexes 0 to 2.
std::unique_ptr<TClientDataSet> DadosRelatorioPDF(int prEmpresas, int prPorEmpresa) {
    auto d = std::make_unique<TClientDataSet>(nullptr);
    d->AddFieldDef("BDCODEMP", ftInteger);
    d->AddFieldDef("BDCODCOL", ftInteger);
    d->AddFieldDef("BDREFERENCIA", ftInteger);
    d->CreateDataSet();
    for (int e = 1; e <= prEmpresas; ++e)
        for (int c = 1; c <= prPorEmpresa; ++c) {
            d->Append();
            d->Fields(0).SetAsInteger(e);
            d->Fields(1).SetAsInteger(c);
            d->Fields(2).SetAsInteger(kRefPDF);
            d->Post();
        }
    return d;
}

std::string Dois(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The raw side: parameters and people read with the client library, passwords in a hash map.
size_t SenhasBrutas(bench::TConexaoBruta& b, std::unordered_map<int64_t, std::string>& prSenhas) {
    using namespace Firebird;
    ThrowStatusWrapper& st = b.St;
    ITransaction* tra = b.Inicia();
    // Kind and separator by company, filled whole before the people are read so that each person
    // costs one lookup instead of a join.
    std::unordered_map<int, std::pair<int, std::string>> tipos;
    {
        // The subquery picks each company's latest parameters at or before the reference; here
        // that is the single 202001 row.
        IStatement* s = b.Att->prepare(&st, tra, 0,
                                       "select BDCODEMP, COALESCE(BDSENHAARQEMP,0), COALESCE(BDSENHAARQEMPSEP,'') "
                                       "from KRHF_BASE_TEMPPAR p where BDREFEMP = (select max(x.BDREFEMP) from "
                                       "KRHF_BASE_TEMPPAR x where x.BDCODEMP = p.BDCODEMP and x.BDREFEMP <= 202405)",
                                       3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* m = s->getOutputMetadata(&st);
        std::vector<unsigned char> buf(m->getMessageLength(&st));
        IResultSet* rs = s->openCursor(&st, tra, nullptr, nullptr, m, 0);
        while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
            int32_t emp;
            std::memcpy(&emp, &buf[m->getOffset(&st, 0)], 4);
            // The low bit of a Firebird type code only marks the column as nullable, so it is
            // cleared to leave the plain type.
            int tipo = int(bench::ValorBruto(buf.data(), m->getOffset(&st, 1), m->getNullOffset(&st, 1), m->getType(&st, 1) & ~1u));
            uint16_t n;
            std::memcpy(&n, &buf[m->getOffset(&st, 2)], 2);
            // A VARCHAR arrives as a two-byte length followed by its bytes, with no terminator, so
            // the string is built from the length.
            tipos[emp] = {tipo, std::string(reinterpret_cast<char*>(&buf[m->getOffset(&st, 2) + 2]), n)};
        }
        rs->close(&st);
        m->release();
        s->free(&st);
    }
    // The outer join keeps employees without a document row; their CPF comes back null.
    IStatement* s = b.Att->prepare(
        &st, tra, 0,
        "SELECT COL.BDCODEMP, COL.BDCODCOL, COL.BDDATANASCCOL, DOC.BDCPFCOL FROM KRH_EMP_TCOLCON COL LEFT OUTER JOIN "
        "KRH_EMP_TCOLCON_DOC DOC ON DOC.BDCODEMP = COL.BDCODEMP AND DOC.BDCODCOL = COL.BDCODCOL",
        3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* m = s->getOutputMetadata(&st);
    std::vector<unsigned char> buf(m->getMessageLength(&st));
    // Offsets do not change between rows, so they are read once before the loop.
    const unsigned o0 = m->getOffset(&st, 0), o1 = m->getOffset(&st, 1), o2 = m->getOffset(&st, 2),
                   n2 = m->getNullOffset(&st, 2), o3 = m->getOffset(&st, 3), n3 = m->getNullOffset(&st, 3);
    IUtil* util = b.Master->getUtilInterface();
    IResultSet* rs = s->openCursor(&st, tra, nullptr, nullptr, m, 0);
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK) {
        int32_t emp, col;
        std::memcpy(&emp, &buf[o0], 4);
        std::memcpy(&col, &buf[o1], 4);
        // For a company without parameters, operator[] inserts kind 0 with an empty separator, and
        // its people then get no entry.
        const auto& [tipo, sep] = tipos[emp];
        std::string senha;
        // Keeps the CPF without its punctuation: "123.456.007-02" becomes "12345600702". With a
        // null CPF the password stays empty, yet the employee is still stored and counted.
        if (tipo == 1 && !*reinterpret_cast<short*>(&buf[n3])) {
            uint16_t n;
            std::memcpy(&n, &buf[o3], 2);
            for (uint16_t i = 0; i < n; ++i) {
                char ch = char(buf[o3 + 2 + i]);
                if (ch != '.' && ch != '-' && ch != '/' && ch != ' ') senha += ch;
            }
        } else if (tipo == 2 && !*reinterpret_cast<short*>(&buf[n2])) {
            ISC_DATE dt;
            std::memcpy(&dt, &buf[o2], 4);
            unsigned a, me, d;
            util->decodeDate(dt, &a, &me, &d);
            // Day, month and year joined by the company's separator: 1970-01-08 with "-" gives
            // "08-01-1970".
            senha = Dois(int(d)) + sep + Dois(int(me)) + sep + std::to_string(a);
        }
        // Company in the high 32 bits, employee in the low ones: company 3, employee 7 gives
        // 12884901895. The unsigned cast stops a negative code from spreading its sign over the
        // company's bits.
        if (tipo != 0) prSenhas[(int64_t(emp) << 32) | uint32_t(col)] = std::move(senha);
    }
    rs->close(&st);
    m->release();
    s->free(&st);
    tra->commit(&st);
    return prSenhas.size();
}

void BM_SenhaPDF_Senhas(benchmark::State& state) {
    const std::string& db = BancoSenhaPDF();
    bench::TConexaoBruta bruta(db);
    auto dados = DadosRelatorioPDF(kEmpresasPDF, kPorEmpresaPDF);
    std::unique_ptr<TUtil_SenhaArquivoPDF> senhas(TUtil_SenhaArquivoPDF::CreateMgr(nullptr));
    size_t nossas = 0, brutas = 0;
    auto nosso = [&](bench::TCronometro&) {
        senhas->SetDatasetDados(dados.get());
        // The count is read inside the timed part, so work done by DatasetSenhas itself is
        // measured too.
        nossas = size_t(senhas->DatasetSenhas()->RecordCount());
    };
    auto bruto = [&](bench::TCronometro&) {
        // A fresh map each round makes every round pay for filling it, and stops an earlier
        // round's entries from hiding a missing one.
        std::unordered_map<int64_t, std::string> mapa;
        brutas = SenhasBrutas(bruta, mapa);
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    const int total = kEmpresasPDF * kPorEmpresaPDF;
    // Both sides must give 20 * 500 = 10,000 passwords. The sample name stands for company 3,
    // employee 7: an odd company, so the birth date 1970-01-08 is expected.
    if (nossas != size_t(total) || brutas != size_t(total) || senhas->GetSenhaPeloNomeArquivo("3_x_7_y") != "08-01-1970")
        state.SkipWithError("wrong passwords");
    state.counters["nosso_linhas_por_s"] = total / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = total / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_SenhaPDF_Senhas)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The baseline's file: the same page and AES-256 protection, written with qpdf.
void PDFDireto(const std::string& prArquivo, const std::string& prLinha, const std::string& prSenha) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFObjectHandle fonte = pdf.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"));
    QPDFObjectHandle fontes = QPDFObjectHandle::newDictionary();
    // The key must match the /F1 named in the page's content stream, or the text has no font.
    fontes.replaceKey("/F1", fonte);
    QPDFObjectHandle rec = QPDFObjectHandle::newDictionary();
    rec.replaceKey("/Font", fontes);
    QPDFObjectHandle pag = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"));
    // The line goes into a PDF string unescaped, so it must hold no unbalanced parentheses or
    // backslashes; the callers' field names and numbers meet this.
    pag.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "BT /F1 10 Tf 12 TL 40 800 Td\n(" + prLinha + ") Tj T*\nET\n"));
    pag.replaceKey("/Resources", rec);
    QPDFPageDocumentHelper(pdf).addPage(pag, false);
    QPDFWriter w(pdf, prArquivo.c_str());
    // Must be set before write. The first argument is the user password asked for on opening,
    // which differs by employee; the second is the owner password, shared by all the files.
    w.setR6EncryptionParameters(prSenha.c_str(), "dono-bench", true, true, true, true, true, true, qpdf_r3p_full, true);
    w.write();
}

void BM_SenhaPDF_Arquivos(benchmark::State& state) {
    // Called for its effect: the people and parameters must exist before the password object is
    // given its data.
    BancoSenhaPDF();
    // The process id keeps two runs at the same time from deleting each other's files.
    const auto base = std::filesystem::temp_directory_path() / ("ondrel_bench_pdf_" + std::to_string(::getpid()));
    // Two companies cover both kinds: company 1 uses the birth date, company 2 the CPF.
    auto dados = DadosRelatorioPDF(2, kArquivosPDF / 2);
    std::unique_ptr<TUtil_SenhaArquivoPDF> senhas(TUtil_SenhaArquivoPDF::CreateMgr(nullptr));
    senhas->SetDatasetDados(dados.get());
    TfrRelatorio_Colaborador_Padrao_RH_Filtro form;
    // The form is given plain pointers; both objects are declared before it and so outlive it.
    form.FUtilSenhaPDF = senhas.get();
    form.frxDBDados = dados.get();
    form.FPrintType = ptPDF;
    form.FClicouPDFCol = true;
    size_t nossos = 0, brutos = 0;
    auto nosso = [&](bench::TCronometro&) {
        std::filesystem::remove_all(base / "nosso");
        nossos = form.GeraPDFPorColaborador((base / "nosso").string(), "ficha", "202405", "BDCODEMP", "BDCODCOL").size();
    };
    auto bruto = [&](bench::TCronometro& c) {
        std::filesystem::remove_all(base / "bruto");
        // Made again after the removal, since PDFDireto opens its file by path and does not create
        // directories.
        std::filesystem::create_directories(base / "bruto");
        c.Inicia();
        // Reset each round, so the check below sees one round's 1,000 files and not the sum of
        // three.
        brutos = 0;
        TClientDataSet* d = dados.get();
        // The dataset is shared by all rounds and the last walk left it at its end, so it is
        // rewound first.
        for (d->First(); !d->Eof(); d->Next()) {
            // Company first and employee third, the layout the password lookup is also given in
            // the other benchmark: "2_ficha_7_202405.pdf" is employee 7 of company 2.
            const std::string nome = d->Fields(0).AsString() + "_ficha_" + d->Fields(1).AsString() + "_202405.pdf";
            PDFDireto((base / "bruto" / nome).string(),
                      "BDCODEMP: " + d->Fields(0).AsString() + "  BDCODCOL: " + d->Fields(1).AsString() +
                          "  BDREFERENCIA: " + d->Fields(2).AsString(),
                      senhas->GetSenhaPeloNomeArquivo(nome));
            ++brutos;
        }
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The counts are already held in variables, so the files can go before the check, whatever its
    // outcome.
    std::filesystem::remove_all(base);
    if (nossos != size_t(kArquivosPDF) || brutos != size_t(kArquivosPDF)) state.SkipWithError("wrong file count");
    state.counters["nosso_arquivos_por_s"] = kArquivosPDF / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_arquivos_por_s"] = kArquivosPDF / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_SenhaPDF_Arquivos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
