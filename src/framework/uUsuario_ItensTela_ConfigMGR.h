#pragma once
// The values the session user's screens keep between sessions (TUSUARIO_ITENSTELA_CONFIG): a
// screen saves the value of one of its components, and reads it back when it opens. Screen,
// component and value are data: they reach SQL as bound parameters.
#include <string>

namespace ondrel {

class TUsuario_ItensTela_ConfigMGR {
public:
    // Saves prValor as the value of component prComponente of screen prTela for the session's
    // user (WP_CODIGOUSUARIO), replacing the one saved before; committed at once.
    static void AtualizaComponente(const std::string& prTela, const std::string& prComponente,
                                   const std::string& prValor);
    // The value saved for that component, or prPadrao when none was.
    static std::string GetValorComponente(const std::string& prTela, const std::string& prComponente,
                                          const std::string& prPadrao = "");
};

}  // namespace ondrel
