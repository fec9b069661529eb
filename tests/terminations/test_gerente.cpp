// The termination manager: its factories, the kind switch, the searches on rows already open and
// the entry and consultation queries (texts compared and run on the schema).
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/DateUtils.h"
#include "terminations/RescisaoTest.h"
#include "terminations/uRescisaoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Employee 2 of company 1 has both a final termination (04/15/2020) and a preview (04/30/2020), so
// the date read tells which table a manager used. Employee 5 is in the preview table alone,
// employees 1 and 3 in the final one alone.
class GerenteRescisaoTest : public RescisaoTest {
protected:
    // Reason 1 has BDTIPOMOV 0 and BDGRRFPRES 1, reason 9 has BDTIPOMOV 1. The consultation leaves
    // out the second by that column, and the first's flag is what Get_Select_CalculoFolhaComp
    // hands back.
    void SetUp() override {
        // Company 1: employee 1 terminated in Feb/2020 with notice projected into March, 2 in
        // April/2020, 3 transferred out; company 2: employee 1 terminated in March/2020. Employee 5
        // of company 1 has only a preview.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa 2')",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV, BDGRRFPRES) values (1, 'Sem justa "
                "causa', 0, 1)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (9, 'Transferência', 1)",
                Resc(1, 1, 1, "02/20/2020", "'01/21/2020'", "'03/15/2020'"),
                Resc(1, 2, 1, "04/15/2020", "'04/15/2020'", "null"), Resc(1, 3, 9, "03/05/2020", "null", "null"),
                Resc(2, 1, 1, "03/31/2020", "'03/01/2020'", "null"),
                "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
                "BDDATANOTIFPREV) values (1, 5, 1, '05/29/2020', '04/29/2020')",
                "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
                "BDDATANOTIFPREV) values (1, 2, 1, '04/30/2020', '04/01/2020')"});
    }
    // Dates are month/day/year. data gets its quotes here, while notif and proj go into the text
    // as they are, so the caller passes either a date with its own quotes, as '03/15/2020', or the
    // word null.
    static std::string Resc(int emp, int col, int pres, const std::string& data, const std::string& notif,
                            const std::string& proj) {
        return "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATANOTIF, "
               "BDPROJECAOAVISO) values (" +
               std::to_string(emp) + ", " + std::to_string(col) + ", " + std::to_string(pres) + ", '" + data + "', " +
               notif + ", " + proj + ")";
    }
    // Leaves the cursor at Eof, so fields of a given row have to be read after a new search or
    // select.
    static std::vector<std::pair<int, int>> Chaves(TDAOFactory* m) {
        std::vector<std::pair<int, int>> v;
        for (m->First(); !m->Eof(); m->Next())
            v.push_back({m->FN("BDCODEMP").AsInteger(), m->FN("BDCODCOL").AsInteger()});
        std::sort(v.begin(), v.end());
        return v;
    }
    using Chaves_t = std::vector<std::pair<int, int>>;
};

}  // namespace

// CreateTomadorMgr keeps the final table and tpTable even for trcPrevia, and stands apart by its
// data set, tbRescisao_Tomador.
TEST_F(GerenteRescisaoTest, FactoriesBindTableDataSetModuleAndPostModeByKind) {
    struct Caso {
        const char* Nome;
        TRescisaoMGR* Mgr;
        const char* Modulo;
        const char* DataSet;
        const char* Tabela;
        TTypePost Post;
        TTipoRescisaoCalculo Tipo;
    };
    // The managers are created with o as owner, which keeps them alive through the loop and frees
    // them at the end; the plain pointers in the table own nothing.
    TComponent o;
    // In the CreateMgr cases the first flag picks the data module (Cadastro when true, Consulta
    // when false) and the second the post mode (tpIntegracao when true). An integrating preview
    // keeps KRH_EMP_TRESCISAO; a plain one gets KRH_EMP_TRESCISAO_PREVIA.
    const Caso casos[] = {
        {"integrating", TRescisaoMGR::CreateMgr(&o, trcNormal, true, true), "dmRHEmpresaCadastro", "tbRescisao",
         "KRH_EMP_TRESCISAO", tpIntegracao, trcNormal},
        {"integrating preview", TRescisaoMGR::CreateMgr(&o, trcPrevia, false, true), "dmRHEmpresaConsulta",
         "tbRescisao", "KRH_EMP_TRESCISAO", tpIntegracao, trcPrevia},
        {"preview", TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false), "dmRHEmpresaConsulta", "tbRescisaoPrevia",
         "KRH_EMP_TRESCISAO_PREVIA", tpTable, trcPrevia},
        {"complementary", TRescisaoMGR::CreateMgr(&o, trcComplementar, true, false), "dmRHEmpresaCadastro",
         "tbRescisao", "KRH_EMP_TRESCISAO", tpTable, trcComplementar},
        {"service taker", TRescisaoMGR::CreateTomadorMgr(&o, trcPrevia, true), "dmRHEmpresaCadastro",
         "tbRescisao_Tomador", "KRH_EMP_TRESCISAO", tpTable, trcPrevia},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_EQ(c.Mgr->GetTipoRescisao(), c.Tipo);
        EXPECT_NE(c.Mgr->ColsImportados(), nullptr);
    }
}

// Search_Calc runs a query of its own on the table of the manager's kind.
// ExisteColaboradorDemitidoMes and SearchCol work on the rows CommandText opened, so what they
// find depends on the select before them.
TEST_F(GerenteRescisaoTest, SearchesByKindAndOnTheRowsAlreadyOpen) {
    TComponent o;
    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    SQLGravado sql;
    // Employee 5 has a preview and no final termination, employee 3 the reverse, so each key is
    // found by one manager and missed by the other.
    EXPECT_TRUE(prev->Search_Calc(1, 5));
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TRESCISAO_PREVIA where BDCODEMP = 1 and BDCODCOL = 5");
    EXPECT_FALSE(fin->Search_Calc(1, 5));
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TRESCISAO where BDCODEMP = 1 and BDCODCOL = 5");
    EXPECT_TRUE(fin->Search_Calc(1, 3));
    EXPECT_FALSE(prev->Search_Calc(1, 3));

    // The month's terminations among the rows open: February's one counts in March by its
    // projected notice; a preview looks at its own month only.
    fin->CommandText("select * from KRH_EMP_TRESCISAO where BDCODEMP = 1 and BDCODCOL = 1", 0);
    // 202002 comes from BDDATARESCISAO 02/20/2020 and 202003 from BDPROJECAOAVISO 03/15/2020;
    // neither date falls in 202004.
    EXPECT_TRUE(fin->ExisteColaboradorDemitidoMes(202002));
    EXPECT_TRUE(fin->ExisteColaboradorDemitidoMes(202003));
    EXPECT_FALSE(fin->ExisteColaboradorDemitidoMes(202004));
    prev->CommandText("select * from KRH_EMP_TRESCISAO_PREVIA", 0);
    EXPECT_TRUE(prev->ExisteColaboradorDemitidoMes(202005));
    EXPECT_FALSE(prev->ExisteColaboradorDemitidoMes(202006));
    // A hit leaves the cursor on the row found, and GetDATARESCISAO then reads it: 04/30/2020 is
    // the preview's BDDATARESCISAOPREV, where the final row of the same employee says 04/15/2020.
    EXPECT_TRUE(prev->SearchCol(1, 2));
    EXPECT_EQ(prev->GetDATARESCISAO().Val, EncodeDate(2020, 4, 30).Val);
    EXPECT_FALSE(prev->SearchCol(2, 2));
}

TEST_F(GerenteRescisaoTest, ConsultationListsTerminationsWithoutTransfers) {
    TComponent o;
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    SQLGravado sql;
    // An empty text and a single space both count as no filter. The where stays all the same,
    // since it is what excludes transfers.
    fin->getConsultaRescisoes("", " ");
    ASSERT_EQ(sql.Textos().size(), 2u);
    // Finding the text at position 0 is a starts-with test: the procedure's argument is left open,
    // but the call has to come ahead of the select.
    EXPECT_EQ(sql.Textos()[0].rfind("execute procedure sp_seta_competencia(", 0), 0u);
    EXPECT_EQ(sql.Textos()[1],
              "select RESC.BDCODEMP, EMP.BDNOMEMP, RESC.BDCODCOL, COLCAD.BDNOMCOL, RESC.BDDATANOTIF,RESC.BDCODPRES, "
              "PRESC.BDDESCPRES, RESC.BDDATARESCISAO, RESC.BDPROJECAOAVISO, RESC.BDDIASINDENIZADOS, "
              "RESC.BDDIASTRABALHADOS, RESC.BDDATAAVPREVIO, RESC.BDDATAHOM, RESC.BDDATAPAGRESCISAO, RESC.BDSALDOFGTS, "
              "RESC.BDBASEMULTAFGTS, RESC.BDCALCFGTSMESANT, RESC.BDMAIORREMUNERACAO, RESC.BDCHAVEINDENTIFICACAO, "
              "RESC.BDDATAPAGGRFC, RESC.BDREPOSICAOVAGA, RESC.BDDATADISSIDIO, RESC.BDDESCANSOINDENIZADO, "
              "RESC.BDDISPAVPREVRESC, COLADM.BDTIPOADMCOL, RESC.BDINDPENALIM, RESC.BDPERFGTSRESC, RESC.BDVALFGTSRESC, "
              "RESC.BDRESCISAOGERRT, RESC.BDINFOPROCESSOGERADONART, RESC.BDCREDTRABGUIAMENSAL from KRH_EMP_TRESCISAO "
              "RESC left outer join VW_KRH_EMP_TCOL_ADM COLADM on (COLADM.BDCODEMP = RESC.BDCODEMP and "
              "COLADM.BDCODCOL = RESC.BDCODCOL) left outer join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = "
              "RESC.BDCODEMP) left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = RESC.BDCODEMP and "
              "COLCAD.BDCODCOL = RESC.BDCODCOL) left outer join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = "
              "RESC.BDCODPRES)  where COALESCE(PRESC.BDTIPOMOV, 0) = 0  order by RESC.BDCODEMP, RESC.BDCODCOL, "
              "RESC.BDCODPRES, RESC.BDDATARESCISAO");
    // (1,3) is missing because its reason 9 has BDTIPOMOV 1. With the left join and COALESCE, a
    // termination with no matching reason, or with a null BDTIPOMOV, would count as 0 and be
    // listed.
    EXPECT_EQ(Chaves(fin), (Chaves_t{{1, 1}, {1, 2}, {2, 1}}));
    fin->getConsultaRescisoes("RESC.BDCODEMP = 1", "RESC.BDCODCOL = 2");
    EXPECT_EQ(Chaves(fin), (Chaves_t{{1, 2}}));

    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    prev->getConsultaRescisoes("RESC.BDCODEMP = 1", "");
    // Some columns change name with the preview table, as BDRESCISAOGERRTPREV does, and others
    // such as BDCREDTRABGUIAMENSAL keep it, so the suffix cannot simply be added to all.
    EXPECT_NE(sql.Ultimo().find("RESC.BDRESCISAOGERRTPREV, RESC.BDINFOPROCESSOGERADONARTPREV, "
                                "RESC.BDCREDTRABGUIAMENSAL from KRH_EMP_TRESCISAO_PREVIA RESC"),
              std::string::npos);
    EXPECT_EQ(Chaves(prev), (Chaves_t{{1, 2}, {1, 5}}));
}

// The month filters differ: GetSelectReciboRescisao takes a range of termination months,
// Select_LancaRescisao an upper limit on the notification's month.
TEST_F(GerenteRescisaoTest, EntryQueriesForOneEmployee) {
    TComponent o;
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    SQLGravado sql;

    // Both ends belong to the range, so 202005 to 202005 finds 05/29/2020. SetUp does not set
    // BDREFRESCISAOPREV; the schema supplies it.
    EXPECT_TRUE(prev->GetSelectReciboRescisao(1, 5, 202005, 202005));
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP from KRH_EMP_TRESCISAO_PREVIA where BDCODEMP = 1 and BDCODCOL = 5 and "
                            "BDREFRESCISAOPREV >= 202005 and BDREFRESCISAOPREV <= 202005");
    // The termination is of 202002, below the range. Its notice projected to 202003 does not count
    // here, unlike in ExisteColaboradorDemitidoMes.
    EXPECT_FALSE(fin->GetSelectReciboRescisao(1, 1, 202003, 202012));
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP from KRH_EMP_TRESCISAO where BDCODEMP = 1 and BDCODCOL = 1 and "
                            "BDREFRESCISAO >= 202003 and BDREFRESCISAO <= 202012");

    // Final table whatever the kind.
    EXPECT_TRUE(prev->Get_Select_CalculoFolhaComp(1, 1));
    EXPECT_EQ(sql.Ultimo(), "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDATARESCISAO, COALESCE(PRES.BDGRRFPRES, 0) "
                            "BDGRRFPRES from KRH_EMP_TRESCISAO RESC join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = "
                            "RESC.BDCODPRES) where RESC.BDCODEMP = 1 and RESC.BDCODCOL = 1");
    // Employee 1 of company 1 has no preview, and neither has company 2 below, so the values and
    // rows found can only come from the final table.
    EXPECT_EQ(prev->FN("BDGRRFPRES").AsInteger(), 1);
    prev->Select_LancamentoAcertoCaged(2, 1);
    EXPECT_EQ(sql.Ultimo(), "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDATARESCISAO from KRH_EMP_TRESCISAO RESC "
                            "where RESC.BDCODEMP = 2 and RESC.BDCODCOL = 1");
    EXPECT_EQ(prev->RecordCount(), 1);

    // The entry columns with the setting's; the month compares the notification's month.
    prev->Select_LancaRescisao(1, 0, 202004);
    // Employee 0 means every employee of the company. Both previews were notified in April, on
    // 04/29 and 04/01/2020, so a limit of 202004 takes them in and one of 202003 does not.
    EXPECT_EQ(Chaves(prev), (Chaves_t{{1, 2}, {1, 5}}));
    prev->Select_LancaRescisao(1, 2, 202003);
    EXPECT_TRUE(prev->IsEmpty());
    prev->Select_LancaRescisao(1, 2, 202004);
    EXPECT_EQ(prev->FN("BDREFPROJECAOAVISO").AsInteger(), 0);
    EXPECT_EQ(prev->GetDATARESCISAO().Val, EncodeDate(2020, 4, 30).Val);
    // Filtering on the notification lets this February termination through for 202001: from the
    // date as text, 2020-01-21, characters 1 to 4 and 6 to 7 are joined as 202001, which meets the
    // limit exactly.
    fin->Select_LancaRescisao(1, 1, 202001);
    EXPECT_EQ(sql.Ultimo(),
              "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDIASINDENIZADOS, RESC.BDDIASTRABALHADOS, "
              "RESC.BDPROJECAOAVISO, RESC.BDDATANOTIF, RESC.BDDATARESCISAO, RESC.BDCODPRES, RESC.BDDATAAVPREVIO, "
              "RESC.BDDATAHOM, RESC.BDDATAPAGRESCISAO, RESC.BDSALDOFGTS, RESC.BDCALCFGTSMESANT, "
              "RESC.BDMAIORREMUNERACAO, RESC.BDDATAPAGGRFC, RESC.BDREPOSICAOVAGA, RESC.BDDISSIDIO, "
              "RESC.BDDATADISSIDIO, RESC.BDDESCANSOINDENIZADO, RESC.BDREFRESCISAO, RESC.BDDISPAVPREVRESC, "
              "RESC.BDNOVOEMPRESC, RESC.BDPERTRCTRESC, RESC.BDPERFGTSRESC, RESC.BDREFPROJECAOAVISO, "
              "RESC.BDBASEMULTAFGTS, RESC.BDORIGEMVALFGTS, PRESC.BDCODMFG, PRESC.BDCODSAQUE, PRESC.BDCODMRAIS, "
              "PRESC.BDCODMCAG, PRESC.BDDESCPRES, PRESC.BDINIPRES, PRESC.BDJCPRES, PRESC.BDAVPREPRES, "
              "PRESC.BDGRRFPRES, PRESC.BDESTPRES, PRESC.BDINDFER13, PRESC.BDTERMCONTRPRES, PRESC.BDMULTAPRES, "
              "PRESC.BDDIASAVPREPRES, PRESC.BDDIASPAGPRES, PRESC.BDCODHNET, PRESC.BDMULTA10PRES, "
              "PRESC.BDPERCMULTAFGTS, PRESC.BDPERCMULTAFGTSCS, PRESC.BDCODMOTESRESC from KRH_EMP_TRESCISAO RESC, "
              "KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = RESC.BDCODPRES  and RESC.BDCODEMP = 1 and "
              "RESC.BDCODCOL = 1 and CAST((SUBSTRING(CAST(RESC.BDDATANOTIF AS VARCHAR(10)) FROM 1 FOR "
              "4)||SUBSTRING(CAST(RESC.BDDATANOTIF AS VARCHAR(10)) FROM 6 FOR 2)) AS INTEGER) <= 202001");
    EXPECT_EQ(fin->RecordCount(), 1);
    EXPECT_EQ(fin->FN("BDREFPROJECAOAVISO").AsInteger(), 202003);
    // Zero switches off each of the three filters. The month has to go as well as the keys:
    // employee 3 has a null BDDATANOTIF, which no comparison would let through, and is among the
    // four rows.
    fin->Select_LancaRescisao(0, 0, 0);
    EXPECT_EQ(fin->RecordCount(), 4);
}

TEST_F(GerenteRescisaoTest, CheckingRegistrationAndMonthQueries) {
    TComponent o;
    TRescisaoMGR* fin = TRescisaoMGR::CreateMgr(&o, trcNormal, false, false);
    TRescisaoMGR* prev = TRescisaoMGR::CreateMgr(&o, trcPrevia, false, false);
    SQLGravado sql;

    // The bare BDCODEMP and BDCODCOL come out with the alias RESCCOL, and the order by uses the
    // preview's own date column.
    prev->Select_UtilVerificacoes("BDCODEMP = 1", "BDCODCOL = 5");
    const std::string u = sql.Ultimo();
    EXPECT_NE(u.find("select RESCCOL.BDCODEMP, RESCCOL.BDCODCOL, RESCCOL.BDCODPRES, RESCCOL.BDDIASINDENIZADOSPREV, "),
              std::string::npos);
    EXPECT_NE(u.find("PRESC.BDCODMOTESRESC from KRH_EMP_TRESCISAO_PREVIA RESCCOL left outer join KRH_BASE_TPREPRESC "
                     "PRESC on (PRESC.BDCODPRES = RESCCOL.BDCODPRES) where RESCCOL.BDCODEMP = 1 and RESCCOL.BDCODCOL = "
                     "5 order by RESCCOL.BDCODEMP, RESCCOL.BDCODCOL, RESCCOL.BDDATARESCISAOPREV"),
              std::string::npos);
    EXPECT_EQ(Chaves(prev), (Chaves_t{{1, 5}}));

    // A labour lawsuit's values take the place of those first entered.
    Script({"update KRH_EMP_TRESCISAO set BDNOVADATARESCISAO = '06/30/2020', BDNOVOCODPRES = 9 where BDCODEMP = 2"});
    fin->Select_Registro_Colaborador("bdcodemp = 2", "", 0);
    EXPECT_NE(sql.Ultimo().find("(HNET.BDCODHNET = PRES.BDCODHNET) where RESC.BDCODEMP = 2"), std::string::npos);
    ASSERT_EQ(fin->RecordCount(), 1);
    // Entered as reason 1 on 03/31/2020, the row now reads as reason 9 on 06/30/2020, and the
    // description follows the new reason rather than the stored BDCODPRES.
    EXPECT_EQ(fin->FN("BDCODPRES").AsInteger(), 9);
    EXPECT_EQ(fin->FN("BDDESCPRES").AsString(), "Transferência");
    EXPECT_EQ(fin->FN("BDDATARESCISAO").AsDateTime().Val, EncodeDate(2020, 6, 30).Val);
    fin->Select_Registro_Colaborador("", "", 0);
    EXPECT_EQ(fin->RecordCount(), 4);
    EXPECT_EQ(sql.Textos().back().find(" where "), std::string::npos);

    struct Caso {
        const char* Emp;
        const char* Col;
        const char* Texto;
        Chaves_t Esperado;
    };
    // The preview manager reads the final table here. The employee condition goes in only beside a
    // company one: in the second case it is left out, and (1,2) comes from the month alone,
    // 04/15/2020 being the one final termination of 202004.
    const Caso casos[] = {
        {"BDCODEMP = 1", "BDCODCOL = 2",
         " select RESC.bdcodemp, RESC.bdcodcol from krh_emp_trescisao RESC  where RESC.BDCODEMP = 1 and BDCODCOL = 2 "
         "and  bdrefrescisao = 202004",
         {{1, 2}}},
        {"", "BDCODCOL = 2",
         " select RESC.bdcodemp, RESC.bdcodcol from krh_emp_trescisao RESC  where  bdrefrescisao = 202004", {{1, 2}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        prev->Select_DemitidosMes(c.Emp, c.Col, 202004);
        EXPECT_EQ(sql.Ultimo(), c.Texto);
        EXPECT_EQ(Chaves(prev), c.Esperado);
    }
    // Again the month alone decides: 03/05/2020 and 03/31/2020 are in 202003, and neither is
    // employee 2's. Employee 1's notice projected to March adds nothing, as bdrefrescisao looks at
    // the termination itself.
    fin->Select_DemitidosMes("", "BDCODCOL = 2", 202003);
    EXPECT_EQ(Chaves(fin), (Chaves_t{{1, 3}, {2, 1}}));
}
