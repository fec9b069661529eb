/*
 * Builds and opens the query that feeds cost centres to the integrations. CreateMgr picks the data
 * module, GetSQLCentrosTpccIntegracoes writes the SQL as text, and SelectCentrosTpccIntegracoes
 * saves that text to a file and then opens it. An initial export reads the plan alone; a later one
 * is narrowed by the resend log and adds the deletions.
 */
#include "framework/uCentros_TPCCMGR.h"

#include "framework/SysUtils.h"
#include "framework/uQevLink.h"

namespace ondrel {

TCentros_TPCCMGR* TCentros_TPCCMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TCentros_TPCCMGR>(prOwner, std::string(prCad ? "dmQEV" : "dmQEVConsulta"),
                                                 std::string("tbCentros_TPCC"), std::string("CENTROS_TPCC"),
                                                 dtFireBird, tpTable, std::string());
}

std::string TCentros_TPCCMGR::GetSQLCentrosTpccIntegracoes(const std::string& prEmp, bool prExportacaoInicial,
                                                           int prApiExp, bool prUnidades) {
    // The round trip through an integer means that only a number's text is joined to the SQL.
    const std::string emp = IntToStr(StrToInt(Trim(prEmp)));
    const std::string api = IntToStr(prApiExp);
    const std::string tab = prUnidades ? "3" : "2";
    std::string s = "select cc.BDCODCENTRO, cc.BDCODTPCC, cc.BDNOMCTA, ";
    // Departments get an empty BDNOMETOM, so both kinds return the same columns.
    s += prUnidades ? "tom.BDNOMETOM" : "cast('' as varchar(100)) BDNOMETOM";
    s += ", 0 BDEXCLUIR from CENTROS_TPCC cc";
    if (prUnidades)
        s += " left outer join KRH_BASE_TCUSTOM tom on (tom.BDCODCENTRO = cc.BDCODCENTRO and tom.BDCODTPCC = "
             "cc.BDCODTPCC)";
    if (!prExportacaoInicial)
        s += " join KRH_INTEGRA_LOG_REENVIO r on (r.BDCODEMP = " + emp + " and r.BDAPIEXP = " + api +
             " and r.BDCODTAB = " + tab + " and r.BDCODUNICO1 = cc.BDCODCENTRO and r.BDCODUNICO2 = cc.BDCODTPCC)";
    // The highest BDREFEMP of the company decides which plan is current.
    s += " where cc.BDCODCENTRO = (select first 1 e.BDCODCENTROS from TEMPRESAS_REF e where e.BDCODEMP = " + emp +
         " order by e.BDREFEMP desc)";
    // A null BDTIPO counts as 0, so such a centre goes with the departments.
    s += prUnidades ? " and coalesce(cc.BDTIPO, 0) = 1" : " and coalesce(cc.BDTIPO, 0) <> 1";
    // The outer join finds no centre for a deleted one, so c2.BDCODTPCC is null and the log's own
    // codes are returned with BDEXCLUIR 1. The columns must match the first select in number and
    // order.
    if (!prExportacaoInicial)
        s += " union select r.BDCODUNICO1, r.BDCODUNICO2, cast('' as varchar(100)), cast('' as varchar(100)), 1 "
             "from KRH_INTEGRA_LOG_REENVIO r left outer join CENTROS_TPCC c2 on (c2.BDCODCENTRO = r.BDCODUNICO1 and "
             "c2.BDCODTPCC = r.BDCODUNICO2) where r.BDCODEMP = " + emp + " and r.BDAPIEXP = " + api +
             " and r.BDCODTAB = " + tab + " and c2.BDCODTPCC is null";
    // Sorted by position, since the order applies to the whole union: centre plan code, then
    // centre code.
    return s + " order by 1, 2";
}

void TCentros_TPCCMGR::SelectCentrosTpccIntegracoes(const std::string& prEmp, bool prExportacaoInicial, int prApiExp,
                                                    bool prUnidades) {
    const std::string s = GetSQLCentrosTpccIntegracoes(prEmp, prExportacaoInicial, prApiExp, prUnidades);
    SalvaTextoArquivoProjeto("Centros Integracoes.sql", s);
    CommandText(s, 0);
}

}  // namespace ondrel
