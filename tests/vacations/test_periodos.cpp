// Acquisition periods on their own: the first day of the double, the split of a vacation by month
// (allowances before, inside and after the enjoyment, half days of collective vacations, the
// provision split), the list's last period and sort orders, copies and the text dump.
#include <gtest/gtest.h>

#include <memory>

#include "parser/uParserRH.h"
#include "vacations/FeriasTest.h"
#include "vacations/uPeriodoAquisitivo.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Plain-number copy of one month of the split, so that a whole list can be compared as a single
// string. Mes holds year and month together, 202602 for February 2026.
struct Ref {
    int Mes;
    double Ferias, Abono, FeriasDob, AbonoDob;
};

// Keeps the period's own order, so the expected strings also fix the order in which the months are
// created.
std::vector<Ref> Refs(const TPerAqui& p) {
    std::vector<Ref> v;
    for (int i = 0; i < p.RefCount(); ++i) {
        const TRefFerias* r = p.GetRefFerias(i);
        v.push_back({r->RefFerias, r->DiasFerias.ToDouble(), r->DiasAbono.ToDouble(), r->DiasFeriasDob.ToDouble(),
                     r->DiasAbonoDob.ToDouble()});
    }
    return v;
}

// Writes month:vacation/allowance/double vacation/double allowance, with a space after every
// entry, the last one included; the expected strings need that final space. The decimal sign comes
// from FormatFloat, and the expected strings count on a comma.
std::string Texto(const std::vector<Ref>& v) {
    std::string s;
    for (const Ref& r : v)
        s += IntToStr(r.Mes) + ":" + FormatFloat("0.0", r.Ferias) + "/" + FormatFloat("0.0", r.Abono) + "/" +
             FormatFloat("0.0", r.FeriasDob) + "/" + FormatFloat("0.0", r.AbonoDob) + " ";
    return s;
}

}  // namespace

// Two counts of the double are pinned here and they differ by one day: the date returned by
// GetInicioFeriasDobro is 28 February 2026, while the monthly split starts the double on 1 March.
TEST(PeriodosAquisitivos, FirstDayOfTheDoubleOfAPeriodStartingOn29February) {
    TComponent owner;
    TParserFormulaRH parser(&owner);
    TPerAqui p(&parser);
    p.SetPerAquiIni(D(2024, 2, 29));
    p.SetPerAquiFim(D(2025, 2, 28));
    // Two years after 29 February 2024 there is no 29 February, so the expected date is the last
    // day of that month.
    EXPECT_EQ(p.GetInicioFeriasDobro(D(2026, 3, 1)).Val, D(2026, 2, 28).Val);
    // The split counts from the day before plus 24 months plus one day: 1 March.
    p.SetDataIniGozo(D(2026, 2, 28));
    // The first day and the number of days must both be set before SetDataFinal, which derives the
    // last day from them: 28 February plus 2 days, counting the first, ends on 1 March.
    p.DiasFerias_Dado = Currency(2);
    p.SetDataFinal();
    EXPECT_EQ(p.DataFimGozo().Val, D(2026, 3, 1).Val);
    p.CriaReferencias(false);
    // One double day out of two is enough to make the whole vacation tfDobro.
    EXPECT_EQ(p.TipoFerias, tfDobro);
    EXPECT_EQ(p.DiasFeriasDob_Dado(), Currency(1));
    EXPECT_EQ(Texto(Refs(p)), "202602:1,0/0,0/0,0/0,0 202603:1,0/0,0/1,0/0,0 ");
}

TEST(PeriodosAquisitivos, SplitByMonth) {
    TComponent owner;
    TParserFormulaRH parser(&owner);
    // One row per vacation. In the first, 25 to 31 January takes 7 of the 10 days and February the
    // other 3, while the allowance opens a month of its own, 202403. With 10.5 collective days the
    // same dates give 7 and 3.5. A default TDateTime as GozoIni means nothing is enjoyed.
    struct Caso {
        std::string Nome;
        TDateTime Ini, GozoIni, Pag;
        double Ferias, Abono, Licenca;
        int RefAbono;
        bool Coletivas, Provisao;
        std::string Esperado;
        TTipoFerias Tipo;
    } casos[] = {
        {"10 days from 25 January, allowance paid in March", D(2023, 1, 1), D(2024, 1, 25), D(2024, 1, 20), 10, 10, 0,
         202403, false, false, "202401:7,0/0,0/0,0/0,0 202402:3,0/0,0/0,0/0,0 202403:0,0/10,0/0,0/0,0 ",
         tfProporcionais},
        {"allowance inside the enjoyment month", D(2023, 1, 1), D(2024, 3, 4), D(2024, 3, 1), 20, 10, 0, 202403, false,
         false, "202403:20,0/10,0/0,0/0,0 ", tfProporcionais},
        {"allowance only", D(2023, 1, 1), TDateTime(), D(2024, 5, 2), 0, 10, 0, 202405, false, false,
         "202405:0,0/10,0/0,0/0,0 ", tfProporcionais},
        // Paid before the double date, enjoyed after it: the allowance days are not in double
        // (the vacation's double count is no measure of the allowance).
        {"allowance before the enjoyment month", D(2022, 1, 1), D(2024, 1, 2), D(2023, 12, 28), 20, 10, 0, 202312,
         false, false, "202312:0,0/10,0/0,0/0,0 202401:20,0/0,0/20,0/0,0 ", tfDobro},
        {"collective of 10.5 days over two months gains the half day at the end", D(2023, 1, 1), D(2024, 1, 25),
         D(2024, 1, 20), 10.5, 0, 0, 0, true, false, "202401:7,0/0,0/0,0/0,0 202402:3,5/0,0/0,0/0,0 ",
         tfProporcionais},
        {"collective of 10.5 days inside one month", D(2023, 1, 1), D(2024, 1, 5), D(2024, 1, 2), 10.5, 0, 0, 0, true,
         false, "202401:10,5/0,0/0,0/0,0 ", tfProporcionais},
        {"provision: every day in the first month", D(2023, 1, 1), D(2024, 1, 25), D(2024, 1, 20), 10, 0, 0, 0, false,
         true, "202401:10,0/0,0/0,0/0,0 ", tfProporcionais},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TPerAqui p(&parser);
        p.SetPerAquiIni(c.Ini);
        // The period ends one day short of a full year: 1 January 2023 gives 31 December 2023.
        p.SetPerAquiFim(IncDay(IncYear(c.Ini, 1), -1));
        p.SetDataIniGozo(c.GozoIni);
        p.DiasFerias_Dado = Currency(c.Ferias);
        p.DiasAbono_Dado = Currency(c.Abono);
        // Zero in every row, so the expected strings say nothing about the effect of leave days.
        p.DiasLicenca = Currency(c.Licenca);
        p.RefAbonoPec = c.RefAbono;
        p.SetDataPagFerias(c.Pag);
        p.Coletivas = c.Coletivas;
        // The row with an allowance only has the zero date as its first day, so there is no last
        // day to derive.
        if (c.GozoIni.Val != 0) p.SetDataFinal();
        p.CriaReferencias(c.Provisao);
        EXPECT_EQ(Texto(Refs(p)), c.Esperado);
        EXPECT_EQ(p.TipoFerias, c.Tipo);
    }
}

class ListaPeriodosTest : public FeriasTest {};

TEST_F(ListaPeriodosTest, ListLastSortCopyAndDump) {
    TComponent owner;
    TParserFormulaRH parser(&owner);
    TListPerAqui lista(&parser);
    // On an empty list Last still returns an object, yet Count stays at zero, so callers cannot
    // use a null result to detect an empty list.
    TPerAqui* vazio = lista.Last();
    ASSERT_NE(vazio, nullptr);
    EXPECT_EQ(lista.Count(), 0);
    // Added out of order on purpose of the sort: two periods share the start 15/03/2022 with codes
    // 2 and 1, so the start date alone cannot decide their places.
    lista.Add_PerAquis(D(2022, 3, 15), D(2023, 3, 14), 2, Currency(20), Currency(0), D(2024, 1, 1), false, false, false,
                       tepNaoEncerra, tepNaoEncerra);
    lista.Add_PerAquis(D(2021, 3, 15), D(2022, 3, 14), 1, Currency(30), Currency(0), D(2024, 1, 1), false, false, false,
                       tepNaoEncerra, tepNaoEncerra);
    lista.Add_PerAquis(D(2022, 3, 15), D(2023, 3, 14), 1, Currency(30), Currency(20), D(2024, 1, 1), false, false,
                       false, tepNaoEncerra, tepNaoEncerra);
    EXPECT_NE(lista.Last(), vazio);
    // Must be read before the sort: the third period added has two before it.
    EXPECT_EQ(lista.Items(2)->TotPerAquiAntes, 2);
    lista.Sort(OrdenaPeriodos);
    EXPECT_EQ(lista.Items(0)->PerAquiIni().Val, D(2021, 3, 15).Val);
    EXPECT_EQ(lista.Items(1)->CodFerias, 1);
    EXPECT_EQ(lista.Items(2)->CodFerias, 2);
    // The descending order reverses the code as well as the date, so code 2 of 2022 comes first.
    // The dump below relies on this order.
    lista.Sort(OrdenaPeriodosDec);
    EXPECT_EQ(lista.Items(0)->CodFerias, 2);

    // Points at the object inside the list, so the values set here show up in the first line of
    // the dump.
    TPerAqui* p = lista.Items(0);
    p->SetDataIniGozo(D(2023, 4, 3));
    p->SetDataFimGozo(D(2023, 4, 22));
    p->RefAbonoPec = 202304;
    p->DiasDireitoFerPeriodo = Currency(12.5);
    p->DiasAbonosJaPagos = Currency(10);
    p->FSituacaoFerias = tsfPerdaPeriodo;
    p->FDataSitPerdaPeriodo = "01/02/2024";
    p->TotPerAquiAntes = 7;
    p->AddRef(202304, 1, Currency(20), Currency(10), Currency());

    TPerAqui copia(&parser);
    // A value different from the source's 7, so that the check after Assign can tell a kept field
    // from a copied one.
    copia.TotPerAquiAntes = 3;
    copia.Assign(*p);
    EXPECT_EQ(copia.TotPerAquiAntes, 3);
    EXPECT_EQ(copia.FDataSitPerdaPeriodo, "");
    EXPECT_EQ(copia.CodFerias, 2);
    EXPECT_EQ(copia.RefCount(), 1);
    EXPECT_EQ(copia.GetRefFerias(0)->DiasAbono, Currency(10));
    copia.Clear();
    // The cleared value is -1, not zero.
    EXPECT_EQ(copia.SaldoFinalColetivas, Currency(-1));
    EXPECT_EQ(copia.RefCount(), 0);
    EXPECT_EQ(copia.PerAquiIni().Val, 0);

    // The dump follows the current sort order, ends its lines with CR and LF, shows month 202304
    // as 04/2023 and leaves zero dates as bare slashes. The days given to Add_PerAquis do not
    // appear: periods added with 30 days print 0,00.
    EXPECT_EQ(lista.Texto(),
              "Código Período Aquisitivo    Período de gozo       Abono   Dias férias  Dias abono Situação       Data Sit. \r\n"
              "------ --------------------- --------------------- ------- ----------- ----------- -------------- ----------\r\n"
              "     2 15/03/2022 14/03/2023 03/04/2023 22/04/2023 04/2023       12,50       10,00 Perdeu período   01/02/2024\r\n"
              "     1 15/03/2022 14/03/2023   /  /       /  /       /            0,00        0,00 Normal                     \r\n"
              "     1 15/03/2021 14/03/2022   /  /       /  /       /            0,00        0,00 Normal                     \r\n");
    lista.DeleteLast();
    EXPECT_EQ(lista.Count(), 2);
    lista.Clear();
    EXPECT_EQ(lista.FContaPA, 0);
}
