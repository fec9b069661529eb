#pragma once
// What the two reinstatement managers share: the where part of their calculation selects.
#include <string>

namespace ondrel::reintegracao {

// " where " the company condition, " and " the employee condition (only after a company one),
// then the month condition after " and " (or after " where " when no company condition came).
std::string CondicaoCalculo(const std::string& prEmp, const std::string& prCol, const std::string& prMes);

}  // namespace ondrel::reintegracao
