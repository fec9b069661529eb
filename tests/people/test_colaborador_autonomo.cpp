// The autonomous workers' calculation queries of TColaborador run on the real schema: the stored
// services of a month through KRH_SP_SERV_TERC with their conditions, dates and import batch, and
// one service given by value through KRH_SP_SERV_TERC_MANUAL; in both, the tax allocation code
// (lotação) of the service taker when it has one, else the company's, else the head office's.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uColaborador.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Takes the date day first and reorders it for EncodeDate, so Dia(6, 3, 2024) is 6 March 2024.
TDateTime Dia(int d, int m, int a) { return EncodeDate(a, m, d); }

using K = std::tuple<int, int, int>;   // company, worker, entry

// A row of the calculation's select, by the columns the calculation reads.
struct LinhaAutonomo {
    // Inativo and LanNovo keep the database's texts 'TRUE' and 'FALSE', so they are compared as
    // strings and not as booleans.
    std::string Lotacao, CtaLon, NomEmp, Inativo, LanNovo, NomCol, NrDoc;
    double Valor = 0;
    int Lote = 0, Cla = 0, Categoria = 0;
};

// Reads the result into a map by company, worker and entry, which makes the comparisons
// independent of the order of the rows. Every column named here has to be in the select.
std::map<K, LinhaAutonomo> Linhas(TSQLMGR* q) {
    std::map<K, LinhaAutonomo> r;
    for (q->First(); !q->Eof(); q->Next()) {
        LinhaAutonomo l;
        l.Lotacao = q->FieldByName("BDCODLOTACAO").AsString();
        l.CtaLon = q->FieldByName("BDCTALON").AsString();
        l.NomEmp = q->FieldByName("BDNOMEMP").AsString();
        l.Inativo = q->FieldByName("BDINATIVO").AsString();
        l.LanNovo = q->FieldByName("BDLANNOVO").AsString();
        l.NomCol = q->FieldByName("BDNOMCOL").AsString();
        l.NrDoc = q->FieldByName("BDNRDOC").AsString();
        l.Valor = q->FieldByName("BDVALORSERV").AsFloat();
        l.Lote = q->FieldByName("BDLOTEIMPORTACAO").AsInteger();
        l.Cla = q->FieldByName("BDCODCLA").AsInteger();
        l.Categoria = q->FieldByName("BDCATEGORIAESOCIAL").AsInteger();
        // emplace refuses a key that is already there, so a join that returns the same entry twice
        // fails the test here instead of being hidden by the map.
        EXPECT_TRUE(r.emplace(K{q->FieldByName("BDCODEMP").AsInteger(), q->FieldByName("BDCODCOL").AsInteger(),
                                q->FieldByName("BDCODSERV").AsInteger()},
                              l)
                        .second);
    }
    return r;
}

// The keys come out in the map's order: company, then worker, then entry. Expected lists must be
// written that way, for example {1, 60, 2} before {1, 61, 1}, whatever the dates are.
std::vector<K> Chaves(const std::map<K, LinhaAutonomo>& prLinhas) {
    std::vector<K> r;
    for (const auto& [k, l] : prLinhas) r.push_back(k);
    return r;
}

}  // namespace

// Companies: 1 the head office with its own lotação "LOT-MATRIZ"; 2 a branch of 1 with an empty
// code; 3 a branch of 1 with its own "LOT-FILIAL". Cost centres of chart 7: 70 a taker with a
// lotação of kind 1 ("LOT-TOM70"), 71 a taker whose lotação is of kind 0, 72 no taker.
// Workers 60 (class 3, active) and 61 (class 5, inactive). Entries of March 2024: 1/60/1 at
// taker 70 (batch 7), 1/61/1 at taker 71, 2/60/1 without a centre, 3/60/1 at centre 72; of April:
// 1/60/2.
class ColaboradorAutonomoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Service dates are written month first, so '03/05/2024' is 5 March. The registers of
        // companies and workers start in 202001 and 202401, before the months queried, so March
        // and April read the same names and classes. Only entry 1/60/1 has a batch, a payment date
        // and an accounting date. Changing a row here affects the expected keys of several cases
        // below.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDSITEMP, BDCODLOTACAO, BDEXPINIESOCIAL) values "
                "(1, 'Um', 0, 'LOT-MATRIZ', '2018-01-01')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ, BDCODLOTACAO) values (2, 'Dois', 1, '')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ, BDCODLOTACAO) values "
                "(3, 'Três', 1, 'LOT-FILIAL')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202001, 'Empresa Um', 7)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Empresa Dois')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (3, 202001, 'Empresa Três')",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values "
                "(7, 70, '1.1.70', 'Obra Norte', 1)",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values "
                "(7, 71, '1.1.71', 'Obra Sul', 1)",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values "
                "(7, 72, '1.1.72', 'Administrativo', 0)",
                "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCODLOT, BDCODLOTACAO) values "
                "(7, 70, 'Tomador Norte', 1, 'LOT-TOM70')",
                "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCODLOT, BDCODLOTACAO) values "
                "(7, 71, 'Tomador Sul', 0, 'LOT-TOM71')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDINATIVO) values (60, '111.111.111-11', 'FALSE')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDINATIVO) values (61, '222.222.222-22', 'TRUE')",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (60, 202401, 'Ana')",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (61, 202401, 'Bruno')",
                "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (60, 202401, 3)",
                "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (61, 202401, 5)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODCENTRO, BDCODTPCC, BDDATASERV, "
                "BDDATAPAGSERV, BDHORASERV, BDVALORSERV, BDNRDOC, BDCODCID, BDCODATVM, BDPERCISS, "
                "BDDATACONTABILIZACAO, BDLOTEIMPORTACAO) values (1, 60, 1, 7, 70, '03/05/2024', '03/10/2024', "
                "'08:30', 500, 'NF-1', 9, 4, 2, '03/31/2024', 7)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODCENTRO, BDCODTPCC, BDDATASERV, "
                "BDVALORSERV) values (1, 61, 1, 7, 71, '03/20/2024', 300)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(2, 60, 1, '03/10/2024', 200)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODCENTRO, BDCODTPCC, BDDATASERV, "
                "BDVALORSERV) values (3, 60, 1, 7, 72, '03/15/2024', 150)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values "
                "(1, 60, 2, '04/02/2024', 100)"});
    }

    // The table switches that every SQLConsultaAutonomo call here passes; those not set keep their
    // default.
    static TTabelasCalculo Tabelas() {
        TTabelasCalculo t;
        t.wColcon = t.wColcon_vinc = 1;
        return t;
    }
};

TEST_F(ColaboradorAutonomoTest, TheMonthsServicesWithTheirLotacao) {
    // Created without an owner, so the unique_ptr is what frees it.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // With both dates empty the month 202403 sets the limits, which leaves out entry 1/60/2 of 2
    // April. The -1 means no filter by import batch.
    q->CommandText(TColaborador::SQLConsultaAutonomo("202403", "", "", "", "", "", TDateTime(), TDateTime(), Tabelas(),
                                                     TParCalculo(), -1, false),
                   0);
    const std::map<K, LinhaAutonomo> l = Linhas(q.get());
    // An ASSERT, because the loop below looks the keys up with at(), which throws for a missing
    // one.
    ASSERT_EQ(Chaves(l), (std::vector<K>{{1, 60, 1}, {1, 61, 1}, {2, 60, 1}, {3, 60, 1}}));
    // The rows follow the fallback for the lotação: the taker's code if its BDCODLOT is 1, then
    // the company's own, then the head office's. Entry 1/61/1 skips 'LOT-TOM71' because that taker
    // has 0, and lands on 'LOT-MATRIZ'.
    struct Caso {
        K Chave;
        const char* Lotacao;
        const char* CtaLon;
        const char* NomEmp;
        const char* Inativo;
        double Valor;
        int Cla;
    } casos[] = {
        {{1, 60, 1}, "LOT-TOM70", "1.1.70", "Empresa Um", "FALSE", 500, 3},      // the taker's own code
        {{1, 61, 1}, "LOT-MATRIZ", "1.1.71", "Empresa Um", "TRUE", 300, 5},      // taker's code of kind 0: the company's
        {{2, 60, 1}, "LOT-MATRIZ", "", "Empresa Dois", "FALSE", 200, 3},         // branch without a code: head office's
        {{3, 60, 1}, "LOT-FILIAL", "1.1.72", "Empresa Três", "FALSE", 150, 3},   // no taker: the branch's own
    };
    for (const Caso& c : casos) {
        // Packs the key into one number for the failure message: {1, 60, 1} gives 10000 + 600 + 1
        // = 10601. It stays readable while entries are below 10 and workers below 1000.
        SCOPED_TRACE(std::get<0>(c.Chave) * 10000 + std::get<1>(c.Chave) * 10 + std::get<2>(c.Chave));
        const LinhaAutonomo& r = l.at(c.Chave);
        EXPECT_EQ(r.Lotacao, c.Lotacao);
        EXPECT_EQ(r.CtaLon, c.CtaLon);
        EXPECT_EQ(r.NomEmp, c.NomEmp);
        EXPECT_EQ(r.Inativo, c.Inativo);
        EXPECT_DOUBLE_EQ(r.Valor, c.Valor);
        EXPECT_EQ(r.Cla, c.Cla);
        // A stored entry is not a new launch, so the flag is FALSE in every row; the by-value
        // query below is the one that can return TRUE.
        EXPECT_EQ(r.LanNovo, "FALSE");
        EXPECT_EQ(r.Categoria, 701);
    }
    // The service's own data and the worker's register at the month.
    const LinhaAutonomo& a = l.at({1, 60, 1});
    EXPECT_EQ(a.NrDoc, "NF-1");
    EXPECT_EQ(a.Lote, 7);
    EXPECT_EQ(a.NomCol, "Ana");
    // Company 1 and worker 60 leave a single row in March, since that worker's other entry there
    // is of April. The fields can therefore be read without walking the result.
    q->CommandText(TColaborador::SQLConsultaAutonomo("202403", "BDCODEMP = 1", "BDCODCOL = 60", "", "", "", TDateTime(),
                                                     TDateTime(), Tabelas(), TParCalculo(), -1, false),
                   0);
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("BDCODCID").AsInteger(), 9);   // the service's city
    EXPECT_EQ(q->FieldByName("BDCODATVM").AsInteger(), 4);
    EXPECT_EQ(q->FieldByName("BDPERCISS").AsCurrency(), Currency(2));
    // Compares hours and minutes alone, because the text of a time field may go on with seconds.
    EXPECT_EQ(q->FieldByName("BDHORASERV").AsString().substr(0, 5), "08:30");
    // The script wrote this date month first, as '03/31/2024', while DateToStr gives the day
    // first; the two texts are the same day.
    EXPECT_EQ(DateToStr(q->FieldByName("BDDATACONTABILIZACAO").AsDateTime()), "31/03/2024");
    EXPECT_EQ(DateToStr(q->FieldByName("BDEXPINIESOCIAL").AsDateTime()), "01/01/2018");
    EXPECT_EQ(q->FieldByName("BDSITEMP").AsInteger(), 0);
    // The chart comes from the company's row by reference month, TEMPRESAS_REF, and not from the
    // service entry.
    EXPECT_EQ(q->FieldByName("BDCODCENTROS").AsInteger(), 7);
}

TEST_F(ColaboradorAutonomoTest, ConditionsDatesBatchAndTaker) {
    struct Caso {
        const char* Nome;
        // The texts stand in the order of the function's parameters: month, company, worker,
        // entry, class and cost centre. All are strings, so a condition in the wrong place would
        // still compile.
        std::string Ref, Emp, Col, Serv, Cla, Tpcc;
        TDateTime Ini, Fim;
        int Lote;
        std::vector<K> Linhas;
    } casos[] = {
        {"batch 7", "202403", "", "", "", "", "", TDateTime(), TDateTime(), 7, {{1, 60, 1}}},
        {"batch 0: every entry", "202403", "", "", "", "", "", TDateTime(), TDateTime(), 0,
         {{1, 60, 1}, {1, 61, 1}, {2, 60, 1}, {3, 60, 1}}},
        {"dates", "202403", "", "", "", "", "", Dia(6, 3, 2024), Dia(30, 4, 2024), -1,
         {{1, 60, 2}, {1, 61, 1}, {2, 60, 1}, {3, 60, 1}}},
        {"end date only", "202403", "", "", "", "", "", TDateTime(), Dia(10, 3, 2024), -1, {{1, 60, 1}, {2, 60, 1}}},
        {"start date only", "202403", "", "", "", "", "", Dia(15, 3, 2024), TDateTime(), -1, {{1, 61, 1}, {3, 60, 1}}},
        {"April", "202404", "", "", "", "", "", TDateTime(), TDateTime(), -1, {{1, 60, 2}}},
        {"company", "202403", "bdcodemp in (1, 3)", "", "", "", "", TDateTime(), TDateTime(), -1,
         {{1, 60, 1}, {1, 61, 1}, {3, 60, 1}}},
        {"worker", "202403", "", "bdcodcol = 61", "", "", "", TDateTime(), TDateTime(), -1, {{1, 61, 1}}},
        {"entry", "202404", "", "", "BDCODSERV = 2", "", "", TDateTime(), TDateTime(), -1, {{1, 60, 2}}},
        {"class", "202403", "", "", "", "BDCODCLA = 5", "", TDateTime(), TDateTime(), -1, {{1, 61, 1}}},
        {"taker", "202403", "", "", "", "", "bdcodtpcc = 70", TDateTime(), TDateTime(), -1, {{1, 60, 1}}},
        {"takers", "202403", "", "", "", "", "BDCODTPCC in (70, 72)", TDateTime(), TDateTime(), -1,
         {{1, 60, 1}, {3, 60, 1}}},
    };
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        q->CommandText(TColaborador::SQLConsultaAutonomo(c.Ref, c.Emp, c.Col, c.Serv, c.Cla, c.Tpcc, c.Ini, c.Fim,
                                                         Tabelas(), TParCalculo(), c.Lote, true),
                       0);
        // Only the keys are compared here, so a failure shows which entries were gained or lost;
        // the values of the columns are checked by the other tests.
        EXPECT_EQ(Chaves(Linhas(q.get())), c.Linhas);
    }
    // With a taker condition the lotação still comes from the taker.
    q->CommandText(TColaborador::SQLConsultaAutonomo("202403", "", "", "", "", "BDCODTPCC = 70", TDateTime(),
                                                     TDateTime(), Tabelas(), TParCalculo(), -1, false),
                   0);
    // One row matches, so the fields are read straight from the first record. A condition on the
    // taker must not remove the join that supplies its code.
    EXPECT_EQ(q->FieldByName("BDCODLOTACAO").AsString(), "LOT-TOM70");
    EXPECT_EQ(q->FieldByName("BDCTALON").AsString(), "1.1.70");
}

TEST_F(ColaboradorAutonomoTest, OneServiceGivenByValue) {
    struct Caso {
        const char* Nome;
        // Plano and CC are both 0 when the service has no cost centre; the query must then return
        // null in both columns and not a zero.
        int Emp, Ter, Serv, Plano, CC;
        std::string Hora;
        const char* Lotacao;
        const char* CtaLon;
    } casos[] = {
        {"taker with its code", 1, 60, 9, 7, 70, "08:30", "LOT-TOM70", "1.1.70"},
        {"taker of kind 0", 1, 60, 9, 7, 71, "08:30", "LOT-MATRIZ", "1.1.71"},
        {"centre that is no taker", 3, 60, 9, 7, 72, "08:30", "LOT-FILIAL", "1.1.72"},
        {"no taker, branch without a code", 2, 60, 9, 0, 0, "", "LOT-MATRIZ", ""},
        {"no taker, branch with its code", 3, 61, 9, 0, 0, " : ", "LOT-FILIAL", ""},
        {"a stored entry", 1, 60, 1, 7, 70, "10:15:30", "LOT-TOM70", "1.1.70"},
    };
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The three dates are the service's, the payment's and the accounting's, in that order.
        // The document number has quotes on purpose: they must be escaped in the text of the query
        // and come back unchanged. Every entry but the stored one is passed as new.
        q->CommandText(TColaborador::SQLConsultaAutonomoMemory(
                           202403, c.Emp, c.Ter, c.Serv, Dia(5, 3, 2024), Dia(12, 3, 2024), c.Hora, Currency(1500.25),
                           c.Plano, c.CC, Currency(2.5), 3550308, "NF 'A'", 4, c.Serv != 1, Dia(31, 3, 2024)),
                       0);
        // An ASSERT on one row, since a second row from the joins would make the field checks
        // below depend on which came first.
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("BDCODLOTACAO").AsString(), c.Lotacao);
        EXPECT_EQ(q->FieldByName("BDCTALON").AsString(), c.CtaLon);
        EXPECT_EQ(q->FieldByName("BDCODSERV").AsInteger(), c.Serv);
        EXPECT_EQ(q->FieldByName("BDCODCOL").AsInteger(), c.Ter);
        EXPECT_EQ(q->FieldByName("BDLANNOVO").AsString(), c.Serv != 1 ? "TRUE" : "FALSE");
        EXPECT_EQ(q->FieldByName("BDCODCID").AsInteger(), 3550308);
        EXPECT_EQ(q->FieldByName("BDCODATVM").AsInteger(), 4);
        EXPECT_EQ(q->FieldByName("BDPERCISS").AsCurrency(), Currency(2.5));
        EXPECT_EQ(q->FieldByName("BDNRDOC").AsString(), "NF 'A'");
        EXPECT_EQ(q->FieldByName("BDCATEGORIAESOCIAL").AsInteger(), 701);
        // Class and inactive flag are not arguments; they come from the worker's register, so
        // worker 60 gives 3 and FALSE, worker 61 gives 5 and TRUE.
        EXPECT_EQ(q->FieldByName("BDCODCLA").AsInteger(), c.Ter == 60 ? 3 : 5);
        EXPECT_EQ(DateToStr(q->FieldByName("BDDATAPAGSERV").AsDateTime()), "12/03/2024");
        EXPECT_EQ(DateToStr(q->FieldByName("BDDATACONTABILIZACAO").AsDateTime()), "31/03/2024");
        EXPECT_EQ(q->FieldByName("BDINATIVO").AsString(), c.Ter == 60 ? "FALSE" : "TRUE");
        if (c.CC > 0) {
            EXPECT_EQ(q->FieldByName("BDCODCENTRO").AsInteger(), c.Plano);
            EXPECT_EQ(q->FieldByName("BDCODTPCC").AsInteger(), c.CC);
        } else {
            EXPECT_TRUE(q->FieldByName("BDCODCENTRO").IsNull());
            EXPECT_TRUE(q->FieldByName("BDCODTPCC").IsNull());
        }
        // Removing colons and spaces leaves nothing for "" and " : ", which are expected as null.
        // For a real hour the comparison is cut to the length given: five characters for "08:30",
        // eight for "10:15:30".
        if (Trim(StrTran(c.Hora, ":", "")).empty())
            EXPECT_TRUE(q->FieldByName("BDHORASERV").IsNull());
        else
            EXPECT_EQ(q->FieldByName("BDHORASERV").AsString().substr(0, c.Hora.size()), c.Hora);
    }
}
