#pragma once
// The itineraries employees use by weekday (KRHF_EMP_TITICOL): the screens' plan, and the
// calculation's itineraries in force at a month with their fares.
#include <string>

#include "core/uRHTypes.h"
#include "unions_benefits/uItiColDB.h"

namespace ondrel {

class TItiColMGR : public TItiCol {
public:
    using TItiCol::TItiCol;
    std::string ClassName() const override { return "TItiColMGR"; }
    // dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tbItiCol"; post mode 0 / 3.
    static TItiColMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TItiColMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    // Writes one weekday row of a plan (prHora "hh:mm").
    void PostItiCol(int prEmp, int prCol, int prRef, int prIti, int prDiaSem, int prQtd, const std::string& prHora,
                    const std::string& prCartaoVT);
    void DeleteItiCol(int prEmp, int prCol, int prRef, int prIti, int prDiaSem, const std::string& prHorario);
    // The row of those codes; a one-digit hour typed with a leading blank is found with a zero.
    void Select_Status(int prEmp, int prCol, int prRef, int prIti, int prDiaSem, const std::string& prHorario);
    void Select_Grid(int prEmpresa, int prColaborador, int prRef, int prCodIti);
    void Select_Navegacao(int prEmpresa, int prColaborador);
    // With company, employee and itinerary names; company or employee 0: all.
    void Select_Consulta(int prEmp, int prCol, int prRef);
    // The itineraries in force at prRef of the employees of the filters (conditions on the plain
    // BDCODEMP and BDCODCOL, or the multi-selection join), with each itinerary's fare of the month,
    // ordered by company and employee.
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef);
    // Employees with their itineraries in force and each itinerary's fare of the month, among the
    // employees of the situation filter; the three further filters are not used.
    void Select_BeneficioVT(const std::string& prEmp, const std::string& prCol, const std::string& prFiltro3,
                            const std::string& prFiltro4, const std::string& prFiltro5,
                            TSituacaoFuncionario prSitFun, int prReferencia);
    // The fare of the current row of the calculation select; 0 when the open rows have none.
    double GetVALITI();
};

}  // namespace ondrel
