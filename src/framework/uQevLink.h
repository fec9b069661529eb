#pragma once
// Developer switch and process flags the host sets.
#include <string>

namespace ondrel {

// With the project-debug switch on, some operations also save their SQL texts and datasets.
bool IsProjectDebug();
// Turns the switch on or off and sets the folder the dumps go to.
void SetProjectDebug(bool prLigado, const std::string& prPasta = "");
const std::string& GetPastaProjectDebug();
// Saves a text under the debug folder when the switch is on; otherwise nothing is written.
// Windows paths of the original folders ("C:\SQLProject\x.sql") keep only their file name.
void SalvaTextoArquivoProjeto(const std::string& prArquivo, const std::string& prTexto);
// Maps a file name given as a Windows path onto the debug folder.
std::string MapeiaArquivoProjeto(const std::string& prArquivo);

// True while another payroll system's data are being imported: dialogs stay silent.
bool EstaImportandoConcorrentes();
void SetImportandoConcorrentes(bool prValor);

}  // namespace ondrel
