#pragma once
// The host forms that an RH code-search edit opens, per kind: one table indexed by the kind's
// ordinal, read by F4, F9 and Ctrl+F9 alike.
#include <cstddef>

#include "core/uRHTypes.h"

namespace ondrel {

struct TFormulariosTipoCodigoRH {
    const char* Cadastro = "";     // F4: the registration form
    const char* Consulta = "";     // F9: the lookup form
    const char* Chave = "";        // F9: the key column handed to it ("" opens it without)
    const char* Consulta2 = "";    // Ctrl+F9: the second lookup
    const char* Chave2 = "";
};

inline constexpr std::size_t cQtdTiposCodigoRH = std::size(typinfo_detail::TTypeCodeRH_names);

// The forms of the kind; a kind without forms (and the last kind) gives empty names.
const TFormulariosTipoCodigoRH& FormulariosTipoCodigoRH(TTypeCodeRH prTipo);

}  // namespace ondrel
