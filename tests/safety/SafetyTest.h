#pragma once
// Shared by the health and safety tests: scripts, the statements a manager runs (as written) and a
// fixture that empties the tables the tests fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

namespace ondrel::test {

// The rows of a manager's open result, each as its columns joined by "|".
inline std::vector<std::string> Linhas(TDAOFactory* m, const std::vector<std::string>& prCampos) {
    std::vector<std::string> v;
    for (m->First(); !m->Eof(); m->Next()) {
        std::string l;
        for (size_t i = 0; i < prCampos.size(); ++i) l += (i ? "|" : "") + m->FN(prCampos[i]).AsString();
        v.push_back(l);
    }
    return v;
}

class SafetyTest : public DbTest {
protected:
    void SetUp() override { LimpaDialogosRegistrados(); }
    void TearDown() override {
        SetObservadorSQL(nullptr);
        // The employees first: a company that has employees is not deleted.
        Script({"delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS", "delete from TEMPRESAS_REF",
                "delete from KRH_EMP_TCOLCON_CAD", "delete from KRH_BASE_TMEDICOS", "delete from KRH_EMP_TCOL_ASO",
                "delete from KRH_EMP_TCOL_ASO_EXAME", "delete from KRH_EMP_TMANDCIPA", "delete from KRH_EMP_TCAT",
                "delete from KSST_EMP_CONDAMB", "delete from KSST_EMP_AGENTENOCIVO",
                "delete from KSST_EMP_RESPREGAMB", "delete from KRH_ESOCIAL_TARQUIVO",
                "delete from KRH_BASE_TPLACONFVERBAPONTO", "delete from KRH_BASE_TPLACONFVERBAPONTOITEM"});
    }
};

}  // namespace ondrel::test
