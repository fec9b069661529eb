/*
 * Exercises a memo of computed formula values, first as a list on its own and then as the member a
 * parser holds. Values go in through Add under a composite key, FormulaCalculada turns the same
 * key into a position, and GetFormulaCalc reads the typed slots at that position. The last test
 * checks that the parser's Clear empties this memo but keeps its compiled programs.
 */
#include <gtest/gtest.h>

#include <set>

#include "parser/uListaFormulaCalc.h"
#include "parser/uParserFormulaQEV.h"

using namespace ondrel;

namespace {

// Fills only the integer slot and leaves the others at zero or empty, so tests vary just the key:
// Ref, Nome, Args, Emp and Col.
int AddInt(TListaFormulaCalc& L, int Ref, const std::string& Nome, int Valor, int Emp = 0, int Col = 0,
           const TArgs* Args = nullptr) {
    return L.Add(Ref, Nome, Currency(), 0, 0, Valor, 0, false, TDateTime(), "", 0, Args, Emp, Col);
}

}  // namespace

TEST(ListaFormulaCalc, ChaveCompletaEPrimeiroValorGanha) {
    TListaFormulaCalc l;
    AddInt(l, 202402, "diasuteis", 20);
    AddInt(l, 202402, "diasuteis", 99);   // the first value stands
    AddInt(l, 202403, "diasuteis", 21);
    AddInt(l, 202402, "diasuteis", 18, 1, 5);
    int pos = -1;
    ASSERT_TRUE(l.FormulaCalculada(202402, "diasuteis", pos, nullptr, 0, 0));
    EXPECT_EQ(l.GetFormulaCalc(pos)->ValorInteger(), 20);
    ASSERT_TRUE(l.FormulaCalculada(202403, "diasuteis", pos, nullptr, 0, 0));
    EXPECT_EQ(l.GetFormulaCalc(pos)->ValorInteger(), 21);
    ASSERT_TRUE(l.FormulaCalculada(202402, "diasuteis", pos, nullptr, 1, 5));
    EXPECT_EQ(l.GetFormulaCalc(pos)->ValorInteger(), 18);
    // Only Col differs from the stored 1, 5 entry, and that alone is a miss.
    EXPECT_FALSE(l.FormulaCalculada(202402, "diasuteis", pos, nullptr, 1, 6));
    // Names are compared case-sensitively here, unlike identifiers in a formula.
    EXPECT_FALSE(l.FormulaCalculada(202402, "DIASUTEIS", pos, nullptr, 0, 0));
    EXPECT_FALSE(l.FormulaCalculada(202404, "diasuteis", pos, nullptr, 0, 0));
    // Four calls to Add leave three entries, because the repeated key added none.
    EXPECT_EQ(l.Count(), 3);
    // Positions run from 0 to 2; one past the end yields null.
    EXPECT_EQ(l.GetFormulaCalc(3), nullptr);

    l.Clear();
    EXPECT_EQ(l.Count(), 0);
    EXPECT_FALSE(l.FormulaCalculada(202402, "diasuteis", pos, nullptr, 0, 0));
}

TEST(ListaFormulaCalc, SlotsPorTipoERegistroDeArgumentos) {
    TListaFormulaCalc l;
    TArgs a{Variant(3), Variant(5)}, b{Variant(3)}, vazio;
    // Each slot gets a different value, so a swapped pair would show up below.
    int p1 = l.Add(202402, "VALPLANOSAUDETIT", Currency(123.45), 1.5, int8_t(-3), 7, int16_t(300), true,
                   TDateTime(45000), "x", 2.25, &a, 0, 0);
    int p2 = AddInt(l, 202402, "VALPLANOSAUDETIT", 1, 0, 0, &b);
    // An empty argument list and a null one are separate keys.
    int p3 = AddInt(l, 202402, "VALPLANOSAUDETIT", 2, 0, 0, &vazio);
    int p4 = AddInt(l, 202402, "VALPLANOSAUDETIT", 3);
    EXPECT_EQ(std::set<int>({p1, p2, p3, p4}).size(), 4u);   // four distinct keys

    int pos;
    ASSERT_TRUE(l.FormulaCalculada(202402, "VALPLANOSAUDETIT", pos, &a, 0, 0));
    const TFormulaCalc& f = *l.GetFormulaCalc(pos);
    EXPECT_EQ(f.ValorCurrency(), Currency(123.45));
    EXPECT_EQ(f.ValorDouble(), 1.5);
    EXPECT_EQ(f.ValorShortInt(), -3);
    EXPECT_EQ(f.ValorInteger(), 7);
    EXPECT_EQ(f.ValorSmallInt(), 300);
    EXPECT_TRUE(f.ValorBoolean());
    EXPECT_EQ(f.ValorDateTime().Val, 45000);
    EXPECT_EQ(f.ValorString(), "x");
    EXPECT_EQ(f.ValorExtended(), 2.25);
    // A null Args finds p4's value 3, not the 2 stored under the empty list.
    ASSERT_TRUE(l.FormulaCalculada(202402, "VALPLANOSAUDETIT", pos, nullptr, 0, 0));
    EXPECT_EQ(l.GetFormulaCalc(pos)->ValorInteger(), 3);
}

TEST(ListaFormulaCalc, ClearDoParserEsvaziaOMemoEMantemCompilados) {
    TParserFormulaQEV p(nullptr);
    p.Execute("1 + 1", 1, "202402", "", "", 6, "", nullptr);
    AddInt(*p.FListaForm, 202402, "diasuteis", 20);
    p.Clear();
    EXPECT_EQ(p.FListaForm->Count(), 0);
    p.Execute("1 + 1", 1, "202402", "", "", 6, "", nullptr);
    // Still 1: the second Execute reused the program compiled before Clear.
    EXPECT_EQ(p.QtdeCompilacoes(), 1);
}
