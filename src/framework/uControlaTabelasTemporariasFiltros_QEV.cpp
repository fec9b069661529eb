/*
 * Binds one SQL manager to a data module and sends scripts to that same module, so that both reach
 * the temporary tables over the same connection.
 */
#include "framework/uControlaTabelasTemporariasFiltros_QEV.h"

namespace ondrel {

TControlaTabelasTemporariasFiltros_QEV::TControlaTabelasTemporariasFiltros_QEV(const std::string& prDataModule)
    : FDAO(TDAOFactory::Create<TSQLMGR>(nullptr, prDataModule)) {}

TControlaTabelasTemporariasFiltros_QEV::~TControlaTabelasTemporariasFiltros_QEV() = default;

std::string TControlaTabelasTemporariasFiltros_QEV::ExecutaScript(const TStrings& prLista) const {
    return TDAOFactory::Executa_Script(prLista, FDAO->DataModuleName());
}

}  // namespace ondrel
