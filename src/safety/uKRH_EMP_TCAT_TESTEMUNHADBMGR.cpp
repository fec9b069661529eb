/*
 * Builds one witness query and runs it either in memory or bound to the table, and fills the
 * witness entry screen. The screen's keys come from this manager's edits, and its personal data
 * from the registration of the employee those edits name.
 */
#include "safety/uKRH_EMP_TCAT_TESTEMUNHADBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uUtilTexto_QEV.h"

namespace ondrel {

void TKRH_EMP_TCAT_TESTEMUNHAMGR::CarregaDadosLancamentoCAT(TEdit_Codigo_Search* prCODEMP,
                                                            TEdit_Codigo_Search* prCHAVE,
                                                            TEdit_Codigo_Search* prCODCOL, TPanel*) {
    CarregaEmpresaColaborador(prCODEMP, prCODCOL);
    // Report 0 stands for no report, used when the edit is missing or not filled in.
    prCHAVE->Vale(FCHAVE_MGR && FCHAVE_MGR->ValorInformado() ? FCHAVE_MGR->ValorInteger() : 0);
}

// prWhere goes between the joins and the order by, so it must bring its own "where" and should
// qualify columns with TCAT, as in "where TCAT.BDCODEMP = 1"; empty text selects all witnesses.
// The outer joins keep a witness who has no city or state.
std::string TKRH_EMP_TCAT_TESTEMUNHAMGR::GetSQLConsultaCAT_Testemunhas(const std::string& prWhere) {
    return "select TCAT.BDCODEMP, TCAT.BDCODCOL, TCAT.BDCHAVE, TCAT.BDORDEM, TCAT.BDNOMETES, TCAT.BDCEPTES, "
           "TCAT.BDLOGRTES, TCAT.BDENDTES, TCAT.BDNUMTES, TCAT.BDBAITES, TCAT.BDDDDTES, TCAT.BDFONETES, "
           "TCAT.BDCODCID, TCAT.BDCODCOLTESTEMUNHA, TCID.BDNOMCID, UF.bdsiglauf "
           "from KRH_EMP_TCAT_TESTEMUNHA TCAT "
           "left outer join TCIDADE TCID on (TCID.BDCODCID = TCAT.BDCODCID) "
           "left outer join TUF UF on (UF.BDCODUF = TCID.BDCODUF) " +
           prWhere + " order by BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM";
}

void TKRH_EMP_TCAT_TESTEMUNHAMGR::SetPesquisaColParaEdits(TComponent* prOwner, TEdit* edNOMETES, TEdit* edCEPTES,
                                                          TEdit* edFONETES, TEdit* edNUMTES, TEdit* edDDDTES,
                                                          TComboBox* prLogr, TEdit* prEndereco, TEdit* prBairro,
                                                          TEdit* prNumero, TEdit_Codigo_Search* prCidade) {
    // A separate query object leaves this manager's own rows untouched; the unique_ptr frees it on
    // return, so the values are copied into the edits before then.
    std::unique_ptr<TDAOFactory> q(new TDAOFactory(prOwner, "dmRHEmpresaConsulta", "TBKRH_EMP_TCAT_TESTEMUNHA",
                                                   "KRH_EMP_TCAT_TESTEMUNHA", dtFireBird, tpTable));
    // A missing company or employee edit counts as code 0 in the condition.
    q->CommandText("select BDNOMCOL, BDCEPCOL, BDNUMCOL, BDDDDCOL, BDFONECOL, BDLOGRCOL, BDENDCOL, BDBAICOL, BDNUMCOL, "
                   "BDCODCID, BDDDDCELCOL, BDCELCOL from vw_colaboradores where bdcodemp = " +
                   std::to_string(FCODEMP_MGR ? FCODEMP_MGR->ValorInteger() : 0) + " and bdcodcol = " +
                   std::to_string(FCODCOL_MGR ? FCODCOL_MGR->ValorInteger() : 0));
    edNOMETES->SetText(q->FN("BDNOMCOL").AsString());
    edCEPTES->SetText(q->FN("BDCEPCOL").AsString());
    edNUMTES->SetText(q->FN("BDNUMCOL").AsString());
    const std::string fone = q->FN("BDFONECOL").AsString();
    // The landline counts as present only if it holds a digit, so text with just punctuation, such
    // as "( ) -", falls back to the mobile number.
    const bool temFixo = std::any_of(fone.begin(), fone.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Area code and number follow the same test, so a mobile number is never paired with the
    // landline's area code.
    edDDDTES->SetText(q->FN(temFixo ? "BDDDDCOL" : "BDDDDCELCOL").AsString());
    edFONETES->SetText(temFixo ? fone : q->FN("BDCELCOL").AsString());
    // The combo is set by position, so the stored street type is first looked up among its items.
    prLogr->SetItemIndex(prLogr->Items().IndexOf(q->FN("BDLOGRCOL").AsString()));
    prEndereco->SetText(q->FN("BDENDCOL").AsString());
    prBairro->SetText(q->FN("BDBAICOL").AsString());
    prNumero->SetText(q->FN("BDNUMCOL").AsString());
    // The city edit keeps its earlier value when the address number counts as empty or the
    // registration has no city.
    if (!isNumeroEnderecoVazioSN(q->FN("BDNUMCOL").AsString(), true) && !q->FN("BDCODCID").IsNull())
        prCidade->Vale(q->FN("BDCODCID").AsInteger());
}

void TKRH_EMP_TCAT_TESTEMUNHAMGR::GetConsultaCAT_Testemunhas(const std::string& prWhere) {
    CommandTextInMemory(GetSQLConsultaCAT_Testemunhas(prWhere));
}

void TKRH_EMP_TCAT_TESTEMUNHAMGR::GetConsultaCAT_Testemunhas_Normal(const std::string& prWhere) {
    CommandText(GetSQLConsultaCAT_Testemunhas(prWhere));
}

}  // namespace ondrel
