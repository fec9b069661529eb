#pragma once
// Shared by the termination tests: a fixture that empties the tables they fill, and a reader of
// one value straight from the database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/uObjectDAO.h"
#include "leaves/LeavesTest.h"

namespace ondrel::test {

class RescisaoTest : public DbTest {
protected:
    void TearDown() override {
        Script({"delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TRESCISAO_PREVIA",
                "delete from KRH_BASE_TPREPRESC", "delete from KRH_EMP_TCOLCON", "delete from KRH_EMP_TCOLCON_CAD",
                "delete from KRHF_EMP_TCOLCON_FGTSGPS", "delete from KRH_EMP_TINTERMITENTE",
                "delete from KRH_EMP_TINTERMITENTE_ACEI", "delete from KRHF_EMP_TFOLHANORMAL",
                "delete from KRH_EMP_THIST_AUM", "delete from KRH_EMP_TACCONV", "delete from KRH_EMP_TESTABILIDADE",
                "delete from KRH_BASE_TMOTESTAB_ESOCIAL", "delete from KRH_EMP_TCOL_REINTEGRACAO",
                "delete from KRH_EMP_TRESCISAO_REINTEGRACAO", "delete from TPROCESSO_JUDADM",
                "delete from KRHF_BASE_TEMPCALC", "delete from TEMPRESAS_REF", "delete from TEMPRESAS"});
        SetObservadorSQL(nullptr);
    }
    // The first column of the first row of a select, as text ("" for null or no row).
    static std::string Valor(const std::string& prSQL) {
        std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
        q->CommandText(prSQL, 0);
        if (q->IsEmpty()) return "";
        TField& f = q->GetInstanceFactory()->Fields(0);
        return f.IsNull() ? "" : f.AsString();
    }
};

}  // namespace ondrel::test
