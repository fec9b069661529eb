#pragma once
// Older model of health plans: the age brackets of a health-plan code per plan and competence
// month (KRH_BASE_TFAIXA_CONV_SAUDE).
#include <string>

#include "unions_benefits/uFaixaConvenioSaudeDB.h"

namespace ondrel {

class TFaixaConvenioSaudeMGR : public TFaixaConvenioSaude {
public:
    using TFaixaConvenioSaude::TFaixaConvenioSaude;
    std::string ClassName() const override { return "TFaixaConvenioSaudeMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbFaixaConvSaude", post mode 0.
    static TFaixaConvenioSaudeMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The brackets of order prValor under the condition prWhere (a leading "AND" dropped; empty:
    // the order alone).
    void SelectEdit(int prValor, const std::string& prWhere);
    // The brackets of exactly that plan, code and month, by age.
    void SelectFaixasConvenio(int prPlano, int prConvenio, int prReferencia);
    // The same with the operator's name (BDDESCOP) and an empty BDDESCTIPO.
    void SelectConsultaFaixas(int prPlano, int prConvenio, int prReferencia);
    // Plan, code, month, age and value; each code filters when not 0.
    void SelectFaixasReferenciaConvenio(int prPlano, int prConvenio, int prReferencia);
    // The bracket tables (plan, code, month, operator name); each code filters when not 0.
    void SelectReferenciasConvenio(int prPlano, int prConvenio);
    // The brackets in force the month before prReferencia, under a condition of our own classes.
    void SelectFaixasConveniosMesAntRef(const std::string& prConvenios, int prReferencia);
    // Deletes the brackets of the month that meet the condition (empty: every bracket of the month).
    void DeleteFaixasConveniosRef(const std::string& prConvenios, int prReferencia);
};

}  // namespace ondrel
