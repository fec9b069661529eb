#pragma once
// The GPS (social-security collection) calculation base of the framework: the selection that a
// caller prepares (previews, company, payroll kind, months, employee and autonomous-worker
// filters, report flags), the edits that decide whether employees and autonomous workers are
// calculated, and the run that returns the apportionment as a client dataset.
#include <string>

#include "core/uRHTypes.h"
#include "framework/Classes.h"

namespace ondrel {

class TClientDataSet;
class TComboBox;

class TCalculoGPSQEV : public TComponent {
public:
    explicit TCalculoGPSQEV(TComponent* AOwner) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TCalculoGPSQEV"; }

    // Whether employees and autonomous workers are calculated.
    virtual bool CalculaCol() { return true; }
    virtual bool CalculaAut() { return true; }

    // Runs the calculation and returns its dataset (indexed by
    // "BDCODEMP;BDTIPOREG;BDCODCOL;BDCODTER"), owned by the caller.
    virtual TClientDataSet* ExecutaCalcGps(bool prColaboradores, bool prAutonomos);

    TComponent* FEdCodCol = nullptr;   // employee edit of the selection
    TComponent* FEdCodAut = nullptr;   // autonomous-worker edit of the selection

    bool FPrevia = false;              // preview run
    bool FSefip = false;
    std::string FFiltroEmp;            // company condition, e.g. "emp.BDCODEMP = 1"
    TComboBox* FComboTipoCalculo = nullptr;
    int FFiltroRef = 0;                // competence month yyyymm (0: any)
    int FFiltroRefPagto = 0;           // payment month yyyymm
    bool FRelatorioESocial = false;
    TTipoComboCalc FFiltroTipoCalc = ccTodos;
    int FTipoGps = 1;                  // 1 monthly, 2 thirteenth salary
    int FSitCol = 0;                   // employee situation filter
    std::string FJoinCol;              // employee multi-selection join fragment
    std::string FFiltroCol;            // employee condition on BDCODCOL
    std::string FFiltroAut;            // autonomous-worker condition on BDCODTER
    bool FRelatorio5011 = false;
};

// The GPS calculation object that the parsers create (CriaObjCalcGps).
class TCALCGPS_OBJ : public TCalculoGPSQEV {
public:
    explicit TCALCGPS_OBJ(TComponent* AOwner) : TCalculoGPSQEV(AOwner) {}
    std::string ClassName() const override { return "TCALCGPS_OBJ"; }
};

}  // namespace ondrel
