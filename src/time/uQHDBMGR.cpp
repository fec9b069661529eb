/*
 * Builds the time-table query; plan 0 needs "is null", as an equality test never matches null.
 */
#include "time/uQHDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TQHMGR::getConsultaQH(int prCodPQua) {
    return std::string("select * from KRH_BASE_TQH") +
           (prCodPQua == 0 ? " where BDCODPQUA is null" : " where BDCODPQUA = " + IntToStr(prCodPQua)) +
           " order by BDCODQH";
}

}  // namespace ondrel
