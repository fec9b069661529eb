// The GRRF guides: the consultation and the export queries compared and run on the schema, the
// DARF key of a guide with the code lists checked, and the saving of the guides in one
// transaction (only with an issued DARF, replacing the earlier save).
#include <gtest/gtest.h>

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uBaixaTarefa.h"
#include "govreports/grrf/uGuiasGRRFDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Keeps one company with three dismissed employees in the database for the whole suite and lets
// each test build, run or save GRRF guides against it. The tests compare the SQL text that the
// manager's static functions return, then run the same selects and read the rows through the
// manager's getters. Employee 1 has a DARF and employee 2 has none, and the saving test depends on
// that difference. Guides and DARF payments are deleted after each test, while the seeded rows
// stay, so a test that writes to another table has to clean it up itself.
class GrrfTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The punctuated company number matters: the export test expects document kind 1 from it.
        // The 'I1' of the FGTS reason reaches the export through dismissal reason 1, which points
        // to it by BDCODMFG. The "update or insert ... matching" form also works when the base
        // tables already hold code 1.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Oficina', '12.345.678/0001-90')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 200001, 'Oficina')",
                "update or insert into KRH_BASE_TMOTFGTS (BDCODMFG, BDCODSEFMFG, BDDESCMFG) values (1, 'I1', 'Sem "
                "justa causa') matching (BDCODMFG)",
                "update or insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDCODMFG) values (1, "
                "'Sem justa causa', 0, 1) matching (BDCODPRES)"});
        // SQL date literals in these scripts are month first: '03/01/2020' is 1 March 2020, which
        // agrees with the register's reference 202003.
        for (int c : {1, 2, 3}) {
            const std::string k = IntToStr(c);
            Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, " + k + ", '03/01/2020')",
                    "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + k +
                        ", 202003, 'Pessoa " + k + "')"});
        }
        // 1 and 2 terminated in January 2023 with the guide paid on 10/02/2023; 3 in March.
        Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATAPAGGRFC) values "
                "(1, 1, 1, '01/20/2023', '02/10/2023')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATAPAGGRFC) values "
                "(1, 2, 1, '01/25/2023', '02/10/2023')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 3, 1, "
                "'03/05/2023')",
                // the DARF of employee 1's guide, with a payment; none for employee 2
                "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDCODCOL, BDREFERENCIA, BDDATAVCTO, "
                "BDTIPOCALC) values (1, 501, 19, 1, 202302, '02/10/2023', 3)"});
    }
    // DARF 501 itself is kept; deleting its payments makes it unpaid again for the next test.
    void TearDown() override { Script({"delete from KRH_EMP_TGRRF", "delete from TDARFGERPGTO"}); }
    // The condition is appended directly to the table name, so it has to start with a blank and
    // "where"; left empty, it counts the whole table.
    static int Guias(const std::string& prCond = "") {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) N from KRH_EMP_TGRRF" + prCond, 0);
        return q->FN("N").AsInteger();
    }
};

// Supplies nothing but a class name. The saving test hands it to CreateMgr and declares it before
// the manager, so it is destroyed after the manager.
class TfrProcessoExportacaoGRRF : public TComponent {
public:
    std::string ClassName() const override { return "TfrProcessoExportacaoGRRF"; }
};

}  // namespace

TEST_F(GrrfTest, ConsultationAsWrittenRunOnTheSchema) {
    // The text has to match to the last blank, since the expectations below compare whole strings
    // and add their "where" to this one.
    const std::string base =
        "select GRRF.BDCODEMP, GRRF.BDCODCOL, GRRF.BDFGTSMESGR, GRRF.BDFGTSMESANTGR, GRRF.BDINDENIZADOGR, "
        "GRRF.BDTIPOFOLHA, GRRF.BDREFPAG, GRRF.BDDATAPAGAMENTO, EMP.BDNOMEMP, COL.BDNOMCOL, RESC.BDDATARESCISAO, "
        "RESC.BDDATAPAGGRFC, RESC.BDDATAAVPREVIO, RESC.BDCODPRES, PRES.BDDESCPRES from KRH_EMP_TGRRF GRRF left outer "
        "join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = GRRF.BDCODEMP) left outer join VW_KRH_EMP_TCOLCON_CAD COL on "
        "(COL.BDCODEMP = GRRF.BDCODEMP and COL.BDCODCOL = GRRF.BDCODCOL) left outer join KRH_EMP_TRESCISAO RESC on "
        "(RESC.BDCODEMP = GRRF.BDCODEMP and RESC.BDCODCOL = GRRF.BDCODCOL) left outer join KRH_BASE_TPREPRESC PRES on "
        "(PRES.BDCODPRES = RESC.BDCODPRES)";
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLConsulta("", ""), base);
    // The caller writes the bare column; the builder puts the GRRF alias in front, needed because
    // BDCODCOL also exists in the joined COL and RESC.
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLConsulta("", "BDCODCOL = 2"), base + " where GRRF.BDCODCOL = 2");
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLConsulta("BDCODEMP in (1)", "BDCODCOL = 2"),
              base + " where GRRF.BDCODEMP in (1) and GRRF.BDCODCOL = 2");
    // A competence expands to its first and last day, month first: 202302 gives 02/01/2023 and
    // 02/28/2023.
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLSetaCompetencia(202302),
              "execute procedure sp_seta_competencia(202302, '02/01/2023', '02/28/2023')");
    // The guide is written by hand, so this test does not depend on the export or on GravaGuias.
    Script({"insert into KRH_EMP_TGRRF (BDCODEMP, BDCODCOL, BDTIPOFOLHA, BDREFPAG, BDDATAPAGAMENTO, BDCHAVEDARF) values "
            "(1, 1, 0, 202302, '02/10/2023', 501)"});
    std::unique_ptr<TGuiasGRRFMGR> m(TGuiasGRRFMGR::CreateMgr(nullptr, false));
    m->GetConsulta("BDCODEMP = 1", "", 202302);
    // One guide must stay one row: the left joins add names and must not multiply it.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetNOMCOL(), "Pessoa 1");
    EXPECT_EQ(m->GetDESCPRES(), "Sem justa causa");
}

TEST_F(GrrfTest, ExportRowsOfTheMonthOrOfThePaymentDate) {
    // Each part of the base has its own coalesce because null plus a number is null in SQL; with
    // one part missing, the other still counts.
    const std::string sel = "select VAL.BDTOTAL, GRRF.*, (coalesce(VAL.BDBFGTSMESANT, 0) + coalesce(VAL.BDBFGTSMES, 0)) "
                            "BDBASE from ";
    const std::string join = " VAL on (VAL.BDCODEMP = GRRF.BDCODEMP and VAL.BDCODCOL = GRRF.BDCODCOL)";
    // Without a payment date the requested month is also the month of the values. An empty
    // condition becomes an SQL null, not an empty string, and a filled one gets the COLCON prefix.
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLExportaGRRF("BDCODEMP = 1", "", 202301, ""),
              sel + "KRH_SP_GRRF('COLCON.BDCODEMP = 1', null, 202301, null, '01/01/2023', '01/31/2023') GRRF left outer "
                    "join KRHF_EMP_VAL_GRRF(GRRF.BDCODEMP, GRRF.BDCODCOL, 202301, 202301, 0)" + join);
    // With a payment date the dismissal month can differ from the requested one, so the values are
    // taken for each row's own BDREFRESCISAO instead of 202302.
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLExportaGRRF("", "BDCODCOL in (1, 2)", 202302, "02/10/2023"),
              sel + "KRH_SP_GRRF(null, 'COLCON.BDCODCOL in (1, 2)', 202302, '02/10/2023', '02/01/2023', '02/28/2023') "
                    "GRRF left outer join KRHF_EMP_VAL_GRRF(GRRF.BDCODEMP, GRRF.BDCODCOL, GRRF.BDREFRESCISAO, "
                    "GRRF.BDREFRESCISAO, 0)" + join);
    // This fits no reading, as there is neither a month 31 nor a 31 February, and it fails while
    // the text is built, before any query.
    EXPECT_THROW(TGuiasGRRFMGR::GetSQLExportaGRRF("", "", 202302, "31/02/2023"), EConvertError);
    std::unique_ptr<TGuiasGRRFMGR> m(TGuiasGRRFMGR::CreateMgr(nullptr, false));
    m->GetExportaGRRF("BDCODEMP = 1", "", 202301, "");
    // Employees 1 and 2 left in January; employee 3 left in March and stays out.
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->GetNOMCOL(), "Pessoa 1");
    EXPECT_EQ(m->GetCODSEFMFG(), "I1");
    EXPECT_EQ(m->GetTipoDoc(), 1);
    m->GetExportaGRRF("BDCODEMP = 1", "BDCODCOL = 2", 202302, "02/10/2023");
    ASSERT_EQ(m->RecordCount(), 1);
    // Asked for February by payment date, the row still reports the month of the dismissal on 25
    // January.
    EXPECT_EQ(m->FN("BDREFRESCISAO").AsInteger(), 202301);
    // Conditions that are not a plain code condition are refused by the procedure.
    EXPECT_THROW(m->GetExportaGRRF("BDCODEMP = 1 or exists (select 1 from TDARFPADRAO)", "", 202301, ""), EDatabaseError);
}

TEST_F(GrrfTest, ComplementaryPayrollRowsLookTheDarfUpForTheCompanyCodes) {
    // Employees come as a bare code list here, which the builder wraps in "COLCON.BDCODCOL IN
    // (...)". Kind 3 goes to both procedures, the DARF key 501 to the first one alone.
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLExportaGRRF_FC("BDCODEMP in (1)", "1,2", 202301, "02/10/2023", 3, 501),
              "select VAL.BDTOTAL, GRRF.*, (coalesce(VAL.BDBFGTSMESANT, 0) + coalesce(VAL.BDBFGTSMES, 0)) BDBASE from "
              "KRH_SP_GRRF_FC('COLCON.BDCODEMP in (1)', 'COLCON.BDCODCOL IN (1,2)', 202301, '02/10/2023', 3, 501) GRRF "
              "left outer join KRHF_EMP_VAL_GRRF_FC(GRRF.BDCODEMP, GRRF.BDCODCOL, 202301, '02/10/2023', 3) VAL on "
              "(VAL.BDCODEMP = GRRF.BDCODEMP and VAL.BDCODCOL = GRRF.BDCODCOL)");
    // The list ends up between the parentheses of an IN, so text that is not a list of codes is
    // rejected before it gets there.
    EXPECT_THROW(TGuiasGRRFMGR::GetSQLExportaGRRF_FC("", "1) or (1=1", 202301, "", 3, 0), EConvertError);
    SQLGravado g;
    std::unique_ptr<TGuiasGRRFMGR> m(TGuiasGRRFMGR::CreateMgr(nullptr, false));
    m->GetExportaGRRF_FC("BDCODEMP in (1)", "1", 202301, "02/10/2023", 0);
    bool darf = false;
    // The DARF lookup is one of several statements the call may send, so all recorded texts are
    // searched for it. The recorder is created before the call for that reason.
    for (const auto& s : g.Textos())
        if (s == " select BDCHAVEDARF from TDARFPADRAO  where BDCODEMP in (1) and BDCODCOL in (1) and BDREFERENCIA = "
                 "202301 and BDDATAVCTO = '02/10/2023'")
            darf = true;
    EXPECT_TRUE(darf);
    EXPECT_TRUE(m->IsEmpty());   // no complementary payroll in the month
    Script({"insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODTIPOFC) values (1, 2, "
            "202301, '02/10/2023', 3)"});
    // A blank after the comma is accepted. Employees 1 and 2 are requested, but the single
    // complementary row belongs to employee 2.
    m->GetExportaGRRF_FC("BDCODEMP = 1", "1, 2", 202301, "02/10/2023", 3);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->GetCODCOL(), 2);
    EXPECT_EQ(m->GetNOMCOL(), "Pessoa 2");
    m->GetExportaGRRF_FC("BDCODEMP = 1", "", 202301, "02/10/2023", 4);
    EXPECT_TRUE(m->IsEmpty());   // another kind of complement
    // TearDown does not touch this table, so the row is removed here.
    Script({"delete from KRHF_EMP_TFOLHACOMP"});
}

TEST_F(GrrfTest, DarfKeyOfAGuide) {
    // The due date is given day first and written month first: 10/02/2023 becomes '02/10/2023'. An
    // empty employee list drops its condition.
    EXPECT_EQ(TGuiasGRRFMGR::GetSQLChaveDarf("1", "", 202302, "10/02/2023"),
              " select BDCHAVEDARF from TDARFPADRAO  where BDCODEMP in (1) and BDREFERENCIA = 202302 and BDDATAVCTO = "
              "'02/10/2023'");
    // One match in the list is enough: employee 3 has no DARF, employee 1 has 501. When nothing
    // matches, the key is 0, as the next line shows.
    EXPECT_EQ(TGuiasGRRFMGR::GetChaveDarf("1", "1, 3", 202302, "10/02/2023"), 501);
    EXPECT_EQ(TGuiasGRRFMGR::GetChaveDarf("1", "2", 202302, "10/02/2023"), 0);
    // Each entry breaks the form "codes separated by commas": foreign text, parentheses, or an
    // empty place before or after a comma.
    for (const char* mau : {"1; delete from TDARFPADRAO", "1 or 1=1", "(1)", ",1", "1,"}) {
        SCOPED_TRACE(mau);
        EXPECT_THROW(TGuiasGRRFMGR::GetChaveDarf(mau, "", 202302, "10/02/2023"), EConvertError);
    }
    EXPECT_THROW(TGuiasGRRFMGR::GetChaveDarf("1", "", 202302, "2023-02-10"), EConvertError);
    EXPECT_FALSE(TGuiasGRRFMGR::ImpostoJaPossuiBaixa(19, 1, 202302, 3, 2, "10/02/2023"));   // no DARF
    EXPECT_FALSE(TGuiasGRRFMGR::ImpostoJaPossuiBaixa(19, 1, 202302, 3, 1, "10/02/2023"));   // not paid
    // The payment is tied to the DARF by key 501. The same call that returned false above now
    // returns true, while tax 20, which has no DARF, stays false.
    Script({"insert into TDARFGERPGTO (BDCODEMP, BDCHAVEDARF, BDCODPGTO, BDDATAPGTO) values (1, 501, 1, '02/10/2023')"});
    EXPECT_TRUE(TGuiasGRRFMGR::ImpostoJaPossuiBaixa(19, 1, 202302, 3, 1, "10/02/2023"));
    EXPECT_FALSE(TGuiasGRRFMGR::ImpostoJaPossuiBaixa(20, 1, 202302, 3, 1, "10/02/2023"));
    // Punctuation counts: the same fourteen digits give 1 with it and 0 without it.
    const std::pair<const char*, int> docs[] = {{"12.345.678/0001-90", 1}, {"12345678000190", 0}, {"123456789012", 2}};
    for (const auto& [d, t] : docs) EXPECT_EQ(TGuiasGRRF::TipoDoc(d), t) << d;
}

TEST_F(GrrfTest, GuidesSavedOnlyWithTheirDarfAndReplacedInOneTransaction) {
    std::vector<TBaixaTarefaImposto> baixas;
    // The handler stores into a local vector by reference, so it is taken out below, before the
    // vector goes away.
    TBaixaTarefa::SetHandlerImposto([&](const TBaixaTarefaImposto& b) { baixas.push_back(b); });
    TfrProcessoExportacaoGRRF tela;
    std::unique_ptr<TGuiasGRRFMGR> m(TGuiasGRRFMGR::CreateMgr(&tela, true));
    m->SetCODIMP(19);
    m->GetExportaGRRF("BDCODEMP = 1", "", 202301, "");
    ASSERT_EQ(m->RecordCount(), 2);
    // The second round repeats the save on the same rows. The count has to stay at 1; guides added
    // without removing the earlier ones would make it 2.
    for (int vez = 0; vez < 2; ++vez) {
        m->GravaGuias(0, 202302, "10/02/2023");
        EXPECT_EQ(Guias(), 1);   // employee 2 has no DARF
        EXPECT_EQ(Guias(" where BDCODCOL = 1 and BDCHAVEDARF = 501 and BDDATAPAGAMENTO = '02/10/2023'"), 1);
    }
    // Two saves with one stored guide each give two notices; employee 2, without a DARF, causes
    // none.
    ASSERT_EQ(baixas.size(), 2u);
    EXPECT_EQ(baixas[0].TipoImpressao, 15);
    EXPECT_EQ(baixas[0].CodImp, 19);
    EXPECT_EQ(baixas[0].Numero, 19);
    EXPECT_EQ(baixas[0].CodCol, 1);
    // The notice carries the dismissal date of employee 1, not the payment date of 10 February.
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", baixas[0].Data), "20/01/2023");
    TBaixaTarefa::SetHandlerImposto(nullptr);

    // A failure in the insert pass keeps the guides saved before.
    Script({"update KRH_EMP_TGRRF set BDFGTSMESGR = 123",
            "create trigger TRG_TESTE_GRRF_FALHA for KRH_EMP_TGRRF before insert as begin if (new.BDCODCOL = 1) then "
            "new.BDCODCOL = 1 / 0; end"});
    EXPECT_THROW(m->GravaGuias(0, 202302, "10/02/2023"), EDatabaseError);
    EXPECT_EQ(Guias(" where BDFGTSMESGR = 123"), 1);
    // The trigger has to go first, so that the next failure can come from the date and not from
    // the insert.
    Script({"drop trigger TRG_TESTE_GRRF_FALHA"});
    EXPECT_THROW(m->GravaGuias(0, 202302, "2023-02-10"), EConvertError);
}
