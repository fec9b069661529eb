// Holders passed between engines, the weekday pairs put in order across midnight and the
// health-plan values by pay item.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "core/uClasses_RH.h"
#include "framework/DateUtils.h"
#include "framework/Encoding.h"

using namespace ondrel;

namespace {
// Checks data holders, the person list of a guide's company, the ordering of weekday pairs and the
// sharing of health-plan amounts, all in memory except for one dump to a temporary file. Times are
// fractions of a day, so the whole part of a value counts the days after the starting one. H
// builds such a fraction, and Hora compares a result with it plus a number of days.
TDateTime H(int h, int m) { return EncodeTime(h, m, 0, 0); }
::testing::AssertionResult Hora(TDateTime t, double dias, int h, int m) {
    // Day 1 at 03:00 is 1 + 3/24 = 1.125.
    const double esperado = dias + H(h, m).Val;
    // The tolerance of 1e-9 day is under a tenth of a millisecond, enough to absorb floating-point
    // rounding from adding whole days.
    if (std::fabs(t.Val - esperado) < 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << t.Val << " != " << esperado;
}
}  // namespace

TEST(ClassesRH, HoldersStartClearAndCopy) {
    TAlteraColCon a;
    EXPECT_EQ(a.FClasse, 0);
    EXPECT_FALSE(a.FContribSindical);
    a.FClasse = 3;
    a.FDataOpcaoFGTS = "01/01/2000";
    a.FPercFGTS = Currency(8);
    a.SetContribSindical(true);
    EXPECT_TRUE(a.FContribSindical);
    // The fields filled above cover a number, a text, an amount and a flag, so the reset is
    // checked for each kind.
    a.Clear();
    EXPECT_EQ(a.FClasse, 0);
    EXPECT_EQ(a.FDataOpcaoFGTS, "");
    EXPECT_EQ(a.FPercFGTS, Currency());
    EXPECT_FALSE(a.FContribSindical);

    TParametrosRelatorio_RH p;
    EXPECT_EQ(p.GetOrdemImpressao(), coCodigo);
    EXPECT_EQ(p.GetSitColaborador(), tcTodosFuncionarios);
    EXPECT_EQ(p.GetPaginaInicial(), 1);
    EXPECT_EQ(p.GetSindicatos(), "");

    // The fields get values that differ from one another within each kind, so one that Assign
    // skipped or swapped would show up below. A new field needs a line here and a check after the
    // copy.
    TRetConsPerAquis r1, r2;
    r1.FIniPerAquis = "01/01/2023";
    r1.FFimPerAquis = "31/12/2023";
    r1.FIniPerGozo = "01/02/2024";
    r1.FFimPerGozo = "01/03/2024";
    r1.FRefAbo = 202402;
    r1.FCodFe = 4;
    r1.FCodEmp = 1;
    r1.FCodCol = 2;
    r1.FColetivas = true;
    r1.FQtdDiasFer = Currency(20);
    r1.FQtdDiasAbo = Currency(10);
    r1.FDataPgtoFer = "30/01/2024";
    r2.Assign(r1);
    EXPECT_EQ(r2.FIniPerAquis, r1.FIniPerAquis);
    EXPECT_EQ(r2.FFimPerAquis, r1.FFimPerAquis);
    EXPECT_EQ(r2.FIniPerGozo, r1.FIniPerGozo);
    EXPECT_EQ(r2.FFimPerGozo, r1.FFimPerGozo);
    EXPECT_EQ(r2.FRefAbo, 202402);
    EXPECT_EQ(r2.FCodFe, 4);
    EXPECT_EQ(r2.FCodEmp, 1);
    EXPECT_EQ(r2.FCodCol, 2);
    EXPECT_TRUE(r2.FColetivas);
    EXPECT_EQ(r2.FQtdDiasFer, Currency(20));
    EXPECT_EQ(r2.FQtdDiasAbo, Currency(10));
    EXPECT_EQ(r2.FDataPgtoFer, "30/01/2024");

    TDadosSensiveisRT d1, d2;
    d1.FCodCol = 5;
    d1.FNomCol = "Ana";
    d1.FCPFCol = "12345678901";
    d1.FDtNasc = 30000;
    d1.FRespDireto = true;
    d1.FDataEvento = 45000;
    // The target starts with another name, which shows that the copy overwrites and does not just
    // fill blanks.
    d2.FNomCol = "outro";
    d2.Assigned(d1);
    EXPECT_EQ(d2.FCodCol, 5);
    EXPECT_EQ(d2.FNomCol, "Ana");
    EXPECT_EQ(d2.FCPFCol, "12345678901");
    EXPECT_EQ(d2.FDtNasc.Val, 30000);
    EXPECT_TRUE(d2.FRespDireto);
    EXPECT_EQ(d2.FDataEvento.Val, 45000);

    TConsSegDesemp c;
    // The initial value is the blank mask with its punctuation, not an empty string, so a plain
    // test for emptiness would not recognise an unfilled number.
    EXPECT_EQ(c.FPis, "   .     .  - ");
    EXPECT_EQ(c.FCodSD, 0);

    TDadosBaixaAutomatica b;
    EXPECT_TRUE(b.FListaCCBaixa.empty());
    b.AddArrayBaixa("1.01", 2, Currency(150.5));
    ASSERT_EQ(b.FListaCCBaixa.size(), 1u);
    EXPECT_EQ(b.FListaCCBaixa[0].wClassCC, "1.01");
    EXPECT_EQ(b.FListaCCBaixa[0].wPlanoCC, 2);
    EXPECT_EQ(b.FListaCCBaixa[0].wValor, Currency(150.5));

    TItemEsp i;
    EXPECT_EQ(i.GetFormulaBaseString(), "FALSE");
    i.FFormulaBase = true;
    EXPECT_EQ(i.GetFormulaBaseString(), "TRUE");

    // A single boolean is passed, and both parameters come out true.
    TCompParamBoolean pb(nullptr, true);
    EXPECT_TRUE(pb.Param1);
    EXPECT_TRUE(pb.Param2);
}

// The key joins company, a letter for the kind of person and the code. Adding 1.C.7 twice
// therefore keeps one entry, while 1.A.7 with the same code stands beside it, giving two.
TEST(ClassesRH, CompanyOfAGuideListsEachPersonOnce) {
    TEmpresaGerada e;
    EXPECT_EQ(e.wValorGuia, Currency());
    e.pAddCol(1, 7);
    e.pAddCol(1, 7);
    e.pAddAut(1, 7);
    ASSERT_EQ(e.wListaColaboradores->Count(), 2);
    const int iCol = e.wListaColaboradores->IndexOf("1.C.7");
    const int iAut = e.wListaColaboradores->IndexOf("1.A.7");
    ASSERT_GE(iCol, 0);
    ASSERT_GE(iAut, 0);
    // The attached object fills either wCol or wAut and leaves the other at zero, which is how a
    // reader tells the two kinds apart.
    auto* col = static_cast<TCodColLista*>(e.wListaColaboradores->Objects(iCol));
    auto* aut = static_cast<TCodColLista*>(e.wListaColaboradores->Objects(iAut));
    EXPECT_EQ(col->wEmp, 1);
    EXPECT_EQ(col->wCol, 7);
    EXPECT_EQ(col->wAut, 0);
    EXPECT_EQ(aut->wCol, 0);
    EXPECT_EQ(aut->wAut, 7);
}

TEST(DSemRH, SortsByPairNumberAndChangesNothingElse) {
    TDSemRH d(2, EncodeDate(2024, 3, 4));
    // Pair 2 goes in first, so the order checked below can only come from Ordena.
    d.Add(2, H(13, 0), H(17, 0));
    d.Add(1, H(8, 0), H(12, 0));
    d.Ordena();
    ASSERT_EQ(d.Count(), 2);
    EXPECT_EQ(d.GetItem(0)->FCodHora, 1);
    EXPECT_TRUE(Hora(d.GetItem(0)->FHoraIni, 0, 8, 0));
    EXPECT_TRUE(Hora(d.GetItem(0)->FHoraFim, 0, 12, 0));
    EXPECT_TRUE(Hora(d.GetItem(1)->FHoraIni, 0, 13, 0));
    EXPECT_TRUE(Hora(d.GetItem(1)->FHoraFim, 0, 17, 0));
    EXPECT_EQ(d.FDiaSemana, 2);
    EXPECT_EQ(TDSemRH::CompareItemDSemRH(d.GetItem(0), d.GetItem(1)), -1);
    EXPECT_EQ(TDSemRH::CompareItemDSemRH(d.GetItem(1), d.GetItem(0)), 1);
    EXPECT_EQ(TDSemRH::CompareItemDSemRH(d.GetItem(1), d.GetItem(1)), 0);
}

// Sorting by pair number has to come before the move to the next day. Here 03:00 is added first;
// only once it stands after the pair that starts at 22:00 does it count as past midnight.
TEST(DSemRH, PairsAfterMidnightMoveToTheNextDay) {
    TDSemRH d(6, EncodeDate(2024, 3, 8));
    d.Add(2, H(3, 0), H(6, 0));
    d.Add(1, H(22, 0), H(2, 0));
    d.Ordena();
    EXPECT_TRUE(Hora(d.GetItem(0)->FHoraIni, 0, 22, 0));
    // 02:00 is earlier than the 22:00 that starts the same pair, so the end becomes 1 + 2/24, and
    // the next pair follows on that day.
    EXPECT_TRUE(Hora(d.GetItem(0)->FHoraFim, 1, 2, 0));
    EXPECT_TRUE(Hora(d.GetItem(1)->FHoraIni, 1, 3, 0));
    EXPECT_TRUE(Hora(d.GetItem(1)->FHoraFim, 1, 6, 0));

    // A night shift alone: 22:00 of the day to 05:00 of the next.
    TDSemRH n(2, EncodeDate(2024, 3, 4));
    // With no pair before it, the crossing is found between the start and the end of the pair
    // itself.
    n.Add(1, H(22, 0), H(5, 0));
    n.Ordena();
    EXPECT_TRUE(Hora(n.GetItem(0)->FHoraIni, 0, 22, 0));
    EXPECT_TRUE(Hora(n.GetItem(0)->FHoraFim, 1, 5, 0));
    EXPECT_THROW(n.GetItem(1), EListError);
}

// With the last argument true, the amount is the total to share, so every call repeats 100 instead
// of adding to it. Three shares give 33.33 each, and the last takes 100 - 66.66 = 33.34, which
// keeps the sum exact.
TEST(ValOpSaude, EqualSplitLeavesTheRemainderToTheLastOperator) {
    TVerbaValOpSaudeCalculo v;
    v.AddOperadoraSaude("1", "Titular", Currency(100), true);
    v.AddOperadoraSaude("2", "Dependente 1", Currency(100), true);
    v.AddOperadoraSaude("3", "Dependente 2", Currency(100), true);
    ASSERT_EQ(v.Count(), 3);
    EXPECT_EQ(v.GetItem(0)->FValor, Currency(33.33));
    EXPECT_EQ(v.GetItem(1)->FValor, Currency(33.33));
    EXPECT_EQ(v.GetItem(2)->FValor, Currency(33.34));
    // Without the split each share keeps its own amount.
    v.AddOperadoraSaude("4", "Coparticipação", Currency(12.5), false);
    // The fourth share is added without the split, so the three earlier ones are not recalculated.
    EXPECT_EQ(v.GetItem(3)->FValor, Currency(12.5));
    EXPECT_EQ(v.GetItem(2)->FValor, Currency(33.34));
    v.Clear();
    EXPECT_EQ(v.Count(), 0);
    EXPECT_EQ(v.FVerba, 0);
}

TEST(ValOpSaude, OneEntryPerPayItemAndItsDump) {
    TListaVerbasValOpSaudeCalculo l;
    // Starting at 5 shows that a failed search writes -1 to the index as well as returning null.
    int idx = 5;
    EXPECT_EQ(l.GetVerba(100, idx), nullptr);
    EXPECT_EQ(idx, -1);
    EXPECT_EQ(l.Add(100, Currency(150), "01", "Titular - Plano A", false), 0);
    EXPECT_EQ(l.Add(200, Currency(20), "02", "Dependente - Plano A", false), 1);
    // Add returns the position of the pay item's entry, not of the share. Item 100 already exists
    // at 0, so the new share joins it and the list stays at two entries.
    EXPECT_EQ(l.Add(100, Currency(1234.5), "03", "Dependente - Plano B", false), 0);
    ASSERT_EQ(l.Count(), 2);
    TVerbaValOpSaudeCalculo* v = l.GetVerba(100, idx);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(idx, 0);
    EXPECT_EQ(v->Count(), 2);

    const auto dir = std::filesystem::temp_directory_path();
    const std::string arq = (dir / "ondrel-opsaude.txt").string();
    // A file left by an earlier run is removed, so what is read back comes from this call.
    std::filesystem::remove(arq);
    l.SaveToFile(arq);
    TStringList linhas;
    linhas.LoadFromFile(arq);
    // Item 100 takes five lines (title, heading, two shares, a blank) and item 200 takes four with
    // its single share, which makes nine.
    ASSERT_EQ(linhas.Count(), 9);
    EXPECT_EQ(linhas[0], "Verba: 100");
    EXPECT_EQ(linhas[1], "   Lista de operadoras de saúde:");
    // The amount is padded on the left to a fixed width, so 150,00 gets two more spaces than
    // 1.234,50.
    EXPECT_EQ(linhas[2], "   -Titular - Plano A; 01;             150,00");
    EXPECT_EQ(linhas[3], "   -Dependente - Plano B; 03;           1.234,50");
    EXPECT_EQ(linhas[4], "");
    EXPECT_EQ(linhas[5], "Verba: 200");
    std::filesystem::remove(arq);

    TListaVerbasValOpSaudeCalculo vazia;
    // An empty list creates no file at all. The check depends on the removal just above, since the
    // path is the same.
    vazia.SaveToFile(arq);
    EXPECT_FALSE(std::filesystem::exists(arq));
}
