/*
 * Builds and runs the queries over employer union contributions: one for browsing, one for the
 * RAIS export. The export goes in two steps: CarregaExportacao opens the year's rows, then
 * PossicionaTipoContrib moves to the row of one kind. Both loads open their result in this same
 * object, so the later one replaces the earlier.
 */
#include "govreports/rais/uKRH_EMP_TVALCONTRIBSINDPATMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

TKRH_EMP_TVALCONTRIBSINDPATMGR* TKRH_EMP_TVALCONTRIBSINDPATMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TVALCONTRIBSINDPATMGR>(
        AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_TVALCONTRIBSINDPAT",
        "KRH_EMP_TVALCONTRIBSINDPAT", dtFireBird, tpTable, std::string());
}

// A company or year of 0 or less leaves that filter out. The joins are inner, so a value whose
// kind, company or union is not registered does not appear.
std::string TKRH_EMP_TVALCONTRIBSINDPATMGR::GetSQLSelectConsulta(int prEmpresa, int prAno) {
    std::string where;
    if (prEmpresa > 0) AddCondWhere(where, " val.bdcodemp = " + IntToStr(prEmpresa));
    if (prAno > 0) AddCondWhere(where, " val.bdano = " + IntToStr(prAno));
    return " select val.bdcodemp, emp.bdnomemp, val.bdano, val.bdcod, tc.bddescricao, val.bdcodsinpat, "
           "sind.bddescsinpat, val.bdvalor  from KRH_EMP_TVALCONTRIBSINDPAT val  join ttipocontribsindpat tc on "
           "(val.bdcod = tc.bdcod)  join vw_tempresas_ref_join emp on (emp.bdcodemp = val.bdcodemp)  join "
           "krhf_base_tsindpatronal sind on (val.bdcodsinpat = sind.bdcodsinpat) " +
           where;
}

void TKRH_EMP_TVALCONTRIBSINDPATMGR::SelectConsulta(int prEmpresa, int prAno) {
    CommandText(GetSQLSelectConsulta(prEmpresa, prAno), 0);
}

// Joins two sources with a union. The first adds up the year's guides per company and union as
// kind 2; the second brings the typed values.
std::string TKRH_EMP_TVALCONTRIBSINDPATMGR::GetSQLCarregaExportacao(const std::string& prEmpresas, int prAno) {
    const std::string ano = IntToStr(prAno);
    std::string w1;
    AddCondWhere(w1, prEmpresas);
    // References are year and month, so 2018 covers 201801 to 201812; the substring in the query
    // cuts 201805 back to 2018.
    AddCondWhere(w1, " val.BDREFERENCIA >= " + ano + "01 and val.BDREFERENCIA <= " + ano + "12");
    AddCondWhere(w1, " i.BDDOCARRECADACAO = 13 ");
    std::string sql =
        " select a.BDCODEMP, a.BDANO BDANO, a.BDCOD, a.BDCODSINPAT, a.BDCNPJSINPAT, sum(a.BDVALOR) BDVALOR from  "
        "( select val.BDCODEMP, substring(cast(val.BDREFERENCIA as varchar(6)) from 1 for 4) BDANO, 2 BDCOD, "
        "p.BDCODSINPAT, p.BDCNPJSINPAT, val.BDVALOR  from TDARFPADRAO val  join TIMPOSTO i on (i.BDCODIMP = "
        "val.BDCODIMP)  join KRHF_BASE_TSINDPATRONAL p on (p.BDCODSINPAT = val.BDCODSINPAT) " +
        w1 + ") a group by a.BDCODEMP, a.BDANO, a.BDCOD, a.BDCODSINPAT, a.BDCNPJSINPAT ";
    sql += " union all ";
    std::string w2;
    AddCondWhere(w2, prEmpresas);
    AddCondWhere(w2, "val.bdano = " + ano);
    // Typed kinds other than 2 always come through. A typed kind 2 counts only when prEmpresas has
    // no guide in the year, which keeps the same contribution from arriving twice. w1 can be
    // reused because the inner query also names its table val.
    AddCondWhere(w2,
                 "((BDCOD <> 2) or (not exists(select * from TDARFPADRAO VAL join TIMPOSTO I on (I.BDCODIMP = "
                 "VAL.BDCODIMP) join KRHF_BASE_TSINDPATRONAL P on (P.BDCODSINPAT = VAL.BDCODSINPAT) " +
                     w1 + ")))");
    sql += " select val.bdcodemp, val.bdano BDANO, val.bdcod, val.bdcodsinpat, sind.bdcnpjsinpat, val.bdvalor "
           " from KRH_EMP_TVALCONTRIBSINDPAT val "
           " join krhf_base_tsindpatronal sind on (val.bdcodsinpat = sind.bdcodsinpat) " +
           w2;
    return sql;
}

void TKRH_EMP_TVALCONTRIBSINDPATMGR::CarregaExportacao(const std::string& prEmpresas, int prAno) {
    CommandText(GetSQLCarregaExportacao(prEmpresas, prAno), 0);
}

// Needs CarregaExportacao first; a closed dataset gives false. The enum counts from 0 and BDCOD
// from 1, so ordinal 1 searches for kind 2.
bool TKRH_EMP_TVALCONTRIBSINDPATMGR::PossicionaTipoContrib(int prEmpresa, int prAno, TTipoContrSindPat prTipoContrib) {
    if (!Active()) return false;
    return SearchKey("bdcodemp;bdano;bdcod",
                     {Variant(prEmpresa), Variant(prAno), Variant(static_cast<int>(prTipoContrib) + 1)});
}

}  // namespace ondrel
