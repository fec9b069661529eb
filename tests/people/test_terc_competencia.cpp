// The autonomous worker's tables by competence and fixed: the constructors each pair has, the
// worker's row of each table (the latest one on tables by competence), the row in force at a
// month, the calculation's link and FGTS/GPS rows, the FGTS/GPS rows of a span of months, and the
// accessors written and read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uKRH_BASE_TTERC_DOCREFDBMGR.h"
#include "people/uKRH_BASE_TTERC_FISDBMGR.h"
#include "people/uKRH_BASE_TTERC_FISREFDBMGR.h"
#include "people/uKRH_BASE_TTERC_PARENTDBMGR.h"
#include "people/uTerc_BancoDBMGR.h"
#include "people/uTerc_DocDBMGR.h"
#include "people/uTerc_FgtsGpsDBMGR.h"
#include "people/uTerc_IMGDBMGR.h"
#include "people/uTerc_RefDBMGR.h"
#include "people/uTerc_VincDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Checks, on a test database, how the worker-table managers are built, what SQL they produce and
// which rows they return. Compile-time assertions settle which constructors exist; the suite setup
// then stores one set of rows that the tests share, so the expected months and codes are tied to
// those inserts. Most tests create managers under a local owner, run a select, compare its text
// literally and read the rows back. The last test writes rows, for a worker the setup does not
// use. Coluna rewinds with First and walks to Eof, so it can be called again for another column of
// the same result, but it leaves the manager past the last row.
std::vector<int> Coluna(TDAOFactory* prMgr, const char* prCampo) {
    std::vector<int> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) r.push_back(prMgr->FieldByName(prCampo).AsInteger());
    return r;
}

// The constructors each pair has, and only those.
template <class M>
concept TemCreateMgrRef = requires { M::CreateMgrRef(nullptr, true); };
// The call depends on M, so a class without this constructor makes the concept false instead of
// stopping the compilation. The same call written directly for a concrete class would be a hard
// error, which is why absence is tested through a template.
template <class M>
concept TemCreateMgrFirst0 = requires { M::CreateMgrFirst0(nullptr, true); };
template <class M>
concept TemCreateMgrRefFirst0 = requires { M::CreateMgrRefFirst0(nullptr, true); };
// Negated: true when CreateMgr cannot take a third bool. It would also be true for a class with no
// CreateMgr at all, so the plain two-argument calls in the tests below are what show that
// CreateMgr itself exists.
template <class M>
concept SemIntegracao = !requires { M::CreateMgr(nullptr, true, true); };
static_assert(TemCreateMgrRef<TTerc_RefMGR> && !TemCreateMgrFirst0<TTerc_RefMGR> && TemCreateMgrRefFirst0<TTerc_RefMGR>);
// The month-keyed post constructor is not asserted for this class or for TTerc_FgtsGpsMGR, because
// the table of cases below calls it on both and would not compile without it.
static_assert(TemCreateMgrRef<TTerc_VincMGR> && !TemCreateMgrFirst0<TTerc_VincMGR>);
static_assert(TemCreateMgrRef<TTerc_BancoMGR> && !TemCreateMgrFirst0<TTerc_BancoMGR>);
static_assert(TemCreateMgrRef<TTerc_FgtsGpsMGR> && !TemCreateMgrFirst0<TTerc_FgtsGpsMGR>);
static_assert(TemCreateMgrRef<TKRH_BASE_TTERC_DOCREFMGR> && TemCreateMgrFirst0<TKRH_BASE_TTERC_DOCREFMGR>);
static_assert(!TemCreateMgrRef<TKRH_BASE_TTERC_FISREFMGR> && TemCreateMgrFirst0<TKRH_BASE_TTERC_FISREFMGR> &&
              TemCreateMgrRefFirst0<TKRH_BASE_TTERC_FISREFMGR>);
static_assert(!TemCreateMgrRef<TTerc_DocMGR> && !TemCreateMgrRefFirst0<TTerc_DocMGR> && TemCreateMgrFirst0<TTerc_DocMGR>);
static_assert(!TemCreateMgrRefFirst0<TKRH_BASE_TTERC_PARENTMGR> && !TemCreateMgrRefFirst0<TTerc_IMGMGR> &&
              !TemCreateMgrRefFirst0<TKRH_BASE_TTERC_FISMGR>);
static_assert(SemIntegracao<TTerc_RefMGR> && SemIntegracao<TTerc_DocMGR> && SemIntegracao<TKRH_BASE_TTERC_FISREFMGR>);

}  // namespace

// Worker 1 has rows from 202305 and 202311 in every table by competence (and 202402 in FGTS/GPS);
// worker 2 only from 202311; worker 3 has one row of each fixed table; worker 4 link rows from
// 202201 and 202401.
class TercCompetenciaTest : public DbTest {
protected:
    // This static method hides the one in DbTest, so the base setup has to be called explicitly,
    // and before the inserts that need its database.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s;
        const char* tabelas[] = {"KRH_BASE_TTERC_REF", "KRH_BASE_TTERC_DOCREF", "KRH_BASE_TTERC_FISREF",
                                 "KRH_BASE_TTERC_VINC", "KRHF_BASE_TTERC_BANCO"};
        // Five tables times three pairs gives fifteen rows. The FGTS/GPS table is filled
        // separately further down because its rows also carry a category.
        for (const char* t : tabelas)
            for (const char* v : {"(1, 202305)", "(1, 202311)", "(2, 202311)"})
                s.push_back(std::string("insert into ") + t + " (BDCODTER, BDREFTERC) values " + v);
        // Worker 4's link rows stored latest first.
        s.push_back("insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC) values (4, 202401)");
        // The older month goes in last, so a select that merely returned the last stored row would
        // give 202201 for worker 4, not the expected 202401.
        s.push_back("insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC) values (4, 202201)");
        // Derives a second value from the month, 202305 giving 5 and 202311 giving 11, so a test
        // can tell from a column outside the key which row it was given.
        s.push_back("update KRH_BASE_TTERC_REF set BDNRODEPIRTER = mod(BDREFTERC, 100)");
        // Limited to worker 1. The link rows of workers 2 and 4 keep no class of their own and are
        // expected to read as 0.
        s.push_back("update KRH_BASE_TTERC_VINC set BDCODCLA = mod(BDREFTERC, 100) where BDCODTER = 1");
        // A different category in each row identifies it after a join. Worker 1 also has a row at
        // 202404, which must stay out of a calculation at 202403 yet be the one returned as the
        // latest.
        for (const char* v : {"(1, 202305, 701)", "(1, 202311, 711)", "(1, 202402, 712)", "(2, 202311, 721)",
                              "(1, 202404, 722)"})
            s.push_back(std::string("insert into KRHF_BASE_TTERC_FGTSGPS (BDCODTER, BDREFTERC, BDCATEGORIAESOCIAL) "
                                    "values ") + v);
        s.push_back("insert into KRH_BASE_TTERC_DOC (BDCODTER, BDPISTER) values (3, null)");
        s.push_back("insert into KRH_BASE_TTERC_FIS (BDCODTER, BDTIPOSANGUE) values (3, 4)");
        s.push_back("insert into KRH_BASE_TTERC_PARENT (BDCODTER, BDNOMEMAETER) values (3, 'Maria')");
        s.push_back("insert into KRH_BASE_TTERC_IMG (BDCODTER, BDFOTOTER_IMG) values (3, 'foto')");
        Script(s);
    }
};

TEST_F(TercCompetenciaTest, ConstructorsBindWhatEachTableSays) {
    TComponent o;
    const std::string cad = "dmRHCadastro", cons = "dmRHConsulta", ref = "BDREFTERC";
    // An empty Ref means the constructor binds no month column. Post can depend on the bool
    // argument: TTerc_RefMGR::CreateMgrRefFirst0 is expected to give tpFirst0 with true and
    // tpTable with false, so each combination that differs needs a row of its own.
    struct Caso {
        TDAOFactory* Mgr;
        std::string Modulo, DataSet, Tabela, Ref;
        TTypePost Post;
    } casos[] = {
        {TTerc_RefMGR::CreateMgr(&o, true), cad, "tbTerc_Ref", "KRH_BASE_TTERC_REF", "", tpTable},
        {TTerc_RefMGR::CreateMgrRef(&o, false), cons, "tbTerc_Ref", "KRH_BASE_TTERC_REF", ref, tpTable},
        {TTerc_RefMGR::CreateMgrRefFirst0(&o, true), cad, "tbTerc_Ref", "KRH_BASE_TTERC_REF", ref, tpFirst0},
        {TTerc_RefMGR::CreateMgrRefFirst0(&o, false), cons, "tbTerc_Ref", "KRH_BASE_TTERC_REF", ref, tpTable},
        {TTerc_VincMGR::CreateMgrRefFirst0(&o, true), cad, "tbTerc_Vinc", "KRH_BASE_TTERC_VINC", ref, tpFirst0},
        {TTerc_BancoMGR::CreateMgrRef(&o, true), cad, "tbTerc_Banco", "KRHF_BASE_TTERC_BANCO", ref, tpTable},
        {TTerc_FgtsGpsMGR::CreateMgr(&o, false), cons, "tbTerc_FGTSGPS", "KRHF_BASE_TTERC_FGTSGPS", "", tpTable},
        {TTerc_FgtsGpsMGR::CreateMgrRefFirst0(&o, false), cons, "tbTerc_FGTSGPS", "KRHF_BASE_TTERC_FGTSGPS", ref,
         tpTable},
        // Documents by competence: tpFirst0 on either module.
        {TKRH_BASE_TTERC_DOCREFMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_BASE_TTERC_DOCREF",
         "KRH_BASE_TTERC_DOCREF", "", tpFirst0},
        {TKRH_BASE_TTERC_DOCREFMGR::CreateMgrRefFirst0(&o, false), cons, "tbKRH_BASE_TTERC_DOCREF",
         "KRH_BASE_TTERC_DOCREF", ref, tpFirst0},
        {TKRH_BASE_TTERC_DOCREFMGR::CreateMgrRefFirst0(&o, true), cad, "tbKRH_BASE_TTERC_DOCREF",
         "KRH_BASE_TTERC_DOCREF", ref, tpFirst0},
        // Physical data by competence: keyed without post mode on either module.
        {TKRH_BASE_TTERC_FISREFMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_BASE_TTERC_FISREF",
         "KRH_BASE_TTERC_FISREF", "", tpTable},
        {TKRH_BASE_TTERC_FISREFMGR::CreateMgrRefFirst0(&o, true), cad, "tbKRH_BASE_TTERC_FISREF",
         "KRH_BASE_TTERC_FISREF", ref, tpTable},
        // Fixed tables: the parents take tpFirst0 on either module, the others only when editing.
        {TTerc_DocMGR::CreateMgr(&o, true), cad, "tbTerc_Doc", "KRH_BASE_TTERC_DOC", "", tpTable},
        {TTerc_DocMGR::CreateMgrFirst0(&o, false), cons, "tbTerc_Doc", "KRH_BASE_TTERC_DOC", "", tpTable},
        {TTerc_DocMGR::CreateMgrFirst0(&o, true), cad, "tbTerc_Doc", "KRH_BASE_TTERC_DOC", "", tpFirst0},
        {TKRH_BASE_TTERC_FISMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_BASE_TTERC_FIS", "KRH_BASE_TTERC_FIS", "",
         tpTable},
        {TKRH_BASE_TTERC_PARENTMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_BASE_TTERC_PARENT",
         "KRH_BASE_TTERC_PARENT", "", tpFirst0},
        {TTerc_IMGMGR::CreateMgrFirst0(&o, false), cons, "tbTerc_IMG", "KRH_BASE_TTERC_IMG", "", tpTable},
        {TTerc_IMGMGR::CreateMgrFirst0(&o, true), cad, "tbTerc_IMG", "KRH_BASE_TTERC_IMG", "", tpFirst0},
    };
    for (const auto& c : casos) {
        // Two cases can share this label, such as the first and third, both TTerc_RefMGR on
        // dmRHCadastro. The reported RefColumn or post type then tells them apart.
        SCOPED_TRACE(c.Mgr->ClassName() + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->RefColumn(), c.Ref);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
}

// GetTerceiro: the worker's latest row on every table by competence, whatever order the rows were
// stored in; the single row of a fixed table; nothing for a worker without a row.
TEST_F(TercCompetenciaTest, GetTerceiroGivesTheLatestRow) {
    TComponent o;
    auto* ref = TTerc_RefMGR::CreateMgr(&o, false);
    TTerc_RefMGR::GetTerceiro(ref, 1);
    // The comparison is literal, including the capital S and the order by clause. Descending order
    // with FIRST 1 is what turns the worker's rows into the latest one.
    EXPECT_EQ(ref->GetCommandText(), "Select FIRST 1 * from KRH_BASE_TTERC_REF where BDCODTER = 1 order by BDREFTERC desc");
    EXPECT_EQ(ref->GetREFTERC(), 202311);
    // 11 is 202311 modulo 100 from the setup, so the whole row belongs to the latest month and not
    // just its key.
    EXPECT_EQ(ref->GetNRODEPIRTER(), 11);
    auto* vinc = TTerc_VincMGR::CreateMgr(&o, false);
    TTerc_VincMGR::GetTerceiro(vinc, 4);
    EXPECT_EQ(vinc->GetREFTERC(), 202401);
    auto* fg = TTerc_FgtsGpsMGR::CreateMgr(&o, false);
    TTerc_FgtsGpsMGR::GetTerceiro(fg, 1);
    EXPECT_EQ(fg->GetREFTERC(), 202404);
    auto* docref = TKRH_BASE_TTERC_DOCREFMGR::CreateMgr(&o, false);
    TKRH_BASE_TTERC_DOCREFMGR::GetTerceiro(docref, 2);
    EXPECT_EQ(docref->GetREFTERC(), 202311);
    auto* fisref = TKRH_BASE_TTERC_FISREFMGR::CreateMgr(&o, false);
    TKRH_BASE_TTERC_FISREFMGR::GetTerceiro(fisref, 1);
    EXPECT_EQ(fisref->GetREFTERC(), 202311);
    auto* banco = TTerc_BancoMGR::CreateMgr(&o, false);
    // Worker 9 has no row in the setup. The call is expected to leave an empty result, which
    // callers have to test before they read a field.
    TTerc_BancoMGR::GetTerceiro(banco, 9);
    EXPECT_TRUE(banco->IsEmpty());

    auto* parent = TKRH_BASE_TTERC_PARENTMGR::CreateMgr(&o, false);
    TKRH_BASE_TTERC_PARENTMGR::GetTerceiro(parent, 3);
    // No order by here: a fixed table is keyed by the worker alone, so there is no month to rank
    // rows by.
    EXPECT_EQ(parent->GetCommandText(), "Select FIRST 1 * from KRH_BASE_TTERC_PARENT where BDCODTER = 3");
    EXPECT_EQ(parent->GetNOMEMAETER(), "Maria");
    auto* fis = TKRH_BASE_TTERC_FISMGR::CreateMgr(&o, false);
    TKRH_BASE_TTERC_FISMGR::GetTerceiro(fis, 3);
    EXPECT_EQ(fis->GetTIPOSANGUE(), 4);
    auto* img = TTerc_IMGMGR::CreateMgr(&o, false);
    TTerc_IMGMGR::GetTerceiro(img, 3);
    EXPECT_EQ(img->GetFOTOTER_IMG(), "foto");
    // The PIS of a row where it is null is an empty text.
    auto* doc = TTerc_DocMGR::CreateMgr(&o, false);
    TTerc_DocMGR::GetTerceiro(doc, 3);
    // Stops the test if the row is missing, since the next two checks are about a null column in
    // an existing row and would mean nothing on an empty result.
    ASSERT_FALSE(doc->IsEmpty());
    EXPECT_TRUE(doc->FieldByName("BDPISTER").IsNull());
    EXPECT_EQ(doc->GetPISTER(), "");
}

TEST_F(TercCompetenciaTest, RowInForceAtAMonth) {
    TComponent o;
    auto* ref = TTerc_RefMGR::CreateMgr(&o, false);
    // The row in force is the one with the greatest month not after the month asked for. The where
    // clause discards later rows and the descending order puts the nearest one first.
    ref->Select_Nearest(1, 202312);
    EXPECT_EQ(ref->GetCommandText(), "select first 1 * from KRH_BASE_TTERC_REF where (BDCODTER = 1) and (BDREFTERC <= "
                                     "202312) order by BDCODTER DESC, BDREFTERC DESC");
    // Linha is the expected month, with 0 for no row. Worker 1 at 202310 still gets 202305 because
    // 202311 lies ahead, while 202305 itself is included by the <= comparison. Worker 2 has
    // nothing at 202310, but its 202311 row still holds at 203001.
    struct Caso {
        int Ter, Ref, Linha;
    } casos[] = {{1, 202304, 0}, {1, 202305, 202305}, {1, 202310, 202305}, {1, 202312, 202311}, {2, 202310, 0},
                 {2, 203001, 202311}};
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ter) + " " + IntToStr(c.Ref));
        ref->Select_Nearest(c.Ter, c.Ref);
        // IsEmpty is tested first so that the month is not read from an empty result; 0 cannot be
        // confused with a stored month.
        EXPECT_EQ(ref->IsEmpty() ? 0 : ref->GetREFTERC(), c.Linha);
    }
}

// The calculation's link rows: the view at the competence of the connection, the worker as
// BDCODCOL, a blank condition opening every worker.
TEST_F(TercCompetenciaTest, LinkRowsOfTheCalculation) {
    TComponent o;
    auto* vinc = TTerc_VincMGR::CreateMgr(&o, false);
    // The two vectors run in parallel, one class per worker. At 202310 worker 1 is still on its
    // 202305 row, hence class 5, and worker 2 has not started. At 202304 worker 4 is in force from
    // 202201, but the condition BDCODCOL < 4 shuts it out, leaving no row.
    struct Caso {
        int Ref;
        std::string Condicao;
        std::vector<int> Trabalhadores, Classes;
    } casos[] = {{202312, "   ", {1, 2, 4}, {11, 0, 0}}, {202310, "", {1, 4}, {5, 0}},
                 {202312, "BDCODCOL = 1", {1}, {11}}, {202304, "BDCODCOL < 4", {}, {}}, {202402, "", {1, 2, 4}, {11, 0, 0}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ref) + " [" + c.Condicao + "]");
        // Select_Calc takes no month here, so the competence must be set on the connection before
        // each select; otherwise the view would answer for the month of the previous case.
        vinc->SetCompentencia(c.Ref);
        vinc->Select_Calc(c.Condicao);
        EXPECT_EQ(vinc->GetCommandText(), Trim(c.Condicao).empty()
                                              ? "select * from VW_KRH_BASE_TTERC_VINC "
                                              : "select * from VW_KRH_BASE_TTERC_VINC  where " + c.Condicao);
        // Runs the same text again with an order, because the expected vectors are compared by
        // position and the view select has none. The addition is valid with or without a where
        // clause.
        vinc->CommandText(vinc->GetCommandText() + " order by BDCODCOL", 0);
        EXPECT_EQ(Coluna(vinc, "BDCODCOL"), c.Trabalhadores);
        EXPECT_EQ(Coluna(vinc, "BDCODCLA"), c.Classes);
    }
}

// The calculation's FGTS/GPS rows: the competence set by the procedure, then the row in force of
// each worker with the whole table row.
TEST_F(TercCompetenciaTest, FgtsGpsRowsOfTheCalculation) {
    TComponent o;
    auto* fg = TTerc_FgtsGpsMGR::CreateMgr(&o, false);
    std::vector<std::string> textos;
    // The callback records each statement text it receives and holds textos by reference. It is
    // removed right after the select, before an ASSERT can leave the test and destroy the vector
    // it writes to.
    SetObservadorSQL([&](const std::string& t) { textos.push_back(t); });
    fg->Select_Calc("", 202403);
    SetObservadorSQL(nullptr);
    // Guards the subtraction below: size() is unsigned, so with fewer than two texts size() - 2
    // would wrap round to a huge index.
    ASSERT_GE(textos.size(), 2u);
    EXPECT_EQ(textos[textos.size() - 2], "execute procedure sp_seta_competencia(202403,null, null)");
    EXPECT_EQ(textos.back(),
              "select * from VW_KRHF_BASE_TTERC_FGTSGPS x join KRHF_BASE_TTERC_FGTSGPS y on (x.bdcodcol = y.bdcodter "
              "and x.bdrefcol = y.bdrefterc)");
    // At 202403 worker 1 is on the 202402 row, category 712, because 202404 is still ahead, and
    // worker 2 is on 202311, category 721. The join on worker and month must yield one row for
    // each.
    EXPECT_EQ(fg->RecordCount(), 2);
    for (fg->First(); !fg->Eof(); fg->Next())
        EXPECT_EQ(fg->GetCATEGORIAESOCIAL(), fg->GetCODTER() == 1 ? 712 : 721);
    // The condition names the alias y of the joined table, so the aliases in the select text are
    // part of what callers rely on.
    fg->Select_Calc("y.BDCODTER = 2", 202312);
    ASSERT_EQ(fg->RecordCount(), 1);
    EXPECT_EQ(fg->GetREFTERC(), 202311);
}

TEST_F(TercCompetenciaTest, FgtsGpsRowsOfASpanOfMonths) {
    TComponent o;
    auto* fg = TTerc_FgtsGpsMGR::CreateMgr(&o, false);
    // The row in force at the first month comes from the first half; the second half starts one
    // month later, so the halves cannot return the same row twice. The month after 202312 must be
    // 202401, not 202313.
    EXPECT_EQ(TTerc_FgtsGpsMGR::GetSQLReferencias(1, 202312, 202402),
              "select * from (select first 1 * from KRHF_BASE_TTERC_FGTSGPS where (BDCODTER = 1) and (BDREFTERC <= "
              "202312) order by BDCODTER desc, BDREFTERC desc) union all select * from KRHF_BASE_TTERC_FGTSGPS where "
              "(BDCODTER = 1) and (BDREFTERC between 202401 and 202402)");
    // An end of 0 leaves the span open: the second half becomes a plain "greater than", with no
    // next month to work out.
    EXPECT_EQ(TTerc_FgtsGpsMGR::GetSQLReferencias(1, 202312, 0),
              "select * from (select first 1 * from KRHF_BASE_TTERC_FGTSGPS where (BDCODTER = 1) and (BDREFTERC <= "
              "202312) order by BDCODTER desc, BDREFTERC desc) union all select * from KRHF_BASE_TTERC_FGTSGPS where "
              "(BDCODTER = 1) and (BDREFTERC > 202312)");
    // For worker 1 from 202312 to 202402, the first half gives 202311 and the second gives 202402.
    // From 202311 to 202401 the first half gives 202311 itself and the second, starting at 202312,
    // finds nothing.
    struct Caso {
        int Ter, Ini, Fim;
        std::vector<int> Meses;
    } casos[] = {
        {1, 202312, 0, {202311, 202402, 202404}},
        {1, 202312, 202402, {202311, 202402}},
        {1, 202311, 202401, {202311}},
        {1, 202304, 0, {202305, 202311, 202402, 202404}},   // nothing in force yet: the later rows only
        {1, 202304, 202305, {202305}},
        {2, 202405, 0, {202311}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Ini) + "-" + IntToStr(c.Fim));
        fg->Select_Referencias(c.Ter, c.Ini, c.Fim);
        // Position counts in this comparison: the row in force comes first and the later months
        // follow it.
        EXPECT_EQ(Coluna(fg, "BDREFTERC"), c.Meses);
    }
}

// Rows written through the setters of an importer's manager and read back: truth texts through
// their _Bool pair, money, dates.
TEST_F(TercCompetenciaTest, AccessorsWriteAndReadBack) {
    TComponent o;
    auto* fis = TKRH_BASE_TTERC_FISREFMGR::CreateMgrRefFirst0(&o, true);
    // The three blocks keep one order: this call, Append, the setters, Post and then Commit.
    // Worker 7 has no row in the setup, so what is read back can only be what was written here.
    fis->CheckAbreDataSetInicial();
    fis->Append();
    fis->SetCODTER(7);
    fis->SetREFTERC(202401);
    fis->SetDEFVISTER_Bool(true);
    // Lower-case text goes through the plain setter and must still be read as true by the _Bool
    // getter, while values written by the _Bool setters are read back as upper-case TRUE and
    // FALSE.
    fis->SetDEFAUDTER("true");
    fis->SetDEFMENTER_Bool(false);
    fis->Post();
    fis->Commit();
    auto* doc = TKRH_BASE_TTERC_DOCREFMGR::CreateMgrFirst0(&o, true);
    doc->CheckAbreDataSetInicial();
    doc->Append();
    doc->SetCODTER(7);
    doc->SetREFTERC(202401);
    doc->SetPISTER("12345678901");
    doc->SetDATAEMIRGTER(EncodeDate(2020, 2, 29));
    doc->Post();
    doc->Commit();
    auto* vinc = TTerc_VincMGR::CreateMgrRefFirst0(&o, true);
    vinc->CheckAbreDataSetInicial();
    vinc->Append();
    vinc->SetCODTER(7);
    vinc->SetREFTERC(202401);
    // 27.5 has an exact binary form, so the equality check after reading does not depend on
    // rounding.
    vinc->SetPERCIRTERC(Currency(27.5));
    vinc->SetACORDOINSSTERC_Bool(true);
    vinc->Post();
    vinc->Commit();

    // The manager that wrote the row is reused, but GetTerceiro runs a new select on it, so the
    // getters show what the table returned.
    TKRH_BASE_TTERC_FISREFMGR::GetTerceiro(fis, 7);
    EXPECT_TRUE(fis->GetDEFVISTER_Bool());
    EXPECT_EQ(fis->GetDEFVISTER(), "TRUE");
    EXPECT_TRUE(fis->GetDEFAUDTER_Bool());
    EXPECT_FALSE(fis->GetDEFMENTER_Bool());
    EXPECT_EQ(fis->GetDEFMENTER(), "FALSE");
    TKRH_BASE_TTERC_DOCREFMGR::GetTerceiro(doc, 7);
    EXPECT_EQ(doc->GetPISTER(), "12345678901");
    EXPECT_EQ(doc->GetDATAEMIRGTER(), EncodeDate(2020, 2, 29));
    TTerc_VincMGR::GetTerceiro(vinc, 7);
    EXPECT_EQ(vinc->GetPERCIRTERC(), Currency(27.5));
    EXPECT_TRUE(vinc->GetACORDOINSSTERC_Bool());
    // This flag was never set in the test, so the check covers what its getter gives for a value
    // left alone: false.
    EXPECT_FALSE(vinc->GetPIRTERC_Bool());
}
