#pragma once
// Headless forms: what the screens' code reads and sets on a form and on its plain controls (a
// label, a speed button, the status bar's panels, the status image, the balloon hint), which
// control has the focus, and the form's events. No window: the host (or a test) drives a form by
// calling Show, Activate, Deactivate, KeyDown, FocaControle and Close, and the form answers
// through its events, as the runtime's forms do.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/uCalendario_QEV.h"

namespace ondrel {

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Shift keys held with a key.
enum TShiftStateItem : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// Virtual key codes the screens test.
constexpr Word VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_PRIOR = 33, VK_NEXT = 34, VK_UP = 38, VK_DOWN = 40,
               VK_F2 = 113, VK_F4 = 115;

// A text handed to a form among the objects that open it (a code, a name, a date as text).
class TObjetoTexto_QEV : public TObject {
public:
    explicit TObjetoTexto_QEV(std::string prTexto = "") : FTexto(std::move(prTexto)) {}
    std::string ClassName() const override { return "TObjetoTexto_QEV"; }
    const std::string& Texto() const { return FTexto; }
    void SetTexto(const std::string& prTexto) { FTexto = prTexto; }

private:
    std::string FTexto;
};

// What every visible control has: whether it is enabled and shown, its hint and its place.
class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TControl"; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool prValor) { FEnabled = prValor; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool prValor) { FVisible = prValor; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& prValor) { FHint = prValor; }
    int Top() const { return FTop; }
    void SetTop(int prValor) { FTop = prValor; }
    int Left() const { return FLeft; }
    void SetLeft(int prValor) { FLeft = prValor; }

private:
    bool FEnabled = true;
    bool FVisible = true;
    std::string FHint;
    int FTop = 0;
    int FLeft = 0;
};

// Colours: TColor and the common ones of the calendar items, and navy.
constexpr TColor clNavy = 0x800000;

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TLabel"; }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& prValor) { FCaption = prValor; }
    bool FontBold() const { return FFontBold; }
    void SetFontBold(bool prValor) { FFontBold = prValor; }
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor prValor) { FFontColor = prValor; }

private:
    std::string FCaption;
    bool FFontBold = false;
    TColor FFontColor = clBlack;
};

// A toolbar button: a click runs OnClick (as a click in code does, whether or not the button is
// enabled: the caller looks at Enabled and Visible when that matters). A button of a group that
// allows all up is a toggle: each click turns Down over.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TSpeedButton"; }

    bool Down() const { return FDown; }
    void SetDown(bool prValor) { FDown = prValor; }
    bool Alterna() const { return FAlterna; }
    void SetAlterna(bool prValor) { FAlterna = prValor; }
    TNotifyEvent OnClick;
    void Click();
    // Size and look of a button placed beside an edit (its glyph is a resource name).
    int Width = 23, Height = 22, NumGlyphs = 1;
    bool Flat = false, ShowHint = false;
    std::string Glyph;

private:
    bool FDown = false;
    bool FAlterna = false;
};

// The status bar: its panels' texts.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(TComponent* AOwner = nullptr, int prPaineis = 1) : TControl(AOwner), FPaineis(prPaineis) {}
    std::string ClassName() const override { return "TStatusBar"; }

    int PanelCount() const { return int(FPaineis.size()); }
    const std::string& Panel(int prIndice) const { return FPaineis.at(prIndice); }
    void SetPanel(int prIndice, const std::string& prTexto) { FPaineis.at(prIndice) = prTexto; }
    const std::string& UltimoPainel() const { return FPaineis.back(); }
    void SetUltimoPainel(const std::string& prTexto) { FPaineis.back() = prTexto; }

private:
    std::vector<std::string> FPaineis;
};

// An image shown by the name it has in the image resource library (empty: none).
class TImage : public TControl {
public:
    explicit TImage(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TImage"; }

    const std::string& NomeImagem() const { return FNome; }
    void SetNomeImagem(const std::string& prNome) { FNome = prNome; }

private:
    std::string FNome;
};

// The balloon a form shows over a control: a title, lines of text and how many seconds it stays.
// Execute shows it; Exibicoes counts how often it was shown.
class TBalloonHint : public TComponent {
public:
    explicit TBalloonHint(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TBalloonHint"; }

    const std::string& Titulo() const { return FTitulo; }
    void SetTitulo(const std::string& prValor) { FTitulo = prValor; }
    int Duracao() const { return FDuracao; }
    void SetDuracao(int prSegundos) { FDuracao = prSegundos; }
    TStringList& Linhas() { return FLinhas; }
    const TStringList& Linhas() const { return FLinhas; }
    void Execute() { ++FExibicoes; }
    int Exibicoes() const { return FExibicoes; }

private:
    std::string FTitulo;
    int FDuracao = 0;
    TStringList FLinhas;
    int FExibicoes = 0;
};

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// A form. The focus moves with FocaControle: the control that had it gets its exit event, the new
// one its enter event (the events are the form's, set per control with SetOnEnter/SetOnExit).
// KeyDown is a key pressed in the form: the form sees it first (FormKeyDown) and remembers it as
// the last key of the focused control; Esc and Shift+Tab are also marked on a focused edit, which
// is how an exit handler tells how the field was left.
class TForm : public TControl {
public:
    explicit TForm(TComponent* AOwner = nullptr) : TControl(AOwner) {}
    std::string ClassName() const override { return "TForm"; }

    // --- the host's calls
    void Show();
    void Activate();
    void Deactivate();
    void KeyDown(Word& prKey, TShiftState prShift);
    void KeyDown(Word prKey) { KeyDown(prKey, 0); }
    // Asks the form to close (FormCloseQuery); when it may, runs FormClose and answers true.
    bool Close();

    // --- focus
    TComponent* ActiveControl() const { return FActiveControl; }
    void FocaControle(TComponent* prControle);
    bool Focado(const TComponent* prControle) const { return FActiveControl == prControle; }
    void SetOnEnter(TComponent* prControle, TNotifyEvent prEvento) { FOnEnter[prControle] = std::move(prEvento); }
    void SetOnExit(TComponent* prControle, TNotifyEvent prEvento) { FOnExit[prControle] = std::move(prEvento); }
    // The key last pressed while the focused control had the focus (0: none since it got it).
    Word UltimaTecla() const { return FUltimaTecla; }

    bool Showing() const { return FShowing; }

    // The form's title, which processes started from it take as their own name.
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& prValor) { FCaption = prValor; }

protected:
    // Events, in the runtime's order of use; each override calls the inherited one first.
    virtual void FormShow(TObject* Sender) {}
    virtual void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {}
    virtual void OnActivate(TObject* Sender) {}
    virtual void OnDeactivate(TObject* Sender) {}
    virtual void FormCloseQuery(TObject* Sender, bool& CanClose) {}
    virtual void FormClose(TObject* Sender, TCloseAction& Action) {}

private:
    TComponent* FActiveControl = nullptr;
    TComponent* FSaindo = nullptr;   // the control whose exit event is running
    std::map<TComponent*, TNotifyEvent> FOnEnter, FOnExit;
    Word FUltimaTecla = 0;
    bool FShowing = false;
    std::string FCaption;
};

// The nearest form among a component and its owners, walking up from the component itself; null
// when there is none (a component without owner that is not a form, or no form above it).
TForm* GetFormMaisProximo(TComponent* prComponente);

}  // namespace ondrel
