#include "parser/uCalcGps.h"

#include "core/uControlesRH.h"

namespace ondrel {

namespace {

// True unless the edit is an employee-contract edit whose "none" is chosen.
bool NaoEhNenhum(TComponent* prEdit) {
    const auto* e = dynamic_cast<const IEdit_ColCon*>(prEdit);
    return !e || !e->GetNenhum();
}

}  // namespace

bool TCalculoGPS::CalculaCol() { return NaoEhNenhum(FEdCodCol); }
bool TCalculoGPS::CalculaAut() { return NaoEhNenhum(FEdCodAut); }

}  // namespace ondrel
