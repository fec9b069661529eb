/*
 * Reads JSON values through one text form: Texto renders the value, and the typed readers trim
 * that text and convert it with a default. Par gives nil for a missing key and Texto turns nil
 * into an empty text, so an absent column reaches the default with no test of its own.
 */
#include "framework/uJSONDB.h"

#include <nlohmann/json.hpp>

#include "framework/SysUtils.h"

namespace ondrel {

namespace json_qev {

std::string Texto(const nlohmann::json* prValor) {
    if (prValor == nullptr || prValor->is_null()) return "";
    if (prValor->is_string()) return prValor->get<std::string>();
    // These spellings are the ones AsBoolean matches; AsInteger of true gives 0, since "True" is
    // no number.
    if (prValor->is_boolean()) return prValor->get<bool>() ? "True" : "False";
    return prValor->dump();
}

int AsInteger(const nlohmann::json* prValor) { return StrToIntDef(Trim(Texto(prValor)), 0); }

double AsFloat(const nlohmann::json* prValor) { return StrToFloatDef(Trim(Texto(prValor)), 0); }

Currency AsCurrency(const nlohmann::json* prValor) { return StrToCurrDef(Trim(Texto(prValor)), Currency()); }

TDateTime AsDateTime(const nlohmann::json* prValor) {
    return StrToDateTimeDef(Trim(Texto(prValor)), TDateTime());
}

bool AsBoolean(const nlohmann::json* prValor) {
    const std::string t = Trim(Texto(prValor));
    if (SameText(t, "True")) return true;
    if (SameText(t, "False")) return false;
    // A number: true unless 0.
    double d = 0;
    return TryStrToFloat(t, d) && d != 0;
}

const nlohmann::json* Par(const nlohmann::json* prObjeto, const std::string& prNome) {
    if (prObjeto == nullptr || !prObjeto->is_object()) return nullptr;
    auto it = prObjeto->find(prNome);
    return it == prObjeto->end() ? nullptr : &*it;
}

}  // namespace json_qev

std::string TJSONDB::ToString() const { return FObjeto == nullptr ? "" : FObjeto->dump(); }

// The pointers are copied, so later changes to prLista.Itens do not reach the iterator.
TIteratorDadosList::TIteratorDadosList(TComponent* prOwner, const TListaDadosJSON& prLista)
    : TComponent(prOwner), FItens(prLista.Itens), FAtual(new TJSONDB(this, nullptr)) {}

TJSONDB* TIteratorDadosList::Atual() {
    if (Eof()) return nullptr;
    // The one wrapper is repointed, so a TJSONDB kept from an earlier call now reads this element
    // too.
    FAtual->SetJSON(FItens[size_t(FPos)]);
    return FAtual;
}

}  // namespace ondrel
