/*
 * Builds the queries on a report's column rows and passes them to CommandText. Codes given as text
 * go through CodigoInteiroSQL while the statement is being put together, so a bad one raises
 * before CommandText runs.
 */
#include "parser/uKRH_BASE_TRELCONF_ITENSDBMGR.h"

#include "framework/SysUtils.h"
#include "parser/uCodigoInteiroSQL.h"

namespace ondrel {

void TKRH_BASE_TRELCONF_ITENSMGR::pSelectColunas(int prCodRel) {
    CommandText("SELECT * FROM KRH_BASE_TRELCONF_ITENS WHERE BDCODRELCONF = " + std::to_string(prCodRel));
}

std::string TKRH_BASE_TRELCONF_ITENSMGR::GetSQLRelatorioConfiguravelCodigo(const std::string& prCodigo,
                                                                           const std::string& prColuna) {
    const std::string wCodigo = CodigoInteiroSQL(prCodigo);
    // Blank stays empty here, meaning no column filter, whereas a blank report code becomes "0".
    const std::string wColuna = CodigoInteiroSQL(prColuna, "");
    // The left joins start at the header and keep rows that have no pay item, whose kind then
    // reads ''. The MAX subquery joins only the pay item's latest BDREFVER, so older references
    // don't repeat the row.
    std::string s =
        "SELECT i.*, r.BDTITULOREL, VER.BDCLAVER, VER.BDDESCVER, "
        "CASE VERR.BDTIPOCODVER WHEN 0 THEN 'Provento' WHEN 1 THEN 'Desconto' "
        "WHEN 2 THEN 'Informativas proventos' WHEN 3 THEN 'Informativas descontos' ELSE '' END BDDESCTIPOVER, "
        "CASE WHEN i.BDTOTALIZAR = 'TRUE' THEN 'Sim' ELSE 'Não' END BDTOTALIZARDESC "
        "FROM KRH_BASE_TRELCONF r "
        "LEFT JOIN KRH_BASE_TRELCONF_ITENS i ON (i.BDCODRELCONF = r.BDCODRELCONF) "
        "LEFT JOIN KRH_BASE_TVERBAS VER ON (VER.BDCODVER = i.BDCODVER) "
        "LEFT JOIN KRH_BASE_TVERBAS_REF VERR ON (VERR.BDCODVER = i.BDCODVER AND VERR.BDREFVER = "
        "(SELECT MAX(x.BDREFVER) FROM KRH_BASE_TVERBAS_REF x WHERE x.BDCODVER = i.BDCODVER)) "
        "Where r.BDCODRELCONF = " + wCodigo;
    // This condition fails on a null BDCOLUNA, so with a column given a header without rows
    // returns nothing.
    if (!wColuna.empty()) s += " AND  i.BDCOLUNA = " + wColuna;
    s += " ORDER BY i.BDCOLUNA, VERR.BDTIPOCODVER, VER.BDCLAVER, i.BDFORM";
    return s;
}

void TKRH_BASE_TRELCONF_ITENSMGR::pSelectRelatorioConfiguravelCodigo(const std::string& prCodigo,
                                                                    const std::string& prColuna) {
    CommandText(GetSQLRelatorioConfiguravelCodigo(prCodigo, prColuna));
}

void TKRH_BASE_TRELCONF_ITENSMGR::pSelectRelConfColunas(const std::string& prCodigo) {
    // Without this return a blank code would query report 0; here CommandText isn't called at all.
    if (Trim(prCodigo).empty()) return;
    // DISTINCT covers all three fields: a column stored with two different titles comes back
    // twice.
    CommandText("Select DISTINCT BDCOLUNA, BDTITULO, CASE WHEN BDTOTALIZAR = 'TRUE' then 'Sim' else 'Não' end "
                "BDTOTALIZARDESC   from KRH_BASE_TRELCONF_ITENS  Where BDCODRELCONF = " +
                CodigoInteiroSQL(prCodigo) + " ORDER BY BDCOLUNA ");
}

}  // namespace ondrel
