// Incapacity-benefit requests: the consultation, the request report with its joins and filters,
// and the dependants annex at the competence June 2024 (the 1400 rule and the discharge month).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "leaves/LeavesTest.h"
#include "leaves/uBenefIncapacidadeDBMGR.h"
#include "framework/uPublicas.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The host's competence month for the scope.
struct CompetenciaBenef {
    // The old value is kept before the global is overwritten, so the destructor can put it back
    // even when an ASSERT leaves the test early. Without that, the month would leak into tests
    // that run later. The value is year times 100 plus month: 202406 for June 2024.
    explicit CompetenciaBenef(int prRef) : FSalvo(WP_REFERENCIA) { WP_REFERENCIA = prRef; }
    ~CompetenciaBenef() { WP_REFERENCIA = FSalvo; }
    int FSalvo;
};

// Both inserts travel in one execute block, so a dependant is a single entry in the script list.
// An empty baixa becomes an unquoted null, which means still registered; a date is quoted. Entry
// is fixed at 2015-01-01, so the entry month is not what removes a dependant at June 2024.
std::string Dependente(int dpn, const std::string& nasc, const std::string& baixa, const std::string& invalido,
                       int parentesco = 0) {
    return "execute block as begin insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODCID, BDDATAENTREDPN, "
           "BDDATABAUXADPN) values (1, 1, " + std::to_string(dpn) + ", 10, '2015-01-01', " +
           (baixa.empty() ? "null" : "'" + baixa + "'") +
           "); insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
           "BDDATANASCDPN, BDINVALIDODPN, BDSALFAMDPN) values (1, 1, " + std::to_string(dpn) + ", 201501, " +
           std::to_string(parentesco) + ", 'Dep " + std::to_string(dpn) + "', '" + nasc + "', '" + invalido +
           "', 'TRUE'); end";
}

class BenefIncapacidadeTest : public LeavesTest {
protected:
    // Request 1 carries an illness and request 2 has none, so a report that needed the illness row
    // would lose request 2. Company and employee both point to city 10, which leads to the state
    // SP through BDCODUF.
    void SetUp() override {
        LeavesTest::SetUp();
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Matriz', '11.222.333/0001-81')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID, BDCOMPLEMP) values (1, 201001, "
                "'Matriz', 10, 'Sala 2')",
                "insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SP')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (10, 'Campinas', 1)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATANASCCOL, BDCPFCOL) values (1, 1, '1985-03-02', "
                "'123')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID) values "
                "(1, 1, 201001, 'Bruno', 10)",
                "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID, BDDESCDOE) values (3, 'M54.5', 'Lombalgia')",
                "insert into KRH_EMP_TBENEFINCAPACIDADE (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAEMISSAO, BDTIPOAFAST, "
                "BDCID, BDCODDOE) values (1, 1, 1, '2024-06-10', 1, 'M54.5', 3)",
                "insert into KRH_EMP_TBENEFINCAPACIDADE (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAEMISSAO) values "
                "(1, 1, 2, '2023-01-10')",
                // June 2024: born June 2010 (exactly 1400) stays, May 2010 goes unless disabled.
                Dependente(1, "2010-06-30", "", "FALSE"), Dependente(2, "2010-05-31", "", "FALSE"),
                Dependente(3, "2010-05-31", "", "TRUE"),
                // Discharged in June goes, in July stays; a spouse (kinship 1) never counts.
                Dependente(4, "2015-01-01", "2024-06-15", "FALSE"), Dependente(5, "2015-01-01", "2024-07-01", "FALSE"),
                Dependente(6, "2015-01-01", "", "FALSE", 1)});
    }
    // Only the tables the base fixture does not empty are cleared here; the base call then removes
    // the company and employee rows. A table left out would keep its rows, and the next SetUp
    // would insert the same ones again.
    void TearDown() override {
        Script({"delete from KRH_EMP_TBENEFINCAPACIDADE", "delete from KRH_BASE_TDOENCAS", "delete from KRH_EMP_TDEP_REF",
                "delete from KRH_EMP_TDEP", "delete from TCIDADE", "delete from TUF", "delete from TEMPRESAS_REF"});
        LeavesTest::TearDown();
    }
};

}  // namespace

TEST_F(BenefIncapacidadeTest, ConsultationAndRequestReport) {
    TComponent owner;
    TBenefIncapacidadeMGR* m = TBenefIncapacidadeMGR::CreateMgr(&owner, false);
    EXPECT_EQ(m->DataSetName(), "tbKRH_EMP_TBENEFINCAPACIDADE");
    EXPECT_EQ(m->DataModuleName(), "dmRHEmpresaConsulta");
    // The condition is appended as it was given, leading space included, which is why the expected
    // statement has two spaces before where.
    m->GetConsultaBenefIncapacidade(" where BDCHAVE = 2");
    EXPECT_EQ(m->GetCommandText(),
              "select * from KRH_EMP_TBENEFINCAPACIDADE  where BDCHAVE = 2 order by BDCODEMP, BDCODCOL, BDCHAVE");
    EXPECT_EQ(m->GetCHAVE(), 2);

    CompetenciaBenef c(202406);
    // The lower-case conditions come out in upper case with the BEN prefix, the dates as
    // month/day/year, and key 0 adds no key condition. Request 1, issued on 10 June 2024, falls in
    // the range; request 2, from January 2023, does not.
    m->GetRelatorioBenefIncapacidade("bdcodemp = 1", "bdcodcol = 1", 0, EncodeDate(2024, 6, 1),
                                     EncodeDate(2024, 6, 30));
    const std::string t = m->GetCommandText();
    EXPECT_NE(t.find(" where BEN.BDCODEMP = 1 and BEN.BDCODCOL = 1 and BEN.BDDATAEMISSAO between '06/01/2024' and "
                     "'06/30/2024'"),
              std::string::npos);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDNOMCOL").AsString(), "Bruno");
    EXPECT_EQ(m->FN("BDNOMCID").AsString(), "Campinas");
    // The company row holds no state: SP is reached from its city 10 to BDCODUF 1 and from there
    // to BDSIGLAUF.
    EXPECT_EQ(m->FN("BDUFEMP").AsString(), "SP");
    EXPECT_EQ(m->FN("BDCOMPLEMP").AsString(), "Sala 2");
    EXPECT_EQ(m->FN("BDCODTCID").AsString(), "M54.5");
    EXPECT_EQ(m->FN("BDCNPJEMP").AsString(), "11.222.333/0001-81");
    // A date range without a company filter adds nothing; the key counts with the company filter.
    m->GetRelatorioBenefIncapacidade("", "", 2, EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30));
    // Key 2 is passed here too, yet it is dropped along with the dates because the company
    // condition is empty, so both requests come back.
    EXPECT_EQ(m->GetCommandText().find(" where "), std::string::npos);
    EXPECT_EQ(m->RecordCount(), 2);
    // Empty dates leave out the range, so request 2 is found by its key although it dates from
    // 2023.
    m->GetRelatorioBenefIncapacidade("bdcodemp = 1", "", 2, TDateTime(), TDateTime());
    EXPECT_NE(m->GetCommandText().find(" where BEN.BDCODEMP = 1 and BEN.BDCHAVE = 2"), std::string::npos);
    EXPECT_EQ(m->RecordCount(), 1);
}

TEST_F(BenefIncapacidadeTest, DependantsAnnexAtTheCompetence) {
    CompetenciaBenef c(202406);
    TComponent owner;
    TBenefIncapacidadeMGR* m = TBenefIncapacidadeMGR::CreateMgr(&owner, false);
    m->GetRelatorioDependentes("BDCODEMP = 1", "BDCODCOL = 1");
    // The entry month is compared inclusively and the discharge month strictly. Dependant 4,
    // discharged in 202406, fails 202406 > 202406; dependant 5 passes with 202407.
    EXPECT_NE(m->GetCommandText().find(" and (select bdaaaamm from aaaamm(x.bddataentredpn)) <= '202406' and "
                                       "((x.bddatabauxadpn is null) or ((select bdaaaamm from "
                                       "aaaamm(x.bddatabauxadpn)) > '202406') )"),
              std::string::npos);
    std::vector<int> v;
    for (m->First(); !m->Eof(); m->Next()) v.push_back(m->FN("BDCODDPN").AsInteger());
    // The age rule subtracts year-month numbers: 202406 - 201006 = 1400 keeps dependant 1, while
    // 202406 - 201005 = 1401 drops dependant 2. Dependant 3 has the same birth date but is
    // disabled. The comparison also fixes the order of the rows.
    EXPECT_EQ(v, (std::vector<int>{1, 3, 5}));
    // The loop has already reached the end of the rows. All dependants have city 10, so the
    // expected name is the same whichever row is read.
    EXPECT_EQ(m->FN("BDNOMCIDNASC").AsString(), "Campinas");
}
