#pragma once
// Mirror check of a calculation's pay items: every calculated pay item of the salary,
// additional, weekly-rest, overtime and allowance groups, and of the 13th salary and its
// complement, must be the base pay item of a mirror row of the calculation types being
// calculated. Each one that is not becomes a warning of the calculation's inconsistency list,
// once until the warnings are flushed; the flush writes them as one entry of the action log,
// titled with the caption of the nearest form above the owner.
#include <memory>
#include <string>

#include "core/uRHTypes.h"
#include "framework/Classes.h"

namespace ondrel {

class TInconsistencias_QEV;
class TVerbasCalc;
class TCalcVEspMGR;
class TLogEvent;
class TStringList;

// The classification codes the check covers: four level-2 classes (salaries, additionals, weekly
// rest, overtime) and the level-3 classes of salaries, allowances and the 13th salary and its
// complement (plain, under maternity leave at the company's charge, work accident, sickness).
extern const char* const cVERBAS_CLASS[28];

class TVerificaEspelhosVerba : public TComponent {
public:
    explicit TVerificaEspelhosVerba(TComponent* AOwner);
    ~TVerificaEspelhosVerba() override;
    std::string ClassName() const override { return "TVerificaEspelhosVerba"; }

    // The calculation's list (not owned), the calculated pay items (not owned), the company for
    // the action log and the calculation types being calculated.
    TInconsistencias_QEV* Inconsistencia() const { return FInconsistencias; }
    void SetInconsistencia(TInconsistencias_QEV* prValor) { FInconsistencias = prValor; }
    TVerbasCalc* Verbas() const { return FVerbas; }
    void SetVerbas(TVerbasCalc* prValor) { FVerbas = prValor; }
    int CodEmp() const { return FCodEmp; }
    void SetCodEmp(int prValor) { FCodEmp = prValor; }
    const TTipoCalculosRH& TipoCalc() const { return FTipoCalc; }
    void SetTipoCalc(const TTipoCalculosRH& prValor) { FTipoCalc = prValor; }

    // The caption of the nearest form among the owner and its owners; empty when none.
    const std::string& TituloProcesso() const { return FTituloProcesso; }
    // The warning lines gathered since the last flush.
    const TStringList& TextoLog() const { return *FTextoLog; }

    // Checks every calculated pay item against the mirrors of the calculation types.
    void Execute();
    // Writes the gathered warnings as one action-log entry and empties them; nothing when there
    // are none.
    void Finaliza();

private:
    void Inicializa();
    void ReportaVerba(int prCodVer, const std::string& prDescVer);

    TInconsistencias_QEV* FInconsistencias = nullptr;
    TVerbasCalc* FVerbas = nullptr;
    TCalcVEspMGR* FDAOCalcVEsp = nullptr;   // owned by the checker as a component
    // The entry of the last flush: the checker's alone (not owned by the form, which would free
    // it a second time).
    std::unique_ptr<TLogEvent> FLogEvent;
    std::unique_ptr<TStringList> FTextoLog;
    int FCodEmp = 0;
    TTipoCalculosRH FTipoCalc;
    TComponent* FOwner = nullptr;
    TComponent* FForm = nullptr;
    std::string FTituloProcesso;
};

}  // namespace ondrel
