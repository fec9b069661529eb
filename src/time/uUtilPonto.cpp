/*
 * Converts clock text to minutes and divides amounts with a caller-chosen result for a zero
 * divisor, avoiding the division.
 */
#include "time/uUtilPonto.h"

#include "framework/uTime_QEV.h"

namespace ondrel {

int fMinutos(const std::string& prHora) { return TTime_QEV::MinutesOf(prHora); }

Currency fCurrDiv(Currency prValorADividir, Currency prDivisor, Currency prDefaultDivisorZero) {
    if (prDivisor == Currency(0)) return prDefaultDivisorZero;
    return prValorADividir / prDivisor;
}

}  // namespace ondrel
