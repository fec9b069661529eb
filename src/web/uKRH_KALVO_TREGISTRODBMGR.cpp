/*
 * Builds one select over the received records, their files and their types, whose joins and
 * filters vary with the company condition and the import kind.
 */
#include "web/uKRH_KALVO_TREGISTRODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uQevLink.h"

namespace ondrel {

std::string TKRH_KALVO_TREGISTROMGR::GetSQLRegistrosImportacao(const std::string& prEmp, bool prKalvo) {
    const bool semEmpresa = Trim(prEmp).empty();
    std::string s =
        "select reg.bdcodarq, reg.bdcodreg, reg.bdcodemp, reg.bdlinha, reg.bdstatus, "
        "coalesce(reg.bdcodtipo,ar.bdcodtipo) bdcodtipo, ar.bdnomearq, coalesce(tpr.bdclassificacao, "
        "tp.bdclassificacao) bdclassificacao, reg.bdchavearqind, 0 bdtipoimportacao, 0 bdcodarqexp, ar.bdjson, "
        "reg.bdjsonvalue, reg.bdcodtipoimportacao ";
    // an employee record of Kalvo whose JSON names a local employee
    if (prKalvo)
        s += ", case when (REG.BDCODTIPOIMPORTACAO = 253) and (REG.BDCODTIPO = 3) and (position('"
             "\"vFuncionarioContribuinteId\":null' in REG.BDJSONVALUE) <= 0)  then TRUE else FALSE end bdcolbase ";
    s += "from KRH_KALVO_TREGISTRO reg ";
    s += "join krh_kalvo_tarquivo ar on (reg.bdcodarq = ar.bdcodarq) ";
    // This join adds no column; it lets the filter below recognise the companies of the view, and
    // must stay outer so that records without a company survive.
    if (semEmpresa) s += "left outer join VW_EMPRESAS_USU USU on (USU.BDCODEMP = reg.BDCODEMP) ";
    s += "left outer join KRH_KALVO_TTIPO_ARQ tp on (ar.BDCODTIPO = tp.BDCODTIPO) ";
    s += "left outer join KRH_KALVO_TTIPO_ARQ tpr on (reg.BDCODTIPO = tpr.BDCODTIPO) ";
    s += "where coalesce(reg.bdstatus, 0) = " + IntToStr(int(tsKalvo_Pendente));
    // A file with a null type is dropped too, since null <> 17 is not true in SQL.
    s += "  and ar.bdcodtipo <> 17 ";
    s += "  and reg.bdcodtipoimportacao = " + IntToStr(prKalvo ? kImportacaoKalvo : kImportacaoOutra);
    // Upper case comes first so that the replacement finds the column in any letter case:
    // "bdcodemp = 5" becomes "REG.BDCODEMP = 5".
    if (semEmpresa)
        s += " and ((reg.BDCODEMP is null) or (USU.BDCODEMP is not null)) ";
    else
        s += " and ((" + StringReplace(UpperCase(prEmp), "BDCODEMP", "REG.BDCODEMP", {rfReplaceAll}) +
             ") or (REG.BDCODEMP is null))";
    s += " order by bdclassificacao ";
    SalvaTextoArquivoProjeto("ImpKALVO_Social.sql", s);
    return s;
}

}  // namespace ondrel
