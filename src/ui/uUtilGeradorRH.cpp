/*
 * Builds the edits of generated screens and fills a combo with HR table names. The link kind of a
 * field picks the edit class. The new edit then gets its name from the field, and its place goes
 * into a map shared by this unit, from which PosicaoEditGerado reads it back.
 */
#include "ui/uUtilGeradorRH.h"

#include <map>

#include "framework/uDialogs_QEV.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "ui/uEdit_String_Search_RH.h"
#include "ui/uEdit_Verba_Search.h"
#include "ui/uMaskEdit_Documentos_RH.h"
#include "ui/uMaskEdit_Search_RH.h"

namespace ondrel {

namespace {
// The map is created on first use and keyed by the edit's address, so a position is found only
// with the very pointer the factory returned.
std::map<const TEdit*, TPosicaoEditRH>& PosicoesGerador() {
    static std::map<const TEdit*, TPosicaoEditRH> m;
    return m;
}
}  // namespace

TPosicaoEditRH PosicaoEditGerado(const TEdit* prEdit) {
    // find is used rather than the index operator, so asking about an unknown edit gives a default
    // position without adding an entry.
    auto it = PosicoesGerador().find(prEdit);
    return it == PosicoesGerador().end() ? TPosicaoEditRH{} : it->second;
}

TEdit* fGetComponentTipoLinkMod(const TFieldListItemsRH& prItem, TComponent* prForm, int prTop, TComponent* prParent,
                                int prLeft) {
    TEdit* e = nullptr;
    std::string prefixo = "ed";
    switch (prItem.TipoLinkRH()) {
        case ltIntegerSearchRH: {
            // The derived pointer is kept for a moment because SetCasas is called on it before it
            // goes into the TEdit pointer.
            auto* c = new TEdit_Codigo_Search_RH(prForm);
            c->SetCasas(6);
            e = c;
            break;
        }
        case ltStringSearchRH:
            e = new TEdit_String_Search_RH(prForm);
            e->Clear();
            break;
        case ltMaskSearchRH:
            e = new TMaskEdit_Search_RH(prForm);
            e->Clear();
            break;
        case ltDateSearchRH:
            e = new TEdit_Date_Search_RH(prForm, tedData);
            prefixo = "dt";
            break;
        case ltReferenciaSearchRH:
            e = new TEdit_Date_Search_RH(prForm, tedReferencia);
            break;
        case ltVerbaSearch: {
            auto* v = new TEdit_Verba_Search(prForm);
            v->SetCasas(5);
            v->SetMaxLength(5);
            e = v;
            break;
        }
        case ltDocRH:
            e = new TMaskEdit_Documentos_RH(prForm);
            e->Clear();
            break;
        default:
            // Leaves before the naming and the map entry, so callers must handle nullptr.
            DlgInfOk("TipoLinkRH não selecionado.");
            return nullptr;
    }
    // Field BDCODEMP gives edCODEMP, and a plain date field BDDATANASC gives dtDATANASC. A name of
    // two characters or fewer leaves the prefix alone.
    e->Name = prefixo + (prItem.FieldName.size() > 2 ? prItem.FieldName.substr(2) : std::string());
    PosicoesGerador()[e] = TPosicaoEditRH{prParent, prTop + 14, prLeft};
    return e;
}

// The match is case-sensitive and needs no underscore, so KRHF_BASE_TEMPPAR is kept while
// TTERCEIRO is dropped. Names shorter than three characters simply do not match.
void SetItemsComboTable(TComboBox* prCombo, const TStrings& prTabelas) {
    prCombo->Items().Clear();
    for (int i = 0; i < prTabelas.Count(); ++i)
        if (prTabelas[i].compare(0, 3, "KRH") == 0) prCombo->Items().Add(prTabelas[i]);
}

}  // namespace ondrel
