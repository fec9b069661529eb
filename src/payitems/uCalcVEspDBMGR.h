#pragma once
// Manager of the mirror pay items of calculation items (KRH_BASE_TCALCVESP): the consultations
// with descriptions, the mirrors of the regular or of the one-off calculation types for a
// calculation, the insertion and deletion of mirror rows, and the mirror pay item of a
// classification among the rows opened for a calculation.
#include <string>

#include "core/uRHTypes.h"
#include "payitems/uCalcVEspDB.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

class TCalcVEspMGR : public TMgrFamiliaRH<TCalcVEspMGR, TCalcVEsp> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TCalcVEspMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TCALCVESP";
    static constexpr const char* kDataSet = "tbCalcVEsp";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;

    // CreateMgr(prOwner, prCad): "dmRHCadastro" when prCad, else "dmRHConsulta".
    using TMgrFamiliaRH::CreateMgr;
    // A second manager on the query data module ("tbCalcVEsp2"), beside the first.
    static TCalcVEspMGR* CreateMgr2(TComponent* prOwner);

    // The mirror rows (of one calculation type and one base pay item when not 0) with the mirror
    // pay item's description BDDESCVER and the calculation item's BDDESCCIT.
    void SelectConsulta(int prCodCTP, int prCodVer);
    // The mirror rows (of one calculation type when not 0) with the type's description and those
    // of the base and mirror pay items (BDDESCVERBASE, BDDESCVERESP).
    void SelectConsulta2(int prCodCTP);
    // The mirrors of the regular calculation types in the set (every regular type when the set
    // names none of 1 to 9), with the item's formula and classification.
    void SelectCalc(const TTipoCalculosRH& prTipoCalculos);
    // The same for the calculation items of one-off calculation types.
    void SelectCalc_FA(const TTipoCalculosRH& prTipoCalculos);
    void InsertVEsp(int prCodCtp, int prCodCit, int prCodVer, int prCodVerEsp, const std::string& prFormulaBase);
    // Deletes the mirrors of a base pay item, in one calculation type or (prCodCtp 0) in all.
    void DeleteVEsp(int prCodVer, int prCodCtp);
    // Among the rows opened by SelectCalc or SelectCalc_FA: the mirror pay item of the first row,
    // in classification order, whose BDCLASSCIT begins with the text; 0 when none. The manager
    // stays on the first row at or after the text.
    int GetVerbaPorClassificacao(const std::string& prClassificacao);
    std::string GetDESCVER();
    std::string GetFORMCIT();
};

}  // namespace ondrel
