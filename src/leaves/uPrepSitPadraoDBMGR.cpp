/*
 * Lists the delivered default types and copies them back over the live catalogue. Restaura selects
 * the defaults on this manager, walks them and writes each through a second manager, so the open
 * rows are not disturbed. A failed row is warned and remembered without stopping the walk, and
 * only a whole restore that was not cancelled goes on to delete the types absent from the
 * defaults. The progress window doubles as the cancel switch and does not exist for a single code.
 */
#include "leaves/uPrepSitPadraoDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uStatusProcesso.h"
#include "leaves/RestauraPadrao.h"

namespace ondrel {

namespace {

// An integer value followed by its comma, or " null, " for 0.
std::string PrepSitPDNuloZero(int prValor) { return prValor == 0 ? " null, " : IntToStr(prValor) + ","; }

}  // namespace

void TPrepSitPadraoMGR::Select_LancaSituacaoCol() { CommandText("select * from KRH_BASE_TPREPSIT_PADRAO", 0); }

void TPrepSitPadraoMGR::getConsultaPrepSituacao() {
    // The default table's columns end in PD while those of the joined tables do not, so both sides
    // of each join differ in name. Outer joins keep defaults that lack a reason or pay item.
    CommandText(
        "select SIT.BDCODSITPD, SIT.BDDESCSITPD, SIT.BDCARENSITPD, SIT.BDCODVERPD, SIT.BDSALFAMSITPD, "
        "SIT.BDGRUPOSITPD, SIT.BDCODMFGENTPD, SIT.BDTIPOPERDESITPD, SIT.BDRELSITPD, SIT.BDPADRAOPD, "
        "SIT.BDPRORROGACONTRATOPD, MFGENT.BDCODSEFMFG BDDESCMFGENT, SIT.BDCODMFGSAIPD, MFGSAI.BDCODSEFMFG "
        "BDDESCMFGSAI, SIT.BDCODMRAISSITPD, MRAIS.BDDESCMRAISSIT, VERBAS.BDDESCVER, SIT.BDCODMOTESSITPD, "
        "MOT.BDDESCMOTESSIT, SIT.BDDIASPERDEPERAQUIPD, SIT.BDINTERROMPEFERIASSITPD, SIT.BDSUBGRUPOSITPD from "
        "KRH_BASE_TPREPSIT_PADRAO SIT left outer join KRH_BASE_TMOTFGTS MFGENT on (SIT.BDCODMFGENTPD = "
        "MFGENT.BDCODMFG) left outer join KRH_BASE_TMOTFGTS MFGSAI on (SIT.BDCODMFGSAIPD = MFGSAI.BDCODMFG) left "
        "outer join KRH_BASE_TMOTRAIS_SIT MRAIS on (SIT.BDCODMRAISSITPD = MRAIS.BDCODMRAISSIT) left outer join "
        "KRH_BASE_TVERBAS VERBAS on (VERBAS.BDCODVER = SIT.BDCODVERPD) left outer join KRH_BASE_TMOTESOCIAL_SIT MOT "
        "on (MOT.BDCODMOTESSIT = SIT.BDCODMOTESSITPD) order by SIT.BDCODSITPD",
        0);
}

bool TPrepSitPadraoMGR::Restaura(const std::string& prCodigo, int prNovoCod) {
    const std::vector<int> wCodigos = restaura_padrao::Codigos(prCodigo);
    // An empty list stands for "all", so it must be told apart here, before the IN clause is
    // built: "in ()" is not valid SQL.
    const bool wTodos = wCodigos.empty();
    const bool wNovo = restaura_padrao::UsaNovoCodigo(wCodigos, prNovoCod);
    bool wResult = false;
    bool wFalhou = false;
    std::unique_ptr<TfrStatusProcesso> wStatus;
    std::string wLista;
    for (int c : wCodigos) wLista += (wLista.empty() ? "" : ",") + IntToStr(c);
    if (!wTodos) {
        CommandText("select * from KRH_BASE_TPREPSIT_PADRAO where BDCODSITPD in (" + wLista + ") order by BDCODSITPD",
                    0);
        // With a single code wStatus stays null, which is why each later use tests it first.
        if (wCodigos.size() >= 2) {
            wStatus = std::make_unique<TfrStatusProcesso>();
            wStatus->SetCaption("Restaurando os itens selecionados, aguarde...");
            wStatus->SetMaxPrimario(RecordCount());
            wStatus->Mostra();
        }
    } else {
        wStatus = std::make_unique<TfrStatusProcesso>();
        wStatus->SetCaption("Restaurando, aguarde...");
        wStatus->Mostra();
        CommandText("select * from KRH_BASE_TPREPSIT_PADRAO order by BDCODSITPD", 0);
        // The maximum can be set only now, because RecordCount needs the opened rows.
        wStatus->SetMaxPrimario(RecordCount());
    }
    // A separate manager runs the writes: using this one would replace the rows being walked.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (First(); !Eof() && !(wStatus && wStatus->getCancel()); Next()) {
        // Set before the write, so it means that a default was found, not that it was stored;
        // wFalhou records the failures.
        wResult = true;
        const int wCodigo = GetCODSITPD();
        const int wDestino = wNovo ? prNovoCod : wCodigo;
        // A copy under another code is no longer a default. Default 5 restored as 90 is written
        // with BDPADRAO "FALSE"; restored as 5 it is written with "TRUE".
        const std::string wPadrao = (wNovo && prNovoCod != wCodigo) ? "FALSE" : "TRUE";
        // MATCHING on BDCODSIT overwrites the row with that code or inserts it, so a restore can
        // be repeated. The values must follow the column list exactly. PrepSitPDNuloZero brings
        // its own comma, so none is added after it, and GetCODVER15DIASPD already returns the word
        // null when the column is empty.
        const std::string sql =
            "UPDATE OR INSERT INTO KRH_BASE_TPREPSIT (BDCODSIT, BDCODMFGENT, BDCODMFGSAI, BDCODMRAISSIT, BDDESCSIT, "
            "BDCARENSIT, BDSALFAMSIT, BDGRUPOSIT, BDCODVER, BDCODVER15DIAS, BDTIPOPERDESIT, BDRELSIT, BDCODMOTESSIT, "
            "BDPRORROGACONTRATO, BDPADRAO, BDCODSITQEV, BDSUSPMP, BDDIASPERDEPERAQUI, BDINTERROMPEFERIASSIT, "
            "BDSUBGRUPOSIT) VALUES (" +
            IntToStr(wDestino) + "," + PrepSitPDNuloZero(GetCODMFGENTPD()) + PrepSitPDNuloZero(GetCODMFGSAIPD()) +
            IntToStr(GetCODMRAISSITPD()) + "," + QuotedStr(GetDESCSITPD()) + "," + IntToStr(GetCARENSITPD()) + "," +
            QuotedStr(GetSALFAMSITPD()) + "," + IntToStr(GetGRUPOSITPD()) + "," + PrepSitPDNuloZero(GetCODVERPD()) +
            GetCODVER15DIASPD() + "," + IntToStr(GetTIPOPERDESITPD()) + "," + IntToStr(GetRELSITPD()) + "," +
            PrepSitPDNuloZero(GetCODMOTESSITPD()) + QuotedStr(GetPRORROGACONTRATOPD()) + "," + QuotedStr(wPadrao) +
            "," + IntToStr(GetCODSITQEVPD()) + "," + QuotedStr(GetSUSPMPPD()) + "," +
            PrepSitPDNuloZero(GetDIASPERDEPERAQUIPD()) + QuotedStr(GetINTERROMPEFERIASSITPD()) + "," +
            IntToStr(FN("BDSUBGRUPOSITPD").AsInteger()) + ") " + "MATCHING (BDCODSIT) ";
        try {
            q->CommandText(sql, 1);
        } catch (const std::exception& e) {
            // The other rows still go in; the result tells a row failed.
            wFalhou = true;
            DlgWarOk("Problemas com a restauração do Registro de Situação " + IntToStr(wCodigo) + ":" + "\r" +
                     e.what());
        }
        // Failed rows count too, so the bar still reaches its end.
        if (wStatus) wStatus->IncPrimario();
    }
    // Read once, before the window closes, so the deletion and the result rest on the same answer.
    const bool wCancelado = wStatus && wStatus->getCancel();
    // Removing the types users added belongs to a whole restore: a cancelled one leaves them.
    if (wTodos && !wCancelado) {
        try {
            // Compares codes with the default table, not with the rows just written: a default
            // whose write failed above is not deleted here.
            q->CommandText("DELETE FROM KRH_BASE_TPREPSIT WHERE BDCODSIT NOT IN (SELECT BDCODSITPD               FROM "
                           "KRH_BASE_TPREPSIT_PADRAO) "
                           " AND BDCODSIT not in (SELECT BDCODSITPD FROM "
                           "KRH_BASE_TPREPSIT_PADRAO"
                           " )",
                           1);
        } catch (const std::exception& e) {
            wFalhou = true;
            DlgWarOk(std::string("Problemas na exclusão de Registro de Situação inseridos manualmente:") + "\r" +
                     e.what());
        }
    }
    if (wStatus) {
        wResult = wResult && !wCancelado;
        wStatus->Fecha();
    }
    // With three codes of which the second fails, the other two are written and the result is
    // still false.
    return wResult && !wFalhou;
}

}  // namespace ondrel
