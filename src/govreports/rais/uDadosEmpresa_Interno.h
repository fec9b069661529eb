#pragma once
// Private to the company level of the RAIS file.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

// A DM_BOOL text ("TRUE"/"FALSE") or a number read as a Boolean.
bool DadosEmpresaBool(TSQLMGR* prDao, const char* prCampo);
// The date of a column, 0 when null.
TDateTime DadosEmpresaData(TSQLMGR* prDao, const char* prCampo);
// Counts a statement text towards the benchmark's distinct statements.
void DadosEmpresaRegistraSQL(const std::string& prSQL);

}  // namespace ondrel
