#pragma once
// The process progress bar of the framework: one shared status window that a long process opens
// with its kind and caption (SetCriaBarra) and closes at the end (SetFinalizaBarra), on every path.
#include <string>

#include "framework/uStatusProcesso.h"

namespace ondrel {

// Opens (or reuses) the window, sets the process kind and the caption and shows it.
TfrStatusProcesso* SetCriaBarra(int prTipoStatus, const std::string& prCaption);
// Closes and frees the window; nothing when none is open.
void SetFinalizaBarra();
// The open window, or nullptr.
TfrStatusProcesso* BarraAtual();

}  // namespace ondrel
