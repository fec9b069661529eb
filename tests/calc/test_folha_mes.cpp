// Each kind of payroll month is read through one relation: the normal, complementary and
// intermittent payrolls and the intermittent complement, each with its pay items. A month stored
// split between service takers reads exactly like its twin stored whole; a rate is taken once
// where the takers agree and left empty where they differ; a month stored in both forms (as a
// database written before the form check may hold it) is read once, in its whole form; and a read
// by key touches no row of another company or month.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "support/CatalogoAntigo.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// One kind of payroll: its relations and tables, and how its key and columns are named.
struct TTipoFolha {
    const char* Nome;
    const char* Mes;             // the month relation
    const char* Verbas;          // its pay items
    const char* Inteira;         // the whole form's header and items
    const char* VerbasInteira;
    const char* Tomador;         // the split form's header and items
    const char* VerbasTomador;
    const char* Suf;             // column suffix of the whole form (FN, FC)
    const char* SufTomador;      // and of the split one (FT, FC)
    const char* Pgto;            // the payment-date column of the whole header
    const char* PgtoTomador;
    bool Complementar;           // keyed by the payment date BDDATAPAGFC too
    const char* Extra;           // more key-like columns both forms store (the convocation)
};

const TTipoFolha kTipos[] = {
    {"normal", "VW_FOLHA_NORMAL_MES", "VW_FOLHA_NORMAL_MES_VERBAS", "KRHF_EMP_TFOLHANORMAL", "KRHF_EMP_TVERBAFN",
     "KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TVERBATOMADOR", "FN", "FT", "BDDATAPGTOFN", "BDDATAPGTOFT", false, ""},
    {"complementar", "VW_FOLHA_COMP_MES", "VW_FOLHA_COMP_MES_VERBAS", "KRHF_EMP_TFOLHACOMP", "KRHF_EMP_TVERBAFC",
     "KRHF_EMP_TFOLTOMCOMP", "KRHF_EMP_TVERBAFCTOMADOR", "FC", "FC", "", "", true, ""},
    {"intermitente", "VW_FOLHA_INT_MES", "VW_FOLHA_INT_MES_VERBAS", "KRHF_EMP_TFOLHAINT", "KRHF_EMP_TVERBAINT",
     "KRHF_EMP_TFOLHATOMINT", "KRHF_EMP_TVERBATOMINT", "FN", "FT", "BDDATAPGTOFN", "BDDATAPGTOFT", false,
     "BDCODCONTTI"},
    {"complemento do intermitente", "VW_FOLHA_COMPINT_MES", "VW_FOLHA_COMPINT_MES_VERBAS", "KRHF_EMP_TFOLHACOMPINT",
     "KRHF_EMP_TVERBAFCINT", "KRHF_EMP_TFOLTOMCOMPINT", "KRHF_EMP_TVERBAFCTOMINT", "FC", "FC", "", "", true, ""},
};

// A header row: company, employee, March 2024, and the amounts given (INSS base, INSS, IRRF base,
// IRRF, FGTS base, FGTS), with the salary and the payment date. prOrdem 0 is the whole form.
std::string Cabecalho(const TTipoFolha& t, int prEmp, int prCol, int prOrdem, double prFator) {
    const bool tom = prOrdem > 0;
    const std::string s = tom ? t.SufTomador : t.Suf;
    std::string cols = std::string("BDCODEMP, BDCODCOL, ") + (tom ? "BDREFTOMADOR, BDORDEM" : "BDREFFN");
    std::string vals = IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 202403" + (tom ? ", " + IntToStr(prOrdem) : "");
    if (t.Complementar) {
        cols += ", BDDATAPAGFC, BDREFCOMP";
        vals += ", '2024-04-10', 202404";
    } else {
        cols += std::string(", ") + (tom ? t.PgtoTomador : t.Pgto);
        vals += ", '2024-04-05'";
    }
    if (*t.Extra) {
        cols += std::string(", ") + t.Extra;
        vals += ", 1";
    }
    const std::pair<const char*, double> valores[] = {{"BDBINSS", 3000}, {"BDINSS", 270},  {"BDBIRRF", 2730},
                                                      {"BDIRRF", 20.48}, {"BDBFGTS", 3000}, {"BDFGTS", 240}};
    for (const auto& [c, v] : valores) {
        cols += std::string(", ") + c + s;
        vals += ", " + FloatToStrDot(std::round(v * prFator * 100) / 100);
    }
    cols += std::string(", BDSALBASE") + s;
    vals += ", 3000";
    return std::string("insert into ") + (tom ? t.Tomador : t.Inteira) + " (" + cols + ") values (" + vals + ")";
}

// A pay-item row: reference and value of pay item prVer, under the header of Cabecalho.
std::string Verba(const TTipoFolha& t, int prEmp, int prCol, int prOrdem, int prVer, double prRef, double prVal) {
    const bool tom = prOrdem > 0;
    const std::string s = t.Complementar ? "FC" : (tom ? "FT" : "FN");
    std::string cols = std::string("BDCODEMP, BDCODCOL, ") + (tom ? "BDREFTOMADOR, BDORDEM" : "BDREFFN");
    std::string vals = IntToStr(prEmp) + ", " + IntToStr(prCol) + ", 202403" + (tom ? ", " + IntToStr(prOrdem) : "");
    if (t.Complementar) {
        cols += ", BDDATAPAGFC";
        vals += ", '2024-04-10'";
    }
    cols += ", BDCODVER, BDREFV" + s + ", BDVALV" + s;
    vals += ", " + IntToStr(prVer) + ", " + FloatToStrDot(prRef) + ", " + FloatToStrDot(prVal);
    return std::string("insert into ") + (tom ? t.VerbasTomador : t.VerbasInteira) + " (" + cols + ") values (" +
           vals + ")";
}

// The month of each kind: employee 1 of company 1 whole, his twin (employee 1 of company 2) split
// 2/3 and 1/3 between two service takers, with the salary (days), the INSS (a rate of 9 %) and the
// IRRF; employee 2 of company 2 split with INSS rates that differ (7,5 % and 9 %).
std::vector<std::string> Meses(const TTipoFolha& t) {
    const double terco = 1.0 / 3;
    return {Cabecalho(t, 1, 1, 0, 1),
            Verba(t, 1, 1, 0, 101, 30, 3000),
            Verba(t, 1, 1, 0, 102, 9, 270),
            Verba(t, 1, 1, 0, 103, 0, 20.48),
            Cabecalho(t, 2, 1, 1, 2 * terco),
            Verba(t, 2, 1, 1, 101, 20, 2000),
            Verba(t, 2, 1, 1, 102, 9, 180),
            Verba(t, 2, 1, 1, 103, 0, 13.65),
            Cabecalho(t, 2, 1, 2, terco),
            Verba(t, 2, 1, 2, 101, 10, 1000),
            Verba(t, 2, 1, 2, 102, 9, 90),
            Verba(t, 2, 1, 2, 103, 0, 6.83),
            Cabecalho(t, 2, 2, 1, 0.5),
            Verba(t, 2, 2, 1, 102, 7.5, 112.5),
            Cabecalho(t, 2, 2, 2, 0.5),
            Verba(t, 2, 2, 2, 102, 9, 135)};
}

// Every row of prSQL as text, its columns joined by "|" (numbers to the cent, null as "-").
std::vector<std::string> Linhas(const std::string& prSQL) {
    std::vector<std::string> r;
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    TClientDataSet* d = q->GetInstanceFactory();
    for (q->First(); !q->Eof(); q->Next()) {
        std::string l;
        for (int i = 0; i < d->FieldCount(); ++i) {
            const TField& f = d->Fields(i);
            std::string v;
            if (f.IsNull())
                v = "-";
            else if (f.DataType() == ftDate || f.DataType() == ftDateTime || f.DataType() == ftString ||
                     f.DataType() == ftMemo)
                v = f.AsString();
            else
                v = FloatToStrDot(std::round(f.AsFloat() * 100) / 100);
            l += (i ? "|" : "") + v;
        }
        r.push_back(l);
    }
    return r;
}

class FolhaMesTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (101, 'Salário', '0.001.0.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (102, 'INSS', '0.002.1.0')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDCLAVER) values (103, 'IRRF', '0.003.1.0')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (101, 200001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (102, 200001, 1, 4)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (103, 200001, 1, 0)"};
        for (const TTipoFolha& t : kTipos)
            for (const std::string& l : Meses(t)) s.push_back(l);
        ondrel::test::Script(s);
    }
};

}  // namespace

TEST_F(FolhaMesTest, ASplitMonthReadsLikeItsWholeTwinAndARateIsTakenOnceWhereTheTakersAgree) {
    for (const TTipoFolha& t : kTipos) {
        SCOPED_TRACE(t.Nome);
        // Every column of the relation but the company and the form: the twins agree to the cent.
        const std::string mes = std::string("select * from ") + t.Mes + " where BDCODEMP = %d and BDCODCOL = 1";
        std::vector<std::string> inteira = Linhas(Format(mes, {1})), tomador = Linhas(Format(mes, {2}));
        ASSERT_EQ(inteira.size(), 1u);
        ASSERT_EQ(tomador.size(), 1u);
        const auto semEmpresaNemForma = [](std::string l) {
            l = l.substr(l.find('|'));
            return l.substr(0, l.rfind('|'));
        };
        EXPECT_EQ(semEmpresaNemForma(tomador[0]), semEmpresaNemForma(inteira[0]));
        EXPECT_EQ(inteira[0].substr(inteira[0].rfind('|')), "|0");
        EXPECT_EQ(tomador[0].substr(tomador[0].rfind('|')), "|1");

        const std::string s = t.Complementar ? "FC" : "FN";
        const std::string verbas = std::string("select BDCODVER, BDREFV") + s + ", BDVALV" + s + " from " + t.Verbas +
                                   " where BDCODEMP = %d and BDCODCOL = %d order by BDCODVER";
        const std::vector<std::string> esperado = {"101|30|3000", "102|9|270", "103|0|20.48"};
        EXPECT_EQ(Linhas(Format(verbas, {1, 1})), esperado);
        EXPECT_EQ(Linhas(Format(verbas, {2, 1})), esperado);
        // Rates of 7,5 % and 9 % under two takers: no rate, the amounts summed.
        EXPECT_EQ(Linhas(Format(verbas, {2, 2})), std::vector<std::string>{"102|-|247.5"});
    }
}

TEST_F(FolhaMesTest, AMonthStoredInBothFormsIsReadOnceInItsWholeForm) {
    // Employee 5 of company 1: March whole (INSS 270) and, as an older database may hold it, split
    // too (INSS 180 + 90 under other figures): the relations give the whole form alone.
    std::vector<std::string> s;
    for (const TTipoFolha& t : kTipos) {
        s.push_back(Cabecalho(t, 1, 5, 1, 0.5));
        s.push_back(Verba(t, 1, 5, 1, 101, 15, 1500));
        s.push_back(Cabecalho(t, 1, 5, 2, 0.5));
        s.push_back(Verba(t, 1, 5, 2, 101, 15, 1400));
        s.push_back(Cabecalho(t, 1, 5, 0, 1));
        s.push_back(Verba(t, 1, 5, 0, 101, 30, 3000));
    }
    ondrel::test::ScriptDuasFormas(s);
    for (const TTipoFolha& t : kTipos) {
        SCOPED_TRACE(t.Nome);
        const std::string s2 = t.Complementar ? "FC" : "FN";
        EXPECT_EQ(Linhas(std::string("select BDINSS") + s2 + ", BDFORMA from " + t.Mes +
                         " where BDCODEMP = 1 and BDCODCOL = 5"),
                  std::vector<std::string>{"270|0"});
        EXPECT_EQ(Linhas(std::string("select BDVALV") + s2 + ", BDFORMA from " + t.Verbas +
                         " where BDCODEMP = 1 and BDCODCOL = 5"),
                  std::vector<std::string>{"3000|0"});
    }
}

TEST_F(FolhaMesTest, AnOpeningNamesTheMonthsStoredInBothFormsAndTheAllocationsThatConflict) {
    // Employee 6 of company 1 ("BIA DUAS"): March stored in both forms for every kind, as an older
    // database holds it; employee 8: two allocations of one moment on two cost centres, one without
    // its quantity.
    std::vector<std::string> s = {
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 6, 'BIA DUAS')",
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 8, 'CAIO CENTROS')"};
    for (const TTipoFolha& t : kTipos) {
        s.push_back(Cabecalho(t, 1, 6, 0, 1));
        s.push_back(Cabecalho(t, 1, 6, 1, 0.5));
        s.push_back(Cabecalho(t, 1, 6, 2, 0.5));
    }
    ondrel::test::ScriptDuasFormas(s);
    ondrel::test::Script({"alter trigger TRG_KRHF_EMP_TPREPFN_CONFLITO inactive"});
    ondrel::test::Script({"insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA, BDTIPO, "
                          "BDQTDTEMPO) values (1, 8, 1, 10, '2024-03-16', 2, 60)",
                          "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA) values "
                          "(1, 8, 2, 20, '2024-03-16')"});
    ondrel::test::Script({"alter trigger TRG_KRHF_EMP_TPREPFN_CONFLITO active"});
    // The warnings of employees 6 and 8 (others of the suite may hold older rows too).
    const auto dosDois = [] {
        std::vector<std::string> r;
        for (const std::string& l : AvisosAberturaBanco())
            if (l.rfind("Colaborador 6 ", 0) == 0 || l.rfind("Colaborador 8 ", 0) == 0) r.push_back(l);
        return r;
    };
    OpenHostDatabase(DbPath);
    const std::string fim = " está gravada inteira e também por tomador de serviço; foi considerada só a gravação "
                            "inteira. Exclua uma das duas formas e calcule o mês de novo.";
    EXPECT_EQ(dosDois(),
              (std::vector<std::string>{
                  "Colaborador 6 - BIA DUAS da empresa 1: a folha normal de 03/2024" + fim,
                  "Colaborador 6 - BIA DUAS da empresa 1: a folha complementar de 03/2024 paga em 10/04/2024" + fim,
                  "Colaborador 6 - BIA DUAS da empresa 1: a folha intermitente de 03/2024" + fim,
                  "Colaborador 6 - BIA DUAS da empresa 1: a folha complementar intermitente de 03/2024 paga em "
                  "10/04/2024" + fim,
                  "Colaborador 8 - CAIO CENTROS da empresa 1: a alocação de 16/03/2024 00:00 tem 2 linhas em centros "
                  "de custo ou tomadores diferentes e alguma sem a sua quantidade, e não se sabe a parte de cada um. "
                  "Informe a quantidade (dias, horas ou percentual) de cada linha ou exclua a que sobra."}));
    ondrel::test::Script({"delete from KRHF_EMP_TPREPFN where BDCODEMP = 1 and BDCODCOL = 8 and BDORDEM = 2"});
    for (const TTipoFolha& t : kTipos)
        ondrel::test::Script({std::string("delete from ") + t.Tomador + " where BDCODEMP = 1 and BDCODCOL = 6"});
    OpenHostDatabase(DbPath);
    EXPECT_TRUE(dosDois().empty());
}

namespace {

// The rows of the payroll tables every attachment of the database has read so far (in storage
// order or by index), through an attachment of its own: the monitoring tables keep one snapshot per
// transaction.
int64_t LeiturasDasFolhas() {
    TFBConnection c(DefaultDataModule().ConnectionNoAttach().Params());
    return c.QueryValue("select coalesce(sum(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS), 0) "
                        "from MON$TABLE_STATS T join MON$RECORD_STATS R on (R.MON$STAT_ID = T.MON$RECORD_STAT_ID) "
                        "where T.MON$STAT_GROUP = 1 and T.MON$TABLE_NAME starting with 'KRHF_EMP_T' and "
                        "(T.MON$TABLE_NAME containing 'FOL' or T.MON$TABLE_NAME containing 'VERBAF' or "
                        "T.MON$TABLE_NAME containing 'VERBAINT' or T.MON$TABLE_NAME containing 'VERBATOM')")
        .AsInt64();
}

// The rows of the payroll tables that prSQL reads, run to its end.
int64_t LeiturasDe(const std::string& prSQL) {
    const int64_t antes = LeiturasDasFolhas();
    Linhas(prSQL);
    return LeiturasDasFolhas() - antes;
}

}  // namespace

TEST_F(FolhaMesTest, AReadOfACompanysMonthReadsNoRowOfAnotherCompanyOrMonth) {
    // The readers of company 1's March, before and after company 3 stores three years of months of
    // 20 employees, whole and split: each reads the same rows.
    const std::string kLeitores[] = {
        "select * from VW_FOLHA_NORMAL_MES where BDCODEMP = 1 and BDREFFN = 202403",
        "select * from VW_FOLHA_NORMAL_MES_VERBAS where BDCODEMP = 1 and BDREFFN = 202403",
        "select * from VW_FOLHA_COMP_MES where BDCODEMP = 1 and BDREFFN = 202403",
        "select * from VW_FOLHA_INT_MES_VERBAS where BDCODEMP = 1 and BDREFFN = 202403",
        "select * from VW_INSS_FOL_NORMAL where BDCODEMP = 1 and BDREF = 202403",
        "select * from VWRH_UNION_FN_FT_MES_BASES where BDCODEMP = 1 and BDREFFN = 202403",
        "select * from VWRH_UNION_MES_BASES where BDCODEMP = 1 and BDREFFN = 202403",
        "select C.BDCODCOL, F.BDINSSFN from KRH_EMP_TCOLCON C join VW_FOLHA_NORMAL_MES F on (F.BDCODEMP = C.BDCODEMP "
        "and F.BDCODCOL = C.BDCODCOL and F.BDREFFN = 202403) where C.BDCODEMP = 1",
        "select * from SP_KRHF_DADOS_FGTS_FN('BDCODEMP = 1', null, 202403, 202403, 0, null)",
        "select * from SP_KRHF_DADOS_FGTS_FC('BDCODEMP = 1', null, 202403, 202403, 0, null)",
        "select * from SP_KRHF_DADOS_IR_FN('BDCODEMP = 1', null, 202403, 202403, 0, null, 0, 0, 0, false)",
    };
    ondrel::test::Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
                          "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (1, 1, 'ANA')"});
    std::vector<int64_t> antes;
    for (const std::string& l : kLeitores) antes.push_back(LeiturasDe(l));
    std::vector<std::string> s = {"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Empresa 3')"};
    for (int col = 1; col <= 20; ++col) {
        s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL) values (3, " + IntToStr(col) +
                    ", 'COLABORADOR')");
        for (int ano = 2022; ano <= 2024; ++ano)
            for (int mes = 1; mes <= 12; ++mes) {
                const std::string r = IntToStr(ano * 100 + mes), c = IntToStr(col);
                if (col % 2)
                    s.push_back("insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN) values (3, " +
                                c + ", " + r + ", 1000)");
                else
                    for (int o = 1; o <= 2; ++o)
                        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, "
                                    "BDBINSSFT) values (3, " + c + ", " + r + ", " + IntToStr(o) + ", 500)");
            }
    }
    ondrel::test::Script(s);
    for (size_t i = 0; i < std::size(kLeitores); ++i) {
        SCOPED_TRACE(kLeitores[i]);
        EXPECT_EQ(LeiturasDe(kLeitores[i]), antes[i]);
    }
}

TEST_F(FolhaMesTest, ASplitMonthFollowsEveryWriteOfEitherFormAndOfThePayItemsTypes) {
    // Employee 7 of company 2, for each kind: March split between two takers, then each change the
    // calculation, a deletion or a correction makes, read back through the relations at once.
    struct TPasso {
        const char* Nome;
        bool DuasFormas;                      // rows an older database holds (form checks off)
        std::vector<std::string> Comandos;    // %t the taker's header, %v its items, %w the whole header,
                                              // %s the taker's column suffix; %c the whole one;
                                              // %d the first taker's header stored again
        std::vector<std::string> Marco, VerbasMarco, Abril;
    };
    const std::vector<TPasso> kPassos = {
        {"two takers stored", false, {}, {"270|1"}, {"101|30|3000", "102|9|270"}, {}},
        // In one transaction, after a write of the month that was undone (a change, then a taker
        // stored twice: the block's work undone, the transaction going on).
        {"a taker's INSS and pay item changed after a write undone",
         false,
         {"execute block as begin begin update %t set BDINSS%s = 999 where BDCODEMP = 2 and BDCODCOL = 7 and "
          "BDORDEM = 2; %d; when any do begin end end "
          "update %t set BDINSS%s = 100 where BDCODEMP = 2 and BDCODCOL = 7 and BDORDEM = 2; "
          "update %v set BDVALV%i = 100 where BDCODEMP = 2 and BDCODCOL = 7 and BDORDEM = 2 and BDCODVER = 102; end"},
         {"280|1"}, {"101|30|3000", "102|9|280"}, {}},
        {"the takers' INSS rates now differ",
         false,
         {"update %v set BDREFV%i = 7.5 where BDCODEMP = 2 and BDCODCOL = 7 and BDORDEM = 2 and BDCODVER = 102"},
         {"280|1"}, {"101|30|3000", "102|-|280"}, {}},
        // The rule changed under the stored month (as an older database may hold it): the month
        // keeps the rule its rows were stored with.
        {"the INSS pay item is no longer a percentage",
         false,
         {"update KRH_BASE_TVERBAS_REF set BDTIPOREFVER = 0 where BDCODVER = 102"},
         {"280|1"}, {"101|30|3000", "102|-|280"}, {}},
        {"and is a percentage again from 2024",
         false,
         {"insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (102, 202401, 1, 4)"},
         {"280|1"}, {"101|30|3000", "102|-|280"}, {}},
        {"the second taker deleted",
         false,
         {"delete from %v where BDCODEMP = 2 and BDCODCOL = 7 and BDORDEM = 2",
          "delete from %t where BDCODEMP = 2 and BDCODCOL = 7 and BDORDEM = 2"},
         {"180|1"}, {"101|20|2000", "102|9|180"}, {}},
        {"the first moved to April",
         false,
         {"update %t set BDREFTOMADOR = 202404 where BDCODEMP = 2 and BDCODCOL = 7",
          "update %v set BDREFTOMADOR = 202404 where BDCODEMP = 2 and BDCODCOL = 7"},   // if not cascaded
         {}, {}, {"180|1"}},
        {"April also stored whole, as an older database holds it",
         true,
         {"%w"},
         {}, {}, {"270|0"}},
        {"April's whole row deleted",
         false,
         {"delete from %W where BDCODEMP = 2 and BDCODCOL = 7"},
         {}, {}, {"180|1"}},
    };
    for (const TTipoFolha& t : kTipos) {
        SCOPED_TRACE(t.Nome);
        const double terco = 1.0 / 3;
        ondrel::test::Script({Cabecalho(t, 2, 7, 1, 2 * terco), Verba(t, 2, 7, 1, 101, 20, 2000),
                              Verba(t, 2, 7, 1, 102, 9, 180), Cabecalho(t, 2, 7, 2, terco),
                              Verba(t, 2, 7, 2, 101, 10, 1000), Verba(t, 2, 7, 2, 102, 9, 90)});
        const std::string c = t.Complementar ? "FC" : "FN", i = t.Complementar ? "FC" : "FT";
        std::string inteiraAbril = Cabecalho(t, 2, 7, 0, 1);
        inteiraAbril.replace(inteiraAbril.find("202403"), 6, "202404");
        for (const TPasso& p : kPassos) {
            SCOPED_TRACE(p.Nome);
            std::vector<std::string> s;
            for (std::string l : p.Comandos) {
                for (const auto& [de, para] : std::vector<std::pair<std::string, std::string>>{
                         {"%w", inteiraAbril}, {"%W", t.Inteira}, {"%d", Cabecalho(t, 2, 7, 1, 2 * terco)},
                         {"%t", t.Tomador}, {"%v", t.VerbasTomador},
                         {"%s", t.SufTomador}, {"%i", i}})
                    for (size_t k; (k = l.find(de)) != std::string::npos;) l.replace(k, de.size(), para);
                s.push_back(l);
            }
            if (p.DuasFormas)
                ondrel::test::ScriptDuasFormas(s);
            else if (s.size() == 1 && s[0].find("KRH_BASE_TVERBAS_REF") != std::string::npos)
                ondrel::test::ScriptCatalogoAntigo(s);   // the rule changed under stored months
            else
                ondrel::test::Script(s);
            const std::string mes = "select BDINSS" + c + ", BDFORMA from " + t.Mes +
                                    " where BDCODEMP = 2 and BDCODCOL = 7 and BDREFFN = ";
            EXPECT_EQ(Linhas(mes + "202403"), p.Marco);
            EXPECT_EQ(Linhas(mes + "202404"), p.Abril);
            EXPECT_EQ(Linhas("select BDCODVER, BDREFV" + c + ", BDVALV" + c + " from " + t.Verbas +
                             " where BDCODEMP = 2 and BDCODCOL = 7 and BDREFFN = 202403 order by BDCODVER"),
                      p.VerbasMarco);
        }
        // The pay item's types as the suite set them; the employee's rows gone.
        ondrel::test::ScriptCatalogoAntigo({"delete from KRH_BASE_TVERBAS_REF where BDCODVER = 102 and BDREFVER = 202401",
                                            "update KRH_BASE_TVERBAS_REF set BDTIPOREFVER = 4 where BDCODVER = 102"});
        ondrel::test::Script({std::string("delete from ") + t.VerbasTomador + " where BDCODEMP = 2 and BDCODCOL = 7",
                              std::string("delete from ") + t.Tomador + " where BDCODEMP = 2 and BDCODCOL = 7"});
        EXPECT_EQ(Linhas("select count(*) from " + std::string(t.Mes) + " where BDCODEMP = 2 and BDCODCOL = 7"),
                  std::vector<std::string>{"0"});
    }
}

TEST_F(FolhaMesTest, TheSumsFollowEachCommitAndTheWritersOwnReads) {
    // Employee 8 of company 2, the normal payroll of May, written on a connection of its own that
    // commits keeping its transaction (as the library's savers may): between its writes, its own
    // reads take the month from its rows and another connection reads what was last committed.
    TFBConnection w(DefaultDataModule().ConnectionNoAttach().Params());
    const std::string mes = "select BDINSSFN, BDFORMA from VW_FOLHA_NORMAL_MES where BDCODEMP = 2 and BDCODCOL = 8 and "
                            "BDREFFN = 202405";
    const auto lidoPor = [&mes](TFBConnection& c) {
        TClientDataSet d;
        c.Query(mes, {}, d);
        std::vector<std::string> r;
        for (d.First(); !d.Eof(); d.Next()) r.push_back(FloatToStrDot(d.Fields(0).AsFloat()) + "|" + d.Fields(1).AsString());
        return r;
    };
    const auto tomador = [](int prOrdem, int prINSS) {
        return "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDINSSFT) values (2, 8, "
               "202405, " + IntToStr(prOrdem) + ", " + IntToStr(prINSS) + ")";
    };
    w.Execute(tomador(1, 100));
    EXPECT_EQ(lidoPor(w), std::vector<std::string>{"100|1"});
    EXPECT_EQ(Linhas(mes), std::vector<std::string>{});
    w.CommitRetaining();
    EXPECT_EQ(Linhas(mes), std::vector<std::string>{"100|1"});
    w.Execute(tomador(2, 50));
    w.Execute("update KRHF_EMP_TFOLHATOMADOR set BDINSSFT = 120 where BDCODEMP = 2 and BDCODCOL = 8 and BDORDEM = 1");
    EXPECT_EQ(lidoPor(w), std::vector<std::string>{"170|1"});
    EXPECT_EQ(Linhas(mes), std::vector<std::string>{"100|1"});
    w.CommitRetaining();
    EXPECT_EQ(Linhas(mes), std::vector<std::string>{"170|1"});
    w.Execute("delete from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = 2 and BDCODCOL = 8");
    EXPECT_EQ(lidoPor(w), std::vector<std::string>{});
    w.Rollback();
    EXPECT_EQ(Linhas(mes), std::vector<std::string>{"170|1"});
    w.Execute("delete from KRHF_EMP_TFOLHATOMADOR where BDCODEMP = 2 and BDCODCOL = 8");
    w.Commit();
    EXPECT_EQ(Linhas(mes), std::vector<std::string>{});
    EXPECT_EQ(Linhas("select count(*) from KRHF_TOM_NORMAL_MES where BDCODEMP = 2 and BDCODCOL = 8"),
              std::vector<std::string>{"0"});
}

TEST_F(FolhaMesTest, ARecalculationRewritesOnlyTheSumsItChanges) {
    // In one transaction per kind: employee 1's split month of company 2 deleted and stored again with
    // the same figures, and employee 2's pay items deleted (his headers kept). At commit his sums row
    // of the pay item goes and his month's is written again (its net changed); every other sums row is
    // the version it was (none written again); then his pay items stored again bring them back.
    for (const TTipoFolha& t : kTipos) {
        SCOPED_TRACE(t.Nome);
        const std::string k = std::string(t.Mes).substr(std::string("VW_FOLHA_").size(),
                                                        std::string(t.Mes).size() - std::string("VW_FOLHA__MES").size());
        const std::string versoes = "select 'M', BDCODCOL, 0, RDB$RECORD_VERSION from KRHF_TOM_" + k +
                                    "_MES where BDCODEMP = 2 union all select 'V', BDCODCOL, BDCODVER, "
                                    "RDB$RECORD_VERSION from KRHF_TOM_" + k + "_VERBAS where BDCODEMP = 2 order by 1, 2, 3";
        const std::vector<std::string> antes = Linhas(versoes);
        ASSERT_EQ(antes.size(), 6u);
        const std::vector<std::string> meses = Meses(t);
        TFBConnection w(DefaultDataModule().ConnectionNoAttach().Params());
        for (const char* tabela : {t.VerbasTomador, t.Tomador})
            w.Execute(std::string("delete from ") + tabela + " where BDCODEMP = 2 and BDCODCOL = 1");
        for (size_t i = 4; i < 12; ++i) w.Execute(meses[i]);
        w.Execute(std::string("delete from ") + t.VerbasTomador + " where BDCODEMP = 2 and BDCODCOL = 2");
        w.Commit();
        const std::vector<std::string> depois = Linhas(versoes);
        ASSERT_EQ(depois.size(), 5u);   // V|2|102 gone
        for (size_t i : {0, 2, 3, 4}) EXPECT_EQ(depois[i], antes[i]);
        EXPECT_NE(depois[1], antes[1]);   // M|2: its net
        EXPECT_EQ(Linhas("select BDCODCOL, BDLIQUIDO from " + std::string(t.Mes) +
                         " where BDCODEMP = 2 order by 1"),
                  (std::vector<std::string>{"1|2709.52", "2|0"}));
        w.Execute(meses[13]);
        w.Execute(meses[15]);
        w.Commit();
        EXPECT_EQ(Linhas("select BDCODCOL, BDCODVER, BDREFV" + std::string(t.Suf) + ", BDVALV" + t.Suf + " from " +
                         t.Verbas + " where BDCODEMP = 2 and BDFORMA = 1 order by 1, 2"),
                  (std::vector<std::string>{"1|101|30|3000", "1|102|9|270", "1|103|0|20.48", "2|102|-|247.5"}));
        EXPECT_EQ(Linhas("select BDCODCOL, BDLIQUIDO from " + std::string(t.Mes) + " where BDCODEMP = 2 order by 1"),
                  (std::vector<std::string>{"1|2709.52", "2|-247.5"}));
    }
}

TEST_F(FolhaMesTest, AWholeMonthKeepsItsNetAsItsPayItemsGiveItAtEachCommit) {
    // Company 1's whole month of each kind (earnings 3000, deductions 290,48), written on a connection
    // of its own: a pay item changed in place, one deleted, a net written by hand, the pay item stored
    // again, the first one put back. After each commit the header row holds the net its pay items
    // give; before it, the writer reads that net through the relation while another connection
    // still reads the last one committed.
    for (const TTipoFolha& t : kTipos) {
        SCOPED_TRACE(t.Nome);
        const std::string guardado = std::string("select BDLIQUIDO from ") + t.Inteira + " where BDCODEMP = 1";
        const std::string lido = std::string("select BDLIQUIDO from ") + t.Mes + " where BDCODEMP = 1";
        const std::string valor = std::string("update ") + t.VerbasInteira + " set BDVALV" + t.Suf + " = ";
        const std::string verba = " where BDCODEMP = 1 and BDCODVER = ";
        TFBConnection w(DefaultDataModule().ConnectionNoAttach().Params());
        const auto lidoPeloGravador = [&]() {
            TClientDataSet d;
            w.Query(lido, {}, d);
            std::vector<std::string> r;
            for (d.First(); !d.Eof(); d.Next()) r.push_back(FloatToStrDot(std::round(d.Fields(0).AsFloat() * 100) / 100));
            return r;
        };
        const std::pair<std::string, std::string> passos[] = {
            {valor + "30" + verba + "103", "2700"},
            {std::string("delete from ") + t.VerbasInteira + verba + "102", "2970"},
            {std::string("update ") + t.Inteira + " set BDLIQUIDO = 1 where BDCODEMP = 1", "2970"},
            {Verba(t, 1, 1, 0, 102, 9, 270), "2700"},
            {valor + "20.48" + verba + "103", "2709.52"}};
        std::string antes = "2709.52";
        EXPECT_EQ(Linhas(guardado), std::vector<std::string>{antes});
        for (const auto& [sql, liquido] : passos) {
            SCOPED_TRACE(sql);
            w.Execute(sql);
            EXPECT_EQ(lidoPeloGravador(), std::vector<std::string>{liquido});
            EXPECT_EQ(Linhas(guardado), std::vector<std::string>{antes});
            w.Commit();
            EXPECT_EQ(Linhas(guardado), std::vector<std::string>{liquido});
            EXPECT_EQ(Linhas(lido), std::vector<std::string>{liquido});
            antes = liquido;
        }
    }
}

TEST_F(FolhaMesTest, OnlyTheStoredPayrollWritesTheTakersSums) {
    // A direct insert, update or delete of any sums table is refused with its own message and
    // changes nothing; the split months of company 2 keep their sums.
    const char* const kSomas[] = {"KRHF_TOM_NORMAL_MES", "KRHF_TOM_NORMAL_VERBAS", "KRHF_TOM_COMP_MES",
                                  "KRHF_TOM_COMP_VERBAS", "KRHF_TOM_INT_MES",   "KRHF_TOM_INT_VERBAS",
                                  "KRHF_TOM_COMPINT_MES", "KRHF_TOM_COMPINT_VERBAS"};
    for (const char* tab : kSomas) {
        SCOPED_TRACE(tab);
        const std::string t = tab;
        const bool comp = t.find("COMP") != std::string::npos, verbas = t.find("VERBAS") != std::string::npos;
        const std::string conteudo = "select * from " + t + " order by 1, 2, 3, 4";
        const std::vector<std::string> antes = Linhas(conteudo);
        ASSERT_FALSE(antes.empty());
        const std::string mensagem = "Os totais por tomador de serviço da folha (" + t +
                                     ") são mantidos pelo próprio banco de dados a partir das folhas gravadas e não "
                                     "podem ser gravados, alterados nem excluídos diretamente.";
        for (const std::string& sql :
             {"insert into " + t + " (BDCODEMP, BDCODCOL, BDREFFN" + (comp ? ", BDDATAPAGFC" : "") +
                  (verbas ? ", BDCODVER" : "") + ") values (9, 9, 202401" + (comp ? ", '2024-02-10'" : "") +
                  (verbas ? ", 101" : "") + ")",
              "update " + t + " set BDCODCOL = BDCODCOL where BDCODEMP = 2",
              "delete from " + t + " where BDCODEMP = 2"}) {
            SCOPED_TRACE(sql);
            const std::string erro = TDAOFactory::Executa_Script({sql});
            EXPECT_NE(erro.find(mensagem), std::string::npos) << erro;
        }
        EXPECT_EQ(Linhas(conteudo), antes);
    }
}

namespace {

// The columns of a table or relation as the engine's catalogue describes them, in order; only the
// stored ones of a table when prGravadas.
std::vector<std::string> ColunasDe(const std::string& prRelacao, bool prGravadas = false) {
    return Linhas("select cast(trim(RF.RDB$FIELD_NAME) as varchar(31)) from RDB$RELATION_FIELDS RF join RDB$FIELDS F "
                  "on (F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE) where RF.RDB$RELATION_NAME = '" + prRelacao + "'" +
                  (prGravadas ? " and F.RDB$COMPUTED_BLR is null" : "") + " order by RF.RDB$FIELD_POSITION");
}

// The stored columns of prTabela a split table shares with the whole one (under the whole one's
// names: BDREFTOMADOR is BDREFFN, a final FT is FN), in the whole one's order.
std::vector<std::string> Comuns(const std::string& prInteira, const std::string& prTomador) {
    std::vector<std::string> tomador;
    for (std::string c : ColunasDe(prTomador, true)) {
        if (c == "BDREFTOMADOR") c = "BDREFFN";
        if (c.size() > 2 && c.compare(c.size() - 2, 2, "FT") == 0) c.replace(c.size() - 2, 2, "FN");
        tomador.push_back(c);
    }
    std::vector<std::string> r;
    for (const std::string& c : ColunasDe(prInteira, true))
        if (std::find(tomador.begin(), tomador.end(), c) != tomador.end()) r.push_back(c);
    return r;
}

// The triggers of a table and the parameters of a procedure, as "NAME|type|inactive" and "NAME",
// with the kind's own names (prDe) written as prPara.
std::vector<std::string> Trocado(std::vector<std::string> prLinhas,
                                 const std::vector<std::pair<std::string, std::string>>& prTrocas) {
    for (std::string& l : prLinhas)
        for (const auto& [de, para] : prTrocas)
            for (size_t k; (k = l.find(de)) != std::string::npos;) l.replace(k, de.size(), para);
    std::sort(prLinhas.begin(), prLinhas.end());
    return prLinhas;
}

}  // namespace

TEST_F(FolhaMesTest, TheFourKindsHaveOneShapeInTheEnginesCatalogue) {
    // Each kind's short names: the kind's sums tables, the whole header and items, the split ones.
    struct TForma {
        const char* Tipo;
        const char* Tabelas[4];
    };
    const TForma kFormas[] = {{"NORMAL", {"TFOLHANORMAL", "TVERBAFN", "TFOLHATOMADOR", "TVERBATOMADOR"}},
                              {"COMP", {"TFOLHACOMP", "TVERBAFC", "TFOLTOMCOMP", "TVERBAFCTOMADOR"}},
                              {"INT", {"TFOLHAINT", "TVERBAINT", "TFOLHATOMINT", "TVERBATOMINT"}},
                              {"COMPINT", {"TFOLHACOMPINT", "TVERBAFCINT", "TFOLTOMCOMPINT", "TVERBAFCTOMINT"}}};
    const char* const kPapeis[4] = {"<INTEIRA>", "<VERBAS_INTEIRA>", "<TOMADOR>", "<VERBAS_TOMADOR>"};
    std::vector<std::string> gatilhosNormal, parametrosNormal;
    for (size_t i = 0; i < std::size(kFormas); ++i) {
        const TForma& f = kFormas[i];
        const TTipoFolha& t = kTipos[i];
        SCOPED_TRACE(t.Nome);
        const std::string k = f.Tipo, suf = t.Complementar ? "FC" : "FN";
        // The relations: every column of the whole tables, computed ones included, the net pay of
        // every kind, then the form.
        std::vector<std::string> mes = ColunasDe(t.Inteira), verbas = ColunasDe(t.VerbasInteira);
        if (std::find(mes.begin(), mes.end(), "BDLIQUIDO") == mes.end()) mes.push_back("BDLIQUIDO");
        mes.push_back("BDFORMA");
        verbas.push_back("BDFORMA");
        EXPECT_EQ(ColunasDe(t.Mes), mes);
        EXPECT_EQ(ColunasDe(t.Verbas), verbas);
        // The sums tables: what both forms store, the takers' common reference of a pay item and
        // how many takers' rows each sums row holds.
        std::vector<std::string> somaMes = Comuns(t.Inteira, t.Tomador);
        somaMes.push_back("BDLIQUIDO");
        somaMes.push_back("BDQTD");
        EXPECT_EQ(ColunasDe("KRHF_TOM_" + k + "_MES"), somaMes);
        std::vector<std::string> somaVerbas = Comuns(t.VerbasInteira, t.VerbasTomador);
        ASSERT_NE(std::find(somaVerbas.begin(), somaVerbas.end(), "BDREFV" + suf), somaVerbas.end());
        somaVerbas.insert(std::find(somaVerbas.begin(), somaVerbas.end(), "BDREFV" + suf) + 1, "BDTAXAV" + suf);
        somaVerbas.push_back("BDQTD");
        EXPECT_EQ(ColunasDe("KRHF_TOM_" + k + "_VERBAS"), somaVerbas);
        // What the month's and its pay items' sums are worked out into: the sums tables' columns
        // but the month's key.
        for (const std::string parte : {"_MES", "_VERBAS"}) {
            std::vector<std::string> saidas;
            for (const std::string& c : ColunasDe("KRHF_TOM_" + k + parte))
                if (c != "BDCODEMP" && c != "BDCODCOL" && c != "BDREFFN" && c != "BDDATAPAGFC") saidas.push_back(c);
            EXPECT_EQ(Linhas("select trim(RDB$PARAMETER_NAME) from RDB$PROCEDURE_PARAMETERS where RDB$PROCEDURE_NAME = "
                             "'KRHF_SP_TOM_" + k + parte + "_SOMA' and RDB$PARAMETER_TYPE = 1 order by RDB$PARAMETER_NUMBER"),
                      saidas);
        }
        // The triggers of the kind's eight tables and the parameters of its two procedures, under
        // the normal payroll's names.
        std::vector<std::pair<std::string, std::string>> trocas;
        for (int p = 0; p < 4; ++p) trocas.push_back({std::string("KRHF_EMP_") + f.Tabelas[p], kPapeis[p]});
        for (int p = 0; p < 4; ++p) trocas.push_back({std::string("_") + f.Tabelas[p] + "_", kPapeis[p]});
        trocas.push_back({"_" + k + "_", "_<TIPO>_"});
        // The longest names first: KRHF_EMP_TVERBAFC is the start of KRHF_EMP_TVERBAFCTOMADOR.
        std::sort(trocas.begin(), trocas.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
        std::vector<std::string> gatilhos, parametros;
        for (const std::string& tab : {std::string("KRHF_EMP_") + f.Tabelas[0], std::string("KRHF_EMP_") + f.Tabelas[1],
                                      std::string("KRHF_EMP_") + f.Tabelas[2], std::string("KRHF_EMP_") + f.Tabelas[3],
                                      "KRHF_TOM_" + k + "_MES", "KRHF_TOM_" + k + "_VERBAS"})
            for (const std::string& l :
                 Linhas("select trim(RDB$RELATION_NAME) || ' ' || trim(RDB$TRIGGER_NAME), RDB$TRIGGER_TYPE, "
                        "coalesce(RDB$TRIGGER_INACTIVE, 0) from RDB$TRIGGERS where RDB$RELATION_NAME = '" + tab +
                        "' and coalesce(RDB$SYSTEM_FLAG, 0) = 0"))
                gatilhos.push_back(l);
        for (const std::string& proc : {"KRHF_SP_TOM_" + k + "_MES_SOMA", "KRHF_SP_TOM_" + k + "_VERBAS_SOMA"})
            for (const std::string& l : Linhas("select '" + proc + " ' || trim(RDB$PARAMETER_NAME) || ' ' || "
                                               "RDB$PARAMETER_TYPE from RDB$PROCEDURE_PARAMETERS where "
                                               "RDB$PROCEDURE_NAME = '" + proc + "' and RDB$PARAMETER_TYPE = 0 order by RDB$PARAMETER_NUMBER"))
                parametros.push_back(l);
        gatilhos = Trocado(gatilhos, trocas);
        parametros = Trocado(parametros, trocas);
        if (t.Complementar) {
            // The payment date is one more parameter of a complement's procedures.
            parametros.erase(std::remove_if(parametros.begin(), parametros.end(),
                                            [](const std::string& l) { return l.find(" PDATAPAG ") != std::string::npos; }),
                             parametros.end());
        }
        EXPECT_EQ(gatilhos.size(), 6u);
        if (i == 0) {
            gatilhosNormal = gatilhos;
            parametrosNormal = parametros;
        } else {
            EXPECT_EQ(gatilhos, gatilhosNormal);
            EXPECT_EQ(parametros, parametrosNormal);
        }
    }
    // No trigger of the catalogue keeps sums: a catalogue row writes no month.
    EXPECT_EQ(Linhas("select count(*) from RDB$TRIGGERS where RDB$RELATION_NAME = 'KRH_BASE_TVERBAS_REF' and "
                     "RDB$TRIGGER_SOURCE containing 'KRHF_SP_TOM_'"),
              std::vector<std::string>{"0"});
}
