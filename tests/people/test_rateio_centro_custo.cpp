// The month's split of an employee over cost centres (KRHF_SP_TPREPFN_CC_REF) on the real schema:
// the rows of one entry share its stretch by their kind and quantity, so that the month adds up to
// 100 % (its hours and Sundays once); rows of one moment that cannot be told apart are refused by
// the entry, the import's check and any other writer of the table.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "framework/FBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uPrepFNDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

using V = std::vector<std::string>;

void ScriptRateio(const V& prLinhas) { ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), ""); }

// A row of employee prCol: cost centre (plan 7), entry date, kind and quantity ("null" for none).
std::string Linha(int prCol, int prOrdem, int prTpcc, const std::string& prData, const std::string& prTipo,
                  const std::string& prQtd, const std::string& prHora = "00:00") {
    return "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
           "BDHORAENTRADA, BDTIPO, BDQTDTEMPO) values (1, " + IntToStr(prCol) + ", " + IntToStr(prOrdem) + ", 7, " +
           IntToStr(prTpcc) + ", '" + prData + "', '" + prHora + "', " + prTipo + ", " + prQtd + ")";
}

struct TParte {
    std::string Texto;   // "cost centre dd/mm percent hours sundays"
    Currency Perc, Horas, Dsr, TotHoras, TotDsr;
};

// The March split of employee prCol, in the procedure's order.
std::vector<TParte> Rateio(int prCol) {
    TSQLMGRDoPool q;
    q->CommandText("select * from KRHF_SP_TPREPFN_CC_REF(202403, null, 'COLCON.BDCODCOL = " + IntToStr(prCol) +
                       "', 1, null, null)",
                   0);
    std::vector<TParte> r;
    for (q->First(); !q->Eof(); q->Next()) {
        TParte p;
        p.Perc = q->FN("BDPERCFN").AsCurrency();
        p.Horas = q->FN("BDLANCHORAS").AsCurrency();
        p.Dsr = q->FN("BDLANCDSR").AsCurrency();
        p.TotHoras = q->FN("BDTOTHORAS").AsCurrency();
        p.TotDsr = q->FN("BDTOTDSR").AsCurrency();
        p.Texto = q->FN("BDCODTPCC").AsString() + " " + FormatDateTime("dd/mm", q->FN("BDDATAENTRADA").AsDateTime()) +
                  " " + CurrToStrDot(p.Perc);
        r.push_back(p);
    }
    return r;
}

V Textos(const std::vector<TParte>& p) {
    V r;
    for (const TParte& x : p) r.push_back(x.Texto);
    return r;
}

// The month's totals: percent, hours and Sundays; each must be the whole once.
void ConfereInteiro(const std::vector<TParte>& p) {
    ASSERT_FALSE(p.empty());
    Currency perc, horas, dsr;
    for (const TParte& x : p) {
        perc += x.Perc;
        horas += x.Horas;
        dsr += x.Dsr;
    }
    EXPECT_EQ(CurrToStrDot(perc), "100");
    EXPECT_EQ(horas, p[0].TotHoras);
    EXPECT_EQ(dsr, p[0].TotDsr);
}

// The lines of the engine's text that follow the exception's name.
bool TemLinha(const std::string& prErro, const std::string& prMensagem) {
    std::istringstream s(prErro);
    for (std::string l; std::getline(s, l);)
        if (l == "-" + prMensagem) return true;
    return false;
}

// A writer's script refused by the table: the user's message is the exception's text alone; its
// name, and the engine's text with the message and the trigger, stay on the error for a log.
void ConfereRecusa(const std::vector<std::string>& prScript, const std::string& prMensagem) {
    EFBError e("");
    EXPECT_EQ(TDAOFactory::Executa_Script(prScript, "", &e), prMensagem);
    EXPECT_EQ(e.Message, prMensagem);
    EXPECT_EQ(e.ExceptionName, "E_KRH_ALOCACAO_CONFLITANTE");
    EXPECT_TRUE(TemLinha(e.EngineMessage, prMensagem)) << e.EngineMessage;
    EXPECT_NE(e.EngineMessage.find("E_KRH_ALOCACAO_CONFLITANTE"), std::string::npos) << e.EngineMessage;
}

}  // namespace

class RateioCentroCustoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptRateio({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202001, 'Empresa Um', 7)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO, BDCTALON) values (7, 10, 'Dez', 0, '1')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO, BDCTALON) values (7, 20, 'Vinte', 0, '2')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO, BDCTALON) values (7, 30, 'Trinta', 0, '3')",
        });
        for (int c = 1; c <= 9; ++c)
            ScriptRateio({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, " + IntToStr(c) +
                          ", '2020-01-01')",
                          "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASDIARIASCOL) values (1, " +
                              IntToStr(c) + ", 202001, 8)"});
    }
    void SetUp() override { ScriptRateio({"delete from KRHF_EMP_TPREPFN"}); }
};

// Percentages on two cost centres from 01/03 (60/40), changed on 16/03 (30/70): each row takes its
// percentage of its fortnight, the four shares are the month once (not 200 %).
TEST_F(RateioCentroCustoTest, APercentageSplitChangedInTheMiddleOfTheMonth) {
    ScriptRateio({Linha(1, 1, 10, "2024-03-01", "2", "60"), Linha(1, 2, 20, "2024-03-01", "2", "40"),
                  Linha(1, 3, 10, "2024-03-16", "2", "30"), Linha(1, 4, 20, "2024-03-16", "2", "70")});
    const std::vector<TParte> p = Rateio(1);
    EXPECT_EQ(Textos(p), (V{"10 01/03 29.0323", "20 01/03 19.3548", "10 16/03 15.4839", "20 16/03 36.129"}));
    ConfereInteiro(p);
    EXPECT_EQ(CurrToStrDot(p[0].TotHoras), "248");   // 31 days of 8 hours
    EXPECT_EQ(CurrToStrDot(p[0].TotDsr), "5");       // the Sundays of March 2024
    EXPECT_EQ(CurrToStrDot(p[3].Dsr), "1.8065");
}

// Each kind gives its rows their share of the entry's stretch: a percentage as it stands, days
// over the stretch's days, hours over its hours, a row without quantity alone the whole stretch,
// quantities that do not add up to the whole in proportion; the month once in every case.
TEST_F(RateioCentroCustoTest, EachKindSharesItsEntrysStretch) {
    struct Caso {
        const char* Nome;
        int Col;
        V Linhas, Esperado;
    };
    const std::vector<Caso> casos = {
        {"days", 2,
         {Linha(2, 1, 10, "2024-02-01", "0", "10"), Linha(2, 2, 20, "2024-02-01", "0", "21")},
         {"10 01/02 32.2581", "20 01/02 67.7419"}},
        {"hours", 3,
         {Linha(3, 1, 10, "2024-03-01", "1", "62", "08:00"), Linha(3, 2, 20, "2024-03-01", "1", "186", "08:00")},
         {"10 01/03 25", "20 01/03 75"}},
        {"percentage and days", 4,
         {Linha(4, 1, 10, "2024-03-01", "2", "50"), Linha(4, 2, 20, "2024-03-01", "0", "15.5")},
         {"10 01/03 50", "20 01/03 50"}},
        {"percentages short of 100", 5,
         {Linha(5, 1, 10, "2024-03-01", "2", "30"), Linha(5, 2, 20, "2024-03-01", "2", "30"),
          Linha(5, 3, 30, "2024-03-01", "2", "20")},
         {"10 01/03 37.5", "20 01/03 37.5", "30 01/03 25"}},
        {"one row without quantity, then a split", 6,
         {Linha(6, 1, 10, "2024-02-20", "0", "null"), Linha(6, 2, 20, "2024-03-21", "2", "50"),
          Linha(6, 3, 30, "2024-03-21", "2", "50")},
         {"10 20/02 64.5161", "20 21/03 17.742", "30 21/03 17.7419"}},
        {"thirds", 7,
         {Linha(7, 1, 10, "2024-03-01", "2", "1"), Linha(7, 2, 20, "2024-03-01", "2", "1"),
          Linha(7, 3, 30, "2024-03-01", "2", "1")},
         {"10 01/03 33.3333", "20 01/03 33.3334", "30 01/03 33.3333"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        ScriptRateio(c.Linhas);
        const std::vector<TParte> p = Rateio(c.Col);
        EXPECT_EQ(Textos(p), c.Esperado);
        ConfereInteiro(p);
    }
}

// Two cost centres at one moment where a row has no quantity cannot be told apart: refused by
// the table whoever writes it, by the entry's post and by the import's check, with the text of
// the import's conflict; the same moment split by quantities, another moment or the same cost
// centre pass.
TEST_F(RateioCentroCustoTest, RowsThatCannotBeToldApartAreRefusedWhereTheyAreWritten) {
    const std::string kCentro = "Lançamento de histórico de alocação - data '05/03/2024': não foi possível fazer a "
                                "alocação no centro de custo/tomador (20), pois há um registro conflitante para ser "
                                "importado na mesma data!";
    const std::string kEmpresa = "Lançamento de histórico de alocação - data '05/03/2024': não foi possível fazer a "
                                 "alocação na empresa, pois há um registro conflitante para ser importado na mesma "
                                 "data!";
    // Any writer (an upload's rows, a script): the second row of the moment is refused.
    ScriptRateio({Linha(8, 1, 10, "2024-03-05", "0", "null")});
    ConfereRecusa({Linha(8, 2, 20, "2024-03-05", "2", "50")}, kCentro);
    ConfereRecusa({"insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA, BDHORAENTRADA) values "
                   "(1, 8, 3, '2024-03-05', null)"},
                  kEmpresa);
    // Accepted: the same cost centre, another moment, and a split whose rows carry quantities.
    EXPECT_EQ(TDAOFactory::Executa_Script({Linha(8, 4, 10, "2024-03-05", "0", "null", "14:00"),
                                           Linha(8, 5, 20, "2024-03-06", "0", "null"),
                                           Linha(9, 1, 10, "2024-03-05", "2", "50"),
                                           Linha(9, 2, 20, "2024-03-05", "2", "50")}),
              "");
    // Moving a row onto another's moment is refused too.
    ConfereRecusa({"update KRHF_EMP_TPREPFN set BDDATAENTRADA = '2024-03-05' where BDCODEMP = 1 and BDCODCOL = 8 "
                   "and BDORDEM = 5"},
                  kCentro);

    // The entry: the manager's post of a row beside another cost centre is refused, nothing stays.
    {
        std::unique_ptr<TPrepFNMGR> m(TPrepFNMGR::CreateMgr(nullptr, true, false));
        m->CheckAbreDataSetInicial();
        m->Append();
        m->SetCODEMP(1);
        m->SetCODCOL(8);
        m->SetORDEM(6);
        m->SetCODCENTRO(7);
        m->SetCODTPCC(20);
        m->SetDATAENTRADA(EncodeDate(2024, 3, 5));
        m->SetHORAENTRADA("00:00");
        m->SetTIPO(0);
        m->Post();
        try {
            m->Commit();
            ADD_FAILURE() << "posted";
        } catch (const EFBError& e) {
            EXPECT_EQ(e.Message, kCentro);
            EXPECT_EQ(e.ExceptionName, "E_KRH_ALOCACAO_CONFLITANTE");
            EXPECT_TRUE(TemLinha(e.EngineMessage, kCentro)) << e.EngineMessage;
        }
        TSQLMGRDoPool q;
        q->CommandText("select count(*) N from KRHF_EMP_TPREPFN where BDCODEMP = 1 and BDCODCOL = 8", 0);
        EXPECT_EQ(q->FN("N").AsInteger(), 3);
    }

    // The import's check: two rows of one day on two cost centres conflict unless both carry
    // their quantity.
    struct Caso {
        const char* Nome;
        const char *Tipo, *Qtd;
        V Mensagens;
    };
    const std::vector<Caso> casos = {
        {"without quantities", "0", "0",
         {"Lançamento de histórico de alocação - data '12/03/2024': não foi possível fazer a alocação no centro de "
          "custo/tomador (10), pois há um registro conflitante para ser importado na mesma data!",
          "Lançamento de histórico de alocação - data '12/03/2024': não foi possível fazer a alocação no centro de "
          "custo/tomador (20), pois há um registro conflitante para ser importado na mesma data!"}},
        {"a split by percentages", "2", "50", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TPrepFNMGR> m(TPrepFNMGR::CreateMgr(nullptr, true, true));
        m->CheckAbreDataSetInicial();
        int ordem = 10;
        for (int tpcc : {10, 20}) {
            m->Append();
            m->SetCODEMP(1);
            m->SetCODCOL(9);
            m->SetORDEM(ordem++);
            m->SetCODCENTRO(7);
            m->SetCODTPCC(tpcc);
            m->SetDATAENTRADA(EncodeDate(2024, 3, 12));
            m->SetHORAENTRADA("00:00");
            m->SetTIPO(StrToInt(c.Tipo));
            m->SetQTDTEMPO(StrToFloat(c.Qtd));
            m->Post();
        }
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        V r;
        for (const auto& i : lista) r.push_back(i.Mensagem);
        EXPECT_EQ(r, c.Mensagens);
    }
}
