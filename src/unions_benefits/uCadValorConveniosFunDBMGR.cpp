/*
 * Reads the health-plan values of holders, and in two selects also of dependants, by building SQL
 * text and handing it to CommandText with 0 as second argument. The table selects name their month
 * in the statement or leave it out. The selects on VW_KRH_EMP_TCONVFUN and
 * VW_KRH_EMP_VALORES_TCONV carry no month, so they call SetCompentencia first. Each select
 * replaces the rows open on the same object, while TotalFun works on a query of its own and leaves
 * its result in the three public totals.
 */
#include "unions_benefits/uCadValorConveniosFunDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "unions_benefits/uBeneficiosCatalogosDBMGR_Interno.h"

namespace ondrel {

TCadValorConveniosFunMGR* TCadValorConveniosFunMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return beneficios::Cria<TCadValorConveniosFunMGR>(prOwner, prCad, "tbValConvFun", "KRH_EMP_TVALCONVFUN", tpTable);
}

void TCadValorConveniosFunMGR::ConsultaFUN(int prEmp, int prCol, int) {
    CommandText("select * from KRH_EMP_TVALCONVFUN where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " +
                    IntToStr(prCol),
                0);
}

void TCadValorConveniosFunMGR::SelectColaboradorConvenio(int prCodEmp, int prCodCol, int prConvenio,
                                                         int prReferencia) {
    CommandText("select * from KRH_EMP_TVALCONVFUN where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " +
                    IntToStr(prCodCol) + " and BDCODCONVENIO = " + IntToStr(prConvenio) +
                    " and BDREFVCS = " + IntToStr(prReferencia),
                0);
}

void TCadValorConveniosFunMGR::SelectDadosCadastro(int prCodEmp, int prCodCol, int prConvenio, int prReferencia) {
    // The statement has no month condition: prReferencia reaches it only through this call, which
    // must stay ahead of the select.
    SetCompentencia(prReferencia);
    // The plan code is tested in the join and not in the where, so an employee without a value for
    // the code still comes back, with fee and co-payment null. Moved to the where, the test would
    // drop that employee.
    CommandText("select C.BDCODCOL, C.BDNOMCOL, D.BDCPFCOL, V.bdvalormensalidadefun, V.bdvalorcoparfun from "
                "KRH_EMP_TCOLCON C left outer join KRH_EMP_TCOLCON_DOC D on (D.BDCODEMP = C.BDCODEMP and D.BDCODCOL = "
                "C.BDCODCOL) left outer join VW_KRH_EMP_TCONVFUN V on (V.BDCODEMP = C.BDCODEMP and V.BDCODCOL = "
                "C.BDCODCOL and V.BDCODCONVENIO = " +
                    IntToStr(prConvenio) + ") where C.BDCODEMP = " + IntToStr(prCodEmp) +
                    " and C.BDCODCOL = " + IntToStr(prCodCol),
                0);
}

void TCadValorConveniosFunMGR::SelectDadosColaboradorDepependentes(int prCodEmp, int prCodCol, int prConvenio,
                                                                   int prReferencia) {
    SetCompentencia(prReferencia);
    std::string w;
    // Company 2, employee 15 and code -1 give " where bdcodemp = 2 and bdcodcol = 15 and
    // bdcodconvenio is null"; all zeros give no where at all.
    auto add = [&](const std::string& c) { w += (w.empty() ? " where " : " and ") + c; };
    if (prCodEmp != 0) {
        add("bdcodemp = " + IntToStr(prCodEmp));
        if (prCodCol != 0) add("bdcodcol = " + IntToStr(prCodCol));
    }
    if (prConvenio == -1)
        add("bdcodconvenio is null");
    else if (prConvenio != 0)
        add("bdcodconvenio = " + IntToStr(prConvenio));
    CommandText("select * from VW_KRH_EMP_VALORES_TCONV" + w + " order by bdcodemp, bdcodcol, bdcodconvenio, bdcoddpn",
                0);
    // The fallback takes the month before the code, the reverse of this method. Both are int, so
    // swapped arguments would still compile.
    if (IsEmpty()) SelectDadosColaboradorDepependentesSemValores(prCodEmp, prCodCol, prReferencia, prConvenio);
}

void TCadValorConveniosFunMGR::SelectDadosColaboradorDepependentesSemValores(int prCodEmp, int prCodCol,
                                                                             int prReferencia, int prConvenio) {
    // Set here as well because this method is public and can be called without the one above.
    SetCompentencia(prReferencia);
    // A 0 becomes SQL null, and company 0 makes the employee null too: company 0 with employee 15
    // passes "null, null".
    const std::string wEmp = prCodEmp == 0 ? "null" : IntToStr(prCodEmp);
    const std::string wCol = (prCodEmp == 0 || prCodCol == 0) ? "null" : IntToStr(prCodCol);
    // The code is a sixth argument, added only when it is not 0, so the procedure has to accept
    // five arguments as well as six. A code of -1 is passed on as -1.
    CommandText("select * from SP_KRH_EMP_SEM_VALORES_TCONV(" + wEmp + ", " + wCol + ", " + IntToStr(prReferencia) +
                    ", 0, 0" + (prConvenio != 0 ? ", " + IntToStr(prConvenio) : std::string()) +
                    ") order by bdcodemp, bdcodcol, bdcodconvenio, bdcoddpn",
                0);
}

void TCadValorConveniosFunMGR::TotalFun(int prEmp, int prCol, int prConv, int prRef) {
    // Cleared first, so that the early return below leaves zeros and not the totals of the
    // previous call.
    wTotFunMes = wTotFunCop = wTotFun = 0;
    // A separate, ownerless query keeps the rows open on this object in place; the unique_ptr
    // frees it on both ways out. Only its first row is read.
    std::unique_ptr<TCadValorConveniosFunMGR> q(CreateMgr(nullptr, false));
    q->CommandText("select BDVALORMENSALIDADE, BDVALORCOPAR from VW_KRH_EMP_TOT_CONV_SAUDE_FUN where BDCODEMP = " +
                       IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDCODCONVENIO = " +
                       IntToStr(prConv) + " and BDREFERENCIA = " + IntToStr(prRef),
                   0);
    if (q->IsEmpty()) return;
    wTotFunMes = q->FN("BDVALORMENSALIDADE").AsFloat();
    wTotFunCop = q->FN("BDVALORCOPAR").AsFloat();
    wTotFun = wTotFunMes + wTotFunCop;
}

}  // namespace ondrel
