#pragma once
// The data module of the data-access objects a thread makes for a while.
#include <string>

namespace ondrel {

// While an object of this class lives on a thread, every consulting data-access object made on
// that thread works through the data module it names, whatever consulting module its class names
// (an empty name leaves each object its own). A temporary table is private to its connection: an
// object that makes managers which read rows it wrote there (the calculation context and its
// employee selection) makes them under one of these, naming its own module. A consulting object is
// one whose class names a consulting module ("...Consulta") or, a plain SQL manager, none at all;
// an editing object (its class names "dmQEV", "dmRHEmpresaCadastro", ...) keeps its own module, so
// what it writes goes on its own connection and in its own transaction, as anywhere else. Objects
// made before or after keep theirs. While it lives, the consulting module's connection of this
// thread reads only (TFBConnection::BeginReadOnly): a manager that follows the guard and is used to
// write there is refused at once, rather than writing in the consulting transaction and being
// lost with it; the employee selection a host writes there by script keeps its own transaction.
// Work the thread has open on that connection is left alone: the guard reads in a transaction of
// its own, and the open one, neither committed nor undone, is the connection's again once the
// guard ends.
class TFBConnection;

class TModuloDosGerentes {
public:
    explicit TModuloDosGerentes(std::string prModulo);
    ~TModuloDosGerentes();
    TModuloDosGerentes(const TModuloDosGerentes&) = delete;
    TModuloDosGerentes& operator=(const TModuloDosGerentes&) = delete;

    // The module the consulting objects made now on this thread take; null when each keeps its own.
    static const std::string* Atual();
    // The module an object made now on this thread works through, its class naming prModulo
    // (empty: none).
    static std::string ModuloDe(const std::string& prModulo);

private:
    std::string FModulo;
    const std::string* FAnterior;
    TFBConnection* FConexao = nullptr;   // the consulting connection made read-only, if any
};

}  // namespace ondrel
