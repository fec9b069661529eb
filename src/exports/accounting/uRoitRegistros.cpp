/*
 * Turns the current row of an open query result into a record of plain texts. The braces fill the
 * fields by position, so the column names must keep the order in which the structs declare their
 * fields.
 */
#include "exports/accounting/uRoitRegistros.h"

#include "framework/uObjectDAO.h"

namespace ondrel {

TRegistroNSRoit RegistroNSRoitDaLinha(TDAOFactory& prDados) {
    auto t = [&](const char* prCampo) { return prDados.FN(prCampo).AsString(); };
    return {t("BDCODCOL"),      t("BDEMPLOYEEID"),    t("BDDESCMARKETS"),     t("BDDEPARTAMENT"),
            t("BDDESCBUSINESS"), t("BDDESCKPIMARKET"), t("BDDESCKPICATEGORY"), t("BDLOCATION")};
}

TRegistroClassificacaoRoit RegistroClassificacaoRoitDaLinha(TDAOFactory& prDados) {
    auto t = [&](const char* prCampo) { return prDados.FN(prCampo).AsString(); };
    return {t("BDCODVER"),   t("BDDESCVER"),  t("BDTIPOVER"), t("BDCONTACRED"),
            t("BDDESCCRED"), t("BDCONTADEB"), t("BDDESCDEB")};
}

}  // namespace ondrel
