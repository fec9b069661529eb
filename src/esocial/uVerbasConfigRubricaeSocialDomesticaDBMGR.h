#pragma once
// Links of the installation's domestic-portal rubrics to its pay items, for the configuration screen.
#include <string>
#include <vector>

#include "esocial/uVerbasConfigRubricaeSocialDomesticaDB.h"

namespace ondrel {

class TClientDataSet;

class TVerbasConfigRubricaeSocialDomesticaMGR : public TVerbasConfigRubricaeSocialDomestica {
public:
    using TVerbasConfigRubricaeSocialDomestica::TVerbasConfigRubricaeSocialDomestica;
    std::string ClassName() const override { return "TVerbasConfigRubricaeSocialDomesticaMGR"; }
    bool Inicializa() override;
    static TVerbasConfigRubricaeSocialDomesticaMGR* CreateMgr(TComponent* prOwner, bool prCad);
    // The same table edited in memory until saved (post mode tpMemory, sequence field BDCODVER).
    static TVerbasConfigRubricaeSocialDomesticaMGR* CreateMgr_Memory(TComponent* prOwner, bool prCad);
    void SelectVerbas(int prGrupo);
    void SelectConsultaVerbas(int prGrupo);
    // The links of one rubric with the pay item's incidences in force ("Sim"/"Não").
    void SelectConfigVerbas(int prCodigo);
    void InsertConfigVerbas(int prCodigo, int prCodVer);
    void DeleteConfigVerbas(int prCodigo);
    // For every rubric of the dataset (columns BDCODIGO, BDCODVER), deletes in one statement the
    // links of that rubric whose pay item is no longer in the dataset. Each rubric's pay items are
    // gathered over the whole dataset, rubrics in the order they first appear; rubrics absent
    // from the dataset keep their links; an empty dataset deletes nothing.
    void DeleteRegistro(TClientDataSet* prCliente);
    // The statement DeleteRegistro runs (empty: nothing to delete).
    static std::string GetSQLDeleteRegistro(TClientDataSet* prCliente);
};

}  // namespace ondrel
