/*
 * Reads the pay items behind the averages and builds the listing text that the card managers run
 * on their own tables.
 */
#include "payitems/uKRH_BASE_TCONF_FICHADBMGR.h"

namespace ondrel {

// Only the start of the classification has to match, so item 0102 matches both class 01 and class
// 0102.
void TKRH_BASE_TCONF_FICHAMGR::Select_Medias() {
    CommandText("Select W.BDCODVER, W.BDCLAVER from KRH_BASE_TVERBAS W join ( select BDCODVER, BDCLAVER, 0 "
                "BDTIPOFICHA from KRH_BASE_TCONF_FICHA_HE union select BDCODVER, BDCLAVER, 1 from "
                "KRH_BASE_TCONF_FICHA_RV union select BDCODVER, BDCLAVER, 2 from KRH_BASE_TCONF_FICHA_HN ) R on "
                "(W.BDCLAVER starting with R.BDCLAVER) ",
                0);
}

namespace conf_ficha {
// prTabela is concatenated unquoted, so pass a table name; the inner join drops rows whose pay
// item is not in the catalogue.
std::string SQLSelectCadastro(const std::string& prTabela) {
    return "select X.BDCODCFICHA, X.BDCODVER \"Código\", X.BDCODVER, V.BDDESCVER \"Descrição da verba\", "
           "V.BDDESCVER from " +
           prTabela + " X join KRH_BASE_TVERBAS V on (V.BDCODVER = X.BDCODVER) where X.BDCODCFICHA = 1";
}
}  // namespace conf_ficha

}  // namespace ondrel
