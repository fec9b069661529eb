#include "framework/uPDF_QEV.h"

// Nothing here uses qpdf's old PointerHolder: its headers then leave it out (and do not warn of it).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <openssl/rand.h>

#include "framework/Encoding.h"
#include "framework/SysUtils.h"
#include "framework/uGravacaoArquivo.h"

namespace ondrel {

namespace {

constexpr int cLinhasPorPaginaPDF = 60;

// A text string of a content stream: Windows-1252 bytes with the three special characters escaped.
std::string LiteralPDF(const std::string& prTexto) {
    std::string r = "(";
    for (char c : Utf8ToWin1252(prTexto)) {
        if (c == '(' || c == ')' || c == '\\') r += '\\';
        r += c;
    }
    return r + ")";
}

// An owner password nobody knows: the user password opens the file, and nothing else in it can
// be unlocked with a password that travels with the report.
std::string SenhaDonoPDF() {
    unsigned char b[24];
    if (RAND_bytes(b, sizeof b) != 1) throw Exception("Não foi possível gerar a chave do arquivo PDF.");
    static const char* cHex = "0123456789abcdef";
    std::string r;
    for (unsigned char c : b) {
        r += cHex[c >> 4];
        r += cHex[c & 15];
    }
    return r;
}

}  // namespace

void GravaPDFTexto(const std::string& prArquivo, const std::vector<std::string>& prLinhas,
                   const std::string& prSenha) {
    try {
        QPDF pdf;
        pdf.emptyPDF();
        QPDFObjectHandle fonte = pdf.makeIndirectObject(QPDFObjectHandle::parse(
            "<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>"));
        QPDFObjectHandle fontes = QPDFObjectHandle::newDictionary();
        fontes.replaceKey("/F1", fonte);
        QPDFObjectHandle recursos = QPDFObjectHandle::newDictionary();
        recursos.replaceKey("/ProcSet", QPDFObjectHandle::parse("[/PDF /Text]"));
        recursos.replaceKey("/Font", fontes);
        QPDFPageDocumentHelper paginas(pdf);
        const size_t total = prLinhas.empty() ? 1 : prLinhas.size();
        for (size_t ini = 0; ini < total; ini += cLinhasPorPaginaPDF) {
            std::string conteudo = "BT /F1 10 Tf 12 TL 40 800 Td\n";
            for (size_t i = ini; i < std::min(total, ini + cLinhasPorPaginaPDF) && i < prLinhas.size(); ++i)
                conteudo += LiteralPDF(prLinhas[i]) + " Tj T*\n";
            conteudo += "ET\n";
            QPDFObjectHandle pagina = pdf.makeIndirectObject(
                QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 595 842] >>"));
            pagina.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, conteudo));
            pagina.replaceKey("/Resources", recursos);
            paginas.addPage(pagina, false);
        }
        // Built in memory and written whole: a full disk leaves no empty or cut PDF behind.
        QPDFWriter w(pdf);
        w.setOutputMemory();
        if (!prSenha.empty()) {
            const std::string dono = SenhaDonoPDF();
            w.setR6EncryptionParameters(prSenha.c_str(), dono.c_str(), true, true, true, true, true, true,
                                        qpdf_r3p_full, true);
        }
        w.write();
        std::shared_ptr<Buffer> bytes = w.getBufferSharedPointer();
        GravaArquivoInteiro(prArquivo, std::string_view(reinterpret_cast<const char*>(bytes->getBuffer()),
                                                        bytes->getSize()));
    } catch (const Exception&) {
        throw;
    } catch (const std::exception& e) {
        throw Exception("Não foi possível gravar o arquivo PDF " + prArquivo + ": " + e.what());
    }
}

}  // namespace ondrel
