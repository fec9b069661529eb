/*
 * Builds SQL fragments that rely on fixed aliases: PARCI for installments, PARC for deductions and
 * IMP for imports. A statement must declare PARCI before kJoinItens, and PARC before the other two
 * constants.
 */
#pragma once
// Shared by the two installment managers (not installed): conditions on the installment tables.
#include <string>

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace parcelamentos {

inline std::string Qualifica(const std::string& prCondicao, const std::string& prApelido) {
    return AnsiReplaceStrEmpresa(AnsiReplaceStrEmpresa(UpperCase(prCondicao), "BDCODEMP", prApelido + ".BDCODEMP"),
                                 "BDCODCOL", prApelido + ".BDCODCOL");
}

// A key of 0 leaves the clause untouched, which is how the queries treat 0 as "any".
inline void AddChave(std::string& prWhere, const std::string& prColuna, int prValor) {
    if (prValor != 0) AddCondWhere(prWhere, prColuna + " = " + IntToStr(prValor));
}

// As an inner join, it drops installments that have no deduction.
inline constexpr const char* kJoinItens =
    "join KRH_EMP_TPARCELAMENTOS PARC on (PARC.BDCODEMP = PARCI.BDCODEMP and PARC.BDCODCOL = PARCI.BDCODCOL and "
    "PARC.BDCODPARC = PARCI.BDCODPARC) ";
// Matches the import of the deduction's first month, not that of each installment.
inline constexpr const char* kJoinImportacao =
    "left join KRH_IMP_ECONSIGNADO IMP on (IMP.BDCODEMP = PARC.BDCODEMP and IMP.BDCODCOL = PARC.BDCODCOL and "
    "IMP.BDCONTRATOPAR = PARC.BDCONTRATOPAR and IMP.BDREF = PARC.BDREFINIPAR) ";
inline constexpr const char* kCreditoTrabalhador = "UPPER(COALESCE(PARC.BDECONSIGNADO, 'FALSE')) = 'TRUE'";

}  // namespace parcelamentos

}  // namespace ondrel
