#pragma once
// Data given as JSON instead of read from the tables: the keys are the tables' column names
// ("BDCODVER", "BDFECHAMESEMP", ...), so the same rules run over either source.
//
// TJSONDB reads one JSON object; TIteratorDadosList walks a list of JSON elements and hands out
// its current one as a TJSONDB. Neither owns the JSON: the caller keeps it alive while they live.
//
// Values are read through their text with the runtime's conversions (pt-BR: "12,5" and "12.5";
// dates dd/mm/yyyy; "TRUE"/"FALSE", true/false and numbers for Booleans); an absent key or a
// text that does not convert gives 0, the zero date, false or an empty text, never an error.
//
// Only the library's forward declarations are included here; the library itself is included by
// the .cpp files that work on the values.
#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

// Conversions of a JSON value (nil: absent) by its text.
namespace json_qev {
std::string Texto(const nlohmann::json* prValor);
int AsInteger(const nlohmann::json* prValor);
double AsFloat(const nlohmann::json* prValor);
Currency AsCurrency(const nlohmann::json* prValor);
TDateTime AsDateTime(const nlohmann::json* prValor);
bool AsBoolean(const nlohmann::json* prValor);
// The pair of an object by name (nil when the value is no object or has no such pair).
const nlohmann::json* Par(const nlohmann::json* prObjeto, const std::string& prNome);
}  // namespace json_qev

// One JSON object read by column name.
class TJSONDB : public TComponent {
public:
    TJSONDB(TComponent* prOwner, const nlohmann::json* prObjeto) : TComponent(prOwner), FObjeto(prObjeto) {}
    std::string ClassName() const override { return "TJSONDB"; }

    const nlohmann::json* GetJSON() const { return FObjeto; }
    void SetJSON(const nlohmann::json* prObjeto) { FObjeto = prObjeto; }
    bool Existe(const std::string& prNome) const { return json_qev::Par(FObjeto, prNome) != nullptr; }
    std::string AsString(const std::string& prNome) const { return json_qev::Texto(json_qev::Par(FObjeto, prNome)); }
    int AsInteger(const std::string& prNome) const { return json_qev::AsInteger(json_qev::Par(FObjeto, prNome)); }
    double AsFloat(const std::string& prNome) const { return json_qev::AsFloat(json_qev::Par(FObjeto, prNome)); }
    Currency AsCurrency(const std::string& prNome) const {
        return json_qev::AsCurrency(json_qev::Par(FObjeto, prNome));
    }
    TDateTime AsDateTime(const std::string& prNome) const {
        return json_qev::AsDateTime(json_qev::Par(FObjeto, prNome));
    }
    bool AsBoolean(const std::string& prNome) const { return json_qev::AsBoolean(json_qev::Par(FObjeto, prNome)); }
    // The object's JSON text.
    std::string ToString() const;

private:
    const nlohmann::json* FObjeto;
};

// JSON elements in order: the object the JSON holders keep in their string lists.
class TListaDadosJSON : public TObject {
public:
    std::string ClassName() const override { return "TListaDadosJSON"; }
    std::vector<const nlohmann::json*> Itens;
};

// Walks a list of JSON elements from the first; the current element is read as a TJSONDB that the
// iterator owns (the same wrapper, moved along).
class TIteratorDadosList : public TComponent {
public:
    TIteratorDadosList(TComponent* prOwner, const TListaDadosJSON& prLista);
    std::string ClassName() const override { return "TIteratorDadosList"; }

    void First() { FPos = 0; }
    void Next() {
        if (FPos < Count()) ++FPos;
    }
    bool Eof() const { return FPos >= Count(); }
    int Count() const { return int(FItens.size()); }
    // 1-based position of the current element; Count() + 1 past the end.
    int RecNo() const { return FPos + 1; }
    // The current element, or nil past the end.
    TJSONDB* Atual();
    const nlohmann::json* AtualJSON() const { return Eof() ? nullptr : FItens[size_t(FPos)]; }

private:
    std::vector<const nlohmann::json*> FItens;
    int FPos = 0;
    TJSONDB* FAtual;
};

}  // namespace ondrel
