// Selects of the calculation, entry-sheet, listing and correction-form processes, each text run on
// the schema: the origin bases of a transferred employee, the enrolment and record-card listings,
// the transport-voucher declaration, the calculation tabs and the RDT form.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/DuasFormas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

std::string S(int v) { return IntToStr(v); }

// One insert for contract (e, c). The admission date fills both BDDATAADMCOL and BDDATAADICCOL,
// the birth city is fixed at 20 (Niterói, RJ), and the CPF and both enrolment numbers are built
// from c. For c = 1 they are '1', 'M1' and 'S1', so a value found in a result tells which contract
// it came from.
std::string Contrato(int e, int c, int contr, const char* adm, const char* nasc) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL, "
           "BDDATAADICCOL, BDCODCIDNASC, BDMATRICULA, BDMATRICULASEMVINC) values (" + S(e) + ", " + S(c) + ", " +
           S(contr) + ", '" + S(c) + "', '" + adm + "', '" + nasc + "', '" + adm + "', 20, 'M" + S(c) + "', 'S" + S(c) +
           "')";
}
// The registration row that gives a contract its name, always under reference 202001, which is
// earlier than the months the tests ask for. The home city is 10 (Campinas, SP), different from
// the birth city 20 in Contrato, so a listing that joined the home address to the birth city would
// show it.
std::string Cadastro(int e, int c, const char* nome) {
    return "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCODCID, BDLOGRCOL, BDENDCOL, "
           "BDCEPCOL, BDSEXOCOL, BDEMAILCOL) values (" + S(e) + ", " + S(c) + ", 202001, '" + nome +
           "', 10, 'Rua', 'das Flores', '13000-000', 1, 'c" + S(c) + "@x')";
}
// A payroll row of the origin contract (2, 7) under the competence prRef.
std::string Folha(const char* prTabela, const char* prRefCol, const char* suf, int prRef, int prOrdem, double prBase,
                  double prBruta, int prCol = 7) {
    // BDORDEM enters the column list and the value list together or not at all. An order of 0
    // leaves it out, as the whole-month tables are filled here without it; the split tables get
    // one row per order 1, 2 and so on.
    std::string ordem = prOrdem ? ", BDORDEM" : "", vOrdem = prOrdem ? ", " + S(prOrdem) : "";
    std::string b = FloatToStr(prBase);
    // The suffix FN or FT completes the column names, so one helper serves both table shapes.
    // Between the base and the gross base the values are fixed at 1 to 8 in column order, which
    // puts 6 in BDDEP. One stored row therefore reads 6 there and two summed rows read 12, which
    // the tests use to tell how many rows went into a result.
    return std::string("insert into ") + prTabela + " (BDCODEMP, BDCODCOL, " + prRefCol + ordem + ", BDBINSS" + suf +
           ", BDBINSSFEFOL" + suf + ", BDINSSFEFOL" + suf + ", BDINSS" + suf + ", BDBIRRF" + suf + ", BDIRRF" + suf +
           ", BDDEP" + suf + ", BDBINSS13" + suf + ", BDINSS13" + suf + ", BDBASEIRBRUTARED) values (2, " + S(prCol) + ", " +
           S(prRef) + vOrdem + ", " + b + ", 1, 2, 3, 4, 5, 6, 7, 8, " + FloatToStr(prBruta) + ")";
}

// Collects BDCODCOL in the order the query returns it, so comparing with a vector checks the ORDER
// BY as well as the set of rows. The company is not collected; that is enough because the
// fixture's codes do not overlap: 1 to 6 belong to company 1, 7 and 8 to company 2. The walk moves
// the manager's cursor to the end.
std::vector<int> Codigos(TRH_COLCONMGR* m) {
    std::vector<int> r;
    for (m->First(); !m->Eof(); m->Next()) r.push_back(m->FieldByName("BDCODCOL").AsInteger());
    return r;
}

}  // namespace

// Fixture whose rows are loaded once and shared by the tests below. Expected lists and counts
// there depend on exactly these eight contracts, so one more contract, transfer or payroll row for
// May, June or July 2023 can change several tests at once.
class SelecoesProcessosTest : public DbTest {
protected:
    // Runs once for the suite, not before each test. The base set-up comes first because the
    // script needs the database it prepares.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (1, 'SP', 'São Paulo')",
            "insert into TUF (BDCODUF, BDSIGLAUF, BDDESCUF) values (2, 'RJ', 'Rio de Janeiro')",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (10, 'Campinas', 1)",
            "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (20, 'Niterói', 2)",
            "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODFED) values (105, 'Brasil', 10)",
            "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODFED) values (249, 'Estados Unidos', 39)",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID, BDLOGREMP, BDENDEMP, BDNUMEMP, "
            "BDFONEEMP) values (1, 202001, 'Zeta Ltda', 20, 'Av', 'Central', '100', '5555-0000')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 202001, 'Alfa SA')",
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA) values (4, 'Mensalista')",
            // 1 an employee transferred in from (2, 7) on 15 June; 2 a contributor; 3 admitted
            // after June; 4 terminated in May; 5 on leave all June; 6 on leave from 10 June.
            Contrato(1, 1, 0, "2020-01-10", "1990-05-03"), Contrato(1, 2, 1, "2021-03-01", "1980-01-01"),
            Contrato(1, 3, 0, "2023-07-01", "2000-01-01"), Contrato(1, 4, 0, "2020-01-10", "1985-01-01"),
            Contrato(1, 5, 0, "2020-01-10", "1985-01-01"), Contrato(1, 6, 0, "2020-01-10", "1985-01-01"),
            Contrato(2, 7, 0, "2019-01-01", "1990-05-03"), Contrato(2, 8, 0, "2019-01-01", "1990-05-03"),
            Cadastro(1, 1, "Bruno"), Cadastro(1, 2, "Ana"), Cadastro(1, 3, "Carla"), Cadastro(1, 4, "Dora"),
            Cadastro(1, 5, "Eva"), Cadastro(1, 6, "Fábio"), Cadastro(2, 7, "Bruno"), Cadastro(2, 8, "Gil"),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values "
            "(1, 4, '2023-05-15', 202305)",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT) values "
            "(1, 5, '2023-05-01', 2, '2023-05-01')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
            "values (1, 6, '2023-06-10', 2, '2023-06-10', '2023-07-20')",
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
            "BDDATATRF) values (2, 7, 1, 1, 3, '2023-06-15')",
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDCODPTRAN, "
            "BDDATATRF) values (2, 8, 1, 3, 1, '2023-06-30')",
            Folha("KRHF_EMP_TFOLHANORMAL", "BDREFFN", "FN", 202306, 0, 1000, 950),
            Folha("KRHF_EMP_TFOLHANORMAL", "BDREFFN", "FN", 202305, 0, 999, 999),
            // A month is stored whole or split: the split June is that of 8, transferred to 3.
            Folha("KRHF_EMP_TFOLHATOMADOR", "BDREFTOMADOR", "FT", 202306, 1, 300, 100, 8),
            Folha("KRHF_EMP_TFOLHATOMADOR", "BDREFTOMADOR", "FT", 202306, 2, 200, 400, 8),
            Folha("KRHF_EMP_TFOLHAINT", "BDREFFN", "FN", 202306, 0, 50, 60),
            // Personal data of contract 1 read by the listings.
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDPISCOL, BDRGCOL, BDCTPSCOL, "
            "BDSERIECTPSCOL, BDCODUF, BDCODUFRG) values (1, 1, 202001, '12345678901', 'RG1', '777', '001', 1, 2)",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDTIPOCERTCIVILCOL, BDCODCIDCERTCIVIL) values "
            "(1, 1, 1, 20)",
            "insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS) values (1, 1, 105, 249)",
            "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL, BDNOMCONJCOL) values "
            "(1, 1, 'Maria', 'Joana')",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDFICHAREGCOL, BDDATAFIMPRAZO1COL, BDNOVADATAADMRT) "
            "values (1, 1, 'F12', '2020-02-08', '2021-02-01')",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASMENSAISCOL, "
            "BDHORASSEMANAISCOL, BDHORASDIARIASCOL, BDPERCINSALUBCOL) values (1, 1, 202001, 1, 180, 36, 6, 20)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASMENSAISCOL, "
            "BDHORASSEMANAISCOL, BDHORASDIARIASCOL) values (1, 2, 202001, 1, 100, 20, 4)",
            "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, 1, 202001, 4)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL) values "
            "(1, 1, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATATRFCOL) values (1, 2, '2022-02-02')",
        });
    }
};

// Compares the text in full and then runs it. The filters given on BDCODEMP and BDCODCOL are
// expected on the destination columns of the transfer, in both halves of the union, while the
// payroll is joined by the origin columns: asking for contract (1, 1) reads the payroll of (2, 7).
TEST_F(SelecoesProcessosTest, OriginBasesOfTransferredEmployees) {
    // The normal and the intermittent payroll's month of the origin, each once through its relation.
    EXPECT_EQ(TRH_COLCONMGR::GetSQLBasesTransf("BDCODEMP = 1", "BDCODCOL = 1", 202306),
              "select TRANS.BDCODEMPDEST BDCODEMP, TRANS.BDCODCOLDEST BDCODCOL, F.BDREFFN, TRANS.BDDATATRF, "
              "F.BDBINSSFN BDBINSS, F.BDBINSSFEFOLFN BDBINSSFEFOL, F.BDINSSFEFOLFN BDINSSFEFOL, F.BDINSSFN BDINSS, "
              "F.BDBIRRFFN BDBIRRF, F.BDIRRFFN BDIRRF, F.BDDEPFN BDDEP, F.BDBINSS13FN BDBINSS13, F.BDINSS13FN "
              "BDINSS13, TRANS.BDCODPTRAN, F.BDBASEIRBRUTARED from VW_FOLHA_NORMAL_MES F join KRH_EMP_TTRANSCOL "
              "TRANS on (TRANS.BDCODEMPORIG = F.BDCODEMP and TRANS.BDCODCOLORIG = F.BDCODCOL) where F.BDREFFN = "
              "202306 and TRANS.BDCODEMPDEST = 1 and TRANS.BDCODCOLDEST = 1"
              " union all select TRANS.BDCODEMPDEST BDCODEMP, TRANS.BDCODCOLDEST BDCODCOL, F.BDREFFN, "
              "TRANS.BDDATATRF, F.BDBINSSFN BDBINSS, F.BDBINSSFEFOLFN BDBINSSFEFOL, F.BDINSSFEFOLFN BDINSSFEFOL, "
              "F.BDINSSFN BDINSS, F.BDBIRRFFN BDBIRRF, F.BDIRRFFN BDIRRF, F.BDDEPFN BDDEP, F.BDBINSS13FN BDBINSS13, "
              "F.BDINSS13FN BDINSS13, TRANS.BDCODPTRAN, F.BDBASEIRBRUTARED from VW_FOLHA_INT_MES F join "
              "KRH_EMP_TTRANSCOL TRANS on (TRANS.BDCODEMPORIG = F.BDCODEMP and TRANS.BDCODCOLORIG = F.BDCODCOL) "
              "where F.BDREFFN = 202306 and TRANS.BDCODEMPDEST = 1 and TRANS.BDCODCOLDEST = 1");
    // A multi-selection fragment keeps the columns of its sub-select.
    const std::string wMulti =
        "BDCODCOL in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP = 'EDCOL')";
    // The outer BDCODCOL becomes TRANS.BDCODCOLDEST, but T.BDCODCOL inside the sub-select must
    // stay as it is, since TEMP_FILTRO_COLCON_REL has no such destination column in the text.
    // Ending the search at "union all" also shows that an empty company fragment adds no condition
    // of its own.
    EXPECT_NE(TRH_COLCONMGR::GetSQLBasesTransf("", wMulti, 202306)
                  .find(" and TRANS.BDCODCOLDEST in (select T.BDCODCOL from TEMP_FILTRO_COLCON_REL T where T.BDCOMP "
                        "= 'EDCOL') union all"),
              std::string::npos);

    // The selection that wMulti reads. Without this row its sub-select would be empty and the
    // second case below would return no rows instead of 2.
    Script({"insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 1)"});
    // Created without an owner, so the unique_ptr deletes it. The managers created with &owner in
    // the other tests are kept as plain pointers and must not be deleted by hand as well.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Contract 1 in June has a normal row and an intermittent row, hence 2. Leaving the contract
    // open adds the one summed row of (2, 8), transferred to (1, 3), hence 3. Company 2 is only an
    // origin here, so filtering by it gives 0. May holds just the 999 row of (2, 7), hence 1.
    struct Caso {
        const char *Emp, *Col;
        int Ref, Linhas;
    } casos[] = {{"BDCODEMP = 1", "BDCODCOL = 1", 202306, 2}, {"", wMulti.c_str(), 202306, 2},
                 {"BDCODEMP = 1", "", 202306, 3}, {"BDCODEMP = 2", "", 202306, 0}, {"", "", 202305, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Col) + " " + S(c.Ref));
        q->CommandText(TRH_COLCONMGR::GetSQLBasesTransf(c.Emp, c.Col, c.Ref), 0);
        EXPECT_EQ(q->RecordCount(), c.Linhas);
    }
    // Under the destination's codes: the payroll row as stored, the split rows summed (their
    // reduced gross bases too).
    q->CommandText(TRH_COLCONMGR::GetSQLBasesTransf("BDCODEMP = 1", "", 202306) + " order by 5 desc", 0);
    const struct {
        int Col, Tran;
        // The middle row is the split June of (2, 8): base 300 + 200 = 500, gross 100 + 400 = 500,
        // BDDEP 6 + 6 = 12. The other two come from single stored rows, so their BDDEP stays 6.
        double Base, Bruta, Dep;
    } linhas[] = {{1, 3, 1000, 950, 6}, {3, 1, 500, 500, 12}, {1, 3, 50, 60, 6}};
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.Base);
        EXPECT_EQ(q->FieldByName("BDCODEMP").AsInteger(), 1);
        EXPECT_EQ(q->FieldByName("BDCODCOL").AsInteger(), l.Col);
        EXPECT_EQ(q->FieldByName("BDREFFN").AsInteger(), 202306);
        EXPECT_EQ(q->FieldByName("BDCODPTRAN").AsInteger(), l.Tran);
        EXPECT_DOUBLE_EQ(q->FieldByName("BDBINSS").AsFloat(), l.Base);
        EXPECT_DOUBLE_EQ(q->FieldByName("BDDEP").AsFloat(), l.Dep);
        EXPECT_DOUBLE_EQ(q->FieldByName("BDBASEIRBRUTARED").AsFloat(), l.Bruta);
        q->Next();
    }
}

// August of the origin (2, 7) stored in both forms, as an older database holds it, for the normal
// and the intermittent payroll: each month is counted once, in its whole form.
TEST_F(SelecoesProcessosTest, OriginBasesOfAMonthStoredInBothFormsCountOnce) {
    // Loaded with ScriptDuasFormas rather than Script, because here one month of one contract is
    // held whole and split at the same time. August is used by no other test, so these rows do not
    // disturb the counts for the other months.
    ondrel::test::ScriptDuasFormas({
        Folha("KRHF_EMP_TFOLHANORMAL", "BDREFFN", "FN", 202308, 0, 1000, 950),
        Folha("KRHF_EMP_TFOLHATOMADOR", "BDREFTOMADOR", "FT", 202308, 1, 600, 550),
        Folha("KRHF_EMP_TFOLHATOMADOR", "BDREFTOMADOR", "FT", 202308, 2, 400, 400),
        Folha("KRHF_EMP_TFOLHAINT", "BDREFFN", "FN", 202308, 0, 50, 60),
        Folha("KRHF_EMP_TFOLHATOMINT", "BDREFTOMADOR", "FT", 202308, 1, 30, 30),
        Folha("KRHF_EMP_TFOLHATOMINT", "BDREFTOMADOR", "FT", 202308, 2, 20, 30),
    });
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The query opens on its first row, which is why the loop below starts without First().
    // Sorting by BDBINSS puts the normal payroll before the intermittent one.
    q->CommandText(TRH_COLCONMGR::GetSQLBasesTransf("BDCODEMP = 1", "BDCODCOL = 1", 202308) + " order by 5 desc", 0);
    std::vector<std::string> wLinhas;
    for (; !q->Eof(); q->Next())
        wLinhas.push_back(q->FieldByName("BDBINSS").AsString() + "|" + q->FieldByName("BDDEP").AsString() + "|" +
                          q->FieldByName("BDBASEIRBRUTARED").AsString());
    // The split rows add up to the same base and gross as the whole row: 600 + 400 = 1000 and 550
    // + 400 = 950, and for the intermittent 30 + 20 = 50 and 30 + 30 = 60. BDDEP is what separates
    // the two forms: 6 means the whole row was read, 12 would mean the split rows were summed in
    // its place. A month counted twice would show as extra rows or doubled values.
    EXPECT_EQ(wLinhas, (std::vector<std::string>{"1000|6|950", "50|6|60"}));
}

// Both listings are static builders that return only text, so the test checks the text first and
// then runs it through a manager to check rows and columns.
TEST_F(SelecoesProcessosTest, EnrolmentAndRecordCardListings) {
    const std::string wCad =
        TRH_COLCONMGR::GetSqlCadastramentoColaborador("BDCODEMP = 1", "BDCODCOL = 1", 202306, tcTodosFuncionarios,
                                                      coAlfabetica);
    // rfind with position 0 can match only at the start of the text, so this is a prefix check; a
    // plain find would also accept the same columns further on.
    EXPECT_EQ(wCad.rfind("select EMP.BDCODEMP, EMP.BDCNPJEMP, EMP.BDNOMEMP, EMP.BDLOGREMP, EMP.BDENDEMP, "
                         "EMP.BDNUMEMP, ", 0), 0u);
    EXPECT_NE(wCad.find(" from VW_COLABORADORES X join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = X.BDCODEMP)"),
              std::string::npos);
    // Alphabetical order sorts by company name before company code, and by employee name inside
    // the company. The code at the end settles the order of two employees with the same name, so
    // the listing does not change between runs.
    EXPECT_NE(wCad.find(" WHERE X.BDCODEMP = 1 AND X.BDCODCOL = 1 ORDER BY EMP.BDNOMEMP, X.BDCODEMP, X.BDNOMCOL, "
                        "X.BDCODCOL"),
              std::string::npos);
    // The fragment's column keeps the upper case it was passed in and gains the alias x, which is
    // why BDCODEMP stands out in an otherwise lower-case text.
    const std::string wFicha = TRH_COLCONMGR::GetSqlColaboradoresFichaDependentes(
        "BDCODEMP = 1", "", 202306, tcTodosFuncionarios, 1, coCodigo);
    EXPECT_EQ(wFicha,
              "select x.bdcodemp, x.bdcodcol, x.bdnomcol, x.bdendcol, x.bdlogrcol, x.bdnumcol, x.bdbaicol, "
              "x.bdcodcid, cid.bdnomcid, cid.bdcoduf, x.bdnomconjcol, uf.bdsiglauf, coalesce(x.bdnovadataadmrt, "
              "x.bddataadmcol) BDDATAADMCOL, x.bdctpscol, x.bdseriectpscol, x.bddseriectpscol, x.bdrgcol, "
              "x.bdcpfcol, x.bdpiscol, x.bdestcivcol, x.bdcepcol from vw_colaboradores x join vw_empresas_ref_atual "
              "emp on (emp.bdcodemp = x.bdcodemp) left outer join tcidade cid on (cid.bdcodcid = x.bdcodcid) left "
              "outer join tuf uf on (uf.bdcoduf = cid.bdcoduf) WHERE x.BDCODEMP = 1 order by x.bdcodemp, x.bdcodcol");
    // Changing the fifth argument from 1 to 2 must leave the text as it is; the value 0 is covered
    // by its rows in the cases below.
    EXPECT_EQ(wFicha, TRH_COLCONMGR::GetSqlColaboradoresFichaDependentes("BDCODEMP = 1", "", 202306,
                                                                          tcTodosFuncionarios, 2, coCodigo));

    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // wFicha contains no month although 202306 was passed to build it, so the month is set on the
    // manager before any of the texts is opened.
    m->SetCompentencia(202306);
    struct Caso {
        std::function<std::string()> Texto;
        // The order matters here. In the first case company 2 comes first with Bruno (7) and Gil
        // (8), then company 1 with Ana (2), Bruno (1), Carla, Dora, Eva and Fábio.
        std::vector<int> Esperados;
    } casos[] = {
        // By company name (Alfa before Zeta), then employee name; an employee fragment alone is ignored.
        {[] { return TRH_COLCONMGR::GetSqlCadastramentoColaborador("", "BDCODCOL = 1", 202306, tcTodosFuncionarios,
                                                                   coAlfabetica); },
         {7, 8, 2, 1, 3, 4, 5, 6}},
        {[] { return TRH_COLCONMGR::GetSqlCadastramentoColaborador("BDCODEMP = 1", "BDCODCOL in (1, 4)", 202306,
                                                                   tcTodosFuncionarios, coCodigo); },
         {1, 4}},
        {[] { return TRH_COLCONMGR::GetSqlColaboradoresFichaDependentes("BDCODEMP = 1", "", 202306,
                                                                        tcTodosFuncionarios, 0, coCodigo); },
         {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : casos) {
        const std::string t = c.Texto();
        // The cases differ mostly in their filter and order, which stand at the end, so the last
        // 60 characters identify the one that failed. The text must have at least 60: with fewer,
        // the unsigned subtraction wraps round and substr throws.
        SCOPED_TRACE(t.substr(t.size() - 60));
        m->CommandText(t, 0);
        EXPECT_EQ(Codigos(m), c.Esperados);
    }
    // Back to the text for contract 1 alone, since the loop left the manager on the last case's
    // rows.
    m->CommandText(wCad, 0);
    ASSERT_EQ(m->RecordCount(), 1);
    // Place names and states are reached through several separate joins, so two cities in two
    // states are used: 20 gives Niterói and RJ, 10 gives Campinas and SP. The two country codes
    // are not read alike: BDCODPAIS shows 10, the BDCODFED of country 105, while BDCODPAISNAS
    // shows 249, the country's own code and not its BDCODFED 39.
    const struct {
        const char *Campo, *Valor;
    } colunas[] = {{"BDNOMEMP", "Zeta Ltda"}, {"BDLOGREMP", "Av"},        {"BDNOMCIDEMP", "Niterói"},
                   {"BDUFEMP", "RJ"},         {"BDNOMCOL", "Bruno"},     {"BDNOMMAECOL", "Maria"},
                   {"BDNOMCIDNAS", "Niterói"}, {"BDUFNAS", "RJ"},        {"BDCODPAIS", "10"},
                   {"BDCODPAISNAS", "249"},   {"BDDESCPAIS", "Brasil"},  {"BDDESCPAISNAS", "Estados Unidos"},
                   {"BDCTPSCOL", "777"},      {"BDUFCTPS", "SP"},        {"BDUFRG", "RJ"},
                   {"BDPISCOL", "12345678901"}, {"BDNOMCIDCOL", "Campinas"}, {"BDUFCOL", "SP"},
                   {"BDCIDCERTCIVIL", "Niterói"}, {"BDUFCERTCIVIL", "RJ"}};
    for (const auto& c : colunas) EXPECT_EQ(m->FieldByName(c.Campo).AsString(), c.Valor) << c.Campo;
    // The record cards show a reinstated contract's new admission date.
    m->CommandText(wFicha, 0);
    // wFicha was built without an employee fragment and returns the six contracts of company 1, so
    // the row has to be found first. Its date is BDNOVADATAADMRT, 2021-02-01, shown day first, and
    // not the contract's 2020-01-10; the coalesce in the text falls back to the latter when there
    // is no new date.
    ASSERT_TRUE(m->SearchKey("BDCODCOL", {Variant(1)}));
    EXPECT_EQ(m->FieldByName("BDDATAADMCOL").AsString(), "01/02/2021");
    EXPECT_EQ(m->FieldByName("BDNOMCONJCOL").AsString(), "Joana");
    EXPECT_EQ(m->FieldByName("BDSIGLAUF").AsString(), "SP");
}

TEST_F(SelecoesProcessosTest, TransportVoucherDeclaration) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // Contracts 1 and 2 are asked for, but only 1 has a class row (class 4). The class filter
    // therefore drops contract 2, although its class table is reached without the caller asking
    // for the join.
    m->Select_BeneficioVT("bdcodemp = 1", "bdcodcol in (1, 2)", "", "bdcodcla = 4", "", 202306, tcTodosFuncionarios,
                          coAlfabetica);
    const std::string t = m->GetCommandText();
    // Cutting from the last " where " compares the complete filter and order without repeating the
    // long column list. The lower-case fragments come back in upper case and under the alias of
    // the table that holds each column. Names are compared through upper() so that letter case
    // does not affect the order.
    EXPECT_EQ(t.substr(t.rfind(" where ")),
              " where COL.BDCODEMP = 1 and COL.BDCODCOL IN (1, 2) and CLA.BDCODCLA = 4 order by COL.BDCODEMP, "
              "upper(CAD.BDNOMCOL), COL.BDCODCOL");
    // The tables behind bdcodsintrab and bdcodtfuc enter the text only when their fragments are
    // filled; both are empty in this call.
    EXPECT_EQ(t.find("SIND"), std::string::npos);
    EXPECT_EQ(t.find(" FUC "), std::string::npos);
    // The walk in Codigos ends past the last row, and the field checks that follow read the row it
    // leaves current. That holds because the result has a single row, so the assertion on the list
    // must come before them.
    ASSERT_EQ(Codigos(m), (std::vector<int>{1}));
    EXPECT_EQ(m->FieldByName("BDFICHAREGCOL").AsString(), "F12");
    EXPECT_EQ(m->FieldByName("BDNOMCIDEMP").AsString(), "Niterói");
    EXPECT_EQ(m->FieldByName("BDSIGLAUFFUNC").AsString(), "SP");
    // With tcTodosFuncionarios the terminated contract 4 and contract 3, admitted only in July,
    // stay in the declaration. No contract has code 9 in either of the last two filters, so an
    // empty result shows that the condition reached the query instead of being dropped.
    struct Caso {
        std::string Sind, Fuc;
        TTipoComboOrdenacao Ordem;
        std::vector<int> Esperados;
    } casos[] = {{"", "", coAlfabetica, {2, 1, 3, 4, 5, 6}},
                 {"", "", coCodigo, {1, 2, 3, 4, 5, 6}},
                 {"bdcodsintrab = 9", "", coCodigo, {}},
                 {"", "bdcodtfuc = 9", coCodigo, {}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Sind + c.Fuc);
        m->Select_BeneficioVT("BDCODEMP = 1", "", c.Sind, "", c.Fuc, 202306, tcTodosFuncionarios, c.Ordem);
        EXPECT_EQ(Codigos(m), c.Esperados);
    }
}

// The entry sheet and the calculation choose their contracts by different rules, so the same
// months are run through both and the lists compared.
TEST_F(SelecoesProcessosTest, ProcessLists) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // The date literals in the SQL are month first, '06/30/2023', unlike the day-first dates that
    // AsString returns. A leave excludes a contract only when it covers the month from the first
    // day to the last: started by 1 June, and either open or ending on 30 June or later.
    m->SelectPlanilhaLancamentos(1, 202306);
    EXPECT_EQ(m->GetCommandText(),
              "select COL.BDCODCOL from KRH_EMP_TCOLCON COL where COL.BDCODEMP = 1 and COL.BDDATAADMCOL <= "
              "'06/30/2023' and not exists(select R.BDCODCOL from KRH_EMP_TRESCISAO R where R.BDCODEMP = "
              "COL.BDCODEMP and R.BDCODCOL = COL.BDCODCOL and R.BDREFRESCISAO <= 202306) and not exists(select "
              "S.BDCODCOL from KRH_EMP_TSITCOL S where S.BDCODEMP = COL.BDCODEMP and S.BDCODCOL = COL.BDCODCOL and "
              "S.BDDATAINISIT <= '06/01/2023' and (S.BDDATAFIMSIT is null or S.BDDATAFIMSIT >= '06/30/2023')) "
              "order by COL.BDCODCOL");
    // Here the termination month is compared with "<", where the sheet uses "<=". Contract 4,
    // terminated in 202305, is thus still calculated in 202305 but gone in 202306.
    m->Select_Processo_Calc(1, 202306);
    EXPECT_NE(m->GetCommandText().find("W.BDREFRESCISAO < 202306 and W.BDCODEMP = COL.BDCODEMP and W.BDCODCOL = "
                                       "COL.BDCODCOL) order by COL.BDCODEMP, COL.BDCODCOL"),
              std::string::npos);
    // Contract 6 is on leave from 10 June to 20 July and so covers neither month completely: it
    // starts after 1 June and ends before 31 July, and stays in both sheets. Contract 5 has an
    // open leave since May and stays out of both. Contract 3, admitted on 1 July, enters the sheet
    // in 202307, while the calculation has no admission condition and lists it in June already.
    struct Caso {
        std::function<void()> Abre;
        std::vector<int> Esperados;
    } casos[] = {
        // Not admitted yet, terminated by the month and on leave all month stay out of the sheet.
        {[&] { m->SelectPlanilhaLancamentos(1, 202306); }, {1, 2, 6}},
        {[&] { m->SelectPlanilhaLancamentos(1, 202307); }, {1, 2, 3, 6}},
        // The calculation leaves out only the terminated before the month.
        {[&] { m->Select_Processo_Calc(1, 202306); }, {1, 2, 3, 5, 6}},
        {[&] { m->Select_Processo_Calc(1, 202305); }, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : casos) {
        // The query is opened before the trace is set, because the trace copies the manager's
        // current text; the other way round a failure would show the text of the previous case.
        c.Abre();
        SCOPED_TRACE(m->GetCommandText());
        EXPECT_EQ(Codigos(m), c.Esperados);
    }
}

// Runs the three selects on one manager, each replacing the text and rows of the one before, so
// the checks of a select must come before the next call.
TEST_F(SelecoesProcessosTest, SingleContractTabsAndRdtForm) {
    TComponent owner;
    TRH_COLCONMGR* m = TRH_COLCONMGR::CreateMgr(&owner, false, false);
    // The joins are outer joins, so a contract without a class or calculation row would still give
    // its one row, with those columns null. The class description takes two steps: VIN gives class
    // 4 and CLA gives its name.
    m->Select_Calc_Ind_Aba_Cadastrais(1, 1, 202306);
    EXPECT_EQ(m->GetCommandText(),
              "select COL.BDDATANASCCOL, CAD.BDEMAILCOL, CAD.BDSEXOCOL, CALCA.BDFORMAPAGTOCOL, CALC.BDTIPOCOL, "
              "VIN.BDCODCLA, CLA.BDDESCCLA from KRH_EMP_TCOLCON COL left outer join VW_KRH_EMP_TCOLCON_CAD CAD on "
              "(CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL) left outer join VW_KRHF_EMP_TCOLCON_CALC "
              "CALCA on (CALCA.BDCODEMP = COL.BDCODEMP and CALCA.BDCODCOL = COL.BDCODCOL) left outer join "
              "VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = COL.BDCODEMP and CALC.BDCODCOL = COL.BDCODCOL) left "
              "outer join VW_KRH_EMP_TCOLCON_VINC VIN on (VIN.BDCODEMP = COL.BDCODEMP and VIN.BDCODCOL = "
              "COL.BDCODCOL) left outer join KRH_BASE_TCLASSE CLA on (CLA.BDCODCLA = VIN.BDCODCLA) where "
              "COL.BDCODEMP = 1 and COL.BDCODCOL = 1");
    EXPECT_EQ(m->FieldByName("BDDESCCLA").AsString(), "Mensalista");
    EXPECT_EQ(m->FieldByName("BDEMAILCOL").AsString(), "c1@x");
    EXPECT_EQ(m->FieldByName("BDTIPOCOL").AsInteger(), 1);

    m->Select_RDT(1, 1, 202306);
    EXPECT_NE(m->GetCommandText().find(" where COL.BDCODEMP = 1 and COL.BDCODCOL = 1 order by COL.BDCODEMP, "
                                       "COL.BDCODCOL"),
              std::string::npos);
    ASSERT_EQ(m->RecordCount(), 1);
    // The form repeats a person's data under several field names, so the name is checked in two of
    // them. BDDATAADM02RDTS5 holds the original admission, 10/01/2020, and not the new date
    // 01/02/2021 that the record cards show. BDCODUF is 1, the state stored beside the CTPS, and
    // not 2, that of the RG.
    const struct {
        const char *Campo, *Valor;
    } rdt[] = {{"BDNOMERDTS3", "Bruno"},     {"BDNOME03RDTS5", "Bruno"},    {"BDDATAADM02RDTS5", "10/01/2020"},
               {"BDDATANASCRDTS3", "03/05/1990"}, {"BDPIS01RDTS5", "12345678901"}, {"BDCTPSRDTS3", "777"},
               {"BDSERIERDTS3", "001"},     {"BDCODUF", "1"},              {"BDCODCAT03RDTS5", "1"}};
    for (const auto& c : rdt) EXPECT_EQ(m->FieldByName(c.Campo).AsString(), c.Valor) << c.Campo;
    // Zero for company and contract means no filter: the where clause disappears and the eight
    // contracts of both companies come back.
    m->Select_RDT(0, 0, 202306);
    EXPECT_EQ(m->RecordCount(), 8);
    EXPECT_EQ(m->GetCommandText().find(" where "), std::string::npos);

    // The contract goes to the procedure as two text fragments with the quotes of SQL strings, and
    // the month as its last day, 30 June. The outer join keeps the contract when the procedure
    // returns nothing for it.
    m->Select_Calc_Ind_Aba_Admissionais(1, 2, 202306);
    const std::string t = m->GetCommandText();
    EXPECT_NE(t.find(" left outer join SP_PRAZO_EXPERIENCIA_SITUACAO('BDCODEMP = 1', 'BDCODCOL = 2', null, null, "
                     "'06/30/2023') SPES on (SPES.BDCODEMP = COL.BDCODEMP and SPES.BDCODCOL = COL.BDCODCOL)"),
              std::string::npos);
    EXPECT_NE(t.find("case when COL.BDCONTRCOL = 1 then 220.0000 else CALC.BDHORASMENSAISCOL end BDHORASMENSAISCOL"),
              std::string::npos);
    // A contributor works the standard hours whatever his calculation data hold.
    const struct {
        // Contract 2 is the contributor: 100, 20 and 4 hours are stored for it, yet 220, 44 and
        // 7.3333 are expected. Contract 1 keeps its stored 180, 36 and 6. The transfer dates come
        // from different tables: that of 2 from KRH_EMP_TCOLCON_PARTIDA, that of 1 from the
        // transfer row in which it is the destination. Contract 2 has no first-term end date, and
        // a null date reads as an empty string.
        int Col;
        double Mes, Semana, Dia;
        const char *FimPrazo1, *Transf;
    } adm[] = {{2, 220, 44, 7.3333, "", "02/02/2022"}, {1, 180, 36, 6, "08/02/2020", "15/06/2023"}};
    for (const auto& c : adm) {
        SCOPED_TRACE(c.Col);
        m->Select_Calc_Ind_Aba_Admissionais(1, c.Col, 202306);
        ASSERT_EQ(m->RecordCount(), 1);
        EXPECT_DOUBLE_EQ(m->FieldByName("BDHORASMENSAISCOL").AsFloat(), c.Mes);
        EXPECT_DOUBLE_EQ(m->FieldByName("BDHORASSEMANAISCOL").AsFloat(), c.Semana);
        // The comparison allows only a few units in the last binary digit, so the daily hours must
        // come back as 7.3333 with four decimals; an unrounded 7.33333... would fail.
        EXPECT_DOUBLE_EQ(m->FieldByName("BDHORASDIARIASCOL").AsFloat(), c.Dia);
        EXPECT_EQ(m->FieldByName("BDDATAFIMPRAZO1COL").AsString(), c.FimPrazo1);
        EXPECT_EQ(m->FieldByName("BDDATATRF").AsString(), c.Transf);
    }
}
