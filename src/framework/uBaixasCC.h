#pragma once
// One cost-centre part of a settlement: the part of the payment that goes to cost-centre class
// wClassCC of plan wPlanoCC, posted under company wCodEmpSCP (the company itself, or the SCP
// company that runs that centre).
#include <string>

#include "framework/Currency.h"

namespace ondrel {

struct TBaixasCC {
    std::string wClassCC;
    int wPlanoCC = 0;
    int wCodEmpSCP = 0;
    Currency wValor;
};

}  // namespace ondrel
