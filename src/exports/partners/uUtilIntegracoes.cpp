/*
 * Keeps the state of partner exports in four log tables, each behind a manager that Inicializa
 * creates and the destructor frees. The date of the last finished export bounds the audit-log
 * query, whose rows become resend entries. While records are sent, results are checked against the
 * loaded resend set and queued as SQL in FSLAltReenvios, to be run together later. Raises and
 * absences follow a load, locate, save pattern: the locate methods search only what the matching
 * load method opened, and the save methods use them to choose between edit and append.
 */
#include "exports/partners/uUtilIntegracoes.h"

#include <memory>

#include "exports/partners/uIntegracoesDBMGR.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uUtilIntegracoesQEV.h"

namespace ondrel {

namespace {

// Gives a quoted date with the month first, so 9 March 2024 becomes '03/09/2024'. The time of day
// is dropped, which is why fSelectBaseLog compares the hour separately.
std::string DataUtilInteg(TDateTime d) { return QuotedStr(FormatDateTime("mm/dd/yyyy", d)); }

// " and <condition>" when the employee condition is not blank.
std::string CondicaoColUtilInteg(const std::string& prCodCol) {
    // prCodCol is a whole SQL condition, such as BDCODCOL = 12, and not a bare code. It goes into
    // the statement as it stands.
    return Trim(prCodCol).empty() ? std::string() : " and " + prCodCol;
}

// This is a text comparison: an empty reference and "0" both count as not given, while "202403"
// counts as given.
bool RefInformadaUtilInteg(const std::string& prRef) { return prRef > std::string("0"); }

}  // namespace

TUtilIntegracoes* TUtilIntegracoes::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TUtilIntegracoes>(prOwner, std::string("dmQEVConsulta"));
}

TUtilIntegracoes::~TUtilIntegracoes() {
    // The managers were created without an owner, so they are freed here. Before Inicializa the
    // pointers are null and the deletes do nothing.
    delete FIntegraLogEnvio;
    delete FIntegraLogReenvio;
    delete FIntegraFalta;
    delete FIntegraAumento;
}

bool TUtilIntegracoes::Inicializa() {
    TSQLMGR::Inicializa();
    // The save, load and locate methods use these pointers without a null check, so Inicializa has
    // to run before them.
    FIntegraLogEnvio = TKRH_INTEGRA_LOG_ENVIODBMGR::CreateMgr(nullptr, true);
    FIntegraLogReenvio = TKRH_INTEGRA_LOG_REENVIODBMGR::CreateMgr(nullptr, true);
    FIntegraFalta = TKRH_INTEGRA_FALTASMGR::CreateMgr(nullptr, true);
    FIntegraAumento = TKRH_INTEGRA_THIST_AUMMGR::CreateMgr(nullptr, true);
    return true;
}

TDateTime TUtilIntegracoes::BuscaDataUltimaExportacao(int prEmp, int prApiExp, int prTabela) {
    // A separate query object keeps this lookup from disturbing the set held by FIntegraLogEnvio.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDDATAHORAULTGERACAO from KRH_INTEGRA_LOG_ENVIO where BDCODEMP = " + IntToStr(prEmp) +
                       " and BDAPIEXP = " + IntToStr(prApiExp) + " and BDCODTAB = " + IntToStr(prTabela),
                   0);
    // A missing row and a row with a null date both give 0, which callers read as no finished
    // export.
    if (q->Eof() || q->FN("BDDATAHORAULTGERACAO").IsNull()) return 0;
    return q->FN("BDDATAHORAULTGERACAO").AsDateTime();
}

void TUtilIntegracoes::GravaExportacaoConcluida(int prEmp, int prApiExp, int prTabela, TDateTime prDataHora) {
    // Looks for the row of this company, platform and table first, so a repeated export updates
    // its date instead of adding a second row. The key columns are set only on append.
    FIntegraLogEnvio->SelectIntegracaoFinalizada(prEmp, prApiExp, prTabela);
    if (FIntegraLogEnvio->Eof()) {
        FIntegraLogEnvio->Append();
        FIntegraLogEnvio->SetCODEMP(prEmp);
        FIntegraLogEnvio->SetAPIEXP(prApiExp);
        FIntegraLogEnvio->SetCODTAB(prTabela);
    } else {
        FIntegraLogEnvio->Edit();
    }
    // This moment becomes the lower bound of the next audit-log search, so edits made from it
    // onwards are picked up next time.
    FIntegraLogEnvio->SetDATAHORAULTGERACAO(prDataHora);
    FIntegraLogEnvio->Post();
    FIntegraLogEnvio->Commit();
}

void TUtilIntegracoes::CarregaCodigosParaReenvio(int prEmp, int prApiExp, int prTabela, bool prExclusao) {
    std::string s = "select * from KRH_INTEGRA_LOG_REENVIO where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDAPIEXP = " + IntToStr(prApiExp) + " and BDCODTAB = " + IntToStr(prTabela);
    // With prExclusao only the entries flagged BDEXCLUIR = 1 are loaded.
    // AtualizaInfoExportacaoReenvio later searches this same set.
    if (prExclusao) s += " and BDEXCLUIR = 1";
    FIntegraLogReenvio->CommandText(s, 0);
}

std::string TUtilIntegracoes::fSelectBaseLog(int prEmp, int prTabela, TDateTime prDesde) {
    // Date and hour are separate columns, so the moment is split in two tests. For 9 March 2024
    // 14:30:00, rows dated after 03/09/2024 match, and rows of that day match when bdhorafinal is
    // at least 14:30:00. The >= keeps an edit made in that very second. Distinct reduces repeated
    // edits to one row per employee.
    std::string s =
        "select distinct tablog.bdcodemp, tablog.bdcodcol from tlog tablog"
        " left join ttela_sistema tela on (tela.bdcodtelasis = tablog.bdcodtelasis)"
        " where tablog.bdtipoacao in (0, 1, 2) and tablog.bdcodcol is not null"
        " and (tablog.bddata > " + DataUtilInteg(prDesde) +
        " or (tablog.bddata = " + DataUtilInteg(prDesde) + " and tablog.bdhorafinal >= " +
        QuotedStr(FormatDateTime("hh:nn:ss", prDesde)) + "))"
        " and tablog.bdcodemp = " + IntToStr(prEmp);
    // Each kind has its own list of audited screens. Raises and absences also narrow the action
    // type from 0, 1 or 2 to 2 alone. Any other kind gets no screen filter.
    switch (prTabela) {
        case tiColaboradores:
            s += " and tablog.bdcodtelasis IN (78, 648, 302, 174, 635, 362, 148, 656, 347, 213)";
            break;
        case tiOcorrenciasAumentos:
            s += " and tablog.bdtipoacao = 2 and tablog.bdcodtelasis in (295, 651)";
            break;
        case tiOcorrenciasFaltas:
            s += " and tablog.bdtipoacao = 2 and tablog.bdcodtelasis in (157, 601)";
            break;
        default: break;
    }
    return s + " ORDER BY  1 ASC ";
}

void TUtilIntegracoes::InsereCodAlteradosParaReenvioTLog(int prEmp, int prApiExp, int prTabela,
                                                         bool& prExisteExportacaoCompleta) {
    const TDateTime ultima = BuscaDataUltimaExportacao(prEmp, prApiExp, prTabela);
    // The flag tells the caller whether a finished export exists. When it is false there is no
    // date to search from, so no resend entry is created.
    prExisteExportacaoCompleta = ultima > 0;
    if (!prExisteExportacaoCompleta) return;
    const std::string s = fSelectBaseLog(prEmp, prTabela, ultima);
    SalvaTextoArquivoProjeto("Integracoes Log Alterações.sql", s);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(s, 0);
    TStringList comandos;
    // The company and employee codes of the row serve as the two unique codes of the resend entry.
    for (; !q->Eof(); q->Next())
        comandos.Add(TUtilIntegracoesQEV::RetornaComandoUpdIns(prEmp, prApiExp, prTabela,
                                                               q->FN("BDCODEMP").AsInteger(),
                                                               q->FN("BDCODCOL").AsInteger()));
    if (comandos.Count() == 0) return;
    // These commands run at once and do not pass through FSLAltReenvios, so the entries can be
    // loaded by CarregaCodigosParaReenvio afterwards. A failure is shown in a dialog and not
    // thrown; the flag stays true.
    const std::string erro = TDAOFactory::Executa_Script(comandos);
    if (!erro.empty())
        DlgErroOk("Erro ao carregar registros alterados para a realização da integração automática ^" +
                  TUtilIntegracoesQEV::GetDescricaoIntegracao(prApiExp) + "!\r\n\r\n" + erro);
}

void TUtilIntegracoes::AtualizaInfoExportacaoReenvio(int prEmp, int prApiExp, int prTabela, int prCodUnico1,
                                                     int prCodUnico2, bool prIntegradoComSucesso) {
    // The search covers only the set already loaded, so CarregaCodigosParaReenvio must come first.
    // With no open set the entry counts as absent.
    const bool existe = FIntegraLogReenvio->Active() &&
                        FIntegraLogReenvio->SearchKey("BDCODEMP;BDAPIEXP;BDCODTAB;BDCODUNICO1;BDCODUNICO2",
                                                      {Variant(prEmp), Variant(prApiExp), Variant(prTabela),
                                                       Variant(prCodUnico1), Variant(prCodUnico2)});
    std::string cmd;
    // A success removes an existing entry, a success without an entry needs no command, and a
    // failure inserts or refreshes the entry whether or not it existed.
    if (prIntegradoComSucesso && existe)
        cmd = TUtilIntegracoesQEV::RetornaComandoDel(prEmp, prApiExp, prTabela, prCodUnico1, prCodUnico2);
    else if (!prIntegradoComSucesso)
        cmd = TUtilIntegracoesQEV::RetornaComandoUpdIns(prEmp, prApiExp, prTabela, prCodUnico1, prCodUnico2);
    // Only queued here; nothing reaches the table until GravaAtualizacoesReenvios runs the list.
    if (!cmd.empty()) FSLAltReenvios.Add(cmd);
}

void TUtilIntegracoes::GravaAtualizacoesReenvios() {
    if (FSLAltReenvios.Count() == 0) return;
    const std::string erro = TDAOFactory::Executa_Script(FSLAltReenvios);
    // An error is reported in a dialog and not passed on, so the caller gets no sign of it.
    if (!erro.empty())
        DlgErroOk("Erro ao atualizar dados para reenvio de registros não integrados!\r\r" + erro);
}

void TUtilIntegracoes::ExcluiInfoExportacaoReenvio(int prEmp, int prApiExp, int prTabela) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Removes every resend entry of the company, platform and table at once. Commands still
    // waiting in FSLAltReenvios are not affected and would run later.
    q->CommandText("delete from KRH_INTEGRA_LOG_REENVIO where BDCODEMP = " + IntToStr(prEmp) +
                       " and BDAPIEXP = " + IntToStr(prApiExp) + " and BDCODTAB = " + IntToStr(prTabela),
                   1);
}

void TUtilIntegracoes::CarregaIntegraAumentoIntegrados(int prCodEmp, const std::string& prCodCol, int prApiExp,
                                                       const std::string& prRef) {
    std::string s = "select * from KRH_INTEGRA_THIST_AUM where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDAPIEXP = " + IntToStr(prApiExp) + CondicaoColUtilInteg(prCodCol);
    // The reference is text in yyyymm form: "202403" gives month 3 from position 4 and year 2024
    // from position 0. A part that is not a number makes StrToInt raise before the query runs.
    if (RefInformadaUtilInteg(prRef))
        s += " and extract(month from BDDATAHAUM) = " + IntToStr(StrToInt(prRef.substr(4, 2))) +
             " and extract(year from BDDATAHAUM) = " + IntToStr(StrToInt(prRef.substr(0, 4)));
    FIntegraAumento->CommandText(s, 0);
}

bool TUtilIntegracoes::LocalizaIntegraAumentoIntegrado(int prCodEmp, int prCodCol, int prCodHAum,
                                                       TDateTime prDataAum, int prApiExp, int& prCodExterno) {
    // Without a loaded set the answer is false, even if the table holds the raise. prCodExterno
    // keeps its incoming value on every false return.
    if (!FIntegraAumento->Active()) return false;
    // DateOf removes the time, matching how GravaIntegraAumento stores the date; a time left in
    // would stop equal days from matching.
    if (!FIntegraAumento->SearchKey("BDCODEMP;BDCODCOL;BDCODHAUM;BDDATAHAUM;BDAPIEXP",
                                    {Variant(prCodEmp), Variant(prCodCol), Variant(prCodHAum),
                                     Variant(DateOf(prDataAum)), Variant(prApiExp)}))
        return false;
    prCodExterno = FIntegraAumento->GetCODEXTERNO();
    return true;
}

void TUtilIntegracoes::GravaIntegraAumento(int prCodEmp, int prCodCol, int prCodHAum, TDateTime prDataAum,
                                           int prApiExp, int prCodExterno, TDateTime prDataHora) {
    int externo = 0;
    // A successful search leaves the set on the found record, which Edit then changes. The old
    // identifier read into externo is not used, since prCodExterno replaces it below.
    if (LocalizaIntegraAumentoIntegrado(prCodEmp, prCodCol, prCodHAum, prDataAum, prApiExp, externo)) {
        FIntegraAumento->Edit();
    } else {
        // Append needs an open set. If none was loaded, an empty one is opened; a loaded one is
        // kept so that later searches still see its rows.
        if (!FIntegraAumento->Active()) FIntegraAumento->CommandText("select first 0 * from KRH_INTEGRA_THIST_AUM", 0);
        FIntegraAumento->Append();
        FIntegraAumento->SetCODEMP(prCodEmp);
        FIntegraAumento->SetCODCOL(prCodCol);
        FIntegraAumento->SetCODHAUM(prCodHAum);
        FIntegraAumento->SetDATAHAUM(DateOf(prDataAum));
        FIntegraAumento->SetAPIEXP(prApiExp);
    }
    FIntegraAumento->SetCODEXTERNO(prCodExterno);
    FIntegraAumento->SetDATAHORAULTGERACAO(prDataHora);
    FIntegraAumento->Post();
    FIntegraAumento->CommitRetanning();
}

void TUtilIntegracoes::CarregaIntegraFaltasIntegrados(int prCodEmp, const std::string& prCodCol, int prApiExp,
                                                      const std::string& prRef) {
    std::string s = "select * from KRH_INTEGRA_FALTAS where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDAPIEXP = " + IntToStr(prApiExp) + CondicaoColUtilInteg(prCodCol);
    // Here the month is one number, so "202403" is compared whole with BDREFFAL instead of being
    // split into month and year.
    if (RefInformadaUtilInteg(prRef)) s += " and BDREFFAL = " + IntToStr(StrToInt(prRef));
    FIntegraFalta->CommandText(s, 0);
}

bool TUtilIntegracoes::LocalizaIntegraFaltasIntegrado(int prCodEmp, int prCodCol, int prRefFal, int prTipoFal,
                                                      TDateTime prDataFal, int prApiExp, int& prCodExterno) {
    if (!FIntegraFalta->Active()) return false;
    // The absence is identified by its reference month and type as well as employee, day and
    // platform, so two types on one day are separate records.
    if (!FIntegraFalta->SearchKey("BDCODEMP;BDCODCOL;BDREFFAL;BDTIPOFAL;BDDATAFAL;BDAPIEXP",
                                  {Variant(prCodEmp), Variant(prCodCol), Variant(prRefFal), Variant(prTipoFal),
                                   Variant(DateOf(prDataFal)), Variant(prApiExp)}))
        return false;
    prCodExterno = FIntegraFalta->GetCODEXTERNO();
    return true;
}

void TUtilIntegracoes::GravaIntegraFaltas(int prCodEmp, int prCodCol, int prRefFal, int prTipoFal,
                                          TDateTime prDataFal, int prApiExp, int prCodExterno, TDateTime prDataHora) {
    int externo = 0;
    // Same edit-or-append choice as GravaIntegraAumento: key fields are written only for a new
    // record, identifier and time in both cases.
    if (LocalizaIntegraFaltasIntegrado(prCodEmp, prCodCol, prRefFal, prTipoFal, prDataFal, prApiExp, externo)) {
        FIntegraFalta->Edit();
    } else {
        if (!FIntegraFalta->Active()) FIntegraFalta->CommandText("select first 0 * from KRH_INTEGRA_FALTAS", 0);
        FIntegraFalta->Append();
        FIntegraFalta->SetCODEMP(prCodEmp);
        FIntegraFalta->SetCODCOL(prCodCol);
        FIntegraFalta->SetREFFAL(prRefFal);
        FIntegraFalta->SetTIPOFAL(prTipoFal);
        FIntegraFalta->SetDATAFAL(DateOf(prDataFal));
        FIntegraFalta->SetAPIEXP(prApiExp);
    }
    FIntegraFalta->SetCODEXTERNO(prCodExterno);
    FIntegraFalta->SetDATAHORAULTGERACAO(prDataHora);
    FIntegraFalta->Post();
    FIntegraFalta->CommitRetanning();
}

std::string TUtilIntegracoes::fTrataBlobAcao(const std::string& prAcao) {
    // A text containing this phrase is discarded whole.
    if (prAcao.find("KALVO Social") != std::string::npos) return "";
    std::string s = prAcao;
    // Each call replaces all occurrences in the result of the call before, so the order below
    // matters.
    auto troca = [&s](const std::string& de, const std::string& para) { s = StringReplace(s, de, para, rfReplaceAll); };
    troca("\r", "");
    // The patterns with inner spaces must run before spaces are removed at the end. "Cargo....:
    // Ana" becomes "Cargo.: Ana", then "Cargo: Ana", then "Cargo:Ana".
    troca(". . .", ":");
    troca(".. . ..", ":");
    troca("....", ".");
    troca(".:", ":");
    troca(":.", ":");
    troca(" ", "");
    return s;
}

}  // namespace ondrel
