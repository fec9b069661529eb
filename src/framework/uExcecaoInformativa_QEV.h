#pragma once
// The framework's informative exception: a condition the user is told about (a message box of
// information, not an error), raised by a process that cannot go on for that employee or record.
#include <string>

#include "framework/SysUtils.h"

namespace ondrel {

class EExceptionTratadaInformativa_QEV : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EExceptionTratadaInformativa_QEV"; }
};

// How a collective vacation closes the acquisition period it uses (company parameters
// BDTIPCALCFERCOLINF / BDTIPCALCFERCOLSUP hold the ordinal plus one):
// 0 the period is not closed; 1 closed, the vacation takes the acquired days and the rest of the
// collective days is paid leave; 2 closed with the acquired days only; 3 closed with the
// collective days, the rest of the entitlement staying as balance; 4 by the balance (3 when at
// least ten days are left after the collective days, else 2).
enum TTipoEncerramentoPerAqui : int {
    tepNaoEncerra = 0,
    tepEncerraComLicenca = 1,
    tepEncerraDiasDireito = 2,
    tepEncerraDiasColetivas = 3,
    tepEncerraPorSaldo = 4
};

}  // namespace ondrel
