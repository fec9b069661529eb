/*
 * Builds the table objects for the two kinds of receipt code and selects one row of either.
 * CreateMgr ties an object to its data module, dataset name and table; Select then gives it a
 * query filtered on BDCODRECEITA. The two classes differ in dataset and table, so a change to one
 * usually belongs in the other.
 */
#include "framework/uRT_CODIGORECEITAMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

TRT_CODIGORECEITAMGR* TRT_CODIGORECEITAMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TRT_CODIGORECEITAMGR>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta",
                                                    "tbRTCodigoReceita", "TRT_CODIGORECEITA", dtFireBird, tpTable,
                                                    std::string());
}

// Being an int, the code needs no quoting when joined into the SQL text.
void TRT_CODIGORECEITAMGR::Select(int prCodReceita) {
    CommandText("select * from TRT_CODIGORECEITA where BDCODRECEITA = " + IntToStr(prCodReceita), 0);
}

TRT_CODIGORECEITA_IRRFMGR* TRT_CODIGORECEITA_IRRFMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TRT_CODIGORECEITA_IRRFMGR>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta",
                                                         "tbRTCodigoReceitaIRRF", "TRT_CODIGORECEITA_IRRF",
                                                         dtFireBird, tpTable, std::string());
}

void TRT_CODIGORECEITA_IRRFMGR::Select(int prCodReceita) {
    CommandText("select * from TRT_CODIGORECEITA_IRRF where BDCODRECEITA = " + IntToStr(prCodReceita), 0);
}

}  // namespace ondrel
