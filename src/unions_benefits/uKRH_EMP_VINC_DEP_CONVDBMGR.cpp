/*
 * Gives dependants' links the same treatment as holders' links, with the dependant's code as a
 * further key. Selects go through CommandText and replace this manager's open rows, while the
 * links in force at a month are kept on a second manager that is created when first asked for.
 * ExisteVinculoConvenio answers from a pooled query and leaves both sets of rows untouched.
 * Writing follows a fixed order: PrepareGravacao, then PostGravacao for each filled row, then
 * CommitGravacao.
 */
#include "unions_benefits/uKRH_EMP_VINC_DEP_CONVDBMGR.h"

#include "framework/SysUtils.h"
#include "unions_benefits/uVinculosConvenioDBMGR_Interno.h"

namespace ondrel {

using vinculos_convenio::TListaCondicoes;

TKRH_EMP_VINC_DEP_CONVMGR* TKRH_EMP_VINC_DEP_CONVMGR::CreateMgr(TComponent* prOwner, bool prCad, bool prIntegracao) {
    return vinculos_convenio::CriaVinculo<TKRH_EMP_VINC_DEP_CONVMGR>(prOwner, prCad, prIntegracao,
                                                                     "tbKRH_EMP_VINC_DEP_CONV", "KRH_EMP_VINC_DEP_CONV");
}

bool TKRH_EMP_VINC_DEP_CONVMGR::Inicializa() {
    TKRH_EMP_VINC_DEP_CONV::Inicializa();
    FDAOVinculosExistentes = nullptr;
    return true;
}

std::string TKRH_EMP_VINC_DEP_CONVMGR::GetSqlVinculosExistentes(const Variant& prCODEMP, int prRef,
                                                                const std::string& prWhere) {
    std::string wSQL =
        "select X.*, Y.BDCODTIPOCONV from KRH_EMP_VINC_DEP_CONV X, KRH_BASE_CONVENIO_OPERADORAS Y where "
        "Y.BDCODPLACONVSAU = X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and Y.BDCODCONVENIO = "
        "X.BDCODCONVENIO and " +
        vinculos_convenio::EmVigorNovo("X.", prRef);
    // The join and the month test are already in the text, so company and caller's condition can
    // each be added with " and ". Company 3 adds " and (X.BDCODEMP = 3)"; a Null company adds
    // nothing and the links of all companies come back.
    if (!prCODEMP.IsNullOrEmpty()) wSQL += " and (X.BDCODEMP = " + IntToStr(prCODEMP.AsInteger()) + ")";
    if (!prWhere.empty()) wSQL += " and " + prWhere;
    return wSQL;
}

void TKRH_EMP_VINC_DEP_CONVMGR::SetDAOVinculosExistentes(const Variant& prCODEMP, int prRef,
                                                         const std::string& prWhere) {
    // A manager supplied through SetDAOVinculosExistente is used as it is; otherwise one is
    // created here under the same owner. Keeping it apart lets a caller walk the existing links
    // while this manager holds rows being written.
    if (FDAOVinculosExistentes == nullptr) FDAOVinculosExistentes = CreateMgr(Owner(), false, false);
    FDAOVinculosExistentes->CommandText(GetSqlVinculosExistentes(prCODEMP, prRef, prWhere), 0);
}

void TKRH_EMP_VINC_DEP_CONVMGR::SelectImportacaoConvPonto(const Variant& prEmpresa, int prRef,
                                                          const std::string& prWhere) {
    SetDAOVinculosExistentes(prEmpresa, prRef, prWhere);
}

// Answers for one dependant. prDep is bound as given, so 0 is passed as the number 0, not as the
// null that the holders' check sends to cover whichever dependant. One row is enough for the
// answer, hence "first 1".
bool TKRH_EMP_VINC_DEP_CONVMGR::ExisteVinculoConvenio(int prEmp, int prCol, int prDep, int prOperadora,
                                                      int prConvenio, int prRef) {
    TSQLMGRDoPool wSQL;
    wSQL->SetCompentencia(prRef);
    wSQL->Open("select first 1 BDCODDPN from SP_KRHM_EMP_VINC_DEP_CONV_ATU(?, ?, ?, ?, ?, ?)",
               {Variant("bdcodemp = " + IntToStr(prEmp)), Variant(prRef), Variant("bdcodcol = " + IntToStr(prCol)),
                Variant(prDep), Variant(prOperadora), Variant(prConvenio)});
    return !wSQL->IsEmpty();
}

void TKRH_EMP_VINC_DEP_CONVMGR::SelectConsulta(int prEmp, int prCol, int prDep, int prPlaOper, int prOperadora) {
    std::string wSQL =
        "select X.*, Y.BDDESCRICAO from KRH_EMP_VINC_DEP_CONV X join KRH_BASE_CONVENIO_OPERADORAS Y on "
        "(Y.BDCODPLACONVSAU = X.BDCODPLACONVSAU and Y.BDCODOPERADORA = X.BDCODOPERADORA and Y.BDCODCONVENIO = "
        "X.BDCODCONVENIO) where 1 = 1";
    if (prEmp != 0) wSQL += " and X.BDCODEMP = " + IntToStr(prEmp);
    if (prCol != 0) wSQL += " and X.BDCODCOL = " + IntToStr(prCol);
    // A dependant's screen lists that dependant's links only.
    if (prDep > 0) wSQL += " and X.BDCODDPN = " + IntToStr(prDep);
    if (prPlaOper != 0) {
        wSQL += " and X.BDCODPLACONVSAU = " + IntToStr(prPlaOper);
        if (prOperadora != 0) wSQL += " and X.BDCODOPERADORA = " + IntToStr(prOperadora);
    }
    CommandText(wSQL + " order by X.BDREFINI, X.BDREFFIM", 0);
}

// Unlike SelectConsulta, no code is optional here: a 0 is compared as a value and does not drop
// its filter. The plan is not part of the condition, so links under different plans come back
// together when operator and agreement codes agree.
void TKRH_EMP_VINC_DEP_CONVMGR::SelectDadosConsultaGridCad(int prEmp, int prCol, int prDep, int prOperadora,
                                                           int prConvenio) {
    CommandText("select * from KRH_EMP_VINC_DEP_CONV where BDCODCONVENIO = " + IntToStr(prConvenio) +
                    " and BDCODOPERADORA = " + IntToStr(prOperadora) + " and BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " and BDCODDPN = " + IntToStr(prDep),
                0);
}

// The three texts are whole conditions, such as "BDCODEMP = 3", not bare codes, and blank ones are
// skipped. The operator is considered just when a plan is given, but the agreement filters on its
// own.
void TKRH_EMP_VINC_DEP_CONVMGR::SelectVinculoConvenio(const std::string& prEmp, const std::string& prCol,
                                                      const std::string& prDep, int prPlaOper, int prOper,
                                                      int prConv) {
    TListaCondicoes wCond;
    if (!Trim(prEmp).empty()) wCond.Add(prEmp);
    if (!Trim(prCol).empty()) wCond.Add(prCol);
    if (!Trim(prDep).empty()) wCond.Add(prDep);
    if (prPlaOper != 0) {
        wCond.Add("BDCODPLACONVSAU = " + IntToStr(prPlaOper));
        if (prOper != 0) wCond.Add("BDCODOPERADORA = " + IntToStr(prOper));
    }
    if (prConv != 0) wCond.Add("BDCODCONVENIO = " + IntToStr(prConv));
    CommandText("select * from KRH_EMP_VINC_DEP_CONV" + wCond.Where(), 0);
}

// Asking for a null company yields no rows yet still brings the table's columns, which is what
// appending needs.
void TKRH_EMP_VINC_DEP_CONVMGR::PrepareGravacao() {
    CommandText("select * from KRH_EMP_VINC_DEP_CONV where BDCODEMP is null", 0);
}

void TKRH_EMP_VINC_DEP_CONVMGR::PostGravacao() {
    if (GetEstadoDAO() <= 1) Post();
}

void TKRH_EMP_VINC_DEP_CONVMGR::CommitGravacao() {
    if (GetEstadoDAO() <= 1) CommitRetanning();
}

}  // namespace ondrel
