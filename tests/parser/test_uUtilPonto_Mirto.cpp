// An employee's schedule as date lists: rotation worked days and days off (in days and in hours),
// alternating days off forward and backward, the caches that keep them per employee, and what the
// weekly time table says of a weekday.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"
#include "parser/uUtilPonto_Mirto.h"

using namespace ondrel;
using namespace ondrel::test;

namespace ondrel {
// Currency values in failure messages as numbers.
inline void PrintTo(const Currency& c, std::ostream* os) { *os << c.ToDouble(); }
}  // namespace ondrel

namespace {

TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
// The text has to match the form the lists store, because IndexOf and the vector comparisons match
// strings, not dates: 5 March 2023 must come out as 05/03/2023, zeros included.
std::string T(int y, int m, int d) { return FormatDateTime("dd/mm/yyyy", D(y, m, d)); }

// One letter per day from prIni to prFim: T worked, F off, '-' in neither list.
std::string Padrao(const TListasTrabalhoFolga& l, TDateTime prIni, TDateTime prFim) {
    // Walks whole day numbers with both ends included, so 01/03 to 15/03 gives fifteen letters. A
    // time of day in either bound is cut off by int().
    std::string r;
    for (int d = int(prIni.Val); d <= int(prFim.Val); ++d) {
        const std::string t = FormatDateTime("dd/mm/yyyy", TDateTime(d));
        // IndexOf is negative for a text that is not in the list. Only presence counts here, so
        // the order in which the lists were filled has no effect on the pattern.
        const bool trab = l.FListaDiasTrabalhadosEscala->IndexOf(t) >= 0;
        const bool folga = l.FListaDiasFolgaEscala->IndexOf(t) >= 0;
        // A day found in both lists becomes '?', a letter that no expected pattern contains, so an
        // overlap fails the comparison instead of passing as a worked day.
        r += trab && folga ? '?' : trab ? 'T' : folga ? 'F' : '-';
    }
    return r;
}

// The dates of a list in calendar order.
std::vector<std::string> Datas(const TStrings* l) {
    // Each text is paired with its date value and the pairs are sorted by that value. Sorting the
    // texts alone would put 02/04/2023 ahead of 05/03/2023. Duplicates are kept, so a date listed
    // twice breaks the match with an expected list.
    std::vector<std::pair<double, std::string>> v;
    for (int i = 0; i < l->Count(); ++i) v.push_back({LeData((*l)[i], DDMMYYYY_SEP).Val, (*l)[i]});
    std::sort(v.begin(), v.end());
    std::vector<std::string> r;
    for (auto& p : v) r.push_back(p.second);
    return r;
}

// An in-memory dataset with the given columns, standing for a manager's rows.
struct Linhas {
    TDAOFactory Dao{nullptr, "dmRHConsulta", "tbTeste", "TESTE", dtFireBird};
    // The columns are declared first and the dataset is created from them, so CreateDataSet has to
    // follow the loop. All columns are declared with the same 20 as last argument, whatever their
    // type.
    explicit Linhas(const std::vector<std::pair<std::string, TFieldType>>& prColunas) {
        for (auto& c : prColunas) Dao.GetInstanceFactory()->AddFieldDef(c.first, c.second, 20);
        Dao.GetInstanceFactory()->CreateDataSet();
    }
    // Values are assigned by position, so a row must give them in the order in which the columns
    // were declared.
    void Add(const std::vector<Variant>& prValores) {
        Dao.Append();
        // A null or empty value is skipped and its field stays unassigned; the weekly rest row of
        // the time table, which has no entry or exit time, is made this way.
        for (size_t i = 0; i < prValores.size(); ++i)
            if (!prValores[i].IsNullOrEmpty()) Dao.GetInstanceFactory()->Fields(int(i)).SetAsVariant(prValores[i]);
        Dao.Post();
    }
};

// The column order is a contract with AddFolga, which fills a row by position: company, employee,
// reference date, seven weekday flags from Sunday on, and last the order of the alternation.
Linhas FolgaAlternada() {
    return Linhas({{"BDCODEMP", ftInteger}, {"BDCODCOL", ftInteger}, {"BDDTAINICIALFOLGA", ftDate},
                   {"BDDOMINGOFA", ftString}, {"BDSEGUNDAFA", ftString}, {"BDTERCAFA", ftString},
                   {"BDQUARTAFA", ftString}, {"BDQUINTAFA", ftString}, {"BDSEXTAFA", ftString},
                   {"BDSABADOFA", ftString}, {"BDALTERAORDEMFOLGA", ftInteger}});
}

void AddFolga(Linhas& l, int emp, int col, TDateTime ref, const std::string& dias, int ordem) {
    std::vector<Variant> v{Variant(emp), Variant(col), Variant(ref)};
    // Each digit in dias flags a weekday, Sunday being 0. With "135" the loop writes TRUE for d =
    // 1, 3 and 5 and FALSE for the other four; an empty text gives seven times FALSE.
    for (int d = 0; d < 7; ++d) v.push_back(Variant(std::string(dias.find(char('0' + d)) != std::string::npos ? "TRUE" : "FALSE")));
    v.push_back(Variant(ordem));
    l.Add(v);
}

}  // namespace

TEST(ListasTrabalhoFolga, RotationListsAsDateTables) {
    // The rotation starts at inicio, and padrao holds one letter for each day from de to ate.
    // trabalha and folga count days when tipo is 1 and are hour texts in the cases with 0 and 2.
    // For 5 x 2 from 01/03, days 01 to 05 are worked, 06 and 07 are off, and the cycle starts
    // again on 08. For 12 h and 36 h the cycle lasts 48 hours, so worked days and days off take
    // turns.
    struct Caso {
        const char* nome;
        TDateTime inicio;
        int tipo;
        const char *trabalha, *folga;
        TDateTime de, ate;
        const char* padrao;
    } casos[] = {
        {"5 x 2 in days", D(2023, 3, 1), 1, "5", "2", D(2023, 3, 1), D(2023, 3, 15), "TTTTTFFTTTTTFFT"},
        {"1 x 0: one day off after each worked day", D(2023, 3, 1), 1, "1", "0", D(2023, 3, 1), D(2023, 3, 6), "TFTFTF"},
        {"days before the first day are in no list", D(2023, 3, 3), 1, "2", "1", D(2023, 3, 1), D(2023, 3, 9),
         "--TTFTTFT"},
        {"12 h on, 36 h off", D(2023, 3, 1), 2, "12:00", "36:00", D(2023, 3, 1), D(2023, 3, 6), "TFTFTF"},
        {"24 h on, 72 h off: three worked days, then one off", D(2023, 3, 1), 0, "24:00", "72:00", D(2023, 3, 1),
         D(2023, 3, 8), "TTTFTTTF"},
        {"no first day: empty lists", TDateTime(), 1, "5", "2", D(2023, 3, 1), D(2023, 3, 5), "-----"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TListasTrabalhoFolga l;
        PreencheListasEscala(l, c.inicio, c.tipo, c.trabalha, c.folga, c.ate);
        // Each rotation in the table ends just before a day that would be worked, such as 16/03
        // for 5 x 2, so looking up the day after the end really tells whether filling stopped in
        // time.
        EXPECT_EQ(Padrao(l, c.de, c.ate), c.padrao);
        // Nothing past the end asked for, but the days off of a span that started before it.
        EXPECT_LT(l.FListaDiasTrabalhadosEscala->IndexOf(FormatDateTime("dd/mm/yyyy", c.ate + 1)), 0);
    }
}

TEST(ListasTrabalhoFolga, AlternatingDaysOffForwardAndBackward) {
    // One flagged weekday is taken at a time, and the next one falls in the following week.
    // Forward from Monday 06/03 with "135", Wednesday comes on 15/03, Friday on 24/03 and Monday
    // again on 27/03. Backward, Friday follows Monday, so the dates are 17/03, 22/03 and 27/03.
    struct Caso {
        const char* nome;
        TDateTime referencia;
        const char* dias;   // flagged weekdays, Sunday 0
        int ordem;
        std::vector<std::string> esperado;   // up to the first after 31/03/2023
    } casos[] = {
        {"Sunday only, reference on a Wednesday: from the Sunday before, every second Sunday", D(2023, 3, 8), "0", 0,
         {T(2023, 3, 5), T(2023, 3, 19), T(2023, 4, 2)}},
        {"Monday, Wednesday, Friday forward", D(2023, 3, 6), "135", 2,
         {T(2023, 3, 6), T(2023, 3, 15), T(2023, 3, 24), T(2023, 3, 27), T(2023, 4, 5)}},
        {"Monday, Wednesday, Friday backward", D(2023, 3, 6), "135", 0,
         {T(2023, 3, 6), T(2023, 3, 17), T(2023, 3, 22), T(2023, 3, 27), T(2023, 4, 7)}},
        {"Saturday and Sunday", D(2023, 3, 4), "06", 0,
         {T(2023, 3, 4), T(2023, 3, 5), T(2023, 3, 18), T(2023, 3, 19), T(2023, 4, 1)}},
        {"backward order 1 from a Sunday stays in the week", D(2023, 3, 5), "024", 1,
         {T(2023, 3, 5), T(2023, 3, 9), T(2023, 3, 14), T(2023, 3, 19), T(2023, 3, 23), T(2023, 3, 28),
          T(2023, 4, 2)}},
        {"no weekday flagged", D(2023, 3, 5), "", 2, {}},
    };
    // The end is 31/03 for all cases, yet the expected lists run on to the first day off after it,
    // for example 02/04 for the Sunday case.
    TDateTime_QEV fim(nullptr, double(D(2023, 3, 31)));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Linhas l = FolgaAlternada();
        AddFolga(l, 1, 7, c.referencia, c.dias, c.ordem);
        l.Dao.First();
        auto r = GetListaDiasFolgaAlternada(&l.Dao, &fim);
        EXPECT_EQ(Datas(r->FListaDiasFolgaAlternada), c.esperado);
        // Only the case without flagged weekdays expects false here, and its date list is empty as
        // well.
        EXPECT_EQ(r->FTemDiasDeFolgaMarcados, std::string(c.dias) != "");
        // One entry is kept for each flagged weekday, so "135" gives three, however many dates
        // come out of them.
        EXPECT_EQ(r->FListaDiasQueSaoFolga->Count(), int(std::string(c.dias).size()));
        EXPECT_EQ(r->FCodigoEmpresa, 1);
        EXPECT_EQ(r->FCodigoColaborador, 7);
    }
    Linhas l = FolgaAlternada();
    AddFolga(l, 1, 7, D(2023, 3, 6), "135", 2);
    l.Dao.First();
    auto r = GetListaDiasFolgaAlternada(&l.Dao, &fim);
    EXPECT_EQ(r->FListaDiasQueSaoFolga->Text(), "DiaDaSemana=1\r\nDiaDaSemana=3\r\nDiaDaSemana=5\r\n");
    // The entries share one name, DiaDaSemana, so a lookup by name reaches just the first of them,
    // Monday. Reading all the weekdays takes a walk over the list.
    EXPECT_EQ(r->FListaDiasQueSaoFolga->Values("DiaDaSemana"), "1");
    EXPECT_TRUE(TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(r->FListaDiasFolgaAlternada, T(2023, 3, 15)));
    // 08/03 is a Wednesday, and Wednesday is flagged, but that week's day off was Monday 06/03. A
    // flagged weekday alone does not make a date a day off.
    EXPECT_FALSE(TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(r->FListaDiasFolgaAlternada, T(2023, 3, 8)));
}

TEST(ListasTrabalhoFolga, AlternatingCacheIsPerEmployeeAndGrowsWithTheEnd) {
    Linhas l = FolgaAlternada();
    AddFolga(l, 1, 7, D(2023, 3, 5), "0", 0);
    AddFolga(l, 1, 8, D(2023, 3, 12), "0", 0);
    std::unique_ptr<TListasTrabalhoFolga> cache;
    TDateTime_QEV marco(nullptr, double(D(2023, 3, 31))), abril(nullptr, double(D(2023, 4, 30)));

    // Employee 8 was added last, so First brings the dataset back to the row of employee 7 before
    // the lists are asked for.
    l.Dao.First();
    TListasTrabalhoFolga* m = GetListaFolgasAlternadas(cache, 1, 7, &l.Dao, &marco);
    EXPECT_EQ(Datas(m->FListaDiasFolgaAlternada), (std::vector<std::string>{T(2023, 3, 5), T(2023, 3, 19), T(2023, 4, 2)}));
    // Same employee, a period ending earlier: the same lists.
    TDateTime_QEV dia20(nullptr, double(D(2023, 3, 20)));
    // The same pointer shows that the lists were not built again: those reaching past 31/03
    // already cover 20/03. The test reads no earlier pointer after a call that builds new lists.
    EXPECT_EQ(GetListaFolgasAlternadas(cache, 1, 7, &l.Dao, &dia20), m);
    // A later competence: the lists reach its end.
    TListasTrabalhoFolga* a = GetListaFolgasAlternadas(cache, 1, 7, &l.Dao, &abril);
    // Counting on in steps of fourteen days from 02/04 gives 16/04 and 30/04, so the second date
    // also checks that the last day of the period is included.
    EXPECT_TRUE(TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(a->FListaDiasFolgaAlternada, T(2023, 4, 16)));
    EXPECT_TRUE(TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(a->FListaDiasFolgaAlternada, T(2023, 4, 30)));
    // Another employee: built for that one.
    l.Dao.Next();
    TListasTrabalhoFolga* outro = GetListaFolgasAlternadas(cache, 1, 8, &l.Dao, &abril);
    EXPECT_EQ(outro->FCodigoColaborador, 8);
    EXPECT_TRUE(TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(outro->FListaDiasFolgaAlternada, T(2023, 3, 12)));
    // 05/03 belongs to employee 7 alone. Finding it here would mean that dates of the previous
    // employee were left in the lists.
    EXPECT_FALSE(TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(outro->FListaDiasFolgaAlternada, T(2023, 3, 5)));
}

TEST(ListasTrabalhoFolga, WeeklyTimeTableWorkedWeekdaysRestAndHoursOfADay) {
    Linhas q({{"BDCODEMP", ftInteger}, {"BDCODCOL", ftInteger}, {"BDDIASEMQH", ftInteger}, {"BDTIPODSR", ftInteger},
              {"BDCODQHH", ftInteger}, {"bdqhhsent", ftString}, {"bdqhhssai", ftString}});
    // dia is the weekday with Sunday as 0, and dsr is 1 on the weekly rest row. A null ent or sai
    // turns into an empty Variant, which Linhas::Add leaves unassigned.
    auto row = [&](int col, int dia, int dsr, int qhh, const char* ent, const char* sai) {
        q.Add({Variant(1), Variant(col), Variant(dia), Variant(dsr), Variant(qhh),
               ent ? Variant(std::string(ent)) : Variant(), sai ? Variant(std::string(sai)) : Variant()});
    };
    // Employee 1: Monday to Friday 08:00-12:00 and 13:00-17:30, Saturday 08:00-12:00 (pairs as
    // seconds-bearing texts), Sunday the weekly rest; employee 2: one weekday, no rest row.
    row(1, 0, 1, -1, nullptr, nullptr);
    for (int d = 1; d <= 5; ++d) {
        row(1, d, 0, 10, "08:00:00", "12:00:00");
        row(1, d, 0, 10, "13:00:00", "17:30:00");
    }
    row(1, 6, 0, 11, "08:00", "12:00");
    row(2, 3, 0, 12, "22:00", "05:00");
    row(2, 7, 0, 12, "08:00", "09:00");   // not a weekday

    // With 0 as last argument the result is the number of different weekdays worked. Monday to
    // Friday have two rows each and Saturday one, which makes 6 and not 11; the Sunday rest row
    // does not count.
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(&q.Dao, 1, 1, 0), 6);
    // With 1 the result is the weekday of the rest. 0 means Sunday here, so a missing rest row
    // needs another value, 255, as employee 2 shows.
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(&q.Dao, 1, 1, 1), 0);
    // The row with weekday 7 is left out, so only Wednesday counts.
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(&q.Dao, 1, 2, 0), 1);
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(&q.Dao, 1, 2, 1), 255);
    // An argument other than 0 or 1 gives 0, which must not be read as a Sunday rest.
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(&q.Dao, 1, 1, 2), 0);
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(&q.Dao, 1, 9, 0), 0);
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(&q.Dao, 1, 9, 1), 255);
    EXPECT_EQ(QtdDiasSemanaTrabalhadosQuadro(nullptr, 1, 1, 1), 255);

    struct Caso {
        const char* nome;
        int col;
        TDateTime data;
        Currency horas;
    } casos[] = {
        {"Monday, two pairs", 1, D(2023, 3, 6), Currency(8.5)},
        {"Saturday, one pair", 1, D(2023, 3, 11), Currency(4)},
        {"Sunday, rest row without pairs", 1, D(2023, 3, 5), Currency(0)},
        {"across midnight", 2, D(2023, 3, 8), Currency(7)},
        {"weekday without a row", 2, D(2023, 3, 9), Currency(0)},
        {"employee without rows", 9, D(2023, 3, 6), Currency(0)},
    };
    // Monday adds 4 and 4.5 hours from its two pairs. The pair 22:00 to 05:00 ends before it
    // starts, so it runs into the next day: 2 hours before midnight and 5 after make 7.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(QuantidadeHorasDia(&q.Dao, 1, c.col, c.data), c.horas);
    }
    Linhas r({{"BDCODEMP", ftInteger}, {"BDCODCOL", ftInteger}, {"BDDIASEMQH", ftInteger}, {"BDTIPODSR", ftInteger},
              {"BDCODQHH", ftInteger}, {"bdqhhsent", ftString}, {"bdqhhssai", ftString}});
    r.Add({Variant(1), Variant(1), Variant(1), Variant(0), Variant(10), Variant(std::string("08:00")),
           Variant(std::string("12:20"))});
    // 08:00 to 12:20 is 4 hours and 20 minutes, 4 + 20/60 = 4.33333..., kept to the four decimals
    // of a Currency.
    EXPECT_EQ(QuantidadeHorasDia(&r.Dao, 1, 1, D(2023, 3, 6)), Currency(4.3333));
}

// The rotation read from the schedule link of the competence, and the parser's cache over it.
class EscalaBancoTest : public DbTest {
protected:
    void TearDown() override {
        // The links go first, because they carry the code of the rotation that the second
        // statement deletes.
        Script({"delete from KRH_EMP_TCOL_VINCDIA", "delete from KRH_CAD_TIPOREVEZAMENTO"});
    }
};

// Employee 1 gets 5x2 from 1 March, employee 2 gets 12x36 from 2 March, and employee 3 has a
// rotation but no first day. The date literals put the month first, so '03/02/2023' is 2 March.
// The links date from January and still serve the competences of March and April.
TEST_F(EscalaBancoTest, RotationOfTheLinkAndTheCacheRebuiltForALaterEnd) {
    Script({"insert into KRH_CAD_TIPOREVEZAMENTO (BDCODREVEZAMENTO, BDDESCRICAO, BDTIPOREVEZAMENTO, BDTRABALHA, "
            "BDFOLGA) values (1, '5x2', 1, '5', '2')",
            "insert into KRH_CAD_TIPOREVEZAMENTO (BDCODREVEZAMENTO, BDDESCRICAO, BDTIPOREVEZAMENTO, BDTRABALHA, "
            "BDFOLGA) values (2, '12x36', 2, '12:00', '36:00')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODQH, BDCODPQUA, BDTIPOESCALA, "
            "BDCODREVEZAMENTO, BDDATAINICIALESCALA) values (1, 1, '01/01/2023', 1, 1, 1, 1, '03/01/2023')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODQH, BDCODPQUA, BDTIPOESCALA, "
            "BDCODREVEZAMENTO, BDDATAINICIALESCALA) values (1, 2, '01/01/2023', 1, 1, 1, 2, '03/02/2023')",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODQH, BDCODPQUA, BDTIPOESCALA, "
            "BDCODREVEZAMENTO) values (1, 3, '01/01/2023', 1, 1, 1, 1)"});
    TComponent owner;
    TDateTime_QEV fimMarco(nullptr, double(D(2023, 3, 31))), fimAbril(nullptr, double(D(2023, 4, 30)));

    // The last argument differs from the end of the period on purpose of the check below: it is
    // the date that comes back in FDataRetornoFerias.
    auto l = fGetListasDiasTrabalhadosFolga(202303, "BDCODEMP = 1", "BDCODCOL = 1", &fimMarco, &owner, &fimAbril);
    EXPECT_EQ(Padrao(*l, D(2023, 3, 1), D(2023, 3, 15)), "TTTTTFFTTTTTFFT");
    EXPECT_EQ(l->FCodigoEmpresa, 1);
    EXPECT_EQ(l->FCodigoColaborador, 1);
    EXPECT_EQ(l->FDataRetornoFerias.Val, D(2023, 4, 30).Val);
    auto h = fGetListasDiasTrabalhadosFolga(202303, "BDCODEMP = 1", "BDCODCOL = 2", &fimMarco, &owner, &fimMarco);
    // The rotation starts on 02/03, so 01/03 is in neither list and the pattern opens with '-'.
    EXPECT_EQ(Padrao(*h, D(2023, 3, 1), D(2023, 3, 6)), "-TFTFT");
    // No first day of the rotation: empty lists, codes left at 0.
    auto v = fGetListasDiasTrabalhadosFolga(202303, "BDCODEMP = 1", "BDCODCOL = 3", &fimMarco, &owner, &fimMarco);
    // Counts cannot be negative, so a sum of 0 proves both lists empty.
    EXPECT_EQ(v->FListaDiasTrabalhadosEscala->Count() + v->FListaDiasFolgaEscala->Count(), 0);
    EXPECT_EQ(v->FCodigoColaborador, 0);

    std::unique_ptr<TListasTrabalhoFolga> cache;
    TListasTrabalhoFolga* m = fGetListaTrabalhoFolgaEscala(cache, 1, 1, 202303, &fimMarco, &fimMarco, &owner);
    // In the 5x2 rotation 05/04 is a worked day. Its absence shows that these lists end with
    // March, which gives the later check on the same date its meaning.
    EXPECT_LT(m->FListaDiasTrabalhadosEscala->IndexOf(T(2023, 4, 5)), 0);
    EXPECT_EQ(fGetListaTrabalhoFolgaEscala(cache, 1, 1, 202303, &fimMarco, &fimMarco, &owner), m);
    // The next competence asks for April: the lists are built again and reach its end.
    TListasTrabalhoFolga* a = fGetListaTrabalhoFolgaEscala(cache, 1, 1, 202304, &fimAbril, &fimAbril, &owner);
    EXPECT_TRUE(fValidaDataListaDiasTrabalhadosFolgados(a->FListaDiasTrabalhadosEscala, T(2023, 4, 5)));
    // 25/04 is 55 days after 01/03: seven full cycles of 7 days and 6 more, which is the second
    // day off. 05/04 is 35 days after it, exactly five cycles, hence a worked day.
    EXPECT_TRUE(fValidaDataListaDiasTrabalhadosFolgados(a->FListaDiasFolgaEscala, T(2023, 4, 25)));
    TListasTrabalhoFolga* outro = fGetListaTrabalhoFolgaEscala(cache, 1, 2, 202304, &fimAbril, &fimAbril, &owner);
    EXPECT_EQ(outro->FCodigoColaborador, 2);
}
