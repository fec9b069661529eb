/*
 * Builds the queries, JSON field lists and queue keys that upload leaves, leave reasons and
 * disease codes through the base class TClassKalvoSocial. The leave uploader holds a reason
 * uploader and, before a leave is saved, points it at that row's reason and runs it, unless the
 * batch already has the reason's key. The disease-code uploader works on its own and is not called
 * by the other two. Rows are chosen by the bound screen edits or, without them, by FFiltroSQL, so
 * the edits or the filter must be set before the query is built.
 */
#include "web/uClassKalvoSocial_Afastamento.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uEdits_QEV.h"
#include "framework/uPublicas.h"
#include "safety/uDoencaCIDDBMGR.h"

namespace ondrel {

namespace {

// The initializer runs during static initialization, so the name is registered without an explicit
// call. The factory ignores the component it is given and builds the uploader with a null owner,
// which leaves the returned unique_ptr as the one that deletes it.
const bool kKalvoAfastamentoRegistrado = [] {
    RegistraUploadKalvoSocial("TClassKalvoSocial_Afastamento", [](TComponent*) -> std::unique_ptr<IUploadKalvoSocial> {
        return std::make_unique<TClassKalvoSocial_Afastamento>(nullptr);
    });
    return true;
}();

// The digits of a date column's text, as the queue keys write dates.
std::string AfastamentoDigitosData(TDAOFactory& prMgr, const char* prCampo) {
    // A column missing from the query and a null date both give an empty text instead of an error.
    // 5 March 2024 gives "05032024": day first, with leading zeros.
    TField* f = prMgr.FindField(prCampo);
    if (!f || f->IsNull()) return "";
    return FormatDateTime("ddmmyyyy", f->AsDateTime());
}

}  // namespace

TClassKalvoSocial_MotivoAfastamento::TClassKalvoSocial_MotivoAfastamento(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Motivos de afastamento (situação)", "json_motivo_afastamento.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

std::string TClassKalvoSocial_MotivoAfastamento::GetSQLEndpoint() const {
    // {FILTRO_COL} must be replaced before the statement can run. The condition put there is the
    // whole WHERE clause and has to use the alias PS.
    return "select PS.BDCODSIT, PS.BDDESCSIT, PS.BDCARENSIT, PS.BDGRUPOSIT, PS.BDCODMOTESSIT from KRH_BASE_TPREPSIT PS "
           "where {FILTRO_COL} order by PS.BDCODSIT";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_MotivoAfastamento::GetCamposJSON() const {
    return {{"BDCODSIT", "motivoId"},
            {"BDDESCSIT", "descricao"},
            {"BDCARENSIT", "carencia"},
            {"BDGRUPOSIT", "estabilidadeGrupo"},
            {"BDCODMOTESSIT", "motivoESocialId"}};
}

TDAOFactory& TClassKalvoSocial_MotivoAfastamento::GetMgrRegistros() { return *FMgr; }

bool TClassKalvoSocial_MotivoAfastamento::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    // The description is checked only when saving and only with a row at hand; any other
    // notification, or an empty result, passes.
    if (prTipo != tnkalvoGravacao || FMgr->IsEmpty()) return true;
    // Trimming makes a description of spaces alone count as missing. The row is then reported with
    // its code and refused by returning false.
    if (!Trim(FMgr->FN("BDDESCSIT").AsString()).empty()) return true;
    AddErro("[" + GetDescricao() + "] Descrição não informada: Situação " + FMgr->FN("BDCODSIT").AsString() +
            ". Registro não será enviado para o KALVO Social");
    return false;
}

int TClassKalvoSocial_MotivoAfastamento::GetCodSitAtu() {
    if (!CodigoSituacao) return 0;
    // a code reaches SQL only as a whole number: an empty or non-numeric edit reads no text
    if (CodigoSituacao->ValorInformado()) {
        // The edit's number also replaces the remembered code. If the edit holds 7 and is then
        // emptied, the next call still returns 7 until Clear is called.
        FCodSitAtu = CodigoSituacao->ValorInteger();
        return FCodSitAtu;
    }
    // 0 doubles as "nothing remembered yet", so an empty table is queried again on the next call.
    if (FCodSitAtu == 0) {
        TSQLMGRDoPool q;
        q->CommandText("select MAX(BDCODSIT) BDCODSIT from KRH_BASE_TPREPSIT", 0);
        // MAX over an empty table still returns one row, holding null, so testing IsEmpty alone
        // would not catch that case.
        FCodSitAtu = q->IsEmpty() || q->FN("BDCODSIT").IsNull() ? 0 : q->FN("BDCODSIT").AsInteger();
    }
    return FCodSitAtu;
}

std::string TClassKalvoSocial_MotivoAfastamento::GetSQLRegistros() const {
    if (!CodigoSituacao) return TClassKalvoSocial::GetSQLRegistros();
    // GetCodSitAtu may store the code it finds, while this override is const; the cast lets the
    // query builder share that memory. Building the SQL can therefore change FCodSitAtu.
    const int cod = const_cast<TClassKalvoSocial_MotivoAfastamento*>(this)->GetCodSitAtu();
    // The edit's code takes the place of FFiltroSQL here, it is not added to it. When no code is
    // found the condition becomes ps.BDCODSIT = 0.
    return StringReplace(GetSQLEndpoint(), "{FILTRO_COL}", " ps.BDCODSIT = " + IntToStr(cod), {rfReplaceAll});
}

std::string TClassKalvoSocial_MotivoAfastamento::GetChaveIndArq() {
    // TClassKalvoSocial_Afastamento::OnBeforeExecuteGravacaoRegistro writes this same key by hand
    // to see whether the reason is already in the batch. Change both together, or the lookup will
    // no longer match.
    return "MSIT." + IntToStr(WP_PERSONALIZACAO_CODIGO) + "." + FMgr->FN("BDCODSIT").AsString();
}

TClassKalvoSocial_Afastamento::TClassKalvoSocial_Afastamento(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Afastamentos (situações)", "json_afastamento.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")),
      FMotivo(new TClassKalvoSocial_MotivoAfastamento(this)) {
    (void)kKalvoAfastamentoRegistrado;
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
}

void TClassKalvoSocial_Afastamento::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    // The reason uploader must carry the same origin as the leave, since it is run from within the
    // leave's own upload.
    FMotivo->SetOrigem(prOrigem);
}

std::string TClassKalvoSocial_Afastamento::GetSQLEndpoint() const {
    // The inner join on TEMPRESAS drops a leave whose company is not registered, while the left
    // joins keep a leave that lacks an employee, doctor, disease or earlier leave. The NOT EXISTS
    // keeps the link with the latest earlier date, then the highest company, then the highest
    // employee: with links to 10 January and 2 March, only the March one stays. Without it a leave
    // with two links would come out twice. The brackets around {FILTRO_COL} stop an OR in the
    // condition from bypassing the BDKALVO test.
    return "select SIT.BDCODEMP, coalesce(EMP.BDCODWEB, SIT.BDCODEMP) BDCODEMPKALVO, COL.BDIDKALVO, SIT.BDCODCOL, SIT.BDCODSIT, "
           "SIT.BDCODSITAUX, SIT.BDDATAINISEFIP, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, MED.BDIDKALVO BDIDMEDKALVO, "
           "SIT.BDCODMED, SIT.BDDATAESTAB, SIT.BDDIASSIT, SIT.BDTIPOACID, DOE.BDCODTCID, SIT.BDDIASATESTADO, "
           "SIT.BDDATAINIATESTADOAUX, SIT.BDDIASATESTADOAUX, SIT.BDDATAFIMATESTADOAUX, SIT.BDDATAPERICIASIT, "
           "SIT.BDNBENEFICIOSIT, SIT.BDBENEFDEFERIDO, SIT.BDDATAPARTOSIT, SIT.BDCODSINTRAB, SIT.BDOBSERVACAO, "
           "case when LNK.BDCODEMP is null then 'FALSE' else 'TRUE' end BDAFASTDECORRENTE, SITDEC.BDIDKALVO BDIDKALVODEC, SITDEC.BDCODSIT BDCODSITDEC, "
           "PSDEC.BDDESCSIT BDDESCSITDEC, "
           "SITDEC.BDDATAINIATESTADOAUX BDDATAINIATES, SITDEC.BDDIASATESTADOAUX BDQTDDIASATESTADO, "
           "SITDEC.BDDATAFIMATESTADOAUX BDDATAFIMATES "
           "from KRH_EMP_TSITCOL SIT "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = SIT.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = SIT.BDCODEMP and COL.BDCODCOL = SIT.BDCODCOL) "
           "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = SIT.BDCODMED) "
           "left join KRH_BASE_TDOENCAS DOE on (DOE.BDCODDOE = SIT.BDCODDOE) "
           // a leave follows from an earlier one through its links; the history is the latest of them
           "left join KRH_EMP_TSITCOL_DEC LNK on (LNK.BDCODEMP = SIT.BDCODEMP and LNK.BDCODCOL = SIT.BDCODCOL and "
           "LNK.BDDATAINISEFIP = SIT.BDDATAINISEFIP and not exists (select 1 from KRH_EMP_TSITCOL_DEC L2 where "
           "L2.BDCODEMP = LNK.BDCODEMP and L2.BDCODCOL = LNK.BDCODCOL and L2.BDDATAINISEFIP = LNK.BDDATAINISEFIP and "
           "(L2.BDDATAINISEFIPDEC > LNK.BDDATAINISEFIPDEC or (L2.BDDATAINISEFIPDEC = LNK.BDDATAINISEFIPDEC and "
           "(L2.BDCODEMPDEC > LNK.BDCODEMPDEC or (L2.BDCODEMPDEC = LNK.BDCODEMPDEC and L2.BDCODCOLDEC > "
           "LNK.BDCODCOLDEC)))))) "
           "left join KRH_EMP_TSITCOL SITDEC on (SITDEC.BDCODEMP = LNK.BDCODEMPDEC and SITDEC.BDCODCOL = "
           "LNK.BDCODCOLDEC and SITDEC.BDDATAINISEFIP = LNK.BDDATAINISEFIPDEC) "
           "left join KRH_BASE_TPREPSIT PSDEC on (PSDEC.BDCODSIT = SITDEC.BDCODSIT) "
           "where upper(EMP.BDKALVO) = 'TRUE' and ({FILTRO_COL}) "
           "order by SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISEFIP";
}

std::string TClassKalvoSocial_Afastamento::GetFiltroSelecao() const {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FCodEmp->GetSQLMultiSelectString("SIT.BDCODEMP");
    // Without a company selection the narrower edits are ignored too, and GetSQLRegistros then
    // reads the leaves of all enabled companies.
    if (f.empty()) return f;
    // each narrower condition only when its edit holds a value and every wider one went in
    if (!CodigoColaborador || !CodigoColaborador->ValorInformado()) return f;
    f += " AND SIT.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    // The reason counts only once an employee is given, and the start date only once a reason is
    // given. Employee 25 with a date but no reason filters by company and employee alone.
    if (!CodigoMotivo || !CodigoMotivo->ValorInformado()) return f;
    const std::string sit = IntToStr(CodigoMotivo->ValorInteger());
    // A leave matches on either of its two situation columns. The outer brackets are needed
    // because AND binds tighter than OR: without them, the second half would match leaves of other
    // employees and companies.
    f += " AND ((SIT.BDCODSIT = " + sit + ") or (SIT.BDCODSITAUX = " + sit + "))";
    if (!DataIniSefip || DataIniSefip->GetData_Americano().empty()) return f;
    return f + " AND SIT.BDDATAINISEFIP = " + QuotedStr(DataIniSefip->GetData_Americano());
}

std::string TClassKalvoSocial_Afastamento::GetSQLRegistros() const {
    if (!FCodEmp) return TClassKalvoSocial::GetSQLRegistros();
    const std::string f = GetFiltroSelecao();
    // An empty condition would leave "()" in the statement, which is not valid SQL, so "1 = 1"
    // fills the place and filters nothing.
    return StringReplace(GetSQLEndpoint(), "{FILTRO_COL}", f.empty() ? std::string("1 = 1") : f, {rfReplaceAll});
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Afastamento::GetCamposJSON() const {
    // The left name is the column of GetSQLEndpoint and the right one the JSON key, so a column
    // renamed there must be renamed here. BDDATAESTAB is listed twice and feeds two keys. The
    // company goes out under its web code when it has one, else under its local code.
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDIDKALVO", "FuncionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDCODSIT", "motivoId"},
            {"BDDATAINISEFIP", "lancamentoDataInicial"},
            {"BDDATAINISIT", "inicioAfastamento"},
            {"BDDATAFIMSIT", "fimAfastamento"},
            {"BDIDMEDKALVO", "medicoId"},
            {"BDCODMED", "vMedicoId"},
            {"BDDATAESTAB", "estabilidade"},
            {"BDDIASSIT", "diasAfastado"},
            {"BDTIPOACID", "tipoAcidente"},
            {"BDCODTCID", "codigoCid"},
            {"BDDIASATESTADO", "qtdDiasAtestado"},
            {"BDDATAINIATESTADOAUX", "inicioAtestado"},
            {"BDDIASATESTADOAUX", "diasAtestado"},
            {"BDDATAFIMATESTADOAUX", "atestadoDataFinal"},
            {"BDAFASTDECORRENTE", "ehRecorrente"},
            {"BDDATAPERICIASIT", "afastamentoDataPericia"},
            {"BDNBENEFICIOSIT", "afastamentoNumeroBeneficio"},
            {"BDBENEFDEFERIDO", "ehDeferido"},
            {"BDDATAPARTOSIT", "dataParto"},
            {"BDDATAESTAB", "estabilidadeDataFinal"},
            {"BDCODSINTRAB", "sindicatoId"},
            {"BDOBSERVACAO", "observacao"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Afastamento::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"},
            {"BDCODSITAUX", "motivoId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDDATAINISEFIP", "lancamentoDataInicial"}};
}

TDAOFactory& TClassKalvoSocial_Afastamento::GetMgrRegistros() { return *FMgr; }

void TClassKalvoSocial_Afastamento::OnBeforeExecuteGravacaoRegistro() {
    // the leave's reason reaches the web product before the leave
    if (FDadosIniciais) return;
    // A null situation is read as 0, and 0 means there is no reason to send ahead of the leave.
    const int sit = FMgr->FN("BDCODSIT").IsNull() ? 0 : FMgr->FN("BDCODSIT").AsInteger();
    // Many leaves in a batch can share one reason, and this test keeps it from being sent again
    // for each of them. With situation 12 the key looked up ends in ".12".
    if (sit == 0 || JaNoLote(TClassKalvoSocial_MotivoAfastamento::kCodigoTipo,
                             "MSIT." + IntToStr(WP_PERSONALIZACAO_CODIGO) + "." + IntToStr(sit)))
        return;
    // The same reason uploader serves row after row, so its filter is overwritten each time. The
    // filter takes effect only while CodigoSituacao is unbound on that object, because a bound
    // edit wins in its GetSQLRegistros.
    FMotivo->FFiltroSQL = " ps.BDCODSIT = " + IntToStr(sit);
    // The batch flag and the filter must both be set before the call below, which uses them.
    FMotivo->FEnvioEmLote = true;
    FMotivo->GravaTabelaKalvoSocial();
}

std::string TClassKalvoSocial_Afastamento::GetChaveIndArq() {
    const std::string emp = FMgr->FN("BDCODEMP").AsString();
    // Initial data is keyed by company alone, with % in the other three places: company 1 gives
    // "SIT.1.%.%.%".
    if (FDadosIniciais) return "SIT." + emp + ".%.%.%";
    // Employee 25 of company 1 in situation 3 from 5 March 2024 gives "SIT.1.25.3.05032024". The
    // date is BDDATAINISIT, not the BDDATAINISEFIP by which the links and the date filter work.
    return "SIT." + emp + "." + FMgr->FN("BDCODCOL").AsString() + "." + FMgr->FN("BDCODSIT").AsString() + "." +
           AfastamentoDigitosData(*FMgr, "BDDATAINISIT");
}

bool TClassKalvoSocial_Afastamento::NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave,
                                                               std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
    (void)prColuna;
    // The two flags are stored as the text TRUE or FALSE but sent as 1 or 0. Case and outer spaces
    // do not matter, and whatever is not TRUE becomes "0". For other keys the text is left as it
    // came and false is returned.
    if (prTipo == tnkalvoGravacao && (prChave == "ehDeferido" || prChave == "ehRecorrente")) {
        const char* campo = prChave == "ehDeferido" ? "BDBENEFDEFERIDO" : "BDAFASTDECORRENTE";
        prTexto = UpperCase(Trim(FMgr->FN(campo).AsString())) == "TRUE" ? "1" : "0";
        return true;
    }
    return false;
}

std::vector<std::string> TClassKalvoSocial_Afastamento::GetCamposOutros() const {
    // A name added here also needs a branch in NotifyEventKalvoSocialOutros, which returns false
    // for names it does not know.
    return {"historicoItem_afastamentoId",       "historicoItem_codigoSituacao",
            "historicoItem_codigoDescricaoSituacao", "historicoItem_AtestadoDataInicial",
            "historicoItem_AtestadoQtdDias",     "historicoItem_AtestadoDataFinal"};
}

bool TClassKalvoSocial_Afastamento::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                                 TTypeNotifyKalvoSocial) {
    // the history item: the earlier leave this one follows from, only when it follows from one
    prTexto = "null";
    // A leave that follows from no other still answers true, so its history keys go out as null.
    if (UpperCase(Trim(FMgr->FN("BDAFASTDECORRENTE").AsString())) != "TRUE") return true;
    // Both helpers change prTexto only for a usable value, so the "null" set above stays when the
    // column is null, zero or negative.
    auto inteiro = [&](const char* prCampo) {
        TField& f = FMgr->FN(prCampo);
        if (!f.IsNull() && f.AsInteger() > 0) prTexto = IntToStr(f.AsInteger());
    };
    auto data = [&](const char* prCampo) {
        TField& f = FMgr->FN(prCampo);
        if (!f.IsNull() && double(f.AsDateTime()) > 0) prTexto = FormatDateTime("dd/mm/yyyy", f.AsDateTime());
    };
    if (prChave == "historicoItem_afastamentoId")
        inteiro("BDIDKALVODEC");
    else if (prChave == "historicoItem_codigoSituacao")
        inteiro("BDCODSITDEC");
    else if (prChave == "historicoItem_codigoDescricaoSituacao")
        prTexto = FMgr->FN("BDDESCSITDEC").AsString();
    else if (prChave == "historicoItem_AtestadoDataInicial")
        data("BDDATAINIATES");
    else if (prChave == "historicoItem_AtestadoQtdDias") {
        // Only null is tested here, so a count of 0 days is sent as "0", unlike the codes above.
        if (!FMgr->FN("BDQTDDIASATESTADO").IsNull()) prTexto = FMgr->FN("BDQTDDIASATESTADO").AsString();
    } else if (prChave == "historicoItem_AtestadoDataFinal")
        data("BDDATAFIMATES");
    else
        return false;
    return true;
}

TClassKalvoSocial_Afastamento_CID::TClassKalvoSocial_Afastamento_CID(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "CID (Cadastro Internacional de Doenças)", "json_afastamento_cid.php"),
      FMgr(TDoencaCIDMGR::CreateMgr(this, false)) {}

std::string TClassKalvoSocial_Afastamento_CID::GetSQLRegistros() const {
    TStringList l;
    // The select list must keep BDCODDOE although it is not sent: OnBeforeExecuteGravacaoRegistro
    // reads it to build the row's filter.
    for (const char* linha : {"SELECT ", "CID.BDCODDOE, ", "CID.BDCODTCID, ", "CID.BDDESCDOE ", "FROM KRH_BASE_TDOENCAS CID "})
        l.Add(linha);
    // A bound edit decides alone: with nothing selected in it, no WHERE is written and all
    // diseases are read, even if FFiltroSQL holds a condition.
    if (CodigoCID) {
        const std::string cond = CodigoCID->GetSQLMultiSelectString("CID.BDCODDOE");
        if (!cond.empty()) {
            l.Add("WHERE ");
            l.Add(cond);
        }
    } else if (!Trim(FFiltroSQL).empty()) {
        l.Add("WHERE ");
        l.Add(FFiltroSQL);
    }
    return l.Text();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Afastamento_CID::GetCamposJSON() const {
    return {{"BDCODTCID", "codigoCidESocial"}, {"BDDESCDOE", "descricao"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Afastamento_CID::GetCamposExclusao() const {
    return {{"BDCODTCID", "codigoCidESocial"}};
}

TDAOFactory& TClassKalvoSocial_Afastamento_CID::GetMgrRegistros() { return *FMgr; }

void TClassKalvoSocial_Afastamento_CID::OnBeforeExecuteGravacaoRegistro() {
    // Initial data goes out as a list and keeps its filter as it is. Otherwise the filter is
    // narrowed to the current disease.
    if (FDadosIniciais) {
        SetGerarComoLista(true);
        return;
    }
    const int doe = FMgr->FN("BDCODDOE").IsNull() ? 0 : FMgr->FN("BDCODDOE").AsInteger();
    // The new filter reaches the SQL only while CodigoCID is unbound, and it stays on the object
    // after this row.
    if (doe != 0) FFiltroSQL = " CID.BDCODDOE = " + IntToStr(doe);
}

std::string TClassKalvoSocial_Afastamento_CID::GetChaveIndArq() {
    // The key is built from the code sent to the web product, BDCODTCID, not from the local
    // BDCODDOE.
    return "AFASTAMENTO_CID.." + FMgr->FN("BDCODTCID").AsString();
}

}  // namespace ondrel
