#pragma once
// Shared by the leave tests: scripts, the statements a manager runs (as written) and a fixture
// that empties the leave tables after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

// One row of the employee situations, with the columns the tests care about.
inline std::string Situacao(int emp, int col, const std::string& iniSefip, int codSit, const std::string& ini,
                            const std::string& fim, const std::string& extraCols = "",
                            const std::string& extraVals = "") {
    return "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT" +
           extraCols + ") values (" + IntToStr(emp) + ", " + IntToStr(col) + ", '" + iniSefip + "', " +
           IntToStr(codSit) + ", '" + ini + "', " + (fim.empty() ? std::string("null") : "'" + fim + "'") + extraVals +
           ")";
}

class LeavesTest : public DbTest {
protected:
    void SetUp() override { LimpaDialogosRegistrados(); }
    void TearDown() override {
        Script({"delete from KRH_EMP_TSITCOL", "delete from KRH_EMP_TSITCOL_DEC", "delete from KRH_BASE_TPREPSIT",
                "delete from KRH_BASE_TPREPSIT_DIA", "delete from KRH_EMP_TFALTAS_ITENS", "delete from KRH_EMP_TFALTAS",
                "delete from KRH_EMP_TTRANSCOL", "delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TRESCISAO_PREVIA",
                "delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOLCON_CAD", "delete from KRH_EMP_TCOLCON_VINC",
                "delete from KRH_ESOCIAL_TARQUIVO", "delete from KRH_EMP_TFERIAS", "delete from TEMPRESAS",
                "delete from KRH_BASE_TMOTFGTS", "delete from KRH_BASE_TMOTRAIS_SIT",
                "delete from KRH_BASE_TMOTESOCIAL_SIT", "delete from KRHF_EMP_TVERBAFN",
                "delete from KRHF_EMP_TVERBATOMADOR", "delete from KRH_BASE_TVERBAS",
                // The multi-selection table keeps its rows for the connection, which the suites share.
                "delete from TEMP_FILTRO_COLCON_REL"});
        SetObservadorSQL(nullptr);
    }
};

}  // namespace ondrel::test
