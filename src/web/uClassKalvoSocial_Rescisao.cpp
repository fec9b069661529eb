#include "web/uClassKalvoSocial_Rescisao.h"

#include <memory>

#include "framework/SysUtils.h"
#include "contract/uRH_COLCONDBMGR.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

const bool kKalvoRescisaoRegistrado = [] {
    RegistraUploadKalvoSocial("TClassKalvoSocial_Rescisao", [](TComponent*) -> std::unique_ptr<IUploadKalvoSocial> {
        return std::make_unique<TClassKalvoSocial_Rescisao>(nullptr);
    });
    RegistraUploadKalvoSocial("TClassKalvoSocial_CancelaRescisao",
                              [](TComponent*) -> std::unique_ptr<IUploadKalvoSocial> {
                                  return std::make_unique<TClassKalvoSocial_CancelaRescisao>(nullptr);
                              });
    return true;
}();

}  // namespace

TClassKalvoSocial_Rescisao::TClassKalvoSocial_Rescisao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Rescisões", "json_rescisao.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {
    (void)kKalvoRescisaoRegistrado;
}

std::string TClassKalvoSocial_Rescisao::GetSQLEndpoint() const {
    return "select RESC.BDCODEMP, RESC.BDCODCOL, COL.BDIDKALVO, RESC.BDCODPRES, RESC.BDDATANOTIF, "
           "RESC.BDDATARESCISAO, RESC.BDDATAAVPREVIO, RESC.BDPROJECAOAVISO, RESC.BDDATAPAGRESCISAO, "
           "RESC.BDDIASTRABALHADOS, RESC.BDDIASINDENIZADOS from KRH_EMP_TRESCISAO RESC "
           "left join KRH_EMP_TCOLCON COL on COL.BDCODEMP = RESC.BDCODEMP and COL.BDCODCOL = RESC.BDCODCOL "
           "where {FILTRO_COL}";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Rescisao::GetCamposJSON() const {
    return {{"BDCODEMP", "empresa"},
            {"BDCODCOL", "colaborador"},
            {"BDIDKALVO", "idKalvo"},
            {"BDCODPRES", "motivo"},
            {"BDDATANOTIF", "dataNotificacao"},
            {"BDDATARESCISAO", "dataRescisao"},
            {"BDDATAAVPREVIO", "dataAvisoPrevio"},
            {"BDPROJECAOAVISO", "projecaoAviso"},
            {"BDDATAPAGRESCISAO", "dataPagamento"},
            {"BDDIASTRABALHADOS", "diasTrabalhados"},
            {"BDDIASINDENIZADOS", "diasIndenizados"}};
}

TDAOFactory& TClassKalvoSocial_Rescisao::GetMgrRegistros() { return *FMgr; }

TClassKalvoSocial_CancelaRescisao::TClassKalvoSocial_CancelaRescisao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Cancelamento de rescisão", "json_cancela_desligamento.php"),
      FDAOCol(TRH_COLCONMGR::CreateMgr(this, false, false)) {}

std::string TClassKalvoSocial_CancelaRescisao::GetSQLDados(bool prDadosIniciais, const std::string& prFiltro) {
    return "select COL.BDCODEMP, coalesce(EMP.BDCODWEB, COL.BDCODEMP) BDCODEMPKALVO, COL.BDCODCOL, " +
           std::string(prDadosIniciais ? "cast(null as integer) BDIDKALVO" : "COL.BDIDKALVO") +
           " from KRH_EMP_TCOLCON COL join TEMPRESAS EMP on (EMP.BDCODEMP = COL.BDCODEMP) where "
           "upper(trim(EMP.BDKALVO)) = 'TRUE'" +
           (Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")") +
           " order by COL.BDCODEMP, COL.BDCODCOL";
}

std::string TClassKalvoSocial_CancelaRescisao::GetFiltroSelecao() const {
    if (!FCodEmp) return FFiltroSQL;
    const std::string emp = FCodEmp->GetSQLMultiSelectString("COL.BDCODEMP");
    if (emp.empty()) return "";
    std::string f = " " + emp;
    if (CodigoColaborador && CodigoColaborador->ValorInformado())
        f += " and COL.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    return f;
}

bool TClassKalvoSocial_CancelaRescisao::TemSelecao() const { return !Trim(GetFiltroSelecao()).empty(); }

std::string TClassKalvoSocial_CancelaRescisao::GetSQLEndpoint() const {
    return GetSQLDados(FDadosIniciais, GetFiltroSelecao());
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_CancelaRescisao::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDCODCOL", "funcionarioId"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_CancelaRescisao::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "funcionarioId"}};
}

TDAOFactory& TClassKalvoSocial_CancelaRescisao::GetMgrRegistros() { return *FDAOCol; }

std::string TClassKalvoSocial_CancelaRescisao::GetChaveIndArq() {
    return "CANCRESC." + FDAOCol->FieldByName("BDCODEMP").AsString() + "." + FDAOCol->FieldByName("BDCODCOL").AsString();
}

void TClassKalvoSocial_RetornoPreviaRescisao::OnBeforeExecuteGravacaoRegistro(int prCodEmp, int prCodCol) {
    TSQLMGRDoPool q;
    q->CommandText("update KHRF_EMP_CALC_AUTO_PREV_RESC set BDENVIADO = TRUE where BDCODEMP = " + IntToStr(prCodEmp) +
                       " and BDCODCOL = " + IntToStr(prCodCol),
                   1);
}

}  // namespace ondrel
