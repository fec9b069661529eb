/*
 * Edits an employee's base salary by starting date, with the reason for each change. SetListaObj
 * receives the employee from the calling form and loads the navigation list; leaving the date
 * field looks up the typed date, and the rights and the row found decide which buttons open.
 * Saving and deleting check the rights again, write in one transaction and then pass the change to
 * the web product. Separate managers hold the navigation list and the row looked up, so a lookup
 * does not move the navigation position.
 */
#include "ui/uCadColConDiaRH.h"

#include <memory>

#include "framework/uConexao.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uControleUsuario.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uHistAumentoDBMGR.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"
#include "people/uRH_COLCON_DIADBMGR.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "web/uClassKalvoSocial_RH.h"

namespace ondrel {

namespace {

// Quoted month/day/year literal, whatever format the screen uses: 5 March 2024 gives '03/05/2024',
// which Firebird reads with the month first.
std::string DataSQLCadColConDia(TDateTime prData) { return QuotedStr(FormatDateTime("mm/dd/yyyy", prData)); }

// Compares whole day numbers, so a time of day in either value does not make the same date look
// different.
bool MesmoDiaCadColConDia(TDateTime a, TDateTime b) { return int(DateOf(a).Val) == int(DateOf(b).Val); }

// A text object of the opening list, or the programmer's error.
const std::string& TextoListaCadColConDia(const std::vector<TObject*>& prLista, size_t prIndice) {
    // The cast gives null for an object of another class as well as for a null entry, and both end
    // in the same exception. The index is not checked here; the caller tests the list size first.
    auto* t = dynamic_cast<TObjetoTexto_QEV*>(prLista[prIndice]);
    if (!t) throw Exception(TfrCadColConDiaRH::kMsgListaObj);
    return t->Texto();
}

}  // namespace

TfrCadColConDiaRH::TfrCadColConDiaRH(TComponent* AOwner) : TfrCadastro_Padrao_QEV(AOwner) {
    lbDATACOL = new TLabel(this);
    lbDATACOL->Name = "lbDATACOL";
    lbDATACOL->SetCaption("A partir de:");
    lbDATACOL->SetTop(12);
    edDATACOL = new TEdit_Date_Search_RH(this);
    edDATACOL->Name = "edDATACOL";
    edDATACOL->SetEditMask("99/99/9999;1; ");
    edDATACOL->SetTypeCodeRH(tcNenhumRH);
    edDATACOL->SetText("  /  /    ");
    lbSalarioInicial = new TLabel(this);
    lbSalarioInicial->Name = "lbSalarioInicial";
    lbSalarioInicial->SetCaption("Salário inicial");
    lbSalarioInicial->SetFontColor(clNavy);
    lbSalarioInicial->SetVisible(false);
    lbSALARIOBASECOL = new TLabel(this);
    lbSALARIOBASECOL->Name = "lbSALARIOBASECOL";
    lbSALARIOBASECOL->SetCaption("Salário base:");
    edSALBASECOL = new TEdit_Numerico_Padrao_QEV(this);
    edSALBASECOL->Name = "edSALBASECOL";
    edSALBASECOL->SetDecimais(2);
    edSALBASECOL->SetDigitos(8);
    edSALBASECOL->SetNegativo(false);
    edSALBASECOL->SetHint(
        "|F2 - Retona o número máximo suportado pelo campo. Sinal (+) - Soma 1 centavo ao valor. Sinal (-) - "
        "Diminui 1 centavo do valor");
    edSALBASECOL->OnChange = [this](TObject* s) { edSALBASECOLChange(s); };
    lbCodMAS = new TLabel(this);
    lbCodMAS->Name = "lbCodMAS";
    lbCodMAS->SetCaption("Motivo alteração:");
    pnCodMAS = new TPanel_Padrao_QEV(this);
    pnCodMAS->Name = "pnCodMAS";
    edCodMAS = new TEdit_Codigo_Search_RH(this);
    edCodMAS->Name = "edCodMAS";
    edCodMAS->SetTipoCodigo(tcMotAumSal);
    edCodMAS->SetAceitaMultiSelecao(false);
    edCodMAS->SetPanel(pnCodMAS);
    spConsulta_MotivoAumento = new TSpeedButton(this);
    spConsulta_MotivoAumento->Name = "spConsulta_MotivoAumento";
    spConsulta_MotivoAumento->SetHint("Consultar");

    // The date is the key of the record on screen: entering the field closes the write buttons,
    // and leaving it runs the lookup that may open them again.
    SetOnEnter(edDATACOL, [this](TObject* s) { edDATACOLEnter(s); });
    SetOnExit(edDATACOL, [this](TObject* s) { edDATACOLExit(s); });
    SetOnExit(edCodMAS, [this](TObject* s) { edCodMASExit(s); });
    spLimpaCampos->OnClick = [this](TObject* s) { spLimpaCamposClick(s); };
    spOK->OnClick = [this](TObject* s) { spOKClick(s); };
    spExcluir->OnClick = [this](TObject* s) { spExcluirClick(s); };
}

// ---------------------------------------------------------------- lifecycle

void TfrCadColConDiaRH::FormCreate(TObject* Sender) {
    TfrCadastro_Padrao_QEV::FormCreate(Sender);
    // Three managers of the same class, because each holds its own rows: one for the navigation
    // list, one for the row of the typed date, and one whose connection carries the writes.
    FRH_COLCON_DIA_SETAS = TRH_COLCON_DIAMGR::CreateMgr(this, false);
    FRH_COLCON_DIA_STATUS = TRH_COLCON_DIAMGR::CreateMgr(this, false);
    FRH_COLCON_DIA = TRH_COLCON_DIAMGR::CreateMgr(this, true);
    FDAOHistAum = THistAumentoMGR::CreateMgr(this, false, false);
    FRH_COLCON_CALCDIA = TRH_COLCON_CALCDIAMGR::CreateMgr(this, true);
    lbSalarioInicial->SetTop(lbDATACOL->Top());
    lbSalarioInicial->SetFontBold(true);
    FClassKalvoSocialSalario = new TClassKalvoSocial_AlteracaoSalarial(this);
    FClassKalvoSocialSalario->SetOrigem(kOrigemKalvo);
}

void TfrCadColConDiaRH::FormDestroy(TObject* Sender) {
    TfrCadastro_Padrao_QEV::FormDestroy(Sender);
    // The base class finishes its own destruction step before the managers go; FreeAndNil also
    // clears each pointer, so no member is left pointing at a freed object.
    FreeAndNil(FRH_COLCON_DIA_SETAS);
    FreeAndNil(FRH_COLCON_DIA_STATUS);
    FreeAndNil(FRH_COLCON_DIA);
    FreeAndNil(FDAOHistAum);
    FreeAndNil(FRH_COLCON_CALCDIA);
    FreeAndNil(FClassKalvoSocialSalario);
}

// Entry 0 may be the calling form, entries 1 to 4 must be text objects (the two codes, the name
// and the admission date), and entry 5 may be the code edit whose panel gives FNomEmp. All the
// texts are parsed before the base class or any field is touched, so a bad list throws with the
// calling form still enabled and this form's data unchanged.
void TfrCadColConDiaRH::SetListaObj(const std::vector<TObject*>& prLista) {
    if (prLista.size() < 5) throw Exception(kMsgListaObj);
    // The codes reach the statements only as numbers, the admission date only as a date.
    int emp = 0, col = 0;
    if (!TryStrToInt(Trim(TextoListaCadColConDia(prLista, 1)), emp) ||
        !TryStrToInt(Trim(TextoListaCadColConDia(prLista, 2)), col))
        throw Exception(kMsgListaObj);
    const std::string nome = TextoListaCadColConDia(prLista, 3);
    TDateTime adm;
    if (!TryStrToDate(Trim(TextoListaCadColConDia(prLista, 4)), adm)) throw Exception(kMsgListaObj);

    TfrCadastro_Padrao_QEV::SetListaObj(prLista);
    // The calling form stays disabled while this one is open; FormClose enables it again.
    if (auto* chamador = dynamic_cast<TForm*>(prLista[0])) chamador->SetEnabled(false);
    FCodEmp = emp;
    FCodCol = col;
    FNomeCol = nome;
    FDataAdm = DateToStr(adm);
    FNomEmp.clear();
    if (prLista.size() > 5)
        if (auto* edEmp = dynamic_cast<TEdit_Codigo_Search*>(prLista[5]))
            if (edEmp->Panel()) FNomEmp = edEmp->Panel()->Caption();

    SelectNavegacao();
    // With no stored row the screen opens on the admission date with empty fields, ready for the
    // initial salary.
    if (!PodeCarregar()) {
        LimpaDados();
        edDATACOL->SetData(adm);
        lbSalarioInicial->SetVisible(true);
    } else {
        // Otherwise it opens on the last row, so the buttons that move forward start disabled. The
        // position must be set before CarregaDadosNagegacao, which reads the current row.
        FRH_COLCON_DIA_SETAS->Last();
        spPrimeiroRegistro->SetEnabled(true);
        spRegistroAnterior->SetEnabled(true);
        spProximoRegistro->SetEnabled(false);
        spUltimoRegistro->SetEnabled(false);
        OnAtribuiDadosTelaAntesDeCarregarEdits(prLista);
        CarregaDadosNagegacao();
    }
}

void TfrCadColConDiaRH::FormShow(TObject* Sender) {
    // The list is read again; it stays on the row the screen shows (the last one), where the
    // navigation buttons say it is.
    SelectNavegacao();
    if (PodeCarregar()) FRH_COLCON_DIA_SETAS->Last();
    TfrCadastro_Padrao_QEV::FormShow(Sender);
    // The screen opens in the date field.
    if (!ActiveControl()) FocaControle(edDATACOL);
    // Off until edDATACOLExit has looked up the date and the user's rights. This comes after the
    // base call and the focus change so that neither leaves a button enabled.
    spOK->SetEnabled(false);
    spExcluir->SetEnabled(false);
}

void TfrCadColConDiaRH::OnActivate(TObject* Sender) {
    TfrCadastro_Padrao_QEV::OnActivate(Sender);
    // Kept for OnDeactivate, which writes it to the global WP_REFERENCIA; a value given to that
    // global while this form is active does not outlast the deactivation.
    FSalvaRef = GetRefMicro();
}

void TfrCadColConDiaRH::OnDeactivate(TObject* Sender) {
    TfrCadastro_Padrao_QEV::OnDeactivate(Sender);
    WP_REFERENCIA = FSalvaRef;
}

bool TfrCadColConDiaRH::PodeFecharForm() {
    // Closing takes two steps from any other field: the first request only returns the focus to
    // the date and refuses, and the next one, made from the date field, is left to the base class.
    if (Focado(edDATACOL)) return TfrCadastro_Padrao_QEV::PodeFecharForm();
    FocaControle(edDATACOL);
    StatusAguardando();
    return false;
}

void TfrCadColConDiaRH::FormClose(TObject* Sender, TCloseAction& Action) {
    TfrCadastro_Padrao_QEV::FormClose(Sender, Action);
    const auto& lista = ListaObj();
    // The form may close without having received its list, so the size is tested before entry 0 is
    // read. Without this step the form disabled by SetListaObj would stay disabled.
    if (lista.size() > 2)
        if (auto* chamador = dynamic_cast<TForm*>(lista[0])) chamador->SetEnabled(true);
}

void TfrCadColConDiaRH::FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    TfrCadastro_Padrao_QEV::FormKeyDown(Sender, Key, Shift);
    // Page Down saves, but only when the OK button could be clicked, so the key cannot get past
    // the rights and status that disabled it.
    if (Key == VK_NEXT && spOK->Enabled() && spOK->Visible()) spOK->Click();
}

// ---------------------------------------------------------------- status

void TfrCadColConDiaRH::StatusNovo() {
    SetStatus("      Novo registro", "inserindo");
    // The number goes with the caption: 0 changing, 1 new, 2 waiting, 4 inactive. The four status
    // methods set both, so they should be used instead of assigning FDAOStatus alone.
    FDAOStatus = 1;
}

void TfrCadColConDiaRH::StatusAlterando() {
    SetStatus("      Alterando registro", "editando");
    FDAOStatus = 0;
}

void TfrCadColConDiaRH::StatusAguardando() {
    SetStatus("      Aguardando", "consultar");
    FDAOStatus = 2;
}

void TfrCadColConDiaRH::StatusInativo() {
    SetStatus("", "");
    FDAOStatus = 4;
}

// ---------------------------------------------------------------- reading

TDateTime TfrCadColConDiaRH::DataDigitada() const { return DateOf(edDATACOL->GetData()); }

TDateTime TfrCadColConDiaRH::DataAdmissao() const {
    TDateTime d;
    // A text that is not a date gives day 0, which the screens's comparisons then treat as an
    // ordinary date value.
    return TryStrToDate(FDataAdm, d) ? d : TDateTime(0.0);
}

void TfrCadColConDiaRH::SelectNavegacao() { FRH_COLCON_DIA_SETAS->SelectCadColDia(FCodEmp, FCodCol, ""); }

void TfrCadColConDiaRH::SelectCadastro() {
    // The row found may have another date than the typed one. Whoever uses it must compare
    // BDDATACOL with DataDigitada before treating it as the same record.
    FRH_COLCON_DIA_STATUS->SelectDadosCadastroColConDia(FCodEmp, FCodCol, edDATACOL->GetData_Americano());
}

bool TfrCadColConDiaRH::PodeCarregar() { return !FRH_COLCON_DIA_SETAS->IsEmpty(); }

void TfrCadColConDiaRH::CarregaMotivo(int prCodMAS) {
    // Code 0 means no reason: the field is emptied and no lookup is made.
    if (prCodMAS == 0) {
        edCodMAS->Clear();
        return;
    }
    edCodMAS->Vale(prCodMAS);
    edCodMAS->Search();
}

void TfrCadColConDiaRH::CarregaDadosNagegacao() {
    // The focus first: entering the date field would clear what is loaded (clear-fields toggle).
    FocaControle(edDATACOL);
    const TDateTime data = FRH_COLCON_DIA_SETAS->FN("BDDATACOL").AsDateTime();
    edDATACOL->SetData(data);
    edSALBASECOL->SetValor(FRH_COLCON_DIA_SETAS->FN("BDSALBASECOL").AsCurrency());
    CarregaMotivo(FRH_COLCON_DIA_SETAS->FN("BDCODMAS").AsInteger());
    // Set after the focus change, since entering the date field makes the status inactive. A row
    // reached by navigation is only shown; editing starts when the date field is left.
    StatusAguardando();
    lbSalarioInicial->SetVisible(MesmoDiaCadColConDia(data, DataAdmissao()));
}

void TfrCadColConDiaRH::CarregaDadosCadastro() {
    const TDateTime digitada = DataDigitada();
    const TDateTime dataLinha = FRH_COLCON_DIA_STATUS->FN("BDDATACOL").AsDateTime();
    // Kept as the starting point for fExisteAlteracaoSalario, which compares the edit with it.
    FSalarioCarregado = FRH_COLCON_DIA_STATUS->FN("BDSALBASECOL").AsCurrency();
    edSALBASECOL->SetValor(FSalarioCarregado);
    const int motivo = FRH_COLCON_DIA_STATUS->FN("BDCODMAS").AsInteger();
    // The salary of a row with another date is offered as a starting value, but its reason is not.
    // With a row of 01/03/2024 and 15/04/2024 typed, the salary is filled in, the reason is blank
    // and the status becomes new.
    CarregaMotivo(MesmoDiaCadColConDia(dataLinha, digitada) ? motivo : 0);
    lbSalarioInicial->SetVisible(MesmoDiaCadColConDia(digitada, DataAdmissao()));
    if (!MesmoDiaCadColConDia(dataLinha, digitada)) StatusNovo();
}

void TfrCadColConDiaRH::LimpaDados() {
    edSALBASECOL->Clear();
    edCodMAS->Clear();
    pnCodMAS->SetCaption("");
}

// Reads the list again after the stored rows may have changed. It only empties the fields and does
// not load a row; when the list is empty, the date returns to the admission date, as on opening.
void TfrCadColConDiaRH::AtualizaNavegacao() {
    SelectNavegacao();
    edSALBASECOL->Clear();
    edCodMAS->Clear();
    if (!PodeCarregar()) edDATACOL->SetData(DataAdmissao());
}

// True when the salary differs from the one loaded, and also when the row looked up has exactly
// the typed date, even with an equal salary. Active is tested first because the lookup may not
// have run yet.
bool TfrCadColConDiaRH::fExisteAlteracaoSalario() {
    if (edSALBASECOL->GetValor().Raw() != FSalarioCarregado.Raw()) return true;
    return FRH_COLCON_DIA_STATUS->Active() && !FRH_COLCON_DIA_STATUS->IsEmpty() &&
           MesmoDiaCadColConDia(FRH_COLCON_DIA_STATUS->FN("BDDATACOL").AsDateTime(), DataDigitada());
}

// ---------------------------------------------------------------- the date field

void TfrCadColConDiaRH::edDATACOLEnter(TObject* Sender) {
    // The fields are cleared only while the clear-fields toggle is down; otherwise the values
    // shown stay, for use with another date.
    if (spLimpaCampos->Down()) LimpaDados();
    StatusInativo();
    // The date may now change, so the result of the previous lookup no longer allows a write.
    spOK->SetEnabled(false);
    spExcluir->SetEnabled(false);
}

void TfrCadColConDiaRH::ExecuteBalloonPermissions() {
    // The mask must contain every right for the balloon to be skipped; a single missing bit shows
    // it. A user who lacks only cpIncluir sees one line, " - incluir ".
    if ((FPermissoes & cpTodas) == cpTodas) return;
    BalloonHint->SetTitulo("Permissões do usuário");
    BalloonHint->SetDuracao(5);
    TStringList& l = BalloonHint->Linhas();
    l.Clear();
    l.Add(WP_NOMEUSUARIO + ", você não tem permissão para as seguintes ações:");
    if (!(FPermissoes & cpExcluir)) l.Add(" - excluir ");
    if (!(FPermissoes & cpAlterar)) l.Add(" - alterar ");
    if (!(FPermissoes & cpIncluir)) l.Add(" - incluir ");
    BalloonHint->Execute();
}

void TfrCadColConDiaRH::edDATACOLExit(TObject* Sender) {
    // Left with Esc, or without a valid date, the field leaves everything as it is.
    if (edDATACOL->TeclouEsc() || edDATACOL->InvalidDate() || edDATACOL->GetData().Val == 0) return;
    // Rights are looked up under the class name of the owner, when there is one, and otherwise
    // under this form's own.
    FPermissoes = TControleUsuario::getPermissoes(Owner() ? Owner()->ClassName() : ClassName());
    ExecuteBalloonPermissions();
    SelectCadastro();
    const bool achou = !FRH_COLCON_DIA_STATUS->IsEmpty();
    // The row is read only when one was found; the same day decides between changing that record
    // and adding a new one.
    const bool mesmaData =
        achou && MesmoDiaCadColConDia(FRH_COLCON_DIA_STATUS->FN("BDDATACOL").AsDateTime(), DataDigitada());
    if (FPermissoes & cpExcluir) {
        // Only a record of exactly the typed date can be deleted, not the earlier or later one the
        // lookup may have returned.
        spExcluir->SetEnabled(mesmaData);
    } else {
        spExcluir->SetEnabled(false);
        StatusAguardando();
    }
    // With no row at all there is nothing to load, so only the right to include matters and the
    // fields keep what they show.
    if (!achou) {
        if (FPermissoes & cpIncluir) {
            StatusNovo();
            spOK->SetEnabled(true);
            spExcluir->SetEnabled(false);
        } else {
            spOK->SetEnabled(false);
            StatusAguardando();
        }
        return;
    }
    CarregaDadosCadastro();
    // The right needed follows from the date: a row of 01/03/2024 with 01/03/2024 typed needs
    // cpAlterar, while 15/04/2024 typed needs cpIncluir. The status set here replaces the one
    // CarregaDadosCadastro may have set.
    const int precisa = mesmaData ? cpAlterar : cpIncluir;
    if (FPermissoes & precisa) {
        if (mesmaData)
            StatusAlterando();
        else
            StatusNovo();
        spOK->SetEnabled(true);
    } else {
        spOK->SetEnabled(false);
        StatusAguardando();
    }
}

void TfrCadColConDiaRH::edCodMASExit(TObject* Sender) {
    // Going back with Esc, Shift+Tab or the Up key neither looks up the reason nor saves.
    if (edCodMAS->TeclouEsc() || edCodMAS->TeclouShiftTab() || UltimaTecla() == VK_UP) return;
    edCodMAS->Search();
    // A reason that fails its lookup stops here. Otherwise leaving the field forward saves the
    // record, as if OK had been clicked.
    if (edCodMAS->Inconsistencia()) return;
    if (spOK->Enabled() && spOK->Visible()) spOK->Click();
}

// ---------------------------------------------------------------- rights at the time of writing

std::string TfrCadColConDiaRH::AcaoSemPermissaoGravar() {
    // Read again because the rights and the stored rows may have changed since the date field was
    // left. The result is the name of the action refused, or an empty text when the write is
    // allowed.
    FPermissoes = TControleUsuario::getPermissoes(Owner() ? Owner()->ClassName() : ClassName());
    TSQLMGRDoPool q;
    q->CommandText("select count(*) QTDE from KRH_EMP_TCOLCON_DIA where BDCODEMP = " + IntToStr(FCodEmp) +
                       " and BDCODCOL = " + IntToStr(FCodCol) + " and BDDATACOL = " +
                       DataSQLCadColConDia(DataDigitada()),
                   0);
    // count(*) returns one row even when nothing matches, so QTDE can be read without an IsEmpty
    // test.
    const bool existe = q->FN("QTDE").AsInteger() > 0;
    if (existe && !(FPermissoes & cpAlterar)) return "alterar";
    if (!existe && !(FPermissoes & cpIncluir)) return "incluir";
    return "";
}

std::string TfrCadColConDiaRH::AcaoSemPermissaoExcluir() {
    FPermissoes = TControleUsuario::getPermissoes(Owner() ? Owner()->ClassName() : ClassName());
    return (FPermissoes & cpExcluir) ? "" : "excluir";
}

// ---------------------------------------------------------------- saving

void TfrCadColConDiaRH::spOKClick(TObject* Sender) {
    if (GetPodeGravarDados()) {
        // Without a date the rights check is skipped, and GravaDados reports the missing date with
        // its own message.
        const std::string acao = DataDigitada().Val == 0 ? "" : AcaoSemPermissaoGravar();
        if (!acao.empty()) {
            DlgWarOk(WP_NOMEUSUARIO + ", você não tem permissão para " + acao + " este registro!");
        } else {
            GravaDados();
            // A new date must enter the navigation list before the arrows can reach it.
            SelectNavegacao();
        }
    }
    // Done after a refusal too. If the focus was elsewhere, edDATACOLEnter then closes the buttons
    // until the next lookup.
    FocaControle(edDATACOL);
}

// The key is company code, employee code and date, so saving a date twice updates its row instead
// of adding another.
std::string TfrCadColConDiaRH::GetSQLGravaDia(int prEmp, int prCol, TDateTime prData, int prTipoColCon) {
    return "update or insert into KRH_EMP_TCOLCON_DIA (BDCODEMP,BDCODCOL,BDDATACOL,BDCONTRCOL) values (" +
           IntToStr(prEmp) + "," + IntToStr(prCol) + "," + DataSQLCadColConDia(prData) + "," +
           IntToStr(prTipoColCon) + ") matching (BDCODEMP,BDCODCOL,BDDATACOL)";
}

std::string TfrCadColConDiaRH::GetSQLGravaHistorico(int prEmp, int prCol, TDateTime prData, int prCodMAS,
                                                    Currency prSalario, Currency prSalarioAnterior,
                                                    const std::string& prDataEfeito) {
    // The effective date is part of the key, so the same day with another effective date makes a
    // second row. prDataEfeito goes into the text as it comes and must already be a quoted
    // literal, as GetDataEfeito returns it. Reason 0 is stored as null.
    return "update or insert into KRH_EMP_THIST_AUM "
           "(BDCODEMP,BDCODCOL,BDDATAHAUM,BDCODMAS,BDSALBASEHAUM,BDSALBASEANTHAUM,BDDATAEFEITOHAUM) values (" +
           IntToStr(prEmp) + "," + IntToStr(prCol) + "," + DataSQLCadColConDia(prData) + "," +
           (prCodMAS != 0 ? IntToStr(prCodMAS) + "," : std::string("null,")) + TNumeric_QEV::GetValorDB(prSalario) +
           "," + TNumeric_QEV::GetValorDB(prSalarioAnterior) + "," + prDataEfeito +
           ") matching (BDCODEMP,BDCODCOL,BDDATAHAUM,BDDATAEFEITOHAUM)";
}

std::string TfrCadColConDiaRH::GetSQLGravaSalario(int prEmp, int prCol, TDateTime prData, int prCodMAS,
                                                  Currency prSalario, const std::string& prDataEfeito,
                                                  int prTipoColCon) {
    // Follows the same conventions as the history statement: a ready-made literal for the
    // effective date and null for reason 0. It is used when the salary is unchanged and no history
    // row is written.
    return "update or insert into KRH_EMP_TCOLCON_CALCDIA "
           "(BDCODEMP,BDCODCOL,BDDATACOL,BDDATAEFEITO,BDCODMAS,BDSALBASECOL,BDCONTRCOL) values (" +
           IntToStr(prEmp) + "," + IntToStr(prCol) + "," + DataSQLCadColConDia(prData) + "," + prDataEfeito + "," +
           (prCodMAS != 0 ? IntToStr(prCodMAS) : std::string("null")) + "," + TNumeric_QEV::GetValorDB(prSalario) +
           "," + IntToStr(prTipoColCon) + ") matching (BDCODEMP,BDCODCOL,BDDATACOL,BDDATAEFEITO)";
}

std::string TfrCadColConDiaRH::GetSQLDataEfeito(int prEmp, int prCol, TDateTime prData) {
    // max always returns one row, with null when no history exists for the day; GetDataEfeito
    // therefore tests the value as well as the row count.
    return "select max(BDDATAEFEITOHAUM) BDDATAEFEITOHAUM from  KRH_EMP_THIST_AUM where BDCODEMP = " +
           IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + "and BDDATAHAUM = " + DataSQLCadColConDia(prData);
}

std::string TfrCadColConDiaRH::GetFiltroKalvo(int prEmp, int prCol, TDateTime prData) {
    // CD is a table alias, so the condition fits only a statement that gives this alias to a table
    // with these columns.
    return " CD.BDCODEMP = " + IntToStr(prEmp) + " and CD.BDCODCOL = " + IntToStr(prCol) +
           " and CD.BDDATAHAUM = " + DataSQLCadColConDia(prData);
}

std::string TfrCadColConDiaRH::GetDataEfeito() {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(GetSQLDataEfeito(FCodEmp, FCodCol, DataDigitada()), 0);
    // An effective date already stored for this day is used again, so that the matching clause
    // finds the existing row. If history dated 01/03/2024 took effect on 01/02/2024, a new save
    // keeps 01/02/2024; without history, the typed date is used.
    if (!q->IsEmpty() && !q->FN("BDDATAEFEITOHAUM").IsNull()) {
        const TDateTime efeito = q->FN("BDDATAEFEITOHAUM").AsDateTime();
        if (efeito.Val != 0) return DataSQLCadColConDia(efeito);
    }
    return DataSQLCadColConDia(DataDigitada());
}

void TfrCadColConDiaRH::GravaDados() {
    const TDateTime data = DataDigitada();
    if (data.Val == 0) throw Exception("Informe uma data válida!");
    // Checked here as well as in spOKClick, so a direct call to this method is held to the same
    // rights. Here a refusal throws instead of showing a dialog.
    const std::string acao = AcaoSemPermissaoGravar();
    if (!acao.empty()) throw Exception(WP_NOMEUSUARIO + ", você não tem permissão para " + acao + " este registro!");
    // The reason reaches the statement only as a number; the salary as the edit's number.
    const int motivo = edCodMAS->ValorInteger();
    const Currency salario = edSALBASECOL->GetValor();
    const std::string efeito = GetDataEfeito();
    const int tipo = GetTipoColCon();

    // The date row, its history, its salary row and the web product's queue go in together: one
    // save's transaction, committed once.
    TGravacaoUnica gravacao;
    TFBConnection& con = FRH_COLCON_DIA->Connection();
    try {
        con.Execute(GetSQLGravaDia(FCodEmp, FCodCol, data, tipo));
        FRH_COLCON_CALCDIA->Select_CadColConDia(FCodEmp, FCodCol, FormatDateTime("mm/dd/yyyy", data));
        // Read before the new salary is written. No row counts as a salary of 0, so a first salary
        // of 1500.00 differs and gets a history row, while a first salary of 0 takes the other
        // branch.
        const Currency anterior =
            FRH_COLCON_CALCDIA->IsEmpty() ? Currency() : FRH_COLCON_CALCDIA->FN("BDSALBASECOL").AsCurrency();
        // The amounts are compared in the text form sent to the database, so a difference that
        // would not be written does not create history.
        if (TNumeric_QEV::GetValorDB(salario) != TNumeric_QEV::GetValorDB(anterior))
            con.Execute(GetSQLGravaHistorico(FCodEmp, FCodCol, data, motivo, salario, anterior, efeito));
        else
            // No history row, so no trigger writes the salary row: without one the date would
            // never be shown (the navigation joins the salary rows).
            con.Execute(GetSQLGravaSalario(FCodEmp, FCodCol, data, motivo, salario, efeito, tipo));
        con.CommitRetaining();
    } catch (...) {
        // The date row must not remain without its salary, so all the statements are undone
        // together. Throwing again also skips the steps for the web product below.
        con.Rollback();
        throw;
    }
    // Only what is stored goes to the web product.
    FClassKalvoSocialSalario->FFiltroSQL = GetFiltroKalvo(FCodEmp, FCodCol, data);
    FClassKalvoSocialSalario->GravaTabelaKalvoSocial();
    // Reached only when every step before it has succeeded; an exception leaves the block
    // unconfirmed.
    gravacao.Confirma();
}

// ---------------------------------------------------------------- deleting

std::string TfrCadColConDiaRH::GetSQLExcluiHistorico(int prEmp, int prCol, TDateTime prData) {
    return "delete from KRH_EMP_THIST_AUM where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) +
           " and BDDATAHAUM = " + DataSQLCadColConDia(prData);
}

std::string TfrCadColConDiaRH::GetSQLExcluiDia(int prEmp, int prCol, TDateTime prData) {
    return "delete from KRH_EMP_TCOLCON_DIA where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
           IntToStr(prCol) + " and BDDATACOL = " + DataSQLCadColConDia(prData);
}

void TfrCadColConDiaRH::spExcluirClick(TObject* Sender) {
    const TDateTime data = DataDigitada();
    if (data.Val == 0) return;
    // The admission date holds the initial salary and cannot be deleted. ExcluiDados does not make
    // this test itself, so another caller would have to make it first.
    if (MesmoDiaCadColConDia(data, DataAdmissao())) {
        DlgInfOk(kMsgExcluiAdmissao);
        return;
    }
    const std::string acao = AcaoSemPermissaoExcluir();
    if (!acao.empty()) {
        DlgWarOk(WP_NOMEUSUARIO + ", você não tem permissão para " + acao + " este registro!");
        return;
    }
    // Any answer other than Yes, including closing the dialog, leaves the record as it is.
    if (DlgConfSimNao(kMsgConfirmaExclusao) != mrYes) return;
    ExcluiDados();
    SelectNavegacao();
    // The list was read again, so the position is set on the last row before it is shown. With the
    // toggle down or no rows left, the fields are emptied instead.
    FRH_COLCON_DIA_SETAS->Last();
    if (spLimpaCampos->Down() || !PodeCarregar())
        LimpaDados();
    else
        CarregaDadosNagegacao();
}

void TfrCadColConDiaRH::ExcluiDados() {
    const TDateTime data = DataDigitada();
    if (data.Val == 0) throw Exception("Informe uma data válida!");
    // The same check as in the click handler, repeated because the confirmation dialog may have
    // stayed open for some time.
    const std::string acao = AcaoSemPermissaoExcluir();
    if (!acao.empty()) throw Exception(WP_NOMEUSUARIO + ", você não tem permissão para " + acao + " este registro!");
    // The history first (its trigger takes back the salary rows it wrote), then the date row with
    // what is left of its values; one transaction.
    // The deletion's body is read while the change is still here; it is queued only once the
    // change is gone here.
    FClassKalvoSocialSalario->FFiltroSQL = GetFiltroKalvo(FCodEmp, FCodCol, data);
    FClassKalvoSocialSalario->PreparaExclusaoFiltro();
    TGravacaoUnica gravacao;
    TFBConnection& con = FRH_COLCON_DIA->Connection();
    try {
        con.Execute(GetSQLExcluiHistorico(FCodEmp, FCodCol, data));
        con.Execute(GetSQLExcluiDia(FCodEmp, FCodCol, data));
        con.CommitRetaining();
    } catch (...) {
        // Nothing is deleted if either statement fails, and the exception leaves before
        // ConfirmaExclusao, so the prepared deletion is not queued.
        con.Rollback();
        throw;
    }
    FClassKalvoSocialSalario->ConfirmaExclusao();
    gravacao.Confirma();
}

// ---------------------------------------------------------------- navigation

void TfrCadColConDiaRH::spPrimeiroRegistroClick(TObject* Sender) {
    TfrCadastro_Padrao_QEV::spPrimeiroRegistroClick(Sender);
    // On the first row only forward moves make sense. The arrows work on the list from the last
    // SelectNavegacao call and do not read the database again.
    spPrimeiroRegistro->SetEnabled(false);
    spRegistroAnterior->SetEnabled(false);
    spProximoRegistro->SetEnabled(true);
    spUltimoRegistro->SetEnabled(true);
    FRH_COLCON_DIA_SETAS->First();
    // An empty list has no current row to show, so the fields keep their contents.
    if (PodeCarregar()) CarregaDadosNagegacao();
}

void TfrCadColConDiaRH::spRegistroAnteriorClick(TObject* Sender) {
    TfrCadastro_Padrao_QEV::spRegistroAnteriorClick(Sender);
    // A single step enables all four buttons whichever row it reaches; only the jumps to the first
    // and last rows disable a direction.
    spPrimeiroRegistro->SetEnabled(true);
    spRegistroAnterior->SetEnabled(true);
    spProximoRegistro->SetEnabled(true);
    spUltimoRegistro->SetEnabled(true);
    FRH_COLCON_DIA_SETAS->Prior();
    if (PodeCarregar()) CarregaDadosNagegacao();
}

void TfrCadColConDiaRH::spProximoRegistroClick(TObject* Sender) {
    TfrCadastro_Padrao_QEV::spProximoRegistroClick(Sender);
    spPrimeiroRegistro->SetEnabled(true);
    spRegistroAnterior->SetEnabled(true);
    spProximoRegistro->SetEnabled(true);
    spUltimoRegistro->SetEnabled(true);
    FRH_COLCON_DIA_SETAS->Next();
    if (PodeCarregar()) CarregaDadosNagegacao();
}

void TfrCadColConDiaRH::spUltimoRegistroClick(TObject* Sender) {
    TfrCadastro_Padrao_QEV::spUltimoRegistroClick(Sender);
    spPrimeiroRegistro->SetEnabled(true);
    spRegistroAnterior->SetEnabled(true);
    // The mirror of the first-row case, and the same button state SetListaObj sets on opening.
    spProximoRegistro->SetEnabled(false);
    spUltimoRegistro->SetEnabled(false);
    FRH_COLCON_DIA_SETAS->Last();
    if (PodeCarregar()) CarregaDadosNagegacao();
}

}  // namespace ondrel
