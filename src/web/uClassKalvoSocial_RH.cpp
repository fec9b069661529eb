#include "web/uClassKalvoSocial_RH.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

TClassKalvoSocial_AlteracaoSalarial::TClassKalvoSocial_AlteracaoSalarial(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Alterações salariais", "json_alteracao_salarial.php"),
      FRH_COLCON_CALCDIA(TRH_COLCON_CALCDIAMGR::CreateMgr(this, false)) {
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
}

std::string TClassKalvoSocial_AlteracaoSalarial::GetSQLEndpoint() const {
    // Per raise date that the history records within the condition (read on the history, CD of
    // the derived table), the salary rows of its latest effect date: what the values by date show.
    // A date saved with an unchanged salary has no raise, and so is no change to send. Only
    // companies on the web product, each under its code there when it has one, as every other
    // upload sends them.
    return "select CD.BDCODEMP, coalesce(EMP.BDCODWEB, CD.BDCODEMP) BDCODEMPKALVO, COL.BDIDKALVO, CD.BDCODCOL, "
           "CD.BDDATACOL, CD.BDSALBASECOL, MAS.BDDESCMAS "
           "from KRH_EMP_TCOLCON_CALCDIA CD "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = CD.BDCODEMP) "
           "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CD.BDCODEMP and COL.BDCODCOL = CD.BDCODCOL) "
           "join (select distinct CD.BDCODEMP, CD.BDCODCOL, CD.BDDATAHAUM from KRH_EMP_THIST_AUM CD "
           "where ({FILTRO_HAUM})) HAUM on (HAUM.BDCODEMP = CD.BDCODEMP and HAUM.BDCODCOL = CD.BDCODCOL and "
           "HAUM.BDDATAHAUM = CD.BDDATACOL) "
           "left outer join KRH_BASE_TMOTAUMSAL MAS on (MAS.BDCODMAS = CD.BDCODMAS) "
           "where upper(EMP.BDKALVO) = 'TRUE' and ({FILTRO_COL}) "
           "and CD.BDSEQCALCDIA = (select first 1 X.BDSEQCALCDIA from KRH_EMP_TCOLCON_CALCDIA X "
           "where X.BDCODEMP = CD.BDCODEMP and X.BDCODCOL = CD.BDCODCOL and X.BDDATACOL = CD.BDDATACOL "
           "order by X.BDDATAEFEITO desc, X.BDSEQCALCDIA desc) "
           "order by CD.BDCODEMP, CD.BDCODCOL, CD.BDDATACOL";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_AlteracaoSalarial::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},   {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDDATACOL", "data"},
            {"BDDATACOL", "inicioData"},      {"BDSALBASECOL", "valor"},
            {"BDDESCMAS", "motivo"}};
}

TDAOFactory& TClassKalvoSocial_AlteracaoSalarial::GetMgrRegistros() { return *FRH_COLCON_CALCDIA; }

std::string TClassKalvoSocial_AlteracaoSalarial::GetFiltroSelecao() const {
    return FiltroEdits("CD.BDCODEMP",
                       {{EditInformado(CodigoColaborador), " and CD.BDCODCOL = " + EditInteiro(CodigoColaborador)},
                        {DataInformada(DataAlteracao), " and CD.BDDATAHAUM= " + DataSQL(DataAlteracao)}});
}

std::string TClassKalvoSocial_AlteracaoSalarial::GetSQLRegistros() const {
    return AplicaFiltroDatas(GetSQLEndpoint(), GetFiltroSelecao());
}

std::string TClassKalvoSocial_AlteracaoSalarial::GetChaveIndArq() {
    TDAOFactory& m = *FRH_COLCON_CALCDIA;
    if (FDadosIniciais) return "SAL." + m.FN("BDCODEMP").AsString() + ".%.%";
    return "SAL." + m.FN("BDCODEMP").AsString() + "." + m.FN("BDCODCOL").AsString() + "." +
           TString_QEV::GetRetornaSoNumeros(m.FN("BDDATACOL").AsString());
}

}  // namespace ondrel
