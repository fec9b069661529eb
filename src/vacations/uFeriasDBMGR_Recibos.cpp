// The vacation receipt dataset: the rows of KRHF_SP_RECIBO_FERIAS with the employee's cost
// centre, the payslip message of the month, the FGTS categories, the salary bank account and the
// weekly days off of the time table. The older and the newer operation differ only where noted.
#include <cctype>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "vacations/uFeriasDBMGR.h"

namespace ondrel {

namespace {

// An enjoyment-day argument is written into the statement as it comes, so it must be exactly the
// word NULL or a quoted month/day/year date.
void RecFerValidaDataGozo(const std::string& prTexto) {
    // Accepted in any letter case but without surrounding spaces; it goes into the statement as
    // the bare SQL word.
    if (UpperCase(prTexto) == "NULL") return;
    const std::string t = prTexto;
    // Quotes included, '03/15/2024' has 12 characters: quotes at 0 and 11, slashes at 3 and 6. The
    // size is tested first, so the later positions are read only when they exist.
    bool ok = t.size() == 12 && t.front() == '\'' && t.back() == '\'' && t[3] == '/' && t[6] == '/';
    for (size_t i : {1u, 2u, 4u, 5u, 7u, 8u, 9u, 10u})
        ok = ok && i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]));
    TDateTime d;
    // Year, month and day come from positions 7, 1 and 4. StrToInt runs only when the digit checks
    // passed, and the encoding refuses days that do not exist, such as '02/30/2024'.
    ok = ok && TryEncodeDate(StrToInt(t.substr(7, 4)), StrToInt(t.substr(1, 2)), StrToInt(t.substr(4, 2)), d);
    if (!ok) throw EConvertError("Data de gozo inválida para o recibo de férias: " + prTexto);
}

// The month of the vacation (yyyymm as text): the acquisition-period start's when the first
// enjoyment day is NULL, else the year and month of the month/day/year text.
std::string RecFerMesFerias(const std::string& prDataGozoInicial, TDateTime prPeriodoAquisitivo) {
    // With no enjoyment day, an acquisition period starting on 05/10/2023 gives 202305.
    if (UpperCase(prDataGozoInicial).find("NULL") != std::string::npos)
        return IntToStr(TDateTime_QEV::GetAnoMes(prPeriodoAquisitivo));
    // Once the quotes are gone the year starts at position 6 and the month at 0: '03/15/2024'
    // becomes 202403. The fixed positions rely on RecFerValidaDataGozo having accepted the text
    // first.
    const std::string t = StringReplace(prDataGozoInicial, "'", "", rfReplaceAll);
    return t.substr(6, 4) + t.substr(0, 2);
}

// Opens the select list and stops before "from", since the ceiling and days-off columns are
// appended after it. The aliases PF, CC, CCCAD, FGTS, BANCO, BAN and AG are defined in
// RecFerJuncoes, and FER by the callers, so a rename must be made in both places. The cost
// centre's name comes from CCCAD unless that is blank or missing, then from CC.
std::string RecFerCabecalho(bool prTipoEscala) {
    return std::string("select FER.*, PF.BDCODTPCC, case when TRIM(coalesce(CCCAD.BDNOMETOM, '')) = '' then "
                       "CC.BDNOMCTA else CCCAD.BDNOMETOM end BDNOMTOM, ") +
           "(select first 1 TXTMS.BDTXTMEN from KRH_BASE_TMENSAGENS TXTMS " +
           "   left outer join KRH_EMP_TLANMENSAGENS MSG on (MSG.BDCODEMP = FER.BDCODEMP and MSG.BDCODCOL = "
           "FER.BDCODCOL and MSG.BDREFLAN = FER.BDREFERENCIA and MSG.BDTIPOFOLHA = 1) WHERE TXTMS.BDCODMEN = "
           "MSG.BDCODMEN) BDTXTMEN, " +
           "FGTS.BDCATEGORIACOL, FGTS.BDCATEGORIAESOCIAL, " +
           "BANCO.BDREFCOL, BANCO.BDCODBAN, BANCO.BDCODAG, BANCO.BDCTADEPCOL, " +
           "BANCO.BDDIGCTADEPCOL, BAN.BDNOMBAN, AG.BDCODAGBAN,AG.BDCODAGBANDV" + (prTipoEscala ? ", fer.bdtipoescala " : " ");
}

// Only the deductions receipt gets the BDTETOINSS column; for other types it is absent from the
// result, not null, so a reader by name must look for it only there. The max reduces the table's
// bands to the single value a column subquery may return.
std::string RecFerTeto(TTipoCodVer prTipoCodVer, const std::string& prMes) {
    if (prTipoCodVer != tcvDescontos) return "";
    return " , (select max(BDFAIXAINSS) from SP_KRHF_GETTABELAINSS (null, " + prMes + ")) BDTETOINSS ";
}

// Starts with a comma because it always follows a complete list. TQHO is outer-joined, so these
// columns are null for a row without a matching time table.
const char* const kRecFerFolgas =
    ", TQHO.BDFOLGASALTERNADAS,TQHO.BDDOMINGOFA,TQHO.BDSEGUNDAFA,TQHO.BDTERCAFA,TQHO.BDQUARTAFA,TQHO.BDQUINTAFA,"
    "TQHO.BDSEXTAFA,TQHO.BDSABADOFA, TQHO.BDALTERAORDEMFOLGA ";

// The procedure's arguments up to the last day of the vacation month.
std::string RecFerArgs(const std::string& prEmpresas, const std::string& prColaboradores, int prOrdemImpressao,
                       int prClasse, int prFuncao, int prCentroCusto, int prSindicato,
                       const std::string& prDataGozoInicial, const std::string& prDataGozoFinal,
                       TDateTime prPeriodoAquisitivo, int prCodigoFerias, const std::string& prTipo,
                       const std::string& prMesPagamento, const std::string& prMesFerias) {
    // The arguments are positional and the parenthesis is left open: each caller adds its own
    // trailing flags and closes it. QuotedStr doubles the quotes inside the company and employee
    // conditions so each stays one literal, while the enjoyment days go in bare because they
    // already carry quotes or are NULL. The last argument is the month's final day: 202402 gives
    // '02/29/2024'.
    return "from KRHF_SP_RECIBO_FERIAS(" + QuotedStr(prEmpresas) + ", " + QuotedStr(prColaboradores) + ", " +
           IntToStr(prOrdemImpressao) + ", " + IntToStr(prClasse) + ", " + IntToStr(prFuncao) + ", " +
           IntToStr(prCentroCusto) + ", " + IntToStr(prSindicato) + ", " + prDataGozoInicial + ", " +
           prDataGozoFinal + ", " + QuotedStr(TDateTime_QEV::GetParseToStr(prPeriodoAquisitivo, MMDDYYYY_SEP)) +
           ", " + IntToStr(prCodigoFerias) + ", " + prTipo + ", " + prMesPagamento + ", " +
           QuotedStr(TReferencia_QEV(nullptr, StrToInt(prMesFerias)).GetUltDiaToStr(MMDDYYYY_SEP));
}

// Every join is an outer one, so a receipt row survives when the employee has no bank account,
// cost centre or time table. PF must precede CC and CCCAD, and BANCO must precede BAN and AG, as
// the later ones join on their columns. The account is the latest up to prMesConta: with accounts
// from 202401 and 202405 and month 202403, the 202401 one is used.
std::string RecFerJuncoes(const std::string& prMesConta) {
    return std::string("left outer join KRHF_EMP_TPREPFN PF on (PF.BDCODEMP = FER.BDCODEMP and PF.BDCODCOL = "
                       "FER.BDCODCOL and PF.BDORDEM = FER.BDORDEM) ") +
           "left outer join CENTROS_TPCC CC on (CC.BDCODCENTRO = PF.BDCODCENTRO and CC.BDCODTPCC = PF.BDCODTPCC) " +
           "left outer join KRH_BASE_TCUSTOM CCCAD on (CCCAD.BDCODCENTRO = PF.BDCODCENTRO and CCCAD.BDCODTPCC = "
           "PF.BDCODTPCC) " +
           "left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on (FGTS.BDCODEMP = FER.BDCODEMP and FGTS.BDCODCOL = "
           "FER.BDCODCOL) " +
           "left outer join KRHF_EMP_TCOLCON_BANCO BANCO on (BANCO.BDCODEMP = FER.BDCODEMP and BANCO.BDCODCOL = "
           "FER.BDCODCOL and BANCO.BDREFCOL = (select max(BDREFCOL) BDREFCOL " +
           "from KRHF_EMP_TCOLCON_BANCO " + "where BDREFCOL <= " + prMesConta + " and " +
           "BDCODEMP = FER.BDCODEMP and " + "BDCODCOL = FER.BDCODCOL)) " +
           "left outer join TBANCOS BAN on (BAN.BDCODBAN = BANCO.BDCODBAN) " +
           "left outer join TBANCOS_AG AG on (AG.BDCODBAN = BANCO.BDCODBAN and AG.BDCODAG = BANCO.BDCODAG) " +
           "left outer join KRH_BASE_TQH TQHO on (TQHO.BDCODQH = FER.BDCODQH) and (TQHO.BDCODPQUA = FER.BDCODPQUA) ";
}

}  // namespace

// Builds one statement from the shared pieces, opens it in this manager and leaves it open for the
// caller to read. Here the payment month governs both the INSS ceiling and the bank account.
bool TFeriasMGR::GetImpressaoReciboFerias(const std::string& prEmpresas, const std::string& prColaboradores,
                                          int prOrdemImpressao, int prClasse, int prFuncao, int prCentroCusto,
                                          int prSindicato, int prCodigoFerias, const std::string& prDataGozoInicial,
                                          const std::string& prDataGozoFinal, TDateTime prPeriodoAquisitivo,
                                          TTipoCodVer prTipoCodVer, bool prColetivas, bool prIncluirAvisos,
                                          TDateTime prDtPagamento) {
    // Both days are checked before any text is assembled, since they enter the statement unquoted
    // and RecFerMesFerias cuts the first one by position.
    RecFerValidaDataGozo(prDataGozoInicial);
    RecFerValidaDataGozo(prDataGozoFinal);
    const std::string wMesFerias = RecFerMesFerias(prDataGozoInicial, prPeriodoAquisitivo);
    // No payment date: the vacation's month.
    const int wAnoMesPag = TDateTime_QEV::GetAnoMes(prDtPagamento);
    // A vacation from 03/01/2024 paid on 02/28/2024 gives payment month 202402 and vacation month
    // 202403; without a payment date both are 202403.
    const std::string wMesPagamento = wAnoMesPag == 0 ? wMesFerias : IntToStr(wAnoMesPag);
    SetCompentencia(StrToInt(wMesPagamento));
    // After the shared arguments come the collective flag, then the notices flag, then the closing
    // parenthesis with the alias FER that the other pieces refer to. The type tcvTodos is sent as
    // NULL, the others as their enum number.
    std::string sql = RecFerCabecalho(true) + RecFerTeto(prTipoCodVer, wMesPagamento) + kRecFerFolgas +
                      RecFerArgs(prEmpresas, prColaboradores, prOrdemImpressao, prClasse, prFuncao, prCentroCusto,
                                 prSindicato, prDataGozoInicial, prDataGozoFinal, prPeriodoAquisitivo,
                                 prCodigoFerias,
                                 prTipoCodVer == tcvTodos ? "NULL" : IntToStr(static_cast<int>(prTipoCodVer)),
                                 wMesPagamento, wMesFerias) +
                      (prColetivas ? ",1" : ",0") + (prIncluirAvisos ? ",1" : ",0") + "," + "2200" + ") FER " +
                      RecFerJuncoes(wMesPagamento);
    if (prCentroCusto > 0) sql += " where PF.bdcodtpcc = " + IntToStr(prCentroCusto);
    // Passed on before the statement is opened, so the text has already been handed over if
    // opening it fails.
    SalvaTextoArquivoProjeto("ReciboFerias.sql", sql);
    CommandText(sql, 0);
    // A freshly opened result stands on its first row, so being at the end already means it is
    // empty.
    return !Eof();
}

bool TFeriasMGR::GetImpressaoReciboFeriasNovo(const std::string& prEmpresas, const std::string& prColaboradores,
                                              int prOrdemImpressao, int prClasse, int prFuncao, int prCentroCusto,
                                              int prSindicato, int prCodigoFerias,
                                              const std::string& prDataGozoInicial,
                                              const std::string& prDataGozoFinal, TDateTime prPeriodoAquisitivo,
                                              TTipoCodVer prTipoCodVer, bool prColetivas, bool /*prIncluirAvisos*/,
                                              TDateTime prDataPagamento) {
    RecFerValidaDataGozo(prDataGozoInicial);
    RecFerValidaDataGozo(prDataGozoFinal);
    const std::string wMesFerias = RecFerMesFerias(prDataGozoInicial, prPeriodoAquisitivo);
    const int wAnoMesPag = TDateTime_QEV::GetAnoMes(prDataPagamento);
    // Only the month argument of the procedure and the manager's month use this fallback;
    // wAnoMesPag itself stays 0 when no payment date is given.
    const std::string wMesPagamento = wAnoMesPag == 0 ? wMesFerias : IntToStr(wAnoMesPag);
    SetCompentencia(StrToInt(wMesPagamento));
    // The ceiling takes the payment date's month as it is; the bank account is the one of the
    // vacation month; notices are never included.
    const std::string sql =
        RecFerCabecalho(false) + RecFerTeto(prTipoCodVer, IntToStr(wAnoMesPag)) + kRecFerFolgas +
        RecFerArgs(prEmpresas, prColaboradores, prOrdemImpressao, prClasse, prFuncao, prCentroCusto, prSindicato,
                   prDataGozoInicial, prDataGozoFinal, prPeriodoAquisitivo, prCodigoFerias,
                   IntToStr(static_cast<int>(prTipoCodVer)), wMesPagamento, wMesFerias) +
        (prColetivas ? ",1" : ",0") + ",0" + ", " + "2200" + ",1) FER " + RecFerJuncoes(wMesFerias);
    SalvaTextoArquivoProjeto("ReciboFeriasNovo.sql", sql);
    CommandText(sql, 0);
    return !Eof();
}

}  // namespace ondrel
