// A termination's save moves every complementary payroll paid after the termination's payment date
// onto that date, when an accounted complement of collective agreement differences is linked to
// the payment date's month. Where two complements of one month would land there (one whole and one split by
// service taker, two whole ones, two split ones, or one moved onto one already paid that day), the
// save is refused before anything is written, naming the complements and what to do; complements
// of different months, or one alone on the date, are moved with their pay items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/uInconsistencias_QEV.h"
#include "support/Roteiro.h"
#include "terminations/LancamentoRescisaoFixture.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

const char* const kTabelasComp[] = {"KRHF_EMP_TVERBAFC", "KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TVERBAFCTOMADOR",
                                    "KRHF_EMP_TFOLTOMCOMP", "TOL_KRHF_EMP_CALC_LAN"};

// The complement of collective agreement differences of 11/2023, paid on 01/03/2024 with the
// termination's month and accounted: what makes the save move the later complements.
const std::vector<std::string> kAcordo = {
    "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODTIPOFC, BDREFVINCFN) values (1, 1, "
    "202311, '03/01/2024', 3, 202403)",
    "insert into TOL_KRHF_EMP_CALC_LAN (BDCODEMP, BDCHAVE, BDCODEMPSUC, BDGRUPO, BDCODCOL, BDREF) values (1, 70, 1, 2, "
    "1, 202311)"};

// A whole complement of employee 1 for the month, paid on the day (mm/dd/yyyy), with a pay item.
std::vector<std::string> Inteira(int prRef, const std::string& prPagto) {
    const std::string k = "1, 1, " + std::to_string(prRef) + ", '" + prPagto + "'";
    return {"insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC) values (" + k + ")",
            "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDVALVFC) values (" + k +
                ", 1, 300)"};
}

// A complement split by service taker, one row per order given.
std::vector<std::string> PorTomador(int prRef, const std::string& prPagto, std::vector<int> prOrdens = {1, 2}) {
    std::vector<std::string> r;
    for (int o : prOrdens) {
        const std::string k = "1, 1, " + std::to_string(prRef) + ", " + std::to_string(o) + ", '" + prPagto + "'";
        r.push_back("insert into KRHF_EMP_TFOLTOMCOMP (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC) values (" +
                    k + ")");
        r.push_back("insert into KRHF_EMP_TVERBAFCTOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPAGFC, "
                    "BDCODVER, BDVALVFC) values (" + k + ", 1, 100)");
    }
    return r;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::string kInicio = "Empresa: 1. Colaborador: 1 - Ana Maria. A rescisão não foi gravada: as folhas "
                            "complementares pagas depois de 11/03/2024, a data de pagamento da rescisão, passam para "
                            "essa data, e folhas complementares do mesmo mês ficariam juntas: ";
const std::string kFimUmMes = ". Exclua as folhas complementares a mais desse mês, deixando uma só paga a partir de "
                              "11/03/2024, ou informe uma data de pagamento da rescisão posterior a elas, e grave a "
                              "rescisão novamente.";

class ComplementaresRescisaoTest : public LancamentoRescisaoTest {
protected:
    void SetUp() override {
        LimpaComplementares();
        LancamentoRescisaoTest::SetUp();
    }
    void TearDown() override {
        LimpaComplementares();
        LancamentoRescisaoTest::TearDown();
    }
    static void LimpaComplementares() {
        std::vector<std::string> s;
        for (const char* t : kTabelasComp) s.push_back(std::string("delete from ") + t);
        for (const std::string& v : VerbasNoCatalogo({1})) s.push_back(v);
        Script(s);
    }
    // A final termination on 01/03/2024 paid on 11/03/2024, typed on the screen.
    static void Preenche(TelaRescisao& t) {
        t.CodResc.Vale(2);
        t.Notif.SetData(D(1, 3, 2024));
        t.Resc.SetData(D(1, 3, 2024));
        t.AvPrev.SetData(D(2, 3, 2024));
        t.Pagto.SetData(D(11, 3, 2024));
        t.Hom.SetData(D(11, 3, 2024));
        t.GRRF.SetData(D(11, 3, 2024));
        t.Projecao.SetData(D(3, 4, 2024));
        t.DiasInd.Vale(33);
    }
    // Every complement row and pay item of employee 1: table, month, order, payment date.
    static std::string Complementares() {
        std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
        q->CommandText("select 'FC:' || BDREFFN || ':' || BDDATAPAGFC L from KRHF_EMP_TFOLHACOMP union all select "
                       "'VFC:' || BDREFFN || ':' || BDDATAPAGFC from KRHF_EMP_TVERBAFC union all select 'FT:' || "
                       "BDREFTOMADOR || '/' || BDORDEM || ':' || BDDATAPAGFC from KRHF_EMP_TFOLTOMCOMP union all select "
                       "'VFT:' || BDREFTOMADOR || '/' || BDORDEM || ':' || BDDATAPAGFC from KRHF_EMP_TVERBAFCTOMADOR "
                       "order by 1",
                       0);
        std::string r;
        for (q->First(); !q->Eof(); q->Next()) r += (r.empty() ? "" : " ") + Trim(q->FN("L").AsString());
        return r;
    }
    // Saves the termination; the message of an exception, if one escapes, else "".
    static std::string Grava(TManutencaoRescisao& prCtrl) {
        try {
            prCtrl.PrepRescDAO()->Select_Calc(2);
            prCtrl.Grava();
        } catch (const Exception& e) {
            return e.Message;
        }
        return "";
    }
};

}  // namespace

TEST_F(ComplementaresRescisaoTest, TwoComplementsOfAMonthMetOnThePaymentDateAreRefusedBeforeWriting) {
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"whole, then split", Inteira(202402, "03/15/2024") + PorTomador(202402, "03/20/2024"),
         kInicio + "02/2024, pagas em 15/03/2024 (inteira) e em 20/03/2024 (por tomador de serviço)" + kFimUmMes},
        {"split, then whole", PorTomador(202402, "03/15/2024") + Inteira(202402, "03/20/2024"),
         kInicio + "02/2024, pagas em 15/03/2024 (por tomador de serviço) e em 20/03/2024 (inteira)" + kFimUmMes},
        {"two whole", Inteira(202402, "03/15/2024") + Inteira(202402, "03/20/2024"),
         kInicio + "02/2024, pagas em 15/03/2024 (inteira) e em 20/03/2024 (inteira)" + kFimUmMes},
        {"a split one moved onto a whole one of the payment date",
         Inteira(202402, "03/11/2024") + PorTomador(202402, "03/20/2024"),
         kInicio + "02/2024, pagas em 11/03/2024 (inteira) e em 20/03/2024 (por tomador de serviço)" + kFimUmMes},
        {"two split ones of different orders, which would merge",
         PorTomador(202402, "03/15/2024", {1}) + PorTomador(202402, "03/20/2024", {2}),
         kInicio + "02/2024, pagas em 15/03/2024 (por tomador de serviço) e em 20/03/2024 (por tomador de serviço)" +
             kFimUmMes},
        {"two months, three complements in one",
         Inteira(202401, "03/15/2024") + Inteira(202401, "03/20/2024") + PorTomador(202401, "03/25/2024") +
             PorTomador(202402, "03/12/2024") + Inteira(202402, "03/25/2024") + Inteira(202312, "03/13/2024"),
         kInicio + "01/2024, pagas em 15/03/2024 (inteira), em 20/03/2024 (inteira) e em 25/03/2024 (por tomador de "
                   "serviço); 02/2024, pagas em 12/03/2024 (por tomador de serviço) e em 25/03/2024 (inteira). Exclua "
                   "as folhas complementares a mais de cada mês, deixando uma só paga a partir de 11/03/2024, ou "
                   "informe uma data de pagamento da rescisão posterior a elas, e grave a rescisão novamente."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaComplementares();
        LimpaDialogosRegistrados();
        Script(kAcordo + c.linhas);
        const std::string antes = Complementares();
        Preenche(Tela);
        EXPECT_EQ(Grava(*Ctrl), "");
        EXPECT_EQ(Dialogos(), std::vector<std::string>{c.mensagem});
        EXPECT_TRUE(Ctrl->GetScriptGravado().empty());
        EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "0");
        EXPECT_EQ(Valor("select count(*) from KRHF_EMP_TSEGURODESEMPREGO"), "0");
        EXPECT_EQ(Complementares(), antes);
    }

    // In a batch the refusal is an error of the list, without a dialog.
    TManutencaoRescisao lote(nullptr, trcNormal, true);
    TelaRescisao tela;
    tela.Liga(lote);
    lote.SetDados(1, 1, 202403);
    Preenche(tela);
    LimpaDialogosRegistrados();
    EXPECT_EQ(Grava(lote), "");
    EXPECT_TRUE(DialogosRegistrados().empty());
    ASSERT_EQ(lote.GetInconsistencias()->CountErros(), 1);
    EXPECT_EQ(lote.GetInconsistencias()->Item(0).Mensagem, casos.back().mensagem);
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "0");
}

// One complement of each month paid after the payment date, beside one of the same month paid
// before it, moves onto the payment date with its pay items (and the accounting entries of an
// agreement complement among them), and the termination is stored.
TEST_F(ComplementaresRescisaoTest, OneComplementOfAMonthMovesWithItsPayItems) {
    Script(kAcordo + Inteira(202402, "03/05/2024") + Inteira(202402, "03/15/2024") +
           PorTomador(202401, "03/20/2024") + Inteira(202312, "03/11/2024") +
           std::vector<std::string>{
               "update KRHF_EMP_TFOLHACOMP set BDCODTIPOFC = 3 where BDREFFN = 202402 and BDDATAPAGFC = '03/15/2024'",
               "insert into TOL_KRHF_EMP_CALC_LAN (BDCODEMP, BDCHAVE, BDCODEMPSUC, BDGRUPO, BDCODCOL, BDREF) values (1, "
               "71, 1, 2, 1, 202402)",
               "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDATA) values (1, 70, 1, '03/01/2024')",
               "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDATA) values (1, 71, 1, '03/15/2024')"});
    Preenche(Tela);
    EXPECT_EQ(Grava(*Ctrl), "");
    EXPECT_EQ(Dialogos(), std::vector<std::string>{});
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "1");
    EXPECT_EQ(Valor("select cast(list(BDCHAVE || ':' || BDDATA, ' ') as varchar(200)) from (select BDCHAVE, BDDATA "
                    "from KSUC_EMPRESAS_TLAN order by BDCHAVE)"),
              "70:2024-03-01 71:2024-03-11");
    EXPECT_EQ(Complementares(), "FC:202311:2024-03-01 FC:202312:2024-03-11 FC:202402:2024-03-05 FC:202402:2024-03-11 "
                                "FT:202401/1:2024-03-11 FT:202401/2:2024-03-11 VFC:202312:2024-03-11 "
                                "VFC:202402:2024-03-05 VFC:202402:2024-03-11 VFT:202401/1:2024-03-11 "
                                "VFT:202401/2:2024-03-11");
}

// Without the accounted complement nothing is moved, so two complements of a month paid after the
// payment date stay as they are and the termination is stored.
TEST_F(ComplementaresRescisaoTest, WithoutAMoveTwoComplementsOfAMonthStayApart) {
    Script(Inteira(202402, "03/15/2024") + PorTomador(202402, "03/20/2024", {1}));
    const std::string antes = Complementares();
    Preenche(Tela);
    EXPECT_EQ(Grava(*Ctrl), "");
    EXPECT_EQ(Dialogos(), std::vector<std::string>{});
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TRESCISAO"), "1");
    EXPECT_EQ(Complementares(), antes);
}
