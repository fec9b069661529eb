// Passwords of the per-employee report PDFs: the company's parameters in force choose none, the
// CPF digits or the birth date with its separator; file names are parsed as whole numbers; the
// notice and e-mail texts; and every PDF the report writes is read back by poppler, a reader apart
// from the writer, which opens it with the password and refuses it without.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/GravacaoInteira.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/uRelatorio_Colaborador_Padrao_RH_Filtro.h"
#include "ui/uUtil_SenhaArquivoPDF.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Report data: company, employee and month per row, in the given order.
std::unique_ptr<TClientDataSet> DadosRel(const std::vector<std::array<int, 3>>& prLinhas) {
    // The position of a field carries its meaning: l[0] goes to the company, l[1] to the employee
    // and l[2] to the month, because Fields(i) is addressed by index. Reordering the AddFieldDef
    // calls would swap the columns for callers that pass plain triples such as {31, 1, 202405}.
    auto d = std::make_unique<TClientDataSet>(nullptr);
    d->AddFieldDef("BDCODEMP", ftInteger);
    d->AddFieldDef("BDCODCOL", ftInteger);
    d->AddFieldDef("BDREFERENCIA", ftInteger);
    d->CreateDataSet();
    for (auto& l : prLinhas) {
        d->Append();
        for (int i = 0; i < 3; ++i) d->Fields(i).SetAsInteger(l[i]);
        d->Post();
    }
    return d;
}

// Codigo is the raw status given by pclose, not the exit code: on Linux a command that exits with
// 1 leaves 256 here. Compare it with zero and nothing finer.
struct SaidaCmd {
    int Codigo;
    std::string Texto;
};
// The command is parsed by the shell, so the caller has to quote paths and passwords. Standard
// error is merged into the output, which lets a failed assertion print poppler's complaint.
// Reading to end of file before pclose keeps a long output from blocking the child on a full pipe
// while the test waits for it.
SaidaCmd Roda(const std::string& prCmd) {
    SaidaCmd r{0, ""};
    FILE* p = popen((prCmd + " 2>&1").c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.Texto.append(buf, n);
    r.Codigo = pclose(p);
    return r;
}

}  // namespace

class SenhaArquivoPDFTest : public DbTest {
protected:
    // This static method hides the one of DbTest, so the base one is called by name, and first, as
    // the inserts need its database. Third party 700 worked and was paid in 202405, while 701 was
    // paid in 202406; the month filter is tested on that difference.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            // company 31: birth date with "-"; 32: CPF; 33: none; 34: birth date with "--", from 202301
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDSENHAARQEMP, BDSENHAARQEMPSEP) values (31, 202001, 2, '-')",
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDSENHAARQEMP, BDSENHAARQEMPSEP) values (32, 202001, 1, null)",
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDSENHAARQEMP) values (33, 202001, null)",
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDSENHAARQEMP, BDSENHAARQEMPSEP) values (34, 202001, 0, '')",
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDSENHAARQEMP, BDSENHAARQEMPSEP) values (34, 202301, 2, '--')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDDATANASCCOL) values (31, 1, '2020-01-01', '1985-03-07')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDDATANASCCOL) values (31, 2, '2020-01-01', null)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDDATANASCCOL) values (32, 5, '2020-01-01', '1990-12-25')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (32, 5, '123.456.789-09')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDDATANASCCOL) values (33, 1, '2020-01-01', '1970-01-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDDATANASCCOL) values (34, 9, '2020-01-01', '2001-02-03')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (700, '987.654.321-00')",
            "insert into TTERCEIRO_RH (BDCODTER, BDDATANASCTER) values (700, '1966-06-16')",
            "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (701, '111.222.333-44')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDREFPAGSERV) values (32, 700, 1, 202405, 202405)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFSERV, BDREFPAGSERV) values (32, 701, 2, 202405, 202406)",
        });
    }

    // The manager receives a raw pointer to the data, so the dataset is handed back through
    // prDados and must outlive the manager. Callers declare it before the manager, which makes it
    // the later of the two to be destroyed.
    std::unique_ptr<TUtil_SenhaArquivoPDF> Senhas(const std::vector<std::array<int, 3>>& prLinhas,
                                                  std::unique_ptr<TClientDataSet>& prDados) {
        std::unique_ptr<TUtil_SenhaArquivoPDF> s(TUtil_SenhaArquivoPDF::CreateMgr(nullptr));
        prDados = DadosRel(prLinhas);
        s->SetDatasetDados(prDados.get());
        return s;
    }
    // Rows come out in the order the password dataset keeps, not in the order of the report data,
    // and its cursor ends past the last record.
    std::vector<std::tuple<int, int, std::string>> Linhas(TUtil_SenhaArquivoPDF& s) {
        std::vector<std::tuple<int, int, std::string>> r;
        TClientDataSet* d = s.DatasetSenhas();
        for (d->First(); !d->Eof(); d->Next())
            r.emplace_back(d->FieldByName("BDCODEMP").AsInteger(), d->FieldByName("BDCODCOL").AsInteger(),
                           d->FieldByName("BDSENHA").AsString());
        return r;
    }
};

TEST_F(SenhaArquivoPDFTest, PasswordsFollowTheParametersInForce) {
    using L = std::vector<std::tuple<int, int, std::string>>;
    // Usa tells whether some company in the data asks for a password, even if one of its employees
    // ends up with an empty one. Diferentes tells whether the companies disagree on the kind, and
    // then the e-mail text drops the description of the format.
    struct Caso {
        const char* Nome;
        std::vector<std::array<int, 3>> Dados;
        L Esperado;
        bool Usa, Diferentes;
        std::string Email;
    };
    // The month of the data picks the parameter row. Company 34 has rows from 202001 (kind 0) and
    // 202301 (kind 2): month 202405 takes the second and gives 03--02--2001, while 202212 still
    // falls under the first and gives no password row at all.
    const std::vector<Caso> casos = {
        {"birth date with '-', one without a date", {{31, 1, 202405}, {31, 2, 202405}},
         L{{31, 1, "07-03-1985"}, {31, 2, ""}}, true, false,
         "\r\nO arquivo PDF esta protegido com senha correspondente a sua data de nascimento, no formato DD-MM-AAAA."},
        {"kinds 1 and 2", {{32, 5, 202405}, {31, 1, 202405}}, L{{31, 1, "07-03-1985"}, {32, 5, "12345678909"}}, true,
         true, "\r\nO arquivo PDF esta protegido com senha."},
        {"kinds 0 and 1: only the second company", {{33, 1, 202405}, {32, 5, 202405}}, L{{32, 5, "12345678909"}},
         true, true, "\r\nO arquivo PDF esta protegido com senha."},
        {"a two-character separator keeps the whole password", {{34, 9, 202405}},
         L{{34, 9, "03--02--2001"}}, true, false,
         "\r\nO arquivo PDF esta protegido com senha correspondente a sua data de nascimento, no formato DD--MM--AAAA."},
        {"parameters in force before the separator month: none", {{34, 9, 202212}}, L{}, false, false, ""},
        {"a non-adjacent repeat is inserted again", {{31, 1, 202405}, {31, 2, 202405}, {31, 1, 202405}},
         L{{31, 1, "07-03-1985"}, {31, 1, "07-03-1985"}, {31, 2, ""}}, true, false,
         "\r\nO arquivo PDF esta protegido com senha correspondente a sua data de nascimento, no formato DD-MM-AAAA."},
        {"company without parameters", {{99, 1, 202405}}, L{}, false, false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TClientDataSet> dados;
        auto s = Senhas(c.Dados, dados);
        EXPECT_EQ(Linhas(*s), c.Esperado);   // in the dataset's key order
        EXPECT_EQ(s->UsaSenhaPDF(), c.Usa);
        EXPECT_EQ(s->TiposDiferentes(), c.Diferentes);
        EXPECT_EQ(s->GetDescricaoEmail(), c.Email);
        // Building the passwords walks the caller's dataset, which must be back on its first
        // record afterwards, or a report printed next would start in the middle.
        EXPECT_EQ(dados->RecNo(), 1);
    }
}

TEST_F(SenhaArquivoPDFTest, NoticeTextsAndFileNames) {
    std::unique_ptr<TClientDataSet> dados;
    auto um = Senhas({{31, 1, 202405}}, dados);
    EXPECT_EQ(um->GetMensagemAvisoSenhaPDF(), "Empresa com parametrização para uso de senha nos arquivos ^PDF gerados.");
    std::unique_ptr<TClientDataSet> dados2;
    auto dois = Senhas({{32, 5, 202405}, {31, 1, 202405}}, dados2);
    EXPECT_EQ(dois->GetMensagemAvisoSenhaPDF(),
              "Existe uma ou mais empresas com parametrização para uso de senha nos arquivos ^PDF gerados.");
    // The flag alone changes the text, since the data stay the same: companies 32 and 31 use
    // different kinds, so the second paragraph is added once the e-mail was asked for.
    dois->ClicouEmail = true;
    EXPECT_EQ(dois->GetMensagemAvisoSenhaPDF(),
              "Existe uma ou mais empresas com parametrização para uso de senha nos arquivos ^PDF gerados.\r\r"
              "Existem empresas com configurações diferentes de senha, por este motivo não é possível inserir o tipo "
              "de senha utilizado na mensagem de aviso da senha no e-mail.");
    // The name is split at underscores: the first piece is the company and the third the employee,
    // and both must be digits alone. "32_x_5" works without a fourth piece, "31_1" has too few,
    // and " 31", "0x1F" and "-1" are refused although a lenient conversion would read them as
    // numbers. Employees 2 and 7 are not in the loaded rows, so they give an empty password.
    const std::vector<std::pair<std::string, std::string>> nomes = {
        {"31_holerite_1_202405.pdf", "07-03-1985"}, {"32_x_5", "12345678909"}, {"31_holerite_2_x.pdf", ""},
        {"31_holerite_7_x.pdf", ""}, {"31_1", ""}, {"31-holerite-1", ""}, {"31_holerite_1 or 1=1_x", ""},
        {" 31_a_1_x", ""}, {"0x1F_a_1_x", ""}, {"31_a_-1_x", ""}, {"", ""},
    };
    for (auto& [nome, senha] : nomes) {
        SCOPED_TRACE(nome);
        EXPECT_EQ(dois->GetSenhaPeloNomeArquivo(nome), senha);
    }
}

TEST_F(SenhaArquivoPDFTest, PeopleQueriesRunOnTheSchema) {
    std::unique_ptr<TUtil_SenhaArquivoPDF> s(TUtil_SenhaArquivoPDF::CreateMgr(nullptr));
    // Filters arrive as plain conditions in lower case and come out in upper case with the table
    // alias in front: "bdcodemp in (31, 32)" becomes "COL.BDCODEMP IN (31, 32)".
    s->FiltroEmp = "bdcodemp in (31, 32)";
    s->FiltroColCon = "bdcodcol = 5";
    EXPECT_EQ(s->GetSQLPessoas(),
              "SELECT COL.BDCODEMP, COL.BDCODCOL, 0 BDCODTER,        COL.BDDATANASCCOL BDDATANASC, DOC.BDCPFCOL BDCPF "
              " FROM KRH_EMP_TCOLCON COL  LEFT OUTER JOIN KRH_EMP_TCOLCON_DOC DOC ON DOC.BDCODEMP = COL.BDCODEMP AND "
              "DOC.BDCODCOL = COL.BDCODCOL WHERE COL.BDCODEMP IN (31, 32) and COL.BDCODCOL = 5");
    // Third parties: restricted by month and by their own condition, found by company and code.
    s->CarregaDadosTerc = true;
    // The filters are set before SetDatasetDados, which runs the query built from them. FiltroRef
    // is matched against both the month of the service and the month of its payment.
    s->FiltroEmp = "bdcodemp = 32";
    s->FiltroRef = "202406";
    s->FiltroTerc = "bdcodter in (700, 701)";
    EXPECT_EQ(s->GetSQLPessoas(),
              "SELECT SERV.BDCODEMP, 0 BDCODCOL, SERV.BDCODTER,        RH.BDDATANASCTER BDDATANASC, TER.BDCGCTER BDCPF "
              " FROM KRH_BASE_TSERVTERC SERV  LEFT OUTER JOIN TTERCEIRO TER ON TER.BDCODTER = SERV.BDCODTER  LEFT "
              "OUTER JOIN TTERCEIRO_RH RH ON RH.BDCODTER = SERV.BDCODTER WHERE SERV.BDCODEMP = 32 and  ((SERV.BDREFSERV "
              "= 202406) or (SERV.BDREFPAGSERV = 202406))  and SERV.BDCODTER IN (700, 701)");
    // The third party's code travels in the employee column. Company 32 uses the CPF, so 701
    // yields its eleven digits, while 700 has no service in 202406 and gets a row with an empty
    // password.
    auto dados = DadosRel({{32, 700, 202406}, {32, 701, 202406}});
    s->SetDatasetDados(dados.get());
    EXPECT_EQ(Linhas(*s), (std::vector<std::tuple<int, int, std::string>>{{32, 700, ""}, {32, 701, "11122233344"}}))
        << "700 worked in 202405 only; 701 was paid in 202406";
    // The month is a whole number, nothing else reaches the query.
    s->FiltroRef = "202406) or (1=1";
    // Assigning the filter raises nothing; the exception comes when the dataset is set and the
    // month is about to enter the query.
    EXPECT_THROW(s->SetDatasetDados(dados.get()), Exception);
}

TEST_F(SenhaArquivoPDFTest, PerEmployeePdfsOpenOnlyWithTheirPassword) {
    // The shell gives a non-zero status when it cannot find the command, so this also detects a
    // machine without poppler.
    if (Roda("pdfinfo -v").Codigo != 0) GTEST_SKIP() << "poppler-utils não instalado (pdfinfo)";
    // The process id separates runs that share the temporary folder, and leftovers of an earlier
    // run with the same id are removed first.
    const std::string pasta = (std::filesystem::temp_directory_path() / ("ondrel_pdf_" + IntToStr(::getpid()))).string();
    std::filesystem::remove_all(pasta);
    auto dados = DadosRel({{31, 1, 202405}, {31, 1, 202405}, {32, 5, 202405}, {33, 1, 202405}});
    std::unique_ptr<TUtil_SenhaArquivoPDF> senhas(TUtil_SenhaArquivoPDF::CreateMgr(nullptr));
    senhas->SetDatasetDados(dados.get());
    TfrRelatorio_Colaborador_Padrao_RH_Filtro form;
    // The form keeps raw pointers to the password object and the dataset, both declared above it
    // so that they outlive it.
    form.FUtilSenhaPDF = senhas.get();
    form.frxDBDados = dados.get();
    form.FPrintType = ptPDF;
    // Not per employee: no password, whatever the object holds.
    EXPECT_EQ(form.GetSenhaPDF("31_holerite_1_x.pdf"), "");
    EXPECT_EQ(form.GetMensagemAvisoSenhaPDF(), "");
    // From here on the password is looked up by file name; the same object gave an empty one while
    // the flag was off.
    form.FClicouPDFCol = true;
    const auto arquivos = form.GeraPDFPorColaborador(pasta, "holerite", "202405", "BDCODEMP", "BDCODCOL");
    // Four records make three files, because the two neighbouring records of employee 1 share one.
    // The check is fatal since the loop indexes esperadas by file position.
    ASSERT_EQ(arquivos.size(), 3u);
    const std::vector<std::string> esperadas = {"07-03-1985", "12345678909", ""};
    for (size_t i = 0; i < arquivos.size(); ++i) {
        SCOPED_TRACE(arquivos[i]);
        const std::string f = "'" + arquivos[i] + "'";
        if (esperadas[i].empty()) {
            auto info = Roda("pdfinfo " + f);
            EXPECT_EQ(info.Codigo, 0) << info.Texto;
            EXPECT_NE(info.Texto.find("Encrypted:       no"), std::string::npos) << info.Texto;
            continue;
        }
        // The final "-" sends the text to standard output, where Roda collects it.
        auto sem = Roda("pdftotext " + f + " -");
        EXPECT_NE(sem.Codigo, 0) << sem.Texto;
        auto errada = Roda("pdftotext -upw 00000000000 " + f + " -");
        EXPECT_NE(errada.Codigo, 0);
        auto info = Roda("pdfinfo -upw '" + esperadas[i] + "' " + f);
        EXPECT_NE(info.Texto.find("algorithm:AES-256"), std::string::npos) << info.Texto;
        auto certa = Roda("pdftotext -upw '" + esperadas[i] + "' " + f + " -");
        EXPECT_EQ(certa.Codigo, 0) << certa.Texto;
        // After the folder and its slash, the first two characters of the file name are the
        // company, such as "31". Finding them in the text proves that the password opened the
        // right employee's report.
        EXPECT_NE(certa.Texto.find("BDCODEMP: " + arquivos[i].substr(pasta.size() + 1, 2)), std::string::npos)
            << certa.Texto;
    }
    // The records walked were written off once each, two of them for the first employee.
    EXPECT_EQ(form.RegistrosBaixados(), 4);
    std::filesystem::remove_all(pasta);
}

// On a full disk a payslip PDF is whole or absent, the earlier one kept, and the run raises the
// full disk instead of handing back an empty file.
TEST_F(SenhaArquivoPDFTest, PerEmployeePdfWholeOrAbsent) {
    auto dados = DadosRel({{31, 1, 202405}, {31, 1, 202405}, {32, 5, 202405}});
    std::unique_ptr<TUtil_SenhaArquivoPDF> senhas(TUtil_SenhaArquivoPDF::CreateMgr(nullptr));
    senhas->SetDatasetDados(dados.get());
    TfrRelatorio_Colaborador_Padrao_RH_Filtro form;
    form.FUtilSenhaPDF = senhas.get();
    form.frxDBDados = dados.get();
    form.FPrintType = ptPDF;
    form.FClicouPDFCol = true;
    std::string pulado;
    // The helper runs the writer for the folder it passes and gives back the content of the
    // finished file, or fills pulado with the reason for skipping.
    const std::string inteiro = ondrel::test::ConfereArquivoInteiro(
        {"payslip PDF", "31_holerite_1_202405.pdf",
         [&](const std::string& prPasta) {
             try {
                 const auto arquivos = form.GeraPDFPorColaborador(prPasta, "holerite", "202405", "BDCODEMP", "BDCODCOL");
                 EXPECT_EQ(arquivos.size(), 2u);
             } catch (const Exception& e) {
                 return e.Message;
             }
             // An empty text means success. It is spelled out as std::string because both returns
             // of the lambda must have one type.
             return std::string();
         }},
        &pulado);
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    EXPECT_EQ(inteiro.rfind("%PDF-", 0), 0u);
    // Starting eight characters before the end leaves room for the five of the marker and up to
    // three of line ending, so a file cut short fails.
    EXPECT_NE(inteiro.find("%%EOF", inteiro.size() - 8), std::string::npos);
}
