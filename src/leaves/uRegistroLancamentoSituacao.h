#pragma once
// What the leave entry controller asks of the layers above it, filled by them at load time: the
// vacation that a leave interrupts and the rewriting of the vacations around it (vacations), and
// the employee's final termination (terminations). Nothing registered: the employee is never on
// vacation and never terminated.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TInconsistencias_QEV;

class IFeriasLancamentoSituacao {
public:
    virtual ~IFeriasLancamentoSituacao() = default;
    // Loads the employee's vacations whose enjoyment covers the date; true when one does. The
    // dates below read the first of them.
    virtual bool Select_TemSituacao(int prCodEmp, int prCodCol, TDateTime prData) = 0;
    virtual bool TemFerias() = 0;
    virtual TDateTime IniPerAquis() = 0;
    virtual TDateTime FimPerAquis() = 0;
    virtual TDateTime IniPerGozo() = 0;
    virtual TDateTime FimPerGozo() = 0;
    // The statements that split the vacations running at the leave start around the employee's
    // leaves with this one ending prDataFimSit (Grava), or lay them out again without it
    // (Deleta), appended to prScript; nothing is written. GravaLogs writes their log in the
    // caller's save; once it committed, ConcluiGravacao raises their eSocial events (and writes
    // the log GravaLogs did not); DescartaGravacao forgets them.
    virtual void MontaGravaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit, TDateTime prDataFimSit,
                                    std::vector<std::string>& prScript) = 0;
    virtual void MontaDeletaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit,
                                     std::vector<std::string>& prScript) = 0;
    virtual void GravaLogs() = 0;
    virtual void ConcluiGravacao() = 0;
    virtual void DescartaGravacao() = 0;
    virtual void SetInconsistencias(TInconsistencias_QEV* prInconsistencias) = 0;
};

using TFabricaFeriasLancamentoSituacao = std::function<std::unique_ptr<IFeriasLancamentoSituacao>(TComponent* prOwner)>;
void RegistraFeriasLancamentoSituacao(TFabricaFeriasLancamentoSituacao prFabrica);
// None while the vacation layer is not loaded.
std::unique_ptr<IFeriasLancamentoSituacao> CriaFeriasLancamentoSituacao(TComponent* prOwner);

// The employee's final terminations: how many rows there are, and the termination date of the
// first in prData.
using TRescisaoLancamentoSituacao = std::function<int(TComponent* prOwner, int prCodEmp, int prCodCol, TDateTime& prData)>;
void RegistraRescisaoLancamentoSituacao(TRescisaoLancamentoSituacao prFuncao);
int RescisaoLancamentoSituacao(TComponent* prOwner, int prCodEmp, int prCodCol, TDateTime& prData);

}  // namespace ondrel
