#include "ui/uFieldsContainerRH.h"

#include <cctype>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uControlesLista_QEV.h"
#include "framework/uDateTime_QEV.h"
#include "ui/uEdit_Classificacao_Verba.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "ui/uMaskEdit_Documentos_RH.h"
#include "ui/uMaskEdit_Search_RH.h"
#include "ui/uMaskEdit_Search_Saque.h"

namespace ondrel {

namespace {
// The text of a date edit without its separators and quotes is blank.
bool DataEmBranco(const TEdit_Date_Padrao_QEV& prEdit) {
    for (char c : prEdit.Text())
        if (c != '/' && c != '\'' && c != ' ') return false;
    return true;
}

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

void TFieldListItemsRH::SetTipoLinkRH(TLinkTypeRH prTipo) {
    FTipoLinkRH = prTipo;
    if (prTipo != ltNenhumRH) {
        TFieldListItems::SetLinkType(ltNenhum);
        SetTypeSearch(tcNenhumQEV);
    }
}

void TFieldListItemsRH::SetTypeCodeRH(TTypeCodeRH prTipo) {
    FTypeCodeRH = prTipo;
    if (prTipo != tcNenhumRH) {
        TFieldListItems::SetLinkType(ltNenhum);
        SetTypeSearch(tcNenhumQEV);
    }
}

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
    if (FTipoLinkRH == ltNenhumRH || FTipoLinkRH == ltComboTipoCalculoRH) return;
    if (auto* e = dynamic_cast<TEdit*>(Link)) e->Clear();
}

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
                if (d->TipoEditData() == tedAno) {
                    d->SetText(nulo ? std::string() : prValor.AsString());
                    return;
                }
                TDateTime data;
                if (!nulo && prValor.VarType() == varDate) d->SetData(TDateTime(prValor.AsDouble()));
                else if (!nulo && TryStrToDate(prValor.AsString(), data)) d->SetData(data);
                else d->Clear();
            }
            return;
        case ltReferenciaSearchRH:
            if (auto* d = dynamic_cast<TEdit_Date_Padrao_QEV*>(Link)) {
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
