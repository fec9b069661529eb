// Texts of the shared enumerations and the lists and combos filled from type information.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/StdCtrls.h"

using namespace ondrel;

namespace {

// Pins the display texts attached to HR enumeration values and the way lists and combos are filled
// with them from type information. The tests hand a filler a type descriptor, read the resulting
// items back through Items as a plain vector and compare them with literal texts or counts. Others
// call the single-value description functions with ordinals inside and outside the declaration,
// turn a check-list text back into its index, and cut value names out of type information. The
// last test covers the marks of a check list box. Each test builds its own controls, so none
// depends on another.
std::vector<std::string> Items(const TStrings& s) {
    std::vector<std::string> r;
    for (int i = 0; i < s.Count(); ++i) r.push_back(s[i]);
    return r;
}

}  // namespace

TEST(PreencheCombosRH, ComboFromAnEnumerationSelectsTheFirstItem) {
    TComboBox cb;
    cb.Items().Add("velho");
    // The combo already holds "velho"; its absence from the expected items shows that filling
    // replaces the old content instead of adding to it.
    TPreencheCombosRH::combo(&cb, TypeInfo<TColSexo>());
    EXPECT_EQ(Items(cb.Items()), (std::vector<std::string>{"Feminino", "Masculino"}));
    EXPECT_EQ(cb.ItemIndex(), 0);
    EXPECT_EQ(cb.Text(), "Feminino");

    // The item's position is the value's ordinal.
    TPreencheCombosRH::combo(&cb, TypeInfo<TTipoCheckListBoxCalc>());   // a type the combo does not know
    // An unknown type still empties the combo and drops the selection, so the two items of the
    // previous call do not linger under a type they do not belong to.
    EXPECT_EQ(cb.Items().Count(), 0);
    EXPECT_EQ(cb.ItemIndex(), -1);
    TPreencheCombosRH::combo(&cb, TypeInfo<TOrVerba>());   // known to neither filler
    EXPECT_EQ(cb.Items().Count(), 0);
    TPreencheCombosRH::combo(&cb, TypeInfo<TTipoAlerta>());
    // This has to be an ASSERT: the next line indexes the items by ordinal, which makes sense only
    // once the list has its full length.
    ASSERT_EQ(cb.Items().Count(), 23);
    EXPECT_EQ(cb.Items()[tcOrgaoClasse], "Órgão de classe");

    TPreencheCombosRH::combo(&cb, TypeInfo<TTipoCalcPensaoCol>());   // only the first two values
    EXPECT_EQ(Items(cb.Items()), (std::vector<std::string>{"Normal", "Conforme RFB"}));

    TPreencheCombosRH::combo(&cb, TypeInfo<TTipoCalculoRH>());   // the framework's payroll types
    EXPECT_EQ(cb.Items().Count(), 11);
    // The combo item and the single-value description must agree, because the position in the
    // combo is used as the ordinal.
    EXPECT_EQ(cb.Items()[tcalcFerias], TPreencheCombosRH::GetDescTipoFolha(tcalcFerias));

    // There is nothing to compare here; the test passes if the call returns without touching the
    // null pointer.
    TPreencheCombosRH::combo(nullptr, TypeInfo<TColSexo>());   // no combo: nothing happens
}

TEST(PreencheCombosRH, ListsKnowTheirOwnTypes) {
    TStringList lista;
    lista.Add("antigo");
    // AddListaTipo appends, so "antigo" stays in front and the positions of the new items are
    // shifted by one. SetListaTipo below replaces the content, which is what keeps position and
    // ordinal equal.
    TPreencheCombosRH::AddListaTipo(lista, TypeInfo<TVerbaTipoRef>());
    EXPECT_EQ(Items(lista), (std::vector<std::string>{"antigo", "Valor", "Hora", "Dia", "Quantidade", "Percentual"}));
    TPreencheCombosRH::SetListaTipo(lista, TypeInfo<TVerbaBaseSF>());
    EXPECT_EQ(Items(lista), (std::vector<std::string>{"Não incide", "Integral", "Proporcional"}));

    // Which filler knows a type: list only, combo only, neither.
    struct Case {
        PTypeInfo Type;
        int InList;
        int InCombo;
    };
    // The two numbers are item counts, and 0 means that the filler does not know the type.
    // TGrauParentesco is the one case here that both fillers know, with 12 items in each.
    const Case cases[] = {
        {TypeInfo<TColPeriodoFormaPag>(), 4, 0},
        {TypeInfo<TTipoComboCalc>(), 19, 0},
        {TypeInfo<TTipoHipLeg>(), 0, 2},
        {TypeInfo<TFrequenciaExpCAGED>(), 0, 2},
        {TypeInfo<TColCondicaoIngresso>(), 0, 0},
        {TypeInfo<TTypeCodeRH>(), 0, 0},
        {TypeInfo<TGrauParentesco>(), 12, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Type->Name);
        // The list is reused from case to case, so a count of 0 also proves clearing:
        // TTipoComboCalc leaves 19 items, and TTipoHipLeg right after it must bring the count down
        // to 0.
        TPreencheCombosRH::SetListaTipo(lista, c.Type);
        EXPECT_EQ(lista.Count(), c.InList);
        TComboBox cb;
        TPreencheCombosRH::combo(&cb, c.Type);
        EXPECT_EQ(cb.Items().Count(), c.InCombo);
    }
}

// Each operation's text for a value without a text of its own and for ordinals outside the
// declaration (a stray stored value).
TEST(PreencheCombosRH, OtherOrdinalsGiveTheOperationsOwnText) {
    // Ordinal is a plain int so that a case can carry values which the enumeration does not
    // declare, such as -1 or 13.
    struct Case {
        const char* Op;
        std::function<std::string(int)> Desc;
        int Ordinal;
        const char* Text;
    };
    // There is no common fallback: depending on the operation it is "Não informado", "Nenhum", "99
    // - Não informado", an empty text or even a regular value such as "Mês". The number inside a
    // text is not the ordinal either: ordinal 6 of TipoASO reads 9, followed by a no-break space
    // that a normal blank would not match.
    const Case cases[] = {
        {"ClasseFunc none", TPreencheCombosRH::GetDescClasseFunc, cfNenhum, "Não informado"},
        {"ClasseFunc 13", TPreencheCombosRH::GetDescClasseFunc, 13, "Não informado"},
        {"ColDef 9", TPreencheCombosRH::GetDescColDef, 9, "Nenhuma"},
        {"GrauInst 13", TPreencheCombosRH::GetDescGrauInst, 13, "99 - Não informado"},
        {"RegimeTrab -1", TPreencheCombosRH::GetDescRegimeTrab, -1, "99 - Não informado"},
        {"GrauParentesco 10", TPreencheCombosRH::GetDescGrauParentesco, gpdpnFilho_Enteado_Univer_2grau, "Não informado"},
        {"TipoDSRFalta none", TPreencheCombosRH::GetDescTipoDSRFalta, tdfNenhuma, "Nenhum"},
        {"TipoDSRFalta 7", TPreencheCombosRH::GetDescTipoDSRFalta, 7, "Nenhum"},
        {"TipoVerbaFalta 2", TPreencheCombosRH::GetDescTipoVerbaFalta, 2, "Nenhum"},
        {"Tipo_1_3_Ferias 4", TPreencheCombosRH::GetDescTipo_1_3_Ferias, 4, "1/3 férias"},
        {"IndHorarioNoturno 3", TPreencheCombosRH::GetDescIndHorarioNoturno, 3, ""},
        {"OrigemCAT 2", TPreencheCombosRH::GetDescOrigemCAT, 2, ""},
        {"OrigemVerbas none", TPreencheCombosRH::GetDescOrigemVerbas, tovNenhum, ""},
        {"OrigemVerbas reembolso", TPreencheCombosRH::GetDescOrigemVerbas, tovReembolsoPlanoSaude, ""},
        {"OrigemVerbas 33", TPreencheCombosRH::GetDescOrigemVerbas, 33, ""},
        {"TipoFolhaCheckList todos", TPreencheCombosRH::GetDescTipoFolhaCheckList, clbTodos, "Não informado"},
        {"TipoFolhaCheckList 17", TPreencheCombosRH::GetDescTipoFolhaCheckList, 17, "Não informado"},
        {"FormaCalcAdiantamento 3", TPreencheCombosRH::GetComboFormaCalcAdiantamentoSalarialGeral, 3, "Percentual Proporcional"},
        {"RelatorioPrepSit 2", TPreencheCombosRH::GetDescRelatorioPrepSit, 2, "Não Informado"},
        {"TTipoAlerta none", TPreencheCombosRH::GetDescTTipoAlerta, tcNao, "Não informado"},
        {"TTipoAlerta 23", TPreencheCombosRH::GetDescTTipoAlerta, 23, "Não informado"},
        {"TipoProcessoJudicialRT 0", TPreencheCombosRH::GetDescTipoProcessoJudicialRT, 0, "0 - Não informado"},
        {"TipoRemuneracaoRT 8", TPreencheCombosRH::GetDescTipoRemuneracaoRT, 8, "0 - Não informado"},
        {"TipoParcelamento 2", TPreencheCombosRH::GetDescTipoParcelamento, 2, ""},
        {"TipoASO 6", TPreencheCombosRH::GetDescTipoASO, asoDemissional, "9\u00A0- Exame médico demissional"},
        {"ColTipoPagto 0", TPreencheCombosRH::GetDescColTipoPagto, ctcMensalista, "Mês"},
        {"ColTipoPagto 1", TPreencheCombosRH::GetDescColTipoPagto, ctcDiarista, "Dia"},
        {"ColTipoPagto 2", TPreencheCombosRH::GetDescColTipoPagto, ctcHorista, "Hora"},
        {"ColTipoPagto 3", TPreencheCombosRH::GetDescColTipoPagto, ctcComissionado, "Mês"},
        {"ColTipoPagto 4", TPreencheCombosRH::GetDescColTipoPagto, ctcHorista_especial, "Hora"},
        {"ColTipoPagto 5", TPreencheCombosRH::GetDescColTipoPagto, 5, "Mês"},
    };
    // EXPECT lets the remaining cases run after a mismatch, and Op names the failing one, since
    // several share the same text.
    for (const auto& c : cases) EXPECT_EQ(c.Desc(c.Ordinal), c.Text) << c.Op;
}

TEST(PreencheCombosRH, IndexOfACheckListText) {
    // Matching ignores case for unaccented letters only and needs the whole text: "Folha" does not
    // find "Folha normal". A text that matches nothing gives 0, the same as an empty one.
    const std::pair<const char*, int> cases[] = {
        {"férias", clbFerias},
        {"FéRIAS", clbFerias},
        {"FÉRIAS", 0},                    // accented letters compare as they stand
        {"Ferias", 0},
        {"Não informado", clbTodos},      // the first ordinal with that text
        {"NãO INFORMADO", clbTodos},
        {"13° salário", clb13Salario},    // degree sign
        {"13º salário", 0},               // ordinal indicator: another text
        {"aluguel", clbAluguel},
        {"Folha normal", clbFolhaNormal},
        {"", 0},
        {"Folha", 0},
    };
    for (auto [item, index] : cases)
        EXPECT_EQ(TPreencheCombosRH::GetIndexTipoFolhaCheckList(item), index) << item;
}

TEST(TypeInformation, ValueNamesFromAPosition) {
    // The last argument is a position counted from 1: from 4 on, "ctcHorista_especial" loses its
    // three-letter prefix and gives "Horista_especial".
    EXPECT_EQ(getStrType(TypeInfo<TColTipoCol>(), ctcHorista_especial, 4), "Horista_especial");
    EXPECT_EQ(getStrType(TypeInfo<TAvPResc>(), aprSem_Data, 4), "Sem_Data");
    // An ordinal outside the declaration has no name, so the result is empty instead of an error.
    EXPECT_EQ(getStrType(TypeInfo<TAvPResc>(), 9, 4), "");
    TComboBox cb;
    setStrListTypeCombo(TypeInfo<TColFormaPag>(), &cb, 4, 0);
    EXPECT_EQ(Items(cb.Items()), (std::vector<std::string>{"Mensal", "Quinzenal", "Diario", "Semanal"}));
    EXPECT_EQ(cb.ItemIndex(), 0);
}

TEST(StdCtrls, CheckListBoxKeepsAMarkPerItem) {
    TComponent owner;
    auto* cl = new TCheckListBox(&owner);
    cl->Items().Add("a");
    cl->Items().Add("b");
    // Items start unmarked; the mark set on item 1 below must leave item 0 alone.
    EXPECT_FALSE(cl->Checked(1));
    cl->SetChecked(1, true);
    EXPECT_TRUE(cl->Checked(1));
    EXPECT_FALSE(cl->Checked(0));
    // With two items the valid indexes are 0 and 1, and reading a mark past them throws. Selecting
    // past the end does not: it leaves ItemIndex at -1.
    EXPECT_THROW(cl->Checked(2), EListError);
    cl->SetItemIndex(5);
    EXPECT_EQ(cl->ItemIndex(), -1);
    cl->Clear();
    EXPECT_EQ(cl->Items().Count(), 0);
}
