/*
 * Answers whether an employee is linked to a health plan in a month, whether a new range may be
 * stored, and lists the links for screens and processing. The two checks run a query on the
 * manager's own dataset and reduce it to empty or not empty, so they replace rows opened before.
 */
#include "unions_benefits/uVinculoColaboradorConvenioDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uVinculosConvenioDBMGR_Interno.h"

namespace ondrel {

// prIntegracao changes only the post mode, tpIntegracao instead of tpTable; the table and the
// choice of data module stay the same.
TVinculoColaboradorConvenioMGR* TVinculoColaboradorConvenioMGR::CreateMgr(TComponent* prOwner, bool prCad,
                                                                          bool prIntegracao) {
    return TDAOFactory::Create<TVinculoColaboradorConvenioMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbVinculoColaboradorConvenio"),
        std::string("KRH_EMP_COL_PLASAUDE"), dtFireBird, prIntegracao ? tpIntegracao : tpTable, std::string());
}

bool TVinculoColaboradorConvenioMGR::ExisteVinculoConvenio(int prEmpresa, int prColaborador, int prConvenio,
                                                           int prReferencia) {
    const std::string r = IntToStr(prReferencia);
    // Both ends of the range count and a null end means the link is still open. A link from 202401
    // to 202406 is found for 202406 but not for 202407.
    CommandText("select BDCODEMP, BDCODCOL, BDCODCONVENIO, BDREFINI, BDREFFIM from KRH_EMP_COL_PLASAUDE where "
                "BDCODEMP = " +
                    IntToStr(prEmpresa) + " and BDCODCOL = " + IntToStr(prColaborador) +
                    " and BDCODCONVENIO = " + IntToStr(prConvenio) + " and BDREFINI <= " + r +
                    " and (BDREFFIM is null or BDREFFIM >= " + r + ")",
                0);
    return !IsEmpty();
}

bool TVinculoColaboradorConvenioMGR::PodeInserirVinculo(int prEmp, int prCol, int prConv, int prRefIni,
                                                        int prRefFim) {
    // Any shared month refuses the range, also one that encloses a stored link.
    CommandText("select BDCODEMP, BDCODCOL, BDCODCONVENIO, BDREFINI, BDREFFIM from KRH_EMP_COL_PLASAUDE where "
                "BDCODEMP = " +
                    IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDCODCONVENIO = " +
                    IntToStr(prConv) + " and " + vinculos_convenio::SobreposicaoAntigo("BDREFFIM", prRefIni, prRefFim),
                0);
    // An empty result means no conflict. Only links of the same company, employee and plan are
    // compared, so another plan in the same months does not block the insertion.
    return IsEmpty();
}

void TVinculoColaboradorConvenioMGR::SelectDadosConsulta(int prEmp, int prCol, int prConv) {
    vinculos_convenio::TListaCondicoes wCond;
    // A code of 0 or less adds no condition and so widens the listing instead of searching for
    // that code.
    if (prEmp > 0) wCond.Add("col.BDCODEMP = " + IntToStr(prEmp));
    if (prCol > 0) wCond.Add("col.BDCODCOL = " + IntToStr(prCol));
    if (prConv > 0) wCond.Add("col.BDCODCONVENIO = " + IntToStr(prConv));
    CommandText("select col.BDCODEMP, col.BDCODCOL, col.BDCODCONVENIO, conv.BDDESCRICAO BDDESCCONVENIO, "
                "col.BDREFINI, col.BDREFFIM from KRH_EMP_COL_PLASAUDE col left outer join KRH_BASE_TCONVSAUDE conv "
                "on (conv.BDCODCONVENIO = col.BDCODCONVENIO)" +
                    wCond.Where() +
                    " order by col.BDCODEMP, col.BDCODCOL, col.BDCODCONVENIO, col.BDREFINI, col.BDREFFIM",
                0);
}

// All three codes are fixed conditions here, so 0 is searched for literally and does not mean
// "every" as in SelectDadosConsulta.
void TVinculoColaboradorConvenioMGR::SelectDadosConsultaGridCad(int prEmp, int prCol, int prConvenio) {
    CommandText("select * from KRH_EMP_COL_PLASAUDE where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODCONVENIO = " + IntToStr(prConvenio) +
                    " order by BDCODEMP, BDCODCOL, BDCODCONVENIO, BDREFINI",
                0);
}

void TVinculoColaboradorConvenioMGR::SelectProcessoVinculo(const std::string& prEmpresa,
                                                           const std::string& prColaborador, int prConvenio) {
    vinculos_convenio::TListaCondicoes wCond;
    // Company and employee arrive as ready conditions and are added unchanged, so their columns
    // must fit the aliases col and conv of the query below. Blank ones are skipped, as is a plan
    // code of 0 or less.
    if (!Trim(prEmpresa).empty()) wCond.Add(prEmpresa);
    if (!Trim(prColaborador).empty()) wCond.Add(prColaborador);
    if (prConvenio > 0) wCond.Add("col.bdcodconvenio = " + IntToStr(prConvenio));
    CommandText("select col.BDCODEMP, col.BDCODCOL, col.BDCODCONVENIO, conv.BDDESCRICAO BDDESCCONVENIO, "
                "col.BDREFINI, col.BDREFFIM from KRH_EMP_COL_PLASAUDE col left outer join KRH_BASE_TCONVSAUDE conv "
                "on (conv.BDCODCONVENIO = col.BDCODCONVENIO)" +
                    wCond.Where() +
                    " order by col.BDCODEMP, col.BDCODCOL, col.BDCODCONVENIO, col.BDREFINI, col.BDREFFIM",
                0);
}

}  // namespace ondrel
