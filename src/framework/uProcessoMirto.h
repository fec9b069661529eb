#pragma once
// The host's unattended service mode and the hooks through which library code reaches what only
// the host can do: end its own process, close its open forms, ask an authorised user for a
// password. A hook the host did not register does nothing (the password is then never confirmed).
#include <functional>
#include <string>

#include "framework/Classes.h"
#include "framework/SysUtils.h"

namespace ondrel {

class TProcessoMirto {
public:
    // The host runs as the unattended service: no user answers dialogs.
    static bool IsServiceMirto();
    static void SetServiceMirto(bool prValor);
};

// Raised instead of a dialog while the host runs as the unattended service: the process's title,
// whether the process is to be aborted, the key of the host's automatic process and the text the
// dialog would have shown.
class EExcecaoProcessosAutomaticosMirto : public Exception {
public:
    EExcecaoProcessosAutomaticosMirto(std::string prTitulo, bool prAbortar, int prChaveProc, std::string prMensagem)
        : Exception(std::move(prMensagem)), Titulo(std::move(prTitulo)), Abortar(prAbortar), ChaveProc(prChaveProc) {}
    std::string ClassName() const override { return "EExcecaoProcessosAutomaticosMirto"; }
    std::string Titulo;
    bool Abortar;
    int ChaveProc;
};

// Ends the host process with the exit code. Registered by the host; none: nothing happens.
using THookTerminaProcesso = std::function<void(int prCodigoSaida)>;
void SetHookTerminaProcesso(THookTerminaProcesso prHook);
void TerminaProcessoHost(int prCodigoSaida);

// Closes the host's open forms but its main form. Registered by the host; none: nothing.
using THookFechaFormularios = std::function<void()>;
void SetHookFechaFormularios(THookFechaFormularios prHook);
void FechaFormulariosHost();

// The host's password dialog for an authorised user: true when a user confirmed, with the user's
// name in prUsuario. The library neither keeps nor sees the password.
using THookSeguranca = std::function<bool(TComponent* prOwner, std::string& prUsuario, bool prFlag1, bool prFlag2)>;

class TUsuarioMGR {
public:
    static void SetHookSeguranca(THookSeguranca prHook);
    // Without a registered dialog nothing is confirmed.
    static bool ShowSeguranca(TComponent* prOwner, std::string& prUsuario, bool prFlag1, bool prFlag2);
    // The session user is an administrator of the installation (the host sets it at sign-in).
    static bool GetUsuarioAdministrador();
    static void SetUsuarioAdministrador(bool prValor);
};

}  // namespace ondrel
