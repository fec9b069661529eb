/*
 * Builds the text of one select that pairs transfers, seen from the destination, with the origin's
 * payroll of the same month. The join is inner, so a transfer with no origin payroll for that
 * month gives no row. Both filters are spliced in as SQL conditions, not bound as values.
 */
#include "contract/uBasesTransfColCon.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

std::string GetSQLBasesTransf(const std::string& prCodEmp, const std::string& prCodCol, int prReferencia) {
    const std::string wRef = IntToStr(prReferencia);
    std::string wSQL =
        "select T.BDCODEMPDEST BDCODEMP, T.BDCODCOLDEST BDCODCOL, F.BDREFFN, T.BDDATATRF, F.BDBINSSFN BDBINSS, "
        "F.BDBINSSFEFOLFN BDBINSSFEFOL, F.BDINSSFEFOLFN BDINSSFEFOL, F.BDINSSFN BDINSS, F.BDBIRRFFN BDBIRRF, "
        "F.BDIRRFFN BDIRRF, F.BDDEPFN BDDEP, F.BDBINSS13FN BDBINSS13, F.BDINSS13FN BDINSS13, T.BDCODPTRAN, "
        "F.BDBIRRFFN BDBASEIRBRUTARED "
        "from KRH_EMP_TTRANSCOL T join KRHF_EMP_TFOLHANORMAL F on (F.BDCODEMP = T.BDCODEMPORIG and "
        "F.BDCODCOL = T.BDCODCOLORIG and F.BDREFFN = " + wRef + ") "
        "where (select BDAAAAMM from AAAAMM(T.BDDATATRF)) = " + wRef;
    if (!Trim(prCodEmp).empty()) wSQL += " and " + AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", "T.BDCODEMPDEST");
    if (!Trim(prCodCol).empty()) {
        // A condition that mentions TEMP_FILTRO_COLCON_REL is tested inside an exists, where "X."
        // lands only on its start, so the text must begin with the column name.
        if (Pos("TEMP_FILTRO_COLCON_REL", UpperCase(prCodCol)) > 0)
            wSQL += " and exists (select X.BDCODEMP from KRH_EMP_TCOLCON X where X.BDCODEMP = T.BDCODEMPDEST and "
                    "X.BDCODCOL = T.BDCODCOLDEST and X." + prCodCol + ")";
        else
            wSQL += " and " + AnsiReplaceStrEmpresa(prCodCol, "BDCODCOL", "T.BDCODCOLDEST");
    }
    return wSQL + " order by 1, 2";
}

}  // namespace ondrel
