/*
 * Answers questions about one company from a JSON object that it only points to. Construction
 * indexes the object's arrays by name and, a second time, the salary pay items by classification;
 * nothing reindexes them later. Scalar reads go straight to the object, while iterators and the
 * pay-item search work on the indexes. Those hold addresses of JSON elements, not copies, so the
 * object must stay unchanged as well as alive while this holder is in use.
 */
#include "calc/uEmpresaJSONDB.h"

#include <nlohmann/json.hpp>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// The list under a key of a sorted list that owns its lists, made when absent.
TListaDadosJSON* EmpJSONLista(TStringList* prListas, const std::string& prChave) {
    // Find sets the position that Objects then reads, so it means something only when Find returns
    // true.
    int i = 0;
    if (prListas->Find(prChave, i)) return static_cast<TListaDadosJSON*>(prListas->Objects(i));
    auto* l = new TListaDadosJSON();
    prListas->AddObject(prChave, l);
    return l;
}

// The flag decides whether the list frees its objects. Sorting is what lets Find search by key.
TStringList* EmpJSONNovaLista(bool prDonaObjetos) {
    auto* l = new TStringList(prDonaObjetos);
    l->SetSorted(true);
    l->SetDuplicates(dupIgnore);
    return l;
}

// Applied both to the keys being indexed and to the name asked of GetIterator, so that the two
// forms meet.
std::string EmpJSONSemAspas(const std::string& prNome) { return StringReplace(prNome, "\"", "", {rfReplaceAll}); }

// The passes of the salary pay-item search, in order. An element's worker type is set when it is
// 0 or more, its class when above 0, its calculation type when above 0.
enum class TEmpJSONExige { Igual, NaoInformado };
// Classe applies EmpJSONRegraClasse, Fgts wants the item's flag equal to the worker's, and Sempre
// accepts the item as it is.
enum class TEmpJSONRegra { Classe, Fgts, Sempre };
struct TEmpJSONPasso {
    bool SoComTca;          // only when a calculation type is asked
    TEmpJSONExige Tipo, Classe;
    bool TcaIgual;          // the asked calculation type; otherwise none set
    TEmpJSONRegra Regra;    // besides the intermittent rule where the type counts
};
// The order is the priority, because the search stops at the first pass that yields a code. With
// calculation type 7 asked, an item with type 7 and neither worker type nor class (fourth pass)
// wins over one matching both but without a calculation type (fifth pass).
constexpr TEmpJSONPasso kEmpJSONPassos[8] = {
    {true, TEmpJSONExige::Igual, TEmpJSONExige::Igual, true, TEmpJSONRegra::Classe},
    {true, TEmpJSONExige::NaoInformado, TEmpJSONExige::Igual, true, TEmpJSONRegra::Classe},
    {true, TEmpJSONExige::Igual, TEmpJSONExige::NaoInformado, true, TEmpJSONRegra::Fgts},
    {true, TEmpJSONExige::NaoInformado, TEmpJSONExige::NaoInformado, true, TEmpJSONRegra::Sempre},
    {false, TEmpJSONExige::Igual, TEmpJSONExige::Igual, false, TEmpJSONRegra::Classe},
    {false, TEmpJSONExige::NaoInformado, TEmpJSONExige::Igual, false, TEmpJSONRegra::Classe},
    {false, TEmpJSONExige::Igual, TEmpJSONExige::NaoInformado, false, TEmpJSONRegra::Fgts},
    {false, TEmpJSONExige::NaoInformado, TEmpJSONExige::NaoInformado, false, TEmpJSONRegra::Sempre},
};

// Employees, retirees and temporary workers need an item with FGTS; autonomous, optional
// contributors and foreign non-residents one without; trainees take either; the other classes
// the worker's own.
bool EmpJSONRegraClasse(int prClasse, bool prFgtsItem, bool prComFgts) {
    // The worker's own FGTS flag counts only in the default branch: a class 1 worker with
    // prComFgts false still gets only items with FGTS.
    switch (prClasse) {
        case 1:
        case 4:
        case 8: return prFgtsItem;
        case 3:
        case 6:
        case 11: return !prFgtsItem;
        case 5: return true;
        default: return prFgtsItem == prComFgts;
    }
}

}  // namespace

TEmpresaJSONDB::TEmpresaJSONDB(TComponent* prOwner, const nlohmann::json* prJSONObject)
    : TComponent(prOwner), FEmpresa(prJSONObject) {
    // Checked before any list is allocated, since the destructor does not run when a constructor
    // throws.
    if (FEmpresa == nullptr || !FEmpresa->is_object())
        throw EAssertionFailed("Dados de empresa não informados: TEmpresaJSONDB.Create");
    FArrays = EmpJSONNovaLista(true);
    FLVerbasSalariais = EmpJSONNovaLista(true);
    // The iterators are this holder's components: the list only finds them again.
    FListaIteratorsAtivos = EmpJSONNovaLista(false);
    MontaListas();
}

TEmpresaJSONDB::~TEmpresaJSONDB() {
    FEmpresa = nullptr;
    delete FArrays;
    delete FLVerbasSalariais;
    delete FListaIteratorsAtivos;
}

// Needs the lists already created. Keys that differ only in quotes end up merged in one list.
void TEmpresaJSONDB::MontaListas() {
    FArrays->Clear();
    FLVerbasSalariais->Clear();
    for (auto it = FEmpresa->begin(); it != FEmpresa->end(); ++it) {
        if (!it->is_array()) continue;
        const std::string chave = EmpJSONSemAspas(it.key());
        TListaDadosJSON* l = EmpJSONLista(FArrays, chave);
        for (const auto& e : *it) l->Itens.push_back(&e);
        if (chave != "VerbasSalEmp") continue;
        for (const auto& e : *it) {
            const nlohmann::json* classif = json_qev::Par(&e, "BDCLASSIFVEREMP");
            // An item without a classification stays reachable through the iterator over the whole
            // array, but no search by classification finds it.
            if (classif == nullptr) continue;
            EmpJSONLista(FLVerbasSalariais, json_qev::Texto(classif))->Itens.push_back(&e);
        }
    }
}

// This reader and the typed ones below look the key up on each call and leave conversion to
// json_qev. Unlike GetIterator, they use the name exactly as given, quotes included.
std::string TEmpresaJSONDB::AsString(const std::string& prNome) const {
    return json_qev::Texto(json_qev::Par(FEmpresa, prNome));
}
int TEmpresaJSONDB::AsInteger(const std::string& prNome) const {
    return json_qev::AsInteger(json_qev::Par(FEmpresa, prNome));
}
double TEmpresaJSONDB::AsFloat(const std::string& prNome) const {
    return json_qev::AsFloat(json_qev::Par(FEmpresa, prNome));
}
Currency TEmpresaJSONDB::AsCurrency(const std::string& prNome) const {
    return json_qev::AsCurrency(json_qev::Par(FEmpresa, prNome));
}
TDateTime TEmpresaJSONDB::AsDateTime(const std::string& prNome) const {
    return json_qev::AsDateTime(json_qev::Par(FEmpresa, prNome));
}
bool TEmpresaJSONDB::AsBoolean(const std::string& prNome) const {
    return json_qev::AsBoolean(json_qev::Par(FEmpresa, prNome));
}

// Callers asking for the same name share one iterator, so a second request rewinds the first
// caller's loop. It must not be deleted by the caller, because the cached pointer would remain in
// the list.
TIteratorDadosList* TEmpresaJSONDB::GetIterator(const std::string& prNome) {
    const std::string chave = EmpJSONSemAspas(prNome);
    int i = 0;
    if (FListaIteratorsAtivos->Find(chave, i)) {
        auto* it = static_cast<TIteratorDadosList*>(FListaIteratorsAtivos->Objects(i));
        it->First();
        return it;
    }
    if (!FArrays->Find(chave, i)) return nullptr;
    auto* it = new TIteratorDadosList(this, *static_cast<TListaDadosJSON*>(FArrays->Objects(i)));
    FListaIteratorsAtivos->AddObject(chave, it);
    return it;
}

// Each call gives an independent position, so loops over one classification can be nested.
TIteratorDadosList* TEmpresaJSONDB::GetIteratorVerbasSalariais(const std::string& prClassifVerba) {
    int i = 0;
    if (!FLVerbasSalariais->Find(prClassifVerba, i)) return nullptr;
    return new TIteratorDadosList(this, *static_cast<TListaDadosJSON*>(FLVerbasSalariais->Objects(i)));
}

// Tries the passes in turn over all items of the classification and returns the first qualifying
// code; within a pass, the order in the JSON array decides.
int TEmpresaJSONDB::GetVerbaSalarialPorClassificacao(TColTipoCol prTipoCol, TClasseFunc prGrupoClasse,
                                                     bool prComFgts, const std::string& prClassifVerba,
                                                     int prCodTca, bool prIntermitente) {
    int idx = 0;
    if (!FLVerbasSalariais->Find(prClassifVerba, idx)) return 0;
    const auto& itens = static_cast<TListaDadosJSON*>(FLVerbasSalariais->Objects(idx))->Itens;
    const int tipoCol = int(prTipoCol);
    const int classeCol = int(prGrupoClasse);
    for (const TEmpJSONPasso& p : kEmpJSONPassos) {
        if (p.SoComTca && prCodTca == 0) continue;
        for (const nlohmann::json* e : itens) {
            const int tipo = json_qev::AsInteger(json_qev::Par(e, "BDTIPOCOLVEREMP"));
            const int classe = json_qev::AsInteger(json_qev::Par(e, "BDCLASSECOLVEREMP"));
            const int tca = json_qev::AsInteger(json_qev::Par(e, "BDCODTCA"));
            // Zero is a real worker type, so only negatives count as not set, whereas for class
            // and calculation type zero already means not set.
            if (p.Tipo == TEmpJSONExige::Igual ? (tipo < 0 || tipo != tipoCol) : tipo >= 0) continue;
            if (p.Classe == TEmpJSONExige::Igual ? (classe <= 0 || classe != classeCol) : classe > 0) continue;
            // An item carrying a calculation type can match only in the first four passes: one
            // with 9 is never returned when 7 is asked.
            if (p.TcaIgual ? (tca <= 0 || tca != prCodTca) : tca > 0) continue;
            const bool fgts = json_qev::AsBoolean(json_qev::Par(e, "BDCOMFGTSVEREMP"));
            bool qualifica;
            // For an intermittent hourly worker the item's intermittent flag replaces the class
            // and FGTS rules, but only in passes that match the worker type.
            if (p.Tipo == TEmpJSONExige::Igual && prIntermitente && tipo == int(ctcHorista))
                qualifica = json_qev::AsBoolean(json_qev::Par(e, "BDINTERMITENTE"));
            else if (p.Regra == TEmpJSONRegra::Classe)
                qualifica = EmpJSONRegraClasse(classe, fgts, prComFgts);
            else if (p.Regra == TEmpJSONRegra::Fgts)
                qualifica = fgts == prComFgts;
            else
                qualifica = true;
            if (!qualifica) continue;
            const int codVer = json_qev::AsInteger(json_qev::Par(e, "BDCODVER"));
            // An item with code 0 is passed over and the search goes on, so a result of 0 means no
            // pass found a usable item.
            if (codVer != 0) return codVer;
        }
    }
    return 0;
}

}  // namespace ondrel
