// The leave entry controller's checks, saving and deleting. A save or a delete runs as one script:
// the leave's old version, its suspension pay item of this start, the vacation it interrupted and
// the new version commit together or not at all; the uploads to the web product, the log and the
// vacation's eSocial events follow only that commit.
#include "framework/DBClient.h"
#include "framework/uConexao.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uRegistroIntegracoes.h"
#include "leaves/uControlaLancamentoSituacao_Interno.h"
#include "leaves/uKRH_EMP_TSITCOL_DECDBMgr.h"
#include "leaves/uPrepSitDBMGR.h"
#include "leaves/uRegistroLancamentoSituacao.h"
#include "leaves/uSitColDBMGR.h"
#include "leaves/uUtilPrepSituacao.h"

namespace ondrel {

using namespace sit_lanc;

namespace {

const char* const kLancSitModulo = "dmRHEmpresaCadastro";

}  // namespace

// ----------------------------------------------------------------------------------- full check

bool TManutencaoSituacao::EstaTudoOk(bool prApenasDataInicial, int prCodSusp) {
    // Code and dates are derived first because the checks below read the stored fields. With
    // prApenasDataInicial only what can be judged from the start is tested for overlaps, and
    // CodSitValidar is left out.
    TParManutencaoSituacao& c = *FCamposSituacao;
    UpdateCodSitInterno();
    UpdateDatasInternas();
    // An import still gets the derived code and dates from the two calls above, but none of the
    // dialogs below.
    if (ImportandoSit()) return true;
    if (IsNovoLancamento()) {
        auto falha = [&](const char* prMsg, TComponent* prFoco) {
            DlgInfOk(prMsg);
            FocaSit(prFoco);
            return false;
        };
        // Days and end must both be filled or both be empty, since each is calculated from the
        // other and one alone would store half a period.
        if (TemValorSit(c.DiasAtestadoAux) != TemDataSit(c.DataFimAtestadoAux))
            return falha("Período de atestado preenchido incorretamente!", c.DataIniAtestadoAux);
        if (TemDataSit(c.DataIniAtestadoAux) && TemDataSit(c.DataFimAtestadoAux) &&
            DataSit(c.DataFimAtestadoAux).Val < DataSit(c.DataIniAtestadoAux).Val)
            return falha("Data inicial não deve ser maior que a data final.", c.DataIniAtestadoAux);
        if (TemValorSit(c.DiasAfastAux) != TemDataSit(c.DataFimAfastamentoAux))
            return falha("Período de afastamento preenchido incorretamente!", c.DataIniAfastamentoAux);
        if (TemDataSit(c.DataIniAfastamentoAux) && TemDataSit(c.DataFimAfastamentoAux) &&
            DataSit(c.DataFimAfastamentoAux).Val < DataSit(c.DataIniAfastamentoAux).Val)
            return falha("Data inicial não deve ser maior que a data final.", c.DataIniAfastamentoAux);
        // A certificate needs an end as soon as it has a start. The leave has no such test,
        // because it may be open-ended.
        if (TemDataSit(c.DataIniAtestadoAux) && !TemDataSit(c.DataFimAtestadoAux))
            return falha("Data final do atestado deve ser preenchida.", c.DataFimAtestadoAux);
    }
    // Starts as true and turns false in the loop below when a stored leave has the same start.
    // ValidaBloqueio and VerificaSeEstaLancandoNovaSituacao rely on the value left here.
    FNovaDataSit = true;
    bool result = true;
    const TDateTime s = DataSit(c.DataIniSefip), e = DataSit(c.DataFimSit);

    TDateTime dataResc;
    // A start on the termination day itself is accepted; only a later one is refused.
    if (RescisaoLancamentoSituacao(this, FCodEmp, FCodCol, dataResc) == 1 && s.Val > dataResc.Val) {
        DlgInfOk("Este colaborador/contribuinte já foi desligado da empresa (" + DateToStr(dataResc) + ")!");
        FocaSit(c.DataIniSefip);
        return false;
    }

    std::unique_ptr<TSitColMGR> outras(TSitColMGR::CreateMgr(nullptr, false, false));
    outras->Select_LancaSituacao(FCodEmp, FCodCol);
    for (outras->First(); !outras->Eof(); outras->Next()) {
        const TDateTime rs = DateOf(outras->FN("BDDATAINISEFIP").AsDateTime());
        TField& fimCampo = outras->FN("BDDATAFIMSIT");
        // Null and a zero date both mean a leave that has not ended, which the overlap test treats
        // apart.
        const bool semFim = fimCampo.IsNull() || fimCampo.AsDateTime().Val == 0;
        const TDateTime re = semFim ? TDateTime() : DateOf(fimCampo.AsDateTime());
        // Once false it stays false, so a later row with a different start cannot undo the match.
        if (FNovaDataSit) FNovaDataSit = rs.Val != s.Val;
        bool conflito = false;
        // A stored open leave that began earlier overlaps. One that begins later overlaps unless
        // the new leave ends before it: against an open leave from 20 March, 1 to 19 March passes,
        // while 1 to 20 March does not, nor does a new leave without an end. An equal start is the
        // leave being edited.
        if (semFim) {
            if (rs.Val < s.Val)
                conflito = true;
            else if (rs.Val > s.Val)
                conflito = !(prApenasDataInicial || (e.Val != 0 && rs.Val > e.Val));
        } else {
            // A stored leave from 1 to 10 March blocks a start on 10 March but not on 11 March.
            // When the new leave has an end, one that starts later is caught too: 20 to 25 March
            // against a new 1 to 20 March. An equal start is left out because saving replaces that
            // row.
            if (rs.Val < s.Val && re.Val >= s.Val)
                conflito = true;
            else if (!prApenasDataInicial && e.Val != 0)
                conflito = rs.Val != s.Val && rs.Val <= e.Val && re.Val >= s.Val;
        }
        if (conflito) {
            result = false;
            if (!ImportandoSit())
                DlgInfOk("Já existe uma situação lançada para esse colaborador:\r" + outras->FN("BDCODSIT").AsString() +
                         " - " + Trim(outras->FN("BDDESCSIT").AsString()) + "\r" + "^De: " + DateToStr(rs) +
                         (semFim ? std::string(" até: sem data final") : " até: " + DateToStr(re)));
            break;
        }
    }

    // These four checks run only while the result is still true, so that one failure does not
    // bring up a second dialog from the next.
    if (result) result = ValidaBloqueio(true);
    if (result && !prApenasDataInicial) result = CodSitValidar();
    if (result) result = ValidaData(c.DataIniSefip);
    if (result) result = ValidaData(c.DataIniSit);

    // Days and end go together here as in the split periods, but this is asked only where the user
    // can type the days.
    if (HabilitadoSit(c.DiasSit)) {
        if (TemValorSit(c.DiasSit) && !TemDataSit(c.DataFimSit)) {
            DlgInfOk("Quando há dias em situação, a data final da situação deve ser informada!");
            result = false;
        } else if (!TemValorSit(c.DiasSit) && TemDataSit(c.DataFimSit)) {
            DlgInfOk("Quando há a data final da situação, os dias em situação devem ser informados!");
            result = false;
        }
    }
    // Reads the group from the row FPrepSitDAO holds from the last lookup, hence the tests that it
    // is open, has a row and has the field. An Observacao made of spaces counts as empty.
    if (FPrepSitDAO->Active() && !FPrepSitDAO->IsEmpty() && FPrepSitDAO->TemCampo("BDGRUPOSIT") &&
        FPrepSitDAO->FN("BDGRUPOSIT").AsInteger() == 7 && (!c.Observacao || Trim(c.Observacao->Text()).empty())) {
        DlgInfOk("Quando o motivo de situação for licença não remunerada ou sem vencimentos, o campo ^Observação deve "
                 "ser informado para justificar o afastamento!");
        result = false;
    }
    // Dates written as yyyymmdd sort as text in date order: 20200331 is refused and 20200401
    // passes.
    if (prCodSusp > 0 && FormatDateTime("yyyymmdd", s) < "20200401") {
        DlgWarOk("Data inicial não pode ser anterior a 01/04/2020");
        result = false;
    }
    if (result && !BenefDeferidoValidar()) {
        FocaSit(c.BenefDeferido);
        result = false;
    }
    // The button follows the result, so a later check that passes enables it again.
    HabilitaSit(c.Ok, result);
    return result;
}

bool TManutencaoSituacao::CodSitValidar() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    std::unique_ptr<TSitColMGR> mat(TSitColMGR::CreateMgr(nullptr, false, false));
    mat->Select_SitMaternidade(FCodEmp, FCodCol, CodigoSit());
    // An unknown code is no maternity group.
    const int grupo = mat->IsEmpty() ? -1 : mat->FN("BDGRUPOSIT").AsInteger();
    // Only groups 0 and 4 use the birth date. For the others it is disabled and emptied, because
    // pSetaDataEstabilidade would count from any date left in the field.
    const bool parto = grupo == 0 || grupo == 4;
    HabilitaSit(c.DataPartoSit, parto);
    HabilitaSit(c.LabelParto, parto);
    if (!parto) LimpaSit(c.DataPartoSit);

    // The group is tested on the code as typed, since the stored one may be the 1 or 11 that
    // UpdateCodSitInterno put in its place.
    TEdit_Codigo_Search* digitado = c.CodSitAux ? c.CodSitAux : c.CodSit;
    const int codDigitado = digitado ? digitado->ValorInteger() : 0;
    const int grupoDigitado = GrupoDoCodigo(codDigitado);
    if (!uUtilPrepSituacao::TPrepSit::IsGrupoSitAtivo(grupoDigitado, DataSit(c.DataIniSefip), true)) {
        FocaSit(digitado);
        return false;
    }
    if (EstaEmFerias()) {
        // The flag is read from the stored code's row. A missing row counts as not interrupting,
        // so during a vacation such a code is refused.
        const bool interrompe = !mat->IsEmpty() && UpperCase(Trim(mat->FN("BDINTERROMPEFERIASSIT").AsString())) == "TRUE";
        if (!interrompe) {
            DlgInfOk("O código de situação informado não interrompe o gozo de férias.");
            FocaSit(digitado);
            return false;
        }
    }
    return true;
}

bool TManutencaoSituacao::DataIniSefipValidar() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    bool result = true;
    // A scheduled vacation does not rule out the leave; the user has to confirm it. The lookup
    // stands before the import test, so it runs in an import too, and only the question is
    // skipped.
    if (FFeriasDAO && FFeriasDAO->Select_TemSituacao(FCodEmp, FCodCol, DataSit(c.DataIniSefip)) && !ImportandoSit()) {
        const std::string texto =
            "Esse colaborador possui férias agendadas:\r\r^Período aquisitivo: " + DateToStr(FFeriasDAO->IniPerAquis()) +
            " até " + DateToStr(FFeriasDAO->FimPerAquis()) + "     " + "\r" +
            "   ^Período de gozo: " + DateToStr(FFeriasDAO->IniPerGozo()) + " até " +
            DateToStr(FFeriasDAO->FimPerGozo()) + "     " + "\r" + "\r" +
            "^Deseja continuar e lançar uma situação para interromper as férias?";
        if (DlgConfSimNao(texto) != mrYes) {
            FocaSit(c.DataIniSefip);
            result = false;
        }
    }
    // The split layout leaves this to CodSitExit, where the code is known as well.
    if (!IsNovoLancamento()) UpdateDataIniSit();
    return result;
}

bool TManutencaoSituacao::ValidaBloqueio(bool prMsg) {
    TParManutencaoSituacao& c = *FCamposSituacao;
    std::unique_ptr<TSQLMGR> sql(TSQLMGR::CreateMgr(nullptr));
    auto bloqueada = [&](TDateTime prData) {
        if (!sql->TemBloqueioDeLancamentos(FCodEmp, prData, kTelaSituacao, 2, 0)) return false;
        if (prMsg)
            DlgInfOk(WP_NOMEUSUARIO + ", você não tem permissão para fazer lançamento de situação para esta data: " +
                     DateToStr(prData) + " Verifique o bloqueio de lançamento de situação.");
        return true;
    };
    // The starts are tested only for a new leave. One already stored with a start in a blocked
    // period can still be given an end in an open one, because then only the end is tested.
    if (FNovaDataSit) {
        if (TemDataSit(c.DataIniSefip) && bloqueada(DataSit(c.DataIniSefip))) return false;
        if (TemDataSit(c.DataIniSit) && bloqueada(DataSit(c.DataIniSit))) return false;
    }
    if (DataSit(c.DataFimSit).Val > 0 && bloqueada(DataSit(c.DataFimSit))) return false;
    return true;
}

bool TManutencaoSituacao::BenefDeferidoValidar() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    if (ImportandoSit() || !c.BenefDeferido || !c.BenefDeferido->Checked()) return true;
    // It is enough that either the start or the certificate's end reaches the limit: 25 October to
    // 3 November 2020 passes, while a certificate that ends on 31 October does not.
    const double limite = EncodeDate(2020, 11, 1).Val;
    if (DataSit(c.DataIniSefip).Val >= limite || DataSit(c.DataFimAtestadoAux).Val >= limite) return true;
    DlgInfOk("O benefício deferido somente poderá ser marcado em afastamento com data final a partir de 01/11/2020.");
    return false;
}

void TManutencaoSituacao::BenefDeferidoClick() {
    TCheckBox_Padrao_QEV* b = FCamposSituacao->BenefDeferido;
    // Takes the tick back at once when the dates do not allow it. EstaTudoOk repeats the test,
    // because the dates can still change after the click.
    if (b && !BenefDeferidoValidar()) b->SetChecked(false);
}

void TManutencaoSituacao::VerificaSeEstaLancandoNovaSituacao() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    // Only the start is checked, since the other fields may not be filled yet. A refusal leaves
    // the form as it is.
    if (!EstaTudoOk(true, 0)) return;
    // The start belongs to a stored leave, so that leave is loaded for editing instead of a new
    // one being begun.
    if (!FNovaDataSit) {
        c.ExisteSit = CarregaSituacao(true);
        return;
    }
    // For a new start these fields are emptied, otherwise values from a leave shown before would
    // be saved with the new one.
    for (TEdit* e : std::initializer_list<TEdit*>{c.DataIniSit, c.DiasSit, c.DataFimSit, c.DataEstabilidade,
                                                  c.DataPericiaSit, c.DataPartoSit, c.BeneficioSit})
        LimpaSit(e);
    c.ExisteSit = false;
}

bool TManutencaoSituacao::EstaEmFerias() { return FFeriasDAO && FFeriasDAO->TemFerias(); }

// ------------------------------------------------------------------------------ save and delete

std::string TManutencaoSituacao::FiltroUpload(int prCodSit, bool prExclusao) const {
    const TParManutencaoSituacao& c = *FCamposSituacao;
    const std::string cod = IntToStr(prCodSit);
    std::string f = "sit.BDCODEMP = " + IntToStr(FCodEmp) + " and sit.BDCODCOL = " + IntToStr(FCodCol);
    if (prExclusao) {
        // The old version may be stored under the derived code with the typed one in BDCODSITAUX,
        // so a deletion looks for the code in both columns. The upload after a save names the
        // exact row.
        f += " and ((sit.BDCODSIT = " + cod + ") or (sit.BDCODSITAUX = " + cod + "))";
        if (TemDataSit(c.DataIniSefip)) f += " and sit.BDDATAINISEFIP = " + DataSQLSit(DataSit(c.DataIniSefip));
    } else {
        f += " and sit.BDCODSIT = " + cod + " and sit.BDDATAINISEFIP = " + DataSQLSit(DataSit(c.DataIniSefip));
    }
    return f;
}

void TManutencaoSituacao::MontaExclusao(std::vector<std::string>& prScript, int prCodSit, TDateTime prIni) {
    // Only adds statements to prScript; nothing runs until ExecutaScript. Without a start no
    // delete is added, because one without the date would take every leave of the employee. The
    // leave is matched by its start and not by its code, so a leave saved again under another code
    // still replaces its old row.
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    if (prIni.Val != 0)
        prScript.push_back("delete from KRH_EMP_TSITCOL where BDCODEMP = " + emp + " and BDCODCOL = " + col +
                           " and BDDATAINISEFIP = " + DataSQLSit(prIni));
    // Only the suspension pay item of this leave's start: other suspensions keep theirs.
    if (FPrepSitCovid->GetSuspensaoSituacao(prCodSit) == prCodSit && prIni.Val != 0)
        prScript.push_back(" delete from KRHF_EMP_TVSCOL SCOL  where SCOL.BDCODVER =  371 and  SCOL.BDCODEMP = " + emp +
                           " and " + " SCOL.BDCODCOL = " + col + " and SCOL.BDANOINIVSCOL = " + IntToStr(YearOf(prIni)) +
                           " and SCOL.BDMESINIVSCOL = " + IntToStr(MonthOf(prIni)) +
                           " and SCOL.BDDIAINIVSCOL = " + IntToStr(DayOf(prIni)));
}

bool TManutencaoSituacao::ExecutaScript(const std::vector<std::string>& prScript, std::string& prErro) {
    std::vector<std::string> script = prScript;
    // A text in FScriptFalhaTeste runs as the last statement, after the real ones, and so within
    // the same script.
    if (!FScriptFalhaTeste.empty()) script.push_back(FScriptFalhaTeste);
    // Kept before the run, so the statements can be read afterwards even when the script fails.
    FScriptGravado = script;
    prErro = TDAOFactory::Executa_Script(script, kLancSitModulo);
    // Executa_Script reports an error as text, and an empty text means success.
    return prErro.empty();
}

void TManutencaoSituacao::GravaLog(int prTipoAcao) {
    // The text and the event are shared by all entries, so both are reset first. Grava writes two
    // entries in a row, the delete and the insert, and the second must not carry data from the
    // first.
    FTextoLog->Clear();
    FLogEvent->InicializaVariaveis();
    FLogEvent->SetTipoAcao(prTipoAcao);
    FLogEvent->SetDadosPrincipais("BDCODEMP", Variant(FCodEmp));
    FLogEvent->SetDadosPrincipais("BDCODCOL", Variant(FCodCol));
    FLogEvent->AddAcao(*FTextoLog);
    FLogEvent->Logger();
}

void TManutencaoSituacao::Grava() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    // A leave is not updated in place: its row is deleted and inserted again. The script kept from
    // the last save is cleared before the early returns, so that it is not taken for this one's.
    FScriptGravado.clear();
    if (!c.CodSit) return;
    const int codSit = CodigoSit();
    // The code reaches the statements only as a whole number.
    if (codSit <= 0) return;
    const TDateTime ini = DataSit(c.DataIniSefip);
    std::vector<std::string> script;
    // The delete has to come before the insert, because it matches by employee and start and would
    // remove the new row as well.
    MontaExclusao(script, codSit, ini);
    const bool insere = ini.Val != 0;
    // The vacation laid out again with the new version of this leave: what undoing the old version
    // and splitting around the new one come to, also when the leave's start lies between the
    // segments its old version made.
    if (FFeriasDAO && insere) FFeriasDAO->MontaGravaSituacao(FCodEmp, FCodCol, ini, DataSit(c.DataFimSit), script);
    if (insere) {
        // Column and value are added as a pair, so the two lists of the insert cannot get out of
        // step. A column without a pair is not named in the statement and gets its default from
        // the database.
        std::vector<std::pair<std::string, std::string>> cv;
        auto data = [](TDateTime d) { return DataSQLSit(d); };
        cv.push_back({"BDCODEMP", IntToStr(FCodEmp)});
        cv.push_back({"BDCODCOL", IntToStr(FCodCol)});
        cv.push_back({"BDCODSIT", IntToStr(codSit)});
        cv.push_back({"BDDATAINISEFIP", data(ini)});
        cv.push_back({"BDDIASATESTADO", IntToStr(DiasEdit(c.DiasAtestado))});
        cv.push_back({"BDDATAINISIT", TemDataSit(c.DataIniSit) ? data(DataSit(c.DataIniSit)) : "null"});
        if (TemValorSit(c.CodDoe)) cv.push_back({"BDCODDOE", IntToStr(c.CodDoe->ValorInteger())});
        if (TemValorSit(c.CodMed)) cv.push_back({"BDCODMED", IntToStr(c.CodMed->ValorInteger())});
        if (TemValorSit(c.CodSinTrab)) cv.push_back({"BDCODSINTRAB", IntToStr(c.CodSinTrab->ValorInteger())});
        cv.push_back({"BDTIPOACID", IntToStr(c.TipoAcidente ? c.TipoAcidente->ItemIndex() : 0)});
        // This text and BDNBENEFICIOSIT are what the user types freely, and both go through
        // SQLLiteral. The other values are whole numbers, dates from DataSQLSit or fixed words,
        // and a new text column needs the same care.
        cv.push_back({"BDOBSERVACAO", SQLLiteral(Variant(c.Observacao ? c.Observacao->Text() : std::string()))});
        cv.push_back({"BDINFONUSREMUN", IntToStr(c.InfOnusRemun ? c.InfOnusRemun->ItemIndex() : 0)});
        if (TemDataSit(c.DataFimSit)) cv.push_back({"BDDATAFIMSIT", data(DataSit(c.DataFimSit))});
        if (TemValorSit(c.DiasSit)) cv.push_back({"BDDIASSIT", IntToStr(DiasEdit(c.DiasSit))});
        if (TemDataSit(c.DataPericiaSit)) cv.push_back({"BDDATAPERICIASIT", data(DataSit(c.DataPericiaSit))});
        if (TemDataSit(c.DataPartoSit)) cv.push_back({"BDDATAPARTOSIT", data(DataSit(c.DataPartoSit))});
        if (c.BeneficioSit && !Trim(c.BeneficioSit->Text()).empty())
            cv.push_back({"BDNBENEFICIOSIT", SQLLiteral(Variant(Trim(c.BeneficioSit->Text())))});
        if (TemDataSit(c.DataEstabilidade)) cv.push_back({"BDDATAESTAB", data(DataSit(c.DataEstabilidade))});
        if (c.CodEvtInicio > 0) cv.push_back({"BDCODEVTINICIO", IntToStr(c.CodEvtInicio)});
        if (c.CodEvtFim > 0) cv.push_back({"BDCODEVTFIM", IntToStr(c.CodEvtFim)});
        cv.push_back({"BDCOVID19", c.Covid19 && c.Covid19->Checked() ? "'TRUE'" : "'FALSE'"});
        // In the split layout these columns are named even when empty and then get null. In the
        // other layout they are not named at all.
        if (IsNovoLancamento()) {
            auto dataOuNull = [&](TEdit_Date_Padrao_QEV* e) { return TemDataSit(e) ? data(DataSit(e)) : "null"; };
            // A count of zero is stored as null, so that no period and a period of zero days look
            // the same in the table.
            auto diasOuNull = [&](TEdit_Codigo_Padrao* e) { return DiasEdit(e) > 0 ? IntToStr(DiasEdit(e)) : "null"; };
            cv.push_back({"BDCODSITAUX", c.CodSitAux && c.CodSitAux->ValorInteger() > 0
                                             ? IntToStr(c.CodSitAux->ValorInteger())
                                             : "null"});
            cv.push_back({"BDDIASDOCUMENTO", diasOuNull(c.DiasDocumento)});
            cv.push_back({"BDDATAINIATESTADOAUX", dataOuNull(c.DataIniAtestadoAux)});
            cv.push_back({"BDDIASATESTADOAUX", diasOuNull(c.DiasAtestadoAux)});
            cv.push_back({"BDDATAFIMATESTADOAUX", dataOuNull(c.DataFimAtestadoAux)});
            cv.push_back({"BDDATAINIAFASTAUX", dataOuNull(c.DataIniAfastamentoAux)});
            cv.push_back({"BDDIASAFASTAUX", diasOuNull(c.DiasAfastAux)});
            cv.push_back({"BDDATAFIMAFASTAUX", dataOuNull(c.DataFimAfastamentoAux)});
            cv.push_back({"BDBENEFDEFERIDO", c.BenefDeferido && c.BenefDeferido->Checked() ? "'TRUE'" : "'FALSE'"});
        }
        std::string cols, vals;
        // The comma goes before each pair except the first: employer 1 and employee 7 give
        // "BDCODEMP, BDCODCOL" and "1, 7".
        for (size_t i = 0; i < cv.size(); ++i) {
            cols += (i ? ", " : "") + cv[i].first;
            vals += (i ? ", " : "") + cv[i].second;
        }
        script.push_back("insert into KRH_EMP_TSITCOL (" + cols + ") values (" + vals + ")");
    }
    // the web product's keys of the old version are read before it goes
    if (FClassKalvoSocial) {
        FClassKalvoSocial->SetFiltroSQL(FiltroUpload(codSit, true));
        FClassKalvoSocial->PreparaExclusaoFiltro();
    }
    // The function captures local variables by reference. That holds because GravaJunto calls it
    // before returning and does not keep it.
    GravaJunto(script, [&] {
        if (FClassKalvoSocial) FClassKalvoSocial->ConfirmaExclusao();
        GravaLog(logDelete);
        if (insere) {
            if (FClassKalvoSocial) {
                // The filter is set again because the one for the deletion also matches
                // BDCODSITAUX. It has to find the row just inserted, so this must run after the
                // script.
                FClassKalvoSocial->SetFiltroSQL(FiltroUpload(codSit, false));
                FClassKalvoSocial->GravaTabelaKalvoSocial();
            }
            GravaLog(logInsert);
        }
    });
}

void TManutencaoSituacao::GravaJunto(const std::vector<std::string>& prScript, const std::function<void()>& prJunto) {
    // The script, what prJunto writes (the web product's queue, the logs) and the vacation's log
    // go in together or not at all; sending the queue and the vacation's eSocial events follow
    // the commit.
    try {
        TGravacaoUnica gravacao;
        std::string erro;
        // The error text becomes an exception, so a failed script and a failure inside prJunto
        // leave by the same path, and Confirma is not reached.
        if (!ExecutaScript(prScript, erro)) throw Exception(erro);
        if (prJunto) prJunto();
        if (FFeriasDAO) FFeriasDAO->GravaLogs();
        gravacao.Confirma();
    } catch (...) {
        // gravacao has already been destroyed here, without Confirma if the failure came earlier.
        // The vacation DAO then drops what it had prepared, and the exception goes on: Grava and
        // Exclui pass it to their caller, while the two vacation methods show it.
        if (FFeriasDAO) FFeriasDAO->DescartaGravacao();
        throw;
    }
    // Stands outside the try because the data is already committed: a failure here must not lead
    // to DescartaGravacao.
    if (FFeriasDAO) FFeriasDAO->ConcluiGravacao();
}

void TManutencaoSituacao::GravaDecorrencia() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    // The derived leaves wait in their DAO until this leave has a code and a start. Without either
    // they stay pending.
    if (c.CodSit && c.CodSit->ValorInformado() && TemDataSit(c.DataIniSefip)) FSitColDecDAO->Commit();
}

void TManutencaoSituacao::GravaInterrupcaoFer() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    // Splits the vacation around the leave without writing the leave itself; Grava includes the
    // same step in its own script. A failure is shown as a warning and not passed on, so the
    // caller continues.
    if (!EstaEmFerias()) return;
    std::vector<std::string> script;
    FFeriasDAO->MontaGravaSituacao(FCodEmp, FCodCol, DataSit(c.DataIniSefip), DataSit(c.DataFimSit), script);
    try {
        GravaJunto(script, nullptr);
    } catch (const std::exception& e) {
        DlgWarOk("Erro na separação de férias!\rErro: " + std::string(e.what()));
    }
}

void TManutencaoSituacao::ExcluiInterrupcaoFer() {
    // Unlike GravaInterrupcaoFer this does not ask EstaEmFerias, so the undoing is prepared
    // whenever there is a vacation DAO.
    if (!FFeriasDAO) return;
    std::vector<std::string> script;
    FFeriasDAO->MontaDeletaSituacao(FCodEmp, FCodCol, DataSit(FCamposSituacao->DataIniSefip), script);
    try {
        GravaJunto(script, nullptr);
    } catch (const std::exception& e) {
        DlgWarOk("Erro na separação de férias!\rErro: " + std::string(e.what()));
    }
}

void TManutencaoSituacao::Exclui() {
    TParManutencaoSituacao& c = *FCamposSituacao;
    FScriptGravado.clear();
    const int codSit = CodigoSit();
    // Without a valid code nothing is deleted, and the script cleared above stays empty.
    if (codSit <= 0) return;
    const TDateTime ini = DataSit(c.DataIniSefip);
    std::vector<std::string> script;
    MontaExclusao(script, codSit, ini);
    // The vacation is joined again in the same script as the delete, so it cannot stay split
    // around a leave that no longer exists.
    if (FFeriasDAO && ini.Val != 0) FFeriasDAO->MontaDeletaSituacao(FCodEmp, FCodCol, ini, script);
    if (FClassKalvoSocial) {
        // The web product's keys are looked up through the leave's row, so they are collected
        // before the script removes it and confirmed after it has run.
        FClassKalvoSocial->SetFiltroSQL(FiltroUpload(codSit, true));
        FClassKalvoSocial->PreparaExclusaoFiltro();
    }
    GravaJunto(script, [&] {
        if (FClassKalvoSocial) FClassKalvoSocial->ConfirmaExclusao();
        GravaLog(logDelete);
    });
    // Reached only when GravaJunto did not throw, so after a failed delete the focus is not moved
    // from here.
    FocaSit(c.CodSit);
}

// ---------------------------------------------------------------------------------- questions

bool TManutencaoSituacao::TemVerbaSuspensao() {
    // Looks for the same pay item that MontaExclusao deletes: code 371 with the start split into
    // year, month and day. A start on 5 April 2020 is searched as 2020, 4 and 5.
    const TDateTime ini = DataSit(FCamposSituacao->DataIniSefip);
    TSQLMGRDoPool q;
    q->CommandText(" select *  from KRHF_EMP_TVSCOL COL  where COL.BDCODVER = 371 and  COL.BDCODEMP = " +
                       IntToStr(FCodEmp) + " and COL.BDCODCOL = " + IntToStr(FCodCol) +
                       " and COL.BDANOINIVSCOL = " + IntToStr(YearOf(ini)) + " and COL.BDMESINIVSCOL = " +
                       IntToStr(MonthOf(ini)) + " and COL.BDDIAINIVSCOL = " + IntToStr(DayOf(ini)),
                   0);
    return q->RecordCount() > 0;
}

bool TManutencaoSituacao::ValidaCID(int prCID) {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODTCID from KRH_BASE_TDOENCAS where BDCODDOE = " + IntToStr(prCID), 0);
    if (q->IsEmpty()) return false;
    // prCID is the key of the illness table, not the classification code, which is read from the
    // row. The comparison is exact apart from outer spaces, so a code written with a dot would not
    // match.
    return Trim(q->FN("BDCODTCID").AsString()) == "U071";
}

bool TManutencaoSituacao::ValidaTransSit(TEdit_Date_Padrao_QEV* prData) {
    TSQLMGRDoPool q;
    // Only a termination that goes with a transfer out of this registration counts, and transfer
    // types 301 and 302 are left out. Without such a row the answer is false.
    q->CommandText(" select *  from KRH_EMP_TRESCISAO RESC  join KRH_EMP_TTRANSCOL TRANS on RESC.BDCODEMP = "
                   "TRANS.BDCODEMPORIG and RESC.BDCODCOL = TRANS.BDCODCOLORIG  where RESC.BDCODEMP = " +
                       IntToStr(FCodEmp) + " and " + " RESC.BDCODCOL = " + IntToStr(FCodCol) + " and " +
                       " (not TRANS.BDCODPTRAN in (301, 302)) ",
                   0);
    if (q->IsEmpty()) return false;
    q->First();
    // True from the termination day onwards; the time of day is cut off so that the day itself
    // counts.
    return DataSit(prData).Val >= DateOf(q->FN("BDDATARESCISAO").AsDateTime()).Val;
}

}  // namespace ondrel
