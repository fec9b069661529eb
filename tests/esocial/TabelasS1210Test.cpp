// The tables fed from S-1210 data and the IRRF and download tables: the import query of each
// manager (text compared and run), the loading queries and the existence tests of the download
// requests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "esocial/uInfoIRRFDBMGR.h"
#include "esocial/uTabelasS1210DBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Builds the import, loading and existence queries of several table managers, compares their SQL
// text character by character and runs them on a test database. The rows are inserted once for the
// suite, so the row counts and values expected in the tests follow from those inserts. Query texts
// come either from static builders, whose result goes to a plain query, or from a recorder that
// keeps the statements a manager runs. Only the IRRF test adds a row of its own, and only the
// download test deletes any.
class TabelasS1210Test : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the one in DbTest and gtest calls only the fixture's own, so
        // the base has to be called by hand, and before Script needs the database.
        DbTest::SetUpTestSuite();
        // Rows of the same table differ in the columns the filters use, so a lost condition
        // changes a count or a value: the dependants differ in CPF and month, the alimony rows in
        // kind (1 and 2), the plan dependants in CPF (values 50 and 60).
        Script({
            "insert into KRH_EMP_TCADDEPENDENTE (BDEMPRESA, BDCPFDEPEN, BDREFPGTO, BDNOME) values "
            "(1, '111.111.111-11', 202401, 'Lia')",
            "insert into KRH_EMP_TCADDEPENDENTE (BDEMPRESA, BDCPFDEPEN, BDREFPGTO, BDNOME) values "
            "(1, '222.222.222-22', 202402, 'Rui')",
            "insert into KRH_EMP_TPENSAODEPIMPORTACAO (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCODRECEITA, "
            "BDCPFBENEFICIARIO, BDTIPORENDIMENTO, BDVALOR, BDTIPO) values (1, '333', 202401, 56107, '444', 11, 10, 1)",
            "insert into KRH_EMP_TPENSAODEPIMPORTACAO (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCODRECEITA, "
            "BDCPFBENEFICIARIO, BDTIPORENDIMENTO, BDVALOR, BDTIPO) values (1, '333', 202401, 56107, '444', 11, 20, 2)",
            "insert into KRH_EMP_TPLANOSAUDETITULAR (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCNPJOPERADORA, BDREGANS, "
            "BDVALORSAUDETIT) values (1, '333', 202401, '12.345.678/0001-90', 123, 300)",
            "insert into KRH_EMP_TPREVCOMPLEMENTAR (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCODRECEITA, BDTPPREVCOMPL, "
            "BDCNPJENTIDADE, BDVALORDEDPC, BDVALORPATROCFUNP) values (1, '333', 202401, 56107, 1, '1', 5, 7)",
            "insert into KRH_EMP_TPLANOSAUDEDEPENDENTE (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCNPJOPERADORA, "
            "BDCPFDEPENDENTE, BDVALORSAUDEDEP) values (1, '333', 202401, '12.345.678/0001-90', '111.111.111-11', 50)",
            "insert into KRH_EMP_TPLANOSAUDEDEPENDENTE (BDEMPRESA, BDCPFCOLAB, BDREFPGTO, BDCNPJOPERADORA, "
            "BDCPFDEPENDENTE, BDVALORSAUDEDEP) values (1, '333', 202401, '12.345.678/0001-90', '222.222.222-22', 60)",
            "insert into KRH_EMP_ESOCIAL_BAIXAR (BDCHAVE, BDCODEMP, BDCNPJEMP, BDNOMEMP) values "
            "(5, 1, '12.345.678/0002-71', 'Filial')",
        });
    }
};

// An empty text, a reference of "0" and a kind of -1 each leave their condition out, and "where"
// appears only when some condition remains. The doubled and trailing spaces in the expected texts
// count, because the comparison is exact.
TEST_F(TabelasS1210Test, TheImportQueryOfEachTable) {
    struct {
        const char* Caso;
        // A function, because the builders take from three to five arguments; the lambda hides
        // that difference and puts off the call until the loop reaches the case.
        std::function<std::string()> Texto;
        std::string Esperado;
        // Rows of the suite's setup that meet the condition. Zero is a valid result: the holder's
        // only row is of 202401, so reference 202312 finds nothing.
        int Linhas;
    } casos[] = {
        {"everything empty", [] { return TKRH_EMP_TCADDEPENDENTEMGR::GetSQLImportacaoXML1210("", "", "0"); },
         "select * from KRH_EMP_TCADDEPENDENTE ", 2},
        {"only the dependant's CPF",
         [] { return TKRH_EMP_TCADDEPENDENTEMGR::GetSQLImportacaoXML1210("", "111.111.111-11", "0"); },
         "select * from KRH_EMP_TCADDEPENDENTE  where BDCPFDEPEN = '111.111.111-11'", 1},
        {"company and reference",
         [] { return TKRH_EMP_TCADDEPENDENTEMGR::GetSQLImportacaoXML1210("BDEMPRESA = 1", "", "202402"); },
         "select * from KRH_EMP_TCADDEPENDENTE  where BDEMPRESA = 1 and BDREFPGTO = 202402", 1},
        {"alimony, every kind",
         [] { return TKRH_EMP_TPENSAODEPIMPORTACAOMGR::GetSQLImportacaoXML1210("", "", "0", -1); },
         "Select * from KRH_EMP_TPENSAODEPIMPORTACAO ", 2},
        {"alimony, worker and kind",
         [] {
             // The worker goes in as a finished condition, while the dependants' register takes a
             // bare CPF in the same position. Both alimony rows match worker and month; kind 2
             // leaves only the one of value 20.
             return TKRH_EMP_TPENSAODEPIMPORTACAOMGR::GetSQLImportacaoXML1210("BDEMPRESA = 1", "BDCPFCOLAB = '333'",
                                                                              "202401", 2);
         },
         "Select * from KRH_EMP_TPENSAODEPIMPORTACAO  where BDEMPRESA = 1 and BDCPFCOLAB = '333' and BDREFPGTO = 202401 "
         "and BDTIPO = 2",
         1},
        {"holder", [] { return TKRH_EMP_TPLANOSAUDETITULARMGR::GetSQLImportacaoXML1210("", "", "0"); },
         "select * from KRH_EMP_TPLANOSAUDETITULAR", 1},
        {"holder, reference",
         [] { return TKRH_EMP_TPLANOSAUDETITULARMGR::GetSQLImportacaoXML1210("", "BDCPFCOLAB = '333'", "202312"); },
         "select * from KRH_EMP_TPLANOSAUDETITULAR where BDCPFCOLAB = '333' and BDREFPGTO = 202312", 0},
        {"pension", [] { return TKRH_EMP_TPREVCOMPLEMENTARMGR::GetSQLImportacaoXML1210("BDEMPRESA = 1", "", "0"); },
         "select * from KRH_EMP_TPREVCOMPLEMENTAR where BDEMPRESA = 1", 1},
        {"plan dependant, operator and dependant",
         [] {
             // The operator comes already quoted and the dependant bare, yet each ends up as a
             // single quoted literal in the text.
             return TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::GetSQLImportacaoXML1210("", "", "0", "'12.345.678/0001-90'",
                                                                               "111.111.111-11");
         },
         "Select * from KRH_EMP_TPLANOSAUDEDEPENDENTE where  BDCNPJOPERADORA = '12.345.678/0001-90' and "
         "BDCPFDEPENDENTE = '111.111.111-11'",
         1},
        {"plan dependant, everything",
         [] { return TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::GetSQLImportacaoXML1210("", "", "0", "", ""); },
         "Select * from KRH_EMP_TPLANOSAUDEDEPENDENTE", 2},
    };
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const std::string t = c.Texto();
        EXPECT_EQ(t, c.Esperado);
        // Running the text shows what the comparison can't: that the database accepts it and that
        // it selects the intended rows.
        q->CommandText(t, 0);
        EXPECT_EQ(q->RecordCount(), c.Linhas);
    }
    // The managers open the same text.
    std::unique_ptr<TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR> m(TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::CreateMgr(nullptr, false));
    SQLGravado sql;
    // Here the dependant's CPF comes with its quotes and must not be quoted again. The empty
    // operator adds no condition.
    m->SelectImportacaoXML1210("BDEMPRESA = 1", "", "202401", "", "'222.222.222-22'");
    EXPECT_EQ(sql.Ultimo(), "Select * from KRH_EMP_TPLANOSAUDEDEPENDENTE where BDEMPRESA = 1 and BDREFPGTO = 202401 and "
                            "BDCPFDEPENDENTE = '222.222.222-22'");
    // 60 belongs to the second dependant's row; 50 would mean that the CPF filter was lost.
    EXPECT_EQ(m->GetVALORSAUDEDEP(), Currency(60));
    std::unique_ptr<TKRH_EMP_TPREVCOMPLEMENTARMGR> p(TKRH_EMP_TPREVCOMPLEMENTARMGR::CreateMgrFirst0(nullptr, true));
    p->SelectImportacaoXML1210("", "", "0");
    // The same row holds 5 in BDVALORDEDPC, so a getter reading the neighbouring column would fail
    // here.
    EXPECT_EQ(p->GetVALORPATROCFUNP(), 7);
    EXPECT_EQ(p->GetTypePost(), tpFirst0);
}

TEST_F(TabelasS1210Test, ValuesThatAreNotNumbersOrDocumentsRaiseBeforeTheStatementOpens) {
    // The second case shows that an empty reference is refused; "0" is the way to ask for every
    // month. The others carry extra text after or around a number or document.
    const std::vector<std::function<void()>> recusados = {
        [] { TKRH_EMP_TCADDEPENDENTEMGR::GetSQLImportacaoXML1210("", "", "202401 or 1=1"); },
        [] { TKRH_EMP_TPLANOSAUDETITULARMGR::GetSQLImportacaoXML1210("", "", ""); },
        [] { TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::GetSQLImportacaoXML1210("", "", "0", "'1' or '1'='1'", ""); },
        [] { TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::GetSQLImportacaoXML1210("", "", "0", "", "1; delete from X"); },
    };
    for (size_t i = 0; i < recusados.size(); ++i) {
        SCOPED_TRACE(i);
        // Only the static builders are called, so the exception comes while the text is being put
        // together.
        EXPECT_THROW(recusados[i](), Exception);
    }
    // A dependant CPF given bare is quoted; the register's CPF is always quoted.
    EXPECT_EQ(TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR::GetSQLImportacaoXML1210("", "", "0", "", "111.111.111-11"),
              "Select * from KRH_EMP_TPLANOSAUDEDEPENDENTE where BDCPFDEPENDENTE = '111.111.111-11'");
    // This builder doesn't refuse the value: it doubles each inner quote, so the whole text stays
    // one literal.
    EXPECT_EQ(TKRH_EMP_TCADDEPENDENTEMGR::GetSQLImportacaoXML1210("", "1' or '1'='1", "0"),
              "select * from KRH_EMP_TCADDEPENDENTE  where BDCPFDEPEN = '1'' or ''1''=''1'");
}

TEST_F(TabelasS1210Test, LoadingTheIRRFInformation) {
    // Base and value differ (1000 and 75), so reading the wrong column shows. The 5002 table gets
    // no row, which makes the second load the empty case.
    Script({"insert into KRH_ESOCIAL_INFOIRRF_5012 (BDCODMATRIZ, BDCODEMP, BDINSCRICAO, BDREF, BDBASE, BDVALOR) values "
            "(1, 1, '12345678000190', 202401, 1000, 75)"});
    SQLGravado sql;
    std::unique_ptr<TKRH_ESOCIAL_INFOIRRF_5012MGR> a(TKRH_ESOCIAL_INFOIRRF_5012MGR::CreateMgr(nullptr));
    a->CarregarRegistros();
    EXPECT_EQ(sql.Ultimo(), "select BDCODMATRIZ,       BDCODEMP,       BDINSCRICAO,        BDREF,       BDBASE,       "
                            "BDVALOR from KRH_ESOCIAL_INFOIRRF_5012 ");
    EXPECT_EQ(a->GetVALOR(), Currency(75));
    EXPECT_EQ(a->DataModuleName(), "dmRHCadastro");
    std::unique_ptr<TKRH_ESOCIAL_INFOIRRF_5002MGR> b(TKRH_ESOCIAL_INFOIRRF_5002MGR::CreateMgr(nullptr));
    b->CarregarRegistros();
    EXPECT_EQ(sql.Ultimo(), "select BDCODMATRIZ,       BDCPF,        BDINSCRICAO,        BDREF,        BDSEQ,        "
                            "BDTPVALOR,        BDBASE,        BDVALOR,        BDCATEG,        BDCODEMP,        "
                            "BDCODCOL,        BDCODTER from KRH_ESOCIAL_INFOIRRF_5002 ");
    // Loading from an empty table raises nothing and leaves the manager empty.
    EXPECT_TRUE(b->IsEmpty());
}

// CadastroJaExiste compares the whole text, RaizJaExiste only the part before the bar, as a
// prefix. So 12.345.678/0001-90 isn't found by the first, but becomes '12.345.678%' in the second
// and finds the stored /0002-71, key 5. Punctuation counts in both.
TEST_F(TabelasS1210Test, DownloadRequestsByCNPJAndByRoot) {
    std::unique_ptr<TKRH_EMP_ESOCIAL_BAIXARMGR> m(TKRH_EMP_ESOCIAL_BAIXARMGR::CreateMgr(nullptr));
    int chave = -1;
    struct {
        const char* Caso;
        std::string CNPJ;
        bool Cadastro, Raiz;
        int Chave;
    } casos[] = {
        {"the stored text", "12.345.678/0002-71", true, true, 5},
        {"another establishment of the company", "12.345.678/0001-90", false, true, 5},
        {"other punctuation", "12345678000271", false, false, -1},
        {"a text without a bar", "12.345", false, true, 5},
        {"another company", "98.765.432/0001-10", false, false, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        // Reset for each case, since a search that finds nothing leaves the variable alone and the
        // 5 of an earlier case would remain.
        chave = -1;
        EXPECT_EQ(m->CadastroJaExiste(c.CNPJ), c.Cadastro);
        EXPECT_EQ(m->RaizJaExiste(c.CNPJ, chave), c.Raiz);
        EXPECT_EQ(chave, c.Chave);
    }
    SQLGravado sql;
    m->RaizJaExiste("12.345.678/0001-90", chave);
    EXPECT_EQ(sql.Ultimo(), "select first 1 BDCHAVE from KRH_EMP_ESOCIAL_BAIXAR where BDCNPJEMP like '12.345.678%'");
    m->CadastroJaExiste("12.345.678/0001-90");
    EXPECT_EQ(sql.Ultimo(), "select first 1 BDCHAVE from KRH_EMP_ESOCIAL_BAIXAR where BDCNPJEMP = '12.345.678/0001-90'");
    // The quotes are taken as part of the value, so no row matches and nothing is raised; the root
    // search below refuses such a text instead.
    EXPECT_FALSE(m->CadastroJaExiste("x' or '1'='1"));
    EXPECT_THROW(m->RaizJaExiste("12%' or '1'='1", chave), Exception);
    // Has to come after the other searches, which need the row with key 5.
    Script({"delete from KRH_EMP_ESOCIAL_BAIXAR"});
    // A value no earlier search gave, so finding it unchanged proves that a miss doesn't write the
    // key.
    chave = 9;
    EXPECT_FALSE(m->RaizJaExiste("12.345.678/0002-71", chave));
    EXPECT_EQ(chave, 9);
}

}  // namespace
