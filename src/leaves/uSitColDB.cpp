/*
 * Reads and writes columns of the current situation row. The setters pass through two helpers that
 * turn the empty value of a date or a count into null, while the getters compare flag texts or
 * test for null. Column positions are remembered between calls, so walking many rows does not
 * search the same name each time.
 */
#include "leaves/uSitColDB.h"

#include "framework/SysUtils.h"

namespace ondrel {

void TSitCol::DataOuNulo(const char* prCampo, TDateTime prData) {
    TField& f = FieldByName(prCampo);
    if (prData.Val == 0)
        f.Clear();
    else
        f.SetAsDateTime(prData);
}

void TSitCol::InteiroOuNulo(const char* prCampo, int prValor) {
    TField& f = FieldByName(prCampo);
    if (prValor == 0)
        f.Clear();
    else
        f.SetAsInteger(prValor);
}

void TSitCol::SetDATAINIATESTADOAUX(TDateTime prDATAINIATESTADOAUX) {
    DataOuNulo("BDDATAINIATESTADOAUX", prDATAINIATESTADOAUX);
}
void TSitCol::SetDATAFIMATESTADOAUX(TDateTime prDATAFIMATESTADOAUX) {
    DataOuNulo("BDDATAFIMATESTADOAUX", prDATAFIMATESTADOAUX);
}
void TSitCol::SetDATAINIAFASTAUX(TDateTime prDATAINIAFASTAUX) { DataOuNulo("BDDATAINIAFASTAUX", prDATAINIAFASTAUX); }
void TSitCol::SetDATAFIMAFASTAUX(TDateTime prDATAFIMAFASTAUX) { DataOuNulo("BDDATAFIMAFASTAUX", prDATAFIMAFASTAUX); }

void TSitCol::SetDIASDOCUMENTO(int prDIASDOCUMENTO) { InteiroOuNulo("BDDIASDOCUMENTO", prDIASDOCUMENTO); }
void TSitCol::SetDIASATESTADOAUX(int prDIASATESTADOAUX) { InteiroOuNulo("BDDIASATESTADOAUX", prDIASATESTADOAUX); }
void TSitCol::SetDIASAFASTAUX(int prDIASAFASTAUX) { InteiroOuNulo("BDDIASAFASTAUX", prDIASAFASTAUX); }

bool TSitCol::GetCOVID19_Bool() const { return GetCOVID19() == "TRUE"; }
bool TSitCol::GetBENEFDEFERIDO_Bool() const { return GetBENEFDEFERIDO() == "TRUE"; }

bool TSitCol::DataFimSitIsNull() const { return Coluna(FColFimSit, "BDDATAFIMSIT").IsNull(); }

bool TSitCol::GetINSSINTSIT() const {
    TClientDataSet* ds = const_cast<TSitCol*>(this)->GetInstanceFactory();
    if (!ds->Active()) return false;
    // The position holds only for the structure version it was found in. While the column is
    // missing the index stays -1, so each call searches again and returns false.
    if (FVersaoINSSINT != ds->VersaoEstrutura() || FIndiceINSSINT < 0) {
        FIndiceINSSINT = ds->FieldIndex("BDINSSINTSIT");
        FVersaoINSSINT = ds->VersaoEstrutura();
        if (FIndiceINSSINT < 0) return false;
    }
    // A null or blank text gives false before the comparison that ignores case.
    const std::string t = Trim(ds->Fields(FIndiceINSSINT).AsString());
    return !t.empty() && SameText(t, "True");
}

}  // namespace ondrel
