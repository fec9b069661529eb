// The termination entry controller's stability checks: union rules after leaves, CIPA mandates
// and vacations, the employee's stability records, the union's base date and the stability the
// 2020 and 2021 emergency programmes give after reductions and suspensions; the experience
// contract and vacations paid in advance.
#include <deque>
#include <memory>

#include "framework/uInconsistencias_QEV.h"
#include "framework/uProcessoMirto.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"
#include "leaves/uSitColDBMGR.h"
#include "terminations/uControlaLancamentoRescisao_Interno.h"
#include "terminations/uEstabilidadeDBMGR.h"
#include "terminations/uRegistroRescisaoSuperior.h"
#include "vacations/uPeriodoAquisitivo.h"

namespace ondrel {

using namespace resc_lanc;

namespace {

// A null column comes back as the zero date, and the time of day is dropped. The callers below
// test Val == 0 for "no date" and compare whole days.
TDateTime RescEstabData(TField& prCampo) { return prCampo.IsNull() ? TDateTime() : DateOf(prCampo.AsDateTime()); }

// The flag of the termination reason is compared as text, after trimming and uppercasing.
// VerificaEstabilidades uses it to leave the emergency programme's stability out of dismissals for
// just cause.
bool RescEstabJustaCausa(TPrepRescMGR* prPrep) { return UpperCase(Trim(prPrep->GetJCPRES())) == "TRUE"; }

}  // namespace

// Gathers the stabilities in three passes: the union's rules against mandates, vacations and
// leaves, then the employee's own records and the base date, and last the emergency programme. The
// answer turns false when the user declines a question or when, in service mode, the programme's
// stability still runs. Vacations, mandates, records and the base date only inform.
bool TManutencaoRescisao::VerificaEstabilidades(bool prSomenteDataBase, bool prMensagens) {
    (void)prSomenteDataBase;
    TParManutencaoRescisao& c = *FCamposRescisao;
    bool resposta = true;
    TDateTime refMaternidade;
    const TDateTime notif = Data(c.FDataNotificacao);
    const TDateTime resc = Data(c.FDataRescisao);
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    // Without a loaded employment bond the union code is 0, so the rules are then searched for
    // union 0.
    const int sind = FRHColVinc->Active() && !FRHColVinc->IsEmpty() ? FRHColVinc->FN("BDCODSINTRAB").AsInteger() : 0;

    FSituacaoDAO->Select_VerificaEstabilidades(FCodEmp, FCodCol);
    FMandCipaDAO->CommandText("select * from KRH_EMP_TMANDCIPA where BDCODEMP = " + emp + " and BDCODCOL = " + col, 0);
    std::unique_ptr<TSQLMGR> ferias(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHEmpresaConsulta"));
    ferias->CommandText("select * from KRH_EMP_TFERIAS where BDCODEMP = " + emp + " and BDCODCOL = " + col, 0);
    std::unique_ptr<TSQLMGR> regras(TDAOFactory::Create<TSQLMGR>(nullptr, "dmRHConsulta"));
    regras->CommandText("select * from KRH_BASE_TPREPESTAB where BDCODSINTRAB = " + IntToStr(sind), 0);

    // Each text keeps only the last match of its kind, because a later row overwrites it. The
    // leave stabilities have no text here: they are reported one by one inside the loop.
    std::string txtCipa, txtFerias, txtEstab, txtSind;
    // Each rule walks the whole set of mandates, vacations or leaves again, so every inner loop
    // has to start with First().
    for (regras->First(); !regras->Eof(); regras->Next()) {
        const int tipo = regras->FN("BDTIPOETB").AsInteger();
        const int diasEtb = regras->FN("BDDIASETB").AsInteger();
        if (tipo == 1) {
            for (FMandCipaDAO->First(); !FMandCipaDAO->Eof(); FMandCipaDAO->Next()) {
                const TDateTime fim = RescEstabData(FMandCipaDAO->FN("BDFIMCIPA"));
                // A mandate without an end date is still running: no last day can be worked out,
                // so the text says there is no return date.
                if (fim.Val == 0) {
                    txtCipa = "^Colaborador em período de estabilidade por mandato ^Cipa:\r-^Sem data de retorno";
                    continue;
                }
                // The rule's days run from the end of the mandate, and the last day still counts.
                // A mandate ended on 31/12/2023 with 365 days protects up to 30/12/2024, and a
                // notice given on that day is inside.
                const TDateTime estab = IncDay(fim, diasEtb);
                if (estab.Val >= notif.Val)
                    txtCipa = "^Colaborador em período de estabilidade por mandato ^Cipa:\r-^Até o dia " + DataBR(estab);
            }
        } else if (tipo == 2) {
            // With this flag the vacation itself sets the length: 20 days enjoyed and ended on
            // 10/05 protect up to 30/05, whatever BDDIASETB holds.
            const bool diasFer = UpperCase(Trim(regras->FN("BDDIASFERETB").AsString())) == "TRUE";
            for (ferias->First(); !ferias->Eof(); ferias->Next()) {
                const TDateTime fim = RescEstabData(ferias->FN("BDFIMPERGOZOFE"));
                // Vacations with no end of enjoyment have nothing to count from.
                if (fim.Val == 0) continue;
                const int dias = diasFer ? int(ferias->FN("BDQTDGOZOFE").AsFloat()) : diasEtb;
                const TDateTime estab = IncDay(fim, dias);
                if (estab.Val >= notif.Val)
                    txtFerias = "^Colaborador em período de estabilidade por férias:\r-^Até o dia " + DataBR(estab) + "\r";
            }
        } else if (tipo == 0 && diasEtb != 0) {
            // A negative group makes the rule apply to leaves of all groups; otherwise only leaves
            // of that same group are considered.
            const int grupo = regras->FN("BDGRUPOSITETB").AsInteger();
            for (FSituacaoDAO->First(); !FSituacaoDAO->Eof(); FSituacaoDAO->Next()) {
                const int g = FSituacaoDAO->FN("BDGRUPOSIT").AsInteger();
                if (grupo >= 0 && g != grupo) continue;
                // Groups 0 and 4 count from the birth, or from the start of the leave when no
                // birth date is stored. The other groups count from the end of the leave.
                const bool maternidade = g == 0 || g == 4;
                TDateTime ref = RescEstabData(FSituacaoDAO->FN("BDDATAFIMSIT"));
                if (maternidade) {
                    const TDateTime parto = RescEstabData(FSituacaoDAO->FN("BDDATAPARTOSIT"));
                    ref = parto.Val != 0 ? parto : RescEstabData(FSituacaoDAO->FN("BDDATAINISIT"));
                }
                if (ref.Val == 0) continue;
                // For maternity the day of birth is itself the first day, hence one day less: a
                // birth on 01/03 with 120 days ends on 28/06. For another leave 01/03 is the last
                // day of absence, and 120 days end on 29/06.
                TDateTime fim = IncDay(ref, diasEtb - (maternidade ? 1 : 0));
                // Kept before the expiry test, so it is set even for a stability that is already
                // over. The programme's end date further down uses it only when it lies after the
                // notice.
                if (maternidade) refMaternidade = fim;
                if (fim.Val < notif.Val) continue;
                // The general calculation records the finding in its list, service mode only
                // informs, and the interactive user decides. A "No" does not stop the loop, so
                // further leaves are still asked about.
                if (FCalcGeral) {
                    FInconsistencia->Add_Informativo(
                        "Colaborador " + col + " da empresa " + emp + " em período de estabilidade por afastamento até o dia " +
                        DataBR(fim) + "." + "\r" +
                        "Conforme a Súmula nº 348 do TST é inválida a concessão do aviso prévio na fluência da garantia de "
                        "emprego, " +
                        "ante a incompatibilidade dos dois institutos.");
                } else if (TProcessoMirto::IsServiceMirto()) {
                    InternalDlgInfOk("Colaborador em período de estabilidade por afastamento até o dia " + DataBR(fim) +
                                         "." +
                                         "Conforme a Súmula nº 348 do TST é inválida a concessão do aviso prévio na "
                                         "fluência da garantia de emprego, " +
                                         "ante a incompatibilidade dos dois institutos.",
                                     0, true);
                } else if (DlgConfSimNao("Colaborador em período de estabilidade por afastamento até o dia " + DataBR(fim) +
                                         "." + "\r" +
                                         "^Conforme a Súmula nº 348 do ^TST é inválida a concessão do aviso prévio na "
                                         "fluência da garantia de emprego, " +
                                         "ante a incompatibilidade dos dois institutos. Deseja lançar a rescisão?") ==
                           mrNo) {
                    resposta = false;
                }
            }
        }
    }

    // The employee's own stability records, each replacing the one before.
    FDAOEstabilidades->GetEstabilidadesColaborador(FCodEmp, FCodCol);
    // These records are tested against the termination date, while the union's rules above are
    // tested against the date of notice.
    for (FDAOEstabilidades->First(); !FDAOEstabilidades->Eof(); FDAOEstabilidades->Next()) {
        const TDateTime ini = RescEstabData(FDAOEstabilidades->FN("BDDATAINICIO"));
        const TDateTime fim = RescEstabData(FDAOEstabilidades->FN("BDDATAFIM"));
        const std::string cab = "^Colaborador em período de estabilidade " +
                                FDAOEstabilidades->FN("BDCODMOTESTAB").AsString() + " - ^" +
                                FDAOEstabilidades->FN("BDDESCRICAO").AsString() + ":" + "\r";
        // A record without an end protects from its start onwards, so it counts once it has begun
        // by the termination date. A closed record counts with both its first and its last day
        // included.
        if (fim.Val == 0) {
            if (ini.Val <= resc.Val) txtEstab = cab + "-^Sem data de retorno";
        } else if (resc.Val >= ini.Val && resc.Val <= fim.Val) {
            txtEstab = cab + "-^Até o dia " + DataBR(fim) + "\r";
        }
    }

    const bool temSetting = FPrepRescDAO->Active() && !FPrepRescDAO->IsEmpty();
    // The value -1 stands for "no reason loaded"; the tests that use it also require temSetting.
    const int iniciativa = temSetting ? FPrepRescDAO->GetINIPRES() : -1;
    // The base date is looked up only for a termination on the employee's initiative or for a
    // reason whose ESTPRES flag is TRUE. The projected end of the notice goes along with the
    // termination date.
    if (temSetting && (iniciativa == iprColaborador || UpperCase(Trim(FPrepRescDAO->GetESTPRES())) == "TRUE"))
        txtSind = RescisaoEstabDataBase(FOwner, sind, resc, Data(c.FProjecaoAvisoPrevio));

    // prMensagens silences only this joint message. The questions about leaves above and about the
    // programme below appear regardless of it.
    if (prMensagens && !(txtSind.empty() && txtCipa.empty() && txtFerias.empty() && txtEstab.empty())) {
        std::string msg;
        if (!txtSind.empty()) msg += txtSind + "\r";
        if (!txtCipa.empty()) msg += txtCipa + "\r";
        msg += txtFerias + txtEstab;
        if (!FCalcGeral) {
            // After a refusal the texts go through the internal dialog; otherwise they are shown
            // only outside service mode.
            if (!resposta)
                InternalMessageDlgQEV(msg, mtInformation, {mbOK}, 0, false);
            else if (!TProcessoMirto::IsServiceMirto())
                MessageDlgQEV(msg, mtInformation, {mbOK});
        }
    }

    // The programme's stability is examined only when the company ends the contract or both sides
    // agree to it, without just cause, and with the employment bond loaded.
    if (temSetting && (iniciativa == iprEmpresa || iniciativa == iprAcordo) && !RescEstabJustaCausa(FPrepRescDAO) &&
        FRHColVinc->Active() && !FRHColVinc->IsEmpty()) {
        // Zero codes ask for the controller's own employee, and empty dates let the method fall
        // back on the date of notice.
        const int dias = GetDiasEstabRedSusp(0, 0, TDateTime(), TDateTime());
        if (dias > 0) {
            // Counted from the notice, the day of notice is the first day: 30 days from 10/03 end
            // on 08/04. If maternity stability ends after the notice, the days follow it in full:
            // an end on 20/04 gives 20/05.
            const TDateTime fim =
                notif.Val >= refMaternidade.Val ? IncDay(notif, dias - 1) : IncDay(refMaternidade, dias);
            if (FCalcGeral) {
                FInconsistencia->Add_Informativo(" Conforme Art. 10 do BEm, o colaborador  " + col + " da empresa " + emp +
                                                 " encontra-se em estabilidade por Redução de jornada de trabalho e "
                                                 "salário e/ou Suspensão temporária até " +
                                                 DataBR(fim) + ".");
            } else if (TProcessoMirto::IsServiceMirto()) {
                // Nobody can be asked in service mode, so the programme's stability refuses the
                // termination there, unlike the leave stabilities above, which only inform.
                resposta = false;
                InternalDlgInfOk("Conforme ^Art. 10 do ^B^Em, o colaborador encontra-se em estabilidade por ^Redução de "
                                 "jornada de trabalho e salário e/ou ^Suspensão temporária até " +
                                     DataBR(fim) + ".",
                                 0, true);
            } else if (DlgConfSimNao("Conforme ^Art. 10 do ^B^Em, o colaborador encontra-se em estabilidade por "
                                     "^Redução de jornada de trabalho e salário e/ou ^Suspensão temporária até " +
                                     DataBR(fim) + ". Deseja lançar a rescisão?") == mrNo) {
                resposta = false;
            }
        }
    }
    return resposta;
}

// Returns the days of stability still owed from reduction and suspension agreements. Each
// agreement queues its days, the idle time between agreements and up to the reference date uses up
// the oldest entries first, and what is left is summed. Days from a contract the employee was
// transferred from are found by recursion.
int TManutencaoRescisao::GetDiasEstabRedSusp(int prCodEmp, int prCodCol, TDateTime prData, TDateTime prDataResc) {
    const int emp = prCodEmp ? prCodEmp : FCodEmp;
    // The company code decides for both: when it is 0, the employee code passed in is ignored too.
    const int col = prCodEmp ? prCodCol : FCodCol;
    TDateTime ref = Data(FCamposRescisao->FDataNotificacao);
    // prDataResc stands in only when there is no notification field at all; a field that is merely
    // empty leaves the reference at zero.
    if (!FCamposRescisao->FDataNotificacao && DateOf(prDataResc).Val != 0) ref = DateOf(prDataResc);

    // A call for the controller's own employee starts a new set of visited contracts. Calls with
    // explicit codes, the recursive one among them, add to the set in place.
    if (prCodEmp == 0) FCadeiaTransferencia = {{emp, col}};
    // Days carried from the contract the employee was transferred from.
    int carregados = 0;
    {
        TSQLMGRDoPool q;
        q->CommandText("Select bdcodemporig,bdcodcolorig from KRH_EMP_TTRANSCOL where bdcodempdest=" + IntToStr(emp) +
                           " and bdcodcoldest=" + IntToStr(col),
                       0);
        const int eo = q->IsEmpty() ? 0 : q->FN("bdcodemporig").AsInteger();
        const int co = q->IsEmpty() ? 0 : q->FN("bdcodcolorig").AsInteger();
        // A chain of transfers is followed to its start; one that runs in a circle stops where it
        // began instead of recursing for ever.
        if (eo >= 1 && co >= 1 && FCadeiaTransferencia.insert({eo, co}).second) {
            // The earlier contract is measured against the same date of notice, as no dates are
            // passed. Its days come over with one added: 30 days owed there are carried as 31.
            const int devidos = GetDiasEstabRedSusp(eo, co, TDateTime(), TDateTime());
            if (devidos >= 1) carregados = devidos + 1;
        }
    }

    std::unique_ptr<TKRH_EMP_TREDUCAOCOLMGR> todos(TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(nullptr, false));
    std::unique_ptr<TKRH_EMP_TREDUCAOCOLMGR> de2020(TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(nullptr, false));
    std::unique_ptr<TKRH_EMP_TREDUCAOCOLMGR> de2021(TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(nullptr, false));
    todos->Select_Reducao_Estabilidade(emp, col, "", false);
    de2020->Select_Reducao_Estabilidade_Ano(emp, col, 2020);
    de2021->Select_Reducao_Estabilidade_Ano(emp, col, 2021);
    TDateTime ini2020, ini2021;
    int total2020 = 0;
    if (!de2020->IsEmpty()) {
        de2020->First();
        // The first row's start is taken as the start of the year's agreements, so this relies on
        // the order in which the query returns them.
        ini2020 = RescEstabData(de2020->FN("DATAINICIO"));
        // Each row counts twice: the programme's stability equals the agreement's length.
        for (; !de2020->Eof(); de2020->Next()) total2020 += 2 * de2020->FN("DIASREDSUSP").AsInteger();
    }
    if (!de2021->IsEmpty()) {
        de2021->First();
        ini2021 = RescEstabData(de2021->FN("DATAINICIO"));
    }

    std::deque<TObjIndenizacao> fila;
    // Uses up idle days from the oldest entry onwards. With entries of 30 and 60 and a gap of 40,
    // the first is dropped and the second falls to 50. A gap equal to the entry leaves it queued
    // with 0 days, and a gap of zero or less changes nothing.
    auto absorve = [&fila](int prGap) {
        while (prGap > 0 && !fila.empty()) {
            if (fila.front().FDias < prGap) {
                prGap -= fila.front().FDias;
                fila.pop_front();
            } else {
                fila.front().FDias -= prGap;
                prGap = 0;
            }
        }
    };
    const int codigo = CodigoResc(FCamposRescisao->FCodResc);
    const TDateTime corte = EncodeDate(2021, 4, 28);
    TDateTime ultimoFim;
    for (todos->First(); !todos->Eof(); todos->Next()) {
        const TDateTime ini = RescEstabData(todos->FN("DATAINICIO"));
        const TDateTime fim = RescEstabData(todos->FN("DATAFIM"));
        // For codes 75 and 76, with notice and agreement both on or after the cut-off date, the
        // agreement is left out if none was counted before it or if the 2020 stability ended
        // before the first 2021 agreement. A 2020 start on 01/05 with a doubled total of 400 days
        // reaches 05/06/2021, so an agreement begun on 10/05/2021 still counts.
        if ((codigo == 75 || codigo == 76) && ref.Val != 0 && ref.Val >= corte.Val && ini.Val >= corte.Val &&
            (ultimoFim.Val == 0 || IncDay(ini2020, total2020).Val < ini2021.Val))
            continue;
        // Done before the new entry is queued, so that the idle time uses up only stability earned
        // by earlier agreements.
        if (ultimoFim.Val != 0) absorve(DiasEntre(ultimoFim, ini) - 1);
        const int diasIni = todos->FN("BDDIASACORDOINI").AsInteger();
        const int diasAcordo = todos->FN("DIASREDSUSP").AsInteger();
        // An agreement cut short gets the cut days on top of its initial length: 60 agreed and 45
        // carried out give 60 + 15 = 75. One that ran its full length or longer adds nothing.
        const int difIni = diasAcordo < diasIni ? diasIni - diasAcordo : 0;
        const int difRef = (ref.Val != 0 && fim.Val > ref.Val) ? DiasEntre(ref, fim) : 0;
        TObjIndenizacao e;
        e.FDias = difRef + diasIni + difIni;
        if (UpperCase(Trim(todos->FN("SUSPENSAO").AsString())) == "TRUE") {
            e.FPerc = 100;
            e.FSusp = true;
        } else {
            const double perc = todos->FN("PERCREDUCAO").AsFloat();
            // Reductions of 25, 50 and 70 percent are the lower bounds of the three brackets.
            // Below 25 the entry is queued with 0 days, which also keeps the next step from adding
            // to it.
            if (perc >= 70) e.FPerc = 100;
            else if (perc >= 50) e.FPerc = 75;
            else if (perc >= 25) e.FPerc = 50;
            else e.FDias = 0;
        }
        // If the agreement is still running on the reference date, the days to its end are added
        // here as well, counting the reference day. With 60 initial days and DiasEntre giving 10,
        // the entry goes from 70 to 81.
        if (e.FDias > 0 && ref.Val != 0 && fim.Val >= ref.Val) e.FDias += DiasEntre(ref, fim) + 1;
        fila.push_back(e);
        // The latest end is kept rather than the last row's, so an agreement contained in a longer
        // one does not open a false gap.
        if (fim.Val > ultimoFim.Val) ultimoFim = fim;
    }
    const TDateTime ate = DateOf(prData).Val != 0 ? DateOf(prData) : ref;
    // The time passed since the last agreement up to the requested date, or else the reference
    // date, uses up stability in the same way as a gap between agreements.
    if (ultimoFim.Val != 0 && ate.Val != 0) absorve(DiasEntre(ultimoFim, ate) - 1);

    if (fila.empty()) return carregados;
    // Carried days are weighed against the oldest entry and the larger one wins; they are not
    // added to it. With 31 carried and entries of 20 and 40 the total is 31 + 40 = 71.
    int total = std::max(fila.front().FDias, carregados);
    for (size_t i = 1; i < fila.size(); ++i) total += fila[i].FDias;
    return total;
}

bool TManutencaoRescisao::ValidaDataRescisaoExperiencia() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const std::string codigo = c.FCodResc ? Trim(c.FCodResc->Text()) : "";
    // Codes 29 to 33 go through without the question, whatever the contract's terms are.
    if (codigo >= "29" && codigo <= "33") return true;
    const TDateTime resc = Data(c.FDataRescisao);
    TDateTime fimContrato;
    // The first term is tested before the second, so a date inside both is reported with the end
    // of the first. With no termination date, or one after both terms, no end is found and the
    // termination is accepted.
    if (resc.Val != 0) {
        if (FDataFimPrazo1.Val != 0 && resc.Val <= FDataFimPrazo1.Val)
            fimContrato = FDataFimPrazo1;
        else if (FDataFimPrazo2.Val != 0 && resc.Val <= FDataFimPrazo2.Val)
            fimContrato = FDataFimPrazo2;
    }
    if (fimContrato.Val == 0) return true;
    // Service mode cannot ask, so a termination inside the experience period is refused there.
    // Interactively only an explicit "No" refuses it.
    if (TProcessoMirto::IsServiceMirto()) return false;
    const std::string nome = StringReplace(Trim(GetNomeColaborador()), " ", " ^", {rfReplaceAll});
    return DlgConfSimNao("O colaborador ^" + nome + " encontra-se em período de experiência até " +
                         DataBR(fimContrato) + ". " +
                         "^Deseja continuar com o lançamento com esse motivo de rescisão? ") != mrNo;
}

// Only warns; it gives no answer to the caller and does not stop the entry. It looks for vacations
// paid before the employee had completed the period that earns them.
void TManutencaoRescisao::ValidaFeriasAntecipadas() {
    TParManutencaoRescisao& c = *FCamposRescisao;
    const int codigo = CodigoResc(c.FCodResc);
    if (codigo != 103 && codigo != 104 && codigo != 105) return;
    const TDateTime resc = Data(c.FDataRescisao);
    if (resc.Val == 0) return;
    const std::string emp = IntToStr(FCodEmp), col = IntToStr(FCodCol);
    // Selects paid vacations whose earning period ends after the termination and that began, or
    // were paid for, before that period was over. The padding to four and two digits builds year
    // and month as in 202105, so that it compares correctly with BDREFPAGABOFE.
    FSqlAux->CommandText(
        "select * from KRH_EMP_TFERIAS where (BDCODEMP = " + emp + ") and (BDCODCOL = " + col + ") and " +
            "      (BDDATAPAGFE is not null) and ((BDINIPERGOZOFE <= BDFIMPERAQUISFE) or ((BDREFPAGABOFE <= ((select "
            "str from strZero(extract(YEAR FROM(BDFIMPERAQUISFE)),4)) || (select str from "
            "strZero(extract(month FROM(BDFIMPERAQUISFE)),2)))))) and " +
            "      (BDFIMPERAQUISFE > " + DataSQL(resc) + ")",
        0);
    if (FSqlAux->IsEmpty()) return;
    // Only the first vacation found is examined; its period start and code identify the period for
    // the vacation engine.
    FSqlAux->First();
    const TDateTime iniPer = RescEstabData(FSqlAux->FN("BDINIPERAQUISFE"));
    const int codFe = FSqlAux->FN("BDCODFE").AsInteger();
    std::unique_ptr<TPeriodoAquisitivo> motor(new TPeriodoAquisitivo(nullptr));
    motor->Select_Colaboradores("BDCODEMP = " + emp, "BDCODCOL = " + col, AnoMes(resc), true);
    // The engine may find no such period, so the result is tested for null. The warning appears
    // when enjoyed and sold days together exceed the entitlement: 20 + 10 against 15, for example.
    TPerAqui* per = motor->GetPeriodoAquisitivo(FCodEmp, FCodCol, iniPer, codFe, resc, false);
    if (per && per->DiasFerias_Dado + per->DiasAbono_Dado > per->DiasDireitoFerPeriodoSP)
        InternalDlgInfOk(
            "^Este colaborador possui pagamento de férias antecipadas e serão descontadas na rescisão, conforme ^BEm!",
            0, true);
}

}  // namespace ondrel
