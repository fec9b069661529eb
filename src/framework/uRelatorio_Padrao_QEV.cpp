/*
 * Walks a report's main dataset and hands each record to a hook that screens can override, either
 * in a plain run or while splitting the rows into one PDF per company and employee. Both walks
 * need frxDBDados bound beforehand and return at once without it; both leave the dataset on its
 * first record. The constructor creates the form's controls with the form as owner, and small
 * helpers enable controls and decide which may take the focus.
 */
#include "framework/uRelatorio_Padrao_QEV.h"

#include <filesystem>

#include "framework/SysUtils.h"
#include "framework/uPDF_QEV.h"

namespace ondrel {

namespace {
// Function-local static shared by the static setter and getter, so one path serves all forms of
// the process.
std::string& MarcadorProgramacaoRelatorio() {
    static std::string s = "c:\\programação.qev";
    return s;
}
}  // namespace

// Null, or a component of none of these three kinds, is left untouched.
void HabilitaControle(TComponent* prControle, bool prValor) {
    if (auto e = dynamic_cast<TEdit*>(prControle))
        e->SetEnabled(prValor);
    else if (auto c = dynamic_cast<TControl*>(prControle))
        c->SetEnabled(prValor);
    else if (auto cb = dynamic_cast<TComboBox_Padrao_QEV*>(prControle))
        cb->SetEnabled(prValor);
}

void TGroupBox_Comprimido_QEV::Abre() {
    Aberto = true;
    if (OnOpen) OnOpen(this);
    for (TComponent* c : Controles) HabilitaControle(c, true);
    // Runs last, so a control the screen disables again here stays disabled.
    if (AposHabilitarComponentes) AposHabilitarComponentes(this);
}

bool PodeReceberFoco(const TComponent* prControle) {
    if (!prControle) return false;
    // An edit is judged by Enabled alone; visibility is not looked at here.
    if (auto e = dynamic_cast<const TEdit*>(prControle)) return e->Enabled();
    if (auto c = dynamic_cast<const TControl*>(prControle)) return c->Enabled() && c->Visible();
    return true;
}

void TfrRelatorio_Multi_Empresa_Padrao_QEV::SetArquivoMarcadorProgramacao(const std::string& prCaminho) {
    MarcadorProgramacaoRelatorio() = prCaminho;
}
const std::string& TfrRelatorio_Multi_Empresa_Padrao_QEV::ArquivoMarcadorProgramacao() {
    return MarcadorProgramacaoRelatorio();
}

TfrRelatorio_Multi_Empresa_Padrao_QEV::TfrRelatorio_Multi_Empresa_Padrao_QEV(TComponent* AOwner) : TForm(AOwner) {
    edCODEMP = new TEdit_Codigo_Search_QEV(this);
    edCODEMP->Name = "edCODEMP";
    spSelecionar = new TSpeedButton(this);
    spSelecionar->Name = "spSelecionar";
    frxUserDataSet = new TfrxUserDataSet(this);
    frxUserDataSet->Name = "frxUserDataSet";
    FBaixaTarefas = new TBaixaTarefa(this);
    ScreenUserConfig = new TScreenUserConfig(this);
    ScreenUserConfig->Name = "ScreenUserConfig";
    spConfigPadraoRel = new TToolButton_Menu_QEV(this);
    spConfigPadraoRel->Name = "spConfigPadraoRel";
    // The lambdas call virtual methods, so a screen's override is reached when the event fires.
    SetOnEnter(edCODEMP, [this](TObject* s) { edCODEMPEnter(s); });
    SetOnExit(edCODEMP, [this](TObject* s) { edCODEMPExit(s); });
}

void TfrRelatorio_Multi_Empresa_Padrao_QEV::FormShow(TObject*) {}

void TfrRelatorio_Multi_Empresa_Padrao_QEV::addFunction(const std::string& prSintaxe, const std::string& prCategoria,
                                                        const std::string& prDescricao) {
    FFuncoes.push_back({prSintaxe, prCategoria, prDescricao});
}

Variant TfrRelatorio_Multi_Empresa_Padrao_QEV::UserFunction(const std::string&, const std::vector<Variant>&) {
    return Variant();
}

void TfrRelatorio_Multi_Empresa_Padrao_QEV::frxDBDadosNext() {
    // The count adds up over successive runs, and an override that does not call this method
    // leaves it unchanged.
    if (FBaixaTarefaRegistro) ++FRegistrosBaixados;
}

void TfrRelatorio_Multi_Empresa_Padrao_QEV::ExecutaRelatorio() {
    if (!frxDBDados) return;
    for (frxDBDados->First(); !frxDBDados->Eof(); frxDBDados->Next()) frxDBDadosNext();
    frxDBDados->First();
}

std::vector<std::string> TfrRelatorio_Multi_Empresa_Padrao_QEV::GeraPDFPorColaborador(
    const std::string& prPasta, const std::string& prParte, const std::string& prResto, const std::string& prCampoEmp,
    const std::string& prCampoCol) {
    std::vector<std::string> arquivos;
    if (!frxDBDados) return arquivos;
    std::filesystem::create_directories(prPasta);
    // Bound once before the loop; each read gives the value of the record the dataset stands on.
    TField& fEmp = frxDBDados->FieldByName(prCampoEmp);
    TField& fCol = frxDBDados->FieldByName(prCampoCol);
    std::vector<std::string> linhas;
    int emp = 0, col = 0;
    bool aberto = false;
    // Writes the rows gathered for the current pair and empties the buffer. It captures emp and
    // col by reference, so it must run before they take the next row's values. Company 1, employee
    // 7, prParte "A" and prResto "B" give 1_A_7_B.pdf.
    auto grava = [&]() {
        const std::string nome =
            IntToStr(emp) + "_" + prParte + "_" + IntToStr(col) + "_" + prResto + ".pdf";
        const std::string caminho = (std::filesystem::path(prPasta) / nome).string();
        // The password is asked for by the bare file name, without the folder.
        GravaPDFTexto(caminho, linhas, GetSenhaPDF(nome));
        arquivos.push_back(caminho);
        linhas.clear();
    };
    for (frxDBDados->First(); !frxDBDados->Eof(); frxDBDados->Next()) {
        const int e = fEmp.AsInteger(), c = fCol.AsInteger();
        // A change of either code closes the group: for rows (1,7), (1,7), (1,8) the third row
        // writes the file of (1,7). Rows of one employee must be adjacent, or a later group gets
        // the same name again.
        if (aberto && (e != emp || c != col)) grava();
        emp = e;
        col = c;
        aberto = true;
        frxDBDadosNext();
        std::string linha;
        for (int i = 0; i < frxDBDados->FieldCount(); ++i) {
            TField& f = frxDBDados->Fields(i);
            linha += (i ? "  " : "") + f.FieldName() + ": " + f.AsString();
        }
        linhas.push_back(linha);
    }
    // No row follows the last group to close it, so it is written here; an empty dataset gives no
    // file.
    if (aberto) grava();
    frxDBDados->First();
    return arquivos;
}

}  // namespace ondrel
