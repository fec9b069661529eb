#include "safety/uKRH_EMP_TCAT_TESTEMUNHADBMGR.h"

namespace ondrel {

void TKRH_EMP_TCAT_TESTEMUNHAMGR::CarregaDadosLancamentoCAT(TEdit_Codigo_Search* prCODEMP,
                                                            TEdit_Codigo_Search* prCHAVE,
                                                            TEdit_Codigo_Search* prCODCOL, TPanel*) {
    CarregaEmpresaColaborador(prCODEMP, prCODCOL);
    prCHAVE->Vale(FCHAVE_MGR && FCHAVE_MGR->ValorInformado() ? FCHAVE_MGR->ValorInteger() : 0);
}

std::string TKRH_EMP_TCAT_TESTEMUNHAMGR::GetSQLConsultaCAT_Testemunhas(const std::string& prWhere) {
    return "select TCAT.BDCODEMP, TCAT.BDCODCOL, TCAT.BDCHAVE, TCAT.BDORDEM, TCAT.BDNOMETES, TCAT.BDCEPTES, "
           "TCAT.BDLOGRTES, TCAT.BDENDTES, TCAT.BDNUMTES, TCAT.BDBAITES, TCAT.BDDDDTES, TCAT.BDFONETES, "
           "TCAT.BDCODCID, TCAT.BDCODCOLTESTEMUNHA, TCID.BDNOMCID, UF.bdsiglauf "
           "from KRH_EMP_TCAT_TESTEMUNHA TCAT "
           "left outer join TCIDADE TCID on (TCID.BDCODCID = TCAT.BDCODCID) "
           "left outer join TUF UF on (UF.BDCODUF = TCID.BDCODUF) " +
           prWhere + " order by BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM";
}

void TKRH_EMP_TCAT_TESTEMUNHAMGR::GetConsultaCAT_Testemunhas(const std::string& prWhere) {
    CommandTextInMemory(GetSQLConsultaCAT_Testemunhas(prWhere));
}

void TKRH_EMP_TCAT_TESTEMUNHAMGR::GetConsultaCAT_Testemunhas_Normal(const std::string& prWhere) {
    CommandText(GetSQLConsultaCAT_Testemunhas(prWhere));
}

}  // namespace ondrel
