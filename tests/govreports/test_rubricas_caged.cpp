// The DezivovIzi rubric tables (the rubric of a pay item by its nearest title, the restore from
// the templates as one script), the CAGED export control and the data-access base's insert list.
#include <gtest/gtest.h>

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "govreports/caged/uCagedDBMGR.h"
#include "govreports/dezivovizi/uRubricasDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Gives each test three rubrics and a three-level branch of pay items. Rubric keys and codes
// differ: key 10 has code 1, key 200 has code 7 and key 201 has code 3, so a result that mixes up
// the two shows at once.
class RubricasTest : public DbTest {
protected:
    void SetUp() override {
        Script({"delete from KRH_BASE_TRUBRICAS", "delete from KRH_BASE_TRUBRICAS_VERBA",
                "delete from KRH_BASE_TRUBRICAS_TP", "delete from KRH_BASE_TRUBRICAS_VERBA_TP",
                "update or insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (900, 'Proventos', "
                "'0.002') matching (BDCODVER)",
                "update or insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (901, 'Salários', "
                "'0.002.0.1') matching (BDCODVER)",
                "update or insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (902, 'Salário', "
                "'0.002.0.1.001') matching (BDCODVER)",
                "insert into KRH_BASE_TRUBRICAS (BDCHAVE, BDCODRUBRICA, BDPROVDESC, BDDESCRICAO, BDTIPCALC) values "
                "(10, 1, 0, 'Saldo de salário', 1)",
                "insert into KRH_BASE_TRUBRICAS (BDCHAVE, BDCODRUBRICA, BDPROVDESC, BDDESCRICAO, BDTIPCALC) values "
                "(200, 7, 0, 'Comissões', 2)",
                "insert into KRH_BASE_TRUBRICAS (BDCHAVE, BDCODRUBRICA, BDPROVDESC, BDDESCRICAO, BDTIPCALC) values "
                "(201, 3, 1, 'Adiantamento', 1)"});
    }
    // Flattens a query result into one text to compare: commas between fields, a semicolon after
    // each row, as in "10,1,900;200,1,902;". No rows gives an empty text. Rows come in the query's
    // order, so a query that can return several needs an order by to compare reliably.
    static std::string Linhas(const std::string& prSQL) {
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        std::string s;
        for (q->First(); !q->Eof(); q->Next()) {
            for (int i = 0; i < q->GetInstanceFactory()->FieldCount(); ++i)
                s += q->GetInstanceFactory()->Fields(i).AsString() + (i + 1 < q->GetInstanceFactory()->FieldCount() ? "," : "");
            s += ";";
        }
        return s;
    }
};

}  // namespace

TEST_F(RubricasTest, RubricOfAPayItemByItsNearestTitle) {
    // Esperado is the rubric's code, not its key: a link to key 200 is expected to answer 7.
    struct Caso {
        const char* Nome;
        std::vector<std::pair<int, int>> Links;   // rubric key, pay item
        int Esperado;
    };
    const Caso casos[] = {
        {"a link on 0.002 only", {{10, 900}}, 1},
        {"links on 0.002 and 0.002.0.1: the nearer wins", {{10, 900}, {200, 901}}, 7},
        {"the item's own link", {{10, 900}, {200, 901}, {201, 902}}, 3},
        {"no link on any level", {}, 0},
    };
    // One manager serves all the cases, so each case has to clear the link table and select again
    // before it asks.
    std::unique_ptr<TKRH_BASE_TRUBRICAS_VERBAMGR> m(TKRH_BASE_TRUBRICAS_VERBAMGR::CreateMgr(nullptr, false));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Script({"delete from KRH_BASE_TRUBRICAS_VERBA"});
        // The counter restarts with each case and numbers its links 1, 2, 3 as their BDCHAVE.
        int k = 0;
        for (auto [rub, ver] : c.Links)
            Script({"insert into KRH_BASE_TRUBRICAS_VERBA (BDCHAVERUB, BDCHAVE, BDCODVER) values (" + IntToStr(rub) + ", " +
                    IntToStr(++k) + ", " + IntToStr(ver) + ")"});
        m->SelectConsulta(0);
        EXPECT_EQ(m->GetCodRubricaVerba("0.002.0.1.001"), c.Esperado);
    }
    // The joins are inner ones, so a link whose rubric or pay item no longer exists would not be
    // listed.
    EXPECT_EQ(TKRH_BASE_TRUBRICAS_VERBAMGR::GetSQLSelectConsulta(10),
              "select V.BDCHAVERUB, V.BDCHAVE, V.BDCODVER, R.BDPROVDESC, R.BDCODRUBRICA, R.BDDESCRICAO, VER.BDDESCVER, "
              "VER.BDCLAVER from KRH_BASE_TRUBRICAS_VERBA V join KRH_BASE_TRUBRICAS R on (R.BDCHAVE = V.BDCHAVERUB) join "
              "KRH_BASE_TVERBAS VER on (VER.BDCODVER = V.BDCODVER) where V.BDCHAVERUB = 10");
    // The last case inserted no links, so the table is empty here and this row is the only one
    // selected below.
    Script({"insert into KRH_BASE_TRUBRICAS_VERBA (BDCHAVERUB, BDCHAVE, BDCODVER) values (10, 1, 900)"});
    m->SelectConsulta(10);
    EXPECT_EQ(m->RecordCount(), 1);
    // The message names the rubric that already holds the pay item, here rubric 10 by its
    // description. An empty text means the item is not registered.
    EXPECT_EQ(m->VerificaVerbaJaCadastrada(900), "Verba já cadastrada na rubrica/desconto Saldo de salário.");
    EXPECT_EQ(m->VerificaVerbaJaCadastrada(901), "");
    // Rubric 200 is refused although it has no link at this point; in the fixture it is the only
    // one with BDTIPCALC 2. Key 999 belongs to no rubric and is still accepted.
    EXPECT_TRUE(m->PodeCadastrarVerbaParaRubrica(10));
    EXPECT_FALSE(m->PodeCadastrarVerbaParaRubrica(200));
    EXPECT_TRUE(m->PodeCadastrarVerbaParaRubrica(999));
}

TEST_F(RubricasTest, RubricSelections) {
    // 100 and 101 pin the edge: 100 may not be changed, 101 may.
    EXPECT_TRUE(TRubricasMGR::NaoPodeAlterarRub(100));
    EXPECT_FALSE(TRubricasMGR::NaoPodeAlterarRub(101));
    // Declared ahead of the selects, so that Ultimo() gives the text each of them has just run.
    SQLGravado g;
    std::unique_ptr<TRubricasMGR> m(TRubricasMGR::CreateMgr(nullptr, false));
    m->SelectEdit(0);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_BASE_TRUBRICAS");
    EXPECT_EQ(m->RecordCount(), 3);
    m->SelectEdit(200);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_BASE_TRUBRICAS where bdchave = 200");
    EXPECT_EQ(m->GetDESCRICAO(), "Comissões");
    // No filter is asked for with -1, since 0 is itself a value of BDPROVDESC.
    m->SelectRubricasParaExportacao(-1);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_BASE_TRUBRICAS order by BDPROVDESC, BDCODRUBRICA");
    std::vector<int> chaves;
    for (m->First(); !m->Eof(); m->Next()) chaves.push_back(m->GetCHAVE());
    // BDPROVDESC sorts before the code: the pairs are (0, 1), (0, 7) and (1, 3). By code alone,
    // 201 would come before 200.
    EXPECT_EQ(chaves, (std::vector<int>{10, 200, 201}));
    m->SelectRubricasParaExportacao(1);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_BASE_TRUBRICAS where BDPROVDESC = 1 order by BDPROVDESC, BDCODRUBRICA");
    EXPECT_EQ(m->RecordCount(), 1);
    // Ordering again also drops the filter of the previous select and reads the whole table.
    m->Ordenar();
    EXPECT_EQ(g.Ultimo(), "select * from KRH_BASE_TRUBRICAS order by BDPROVDESC, BDCODRUBRICA");
    // The pair of BDPROVDESC and code is looked up, not the code alone: 7 exists under 0 as rubric
    // 200, but not under 1.
    EXPECT_TRUE(m->FexisteReg(0, 7));
    EXPECT_FALSE(m->FexisteReg(1, 7));
}

TEST_F(RubricasTest, RestoreOneOrAllFromTheTemplatesAsOneScript) {
    // Template 10 differs from the working rubric in its description and formula; template 11 has
    // no working rubric yet. Rubrics 200 and 201 have no template.
    Script({"insert into KRH_BASE_TRUBRICAS_TP (BDCHAVE, BDCODRUBRICA, BDPROVDESC, BDDESCRICAO, BDFORMULA, BDTIPCALC, "
            "BDREADONLY) values (10, 1, 0, 'Saldo de salário (padrão)', 'X', 1, 'TRUE')",
            "insert into KRH_BASE_TRUBRICAS_TP (BDCHAVE, BDCODRUBRICA, BDPROVDESC, BDDESCRICAO, BDTIPCALC) values (11, 2, "
            "0, 'Garantia', 1)",
            "insert into KRH_BASE_TRUBRICAS_VERBA_TP (BDCHAVERUB, BDCHAVE, BDCODVER) values (10, 1, 900)",
            "insert into KRH_BASE_TRUBRICAS_VERBA_TP (BDCHAVERUB, BDCHAVE, BDCODVER) values (11, 1, 901)",
            // current links: one the template does not have, one of another rubric
            "insert into KRH_BASE_TRUBRICAS_VERBA (BDCHAVERUB, BDCHAVE, BDCODVER) values (10, 5, 902)",
            "insert into KRH_BASE_TRUBRICAS_VERBA (BDCHAVERUB, BDCHAVE, BDCODVER) values (200, 1, 902)"});
    std::unique_ptr<TKRH_BASE_TRUBRICAS_TPMGR> tp(TKRH_BASE_TRUBRICAS_TPMGR::CreateMgr(nullptr, true));
    // Deletes run links first, then the rubric; the inserts go the other way round. The upserts
    // alone would not be enough: they match on BDCHAVERUB and BDCHAVE, so the current link (10,
    // 5), which the template lacks, would survive without the delete.
    EXPECT_EQ(tp->GetScriptRestauraRubrica(10),
              (std::vector<std::string>{
                  "delete from KRH_BASE_TRUBRICAS_VERBA where BDCHAVERUB = 10;",
                  "delete from KRH_BASE_TRUBRICAS where bdchave = 10;",
                  "UPDATE OR INSERT INTO KRH_BASE_TRUBRICAS (BDCHAVE, BDCODRUBRICA, BDPROVDESC, BDDESCRICAO, BDFORMULA, "
                  "BDTIPCALC, BDREADONLY) VALUES (10, 1, 0, 'Saldo de salário (padrão)', 'X', 1, 'TRUE') MATCHING (BDCHAVE)",
                  "UPDATE OR INSERT INTO KRH_BASE_TRUBRICAS_VERBA (BDCHAVERUB, BDCHAVE, BDCODVER) VALUES (10, 1, 900) "
                  "MATCHING (BDCHAVERUB, BDCHAVE)"}));

    // One rubric: its links follow the template, other rubrics stay.
    ASSERT_TRUE(tp->RestauraRubrica(10));
    // Template 11 is not brought in, because only key 10 was asked for.
    EXPECT_EQ(Linhas("select BDCHAVE, BDDESCRICAO from KRH_BASE_TRUBRICAS order by BDCHAVE"),
              "10,Saldo de salário (padrão);200,Comissões;201,Adiantamento;");
    EXPECT_EQ(Linhas("select BDCHAVERUB, BDCHAVE, BDCODVER from KRH_BASE_TRUBRICAS_VERBA order by 1, 2"),
              "10,1,900;200,1,902;");

    // A key without templates changes nothing.
    EXPECT_FALSE(tp->RestauraRubrica(200));
    // Rubric 200 exists but has no template, so running its delete would leave two rows here.
    EXPECT_EQ(Linhas("select count(*) from KRH_BASE_TRUBRICAS"), "3;");

    // All: exactly the templates.
    ASSERT_TRUE(tp->RestauraRubrica(0));
    // Key 0 stands for all rubrics: 200 and 201 disappear for want of a template, the link of 200
    // goes with them, and 11 arrives.
    EXPECT_EQ(Linhas("select BDCHAVE from KRH_BASE_TRUBRICAS order by BDCHAVE"), "10;11;");
    EXPECT_EQ(Linhas("select BDCHAVERUB, BDCHAVE, BDCODVER from KRH_BASE_TRUBRICAS_VERBA order by 1, 2"),
              "10,1,900;11,1,901;");
}

// The trigger divides by zero only for pay item 999, so the deletes and the insert of the rubric
// "Novo" have already run when the link insert fails. Unchanged tables therefore mean that those
// earlier steps were undone too.
TEST_F(RubricasTest, AFailingRestoreLeavesTheTablesAsTheyWere) {
    // A link template the working table refuses: the script fails at its last insert.
    Script({"create trigger TRG_TESTE_RUBRICA_FALHA for KRH_BASE_TRUBRICAS_VERBA before insert as begin if "
            "(new.BDCODVER = 999) then new.BDCODVER = 1 / 0; end",
            "insert into KRH_BASE_TRUBRICAS_TP (BDCHAVE, BDCODRUBRICA, BDPROVDESC, BDDESCRICAO) values (10, 1, 0, 'Novo')",
            "insert into KRH_BASE_TRUBRICAS_VERBA (BDCHAVERUB, BDCHAVE, BDCODVER) values (10, 5, 902)",
            "insert into KRH_BASE_TRUBRICAS_VERBA_TP (BDCHAVERUB, BDCHAVE, BDCODVER) values (10, 1, 999)"});
    // Both tables go into one text, so that a partial restore of either one shows in the
    // comparison.
    const std::string antes = Linhas("select * from KRH_BASE_TRUBRICAS order by BDCHAVE") + "|" +
                              Linhas("select * from KRH_BASE_TRUBRICAS_VERBA order by 1, 2");
    // Messages left from earlier would spoil the count of exactly one below.
    LimpaDialogosRegistrados();
    std::unique_ptr<TKRH_BASE_TRUBRICAS_TPMGR> tp(TKRH_BASE_TRUBRICAS_TPMGR::CreateMgr(nullptr, true));
    // The database error does not reach the caller as an exception; it becomes a false result and
    // one registered dialog.
    EXPECT_FALSE(tp->RestauraRubrica(10));
    EXPECT_EQ(Linhas("select * from KRH_BASE_TRUBRICAS order by BDCHAVE") + "|" +
                  Linhas("select * from KRH_BASE_TRUBRICAS_VERBA order by 1, 2"),
              antes);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "Verbas das rubricas para dezivovizi: o banco de dados recusou a gravação deste registro, porque um "
              "cálculo dividiu por zero (erro 335544321 do Firebird), e ela não foi feita; o que já tinha sido "
              "gravado continua gravado.");
    // The trigger belongs to the schema, which the fixture does not reset, so the test has to
    // remove it itself.
    Script({"drop trigger TRG_TESTE_RUBRICA_FALHA"});
}

TEST_F(RubricasTest, InsertListWithoutKeysAndThroughTheManualHook) {
    // Every row of the result, pending or read, as a plain insert; nulls left to the defaults.
    class TComChave : public TRubricasMGR {
    public:
        using TRubricasMGR::TRubricasMGR;
        // A text returned here goes into the statement as SQL, without quotes, in place of the
        // field's value. An empty text leaves the column to the normal handling.
        std::string GetValueManualCampo(const std::string& prCampo, const Variant&, TObject*) override {
            return prCampo == "BDFORMULA" ? "upper('x')" : "";
        }
    };
    // Created through the factory with the derived type, so that its override is the one called.
    std::unique_ptr<TComChave> m(TDAOFactory::Create<TComChave>(nullptr, "dmRHCadastro", "tbRubricas",
                                                                "KRH_BASE_TRUBRICAS", dtFireBird, tpTable, std::string()));
    // Only the three selected columns appear in the insert list, not the whole table.
    m->CommandText("select BDCHAVE, BDDESCRICAO, BDFORMULA from KRH_BASE_TRUBRICAS where BDCHAVE = 10", 0);
    // This row is posted but not committed, and still has to appear in the list.
    m->Append();
    m->SetCHAVE(300);
    m->SetDESCRICAO("D'Avila");
    m->Post();
    // Neither row was given a BDFORMULA, yet the column is listed because the hook supplies its
    // text. The apostrophe in the name is doubled to keep the literal valid.
    EXPECT_EQ(m->GetInsertListaScript(),
              (std::vector<std::string>{
                  "INSERT INTO KRH_BASE_TRUBRICAS (BDCHAVE, BDDESCRICAO, BDFORMULA) VALUES (10, 'Saldo de salário', "
                  "upper('x'))",
                  "INSERT INTO KRH_BASE_TRUBRICAS (BDCHAVE, BDDESCRICAO, BDFORMULA) VALUES (300, 'D''Avila', upper('x'))"}));
    EXPECT_EQ(m->GetCHAVE(), 300);   // the current row is kept
}

namespace {
class CagedTest : public DbTest {};
}  // namespace

TEST_F(CagedTest, ControlListingCountsMovementsLive) {
    // The company has the same name in both tables, so the check on the listing does not tell
    // which of them it reads.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (5, 'Loja')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (5, 200001, 'Loja')"});
    std::unique_ptr<TKRH_BASE_TEXPCAGEDMGR> c(TKRH_BASE_TEXPCAGEDMGR::CreateMgr(nullptr, true));
    std::unique_ptr<TKRH_EMP_TEXPCAGEDMGR> m(TKRH_EMP_TEXPCAGEDMGR::CreateMgr(nullptr, true));
    c->PrepareGravacao();
    // Browsing: nothing to commit.
    c->CommitGravacao();
    c->Append();
    c->SetCODEMP(5);
    c->SetTIPOEXPCAGED(1);
    c->SetCOMPEXPCAGED(202301);
    c->SetTOTMOVEXPCAGED(9);   // stored, but the listing counts
    c->Post();
    // Two movements of the export.
    auto movimentos = [&] {
        // Preparation is part of the helper because it runs a second time after the rollback.
        m->PrepareGravacao();
        for (int i = 1; i <= 2; ++i) {
            m->Append();
            m->SetCODEMP(5);
            m->SetCODEXPCAGED(i);
            m->SetTIPOEXPCAGED(1);
            m->SetCOMPEXPCAGED(202301);
            m->SetCODCOL(i);
            m->SetNOMEEXPCAGEDCOL("Pessoa " + IntToStr(i));
            m->Post();
        }
    };
    movimentos();
    m->Append();
    m->SetCODEMP(5);
    m->SetCODEXPCAGED(3);
    m->RollbackGravacao();   // the row being typed and the posted ones are dropped
    EXPECT_EQ(m->PendingCount(), 0);
    // The same keys 1 and 2 are posted again, which works only if the first run left nothing
    // behind.
    movimentos();
    c->CommitGravacao();
    m->CommitGravacao();
    // The condition is SQL text merged into the listing's own query, which has to stay valid with
    // an empty one too.
    for (const std::string& cond : {std::string(), std::string("BDCODEMP = 5")}) {
        SCOPED_TRACE(cond);
        c->SelectConsulta(cond);
        ASSERT_EQ(c->RecordCount(), 1);
        // The two committed movements are counted; the stored 9 is ignored.
        EXPECT_EQ(c->FN("BDTOTMOVEXPCAGED").AsInteger(), 2);
        EXPECT_EQ(c->FN("BDNOMEMP").AsString(), "Loja");
    }
    m->SelectConsulta(5, 202301, 1);
    EXPECT_EQ(m->RecordCount(), 2);
    std::unique_ptr<TKRH_EMP_TACERTOCAGEDMGR> a(TKRH_EMP_TACERTOCAGEDMGR::CreateMgr(nullptr, false));
    SQLGravado g;
    a->Select_Edit(5, 1);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_EMP_TACERTOCAGED where BDCODEMP = 5 and BDCODACCAGED = 1");
    EXPECT_TRUE(a->IsEmpty());
    a->Select_Consulta(5);
    // The outer join keeps an adjustment whose employee is not in the view, with a null name.
    EXPECT_EQ(g.Ultimo(), "select X.*, Y.BDNOMCOL from KRH_EMP_TACERTOCAGED X left outer join VW_KRH_EMP_TCOLCON_CAD Y "
                          "on (Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL) where X.BDCODEMP = 5");
}
