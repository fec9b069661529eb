// An employee's payroll of a month is stored whole or split by service taker, never both, for the
// normal, complementary and intermittent payrolls and the intermittent complement: the database
// refuses the second form, whichever comes first and whoever writes it, with a message naming the
// employee, the month and the form already stored, and nothing of the refused transaction stays.
// Two connections storing the two forms at once never both commit. A month of another employee,
// another month, another kind, another complementary payroll and a recalculation that deletes the
// old form before storing the new one are accepted.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

const std::vector<const char*> kTabelas = {"KRHF_EMP_TVERBAFN",      "KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBATOMADOR",
                                           "KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TVERBAFC",     "KRHF_EMP_TFOLHACOMP",
                                           "KRHF_EMP_TVERBAFCTOMADOR", "KRHF_EMP_TFOLTOMCOMP"};
const std::vector<const char*> kTabelasInt = {"KRHF_EMP_TVERBAINT",      "KRHF_EMP_TFOLHAINT",
                                              "KRHF_EMP_TVERBATOMINT",   "KRHF_EMP_TFOLHATOMINT",
                                              "KRHF_EMP_TVERBAFCINT",    "KRHF_EMP_TFOLHACOMPINT",
                                              "KRHF_EMP_TVERBAFCTOMINT", "KRHF_EMP_TFOLTOMCOMPINT"};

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

// The same for his intermittent March and its complement paid on 10/04/2026.
const std::vector<std::string> kIntInteira = {
    "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDBINSSFN) values (1, 7, 202603, '04/05/2026', 3000)",
    "insert into KRHF_EMP_TVERBAINT (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (1, 7, 202603, 1, 3000)"};
const std::vector<std::string> kIntTomador = {
    "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBINSSFT) values (1, 7, 202603, 1, '04/05/2026', 2000)",
    "insert into KRHF_EMP_TVERBATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values (1, 7, 202603, 1, 1, 2000)",
    "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, BDBINSSFT) values (1, 7, 202603, 2, '04/05/2026', 1000)",
    "insert into KRHF_EMP_TVERBATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) values (1, 7, 202603, 2, 1, 1000)"};
const std::vector<std::string> kCompIntInteira = {
    "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 7, 202603, '04/10/2026')",
    "insert into KRHF_EMP_TVERBAFCINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 7, 202603, '04/10/2026', 1, 263)"};
const std::vector<std::string> kCompIntTomador = {
    "insert into KRHF_EMP_TFOLTOMCOMPINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 7, 202603, 1, '04/10/2026')",
    "insert into KRHF_EMP_TVERBAFCTOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 7, 202603, 1, '04/10/2026', 1, 163)",
    "insert into KRHF_EMP_TFOLTOMCOMPINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 7, 202603, 2, '04/10/2026')",
    "insert into KRHF_EMP_TVERBAFCTOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, BDCODVER, BDVALVFC) values (1, 7, 202603, 2, '04/10/2026', 1, 100)"};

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

const std::string kIntJaInteira = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha intermitente de 03/2026 já está "
                                  "gravada inteira e não pode ser gravada também por tomador de serviço.";
const std::string kIntJaTomador = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha intermitente de 03/2026 já está "
                                  "gravada por tomador de serviço e não pode ser gravada também inteira.";
const std::string kCompIntJaInteira = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha complementar intermitente de "
                                      "03/2026 paga em 10/04/2026 já está gravada inteira e não pode ser gravada também "
                                      "por tomador de serviço.";
const std::string kCompIntJaTomador = "Colaborador 7 - ANA TOMADORA da empresa 1: a folha complementar intermitente de "
                                      "03/2026 paga em 10/04/2026 já está gravada por tomador de serviço e não pode ser "
                                      "gravada também inteira.";

// The rows of every payroll table of employee 7 (the normal kinds' tables, or with the
// intermittent ones too), as "TABLE=n" texts.
std::string Contagem(bool prIntermitente = false) {
    std::string r;
    TSQLMGRDoPool q;
    std::vector<const char*> tabelas = kTabelas;
    if (prIntermitente) tabelas.insert(tabelas.end(), kTabelasInt.begin(), kTabelasInt.end());
    for (const char* t : tabelas) {
        q->CommandText(std::string("select count(*) N from ") + t + " where BDCODEMP = 1 and BDCODCOL = 7", 0);
        r += std::string(t) + "=" + std::to_string(q->FN("N").AsInteger()) + " ";
    }
    return r;
}

// Whether one line of the engine's text is "-" followed by the message, exactly.
bool TemLinha(const std::string& prErro, const std::string& prMensagem) {
    std::istringstream s(prErro);
    for (std::string l; std::getline(s, l);)
        if (l == "-" + prMensagem) return true;
    return false;
}

// A refusal of the database: the message the user sees is the exception's text alone; its name,
// and the engine's text with the message and the trigger that raised it, stay on the error.
void ConfereRecusa(const std::string& prMensagem, const EFBError& prErro, const std::string& prEsperada,
                   const std::string& prExcecao) {
    EXPECT_EQ(prMensagem, prEsperada);
    EXPECT_EQ(prErro.Message, prEsperada);
    EXPECT_EQ(prErro.ExceptionName, prExcecao);
    EXPECT_EQ(prErro.ExceptionText, prEsperada);
    EXPECT_TRUE(TemLinha(prErro.EngineMessage, prEsperada)) << prErro.EngineMessage;
    EXPECT_NE(prErro.EngineMessage.find(prExcecao), std::string::npos) << prErro.EngineMessage;
    EXPECT_NE(prErro.EngineMessage.find("At "), std::string::npos) << prErro.EngineMessage;
}

// A script run as the screens run it: the message it answers, and the whole error.
std::string ExecutaScript(const std::vector<std::string>& prLinhas, EFBError& prErro) {
    return TDAOFactory::Executa_Script(prLinhas, "", &prErro);
}

// The statements, in one transaction, refused with E_KRH_FOLHA_OUTRA_FORMA and the message, and
// nothing of them kept.
void ConfereOutraFormaRecusada(const std::vector<std::string>& prLinhas, const std::string& prMensagem) {
    const std::string antes = Contagem(true);
    EFBError erro("");
    const std::string mensagem = ExecutaScript(prLinhas, erro);
    ConfereRecusa(mensagem, erro, prMensagem, "E_KRH_FOLHA_OUTRA_FORMA");
    EXPECT_EQ(Contagem(true), antes);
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
        for (const char* t : kTabelasInt) s.push_back(std::string("delete from ") + t);
        s.push_back("delete from KRHF_FORMA_FOLHA_TRAVA");
        s.push_back("delete from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 7");
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL) values (1, 7, 'ANA TOMADORA', '01/02/2020')");
        for (const std::string& v : test::VerbasNoCatalogo({1})) s.push_back(v);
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
        {"intermittent whole, then split", kIntInteira, kIntTomador, kIntJaInteira},
        {"intermittent split, then whole", kIntTomador, kIntInteira, kIntJaTomador},
        {"intermittent whole, then a split pay item", kIntInteira, {kIntTomador[1]}, kIntJaInteira},
        {"intermittent split pay items only, then whole", {kIntTomador[1]}, kIntInteira, kIntJaTomador},
        {"intermittent whole pay item only, then split", {kIntInteira[1]}, kIntTomador, kIntJaInteira},
        {"intermittent complement whole, then split", kCompIntInteira, kCompIntTomador, kCompIntJaInteira},
        {"intermittent complement split, then whole", kCompIntTomador, kCompIntInteira, kCompIntJaTomador},
        {"intermittent complement split pay items only, then whole", {kCompIntTomador[1]}, kCompIntInteira,
         kCompIntJaTomador},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        test::Script(c.primeira);
        // Another month of the other form goes first in the transaction: it does not stay either.
        ConfereOutraFormaRecusada(
            Junta({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 7, 202601)"},
                  c.segunda),
            c.mensagem);
    }
}

// A month an older database holds in both forms: after a row of either form is deleted or changed
// in place, a row of that form stored in the same transaction is still refused while the other
// form stays, and nothing of the transaction is kept.
TEST_F(FormaFolhaTest, AMonthInBothFormsRefusesEitherFormAfterAnotherWriteOfIt) {
    struct Caso {
        const char* nome;
        std::vector<std::string> duas, escrita;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"a split pay item deleted and stored again", Junta(kInteira, kTomador),
         {"delete from KRHF_EMP_TVERBATOMADOR where BDCODEMP = 1 and BDCODCOL = 7 and BDORDEM = 2", kTomador[3]},
         kNormalInteira},
        {"a split pay item changed in place, another taker's stored", Junta(kInteira, kTomador),
         {"update KRHF_EMP_TVERBATOMADOR set BDVALVFT = 2100 where BDCODEMP = 1 and BDCODCOL = 7 and BDORDEM = 1",
          "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDVALVFT) "
          "values (1, 7, 202603, 3, 1, 10)"},
         kNormalInteira},
        {"the whole pay item deleted and stored again", Junta(kInteira, kTomador),
         {"delete from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDCODCOL = 7", kInteira[1]}, kNormalTomador},
        {"an intermittent split pay item deleted and stored again", Junta(kIntInteira, kIntTomador),
         {"delete from KRHF_EMP_TVERBATOMINT where BDCODEMP = 1 and BDCODCOL = 7 and BDORDEM = 2", kIntTomador[3]},
         kIntJaInteira},
        {"the intermittent whole pay item deleted and stored again", Junta(kIntInteira, kIntTomador),
         {"delete from KRHF_EMP_TVERBAINT where BDCODEMP = 1 and BDCODCOL = 7", kIntInteira[1]}, kIntJaTomador},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        test::ScriptDuasFormas(c.duas);
        ConfereOutraFormaRecusada(c.escrita, c.mensagem);
    }
}

// Moving a stored month to the other form by an update of its key is refused the same way.
TEST_F(FormaFolhaTest, AnUpdateOntoAMonthOfTheOtherFormIsRefused) {
    test::Script(kTomador);
    test::Script({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 7, 202602)"});
    EFBError erro("");
    const std::string mensagem =
        ExecutaScript({"update KRHF_EMP_TFOLHANORMAL set BDREFFN = 202603 where BDCODEMP = 1 and BDCODCOL = 7"}, erro);
    ConfereRecusa(mensagem, erro, kNormalTomador, "E_KRH_FOLHA_OUTRA_FORMA");
    // An update that keeps the key (the payment date of the whole February) passes.
    EXPECT_EQ(TDAOFactory::Executa_Script({"update KRHF_EMP_TFOLHANORMAL set BDDATAPGTOFN = '03/06/2026' where "
                                           "BDCODEMP = 1 and BDCODCOL = 7 and BDREFFN = 202602"}),
              "");
}

// What is no second form of the same payroll is stored: the other form for another employee or
// another month, the other form of another kind of payroll (the intermittent one beside the normal
// one), a complementary payroll paid on another date, and a recalculation that deletes the whole
// month before storing it split (and back), each in one transaction.
TEST_F(FormaFolhaTest, OtherMonthsOtherPayrollsAndAChangeOfFormAreAccepted) {
    test::Script(Junta(kInteira, kCompInteira));
    EXPECT_EQ(TDAOFactory::Executa_Script({
                  "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 8, 202603, 1)",
                  "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (2, 7, 202603, 1)",
                  "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 7, 202604, 1)",
                  "insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (1, 7, 202603, 1, '04/20/2026')",
                  kIntTomador[0], kCompIntTomador[0]}),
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

namespace {

// The message of what a connection's statements raised, or "" when they all went in; prErro, when
// given, receives the whole error.
std::string Executa(TFBConnection& prLigacao, const std::vector<std::string>& prLinhas, EFBError* prErro = nullptr) {
    try {
        for (const std::string& l : prLinhas) prLigacao.Execute(l);
    } catch (const EFBError& e) {
        if (prErro) *prErro = e;
        return e.Message;
    }
    return "";
}

std::string EmGravacao(const std::string& prFolha) {
    return "Colaborador 7 - ANA TOMADORA da empresa 1: a folha " + prFolha +
           " está sendo gravada por outra conexão neste momento; grave-a novamente quando essa gravação terminar.";
}

}  // namespace

// Two users store one employee's month at once, one whole and the other split, each in a
// transaction of its own connection: neither sees the other's rows before they are committed, so
// the second is refused while the first is open, and once the first is committed it is refused
// by the form check; the first form alone is kept. Once the first is undone instead, the second
// goes in. Another employee's month is stored at the same moment without waiting.
TEST_F(FormaFolhaTest, TwoConnectionsNeverStoreBothFormsOfAMonth) {
    struct Caso {
        const char* nome;
        std::vector<std::string> primeira, segunda;
        std::string folha, mensagem;
    };
    const std::vector<Caso> casos = {
        {"normal whole first", kInteira, kTomador, "normal de 03/2026", kNormalInteira},
        {"normal split first", kTomador, kInteira, "normal de 03/2026", kNormalTomador},
        {"normal split pay item against a whole pay item", {kTomador[1]}, {kInteira[1]}, "normal de 03/2026",
         kNormalTomador},
        {"complementary whole first", kCompInteira, kCompTomador, "complementar de 03/2026 paga em 10/04/2026",
         kCompJaInteira},
        {"complementary split first", kCompTomador, kCompInteira, "complementar de 03/2026 paga em 10/04/2026",
         kCompJaTomador},
        {"intermittent whole first", kIntInteira, kIntTomador, "intermitente de 03/2026", kIntJaInteira},
        {"intermittent split first", kIntTomador, kIntInteira, "intermitente de 03/2026", kIntJaTomador},
        {"intermittent complement whole first", kCompIntInteira, kCompIntTomador,
         "complementar intermitente de 03/2026 paga em 10/04/2026", kCompIntJaInteira},
        {"intermittent complement split first", kCompIntTomador, kCompIntInteira,
         "complementar intermitente de 03/2026 paga em 10/04/2026", kCompIntJaTomador},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        SetUp();
        test::Script(c.primeira);
        const std::string soPrimeira = Contagem(true);
        SetUp();
        {
            TFBConnection a(DefaultDataModule().Params()), b(DefaultDataModule().Params());
            ASSERT_EQ(Executa(a, c.primeira), "");
            EFBError aberta(""), depois("");
            ConfereRecusa(Executa(b, c.segunda, &aberta), aberta, EmGravacao(c.folha), "E_KRH_FOLHA_EM_GRAVACAO");
            a.Commit();
            ConfereRecusa(Executa(b, c.segunda, &depois), depois, c.mensagem, "E_KRH_FOLHA_OUTRA_FORMA");
            b.Commit();
        }
        EXPECT_EQ(Contagem(true), soPrimeira);

        // The first undone: the second form is stored.
        SetUp();
        test::Script(c.segunda);
        const std::string soSegunda = Contagem(true);
        SetUp();
        {
            TFBConnection a(DefaultDataModule().Params()), b(DefaultDataModule().Params());
            ASSERT_EQ(Executa(a, c.primeira), "");
            EXPECT_NE(Executa(b, c.segunda), "");
            a.Rollback();
            EXPECT_EQ(Executa(b, c.segunda), "");
            b.Commit();
        }
        EXPECT_EQ(Contagem(true), soSegunda);
    }

    // The same form of one month written by one connection's statements, and another employee's
    // month in the other form beside it, go in together.
    SetUp();
    TFBConnection a(DefaultDataModule().Params()), b(DefaultDataModule().Params());
    ASSERT_EQ(Executa(a, Junta(kInteira, kCompIntTomador)), "");
    EXPECT_EQ(Executa(b, {"insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 8, "
                          "202603, 1)",
                          "insert into KRHF_EMP_TFOLHACOMPINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (1, 8, "
                          "202603, '04/10/2026')"}),
              "");
    a.Commit();
    b.Commit();
    TSQLMGRDoPool q;
    q->CommandText("select (select count(*) from KRHF_EMP_TFOLHATOMADOR where BDCODCOL = 8) + (select count(*) from "
                   "KRHF_EMP_TFOLHACOMPINT where BDCODCOL = 8) N from RDB$DATABASE",
                   0);
    EXPECT_EQ(q->FN("N").AsInteger(), 2);
    EXPECT_EQ(Contagem(true), "KRHF_EMP_TVERBAFN=1 KRHF_EMP_TFOLHANORMAL=1 KRHF_EMP_TVERBATOMADOR=0 "
                              "KRHF_EMP_TFOLHATOMADOR=0 KRHF_EMP_TVERBAFC=0 KRHF_EMP_TFOLHACOMP=0 "
                              "KRHF_EMP_TVERBAFCTOMADOR=0 KRHF_EMP_TFOLTOMCOMP=0 KRHF_EMP_TVERBAINT=0 "
                              "KRHF_EMP_TFOLHAINT=0 KRHF_EMP_TVERBATOMINT=0 KRHF_EMP_TFOLHATOMINT=0 "
                              "KRHF_EMP_TVERBAFCINT=0 KRHF_EMP_TFOLHACOMPINT=0 KRHF_EMP_TVERBAFCTOMINT=2 "
                              "KRHF_EMP_TFOLTOMCOMPINT=2 ");
}
