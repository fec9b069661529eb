#pragma once
// Helpers the health and safety managers share: a date text that a caller hands over for the SQL,
// read as a date before it is written into a statement, and a write that raises the database's
// message when it fails.
#include <string>
#include <vector>

#include "framework/DateUtils.h"

namespace ondrel {

// The date a caller's text names: "mm/dd/yyyy" (the form dates take in SQL text) or "yyyy-mm-dd",
// with or without the quotes of a literal around it. Anything else raises EConvertError, so a
// text that is not a date never reaches a statement.
TDateTime LeDataTextoSST(const std::string& prTexto);
// The same date as a quoted database literal.
std::string DataTextoSQLSST(const std::string& prTexto);

// Runs the statements as one script; when the database refuses them, raises its message (nothing
// of the script stays).
void ExecutaScriptSST(const std::vector<std::string>& prLista);
// The statements of a text that holds one or more, each ended by ";" (outside quoted literals).
std::vector<std::string> SeparaComandosSST(const std::string& prTexto);

}  // namespace ondrel
