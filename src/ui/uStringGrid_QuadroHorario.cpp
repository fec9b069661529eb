/*
 * Runs a weekly timetable grid whose cells are edited by controls the screen supplies. GetEditText
 * asks OnAlterando for an editor and remembers it with its cell and old text; pExitEdit later
 * writes the result to that remembered cell and moves the focus by the editor's Tag. A call to
 * pExitEdit therefore belongs after a GetEditText that opened an editor.
 */
#include "ui/uStringGrid_QuadroHorario.h"

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"

namespace ondrel {

namespace {
// The constant exists for its initializer, which registers the grid's factory during static
// initialization.
const bool cRegistradoQuadroHorario = [] {
    RegisterComponents("RH Additional", {{"TStringGrid_QuadroHorario", [](TComponent* o) -> TComponent* {
                                              return new TStringGrid_QuadroHorario(o);
                                          }}});
    return true;
}();
const char* const cDiasQuadroHorario[7] = {"DOM", "SEG", "TER", "QUA", "QUI", "SEX", "SAB"};
const char* const cTitulosQuadroHorario[8] = {"ENT", "ENT", "SAI", "SAI", "ENT", "ENT", "SAI", "SAI"};
constexpr int cAlturaExtraCombo = 250;
}  // namespace

TStringGrid_QuadroHorario::TStringGrid_QuadroHorario(TComponent* AOwner) : TStringGrid_QEV(AOwner) {
    FixedCols = 1;
    FixedRows = 1;
    DefaultRowHeight = 20;
    DefaultColWidth = 52;
    SetColCount(9);
    // Eight rows: the titles and the whole week, Saturday included.
    SetRowCount(8);
    for (int c = 0; c < ColCount(); ++c) SetColWidths(c, 52);
    FonteTitulosNegrito = true;
    // What a grid placed on a form stores: the focused cell drawn, rows and columns sized and
    // moved, editing and tabbing, a bold "Courier New" 10, and both editing switches on.
    Options |= goDrawFocusSelected | goRowSizing | goColSizing | goRowMoving | goColMoving | goEditing | goTabs;
    FonteNome = "Courier New";
    FonteTamanho = 10;
    FonteEstilo = fsBold;
    UtilizaEnterAlterar = true;
    UtilizaF4Alterar = true;
    // Row 0 and column 0 hold the titles, hence the shift by one: row 1 is "DOM" and row 7 is
    // "SAB".
    for (int r = 1; r <= 7; ++r) SetCells(0, r, cDiasQuadroHorario[r - 1]);
    for (int c = 1; c <= 8; ++c) SetCells(c, 0, cTitulosQuadroHorario[c - 1]);
}

TStringGrid_QuadroHorario::~TStringGrid_QuadroHorario() = default;

// prKey is a reference, so with both switches on the caller sees Enter in place of F4. With only
// the F4 switch on, the grid's own editor opens instead.
void TStringGrid_QuadroHorario::KeyDown(Word& prKey, TShiftState prShift) {
    if (prKey == VK_F4 && UtilizaF4Alterar) {
        if (UtilizaEnterAlterar) {
            prKey = VK_RETURN;
            ++FEntersEnviados;
        } else {
            EditorMode = true;
        }
    }
}

// A null pointer or another kind of control fails both casts and gives an empty text.
std::string TStringGrid_QuadroHorario::TextoDoEditor(TComponent* prEdit) {
    if (auto cb = dynamic_cast<TComboBox*>(prEdit)) return cb->Text();
    if (auto e = dynamic_cast<TEdit*>(prEdit)) return e->Text();
    return "";
}

std::string TStringGrid_QuadroHorario::GetEditText(int prCol, int prRow) {
    if (FTeclouEnter && !UtilizaEnterAlterar) {
        ++FSaidasDeFoco;
        PerdeFoco();
        return Cells(prCol, prRow);
    }
    const std::string padrao = Cells(prCol, prRow);
    if (!OnAlterando) return padrao;
    // The previous editor lives until the next request, so it is still valid throughout pExitEdit.
    // OnAlterando must supply a new control, not the one deleted here.
    delete FEditVelho;
    FEditVelho = nullptr;
    FEditorFocado = false;
    TComponent* editor = nullptr;
    bool podeAlterar = true, mensagem = true;
    std::string conteudo = Cells(prCol, prRow);
    FConteudoVelho = conteudo;
    EditorMode = false;
    FEditCol = prCol;
    FEditRow = prRow;
    OnAlterando(this, editor, podeAlterar, mensagem, conteudo);
    if (podeAlterar && editor) {
        FEditVelho = editor;
        // The grid takes over ownership; leaving the editor with its old owner as well would have
        // two owners freeing it.
        if (editor->Owner() != this) {
            if (editor->Owner()) editor->Owner()->RemoveComponent(editor);
            InsertComponent(editor);
        }
        // Every column and row takes one extra pixel for its line. With the default sizes, column
        // 3 of row 2 starts at left 3 * 53 = 159 and top 2 * 21 = 42; the height is 20, or 270 for
        // a combo.
        int left = 0;
        for (int c = 0; c < prCol; ++c) left += ColWidths(c) + 1;
        FRetangulo = {left, prRow * (DefaultRowHeight + 1), ColWidths(prCol),
                      DefaultRowHeight + (dynamic_cast<TComboBox*>(editor) ? cAlturaExtraCombo : 0)};
        FEditorFocado = true;
        if (auto cb = dynamic_cast<TComboBox*>(editor))
            FSalvaConteudoInicial = IntToStr(cb->ItemIndex());
        else
            FSalvaConteudoInicial = TextoDoEditor(editor);
    } else {
        // On refusal the handler's prConteudo is still stored, so a screen can fill a cell without
        // an editor by denying the change and switching the message off.
        delete editor;
        SetCells(prCol, prRow, conteudo);
        if (mensagem) MessageDlgQEV("Este campo não pode ser alterado !", mtInformation, {mbOK});
    }
    return Cells(prCol, prRow);
}

// Tag 10 goes up, 20 down, 21 to the next cell and 40 to the start of the next row; other tags
// stay put. On the default grid, tag 21 goes from column 8 of row 3 to column 1 of row 4, and
// stays put in the last cell.
void TStringGrid_QuadroHorario::MoveFoco(int prTag) {
    const int ultimaLinha = RowCount() - 1, ultimaColuna = ColCount() - 1;
    int c = Col(), r = Row();
    switch (prTag) {
        case 10: if (r > 1) --r; break;
        case 20: if (r < ultimaLinha) ++r; break;
        case 21:
            if (c < ultimaColuna)
                ++c;
            else if (r < ultimaLinha) {
                c = FixedCols;
                ++r;
            }
            break;
        case 40:
            if (r < ultimaLinha) {
                c = FixedCols;
                ++r;
            }
            break;
        default: break;
    }
    FocaCelula(c, r);
}

void TStringGrid_QuadroHorario::pExitEdit(TComponent* prEdit) {
    FTeclouEnter = true;
    bool gravar = true, continuar = false;
    const int tag = prEdit ? prEdit->Tag : 0;
    // Tag 5 cancels: the old text returns and both handlers are skipped, so continuar stays false
    // and the editor is always left.
    if (tag == 5) SetCells(FEditCol, FEditRow, FConteudoVelho);
    if (OnExitEdit && tag != 5) OnExitEdit(prEdit, gravar, continuar);
    if (gravar && tag != 5) {
        std::string conteudo = TextoDoEditor(prEdit);
        if (OnGravaDado) OnGravaDado(this, prEdit, conteudo);
        // A time mask with no digits, such as "  :  ", is blank once its colon is removed, so the
        // cell is emptied. "08:00" is stored with its colon.
        if (!Trim(StringReplace(conteudo, ":", "", rfReplaceAll)).empty())
            SetCells(FEditCol, FEditRow, conteudo);
        else
            SetCells(FEditCol, FEditRow, "");
    }
    // Staying in the editor does not undo the store above; a handler that wants neither must also
    // set gravar to false.
    if (continuar) {
        FEditorFocado = true;
        return;
    }
    FEditorFocado = false;
    MoveFoco(tag);
    SetFocus();
}

// Starts past the fixed column and rows, so the weekday names and titles survive.
void TStringGrid_QuadroHorario::pLimpaGrid() {
    const int titulos = std::min(FixedRows, 21);
    for (int c = FixedCols; c < ColCount(); ++c)
        for (int r = titulos; r < RowCount(); ++r) SetCells(c, r, "");
}

void TStringGrid_QuadroHorario::MostraDados(int prCol, int prRow, TAparenciaCelula& a) {
    if (prCol < FixedCols || prRow < FixedRows) a.Alinhamento = taCenter;
}

}  // namespace ondrel
