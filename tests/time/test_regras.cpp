// Time rules by company, union and competence month: the exact selects (compared and run), the
// row in force in a month, and the evaluation settings they fill.
#include <gtest/gtest.h>

#include <memory>

#include "PontoDb.h"
#include "time/uKRHP_BASE_CONFDBMGR.h"
#include "time/uKRHP_BASE_CONF_DETDBMGR.h"
#include "time/uKRHP_BASE_CONF_DET_REFDBMGR.h"
#include "time/uKRHP_BASE_CONF_REFDBMGR.h"
#include "time/uKRHP_BASE_CONF_VERBADBMGR.h"

using namespace ondrel;
using namespace ondrel::teste;

class RegrasPontoTest : public PontoDbTest {};

// The flag of the factory picks the data module, true for dmPontoCadastro and false for
// dmPontoConsulta, while the factory variant picks the posting type. Only the Ref variants set a
// reference column.
TEST_F(RegrasPontoTest, FactoriesBindTheTimeModules) {
    TComponent dono;
    struct {
        TDAOFactory* mgr;
        const char *modulo, *dataset, *tabela;
        TTypePost post;
        const char* ref;
    } casos[] = {
        {TKRHP_BASE_CONFMGR::CreateMgr(&dono, true), "dmPontoCadastro", "tbKRHP_BASE_CONF", "KRHP_BASE_CONF", tpTable, ""},
        {TKRHP_BASE_CONFMGR::CreateMgrFirst0(&dono, false), "dmPontoConsulta", "tbKRHP_BASE_CONF", "KRHP_BASE_CONF",
         tpFirst0, ""},
        {TKRHP_BASE_CONF_REFMGR::CreateMgrRefFirst0(&dono, true), "dmPontoCadastro", "tbKRHP_BASE_CONF_REF",
         "KRHP_BASE_CONF_REF", tpFirst0, "BDREFCONF"},
        {TKRHP_BASE_CONF_VERBAMGR::CreateMgr(&dono, false), "dmPontoConsulta", "tbKRHP_BASE_CONF_VERBA",
         "KRHP_BASE_CONF_VERBA", tpTable, ""},
        {TKRHP_BASE_CONF_DETMGR::CreateMgrIntegracao(&dono, true), "dmPontoCadastro", "tbKRHP_BASE_CONF_DET",
         "KRHP_BASE_CONF_DET", tpIntegracao, ""},
        {TKRHP_BASE_CONF_DET_REFMGR::CreateMgrRef(&dono, false), "dmPontoConsulta", "tbKRHP_BASE_CONF_DET_REF",
         "KRHP_BASE_CONF_DET_REF", tpTable, "BDREFCONF"},
    };
    // Everything is compared by name, so renaming a module, dataset or table has to be repeated in
    // the table of cases.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dataset);
        EXPECT_EQ(c.mgr->DataModuleName(), c.modulo);
        EXPECT_EQ(c.mgr->DataSetName(), c.dataset);
        EXPECT_EQ(c.mgr->TableName(), c.tabela);
        EXPECT_EQ(c.mgr->GetTypePost(), c.post);
        EXPECT_EQ(c.mgr->RefColumn(), c.ref);
    }
}

TEST_F(RegrasPontoTest, TheMostSpecificPairApplies) {
    // The branches run from the most specific pair to the general one: company and union, company
    // alone, union alone, neither. Their order is the precedence, since the caller reads the first
    // row.
    EXPECT_EQ(TKRHP_BASE_CONFMGR::GetSQLEmpSind(5, 12),
              " select first 1 * from KRHP_BASE_CONF where (BDCODEMP = 5) and (BDCODSINTRAB = 12) union all "
              "select first 1 * from KRHP_BASE_CONF where (BDCODEMP = 5) and (BDCODSINTRAB = 0) union all "
              "select first 1 * from KRHP_BASE_CONF where (BDCODEMP = 0) and (BDCODSINTRAB = 12) union all "
              "select first 1 * from KRHP_BASE_CONF where (BDCODEMP = 0) and (BDCODSINTRAB = 0)");
    // With both codes 0 the four branches would be the same select, so only one remains.
    EXPECT_EQ(TKRHP_BASE_CONFMGR::GetSQLEmpSind(0, 0),
              " select first 1 * from KRHP_BASE_CONF where (BDCODEMP = 0) and (BDCODSINTRAB = 0)");
    TComponent dono;
    auto* m = TKRHP_BASE_CONFMGR::CreateMgr(&dono, false);
    m->Select_EmpSind(5, 12);
    EXPECT_TRUE(m->IsEmpty());
    // The values are given without column names, which works only while the table has exactly the
    // company and union columns, in that order.
    Script({"insert into KRHP_BASE_CONF values (0, 0)", "insert into KRHP_BASE_CONF values (5, 0)"});
    struct {
        // e and s are the pair asked for, ee and se the pair expected. 5/12 has no row of its own
        // and takes 5/0, ahead of the general 0/0; company 6 has nothing and falls to 0/0.
        int e, s, ee, se;
    } casos[] = {{5, 12, 5, 0}, {6, 12, 0, 0}, {5, 0, 5, 0}, {6, 0, 0, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.e) + "/" + IntToStr(c.s));
        m->Select_EmpSind(c.e, c.s);
        ASSERT_FALSE(m->IsEmpty());
        EXPECT_EQ(m->GetCODEMP(), c.ee);
        EXPECT_EQ(m->GetCODSINTRAB(), c.se);
    }
    m->Select_Consulta();
    EXPECT_EQ(m->RecordCount(), 2);
    // Code 0 belongs to no real company or union, so the listing has to supply these texts itself.
    EXPECT_EQ(m->FieldByName("BDNOMEMP").AsString(), "Todas as empresas ativas");
    EXPECT_EQ(m->FieldByName("BDDESCSINTRAB").AsString(), "Todos os sindicatos");
}

TEST_F(RegrasPontoTest, TheRowOfAMonthAndTheEarliestWhenOnlyLaterOnesExist) {
    // The first branch looks for the latest row up to the month, the second for the earliest row
    // of all; FIRST 1 takes the second only when the first is empty. The descending order of the
    // one and the ascending order of the other are both needed.
    EXPECT_EQ(TKRHP_BASE_CONF_REFMGR::SQLConfRef(1, 2, 202403),
              "SELECT FIRST 1 * FROM ( SELECT * FROM ( SELECT * FROM KRHP_BASE_CONF_REF WHERE (BDCODEMP = 1) AND "
              "(BDCODSINTRAB = 2) AND (BDREFCONF <= 202403) ORDER BY BDCODEMP DESC, BDCODSINTRAB DESC, BDREFCONF DESC) "
              "UNION ALL SELECT * FROM ( SELECT * FROM KRHP_BASE_CONF_REF WHERE (BDCODEMP = 1) AND (BDCODSINTRAB = 2) "
              "ORDER BY BDCODEMP, BDCODSINTRAB, BDREFCONF))");
    // The item rules use the same statement on their own table, so checking the table name is
    // enough here.
    EXPECT_NE(TKRHP_BASE_CONF_VERBAMGR::SQLConfRef(0, 0, 1).find(" FROM KRHP_BASE_CONF_VERBA WHERE"), std::string::npos);
    Script({"insert into KRHP_BASE_CONF_REF (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDMINTOLFALTA) values (1, 0, 202301, 5)",
            "insert into KRHP_BASE_CONF_REF (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDMINTOLFALTA) values (1, 0, 202306, 10)",
            "insert into KRHP_BASE_CONF_VERBA (BDCODEMP, BDCODSINTRAB, BDREFCONF, BDVERBAHE) values (1, 0, 202306, 30)"});
    TComponent dono;
    auto* ref = TKRHP_BASE_CONF_REFMGR::CreateMgr(&dono, false);
    struct {
        // 202303 lies between the two rows and takes the 202301 one, tolerance 5; 202306 already
        // takes its own, 10. 202201 precedes both and falls back to the earliest, 5.
        int mes, tol;
    } casos[] = {{202303, 5}, {202306, 10}, {202401, 10}, {202201, 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        ref->Select_ConfRef(1, 0, c.mes);
        // Both branches may return rows for a month, but a single one must reach the reader.
        ASSERT_EQ(ref->RecordCount(), 1);
        EXPECT_EQ(ref->GetMINTOLFALTA(), c.tol);
    }
    // The fallback reaches back over months, not over companies: company 2 has no row and gets
    // none. Going to the general pair is the work of Select_EmpSind.
    ref->Select_ConfRef(2, 0, 202306);
    EXPECT_TRUE(ref->IsEmpty());
    auto* verba = TKRHP_BASE_CONF_VERBAMGR::CreateMgr(&dono, false);
    verba->Select_ConfRef(1, 0, 202301);
    // The only row starts in 202306, yet it answers for 202301, five months earlier.
    EXPECT_EQ(verba->GetVERBAHE(), 30);
}

TEST_F(RegrasPontoTest, BandsAreAbsentBeforeTheirMonthAndAnInactiveRowHidesTheEarlierOne) {
    // Here the latest month is taken separately for each kind and starting hour, so bands of
    // different months apply side by side. There is no second branch, and a month before the first
    // row has no bands.
    EXPECT_EQ(TKRHP_BASE_CONF_DETMGR::SQLConfRef(1, 0, 202403),
              "SELECT BASE.* FROM KRHP_BASE_CONF_DET_REF BASE inner join(select BDCODEMP, BDCODSINTRAB, BDTIPOHE, "
              "BDHORASAPOS, max(BDREFCONF) BDREFCONF FROM KRHP_BASE_CONF_DET_REF WHERE (BDCODEMP = 1) AND "
              "(BDCODSINTRAB = 0) AND (BDREFCONF <= 202403) group by BDCODEMP, BDCODSINTRAB, BDTIPOHE, BDHORASAPOS ) "
              "REF on (REF.BDCODEMP = BASE.BDCODEMP) and (REF.BDCODSINTRAB = BASE.BDCODSINTRAB) and (REF.BDTIPOHE = "
              "BASE.BDTIPOHE) and (REF.BDHORASAPOS = BASE.BDHORASAPOS) and (REF.BDREFCONF = BASE.BDREFCONF)");
    Script({"insert into KRHP_BASE_CONF_DET_REF (BDCODEMP, BDCODSINTRAB, BDTIPOHE, BDHORASAPOS, BDREFCONF, BDVERBAUNICA) "
            "values (1, 0, 1, '01:00', 202301, 70)",
            "insert into KRHP_BASE_CONF_DET_REF (BDCODEMP, BDCODSINTRAB, BDTIPOHE, BDHORASAPOS, BDREFCONF, BDVERBAUNICA) "
            "values (1, 0, 1, '02:00', 202306, 71)",
            "insert into KRHP_BASE_CONF_DET_REF (BDCODEMP, BDCODSINTRAB, BDTIPOHE, BDHORASAPOS, BDREFCONF, "
            "BDCONFINATIVA) values (1, 0, 1, '01:00', 202401, 'TRUE')"});
    TComponent dono;
    auto* det = TKRHP_BASE_CONF_DETMGR::CreateMgr(&dono, false);
    struct {
        int mes, linhas;
        // In 202303 only the 01:00 band exists, from 202306 also the 02:00 one. In 202402 there
        // are still two, but 01:00 is now the row of 202401, marked inactive: it is returned with
        // its flag, and the active row of 202301 does not come back.
        bool inativa;
    } casos[] = {{202303, 1, false}, {202306, 2, false}, {202402, 2, true}, {202212, 0, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mes);
        det->Select_ConfRef(1, 0, c.mes);
        EXPECT_EQ(det->RecordCount(), c.linhas);
        // The flag is checked on the 01:00 band alone, the only one that changes; the month
        // without rows has nothing to look up.
        if (c.linhas && det->SearchKey("BDHORASAPOS", {Variant(std::string("01:00"))})) {
            EXPECT_EQ(det->GetCONFINATIVA_Bool(), c.inativa);
        }
    }
    auto* ref = TKRHP_BASE_CONF_DET_REFMGR::CreateMgr(&dono, false);
    EXPECT_FALSE(ref->PerguntaReferenciasPosteriores());
    ref->Select_Consulta(1, 0);
    // The listing shows the rows of every month, not just those in force, so the 01:00 band
    // appears twice.
    EXPECT_EQ(ref->RecordCount(), 3);
    EXPECT_EQ(ref->FieldByName("BDDESCVERBAUNICA").AsString(), "");
}

TEST_F(RegrasPontoTest, AuditLogLabelsOfTheRuleScreen) {
    TComponent dono;
    auto* m = TKRHP_BASE_CONFMGR::CreateMgr(&dono, false);
    TComponent sind, dom, he;
    // The component's name decides the new label, not the label passed in: both item fields arrive
    // as "Hora extra". The name EDVERBAHE is also the start of edVERBAHEDOM apart from case, so a
    // match on the beginning alone would mix the two.
    sind.Name = "edCODSINTRAB";
    dom.Name = "edVERBAHEDOM";
    he.Name = "EDVERBAHE";
    struct {
        TComponent* c;
        std::string label, valor, label2, valor2;
    } casos[] = {{&sind, "Sindicato", "0", "Sindicato", "Todos"},
                 {&sind, "Sindicato", "Vazio", "Sindicato", "Todos"},
                 {&sind, "Sindicato", "3", "Sindicato", "3"},
                 {&dom, "Hora extra", "32", "Verba Hora extra DSR", "32"},
                 {&he, "Hora extra", "30", "Verba Hora extra", "30"}};
    for (auto& c : casos) {
        std::string l = c.label, v = c.valor;
        m->BeforeFieldValuesLog({"X", l, c.c}, l, v);
        EXPECT_EQ(l, c.label2);
        EXPECT_EQ(v, c.valor2);
    }
}

TEST_F(RegrasPontoTest, TheConfigurationOfTheMonth) {
    // Without any pair the company is not configured and keeps the defaults.
    {
        // The braces end each configuration before the data changes, so the next one is loaded
        // afresh. The configuration is declared after its owner and is therefore destroyed before
        // it.
        TComponent dono;
        TConfigPontoMirto c(&dono, 1, 1, 1, 202403);
        EXPECT_FALSE(c.fEmpresaConfigurada());
        EXPECT_EQ(c.wHoraNotIni, "22:00");
        EXPECT_EQ(c.ConfigDetCount(), 0);
        EXPECT_EQ(c.wVerbaHe, 0);
    }
    DadosTeste dados;
    VerbasBase(dados);
    RegrasDb r;
    // This choice decides which of the two rest discounts is filled: by days, wVerbaDescDSR gets
    // its item and the hourly wVerbaDescDSRHs stays 0.
    r.DSRDias = true;
    // The scenario is turned into table rows, so the configuration is read through the real
    // selects and not from the test data in memory.
    Script(LinhasDoCenario(dados, r, 202403));
    {
        TComponent dono;
        TConfigPontoMirto c(&dono, 1, 1, 1, 202403);
        EXPECT_TRUE(c.fEmpresaConfigurada());
        EXPECT_EQ(c.wHoraNotIni, "22:00");
        EXPECT_EQ(c.wHoraNotFim, "05:00");
        EXPECT_EQ(c.wVerbaHe, vHe);
        EXPECT_EQ(c.wVerbaFalNJustDia, vNJDia);
        EXPECT_EQ(c.wVerbaFalJustHor, vJTHor);
        EXPECT_EQ(c.FTipoDSRDia, tdfDias);
        EXPECT_EQ(c.wVerbaDescDSR, vDSR);
        EXPECT_EQ(c.wVerbaDescDSRHs, 0);
    }
    // A union without a night window, the rest of whole-day absences not posted, the earliest
    // daytime band at 02:00 and a night band at 00:00.
    Script({"delete from KRH_BASE_TSINDTREF", "update KRHP_BASE_CONF_VERBA set BDVERBADESCDSRDIA = 1",
            "insert into KRHP_BASE_CONF_DET_REF (BDCODEMP, BDCODSINTRAB, BDTIPOHE, BDHORASAPOS, BDREFCONF, BDHEDIA, "
            "BDVERBAUNICA) values (0, 0, 1, '02:00', 200001, 'TRUE', 70)",
            "insert into KRHP_BASE_CONF_DET_REF (BDCODEMP, BDCODSINTRAB, BDTIPOHE, BDHORASAPOS, BDREFCONF, BDHEDIA, "
            "BDVERBAUNICA) values (0, 0, 2, '00:00', 200001, 'TRUE', 71)"});
    TComponent dono;
    TConfigPontoMirto c(&dono, 1, 1, 1, 202403);
    // For a configured company a missing window is an empty one; the 22:00-05:00 default is kept
    // only when no rule pair exists.
    EXPECT_EQ(c.wHoraNotIni, "");
    EXPECT_EQ(c.wHoraNotFim, "");
    // Item code 1 is the value that means not posted: the kind becomes tdfNenhuma and the item
    // itself is cleared to 0.
    EXPECT_EQ(c.FTipoDSRDia, tdfNenhuma);
    EXPECT_EQ(c.wVerbaDescDSR, 0);
    // Two bands were inserted and the third is added on loading, after them. The daytime band
    // starts at 02:00, so the first two hours need a band of their own; the night band at 00:00 is
    // of another kind and does not cover them.
    ASSERT_EQ(c.ConfigDetCount(), 3);
    const TConfigDetPonto* base = c.GetConfigDet(2);
    EXPECT_EQ(base->wTipoHE, hepNormal);
    EXPECT_EQ(base->wHorasApos, "00:00");
    EXPECT_EQ(base->wTipoTotal, tdpDiario);
    // The added band pays with the plain items of the rules: the ordinary overtime item on common
    // days and Saturdays, and the Sunday one on rest days.
    EXPECT_EQ(base->wVerbaUnica, vHe);
    EXPECT_EQ(base->wVerbaSab, vHe);
    EXPECT_EQ(base->wVerbaDescanso, vHeDom);
}
