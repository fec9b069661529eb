/*
 * Turns the first sheet of a workbook, a zip of XML parts, into rows of text and then into CSV
 * lines. The file is read whole into memory and its parts are taken in order: workbook and
 * relations to find the sheet, shared strings and styles, and last the sheet, whose cells point
 * into those two lists. Every part passes through LeEntradaXLSX, which bounds its inflated size,
 * and ParseXLSX, which refuses a DTD. CorrigeCVSLibreOffice stands apart and works on lines that
 * are already CSV.
 */
#include "framework/uConversaoXLSXtoCSV.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uLeituraXML.h"

namespace ondrel {

namespace {

[[noreturn]] void RecusaXLSX(const std::string& prMotivo) {
    throw EConvertError("Planilha XLSX inválida: " + prMotivo);
}

// Lets a unique_ptr close the archive on every way out, the throws of RecusaXLSX included. The
// archive is only read, so discarding it loses nothing.
struct TZipFecha {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};

// Megabytes are cut down and kilobytes rounded up: 1.5 MB reads as "1 MB", a single byte as "1
// KB".
std::string TamanhoXLSX(size_t prBytes) {
    return prBytes >= 1024u * 1024u ? IntToStr(int64_t(prBytes / (1024u * 1024u))) + " MB"
                                    : IntToStr(int64_t((prBytes + 1023) / 1024)) + " KB";
}

[[noreturn]] void RecusaTamanhoXLSX(const std::string& prNome, size_t prLimite, size_t prArquivo) {
    RecusaXLSX("a entrada " + prNome + " descompactada passa de " + TamanhoXLSX(prLimite) +
               ", o limite para um arquivo de " + TamanhoXLSX(prArquivo));
}

// One entry of the archive (false when absent). What the archive claims of its size is not trusted:
// a claim beyond the limit refuses the entry at once, and the text grows as the data inflates, in
// steps that never pass the limit, until the entry ends or passes it.
bool LeEntradaXLSX(zip_t* prZip, const std::string& prNome, size_t prTamanhoArquivo, std::string& prConteudo) {
    const size_t limite = TConversaoXLSXtoCSV::LimiteEntrada(prTamanhoArquivo);
    std::string().swap(prConteudo);   // the previous entry's memory goes before this one is read
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(prZip, prNome.c_str(), 0, &st) != 0) return false;
    if ((st.valid & ZIP_STAT_SIZE) && st.size > limite) RecusaTamanhoXLSX(prNome, limite, prTamanhoArquivo);
    zip_file_t* f = zip_fopen(prZip, prNome.c_str(), 0);
    if (!f) RecusaXLSX("entrada ilegível " + prNome);
    std::string conteudo;
    char bloco[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(f, bloco, sizeof bloco);
        if (n < 0) {
            // Closed by hand before each refusal, because RecusaXLSX throws and nothing else owns
            // the open entry.
            zip_fclose(f);
            RecusaXLSX("entrada ilegível " + prNome);
        }
        if (n == 0) break;
        if (conteudo.size() + size_t(n) > limite) {
            zip_fclose(f);
            RecusaTamanhoXLSX(prNome, limite, prTamanhoArquivo);
        }
        // Capacity doubles to keep the copies few, but is capped at the limit: with a limit of 16
        // MB and 10 MB reserved, the next step is 16 MB, not 20. The size test above ensures the
        // capped capacity still holds the block.
        if (conteudo.size() + size_t(n) > conteudo.capacity())
            conteudo.reserve(std::min(limite, std::max(conteudo.capacity() * 2, conteudo.size() + size_t(n))));
        conteudo.append(bloco, size_t(n));
    }
    zip_fclose(f);
    // Handed over only after a complete read; an absent entry leaves prConteudo empty.
    prConteudo = std::move(conteudo);
    return true;
}

pugi::xml_document ParseXLSX(const std::string& prXml, const std::string& prNome) {
    pugi::xml_document d;
    // pugixml expands no entity but the predefined ones; a DOCTYPE is kept as a node only to refuse
    // it, as every XML reader refuses a DTD: no workbook part declares one. The default options keep
    // the whitespace of texts.
    if (!d.load_buffer(prXml.data(), prXml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype))
        RecusaXLSX("XML ilegível em " + prNome);
    for (pugi::xml_node n = d.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_doctype) RecusaXLSX(std::string(kMensagemXMLComDTD) + " (" + prNome + ")");
    return d;
}

// Names compared without a namespace prefix ("x:row" is "row").
bool NomeXLSX(const pugi::xml_node& n, const char* prNome) {
    const char* s = n.name();
    const char* c = std::strchr(s, ':');
    return std::strcmp(c ? c + 1 : s, prNome) == 0;
}

template <class F>
void FilhosXLSX(const pugi::xml_node& n, const char* prNome, F f) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && NomeXLSX(c, prNome)) f(c);
}

// Gives an empty node when there is no such child. pugixml answers empty text and attributes from
// an empty node, so callers chain calls on the result without testing it.
pugi::xml_node FilhoXLSX(const pugi::xml_node& n, const char* prNome) {
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && NomeXLSX(c, prNome)) return c;
    return {};
}

// The text of a string item: its <t>, or the <t> of its runs (phonetic runs left out).
std::string TextoItemXLSX(const pugi::xml_node& prSi) {
    std::string s;
    // The runs of a partly formatted text are joined with nothing between them: runs "AB" and "C"
    // give "ABC".
    for (pugi::xml_node c = prSi.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        if (NomeXLSX(c, "t")) s += c.text().get();
        else if (NomeXLSX(c, "r")) s += FilhoXLSX(c, "t").text().get();
    }
    return s;
}

enum class TTipoNumero { Numero, Data, Hora, DataHora };

// A number format's kind by its code: d, m or y outside quotes and brackets make a date; h or s a
// time.
TTipoNumero TipoDoFormatoXLSX(const std::string& prCodigo) {
    // In "hh:mm:ss" the h sets hora first, so the m leaves data false and the kind is Hora.
    // "dd/mm/yyyy hh:mm" sets both and is DataHora. In "[Red]0.00" the bracketed name is skipped,
    // as its d would otherwise make a date. A backslash skips the character after it.
    bool data = false, hora = false, aspas = false, colchete = false;
    for (size_t i = 0; i < prCodigo.size(); ++i) {
        const char c = char(std::tolower((unsigned char)prCodigo[i]));
        if (c == '"') aspas = !aspas;
        else if (aspas) continue;
        else if (c == '[') colchete = true;
        else if (c == ']') colchete = false;
        else if (colchete) continue;
        else if (c == '\\') ++i;
        else if (c == 'd' || c == 'y') data = true;
        else if (c == 'm') data = data || !hora;   // "mm" after "h" is minutes
        else if (c == 'h' || c == 's') hora = true;
    }
    if (data && hora) return TTipoNumero::DataHora;
    if (data) return TTipoNumero::Data;
    if (hora) return TTipoNumero::Hora;
    return TTipoNumero::Numero;
}

// The kind of a format id that the workbook does not define itself: 14 is a date, 22 a date with
// time, and an id outside these ranges a plain number.
TTipoNumero TipoEmbutidoXLSX(int prId) {
    if ((prId >= 14 && prId <= 17) || (prId >= 27 && prId <= 36) || (prId >= 50 && prId <= 58)) return TTipoNumero::Data;
    if (prId == 22) return TTipoNumero::DataHora;
    if ((prId >= 18 && prId <= 21) || (prId >= 45 && prId <= 47)) return TTipoNumero::Hora;
    return TTipoNumero::Numero;
}

// The column number (0-based) of a cell reference such as "AB12"; -1 when it has no letters.
int ColunaXLSX(const char* prRef) {
    // Base 26 with digits 1 to 26: for "AB12", A gives 1, B gives 1 * 26 + 2 = 28, and the 0-based
    // result is 27. The row digits end the loop.
    int col = 0, n = 0;
    for (; *prRef && std::isalpha((unsigned char)*prRef); ++prRef, ++n) {
        col = col * 26 + (std::toupper((unsigned char)*prRef) - 'A' + 1);
        // Stops before a long run of letters can overflow the int, and keeps a reference from
        // widening a row beyond 16384 columns. The caller treats -1 as a cell without a reference.
        if (col > 16384) return -1;
    }
    return n == 0 ? -1 : col - 1;
}

std::string NumeroXLSX(const std::string& prValor, TTipoNumero prTipo, bool b1904) {
    if (prTipo == TTipoNumero::Numero) return prValor;
    char* fim = nullptr;
    const double v = std::strtod(prValor.c_str(), &fim);
    // Text that is not a number, a negative one or one above the range is returned as stored
    // rather than refused, so an empty cell with a date style stays empty.
    if (fim == prValor.c_str() || !std::isfinite(v) || v < 0 || v > 2958465) return prValor;
    // Day 0 of the 1904 date system is day 1462 of the usual count. Whole days are added, so the
    // time part is unaffected.
    const double d = b1904 ? v + 1462 : v;
    // the time rounded to the second
    const double seg = std::round((d - std::floor(d)) * 86400.0);
    double dia = std::floor(d);
    double s = seg;
    // Rounding can reach a full day: 45000.999999 leaves 86399.91 seconds, which round to 86400.
    // The carry makes that 00:00:00 of day 45001.
    if (s >= 86400) {
        s -= 86400;
        dia += 1;
    }
    const TDateTime data(dia);
    const TDateTime hora(s / 86400.0);
    // A date drops its time part and a time its whole days: 1.5 as Hora gives 12:00:00.
    switch (prTipo) {
        case TTipoNumero::Data: return FormatDateTime("dd/mm/yyyy", data);
        case TTipoNumero::Hora: return FormatDateTime("hh:nn:ss", hora);
        default: return FormatDateTime("dd/mm/yyyy", data) + " " + FormatDateTime("hh:nn:ss", hora);
    }
}

std::string TiraQuebrasXLSX(std::string s) {
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            // A CR LF pair is one break and gives one blank; two separate LFs give two.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            r += ' ';
        } else {
            r += s[i];
        }
    }
    return r;
}

// "xl/worksheets/../x.xml" and "/xl/x.xml" normalised as archive names.
std::string NormalizaXLSX(const std::string& prBase, const std::string& prAlvo) {
    // A relative target is joined to prBase: "xl/" and "worksheets/sheet1.xml" give
    // "xl/worksheets/sheet1.xml". A leading slash means the archive's root, and prBase is ignored.
    std::string p = !prAlvo.empty() && prAlvo[0] == '/' ? prAlvo.substr(1) : prBase + prAlvo;
    std::vector<std::string> partes;
    std::stringstream ss(p);
    for (std::string s; std::getline(ss, s, '/');) {
        if (s == "..") {
            // A ".." with nothing left to remove is dropped, so the name never climbs above the
            // root.
            if (!partes.empty()) partes.pop_back();
        } else if (!s.empty() && s != ".") {
            partes.push_back(s);
        }
    }
    std::string r;
    for (const auto& s : partes) r += (r.empty() ? "" : "/") + s;
    return r;
}

}  // namespace

std::vector<std::vector<std::string>> TConversaoXLSXtoCSV::LeCelulasDeMemoria(const std::string& prConteudo,
                                                                             bool prSuprimeQuebras) {
    zip_error_t erro;
    zip_error_init(&erro);
    // The 0 tells libzip not to free the buffer. It is not copied either, so prConteudo must
    // outlive the archive.
    zip_source_t* src = zip_source_buffer_create(prConteudo.data(), prConteudo.size(), 0, &erro);
    if (!src) RecusaXLSX("arquivo ilegível");
    std::unique_ptr<zip_t, TZipFecha> z(zip_open_from_source(src, ZIP_RDONLY, &erro));
    if (!z) {
        // libzip takes over the source only when the open succeeds; after a failure it must be
        // freed here.
        zip_source_free(src);
        zip_error_fini(&erro);
        RecusaXLSX("não é um arquivo compactado");
    }
    zip_error_fini(&erro);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    if (n < 0 || size_t(n) > kMaxEntradas) RecusaXLSX("quantidade de entradas");
    const size_t tamanho = prConteudo.size();

    // the first sheet, by the workbook and its relations
    std::string xml, planilha = "xl/worksheets/sheet1.xml";
    // Without a workbook part, a sheet id or a matching relation, planilha keeps its default path.
    if (LeEntradaXLSX(z.get(), "xl/workbook.xml", tamanho, xml)) {
        pugi::xml_document wb = ParseXLSX(xml, "workbook");
        pugi::xml_node raiz = wb.document_element();
        std::string rid;
        if (pugi::xml_node sheets = FilhoXLSX(raiz, "sheets"))
            if (pugi::xml_node s = FilhoXLSX(sheets, "sheet"))
                for (pugi::xml_attribute a = s.first_attribute(); a; a = a.next_attribute()) {
                    const char* nm = a.name();
                    const char* c = std::strchr(nm, ':');
                    // Only an "id" with a namespace prefix, such as "r:id", names the relation;
                    // the prefix itself may vary.
                    if (c && std::strcmp(c + 1, "id") == 0) rid = a.value();
                }
        std::string rels;
        if (!rid.empty() && LeEntradaXLSX(z.get(), "xl/_rels/workbook.xml.rels", tamanho, rels)) {
            pugi::xml_document rd = ParseXLSX(rels, "relações");
            FilhosXLSX(rd.document_element(), "Relationship", [&](const pugi::xml_node& r) {
                if (rid == r.attribute("Id").value()) planilha = NormalizaXLSX("xl/", r.attribute("Target").value());
            });
        }
    }
    bool b1904 = false;
    if (LeEntradaXLSX(z.get(), "xl/workbook.xml", tamanho, xml)) {
        pugi::xml_document wb = ParseXLSX(xml, "workbook");
        // A missing element or attribute reads as empty text, which leaves the usual date system
        // in force.
        const std::string d = FilhoXLSX(wb.document_element(), "workbookPr").attribute("date1904").value();
        b1904 = d == "1" || d == "true";
    }

    // shared strings
    std::vector<std::string> compartilhadas;
    if (LeEntradaXLSX(z.get(), "xl/sharedStrings.xml", tamanho, xml)) {
        pugi::xml_document sd = ParseXLSX(xml, "sharedStrings");
        // Items without text are pushed too, since cells refer to an item by its position.
        FilhosXLSX(sd.document_element(), "si", [&](const pugi::xml_node& si) { compartilhadas.push_back(TextoItemXLSX(si)); });
    }
    // the kind of number of each cell style
    std::vector<TTipoNumero> estilos;
    if (LeEntradaXLSX(z.get(), "xl/styles.xml", tamanho, xml)) {
        pugi::xml_document st = ParseXLSX(xml, "styles");
        // Must be filled before the cell styles below are read, as each of them looks its format
        // up here.
        std::map<int, TTipoNumero> formatos;
        FilhosXLSX(FilhoXLSX(st.document_element(), "numFmts"), "numFmt", [&](const pugi::xml_node& f) {
            formatos[f.attribute("numFmtId").as_int()] = TipoDoFormatoXLSX(f.attribute("formatCode").value());
        });
        FilhosXLSX(FilhoXLSX(st.document_element(), "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
            const int id = xf.attribute("numFmtId").as_int();
            auto it = formatos.find(id);
            // The workbook's own definition wins over the built-in kind of the same id. One entry
            // is pushed per style, in order, because a cell's "s" is an index into this list.
            estilos.push_back(it != formatos.end() ? it->second : TipoEmbutidoXLSX(id));
        });
    }

    // The sheet is the one part that must exist; the others may be absent.
    if (!LeEntradaXLSX(z.get(), planilha, tamanho, xml)) RecusaXLSX("planilha não encontrada");
    pugi::xml_document sh = ParseXLSX(xml, "planilha");
    std::vector<std::vector<std::string>> linhas;
    FilhosXLSX(FilhoXLSX(sh.document_element(), "sheetData"), "row", [&](const pugi::xml_node& row) {
        std::vector<std::string> cel;
        int proxima = 0;
        FilhosXLSX(row, "c", [&](const pugi::xml_node& c) {
            int col = ColunaXLSX(c.attribute("r").value());
            if (col < 0) col = proxima;
            // After a cell in C, proxima is 3, so a later cell marked B goes to column 3 instead
            // of overwriting. Columns therefore only grow within a row.
            if (col < proxima) col = proxima;   // out of order: kept after the previous one
            const std::string t = c.attribute("t").value();
            std::string v;
            const std::string bruto = FilhoXLSX(c, "v").text().get();
            if (t == "s") {
                char* fim = nullptr;
                const long i = std::strtol(bruto.c_str(), &fim, 10);
                // The index comes from the file, so it is checked before it reaches the vector; an
                // empty or non-numeric one is refused as well.
                if (fim == bruto.c_str() || i < 0 || size_t(i) >= compartilhadas.size())
                    RecusaXLSX("texto compartilhado inexistente");
                v = compartilhadas[size_t(i)];
            } else if (t == "inlineStr") {
                v = TextoItemXLSX(FilhoXLSX(c, "is"));
            } else if (t == "str" || t == "e" || t == "b") {
                v = bruto;
            } else {
                // A cell without "s" reads as style 0; a style beyond the list is treated as a
                // plain number.
                const size_t s = size_t(c.attribute("s").as_uint());
                v = NumeroXLSX(bruto, s < estilos.size() ? estilos[s] : TTipoNumero::Numero, b1904);
            }
            if (prSuprimeQuebras) v = TiraQuebrasXLSX(v);
            // Fills skipped columns with empty text: A followed by C resizes the row to 3 and
            // leaves B empty.
            if (size_t(col) >= cel.size()) cel.resize(size_t(col) + 1);
            cel[size_t(col)] = v;
            proxima = col + 1;
        });
        while (!cel.empty() && cel.back().empty()) cel.pop_back();
        // Trailing empty cells are gone by now, so rows differ in length and one without text is
        // kept as an empty row. Callers must check a row's size before indexing a column.
        linhas.push_back(std::move(cel));
    });
    return linhas;
}

size_t TConversaoXLSXtoCSV::LimiteEntrada(size_t prTamanhoArquivo) {
    // Compared by division so that the product cannot overflow. A 10 KB file would get 2048000
    // bytes and is raised to the 16 MB floor; 200000 bytes give 40000000; 2 MB exceeds 268435456 /
    // 200 = 1342177 and gets the full 256 MB.
    const size_t proporcional =
        prTamanhoArquivo > kMaxTamanhoEntrada / kMaxRazaoEntrada ? kMaxTamanhoEntrada : prTamanhoArquivo * kMaxRazaoEntrada;
    return std::min(kMaxTamanhoEntrada, std::max(kPisoTamanhoEntrada, proporcional));
}

std::vector<std::vector<std::string>> TConversaoXLSXtoCSV::LeCelulas(const std::string& prArquivo, bool prSuprimeQuebras) {
    std::ifstream f(prArquivo, std::ios::binary);
    if (!f) throw EConvertError("Arquivo não encontrado: " + prArquivo);
    f.seekg(0, std::ios::end);
    const std::streamoff tam = f.tellg();
    // tellg gives -1 on failure. Both tests come before the buffer of that size is allocated.
    if (tam < 0 || uint64_t(tam) > kMaxTamanhoEntrada) RecusaXLSX("arquivo grande demais");
    f.seekg(0);
    std::string s(size_t(tam), '\0');
    f.read(s.data(), tam);
    return LeCelulasDeMemoria(s, prSuprimeQuebras);
}

std::string TConversaoXLSXtoCSV::JuntaCelulas(const std::vector<std::string>& prCelulas, char prSeparador) {
    std::string l;
    for (size_t i = 0; i < prCelulas.size(); ++i) {
        if (i) l += prSeparador;
        const std::string& c = prCelulas[i];
        // With ';' as separator, the cell a;b becomes "a;b" in quotes, and 5" tube becomes "5""
        // tube".
        if (c.find(prSeparador) != std::string::npos || c.find('"') != std::string::npos) {
            l += '"';
            for (char ch : c) {
                if (ch == '"') l += '"';
                l += ch;
            }
            l += '"';
        } else {
            l += c;
        }
    }
    return l;
}

std::vector<std::string> TConversaoXLSXtoCSV::ConverteLinhas(const std::string& prArquivo, bool prSuprimeQuebras,
                                                             char prSeparador) {
    std::vector<std::string> r;
    for (const auto& cel : LeCelulas(prArquivo, prSuprimeQuebras)) r.push_back(JuntaCelulas(cel, prSeparador));
    return r;
}

std::vector<std::string> CorrigeCVSLibreOffice(const std::vector<std::string>& prLinhas, std::vector<int>* prOrigem) {
    std::vector<std::string> r;
    if (prOrigem) prOrigem->clear();
    bool aberta = false;   // the previous line ended inside a quoted cell
    for (size_t i = 0; i < prLinhas.size(); ++i) {
        std::string l = prLinhas[i];
        if (i == 0 && l.compare(0, 3, "\xEF\xBB\xBF") == 0) l.erase(0, 3);
        if (aberta) {
            // r cannot be empty here: aberta turns true only after a line has been pushed.
            r.back() += " " + l;
        } else {
            r.push_back(l);
            if (prOrigem) prOrigem->push_back(int(i));
        }
        // A doubled quote inside a cell flips the state twice and so leaves it unchanged.
        for (char c : l)
            if (c == '"') aberta = !aberta;
    }
    return r;
}

}  // namespace ondrel
