/*
 * Builds the header queries as text and hands them to CommandText; a code given as text passes
 * through CodigoInteiroSQL first.
 */
#include "parser/uKRH_BASE_TRELCONFDBMGR.h"

#include "parser/uCodigoInteiroSQL.h"

namespace ondrel {

void TKRH_BASE_TRELCONFMGR::ClearInstanceFactory() {
    First();
    while (!IsEmpty()) Delete();
}

void TKRH_BASE_TRELCONFMGR::pSelectRelatorioConfiguravelCodigo(const std::string& prCodigo) {
    CommandText("Select * from KRH_BASE_TRELCONF Where BDCODRELCONF = " + CodigoInteiroSQL(prCodigo));
}

std::string TKRH_BASE_TRELCONFMGR::GetSQLConsulta(int prCodigo) {
    // A setting that is null or anything but 1 falls to the ELSE and reads 'Não'.
    std::string s =
        "select BDCODRELCONF, BDTITULOREL, BDBASESIRBRUTO, BDIRCOMPETENCIA, "
        "CASE WHEN BDBASESIRBRUTO = 1 THEN 'Sim' else 'Não' end BDBASESIRBRUTODESC, "
        "CASE WHEN BDIRCOMPETENCIA = 1 THEN 'Sim' else 'Não' end BDIRCOMPETENCIADESC "
        "from KRH_BASE_TRELCONF";
    // Zero or a negative code adds no filter; 5 adds " where BDCODRELCONF = 5", whose leading
    // space keeps it apart from the table name.
    if (prCodigo > 0) s += " where BDCODRELCONF = " + std::to_string(prCodigo);
    s += " order by BDCODRELCONF";
    return s;
}

void TKRH_BASE_TRELCONFMGR::Select_Consulta(int prCodigo) { CommandText(GetSQLConsulta(prCodigo)); }

}  // namespace ondrel
