#pragma once
// Age bands of health-plan agreements (KRH_BASE_FAIXAS_CONVENIOS).
#include <string>

#include "framework/Currency.h"

#include "unions_benefits/uKRH_BASE_FAIXAS_CONVENIOSDB.h"

namespace ondrel {

class TKRH_BASE_FAIXAS_CONVENIOSMGR : public TKRH_BASE_FAIXAS_CONVENIOS {
public:
    using TKRH_BASE_FAIXAS_CONVENIOS::TKRH_BASE_FAIXAS_CONVENIOS;
    std::string ClassName() const override { return "TKRH_BASE_FAIXAS_CONVENIOSMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbKRH_BASE_FAIXAS_CONVENIOS"; post mode 0 / 3.
    static TKRH_BASE_FAIXAS_CONVENIOSMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TKRH_BASE_FAIXAS_CONVENIOSMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);

    // The bands of an agreement in force at a month (its latest band table not after it), with the
    // agreement's fee-by-formula flag; prFiltrarTipoFaixa leaves out fees recorded without age.
    void SelectFaixas(int prPlano, int prOperadora, int prConvenio, int prReferencia, bool prFiltrarTipoFaixa);
    // Every band table of an agreement; a month other than 0 keeps those not after it.
    void SelectConsultaFaixas(int prPlano, int prOperadora, int prConvenio, int prReferencia);
    // The bands each company of the filter (a condition on BDCODEMP; empty: all) applies at prRef.
    void Select_Calculo(const std::string& prEmp, int prRef);
    // The bands due for a raise at prRef (VW_KRH_BASE_AUMENTOFAIXASCONV) when prRef is not 0, of
    // the plan, agreement type and operator and agreement conditions given (each only when given).
    void SelectAumentoFaixas(int prPlano, const std::string& prOper, const std::string& prConv, int prTipoConv,
                             int prRef);
    // Records an imported fee of a member (prTipo 1) as a band without age when no band of the
    // member's agreement already holds it: 0 nothing to record, 1 a band holds it, 2 recorded.
    int GravaValMensalidade(int prTipo, int prCodEmp, int prCodCol, int prCodDep, int prConvenio, int prOperadora,
                            int prConvPlanoSaude, int prReferencia, Currency prValMensalidade);
    // Deletes the bands of the codes other than 0 (and of agreements of type prTipoConv); every
    // argument 0 is refused with an exception, nothing deleted.
    void DeleteFaixasConveniosRef(int prPlaOper, int prOper, int prConv, int prTipoConv, int prRef);
};

}  // namespace ondrel
