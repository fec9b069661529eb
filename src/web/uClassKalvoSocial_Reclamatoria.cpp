/*
 * Selects trade unions and labour lawsuits for upload to the web product, both limited to
 * companies enabled for it. For unions, the selection is turned into a condition, the manager
 * receives the reference period and the SELECT is built from that condition. For lawsuits, the
 * file-type code is looked up in the catalogue before the rows are queued, and date fields are
 * formatted as each item is written.
 */
#include "web/uClassKalvoSocial_Reclamatoria.h"

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "unions_benefits/uSindTrabDBMGR.h"

namespace ondrel {

// The cross join pairs every union with every enabled company: 3 unions and 2 companies make 6
// pairs. The subquery picks the union's latest reference not after the session's W_ANOMES; with
// 202403, a reference of 202401 is chosen over 202405. A null or blank W_ANOMES becomes 999999,
// which lets the newest one through. A union without a reference still appears, with the REF
// columns null.
std::string Tjson_sindicato_php::GetSQLDadosCadastro(const std::string& prFiltro) {
    return "select SIND.BDCODSINTRAB, EMP.BDCODEMP, coalesce(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO, "
           "SIND.BDDESCSINTRAB, SIND.BDCNPJSINTRAB, SIND.BDLOGRSINTRAB, SIND.BDENDSINTRAB, SIND.BDNROSINTRAB, "
           "SIND.BDCOMPLSINTRAB, SIND.BDBAISINTRAB, SIND.BDCODCID, SIND.BDCEPSINTRAB, SIND.BDEMAILSINTRAB, "
           "SIND.BDSITESINTRAB, SIND.BDDDDSINTRAB, SIND.BDFONESINTRAB, REF.BDDATBASEST, REF.BDESTABST, "
           "REF.BDPISOSAL, REF.BDPERCNOTST, REF.BDSALMINGAR, REF.BDINATIVO "
           "from KRH_BASE_TSINDTRAB SIND cross join TEMPRESAS EMP "
           "left join KRH_BASE_TSINDTREF REF on (REF.BDCODSINTRAB = SIND.BDCODSINTRAB and REF.BDREFST = (select "
           "max(X.BDREFST) from KRH_BASE_TSINDTREF X where X.BDCODSINTRAB = SIND.BDCODSINTRAB and X.BDREFST <= "
           "coalesce(cast(nullif(trim(rdb$get_context('USER_SESSION', 'W_ANOMES')), '') as integer), 999999))) "
           "where upper(trim(EMP.BDKALVO)) = 'TRUE'" +
           (Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")") +
           " order by SIND.BDCODSINTRAB, EMP.BDCODEMP";
}

// Code 0 means no union was chosen and adds no condition, and an empty company selection adds none
// either. With neither, the result is empty and the SELECT returns all pairs.
std::string TClassKalvoSocial_CadSindicato::GetFiltroSelecao() const {
    std::string f;
    const int cod = GetCodSindAtu();
    if (cod != 0) f = " SIND.BDCODSINTRAB = " + IntToStr(cod);
    if (FCodEmp) {
        const std::string emp = FCodEmp->GetSQLMultiSelectString("EMP.BDCODEMP");
        if (!emp.empty()) f += (f.empty() ? "" : " and ") + emp;
    }
    // A manual condition replaces what the edits gave instead of adding to it.
    if (!Trim(FFiltroSQL).empty()) f = FFiltroSQL;
    return f;
}

// Although const, this changes the manager by setting its reference period on each call. The cast
// is unchecked, so GetMgrRegistros must keep returning a TSindTrabMGR.
std::string TClassKalvoSocial_CadSindicato::GetSQLRegistros() const {
    auto& mgr = static_cast<TSindTrabMGR&>(const_cast<TClassKalvoSocial_CadSindicato*>(this)->GetMgrRegistros());
    mgr.SetCompentencia(GetRefMicro());
    return Tjson_sindicato_php::GetSQLDadosCadastro(GetFiltroSelecao());
}

// ---- lawsuits

std::string Tjson_reclamatoria_php::GetSQLDados(const std::string& prFiltro, bool) {
    // A lawsuit entry without an employee is left out, as is one whose BDCODRT has no row in
    // KRH_BASE_TRECLAMATORIA. The condition may use the aliases R, P and EMP.
    return "select R.BDCODEMP, R.BDCODCOL, R.BDCODRT, P.BDNUMEROPROCESSO, R.BDDATAADM, R.BDDATARESCISAO, "
           "R.BDDATAAVPREV, R.BDPROAVISO, R.BDCODPRES from KRH_EMP_TRECLAMATORIA R "
           "join KRH_BASE_TRECLAMATORIA P on (P.BDCODRT = R.BDCODRT) "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = R.BDCODEMP) "
           "where R.BDCODCOL is not null and upper(trim(EMP.BDKALVO)) = 'TRUE'" +
           (Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")") +
           " order by R.BDCODEMP, R.BDCODCOL, R.BDCODRT";
}

TClassKalvoSocial_Reclamatoria::TClassKalvoSocial_Reclamatoria(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, 0, "Lançamento de reclamatória trabalhista", Tjson_reclamatoria_php::GetJSonName()),
      FDAOReclamatoria(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

// The catalogue is read on first use and the code kept. A result of 0 is not remembered, so the
// next call looks again.
int TClassKalvoSocial_Reclamatoria::GetCodigoTipoArquivoKalvoSocial() {
    if (FCodTipoArq == 0) FCodTipoArq = CodigoTipoCatalogo(Tjson_reclamatoria_php::GetJSonName());
    return FCodTipoArq;
}

// The constructor passes type 0 to the base, so the real code has to be set before the base writes
// the queue rows.
int TClassKalvoSocial_Reclamatoria::GravaTabelaKalvoSocial() {
    SetCodigoTipo(GetCodigoTipoArquivoKalvoSocial());
    return TClassKalvoSocial::GravaTabelaKalvoSocial();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Reclamatoria::GetCamposJSON() const {
    return {{"BDCODEMP", "empresaId"},        {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDNUMEROPROCESSO", "processo"}, {"BDDATAADM", "admissao"},
            {"BDDATARESCISAO", "rescisao"},   {"BDDATAAVPREV", "avisoPrevio"},
            {"BDPROAVISO", "projecaoAvisoData"}, {"BDCODPRES", "motivoId"}};
}

TDAOFactory& TClassKalvoSocial_Reclamatoria::GetMgrRegistros() { return *FDAOReclamatoria; }

// The employee is part of the key because one lawsuit can cover several: case 7 of company 3 gives
// "RT.3.12.7" and "RT.3.15.7".
std::string TClassKalvoSocial_Reclamatoria::GetChaveIndArq() {
    return "RT." + FDAOReclamatoria->FieldByName("BDCODEMP").AsString() + "." +
           FDAOReclamatoria->FieldByName("BDCODCOL").AsString() + "." +
           FDAOReclamatoria->FieldByName("BDCODRT").AsString();
}

// Handles only the four date keys, giving for example "2024-03-05". For other keys it returns
// false and leaves prTexto untouched.
bool TClassKalvoSocial_Reclamatoria::NotifyEventKalvoSocialItem(const std::string& prColuna,
                                                                const std::string& prChave, std::string& prTexto,
                                                                TTypeNotifyKalvoSocial) {
    if (prChave != "admissao" && prChave != "rescisao" && prChave != "avisoPrevio" && prChave != "projecaoAvisoData")
        return false;
    // A column absent from the record is treated like a null date.
    TField* f = FDAOReclamatoria->FindField(prColuna);
    // an empty date stays empty
    prTexto = f && !f->IsNull() ? FormatDateTime("yyyy-mm-dd", f->AsDateTime()) : "";
    return true;
}

}  // namespace ondrel
