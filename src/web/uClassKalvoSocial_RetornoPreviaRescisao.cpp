/*
 * Sends termination forecasts to the web product, each as one JSON record with its pay items
 * nested in it. One SELECT lists the forecasts; for each row, a second one reads the pay items
 * into FClassJson, which turns them into the "aVerba" array. The row hooks work on the current row
 * of FDAOPrevResc, so it must not move while a record is being built. Each forecast sent also
 * queues an update that marks its calculated requests as sent, which is what SomenteNaoEnviados
 * later tests.
 */
#include "web/uClassKalvoSocial_RetornoPreviaRescisao.h"

#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "web/uKalvoJSON.h"

namespace ondrel {

// The prefix "O" comes from 2 upwards, and the rest is judged after taking 2 away. So 0 gives "P",
// 1 gives "D", 2 gives "OP" and 3 gives "OD"; 4 leaves 2, which is not 1, and gives "OP".
std::string TaVerbaPreviaRescisao::TipoDoDesconto(int prDesconto) {
    std::string t = prDesconto >= 2 ? "O" : "";
    t += (prDesconto > 1 ? prDesconto - 2 : prDesconto) == 1 ? "D" : "P";
    return t;
}

// BDVERBAS is a typed null that only holds the place of the pay items, filled in later by the
// special item hook. The two FGTS amounts are coalesced one by one, since a null in either would
// make the whole sum null. The left joins keep a forecast that has no reason or no forecast
// payroll.
std::string TretornaPreviaRescisao_php::GetSQLDadosSemVerbas(bool prSomenteNaoEnviados, const std::string& prFiltro) {
    std::string s =
        "select cast(" + IntToStr(WP_PERSONALIZACAO_CODIGO) +
        " as integer) BDCODCLI, P.BDCODEMP, coalesce(EMP.BDCODWEB, P.BDCODEMP) BDCODEMPWEB, P.BDCODCOL, "
        "P.BDCODPRES, P.BDDATARESCISAOPREV, P.BDSALDOFGTSPREV, cast(null as varchar(1)) BDVERBAS, "
        "coalesce(F.BDFGTSFN, 0) + coalesce(F.BDFGTS13FN, 0) BDFGTSMES, PRES.BDPERCMULTAFGTS, "
        "coalesce(PRES.BDGRRFPRES, 0) BDGRRFPRES "
        "from KRH_EMP_TRESCISAO_PREVIA P "
        "join TEMPRESAS EMP on (EMP.BDCODEMP = P.BDCODEMP) "
        "left join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = P.BDCODPRES) "
        "left join KRHF_EMP_TFOLHANORMAL_PREV_RESC F on (F.BDCODEMP = P.BDCODEMP and F.BDCODCOL = P.BDCODCOL and "
        "F.BDREFFN = P.BDREFRESCISAOPREV) "
        "where upper(trim(EMP.BDKALVO)) = 'TRUE'";
    // An exists test, unlike a join, does not repeat a forecast that has several requests. A null
    // BDPROCESSADO counts as not calculated and a null BDENVIADO as not sent.
    if (prSomenteNaoEnviados)
        s += " and exists (select 1 from KHRF_EMP_CALC_AUTO_PREV_RESC Q where Q.BDCODEMP = P.BDCODEMP and "
             "Q.BDCODCOL = P.BDCODCOL and upper(coalesce(Q.BDPROCESSADO, 'FALSE')) = 'TRUE' and "
             "upper(coalesce(Q.BDENVIADO, 'FALSE')) <> 'TRUE')";
    // The parentheses keep an "or" in the condition from bypassing the tests before it.
    if (!Trim(prFiltro).empty()) s += " and (" + prFiltro + ")";
    return s + " order by P.BDCODEMP, P.BDCODCOL";
}

// The first sort key puts references up to the payroll month ahead of later ones; the second
// negates the earlier ones so that the latest of them comes first. For month 202405, references
// 202401, 202403 and 202408 give 202403; with only 202408 and 202410 the result is 202408. Without
// any reference the kind is 0.
std::string TretornaPreviaRescisao_php::GetSQLDadosSomenteVerbas(const std::string& prFiltro) {
    // the kind in force in the month, else the first one after it
    return "select V.BDCODVER, VB.BDDESCVER, V.BDREFVFNPR, V.BDVALVFNPR, "
           "coalesce((select first 1 R.BDTIPOCODVER from KRH_BASE_TVERBAS_REF R where R.BDCODVER = V.BDCODVER "
           "order by iif(R.BDREFVER <= V.BDREFFN, 0, 1), iif(R.BDREFVER <= V.BDREFFN, -R.BDREFVER, R.BDREFVER)), 0) "
           "bdDESCONTO "
           "from KRH_EMP_TRESCISAO_PREVIA P "
           "join KRHF_EMP_TVERBAFN_PREV_RESC V on (V.BDCODEMP = P.BDCODEMP and V.BDCODCOL = P.BDCODCOL and "
           "V.BDREFFN = P.BDREFRESCISAOPREV) "
           "left join KRH_BASE_TVERBAS VB on (VB.BDCODVER = V.BDCODVER)" +
           (Trim(prFiltro).empty() ? std::string() : " where " + prFiltro) + " order by V.BDCODVER";
}

// Keeps the order in which the items were added, which is the pay item code order of the SELECT.
// With no items the result is an empty array.
std::string TretornaPreviaRescisao_php::GetJSONVerbas() const {
    TJSONKalvo a = TJSONKalvo::array();
    for (const TaVerbaPreviaRescisao& v : FVerbas)
        a.push_back({{"verbaId", v.verbaId},
                     {"descricao", v.descricao},
                     {"referencia", KalvoMoedaJSON(v.referencia)},
                     {"valor", KalvoMoedaJSON(v.valor)},
                     {"tipo", v.tipo}});
    return KalvoDump(a);
}

// Two managers are needed because the pay items are read while the forecasts are still being
// walked; sharing one would lose the current forecast.
TClassKalvoSocial_RetornoPreviaRescisao::TClassKalvoSocial_RetornoPreviaRescisao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Prévia de rescisão", "retornaPreviaRescisao.php"),
      FDAOPrevResc(TSQLMGR::CreateMgr(this)),
      FDAOVerbas(TSQLMGR::CreateMgr(this)) {}

TClassKalvoSocial_RetornoPreviaRescisao::~TClassKalvoSocial_RetornoPreviaRescisao() = default;

// FFiltroSQL wins over the screen's edits and must use the aliases P or EMP. An employee without a
// company is ignored, which leaves the condition empty.
std::string TClassKalvoSocial_RetornoPreviaRescisao::GetFiltroSelecao() const {
    if (!Trim(FFiltroSQL).empty()) return FFiltroSQL;
    if (!EditInformado(FCodEmp)) return "";
    std::string f = "P.BDCODEMP = " + EditInteiro(FCodEmp);
    if (EditInformado(CodigoColaborador)) f += " and P.BDCODCOL = " + EditInteiro(CodigoColaborador);
    return f;
}

// SomenteNaoEnviados is read when the SQL is built, so it must be set before the upload starts. It
// adds to the condition and does not replace it.
std::string TClassKalvoSocial_RetornoPreviaRescisao::GetSQLRegistros() const {
    return TretornaPreviaRescisao_php::GetSQLDadosSemVerbas(SomenteNaoEnviados, GetFiltroSelecao());
}

// BDCODEMP, BDCODPRES and BDGRRFPRES are selected but not sent: the record key, the pay item
// query, the update of the requests and the guide test need them.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_RetornoPreviaRescisao::GetCamposJSON() const {
    return {{"BDCODCLI", "clienteId"},
            {"BDCODEMPWEB", "empresaId"},
            {"BDCODCOL", "vId"},
            {"BDDATARESCISAOPREV", "dataRescisao"},
            {"BDSALDOFGTSPREV", "saldoFGTS"},
            {"BDVERBAS", "aVerba"},
            {"BDFGTSMES", "fgtsMes"},
            {"BDPERCMULTAFGTS", "multaFgts"}};
}

TDAOFactory& TClassKalvoSocial_RetornoPreviaRescisao::GetMgrRegistros() { return *FDAOPrevResc; }

// Queues one update per forecast, using the same BDPROCESSADO test as the SELECT of the forecasts
// not yet sent.
void TClassKalvoSocial_RetornoPreviaRescisao::OnBeforeExecuteGravacaoRegistro() {
    // Only the requests already calculated: one that arrived after this forecast was made still
    // waits for its own forecast, which marking it now would keep from ever going back.
    FListaGravaCadastro.push_back("update KHRF_EMP_CALC_AUTO_PREV_RESC set BDENVIADO = TRUE where BDCODEMP = " +
                                  IntToStr(FDAOPrevResc->FN("BDCODEMP").AsInteger()) +
                                  " and BDCODCOL = " + IntToStr(FDAOPrevResc->FN("BDCODCOL").AsInteger()) +
                                  " and upper(coalesce(BDPROCESSADO, 'FALSE')) = 'TRUE'");
}

// Company 3, employee 15, reason 2 and 31 May 2024 give "PREVRESC.3.15.2.20240531", so a forecast
// with another date or reason gets another key. A null date leaves the key ending in a point.
std::string TClassKalvoSocial_RetornoPreviaRescisao::GetChaveIndArq() {
    TField& data = FDAOPrevResc->FN("BDDATARESCISAOPREV");
    return "PREVRESC." + FDAOPrevResc->FN("BDCODEMP").AsString() + "." + FDAOPrevResc->FN("BDCODCOL").AsString() +
           "." + FDAOPrevResc->FN("BDCODPRES").AsString() + "." +
           (data.IsNull() ? std::string() : FormatDateTime("yyyymmdd", data.AsDateTime()));
}

bool TClassKalvoSocial_RetornoPreviaRescisao::NotifyEventKalvoSocialItem(const std::string& prColuna,
                                                                         const std::string& prChave,
                                                                         std::string& prTexto,
                                                                         TTypeNotifyKalvoSocial) {
    if (prChave == "saldoFGTS" || prChave == "multaFgts") {
        // the balance and the fine go only where the setting makes an FGTS guide
        const int guia = FDAOPrevResc->FN("BDGRRFPRES").AsInteger();
        // JSON numbers need a decimal point, so "1234,56" becomes "1234.56"; the text must come
        // without thousands separators. With guide 0, also used when the reason is missing, both
        // values go as "0".
        prTexto = guia == 1 || guia == 2 ? StringReplace(prTexto, ",", ".", {rfReplaceAll}) : std::string("0");
        return true;
    }
    // The FGTS of the month is sent whatever the guide setting is, so only its decimal separator
    // changes.
    if (prChave == "fgtsMes") {
        prTexto = StringReplace(prTexto, ",", ".", {rfReplaceAll});
        return true;
    }
    if (prChave == "dataRescisao") {
        TField& f = FDAOPrevResc->FN(prColuna);
        // A missing date goes as the word null, not as an empty text.
        prTexto = f.IsNull() ? std::string("null") : FormatDateTime("yyyy-mm-dd", f.AsDateTime());
        return true;
    }
    return false;
}

bool TClassKalvoSocial_RetornoPreviaRescisao::NotifyEventKalvoSocialEspecialItem(const std::string&,
                                                                                 const std::string& prChave,
                                                                                 std::string& prJSON,
                                                                                 TTypeNotifyKalvoSocial) {
    if (prChave != "aVerba") return false;
    // FClassJson is shared by all the records; without this the items of the previous forecast
    // would go out again in this one.
    FClassJson.ClearVerbas();
    // the same text but for the codes each time: the prepared form is reused
    FDAOVerbas->CommandText(TretornaPreviaRescisao_php::GetSQLDadosSomenteVerbas(
                                "P.BDCODEMP = " + IntToStr(FDAOPrevResc->FN("BDCODEMP").AsInteger()) +
                                " and P.BDCODCOL = " + IntToStr(FDAOPrevResc->FN("BDCODCOL").AsInteger())),
                            0);
    TaVerbaPreviaRescisao v;
    for (FDAOVerbas->First(); !FDAOVerbas->Eof(); FDAOVerbas->Next()) {
        // The same variable serves every row, so it is reset before being filled; AddVerba stores
        // a copy.
        v.Clear();
        v.verbaId = FDAOVerbas->FN("BDCODVER").AsInteger();
        v.descricao = FDAOVerbas->FN("BDDESCVER").AsString();
        v.referencia = FDAOVerbas->FN("BDREFVFNPR").AsCurrency();
        v.valor = FDAOVerbas->FN("BDVALVFNPR").AsCurrency();
        v.tipo = TaVerbaPreviaRescisao::TipoDoDesconto(FDAOVerbas->FN("BDDESCONTO").AsInteger());
        FClassJson.AddVerba(v);
    }
    // The list stays filled after this, so GetClassJson shows the items of the last forecast
    // built.
    prJSON = FClassJson.GetJSONVerbas();
    return true;
}

}  // namespace ondrel
