// The lookups of one contract or person and the consultation of a company's contracts, run on
// the schema: the earliest registration row when all are later, the user's companies only, the
// highest employee and contributor, the repeated CPF question and the checked imported dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

// Seeds two small companies once for the suite and lets the tests put the manager's lookups to
// them. The tests share these rows and the global WP_REFERENCIA, so a test that changes the
// competence or a contract's CPF puts the old value back before it ends.
class LookupsColConTest : public DbTest {
protected:
    // This static hides the one in DbTest, which gtest then no longer calls by itself. It is
    // called by hand, ahead of the first insert.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The gaps matter as much as the rows. Contract 2 has no contributor flag, no registration
        // number, no class and no social name, so it shows what the queries do with missing data.
        // Contract 1 has two allocations, from 10 January 2020 and from 1 July 2023, so a question
        // about August 2023 has to choose between them.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Empresa Dois')",
            // 1 employee, 2 without the flag (an employee), 900000 a contributor; 3 in company 2.
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL, "
            "BDMATRICULA) values (1, 1, 0, '11111111111', '2020-01-10', '1990-05-04', 'M1')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL) "
            "values (1, 2, null, '22222222222', '2023-06-05', '1991-01-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
            "(1, 900000, 1, '33333333333', '2021-01-01')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL) values "
            "(2, 3, 0, '44444444444', '2021-01-01')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Um')",
            // 2 has registration rows only after the competence of June 2023.
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202308, "
            "'Dois Agosto')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202312, "
            "'Dois Dezembro')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 900000, 202101, "
            "'Contribuinte')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (2, 3, 202101, 'Tres')",
            // User 5 may see company 1 only.
            "insert into TUSUARIO_EMPRESA (BDCODUSU, BDCODEMP) values (5, 1)",
            // The contributor's class is of a contributor group; the employee's a plain one.
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (2, 'Autônomo', 2)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 900000, 202101, 2)",
            "insert into KRH_EMP_TCOLCON_FIS (BDCODEMP, BDCODCOL, BDREFCOL, BDNMSOCIAL, BDGERARNMSOCIAL) values (1, 1, "
            "202001, 'Uma', 'TRUE')",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA) values (1, 1, 1, '2020-01-10')",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA) values (1, 1, 2, '2023-07-01')",
            // Company 1 is listed to the report product; company 2 is not.
            "update TEMPRESAS set BDQEVREPORT = 'true', BDCODWEB = 77 where BDCODEMP = 1",
        });
    }
};

TEST_F(LookupsColConTest, CompanyConsultationTakesTheEarliestLaterRowAndTheUsersCompanies) {
    const int wRef = WP_REFERENCIA;
    // In June 2023 contract 2 has no registration row yet; its rows are of 202308 and 202312. A
    // query that took rows up to the competence and nothing else would lose the contract, while
    // the expected answer is the nearer one, 'Dois Agosto'.
    WP_REFERENCIA = 202306;
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SetUsuario(5);
    // Company 0 sets no company condition, so the user's list alone narrows the result to company
    // 1: contracts 1, 2 and 900000, the contributor included.
    m->getConsultaColaboradoresEmpresa(0, 0);
    EXPECT_EQ(m->RecordCount(), 3);   // company 2 is not the user's
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(2)}));
    EXPECT_EQ(m->FieldByName("BDNOMCOL").AsString(), "Dois Agosto");
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(1)}));
    EXPECT_EQ(m->FieldByName("BDMATRICULA").AsString(), "M1");
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(900000)}));
    EXPECT_EQ(m->FieldByName("BDMATRICULA").AsString(), "eSocial V. 2.5 Sem Matrícula");
    // Asking for company 2 still shows only the user's companies.
    m->getConsultaColaboradoresEmpresa(2, 0);
    // Company 2 does have a contract, number 3, so the empty result comes from the user's rights
    // and not from a lack of data.
    EXPECT_TRUE(m->Eof());
    // Admitted in the month: 2 only.
    m->getConsultaColaboradoresEmpresa(1, 3);
    // Contract 2 was admitted on 5 June 2023, inside competence 202306; the other two date from
    // 2020 and 2021.
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDCODCOL").AsInteger(), 2);
    m->SetUsuario(0);
    WP_REFERENCIA = wRef;
}

TEST_F(LookupsColConTest, HighestEmployeeAndContributor) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectMaxColaborador(1);   // a contract without the flag counts as an employee
    // Contracts 1 and 2 are returned with the highest first. The contributor's 900000 is the
    // largest code in the company and must not win here.
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FieldByName("BDCODCOL").AsInteger(), 2);
    m->SelectMaxContribuinte(1);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDCODCOL").AsInteger(), 900000);
    m->SelectMaxContribuinte(2);
    EXPECT_TRUE(m->Eof());
    EXPECT_TRUE(m->Select_Adm(1, 1));
    EXPECT_FALSE(m->Select_Adm(1, 99));
}

// The manager can answer a repeated question from its open row. To prove it, the row is changed in
// the database between two equal calls: a fresh query would no longer find the CPF and would
// return false, so a second true can only come from the row already open.
TEST_F(LookupsColConTest, RepeatedCpfRunsNoQueryAndImportedDatesAreChecked) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    const TDateTime nasc = EncodeDate(1990, 5, 4), adm = EncodeDate(2020, 1, 10);
    ASSERT_TRUE(m->GetEmpresaColaborador_ImportacaoMG("11111111111", nasc, adm));
    const std::string wTexto = m->GetCommandText();
    EXPECT_NE(wTexto.find("BDCPFCOL = '11111111111' and BDDATAADMCOL = '01/10/2020'"), std::string::npos);
    // The open row answers the same question: the text is not replaced by another open.
    Script({"update KRH_EMP_TCOLCON set BDCPFCOL = 'x' where BDCODEMP = 1 and BDCODCOL = 1"});
    EXPECT_TRUE(m->GetEmpresaColaborador_ImportacaoMG("11111111111", nasc, adm));
    // The CPF goes back before the calls by name and CPF below, which need to find contract 1
    // again.
    Script({"update KRH_EMP_TCOLCON set BDCPFCOL = '11111111111' where BDCODEMP = 1 and BDCODCOL = 1"});
    // A quote in the CPF stays inside the literal.
    EXPECT_FALSE(m->GetEmpresaColaborador_ImportacaoMG("1' or '1' = '1", nasc, adm));
    // Company and contract are the same in both calls, so the different answers come from the
    // third argument alone.
    EXPECT_TRUE(m->GetEmpresaColaborador_ImportacaoMG(1, 1, 0));
    EXPECT_FALSE(m->GetEmpresaColaborador_ImportacaoMG(1, 1, 4));

    // The dates are day first, admission and then birth. Read month first, 10/01/2020 would be 1
    // October and not this contract's 10 January.
    m->Select_ImportacaoPis("Um", "11111111111", "10/01/2020", "04/05/1990");
    ASSERT_FALSE(m->Eof());
    EXPECT_EQ(m->FieldByName("BDCODCOL").AsInteger(), 1);
    // The birth date stays valid throughout, so the error must come from the admission date.
    for (const char* d : {"", "31/02/2020", "2020-01-10'"}) {
        SCOPED_TRACE(d);
        EXPECT_THROW(m->Select_ImportacaoPis("Um", "11111111111", d, "04/05/1990"), EConvertError);
    }
}

// These lookups are run mainly to have the server accept their SQL. The columns tested come from
// joined data and would be absent if a join or its select item were dropped.
TEST_F(LookupsColConTest, EditLookupsRunOnTheSchema) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectEditColCon(1, 1, 202306);
    EXPECT_TRUE(m->TemCampo("BDGRUPOCLA"));
    m->SelectConsultaSituacao(1, 1);
    m->Select_EditVinculosContratos(1, 1);
    EXPECT_TRUE(m->TemCampo("BDCODCOLVINC"));
    m->Select_LoadListaObjetos(1, 1, 202306);
    m->Select_ImportacaoPis(1, 1);
    EXPECT_FALSE(m->Eof());
}

TEST_F(LookupsColConTest, MonthlyCountsByCompany) {
    Script({"insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(2, 3, '2023-06-20', 202306)"});
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // One loop drives three methods of equal signature through member pointers. In June 2023
    // contract 2 is admitted on the 5th and contract 3 leaves on the 20th. BDATIVOSANT is
    // therefore 1 for company 1, where the new contract is not counted yet, and 1 for company 2,
    // where contract 3 still is.
    struct Caso {
        const char* Nome;
        void (TRH_COLCONMGR::*Metodo)(const std::string&, int);
        const char* Coluna;
        int Emp1, Emp2;   // -1: no row for the company
    } casos[] = {
        // The contributor never counts; 2 (no flag) is admitted in June 2023.
        {"admitidos", &TRH_COLCONMGR::SelectTotalAdmitidosMes, "BDADM", 1, -1},
        {"ativos", &TRH_COLCONMGR::SelectTotalAtivosMes, "BDATIVOSANT", 1, 1},
        {"demitidos", &TRH_COLCONMGR::SelectTotalDemitidosMes, "BDDEM", -1, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        (m->*c.Metodo)("", 202306);
        for (int emp : {1, 2}) {
            const int esperado = emp == 1 ? c.Emp1 : c.Emp2;
            // A company with nothing to count has no row at all, not a row with zero, so a caller
            // has to be ready for a failed search.
            EXPECT_EQ(m->SearchKey("BDCODEMP", {Variant(emp)}), esperado >= 0) << emp;
            if (esperado >= 0) { EXPECT_EQ(m->FieldByName(c.Coluna).AsInteger(), esperado); }
        }
        (m->*c.Metodo)("bdcodemp = 2", 202306);
        // The condition travels to the procedure as quoted text, in capitals and qualified with X.
        EXPECT_NE(m->GetCommandText().find("('X.BDCODEMP = 2', 202306)"), std::string::npos);
        EXPECT_FALSE(m->SearchKey("BDCODEMP", {Variant(1)}));
    }
}

namespace {

// Keeps the dataset's own field order, because the test compares the columns by position as well
// as by name.
std::vector<std::string> LookupsColunas(TRH_COLCONMGR* m) {
    std::vector<std::string> v;
    TClientDataSet* d = m->GetInstanceFactory();
    for (int i = 0; i < d->FieldCount(); ++i) v.push_back(d->Fields(i).FieldName());
    return v;
}

}  // namespace

// Company 0: an empty result whose columns give the grid its shape, with each consultation's own
// differences (no reason columns and a date for the new reason in the first; BDSTATUSES and no
// social name in the second).
TEST_F(LookupsColConTest, ConsultationsOfCompanyZeroOpenTheirTypedShapes) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    std::string sql;
    m->getConsultaColaboradores(0, sql);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(LookupsColunas(m),
              (std::vector<std::string>{"BDCODEMP", "BDCODCOL", "BDNOMCOL", "BDCODCLA", "BDDATAADMCOL", "BDCPFCOL",
                                        "BDPISCOL", "BDTIPOCOL", "BDDATARESCISAO", "BDDESCCLA", "BDSALBASECOL",
                                        "BDCODSIT", "BDCODTFUC", "BDDESCTFUC", "BDSTATUSQC", "BDSTATUS_ES",
                                        "BDINTESOCIAL", "BDDATAENTRADA", "BDNMSOCIAL", "BDGERARNMSOCIAL",
                                        "BDNOVADATAADMRT", "BDNOVADATARESCISAO", "BDNOVOCODPRES", "BDCODCENTRO",
                                        "BDCODTPCC", "BDNOMSETOR"}));
    EXPECT_EQ(m->FieldByName("BDNOVOCODPRES").DataType(), ftDate);
    EXPECT_EQ(m->FieldByName("BDNOMCOL").Size(), 70);
    EXPECT_EQ(m->FieldByName("BDGERARNMSOCIAL").Size(), 3);
    EXPECT_EQ(m->FieldByName("BDNOMSETOR").Size(), 200);
    EXPECT_EQ(m->FieldByName("BDCODEMP").DataType(), ftInteger);
    m->getConsultaColCon(0, sql, tcfcTodos);
    EXPECT_TRUE(m->TemCampo("BDSTATUSES"));
    EXPECT_FALSE(m->TemCampo("BDNMSOCIAL"));
    EXPECT_EQ(m->FieldByName("BDDESCPRES").Size(), 60);
    // The same column name holds a date in the first consultation and an integer here, so a grid
    // set up for one does not fit the other.
    EXPECT_EQ(m->FieldByName("BDNOVOCODPRES").DataType(), ftInteger);
    m->getConsultaColaboradoresESocial(0, sql);
    EXPECT_EQ(LookupsColunas(m).back(), "BDMATRICULA");
    EXPECT_EQ(m->FieldByName("BDMATRICULA").Size(), 30);
    // rfind with position 0 matches at the very start or not at all. "first 0" makes Firebird
    // return no rows while still describing the columns with their types and sizes.
    EXPECT_EQ(sql.rfind("select first 0 ", 0), 0u);
}

TEST_F(LookupsColConTest, ConsultationsReadTheContractProcedures) {
    const int wRef = WP_REFERENCIA;
    // Competence 202308 reaches the procedures in two forms: the number itself and the month's
    // last day, '08/31/2023'.
    WP_REFERENCIA = 202308;
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    std::string sql;
    // Employees only (a contract without the flag is one), with the social name of the
    // registration's month and the allocation in force.
    m->getConsultaColaboradores(1, sql);
    EXPECT_NE(sql.find("KRH_SP_CONS_COL_NOVO(202308, 1, '(COLCON_REF.BDGRUPOCLA = 1 OR "), std::string::npos);
    EXPECT_NE(sql.find(", '08/31/2023') y"), std::string::npos);
    ASSERT_EQ(m->RecordCount(), 2);
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(1)}));
    EXPECT_EQ(m->FieldByName("BDNMSOCIAL").AsString(), "Uma");
    EXPECT_EQ(m->FieldByName("BDGERARNMSOCIAL").AsString(), "Sim");
    // Of the two allocations, the one of 1 July 2023 is the latest that had begun by 31 August.
    EXPECT_EQ(m->FieldByName("BDDATAENTRADA").AsDateTime(), EncodeDate(2023, 7, 1));
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(2)}));
    // Contract 2 has no row with a social name; the column still shows "Não" and not null.
    EXPECT_EQ(m->FieldByName("BDGERARNMSOCIAL").AsString(), "Não");
    // Every kind: the literal null, the contributor listed too.
    m->getConsultaColCon(1, sql, tcfcTodos);
    EXPECT_NE(sql.find("KRH_SP_CONS_COL_NOVO(202308, 1, null, '08/31/2023') y"), std::string::npos);
    EXPECT_EQ(m->RecordCount(), 3);
    m->getConsultaColaboradoresESocial(1, sql);
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(1)}));
    EXPECT_EQ(m->FieldByName("BDMATRICULA").AsString(), "M1");
    // Contributors: only the flagged contract of a contributor group.
    sql = m->getConsultaContribuintes(1);
    EXPECT_NE(sql.find("KRH_SP_CONS_CON(202308, 1, '(COLCONV.BDGRUPOCLA = 2 OR "), std::string::npos);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("BDCODCOL").AsInteger(), 900000);
    EXPECT_EQ(m->FieldByName("BDDESCCLA").AsString(), "Autônomo");
    WP_REFERENCIA = wRef;
}

TEST_F(LookupsColConTest, ReportProductListsAndTheirCompanyList) {
    const int wRef = WP_REFERENCIA;
    WP_REFERENCIA = 202308;
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    m->SelectEmpresasQEVReport();
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FieldByName("Código").AsInteger(), 1);
    // The name comes from TEMPRESAS_REF; the company's own row in TEMPRESAS says only 'Um'.
    EXPECT_EQ(m->FieldByName("Descrição").AsString(), "Empresa Um");
    // Active in August 2023: 1, 2 and the contributor, all of company 1.
    m->SelectColaboradoresQEVReport("");
    EXPECT_EQ(m->RecordCount(), 3);
    EXPECT_EQ(m->FieldByName("bdcodweb").AsInteger(), 77);
    // Blanks around the codes are accepted. Naming company 2 adds nothing, because it is not
    // marked for the report product.
    m->SelectColaboradoresQEVReport(" 1, 2 ");
    EXPECT_EQ(m->RecordCount(), 3);
    m->SelectColaboradoresQEVReport("2");
    EXPECT_TRUE(m->IsEmpty());
    // The list is refused unless each item between commas is a number: a closing parenthesis, an
    // empty item, a semicolon and a leading comma all fail.
    for (const char* mau : {"1) or (1=1", "1,,2", "1;", ",1"}) {
        SCOPED_TRACE(mau);
        EXPECT_THROW(m->SelectColaboradoresQEVReport(mau), EConvertError);
    }
    WP_REFERENCIA = wRef;
}
