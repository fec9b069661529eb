#pragma once
// Witnesses of the accident reports (KRH_EMP_TCAT_TESTEMUNHA): the consultation, held in memory or
// bound to the table, and the loading of the entry screen.
#include <string>

#include "framework/StdCtrls.h"
#include "safety/uCATDetalhes_Interno.h"
#include "safety/uKRH_EMP_TCAT_TESTEMUNHADB.h"

namespace ondrel {

class TKRH_EMP_TCAT_TESTEMUNHAMGR
    : public TMgrDetalheCAT<TKRH_EMP_TCAT_TESTEMUNHAMGR, TKRH_EMP_TCAT_TESTEMUNHA> {
public:
    using TMgrDetalheCAT::TMgrDetalheCAT;
    std::string ClassName() const override { return "TKRH_EMP_TCAT_TESTEMUNHAMGR"; }
    static constexpr const char* kTabela = "KRH_EMP_TCAT_TESTEMUNHA";
    static constexpr const char* kDataSet = "TBKRH_EMP_TCAT_TESTEMUNHA";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Empresa;
    static constexpr const char* kPrefixo = "Testemunha CAT";
    static constexpr const char* kTela = "TfrLancamentoCATTestemunhas";
    using TMgrFamiliaRH::CreateMgr;

    TEdit_Codigo_Search* getCODEMPMGR() const { return FCODEMP_MGR; }
    TEdit_Codigo_Search* getCHAVEMGR() const { return FCHAVE_MGR; }
    TEdit_Codigo_Search* getCODCOLMGR() const { return FCODCOL_MGR; }

    // The entry screen's edits from the report of this manager's edits; the report number 0
    // without one. The panel is not written.
    void CarregaDadosLancamentoCAT(TEdit_Codigo_Search* prCODEMP, TEdit_Codigo_Search* prCHAVE,
                                   TEdit_Codigo_Search* prCODCOL, TPanel* prNOMEEMPRESA);

    static std::string GetSQLConsultaCAT_Testemunhas(const std::string& prWhere);
    // The witnesses with their city and state; prWhere is the screen's condition as it stands.
    // The first holds the rows in memory only, the second binds them to the table.
    void GetConsultaCAT_Testemunhas(const std::string& prWhere);
    void GetConsultaCAT_Testemunhas_Normal(const std::string& prWhere);
    void SelectConsultaCAT_Testemunha(const Variant& prCodEmp, const Variant& prChave) {}

    // The witness edits of the entry screen from the registration of the employee of this
    // manager's edits: name, CEP, number, telephone (the mobile one when the employee has no
    // landline), street type, street, district, and the city unless the address has no number.
    void SetPesquisaColParaEdits(TComponent* prOwner, TEdit* edNOMETES, TEdit* edCEPTES, TEdit* edFONETES,
                                 TEdit* edNUMTES, TEdit* edDDDTES, TComboBox* prLogr, TEdit* prEndereco,
                                 TEdit* prBairro, TEdit* prNumero, TEdit_Codigo_Search* prCidade);
};

}  // namespace ondrel
