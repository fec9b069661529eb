// The payroll-type check list: offered types in declaration order, ticks, recreation and the
// palette registration.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "core/uPaletaComponentes_RH.h"

using namespace ondrel;

// Drives the check list from code alone: the set of offered types builds the items, an item's
// index maps back to its type, and a second set reads and writes the ticks. The ticks live with
// the items, so whatever rebuilds the items drops them. The last test registers the component on
// its palette page and then creates it by class name.
TEST(CheckListBoxTipoCalculo, OffersTheChosenTypesInDeclarationOrder) {
    TCheckListBox_TipoCalculo_RH lista;
    EXPECT_TRUE(lista.GetTipoCalculos().Empty());
    EXPECT_FALSE(lista.HandleAllocated());
    // The set is given out of order, yet index 0 is clbFolhaNormal, because items follow the enum.
    // Filling it also allocates the handle, which reading the empty set had not done.
    lista.SetTipoCalculos({clbRescisao, clbFolhaNormal, clbFerias});
    EXPECT_TRUE(lista.HandleAllocated());
    ASSERT_EQ(lista.Items().Count(), 3);
    EXPECT_EQ(lista.Items()[0], "Folha normal");
    EXPECT_EQ(lista.Items()[1], "Férias");
    EXPECT_EQ(lista.Items()[2], "Rescisão");
    EXPECT_EQ(lista.GetTipoCalculo(1), clbFerias);
    EXPECT_EQ(lista.GetDescricao(2), "Rescisão");
    // The cast is unchecked, so it relies on each item's attached object being a
    // TObjCheckListBoxCalc.
    auto* obj = static_cast<TObjCheckListBoxCalc*>(lista.Items().Objects(0));
    EXPECT_EQ(obj->GetTipoCalculo(), clbFolhaNormal);
    EXPECT_EQ(obj->GetDescricao(), "Folha normal");
    EXPECT_EQ(lista.GetTipoCalculos(), (TTiposCheckListBoxCalc{clbFolhaNormal, clbFerias, clbRescisao}));
}

TEST(CheckListBoxTipoCalculo, TickedSet) {
    TCheckListBox_TipoCalculo_RH lista;
    lista.SetTipoCalculos({clbFolhaNormal, clbFerias, clbRescisao, clb13Salario});
    EXPECT_TRUE(lista.GetItemsSelecionados().Empty());
    // Types not offered are ignored.
    lista.SetItemsSelecionados({clbFerias, clb13Salario, clbPLR});
    EXPECT_EQ(lista.GetItemsSelecionados(), (TTiposCheckListBoxCalc{clbFerias, clb13Salario}));
    EXPECT_TRUE(lista.Checked(1));
    EXPECT_FALSE(lista.Checked(0));
    // Writing replaces the ticks.
    lista.SetItemsSelecionados({clbFolhaNormal});
    EXPECT_EQ(lista.GetItemsSelecionados(), (TTiposCheckListBoxCalc{clbFolhaNormal}));
    lista.UnCheckAll();
    EXPECT_TRUE(lista.GetItemsSelecionados().Empty());
    // Rebuilding the items loses the ticks, and so does a recreation of the window.
    lista.SetItemsSelecionados({clbFerias});
    // clbFerias is offered both before and after this call, and its tick is still not carried
    // over.
    lista.SetTipoCalculos({clbFerias, clbRescisao});
    EXPECT_TRUE(lista.GetItemsSelecionados().Empty());
    lista.SetItemsSelecionados({clbFerias});
    lista.RecreateWnd();
    // The items survive the recreation; only the ticks go.
    EXPECT_EQ(lista.Items().Count(), 2);
    EXPECT_TRUE(lista.GetItemsSelecionados().Empty());
    EXPECT_THROW(lista.GetTipoCalculo(5), EListError);
}

TEST(CheckListBoxTipoCalculo, EveryTypeHasAnEntry) {
    TCheckListBox_TipoCalculo_RH lista;
    TTiposCheckListBoxCalc todos;
    // The set is filled from the enum's own count, so a type added there changes the item count
    // and the literal 17 has to follow.
    for (int i = 0; i < EnumCount<TTipoCheckListBoxCalc>(); ++i) todos.Include(TTipoCheckListBoxCalc(i));
    lista.SetTipoCalculos(todos);
    ASSERT_EQ(lista.Items().Count(), 17);
    for (int i = 0; i < 17; ++i) EXPECT_EQ(lista.GetTipoCalculo(i), TTipoCheckListBoxCalc(i));
}

TEST(CheckListBoxTipoCalculo, RegisteredOnTheStandardPage) {
    uCheckListBox_TipoCalculo_RH::Register();
    const auto pagina = GetComponentesPaleta("RH Standard");
    EXPECT_NE(std::find(pagina.begin(), pagina.end(), "TCheckListBox_TipoCalculo_RH"), pagina.end());
    EXPECT_EQ(GetPaginaPaleta("TCheckListBox_TipoCalculo_RH"), "RH Standard");
    TComponent owner;
    // The lookup by name needs the registration above. The new component belongs to owner, so the
    // test does not delete it.
    TComponent* c = FindClass("TCheckListBox_TipoCalculo_RH").Create(&owner);
    EXPECT_EQ(c->ClassName(), "TCheckListBox_TipoCalculo_RH");
    EXPECT_EQ(owner.ComponentCount(), 1);
}
