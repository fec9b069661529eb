#pragma once
// What the health-plan link managers share: the data modules of the newer link tables, the
// in-force condition of a month, and condition lists joined by " and ".
#include <string>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel::vinculos_convenio {

template <class M>
M* CriaVinculo(TComponent* prOwner, bool prCad, bool prIntegracao, const char* prDataSet, const char* prTabela) {
    return TDAOFactory::Create<M>(prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
                                  std::string(prDataSet), std::string(prTabela), dtFireBird,
                                  prIntegracao ? tpIntegracao : tpTable, std::string());
}

// Newer tables: an end month empty or 0 is open.
inline std::string EmVigorNovo(const std::string& prAlias, int prRef) {
    const std::string r = IntToStr(prRef);
    return prAlias + "BDREFINI <= " + r + " and (" + prAlias + "BDREFFIM is null or " + prAlias + "BDREFFIM = 0 or " +
           prAlias + "BDREFFIM >= " + r + ")";
}

// Older tables: a link (end empty: open) that shares a month with prRefIni..prRefFim (prRefFim 0:
// open); prFim is the table's end column.
inline std::string SobreposicaoAntigo(const std::string& prFim, int prRefIni, int prRefFim) {
    std::string wSQL = "(" + prFim + " is null or " + prFim + " >= " + IntToStr(prRefIni) + ")";
    if (prRefFim > 0) wSQL += " and BDREFINI <= " + IntToStr(prRefFim);
    return wSQL;
}

class TListaCondicoes {
public:
    void Add(const std::string& prCondicao) { FTexto += (FTexto.empty() ? "" : " and ") + prCondicao; }
    // " where " and the list, or nothing.
    std::string Where() const { return FTexto.empty() ? std::string() : " where " + FTexto; }

private:
    std::string FTexto;
};

}  // namespace ondrel::vinculos_convenio
