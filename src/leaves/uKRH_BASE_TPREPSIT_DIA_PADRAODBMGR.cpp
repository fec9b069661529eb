/*
 * Reads the default per-day rules with SQL assembled as text, and writes them into
 * KRH_BASE_TPREPSIT_DIA. Every selection replaces the rows this manager holds, and the getters
 * then read the current one. The restore walks its own rows as the source while a second manager
 * runs the writes, so the loop never loses its place. Selects go to CommandText with 0 and writes
 * with 1.
 */
#include "leaves/uKRH_BASE_TPREPSIT_DIA_PADRAODBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uStatusProcesso.h"
#include "leaves/DatasSQL.h"
#include "leaves/RestauraPadrao.h"

namespace ondrel {

namespace {

// The value brings its own trailing comma, so calls can be chained without separators: 7 gives
// "7," and 0 gives " null, ".
std::string PrepSitDiaPDNuloZero(int prValor) { return prValor == 0 ? " null, " : IntToStr(prValor) + ","; }
// Firebird reads a dotted date day first and a slashed one month first, so 5 March 2021 has to go
// out as '05.03.2021' here.
std::string PrepSitDiaPDPonto(TDateTime prData) { return QuotedStr(FormatDateTime("dd.mm.yyyy", prData)); }

}  // namespace

void TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::Select_Edit(int prCodPrepSit, TDateTime prData) {
    CommandText("select * from KRH_BASE_TPREPSIT_DIA_PADRAO where BDCODSITPD = " + IntToStr(prCodPrepSit) +
                    " and BDDATASTDPD = " + QuotedStr(FormatDateTime("mm/dd/yyyy", prData)),
                0);
}

void TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::SelectRegistro(int prCodSit, TDateTime prDataSituacao) {
    std::string sql = "select * from KRH_BASE_TPREPSIT_DIA_PADRAO ";
    // A where clause is written in both cases, which lets the date condition below start with "
    // and ".
    sql += prCodSit > 0 ? " where BDCODSITPD = " + IntToStr(prCodSit) : " where BDCODSITPD > 0 ";
    if (prDataSituacao.Val > 0) sql += " and BDDATASTDPD = " + datas_sql::DataMDA(prDataSituacao);
    CommandText(sql, 0);
}

void TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::Select_Consulta(int prCodSit) {
    std::string sql =
        "select X.*, Y.BDDESCSITPD, Z.BDDESCMFG BDDESCMFGENT, W.BDDESCMFG BDDESCMFGSAI, T.BDDESCMOTESSIT, V.BDDESCVER "
        "BDDESCVER15DIAS, V2.BDDESCVER, Y.BDPADRAOPD from KRH_BASE_TPREPSIT_DIA_PADRAO X join KRH_BASE_TPREPSIT_PADRAO "
        "Y on (Y.BDCODSITPD = X.BDCODSITPD) left outer join KRH_BASE_TMOTFGTS Z on (Z.BDCODMFG = X.BDCODMFGENTPD) left "
        "outer join KRH_BASE_TMOTFGTS W on (W.BDCODMFG = X.BDCODMFGSAIPD) left outer join KRH_BASE_TMOTESOCIAL_SIT T "
        "on (T.BDCODMOTESSIT = X.BDCODMOTESSITPD) left outer join KRH_BASE_TVERBAS V on (V.BDCODVER = "
        "X.BDCODVER15DIASPD) left outer join KRH_BASE_TVERBAS V2 on (V2.BDCODVER = X.BDCODVERPD)";
    // The type table is an inner join, so a rule whose type is absent from it is not listed; the
    // descriptions are outer joins and come back null.
    if (prCodSit > 0) sql += " where X.BDCODSITPD = " + IntToStr(prCodSit);
    CommandText(sql, 0);
}

bool TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::GetSituacaoAtual(int prCODSIT, TDateTime prDataAtual) {
    // The inner select finds the latest start not after the date, and the join fetches the whole
    // row for it. With rules of 01/01/2020 and 01/01/2022, a date in June 2021 gives the 2020 one.
    CommandText(std::string("select SD.* from (select BDCODSITPD,MAX(BDDATASTDPD) BDDATASTDPD from "
                            "KRH_BASE_TPREPSIT_DIA_PADRAO where BDCODSITPD = ") +
                    IntToStr(prCODSIT) + " and BDDATASTDPD <= " + datas_sql::DataMDA(prDataAtual) +
                    " group by BDCODSITPD) SIT " + "join " + "KRH_BASE_TPREPSIT_DIA_PADRAO" +
                    " SD on (SD.BDCODSITPD = SIT.BDCODSITPD and SD.BDDATASTDPD = SIT.BDDATASTDPD) ",
                0);
    return !IsEmpty();
}

int TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::GetMotivoESocial(int prCODSIT, TDateTime prDataSituacao) {
    CommandText("select first 1 BDCODMOTESSITPD from KRH_BASE_TPREPSIT_DIA_PADRAO  where BDCODSITPD = " +
                    IntToStr(prCODSIT) + " and BDDATASTDPD <= " + datas_sql::DataMDA(prDataSituacao) +
                    " order by BDDATASTDPD desc",
                0);
    // Runs its own query, so the rows loaded before are gone afterwards, including those from
    // GetSituacaoAtual.
    return IsEmpty() ? 0 : FN("BDCODMOTESSITPD").AsInteger();
}

bool TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::GetPADRAO() {
    // A separate manager keeps this one on its current row, whose code is the key of the query. A
    // type that is not found counts as false.
    std::unique_ptr<TSQLMGR> wSQL(TSQLMGR::CreateMgr(nullptr));
    wSQL->CommandText("select BDPADRAOPD from KRH_BASE_TPREPSIT_PADRAO where BDCODSITPD = " + IntToStr(GetCODSITPD()),
                      0);
    return !wSQL->IsEmpty() && UpperCase(Trim(wSQL->FieldByName("BDPADRAOPD").AsString())) == "TRUE";
}

bool TKRH_BASE_TPREPSIT_DIA_PADRAOMGR::Restaura(const std::string& prCodigo, TDateTime prData, int prNovoCod) {
    const std::vector<int> wCodigos = restaura_padrao::Codigos(prCodigo);
    // An empty code list stands for all types, and from here on only this flag tells the two cases
    // apart.
    const bool wTodos = wCodigos.empty();
    const bool wNovo = restaura_padrao::UsaNovoCodigo(wCodigos, prNovoCod);
    std::string wLista;
    for (int c : wCodigos) wLista += (wLista.empty() ? "" : ",") + IntToStr(c);
    std::string sql = "select * from KRH_BASE_TPREPSIT_DIA_PADRAO";
    if (!wTodos) sql += " where BDCODSITPD in (" + wLista + ") ";
    // The date opens the where clause when no code list did, and otherwise extends it.
    if (prData.Val > 0) sql += std::string(wTodos ? " where " : " AND ") + "BDDATASTDPD = " + PrepSitDiaPDPonto(prData);
    sql += " order by BDCODSITPD";
    CommandText(sql, 0);
    bool wResult = false;
    bool wFalhou = false;
    TfrStatusProcesso wStatus;
    wStatus.SetCaption("Restaurando os itens selecionados, aguarde...");
    wStatus.SetMaxPrimario(RecordCount());
    wStatus.Mostra();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    for (First(); !Eof() && !wStatus.getCancel(); Next()) {
        wResult = true;
        const int wCodigo = GetCODSITPD();
        // Restoring code 3 under 12 writes every row with code 12 and the flag "FALSE"; a row that
        // keeps its own code is written with "TRUE".
        const int wDestino = wNovo ? prNovoCod : wCodigo;
        const std::string wPadrao = (wNovo && prNovoCod != wCodigo) ? "FALSE" : "TRUE";
        // MATCHING on code and date makes a repeated restore overwrite the row instead of adding a
        // second one.
        const std::string wIns =
            "UPDATE OR INSERT INTO KRH_BASE_TPREPSIT_DIA (BDCODSIT, BDDATASTD, BDCODMFGENT, BDCODMFGSAI, BDCODVER, "
            "BDCODMOTESSIT, BDCODVER15DIAS, BDCARENSIT, BDSALFAMSIT, BDPRORROGACONTRATO, BDINSSINTSIT, "
            "BDNAOPRORROGAFERIAS, BDIMPRIMEDADOSSIT, BDPADRAO) VALUES (" +
            IntToStr(wDestino) + "," + PrepSitDiaPDPonto(GetDATASTDPD()) + "," +
            PrepSitDiaPDNuloZero(GetCODMFGENTPD()) + PrepSitDiaPDNuloZero(GetCODMFGSAIPD()) +
            PrepSitDiaPDNuloZero(GetCODVERPD()) + PrepSitDiaPDNuloZero(GetCODMOTESSITPD()) + GetCODVER15DIASPD() +
            "," + IntToStr(GetCARENSITPD()) + "," + QuotedStr(GetSALFAMSITPD()) + "," +
            QuotedStr(GetPRORROGACONTRATOPD()) + "," + QuotedStr(GetINSSINTSITPD()) + "," +
            QuotedStr(GetNAOPRORROGAFERIASPD()) + "," + QuotedStr(GetIMPRIMEDADOSSITPD()) + "," + QuotedStr(wPadrao) +
            ")" + "MATCHING (BDCODSIT, BDDATASTD)";
        // A row that fails is reported and the loop goes on with the next; the failure is
        // remembered for the result.
        try {
            q->CommandText(wIns, 1);
        } catch (const std::exception& e) {
            wFalhou = true;
            DlgWarOk("Problemas com a restauração do Registro de Situação Diária - Código:" + IntToStr(wCodigo) +
                     " - Data:" + FormatDateTime("dd/mm/yyyy", GetDATASTDPD()) + ":" + "\r" + e.what());
        }
        wStatus.IncPrimario();
    }
    // Read once after the loop, so that the removal and the result rest on the same answer.
    const bool wCancelado = wStatus.getCancel();
    // The rules users added to the restored types go, unless the restore was cancelled. Under a new
    // code, that code's rules are compared with the defaults of the code restored, so the rules
    // just written stay.
    if (!wCancelado) {
        // Same text as the join inside the statement below, so the replacement changes nothing
        // unless a new code sets another join.
        std::string wJuncao = "p.BDCODSITPD = d.BDCODSIT";
        std::string wRestricao;
        // Types without a single default row are left alone when everything is restored.
        if (wTodos)
            wRestricao = std::string(" AND BDCODSIT not in (SELECT BDCODSITPD FROM ") + "KRH_BASE_TPREPSIT_DIA_PADRAO" +
                         " )";
        else if (wNovo) {
            // With code 3 restored as 12, the rows of 12 are matched by date with the defaults of
            // 3, since 12 may have no defaults of its own.
            wJuncao = "p.BDCODSITPD = " + IntToStr(wCodigos[0]);
            wRestricao = " AND BDCODSIT in (" + IntToStr(prNovoCod) + ") ";
        } else
            wRestricao = " AND BDCODSIT in (" + wLista + ") ";
        try {
            // The outer join leaves p null for a rule without a default on its own date, and those
            // rows are deleted. The replaced join text must stay identical to the one in the
            // statement, or the new-code case would compare the wrong codes.
            q->CommandText(StringReplace("DELETE FROM KRH_BASE_TPREPSIT_DIA WHERE EXISTS (SELECT bdcodsit                   FROM KRH"
                                         "_BASE_TPREPSIT_DIA d                LEFT OUTER JOIN  krh_base_tprepsit_dia_padrao p       "
                                         "                 on p.BDCODSITPD = d.BDCODSIT and p.BDDATASTDPD = d.BDDATASTD             "
                                         "   WHERE KRH_BASE_TPREPSIT_DIA.BDCODSIT = d.bdcodsit                  and KRH_BASE_TPREPSI"
                                         "T_DIA.BDDATASTD = d.BDDATASTD                  and p.BDCODSITPD IS NULL)  ",
                                         "p.BDCODSITPD = d.BDCODSIT", wJuncao, rfReplaceAll) +
                               wRestricao,
                           1);
        } catch (const std::exception& e) {
            wFalhou = true;
            DlgWarOk(std::string("Problemas na exclusão de registros de Situação Diária inseridos manualmente:") + "\r" +
                     e.what());
        }
    }
    wStatus.Fecha();
    // True needs at least one default row found, no cancel and no failed statement.
    return wResult && !wCancelado && !wFalhou;
}

}  // namespace ondrel
