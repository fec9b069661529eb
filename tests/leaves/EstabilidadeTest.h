#pragma once
// Shared by the stability and reduction tests: a fixture that also empties the tables of the
// union rules, CIPA mandates, agreements and the contract's side rows, and a reader of a result.
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "leaves/LeavesTest.h"

namespace ondrel::test {

class EstabilidadeTest : public LeavesTest {
protected:
    void TearDown() override {
        Script({"delete from KRH_BASE_TPREPESTAB", "delete from KRH_EMP_TMANDCIPA", "delete from KRH_EMP_TCOL_VINC",
                "delete from KRH_EMP_TREDUCAOCOL", "delete from KRH_BASE_TSINDTRAB", "delete from KRH_EMP_TCOLCON_CALCDIA",
                "delete from KRHF_EMP_TCOL_CALC", "delete from TEMPRESAS_REF", "delete from KRH_BASE_TMOTAUMSAL",
                "delete from KRHF_BASE_TEMPPAR", "delete from KRH_EMP_TCOL_VINCDIA", "delete from KRHF_EMP_TPREPFN",
                "delete from KRHF_EMP_TCOLCON_FGTSGPS", "delete from KRHF_BASE_TEMPCALC"});
        LeavesTest::TearDown();
    }
};

// A date column as dd/mm/yyyy, "null" when empty.
inline std::string DataOuNull(TDAOFactory* m, const std::string& prCampo) {
    return m->FN(prCampo).IsNull() ? std::string("null") : FormatDateTime("dd/mm/yyyy", m->FN(prCampo).AsDateTime());
}
inline std::string TextoOuNull(TDAOFactory* m, const std::string& prCampo) {
    return m->FN(prCampo).IsNull() ? std::string("null") : m->FN(prCampo).AsString();
}

// Every row of the open result as the given columns joined by " ", dates as dd/mm/yyyy.
inline std::vector<std::string> Linhas(TDAOFactory* m, const std::vector<std::string>& prCampos,
                                       const std::vector<std::string>& prDatas = {}) {
    std::vector<std::string> out;
    for (m->First(); !m->Eof(); m->Next()) {
        std::string l;
        for (const std::string& c : prCampos) {
            bool data = false;
            for (const std::string& d : prDatas) data = data || d == c;
            l += (l.empty() ? "" : " ") + (data ? DataOuNull(m, c) : TextoOuNull(m, c));
        }
        out.push_back(l);
    }
    return out;
}

}  // namespace ondrel::test
