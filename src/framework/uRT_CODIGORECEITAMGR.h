#pragma once
// Receipt codes of labour-claim payments: the social-security codes (TRT_CODIGORECEITA) and the
// income-tax codes (TRT_CODIGORECEITA_IRRF), one by its code for the code edits that name it.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/TRT_CODIGORECEITA.h"
#include "records/TRT_CODIGORECEITA_IRRF.h"

namespace ondrel {

class TRT_CODIGORECEITAMGR : public TTabela_TRT_CODIGORECEITA {
public:
    using TTabela_TRT_CODIGORECEITA::TTabela_TRT_CODIGORECEITA;
    std::string ClassName() const override { return "TRT_CODIGORECEITAMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbRTCodigoReceita".
    static TRT_CODIGORECEITAMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The code prCodReceita (empty when there is none).
    void Select(int prCodReceita);
};

class TRT_CODIGORECEITA_IRRFMGR : public TTabela_TRT_CODIGORECEITA_IRRF {
public:
    using TTabela_TRT_CODIGORECEITA_IRRF::TTabela_TRT_CODIGORECEITA_IRRF;
    std::string ClassName() const override { return "TRT_CODIGORECEITA_IRRFMGR"; }
    // dmRHCadastro when prCad, else dmRHConsulta; dataset "tbRTCodigoReceitaIRRF".
    static TRT_CODIGORECEITA_IRRFMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The code prCodReceita (empty when there is none).
    void Select(int prCodReceita);
};

}  // namespace ondrel
