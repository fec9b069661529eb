/*
 * Validates a pay-item code against its table and the classification rules set on the edit. Search
 * goes from existence to allowed prefixes, minimum level, tree branch and inactive state, and a
 * failed step marks the edit and stops the later ones. The queries of those steps go through
 * Leitor, which keeps one reader per kind, so each query discards the rows of the one before. The
 * kind, tcVerbas or tcVerbasPD, selects the table, the column suffix and the forms opened. The
 * popup and the selection grid build their own filters from the same settings.
 */
#include "ui/uEdit_Verba_Search.h"

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uEdits_Search_QEV.h"
#include "framework/uQevLink.h"
#include "payitems/uUtil_RH.h"
#include "payitems/uVerbasDBMGR.h"
#include "payitems/uVerbasPadraoDBMGR.h"

namespace ondrel {

namespace {
// The virtual key code of F4.
constexpr Word cF4Verba = 0x73;

const bool cRegistradoVerbaSearch = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_Verba_Search", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_Verba_Search(o);
                                             }}});
    return true;
}();

// The length a code of the level has at least: titles of levels one to four, then pay items.
int TamanhoNivel(TNivelClassificacaoVerba prNivel) {
    // ncv_1 falls to the default, and Search takes 0 as no minimum. The other lengths match those
    // in GetWhereNivel, so a change in the code format has to be made in both.
    switch (prNivel) {
        case ncv_2: return 5;
        case ncv_3: return 7;
        case ncv_4: return 9;
        case ncv_5: return 13;
        default: return 0;
    }
}
}  // namespace

TEdit_Verba_Search::TEdit_Verba_Search(TComponent* AOwner) : TEdit_Codigo_Search_RH(AOwner) {}

// Defined here, where the reader classes are complete; the header only declares them, and
// unique_ptr needs the full type to delete its object.
TEdit_Verba_Search::~TEdit_Verba_Search() = default;

// The four setters keep at most one level set: giving a level a real value resets the other three.
// Setting a level to its "Nenhuma" value clears that level alone, so it does not disturb a branch
// chosen at another one.
void TEdit_Verba_Search::SetClasseNivel1(TClasseVerbaNivel1 prValor) {
    FClasseNivel1 = prValor;
    if (prValor != cvN1_Nenhuma) FClasseNivel2 = cvN2_Nenhuma, FClasseNivel3 = cvN3_Nenhuma, FClasseNivel4 = cvN4_Nenhuma;
}

void TEdit_Verba_Search::SetClasseNivel2(TClasseVerbaNivel2 prValor) {
    FClasseNivel2 = prValor;
    if (prValor != cvN2_Nenhuma) FClasseNivel1 = cvN1_Nenhuma, FClasseNivel3 = cvN3_Nenhuma, FClasseNivel4 = cvN4_Nenhuma;
}

void TEdit_Verba_Search::SetClasseNivel3(TClasseVerbaNivel3 prValor) {
    FClasseNivel3 = prValor;
    if (prValor != cvN3_Nenhuma) FClasseNivel1 = cvN1_Nenhuma, FClasseNivel2 = cvN2_Nenhuma, FClasseNivel4 = cvN4_Nenhuma;
}

void TEdit_Verba_Search::SetClasseNivel4(TClasseVerbaNivel4 prValor) {
    FClasseNivel4 = prValor;
    if (prValor != cvN4_Nenhuma) FClasseNivel1 = cvN1_Nenhuma, FClasseNivel2 = cvN2_Nenhuma, FClasseNivel3 = cvN3_Nenhuma;
}

void TEdit_Verba_Search::SetTypeCodeGorlan(TTypeCodeRH prTipo) {
    TEdit_Codigo_Search_RH::SetTypeCodeGorlan(prTipo);
    // No reader is created at design time; Leitor creates it if it is needed later.
    if (Designing()) return;
    // A reader that already exists is kept, so switching between the kinds does not recreate it.
    if (prTipo == tcVerbas && !FDAOVerbas) FDAOVerbas.reset(TVerbasMGR::CreateMgr(nullptr, false));
    if (prTipo == tcVerbasPD && !FDAOVerbasPD) FDAOVerbasPD.reset(TVerbasPadraoMGR::CreateMgr(nullptr, false));
}

// The reference returned is to a reader owned by the edit. The next call for the same kind runs
// another select on that same object, so callers copy the fields they need before calling Leitor,
// or a method that uses it, again.
TDAOFactory& TEdit_Verba_Search::Leitor(const std::string& prSQL) {
    TDAOFactory* leitor = nullptr;
    if (EhPadrao()) {
        if (!FDAOVerbasPD) FDAOVerbasPD.reset(TVerbasPadraoMGR::CreateMgr(nullptr, false));
        leitor = FDAOVerbasPD.get();
    } else {
        if (!FDAOVerbas) FDAOVerbas.reset(TVerbasMGR::CreateMgr(nullptr, false));
        leitor = FDAOVerbas.get();
    }
    leitor->CommandText(prSQL);
    return *leitor;
}

std::string TEdit_Verba_Search::DescricaoDaClasse(const std::string& prClasse) {
    const std::string s = Sufixo();
    // This replaces the current rows of the shared reader, including those a caller may still hold
    // by reference.
    TDAOFactory& l = Leitor(std::string("select * from ") + Tabela() + " where bdCLAVER" + s + " =  " + QuotedStr(prClasse));
    return l.IsEmpty() ? std::string() : l.FieldByName("BDDESCVER" + s).AsString();
}

void TEdit_Verba_Search::CreateWnd() {
    TEdit_Codigo_Search_RH::CreateWnd();
    SetCasas(6);
}

// Returns conditions that each begin with " and", so they have to follow an existing where
// condition. For a template edit at ncv_3 the result is " and STRLEN(BDCLAVERPD) = 7". Levels one
// to four ask for the exact length, unlike Search, which takes the length as a minimum.
std::string TEdit_Verba_Search::GetWhereNivel() const {
    const std::string cla = std::string("BDCLAVER") + Sufixo();
    std::string r;
    switch (FNivelClassificacao) {
        case ncv_1: r = " and STRLEN(" + cla + ") = 1"; break;
        case ncv_2: r = " and STRLEN(" + cla + ") = 5"; break;
        case ncv_3: r = " and STRLEN(" + cla + ") = 7"; break;
        case ncv_4: r = " and STRLEN(" + cla + ") = 9"; break;
        case ncv_5: r = " and STRLEN(" + cla + ") >= 13"; break;
        default: break;
    }
    if (FVerbasPadroes) r += std::string(" and BDTIPOVER") + Sufixo() + " = 1";
    return r;
}

std::string TEdit_Verba_Search::CorLinhaPopup(int prTipoCodVer) {
    return prTipoCodVer != 0 && prTipoCodVer != 2 ? "clRed" : "clBlue";
}

void TEdit_Verba_Search::CreateSearchComponent() {
    if (TipoCodigo() != tcVerbas && TipoCodigo() != tcVerbasPD) {
        TEdit_Codigo_Search_RH::CreateSearchComponent();
        return;
    }
    // A popup that exists is kept, so its table and column names stay those of the kind in force
    // when it was made.
    if (Designing() || SearchComponent()) return;
    const std::string s = Sufixo();
    auto* p = new TSearchComponent(this);
    p->TableName = EhPadrao() ? "KRH_BASE_TVERBAS_PADRAO" : "VW_TVERBAS_EDIT";
    p->LimiteBusca = 60;
    // The filter is computed when the popup asks for it, so a level set after this point still
    // takes effect. The lambda holds this edit's pointer, which the popup, owned by the edit,
    // relies on.
    p->OnGetWhere = [this] { return GetWhereNivel(); };
    p->AddField("BDCODVER" + s, "Código", ltInteger, true);
    p->AddField("BDAPEVER" + s, "Apelido", ltString);
    p->AddField("BDCLAVER" + s, "Classificação", ltString);
    p->AddField("BDDESCVER" + s, "Descrição", ltString);
    p->AddField("BDTIPOCODVER" + s, "", ltInteger, false, 0, true);
    SetSearchComponent(p);
    AdicionaMastersPopup();
}

// The inherited settings are filled in first and then replaced where pay items differ; the
// inherited return value is not used.
bool TEdit_Verba_Search::SetConsultaDAO(TConsultaGridSelecaoRH& prConsulta) const {
    TEdit_Codigo_Search_RH::SetConsultaDAO(prConsulta);
    prConsulta.Modulo = "dmRHConsulta";
    prConsulta.Componente = "tbVerbas";
    prConsulta.Tabela = Tabela();
    if (EhPadrao())
        prConsulta.SQL = "select BDCODVERPD \"Código\", BDDESCVERPD \"Descrição\", BDREFVERPD \"Referência\"  from "
                         "KRH_BASE_TVERBAS_PADRAO";
    else
        prConsulta.SQL = "select BDCODVER \"Código\", BDDESCVER \"Descrição\" from KRH_BASE_TVERBAS";
    // Leaves out classifications of nine characters or fewer, the lengths of title levels one to
    // four. The condition has to be added before the order by.
    if (FVerbasPadroes) prConsulta.SQL += std::string(" where STRLEN(BDCLAVER") + Sufixo() + ") > 9";
    prConsulta.SQL += std::string(" order by BDCODVER") + Sufixo();
    prConsulta.Caption = "Seleção de verbas";
    return true;
}

void TEdit_Verba_Search::ChamaConsulta() {
    TPackages_Padrao_QEV formularios(this);
    if (EhPadrao()) formularios.CarregaFormParams("TfrConsultaVerbasPD", "BDCODVERPD", this);
    else formularios.CarregaFormParams("TfrConsultaVerbas", "BDCODVER", this);
}

void TEdit_Verba_Search::KeyDown(Word& prKey, TShiftState prShift) {
    TEdit_Codigo_Search_RH::KeyDown(prKey, prShift);
    // Plain F4 opens the registration form for catalogue pay items only; this is why the "not
    // registered" message in Search offers F4 for them and not for templates.
    if (prKey == cF4Verba && !(prShift & (ssShift | ssAlt | ssCtrl)) && !EhPadrao()) {
        TPackages_Padrao_QEV formularios(this);
        formularios.CarregaForm("TfrCadVerbas", this);
    }
    // Fires for this exact class only. A descendant with its own ClassName, such as
    // TEdit_VerbaEmp_Search, does not raise the grid event from here.
    if (ClassName() == "TEdit_Verba_Search" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

void TEdit_Verba_Search::DoExit() {
    TEdit_Codigo_Search_RH::DoExit();
    if (ClassName() == "TEdit_Verba_Search" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

// Accepts the classification as soon as one allowed prefix matches its first characters: "1.01.02"
// passes with "1.01". Search calls it only with a non-empty list; with an empty one the loop would
// find no match and the code would be refused.
void TEdit_Verba_Search::VerificaPrefixo(const std::string& prClasse) {
    for (int i = 0; i < FClassificacao.Count(); ++i) {
        const std::string& e = FClassificacao[i];
        if (prClasse.compare(0, e.size(), e) == 0) return;
    }
    // During such an import no dialog is shown, but the edit is still marked below.
    if (!EstaImportandoConcorrentes()) {
        std::string linhas;
        for (int i = 0; i < FClassificacao.Count(); ++i) {
            const std::string e = FClassificacao[i];
            if (i > 0) linhas += "\r";
            // Each description costs one query on the shared reader, so the rows Search was
            // reading are gone when this returns.
            linhas += "  - \"" + e + "\": ^" + GetFormataTextoPadraoQEV(DescricaoDaClasse(e), 1);
        }
        DlgInfOk("A classificação da verba informada não é permitida neste campo.\r^Classificações permitidas: \r" +
                 linhas);
    }
    pInconsistencia("");
}

void TEdit_Verba_Search::Search() {
    // An old mark must go first, since the steps below read Inconsistencia() to decide whether to
    // continue.
    LimpaInconsistencia();
    // No value is a valid state: nothing is checked, and with multiple selection the panel says
    // that all pay items are meant.
    if (Valor().IsNull()) {
        if (Panel()) Panel()->SetCaption(AceitaMultiSelecao() ? "Todas as verbas" : "");
        return;
    }
    // Provisional caption; the description replaces it below if the code is found.
    if (AceitaMultiSelecao() && Panel()) Panel()->SetCaption("Todas as verbas");
    const std::string s = Sufixo(), codigo = IntToStr(ValorInteger());
    const bool padrao = EhPadrao();
    if (!Trim(Text()).empty()) {
        TDAOFactory& l = Leitor(padrao ? "select BDDESCVERPD, BDCLAVERPD from KRH_BASE_TVERBAS_PADRAO where bdCODVERPD = " + codigo
                                       : "select BDDESCVER, BDCLAVER from KRH_BASE_TVERBAS where bdCODVER = " + codigo);
        // When unregistered codes are accepted, a missing one passes without a message, and the
        // later steps, which test for an empty result, let it through too.
        if (l.IsEmpty() && !AceitaNaoCadastrado()) {
            DlgInfOk(padrao ? "Verba não cadastrada!" : "Verba não cadastrada! F4 para cadastrar.");
            pInconsistencia("");
        }
        if (!l.IsEmpty()) {
            if (Panel()) Panel()->SetCaption(l.FieldByName("BDDESCVER" + s).AsString());
            if (l.RecordCount() == 1 && FClassificacao.Count() > 0)
                VerificaPrefixo(l.FieldByName("BDCLAVER" + s).AsString());
        }
    }
    // The later steps run this select again instead of using the earlier rows, because
    // VerificaPrefixo may have replaced them and the first select lacks the inactive flag.
    const std::string releitura = std::string("select * from ") + Tabela() + " where bdCODVER" + s + " = " + codigo;
    // A title cannot stand where the level asks for a deeper code.
    const int minimo = TamanhoNivel(FNivelClassificacao);
    // At ncv_3 the minimum is 7, so a trimmed classification of 5 characters is refused as a title
    // and one of 7 or more passes. At ncv_1 the minimum is 0 and the query is skipped.
    if (!TeclouEsc() && !Inconsistencia() && minimo > 0) {
        TDAOFactory& l = Leitor(releitura);
        if (!l.IsEmpty() && int(Trim(l.FieldByName("BDCLAVER" + s).AsString()).size()) < minimo)
            pInconsistencia("A verba: " + codigo + " é uma verba título e não pode ser utilizada.\r^Favor informar outra verba.");
    }
    // The branch and inactive checks are not made during such an import, unlike the existence,
    // prefix and level checks above.
    if (TeclouEsc() || Inconsistencia() || EstaImportandoConcorrentes()) return;
    // One branch of the tree, the first level set.
    std::string ramo;
    // Stays true when the code has no row, so an accepted unregistered code is not refused for its
    // branch.
    bool pertence = true;
    if (FClasseNivel1 != cvN1_Nenhuma || FClasseNivel2 != cvN2_Nenhuma || FClasseNivel3 != cvN3_Nenhuma ||
        FClasseNivel4 != cvN4_Nenhuma) {
        TDAOFactory& l = Leitor(releitura);
        if (!l.IsEmpty()) {
            const std::string cla = l.FieldByName("BDCLAVER" + s).AsString();
            if (FClasseNivel1 != cvN1_Nenhuma) {
                // The classification is converted to the enumeration of the level that is set and
                // compared there; ramo gets that branch's code, used to look up its name for the
                // message.
                pertence = StringToClasseVerbaNivel1(cla) == FClasseNivel1;
                ramo = ClasseVerbaNivel1ToString(FClasseNivel1);
            } else if (FClasseNivel2 != cvN2_Nenhuma) {
                pertence = StringToClasseVerbaNivel2(cla) == FClasseNivel2;
                ramo = ClasseVerbaNivel2ToString(FClasseNivel2);
            } else if (FClasseNivel3 != cvN3_Nenhuma) {
                pertence = StringToClasseVerbaNivel3(cla) == FClasseNivel3;
                ramo = ClasseVerbaNivel3ToString(FClasseNivel3);
            } else {
                pertence = StringToClasseVerbaNivel4(cla) == FClasseNivel4;
                ramo = ClasseVerbaNivel4ToString(FClasseNivel4);
            }
        }
        if (!pertence) {
            pInconsistencia("A verba " + codigo + " não pertence a classificação de: " + DescricaoDaClasse(ramo));
            return;
        }
    }
    // Templates skip the inactive check. The cast relies on the same condition: when EhPadrao() is
    // false, Leitor returns the object in FDAOVerbas, which is a TVerbasMGR.
    if (!padrao && !AceitaInativa()) {
        auto& l = static_cast<TVerbasMGR&>(Leitor(releitura));
        if (!l.IsEmpty() && l.GetINATIVAVER_Bool())
            pInconsistencia("A verba " + codigo + " - " + l.GetDESCVER() + " está inativa");
    }
}

}  // namespace ondrel
