/*
 * Tests and clears the labour-process columns of the current admission row.
 */
#include "people/uRH_COL_ADMDB.h"

#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel {

bool TRH_COL_ADM::IsEmpty_NUMEROPROCESSORT() const {
    // Works on a copy, so the stored number keeps its punctuation; a value of only "-", "." and
    // blanks counts as empty.
    std::string n = TString_QEV::GetStrTran(GetNUMEROPROCESSORT(), "-", "");
    n = TString_QEV::GetStrTran(n, ".", "");
    return Trim(n).empty();
}

void TRH_COL_ADM::LimpaInfoRT(bool prNumeroProcesso, bool prNovaDataAdm, bool prMatricula) {
    if (prNumeroProcesso) FieldByName("BDNUMEROPROCESSORT").Clear();
    if (prNovaDataAdm) FieldByName("BDNOVADATAADMRT").Clear();
    if (prMatricula) FieldByName("BDMATRICULART").Clear();
}

}  // namespace ondrel
