#pragma once
// Closings of the periodic eSocial events: the current closing of a company and month, the list
// of closings, and the consultation of closings and contingency requests built from a filter.
#include <string>

#include "esocial/uFecReabEventosPeriodicosDB.h"

namespace ondrel {

// The filter of the consultation: one company (used when above zero), else a condition on
// BDCODEMP from the host's company selection (used when not empty), and a competence month (used
// when above zero and a company filter is in force).
class TFiltroFechamento_eSocial : public TObject {
public:
    std::string ClassName() const override { return "TFiltroFechamento_eSocial"; }
    int Empresa = 0;
    std::string Empresas;
    int Referencia = 0;
};

class TFecReabEventosPeriodicosMGR : public TFecReabEventosPeriodicos {
public:
    using TFecReabEventosPeriodicos::TFecReabEventosPeriodicos;
    ~TFecReabEventosPeriodicosMGR() override;
    std::string ClassName() const override { return "TFecReabEventosPeriodicosMGR"; }
    // Dataset "tbKRH_ESOCIAL_FECHAMENTO" on dmRHCadastro when prCad, else dmRHConsulta.
    static TFecReabEventosPeriodicosMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    TFiltroFechamento_eSocial* Filtro() const { return FFiltro; }
    void SetFiltro(TFiltroFechamento_eSocial* prFiltro);

    // The current (highest-numbered) closing row of the company and month.
    void SelectDadosFecReab(int prEmpresa, int prRef);
    // The same with the company's and the user's names (a closing whose user is gone is not found).
    void SelectFechamentoEmpresa(int prEmpresa, int prRef);
    // Every closing, of the companies of the condition on BDCODEMP when one is given.
    void SelectConsulta(const std::string& prEmpresa);
    // The text (not run) of the consultation of closings and contingency requests of the filter.
    std::string GetFiltro();

private:
    TFiltroFechamento_eSocial* FFiltro = nullptr;
};

}  // namespace ondrel
