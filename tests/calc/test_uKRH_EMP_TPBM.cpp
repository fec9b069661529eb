// Revenue bases: the lookups as written and run on the schema, and the three sums over a fixture
// of a head office and its branch (13th-salary periods of December and June, the termination
// periods on both sides of July 2015, the head office's months credited to its branch and not
// twice to itself, a month without items).
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "calc/uKRH_EMP_TPBMDBMGR.h"
#include "calc/uKRH_EMP_TPBM_RECDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Company 1 is a head office that names itself as head office, 2 its branch, 3 on its own.
// Items: {month, revenue, {item, base}...}.
struct PBMMes {
    int Emp, Ref;
    double Fat;
    std::vector<std::pair<int, double>> Itens;
};
const PBMMes kPBMMeses[] = {
    {1, 202312, 1000, {{1, 100}, {2, 10}}}, {1, 202401, 2000, {{1, 200}}}, {1, 202406, 3000, {{1, 300}, {2, 30}}},
    {1, 202407, 4000, {{2, 400}}},           {1, 202411, 500, {{1, 50}}},   {1, 202412, 9000, {{1, 900}}},
    {2, 202406, 400, {{1, 40}}},             {3, 202402, 70, {}},
    {1, 201412, 100, {{1, 10}}},             {1, 201505, 200, {{1, 20}, {2, 2}}},
    {1, 201506, 300, {{1, 30}}},             {1, 201507, 400, {{1, 40}, {2, 4}}},
    {2, 201507, 50, {{1, 5}}},               {3, 201503, 60, {}},
};

// The sums' rows by company: {revenue, base}.
std::map<int, std::pair<double, double>> PBMSomas(TKRH_EMP_TPBM_RECMGR* prMgr) {
    std::map<int, std::pair<double, double>> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
        r[prMgr->FN("BDCODEMP").AsInteger()] = {prMgr->FN("BDBASEFAT").AsFloat(), prMgr->FN("BDBASE").AsFloat()};
    return r;
}

}  // namespace

class PBMTest : public DbTest {
protected:
    void SetUp() override {
        std::vector<std::string> s = {
            "delete from KRH_EMP_TPBM", "delete from TOL_PBM_TBLOCOP", "delete from TEMPRESAS_REF",
            "delete from TEMPRESAS", "delete from TCODREC",
            "insert into TCODREC (BDCODREC, BDDESCREC) values (7, 'Comércio')",
            "insert into TCODREC (BDCODREC, BDDESCREC) values (8, 'Indústria')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (1, 'Matriz', 1)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (2, 'Filial', 1)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Avulsa')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 201001, 'Matriz Ltda')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 201001, 'Filial Ltda')",
            "insert into TOL_PBM_TBLOCOP (BDCODEMP, BDREF) values (1, 202406)",
        };
        for (const auto& m : kPBMMeses) {
            const std::string k = std::to_string(m.Emp) + ", " + std::to_string(m.Ref);
            s.push_back("insert into KRH_EMP_TPBM (BDCODEMP, BDREF, BDBASEFAT) values (" + k + ", " +
                        std::to_string(m.Fat) + ")");
            for (const auto& [chave, base] : m.Itens)
                s.push_back("insert into KRH_EMP_TPBM_REC (BDCODEMP, BDREF, BDCHAVE, BDCODREC, BDPERC, BDBASE) values (" +
                            k + ", " + std::to_string(chave) + ", " + (chave == 1 ? "7, 1.5, " : "8, 2.5, ") +
                            std::to_string(base) + ")");
        }
        test::Script(s);
    }
    TComponent FDono;
};

TEST_F(PBMTest, LookupsAsWrittenRunOnTheSchema) {
    auto* mes = TKRH_EMP_TPBMMGR::CreateMgr(&FDono, true);
    EXPECT_EQ(mes->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(mes->DataSetName(), "tbKRH_EMP_TPBM");
    EXPECT_EQ(mes->GetTypePost(), tpTable);
    EXPECT_EQ(TKRH_EMP_TPBMMGR::CreateMgr(&FDono, false)->DataModuleName(), "dmRHEmpresaConsulta");

    mes->SelectConsulta(2);
    EXPECT_EQ(mes->GetCommandText(),
              "select g.bdcodemp,emp.bdnomemp,g.bdref, g.bdbasefat from krh_emp_tpbm g  join vw_tempresas_ref_join emp "
              "on (g.bdcodemp = emp.bdcodemp)  where g.bdcodemp = 2 order by g.bdcodemp,g.bdref desc ");
    ASSERT_EQ(mes->RecordCount(), 2);
    EXPECT_EQ(mes->GetREF(), 202406);
    EXPECT_EQ(mes->FN("BDNOMEMP").AsString(), "Filial Ltda");
    // Every company's months (those with a company row of the month), each company newest first.
    mes->SelectConsulta(0);
    EXPECT_EQ(mes->GetCommandText(),
              "select g.bdcodemp,emp.bdnomemp,g.bdref, g.bdbasefat from krh_emp_tpbm g  join vw_tempresas_ref_join emp "
              "on (g.bdcodemp = emp.bdcodemp)  order by g.bdcodemp,g.bdref desc ");
    EXPECT_EQ(mes->RecordCount(), 12);
    EXPECT_EQ(mes->GetCODEMP(), 1);
    EXPECT_EQ(mes->GetREF(), 202412);
    EXPECT_EQ(mes->GetBASEFAT(), Currency(9000));

    EXPECT_TRUE(mes->EhIntegracaoOnlineEscrita(1, 202406));
    EXPECT_FALSE(mes->EhIntegracaoOnlineEscrita(1, 202407));
    EXPECT_FALSE(mes->EhIntegracaoOnlineEscrita(2, 202406));

    auto* it = TKRH_EMP_TPBM_RECMGR::CreateMgr(&FDono, false);
    EXPECT_EQ(it->DataSetName(), "tbKRH_EMP_TPBM_REC");
    it->SelectConsultaItems(1, 202406);
    EXPECT_EQ(it->GetCommandText(),
              "select it.BDCODEMP, it.BDREF, it.bdchave, it.bdcodrec, rec.bddescrec, it.bdperc, it.bdbase from "
              "krh_emp_tpbm_rec it  join tcodrec rec on (it.bdcodrec = rec.bdcodrec)  where it.bdcodemp = 1 and "
              "it.bdref = 202406");
    ASSERT_EQ(it->RecordCount(), 2);
    EXPECT_EQ(it->FN("BDDESCREC").AsString(), "Comércio");
    EXPECT_EQ(it->GetPERC(), Currency(1.5));
    EXPECT_EQ(it->GetBASE(), Currency(300));
}

TEST_F(PBMTest, SumsOfOneMonth) {
    auto* it = TKRH_EMP_TPBM_RECMGR::CreateMgr(&FDono, false);
    it->SelectBasesPBM("", 202406);
    EXPECT_EQ(it->GetCommandText(),
              "select e.bdcodemp,max(e.bdbasefat) bdbasefat,sum(i.bdbase) bdbase from krh_emp_tpbm e  join "
              "krh_emp_tpbm_rec i on (e.bdcodemp= i.bdcodemp and e.bdref = i.bdref)  where e.bdref = 202406 group by "
              "e.bdcodemp ");
    using S = std::map<int, std::pair<double, double>>;
    EXPECT_EQ(PBMSomas(it), (S{{1, {3000, 330}}, {2, {400, 40}}}));
    // The caller's condition, in any case, goes onto the month's alias.
    it->SelectBasesPBM("bdcodemp in (2, 3)", 202406);
    EXPECT_EQ(it->GetCommandText(),
              "select e.bdcodemp,max(e.bdbasefat) bdbasefat,sum(i.bdbase) bdbase from krh_emp_tpbm e  join "
              "krh_emp_tpbm_rec i on (e.bdcodemp= i.bdcodemp and e.bdref = i.bdref)  where e.bdref = 202406 and "
              "E.BDCODEMP IN (2, 3) group by e.bdcodemp ");
    EXPECT_EQ(PBMSomas(it), (S{{2, {400, 40}}}));
    // A month without items gives no row.
    it->SelectBasesPBM("", 202402);
    EXPECT_TRUE(it->IsEmpty());
}

TEST_F(PBMTest, SumsOfThe13thSalaryAndOfATermination) {
    using S = std::map<int, std::pair<double, double>>;
    struct Caso {
        const char* Nome;
        bool Rescisao;
        std::string Emp;
        int Ref;
        S Esperado;
    } casos[] = {
        // December: the December before through November; every item once, revenue once a month
        // (July's revenue counts though it has no first item).
        {"13th, December", false, "", 202412, {{1, {10500, 1090}}, {2, {400, 40}}, {3, {70, 0}}}},
        // June: the December before through June itself.
        {"13th, June", false, "", 202406, {{1, {6000, 640}}, {2, {400, 40}}, {3, {70, 0}}}},
        {"13th, one company", false, "BDCODEMP = 2", 202412, {{2, {400, 40}}}},
        // Termination before July 2015: December 2014 through May 2015; the branch is credited with
        // its head office's months, the head office once; a month without a first item counts nothing.
        {"termination, 201506", true, "", 201506, {{1, {300, 32}}, {2, {300, 32}}}},
        // From July 2015: the month alone.
        {"termination, 201507", true, "", 201507, {{1, {400, 44}}, {2, {450, 49}}}},
        {"termination, the branch", true, "bdcodemp = 2", 201507, {{2, {450, 49}}}},
    };
    auto* it = TKRH_EMP_TPBM_RECMGR::CreateMgr(&FDono, false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        if (c.Rescisao)
            it->SelectBasesPBM13SalResc(c.Emp, c.Ref);
        else
            it->SelectBasesPBM13Sal(c.Emp, c.Ref);
        EXPECT_EQ(PBMSomas(it), c.Esperado);
        EXPECT_EQ(it->GetCommandText().rfind("select FAT.BDCODEMP, SUM(FAT.BDBASEFAT) BDBASEFAT, SUM(FAT.BDBASE) BDBASE "
                                             "from (", 0),
                  0u);
    }
}
