#pragma once
// The GPS (social-security collection) calculation base of the framework: the selection that a
// caller prepares (previews, company, payroll kind, months, employee and autonomous-worker
// filters, report flags), the edits that decide whether employees and autonomous workers are
// calculated, and the run that returns the month's guide as a client dataset.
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

    // The guide of each selected company, from the stored results of the month: employees (and
    // pro-labore contributors) when prColaboradores and CalculaCol, autonomous workers when
    // prAutonomos and CalculaAut. The dataset, owned by the caller and indexed by
    // "BDCODEMP;BDTIPOREG;BDCODCOL;BDCODTER", holds per company one row BDTIPOREG 0 (the guide)
    // and one row BDTIPOREG 9 per worker with results (employees with BDCODTER 0, autonomous
    // workers with BDCODCOL 0). Its columns are described in uCalculoGPSQEV.cpp.
    // Which results it reads: FTipoGps 2 or cc13Salario the 13th-salary payroll; otherwise by
    // FFiltroTipoCalc: ccTodos the normal, intermittent, complementary and 13th-complement
    // payrolls and the autonomous workers' services, ccFolhaNormal the normal and intermittent
    // payrolls and the services, ccFerias the vacation paid inside the payroll,
    // ccFolhaComplementar the complementary payroll, ccComp13Salario the complement of the 13th
    // salary; other kinds withhold no INSS of their own and give the companies' rows with zeros.
    // The results are those of competence FFiltroRef or, when it is 0, those paid in FFiltroRefPagto.
    // Company, employee and autonomous-worker filters are conditions on codes; any other text is
    // refused (Exception) before a statement runs.
    virtual TClientDataSet* ExecutaCalcGps(bool prColaboradores, bool prAutonomos);

    TComponent* FEdCodCol = nullptr;   // employee edit of the selection
    TComponent* FEdCodAut = nullptr;   // autonomous-worker edit of the selection

    bool FPrevia = false;              // preview run
    bool FSefip = false;
    std::string FFiltroEmp;            // company condition, e.g. "emp.BDCODEMP = 1" (empty: all)
    TComboBox* FComboTipoCalculo = nullptr;
    int FFiltroRef = 0;                // competence month yyyymm (0: by payment month)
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
