/*
 * Builds and runs the queries on the job-function catalogue. The longer ones are split in two: a
 * GetSQL method returns the text and its partner passes it to CommandText, so the text can be had
 * without touching the database. Codes enter the SQL through IntToStr. GetDescricaoFuncao goes one
 * step further and reads the answer from the opened row.
 */
#include "people/uFuncoes_TFucDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"

namespace ondrel {

// The table's structure is loaded here only for integration, the one mode where the caller gets a
// manager prepared before any select.
TFuncoes_TFucMGR* TFuncoes_TFucMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    TFuncoes_TFucMGR* mgr = familia_rh::CriaMgr<TFuncoes_TFucMGR>(prOwner, Modulo(prCad), kDataSet, kTabela,
                                                                  prIntegracao ? tpIntegracao : tpTable);
    if (prIntegracao) mgr->CarregaEstruturaTabela("");
    return mgr;
}

void TFuncoes_TFucMGR::SelectTFUC(int prCODPLAFUC, int prCODTFUC) {
    CommandText("select BDCODTFUC, BDCODCBO from KRH_FUNCOES_TFUC where BDCODPLAFUC = " + IntToStr(prCODPLAFUC) +
                    " and BDCODTFUC = " + IntToStr(prCODTFUC),
                0);
}

void TFuncoes_TFucMGR::SelectDescTFUC(int prCODPLAFUC, int prCODTFUC) {
    CommandText("select bdDESCTFUC, BDINATIVA from " + TableName() + " where (bdCODPLAFUC = " +
                    Trim(IntToStr(prCODPLAFUC)) + ") and " + "(bdCODTFUC = " + Trim(IntToStr(prCODTFUC)) + ")",
                0);
}

// A company sends the query to the stored procedure, which receives plan 0 as it is and the month.
// Without a company the catalogue is read directly, and the month plays no part.
std::string TFuncoes_TFucMGR::GetSQLConsultaFuncaoPlanoFuncao(int prEmp, int prPlano, int prRef) {
    const int wRef = prRef == 0 ? GetRefMicro() : prRef;
    if (prEmp != 0)
        return "select BDCODPLAFUC,BDCODTFUC, BDCODCBO, BDDESCCBO, BDDESCTFUC, BDCODCBOTSIN, BDDESCFUNCDET, "
               "BDINATIVA from SP_FUNCOES_PLANO_EMP(" +
               IntToStr(prEmp) + ", " + (prPlano == 0 ? std::string("0") : IntToStr(prPlano)) + ", " +
               IntToStr(wRef) + ") " + "order by BDCODTFUC";
    // The occupation text is the synonym title when it is neither null nor empty, else the
    // description of the CBO itself. Both joins are outer, so a function without a CBO or a
    // synonym still appears.
    return std::string("select f.BDCODPLAFUC,f.BDCODTFUC,f.BDCODCBO, f.bddescfuncdet ,case when (cbo.BDDESCCBOTSIN is "
                       "not null) and (cbo.BDDESCCBOTSIN <> ") +
           "''" + ") " + "then cbo.BDDESCCBOTSIN else CBOO.BDDESCCBO end BDDESCCBO,f.BDDESCTFUC, f.BDCODCBOTSIN, "
           "f.BDINATIVA from " + "KRH_FUNCOES_TFUC" + " f " +
           " left outer join krh_base_tcbo cboo on (cboo.bdcodcbo = f.bdcodcbo) " +
           " left outer join krh_base_cbo_tsin cbo on (f.bdcodcbo = cbo.bdcodcbo and f.bdcodcbotsin = "
           "cbo.bdcodcbotsin) " + " where BDCODPLAFUC = " + IntToStr(prPlano);
}

void TFuncoes_TFucMGR::getConsultaFuncaoPlanoFuncao(int prEmp, int prPlano, int prRef) {
    CommandText(GetSQLConsultaFuncaoPlanoFuncao(prEmp, prPlano, prRef), 0);
}

// Rows up to the month's last day are sorted newest first and only the first is kept. For month
// 202403 the limit is 31 March 2024: a change on 10 March wins over one of January, and one of 1
// April is left out.
std::string TFuncoes_TFucMGR::GetSQLDescricaoFuncao(int prEmp, int prCol, int prRef) {
    return "select first 1 X.BDDATACOL, X.BDCODPLAFUC, X.BDCODTFUC, Y.BDDESCTFUC, Y.BDDESCFUNCDET from "
           "KRH_EMP_TCOL_VINCDIA X join KRH_FUNCOES_TFUC Y on (Y.BDCODPLAFUC = X.BDCODPLAFUC and Y.BDCODTFUC = "
           "X.BDCODTFUC) where X.BDCODEMP = " +
           IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol) + " and X.BDDATACOL <= " +
           QuotedStr(FormataData(TDateTime_QEV::GetDataUltimoDia(nullptr, prRef), MMDDYYYY_SEP)) + " " +
           "order by X.BDDATACOL desc ";
}

std::string TFuncoes_TFucMGR::GetDescricaoFuncao(int prEmp, int prCol, int prRef, bool prFuncaoDetalhada) {
    std::string wDesc;
    CommandText(GetSQLDescricaoFuncao(prEmp, prCol, prRef), 0);
    if (!IsEmpty()) {
        const std::string wDet = FN("BDDESCFUNCDET").AsString();
        wDesc = (prFuncaoDetalhada && !wDet.empty()) ? wDet : FN("BDDESCTFUC").AsString();
    }
    return wDesc;
}

// StrToInt raises on a company text that is not a number, before any SQL is built.
std::string TFuncoes_TFucMGR::GetSQLFuncoesIntegracoes(const std::string& prEmp, bool prExportacaoInicial,
                                                       TIntegracaoApiExp prApiExp) {
    // The company enters the text as the number it is.
    const std::string wEmp = IntToStr(StrToInt(Trim(prEmp)));
    const std::string wApi = IntToStr(int(prApiExp));
    std::string s = "select DISTINCT f.BDCODPLAFUC, f.BDCODTFUC, f.BDDESCTFUC, f.BDDESCFUNCDET , C.BDCODCBO, "
                    "C.BDDESCCBO, 0 BDEXCLUIR  from  KRH_FUNCOES_TFUC f   left outer join KRH_BASE_TCBO c on "
                    "c.BDCODCBO = f.BDCODCBO  ";
    // Outside the initial export this inner join keeps just the functions that have a row in the
    // resend log for this platform.
    if (!prExportacaoInicial)
        s += std::string("  JOIN KRH_INTEGRA_LOG_REENVIO r on ") + "          r.BDCODUNICO1 = f.BDCODPLAFUC " +
             "      and r.BDCODUNICO2 = f.BDCODTFUC " + "      and r.BDAPIEXP = " + wApi + "      and r.BDCODTAB = " +
             "1";
    s += std::string(" where f.BDCODPLAFUC =  (select first 1 BDCODPLAFUC from KRH_BASE_TEMPVINC ") +
         "                          where BDCODEMP = " + wEmp + " order by BDREFEMP DESC)  ";
    // A deleted function has no catalogue row left, so it is found as a log row whose outer join
    // comes back null. Its seven columns must keep the order of the first select, as a UNION
    // matches them by position.
    if (!prExportacaoInicial && prApiExp != tiExpRoover)
        s += std::string(" UNION SELECT DISTINCT r.BDCODUNICO1 BDCODPLAFUC, r.BDCODUNICO2 BDCODTFUC, ") +
             " '' BDDESCTFUC, '' BDDESCFUNCDET , '' BDCODCBO, '' BDDESCCBO, " + " 1 BDEXCLUIR " +
             "         FROM KRH_INTEGRA_LOG_REENVIO r  " +
             "         LEFT OUTER JOIN KRH_FUNCOES_TFUC f on r.BDCODUNICO1 = f.BDCODPLAFUC and r.BDCODUNICO2 = "
             "f.BDCODTFUC  " +
             "         WHERE r.BDAPIEXP = " + wApi + "           and r.BDCODTAB = " + "1" +
             "           and f.BDCODPLAFUC IS NULL ";
    // Positions are used because the order applies to the whole UNION: plan, then function.
    s += "order by 1, 2 ";
    return s;
}

void TFuncoes_TFucMGR::SelectFuncoesIntegracoes(const std::string& prEmp, bool prExportacaoInicial,
                                                TIntegracaoApiExp prApiExp) {
    const std::string s = GetSQLFuncoesIntegracoes(prEmp, prExportacaoInicial, prApiExp);
    // The text is saved before it runs, so it is at hand even when the query fails.
    SalvaTextoArquivoProjeto("Funcoes Integracoes.sql", s);
    CommandText(s, 0);
}

}  // namespace ondrel
