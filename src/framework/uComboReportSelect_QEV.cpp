/*
 * Picks a report model by scanning the combo's items in order, so the first of equal texts wins.
 */
#include "framework/uComboReportSelect_QEV.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TComboReportSelect_QEV::SelecionaModelo(const std::string& prModelo) {
    for (int i = 0; i < Items().Count(); ++i)
        if (AnsiUpperCase(Items()[i]) == AnsiUpperCase(prModelo)) {
            SetItemIndex(i);
            return;
        }
    SetItemIndex(-1);
}

}  // namespace ondrel
