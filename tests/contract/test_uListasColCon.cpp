// Labour-ministry lists: the issue date read first, the five-year window of the disabled list at
// both ends, contributors left out, the conditions and orders; run on the schema where the views
// they read are present.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Gives each list test a manager of its own and a way to get at the SQL it builds. A test passes
// condition fragments, an issue date and an order, lets the manager open the statement on the
// schema, then compares pieces of the text or the rows that came back.
class ListasColConTest : public DbTest {
protected:
    // The owner argument is null, so the unique_ptr is what deletes the manager; an owner passed
    // here as well would leave two parties to free it.
    std::unique_ptr<TRH_COLCONMGR> Mgr() {
        return std::unique_ptr<TRH_COLCONMGR>(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    }
    // The text a builder made, after opening it on the schema.
    template <typename F>
    static std::string Texto(TRH_COLCONMGR* m, F prChamada) {
        // EXPECT and not ASSERT: the fatal kind returns without a value and does not compile in a
        // function that returns a string. After a failure the text still comes back for the caller
        // to show.
        EXPECT_NO_THROW(prChamada());
        return m->GetCommandText();
    }
};

// A known statement is planted first and must still be there afterwards. That proves more than the
// exception does: the date was read before the manager's text was touched.
TEST_F(ListasColConTest, IssueDateIsReadBeforeAnySql) {
    auto m = Mgr();
    // In turn: no date, a day February lacks, a valid date with SQL behind it, and a real date
    // written year first. The third shows that the whole text has to parse, not just its start.
    for (const char* mau : {"", "31/02/2024", "15/03/2024') or (1=1", "2024-03-15"}) {
        SCOPED_TRACE(mau);
        m->CommandText("select 1 from RDB$DATABASE", 0);
        EXPECT_THROW(m->GetSQLRelatorioMTE("", "", mau, coCodigo, tcTodosFuncionarios, "", "", ""), EConvertError);
        EXPECT_THROW(m->GetSQLRelatorioMTEDeficientes("", "", mau, coCodigo, "", "", ""), EConvertError);
        EXPECT_EQ(m->GetCommandText(), "select 1 from RDB$DATABASE");
    }
}

// The window comes from the issue date: 15/03/2024 gives '03/15/2019' to '03/15/2024', both ends
// included because between is inclusive. The literals are month first, unlike the argument.
// Fragments go in as lower case without an alias and come out in capitals with VIN.
TEST_F(ListasColConTest, DisabledListWindowAndConditions) {
    auto m = Mgr();
    const std::string w = Texto(m.get(), [&] {
        m->GetSQLRelatorioMTEDeficientes("bdcodemp = 1", "bdcodcol = 2", "15/03/2024", coAlfabetica, "", "", "bdcodtfuc = 5");
    });
    // One unbroken piece also fixes the order of the conditions and shows that nothing stands
    // between them. The coalesce turns a null contributor flag into 0, so such a person stays in
    // the list.
    EXPECT_NE(w.find("where coalesce(COLCON.BDCONTRCOL, 0) <> 1 and VIN.BDCODEMP = 1 and VIN.BDCODCOL = 2 and "
                     "VIN.BDCODTFUC = 5 and RESC.BDDATARESCISAO between '03/15/2019' and '03/15/2024' and "
                     "FIS.BDDEFCOL is not null and FIS.BDDEFCOL = 'TRUE' order by VIN.BDCODEMP, COLCAD.BDNOMCOL, "
                     "VIN.BDCODCOL"),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("left join KRH_FUNCOES_TFUC FUC on FUC.BDCODTFUC = VIN.BDCODTFUC "), std::string::npos);
    // An employee condition without a company condition has no effect on the list.
    const std::string w2 =
        Texto(m.get(), [&] { m->GetSQLRelatorioMTEDeficientes("", "BDCODCOL = 2", "15/03/2024", coCodigo, "", "", ""); });
    // The fragment was given in capitals, so a mere change of case can't explain its absence.
    EXPECT_EQ(w2.find("BDCODCOL = 2"), std::string::npos);
    EXPECT_NE(w2.find("order by VIN.BDCODEMP, VIN.BDCODCOL"), std::string::npos);
}

TEST_F(ListasColConTest, StaffListColumnsJoinsAndOrders) {
    auto m = Mgr();
    const std::string w = Texto(m.get(), [&] {
        m->GetSQLRelatorioMTE("BDCODEMP = 1", "", "15/03/2024", coCodigo, tcSomenteAtivos, "bdcodsintrab = 3",
                              "bdcodcla = 4", "");
    });
    EXPECT_NE(w.find("(select BDANOS from SP_CALC_IDADE(COLCON.BDDATANASCCOL, '03/15/2024')) BDIDADE"),
              std::string::npos)
        << w;
    // Active staff are chosen by an inner join, so a person the procedure does not return drops
    // out of the list. Its period is the whole month of the issue date: 15/03/2024 becomes 1 to 31
    // March.
    EXPECT_NE(w.find(" join SP_SOMENTE_ATIVOS('03/01/2024', '03/31/2024')  sit on (sit.BDCODEMP = vin.BDCODEMP and "
                     "sit.BDCODCOL = vin.BDCODCOL) "),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("iif(FGTS.BDCATEGORIACOL = 7, 'SIM', '-') BDCATEGORIA"), std::string::npos);
    EXPECT_NE(w.find("where coalesce(COLCON.BDCONTRCOL, 0) <> 1 and VIN.BDCODEMP = 1 and VINC.BDCODSINTRAB = 3 and "
                     "VINC_CON.BDCODCLA = 4 order by VIN.BDCODEMP, VIN.BDCODCOL"),
              std::string::npos)
        << w;
    EXPECT_NE(w.find("left join KRH_EMP_TCOL_VINC VINC on VINC.BDCODEMP = VIN.BDCODEMP and VINC.BDCODCOL = "
                     "VIN.BDCODCOL and VINC.BDREFCOL = COLREF.BDREFCOL "),
              std::string::npos);
    // Any other ordering: the company only.
    const std::string w2 = Texto(m.get(), [&] {
        m->GetSQLRelatorioMTE("", "", "15/03/2024", coData, tcTodosFuncionarios, "", "", "");
    });
    // The tail taken is 21 characters, the length of the expected clause, so a match proves that
    // no second sort column follows.
    EXPECT_EQ(w2.substr(w2.size() - 21), "order by VIN.BDCODEMP");
}

// The DMN data: the issue date read first, parents and codes decoded, the form's three values in
// every row, the conditions qualified (an employee condition applies alone) and the service taker
// of the month's last day; run on two employees.
TEST_F(ListasColConTest, DmnDataDecodesAndConditions) {
    // Zeca has code 1 and Alice code 2, so order by name and order by code give opposite results.
    // Zeca has a blank father's name; Alice has no parents row, no city and two codes of 9 that
    // decode to null. Her cost centre 44 starts on 1 March 2024, and he has none.
    test::Script({
        "insert into TUF (BDCODUF, BDSIGLAUF) values (26, 'SP')",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (1, 'Campinas', 26)",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (7, 'Matriz DMN', '11222333000181')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID) values (7, 202001, 'Matriz DMN', 1)",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
        "(7, 1, 0, '111', '2020-01-10', 'Zeca')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
        "(7, 2, 0, '222', '2021-05-03', 'Alice')",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL, BDESTCIVCOL, "
        "BDGRAUINSTCOL, BDCODCID) values (7, 1, 202001, 'Zeca', 1, 3, 11, 1)",
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL, BDESTCIVCOL, "
        "BDGRAUINSTCOL) values (7, 2, 202105, 'Alice', 2, 9, 12)",
        "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMPAICOL, BDNOMMAECOL) values (7, 1, ' ', 'Rosa')",
        "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDCORCOL) values (7, 1, 202001, 5)",
        "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDTIPOCERTCIVILCOL) values (7, 1, 4)",
        "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDTIPOCERTCIVILCOL) values (7, 2, 9)",
        "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA, BDCODCENTRO, BDCODTPCC) values "
        "(7, 2, 1, '2024-03-01', 1, 44)",
    });
    auto m = Mgr();
    for (const char* mau : {"", "31/02/2024", "15/03/2024') or (1=1"}) {
        SCOPED_TRACE(mau);
        m->CommandText("select 1 from RDB$DATABASE", 0);
        EXPECT_THROW(m->GetSQLRelDMN("", "", mau, coCodigo, tcTodosFuncionarios, "", "", "", "", "1", "2"),
                     EConvertError);
        EXPECT_EQ(m->GetCommandText(), "select 1 from RDB$DATABASE");
    }
    // The last two arguments come back as VERSAO_MODELO and REQUERIMENTO. The quote in R'1 must be
    // doubled inside the literal and still read back from the rows as a single one.
    m->GetSQLRelDMN("bdcodemp = 7", "", "15/03/2024", coAlfabetica, tcTodosFuncionarios, "", "", "", "", "v2",
                    "R'1");
    const std::string w = m->GetCommandText();
    EXPECT_NE(w.find("'v2' VERSAO_MODELO, '15/03/2024' DATA_EMISSAO, 'R''1' REQUERIMENTO"), std::string::npos) << w;
    EXPECT_NE(w.find(" where EMP.BDCODEMP = 7 order by EMP.BDCODEMP, COL.BDNOMCOL, COL.BDCODCOL "), std::string::npos)
        << w;
    struct TLinha { std::string Nome, Sexo, Pai, Mae, Cor, Civil, Grau, Cert, Cid; };
    std::vector<TLinha> lidas;
    const auto wTxt = [&](const char* c) { return m->FN(c).IsNull() ? std::string("<nulo>") : m->FN(c).AsString(); };
    for (m->First(); !m->Eof(); m->Next()) {
        lidas.push_back({wTxt("BDNOMCOL"), wTxt("BDSEXOCOL"), wTxt("BDNOMPAICOL"), wTxt("BDNOMMAECOL"),
                         wTxt("BDCORCOL"), wTxt("BDESTCIVCOL"), wTxt("BDGRAUINSTCOL"), wTxt("BDTIPOCERTCIVILCOL"),
                         wTxt("CIDEND") + "/" + wTxt("UFEND") + "/" + wTxt("CIDEMP") + "/" + wTxt("UFEMP")});
        EXPECT_EQ(wTxt("REQUERIMENTO"), "R'1");
    }
    ASSERT_EQ(lidas.size(), 2u);
    const TLinha& a = lidas[0];   // Alice: no parents row, unknown codes
    EXPECT_EQ(a.Nome + "|" + a.Sexo + "|" + a.Pai + "|" + a.Mae + "|" + a.Cor + "|" + a.Civil + "|" + a.Grau + "|" +
                  a.Cert + "|" + a.Cid,
              "Alice|F|IGNORADO|IGNORADA|<nulo>|<nulo>|Especialização|<nulo>|<nulo>/<nulo>/Campinas/SP");
    // Zeca's codes trace as sex 1 to M, colour 5 to Indígena, marital status 3 to Viúvo(a) and
    // certificate 4 to Óbito. His blank father's name is treated like a missing one. Schooling 11
    // and Alice's 12 both give Especialização.
    const TLinha& z = lidas[1];
    EXPECT_EQ(z.Nome + "|" + z.Sexo + "|" + z.Pai + "|" + z.Mae + "|" + z.Cor + "|" + z.Civil + "|" + z.Grau + "|" +
                  z.Cert + "|" + z.Cid,
              "Zeca|M|IGNORADO|Rosa|Indígena|Viúvo(a)|Especialização|Óbito|Campinas/SP/Campinas/SP");

    // An employee condition applies alone; the service taker is the cost centre of 31/03/2024.
    struct Caso { const char* Col; const char* Tomador; std::vector<std::string> Nomes; } casos[] = {
        {"BDCODCOL = 1", "", {"Zeca"}}, {"", "BDCODTPCC = 44", {"Alice"}}, {"BDCODCOL = 1", "bdcodtpcc = 44", {}}};
    // In the third case each condition matches one person, but not the same one, so the empty
    // result shows that the two are combined with and.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Col) + "/" + c.Tomador);
        m->GetSQLRelDMN("", c.Col, "15/03/2024", coCodigo, tcTodosFuncionarios, c.Tomador, "", "", "", "", "");
        std::vector<std::string> nomes;
        for (m->First(); !m->Eof(); m->Next()) nomes.push_back(m->FN("BDNOMCOL").AsString());
        EXPECT_EQ(nomes, c.Nomes);
    }
    EXPECT_NE(m->GetCommandText().find("left join SP_KRH_CC_DATA(COL.BDCODEMP, COL.BDCODCOL, '03/31/2024') CC on "
                                       "CC.BDCODEMP = COL.BDCODEMP and CC.BDCODCOL = COL.BDCODCOL "),
              std::string::npos);
    EXPECT_NE(m->GetCommandText().find(" where COL.BDCODCOL = 1 and CC.BDCODTPCC = 44 order by EMP.BDCODEMP, "
                                       "COL.BDCODCOL "),
              std::string::npos)
        << m->GetCommandText();
    // Every condition joins what it reads, and the statement runs.
    EXPECT_NO_THROW(m->GetSQLRelDMN("BDCODEMP = 7", "", "15/03/2024", coCodigo, tcSomenteAtivos, "", "BDCODSINTRAB = 1",
                                    "BDCODCLA = 2", "BDCODTFUCA = 3", "", ""));
    // No row inserted for company 7 holds a union, class or function, so nothing is returned. What
    // counts is that the server accepted the statement with the aliases it names.
    EXPECT_TRUE(m->IsEmpty());
}
