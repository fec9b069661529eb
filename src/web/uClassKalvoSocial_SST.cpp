#include "web/uClassKalvoSocial_SST.h"

#include "framework/uObjectDAO.h"
#include "safety/uGeradorEventosSST.h"

namespace ondrel {

namespace {

template <class T>
void KalvoSSTEnvia(TComponent* prOwner, const std::string& prOrigem, const std::string& prFiltroSQL) {
    T upload(prOwner);
    upload.SetOrigem(prOrigem);
    upload.FFiltroSQL = prFiltroSQL;
    upload.GravaTabelaKalvoSocial();
}

const bool kKalvoSSTRegistrado = [] {
    RegistraUploadSST(TUploadSST::ASO, &KalvoSSTEnvia<TClassKalvoSocial_ASO>);
    RegistraUploadSST(TUploadSST::PPP, &KalvoSSTEnvia<TClassKalvoSocial_PPP>);
    return true;
}();

}  // namespace

TClassKalvoSocial_ASO::TClassKalvoSocial_ASO(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Atestados de saúde ocupacional", "json_aso.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {
    (void)kKalvoSSTRegistrado;
}

std::string TClassKalvoSocial_ASO::GetSQLEndpoint() const {
    return "select ASO.BDCODEMP, ASO.BDCODCOL, COL.BDIDKALVO, ASO.BDCODASO, ASO.BDDTASO, ASO.BDTPASO, ASO.BDRESULTASO, "
           "ASO.BDCODMED, ASO.BDCODMEDRESPPCMSO, (select list(EXA.BDCODPROCDIAG || ':' || cast(EXA.BDDTEXAME as "
           "varchar(10)), ';') from KRH_EMP_TCOL_ASO_EXAME EXA where EXA.BDCODEMP = ASO.BDCODEMP and EXA.BDCODCOL = "
           "ASO.BDCODCOL and EXA.BDCODASO = ASO.BDCODASO) BDEXAMES from KRH_EMP_TCOL_ASO ASO left join KRH_EMP_TCOLCON "
           "COL on COL.BDCODEMP = ASO.BDCODEMP and COL.BDCODCOL = ASO.BDCODCOL where {FILTRO_COL}";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ASO::GetCamposJSON() const {
    return {{"BDCODEMP", "empresa"},     {"BDCODCOL", "colaborador"}, {"BDIDKALVO", "idKalvo"},
            {"BDCODASO", "codigo"},      {"BDDTASO", "data"},         {"BDTPASO", "tipo"},
            {"BDRESULTASO", "resultado"}, {"BDCODMED", "medico"},     {"BDCODMEDRESPPCMSO", "medicoPCMSO"},
            {"BDEXAMES", "exames"}};
}

TDAOFactory& TClassKalvoSocial_ASO::GetMgrRegistros() { return *FMgr; }

TClassKalvoSocial_PPP::TClassKalvoSocial_PPP(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "PPP - Condições ambientais do trabalho", "json_ppp.php"),
      FMgr(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {
    (void)kKalvoSSTRegistrado;
}

std::string TClassKalvoSocial_PPP::GetSQLEndpoint() const {
    return "select PPP.BDCODEMP, PPP.BDCODCOL, COL.BDIDKALVO, PPP.BDCHAVE, PPP.BDDATAINI, PPP.BDDESCATI, PPP.BDLOCALTRAB, "
           "PPP.BDDESCSETOR, (select list(AG.BDCODAG, ';') from KSST_EMP_AGENTENOCIVO AG where AG.BDCODEMP = PPP.BDCODEMP "
           "and AG.BDCODCOL = PPP.BDCODCOL and AG.BDCHAVE = PPP.BDCHAVE) BDAGENTES, (select list(EPI.BDCODEPI, ';') from "
           "KSST_EMP_AGENTENOCIVO_EPI EPI where EPI.BDCODEMP = PPP.BDCODEMP and EPI.BDCODCOL = PPP.BDCODCOL and "
           "EPI.BDCHAVE = PPP.BDCHAVE) BDEPIS, (select list(R.BDCODRESP, ';') from KSST_EMP_RESPREGAMB R where "
           "R.BDCODEMP = PPP.BDCODEMP and R.BDCODCOL = PPP.BDCODCOL and R.BDCHAVE = PPP.BDCHAVE) BDRESPONSAVEIS "
           "from KSST_EMP_CONDAMB PPP left join KRH_EMP_TCOLCON COL on COL.BDCODEMP = PPP.BDCODEMP and COL.BDCODCOL = "
           "PPP.BDCODCOL where {FILTRO_COL}";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_PPP::GetCamposJSON() const {
    return {{"BDCODEMP", "empresa"},   {"BDCODCOL", "colaborador"}, {"BDIDKALVO", "idKalvo"},
            {"BDCHAVE", "codigo"},     {"BDDATAINI", "dataInicio"}, {"BDDESCATI", "atividade"},
            {"BDLOCALTRAB", "local"},  {"BDDESCSETOR", "setor"},    {"BDAGENTES", "agentes"},
            {"BDEPIS", "epis"},        {"BDRESPONSAVEIS", "responsaveis"}};
}

TDAOFactory& TClassKalvoSocial_PPP::GetMgrRegistros() { return *FMgr; }

}  // namespace ondrel
