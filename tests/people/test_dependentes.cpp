// An employee's dependents: the statements of the selects (compared and run), the counts for
// family allowance, income tax and the health plan, and the checks and key resolution of imported
// rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uRHF_COLCON_CALCDBMGR.h"
#include "people/uRHF_COL_CALCDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;
using ondrel::test::Competencia;

namespace {

// The last three columns (city, type, web id) come as raw SQL text in resto, so a caller can leave
// them out and get nulls or mix nulls with values: Dep(1, 5, 2, "null, null, 777") sets just the
// web id.
std::string Dep(int emp, int col, int dpn, const std::string& resto = "null, null, null") {
    return "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODCID, BDCODTIPO, BDIDKALVO) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", " + IntToStr(dpn) + ", " + resto + ")";
}
// One row of a dependent's data by competence: ref is the month as yyyymm from which it holds and
// k the kinship code. The name is pasted between quotes as it is, so it must not contain an
// apostrophe.
std::string Ref(int emp, int col, int dpn, int ref, int k, const std::string& nome, const char* saude) {
    return "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
           "BDCONVMEDDPN) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", " + IntToStr(dpn) + ", " + IntToStr(ref) + ", " + IntToStr(k) +
           ", '" + nome + "', '" + saude + "')";
}

// Keys (and one column) of the open rows, in their order.
std::vector<std::string> Linhas(TDAOFactory* m, const char* prColuna = nullptr) {
    // Walks the open dataset to its end and leaves the cursor there, so a test that wants to read
    // fields afterwards has to select or search again.
    std::vector<std::string> r;
    for (m->First(); !m->Eof(); m->Next()) {
        TField* e = m->FindField("BDCODEMP");
        TField* c = m->FindField("BDCODCOL");
        // Company and employee are optional because some selects don't return them: the list of
        // one company has no BDCODEMP and its rows read "-/5/1". BDCODDPN is read without such a
        // check, so a select passed here must return it.
        std::string s = (e ? IntToStr(e->AsInteger()) : "-") + "/" + (c ? IntToStr(c->AsInteger()) : "-") + "/" +
                        IntToStr(m->FN("BDCODDPN").AsInteger());
        // A null column adds just the space, which is why a company without a name row is expected
        // as "2/7/1 " with a trailing blank.
        if (prColuna) s += " " + m->FN(prColuna).AsString();
        r.push_back(s);
    }
    return r;
}

using V = std::vector<std::string>;

// The host's competence, set for one test.

}  // namespace

// Companies 1 and 2 are seeded once for the suite and shared by the tests, which expect exact
// lists from them. A test that needs other rows adds them under company 3 or 4, or in tables the
// seed leaves empty, and deletes them at its end.
class DependentesTest : public DbTest {
protected:
    // This static method hides the one of the base class, so the base set-up has to be called by
    // hand, and before the script that uses the database.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // The rows are chosen for the expectations below. Company 1 changes its name in 202405 and
        // company 2 has no name row at all. Employee 1/5 carries web id 4321 and its dependent 2
        // web id 777, which the import tests look up. Only dependent 1/5/1 has a city and a type.
        // The script's order matters, since the update of the discharge date needs the dependent's
        // row to be there.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202301, 'Empresa Um Ltda')",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202405, 'Empresa Um SA')",
                "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDDESCTIPODEP) values (0, 'Filho(a)')",
                "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDDESCTIPODEP) values (1, 'Cônjuge')",
                "insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDDESCTIPODEP) values (3, 'Agregado')",
                "insert into TUF (BDCODUF, BDSIGLAUF) values (41, 'PR')", "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (10, 'Curitiba', 41)",
                "insert into TIPOS_LANCAMENTOS_PADRAO values (2, 'Tipo dois')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO) values (1, 5, 0, 4321)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 6, 0)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (2, 7, 0)",
                // Employee 1/5: a child with two rows by competence, someone else discharged in
                // March 2024, and a dependent whose only row starts after May 2024.
                Dep(1, 5, 1, "10, 2, null"), Ref(1, 5, 1, 202301, 0, "Ana", "TRUE"),
                Ref(1, 5, 1, 202405, 0, "Ana Maria", "TRUE"),
                Dep(1, 5, 2, "null, null, 777"), Ref(1, 5, 2, 202301, 3, "Zé", "FALSE"),
                "update KRH_EMP_TDEP set BDDATABAUXADPN = '2024-03-15' where BDCODEMP = 1 and BDCODCOL = 5 and BDCODDPN = 2",
                Dep(1, 5, 3), Ref(1, 5, 3, 202406, 0, "Caio", "FALSE"),
                Dep(1, 6, 1), Ref(1, 6, 1, 202301, 1, "Bia", "TRUE"),
                Dep(2, 7, 1), Ref(2, 7, 1, 202301, 0, "Duda", "FALSE")});
    }
};

// Each statement is first compared as text and then run against the seeded rows, so a change of
// wording and a change of result show up as separate failures.
TEST_F(DependentesTest, EditMaxAndConsultationLists) {
    // The selects on the view take no month of their own here; the rows they return depend on this
    // competence. At 202405 dependent 1/5/1 reads as "Ana Maria", and 1/5/3, which starts in
    // 202406, is not returned.
    Competencia wp(202405);
    TComponent o;
    auto* m = TDependentesColMGR::CreateMgr(&o, false);
    // A dependent code of 0 means no filter by dependent, so the whole family of the employee is
    // edited; a code such as 2 adds its condition in front of the others.
    EXPECT_EQ(TDependentesColMGR::GetSQLEdit(1, 5, 0), "select * from VW_KRH_EMP_TDEP_REF where BDCODEMP = 1 and BDCODCOL = 5");
    EXPECT_EQ(TDependentesColMGR::GetSQLEdit(1, 5, 2),
              "select * from VW_KRH_EMP_TDEP_REF where BDCODDPN = 2 and BDCODEMP = 1 and BDCODCOL = 5");
    m->Select_Edit(1, 5, 0);
    EXPECT_EQ(Linhas(m, "BDNOMEDPN"), (V{"1/5/1 Ana Maria", "1/5/2 Zé"}));
    m->Select_Edit(1, 5, 2);
    EXPECT_EQ(Linhas(m), V{"1/5/2"});

    // The highest code is found by sorting downwards and taking one row, which also brings the
    // name along.
    EXPECT_EQ(TDependentesColMGR::GetSQLMaxDependente(1, 5),
              " select first 1 x.bdcoddpn,x.bdnomedpn from VW_KRH_EMP_TDEP_REF x  where x.bdcodemp = 1 and "
              "x.bdcodcol = 5 order by x.bdcoddpn desc ");
    m->SelectMaxDependente(1, 5);
    // The answer is 2 although dependent 3 is stored, because the view leaves out a dependent
    // whose first competence lies after the current month.
    EXPECT_EQ(m->GetCODDPN(), 2);
    {
        // In June the row of 202406 is in force, so the same select now finds dependent 3. The
        // block limits the change: the lists further down count on 202405 being back.
        Competencia junho(202406);
        m->SelectMaxDependente(1, 5);
        EXPECT_EQ(m->FN("BDNOMEDPN").AsString(), "Caio");
    }

    // The column list and joins that the five list statements share. The outer joins matter for
    // the results: dependents 1/5/2 and 1/6/1 have neither city nor type and must still be listed.
    const std::string colunas =
        "dep.BDCODDPN, dep.BDNOMEDPN, dep.BDDATANASCDPN, dep.BDDATABAUXADPN, tdep.BDDESCTIPODEP, cid.BDNOMCID, "
        "uf.BDSIGLAUF, dep.BDCARTDPN, dep.BDREGDPN, dep.BDLIVDPN, dep.BDFOLDPN, dep.BDCPFDPN, dep.BDREFIRDPN, "
        "dep.BDINVALIDODPN, dep.BDMATRICULADPN, dep.BDCONVMEDDPN, dep.BDSALFAMDPN, dep.BDDEPIRDPN, dep2.BDCODTIPO, "
        "T.BDDESCRICAO, dep.BDDESCRDEPDPN from VW_KRH_EMP_TDEP_REF dep  left outer join KRH_TTIPO_DEP_ESOCIAL tdep on "
        "(tdep.BDCODTIPODEP = dep.BDPARENESCODPN) left outer join TCIDADE cid on (dep.BDCODCID = cid.BDCODCID) left "
        "outer join TUF uf on (cid.BDCODUF = uf.BDCODUF) left outer join KRH_EMP_TDEP dep2 on (dep2.BDCODEMP = "
        "dep.BDCODEMP and dep2.BDCODCOL = dep.BDCODCOL and dep2.BDCODDPN = dep.BDCODDPN) left outer join "
        "TIPOS_LANCAMENTOS_PADRAO T on (T.BDCODTIPO = dep2.BDCODTIPO)";
    // Joined in the lists that span several employees; the cases for a single employee are
    // expected without it.
    const std::string juncaoCol =
        "left outer join KRH_EMP_TCOLCON col on (dep.BDCODEMP = col.BDCODEMP and dep.BDCODCOL = col.BDCODCOL) ";
    // Company 0 lists all companies and drops the other filters: the first case passes employee 9
    // and the health flag, yet its statement has no condition on dependents. Employee 0 lists the
    // whole company. Ordem tells whether the statement sorts its rows. The company's name is the
    // latest one up to the month, so 202405 gives "Empresa Um SA" and not the name of 202301.
    struct Caso {
        int Emp, Col;
        bool Saude;
        std::string SQL;
        V Linhas;   // with the company's name (all companies) or the type's description
        bool Ordem;
    } casos[] = {
        {0, 9, true,
         "select dep.BDCODEMP, tref.BDNOMEMP, dep.BDCODCOL, " + colunas +
             "left outer join TEMPRESAS temp on (dep.BDCODEMP = temp.BDCODEMP) " + juncaoCol +
             "left outer join tempresas_ref tref on (tref.bdcodemp = temp.bdcodemp and tref.bdrefemp = (select first 1 "
             "ter.bdrefemp from tempresas_ref ter where ter.bdcodemp = temp.bdcodemp and ter.bdrefemp <= 202405 order "
             "by ter.bdrefemp desc)) order by dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN",
         {"1/5/1 Empresa Um SA", "1/5/2 Empresa Um SA", "1/6/1 Empresa Um SA", "2/7/1 "}, true},
        {1, 5, false, "select dep.BDCODEMP, dep.BDCODCOL, " + colunas + " where dep.BDCODEMP = 1 and dep.BDCODCOL = 5",
         {"1/5/1 Filho(a)", "1/5/2 Agregado"}, false},
        {1, 5, true,
         "select dep.BDCODEMP, dep.BDCODCOL, " + colunas +
             " where dep.BDCODEMP = 1 and dep.BDCODCOL = 5 and upper(coalesce(dep.BDCONVMEDDPN, 'FALSE')) = 'TRUE' "
             "order by dep.BDCODDPN",
         {"1/5/1 Filho(a)"}, true},
        {1, 0, false, "select dep.BDCODCOL, " + colunas + juncaoCol + "where dep.BDCODEMP = 1",
         {"-/5/1 Filho(a)", "-/5/2 Agregado", "-/6/1 Cônjuge"}, false},
        {1, 0, true,
         "select dep.BDCODCOL, " + colunas + juncaoCol +
             "where dep.BDCODEMP = 1 and upper(coalesce(dep.BDCONVMEDDPN, 'FALSE')) = 'TRUE' order by dep.BDCODCOL, "
             "dep.BDCODDPN",
         {"-/5/1 Filho(a)", "-/6/1 Cônjuge"}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Emp) + "/" + IntToStr(c.Col) + (c.Saude ? " saúde" : ""));
        // The statement gets its month as an argument, while the method that runs it takes none
        // and relies on the competence set at the top of the test. Both have to be 202405 for the
        // two checks to speak of the same select.
        EXPECT_EQ(TDependentesColMGR::GetSQLConsultaDependentesCOL(c.Emp, c.Col, c.Saude, 202405), c.SQL);
        m->getConsultaDependentesCOL(c.Emp, c.Col, c.Saude);
        V l = Linhas(m, c.Emp == 0 ? "BDNOMEMP" : "BDDESCTIPODEP");
        // Without an order by the database may return the rows in any sequence, so they are sorted
        // before comparing. For ordered statements the sequence itself is part of the check and
        // stays untouched.
        if (!c.Ordem) std::sort(l.begin(), l.end());
        EXPECT_EQ(l, c.Linhas);
    }
    // Selected again because the loop ended on another statement with the cursor past its last
    // row. The three texts follow the joins from dependent 1/5/1: city 10, its state 41 and type
    // 2.
    m->getConsultaDependentesCOL(1, 5, false);
    EXPECT_EQ(m->FN("BDNOMCID").AsString() + "-" + m->FN("BDSIGLAUF").AsString() + "-" + m->FN("BDDESCRICAO").AsString(),
              "Curitiba-PR-Tipo dois");
}

// Three families of selects with filters given in different ways: values that may be null for
// printing, and ready-made SQL conditions for the health plan and the bank export.
TEST_F(DependentesTest, PrintHealthPlanAndBankExportSelects) {
    Competencia wp(202405);
    TComponent o;
    auto* m = TDependentesColMGR::CreateMgr(&o, false);
    // A null company or employee stands for no filter on it.
    const Variant nulo = Variant::MakeNull();
    // Ref 0 leaves out the limit on the discharge date; otherwise the limit is the last day of the
    // month, so 202402 becomes '02/29/2024' in a leap year. With 202404 the limit is 30 April and
    // dependent 1/5/2, discharged on 15 March, drops out. Outro set to false leaves out kinship 3.
    struct Impressao {
        Variant Emp, Col;
        int Ref;
        bool Outro;
        std::string SQL;
        V Linhas;
    } impressoes[] = {
        {nulo, nulo, 0, true, "select DEP.* from VW_KRH_EMP_TDEP_REF DEP order by DEP.bdCODEMP, DEP.bdCODCOL",
         {"1/5/1", "1/5/2", "1/6/1", "2/7/1"}},
        {Variant(1), Variant(5), 202404, false,
         "select DEP.* from VW_KRH_EMP_TDEP_REF DEP where DEP.bdCODEMP = 1  and DEP.bdCODCOL = 5  and "
         "((DEP.BDDATABAUXADPN is null) or (DEP.BDDATABAUXADPN >= '04/30/2024'))  and  DEP.bdparenescodpn <> 3order by "
         "DEP.bdCODEMP, DEP.bdCODCOL",
         {"1/5/1"}},
        // Discharged on 15/03/2024: still printed for February.
        {Variant(1), nulo, 202402, true,
         "select DEP.* from VW_KRH_EMP_TDEP_REF DEP where DEP.bdCODEMP = 1  and ((DEP.BDDATABAUXADPN is null) or "
         "(DEP.BDDATABAUXADPN >= '02/29/2024')) order by DEP.bdCODEMP, DEP.bdCODCOL",
         {"1/5/1", "1/5/2", "1/6/1"}},
        {nulo, Variant(7), 0, false,
         "select DEP.* from VW_KRH_EMP_TDEP_REF DEP where DEP.bdCODCOL = 7  and  DEP.bdparenescodpn <> 3order by "
         "DEP.bdCODEMP, DEP.bdCODCOL",
         {"2/7/1"}},
    };
    for (const auto& c : impressoes) {
        SCOPED_TRACE(c.SQL);
        EXPECT_EQ(TDependentesColMGR::GetSQLImpressaoDependentes(c.Emp, c.Col, c.Ref, c.Outro), c.SQL);
        m->getImpressaoDependentes(c.Emp, c.Col, c.Ref, c.Outro);
        V l = Linhas(m);
        // The statement sorts by company and employee only, so two dependents of one employee may
        // come in either order; sorting the keys here makes the comparison stable.
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, c.Linhas);
    }

    // The filters are conditions in SQL that depend on each other: the employee's counts only with
    // a company, and the dependent's only with an employee. The first case therefore loses
    // "dep.bdcodcol = 5" and also returns 1/6/1, and the second loses "dep.bdcoddpn = 1".
    struct Saude {
        std::string Emp, Col, Deps, SQL;
        V Linhas;
    } saude[] = {
        {"", "dep.bdcodcol = 5", "",
         "select dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn from VW_KRH_EMP_TDEP_REF dep  where "
         "upper(coalesce(dep.bdconvmeddpn, 'FALSE')) = 'TRUE' order by dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn",
         {"1/5/1", "1/6/1"}},
        {"dep.bdcodemp = 1", "", "dep.bdcoddpn = 1",
         "select dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn from VW_KRH_EMP_TDEP_REF dep  where "
         "upper(coalesce(dep.bdconvmeddpn, 'FALSE')) = 'TRUE' and dep.bdcodemp = 1 order by "
         "dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn",
         {"1/5/1", "1/6/1"}},
        {"dep.bdcodemp = 1", "dep.bdcodcol = 6", "dep.bdcoddpn = 1",
         "select dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn from VW_KRH_EMP_TDEP_REF dep  where "
         "upper(coalesce(dep.bdconvmeddpn, 'FALSE')) = 'TRUE' and dep.bdcodemp = 1 and dep.bdcodcol = 6 and "
         "dep.bdcoddpn = 1 order by dep.bdcodemp,dep.bdcodcol,dep.bdcoddpn",
         {"1/6/1"}},
    };
    for (const auto& c : saude) {
        SCOPED_TRACE(c.SQL);
        EXPECT_EQ(TDependentesColMGR::GetSQLVinculoPlanoSaude(c.Emp, c.Col, c.Deps), c.SQL);
        m->SelectDependente_VinculoPlanoSaude(c.Emp, c.Col, 202405, c.Deps);
        // Compared without sorting, since this statement orders by the full key.
        EXPECT_EQ(Linhas(m), c.Linhas);
    }

    // The payslip export: the employees' dependents and those of the autonomous workers paid in the
    // month.
    Script({"insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV) values (1, 50, 1, '2024-05-10')",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV) values (1, 51, 1, '2024-06-01')",
            "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC, BDCODCID, BDREFIRDPNTERC) values (50, 1, 10, 0)",
            "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC) values (51, 1)",
            "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC, BDPARENESCODPNTERC) "
            "values (50, 1, 202301, 'Eva', 0)",
            "insert into KRH_BASE_TTERC_TDEP_REF (BDCODTER, BDCODDPNTERC, BDREFDPN, BDNOMEDPNTERC) values (51, 1, 202301, 'Fábio')",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (1, 6, 202301, 1)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, 6, 202301, 2)"});
    // The employees' half of the union. It carries a constant 0 as BDCODTER because both halves
    // need the same number of columns in the same order.
    const std::string empregados =
        "select BDCODEMP, BDCODCOL, BDCODDPN, BDCODCID, BDNOMEDPN, BDDATANASCDPN, BDCARTDPN, BDREGDPN, BDLIVDPN, "
        "BDFOLDPN, BDDATAENTREDPN, BDDATABAUXADPN, BDDPN, BDPARENESCODPN, BDINVALIDODPN, BDCPFDPN, BDREFIRDPN, "
        "BDMATRICULADPN, BDCODTIPO, BDTIPODEPESOCIAL, BDUNIVERSITARIO, BDIDKALVO, BDSTATUS_ES, BDDATA_ES, 0 BDCODTER, "
        "BDSALFAMDPN, BDDEPIRDPN, BDCONVMEDDPN from VW_KRH_EMP_TDEP_REF ";
    // The autonomous workers' half, with its columns renamed to those of the employees. The month
    // 202405 becomes a range from 05/01 to 05/31 on the service date: worker 50, paid on 10 May,
    // is in, and worker 51, paid on 1 June, is out. The employee code and the allowance and health
    // flags are constants.
    const std::string terceiros =
        "select TERC.BDCODEMP, 0 BDCODCOL, DEP.BDCODDPNTERC BDCODDPN, DEP.BDCODCID, DEP.BDNOMEDPNTERC BDNOMEDPN, "
        "DEP.BDDATANASCDPNTERC BDDATANASCDPN, DEP.BDCARTDPNTERC BDCARTDPN, DEP.BDREGDPNTERC BDREGDPN, "
        "DEP.BDLIVDPNTERC BDLIVDPN, DEP.BDFOLDPNTERC BDFOLDPN, DEP.BDDATAENTREDPNTERC BDDATAENTREDPN, "
        "DEP.BDDATABAUXADPNTERC BDDATABAUXADPN, DEP.BDDPNTERC BDDPN, DEP.BDPARENESCODPNTERC BDPARENESCODPN, "
        "DEP.BDINVALIDODPNTERC BDINVALIDODPN, DEP.BDCPFDPNTERC BDCPFDPN, DEP.BDREFIRDPNTERC BDREFIRDPN, "
        "DEP.BDMATRICULADPNTERC BDMATRICULADPN, 0 BDCODTIPO, DEP.BDTIPODEPESOCIAL, DEP.BDUNIVERSITARIO, 0 BDIDKALVO, "
        "0 BDSTATUS_ES, CAST(null as DATE) BDDATA_ES, TERC.BDCODTER, 'FALSE' BDSALFAMDPN, 'TRUE' BDDEPIRDPN, 'FALSE' "
        "BDCONVMEDDPN from KRHF_BASE_CALC_TERC TERC join VW_KRH_BASE_TTERC_TDEP_REF DEP on (DEP.BDCODTER = "
        "TERC.BDCODTER) where TERC.BDDATASERV >= '05/01/2024' and TERC.BDDATASERV <= '05/31/2024' ";
    // ColNenhum leaves out the employees' half and TerNenhum the workers' half; with one of them
    // set there is no union. The workers' filters are expected with the alias TERC, although they
    // are passed without it.
    struct Exportacao {
        std::string Emp, Col, Ter;
        bool ColNenhum, TerNenhum;
        std::string SQL;
        V Linhas;   // with BDCODTER
    } exportacoes[] = {
        {"BDCODEMP = 1", "BDCODCOL = 6", "bdcodter = 50", false, false,
         empregados + " where BDCODEMP = 1 and BDCODCOL = 6 union all " + terceiros +
             " and TERC.BDCODEMP = 1 and TERC.BDCODTER = 50",
         {"1/0/1 50", "1/6/1 0"}},
        {"", "", "", false, true, empregados, {"1/5/1 0", "1/5/2 0", "1/6/1 0", "2/7/1 0"}},
        {"BDCODEMP = 1", "", "", true, false, terceiros + " and TERC.BDCODEMP = 1", {"1/0/1 50"}},
    };
    for (const auto& c : exportacoes) {
        SCOPED_TRACE(c.SQL);
        EXPECT_EQ(TDependentesColMGR::GetSQLExportacaoBanco(c.Emp, c.Col, c.Ter, c.ColNenhum, c.TerNenhum, 202405),
                  c.SQL);
        m->SelectExportacaoBanco(c.Emp, c.Col, c.Ter, c.ColNenhum, c.TerNenhum, 202405);
        // BDCODTER shows which half a row came from: "1/0/1 50" is the dependent of worker 50,
        // while an employee's row ends in 0.
        V l = Linhas(m, "BDCODTER");
        // The union has no order by, so the rows are put in order here.
        std::sort(l.begin(), l.end());
        EXPECT_EQ(l, c.Linhas);
    }
    // A worker's dependent comes with its fixed flags; the payroll parameters of the month are open.
    m->SelectExportacaoBanco("BDCODEMP = 1", "BDCODCOL = 6", "", false, false, 202405);
    // Workers' rows carry 0 as employee code, so the search for employee 0 of company 1 lands on
    // Eva. It has to succeed before the fields are read, as they are taken from the row it
    // positions on.
    ASSERT_TRUE(m->SearchDepCol(1, 0));
    EXPECT_EQ(m->FN("BDNOMEDPN").AsString() + " " + m->FN("BDSALFAMDPN").AsString() + " " +
                  m->FN("BDDEPIRDPN").AsString() + " " + m->FN("BDCONVMEDDPN").AsString() + " " +
                  IntToStr(m->GetCODCID()),
              "Eva FALSE TRUE FALSE 10");
    // Stops the test on a null pointer, because the next lines read through it.
    ASSERT_NE(m->GetDAODepColSF(), nullptr);
    EXPECT_EQ(m->GetDAODepColSF()->DataSetName(), "tbCol_RHF_Calc_Dep");
    // The export also opens the two parameter datasets: the allowance count comes from one table
    // and the income-tax count from the other, here 1 and 2 for employee 1/6.
    EXPECT_EQ(m->GetDAODepColSF()->GetNRODEPSALFAMCOL(), 1);
    EXPECT_EQ(m->GetDAODepColIR()->GetNRODEPIRCOL(), 2);
    EXPECT_EQ(m->GetDAODepColIR()->DataModuleName(), "dmRHEmpresaConsulta");
    // Both kinds left out: no dependents.
    m->SelectExportacaoBanco("", "", "", true, true, 202405);
    EXPECT_TRUE(m->IsEmpty());
    // The parameter rows of employee 1/6 must not stay behind: the calculation test selects
    // employees 5 and 6 and expects exactly one allowance row.
    Script({"delete from KRHF_BASE_CALC_TERC", "delete from KRH_BASE_TTERC_TDEP_REF", "delete from KRH_BASE_TTERC_TDEP",
            "delete from KRHF_EMP_TCOL_CALC", "delete from KRHF_EMP_TCOLCON_CALC"});
}

// The calculation's dependents: the row by competence in force at the month, or the earliest one
// when none is yet; and the payroll parameters in force for the fallback counts.
TEST_F(DependentesTest, CalculationSelect) {
    // The inner MAX finds the latest competence up to 202405, and the MIN is used when that yields
    // null. Dependent 1/5/1 has rows of 202301 and 202405 and gets the latter; 1/5/3 has only
    // 202406, so MAX is null and MIN returns 202406.
    const std::string base =
        "select DEPR.*,DEP.BDCODCID,DEP.BDCARTDPN,DEP.BDREGDPN,DEP.BDLIVDPN,DEP.BDFOLDPN,DEP.BDDATAENTREDPN,"
        "DEP.BDDATABAUXADPN,DEP.BDDPN,DEP.BDREFIRDPN,DEP.BDMATRICULADPN,DEP.BDCODTIPO,DEP.BDTIPODEPESOCIAL,"
        "DEP.BDUNIVERSITARIO,DEP.BDIDKALVO,DEP.BDSTATUS_ES,DEP.BDDATA_ES from  KRH_EMP_TDEP DEP join KRH_EMP_TDEP_REF "
        "DEPR on (DEP.BDCODEMP = DEPR.BDCODEMP and DEP.BDCODCOL = DEPR.BDCODCOL and DEP.BDCODDPN = DEPR.BDCODDPN)  "
        "where DEPR.BDREFDPN =  COALESCE  (    (SELECT MAX(d2.BDREFDPN) FROM krh_emp_tdep_ref d2      WHERE "
        "d2.bdcodemp = DEP.bdcodemp AND d2.bdcodcol = DEP.bdcodcol          AND d2.bdcoddpn = DEP.bdcoddpn          "
        "AND d2.BDREFDPN  <= 202405),    (SELECT MIN(d1.BDREFDPN) FROM krh_emp_tdep_ref d1      WHERE d1.bdcodemp = "
        "DEP.bdcodemp AND d1.bdcodcol = DEP.bdcodcol        AND d1.bdcoddpn = DEP.bdcoddpn)  ) ";
    // An employee filter without a company is dropped, so the statement stays the bare one.
    EXPECT_EQ(TDependentesColMGR::GetSQLCalculo_Ind("", "bdcodcol = 5", 202405), base) << "employee without company";
    // The plain conditions come back with the prefix DEP. Both joined tables have these columns,
    // so without a prefix the names would be ambiguous.
    EXPECT_EQ(TDependentesColMGR::GetSQLCalculo_Ind("bdcodemp = 1", "bdcodcol in (5, 6)", 202405),
              base + " and DEP.BDCODEMP = 1 and DEP.BDCODCOL IN (5, 6)");
    // The inner select finds the latest month per employee up to the limit and the join fetches
    // the full row for it. The filters can stay without a prefix because the inner select reads a
    // single table.
    const std::string params =
        "select COLR.* from (select BDCODEMP, BDCODCOL, max(BDREFCOL) BDREFCOL from KRHF_EMP_TCOL_CALC where BDREFCOL "
        "<= 202405 and bdcodemp = 1 and bdcodcol in (5, 6) group by BDCODEMP, BDCODCOL) C2 join KRHF_EMP_TCOL_CALC "
        "COLR on (COLR.BDCODEMP = C2.BDCODEMP and COLR.BDCODCOL = C2.BDCODCOL and COLR.BDREFCOL = C2.BDREFCOL) ";
    EXPECT_EQ(TDependentesColMGR::GetSQLParametrosEmVigor("KRHF_EMP_TCOL_CALC", "bdcodemp = 1", "bdcodcol in (5, 6)",
                                                          202405),
              params);
    // The same rule on the other table: with no company, the condition on the employee is left out
    // here too.
    EXPECT_EQ(TDependentesColMGR::GetSQLParametrosEmVigor("KRHF_EMP_TCOLCON_CALC", "", "bdcodcol = 5", 202312),
              "select COLR.* from (select BDCODEMP, BDCODCOL, max(BDREFCOL) BDREFCOL from KRHF_EMP_TCOLCON_CALC where "
              "BDREFCOL <= 202312 group by BDCODEMP, BDCODCOL) C2 join KRHF_EMP_TCOLCON_CALC COLR on (COLR.BDCODEMP = "
              "C2.BDCODEMP and COLR.BDCODCOL = C2.BDCODCOL and COLR.BDREFCOL = C2.BDREFCOL) ");

    // Employee 1/5 gets three allowance rows around the month under test. At 202405 the one of
    // 202404 is in force; 202301 has been replaced and 202406 has not begun.
    Script({"insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (1, 5, 202301, 1)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (1, 5, 202404, 2)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (1, 5, 202406, 3)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, 5, 202301, 4)"});
    TComponent o;
    auto* m = TDependentesColMGR::CreateMgrFirst0(&o, false);
    m->SelectCalculo_Ind("bdcodemp = 1", "bdcodcol in (5, 6)", 202405);
    // BDREFDPN is shown next to the key to prove which row was picked for each dependent. The
    // statement has no order by, so the list is sorted before comparing.
    V l = Linhas(m, "BDREFDPN");
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (V{"1/5/1 202405", "1/5/2 202301", "1/5/3 202406", "1/6/1 202301"}));
    auto* sf = m->GetDAODepColSF();
    auto* ir = m->GetDAODepColIR();
    ASSERT_TRUE(sf && ir);
    // One row for two employees: of the three rows of employee 5 only one is in force, and
    // employee 6 has no parameters.
    EXPECT_EQ(sf->RecordCount(), 1);
    EXPECT_EQ(sf->GetREFCOL(), 202404);
    EXPECT_EQ(ir->GetNRODEPIRCOL(), 4);
    // The pair belongs to the dependents manager (besides its dataset).
    EXPECT_EQ(o.ComponentCount(), 1);
    EXPECT_EQ(sf->Owner(), m);
    EXPECT_EQ(ir->Owner(), m);
    // Taken while one pair of parameter datasets is open. The same number after the next select
    // means that the new pair replaced the old one instead of being added to it.
    const int componentes = m->ComponentCount();
    // Each select opens a fresh pair; the old one is freed.
    {
        Competencia wp(202301);
        // This select takes no month, so it works with the competence set for the block, 202301.
        m->SelectCalc("bdcodemp = 1", "");
    }
    EXPECT_EQ(m->ComponentCount(), componentes);
    // The pointer is fetched again after the select; sf and ir still point to the old pair, which
    // no longer exists.
    EXPECT_EQ(m->GetDAODepColSF()->GetREFCOL(), 202301);
    l = Linhas(m, "BDNOMEDPN");
    std::sort(l.begin(), l.end());
    // At 202301 dependent 1 is still "Ana". Caio appears although his first row is of 202406,
    // through the fallback to the earliest one.
    EXPECT_EQ(l, (V{"1/5/1 Ana", "1/5/2 Zé", "1/5/3 Caio", "1/6/1 Bia"}));
    // The keyed search: the employee's first dependent, the others after it.
    ASSERT_TRUE(m->SearchDepCol(1, 5));
    EXPECT_EQ(m->GetCODDPN(), 1);
    m->Next();
    EXPECT_EQ(m->GetCODDPN(), 2);
    // Employee 9 has no dependents, and the search reports that by returning false.
    EXPECT_FALSE(m->SearchDepCol(1, 9));
    Script({"delete from KRHF_EMP_TCOL_CALC", "delete from KRHF_EMP_TCOLCON_CALC"});
}

// The counts of one employee, one dependent per case (company 3): kinship, invalidity, the
// income-tax limit month, ages at their borders, the kinship filter, dates and flags.
TEST_F(DependentesTest, NroDepBranchTable) {
    // The defaults describe a dependent with allowance and tax flags on, no health plan and no
    // limits, so a case states only what differs. Entrega and Baixa hold SQL text with its own
    // quotes, or null, whereas Nasc is a bare date that gets its quotes when the insert is built.
    // RefIR 0 means no limit month.
    struct Dependente {
        int K;
        std::string Nasc, Entrega = "null", Baixa = "null", Invalido = "FALSE";
        int RefIR = 0;
        const char *SF = "TRUE", *IR = "TRUE", *Saude = "FALSE";
    };
    // Ref is the month asked for and Grau the kinship filter, with 0 for none; the last three are
    // the expected counts. In the cases the filter touches income tax only: the sibling of kinship
    // 5 goes from 1 to 0 under filter 1 but keeps the family allowance.
    struct Caso {
        std::string Nome;
        Dependente D;
        int Ref, Grau;
        int IR, SF, Saude;
    };
    auto d = [](int k, const std::string& nasc) {
        Dependente x;
        x.K = k;
        x.Nasc = nasc;
        return x;
    };
    // Takes the dependent by value, lets f change the copy and returns it, so a case can be
    // written as one expression.
    auto com = [](Dependente x, auto f) {
        f(x);
        return x;
    };
    // Ages are plain differences of yyyymm numbers, so they jump at the turn of the year. A child
    // of December 2009 has 202312 - 200912 = 1400 and still counts for the allowance; one month
    // later 202401 - 200912 = 1489 and does not. A child of January 2010 reaches 1401 in 202402.
    // For income tax, 202112 - 200001 = 2111 is under the limit and 202201 - 200001 = 2200 is not.
    const Caso casos[] = {
        // Family allowance up to an age of 1400 (14 years and 0 months as yyyymm differences).
        {"filho de janeiro, 1400", d(0, "2010-01-15"), 202401, 0, 1, 1, 0},
        {"filho de janeiro, 1401", d(0, "2010-01-15"), 202402, 0, 1, 0, 0},
        {"filho de dezembro, 1400", d(0, "2009-12-10"), 202312, 0, 1, 1, 0},
        {"filho de dezembro, 1489", d(0, "2009-12-10"), 202401, 0, 1, 0, 0},
        // Income tax below 2200.
        {"filho, 2111", d(0, "2000-01-01"), 202112, 0, 1, 0, 0},
        {"filho, 2200", d(0, "2000-01-01"), 202201, 0, 0, 0, 0},
        // The income-tax limit month: passed, nothing; at or after the month, any age.
        {"limite IR passado", com(d(0, "2014-04-01"), [](auto& x) { x.RefIR = 202403; }), 202404, 0, 0, 1, 0},
        {"limite IR no mês", com(d(0, "2014-04-01"), [](auto& x) { x.RefIR = 202403; }), 202403, 0, 1, 1, 0},
        {"enteado, limite IR adiante, 2504", com(d(4, "1999-01-01"), [](auto& x) { x.RefIR = 202412; }), 202405, 0, 1, 0, 0},
        {"filho de 30 anos sem limite", d(0, "1994-05-01"), 202405, 0, 0, 0, 0},
        // Invalid: family allowance at any age; income tax unless its limit month has passed.
        {"inválido de 30 anos", com(d(0, "1994-05-01"), [](auto& x) { x.Invalido = "TRUE"; }), 202405, 0, 1, 1, 0},
        {"inválido, limite IR passado",
         com(d(0, "1994-05-01"), [](auto& x) { x.Invalido = "TRUE"; x.RefIR = 202301; }), 202405, 0, 0, 1, 0},
        {"inválido em minúsculas não é inválido", com(d(0, "1994-05-01"), [](auto& x) { x.Invalido = "true"; }),
         202405, 0, 0, 0, 0},
        {"inválido sem salário-família", com(d(1, "1980-01-01"), [](auto& x) { x.Invalido = "TRUE"; x.SF = "FALSE"; }),
         202405, 0, 1, 0, 0},
        // Kinships: others and ex-spouses never count, but do for the health plan.
        {"agregado", com(d(3, "2015-01-01"), [](auto& x) { x.Saude = "TRUE"; }), 202405, 0, 0, 0, 1},
        {"ex-cônjuge", com(d(8, "1980-01-01"), [](auto& x) { x.Saude = "TRUE"; }), 202405, 0, 0, 0, 1},
        {"cônjuge", d(1, "1980-01-01"), 202405, 0, 1, 0, 0},
        {"cônjuge com filtro", d(1, "1980-01-01"), 202405, 4, 1, 0, 0},
        {"irmão", d(5, "2014-01-01"), 202405, 0, 1, 1, 0},
        {"irmão com filtro", d(5, "2014-01-01"), 202405, 1, 0, 1, 0},
        {"irmão, limite IR adiante", com(d(5, "2014-01-01"), [](auto& x) { x.RefIR = 202405; }), 202405, 0, 1, 0, 0},
        {"menor pobre", d(6, "2014-01-01"), 202405, 0, 1, 1, 0},
        {"incapaz", d(7, "1970-01-01"), 202405, 0, 1, 0, 0},
        {"incapaz com filtro", d(7, "1970-01-01"), 202405, 2, 0, 0, 0},
        {"companheiro com filtro", d(9, "1970-01-01"), 202405, 2, 1, 0, 0},
        {"universitário, 2504", d(10, "1999-01-01"), 202405, 0, 1, 0, 0},
        {"irmão universitário, 2304", d(11, "2001-01-01"), 202405, 0, 0, 0, 0},
        {"irmão universitário, 1304", d(11, "2011-01-01"), 202405, 3, 1, 1, 0},
        // Dates: documents delivered later, born later, discharged.
        {"documentos no mês seguinte", com(d(0, "2014-01-01"), [](auto& x) { x.Entrega = "'2024-06-01'"; x.Saude = "TRUE"; }),
         202405, 0, 0, 0, 1},
        {"documentos no mês", com(d(0, "2014-01-01"), [](auto& x) { x.Entrega = "'2024-05-31'"; }), 202405, 0, 1, 1, 0},
        {"nascido depois", d(0, "2024-06-02"), 202405, 0, 0, 0, 0},
        {"baixa no mês", com(d(0, "2014-01-01"), [](auto& x) { x.Baixa = "'2024-05-02'"; x.Saude = "TRUE"; }),
         202405, 0, 0, 0, 1},
        {"baixa no mês seguinte", com(d(0, "2014-01-01"), [](auto& x) { x.Baixa = "'2024-06-01'"; }), 202405, 0, 1, 1, 0},
        // The flags.
        {"sem flags", com(d(0, "2014-01-01"), [](auto& x) { x.SF = "FALSE"; x.IR = "false"; x.Saude = "true"; }),
         202405, 0, 0, 0, 1},
        {"sem data de nascimento", d(0, "null"), 202405, 0, 0, 0, 0},
    };
    std::vector<std::string> s;
    // Each case gets an employee of its own, from 100 upwards, so the counts of the cases cannot
    // add up with one another.
    int col = 100;
    for (const auto& c : casos) {
        const std::string chave = "3, " + IntToStr(col++) + ", 1";
        // An unknown birth date must reach the insert as the bare word null; in quotes it would be
        // a text that is no date.
        const std::string nasc = c.D.Nasc == "null" ? "null" : "'" + c.D.Nasc + "'";
        s.push_back("insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDDATAENTREDPN, BDDATABAUXADPN, BDREFIRDPN) "
                    "values (" + chave + ", " + c.D.Entrega + ", " + c.D.Baixa + ", " + IntToStr(c.D.RefIR) + ")");
        // The competence 200001 lies before the months of the cases, so the single row is the one
        // in force whichever month is asked for.
        s.push_back("insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, "
                    "BDDATANASCDPN, BDINVALIDODPN, BDSALFAMDPN, BDDEPIRDPN, BDCONVMEDDPN) values (" + chave +
                    ", 200001, " + IntToStr(c.D.K) + ", " + nasc + ", '" + c.D.Invalido + "', '" + c.D.SF + "', '" +
                    c.D.IR + "', '" + c.D.Saude + "')");
    }
    Script(s);
    TComponent o;
    auto* m = TDependentesColMGR::CreateMgrFirst0(&o, false);
    // One select serves all the cases. The month passed to NroDep, not the one given here, decides
    // ages, limit months and dates.
    m->SelectCalculo_Ind("BDCODEMP = 3", "", 202405);
    // The second loop has to number the employees exactly as the first did, or the cases would be
    // checked against each other's rows.
    col = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // Start values that no case expects, so a count that NroDep fails to write shows up, even
        // where 0 is the right answer.
        uint8_t ir = 9, sf = 9, saude = 9;
        // Set to the opposite of what is expected, for the same reason.
        TOrigemDependente origem = odCadColCon;
        m->NroDep(c.Ref, 3, col++, ir, sf, saude, origem, c.Grau);
        // An uint8_t would be printed as a character in a failure message; as an int it is
        // readable.
        EXPECT_EQ(int(ir), c.IR);
        EXPECT_EQ(int(sf), c.SF);
        // The health count follows its flag alone in these cases: it stays 1 for kinships 3 and 8,
        // for a discharge within the month and for documents delivered later. The flag is accepted
        // in lower case, unlike the one for invalidity.
        EXPECT_EQ(int(saude), c.Saude);
        // The source is the dependents' register even where the counts are all 0. Having rows
        // decides it, not how many of them count, so a discharged dependent does not bring back
        // the payroll parameters.
        EXPECT_EQ(origem, odCadDep);
    }
    Script({"delete from KRH_EMP_TDEP where BDCODEMP = 3"});
}

// Several dependents of one employee add up, and the count stops at the next employee; without
// dependent rows the counts come from the payroll parameters in force.
TEST_F(DependentesTest, NroDepSumsAndFallback) {
    // Employee 900 has parameters only, 950 has both dependents and an allowance parameter of 7,
    // and 951 follows directly with one child. The 7 would show up in the result if the parameters
    // were used in spite of existing dependents.
    Script({"insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (4, 900, 202301, 2)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (4, 900, 202406, 5)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (4, 900, 202301, 3)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPSALFAMCOL) values (4, 950, 202301, 7)",
            Dep(4, 950, 1), Dep(4, 950, 2), Dep(4, 950, 3), Dep(4, 951, 1),
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDDATANASCDPN, "
            "BDSALFAMDPN, BDDEPIRDPN, BDCONVMEDDPN) values (4, 950, 1, 202301, 0, '2015-03-01', 'TRUE', 'TRUE', 'TRUE')",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDDATANASCDPN, "
            "BDSALFAMDPN, BDDEPIRDPN, BDCONVMEDDPN) values (4, 950, 2, 202301, 1, '1985-03-01', 'FALSE', 'TRUE', 'TRUE')",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDDATANASCDPN, "
            "BDSALFAMDPN, BDDEPIRDPN, BDCONVMEDDPN) values (4, 950, 3, 202301, 3, '1950-03-01', 'FALSE', 'TRUE', 'TRUE')",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDDATANASCDPN, "
            "BDSALFAMDPN, BDDEPIRDPN, BDCONVMEDDPN) values (4, 951, 1, 202301, 0, '2015-03-01', 'TRUE', 'TRUE', 'TRUE')"});
    TComponent o;
    auto* m = TDependentesColMGR::CreateMgrFirst0(&o, true);
    // Not initialised here, so the first call must write the three counts and the source before
    // they are read.
    uint8_t ir, sf, saude;
    TOrigemDependente origem;
    // Nothing open yet: no dependents and no parameters.
    m->NroDep(202405, 4, 900, ir, sf, saude, origem, 0);
    // The counts are unsigned, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(int(ir) + int(sf) + int(saude), 0);
    EXPECT_EQ(origem, odCadColCon);

    // Opens the dependents of the whole company together with the parameters in force; the calls
    // below then look for their employee in these open rows.
    m->SelectCalculo_Ind("BDCODEMP = 4", "", 202405);
    // For 950 the child and the spouse count for income tax and kinship 3 does not, which gives 2.
    // Only the child counts for the allowance (202405 - 201503 = 902), and the three health flags
    // give 3. For 900 the parameters supply 3 and 2; they hold no health figure, so that count is
    // 0.
    struct Caso {
        int Col, IR, SF, Saude;
        TOrigemDependente Origem;
    } casos[] = {
        {950, 2, 1, 3, odCadDep},      // child, spouse and other; the next employee's child not added
        {951, 1, 1, 1, odCadDep},
        {900, 3, 2, 0, odCadColCon},   // the parameters in force at 202405, not the later row
        {901, 0, 0, 0, odCadColCon},   // neither dependents nor parameters
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Col);
        ir = sf = saude = 99;
        // Starts from the other source, so the expected value can only come from the call.
        origem = c.Origem == odCadDep ? odCadColCon : odCadDep;
        m->NroDep(202405, 4, c.Col, ir, sf, saude, origem, 0);
        EXPECT_EQ(int(ir), c.IR);
        EXPECT_EQ(int(sf), c.SF);
        EXPECT_EQ(int(saude), c.Saude);
        EXPECT_EQ(origem, c.Origem);
    }
    // The parameter tables are emptied completely, which is possible because the shared seed puts
    // nothing in them.
    Script({"delete from KRH_EMP_TDEP where BDCODEMP = 4", "delete from KRHF_EMP_TCOL_CALC",
            "delete from KRHF_EMP_TCOLCON_CALC"});
}

// Imported dependents: the checks in their order and modes, and the labels they are filed under.
TEST_F(DependentesTest, ValidationOfImportedDependents) {
    TComponent o;
    // The employee is being imported in the same run.
    auto* importados = TSQLMGR::CreateMgr(&o);
    // A dataset of one row made without a table: rdb$database is Firebird's table with a single
    // row. Employee 1/88 is not stored, so only this dataset can make the case for it pass.
    importados->CommandText("select 1 BDCODEMP, 88 BDCODCOL from rdb$database", 0);
    // Msgs lists the messages in the order of the checks. A missing company or employee is
    // reported as such without also being reported as unknown. With a dependent code the repeat is
    // found by code; with code 0 it is found by web id, as for 777. In integration mode the
    // employee may be given by web id alone, and one that cannot be found is reported as not
    // existing.
    struct Caso {
        std::string Nome;
        bool Integracao;
        int Emp, Col, Dpn, IdKalvo;
        std::string IdColKalvo, NomeDep;
        V Msgs;
    } casos[] = {
        {"empresa 0", false, 0, 5, 9, 0, "", "Eva", {"Código da empresa não informado!"}},
        {"empresa desconhecida", false, 99, 5, 9, 0, "", "Eva",
         {"Empresa informada não existe na base de dados!", "Colaborador/Contribuinte não existe na base de dados!"}},
        {"sem colaborador", false, 1, 0, 9, 0, "", "Eva", {"Código do colaborador/contribuinte não informado!"}},
        {"colaborador desconhecido", false, 1, 77, 9, 0, "", "Eva",
         {"Colaborador/Contribuinte não existe na base de dados!"}},
        {"colaborador da mesma importação", false, 1, 88, 9, 0, "", "Eva", {}},
        {"código repetido", false, 1, 5, 1, 0, "", "Eva", {"Código do dependente já cadastrado!"}},
        {"repetido pelo id do Kalvo", false, 1, 5, 0, 777, "", "Zé", {"Dependente Zé já cadastrado!"}},
        {"id do Kalvo novo", false, 1, 5, 0, 778, "", "Zé", {}},
        {"nome em branco", false, 1, 5, 9, 0, "", "   ", {"Nome não informado!"}},
        {"tudo errado", false, 0, 0, 0, 0, "", "",
         {"Código da empresa não informado!", "Código do colaborador/contribuinte não informado!",
          "Nome não informado!"}},
        {"integração sem colaborador nem id", true, 1, 0, 1, 0, "", "Eva",
         {"Colaborador/Contribuinte não existe na base de dados!"}},
        {"integração pelo id do colaborador", true, 1, 0, 1, 0, "4321", "Eva", {}},
        {"integração: sem as checagens de repetidos", true, 1, 5, 1, 777, "", "Eva", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // An owner per case: the manager goes away with it, and no rows or helper components carry
        // over to the next case.
        TComponent dono;
        auto* m = TDependentesColMGR::CreateMgr(&dono, true, c.Integracao);
        m->SetDAOImpColab(importados);
        // An importer's rows: the dependent with its data by competence and the employee's web id.
        m->CommandText("select first 0 D.*, cast(null as varchar(40)) BDIDCOLKALVO from VW_KRH_EMP_TDEP_REF D", 0);
        // The select with "first 0" returns the columns but no rows, so the dataset holds exactly
        // the row added here.
        m->Append();
        m->SetCODEMP(c.Emp);
        m->SetCODCOL(c.Col);
        m->SetCODDPN(c.Dpn);
        m->SetIDKALVO(c.IdKalvo);
        m->FN("BDNOMEDPN").SetAsString(c.NomeDep);
        // Left null when the case has no web id for the employee, as opposed to storing an empty
        // text.
        if (!c.IdColKalvo.empty()) m->FN("BDIDCOLKALVO").SetAsString(c.IdColKalvo);
        m->Post();
        // Counted before the check runs, to be compared with the number afterwards.
        const int componentes = m->ComponentCount();
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        V msgs;
        for (const auto& i : lista) {
            msgs.push_back(i.Mensagem);
            EXPECT_EQ(i.Tipo, tiErro);
            // The labels are compared letter by letter, including the missing space after
            // "Colaborador:". The last one is 1 in the cases that report an error, also when the
            // dependent's code is 9 or 0, so it does not follow that code.
            EXPECT_EQ(i.Chaves, (V{"Empresa: " + IntToStr(c.Emp), "Colaborador:" + IntToStr(c.Col), "Dependente: 1"}));
        }
        // Compares the whole list, so an extra message or another order fails as well as a missing
        // one.
        EXPECT_EQ(msgs, c.Msgs);
        EXPECT_EQ(m->ComponentCount(), componentes) << "the lookup managers are freed";
    }
}

// Keys of imported rows resolved from the web product's identifiers.
TEST_F(DependentesTest, ManualValuesFromWebIdentifiers) {
    TComponent o;
    auto* m = TDependentesColMGR::CreateMgr(&o, true, true);
    m->CommandText("select first 0 D.*, cast(null as varchar(40)) BDIDCOLKALVO from KRH_EMP_TDEP D", 0);
    // The row is not posted in this test; the method reads company and web identifiers from the
    // row being edited.
    m->Append();
    m->SetCODEMP(1);
    m->SetIDKALVO(777);
    m->FN("BDIDCOLKALVO").SetAsString("4321");
    // Returns an SQL expression to be used in place of the value, or an empty text when there is
    // nothing to replace. The field name is accepted in lower case too.
    const std::string dpn = m->GetValueManualCampo("bdcoddpn", Variant::MakeNull(), nullptr);
    EXPECT_EQ(dpn, "(select first 1 BDCODDPN from KRH_EMP_TDEP where BDCODEMP = 1 and BDIDKALVO = 777)");
    // A code of 0 counts as not given, just like a null. The employee's web id is a text column
    // here and is therefore written in quotes, unlike the dependent's number.
    const std::string col = m->GetValueManualCampo("BDCODCOL", Variant(0), nullptr);
    EXPECT_EQ(col, "(select bdcodcol from krh_emp_tcolcon  where bdcodemp = 1 and bdidkalvo = '4321')");
    // The expressions find the keys.
    TSQLMGRDoPool sql;
    // The expression is a select in parentheses, so it can stand as a derived table. Web id 777
    // belongs to dependent 2 of employee 1/5.
    sql->CommandText("select * from " + dpn, 0);
    EXPECT_EQ(sql->FieldByName("BDCODDPN").AsInteger(), 2);
    // Here the expression is used as a single value, with rdb$database supplying the one row to
    // select it from. Web id 4321 leads to employee 5.
    sql->CommandText("select " + col + " N from rdb$database", 0);
    EXPECT_EQ(sql->FieldByName("N").AsInteger(), 5);
    // A given value is kept, and so is everything asked of the manager by itself.
    EXPECT_EQ(m->GetValueManualCampo("BDCODDPN", Variant(3), nullptr), "");
    // A number given as text is a value too and is kept.
    EXPECT_EQ(m->GetValueManualCampo("BDCODCOL", Variant("12"), nullptr), "");
    EXPECT_EQ(m->GetValueManualCampo("BDCODDPN", Variant(0), m), "");
    // Only the two key fields are resolved; for another field the answer is empty even when its
    // value is missing.
    EXPECT_EQ(m->GetValueManualCampo("BDNOMEDPN", Variant(), nullptr), "");
    m->SetIDKALVO(0);
    // An empty text counts as missing as well. A web id of 0 does not stop the expression from
    // being built; it is simply searched for as 0.
    EXPECT_EQ(m->GetValueManualCampo("BDCODDPN", Variant(""), nullptr),
              "(select first 1 BDCODDPN from KRH_EMP_TDEP where BDCODEMP = 1 and BDIDKALVO = 0)");
    // The web identifier is outside input: quoted as a text, it cannot change the statement.
    m->FN("BDIDCOLKALVO").SetAsString("0) or (1 = 1");
    const std::string ataque = m->GetValueManualCampo("BDCODCOL", Variant(), nullptr);
    EXPECT_EQ(ataque, "(select bdcodcol from krh_emp_tcolcon  where bdcodemp = 1 and bdidkalvo = '0) or (1 = 1')");
    // Every apostrophe inside the text is doubled, so the four given here become eight, and the
    // last three in the expected statement are one doubled apostrophe and the closing quote.
    m->FN("BDIDCOLKALVO").SetAsString("x' or ''='");
    EXPECT_EQ(m->GetValueManualCampo("BDCODCOL", Variant(), nullptr),
              "(select bdcodcol from krh_emp_tcolcon  where bdcodemp = 1 and bdidkalvo = 'x'' or ''''=''')");
    // BDIDKALVO is compared as a number: '4321' can be converted, but this text cannot, so the
    // statement raises an exception instead of returning an employee.
    EXPECT_THROW(sql->CommandText("select " + ataque + " N from rdb$database", 0), Exception)
        << "a text that is no number is refused by the database, never read as SQL";
    // Drops the row being edited, which was not posted, before another select is opened on the
    // same manager.
    m->Cancel();
    // A row that does not carry the employee's web identifier has nothing to resolve it with.
    m->CommandText("select first 0 * from KRH_EMP_TDEP", 0);
    m->Append();
    m->SetCODEMP(1);
    // This select has no BDIDCOLKALVO column, so the answer is an empty text although the
    // employee's code is missing.
    EXPECT_EQ(m->GetValueManualCampo("BDCODCOL", Variant(), nullptr), "");
    m->Cancel();
}
