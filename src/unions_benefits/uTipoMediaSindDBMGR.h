#pragma once
// Types of averages (KRH_BASE_TIPO_MEDIASSIND).
#include <string>

#include "unions_benefits/uTipoMediaSindDB.h"

namespace ondrel {

class TTipoMediaSindMGR : public uTipoMediaSindDB::TTipoMediaSind {
public:
    using uTipoMediaSindDB::TTipoMediaSind::TTipoMediaSind;
    std::string ClassName() const override { return "TTipoMediaSindMGR"; }
    // Dataset "tbTipoMediasSind", post mode 0; dmRHCadastro when prCad, else dmRHConsulta.
    static TTipoMediaSindMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The consultation of one type (code 0 selects type 0 only) with the descriptions of its
    // classifications' pay items and of its weekly-rest type; the grouping flag reads "FALSE"
    // when the type has no weekly-rest type.
    void Select_Consulta(int prCodTipo);
    // The same for a condition on BDCODTMS (empty: every type).
    void Select_Consulta(const std::string& prTipos);
    // Code and description of a type (0: every type).
    void Select_Edit(int prTipo);

private:
    static std::string SQLConsultaTipoMediaSind();
};

}  // namespace ondrel
