// An employee's payroll of a month is stored whole or split by service taker, never both: the
// database refuses the second form, whichever comes first and whoever writes it, with a message
// naming the employee, the month and the form already stored, and nothing of the refused
// transaction stays. A month of another employee, another month, another complementary payroll and
// a recalculation that deletes the old form before storing the new one are accepted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

const char* const kTabelas[] = {"KRHF_EMP_TVERBAFN",      "KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBATOMADOR",
                                "KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TVERBAFC",     "KRHF_EMP_TFOLHACOMP",
                                "KRHF_EMP_TVERBAFCTOMADOR", "KRHF_EMP_TFOLTOMCOMP"};

// The whole March of employee 7, his March split between orders 1 and 2, and the same for his
// complementary payroll of March paid on 10/04/2026.
const std::vector<std::string> kInteira = {
    "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBINSSFN) values (1, 7, 202603, '04/05/2026', 3000)",
    "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 7, 202603, 1, 3000)"};
const std::vector<std::string> kTomador = {
    "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBINSSFT) values (1, 7, 202603, 1, '04/05/2026', 2000)",
    "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values (1, 7, 202603, 1, 1, 2000)",
    "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBINSSFT) values (1, 7, 202603, 2, '04/05/2026', 1000)",
    "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values (1, 7, 202603, 2, 1, 1000)"};
const std::vector<std::string> kCompInteira = {
    "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 7, 202603, '04/10/2026')",
    "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 7, 202603, '04/10/2026', 1, 300)"};
const std::vector<std::string> kCompTomador = {
    "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 7, 202603, 1, '04/10/2026')",
    "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 7, 202603, 1, '04/10/2026', 1, 200)",
    "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 7, 202603, 2, '04/10/2026')",
    "insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 7, 202603, 2, '04/10/2026', 1, 100)"};

const std::string kNormalInteira = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha normal de 03/2026 já está "
                                   "gravada inteira e não pode ser gravada também por tomador de serviço.";
const std::string kNormalTomador = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha normal de 03/2026 já está "
                                   "gravada por tomador de serviço e não pode ser gravada também inteira.";
const std::string kCompJaInteira = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha complementar de 03/2026 paga em "
                                   "10/04/2026 já está gravada inteira e não pode ser gravada também por tomador de "
                                   "serviço.";
const std::string kCompJaTomador = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha complementar de 03/2026 paga em "
                                   "10/04/2026 já está gravada por tomador de serviço e não pode ser gravada também "
                                   "inteira.";

// The rows of every payroll table of employee 7, as "TABLE=n" texts.
std::string Contagem() {
    std::string r;
    TSQLMGRDoPool q;
    for (const char* t : kTabelas) {
        q->CommandText(std::string("select count(*) N from ") + t + " where BDCODEMP = 1 and BDCODCOL = 7", 0);
        r += std::string(t) + "=" + std::to_string(q->FN("N").AsInteger()) + " ";
    }
    return r;
}

// Whether one line of the database's error is "-" followed by the message, exactly.
bool TemLinha(const std::string& prErro, const std::string& prMensagem) {
    std::istringstream s(prErro);
    for (std::string l; std::getline(s, l);)
        if (l == "-" + prMensagem) return true;
    return false;
}

std::vector<std::string> Junta(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

class FormaFolhaTest : public DbTest {
protected:
    void SetUp() override {
        std::vector<std::string> s;
        for (const char* t : kTabelas) s.push_back(std::string("delete from ") + t);
        s.push_back("delete from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 7");
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL) values (1, 7, 'ANA TOMADORA', '01/02/2020')");
        test::Script(s);
    }
};

// Each form stored first, then the other in one transaction: refused with the message, the first
// form as it was and nothing of the second. A single pay item of the other form is refused too.
TEST_F(FormaFolhaTest, TheSecondFormOfAMonthIsRefusedWholly) {
    struct Caso {
        const char* nome;
        std::vector<std::string> primeira, segunda;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"whole, then split", kInteira, kTomador, kNormalInteira},
        {"split, then whole", kTomador, kInteira, kNormalTomador},
        {"whole, then a split pay item", kInteira, {kTomador[1]}, kNormalInteira},
        {"split, then a whole pay item", kTomador, {kInteira[1]}, kNormalTomador},
        {"split totals only, then whole", {kTomador[0]}, kInteira, kNormalTomador},
        {"split pay items only, then whole", {kTomador[1]}, kInteira, kNormalTomador},
        {"complementary whole, then split", kCompInteira, kCompTomador, kCompJaInteira},
        {"complementary split, then whole", kCompTomador, kCompInteira, kCompJaTomador},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        test::Script(c.primeira);
        const std::string antes = Contagem();
        // Another month of the other form goes first in the transaction: it does not stay either.
        std::vector<std::string> segunda = {
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 7, 202601)"};
        segunda.insert(segunda.end(), c.segunda.begin(), c.segunda.end());
        const std::string erro = TDAOFactory::Executa_Script(segunda);
        EXPECT_TRUE(TemLinha(erro, c.mensagem)) << erro;
        EXPECT_NE(erro.find("E_KRH_FOLHA_OUTRA_FORMA"), std::string::npos) << erro;
        EXPECT_EQ(Contagem(), antes);
    }
}

// Moving a stored month to the other form by an update of its key is refused the same way.
TEST_F(FormaFolhaTest, AnUpdateOntoAMonthOfTheOtherFormIsRefused) {
    test::Script(kTomador);
    test::Script({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 7, 202602)"});
    const std::string erro = TDAOFactory::Executa_Script(
        {"update KRHF_EMP_TFOLHANORMAL set BDREFFN = 202603 where BDCODEMP = 1 and BDCODCOL = 7"});
    EXPECT_TRUE(TemLinha(erro, kNormalTomador)) << erro;
    // An update that keeps the key (the payment date of the whole February) passes.
    EXPECT_EQ(TDAOFactory::Executa_Script({"update KRHF_EMP_TFOLHANORMAL set BDDATAPGTOFN = '03/06/2026' where "
                                           "BDCODEMP = 1 and BDCODCOL = 7 and BDREFFN = 202602"}),
              "");
}

// What is no second form of the same payroll is stored: the other form for another employee or
// another month, a complementary payroll paid on another date, and a recalculation that deletes
// the whole month before storing it split (and back), each in one transaction.
TEST_F(FormaFolhaTest, OtherMonthsOtherPayrollsAndAChangeOfFormAreAccepted) {
    test::Script(Junta(kInteira, kCompInteira));
    EXPECT_EQ(TDAOFactory::Executa_Script({
                  "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 8, 202603, 1)",
                  "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (2, 7, 202603, 1)",
                  "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 7, 202604, 1)",
                  "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 7, 202603, 1, '04/20/2026')"}),
              "");
    const std::vector<std::string> apagaInteira = {
        "delete from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDCODCOL = 7 and BDREFFN = 202603",
        "delete from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDCODCOL = 7 and BDREFFN = 202603"};
    EXPECT_EQ(TDAOFactory::Executa_Script(Junta(apagaInteira, kTomador)), "");
    EXPECT_EQ(Contagem(), "KRHF_EMP_TVERBAFN=0 KRHF_EMP_TFOLHANORMAL=0 KRHF_EMP_TVERBATOMADOR=2 "
                          "KRHF_EMP_TFOLHATOMADOR=3 KRHF_EMP_TVERBAFC=1 KRHF_EMP_TFOLHACOMP=1 "
                          "KRHF_EMP_TVERBAFCTOMADOR=0 KRHF_EMP_TFOLTOMCOMP=1 ");
    const std::vector<std::string> apagaTomador = {
        "delete from KRHF_EMP_TVERBATOMADOR where BDCODEMP = 1 and BDCODCOL = 7 and BDREFTOMADOR = 202603",
        "delete from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = 1 and BDCODCOL = 7 and BDREFTOMADOR = 202603"};
    EXPECT_EQ(TDAOFactory::Executa_Script(Junta(apagaTomador, kInteira)), "");
    EXPECT_EQ(Contagem(), "KRHF_EMP_TVERBAFN=1 KRHF_EMP_TFOLHANORMAL=1 KRHF_EMP_TVERBATOMADOR=0 "
                          "KRHF_EMP_TFOLHATOMADOR=1 KRHF_EMP_TVERBAFC=1 KRHF_EMP_TFOLHACOMP=1 "
                          "KRHF_EMP_TVERBAFCTOMADOR=0 KRHF_EMP_TFOLTOMCOMP=1 ");
}
