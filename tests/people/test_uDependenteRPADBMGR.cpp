// Autonomous workers' dependents: the constructors and the one-row records, the consultation,
// calculation and export statements, and the count of dependents for income tax and family
// allowance at a competence month.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uDependenteIMGRPADBMGR.h"
#include "people/uDependenteRPADBMGR.h"
#include "people/uKRH_BASE_TTERC_TDEP_REFDBMGR.h"
#include "people/uTERC_DEPDBMGR.h"
#include "people/uTERC_DEP_IMGDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// A dependent: its row and its by-competence row (from 2000/01). Dates as 'yyyy-mm-dd' or empty.
std::vector<std::string> Dep(int prTer, int prDpn, int prParentesco, const std::string& prNasc,
                             const std::string& prEntrega = "", const std::string& prBaixa = "",
                             const std::string& prInvalido = "FALSE", int prRefIR = 0) {
    // An empty date turns into an unquoted null and a filled one into a quoted literal. Dep(100,
    // 1, 0, "2010-01-15") therefore stores null for both delivery and discharge, and the counting
    // cases expect such a dependent to count all the same.
    auto data = [](const std::string& d) { return d.empty() ? std::string("null") : "'" + d + "'"; };
    // The same text serves as the key values of both inserts and as the end of the name, so worker
    // 107's dependent 1 is called 'Dependente 107, 1', the name the one-row record test reads
    // back.
    const std::string chave = IntToStr(prTer) + ", " + IntToStr(prDpn);
    // Delivery, discharge, the income tax limit and the city go into the base row; name, birth,
    // kinship and the invalid mark go into the by-competence row. Only the second group can change
    // from one competence to another. City 10 is fixed here, so it has to be among the rows the
    // fixture loads.
    return {"insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC, BDDATAENTREDPNTERC, BDDATABAUXADPNTERC, "
            "BDREFIRDPNTERC, BDCODCID) values (" +
                chave + ", " + data(prEntrega) + ", " + data(prBaixa) + ", " + IntToStr(prRefIR) + ", 10)",
            "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC, "
            "BDDATANASCDPNTERC, BDPARENESCODPNTERC, BDINVALIDODPNTERC) values (" +
                chave + ", 200001, 'Dependente " + chave + "', " + data(prNasc) + ", " + IntToStr(prParentesco) +
                ", '" + prInvalido + "')"};
}

}  // namespace

// Worker 100: a child born in 2010/01. 101: the same child with the age limit lifted until
// 2032/06. 102: an invalid child born in 2000/01; 103 the same marked "True". 104: a spouse. 105:
// an "Agregado/Outros". 106: a child delivered in 2024/02. 107: a child discharged in 2024/01.
// 108: one dependent of each kinship. 200 and 201: two children each, stored interleaved.
class DependenteRPATest : public DbTest {
protected:
    // Runs once for the whole suite, so the tests share these dependents. A new worker or a
    // changed date here can alter the expected rows and counts of several tests, above all those
    // that read the whole view.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The order of this list is the order of insertion. Workers 200 and 201 go in as 200/2,
        // 201/1, 200/1, 201/2, so rows grouped by worker and sorted by dependent can't be an
        // accident of storage.
        std::vector<std::vector<std::string>> deps = {
            Dep(100, 1, 0, "2010-01-15"),
            Dep(101, 1, 0, "2010-01-15", "", "", "FALSE", 203206),
            Dep(102, 1, 0, "2000-01-15", "", "", "TRUE"),
            Dep(103, 1, 0, "2000-01-15", "", "", "True"),
            Dep(104, 1, 1, "1980-05-01"),
            Dep(105, 1, 3, "2015-05-01"),
            Dep(106, 1, 0, "2015-05-01", "2024-02-10"),
            Dep(107, 1, 0, "2015-05-01", "2015-06-01", "2024-01-31"),
            Dep(108, 1, 1, "1980-05-01"),
            Dep(108, 2, 0, "2015-05-01"),
            Dep(108, 3, 4, "2016-05-01"),
            Dep(108, 4, 6, "2017-05-01"),
            Dep(108, 5, 2, "1950-05-01"),
            Dep(108, 6, 5, "2012-05-01"),
            Dep(200, 2, 0, "2015-05-01"),
            Dep(201, 1, 0, "2015-05-01"),
            Dep(200, 1, 0, "2016-05-01"),
            Dep(201, 2, 1, "1990-05-01"),
        };
        // Only kinships 0 and 1 get a description. Worker 108 also has kinships 2, 4, 5 and 6,
        // which have no row here, so the queries must keep dependents whose kinship finds no
        // match.
        std::vector<std::string> s = {"insert into TUF (BDCODUF, BDSIGLAUF) values (1, 'SC')",
                                      "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (10, 'Joinville', 1)",
                                      "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDDESCTIPODEP) values (0, "
                                      "'Filho ou filha')",
                                      "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDDESCTIPODEP) values (1, "
                                      "'Cônjuge')"};
        // Appended after the lookup rows, with the two statements of each dependent kept together
        // and in list order, which preserves the interleaving of workers 200 and 201.
        for (const auto& d : deps) s.insert(s.end(), d.begin(), d.end());
        // Dependent 1 of worker 104 becomes a child in 2024/01.
        s.push_back("insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC, "
                    "BDDATANASCDPNTERC, BDPARENESCODPNTERC) values (104, 1, 202401, 'Renomeado', '1980-05-01', 0)");
        // The extra row splits worker 104's history: competence 202312 still reads the spouse row
        // of 200001, while 202401 reads 'Renomeado' with kinship 0. For this reason the spouse
        // cases of the counting test use 202312.
        Script(s);
    }
};

// The counts are one byte, signed.
static_assert(std::is_same_v<decltype(&TDependenteRPAMGR::NroDep),
                             void (TDependenteRPAMGR::*)(int, int, int8_t&, int8_t&, int8_t)>);

// The second argument of the constructors picks the data module: true gives dmRHCadastro, false
// gives dmRHConsulta. The managers are created with o as their owner, and the test doesn't delete
// them itself.
TEST_F(DependenteRPATest, ConstructorsAndTheOneRowRecords) {
    TComponent o;
    TDependenteRPAMGR* dep = TDependenteRPAMGR::CreateMgr(&o, true);
    EXPECT_EQ(dep->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(dep->DataSetName(), "tbTerc_Dep");
    EXPECT_EQ(dep->TableName(), "KRH_BASE_TTERC_TDEP");
    TDependenteIMGRPAMGR* img = TDependenteIMGRPAMGR::CreateMgr(&o, false);
    EXPECT_EQ(img->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(img->DataSetName(), "tbTerc_Dep_IMG");
    EXPECT_EQ(img->TableName(), "KRH_BASE_TTERC_TDEP_IMG");
    using R = TKRH_BASE_TTERC_TDEP_REFMGR;
    // One line for each way of building the by-competence manager. The two constructors with Ref
    // in their names must carry BDREFDPN as reference column and the others an empty one; the
    // First0 ones must post as tpFirst0 instead of tpTable.
    struct Caso {
        const char* Nome;
        R* Mgr;
        std::string Modulo, RefCol;
        TTypePost Post;
    } casos[] = {
        {"CreateMgr", R::CreateMgr(&o, false), "dmRHConsulta", "", tpTable},
        {"CreateMgrRef", R::CreateMgrRef(&o, true), "dmRHCadastro", "BDREFDPN", tpTable},
        {"CreateMgrFirst0 consulta", R::CreateMgrFirst0(&o, false), "dmRHConsulta", "", tpFirst0},
        {"CreateMgrFirst0 cadastro", R::CreateMgrFirst0(&o, true), "dmRHCadastro", "", tpFirst0},
        {"CreateMgrRefFirst0 consulta", R::CreateMgrRefFirst0(&o, false), "dmRHConsulta", "BDREFDPN", tpFirst0},
        {"CreateMgrRefFirst0 cadastro", R::CreateMgrRefFirst0(&o, true), "dmRHCadastro", "BDREFDPN", tpFirst0},
    };
    // The name, table and data set checks are the same for all six, so the trace is what tells
    // which constructor failed.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), "tbKRH_BASE_TTERC_TDEP_REF");
        EXPECT_EQ(c.Mgr->TableName(), "KRH_BASE_TTERC_TDEP_REF");
        EXPECT_EQ(c.Mgr->RefColumn(), c.RefCol);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
    }

    // The one-row record bound by its user to the dependents' view: both tables' columns.
    auto* um = TDAOFactory::Create<TTERC_DEPMGR>(&o, "dmRHConsulta", "tbTercDep", "VW_KRH_BASE_TTERC_TDEP_REF",
                                                 dtFireBird);
    // The competence is set before the select because the view picks each dependent's row by it.
    // Worker 107 has a single row, from 200001, and that row is in force at 202312.
    um->SetCompentencia(202312);
    um->CommandText("select * from VW_KRH_BASE_TTERC_TDEP_REF where BDCODTER = 107", 0);
    // Name, birth, kinship and the invalid mark come from the by-competence table, discharge and
    // city from the base table. Reading both groups through one record shows that its accessors
    // work on the joined view.
    EXPECT_EQ(um->GetNOMEDPNTERC(), "Dependente 107, 1");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", um->GetDATABAUXADPNTERC()), "31/01/2024");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", um->GetDATANASCDPNTERC()), "01/05/2015");
    EXPECT_EQ(um->GetPARENESCODPNTERC(), 0);
    EXPECT_EQ(um->GetINVALIDODPNTERC(), "FALSE");
    EXPECT_EQ(um->GetCODCID(), 10);

    // A photo written through its manager and read back through the one-row record.
    const std::string foto("\x89PNG\r\n\x1a\n\0\xff", 10);
    // The photo's length is given explicitly because its ninth byte is zero, where a plain C
    // string would end. The final comparison thus also checks that the zero byte and the 0xff
    // after it survive the round trip.
    img->CommandText("select * from KRH_BASE_TTERC_TDEP_IMG where BDCODTER = 108", 0);
    img->Append();
    img->SetCODTER(108);
    img->SetCODDPNTERC(2);
    img->SetFOTODEP_IMG(foto);
    img->Post();
    // The commit comes before the second manager's select, so the photo is read back from the
    // database and not from the row still held by img.
    img->Commit();
    auto* fotoLida = TDAOFactory::Create<TTERC_DEP_IMGMGR>(&o, "dmRHConsulta", "tbTercDepImg",
                                                           "KRH_BASE_TTERC_TDEP_IMG", dtFireBird);
    fotoLida->CommandText("select * from KRH_BASE_TTERC_TDEP_IMG where BDCODTER = 108 and BDCODDPNTERC = 2", 0);
    EXPECT_EQ(fotoLida->GetFOTODEP_IMG(), foto);
}

TEST_F(DependenteRPATest, TheConsultations) {
    using M = TDependenteRPAMGR;
    // The text is compared character by character, double space before "where" included. City,
    // state and kinship are left outer joins, so a dependent without a match in them stays in the
    // list with those columns null.
    EXPECT_EQ(M::GetSQLConsultaDependentesRPA(108),
              "select dep.BDCODTER, dep.BDCODDPNTERC, dep.BDNOMEDPNTERC, dep.BDDATANASCDPNTERC, dep.BDDATABAUXADPNTERC, "
              "tdep.BDDESCTIPODEP, dep.BDDESCRDEPTERC, cid.BDNOMCID, uf.BDSIGLAUF, dep.BDCARTDPNTERC, dep.BDREGDPNTERC, "
              "dep.BDLIVDPNTERC, dep.BDFOLDPNTERC, dep.BDCPFDPNTERC, dep.BDREFIRDPNTERC, dep.BDINVALIDODPNTERC, "
              "dep.BDMATRICULADPNTERC, dep.bddataentredpnterc, dep.BDPARENESCODPNTERC from VW_KRH_BASE_TTERC_TDEP_REF "
              "dep left outer join TCIDADE cid on (dep.BDCODCID = cid.BDCODCID) left outer join TUF uf on (cid.BDCODUF "
              "= uf.BDCODUF) left outer join KRH_TTIPO_DEP_ESOCIAL tdep on (tdep.BDCODTIPODEP = "
              "dep.BDPARENESCODPNTERC)  where dep.BDCODTER = 108 order by dep.BDCODDPNTERC");
    TComponent o;
    M* m = M::CreateMgr(&o, false);
    m->SetCompentencia(202401);
    m->getConsultaDependentesRPA(Variant(108));
    // All six dependents must come back, although only two of them have a kinship with a
    // description; an inner join on the type would drop the other four.
    std::vector<int> numeros;
    for (m->First(); !m->Eof(); m->Next()) numeros.push_back(m->FieldByName("BDCODDPNTERC").AsInteger());
    EXPECT_EQ(numeros, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The loop above left the manager past the last row. Going back to the first puts it on
    // dependent 1 of worker 108, the spouse.
    m->First();
    EXPECT_EQ(m->FieldByName("BDDESCTIPODEP").AsString(), "Cônjuge");
    EXPECT_EQ(m->FieldByName("BDNOMCID").AsString(), "Joinville");
    EXPECT_EQ(m->FieldByName("BDSIGLAUF").AsString(), "SC");
    // The row in force at the competence set on the connection.
    m->getConsultaDependentesRPA(Variant("104"));
    // The competence is still 202401, so worker 104 shows the later of its two rows. The worker's
    // code is also accepted as text here.
    EXPECT_EQ(m->FieldByName("BDNOMEDPNTERC").AsString(), "Renomeado");
    // A new competence takes effect on the next select, so the consultation is run again. At
    // 202312 the row of 202401 isn't yet in force and the kinship is still spouse.
    m->SetCompentencia(202312);
    m->getConsultaDependentesRPA(Variant(104));
    EXPECT_EQ(m->FieldByName("BDDESCTIPODEP").AsString(), "Cônjuge");
    // A Variant without a value must give an empty result, not an error and not the dependents of
    // every worker.
    m->getConsultaDependentesRPA(Variant());
    EXPECT_TRUE(m->IsEmpty());

    // Every row by competence of one dependent, with its eSocial type.
    using R = TKRH_BASE_TTERC_TDEP_REFMGR;
    // No competence takes part in this text, so both rows of worker 104 are expected, whatever was
    // set on the connection before.
    EXPECT_EQ(R::GetSQLConsulta(104, 1),
              " select * from KRH_BASE_TTERC_TDEP_REF  left outer join KRH_TTIPO_DEP_ESOCIAL on BDCODTIPODEP = "
              "BDPARENESCODPNTERC where bdcodter = 104 and BDCODDPNTERC = 1");
    R* ref = R::CreateMgr(&o, false);
    ref->GetConsulta(104, 1);
    std::vector<std::string> tipos;
    for (ref->First(); !ref->Eof(); ref->Next()) tipos.push_back(ref->FieldByName("BDDESCTIPODEP").AsString());
    // The statement has no "order by", so the descriptions are sorted before they are compared.
    std::sort(tipos.begin(), tipos.end());
    EXPECT_EQ(tipos, (std::vector<std::string>{"Cônjuge", "Filho ou filha"}));
}

// The builder is checked first as text, for each combination of filters, and then on data. The
// lines of the statement are parted by a carriage return alone, which the expected text must
// repeat.
TEST_F(DependenteRPATest, TheExportQuery) {
    const std::string base =
        "select distinct SERV.BDCODEMP, DEP.BDCODTER, DEP.BDCODDPNTERC, r.BDNOMEDPNTERC, r.BDDATANASCDPNTERC, "
        "r.BDDESCRDEPTERC, r.BDCPFDPNTERC, r.BDINVALIDODPNTERC, r.BDPARENESCODPNTERC, DEP.BDCODCID, DEP.BDCARTDPNTERC, "
        "DEP.BDREGDPNTERC, DEP.BDLIVDPNTERC, DEP.BDFOLDPNTERC, DEP.BDDATAENTREDPNTERC, DEP.BDDATABAUXADPNTERC, "
        "DEP.BDREFIRDPNTERC, DEP.BDMATRICULADPNTERC, cid.BDNOMCID, uf.BDSIGLAUF, ESOC.BDCODESOCIAL\r"
        "from KRH_BASE_TTERC_TDEP DEP\r"
        "left outer join KRH_BASE_TTERC_TDEP_REF r on (r.BDCODTER = DEP.BDCODTER and r.BDCODDPNTERC = "
        "DEP.BDCODDPNTERC and r.BDREFDPN = (SELECT MAX(X.BDREFDPN) FROM  KRH_BASE_TTERC_TDEP_REF X where "
        "DEP.bdcodter = X.bdcodter AND DEP.bdcoddpnterc = X.bdcoddpnterc))\r"
        "left outer join TCIDADE cid on (cid.BDCODCID = DEP.BDCODCID)\r"
        "left outer join TUF uf on (uf.BDCODUF = cid.BDCODUF)\r"
        "left outer join KRH_TTIPO_DEP_ESOCIAL esoc on (esoc.BDCODTIPODEP = r.BDPARENESCODPNTERC)\r"
        " inner join KRH_BASE_TSERVTERC SERV on SERV.BDCODTER = DEP.BDCODTER ";
    // Each filter gains the SERV prefix and its column comes out in upper case: "bdcodter = 104"
    // becomes "SERV.BDCODTER = 104". With both filters the worker's comes first and the company's
    // follows after AND. A filter made only of a blank counts as none.
    struct Caso {
        const char* Nome;
        std::string Emp, Ter, Fim;
    } casos[] = {
        {"nada", "", "", ""},
        {"autônomo", "", "bdcodter = 104", "\r WHERE SERV.BDCODTER = 104"},
        {"empresa", "BDCODEMP in (1, 2)", " ", "\r WHERE SERV.BDCODEMP in (1, 2)"},
        {"os dois", "BDCODEMP = 1", "BDCODTER = 104", "\r WHERE SERV.BDCODTER = 104\r AND  SERV.BDCODEMP = 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(TDependenteRPAMGR::getSQLConsultaDependentesRPA(c.Emp, c.Ter), base + c.Fim);
    }
    // Worker 104 gets two service entries in company 1, so the inner join yields its dependent
    // twice. The service code isn't among the selected columns, so the two rows are equal and
    // "distinct" makes them one.
    Script({"insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (1, 104, 1)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (1, 104, 2)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (2, 108, 1)",
            "update KRH_TTIPO_DEP_ESOCIAL set BDCODESOCIAL = '01' where BDCODTIPODEP = 0"});
    TSQLMGRDoPool q;
    // This query doesn't depend on the competence set: its subquery takes the highest BDREFDPN.
    // For worker 104 that is 202401 over 200001, so the kinship is 0 and the eSocial code is the
    // one just given to that type.
    q->CommandText(TDependenteRPAMGR::getSQLConsultaDependentesRPA("BDCODEMP = 1", ""), 0);
    ASSERT_EQ(q->RecordCount(), 1);   // one row for the two entries
    EXPECT_EQ(q->FieldByName("BDNOMEDPNTERC").AsString(), "Renomeado");   // the latest row
    EXPECT_EQ(q->FieldByName("BDCODESOCIAL").AsString(), "01");
    // Worker 108 has one service entry and six dependents, hence six rows, those without a kinship
    // description included.
    q->CommandText(TDependenteRPAMGR::getSQLConsultaDependentesRPA("", "BDCODTER = 108"), 0);
    EXPECT_EQ(q->RecordCount(), 6);
}

TEST_F(DependenteRPATest, TheCalculationsRows) {
    using M = TDependenteRPAMGR;
    EXPECT_EQ(M::GetSQLCalc(""), "select * from VW_KRH_BASE_TTERC_TDEP_REF  order by BDCODTER, BDCODDPNTERC");
    // The calculation's employee filter serves for workers.
    EXPECT_EQ(M::GetSQLCalc("bdcodcol in (200, 201)"),
              "select * from VW_KRH_BASE_TTERC_TDEP_REF  where BDCODTER IN (200, 201) order by BDCODTER, BDCODDPNTERC");
    TComponent o;
    M* m = M::CreateMgr(&o, false);
    m->SetCompentencia(202401);
    m->Select_Calc("BDCODCOL in (200, 201)");
    std::vector<std::pair<int, int>> linhas;
    for (m->First(); !m->Eof(); m->Next())
        linhas.push_back({m->FieldByName("BDCODTER").AsInteger(), m->FieldByName("BDCODDPNTERC").AsInteger()});
    // Sorted by worker and then by dependent, in spite of the interleaved inserts. The walk at the
    // end of the counting test relies on this order to meet each worker's rows together.
    EXPECT_EQ(linhas, (std::vector<std::pair<int, int>>{{200, 1}, {200, 2}, {201, 1}, {201, 2}}));
    // The search starts with the manager past the last row and still finds worker 201, stopping on
    // the first of its rows. A worker without rows gives false.
    EXPECT_TRUE(m->SearchDepTer(201));
    EXPECT_EQ(m->FieldByName("BDCODDPNTERC").AsInteger(), 1);
    EXPECT_FALSE(m->SearchDepTer(999));
}

TEST_F(DependenteRPATest, CountingDependents) {
    TComponent o;
    TDependenteRPAMGR* m = TDependenteRPAMGR::CreateMgr(&o, false);
    // IR is the expected income tax count and SF the family allowance count. Grau narrows only IR:
    // -1 and 0 take every degree, 1 children, 2 spouses, 3 parents, 4 stepchildren, and 5 matches
    // nobody. Worker 108 keeps SF at 3 throughout. These degrees aren't the stored kinship codes:
    // degree 2 finds the spouse stored as kinship 1.
    struct Caso {
        const char* Nome;
        int Ter, Ref, Grau, IR, SF;
    } casos[] = {
        {"filho com 14 anos", 100, 202401, 0, 1, 1},
        {"filho com 14 anos e 1 mês", 100, 202402, 0, 1, 0},
        {"filho com 21 anos e 11 meses", 100, 203112, 0, 1, 0},
        {"filho com 22 anos", 100, 203201, 0, 0, 0},
        {"limite do IR suspenso", 101, 203201, 0, 1, 0},
        {"limite do IR no último mês", 101, 203206, 0, 1, 0},
        {"limite do IR vencido", 101, 203207, 0, 0, 0},
        {"inválido com 24 anos", 102, 202401, 0, 1, 0},
        {"inválido só em \"TRUE\"", 103, 202401, 0, 0, 0},
        {"cônjuge", 104, 202312, 0, 1, 0},
        {"cônjuge, só cônjuges", 104, 202312, 2, 1, 0},
        {"cônjuge, só filhos", 104, 202312, 1, 0, 0},
        {"agregado", 105, 202401, 0, 0, 0},
        {"entregue no mês seguinte", 106, 202401, 0, 0, 0},
        {"entregue no mês", 106, 202402, 0, 1, 1},
        {"baixado no mês", 107, 202401, 0, 0, 0},
        {"baixado no mês seguinte", 107, 202312, 0, 1, 1},
        {"todos os graus, -1", 108, 202401, -1, 6, 3},
        {"todos os graus, 0", 108, 202401, 0, 6, 3},
        {"filhos", 108, 202401, 1, 1, 3},
        {"cônjuges", 108, 202401, 2, 1, 3},
        {"pais", 108, 202401, 3, 1, 3},
        {"enteados", 108, 202401, 4, 1, 3},
        {"grau 5", 108, 202401, 5, 0, 3},
        {"sem dependentes", 109, 202401, 0, 0, 0},
    };
    // Ages and dates go by month. Born in 2010/01, worker 100's child still earns family allowance
    // at 202401 but not at 202402, and counts for income tax up to 203112. The lifted limit 203206
    // includes that month. A delivery on 10/02/2024 counts from 202402; a discharge on 31/01/2024
    // already removes the dependent at 202401.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The competence must be set before Select_Calc, since it decides which by-competence rows
        // are loaded; NroDep receives the same month to measure ages and dates.
        m->SetCompentencia(c.Ref);
        m->Select_Calc("");
        // Starting from -1 shows whether NroDep writes both counts. Worker 109 has no dependents
        // and must still end with 0 and 0.
        int8_t ir = -1, sf = -1;
        m->NroDep(c.Ref, c.Ter, ir, sf, static_cast<int8_t>(c.Grau));
        EXPECT_EQ(ir, c.IR);
        EXPECT_EQ(sf, c.SF);
    }

    // The calculation's walk: every worker in turn on one open result; the workers stored
    // interleaved count whole, and each count leaves the manager on the next worker's first row.
    m->SetCompentencia(202401);
    m->Select_Calc("BDCODTER in (200, 201)");
    int8_t ir = 0, sf = 0;
    // Worker 200's children are 8 and 7 years old at 202401, so both count for income tax and for
    // family allowance.
    m->NroDep(202401, 200, ir, sf, 0);
    EXPECT_EQ(ir, 2);
    EXPECT_EQ(sf, 2);
    // Reading the worker's code makes sense only if there is a current row, so the test stops here
    // when the walk has already ended.
    ASSERT_FALSE(m->Eof());
    EXPECT_EQ(m->FieldByName("BDCODTER").AsInteger(), 201);
    // Called without going back to the first row or selecting again. The child counts in both
    // totals and the spouse only for income tax, hence 2 and 1.
    m->NroDep(202401, 201, ir, sf, 0);
    EXPECT_EQ(ir, 2);
    EXPECT_EQ(sf, 1);
    // After the last worker there is no next row, and the end of the result is what tells a caller
    // that the walk is over.
    EXPECT_TRUE(m->Eof());
}
