/*
 * Builds the SQL that reads the health-plan links of dependants, and creates the data object that
 * runs it. PodeInserirVinculo asks whether a new range of months would overlap a stored link; the
 * three Select methods leave their rows open on the same object for the caller to read. The
 * condition texts come from the helpers shared with the other link managers.
 */
#include "unions_benefits/uVinculoDependenteConvenioDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uVinculosConvenioDBMGR_Interno.h"

namespace ondrel {

TVinculoDependenteConvenioMGR* TVinculoDependenteConvenioMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TVinculoDependenteConvenioMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbVinculoDependenteConvenio"),
        std::string("KRH_EMP_DEP_PLASAUDE"), dtFireBird, tpTable, std::string());
}

// Looks for one stored link of the same dependant and code that shares a month with the range. For
// 202401 to 202406, a link ending in 202312 does not count, while one from 202306 with an empty
// end does. With prRefFim 0 there is no upper limit, so a link that starts later also blocks.
bool TVinculoDependenteConvenioMGR::PodeInserirVinculo(int prEmp, int prCol, int prDpn, int prConv, int prRefIni,
                                                       int prRefFim) {
    CommandText("select BDCODEMP, BDCODCOL, BDCODDPN, BDCODCONVENIO, BDREFINI, BDREFIM from KRH_EMP_DEP_PLASAUDE "
                "where BDCODEMP = " +
                    IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDCODDPN = " + IntToStr(prDpn) +
                    " and BDCODCONVENIO = " + IntToStr(prConv) + " and " +
                    vinculos_convenio::SobreposicaoAntigo("BDREFIM", prRefIni, prRefFim),
                0);
    return IsEmpty();
}

void TVinculoDependenteConvenioMGR::SelectDadosConsulta(int prEmp, int prCol, int prDpn, int prConv) {
    vinculos_convenio::TListaCondicoes wCond;
    // A code of 0 or less adds no condition; with all four so, Where() is empty and the whole
    // table is read.
    if (prEmp > 0) wCond.Add("dep.BDCODEMP = " + IntToStr(prEmp));
    if (prCol > 0) wCond.Add("dep.BDCODCOL = " + IntToStr(prCol));
    if (prDpn > 0) wCond.Add("dep.BDCODDPN = " + IntToStr(prDpn));
    if (prConv > 0) wCond.Add("dep.BDCODCONVENIO = " + IntToStr(prConv));
    // The outer join keeps a link whose code is not in KRH_BASE_TCONVSAUDE; its description is
    // then null.
    CommandText("select dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN, dep.BDCODCONVENIO, conv.BDDESCRICAO "
                "BDDESCCONVENIO, dep.bdrefini, dep.bdrefim from KRH_EMP_DEP_PLASAUDE dep left outer join "
                "KRH_BASE_TCONVSAUDE conv on (conv.BDCODCONVENIO = dep.BDCODCONVENIO)" +
                    wCond.Where() +
                    " order by dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN, dep.BDCODCONVENIO, dep.bdrefini, dep.bdrefim",
                0);
}

// All four codes are conditions here, so 0 searches for code 0 instead of meaning all.
void TVinculoDependenteConvenioMGR::SelectDadosConsultaGridCad(int prEmp, int prCol, int prDep, int prConv) {
    CommandText("select * from KRH_EMP_DEP_PLASAUDE where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODDPN = " + IntToStr(prDep) +
                    " and BDCODCONVENIO = " + IntToStr(prConv) +
                    " order by BDCODEMP, BDCODCOL, BDCODDPN, BDCODCONVENIO, BDREFINI",
                0);
}

void TVinculoDependenteConvenioMGR::SelectVinculoConvenio(const std::string& prEmpresa,
                                                          const std::string& prColaborador,
                                                          const std::string& prDependente, int prConvenio) {
    vinculos_convenio::TListaCondicoes wCond;
    // A blank text must be skipped, or the list would hold an " and " with nothing beside it.
    if (!Trim(prEmpresa).empty()) wCond.Add(prEmpresa);
    if (!Trim(prColaborador).empty()) wCond.Add(prColaborador);
    if (!Trim(prDependente).empty()) wCond.Add(prDependente);
    // Only 0 means every code here; a negative code still filters, unlike in SelectDadosConsulta.
    if (prConvenio != 0) wCond.Add("dep.bdcodconvenio = " + IntToStr(prConvenio));
    CommandText("select dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN, dep.BDCODCONVENIO, conv.BDDESCRICAO "
                "BDDESCCONVENIO, dep.bdrefini, dep.bdrefim from KRH_EMP_DEP_PLASAUDE dep left outer join "
                "KRH_BASE_TCONVSAUDE conv on (conv.BDCODCONVENIO = dep.BDCODCONVENIO)" +
                    wCond.Where() +
                    " order by dep.BDCODEMP, dep.BDCODCOL, dep.BDCODDPN, dep.BDCODCONVENIO, dep.bdrefini, dep.bdrefim",
                0);
}

}  // namespace ondrel
