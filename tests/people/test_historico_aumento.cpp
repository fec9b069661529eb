// Salary raises: the employees a raise run picks (dismissed in the month, with a projected notice,
// admitted in the month), the raises an undo run lists, the bulk writing of the raise history and
// what the database derives from it, the searches of the salary in force, the consultation grid
// with the partner export's deleted raises, and the special hourly wages.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uColSHEDBMGR.h"
#include "people/uHistAumentoDBMGR.h"
#include "people/uHistAumentoHEDBMGR.h"
#include "people/uMotAumSalDBMGR.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

void Script(const std::vector<std::string>& prLinhas) { ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), ""); }

int Conta(const std::string& prSQL) {
    TSQLMGRDoPool sql;
    sql->CommandText(prSQL, 0);
    return sql->FieldByName("N").AsInteger();
}

// The employee codes of the open result, sorted.
std::vector<int> Colaboradores(TDAOFactory* prMgr) {
    std::vector<int> r;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) r.push_back(prMgr->FieldByName("BDCODCOL").AsInteger());
    std::sort(r.begin(), r.end());
    return r;
}

std::string Colaborador(int prEmp, int prCol, const std::string& prNome, const std::string& prAdmissao) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCONTRCOL) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", '" + prNome + "', '" + prAdmissao + "', 0)";
}

std::string Salario(int prEmp, int prCol, const std::string& prData, const std::string& prValor) {
    return "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", '" + prData + "', " + prValor + ")";
}

}  // namespace

class HistoricoAumentoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (3, 'Empresa Três')",
            // User 5 works with companies 1 and 2 only.
            "insert into TUSUARIO_EMPRESA (BDCODUSU, BDCODEMP) values (5, 1)",
            "insert into TUSUARIO_EMPRESA (BDCODUSU, BDCODEMP) values (5, 2)",
            "insert into KRH_BASE_TMOTAUMSAL (BDCODMAS, BDDESCMAS) values (1, 'Dissídio')",
            // A raise of May 2024: 20 active; 21 dismissed in May; 22 dismissed in April with the
            // notice projected into May; 23 admitted in May; 24 dismissed in March.
            Colaborador(1, 20, "Ativo", "2020-01-06"), Colaborador(1, 21, "Demitido no mês", "2020-01-06"),
            Colaborador(1, 22, "Aviso projetado", "2020-01-06"), Colaborador(1, 23, "Admitido no mês", "2024-05-15"),
            Colaborador(1, 24, "Demitido antes", "2020-01-06"),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 21, '2024-05-10')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDPROJECAOAVISO) "
            "values (1, 22, '2024-04-20', '2024-05-25')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDPROJECAOAVISO) "
            "values (1, 24, '2024-03-10', '2024-04-09')",
            Salario(1, 20, "2023-01-02", "2000"), Salario(1, 21, "2023-01-02", "1500"),
            Salario(1, 22, "2023-01-02", "1500.55"), Salario(1, 23, "2024-05-15", "1800"),
            Salario(1, 24, "2023-01-02", "1000"),
            // Union 3 for 20 and 21.
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 20, 202001, 3)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 21, 202001, 3)",
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, 22, 202001, 4)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 20, 202001, 0)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (1, 21, 202001, 1)",
        });
    }
};

TEST_F(HistoricoAumentoTest, RaiseRunPicksEmployeesByTheFlags) {
    TComponent o;
    TRH_COLCON_CALCDIAMGR* m = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    const std::string inicio =
        "select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDSALBASECOL, CALCDIA.BDCALCFCNAFNEMP, "
        "CALCDIA.BDCODSINTRAB, CALCDIA.BDCODCLA, CALCDIA.BDCODTFUC, CALCDIA.BDDATAADMCOL, COLCAD.BDNOMCOL, "
        "COLCALC.BDTIPOCOL from SP_PROCESSO_AUMENTO_SAL('COLCON.BDCODEMP = 1', '', 202405, '05/31/2024', "
        "'05/01/2024', '', '', '') CALCDIA left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = "
        "CALCDIA.BDCODEMP and COLCAD.BDCODCOL = CALCDIA.BDCODCOL) left outer join VW_KRHF_EMP_TCOL_CALC COLCALC on "
        "(COLCALC.BDCODEMP = CALCDIA.BDCODEMP and COLCALC.BDCODCOL = CALCDIA.BDCODCOL) left outer join "
        "KRH_EMP_TRESCISAO RESC on (CALCDIA.BDCODEMP = RESC.BDCODEMP and CALCDIA.BDCODCOL = RESC.BDCODCOL) ";
    const std::string demitidosNoMes =
        "where ((RESC.BDREFRESCISAO >= 202405 or RESC.BDDATARESCISAO is null) or (RESC.BDREFPROJECAOAVISO >= 202405 )) ";
    struct Caso {
        const char* Nome;
        bool Arredonda, AdmMes, DemMes, ADC;
        int TipoCol;
        std::string SalBase;
        int Teto;
        std::string Onde;
        std::vector<int> Colaboradores;
    } casos[] = {
        {"neither dismissed nor admitted in the month", false, false, false, false, 0, "0", 0,
         "where ((RESC.BDREFRESCISAO > 202405 or RESC.BDDATARESCISAO is null)  ) and CALCDIA.BDDATAADMCOL < "
         "'05/01/2024' ",
         {20}},
        {"dismissed and admitted in the month", false, true, true, false, 0, "0", 0,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL <= '05/31/2024' ", {20, 21, 22, 23}},
        {"notice projected up to the effect date", false, false, false, true, 0, "0", 0,
         "where ((RESC.BDREFRESCISAO > 202405 or RESC.BDDATARESCISAO is null)   or (RESC.BDPROJECAOAVISO >= "
         "'05/01/2024' ))  and CALCDIA.BDDATAADMCOL < '05/01/2024' ",
         {20, 22}},
        {"truncated salary up to", true, true, true, false, 0, "1500.00", 2,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL <= '05/31/2024'  and trunc(CALCDIA.BDSALBASECOL) <= "
                          "trunc(1500.00) ",
         {21, 22}},
        {"exact salary", false, false, true, false, 0, "1500.55", 1,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL < '05/01/2024'  and CALCDIA.BDSALBASECOL =1500.55 ", {22}},
        {"salary from", false, false, true, false, 0, " 1500.56", 3,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL < '05/01/2024'  and CALCDIA.BDSALBASECOL >=1500.56 ", {20}},
        {"worker type", false, false, true, false, 2, "0", 0,
         demitidosNoMes + " and CALCDIA.BDDATAADMCOL < '05/01/2024'  and COLCALC.BDTIPOCOL = 1", {21}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->SelectProcessoAumento("BDCODEMP = 1", "", "", "", "", "", c.Arredonda, c.AdmMes, c.DemMes, "01/05/2024",
                                 "01/05/2024", c.TipoCol, c.SalBase, c.ADC, c.Teto);
        EXPECT_EQ(m->GetCommandText(), inicio + c.Onde);
        EXPECT_EQ(Colaboradores(m), c.Colaboradores);
    }
    // Filters reach the procedure: union, and the employees picked in the employee edit.
    m->SelectProcessoAumento("BDCODEMP = 1", "", "BDCODSINTRAB = 3", "", "", "", false, true, true, "01/05/2024",
                             "01/05/2024", 0, "0", false, 0);
    EXPECT_EQ(Colaboradores(m), (std::vector<int>{20, 21}));
    // The edit's rows are seen by its own connection only.
    m->CommandText("insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCOL', 1, 22)", 1);
    m->SelectProcessoAumento("BDCODEMP = 1", " TEMP_FILTRO_COLCON_REL ", "", "", "", "", false, true, true,
                             "01/05/2024", "01/05/2024", 0, "0", false, 0);
    EXPECT_NE(m->GetCommandText().find("SP_PROCESSO_AUMENTO_SAL('COLCON.BDCODEMP = 1', 'TEMP_FILTRO_COLCON_REL', "),
              std::string::npos);
    EXPECT_EQ(Colaboradores(m), (std::vector<int>{22}));

    // A salary that is no number, or dates that are none, never reach the statement.
    for (const std::string& s : {"1500; delete from KRH_EMP_TCOLCON", "1500,00", "abc"})
        EXPECT_THROW(m->SelectProcessoAumento("", "", "", "", "", "", false, false, false, "01/05/2024", "01/05/2024",
                                              0, s, false, 1),
                     Exception)
            << s;
    EXPECT_THROW(m->SelectProcessoAumento("", "", "", "", "", "", false, false, false, "2024-05-01') --",
                                          "01/05/2024", 0, "0", false, 0),
                 Exception);
}

TEST_F(HistoricoAumentoTest, UndoRunListsOnlyTheRaisesTheFiltersChoose) {
    Script({"insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM, BDNAOMEXEDIA) values (1, 20, '2024-05-01', '2024-05-01', 0, 2100, 2000, 1)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM, BDNAOMEXEDIA) values (1, 21, '2024-05-01', '2024-05-01', 0, 1600, 1500, 1)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, "
            "BDSALBASEHAUM, BDSALBASEANTHAUM, BDNAOMEXEDIA, BDCODACCONV) values (1, 22, '2024-05-01', '2024-05-01', 0, "
            "1600, 1500.55, 1, 8)"});
    TComponent o;
    TRH_COLCON_CALCDIAMGR* m = TRH_COLCON_CALCDIAMGR::CreateMgr(&o, false);
    struct Caso {
        const char* Nome;
        std::string Sind;
        bool DemMes;
        int CodACD;
        std::vector<int> Colaboradores;
    } casos[] = {
        {"all of the date", "", true, 0, {20, 21, 22}},
        {"by union", "BDCODSINTRAB = 3", true, 0, {20, 21}},
        {"without the dismissed of the month", "", false, 0, {20}},
        {"of one agreement", "", true, 8, {22}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        m->SelectProcessoExcluirAumento("BDCODEMP = 1", "", c.Sind, "", "", "", false, c.DemMes, "01/05/2024", c.CodACD);
        EXPECT_EQ(Colaboradores(m), c.Colaboradores);
    }
    EXPECT_NE(m->GetCommandText().find("select CALCDIA.BDCODEMP, CALCDIA.BDCODCOL, CALCDIA.BDDATAHAUM, "
                                       "CALCDIA.BDCODACCONV, CALCDIA.BDDATAEFEITOHAUM from KRH_EMP_THIST_AUM CALCDIA "),
              std::string::npos);
    EXPECT_NE(m->GetCommandText().find("where CALCDIA.BDDATAHAUM = '05/01/2024' and CALCDIA.BDCODEMP = 1 "),
              std::string::npos);
    Script({"delete from KRH_EMP_THIST_AUM where BDDATAHAUM = '2024-05-01'"});
}
