// The one XML reading of the system (framework/uLeituraXML, here through the imported document
// TXMLX_Doc): every form a DTD can take is refused with the one message, from text and from a
// file, whatever the encoding; a document without one is read, and one that uses an entity it
// never declared is not well-formed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "framework/SysUtils.h"
#include "framework/uLeituraXML.h"
#include "framework/uXMLX_Doc.h"

using namespace ondrel;

namespace {

// The text in UTF-16LE with its byte-order mark (ASCII text only).
std::string Utf16LE(const std::string& prTexto) {
    std::string r("\xFF\xFE", 2);
    for (char c : prTexto) {
        r += c;
        r += '\0';
    }
    return r;
}

std::string ArquivoTemporario(const std::string& prConteudo) {
    const std::string p =
        (std::filesystem::temp_directory_path() / ("ondrel_leitura_xml_" + std::to_string(::getpid()) + ".xml")).string();
    std::ofstream(p, std::ios::binary) << prConteudo;
    return p;
}

}  // namespace

TEST(LeituraXML, EveryFormOfDTDIsRefusedWithTheOneMessage) {
    const struct {
        const char* Caso;
        std::string Texto;
    } casos[] = {
        {"internal entity", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x \"3000.00\">]><a><v>&x;</v></a>"},
        {"external entity", "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>"},
        {"parameter entity", "<!DOCTYPE a [<!ENTITY % p SYSTEM \"http://127.0.0.1:9/x.dtd\"> %p;]><a/>"},
        {"entity expansion",
         "<!DOCTYPE a [<!ENTITY a0 \"xxxxxxxxxx\"><!ENTITY a1 \"&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;&a0;\">"
         "<!ENTITY a2 \"&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;&a1;\"><!ENTITY a3 \"&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;&a2;\">]>"
         "<a>&a3;&a3;&a3;&a3;&a3;&a3;&a3;&a3;</a>"},
        {"external subset only", "<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>"},
        {"empty internal subset", "\xEF\xBB\xBF<!DOCTYPE a []><a/>"},
        {"UTF-16", Utf16LE("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE a [<!ENTITY x \"y\">]><a>&x;</a>")},
        {"malformed subset", "<!DOCTYPE a [<!ENTITY x \"nunca fechada]><a/>"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TXMLX_Doc d;
        try {
            d.LoadFromXML(c.Texto);
            ADD_FAILURE() << "read";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, kMensagemXMLComDTD);
        }
        EXPECT_FALSE(d.Carregado());
        const std::string arq = ArquivoTemporario(c.Texto);
        try {
            d.LoadFromFile(arq);
            ADD_FAILURE() << "read from the file";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, kMensagemXMLComDTD);
        }
        std::filesystem::remove(arq);
    }
}

TEST(LeituraXML, ADocumentWithoutDTDIsReadAndAnUndeclaredEntityIsNotWellFormed) {
    TXMLX_Doc d;
    d.LoadFromXML(Utf16LE("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a><v>x &amp; y</v><![CDATA[<z>]]></a>"));
    EXPECT_EQ(d.DocumentElement().GetNodeValueByName_Str("v"), "x & y");
    EXPECT_EQ(d.DocumentElement().Text(), "x & y<z>");
    try {
        d.LoadFromXML("<a>&x;</a>");
        ADD_FAILURE() << "read";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message.find("'x'"), std::string::npos) << e.Message;
        EXPECT_NE(e.Message.find("(linha 1)"), std::string::npos) << e.Message;
    }
    EXPECT_FALSE(d.Carregado());
}
