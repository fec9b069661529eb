// The result-manager base: the four dataset layouts per kind of calculation, the accessors with
// their fallbacks, the shared rules (posted pay item, employee data on entries, the SQL sum) and
// the re-posting of a period through a manager derived in the test over three calculations.
#include <gtest/gtest.h>

#include <memory>

#include "calc/uCalculoPadraoDBMGR.h"
#include "framework/uClientDataSetMem.h"
#include "framework/uContabilizacaoMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uStatusProcesso.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

// Renders a dataset's layout as one string so it can be compared whole, order and letter case
// included. Currency, date, boolean and string columns get a suffix, as in
// "BDCODEMP,BDNomcol:S300"; a column of another type shows only its name, so a change among those
// other types goes unnoticed.
std::string CalcPadraoColunas(TClientDataSet* d) {
    std::string s;
    for (int i = 0; i < d->FieldCount(); ++i) {
        const TField& f = d->Fields(i);
        s += (i ? "," : "") + f.FieldName();
        if (f.DataType() == ftCurrency) s += ":C";
        else if (f.DataType() == ftDateTime) s += ":D";
        else if (f.DataType() == ftBoolean) s += ":B";
        else if (f.DataType() == ftString) s += ":S" + std::to_string(f.Size());
    }
    return s;
}

// A normal-payroll manager as a host writes one: the calculations of a company in a period from
// a table of the test, one balanced entry per posted pay item (the net pay against the pay item's
// account), and one calculation whose pay item has no account (BDCODVER 99).
class TCalcTesteMGR : public TCalculoPadraoMGR {
public:
    using TCalculoPadraoMGR::TCalculoPadraoMGR;
    std::string ClassName() const override { return "TCalcTesteMGR"; }
    // The tests hand over FDono as owner and never delete the result. The kind is set after
    // creation because the factory call takes no argument for it.
    static TCalcTesteMGR* Cria(TComponent* prOwner, TTipoCalcRecontabilizacao prTipo = tcrFolhaNormal) {
        auto* m = TDAOFactory::Create<TCalcTesteMGR>(prOwner, "dmRHEmpresaConsulta", "tbCalcTeste", "", dtFireBird,
                                                     tpTable, std::string());
        m->FTipoCalculoRecontabiliza = prTipo;
        return m;
    }
    // Changes the kind without touching datasets already built, which lets a test build twice
    // under two kinds.
    void MudaTipo(TTipoCalcRecontabilizacao prTipo) { FTipoCalculoRecontabiliza = prTipo; }
    bool DeveContabilizar() override { return true; }
    std::string GetOrdemCalc_Online() override { return " order by calc.BDCODCOL"; }
    std::string GetSqlCalc_Online(TDateTime, TDateTime, int) override {
        return "select calc.BDCODEMP, calc.BDCODCOL, calc.BDREF, calc.BDDATA, calc.BDCODEMPSUC, "
               "calc.BDDESCAUX from TESTE_CALC calc";
    }
    // Each call leaves its prEmpresaSuc in Sucessoras, so a test can see which successor company
    // was asked for. The join is on BDCODCOL alone, as TESTE_VERBA has no company column.
    std::string GetSqlVerbas_Online(TDateTime, TDateTime, int, int prEmpresaSuc) override {
        Sucessoras.push_back(prEmpresaSuc);
        return "select calc.BDCODEMP, calc.BDCODCOL, v.BDCODVER, v.BDTIPVER, v.BDVALOR, v.BDCLASSVER from TESTE_CALC "
               "calc join TESTE_VERBA v on (v.BDCODCOL = calc.BDCODCOL)";
    }
    // Inicio keeps the start date as it arrives here, after ReContabiliza has weighed the
    // requested period against TINICIO_CONTABILIZACAO. Both ends of the period are included.
    std::string GetWhereCalc_Online(TDateTime prIni, TDateTime prFim, int, int prEmpresa, TComponent*) override {
        Inicio = prIni;
        return " where calc.BDCODEMP = " + IntToStr(prEmpresa) + " and calc.BDDATA between " + SQLLiteral(Variant(prIni)) +
               " and " + SQLLiteral(Variant(prFim));
    }
    // Narrows the period's filter to one employee. It goes through GetWhereCalc_Online, so Inicio
    // is recorded on this path too.
    std::string GetWhereCalc_Online_Col(TDateTime prIni, TDateTime prFim, int p, int prEmpresa, TComponent* i,
                                        int prCodCol) override {
        return GetWhereCalc_Online(prIni, prFim, p, prEmpresa, i) + " and calc.BDCODCOL = " + IntToStr(prCodCol);
    }
    // Turns each pay item of the current calculation into a debit line and a credit line of the
    // same value. Pay item 1 of 1500.25 gives a debit on 1001 and a credit on 2000.
    void ContabilizaClient() override {
        for (FClientVerbas->First(); !FClientVerbas->Eof(); FClientVerbas->Next()) {
            // A refused pay item skips both of its lines, so leaving it out cannot unbalance the
            // calculation.
            if (!ContabilizaVerba()) continue;
            TLinhaContabilizacao d, c;
            // The company comes from the accessor with the fallback: a row whose BDCODEMPSUC is 0
            // is posted under its own BDCODEMP.
            d.CodEmp = c.CodEmp = RC_GetCodEmpSuc();
            d.Data = c.Data = RC_GetData();
            d.Valor = c.Valor = RCV_GetValor();
            // Pay item 99 gets account 0. Its debit does not count in the total while its credit
            // does, which makes the calculation unbalanced on purpose.
            d.Debito = RCV_GetCodVer() == 99 ? 0 : 1000 + RCV_GetCodVer();
            c.Credito = 2000;
            FContabiliza->AddLancamento(d);
            FContabiliza->AddLancamento(c);
        }
        // Counted once per calculation, whether or not it balances, so it can exceed the number of
        // batches kept.
        ++Calculos;
    }
    std::vector<int> Sucessoras;
    TDateTime Inicio;
    int Calculos = 0;
};

}  // namespace

class CalculoPadraoTest : public DbTest {
protected:
    // Runs once for the suite, so the tests share these rows. A changed row or value shifts the
    // counts and sums expected further down.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The tables must exist before the inserts that follow. Those inserts name no columns for
        // TESTE_CALC and TESTE_VERBA, so the column order here has to match their values.
        test::Script({
            "CREATE TABLE TESTE_CALC (BDCODEMP INTEGER, BDCODCOL INTEGER, BDREF INTEGER, BDDATA DATE, "
            "BDCODEMPSUC INTEGER, BDDESCAUX VARCHAR(60))",
            "CREATE TABLE TESTE_VERBA (BDCODCOL INTEGER, BDCODVER INTEGER, BDTIPVER INTEGER, BDVALOR NUMERIC(18,4), "
            "BDCLASSVER VARCHAR(20))",
        });
        // Company 2 is a branch of company 1, and its own TRUE setting for 202401 differs from the
        // head office's FALSE, which shows whose setting is read. Carla's calculation in February
        // is the one a start date in March leaves out; Bruno's single pay item is the one without
        // an account.
        test::Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Alfa')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (2, 'Alfa filial', 1)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDEXIBEINFOCOLLAN) values (1, 202401, 'FALSE')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDEXIBEINFOCOLLAN) values (1, 202403, 'TRUE')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDEXIBEINFOCOLLAN) values (2, 202401, 'TRUE')",
            "insert into TESTE_CALC values (1, 10, 202403, '03/31/2024', 0, 'Ana')",
            "insert into TESTE_CALC values (1, 11, 202403, '03/31/2024', 2, 'Bruno')",
            "insert into TESTE_CALC values (1, 12, 202402, '02/29/2024', 0, 'Carla')",
            "insert into TESTE_VERBA values (10, 1, 0, 1500.25, '1.001.1')",
            "insert into TESTE_VERBA values (10, 2, 2, 80, '9.050.1.001')",
            "insert into TESTE_VERBA values (10, 3, 2, 70, '9.051.1.001')",
            "insert into TESTE_VERBA values (10, 4, 1, 0, '2.001.1')",
            "insert into TESTE_VERBA values (11, 99, 0, 10, '1.001.1')",
            "insert into TESTE_VERBA values (12, 1, 0, 900, '1.001.1')",
        });
    }
    // Owner of the managers created in a test; as a fixture member it is new for each test.
    TComponent FDono;
};

TEST_F(CalculoPadraoTest, FourLayoutsPerKind) {
    // Only the part of the layout that depends on the kind is listed. It is placed between a fixed
    // beginning and end, so each non-empty piece must finish with a comma.
    struct Caso {
        TTipoCalcRecontabilizacao Tipo;
        const char* Cabecalho;
        const char* Verbas;
    } casos[] = {
        {tcrNaoInformado, "", ""},
        {tcrAdiantamento, "BDREF,BDDATA:D,", "BDDATA:D,"},
        {tcrAdianta13, "BDCALCFER:B,BDREF,bdvalorfgts:C,BDDATA:D,", "BDREF,"},
        {tcrDecimoTerc, "BDCALCFER:B,BDREF,bdvalorfgts:C,BDDATA:D,", "BDREF,"},
        {tcrComplemento13, "BDANO,BDREFC13,BDREF13,bdvalorfgts:C,", "BDREFC13,BDREF13,"},
        {tcrAutonomos, "BDDATA:D,BDCODSERV,BDDATACONTABILIZACAO:D,", "BDDATA:D,BDCODSERV,"},
        {tcrFerias, "BDREF,BDINIPERAQUI:D,BDCODFE,BDPAGAMENTO:D,", "BDINIPERAQUI:D,BDCODFE,"},
        {tcrFolhaAvulsa, "BDDATA:D,BDCODTCA,bdDESCTCA:S500,bdvalorfgts:C,bdvalorfgtsFE:C,", "BDDATA:D,BDCODTCA,"},
        {tcrFolhaNormal,
         "BDREF,BDPAGAMENTO:D,BDDATARESCISAO:D,BDTRANSFERENCIA:B,bdsaldofgts:C,bdvalorfgts:C,bdvalorfgtsFE:C,"
         "bdvalorfgts13:C,bdTIPOGRRF,bdFGTSMESANTERIOR:B,bdCALCMULTA:B,bdCALCMULTA10:B,BDPRIMEIRO:B,BDORDEM,"
         "bdpercmultafgts:C,bdpercmultafgtscs:C,BDCODCONTTI,bdvalorfgtsAgrupado:C,bdvalorfgtsFEAgrupado:C,"
         "bdvalorfgts13Agrupado:C,",
         "BDREF,BDCODCONTTI,BDDATA:D,BDORDEM,"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.Tipo));
        // Each kind needs a fresh manager, because a second build on the same one keeps the
        // columns of the first.
        TCalcTesteMGR* m = TCalcTesteMGR::Cria(&FDono, c.Tipo);
        m->CriaEstruturaClientDataSetOnline();
        EXPECT_EQ(CalcPadraoColunas(m->ClientContabilizacao()),
                  std::string("BDCODEMP,BDCODCOL,BDNomcol:S300,") + c.Cabecalho +
                      "BDLIQUIDO:C,bdclasse,bdplanoCC,bdCODCC,bdClassificacaoCC:S300,BDCODEMPREENDIMENTO,BDCODEMPSUC");
        EXPECT_EQ(CalcPadraoColunas(m->ClientVerbas()),
                  std::string("BDCODEMP,BDCODCOL,") + c.Verbas +
                      "BDCODVER,BDTIPVER,BDVALOR:C,BDDESCVER:S300,BDCLASSVER:S300,BDCODEMPSUC");
        // The previous-month and FGTS reversal layouts are the same for every kind in the table,
        // so they are compared with fixed strings.
        EXPECT_EQ(CalcPadraoColunas(m->ClientAnterior()),
                  "BDCODEMP,BDCODCOL,BDREF,BDCODTPCC,BDCODCENTRO,BDCTALON:S20,BDTIPO,bdvalorfgts_ant:C,"
                  "bdvalorfgtsFE_ant:C,bdvalorfgts13_ant:C,BDCODEMPREENDIMENTO,BDCODEMPSUC");
        EXPECT_EQ(CalcPadraoColunas(m->ClientEstornoFGTS()),
                  "BDCODEMP,BDCODCOL,BDMES,BDREF,BDCODTPCC,BDCODCENTRO,BDCTALON:S20,BDTIPO,bdvalorfgts:C,"
                  "BDCODEMPREENDIMENTO,BDCODEMPSUC");
    }
}

TEST_F(CalculoPadraoTest, AccessorsFallBackAndASecondBuildEmptiesTheDatasets) {
    // This kind is chosen because its header has both BDDATA and BDDATACONTABILIZACAO, which the
    // fallback of the accounting date needs.
    TCalcTesteMGR* m = TCalcTesteMGR::Cria(&FDono, tcrAutonomos);
    m->CriaEstruturaClientDataSetOnline();
    m->RC_AppendContabilizacao();
    m->RC_SetCodEmp(7);
    // Zero stands for no successor, so the getter is expected to answer with company 7.
    m->RC_SetCodEmpSuc(0);
    m->RC_SetData(EncodeDate(2024, 3, 7));
    m->RC_SetLiquido(Currency(12.34));
    m->RC_PostContabilizacao();
    EXPECT_EQ(m->RC_GetCodEmpSuc(), 7);
    // No accounting date has been set yet, so the calculation's own date is returned until
    // RC_SetDataCont gives one.
    EXPECT_EQ(m->RC_GetDataCont(), EncodeDate(2024, 3, 7));
    EXPECT_EQ(m->RC_GetDataAmericano(), "03/07/2024");
    m->RC_SetDataCont(EncodeDate(2024, 4, 1));
    EXPECT_EQ(m->RC_GetDataCont(), EncodeDate(2024, 4, 1));
    m->RC_SetCodEmpSuc(9);
    EXPECT_EQ(m->RC_GetCodEmpSuc(), 9);
    // Here the successor is never set at all, unlike the header's explicit 0, and the fallback
    // must still give the row's company. The previous-month and reversal rows below check the
    // same.
    m->RCV_AppendVerbaContabilizacao();
    m->RCV_SetCodEmp(7);
    m->RCV_PostVerbaContabilizacao();
    EXPECT_EQ(m->RCV_GetCodEmpSuc(), 7);
    m->RCA_AppendMesAnterior();
    m->SetCodEmp_Ant(8);
    m->RCA_PostMesAnterior();
    EXPECT_EQ(m->GetCodEmpSuc_Ant(), 8);
    m->RCE_AppendEstorno();
    m->Set_RCE_BDCODEMP(6);
    m->RCE_PostEstorno();
    EXPECT_EQ(m->Get_RCE_CODEMPSUC(), 6);

    TClientDataSet* cab = m->ClientContabilizacao();
    // The layout is kept as text because the dataset object is reused, so there is no older object
    // to compare with afterwards.
    const std::string antes = CalcPadraoColunas(cab);
    // The second build runs under another kind, yet the dataset and its columns stay those of
    // tcrAutonomos; just the rows go. A manager's layout is therefore fixed by its first build.
    m->MudaTipo(tcrFolhaNormal);
    m->CriaEstruturaClientDataSetOnline();
    EXPECT_EQ(m->ClientContabilizacao(), cab);
    EXPECT_TRUE(cab->IsEmpty());
    EXPECT_TRUE(m->ClientVerbas()->IsEmpty());
    EXPECT_EQ(CalcPadraoColunas(cab), antes);
}

TEST_F(CalculoPadraoTest, SharedRules) {
    TCalcTesteMGR* m = TCalcTesteMGR::Cria(&FDono);
    // Each field is wrapped so that a null counts as 0, and with false as last argument a negative
    // result becomes 0: A = -5 and B = 3 add up to -2, so the SQL yields 0. With true the sum is
    // left as it is.
    EXPECT_EQ(m->GetMontaCamposSql({"A", "B"}, "+", false),
              "case when ( coalesce(A,0) +  coalesce(B,0) < 0) then 0 else  coalesce(A,0) +  coalesce(B,0) end ");
    EXPECT_EQ(m->GetMontaCamposSql({"A"}, "-", true), " coalesce(A,0)");
    // An empty list gives an empty text, not a 0, so a caller cannot put the result into a
    // statement unchecked.
    EXPECT_EQ(m->GetMontaCamposSql({}, "+", true), "");

    m->CriaEstruturaClientDataSetOnline();
    // Kinds 0 and 1 are posted when the value is not zero. Kind 2 is posted under class 9.050 but
    // not 9.051, and kind 3 is refused even under 9.050.
    struct Caso {
        int Tipo;
        double Valor;
        const char* Classe;
        bool Posta;
    } casos[] = {{0, 10, "1.001.1", true},       {1, 10, "2.001.1", true},  {0, 0, "1.001.1", false},
                 {2, 10, "9.050.1.001", true},   {2, 10, "9.051.1", false}, {3, 10, "9.050.1", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        // ContabilizaVerba judges the current row, so each case appends its own and leaves the
        // earlier ones in place.
        m->RCV_AppendVerbaContabilizacao();
        m->RCV_SetTipVer(c.Tipo);
        m->RCV_SetValor(Currency(c.Valor));
        m->RCV_SetClassVer(c.Classe);
        m->RCV_PostVerbaContabilizacao();
        EXPECT_EQ(m->ContabilizaVerba(), c.Posta);
    }

    // Employee data on entries: the head office's setting at the row's competence, read once per
    // competence; false when the head office sets BDEXIBEINFOCOLLAN.
    m->RC_AppendContabilizacao();
    m->RC_SetCodEmp(2);
    // Company 1 has no row for 202402, so its 202401 row, FALSE, applies and the data is shown.
    // The branch's own TRUE would have given the opposite answer.
    m->RC_SetRef(202402);
    m->RC_PostContabilizacao();
    EXPECT_TRUE(m->GetExibeInfColLan());
    EXPECT_EQ(m->ExibeInfColLanLido(), 1);
    // A new competence must replace the value already read: at 202403 the head office has TRUE, so
    // both the answer and the stored value change.
    m->RC_SetRef(202403);
    EXPECT_FALSE(m->GetExibeInfColLan());
    EXPECT_EQ(m->ExibeInfColLanLido(), 0);
}

TEST_F(CalculoPadraoTest, ReContabilizaPostsTheBalancedCalculationsOfThePeriod) {
    struct Caso {
        const char* Nome;
        const char* Inicio;   // TINICIO_CONTABILIZACAO row, or none
        // The later of the requested start and the company's start date, and the requested start
        // when that date is null or has no row.
        TDateTime Esperado;
        int Calculos;
    } casos[] = {
        {"start date later", "'03/01/2024'", EncodeDate(2024, 3, 1), 2},
        {"start date earlier", "'01/01/2023'", EncodeDate(2024, 1, 1), 3},
        {"zero date", "null", EncodeDate(2024, 1, 1), 3},
        {"absent", nullptr, EncodeDate(2024, 1, 1), 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Clears the row of the previous case, so that the "absent" case really finds none.
        test::Script({"delete from TINICIO_CONTABILIZACAO"});
        if (c.Inicio)
            test::Script({std::string("insert into TINICIO_CONTABILIZACAO (BDCODEMP, BDCODSIS, BDDATA) values (1, 2, ") +
                          c.Inicio + ")"});
        TCalcTesteMGR* m = TCalcTesteMGR::Cria(&FDono);
        TContabilizacaoMGR* lote = m->Criar_Contabilizacao(200);
        TfrStatusProcesso status;
        // The manager is given the address only, so status has to live through the ReContabiliza
        // call.
        m->StatusRecontabilizacao = &status;
        std::vector<bool> visivel;
        // Called once per calculation, the unbalanced one included; the visibility is noted while
        // the run is under way because the bar is hidden again by the end.
        m->onExecuteContabilizacaoManual = [&](TDAOFactory* prMgr) {
            visivel.push_back(status.TerceiroVisivel());
            EXPECT_EQ(prMgr, m);
        };
        TInconsistencias_QEV inc;
        m->ReContabiliza(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 5, 1, &inc);
        EXPECT_EQ(m->Inicio, c.Esperado);
        EXPECT_EQ(m->Calculos, c.Calculos);
        // Bruno's pay item has no account: exactly one error, his batch dropped, the others kept.
        ASSERT_EQ(inc.CountErros(), 1);
        // The debit total is 0,00 because the line with account 0 adds nothing to it. The padding
        // of the amounts is part of the compared text.
        EXPECT_EQ(inc.Item(0).Mensagem, "Débito e crédito não conferem. Débito:               0,00, Crédito:              "
                                        "10,00. Colaborador: 11, Bruno");
        // Bruno's calculation of March 31 falls within the period in each case, so one batch fewer
        // than the calculations is kept.
        EXPECT_EQ(lote->LotesGuardados(), c.Calculos - 1);
        EXPECT_EQ(lote->LinhasLote(), 0);
        EXPECT_EQ(visivel, std::vector<bool>(size_t(c.Calculos), true));
        EXPECT_FALSE(status.TerceiroVisivel());
        EXPECT_EQ(status.MaxTerceiro(), c.Calculos);
        // The datasets are gone once ReContabiliza ends, so a caller must not hold on to the
        // pointers.
        EXPECT_EQ(m->ClientContabilizacao(), nullptr);
        EXPECT_EQ(m->Sucessoras.front(), 0);
        // ReContabiliza only gathers the inserts; the entries reach the table when this script
        // runs. An empty result means it ran without error.
        ASSERT_EQ(TDAOFactory::Executa_Script(lote->GetListaInsertContabilizacao()), "");
    }
    // Ana's entries: the 1500.25 earning and the 80 under 9.050.1; the 70 of another class and the
    // zero deduction are not posted.
    TSQLMGRDoPool q;
    // Only debit lines are summed, since each pay item also has a credit line of the same value.
    // Company and date leave Ana's entries alone, as Carla's are of February.
    q->CommandText("select sum(BDVALOR) V from KSUC_EMPRESAS_TLAN where BDDEBITO is not null and BDDATA = '03/31/2024' "
                   "and BDCODEMP = 1",
                   0);
    // 1500.25 + 80 = 1580.25 for each run, and the four cases each stored it again, 6321.00 in
    // total.
    EXPECT_EQ(q->FN("V").AsCurrency(), Currency(1580.25) * Currency(4));
}

// Each posted calculation is linked to its entry key in the same script, so the link views give
// the keys; posting the period again replaces the link, and an unbalanced calculation has none.
TEST_F(CalculoPadraoTest, ReContabilizaLinksEachPostedCalculationToItsEntries) {
    // The kind decides which view shows the link, so the same three calculations are posted under
    // two kinds.
    struct Caso {
        TTipoCalcRecontabilizacao Tipo;
        const char* Visao;
    } casos[] = {{tcrFolhaNormal, "VW_UNION_CONS_CONTABILIZACAO_FN"}, {tcrDecimoTerc, "VW_UNION_CONS_CONTABILIZACAO_13"}};
    test::Script({"delete from TINICIO_CONTABILIZACAO"});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Visao);
        // The second round posts the same period again with a new manager, which would leave two
        // links per calculation if the first were not replaced.
        for (int wVez = 0; wVez < 2; ++wVez) {
            TCalcTesteMGR* m = TCalcTesteMGR::Cria(&FDono, c.Tipo);
            TContabilizacaoMGR* lote = m->Criar_Contabilizacao(200);
            TInconsistencias_QEV inc;
            m->ReContabiliza(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 5, 1, &inc);
            ASSERT_EQ(TDAOFactory::Executa_Script(lote->GetListaInsertContabilizacao()), "");
        }
        TSQLMGRDoPool q;
        // SALDO adds the debits and subtracts the credits found under the linked key, so a
        // balanced calculation gives 0. LINHAS is checked as well because a key without entries
        // has no balance to show.
        q->CommandText(std::string("select v.BDCODCOL, v.BDREF, v.BDCODEMPSUC, v.BDCHAVE, (select sum(iif(l.BDDEBITO is "
                                   "null, -l.BDVALOR, l.BDVALOR)) from KSUC_EMPRESAS_TLAN l where l.BDCODEMP = "
                                   "v.BDCODEMPSUC and l.BDCHAVE = v.BDCHAVE) SALDO, (select count(*) from "
                                   "KSUC_EMPRESAS_TLAN l where l.BDCODEMP = v.BDCODEMPSUC and l.BDCHAVE = v.BDCHAVE) "
                                   "LINHAS from ") + c.Visao + " v where v.BDCODEMP = 1 order by v.BDCODCOL",
                       0);
        std::vector<std::string> wLinks;
        for (; !q->Eof(); q->Next()) {
            // The link carries the company the entries were posted under: Ana's row has
            // BDCODEMPSUC 0, yet her link reads 10/202403/1.
            wLinks.push_back(q->FN("BDCODCOL").AsString() + "/" + q->FN("BDREF").AsString() + "/" +
                             q->FN("BDCODEMPSUC").AsString());
            EXPECT_GT(q->FN("LINHAS").AsInteger(), 0) << "the link names the calculation's own entries";
            EXPECT_EQ(q->FN("SALDO").AsCurrency(), Currency(0));
        }
        // Bruno (11) did not balance: no link. Posted twice, each calculation keeps one link.
        EXPECT_EQ(wLinks, (std::vector<std::string>{"10/202403/1", "12/202402/1"}));
    }
}

TEST_F(CalculoPadraoTest, OneCalculationKeepsTheThirdBarHiddenAndOneEmployeeIsReposted) {
    test::Script({"delete from TINICIO_CONTABILIZACAO"});
    TCalcTesteMGR* m = TCalcTesteMGR::Cria(&FDono);
    TContabilizacaoMGR* lote = m->Criar_Contabilizacao(200);
    TfrStatusProcesso status;
    m->StatusRecontabilizacao = &status;
    // Starts as true so that the later check for false also proves the callback ran.
    bool visto = true;
    m->onExecuteContabilizacaoManual = [&](TDAOFactory*) { visto = status.TerceiroVisivel(); };
    // Switches the run to the filter by employee, GetWhereCalc_Online_Col, with the code set on
    // the next line.
    m->SetContabIndCol(true);
    m->SetCodColInd(10);
    TInconsistencias_QEV inc;
    m->ReContabiliza(EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), 5, 1, &inc);
    EXPECT_EQ(m->Calculos, 1);
    EXPECT_FALSE(visto);
    EXPECT_EQ(status.MaxTerceiro(), 1);
    // Bruno's unbalanced calculation lies in the same period but is not read, so no error is
    // reported.
    EXPECT_EQ(inc.Count(), 0);
    EXPECT_EQ(lote->LotesGuardados(), 1);
}

// The base class can be created by itself, and an operation it leaves open fails only when called.
// With no owner given, the unique_ptr has to delete it.
TEST_F(CalculoPadraoTest, AnOperationLeftAbstractFails) {
    std::unique_ptr<TCalculoPadraoMGR> m(TDAOFactory::Create<TCalculoPadraoMGR>(
        nullptr, "dmRHEmpresaConsulta", "tbCalc", "", dtFireBird, tpTable, std::string()));
    EXPECT_THROW(m->GetSqlCalc_Online(TDateTime(), TDateTime(), 1), EAbstractError);
    // These two have a default in the base instead of failing: no script for intermediate rows,
    // and no posting until a derived manager says so.
    EXPECT_EQ(m->GetScriptDeleteIntermediarios(TDateTime(), TDateTime(), 0, 1, nullptr), nullptr);
    EXPECT_FALSE(m->DeveContabilizar());
}
