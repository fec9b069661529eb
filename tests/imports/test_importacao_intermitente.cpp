// The intermittent-contract CSV import on a real database: one failing line per rule with its
// message, the numbering above the stored contracts, quoted separators, the summary dialogs, and
// the confirmed write (rows without errors, each with its acceptance, all or nothing).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_QEV.h"
#include "imports/uImportacaoContratoIntermitenteCSVMgr.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "support/ArquivoTemporario.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "ui/ufrImportacaoContratosIntermTreeView.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Comes after the record text and " - : " in each line message compared here, so the case tables
// hold only the part that differs from rule to rule.
const std::string kP = "Processo: Importação - ";
// Its thirteen names stand in the same order as the fields LinhaInterm builds. It is separated by
// semicolons even when a test puts a comma-separated line under it.
const std::string kCabecalho =
    "Código;Nome;Função;Data convocação;Hora convocação;Meio;Início;Final;Pagamento;Aceite;Hora aceite;Meio aceite;Local";

// The base line: employee 10, convoked on 01/10/2024, service 04/10 to 31/10, accepted.
std::string LinhaInterm(const std::map<int, std::string>& prMuda = {}) {
    // These values pass the rules as they stand, so a test changes only the columns its case is
    // about. The service starts exactly three days after the convocation (01/10 to 04/10) and ends
    // on the last day of its own month, which leaves both limits one day away.
    std::vector<std::string> c = {"10",         "Ana",        "Aux",        "01/10/2024", "10:00",    "whatsapp", "04/10/2024",
                                  "31/10/2024", "05/11/2024", "03/10/2024", "10:00",      "whatsapp", "0"};
    // Keys are column numbers counted from 1: {8, "10/10/2024"} replaces c[7], the end of the
    // service. The index is not checked, so a key must lie between 1 and 13.
    for (const auto& [n, v] : prMuda) c[size_t(n - 1)] = v;
    std::string s;
    // The separator goes before each field except the first. Nothing is quoted, so a value holding
    // a semicolon would become two columns; lines that need quotes are written out by hand.
    for (size_t i = 0; i < c.size(); ++i) s += (i ? ";" : "") + c[i];
    return s;
}

// Gives two statements in one string, joined by '|': the employee's record, then the categories
// under reference 202401. SetUpTestSuite cuts them apart at the first '|', so no value passed in
// may contain that character.
std::string Contrato(int c, const char* adm, int cat, int catES) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, " + IntToStr(c) + ", '" + adm +
           "')|insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
           "values (1, " + IntToStr(c) + ", 202401, " + IntToStr(cat) + ", " + IntToStr(catES) + ")";
}

// The stored employees and contracts are inserted once for the suite, while the edit and the owner
// component are new for each test. Each test writes its CSV through Importa and then inspects the
// manager it gets back, together with the dialogs recorded during that run.
class IntermitenteTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This function hides the one in DbTest, and gtest calls only the one it finds on the
        // fixture, so the base set-up has to be called by hand, before the first Script.
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')"};
        // 10 intermittent; 11 a common employee; 12 terminated on 04/10; 13 admitted on 15/10;
        // 14 terminated on 31/10
        for (const std::string& c : {Contrato(10, "2024-01-02", 4, 111), Contrato(11, "2024-01-02", 1, 101),
                                     Contrato(12, "2024-01-02", 4, 111), Contrato(13, "2024-10-15", 4, 111),
                                     Contrato(14, "2024-01-02", 4, 111)}) {
            const size_t b = c.find('|');
            s.push_back(c.substr(0, b));
            s.push_back(c.substr(b + 1));
        }
        // The termination falls on the very day the base line starts, 04/10, and the case for
        // employee 12 expects a refusal: a start equal to the termination date already counts as
        // too late.
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 12, "
                    "'2024-10-04', 202410)");
        // Here the termination equals the base line's end, 31/10, with the start well before it.
        // Employee 14 therefore passes the check on the start and is refused by the one on the
        // end, where the same day is again too late.
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 14, "
                    "'2024-10-31', 202410)");
        // stored convocations of 10: numbers 5 and 7, the second from 10/11 to 20/11
        s.push_back("insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, "
                    "BDDATAFIMSERVTI) values (1, 10, 5, '2024-09-01', '2024-09-10')");
        // Number 6 is left free on purpose of the numbering checks: the next contract must get 8,
        // one above the highest stored, and not fill the gap.
        s.push_back("insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATAINISERVTI, "
                    "BDDATAFIMSERVTI) values (1, 10, 7, '2024-11-10', '2024-11-20')");
        Script(s);
    }

    // Runs the import over the lines (the header first); the manager stays for inspection.
    std::unique_ptr<TImportacaoContratoIntermitenteCSVMgr> Importa(const std::vector<std::string>& prLinhas,
                                                                   bool prCabecalho = true) {
        const std::string p = ArquivoTemporario("ondrel_interm.csv");
        {
            // The block closes the stream, and so flushes it, before Execute opens the same path.
            // Without it the import could read a file still partly in the buffer.
            std::ofstream f(p, std::ios::binary);
            if (prCabecalho) f << kCabecalho << "\r\n";
            for (const auto& l : prLinhas) f << l << "\r\n";
        }
        FArq.SetText(p);
        // Dialogs are recorded globally, so the list is emptied just before the run; that is what
        // lets the tests take entry 0 as the first dialog of this import.
        LimpaDialogosRegistrados();
        std::unique_ptr<TImportacaoContratoIntermitenteCSVMgr> m(TImportacaoContratoIntermitenteCSVMgr::CreateMgr(&FDono));
        m->FCodEmp = 1;
        // The manager keeps a pointer to the fixture's edit and reads the path from it at Execute.
        // The edit outlives the managers, which are locals of the test body, and a test can change
        // its text and execute the same manager again.
        m->FArquivo = &FArq;
        m->Execute();
        return m;
    }

    static int Conta(const std::string& prSql) {
        return TSQLMGRDoPool()->Connection().QueryValue(prSql).AsInteger();
    }

    TComponent FDono;
    TEdit FArq;
};

}  // namespace

TEST_F(IntermitenteTest, EachRuleRefusesItsLineWithItsMessage) {
    struct Caso {
        std::map<int, std::string> Muda;
        // Only the first message of the line is compared, so a case also fixes the order of the
        // checks: the rule it is about must speak before any other the same line might break.
        std::string Mensagem;   // the first message of the line, after the record text
        // Set for the overlap case, whose message is expected among the warnings and not the
        // errors. The line must still be counted as invalid and stay unwritten, like the others.
        bool Atencao = false;
    };
    // Cases that move the service also move the dates around it, so that the intended rule is the
    // first one broken. For the month rule the convocation goes to 01/12 and the service runs from
    // 20/12/2024 to 05/01/2025, far enough ahead but ending in another month. A start on 03/10 is
    // only two days after 01/10 and fails the three-day rule. The overlap runs from 15/11 to 25/11
    // and meets stored contract 7, which ends on 20/11.
    const std::vector<Caso> casos = {
        {{{1, ""}}, "registro não possui código do colaborador!"},
        {{{1, "1a"}}, "Cód. Intermitente inválido: 1a"},
        {{{1, "1234567"}}, "Cód. Intermitente inválido, verifique a quantidade de caracteres, máximo 6 caracteres: 1234567"},
        {{{4, ""}}, "Data de convocação é obrigatória e não está preenchida!"},
        {{{4, "32/10/2024"}}, "Data de convocação inválida: 32/10/2024"},
        {{{5, ""}}, "Hora de convocação é obrigatória e não está preenchida!"},
        {{{5, "25:00"}}, "Hora de convocação inválida: 25:00"},
        {{{6, " "}}, "Meio de comunicação da convocação é obrigatório e não está preenchido!"},
        {{{7, ""}}, "Data inicial é obrigatória e não está preenchida!"},
        {{{7, "4/10"}}, "Data inicial inválida: 4/10"},
        {{{8, ""}}, "Data final é obrigatória e não está preenchida!"},
        {{{8, "31-10-2024"}}, "Data final inválida: 31-10-2024"},
        {{{9, ""}}, "Data de pagamento é obrigatória e não está preenchida!"},
        {{{9, "x"}}, "Data de pagamento inválida: x"},
        {{{4, "01/12/2024"}, {7, "20/12/2024"}, {8, "05/01/2025"}, {10, "02/12/2024"}},
         "A data final não pode exceder a competência da data de início do contrato!"},
        {{{7, "10/10/2024"}, {8, "05/10/2024"}}, "A data final não pode ser anterior a data de início do contrato!"},
        {{{7, "03/10/2024"}},
         "A data de início do contrato deve ser, no mínimo, 3 (três) dias corridos após a data de convocação!"},
        {{{1, "99"}}, "Código de colaborador não existe!"},
        {{{1, "11"}},
         "Contrato intermitente só pode ser informado para colaboradores com a categoria igual a 4 e categoria eSocial "
         "igual a 111 !"},
        {{{1, "13"}}, "A data de início do contrato deve ser maior ou igual a data de admissão do colaborador!"},
        {{{1, "12"}}, "A data inicial não pode ser maior que a data da rescisão!"},
        {{{1, "14"}}, "A data final não pode ser maior que a data da rescisão!"},
        {{{4, "01/11/2024"}, {7, "15/11/2024"}, {8, "25/11/2024"}, {9, "05/12/2024"}, {10, "02/11/2024"}},
         "Já existe uma convocação na mesma data!", true},
        {{{10, ""}}, "Data do aceite é obrigatória e não está preenchida!"},
        {{{10, "3/10/24"}}, "Data de aceite inválida: 3/10/24"},
        {{{11, ""}}, "Hora do aceite é obrigatória e não está preenchida!"},
        {{{11, "10h"}}, "Hora do aceite inválida: 10h"},
        {{{12, ""}, {13, ""}}, "Meio de comunicação do aceite é obrigatório e não está preenchido!"},
    };
    for (const Caso& c : casos) {
        const std::string linha = LinhaInterm(c.Muda);
        SCOPED_TRACE(linha);
        auto m = Importa({linha});
        const auto& lista = c.Atencao ? m->GetAtencoes() : m->GetErros();
        ASSERT_FALSE(lista.empty());
        // The expected prefix is taken from the line itself, columns 1 and 4 trimmed, because some
        // cases change or blank them. With no code it reads "[Colab.:  - Convoc.: 01/10/2024]",
        // with two blanks after the colon.
        const auto col = SeparaCamposCSVAspas(linha);
        const std::string reg = "[Colab.: " + Trim(col[0]) + " - Convoc.: " + Trim(col[3]) + "]";
        EXPECT_EQ(lista.front(), reg + " - : " + kP + c.Mensagem);
        EXPECT_EQ(m->GetQtdeInvalidos(), 1);
        EXPECT_EQ(m->GetQtdeValidos(), 0);
        // The write is called directly, without the result form, to show that the refusal holds
        // there too. Having no row to write is not reported as an error.
        EXPECT_EQ(m->GravaImportacao(), "");
        // Numbers 5 and 7 are the stored ones. The zero requires that no other contract has been
        // written to this database before.
        EXPECT_EQ(Conta("select count(*) from KRH_EMP_TINTERMITENTE where BDCODCONTTI not in (5, 7)"), 0)
            << "a refused line is not written";
    }
    // a code of seven digits leaves the sheet's employee empty
    auto m = Importa({LinhaInterm({{1, "1234567"}})});
    EXPECT_EQ(m->GetSheet()->FN("BDCODCOL").AsInteger(), 0);
}

// A blank acceptance date has three outcomes here and in the rule cases: with the convocation date
// blank too the line is skipped, with the acceptance time and means still filled in it is an
// error, and with all three blank the contract is valid with a warning.
TEST_F(IntermitenteTest, SkippedLinesSummaryAndEmptyFiles) {
    // both dates blank: skipped without a message, not counted, nothing to offer
    auto m = Importa({LinhaInterm({{4, ""}, {10, ""}})});
    EXPECT_EQ(m->GetInconsistencias()->Count(), 0);
    EXPECT_EQ(m->GetQtdeInvalidos() + m->GetQtdeValidos() + m->GetQtdeValidosSemAceite(), 0);
    ASSERT_EQ(DialogosRegistrados().size(), 2u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "^Nenhum registro válido!\r^Por favor verifique o arquivo.");
    EXPECT_EQ(DialogosRegistrados()[1].Texto, "Não há dados a serem importados!");
    // header only: the same summary
    m = Importa({});
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "^Nenhum registro válido!\r^Por favor verifique o arquivo.");
    // no line at all
    m = Importa({}, false);
    // A file without even a header gets a different text from one holding only the header, so the
    // two situations must stay apart.
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Nenhum registro válido, por favor verifique o arquivo.");
    // acceptance blank: valid without acceptance, a warning, and the summary's note
    m = Importa({LinhaInterm({{10, ""}, {11, ""}, {12, ""}}), LinhaInterm({{1, "99"}})});
    EXPECT_EQ(m->GetQtdeValidosSemAceite(), 1);
    EXPECT_EQ(m->GetAtencoes().front(),
              "[Colab.: 10 - Convoc.: 01/10/2024] - : " + kP + "Dados de aceite não preenchidos: !");
    // Counts of zero are left out of the summary: no line with both dates and acceptance is valid
    // here, and the text has no entry for it.
    EXPECT_EQ(m->GetResumo(), "^Contrato(s) válido(s) sem aceite: 1\r^Registro(s) inválido(s): 1\r");
    // a missing file
    FArq.SetText("/nao/existe.csv");
    // The same manager is executed again without going through Importa, so the dialogs of the run
    // before must be cleared here for the count of one to hold.
    LimpaDialogosRegistrados();
    m->Execute();
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Arquivo não encontrado.");
}

TEST_F(IntermitenteTest, QuotedSeparatorsStayInTheirColumn) {
    struct Caso {
        std::string Linha, Nome;
    };
    // If the separator inside the quotes split the name, each later column would move one place
    // and "Aux" would land in the convocation date, making the line invalid. The second line uses
    // commas under the semicolon header, and the third quotes every field and has only twelve
    // columns, without the last one.
    const std::vector<Caso> casos = {
        {"10;\"Ana; Maria\";Aux;01/10/2024;10:00;whatsapp;04/10/2024;10/10/2024;05/11/2024;03/10/2024;10:00;whatsapp;0",
         "Ana; Maria"},
        {"10,\"Silva, Ana\",Aux,01/10/2024,10:00,whatsapp,04/10/2024,10/10/2024,05/11/2024,03/10/2024,10:00,whatsapp,0",
         "Silva, Ana"},
        {"\"10\";\"Bia\";\"Aux\";\"01/10/2024\";\"10:00\";\"e-mail\";\"04/10/2024\";\"10/10/2024\";\"05/11/2024\";"
         "\"03/10/2024\";\"10:00\";\"e-mail\"",
         "Bia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Linha);
        auto m = Importa({c.Linha});
        EXPECT_EQ(m->GetQtdeValidos(), 1) << (m->GetErros().empty() ? "" : m->GetErros().front());
        m->GetSheet()->First();
        EXPECT_EQ(m->GetSheet()->FN("BDNOMCOLPLAN").AsString(), c.Nome);
    }
}

TEST_F(IntermitenteTest, ConfirmWritesNumberedContractsWithAcceptanceInOneTransaction) {
    // The first service is shortened to end on 10/10 so that it does not overlap the second, from
    // 15/10 to 31/10, for the same employee. The second has no acceptance data, and the third
    // belongs to employee 11, whose category is refused.
    auto m = Importa({LinhaInterm({{8, "10/10/2024"}}),
                      LinhaInterm({{4, "05/10/2024"}, {7, "15/10/2024"}, {10, ""}, {11, ""}, {12, ""}}),
                      LinhaInterm({{1, "11"}})});
    EXPECT_EQ(m->GetQtdeValidos(), 1);
    EXPECT_EQ(m->GetQtdeValidosSemAceite(), 1);
    EXPECT_EQ(m->GetQtdeInvalidos(), 1);
    // The refused line stays in the sheet beside the two valid ones, so the write has to choose
    // among the rows and cannot take them all.
    ASSERT_EQ(m->GetSheet()->RecordCount(), 3);
    m->GetSheet()->First();
    EXPECT_EQ(m->GetSheet()->FN("BDCODCONTTI").AsInteger(), 8);
    EXPECT_EQ(m->GetSheet()->FN("BDCODIMP").AsInteger(), 2);
    m->GetSheet()->Next();
    // Nothing has been written yet, so the second number comes from counting on within the file;
    // reading the highest stored number again would give 8 twice.
    EXPECT_EQ(m->GetSheet()->FN("BDCODCONTTI").AsInteger(), 9);
    EXPECT_EQ(DialogosRegistrados().front().Texto,
              "^Contrato(s) válido(s): 1\r\r^Contrato(s) válido(s) sem aceite: 1\r^Registro(s) inválido(s): 1\r\r"
              "^Por favor verifique o arquivo.");
    auto* form = dynamic_cast<TfrImportacaoContratosIntermTreeView*>(m->GetFormResultado());
    ASSERT_NE(form, nullptr);
    // Asserted, not merely expected, because entry 3 is read next and would be out of range in a
    // shorter list.
    ASSERT_EQ(form->ListaObj().size(), 4u);
    EXPECT_EQ(form->ListaObj()[3], m.get());
    EXPECT_EQ(m->GetInconsistencias()->CountInformativo(), 1) << "the success, ready to import";

    // a row the database refuses (number 9 taken meanwhile): nothing of the import stays
    Script({"insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI) values (1, 10, 9)"});
    EXPECT_NE(form->Confirma(), "");
    // Number 8 collides with nothing itself, so its absence shows that the failure on 9 undid the
    // whole import and not just its own row.
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TINTERMITENTE where BDCODCONTTI = 8"), 0);
    // Frees the number so that the same form can confirm again: the rows and the numbers given to
    // them must survive a failed write.
    Script({"delete from KRH_EMP_TINTERMITENTE where BDCODCONTTI = 9"});

    EXPECT_EQ(form->Confirma(), "");
    TSQLMGRDoPool q;
    // The left join keeps contract 9, which has no acceptance, in the result with nulls; an inner
    // join would return one row. Ordering by number puts 8 first, as the checks below read it.
    q->CommandText("select c.BDCODCONTTI, c.BDLOCALTI, c.BDDATAINISERVTI, c.BDHORACONVTI, a.BDSTATUSACEITETI, "
                   "a.BDHORAACEITETI, a.BDCOMUNICACEITETI from KRH_EMP_TINTERMITENTE c left join "
                   "KRH_EMP_TINTERMITENTE_ACEI a on a.BDCODEMP = c.BDCODEMP and a.BDCODCOL = c.BDCODCOL and "
                   "a.BDCODCONTTI = c.BDCODCONTTI where c.BDCODCONTTI in (8, 9) order by 1",
                   0);
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("BDLOCALTI").AsInteger(), 0);
    EXPECT_EQ(DateToStr(q->FieldByName("BDDATAINISERVTI").AsDateTime()), "04/10/2024");
    EXPECT_EQ(TimeToStr(q->FieldByName("BDHORACONVTI").AsDateTime()), "10:00:00");
    EXPECT_EQ(q->FieldByName("BDSTATUSACEITETI").AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("BDCOMUNICACEITETI").AsString(), "whatsapp");
    q->Next();
    EXPECT_TRUE(q->FieldByName("BDSTATUSACEITETI").IsNull()) << "no acceptance without its data";
    EXPECT_EQ(Conta("select count(*) from KRH_EMP_TINTERMITENTE where BDCODCOL = 11"), 0);
    // the result list after the write
    EXPECT_EQ(m->GetInconsistencias()->CountInformativo(), 1);
    // The refused line of employee 11 no longer appears as an error once the write is done,
    // although it was counted as invalid before.
    EXPECT_EQ(m->GetInconsistencias()->CountErros(), 0);
    EXPECT_GE(m->GetInconsistencias()->CountAtencao(), 2);
    // the next run numbers above what was written
    m = Importa({LinhaInterm({{8, "10/10/2024"}, {7, "05/10/2024"}, {4, "02/10/2024"}})});
    m->GetSheet()->First();
    EXPECT_EQ(m->GetSheet()->FN("BDCODCONTTI").AsInteger(), 10);
    EXPECT_EQ(m->GetAtencoes().size(), 1u) << "overlaps 04/10-10/10";
}

TEST_F(IntermitenteTest, LayoutDescription) {
    std::unique_ptr<TImportacaoContratoIntermitenteCSVMgr> m(TImportacaoContratoIntermitenteCSVMgr::CreateMgr(nullptr));
    EXPECT_EQ(m->GetDescLayout(), "Layout Importação de contrato de intermitente");
    EXPECT_EQ(m->GetObservacaoLayout(), "Layout importação de contrato de intermitente\rFormato CSV \r* - Informação obrigatória.");
    TClientDataSet* l = m->GetLayout();
    // One row for each column of the header line, ending in the same "Local". The limit of six
    // characters described for the first is the one that refuses 1234567 in the rule cases.
    ASSERT_EQ(l->RecordCount(), 13);
    l->First();
    EXPECT_EQ(l->FieldByName("bdObservacao").AsString(), "Campo numérico.\r^Qtdade máx. de caracteres: 6.\r^Ex.: 200890");
    l->Last();
    EXPECT_EQ(l->FieldByName("bdCampo").AsString(), "Local");
}
