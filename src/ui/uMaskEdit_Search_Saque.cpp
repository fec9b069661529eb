/*
 * Edits a withdrawal code as two pairs of digits and checks it against the KRH_BASE_TSAQUE table.
 * Codes go in through SetText or SetTextSaque, which share one formatter with the grid cells, and
 * come out as a whole number through getTextSaque. Search refuses what it cannot find and puts the
 * description of a found code on the panel. Creating the window also prepares the search popup on
 * the same table.
 */
#include "ui/uMaskEdit_Search_Saque.h"

#include <memory>

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "terminations/uSaqueDBMGR.h"

namespace ondrel {

namespace {
constexpr Word cF9Saque = 0x78;

const bool cRegistradoMaskSearchSaque = [] {
    RegisterComponents("RH Data Controls", {{"TMaskEdit_Search_Saque", [](TComponent* o) -> TComponent* {
                                                 return new TMaskEdit_Search_Saque(o);
                                             }}});
    return true;
}();

void AbreConsultaSaque(TComponent* prEdit) {
    std::unique_ptr<TPackages_Padrao_QEV> p(new TPackages_Padrao_QEV(prEdit));
    p->CarregaForm("TfrConsultaSaque", prEdit);
}
}  // namespace

std::string FormataCodigoSaque(const std::string& prCodigo) {
    std::string t = prCodigo;
    // Zeros go in front until there are four characters: "7" becomes "0007" and then "00-07". The
    // padding also guarantees that substr(2, 2) starts inside the text.
    if (t.size() <= 3) t = std::string(4 - t.size(), '0') + t;
    return t.substr(0, 2) + "-" + t.substr(2, 2);
}

TMaskEdit_Search_Saque::TMaskEdit_Search_Saque(TComponent* AOwner) : TMaskEdit_Search_RH(AOwner) {
    SetEditMask("99-99;1; ");
    SetMaxLength(5);
    AjustaLarguraMascara();
}

TMaskEdit_Search_Saque::~TMaskEdit_Search_Saque() { FinalizaSearchComponent(); }

void TMaskEdit_Search_Saque::CreateWnd() { CreateSearchComponent(); }

void TMaskEdit_Search_Saque::CreateSearchComponent() {
    // Later calls keep the component already made; after FinalizaSearchComponent the null pointer
    // lets a new one be created.
    if (FSearchComponent) return;
    FSearchComponent = new TSearchComponent(Owner());
    FSearchComponent->TableName = "KRH_BASE_TSAQUE";
    FSearchComponent->AddField("BDCODSAQUE", "Código", ltInteger, true);
    FSearchComponent->AddField("BDDESCSAQUE", "Descrição", ltString);
}

void TMaskEdit_Search_Saque::FinalizaSearchComponent() {
    delete FSearchComponent;
    FSearchComponent = nullptr;
}

void TMaskEdit_Search_Saque::ChamaConsulta() {
    TMaskEdit_Search_RH::ChamaConsulta();
    AbreConsultaSaque(this);
}

void TMaskEdit_Search_Saque::KeyDown(Word& prKey, TShiftState prShift) {
    TMaskEdit_Search_RH::KeyDown(prKey, prShift);
    if (prKey == cF9Saque && !(prShift & (ssShift | ssAlt | ssCtrl))) AbreConsultaSaque(this);
    // The base call above skips this class because it compares ClassName with its own name, so the
    // grid hears each key once.
    if (ClassName() == "TMaskEdit_Search_Saque" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

void TMaskEdit_Search_Saque::DoExit() {
    TMaskEdit_Search_RH::DoExit();
    if (ClassName() == "TMaskEdit_Search_Saque" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

void TMaskEdit_Search_Saque::SetTextSaque(int prCodigo) {
    if (prCodigo < 0) {
        Clear();
        return;
    }
    // Calls the TMaskEdit version by name: this class's own SetText parses a number, and "01-01"
    // is not one, so the edit would be emptied.
    TMaskEdit::SetText(FormataCodigoSaque(IntToStr(prCodigo)));
}

void TMaskEdit_Search_Saque::SetText(const std::string& prTexto) {
    int codigo = 0;
    if (!TryStrToInt(Trim(prTexto), codigo)) {
        Clear();
        return;
    }
    SetTextSaque(codigo);
}

int TMaskEdit_Search_Saque::getTextSaque() const {
    int codigo = 0;
    return TryStrToInt(GetTextSemMascara(), codigo) ? codigo : 0;
}

void TMaskEdit_Search_Saque::Search() {
    TMaskEdit_Search_RH::Search();
    const std::string codigo = GetTextSemMascara();
    if (!AceitaVazio() && codigo.empty()) {
        DlgInfOk("Código não pode estar vazio.");
        pInconsistencia("");
    }
    int n = 0;
    // An empty code ends here, whether accepted or just refused, so the number check below sees
    // only typed text.
    if (AceitaNaoCadastrado() || codigo.empty()) return;
    if (!TryStrToInt(codigo, n)) {
        // Only a whole number reaches the query.
        DlgInfOk("Saque não cadastrado! F4 para cadastrar.");
        pInconsistencia("");
        return;
    }
    // Made without an owner, so the unique_ptr frees it on each return path.
    std::unique_ptr<TSaqueMGR> saque(TSaqueMGR::CreateMgr(nullptr, false));
    saque->CommandText("select bdDESCSAQUE from KRH_BASE_TSAQUE where bdCODSAQUE = " + IntToStr(n));
    if (saque->IsEmpty()) {
        if (Panel()) Panel()->SetCaption("");
        DlgInfOk("Saque não cadastrado! F4 para cadastrar.");
        pInconsistencia("");
        return;
    }
    if (Panel()) Panel()->SetCaption(saque->FieldByName("BDDESCSAQUE").AsString());
}

void TMaskConsultaRH::setConteudoComMaskSaque(const std::string& prCampo, std::string& prConteudo) const {
    if (prCampo == "BDCODSAQUE") prConteudo = FormataCodigoSaque(Trim(prConteudo));
}

}  // namespace ondrel
