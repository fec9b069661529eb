#pragma once
// Integrations that live in the upper layers (the web product's uploads, eSocial events), reached
// from the entry controllers below them through registries the upper layers fill at load time.
// A kind nobody registered is simply absent: the caller gets no object and skips the step.
#include <functional>
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

// An upload of records to the web product: the origin that names who sent them, the SQL
// condition that chooses them (built by our own classes from codes and date literals), and the
// two operations that queue them for the sending process.
class IUploadKalvoSocial {
public:
    virtual ~IUploadKalvoSocial() = default;
    virtual void SetOrigem(const std::string& prOrigem) = 0;
    virtual void SetFiltroSQL(const std::string& prFiltro) = 0;
    // Queues the chosen records; answers how many.
    virtual int GravaTabelaKalvoSocial() = 0;
    // Queues the deletion on the web product of the chosen records.
    virtual void ExcluiTabelaKalvoSocialFiltro() = 0;
    // The deletion in two steps around the caller's local delete: the chosen records' keys are
    // read before the rows go, and the deletion is queued only once the delete committed.
    // Uploads whose deletions carry no keys read nothing first.
    virtual void PreparaExclusaoFiltro() {}
    virtual void ConfirmaExclusao() { ExcluiTabelaKalvoSocialFiltro(); }
};

using TFabricaUploadKalvoSocial = std::function<std::unique_ptr<IUploadKalvoSocial>(TComponent* prOwner)>;
// By the upload class's name ("TClassKalvoSocial_Rescisao", ...).
void RegistraUploadKalvoSocial(const std::string& prClasse, TFabricaUploadKalvoSocial prFabrica);
// None when that class is not registered.
std::unique_ptr<IUploadKalvoSocial> CriaUploadKalvoSocial(const std::string& prClasse, TComponent* prOwner);

// The eSocial exclusion event (S-3000) of an employee's periods whose payroll calculations were
// deleted after an event date: generates the exclusions and answers the periods (mm/yyyy,
// separated by ", ") that already had an integrated closing.
class IEvtExclusaoMirto {
public:
    virtual ~IEvtExclusaoMirto() = default;
    virtual std::string ExecuteFolhasPosteriores(int prCodEmp, int prCodCol, TDateTime prDataEvento) = 0;
};

using TFabricaEvtExclusaoMirto = std::function<std::unique_ptr<IEvtExclusaoMirto>(TComponent* prOwner)>;
void RegistraEvtExclusaoMirto(TFabricaEvtExclusaoMirto prFabrica);
// None while no eSocial module is loaded.
std::unique_ptr<IEvtExclusaoMirto> CriaEvtExclusaoMirto(TComponent* prOwner);

// ---- The eSocial temporary-leave event (S-2230) of a vacation segment, raised when a vacation is
// split or joined by a leave: the event of the enjoyment that starts on the event date. None while
// no eSocial module is loaded.
class TInconsistencias_QEV;

class IEvtAfastTempMirto {
public:
    virtual ~IEvtAfastTempMirto() = default;
    // Findings go to prInconformidade when there is one.
    virtual void ExecuteColCon_Terc(int prCodigoEmpresa, int prCodigoColaborador, TDateTime prDataEvento,
                                    TInconsistencias_QEV* prInconformidade, bool prTerceiro) = 0;
};

using TFabricaEvtAfastTempMirto = std::function<std::unique_ptr<IEvtAfastTempMirto>(TComponent* prOwner)>;
void RegistraEvtAfastTempMirto(TFabricaEvtAfastTempMirto prFabrica);
std::unique_ptr<IEvtAfastTempMirto> CriaEvtAfastTempMirto(TComponent* prOwner);

}  // namespace ondrel
