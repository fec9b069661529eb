// The company self-declaration: the statements of the automatic records as written and run, the
// employees concerned by the period, the records to withdraw, the workplace data, and writes that
// fail loudly.
#include <gtest/gtest.h>

#include "safety/SafetyTest.h"
#include "safety/uKSST_EMP_TAUTODECLARACAODBMGR.h"
#include "safety/uKSST_EMP_TAUTODECLARACAO_DOCDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Checks the manager of the self-declarations and that of their documents, both by the exact SQL
// they build and by the rows that SQL leaves in the database. The seeded dismissals fall on the
// start date and on the day after, so that the period's limit is tested from both sides. Dates
// passed as text are mostly month/day/year, while the seeds use year-month-day. GetPodeGravar
// needs CriaConexao first; the tests also call it before GetBuscaDadosPPP and close with
// FinalizaConexao.
class AutodeclaracaoTest : public SafetyTest {
protected:
    void SetUp() override {
        SafetyTest::SetUp();
        // Employees 1 to 3 of company 1; 2 is dismissed on the start date (03/01/2024), 3 on the day after.
        std::vector<std::string> s;
        for (int c = 1; c <= 3; ++c) {
            // The key is left open, without its closing parenthesis, so that each insert can
            // append its own remaining columns.
            const std::string k = "(1, " + std::to_string(c);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values " + k +
                        ", 0, '2020-01-01')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values " + k +
                        ", 202001, 'Pessoa " + std::to_string(c) + "')");
            s.push_back("insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values " +
                        k + ", 202001, 101)");
        }
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 2, '2024-03-01')");
        s.push_back("insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 3, '2024-03-02')");
        // Partner 4 is the one the tests name as responsible, which is how "Sócia" reaches the
        // joined rows.
        s.push_back("insert into EMPRESAS_TSOC_REF (BDCODEMP, BDCODSOC, BDREFSOC, BDNOMSOC) values (1, 4, 202001, 'Sócia')");
        s.push_back("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa 1')");
        Script(s);
    }
    void TearDown() override {
        // Covers the tables the base fixture does not empty; the exposure, agent and responsible
        // rows written by the tests are deleted by the base.
        Script({"delete from KRHF_EMP_TCOLCON_FGTSGPS", "delete from KRH_EMP_TRESCISAO", "delete from EMPRESAS_TSOC_REF",
                "delete from KSST_EMP_TAUTODECLARACAO", "delete from KSST_EMP_TAUTODECLARACAO_DOC",
                "delete from KRHF_EMP_TPREPFN", "delete from CENTROS_TPCC"});
        SafetyTest::TearDown();
    }
};

// First compares the text of each statement, spaces included, then runs the same writes and reads
// back what they left.
TEST_F(AutodeclaracaoTest, TheSixWritesAsWrittenAndRun) {
    using M = TKSST_EMP_TAUTODECLARACAOMGR;
    // The apostrophe is doubled inside the literal and the boolean becomes the text 'TRUE'. The
    // matching clause names the key, so saving 1/3/10 again updates the row instead of adding a
    // second one.
    EXPECT_EQ(M::GetSQLGravaPPP(1, 3, 10, 2, "03/01/2024", "Montagem d'água", 1, 0, "Setor A", true),
              "update or insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI,  BDDESCATI, BDLOCALTRAB, "
              "BDTOMADOR, BDGEROUEVT, BDDESCSETOR, BDORIGEM, BDCODAUTODECLARACAO) values (1, 3, 10, '03/01/2024', "
              "'Montagem d''água', 1, 0, 'TRUE', 'Setor A', 2, 2 ) matching (BDCODEMP, BDCODCOL, BDCHAVE);");
    // The automatic agent is written at BDORDEM 1, and so is the responsible below; this is what
    // lets a later delete tell it from agents entered by hand.
    EXPECT_EQ(M::GetSQLGravaAgenteNocivo(1, 3, 10),
              "update or insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG) values "
              "(1, 3, 10, 1, 94) matching (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM);");
    EXPECT_EQ(M::GetSQLGravaResponsavel(1, 3, 10, 4),
              "update or insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, "
              "BDRESPONSAVELEMP)values (1, 3, 10, 1, 1, 4) matching (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM);");
    // The last argument adds the order to the condition. It is false for this table, whose key is
    // company, employee and BDCHAVE, and true for the two detail tables, where just order 1 may
    // go.
    EXPECT_EQ(M::GetSQLDeleta("KSST_EMP_CONDAMB", 1, 3, 10, false),
              "delete from KSST_EMP_CONDAMB where (BDCODEMP = 1) and (BDCODCOL = 3) and (BDCHAVE = 10);");
    EXPECT_EQ(M::GetSQLDeleta("KSST_EMP_AGENTENOCIVO", 1, 3, 10, true),
              "delete from KSST_EMP_AGENTENOCIVO where (BDCODEMP = 1) and (BDCODCOL = 3) and (BDCHAVE = 10) and "
              "(BDORDEM = 1);");
    EXPECT_EQ(M::GetSQLDeleta("KSST_EMP_RESPREGAMB", 1, 3, 10, true),
              "delete from KSST_EMP_RESPREGAMB where (BDCODEMP = 1) and (BDCODCOL = 3) and (BDCHAVE = 10) and "
              "(BDORDEM = 1);");

    Competencia ref(202403);
    TComponent owner;
    auto* m = M::CreateMgr(&owner, true);
    // The date is given here as year-month-day, which the method accepts as well as the
    // month-first form.
    m->GravaPPP(1, 3, 10, 2, "2024-03-01", "recibo", "Montagem d'água", 1, 0, "Setor A", true);
    m->GravaAgenteNocivo(1, 3, 10);
    m->GravaResponsavel(1, 3, 10, 4);
    // A hand-made agent of order 2 on the same record stays when the automatic one goes.
    Script({"insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG) values (1, 3, 10, 2, 94)"});
    m->GetColaboradoresGeraExclusao(1, 0, 2, "");
    // Employee 0 stands for all employees. The record appears once per agent, so orders 1 and 2,
    // both with code 94, give two equal rows; a caller that acts on each row meets the record
    // twice. The apostrophe is back to a single one, as it was doubled just for the SQL.
    EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDCHAVE", "BDDESCATI", "BDCODAG", "BDNOMSOC"}),
              (std::vector<std::string>{"3|10|Montagem d'água|94|Sócia", "3|10|Montagem d'água|94|Sócia"}));
    m->GetColaboradoresGeraExclusao(1, 3, 0, "03/02/2024");
    EXPECT_TRUE(m->IsEmpty());   // the record starts before that date
    // Each call removes rows from one table, so withdrawing a record takes all three.
    m->DeletaAgenteNocivo(1, 3, 10);
    m->DeletaResponsavel(1, 3, 10);
    m->DeletaPPP(1, 3, 10);
    // A separate manager reads the tables, so the check rests on the database and not on the
    // result m still holds.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDORDEM from KSST_EMP_AGENTENOCIVO");
    EXPECT_EQ(Linhas(q.get(), {"BDORDEM"}), std::vector<std::string>{"2"});
    q->CommandText("select count(*) N from KSST_EMP_CONDAMB");
    EXPECT_EQ(q->FN("N").AsInteger(), 0);
}

TEST_F(AutodeclaracaoTest, AFailedWriteRaisesAndABadDateRunsNothing) {
    TComponent owner;
    auto* m = TKSST_EMP_TAUTODECLARACAOMGR::CreateMgr(&owner, true);
    // A sector longer than the column: the database refuses it and the caller hears of it.
    EXPECT_ANY_THROW(m->GravaPPP(1, 1, 1, 1, "03/01/2024", "", "x", 1, 0, std::string(300, 'S'), false));
    // Created after the refused write, so its list covers just the calls below, which must fail
    // before any statement runs.
    SQLGravado sql;
    // The date carries a closing quote and the rest of a values list. It has to convert as a date
    // before it is put into SQL, so the call ends in EConvertError.
    EXPECT_THROW(m->GravaPPP(1, 1, 1, 1, "01/01/2024', 'x', 1, 0, 'TRUE', 'y', 2, 1) --", "", "x", 1, 0, "s", false),
                 EConvertError);
    // 31/02/2024 is no date in either order of day and month. The next call has a good date but a
    // quote in the reference month, which is refused in the same way.
    EXPECT_THROW(m->GetColaboradoresGeraEvt(1, "202403", "31/02/2024", "", "", false), EConvertError);
    EXPECT_THROW(m->GetColaboradoresGeraEvt(1, "2024'03", "03/01/2024", "", "", false), EConvertError);
    EXPECT_TRUE(sql.Textos().empty());
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Confirms that neither the row the database refused nor the one with the bad date was stored.
    q->CommandText("select count(*) N from KSST_EMP_CONDAMB");
    EXPECT_EQ(q->FN("N").AsInteger(), 0);
    EXPECT_ANY_THROW(m->GetPodeGravar("03/01/2024"));   // before CriaConexao
}

TEST_F(AutodeclaracaoTest, EmployeesOfThePeriod) {
    TComponent owner;
    auto* m = TKSST_EMP_TAUTODECLARACAOMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    m->GetColaboradoresGeraEvt(1, "202403", "", "", "", false);
    EXPECT_TRUE(sql.Textos().empty());   // no start date: nothing opened
    // Terminated on the start date: out; the day after: in.
    m->GetColaboradoresGeraEvt(1, "202403", "03/01/2024", "12/31/2024", "", false);
    // Name and category are stored under 202001 and still found for 202403: the earlier reference
    // stays in force.
    EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDNOMCOL", "BDCATEGORIAESOCIAL"}),
              (std::vector<std::string>{"1|Pessoa 1|101", "3|Pessoa 3|101"}));
    // Employee 1 has a cost-centre entry before the start: only 3 has none.
    Script({"insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(1, 1, 1, 0, 0, '2020-01-01')"});
    m->GetColaboradoresGeraEvt(1, "202403", "03/01/2024", "", "", true);
    // With the last argument true, any entry before the start date takes an employee off the list,
    // even one with cost centre 0 like this one.
    EXPECT_EQ(Linhas(m, {"BDCODCOL"}), std::vector<std::string>{"3"});
    m->GetColaboradoresSemCC(1, "202403", "03/01/2024", "", "");
    // The same entry does not take employee 1 off this list: an entry with BDCODCENTRO and
    // BDCODTPCC 0 still counts here as having no cost centre.
    EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDNOMCOL"}), (std::vector<std::string>{"1|Pessoa 1", "3|Pessoa 3"}));
    // The extension of the period admits only those admitted within it.
    m->GetColaboradoresGeraEvt(1, "202403", "03/01/2024", "12/31/2024", "12/31/2025", false);
    // Everyone seeded was admitted on 01/01/2020, before the period, so nobody qualifies.
    EXPECT_TRUE(m->IsEmpty());

    m->CriaConexao();
    // The -1 shows whether the call wrote to the variable. Employee 3 has no cost-centre entry, so
    // it stays -1 while tipo is still set to 1; a caller has to initialise it. Employee 1's entry
    // then turns it into 0 and the name into the company's.
    int tipo = 0, tpcc = -1;
    std::string nome = "antes";
    m->GetBuscaDadosPPP(1, 3, "202403", "03/01/2024", tipo, tpcc, nome);
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(tpcc, -1);
    m->GetBuscaDadosPPP(1, 1, "202403", "03/01/2024", tipo, tpcc, nome);
    EXPECT_EQ(tipo, 1);
    EXPECT_EQ(tpcc, 0);
    EXPECT_EQ(nome, "Empresa 1");
    EXPECT_TRUE(m->GetPodeGravar("03/01/2024"));
    m->FinalizaConexao();
}

// The workplace of an automatic record is the cost-centre entry in force on the start date (the
// latest at or before it), whatever order the entries were stored in: cost centre 5 from
// 01/01/2020, the company itself from 01/06/2023 (a later hour of that day replacing an earlier
// one), cost centre 9 from 01/04/2024.
TEST_F(AutodeclaracaoTest, WorkplaceIsTheEntryInForceWhateverTheStorageOrder) {
    const std::string P = "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, "
                          "BDDATAENTRADA, BDHORAENTRADA) values ";
    // Two entries share 01/06/2023 and differ in the hour alone, 08:00 for cost centre 9 and 14:00
    // for the company itself, so comparing dates without hours would leave the choice to storage
    // order.
    const std::vector<std::string> entradas = {
        P + "(1, 1, 1, 1, 5, '2020-01-01', null)", P + "(1, 1, 2, 1, 9, '2023-06-01', '08:00')",
        P + "(1, 1, 3, null, 0, '2023-06-01', '14:00')", P + "(1, 1, 4, 1, 9, '2024-04-01', null)"};
    Script({"insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 5, 'Montagem')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 9, 'Pintura')"});
    struct Caso {
        const char* Data;   // month/day/year
        const char* Ref;
        int Tpcc;
        // On 31 May 2023 the entry of 2020 is the only one begun, hence cost centre 5. On 1 April
        // 2024 the entry of that same day already counts, hence 9. On 1 March 2024 the 14:00 entry
        // of June 2023 is still in force, and its 0 gives the company's name.
        const char* Nome;
    } const casos[] = {
        {"03/01/2024", "202403", 0, "Empresa 1"},   // the company's own entry: its name
        {"06/01/2023", "202306", 0, "Empresa 1"},   // the day of the move: the later hour
        {"05/31/2023", "202305", 5, "Montagem"},
        {"04/01/2024", "202404", 9, "Pintura"},
    };
    TComponent owner;
    auto* m = TKSST_EMP_TAUTODECLARACAOMGR::CreateMgr(&owner, false);
    m->CriaConexao();
    // The same cases run twice, with the entries inserted forwards and then backwards, and must
    // give the same answers.
    for (const bool recentesPrimeiro : {false, true}) {
        // The old entries go in the same script, so the second round does not meet the rows of the
        // first.
        std::vector<std::string> s = {"delete from KRHF_EMP_TPREPFN"};
        if (recentesPrimeiro)
            s.insert(s.end(), entradas.rbegin(), entradas.rend());
        else
            s.insert(s.end(), entradas.begin(), entradas.end());
        Script(s);
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(recentesPrimeiro ? "newest stored first, " : "oldest stored first, ") + c.Data);
            // Reset for each case, since a value the call leaves untouched would otherwise be the
            // previous case's.
            int tipo = 0, tpcc = -1;
            std::string nome;
            m->GetBuscaDadosPPP(1, 1, c.Ref, c.Data, tipo, tpcc, nome);
            EXPECT_EQ(tipo, 1);
            EXPECT_EQ(tpcc, c.Tpcc);
            EXPECT_EQ(nome, c.Nome);
        }
    }
    m->FinalizaConexao();
}

TEST_F(AutodeclaracaoTest, DeclarationsAndDocuments) {
    Script({"insert into KSST_EMP_TAUTODECLARACAO (BDCODEMP, BDCODIGO, BDCODRESPONSAVEL) values (1, 1, 4)",
            "insert into KSST_EMP_TAUTODECLARACAO_DOC (BDCODEMP, BDCODAUTODECLARACAO, BDCODDOC, BDDESCDOC) values "
            "(1, 1, 1, 'Laudo')",
            "insert into KSST_EMP_TAUTODECLARACAO_DOC (BDCODEMP, BDCODAUTODECLARACAO, BDCODDOC, BDDESCDOC) values "
            "(2, 1, 1, 'Outro')"});
    Competencia ref(202403);
    TComponent owner;
    auto* m = TKSST_EMP_TAUTODECLARACAOMGR::CreateMgr(&owner, false);
    m->GetConsulta(0);
    // Company 0 lists the declarations of all companies; the partner's name is found through
    // BDCODRESPONSAVEL 4.
    EXPECT_EQ(Linhas(m, {"BDCODIGO", "BDNOMEMP", "BDNOMSOC"}), std::vector<std::string>{"1|Empresa 1|Sócia"});
    auto* d = TKSST_EMP_TAUTODECLARACAO_DOCMGR::CreateMgr(&owner, true);
    d->GetConsulta(0, 1);
    // Declaration 1 exists in both companies, so without a company two documents come back; with
    // company 1 just its own does.
    EXPECT_EQ(d->RecordCount(), 2);
    d->GetConsulta(1, 1);
    EXPECT_EQ(Linhas(d, {"BDCODEMP", "BDNOMEMP", "BDDESCDOC"}), std::vector<std::string>{"1|Empresa 1|Laudo"});
    d->SelectConsultaGrid(1, 1);
    EXPECT_TRUE(d->TemCampo("Descrição"));
    // The document's file travels as a stream.
    d->CommandText("select * from KSST_EMP_TAUTODECLARACAO_DOC where BDCODEMP = 1");
    // The length is given because the text holds a zero byte: 4 characters, the zero and 5 more
    // make 10. Without it the string would end at "%PDF".
    TMemoryStream arquivo(std::string("%PDF\0bytes", 10));
    d->SetARQUIVODOC(&arquivo);
    d->SetNOMEARQDOC("laudo.pdf");
    d->Post();
    d->Commit();
    // Reads the row again after the commit, so the stream compared below comes from the database
    // and not from the one that was set.
    d->SelectArquivo(1, 1, 1);
    // The caller owns the stream returned, hence the unique_ptr.
    std::unique_ptr<TMemoryStream> lido(d->GetARQUIVODOCStream());
    EXPECT_EQ(lido->DataString(), std::string("%PDF\0bytes", 10));
    EXPECT_EQ(d->GetNOMEARQDOC(), "laudo.pdf");
}
