// The pay-item catalogue: factories, the single-row searches, the classification of a new pay
// item and the titles above one, the INSS and FGTS bases of the periodic report (compared and
// executed) and the sum of hours.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uQevLink.h"
#include "payitems/uVerbasDBMGR.h"
#include "payitems/PayItemsFixture.h"

using namespace ondrel;
using namespace ondrel::test;

class VerbasTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({InsereVerba(1, "0"), InsereVerba(2, "0.002"), InsereVerba(3, "0.002.0"), InsereVerba(4, "0.002.0.1"),
                InsereVerba(10, "0.002.0.1.007", "Adicional de periculosidade"), InsereVerba(11, "0.002.0.1.003"),
                // Under the title 0.005 the lowest pay item lies in the class 0.005.0.1, whose highest
                // sequence is 009; another class under it goes further.
                InsereVerba(20, "0.005.0.1.009"), InsereVerba(21, "0.005.0.1.002"), InsereVerba(22, "0.005.1.0.050"),
                InsereVerba(30, "0.006.0.0.0A1"), InsereVerba(40, "0.007.0.0.999"), InsereVerba(41, "0.007.0.0.120"),
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202301, 0)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202306, 1)"});
    }
};

TEST_F(VerbasTest, FactoriesBindTheirDataModulesDatasetsAndPostModes) {
    TComponent owner;
    struct Caso {
        TVerbasMGR* Mgr;
        std::string Modulo, DataSet;
        TTypePost Post;
    } casos[] = {
        {TVerbasMGR::CreateMgr(&owner, true), "dmRHCadastro", "tbVerbas", tpTable},
        {TVerbasMGR::CreateMgr(&owner, false), "dmRHConsulta", "tbVerbas", tpTable},
        {TVerbasMGR::CreateMgrFirst0(&owner, true), "dmRHCadastro", "tbVerbas", tpFirst0},
        {TVerbasMGR::CreateMgrFirst0(&owner, false), "dmRHConsulta", "tbVerbas", tpFirst0},
        {TVerbasMGR::CreateBasesMgr(&owner), "dmRHConsulta", "tbVerbas_Bases", tpTable},
        {TVerbasMGR::CreateMediasMgr(&owner), "dmRHConsulta", "tbVerbasMedias", tpTable},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.DataSet + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), "KRH_BASE_TVERBAS");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_EQ(c.Mgr->Owner(), &owner);
        EXPECT_EQ(c.Mgr->GetClientDataSet(), nullptr);
    }
    // The datasets given to the manager are its own: replaced ones and the last are freed.
    auto* m = casos[0].Mgr;
    m->SetClientDataSet(new TClientDataSet(nullptr));
    m->SetClientDataSet(new TClientDataSet(nullptr));
    m->SetReportInstanceFactory(new TClientDataSet(nullptr));
    m->SetReportInstanceFactoryAux(new TClientDataSet(nullptr));
    m->SetReportInstanceFactoryTotal(new TClientDataSet(nullptr));
    EXPECT_TRUE(m->Inicializa());
    EXPECT_EQ(m->GetClientDataSet(), nullptr);
}

TEST_F(VerbasTest, SingleRowSearches) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    EXPECT_TRUE(m->SearchVerba(10));
    EXPECT_EQ(m->GetCommandText(), "select * from KRH_BASE_TVERBAS where BDCODVER = 10");
    EXPECT_EQ(m->GetCLAVER(), "0.002.0.1.007");
    EXPECT_FALSE(m->SearchVerba(999));

    // The attributes in force at the month: the January row until May, the June row from June.
    EXPECT_TRUE(m->SearchVerbaRef(10, 202305));
    EXPECT_EQ(m->GetCommandText(), "select * from VW_KRH_BASE_TVERBAS_REF where BDCODVER = 10");
    EXPECT_EQ(m->FN("BDREFVER").AsInteger(), 202301);
    EXPECT_EQ(m->GetDESCVER(), "Adicional de periculosidade");
    EXPECT_TRUE(m->SearchVerbaRef(10, 202306));
    EXPECT_EQ(m->FN("BDTIPOCODVER").AsInteger(), 1);
    EXPECT_FALSE(m->SearchVerbaRef(11, 202306)) << "a pay item without attributes";

    EXPECT_EQ(m->GetDescVerba(10), "Adicional de periculosidade");
    EXPECT_EQ(m->GetCommandText(), "select BDDESCVER from KRH_BASE_TVERBAS where bdCODVER = 10");
    EXPECT_EQ(m->GetDescVerba(999), "");
}

TEST_F(VerbasTest, NewClassificationUnderEachKindOfCode) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    struct Caso {
        std::string Classe, Esperado;
    } casos[] = {
        // Nothing under the code: the first pay item below it, by its level.
        {"3", "3.001.0.0.001"},
        {"4.002", "4.002.0.0.001"},
        {"4.002.1", "4.002.1.0.001"},
        {"0.002.0.9", "0.002.0.9.001"},
        {" 3 ", "3.001.0.0.001"},
        {"abc", ""},
        {"0.009.0.1.00", ""},
        // The next sequence of the class.
        {"0.002.0.1", "0.002.0.1.008"},
        {"0.002", "0.002.0.1.008"},
        {"0", "0.002.0.1.008"},
        // A title whose pay items sit in two level-4 classes: the class of the lowest one.
        {"0.005", "0.005.0.1.010"},
        {"0.005.1", "0.005.1.0.051"},
        // Outside texts are quoted, never part of the statement.
        {"0'; delete from KRH_BASE_TVERBAS; --", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("'" + c.Classe + "'");
        EXPECT_EQ(m->SelectNewClassificacao(c.Classe), c.Esperado);
    }
    EXPECT_TRUE(m->SearchVerba(10)) << "the catalogue is intact";

    // The statements: the code's pay items, then those of the lowest one's class, highest first.
    m->SelectNewClassificacao("3");
    EXPECT_EQ(m->GetCommandText(),
              "select BDCLAVER from KRH_BASE_TVERBAS where BDCLAVER like '3%' and STRLEN(BDCLAVER) > 9 order by BDCLAVER");
    m->SelectNewClassificacao("0.005");
    EXPECT_EQ(m->GetCommandText(), "select BDCLAVER from KRH_BASE_TVERBAS where BDCLAVER like '0.005.0.1%' and "
                                   "STRLEN(BDCLAVER) > 9 order by BDCLAVER DESC");

    // A sequence that is not three digits, and a class whose sequence 999 is taken.
    EXPECT_THROW(m->SelectNewClassificacao("0.006.0.0"), EConvertError);
    try {
        m->SelectNewClassificacao("0.007");
        ADD_FAILURE() << "a full class must be refused";
    } catch (const EConvertError&) {
        ADD_FAILURE() << "not a conversion error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, "A classificação 0.007.0.0 está completa: a sequência 999 já está em uso e não há código "
                             "para uma nova verba.");
    }
}

TEST_F(VerbasTest, TitlesAboveAPayItemTopFirst) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    m->Select_ClassificacoesAcima("0.002.0.1.007");
    EXPECT_EQ(m->GetCommandText(),
              "select BDCODVER, BDCLAVER, BDDESCVER from KRH_BASE_TVERBAS where BDCLAVER in ('0', '0.002', '0.002.0', "
              "'0.002.0.1', '0.002.0.1.007') order by StrLen(BDCLAVER),BDCODVER");
    std::vector<std::string> classes;
    for (m->First(); !m->Eof(); m->Next()) classes.push_back(m->GetCLAVER());
    EXPECT_EQ(classes, (std::vector<std::string>{"0", "0.002", "0.002.0", "0.002.0.1", "0.002.0.1.007"}));
    // Titles that do not exist are left out.
    m->Select_ClassificacoesAcima("0.005.0.1.009");
    EXPECT_EQ(m->RecordCount(), 2) << "0 and the pay item";
}

TEST_F(VerbasTest, SumOfHours) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateMgr(&owner, false);
    EXPECT_DOUBLE_EQ(m->fSomaHora(true, 10, 1.30), 11.5);
    EXPECT_DOUBLE_EQ(m->fSomaHora(false, 10, 1.30), 11.3);
    // Minutes are not rounded to hundredths: 0,05 is 0,0833 hours.
    EXPECT_DOUBLE_EQ(m->fSomaHora(true, 0, 0.05), 0.0833);
    EXPECT_TRUE(m->GetTipoCheckedSelecionados(clbFerias, TTiposCheckListBoxCalc{clbFolhaNormal, clbFerias}));
    EXPECT_FALSE(m->GetTipoCheckedSelecionados(clbPLR, TTiposCheckListBoxCalc{clbFolhaNormal}));
}

class BasesInssFgtsTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Employee 5's March split between two service takers.
        Script({"insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBINSSFT, "
                "BDBINSS13FT, BDBINSSFEFOLFT, BDBFGTSFT, BDBFGTS13FT, BDBFGTSFEFT) values (1, 5, 202303, 2, 1000, 0, "
                "200, 1000, 0, 250)",
                "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDBINSSFT, "
                "BDBINSS13FT, BDBINSSFEFOLFT, BDBFGTSFT, BDBFGTS13FT, BDBFGTSFEFT) values (1, 5, 202303, 1, 300, 0, 0, "
                "300, 0, 0)",
                "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDBINSS13FN, "
                "BDBINSSFEFOLFN, BDBFGTSFN, BDBFGTS13FN, BDBFGTSFEFN) values (1, 6, 202303, 800, 0, 0, 800, 0, 0)",
                "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDBINSS13FN, "
                "BDBINSSFEFOLFN, BDBFGTSFN, BDBFGTS13FN, BDBFGTSFEFN) values (1, 5, 202304, 9, 0, 0, 9, 0, 0)",
                "insert into KRHF_EMP_TC13SAL (BDCODEMP, BDCODCOL, BDREF13, BDREFC13, BDBASEINSSC13, BDBASEFGTSC13) "
                "values (1, 5, 202303, 202304, -50, 70)",
                "insert into KRHF_EMP_TADSAL (BDCODEMP, BDCODCOL, BDDATAAD, BDREFAD) values (1, 5, '2023-03-20', 202303)",
                "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, BDBASEINSS) values "
                "(1, 77, 1, 202303, 400)"});
    }
};

TEST_F(BasesInssFgtsTest, OneGroupPerTickedKindInTheTablesOrderExecuted) {
    TComponent owner;
    auto* m = TVerbasMGR::CreateBasesMgr(&owner);
    TCheckListBox_TipoCalculo_RH lista(&owner);
    lista.SetTipoCalculos(TTiposCheckListBoxCalc{clbFolhaNormal, clbFolhaComplementar, clbServicos, clbFerias,
                                                 clbAdSalario, clbAd13Salario, clb13Salario, clbComp13Salario, clbPLR});
    lista.AtualizaCheckItems();
    // Two kinds ticked: the 13th-salary complement comes after the normal payroll whatever the
    // order of the ticks.
    lista.SetItemsSelecionados(TTiposCheckListBoxCalc{clbComp13Salario, clbFolhaNormal});
    const std::string sql = m->RetornaSQLBasesInssFgts("BDCODEMP = 1", "BDCODCOL = 5", "", "202303", &lista);
    const std::string filtro = " where fn.BDCODEMP = 1 and fn.BDCODCOL = 5 and ";
    const std::string fn = "select fn.bdcodemp, fn.bdcodcol, fn.bdreffn bdref, fn.bdbinssfn + fn.bdbinss13fn + "
                           "fn.bdbinssfefolfn bdbaseinss, fn.bdbfgtsfn + fn.bdbfgts13fn + fn.BDBFGTSFEFN bdbasefgts from ";
    EXPECT_EQ(sql,
              "select bdcodemp, bdcodcol, bdref, sum(bdbaseinss) bdbaseinss, sum(bdbasefgts) bdbasefgts from (" + fn +
                  "vw_folha_normal_mes fn" + filtro + "fn.bdreffn = 202303 UNION ALL " + fn + "vw_folha_int_mes fn" +
                  filtro + "fn.bdreffn = 202303 UNION ALL select fn.bdcodemp, fn.bdcodcol, fn.bdref13 bdref, case when "
                  "coalesce(fn.bdbaseinssc13, 0) < 0 then 0 else coalesce(fn.bdbaseinssc13, 0) end bdbaseinss, case "
                  "when coalesce(fn.bdbasefgtsc13, 0) < 0 then 0 else coalesce(fn.bdbasefgtsc13, 0) end bdbasefgts "
                  "from krhf_emp_tc13sal fn" + filtro + "fn.bdref13 = 202303) bases group BY bdcodemp, bdcodcol, bdref");
    m->CommandText(sql, 0);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 5);
    EXPECT_DOUBLE_EQ(m->FN("BDBASEINSS").AsFloat(), 1000 + 200 + 300 + 0);   // negative complement counts as 0
    EXPECT_DOUBLE_EQ(m->FN("BDBASEFGTS").AsFloat(), 1000 + 250 + 300 + 70);

    // Every kind ticked, no employee filter, a filter of autonomous workers: every group runs.
    lista.SetItemsSelecionados(lista.GetTipoCalculos());
    const std::string todos = m->RetornaSQLBasesInssFgts("BDCODEMP = 1", "", "BDCODTER = 77", "202303", &lista);
    EXPECT_NE(todos.find("from KRHF_BASE_CALC_TERC fn where fn.BDCODEMP = 1 and fn.BDCODTER = 77 and "
                         "fn.BDREFINSSSERV = 202303"),
              std::string::npos);
    EXPECT_NE(todos.find("CAST((SUBSTRING(CAST(fn.BDDATAAD AS VARCHAR(10)) FROM 1 FOR 4)||SUBSTRING(CAST(fn.BDDATAAD "
                         "AS VARCHAR(10)) FROM 6 FOR 2)) AS INTEGER) = 202303"),
              std::string::npos);
    m->CommandText(todos, 0);
    EXPECT_EQ(m->RecordCount(), 3) << "employees 5 and 6 and the autonomous worker 77";

    // With the project-debug switch on the text is also saved.
    const std::string pasta = ::testing::TempDir() + "ondrel-debug-verbas";
    SetProjectDebug(true, pasta);
    const std::string salvo = m->RetornaSQLBasesInssFgts("", "", "", "202303", &lista);
    SetProjectDebug(false);
    std::ifstream f(pasta + "/RelVerbasPeriodicoBases.sql");
    std::string lido((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(lido, salvo);

    // Nothing ticked: an empty union, which the database refuses.
    lista.UnCheckAll();
    EXPECT_THROW(m->CommandText(m->RetornaSQLBasesInssFgts("", "", "", "202303", &lista), 0), Exception);
}
