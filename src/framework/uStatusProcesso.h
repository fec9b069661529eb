#pragma once
// The progress window of long processes: captions, a primary, a secondary and a third bar, labels
// and a cancel button. The host shows it; processes and tests drive it through this class, and the
// host (or a test) presses cancel with Cancela.
#include <functional>
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TfrStatusProcesso : public TComponent {
public:
    explicit TfrStatusProcesso(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TfrStatusProcesso"; }

    void SetCaption(const std::string& prTexto) { FCaption = prTexto; Atualiza(); }
    void SetLabel1(const std::string& prTexto) { FLabel1 = prTexto; Atualiza(); }
    void SetLabel2(const std::string& prTexto) { FLabel2 = prTexto; Atualiza(); }
    void SetMaxPrimario(int prMax) { FMax1 = prMax; FPos1 = 0; Atualiza(); }
    void SetPosPrimario(int prPos) { FPos1 = prPos; Atualiza(); }
    void IncPrimario(int prPasso = 1) { FPos1 += prPasso; Atualiza(); }
    void SetMaxTerceiro(int prMax) { FMax3 = prMax; FPos3 = 0; Atualiza(); }
    void SetPosTerceiro(int prPos) { FPos3 = prPos; Atualiza(); }
    void IncTerceiro(int prPasso = 1) { FPos3 += prPasso; Atualiza(); }
    // The secondary bar: a process that keeps the primary bar for its own loop (process types 4
    // and 5) lets the steps it calls show their progress here.
    void SetMaxSecundario(int prMax) { FMax2 = prMax; FPos2 = 0; Atualiza(); }
    void SetPosSecundario(int prPos) { FPos2 = prPos; Atualiza(); }
    void IncSecundario(int prPasso = 1) { FPos2 += prPasso; Atualiza(); }
    int MaxSecundario() const { return FMax2; }
    int PosSecundario() const { return FPos2; }
    // The kind of process the window serves (0 when none was said).
    int TipoProcesso() const { return FTipoProcesso; }
    void SetTipoProcesso(int prTipo) { FTipoProcesso = prTipo; }
    // Moves a bar without repainting; a loop then repaints now and then with Refresh.
    void SetPosicaoSemAtualizar(bool prSecundario, int prPos) { (prSecundario ? FPos2 : FPos1) = prPos; }
    void Refresh() { Atualiza(); }
    void Mostra() { FVisivel = true; Atualiza(); }
    // The third bar is shown only when a process asks for it.
    void SetTerceiroVisivel(bool prVisivel) { FTerceiroVisivel = prVisivel; Atualiza(); }
    bool TerceiroVisivel() const { return FTerceiroVisivel; }
    void Fecha() { FVisivel = false; Atualiza(); }

    const std::string& Caption() const { return FCaption; }
    const std::string& Label1() const { return FLabel1; }
    const std::string& Label2() const { return FLabel2; }
    int MaxPrimario() const { return FMax1; }
    int PosPrimario() const { return FPos1; }
    int MaxTerceiro() const { return FMax3; }
    int PosTerceiro() const { return FPos3; }
    bool Visivel() const { return FVisivel; }

    // True once the user pressed cancel.
    bool getCancel() const { return FCancelado; }
    void Cancela() { FCancelado = true; }

    // The host repaints (and pumps its messages) on every change.
    static void SetObservador(std::function<void(const TfrStatusProcesso&)> prObservador);

private:
    void Atualiza();
    std::string FCaption, FLabel1, FLabel2;
    int FMax1 = 0, FPos1 = 0, FMax2 = 0, FPos2 = 0, FMax3 = 0, FPos3 = 0, FTipoProcesso = 0;
    bool FVisivel = false, FCancelado = false, FTerceiroVisivel = false;
};

}  // namespace ondrel
