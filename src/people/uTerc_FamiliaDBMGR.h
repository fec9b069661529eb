#pragma once
// What the record/manager pairs of the autonomous worker's catalogue tables (keyed by BDCODTER,
// some also by the competence BDREFTERC) share over the family of uRH_FamiliaDBMGR: the catalogue
// data modules, the reference column "BDREFTERC" and GetTerceiro, the worker's row of the table.
#include <string>

#include "framework/SysUtils.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace familia_terc {

// The worker's row of a table: "Select FIRST 1 * from " the table " where BDCODTER = " the code;
// on a table kept by competence the latest row comes first (" order by BDREFTERC desc"), so the
// answer is the worker's current row and not whichever row the database yields first.
inline std::string GetSQLTerceiro(const std::string& prTabela, int prCodTerc, bool prPorCompetencia) {
    return "Select FIRST 1 * from " + prTabela + " where BDCODTER = " + IntToStr(prCodTerc) +
           (prPorCompetencia ? " order by BDREFTERC desc" : "");
}

}  // namespace familia_terc

// kPorCompetencia: whether the table is kept by competence month (BDREFTERC).
template <class TSelf, class TRecord, bool kPorCompetencia>
class TMgrTercRH : public TMgrFamiliaRH<TSelf, TRecord> {
public:
    using TMgrFamiliaRH<TSelf, TRecord>::TMgrFamiliaRH;

    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    static constexpr bool kRefComIntegracao = false;
    static constexpr const char* kColunaRef = "BDREFTERC";

    // Opens on prTerceiro the worker's row of the manager's table.
    static void GetTerceiro(TSelf* prTerceiro, int prCodTerc) {
        prTerceiro->CommandText(familia_terc::GetSQLTerceiro(TSelf::kTabela, prCodTerc, kPorCompetencia), 0);
    }

protected:
    // Keyed by BDREFTERC on the module of prCad with the post mode given (the constructors that
    // bind the same post mode on either module).
    static TSelf* CriaMgrRefNoModulo(TComponent* prOwner, bool prCad, bool prComPost, TTypePost prPost) {
        const std::string modulo = familia_rh::ModuloCatalogo(prCad);
        if (!prComPost)
            return TDAOFactory::Create<TSelf>(prOwner, modulo, TSelf::kDataSet, TSelf::kTabela, kColunaRef,
                                              dtFireBird);
        return TDAOFactory::Create<TSelf>(prOwner, modulo, TSelf::kDataSet, TSelf::kTabela, kColunaRef, dtFireBird,
                                          prPost, std::string());
    }
};

}  // namespace ondrel
