// Company calculation parameters: factories, the selects as written and run on the schema, the
// company views and procedures behind them, and the getters.
#include <gtest/gtest.h>

#include <memory>

#include "calc/uEmpCalc.h"
#include "leaves/LeavesTest.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Checks the company parameter selects of TEmpCalc twice over: the SQL text must match exactly,
// and the same statement then runs on seeded companies whose rows are read back through the
// getters. The constants and helpers here rebuild the expected text from shared column lists, so a
// change of column, spacing or letter case in a select must be repeated in them. The fixture seeds
// three companies once, and the tests read different months and filters from those rows. A manager
// holds the result of its latest select, so the getter checks belong to the select just above
// them.
const std::string kLista1 =
    "X.BDCODEMP, X.BDPAGEMP, X.BDFECHAMESEMP, X.BDFECHAVTEMP, X.BDARREMP, X.BDTIPOARREMP, X.BDTIPOFEREMP, "
    "X.BDSOMSALFEREMP, X.BDTIPOAD13EMP, X.BDSOMSALAD13EMP, X.BDPERCADSALEMP, X.BDREFHOREMP, X.BDLICREMFEREMP, "
    "X.BDESTOUROEMP, X.BDESTOURORESEMP, X.BDFALFEREMP, X.BDFALHORFEREMP, X.BDDEPIRRESCEMP, X.BDCODSINPAT, "
    "X.BDCAPSOCEMP, X.BDTAXSEREMP, X.BDPROPADMEMP, X.BDPROPRESEMP, X.BDPROPFEREMP, X.BDPROPSITEMP, "
    "X.BDCALCMEDIASTEMP, X.BDMESDSREMP, X.BDNATESTEMP, X.BDDATABASEEMP, X.BDPATEMP, ";
// Kept apart from kLista1 because the owner-partner expression of Socios stands between the two
// lists in both long selects. The mixed letter case, as in X.bdcodfpas, is part of the expected
// text, since the comparison is exact.
const std::string kLista2 =
    "X.BDSERPROPRIOPATEMP, X.BDPATREFCONVENIOEMP, X.BDPATCESTAALIMENTOEMP, X.BDPATADMCOZINHAEMP, "
    "X.BDPATREFTRANSPEMP, X.BDPATALICONVENIOEMP, X.BDSINDICALIZEMP, X.BDCODIR, X.BDCODINSS, X.BDCODMEN, "
    "X.BDCALCFCNAFNEMP, X.BDCALCC13NAFNEMP, X.BDPERTERC, X.bdcodfpas, ";
// Shared by both long selects, which put different columns before and after it. Like the other
// lists it ends in a comma and a space, so the next piece must begin with a column.
const std::string kArred =
    "X.BDLIMINARAVPREVEMP, X.BDARREDONDAFN, X.BDARREDONDAFC, X.BDARREDONDAFE, X.BDARREDONDAA13, "
    "X.BDARREDONDA13, X.BDARREDONDAC13, X.BDARREDONDAAD, X.BDARREDONDAAU, X.BDARREDONDAFA, X.BDARREDONDAFTINT, "
    "X.BDPAGEMPCONTR, X.BDDESCFALHORASDIAS, X.BDPERCLIMIDESCPAR, ";

// Builds the column that gives the number of owners: the procedure's count when it is above zero,
// otherwise the company's registered BDNROPROPEMP. A null count also falls to the else branch,
// because null > 0 is not true in SQL. arg is pasted in as it stands, so the caller passes either
// the word null or a text already in quotes.
std::string Socios(const std::string& arg, const std::string& ref) {
    // The subselect is tied to the outer row by X.BDCODEMP. Its closing space matters: it
    // separates the parenthesis from the > and from the else in the text put together below.
    const std::string sop =
        "(select SOP.BDNROPROPSOC from SP_SOCIOPROPRIETARIO(" + arg + "," + ref + ") SOP where X.BDCODEMP = SOP.BDCODEMP) ";
    return "case when " + sop + "> 0 then " + sop + "else X.BDNROPROPEMP end BDNROPROPEMP, ";
}

// Expected text of SelectCalc for the month 202303, which is fixed here; a select of another month
// can't be compared with it. where is added straight after the last join, so it must bring its own
// leading space and the word where, or be empty when there is no filter.
std::string SelectCalcEsperado(const std::string& arg, const std::string& where) {
    // X.BDRATEIOINTEGRALVER is expected twice, here before the partner column and again as the
    // last column of the select. Dropping either one breaks the exact comparison.
    return "select " + kLista1 + "X.BDRATEIOINTEGRALVER, " + Socios(arg, "202303") + kLista2 +
           "x.BDPROPTOMEMP, x.bdanosavprevioind, x.BDCODPLACONVSAU, x.BDDIASTRABADI, Y.BDCODCENTROS, Z.BDCODPLAFUC, "
           "UF.BDCODUF, CID.BDCODCID, CID.BDCODUF, X.BDTIPCALCFERCOLINF, X.BDTIPCALCFERCOLSUP, " +
           kArred +
           "EMP.BDCNPJEMP, Y.BDCODNATJUR, EMP.BDCODMATRIZ, ES.BDCODCLATRI, X.BDCALCC13FNNEGEMP, X.BDCATSEFIPEMP, "
           "X.BDDSRMEDATUSAL, X.BDIDADESAUDEEMP, ER.BDCONTABILIZASCP, X.BDDESCCOMPL13NEG, FAS.BDDATAINITABELA, "
           "FAS.BDDATAININAOPERIOD, FAS.BDDATAINIPERIOD, FAS.BDDATAINISST, FAS.BDREFINITABELA, FAS.BDREFININAOPERIOD, "
           "FAS.BDREFINIPERIOD, FAS.BDREFINISST, FAS.BDOPCAOESOCIAL, FAS.BDGRUPO, FAS.BDREFINIDCTFWEB, FAS.BDDATAINIRT, "
           "FAS.BDDATAFGTSDIGITAL, X.BDCONSIDERAFERICIDADETOM, X.BDRATEIOINTEGRALVER "
           "from VW_KRHF_EMPRESAS_REF_ATUAL X "
           "left outer join VW_KRH_TEMPRESAS_REF Y on (Y.BDCODEMP = X.BDCODEMP) "
           "left outer join VW_KRH_BASE_TEMPVINC Z on (Z.BDCODEMP = X.BDCODEMP) "
           "left outer join TEMPRESAS EMP on EMP.BDCODEMP = X.BDCODEMP "
           "left outer join TEMPRESAS_REF ER on ER.BDCODEMP = X.BDCODEMP and ER.BDREFEMP = Y.BDREFEMP "
           "left outer join KRHF_BASE_TEMPESOCIAL ES on ES.BDCODEMP = X.BDCODEMP and ES.BDREFEMP = Y.BDREFEMP "
           "left outer join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID) "
           "left outer join TUF UF on (CID.BDCODUF = UF.BDCODUF) "
           "left outer join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = EMP.BDCODEMP " +
           where;
}

// Expected text of SelectProvisoes, also fixed at 202303. Unlike SelectCalcEsperado it already
// ends in a where clause that repeats the join condition, so a filter is passed as " and ..." and
// an empty one leaves a valid statement. The doubled spaces around the joins belong to the text.
std::string SelectProvisoesEsperado(const std::string& arg, const std::string& where) {
    return "select " + kLista1 + Socios(arg, "202303") + kLista2 + "x.BDCODPLACONVSAU, UF.BDCODUF, CID.BDCODCID, CID.BDCODUF, " +
           kArred +
           "X.BDCALCC13FNNEGEMP, X.BDDSRMEDATUSAL, X.BDDESCCOMPL13NEG, X.BDCONSIDERAFERICIDADETOM, Y.BDNOMEMP, "
           "Y.BDCODPLAFUC, Y.BDCODCENTROS, x.bdtipocontab, x.BDFunEmp, x.BDEMPEMP, x.BDAUTEMP, cnae.BDTAXACNAE "
           "BDTAXACNAEEMP, x.bdfap, IMPPIS.BDALIQIMPOSTO BDPERCPIS, XGPS.BDSIMPLESGPS "
           "from  VW_KRHF_EMPRESAS_REF_ATUAL X  join VW_EMPRESAS_REF_ATUAL Y on (Y.BDCODEMP = X.BDCODEMP) "
           " left outer join VW_KRHF_BASE_TEMPGPS_JOIN XGPS on (XGPS.BDCODEMP = X.BDCODEMP) "
           " left outer join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID) "
           " left outer join TUF UF on (CID.BDCODUF = UF.BDCODUF) "
           " left outer join  VW_TCNAE_REF cnae on (y.bdcodcnae = cnae.bdcodcnae) "
           " left outer join SP_TEMPRESAIMPOSTO_REF(null, 202303, 1) IMPPIS  on (IMPPIS.BDCODEMP = y.BDCODEMP and "
           "IMPPIS.bdtiporetencao = 1) where Y.BDCODEMP = X.BDCODEMP " +
           where;
}

}  // namespace

// Holds the seeded companies shared by the tests and the owner handed to the manager factories.
// The tests only read, so the expected counts don't depend on the order they run in.
class EmpCalcTest : public DbTest {
protected:
    // Runs once for the whole suite. The dates and amounts are chosen so that a wrong row shows:
    // company 1 has parameters from 202001 and from 202302 with closing days 20 and 25, and two
    // tax rates that differ only by their type. Changing a row here moves expectations in several
    // tests.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Company 1: parameters changed in 2023/02, city of state 35, three partners of whom two
        // owners (one left in 2023/01), eSocial phasing, GPS and PIS rates. Company 2: parameters
        // only, no partners (keeps its registered count). Company 3: no parameters at all.
        Script({
            "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (3550, 'São Paulo', 35)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Alfa', '11222333000181')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Beta')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Gama')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID, BDCODCENTROS, BDCODCNAE, BDCONTABILIZASCP) "
            "values (1, 202001, 'Alfa Ltda', 3550, 7, '4711302', 'TRUE')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Beta SA')",
            "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (1, 202001, 4)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP, BDNROPROPEMP, BDLIMINARAVPREVEMP, "
            "BDCALCC13FNNEGEMP, BDREFHOREMP, BDPAGEMP, BDPROPSITEMP, BDMESDSREMP) "
            "values (1, 202001, 20, 1, -1, 'TRUE', 'TRUE', 1, 1, 1)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP, BDNROPROPEMP, BDLIMINARAVPREVEMP) "
            "values (1, 202302, 25, 1, 3)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP, BDNROPROPEMP) values (2, 202001, 0, 4)",
            "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR, BDCODPLACONVSAU) values (1, 202001, 3, 5, 9)",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDCODFPAS, BDFAP, BDFUNEMP, BDSIMPLESGPS) "
            "values (1, 202001, 515, 1.2345, 20, 2)",
            "insert into TCNAE_REF (BDCODCNAE, BDREFCNAE, BDTAXACNAE) values ('4711302', 202001, 3)",
            "insert into TEMPRESAIMPOSTO (BDCODEMP, BDREFEMP, BDTIPORETENCAO, BDALIQIMPOSTO) values (1, 202001, 1, 0.65)",
            "insert into TEMPRESAIMPOSTO (BDCODEMP, BDREFEMP, BDTIPORETENCAO, BDALIQIMPOSTO) values (1, 202001, 2, 9)",
            "insert into KRHF_BASE_TEMPPAR (BDCODEMP, BDREFEMP, BDCODBAN, BDIDENTEMP) values (1, 202001, 341, 'ALFA')",
            "insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI) values (1, 202001, 99)",
            "insert into KRH_ESOCIAL_TFASEAMENTO (BDCODEMP, BDDATAINIPERIOD, BDGRUPO) values (1, '05/01/2021', 3)",
            "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDPROPRIETARIOSOC, BDREFINISOC, BDREFFIMSOC) "
            "values (1, 1, 'TRUE', 201001, null)",
            "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDPROPRIETARIOSOC, BDREFINISOC, BDREFFIMSOC) "
            "values (1, 2, 'TRUE', 201001, 0)",
            "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDPROPRIETARIOSOC, BDREFINISOC, BDREFFIMSOC) "
            "values (1, 3, 'TRUE', 201001, 202301)",
            "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDPROPRIETARIOSOC, BDREFINISOC) values (1, 4, 'FALSE', 201001)",
        });
    }
    TComponent FDono;
};

// The boolean picks the data module: true gives dmQEV, false dmQEVConsulta. CreateMgrFirst0
// changes only the post type, while CreatePerAquiMgr also uses another data set, tbEmpresasCalc,
// though its table is still TEMPRESAS.
TEST_F(EmpCalcTest, FactoriesBindTheCompanyTable) {
    struct Caso {
        TEmpCalc* Mgr;
        const char* Modulo;
        const char* DataSet;
        TTypePost Post;
    } casos[] = {
        {TEmpCalc::CreateMgr(&FDono, true), "dmQEV", "tbTEmpresas", tpTable},
        {TEmpCalc::CreateMgr(&FDono, false), "dmQEVConsulta", "tbTEmpresas", tpTable},
        {TEmpCalc::CreateMgrFirst0(&FDono, false), "dmQEVConsulta", "tbTEmpresas", tpFirst0},
        {TEmpCalc::CreatePerAquiMgr(&FDono), "dmQEVConsulta", "tbEmpresasCalc", tpFirst0},
    };
    for (auto& c : casos) {
        SCOPED_TRACE(c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), "TEMPRESAS");
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
}

// Runs one manager through three selects: a month after the change of parameters, a month before
// it, and no filter at all. The same getters then have to give different answers for company 1.
TEST_F(EmpCalcTest, SelectCalcTextAndRows) {
    TEmpCalc* e = TEmpCalc::CreateMgr(&FDono, false);
    SQLGravado sql;
    // The lower-case filter is deliberate. It must come out in upper case and with two different
    // aliases: EMP. inside the text handed to the partner procedure, X. in the outer where.
    e->SelectCalc("bdcodemp = 1", 202303);
    EXPECT_EQ(sql.Ultimo(), SelectCalcEsperado("'EMP.BDCODEMP = 1'", " where X.BDCODEMP = 1"));
    ASSERT_EQ(e->RecordCount(), 1);
    EXPECT_EQ(e->GetFechaMesEmp(), 25);          // the 2023/02 parameters
    // Of the four partner rows, 1 and 2 are owners whose end month is null and 0, both read as
    // still open. Owner 3 ended in 202301, before 202303, and partner 4 isn't an owner, which
    // leaves 2.
    EXPECT_EQ(e->GetNroPropEmp(), 2);            // owner-partners at 2023/03, not the registered 1
    EXPECT_EQ(e->GetCodUF(), 35);
    EXPECT_EQ(e->GetCidEmp(), 3550);
    EXPECT_EQ(e->GetCODCENTROS(), 7);
    EXPECT_EQ(e->GetCodPlaFuc(), 4);
    EXPECT_EQ(e->GetCodInss(), 3);
    EXPECT_EQ(e->GetCodIr(), 5);
    EXPECT_EQ(e->GetCodFpas(), 515);
    EXPECT_EQ(e->GetPlanoConvenioSaude(), 9);
    // The 2023/02 row stores 3 in BDLIMINARAVPREVEMP, which the getter turns into apiSobreAmbos;
    // the older row's -1 is checked further down.
    EXPECT_EQ(e->GetLiminarAvisoPrevioIndEmp(), apiSobreAmbos);
    EXPECT_TRUE(e->GetContabilizaSCP());
    EXPECT_FALSE(e->AceitaComp13Negativo());     // not set in the 2023/02 row
    EXPECT_EQ(e->FN("BDCODCLATRI").AsInteger(), 99);
    EXPECT_EQ(e->FN("BDGRUPO").AsInteger(), 3);

    // An earlier month reads the earlier row; a negative injunction is none.
    e->SelectCalc("BDCODEMP = 1", 202212);
    // For 202212 the latest row not after that month is the one of 202001, so the closing day is
    // 20. The getters checked next read the flags and codes that only this row sets.
    EXPECT_EQ(e->FechaMesEmp(), 20);
    EXPECT_EQ(e->GetLiminarAvisoPrevioIndEmp(), apiNaoPossui);
    EXPECT_TRUE(e->AceitaCompl13SalarioNegativo());
    EXPECT_TRUE(e->GetRefHorEmp());
    // The 202001 row stores 1 for the payment, proportion and weekly-rest codes alike; each getter
    // turns it into a value of its own enumeration.
    EXPECT_EQ(e->GetPagEmp(), epCompetencia);
    EXPECT_EQ(e->GetPropSitEmp(), epsDiv30);
    EXPECT_EQ(e->GetTipoDSREmpresa(), tdeMesSubsequente);
    EXPECT_EQ(e->GetNroPropEmp(), 3);            // the partner who left in 2023/01 still counts

    // Empty filter: every company with parameters; the partner procedure receives null. A
    // company without owner-partners keeps its registered number.
    e->SelectCalc("  ", 202303);
    // A filter of blanks counts as empty: no where is written, and the partner procedure gets the
    // bare word null rather than a quoted text.
    EXPECT_EQ(sql.Ultimo(), SelectCalcEsperado("null", ""));
    ASSERT_EQ(e->RecordCount(), 2);
    // With two rows in the result the getters read the current one, so company 2 has to be found
    // before its values are checked.
    ASSERT_TRUE(e->SearchKey("BDCODEMP", {Variant(2)}));
    EXPECT_EQ(e->GetNroPropEmp(), 4);
    // Company 2 has no row in KRHF_BASE_TEMPVINC, so its health plan column comes back null and is
    // read as 0.
    EXPECT_EQ(e->GetPlanoConvenioSaude(), 0);
}

// The filter travels both as SQL and as a quoted argument of the partner procedure. Inside the
// argument each apostrophe must be doubled, otherwise the text would end at the first one and the
// statement would break.
TEST_F(EmpCalcTest, ApostropheInAFragmentStaysInsideTheProcedureArgument) {
    TEmpCalc* e = TEmpCalc::CreateMgr(&FDono, false);
    SQLGravado sql;
    e->SelectCalc("BDCODEMP in (select 1 from RDB$DATABASE where 'a' = 'a')", 202303);
    // The upper-casing reaches the literals too, so 'a' = 'a' becomes ''A'' = ''A''. Both sides
    // change alike, the condition stays true and company 1 is still found.
    EXPECT_NE(sql.Ultimo().find("SP_SOCIOPROPRIETARIO('EMP.BDCODEMP IN (SELECT 1 FROM RDB$DATABASE WHERE ''A'' = ''A'')',202303)"),
              std::string::npos);
    ASSERT_EQ(e->RecordCount(), 1);
    EXPECT_EQ(e->GetNroPropEmp(), 2);
}

TEST_F(EmpCalcTest, SelectProvisoesTextAndRates) {
    TEmpCalc* e = TEmpCalc::CreateMgr(&FDono, false);
    SQLGravado sql;
    e->SelectProvisoes("BDCODEMP = 1", 202303);
    EXPECT_EQ(sql.Ultimo(), SelectProvisoesEsperado("'EMP.BDCODEMP = 1'", " and X.BDCODEMP = 1"));
    ASSERT_EQ(e->RecordCount(), 1);
    EXPECT_EQ(e->GetPercCNAE(), Currency(3));
    EXPECT_EQ(e->GetPercFAP(), Currency(1.2345));
    // Two tax rows are stored for company 1: 0.65 with type 1 and 9 with type 2. The join asks for
    // type 1 only, which also keeps the company to a single row.
    EXPECT_EQ(e->GetPercPIS(), Currency(0.65));
    EXPECT_EQ(e->GetFunEmp(), Currency(20));
    // The name comes from the dated TEMPRESAS_REF row, not from TEMPRESAS, where the same company
    // is just "Alfa".
    EXPECT_EQ(e->GetNOMEMP(), "Alfa Ltda");
    // 3 × 1.2345 in Currency
    EXPECT_EQ(e->GetPercCNAE_FAP(), Currency(3.7035));
    EXPECT_EQ(e->GetPercCNAEPrep_FAP(), Currency(3.7035));
    EXPECT_EQ(e->FN("BDSIMPLESGPS").AsInteger(), 2);

    // Empty filter: the partner procedure receives an empty quoted text, not null.
    e->SelectProvisoes("", 202303);
    EXPECT_EQ(sql.Ultimo(), SelectProvisoesEsperado("''", ""));
    EXPECT_EQ(e->RecordCount(), 2);   // company 3 has no parameters
}

TEST_F(EmpCalcTest, SummaryProcedure) {
    TEmpCalc* e = TEmpCalc::CreateMgr(&FDono, false);
    SQLGravado sql;
    e->SelectCalcResumo("bdcodemp = 1", 202303);
    // Here the filter goes only into the procedure's argument, with the alias temp. in front of
    // the column, and no outer where is written.
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_SP_EMPRESAS('temp.BDCODEMP = 1',202303)");
    ASSERT_EQ(e->RecordCount(), 1);
    EXPECT_EQ(e->GetFechaMesEmp(), 25);
    // The reference returned is that of the parameter row in force, 202302, not the month asked
    // for.
    EXPECT_EQ(e->GetRefEmp(), 202302);
    EXPECT_EQ(e->GetCodBan(), 341);
    EXPECT_EQ(e->GetIdentEmp(), "ALFA");
    // The tax rate stays null without the procedure's third argument; the provision variant below
    // passes 1 there and gets 0.65.
    EXPECT_TRUE(e->FN("BDPERCPIS").IsNull());
    e->SelectCalcResumoProvisao("BDCODEMP = 1", 202303);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_SP_EMPRESAS('temp.BDCODEMP = 1',202303, 1)");
    EXPECT_EQ(e->GetPercPIS(), Currency(0.65));
    EXPECT_EQ(e->GetPercCNAE(), Currency(3));
    e->SelectCalcResumo("", 202303);
    EXPECT_EQ(e->RecordCount(), 2);
}

TEST_F(EmpCalcTest, SmallSelects) {
    TEmpCalc* e = TEmpCalc::CreateMgr(&FDono, false);
    SQLGravado sql;
    // The inner select takes each company's latest reference up to the month, so one row per
    // company is expected even when several are stored.
    e->SelectCentros("BDCODEMP = 1", 202303);
    EXPECT_EQ(sql.Ultimo(),
              "select bdCODEMP, bdrefemp, bdCODCENTROS from TEMPRESAS_REF er where BDCODEMP = 1 and er.bdrefemp = (select "
              "max(sub.bdrefemp) from tempresas_ref sub where sub.bdcodemp = er.bdCODEMP and sub.bdrefemp <= 202303)");
    ASSERT_EQ(e->RecordCount(), 1);
    EXPECT_EQ(e->GetCODCENTROS(), 7);
    e->SelectCentros("", 202303);
    // Only companies 1 and 2 have a TEMPRESAS_REF row, so company 3 doesn't appear even without a
    // filter.
    EXPECT_EQ(e->RecordCount(), 2);

    e->Select_CadFichaIR(1, 202303);
    EXPECT_EQ(sql.Ultimo(),
              "select X.BDCODEMP,X.BDPAGEMP,X.BDFECHAMESEMP,X.BDFECHAVTEMP, Y.BDCODCID,CID.BDCODUF, X.BDPAGEMPCONTR from "
              "VW_KRHF_EMPRESAS_REF_ATUAL X left outer join VW_KRH_TEMPRESAS_REF Y on (Y.BDCODEMP = X.BDCODEMP) left outer "
              "join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID) where X.BDCODEMP = 1");
    EXPECT_EQ(e->GetCodUF(), 35);

    e->Select_FechaMesEmp(1, 202303);
    EXPECT_EQ(sql.Ultimo(), "SELECT FIRST 1 BDFECHAMESEMP FROM KRHF_BASE_TEMPCALC WHERE BDCODEMP = 1 AND BDREFEMP <= "
                            "202303 ORDER BY BDREFEMP DESC");
    EXPECT_EQ(e->GetFechaMesEmp(), 25);
    // The first parameters of company 1 start in 202001, so a month before that finds no row and
    // the data set is empty rather than holding a zero.
    e->Select_FechaMesEmp(1, 201912);
    EXPECT_TRUE(e->IsEmpty());

    // The beginning and end shared by the two absence selects. Only the variant that takes a
    // filter text puts X.BDREFHOREMP between them.
    const std::string faltas =
        "select X.BDCODEMP,X.BDFECHAMESEMP,X.BDFECHAVTEMP,X.BDPROPADMEMP,X.BDPROPRESEMP,X.BDPROPFEREMP,X.BDPROPSITEMP,"
        "X.BDCALCMEDIASTEMP,X.BDMESDSREMP,";
    const std::string faltasFim =
        "CID.BDCODUF,CID.BDCODCID from  VW_KRHF_EMPRESAS_REF_ATUAL X  join VW_EMPRESAS_REF_ATUAL Y on (Y.BDCODEMP = "
        "X.BDCODEMP)  left outer join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID)  left outer join TUF UF on "
        "(CID.BDCODUF = UF.BDCODUF) ";
    // The filter is passed with its X. alias already written and must appear unchanged.
    e->Select_LancamentoFaltasEmpresas("X.BDCODEMP = 1", 202303);
    EXPECT_EQ(sql.Ultimo(), faltas + "X.BDREFHOREMP," + faltasFim + " where X.BDCODEMP = 1");
    EXPECT_EQ(e->RecordCount(), 1);
    // Company 0 means every company: no where is written, and the two companies with parameters
    // come back.
    e->Select_LancamentoFaltas(0, 202303);
    EXPECT_EQ(sql.Ultimo(), faltas + faltasFim);
    EXPECT_EQ(e->RecordCount(), 2);
    e->Select_LancamentoFaltas(2, 202303);
    EXPECT_EQ(sql.Ultimo(), faltas + faltasFim + " where X.BDCODEMP = 2");
    EXPECT_EQ(e->RecordCount(), 1);
}

// The getters for optional columns answer false or 0 when the data set hasn't been opened, and
// also when the last select didn't bring the column. A getter without that tolerance raises an
// exception instead, as the last check expects.
TEST_F(EmpCalcTest, OptionalGettersOnAClosedDatasetOrWithoutTheColumn) {
    TEmpCalc* e = TEmpCalc::CreateMgr(&FDono, false);
    EXPECT_FALSE(e->AceitaComp13Negativo());
    EXPECT_FALSE(e->GetDescCompl13Negativo());
    EXPECT_FALSE(e->GetDSRMedAtuSal());
    EXPECT_FALSE(e->GetIdadeSaudeEmp());
    EXPECT_FALSE(e->GetContabilizaSCP());
    EXPECT_FALSE(e->GetCalculaComp13());
    EXPECT_EQ(e->GetPlanoConvenioSaude(), 0);
    // This select delivers BDFECHAMESEMP alone, so the data set is now open but lacks the columns
    // the next getters look for.
    e->Select_FechaMesEmp(1, 202303);
    EXPECT_FALSE(e->GetContabilizaSCP());
    EXPECT_EQ(e->GetPlanoConvenioSaude(), 0);
    // a column the select did not deliver fails in the field access
    EXPECT_THROW(e->GetCodBan(), Exception);
}
