/*
 * Indexes a JSON array of pay items in two string-keyed lists and answers lookups from them
 * without scanning the array again. The constructor builds both indexes in one pass, and the
 * lookups only read them. Each entry holds a list of pointers to elements inside the caller's
 * array, so adding to or removing from the array after construction can leave them dangling.
 */
#include "calc/uVerbasJSONDB.h"

#include <nlohmann/json.hpp>

#include "framework/SysUtils.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// The category levels of a classification code: its first 1, 5, 7 and 9 characters.
constexpr int kVerbasJSONNiveis[] = {1, 5, 7, 9};

// The keys of a list, one per line.
std::string VerbasJSONChaves(const TStringList* prLista) {
    std::string r;
    for (int i = 0; i < prLista->Count(); ++i) r += (*prLista)[i] + "\n";
    return r;
}

}  // namespace

TVerbasJSONDB::TVerbasJSONDB(TComponent* prOwner, const nlohmann::json* prJSONArray)
    : TComponent(prOwner), FArray(prJSONArray), FListaCod(new TStringList(true)), FListaClass(new TStringList(true)) {
    // Find is a lookup in a sorted list, so sorting is set before the first key goes in.
    for (TStringList* l : {FListaCod, FListaClass}) {
        l->SetSorted(true);
        l->SetDuplicates(dupIgnore);
    }
    MontaListas();
}

TVerbasJSONDB::~TVerbasJSONDB() {
    delete FListaCod;
    delete FListaClass;
    delete FDBAtual;
    FArray = nullptr;
}

void TVerbasJSONDB::MontaListas() {
    FListaCod->Clear();
    FListaClass->Clear();
    if (FArray == nullptr || !FArray->is_array()) return;
    // FListaCod holds each code's pay item in a list of one (the first of a code wins).
    for (const auto& e : *FArray) {
        // An element that is not an object is skipped. One that lacks a key is left out of that
        // index only, so a repeated code still counts under its classification.
        if (!e.is_object()) continue;
        if (const nlohmann::json* cod = json_qev::Par(&e, "BDCODVER")) {
            const std::string chave = json_qev::Texto(cod);
            int i = 0;
            if (!FListaCod->Find(chave, i)) {
                auto* l = new TListaDadosJSON();
                l->Itens.push_back(&e);
                FListaCod->AddObject(chave, l);
            }
        }
        if (const nlohmann::json* cla = json_qev::Par(&e, "BDCLAVER")) {
            const std::string classif = json_qev::Texto(cla);
            std::string anterior;
            for (int n : kVerbasJSONNiveis) {
                const std::string prefixo = Copy(classif, 1, n);
                // A short code gives the same prefix for several levels: the item is listed once.
                if (prefixo.empty() || prefixo == anterior) continue;
                anterior = prefixo;
                int i = 0;
                TListaDadosJSON* l;
                if (FListaClass->Find(prefixo, i)) {
                    l = static_cast<TListaDadosJSON*>(FListaClass->Objects(i));
                } else {
                    l = new TListaDadosJSON();
                    FListaClass->AddObject(prefixo, l);
                }
                l->Itens.push_back(&e);
            }
        }
    }
    if (IsProjectDebug()) {
        SalvaTextoArquivoProjeto("CacheListasVerbas_Class.txt", VerbasJSONChaves(FListaClass));
        SalvaTextoArquivoProjeto("CacheListasVerbas_Cod.txt", VerbasJSONChaves(FListaCod));
    }
}

// The old wrapper goes before the search, so even a miss invalidates the pointer handed out
// earlier. Clearing the field keeps the destructor from deleting it twice.
TJSONDB* TVerbasJSONDB::FindVerba(int prCodigoVerba) {
    delete FDBAtual;
    FDBAtual = nullptr;
    int i = 0;
    // The number is matched as text: 7 finds "7" but not "007".
    if (!FListaCod->Find(IntToStr(prCodigoVerba), i)) return nullptr;
    FDBAtual = new TJSONDB(nullptr, static_cast<TListaDadosJSON*>(FListaCod->Objects(i))->Itens.front());
    return FDBAtual;
}

TIteratorDadosList* TVerbasJSONDB::GetIteratorClassificacao(const std::string& prClassificacao) {
    int i = 0;
    if (!FListaClass->Find(prClassificacao, i)) return nullptr;
    return new TIteratorDadosList(this, *static_cast<TListaDadosJSON*>(FListaClass->Objects(i)));
}

std::string TVerbasJSONDB::ToString() const { return FArray == nullptr ? "" : FArray->dump(); }

}  // namespace ondrel
