#pragma once
// What the lower layers ask of eSocial, answered here: the exclusion of a leave's S-2230
// (TevtExclusaoMirto), the exclusions of a termination's later periods (IEvtExclusaoMirto), the
// admission or start-of-work event built again (TevtAdmissaoMirto, TevtTSVInicioMirto), the
// temporary-leave event of a vacation segment (IEvtAfastTempMirto), the rubric-table event of a
// changed pay item (TevtTabRubricaMirto) and the sending of event batches to the government's web
// service. Registered when a host opens a database (docs/esocial.md); a host may replace any of
// them afterwards through its own registry function.
namespace ondrel {

// Registers every executor above (again: what a host replaced goes back to these).
void RegistraEventosESocial();

}  // namespace ondrel
