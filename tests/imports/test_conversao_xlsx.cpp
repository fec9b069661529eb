// The workbook reader against workbooks written by libxlsxwriter and read by the outside tool
// xlsx2csv: the same cells (texts, numbers, dates, empty cells keeping their column), line
// breaks inside a cell suppressed, and files that are no workbook refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/SysUtils.h"
#include "framework/uConversaoXLSXtoCSV.h"
#include "support/PlanilhaXLSX.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {
std::string TmpXLSX(const std::string& n) { return (std::filesystem::temp_directory_path() / n).string(); }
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
    if (!TemXlsx2csv()) GTEST_SKIP() << "xlsx2csv is not installed";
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
