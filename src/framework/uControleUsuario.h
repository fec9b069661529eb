#pragma once
// The signed-in user's rights on the host's screens, as the host's user administration records
// them in TUSUARIO_PERMISSAO.
#include <string>

namespace ondrel {

// Flags of getPermissoes.
constexpr int cpIncluir = 1;
constexpr int cpExcluir = 2;
constexpr int cpAlterar = 4;
constexpr int cpTodas = cpIncluir | cpExcluir | cpAlterar;

class TControleUsuario {
public:
    // The rights of the session's user (WP_CODIGOUSUARIO) on the screen of class prFormulario:
    // cpIncluir, cpExcluir and cpAlterar or-ed; 0 when the user has no row for that screen.
    static int getPermissoes(const std::string& prFormulario);
    static int getPermissoes(int prCodUsuario, const std::string& prFormulario);
};

}  // namespace ondrel
