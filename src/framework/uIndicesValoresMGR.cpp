#include "framework/uIndicesValoresMGR.h"

#include <cstdlib>
#include <memory>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"

namespace ondrel {

TIndicesValoresMGR* TIndicesValoresMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return Create<TIndicesValoresMGR>(prOwner, prCad ? "dmQEV" : "dmQEVConsulta", "tbTIndicesValores",
                                      "TINDICES_VALORES", dtFireBird, tpTable);
}

double TIndicesValoresMGR::LeValorIndice(const std::string& prValor) {
    const std::string s = Trim(prValor);
    bool digito = false, ponto = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') digito = true;
        else if (c == '.' && !ponto) ponto = true;
        else if ((c == '-' || c == '+') && i == 0) continue;
        else throw EConvertError("'" + prValor + "' não é um valor de índice válido");
    }
    if (!digito) throw EConvertError("'" + prValor + "' não é um valor de índice válido");
    return std::strtod(s.c_str(), nullptr);
}

bool TIndicesValoresMGR::ExisteIndiceNaData(int prCodigo, int prReferencia) {
    return !Connection()
                .QueryValue("select first 1 1 from TINDICES_VALORES where BDCODIND = ? and BDREFIND = ?",
                            {Variant(prCodigo), Variant(prReferencia)})
                .IsNullOrEmpty();
}

bool TIndicesValoresMGR::fExisteIndiceNaData(TComponent* prOwner, int prCodigo, int prReferencia) {
    std::unique_ptr<TIndicesValoresMGR> m(CreateMgr(prOwner, false));
    return m->ExisteIndiceNaData(prCodigo, prReferencia);
}

void TIndicesValoresMGR::InsertIndices(int prCodigo, int prReferencia, const std::string& prValor) {
    Connection().Execute("insert into TINDICES_VALORES (BDCODIND, BDREFIND, BDVALIND) values (?, ?, ?)",
                         {Variant(prCodigo), Variant(prReferencia), Variant(LeValorIndice(prValor))});
}

void TIndicesValoresMGR::UpdateIndices(int prCodigo, int prReferencia, const std::string& prValor) {
    Connection().Execute("update TINDICES_VALORES set BDVALIND = ? where BDCODIND = ? and BDREFIND = ?",
                         {Variant(LeValorIndice(prValor)), Variant(prCodigo), Variant(prReferencia)});
}

double TIndicesValoresMGR::GetValorIndice(int prCodigo, int prReferencia) {
    const Variant v = Connection().QueryValue(
        "select BDVALIND from TINDICES_VALORES where BDCODIND = ? and BDREFIND = ?", {Variant(prCodigo), Variant(prReferencia)});
    return v.IsNullOrEmpty() ? 0 : v.AsDouble();
}

}  // namespace ondrel
