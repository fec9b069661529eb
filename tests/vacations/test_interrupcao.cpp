// The interruption of a vacation by a leave: the enjoyment days inside the leave move after it, the
// vacation becomes one row per segment with its amounts, months and pay items prorated to the cent,
// and deleting the leave joins the segments again. Employee 3 has no time table (no rest-day
// question); employee 1 rests on Saturday and Sunday.
#include <gtest/gtest.h>

#include <memory>

#include "framework/FBClient.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "vacations/EscalaTest.h"
#include "framework/uRegistroIntegracoes.h"
#include "vacations/uEventosESocialMirto.h"
#include "vacations/uFeriasDBMGR.h"
#include "vacations/uInterrompeFerias.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

struct PecaEsperada {
    // Stored vacations are numbered from 1. A segment that was only computed and has not received
    // a code yet carries 0, as PiecesOfARunAroundTwoLeaves expects of the second and third.
    int Cod;
    TDateTime Ini, Fim;
};

// Most tests store a vacation, let Servico handle a leave and read the tables back. GravaSituacao
// and DeletaSituacao do the whole job in one call; the failure test takes the steps one at a time,
// building the script with MontaGravaSituacao, running it through TDAOFactory and then discarding
// or concluding. The helpers read the database with their own queries, so they see what was stored
// and not what the service holds in memory.
class InterrupcaoTest : public EscalaTest {
protected:
    // Dialogs answer mrYes without a user unless a test changes that. The log and pay item tables
    // are emptied because several checks sum or count a whole table. Pay items of vacations go
    // before the catalogue whose codes they use. The service is made last, with no owner, and
    // belongs to the unique_ptr.
    void SetUp() override {
        EscalaTest::SetUp();
        SetDialogTestMode(true, mrYes);
        Script({"delete from TLOG_EVENTO", "delete from KRHF_EMP_TVERBAFE", "delete from KRHF_EMP_TVERBARFE", "delete from KRH_BASE_TVERBAS"});
        Servico = std::make_unique<TInterrompeFerias>(nullptr);
    }
    // Runs in the reverse order of SetUp: the service goes first, while the base fixture it worked
    // on still stands.
    void TearDown() override {
        Servico.reset();
        Script({"delete from TLOG_EVENTO", "delete from KRHF_EMP_TVERBAFE", "delete from KRHF_EMP_TVERBARFE", "delete from KRH_BASE_TVERBAS"});
        EscalaTest::TearDown();
    }
    // A vacation of employee col, acquisition period 2023, one stored segment (mm/dd/yyyy).
    static std::string Ferias(int col, int cod, const std::string& ini, const std::string& fim, const std::string& dias,
                              const std::string& extraCols = "", const std::string& extraVals = "") {
        LinhaFerias f;
        f.Col = col;
        f.Ini = "01/01/2023";
        f.Fim = "12/31/2023";
        f.Cod = cod;
        f.GozoIni = ini;
        f.GozoFim = fim;
        f.Gozo = dias;
        // Both texts begin with a comma and need as many values as columns, for example ",
        // BDLIQUIDO" with ", 100".
        f.Extra = extraCols;
        f.ExtraVal = extraVals;
        return f.Sql();
    }
    // Stores a leave for the tests in which one already exists. The leave being added is not
    // stored this way; GravaSituacao receives its dates as arguments.
    static std::string Afastamento(int col, const std::string& ini, const std::string& fim) {
        return Situacao(1, col, ini, 20, ini, fim);
    }
    // Reads the segments back in code order, which is also the order in which the expected lists
    // are written. The filter is the employee alone, so it suits tests where that employee has a
    // single vacation. DateOf drops any time of day before the dates are compared.
    static std::vector<PecaEsperada> Pecas(int col) {
        std::vector<PecaEsperada> r;
        TSQLMGRDoPool q;
        q->CommandText("select BDCODFE, BDINIPERGOZOFE, BDFIMPERGOZOFE from KRH_EMP_TFERIAS where BDCODCOL = " +
                           IntToStr(col) + " order by BDCODFE",
                       0);
        for (q->First(); !q->Eof(); q->Next())
            r.push_back({q->FN("BDCODFE").AsInteger(), DateOf(q->FN("BDINIPERGOZOFE").AsDateTime()),
                         DateOf(q->FN("BDFIMPERGOZOFE").AsDateTime())});
        return r;
    }
    // The size is asserted first, so the loop cannot index past the shorter list. A failed ASSERT
    // leaves only this helper, and the calling test goes on with its next checks. Dates are
    // compared as text, which prints a failure as a day and not as a number.
    static void ConferePecas(int col, const std::vector<PecaEsperada>& esperadas) {
        const std::vector<PecaEsperada> lidas = Pecas(col);
        ASSERT_EQ(lidas.size(), esperadas.size());
        for (size_t i = 0; i < lidas.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lidas[i].Cod, esperadas[i].Cod);
            EXPECT_EQ(DateToStr(lidas[i].Ini), DateToStr(esperadas[i].Ini));
            EXPECT_EQ(DateToStr(lidas[i].Fim), DateToStr(esperadas[i].Fim));
        }
    }
    // First column of the first row as a number. No row and a null both give 0, so a sum over
    // nothing reads as 0; a check for 0 therefore does not say whether rows exist. IsEmpty is
    // tested before the field is touched.
    static double Valor(const std::string& sql) {
        TSQLMGRDoPool q;
        q->CommandText(sql, 0);
        return q->IsEmpty() || q->GetInstanceFactory()->Fields(0).IsNull() ? 0.0
                                                                            : q->GetInstanceFactory()->Fields(0).AsFloat();
    }
    // SetUp empties the log table, so tests can expect an absolute number.
    static int Logs() { return int(Valor("select count(*) from TLOG_EVENTO where BDTABELA = 'KRH_EMP_TFERIAS'")); }

    // New for each test. It also keeps the last script between calls, which GetScriptGravado
    // returns.
    std::unique_ptr<TInterrompeFerias> Servico;
};

}  // namespace

TEST_F(InterrupcaoTest, PiecesOfARunAroundTwoLeaves) {
    // The run 01 to 30 with leaves 10-15 and 20-22: 01-09, 16-19 and 23-39 (9, 4 and 17 days).
    Script({Ferias(3, 1, "06/01/2024", "06/30/2024", "30")});
    // One entry per leave, start=end in yyyymmdd. The leaves reach GetPeriodos through this list
    // only, and none is stored in the database.
    TStringList sit;
    sit.Add("20240610=20240615");
    sit.Add("20240620=20240622");
    // Created without an owner, so the unique_ptr is the one to delete it.
    std::unique_ptr<TFeriasMGR> fer(TFeriasMGR::CreateMgr(nullptr, false));
    // Loads the vacation being enjoyed on the first day of the first leave; GetPeriodos works on
    // the manager handed to it with these rows.
    fer->Select_FeriasInterrompidas(1, 3, D(2024, 6, 10));
    TListaInterrompeFer lista = Servico->GetPeriodos(sit, *fer);
    // Two leaves in one vacation give one entry with three segments, not one entry per leave.
    ASSERT_EQ(lista.size(), 1u);
    const TListaPeriodoFer& novo = lista[0]->NovoGozo;
    ASSERT_EQ(novo.Count(), 3);
    const PecaEsperada esperadas[] = {{1, D(2024, 6, 1), D(2024, 6, 9)},
                                      {0, D(2024, 6, 16), D(2024, 6, 19)},
                                      {0, D(2024, 6, 23), D(2024, 7, 9)}};
    // The total stays at 30: 9 days before the first leave, 4 between the two, and the remaining
    // 17 from 23/06, which are 8 days in June and 9 in July.
    const int dias[] = {9, 4, 17};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(DateToStr(novo.Get(i).DataIni()), DateToStr(esperadas[i].Ini));
        EXPECT_EQ(DateToStr(novo.Get(i).DataFim()), DateToStr(esperadas[i].Fim));
        EXPECT_EQ(novo.Get(i).QtdDias(), Currency(dias[i]));
        // The first segment keeps the code of the stored vacation; the others are still without
        // one.
        EXPECT_EQ(novo.Get(i).CodFE, esperadas[i].Cod);
    }
    EXPECT_EQ(novo.GetTotalDias(), Currency(30));
    EXPECT_EQ(novo.GetTotalMeses(), 4);   // June, June, June and July
    // The receipt of a vacation never split: its first segment and its days end to end.
    EXPECT_EQ(DateToStr(lista[0]->IniGozoRecibo()), "01/06/2024");
    // 30 days counted from 01/06 without a gap. The last segment really ends on 09/07, so the
    // receipt end must not be taken from there.
    EXPECT_EQ(DateToStr(lista[0]->FimGozoRecibo()), "30/06/2024");
}

// The two items overlap from 5 to 9 June and share code 1, so the index found shows the direction
// of the search: 1 means from the end, 0 would mean from the start.
TEST_F(InterrupcaoTest, SearchesRunFromTheLastItem) {
    TListaPeriodoFer l;
    TItemPeriodo& a = l.Add();
    EXPECT_EQ(a.QtdDias(), Currency(0));   // no dates yet
    a.SetDataIni(D(2024, 6, 1));
    a.SetDataFim(D(2024, 6, 9));
    a.CodFE = 1;
    TItemPeriodo& b = l.Add();
    b.SetDataIni(D(2024, 6, 5));
    b.SetDataFim(D(2024, 6, 20));
    b.CodFE = 1;
    int idx;
    // 6 to 7 June lies inside both items, and the later one wins.
    EXPECT_TRUE(l.FindData(D(2024, 6, 6), D(2024, 6, 7), idx));
    EXPECT_EQ(idx, 1);
    EXPECT_TRUE(l.FindCodFE(1, idx));
    EXPECT_EQ(idx, 1);
    // Compares the start date itself, so the search passes over item 1, which starts on 5 June,
    // and reaches item 0.
    EXPECT_TRUE(l.FindDataIni(D(2024, 6, 1), idx));
    EXPECT_EQ(idx, 0);
    EXPECT_FALSE(l.FindData(D(2024, 6, 21), D(2024, 6, 30), idx));
    // idx is set on failure too: it held 0 from the previous search and is now -1.
    EXPECT_EQ(idx, -1);
}

// The amounts are chosen so that 7/30 and 23/30 do not divide evenly. Some columns are prorated,
// some are repeated on both rows and some stay whole on the first; the three groups are checked
// separately below.
TEST_F(InterrupcaoTest, SplitProratesEveryAmountToTheCent) {
    // 30 days from 01/06 with a leave 08-15: segments 01-07 (7 days) and 16/06-08/07 (23 days).
    Script({Ferias(3, 1, "06/01/2024", "06/30/2024", "30", ", BDLIQUIDO, BDBASEINSSFE, BDISTRANSFERENCIA",
                   ", 100, 1000.01, false"),
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE, "
            "BDBASEINSSRFE, BDBASEIRRFE, BDVALORIRRFE) values (1, 3, '01/01/2023', 1, 202406, 30, 300, 500, 50)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (100, 'Férias', '3.001.0.1')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (200, 'Abono', '3.003.0.1')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (300, 'Adicional', '1.010.0.1')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOREFVER) values (300, 202001, 4)",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDREFVFE, BDVALVFE) "
            "values (1, 3, '01/01/2023', 1, 100, 30, 100)",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDREFVFE, BDVALVFE) "
            "values (1, 3, '01/01/2023', 1, 200, 10, 50)",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDREFVFE, BDVALVFE) "
            "values (1, 3, '01/01/2023', 1, 300, 10, 30)",
            "insert into KRHF_EMP_TVERBARFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDCODVER, "
            "BDVALVRFE) values (1, 3, '01/01/2023', 1, 202406, 100, 100)"});
    ASSERT_TRUE(Servico->GravaSituacao(1, 3, D(2024, 6, 8), D(2024, 6, 15)));
    ConferePecas(3, {{1, D(2024, 6, 1), D(2024, 6, 7)}, {2, D(2024, 6, 16), D(2024, 7, 8)}});
    const std::string fer = "select %s from KRH_EMP_TFERIAS where BDCODCOL = 3 and BDCODFE = ";
    // Reads one column of one segment by putting its name in place of %s and adding the code at
    // the end.
    auto col = [&](const std::string& c, int cod) { return Valor(StringReplace(fer, "%s", c, {}) + IntToStr(cod)); };
    // 100 * 7 / 30 is 23.333, stored as 23.33; the second segment holds 76.67, so the two still
    // add up to 100.
    EXPECT_DOUBLE_EQ(col("BDLIQUIDO", 1), 23.33);
    EXPECT_DOUBLE_EQ(col("BDLIQUIDO", 2), 76.67);
    EXPECT_DOUBLE_EQ(col("BDQTDGOZOFE", 1), 7);
    EXPECT_DOUBLE_EQ(col("BDQTDGOZOFE", 2), 23);
    // The receipt keeps the whole vacation on both rows.
    for (int cod : {1, 2}) {
        SCOPED_TRACE(cod);
        // The receipt days are not prorated, unlike the 7 and 23 days of BDQTDGOZOFE just above.
        EXPECT_DOUBLE_EQ(col("BDQTDGOZORECIBOFE", cod), 30);
        EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIAS where BDCODFE = " + IntToStr(cod) +
                        " and BDINIGOZORECIBOFE = '06/01/2024' and BDFIMGOZORECIBOFE = '06/30/2024'"),
                  1);
    }
    // Totals over the segments equal the stored totals, column by column.
    EXPECT_DOUBLE_EQ(Valor("select sum(BDBASEINSSFE) from KRH_EMP_TFERIAS"), 1000.01);
    // By now the single month row has become three, one for the first segment and two for the
    // second, and their bases must still add up to 300.
    EXPECT_DOUBLE_EQ(Valor("select sum(BDBASEINSSRFE) from KRH_EMP_TFERIASREF"), 300);
    EXPECT_DOUBLE_EQ(Valor("select sum(BDDIASFERFE) from KRH_EMP_TFERIASREF"), 30);
    EXPECT_DOUBLE_EQ(Valor("select sum(BDVALVFE) from KRHF_EMP_TVERBAFE where BDCODVER = 100"), 100);
    EXPECT_DOUBLE_EQ(Valor("select sum(BDVALVRFE) from KRHF_EMP_TVERBARFE where BDCODVER = 100"), 100);
    // The cash bonus stays whole in the first segment; the percentage keeps its reference.
    EXPECT_DOUBLE_EQ(Valor("select count(*) from KRHF_EMP_TVERBAFE where BDCODVER = 200"), 1);
    EXPECT_DOUBLE_EQ(Valor("select BDVALVFE from KRHF_EMP_TVERBAFE where BDCODVER = 200 and BDCODFE = 1"), 50);
    // Lowest and highest are both 10, so every row of item 300 kept the reference; prorating it
    // would have left 2.33 on the first segment.
    EXPECT_DOUBLE_EQ(Valor("select min(BDREFVFE) from KRHF_EMP_TVERBAFE where BDCODVER = 300"), 10);
    EXPECT_DOUBLE_EQ(Valor("select max(BDREFVFE) from KRHF_EMP_TVERBAFE where BDCODVER = 300"), 10);
    // Months: segment 1 in June (7 days), segment 2 in June (15) and July (8); income tax in the first
    // month of the first segment only.
    EXPECT_DOUBLE_EQ(Valor("select BDDIASFERFE from KRH_EMP_TFERIASREF where BDCODFE = 1 and BDREFFE = 202406"), 7);
    // From 16/06 to 30/06 there are 15 days and from 01/07 to 08/07 there are 8, together the 23
    // of the segment.
    EXPECT_DOUBLE_EQ(Valor("select BDDIASFERFE from KRH_EMP_TFERIASREF where BDCODFE = 2 and BDREFFE = 202406"), 15);
    EXPECT_DOUBLE_EQ(Valor("select BDDIASFERFE from KRH_EMP_TFERIASREF where BDCODFE = 2 and BDREFFE = 202407"), 8);
    EXPECT_DOUBLE_EQ(Valor("select BDBASEIRRFE from KRH_EMP_TFERIASREF where BDCODFE = 1"), 500);
    // Valor turns a null sum into 0, so the check holds whether the months of segment 2 store zero
    // or leave the base empty.
    EXPECT_DOUBLE_EQ(Valor("select sum(BDBASEIRRFE) from KRH_EMP_TFERIASREF where BDCODFE = 2"), 0);
    EXPECT_DOUBLE_EQ(Valor("select sum(BDVALORIRRFE) from KRH_EMP_TFERIASREF"), 50);
    // The log, written after the script: old and new segments.
    EXPECT_EQ(Logs(), 1);
    TSQLMGRDoPool q;
    q->CommandText("select BDACOES from TLOG_EVENTO where BDTABELA = 'KRH_EMP_TFERIAS'", 0);
    // The whole text is compared, line ends included. The second segment already shows code 2, the
    // code it has in the table, and dates are dd/mm/yyyy although the inserts use mm/dd/yyyy.
    EXPECT_EQ(q->FN("BDACOES").AsString(),
              "Separação de férias por afastamento.\r\n\r\nPeríodo de gozo antigo:\r\n"
              "   01/06/2024 a 30/06/2024 (30 dias) - Código férias: 1\r\nNovo período de gozo:\r\n"
              "   01/06/2024 a 07/06/2024 (7 dias) - Código férias: 1\r\n"
              "   16/06/2024 a 08/07/2024 (23 dias) - Código férias: 2\r\n");
}

TEST_F(InterrupcaoTest, BalancesRunAcrossThePieces) {
    // 20 enjoyed days and 10 sold of a balance of 30; the leave 10-15 splits 9 + 11 days.
    Script({Ferias(3, 1, "06/01/2024", "06/20/2024", "20", ", BDFERIADOSFE, BDDIASLICFE", ", 1, 2")});
    // No where clause is needed, as a single vacation is stored at this point.
    Script({"update KRH_EMP_TFERIAS set BDQTDABONOFE = 10, BDSALDOINIFE = 30, BDSALDOFIMFE = 0"});
    ASSERT_TRUE(Servico->GravaSituacao(1, 3, D(2024, 6, 10), D(2024, 6, 15)));
    ConferePecas(3, {{1, D(2024, 6, 1), D(2024, 6, 9)}, {2, D(2024, 6, 16), D(2024, 6, 26)}});
    EXPECT_DOUBLE_EQ(Valor("select BDSALDOINIFE from KRH_EMP_TFERIAS where BDCODFE = 1"), 30);
    // 30 less the 9 days enjoyed and the 10 sold leaves 11. The next segment starts from 11 and
    // its 11 days bring it to 0, the final balance that the undivided vacation had.
    EXPECT_DOUBLE_EQ(Valor("select BDSALDOFIMFE from KRH_EMP_TFERIAS where BDCODFE = 1"), 11);
    EXPECT_DOUBLE_EQ(Valor("select BDQTDABONOFE from KRH_EMP_TFERIAS where BDCODFE = 1"), 10);
    EXPECT_DOUBLE_EQ(Valor("select BDSALDOINIFE from KRH_EMP_TFERIAS where BDCODFE = 2"), 11);
    EXPECT_DOUBLE_EQ(Valor("select BDSALDOFIMFE from KRH_EMP_TFERIAS where BDCODFE = 2"), 0);
    // The sold days, absences, holidays and leave days belong to the vacation as a whole. They are
    // null on the second row, so adding up the rows does not count them twice.
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIAS where BDCODFE = 2 and BDQTDABONOFE is null and "
                    "BDFALTASFE is null and BDFERIADOSFE is null and BDDIASLICFE is null"),
              1);
}

// Having nothing to split counts as success: the answer is true, the script is empty and no log is
// written.
TEST_F(InterrupcaoTest, ALeaveOutsideAnyEnjoymentWritesNothing) {
    Script({Ferias(3, 1, "06/01/2024", "06/30/2024", "30")});
    EXPECT_TRUE(Servico->GravaSituacao(1, 3, D(2024, 8, 10), D(2024, 8, 15)));
    EXPECT_TRUE(Servico->GetScriptGravado().empty());
    ConferePecas(3, {{1, D(2024, 6, 1), D(2024, 6, 30)}});
    EXPECT_EQ(Logs(), 0);
}

TEST_F(InterrupcaoTest, ASecondLeaveSplitsTheSecondPieceAgain) {
    // Segments 01-09 (1) and 16-36 (2) around the leave 10-15; a new leave 20-22.
    const std::string recibo = ", BDINIGOZORECIBOFE, BDFIMGOZORECIBOFE, BDQTDGOZORECIBOFE";
    // Both rows carry the same receipt dates. Select_FeriasInterrompidas joins on these columns,
    // so a date inside the second segment brings back the first one as well.
    const std::string reciboVal = ", '06/01/2024', '06/30/2024', 30";
    Script({Ferias(3, 1, "06/01/2024", "06/09/2024", "9", recibo, reciboVal),
            Ferias(3, 2, "06/16/2024", "07/06/2024", "21", recibo, reciboVal),
            Afastamento(3, "06/10/2024", "06/15/2024")});
    // Only the second segment is cut. Its 21 days become 4 up to 19/06 and 17 from 23/06, the
    // first segment is left as it was and the new piece takes the next code, 3. The result equals
    // that of two leaves given at once.
    ASSERT_TRUE(Servico->GravaSituacao(1, 3, D(2024, 6, 20), D(2024, 6, 22)));
    ConferePecas(3, {{1, D(2024, 6, 1), D(2024, 6, 9)},
                     {2, D(2024, 6, 16), D(2024, 6, 19)},
                     {3, D(2024, 6, 23), D(2024, 7, 9)}});
    EXPECT_DOUBLE_EQ(Valor("select sum(BDQTDGOZOFE) from KRH_EMP_TFERIAS"), 30);
}

// The reverse of the split. Amounts of the segments are added up, 30 and 70 giving 100, the
// receipt columns are emptied because the vacation is whole again, and rows under the vanished
// code 2 must go from the dependent tables. Pay items are stored for code 2 only, so they have to
// be moved and not just deleted.
TEST_F(InterrupcaoTest, DeletingTheOnlyLeaveJoinsThePiecesWithoutOrphans) {
    const std::string recibo = ", BDINIGOZORECIBOFE, BDFIMGOZORECIBOFE, BDQTDGOZORECIBOFE, BDLIQUIDO";
    Script({Ferias(3, 1, "06/01/2024", "06/09/2024", "9", recibo, ", '06/01/2024', '06/30/2024', 30, 30"),
            Ferias(3, 2, "06/16/2024", "07/06/2024", "21", recibo, ", '06/01/2024', '06/30/2024', 30, 70"),
            Afastamento(3, "06/10/2024", "06/15/2024"),
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) "
            "values (1, 3, '01/01/2023', 1, 202406, 9)",
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) "
            "values (1, 3, '01/01/2023', 2, 202406, 15)",
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) "
            "values (1, 3, '01/01/2023', 2, 202407, 6)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (100, 'Férias', '3.001.0.1')",
            "insert into KRHF_EMP_TVERBAFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDCODVER, BDVALVFE) "
            "values (1, 3, '01/01/2023', 2, 100, 70)",
            "insert into KRHF_EMP_TVERBARFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDCODVER, "
            "BDVALVRFE) values (1, 3, '01/01/2023', 2, 202407, 100, 20)"});
    // Company, employee and start date are enough to name the leave; its end comes from the stored
    // row.
    ASSERT_TRUE(Servico->DeletaSituacao(1, 3, D(2024, 6, 10)));
    ConferePecas(3, {{1, D(2024, 6, 1), D(2024, 6, 30)}});
    EXPECT_DOUBLE_EQ(Valor("select BDLIQUIDO from KRH_EMP_TFERIAS"), 100);
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIAS where BDINIGOZORECIBOFE is null and BDFIMGOZORECIBOFE "
                    "is null and BDQTDGOZORECIBOFE is null"),
              1);
    // Nothing of code 2 is left, and the July month of the joined vacation is gone too.
    for (const char* t : {"KRH_EMP_TFERIASREF", "KRHF_EMP_TVERBAFE", "KRHF_EMP_TVERBARFE"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Valor(std::string("select count(*) from ") + t + " where BDCODFE = 2"), 0);
    }
    // Three month rows become one: the joined vacation runs from 01/06 to 30/06, so June holds all
    // 30 days and July has none.
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TFERIASREF"), 1);
    EXPECT_DOUBLE_EQ(Valor("select BDDIASFERFE from KRH_EMP_TFERIASREF where BDREFFE = 202406"), 30);
    // This amount was stored under code 2 in July. Since code 2 is gone by now, finding the 20
    // means it went over to the remaining vacation.
    EXPECT_DOUBLE_EQ(Valor("select sum(BDVALVRFE) from KRHF_EMP_TVERBARFE"), 20);
}

TEST_F(InterrupcaoTest, ARestDayStartAsksAndDiaUtilMovesThePiece) {
    // Employee 1 rests on Saturday and Sunday: after the leave 10-15/06 the days would restart on
    // Sunday 16/06.
    struct Caso {
        const char* Nome;
        // The button that is pressed: mrYes stands for the first caption, "Imediato", and mrNo for
        // the second, "Dia útil".
        int Resposta;
        TDateTime Ini, Fim;
    } casos[] = {{"Dia útil", mrNo, D(2024, 6, 17), D(2024, 7, 9)},
                 {"Imediato", mrYes, D(2024, 6, 16), D(2024, 7, 8)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Both cases run on the same database, so the rows split by the first one must be removed
        // before the second.
        Script({"delete from KRH_EMP_TFERIAS", Ferias(1, 1, "06/03/2024", "07/02/2024", "30")});
        // Replaces the mrYes set by SetUp. The recorded dialogs are cleared next, so that exactly
        // one is expected in each round.
        SetDialogTestMode(true, c.Resposta);
        LimpaDialogosRegistrados();
        ASSERT_TRUE(Servico->GravaSituacao(1, 1, D(2024, 6, 10), D(2024, 6, 15)));
        // 7 days are enjoyed before the leave and 23 are left. Counted from Sunday 16/06 they end
        // on 08/07; from Monday 17/06 they end on 09/07. The answer moves the whole segment and
        // does not shorten it.
        ConferePecas(1, {{1, D(2024, 6, 3), D(2024, 6, 9)}, {2, c.Ini, c.Fim}});
        ASSERT_EQ(DialogosRegistrados().size(), 1u);
        EXPECT_EQ(DialogosRegistrados()[0].Texto,
                  "A data fim do afastamento por maternidade é dia 15/06/2024, sendo o retorno para gozo de férias em "
                  "16/06/2024. \rEsta data não é um dia útil em sua escala de horário.\r\rDeseja que o gozo de férias "
                  "seja iniciado imediatamente neste dia, ou no próximo dia útil? ");
        EXPECT_EQ(DialogosRegistrados()[0].Legendas, (std::vector<std::string>{"Imediato", "Dia útil"}));
    }
}

// MontaGravaSituacao only fills the script and leaves running it to the caller, which lets the
// test add a statement that is bound to fail at the end. All the valid statements come before it,
// so an unchanged vacation shows that they were undone together.
TEST_F(InterrupcaoTest, AFailedScriptChangesNothingAndLogsNothing) {
    Script({Ferias(3, 1, "06/01/2024", "06/30/2024", "30", ", BDLIQUIDO", ", 100")});
    std::vector<std::string> script;
    Servico->MontaGravaSituacao(1, 3, D(2024, 6, 8), D(2024, 6, 15), script);
    ASSERT_FALSE(script.empty());
    script.push_back("insert into TABELA_QUE_NAO_EXISTE (X) values (1)");
    // Executa_Script reports failure by returning a text; an empty text means success.
    EXPECT_NE(TDAOFactory::Executa_Script(script), "");
    Servico->DescartaGravacao();
    // Called after the discard to show that it then has nothing left to log.
    Servico->ConcluiGravacao();
    ConferePecas(3, {{1, D(2024, 6, 1), D(2024, 6, 30)}});
    EXPECT_DOUBLE_EQ(Valor("select BDLIQUIDO from KRH_EMP_TFERIAS"), 100);
    EXPECT_EQ(Logs(), 0);
}

// Compares the number of statements needed with no other vacation and with five others, so a query
// run once per vacation of the employee would show up as a difference.
TEST_F(InterrupcaoTest, StatementsOfOneVacationDoNotGrowWithTheOthers) {
    // EXPECT is used inside because the lambda returns a value, and ASSERT works only in functions
    // returning void.
    auto conta = [&](int outras) {
        Script({"delete from KRH_EMP_TFERIAS", Ferias(3, 1, "06/01/2024", "06/30/2024", "30")});
        for (int i = 0; i < outras; ++i) {
            LinhaFerias f;
            f.Col = 3;
            // Each extra vacation has its own acquisition period and is enjoyed in March of the
            // following year, 2011 to 2015 for five of them, far from the leave in June 2024.
            f.Ini = "01/01/" + IntToStr(2010 + i);
            f.Fim = "12/31/" + IntToStr(2010 + i);
            f.GozoIni = "03/01/" + IntToStr(2011 + i);
            f.GozoFim = "03/30/" + IntToStr(2011 + i);
            f.Gozo = "30";
            Script({f.Sql()});
        }
        // Taken after the inserts, so the preparation is not counted.
        const uint64_t antes = TFBConnection::StatementsRun();
        EXPECT_TRUE(Servico->GravaSituacao(1, 3, D(2024, 6, 10), D(2024, 6, 15)));
        return TFBConnection::StatementsRun() - antes;
    };
    const uint64_t uma = conta(0);
    EXPECT_EQ(conta(5), uma);
    // For information only. The count belongs to the first run, the script length to the latest
    // one.
    std::printf("[ statements ] interruption of one vacation: %llu (script of %zu lines)\n", (unsigned long long)uma,
                Servico->GetScriptGravado().size());
}

namespace {

// The events raised, as "exclusion dd/mm/yyyy kind" and "leave dd/mm/yyyy".
std::vector<std::string> gEventosInterrupcao;

// Stands in for the leave event and notes its date, without sending anything. The instances are
// made by the registered factory and the test never holds one, which is why the notes go to a list
// at namespace level.
class TEvtAfastTempTeste : public IEvtAfastTempMirto {
public:
    void ExecuteColCon_Terc(int, int, TDateTime prDataEvento, TInconsistencias_QEV*, bool) override {
        gEventosInterrupcao.push_back("leave " + DateToStr(prDataEvento));
    }
};

}  // namespace

// When the leave is deleted, the segment starting on 16/06 disappears and the joined vacation
// starts on 01/06. The first needs an exclusion and the second a leave event, and the list also
// fixes their order, exclusion first.
TEST_F(InterrupcaoTest, EventsExcludeVanishedStartsAndRaiseEveryNewPiece) {
    // The list outlives a single test, so it is emptied before anything is recorded.
    gEventosInterrupcao.clear();
    RegistraEvtAfastTempMirto([](TComponent*) -> std::unique_ptr<IEvtAfastTempMirto> {
        return std::make_unique<TEvtAfastTempTeste>();
    });
    RegistraExecutorExclusaoESocial([](const TevtExclusaoMirto& prEvt, TTipoArquivoeSocial prTipo) {
        // The kind is written as the integer value of prTipo, which is where the 29 in the
        // expected text comes from.
        gEventosInterrupcao.push_back("exclusion " + DateToStr(prEvt.FDataAfastamento) + " " + IntToStr(int(prTipo)));
    });
    const std::string recibo = ", BDINIGOZORECIBOFE, BDFIMGOZORECIBOFE, BDQTDGOZORECIBOFE";
    const std::string reciboVal = ", '06/01/2024', '06/30/2024', 30";
    Script({Ferias(3, 1, "06/01/2024", "06/09/2024", "9", recibo, reciboVal),
            Ferias(3, 2, "06/16/2024", "07/06/2024", "21", recibo, reciboVal),
            Afastamento(3, "06/10/2024", "06/15/2024")});
    // EXPECT and not ASSERT, so that a failure still reaches the two lines below, which take the
    // test's handlers out of the registry before other tests run.
    EXPECT_TRUE(Servico->DeletaSituacao(1, 3, D(2024, 6, 10)));
    RegistraEvtAfastTempMirto(nullptr);
    RegistraExecutorExclusaoESocial(nullptr);
    EXPECT_EQ(gEventosInterrupcao, (std::vector<std::string>{"exclusion 16/06/2024 29", "leave 01/06/2024"}));
}
