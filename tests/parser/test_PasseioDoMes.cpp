// The month's walk asks the database nothing per employee: the demonstration company's pay items
// (salary net of absences, hour discounts, family allowance, day-care, INSS, IRRF and FGTS) over
// a generated company with whole-day and partial absences of every kind, absences dated in the
// month before, schedules that change in the month, leaves, vacations and dependants. The month
// of the small company and of the same company with more employees runs the same statements;
// the schedule hours of partial absences are those the database's view answers for each date.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "calc/uVerbasCalc.h"
#include "parser/ParserRHFixture.h"
#include "parser/uCalculoMes.h"
#include "support/CapturaSaida.h"
#include "support/PlanosBeneficiosMes.h"
#include "support/TestDatabase.h"
#include "time/uQHDiasDBMGR.h"
#include "calc/uContextoCalcRegistro.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Employees prDe to prAte of the demonstration company, each with a contract, hours, a salary
// with a raise on the 15th for every fourth; a schedule: the demonstration's full days, a
// half-day schedule for every sixth, and for every fifth the half-day schedule from the
// competence's month on (the month before keeps the full days); dependants for every second;
// whole-day absences (unjustified, justified, undue, suspension, day off) and partial ones (hours
// with the schedule's hours of the day) on several weekdays, some dated in the month before
// under the competence; a leave across the month for every tenth; a vacation slice for every
// twelfth.
std::string Colaboradores(int prDe, int prAte) {
    const std::string falta =
        "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
        "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (1, :i, ";
    return "execute block as declare i integer = " + IntToStr(prDe) + "; declare k integer; begin while (i <= " +
           IntToStr(prAte) +
           ") do begin "
           "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDDATANASCCOL) values (1, :i, 0, "
           "dateadd(mod(:i, 700) day to date '2020-01-06'), dateadd(mod(:i, 9000) day to date '1970-01-01')); "
           "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL) values (1, :i, 202001); "
           "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASSEMANAISCOL, "
           "BDHORASDIARIASCOL) values (1, :i, 202001, 220, 44, 7.3333); "
           "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, :i, "
           "'2020-01-01', 1, iif(mod(:i, 6) = 0, 2, 1)); "
           "if (mod(:i, 5) = 0) then insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, "
           "BDCODQH) values (1, :i, '2024-03-04', 1, 2); "
           "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) values (1, "
           ":i, '2020-01-01', 1500 + mod(:i, 50) * 120, 0); "
           "if (mod(:i, 4) = 0) then insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, "
           "BDSALBASECOL, BDCONTRCOL) values (1, :i, '2024-03-15', 1600 + mod(:i, 50) * 120, 0); "
           "if (mod(:i, 2) = 0) then begin k = 1; while (k <= 2) do begin "
           "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :i, :k); "
           "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN, "
           "BDPARENESCODPN, BDSALFAMDPN, BDDEPIRDPN) values (1, :i, :k, 190001, 'Dependente', dateadd(-(:k * (3 + "
           "mod(:i, 4) * 2)) year to date '2024-03-10'), 0, 'TRUE', 'TRUE'); "
           "k = k + 1; end end "
           // whole days and hours, unjustified, on a Tuesday, a Wednesday and a Saturday; hours
           // dated in the month before under the competence
           "if (mod(:i, 3) = 0) then begin " +
           falta + "202403, '2024-03-05', 1, 7.3333, 0, 0, 'FALSE'); " + falta +
           "202403, '2024-03-13', 1, 2, 1, 0, 'FALSE'); " + falta + "202403, '2024-03-16', 1, 3, 1, 0, 'FALSE'); " +
           falta + "202403, '2024-02-28', 1, 1.5, 1, 0, 'FALSE'); end " +
           // justified whole days and hours, an undue unjustified day
           "if (mod(:i, 5) = 0) then begin " +
           falta + "202403, '2024-03-07', 0, 7.3333, 0, 0, 'FALSE'); " + falta +
           "202403, '2024-03-08', 0, 4, 1, 0, 'FALSE'); " + falta + "202403, '2024-03-21', 1, 7.3333, 0, 0, 'TRUE'); " +
           falta + "202402, '2024-02-27', 1, 7.3333, 0, 0, 'FALSE'); end " +
           // suspension and day off
           "if (mod(:i, 7) = 0) then begin " +
           falta + "202403, '2024-03-26', 2, 7.3333, 0, 0, 'FALSE'); " + falta +
           "202403, '2024-03-15', 3, 7.3333, 0, 0, 'FALSE'); end "
           "if (mod(:i, 10) = 0) then "
           "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
           "values (1, :i, '2024-02-20', 1, '2024-02-20', '2024-04-10'); "
           "if (mod(:i, 12) = 0) then begin "
           "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, "
           "BDINIPERGOZOFE, BDFIMPERGOZOFE, BDQTDGOZOFE) values (1, :i, '2023-01-05', 1, '2024-01-04', "
           "'2024-03-11', '2024-03-30', 20); "
           "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) "
           "values (1, :i, '2023-01-05', 1, 202403, 20); end "
           "i = i + 1; end end";
}

// The half-day schedule: 08:00 to 12:00 from Monday to Saturday; a pay item of the company that
// shows the schedule hours of the whole-day absences (unjustified as reference, justified as
// value).
std::vector<std::string> MeioPeriodo() {
    std::vector<std::string> s = {
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDAPEVER, BDDESCVER, BDDESCREDVER, BDCLAVER, BDORDEMVER, "
        "BDINATIVAVER) values (9006, 'Faltas pelo quadro', 'Faltas pelo quadro', 'Faltas pelo quadro', "
        "'9.001.0.0.004', 9006, 'FALSE')",
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDINSSVER, BDIRVER, BDFGTSVER, "
        "BDBASESFVER) values (9006, 190001, 2, 0, 0, 0, 0)",
        "insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
        "BDFORMULAVALEMP) values (1, 9006, 0, 0, 'faltasemhorasnaojust', 'faltasemhorasjust')",
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 2, 'Meio período')",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (2, 1, '08:00', '12:00')"};
    for (int d = 0; d < 7; ++d)
        s.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 2, " +
                    IntToStr(d) + ", " + (d == 0 ? "-1, 1" : "2, 0") + ")");
    return s;
}

struct TMesContado {
    std::string Impresso;
    std::map<std::string, int> Instrucoes;   // statement text, numbers blanked -> times run
    uint64_t Total = 0;                       // every statement the connection ran
};

std::string SemNumeros(const std::string& prTexto) {
    std::string s;
    for (char ch : prTexto)
        if (!(ch >= '0' && ch <= '9')) s += ch;
        else if (s.empty() || s.back() != '#') s += '#';
    return s;
}

TMesContado CalculaContando() {
    TMesContado m;
    SetObservadorSQL([&](const std::string& t) { ++m.Instrucoes[SemNumeros(t)]; });
    const uint64_t antes = TFBConnection::StatementsRun();
    TCalculoMes c;
    try {
        c = CalculaMes(1, 202403);
    } catch (...) {
        SetObservadorSQL(nullptr);
        throw;
    }
    m.Total = TFBConnection::StatementsRun() - antes;
    SetObservadorSQL(nullptr);
    m.Impresso = CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(c, f); });
    EXPECT_EQ(c.Erros(), 0) << m.Impresso;
    return m;
}

std::string Diferencas(const TMesContado& a, const TMesContado& b) {
    std::string d;
    std::map<std::string, std::pair<int, int>> todas;
    for (auto& [t, n] : a.Instrucoes) todas[t].first = n;
    for (auto& [t, n] : b.Instrucoes) todas[t].second = n;
    for (auto& [t, n] : todas)
        if (n.first != n.second)
            d += IntToStr(n.first) + " / " + IntToStr(n.second) + "  " + t.substr(0, 300) + "\n";
    return d;
}

// Adds employees prDe to prAte unless the company has them already (the tests of this suite share
// their database when run in one process).
void AdicionaColaboradores(int prDe, int prAte) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) as N from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL between " +
                       IntToStr(prDe) + " and " + IntToStr(prAte),
                   0);
    if (q->FN("N").AsInteger() == 0) { ASSERT_EQ(TDAOFactory::Executa_Script({Colaboradores(prDe, prAte)}), ""); }
}

// Itineraries, meal vouchers and transfers of employees prDe to prAte (PlanosBeneficiosMes).
std::string BeneficiosETransferencias(int prDe, int prAte) {
    return "execute block as declare i integer = " + IntToStr(prDe) + "; declare d integer; declare r integer; "
           "begin while (i <= " + IntToStr(prAte) + ") do begin " + PlanosBeneficiosMes() + "i = i + 1; end end";
}

// The records every attachment of the database has read in storage order (without an index) so
// far. Through an attachment of its own: the monitoring tables keep one snapshot per transaction.
int64_t LeiturasSequenciais() {
    TFBConnection c(DefaultDataModule().ConnectionNoAttach().Params());
    return c.QueryValue("select sum(R.MON$RECORD_SEQ_READS) from MON$ATTACHMENTS A "
                        "join MON$RECORD_STATS R on (R.MON$STAT_ID = A.MON$STAT_ID)")
        .AsInt64();
}

void DefineFechamento(int prDia) {
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"update KRHF_BASE_TEMPCALC set BDFECHAMESEMP = " + IntToStr(prDia) + " where BDCODEMP = 1"}),
              "");
}

}  // namespace

class PasseioDoMesTest : public DbTest {
protected:
    void SetUp() override {
        WP_REFERENCIA = 202403;
        CapturaSaida([&](std::FILE* out) { EXPECT_EQ(ExecutaDemo(out, out, true), 0); });
        TSQLMGRDoPool q;
        q->CommandText("select count(*) as N from KRH_BASE_TQH where BDCODPQUA = 1 and BDCODQH = 2", 0);
        if (q->FN("N").AsInteger() == 0) { ASSERT_EQ(TDAOFactory::Executa_Script(MeioPeriodo()), ""); }
    }
    void TearDown() override { WP_REFERENCIA = 0; }
};

// The same statements for 24 employees and for 84, with the calendar month and with a closing
// day that brings the days after the 20th of the month before into the competence.
TEST_F(PasseioDoMesTest, StatementsOfTheMonthDoNotGrowWithTheEmployees) {
    const int kFechamentos[] = {0, 20};
    AdicionaColaboradores(1000, 1023);
    std::map<int, TMesContado> pequena;
    for (int f : kFechamentos) {
        DefineFechamento(f);
        pequena[f] = CalculaContando();
    }
    AdicionaColaboradores(1024, 1083);
    for (int f : kFechamentos) {
        SCOPED_TRACE("fechamento " + IntToStr(f));
        DefineFechamento(f);
        const TMesContado maior = CalculaContando();
        EXPECT_EQ(pequena[f].Total, maior.Total) << Diferencas(pequena[f], maior);
        EXPECT_NE(maior.Impresso.find("1083"), std::string::npos);
        if (const char* arq = std::getenv("ONDREL_PASSEIO_SAIDA")) {
            std::FILE* o = std::fopen((arq + IntToStr(f)).c_str(), "w");
            std::fputs(maior.Impresso.c_str(), o);
            std::fclose(o);
        }
    }
    DefineFechamento(0);
}

// The hours of an absent day answered from memory are those the statement on the schedule link in
// force on the day answers, for every employee and every day from January to April (the half-day
// schedule from March on for every fifth), for a date before any schedule link, for a link that
// starts in the middle of a month, for an employee whose link names no schedule and for one whose
// schedule does not exist.
TEST_F(PasseioDoMesTest, ScheduleHoursFromMemoryAreThoseOfTheDatabase) {
    AdicionaColaboradores(2000, 2029);
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"update or insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) "
                   "values (1, 2001, '2024-03-01', 1, null)",
                   "update or insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) "
                   "values (1, 2002, '2024-02-10', 1, 9)"}),
              "");
    std::unique_ptr<TFaltasItensMGR> memoria(TFaltasItensMGR::CreateMgrFirst0(nullptr, false));
    std::unique_ptr<TFaltasItensMGR> banco(TFaltasItensMGR::CreateMgrFirst0(nullptr, false));
    memoria->CarregaHorasQuadro("BDCODEMP = 1", "BDCODCOL between 2000 and 2029");
    // The same links taken from the weekday schedules of the whole link history, as the context
    // loads them.
    std::unique_ptr<TQHDiasMGR> historico(TQHDiasMGR::CreateMgrFirst0(nullptr, false));
    historico->Select_CalculoHN("BDCODEMP = 1", "BDCODCOL between 2000 and 2029", -1, 202403);
    std::unique_ptr<TFaltasItensMGR> doHistorico(TFaltasItensMGR::CreateMgrFirst0(nullptr, false));
    doHistorico->CarregaHorasQuadro("BDCODEMP = 1", "BDCODCOL between 2000 and 2029", historico.get());
    const Currency kDiarias = Currency(7);
    std::vector<TDateTime> datas = {EncodeDate(2019, 12, 31)};
    for (TDateTime d = EncodeDate(2024, 1, 1); d.Val <= EncodeDate(2024, 4, 30).Val; d.Val += 1) datas.push_back(d);
    std::set<std::string> distintas;
    for (int col = 2000; col <= 2029; ++col)
        for (TDateTime d : datas) {
            const Currency esperado = banco->GetQtdHorasFaltasDia(d, 1, col, kDiarias);
            ASSERT_EQ(memoria->GetQtdHorasFaltasDia(d, 1, col, kDiarias), esperado)
                << col << " " << FormatDateTime("dd/mm/yyyy", d);
            ASSERT_EQ(doHistorico->GetQtdHorasFaltasDia(d, 1, col, kDiarias), esperado)
                << "from the history: " << col << " " << FormatDateTime("dd/mm/yyyy", d);
            distintas.insert(CurrToStr(esperado));
        }
    // Full days, half days and the daily hours where no schedule answers.
    EXPECT_EQ(distintas, (std::set<std::string>{"4", "7", "8"}));
}

// The weekday schedules of the links in force, which the context takes from those of the whole
// link history instead of asking the view again, are the rows the view's statement gives, in
// its order, for competences before, at and after links change (a link starting in February, one
// in March that names no schedule, a rotation, a link after the competence); a link whose
// rotation code names no rotation type leaves the statement to answer.
TEST_F(PasseioDoMesTest, SchedulesInForceTakenFromTheHistoryAreTheViewsRows) {
    AdicionaColaboradores(2000, 2029);
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"update or insert into KRH_CAD_TIPOREVEZAMENTO (BDCODREVEZAMENTO, BDTIPOREVEZAMENTO, BDTRABALHA, "
                   "BDFOLGA) values (3, 1, 5, 1)",
                   "update or insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) "
                   "values (1, 2001, '2024-03-01', 1, null)",
                   "update or insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) "
                   "values (1, 2002, '2024-02-10', 1, 9)",
                   "update or insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, "
                   "BDCODREVEZAMENTO, BDTIPOESCALA) values (1, 2003, '2024-02-01', 1, 1, 3, 1)",
                   "update or insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) "
                   "values (1, 2004, '2024-05-01', 1, 2)"}),
              "");
    const std::string e = "BDCODEMP = 1", c = "BDCODCOL between 2000 and 2029";
    auto linhas = [](TDAOFactory* d) {
        std::vector<std::string> r;
        TClientDataSet& ds = *d->GetInstanceFactory();
        std::string nomes;
        for (int i = 0; i < ds.FieldCount(); ++i) nomes += ds.Fields(i).FieldName() + "|";
        r.push_back(nomes);
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string l;
            for (int i = 0; i < ds.FieldCount(); ++i) l += ds.Fields(i).IsNull() ? "null|" : ds.Fields(i).AsString() + "|";
            r.push_back(l);
        }
        return r;
    };
    auto& reg = RegistroContextoCalc();
    ASSERT_TRUE(reg.QHDiasDoHistorico);
    for (int ref : {202401, 202402, 202403, 202404, 202406}) {
        SCOPED_TRACE(ref);
        std::unique_ptr<TQHDiasMGR> view(TQHDiasMGR::CreateMgrFirst0(nullptr, false));
        view->Select_Calculo(e, c, -1, ref);
        std::unique_ptr<TQHDiasMGR> historico(TQHDiasMGR::CreateMgrFirst0(nullptr, false));
        historico->Select_CalculoHN(e, c, -1, ref);
        std::unique_ptr<TQHDiasMGR> derivado(TQHDiasMGR::CreateMgrFirst0(nullptr, false));
        ASSERT_TRUE(reg.QHDiasDoHistorico(derivado.get(), historico.get(), e, c, ref));
        EXPECT_GT(view->RecordCount(), 0);
        EXPECT_EQ(linhas(derivado.get()), linhas(view.get()));
        EXPECT_EQ(derivado->GetCommandText(), view->GetCommandText());
    }
    // A rotation code that names no rotation type: the view gives the code, the history nothing.
    ASSERT_EQ(TDAOFactory::Executa_Script({"update KRH_EMP_TCOL_VINCDIA set BDCODREVEZAMENTO = 77 where BDCODEMP = 1 "
                                           "and BDCODCOL = 2005"}),
              "");
    std::unique_ptr<TQHDiasMGR> historico(TQHDiasMGR::CreateMgrFirst0(nullptr, false));
    historico->Select_CalculoHN(e, c, -1, 202403);
    std::unique_ptr<TQHDiasMGR> derivado(TQHDiasMGR::CreateMgrFirst0(nullptr, false));
    EXPECT_FALSE(reg.QHDiasDoHistorico(derivado.get(), historico.get(), e, c, 202403));
    EXPECT_FALSE(derivado->Active());
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"update KRH_EMP_TCOL_VINCDIA set BDCODREVEZAMENTO = null where BDCODEMP = 1 and BDCODCOL = 2005",
                   "delete from KRH_EMP_TCOL_VINCDIA where BDCODEMP = 1 and ((BDCODCOL = 2003 and BDDATACOL = "
                   "'2024-02-01') or (BDCODCOL = 2004 and BDDATACOL = '2024-05-01'))",
                   "delete from KRH_CAD_TIPOREVEZAMENTO where BDCODREVEZAMENTO = 3"}),
              "");
}

// The tax names an employee's calculation keeps (salary names, dependants, the taxes on given
// amounts) answer as a parser that keeps nothing: for each employee in turn and back again, while
// his calculated pay items grow, the names that read the pay items (the bases, family allowance
// on its base) follow them and the taxes on them follow the bases.
TEST_F(PasseioDoMesTest, TaxNamesKeptPerEmployeeAnswerAsWithoutKeeping) {
    const char* const kFormulas[] = {
        "salario", "salariohora", "salariomes", "salariodia(20)", "dependentesir", "dependentessf", "tetoinss",
        "aliqfgts", "baseinss", "baseirrf", "basefgts", "basesalfamilia", "inss(baseinss)", "inss(1000.00)",
        "irrf(baseirrf, inss(baseinss))", "irrf(baseirrf, inss(baseinss), 0, 0)", "fgts(basefgts)", "salfamilia",
        "salfamilia(1500.00)", "salariominimo", "salariominimo(202401)"};
    // Pay items added one by one: salary (every base), an hour discount (every base, a deduction).
    const std::pair<int, const char*> kVerbas[] = {{9001, "1750.00"}, {9002, "38.18"}, {9001, "900.00"}};
    auto Contexto = [](TComponent* prDono) {
        auto* c = TRHCOLAB_CONTR::CreateCalc<TContextoComParser>(prDono);
        TTabelasCalculo tab;
        TParCalculo par;
        par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
        c->Select_Calc(prDono, 202403, "BDCODEMP = 1", "", "", "", "", "", &tab, &par, "", "", false, false, nullptr, 0);
        return c;
    };
    TComponent dono;
    TRHCOLAB_CONTR* guarda = Contexto(&dono);
    auto* p = dynamic_cast<TParserFormulaRH*>(guarda->Parser());
    ASSERT_NE(p, nullptr);
    int comparados = 0;
    for (int col : {1, 2, 3, 1}) {
        ASSERT_TRUE(guarda->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(col)}));
        guarda->Verbas()->Clear();
        for (size_t n = 0; n <= std::size(kVerbas); ++n) {
            if (n > 0)
                guarda->Verbas()->AddVerba(kVerbas[n - 1].first, Currency(), Currency(StrToFloat(kVerbas[n - 1].second)),
                                           Currency(), Currency(), Currency(), tovNenhum, "");
            // The reference: a context of its own, loaded for this comparison, with the same pay items.
            TComponent donoRef;
            TRHCOLAB_CONTR* ref = Contexto(&donoRef);
            ASSERT_TRUE(ref->SearchKey("BDCODEMP;BDCODCOL", {Variant(1), Variant(col)}));
            for (size_t i = 0; i < n; ++i)
                ref->Verbas()->AddVerba(kVerbas[i].first, Currency(), Currency(StrToFloat(kVerbas[i].second)),
                                        Currency(), Currency(), Currency(), tovNenhum, "");
            auto* pRef = dynamic_cast<TParserFormulaRH*>(ref->Parser());
            for (const char* f : kFormulas) {
                SCOPED_TRACE(std::string(f) + " colaborador " + IntToStr(col) + " verbas " + IntToStr(int(n)));
                Variant esperado;
                try {
                    esperado = AvaliaRH(*pRef, f);
                } catch (const Exception& e) {
                    EXPECT_THROW(AvaliaRH(*p, f), Exception);
                    continue;
                }
                // Twice: the second answer comes from what the first kept.
                for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(AvaliaRH(*p, f).AsString(), esperado.AsString());
                ++comparados;
            }
        }
    }
    EXPECT_GT(comparados, 300);
}

// A month whose employees have itineraries, meal vouchers and transfers reads each employee's
// rows through an index: the records read in storage order grow by no more than ten per employee
// added (reading every employee's rows again for each employee added over a hundred thousand per
// employee here).
TEST_F(PasseioDoMesTest, SideDataIsNotReadWholeForEachEmployee) {
    auto Mes = [] {
        const int64_t antes = LeiturasSequenciais();
        const TCalculoMes c = CalculaMes(1, 202403);
        EXPECT_EQ(c.Erros(), 0);
        return LeiturasSequenciais() - antes;
    };
    auto Adiciona = [](int prDe, int prAte) {
        AdicionaColaboradores(prDe, prAte);
        ASSERT_EQ(TDAOFactory::Executa_Script({BeneficiosETransferencias(prDe, prAte)}), "");
    };
    Adiciona(3000, 3039);
    const int64_t menor = Mes();
    Adiciona(3040, 3279);
    const int64_t maior = Mes();
    EXPECT_LE(maior - menor, 240 * 10) << menor << " / " << maior;
}
