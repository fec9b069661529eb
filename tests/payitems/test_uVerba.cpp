// Pay-item texts: the fifty mirror-group names, the combo texts and their "Não informado".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/StdCtrls.h"
#include "payitems/uVerba.h"

using namespace ondrel;

// A default-constructed TVerba is enough here: the test opens no database and only asks for texts
// by code.
TEST(Verba, MirrorGroupNamesAndTexts) {
    TVerba v;
    // The position in this list is the ordinal cast to TVerbaEspelho, so order matters: index 0 is
    // "Adiantamento Salarial" and index 30 is "Férias". A value inserted in the middle of the
    // enumeration shifts every later name.
    const std::vector<std::string> nomes = {
        "Adiantamento Salarial", "Licença Maternidade", "Licença Maternidade Empresa", "Auxílio Doença",
        "Auxílio Doença (Rel.Trabalho)", "Auxílio Doença (Menor/igual a carência vigente)", "Acidente de Trabalho",
        "Acidente de Trabalho (Menor/igual a carência vigente)", "Serviço Militar", "Mandato Sindical",
        "Aposentadoria por Invalidez", "Outras Situações", "Adiantamento 13º", "13º Salário", "Complemento 13º",
        "Adiant.13º Sit. Mat. Empresa", "Adiant.13º Sit. Aux. Doença", "Adiant.13º Sit. Doença Rel.Trab.",
        "Adiant.13º Sit. Acid. Trabalho", "Adiant.13º Sit. Serviço Militar", "13º Sit. Mat. Empresa",
        "13º Sit. Aux. Doença", "13º Sit. Doença Rel Trab", "13º Sit. Acid. Trabalho", "13º Sit. Serviço Militar",
        "Compl.13º Sit. Mat. Empresa", "Compl.13º Sit. Aux. Doença", "Compl.13º Sit. Doença Rel Trab",
        "Compl.13º Sit. Acid. Trabalho", "Compl.13º Sit. Serviço Militar", "Férias", "Abono Pecuniário",
        "Férias em Dobro", "Abono Pecuniário em Dobro", "Férias Folha", "Abono Pecuniário Folha",
        "Férias em Dobro Folha", "Abono Pec. em Dobro Folha", "Férias Complementar", "Abono Pec. Complementar",
        "Rescisão", "Rescisão Indenizada", "13º Rescisão", "13º Rescisão Indenizada", "13º Rescisão Situação",
        "13º Rescisão Situação Ac", "Férias Rescisão", "Férias Rescisão Indenizada", "Férias Vencidas Rescisão",
        "Férias em Dobro Rescisão"};
    // The loop runs to the size of the list, so without this check a name dropped from its end
    // would simply go untested.
    ASSERT_EQ(nomes.size(), 50u);
    for (size_t i = 0; i < nomes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v.getDescEspelho(static_cast<TVerbaEspelho>(i)), nomes[i]);
    }

    // The first three getters are asked for their last code and the one after it: reference kinds
    // end at 4, so 5 already gives "Não informado".
    struct Caso {
        std::string Obtido, Esperado;
    } casos[] = {
        {v.GetDescTipoRef(4), "Percentual"},   {v.GetDescTipoRef(5), "Não informado"},
        {v.GetDescBaseSF(2), "Proporcional"},  {v.GetDescBaseSF(3), "Não informado"},
        {v.GetDescIncidencias(3), "13º salário"}, {v.GetDescIncidencias(4), "Não informado"},
        {v.GetDescProvDesc(0), "Provento"},    {v.GetDescProvDesc(3), "OutrosDescontos"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.Obtido, c.Esperado);

    // One combo serves all four fillers, so the exact counts also prove that each filler replaces
    // the previous items. If they appended, the second count would be 3 + 4 = 7 instead of 4.
    TComboBox combo;
    v.pComboBaseSF(&combo);
    ASSERT_EQ(combo.Items().Count(), 3);
    EXPECT_EQ(combo.Items()[0], "Não incide");
    EXPECT_EQ(combo.Items()[2], "Proporcional");
    v.pComboProvDesc(&combo);
    ASSERT_EQ(combo.Items().Count(), 4);
    EXPECT_EQ(combo.Items()[2], "Informativas proventos");
    v.pComboTipoRef(&combo);
    EXPECT_EQ(combo.Items().Count(), 5);
    // Item 1 is "Folha normal" only if the earlier fillers' items are gone.
    v.pComboIncidencias(&combo);
    EXPECT_EQ(combo.Items()[1], "Folha normal");
}
