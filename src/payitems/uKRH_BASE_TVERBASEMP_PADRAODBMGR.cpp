/*
 * Lists and loads the default pay items and tests whether a combination of class, column type,
 * classification and the two flags is still free. The test runs a query of its own, so the rows
 * loaded before it are lost.
 */
#include "payitems/uKRH_BASE_TVERBASEMP_PADRAODBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TKRH_BASE_TVERBASEMP_PADRAOMGR::Select_Consulta() {
    CommandText("Select X.*, Y.BDDESCVER from KRH_BASE_TVERBASEMP_PADRAO X join KRH_BASE_TVERBAS Y on "
                "(Y.BDCODVER = X.BDCODVER) order by X.BDCODIGOVEREMPPD ",
                0);
}

void TKRH_BASE_TVERBASEMP_PADRAOMGR::Select_Edit(int prCodigo) {
    CommandText("select * from KRH_BASE_TVERBASEMP_PADRAO where BDCODIGOVEREMPPD = " + IntToStr(prCodigo), 0);
}

bool TKRH_BASE_TVERBASEMP_PADRAOMGR::fPodeGravar(int prClasse, int prTipoCol, bool prComFGTS,
                                                 const std::string& prClassificacao, bool prIntermitente,
                                                 int prCodigoEditado) {
    // The left joins only add descriptions, so a stored row blocks the save even when its pay item
    // is not in the catalogue. The flags are compared as upper-case text.
    std::string wSQL =
        "select VEMP.BDCODVER, VEMP.BDCODIGOVEREMPPD, VEMP.BDCLASSECOLVEREMPPD, VEMP.BDTIPOCOLVEREMPPD, "
        "VEMP.BDCLASSIFVEREMPPD, VEMP.BDCOMFGTSPD, VEMP.BDINTERMITENTEPD, VERB.BDDESCVER, CLAS.BDDESCVER "
        "BDDESCCLASS from KRH_BASE_TVERBASEMP_PADRAO VEMP "
        "left outer join KRH_BASE_TVERBAS VERB on (VERB.BDCODVER = VEMP.BDCODVER) "
        "left outer join KRH_BASE_TVERBAS CLAS on (CLAS.BDCLAVER = VEMP.BDCLASSIFVEREMPPD) "
        "where VEMP.BDCLASSECOLVEREMPPD = " +
        IntToStr(prClasse) + " and VEMP.BDTIPOCOLVEREMPPD = " + IntToStr(prTipoCol) +
        " and VEMP.BDCLASSIFVEREMPPD = " + QuotedStr(prClassificacao) +
        " and UPPER(VEMP.BDCOMFGTSPD) = " + QuotedStr(prComFGTS ? "TRUE" : "FALSE") +
        " and UPPER(VEMP.BDINTERMITENTEPD) = " + QuotedStr(prIntermitente ? "TRUE" : "FALSE");
    // With code 7 being edited, row 7 is left out and only another row can block; with 0, a new
    // row, every match blocks.
    if (prCodigoEditado > 0) wSQL += " and VEMP.BDCODIGOVEREMPPD <> " + IntToStr(prCodigoEditado);
    CommandText(wSQL, 0);
    return IsEmpty();
}

}  // namespace ondrel
