/*
 * Reads and writes index values by code and reference. Both writers pass their text through
 * LeValorIndice while the parameters are built, so a malformed value raises before the statement
 * is sent. Single look-ups return a plain value, while Select_ValoresIndice leaves the manager
 * itself open on the rows for the caller to walk.
 */
#include "framework/uIndicesValoresMGR.h"

#include <charconv>
#include <cmath>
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
    // "." as decimal separator whatever the process locale; no exponent, no infinity
    const std::string s = Trim(prValor);
    // from_chars accepts no leading "+", so it is skipped by hand.
    const char* ini = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    double v = 0;
    const auto [fim, erro] = std::from_chars(ini, s.data() + s.size(), v, std::chars_format::fixed);
    // The whole text must be consumed: "1,5" stops at the comma and "1e3" at the e, and both
    // raise. Text such as "inf" does parse, hence isfinite.
    if (s.empty() || erro != std::errc() || fim != s.data() + s.size() || !std::isfinite(v))
        throw EConvertError("'" + prValor + "' não é um valor de índice válido");
    return v;
}

// Selects a constant, so a row whose value is null still counts as existing.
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

// A reference without a row changes nothing and raises nothing here; ExisteIndiceNaData tells
// beforehand.
void TIndicesValoresMGR::UpdateIndices(int prCodigo, int prReferencia, const std::string& prValor) {
    Connection().Execute("update TINDICES_VALORES set BDVALIND = ? where BDCODIND = ? and BDREFIND = ?",
                         {Variant(LeValorIndice(prValor)), Variant(prCodigo), Variant(prReferencia)});
}

// A 0 can mean a stored 0, a null or no row.
double TIndicesValoresMGR::GetValorIndice(int prCodigo, int prReferencia) {
    const Variant v = Connection().QueryValue(
        "select BDVALIND from TINDICES_VALORES where BDCODIND = ? and BDREFIND = ?", {Variant(prCodigo), Variant(prReferencia)});
    return v.IsNullOrEmpty() ? 0 : v.AsDouble();
}

void TIndicesValoresMGR::Select_ValoresIndice(int prCodigo) {
    CommandText("select BDREFIND, BDVALIND from TINDICES_VALORES where BDCODIND = " + IntToStr(prCodigo) +
                    " order by BDREFIND",
                0);
}

int TIndicesValoresMGR::GetCodigoIndiceDescricao(const std::string& prTrecho) {
    TSQLMGRDoPool q;
    // Without a match min yields null, which becomes 0; if codes 7 and 12 match, the result is 7.
    const Variant v = q->Connection().QueryValue(
        "select min(BDCODIND) from TINDICES where BDDESCIND containing ?", {Variant(prTrecho)});
    return v.IsNullOrEmpty() ? 0 : v.AsInteger();
}

}  // namespace ondrel
