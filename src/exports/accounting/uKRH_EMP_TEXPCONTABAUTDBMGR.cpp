/*
 * Builds the Roit export's queries on autonomous workers: their receiver attributes per service,
 * the accounting entries behind their pay items, and the name of a service's taker. The three Get
 * methods share one pattern: TRoit turns the company and competence arguments into SQL text, the
 * competence is set on the object, and then the query is issued. The worker condition is appended
 * last to a where clause that already exists.
 */
#include "exports/accounting/uKRH_EMP_TEXPCONTABAUTDBMGR.h"

#include "exports/accounting/uKRH_EMP_TEXPORTACONTABDBMGR.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace {

using TRoit = TKRH_EMP_TEXPORTACONTABMGR;

}  // namespace

TKRH_EMP_TEXPCONTABAUTMGR* TKRH_EMP_TEXPCONTABAUTMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    // This table uses the dmRHEmpresa data modules, unlike the KRH_BASE managers, which use
    // dmRHCadastro and dmRHConsulta.
    return TDAOFactory::Create<TKRH_EMP_TEXPCONTABAUTMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_TEXPCONTABAUT"), std::string("KRH_EMP_TEXPCONTABAUT"), dtFireBird, tpTable,
        std::string());
}

TKRH_EMP_TEXPCONTABAUTMGR* TKRH_EMP_TEXPCONTABAUTMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TEXPCONTABAUTMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_TEXPCONTABAUT"), std::string("KRH_EMP_TEXPCONTABAUT"), dtFireBird, tpFirst0,
        std::string());
}

bool TKRH_EMP_TEXPCONTABAUTMGR::Inicializa() { return TKRH_EMP_TEXPCONTABAUT::Inicializa(); }

void TKRH_EMP_TEXPCONTABAUTMGR::Select_Consulta() {
    CommandText("SELECT BDCODTER, BDCODBUSINESS, BDEMPLOYEEID, BDDESCMARKETS, BDDESCKPICATEGORY, BDDESCKPIMARKET FROM "
                "KRH_EMP_TEXPCONTABAUT",
                0);
}

void TKRH_EMP_TEXPCONTABAUTMGR::GetDadosNS(const std::string& prCodEmp, const std::string& prCodTer,
                                           const std::string& prRef) {
    const std::string emp = TRoit::ListaEmpresasRoit(prCodEmp), ref = TRoit::CompetenciaRoit(prRef);
    // The competence must be numeric text: it is converted here and also placed unquoted in the
    // SQL below.
    SetCompentencia(StrToInt(ref));
    // Both joins are inner, so a service is left out when its worker has no KRH_EMP_TEXPCONTABAUT
    // row or when the business code has no segment.
    CommandText("select SERV.BDCODEMP, SERV.BDCODTER, SERV.BDCODSERV, CONTAB.BDEMPLOYEEID, CONTAB.BDDESCMARKETS, "
                "BUS.BDDESCBUSINESS, CONTAB.BDDESCKPIMARKET, CONTAB.BDDESCKPICATEGORY from KRH_BASE_TSERVTERC SERV "
                "join KRH_EMP_TEXPCONTABAUT CONTAB on (CONTAB.BDCODEMP = SERV.BDCODEMP and CONTAB.BDCODTER = "
                "SERV.BDCODTER) join KRH_EMP_BUSINESSSEGMENT BUS on (BUS.BDCODIGO = CONTAB.BDCODBUSINESS) where "
                "SERV.BDCODEMP in (" +
                    emp + ") and SERV.BDREFSERV = " + ref + TRoit::CondicaoRoit("SERV", prCodTer),
                0);
}

void TKRH_EMP_TEXPCONTABAUTMGR::GetDadosVerbasClas(const std::string& prCodEmp, const std::string& prCodTer,
                                                   const std::string& prRef) {
    const std::string emp = TRoit::ListaEmpresasRoit(prCodEmp), ref = TRoit::CompetenciaRoit(prRef);
    SetCompentencia(StrToInt(ref));
    // The inner select limits the pay items to services of the competence and names the result
    // TOL. The aliases V and LAN are not defined in this text; they have to come from the joins
    // the TRoit helpers append, so renaming one here means changing those helpers too. BDCODTER is
    // returned as BDCODCOL.
    CommandText("select TOL.BDCODEMP, TOL.BDCODTER BDCODCOL, TOL.BDCODVER, V.BDDESCVER, TOL.BDCODSERV, " +
                    TRoit::TipoVerbaRoit() + ", " + TRoit::ContaRoit("CRED", "A") + ", " + TRoit::ContaRoit("DEB", "A") +
                    ", LAN.BDDATA BDDATALAN, LAN.BDVALOR from (select TOLSERV.BDCODEMP, TOLSERV.BDCODTER, "
                    "TOLSERV.BDCODSERV, TOLSERV.BDCODVER, TOLSERV.BDCHAVE from TOL_KRHF_EMP_TVERBA_AUT TOLSERV join "
                    "KRH_BASE_TSERVTERC SERV on (SERV.BDCODEMP = TOLSERV.BDCODEMP and SERV.BDCODTER = TOLSERV.BDCODTER "
                    "and SERV.BDCODSERV = TOLSERV.BDCODSERV) where TOLSERV.BDCODEMP in (" +
                    emp + ") and SERV.BDREFSERV = " + ref + TRoit::CondicaoRoit("TOLSERV", prCodTer) + ") TOL" +
                    TRoit::JuncaoLancamentosRoit() + TRoit::JuncaoVerbaRoit(ref),
                0);
}

void TKRH_EMP_TEXPCONTABAUTMGR::GetBuscaNomeTomador(const std::string& prCodEmp, const std::string& prCodTer,
                                                    int prCodServ, const std::string& prRef) {
    const std::string emp = TRoit::ListaEmpresasRoit(prCodEmp), ref = TRoit::CompetenciaRoit(prRef);
    SetCompentencia(StrToInt(ref));
    // The <= with descending order and first 1 falls back to an earlier competence when the
    // service has no entry in the requested one, whereas GetDadosNS needs an exact match. A taker
    // name of only spaces is trimmed to '', turned into null by nullif and so replaced by the cost
    // centre's name. With neither name the row still comes back with '', but a service without
    // entries gives no row at all.
    CommandText("select first 1 SERV.BDCODEMP, SERV.BDCODTER, SERV.BDCODSERV, coalesce(nullif(trim(TOM.BDNOMETOM), ''), "
                "CC.BDNOMCTA, '') BDNOMETOM from KRH_BASE_TSERVTERC SERV left join KRH_BASE_TCUSTOM TOM on "
                "(TOM.BDCODCENTRO = SERV.BDCODCENTRO and TOM.BDCODTPCC = SERV.BDCODTPCC) left join CENTROS_TPCC CC on "
                "(CC.BDCODCENTRO = SERV.BDCODCENTRO and CC.BDCODTPCC = SERV.BDCODTPCC) where SERV.BDCODEMP in (" +
                    emp + ") and SERV.BDCODSERV = " + IntToStr(prCodServ) + " and SERV.BDREFSERV <= " + ref +
                    TRoit::CondicaoRoit("SERV", prCodTer) + " order by SERV.BDREFSERV desc",
                0);
}

}  // namespace ondrel
