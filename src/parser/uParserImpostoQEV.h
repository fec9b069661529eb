#pragma once
// The tax-formula parser of the framework, base of the HR and configurable-report parsers: the
// formula parser with the payroll kind, the employee filter of the calculation, a dataset for
// ad-hoc statements, the GPS calculation object and the inconsistency list.
#include <string>

#include "core/uRHTypes.h"
#include "parser/uParserFormulaQEV.h"

namespace ondrel {

class TCALCGPS_OBJ;
class TInconsistencias_QEV;
class TSQLMGR;

class TParserImpostoQEV : public TParserFormulaQEV {
public:
    explicit TParserImpostoQEV(TComponent* AOwner);
    ~TParserImpostoQEV() override;
    std::string ClassName() const override { return "TParserImpostoQEV"; }

    void SetTipoFolha(TTipoCalculoRH prTipoFolha) { FTipoFolha = prTipoFolha; }

    // The GPS calculation object: made by the virtual CriaObjCalcGps on first use, owned by the
    // parser and kept in FCalculoGps.
    virtual TCALCGPS_OBJ* CriaObjCalcGps(TComponent* AOwner);
    TCALCGPS_OBJ* CalculoGps();

    // The inconsistency list of the evaluation; nil until set; not owned unless its owner is
    // the parser.
    TInconsistencias_QEV* Inconsistencia_QEV() const { return FInconsistencia_QEV; }
    void SetInconsistencia_QEV(TInconsistencias_QEV* Value) { FInconsistencia_QEV = Value; }

    std::string FColaboradores;                // employee filter fragment of the calculation
    TTipoCalculoRH FTipoFolha = tcalcTodos;
    TSQLMGR* FDaoCalculaFormula = nullptr;     // owned by the parser
    TCALCGPS_OBJ* FCalculoGps = nullptr;

private:
    TInconsistencias_QEV* FInconsistencia_QEV = nullptr;
};

}  // namespace ondrel
