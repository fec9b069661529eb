#pragma once
// The framework's text, masked and classification search edits, headless: a text that a search
// checks (its masters, description panel and inconsistency mark), a masked text with its literals,
// and the dotted classification code of a tree ("0.002.0.1.001"). The screens' own checks are
// the descendants' Search.
#include <string>

#include "framework/StdCtrls.h"
#include "framework/uEdits_QEV.h"

namespace ondrel {

// What a search edit shares: the master, the description panel, the inconsistency mark and the
// options that turn refusals into silence.
class TSearchEditEstado : public TMarcaInconsistencia {
public:
    virtual ~TSearchEditEstado() = default;
    TEdit* EditMaster() const { return FEditMaster; }
    virtual void SetEditMaster(TEdit* prEdit) { FEditMaster = prEdit; }
    TPanel* Panel() const { return FPanel; }
    void SetPanel(TPanel* prPanel) { FPanel = prPanel; }
    bool AceitaVazio() const { return FAceitaVazio; }
    void SetAceitaVazio(bool prValor) { FAceitaVazio = prValor; }
    bool AceitaZero() const { return FAceitaZero; }
    void SetAceitaZero(bool prValor) { FAceitaZero = prValor; }
    bool AceitaNaoCadastrado() const { return FAceitaNaoCadastrado; }
    void SetAceitaNaoCadastrado(bool prValor) { FAceitaNaoCadastrado = prValor; }
    // The user left with the up arrow (the screens' key handlers set it).
    bool TeclouSetaCima() const { return FTeclouSetaCima; }
    void SetTeclouSetaCima(bool prValor) { FTeclouSetaCima = prValor; }
    // The edit can take the focus back (visible and enabled on a shown form); it took it.
    bool CanFocus() const { return FCanFocus; }
    void SetCanFocus(bool prValor) { FCanFocus = prValor; }
    bool PediuFoco() const { return FPediuFoco; }
    void SetFocus() { FPediuFoco = FCanFocus; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool prValor) { FReadOnly = prValor; }

protected:
    TEdit* FEditMaster = nullptr;
    TPanel* FPanel = nullptr;
    bool FAceitaVazio = false;
    bool FAceitaZero = false;
    bool FAceitaNaoCadastrado = false;
    bool FTeclouSetaCima = false;
    bool FCanFocus = true;
    bool FPediuFoco = false;
    bool FReadOnly = false;
};

// A text edit that a search checks.
class TEdit_String_Search : public TEdit, public TSearchEditEstado {
public:
    explicit TEdit_String_Search(TComponent* AOwner = nullptr) : TEdit(AOwner) {}
    std::string ClassName() const override { return "TEdit_String_Search"; }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int prValor) { FMaxLength = prValor; }
    // The framework's own search: nothing beyond clearing the mark.
    virtual void Search() { LimpaInconsistencia(); }
    virtual void ChamaConsulta() {}
    void Clear() override {
        TEdit::Clear();
        LimpaInconsistencia();
        if (FPanel) FPanel->SetCaption("");
    }

private:
    int FMaxLength = 0;
};

// The text of a masked edit without the mask's literals and blanks: what was typed.
std::string TextoSemMascara(const std::string& prTexto, const std::string& prMascara);

// A masked text edit that a search checks (codes shown with separators).
class TMaskEdit_Search : public TMaskEdit, public TSearchEditEstado {
public:
    explicit TMaskEdit_Search(TComponent* AOwner = nullptr) : TMaskEdit(AOwner) {}
    std::string ClassName() const override { return "TMaskEdit_Search"; }
    // The text without the mask's literals and blanks.
    std::string GetTextSemMascara() const { return TextoSemMascara(FText, FEditMask); }
    // The width fitted to the mask (one unit per character).
    int Width() const { return FWidth; }
    void AjustaLarguraMascara() { FWidth = int(EditMask().substr(0, EditMask().find(';')).size()); }
    virtual void Search() { LimpaInconsistencia(); }
    virtual void ChamaConsulta() {}
    void Clear() override {
        TMaskEdit::Clear();
        LimpaInconsistencia();
        if (FPanel) FPanel->SetCaption("");
    }

private:
    int FWidth = 0;
};

// A dotted classification code edit (mask "9.999.9.9.999"): the code typed, the code one level
// up, and whether the lookup form may open.
class TEdit_Classificacao_QEV : public TEdit_String_Search {
public:
    explicit TEdit_Classificacao_QEV(TComponent* AOwner = nullptr) : TEdit_String_Search(AOwner) {}
    std::string ClassName() const override { return "TEdit_Classificacao_QEV"; }
    // The trimmed code, trailing dots dropped.
    std::string getClassificacao() const;
    // The code of the title one level up ("0.002.0.1" for "0.002.0.1.001"); empty at level one.
    std::string GetClassificacaoAnterior() const;
    bool PodeConsultar() const { return Enabled() && !ReadOnly(); }
};

// The framework's CBO (occupation code) masked edit.
class TMaskEdit_CBO_QEV : public TMaskEdit_Search {
public:
    explicit TMaskEdit_CBO_QEV(TComponent* AOwner = nullptr) : TMaskEdit_Search(AOwner) { SetEditMask("9999-99;1; "); }
    std::string ClassName() const override { return "TMaskEdit_CBO_QEV"; }
};

// The check digit of a PIS/PASEP/NIT number (eleven digits, signs ignored).
bool GetPIS_OK(const std::string& prPIS);

// A text put in the form the screens show descriptions in. Style 1: the first letter upper case,
// the rest lower case, blanks around trimmed; other styles leave the text trimmed.
std::string GetFormataTextoPadraoQEV(const std::string& prTexto, int prEstilo);

}  // namespace ondrel
