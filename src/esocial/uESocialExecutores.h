#pragma once
// What the lower layers ask of eSocial, answered here: the exclusion of a leave's S-2230
// (TevtExclusaoMirto), the exclusions of a termination's later periods (IEvtExclusaoMirto), the
// admission or start-of-work event built again (TevtAdmissaoMirto, TevtTSVInicioMirto), the
// temporary-leave event of a vacation segment (IEvtAfastTempMirto), the rubric-table event of a
// changed pay item (TevtTabRubricaMirto), the tax-allocation and establishment table events of a
// service entry's cost centre (TevtTabLotacaoMirto, TevtTabEstabMirto) and the sending of event
// batches to the government's web service. Registered when a host opens a database (docs/esocial.md); a host may replace any of
// them afterwards through its own registry function.
#include <string>
#include <vector>

namespace ondrel {

// Registers every executor above (again: what a host replaced goes back to these).
void RegistraEventosESocial();

// Builds the events that wait in the pending list without their XML because they could not be
// built when they were asked for (no certificate, no schema folder, data missing): the exclusions
// (S-3000) and the rubric tables (S-1010), of one company or of all (0). Those built now take the
// waiting rows' place; answers the warnings of those that still cannot be built.
std::vector<std::string> GeraEventosPendentesESocial(int prCodEmp = 0);

}  // namespace ondrel
