#pragma once
// The field-assembly list: the fields a screen builds on request (a correction screen, say), each
// a caption and the edit it creates when the list is built, in the list's order. A field may be
// bound to a field before it (its master field): when the list is built, the master field's edit
// becomes the new edit's master if it is of the kind the field expects.
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/StdCtrls.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

class TFieldMontaCampos : public TComponent {
public:
    explicit TFieldMontaCampos(TComponent* AOwner, std::string prCaptionLabel = "")
        : TComponent(AOwner), FCaptionLabel(std::move(prCaptionLabel)) {}
    std::string ClassName() const override { return "TFieldMontaCampos"; }

    const std::string& CaptionLabel() const { return FCaptionLabel; }
    void SetCaptionLabel(const std::string& prCaption) { FCaptionLabel = prCaption; }
    // The edit once the list is built (none before).
    TEdit* Edit() const { return FEdit; }
    // Creates the field's edit, owned by prDono, once; answers it.
    TEdit* Monta(TComponent* prDono);

protected:
    virtual TEdit* CriaEdit(TComponent* prDono) = 0;
    std::string FCaptionLabel;
    TEdit* FEdit = nullptr;
};

// A field whose kind of code and master field are set after it is created: the fields of the
// screen controls above the framework are made by class name (RegisterClass) and set up through
// this class.
class TFieldMontaCampos_Codigo : public TFieldMontaCampos {
public:
    using TFieldMontaCampos::TFieldMontaCampos;
    std::string ClassName() const override { return "TFieldMontaCampos_Codigo"; }
    int TipoCodigo() const { return FTipoCodigo; }
    TFieldMontaCampos* FieldMestre() const { return FFieldMestre; }
    void Configura(const std::string& prCaptionLabel, int prTipoCodigo, TFieldMontaCampos* prFieldMestre) {
        FCaptionLabel = prCaptionLabel;
        FTipoCodigo = prTipoCodigo;
        FFieldMestre = prFieldMestre;
    }

protected:
    int FTipoCodigo = 0;
    TFieldMontaCampos* FFieldMestre = nullptr;
};

// The suite's code-search edit of a kind (companies, plans).
class TFieldMontaCampos_Codigo_Search_QEV : public TFieldMontaCampos {
public:
    TFieldMontaCampos_Codigo_Search_QEV(TComponent* AOwner, const std::string& prCaptionLabel, TTypeCodeQEV prTipoCodigo)
        : TFieldMontaCampos(AOwner, prCaptionLabel), FTipoCodigo(prTipoCodigo) {}
    std::string ClassName() const override { return "TFieldMontaCampos_Codigo_Search_QEV"; }
    TTypeCodeQEV TipoCodigo() const { return FTipoCodigo; }

protected:
    TEdit* CriaEdit(TComponent* prDono) override;

private:
    TTypeCodeQEV FTipoCodigo;
};

class TListaFieldMontaCampos : public TComponent {
public:
    explicit TListaFieldMontaCampos(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TListaFieldMontaCampos"; }
    void Add(TFieldMontaCampos* prField) { FItens.push_back(prField); }
    int Count() const { return int(FItens.size()); }
    TFieldMontaCampos* Items(int i) const { return FItens.at(size_t(i)); }
    void Clear() { FItens.clear(); }
    // Creates the edit of every field, in order, owned by prDono.
    void MontaCampos(TComponent* prDono);

private:
    std::vector<TFieldMontaCampos*> FItens;   // owned by whoever created them
};

}  // namespace ondrel
