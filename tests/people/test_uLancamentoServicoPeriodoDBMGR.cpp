// Recurring services of autonomous workers: the texts of the grid and of the services still to be
// launched (compared and run), and the monthly launch: service and payment dates with their moves
// off weekends and each company's holidays, the columns written, and a second launch that finds
// nothing left.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/uControlesRH.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uLancamentoServicoPeriodoDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// A recurring service: (company, worker, sequence, first month, last month, day, days to payment,
// only working days, earlier, cost centre and plan, value, note).
std::string Periodo(int e, int t, int s, int ini, const std::string& fim, int dia, int dias, const std::string& uteis,
                    const std::string& antecipa, const std::string& centro = "null", const std::string& tpcc = "null",
                    const std::string& valor = "100", const std::string& obs = "null") {
    return "insert into KRH_BASE_TSERV_PERIODO (BDCODEMP, BDCODTER, BDCODSEQ, BDCODTIPOSERV, BDREFINI, BDREFFIM, "
           "BDDIASERV, BDDIASPAG, BDAPENASUTEIS, BDANTECIPADOMSABFER, BDCODCENTRO, BDCODTPCC, BDVALORSERV, BDOBS) "
           "values (" +
           std::to_string(e) + ", " + std::to_string(t) + ", " + std::to_string(s) + ", 3, " + std::to_string(ini) +
           ", " + fim + ", " + std::to_string(dia) + ", " + std::to_string(dias) + ", " + uteis + ", " + antecipa +
           ", " + centro + ", " + tpcc + ", " + valor + ", " + obs + ")";
}

struct Lancado {
    std::string Servico, Pagamento, Hora;
};

// The launched entries of a company and worker in a month, by sequence.
std::map<int, Lancado> Lancados(int prEmp, int prTer, int prRef) {
    std::map<int, Lancado> r;
    TSQLMGRDoPool q;
    q->CommandText("select BDCODSEQ, BDDATASERV, BDDATAPAGSERV, BDHORASERV from KRH_BASE_TSERVTERC where BDCODEMP = " +
                       IntToStr(prEmp) + " and BDCODTER = " + IntToStr(prTer) + " and BDCODEMPPER is not null and " +
                       "BDREFSERV = " + IntToStr(prRef),
                   0);
    for (q->First(); !q->Eof(); q->Next())
        r[q->FieldByName("BDCODSEQ").AsInteger()] = {DateToStr(q->FieldByName("BDDATASERV").AsDateTime()),
                                                     DateToStr(q->FieldByName("BDDATAPAGSERV").AsDateTime()),
                                                     q->FieldByName("BDHORASERV").AsString()};
    return r;
}

int Conta(const std::string& prWhere) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRH_BASE_TSERVTERC where " + prWhere, 0);
    return q->FieldByName("N").AsInteger();
}

class EditPeriodoRH : public TEdit_Codigo_Search, public IEdit_Codigo_Search_RH {
public:
    explicit EditPeriodoRH(TTypeCodeRH prTipo) : FTipo(prTipo) {}
    TTypeCodeRH GetTipoCodigo() const override { return FTipo; }
    TTypeCodeRH FTipo;
};
class EditTerceiroRH : public TEdit_Codigo_Search, public IEdit_Codigo_Search_RH, public IEdit_ColCon {
public:
    TTypeCodeRH GetTipoCodigo() const override { return tcTerceiro; }
};

}  // namespace

// Company 1 is registered in city 100 (state 1), which has a holiday on Monday 15 April 2024;
// company 2 in city 200. Good Friday, 29 March 2024, is a national holiday.
class LancamentoServicoPeriodoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (100, 'Blumenau', 1)",
                "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (200, 'Recife', 2)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID) values (1, 202001, 'Um', 100)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID) values (2, 202001, 'Dois', 200)",
                "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '03/29/2024', 'Paixão')",
                "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID) values (2, '04/15/2024', "
                "'Aniversário', 100)",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (7, 70, 'Obra')",
                "insert into TTipoServico (BDCODTIPOSERV, BDDESCTIPOSERV) values (3, 'Pintura')"});
    }
    void TearDown() override { WP_REFERENCIA = 0; }
};

TEST_F(LancamentoServicoPeriodoTest, GridAndPendingTextsAsWritten) {
    Script({Periodo(1, 20, 1, 202401, "0", 5, 10, "'FALSE'", "'FALSE'", "7", "70"),
            Periodo(1, 20, 2, 202401, "202402", 5, 10, "'FALSE'", "'FALSE'")});
    std::unique_ptr<TLancamentoServicoPeriodoMGR> m(TLancamentoServicoPeriodoMGR::CreateMgr(nullptr, false));
    m->FEmpresa = 1;
    m->FTerceiro = 20;
    EXPECT_EQ(m->GetSQLConsulta(-1, -1),
              "select terc.bdcodemp, terc.bdcodter, terc.bdrefini, terc.bdreffim, terc.BDVALORSERV, terc.BDCODSEQ, "
              "terc.bddiaserv, terc.bddiaspag,        terc.BDCODTPCC, tcus.BDNOMCTA,       terc.bdcodtiposerv, "
              "tser.bddesctiposerv, terc.bdobs from krh_base_tserv_periodo terc left outer join CENTROS_TPCC tcus "
              "on (tcus.bdcodcentro = terc.bdcodcentro and tcus.BDCODTPCC = terc.BDCODTPCC) left outer join "
              "TTipoServico tser on (tser.BDCODTIPOSERV = Terc.BDCODTIPOSERV) where terc.bdCODEMP = 1 and "
              "terc.bdCODTER = 20 order by terc.BDCODSEq");
    m->getConsulta(-1, -1);
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->FN("BDNOMCTA").AsString(), "Obra");
    EXPECT_EQ(m->FN("BDDESCTIPOSERV").AsString(), "Pintura");

    // No entry yet whose generating keys are the service's and whose service date lies in the month.
    const std::string chave =
        " where (not exists (select 1 from krh_base_tservterc"
        " where krh_base_tservterc.bdcodempper = krh_base_tserv_periodo.bdcodemp and"
        " krh_base_tservterc.bdcodterper = krh_base_tserv_periodo.bdcodter and"
        " krh_base_tservterc.bdcodseq = krh_base_tserv_periodo.bdcodseq and"
        " krh_base_tservterc.bddataserv between '03/01/2024' and '03/31/2024') and ";
    const std::string vigencia =
        "       krh_base_tserv_periodo.bdrefini <= 202403 and "
        "       ((krh_base_tserv_periodo.BDREFFIM = 0) or "
        "       (krh_base_tserv_periodo.BDREFFIM is null) or "
        "       (krh_base_tserv_periodo.bdreffim >=202403)))";
    EXPECT_EQ(m->GetSQLServicos(202403, "x", "y"),
              "select * from krh_base_tserv_periodo" + chave +
                  "       krh_base_tserv_periodo.bdcodemp = 1 and       krh_base_tserv_periodo.bdcodter = 20 and" +
                  vigencia);
    m->FEmpresa = 0;
    m->FTerceiro = 0;
    EXPECT_EQ(m->GetSQLServicos(202403, "bdcodemp = 1", "bdcodter = 20"),
              "select * from krh_base_tserv_periodo" + chave + " (bdcodemp = 1) and  (bdcodter = 20) and " + vigencia);
    EXPECT_EQ(m->GetSQLServicos(202403, "", ""), "select * from krh_base_tserv_periodo" + chave + vigencia);
    WP_REFERENCIA = 202403;
    EXPECT_EQ(m->GetSQLServicos(0, "", ""), "select * from krh_base_tserv_periodo" + chave + vigencia);
    // Run: in 202403 the open-ended service only; in 202402 both.
    m->getServicos(202403, "bdcodemp = 1", "bdcodter = 20");
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->GetCODSEQ(), 1);
    m->Next();
    EXPECT_TRUE(m->Eof());
    m->getServicos(202402, "bdcodemp = 1", "bdcodter = 20");
    int n = 0;
    for (m->First(); !m->Eof(); m->Next()) ++n;
    EXPECT_EQ(n, 2);
}

// The dates of the Part's example and of short months, with the flags in any letter case.
TEST_F(LancamentoServicoPeriodoTest, ServiceAndPaymentDates) {
    Script({Periodo(2, 30, 1, 202401, "0", 5, 10, "'TRUE'", "'TRUE'"),      // Friday 15: stays
            Periodo(2, 30, 2, 202401, "0", 5, 11, "'FALSE'", "'TRUE'"),     // Saturday 16, not only working days
            Periodo(2, 30, 3, 202401, "0", 5, 11, "'true'", "'False'"),     // to Monday 18
            Periodo(2, 30, 4, 202401, "0", 5, 11, "'True'", "'tRUE'"),      // to Friday 15
            Periodo(2, 30, 5, 202401, "0", 31, 0, "'FALSE'", "'FALSE'"),    // 31 in a month of 31
            Periodo(2, 30, 6, 202401, "0", 19, 10, "'TRUE'", "'FALSE'"),    // Good Friday 29, Sat, Sun: Monday 1 April
            Periodo(2, 30, 7, 202401, "0", 19, 10, "'TRUE'", "'TRUE'"),     // Good Friday back to Thursday 28
            Periodo(2, 30, 8, 202401, "0", 0, 0, "null", "null")});         // no day: the first
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 2, 30, 202403, "", "");
    std::map<int, Lancado> l = Lancados(2, 30, 202403);
    ASSERT_EQ(l.size(), 8u);
    const std::vector<std::tuple<int, std::string, std::string>> esperado = {
        {1, "05/03/2024", "15/03/2024"}, {2, "05/03/2024", "16/03/2024"}, {3, "05/03/2024", "18/03/2024"},
        {4, "05/03/2024", "15/03/2024"}, {5, "31/03/2024", "31/03/2024"}, {6, "19/03/2024", "01/04/2024"},
        {7, "19/03/2024", "28/03/2024"}, {8, "01/03/2024", "01/03/2024"}};
    for (auto& [seq, serv, pag] : esperado) {
        SCOPED_TRACE(seq);
        EXPECT_EQ(l[seq].Servico, serv);
        EXPECT_EQ(l[seq].Pagamento, pag);
        EXPECT_EQ(l[seq].Hora.substr(0, 8), "00:00:00");   // midnight, as the launch writes it
    }
    // Day 31 in April and in February (leap and common years) takes the month's last day.
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 2, 30, 202404, "", "");
    EXPECT_EQ(Lancados(2, 30, 202404)[5].Servico, "30/04/2024");
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 2, 30, 202402, "", "");
    EXPECT_EQ(Lancados(2, 30, 202402)[5].Servico, "29/02/2024");
    EXPECT_EQ(DateToStr(TLancamentoServicoPeriodoMGR::GetDataServico(202302, 31)), "28/02/2023");
    EXPECT_EQ(DateToStr(TLancamentoServicoPeriodoMGR::GetDataServico(202304, 30)), "30/04/2023");
}

// A launch over a condition text moves each payment off its own company's holidays: the city
// holiday of company 1 is no holiday for company 2.
TEST_F(LancamentoServicoPeriodoTest, CityHolidayOfEachCompany) {
    Script({Periodo(1, 40, 1, 202404, "0", 5, 10, "'TRUE'", "'FALSE'"),
            Periodo(2, 40, 1, 202404, "0", 5, 10, "'TRUE'", "'FALSE'")});
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 0, 0, 202404, "", "bdcodter = 40");
    EXPECT_EQ(Lancados(1, 40, 202404)[1].Pagamento, "16/04/2024");
    EXPECT_EQ(Lancados(2, 40, 202404)[1].Pagamento, "15/04/2024");
}

TEST_F(LancamentoServicoPeriodoTest, ColumnsWrittenAndASecondLaunch) {
    Script({Periodo(1, 50, 1, 202403, "202405", 10, 5, "'FALSE'", "'FALSE'", "7", "70", "1234.56", "'Pintura d''água'"),
            Periodo(1, 50, 2, 202403, "null", 10, 5, "'FALSE'", "'FALSE'", "0", "0", "10", "null"),
            Periodo(1, 50, 3, 202404, "0", 10, 5, "'FALSE'", "'FALSE'"),
            // An entry typed by hand in the month, with no generating keys, does not count.
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODSEQ, BDDATASERV) values (1, 50, 1, "
            "1, '03/02/2024')"});
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 1, 50, 202403, "", "");
    TSQLMGRDoPool q;
    q->CommandText("select * from KRH_BASE_TSERVTERC where BDCODEMP = 1 and BDCODTER = 50 and BDCODEMPPER = 1 order "
                   "by BDCODSEQ",
                   0);
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("BDCODSERV").AsInteger(), 2);   // above the typed entry
    EXPECT_EQ(q->FieldByName("BDCODTERPER").AsInteger(), 50);
    EXPECT_EQ(q->FieldByName("BDCODCENTRO").AsInteger(), 7);
    EXPECT_EQ(q->FieldByName("BDCODTPCC").AsInteger(), 70);
    EXPECT_EQ(q->FieldByName("BDCODTIPOSERV").AsInteger(), 3);
    EXPECT_DOUBLE_EQ(q->FieldByName("BDVALORSERV").AsFloat(), 1234.56);
    EXPECT_EQ(q->FieldByName("BDOBSSERV").AsString(), "Pintura d'água");
    EXPECT_EQ(q->FieldByName("BDREFSERV").AsInteger(), 202403);
    q->Next();
    EXPECT_EQ(q->FieldByName("BDCODSEQ").AsInteger(), 2);
    EXPECT_TRUE(q->FieldByName("BDCODCENTRO").IsNull());
    EXPECT_TRUE(q->FieldByName("BDCODTPCC").IsNull());
    EXPECT_TRUE(q->FieldByName("BDOBSSERV").IsNull() || q->FieldByName("BDOBSSERV").AsString().empty());

    // The second launch of the month finds nothing left; the next month launches all three.
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 1, 50, 202403, "", "");
    EXPECT_EQ(Conta("BDCODEMP = 1 and BDCODTER = 50 and BDREFSERV = 202403"), 3);
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 1, 50, 202404, "", "");
    EXPECT_EQ(Conta("BDCODEMP = 1 and BDCODTER = 50 and BDREFSERV = 202404 and BDCODEMPPER is not null"), 3);
    // Open-ended and ended services by month: 202406 is past the first one's last month.
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 1, 50, 202406, "", "");
    std::map<int, Lancado> junho = Lancados(1, 50, 202406);
    EXPECT_EQ(junho.size(), 2u);
    EXPECT_EQ(junho.count(1), 0u);
    // A launch of every company (no company, no condition) covers this one too.
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 0, 0, 202407, "", "");
    EXPECT_EQ(Lancados(1, 50, 202407).size(), 2u);
}

// A launch that fails midway keeps the entries that went in before the failure; the next launch of
// the month inserts only what is missing.
TEST_F(LancamentoServicoPeriodoTest, ALaunchFailingMidwayKeepsItsEntries) {
    Script({Periodo(1, 60, 1, 202403, "0", 10, 5, "'FALSE'", "'FALSE'"),
            Periodo(1, 60, 2, 202403, "0", 10, 5, "'FALSE'", "'FALSE'"),
            Periodo(1, 60, 3, 202403, "0", 10, 5, "'FALSE'", "'FALSE'"),
            "create exception E_TESTE_LANCAMENTO 'falha de teste'"});
    Script({"create trigger TRG_TESTE_LANCAMENTO for KRH_BASE_TSERVTERC active before insert position 9 as begin "
            "if (new.BDCODTER = 60 and new.BDCODSEQ = 2) then exception E_TESTE_LANCAMENTO; end"});
    EXPECT_ANY_THROW(TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 1, 60, 202403, "", ""));
    std::map<int, Lancado> l = Lancados(1, 60, 202403);
    EXPECT_EQ(l.count(1), 1u);
    EXPECT_EQ(l.count(2), 0u);
    Script({"drop trigger TRG_TESTE_LANCAMENTO"});
    TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 1, 60, 202403, "", "");
    l = Lancados(1, 60, 202403);
    EXPECT_EQ(l.size(), 3u);
    EXPECT_EQ(Conta("BDCODEMP = 1 and BDCODTER = 60"), 3);
}

// The database's zero-padded number text.
TEST_F(LancamentoServicoPeriodoTest, StrZero) {
    const struct {
        std::string Numero;
        int Largura;
        std::string Texto;
    } casos[] = {{"5", 10, "0000000005"}, {"12345", 3, "12345"}, {"-7", 4, "-007"}, {"0", 0, "0"},
                 {"2147483647", 10, "2147483647"}};
    TSQLMGRDoPool q;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Numero);
        q->CommandText("select str from strzero(" + c.Numero + "," + IntToStr(c.Largura) + ")", 0);
        EXPECT_EQ(q->FieldByName("STR").AsString(), c.Texto);
    }
    q->CommandText("select str from strzero(null,10)", 0);
    EXPECT_TRUE(q->FieldByName("STR").IsNull());
}

TEST_F(LancamentoServicoPeriodoTest, BindingTheCodeEdit) {
    TEdit_Codigo_Search_QEV empresa;
    empresa.SetTipoCodigo(tcEmpresas);
    empresa.SetText("2");
    EditTerceiroRH terceiro;
    terceiro.SetText("30");
    for (TTypeCodeRH tipo : {tcServicoAutonomoPeriodo, tcServicoAutonomo}) {
        std::unique_ptr<TLancamentoServicoPeriodoMGR> m(TLancamentoServicoPeriodoMGR::CreateMgr(nullptr, false));
        EditPeriodoRH edit(tipo);
        edit.AddEditsMaster(&empresa, "BDCODEMP");
        edit.AddEditsMaster(&terceiro, "BDCODTER");
        m->setEditServico(&edit);
        const bool periodo = tipo == tcServicoAutonomoPeriodo;
        EXPECT_EQ(m->FEmpresa, periodo ? 2 : 0);
        EXPECT_EQ(m->FTerceiro, periodo ? 30 : 0);
    }
}
