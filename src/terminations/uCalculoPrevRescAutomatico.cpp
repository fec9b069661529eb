/*
 * Works through a queue of termination-preview requests, one current row at a time. Execute first
 * removes or fails unusable requests, then reloads the pending ones into a cursor and opens the
 * calculation form, found by its registered name. The integer and text getters read the cursor's
 * current row, DeletaAtual records that row's outcome and Proximo moves on, so the outcome has to
 * be recorded before moving. Without a current row the getters give 0 or an empty text.
 */
#include "terminations/uCalculoPrevRescAutomatico.h"

#include <map>
#include <memory>
#include <set>

#include "framework/DateUtils.h"
#include "framework/Forms.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPackagesUtil.h"
#include "framework/uProcessoMirto.h"

namespace ondrel {

namespace {

// The shared instance, made on first request. One made through the registered class is not stored
// here.
TCalculoPrevRescAutomatico* Instancia = nullptr;

// The host finds the class by name.
const bool kCalcPrevRescRegistrado = [] {
    // Runs during static initialisation; the constant exists so that its initialiser makes this
    // call.
    RegisterClass("TCalculoPrevRescAutomatico",
                  [](TComponent* AOwner) -> TComponent* { return new TCalculoPrevRescAutomatico(AOwner); });
    return true;
}();

const char* const kCalcPrevRescFormulario = "TfrCalculoIndPrevResc";

// A queue date as received: exactly dd/mm/yyyy and a real day.
bool CalcPrevRescDataValida(const std::string& prTexto) {
    // The shape is checked before any conversion, so std::stoi below receives digits only.
    // "5/3/2024" fails on length; "31/02/2024" has the right shape but is refused as a day that
    // does not exist.
    if (prTexto.size() != 10 || prTexto[2] != '/' || prTexto[5] != '/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (prTexto[i] < '0' || prTexto[i] > '9') return false;
    return IsValidDate(std::stoi(prTexto.substr(6, 4)), std::stoi(prTexto.substr(3, 2)),
                       std::stoi(prTexto.substr(0, 2)));
}

// The date column as the queue holds it, dd/mm/yyyy.
std::string CalcPrevRescTextoData(TField& prCampo) {
    // A null date becomes an empty text, which fails the date check, so Execute marks such a
    // request as failed.
    if (prCampo.IsNull()) return "";
    if (prCampo.DataType() == ftDate || prCampo.DataType() == ftDateTime) return DateToStr(prCampo.AsDateTime());
    return Trim(prCampo.AsString());
}

}  // namespace

TCalculoPrevRescAutomatico::TCalculoPrevRescAutomatico(TComponent* AOwner) : TComponent(AOwner) {
    (void)kCalcPrevRescRegistrado;
}

TCalculoPrevRescAutomatico::~TCalculoPrevRescAutomatico() {
    // An instance created through the class registry can be destroyed without disturbing the
    // shared one.
    if (Instancia == this) Instancia = nullptr;
}

TCalculoPrevRescAutomatico* TCalculoPrevRescAutomatico::CalculoPrevRescAutomatico() {
    if (!Instancia) Instancia = new TCalculoPrevRescAutomatico(nullptr);
    return Instancia;
}

void TCalculoPrevRescAutomatico::DestroySelf() {
    if (!Instancia) return;
    TCalculoPrevRescAutomatico* i = Instancia;
    // Cleared before the delete, so the pointer never refers to an object that is being destroyed.
    Instancia = nullptr;
    delete i;   // the cursor is owned by the instance
}

bool TCalculoPrevRescAutomatico::EmServicoMirto() { return TProcessoMirto::IsServiceMirto(); }

void TCalculoPrevRescAutomatico::Execute() {
    // The cursor is created once and reused by later runs. The lookups below need their own
    // manager, because a select run on this one would replace the rows being walked.
    if (!wSQLMGr) wSQLMGr = TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaCadastro");
    std::unique_ptr<TSQLMGR> aux1(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaCadastro"));

    // Clean-up: requests of vanished companies or employees go; a request whose dates are not
    // dates is marked failed and the others go on.
    wSQLMGr->CommandText("select * from KHRF_EMP_CALC_AUTO_PREV_RESC where upper(BDPROCESSADO) = " +
                             QuotedStr("FALSE") + " and + upper(BDERRO) = " + QuotedStr("FALSE"),
                         0);
    // Remembers whether each company exists: three requests of company 5 cost one company query,
    // though still three employee queries.
    std::map<int, bool> empresas;
    // The DELETE goes by company and employee, not by request key, so one statement covers every
    // request of the pair and repeats are skipped.
    std::set<std::pair<int, int>> apagados;
    std::vector<std::string> script;
    for (wSQLMGr->First(); !wSQLMGr->Eof(); wSQLMGr->Next()) {
        const int emp = wSQLMGr->FN("BDCODEMP").AsInteger();
        const int col = wSQLMGr->FN("BDCODCOL").AsInteger();
        auto e = empresas.find(emp);
        if (e == empresas.end()) {
            aux1->CommandText("select count(bdcodemp) bdencontrou from tempresas where bdCODEMP = " + IntToStr(emp), 0);
            e = empresas.emplace(emp, aux1->FN("bdencontrou").AsInteger() > 0).first;
        }
        bool encontrou = e->second;
        if (encontrou) {
            aux1->CommandText("select count(COL.bdCODCOL) qtdeCol from KRH_EMP_TCOLCON col where col.bdcodemp = " +
                                  IntToStr(emp) + " and COL.bdCODCOL = " + IntToStr(col),
                              0);
            encontrou = aux1->FN("qtdeCol").AsInteger() > 0;
        }
        if (!encontrou) {
            if (apagados.insert({emp, col}).second)
                script.push_back("DELETE FROM KHRF_EMP_CALC_AUTO_PREV_RESC where BDCODEMP = " + IntToStr(emp) +
                                 " and bdCODCOL = " + IntToStr(col));
        } else if (!CalcPrevRescDataValida(CalcPrevRescTextoData(wSQLMGr->FN("BDDATANOTIFICACAO"))) ||
                   !CalcPrevRescDataValida(CalcPrevRescTextoData(wSQLMGr->FN("BDDATARESCISAO")))) {
            // Only this request is marked, by its key. "True" no longer matches the upper-case
            // FALSE test, which keeps it out of the second select.
            script.push_back("UPDATE KHRF_EMP_CALC_AUTO_PREV_RESC SET BDERRO = " + QuotedStr("True") +
                             ", bdMSGERRO = " + QuotedStr("Data de notificação ou de rescisão inválida.") +
                             " where BDCHAVE = " + IntToStr(wSQLMGr->FN("BDCHAVE").AsInteger()));
        }
    }
    // The changes run after the walk and before the reload; an error text stops the run here,
    // before any form is opened.
    if (!script.empty()) {
        const std::string erro = TDAOFactory::Executa_Script(script, "dmRHEmpresaCadastro");
        if (!erro.empty()) throw Exception(erro);
    }

    // Replaces the rows of the first select with those left after the clean-up. This is the cursor
    // that the getters and Proximo use from now on.
    wSQLMGr->CommandText(
        "select CALC.BDCHAVE, CALC.BDCODEMP, CALC.BDCODCOL, CALC.BDCODPRES, CALC.BDQTDEDIASAVPREVTRAB, "
        "CALC.BDQTDEDIASAVPREVIND, CALC.BDDATANOTIFICACAO, CALC.BDDATARESCISAO, CALC.BDCODCOL from "
        "KHRF_EMP_CALC_AUTO_PREV_RESC CALC where upper(CALC.BDPROCESSADO) = " +
            QuotedStr("FALSE") + " and + upper(CALC.BDERRO) = " + QuotedStr("FALSE"),
        0);
    wSQLMGr->First();
    if (!tem()) return;

    const TClassInfo* classe = GetClass(kCalcPrevRescFormulario);
    if (!classe) {
        DlgErroOk("O formulário de cálculo automático de prévias de rescisão (" + std::string(kCalcPrevRescFormulario) +
                  ") não está disponível.");
        return;
    }
    // The form lives until Execute returns. Either cast may give null: a class that is not a TForm
    // is neither shown nor closed, and one without IFormParamsObj receives no parameters.
    std::unique_ptr<TComponent> form(classe->Create(nullptr));
    TForm* f = dynamic_cast<TForm*>(form.get());
    if (f) f->Show();
    if (auto* comParams = dynamic_cast<IFormParamsObj*>(form.get())) comParams->SetParamsObj({}, 0, 0);
    if (f) f->Close();
}

// The guard before each read of the current row; also false before the first Execute, when there
// is no cursor yet.
bool TCalculoPrevRescAutomatico::tem() { return wSQLMGr && wSQLMGr->Active() && !wSQLMGr->Eof(); }

void TCalculoPrevRescAutomatico::Proximo() {
    // Moving past the last row does not end the process; the following call does. With two
    // requests, the first call reaches the second row, the second call reaches the end and the
    // third lands here. After DestroySelf this object may be gone, so no member may be used.
    if (!tem()) {
        // The library never ends a process: the instance goes and the host decides.
        DestroySelf();
        TerminaProcessoHost(0);
        return;
    }
    wSQLMGr->Next();
}

void TCalculoPrevRescAutomatico::DeletaAtual() {
    // No row is deleted: the flags of the request are updated, and by company and employee, so
    // other requests of the same pair change too. The cursor itself is not reloaded.
    if (!tem()) return;
    const std::string emp = IntToStr(Empresa());
    const std::string col = IntToStr(Colaborador());
    TSQLMGRDoPool q;
    q->CommandText("Select tom.bdcodcol,tom.bdcodemp from KRHF_EMP_TFOLTOM_PREV_RESC tom where bdcodemp=" + emp +
                       " and bdcodcol =" + col + "union all " +
                       "Select tom.bdcodcol,tom.bdcodemp from KRHF_EMP_TFOLHANORMAL_PREV_RESC tom " +
                       "where bdcodemp=" + emp + " and bdcodcol =" + col,
                   0);
    // No row in either result table counts as a failed calculation. Both outcomes take the request
    // out of the pending select, one through BDERRO and the other through BDPROCESSADO.
    if (q->IsEmpty())
        q->CommandText("UPDATE KHRF_EMP_CALC_AUTO_PREV_RESC SET BDPROCESSADO = " + QuotedStr("False") +
                           ",BDERRO=" + QuotedStr("True") + ", bdMSGERRO=" +
                           QuotedStr("Prévia de rescisão importada com sucesso! Porém não foi possível realizar o "
                                     "cálculo.") +
                           " where bdcodemp=" + emp + " and bdcodcol =" + col,
                       1);
    else
        q->CommandText("UPDATE KHRF_EMP_CALC_AUTO_PREV_RESC SET BDPROCESSADO = " + QuotedStr("True") +
                           " WHERE BDCODEMP = " + emp + " AND BDCODCOL = " + col,
                       1);
}

void TCalculoPrevRescAutomatico::reinicia() {
    FechaFormulariosHost();
    // Selecting zero rows empties the cursor, so tem() is false until Execute loads the queue
    // again.
    if (wSQLMGr) wSQLMGr->CommandText("select first 0 * from KHRF_EMP_CALC_AUTO_PREV_RESC", 0);
    Execute();
}

int TCalculoPrevRescAutomatico::Inteiro(const char* prCampo) {
    if (!tem()) return 0;
    TField& f = wSQLMGr->FN(prCampo);
    // A null column and a missing row both give 0, so callers cannot tell them apart.
    return f.IsNull() ? 0 : f.AsInteger();
}

int TCalculoPrevRescAutomatico::ChaveProc() { return Inteiro("BDCHAVE"); }
int TCalculoPrevRescAutomatico::Empresa() { return Inteiro("BDCODEMP"); }
int TCalculoPrevRescAutomatico::Colaborador() { return Inteiro("BDCODCOL"); }
int TCalculoPrevRescAutomatico::Motivo() { return Inteiro("BDCODPRES"); }
int TCalculoPrevRescAutomatico::DiasAviso() { return Inteiro("BDQTDEDIASAVPREVIND"); }
int TCalculoPrevRescAutomatico::DiasTrabalhados() { return Inteiro("BDQTDEDIASAVPREVTRAB"); }

std::string TCalculoPrevRescAutomatico::DataNotificacao() {
    return tem() ? CalcPrevRescTextoData(wSQLMGr->FN("BDDATANOTIFICACAO")) : "";
}

std::string TCalculoPrevRescAutomatico::DataRescisao() {
    return tem() ? CalcPrevRescTextoData(wSQLMGr->FN("BDDATARESCISAO")) : "";
}

std::string TCalculoPrevRescAutomatico::Ref() {
    std::string digitos;
    for (char c : DataNotificacao())
        if (c >= '0' && c <= '9') digitos += c;
    // Year and month of the notification date: "15/03/2024" leaves the digits 15032024, and
    // characters 5-8 followed by 3-4 give "202403". Fewer than eight digits, as with no current
    // row, give an empty text.
    if (digitos.size() < 8) return "";
    return digitos.substr(4, 4) + digitos.substr(2, 2);
}

}  // namespace ondrel
