// Simples Nacional taxation: the pair's constructors and a company's rows in competence order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_EMP_TTRIBUTACAO_SNDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Writes four rows through one manager, commits, and reads company 1 back through a second manager
// with Select_Consulta. The rows go in out of order, so the sorted result shows the query's order
// by and not insertion order. Company 2's row shows the company filter at work.
class TributacaoSNTest : public DbTest {};

TEST_F(TributacaoSNTest, ConstructorsAndACompanysRowsInCompetenceOrder) {
    TComponent owner;
    auto* cad = TKRH_EMP_TTRIBUTACAO_SNMGR::CreateMgr(&owner, true);
    EXPECT_EQ(cad->TableName(), "KRH_EMP_TTRIBUTACAO_SN");
    EXPECT_EQ(cad->DataSetName(), "tbKRH_EMP_TTRIBUTACAO_SN");
    EXPECT_EQ(cad->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    auto* first0 = TKRH_EMP_TTRIBUTACAO_SNMGR::CreateMgrFirst0(&owner, false);
    EXPECT_EQ(first0->DataModuleName(), "dmRHEmpresaConsulta");
    EXPECT_EQ(first0->GetTypePost(), tpFirst0);
    // The flag chooses the data module; the post type is tpFirst0 with either value.
    EXPECT_EQ(TKRH_EMP_TTRIBUTACAO_SNMGR::CreateMgrFirst0(&owner, true)->GetTypePost(), tpFirst0);

    // Written out of order through the manager, two kinds in one month, another company.
    struct Linha {
        int Emp, Ref, Tipo;
        const char* R1;
        const char* R2;
    };
    for (const Linha& l : std::vector<Linha>{{1, 202403, 1, "1500.5", "0"},
                                             {1, 202401, 1, "1000", "250.25"},
                                             {2, 202402, 1, "9", "9"},
                                             {1, 202402, 2, "300", "0.0001"}}) {
        cad->Append();
        cad->SetCODEMP(l.Emp);
        cad->SetREFERENCIA(l.Ref);
        cad->SetCODTIPO(l.Tipo);
        // Amounts are parsed from text and printed back as text below, so 0.0001 checks that the
        // fourth decimal survives storage.
        cad->SetRECEITA1(StrToCurr(l.R1));
        cad->SetRECEITA2(StrToCurr(l.R2));
        cad->Post();
    }
    // The commit has to come before the second manager reads, because that read expects these
    // rows.
    cad->Commit();

    auto* m = TKRH_EMP_TTRIBUTACAO_SNMGR::CreateMgr(&owner, false);
    m->Select_Consulta(1);
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_EMP_TTRIBUTACAO_SN where BDCODEMP = 1 order by BDREFERENCIA");
    std::vector<std::string> r;
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(IntToStr(m->GetREFERENCIA()) + " " + IntToStr(m->GetCODTIPO()) + " " +
                    CurrToStrDot(m->GetRECEITA1()) + " " + CurrToStrDot(m->GetRECEITA2()));
    EXPECT_EQ(r, (std::vector<std::string>{"202401 1 1000 250.25", "202402 2 300 0.0001", "202403 1 1500.5 0"}));
    // Company 3 has no rows. The manager still holds company 1's result, so this also shows that a
    // new select replaces the old rows.
    m->Select_Consulta(3);
    EXPECT_TRUE(m->IsEmpty());
}
