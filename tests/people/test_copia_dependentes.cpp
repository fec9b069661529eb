// The dependents' reader and the copy of an employee's dependents to another contract: rows in
// force copied under the host's competence with their photos, the target's old dependents, history
// and photos gone, all of it or nothing; and the history of one dependent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uHost.h"
#include "people/uKRH_EMP_TDEP_REFDBMGR.h"
#include "people/uPesqDepDBMgr.h"
#include "people/uRH_DEP_IMGDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;
using ondrel::test::Competencia;

namespace {

using V = std::vector<std::string>;

// Every row of a target (or source) in the three tables, as text, in key order.
V Conteudo(int prEmp, int prCol) {
    const std::string onde = " where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol);
    V r;
    TSQLMGRDoPool sql;
    sql->CommandText("select BDCODDPN, BDCODCID, BDCARTDPN, BDREGDPN, BDLIVDPN, BDFOLDPN, BDDATAENTREDPN, "
                     "BDDATABAUXADPN, BDIDKALVO, BDREFIRDPN, BDMATRICULADPN, BDDPN from KRH_EMP_TDEP" + onde +
                     " order by BDCODDPN", 0);
    for (sql->First(); !sql->Eof(); sql->Next()) {
        std::string s = "DEP";
        for (int i = 0; i < sql->GetInstanceFactory()->FieldCount(); ++i) {
            const TField& f = sql->GetInstanceFactory()->Fields(i);
            s += "|" + (f.IsNull() ? std::string("null") : f.AsString());
        }
        r.push_back(s);
    }
    sql->CommandText("select BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, BDDATANASCDPN, BDCPFDPN, BDINVALIDODPN, "
                     "BDCONVMEDDPN, BDSALFAMDPN, BDDEPIRDPN, BDDESCRDEPDPN from KRH_EMP_TDEP_REF" + onde +
                     " order by BDCODDPN, BDREFDPN", 0);
    for (sql->First(); !sql->Eof(); sql->Next()) {
        std::string s = "REF";
        for (int i = 0; i < sql->GetInstanceFactory()->FieldCount(); ++i) {
            const TField& f = sql->GetInstanceFactory()->Fields(i);
            s += "|" + (f.IsNull() ? std::string("null") : f.AsString());
        }
        r.push_back(s);
    }
    sql->CommandText("select BDCODDPN, BDFOTODEP_IMG from KRH_EMP_TDEP_IMG" + onde + " order by BDCODDPN", 0);
    for (sql->First(); !sql->Eof(); sql->Next())
        r.push_back("IMG|" + IntToStr(sql->FieldByName("BDCODDPN").AsInteger()) + "|" +
                    (sql->FieldByName("BDFOTODEP_IMG").IsNull() ? std::string("null")
                                                                : sql->FieldByName("BDFOTODEP_IMG").AsString()));
    return r;
}

const std::string kFoto1("FOTO\0\xFF\x01", 7);

// A connection keeps its statements as prepared before a trigger changed: the editing module
// connects again to see it.
void ReconectaCadastro(const std::string& prBanco) {
    RegisterDataModule("dmRHEmpresaCadastro", HostConnectionParams(prBanco));
}

}  // namespace

class CopiaDependentesTest : public DbTest {
protected:
    void SetUp() override {
        Script({// Source 1/5: a dependent with two rows by competence, one with empty dates and
                // city, one whose only row is later than the competence; photos of the first (a
                // binary picture), of the second (none) and of the third.
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODCID, BDCARTDPN, BDREGDPN, BDLIVDPN, "
                "BDFOLDPN, BDDATAENTREDPN, BDDATABAUXADPN, BDIDKALVO, BDREFIRDPN, BDMATRICULADPN, BDDPN) values (1, 5, 1, "
                "10, 'Cartório Central', 123, 'L1', 'F1', '2015-03-10', '2040-01-31', 55, 202512, 'M-1', 'x')",
                "insert into KRH_EMP_TDEP_REF values (1, 5, 1, 202301, 0, 'Ana', '2015-03-01', '111', 'FALSE', 'FALSE', "
                "'FALSE', 'FALSE', 'antes')",
                "insert into KRH_EMP_TDEP_REF values (1, 5, 1, 202405, 0, 'Ana Maria', '2015-03-01', '111.222', "
                "'FALSE', 'TRUE', 'true', 'FALSE', 'desc')",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODCID) values (1, 5, 2, 0)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
                "BDINVALIDODPN) values (1, 5, 2, 202301, 3, 'Zé', 'TRUE')",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 5, 3)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (1, 5, 3, 202406, "
                "'Futuro')",
                "insert into KRH_EMP_TDEP_IMG values (1, 5, 1, x'464F544F00FF01')",
                "insert into KRH_EMP_TDEP_IMG values (1, 5, 2, null)", "insert into KRH_EMP_TDEP_IMG values (1, 5, 3, 'F3')",
                // Target 2/7: a dependent 1 with history (also after the competence), a dependent 4
                // the source does not have, and their photos.
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCARTDPN, BDIDKALVO) values (2, 7, 1, 'Outro', 9)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (2, 7, 1, 202301, 'Velho')",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (2, 7, 1, 202405, 'Velho2')",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (2, 7, 1, 202412, 'Velho3')",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (2, 7, 4)",
                "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values (2, 7, 4, 202301, 'Sumido')",
                "insert into KRH_EMP_TDEP_IMG values (2, 7, 1, 'VELHA1')", "insert into KRH_EMP_TDEP_IMG values (2, 7, 4, 'VELHA4')"});
    }
    void TearDown() override {
        Script({"delete from KRH_EMP_TDEP", "delete from KRH_EMP_TDEP_REF", "delete from KRH_EMP_TDEP_IMG"});
    }
};

TEST_F(CopiaDependentesTest, LoadOfTheRowsInForce) {
    EXPECT_EQ(TPesqDepMGR::GetSQLCadastro(1, 5),
              "select DEP_REF.* from KRH_EMP_TDEP DEP join VW_KRH_EMP_TDEP_REF DEP_REF on (DEP_REF.BDCODEMP = "
              "DEP.BDCODEMP and DEP_REF.BDCODCOL = DEP.BDCODCOL and DEP_REF.BDCODDPN = DEP.BDCODDPN) where "
              "DEP_REF.BDCODEMP = 1 and DEP_REF.BDCODCOL = 5");
    Competencia wp(202405);
    TComponent o;
    auto* m = TPesqDepMGR::CreateMgr(&o);
    EXPECT_FALSE(m->GetTemDependentes());
    m->Select_Cadastro(1, 5);
    EXPECT_TRUE(m->GetTemDependentes());
    ASSERT_EQ(m->RecordCount(), 2);
    ASSERT_TRUE(m->SearchKey("BDCODDPN", {Variant(1)}));
    EXPECT_EQ(m->FN("BDNOMEDPN").AsString(), "Ana Maria");
    EXPECT_EQ(m->GetDATANASCDPN().Val, EncodeDate(2015, 3, 1).Val);
    ASSERT_NE(m->GetDAOImgDep(), nullptr);
    EXPECT_EQ(m->GetDAOImgDep()->RecordCount(), 3);
    EXPECT_EQ(m->GetDAOImgDep()->DataModuleName(), "dmRHEmpresaConsulta");
    // An employee without dependents: nothing loaded, no photos.
    m->Select_Cadastro(1, 99);
    EXPECT_FALSE(m->GetTemDependentes());
    EXPECT_EQ(m->GetDAOImgDep(), nullptr);
    EXPECT_EQ(m->ComponentCount(), 1) << "only its dataset: the photo manager of the last load is freed";
}

TEST_F(CopiaDependentesTest, CopyReplacesTheTargetWithTheRowsInForce) {
    Competencia wp(202405);
    const V origem = Conteudo(1, 5);
    TComponent o;
    auto* m = TPesqDepMGR::CreateMgr(&o);
    m->Select_Cadastro(1, 5);
    m->Copia(2, 7);
    EXPECT_FALSE(m->GetTemDependentes());
    EXPECT_EQ(m->GetDAOImgDep(), nullptr);
    EXPECT_EQ(Conteudo(2, 7),
              (V{// The dependent's own data; the web id and other columns are not copied.
                 "DEP|1|10|Cartório Central|123|L1|F1|10/03/2015|31/01/2040|null|202512|M-1|null",
                 // Empty city and dates stay empty.
                 // Empty city and dates stay empty; the texts and numbers are copied as the record
                 // reads them (empty, 0).
                 "DEP|2|null||0|||null|null|null|0||null",
                 // One row by competence each, the one in force, under the host's competence.
                 "REF|1|202405|0|Ana Maria|01/03/2015|111.222|FALSE|TRUE|TRUE|FALSE|null",
                 "REF|2|202405|3|Zé|null||TRUE|FALSE|FALSE|FALSE|null",
                 // The picture as it was; none for a photo row without one or a dependent not copied.
                 "IMG|1|" + kFoto1}));
    EXPECT_EQ(Conteudo(1, 5), origem) << "the source is untouched";
    // A second copy without a new load does nothing.
    Script({"delete from KRH_EMP_TDEP_IMG where BDCODEMP = 2"});
    m->Copia(2, 7);
    EXPECT_EQ(Conteudo(2, 7).size(), 4u);

    // Copying an employee without dependents changes nothing, not even the deletes.
    const V antes = Conteudo(2, 7);
    m->Select_Cadastro(1, 99);
    m->Copia(2, 7);
    EXPECT_EQ(Conteudo(2, 7), antes);
}

TEST_F(CopiaDependentesTest, DeletingADependentTakesItsRowsByCompetence) {
    Script({"delete from KRH_EMP_TDEP where BDCODEMP = 2 and BDCODCOL = 7 and BDCODDPN = 4"});
    TSQLMGRDoPool sql;
    sql->CommandText("select count(*) N from KRH_EMP_TDEP_REF where BDCODEMP = 2 and BDCODCOL = 7 and BDCODDPN = 4", 0);
    EXPECT_EQ(sql->FieldByName("N").AsInteger(), 0);
    sql->CommandText("select count(*) N from KRH_EMP_TDEP_REF where BDCODEMP = 2 and BDCODCOL = 7", 0);
    EXPECT_EQ(sql->FieldByName("N").AsInteger(), 3) << "the other dependent's rows stay";
    // Rows by competence may come before their dependent (imports write the tables in any order).
    Script({"insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN) values (2, 7, 5, 202401)",
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (2, 7, 5)"});
}

TEST_F(CopiaDependentesTest, AFailingCopyLeavesTheTargetAsItWas) {
    Competencia wp(202405);
    const V alvo = Conteudo(2, 7);
    // The last write of the copy, a photo of the target, fails.
    Script({"create exception E_TESTE_COPIA 'falha de teste'",
            "create trigger T_TESTE_COPIA for KRH_EMP_TDEP_IMG before insert as begin if (new.BDCODEMP = 2) then "
            "exception E_TESTE_COPIA; end"});
    ReconectaCadastro(DbPath);
    TComponent o;
    auto* m = TPesqDepMGR::CreateMgr(&o);
    m->Select_Cadastro(1, 5);
    EXPECT_THROW(m->Copia(2, 7), Exception);
    EXPECT_EQ(Conteudo(2, 7), alvo);
    EXPECT_FALSE(m->GetTemDependentes()) << "the load is consumed";
    Script({"drop trigger T_TESTE_COPIA", "drop exception E_TESTE_COPIA"});
    ReconectaCadastro(DbPath);
    // The editing module goes on working after the failure.
    m->Select_Cadastro(1, 5);
    m->Copia(2, 7);
    EXPECT_EQ(Conteudo(2, 7).size(), 5u);
}

TEST_F(CopiaDependentesTest, HistoryOfOneDependent) {
    EXPECT_EQ(TKRH_EMP_TDEP_REFMGR::GetSQLConsulta(1, 5, 1),
              " select * from KRH_EMP_TDEP_REF  left outer join KRH_TTIPO_DEP_ESOCIAL on BDCODTIPODEP = BDPARENESCODPN "
              "where bdcodemp = 1 and bdcodcol = 5 and bdcoddpn = 1");
    Script({"insert into KRH_TTIPO_DEP_ESOCIAL (BDCODTIPODEP, BDDESCTIPODEP) values (0, 'Filho(a)')"});
    TComponent o;
    auto* m = TKRH_EMP_TDEP_REFMGR::CreateMgr(&o, false);
    m->GetConsulta(1, 5, 1);
    V l;
    for (m->First(); !m->Eof(); m->Next())
        l.push_back(IntToStr(m->GetREFDPN()) + " " + m->GetNOMEDPN() + " " + m->FN("BDDESCTIPODEP").AsString());
    std::sort(l.begin(), l.end());
    EXPECT_EQ(l, (V{"202301 Ana Filho(a)", "202405 Ana Maria Filho(a)"}));
    Script({"delete from KRH_TTIPO_DEP_ESOCIAL"});
}
