/*
 * Ties the disease record to its table, passing itself to TMgrFamiliaRH so that the base can read
 * its constants at compile time.
 */
#pragma once
// Diseases by ICD code (KRH_BASE_TDOENCAS).
#include <string>
#include <vector>

#include "people/uRH_FamiliaDBMGR.h"
#include "safety/uDoencaCIDDB.h"

namespace ondrel {

class TDoencaCIDMGR : public TMgrFamiliaRH<TDoencaCIDMGR, TDoencaCID> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TDoencaCIDMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TDOENCAS";
    static constexpr const char* kDataSet = "tbKRH_BASE_TDOENCAS";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;

    void GetConsulta();
    // prCodigo is compared with BDCODDOE; a BDCODTCID value would select the wrong row or none.
    void Select_Edit(int prCodigo);
};

}  // namespace ondrel
