/*
 * Reads, writes and clears fields through RH edits, and makes such edits inside grid cells. An
 * item's RH link kind selects the class expected behind Link; with an unset or mismatched Link,
 * reads give null and writes do nothing. In the grid, CreateAlterSearchDescendent picks an editor
 * by code kind, then by link kind, and fills it from the cell; SaveAlterSearchDescendent goes by
 * the same order to write the value back. Both call the framework's version first and leave items
 * without an RH kind to a descendant's hooks.
 */
#include "ui/uFieldsContainerRH.h"

#include <cctype>

#include "core/uPaletaComponentes_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uControlesLista_QEV.h"
#include "framework/uDateTime_QEV.h"
#include "ui/uEdit_Classificacao_Verba.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_ColCon.h"
#include "ui/uEdit_String_Search_RH.h"
#include "ui/uEdit_Verba_Search.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "ui/uMaskEdit_Documentos_RH.h"
#include "ui/uMaskEdit_Search_RH.h"
#include "ui/uMaskEdit_Search_Saque.h"

namespace ondrel {

namespace {
// The text of a date edit without its separators and quotes is blank.
bool DataEmBranco(const TEdit_Date_Padrao_QEV& prEdit) {
    // An unfilled mask such as "  /  /    " counts as blank, as does an empty text; "01/  /    "
    // does not, because of its digits.
    for (char c : prEdit.Text())
        if (c != '/' && c != '\'' && c != ' ') return false;
    return true;
}

// Only a TEdit_Date_Search can answer yes. For other date edits a blank text is not turned into
// null, and the date is read as it stands.
bool AceitaVazioData(const TEdit_Date_Padrao_QEV& prEdit) {
    auto* s = dynamic_cast<const TEdit_Date_Search*>(&prEdit);
    return s && s->AceitaVazio();
}

Variant ValorData(const TEdit_Date_Padrao_QEV& prEdit) {
    switch (prEdit.TipoEditData()) {
        case tedAno: return Variant(prEdit.GetAno());
        case tedReferencia: return Variant(prEdit.GetAnoMes());
        default:
            if (DataEmBranco(prEdit) && AceitaVazioData(prEdit)) return Variant::MakeNull();
            return Variant(prEdit.GetData().Val);
    }
}
}  // namespace

// Choosing an RH kind resets the framework's link and search kinds, so that the two sets do not
// claim the same field.
void TFieldListItemsRH::SetTipoLinkRH(TLinkTypeRH prTipo) {
    FTipoLinkRH = prTipo;
    if (prTipo != ltNenhumRH) {
        TFieldListItems::SetLinkType(ltNenhum);
        SetTypeSearch(tcNenhumQEV);
    }
}

// Resets the framework's kinds as SetTipoLinkRH does, but leaves FTipoLinkRH as it is; when both
// RH kinds are set, the grid methods go by the code kind.
void TFieldListItemsRH::SetTypeCodeRH(TTypeCodeRH prTipo) {
    FTypeCodeRH = prTipo;
    if (prTipo != tcNenhumRH) {
        TFieldListItems::SetLinkType(ltNenhum);
        SetTypeSearch(tcNenhumQEV);
    }
}

// Passing ltNenhum leaves FTipoLinkRH alone, so clearing the framework's kind does not undo an RH
// kind already chosen.
void TFieldListItemsRH::SetLinkType(TTipoCampoBusca prTipo) {
    TFieldListItems::SetLinkType(prTipo);
    if (prTipo != ltNenhum) FTipoLinkRH = ltNenhumRH;
}

void TFieldListItemsRH::AssignTo(TFieldListItems& prDestino) const {
    if (auto* rh = dynamic_cast<TFieldListItemsRH*>(&prDestino)) {
        rh->FTipoLinkRH = FTipoLinkRH;
        rh->FTypeCodeRH = FTypeCodeRH;
    }
    TFieldListItems::AssignTo(prDestino);
}

void TFieldListItemsRH::ClearFieldsMod() {
    TFieldListItems::ClearFieldsMod();
    // The ltComboTipoCalculoRH combo stays as the base call left it, and without an RH kind there
    // is no RH edit to clear.
    if (FTipoLinkRH == ltNenhumRH || FTipoLinkRH == ltComboTipoCalculoRH) return;
    if (auto* e = dynamic_cast<TEdit*>(Link)) e->Clear();
}

// The listed kinds break out to the final null when Link is unset or of another class; a kind not
// listed goes to the base reader.
Variant TFieldListItemsRH::GetValueMod() const {
    switch (FTipoLinkRH) {
        case ltIntegerSearchRH:
        case ltVerbaSearch:
            if (auto* c = dynamic_cast<const TEdit_Codigo_Padrao*>(Link)) return c->Valor();
            break;
        case ltStringSearchRH:
        case ltClassificacaoVerbaRH:
        case ltMaskSearchRH:
        case ltDocRH:
            if (auto* e = dynamic_cast<const TEdit*>(Link)) return Variant(e->Text());
            break;
        case ltDateSearchRH:
            if (auto* d = dynamic_cast<const TEdit_Date_Padrao_QEV*>(Link)) return ValorData(*d);
            break;
        case ltReferenciaSearchRH:
            if (auto* d = dynamic_cast<const TEdit_Date_Padrao_QEV*>(Link)) return Variant(d->GetAnoMes());
            break;
        case ltSaqueFgts:
            if (auto* s = dynamic_cast<const TMaskEdit_Search*>(Link)) {
                // The text is taken without its mask, whose fixed characters would make an
                // unfilled edit look filled.
                const std::string t = s->GetTextSemMascara();
                return t.empty() ? Variant::MakeNull() : Variant(t);
            }
            break;
        case ltComboTipoCalculoRH:
            if (auto* c = dynamic_cast<const TComboBox_TipoCalc_QEV*>(Link)) return Variant(c->GetTipoComboCalc());
            break;
        default:
            return TFieldListItems::GetValueMod();
    }
    return Variant::MakeNull();
}

// The counterpart of GetValueMod. For the RH kinds, null or empty input blanks the edit, except
// that the combo is given -1.
void TFieldListItemsRH::SetValueMod(const Variant& prValor) {
    const bool nulo = prValor.IsNullOrEmpty();
    switch (FTipoLinkRH) {
        case ltIntegerSearchRH:
        case ltVerbaSearch: {
            auto* c = dynamic_cast<TEdit_Codigo_Padrao*>(Link);
            if (!c) return;
            if (nulo) {
                c->Clear();
                return;
            }
            c->Vale(prValor.AsInteger());
            if (auto* rh = dynamic_cast<TEdit_Codigo_Search_RH*>(c)) {
                // Both captions are blanked before Search, so the previous code's description does
                // not stay beside a code for which the search writes none.
                if (rh->Panel()) rh->Panel()->SetCaption("");
                if (rh->PanelAdicional()) rh->PanelAdicional()->SetCaption("");
                rh->Search();
            }
            return;
        }
        case ltStringSearchRH:
            if (auto* e = dynamic_cast<TEdit*>(Link)) e->SetText(nulo ? std::string() : Trim(prValor.AsString()));
            return;
        case ltClassificacaoVerbaRH:
            if (auto* e = dynamic_cast<TEdit_Classificacao_Verba*>(Link)) {
                if (nulo) e->Clear();
                else e->SetText(Trim(prValor.AsString()));
                e->Search();
            }
            return;
        case ltMaskSearchRH:
            if (auto* e = dynamic_cast<TMaskEdit_Search*>(Link)) {
                if (nulo) {
                    e->Clear();
                    return;
                }
                try {
                    // Only the first five characters are used: "12345-6" becomes "12345", and a
                    // shorter text is kept whole. If setting or searching throws, the handler
                    // empties the edit and the error goes no further.
                    e->SetText(prValor.AsString().substr(0, 5));
                    e->Search();
                } catch (const std::exception&) {
                    e->Clear();
                }
            }
            return;
        case ltDocRH:
            if (auto* e = dynamic_cast<TEdit*>(Link)) {
                if (nulo) e->Clear();
                else e->SetText(prValor.AsString());
            }
            return;
        case ltSaqueFgts:
            if (auto* e = dynamic_cast<TMaskEdit_Search_Saque*>(Link)) {
                if (nulo) {
                    e->Clear();
                    return;
                }
                try {
                    e->SetText(prValor.AsString());
                    e->Search();
                } catch (const std::exception&) {
                    e->Clear();
                }
            }
            return;
        case ltDateSearchRH:
            if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(Link)) {
                // A bare year such as 2024 is not a full date, so it is put in as text and skips
                // the conversion below.
                if (d->TipoEditData() == tedAno) {
                    d->SetText(nulo ? std::string() : prValor.AsString());
                    return;
                }
                TDateTime data;
                // A native date is taken by its numeric value; other input must parse as date
                // text, and null or unparseable input clears the edit.
                if (!nulo && prValor.VarType() == varDate) d->SetData(TDateTime(prValor.AsDouble()));
                else if (!nulo && TryStrToDate(prValor.AsString(), data)) d->SetData(data);
                else d->Clear();
            }
            return;
        case ltReferenciaSearchRH:
            if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(Link)) {
                // The reference is year * 100 + month: 202403 splits into 2024 and 3, hence 1
                // March 2024. Null counts as 0, and 0 or less clears the edit.
                const int ref = nulo ? 0 : prValor.AsInteger();
                if (ref <= 0) d->Clear();
                else d->SetData(EncodeDate(ref / 100, ref % 100, 1));
            }
            return;
        case ltComboTipoCalculoRH:
            if (auto* c = dynamic_cast<TComboBox_TipoCalc_QEV*>(Link)) c->SetIndexTipo(nulo ? -1 : prValor.AsInteger());
            return;
        default:
            TFieldListItems::SetValueMod(prValor);
    }
}

// Differs from GetValueMod only for an edit in full-date mode, whose date is returned as quoted
// text for use in a filter. Year and year-month edits keep their numeric form, and a blank
// optional date gives null.
Variant TFieldListItemsRH::GetValueKeysFilter() const {
    if (FTipoLinkRH == ltNenhumRH) return TFieldListItems::GetValueKeysFilter();
    if (FTipoLinkRH == ltDateSearchRH)
        if (auto* d = dynamic_cast<const TEdit_Date_Padrao_QEV*>(Link); d && d->TipoEditData() == tedData) {
            if (DataEmBranco(*d) && AceitaVazioData(*d)) return Variant::MakeNull();
            return Variant(QuotedStr(d->GetData_Americano()));
        }
    return GetValueMod();
}

}  // namespace ondrel

// ---------------------------------------------------------------------- the fields container

namespace ondrel {

namespace {
const bool cRegistradoFieldsContainerRH = [] {
    RegisterComponents("RH Data Acess", {{"TFieldsContainerRH", [](TComponent* o) -> TComponent* {
                                              return new TFieldsContainerRH(o);
                                          }}});
    return true;
}();

// Null, empty and non-numeric cells all give 0: " 42 " gives 42, "4x" gives 0.
int InteiroDaCelula(const Variant& prValor) {
    if (prValor.IsNullOrEmpty()) return 0;
    int v = 0;
    return TryStrToInt(Trim(prValor.AsString()), v) ? v : 0;
}

// A code editor's settings from the column: no multi-selection, unregistered codes refused, the
// digits, and the cell's code.
void PreparaCodigo(TEdit_Codigo_Search& prEdit, const TGridChangeData& prDados, int prCasas,
                   const std::vector<TEditMasterItem>& prMasters) {
    prEdit.SetAceitaMultiSelecao(false);
    prEdit.SetAceitaNaoCadastrado(false);
    if (auto* rh = dynamic_cast<TEdit_Codigo_Search_RH*>(&prEdit)) rh->SetAceitaZero(prDados.AceitaZero);
    if (prCasas > 0) prEdit.SetCasas(prCasas);
    // An empty cell leaves the new edit untouched, whereas non-numeric text is put in as 0.
    if (!prDados.Valor.IsNullOrEmpty()) prEdit.Vale(InteiroDaCelula(prDados.Valor));
    for (const TEditMasterItem& m : prMasters) prEdit.EditsMaster().push_back(m);
}
}  // namespace

void TFieldsContainerRH::FieldListCreate() { FFieldList.clear(); }

// The new item has neither RH kind until the caller sets one through the returned pointer; until
// then the grid methods hand it to the hooks.
TFieldListItemsRH* TFieldsContainerRH::AddFieldRH(const std::string& prCampo) {
    auto* item = new TFieldListItemsRH;
    item->FieldName = prCampo;
    FFieldList.emplace_back(item);
    return item;
}

void TFieldsContainerRH::CreateAlterSearchDescendent(TComponent* prGrid, TGridChangeData& prDados, bool& prCriou,
                                                     TComponent*& prEditor) {
    // The framework goes first, and what it puts in prCriou and prEditor stands on the early
    // returns below: no RH item, a read-only item or a hidden column.
    TFieldsContainer::CreateAlterSearchDescendent(prGrid, prDados, prCriou, prEditor);
    auto* item = dynamic_cast<TFieldListItemsRH*>(FieldByName(prDados.FieldName));
    if (!item || item->ReadOnly || !prDados.ColumnVisible) return;
    TComponent* dono = prGrid ? prGrid->Owner() : nullptr;
    const std::string texto = prDados.Valor.IsNullOrEmpty() ? std::string() : prDados.Valor.AsString();
    TComponent* e = nullptr;
    const TTypeCodeRH tipo = item->TypeCodeRH();
    if (tipo != tcNenhumRH) {
        if (tipo == tcCBO) {
            auto* cbo = new TMaskEdit_CBO_QEV(dono);
            cbo->SetText(texto);
            e = cbo;
        } else if (tipo == tcVerbas) {
            auto* v = new TEdit_Verba_Search(dono);
            // Six digits are set here, as for ltVerbaSearch below; the 0 passed for other kinds
            // keeps the edit's own width.
            PreparaCodigo(*v, prDados, 6, FieldsMasters);
            e = v;
        } else if (tipo == tcColaborador || tipo == tcContribuinte || tipo == tcColCon || tipo == tcTerceiro) {
            auto* c = new TEdit_ColCon(dono);
            c->SetTipoCodigo(tipo);
            PreparaCodigo(*c, prDados, 0, FieldsMasters);
            e = c;
        } else if (tipo == tcSaque) {
            auto* s = new TMaskEdit_Search_Saque(dono);
            s->SetTextSaque(InteiroDaCelula(prDados.Valor));
            e = s;
        } else if (tipo == tcQuadro || tipo == tcVerbasApelido || tipo == tcRespEmpresa || int(tipo) >= 30) {
            // The range test comes after the kinds that have editors of their own, so a kind
            // handled above is not caught by it. A new kind with an editor belongs above this
            // branch too.
            return;   // kinds with no in-cell editor
        } else {
            auto* c = new TEdit_Codigo_Search_RH(dono);
            c->SetTipoCodigo(tipo);
            PreparaCodigo(*c, prDados, 0, FieldsMasters);
            e = c;
        }
    } else {
        switch (item->TipoLinkRH()) {
            case ltVerbaSearch: {
                auto* v = new TEdit_Verba_Search(dono);
                PreparaCodigo(*v, prDados, 6, FieldsMasters);
                e = v;
                break;
            }
            case ltSaqueFgts: {
                auto* s = new TMaskEdit_Search_Saque(dono);
                s->SetTextSaque(InteiroDaCelula(prDados.Valor));
                e = s;
                break;
            }
            case ltIntegerSearchRH: {
                auto* c = new TEdit_Codigo_Search_RH(dono);
                PreparaCodigo(*c, prDados, 0, FieldsMasters);
                e = c;
                break;
            }
            case ltStringSearchRH: {
                auto* s = new TEdit_String_Search_RH(dono);
                s->SetAceitaVazio(prDados.AceitaVazio);
                s->SetMaxLength(prDados.MaxLength);
                s->SetText(texto);
                e = s;
                break;
            }
            case ltMaskSearchRH: {
                auto* m = new TMaskEdit_Search_RH(dono);
                m->SetText(texto);
                e = m;
                break;
            }
            case ltNenhumRH:
                // The hook sets prCriou and prEditor itself; returning here keeps the assignments
                // at the end from overwriting them with a null editor.
                CreateAlterSearchDescendentRH(prGrid, prDados, prCriou, prEditor);
                return;
            case ltDateSearchRH:
            case ltReferenciaSearchRH: {
                const bool ref = item->TipoLinkRH() == ltReferenciaSearchRH;
                auto* d = new TEdit_Date_Search_RH(dono, ref ? tedReferencia : tedData);
                d->SetAceitaVazio(prDados.AceitaVazio);
                d->SetAceitaZero(prDados.AceitaZero);
                // A year-month cell of 202403 opens on 1 March 2024, while 0, empty or non-numeric
                // content sets no date. In date mode, a native date is used without going through
                // text.
                const int n = InteiroDaCelula(prDados.Valor);
                if (ref && n > 0) d->SetData(EncodeDate(n / 100, n % 100, 1));
                else if (!ref && prDados.Valor.VarType() == varDate) d->SetData(TDateTime(prDados.Valor.AsDouble()));
                else if (!ref) d->SetText(texto);
                e = d;
                break;
            }
            case ltDocRH: {
                auto* d = new TMaskEdit_Documentos_RH(dono);
                d->SetText(texto);
                e = d;
                break;
            }
            case ltClassificacaoVerbaRH: {
                auto* c = new TEdit_Classificacao_Verba(dono);
                c->SetAceitaVazio(prDados.AceitaVazio);
                c->SetText(texto);
                // This edit is given a single master, so only the first of the container's masters
                // is linked.
                if (!FieldsMasters.empty()) c->SetEditMaster(FieldsMasters.front().EditMaster);
                e = c;
                break;
            }
            // Kinds not listed, ltComboTipoCalculoRH among them, get no RH editor in the cell.
            default:
                return;
        }
    }
    prEditor = e;
    prCriou = true;
}

// Must stay in step with CreateAlterSearchDescendent: the casts expect the editor classes made
// there, and a mismatch writes null or leaves the cell as it was.
void TFieldsContainerRH::SaveAlterSearchDescendent(TObject* prSender, TGridChangeData& prDados, TComponent* prEditor) {
    TFieldsContainer::SaveAlterSearchDescendent(prSender, prDados, prEditor);
    auto* item = dynamic_cast<TFieldListItemsRH*>(FieldByName(prDados.FieldName));
    if (!item || !prEditor) return;
    auto texto = [&] { return dynamic_cast<TEdit*>(prEditor) ? Variant(dynamic_cast<TEdit*>(prEditor)->Text()) : Variant::MakeNull(); };
    auto inteiro = [&] {
        auto* c = dynamic_cast<TEdit_Codigo_Padrao*>(prEditor);
        return c ? c->Valor() : Variant::MakeNull();
    };
    const TTypeCodeRH tipo = item->TypeCodeRH();
    if (tipo != tcNenhumRH) {
        // These two kinds are edited in mask edits and stored as text; the others come from code
        // edits and are stored by code.
        prDados.Valor = tipo == tcCBO || tipo == tcSaque ? texto() : inteiro();
        return;
    }
    switch (item->TipoLinkRH()) {
        case ltIntegerSearchRH:
        case ltVerbaSearch: prDados.Valor = inteiro(); break;
        case ltStringSearchRH:
        case ltMaskSearchRH:
        case ltDocRH:
        case ltSaqueFgts:
        case ltClassificacaoVerbaRH: prDados.Valor = texto(); break;
        case ltDateSearchRH:
            // A date value of 0 means no date and is stored as null; any other is stored as a
            // date, not as text.
            if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(prEditor))
                prDados.Valor = d->GetData().Val == 0 ? Variant::MakeNull() : Variant(d->GetData());
            break;
        case ltReferenciaSearchRH:
            if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(prEditor)) prDados.Valor = Variant(d->GetAnoMes());
            break;
        case ltNenhumRH: SaveAlterSearchDescendentRH(prSender, prDados, prEditor); break;
        default: break;
    }
}

}  // namespace ondrel
