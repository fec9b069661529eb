#pragma once
// Correction objects that reach an employee's record: the company and the employee; for the
// admission's time-table inconsistency (56) also the time plan and the time table.
#include <string>

#include "esocial/uCtrlCorrecaoInconf_RH.h"

namespace ondrel {

class TCtrlCorrecaoInconf_ColDia : public TCtrlCorrecaoInconf_RH {
public:
    using TCtrlCorrecaoInconf_RH::TCtrlCorrecaoInconf_RH;
    std::string ClassName() const override { return "TCtrlCorrecaoInconf_ColDia"; }
    // "Empresa:" (companies), then "Colaborador:" (employee contract) under it.
    void BuscaListaCampos(TListaFieldMontaCampos* prLista) override;
};

class TCtrlCorrecaoInconf_S2200_56 : public TCtrlCorrecaoInconf_ColDia {
public:
    using TCtrlCorrecaoInconf_ColDia::TCtrlCorrecaoInconf_ColDia;
    std::string ClassName() const override { return "TCtrlCorrecaoInconf_S2200_56"; }
    // The two fields above, then "Plano de horários:" and "Quadro:" under it.
    void BuscaListaCampos(TListaFieldMontaCampos* prLista) override;
};

}  // namespace ondrel
