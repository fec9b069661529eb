/*
 * Builds the uploads of vacation periods and of the open vacation schedule. The period upload
 * reads its rows through the SELECT of Tjson_ferias_php. After a period is saved, or after
 * collective ones are deleted, EnviaEscala sets the filters of an inner schedule upload and runs
 * it for that employee. The schedule upload loads the report into an in-memory dataset, adjusts
 * deadlines and balances there, and uses the same dataset as the source of its rows. The month
 * mark on TEMPRESAS is written either directly, when the report is empty, or through statements
 * queued while rows are saved.
 */
#include "web/uClassKalvoSocial_Ferias.h"

#include <sys/stat.h>

#include <filesystem>

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uClientDataSetMem.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"
#include "vacations/uEscala_Ferias.h"
#include "vacations/uFeriasDBMGR.h"

namespace ondrel {

namespace {

// Shared by every instance, since it is set through a static method; while it is empty CopiaEscala
// only logs that no copy was kept.
std::string gPastaCopiaEscalaKalvo;

// A missing column and a null value both read as 0, so callers need no check of their own.
int FeriasKalvoInteiro(TClientDataSet& prDados, const char* prCampo) {
    TField* f = prDados.FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

}  // namespace

// ---- schedule

TClassKalvoSocial_EscalaFerias::TClassKalvoSocial_EscalaFerias(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Escala de férias", "json_ferias_abertas.php"),
      FDAOAux(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

// Call it before the schedule is opened, because CopiaEscala reads the folder at that moment.
void TClassKalvoSocial_EscalaFerias::SetPastaCopiaEscala(const std::string& prPasta) { gPastaCopiaEscalaKalvo = prPasta; }

// FCriouEscala records ownership: a schedule made here is deleted before being replaced, while one
// received from a caller is just dropped. After passing null, the next VerificaEscalaFerias makes
// a schedule of its own.
void TClassKalvoSocial_EscalaFerias::SetEscalaFerias(TEscala_Ferias* prEscala) {
    if (FCriouEscala) delete FEscala;
    FEscala = prEscala;
    FCriouEscala = false;
}

// With a caller's schedule this returns at once and the filters stay as they are. FiltroEmp is
// kept in both cases.
void TClassKalvoSocial_EscalaFerias::Clear() {
    if (!FCriouEscala) return;
    delete FEscala;
    FEscala = nullptr;
    FCriouEscala = false;
    FiltroCol.clear();
    FiltroRef = 0;
}

// The month is a number such as 202501, so a plain comparison orders months correctly across
// years: 202412 < 202501.
int TClassKalvoSocial_EscalaFerias::GetRefMarca() const {
    return FiltroRef > 0 ? FiltroRef : StrToInt(FormatDateTime("yyyymm", Now()));
}

// Creates the schedule on first use, hands it the filters and loads it. Rows found leave the
// marking to OnBeforeExecuteGravacaoRegistro; an empty result has no row to trigger that, so the
// companies are marked here.
void TClassKalvoSocial_EscalaFerias::VerificaEscalaFerias() {
    if (!FEscala) {
        FEscala = new TEscala_Ferias(this);
        FCriouEscala = true;
    }
    // A company edit, when there is one, overwrites whatever FiltroEmp held.
    if (FCodEmp) FiltroEmp = FCodEmp->GetSQLMultiSelectString("BDCODEMP");
    FEscala->FFiltroCodEmp = FiltroEmp;
    FEscala->FFiltroCodCol = FiltroCol;
    FEscala->FFiltroRef = FiltroRef != 0 ? FiltroRef : GetRefMicro();
    FEscala->CarregarDados(nullptr, false, 0);
    if (!FEscala->FDadosRelatorio->IsEmpty()) return;
    if (Trim(FEscala->FFiltroCodEmp).empty()) {
        // never every company: without a company filter there is nothing to mark
        FLog.push_back("Escala de férias vazia sem filtro de empresa: nenhuma empresa marcada.");
        return;
    }
    // COALESCE makes a company without a mark count as month 0, so it is always updated. With ref
    // 202503, a mark of 202502 moves forward and one of 202504 stays.
    const std::string ref = IntToStr(GetRefMarca());
    FDAOAux->CommandText("update TEMPRESAS set BDKALVOESCALA = " + ref + " where " + FEscala->FFiltroCodEmp +
                             " and COALESCE(BDKALVOESCALA, 0) < " + ref,
                         1);
}

// Works on FDadosRelatorio as loaded, so VerificaEscalaFerias has to run first.
void TClassKalvoSocial_EscalaFerias::CopiaEscala() {
    if (WP_PERSONALIZACAO_CODIGO <= 79999 || WP_PERSONALIZACAO_CODIGO >= 90000) return;
    if (gPastaCopiaEscalaKalvo.empty()) {
        FLog.push_back("Cópia da escala de férias não gravada: pasta não configurada.");
        return;
    }
    std::filesystem::create_directories(gPastaCopiaEscalaKalvo);
    const std::string arquivo = (std::filesystem::path(gPastaCopiaEscalaKalvo) /
                                 ("ExpEscalaKALVO" + FormatDateTime("yyyy_mm_dd hh_nn_ss", Now()) + ".xml"))
                                    .string();
    // personal data: readable by its owner only, from its creation on
    const mode_t anterior = ::umask(077);
    // The mask belongs to the whole process, so it is put back both after a normal save and before
    // the exception goes on; otherwise later files would be created with the narrow permissions
    // too.
    try {
        FEscala->FDadosRelatorio->SaveToFile(arquivo);
    } catch (...) {
        ::umask(anterior);
        throw;
    }
    ::umask(anterior);
    ::chmod(arquivo.c_str(), S_IRUSR | S_IWUSR);
    FLog.push_back("Cópia da escala de férias: " + arquivo);
}

// Loads the schedule, then rewrites it in memory row by row; nothing in this loop writes to the
// database. The cursor goes back to the first row at the end because the caller receives the
// dataset itself.
TClientDataSet& TClassKalvoSocial_EscalaFerias::AbreRegistros() {
    SetGerarComoListaQuebra(true);
    FListaEmps.clear();
    VerificaEscalaFerias();
    TClientDataSet& d = *FEscala->FDadosRelatorio;
    // Taken before the loop, so the copy holds the rows as the report produced them, including
    // those removed below.
    CopiaEscala();
    d.First();
    while (!d.Eof()) {
        TField& prazo = d.FieldByName("BDULTPRAZO");
        if (!prazo.IsNull() && prazo.AsDateTime().Val > 0) {
            // The deadline is replaced by the limit date the schedule computes for this company
            // and employee. Null or zero dates are left alone.
            const std::string limite = FEscala->GetDataLimite(FeriasKalvoInteiro(d, "BDCODEMP"),
                                                              FeriasKalvoInteiro(d, "BDCODCOL"), prazo.AsDateTime());
            d.Edit();
            d.FieldByName("BDULTPRAZO").SetAsDateTime(StrToDate(limite));
            d.Post();
        }
        if (ZeraSaldos) {
            d.Edit();
            d.FieldByName("BDSALDO").SetAsFloat(0);
            d.Post();
        } else if (d.FieldByName("BDSALDO").AsFloat() < 1) {
            // A balance of 0.5 is dropped and one of 1 is kept. Delete already leaves the cursor
            // on the following row, so calling Next here would skip a row.
            d.Delete();
            continue;
        }
        d.Next();
    }
    d.First();
    return d;
}

TDAOFactory& TClassKalvoSocial_EscalaFerias::GetMgrRegistros() { return *FDAOAux; }

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_EscalaFerias::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},     {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDINIPERAQUI", "inicioAquisitivo"}, {"BDFIMPERAQUI", "fimAquisitivo"},
            {"BDSALDO", "saldo"},               {"BDVENCIMENTO", "vencimento"},
            {"BDULTPRAZO", "ultimoPrazo"},      {"BDFALTAS", "falta"},
            {"BDIMPCOMPLETA", "importacaoCompleta"}};
}

// Reads the company from the current schedule row. The statement text itself is the key in
// FListaEmps, so a company with 30 rows queues a single update; AbreRegistros empties that set for
// each run.
void TClassKalvoSocial_EscalaFerias::OnBeforeExecuteGravacaoRegistro() {
    const std::string ref = IntToStr(GetRefMarca());
    const std::string s = "update TEMPRESAS set BDKALVOESCALA = " + ref + " where BDCODEMP = " +
                          IntToStr(FeriasKalvoInteiro(*FEscala->FDadosRelatorio, "BDCODEMP")) +
                          " and COALESCE(BDKALVOESCALA, 0) < " + ref + ";";
    if (FListaEmps.insert(s).second) FListaGravaCadastro.push_back(s);
}

// Company 12 and employee 345 give FEA.12.345.%.
std::string TClassKalvoSocial_EscalaFerias::GetChaveIndArq() {
    TClientDataSet& d = *FEscala->FDadosRelatorio;
    return "FEA." + IntToStr(FeriasKalvoInteiro(d, "BDCODEMP")) + "." + IntToStr(FeriasKalvoInteiro(d, "BDCODCOL")) +
           ".%";
}

// ---- vacation periods

std::string Tjson_ferias_php::GetSQLDados(bool prColetivas, const std::string& prFiltro) {
    // Later conditions are appended with "and", so this one must stay first. The filter goes in
    // parentheses so that an "or" inside it cannot widen the choice to companies not enabled for
    // the web.
    std::string onde = " where upper(EMP.BDKALVO) = 'TRUE'";
    if (prColetivas) onde += " and upper(fer.BDCOLETIVASFE) = 'TRUE'";
    if (!Trim(prFiltro).empty()) onde += " and (" + prFiltro + ")";
    return "select fer.BDCODEMP, coalesce(EMP.BDCODWEB, fer.BDCODEMP) BDCODEMPKALVO, fer.BDCODCOL, fer.BDCODFE, "
           "fer.BDINIPERAQUISFE, fer.BDFIMPERAQUISFE, fer.BDINIPERGOZOFE, fer.BDFIMPERGOZOFE, fer.BDQTDGOZOFE, "
           "fer.BDQTDABONOFE, fer.BDCOLETIVASFE from KRH_EMP_TFERIAS fer "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = fer.BDCODEMP)" +
           onde + " order by fer.BDCODEMP, fer.BDCODCOL, fer.BDINIPERAQUISFE, fer.BDCODFE";
}

TClassKalvoSocial_Ferias::TClassKalvoSocial_Ferias(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Períodos de férias", "json_ferias.php"),
      FDAOFerias(TFeriasMGR::CreateMgr(this, false)),
      FClassKalvoSocial(new TClassKalvoSocial_EscalaFerias(this)) {}

std::string TClassKalvoSocial_Ferias::GetJSonName(TTypeNotifyKalvoSocial prTipo) const {
    return prTipo == tnkalvoExclusao ? "json_feriaspagas.php" : "json_ferias.php";
}

// Passed on so that schedules sent from here carry the same origin as the periods.
void TClassKalvoSocial_Ferias::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    FClassKalvoSocial->SetOrigem(prOrigem);
}

std::string TClassKalvoSocial_Ferias::GetFiltroSelecao() const {
    // The texts in this list are all built before any condition is looked at, which is why the
    // CodigoFerias text needs its own null check.
    return FiltroEdits("fer.BDCODEMP",
                       {{EditInformado(CodigoColaborador), " and fer.BDCODCOL = " + EditInteiro(CodigoColaborador)},
                        {DataInformada(InicioAquisitivo), " and fer.BDINIPERAQUISFE = " + DataSQL(InicioAquisitivo)},
                        {CodigoFerias && CodigoFerias->ValorInformado(),
                         " and fer.BDCODFE = " + IntToStr(CodigoFerias ? CodigoFerias->ValorInteger() : 0)}});
}

std::string TClassKalvoSocial_Ferias::GetSQLRegistros() const {
    return Tjson_ferias_php::GetSQLDados(Coletivas, GetFiltroSelecao());
}

// Emptying FListaFerias lets an employee whose schedule went out in an earlier run be sent again
// in this one.
TClientDataSet& TClassKalvoSocial_Ferias::AbreRegistros() {
    FListaFerias.clear();
    FExcluidos.clear();
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
    return TClassKalvoSocial::AbreRegistros();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Ferias::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},      {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDINIPERAQUISFE", "inicioAquisitivo"}, {"BDFIMPERAQUISFE", "fimAquisitivo"},
            {"BDINIPERGOZOFE", "inicioGozo"},     {"BDFIMPERGOZOFE", "fimGozo"},
            {"BDQTDGOZOFE", "diasFerias"},        {"BDQTDABONOFE", "diasAbono"},
            {"BDCOLETIVASFE", "coletiva"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Ferias::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"},         {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDINIPERAQUISFE", "inicioAquisitivo"}, {"BDFIMPERAQUISFE", "fimAquisitivo"},
            {"BDINIPERGOZOFE", "inicioGozo"},   {"BDFIMPERGOZOFE", "fimGozo"},
            {"BDQTDABONOFE", "diasAbono"}};
}

TDAOFactory& TClassKalvoSocial_Ferias::GetMgrRegistros() { return *FDAOFerias; }

// Turns the text flag into "1" or "0": " true " gives "1", and anything else, empty included,
// gives "0". Other keys keep their text.
bool TClassKalvoSocial_Ferias::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                          std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave != "coletiva") return false;
    prTexto = UpperCase(Trim(prTexto)) == "TRUE" ? "1" : "0";
    return true;
}

std::string TClassKalvoSocial_Ferias::GetChaveIndArq() {
    return "FER." + FDAOFerias->FN("BDCODEMP").AsString() + ".%.%.%";
}

// The company and employee pair is the key, as in "12.345"; a repeated pair returns before
// anything is sent, so ten periods of one employee send one schedule.
void TClassKalvoSocial_Ferias::EnviaEscala(int prCodEmp, int prCodCol, bool prLista) {
    const std::string par = IntToStr(prCodEmp) + "." + IntToStr(prCodCol);
    if (!FListaFerias.insert(par).second) return;
    FClassKalvoSocial->FiltroEmp = "BDCODEMP = " + IntToStr(prCodEmp);
    FClassKalvoSocial->FiltroCol = "BDCODCOL = " + IntToStr(prCodCol);
    FClassKalvoSocial->FiltroRef = StrToInt(FormatDateTime("yyyymm", Now()));
    if (prLista) FClassKalvoSocial->SetGerarComoLista(true);
    FClassKalvoSocial->GravaTabelaKalvoSocial();
}

// Initial data sends no schedules from here. Otherwise the employee is taken from the current row
// of FDAOFerias.
void TClassKalvoSocial_Ferias::OnAfterExecuteGravacaoRegistro() {
    if (FDadosIniciais) return;
    EnviaEscala(FDAOFerias->FN("BDCODEMP").AsInteger(), FDAOFerias->FN("BDCODCOL").AsInteger(), true);
}

// Remembers the employee while the row can still be read; OnAfterExecuteExclusaoRegistro uses the
// list later. Repeated pairs are harmless, as EnviaEscala drops them.
void TClassKalvoSocial_Ferias::OnLeExclusaoRegistro() {
    FExcluidos.emplace_back(FDAOFerias->FN("BDCODEMP").AsInteger(), FDAOFerias->FN("BDCODCOL").AsInteger());
}

void TClassKalvoSocial_Ferias::OnAfterExecuteExclusaoRegistro() {
    // the schedule changes only when collective vacations go
    if (Coletivas)
        for (const auto& [emp, col] : FExcluidos) EnviaEscala(emp, col, false);
    // Emptied for ordinary vacations as well, so their employees are not carried into a later
    // collective deletion.
    FExcluidos.clear();
}

}  // namespace ondrel
