// An autonomous worker's other employments: the statements of the lists and of the calculation's
// sums, the sums themselves over plain links and links to contracts of this database, the links
// whose linked contract has no calculation of the month, the check of a link and the INSS ceiling.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uTerc_MVincDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// RDB$RELATIONS is Firebird's catalogue of tables and views. The comparison is exact and unquoted
// names are stored in capitals, so the name must be passed in capitals.
bool ExisteRelacao(const std::string& prNome) {
    TSQLMGRDoPool q;
    q->CommandText("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = " + QuotedStr(prNome), 0);
    return !q->IsEmpty();
}

// The link numbers of the rows open, with their company and worker.
std::set<std::tuple<int, int, int>> Vinculos(TDAOFactory* prMgr) {
    // Being a set, the result hides the order of the rows and any repeated one; checks that care
    // about either collect into a vector instead.
    std::set<std::tuple<int, int, int>> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next())
        r.insert({prMgr->FieldByName("BDCODEMP").AsInteger(), prMgr->FieldByName("BDCODTER").AsInteger(),
                  prMgr->FieldByName("BDCODMV").AsInteger()});
    return r;
}

// The punctuation is part of the value: the check of a link compares the text as stored, so
// '11111111111' in the data below counts as a different CPF.
const std::string CPF7 = "111.111.111-11";

}  // namespace

// Worker 7 of company 1: link 1 to employee 20 (payroll of 2024/03 only), link 2 to employee 21
// (terminated in 2024/01), link 3 to register 8 (same CPF; ends in 2024/02; a service whose tax
// falls in 2024/01), link 4 plain, link 5 to register 9 (no service). Worker 7 of company 0 (every
// company): link 1. Worker 30 of company 1: a plain link ended in 2023/12.
class TercMVincTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The order of these columns is what gives the bare numbers below their meaning. The last
        // three name the linked contract: company, employee, and the other register. An end of 0
        // or null leaves the link open, and both forms are seeded on purpose, as are 0 and null
        // for "no linked contract".
        const std::string mv =
            "insert into KRHF_BASE_TTERC_MVINC (BDCODEMP, BDCODTER, BDCODMV, BDREFTERC, BDREFTERCFIM, BDBASEINSSNTER, "
            "BDVALORINSSNTER, BDBASEIRRFNTER, BDVALORIRRFNTER, BDCNPJRESP, BDCATEGORIAESOCIAL, BDCODEMPVINC, "
            "BDCODCOLVINC, BDCODTERVINC) values ";
        // The amounts of 9 on links 1 and 3, and the 40 and 4 on link 3, are markers: the linked
        // contract's own figures must replace them, so a sum that is off by such an amount points
        // to a link counted with its typed values. The rows of worker 7's names, from 202001 and
        // 202402, and of the INSS bands, from 202301 and 202401, are there for the lookups by
        // competence.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Dois')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
                mv + "(1, 7, 1, 202401, 0, 9, 9, 9, 9, '11.111.111/0001-11', 701, 1, 20, 0)",
                mv + "(1, 7, 2, 202401, null, 0, 0, 0, 0, '22.222.222/0001-22', 701, 1, 21, null)",
                mv + "(1, 7, 3, 202401, 202402, 9, 9, 40, 4, null, 701, null, null, 8)",
                mv + "(1, 7, 4, 202301, 0, 1000, 100, 900, 50, '33.333.333/0001-33', 701, null, null, null)",
                mv + "(1, 7, 5, 202401, 0, null, null, null, null, null, 701, 0, 0, 9)",
                mv + "(0, 7, 1, 202401, 0, 200, 20, 0, 0, '44.444.444/0001-44', 701, null, null, null)",
                mv + "(1, 30, 1, 202301, 202312, 50, 5, 50, 5, null, 701, null, null, null)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 20, '" + CPF7 + "')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (1, 21, '" + CPF7 + "')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (3, 12, '11111111111')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL) values (3, 13, '" + CPF7 + "')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 21, "
                "'2024-01-20', 202401)",
                "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDBINSSFN, BDINSSFN, BDBIRRFFN, "
                "BDIRRFFN) values (1, 20, 202403, 3000, 300, 2500, 120)",
                "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDREFINSSSERV, BDBASEINSS, "
                "BDVALORINSS, BDREFIRRFESOCIAL, BDBASEIR, BDVALORIR) values (2, 8, 1, 202402, 500, 55, 202401, 450, 30)",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (7, '" + CPF7 + "')",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (7, 202001, 'Sete Antigo')",
                "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER) values (7, 202402, 'Sete Novo')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (8, '" + CPF7 + "')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (9, '11111111111')",
                "insert into TTERCEIRO (BDCODTER) values (10)",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (11, '')",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202301, "
                "1, 1320)",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202301, "
                "2, 7507.49)",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202401, "
                "1, 1412)",
                "insert into KRHF_TABELAS_TINSSFAIXAS (BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS) values (1, 202401, "
                "2, 7786.02)",
                "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS) values (1, 202001, 1)"});
    }
};

TEST_F(TercMVincTest, ConstructorsBindTheTable) {
    TComponent o;
    TTerc_MVincMGR* cad = TTerc_MVincMGR::CreateMgr(&o, true);
    EXPECT_EQ(cad->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(cad->DataSetName(), "tbTerc_MVinc");
    EXPECT_EQ(cad->TableName(), "KRHF_BASE_TTERC_MVINC");
    EXPECT_EQ(cad->GetTypePost(), tpTable);
    // The reference variant also knows the column that holds the competence. Building the manager
    // does not yet load the structure of the table.
    TTerc_MVincMGR* ref = TTerc_MVincMGR::CreateMgrRef(&o, false);
    EXPECT_EQ(ref->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(ref->RefColumn(), "BDREFTERC");
    EXPECT_FALSE(ref->EstruturaCarregada());
}

TEST_F(TercMVincTest, TheListsStatements) {
    using M = TTerc_MVincMGR;
    // The expected statements are compared character by character, so a change of spacing or
    // column order in the manager has to be repeated here.
    const std::string colunas =
        "select MVINC.BDCODTER, MVINC.BDCODEMP, MVINC.BDCODMV, MVINC.BDREFTERC, MVINC.BDBASEINSSNTER, "
        "MVINC.BDVALORINSSNTER, MVINC.BDBASEIRRFNTER, MVINC.BDVALORIRRFNTER, EMPR.BDNOMEMP, TERC.BDNOMTER, "
        "MVINC.BDCNPJRESP, MVINC.BDCATEGORIAESOCIAL, MVINC.BDREFTERCFIM, MVINC.BDCODEMPVINC, MVINC.BDCODCOLVINC, "
        "MVINC.BDCODTERVINC, MVINC.BDIDEMP from KRHF_BASE_TTERC_MVINC MVINC left outer join VW_EMPRESAS_REF_ATUAL EMPR "
        "on (MVINC.BDCODEMP = EMPR.BDCODEMP) left outer join KRH_BASE_TTERC TERC on (MVINC.BDCODTER = TERC.BDCODTER)";
    const std::string ordem = " order by MVINC.BDCODEMP, MVINC.BDCODTER, MVINC.BDCODMV DESC";
    // The caller's conditions come with bare column names in either case. They must leave in
    // capitals and with the MVINC alias, because BDCODEMP also exists in EMPR and BDCODTER in
    // TERC, and a bare name would be ambiguous in the join. An empty or blank condition adds no
    // where at all.
    struct Caso {
        const char* Nome;
        std::string Emp, Terc, Where;
    } casos[] = {
        {"nada", "", " ", ""},
        {"empresa", "bdcodemp = 1", "", " where MVINC.BDCODEMP = 1"},
        {"autônomo", "", "bdcodter in (7, 8)", " where MVINC.BDCODTER IN (7, 8)"},
        {"os dois", "BDCODEMP = 1", "BDCODTER = 7", " where MVINC.BDCODEMP = 1 and MVINC.BDCODTER = 7"},
        // A sub-select names its own columns.
        {"sub-select", "", "BDCODTER in (select BDCODTER from TTERCEIRO)",
         " where MVINC.BDCODTER IN (SELECT BDCODTER FROM TTERCEIRO)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(M::GetSQLConsulta(c.Emp, c.Terc), colunas + c.Where + ordem);
    }
    // The edit list leaves out the link number, the end and the linked contract, and orders by the
    // starting competence instead of the link number.
    const std::string edit =
        "select MVINC.BDCODTER, MVINC.BDCODEMP, MVINC.BDREFTERC, MVINC.BDBASEINSSNTER, MVINC.BDVALORINSSNTER, "
        "MVINC.BDBASEIRRFNTER, MVINC.BDVALORIRRFNTER, EMPR.BDNOMEMP, TERC.BDNOMTER, MVINC.BDCNPJRESP, "
        "MVINC.BDCATEGORIAESOCIAL from KRHF_BASE_TTERC_MVINC MVINC left outer join VW_EMPRESAS_REF_ATUAL EMPR on "
        "(MVINC.BDCODEMP = EMPR.BDCODEMP) left outer join KRH_BASE_TTERC TERC on (MVINC.BDCODTER = TERC.BDCODTER)";
    const std::string ordemEdit = " order by MVINC.BDCODEMP, MVINC.BDCODTER, MVINC.BDREFTERC DESC";
    // Zero means no filter on that argument, so three zeros list everything. As a result, the
    // links of company 0 cannot be asked for on their own through this method.
    EXPECT_EQ(M::GetSQLEdit(0, 0, 0), edit + ordemEdit);
    EXPECT_EQ(M::GetSQLEdit(1, 7, 202401),
              edit + " where MVINC.BDCODEMP = 1 and MVINC.BDCODTER = 7 and MVINC.BDREFTERC = 202401" + ordemEdit);
    EXPECT_EQ(M::GetSQLEdit(0, 0, 202401), edit + " where MVINC.BDREFTERC = 202401" + ordemEdit);

    // Executed once the worker's register view is in the schema.
    if (!ExisteRelacao("KRH_BASE_TTERC")) GTEST_SKIP() << "KRH_BASE_TTERC ainda não está no esquema";
    TComponent o;
    M* m = M::CreateMgr(&o, false);
    m->Select_Edit(0, 0, 0);
    std::vector<std::tuple<int, int, int>> ordemLida;
    for (m->First(); !m->Eof(); m->Next())
        ordemLida.push_back({m->FieldByName("BDCODEMP").AsInteger(), m->FieldByName("BDCODTER").AsInteger(),
                             m->FieldByName("BDREFTERC").AsInteger()});
    // An ASSERT, since front, back and index 5 below need the rows. The seven are the company 0
    // link, five of worker 7 in company 1, and the one of worker 30.
    ASSERT_EQ(ordemLida.size(), 7u);
    EXPECT_EQ(ordemLida.front(), std::make_tuple(0, 7, 202401));
    EXPECT_EQ(ordemLida.back(), std::make_tuple(1, 30, 202301));
    // Within company 1 and worker 7 the newest start comes first: four links of 202401 fill
    // positions 1 to 4 and link 4, of 202301, takes position 5.
    EXPECT_EQ(std::get<2>(ordemLida[5]), 202301);   // worker 7's oldest link last
    // The competence does not appear in the statement checked above; it settles which name of the
    // worker is shown. At 202402 the name starting that very month already applies. Link numbers
    // descend, so the first row is link 5.
    m->Select_Consulta("bdcodemp = 1", "bdcodter = 7", 202402);
    EXPECT_EQ(m->RecordCount(), 5);
    EXPECT_EQ(m->FieldByName("BDCODMV").AsInteger(), 5);
    EXPECT_EQ(m->FieldByName("BDNOMEMP").AsString(), "Empresa Um");
    EXPECT_EQ(m->FieldByName("BDNOMTER").AsString(), "Sete Novo");
    // The worker's name in force at the competence given.
    m->Select_Consulta("", "BDCODTER = 7", 202401);
    // Without a company condition the link of company 0 joins the five of company 1.
    EXPECT_EQ(m->RecordCount(), 6);
    EXPECT_EQ(m->FieldByName("BDNOMTER").AsString(), "Sete Antigo");
}

TEST_F(TercMVincTest, TheCalculationsSums) {
    using M = TTerc_MVincMGR;
    // The conditions travel into the stored procedure as string literals, and an empty one becomes
    // null. The procedure returns the worker as BDCODCOL, renamed here to fit the columns of the
    // table.
    EXPECT_EQ(M::GetSQLCalc("BDCODEMP = 1", "", 202403),
              "select BDCODCOL as BDCODTER, BDCODEMP, SUM(BDBASEINSS) as BDBASEINSSNTER, SUM(BDVALORINSS) as "
              "BDVALORINSSNTER, SUM(BDBASEIRRF) as BDBASEIRRFNTER, SUM(BDVALORIRRF) as BDVALORIRRFNTER from "
              "SP_KRHF_BASE_TTERC_MVINC_CALC('BDCODEMP = 1',null,202403) group by BDCODTER, BDCODEMP ");
    // Placing a condition inside a literal doubles each of its quotes once more: 'x''y' becomes
    // ''x''''y''. The blank company condition turns into null, just as an empty one does.
    EXPECT_EQ(M::GetSQLCalculoSeparado(" ", "BDCODTER = 'x''y'", 202403),
              "select * from SP_KRHF_BASE_TTERC_MVINC_CALC(null,'BDCODTER = ''x''''y''',202403)");

    TComponent o;
    M* m = M::CreateMgr(&o, false);
    // (INSS base, INSS, income-tax base, income tax) per company and worker.
    using T = std::tuple<double, double, double, double>;
    // The totals can be traced by link. For 2024/03 the INSS base is 3000 from the payroll of
    // employee 20, 1000 from link 4 and 200 from the company 0 link, 4200 in all; the income tax
    // base is 2500 + 900 + 0 = 3400. For 2024/02 the INSS base is 500 + 1000 + 200 = 1700. For
    // 2024/01 the income tax base is 450 from register 8 plus 900 from link 4, 1350. In 2023/12
    // only link 4 and worker 30's link are in force.
    struct Caso {
        const char* Nome;
        std::string Emp, Ter;
        int Ref;
        std::map<std::pair<int, int>, T> Esperado;
    } casos[] = {
        // Employee 20's payroll stands in for link 1; employee 21 has none (0); register 9 no
        // service (0); the link of every company counts in company 1.
        {"2024/03", "BDCODEMP = 1", "BDCODTER = 7", 202403, {{{1, 7}, T{4200, 420, 3400, 170}}}},
        // Register 8's services stand in for link 3: their INSS of 2024/02, and no income tax
        // (theirs falls in 2024/01); employee 20 has no payroll yet.
        {"2024/02", "BDCODEMP = 1", "BDCODCOL = 7", 202402, {{{1, 7}, T{1700, 175, 900, 50}}}},
        {"2024/01: o imposto do cadastro 8", "BDCODEMP = 1", "BDCODTER = 7", 202401, {{{1, 7}, T{1200, 120, 1350, 80}}}},
        {"empresa 2: o vínculo de todas", "BDCODEMP = 2", "", 202403, {{{2, 7}, T{200, 20, 0, 0}}}},
        {"todos", "", "", 202312, {{{1, 7}, T{1000, 100, 900, 50}}, {{1, 30}, T{50, 5, 50, 5}}}},
        {"encerrado", "", "BDCODTER = 30", 202401, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->Select_Calc(c.Emp, c.Ter, c.Ref);
        // Keyed by company and worker, which the grouping makes unique. A worker with no link in
        // force must give no row at all, not a row of zeros.
        std::map<std::pair<int, int>, T> lido;
        for (m->First(); !m->Eof(); m->Next())
            lido[{m->FieldByName("BDCODEMP").AsInteger(), m->FieldByName("BDCODTER").AsInteger()}] =
                T{m->FieldByName("BDBASEINSSNTER").AsFloat(), m->FieldByName("BDVALORINSSNTER").AsFloat(),
                  m->FieldByName("BDBASEIRRFNTER").AsFloat(), m->FieldByName("BDVALORIRRFNTER").AsFloat()};
        // Comparing doubles exactly works here because the seeded amounts are whole numbers;
        // amounts with cents would need a tolerance.
        EXPECT_EQ(lido, c.Esperado);
    }
    // One row per link, the rows of a company and worker together.
    m->Select_Calculo_Separado("", "BDCODTER = 7", 202402);
    // The company 0 link shows up once for each registered company, so (1, 1) appears twice, once
    // for company 1's own link 1, and (2, 1) once. Links 2 and 5 keep their rows although they add
    // nothing, and link 3 is still in force in its last month.
    std::vector<std::pair<int, int>> linhas;
    for (m->First(); !m->Eof(); m->Next())
        linhas.push_back({m->FieldByName("BDCODEMP").AsInteger(), m->FieldByName("BDCODMV").AsInteger()});
    EXPECT_EQ(linhas, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}}));
}

TEST_F(TercMVincTest, LinksWithoutCalculation) {
    using M = TTerc_MVincMGR;
    // A link is listed by either of two routes: an employee without a payroll of the month who had
    // not left before it, or a register without services in the month. The coalesce calls make
    // null and 0 both mean "not linked", and an empty condition becomes (1=1) to keep the where
    // valid.
    EXPECT_EQ(M::GetSQLVincSemCalc("", 202402),
              "select MVT.* from KRHF_BASE_TTERC_MVINC MVT left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = "
              "MVT.BDCODEMPVINC and RESC.BDCODCOL = MVT.BDCODCOLVINC) where (1=1) and (MVT.BDREFTERC <= 202402) and "
              "((coalesce(MVT.BDREFTERCFIM, 0) = 0) or (MVT.BDREFTERCFIM >= 202402)) and "
              "(((COALESCE(MVT.BDCODEMPVINC,0) <> 0) and((RESC.BDDATARESCISAO is null) or (RESC.BDREFRESCISAO >= "
              "202402) ) and  (COALESCE(MVT.BDCODCOLVINC,0) <> 0) and (not EXISTS(select FN.BDCODEMP from "
              "VW_INSS_FOL_NORMAL FN where (FN.BDCODEMP = MVT.BDCODEMPVINC) and (FN.BDCODCOL = MVT.BDCODCOLVINC) and "
              "(FN.BDREF = 202402)))) or ((COALESCE(MVT.BDCODTERVINC,0) <> 0) and (not EXISTS(select BDCODEMP from "
              "KRHF_SP_CONS_IR_TERCEIROS(NULL, 'SERV.BDCODTER = '||MVT.BDCODTERVINC, 202402, 202402)))))");
    // The rest of the text was compared above, so only the place of the condition is checked: in
    // parentheses and with the MVT alias, as the statement joins a second table.
    EXPECT_NE(M::GetSQLVincSemCalc("BDCODTER = 7", 202402).find("where (MVT.BDCODTER = 7)"), std::string::npos);

    TComponent o;
    M* m = M::CreateMgr(&o, false);
    using S = std::set<std::tuple<int, int, int>>;
    // Link 4 and the company 0 link are never expected, since they name no contract that could
    // lack a calculation. Link 3 is listed for 2024/02 even though its service has INSS in that
    // month: what counts is the month of its tax, 202401.
    struct Caso {
        const char* Nome;
        std::string Terc;
        int Ref;
        S Esperado;
    } casos[] = {
        // Employee 21 is still there in his termination month; register 8's service has its tax
        // in 2024/01.
        {"2024/01", "BDCODTER = 7", 202401, {{1, 7, 1}, {1, 7, 2}, {1, 7, 5}}},
        // Employee 21 terminated before the month leaves; register 8 has nothing for 2024/02.
        {"2024/02", "", 202402, {{1, 7, 1}, {1, 7, 3}, {1, 7, 5}}},
        // Employee 20 has his payroll; link 3 ended in 2024/02.
        {"2024/03", "BDCODTER = 7", 202403, {{1, 7, 5}}},
        {"outro autônomo", "BDCODTER = 30", 202312, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The same data are asked month by month, so link 2 drops out after 2024/01 and link 1
        // once the payroll of 202403 exists.
        m->Select_VincSemCalc(c.Terc, c.Ref);
        EXPECT_EQ(Vinculos(m), c.Esperado);
    }
}

TEST_F(TercMVincTest, LinkingToAnotherRegister) {
    // Three messages for a worker linked to his own register: same company, an entry for all
    // companies that takes in the linked one, and a linked company of 0 that takes in the entry's.
    const std::string igual = "O cadastro vinculado não pode ser igual ao autônomo do lançamento.";
    const std::string conter = "O cadastro vinculado não pode contêr o autônomo do lançamento.";
    const std::string contido = "O cadastro vinculado não pode estar contido no autônomo do lançamento.";
    // The linked CPF comes first and the worker's own second. One that is missing shows up as
    // empty parentheses.
    auto cpf = [](const std::string& vinc, const std::string& proprio) {
        return "O CPF do cadastro vinculado (" + vinc + ") precisa ser igual ao CPF do autônomo do lançamento (" +
               proprio + ").";
    };
    // The numbers are the entry's company and worker, then the linked company, employee and
    // register. The same worker is allowed only between two distinct real companies: 3 with 5
    // passes, 3 with 3 is equal, 3 with 0 is contained, and 0 with 4 contains. For anyone else the
    // two CPFs must match and not be empty, so registers 10 (null) and 11 (empty text) are refused
    // although neither has one.
    struct Caso {
        const char* Nome;
        int Emp, Ter, EmpVinc, ColVinc, TerVinc;
        bool Pode;
        std::string Incons;
    } casos[] = {
        {"nada vinculado", 3, 7, 3, 0, 0, true, ""},
        {"o próprio autônomo", 3, 7, 3, 0, 7, false, igual},
        {"o autônomo em outra empresa", 3, 7, 5, 0, 7, true, ""},
        {"o autônomo sem empresa", 3, 7, 0, 0, 7, false, contido},
        {"lançamento de todas as empresas", 0, 7, 4, 0, 7, false, conter},
        {"colaborador com o CPF sem pontuação", 3, 7, 3, 12, 0, false, cpf("11111111111", CPF7)},
        {"colaborador de mesmo CPF", 3, 7, 3, 13, 0, true, ""},
        {"outro cadastro de mesmo CPF", 3, 7, 0, 0, 8, true, ""},
        {"outro cadastro com o CPF sem pontuação", 3, 7, 0, 0, 9, false, cpf("11111111111", CPF7)},
        // Without CPFs nothing says they are the same person.
        {"nenhum dos dois tem CPF", 3, 10, 0, 0, 11, false, cpf("", "")},
        {"autônomo sem CPF", 3, 10, 3, 13, 0, false, cpf(CPF7, "")},
        {"cadastro vinculado que não existe", 3, 7, 0, 0, 99, false, cpf("", CPF7)},
        {"colaborador que não existe", 3, 7, 3, 99, 0, false, cpf("", CPF7)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The text starts out filled so that an accepted link has to clear it; a message left by
        // an earlier check must not survive.
        std::string incons = "lixo";
        EXPECT_EQ(TTerc_MVincMGR::PodeVincular(c.Emp, c.Ter, c.EmpVinc, c.ColVinc, c.TerVinc, incons), c.Pode);
        EXPECT_EQ(incons, c.Incons);
    }
    // No pooled query may still be on loan, whichever way the checks above ended, refusals
    // included.
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
}

TEST_F(TercMVincTest, TheINSSCeiling) {
    // The table in force is the latest one starting no later than the competence: 202312 still
    // uses that of 202301, and 202405 that of 202401. From its two bands the upper limit is taken,
    // 7507.49 and not 1320.
    EXPECT_EQ(TTerc_MVincMGR::GetBaseTeto(1, "202312"), Currency(7507.49));
    EXPECT_EQ(TTerc_MVincMGR::GetBaseTeto(1, "202405"), Currency(7786.02));
    // Before the first table the ceiling is zero and no error is raised; callers have to expect
    // that value.
    EXPECT_EQ(TTerc_MVincMGR::GetBaseTeto(1, "202212"), Currency());
    // Company 2 has no row in KRHF_BASE_TEMPVINC tying it to an INSS table, which also gives zero.
    EXPECT_EQ(TTerc_MVincMGR::GetBaseTeto(2, "202405"), Currency());
    // The competence arrives as text and has to be a number as a whole; leading digits are not
    // enough.
    EXPECT_THROW(TTerc_MVincMGR::GetBaseTeto(1, "202405 or 1=1"), EConvertError);
    // Checked after the exception on purpose: the pooled queries have to be back on that path too.
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
}
