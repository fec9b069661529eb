/*
 * Lists and looks up health-plan operators, either all of them with a count of their agreements or
 * a filtered set. In the agreements table BDCODOPERADORA refers to an operator's BDCODCONVENIO,
 * and the queries over both tables join on that pair. Those that depend on the month set it from
 * GetRefMicro before opening.
 */
#include "unions_benefits/uPLANOSCONVENIOSDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TPLANOSCONVENIOSMGR* TPLANOSCONVENIOSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TPLANOSCONVENIOSMGR>(prOwner, prCad, "tbPlanosConvenios", "KRH_BASE_TCONVSAUDE", tpTable);
}

// Turns " and X.BDCODCONVENIO = 7" into " where X.BDCODCONVENIO = 7", while text that begins with
// "inner join" in either case just gains a leading space. Blank text gives "", which lists every
// operator.
std::string TPLANOSCONVENIOSMGR::GetFiltroConvenios(const std::string& prConvenios) {
    std::string wFiltro = Trim(prConvenios);
    if (UpperCase(wFiltro.substr(0, 4)) == "AND ") wFiltro = Trim(wFiltro.substr(3));
    if (wFiltro.empty()) return "";
    if (UpperCase(wFiltro.substr(0, 10)) == "INNER JOIN") return " " + wFiltro;
    return " where " + wFiltro;
}

void TPLANOSCONVENIOSMGR::SelectConvenios(const std::string& prConvenios, int prPlano, bool prDestacaConvenio) {
    SetCompentencia(GetRefMicro());
    if (prDestacaConvenio) {
        std::string wSQL =
            "select X.BDCODCONVENIO, X.BDDESCRICAO, X.BDCNPJ, X.BDREGISTROANS, X.BDRAZAOSOCIAL, "
            "count(Y.BDCODCONVENIO) BDCODOPERADORA from KRH_BASE_TCONVSAUDE X left outer join "
            "KRH_BASE_CONVENIO_OPERADORAS Y on (Y.BDCODOPERADORA = X.BDCODCONVENIO";
        // The plan is tested inside the join, not in a where clause, so an operator without
        // agreements in that plan stays listed. Its count is 0 because count skips the null that
        // the outer join leaves. prConvenios is not used on this path.
        if (prPlano != 0) wSQL += " and Y.BDCODPLACONVSAU = " + IntToStr(prPlano);
        wSQL += ") group by X.BDCODCONVENIO, X.BDDESCRICAO, X.BDCNPJ, X.BDREGISTROANS, X.BDRAZAOSOCIAL "
                "order by X.BDCODCONVENIO";
        CommandText(wSQL, 0);
        return;
    }
    CommandText("select X.BDCODCONVENIO, X.BDDESCRICAO, X.BDCNPJ, X.BDREGISTROANS, X.BDRAZAOSOCIAL, 0 BDCODOPERADORA "
                "from KRH_BASE_TCONVSAUDE X" +
                    GetFiltroConvenios(prConvenios) + " order by X.BDCODCONVENIO",
                0);
}

void TPLANOSCONVENIOSMGR::SelectSelecao() {
    CommandText("select BDCODCONVENIO \"Código\", BDDESCRICAO \"Descrição\" from KRH_BASE_TCONVSAUDE "
                "order by BDCODCONVENIO",
                0);
}

void TPLANOSCONVENIOSMGR::Select_Edit(int prCONV) {
    CommandText("select * from KRH_BASE_TCONVSAUDE where BDCODCONVENIO = " + IntToStr(prCONV), 0);
}

// With exists, an operator that has three agreements still comes back as one row; a join would
// return it three times.
void TPLANOSCONVENIOSMGR::Select_Edit_Emp(int prCONV, int prPlanoEmp) {
    SetCompentencia(GetRefMicro());
    std::string wSQL = "select X.BDCODCONVENIO, X.BDDESCRICAO, X.BDCNPJ, X.BDREGISTROANS, X.BDRAZAOSOCIAL from "
                       "KRH_BASE_TCONVSAUDE X where X.BDCODCONVENIO = " +
                       IntToStr(prCONV) +
                       " and exists (select Y.BDCODCONVENIO from KRH_BASE_CONVENIO_OPERADORAS Y where "
                       "Y.BDCODOPERADORA = X.BDCODCONVENIO";
    if (prPlanoEmp != 0) wSQL += " and Y.BDCODPLACONVSAU = " + IntToStr(prPlanoEmp);
    CommandText(wSQL + ")", 0);
}

}  // namespace ondrel
