// The employee-situation combo: offered situations in declaration order, the chosen one and the
// palette registration.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/uComboBox_SituacaoCol_RH.h"
#include "core/uPaletaComponentes_RH.h"

using namespace ondrel;

TEST(ComboBoxSituacaoCol, ANewComboOffersTheNineSituations) {
    TComboBox_SituacaoCol_RH combo;
    EXPECT_EQ(combo.GetTiposComboOrdenacao().Count(), 9);
    // The offered set is complete from construction; the item list is examined once the handle has
    // been asked for.
    combo.HandleNeeded();
    ASSERT_EQ(combo.Items().Count(), 9);
    EXPECT_EQ(combo.Items()[0], "Somente os ativos");
    EXPECT_EQ(combo.Items()[8], "Afastados o mês inteiro");
    EXPECT_EQ(combo.ItemIndex(), 0);
    EXPECT_EQ(combo.Text(), "Somente os ativos");
    EXPECT_EQ(combo.GetWidth(), 280);
    EXPECT_EQ(combo.GetTipoSituacao(), tcSomenteAtivos);
    // Choosing by situation moves the selection, so the visible text has to follow.
    combo.SetTipoSituacao(tcAtivosSemDemComTransf);
    EXPECT_EQ(combo.GetTipoSituacao(), tcAtivosSemDemComTransf);
    EXPECT_EQ(combo.Text(), "Ativos sem demitidos com transferência no mês");
}

TEST(ComboBoxSituacaoCol, OfferedSetInDeclarationOrder) {
    TComboBox_SituacaoCol_RH combo;
    combo.SetTiposComboOrdenacao({tcSomenteDemitidos, tcTodosFuncionarios});
    ASSERT_EQ(combo.Items().Count(), 2);
    EXPECT_EQ(combo.Items()[0], "Todos");
    EXPECT_EQ(combo.Items()[1], "Somente os demitidos");
    EXPECT_EQ(combo.GetTipoSituacao(), tcTodosFuncionarios);
    combo.SetTipoSituacao(tcSomenteDemitidos);
    EXPECT_EQ(combo.GetTipoSituacao(), tcSomenteDemitidos);
    // A situation not offered keeps the selection.
    combo.SetTipoSituacao(tcSomenteAtivos);
    // The request is ignored without an exception, so a caller that needs to know has to read the
    // situation back.
    EXPECT_EQ(combo.GetTipoSituacao(), tcSomenteDemitidos);
    // A new offered set selects its first item again.
    combo.SetTiposComboOrdenacao({tcSomenteDemitidos, tcAfastadosMesInteiro});
    EXPECT_EQ(combo.GetTipoSituacao(), tcSomenteDemitidos);
}

TEST(ComboBoxSituacaoCol, NothingOfferedNothingToRead) {
    TComboBox_SituacaoCol_RH combo;
    combo.SetTiposComboOrdenacao({});
    EXPECT_EQ(combo.Items().Count(), 0);
    // With no items there is no selection: the index is -1 and the text empty, while the width
    // stays the same.
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
    EXPECT_EQ(combo.GetWidth(), 280);
    try {
        // No situation can be returned for index -1, so the read raises. FAIL leaves the test at
        // once, and the lines after the block run only if the exception came.
        combo.GetTipoSituacao();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "Index is out of bound");
    }
    // Unlike reading, setting a situation on an empty combo does not raise and changes nothing.
    combo.SetTipoSituacao(tcSomenteAtivos);
    EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST(ComboBoxSituacaoCol, RegisteredOnTheStandardPage) {
    uComboBox_SituacaoCol_RH::Register();
    const auto pagina = GetComponentesPaleta("RH Standard");
    EXPECT_NE(std::find(pagina.begin(), pagina.end(), "TComboBox_SituacaoCol_RH"), pagina.end());
    EXPECT_EQ(GetPaginaPaleta("TComboBox_SituacaoCol_RH"), "RH Standard");
    TComponent owner;
    // The class must also be creatable by its name alone, which is how a stored form refers to it.
    // The new component is handed to the owner and not deleted here.
    TComponent* c = FindClass("TComboBox_SituacaoCol_RH").Create(&owner);
    EXPECT_EQ(c->ClassName(), "TComboBox_SituacaoCol_RH");
    // Registering twice keeps one place on the page.
    uComboBox_SituacaoCol_RH::Register();
    const auto again = GetComponentesPaleta("RH Standard");
    EXPECT_EQ(std::count(again.begin(), again.end(), "TComboBox_SituacaoCol_RH"), 1);
}
