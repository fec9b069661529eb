// The RAIS file as the export writes it, read back by the strict layout checker: the three
// record lengths, the split of an office's companies into files, and what the driver does with
// companies eSocial replaces, inactive ones, a cancel and a second run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "framework/uBaixaTarefa.h"
#include "framework/uFuncoes_QEV.h"
#include "govreports/ChecaLayoutRais.h"
#include "govreports/RaisTeste.h"
#include "support/ArquivoTemporario.h"
#include "support/GravacaoInteira.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class ArquivoRaisTest : public DbTest {
protected:
    // Googletest also runs this after a test stopped by a failed assertion, so its companies do
    // not turn up in the exports of the next test.
    void TearDown() override { LimpaRais(); }
};

// Gives the first record of the type, or empty text if there is none; a substr beyond the start of
// that empty text would throw, so callers first assert the number of lines.
std::string LinhaCom(const TArquivoRais& a, char prTipo) {
    for (const auto& l : a.Linhas)
        if (l.size() > 22 && l[22] == prTipo) return l;
    return "";
}

}  // namespace

TEST_F(ArquivoRaisTest, EveryLayoutWritesRecordsOfItsLengthThatTheCheckerAccepts) {
    // The name has accents, an apostrophe and more than 52 characters, so one record shows both
    // the cleaning and the cut.
    EmpresaRais(1, 7, 12, "Comércio D'Ávila & Filhos Indústria de Artefatos de Cimento e Concreto Ltda");
    // Employees 1 and 2 have pay in 2019 and employee 3 in 2020, so the number of records shows
    // whether the export keeps to its year.
    ColaboradoresRais(1, 1, 2, 2019, "João Conceição");
    ColaboradoresRais(1, 3, 1, 2020);
    struct Caso {
        int Ano;
        bool Generica;
        char Layout;
    };
    for (const Caso& c : {Caso{2019, false, 'S'}, Caso{2020, false, 'T'}, Caso{2019, true, 'G'}}) {
        SCOPED_TRACE(std::to_string(c.Ano) + (c.Generica ? " generic" : " standard"));
        TTelaRais tela;
        tela.EdAno.SetText(std::to_string(c.Ano));
        tela.CkGenerica.SetChecked(c.Generica);
        std::vector<TBaixaTarefaObrigacao> baixas;
        // The handler holds a reference to baixas, a local of this pass, so it has to be taken off
        // before the pass ends.
        TBaixaTarefa::SetHandlerObrigacao([&](const TBaixaTarefaObrigacao& b) { baixas.push_back(b); });
        ASSERT_TRUE(tela.Drv->Exportar());
        TBaixaTarefa::SetHandlerObrigacao(nullptr);
        // The name joins accountant 12 and office 7, filled to five digits each, with the number
        // of the file within the office.
        const std::string arq = tela.Pasta + "/sub/Rais0001200007_1.dec";
        ASSERT_TRUE(std::filesystem::exists(arq));
        // No temporary file may remain next to the finished one.
        EXPECT_FALSE(std::filesystem::exists(arq + ".tmp"));
        TArquivoRais a = ChecaArquivoRais(arq, c.Layout);
        EXPECT_EQ(a.Erros, std::vector<std::string>{});
        // 2019: two employees with pay; 2020: the third one
        ASSERT_EQ(a.Linhas.size(), c.Ano == 2019 ? 5u : 4u);
        const std::string r1 = LinhaCom(a, '1');
        // the name without accents and apostrophes, cut to its 52 positions
        EXPECT_EQ(r1.substr(23, 52), "Comercio DAvila & Filhos Industria de Artefatos de C");
        EXPECT_EQ(r1.substr(6, 14), "12345678000111");
        // The first record repeats the 14 digits of the first company, followed here by 00.
        EXPECT_EQ(a.Linhas[0].substr(6, 16), "1234567800011100");
        // The last record reads as type 9, 000001 companies and 000002 employees, or 000001
        // employees in 2020.
        EXPECT_EQ(a.Linhas.back().substr(22, 13), c.Ano == 2019 ? "9000001000002" : "9000001000001");
        EXPECT_EQ(a.Linhas[0].substr(223, 9), "200000000");   // not a rectification
        // The accountant has two addresses separated by a semicolon; the first one is written and
        // filled with blanks: 16 + 29 = 45 positions.
        EXPECT_EQ(a.Linhas[0].substr(240, 45), std::string("jose@exemplo.com") + std::string(29, ' '));
        // A successful export reports its single company once as a finished task.
        ASSERT_EQ(baixas.size(), 1u);
        EXPECT_EQ(baixas[0].TipoImpressao, 15);
        EXPECT_EQ(baixas[0].Codigo, 18);
        EXPECT_EQ(baixas[0].CodEmp, 1);
        if (!c.Generica) {
            // What follows index 539 is blank up to the last position, which holds 1: 551 - 539 =
            // 12 characters in the standard layout and 584 - 539 = 45 from 2020 on.
            EXPECT_EQ(r1.substr(539), std::string(c.Ano >= 2020 ? 44 : 11, ' ') + "1");
        }
    }
}

TEST_F(ArquivoRaisTest, AnOfficeIsSplitBeforeFourteenThousandRecordsAndKeepsCompaniesWhole) {
    EmpresaRais(1, 7, 12, "Primeira");
    EmpresaRais(2, 7, 12, "Segunda");
    EmpresaRais(3, 7, 12, "Terceira");
    EmpresaRais(4, 8, 13, "Grande");
    // Each company adds its own record to those of its employees: 9000, 6000 and 100 records for
    // office 7. The first two together make 15000, over the limit, so the second company opens a
    // new file and the third joins it. Company 4 alone has 15000 and stays in one file, as a
    // company is not divided.
    ColaboradoresRais(1, 1, 8999, 2019);
    ColaboradoresRais(2, 1, 5999, 2019);
    ColaboradoresRais(3, 1, 99, 2019);
    ColaboradoresRais(4, 1, 14999, 2019);
    TTelaRais tela;
    tela.EdAno.SetText("2019");
    ASSERT_TRUE(tela.Drv->Exportar());
    TArquivoRais a1 = ChecaArquivoRais(tela.Pasta + "/sub/Rais0001200007_1.dec", 'S');
    TArquivoRais a2 = ChecaArquivoRais(tela.Pasta + "/sub/Rais0001200007_2.dec", 'S');
    TArquivoRais g = ChecaArquivoRais(tela.Pasta + "/sub/Rais0001300008_1.dec", 'S');
    EXPECT_EQ(a1.Erros, std::vector<std::string>{});
    EXPECT_EQ(a2.Erros, std::vector<std::string>{});
    EXPECT_EQ(g.Erros, std::vector<std::string>{});
    // The first and last records come on top: 9000 + 2, then 6000 + 100 + 2, and 15000 + 2 for the
    // large company.
    EXPECT_EQ(a1.Linhas.size(), 9002u);
    EXPECT_EQ(a2.Linhas.size(), 6102u);
    EXPECT_EQ(g.Linhas.size(), 15002u);
    EXPECT_FALSE(std::filesystem::exists(tela.Pasta + "/sub/Rais0001200007_3.dec"));
    // each file starts again at 1 with its own first establishment and counts only its own records
    EXPECT_EQ(a2.Linhas[0].substr(0, 6), "000001");
    EXPECT_EQ(a2.Linhas[0].substr(6, 14), a2.Linhas[1].substr(6, 14));
    // Two companies and 5999 + 99 = 6098 employees: the totals leave out what went into the first
    // file.
    EXPECT_EQ(a2.Linhas.back().substr(23, 12), "000002006098");
}

// On a full disk the file is whole or absent, the earlier one kept, and the run names the full
// disk rather than a program holding the file.
TEST_F(ArquivoRaisTest, SavedWholeOrNotAtAll) {
    EmpresaRais(1, 7, 12, "Comércio Central");
    ColaboradoresRais(1, 1, 12, 2019);
    std::string pulado;
    // The function passed in runs one export into the folder it is given and returns empty text on
    // success or the driver's messages on failure, so the helper can look at the reason. The path
    // has to be set again because TTelaRais starts with its own folder.
    const std::string inteiro = ConfereArquivoInteiro(
        {"RAIS", "Rais0001200007_1.dec",
         [&](const std::string& prPasta) {
             TTelaRais tela;
             tela.EdAno.SetText("2019");
             tela.EdCaminho.SetText(prPasta);
             const bool ok = tela.Drv->Exportar();
             std::string falha;
             for (const std::string& m : tela.Mensagens()) falha += m + "\n";
             return ok ? std::string() : falha;
         }},
        &pulado);
    // The helper fills pulado when the check cannot be made here, and the test is then skipped
    // with that reason.
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    // One line feed per record: the first record, the company, 12 employees and the last record
    // make 15.
    EXPECT_EQ(std::count(inteiro.begin(), inteiro.end(), '\n'), 15);
}

TEST_F(ArquivoRaisTest, AnOfficeWithoutCompanyRecordsWritesNothing) {
    TComponent dono;
    auto* drv = TExportaRaisMgr::CreateMgr(&dono);
    TEdit caminho;
    const std::string pasta = ondrel::test::ArquivoTemporario("ondrel-rais-vazio");
    caminho.SetText(pasta);
    // The office is built by hand without going through Exportar, so its list of companies is
    // empty when SalvaArquivo is called.
    TDadosEscritorio esc(drv);
    esc.FedCaminho = &caminho;
    esc.FAno = 2019;
    EXPECT_FALSE(esc.SalvaArquivo());
    // Either outcome is accepted, no folder or an empty one; what counts is that no file with just
    // a first and last record appears.
    EXPECT_TRUE(!std::filesystem::exists(pasta) || std::filesystem::is_empty(pasta));
    std::filesystem::remove_all(pasta);
}

TEST_F(ArquivoRaisTest, ECompaniesReplacedByESocialAreRefusedOnTheExportAndReportedOnTheReport) {
    EmpresaRais(1, 7, 12, "Grupo dois");
    EmpresaRais(2, 7, 12, "Grupo tres");
    ColaboradoresRais(1, 1, 1, 2019);
    // Company 2 has pay in 2021 but none in 2019, so the 2019 file holds three lines: the first
    // record, this company's record and the last.
    ColaboradoresRais(2, 1, 1, 2021);
    Script({"insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDGRUPO) values (1, 2)",
            "insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDGRUPO) values (2, 3)"});
    // The note puts number and name before the message and drops its ^ marks, while the dialogs
    // checked below get the message unchanged.
    const std::string nota = "Empresa 1 - Grupo dois " + StrTran(C_MSG_BLOQUEIO, "^", "");
    {
        // 2019: group 2 is refused with a note, group 3 is exported
        TTelaRais tela;
        tela.EdAno.SetText("2019");
        // Refusing one company does not fail the run: the export succeeds with the remaining one
        // and leaves the note in the messages.
        ASSERT_TRUE(tela.Drv->Exportar());
        EXPECT_EQ(tela.Mensagens().at(0), nota);
        TArquivoRais a = ChecaArquivoRais(tela.Pasta + "/sub/Rais0001200007_1.dec", 'S');
        ASSERT_EQ(a.Linhas.size(), 3u);   // the company without employees in 2019 gives its record 1
        EXPECT_EQ(a.Linhas[1].substr(23, 10), "Grupo tres");
    }
    {
        // 2022: group 3 is refused too; alone in the list, the dialog says why and nothing loads
        TTelaRais tela;
        tela.EdAno.SetText("2022");
        tela.EdEmp.Vale(2);
        // The record of dialogs outlives a single run, so it is cleared to count just those of the
        // next call.
        LimpaDialogosRegistrados();
        EXPECT_FALSE(tela.Drv->Exportar());
        ASSERT_EQ(DialogosRegistrados().size(), 1u);
        EXPECT_EQ(DialogosRegistrados()[0].Texto, C_MSG_BLOQUEIO);
        // The list of offices stays empty because the refusal comes before anything is loaded.
        EXPECT_TRUE(tela.Drv->FListaEscritorios.Empty());
    }
    {
        // the annual report shows the dialog once and reports the company
        TTelaRais tela("frRelatorioAnualRais");
        tela.EdAno.SetText("2019");
        tela.EdEmp.Vale(1);
        LimpaDialogosRegistrados();
        TClientDataSet emp, col;
        // The caller defines the fields and creates both datasets before CarregarDataSets fills
        // them.
        emp.AddFieldDef("BDCODEMP", ftInteger);
        emp.AddFieldDef("BDNOMEMP", ftString, 100);
        emp.AddFieldDef("BDRAZSOCRESP", ftString, 100);
        emp.CreateDataSet();
        col.AddFieldDef("BDCODCOL", ftInteger);
        col.CreateDataSet();
        TClientDataSet* pe = &emp;
        TClientDataSet* pc = &col;
        tela.Drv->CarregarDataSets(pe, pc);
        ASSERT_EQ(DialogosRegistrados().size(), 1u);
        EXPECT_EQ(DialogosRegistrados()[0].Texto, C_MSG_BLOQUEIO);
        // On the report the blocked company is still listed after the dialog, unlike on the
        // export, where it is left out.
        ASSERT_EQ(emp.RecordCount(), 1);
        emp.First();
        EXPECT_EQ(emp.FieldByName("BDCODEMP").AsInteger(), 1);
        // This field carries the name of the office, not that of the company.
        EXPECT_EQ(emp.FieldByName("BDRAZSOCRESP").AsString(), "Escritório Contábil");
        EXPECT_FALSE(std::filesystem::exists(tela.Pasta + "/sub/Rais0001200007_1.dec"));
    }
}

TEST_F(ArquivoRaisTest, ASecondRunWithAnotherYearWritesOnlyItsOwnCompaniesAndYear) {
    EmpresaRais(1, 7, 12, "Primeira");
    ColaboradoresRais(1, 1, 2, 2019);
    TTelaRais tela;
    tela.EdAno.SetText("2019");
    ASSERT_TRUE(tela.Drv->Exportar());
    // Situation 1 makes company 1 inactive; EmpresaRais had written 0. The second run must then
    // leave it out.
    Script({"update TEMPRESAS set BDSITEMP = 1 where BDCODEMP = 1"});
    EmpresaRais(2, 7, 12, "Segunda");
    ColaboradoresRais(2, 1, 1, 2020);
    tela.EdAno.SetText("2020");
    // The same driver runs again, so offices and companies loaded for 2019 must not carry over.
    // The file name is the same too, and the new content has to replace the old.
    ASSERT_TRUE(tela.Drv->Exportar());
    TArquivoRais a = ChecaArquivoRais(tela.Pasta + "/sub/Rais0001200007_1.dec", 'T');
    EXPECT_EQ(a.Erros, std::vector<std::string>{});
    // Four lines: the first record, company 2, its one employee and the last record.
    ASSERT_EQ(a.Linhas.size(), 4u);
    EXPECT_EQ(a.Linhas[1].substr(23, 7), "Segunda");
    // Index 297 is where this layout has the base year, which must follow the year of the second
    // run.
    EXPECT_EQ(a.Linhas[1].substr(297, 4), "2020");
}

TEST_F(ArquivoRaisTest, ACancelStopsAfterTheCurrentCompanyAndWritesNothing) {
    EmpresaRais(1, 7, 12, "Primeira");
    EmpresaRais(2, 7, 12, "Segunda");
    TTelaRais tela;
    tela.EdAno.SetText("2019");
    // The cancel is set before the run starts, so the driver finds it after loading the first
    // company. That is why one office with one company is in the list, and why Exportar must not
    // reset the request at its start.
    tela.Status.Cancela();
    EXPECT_FALSE(tela.Drv->Exportar());
    EXPECT_EQ(tela.Drv->FListaEscritorios.Count(), 1);
    EXPECT_EQ(tela.Drv->FListaEscritorios.Objects(0)->FListEmp.Count(), 1);
    // The target folder itself is missing, so the run stopped before saving began.
    EXPECT_FALSE(std::filesystem::exists(tela.Pasta + "/sub"));
}
