#pragma once
// Benefit plans and transfers of generated employees, for the tests and benchmarks whose month
// must read them as an office's database holds them.
#include <string>

namespace ondrel::test {

// The statements, inside an execute block's loop over employee :i of company 1 with integer
// variables d and r declared, that give the employee an itinerary plan (the bus both ways on
// weekdays) and a meal-voucher plan (a meal on weekdays), each of 2023 replaced in February 2024,
// and transfer every twentieth employee in from another company in 2019.
inline std::string PlanosBeneficiosMes() {
    return "r = 202301; while (r <= 202402) do begin d = 2; while (d <= 6) do begin "
           "insert into KRHF_EMP_TITICOL (BDCODEMP, BDCODCOL, BDREFITF, BDCODITI, BDDIASEMITF, BDHORARIOITF, "
           "BDQTDITF) values (1, :i, :r, 1, :d, '07:00', 1); "
           "insert into KRHF_EMP_TITICOL (BDCODEMP, BDCODCOL, BDREFITF, BDCODITI, BDDIASEMITF, BDHORARIOITF, "
           "BDQTDITF) values (1, :i, :r, 1, :d, '18:00', 1); "
           "insert into KRHF_EMP_TCONVREFCOL (BDCODEMP, BDCODCOL, BDCODCONVREF, BDREFCONVREF, BDDIASEMCONVREF, "
           "BDQTDCONVREF) values (1, :i, 1, :r, :d, 1); "
           "d = d + 1; end r = r + 101; end "
           "if (mod(:i, 20) = 0) then insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, "
           "BDCODCOLDEST, BDDATATRF) values (9, :i, 1, :i, '2019-07-01'); ";
}

}  // namespace ondrel::test
