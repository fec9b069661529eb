#pragma once
// The eSocial events that undoing a collective vacation raises for each employee: the exclusion
// of the temporary-leave event the vacation sent, and the admission (or, for a non-employee, the
// start of work) event sent again. What each event sends belongs to the eSocial layer, which
// registers its executors at load time; without one a call does nothing. The executors run inside
// the caller's transaction, so a failure undoes the rows the caller changed with them.
#include <functional>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/uevtTabRubricaMirto.h"

namespace ondrel {

// The kinds of eSocial file an exclusion names (the framework's numbering).
enum TTipoArquivoeSocial : int { taesS2230AfastTemp = 29 };

class TevtExclusaoMirto : public TComponent {
public:
    explicit TevtExclusaoMirto(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TevtExclusaoMirto"; }

    void SetCodigoEmpresa(int prCodigo) { FCodigoEmpresa = prCodigo; }
    void SetCodigoColaborador(int prCodigo) { FCodigoColaborador = prCodigo; }
    int GetCodigoEmpresa() const { return FCodigoEmpresa; }
    int GetCodigoColaborador() const { return FCodigoColaborador; }
    TDateTime FDataAfastamento;   // start of the leave whose event is excluded

    // Excludes the event of the given kind for the current employee and leave start.
    void Execute(TTipoArquivoeSocial prTipo);

private:
    int FCodigoEmpresa = 0;
    int FCodigoColaborador = 0;
};

// The admission event of an employee (and, as TevtTSVInicioMirto, the start-of-work event of a
// non-employee), sent again from FDataEvento.
class TevtAdmissaoMirto : public TevtPadraoQEV {
public:
    explicit TevtAdmissaoMirto(TComponent* AOwner = nullptr) : TevtPadraoQEV(AOwner) {}
    std::string ClassName() const override { return "TevtAdmissaoMirto"; }

    void SetCodigoEmpresa(int prCodigo) { FCodigoEmpresa = prCodigo; }
    void SetCodigoColaborador(int prCodigo) { FCodigoColaborador = prCodigo; }
    int GetCodigoEmpresa() const { return FCodigoEmpresa; }
    int GetCodigoColaborador() const { return FCodigoColaborador; }
    bool FIsAdmissaoDep = false;   // raised by a dependent process, not by the admission itself

    // Sends the event for the employee (prTerceiro: for an autonomous worker).
    void ExecuteColCon_Terc(bool prTerceiro);

private:
    int FCodigoEmpresa = 0;
    int FCodigoColaborador = 0;
};

class TevtTSVInicioMirto : public TevtAdmissaoMirto {
public:
    explicit TevtTSVInicioMirto(TComponent* AOwner = nullptr) : TevtAdmissaoMirto(AOwner) {}
    std::string ClassName() const override { return "TevtTSVInicioMirto"; }
};

using TExecutorExclusaoESocial = std::function<void(const TevtExclusaoMirto& prEvento, TTipoArquivoeSocial prTipo)>;
// prEvento is a TevtAdmissaoMirto or a TevtTSVInicioMirto (ClassName tells them apart).
using TExecutorAdmissaoESocial = std::function<void(const TevtAdmissaoMirto& prEvento, bool prTerceiro)>;
// Registers (or, empty, removes) the executors.
void RegistraExecutorExclusaoESocial(TExecutorExclusaoESocial prExecutor);
void RegistraExecutorAdmissaoESocial(TExecutorAdmissaoESocial prExecutor);

}  // namespace ondrel
