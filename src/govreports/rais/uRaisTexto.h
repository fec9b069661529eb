#pragma once
// Field helpers shared by the RAIS record builders: a text made safe for the fixed-width file
// (accents removed, control and other non-ASCII characters as blanks), and fields filled and
// cut to their width, so that no value ever changes the length of a line.
#include <string>

#include "framework/Variants.h"

namespace ondrel {

class TClientDataSet;

// Accents removed; control characters and any other character outside ASCII become blanks.
std::string RaisTexto(const std::string& prTexto);
// Text field: RaisTexto, blanks on the right, cut to the width.
std::string RaisCampoTexto(const std::string& prTexto, int prTamanho);
// Digits field: the digits of the text, "0" on the left, cut to the width (the last digits stay).
std::string RaisCampoDigitos(const std::string& prTexto, int prTamanho);
// Number field: a non-negative whole number zero-filled and cut to the width.
std::string RaisCampoNumero(long long prValor, int prTamanho);
// Report datasets: sets a field when the screen's dataset has it.
void RaisSetCampo(TClientDataSet* prDs, const std::string& prCampo, const Variant& prValor);

}  // namespace ondrel
