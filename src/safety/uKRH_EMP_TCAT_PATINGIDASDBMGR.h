/*
 * Binds the body part table to the shared manager templates: the constants name the table, data
 * set, family, message prefix and screen, while the key edits come from the base class. The loader
 * passes those keys to an entry screen, and the consultation takes its keys as plain numbers
 * instead.
 */
#pragma once
// Injured body parts of the accident reports (KRH_EMP_TCAT_PATINGIDAS).
#include <string>

#include "safety/uCATDetalhes_Interno.h"
#include "safety/uKRH_EMP_TCAT_PATINGIDASDB.h"

namespace ondrel {

class TKRH_EMP_TCAT_PATINGIDASMGR
    : public TMgrDetalheCAT<TKRH_EMP_TCAT_PATINGIDASMGR, TKRH_EMP_TCAT_PATINGIDAS> {
public:
    using TMgrDetalheCAT::TMgrDetalheCAT;
    std::string ClassName() const override { return "TKRH_EMP_TCAT_PATINGIDASMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCAT_PATINGIDAS";
    static constexpr const char* kDataSet = "tbKRH_EMP_TCAT_PATINGIDAS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr const char* kPrefixo = "Partes atingidas CAT";
    static constexpr const char* kTela = "TfrLancamentoCATPCorpoAtingida";
    using TMgrFamiliaRH::CreateMgr;

    TEdit_Codigo_Search* GetCODEMPMGR() const { return FCODEMP_MGR; }
    // Can be null: the loader tests this pointer before reading it, and callers need the same
    // test.
    TEdit_Codigo_Search* GetCHAVEMGR() const { return FCHAVE_MGR; }
    TEdit_Codigo_Search* GetCODCOLMGR() const { return FCODCOL_MGR; }

    void CarregaDadosLancamentoCAT(TEdit_Codigo_Search* prCODEMP, TEdit_Codigo_Search* prCHAVE,
                                   TEdit_Codigo_Search* prCODCOL, TPanel* prNOMEEMPRESA);
    void Select_Consulta(int prEmp, int prCol, int prChave);
};

}  // namespace ondrel
