// Settlement of calculated payments on the schema: the payment date by code and automatic kind,
// the manual settlement with its balanced batch and links written in one script (and nothing of
// it on a failure), the deletion of payments with their rural rows, links and entries, the texts
// of the insert and of the configuration formulas, the tree's levels (compared and run), the
// accounting entries of a calculation and the re-posting under a new chart.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "calc/uDADOSPGTOCALCDBMGR.h"
#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "framework/StdCtrls.h"
#include "framework/uPackagesUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {
// A settlement screen of the host as a test registers it: it keeps what it was opened with.
class TBaixaTelaTeste : public TComponent, public IFormParamsObj {
public:
    using TComponent::TComponent;
    // Keeps the objects the manager hands over and ignores the two numbers. The list is replaced
    // at each opening, so it shows the latest screen only.
    void SetParamsObj(const std::vector<TObject*>& prParams, int, int) override { Ultimos = prParams; }
    // Static because the screen is created from its registered class name and the test never holds
    // the instance. The pointers are only compared, never owned.
    static inline std::vector<TObject*> Ultimos;
};

// Reads the first field of the first row without asking whether there is one, so it is meant for
// counts and for queries known to find a row.
int BaixaValorInt(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL);
    return q->GetInstanceFactory()->Fields(0).AsInteger();
}

// Gives an empty text when no row is found. Numbers come back in their display form, with a
// decimal comma.
std::string BaixaTexto(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL);
    return q->IsEmpty() ? "" : q->GetInstanceFactory()->Fields(0).AsString();
}

// Builds the insert of one calculation. The net amount and the date go into the SQL as written, so
// a date must bring its own quotes ("'02/15/2024'") and the default is the bare word null.
// BDCODCONTTI is always 0; intermittent contracts need an insert of their own.
std::string BaixaCalc(int prEmp, int prChave, int prTipo, int prCol, int prRef, const char* prLiq,
                      const char* prData = "null") {
    return "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, BDREFERENCIA, BDLIQUIDO, "
           "BDDATA, BDCODCONTTI) values (" +
           std::to_string(prEmp) + ", " + std::to_string(prChave) + ", " + std::to_string(prTipo) + ", " +
           std::to_string(prCol) + ", " + std::to_string(prRef) + ", " + prLiq + ", " + prData + ", 0)";
}
}  // namespace

// Both companies start on chart 3, with a single account configuration: formula LIQFN(1), debit
// 3100, credit 2100. A normal payroll of class 1 can therefore be posted at once, and other kinds
// need a configuration added by the test.
class BaixaCalculosTest : public DbTest {
protected:
    void SetUp() override {
        // The lock messages open with this global user name, and the tests compare them whole.
        WP_NOMEUSUARIO = "ANA";
        // Deletes come first, then the base rows. Employees 7 and 8 of company 1 have class 1,
        // which is group 1, and employee 9 has class 2, group 2. The payment date rules and the
        // account configuration both depend on this.
        test::Script({
            "delete from KRHF_EMP_TDADOSCALC_BAIXA", "delete from KRHF_EMP_TPGTO_CALC", "delete from TOL_KRHF_EMP_TPGTO_CALC",
            "delete from KRHF_EMP_TPGTO_RURAL", "delete from KSUC_EMPRESAS_TLAN", "delete from TCONF_CONTAS_ONLINE",
            "delete from TINTCONFCONTASONLINE", "delete from TOL_UPDATE_CONTA", "delete from TEMPRESAS_REF",
            "delete from TPLANO_CONF_ONLINE", "delete from TBLOQUEIO_LANCAMENTOS", "delete from KRHF_BASE_TEMPCALC",
            "delete from KRH_EMP_TRESCISAO", "delete from KRH_BASE_TPREPRESC", "delete from KRH_EMP_TCOLCON_VINC",
            "delete from KRH_BASE_TCLASSE", "delete from KRHF_BASE_TFERIEMP", "delete from TFERIADOS",
            "delete from KRHF_EMP_TPGTO_CALC_CHAVE", "delete from KRHF_EMP_TFOLHAINT",
            "delete from KRHF_EMP_TFOLHATOMINT",
            "insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE, BDDESCRICAO) values (3, 'Plano 3')",
            "insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE, BDDESCRICAO) values (4, 'Plano 4')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODPLANOONLINE) values (1, 202001, 'Alfa', 3)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODPLANOONLINE) values (2, 202001, 'Beta', 3)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (1, 1)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDGRUPOCLA) values (2, 2)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 7, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 8, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 9, 202001, 2)",
            "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, BDDEBITO, "
            "BDCREDITO, BDCODHIST) values (1, 3, 'LIQFN(1)', 1, '01/01/2020', 3100, 2100, 10)",
        });
        FMgr = TDADOSPGTOCALCMGR::CreateMgr(&FDono, false, true);
        // The manager reports refusals and script errors to this list rather than by exception, so
        // the tests look here for what went wrong.
        FMgr->SetInconsistencia(&FInc);
    }
    // Opens the calculations of company prEmp with the keys given, as the tree's nodes name them.
    void Abre(int prEmp, std::initializer_list<int> prChaves) {
        TStringList l;
        // Only the company and the last segment, the calculation's key, select the row. The kind 6
        // and the competence 202402 in the middle are fixed, and calculations of other kinds and
        // months still open through them.
        for (int k : prChaves) l.Add("3." + std::to_string(prEmp) + ".6.202402.202402." + std::to_string(k));
        FMgr->SelectCalculosParaBaixa(l);
    }
    // Owner given to the managers, which the tests use through plain pointers and never delete.
    TComponent FDono;
    TInconsistencias_QEV FInc;
    TDADOSPGTOCALCMGR* FMgr = nullptr;
};

// One calculation per rule is opened alone and its date compared with a table. Afterwards a typed
// date is tried on four of them.
TEST_F(BaixaCalculosTest, PaymentDateByCodeAndAutomaticKind) {
    // Rule 5 applies to employees of both companies, while contributors follow rule 1 in company 1
    // and 5 in company 2. The holiday 403 is day 4 * 100 + month 3, so 4 March. Calculations 9 and
    // 13 are of the same terminated employee, one in the month of the termination and one in the
    // month before.
    test::Script({
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP, BDPAGEMPCONTR) values (1, 202001, 5, 1)",
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP, BDPAGEMPCONTR) values (2, 202001, 5, 5)",
        // Company 2 keeps 04/03 as a holiday of its own.
        "insert into KRHF_BASE_TFERIEMP (BDCODEMP, BDDIAMESFES, BDTIPFER) values (2, 403, 0)",
        "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (2, 7, 202001, 1)",
        "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (1, 0)",
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDDATAPAGRESCISAO, BDCODPRES) values (1, 8, "
        "'02/20/2024', '02/26/2024', 1)",
        BaixaCalc(1, 1, 2, 7, 202412, "10"), BaixaCalc(1, 2, 2, 7, 202411, "10"), BaixaCalc(1, 3, 2, 7, 202402, "10"),
        BaixaCalc(1, 4, 3, 7, 202406, "10"), BaixaCalc(1, 5, 4, 7, 202402, "10", "'02/15/2024'"),
        BaixaCalc(1, 6, 6, 7, 202402, "10"), BaixaCalc(1, 7, 6, 9, 202402, "10"), BaixaCalc(2, 8, 6, 7, 202402, "10"),
        BaixaCalc(1, 9, 6, 8, 202402, "10"), BaixaCalc(1, 10, 15, 7, 202402, "10", "'02/10/2024'"),
        BaixaCalc(1, 11, 10, 7, 202402, "10"), BaixaCalc(1, 12, 11, 7, 202402, "10"),
        BaixaCalc(1, 13, 6, 8, 202401, "10"),
    });
    // Six kinds are offered and five ticked. Vacations are not among them, so calculation 11 must
    // come out without a date.
    TCheckListBox_TipoCalculo_RH automaticas;
    automaticas.SetTipoCalculos({clb13Salario, clbAd13Salario, clbAdSalario, clbFolhaNormal, clbRescisao, clbPLR});
    // Builds the items from the kinds just set, so it comes before the selection that ticks them.
    automaticas.AtualizaCheckItems();
    automaticas.SetItemsSelecionados({clb13Salario, clbAd13Salario, clbAdSalario, clbFolhaNormal, clbRescisao});
    // The manager keeps the address only, so the list has to live as long as dates are asked for.
    FMgr->BaixasAutomaticas = &automaticas;
    // An empty Data means that no date is expected.
    struct Caso {
        int Emp, Chave;
        const char* Data;
        const char* Nome;
    } casos[] = {
        {1, 1, "20/12/2024", "13th of December: the 20th"},
        {1, 2, "29/11/2024", "13th of November: the 30th is a Saturday"},
        {1, 3, "29/02/2024", "13th of February: the month's last day, not a 30th"},
        {1, 4, "31/05/2024", "advance of the 13th: the working day on or before the 1st"},
        {1, 5, "15/02/2024", "salary advance: its date"},
        {1, 6, "06/03/2024", "fifth working day: Saturday counts, Sunday not"},
        {1, 7, "29/02/2024", "contributor (group 2) under rule 1: the month's last working day"},
        {2, 8, "07/03/2024", "a company holiday does not count"},
        {1, 9, "26/02/2024", "termination in the month: its payment date"},
        {1, 13, "06/02/2024", "terminated in another month: dated as a normal payroll"},
        {1, 10, "10/02/2024", "separate payroll: always, from its date"},
        {1, 11, "", "vacation not automatic: no date"},
        {1, 12, "", "code 11: no date"},
    };
    // Fifth working day of March 2024 for company 1: Friday 1, Saturday 2, Monday 4, Tuesday 5,
    // Wednesday 6. For company 2 Monday 4 is a holiday and the count ends on Thursday 7. For
    // January's payroll the count runs in February: 1, 2, 3, 5 and 6. In June the 1st is a
    // Saturday, so the 13th advance falls back to Friday 31/05.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Abre(c.Emp, {c.Chave});
        // Each key must open exactly one row. With none, or with a row repeated by a join, the
        // date below would prove nothing.
        ASSERT_EQ(FMgr->RecordCount(), 1);
        const TDateTime d = FMgr->GetDataPagamento();
        // A zero date means there is none. It is turned into an empty text to match the table.
        EXPECT_EQ(d.Val == 0 ? std::string() : FormataData(d, DDMMYYYY_SEP), c.Data);
    }
    // A typed date wins over every rule; without one an unsettled kind takes the edit's date.
    TEdit_Date_Padrao_QEV digitada;
    // 5 March differs from the dates the table expects for these calculations, so a result that
    // still came from a rule would show.
    digitada.SetText("05/03/2024");
    FMgr->edDataPGTO = &digitada;
    // A 13th, a normal payroll and the two kinds that had no date above: the typed one serves the
    // four alike.
    for (int k : {1, 6, 11, 12}) {
        Abre(1, {k});
        EXPECT_EQ(FormataData(FMgr->GetDataPagamento(), DDMMYYYY_SEP), "05/03/2024") << k;
    }
}

// Intermittent work of February: employee 7's contract 5 split between two service takers paid on
// 05/03 and 08/03, employee 8's contract 6 paid whole on 04/03. Each calculation is opened once and
// dated by its own payroll.
TEST_F(BaixaCalculosTest, AnIntermittentPayrollSplitBetweenServiceTakersIsOpenedOnce) {
    // BaixaCalc fixes the contract to 0, so intermittent calculations are built here with their
    // contract number. It is what ties them to the payroll that holds their payment date.
    auto calcInt = [](int prChave, int prCol, int prContrato) {
        return "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, BDREFERENCIA, "
               "BDLIQUIDO, BDCODCONTTI) values (1, " +
               std::to_string(prChave) + ", 6, " + std::to_string(prCol) + ", 202402, 800, " +
               std::to_string(prContrato) + ")";
    };
    // Parts of one payroll, equal in company, employee, competence and contract, and told apart by
    // BDORDEM only. A plain join on those shared columns would return the calculation once per
    // part.
    auto tomador = [](int prOrdem, const char* prData) {
        return "insert into KRHF_EMP_TFOLHATOMINT (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDDATAPGTOFT, "
               "BDCODCONTTI) values (1, 7, 202402, " +
               std::to_string(prOrdem) + ", '" + prData + "', 5)";
    };
    test::Script({
        calcInt(20, 7, 5), calcInt(21, 8, 6), tomador(1, "03/05/2024"), tomador(2, "03/08/2024"),
        "insert into KRHF_EMP_TFOLHAINT (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPGTOFN, BDCODCONTTI) values "
        "(1, 8, 202402, '03/04/2024', 6)",
    });
    TCheckListBox_TipoCalculo_RH automaticas;
    // Only the normal payroll, kind 6 here, needs to be automatic for these two calculations.
    automaticas.SetTipoCalculos({clbFolhaNormal});
    automaticas.AtualizaCheckItems();
    automaticas.SetItemsSelecionados({clbFolhaNormal});
    FMgr->BaixasAutomaticas = &automaticas;
    // The expected dates are those of the payroll rows. SetUp removed the company's payment rules
    // and this test adds none, so the dates cannot come from a fifth working day.
    const struct {
        int Chave;
        const char* Data;
        const char* Nome;
    } casos[] = {
        {20, "08/03/2024", "split between two takers: once, on the day its last part was paid"},
        {21, "04/03/2024", "paid whole"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Abre(1, {c.Chave});
        // Two rows here would mean that the split payroll had been opened once for each taker, and
        // the amount could be settled twice.
        ASSERT_EQ(FMgr->RecordCount(), 1);
        // Of the two parts, paid on 5 and 8 March, the later one dates the whole calculation.
        EXPECT_EQ(FormataData(FMgr->GetDataPagamento(), DDMMYYYY_SEP), c.Data);
    }
    // Opened together they give 2 rows, not the 3 payroll rows behind them.
    Abre(1, {20, 21});
    EXPECT_EQ(FMgr->RecordCount(), 2);
}

// Follows a settlement from the amounts to the written rows: each open calculation is settled in
// turn and only collected, then one commit writes payments, entries and links.
TEST_F(BaixaCalculosTest, SettlingWritesPaymentsEntriesAndLinksInOneScript) {
    // Four starting points: 10 and 11 have no payment yet, 12 has its 300 paid in full, and 13 has
    // 150 paid against a net of 100.
    test::Script({BaixaCalc(1, 10, 6, 7, 202402, "1000"), BaixaCalc(1, 11, 6, 8, 202402, "500"),
                  BaixaCalc(1, 12, 6, 7, 202402, "300"), BaixaCalc(1, 13, 6, 8, 202402, "100"),
                  "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values "
                  "(1, 12, 1, 300, '02/20/2024')",
                  "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values "
                  "(1, 13, 1, 150, '02/20/2024')"});
    TEdit_Date_Padrao_QEV data;
    data.SetText("07/03/2024");
    FMgr->edDataPGTO = &data;
    TEdit_Codigo_Padrao plano;
    plano.Vale(3);
    FMgr->SetEditPlanoOnline(&plano);
    TEdit doc;
    // The apostrophe checks that the document number is escaped on its way into the script.
    doc.SetText("NF D'OURO");
    FMgr->edNroDoc = &doc;
    Abre(1, {10, 11, 12, 13});
    ASSERT_EQ(FMgr->RecordCount(), 4);
    // Keyed by calculation, so the results can be read whatever order the rows were opened in.
    std::map<int, Currency> pagos;
    // Settling acts on the current row, so the loop moves the data set itself. A null result means
    // the row gave no payment, as with calculation 12.
    for (FMgr->First(); !FMgr->Eof(); FMgr->Next())
        if (auto r = FMgr->LancaBaixaCalculoAtual()) pagos[r->ChavePgto] = r->ValorPagto;
    // Paid in full: skipped; paid in excess: a negative payment.
    EXPECT_EQ(pagos.size(), 3u);
    EXPECT_EQ(pagos[10], Currency(1000));
    // 100 net less 150 already paid gives -50, which takes back the excess.
    EXPECT_EQ(pagos[13], Currency(-50));
    // Still the two payments inserted by the test itself.
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC"), 2) << "nothing written before the commit";
    // Writes what the loop collected; until this call the database is untouched.
    FMgr->CommitLancamentoDaoGravacaoGeral();
    EXPECT_EQ(FInc.Count(), 0);
    // The typed date, the document and the chart must reach the three new payments. The doubled
    // apostrophe is SQL for a single one.
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC where BDNRODOC = 'NF D''OURO' and "
                            "BDDATAPGTO = '03/07/2024' and BDCODPLANOONLINE = 3"),
              3);
    // Payment codes run within a calculation: 13 already had code 1, so the new payment gets 2.
    EXPECT_EQ(BaixaValorInt("select BDCODPGTO from KRHF_EMP_TPGTO_CALC where BDCHAVEPGTO = 13 and BDVLRPGTO < 0"), 2);
    // Each payment's entry balances under its own key, and a link names it.
    EXPECT_EQ(BaixaValorInt("select count(*) from (select BDCHAVE from KSUC_EMPRESAS_TLAN group by BDCHAVE having "
                            "sum(case when BDDEBITO is not null then BDVALOR else -BDVALOR end) = 0 and count(*) = 2)"),
              3);
    // Three payments with two lines each. The accounts keep their sides, 3100 in debit and 2100 in
    // credit, for the negative payment as well.
    EXPECT_EQ(BaixaValorInt("select count(*) from KSUC_EMPRESAS_TLAN where BDDEBITO = 3100 or BDCREDITO = 2100"), 6);
    // Joins each link to the first line of its entry (BDSEQ = 1), since joining to both lines
    // would count it twice, and to its payment. A link whose entry or payment is missing drops out
    // of the count.
    EXPECT_EQ(BaixaValorInt("select count(*) from TOL_KRHF_EMP_TPGTO_CALC t join KSUC_EMPRESAS_TLAN l on "
                            "(l.BDCODEMP = t.BDCODEMPSUC and l.BDCHAVE = t.BDCHAVE and l.BDSEQ = 1) join "
                            "KRHF_EMP_TPGTO_CALC p on (p.BDCODEMP = t.BDCODEMP and p.BDCHAVEPGTO = t.BDCHAVEPGTO and "
                            "p.BDCODPGTO = t.BDCODPGTO)"),
              3);
    // The entry's text is made of the employee's code and the competence, here employee 7 and
    // 202402.
    EXPECT_EQ(BaixaTexto("select BDCOMPL from KSUC_EMPRESAS_TLAN where BDDEBITO = 3100 and BDVALOR = 1000"),
              "7 - 02/2024");
}

// Three reasons for a settlement to write nothing: a lock on the date, a kind without account
// configuration, and a failing statement at the very end.
TEST_F(BaixaCalculosTest, ALockOrAMissingConfigurationWritesNothing) {
    // The lock covers March for company 2 only and names the screen it applies to, so company 1
    // can still be settled on the same date.
    test::Script({BaixaCalc(1, 10, 6, 7, 202402, "1000"), BaixaCalc(1, 11, 10, 8, 202402, "500"),
                  BaixaCalc(2, 12, 6, 7, 202402, "300"),
                  "insert into TBLOQUEIO_LANCAMENTOS (BDCODBLOQ, BDCODEMP, BDFORMULARIO, BDDATAINI, BDDATAFIM) values "
                  "(1, 2, 'frProcessoFiltroCalculosBaixa', '03/01/2024', '03/31/2024')"});
    TEdit_Date_Padrao_QEV data;
    data.SetText("07/03/2024");
    FMgr->edDataPGTO = &data;
    Abre(2, {12});
    // The refusal is a null result plus a message; there is no exception to catch.
    EXPECT_EQ(FMgr->LancaBaixaCalculoAtual(), nullptr);
    ASSERT_EQ(FInc.Count(), 1);
    EXPECT_EQ(FInc.Item(0).Mensagem,
              "ANA, você não tem permissão para gerar ou excluir cálculos para a empresa 2 em 07/03/2024, verifique os "
              "bloqueios de lançamentos e encerramentos de exercício.");
    // Emptied so that the next count covers only the case that follows.
    FInc.Clear();
    // A vacation has no configuration here: the batch does not balance.
    Abre(1, {11});
    // The entry of a vacation would need a LIQFER(1) configuration and only LIQFN(1) exists, so
    // the calculation is refused.
    EXPECT_EQ(FMgr->LancaBaixaCalculoAtual(), nullptr);
    ASSERT_EQ(FInc.Count(), 1);
    EXPECT_EQ(FInc.Item(0).Mensagem, "Diferença na contabilização. Empresa: 1. Colaborador: 8");
    // Both calculations were refused, so the commit has nothing collected to write, and the counts
    // below confirm that no payment and no entry slipped through.
    FMgr->CommitLancamentoDaoGravacaoGeral();
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC"), 0);
    EXPECT_EQ(BaixaValorInt("select count(*) from KSUC_EMPRESAS_TLAN"), 0);

    // A failure in the caller's last statement leaves none of the payments, entries or links.
    FInc.Clear();
    Abre(1, {10});
    // This calculation must be accepted, or the zero counts below would hold without proving the
    // rollback.
    ASSERT_NE(FMgr->LancaBaixaCalculoAtual(), nullptr);
    TStringList aux;
    // Names a table that does not exist, to make the script fail after the payment, its entry and
    // its link.
    aux.Add("insert into TABELA_QUE_NAO_EXISTE (X) values (1)");
    // The caller's statements run in the same script as the collected ones and share their fate.
    FMgr->CommitLancamentoDaoGravacaoGeral(&aux);
    // The database error ends up as an error in the list and is not thrown to the caller.
    EXPECT_EQ(FInc.CountErros(), 1);
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC"), 0);
    EXPECT_EQ(BaixaValorInt("select count(*) from KSUC_EMPRESAS_TLAN"), 0);
    // With payments, entries and links all at zero, no half of the settlement is left pointing at
    // a missing one.
    EXPECT_EQ(BaixaValorInt("select count(*) from TOL_KRHF_EMP_TPGTO_CALC"), 0);
}

// Checks how node keys are read, first with unusable ones and then with good ones, and that a
// deletion takes a payment along with its dependent rows or leaves the whole set in place.
TEST_F(BaixaCalculosTest, NodeKeysAndDeletionOfFreePayments) {
    // Calculation 10 has one payment in March and one in April, each with a rural row, a link and
    // an entry of its own. The lock covers April in company 1, so the two must be treated
    // differently although they belong to one calculation.
    test::Script({
        BaixaCalc(1, 10, 6, 7, 202402, "1000"), BaixaCalc(1, 11, 6, 8, 202402, "500"), BaixaCalc(2, 12, 6, 7, 202402, "300"),
        "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values (1, 10, 1, 600, "
        "'03/07/2024')",
        "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values (1, 10, 2, 400, "
        "'04/08/2024')",
        "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values (2, 12, 1, 300, "
        "'03/07/2024')",
        "insert into KRHF_EMP_TPGTO_RURAL (BDCODEMP, BDCHAVEPGTO, BDCODPGTO) values (1, 10, 1)",
        "insert into KRHF_EMP_TPGTO_RURAL (BDCODEMP, BDCHAVEPGTO, BDCODPGTO) values (1, 10, 2)",
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDEBITO, BDVALOR) values (1, 900, 1, 3100, 600)",
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDCREDITO, BDVALOR) values (1, 900, 2, 2100, 600)",
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDEBITO, BDVALOR) values (1, 901, 1, 3100, 400)",
        "insert into TOL_KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDCHAVE, BDCODEMPSUC) values (1, 10, 1, 900, 1)",
        "insert into TOL_KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDCHAVE, BDCODEMPSUC) values (1, 10, 2, 901, 1)",
        "insert into TBLOQUEIO_LANCAMENTOS (BDCODBLOQ, BDCODEMP, BDFORMULARIO, BDDATAINI, BDDATAFIM) values "
        "(1, 1, 'frProcessoFiltroCalculosBaixa', '04/01/2024', '04/30/2024')",
    });
    // Keys that are unusable (a segment that is no whole number, too few ".") take no part;
    // without any usable key nothing is opened and nothing deleted.
    TStringList ruins;
    // The first two hold a segment that is not a whole number, in the key and in the company; the
    // third has too few segments.
    ruins.Add("3.1.6.202402.202402.10 or 1=1");
    ruins.Add("3.1;drop.6.202402.202402.10");
    ruins.Add("3.1.6.10");
    FMgr->SelectCalculosParaBaixa(ruins);
    EXPECT_TRUE(FMgr->IsEmpty());
    // The returned text lists what was deleted, so it is empty here.
    EXPECT_EQ(FMgr->ExcluiBaixasSelecionadas(ruins, &FInc), "");
    // The three payments of the script are still there: a list without usable keys does not turn
    // into a deletion without a condition.
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC"), 3);

    // Two nodes of company 1 make one group, company 2 a second one; a key with six "." is
    // opened and deleted alike.
    TStringList nodos;
    nodos.Add("3.1.6.202402.202402.10");
    // The calculation's key is taken from the last segment, 11, so the extra "x" before it does no
    // harm.
    nodos.Add("3.1.6.202402.202402.x.11");
    nodos.Add("3.2.6.202402.202402.12");
    FMgr->SelectCalculosParaBaixa(nodos);
    // Keys are grouped by company because a key is only unique together with it. One list of 10,
    // 11 and 12 without the company could match calculations of the other one.
    EXPECT_NE(FMgr->GetCommandText().find(" where (((calc.bdCODEMP = 1) and (calc.bdchave in (10,11))) or "
                                          "((calc.bdCODEMP = 2) and (calc.bdchave in (12))))"),
              std::string::npos);
    EXPECT_EQ(FMgr->RecordCount(), 3);
    // Calculation 11 has no payments and adds nothing to the result.
    const std::string r = FMgr->ExcluiBaixasSelecionadas(nodos, &FInc);
    // The April payment of company 1 is locked: a warning, and it stays with its rural row, link
    // and entry; the others go with theirs.
    ASSERT_EQ(FInc.Count(), 1);
    // The message gives the date of the locked payment, 08/04/2024, so the user can tell which one
    // stayed.
    EXPECT_EQ(FInc.Item(0).Mensagem,
              "ANA, você não tem permissão para gerar ou excluir baixa de cálculos para a empresa 1 em 08/04/2024, "
              "verifique os bloqueios de lançamentos e encerramentos de exercício.");
    // The deleted payments, one per "|" (in the order the database returns them).
    EXPECT_EQ(r.size(), std::string("    Colaborador: 7 - Chave: 10 - Data pagamento: 07/03/2024 - Valor: 600|"
                                    "    Colaborador: 7 - Chave: 12 - Data pagamento: 07/03/2024 - Valor: 300")
                            .size());
    // Together with the length compared above, the two searches accept the payments in either
    // order and still leave no room for a third.
    EXPECT_NE(r.find("    Colaborador: 7 - Chave: 10 - Data pagamento: 07/03/2024 - Valor: 600"), std::string::npos);
    EXPECT_NE(r.find("    Colaborador: 7 - Chave: 12 - Data pagamento: 07/03/2024 - Valor: 300"), std::string::npos);
    // What stays is payment 2 of calculation 10, the one of April.
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC where BDCODEMP = 1 and BDCODPGTO = 2"), 1);
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC"), 1);
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_RURAL where BDCODPGTO = 2"), 1);
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_RURAL"), 1);
    EXPECT_EQ(BaixaValorInt("select count(*) from TOL_KRHF_EMP_TPGTO_CALC"), 1);
    // Entry 900 went with both of its lines; the one left is entry 901 of the locked payment.
    EXPECT_EQ(BaixaValorInt("select count(*) from KSUC_EMPRESAS_TLAN"), 1);
}

// Works on a second manager in three steps: the insert text of a filled record, the formula and
// posting group for each kind, and the lookup of a configuration by that formula.
TEST_F(BaixaCalculosTest, InsertTextAndConfigurationFormulas) {
    auto* g = TDADOSPGTOCALCMGR::CreateMgr(&FDono, true, false);
    // The data set must be open before a record can be appended and its fields set.
    g->CheckAbreDataSetInicial();
    g->Append();
    g->SetCODEMP(1);
    g->SetCODPGTO(2);
    g->SetCHAVEPGTO(10);
    g->SetCODPLANOONLINE(3);
    g->SetCHAVE(1);
    g->SetVLRPGTO(Currency(1234.5));
    g->SetDATAPGTO(EncodeDate(2024, 3, 7));
    g->SetNRODOC("A'1");
    // Turns the current record into an insert statement and adds it to FListaInsert. Nothing
    // reaches the database until that list is run.
    g->GeraInsertRegistroAtu();
    ASSERT_EQ(g->FListaInsert.size(), 1u);
    // The value is written with a decimal point, the date month first and the apostrophe doubled,
    // independent of how they are shown on screen.
    EXPECT_EQ(g->FListaInsert[0], "insert into KRHF_EMP_TPGTO_CALC(BDCODEMP,BDCODPGTO,BDCHAVEPGTO,BDCODPLANOONLINE,BDCHAVE,"
                                  "BDVLRPGTO,BDDATAPGTO,BDNRODOC) values (1,2,10,3,1,1234.5,'03/07/2024','A''1');");
    // An empty return means that the script ran without error.
    EXPECT_EQ(TDAOFactory::Executa_Script(g->FListaInsert), "");
    // The same amount, read back and shown with a comma, so the point in the statement was taken
    // as a decimal.
    EXPECT_EQ(BaixaTexto("select BDVLRPGTO from KRHF_EMP_TPGTO_CALC where BDCHAVEPGTO = 10"), "1234,5");
    // Discards the appended record. The row in the table came from the script, and the record was
    // never posted.
    g->Cancel();

    // MesResc is the termination as year and month, with 0 for none. RefFim is filled only for
    // calculations that span several months. Cla comes back as the number inside the formula.
    struct Caso {
        int Tipo, Ref, RefFim, MesResc, Mov, Cla, FA;
        const char* Formula;
        int GrupoPosting;
        const char* Nome;
    } casos[] = {
        {6, 202402, 0, 0, 0, 1, 0, "LIQFN(1)", 1, "normal payroll"},
        {6, 202402, 0, 202402, 1, 1, 0, "LIQTRANS(1)", 1, "transfer in the month"},
        {6, 202402, 0, 202402, 0, 1, 0, "LIQRESC(1)", 1, "termination in the month"},
        {6, 202402, 0, 202401, 0, 1, 0, "LIQFN(1)", 1, "termination in another month"},
        {1, 202402, 0, 0, 0, 3, 0, "LIQFN(3)", 3, "service"},
        {8, 202402, 0, 0, 0, 1, 0, "LIQFC(1)", 2, "complementary payroll"},
        {16, 202401, 202406, 202404, 0, 1, 0, "LIQRESC(1)", 2, "agreement of six months, termination in its fourth"},
        {16, 202401, 202406, 202407, 0, 1, 0, "LIQFC(1)", 2, "agreement, termination after it"},
        {10, 202402, 0, 0, 0, 1, 0, "LIQFER(1)", 8, "vacation"},
        {4, 202402, 0, 0, 0, 1, 0, "LIQADSAL(1)", 4, "salary advance"},
        {3, 202402, 0, 0, 0, 1, 0, "LIQAD13(1)", 5, "advance of the 13th"},
        {2, 202402, 0, 0, 0, 1, 0, "LIQ13(1)", 6, "13th"},
        {5, 202402, 0, 0, 0, 1, 0, "LIQC13(1)", 7, "complement of the 13th"},
        {15, 202402, 0, 0, 0, 2, 3, "LIQFOLAVU(3,2)", 9, "separate payroll of kind 3, group 2"},
        {12, 202402, 0, 0, 0, 1, 0, "", 1, "code 12: no formula"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The fields are set directly instead of opening a calculation, so each case controls
        // exactly what the formula depends on. They are all set again each time, so nothing
        // carries over from the case before.
        g->TIPOCALC_MGR = c.Tipo;
        g->REFERENCIA_MGR = c.Ref;
        g->REFERENCIAFIM_MGR = c.RefFim;
        // 202404 / 100 gives 2024 and 202404 % 100 gives 4, so the termination is 10/04/2024. Only
        // its month matters to these cases.
        g->DATARESC_MGR = c.MesResc ? EncodeDate(c.MesResc / 100, c.MesResc % 100, 10) : TDateTime();
        g->TIPOMOV_MGR = c.Mov;
        g->CODCLASSE_MGR = c.Cla;
        g->CODFA_MGR = c.FA;
        // For the agreement the whole span counts: 202404 lies between 202401 and 202406 and gives
        // LIQRESC, while 202407 lies after it and gives LIQFC.
        EXPECT_EQ(g->GetFormulaConfigConta(), c.Formula);
        // The group follows the kind and not the formula: a normal payroll stays in group 1 and an
        // agreement in 2, even when the termination formula applies.
        EXPECT_EQ(g->GetTipoCalc(), c.GrupoPosting);
    }
    // The separate payroll is looked up with title kind 18.
    test::Script({"insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, "
                  "BDDEBITO, BDCREDITO) values (2, 3, 'LIQFOLAVU(3,2)', 18, '01/01/2020', 3200, 2200)"});
    g->CheckAbreDataSetInicial();
    // A new record is needed because the earlier one was cancelled; it carries the chart for the
    // lookup.
    g->Append();
    g->SetCODPLANOONLINE(3);
    g->TIPOCALC_MGR = 15;
    g->CODCLASSE_MGR = 2;
    g->CODFA_MGR = 3;
    // The configuration lookup keeps a chart of its own, set here apart from the record's.
    g->ConfContas()->SetPlanoOnline(3);
    // The formula is built from the fields above, kind 15 with code 3 and class 2, giving
    // LIQFOLAVU(3,2).
    auto conf = g->GetConfigConta(EncodeDate(2024, 3, 7), 0, "");
    ASSERT_NE(conf, nullptr);
    // Key 2 is the row just inserted. The fixture's row with key 1 belongs to LIQFN(1).
    EXPECT_EQ(conf->wChaveConfig, 2);
    g->Cancel();
}

// First reads the entries of one calculation, then moves its payments from chart 3 to chart 4. The
// order of the move matters: old links are deleted, payments are posted again, and the collected
// script is run.
TEST_F(BaixaCalculosTest, EntriesOfACalculationAndRePostingUnderANewChart) {
    // Entry 799 has the same account and amount as 701 but no link, so it must not be counted. The
    // from-to row leads configuration 1 of chart 3 to configuration 5 of chart 4; the payment of
    // calculation 11 uses configuration 9, which has no such row.
    test::Script({
        BaixaCalc(1, 10, 6, 7, 202402, "1000"), BaixaCalc(1, 11, 6, 8, 202402, "300"),
        "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDCODPLANOONLINE, BDCHAVE, BDVLRPGTO, "
        "BDDATAPGTO) values (1, 10, 1, 3, 1, 600, '03/07/2024')",
        "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDCODPLANOONLINE, BDCHAVE, BDVLRPGTO, "
        "BDDATAPGTO) values (1, 10, 2, 3, 1, 400, '03/20/2024')",
        "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDCODPLANOONLINE, BDCHAVE, BDVLRPGTO, "
        "BDDATAPGTO) values (1, 11, 1, 3, 9, 300, '03/07/2024')",
        "insert into KRHF_EMP_TPGTO_RURAL (BDCODEMP, BDCHAVEPGTO, BDCODPGTO) values (1, 10, 2)",
        // The calculation's own entry (key 700) and its first payment's (key 701).
        "insert into TOL_KRHF_EMP_CALC_LAN (BDCODEMP, BDCHAVE, BDCODEMPSUC, BDGRUPO, BDCODCOL, BDREF, BDCODCONTTI) values "
        "(1, 700, 1, 1, 7, 202402, 0)",
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDEBITO, BDVALOR) values (1, 700, 1, 5000, 1000)",
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDEBITO, BDVALOR) values (1, 701, 1, 3100, 600)",
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDEBITO, BDVALOR) values (1, 799, 1, 3100, 600)",
        "insert into TOL_KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDCHAVE, BDCODEMPSUC) values (1, 10, 1, 701, 1)",
        "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, BDDEBITO, "
        "BDCREDITO, BDCODHIST) values (5, 4, 'LIQFN(1)', 1, '01/01/2020', 4100, 4200, 11)",
        "insert into TINTCONFCONTASONLINE (BDCODPLANOONLINE_DE, BDCHAVE_DE, BDDATAINICIAL, BDCHAVE_PARA) values "
        "(3, 1, '01/01/2020', 5)",
    });
    // The entries of a calculation: its own (from the view of its kind) and its payments'.
    Abre(1, {10});
    // Builds the query for the current row, so the calculation has to be open first.
    const std::string sql = FMgr->getSqlContabilizacaoAtu();
    // The first half finds the calculation's own entries by employee, competence and contract, the
    // second those of its payments by key. A missing contract counts as 0 to match the rows
    // without one.
    EXPECT_NE(sql.find(" join (select BAIXAPROV.BDCODEMP, BAIXAPROV.bdchave, BAIXAPROV.BDCODEMPSUC from "
                       "VW_UNION_CONS_CONTABILIZACAO_FN BAIXAPROV  where BAIXAPROV.bdcodemp = 1 and baixaprov.bdcodcol = 7 "
                       "and baixaprov.bdref = 202402 and coalesce(baixaprov.bdcodcontti, 0) = 0 union  select "
                       "BAIXAPROV.BDCODEMP, BAIXAPROV.bdchave, BAIXAPROV.BDCODEMPSUC from TOL_KRHF_EMP_TPGTO_CALC BAIXAPROV  "
                       "where BAIXAPROV.bdcodemp = 1 and baixaprov.bdchavepgto = 10)  BAIXA on"),
              std::string::npos)
        << sql;
    {
        TSQLMGRDoPool q;
        q->CommandText("select sum(\"Valor\") from (" + sql + ")");
        // 1000 of the calculation's own entry plus 600 of its first payment. Had the unlinked
        // entry 799 been taken in, the sum would be 2200.
        EXPECT_EQ(q->GetInstanceFactory()->Fields(0).AsCurrency(), Currency(1600));
    }

    // The links of the period go first; then both payments of calculation 10 are posted under
    // chart 4 and configuration 5, the second with the first's amount as already settled; the
    // payment under configuration 9 has no from-to row.
    std::unique_ptr<TStringList> apaga(FMgr->GetScriptDeleteIntermediarios(EncodeDate(2024, 3, 1), TDateTime(), 4, 1, &FInc));
    // One statement covers the whole period. The end date was passed as zero, and the expected
    // text accordingly has a start and no end.
    ASSERT_EQ(apaga->Count(), 1);
    EXPECT_EQ((*apaga)[0],
              "delete from TOL_KRHF_EMP_TPGTO_CALC tol  where exists(select * from krhf_emp_tpgto_calc calc where "
              "calc.bdcodemp = 1 and calc.bddatapgto >= '03/01/2024'  and calc.bdcodemp = tol.bdcodemp and calc.bdcodpgto "
              "= tol.bdcodpgto and calc.bdchavepgto = tol.bdchavepgto) ");
    // The method only returns the text, so the test runs it. The new links are written later by
    // the script of the re-posting.
    test::Script({(*apaga)[0]});
    FMgr->ReContabiliza(EncodeDate(2024, 3, 1), TDateTime(), 4, 1, &FInc);
    ASSERT_EQ(FInc.Count(), 1);
    // A payment that cannot be moved is reported with its configuration, 9, and the others go on.
    EXPECT_EQ(FInc.Item(0).Mensagem, "Não foi possivel recontabilizar todas as baixas de calculos, Conta de "
                                     "contabilização: 9 não configurada no plano de troca");
    TContabilizacaoMGR* lote = FMgr->GetContabilizacao();
    // One batch for each payment of calculation 10, and none for the payment that was refused.
    EXPECT_EQ(lote->LotesGuardados(), 2);
    // Taken before the batches are cleared, as the script is both run here and searched further
    // down.
    const std::vector<std::string> script = lote->GetListaInsertContabilizacao();
    EXPECT_EQ(TDAOFactory::Executa_Script(script), "");
    lote->ClearContabilizacao();
    // Both payments now carry the new chart and the new configuration.
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC where BDCHAVEPGTO = 10 and BDCODPLANOONLINE = 4 "
                            "and BDCHAVE = 5"),
              2);
    // The refused payment keeps its old configuration, so it can still be recognised and moved
    // later.
    EXPECT_EQ(BaixaValorInt("select count(*) from KRHF_EMP_TPGTO_CALC where BDCHAVEPGTO = 11 and BDCHAVE = 9"), 1);
    // Two payments with a debit and a credit line each, under the accounts of configuration 5.
    EXPECT_EQ(BaixaValorInt("select count(*) from KSUC_EMPRESAS_TLAN where BDCODPLAPADRAO = 4 and "
                            "(BDDEBITO = 4100 or BDCREDITO = 4200)"),
              4);
    // The old link was deleted above, so these two are new, and each leads to an entry with the
    // new credit account.
    EXPECT_EQ(BaixaValorInt("select count(*) from TOL_KRHF_EMP_TPGTO_CALC t join KSUC_EMPRESAS_TLAN l on "
                            "(l.BDCODEMP = t.BDCODEMPSUC and l.BDCHAVE = t.BDCHAVE and l.BDCREDITO = 4200)"),
              2);
    // Only payment 2 has a rural row, so its update must occur exactly once: not for payment 1 and
    // not repeated.
    int rurais = 0;
    for (const std::string& s : script)
        if (s.find("update krhf_emp_tpgto_rural set BDCODPGTO = BDCODPGTO  where bdcodemp = 1 and BDCHAVEPGTO = 10 and "
                   "bdcodpgto = 2;") != std::string::npos)
            ++rurais;
    EXPECT_EQ(rurais, 1);
}

// The screens open by class name with the manager (and the ticked list); the total paid of a
// calculation is the sum of its payments, 0 without any or without the edits.
TEST_F(BaixaCalculosTest, ScreensAndTotalPaidOfACalculation) {
    // One test class stands in for both screens. The manager finds them by these names alone, so
    // the names must match the ones it asks for.
    RegisterClass<TBaixaTelaTeste>("TfrCadBaixaCalculos");
    RegisterClass<TBaixaTelaTeste>("TfrProcessoBaixasColetivaCalculos");
    FMgr->Show();
    // The single payment screen receives just the manager.
    EXPECT_EQ(TBaixaTelaTeste::Ultimos, (std::vector<TObject*>{FMgr}));
    TStringList lista;
    FMgr->ShowColetivas(&lista);
    // The collective screen receives the ticked list as its second object, as the same pointer and
    // not a copy.
    EXPECT_EQ(TBaixaTelaTeste::Ultimos, (std::vector<TObject*>{FMgr, &lista}));
    // Removed so that the registration does not outlive the test, and so that the next call finds
    // no class.
    UnRegisterClass("TfrCadBaixaCalculos");
    UnRegisterClass("TfrProcessoBaixasColetivaCalculos");
    // A host without the screen gets an exception, not a silent return.
    EXPECT_THROW(FMgr->Show(), EClassNotFound);

    // Two payments of one calculation, one negative and one using four decimals, plus one of
    // another company under the same calculation key.
    test::Script({BaixaCalc(1, 10, 6, 7, 202402, "1000"),
                  "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values "
                  "(1, 10, 1, 300.1234, '02/20/2024')",
                  "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values "
                  "(1, 10, 2, -50, '02/21/2024')",
                  "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDVLRPGTO, BDDATAPGTO) values "
                  "(2, 10, 1, 999, '02/21/2024')"});
    // Without the edits there is no calculation to look up, and the total is 0 rather than an
    // error.
    EXPECT_EQ(FMgr->GetTotalPagoParcela(), Currency(0)) << "no edits";
    TEdit_Codigo_Search emp;
    TEdit_Codigo_Padrao chave;
    // Company and key are read from the edits' text at the time of the call, so changing the text
    // is enough to ask for another calculation.
    FMgr->SetEDCODEMP(&emp);
    FMgr->SetEDCHAVEPGTO(&chave);
    // 300.1234 - 50 = 250.1234, with no decimal lost. Company 2 has the same key and its own total
    // of 999. Calculation 11 has no payments, and a company text that is no whole number gives 0
    // as well.
    struct Caso { const char* Emp; const char* Chave; Currency Total; } casos[] = {
        {"1", "10", Currency(250.1234)}, {"2", "10", Currency(999)}, {"1", "11", Currency(0)}, {"1 or 1=1", "10", Currency(0)}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.Emp) + "/" + c.Chave);
        emp.SetText(c.Emp);
        chave.SetText(c.Chave);
        EXPECT_EQ(FMgr->GetTotalPagoParcela(), c.Total);
    }
}
