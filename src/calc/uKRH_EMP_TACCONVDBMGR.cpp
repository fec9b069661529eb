/*
 * Reads a company's agreements and decides whether one may still be changed. Select_Edit fills the
 * manager's own dataset, whereas fValidacaoADC looks for payroll rows on a separate pooled query
 * and touches the own dataset only when it has to read the payment kind itself.
 */
#include "calc/uKRH_EMP_TACCONVDBMGR.h"

#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

TKRH_EMP_TACCONVMGR* TKRH_EMP_TACCONVMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_EMP_TACCONVMGR>(prOwner, familia_rh::ModuloEmpresa(prCad), "tbKRH_EMP_TACCONV",
                                                    "KRH_EMP_TACCONV", tpTable);
}

TKRH_EMP_TACCONVMGR* TKRH_EMP_TACCONVMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return familia_rh::CriaMgr<TKRH_EMP_TACCONVMGR>(prOwner, familia_rh::ModuloEmpresa(prCad), "tbKRH_EMP_TACCONV",
                                                    "KRH_EMP_TACCONV", tpFirst0);
}

// The outer join keeps an agreement whose type is missing; its type columns are then null, and so
// is the text joined with "||".
void TKRH_EMP_TACCONVMGR::Select_Edit(int prCodEmp, int prCodAcConv) {
    CommandText(" select ac.*, tp.BDDESCTPACCONV, tp.BDTPACCONV, tp.BDTPACCONV ||" + QuotedStr(" - ") +
                    " || tp.BDDESCTPACCONV BDDESCTPACCONVCONSULTA" + " from KRH_EMP_TACCONV ac " +
                    " left outer join KRH_BASE_TTPACCONV tp on tp.BDCODTPACCONV = ac.BDCODTPACCONV " +
                    " where ac.bdcodemp = " + IntToStr(prCodEmp) +
                    (prCodAcConv > 0 ? " and ac.BDCODACCONV = " + IntToStr(prCodAcConv) : std::string()),
                0);
}

// A negative prPagamentoADC reopens the manager's own dataset on this agreement, so the caller's
// current row is lost. Kinds 1 and 3 give false whatever the payroll query finds.
bool TKRH_EMP_TACCONVMGR::fValidacaoADC(const std::string& prEmpresa, const std::string& prCodigoADC,
                                        int prPagamentoADC) {
    // Only whole numbers reach the statement text.
    const std::string wEmpresa = IntToStr(StrToInt(Trim(prEmpresa)));
    const std::string wCodigo = IntToStr(StrToInt(Trim(prCodigoADC)));
    const std::string c = " where (BDCODEMP = " + wEmpresa + ")" + " and (BDCODACCONV = " + wCodigo + ")";
    bool wUsado;
    {
        // The inner block ends the pooled query's life before the own dataset is opened below.
        // Each branch of the union asks for one row at most, since only existence counts.
        TSQLMGRDoPool q;
        q->CommandText(
            "select first 1 FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDREFFN, NULL as BDORDEM, FOL.BDREFFC from "
            "KRHF_EMP_TFOLHACOMP FOL " + c + " union select first 1 FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDREFTOMADOR AS "
            "BDREFFN, BDORDEM" + ", FOL.BDREFFC from KRHF_EMP_TFOLTOMCOMP FOL " + c +
                " union select first 1 FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDREFFN" +
                ", NULL as BDORDEM, FOL.BDREFFC from KRHF_EMP_TFOLHACOMPINT FOL " + c +
                " union select first 1 FOL.BDCODEMP, FOL.BDCODCOL, FOL.BDREFTOMADOR AS BDREFFN, BDORDEM" +
                ", FOL.BDREFFC from KRHF_EMP_TFOLTOMCOMPINT FOL " + c,
            0);
        wUsado = !q->IsEmpty();
    }
    int wPagamento = prPagamentoADC;
    if (prPagamentoADC < 0) {
        CommandText("Select * from KRH_EMP_TACCONV where (BDCODEMP = " + wEmpresa + ") and (BDCODACCONV = " +
                        wCodigo + ")",
                    0);
        // An agreement that is not found counts as kind 0, which leaves the answer to wUsado
        // alone.
        wPagamento = IsEmpty() ? 0 : FN("BDPAGAMENTO").AsInteger();
    }
    return wPagamento != 1 && wPagamento != 3 && !wUsado;
}

}  // namespace ondrel
