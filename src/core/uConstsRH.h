#pragma once
// Classification constants of the HR module.
#include <array>

namespace ondrel {

// Level-4 pay-item classifications relevant to income-tax incidence, in this order. Exported for
// the host; no routine of the module reads it.
inline constexpr std::array<const char*, 28> C_CLASSIFICACOES_INCIDENCIA_IR = {
    "2.001.1.0", "2.001.1.1", "2.002.1.0", "2.002.1.1", "1.040.0.0", "1.040.0.1", "0.030.0.0",
    "0.030.0.1", "0.601.8.0", "0.601.8.1", "3.001.8.0", "3.001.8.1", "4.001.8.0", "4.001.8.1",
    "5.001.8.0", "5.001.8.1", "6.001.8.0", "6.001.8.1", "9.010.0.0", "9.010.0.1", "9.010.0.2",
    "9.010.0.3", "9.010.0.4", "9.010.0.A", "9.010.0.9", "9.010.0.8", "9.010.0.7", "9.010.0.6"};

// Weekly rest on Sundays of a schedule: not informed, and the Sunday is the rest day.
inline constexpr int C_TIPODSR_NAO_INFORMADO = -1;
inline constexpr int C_TIPODSR_DESCANSO = 1;

}  // namespace ondrel
