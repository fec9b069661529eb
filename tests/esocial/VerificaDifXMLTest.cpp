// The income-tax items read from the stored S-5002 answers: which row of a worker is read, the
// walk of the demonstratives, the deductions of dependants matched to items, the two target
// tables, the batches and the one transaction of a run, which an answer declaring a DTD stops;
// answers that cannot be read, have no XML, hold another event, or are of another month or worker,
// are named.
// Every document but the hostile ones is checked against the published evtIrrfBenef schema before
// it is compressed into the stored events.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "esocial/ESocialXmlFixture.h"
#include "esocial/uVerificaDifXML.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uLeituraXML.h"
#include "framework/uObjectDAO.h"
#include "framework/uStatusProcesso.h"
#include "framework/uZipBlob.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

struct TItemS5002 {
    std::string Tipo, Valor;
};
struct TDmDevS5002 {
    std::string Ide;
    std::vector<TItemS5002> Itens;
    bool RRA = false;
    std::string PerRef = "2024-01";
};
struct TDedS5002 {
    std::string TpRend, Valor;
};

// An S-5002 answer of one worker as eSocial writes it, with a signature of the profile's shape.
std::string DocS5002(const std::vector<TDmDevS5002>& prDm, const std::vector<TDedS5002>& prDed,
                     const std::string& prTpCR = "056107", const std::string& prPerApur = "2024-01",
                     const std::string& prCPF = "12345678909") {
    std::string x =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtIrrfBenef/v_S_01_03_00\">"
        "<evtIrrfBenef Id=\"ID1123456780000002024010112345600001\"><ideEvento>"
        "<nrRecArqBase>1.1.0000000000000000001</nrRecArqBase><perApur>" + prPerApur + "</perApur></ideEvento>"
        "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
        "<ideTrabalhador><cpfBenef>" + prCPF + "</cpfBenef>";
    for (const auto& d : prDm) {
        x += "<dmDev><perRef>" + d.PerRef + "</perRef><ideDmDev>" + d.Ide +
             "</ideDmDev><tpPgto>1</tpPgto><dtPgto>2024-01-31</dtPgto><codCateg>101</codCateg>";
        for (const auto& i : d.Itens) x += "<infoIR><tpInfoIR>" + i.Tipo + "</tpInfoIR><valor>" + i.Valor + "</valor></infoIR>";
        if (d.RRA) x += "<infoRRA><tpProcRRA>1</tpProcRRA><descRRA>Diferenças</descRRA><qtdMesesRRA>3</qtdMesesRRA></infoRRA>";
        x += "</dmDev>";
    }
    if (!prDed.empty()) {
        x += "<infoIRComplem><infoIRCR><tpCR>" + prTpCR + "</tpCR>";
        for (const auto& d : prDed)
            x += "<dedDepen><tpRend>" + d.TpRend + "</tpRend><cpfDep>98765432100</cpfDep><vlrDedDep>" + d.Valor +
                 "</vlrDedDep></dedDepen>";
        x += "</infoIRCR></infoIRComplem>";
    }
    x += "</ideTrabalhador></evtIrrfBenef>"
         "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
         "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
         "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\">"
         "<Transforms><Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
         "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
         "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AAAA</DigestValue>"
         "</Reference></SignedInfo><SignatureValue>AAAA</SignatureValue><KeyInfo><X509Data>"
         "<X509Certificate>AAAA</X509Certificate></X509Data></KeyInfo></Signature></eSocial>";
    return x;
}

std::vector<TItemS5002> ItensS5002(int prQtd) {
    std::vector<TItemS5002> v;
    for (int i = 0; i < prQtd; ++i) v.push_back({"11", IntToStr(100 + i) + ".00"});
    return v;
}

// Registers the CPF of an employee (in the contract's documents) or of an autonomous worker.
void CadastraCPF(int prEmp, int prCol, int prTer, const std::string& prCPF) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    TFBConnection& c = q->Connection();
    if (prTer > 0)
        c.Execute("update or insert into TTERCEIRO (BDCODTER, BDCGCTER) values (?, ?) matching (BDCODTER)",
                  {Variant(prTer), Variant(prCPF)});
    else
        c.Execute("update or insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (?, ?, ?) "
                  "matching (BDCODEMP, BDCODCOL)",
                  {Variant(prEmp), Variant(prCol), Variant(prCPF)});
    c.Commit();
}

// Stores an S-5002 of the worker in January 2024, the worker registered with the answer's CPF;
// prValida checks it against the schema first.
void GuardaS5002(int prCodigo, int prEmp, int prCol, int prTer, int prVersao, const std::string& prXml,
                 bool prValida = true) {
    if (prValida && !prXml.empty()) {
        const std::string pasta = ESocialXmlPastaXSD();
        ASSERT_FALSE(pasta.empty()) << "schemas not found";
        const std::string arq = (std::filesystem::temp_directory_path() / ("s5002_" + IntToStr(prCodigo) + ".xml")).string();
        std::ofstream(arq, std::ios::binary) << prXml;
        EXPECT_EQ(ESocialXmlRoda("xmllint --noout --nonet --schema '" + pasta + "/evtIrrfBenef.xsd' '" + arq + "'"), 0)
            << prXml;
        std::filesystem::remove(arq);
    }
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    TFBConnection& c = q->Connection();
    c.Execute("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTER, BDCODTIPO, BDREFARQ, "
              "BDVERSAO, BDXML) values (?, ?, ?, ?, 41, 202401, ?, ?)",
              {Variant(prCodigo), Variant(prEmp), Variant(prCol), Variant(prTer), Variant(prVersao),
               prXml.empty() ? Variant() : Variant(ZipBlob(prXml))});
    c.Commit();
    const size_t cpf = prXml.find("<cpfBenef>");
    if (cpf != std::string::npos) {
        const size_t ini = cpf + std::strlen("<cpfBenef>");
        CadastraCPF(prEmp, prCol, prTer, prXml.substr(ini, prXml.find('<', ini) - ini));
    }
}

// The rows of a target table of the company, in the order they were written.
std::vector<std::string> LinhasS5002(const std::string& prTabela, int prEmp) {
    const std::string cod = prTabela == "KRH_ESOCIAL_INFOIRRF_C" ? "BDCODCOL" : "BDCODTER";
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select " + cod + ", BDCODEVT, BDCODINFO, BDTPVALOR, BDVALOR, BDVRDEDDEP, BDRRA, BDVERSAO from " +
                       prTabela + " where BDCODEMP = " + IntToStr(prEmp) + " order by BDSEQ",
                   0);
    std::vector<std::string> v;
    for (q->First(); !q->Eof(); q->Next()) {
        auto t = [&](const char* c) { return q->FN(c).IsNull() ? std::string("null") : q->FN(c).AsString(); };
        auto m = [&](const char* c) {
            return q->FN(c).IsNull() ? std::string("null") : StringReplace(FormatFloat("0.00##", q->FN(c).AsFloat()), ",", ".", rfReplaceAll);
        };
        v.push_back(t(cod.c_str()) + "|" + t("BDCODEVT") + "|" + t("BDCODINFO") + "|" + t("BDTPVALOR") + "|" +
                    m("BDVALOR") + "|" + m("BDVRDEDDEP") + "|" + t("BDRRA") + "|" + t("BDVERSAO"));
    }
    return v;
}

// The reader with its batches recorded.
class TVerificaDifGravado : public TVerificaDifXMLEvento {
public:
    using TVerificaDifXMLEvento::TVerificaDifXMLEvento;
    std::vector<std::vector<std::string>> Lotes;

protected:
    void ExecutaLote(const std::vector<std::string>& prLote) override {
        Lotes.push_back(prLote);
        TVerificaDifXMLEvento::ExecutaLote(prLote);
    }
};

class VerificaDifXMLTest : public DbTest {
protected:
    void SetUp() override {
        if (ESocialXmlPastaXSD().empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    }
    std::unique_ptr<TVerificaDifGravado> Leitor(int prEmp, int prTipo = 41) {
        auto v = std::make_unique<TVerificaDifGravado>(&Dono);
        v->CodEmp = prEmp;
        v->RefEvt = 202401;
        v->TipoEvt = static_cast<TTipoArquivoeSocial>(prTipo);
        return v;
    }
    TComponent Dono;
};

TEST_F(VerificaDifXMLTest, ReadsTheNewestEventOfEachWorkerWithItsDeductions) {
    // Worker 1: version 1 (older, ignored) and version 2; the deductions of type 13 (read as 11)
    // and 11 both go to the first item of the monthly-pay family; the one of type 12 finds no item.
    GuardaS5002(10, 1, 1, 0, 1, DocS5002({{"FOLHA1", {{"11", "9999.00"}}}}, {}));
    GuardaS5002(11, 1, 1, 0, 2,
                DocS5002({{"FOLHA1", {{"11", "3000.00"}, {"31", "150.25"}}}},
                         {{"13", "94.80"}, {"11", "94.79"}, {"12", "50.00"}}));
    // Worker 2: no deductions of its own, whatever the previous document left unused.
    GuardaS5002(12, 1, 2, 0, 1, DocS5002({{"FOLHA1", {{"12", "500.00"}, {"32", "20.00"}}}}, {}));
    // Worker 3, an autonomous worker's row: its own demonstrative goes to the autonomous table,
    // a demonstrative not marked "TER" turns the rest of the row into the employee's; an RRA one.
    GuardaS5002(13, 1, 3, 7, 1,
                DocS5002({{"TER01", {{"11", "800.00"}}},
                          {"FOLHA2", {{"12", "70.00"}}},
                          {"TER02", {{"70", "10.00"}}, true}},
                         {{"12", "10.00"}, {"11", "20.00"}}));
    // Worker 4 under revenue 356201: every deduction counts as type 14.
    GuardaS5002(14, 1, 4, 0, 1, DocS5002({{"FOLHA1", {{"11", "100.00"}, {"14", "200.00"}}}}, {{"11", "30.50"}}, "356201"));
    // Worker 5: two demonstratives with the same item are two rows.
    GuardaS5002(15, 1, 5, 0, 1, DocS5002({{"FOLHA1", {{"11", "1000.00"}}}, {"FOLHA2", {{"11", "1000.00"}}}}, {}));

    std::vector<std::string> rotulos;
    TfrStatusProcesso::SetObservador([&](const TfrStatusProcesso& s) {
        if (rotulos.empty() || rotulos.back() != s.Label1()) rotulos.push_back(s.Label1());
    });
    SQLGravado sql;
    auto v = Leitor(1);
    v->Execute();
    TfrStatusProcesso::SetObservador(nullptr);

    EXPECT_EQ(sql.Textos().front(), "select * from SP_KRH_VALORES_TOT_IRRF(1,202401,41, 1)");
    EXPECT_EQ(rotulos, std::vector<std::string>{"Analisando dados do evento S-5002..."});
    ASSERT_EQ(v->Lotes.size(), 1u);
    EXPECT_EQ(v->Lotes[0][0],
              "insert into KRH_ESOCIAL_INFOIRRF_C (BDCODEMP, BDCODCOL, BDCODEVT, BDCODINFO, BDTPVALOR, BDVALOR, "
              "BDVRDEDDEP, BDRRA, BDVERSAO) values (1, 1, 11, null, 11, 3000.00, 189.59, FALSE, 2);");
    EXPECT_EQ(v->Lotes[0][4],
              "insert into KRH_ESOCIAL_INFOIRRF_TER (BDCODEMP, BDCODTER, BDCODEVT, BDCODINFO, BDTPVALOR, BDVALOR, "
              "BDVRDEDDEP, BDRRA, BDVERSAO) values (1, 7, 13, null, 11, 800.00, 20, FALSE, 1);");

    EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", 1),
              (std::vector<std::string>{"1|11|null|11|3000.00|189.59|FALSE|2", "1|11|null|31|150.25|0.00|FALSE|2",
                                        "2|12|null|12|500.00|0.00|FALSE|1", "2|12|null|32|20.00|0.00|FALSE|1",
                                        "3|13|null|12|70.00|10.00|FALSE|1", "3|13|null|70|10.00|0.00|TRUE|1",
                                        "4|14|null|11|100.00|0.00|FALSE|1", "4|14|null|14|200.00|30.50|FALSE|1",
                                        "5|15|null|11|1000.00|0.00|FALSE|1", "5|15|null|11|1000.00|0.00|FALSE|1"}));
    EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_TER", 1),
              (std::vector<std::string>{"7|13|null|11|800.00|20.00|FALSE|1"}));
}

TEST_F(VerificaDifXMLTest, SendsTheStatementsByTheHundredInOneTransaction) {
    struct {
        int Emp;
        std::vector<int> Itens;   // items of each worker's document
        std::vector<size_t> Lotes;
    } casos[] = {
        {2, {100}, {100}},         // 100 pending wait for the end
        {3, {101}, {101}},         // 101 go after the row
        {4, {60, 41, 5}, {101, 5}},
    };
    int codigo = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Emp);
        for (size_t w = 0; w < c.Itens.size(); ++w)
            GuardaS5002(codigo++, c.Emp, int(w) + 1, 0, 1, DocS5002({{"FOLHA1", ItensS5002(c.Itens[w])}}, {}));
        auto v = Leitor(c.Emp);
        v->Execute();
        std::vector<size_t> lotes;
        for (const auto& l : v->Lotes) lotes.push_back(l.size());
        EXPECT_EQ(lotes, c.Lotes);
        size_t total = 0;
        for (int n : c.Itens) total += n;
        EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", c.Emp).size(), total);
    }
}

TEST_F(VerificaDifXMLTest, AFailureInTheSecondBatchLeavesBothTablesAsTheyWere) {
    GuardaS5002(200, 5, 1, 0, 1, DocS5002({{"FOLHA1", ItensS5002(101)}}, {}));
    GuardaS5002(201, 5, 2, 9, 1, DocS5002({{"TER01", {{"11", "10.00"}}}}, {}));
    GuardaS5002(202, 5, 999, 0, 1, DocS5002({{"FOLHA1", {{"11", "10.00"}}}}, {}));
    Script({"create exception E_TESTE_S5002 'Item recusado pelo teste'",
            "create trigger TRG_TESTE_S5002 for KRH_ESOCIAL_INFOIRRF_C before insert as begin if (new.BDCODCOL = 999) "
            "then exception E_TESTE_S5002; end"});
    auto v = Leitor(5);
    try {
        v->Execute();
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message.find("Item recusado pelo teste"), std::string::npos) << e.Message;
    }
    Script({"drop trigger TRG_TESTE_S5002", "drop exception E_TESTE_S5002"});
    EXPECT_EQ(v->Lotes.size(), 2u);
    EXPECT_TRUE(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", 5).empty());
    EXPECT_TRUE(LinhasS5002("KRH_ESOCIAL_INFOIRRF_TER", 5).empty());
}

TEST_F(VerificaDifXMLTest, AnotherEventTypeOpensNothing) {
    GuardaS5002(300, 6, 1, 0, 1, DocS5002({{"FOLHA1", {{"11", "10.00"}}}}, {}));
    std::string rotulo;
    TfrStatusProcesso::SetObservador([&](const TfrStatusProcesso& s) { rotulo = s.Label1(); });
    SQLGravado sql;
    auto v = Leitor(6, 29);
    v->Execute();
    TfrStatusProcesso::SetObservador(nullptr);
    EXPECT_EQ(rotulo, "Analisando dados do evento ...");
    EXPECT_TRUE(sql.Textos().empty());
    EXPECT_TRUE(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", 6).empty());
}

TEST_F(VerificaDifXMLTest, ContentThatIsNotANumberReachesTheTableAsNull) {
    // Not a document eSocial would send: it is here to show that its texts never become SQL.
    std::string x = DocS5002({{"FOLHA1", {{"11) or (1=1", "1); delete from KRH_ESOCIAL_TARQUIVO; --"}, {"12", "1,5"}}}},
                             {{"12", "abc"}});
    GuardaS5002(400, 7, 1, 0, 1, x, false);
    auto v = Leitor(7);
    v->Execute();
    EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", 7),
              (std::vector<std::string>{"1|400|null|null|null|0.00|FALSE|1", "1|400|null|12|null|null|FALSE|1"}));
}

TEST_F(VerificaDifXMLTest, AnAnswerThatDeclaresADTDStopsTheRunAndLeavesNothing) {
    // The first worker's items go to the database in a batch of their own before the hostile
    // answer of the second is read; the run's one transaction takes them back.
    const struct {
        int Emp;
        const char* Entidade;
    } casos[] = {
        {8, "<!ENTITY v \"3000.00\">"},
        {9, "<!ENTITY v SYSTEM \"file:///etc/passwd\">"},
    };
    int codigo = 500;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Entidade);
        GuardaS5002(codigo++, c.Emp, 1, 0, 1, DocS5002({{"FOLHA1", ItensS5002(101)}}, {}));
        std::string hostil = DocS5002({{"FOLHA1", {{"11", "VALOR"}}}}, {});
        hostil.insert(hostil.find("?>") + 2, std::string("<!DOCTYPE eSocial [") + c.Entidade + "]>");
        hostil.replace(hostil.find("VALOR"), 5, "&v;");
        GuardaS5002(codigo++, c.Emp, 2, 0, 1, hostil, false);
        auto v = Leitor(c.Emp);
        try {
            v->Execute();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, kMensagemXMLComDTD);
        }
        EXPECT_EQ(v->Lotes.size(), 1u);
        EXPECT_TRUE(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", c.Emp).empty());
        EXPECT_TRUE(LinhasS5002("KRH_ESOCIAL_INFOIRRF_TER", c.Emp).empty());
    }
}

// Stored answers that cannot be read (the text in UTF-16, the text cut short, the compression cut
// short) are named with their row and receipt, and the run does not end as a complete one; the
// answer read is written whole.
TEST_F(VerificaDifXMLTest, AnAnswerThatCannotBeReadIsNamedAndTheOthersAreWritten) {
    std::string utf16 = DocS5002({{"FOLHA1", {{"11", "10.00"}}}}, {});
    utf16.replace(utf16.find("UTF-8"), 5, "UTF-16");
    std::string bytes = "\xFF\xFE";
    for (char ch : utf16) bytes += std::string{ch, '\0'};
    const std::string inteiro = DocS5002({{"FOLHA1", {{"11", "3000.00"}, {"31", "150.25"}}}, {"FOLHA2", {{"12", "70.00"}}}}, {});
    GuardaS5002(600, 10, 1, 0, 1, bytes, false);
    GuardaS5002(601, 10, 2, 0, 1, inteiro.substr(0, inteiro.size() / 2), false);
    GuardaS5002(602, 10, 3, 0, 1, inteiro);
    std::string zipCortado = ZipBlob(inteiro);
    zipCortado.resize(zipCortado.size() / 2);
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->Connection().Execute("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTER, BDCODTIPO, "
                                "BDREFARQ, BDVERSAO, BDXML) values (603, 10, 4, 8, 41, 202401, 1, ?)",
                                {Variant(zipCortado)});
        q->Connection().Commit();
    }
    Script({"update KRH_ESOCIAL_TARQUIVO set BDRECIBO = '1.1.0000000000000000' || BDCODIGO where BDCODIGO in (600, 602)"});
    auto v = Leitor(10);
    std::string erro;
    try {
        v->Execute();
    } catch (const Exception& e) {
        erro = e.Message;
    }
    std::vector<std::string> linhas;
    for (size_t i = 0, j; i <= erro.size(); i = j + 1) {
        j = erro.find('\r', i);
        if (j == std::string::npos) j = erro.size();
        linhas.push_back(erro.substr(i, j - i));
    }
    ASSERT_EQ(linhas.size(), 4u) << erro;
    EXPECT_EQ(linhas[0], "A leitura dos retornos do evento S-5002 não foi concluída: 3 retorno(s) guardado(s) não "
                         "puderam ser lidos e nada deles foi gravado; os demais foram gravados.");
    const char* const inicios[] = {"- registro 600 (colaborador 1), recibo 1.1.0000000000000000600: ",
                                   "- registro 601 (colaborador 2), sem recibo: ",
                                   "- registro 603 (autônomo 8), sem recibo: Conteúdo compactado inválido"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(linhas[i + 1].rfind(inicios[i], 0), 0u) << linhas[i + 1];
    ASSERT_EQ(v->RetornosIlegiveis().size(), 3u);
    EXPECT_EQ(v->RetornosIlegiveis()[0].Recibo, "1.1.0000000000000000600");
    EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", 10),
              (std::vector<std::string>{"3|602|null|11|3000.00|0.00|FALSE|1", "3|602|null|31|150.25|0.00|FALSE|1",
                                        "3|602|null|12|70.00|0.00|FALSE|1"}));
    EXPECT_TRUE(LinhasS5002("KRH_ESOCIAL_INFOIRRF_TER", 10).empty());
}

// A stored answer whose XML is null may hide a worker's income tax: it is named with its row and
// receipt like an answer that cannot be read, and the answers around it are written whole.
TEST_F(VerificaDifXMLTest, AnAnswerWithoutXMLIsNamedAndTheOthersAreWritten) {
    GuardaS5002(700, 11, 1, 0, 1, DocS5002({{"FOLHA1", {{"11", "3000.00"}}}}, {}));
    GuardaS5002(701, 11, 2, 0, 1, "");
    GuardaS5002(702, 11, 3, 0, 1, DocS5002({{"FOLHA1", {{"12", "70.00"}}}}, {}));
    Script({"update KRH_ESOCIAL_TARQUIVO set BDRECIBO = '1.1.0000000000000000701' where BDCODIGO = 701"});
    auto v = Leitor(11);
    std::string erro;
    try {
        v->Execute();
    } catch (const Exception& e) {
        erro = e.Message;
    }
    EXPECT_EQ(erro, "A leitura dos retornos do evento S-5002 não foi concluída: 1 retorno(s) guardado(s) não puderam "
                    "ser lidos e nada deles foi gravado; os demais foram gravados.\r- registro 701 (colaborador 2), "
                    "recibo 1.1.0000000000000000701: retorno sem XML guardado");
    ASSERT_EQ(v->RetornosIlegiveis().size(), 1u);
    EXPECT_EQ(v->RetornosIlegiveis()[0].Codigo, 701);
    EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", 11),
              (std::vector<std::string>{"1|700|null|11|3000.00|0.00|FALSE|1", "3|702|null|12|70.00|0.00|FALSE|1"}));
}

// A stored answer of another event among the S-5002 ones (an S-5001 of the worker's bases) adds no
// item: it is named with its row and receipt like an answer that cannot be read, with the event it
// holds, and the answers around it are written whole.
TEST_F(VerificaDifXMLTest, AnAnswerOfAnotherEventIsNamedAndTheOthersAreWritten) {
    const std::string s5001 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBasesTrab/v_S_01_03_00\">"
        "<evtBasesTrab Id=\"ID1123456780000002024010112345600002\"><ideEvento><nrRecArqBase>1.1.0000000000000000002"
        "</nrRecArqBase><indApuracao>1</indApuracao><perApur>2024-01</perApur></ideEvento>"
        "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
        "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador></evtBasesTrab></eSocial>";
    GuardaS5002(800, 12, 1, 0, 1, DocS5002({{"FOLHA1", {{"11", "3000.00"}}}}, {}));
    GuardaS5002(801, 12, 2, 0, 1, s5001, false);
    GuardaS5002(802, 12, 3, 0, 1, "<?xml version=\"1.0\"?><retorno><evtIrrfBenef/></retorno>", false);
    GuardaS5002(803, 12, 4, 0, 1, DocS5002({{"FOLHA1", {{"12", "70.00"}}}}, {}));
    Script({"update KRH_ESOCIAL_TARQUIVO set BDRECIBO = '1.1.0000000000000000801' where BDCODIGO = 801"});
    auto v = Leitor(12);
    std::string erro;
    try {
        v->Execute();
    } catch (const Exception& e) {
        erro = e.Message;
    }
    EXPECT_EQ(erro, "A leitura dos retornos do evento S-5002 não foi concluída: 2 retorno(s) guardado(s) não puderam "
                    "ser lidos e nada deles foi gravado; os demais foram gravados.\r- registro 801 (colaborador 2), "
                    "recibo 1.1.0000000000000000801: o XML guardado é de outro evento (evtBasesTrab); esperado um "
                    "retorno do evento S-5002 (evtIrrfBenef)\r- registro 802 (colaborador 3), sem recibo: o XML guardado "
                    "não é do eSocial (elemento raiz retorno); esperado um retorno do evento S-5002 (evtIrrfBenef)");
    ASSERT_EQ(v->RetornosIlegiveis().size(), 2u);
    EXPECT_EQ(v->RetornosIlegiveis()[0].Codigo, 801);
    EXPECT_EQ(v->RetornosIlegiveis()[0].Recibo, "1.1.0000000000000000801");
    EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", 12),
              (std::vector<std::string>{"1|800|null|11|3000.00|0.00|FALSE|1", "4|803|null|12|70.00|0.00|FALSE|1"}));
}

// An S-5002 answer stored under a worker and month is read only when it is that worker's of that
// month: one of another period (perApur) or whose beneficiary's CPF is not the one registered for
// the row's worker (another employee's, nobody's, or none registered) is named with its row and
// receipt and writes nothing, and the answers around it are written whole. A demonstrative of
// another month paid in this one (perRef), and a CPF registered with its punctuation or only on
// the contract, are the worker's own.
TEST_F(VerificaDifXMLTest, AnAnswerOfAnotherPeriodOrWorkerIsNamedAndWritesNothing) {
    const std::string meio = "A leitura dos retornos do evento S-5002 não foi concluída: 1 retorno(s) guardado(s) não "
                             "puderam ser lidos e nada deles foi gravado; os demais foram gravados.\r- registro ";
    struct Caso {
        const char* Nome;
        std::string PerApur, PerRef, CPF;
        std::vector<std::string> Cadastro;   // statements run after the answer is stored (%E company)
        int Ter;
        std::string Motivo;   // empty: written
    };
    const Caso casos[] = {
        {"período anterior", "2023-12", "2023-12", "12345678909", {}, 0, "o retorno é do período 2023-12; esperado 2024-01"},
        {"período seguinte", "2024-02", "2024-01", "12345678909", {}, 0, "o retorno é do período 2024-02; esperado 2024-01"},
        {"CPF de outro colaborador", "2024-01", "2024-01", "11144477735",
         {"update KRH_EMP_TCOLCON_DOC set BDCPFCOL = '123.456.789-09' where BDCODEMP = %E and BDCODCOL = 2",
          "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (%E, 3, '111.444.777-35')"},
         0, "o retorno é do CPF 11144477735; esperado 123.456.789-09"},
        {"CPF de ninguém", "2024-01", "2024-01", "98765432100",
         {"update KRH_EMP_TCOLCON_DOC set BDCPFCOL = '12345678909' where BDCODEMP = %E and BDCODCOL = 2"}, 0,
         "o retorno é do CPF 98765432100; esperado 12345678909"},
        {"colaborador sem CPF", "2024-01", "2024-01", "12345678909",
         {"update KRH_EMP_TCOLCON_DOC set BDCPFCOL = ' ' where BDCODEMP = %E and BDCODCOL = 2"}, 0,
         "o retorno é do CPF 12345678909; o trabalhador não tem CPF cadastrado"},
        {"autônomo de outro CPF", "2024-01", "2024-01", "12345678909",
         {"update TTERCEIRO set BDCGCTER = '111.444.777-35' where BDCODTER = 40"}, 40,
         "o retorno é do CPF 12345678909; esperado 111.444.777-35"},
        {"período e CPF", "2023-12", "2023-12", "98765432100",
         {"update KRH_EMP_TCOLCON_DOC set BDCPFCOL = '12345678909' where BDCODEMP = %E and BDCODCOL = 2"}, 0,
         "o retorno é do período 2023-12; esperado 2024-01; o retorno é do CPF 98765432100; esperado 12345678909"},
        {"demonstrativo de dezembro pago em janeiro", "2024-01", "2023-12", "12345678909", {}, 0, ""},
        {"CPF cadastrado com pontuação", "2024-01", "2024-01", "12345678909",
         {"update KRH_EMP_TCOLCON_DOC set BDCPFCOL = '123.456.789-09' where BDCODEMP = %E and BDCODCOL = 2"}, 0, ""},
        {"CPF só no contrato", "2024-01", "2024-01", "12345678909",
         {"delete from KRH_EMP_TCOLCON_DOC where BDCODEMP = %E and BDCODCOL = 2",
          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (%E, 2, '123.456.789-09')"},
         0, ""},
    };
    int emp = 30;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        ++emp;
        const int codigo = 1000 + emp * 10;
        GuardaS5002(codigo, emp, 1, 0, 1, DocS5002({{"FOLHA1", {{"11", "3000.00"}}}}, {}, "056107", "2024-01", "52998224725"));
        GuardaS5002(codigo + 1, emp, 2, c.Ter, 1,
                    DocS5002({{c.Ter > 0 ? "TER01" : "FOLHA1", {{"11", "800.00"}}, false, c.PerRef}}, {}, "056107",
                             c.PerApur, c.CPF));
        GuardaS5002(codigo + 2, emp, 4, 0, 1, DocS5002({{"FOLHA1", {{"12", "70.00"}}}}, {}, "056107", "2024-01", "39053344705"));
        Script({"update KRH_ESOCIAL_TARQUIVO set BDRECIBO = '1.1.000000000000000' || BDCODIGO where BDCODIGO = " +
                IntToStr(codigo + 1)});
        for (std::string sql : c.Cadastro) Script({StringReplace(sql, "%E", IntToStr(emp), rfReplaceAll)});
        auto v = Leitor(emp);
        std::string erro;
        try {
            v->Execute();
        } catch (const Exception& e) {
            erro = e.Message;
        }
        const std::string c1 = "1|" + IntToStr(codigo) + "|null|11|3000.00|0.00|FALSE|1",
                          c4 = "4|" + IntToStr(codigo + 2) + "|null|12|70.00|0.00|FALSE|1";
        if (c.Motivo.empty()) {
            EXPECT_EQ(erro, "");
            EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", emp),
                      (std::vector<std::string>{c1, "2|" + IntToStr(codigo + 1) + "|null|11|800.00|0.00|FALSE|1", c4}));
        } else {
            EXPECT_EQ(erro, meio + IntToStr(codigo + 1) +
                                (c.Ter > 0 ? " (autônomo " + IntToStr(c.Ter) + ")" : std::string(" (colaborador 2)")) +
                                ", recibo 1.1.000000000000000" + IntToStr(codigo + 1) + ": " + c.Motivo);
            EXPECT_EQ(v->RetornosIlegiveis().size(), 1u);
            if (!v->RetornosIlegiveis().empty()) {
                EXPECT_EQ(v->RetornosIlegiveis()[0].Codigo, codigo + 1);
            }
            EXPECT_EQ(LinhasS5002("KRH_ESOCIAL_INFOIRRF_C", emp), (std::vector<std::string>{c1, c4}));
        }
        EXPECT_TRUE(LinhasS5002("KRH_ESOCIAL_INFOIRRF_TER", emp).empty());
    }
}

TEST(UnZipBlobTest, InflatesAZlibStreamAndGivesAnythingElseBack) {
    const std::string xml = "<?xml version=\"1.0\"?><eSocial>ação</eSocial>";
    EXPECT_EQ(UnZipBlob(ZipBlob(xml)), xml);
    EXPECT_EQ(UnZipBlob(xml), xml);
    EXPECT_EQ(UnZipBlob(""), "");
    std::string cortado = ZipBlob(std::string(5000, 'a'));
    cortado.resize(cortado.size() / 2);
    EXPECT_THROW(UnZipBlob(cortado), Exception);
}

}  // namespace
