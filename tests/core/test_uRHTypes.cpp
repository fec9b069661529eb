// The shared enumerations: names, ordinals, texts and sets line up, and the stored ordinals are the
// ones the database holds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/uRHTypes.h"
#include "framework/SysUtils.h"

using namespace ondrel;

namespace {

bool IsValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (int k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n;
    }
    return true;
}

}  // namespace

// Every enumeration of the unit: each value name maps back to its own ordinal, the walk over the
// type information stops exactly after the last value, names are unique across the whole unit (the
// enumerations are unscoped), and texts exist for every value and for any other ordinal.
TEST(RHTypes, EveryEnumerationLinesUp) {
    const auto& all = RHTypesAll();
    ASSERT_GT(all.size(), 160u);
    std::set<std::string> typeNames, valueNames;
    for (PTypeInfo t : all) {
        SCOPED_TRACE(t->Name);
        EXPECT_TRUE(typeNames.insert(t->Name).second) << "enumeration listed twice";
        ASSERT_GT(t->Count, 0);
        int walked = 0;
        while (GetEnumValue(t, GetEnumName(t, walked)) == walked) ++walked;
        EXPECT_EQ(walked, t->Count);
        for (int i = 0; i < t->Count; ++i) {
            const std::string name = GetEnumName(t, i);
            EXPECT_FALSE(name.empty());
            EXPECT_TRUE(valueNames.insert(UpperCase(name)).second) << name << " is declared twice";
            if (t->Texts) {
                ASSERT_NE(t->Texts[i], nullptr) << name;
                EXPECT_TRUE(IsValidUtf8(t->Texts[i])) << name;
                EXPECT_EQ(EnumText(t, i), t->Texts[i]);
            }
        }
        if (t->Texts) {
            ASSERT_NE(t->OtherText, nullptr);
            EXPECT_EQ(EnumText(t, -1), t->OtherText);
            EXPECT_EQ(EnumText(t, t->Count), t->OtherText);
            EXPECT_EQ(EnumText(t, 70000), t->OtherText);
        }
        EXPECT_EQ(GetEnumName(t, t->Count), "");
        EXPECT_EQ(GetEnumName(t, -1), "");
    }
}

// The enumerators the code uses are the names of the type information, at the same ordinals.
TEST(RHTypes, EnumeratorsMatchTheirNames) {
    struct Case {
        PTypeInfo Type;
        const char* Name;
        int Value;
    };
    const Case cases[] = {
        {TypeInfo<TColDef>(), "csAuditiva", csAuditiva},
        {TypeInfo<TTipoCheckListBoxCalc>(), "clbTodos", clbTodos},
        {TypeInfo<TClasseVerbaNivel2>(), "CVN2_Parcelamentos", CVN2_Parcelamentos},
        {TypeInfo<TClasseVerbaNivel3>(), "cvN3_AdiantamentosParcels", cvN3_AdiantamentosParcels},
        {TypeInfo<TClasseVerbaNivel4>(), "cnN4_13SalMensalidadeSindical", cnN4_13SalMensalidadeSindical},
        {TypeInfo<TClasseVerbaNivel4>(), "cvN4_OutrosIndevido13", cvN4_OutrosIndevido13},
        {TypeInfo<TTypeCodeRH>(), "tcPrepSitDiaPD", tcPrepSitDiaPD},
        {TypeInfo<TTypeConvenioSaude>(), "Dependente", Dependente},
        {TypeInfo<TTabelaCalculoRH>(), "ttabCalcServicos", ttabCalcServicos},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetEnumValue(c.Type, c.Name), c.Value) << c.Name;
        EXPECT_EQ(GetEnumName(c.Type, c.Value), c.Name);
    }
    EXPECT_EQ(GetEnumValue(TypeInfo<TColSexo>(), "CSFEMININO"), csFeminino);   // names ignore case
    EXPECT_EQ(GetEnumValue(TypeInfo<TColSexo>(), "csOutro"), -1);
}

// Ordinals are stored in the database and pasted into SQL: the sizes of the enumerations and the
// ordinals of values declared out of code order are fixed.
TEST(RHTypes, OrdinalsAndSizesAreTheStoredOnes) {
    struct Count {
        PTypeInfo Type;
        int Values;
    };
    const Count counts[] = {
        {TypeInfo<TClasseVerbaNivel1>(), 11}, {TypeInfo<TClasseVerbaNivel2>(), 149},
        {TypeInfo<TClasseVerbaNivel3>(), 384}, {TypeInfo<TClasseVerbaNivel4>(), 1153},
        {TypeInfo<TTypeCodeRH>(), 199},       {TypeInfo<TVerbaEspelho>(), 50},
        {TypeInfo<TComponenteModular>(), 39}, {TypeInfo<TTipoCheckListBoxCalc>(), 17},
        {TypeInfo<TOrVerba>(), 33},           {TypeInfo<TTipoAlerta>(), 23},
        {TypeInfo<TTipoCalculoRH>(), 11},     {TypeInfo<TTipoComboCalc>(), 19},
        {TypeInfo<TTabelaCalculoRH>(), 14},   {TypeInfo<TSituacaoFuncionario>(), 9},
    };
    for (const auto& c : counts) EXPECT_EQ(c.Type->Count, c.Values) << c.Type->Name;

    const std::pair<int, int> ordinals[] = {
        {cvN1_Automaticas, 10},         {cvN2_Salarios, 1},
        {cvN2_Obrigacoes, 4},           {cvN2_Carencia_Situacao, 11},
        {cvN3_AdiantamentosParcels, 383}, {cvN4_OutrosIndevido13, 1152},
        {tcPrepSitDiaPD, 198},          {clbTodos, 11},
        {clbAluguel, 16},               {tcalcMedias, 10},
        {ccCompetenciaeSocial, 18},     {ttabCalcNormal, 6},
        {tovCreditoTrabalhador, 32},    {tcAfastadosMesInteiro, 8},
    };
    for (auto [value, ordinal] : ordinals) EXPECT_EQ(value, ordinal);

    static_assert(sizeof(TClasseVerbaNivel1) == 1 && sizeof(TClasseVerbaNivel2) == 1);
    static_assert(sizeof(TClasseVerbaNivel3) == 2 && sizeof(TClasseVerbaNivel4) == 2);
    static_assert(sizeof(TTypeCodeRH) == 1);
    // A kind kept in one byte reads back unsigned.
    uint8_t stored = tcPrepSitDiaPD;
    EXPECT_EQ(TTypeCodeRH(stored), tcPrepSitDiaPD);
    EXPECT_EQ(int(TTypeCodeRH(stored)), 198);
}

TEST(RHTypes, SetsAreBitsetsOverTheirEnumerations) {
    TTiposCheckListBoxCalc tipos{clbFolhaNormal, clbAluguel};
    EXPECT_TRUE(tipos.Contains(clbAluguel));
    EXPECT_FALSE(tipos.Contains(clbFerias));
    tipos.Include(clbFerias).Exclude(clbFolhaNormal);
    EXPECT_EQ(tipos.Count(), 2);

    TSituacoesFuncionario a{tcSomenteAtivos, tcSomenteDemitidos};
    TSituacoesFuncionario b{tcSomenteDemitidos, tcAfastadosMesInteiro};
    EXPECT_EQ(a + b, (TSituacoesFuncionario{tcSomenteAtivos, tcSomenteDemitidos, tcAfastadosMesInteiro}));
    EXPECT_EQ(a - b, TSituacoesFuncionario{tcSomenteAtivos});
    EXPECT_EQ(a * b, TSituacoesFuncionario{tcSomenteDemitidos});
    EXPECT_TRUE((a * b) <= a);
    EXPECT_TRUE(TClasseFuncs{}.Empty());

    std::string members;
    for (TVerbaIncidencia v : TVerbaIncidencias{vi13_Salario, viNao_Incide})
        members += GetEnumName(TypeInfo<TVerbaIncidencia>(), v) + ";";
    EXPECT_EQ(members, "viNao_Incide;vi13_Salario;");   // ordinal order

    // An ordinal outside the enumeration (a stray stored value) is never a member.
    EXPECT_FALSE(TTabelasCalculoRH{ttabCalcServicos}.Contains(TTabelaCalculoRH(14)));
    EXPECT_EQ(TTabelasCalculoRH{}.Include(TTabelaCalculoRH(200)).Count(), 0);
}
