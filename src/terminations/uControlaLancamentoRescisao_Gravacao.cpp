// The termination entry controller's save and delete: the termination row (final or forecast)
// with the data that go with it, written as one script so that it lands whole or not at all; then
// the log, the upload to the web product, the open tasks and the eSocial exclusions, which follow
// only a committed save.
#include <memory>

#include "calc/uConsultaFolhasDBMGR.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uPackagesUtil.h"
#include "framework/uPublicas.h"
#include "framework/uProcessoMirto.h"
#include "framework/uQevLink.h"
#include "framework/uRegistroIntegracoes.h"
#include "framework/uString_QEV.h"
#include "framework/uTarefaUtil.h"
#include "terminations/uControlaLancamentoRescisao_Interno.h"
#include "terminations/uRescisaoDBMGR.h"

namespace ondrel {

using namespace resc_lanc;

namespace {

const char* const kGravacaoModulo = "dmRHEmpresaCadastro";

// Truncated to two decimals.
double RescGravCorta(double prValor) { return double(int64_t(prValor * 100.0 + (prValor >= 0 ? 1e-7 : -1e-7))) / 100.0; }

// Turns a year-and-month number into text for messages and logs: 202403 becomes "03/2024", and 0,
// which marks an open end, becomes an empty text.
std::string RescGravMesAno(int prRef) {
    return prRef ? TString_QEV::GetStrZero(prRef % 100, 2) + "/" + IntToStr(prRef / 100) : "";
}

// Whether the save moves the complementary payrolls paid after the termination's payment date onto
// that date: when an accounted complement of collective agreement differences (kind 3) is linked to
// the payment date's month.
bool RescGravMoveComplementares(TSQLMGR& prSql, int prEmp, int prCol, TDateTime prPagto) {
    const std::string emp = IntToStr(prEmp), col = IntToStr(prCol), mes = IntToStr(AnoMes(prPagto));
    // Whole complements and those split by service taker live in different tables, so the months
    // of both are joined. The outer view adds the condition that the month has an accounting
    // entry.
    prSql.CommandText("select BDCHAVE from VW_UNION_CONS_CONTABILIZACAO_FC where BDCODEMP = " + emp + " and " +
                          "      BDCODCOL = " + col + " and " + "      BDREF in (" +
                          "                select BDREFFN from KRHF_EMP_TFOLHACOMP " + "                where BDCODEMP = " +
                          emp + " and " + "                      BDCODCOL = " + col + " and " +
                          "                      BDCODTIPOFC = 3 and " + "                      BDREFVINCFN = " + mes +
                          "                union all" + "                      select BDREFTOMADOR from KRHF_EMP_TFOLTOMCOMP " +
                          "                      where BDCODEMP = " + emp + " and " + "                            BDCODCOL = " +
                          col + " and " + "                            BDCODTIPOFC = 3 and " +
                          "                            BDREFVINCFN = " + mes + "                )",
                      0);
    return !prSql.IsEmpty();
}

// The save moves every complementary payroll paid after the termination's payment date onto that
// date (AtualizaDataPagamentoFolhasComplementaresADC). Two complements of one month landing there
// would become one (one whole and one split by service taker, two whole ones, or two split ones),
// so the save is refused before anything is written, naming them: "" when none would meet or
// nothing is moved. A
// complement is its month, its payment date and its form; the orders of one split complement are
// one complement.
std::string RescGravComplementaresJuntos(TSQLMGR& prSql, int prEmp, int prCol, TDateTime prPagto) {
    // AtualizaDataPagamentoFolhasComplementaresADC starts from this same test, so the refusal and
    // the move agree on when anything is moved. Change it in the shared function, not in one of
    // them.
    if (!RescGravMoveComplementares(prSql, prEmp, prCol, prPagto)) return "";
    const std::string emp = IntToStr(prEmp), col = IntToStr(prCol), dpg = DataSQL(prPagto);
    // The comparison is >= because a complement already paid on the target date would be met by a
    // later one moved there. A plain union drops equal rows, which folds the orders of one split
    // complement into one, and the order by month is what the grouping below depends on.
    prSql.CommandText("select 0 BDFORMA, BDREFFN BDREF, BDDATAPAGFC from KRHF_EMP_TFOLHACOMP where BDCODEMP = " +
                          emp + " and BDCODCOL = " + col + " and BDDATAPAGFC >= " + dpg +
                          " union select 1 BDFORMA, BDREFTOMADOR BDREF, BDDATAPAGFC from KRHF_EMP_TFOLTOMCOMP where "
                          "BDCODEMP = " + emp + " and BDCODCOL = " + col + " and BDDATAPAGFC >= " + dpg +
                          " order by 2, 3, 1",
                      0);
    struct Complementar {
        int Forma;
        TDateTime Pagto;
    };
    std::vector<std::pair<int, std::vector<Complementar>>> meses;
    for (prSql.First(); !prSql.Eof(); prSql.Next()) {
        const int ref = prSql.FN("BDREF").AsInteger();
        // A new group opens when the month changes; this is right only because the rows arrive
        // sorted by month.
        if (meses.empty() || meses.back().first != ref) meses.push_back({ref, {}});
        meses.back().second.push_back({prSql.FN("BDFORMA").AsInteger(), DateOf(prSql.FN("BDDATAPAGFC").AsDateTime())});
    }
    std::string lista;
    int juntos = 0;
    for (const auto& [ref, comps] : meses) {
        bool movida = false;
        // A month is a problem when it has two or more complements and at least one is paid
        // strictly later. With payment on 10/05, complements paid on 10/05 and 20/05 are listed;
        // one paid on 20/05 alone simply moves.
        for (const Complementar& c : comps) movida = movida || c.Pagto.Val > DateOf(prPagto).Val;
        if (comps.size() < 2 || !movida) continue;
        std::string pagas;
        for (size_t i = 0; i < comps.size(); ++i) {
            // Builds the list as in "10/05 (inteira), em 15/05 (inteira) e em 20/05 (inteira)":
            // the last date is joined with "e em" and those in between with a comma.
            pagas += std::string(i == 0 ? "" : i + 1 == comps.size() ? " e em " : ", em ") + DateToStr(comps[i].Pagto) +
                     (comps[i].Forma ? " (por tomador de serviço)" : " (inteira)");
        }
        // The counter rises here as well: it decides the separator for the next month, and later
        // whether there is a refusal and whether its wording is plural.
        lista += std::string(juntos++ ? "; " : "") + RescGravMesAno(ref) + ", pagas em " + pagas;
    }
    if (!juntos) return "";
    const std::string pg = DateToStr(prPagto);
    return "A rescisão não foi gravada: as folhas complementares pagas depois de " + pg +
           ", a data de pagamento da rescisão, passam para essa data, e folhas complementares do mesmo mês ficariam "
           "juntas: " + lista + ". Exclua as folhas complementares a mais " + (juntos > 1 ? "de cada mês" : "desse mês") +
           ", deixando uma só paga a partir de " + pg +
           ", ou informe uma data de pagamento da rescisão posterior a elas, e grave a rescisão novamente.";
}

// Runs the save's script; a failure is raised whole: the refusal in the user's words, the
// engine's text (with the procedure or trigger and its line) and codes kept for a log.
void RescGravExecuta(const std::vector<std::string>& prScript) {
    // An empty script is a normal case and counts as success.
    if (prScript.empty()) return;
    EFBError erro("");
    // The script reports failure by returning a text, not by raising. Throwing the filled error
    // makes Grava leave its block before the transaction is confirmed.
    if (!TDAOFactory::Executa_Script(prScript, kGravacaoModulo, &erro).empty()) throw erro;
}

}  // namespace

// ---------------------------------------------------------------------------------------- save

void TManutencaoRescisao::Grava() {
    // Works in three stages: checks that may end the save with nothing written, the building of
    // FScriptGrava by this method and its helpers, and one transaction that runs it. Tasks and
    // eSocial exclusions wait until that transaction is confirmed.
    TParManutencaoRescisao& c = *FCamposRescisao;
    // These members collect what the helpers prepare, so leftovers of an earlier save must go
    // first. The clearing has to come before DeveContabilizarMultaRescisoria, which already adds
    // statements to the script.
    FScriptGrava.clear();
    FTarefasPendentes.clear();
    FLogMVAUT.clear();
    FGeraExclusaoESocial = false;
    const bool final = FTipoRescisao != trcPrevia;
    try {
        // Only a change to an existing termination needs the fine's accounting entries corrected.
        // A false answer means the period is closed to entries, and the reason is already in the
        // inconsistency list.
        if (FEstaAlterando && !DeveContabilizarMultaRescisoria()) {
            FScriptGrava.clear();
            FEstaAlterando = false;
            return;
        }
        const TDateTime resc = Data(c.FDataRescisao);
        const int codigo = CodigoResc(c.FCodResc);
        if (codigo == 0) {
            // The reason tells a termination from a transfer: without it the stored row would be
            // neither, and the month would go on paying the employee. Refused, nothing stored.
            FScriptGrava.clear();
            // Each early exit resets this flag, so that the next save is not taken for a change.
            FEstaAlterando = false;
            const std::string msg = "Empresa: " + IntToStr(FCodEmp) + ". Colaborador: " + IntToStr(FCodCol) + " - " +
                                    GetNomeColaborador() + ". Motivo da rescisão não informado!";
            if (FCalcGeral)
                FInconsistencia->Add_Erro(msg);
            else
                InternalMessageDlgQEV(msg, mtInformation, {mbOK}, 0, true);
            return;
        }
        // Without a termination date the save ends silently, with nothing stored.
        if (resc.Val == 0) {
            FScriptGrava.clear();
            FEstaAlterando = false;
            return;
        }
        // Checked before any statement of the termination row is built; without a payment date no
        // complement would move, so there is nothing to check.
        if (const TDateTime pg = Data(c.FDataPgtoResc); pg.Val != 0) {
            const std::string juntos = RescGravComplementaresJuntos(*FSqlAux, FCodEmp, FCodCol, pg);
            if (!juntos.empty()) {
                FScriptGrava.clear();
                FEstaAlterando = false;
                const std::string msg = "Empresa: " + IntToStr(FCodEmp) + ". Colaborador: " + IntToStr(FCodCol) +
                                        " - " + GetNomeColaborador() + ". " + juntos;
                if (FCalcGeral)
                    FInconsistencia->Add_Erro(msg);
                else
                    InternalMessageDlgQEV(msg, mtError, {mbOK}, 0, true);
                return;
            }
        }
        // The columns from the termination date to the alimony value carry the forecast's suffix.
        const std::string p = final ? "" : "PREV";
        // A field that is absent from the screen is stored as 0.
        auto num = [](const TEdit_Numerico_Padrao_QEV* prEdit) {
            return Valor(prEdit ? double(prEdit->GetValor()) : 0.0);
        };
        // Column and value sit side by side in one pair, so adding a column cannot shift the two
        // lists of the statement against each other. Dates left empty are written as null and the
        // other missing fields as 0, FALSE or empty text.
        std::vector<std::pair<std::string, std::string>> cv = {
            {"BDCODEMP", IntToStr(FCodEmp)},
            {"BDCODCOL", IntToStr(FCodCol)},
            {"BDCODPRES", IntToStr(codigo)},
            {"BDDATARESCISAO" + p, DataSQL(resc)},
            {"BDDATAAVPREVIO" + p, DataSQLOuNull(Data(c.FDataAvisoPrev))},
            {"BDDATAHOM" + p, DataSQLOuNull(Data(c.FDataHomologacao))},
            {"BDDATAPAGRESCISAO" + p, DataSQLOuNull(Data(c.FDataPgtoResc))},
            {"BDSALDOFGTS" + p, num(c.FSaldoFGTS)},
            {"BDCALCFGTSMESANT" + p, Bool(Marcado(c.FCalcFGTSMesAnt))},
            {"BDMAIORREMUNERACAO" + p, num(c.FMaiorRemuneracao)},
            {"BDCHAVEINDENTIFICACAO" + p, QuotedStr(c.FChaveIdentif ? c.FChaveIdentif->Text() : "")},
            {"BDDATAPAGGRFC" + p, DataSQLOuNull(Data(c.FDataGRRF))},
            {"BDREPOSICAOVAGA" + p, Bool(Marcado(c.FReposicaoVaga))},
            {"BDDATADISSIDIO" + p, DataSQLOuNull(Data(c.FDataDissidio))},
            {"BDDISSIDIO" + p, Bool(TemData(c.FDataDissidio))},
            {"BDDESCANSOINDENIZADO" + p, Bool(Marcado(c.FDescIndenizado))},
            {"BDDISPAVPREVRESC" + p, Bool(Marcado(c.FDispensouAvPrev))},
            {"BDNOVOEMPRESC" + p, Bool(Marcado(c.FNovoEmprego))},
            {"BDPERTRCTRESC" + p, num(c.FPercTRCT)},
            {"BDPROJECAOAVISO" + p, DataSQLOuNull(Data(c.FProjecaoAvisoPrevio))},
            {"BDDIASINDENIZADOS" + p, IntToStr(Dias(c.FDiasIndenizados))},
            {"BDDIASTRABALHADOS" + p, IntToStr(Dias(c.FDiasTrabalhados))},
            {"BDPERFGTSRESC" + p, num(c.FPercFGTS)},
            {"BDDATANOTIF" + p, DataSQLOuNull(Data(c.FDataNotificacao))},
            {"BDTIPOAVPREV" + p, CodigoResc(c.FTipoAvPrev) ? IntToStr(CodigoResc(c.FTipoAvPrev)) : "null"},
            {"BDNRCERTOBITO" + p, QuotedStr(c.FNRCertObito ? c.FNRCertObito->Text() : "")},
            {"BDINDPENALIM" + p, IntToStr(c.FIndicativoFGTS ? std::max(0, c.FIndicativoFGTS->ItemIndex()) : 0)},
            {"BDVALFGTSRESC" + p, num(c.FValorFGTS)},
        };
        // A forecast saved in service mode is marked as not sent. In the other cases the column is
        // not in the statement, so an update leaves its stored value alone.
        if (!final && TProcessoMirto::IsServiceMirto()) cv.push_back({"BDENVIADOKALVO", "'FALSE'"});
        cv.push_back({"BDCREDTRABGUIAMENSAL", Bool(Marcado(c.FCredTrabGuiaMensal))});
        std::string colunas, valores;
        for (size_t i = 0; i < cv.size(); ++i) {
            colunas += (i ? "," : "") + cv[i].first;
            valores += (i ? "," : "") + cv[i].second;
        }
        // One row per company and employee: a second save updates it. Firebird changes only the
        // columns listed, so what the statement does not name keeps its value.
        FScriptGrava.push_back("update or insert into " + FDAORescCad->TableName() + " (" + colunas + ") values (" +
                               valores + ") MATCHING (" + "BDCODEMP,BDCODCOL" + ")");

        // The three helpers only append statements, apart from a few queries and a possible
        // question to the user. Nothing is written yet, so a failure here costs no stored data,
        // and any dialog is over before the transaction opens.
        GravaDadosLancamentoRescisao();
        AtualizaDataPagamentoFolhasComplementaresADC();
        std::string mens;
        Delete_FolhasPosteriores(mens);

        // One transaction: the termination's tables, its logs and the web product's queue go in
        // together; a failure leaves every table as it was.
        TGravacaoUnica gravacao;
        std::vector<std::string> script;
        // The member is emptied before the script runs and the local copy is the one executed;
        // FScriptGravado keeps the statements for later reading.
        script.swap(FScriptGrava);
        FScriptGravado = script;
        RescGravExecuta(script);
        // Filled by GravaDadosLancamentoRescisao when the user agrees to close a multiple
        // employment entry. It is logged here so that the log exists only if the change does.
        if (!FLogMVAUT.empty()) {
            std::unique_ptr<TLogEvent> log(new TLogEvent(nullptr, "KRHF_MVAUT"));
            log->SetTipoAcao(logUpdate);
            for (const std::string& l : FLogMVAUT) log->AddAcao(l);
            log->Logger();
            FLogMVAUT.clear();
        }
        // Must run while FEstaAlterando still holds its value, since that separates a logged
        // change from a logged insertion.
        GravaLogRescisao(FEstaAlterando ? logUpdate : logInsert);
        // Only a final termination goes to the web product's queue. The filter limits the upload
        // to this one employee.
        if (final && FClassKalvoSocial) {
            FClassKalvoSocial->SetFiltroSQL(" RESC.BDCODEMP = " + IntToStr(FCodEmp) + " and RESC.BDCODCOL = " +
                                            IntToStr(FCodCol));
            FClassKalvoSocial->GravaTabelaKalvoSocial();
        }
        // The last step inside the transaction: an exception in the script, the logs or the queue
        // skips it.
        gravacao.Confirma();
    } catch (...) {
        // The prepared state is dropped before the error goes on to the caller, so a new attempt
        // starts fresh. Pending tasks are not registered either, as the loop below is never
        // reached.
        FScriptGrava.clear();
        FLogMVAUT.clear();
        FEstaAlterando = false;
        throw;
    }

    // What follows the committed save: tasks and eSocial events read the stored termination.
    for (const TTarefaPendente& t : FTarefasPendentes)
        TTarefaUtil::SetTarefaIndefinida(FOwner, FCodEmp, 0, t.Obrigacao, 0, t.Imposto, t.Fato, t.Evento,
                                         t.Vencimento, t.Pagamento, AnoMes(Data(c.FDataRescisao)), FCodCol, true);
    FTarefasPendentes.clear();
    if (FGeraExclusaoESocial) {
        // FIncluiMesAtual was needed by Delete_FolhasPosteriores while the script was built, so it
        // can be cleared only now, together with the alert flags.
        FGeraExclusaoESocial = false;
        FOkAlerta = FOkAlertaCalcMesAtual = FIncluiMesAtual = false;
        // The creator may return nothing, in which case no exclusion events are generated and the
        // save stands as it is.
        if (std::unique_ptr<IEvtExclusaoMirto> evt = CriaEvtExclusaoMirto(FOwner)) {
            std::string lista = evt->ExecuteFolhasPosteriores(FCodEmp, FCodCol, Data(c.FDataRescisao));
            if (!Trim(lista).empty()) {
                const size_t virgula = lista.rfind(',');
                // Puts "e" in place of the last comma: "A, B, C" becomes "A, B e C". A single
                // period has no comma and stays as it is.
                if (virgula != std::string::npos) lista = lista.substr(0, virgula) + " e" + lista.substr(virgula + 1);
                if (!TProcessoMirto::IsServiceMirto())
                    DlgInfOk("Foram gerados eventos de ^S-3000 exclusão em períodos com fechamento integrado. Para "
                             "integrá-los é necessário realizar o processo de Reabertura dos eventos periódicos do "
                             "^eSocial nas referências " +
                             lista + "!");
            }
        }
    }
    // The flag exists here and in the shared field set, and both are cleared. GravaLogRescisao has
    // already read it inside the transaction.
    FMsgCotaDeficiencia = false;
    FCamposRescisao->FMsgCotaDeficiencia = false;
    FEstaAlterando = false;
}

// Corrects the accounting entries of the 10% and 40% fines when the FGTS balance of a stored
// termination changes. Only a block on entries in the period gives false; every other way out
// gives true, with or without statements added to the script.
bool TManutencaoRescisao::DeveContabilizarMultaRescisoria() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const TDateTime resc = Data(c.FDataRescisao);
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    // The competence is set before the view is queried, and the block test then works on the
    // company row just loaded.
    FSqlAux->SetCompentencia(AnoMes(resc));
    FSqlAux->CommandText("select * from VW_TEMPRESAS_REF where BDCODEMP = " + emp, 0);
    if (FSqlAux->TemBloqueioDeLancamentos(FCodEmp, resc, kTelaRescisao, 2, 0)) {
        FInconsistencia->Add_Erro(
            "O lançamento de rescisão não pode ser alterado. A empresa possui bloqueio de lançamentos ou encerramento de "
            "exercício no período.");
        return false;
    }
    // With no stored termination there is no earlier balance, hence no fine to correct.
    if (!FDAORescCons->Search_Calc(FCodEmp, FCodCol)) return true;
    const std::string p = FTipoRescisao == trcPrevia ? "PREV" : "";
    const double guardado = FDAORescCons->FN("BDSALDOFGTS" + p).AsFloat();
    const double novo = c.FSaldoFGTS ? double(c.FSaldoFGTS->GetValor()) : 0.0;
    // Both balances are cut to two decimals before comparing, so a difference beyond the cents
    // does not count as a change.
    if (RescGravCorta(guardado) == RescGravCorta(novo)) return true;
    std::unique_ptr<TSQLMGR> lig(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
    lig->CommandText("select * from TOL_KRHF_EMP_TFGTS_FN where BDCODEMP = " + emp + " and " + "BDCODCOL = " + col +
                         " and " + "BDREFFN = " + IntToStr(AnoMes(resc)) + " and " + "(BDFORMULA like " +
                         QuotedStr("MULTA40") + " or BDFORMULA like " + QuotedStr("MULTA10") + ")",
                     0);
    // The fines have not been accounted for in the month of termination, so there are no entries
    // to adjust.
    if (lig->IsEmpty()) return true;
    int chave10 = 0, chave40 = 0;
    double valor10 = 0, valor40 = 0;
    std::unique_ptr<TSQLMGR> lan(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
    for (lig->First(); !lig->Eof(); lig->Next()) {
        const int chave = lig->FN("BDCHAVE").AsInteger();
        lan->CommandText("select * from KSUC_EMPRESAS_TLAN where BDCODEMP = " + emp + " and BDCHAVE = " +
                             IntToStr(chave),
                         0);
        // A link whose accounting entry is gone counts as a value of 0.
        const double v = lan->IsEmpty() ? 0.0 : lan->FN("BDVALOR").AsFloat();
        // The query returns only the two fine formulas, so whatever is not MULTA10 is MULTA40. If
        // a formula has several links, the last one read is the one updated.
        if (UpperCase(Trim(lig->FN("BDFORMULA").AsString())) == "MULTA10") {
            chave10 = chave;
            valor10 = v;
        } else {
            chave40 = chave;
            valor40 = v;
        }
    }
    // Takes the old fine out of each entry and keeps whatever else it held. For a balance going
    // from 1000 to 1500, a 40% entry of 450 leaves 450 - 400 = 50, and the new value is 600 + 50 =
    // 650.
    if (guardado > 0) {
        valor10 -= RescGravCorta(guardado * 0.10);
        valor40 -= RescGravCorta(guardado * 0.40);
    }
    const std::vector<std::pair<int, double>> novos = {{chave10, RescGravCorta(novo * 0.10) + valor10},
                                                       {chave40, RescGravCorta(novo * 0.40) + valor40}};
    for (const auto& [chave, valor] : novos) {
        const std::string sql = "update KSUC_EMPRESAS_TLAN set BDVALOR = " + CurrToStrDot(Currency(valor)) + " " +
                                "where BDCODEMP = " + emp + " and BDCHAVE = " + IntToStr(chave);
        // Key 0 means that no entry was linked to that formula, so no update is written for it.
        if (chave) FScriptGrava.push_back(sql);
    }
    return true;
}

void TManutencaoRescisao::GravaDadosLancamentoRescisao() {
    // During this import nothing beyond the termination row is prepared here: no absences,
    // unemployment insurance, multiple employment or tasks.
    if (EstaImportandoConcorrentes()) return;
    TParManutencaoRescisao& c = *FCamposRescisao;
    const TDateTime resc = Data(c.FDataRescisao);
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    const bool final = FTipoRescisao != trcPrevia;
    if (!final) return;   // a forecast is a simulation: it keeps the absences and writes nothing else
    // Absences dated after the termination no longer belong to the contract; one on the
    // termination date itself stays.
    FScriptGrava.push_back("Delete from KRH_EMP_TFALTAS_ITENS where bdcodemp=" + emp + " and bdcodcol=" + col +
                           " and bddatafal>" + DataSQL(resc));
    // Read from the reason currently loaded, and set before the next statement because it is
    // stored there with the insurance data.
    FAvisoPrevioInd = FPrepRescDAO->GetAVPREPRES() == aprIndenizado;
    const Currency soma = FAnteSal + FPenulSal + FUltSal;
    // Stores the last three salaries with their months and origins, plus their sum, in one row per
    // employee that a later save replaces. The values come from members that must have been filled
    // before the save.
    FScriptGrava.push_back(
        "update or insert into KRHF_EMP_TSEGURODESEMPREGO (BDCODEMP,BDCODCOL,BDMESANTPEN,BDSALANTPEN,BDMESPENUL,"
        "BDSALPENUL,BDMESULT,BDSALULT,BDSOMASAL,BDTRABULT6MESES,BDAVISOINDENIZADO,BDORIGEMULT,BDORIGEMPENULT,"
        "BDORIGEMANTEPENULT) values (" +
        emp + "," + col + "," + IntToStr(FAnteMes) + "," + Valor(double(FAnteSal)) + "," + IntToStr(FPenulMes) + "," +
        Valor(double(FPenulSal)) + "," + IntToStr(FUltMes) + "," + Valor(double(FUltSal)) + "," +
        Valor(double(soma)) + "," + Bool(FSalUlt6Meses) + "," + Bool(FAvisoPrevioInd) + "," + IntToStr(FUltMesOr) +
        "," + IntToStr(FPenulMesOr) + "," + IntToStr(FAnteMesOr) + ") MATCHING (" + "BDCODEMP,BDCODCOL" + ")");

    // Multiple employment: the other contracts of the CPF.
    const int mes = AnoMes(resc);
    FSqlAux->CommandText("select BDCPFCOL from KRH_EMP_TCOLCON where BDCODEMP = " + emp + " and BDCODCOL = " + col, 0);
    const std::string cpf = FSqlAux->IsEmpty() ? "" : Trim(FSqlAux->FN("BDCPFCOL").AsString());
    // Only the digits decide whether there is a CPF at all, so a field holding nothing but
    // punctuation does not start a search. The search itself uses the text as stored.
    std::string digitos;
    for (char ch : cpf)
        if (ch >= '0' && ch <= '9') digitos += ch;
    if (!digitos.empty() && FRHColCon->TemCPFCadastrado(FCodEmp, FCodCol, mes, cpf)) {
        int outros = 0;
        FRHColCon->First();
        // Taken before the loop moves the cursor; these codes later name the contract whose
        // multiple employment period is closed.
        const int empPrimeiro = FRHColCon->FN("BDCODEMP").AsInteger();
        const int colPrimeiro = FRHColCon->FN("BDCODCOL").AsInteger();
        for (; !FRHColCon->Eof(); FRHColCon->Next())
            if (FRHColCon->FN("BDCODEMP").AsInteger() != FCodEmp && FRHColCon->FN("BDCODCOL").AsInteger() != FCodCol)
                ++outros;
        // The entry must cover the month of termination: begun by then and either ending in that
        // month or later, or open, which is stored as 0.
        const std::string cond = "(BDCPF = " + QuotedStr(cpf) + ") and " + "      (BDREFINI <= " + IntToStr(mes) +
                                 ") and " + "      (BDREFFIM >= " + IntToStr(mes) + " or BDREFFIM = 0)";
        // With more than one other contract, multiple employment goes on and the entry is only
        // marked as modified. With exactly one left, the user is asked whether to close it.
        if (outros > 1) {
            FScriptGrava.push_back("update KRHF_MVAUT set BDMODIFICADO = 'TRUE' where " + cond);
        } else if (outros == 1) {
            FSqlAux->CommandText("select first 1 * from KRHF_MVAUT where " + cond, 0);
            if (!FSqlAux->IsEmpty() &&
                InternalMessageDlgQEV("O sistema detectou que existe lançamento de múltiplo vínculo para o ^CPF: " + cpf +
                                          "! " +
                                          "Com a rescisão desse colaborador, não foram mais encontrados múltiplos "
                                          "vínculos ativos para este ^CPF." +
                                          "\r\r" + "Deseja encerrar o lançamento de múltiplos vínculos? ",
                                      mtInformation, {mbYes, mbNo}, 0, false) == mrYes) {
                // The old final month has to be read now, before the update replaces it. The lines
                // are only stored here; Grava writes the log after the script has run.
                FLogMVAUT = {"Alterado lançamento de múltiplos vínculos (INSS)", "CPF: " + FSqlAux->FN("BDCPF").AsString(),
                             "Código: " + FSqlAux->FN("BDCODMVAUT").AsString(),
                             "Competência inicial: " + RescGravMesAno(FSqlAux->FN("BDREFINI").AsInteger()),
                             "Competência final de " + RescGravMesAno(FSqlAux->FN("BDREFFIM").AsInteger()) + " para " +
                                 RescGravMesAno(mes)};
                // The period is closed at the contract level first and in the CPF's entry next,
                // both ending in the month of termination. A first contract without valid codes
                // skips only the contract part.
                if (empPrimeiro > 0 && colPrimeiro > 0)
                    FScriptGrava.push_back("update KRHF_EMP_TCOLCON_MVINC set BDREFFIM = " + IntToStr(mes) +
                                           "where (BDCODEMP = " + IntToStr(empPrimeiro) + ") and " +
                                           "      (BDCODCOL = " + IntToStr(colPrimeiro) + ") and " +
                                           "      (BDREFCOL <= " + IntToStr(mes) + ") and " + "      (BDREFFIM >= " +
                                           IntToStr(mes) + " or BDREFFIM = 0)");
                FScriptGrava.push_back("update KRHF_MVAUT set BDREFFIM = " + IntToStr(mes) + "where " + cond);
            }
        }
    }

    // Open tasks, registered once the save is committed.
    FPrepRescDAO->Select_Calc(CodigoResc(c.FCodResc));
    // The reason is loaded again from the code on screen, since the choice of tasks depends on its
    // settings. If it is not found, no task is registered.
    if (FPrepRescDAO->IsEmpty()) return;
    const TDateTime notif = Data(c.FDataNotificacao), pg = Data(c.FDataPgtoResc), grrf = Data(c.FDataGRRF);
    // The obligation is found in steps: the repository row with key 17 gives a report code, the
    // code completes a screen name, and the screen gives the obligation. If a step finds nothing,
    // the task is left out without a message.
    if (UpperCase(Trim(FPrepRescDAO->GetEMITESD())) == "TRUE") {
        FSqlAux->CommandText("select BDCODREP from TREPOSITORIO where BDCHAVEQEV = 17", 0);
        if (!FSqlAux->IsEmpty()) {
            const std::string rep = Trim(FSqlAux->FN("BDCODREP").AsString());
            // The screen name ends in the report code, so code 123 is searched as
            // TFRRELGERADORRELATORIORH-123.
            FSqlAux->CommandText("select X.BDCODTELA, Y.BDCODOBRIGACAO from KCT_CONFIG_TELA X join KCT_CONFIG_TELAOBRSER "
                                 "Y on (Y.BDCODTELA = X.BDCODTELA) where UPPER(X.BDTELA) = " +
                                     QuotedStr("TFRRELGERADORRELATORIORH-" + rep),
                                 0);
            if (!FSqlAux->IsEmpty() && FSqlAux->FN("BDCODOBRIGACAO").AsInteger() != 0)
                FTarefasPendentes.push_back({FSqlAux->FN("BDCODOBRIGACAO").AsInteger(), 0, notif, resc, pg, pg});
        }
    }
    const int guia = FPrepRescDAO->GetGRRFPRES();
    // Only the two settings that issue a GRRF create this task. It falls due on the GRRF date, so
    // without that date there is none.
    if (guia == gprEmitirGRRF || guia == gprExSEFIP_EmGRRF) {
        FSqlAux->CommandText("select BDCODIMP from TIMPOSTO where BDCLASSIMP = " + QuotedStr("01.01.01.02.0005"), 0);
        if (!FSqlAux->IsEmpty() && FSqlAux->FN("BDCODIMP").AsInteger() != 0 && grrf.Val != 0)
            FTarefasPendentes.push_back({0, FSqlAux->FN("BDCODIMP").AsInteger(), notif, resc, grrf, pg});
    }
}

// Prepares the statements that bring later complementary payrolls to the termination's payment
// date. Grava has already refused the cases in which two complements of one month would meet
// there, so this must not be called without that check.
void TManutencaoRescisao::AtualizaDataPagamentoFolhasComplementaresADC() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const TDateTime pg = Data(c.FDataPgtoResc);
    if (pg.Val == 0) return;
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    const std::string dpg = DataSQL(pg);
    if (!RescGravMoveComplementares(*FSqlAux, FCodEmp, FCodCol, pg)) return;
    // The accounting entries of the agreement complements paid later go to the payment date too (the
    // complement's month is BDREFFN), read by the statement itself before the complements move.
    FScriptGrava.push_back("update KSUC_EMPRESAS_TLAN set BDDATA = " + dpg + " where BDCODEMP = " + emp +
                           " and BDCHAVE in (select BDCHAVE from VW_UNION_CONS_CONTABILIZACAO_FC where BDCODEMP = " +
                           emp + " and BDCODCOL = " + col +
                           " and BDREF in (select BDREFFN from KRHF_EMP_TFOLHACOMP where BDCODEMP = " + emp +
                           " and BDCODCOL = " + col + " and BDCODTIPOFC = 3 and BDDATAPAGFC > " + dpg +
                           " union all select BDREFTOMADOR from KRHF_EMP_TFOLTOMCOMP where BDCODEMP = " + emp +
                           " and BDCODCOL = " + col + " and BDCODTIPOFC = 3 and BDDATAPAGFC > " + dpg + "))");
    // Unlike the accounting entries above, these two updates are not limited to kind 3.
    // Complements paid on or before the payment date keep their dates.
    FScriptGrava.push_back("update KRHF_EMP_TFOLHACOMP set BDDATAPAGFC = " + dpg + "where BDCODEMP = " + emp + " and " +
                           "      BDCODCOL = " + col + " and " + "      BDDATAPAGFC > " + dpg);
    FScriptGrava.push_back("update KRHF_EMP_TFOLTOMCOMP set BDDATAPAGFC = " + dpg + "where BDCODEMP = " + emp +
                           " and " + "      BDCODCOL = " + col + " and " + "      BDDATAPAGFC > " + dpg);
}

void TManutencaoRescisao::Delete_FolhasPosteriores(std::string& prMens) {
    (void)prMens;
    // A forecast does not end the contract, so the later payrolls stay.
    if (FTipoRescisao == trcPrevia) return;
    // The statements come ready from the payroll query object and are appended, so the payrolls
    // disappear in the same transaction that stores the termination.
    const std::vector<std::string> s = FDAOConsFolhas->GetScriptFolhasPosteriores(
        "BDCODEMP = " + IntToStr(FCodEmp), "BDCODCOL = " + IntToStr(FCodCol), Data(FCamposRescisao->FDataRescisao),
        FIncluiMesAtual, FExluiAd13);
    FScriptGrava.insert(FScriptGrava.end(), s.begin(), s.end());
    // Set for every final termination, even if no later payroll was found. Grava acts on it only
    // after the commit.
    FGeraExclusaoESocial = true;
}

// ------------------------------------------------------------------------------- after the save

void TManutencaoRescisao::VerificaDadosRescisao() {
    // Compares the stored termination with the fields on screen, so it has to run before Grava
    // overwrites the row. The result stays in two flags that VerificaMensagemAfterPost turns into
    // messages.
    FMsgRecalc = FMsgGRRF = false;
    if (!FEstaAlterando) return;
    TParManutencaoRescisao& c = *FCamposRescisao;
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    std::unique_ptr<TRescisaoMGR> r(TRescisaoMGR::CreateMgr(nullptr, FTipoRescisao, true, false));
    r->getConsultaRescisoes("RESC.BDCODEMP = " + emp, "RESC.BDCODCOL = " + col);
    if (r->IsEmpty()) return;
    const std::string p = FTipoRescisao == trcPrevia ? "PREV" : "";
    // A null date becomes 0, so an empty column and an empty field on screen compare as equal.
    auto data = [&](const char* prBase) {
        TField& f = r->FN(std::string(prBase) + p);
        return f.IsNull() ? 0.0 : double(DateOf(f.AsDateTime()));
    };
    auto flag = [&](const char* prBase) { return UpperCase(Trim(r->FN(std::string(prBase) + p).AsString())) == "TRUE"; };
    const int mes = AnoMes(Data(c.FDataRescisao));
    // The recalculation warning makes sense only if a payroll of the month exists, either a normal
    // one or one split by service taker.
    FSqlAux->CommandText("select bdcodemp, bdcodcol, bdreffn from KRHF_EMP_TFOLHANORMAL where bdcodemp = " + emp +
                             " and bdcodcol = " + col + " and bdreffn = " + IntToStr(mes) + " " + "union all " +
                             "select bdcodemp, bdcodcol, bdreftomador " + "from KRHF_EMP_TFOLHATOMADOR " +
                             "where bdcodemp = " + emp + " and bdcodcol = " + col + " and bdreftomador = " +
                             IntToStr(mes),
                         0);
    if (!FSqlAux->IsEmpty()) {
        // These are the fields whose change calls for a new calculation; one difference is enough.
        // BDCODPRES is read without the suffix because the forecast and the final termination
        // share that column.
        const bool iguais = data("BDDATANOTIF") == double(Data(c.FDataNotificacao)) &&
                            r->FN("BDCODPRES").AsInteger() == CodigoResc(c.FCodResc) &&
                            r->FN("BDDIASTRABALHADOS" + p).AsInteger() == Dias(c.FDiasTrabalhados) &&
                            r->FN("BDDIASINDENIZADOS" + p).AsInteger() == Dias(c.FDiasIndenizados) &&
                            data("BDDATARESCISAO") == double(Data(c.FDataRescisao)) &&
                            flag("BDDESCANSOINDENIZADO") == Marcado(c.FDescIndenizado) &&
                            flag("BDDISPAVPREVRESC") == Marcado(c.FDispensouAvPrev);
        FMsgRecalc = !iguais;
    }
    FSqlAux->CommandText("select * from KRH_EMP_TGRRF where bdcodemp = " + emp + " and bdcodcol = " + col, 0);
    if (!FSqlAux->IsEmpty()) {
        Currency saldo;
        // The thousands separators are removed before conversion, so "1.234,56" is read as
        // "1234,56". A text that is still not a number counts as 0.
        if (c.FSaldoFGTS && !TryStrToCurr(StringReplace(c.FSaldoFGTS->Text(), ".", "", {rfReplaceAll}), saldo))
            saldo = Currency();
        // An issued GRRF is out of date if the balance or the option for the previous month's FGTS
        // has changed.
        FMsgGRRF = saldo != Currency(r->FN("BDSALDOFGTS" + p).AsFloat()) ||
                   Marcado(c.FCalcFGTSMesAnt) != flag("BDCALCFGTSMESANT");
    }
}

void TManutencaoRescisao::VerificaMensagemAfterPost() {
    std::string msg;
    // Parts are separated by an empty line, and the first one gets no separator in front.
    auto junta = [&msg](const std::string& prParte) { msg += (msg.empty() ? "" : "\r\r") + prParte; };
    if (FEstaAlterando && FMsgRecalc)
        junta("^O(s) campo(s) que você alterou interferem nos valores rescisórios já gravados na rescisão, é necessário "
              "que você acesse a tela do cálculo e recalcule a rescisão.");
    if (FEstaAlterando && FMsgGRRF)
        junta("^O(s) campo(s) que você alterou interferem nos valores emitidos na GRRF, é necessário que você acesse a "
              "tela de exportação para a GRRF e realize o processo de exportação novamente.");
    // In service mode there is no one to read the message, so it is not shown.
    if (!msg.empty() && !TProcessoMirto::IsServiceMirto()) InternalDlgInfOk(msg, 0, false);
}

// -------------------------------------------------------------------------------------- delete

void TManutencaoRescisao::Exclui() {
    const bool final = FTipoRescisao != trcPrevia;
    // the deletion, the web product's queue and the log in one transaction
    TGravacaoUnica gravacao;
    // Runs inside the transaction opened above, so the row comes back if the queue or the log
    // fails.
    FDAORescCad->Delete_Rescisao(FCodEmp, FCodCol);
    // The deletion has its own queue object, whose filter goes by the COL alias where the save
    // uses RESC. A forecast never entered the queue, so there is nothing to withdraw.
    if (final && FClassKalvoSocialE) {
        FClassKalvoSocialE->SetFiltroSQL(" COL.BDCODEMP = " + IntToStr(FCodEmp) + " and COL.BDCODCOL = " +
                                         IntToStr(FCodCol));
        FClassKalvoSocialE->GravaTabelaKalvoSocial();
    }
    // Written before the confirmation, so a deletion cannot be stored without its log. The details
    // come from the fields on screen, not from the deleted row.
    GravaLogRescisao(logDelete);
    gravacao.Confirma();
}

void TManutencaoRescisao::GravaLogRescisao(int prTipoAcao) {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const bool final = FTipoRescisao != trcPrevia;
    // The text list and the log object are reused from call to call, so both are reset before
    // anything is added.
    FTextoLog->Clear();
    FLogEvent->SetTipoAcao(prTipoAcao);
    FLogEvent->InicializaVariaveis();
    FTextoLog->Add(final ? "Rescisão (Individual)" : "Prévia de rescisão (Individual)");
    FTextoLog->Add("Data notificação: " + (c.FDataNotificacao ? c.FDataNotificacao->Text() : std::string()));
    // The description is the caption of the panel attached to the reason field; without the field
    // or its panel that part is left empty.
    FTextoLog->Add("Código rescisão: " + (c.FCodResc ? Trim(c.FCodResc->Text()) : std::string()) + " - " +
                   (c.FCodResc && c.FCodResc->Panel() ? c.FCodResc->Panel()->Caption() : std::string()));
    FTextoLog->Add("Data rescisão: " + (c.FDataRescisao ? c.FDataRescisao->Text() : std::string()));
    // Records that the warning about employees with disabilities was shown and accepted. Grava
    // clears the flag only after this log, and a deletion leaves the text out.
    if (prTipoAcao != logDelete && FMsgCotaDeficiencia)
        FTextoLog->Add(
            "Este colaborador não pode ter a dispensa sem justa causa. De acordo com a Lei 14.020/2020, Art. 17. "
            "\rDurante o estado de calamidade pública de que trata o art. 1º desta Lei, inciso V - a dispensa sem justa "
            "causa do empregado pessoa com deficiência será vedada. \rTem certeza que deseja continuar? Sim.");
    FLogEvent->SetDadosPrincipais("BDCODEMP", Variant(FCodEmp));
    FLogEvent->SetDadosPrincipais("BDCODCOL", Variant(FCodCol));
    FLogEvent->AddAcao(*FTextoLog);
    FLogEvent->Logger();
}

// ---------------------------------------------------------------------------- notice cancellation

void TManutencaoRescisao::LancarCancelamentoAvisoPrevio() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // The form receives the addresses of these local objects, so they are declared outside the try
    // block and outlive the form, which is destroyed at the end of that block.
    TString_QEV emp(nullptr, IntToStr(FCodEmp)), col(nullptr, IntToStr(FCodCol)),
        resc(nullptr, Trim(c.FDataRescisao ? c.FDataRescisao->Text() : "")),
        codigo(nullptr, Trim(c.FCodResc ? c.FCodResc->Text() : "")),
        aviso(nullptr, Trim(c.FDataAvisoPrev ? c.FDataAvisoPrev->Text() : "")),
        notif(nullptr, Trim(c.FDataNotificacao ? c.FDataNotificacao->Text() : ""));
    TControl* dono = dynamic_cast<TControl*>(FOwner);
    // The owner is disabled while the cancellation form is in use and enabled again at the end,
    // also when the form class is not found. An owner that is not a visual control is simply
    // skipped.
    if (dono) dono->SetEnabled(false);
    try {
        // The form is loaded by its class name, so this code does not depend on its type. It also
        // receives this controller, and the order of the parameters is part of the agreement with
        // the form.
        std::unique_ptr<TComponent> form(TPackagesUtil::CarregaFormParamsObj(
            "TfrLancamentoCancelamentoAvPrevio", nullptr, {FOwner, &emp, &col, &resc, &codigo, &aviso, this, &notif},
            0, 0));
    } catch (const EClassNotFound&) {
        DlgErroOk("O formulário de cancelamento do aviso prévio (TfrLancamentoCancelamentoAvPrevio) não está "
                  "disponível.");
    }
    if (dono) dono->SetEnabled(true);
}

void TManutencaoRescisao::GravarCancelamentoAvisoPrevio() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    // Runs at once and not through FScriptGrava, so it is independent of Grava's transaction. With
    // no MATCHING clause, Firebird uses the table's primary key to choose between update and
    // insert. The cancellation date, note and reason are plain values that must be set in
    // FCamposRescisao beforehand.
    FSqlAux->CommandText(
        "update or insert into KRH_EMP_TCANCELAVPREV (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDCODPRES, BDDATAAVPREVIO, "
        "BDDATACANCEL, BDOBSERVACAO, BDMOTCANCEL) values (" +
            IntToStr(FCodEmp) + "," + IntToStr(FCodCol) + "," + DataSQLOuNull(Data(c.FDataRescisao)) + "," +
            IntToStr(CodigoResc(c.FCodResc)) + "," + DataSQLOuNull(Data(c.FDataAvisoPrev)) + "," +
            DataSQLOuNull(DateOf(c.FDataCancelamento)) + "," + QuotedStr(c.FObservacaoCancelamento) + "," +
            IntToStr(c.FMotivoCancelamento) + ")",
        1);
}

}  // namespace ondrel
