// The workbook reader against workbooks written by libxlsxwriter and read by the outside tool
// xlsx2csv: the same cells (texts, numbers, dates, empty cells keeping their column), line
// breaks inside a cell suppressed, and files that are no workbook refused. Archives written here
// byte by byte (entries that lie about their size, parts that declare a DTD) are refused, and
// the memory a refused one costs is measured in a child process of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "framework/SysUtils.h"
#include "framework/uConversaoXLSXtoCSV.h"
#include "framework/uLeituraXML.h"
#include "framework/uZipBlob.h"
#include "support/PlanilhaXLSX.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
std::string TmpXLSX(const std::string& n) { return (std::filesystem::temp_directory_path() / n).string(); }

uint32_t Crc32XLSX(const std::string& prDados) {
    static const std::array<uint32_t, 256> tabela = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : prDados) c = tabela[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// An entry of an archive: its deflated data, CRC and the size the archive claims for it.
struct TEntradaZip {
    std::string Nome, Deflate;
    uint32_t Crc = 0, Tamanho = 0;
};

TEntradaZip EntradaZip(const std::string& prNome, const std::string& prDados) {
    const std::string z = ZipBlob(prDados);   // zlib: a 2-byte header, raw deflate, Adler-32
    return {prNome, z.substr(2, z.size() - 6), Crc32XLSX(prDados), uint32_t(prDados.size())};
}

TEntradaZip DeclarandoZip(TEntradaZip prEntrada, uint32_t prTamanho) {
    prEntrada.Tamanho = prTamanho;
    return prEntrada;
}

// A zip archive of the entries, each with the same local and central header.
std::string ZipXLSX(const std::vector<TEntradaZip>& prEntradas) {
    auto u16 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 2; ++i) s += char(v >> (8 * i) & 0xFF);
    };
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s += char(v >> (8 * i) & 0xFF);
    };
    std::string arq, central;
    for (const auto& e : prEntradas) {
        std::string cab;   // version needed, flags, method, time, date, CRC, sizes, name and extra lengths
        u16(cab, 20), u16(cab, 0), u16(cab, 8), u16(cab, 0), u16(cab, 0x21);
        u32(cab, e.Crc), u32(cab, uint32_t(e.Deflate.size())), u32(cab, e.Tamanho);
        u16(cab, uint32_t(e.Nome.size())), u16(cab, 0);
        u32(central, 0x02014b50), u16(central, 20), central += cab;
        u16(central, 0), u16(central, 0), u16(central, 0), u32(central, 0), u32(central, uint32_t(arq.size()));
        central += e.Nome;
        u32(arq, 0x04034b50), arq += cab, arq += e.Nome, arq += e.Deflate;
    }
    const uint32_t inicio = uint32_t(arq.size());
    arq += central;
    u32(arq, 0x06054b50), u16(arq, 0), u16(arq, 0), u16(arq, uint32_t(prEntradas.size())), u16(arq, uint32_t(prEntradas.size()));
    u32(arq, uint32_t(central.size())), u32(arq, inicio), u16(arq, 0);
    return arq;
}

const char kNsXLSX[] = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";

// A sheet of those rows and the shared strings of one text; prDTD goes after the XML declaration.
std::string SheetXLSX(const std::string& prLinhas, const std::string& prDTD = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prDTD + "<worksheet " + kNsXLSX + "><sheetData>" + prLinhas +
           "</sheetData></worksheet>";
}

std::string SharedStringsXLSX(const std::string& prTexto, const std::string& prDTD = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + prDTD + "<sst " + kNsXLSX + "><si><t>" + prTexto + "</t></si></sst>";
}

const std::string kLinhaXLSX = "<row><c t=\"s\"><v>0</v></c></row>";

long CampoStatusXLSX(const char* prCampo) {
    std::ifstream f("/proc/self/status");
    for (std::string l; std::getline(f, l);)
        if (l.rfind(prCampo, 0) == 0) return std::atol(l.c_str() + std::strlen(prCampo));
    return -1;
}

// The workbook read in a child process: the message it was refused with ("lida" when it was read)
// and how far, in KB, the child's resident memory rose above what it had when the read began.
std::pair<std::string, long> LeEmFilhoXLSX(const std::string& prConteudo) {
    int fd[2];
    if (::pipe(fd) != 0) return {"sem pipe", -1};
    const pid_t p = ::fork();
    if (p == 0) {
        ::close(fd[0]);
        if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {   // the peak starts over here
            std::fputs("5", f);
            std::fclose(f);
        }
        const long antes = CampoStatusXLSX("VmRSS:");
        std::string m = "lida";
        try {
            TConversaoXLSXtoCSV::LeCelulasDeMemoria(prConteudo);
        } catch (const EConvertError& e) {
            m = e.Message;
        } catch (...) {
            m = "outra exceção";
        }
        const std::string r = std::to_string(CampoStatusXLSX("VmHWM:") - antes) + "\n" + m;
        if (::write(fd[1], r.data(), r.size()) < 0) ::_exit(1);
        ::_exit(0);
    }
    ::close(fd[1]);
    std::string r;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd[0], buf, sizeof buf)) > 0;) r.append(buf, size_t(n));
    ::close(fd[0]);
    int st = 0;
    ::waitpid(p, &st, 0);
    const size_t q = r.find('\n');
    if (q == std::string::npos) return {"o processo filho não respondeu", -1};
    return {r.substr(q + 1), std::atol(r.substr(0, q).c_str())};
}
}  // namespace

TEST(ConversaoXLSX, SameCellsAsAnOutsideReader) {
    const std::string p = TmpXLSX("ondrel_conv.xlsx");
    EscrevePlanilhaXLSX(p, {{"Código", "Nome", "Valor", "Data"},
                            {"#1", "Ana; Maria", "#1234.56", "@05/03/2024"},
                            {"#2", "", "#-0.5", "@29/02/2024", "", "fim"},
                            {"#3", "duas\nlinhas", "#1e-7", "", "\"aspas\""},
                            {"Código"}});
    const auto nossas = TConversaoXLSXtoCSV::LeCelulas(p, true);
    ASSERT_EQ(nossas.size(), 5u);
    EXPECT_EQ(nossas[1], (std::vector<std::string>{"1", "Ana; Maria", "1234.56", "05/03/2024"}));
    EXPECT_EQ(nossas[2], (std::vector<std::string>{"2", "", "-0.5", "29/02/2024", "", "fim"}));
    EXPECT_EQ(nossas[3][1], "duas linhas");
    EXPECT_EQ(TConversaoXLSXtoCSV::LeCelulas(p, false)[3][1], "duas\nlinhas");
    EXPECT_EQ(TConversaoXLSXtoCSV::ConverteLinhas(p)[1], "1;\"Ana; Maria\";1234.56;05/03/2024");
    if (!TemXlsx2csv()) GTEST_SKIP() << "xlsx2csv não instalado";
    auto deles = CelulasXlsx2csv(p);
    ASSERT_EQ(deles.size(), nossas.size());
    for (size_t r = 0; r < deles.size(); ++r) {
        SCOPED_TRACE(r);
        for (auto& c : deles[r]) c = StringReplace(c, "\n", " ", rfReplaceAll);
        // xlsx2csv writes numbers as floats where the workbook has integers ("1.0" stays "1")
        ASSERT_EQ(deles[r].size(), nossas[r].size());
        for (size_t c = 0; c < deles[r].size(); ++c) {
            double a, b;
            if (TryStrToFloat(StringReplace(deles[r][c], ".", ",", rfReplaceAll), a) &&
                TryStrToFloat(StringReplace(nossas[r][c], ".", ",", rfReplaceAll), b))
                EXPECT_DOUBLE_EQ(a, b) << deles[r][c] << " / " << nossas[r][c];
            else
                EXPECT_EQ(deles[r][c], nossas[r][c]);
        }
    }
}

TEST(ConversaoXLSX, RefusesWhatIsNoWorkbook) {
    const std::string p = TmpXLSX("ondrel_conv_ruim.xlsx");
    const std::vector<std::string> conteudos = {"", "texto simples", std::string("PK\x03\x04", 4) + std::string(100, '\0')};
    for (const auto& c : conteudos) {
        std::ofstream(p, std::ios::binary) << c;
        EXPECT_THROW(TConversaoXLSXtoCSV::LeCelulas(p), EConvertError);
    }
    EXPECT_THROW(TConversaoXLSXtoCSV::LeCelulas(TmpXLSX("nao_existe.xlsx")), EConvertError);
}

TEST(ConversaoXLSX, LibreOfficeCorrection) {
    EXPECT_EQ(CorrigeCVSLibreOffice({"\xEF\xBB\xBF" "a;\"b", "c\";d", "e;f"}), (std::vector<std::string>{"a;\"b c\";d", "e;f"}));
}

TEST(ConversaoXLSX, AnEntryIsReadAsItInflatesAndRefusedPastItsLimit) {
    // Random letters: deflate leaves about 3 KB of them.
    std::string ruido;
    for (uint32_t x = 12345; ruido.size() < 4600;) {
        x = x * 1103515245u + 12345u;
        ruido += char('a' + (x >> 16) % 26);
    }
    const TEntradaZip sheet = EntradaZip("xl/worksheets/sheet1.xml", SheetXLSX(kLinhaXLSX));
    const TEntradaZip grande = EntradaZip("xl/sharedStrings.xml", SharedStringsXLSX(std::string(40u * 1024u * 1024u, 'a')));
    const struct {
        const char* Caso;
        std::string Conteudo;
    } casos[] = {
        {"a 3 KB file claiming 167 MB",
         ZipXLSX({sheet, DeclarandoZip(EntradaZip("xl/sharedStrings.xml", SharedStringsXLSX(ruido)), 167u * 1024u * 1024u)})},
        {"40 MB claimed as they are", ZipXLSX({sheet, grande})},
        {"40 MB claimed as 1 KB", ZipXLSX({sheet, DeclarandoZip(grande, 1024)})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Caso) + ", a file of " + std::to_string(c.Conteudo.size()) + " bytes");
        EXPECT_LT(c.Conteudo.size(), 100u * 1024u);
        const auto [mensagem, kb] = LeEmFilhoXLSX(c.Conteudo);
        EXPECT_EQ(mensagem.rfind("Planilha XLSX inválida: a entrada xl/sharedStrings.xml descompactada passa de 16 MB, "
                                 "o limite para um arquivo de ", 0),
                  0u)
            << mensagem;
        EXPECT_GE(kb, 0);
        EXPECT_LT(kb, 50 * 1024) << "KB";
    }
    // A small file whose sheet inflates far beyond the ratio, but not beyond the floor, is read.
    std::string linhas;
    for (int i = 0; i < 100000; ++i) linhas += kLinhaXLSX;
    const std::string repetitiva =
        ZipXLSX({EntradaZip("xl/worksheets/sheet1.xml", SheetXLSX(linhas)), EntradaZip("xl/sharedStrings.xml", SharedStringsXLSX("ok"))});
    ASSERT_GT(SheetXLSX(linhas).size(), TConversaoXLSXtoCSV::kMaxRazaoEntrada * repetitiva.size());
    const auto celulas = TConversaoXLSXtoCSV::LeCelulasDeMemoria(repetitiva);
    ASSERT_EQ(celulas.size(), 100000u);
    EXPECT_EQ(celulas.back(), std::vector<std::string>{"ok"});
}

TEST(ConversaoXLSX, APartThatDeclaresADTDIsRefused) {
    const std::string linha = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>&x;</t></is></c></row>";
    const TEntradaZip sheet = EntradaZip("xl/worksheets/sheet1.xml", SheetXLSX(kLinhaXLSX));
    const struct {
        const char* Parte;
        std::vector<TEntradaZip> Entradas;
    } casos[] = {
        {"sharedStrings",
         {sheet, EntradaZip("xl/sharedStrings.xml", SharedStringsXLSX("&x;", "<!DOCTYPE sst [<!ENTITY x \"texto\">]>"))}},
        {"planilha",
         {EntradaZip("xl/worksheets/sheet1.xml", SheetXLSX(linha, "<!DOCTYPE worksheet [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"))}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Parte);
        try {
            TConversaoXLSXtoCSV::LeCelulasDeMemoria(ZipXLSX(c.Entradas));
            ADD_FAILURE() << "read";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "Planilha XLSX inválida: " + std::string(kMensagemXMLComDTD) + " (" + c.Parte + ")");
        }
    }
    // The same parts without their DTD are read.
    EXPECT_EQ(TConversaoXLSXtoCSV::LeCelulasDeMemoria(ZipXLSX({sheet, EntradaZip("xl/sharedStrings.xml", SharedStringsXLSX("texto"))})),
              (std::vector<std::vector<std::string>>{{"texto"}}));
}
