#include "web/uClassKalvoSocial_Afastamento.h"

#include <memory>

#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

const bool kKalvoAfastamentoRegistrado = [] {
    RegistraUploadKalvoSocial("TClassKalvoSocial_Afastamento", [](TComponent*) -> std::unique_ptr<IUploadKalvoSocial> {
        return std::make_unique<TClassKalvoSocial_Afastamento>(nullptr);
    });
    return true;
}();

}  // namespace

TClassKalvoSocial_MotivoAfastamento::TClassKalvoSocial_MotivoAfastamento(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Motivos de afastamento", "json_motivo_afastamento.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

std::string TClassKalvoSocial_MotivoAfastamento::GetSQLEndpoint() const {
    return "select distinct PREP.BDCODSIT, PREP.BDDESCSIT, PREP.BDGRUPOSIT, PREP.BDCODMOTESSIT from KRH_EMP_TSITCOL SIT "
           "join KRH_BASE_TPREPSIT PREP on PREP.BDCODSIT = SIT.BDCODSIT where {FILTRO_COL}";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_MotivoAfastamento::GetCamposJSON() const {
    return {{"BDCODSIT", "codigo"}, {"BDDESCSIT", "descricao"}, {"BDGRUPOSIT", "grupo"}, {"BDCODMOTESSIT", "motivoESocial"}};
}

TDAOFactory& TClassKalvoSocial_MotivoAfastamento::GetMgrRegistros() { return *FMgr; }

TClassKalvoSocial_Afastamento::TClassKalvoSocial_Afastamento(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Afastamentos", "json_afastamento.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")),
      FMotivo(new TClassKalvoSocial_MotivoAfastamento(this)) {
    (void)kKalvoAfastamentoRegistrado;
}

void TClassKalvoSocial_Afastamento::SetOrigem(const std::string& prOrigem) {
    TClassKalvoSocial::SetOrigem(prOrigem);
    FMotivo->SetOrigem(prOrigem);
}

void TClassKalvoSocial_Afastamento::SetFiltroSQL(const std::string& prFiltro) {
    FFiltroSQL = prFiltro;
    FMotivo->FFiltroSQL = prFiltro;
}

int TClassKalvoSocial_Afastamento::GravaTabelaKalvoSocial() {
    FMotivo->FFiltroSQL = FFiltroSQL;
    FMotivo->GravaTabelaKalvoSocial();
    return TClassKalvoSocial::GravaTabelaKalvoSocial();
}

std::string TClassKalvoSocial_Afastamento::GetSQLEndpoint() const {
    return "select SIT.BDCODEMP, SIT.BDCODCOL, COL.BDIDKALVO, SIT.BDCODSIT, SIT.BDDATAINISEFIP, SIT.BDDATAINISIT, "
           "SIT.BDDATAFIMSIT, SIT.BDDIASSIT, SIT.BDCODDOE, SIT.BDOBSERVACAO from KRH_EMP_TSITCOL SIT "
           "left join KRH_EMP_TCOLCON COL on COL.BDCODEMP = SIT.BDCODEMP and COL.BDCODCOL = SIT.BDCODCOL "
           "where {FILTRO_COL}";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Afastamento::GetCamposJSON() const {
    return {{"BDCODEMP", "empresa"},          {"BDCODCOL", "colaborador"},   {"BDIDKALVO", "idKalvo"},
            {"BDCODSIT", "motivo"},           {"BDDATAINISEFIP", "dataInicio"}, {"BDDATAINISIT", "dataInicioSituacao"},
            {"BDDATAFIMSIT", "dataFim"},      {"BDDIASSIT", "dias"},          {"BDCODDOE", "doenca"},
            {"BDOBSERVACAO", "observacao"}};
}

TDAOFactory& TClassKalvoSocial_Afastamento::GetMgrRegistros() { return *FMgr; }

}  // namespace ondrel
