#pragma once
// The timetable grid: one row per weekday and eight entry/exit columns. The placing screen decides
// cell by cell which editor edits it, whether it may change, what is stored when the editor is
// left and, through the editor's tag, where the focus goes next.
#include <functional>
#include <string>

#include "framework/uStringGrid_QEV.h"

namespace ondrel {

using TAlterando = std::function<void(TObject* prSender, TComponent*& prEdit, bool& prPodeAlterar,
                                      bool& prExibeMensagemPadrao, std::string& prConteudo)>;
using TExitEdit = std::function<void(TObject* prSender, bool& prDeveGravar, bool& prContinuarNoEdit)>;
using TGravaDado = std::function<void(TObject* prSender, TComponent* prEdit, std::string& prConteudo)>;

// Where an editor sits over its cell.
struct TRetanguloEditor {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TStringGrid_QuadroHorario : public TStringGrid_QEV {
public:
    explicit TStringGrid_QuadroHorario(TComponent* AOwner = nullptr);
    ~TStringGrid_QuadroHorario() override;
    std::string ClassName() const override { return "TStringGrid_QuadroHorario"; }

    TAlterando OnAlterando;
    TExitEdit OnExitEdit;
    TGravaDado OnGravaDado;
    bool UtilizaEnterAlterar = false;
    bool UtilizaF4Alterar = false;
    int Height = 175;
    int Width = 482;

    void KeyDown(Word& prKey, TShiftState prShift) override;
    // The grid asks for the editor of a cell: the text its own editor would show.
    std::string GetEditText(int prCol, int prRow);
    // The exit handler given to the editors.
    void pExitEdit(TComponent* prEdit);
    void pLimpaGrid();

    // --- what the screen and the tests observe
    TComponent* EditorAtual() const { return FEditVelho; }
    const TRetanguloEditor& RetanguloEditor() const { return FRetangulo; }
    bool TeclouEnter() const { return FTeclouEnter; }
    // Times the focus left the grid for the next control of its form.
    int SaidasDeFoco() const { return FSaidasDeFoco; }
    // Enter key presses the grid sent (F4 with both switches on).
    int EntersEnviados() const { return FEntersEnviados; }
    // Whether the editor has the focus.
    bool EditorFocado() const { return FEditorFocado; }

protected:
    void MostraDados(int prCol, int prRow, TAparenciaCelula& prAparencia) override;

private:
    static std::string TextoDoEditor(TComponent* prEdit);
    void MoveFoco(int prTag);

    TComponent* FEditVelho = nullptr;
    std::string FConteudoVelho;
    bool FTeclouEnter = false;
    std::string FSalvaConteudoInicial;
    TRetanguloEditor FRetangulo;
    int FSaidasDeFoco = 0;
    int FEntersEnviados = 0;
    bool FEditorFocado = false;
    int FEditCol = -1, FEditRow = -1;
};

}  // namespace ondrel
