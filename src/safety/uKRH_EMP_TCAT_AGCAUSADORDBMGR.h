#pragma once
// Causing agents of the accident reports (KRH_EMP_TCAT_AGCAUSADOR).
#include <string>

#include "safety/uCATDetalhes_Interno.h"
#include "safety/uKRH_EMP_TCAT_AGCAUSADORDB.h"

namespace ondrel {

class TKRH_EMP_TCAT_AGCAUSADORMGR
    : public TMgrDetalheCAT<TKRH_EMP_TCAT_AGCAUSADORMGR, TKRH_EMP_TCAT_AGCAUSADOR> {
public:
    using TMgrDetalheCAT::TMgrDetalheCAT;
    std::string ClassName() const override { return "TKRH_EMP_TCAT_AGCAUSADORMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCAT_AGCAUSADOR";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCAT_AGCAUSADOR";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr const char* kPrefixo = "Agente causador CAT";
    static constexpr const char* kTela = "TfrLancamentoCATAgCausador";
    using TMgrFamiliaRH::CreateMgr;

    TEdit_Codigo_Search* GetCODEMPMGR() const { return FCODEMP_MGR; }
    TEdit_Codigo_Search* GetCHAVEMGR() const { return FCHAVE_MGR; }
    TEdit_Codigo_Search* GetCODCOLMGR() const { return FCODCOL_MGR; }

    // As for the witnesses, but without a report number the employee's highest one (1 when the
    // employee has none) is proposed.
    void CarregaDadosLancamentoCAT(TEdit_Codigo_Search* prCODEMP, TEdit_Codigo_Search* prCHAVE,
                                   TEdit_Codigo_Search* prCODCOL, TPanel* prNOMEEMPRESA);
    // One employee's agents with their descriptions, of one report when the number is above 0.
    void Select_Consulta(int prEmp, int prCol, int prChaveCAT);
};

}  // namespace ondrel
