// The termination record: which column each accessor uses by calculation kind, the values kept by
// a complementary calculation, and the conversions of its deviating accessors.
#include <gtest/gtest.h>

#include "calc/uCalculoPadraoDBMGR.h"
#include "framework/DateUtils.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class RegistroRescisaoTest : public RescisaoTest {
protected:
    // The employee gets a row in each table with different values, so a read shows which table
    // answered: CODPRES 2 and 10 March in the final one, 3 and 20 April in the preview. Dates in a
    // script are written month first.
    void SetUp() override {
        Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDSALDOFGTS, "
                "BDVALFGTSRESC, BDCALCFGTSMESANT, BDNUMEROPROCESSORT) values (1, 1, 2, '03/10/2020', 100, 7, 'TRUE', "
                "'0001234-55.2020')",
                "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
                "BDAUTOCALC, BDNUMEROPROCESSORTPREV) values (1, 1, 3, '04/20/2020', 'TRUE', '77')"});
    }
};

}  // namespace

TEST_F(RegistroRescisaoTest, APlainRecordHasNoKind) {
    TComponent owner;
    auto* r = TDAOFactory::Create<TRescisao>(&owner, "dmRHEmpresaConsulta", "tbRescisao", "KRH_EMP_TRESCISAO",
                                             dtFireBird, tpTable, std::string());
    // A record made straight by the factory, not through CreateMgr, was given no kind, and asking
    // for it raises instead of answering a default.
    EXPECT_THROW(r->GetTipoRescisao(), EAbstractError);
}

TEST_F(RegistroRescisaoTest, APreviewWritesTheTwinColumnAndLeavesTheFinalTableAlone) {
    TComponent owner;
    TRescisaoMGR* m = TRescisaoMGR::CreateMgr(&owner, trcPrevia, true, false);
    ASSERT_TRUE(m->Search_Calc(1, 1));
    EXPECT_EQ(m->GetCODPRES(), 3);
    EXPECT_EQ(m->GetDATARESCISAO().Val, EncodeDate(2020, 4, 20).Val);
    EXPECT_TRUE(m->GetAUTOCALC());
    EXPECT_EQ(m->GetNUMEROPROCESSORT(), "77");
    m->Edit();
    m->SetDATARESCISAO(EncodeDate(2020, 5, 4));
    m->SetCALCFGTSMESANT_Bool(true);
    // The lawsuit number is written on a final termination only.
    m->SetNUMEROPROCESSORT("99");
    // Read back before Post, so the getter must follow the same column as the setter.
    EXPECT_EQ(m->GetDATARESCISAO().Val, EncodeDate(2020, 5, 4).Val);
    m->Post();
    m->Commit();
    // Valor gives dates day first: 04/05/2020 is the 4 May set above.
    EXPECT_EQ(Valor("select BDDATARESCISAOPREV from KRH_EMP_TRESCISAO_PREVIA"), "04/05/2020");
    // The test never sets this month; it follows from the termination date, 4 May 2020 giving
    // 202005.
    EXPECT_EQ(Valor("select BDREFRESCISAOPREV from KRH_EMP_TRESCISAO_PREVIA"), "202005");
    EXPECT_EQ(Valor("select BDCALCFGTSMESANTPREV from KRH_EMP_TRESCISAO_PREVIA"), "TRUE");
    // The 99 was dropped without an error, and the row keeps the 77 it was loaded with.
    EXPECT_EQ(Valor("select BDNUMEROPROCESSORTPREV from KRH_EMP_TRESCISAO_PREVIA"), "77");
    EXPECT_EQ(Valor("select BDDATARESCISAO from KRH_EMP_TRESCISAO"), "10/03/2020");
    // The lawsuit values are final-table ones: a preview answers empty.
    EXPECT_TRUE(m->IsEmpty_NUMEROPROCESSORT());
    EXPECT_TRUE(m->IsEmpty_NOVOCODPRES());

    // The same employee's final termination: never calculated automatically.
    TRescisaoMGR* f = TRescisaoMGR::CreateMgr(&owner, trcNormal, false, false);
    ASSERT_TRUE(f->Search_Calc(1, 1));
    EXPECT_FALSE(f->GetAUTOCALC());
    EXPECT_EQ(f->GetDATARESCISAO().Val, EncodeDate(2020, 3, 10).Val);
    EXPECT_EQ(f->GetDataRescisao_String(), "10/03/2020");
}

TEST_F(RegistroRescisaoTest, AComplementaryCalculationKeepsValuesAndTouchesNoColumn) {
    TComponent owner;
    TRescisaoMGR* m = TRescisaoMGR::CreateMgr(&owner, trcComplementar, true, false);
    ASSERT_TRUE(m->Search_Calc(1, 1));
    // Nothing kept yet: zero, empty, false; the keys still read their columns.
    EXPECT_EQ(m->GetDATARESCISAO().Val, 0);
    // The row just found holds 100 in this column, so the zero proves that the getter does not
    // read it.
    EXPECT_EQ(m->GetSALDOFGTS(), 0);
    EXPECT_FALSE(m->GetCALCFGTSMESANT_Bool());
    EXPECT_TRUE(m->IsEmpty_DATAHOM());
    EXPECT_EQ(m->GetCODPRES(), 2);
    m->Edit();
    m->SetSALDOFGTS(10);
    m->SetVALFGTSRESC(5);
    m->SetBASEMULTAFGTS(Currency(3.5));
    m->SetDATAHOM(EncodeDate(2020, 3, 12));
    // False is the opposite of the TRUE in the row, so the checks below can tell the kept value
    // from the column.
    m->SetCALCFGTSMESANT_Bool(false);
    EXPECT_EQ(m->GetSALDOFGTS(), 10);
    EXPECT_EQ(m->GetDATAHOM().Val, EncodeDate(2020, 3, 12).Val);
    EXPECT_EQ(m->GetCALCFGTSMESANT(), "FALSE");
    // Values a complementary calculation never carries over.
    EXPECT_EQ(m->GetVALFGTSRESC(), 0);
    EXPECT_EQ(m->GetBASEMULTAFGTS(), Currency());
    // GetDATAHOM has just returned 12 March, yet this still answers true: for this kind it does
    // not tell whether a date was kept.
    EXPECT_TRUE(m->IsEmpty_DATAHOM());
    // The dataset keeps what the table holds.
    EXPECT_EQ(m->FN("BDSALDOFGTS").AsFloat(), 100);
    EXPECT_EQ(m->FN("BDVALFGTSRESC").AsFloat(), 7);
    EXPECT_EQ(m->FN("BDCALCFGTSMESANT").AsString(), "TRUE");
    EXPECT_TRUE(m->FN("BDDATAHOM").IsNull());
    m->Cancel();

    // Switching the kind changes the columns used from then on.
    m->SetTipoRescisao(trcNormal);
    EXPECT_EQ(m->GetSALDOFGTS(), 100);
    EXPECT_TRUE(m->GetCALCFGTSMESANT_Bool());
}

TEST_F(RegistroRescisaoTest, FinalTerminationConversions) {
    TComponent owner;
    TRescisaoMGR* m = TRescisaoMGR::CreateMgr(&owner, trcNormal, true, false);
    ASSERT_TRUE(m->Search_Calc(1, 1));
    EXPECT_FALSE(m->IsEmpty_NUMEROPROCESSORT());
    m->Edit();
    // Zero or a negative code counts as no value: 0 reaches the column as null, 4 is kept, and -1
    // empties it again.
    m->SetNOVOCODPRES(0);
    EXPECT_TRUE(m->FN("BDNOVOCODPRES").IsNull());
    EXPECT_TRUE(m->IsEmpty_NOVOCODPRES());
    m->SetNOVOCODPRES(4);
    EXPECT_FALSE(m->IsEmpty_NOVOCODPRES());
    m->SetNOVOCODPRES(-1);
    EXPECT_TRUE(m->IsEmpty_NOVOCODPRES());
    // The balance is kept with four decimals: 1234.567891 becomes 1234.5679, because the fifth
    // decimal, 9, rounds the fourth up.
    m->SetSALDOFGTS(1234.567891);
    EXPECT_DOUBLE_EQ(m->GetSALDOFGTS(), 1234.5679);
    m->SetDISSIDIO_Bool(true);
    m->SetREPOSICAOVAGA_Bool(false);
    EXPECT_EQ(m->GetDISSIDIO(), "TRUE");
    EXPECT_EQ(m->FN("BDREPOSICAOVAGA").AsString(), "FALSE");
    EXPECT_TRUE(m->IsEmpty_NOVADATARESCISAO());
    m->SetNOVADATARESCISAO(EncodeDate(2020, 6, 1));
    EXPECT_FALSE(m->IsEmpty_NOVADATARESCISAO());
    m->Post();
    m->Commit();
    // Scaling by 10000 and casting to an integer compares the four decimals without depending on
    // how a fraction is printed.
    EXPECT_EQ(Valor("select cast(BDSALDOFGTS * 10000 as bigint) from KRH_EMP_TRESCISAO"), "12345679");
    // The -9 stands for null here; had the last code set been stored as it was, -1 would come
    // back.
    EXPECT_EQ(Valor("select coalesce(BDNOVOCODPRES, -9) from KRH_EMP_TRESCISAO"), "-9");
    EXPECT_EQ(Valor("select BDDISSIDIO from KRH_EMP_TRESCISAO"), "TRUE");
}

TEST_F(RegistroRescisaoTest, LawsuitNumberMadeOnlyOfSeparatorsIsEmpty) {
    struct Caso {
        const char* Numero;
        bool Vazio;
    };
    // Hyphens, dots and spaces do not count, however many there are; one digit, as in "-.-1", is
    // enough for the number to be filled in.
    const Caso casos[] = {{"", true}, {"--..- .", true}, {"  ", true}, {"-.-1", false}, {"0001234-55.2020", false}};
    TComponent owner;
    TRescisaoMGR* m = TRescisaoMGR::CreateMgr(&owner, trcNormal, true, false);
    ASSERT_TRUE(m->Search_Calc(1, 1));
    m->Edit();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Numero);
        m->SetNUMEROPROCESSORT(c.Numero);
        EXPECT_EQ(m->IsEmpty_NUMEROPROCESSORT(), c.Vazio);
    }
    m->Cancel();
}
