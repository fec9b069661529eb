#pragma once
// The INSS and income-tax bases that employees transferred in earned at the origin company in a
// competence month, as the calculation context loads them.
#include <string>

namespace ondrel {

// prCodEmp, prCodCol: conditions on the bare columns BDCODEMP, BDCODCOL of the destination
// (empty: no filter); one row per transfer and origin payroll, with the destination's codes.
std::string GetSQLBasesTransf(const std::string& prCodEmp, const std::string& prCodCol, int prReferencia);

}  // namespace ondrel
