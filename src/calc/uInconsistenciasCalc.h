/*
 * Carries one employee's calculation figures between the code that sets them and the code that
 * reads them. The setters store what they are given, without checks and without deriving one
 * figure from another. An instance reused for another employee needs Clear first, or figures not
 * set again keep their earlier values.
 */
#pragma once
// The calculation summary of the employee being calculated, filled and read by the host's payroll
// loop through the calculation context.
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"

namespace ondrel {

class TInconsistenciasCalc : public TObject {
public:
    TInconsistenciasCalc() { Clear(); }
    std::string ClassName() const override { return "TInconsistenciasCalc"; }

    // Also serves as the constructor's initialisation: the fields have no initialisers of their
    // own, so a new field must be reset here too.
    void Clear() {
        FCalculou = false;
        FQtdeVerbas = 0;
        FLiquidoFolha = Currency();
        FDiasSituacaoMes = 0;
        FDiasFeriasMes = Currency();
        FSalBase = Currency();
        FTemSalHorEsp = false;
    }

    bool Calculou() const { return FCalculou; }
    void SetCalculou(bool v) { FCalculou = v; }
    int QtdeVerbas() const { return FQtdeVerbas; }
    void SetQtdeVerbas(int v) { FQtdeVerbas = v; }
    Currency LiquidoFolha() const { return FLiquidoFolha; }
    void SetLiquidoFolha(Currency v) { FLiquidoFolha = v; }
    int DiasSituacaoMes() const { return FDiasSituacaoMes; }
    void SetDiasSituacaoMes(int v) { FDiasSituacaoMes = v; }
    // Currency rather than int, so fractions of a day can be kept.
    Currency DiasFeriasMes() const { return FDiasFeriasMes; }
    void SetDiasFeriasMes(Currency v) { FDiasFeriasMes = v; }
    Currency SalBase() const { return FSalBase; }
    void SetSalBase(Currency v) { FSalBase = v; }
    bool TemSalHorEsp() const { return FTemSalHorEsp; }
    void SetTemSalHorEsp(bool v) { FTemSalHorEsp = v; }

private:
    bool FCalculou;
    int FQtdeVerbas;
    Currency FLiquidoFolha;
    int FDiasSituacaoMes;
    Currency FDiasFeriasMes;
    Currency FSalBase;
    bool FTemSalHorEsp;
};

}  // namespace ondrel
