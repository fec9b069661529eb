#pragma once
// The class constructors of the time-and-attendance managers: each manager names its table, its
// dataset and its pair of data modules (editing / reading); the constructors bind it with
// database type 0 and the post mode of each form. A manager makes public the forms its table has.
#include <string>

#include "people/uRH_FamiliaDBMGR.h"
#include "time/uConstsPonto.h"

namespace ondrel {

// Pairs of data modules of the time-and-attendance tables.
enum class TModulosPonto {
    Ponto,          // rules and clock layouts: dmPontoCadastro / dmPontoConsulta
    PontoEmpresa,   // time sheets: dmPontoEmpresaCadastro / dmPontoEmpresaConsulta
    RH,             // schedules: dmRHCadastro / dmRHConsulta
    QEV             // rotation types: dmQEV / dmQEVConsulta
};

inline std::string ModuloPonto(TModulosPonto prModulos, bool prCad) {
    switch (prModulos) {
        case TModulosPonto::Ponto: return prCad ? C_DMPONTO_CADASTRO : C_DMPONTO_CONSULTA;
        case TModulosPonto::PontoEmpresa: return prCad ? C_DMPONTO_EMPRESA_CADASTRO : C_DMPONTO_EMPRESA_CONSULTA;
        case TModulosPonto::RH: return familia_rh::ModuloCatalogo(prCad);
        default: return familia_rh::ModuloQEV(prCad);
    }
}

template <class TSelf, class TRecord>
class TMgrPonto : public TRecord {
public:
    using TRecord::TRecord;

protected:
    static std::string Modulo(bool prCad) { return ModuloPonto(TSelf::kModulos, prCad); }
    // Post mode 0 (1 when integrating).
    static TSelf* CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao = false) {
        return familia_rh::CriaMgr<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela,
                                          prIntegracao ? tpIntegracao : tpTable);
    }
    // Post mode 3 on either module.
    static TSelf* CreateMgrFirst0(TComponent* prOwner, bool prCad) {
        return familia_rh::CriaMgr<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela, tpFirst0);
    }
    // Post mode 1.
    static TSelf* CreateMgrIntegracao(TComponent* prOwner, bool prCad) {
        return familia_rh::CriaMgr<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela, tpIntegracao);
    }
    // Keyed by the competence column BDREFCONF, without a post mode.
    static TSelf* CreateMgrRef(TComponent* prOwner, bool prCad) {
        return TDAOFactory::Create<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela, "BDREFCONF",
                                          dtFireBird);
    }
    // Keyed by BDREFCONF with post mode 3.
    static TSelf* CreateMgrRefFirst0(TComponent* prOwner, bool prCad) {
        return TDAOFactory::Create<TSelf>(prOwner, Modulo(prCad), TSelf::kDataSet, TSelf::kTabela, "BDREFCONF",
                                          dtFireBird, tpFirst0, std::string());
    }
};

}  // namespace ondrel
