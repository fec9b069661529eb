/*
 * Creates the manager for KRH_BASE_TEXPBENEFICIO_PAR and builds the SQL it runs, with values
 * placed in the text through QuotedStr. Both creators go through one template and differ only in
 * the post type. The selects run on the manager itself, so a caller reads the resulting rows from
 * the same object.
 */
#include "exports/partners/uKRH_BASE_TEXPBENEFICIO_PARDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {
template <class M>
M* CriaBeneficioPar(TComponent* prOwner, bool prCad, TTypePost prPost) {
    // prCad picks the data module by name: dmRHCadastro when true, dmRHConsulta when false.
    return TDAOFactory::Create<M>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                  std::string("tbKRH_BASE_TEXPBENEFICIO_PAR"), std::string("KRH_BASE_TEXPBENEFICIO_PAR"),
                                  dtFireBird, prPost, std::string());
}
}  // namespace

TKRH_BASE_TEXPBENEFICIO_PARMGR* TKRH_BASE_TEXPBENEFICIO_PARMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaBeneficioPar<TKRH_BASE_TEXPBENEFICIO_PARMGR>(prOwner, prCad, tpTable);
}
TKRH_BASE_TEXPBENEFICIO_PARMGR* TKRH_BASE_TEXPBENEFICIO_PARMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaBeneficioPar<TKRH_BASE_TEXPBENEFICIO_PARMGR>(prOwner, prCad, tpFirst0);
}

void TKRH_BASE_TEXPBENEFICIO_PARMGR::ApagaRegistroChave(const std::string& prChave) {
    // The delete passes 1 where the selects here pass 0. Every row of the key goes, whatever its
    // BDCAMPOTELA.
    CommandText("delete from KRH_BASE_TEXPBENEFICIO_PAR where BDCHAVE = " + QuotedStr(prChave), 1);
}

void TKRH_BASE_TEXPBENEFICIO_PARMGR::PrepareGravacao() {
    // "first 0" yields the columns but no rows, so the set is empty and no stored row is read.
    CommandText("select first 0 * from KRH_BASE_TEXPBENEFICIO_PAR", 0);
}

void TKRH_BASE_TEXPBENEFICIO_PARMGR::Select_Componente(const std::string& prChave, const std::string& prComponente) {
    const std::string s = "select * from KRH_BASE_TEXPBENEFICIO_PAR where BDCHAVE = " + QuotedStr(prChave) +
                          " and BDCAMPOTELA = " + QuotedStr(prComponente);
    SalvaTextoArquivoProjeto("ExpBeneficios_DadosCompl_CamposTela.sql", s);
    CommandText(s, 0);
}

void TKRH_BASE_TEXPBENEFICIO_PARMGR::Select_Exportacao(const std::string& prChave) {
    std::string s = "select * from KRH_BASE_TEXPBENEFICIO_PAR";
    // An empty key leaves the filter out and selects the rows of every key.
    if (!prChave.empty()) s += " where BDCHAVE = " + QuotedStr(prChave);
    SalvaTextoArquivoProjeto("ExpBeneficios_DadosComplementares.sql", s);
    CommandText(s, 0);
}

}  // namespace ondrel
