// Health certificates: the row check in its steps, the certificate and exam reports (situation,
// exam type, order), the exams of a certificate, monitoring, and the toxicological exams.
#include <gtest/gtest.h>

#include "framework/uInconsistencias_QEV.h"
#include "safety/SafetyTest.h"
#include "safety/uASODBMGR.h"
#include "safety/uASO_ExamesDBMGR.h"
#include "safety/uASO_MonitoramentoBiologicoDBMGR.h"
#include "safety/uExameToxDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

// Runs the managers for certificates, their exams, biological monitoring and toxicological exams
// against the test database and compares rows, generated SQL and messages with literals. SetUp
// seeds one company, two employees, three certificates and three exams before each test, so the
// expected rows follow from those inserts and a change there moves results in several tests.
// Managers are created with a TComponent local to the test and not deleted by hand. A report call
// leaves its result open in the manager, where the test reads the rows or the command text before
// the next select replaces them.
class AsoTest : public SafetyTest {
protected:
    void SetUp() override {
        SafetyTest::SetUp();
        // Employee 1 (Zeca) and 2 (Ana) of company 1; 2 was dismissed in February 2024.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL) values "
                "(1, 1, 0, '2020-01-01', '111')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDCPFCOL) values "
                "(1, 2, 0, '2020-01-01', '222')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 1, 202001, 'Zeca')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 2, 202001, 'Ana')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 2, '2024-02-10')",
                "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED, BDCODUF) values (3, 'Dr. Rui', '999', 1)",
                "insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SP')",
                // Certificates: type 0, 2 and 6.
                "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDCODMED) values "
                "(1, 1, 1, '2024-01-10', 0, 3)",
                "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values "
                "(1, 1, 2, '2024-03-10', 2)",
                "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values "
                "(1, 2, 3, '2024-01-20', 6)",
                "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME) values "
                "(1, 1, 1, 2, '2024-01-09')",
                "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME) values "
                "(1, 1, 1, 1, '2024-01-08')",
                "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME) values "
                "(1, 2, 3, 1, '2024-01-19')"});
    }
    // Empties the tables that the base fixture does not know of; the certificates, exams,
    // employees and company are left to the base. A table newly filled by a test here has to be
    // added to one of the two lists, or its rows reach the next test.
    void TearDown() override {
        Script({"delete from KRH_EMP_TRESCISAO", "delete from TUF", "delete from KRH_EMP_TCOL_ASO_MONITBIO",
                "delete from KRH_EMP_TCOL_EXAME_TOX"});
        SafetyTest::TearDown();
    }
};

// Fills a new row per case and compares the whole message list, order included, so a case shows
// both what is reported and which checks are no longer made after an earlier failure.
TEST_F(AsoTest, RowCheckInItsSteps) {
    struct Caso {
        int emp, col, aso, med;
        // A message counts as filed without the path when its Chaves is empty.
        std::vector<std::string> erros;   // "*" before a message filed without the path
    };
    // Company 0 ends the check at once: physician 9 does not exist either, yet one message comes
    // out. Employee 0 ends it too. Certificate 1/1/1 is already seeded, so it is a duplicate, and
    // physician 0 adds nothing. From there errors add up: certificate 0 with physician 9 gives two
    // messages, as do unknown company 2 and employee 5. Certificate 9 with the seeded physician 3
    // gives none.
    const std::vector<Caso> casos = {
        {0, 0, 0, 9, {"Código da empresa não informado!"}},
        {1, 0, 9, 0, {"*Código do colaborador não informado!"}},
        {1, 1, 1, 0, {"Já existe um atestado de saúde ocupacional para esse colaborador com o mesmo código do atestado!"}},
        {1, 1, 0, 9,
         {"Código do atestado de saúde ocupacional não informado!", "Código do médico informado não existe na base de dados!"}},
        {2, 5, 7, 3, {"Empresa informada não existe na base de dados!", "Colaborador informado não existe na base de dados!"}},
        {1, 1, 9, 3, {}},
    };
    TComponent owner;
    auto* m = TASOMGR::CreateMgr(&owner, true);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.emp) + "/" + std::to_string(c.col) + "/" + std::to_string(c.aso));
        m->CheckAbreDataSetInicial();
        m->Append();
        m->SetCODEMP(c.emp);
        m->SetCODCOL(c.col);
        m->SetCODASO(c.aso);
        m->SetCODMED(c.med);
        // A new list for each case, so that messages of the previous case are not counted again.
        TInconsistencias_QEV lista;
        m->GetInconsistenciaRegistroDAO(&lista);
        std::vector<std::string> obtidos;
        for (const auto& i : lista) {
            obtidos.push_back((i.Chaves.empty() ? "*" : "") + i.Mensagem);
            if (!i.Chaves.empty()) {
                // The path repeats the keys as typed, even when they are zero or unknown: the
                // first case expects "Empresa: 0".
                EXPECT_EQ(i.Chaves, (std::vector<std::string>{"Empresa: " + std::to_string(c.emp),
                                                               "Colaborador: " + std::to_string(c.col),
                                                               "Atestado de saúde ocupacional: " + std::to_string(c.aso)}));
            }
        }
        EXPECT_EQ(obtidos, c.erros);
        // Drops the appended row without posting it, so the cases do not become duplicates of one
        // another.
        m->Cancel();
    }
}

TEST_F(AsoTest, CertificateReportBySituationTypeAndOrder) {
    struct Caso {
        TSituacaoFuncionario sit;
        int tipo;
        TTipoComboOrdenacao ordem;
        std::string filtroTipo;
        std::vector<std::string> linhas;
    };
    // The type argument is one above the stored BDTPASO, with 0 meaning no filter: 1 filters on 0,
    // 3 on 2 and 7 on 6. Ana's certificate is number 3, so she comes last by code and first by
    // name. She is also the one dismissed, which leaves her row alone in the last case.
    const std::vector<Caso> casos = {
        {tcTodosFuncionarios, 0, coCodigo, "", {"1|1|Zeca", "1|2|Zeca", "2|3|Ana"}},
        {tcTodosFuncionarios, 0, coAlfabetica, "", {"2|3|Ana", "1|1|Zeca", "1|2|Zeca"}},
        {tcTodosFuncionarios, 1, coCodigo, " and ASO.BDTPASO = 0", {"1|1|Zeca"}},
        {tcTodosFuncionarios, 3, coCodigo, " and ASO.BDTPASO = 2", {"1|2|Zeca"}},
        {tcTodosFuncionarios, 7, coCodigo, " and ASO.BDTPASO = 6", {"2|3|Ana"}},
        {tcSomenteDemitidos, 0, coCodigo, "", {"2|3|Ana"}},
    };
    TComponent owner;
    auto* m = TASOMGR::CreateMgr(&owner, false);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(int(c.sit)) + "/" + std::to_string(c.tipo));
        // This pass covers March alone, which holds just certificate 2, so the expected rows do
        // not apply and the SQL text is compared instead.
        const bool tem = m->GetSelectRelatorio("bdcodemp = 1", "", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), c.tipo,
                                               c.ordem, c.sit, "", "", "");
        // The dates are the certificates', the situation is that of the report's period.
        (void)tem;
        const std::string sql = m->GetCommandText();
        const std::string where = " where ASO.BDDTASO >= '03/01/2024' and ASO.BDDTASO <= '03/31/2024'";
        // The filter given as "bdcodemp = 1" comes out qualified with the certificate alias. The
        // searched text is contiguous up to "order by", so the situation may not add a condition
        // between the type filter and the ordering, not even for dismissed employees.
        EXPECT_NE(sql.find(where + " and ASO.BDCODEMP = 1" + c.filtroTipo + " order by"), std::string::npos) << sql;
        (void)where;
    }
    // Over the whole quarter.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(int(c.sit)) + "/" + std::to_string(c.tipo) + " quarter");
        // From January to March all three certificates fall within the dates, so type, situation
        // and order alone decide the rows.
        const bool tem = m->GetSelectRelatorio("", "", EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31), c.tipo, c.ordem,
                                               c.sit, "", "", "");
        // The return value tells whether the report has rows.
        EXPECT_EQ(tem, !c.linhas.empty());
        EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDCODASO", "BDNOMCOL"}), c.linhas);
    }
    m->GetSelectRelatorio("", "", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), 0, coCodigo, tcTodosFuncionarios,
                          "", "", "");
    m->First();
    // The first row is certificate 1, the one seeded with physician 3; the state comes from that
    // physician's BDCODUF.
    EXPECT_EQ(m->FN("BDNOMMED").AsString(), "Dr. Rui");
    EXPECT_EQ(m->FN("BDSIGLAUF").AsString(), "SP");
    EXPECT_EQ(m->FN("BDCPFCOL").AsString(), "111");
    EXPECT_NE(m->GetCommandText().find(" order by ASO.BDCODEMP, ASO.BDCODCOL, ASO.BDCODASO "), std::string::npos);
}

TEST_F(AsoTest, ExamReportListsEachExamWithItsCertificate) {
    TComponent owner;
    auto* m = TASO_ExamesMGR::CreateMgr(&owner, false);
    EXPECT_TRUE(m->GetSelectRelatorio("", "", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), 0, tcTodosFuncionarios,
                                      "", "", ""));
    EXPECT_EQ(m->GetIndexFieldNamesProperty(), "BDCODEMP;BDCODCOL;BDCODASO;BDCODEXAME");
    // Exam 2 of certificate 1 was inserted before exam 1 and still comes second: the order is that
    // of the index fields, not of storage.
    EXPECT_EQ(Linhas(m, {"BDCODCOL", "BDCODASO", "BDCODEXAME", "BDTPASO", "BDNOMCOL"}),
              (std::vector<std::string>{"1|1|1|0|Zeca", "1|1|2|0|Zeca", "2|3|1|6|Ana"}));
    EXPECT_TRUE(m->GetSelectRelatorio("", "bdcodcol = 2", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), 7,
                                      tcTodosFuncionarios, "", "", ""));
    // Here the employee filter is qualified with the alias of the exams, while the type is still
    // looked up in the certificate.
    EXPECT_NE(m->GetCommandText().find(" and ASOE.BDCODCOL = 2 and ASO.BDTPASO = 6"), std::string::npos);
    EXPECT_EQ(m->RecordCount(), 1);
    // Type 2 means BDTPASO = 1, which no seeded certificate has, so the result is false.
    EXPECT_FALSE(m->GetSelectRelatorio("", "", EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31), 2,
                                       tcTodosFuncionarios, "", "", ""));
    m->Select_Consulta(1, 1, 1);
    // BDDTASO is the date of the certificate, 10 January, on both rows; the exams themselves were
    // made on the 8th and 9th.
    EXPECT_EQ(Linhas(m, {"BDCODEXAME", "BDDTASO"}), (std::vector<std::string>{"1|10/01/2024", "2|10/01/2024"}));
    auto* mon = TASO_MonitoramentoBiologicoMGR::CreateMgr(&owner, false);
    mon->Select_Consulta(1, 1, 1);
    EXPECT_TRUE(mon->IsEmpty());
}

TEST_F(AsoTest, ToxicologicalExamsLatestDateAndWebIdentifiers) {
    Script({"insert into KRH_EMP_TCOL_EXAME_TOX (BDCODEMP, BDCODCOL, BDCODIGO, BDCODEXAME, BDDTEXAME, BDTIPOEXAME) values "
            "(1, 1, 1, 'Z900', '2023-01-01', 0)",
            "insert into KRH_EMP_TCOL_EXAME_TOX (BDCODEMP, BDCODCOL, BDCODIGO, BDCODEXAME, BDDTEXAME, BDTIPOEXAME) values "
            "(1, 1, 2, 'A100', '2024-01-01', 0)",
            "insert into KRH_EMP_TCOL_EXAME_TOX (BDCODEMP, BDCODCOL, BDCODIGO, BDCODEXAME, BDDTEXAME, BDTIPOEXAME) values "
            "(1, 1, 3, 'B100', '2024-06-01', 4)"});
    TComponent owner;
    auto* m = TExameToxMGR::CreateMgr(&owner, false);
    m->Select_ExpExames(1, 1, 0);
    ASSERT_EQ(m->RecordCount(), 1);
    // Exam 3 is later still, in June, but has BDTIPOEXAME 4 and is not the one returned.
    EXPECT_EQ(m->GetCODEXAME(), "A100");   // the latest, though a lower laboratory code
    // Company 0 lifts the employee filter as well: employee 5 has no exams, yet all three rows
    // come back. With company 1 the filter holds, and employee 2 has none.
    m->Select_Consulta(0, 5);
    EXPECT_EQ(m->RecordCount(), 3);
    m->Select_Consulta(1, 2);
    EXPECT_EQ(m->RecordCount(), 0);

    auto* web = TExameToxMGR::CreateMgr(&owner, true);
    web->CheckAbreDataSetInicial();
    web->Append();
    web->SetCODEMP(1);
    web->SetCODCOL(0);
    web->SetIDKALVO(0);
    web->FN("BDIDKALVOCOL").SetAsInteger(0);
    // A code that is already given needs no lookup, so the result is empty; code 0 yields a
    // subselect that finds it by the web identifier. The field name is accepted in lower or upper
    // case.
    EXPECT_EQ(m->GetValueManualCampo("bdcodigo", Variant(7), web), "");
    EXPECT_EQ(m->GetValueManualCampo("bdcodigo", Variant(0), web),
              "(select first 1 BDCODIGO from KRH_EMP_TCOL_EXAME_TOX where BDCODEMP = 1 and BDCODCOL = 0 and BDIDKALVO = 0)");
    // The employee is looked up in the same way in the contracts table. Both texts end in "= 0"
    // because both identifiers were set to 0 above.
    EXPECT_EQ(m->GetValueManualCampo("BDCODCOL", Variant(), web),
              "(select bdcodcol from krh_emp_tcolcon  where bdcodemp = 1 and bdidkalvo = 0)");
    EXPECT_EQ(m->GetValueManualCampo("BDCODEXAME", Variant(), web), "");
    // The same question about the other manager gives an empty text, so the lookup depends on the
    // manager passed in and not on the one called.
    EXPECT_EQ(m->GetValueManualCampo("BDCODIGO", Variant(0), m), "");
}
