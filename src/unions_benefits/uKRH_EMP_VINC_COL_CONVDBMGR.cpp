/*
 * Reads, checks and writes holders' links by building SQL text and handing it to CommandText,
 * which opens the result on this manager, so each select replaces the rows opened before it. Two
 * paths leave those rows alone: the links in force are opened on a second manager of the same
 * class, and ExisteVinculoConvenio asks through a pooled query. An import calls PrepareGravacao
 * once, fills and posts each row with PostGravacao, and ends with CommitGravacao.
 */
#include "unions_benefits/uKRH_EMP_VINC_COL_CONVDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uVinculosConvenioDBMGR_Interno.h"

namespace ondrel {

using vinculos_convenio::TListaCondicoes;

TKRH_EMP_VINC_COL_CONVMGR* TKRH_EMP_VINC_COL_CONVMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    return vinculos_convenio::CriaVinculo<TKRH_EMP_VINC_COL_CONVMGR>(prOwner, prCad, prIntegracao,
                                                                     "tbKRH_EMP_VINC_COL_CONV", "KRH_EMP_VINC_COL_CONV");
}

bool TKRH_EMP_VINC_COL_CONVMGR::Inicializa() {
    TKRH_EMP_VINC_COL_CONV::Inicializa();
    FDAOVinculosExistentes = nullptr;
    return true;
}

// The agreement is matched by plan, operator and code together, so a link with no matching
// agreement is left out. prWhere is added after " and ": it must not begin with "and", needs its
// own parentheses if it holds an "or", and must prefix with X. or Y. the columns that both tables
// have.
std::string TKRH_EMP_VINC_COL_CONVMGR::GetSqlVinculosExistentes(const Variant& prCODEMP, int prRef,
                                                                const std::string& prWhere) {
    std::string wSQL =
        "select X.*, Y.BDCODTIPOCONV from KRH_EMP_VINC_COL_CONV X, KRH_BASE_CONVENIO_OPERADORAS Y where "
        "Y.BDCODPLACONVSAU = X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and Y.BDCODCONVENIO = "
        "X.BDCODCONVENIO and " +
        vinculos_convenio::EmVigorNovo("X.", prRef);
    if (!prCODEMP.IsNullOrEmpty()) wSQL += " and (X.BDCODEMP = " + IntToStr(prCODEMP.AsInteger()) + ")";
    if (!prWhere.empty()) wSQL += " and " + prWhere;
    return wSQL;
}

void TKRH_EMP_VINC_COL_CONVMGR::SetDAOVinculosExistentes(const Variant& prCODEMP, int prRef,
                                                         const std::string& prWhere) {
    // Created once, under this manager's owner and for consultation, then reused: a later call
    // replaces the rows of the earlier one, so finish reading one month before asking for the
    // next.
    if (FDAOVinculosExistentes == nullptr) FDAOVinculosExistentes = CreateMgr(Owner(), false, false);
    FDAOVinculosExistentes->CommandText(GetSqlVinculosExistentes(prCODEMP, prRef, prWhere), 0);
}

void TKRH_EMP_VINC_COL_CONVMGR::SelectImportacaoConvPonto(const Variant& prEmpresa, int prRef,
                                                          const std::string& prWhere) {
    SetDAOVinculosExistentes(prEmpresa, prRef, prWhere);
}

bool TKRH_EMP_VINC_COL_CONVMGR::ExisteVinculoConvenio(int prEmp, int prCol, int prOperadora, int prConvenio,
                                                      int prREF, bool prVerificarDep) {
    // The condition texts travel as bound values: one prepared statement serves every employee.
    TSQLMGRDoPool wSQL;
    wSQL->SetCompentencia(prREF);
    wSQL->Open("select first 1 BDCODCOL from SP_KRHM_EMP_VINC_COL_CONV_ATU(?, ?, ?, ?, ?)",
               {Variant("BDCODEMP = " + IntToStr(prEmp)), Variant("BDCODCOL = " + IntToStr(prCol)), Variant(prREF),
                Variant(prOperadora), Variant(prConvenio)});
    if (!wSQL->IsEmpty()) return true;
    if (!prVerificarDep) return false;
    // This procedure takes the month before the employee, while the holders' one takes it after,
    // so the two value lists can't be swapped. The null stands in the dependant's place, which
    // lets a link of whichever dependant count.
    wSQL->Open("select first 1 BDCODCOL from SP_KRHM_EMP_VINC_DEP_CONV_ATU(?, ?, ?, null, ?, ?)",
               {Variant("bdcodemp = " + IntToStr(prEmp)), Variant(prREF), Variant("bdcodcol = " + IntToStr(prCol)),
                Variant(prOperadora), Variant(prConvenio)});
    return !wSQL->IsEmpty();
}

// The result holds a termination, not links, and takes the place of this manager's open rows: read
// any link rows still needed before calling it.
void TKRH_EMP_VINC_COL_CONVMGR::GetDesligamentoColab(int prEmp, int prCol) {
    CommandText("select C.BDCODEMP, C.BDCODCOL, R.BDDATARESCISAO from KRH_EMP_TRESCISAO R join KRH_EMP_TCOLCON C "
                "on (C.BDCODEMP = R.BDCODEMP and C.BDCODCOL = R.BDCODCOL) where C.BDCODEMP = " +
                    IntToStr(prEmp) + " and C.BDCODCOL = " + IntToStr(prCol),
                0);
}

void TKRH_EMP_VINC_COL_CONVMGR::SelectConsulta(int prEmp, int prCol, int prPlaOper, int prOper) {
    std::string wSQL =
        "select X.*, Y.BDDESCRICAO from KRH_EMP_VINC_COL_CONV X join KRH_BASE_CONVENIO_OPERADORAS Y on "
        "(Y.BDCODPLACONVSAU = X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and Y.BDCODCONVENIO = "
        "X.BDCODCONVENIO) where 1 = 1";
    // The "1 = 1" above lets each filter begin with " and ", even the first. With company 3, plan
    // 0 and operator 7 the text gains just " and X.BDCODEMP = 3"; with all four codes 0 every link
    // that has an agreement is listed.
    if (prEmp != 0) wSQL += " and X.BDCODEMP = " + IntToStr(prEmp);
    if (prCol != 0) wSQL += " and X.BDCODCOL = " + IntToStr(prCol);
    if (prPlaOper != 0) {
        wSQL += " and X.BDCODPLACONVSAU = " + IntToStr(prPlaOper);
        if (prOper != 0) wSQL += " and X.BDCODOPERADORA = " + IntToStr(prOper);
    }
    CommandText(wSQL + " order by X.BDREFINI, X.BDREFFIM", 0);
}

void TKRH_EMP_VINC_COL_CONVMGR::SelectDadosConsultaGridCad(int prEmp, int prCol, int prPlaOper, int prOper) {
    SelectConsulta(prEmp, prCol, prPlaOper, prOper);
}

void TKRH_EMP_VINC_COL_CONVMGR::SelectProcessoVinculo(const std::string& prEmp, const std::string& prCol,
                                                      int prPlaOper, int prOper, int prConv) {
    TListaCondicoes wCond;
    if (!Trim(prEmp).empty()) wCond.Add(prEmp);
    if (!Trim(prCol).empty()) wCond.Add(prCol);
    if (prPlaOper != 0) {
        wCond.Add("BDCODPLACONVSAU = " + IntToStr(prPlaOper));
        if (prOper != 0) wCond.Add("BDCODOPERADORA = " + IntToStr(prOper));
    }
    if (prConv != 0) wCond.Add("BDCODCONVENIO = " + IntToStr(prConv));
    CommandText("select * from KRH_EMP_VINC_COL_CONV" + wCond.Where(), 0);
}

void TKRH_EMP_VINC_COL_CONVMGR::PrepareGravacao() {
    CommandText("select * from KRH_EMP_VINC_COL_CONV where BDCODEMP is null", 0);
}

// In a state above 1 the row stays unposted and no error is raised, so a caller that must know has
// to read GetEstadoDAO itself.
void TKRH_EMP_VINC_COL_CONVMGR::PostGravacao() {
    if (GetEstadoDAO() <= 1) Post();
}

void TKRH_EMP_VINC_COL_CONVMGR::CommitGravacao() {
    if (GetEstadoDAO() <= 1) CommitRetanning();
}

}  // namespace ondrel
