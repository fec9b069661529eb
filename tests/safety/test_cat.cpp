// Accident reports: the consultation's where text, the print data with the witnesses side by side,
// the duplicate test, the detail rows' checks and the certificate print data.
#include <gtest/gtest.h>

#include "framework/uInconsistencias_QEV.h"
#include "safety/SafetyTest.h"
#include "safety/uKRH_EMP_TCATDBMGR.h"
#include "safety/uKRH_EMP_TCAT_AGCAUSADORDBMGR.h"
#include "safety/uKRH_EMP_TCAT_ATESTADODBMGR.h"
#include "safety/uKRH_EMP_TCAT_PATINGIDASDBMGR.h"
#include "safety/uKRH_EMP_TCAT_TESTEMUNHADBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Builds a small set of accident reports for companies 5 and 6 and drives the report manager and
// its four detail managers over it. The print tests hand the report manager pointers to edit
// controls, which it reads when a select is built, so a test changes an edit and asks again
// without setting it anew. The detail managers are checked through their common base, through the
// values they propose to entry screens and through their selects. Rows are compared as text, with
// columns joined by "|", and their order is part of what is expected.
class CatTest : public SafetyTest {
protected:
    void SetUp() override {
        SafetyTest::SetUp();
        // The three witnesses of report 1 are inserted in the order 3, 1, 2, so a test that
        // expects Ana, Bruno, Carla fails if a select forgets to sort by BDORDEM. One report has
        // BDEXCLUIDO = 'FALSE' and the others leave it null; the consultations list both kinds.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (5, 'Empresa 5')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (6, 'Empresa 6')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (5, 1, 0)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (6, 1, 0)",
                // Report 1 of 5/1 has three witnesses, report 2 none; report 1 of 6/1 one.
                "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDREFCAT, BDTIPOCAT, BDDATAACIDENTE, BDEXCLUIDO) "
                "values (5, 1, 1, 202403, 0, '2024-03-10', 'FALSE')",
                "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDREFCAT, BDTIPOCAT, BDDATAACIDENTE) "
                "values (5, 1, 2, 202403, 0, '2024-03-20')",
                "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDREFCAT, BDTIPOCAT, BDDATAACIDENTE) "
                "values (6, 1, 1, 202403, 0, '2024-03-05')",
                "insert into KRH_EMP_TCAT_TESTEMUNHA (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDNOMETES, BDNUMTES, BDDDDTES) "
                "values (5, 1, 1, 3, 'Carla', '30', 11)",
                "insert into KRH_EMP_TCAT_TESTEMUNHA (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDNOMETES, BDNUMTES, BDDDDTES) "
                "values (5, 1, 1, 1, 'Ana', '10', 11)",
                "insert into KRH_EMP_TCAT_TESTEMUNHA (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDNOMETES, BDNUMTES, BDDDDTES) "
                "values (5, 1, 1, 2, 'Bruno', '20', 21)",
                "insert into KRH_EMP_TCAT_TESTEMUNHA (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDNOMETES) "
                "values (6, 1, 1, 1, 'Davi')"});
    }
    void TearDown() override {
        // SetUp inserts the same witness keys before each test, so rows left behind would collide
        // with them or be counted twice.
        Script({"delete from KRH_EMP_TCAT_TESTEMUNHA", "delete from KRH_EMP_TCAT_AGCAUSADOR",
                "delete from KRH_EMP_TCAT_PATINGIDAS", "delete from KRH_EMP_TCAT_ATESTADO"});
        SafetyTest::TearDown();
    }
};

// Screens with an empty company or employee pass "= 0" in the where. The consultation must read
// that as "not chosen" and drop the condition, not look for code zero.
TEST_F(CatTest, ConsultationDropsCompanyAndEmployeeZero) {
    struct Caso {
        std::string where, fim;
        std::vector<std::string> linhas;
    };
    // The second case mixes lower case, a different "AND" and stray blanks: "bdcodemp = 5 AND
    // BDCODCOL = 0" keeps the company alone and comes out as "WHERE TCAT.BDCODEMP = 5". The first
    // loses both conditions and lists all three reports. In the third nothing is zero, so
    // everything stays, qualified with TCAT.
    const std::vector<Caso> casos = {
        {"where BDCODEMP = 0 and BDCODCOL = 0", " order by TCAT.BDCODEMP, TCAT.BDCODCOL, TCAT.BDCHAVE",
         {"5|1|1", "5|1|2", "6|1|1"}},
        {" where bdcodemp = 5 AND BDCODCOL = 0 ", "WHERE TCAT.BDCODEMP = 5 order by TCAT.BDCODEMP, TCAT.BDCODCOL, TCAT.BDCHAVE",
         {"5|1|1", "5|1|2"}},
        {"where BDCODEMP = 5 and BDCODCOL = 1 and BDCHAVE = 2",
         "WHERE TCAT.BDCODEMP = 5 AND TCAT.BDCODCOL = 1 AND TCAT.BDCHAVE = 2 order by TCAT.BDCODEMP, TCAT.BDCODCOL, "
         "TCAT.BDCHAVE",
         {"5|1|2"}},
    };
    TComponent owner;
    auto* m = TKRH_EMP_TCATMGR::CreateMgr(&owner, false);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.where);
        m->GetConsultaCAT(c.where);
        const std::string sql = m->GetCommandText();
        // Comparing the end of the text leaves the column list and joins free to change, but pins
        // the where and the order by. The first case's ending does not itself exclude a where; the
        // three rows expected below do that.
        EXPECT_EQ(sql.substr(sql.size() - c.fim.size()), c.fim);
        EXPECT_EQ(Linhas(m, {"BDCODEMP", "BDCODCOL", "BDCHAVE"}), c.linhas);
    }
}

TEST_F(CatTest, PrintDataCallsTheProcedureWithNullWithoutAReportNumber) {
    TComponent owner;
    auto* m = TKRH_EMP_TCATMGR::CreateMgr(&owner, false);
    TEdit_Codigo_Search emp, col, chave;
    TEdit_Date_Padrao_QEV ref(nullptr, tedReferencia);
    emp.Vale(5);
    ref.SetData(EncodeDate(2024, 2, 1));
    // The manager keeps the addresses of these edits, which must stay alive for as long as it may
    // build a select. The values set after this point are still seen.
    m->SetCodEmp(&emp);
    m->SetCodCol(&col);
    m->SetChaveCAT(&chave);
    m->SetRefCAT(&ref);
    // The empty edits come out differently: the employee filter as an empty string, the report
    // number as null. The date is the last day of the reference month, so February 2024 gives
    // '02/29/2024' next to 202402.
    EXPECT_EQ(m->GetSQLCATRelatorio(),
              "select * from KRH_SP_RELATORIO_CAT2('BDCODEMP = 5','',null,'02/29/2024',202402)");
    ref.SetData(EncodeDate(2024, 3, 1));
    col.Vale(1);
    chave.Vale(2);
    EXPECT_EQ(m->GetSQLCATRelatorio(),
              "select * from KRH_SP_RELATORIO_CAT2('BDCODEMP = 5','BDCODCOL = 1',2,'03/31/2024',202403)");
    // With report 2 chosen, one row is returned. Once the number is cleared, null lets the
    // procedure return both reports of employee 1 in company 5 for 202403.
    m->GetSQLCAT(&owner, false);
    ASSERT_NE(m->GetDataSetCAT(), nullptr);
    EXPECT_EQ(m->GetDataSetCAT()->RecordCount(), 1);
    chave.Clear();
    // The manager forgets its dataset here, and the getter returns null until GetSQLCAT fills a
    // new one.
    m->SetClientDataSetNil();
    EXPECT_EQ(m->GetDataSetCAT(), nullptr);
    m->GetSQLCAT(&owner, false);
    EXPECT_EQ(m->GetDataSetCAT()->RecordCount(), 2);
}

TEST_F(CatTest, PrintRefusesAnUnsafeFilter) {
    // This manager is created without an owner component, so the unique_ptr is what releases it.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The filter travels inside a string literal, so the outer statement is well formed, "--"
    // included. The refusal must therefore rest on the content of the filter, which may hold
    // nothing beyond a plain condition.
    EXPECT_ANY_THROW(q->CommandText(
        "select * from KRH_SP_RELATORIO_CAT2('BDCODEMP = 5) union select 1 from rdb$database --', '', null, "
        "'03/31/2024', 202403)"));
}

// The print layout has two witness slots to a report, numbered 1 and 2 in the field names. A
// report without witnesses keeps its row, and a third witness is left out.
TEST_F(CatTest, WitnessesSideBySideAtMostTwo) {
    TComponent owner;
    auto* m = TKRH_EMP_TCATMGR::CreateMgr(&owner, false);
    TEdit_Codigo_Search emp, col, chave;
    TEdit_Date_Padrao_QEV ref(nullptr, tedReferencia);
    ref.SetData(EncodeDate(2024, 3, 1));
    m->SetCodEmp(&emp);
    m->SetCodCol(&col);
    m->SetChaveCAT(&chave);
    m->SetRefCAT(&ref);
    // No company, employee or report has been chosen, so the reference month is the only condition
    // left. The order by report and then BDORDEM puts a report's witnesses next to each other, in
    // the order of the slots.
    EXPECT_EQ(m->GetSQLCATTestemunhas().substr(m->GetSQLCATTestemunhas().find(" where")),
              " where CAT.BDREFCAT = 202403 order by Tes.BDCODEMP,Tes.BDCODCOL,Tes.BDCHAVE,Tes.BDORDEM ");
    // The true flag asks for the witness dataset along with the print data.
    m->GetSQLCAT(&owner, true);
    TClientDataSet* cds = m->GetDataSetTestemunhaCAT();
    ASSERT_NE(cds, nullptr);
    std::vector<std::string> linhas;
    for (cds->First(); !cds->Eof(); cds->Next())
        linhas.push_back(cds->FieldByName("BDCODEMP").AsString() + "|" + cds->FieldByName("BDCHAVE").AsString() + "|" +
                         cds->FieldByName("BDNOMETES1").AsString() + "|" + cds->FieldByName("BDNUMTES1").AsString() + "|" +
                         cds->FieldByName("BDNOMETES2").AsString() + "|" + cds->FieldByName("BDNUMTES2").AsString() + "|" +
                         cds->FieldByName("BDDDDTES2").AsString());
    // Report 5/1 takes Ana and Bruno as orders 1 and 2, and Carla, order 3, has no slot. Report
    // 5/2 has no witness and shows empty names with zeros for the numbers. Davi was stored without
    // a number, which also reads as 0.
    EXPECT_EQ(linhas, (std::vector<std::string>{"5|1|Ana|10|Bruno|20|21", "5|2||0||0|0", "6|1|Davi|0||0|0"}));
    // The fields of the side-by-side dataset have declared widths, 100 for a name and 2 for a
    // state; longer values would not fit.
    EXPECT_EQ(cds->FieldByName("BDNOMETES1").Size(), 100);
    EXPECT_EQ(cds->FieldByName("BDSIGLAUF2").Size(), 2);
    // One company chosen, the witness filter is the company's.
    emp.Vale(6);
    // The pointer cds is not fetched again after this call. The test relies on the manager
    // refilling the same dataset object, not replacing it.
    m->GetSQLCAT(&owner, true);
    EXPECT_EQ(cds->RecordCount(), 1);
}

// On May 1 the live report has a higher number than the deleted one (8 and 7), on July 1 a lower
// one (3 and 4). A check that looked at just the first or last row found would get one of the two
// wrong. June 1 has a deleted report only.
TEST_F(CatTest, DuplicateIsAnyLiveReportWhateverTheOrder) {
    Script({"insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDEXCLUIDO) values "
            "(6, 1, 7, 0, '2024-05-01', 'TRUE')",
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDEXCLUIDO) values "
            "(6, 1, 8, 0, '2024-05-01', 'FALSE')",
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDEXCLUIDO) values "
            "(6, 1, 9, 0, '2024-06-01', 'TRUE')",
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDEXCLUIDO) values "
            "(6, 1, 3, 0, '2024-07-01', 'FALSE')",
            "insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDTIPOCAT, BDDATAACIDENTE, BDEXCLUIDO) values "
            "(6, 1, 4, 0, '2024-07-01', 'TRUE')"});
    TComponent owner;
    auto* m = TKRH_EMP_TCATMGR::CreateMgr(&owner, false);
    SQLGravado sql;
    // The date is accepted with quotes, as here, without them, or as year-month-day. It is
    // converted and written back as '05/01/2024', so the caller's own text does not enter the
    // statement.
    EXPECT_TRUE(m->GetLancamentoDuplicado(6, 1, 0, "'05/01/2024'"));
    // The where has no condition on BDEXCLUIDO. The column is selected instead, and the manager
    // decides from the rows whether one of them is live.
    EXPECT_EQ(sql.Ultimo(), "select CAT.BDCODEMP, CAT.BDEXCLUIDO from KRH_EMP_TCAT cat  where (cat.bdcodemp = 6) and  "
                            "(cat.bdCODCOL = 1) and  (cat.bdTIPOCAT = 0) and  (cat.bdDATAACIDENTE = '05/01/2024')");
    EXPECT_TRUE(m->GetLancamentoDuplicado(6, 1, 0, "2024-07-01"));
    // Three ways to get no duplicate: June 1 has only a deleted report, May 1 has none of type 1,
    // and an empty date cannot match anything.
    EXPECT_FALSE(m->GetLancamentoDuplicado(6, 1, 0, "06/01/2024"));
    EXPECT_FALSE(m->GetLancamentoDuplicado(6, 1, 1, "05/01/2024"));
    EXPECT_FALSE(m->GetLancamentoDuplicado(6, 1, 0, ""));
    // The list is cleared so that its being empty afterwards speaks of the next call alone: a text
    // that is not a date must raise before any select is sent.
    sql.Limpa();
    EXPECT_THROW(m->GetLancamentoDuplicado(6, 1, 0, "01/01/2024') or (1=1"), EConvertError);
    EXPECT_TRUE(sql.Textos().empty());
}

// The four detail managers share the same checks on company and employee and differ in the prefix
// of the message. A manager created for integration reports none of them.
TEST_F(CatTest, DetailChecksByPrefixSilentInIntegration) {
    struct Caso {
        int emp, col;
        std::vector<std::string> sufixos;
    };
    // A missing code and an unknown one are told apart. 0/0 gives the two "não informado" messages
    // without also looking the codes up. For 5/9 the company exists and the employee does not; for
    // 7/1 neither exists, and the company's message comes first.
    const std::vector<Caso> casos = {
        {0, 0, {"Código da empresa não informado!", "Código do colaborador/contribuinte não informado!"}},
        {5, 9, {"Colaborador/Contribuinte não existe na base de dados!"}},
        {7, 1, {"Empresa informada não existe na base de dados!", "Colaborador/Contribuinte não existe na base de dados!"}},
        {5, 1, {}},
    };
    TComponent owner;
    std::vector<std::pair<TDAOFactory*, std::string>> mgrs = {
        {TKRH_EMP_TCAT_TESTEMUNHAMGR::CreateMgr(&owner, true), "Testemunha CAT"},
        {TKRH_EMP_TCAT_AGCAUSADORMGR::CreateMgr(&owner, true), "Agente causador CAT"},
        {TKRH_EMP_TCAT_PATINGIDASMGR::CreateMgr(&owner, true), "Partes atingidas CAT"},
        {TKRH_EMP_TCAT_ATESTADOMGR::CreateMgr(&owner, true), "Atestado CAT"}};
    for (auto& [m, prefixo] : mgrs)
        for (const auto& c : casos) {
            SCOPED_TRACE(prefixo + " " + std::to_string(c.emp) + "/" + std::to_string(c.col));
            m->CheckAbreDataSetInicial();
            // The row is appended but never posted, since the check works on the row being edited.
            // Cancel at the end of the loop discards it, so the next case starts from a clean
            // state and the table stays empty.
            m->Append();
            m->FN("BDCODEMP").SetAsInteger(c.emp);
            m->FN("BDCODCOL").SetAsInteger(c.col);
            m->FN("BDCHAVE").SetAsInteger(1);
            m->FN("BDORDEM").SetAsInteger(1);
            TInconsistencias_QEV lista;
            m->GetInconsistenciaRegistroDAO(&lista);
            std::vector<std::string> esperado, obtido;
            for (const auto& s : c.sufixos) esperado.push_back(prefixo + " - " + s);
            for (const auto& i : lista) {
                obtido.push_back(i.Mensagem);
                // The keys are matched to the letter: there is a blank after "Empresa:" and none
                // after "Colaborador:".
                EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Empresa: " + std::to_string(c.emp),
                                                               "Colaborador:" + std::to_string(c.col)}));
            }
            EXPECT_EQ(obtido, esperado);
            m->Cancel();
        }
    // The third argument switches on integration. The row gets 0/0 again, the codes that gave two
    // messages above, so an empty list is due to the mode and not to the data.
    auto* integ = TKRH_EMP_TCAT_AGCAUSADORMGR::CreateMgr(&owner, true, true);
    integ->CheckAbreDataSetInicial();
    integ->Append();
    integ->FN("BDCODEMP").SetAsInteger(0);
    integ->FN("BDCODCOL").SetAsInteger(0);
    TInconsistencias_QEV lista;
    integ->GetInconsistenciaRegistroDAO(&lista);
    EXPECT_EQ(lista.Count(), 0);
}

// An entry screen opened from a report takes over its company and employee. If no report number
// was chosen, the causing agent manager proposes one; the witness manager leaves it at zero.
TEST_F(CatTest, EntryScreensProposeTheReportNumber) {
    TComponent owner;
    auto* ag = TKRH_EMP_TCAT_AGCAUSADORMGR::CreateMgr(&owner, false);
    auto* tes = TKRH_EMP_TCAT_TESTEMUNHAMGR::CreateMgr(&owner, false);
    TEdit_Codigo_Search emp, col, chave, tEmp, tCol, tChave;
    ag->SetCODEMPMGR(&emp);
    ag->SetCODCOLMGR(&col);
    ag->SetCHAVEMGR(&chave);
    tes->SetCODEMPMGR(&emp);
    tes->SetCODCOLMGR(&col);
    tes->SetCHAVEMGR(&chave);
    emp.Vale(5);
    col.Vale(1);
    // The target for the report number comes before the one for the employee. All three are of the
    // same type, so swapping them would compile and fill the wrong edits.
    ag->CarregaDadosLancamentoCAT(&tEmp, &tChave, &tCol, nullptr);
    EXPECT_EQ(tEmp.ValorInteger(), 5);
    EXPECT_EQ(tCol.ValorInteger(), 1);
    EXPECT_EQ(tChave.ValorInteger(), 2);   // the employee's highest report
    tes->CarregaDadosLancamentoCAT(&tEmp, &tChave, &tCol, nullptr);
    // The target still held 2 from the call before, so the zero shows that this manager writes the
    // edit and does not just leave it alone.
    EXPECT_EQ(tChave.ValorInteger(), 0);
    col.Vale(3);   // no report: 1
    ag->CarregaDadosLancamentoCAT(&tEmp, &tChave, &tCol, nullptr);
    EXPECT_EQ(tChave.ValorInteger(), 1);
    chave.Vale(7);
    ag->CarregaDadosLancamentoCAT(&tEmp, &tChave, &tCol, nullptr);
    // A number already chosen is passed on as it is. Employee 3 has no report 7, and the manager
    // does not look for it.
    EXPECT_EQ(tChave.ValorInteger(), 7);
}

TEST_F(CatTest, DetailConsultationsAndCertificatePrint) {
    Script({"insert into TCAT_AGENTECAUSADOR (BDCODAGCAUSA, BDDESCAGCAUSA) values (10, 'Máquina')",
            "insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDDESCPCORPO) values (20, 'Mão')",
            "insert into KRH_EMP_TCAT_AGCAUSADOR (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAGCAUSA) values (5, 1, 1, 1, 10)",
            "insert into KRH_EMP_TCAT_AGCAUSADOR (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAGCAUSA) values (5, 1, 2, 1, 10)",
            "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO, BDLATERALIDADE) "
            "values (5, 1, 1, 1, 20, 2)",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED) values (3, 'Dra. Lia', '1234')",
            "insert into KRH_EMP_TCAT_ATESTADO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODMED, BDAFASTDURANTE) "
            "values (5, 1, 1, 1, 3, 'TRUE')"});
    TComponent owner;
    auto* ag = TKRH_EMP_TCAT_AGCAUSADORMGR::CreateMgr(&owner, false);
    // Report zero stands for all reports of the employee, so the agents of reports 1 and 2 both
    // appear, each with its description from the catalogue. With 2, just that report's agent is
    // left.
    ag->Select_Consulta(5, 1, 0);
    EXPECT_EQ(Linhas(ag, {"BDCHAVE", "BDDESCAGCAUSA"}), (std::vector<std::string>{"1|Máquina", "2|Máquina"}));
    ag->Select_Consulta(5, 1, 2);
    EXPECT_EQ(ag->RecordCount(), 1);
    auto* pa = TKRH_EMP_TCAT_PATINGIDASMGR::CreateMgr(&owner, false);
    pa->Select_Consulta(5, 1, 1);
    ASSERT_EQ(pa->RecordCount(), 1);
    EXPECT_EQ(pa->GetLATERALIDE(), 2);
    auto* at = TKRH_EMP_TCAT_ATESTADOMGR::CreateMgr(&owner, false);
    at->Select_Consulta(5, 1, 0);
    EXPECT_EQ(Linhas(at, {"BDNOMMED", "BDAFASTDURANTE"}), std::vector<std::string>{"Dra. Lia|TRUE"});
    // With certificates: a report without one reads its leave flag as "FALSE".
    at->Select_CAT("bdcodemp = 5", "bdcodcol = 1", 202403, 0, true);
    // Report 1 gets its doctor's number 1234 in BDCRM. Report 2 has no certificate but must still
    // print, with 0 in place of the number.
    EXPECT_EQ(Linhas(at, {"BDCHAVE", "BDCRM", "BDAFASTDURANTE"}),
              (std::vector<std::string>{"1|1234|TRUE", "2|0|FALSE"}));
    at->Select_CAT("", "", 202403, 0, false);
    // Without certificates, even report 1 of company 5, which has one, shows order 0 and no
    // doctor. The empty filters bring in company 6 too, leaving the reference 202403 as the limit.
    EXPECT_EQ(Linhas(at, {"BDCODEMP", "BDCHAVE", "BDORDEM", "BDNOMMED"}),
              (std::vector<std::string>{"5|1|0|", "5|2|0|", "6|1|0|"}));
    // A report number takes the place of the reference: 202403 is passed but does not appear in
    // the where. The lower case filter is put in capitals and qualified with CAT.
    EXPECT_EQ(TKRH_EMP_TCAT_ATESTADOMGR::GetSQLSelect_CAT("bdcodemp = 5", "", 202403, 2, false)
                  .substr(TKRH_EMP_TCAT_ATESTADOMGR::GetSQLSelect_CAT("bdcodemp = 5", "", 202403, 2, false).find(" where")),
              " where CAT.BDCODEMP = 5 and CAT.BDCHAVE = 2");
    // Witnesses consulted in memory: an edit is never written.
    auto* tes = TKRH_EMP_TCAT_TESTEMUNHAMGR::CreateMgr(&owner, true);
    tes->GetConsultaCAT_Testemunhas("where TCAT.BDCODEMP = 5");
    EXPECT_EQ(Linhas(tes, {"BDORDEM", "BDNOMETES"}), (std::vector<std::string>{"1|Ana", "2|Bruno", "3|Carla"}));
    EXPECT_TRUE(tes->GetResultadoEmMemoria());
    // The same manager returns to an ordinary result here, and the flag must follow the latest
    // consultation instead of keeping the value from the one before.
    tes->GetConsultaCAT_Testemunhas_Normal("where TCAT.BDCODEMP = 6");
    EXPECT_FALSE(tes->GetResultadoEmMemoria());
    EXPECT_EQ(tes->RecordCount(), 1);
}

namespace {
// An entry screen of the host as the registry hands it out: it keeps the manager it was given.
class TTelaCATTeste : public TComponent, public IFormParamsObj {
public:
    using TComponent::TComponent;
    // The two integers are not needed by the test. The pointers are copied but not owned, so the
    // manager must outlive any use of Params.
    void SetParamsObj(const std::vector<TObject*>& prParams, int, int) override { Params = prParams; }
    std::vector<TObject*> Params;
};
}  // namespace

TEST_F(CatTest, ShowOpensTheEntryScreenWithTheManager) {
    // Show finds the screen by class name, so this string has to match the one the manager asks
    // for, and the registration must come before the call.
    RegisterClass("TfrLancamentoCATPCorpoAtingida", [](TComponent* o) -> TComponent* { return new TTelaCATTeste(o); });
    TComponent owner;
    auto* m = TKRH_EMP_TCAT_PATINGIDASMGR::CreateMgr(&owner, true);
    auto* tela = dynamic_cast<TTelaCATTeste*>(m->Show());
    ASSERT_NE(tela, nullptr);
    // The screen gets the manager's owner, not the manager, as its own owner. It is therefore
    // released with that component, and the test does not delete it.
    EXPECT_EQ(tela->Owner(), &owner);
    EXPECT_EQ(tela->Params, std::vector<TObject*>{m});
    // The registration would otherwise stay in place after the test, with a factory that builds
    // this test screen.
    UnRegisterClass("TfrLancamentoCATPCorpoAtingida");
    // A screen the host did not register.
    auto* ag = TKRH_EMP_TCAT_AGCAUSADORMGR::CreateMgr(&owner, true);
    EXPECT_THROW(ag->Show(), EClassNotFound);
}

TEST_F(CatTest, WitnessFromAnEmployeesRegistration) {
    // The landline is empty but has an area code of its own, 11, while the mobile has 21. A mix-up
    // of number and area code would therefore be visible.
    Script({"insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDCEPCOL, BDNUMCOL, BDDDDCOL, "
            "BDFONECOL, BDLOGRCOL, BDENDCOL, BDBAICOL, BDCODCID, BDDDDCELCOL, BDCELCOL) values (5, 1, 202001, 'Eva', "
            "'01000-000', 'S/N', 11, '', 'Rua', 'das Flores', 'Centro', 77, 21, '99999-0000')"});
    TComponent owner;
    auto* tes = TKRH_EMP_TCAT_TESTEMUNHAMGR::CreateMgr(&owner, true);
    TEdit_Codigo_Search emp, col, cidade;
    emp.Vale(5);
    col.Vale(1);
    tes->SetCODEMPMGR(&emp);
    tes->SetCODCOLMGR(&col);
    TEdit nome, cep, fone, num, ddd, endereco, bairro, numero;
    TComboBox logr;
    // The street type is one of the combo's entries. "Rua" is the second, so finding it shows a
    // real choice and not the first entry by default.
    logr.Items().Add("Avenida");
    logr.Items().Add("Rua");
    // Most of these parameters are edits of the same type, told apart by position alone. The house
    // number goes to numero, the ninth edit control, and not to num, the fourth.
    tes->SetPesquisaColParaEdits(&owner, &nome, &cep, &fone, &num, &ddd, &logr, &endereco, &bairro, &numero, &cidade);
    EXPECT_EQ(nome.Text(), "Eva");
    EXPECT_EQ(fone.Text(), "99999-0000");   // no landline: the mobile
    // The area code follows the number taken: with the mobile it is 21, not the landline's 11.
    EXPECT_EQ(ddd.Text(), "21");
    EXPECT_EQ(logr.Text(), "Rua");
    EXPECT_EQ(endereco.Text() + "|" + bairro.Text() + "|" + numero.Text(), "das Flores|Centro|S/N");
    EXPECT_FALSE(cidade.ValorInformado());   // no number: the city stays
    // With a landline present it wins over the mobile, which is still stored, and brings its area
    // code 11. The house number is now numeric, so the city 77 is filled in. The second call
    // writes over edits that already hold values.
    Script({"update KRH_EMP_TCOLCON_CAD set BDNUMCOL = '12', BDFONECOL = '3333-0000' where BDCODEMP = 5"});
    tes->SetPesquisaColParaEdits(&owner, &nome, &cep, &fone, &num, &ddd, &logr, &endereco, &bairro, &numero, &cidade);
    EXPECT_EQ(fone.Text() + "|" + ddd.Text(), "3333-0000|11");
    EXPECT_EQ(cidade.ValorInteger(), 77);
}
