// Payslip messages, special hourly salaries and report pay items: the uniqueness of an
// assignment, the payroll-type texts, the payslip texts through SPRH_MENSAGENS_RECIBO, the rates
// payslips print (exact "TRUE"), the summary's company list, and the one-third check's dialog.
#include <gtest/gtest.h>

#include <string>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uKRH_BASE_TCONFIG_RELCUSTODBMGR.h"
#include "payitems/uKRH_BASE_TPREPVERBAS_RELDBMGR.h"
#include "payitems/uLancamentoMensagensDBMGR.h"
#include "payitems/uSalHorEspDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
// The insert names no columns, so the order of the values must stay that of the table: company,
// employee, key, message, month, payroll type.
std::string Atribui(int prEmp, int prCol, int prChave, int prMen, int prRef, int prTipo) {
    return "insert into KRH_EMP_TLANMENSAGENS values (" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " +
           IntToStr(prChave) + ", " + IntToStr(prMen) + ", " + IntToStr(prRef) + ", " + IntToStr(prTipo) + ")";
}
}  // namespace

class MensagensTest : public DbTest {
protected:
    // Runs once for the suite, so the tests share these rows and their counts. A static method
    // hides the one of the base class, which must therefore be called by name. Employee 10 of
    // company 1 has four assignments: two of type 0, one of type 5 and one of type 1. The
    // lower-case 'true' of the second hourly salary is deliberate.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_BASE_TMENSAGENS values (1, 'Aniversário', 'Feliz aniversário!')",
                "insert into KRH_BASE_TMENSAGENS values (2, 'Aviso', 'Reunião na sexta')",
                Atribui(1, 10, 1, 1, 202403, 0), Atribui(1, 10, 2, 2, 202403, 0), Atribui(1, 20, 3, 1, 202403, 0),
                Atribui(2, 10, 4, 1, 202403, 0), Atribui(1, 10, 5, 1, 202403, 5), Atribui(1, 10, 6, 1, 202403, 1),
                InsereVerba(11, "0.001.0.1.001", "Hora"), InsereVerba(12, "0.001.0.1.002"),
                InsereVerba(13, "0.001.0.1.003"), InsereVerba(14, "0.001.0.1.004"),
                "insert into KRH_BASE_TSALHORESP values (1, 1, 11, 'Hora professor', 'TRUE', 25.5)",
                "insert into KRH_BASE_TSALHORESP values (1, 2, 12, 'Hora monitor', 'true', 12)",
                "insert into KRH_BASE_TSALHORESP values (2, 1, 13, 'Hora instrutor', 'TRUE', 30)"});
    }
};

TEST_F(MensagensTest, UniquenessOfAnAssignment) {
    TComponent owner;
    auto* m = TLancamentoMensagensMGR::CreateMgr(&owner, true);
    EXPECT_EQ(m->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(m->DataSetName(), "tbLanMensagens");
    // Chave is the key of the row being edited, null for a new one. Key 1 already holds message 1
    // for type 0: editing key 1 meets only itself and passes, while key 2 or a new row with the
    // same data is a duplicate.
    struct Caso {
        const char* Nome;
        int Men, Tipo;
        Variant Chave;
        bool Existe;
    } casos[] = {
        {"the row edited itself", 1, 0, Variant(int64_t(1)), false},
        {"a duplicate of a new row", 1, 0, Variant::MakeNull(), true},
        {"another row being edited into a duplicate", 1, 0, Variant(int64_t(2)), true},
        {"another payroll type", 1, 3, Variant::MakeNull(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(m->ExisteUnique(1, 10, c.Men, 202403, c.Chave, c.Tipo), c.Existe);
    }
}

TEST_F(MensagensTest, ConsultationAndPayslipTexts) {
    TComponent owner;
    auto* m = TLancamentoMensagensMGR::CreateMgr(&owner, false);
    m->GetConsultaMensagens("where LAN.BDCODEMP = 1 and LAN.BDCODCOL = 10");
    ASSERT_EQ(m->RecordCount(), 4);
    std::vector<std::string> tipos;
    for (m->First(); !m->Eof(); m->Next()) tipos.push_back(m->FN("BDTIPOFOL").AsString());
    // The four rows have types 0, 0, 1 and 5 but only two texts, so one of the types 1 and 5 also
    // reads "Folha normal".
    EXPECT_EQ(tipos, (std::vector<std::string>{"Folha normal", "Folha normal", "Folha normal", "Férias"}));
    m->GetConsultaMensagens(1, 10);
    EXPECT_EQ(m->RecordCount(), 4);

    // The lower-case condition reaches the procedure in upper case, with the COL. prefix and
    // inside a quoted argument.
    m->Select_ReciboMensal("BDCODEMP = 1", "bdcodcol in (10, 20)", 202403, 0);
    EXPECT_EQ(m->GetCommandText(),
              "select X.BDCODEMP,X.BDCODCOL, X.BDTXTMEN from SPRH_MENSAGENS_RECIBO(202403, 'COL.BDCODEMP = 1', "
              "'COL.BDCODCOL IN (10, 20)', 0) X");
    // Two messages of employee 10 and one of employee 20; company 2 and the other payroll types
    // stay out.
    ASSERT_EQ(m->RecordCount(), 3);
    // SearchKey also moves to the row it finds, which the next line reads.
    EXPECT_TRUE(m->SearchKey("BDCODEMP;BDCODCOL", {1, 20}));
    EXPECT_EQ(m->FN("BDTXTMEN").AsString(), "Feliz aniversário!");
    m->Select_ReciboMensal("", "", 202403, 1);
    // Without conditions, type 1 has a single assignment, that of key 6.
    EXPECT_EQ(m->RecordCount(), 1);
    // A condition is one text argument: a quote cannot end it, and the procedure refuses it.
    EXPECT_ANY_THROW(m->Select_ReciboMensal("BDCODEMP = 1') X union select 1,1,'x' from rdb$database --", "",
                                            202403, 0));
    EXPECT_ANY_THROW(m->Select_ReciboMensal("1=1) or (1=1", "", 202403, 0));
}

TEST_F(MensagensTest, CompanyStandingMessage) {
    TComponent owner;
    // The company's row is dated 202401 and the query asks for 202403, so an earlier row still
    // applies.
    Script({"insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODMEN2) values (1, 202401, 2)"});
    auto* m = TLancamentoMensagensMGR::CreateMgr(&owner, false);
    m->Select_ReciboMensalEmpresaRef("", 202403);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDTXTMEN").AsString(), "Reunião na sexta");
}

TEST_F(MensagensTest, SpecialHourlySalaries) {
    TComponent owner;
    auto* s = TSalHorEspMGR::CreateMgr(&owner, false);
    EXPECT_EQ(s->DataModuleName(), "dmRHEmpresaConsulta");
    s->Select_Consulta(0);
    ASSERT_EQ(s->RecordCount(), 3);
    EXPECT_EQ(s->FN("BDDESCVER").AsString(), "Hora");
    s->Select_Consulta(1);
    EXPECT_EQ(s->RecordCount(), 2);
    s->Select_Edit(1, 2);
    EXPECT_DOUBLE_EQ(s->GetSALINISHE(), 12);
    // Lower-case "true" is not shown on payslips.
    s->Select_StringGrid(1);
    // Of company 1's two salaries, only the exact 'TRUE' counts. Over both companies, the payslip
    // query below finds two.
    EXPECT_EQ(s->RecordCount(), 1);
    s->Select_ReciboSalario("");
    EXPECT_EQ(s->RecordCount(), 2);
    s->Select_ReciboSalario("BDCODEMP = 2");
    EXPECT_EQ(s->RecordCount(), 1);
    // The company list may have spaces after the commas. With 0 as last argument the query returns
    // no rows but still has its columns.
    s->Select_Resumo("1, 2", 1);
    EXPECT_EQ(s->RecordCount(), 2);
    s->Select_Resumo("1,2", 0);
    EXPECT_EQ(s->RecordCount(), 0);
    EXPECT_TRUE(s->TemCampo("BDSALINISHE"));
    // Anything in the list other than codes raises.
    EXPECT_THROW(s->Select_Resumo("1) or (1=1", 1), Exception);
}

TEST_F(MensagensTest, ReportPayItemsAndTheOneThirdCheck) {
    // The table is emptied first because the check below depends on how many pay items the report
    // has.
    Script({"delete from KRH_BASE_TPREPVERBAS_REL",
            "insert into KRH_BASE_TPREPVERBAS_REL values (5, 1, 11, '  Relatório de Férias ', 0)",
            "insert into KRH_BASE_TPREPVERBAS_REL values (5, 1, 12, '  Relatório de Férias ', 1)",
            "insert into KRH_BASE_TPREPVERBAS_REL values (5, 1, 13, '  Relatório de Férias ', 1)",
            "insert into KRH_BASE_TCONFIG_RELCUSTO values (1, 11)",
            "insert into KRH_BASE_TCONFIG_RELCUSTO values (2, 12)"});
    TComponent owner;
    auto* r = TKRH_BASE_TPREPVERBAS_RELMGR::CreateMgrFirst0(&owner, true);
    EXPECT_EQ(r->GetTypePost(), tpFirst0);
    r->Select_Cadastro(5, 1);
    EXPECT_EQ(r->RecordCount(), 3);
    r->Select_Consulta(5, 1);
    EXPECT_EQ(r->FN("BDDESCVER").AsString(), "Hora");
    // The stored title has blanks around it and mixed case, and is still found, accents included.
    r->Select_ConsultaGridCadastro("RELATÓRIO DE FÉRIAS", 1);
    ASSERT_EQ(r->RecordCount(), 3);
    EXPECT_EQ(r->FN("Descrição").AsString(), "Hora");
    // The quotes stay part of the title searched for, so nothing matches.
    r->Select_ConsultaGridCadastro("X' or '1'='1", 1);
    EXPECT_EQ(r->RecordCount(), 0);

    // Three pay items: the question, answered "Sim".
    LimpaDialogosRegistrados();
    EXPECT_TRUE(r->Select_VerificacaoRelatorio(5, 1));
    // Stops here if no dialog was recorded, since the next lines read element 0.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "Foi identificado  a falta de uma ou mais verbas na tela de \r\"Configuração das verbas de 1/3 de "
              "férias\", é essencial esta \rpré configuração para visualizar as informações deste "
              "relatório.\r\rDeseja configurar agora?");
    EXPECT_EQ(DialogosRegistrados()[0].Legendas, (std::vector<std::string>{"Sim", "Não"}));
    // Four: complete, no question.
    Script({"insert into KRH_BASE_TPREPVERBAS_REL values (5, 1, 14, 'Relatório de Férias', 1)"});
    // The fourth pay item was stored without blanks around the title and completes the set all the
    // same. False now means that there is nothing to configure.
    LimpaDialogosRegistrados();
    EXPECT_FALSE(r->Select_VerificacaoRelatorio(5, 1));
    EXPECT_TRUE(DialogosRegistrados().empty());

    auto* c = TKRH_BASE_TCONFIG_RELCUSTOMGR::CreateMgr(&owner, false);
    // 0 lists every company's pay items; a company code narrows the list to its own.
    c->Select_Consulta(0);
    EXPECT_EQ(c->RecordCount(), 2);
    c->Select_Consulta(2);
    ASSERT_EQ(c->RecordCount(), 1);
    EXPECT_EQ(c->GetCODVER(), 12);
}
