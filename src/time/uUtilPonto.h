#pragma once
// Free routines of the time engine.
#include <string>

#include "framework/Currency.h"

namespace ondrel {

// Minutes of an "HH:MM" text.
int fMinutos(const std::string& prHora);

// Division of amounts: prDefaultDivisorZero when the divisor is 0, otherwise the quotient
// rounded to four decimals (ties to even).
Currency fCurrDiv(Currency prValorADividir, Currency prDivisor, Currency prDefaultDivisorZero);

}  // namespace ondrel
