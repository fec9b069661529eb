// The vacation days of the HR parser over small fixtures: slices against records, a vacation
// across months, an allowance only, a transfer entry, the slice's own record, the acquisition
// period's ordinal, the bonus percentage and the agreement holidays of a vacation.
#include <gtest/gtest.h>

#include <map>

#include "calc/uInconsistenciasCalc.h"
#include "core/uControlesRH.h"
#include "framework/DateUtils.h"
#include "parser/ParserRHFixture.h"
#include "parser/uListaFormulaCalc.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string Data(const std::string& d) { return d.empty() ? std::string("null") : "'" + d + "'"; }

// One vacation record (dates mm/dd/yyyy, empty for none).
std::string Ferias(int col, const std::string& iniAquis, int codFe, const std::string& ini, const std::string& fim,
                   int gozo, int abono, int feriados, int refPagAbo, const std::string& pagto) {
    return "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIPERGOZOFE, "
           "BDFIMPERGOZOFE, BDQTDGOZOFE, BDQTDABONOFE, BDFERIADOSFE, BDREFPAGABOFE, BDDATAPAGFE) values (1, " +
           IntToStr(col) + ", '" + iniAquis + "', " + IntToStr(codFe) + ", " + Data(ini) + ", " + Data(fim) + ", " +
           IntToStr(gozo) + ", " + IntToStr(abono) + ", " + IntToStr(feriados) + ", " + IntToStr(refPagAbo) + ", " +
           Data(pagto) + ")";
}

std::string Fatia(int col, const std::string& iniAquis, int codFe, int ref, int fer, int abo, int sind, int lic,
                  int ferDobr, int aboDobr) {
    return "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE, "
           "BDDIASABOFE, BDDIASSINDFE, BDDIASLICFE, BDDIASFERDOBRFE, BDDIASABODOBRFE) values (1, " +
           IntToStr(col) + ", '" + iniAquis + "', " + IntToStr(codFe) + ", " + IntToStr(ref) + ", " + IntToStr(fer) +
           ", " + IntToStr(abo) + ", " + IntToStr(sind) + ", " + IntToStr(lic) + ", " + IntToStr(ferDobr) + ", " +
           IntToStr(aboDobr) + ")";
}

Variant Avalia(TParserFormulaRH& p, const std::string& f) { return AvaliaRH(p, f); }

}  // namespace

class ParserRHFeriasTest : public ParserRHFixture {
protected:
    void SetUp() override {
        std::vector<std::string> s = EmpresaRH();
        for (int col = 1; col <= 5; ++col) s.push_back(ColaboradorRH(col, "01/10/2020"));
        // 1: from the 20th to the 8th of the next month, no slices.
        s.push_back(Ferias(1, "01/10/2022", 1, "03/20/2024", "04/08/2024", 20, 0, 0, 0, "03/18/2024"));
        // 2: an older vacation first in key order, then the one of the competence's slice.
        s.push_back(Ferias(2, "01/10/2022", 1, "05/02/2023", "05/31/2023", 30, 0, 0, 0, "04/28/2023"));
        s.push_back(Ferias(2, "01/10/2023", 1, "03/01/2024", "03/10/2024", 10, 0, 2, 0, "02/28/2024"));
        s.push_back(Fatia(2, "01/10/2023", 1, 202403, 9, 1, 2, 3, 4, 5));
        s.push_back(Fatia(2, "01/10/2023", 1, 202404, 7, 7, 7, 7, 7, 7));
        // 3: allowance only, paid in the competence.
        s.push_back(Ferias(3, "01/10/2023", 1, "", "", 0, 10, 0, 202403, "03/05/2024"));
        // 4: from the 25th of the previous month to the 5th.
        s.push_back(Ferias(4, "01/10/2023", 1, "02/25/2024", "03/05/2024", 10, 0, 0, 0, "02/23/2024"));
        // 5: entered by transfer on the 10th; vacation from the 1st to the 9th.
        s.push_back(Ferias(5, "01/10/2023", 1, "03/01/2024", "03/09/2024", 9, 0, 0, 0, "02/28/2024"));
        s.push_back("insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATATRFCOL) values (1, 5, "
                    "'03/10/2024')");
        Script(s);
    }
    std::vector<std::string> TabelasExtras() const override {
        return {"KRH_EMP_TCOLCON_PARTIDA", "KRHF_BASE_TFERISIND", "KRHF_BASE_TFERIEMP"};
    }

    // The employee's parser bound to the vacation records and their slices.
    static void Monta(Calculo& k, int prCol) {
        ASSERT_NO_FATAL_FAILURE(ParserRHFixture::Monta(k, 202403, prCol));
        k.Parser->FDAOFer =
            AbreSQL(&k.Dono, "select * from KRH_EMP_TFERIAS order by BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE");
        k.Parser->FDAOFerRef = AbreSQL(&k.Dono, "select * from KRH_EMP_TFERIASREF order by BDCODEMP, BDCODCOL, BDREFFE");
    }
};

TEST_F(ParserRHFeriasTest, ValuesOfTheMonthBySlicesAndRecords) {
    using Valores = std::map<std::string, double>;
    const struct Caso {
        int Col;
        const char* Descricao;
        Valores Esperado;
    } casos[] = {
        {1, "across months, no slices",
         {{"diasfermes", 12}, {"diasfer", 20}, {"diasab", 0}, {"diasabmes", 0}, {"diasfermesanttrans", 0}}},
        {2, "slices of the competence",
         {{"diasfermes", 9}, {"diasabmes", 1}, {"diasacferimes", 2}, {"diaslicremmes", 3}, {"diasferdobromes", 4},
          {"diasabdobromes", 5}, {"diasfer", 10}, {"diasacferi", 2}}},
        {3, "allowance only", {{"diasab", 10}, {"diasfer", 0}, {"diasfermes", 0}}},
        {4, "from the previous month", {{"diasfermes", 5}, {"diasfer", 10}}},
        {5, "transfer entry on the 10th", {{"diasfermesanttrans", 9}, {"diasfermes", 9}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Descricao);
        Calculo k;
        ASSERT_NO_FATAL_FAILURE(Monta(k, c.Col));
        if (c.Col == 5) {
            ASSERT_EQ(k.Parser->DiaTransEnt(), 10);
        }
        for (const auto& [nome, esperado] : c.Esperado) {
            SCOPED_TRACE(nome);
            if (nome == "diasfermesanttrans") {
                EXPECT_EQ(k.Parser->DiasFerMesAntTrans(), Currency(esperado));
                continue;
            }
            const Variant v = Avalia(*k.Parser, nome);
            EXPECT_EQ(v.VarType(), varCurrency);
            EXPECT_EQ(v.AsCurrency(), Currency(esperado));
        }
        // The summary of the calculation holds the month's days.
        if (k.Col->InconsistenciasCalc()) {
            const double wDias = c.Esperado.count("diasfermes") ? c.Esperado.at("diasfermes") : 0;
            EXPECT_EQ(k.Col->InconsistenciasCalc()->DiasFeriasMes(), Currency(wDias));
        }
    }
}

TEST_F(ParserRHFeriasTest, OneRunStoresTheFamilyAndTheSliceReadsItsOwnRecord) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 2));
    TParserFormulaRH& p = *k.Parser;
    EXPECT_EQ(Avalia(p, "diasacferi").AsCurrency(), Currency(2));
    // Every value of the family is in the memo after the first question.
    for (const char* nome : {"diasfermesanttrans", "diasfer", "diasfermes", "diasab", "diasabmes", "diasacferi",
                             "diasacferimes", "diaslicremmes", "diasferdobromes", "diasabdobromes"}) {
        SCOPED_TRACE(nome);
        int pos;
        EXPECT_TRUE(p.FListaForm->FormulaCalculada(202403, nome, pos, nullptr, 0, 0));
    }
    // The same answer later, even with the records gone from the manager.
    static_cast<TSQLMGR*>(p.FDAOFer)->CommandText("select * from KRH_EMP_TFERIAS where BDCODCOL = 0", 0);
    EXPECT_EQ(Avalia(p, "diasacferi").AsCurrency(), Currency(2));
    EXPECT_EQ(Avalia(p, "DiasFerMes").AsCurrency(), Currency(9));
    // The payment date is that of the slice's own vacation, not of the row first in key order.
    EXPECT_EQ(p.FDtPagtoFerias.Val, EncodeDate(2024, 2, 28).Val);
    EXPECT_EQ(p.DiasFerProp(TDateTime()), Currency(9));
    EXPECT_EQ(p.DiasFerProp(EncodeDate(2024, 2, 28)), Currency(9));
    EXPECT_EQ(p.DiasFerProp(EncodeDate(2024, 2, 29)), Currency(0));
    // Without the managers nothing is computed nor stored.
    TParserFormulaRH vazio(&k.Dono);
    vazio.SetReferencia(202403);
    EXPECT_EQ(vazio.fDiasFerias("diasfer"), Currency(0));
    int pos;
    EXPECT_FALSE(vazio.FListaForm->FormulaCalculada(202403, "diasfer", pos, nullptr, 0, 0));
}

TEST_F(ParserRHFeriasTest, AcquisitionOrdinalAndBonusPercentage) {
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 2));
    TParserFormulaRH& p = *k.Parser;
    // Two distinct acquisition periods of employee 2 start before 2024.
    TDateTime_QEV ini(nullptr, EncodeDate(2024, 1, 10).Val);
    p.SetPerAquiIni(&ini);
    EXPECT_EQ(Avalia(p, "qtdperaquis"), Variant(3));
    TDateTime_QEV antes(nullptr, EncodeDate(2022, 1, 10).Val);
    p.SetPerAquiIni(&antes);
    EXPECT_EQ(Avalia(p, "qtdperaquis"), Variant(1));
    // The acquisition-period engine's own count comes first.
    p.FTotPerAquisLista = 4;
    EXPECT_EQ(Avalia(p, "qtdperaquis"), Variant(5));
    // No union percentage: a third, exactly to four decimals.
    const Variant v = Avalia(p, "percumterco");
    EXPECT_EQ(v.VarType(), varCurrency);
    EXPECT_EQ(v.AsCurrency(), Currency::FromRaw(333333));
    EXPECT_EQ(Avalia(p, "arred(percumterco * 3, 4)").AsCurrency(), Currency::FromRaw(999999));
}

TEST_F(ParserRHFeriasTest, AgreementHolidaysByKindOfVacation) {
    // The employee's union (none: code 0) grants 7 September in collective vacations only; the
    // company grants 25 December in individual ones and 1 May ("105") in every vacation.
    Script({"insert into KRHF_BASE_TFERISIND (BDCODSINTRAB, BDDIAMESFES, BDTIPFER) values (0, '0709', 1)",
            "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 2512, 2)",
            "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (1, 105, 0)"});
    Calculo k;
    ASSERT_NO_FATAL_FAILURE(Monta(k, 1));
    TParserFormulaRH& p = *k.Parser;
    TSQLMGR* emp = AbreSQL(&k.Dono, "select * from KRHF_BASE_TFERIEMP");
    p.FDAOFeriSind = AbreSQL(&k.Dono, "select * from KRHF_BASE_TFERISIND");
    const struct Caso {
        int Mes, Dia;
        bool Coletivas, Esperado;
    } casos[] = {
        {9, 7, true, true}, {9, 7, false, false}, {9, 8, true, false},
        {12, 25, false, false},   // company holidays unbound yet
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.Dia) + "/" + IntToStr(c.Mes) + (c.Coletivas ? " collective" : " individual"));
        TDateTime_QEV d(nullptr, EncodeDate(2024, c.Mes, c.Dia).Val);
        EXPECT_EQ(p.EhAcordoFeriadoFerias(&d, c.Coletivas), c.Esperado);
    }
    p.FDAOFeriEmp = emp;
    const Caso comEmpresa[] = {
        {12, 25, false, true}, {12, 25, true, false}, {5, 1, true, true}, {5, 1, false, true}, {9, 7, true, true},
    };
    for (const Caso& c : comEmpresa) {
        SCOPED_TRACE(IntToStr(c.Dia) + "/" + IntToStr(c.Mes) + (c.Coletivas ? " collective" : " individual"));
        TDateTime_QEV d(nullptr, EncodeDate(2024, c.Mes, c.Dia).Val);
        EXPECT_EQ(p.EhAcordoFeriadoFerias(&d, c.Coletivas), c.Esperado);
    }
}

TEST_F(ParserRHFeriasTest, DaysOfAnInterval) {
    TComponent dono;
    TParserFormulaRH p(&dono);
    p.SetReferencia(202403);
    const struct Caso {
        TDateTime Ini, Fim;
        bool Mes;
        int Esperado;
    } casos[] = {
        {EncodeDate(2024, 3, 15), EncodeDate(2024, 3, 15), false, 1},
        {EncodeDate(2024, 3, 1), EncodeDate(2024, 4, 30), false, 61},
        {EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 20), true, 11},
        {EncodeDate(2024, 2, 25), EncodeDate(2024, 3, 5), true, 5},
        {EncodeDate(2024, 3, 20), EncodeDate(2024, 4, 8), true, 12},
        {EncodeDate(2024, 2, 1), EncodeDate(2024, 4, 30), true, 31},
        {EncodeDate(2024, 1, 1), EncodeDate(2024, 2, 29), true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(FormatDateTime("dd/mm/yyyy", c.Ini) + ".." + FormatDateTime("dd/mm/yyyy", c.Fim));
        EXPECT_EQ(p.DiasIntervalo(c.Ini, c.Fim, c.Mes), c.Esperado);
    }
}
