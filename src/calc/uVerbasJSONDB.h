#pragma once
// The pay-item catalogue given as one JSON array of pay items (keys: the catalogue's columns,
// "BDCODVER", "BDCLAVER", ...), indexed once at creation by code and by each of the four
// category levels of the classification code ("1", "1.001", "1.001.2", "1.001.2.3"). The array is
// the caller's: kept, never freed here, and it must outlive this holder.
#include <string>

#include "framework/uJSONDB.h"

namespace ondrel {

class TVerbasJSONDB : public TComponent {
public:
    TVerbasJSONDB(TComponent* prOwner, const nlohmann::json* prJSONArray);
    ~TVerbasJSONDB() override;
    std::string ClassName() const override { return "TVerbasJSONDB"; }

    // The pay item with that code (the first of the array when two carry it), or nil. The wrapper
    // is this holder's and holds until the next FindVerba.
    TJSONDB* FindVerba(int prCodigoVerba);
    // A new iterator (owned by this holder) over the pay items under the classification prefix, or
    // nil.
    TIteratorDadosList* GetIteratorClassificacao(const std::string& prClassificacao);
    // The JSON text of the whole array.
    std::string ToString() const;

private:
    void MontaListas();

    const nlohmann::json* FArray;
    TStringList* FListaCod;
    TStringList* FListaClass;
    TJSONDB* FDBAtual = nullptr;
};

}  // namespace ondrel
