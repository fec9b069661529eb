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
    // are worked out again over such rows, as the database keeps them for a month whose whole row
    // came last.
    struct TSomas {
        const char *Cabecalho, *Verbas, *Tipo, *Pagamento;
    };
    const TSomas kSomas[] = {{"KRHF_EMP_TFOLHATOMADOR", "KRHF_EMP_TVERBATOMADOR", "NORMAL", ""},
                             {"KRHF_EMP_TFOLTOMCOMP", "KRHF_EMP_TVERBAFCTOMADOR", "COMP", ", BDDATAPAGFC"},
                             {"KRHF_EMP_TFOLHATOMINT", "KRHF_EMP_TVERBATOMINT", "INT", ""},
                             {"KRHF_EMP_TFOLTOMCOMPINT", "KRHF_EMP_TVERBAFCTOMINT", "COMPINT", ", BDDATAPAGFC"}};
    std::vector<std::string> wSomas;
    for (const TSomas& k : kSomas) {
        const std::string pag = *k.Pagamento ? ", :p" : "", col = std::string("BDCODEMP, BDCODCOL, BDREFTOMADOR") + k.Pagamento;
        wSomas.push_back(std::string("execute block as declare e integer; declare c integer; declare r integer; "
                                     "declare p date; begin for select ") + col + " from " + k.Cabecalho +
                         " union select " + col + " from " + k.Verbas + " into :e, :c, :r" + (*k.Pagamento ? ", :p" : "") +
                         " do begin execute procedure KRHF_SP_TOM_" + k.Tipo + "_MES(:e, :c, :r" + pag +
                         "); execute procedure KRHF_SP_TOM_" + k.Tipo + "_VERBAS(:e, :c, :r" + pag + "); end end");
    }
    ASSERT_EQ(TDAOFactory::Executa_Script(wSomas), "");
}

}  // namespace ondrel::test
