#pragma once
// The Roit accounting exporter's records (core/uRHRecords.h) filled from the current row of the
// query sets of TKRH_EMP_TEXPORTACONTABMGR and TKRH_EMP_TEXPCONTABAUTMGR.
#include "core/uRHRecords.h"

namespace ondrel {

class TDAOFactory;

// An employee's attributes: the current row of a GetDadosNS result.
TRegistroNSRoit RegistroNSRoitDaLinha(TDAOFactory& prDados);
// A posting's event with its accounts: the current row of GetDadosVerbasClas, GetDadosFGTSClas or
// GetDadosProvClas.
TRegistroClassificacaoRoit RegistroClassificacaoRoitDaLinha(TDAOFactory& prDados);

}  // namespace ondrel
