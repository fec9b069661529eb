// The schema's complaints about an event as the user reads them: each broken document, checked
// against the published schema, gives its messages in Portuguese with the line, the element (and
// attribute) without namespace, and what is missing or wrong; a form not known keeps the
// library's text after the same prefix.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ESocialXmlFixture.h"
#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/SysUtils.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A signature the schema accepts (it is not checked for its value here).
const std::string kAssinatura =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AAAA</DigestValue></Reference></SignedInfo>"
    "<SignatureValue>AAAA</SignatureValue></Signature>\n";

// S-2220, one element a line (the line numbers of the cases count from here).
const std::string kMonit =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_03_00\">\n"
    "<evtMonit Id=\"ID1123456780000002019030514070900001\">\n"
    "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Ondrel 1.0</verProc></ideEvento>\n"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>\n"
    "<ideVinculo>\n"
    "<cpfTrab>12345678909</cpfTrab>\n"
    "<matricula>15</matricula>\n"
    "</ideVinculo>\n"
    "<exMedOcup>\n"
    "<tpExameOcup>0</tpExameOcup>\n"
    "<aso>\n"
    "<dtAso>2024-03-01</dtAso>\n"
    "<resAso>1</resAso>\n"
    "<exame>\n"
    "<dtExm>2024-03-01</dtExm>\n"
    "<procRealizado>0295</procRealizado>\n"
    "</exame>\n"
    "<medico><nmMed>Dra Ana</nmMed><nrCRM>12345</nrCRM><ufCRM>SP</ufCRM></medico>\n"
    "</aso>\n"
    "</exMedOcup>\n"
    "</evtMonit>\n" +
    kAssinatura + "</eSocial>\n";

// S-1005, for the numeric limits.
const std::string kEstab =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTabEstab/v_S_01_03_00\">\n"
    "<evtTabEstab Id=\"ID1123456780000002019030514070900001\">\n"
    "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Ondrel 1.0</verProc></ideEvento>\n"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>\n"
    "<infoEstab><inclusao>\n"
    "<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000276</nrInsc><iniValid>2019-01</iniValid></ideEstab>\n"
    "<dadosEstab>\n"
    "<cnaePrep>4711302</cnaePrep>\n"
    "<aliqGilrat>\n"
    "<aliqRat>2</aliqRat>\n"
    "<fap>1.0000</fap>\n"
    "</aliqGilrat>\n"
    "</dadosEstab>\n"
    "</inclusao></infoEstab>\n"
    "</evtTabEstab>\n" +
    kAssinatura + "</eSocial>\n";

// One change to a valid document and the full list of messages it must produce.
struct TCasoMensagem {
    // A pointer, so the cases share the two base documents instead of copying them.
    const std::string* Base;
    const char* Xsd;
    // Borrowed text: some cases point into kAssinatura and into the local string inclusao, which
    // must outlive the array. Each fragment occurs once in its base document, so one case makes
    // one change.
    const char* Trecho;   // replaced in the base document by Troca
    const char* Troca;
    // In the order the validation reports them, since the comparison is by position.
    std::vector<std::string> Mensagens;
};

// Parses the text and checks it against one schema file of the folder; a valid document gives an
// empty list.
std::vector<std::string> Valida(const std::string& prXsd, const std::string& prArquivo, const std::string& prTexto) {
    TXMLDocumentoESocial doc(esocial_xml::LeDocumento(prTexto));
    // Text that does not parse gets a marker of its own. An empty list would look like a valid
    // document and hide a replacement that broke the markup.
    if (doc.Vazio()) return {"(não é XML)"};
    // The parsed document lives in the local doc, so it must stay in scope until the messages have
    // been built.
    return esocial_xml::ValidaDocumento(doc.Doc(), prXsd, prArquivo);
}

TEST(ESocialXmlMensagens, BrokenDocumentsGetPortugueseMessagesNamingElementAndReason) {
    // Comes from the environment or the validators' folder, and is empty when neither offers the
    // schemas.
    const std::string xsd = ESocialXmlPastaXSD();
    // Without schemas the test is skipped rather than failed, so a machine that lacks them can
    // still run the suite.
    if (xsd.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    // Both base documents must first pass without a message; otherwise their own errors would mix
    // with those a case provokes. ASSERT stops the test here, because the cases mean nothing on a
    // broken base.
    ASSERT_EQ(Valida(xsd, "evtMonit.xsd", kMonit), std::vector<std::string>{});
    ASSERT_EQ(Valida(xsd, "evtTabEstab.xsd", kEstab), std::vector<std::string>{});
    const size_t ini = kEstab.find("<inclusao>");
    const std::string inclusao = kEstab.substr(ini, kEstab.find("</inclusao>") + 11 - ini);
    const TCasoMensagem casos[] = {
        // What is missing, where the schema sees it: at the end of its parent, or before the
        // next element.
        {&kMonit, "evtMonit.xsd", "<procRealizado>0295</procRealizado>", "",
         {"linha 15: elemento exame: falta o elemento procRealizado."}},
        {&kMonit, "evtMonit.xsd", "<cpfTrab>12345678909</cpfTrab>", "",
         {"linha 8: elemento matricula: elemento não previsto neste ponto; era esperado cpfTrab."}},
        {&kEstab, "evtTabEstab.xsd", "<infoEstab>", "<infoEstab><outro/>",
         {"linha 6: elemento outro: elemento não previsto neste ponto; era esperado um destes: inclusao, alteracao, "
          "exclusao."}},
        {&kEstab, "evtTabEstab.xsd", inclusao.c_str(), "",
         {"linha 6: elemento infoEstab: falta um destes elementos: inclusao, alteracao, exclusao."}},
        {&kMonit, "evtMonit.xsd", "<nrInsc>12345678</nrInsc>", "<nrInsc>12345678</nrInsc><outro/>",
         {"linha 5: elemento outro: elemento não previsto neste ponto."}},
        {&kMonit, "evtMonit.xsd", kAssinatura.c_str(), "", {"linha 2: elemento eSocial: falta o elemento Signature."}},
        // Values against the facets and types.
        {&kMonit, "evtMonit.xsd", "<cpfTrab>12345678909</cpfTrab>", "<cpfTrab>123</cpfTrab>",
         {"linha 7: elemento cpfTrab: o valor '123' não atende ao formato exigido (padrão \\d{11})."}},
        {&kMonit, "evtMonit.xsd", "<matricula>15</matricula>", "<matricula>1234567890123456789012345678901</matricula>",
         {"linha 8: elemento matricula: o valor tem 31 caracteres; o máximo permitido é 30."}},
        {&kMonit, "evtMonit.xsd", "<matricula>15</matricula>", "<matricula></matricula>",
         {"linha 8: elemento matricula: o valor tem 0 caracteres; o mínimo exigido é 1."}},
        {&kEstab, "evtTabEstab.xsd", "<iniValid>2019-01</iniValid>", "<iniValid>2019-1</iniValid>",
         {"linha 7: elemento iniValid: o valor tem 6 caracteres; o exigido é 7.",
          "linha 7: elemento iniValid: o valor '2019-1' não atende ao formato exigido (padrão "
          "([2]\\d{3}|19[6-9]\\d)-(1[0-2]|0[1-9]))."}},
        {&kMonit, "evtMonit.xsd", "<resAso>1</resAso>", "<resAso>3</resAso>",
         {"linha 14: elemento resAso: o valor '3' não é um dos valores permitidos ('1', '2')."}},
        {&kEstab, "evtTabEstab.xsd", "<fap>1.0000</fap>", "<fap>0.4</fap>",
         {"linha 12: elemento fap: o valor '0.4' é menor que o mínimo permitido (0.5)."}},
        {&kEstab, "evtTabEstab.xsd", "<fap>1.0000</fap>", "<fap>2.5</fap>",
         {"linha 12: elemento fap: o valor '2.5' é maior que o máximo permitido (2)."}},
        {&kEstab, "evtTabEstab.xsd", "<fap>1.0000</fap>", "<fap>1.00001</fap>",
         {"linha 12: elemento fap: o valor '1.00001' tem mais dígitos que o permitido (5).",
          "linha 12: elemento fap: o valor '1.00001' tem mais casas decimais que o permitido (4)."}},
        {&kEstab, "evtTabEstab.xsd", "<fap>1.0000</fap>", "<fap>1,5</fap>",
         {"linha 12: elemento fap: o valor '1,5' não é válido para este elemento (tipo TS_fap)."}},
        {&kMonit, "evtMonit.xsd", "<tpExameOcup>0</tpExameOcup>", "<tpExameOcup>x</tpExameOcup>",
         {"linha 11: elemento tpExameOcup: o valor 'x' não é válido para este elemento."}},
        {&kMonit, "evtMonit.xsd", "<dtAso>2024-03-01</dtAso>", "<dtAso>2024-13-01</dtAso>",
         {"linha 13: elemento dtAso: o valor '2024-13-01' não é uma data válida (aaaa-mm-dd)."}},
        // Content of the wrong kind.
        {&kMonit, "evtMonit.xsd", "<exame>\n", "<exame>texto\n",
         {"linha 15: elemento exame: o elemento só aceita outros elementos, não texto."}},
        {&kMonit, "evtMonit.xsd", "<resAso>1</resAso>", "<resAso>1<x/></resAso>",
         {"linha 14: elemento resAso: o elemento só aceita um valor, não outros elementos."}},
        // Attributes, and a document of another layout.
        {&kMonit, "evtMonit.xsd", " Id=\"ID1123456780000002019030514070900001\"", "",
         {"linha 3: elemento evtMonit: falta o atributo Id."}},
        {&kMonit, "evtMonit.xsd", " Id=\"ID1123456780000002019030514070900001\"", " Id=\"ID1\" foo=\"1\"",
         {"linha 3: elemento evtMonit, atributo Id: o valor 'ID1' tem 3 caracteres; o exigido é 36.",
          "linha 3: elemento evtMonit, atributo Id: o valor 'ID1' não atende ao formato exigido (padrão ID\\d{34}).",
          "linha 3: elemento evtMonit, atributo foo: o atributo foo não é permitido."}},
        {&kMonit, "evtMonit.xsd", "v_S_01_03_00\">", "v_S_01_02_00\">",
         {"linha 2: elemento eSocial: o documento não é um evento deste esquema (raiz ou namespace diferente)."}},
    };
    // Each case starts from the untouched base document, so the order of the cases does not
    // matter.
    for (const auto& c : casos) {
        // The cases share the same assertion lines, so the trace is what tells in a failure which
        // replacement was being tried.
        SCOPED_TRACE(std::string(c.Trecho) + " -> " + c.Troca);
        // If an edit to the base document removes the fragment, the replacement would change
        // nothing and the case would fail with an empty list. This check points to the real cause.
        ASSERT_NE(c.Base->find(c.Trecho), std::string::npos);
        // Compares whole lists: an extra, missing or reordered message fails as much as a wrong
        // word. An empty Troca deletes the fragment.
        EXPECT_EQ(Valida(xsd, c.Xsd, StringReplace(*c.Base, c.Trecho, c.Troca)), c.Mensagens);
    }
}

// A form the translation does not know keeps the library's words, without namespaces, after the
// Portuguese prefix; a pattern's repetition count is not taken for a namespace; a value as long as
// a user may type is told whole.
TEST(ESocialXmlMensagens, AnUnknownFormKeepsTheLibrarysTextAfterThePrefix) {
    // The element's name moves into the prefix and the rest stays in English. Both namespaces in
    // braces go, the {4} of the pattern stays, and the final line break is dropped.
    EXPECT_EQ(esocial_xml::MensagemEsquema("Element '{http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_03_00}exame': "
                                           "Some new complaint about '{http://www.esocial.gov.br/schema/evt/evtMonit/"
                                           "v_S_01_03_00}obsProc' and '\\d{4}'.\n",
                                           9),
              "linha 9: elemento exame: Some new complaint about 'obsProc' and '\\d{4}'.");
    EXPECT_EQ(esocial_xml::MensagemEsquema("Something failed.", 0), "Something failed.");
    // 200,000 characters, enough to show a limit on length or on matching depth if the translation
    // had one.
    const std::string longo(200000, 'a');
    // Here the form is known, so the sentence is translated with the same wording as the pattern
    // cases above, and the value must come back without being shortened.
    EXPECT_EQ(esocial_xml::MensagemEsquema("Element '{http://www.esocial.gov.br/schema/evt/evtMonit/v_S_01_03_00}obsProc': "
                                           "[facet 'pattern'] The value '" + longo + "' is not accepted by the pattern "
                                           "'\\d{4}'.",
                                           3),
              "linha 3: elemento obsProc: o valor '" + longo + "' não atende ao formato exigido (padrão \\d{4}).");
}

}  // namespace
