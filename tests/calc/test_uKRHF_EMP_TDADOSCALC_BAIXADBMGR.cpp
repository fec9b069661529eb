// The calculations to settle of a run: keys from the key service, rows with and without an
// automatic settlement, rows with equal identity texts each paid once, the SCP company of
// cost-centre parts (a three-level class), a locked payment date, the service-key mark, all
// written in one script; and the rural payment record.
#include <gtest/gtest.h>

#include <memory>

#include "calc/uKRHF_EMP_TDADOSCALC_BAIXADBMGR.h"
#include "calc/uKRHF_EMP_TPGTO_RURALDBMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {
// Returns the first field of the first row as an integer. The callers here pass count queries,
// which give one row even when nothing matches, so an empty result needs no handling.
int AutoValorInt(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL);
    return q->GetInstanceFactory()->Fields(0).AsInteger();
}
}  // namespace

// A test builds a run with Linha, which appends and posts one calculation row, and then optionally
// Automatica, which settles the row just posted. The order matters: a row without its own
// Automatica call stays unpaid. Rows wait in the manager until the script is written, so table
// counts mean something only after that.
class BaixaAutomaticaTest : public DbTest {
protected:
    void SetUp() override {
        // The locked-date message addresses the user by this name, so the expected text in the run
        // test depends on it.
        WP_NOMEUSUARIO = "ANA";
        test::Script({
            "delete from KRHF_EMP_TDADOSCALC_BAIXA", "delete from KRHF_EMP_TPGTO_CALC", "delete from TOL_KRHF_EMP_TPGTO_CALC",
            "delete from KSUC_EMPRESAS_TLAN", "delete from TCONF_CONTAS_ONLINE", "delete from TEMPRESAS_REF",
            "delete from TEMPRESAS_SCP", "delete from CENTROS_TPCC", "delete from KRH_BASE_TCUSTOM",
            "delete from TBLOQUEIO_LANCAMENTOS", "delete from KRHF_EMP_TBAIXA_CHAVE",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODPLANOONLINE, BDCONTABILIZASCP, BDCODCENTROS) values "
            "(1, 202001, 3, 'TRUE', 5)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODPLANOONLINE, BDCONTABILIZASCP, BDCODCENTROS) values "
            "(2, 202001, 3, 'FALSE', 5)",
            // Class 1.02.003 and its parents are no takers of their own; 2.01 is one.
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPO) values (5, 10, '1', 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPO) values (5, 20, '1.02', 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPO) values (5, 30, '1.02.003', 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPO) values (5, 21, '2.01', 1)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDTIPO) values (5, 31, '2.01.001', 0)",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDCNPJTOM) values (5, 30, '11.111.111/0001-11')",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDCNPJTOM) values (5, 21, '22.222.222/0001-22')",
            "insert into TEMPRESAS_SCP (BDCODEMP, BDCODEMPSCP, BDIDENTIFICACAOSCP, BDDATAINICIAL, BDDATAFINAL) values "
            "(1, 50, '11.111.111/0001-11', 202301, 0)",
            "insert into TEMPRESAS_SCP (BDCODEMP, BDCODEMPSCP, BDIDENTIFICACAOSCP, BDDATAINICIAL, BDDATAFINAL) values "
            "(1, 60, '22.222.222/0001-22', 202501, 0)",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, BDDEBITO, "
            "BDCREDITO) values (1, 3, 'LIQFN(1)', 1, '01/01/2020', 3100, 2100)",
            "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDLIQUIDO) values (1, 41, 6, 1)",
        });
        // The manager is created with FDono as owner, so the tests never delete it. The tables are
        // filled first, including the stored key 41 that new keys of company 1 must exceed.
        FMgr = TKRHF_EMP_TDADOSCALC_BAIXAMGR::CreateMgr(&FDono, true);
        FMgr->PrepareCalculo();
    }
    // Reference and date are fixed, so two calls with the same arguments produce rows with equal
    // identity texts, which the run test relies on.
    void Linha(int prEmp, int prCol, int prTipo, double prLiq, int prTer = 0) {
        FMgr->Append();
        FMgr->SetCODEMP(prEmp);
        FMgr->SetCODCOL(prCol);
        if (prTer) {
            FMgr->SetCODTER(prTer);
            // Zero leaves the service without a code; the run is expected to have given it one by
            // the time the row is stored.
            FMgr->SetCODSERV(0);
        }
        FMgr->SetTIPOCALC(prTipo);
        FMgr->SetREFERENCIA(202403);
        FMgr->SetDATA(EncodeDate(2024, 3, 28));
        FMgr->SetLIQUIDO(Currency(prLiq));
        FMgr->Post();
    }
    // An empty prPartes settles the row without a cost-centre split. The credit account 2100 is
    // the one in the configuration row of SetUp, and the default date, 5 April 2024, lies outside
    // the lock that the run test inserts.
    void Automatica(std::vector<TBaixasCC> prPartes, TDateTime prData = EncodeDate(2024, 4, 5)) {
        FMgr->NovaObjDadosAuto(&FInc, 3, 1, 2100, prData, 202403, TDateTime(), 1, "Nome", prPartes, 0, 0, 0, 0, 0, false);
    }
    static TBaixasCC Parte(const char* prClass, double prValor) {
        TBaixasCC p;
        p.wClassCC = prClass;
        p.wPlanoCC = 5;
        p.wValor = Currency(prValor);
        return p;
    }
    TComponent FDono;
    TInconsistencias_QEV FInc;
    TKRHF_EMP_TDADOSCALC_BAIXAMGR* FMgr = nullptr;
};

// Class 1.02.003 has code 30, whose taker document matches SCP company 50, valid from 202301.
// Class 2.01.001 has no taker, so its parent 2.01 (code 21, type 1) leads to company 60, valid
// only from 202501: reference 202403 falls back to company 1, while 202502 gives 60. A final date
// of 0 leaves the validity open. A lookup that finds nothing answers the company's own code, not
// zero.
TEST_F(BaixaAutomaticaTest, SCPCompanyOfACostCentrePart) {
    struct Caso {
        int Emp, Ref;
        const char* Class;
        int Plano, Esperada;
        const char* Nome;
    } casos[] = {
        {1, 202403, "1.02.003", 5, 50, "three levels without a taker: the class's own code"},
        {1, 202403, "1.02.003", 0, 50, "plan 0: the company's plan"},
        {1, 202403, "2.01.001", 5, 1, "the parent taker's SCP company is not valid yet"},
        {1, 202502, "2.01.001", 5, 60, "valid from 202501"},
        {1, 202403, "9.99", 5, 1, "an unknown class"},
        {2, 202403, "1.02.003", 5, 2, "a company without SCP posting keeps its code"},
        {1, 202403, "1' or '1'='1", 5, 1, "a class is a quoted value"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(FMgr->GetCodEmpSuc(c.Emp, c.Ref, c.Class, c.Plano), c.Esperada);
    }
}

TEST_F(BaixaAutomaticaTest, ARunWritesRowsPaymentsAndBatchesInOneScript) {
    // Needed for the ledger entries counted below. The failing-run test leaves it unset, and its
    // script holds only rows and payments.
    FMgr->SetCalculoLancamento(true);
    Linha(1, 7, 6, 1000);
    // The parts add up to the net of 1000, as a split must for the row to be paid.
    Automatica({Parte("1.02.003", 600), Parte("2.01.001", 400)});
    Linha(1, 8, 6, 500);   // no settlement
    Linha(1, 9, 6, 200);
    Automatica({});
    Linha(1, 9, 6, 200);   // the same identity text
    Automatica({});
    // Covers company 2 on 10 April only, so the settlements of company 1 on 5 April are untouched.
    // The script writes the date month first, while the message shows it day first.
    test::Script({"insert into TBLOQUEIO_LANCAMENTOS (BDCODBLOQ, BDCODEMP, BDFORMULARIO, BDDATAINI, BDDATAFIM) values "
                  "(1, 2, 'frProcessoFiltroCalculosBaixa', '04/10/2024', '04/10/2024')"});
    Linha(2, 0, 1, 90, 5);   // a service without its code, on a locked date
    Automatica({}, EncodeDate(2024, 4, 10));
    // The lock refuses only the payment and reports it here; the calculation row itself is still
    // written, as the count for company 2 shows.
    ASSERT_EQ(FInc.Count(), 1);
    EXPECT_EQ(FInc.Item(0).Mensagem,
              "Não foi realizada a baixa para este cálculo na data: 10/04/2024. ANA, você não tem permissão para fazer "
              "baixa de cálculo para esta data.  Verifique o bloqueio de baixa de cálculo.");
    // An empty text means the whole script ran.
    EXPECT_EQ(FMgr->GravaListaScript(), "");

    // Keys above the stored 41, never twice; the service got a code.
    EXPECT_EQ(AutoValorInt("select count(distinct BDCHAVE) from KRHF_EMP_TDADOSCALC_BAIXA where BDCODEMP = 1 and "
                           "BDCHAVE > 41"),
              4);
    EXPECT_EQ(AutoValorInt("select count(*) from KRHF_EMP_TDADOSCALC_BAIXA where BDCODEMP = 2 and BDCODSERV > 0"), 1);
    // One payment per settled row (number 1, the row's net), each pair of equal rows paid once.
    EXPECT_EQ(AutoValorInt("select count(*) from KRHF_EMP_TPGTO_CALC p join KRHF_EMP_TDADOSCALC_BAIXA c on "
                           "(c.BDCODEMP = p.BDCODEMP and c.BDCHAVE = p.BDCHAVEPGTO and c.BDLIQUIDO = p.BDVLRPGTO) where "
                           "p.BDCODPGTO = 1"),
              3);
    // Counting distinct keys shows that the two payments of 200 belong to different rows; a plain
    // count would also accept one row paid twice.
    EXPECT_EQ(AutoValorInt("select count(distinct BDCHAVEPGTO) from KRHF_EMP_TPGTO_CALC where BDVLRPGTO = 200"), 2);
    EXPECT_EQ(AutoValorInt("select count(*) from KRHF_EMP_TPGTO_CALC p join KRHF_EMP_TDADOSCALC_BAIXA c on "
                           "(c.BDCODEMP = p.BDCODEMP and c.BDCHAVE = p.BDCHAVEPGTO) where c.BDCODCOL = 8"),
              0);
    // The first row's debits: 600 under the SCP company 50, 400 under the company.
    EXPECT_EQ(AutoValorInt("select count(*) from KSUC_EMPRESAS_TLAN where BDCODEMP = 50 and BDDEBITO = 3100 and "
                           "BDVALOR = 600"),
              1);
    // The second part stays under company 1 because SCP company 60 is not valid at reference
    // 202403.
    EXPECT_EQ(AutoValorInt("select count(*) from KSUC_EMPRESAS_TLAN where BDCODEMP = 1 and BDDEBITO = 3100 and "
                           "BDVALOR = 400"),
              1);
    // One batch key per settled row: 1000, 200 and 200. Both parts of the split row share a key,
    // under companies 50 and 1.
    EXPECT_EQ(AutoValorInt("select count(distinct BDCHAVE) from KSUC_EMPRESAS_TLAN"), 3);
    // The split row is linked to a batch in each of its two companies and the other two rows to
    // one each, 2 + 1 + 1 = 4. Joining only the lowest BDSEQ keeps a batch of several lines from
    // being counted more than once.
    EXPECT_EQ(AutoValorInt("select count(*) from TOL_KRHF_EMP_TPGTO_CALC t join KSUC_EMPRESAS_TLAN l on (l.BDCODEMP = "
                           "t.BDCODEMPSUC and l.BDCHAVE = t.BDCHAVE and l.BDSEQ = (select min(x.BDSEQ) from "
                           "KSUC_EMPRESAS_TLAN x where x.BDCODEMP = t.BDCODEMPSUC and x.BDCHAVE = t.BDCHAVE))"),
              4);
    EXPECT_EQ(FMgr->PendingCount(), 0);
}

TEST_F(BaixaAutomaticaTest, AFailingRunWritesNothing) {
    Linha(1, 7, 6, 1000);
    Automatica({});
    // A credit account of the configuration that the unbalanced part cannot fix: the row still
    // goes, without payment; a duplicate key makes the whole script fail.
    Linha(1, 8, 6, 300);
    // A part of 100 against a net of 300 does not balance.
    Automatica({Parte("1.02.003", 100)});
    // Takes the place of GravaListaScript, so the test can hold the statements and add one before
    // they run. This preparation comes before the statements are fetched.
    FMgr->AntesGerarListaScript();
    std::vector<std::string> script = FMgr->GetInsertListaScript();
    EXPECT_EQ(script.size(), 3u) << "two rows and one payment: the unbalanced part is not paid";
    script.push_back("insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE) values (1, 41)");
    // Key 41 of company 1 is already stored by SetUp. The duplicate goes last, so the valid
    // inserts precede the failure and have to be undone with it.
    EXPECT_NE(TDAOFactory::Executa_Script(script), "");
    // Only the row from SetUp remains.
    EXPECT_EQ(AutoValorInt("select count(*) from KRHF_EMP_TDADOSCALC_BAIXA"), 1);
    EXPECT_EQ(AutoValorInt("select count(*) from KRHF_EMP_TPGTO_CALC"), 0);
}

TEST_F(BaixaAutomaticaTest, RuralPaymentRecord) {
    auto* r = TKRHF_EMP_TPGTO_RURALMGR::CreateMgr(&FDono, true);
    EXPECT_EQ(r->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(TKRHF_EMP_TPGTO_RURALMGR::CreateMgrFirst0(&FDono, false, true)->GetTypePost(), tpMemory);
    // With payment number 0 the search opens a query that returns no rows instead of filtering by
    // key. The dataset is active but empty, ready for the Append below.
    EXPECT_FALSE(r->SearchImovelRural(1, 10, 0));
    EXPECT_EQ(r->GetCommandText(), "select first 0 * from KRHF_EMP_TPGTO_RURAL");
    EXPECT_TRUE(r->Active());
    r->Append();
    r->SetCODEMP(1);
    r->SetCHAVEPGTO(10);
    r->SetCODPGTO(2);
    r->SetTIPPART(3);
    r->SetCPFPART("123.456.789-09");
    r->SetTRANSFERENCIA_Bool(false);
    r->Post();
    r->Commit();
    // Reads the record back from the table after the commit, now with a condition on all three key
    // fields.
    ASSERT_TRUE(r->SearchImovelRural(1, 10, 2));
    EXPECT_EQ(r->GetCommandText(),
              "select * from KRHF_EMP_TPGTO_RURAL where BDCODEMP = 1 and BDCHAVEPGTO = 10 and BDCODPGTO = 2");
    // The boolean setter stores the text FALSE, not a number.
    EXPECT_EQ(r->GetTRANSFERENCIA(), "FALSE");
    EXPECT_EQ(r->GetTIPOPARTICIPANTE(), 3);
    EXPECT_EQ(r->GetCPFPART(), "123.456.789-09");
    // SetUp does not clear this table, so the test removes its own row.
    test::Script({"delete from KRHF_EMP_TPGTO_RURAL"});
}
