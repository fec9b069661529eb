#pragma once
// The framework's registration form, headless: the base of the host's data-entry screens. It
// holds the toolbar (clear-fields toggle, save, delete), the navigation buttons, the status bar,
// the status image, the balloon hint and the list of objects the host opens it with.
//
// A form is made with Create<T>(owner, ...), which runs FormCreate once the object is whole, and
// freed with Free, which runs FormDestroy first (freed by its owner, it frees the components it
// owns without that event).
#include <string>
#include <vector>

#include "framework/Forms.h"

namespace ondrel {

class TfrCadastro_Padrao_QEV : public TForm {
public:
    explicit TfrCadastro_Padrao_QEV(TComponent* AOwner = nullptr);
    ~TfrCadastro_Padrao_QEV() override;
    std::string ClassName() const override { return "TfrCadastro_Padrao_QEV"; }

    template <class T, class... A>
    static T* Create(A&&... args) {
        T* form = new T(std::forward<A>(args)...);
        static_cast<TfrCadastro_Padrao_QEV*>(form)->FormCreate(form);
        return form;
    }
    // Runs FormDestroy, then frees the form.
    static void Free(TfrCadastro_Padrao_QEV* prForm);

    // How the host opens the screen: the objects it hands over, kept in ListaObj.
    virtual void SetListaObj(const std::vector<TObject*>& prLista) { FListaObj = prLista; }
    const std::vector<TObject*>& ListaObj() const { return FListaObj; }

    // Status bar and status image: the last panel's text and the image named in the image
    // resource library (empty: hidden).
    void SetStatus(const std::string& prTexto, const std::string& prImagem);

    // Toolbar and navigation, owned by the form.
    TSpeedButton* spLimpaCampos;
    TSpeedButton* spOK;
    TSpeedButton* spExcluir;
    TSpeedButton* spPrimeiroRegistro;
    TSpeedButton* spRegistroAnterior;
    TSpeedButton* spProximoRegistro;
    TSpeedButton* spUltimoRegistro;
    TStatusBar* StatusBar;
    TImage* imgStatus;
    TBalloonHint* BalloonHint;

protected:
    virtual void FormCreate(TObject* Sender) {}
    virtual void FormDestroy(TObject* Sender) {}
    // Whether the screen may close now.
    virtual bool PodeFecharForm() { return true; }
    void FormCloseQuery(TObject* Sender, bool& CanClose) override { CanClose = PodeFecharForm(); }

    // The navigation buttons' clicks.
    virtual void spPrimeiroRegistroClick(TObject* Sender) {}
    virtual void spRegistroAnteriorClick(TObject* Sender) {}
    virtual void spProximoRegistroClick(TObject* Sender) {}
    virtual void spUltimoRegistroClick(TObject* Sender) {}

private:
    std::vector<TObject*> FListaObj;
};

}  // namespace ondrel
