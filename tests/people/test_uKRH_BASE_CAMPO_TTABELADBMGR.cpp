// Catalogue of downloadable fields: the three selectors' texts run on the database procedure,
// with and without a code, and the description accessor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_BASE_CAMPO_TTABELADBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// The codes are inserted as 3, 1, 2, so the ascending order expected below must come from the
// selectors. Field 2 has a description made only of blanks, which has to be treated as missing.
class CampoTabelaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ASSERT_EQ(TDAOFactory::Executa_Script({
                      "insert into KRH_BASE_CAMPO_TTABELA (BDCODTABELA, BDTABELA, BDCAMPO, BDDESC) values (3, "
                      "'KRH_EMP_TCOL_DOC', 'BDNUMCTPSCOL', 'Número da CTPS')",
                      "insert into KRH_BASE_CAMPO_TTABELA (BDCODTABELA, BDTABELA, BDCAMPO, BDDESC) values (1, "
                      "'KRH_EMP_TCOLCON', 'BDNOMCOL', 'Nome do colaborador')",
                      "insert into KRH_BASE_CAMPO_TTABELA (BDCODTABELA, BDTABELA, BDCAMPO, BDDESC) values (2, "
                      "'KRH_EMP_TCOL_FIS', 'BDALTURACOL', '  ')",
                  }),
                  "");
    }
};

TEST_F(CampoTabelaTest, SelectorsThroughTheProcedureWithAndWithoutACode) {
    TComponent owner;
    auto* m = TKRH_BASE_CAMPO_TTABELAMGR::CreateMgr(&owner, false);
    EXPECT_EQ(m->TableName(), "KRH_BASE_CAMPO_TTABELA");
    EXPECT_EQ(m->DataSetName(), "tbKRH_BASE_CAMPO_TTABELA");
    EXPECT_EQ(m->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(m->GetTypePost(), tpTable);
    // The second argument again chooses only the data module; the First0 constructor changes how
    // the manager posts.
    EXPECT_EQ(TKRH_BASE_CAMPO_TTABELAMGR::CreateMgrFirst0(&owner, false)->GetTypePost(), tpFirst0);
    EXPECT_EQ(TKRH_BASE_CAMPO_TTABELAMGR::CreateMgrFirst0(&owner, true)->DataModuleName(), "dmRHCadastro");

    // Reads the current result from its first row as "code description", so it can be called after
    // each selector. The text comes from GetDESC, which puts the accessor under test along with
    // the query.
    auto lista = [&]() {
        std::vector<std::string> r;
        for (m->First(); !m->Eof(); m->Next()) r.push_back(m->FieldByName("BDCODTABELA").AsString() + " " + m->GetDESC());
        return r;
    };
    m->SelectConsulta();
    EXPECT_EQ(m->GetCommandText(), "SELECT BDCODTABELA, BDDESC FROM SP_GET_DESC_CAMPOS_DOWNLOAD ORDER BY BDCODTABELA");
    // A field without a description is described by its table and column.
    EXPECT_EQ(lista(), (std::vector<std::string>{"1 Nome do colaborador", "2 KRH_EMP_TCOL_FIS.BDALTURACOL",
                                                 "3 Número da CTPS"}));

    // The code is passed as an argument of the procedure, not as a "where" on its rows.
    m->Select_Edit(3);
    EXPECT_EQ(m->GetCommandText(), "SELECT BDCODTABELA, BDDESC FROM SP_GET_DESC_CAMPOS_DOWNLOAD(3) ORDER BY BDCODTABELA");
    EXPECT_EQ(lista(), (std::vector<std::string>{"3 Número da CTPS"}));
    // A code without a field gives an empty result, not an error.
    m->Select_Edit(9);
    EXPECT_TRUE(m->IsEmpty());

    // The columns are renamed to the headings "Código" and "Campo". The lambda above can't be used
    // on this result, since it asks for BDCODTABELA, so the fields are read by their new names.
    m->SelectSelecao();
    EXPECT_EQ(m->GetCommandText(),
              "SELECT BDCODTABELA \"Código\", BDDESC \"Campo\" FROM SP_GET_DESC_CAMPOS_DOWNLOAD ORDER BY BDCODTABELA");
    ASSERT_EQ(m->RecordCount(), 3);
    // No call to First is needed: a newly opened result stands on its first row, here code 1.
    EXPECT_EQ(m->FieldByName("Código").AsInteger(), 1);
    EXPECT_EQ(m->FieldByName("Campo").AsString(), "Nome do colaborador");
}
