/*
 * Checks a classification code against the pay items already registered and shows a description in
 * the panel. Search has two paths: with a filled pay-item edit as master it tests for a title one
 * level up, for the right to create a title and for a duplicate, in that order, and the first
 * failure marks the edit; without one it just looks up the description. ChamaConsulta hands the
 * current code and the two flags to the tree form.
 */
#include "ui/uEdit_Classificacao_Verba.h"

#include <algorithm>
#include <memory>

#include "core/uPaletaComponentes_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uPackagesUtil.h"
#include "framework/uQevLink.h"
#include "payitems/uVerbasDBMGR.h"
#include "ui/uEdit_Verba_Search.h"

namespace ondrel {

namespace {
const bool cRegistradoClassificacaoVerba = [] {
    RegisterComponents("RH Data Controls", {{"TEdit_Classificacao_Verba", [](TComponent* o) -> TComponent* {
                                                 return new TEdit_Classificacao_Verba(o);
                                             }}});
    return true;
}();

// A text handed to a form as an object.
class TTextoParametro : public TObject {
public:
    explicit TTextoParametro(std::string prTexto) : Texto(std::move(prTexto)) {}
    std::string Texto;
};
}  // namespace

void TEdit_Classificacao_Verba::ChamaConsulta() {
    TEdit_Classificacao_QEV::ChamaConsulta();
    if (!PodeConsultar()) return;
    // Flags travel as the texts TRUE and FALSE because the form takes objects. The receiver reads
    // them by position, so the order in the list matters, and these locals live just until the
    // call returns.
    TTextoParametro texto(Text()), nova(FNovaClassificacao ? "TRUE" : "FALSE"), padrao(FUsarTabPadrao ? "TRUE" : "FALSE");
    TPackagesUtil::CarregaFormParamsObj("TfrClassVerbas", this, {&texto, &nova, EditMaster(), &padrao}, 0, 0);
}

void TEdit_Classificacao_Verba::Search() {
    TEdit_Classificacao_QEV::Search();
    auto* mestre = dynamic_cast<TEdit_Verba_Search*>(EditMaster());
    if (mestre && mestre->ValorInformado()) {
        const bool pd = mestre->TipoCodigo() == tcVerbasPD;
        // The suffix turns the same query to the template table: with "PD" the columns are
        // BDDESCVERPD, BDCLAVERPD and BDCODVERPD of KRH_BASE_TVERBAS_PADRAO.
        const std::string s = pd ? "PD" : "", tabela = pd ? "KRH_BASE_TVERBAS_PADRAO" : "KRH_BASE_TVERBAS";
        const std::string P = GetClassificacaoAnterior(), C = getClassificacao();
        // The master holds a whole number: only that reaches the query.
        const std::string M = IntToStr(mestre->ValorInteger());
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // Fetches the row of the level above (P) and any row with this very code (C) that belongs
        // to another pay item. Leaving out the item's own number M lets a registered item be
        // checked again without meeting itself.
        q->CommandText("select BDDESCVER" + s + ", BDCLAVER" + s + " from " + tabela + " where (BDCLAVER" + s + " = " +
                       QuotedStr(P) + " or (BDCLAVER" + s + " = " + QuotedStr(C) + " and BDCODVER" + s + " <> " + M +
                       "))");
        if (!q->IsEmpty() && Panel()) Panel()->SetCaption(q->FieldByName("BDDESCVER" + s).AsString());
        const std::string texto = Trim(Text());
        // A point in the code means it sits below something, so an empty result says that its
        // title is missing.
        if (q->IsEmpty() && texto.find('.') != std::string::npos) {
            DlgWarOk("Não existe verba título para esta verba subordinada!");
            pInconsistencia("");
            return;
        }
        // Outside debug mode a code needs more than 12 characters and more than 3 points.
        // "1.02.003" has 8 characters and 2 points, so it is refused as a title.
        if (!IsProjectDebug() && (texto.size() <= 12 || std::count(texto.begin(), texto.end(), '.') <= 3)) {
            DlgWarOk("Não pode ser criada uma verba título!");
            pInconsistencia("");
            return;
        }
        // The title's row may be in the result too, so each row's code is compared with C before a
        // duplicate is reported.
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName("BDCLAVER" + s).AsString() == C) {
                DlgWarOk("Classificação já cadastrada!");
                pInconsistencia("");
                return;
            }
        return;
    }
    std::string semPontos = Text();
    // An edit mask leaves its points in the text even when nothing is typed; without them such a
    // text is blank and the panel is emptied without a query.
    semPontos.erase(std::remove(semPontos.begin(), semPontos.end(), '.'), semPontos.end());
    if (Trim(semPontos).empty()) {
        if (Panel()) Panel()->SetCaption("");
        return;
    }
    std::unique_ptr<TVerbasMGR> v(TVerbasMGR::CreateMgr(nullptr, false));
    v->CommandText("select BDDESCVER, BDCLAVER from KRH_BASE_TVERBAS where BDCLAVER = " + QuotedStr(Trim(Text())));
    if (Panel()) Panel()->SetCaption(v->IsEmpty() ? "" : v->FieldByName("BDDESCVER").AsString());
}

void TEdit_Classificacao_Verba::DoExit() {
    // Compares the run-time class name, so a descendant that reports another name does not fire
    // the grid event here. KeyDown uses the same test.
    if (ClassName() == "TEdit_Classificacao_Verba" && OnExitGrid) OnExitGrid(this, !Inconsistencia());
}

void TEdit_Classificacao_Verba::KeyDown(Word& prKey, TShiftState prShift) {
    if (ClassName() == "TEdit_Classificacao_Verba" && OnKeyDownGrid) OnKeyDownGrid(this, prKey, prShift);
}

}  // namespace ondrel
