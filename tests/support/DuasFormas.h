#pragma once
// Rows of a payroll month stored in both forms, as a database written before the rule may hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/uObjectDAO.h"

namespace ondrel::test {

// Runs the statements as rows stored before the database refused a payroll month in both forms
// (whole and split by service taker): the checks of the form are off while they run, on again
// after. For the readers' tests over such older rows; new rows never need it.
inline void ScriptDuasFormas(const std::vector<std::string>& prLinhas) {
    const char* const kGatilhos[] = {"TRG_KRHF_TFOLHANORMAL_FORMA", "TRG_KRHF_TVERBAFN_FORMA",
                                     "TRG_KRHF_TFOLHATOMADOR_FORMA", "TRG_KRHF_TVERBATOMADOR_FORMA",
                                     "TRG_KRHF_TFOLHACOMP_FORMA", "TRG_KRHF_TFOLTOMCOMP_FORMA", "TRG_KRHF_TVERBAFCTOMADOR_FORMA",
                                     "TRG_KRHF_TFOLHAINT_FORMA", "TRG_KRHF_TVERBAINT_FORMA",
                                     "TRG_KRHF_TFOLHATOMINT_FORMA", "TRG_KRHF_TVERBATOMINT_FORMA",
                                     "TRG_KRHF_TFOLHACOMPINT_FORMA", "TRG_KRHF_TFOLTOMCOMPINT_FORMA",
                                     "TRG_KRHF_TVERBAFCTOMINT_FORMA"};
    std::vector<std::string> wDesliga, wLiga;
    for (const char* g : kGatilhos) {
        wDesliga.push_back(std::string("alter trigger ") + g + " inactive");
        wLiga.push_back(std::string("alter trigger ") + g + " active");
    }
    ASSERT_EQ(TDAOFactory::Executa_Script(wDesliga), "");
    const std::string erro = TDAOFactory::Executa_Script(prLinhas);
    ASSERT_EQ(TDAOFactory::Executa_Script(wLiga), "");
    ASSERT_EQ(erro, "");
    // The takers' sums follow the form check (a month's sums are opened by the lock it takes): they
    // are worked out again over such rows (KRHF_SP_TOM_REFAZ, company by company), as the database
    // keeps them for a month whose whole row came last.
    const std::string wSomas =
        "execute block as declare e integer; begin for select BDCODEMP from KRHF_EMP_TFOLHATOMADOR union "
        "select BDCODEMP from KRHF_EMP_TVERBATOMADOR union select BDCODEMP from KRHF_EMP_TFOLTOMCOMP union "
        "select BDCODEMP from KRHF_EMP_TVERBAFCTOMADOR union select BDCODEMP from KRHF_EMP_TFOLHATOMINT union "
        "select BDCODEMP from KRHF_EMP_TVERBATOMINT union select BDCODEMP from KRHF_EMP_TFOLTOMCOMPINT union "
        "select BDCODEMP from KRHF_EMP_TVERBAFCTOMINT into :e do execute procedure KRHF_SP_TOM_REFAZ(:e, null); end";
    ASSERT_EQ(TDAOFactory::Executa_Script({wSomas}), "");
}

}  // namespace ondrel::test
