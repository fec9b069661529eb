#include "web/uClassKalvoSocial_Rescisao.h"

#include <memory>

#include "framework/SysUtils.h"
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
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Rescisões excluídas", "json_cancela_rescisao.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

std::string TClassKalvoSocial_CancelaRescisao::GetSQLEndpoint() const {
    return "select COL.BDCODEMP, COL.BDCODCOL, COL.BDIDKALVO from KRH_EMP_TCOLCON COL where {FILTRO_COL}";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_CancelaRescisao::GetCamposJSON() const {
    return {{"BDCODEMP", "empresa"}, {"BDCODCOL", "colaborador"}, {"BDIDKALVO", "idKalvo"}};
}

TDAOFactory& TClassKalvoSocial_CancelaRescisao::GetMgrRegistros() { return *FMgr; }

void TClassKalvoSocial_RetornoPreviaRescisao::OnBeforeExecuteGravacaoRegistro(int prCodEmp, int prCodCol) {
    TSQLMGRDoPool q;
    q->CommandText("update KHRF_EMP_CALC_AUTO_PREV_RESC set BDENVIADO = TRUE where BDCODEMP = " + IntToStr(prCodEmp) +
                       " and BDCODCOL = " + IntToStr(prCodCol),
                   1);
}

}  // namespace ondrel
