// The pay-item classification tree: codes of the four levels in both directions and the
// one-third vacation bonus test.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/uConstsRH.h"
#include "payitems/uUtil_RH.h"

using namespace ondrel;

namespace {

// Every value with a code converts to it and back to itself; values without a code give the
// empty text; codes are unique within a level and have the level's length.
template <class E>
void CheckRoundTrip(std::string (*ToString)(E), E (*FromString)(const std::string&), size_t prTamanho,
                    int prSemCodigo) {
    std::set<std::string> codes;
    int semCodigo = 0;
    for (int i = 0; i < EnumCount<E>(); ++i) {
        const std::string code = ToString(E(i));
        if (code.empty()) {
            ++semCodigo;
            continue;
        }
        EXPECT_EQ(code.size(), prTamanho) << code;
        EXPECT_TRUE(codes.insert(code).second) << code << " stands for two values";
        EXPECT_EQ(int(FromString(code)), i) << code;
        // A pay item's thirteen-character code converts to its ancestor at this level.
        EXPECT_EQ(int(FromString(code + std::string(13 - prTamanho, '1'))), i) << code;
    }
    EXPECT_EQ(semCodigo, prSemCodigo + 1);   // the none value has no code either
}

}  // namespace

TEST(ClassificacaoVerbas, EveryCodedValueRoundTrips) {
    CheckRoundTrip(ClasseVerbaNivel1ToString, StringToClasseVerbaNivel1, 1, 0);
    CheckRoundTrip(ClasseVerbaNivel2ToString, StringToClasseVerbaNivel2, 5, 0);
    CheckRoundTrip(ClasseVerbaNivel3ToString, StringToClasseVerbaNivel3, 7, 4);
    CheckRoundTrip(ClasseVerbaNivel4ToString, StringToClasseVerbaNivel4, 9, 5);
}

TEST(ClassificacaoVerbas, CodesOfValuesDeclaredOutOfOrder) {
    const std::pair<std::string, std::string> cases[] = {
        {ClasseVerbaNivel1ToString(cvN1_FolhaNormal), "0"},
        {ClasseVerbaNivel1ToString(cvN1_Automaticas), "9"},
        {ClasseVerbaNivel2ToString(cvN2_Salarios), "0.001"},
        {ClasseVerbaNivel2ToString(cvN2_Obrigacoes), "0.004"},
        {ClasseVerbaNivel2ToString(cvN2_Carencia_Situacao), "0.020"},
        {ClasseVerbaNivel3ToString(cvN3_SalarioHora), "0.001.1"},
        {ClasseVerbaNivel4ToString(cvN4_ReembolsoPlanoSaude), "0.850.1.0"},
        {ClasseVerbaNivel4ToString(cvN4_VerbasNegativasDescontos), "0.855.2.0"},
        {ClasseVerbaNivel4ToString(cvN4_IRRFCompl13SalarioFN), "9.010.1.A"},
        {ClasseVerbaNivel1ToString(cvN1_Nenhuma), ""},
        {ClasseVerbaNivel3ToString(cvN3_13ProvidenciaComplementar), ""},
        {ClasseVerbaNivel4ToString(cvN4_AdiantamentoSalarialCredTrabIR), ""},
        {ClasseVerbaNivel4ToString(TClasseVerbaNivel4(1153)), ""},   // outside the declaration
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(code, expected);
}

TEST(ClassificacaoVerbas, TextToValueTakesTheLevelsPrefix) {
    const std::string item = "0.001.0.0.001";
    EXPECT_EQ(StringToClasseVerbaNivel1(item), cvN1_FolhaNormal);
    EXPECT_EQ(StringToClasseVerbaNivel2(item), cvN2_Salarios);
    EXPECT_EQ(StringToClasseVerbaNivel3(item), cvN3_SalarioMensal);
    EXPECT_EQ(StringToClasseVerbaNivel4(item), cvN4_Salarios);

    const std::pair<std::string, TClasseVerbaNivel2> nivel2[] = {
        {"0.00", cvN2_Nenhuma},            // too short
        {"", cvN2_Nenhuma},
        {" 0.001", cvN2_Nenhuma},          // a leading blank shifts the code out of the prefix
        {"0.001 ", cvN2_Salarios},
        {"\t0.00", cvN2_Nenhuma},
        {"0.020.0", cvN2_Carencia_Situacao},
        {"0.011", cvN2_Nenhuma},           // a code no value carries
        {"x.001", cvN2_Nenhuma},
        {"0,001", cvN2_Nenhuma},
    };
    for (const auto& [text, value] : nivel2) EXPECT_EQ(StringToClasseVerbaNivel2(text), value) << text;

    EXPECT_EQ(StringToClasseVerbaNivel1(" "), cvN1_Nenhuma);
    EXPECT_EQ(StringToClasseVerbaNivel1("5.001"), cvN1_13Salario);
    // A level-4 code whose level-3 parent is missing from the tree.
    EXPECT_EQ(StringToClasseVerbaNivel3("0.850.1.0"), cvN3_Nenhuma);
    EXPECT_EQ(StringToClasseVerbaNivel4("0.850.1.0"), cvN4_ReembolsoPlanoSaude);
    // The letter of an eleventh sibling only in capitals.
    EXPECT_EQ(StringToClasseVerbaNivel4("9.010.1.A"), cvN4_IRRFCompl13SalarioFN);
    EXPECT_EQ(StringToClasseVerbaNivel4("9.010.1.a"), cvN4_Nenhuma);
    EXPECT_EQ(StringToClasseVerbaNivel4("9.010.1.A\r\n"), cvN4_IRRFCompl13SalarioFN);
    EXPECT_EQ(StringToClasseVerbaNivel3("8.001.9"), cvN3_SituacaoMaternidadeAgrupada);
}

// The income-tax incidence table holds level-4 codes of the tree.
TEST(ClassificacaoVerbas, IncomeTaxTableHoldsLevel4Codes) {
    for (const char* code : C_CLASSIFICACOES_INCIDENCIA_IR) {
        TClasseVerbaNivel4 v = StringToClasseVerbaNivel4(code);
        EXPECT_NE(v, cvN4_Nenhuma) << code;
        EXPECT_EQ(ClasseVerbaNivel4ToString(v), code);
    }
}

TEST(ClassificacaoVerbas, OneThirdVacationBonus) {
    const std::pair<const char*, bool> cases[] = {
        {"3.002", true},          {"3.002.0.0.001", true}, {"3.006.1", true},
        {"3.004", true},          {"3.008.0.0", true},     {"7.012.0.0.005", true},
        {"7.021", true},          {"7.031", true},         {"7.033.0", true},
        {"0.110.0", true},        {"0.130.0.1", true},     {"0.150.0.0.002", true},
        {"0.170.0.0.001", true},  {"3.001", false},        {"3.001.0.0.001", false},
        {"0.110.1", false},       {"0.110", false},        {"", false},
        {" 3.002", false},        {"3.00", false},         {"7.030.0.0", false},
    };
    for (auto [code, expected] : cases) EXPECT_EQ(IsVerbaUmTerco(code), expected) << '"' << code << '"';
}
