#pragma once
// The pay-entry sheet layouts: the layouts (KRH_BASE_TPLANO_LPL), their pay-item columns
// (KRH_BASE_TPLANO_LPL_ITEM) and the layouts a company exported by month (KRH_EMP_BASE_EXPPLANLANC),
// with the readers of the tags an exported sheet's header carries ("Layout:#15;", "Qtd Colunas
// Auxiliares:#2", "CodContInterm:#7") and the matching of a returned sheet to its registration.
#include <string>

#include "records/KRH_BASE_TPLANO_LPL.h"
#include "records/KRH_BASE_TPLANO_LPL_ITEM.h"
#include "records/KRH_EMP_BASE_EXPPLANLANC.h"

namespace ondrel {

class TStrings;

class TPlanoLPlaLanc : public TTabela_KRH_BASE_TPLANO_LPL {
public:
    using TTabela_KRH_BASE_TPLANO_LPL::TTabela_KRH_BASE_TPLANO_LPL;
    std::string ClassName() const override { return "TPlanoLPlaLanc"; }
};

class TPlanoLPlaLancMGR : public TPlanoLPlaLanc {
public:
    using TPlanoLPlaLanc::TPlanoLPlaLanc;
    std::string ClassName() const override { return "TPlanoLPlaLancMGR"; }
    static TPlanoLPlaLancMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    void SelectConsulta();
    // The layout of the code; code 0 finds nothing.
    void Select_Edit(int prValor);
};

class TPlanoLPlaLanc_Item : public TTabela_KRH_BASE_TPLANO_LPL_ITEM {
public:
    using TTabela_KRH_BASE_TPLANO_LPL_ITEM::TTabela_KRH_BASE_TPLANO_LPL_ITEM;
    std::string ClassName() const override { return "TPlanoLPlaLanc_Item"; }
};

class TPlanoLPlaLanc_ItemMGR : public TPlanoLPlaLanc_Item {
public:
    using TPlanoLPlaLanc_Item::TPlanoLPlaLanc_Item;
    std::string ClassName() const override { return "TPlanoLPlaLanc_ItemMGR"; }
    static TPlanoLPlaLanc_ItemMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;
    // The columns of a layout (every layout for 0) with their pay item's description, inactive
    // flag, type and classification at the current reference month.
    void SelectConsulta(int prLayout);
};

class TExpPlanLancamento : public TTabela_KRH_EMP_BASE_EXPPLANLANC {
public:
    using TTabela_KRH_EMP_BASE_EXPPLANLANC::TTabela_KRH_EMP_BASE_EXPPLANLANC;
    std::string ClassName() const override { return "TExpPlanLancamento"; }
};

class TExpPlanLancamentoMGR : public TExpPlanLancamento {
public:
    using TExpPlanLancamento::TExpPlanLancamento;
    std::string ClassName() const override { return "TExpPlanLancamentoMGR"; }
    static TExpPlanLancamentoMGR* CreateMgr(TComponent* prOwner, bool prCad);
    bool Inicializa() override;

    // The value of the first tagged line that gives one (0: none); every tagged line loses the tag
    // and what follows it. A missing sheet gives 0.
    static int GetCodigoLayout(TStrings* prArquivo);
    // The same for the auxiliary columns (2 when none).
    static int GetQtdColunasAdicionais(TStrings* prArquivo);
    // The intermittent contract tagged in a text (0: none); the text loses the tag and what follows.
    static int GetCodigoContratoIntermitente(std::string& prArquivo);
    // Positions on the company's registration that fits a returned sheet: by the layout code
    // (prCodLayout, else the sheet's tag), or, among several registrations, the first whose layout
    // has as many columns (plus 2) as the sheet's third line has titles. True when positioned on one.
    bool SelectLayoutRefEmpresa(int prEmpresa, int prReferencia, TStrings* prArquivo, int prCodLayout);
};

}  // namespace ondrel
