/*
 * Reads and writes the vacation columns while keeping a copy of each value in a public field of
 * the record. The copies change when one of these accessors runs, not when the dataset moves to
 * another row. Call the getter after a move before relying on a field.
 */
#include "vacations/uFeriasDB.h"

namespace ondrel {

TDateTime TFerias::GetINIPERGOZOFE() { return FINIPERGOZOFE = TTabelaBase_KRH_EMP_TFERIAS::GetINIPERGOZOFE(); }
TDateTime TFerias::GetFIMPERGOZOFE() { return FFIMPERGOZOFE = TTabelaBase_KRH_EMP_TFERIAS::GetFIMPERGOZOFE(); }
TDateTime TFerias::GetINIGOZORECIBOFE() {
    return FINIGOZORECIBOFE = TTabelaBase_KRH_EMP_TFERIAS::GetINIGOZORECIBOFE();
}
TDateTime TFerias::GetFIMGOZORECIBOFE() {
    return FFIMGOZORECIBOFE = TTabelaBase_KRH_EMP_TFERIAS::GetFIMGOZORECIBOFE();
}

void TFerias::SetINIPERGOZOFE(TDateTime prData) {
    if (prData.Val == 0)
        FieldByName("BDINIPERGOZOFE").Clear();
    else
        TTabelaBase_KRH_EMP_TFERIAS::SetINIPERGOZOFE(prData);
    FINIPERGOZOFE = FieldByName("BDINIPERGOZOFE").AsDateTime();
}

void TFerias::SetFIMPERGOZOFE(TDateTime prData) {
    if (prData.Val == 0)
        FieldByName("BDFIMPERGOZOFE").Clear();
    else
        TTabelaBase_KRH_EMP_TFERIAS::SetFIMPERGOZOFE(prData);
    FFIMPERGOZOFE = FieldByName("BDFIMPERGOZOFE").AsDateTime();
}

void TFerias::SetINIGOZORECIBOFE(TDateTime prData) {
    // The field is set before the column and is not read back from it, unlike in the enjoyment
    // setters.
    FINIGOZORECIBOFE = prData;
    if (prData.Val == 0)
        FieldByName("BDINIGOZORECIBOFE").Clear();
    else
        TTabelaBase_KRH_EMP_TFERIAS::SetINIGOZORECIBOFE(prData);
}

void TFerias::SetFIMGOZORECIBOFE(TDateTime prData) {
    FFIMGOZORECIBOFE = prData;
    if (prData.Val == 0)
        FieldByName("BDFIMGOZORECIBOFE").Clear();
    else
        TTabelaBase_KRH_EMP_TFERIAS::SetFIMGOZORECIBOFE(prData);
}

Currency TFerias::GetQTDGOZORECIBOFE() {
    return FQTDGOZORECIBOFE = Currency(TTabelaBase_KRH_EMP_TFERIAS::GetQTDGOZORECIBOFE());
}

void TFerias::SetQTDGOZORECIBOFE(Currency prDias) {
    // The field keeps the fraction and the column loses it: 10.5 leaves 10.5 in the field and 10
    // in the column, and the next getter call brings the field to 10.
    FQTDGOZORECIBOFE = prDias;
    TTabelaBase_KRH_EMP_TFERIAS::SetQTDGOZORECIBOFE(int(Trunc(prDias)));
}

}  // namespace ondrel
