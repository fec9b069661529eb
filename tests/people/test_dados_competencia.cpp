// Payroll data, bank account and FGTS/GPS data kept by competence month: the constructors of the
// pairs, the row in force at a month through every way of finding it, the pension amounts of the
// calculation selects, the bank-code correction of imported rows and the yearly FGTS cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uHost.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_EMP_TDEP_REFDBMGR.h"
#include "people/uPesqDepDBMgr.h"
#include "people/uRHF_COLCON_BANCODBMGR.h"
#include "people/uRHF_COLCON_CALCDBMGR.h"
#include "people/uRHF_COLCON_FGTSGPSDBMGR.h"
#include "people/uRHF_COL_CALCDBMGR.h"
#include "people/uRH_COLCON_IMGDBMGR.h"
#include "people/uRH_DEP_IMGDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

int Conta(const std::string& prSQL) {
    TSQLMGRDoPool sql;
    sql->CommandText(prSQL, 0);
    return sql->FieldByName("N").AsInteger();
}

// A manager has exactly the constructors its table lists.
template <class M>
concept CreateMgrDeIntegracao = requires { M::CreateMgr(nullptr, true, true); };
template <class M>
concept TemCreateMgrRef = requires { M::CreateMgrRef(nullptr, true, true); };
template <class M>
concept TemCreateMgrFirst0 = requires { M::CreateMgrFirst0(nullptr, true); };
static_assert(!CreateMgrDeIntegracao<TRHF_COL_CALCMGR> && TemCreateMgrRef<TRHF_COL_CALCMGR>);
static_assert(!CreateMgrDeIntegracao<TRHF_COLCON_BANCOMGR> && TemCreateMgrRef<TRHF_COLCON_FGTSGPSMGR>);
static_assert(CreateMgrDeIntegracao<TRH_COLCON_IMGMGR> && !TemCreateMgrRef<TRH_COLCON_IMGMGR>);
static_assert(!CreateMgrDeIntegracao<TRH_DEP_IMGMGR> && !TemCreateMgrFirst0<TRH_DEP_IMGMGR>);
static_assert(CreateMgrDeIntegracao<TDependentesColMGR> && !TemCreateMgrRef<TDependentesColMGR>);
static_assert(CreateMgrDeIntegracao<TKRH_EMP_TDEP_REFMGR> && TemCreateMgrRef<TKRH_EMP_TDEP_REFMGR>);

// Every query of the SQL managers (module "dmQEV") fails while it lasts: shows that a path runs
// no lookup at all.
class SemConsultas {
public:
    explicit SemConsultas(const std::string& prBanco) : FBanco(prBanco) {
        TFBConnectionParams p = HostConnectionParams("/nenhum/banco/ondrel-inexistente.fdb");
        RegisterDataModule("dmQEV", p);
    }
    ~SemConsultas() { RegisterDataModule("dmQEV", HostConnectionParams(FBanco)); }

private:
    std::string FBanco;
};

}  // namespace

class CompetenciaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')"});
    }
};

TEST_F(CompetenciaTest, ConstructorsBindWhatEachTableSays) {
    TComponent o;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    struct Caso {
        TDAOFactory* Mgr;
        std::string Modulo, DataSet, Tabela, Ref;
        TTypePost Post;
        bool Estrutura;
    } casos[] = {
        // Payroll data: CreateMgr takes the reverse post modes of CreateMgrFirst0.
        {TRHF_COL_CALCMGR::CreateMgr(&o, true), cad, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "", tpTable, false},
        {TRHF_COL_CALCMGR::CreateMgr(&o, false), cons, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "", tpFirst0, false},
        {TRHF_COL_CALCMGR::CreateMgrFirst0(&o, true), cad, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "", tpFirst0, false},
        {TRHF_COL_CALCMGR::CreateMgrFirst0(&o, false), cons, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "", tpTable, false},
        {TRHF_COL_CALCMGR::CreateMgrRef(&o, true, true), cad, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "BDREFCOL",
         tpIntegracao, true},
        {TRHF_COL_CALCMGR::CreateMgrRef(&o, false, false), cons, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "BDREFCOL",
         tpTable, false},
        {TRHF_COL_CALCMGR::CreateMgrRefFirst0(&o, true), cad, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "BDREFCOL",
         tpFirst0, false},
        {TRHF_COL_CALCMGR::CreateMgrRefFirst0(&o, false), cons, "tbCol_RHF_Calc", "KRHF_EMP_TCOL_CALC", "BDREFCOL",
         tpTable, false},
        {TRHF_COL_CALCMGR::CreateDependenteColMgr(&o), cons, "tbCol_RHF_Calc_Dep", "KRHF_EMP_TCOL_CALC", "", tpTable,
         false},
        {TRHF_COLCON_CALCMGR::CreateMgr(&o, false), cons, "tbColCon_RHF_Calc", "KRHF_EMP_TCOLCON_CALC", "", tpTable,
         false},
        {TRHF_COLCON_CALCMGR::CreateMgrFirst0(&o, true), cad, "tbColCon_RHF_Calc", "KRHF_EMP_TCOLCON_CALC", "",
         tpFirst0, false},
        {TRHF_COLCON_CALCMGR::CreateMgrRef(&o, true, true), cad, "tbColCon_RHF_Calc", "KRHF_EMP_TCOLCON_CALC",
         "BDREFCOL", tpIntegracao, true},
        {TRHF_COLCON_BANCOMGR::CreateMgr(&o, true), cad, "tbColCon_RHF_Banco", "KRHF_EMP_TCOLCON_BANCO", "", tpTable,
         false},
        {TRHF_COLCON_BANCOMGR::CreateMgrFirst0(&o, false), cons, "tbColCon_RHF_Banco", "KRHF_EMP_TCOLCON_BANCO", "",
         tpTable, false},
        {TRHF_COLCON_BANCOMGR::CreateMgrRef(&o, true, true), cad, "tbColCon_RHF_Banco", "KRHF_EMP_TCOLCON_BANCO",
         "BDREFCOL", tpIntegracao, true},
        {TRHF_COLCON_BANCOMGR::CreateMgrRefFirst0(&o, false), cons, "tbColCon_RHF_Banco", "KRHF_EMP_TCOLCON_BANCO",
         "BDREFCOL", tpTable, false},
        {TRHF_COLCON_FGTSGPSMGR::CreateMgr(&o, false), cons, "tbColCon_RHF_FgtsGps", "KRHF_EMP_TCOLCON_FGTSGPS", "",
         tpTable, false},
        {TRHF_COLCON_FGTSGPSMGR::CreateMgrFirst0(&o, true), cad, "tbColCon_RHF_FgtsGps", "KRHF_EMP_TCOLCON_FGTSGPS", "",
         tpFirst0, false},
        {TRHF_COLCON_FGTSGPSMGR::CreateMgrRefFirst0(&o, true), cad, "tbColCon_RHF_FgtsGps",
         "KRHF_EMP_TCOLCON_FGTSGPS", "BDREFCOL", tpFirst0, false},
        // Pictures.
        {TRH_COLCON_IMGMGR::CreateMgr(&o, true, true), cad, "tbColCon_Img", "KRH_EMP_TCOLCON_IMG", "", tpIntegracao,
         true},
        {TRH_COLCON_IMGMGR::CreateMgr(&o, false), cons, "tbColCon_Img", "KRH_EMP_TCOLCON_IMG", "", tpTable, false},
        {TRH_COLCON_IMGMGR::CreateMgrFirst0(&o, false), cons, "tbColCon_Img", "KRH_EMP_TCOLCON_IMG", "", tpTable,
         false},
        {TRH_DEP_IMGMGR::CreateMgr(&o, true), cad, "tbDep_Img", "KRH_EMP_TDEP_IMG", "", tpTable, false},
        // Dependents: CreateMgrFirst0 takes tpFirst0 on both modules; integration without structure.
        {TDependentesColMGR::CreateMgr(&o, true, true), cad, "tbDep", "KRH_EMP_TDEP", "", tpIntegracao, false},
        {TDependentesColMGR::CreateMgr(&o, false), cons, "tbDep", "KRH_EMP_TDEP", "", tpTable, false},
        {TDependentesColMGR::CreateMgrFirst0(&o, true), cad, "tbDep", "KRH_EMP_TDEP", "", tpFirst0, false},
        {TDependentesColMGR::CreateMgrFirst0(&o, false), cons, "tbDep", "KRH_EMP_TDEP", "", tpFirst0, false},
        {TKRH_EMP_TDEP_REFMGR::CreateMgr(&o, false, true), cons, "tbKRH_EMP_TDEP_REF", "KRH_EMP_TDEP_REF", "",
         tpIntegracao, false},
        {TKRH_EMP_TDEP_REFMGR::CreateMgrRef(&o, true, false), cad, "tbKRH_EMP_TDEP_REF", "KRH_EMP_TDEP_REF",
         "BDREFDPN", tpTable, false},
        {TKRH_EMP_TDEP_REFMGR::CreateMgrRef(&o, true, true), cad, "tbKRH_EMP_TDEP_REF", "KRH_EMP_TDEP_REF",
         "BDREFDPN", tpIntegracao, true},
        {TKRH_EMP_TDEP_REFMGR::CreateMgrFirst0(&o, false), cons, "tbKRH_EMP_TDEP_REF", "KRH_EMP_TDEP_REF", "",
         tpFirst0, false},
        {TKRH_EMP_TDEP_REFMGR::CreateMgrRefFirst0(&o, false), cons, "tbKRH_EMP_TDEP_REF", "KRH_EMP_TDEP_REF",
         "BDREFDPN", tpFirst0, false},
        {TPesqDepMGR::CreateMgr(&o), cons, "tbDep", "KRH_EMP_TDEP", "", tpTable, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Mgr->ClassName() + " " + c.DataSet + " " + c.Modulo);
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), c.Tabela);
        EXPECT_EQ(c.Mgr->RefColumn(), c.Ref);
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_EQ(c.Mgr->EstruturaCarregada(), c.Estrutura);
        EXPECT_EQ(c.Mgr->Owner(), &o);
    }
}

// One employee with rows at 202001 and 202006 in every table kept by month, asked before, between,
// at and after them through every way the system finds the row in force.
TEST_F(CompetenciaTest, RowInForceAtAMonth) {
    std::vector<std::string> s;
    for (int col : {5, 6}) {
        const std::string c = IntToStr(col);
        s.push_back("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDREGIMEPARCIALCOL, "
                    "BDHORASSEMANAISCOL, BDPERCGORJ, BDHORASDIARIASCOL) values (1, " + c + ", 202001, 1, 'TRUE', 25, 10, 5)");
        s.push_back("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDREGIMEPARCIALCOL, "
                    "BDHORASSEMANAISCOL, BDPERCGORJ, BDHORASDIARIASCOL) values (1, " + c + ", 202006, 2, 'FALSE', 44, 12.5, 8)");
        for (int ref : {202001, 202006}) {
            const std::string r = IntToStr(ref), v = IntToStr(ref % 100);
            s.push_back("insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, " + c +
                        ", " + r + ", " + v + ")");
            s.push_back("insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODAG) values (1, " + c +
                        ", " + r + ", " + v + ")");
            s.push_back("insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL) values (1, " +
                        c + ", " + r + ", " + v + ")");
        }
    }
    Script(s);
    TComponent o;
    auto* calc = TRHF_COL_CALCMGR::CreateMgrFirst0(&o, false);
    auto* colcon = TRHF_COLCON_CALCMGR::CreateMgrFirst0(&o, false);
    auto* banco = TRHF_COLCON_BANCOMGR::CreateMgrFirst0(&o, false);
    auto* fgts = TRHF_COLCON_FGTSGPSMGR::CreateMgrFirst0(&o, false);
    struct Caso {
        int Ref;
        int Linha;   // month of the row in force (0: none)
    } casos[] = {{201912, 0}, {202001, 202001}, {202005, 202001}, {202006, 202006}, {202107, 202006}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ref);
        const int mes = c.Linha % 100;
        // The nearest-reference selector of each table.
        for (TDAOFactory* m : std::vector<TDAOFactory*>{calc, colcon, banco, fgts}) {
            familia_rh::Select_Nearest(m, 1, 5, c.Ref);
            EXPECT_EQ(m->IsEmpty() ? 0 : m->FN("BDREFCOL").AsInteger(), c.Linha) << m->TableName();
        }
        calc->Select_Nearest(1, 5, c.Ref);
        EXPECT_EQ(calc->GetTIPOCOL(), c.Linha ? (mes == 1 ? 1 : 2) : 0);
        // The views: one row per employee, the one in force.
        for (const char* v : {"VW_KRHF_EMP_TCOL_CALC", "VW_KRHF_EMP_TCOLCON_CALC", "VW_KRHF_EMP_TCOLCON_BANCO",
                              "VW_KRHF_EMP_TCOLCON_FGTSGPS"}) {
            familia_rh::DefineCompetencia(calc, c.Ref);
            calc->CommandText(std::string("select BDCODCOL, BDREFCOL from ") + v + " where BDCODEMP = 1", 0);
            EXPECT_EQ(calc->RecordCount(), c.Linha ? 2 : 0) << v;
            for (calc->First(); !calc->Eof(); calc->Next()) EXPECT_EQ(calc->GetREFCOL(), c.Linha) << v;
        }
        EXPECT_EQ(calc->GetTipoColaborador(1, 5, c.Ref), c.Linha ? (mes == 1 ? 1 : 2) : 0);
        calc->SelectPercGorj(1, 5, c.Ref);
        EXPECT_DOUBLE_EQ(calc->IsEmpty() ? 0.0 : calc->GetPERCGORJ(), c.Linha ? (mes == 1 ? 10.0 : 12.5) : 0.0);
        calc->Select_CadFaltas(1, 5, c.Ref);
        EXPECT_DOUBLE_EQ(calc->IsEmpty() ? 0.0 : calc->GetHORASDIARIASCOL(), c.Linha ? (mes == 1 ? 5.0 : 8.0) : 0.0);
        // The part-time regime: before the first row, the earliest row stands in.
        calc->SelectRegimeParcial(1, 5, c.Ref);
        ASSERT_EQ(calc->RecordCount(), 1);
        const bool primeira = c.Linha == 0 || mes == 1;
        EXPECT_EQ(calc->GetREGIMEPARCIALCOL_Bool(), primeira);
        EXPECT_DOUBLE_EQ(calc->GetHORASSEMANAISCOL(), primeira ? 25.0 : 44.0);
        colcon->Select_CalculoFolhaCompl("BDCODEMP = 1", "BDCODCOL = 5", c.Ref);
        EXPECT_EQ(colcon->IsEmpty() ? 0 : colcon->GetNRODEPIRCOL(), mes);
    }
    // A worker type without a row of the month answers 0 also for an employee with no rows at all.
    EXPECT_EQ(calc->GetTipoColaborador(1, 99, 202006), 0);
    calc->SelectRegimeParcial(1, 99, 202006);
    EXPECT_TRUE(calc->IsEmpty());

    // The statements as the system writes them.
    EXPECT_EQ(TRHF_COL_CALCMGR::GetSQLPercGorj(1, 5),
              "select BDPERCGORJ from VW_KRHF_EMP_TCOL_CALC where BDCODEMP = 1 and BDCODCOL = 5");
    EXPECT_EQ(TRHF_COL_CALCMGR::GetSQLRegimeParcial(1, 5, 202005),
              "select first 1 BDREGIMEPARCIALCOL, BDHORASSEMANAISCOL from KRHF_EMP_TCOL_CALC where BDCODEMP = 1 and "
              "BDCODCOL = 5 and BDREFCOL <= 202005 order by BDREFCOL DESC ");
    EXPECT_EQ(TRHF_COL_CALCMGR::GetSQLRegimeParcialPrimeiro(1, 5),
              "select first 1 BDREGIMEPARCIALCOL, BDHORASSEMANAISCOL from KRHF_EMP_TCOL_CALC where BDCODEMP = 1 and "
              "BDCODCOL = 5 order by BDREFCOL ");
    EXPECT_EQ(TRHF_COL_CALCMGR::GetSQLTipoColaborador(1, 5),
              "select bdTIPOCOL from VW_KRHF_EMP_TCOL_CALC where bdCODEMP = 1 and bdCODCOL = 5");
    EXPECT_EQ(TRHF_COL_CALCMGR::GetSQLCadFaltas(1, 5),
              "select bdHORASDIARIASCOL, bdTIPOCOL from VW_KRHF_EMP_TCOL_CALC where bdCODEMP = 1 and bdCODCOL = 5");
    EXPECT_EQ(TRHF_COLCON_CALCMGR::GetSQLCalculoFolhaCompl("", ""), "select * from VW_KRHF_EMP_TCOLCON_CALC");
    EXPECT_EQ(TRHF_COLCON_CALCMGR::GetSQLCalculoFolhaCompl("", "BDCODCOL = 5"),
              "select * from VW_KRHF_EMP_TCOLCON_CALC where BDCODCOL = 5");
    EXPECT_EQ(TRHF_COLCON_CALCMGR::GetSQLCalculoFolhaCompl("BDCODEMP = 1", "BDCODCOL in (5, 6)"),
              "select * from VW_KRHF_EMP_TCOLCON_CALC where BDCODEMP = 1 and BDCODCOL in (5, 6)");
    // Both conditions empty: every row of the view for the month.
    colcon->Select_CalculoFolhaCompl("", "", 202003);
    EXPECT_EQ(colcon->RecordCount(), 2);
    Script({"delete from KRHF_EMP_TCOL_CALC", "delete from KRHF_EMP_TCOLCON_CALC", "delete from KRHF_EMP_TCOLCON_BANCO",
            "delete from KRHF_EMP_TCOLCON_FGTSGPS"});
}

// The pension amounts of the month: entries whose period covers it, summed per employee; in the
// salary advance only when the company's BDPAGEMP in force is set.
TEST_F(CompetenciaTest, PensionAmountsOfTheCalculationSelects) {
    EXPECT_EQ(TRHF_COLCON_CALCMGR::GetSQLCalculoIndividual(1, 5, 202405),
              "select first 1 calc.BDCODEMP, calc.BDCODCOL, calc.BDREFCOL, calc.BDFORMAPAGTOCOL, calc.BDNRODEPIRCOL, "
              "calc.BDBASEIRRFADCOL, calc.BDCONTRCOL, calc.BDCODREND, PREVID.BDVALORPREVPRIVNCOL, "
              "PREVID.BDVALORPREVPRIV13COL from KRHF_EMP_TCOLCON_CALC calc left outer join (select PREVC.BDCODEMP, "
              "PREVC.BDCODCOL, sum(PREVC.BDVALMENSAL) BDVALORPREVPRIVNCOL, sum(PREVC.BDVAL13SAL) BDVALORPREVPRIV13COL "
              "from KRH_EMP_TLANCPREVCOMP PREVC where PREVC.BDCODEMP = 1 and PREVC.BDCODCOL = 5 and PREVC.BDREFINI <= "
              "202405 and (PREVC.BDREFFIN is null or PREVC.BDREFFIN = 0 or PREVC.BDREFFIN >= 202405) group by "
              "PREVC.BDCODEMP, PREVC.BDCODCOL) PREVID on (PREVID.BDCODEMP = calc.BDCODEMP and PREVID.BDCODCOL = "
              "calc.BDCODCOL) where calc.BDCODEMP = 1 and calc.BDCODCOL = 5 and calc.BDREFCOL <= 202405 order by "
              "calc.BDCODEMP,calc.BDCODCOL,calc.BDREFCOL DESC");
    EXPECT_EQ(TRHF_COLCON_CALCMGR::GetSQLCalculoAdiantamentoSalarial(1, 5, 202405),
              "select first 1 calc.BDCODEMP, calc.BDCODCOL, calc.BDREFCOL, calc.BDFORMAPAGTOCOL, calc.BDNRODEPIRCOL, "
              "calc.BDBASEIRRFADCOL, calc.BDCONTRCOL, calc.BDCODREND, case when coalesce(EMPR.BDPAGEMP, 0) = 0 then 0 "
              "else PREVID.BDVALORPREVPRIVNCOL end BDVALORPREVPRIVNCOL, case when coalesce(EMPR.BDPAGEMP, 0) = 0 then 0 "
              "else PREVID.BDVALORPREVPRIV13COL end BDVALORPREVPRIV13COL from KRHF_EMP_TCOLCON_CALC calc left outer "
              "join (select PREVC.BDCODEMP, PREVC.BDCODCOL, sum(PREVC.BDVALMENSAL) BDVALORPREVPRIVNCOL, "
              "sum(PREVC.BDVAL13SAL) BDVALORPREVPRIV13COL from KRH_EMP_TLANCPREVCOMP PREVC where (PREVC.BDCODEMP = 1) "
              "and (PREVC.BDCODCOL = 5) and (PREVC.BDREFINI <= 202405) and ((PREVC.BDREFFIN is null) or "
              "(PREVC.BDREFFIN = 0) or (PREVC.BDREFFIN >= 202405)) group by PREVC.BDCODEMP, PREVC.BDCODCOL) PREVID on "
              "(PREVID.BDCODEMP = calc.BDCODEMP and PREVID.BDCODCOL = calc.BDCODCOL) left outer join (select first 1 "
              "E.BDCODEMP, E.BDPAGEMP from KRHF_BASE_TEMPCALC E where E.BDCODEMP = 1 and E.BDREFEMP <= 202405 order by "
              "E.BDREFEMP DESC) EMPR on (EMPR.BDCODEMP = calc.BDCODEMP) where calc.BDCODEMP = 1 and calc.BDCODCOL = 5 "
              "and calc.BDREFCOL <= 202405 order by calc.BDCODEMP,calc.BDCODCOL,calc.BDREFCOL DESC");

    Script({"insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL, BDBASEIRRFADCOL) "
            "values (1, 5, 202301, 1, 1500.25)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, 5, 202405, 2)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (1, 7, 202301, 3)",
            "insert into KRHF_EMP_TCOLCON_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDNRODEPIRCOL) values (2, 8, 202301, 4)",
            // Employee 5: open, ended the month before 202405, end 0, starting later.
            "insert into KRH_EMP_TLANCPREVCOMP values (1, 5, 1, 1, 202301, null, 100.10, 50.05)",
            "insert into KRH_EMP_TLANCPREVCOMP values (1, 5, 2, 1, 202301, 202404, 1000, 1000)",
            "insert into KRH_EMP_TLANCPREVCOMP values (1, 5, 3, 1, 202402, 0, 20.02, 0)",
            "insert into KRH_EMP_TLANCPREVCOMP values (1, 5, 4, 1, 202406, null, 9, 9)",
            // Another employee's entry never counts for employee 5.
            "insert into KRH_EMP_TLANCPREVCOMP values (1, 6, 1, 1, 202301, null, 7777, 7777)",
            "insert into KRH_EMP_TLANCPREVCOMP values (2, 8, 1, 1, 202301, null, 33.33, 11.11)",
            // Company 1 pays the pension in the advance from 202405 on; company 2 has no row.
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (1, 202301, 0)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (1, 202405, 1)",
            "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDPAGEMP) values (1, 202407, null)"});
    TComponent o;
    auto* m = TRHF_COLCON_CALCMGR::CreateMgrFirst0(&o, false);
    const char* nulo = "nulo";
    struct Caso {
        bool Adiantamento;
        int Emp, Col, Ref;
        int Linha, DepIR;
        std::string Mensal, Decimo;   // "nulo": no entry in force
    } casos[] = {
        {false, 1, 5, 202405, 202405, 2, "120,12", "50,05"},
        {false, 1, 5, 202404, 202301, 1, "1120,12", "1050,05"},
        {false, 1, 5, 202301, 202301, 1, "1100,1", "1050,05"},
        {false, 1, 5, 202212, 0, 0, "", ""},
        {false, 1, 7, 202405, 202301, 3, nulo, nulo},
        {true, 1, 5, 202404, 202301, 1, "0", "0"},          // BDPAGEMP 0
        {true, 1, 5, 202405, 202405, 2, "120,12", "50,05"},  // BDPAGEMP set
        {true, 1, 5, 202406, 202405, 2, "129,12", "59,05"},  // a later entry starts
        {true, 1, 5, 202407, 202405, 2, "0", "0"},          // BDPAGEMP null
        {true, 1, 7, 202405, 202301, 3, nulo, nulo},        // set, but no entries
        {true, 2, 8, 202405, 202301, 4, "0", "0"},          // company without a row
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Adiantamento ? "adiantamento " : "mensal ") + IntToStr(c.Emp) + "/" +
                     IntToStr(c.Col) + " " + IntToStr(c.Ref));
        if (c.Adiantamento)
            m->Select_CalculoAdiantamentoSalarial(c.Emp, c.Col, c.Ref);
        else
            m->Select_CalculoIndividual(c.Emp, c.Col, c.Ref);
        if (c.Linha == 0) {
            EXPECT_TRUE(m->IsEmpty());
            continue;
        }
        ASSERT_EQ(m->RecordCount(), 1);
        EXPECT_EQ(m->GetREFCOL(), c.Linha);
        EXPECT_EQ(m->GetNRODEPIRCOL(), c.DepIR);
        for (auto [campo, esperado] : {std::pair{"BDVALORPREVPRIVNCOL", c.Mensal}, {"BDVALORPREVPRIV13COL", c.Decimo}}) {
            const TField& f = m->FN(campo);
            EXPECT_EQ(f.IsNull() ? nulo : CurrToStr(f.AsCurrency()), esperado) << campo;
        }
    }
    m->Select_CalculoIndividual(1, 5, 202301);
    EXPECT_EQ(m->GetBASEIRRFADCOL(), Currency(1500.25)) << "money columns are exact";
    // The company's parameters in force at a month, as their view gives them.
    for (auto [ref, pag] : {std::pair{202404, 0}, {202406, 1}, {202212, -1}}) {
        familia_rh::DefineCompetencia(m, ref);
        m->CommandText("select BDPAGEMP from VW_KRHF_BASE_TEMPCALC where BDCODEMP = 1", 0);
        EXPECT_EQ(m->IsEmpty() ? -1 : m->FN("BDPAGEMP").AsInteger(), pag) << ref;
    }
    Script({"delete from KRHF_EMP_TCOLCON_CALC", "delete from KRH_EMP_TLANCPREVCOMP", "delete from KRHF_BASE_TEMPCALC"});
}

// An imported account whose bank and branch are no registered pair carries the bank's FEBRABAN
// number: the bank becomes the suite's code, only for a bank enabled for the web product. Never a
// message.
TEST_F(CompetenciaTest, BankCodeCorrectionOfImportedRows) {
    EXPECT_EQ(TRHF_COLCON_BANCOMGR::GetSQLAgencia(341, 12), "select * from TBANCOS_AG where BDCODBAN = 341 and BDCODAG = 12");
    EXPECT_EQ(TRHF_COLCON_BANCOMGR::GetSQLAgenciaFebraban(341, 12),
              "select AG.* from TBANCOS_AG AG join TBANCOS BAN on (BAN.BDCODBAN = AG.BDCODBAN) where "
              "BAN.BDCODFEBRABAN = 341 and AG.BDCODAG = 12 and BAN.BDKALVOSOCIAL = 'TRUE'");
    // Bank 9 carries FEBRABAN number 1 and has branch 12: a known pair (1, 12) must not reach it.
    Script({"insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDKALVOSOCIAL) values (1, 1, 'TRUE')", "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDKALVOSOCIAL) values (7, 341, 'TRUE')",
            "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDKALVOSOCIAL) values (8, 237, 'FALSE')", "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDKALVOSOCIAL) values (9, 1, 'TRUE')",
            "insert into TBANCOS_AG (BDCODBAN, BDCODAG) values (1, 12)", "insert into TBANCOS_AG (BDCODBAN, BDCODAG) values (7, 12)",
            "insert into TBANCOS_AG (BDCODBAN, BDCODAG) values (8, 30)", "insert into TBANCOS_AG (BDCODBAN, BDCODAG) values (9, 12)"});
    struct Caso {
        int Emp, Banco, Agencia, Esperado;
        bool SemConsulta;
    } casos[] = {
        {1, 1, 12, 1, false},      // known pair
        {1, 341, 12, 7, false},    // FEBRABAN number of a bank enabled for the web product
        {1, 237, 30, 237, false},  // FEBRABAN number of a bank that is not
        {1, 341, 99, 341, false},  // no such branch
        {1, 0, 12, 0, true},
        {1, 341, 0, 341, true},
        {0, 341, 12, 341, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Emp) + " " + IntToStr(c.Banco) + "/" + IntToStr(c.Agencia));
        TComponent o;
        auto* m = TRHF_COLCON_BANCOMGR::CreateMgrRef(&o, true, true);
        m->CheckAbreDataSetInicial();
        m->Append();
        m->SetCODEMP(c.Emp);
        m->SetCODCOL(5);
        m->SetREFCOL(202401);
        m->SetCODBAN(c.Banco);
        m->SetCODAG(c.Agencia);
        m->Post();
        TInconsistencias_QEV lista;
        if (c.SemConsulta) {
            SemConsultas sem(DbPath);
            m->ValidaRegistrosPendentes(&lista);
        } else {
            m->ValidaRegistrosPendentes(&lista);
        }
        EXPECT_EQ(lista.Count(), 0);
        EXPECT_EQ(m->GetCODBAN(), c.Esperado);
        EXPECT_EQ(m->PendingCount(), 1);
        // The corrected row is the one written.
        m->Commit();
        EXPECT_EQ(Conta("select BDCODBAN N from KRHF_EMP_TCOLCON_BANCO where BDCODEMP = " + IntToStr(c.Emp)), c.Esperado);
        Script({"delete from KRHF_EMP_TCOLCON_BANCO"});
    }
    // The lookups really run through the module that the guard breaks.
    TComponent o;
    auto* m = TRHF_COLCON_BANCOMGR::CreateMgrRef(&o, true, true);
    m->CheckAbreDataSetInicial();
    m->Append();
    m->SetCODEMP(1);
    m->SetCODBAN(341);
    m->SetCODAG(12);
    m->Post();
    {
        SemConsultas sem(DbPath);
        TInconsistencias_QEV lista;
        EXPECT_THROW(m->ValidaRegistrosPendentes(&lista), Exception);
    }
    m->RollBack();
    Script({"delete from TBANCOS_AG", "delete from TBANCOS"});
}

// The categories in force month by month: the year is read once per company, employee and year
// while the manager lives; a month without a row leaves no row, never another month's.
TEST_F(CompetenciaTest, YearlyFgtsCache) {
    EXPECT_EQ(TRHF_COLCON_FGTSGPSMGR::GetSQLCacheAnual(1, 5, "2023"), "select * from SP_KRHF_GETCACHEANUAL(1,5,2023)");
    Script({"insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 5, 202303, 1, 101)",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 5, 202307, 4, 111)"});
    // The procedure itself: every month of the year from the first row on, with what is in force.
    TComponent o;
    auto* m = TRHF_COLCON_FGTSGPSMGR::CreateMgrFirst0(&o, false);
    m->CommandText(TRHF_COLCON_FGTSGPSMGR::GetSQLCacheAnual(1, 5, "2023"), 0);
    ASSERT_EQ(m->RecordCount(), 10);
    EXPECT_EQ(m->FN("BDREF").AsInteger(), 202303);
    m->Last();
    EXPECT_EQ(m->FN("BDREF").AsInteger(), 202312);
    EXPECT_EQ(m->GetCATEGORIACOL(), 4);

    struct Pergunta {
        int AnoMes, Categoria, ESocial;
    };
    auto pergunta = [&](const Pergunta& p) {
        SCOPED_TRACE(p.AnoMes);
        m->Select_ContratoIntermitente(1, 5, p.AnoMes);
        EXPECT_EQ(m->GetCATEGORIACOL(), p.Categoria);
        EXPECT_EQ(m->GetCATEGORIAESOCIAL(), p.ESocial);
        EXPECT_EQ(m->RecordCount(), p.Categoria ? 1 : 0);
    };
    // January asked last: no row, not the row of the month asked before.
    for (const Pergunta& p : {Pergunta{202307, 4, 111}, {202305, 1, 101}, {202312, 4, 111}, {202301, 0, 0}})
        pergunta(p);
    EXPECT_EQ(m->GetAnoAtu(), 2023);

    // A later change is not seen while the year is held: the procedure is not called again (a
    // call would return the new row).
    Script({"insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIACOL, BDCATEGORIAESOCIAL) "
            "values (1, 5, 202309, 9, 901)"});
    pergunta({202310, 4, 111});
    // Another selector in between does not disturb the year held.
    m->Select_Referencias(1, 5, 202301, 0);
    pergunta({202308, 4, 111});
    // The next year calls it again (and sees the change), so does coming back to the first year.
    pergunta({202401, 9, 901});
    EXPECT_EQ(m->GetAnoAtu(), 2024);
    pergunta({202310, 9, 901});
    // Another employee: no row at all.
    m->Select_ContratoIntermitente(1, 6, 202310);
    EXPECT_TRUE(m->IsEmpty());
    EXPECT_EQ(m->GetCATEGORIACOL(), 0);
    EXPECT_EQ(m->GetColAtu(), 6);

    // A call that fails leaves the year held as it was.
    m->Select_ContratoIntermitente(1, 5, 202310);
    RegisterDataModule("dmRHEmpresaConsulta", HostConnectionParams("/nenhum/banco/ondrel-inexistente.fdb"));
    EXPECT_THROW(m->Select_ContratoIntermitente(1, 5, 202201), Exception);
    RegisterDataModule("dmRHEmpresaConsulta", HostConnectionParams(DbPath));
    EXPECT_EQ(m->GetAnoAtu(), 2023);
    EXPECT_EQ(m->GetColAtu(), 5);
    pergunta({202311, 9, 901});

    // Inicializa forgets the year.
    m->Inicializa();
    EXPECT_EQ(m->GetEmpAtu() + m->GetColAtu() + m->GetAnoAtu(), 0);
    Script({"delete from KRHF_EMP_TCOLCON_FGTSGPS"});
}

// The row in force at the start of a span and the changes after it.
TEST_F(CompetenciaTest, FgtsRowsOverASpan) {
    EXPECT_EQ(TRHF_COLCON_FGTSGPSMGR::GetSQLReferencias(1, 8, 202304, 0),
              "select * from (select first 1 * from KRHF_EMP_TCOLCON_FGTSGPS where (BDCODEMP = 1) and (BDCODCOL = 8) "
              "and (BDREFCOL <= 202304) order by BDCODEMP desc, BDCODCOL desc, BDREFCOL desc) union all select * from "
              "KRHF_EMP_TCOLCON_FGTSGPS where (BDCODEMP = 1) and (BDCODCOL = 8) and (BDREFCOL > 202304)");
    EXPECT_EQ(TRHF_COLCON_FGTSGPSMGR::GetSQLReferencias(1, 9, 202312, 202402),
              "select * from (select first 1 * from KRHF_EMP_TCOLCON_FGTSGPS where (BDCODEMP = 1) and (BDCODCOL = 9) "
              "and (BDREFCOL <= 202312) order by BDCODEMP desc, BDCODCOL desc, BDREFCOL desc) union all select * from "
              "KRHF_EMP_TCOLCON_FGTSGPS where (BDCODEMP = 1) and (BDCODCOL = 9) and (BDREFCOL between 202401 and "
              "202402)");
    std::vector<std::string> s;
    for (auto [col, ref] : std::vector<std::pair<int, int>>{{8, 202301}, {8, 202305}, {8, 202308}, {9, 202305}, {9, 202306}, {9, 202308}})
        s.push_back("insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL) values (1, " + IntToStr(col) +
                    ", " + IntToStr(ref) + ")");
    Script(s);
    TComponent o;
    auto* m = TRHF_COLCON_FGTSGPSMGR::CreateMgr(&o, false);
    struct Caso {
        int Col, Ini, Fim;
        std::vector<int> Meses;
    } casos[] = {
        {8, 202304, 0, {202301, 202305, 202308}},   // the row in force at the start, then the changes
        {9, 202305, 202307, {202305, 202306}},      // the start's own row is not repeated
        {9, 202301, 0, {202305, 202306, 202308}},   // nothing in force at the start
        {8, 202308, 202312, {202308}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(IntToStr(c.Col) + " " + IntToStr(c.Ini) + "-" + IntToStr(c.Fim));
        m->Select_Referencias(1, c.Col, c.Ini, c.Fim);
        std::vector<int> meses;
        for (m->First(); !m->Eof(); m->Next()) meses.push_back(m->GetREFCOL());
        std::sort(meses.begin(), meses.end());
        EXPECT_EQ(meses, c.Meses);
    }
    Script({"delete from KRHF_EMP_TCOLCON_FGTSGPS"});
}
