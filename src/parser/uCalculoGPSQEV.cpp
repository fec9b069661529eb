#include "parser/uCalculoGPSQEV.h"

#include "framework/SysUtils.h"

namespace ondrel {

// The apportionment itself reads the stored payroll results and the FPAS rates, which come with
// the payroll-result issues; until then a run says so instead of answering an empty dataset that
// would read as "no contributions".
TClientDataSet* TCalculoGPSQEV::ExecutaCalcGps(bool prColaboradores, bool prAutonomos) {
    throw Exception("Apuração da GPS não disponível: os resultados da folha ainda não estão "
                    "integrados ao cálculo.");
}

}  // namespace ondrel
