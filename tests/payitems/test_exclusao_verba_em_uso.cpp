// A pay item that a stored calculation uses stays in the catalogue: deleting it through the
// catalogue screen's manager is refused with a message that names its first uses (the
// calculation, company, employee and month), nothing is deleted and the stored month reads as
// before. A pay item that no stored calculation uses any more is deleted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uVerbasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Closes each refusal checked below. The leading space belongs to the text, since it is appended
// right after the full stop of the sentence before.
const std::string kInativa = " Para deixar de usá-la, marque-a como inativa.";

// What a save through the catalogue screen's manager raised: its message, "" when it was saved.
std::string Grava(TVerbasMGR& prMgr) {
    // Only EFBError is turned into text. An exception of another type leaves this function and
    // fails the test, so it cannot be mistaken for a refusal.
    try {
        prMgr.Commit();
    } catch (const EFBError& e) {
        return e.Message;
    }
    // An empty text stands for success, so callers compare with "" to check that something was
    // saved.
    return "";
}

// Deletes the pay item as its screen does: opens its row, deletes it and saves.
std::string ExcluiVerba(int prCodVer) {
    // A manager is created for each deletion and destroyed on return, so a refused deletion leaves
    // no pending state in a manager that a later step uses.
    std::unique_ptr<TVerbasMGR> mgr(TVerbasMGR::CreateMgr(nullptr, true));
    // EXPECT and not ASSERT, because the fatal form returns without a value and does not compile
    // in a function that returns a string. The code is streamed to tell which pay item was not
    // found.
    EXPECT_TRUE(mgr->SearchVerba(prCodVer)) << prCodVer;
    mgr->Delete();
    // The refusal is expected from the save, not from Delete: Delete runs outside the try block of
    // Grava, so an exception raised there would fail the test.
    return Grava(*mgr);
}

// The query has to name its value N and yield a whole number, which is why the callers write
// count(*) N or cast an amount to integer.
int Numero(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->FN("N").AsInteger();
}

// Reads the table with a query of its own instead of asking the manager, so the answer does not
// depend on what the manager holds after a failed save.
bool NoCatalogo(int prCodVer) {
    return Numero("select count(*) N from KRH_BASE_TVERBAS where BDCODVER = " + IntToStr(prCodVer)) == 1;
}

// A pay item with its attributes from 01/2020: an earning (0) or a deduction (1).
std::vector<std::string> Verba(int prCodVer, const std::string& prDesc, int prTipo) {
    // Adding 1000 and dropping the first digit pads the code to three digits: 200 gives 1200 and
    // then "200", 5 would give "005". The classification 0.001.0.0.200 has 13 characters and so is
    // not a title. Codes that differ by 1000 would get the same classification.
    return {InsereVerba(prCodVer, "0.001.0.0." + IntToStr(prCodVer % 1000 + 1000).substr(1), prDesc),
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (" + IntToStr(prCodVer) +
                ", 202001, " + IntToStr(prTipo) + ")"};
}

// The statements of a stay ahead of those of b. Callers rely on this to insert the pay items
// before the calculations that name them.
std::vector<std::string> Junta(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

class ExclusaoVerbaTest : public DbTest {};

// The month: salary 3.000,00 and INSS 300,00 (pay item 200, a deduction) net 2.700,00.
// Deleting pay item 200 is refused, naming the month; the month still nets 2.700,00.
TEST_F(ExclusaoVerbaTest, APayItemOfAStoredMonthIsNotDeletedAndTheMonthReadsTheSame) {
    // The month is stored as its header row and two item rows, 3000 as earning and 300 as
    // deduction. Both pay items need their type for the view to add one and subtract the other.
    Script(Junta(Junta(Verba(100, "SALARIO", 0), Verba(200, "INSS", 1)),
                 {"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 2, 202404)",
                  "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 2, 202404, "
                  "100, 3000)",
                  "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 2, 202404, "
                  "200, 300)"}));
    // The net amount is read in cents, so that it can be compared as an integer: 2700.00 becomes
    // 270000.
    const std::string liquido =
        "select cast(BDLIQUIDO * 100 as integer) N from VW_FOLHA_NORMAL_MES where BDCODEMP = 1 and BDCODCOL = 2 and "
        "BDREFFN = 202404";
    // Fatal, because the later comparisons with 270000 would say nothing about the deletion if the
    // month did not net that much to begin with.
    ASSERT_EQ(Numero(liquido), 270000);

    const std::string erro = ExcluiVerba(200);
    // The test searches for the sentence inside the message rather than comparing the whole text,
    // so whatever the database error puts around it does not matter. The stored month 202404 is
    // shown as 04/2024.
    EXPECT_NE(erro.find("A verba 200 - INSS não pode ser excluída: está em cálculos gravados (folha normal: empresa 1, "
                        "colaborador 2, 04/2024)." + kInativa),
              std::string::npos)
        << erro;
    EXPECT_TRUE(NoCatalogo(200));
    // The same query as before the attempt: an item row lost along with the pay item would raise
    // the net to 300000.
    EXPECT_EQ(Numero(liquido), 270000);

    // What the message advises is saved: the pay item marked inactive.
    std::unique_ptr<TVerbasMGR> mgr(TVerbasMGR::CreateMgr(nullptr, true));
    ASSERT_TRUE(mgr->SearchVerba(200));
    // The change goes through Edit, the setter and Post before Grava commits it. Saving works
    // although the pay item is in use, so the refusal concerns deletion and not changes.
    mgr->Edit();
    mgr->SetINATIVAVER_Bool(true);
    mgr->Post();
    EXPECT_EQ(Grava(*mgr), "");
    // The flag set as a bool is stored as the text 'TRUE', which is what the query has to compare
    // with.
    EXPECT_EQ(Numero("select count(*) N from KRH_BASE_TVERBAS where BDCODVER = 200 and BDINATIVAVER = 'TRUE'"), 1);
    EXPECT_EQ(Numero(liquido), 270000);
}

// Every kind of stored calculation holds its pay items: a pay item of each, used there alone, is
// refused with that calculation named, its company, employee (or autonomous worker) and month.
TEST_F(ExclusaoVerbaTest, EveryStoredCalculationKeepsItsPayItems) {
    // Linhas holds the statements that store one calculation, header row before item row, and Uso
    // the text expected between the parentheses of the message.
    struct Caso {
        int Verba;
        std::vector<std::string> Linhas;
        std::string Uso;
    };
    // Employee or worker numbers follow the pay item, 301 with 31 up to 314 with 44, so a message
    // taken from the wrong table shows. The month is not always the obvious one: the complementary
    // payroll paid on 10 June is named by its reference, 05/2024; the 13th salary complement by
    // BDREFC13, 01/2025, not by 12/2024; vacation by its payment date, 06/2024, though it starts
    // in July.
    const std::vector<Caso> casos = {
        {301,
         {"insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 31, 202405, 1)",
          "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values "
          "(1, 31, 202405, 1, 301, 10)"},
         "folha normal por tomador: empresa 1, colaborador 31, 05/2024"},
        {302,
         {"insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 32, 202405, "
          "'06/10/2024')",
          "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 32, "
          "202405, '06/10/2024', 302, 10)"},
         "folha complementar: empresa 1, colaborador 32, 05/2024"},
        {303,
         {"insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 33, "
          "202405, 1, '06/10/2024')",
          "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, "
          "BDVALVFC) values (1, 33, 202405, 1, '06/10/2024', 303, 10)"},
         "folha complementar por tomador: empresa 1, colaborador 33, 05/2024"},
        {304,
         {"insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN) values (1, 34, 202405)",
          "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 34, 202405, 304, "
          "10)"},
         "folha intermitente: empresa 1, colaborador 34, 05/2024"},
        {305,
         {"insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 35, 202405, 1)",
          "insert into KRHF_EMP_TVERBATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values (1, "
          "35, 202405, 1, 305, 10)"},
         "folha intermitente por tomador: empresa 1, colaborador 35, 05/2024"},
        {306,
         {"insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 36, 202405, "
          "'06/10/2024')",
          "insert into KRHF_EMP_TVERBAFCINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, "
          "36, 202405, '06/10/2024', 306, 10)"},
         "folha complementar intermitente: empresa 1, colaborador 36, 05/2024"},
        {307,
         {"insert into KRHF_EMP_TFOLTOMCOMPINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 37, "
          "202405, 1, '06/10/2024')",
          "insert into KRHF_EMP_TVERBAFCTOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, "
          "BDVALVFC) values (1, 37, 202405, 1, '06/10/2024', 307, 10)"},
         "folha complementar intermitente por tomador: empresa 1, colaborador 37, 05/2024"},
        {308,
         {"insert into KRHF_EMP_TFOLHAAVULSA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA) values (1, 38, 4, '05/20/2024')",
          "insert into KRHF_EMP_TVERBAFA (BDCODEMP, BDCODCOL, BDCODTCA, BDDATAFA, BDCODVER, BDVALVFA) values (1, 38, 4, "
          "'05/20/2024', 308, 10)"},
         "folha avulsa: empresa 1, colaborador 38, 05/2024"},
        {309,
         {"insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD) values (1, 39, '05/15/2024')",
          "insert into KRHF_EMP_TVERBAAD (BDCODEMP, BDCODCOL, BDDATAAD, BDCODVER, BDVALVAD) values (1, 39, '05/15/2024', "
          "309, 10)"},
         "adiantamento salarial: empresa 1, colaborador 39, 05/2024"},
        {310,
         {"insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13) values (1, 40, 202412)",
          "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13) values (1, 40, 202412, 310, "
          "10)"},
         "13º salário: empresa 1, colaborador 40, 12/2024"},
        {311,
         {"insert into KRHF_EMP_TA13SAL (BDCODEMP, BDCODCOL, BDREFA13) values (1, 41, 202411)",
          "insert into KRHF_EMP_TVERBAA13 (BDCODEMP, BDCODCOL, BDREFA13, BDCODVER, BDVALVA13) values (1, 41, 202411, "
          "311, 10)"},
         "adiantamento do 13º salário: empresa 1, colaborador 41, 11/2024"},
        {312,
         {"insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13) values (1, 42, 202412, 202501)",
          "insert into KRHF_EMP_TVERBAC13 (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDCODVER, BDVALVC13) values (1, 42, "
          "202412, 202501, 312, 10)"},
         "complemento do 13º salário: empresa 1, colaborador 42, 01/2025"},
        {313,
         {"insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, BDDATAPAGFE) "
          "values (1, 43, '03/01/2023', 1, '07/01/2024', '06/28/2024')",
          "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) values (1, "
          "43, '03/01/2023', 1, 313, 10)"},
         "férias: empresa 1, colaborador 43, 06/2024"},
        {314,
         {"insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATAPAGSERV) values (1, 44, 1, "
          "'05/31/2024')",
          "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDVALOR) values (1, 44, 1, "
          "314, 10)"},
         "serviço de autônomo: empresa 1, autônomo 44, 05/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Uso);
        // Rows of earlier cases stay in the database. Each message must still name one use only,
        // because the expected text closes the parenthesis right after c.Uso; a use of another pay
        // item would break the match.
        Script(Junta(Verba(c.Verba, "VERBA " + IntToStr(c.Verba), 0), c.Linhas));
        const std::string erro = ExcluiVerba(c.Verba);
        EXPECT_NE(erro.find("A verba " + IntToStr(c.Verba) + " - VERBA " + IntToStr(c.Verba) +
                            " não pode ser excluída: está em cálculos gravados (" + c.Uso + ")." + kInativa),
                  std::string::npos)
            << erro;
        EXPECT_TRUE(NoCatalogo(c.Verba));
    }
}

// The message names the first three uses, by company, employee and month within each kind of
// calculation, a month split among several takers once, and says when there are more.
TEST_F(ExclusaoVerbaTest, TheMessageNamesTheFirstUsesOnce) {
    std::vector<std::string> s = Verba(400, "HORAS EXTRAS", 0);
    // The rows go in out of order, so the order in the message cannot come from insertion. Sorted
    // by company, employee and month, employee 20 of company 1 takes the first three places;
    // employee 21 and company 2 are covered by "e outros".
    for (const auto& [emp, col, ref] : std::vector<std::tuple<int, int, int>>{
             {2, 1, 202312}, {1, 21, 202401}, {1, 20, 202402}, {1, 20, 202312}, {1, 20, 202401}}) {
        // The same key text serves the month and its item row, which keeps the two rows tied
        // together.
        const std::string chave = IntToStr(emp) + ", " + IntToStr(col) + ", " + IntToStr(ref);
        s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (" + chave + ")");
        s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (" + chave +
                    ", 400, 50)");
    }
    Script(s);
    // 12/2023 comes before 01/2024, so the uses are ordered by year and month and not by the
    // printed text, which would put 12/2023 last.
    EXPECT_NE(ExcluiVerba(400).find("A verba 400 - HORAS EXTRAS não pode ser excluída: está em cálculos gravados "
                                    "(folha normal: empresa 1, colaborador 20, 12/2023; folha normal: empresa 1, "
                                    "colaborador 20, 01/2024; folha normal: empresa 1, colaborador 20, 02/2024; e "
                                    "outros)." + kInativa),
              std::string::npos);

    // A month split between two takers, another month and a 13th salary.
    s = Verba(401, "ADICIONAL NOTURNO", 0);
    // The two rows of 202403 differ only in BDORDEM, the taker within the month, and must appear
    // as one use.
    for (const auto& [ref, ordem] : std::vector<std::pair<int, int>>{{202403, 1}, {202403, 2}, {202404, 1}}) {
        const std::string chave = "1, 30, " + IntToStr(ref) + ", " + IntToStr(ordem);
        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (" + chave +
                    ")");
        s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                    "BDVALVFT) values (" + chave + ", 401, 5)");
    }
    s.push_back("insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13) values (1, 30, 202312)");
    s.push_back("insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDVALV13) values (1, 30, 202312, "
                "401, 5)");
    Script(s);
    // Four rows make three uses once March is merged, so all are named and "e outros" must be
    // absent; counting rows instead of uses would add it. The 13th salary of 12/2023 comes last
    // despite its earlier month, because the uses are grouped by kind of calculation first.
    EXPECT_NE(ExcluiVerba(401).find("A verba 401 - ADICIONAL NOTURNO não pode ser excluída: está em cálculos gravados "
                                    "(folha normal por tomador: empresa 1, colaborador 30, 03/2024; folha normal por "
                                    "tomador: empresa 1, colaborador 30, 04/2024; 13º salário: empresa 1, colaborador "
                                    "30, 12/2023)." + kInativa),
              std::string::npos);
    EXPECT_TRUE(NoCatalogo(400));
    EXPECT_TRUE(NoCatalogo(401));
}

// What no stored calculation holds goes: a pay item never calculated, a title of the tree, and a
// pay item whose only month was deleted (recalculated without it) before.
TEST_F(ExclusaoVerbaTest, APayItemNoStoredCalculationUsesIsDeleted) {
    // 500 and 501 have an attributes row, and 502 has none: its classification "0.009" is short
    // enough to make it a title. Neither the attributes nor the place in the tree may stop a
    // deletion.
    Script(Junta(Junta(Verba(500, "NUNCA CALCULADA", 0), Verba(501, "RECALCULADA", 0)),
                 {InsereVerba(502, "0.009", "TITULO"),
                  "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 50, 202404)",
                  "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 50, 202404, "
                  "501, 10)"}));
    // Only the item row is deleted; the header of the month stays in KRHF_EMP_TFOLHANORMAL. What
    // holds a pay item is a row that names it, not a stored month of the employee.
    Script({"delete from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDCODCOL = 50 and BDREFFN = 202404"});
    for (int v : {500, 501, 502}) {
        SCOPED_TRACE(v);
        // The empty text says that the save raised no database error, and the catalogue query that
        // follows confirms that the row is really gone.
        EXPECT_EQ(ExcluiVerba(v), "");
        EXPECT_FALSE(NoCatalogo(v));
    }
}

// Another user stores a month with the pay item and commits it after the catalogue screen opened
// the pay item: the deletion saved afterwards is still refused.
TEST_F(ExclusaoVerbaTest, AMonthCommittedByAnotherUserAfterThePayItemWasOpenedStopsTheDeletion) {
    Script(Verba(600, "GRATIFICACAO", 0));
    // The steps of ExcluiVerba are written out here, because the other user's month has to fall
    // between opening the pay item and saving its deletion.
    std::unique_ptr<TVerbasMGR> mgr(TVerbasMGR::CreateMgr(nullptr, true));
    ASSERT_TRUE(mgr->SearchVerba(600));
    {
        // A second connection with the same parameters plays the other user. Its transaction is
        // its own, so the manager's connection does not see the rows before they are committed.
        TFBConnection outro(DefaultDataModule().Params());
        outro.Execute("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 60, 202405)");
        outro.Execute("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 60, "
                      "202405, 600, 10)");
        // Without this commit the month would never count as stored, and there would be no use to
        // name in the message.
        outro.Commit();
    }
    mgr->Delete();
    // When the row was opened no calculation used pay item 600. The refusal therefore depends on
    // looking for uses at the time of deletion or saving, not on what was true when the screen
    // opened.
    const std::string erro = Grava(*mgr);
    EXPECT_NE(erro.find("A verba 600 - GRATIFICACAO não pode ser excluída: está em cálculos gravados (folha normal: "
                        "empresa 1, colaborador 60, 05/2024)." + kInativa),
              std::string::npos)
        << erro;
    // The refused save must leave the row in place for the month that the other user has just
    // stored.
    EXPECT_TRUE(NoCatalogo(600));
}
