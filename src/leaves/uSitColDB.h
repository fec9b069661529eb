#pragma once
// Record of the employee situations (KRH_EMP_TSITCOL: one leave of one employee per company,
// employee and SEFIP start): typed access to the columns of the current row, with the rules that
// differ from plain access - auxiliary dates and day counts cleared to null by their empty value,
// the flags true only for the exact text "TRUE", the open end, and the INSS-in-full mark that the
// selections joining the per-day rules carry.
#include "records/KRH_EMP_TSITCOL.h"

namespace ondrel {

class TSitCol : public TTabela_KRH_EMP_TSITCOL {
public:
    using TTabela_KRH_EMP_TSITCOL::TTabela_KRH_EMP_TSITCOL;

    // The zero date clears the column (null): the auxiliary certificate and leave have no date.
    void SetDATAINIATESTADOAUX(TDateTime prDATAINIATESTADOAUX);
    void SetDATAFIMATESTADOAUX(TDateTime prDATAFIMATESTADOAUX);
    void SetDATAINIAFASTAUX(TDateTime prDATAINIAFASTAUX);
    void SetDATAFIMAFASTAUX(TDateTime prDATAFIMAFASTAUX);
    // 0 clears the column (null); the other day counts write 0 as 0.
    void SetDIASDOCUMENTO(int prDIASDOCUMENTO);
    void SetDIASATESTADOAUX(int prDIASATESTADOAUX);
    void SetDIASAFASTAUX(int prDIASAFASTAUX);

    // True only when the text is exactly "TRUE".
    bool GetCOVID19_Bool() const;
    bool GetBENEFDEFERIDO_Bool() const;

    // The employee is still away: the end is null (GetDATAFIMSIT then reads the zero date).
    bool DataFimSitIsNull() const;
    bool GetDATAFIMSIT_IsEmpty() const { return DataFimSitIsNull(); }

    // The INSS-in-full mark of the per-day rule (BDINSSINTSIT, carried only by selections that
    // join the rules): true when the text, trimmed, is "True" in any case; false otherwise, also
    // when the row has no such column.
    bool GetINSSINTSIT() const;

private:
    void DataOuNulo(const char* prCampo, TDateTime prData);
    void InteiroOuNulo(const char* prCampo, int prValor);
    mutable TColunaCache FColFimSit;
    // The INSS-in-full column may be absent: its position (-1: none) for a structure version.
    mutable int FIndiceINSSINT = -1;
    mutable uint64_t FVersaoINSSINT = 0;
};

}  // namespace ondrel
