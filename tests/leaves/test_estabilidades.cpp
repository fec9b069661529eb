// Union stability rules: factories and record, the settings listing, the rules of a leave being
// entered, and the stabilities at the notice date of the month's terminations (own contract,
// transferred contract, final and preview), with the texts of the kinds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/StdCtrls.h"
#include "leaves/EstabilidadeTest.h"
#include "leaves/uPrepEstabDBMGR.h"
#include "leaves/uUtilPrepEstabilidade.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Returns two statements in one string, the contract and its union link, joined by ";\n". They
// have to pass through Separa before being run. The link starts at month 201501, so the union
// holds for the later months tested unless a newer link replaces it.
std::string Colab(int emp, int col, int sind) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (" + IntToStr(emp) + ", " +
           IntToStr(col) + ", 0, '01/10/2015');\ninsert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, "
           "BDCODSINTRAB) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", 201501, " + IntToStr(sind) + ")";
}

// Splits each entry at ";\n" and keeps the order, so a contract is still inserted before its union
// link. An entry without the separator passes through whole.
std::vector<std::string> Separa(const std::vector<std::string>& prLinhas) {
    std::vector<std::string> out;
    for (const std::string& l : prLinhas) {
        size_t p = 0, q;
        while ((q = l.find(";\n", p)) != std::string::npos) {
            out.push_back(l.substr(p, q - p));
            // Skips both characters of the separator, so the next statement starts clean.
            p = q + 2;
        }
        // Adds what follows the last separator, or the whole entry when there was none.
        out.push_back(l.substr(p));
    }
    return out;
}

// Takes the termination date first and the notice date second, both month first: "03/20/2024" is
// 20 March.
std::string Rescisao(int emp, int col, const std::string& data, const std::string& notif) {
    return "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATANOTIF) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", 1, '" + data + "', '" + notif + "')";
}

// The pay item and the vacation flag are inserted as raw SQL, so the caller writes null or the
// inner quotes itself, as in "'FALSE'". Kind 0 is a leave, 1 a CIPA mandate and 2 a vacation; the
// group only distinguishes rules of kind 0, and the other kinds are stored here with group 0.
std::string Regra(int sind, int tipo, int grupo, int dias, const std::string& verba, const std::string& ferias) {
    return "insert into KRH_BASE_TPREPESTAB (BDCODSINTRAB, BDTIPOETB, BDGRUPOSITETB, BDDIASETB, BDCODVER, "
           "BDDIASFERETB) values (" +
           IntToStr(sind) + ", " + IntToStr(tipo) + ", " + IntToStr(grupo) + ", " + IntToStr(dias) + ", " + verba +
           ", " + ferias + ")";
}

// Both the end and the number of days matter: a rule counts from the end, and adds either its own
// days or, when its flag is true, the days given here.
std::string Ferias(int emp, int col, const std::string& fim, int dias) {
    return "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERGOZOFE, BDQTDGOZOFE) "
           "values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", '01/10/2023', 1, '" + fim + "', " + IntToStr(dias) + ")";
}

// Takes the vector by value and returns a sorted copy. The order is that of text, not of dates or
// numbers, so expected lists have to go through it as well.
std::vector<std::string> Ordenadas(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

class PrepEstabTest : public EstabilidadeTest {
protected:
    // Union 5 has rules for leaves of group 1 (30 days), maternity (120 days), CIPA mandates (60
    // days) and vacations (30 days), and two rules without a pay item; union 7 one vacation rule
    // counting the vacation's own days; union 6 none. Employees of company 1 terminated in
    // March/2024 with notice on 15/03/2024: 1 (union 5: a group-1 leave ended 20/02, a leave of
    // group 3, a mandate ended 01/02, a vacation ended 01/03), 2 (union 5: maternity with the
    // birth on 05/09/2023, an open mandate), 4 (union 6), 5 (union 7: a 20-day vacation ended
    // 05/03); 3 is not terminated, 6 was terminated in February; 7 only has a preview termination.
    void SetUp() override {
        LeavesTest::SetUp();
        // The whole list goes through Separa because the Colab entries hold two statements each.
        // Unions, types and contracts come before the terminations, leaves, mandates and vacations
        // that refer to them.
        Script(Separa(
            {"insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Comerciários')",
             "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Metalúrgicos')",
             "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (7, 'Bancários')",
             "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (10, 'Estabilidade doença')",
             Regra(5, 0, 1, 30, "10", "null"), Regra(5, 0, 0, 120, "11", "null"), Regra(5, 1, 0, 60, "12", "null"),
             Regra(5, 2, 0, 30, "13", "'FALSE'"), Regra(5, 0, 2, 90, "null", "null"), Regra(5, 0, 3, 90, "0", "null"),
             Regra(7, 2, 0, 30, "14", "'true'"),
             "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDGRUPOSIT) values (1, 1)",
             "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDGRUPOSIT) values (2, 0)",
             "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDGRUPOSIT) values (3, 3)", Colab(1, 1, 5), Colab(1, 2, 5),
             Colab(1, 3, 5), Colab(1, 4, 6), Colab(1, 5, 7), Colab(1, 6, 5), Colab(1, 7, 5),
             Rescisao(1, 1, "03/20/2024", "03/15/2024"), Rescisao(1, 2, "03/20/2024", "03/15/2024"),
             Rescisao(1, 4, "03/20/2024", "03/15/2024"), Rescisao(1, 5, "03/20/2024", "03/15/2024"),
             Rescisao(1, 6, "02/20/2024", "02/15/2024"),
             "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDDATARESCISAOPREV, BDDATANOTIFPREV) values "
             "(1, 7, '03/25/2024', '03/15/2024')",
             Situacao(1, 1, "02/01/2024", 1, "02/01/2024", "02/20/2024"),
             Situacao(1, 1, "01/01/2024", 3, "01/01/2024", "03/10/2024"),
             Situacao(1, 7, "02/01/2024", 1, "02/01/2024", "02/20/2024"),
             Situacao(1, 2, "09/01/2023", 2, "09/01/2023", "12/29/2023", ", BDDATAPARTOSIT", ", '09/05/2023'"),
             "insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA, BDINICIPA, BDFIMCIPA) values "
             "(1, 1, 1, '02/01/2023', '02/01/2024')",
             "insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA, BDINICIPA) values (1, 2, 1, '02/01/2023')",
             Ferias(1, 1, "03/01/2024", 20), Ferias(1, 5, "03/05/2024", 20)}));
    }
    // Turns each row into one line of company, employee, union, pay item and end date, with
    // missing values shown as null. "1 1 5 10 20/03/2024" reads as employee 1 of company 1, union
    // 5, pay item 10, protected until 20 March.
    static std::vector<std::string> Estabilidades(TPrepEstabMGR* m) {
        return Ordenadas(Linhas(m, {"BDCODEMP", "BDCODCOL", "BDCODSINTRAB", "BDCODVER", "BDDATAETB"}, {"BDDATAETB"}));
    }
};

// As with other managers, the boolean selects the data module and the First0 factories change only
// the post type.
TEST_F(PrepEstabTest, FactoriesAndRecord) {
    TComponent owner;
    struct Caso {
        TPrepEstabMGR* Mgr;
        std::string Modulo;
        TTypePost Post;
    } casos[] = {{TPrepEstabMGR::CreateMgr(&owner, true), "dmRHCadastro", tpTable},
                 {TPrepEstabMGR::CreateMgr(&owner, false), "dmRHConsulta", tpTable},
                 {TPrepEstabMGR::CreateMgrFirst0(&owner, true), "dmRHCadastro", tpFirst0},
                 {TPrepEstabMGR::CreateMgrFirst0(&owner, false), "dmRHConsulta", tpFirst0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Modulo + " " + IntToStr(c.Post));
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), "tbPrepEstab");
        EXPECT_EQ(c.Mgr->TableName(), "KRH_BASE_TPREPESTAB");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }
    TPrepEstabMGR* m = casos[0].Mgr;
    m->CommandText("select * from KRH_BASE_TPREPESTAB where BDCODSINTRAB = 7", 0);
    // The flag is stored as text. The lower-case 'true' of union 7 has to count as true, while the
    // text getter returns it exactly as stored.
    EXPECT_TRUE(m->GetDIASFERETB());
    EXPECT_EQ(m->GetStrDIASFERETB(), "true");
    EXPECT_EQ(m->GetCODVER().AsInteger(), 14);
    m->CommandText("select * from KRH_BASE_TPREPESTAB where BDCODSINTRAB = 5 and BDGRUPOSITETB = 2", 0);
    // This rule has null in both columns: a null flag reads as false, but a null pay item has to
    // stay distinguishable from 0.
    EXPECT_FALSE(m->GetDIASFERETB());
    EXPECT_TRUE(m->GetCODVER().IsNull());
}

TEST_F(PrepEstabTest, SettingsListingAndRulesOfALeaveBeingEntered) {
    TComponent owner;
    TPrepEstabMGR* m = TPrepEstabMGR::CreateMgr(&owner, false);
    // Union 0 means no filter: the six rules of union 5 and the one of union 7.
    m->getConsultaPrepEstab(0);
    EXPECT_EQ(m->RecordCount(), 7);
    m->getConsultaPrepEstab(5);
    // Rows come by kind and then by group. A rule is listed even when its pay item has no
    // description, or when it has no pay item at all; only item 10 was given a description in the
    // setup.
    EXPECT_EQ(Linhas(m, {"BDCODSINTRAB", "BDDESCSINTRAB", "BDTIPOETB", "BDGRUPOSITETB", "BDCODVER", "BDDESCVER"}),
              (std::vector<std::string>{"5 Comerciários 0 0 11 null", "5 Comerciários 0 1 10 Estabilidade doença",
                                        "5 Comerciários 0 2 null null", "5 Comerciários 0 3 0 null",
                                        "5 Comerciários 1 0 12 null", "5 Comerciários 2 0 13 null"}));

    // The union in force at the month decides; every rule comes with the group of the type.
    Script({"insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 1, 202401, 7)"});
    // The new link starts in 202401, so December 2023 still falls under union 5. All six of its
    // rules are returned, whatever their kind or group and even without a pay item; the last
    // column repeats the group of type 2, which is 0, so that the caller can compare.
    m->Select_ControlaLancamentoSituacao(1, 1, 2, 202312);
    EXPECT_EQ(Linhas(m, {"BDCODSINTRAB", "BDTIPOETB", "BDGRUPOSITETB", "BDGRUPOSIT"}),
              (std::vector<std::string>{"5 0 0 0", "5 0 1 0", "5 0 2 0", "5 0 3 0", "5 1 0 0", "5 2 0 0"}));
    // In February 2024 the newer link applies, so only union 7's vacation rule is returned, now
    // with group 1 from type 1.
    m->Select_ControlaLancamentoSituacao(1, 1, 1, 202402);
    EXPECT_EQ(Linhas(m, {"BDCODSINTRAB", "BDTIPOETB", "BDGRUPOSIT"}), std::vector<std::string>{"7 2 1"});
}

TEST_F(PrepEstabTest, StabilitiesAtTheNoticeDateOfTheMonthsTerminations) {
    TComponent owner;
    TPrepEstabMGR* m = TPrepEstabMGR::CreateMgrFirst0(&owner, false);
    // Empty conditions add no restriction. With a company alone, employees 1, 2, 4 and 5 are
    // expected; 3 has no termination, 6 left in February and 7 has only a preview.
    m->Select_Calculo("BDCODEMP = 1", "", "", 202403, trcNormal);
    // Leaves count their last day, the other kinds do not: 20/02 plus 30 less 1 is 20/03, but the
    // mandate's 01/02 plus 60 is 01/04. Maternity runs from the birth, 05/09/2023 plus 120 less 1,
    // giving 02/01/2024; that row stays although it ends before the notice. A rule with nothing to
    // count from gives a null date, and rules whose pay item is null or 0 give no row.
    EXPECT_EQ(Estabilidades(m),
              (Ordenadas({// the group-1 leave's end plus 30 days less one; the mandate's end plus 60; the
                          // vacation's end plus 30; no maternity leave
                          "1 1 5 10 20/03/2024", "1 1 5 11 null", "1 1 5 12 01/04/2024", "1 1 5 13 31/03/2024",
                          // maternity counted from the birth; an open mandate gives no end
                          "1 2 5 10 null", "1 2 5 11 02/01/2024", "1 2 5 12 null", "1 2 5 13 null",
                          // a union without rules
                          "1 4 6 null null",
                          // the vacation's own 20 days
                          "1 5 7 14 25/03/2024"})));
    EXPECT_EQ(DataOuNull(m, "BDDATANOTIF"), "15/03/2024");

    // The preview's table and notice date.
    m->Select_Calculo("BDCODEMP = 1", "", "", 202403, trcPrevia);
    // Only employee 7 has a preview termination. His leave ended on the same day as that of
    // employee 1, so the date is the same, 20/03/2024.
    EXPECT_EQ(Estabilidades(m), (Ordenadas({"1 7 5 10 20/03/2024", "1 7 5 11 null", "1 7 5 12 null",
                                            "1 7 5 13 null"})));
    m->Select_Calculo("BDCODEMP = 1", "", "", 202402, trcNormal);
    // Employee 6 has no leave, mandate or vacation, yet each of the four rules of union 5 that
    // have a pay item still gives a row.
    EXPECT_EQ(m->RecordCount(), 4);
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 6);
}

// The conditions arrive as text with bare column names and are fitted into the query by the
// manager, so letter case and the "in" form are varied as well as the columns.
TEST_F(PrepEstabTest, ConditionsOfCompanyEmployeeUnionAndTheMultiSelection) {
    TComponent owner;
    TPrepEstabMGR* m = TPrepEstabMGR::CreateMgrFirst0(&owner, false);
    // Cols holds the employees expected, each once. An empty list is a valid result: company 2 has
    // no termination in this setup.
    struct Caso {
        std::string Emp, Col, Sind;
        std::vector<std::string> Cols;
    } casos[] = {
        {"BDCODEMP = 1", "BDCODCOL = 5", "", {"5"}},
        {"bdcodemp = 1", "bdcodcol in (4, 5)", "", {"4", "5"}},
        {"BDCODEMP = 1", "", "BDCODSINTRAB = 6", {"4"}},
        {"BDCODEMP = 2", "", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Emp + " " + c.Col + " " + c.Sind);
        m->Select_Calculo(c.Emp, c.Col, c.Sind, 202403, trcNormal);
        // An employee comes back once for each applicable rule, so the numbers are reduced to
        // distinct ones. The sort has to come first, because std::unique removes only equal
        // neighbours.
        std::vector<std::string> cols = Ordenadas(Linhas(m, {"BDCODCOL"}));
        cols.erase(std::unique(cols.begin(), cols.end()), cols.end());
        EXPECT_EQ(cols, c.Cols);
    }
    // The multi-selection is kept per connection: written on the manager's own.
    m->ExecSQL("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 2)");
    const std::string wMulti = "BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCOL')";
    m->Select_Calculo("BDCODEMP = 1", wMulti, "", 202403, trcNormal);
    // Four rows for the one employee selected, 2, one for each rule of union 5 that has a pay
    // item.
    EXPECT_EQ(m->RecordCount(), 4);
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 2);
    const std::string sql = m->GetCommandText();
    // Only the outer column may receive the alias of its table. The subselect repeats the same
    // column name after "F.", and qualifying that one too would break the statement.
    EXPECT_NE(sql.find(" AND COL.BDCODCOL in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F"), std::string::npos);
    // The same condition is also applied to the transfers, where the employee's number in the
    // destination company has another column name.
    EXPECT_NE(sql.find(" AND TRANS.BDCODCOLDEST in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F"),
              std::string::npos);
}

TEST_F(PrepEstabTest, LeavesOfTheContractOfOriginCountForATransferredEmployee) {
    // Employee 9 of company 1 went to company 2 as employee 1 and is terminated there; his leave
    // of group 1 in company 1 ended on 31/01/2020.
    Script(Separa({Colab(2, 1, 5), Rescisao(2, 1, "03/20/2024", "03/15/2024"),
                   "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) "
                   "values (1, 9, 2, 1, '01/01/2021')",
                   Situacao(1, 9, "01/01/2020", 1, "01/01/2020", "01/31/2020")}));
    TComponent owner;
    TPrepEstabMGR* m = TPrepEstabMGR::CreateMgrFirst0(&owner, false);
    // The conditions name the destination contract; the contract of origin is found through the
    // transfer and is not asked for.
    m->Select_Calculo("BDCODEMP = 2", "BDCODCOL = 1", "", 202403, trcNormal);
    // Pay item 10 comes twice: once for the present contract, which has no leave, and once for the
    // contract of origin. The latter ends on 31/01/2020 plus 30 less 1, which is 29/02/2020 in a
    // leap year. The rows carry the destination's company and employee numbers in both cases.
    EXPECT_EQ(Estabilidades(m), (Ordenadas({"2 1 5 10 29/02/2020", "2 1 5 10 null", "2 1 5 11 null",
                                            "2 1 5 12 null", "2 1 5 13 null"})));
}

// A plain TEST without the fixture, as the texts and the combo need none of its rows.
TEST(UtilPrepEstabilidade, TextsAndComboOfTheKinds) {
    using uUtilPrepEstabilidade::TPrepEstab;
    EXPECT_EQ(TPrepEstab::GetDescTipoEstabilidade(esSituacao), "Situação");
    EXPECT_EQ(TPrepEstab::GetDescTipoEstabilidade(esCipa), "Cipa");
    EXPECT_EQ(TPrepEstab::GetDescTipoEstabilidade(esFerias), "Férias");
    TComboBox combo;
    // An item left from before shows that the list is replaced: with mere appending the count
    // would be 4 and this text would come first.
    combo.Items().Add("antigo");
    TPrepEstab::SetComboTipoEstabilidade(&combo);
    ASSERT_EQ(combo.Items().Count(), 3);
    // The positions have to follow the stored kinds 0, 1 and 2, so that an item's index can stand
    // for its kind.
    EXPECT_EQ(combo.Items()[0], "Situação");
    EXPECT_EQ(combo.Items()[1], "Cipa");
    EXPECT_EQ(combo.Items()[2], "Férias");
    EXPECT_EQ(combo.ItemIndex(), 0);
}
