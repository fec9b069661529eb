// The employee selections of the transport- and meal-voucher apurations over the calculation
// context: the voucher flag in any letter case, terminations and transfers around the month, the
// situation procedures with and without a company, and the count of the same rows.
#include <gtest/gtest.h>

#include <memory>

#include "core/uClasses_RH.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uRHCOLAB_CONTR_VR.h"
#include "unions_benefits/uRHCOLAB_CONTR_VT.h"

using namespace ondrel;
using namespace ondrel::test;

// Seeds company 1 with eight employees whose flags, terminations and transfers sit on either side
// of the selection's limits, then selects for 202403 and compares the employee codes in the order
// the dataset returns them. Seeding runs before a test and the deletes after it, so the tests
// share no rows. The transport and meal managers read the same employees but filter on different
// flag columns. Where the SQL text matters, a recorder is created before the select and read
// straight after it, ahead of the walk over the rows.
class SelecaoValeTest : public DbTest {
protected:
    void SetUp() override {
        // Month Mar/2024. Transport flag: 1 "TRUE", 2 "true", 3 "FALSE", 4 empty, 5 "True" and
        // terminated on 29/02/2024, 6 "TRUE" and terminated on 01/03/2024, 7 "TRUE" and transferred
        // in on 02/04/2024, 8 "TRUE" and transferred in on 31/03/2024. Meal flag: 3 only.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 202001)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa causa', 0)",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 5, 1, "
            "'02/29/2024')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 6, 1, "
            "'03/01/2024')",
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values (1, 1, 7, "
            "'04/02/2024')",
            "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values (2, 1, 8, "
            "'03/31/2024')"};
        // The entries are SQL literals with their own quotes, indexed by employee code minus one:
        // code 5 takes flags[4], 'True'.
        const char* flags[] = {"'TRUE'", "'true'", "'FALSE'", "''", "'True'", "'TRUE'", "'TRUE'", "'TRUE'"};
        for (int c = 1; c <= 8; ++c) {
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDNOMCOL) values "
                        "(1, " + std::to_string(c) + ", 0, '01/10/2020', 'Colaborador " + std::to_string(c) + "')");
            // The calculation row is dated 202001, so a selection for 202403 has to accept an
            // earlier reference. Employee 3 has the meal flag on and the transport flag off, the
            // reverse of 1, 2, 6 and 8, so reading the wrong column would change the result.
            s.push_back("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDCALCVALTRANSCOL, "
                        "BDCALCVALREFCOL) values (1, " + std::to_string(c) + ", 202001, " + flags[c - 1] + ", " +
                        (c == 3 ? "'TRUE'" : "'FALSE'") + ")");
        }
        Script(s);
    }
    void TearDown() override {
        Script({"delete from KRH_EMP_TCOLCON", "delete from KRHF_EMP_TCOL_CALC", "delete from KRH_EMP_TRESCISAO",
                "delete from KRH_EMP_TTRANSCOL", "delete from KRH_BASE_TPREPRESC", "delete from TEMPRESAS_REF",
                "delete from TEMPRESAS"});
    }
    // Keeps the dataset's order, so the comparisons check sequence as well as membership. The walk
    // leaves the cursor at the end; call First before reading the first row's fields.
    static std::vector<int> CodigosVale(TRHCOLAB_CONTR* c) {
        std::vector<int> v;
        for (c->First(); !c->Eof(); c->Next()) v.push_back(c->FN("BDCODCOL").AsInteger());
        return v;
    }
};

TEST_F(SelecaoValeTest, TransportFlagTerminationsAndTransfers) {
    std::unique_ptr<TRHCOLAB_CONTR_VT> vt(TRHCOLAB_CONTR_VT::CreateCalc(nullptr));
    EXPECT_EQ(vt->ClassName(), "TRHCOLAB_CONTR_VT");
    vt->Select_ApuracaoVT(202403, "", "", nullptr, 0);
    // 3 and 4 fail the flag. 5 left on 29/02, before the month's first day, while 6 left on 01/03
    // and still counts. 7 arrives on 02/04, after the month, and 8 on its last day, which is still
    // inside.
    EXPECT_EQ(CodigosVale(vt.get()), (std::vector<int>{1, 2, 6, 8}));
    EXPECT_EQ(vt->GetRecordCount(), 4);
    EXPECT_EQ(vt->FN("BDCODCONTTI").AsInteger(), 0);
    EXPECT_NE(vt->SelectCount().find("select COUNT(*) BDTOTAL from (select X.BDCODEMP,X.BDCODCOL,X.BDNOMCOL,"),
              std::string::npos);
    vt->First();
    EXPECT_EQ(vt->GetNOMCOL(), "Colaborador 1");
    // The calculation date is the last day of the month asked for, read back as day/month/year
    // although the SQL literals are written month/day/year.
    EXPECT_EQ(vt->FN("BDDATACALC").AsString(), "31/03/2024");

    // The two filters narrow the selection without replacing the flag test: 3 is in the list but
    // stays out because its transport flag is 'FALSE'.
    vt->Select_ApuracaoVT(202403, "BDCODEMP = 1", "BDCODCOL in (1, 3, 6)", nullptr, 0);
    EXPECT_EQ(CodigosVale(vt.get()), (std::vector<int>{1, 6}));
    EXPECT_EQ(vt->GetRecordCount(), 2);
}

TEST_F(SelecaoValeTest, MealFlagAndNoContractColumn) {
    std::unique_ptr<TRHCOLAB_CONTR_VR> vr(TRHCOLAB_CONTR_VR::CreateCalc(nullptr));
    SQLGravado sql;
    vr->Select_ApuracaoVR(202403, "", "", nullptr, 0);
    const std::string wTexto = sql.Ultimo();
    // The termination limit is strict and uses the first day of the month, so someone who leaves
    // on 01/03 still belongs to March.
    EXPECT_NE(wTexto.find(" where  UPPER(X.BDCALCVALREFCOL) = 'TRUE' and ((not exists (select Z.BDCODEMP from "
                          "KRH_EMP_TRESCISAO Z where Z.BDCODEMP = X.BDCODEMP and Z.BDCODCOL = X.BDCODCOL and "
                          "Z.BDDATARESCISAO < '03/01/2024')) )"),
              std::string::npos)
        << wTexto;
    EXPECT_EQ(wTexto.find("BDCODCONTTI"), std::string::npos);
    EXPECT_EQ(CodigosVale(vr.get()), (std::vector<int>{3}));
    EXPECT_EQ(vr->GetRecordCount(), 1);
}

TEST_F(SelecaoValeTest, SituationsWithAndWithoutCompany) {
    struct Caso {
        TSituacaoFuncionario sit;
        int empresa;
        const char* trecho;
        std::vector<int> codigos;
    };
    // Company 0 leaves the company argument out of the procedure call; in the sp_somente cases
    // another number is appended last, and company 2, which has no employees, gives no rows. The
    // sp_ativos_sem_demitidos_mes call carries only the dates even for company 1. Employee 6,
    // terminated on 01/03, counts both as active and as dismissed in March, and drops out of the
    // two selections that exclude the month's dismissals.
    const Caso casos[] = {
        {tcTodosFuncionarios, 0, "", {1, 2, 6, 8}},
        {tcSomenteAtivos, 0, " (exists (select F.BDCODEMP from sp_somente_ativos('03/01/2024','03/31/2024') F where "
                             "F.BDCODEMP = X.BDCODEMP and F.BDCODCOL = X.BDCODCOL)) ",
         {1, 2, 6, 8}},
        {tcSomenteAtivos, 1, "sp_somente_ativos('03/01/2024','03/31/2024',1) F", {1, 2, 6, 8}},
        {tcSomenteAtivos, 2, "sp_somente_ativos('03/01/2024','03/31/2024',2) F", {}},
        {tcSomenteDemitidos, 1, "sp_somente_demitidos('03/31/2024',1) F", {6}},
        {tcSomenteAdmMes, 0, "sp_somente_admitidos_mes('03/01/2024','03/31/2024') F", {}},
        {tcSomenteDemMes, 1, "sp_somente_demitidos_mes('03/01/2024','03/31/2024',1) F", {6}},
        {tcAtivosSemDemitidosMes, 1, "sp_ativos_sem_demitidos_mes('03/01/2024','03/31/2024') F", {1, 2, 8}},
        {tcAtivosSemDemComTransf, 0, "sp_ati_sem_dem_com_transf('03/01/2024','03/31/2024') F", {1, 2, 8}},
        {tcAtivosSemAfastMesInteiro, 0, "sp_ati_sem_afast_mes_int('03/01/2024','03/31/2024') F", {1, 2, 6, 8}},
        {tcAfastadosMesInteiro, 0, "sp_afastados_mes_inteiro('03/01/2024','03/31/2024') F", {}},
    };
    std::unique_ptr<TRHCOLAB_CONTR_VT> vt(TRHCOLAB_CONTR_VT::CreateCalc(nullptr));
    TParametrosRelatorio_RH par;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.trecho) + " / " + std::to_string(c.empresa));
        par.SetSitColaborador(c.sit);
        SQLGravado sql;
        vt->Select_ApuracaoVT(202403, "", "", &par, c.empresa);
        const std::string wTexto = sql.Ultimo();
        // An empty trecho is found at position 0, so the first case is decided by its codes and
        // count alone.
        EXPECT_NE(wTexto.find(c.trecho), std::string::npos) << wTexto;
        EXPECT_EQ(CodigosVale(vt.get()), c.codigos);
        EXPECT_EQ(vt->GetRecordCount(), int(c.codigos.size()));
    }
}
