// The allocation history: writes of one entry, lookups of an employee's entries, the guards of
// months already calculated, the checks of imported entries, and the queries of a month (texts
// compared and run on the real schema).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uPrepFNDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

using V = std::vector<std::string>;

// An empty text from Executa_Script means success, so a failing script shows its message in the
// test output. ASSERT_EQ returns from this helper alone: the calling test is marked as failed but
// goes on with its next line.
void ScriptAloc(const V& prLinhas) { ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), ""); }

// Gives the first field of the first row as text. "-" stands for a query without rows, which keeps
// that result apart from a row whose field is empty.
std::string UmAloc(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->IsEmpty() ? "-" : q->GetInstanceFactory()->Fields(0).AsString();
}

// "ordem centro tpcc data hora tipo ref" of an employee's entries by order.
V EntradasAloc(int col) {
    // The query sorts by BDORDEM, so the expected lists are written in the order of the entries'
    // numbers, whatever their dates.
    TSQLMGRDoPool q;
    q->CommandText("select BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, BDHORAENTRADA, BDTIPO, BDREFENTRADA, "
                   "BDCODTIPO from KRHF_EMP_TPREPFN where BDCODEMP = 1 and BDCODCOL = " + IntToStr(col) +
                       " order by BDORDEM",
                   0);
    V r;
    for (q->First(); !q->Eof(); q->Next()) {
        // Nulls are spelled out as "null", because an entry of the company has null plan and
        // centre, and the tests must tell that from a stored 0. The date does not pass through
        // here, since it needs its own format.
        auto t = [&](const char* c) { return q->FN(c).IsNull() ? std::string("null") : q->FN(c).AsString(); };
        r.push_back(t("BDORDEM") + " " + t("BDCODCENTRO") + " " + t("BDCODTPCC") + " " +
                    FormatDateTime("dd/mm/yyyy", q->FN("BDDATAENTRADA").AsDateTime()) + " " + t("BDHORAENTRADA") +
                    " " + t("BDTIPO") + " " + t("BDREFENTRADA") + " " + t("BDCODTIPO"));
    }
    return r;
}

// Takes day, month, year, the reverse of EncodeDate: DiaAloc(5, 3, 2024) is 5 March 2024, which
// appears as '03/05/2024' in the SQL texts and as 05/03/2024 in the messages and captions.
TDateTime DiaAloc(int d, int m, int a) { return EncodeDate(a, m, d); }

// Sets the global month WP_REFERENCIA for one scope. The old value is taken in the initializer
// list, before the body overwrites it, and the destructor puts it back, also when a failed ASSERT
// leaves the test early. Otherwise the next tests would run with this month.
class CompetenciaAloc {
public:
    explicit CompetenciaAloc(int prRef) : FSalvo(WP_REFERENCIA) { WP_REFERENCIA = prRef; }
    ~CompetenciaAloc() { WP_REFERENCIA = FSalvo; }

private:
    int FSalvo;
};

// Owners that stand for the host's screens the query tells apart by class name.
class TDonoAloc : public TComponent {
public:
    // The class name is given as text, so a test can imitate a screen without building the real
    // form. AOwner allows a chain of owners, such as a panel inside a screen.
    TDonoAloc(TComponent* AOwner, std::string prClasse) : TComponent(AOwner), FClasse(std::move(prClasse)) {}
    std::string ClassName() const override { return FClasse; }

private:
    std::string FClasse;
};

}  // namespace

// Fixture with two lifetimes of data: the companies, employees and centres are inserted once for
// the suite and the tests leave them alone, while the allocation entries are deleted before each
// test. Rows that a test puts in the payroll or situation tables are not covered by this, so those
// tests delete them at their end.
class PrepFNTest : public DbTest {
protected:
    // A static method hides the one of the base class, so DbTest's own preparation has to be
    // called explicitly, and before the script that needs its database.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Dates here decide the expected values below. Company 1 uses plan 7 from 202001 and none
        // (0) from 202405. Employee 5 is admitted on 10/01/2024, and employee 7 is dismissed on
        // 15/03/2024. Taker 10 changes city in 202301 (100), 202403 (200) and 202406 (300), so a
        // month picks its own address. Centre 20 has neither address nor taker data, which gives
        // empty columns in the joins. Changing a row here changes results in several tests.
        ScriptAloc({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202001, "
            "'Empresa Um Ltda', 7)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202405, "
            "'Empresa Um Ltda', 0)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 5, '2024-01-10')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 6, '2023-01-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 7, '2023-01-01')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 5, 202401, 'Élcio')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 6, 202301, 'Abel')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 7, 202301, 'Zuleica')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 7, '2024-03-15')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO, BDCTALON) values (7, 10, "
            "'Tomador Dez', 1, '1.10')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO, BDCTALON) values (7, 20, "
            "'Centro Vinte', 0, '1.20')",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDCNPJTOM, BDCODLOTACAO) values (7, 10, "
            "'12345678000199', 'L10')",
            "insert into KRH_BASE_TCUSTOM_END (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDCODCID) values (7, 10, 202301, 100)",
            "insert into KRH_BASE_TCUSTOM_END (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDCODCID) values (7, 10, 202403, 200)",
            "insert into KRH_BASE_TCUSTOM_END (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDCODCID) values (7, 10, 202406, 300)",
            "insert into KRH_BASE_TCUSTOM_GPS (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDCODFPAS, BDPERTERC, BDDADPERTOM) "
            "values (7, 10, 202301, 515, 5.8, null)",
            "insert into TIPOS_LANCAMENTOS_PADRAO (BDCODTIPO, BDDESCRICAO) values (1, 'Lançamento padrão')",
        });
    }
    // The dialog list is emptied so that a count of dialogs covers the running test alone. The
    // entries are deleted because the tests name them by number, 1 for an employee's first one,
    // and that holds when the table starts empty.
    void SetUp() override {
        LimpaDialogosRegistrados();
        ScriptAloc({"delete from KRHF_EMP_TPREPFN"});
    }
    // Owner handed to the managers created by Mgr, which the tests do not delete themselves.
    // Googletest builds a new fixture object for each test, so the owner is new each time too.
    TComponent FDono;
    // Creates a new manager on every call, it does not return a shared one. The defaults give a
    // manager that reads through dmRHEmpresaConsulta and posts as tpTable.
    TPrepFNMGR* Mgr(bool prCad = false, bool prIntegracao = false) {
        return TPrepFNMGR::CreateMgr(&FDono, prCad, prIntegracao);
    }
};

// Compares the two extremes: with both flags true the manager works on the registration module and
// posts as an integration, with both false on the consultation module and as a plain table.
TEST_F(PrepFNTest, ConstructorsByIntegration) {
    TPrepFNMGR* m = Mgr(true, true);
    EXPECT_EQ(m->TableName(), "KRHF_EMP_TPREPFN");
    EXPECT_EQ(m->DataSetName(), "tbPrepFN");
    EXPECT_EQ(m->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(m->GetTypePost(), tpIntegracao);
    EXPECT_EQ(Mgr(false, false)->GetTypePost(), tpTable);
    EXPECT_EQ(Mgr(false, false)->DataModuleName(), "dmRHEmpresaConsulta");
}

// The first statement is checked as text, then the effect of several writes is read back from the
// table, so that both the SQL and what the database makes of it are held fixed.
TEST_F(PrepFNTest, InsertOpensOrChangesTheEntryOfThatMoment) {
    TPrepFNMGR* m = Mgr();
    std::vector<std::string> wSQL;
    // The observer keeps a reference to the local wSQL, so it must be removed before the vector
    // goes out of scope. Removing it right after the call also keeps later statements out of the
    // list.
    SetObservadorSQL([&](const std::string& s) { wSQL.push_back(s); });
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 1, DiaAloc(5, 3, 2024), "08:30:00");
    SetObservadorSQL(nullptr);
    // Has to be a fatal check: front() on an empty vector is undefined behaviour, so the test must
    // stop here if no statement was seen.
    ASSERT_FALSE(wSQL.empty());
    // The key of the "matching" clause is company, employee, date and time, hence a second write
    // at the same moment changes the row instead of adding one. The seconds are cut, so "08:30:00"
    // and "08:30" are the same moment. BDORDEM and BDREFENTRADA are not in this statement, though
    // the rows read back below have them.
    EXPECT_EQ(wSQL.front(),
              "update or insert into KRHF_EMP_TPREPFN(BDCODEMP, BDCODCOL, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, "
              "BDHORAENTRADA, BDTIPO, BDCODTIPO) values  (1, 5, 7, 10, '03/05/2024', '08:30', 1, 1) matching "
              "(BDCODEMP,BDCODCOL,BDDATAENTRADA,BDHORAENTRADA)");
    // The same moment again: the entry changes, no second one.
    m->InserirHistoricoAlocacao(1, 5, 7, 20, 1, DiaAloc(5, 3, 2024), "08:30");
    // Days: a whole-day entry whatever the time; percentage keeps the time; plan and centre 0: null.
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 0, DiaAloc(10, 4, 2024), "14:30");
    // Same time as the entry before but type 2: here 14:30 is stored, while type 0 stored 00:00.
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 2, DiaAloc(11, 4, 2024), "14:30");
    m->InserirHistoricoAlocacao(1, 5, 0, 0, 0, DiaAloc(2, 5, 2024), "");
    // No date: nothing.
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 1, TDateTime(), "09:00");
    // Six calls leave four rows. The second call replaced centre 10 by 20 in entry 1 and kept its
    // number, and the call without a date wrote nothing. The reference follows the entry's date,
    // 10/04/2024 giving 202404.
    EXPECT_EQ(EntradasAloc(5), (V{"1 7 20 05/03/2024 08:30 1 202403 1", "2 7 10 10/04/2024 00:00 0 202404 1",
                                  "3 7 10 11/04/2024 14:30 2 202404 1", "4 null null 02/05/2024 00:00 0 202405 1"}));
    // A time that is not HH:MM[:SS] never reaches the statement.
    for (const char* h : {"25:00", "8:30", "08:3x", "08:30; delete from KRHF_EMP_TPREPFN", "08:30:99", ""}) {
        SCOPED_TRACE(h);
        // Type 1 needs a real time: two digits for the hour, values in range and nothing after it.
        // "8:30" fails for its single digit, "08:30:99" for its seconds. The empty text fails here
        // as well, although the type 0 call above accepted it, because a whole-day entry ignores
        // the time.
        EXPECT_THROW(m->InserirHistoricoAlocacao(1, 5, 7, 10, 1, DiaAloc(6, 3, 2024), h), Exception);
    }
    // Still four rows: no bad time left an entry on 06/03, and the text carrying a delete
    // statement removed nothing.
    EXPECT_EQ(EntradasAloc(5).size(), 4u);
}

// An update finds its row by company, employee, number and plan together. The plan is part of the
// search and is not among the columns written, so this method cannot move an entry to another
// plan.
TEST_F(PrepFNTest, UpdateMovesAnEntryAndFindsTheCompanysOwn) {
    TPrepFNMGR* m = Mgr();
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 1, DiaAloc(5, 3, 2024), "08:30");
    m->InserirHistoricoAlocacao(1, 5, 0, 0, 1, DiaAloc(6, 3, 2024), "08:30");
    std::vector<std::string> wSQL;
    SetObservadorSQL([&](const std::string& s) { wSQL.push_back(s); });
    // Entry 1 goes from taker 10 to centre 20, from hours to type 2 and from 5 March to 3 April,
    // all inside plan 7.
    m->UpdateHistoricoAlocacao(1, 5, 1, 7, 20, 2, DiaAloc(3, 4, 2024), "14:30");
    SetObservadorSQL(nullptr);
    ASSERT_FALSE(wSQL.empty());
    // The time is written as '00:00' although 14:30 was passed: the update keeps the time for type
    // 1, whereas the insert keeps it for type 2 as well. The two methods must not be assumed to
    // treat the time alike.
    EXPECT_EQ(wSQL.front(),
              "update KRHF_EMP_TPREPFN set  BDDATAENTRADA = '04/03/2024',  BDHORAENTRADA = '00:00', BDTIPO = 2, "
              "BDCODTPCC = 20 where  BDCODEMP = 1 and BDCODCOL = 5 and  BDORDEM = 1 and (BDCODCENTRO = 7)");
    // The company's own entry (no plan) is found by plan 0; hours keep the time.
    m->UpdateHistoricoAlocacao(1, 5, 2, 0, 0, 1, DiaAloc(7, 5, 2024), "09:15:00");
    // Another plan changes nothing.
    m->UpdateHistoricoAlocacao(1, 5, 1, 8, 10, 0, DiaAloc(1, 1, 2025), "");
    // Entry 1 still has its April date, so the call with plan 8 matched no row and raised nothing.
    // Entry 2 was found through its null plan, its seconds were cut to 09:15, and both references
    // moved with the dates, to 202404 and 202405.
    EXPECT_EQ(EntradasAloc(5), (V{"1 7 20 03/04/2024 00:00 2 202404 1", "2 null null 07/05/2024 09:15 1 202405 1"}));
    // The time is checked on updates too; "9h" ends in an exception and not in a changed row.
    EXPECT_THROW(m->UpdateHistoricoAlocacao(1, 5, 2, 0, 0, 1, DiaAloc(7, 5, 2024), "9h"), Exception);
}

// Employee 5 is at taker 10 from 10/01 and at the company from 05/03 at 08:30. The lookups are
// asked for moments before, at and after that change.
TEST_F(PrepFNTest, LookupsOfOneEmployee) {
    TPrepFNMGR* m = Mgr();
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 0, DiaAloc(10, 1, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 0, 0, 1, DiaAloc(5, 3, 2024), "08:30");
    // The text is compared in full because the method is static and only builds it; the lines
    // below run the same search through the manager. The date and time are compared for equality,
    // so this finds an entry of that exact moment and not the one in force.
    EXPECT_EQ(TPrepFNMGR::getSQLJaCadastrado(DiaAloc(5, 3, 2024), "08:30", 1, 5),
              "select first 1 prepcalc.bdcodemp,prepcalc.bdcodcol, tcol.bdnomcol,prepcalc.bddataentrada,"
              "prepcalc.bdhoraentrada,prepcalc.bdtipo,prepcalc.bdqtdtempo,       prepcalc.bdcodcentro, "
              "prepcalc.bdcodtpcc from krhf_emp_tprepfn prepcalc  left outer join vw_krh_emp_tcolcon_cad tcol on "
              "(tcol.bdcodemp = prepcalc.bdcodemp and tcol.bdcodcol = prepcalc.bdcodcol) where "
              "((prepcalc.bddataentrada = '03/05/2024') and (prepcalc.bdhoraentrada = '08:30')) and "
              "((prepcalc.bdcodemp = 1) and (prepcalc.bdcodcol = 5)) order by prepcalc.bdcodemp,prepcalc.bdcodcol, "
              "prepcalc.bddataentrada desc,prepcalc.bdhoraentrada desc");
    EXPECT_TRUE(m->fJaEstaCadastrado(DiaAloc(5, 3, 2024), "08:30", 1, 5));
    // Same day, other time: not a duplicate. An employee may have several entries on a day as long
    // as their times differ.
    EXPECT_FALSE(m->fJaEstaCadastrado(DiaAloc(5, 3, 2024), "00:00", 1, 5));
    EXPECT_FALSE(m->fJaEstaCadastrado(DiaAloc(5, 3, 2024), "08:30", 1, 6));
    // The allocation just before a moment: the centre on the 5th at 08:00, the company after 08:30.
    EXPECT_TRUE(m->fJaSeEncontraCCInformado(DiaAloc(5, 3, 2024), "08:00", 7, " 10 ", 1, 5));
    // At 08:00 the entry of 08:30 does not count yet, so the allocation is still that of 10/01,
    // centre 10. The call above passed " 10 " with blanks and matched, so the code is trimmed
    // before the comparison.
    EXPECT_FALSE(m->fJaSeEncontraCCInformado(DiaAloc(5, 3, 2024), "08:00", 7, "20", 1, 5));
    // Plan 0 with a blank code asks for the company itself, which is where the employee is from
    // 08:30 on.
    EXPECT_TRUE(m->fJaSeEncontraCCInformado(DiaAloc(5, 3, 2024), "09:00", 0, "  ", 1, 5));
    // Nothing comes before the first entry, and having no earlier allocation is not reported as
    // being allocated to the company.
    EXPECT_FALSE(m->fJaSeEncontraCCInformado(DiaAloc(10, 1, 2024), "00:00", 0, "", 1, 5));

    // Looks for one entry by its number, with the names of the employee and of the place. The
    // outer joins keep the entry in the result even when a name is not found.
    const std::string wOrdem = TPrepFNMGR::getSQLJaCadastradoOrdem(1, 5, 1);
    EXPECT_EQ(wOrdem,
              " SELECT \n PREPCALC.BDCODEMP, \n PREPCALC.BDCODCOL, \n PREPCALC.BDORDEM, \n CCDESC.BDNOMCTA, \n "
              "TCOL.BDNOMCOL, \n PREPCALC.BDDATAENTRADA, \n PREPCALC.BDHORAENTRADA, \n PREPCALC.BDTIPO, \n "
              "PREPCALC.BDQTDTEMPO, \n PREPCALC.BDCODCENTRO, \n PREPCALC.BDCODTPCC \n FROM KRHF_EMP_TPREPFN PREPCALC "
              "\n LEFT OUTER JOIN VW_KRH_EMP_TCOLCON_CAD TCOL ON (TCOL.BDCODEMP = PREPCALC.BDCODEMP AND \n "
              "TCOL.BDCODCOL = PREPCALC.BDCODCOL) \n LEFT OUTER JOIN VW_UNION_DADOS_CC CCDESC ON (CCDESC.BDCODEMP = "
              "PREPCALC.BDCODEMP AND \n CCDESC.BDCODCOL = PREPCALC.BDCODCOL AND \n CCDESC.BDORDEM  = "
              "PREPCALC.BDORDEM) \n WHERE \n PREPCALC.BDCODEMP = 1 AND \n PREPCALC.BDCODCOL = 5 AND \n "
              "PREPCALC.BDORDEM  = 1");
    // The statement is used as a derived table so that a single column can be read from it by
    // name. That also proves that the text runs on the schema as a subquery.
    EXPECT_EQ(UmAloc("select BDNOMCTA from (" + wOrdem + ")"), "Tomador Dez");
    EXPECT_EQ(UmAloc("select BDNOMCTA from (" + TPrepFNMGR::getSQLJaCadastradoOrdem(1, 5, 2) + ")"),
              "Empresa Um Ltda");
    // A number that does not exist gives no row, not a row of nulls.
    EXPECT_EQ(UmAloc("select BDNOMCTA from (" + TPrepFNMGR::getSQLJaCadastradoOrdem(1, 5, 9) + ")"), "-");

    // Opens the entry in the manager itself, so the getters below read the fields of entry 2.
    m->SelectHistoricoAlocacao(1, 5, 2);
    EXPECT_EQ(m->GetCommandText(),
              "select pfn.* from krhf_emp_tprepfn pfn where pfn.bdcodemp = 1 and pfn.bdcodcol = 5 and pfn.bdordem = 2");
    EXPECT_EQ(m->GetHORAENTRADA(), "08:30");
    // No call in this test gives this field a value, and the getter answers 0.
    EXPECT_EQ(m->GetCODCONTTI(), 0);

    TPanel data, hora, tomador;
    // The three captions come from one entry, with the date in Brazilian format and, for an entry
    // without a plan, the company's name in the place of the taker's.
    TPrepFNMGR::SetInfCaptionPanel(&FDono, 1, 5, 2, &data, &hora, &tomador);
    EXPECT_EQ(data.Caption(), "05/03/2024");
    EXPECT_EQ(hora.Caption(), "08:30");
    EXPECT_EQ(tomador.Caption(), "Empresa Um Ltda");
    // Panels passed as null are skipped, so a screen may ask for just the captions it shows.
    TPrepFNMGR::SetInfCaptionPanel(&FDono, 1, 5, 1, nullptr, nullptr, &tomador);
    EXPECT_EQ(tomador.Caption(), "Tomador Dez");
    // When entry 9 is not found the panel keeps its old caption. A caller that reuses panels has
    // to clear them if it wants an empty text.
    TPrepFNMGR::SetInfCaptionPanel(&FDono, 1, 5, 9, &data, nullptr, &tomador);
    EXPECT_EQ(tomador.Caption(), "Tomador Dez");
}

// Employee 6 has a normal payroll in 03/2024 and a taker's payroll in 05/2024, employee 5 has
// neither. Both kinds of payroll must count in the guards, so the rows are put in different
// tables.
TEST_F(PrepFNTest, GuardsOfCalculatedMonths) {
    ScriptAloc({"insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 6, 202403)",
                "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 6, 202405, 1)"});
    // The answer is the month after the last calculated one: asked for 202402, with 202405 as the
    // last payroll, it gives 202406, the first month open to changes.
    EXPECT_EQ(TPrepFNMGR::ReferenciaValidaParaHistorico(&FDono, 1, 6, 202402), "202406");
    // An empty text means that the month asked for can be used as it is. Here no payroll exists
    // from 202406 on, and in the next line the employee has none at all.
    EXPECT_EQ(TPrepFNMGR::ReferenciaValidaParaHistorico(&FDono, 1, 6, 202406), "");
    EXPECT_EQ(TPrepFNMGR::ReferenciaValidaParaHistorico(&FDono, 1, 5, 202401), "");
    EXPECT_FALSE(TPrepFNMGR::VerificaExisteFolhaNormal(&FDono, 1, 6, 202406, "Já calculado:"));
    // April has no payroll of its own, but the one of May is enough to answer true, since later
    // months count as well. An empty message asks for the answer without a dialog, which the next
    // line confirms.
    EXPECT_TRUE(TPrepFNMGR::VerificaExisteFolhaNormal(&FDono, 1, 6, 202404, ""));
    EXPECT_TRUE(DialogosRegistrados().empty());
    // With a message, the same question also opens a dialog that lists the calculated months from
    // the one asked for. The months of both payroll tables come in one list, one per line in
    // MM/YYYY.
    EXPECT_TRUE(TPrepFNMGR::VerificaExisteFolhaNormal(&FDono, 1, 6, 202401, "Já calculado:"));
    // Stops the test if the dialog is missing, since the next lines index the list.
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto, "Já calculado:\r03/2024\r05/2024");
    EXPECT_EQ(DialogosRegistrados()[0].Tipo, mtInformation);
    EXPECT_EQ(DialogosRegistrados()[0].Botoes, (TMsgDlgButtons{mbOK}));
    TPrepFNMGR* m = Mgr();
    // The company's data in force in the month decides, not a row of the month itself: 202404 uses
    // the row of 202001 with plan 7, 202405 uses its own row with plan 0, and 201912 comes before
    // the first row. The last two give false.
    EXPECT_TRUE(m->TemPlanoCentroCustos(1, 202404));
    EXPECT_FALSE(m->TemPlanoCentroCustos(1, 202405));
    EXPECT_FALSE(m->TemPlanoCentroCustos(1, 201912));
    // SetUp empties the allocation table alone, so payrolls left here would reach the tests that
    // follow.
    ScriptAloc({"delete from KRHF_EMP_TFOLHANORMAL", "delete from KRHF_EMP_TFOLHATOMADOR"});
}

// Each case puts rows in the manager's dataset as an import does and compares the messages of the
// validation, text and order included. A case with an empty list is as important as the others: it
// fixes what must be accepted.
TEST_F(PrepFNTest, ChecksOfImportedEntries) {
    // The entry already in the database for the two "já existe" cases: employee 6, on 01/02/2024.
    Mgr()->InserirHistoricoAlocacao(1, 6, 7, 10, 0, DiaAloc(1, 2, 2024), "");
    // A 0 in Centro or Tpcc and a zero date mean "leave the field unset", so the row is posted
    // with nulls there.
    struct Linha {
        int Col, Centro, Tpcc;
        TDateTime Data;
    };
    struct Caso {
        const char* Nome;
        bool Integracao;
        std::vector<Linha> Linhas;
        V Mensagens;
    };
    const TDateTime zero;
    // The limits are tested on both sides: the admission day 10/01 passes and 09/01 fails, the
    // dismissal day 15/03 passes and 16/03 fails. An unknown employee is reported in a manual
    // entry but not in an integration. In the conflict case the company and centre 10 compete for
    // 02/02, so both rows are reported, while the one of 03/02 is not; two rows with the same
    // centre on the same day give no message.
    const std::vector<Caso> casos{
        {"sem data", false, {{6, 7, 10, zero}}, {"Lançamento de histórico de alocação: data não informada!"}},
        {"colaborador inexistente", false, {{99, 7, 10, DiaAloc(1, 3, 2024)}},
         {"Lançamento de histórico de alocação: colaborador não existe na base de dados!"}},
        {"colaborador inexistente na integração", true, {{99, 7, 10, DiaAloc(1, 3, 2024)}}, {}},
        {"antes da admissão", false, {{5, 7, 10, DiaAloc(9, 1, 2024)}},
         {"Lançamento de histórico de alocação - data de entrada '09/01/2024', data de admissão '10/01/2024': data "
          "de entrada anterior a data de admissão!"}},
        {"no dia da admissão", false, {{5, 7, 10, DiaAloc(10, 1, 2024)}}, {}},
        {"no dia da rescisão", false, {{7, 7, 10, DiaAloc(15, 3, 2024)}}, {}},
        {"depois da rescisão", false, {{7, 7, 10, DiaAloc(16, 3, 2024)}},
         {"Lançamento de histórico de alocação: colaborador está demitido!"}},
        {"já existe no centro", true, {{6, 7, 20, DiaAloc(1, 2, 2024)}},
         {"Lançamento de histórico de alocação - data '01/02/2024': já existe no sistema um registro com a mesma "
          "data, não foi possível fazer a alocação no centro de custo/tomador (20)!"}},
        {"já existe na empresa", true, {{6, 0, 0, DiaAloc(1, 2, 2024)}},
         {"Lançamento de histórico de alocação - data '01/02/2024': já existe no sistema um registro com a mesma "
          "data, não foi possível fazer a alocação na empresa!"}},
        {"conflito", true, {{6, 0, 0, DiaAloc(2, 2, 2024)}, {6, 7, 10, DiaAloc(2, 2, 2024)}, {6, 7, 10, DiaAloc(3, 2, 2024)}},
         {"Lançamento de histórico de alocação - data '02/02/2024': não foi possível fazer a alocação na empresa, "
          "pois há um registro conflitante para ser importado na mesma data!",
          "Lançamento de histórico de alocação - data '02/02/2024': não foi possível fazer a alocação no centro de "
          "custo/tomador (10), pois há um registro conflitante para ser importado na mesma data!"}},
        {"iguais não conflitam", false, {{6, 7, 10, DiaAloc(4, 2, 2024)}, {6, 7, 10, DiaAloc(4, 2, 2024)}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Created without an owner, so the unique_ptr is the one to delete it. A new manager for
        // each case keeps the pending rows of one case out of the next.
        std::unique_ptr<TPrepFNMGR> m(TPrepFNMGR::CreateMgr(nullptr, true, c.Integracao));
        m->CheckAbreDataSetInicial();
        // Numbers from 10 on differ from entry 1 already stored for employee 6, and make the
        // number easy to recognise among the keys checked below.
        int ordem = 10;
        for (const Linha& l : c.Linhas) {
            m->Append();
            m->SetCODEMP(1);
            m->SetCODCOL(l.Col);
            m->SetORDEM(ordem++);
            // A null centre is what marks an allocation to the company, so a 0 must not be written
            // in its place.
            if (l.Centro) m->SetCODCENTRO(l.Centro);
            if (l.Tpcc) m->SetCODTPCC(l.Tpcc);
            if (l.Data.Val != 0) m->SetDATAENTRADA(l.Data);
            m->SetHORAENTRADA("00:00");
            // Post leaves the row pending in the dataset, which is what the validation reads;
            // nothing here applies it to the database, so the cases do not disturb each other.
            m->Post();
        }
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        V r;
        for (const auto& i : lista) {
            EXPECT_EQ(i.Tipo, tiAtencao);
            r.push_back(i.Mensagem);
        }
        EXPECT_EQ(r, c.Mensagens);
        // The admission message carries the bare key values, company, employee and number, while
        // the other messages carry labelled texts. Code that reads Chaves has to know both forms.
        // The IsEmpty test comes first because Item(0) needs an item.
        if (!lista.IsEmpty() && std::string(c.Nome) == "antes da admissão") {
            EXPECT_EQ(lista.Item(0).Chaves, (V{"1", "5", "10"}));
        } else if (!lista.IsEmpty()) {
            EXPECT_EQ(lista.Item(0).Chaves, (V{"Empresa: 1", "Colaborador: " + IntToStr(c.Linhas[0].Col)}));
        }
    }
}

// These methods differ in what they add around the filters: a limit by month, active employees,
// one entry number, or a join with the taker's payroll. Each text is compared in full and then
// opened, and the row count shows that it selects the right employees.
TEST_F(PrepFNTest, LatestEntryQueries) {
    TPrepFNMGR* m = Mgr();
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 0, DiaAloc(10, 1, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 7, 20, 0, DiaAloc(15, 3, 2024), "");
    m->InserirHistoricoAlocacao(1, 6, 0, 0, 0, DiaAloc(1, 2, 2023), "");
    // A taker's payroll for entry 1 of employee 5 and for no other, so the join with this table
    // leaves a single employee.
    ScriptAloc({"insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 5, 202401, 1)"});
    // Abre makes the call of the case; it is kept as a function because the methods have different
    // parameters.
    struct Caso {
        const char* Nome;
        std::function<void()> Abre;
        std::string Texto;
        int Linhas;
    };
    // Month 0 and empty filters add no condition. Filters lose their lower case, and gain the
    // prefix "p." where the table has an alias. The month becomes its first and last day for
    // SP_SOMENTE_ATIVOS, 202403 giving 03/01 to 03/31. "histórico" reads active employees instead
    // of entries, with the number passed in as a constant: it returns 3 rows because employee 7,
    // without entries, is active until 15/03. The last case has no rows because no proportions
    // were inserted.
    const std::vector<Caso> casos{
        {"tudo", [&] { m->Select_Calculo("", "", 0); },
         "select BDCODEMP,BDCODCOL, MAX(BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN  group by BDCODEMP,BDCODCOL", 2},
        {"filtros e mês", [&] { m->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 5", 202402); },
         "select BDCODEMP,BDCODCOL, MAX(BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN  where BDCODEMP = 1 and BDCODCOL = 5 "
         "and BDREF <= 202402 group by BDCODEMP,BDCODCOL",
         1},
        {"só o mês", [&] { m->Select_Calculo("", "", 202402); },
         "select BDCODEMP,BDCODCOL, MAX(BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN  where BDREF <= 202402 group by "
         "BDCODEMP,BDCODCOL",
         2},
        {"ativos por ordem", [&] { m->Select_Calculo2("p.BDCODEMP = 1", "p.BDCODCOL = 5", 2, 202403); },
         "select p.BDCODEMP,p.BDCODCOL,p.BDORDEM, MAX(p.BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN p join "
         "SP_SOMENTE_ATIVOS('03/01/2024','03/31/2024',1) s on (s.BDCODEMP = p.BDCODEMP and s.BDCODCOL = p.BDCODCOL) "
         " where p.BDCODEMP = 1 and p.BDCODCOL = 5 and p.BDORDEM = 2 and  p.BDREF <= 202403 group by p.BDCODEMP, "
         "p.BDCODCOL, p.BDORDEM",
         1},
        {"folha do tomador", [&] { m->Select_Calculo_FolhaComp("bdcodemp = 1", "", 202403); },
         "select p.BDCODEMP,p.BDCODCOL, MAX(p.BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN p  join KRHF_EMP_TFOLHATOMADOR "
         "t on (t.BDCODEMP = p.BDCODEMP and t.BDCODCOL = p.BDCODCOL and t.BDORDEM = p.BDORDEM) where p.BDCODEMP = 1 "
         "and p.BDREF <= 202403 group by p.BDCODEMP,p.BDCODCOL",
         1},
        {"histórico", [&] { m->Select_HistoricoColab("p.BDCODEMP = 1", "", 4, 202403); },
         "select p.BDCODEMP, p.BDCODCOL, cast(4 as Integer) BDORDEM, cast(null as Date) BDDATAENTRADA  from "
         "SP_SOMENTE_ATIVOS('03/01/2024','03/31/2024',1) p  where p.BDCODEMP = 1",
         3},
        {"proporcionalidades", [&] { m->Select_Proporcionalidades_Emp(1, 202403); },
         "select  BDPROPADMEMP, BDPROPRESEMP, BDPROPFEREMP, BDPROPSITEMP, BDPROPTOMEMP from VW_KRHF_BASE_TEMPPROP "
         "where BDCODEMP = 1",
         0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        c.Abre();
        EXPECT_EQ(m->GetCommandText(), c.Texto);
        EXPECT_EQ(m->RecordCount(), c.Linhas);
    }
    // Counts alone do not show which entry was taken. Up to 202402 the latest one is that of
    // 10/01, as the entry of 15/03 lies beyond the limit; Fields(2) is the MAX column.
    m->Select_Calculo("BDCODEMP = 1", "BDCODCOL = 5", 202402);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", m->GetInstanceFactory()->Fields(2).AsDateTime()), "10/01/2024");
    ScriptAloc({"delete from KRHF_EMP_TFOLHATOMADOR"});
}

TEST_F(PrepFNTest, MonthSplitWithTheTakersCityOfTheMonth) {
    TPrepFNMGR* m = Mgr();
    // Employee 5: the taker from 10/01, the centre from 11/03, the company from 21/03.
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 0, DiaAloc(10, 1, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 7, 20, 0, DiaAloc(11, 3, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 0, 0, 0, DiaAloc(21, 3, 2024), "");
    m->InserirHistoricoAlocacao(1, 6, 7, 10, 0, DiaAloc(1, 2, 2023), "");
    // Filters reach the stored procedure as quoted texts with the prefix COLCON., and an empty
    // filter goes as null.
    m->Select_Calculo_Prop("bdcodemp = 1", "", 202403, 0);
    EXPECT_EQ(m->GetCommandText(),
              "select CC.*, COL.BDNOMCOL,0 BDCODCONTTI, T.bdcodlotacao, endereco.bdcodcid from "
              "KRHF_SP_TPREPFN_CC_REF(202403,'COLCON.BDCODEMP = 1',null,1,null,null, 0) CC left outer join "
              "VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = CC.BDCODEMP and COL.BDCODCOL = CC.BDCODCOL) left outer "
              "join KRH_BASE_TCUSTOM T on (T.BDCODCENTRO = CC.bdcodcentro) and (T.BDCODTPCC = CC.bdcodtpcc) left outer "
              "join KRH_BASE_TCUSTOM_END ENDERECO on (ENDERECO.BDCODCENTRO = CC.BDCODCENTRO) and (ENDERECO.BDCODTPCC "
              "= CC.BDCODTPCC) and (ENDERECO.BDREFCUSTO = (select first 1 DATATOMADOR.BDREFCUSTO from "
              "KRH_BASE_TCUSTOM_END DATATOMADOR where (DATATOMADOR.BDCODCENTRO = ENDERECO.BDCODCENTRO) and "
              "(DATATOMADOR.BDCODTPCC = ENDERECO.BDCODTPCC) and (DATATOMADOR.BDREFCUSTO <= 202403)ORDER BY "
              "DATATOMADOR.BDREFCUSTO DESC ))");
    // One text per row: employee, centre, start, days over payroll days, share, city, lotação,
    // name and rest days. A null field leaves an empty place, hence the double blanks in the
    // expected values.
    V r;
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(IntToStr(m->GetCODCOL()) + " " + m->FN("BDCODTPCC").AsString() + " " +
                    FormatDateTime("dd/mm", m->GetDATAENTRADA()) + " " + m->FN("BDTEMPO").AsString() + "/" +
                    m->FN("BDTEMPOFN").AsString() + " " + CurrToStrDot(m->FN("BDPERCFN").AsCurrency()) + " " +
                    m->FN("BDCODCID").AsString() + " " + m->FN("BDCODLOTACAO").AsString() + " " +
                    m->FN("BDNOMCTA").AsString() + " " + m->FN("BDTOTDSR").AsString());
    // The query has no order of its own, so the rows are sorted as text. March splits into 1 to
    // 10, 11 to 20 and 21 to 31, which is 10, 10 and 11 days of 31. Rounding gives 32.2581 twice
    // and 35.4839, a total of 100.0001, so one share is cut to 32.258.
    std::sort(r.begin(), r.end());
    // The taker's address of March (city 200), not the earlier nor the later one; 31 days, 5 Sundays;
    // the shares rounded so that the month adds up to 100.
    EXPECT_EQ(r, (V{"5  21/03 11/31 35.4839   Empresa Um Ltda 5", "5 10 10/01 10/31 32.2581 200 L10 Tomador Dez 5",
                    "5 20 11/03 10/31 32.258   Centro Vinte 5", "6 10 01/02 31/31 100 200 L10 Tomador Dez 5"}));
    EXPECT_EQ(m->GetCODCONTTI(), 0);
    // A month of the earlier address; the split cut to the days employed (admitted on 10/01).
    m->Select_Calculo_Prop("BDCODEMP = 1", "BDCODCOL = 5", 202401, 1);
    // With the last argument 1 the days before admission are left out: 10 to 31 January is 22
    // days, and they are the whole 100 per cent. The city is 100 because the address of 202301 is
    // the latest one up to 202401.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDCODCID").AsInteger(), 100);
    EXPECT_EQ(m->FN("BDTEMPO").AsInteger(), 22);
    EXPECT_EQ(m->FN("BDTEMPOFN").AsInteger(), 22);
    EXPECT_EQ(CurrToStrDot(m->FN("BDPERCFN").AsCurrency()), "100");

    // The host's screens told apart by class name.
    TDonoAloc previsao(nullptr, "TfrCalculoIndPrevResc");
    // The manager's owner will be this panel, and the screen is one level above it, so the screen
    // has to be found through the chain of owners. Being declared after its owner, the panel is
    // also destroyed before it.
    TDonoAloc painel(&previsao, "TPanel");
    std::unique_ptr<TPrepFNMGR> f(TPrepFNMGR::CreateMgr(&painel, false, false));
    f->Select_Calculo_Prop("", "BDCODCOL = 5", 202403, 1);
    // The screen's name adds the two last arguments, 'TRUE' and 1, which the call with an ordinary
    // owner did not have. The empty company filter is passed as null.
    EXPECT_NE(f->GetCommandText().find("KRHF_SP_TPREPFN_CC_REF(202403,null,'COLCON.BDCODCOL = 5',1,null,null, 1, "
                                       "'TRUE', 1) CC "),
              std::string::npos);
    EXPECT_EQ(f->RecordCount(), 3);
    TDonoAloc rateio(nullptr, "TRateioFolhaTomadorIntermitente");
    std::unique_ptr<TPrepFNMGR> i(TPrepFNMGR::CreateMgr(&rateio, false, false));
    std::vector<std::string> wSQL;
    SetObservadorSQL([&](const std::string& s) { wSQL.push_back(s); });
    // The text is taken from the observer and not from the manager, so it can be checked even if
    // the statement fails to run. An exception is therefore accepted here, and the observer is
    // removed after the block, a place reached in both cases.
    try {
        i->Select_Calculo_Prop("BDCODEMP = 1", "", 202403, 1);
    } catch (const Exception&) {
        // The intermittent split is read from KRH_SP_RATEIO_INTERMITENTE, a procedure of the
        // intermittent convocations.
    }
    SetObservadorSQL(nullptr);
    ASSERT_FALSE(wSQL.empty());
    // The first 147 characters are exactly the expected beginning; a change to that text has to
    // change the number too.
    EXPECT_EQ(wSQL.front().substr(0, 147),
              "select CC.*, COL.BDNOMCOL, T.BDCODLOTACAO, endereco.bdcodcid from KRH_SP_RATEIO_INTERMITENTE(202403,"
              "'COLCON.BDCODEMP = 1',null) CC left outer join ");
}

TEST_F(PrepFNTest, ProvisionCityAndRedistributionQueries) {
    TPrepFNMGR* m = Mgr();
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 0, DiaAloc(10, 1, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 0, 0, 0, DiaAloc(16, 3, 2024), "");
    m->InserirHistoricoAlocacao(1, 6, 7, 20, 0, DiaAloc(1, 2, 2023), "");
    // Run on dmRHEmpresaConsulta, the module that a manager made by Mgr() works with, as the
    // filter below reads this table through that manager. The old rows are deleted first, so the
    // list holds employee 5 and nobody else.
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  V{"delete from TEMP_FILTRO_COLCON_REL",
                    "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 5)"},
                  "dmRHEmpresaConsulta"),
              "");
    // A filter with a subquery and quotes of its own, the hard case for a filter that travels
    // inside a quoted argument. The quotes around EDCOL have to be doubled, and the prefix COLCON.
    // goes on the outer BDCODCOL but not on T.BDCODCOL, which belongs to the subquery.
    const std::string wMulti = "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')";
    m->Select_CalcProvisao("BDCODEMP = 1", wMulti, 202403);
    const std::string s = m->GetCommandText();
    // 99 is the length of the expected beginning. The rest of the statement is checked by a
    // search, with the whole text printed if it fails.
    EXPECT_EQ(s.substr(0, 99), "select FNT.BDCODEMP, FNT.BDCODCOL, FNT.BDORDEM, FNT.BDCODCENTRO, FNT.BDCODTPCC, "
                               "FNT.BDDATAENTRADA, ");
    EXPECT_NE(s.find("from KRHF_SP_TPREPFN_CC_REF(202403, 'COLCON.BDCODEMP = 1', 'COLCON.BDCODCOL in (select "
                     "T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = ''EDCOL'')', 1, '03/01/2024', "
                     "'03/31/2024') FNT  left outer join centros_tpcc centro on ((centro.BDCODCENTRO = "
                     "FNT.BDCODCENTRO and centro.BDCODTPCC = FNT.BDCODTPCC)) left outer join VW_KRH_BASE_TCUSTOM_GPS "
                     "CC on (CC.BDCODCENTRO = FNT.BDCODCENTRO and CC.BDCODTPCC = FNT.BDCODTPCC) left outer join "
                     "VW_TCNAE_REF CNAE on (CNAE.BDCODCNAE = CC.BDCODCNAE) "),
              std::string::npos)
        << s;
    V r;
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(IntToStr(m->FN("BDCODCOL").AsInteger()) + " " + m->FN("BDCODTPCC").AsString() + " " +
                    m->FN("BDTEMPO").AsString() + " " + m->FN("BDCODFPAS").AsString() + " " +
                    CurrToStrDot(m->FN("BDPERTERC").AsCurrency()) + " " + m->FN("BDDADPERTOM").AsString() + " " +
                    m->FN("bdctalon").AsString());
    std::sort(r.begin(), r.end());
    // Employee 5 has 15 days at the taker and 16 at the company, and employee 6 is left out by the
    // list. The company's row has no centre data, so its code is empty and its percentage 0. The
    // taker's BDDADPERTOM was stored as null and comes back as 0.
    EXPECT_EQ(r, (V{"5  16  0 0 ", "5 10 15 515 5.8 0 1.10"}));

    // Both dates are the last day of the month, so this gives the allocation in force at the end
    // of March and not the split of the month.
    m->Select_Cidade("bdcodemp = 1", "", 202403);
    EXPECT_EQ(m->GetCommandText(),
              "select PR.BDCODEMP, PR.BDCODCOL, PR.BDCODCENTRO, PR.BDCODTPCC, CC.BDCNPJTOM from "
              "KRHF_SP_TPREPFN_REF(202403,'COLCON.BDCODEMP = 1', null,'03/31/2024','03/31/2024') PR left outer join "
              "KRH_BASE_TCUSTOM CC on (CC.BDCODCENTRO = PR.BDCODCENTRO and CC.BDCODTPCC = PR.BDCODTPCC) ");
    m->Select_Cidade("BDCODEMP = 1", "BDCODCOL = 6", 202403);
    ASSERT_EQ(m->RecordCount(), 1);
    // The entry of 01/02/2023 is still the one in force thirteen months later, since no newer one
    // replaced it.
    EXPECT_EQ(m->FN("BDCODTPCC").AsInteger(), 20);

    m->Select_ProcessoLancaAlocacaoNovo("BDCODEMP = 1", "BDCODCOL = 5", 202403);
    EXPECT_NE(m->GetCommandText().find("from KRHF_SP_TPREPFN_CC_REF(202403,'COLCON.BDCODEMP = 1','COLCON.BDCODCOL = "
                                       "5',1,null,null,0,'FALSE') CC left outer join VW_KRH_EMP_TCOLCON_CAD COL on "),
              std::string::npos);
    // The list still holds the rows of the provision query and is used again.
    r.clear();
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(m->FN("BDDESCCC").AsString() + "|" + m->FN("BDDESCCCANTES").AsString() + "|" +
                    m->FN("BDSTATUS").AsString() + "|" + m->FN("BDVERIFICACAO").AsString() + "|" +
                    CurrToStrDot(m->FN("BDPERC").AsCurrency()) + "|" + m->FN("BDNOMCOL").AsString());
    // Not sorted here, so the order of the query is checked as well. The shares are 15/31 =
    // 48.3871 and 16/31 = 51.6129. The current and the "ANTES" description start out equal, with
    // status 0 and FALSE, and the company appears as "[Empresa]" in the place of a centre code.
    EXPECT_EQ(r, (V{"10 - Tomador Dez|10 - Tomador Dez|0|FALSE|48.3871|Élcio",
                    "[Empresa] - Empresa Um Ltda|[Empresa] - Empresa Um Ltda|0|FALSE|51.6129|Élcio"}));
}

// One situation for each employee: 5 admitted in January with two entries, 6 on leave in March, 7
// dismissed in March. Each consultation must pick its own part of them.
TEST_F(PrepFNTest, ConsultationsOfTheHostsMonth) {
    TPrepFNMGR* m = Mgr();
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 0, DiaAloc(10, 1, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 7, 20, 0, DiaAloc(11, 3, 2024), "");
    m->InserirHistoricoAlocacao(1, 6, 0, 0, 0, DiaAloc(1, 2, 2023), "");
    m->InserirHistoricoAlocacao(1, 7, 7, 10, 0, DiaAloc(1, 2, 2023), "");
    // A situation that starts inside the month and has no end date, which makes employee 6 the one
    // on leave.
    ScriptAloc({"insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDCODSIT, BDDATAINISEFIP, BDDATAINISIT) values "
                "(1, 6, 15, '2024-03-05', '2024-03-05')"});
    // The consultations receive no month, they take it from the global WP_REFERENCIA. It must be
    // set before the first call and stay set until the end of the test.
    CompetenciaAloc ref(202403);
    std::string s;
    // Employee 0 means the whole company. The statement comes back through the last parameter and
    // is also the one the manager has opened.
    m->getConsultaIndividual(1, 0, s);
    EXPECT_EQ(s, "select dcc.*, tpl.bddescricao from vw_union_dados_cc dcc join tipos_lancamentos_padrao tpl on "
                 "tpl.bdcodtipo = dcc.bdcodtipo where dcc.bdcodemp = 1 order by dcc.bdcodemp, dcc.bdcodcol, "
                 "dcc.bddataentrada desc, dcc.bdhoraentrada desc ");
    EXPECT_EQ(m->GetCommandText(), s);
    EXPECT_EQ(m->RecordCount(), 4);
    m->getConsultaIndividual(1, 5, s);
    EXPECT_EQ(m->RecordCount(), 2);
    // The order is by descending date, so the current row after opening is the newest entry, that
    // of 11/03.
    EXPECT_EQ(m->FN("BDNOMCTA").AsString(), "Centro Vinte");
    EXPECT_EQ(m->FN("bddescricao").AsString(), "Lançamento padrão");

    // These consultations share one signature, so a pointer to the method is enough to call them
    // in a loop. Inicio is compared as the beginning of the statement, which leaves the rest of
    // the long texts free.
    struct Caso {
        const char* Nome;
        void (TPrepFNMGR::*Abre)(int, std::string&);
        const char* Inicio;
        V Colaboradores;
    };
    // Employees are listed with their situation after them when there is one, and 5 appears twice
    // because each entry is a row. Employee 7, dismissed on 15/03, still counts as active in March
    // and also as dismissed in the month. Nobody was admitted in March, so that list is empty. "7
    // 0" shows the constant 0 that the query of dismissed employees puts in place of a situation.
    const std::vector<Caso> casos{
        {"geral", &TPrepFNMGR::getConsultaGeral,
         "select X.*, Y.BDCODSIT, resc.bddatarescisao from VW_UNION_DADOS_CC X join tipos_lancamentos_padrao tpl on "
         "tpl.bdcodtipo = X.bdcodtipo left outer join (select SIT.BDCODEMP, SIT.BDCODCOL, max(SIT.bdcodsit) BDCODSIT "
         "from KRH_EMP_TSITCOL SIT where SIT.BDCODEMP = 1 and ((sit.BDDATAINISEFIP between '03/01/2024' AND "
         "'03/31/2024') or (sit.BDDATAFIMSIT between '03/01/2024' AND '03/31/2024') or (sit.BDDATAINISEFIP < "
         "'03/01/2024' and (sit.BDDATAFIMSIT is null or sit.BDDATAFIMSIT > '03/31/2024'))) group by SIT.BDCODEMP, "
         "SIT.BDCODCOL) Y on (Y.BDCODEMP = X.BDCODEMP and Y.BDCODCOL = X.BDCODCOL) left outer join krh_emp_trescisao "
         "resc on (resc.bdcodemp = X.bdcodemp and resc.bdcodcol = X.bdcodcol and resc.bddatarescisao < "
         "'03/01/2024')  where X.BDCODEMP = 1",
         {"5", "5", "6 15", "7"}},
        {"ativos", &TPrepFNMGR::getSomenteAtivos,
         "select Y.*, sit2.bdcodsit, CAST(NULL AS DATE) BDDATARESCISAO from VW_UNION_DADOS_CC Y join "
         "tipos_lancamentos_padrao tpl on tpl.bdcodtipo = Y.bdcodtipo  join SP_SOMENTE_ATIVOS('03/01/2024', "
         "'03/31/2024',1) x on (x.bdcodemp = y.bdcodemp and x.bdcodcol = y.bdcodcol)left outer join",
         {"5", "5", "6 15", "7"}},
        {"admitidos", &TPrepFNMGR::getSomenteAdmitidosMes, "select Y.*, SIT2.bdcodsit, resc.bddatarescisao", {}},
        {"afastados", &TPrepFNMGR::getSomenteAfastados,
         "select Y.*, SIT2.BDCODSIT, CAST(NULL as DATE) BDDATARESCISAO from VW_UNION_DADOS_CC Y join "
         "tipos_lancamentos_padrao tpl on tpl.bdcodtipo = Y.bdcodtipo  join KRH_SP_DADOS_SITUACAO('BDCODEMP = "
         "1',null,'03/01/2024', '03/31/2024') x on",
         {"6 15"}},
        {"demitidos", &TPrepFNMGR::getSomenteDemitidos, "select Y.*, resc.bddatarescisao, 0 bdcodsit", {"7 0"}},
        {"demitidos no mês", &TPrepFNMGR::getSomenteDemitidosMes, "select Y.*, SIT2.bdcodsit, CAST(NULL", {"7"}},
        // Entries of the month, or each employee's latest before it.
        {"com lançamento no mês", &TPrepFNMGR::getSomenteComLancamentoMes, "select Y.*, SIT2.bdcodsit, resc.",
         {"5", "5", "6 15", "7"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        (m->*c.Abre)(1, s);
        // Cuts the statement to the length of the expected beginning before comparing.
        EXPECT_EQ(s.substr(0, std::string(c.Inicio).size()), c.Inicio);
        V r;
        for (m->First(); !m->Eof(); m->Next())
            r.push_back(IntToStr(m->GetCODCOL()) +
                        (m->FN("BDCODSIT").IsNull() ? std::string() : " " + m->FN("BDCODSIT").AsString()));
        // The consultations have different orders, or none that matters here, so the employees are
        // compared as a sorted list.
        std::sort(r.begin(), r.end());
        EXPECT_EQ(r, c.Colaboradores);
    }
    // The situation must not stay behind: SetUp does not touch this table, and the active and
    // leave filters of other tests would see it.
    ScriptAloc({"delete from KRH_EMP_TSITCOL"});
}

TEST_F(PrepFNTest, AllocationReportOfAMonth) {
    TPrepFNMGR* m = Mgr();
    // Employee 5: an earlier entry and entries of the month; employee 6: an earlier one and one on
    // the first day of the month, at two times.
    m->InserirHistoricoAlocacao(1, 5, 7, 10, 0, DiaAloc(10, 1, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 7, 20, 0, DiaAloc(11, 3, 2024), "");
    m->InserirHistoricoAlocacao(1, 5, 0, 0, 0, DiaAloc(21, 3, 2024), "");
    m->InserirHistoricoAlocacao(1, 6, 7, 20, 0, DiaAloc(1, 2, 2023), "");
    m->InserirHistoricoAlocacao(1, 6, 7, 10, 1, DiaAloc(1, 3, 2024), "08:00");
    m->InserirHistoricoAlocacao(1, 6, 0, 0, 1, DiaAloc(1, 3, 2024), "13:00");
    // Alphabetical order, by the Portuguese collation of the name: Abel before Élcio.
    EXPECT_TRUE(m->getRelatorioAlocacao("BDCODEMP = 1", "", 0, 0, 0, 0, 202403, 1, tcTodosFuncionarios));
    // The argument 1 before the employee class asks for the order by name; with 0, as further
    // below, the order is by employee code.
    EXPECT_NE(m->GetCommandText().find(" order by VET.BDCODEMP, COLCAD.BDNOMCOLUPPER COLLATE WIN_PTBR, VET.BDCODCOL, "
                                       "VET.BDCODCENTRO, VET.BDDATAENTRADA, VET.BDHORAENTRADA, VET.BDCODTPCC "),
              std::string::npos);
    {
        // Five rows, two for Abel and three for Élcio. The same rows come in the second report in
        // another order.
        V nomes;
        for (m->First(); !m->Eof(); m->Next()) nomes.push_back(m->FN("BDNOMCOL").AsString());
        EXPECT_EQ(nomes, (V{"Abel", "Abel", "Élcio", "Élcio", "Élcio"}));
    }
    EXPECT_TRUE(m->getRelatorioAlocacao("BDCODEMP = 1", "", 0, 0, 0, 0, 202403, 0, tcTodosFuncionarios));
    const std::string s = m->GetCommandText();
    // The report joins two sets: the latest entry before the month and the entries of the month.
    // The first set leaves out an employee with an entry on the first day, since the earlier
    // allocation then covers no day of the month. That is why the entry of employee 6 from
    // 01/02/2023 is absent, while employee 5 keeps the one of 10/01.
    EXPECT_NE(s.find("from KRHF_EMP_TPREPFN VET where VET.BDREFENTRADA < 202403  and VET.BDCODEMP = 1 and not exists "
                     "(select X.BDCODEMP, X.BDCODCOL, X.BDDATAENTRADA from KRHF_EMP_TPREPFN X where X.BDCODEMP = "
                     "VET.BDCODEMP and X.BDCODCOL = VET.BDCODCOL and X.BDDATAENTRADA = '03-01-2024') group by "
                     "VET.BDCODEMP, VET.BDCODCOL union select VET.BDCODEMP, VET.BDCODCOL, VET.BDDATAENTRADA from "
                     "KRHF_EMP_TPREPFN VET where VET.BDREFENTRADA = 202403  and VET.BDCODEMP = 1 ) VET2 "),
              std::string::npos)
        << s;
    EXPECT_NE(s.find(" order by VET.BDCODEMP, VET.BDCODCOL, VET.BDCODCENTRO, VET.BDDATAENTRADA, VET.BDHORAENTRADA, "
                     "VET.BDCODTPCC "),
              std::string::npos);
    // The centre comes before the date in the order, which puts 21/03 ahead of 10/01 and 13:00
    // ahead of 08:00. The BDTIPO of the report is not the type of the entry: employee 5 was
    // written with type 0 throughout, yet the rows show 1 for taker 10 and the company and 0 for
    // centre 20, as the centre table has it.
    V r;
    for (m->First(); !m->Eof(); m->Next())
        r.push_back(m->FN("BDNOMCOL").AsString() + " " + FormatDateTime("dd/mm", m->FN("BDDATAENTRADA").AsDateTime()) +
                    " " + m->FN("BDHORAENTRADA").AsString() + " " + m->FN("BDNOMCTA").AsString() + " " +
                    m->FN("BDTIPO").AsString() + " " + CurrToStrDot(m->FN("BDHORASDIARIASCOL").AsCurrency()));
    // By employee; null plans (the company) first within an employee; each allocation once.
    EXPECT_EQ(r, (V{"Élcio 21/03 00:00 Empresa Um Ltda 1 7.3333", "Élcio 10/01 00:00 Tomador Dez 1 7.3333",
                    "Élcio 11/03 00:00 Centro Vinte 0 7.3333", "Abel 01/03 13:00 Empresa Um Ltda 1 7.3333",
                    "Abel 01/03 08:00 Tomador Dez 1 7.3333"}));
    // One employee, a situation filter and a class that nobody has.
    EXPECT_TRUE(m->getRelatorioAlocacao("BDCODEMP = 1", "BDCODCOL = 5", 0, 0, 0, 0, 202403, 0, tcSomenteAtivos));
    // The filter by active employees adds a join but must not multiply or lose rows: the three of
    // employee 5 remain.
    EXPECT_EQ(m->RecordCount(), 3);
    EXPECT_NE(m->GetCommandText().find("join  SP_SOMENTE_ATIVOS"), std::string::npos);
    // The answer tells whether the report has rows. A class 3 that no employee has gives false
    // without an exception, and the statement can still be read from the manager afterwards.
    EXPECT_FALSE(m->getRelatorioAlocacao("BDCODEMP = 1", "", 3, 0, 0, 0, 202403, 0, tcTodosFuncionarios));
    EXPECT_NE(m->GetCommandText().find("where  COL_REF.BDCODCLA = 3 order by VET.BDCODEMP, VET.BDCODCOL"),
              std::string::npos);
}
