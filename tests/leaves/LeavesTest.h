#pragma once
// Shared by the leave tests: scripts, the statements a manager runs (as written) and a fixture
// that empties the leave tables after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

inline void Script(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), "");
}

// Records every statement text opened or executed while it lives.
class SQLGravado {
public:
    SQLGravado() {
        SetObservadorSQL([this](const std::string& s) { FTextos.push_back(s); });
    }
    ~SQLGravado() { SetObservadorSQL(nullptr); }
    SQLGravado(const SQLGravado&) = delete;
    SQLGravado& operator=(const SQLGravado&) = delete;
    const std::vector<std::string>& Textos() const { return FTextos; }
    // The last statement run, and forget the others.
    std::string Ultimo() {
        std::string s = FTextos.empty() ? std::string() : FTextos.back();
        FTextos.clear();
        return s;
    }
    void Limpa() { FTextos.clear(); }

private:
    std::vector<std::string> FTextos;
};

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
                "delete from KRH_BASE_TMOTESOCIAL_SIT", "delete from KRH_BASE_TVERBAS"});
        SetObservadorSQL(nullptr);
    }
};

}  // namespace ondrel::test
