// Imported contracts: each record's messages in order and the import log; the lookup expression
// of a record without code; a contract that lands with its recurring pay items, and one whose
// pay-item statement fails and leaves neither.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// The statement must alias its value as N, the only field read back, as in "select count(*) N from
// ...".
int Conta(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->FieldByName("N").AsInteger();
}

// One imported record. Dates are dd/mm/yyyy text, and an empty one means the field is left unset;
// a Col of 0 stands for a record that came without an employee code.
struct TRegistro {
    int Emp, Col, Contr;
    const char* Nasc;
    const char* Adm;
    const char* CPF;
};

// Appends and posts one record, which then stays the current one for the checks or the lookup that
// follow. Each test that calls it opens the manager's data set with CheckAbreDataSetInicial first.
void Preenche(TRH_COLCONMGR* m, const TRegistro& r) {
    m->Append();
    m->SetCODEMP(r.Emp);
    m->SetCODCOL(r.Col);
    m->FieldByName("BDCONTRCOL").SetAsInteger(r.Contr);
    // Skipping an empty date keeps the field null, which is what the missing-date messages and the
    // "is null" branch of the lookup depend on. The CPF below is written even when empty.
    if (*r.Nasc) m->FieldByName("BDDATANASCCOL").SetAsDateTime(StrToDate(r.Nasc));
    if (*r.Adm) m->FieldByName("BDDATAADMCOL").SetAsDateTime(StrToDate(r.Adm));
    m->FieldByName("BDCPFCOL").SetAsString(r.CPF);
    m->Post();
}

}  // namespace

// The rows are inserted once for the whole suite, so the tests share them. Company 2 is
// deliberately absent and contract 4 is the only one present at the start; a new test must not
// reuse codes 20 and 21 of the landing test, nor add contracts to company 3, whose count is
// expected to be zero.
class ImportacaoColConTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The two pay items differ only by company: 300 belongs to company 1 and 301 to company 3.
        // The constraint on 301 therefore makes the pay-item insert fail for company 3 alone,
        // while the same import goes through for company 1.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Tres')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 4, '111.111.111-11')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 4, '111.111.111-11')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (300, '0.001.0.0.001')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER) values (301, '0.001.0.0.002')",
            "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
            "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values (1, 1, 300, '0.001.0.0', -1, 0, "
            "'FALSE', 'FALSE', 'FALSE', 0)",
            "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
            "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values (3, 1, 301, '0.001.0.0', -1, 0, "
            "'FALSE', 'FALSE', 'FALSE', 0)",
            // Company 3's salary pay item cannot be written: its statement fails inside the script.
            "alter table KRHF_EMP_TVSCOL add constraint CK_TESTE_VSCOL check (BDCODVER <> 301)",
        });
    }
};

TEST_F(ImportacaoColConTest, EachRecordGetsItsMessagesInOrderAndTheLogListsThoseThatPassed) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, true, false);
    m->SetDescricaoTreeViewImportacao("Cadastros de colaboradores");
    TStringList log;
    m->SetTextLog(&log);
    m->CheckAbreDataSetInicial();
    struct Caso {
        TRegistro R;
        std::vector<std::string> Mensagens;
    } casos[] = {
        {{0, 1, 0, "", "", ""},
         {"Código da empresa não informado!", "Data de nascimento não informada!", "Data de admissão não informada!"}},
        {{2, 1, 1, "01/01/1990", "", ""},
         {"Empresa informada não existe na base de dados!", "Data de entrada não informada!"}},
        {{1, 4, 0, "01/01/1990", "02/02/2020", "222.222.222-22"},
         {"Código do colaborador já cadastrado!", "O código informado para o colaborador já está sendo utilizado!"}},
        {{1, 5, 0, "01/01/1990", "02/02/2020", ""}, {}},
        {{1, 7, 0, "01/01/1990", "02/02/2020", "333.333.333-33"}, {}},
        {{1, 8, 0, "", "02/02/2020", ""}, {"Data de nascimento não informada!"}},
        {{1, 9, 0, "01/01/1990", "02/02/2020", ""}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.R.Emp) + "/" + IntToStr(c.R.Col));
        Preenche(m, c.R);
        // A new list for each record, so that messages of the previous one cannot mix with those
        // compared here.
        TInconsistencias_QEV lista;
        m->GetInconsistenciaRegistroDAO(&lista);
        std::vector<std::string> msgs;
        for (const auto& i : lista) msgs.push_back(i.Mensagem);
        // Whole vectors are compared, so a missing, extra or reordered message fails. Record 1/5
        // has an empty CPF and expects no message, so an empty CPF alone is accepted.
        EXPECT_EQ(msgs, c.Mensagens);
        EXPECT_EQ(m->GetArrayCategoryInconsistencia(),
                  (std::vector<std::string>{"Empresa: " + IntToStr(c.R.Emp), "Colaborador: " + IntToStr(c.R.Col)}));
    }
    // The codes stand on the line after the company's heading, hence the assertion that stops the
    // test before i + 1 is read.
    const int i = log.IndexOf("Colaboradores - Empresa 1:");
    ASSERT_GE(i, 0);
    // Of company 1's records, 4 (code already taken) and 8 (no birth date) drew messages and are
    // left out, which leaves 5, 7 and 9. No integration is run here: the log is already filled
    // once the records are checked.
    EXPECT_EQ(log[i + 1], "5, 7, 9");
    // Drops the posted records, since this test only checks them and the database is shared with
    // the tests that follow.
    m->RollBack();
}

TEST_F(ImportacaoColConTest, ARecordWithoutCodeLooksUpTheContractOfTheSamePersonWithTheCPFQuoted) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, true, false);
    // A second manager holds the record being imported, while m is only asked for the expression
    // that finds its code.
    TRH_COLCONMGR* reg = TRH_COLCONMGR::CreateMgr(&owner, true, false);
    reg->CheckAbreDataSetInicial();
    // Code 0 and no admission date: the lookup has to compare the missing date with "is null", as
    // "= null" matches no row in SQL. Each of the four quotes in the CPF must come out doubled
    // inside the literal.
    Preenche(reg, {1, 0, 0, "01/01/1990", "", "1' or '1'='1"});
    const std::string e = m->GetValueManualCampo("bdcodcol", Variant(), reg);
    EXPECT_EQ(e, "(select max(col.bdcodcol) bdcodcol from krh_emp_tcolcon col  where col.bdcodemp = 1 and "
                 "col.bdcpfcol = '1'' or ''1''=''1' and col.bddataadmcol  is null  and col.bddatanasccol  = "
                 "'01/01/1990')");
    {
        TSQLMGRDoPool q;
        // RDB$DATABASE is Firebird's one-row table, so the expression is evaluated exactly once;
        // max over no matching contract gives null rather than an empty result.
        q->CommandText("select " + e + " X from RDB$DATABASE", 0);
        EXPECT_TRUE(q->FieldByName("X").IsNull()) << "the text is a CPF, not a condition";
    }
    // No expression is produced when the code is already known (12), when the field is another
    // one, or when m itself, which has no record, is passed as the source.
    EXPECT_EQ(m->GetValueManualCampo("BDCODCOL", Variant(12), reg), "");
    EXPECT_EQ(m->GetValueManualCampo("BDCODEMP", Variant(0), reg), "");
    EXPECT_EQ(m->GetValueManualCampo("BDCODCOL", Variant(0), m), "");
    reg->RollBack();
}

TEST_F(ImportacaoColConTest, AContractLandsWithItsRecurringPayItemsOrNotAtAll) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, true, true);
    m->SetDescricaoTreeViewImportacao("Cadastros de colaboradores");
    m->SetAddVerbasImportacao(true);
    m->CheckAbreDataSetInicial();
    // Both records wait in the same manager and are integrated by a single call, so the failure of
    // the second is seen next to the success of the first.
    Preenche(m, {1, 20, 0, "01/01/1990", "10/03/2025", ""});
    Preenche(m, {3, 21, 0, "01/01/1990", "10/03/2025", ""});
    const auto erros = m->IntegraRegistrosPendentes();
    // One error for two records: the refusal of company 3 does not stop or undo company 1. The
    // assertion also guards the reads of erros[0] below.
    ASSERT_EQ(erros.size(), 1u);
    // The refusal in the user's words; the engine's text, naming the constraint, kept for a log.
    EXPECT_EQ(erros[0].Mensagem,
              "Lançamento de verbas SIM para colaborador: um dos valores informados não é aceito pelo banco de dados "
              "(um campo obrigatório vazio ou um valor fora do permitido), e o registro não foi gravado. Confira os "
              "dados informados e tente novamente.");
    EXPECT_NE(erros[0].EngineMessage.find("CK_TESTE_VSCOL"), std::string::npos) << erros[0].EngineMessage;
    // The new contract of company 1 has its salary from no start to no end.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 20"), 1);
    // Exactly one row is required, so a pay item written twice would fail as well as one not
    // written.
    EXPECT_EQ(Conta("select count(*) N from KRHF_EMP_TVSCOL where BDCODEMP = 1 and BDCODCOL = 20 and BDCODVER = 300 "
                    "and BDANOINIVSCOL = 0 and BDANOFIMVSCOL = 0"),
              1);
    // Company 3's failed: neither the contract nor anything of it.
    EXPECT_EQ(Conta("select count(*) N from KRH_EMP_TCOLCON where BDCODEMP = 3"), 0);
    // The filter names no pay item, so any row left behind for company 3 would be counted.
    EXPECT_EQ(Conta("select count(*) N from KRHF_EMP_TVSCOL where BDCODEMP = 3"), 0);
}

// Matching pieces of the text shows that the arguments reach the conditions; running it shows that
// Firebird accepts its tables and columns.
TEST_F(ImportacaoColConTest, ContractValuesForRecurringPayItemsRunOnTheSchema) {
    const std::string s = TRH_COLCONMGR::GetSQLDadosAltColCon(1, 4, 202503);
    // The reference is year and month in one number, so "<=" takes contract values up to March
    // 2025. The space after 202503 keeps a longer number from matching.
    EXPECT_NE(s.find("where BDCODEMP = 1 and BDCODCOL = 4 and BDREFCOL <= 202503 "), std::string::npos);
    EXPECT_NE(s.find("upper(coalesce(C.BDADMCOMPLETA, 'FALSE')) = 'TRUE' "), std::string::npos);
    TSQLMGRDoPool q;
    q->CommandText(s, 0);
    // The row of contract 4 was inserted without BDADMCOMPLETA; a null there is read as 'FALSE' by
    // the coalesce and the condition drops it.
    EXPECT_TRUE(q->IsEmpty()) << "the admission of contract 4 is not complete";
}
