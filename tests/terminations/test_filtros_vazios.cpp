// Builders that take a company and an employee condition leave an empty one out: the checking
// query of the terminations and the agreement selection of the reduction deletion process (both
// texts compared and run on the schema).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Three terminations and three reductions share the keys (1,1), (1,2) and (2,1), so a company
// filter, an employee filter, both and neither select four different sets. A condition wrongly
// dropped or kept changes the rows as well as the text.
class FiltrosVaziosTest : public RescisaoTest {
protected:
    // The reduction selection inner-joins VW_EMPRESAS_REF_ATUAL, so both companies have to show up
    // in that view or their reductions vanish from the result.
    void SetUp() override {
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa 2')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 200001, 'Empresa 1')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 200001, 'Empresa 2')",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES) values (1, 'Sem justa causa')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 1, 1, "
                "'03/10/2020')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 2, 1, "
                "'04/10/2020')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (2, 1, 1, "
                "'05/10/2020')",
                "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL) values (1, 1, '04/01/2020')",
                "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL) values (1, 2, '04/01/2020')",
                "insert into KRH_EMP_TREDUCAOCOL (BDCODEMP, BDCODCOL, BDDATAINIREDSAL) values (2, 1, '04/01/2020')"});
    }
    // The base's TearDown runs last. Rows left in these two tables would meet the same inserts
    // again in the next SetUp.
    void TearDown() override {
        Script({"delete from KRH_EMP_TREDUCAOCOL", "delete from TEMPRESAS_REF"});
        RescisaoTest::TearDown();
    }
    using Chaves_t = std::vector<std::pair<int, int>>;
    // Sorted because the reduction selection has no order by. Duplicates are kept, so a join that
    // multiplied rows would show.
    static Chaves_t Chaves(TDAOFactory* m) {
        Chaves_t v;
        for (m->First(); !m->Eof(); m->Next())
            v.push_back({m->FN("BDCODEMP").AsInteger(), m->FN("BDCODCOL").AsInteger()});
        std::sort(v.begin(), v.end());
        return v;
    }
};

}  // namespace

TEST_F(FiltrosVaziosTest, CheckingQueryOfTheTerminationsWithOneOrBothFiltersEmpty) {
    // No owner is passed, so the unique_ptr is what deletes the manager.
    std::unique_ptr<TRescisaoMGR> m(TRescisaoMGR::CreateMgr(nullptr, trcNormal, false, false));
    // The text is compared from the end of this join on. Its trailing space is part of the mark,
    // so Fim starts right at where or order by.
    const std::string wJuncao =
        "from KRH_EMP_TRESCISAO RESCCOL left outer join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = "
        "RESCCOL.BDCODPRES) ";
    const std::string wOrdem = "order by RESCCOL.BDCODEMP, RESCCOL.BDCODCOL, RESCCOL.BDDATARESCISAO";
    struct Caso {
        const char* Emp;
        const char* Col;
        std::string Fim;
        Chaves_t Esperado;
    };
    // The conditions come without an alias and the builder puts RESCCOL in front. A lone space
    // counts as empty: in the last case the where goes too and order by follows the join directly.
    const Caso casos[] = {
        {"BDCODEMP = 1", "BDCODCOL = 2", "where RESCCOL.BDCODEMP = 1 and RESCCOL.BDCODCOL = 2 " + wOrdem, {{1, 2}}},
        {"BDCODEMP = 1", "", "where RESCCOL.BDCODEMP = 1 " + wOrdem, {{1, 1}, {1, 2}}},
        {"", "BDCODCOL = 1", "where RESCCOL.BDCODCOL = 1 " + wOrdem, {{1, 1}, {2, 1}}},
        {" ", "", wOrdem, {{1, 1}, {1, 2}, {2, 1}}},
    };
    SQLGravado sql;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + "|" + c.Col);
        m->Select_UtilVerificacoes(c.Emp, c.Col);
        const std::string t = sql.Ultimo();
        EXPECT_EQ(t.substr(t.find(wJuncao) + wJuncao.size()), c.Fim);
        EXPECT_EQ(Chaves(m.get()), c.Esperado);
    }
}

TEST_F(FiltrosVaziosTest, ReductionDeletionSelectionWithOneOrBothConditionsEmpty) {
    std::unique_ptr<TKRH_EMP_TREDUCAOCOLMGR> m(TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(nullptr, false));
    const std::string wCabeca =
        "select R.* from KRH_EMP_TREDUCAOCOL R join VW_EMPRESAS_REF_ATUAL E on (E.BDCODEMP = R.BDCODEMP)";
    struct Caso {
        const char* Emp;
        const char* Col;
        std::string Fim;
        Chaves_t Esperado;
    };
    // Here the conditions carry their alias, R or E, and enter the text as given. With both empty,
    // nothing follows the closing parenthesis of the join.
    const Caso casos[] = {
        {"R.BDCODEMP = 1", "R.BDCODCOL = 2", " where R.BDCODEMP = 1 and R.BDCODCOL = 2", {{1, 2}}},
        {"E.BDCODEMP = 1", "", " where E.BDCODEMP = 1", {{1, 1}, {1, 2}}},
        {"", "R.BDCODCOL = 1", " where R.BDCODCOL = 1", {{1, 1}, {2, 1}}},
        {"", "  ", "", {{1, 1}, {1, 2}, {2, 1}}},
    };
    SQLGravado sql;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + "|" + c.Col);
        m->Select_ProcessoExcluirReducao(c.Emp, c.Col);
        EXPECT_EQ(sql.Textos().back(), wCabeca + c.Fim);
        EXPECT_EQ(Chaves(m.get()), c.Esperado);
        // Emptied so that back() in the next case cannot pick up this case's text.
        sql.Limpa();
    }
}
