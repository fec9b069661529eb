// The registration form's rows and schedule columns over its four layouts, and the dependants
// record cards of income tax and family allowance, each text run on the schema.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Short form for building the insert texts below.
std::string S(int v) { return IntToStr(v); }

// Builds the inserts of one contract: c is the employee code, contr the value of BDCONTRCOL, qh
// the schedule and cc the cost centre. CPF and registrations derive from the code, so employee 10
// has '10', 'M10' and 'S10'. The contract row comes first, followed by the rows that carry its
// name, class and schedule.
std::vector<std::string> ContratoFicha(int c, int contr, const char* nome, int qh, int cc) {
    return {"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDMATRICULA, "
            "BDMATRICULASEMVINC) values (1, " + S(c) + ", " + S(contr) + ", '" + S(c) + "', '2020-01-10', 'M" + S(c) +
                "', 'S" + S(c) + "')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + S(c) +
                ", 202001, '" + nome + "')",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA, BDCODCENTRO, BDCODTPCC) values "
            "(1, " + S(c) + ", 202001, 1, 1, " + S(cc) + ")",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDTIPOESCALA) values "
            "(1, " + S(c) + ", '2020-01-10', 1, " + S(qh) + ", 0)"};
}

// Returns the codes in the order of the data set, so comparing them checks the sorting as well.
// The cursor is left past the last row; call First or Last before reading fields again.
std::vector<int> CodigosCds(TClientDataSet& cds) {
    std::vector<int> r;
    for (cds.First(); !cds.Eof(); cds.Next()) r.push_back(cds.FieldByName("BDCODCOL").AsInteger());
    return r;
}

// The schedule columns start as literals of 255 spaces, so the padding on the right is removed
// before comparing. Spaces on the left are kept.
std::string Campo(TClientDataSet& cds, const char* prCampo) { return TrimRight(cds.FieldByName(prCampo).AsString()); }

}  // namespace

// The database rows are shared by the suite, while each test gets its own manager and switches the
// debug folder on and off around itself.
class FichaRegistroTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Hour set 1 has one break, set 2 has none and set 5 has two. For June 2023, beneficiary
        // Bia has already ended (202301), while Ana has no end and Caio runs until 202312.
        // Employee 11 has 3000 in the month of termination and 9000 the month before, which shows
        // which payroll is read.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 2, '13:00', '17:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (2, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (5, 1, '08:00', '10:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (5, 2, '10:15', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (5, 3, '13:00', '17:00')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 10, 'Dois intervalos')",
            // 11 terminated in June with its month's payroll; alimony beneficiaries of 10.
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 11, "
            "'2023-06-20', 202306)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDMAIORREMFN) values (1, 11, 202306, 3000)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDMAIORREMFN) values (1, 11, 202305, 9000)",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDFIMBENEF) values (1, 10, "
            "1, 'Ana', null)",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDFIMBENEF) values (1, 10, "
            "2, 'Bia', 202301)",
            "insert into KRH_EMP_TCOLCON_BENEF (BDCODEMP, BDCODCOL, BDCODBENEF, BDNOMBENEF, BDFIMBENEF) values (1, 10, "
            "3, 'Caio', 202312)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (1, 10, '2020-01-10')",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDDESCSALVAR) values "
            "(1, 10, '2020-01-10', 2000, 'Comissões')",
        };
        // Index 0 is Sunday and 6 is Saturday; the value is the hour set of the day, and 0 stands
        // for no hours and is stored as null. Schedule 1 works a short Saturday, while schedule 10
        // rests on Saturday and Sunday.
        const int dias1[7] = {0, 1, 1, 1, 1, 1, 2}, dias10[7] = {0, 5, 5, 5, 5, 5, 0};
        for (int d = 0; d < 7; ++d) {
            // In schedule 1 only Sunday is marked as a rest day in BDTIPODSR.
            s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values "
                        "(1, 1, " + S(d) + ", " + (dias1[d] ? S(dias1[d]) : "null") + ", " + (d == 0 ? "1" : "0") + ")");
            // In schedule 10 the mark follows the hours: a day without an hour set is a rest day,
            // which gives both days of the weekend.
            s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values "
                        "(1, 10, " + S(d) + ", " + (dias10[d] ? S(dias10[d]) : "null") + ", " +
                        (dias10[d] ? "0" : "1") + ")");
        }
        auto junta = [&](std::vector<std::string> v) { s.insert(s.end(), v.begin(), v.end()); };
        // Employees 10 and 900001 share cost centre 5, and 900001 differs by BDCONTRCOL 1. A
        // filter on the cost centre thus shows whether contributors are kept.
        junta(ContratoFicha(10, 0, "Zeca", 10, 5));
        junta(ContratoFicha(11, 0, "Ana Maria", 1, 6));
        junta(ContratoFicha(900001, 1, "Bruno", 1, 5));
        Script(s);
    }

    // The form's text is read from its debug file: the schedule queries run on the manager after it.
    void SetUp() override { SetProjectDebug(true, FPasta.string()); }
    // Debugging is switched off before the folder is removed, so that nothing is still being
    // written to it. The setting is not a member of the fixture and would otherwise stay on for
    // the next test.
    void TearDown() override {
        SetProjectDebug(false);
        std::filesystem::remove_all(FPasta);
    }
    // Returns the form's statement as last written. If the file does not exist, the stream yields
    // nothing and the result is an empty string.
    std::string Texto() const {
        std::ifstream f(FPasta / "FichaRegistro.sql");
        std::stringstream b;
        b << f.rdbuf();
        return b.str();
    }

    // The process number in the folder's name keeps test programs that run at the same time from
    // reading or deleting each other's files.
    const std::filesystem::path FPasta =
        std::filesystem::temp_directory_path() / ("ondrel-ficha-" + std::to_string(::getpid()));
    // FOwner must stay declared before M, because members are initialised in order of declaration
    // and M is created with its address. M is not deleted here; FOwner is its owner.
    TComponent FOwner;
    TRH_COLCONMGR* M = TRH_COLCONMGR::CreateMgr(&FOwner, false, false);

    // Runs the form for company 1 in June 2023 and returns the employee codes in form order. Only
    // the employee condition, layout, cost centre, order and situation vary.
    std::vector<int> Ficha(int prModelo, const std::string& prCol, const std::string& prCC, int prOrdem = 0,
                           TSituacaoFuncionario prSit = tcTodosFuncionarios) {
        M->GetRelatorioRegistroColaborador("BDCODEMP = 1", prCol, prModelo, 202306, prOrdem, "", "", prCC, "", prSit,
                                           false, "", false);
        return CodigosCds(*M->GetClientDataSet());
    }
};

// The form is made in two steps: the statement returns the schedule columns blank, and the times
// are then written into the rows. The test therefore looks at the text for the blanks and at the
// data set for the times.
TEST_F(FichaRegistroTest, ScheduleColumnsAndTheFirstRowOfLayoutOne) {
    ASSERT_TRUE(M->GetRelatorioRegistroColaborador("", "BDCODCOL in (10, 11)", 1, 202306, 0, "", "", "", "",
                                                   tcTodosFuncionarios, false, "", false));
    const std::string sql = Texto();
    // The blank literal fixes the width of the column, 255 characters, and so the room for the
    // text written into it afterwards.
    EXPECT_NE(sql.find("select distinct KRHF_SP_FICHA_REG_COLABORADOR.*, '" + std::string(255, ' ') + "' bdHORDOM, '"),
              std::string::npos);
    // The filter text is passed to the procedure as a string argument. The month goes twice, as
    // 202306 and as its last day, 30 June.
    EXPECT_NE(sql.find(" from KRHF_SP_FICHA_REG_COLABORADOR('', 'BDCODCOL in (10, 11)', 1, 0, '', null, null, null, "
                       "202306, '06/30/2023', 0, 1) join KRH_EMP_TCOLCON COL on"),
              std::string::npos);
    // Layout 1 does not join the beneficiaries, whose alias is sbc; the layout 0 test below
    // expects that join.
    EXPECT_EQ(sql.find("sbc."), std::string::npos);
    EXPECT_NE(sql.find(" ORDER BY KRHF_SP_FICHA_REG_COLABORADOR.bdcodemp,KRHF_SP_FICHA_REG_COLABORADOR.bdcodcol"),
              std::string::npos);
    TClientDataSet& cds = *M->GetClientDataSet();
    ASSERT_EQ(CodigosCds(cds), (std::vector<int>{10, 11}));
    // Needed because CodigosCds has just run to the end of the data set.
    cds.First();
    // The spans of hour set 5 are joined with " - " in their stored order.
    EXPECT_EQ(Campo(cds, "bdHORSEG"), "08:00 às 10:00 - 10:15 às 12:00 - 13:00 às 17:00");
    // Sunday has no hours and stays blank here, while the layout 0 test expects "Descanso semanal"
    // for such a day.
    EXPECT_EQ(Campo(cds, "bdHORDOM"), "");
    // Consecutive days with the same hours are folded into one range: Monday to Friday use set 5,
    // so they give a single sentence. The rest days are left out.
    EXPECT_EQ(Campo(cds, "bdHORRED"), "Segunda-feira a Sexta-feira 08:00 às 10:00 - 10:15 às 12:00 - 13:00 às 17:00.");
    // Rest days and the times of the first working day, on the first row only; two breaks.
    EXPECT_EQ(Campo(cds, "bdDESCANSO"), "Domingo, Sábado");
    EXPECT_EQ(Campo(cds, "bdENTRADA"), "08:00");
    // A break is the gap between the end of one span and the start of the next: 10:00 to 10:15 and
    // 12:00 to 13:00.
    EXPECT_EQ(Campo(cds, "bdREFEICAO"), "10:00 às 10:15 - 12:00 às 13:00");
    // Read without Campo, so the leading space is expected and there must be no padding on the
    // right.
    EXPECT_EQ(cds.FieldByName("bdSAIDA").AsString(), " 17:00");
    cds.Next();
    // Employee 11 uses hour set 2 on Saturday, a single span and therefore no separator.
    EXPECT_EQ(Campo(cds, "bdHORSAB"), "08:00 às 12:00");
    EXPECT_EQ(Campo(cds, "bdHORSEX"), "08:00 às 12:00 - 13:00 às 17:00");
    EXPECT_EQ(Campo(cds, "bdDESCANSO"), "");
    EXPECT_EQ(Campo(cds, "bdENTRADA"), "");
    EXPECT_EQ(Campo(cds, "bdREFEICAO"), "");
}

// Order 1 sorts by name. This layout also adds three things checked below: the beneficiaries valid
// at the end of the month, the remuneration of the termination month and the note passed by the
// caller.
TEST_F(FichaRegistroTest, LayoutZeroCarriesBeneficiariesRemunerationAndTheNote) {
    ASSERT_TRUE(M->GetRelatorioRegistroColaborador("BDCODEMP = 1", "", 0, 202306, 1, "", "", "", "",
                                                   tcTodosFuncionarios, true, "Observação", false));
    const std::string sql = Texto();
    // The procedure takes its filters as text, so the join builds "BDCODEMP = 1" and "BDCODCOL =
    // 10" from each row of the form.
    EXPECT_NE(sql.find(" left outer join SP_BENEFICIARIOS_COLABORADOR('BDCODEMP = '||KRHF_SP_FICHA_REG_COLABORADOR."
                       "BDCODEMP,'BDCODCOL = '||KRHF_SP_FICHA_REG_COLABORADOR.BDCODCOL,'06/30/2023') sbc on"),
              std::string::npos);
    // The payroll month must equal the termination month, so the 9000 of 202305 cannot be chosen
    // even though it is higher.
    EXPECT_NE(sql.find("R.BDREFRESCISAO = W.BDREFFN) where W.BDCODEMP = 1 group by"), std::string::npos);
    EXPECT_NE(sql.find(" ORDER BY KRHF_SP_FICHA_REG_COLABORADOR.BDCODEMP, KRHF_SP_FICHA_REG_COLABORADOR.BDNOMCOLORDEM "),
              std::string::npos);
    TClientDataSet& cds = *M->GetClientDataSet();
    // By name: Ana Maria, Bruno, Zeca.
    ASSERT_EQ(CodigosCds(cds), (std::vector<int>{11, 900001, 10}));
    cds.First();
    EXPECT_DOUBLE_EQ(cds.FieldByName("BDMAIORREMFN").AsFloat(), 3000);
    EXPECT_EQ(Campo(cds, "bdHORDOM"), "Descanso semanal");
    EXPECT_EQ(Campo(cds, "bdOBSCOL"), "Observação");
    // This is the first row, yet the column is blank: the rest days are filled in under layout 1
    // but not here.
    EXPECT_EQ(Campo(cds, "bdDESCANSO"), "");
    // The last row by name is Zeca, employee 10, who has the beneficiaries.
    cds.Last();
    // Bia's end, 202301, is before June 2023. A null end counts as still valid, and Caio's 202312
    // has not been reached.
    EXPECT_EQ(Campo(cds, "BDBENEFICIARIOS"), "Ana, Caio");
    EXPECT_EQ(Campo(cds, "BDDESCSALVAR"), "Comissões");
    EXPECT_EQ(Campo(cds, "BDMATRICULA"), "M10");
    EXPECT_EQ(Campo(cds, "BDMATRICULASEMVINC"), "S10");
    // Employee 10 has no termination, so the value is null and not 0, and the row stays on the
    // form.
    EXPECT_TRUE(cds.FieldByName("BDMAIORREMFN").IsNull());
}

// The cost centre parameter has two forms: a condition that begins with "CC." is applied to the
// procedure's result, and a plain number becomes an argument of the procedure. Both must select
// the same people.
TEST_F(FichaRegistroTest, CostCentreContributorsAndSituation) {
    // Layout 3 never lists contributors; a cost centre written with "cc" reads like "CC"; a code
    // goes to the procedure.
    EXPECT_EQ(Ficha(3, "", ""), (std::vector<int>{10, 11}));
    // Employee 900001 also has cost centre 5 but is a contributor, so layout 3 returns 10 alone.
    EXPECT_EQ(Ficha(3, "", "cc.BDCODTPCC = 5"), (std::vector<int>{10}));
    // The "cc." prefix is replaced with the procedure's name, since the outer statement reads the
    // field from there. The condition is joined by AND, as this layout already has a WHERE for
    // contributors.
    EXPECT_NE(Texto().find(" where KRHF_SP_FICHA_REG_COLABORADOR.BDCONTRCOL <> 1 AND "
                                       "KRHF_SP_FICHA_REG_COLABORADOR.BDCODTPCC = 5 ORDER BY"),
              std::string::npos);
    EXPECT_EQ(Ficha(2, "", "CC.BDCODTPCC = 5"), (std::vector<int>{10, 900001}));
    // Layout 2 has no contributor condition, so here the cost centre has to open the WHERE itself.
    EXPECT_NE(Texto().find(" WHERE KRHF_SP_FICHA_REG_COLABORADOR.BDCODTPCC = 5 ORDER BY"),
              std::string::npos);
    EXPECT_EQ(Ficha(2, "", "5"), (std::vector<int>{10, 900001}));
    // The 5 stands unquoted among the arguments, and the codes that were not given are passed as
    // null.
    EXPECT_NE(Texto().find("'', 2, 0, '', null, 5, null, 202306"), std::string::npos);
    // Terminated in June: not active in July.
    M->GetRelatorioRegistroColaborador("BDCODEMP = 1", "", 2, 202307, 0, "", "", "", "", tcSomenteAtivos, false, "",
                                       false);
    // Employee 11 left on 20 June, so July with tcSomenteAtivos keeps the other two.
    EXPECT_EQ(CodigosCds(*M->GetClientDataSet()), (std::vector<int>{10, 900001}));
    // Codes that are no whole numbers never reach the procedure.
    const std::string antes = Texto();
    // Here the bad code is in the parameter just before the cost centre; the next call puts one in
    // the parameter just after it.
    EXPECT_THROW(M->GetRelatorioRegistroColaborador("", "", 2, 202306, 0, "", "1) or (1=1", "", "",
                                                    tcTodosFuncionarios, false, "", false),
                 EConvertError);
    EXPECT_THROW(M->GetRelatorioRegistroColaborador("", "", 2, 202306, 0, "", "", "", "2; commit", tcTodosFuncionarios,
                                                    false, "", false),
                 EConvertError);
    // The file still holds the statement of the last accepted call, so neither refused call got as
    // far as writing one.
    EXPECT_EQ(Texto(), antes);
    // A filter text that is no condition is refused by the procedure.
    EXPECT_THROW(M->GetRelatorioRegistroColaborador("BDCODEMP = 1; delete from TEMPRESAS", "", 2, 202306, 0, "", "",
                                                    "", "", tcTodosFuncionarios, false, "", false),
                 Exception);
}

// ------------------------------------------------------------------ dependants record cards

class FichasDependentesTest : public DbTest {
protected:
    // Builds the two rows of a dependant: the entry date in KRH_EMP_TDEP and the data valid from
    // month ref in KRH_EMP_TDEP_REF. The flags ir, sf and invalido are the texts TRUE or FALSE.
    // The name comes from dpn alone, so "Dep 1" exists for all three employees.
    static std::vector<std::string> Dependente(int col, int dpn, int parent, const char* nasc, const char* entrada,
                                               const char* ir, const char* sf, const char* invalido, int ref) {
        return {"insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDDATAENTREDPN) values (1, " + S(col) + ", " +
                    S(dpn) + ", '" + entrada + "')",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
                "BDDATANASCDPN, BDDEPIRDPN, BDSALFAMDPN, BDINVALIDODPN) values (1, " + S(col) + ", " + S(dpn) + ", " +
                    S(ref) + ", " + S(parent) + ", 'Dep " + S(dpn) + "', '" + nasc + "', '" + ir + "', '" + sf +
                    "', '" + invalido + "')"};
    }
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
        };
        for (int c = 1; c <= 3; ++c) {
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
                        "(1, " + S(c) + ", 0, '" + S(c) + "', '2000-01-10')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + S(c) +
                        ", 200001, 'Nome " + S(c) + "')");
        }
        auto junta = [&](std::vector<std::string> v) { s.insert(s.end(), v.begin(), v.end()); };
        // Employee 1: a son born 01/2002, a child born 12/2009, a disabled son, kinship 3.
        junta(Dependente(1, 1, 4, "2002-01-15", "2002-02-01", "TRUE", "FALSE", "FALSE", 200201));
        // Born in 200912, this child is exactly at the family allowance limit in 202312 and over
        // it a month later.
        junta(Dependente(1, 2, 4, "2009-12-10", "2010-01-05", "TRUE", "TRUE", "FALSE", 201001));
        // The birth year 1980 is far beyond both age limits, so only the disability keeps this
        // dependant on the cards.
        junta(Dependente(1, 3, 4, "1980-01-01", "2000-01-01", "TRUE", "TRUE", "TRUE", 200001));
        // Both flags are TRUE here, so it is the kinship that must keep this dependant off the
        // cards.
        junta(Dependente(1, 4, 3, "2015-01-01", "2015-02-01", "TRUE", "TRUE", "FALSE", 201502));
        // Employee 2: a child whose reference row is older than the spouse's.
        junta(Dependente(2, 1, 4, "2015-03-01", "2015-04-01", "FALSE", "TRUE", "FALSE", 202001));
        // The spouse's row, 202305, is newer than the child's, 202001. A query that took one
        // latest month for the whole family would lose the child.
        junta(Dependente(2, 2, 1, "1985-03-01", "2015-04-01", "TRUE", "FALSE", "FALSE", 202305));
        // Employee 3: kinship 3 only.
        junta(Dependente(3, 1, 3, "2015-03-01", "2015-04-01", "TRUE", "TRUE", "FALSE", 202001));
        Script(s);
    }

    // Runs a statement and returns one column in the statement's own order. The month is set on
    // the manager before the text runs; pass the month for which the text was built.
    static std::vector<std::string> Linhas(const std::string& prSql, int prRef, const char* prCampo) {
        TComponent owner;
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(&owner));
        q->SetCompentencia(prRef);
        q->CommandText(prSql, 0);
        std::vector<std::string> r;
        for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FieldByName(prCampo).AsString());
        return r;
    }
};

TEST_F(FichasDependentesTest, IncomeTaxAndFamilyAllowanceCards) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    using V = std::vector<std::string>;
    // Age is the difference of two yyyymm numbers, not a count of months, and it jumps at the turn
    // of the year: for a birth in 200912, 202312 gives 1400 but 202401 gives 1489. Likewise a
    // birth in 200201 gives 2111 and then 2200.
    struct Caso {
        bool IR;
        int Ref;
        V Esperados;
    } casos[] = {
        {true, 202312, {"Dep 1", "Dep 2", "Dep 3"}},  // 2111 months of age: still counted
        {true, 202401, {"Dep 2", "Dep 3"}},           // 2200: not any more
        {false, 202312, {"Dep 2", "Dep 3"}},          // 1400: still counted
        {false, 202401, {"Dep 3"}},                   // 1489: only the disabled one
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.IR ? "IR " : "SF ") + S(c.Ref));
        const auto textos = c.IR ? m->GetSqlFichaIR("BDCODEMP = 1", "BDCODCOL = 1", c.Ref, tcTodosFuncionarios, 0,
                                                    coCodigo)
                                 : m->GetSqlFichaSF("BDCODEMP = 1", "BDCODCOL = 1", c.Ref, tcTodosFuncionarios, 0,
                                                    coCodigo);
        // ASSERT stops the test here, because the lines below index both texts: the first lists
        // the employees and the second their dependants.
        ASSERT_EQ(textos.size(), 2u);
        // The employees' text does not depend on the card: income tax and family allowance must
        // both return what the static method builds.
        EXPECT_EQ(textos[0], TRH_COLCONMGR::GetSqlColaboradoresFichaDependentes("BDCODEMP = 1", "BDCODCOL = 1", c.Ref,
                                                                               tcTodosFuncionarios, 0, coCodigo));
        EXPECT_EQ(Linhas(textos[1], c.Ref, "BDNOMEDPN"), c.Esperados);
    }
    const auto ir = m->GetSqlFichaIR("BDCODEMP = 1", "", 202312, tcTodosFuncionarios, 0, coAlfabetica);
    EXPECT_EQ(ir[1].rfind(" select X.*, TIPO.BDDESCTIPODEP  from VW_KRH_EMP_TDEP_REF x left outer join KRH_TTIPO_DEP_ESOCIAL TIPO "
              "on (TIPO.BDCODTIPODEP = X.BDPARENESCODPN) where x.BDCODEMP = 1 and ", 0),
              0u);
    EXPECT_NE(ir[1].find(" order by bdcodemp,bdcodcol,BDNOMEDPN,bdcoddpn"), std::string::npos);
    const auto sf = m->GetSqlFichaSF("", "BDCODCOL = 9", 202312, tcTodosFuncionarios, 0, coCodigo);
    // The kinship list excludes 1, the spouse, and 3, and a null flag counts as FALSE.
    EXPECT_NE(sf[1].find("from VW_KRH_EMP_TDEP_REF x  left outer join tcidade cid on (cid.bdcodcid = x.bdcodcid) where "
                         "upper(coalesce(x.bdsalfamdpn, 'FALSE')) = 'TRUE'  and x.bdparenescodpn in (0, 4, 5, 11, 6)"),
              std::string::npos);
    EXPECT_NE(sf[1].find(" <= '202312'"), std::string::npos);
    // The limit is inclusive, which is why 1400 still counts.
    EXPECT_NE(sf[1].find("(202312 - (select bdaaaamm from aaaamm(x.bddatanascdpn)) <= 1400)"), std::string::npos);
    // Without a company condition the employee condition is ignored: every employee's dependants.
    EXPECT_EQ(Linhas(sf[1], 202312, "BDNOMEDPN"), (V{"Dep 2", "Dep 3", "Dep 1"}));
    // A reached income-tax month keeps the son on the card.
    Script({"update KRH_EMP_TDEP set BDREFIRDPN = 202401 where BDCODCOL = 1 and BDCODDPN = 1"});
    // At 202401 the son's difference is 2200 and he would drop out, as in the second case above;
    // the month in BDREFIRDPN keeps him.
    EXPECT_EQ(Linhas(m->GetSqlFichaIR("BDCODEMP = 1", "BDCODCOL = 1", 202401, tcTodosFuncionarios, 0, coCodigo)[1], 202401,
                     "BDNOMEDPN"),
              (V{"Dep 1", "Dep 2", "Dep 3"}));
    // The rows are shared by the suite, so the field goes back to null, the state in which
    // Dependente leaves it.
    Script({"update KRH_EMP_TDEP set BDREFIRDPN = null"});
}

// This text lists employees and not dependants: one row for each employee with at least one
// dependant who qualifies. Employee 1 appears once in 202312 although two qualify, and employee 3,
// with kinship 3 only, does not appear.
TEST_F(FichasDependentesTest, FamilyAllowanceEmployeeData) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    using V = std::vector<std::string>;
    // Each dependant is read with its own reference row: employee 2's child counts although the
    // spouse's row is newer.
    EXPECT_EQ(Linhas(m->GetSqlFichaSF_SomenteDados("BDCODEMP = 1", "", 202312, tcTodosFuncionarios, 0, coCodigo),
                     202312, "BDCODCOL"),
              (V{"1", "2"}));
    EXPECT_EQ(Linhas(m->GetSqlFichaSF_SomenteDados("BDCODEMP = 1", "BDCODCOL = 2", 202312, tcTodosFuncionarios, 0,
                                                   coCodigo),
                     202312, "BDNOMCOL"),
              (V{"Nome 2"}));
    // No employee restriction without a company one; by name, through the situation of the month.
    const std::string s = m->GetSqlFichaSF_SomenteDados("", "BDCODCOL = 2", 202312, tcSomenteAtivos, 0, coAlfabetica);
    EXPECT_NE(s.find(" join vw_empresas_ref_atual emp on (emp.bdcodemp = COLCON.bdcodemp) "), std::string::npos);
    // The company's name comes first in the order, then its code, so companies with the same name
    // are not mixed.
    EXPECT_NE(s.find(" order by emp.bdnomemp,COLCAD.bdcodemp,COLCAD.bdnomcol,COLCAD.bdcodcol"), std::string::npos);
    // The condition on employee 2 was dropped, so employee 1 is listed too.
    EXPECT_EQ(Linhas(s, 202312, "BDNOMCOL"), (V{"Nome 1", "Nome 2"}));
    // Before employee 2's child entered (04/2015) only employee 1 is listed.
    EXPECT_EQ(Linhas(m->GetSqlFichaSF_SomenteDados("", "", 201503, tcTodosFuncionarios, 0, coCodigo), 201503,
                     "BDCODCOL"),
              (V{"1"}));
}
