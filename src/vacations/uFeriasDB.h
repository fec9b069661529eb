#pragma once
// Record of the vacations (KRH_EMP_TFERIAS): one vacation of an employee per company, employee,
// acquisition period and vacation number. It stands on the calculation-result base, whose posting
// state and operations a vacation manager carries unchanged. Accessors that differ from plain
// column access: the enjoyment dates and the receipt dates cleared to null by the zero date, the
// receipt days read as money, the two text flags with their boolean pair, and the null tests.
#include <string>

#include "calc/uCalculoPadraoDBMGR.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "records/KRH_EMP_TFERIAS.h"

namespace ondrel {

class TFerias : public TTabelaBase_KRH_EMP_TFERIAS<TCalculoPadraoMGR> {
public:
    using TTabelaBase_KRH_EMP_TFERIAS::TTabelaBase_KRH_EMP_TFERIAS;
    std::string ClassName() const override { return "TFerias"; }

    // Getters of the enjoyment and receipt columns also keep the value in the record's field.
    TDateTime GetINIPERGOZOFE();
    TDateTime GetFIMPERGOZOFE();
    TDateTime GetINIGOZORECIBOFE();
    TDateTime GetFIMGOZORECIBOFE();
    // The enjoyment start and end: the zero date writes null; the field then holds the column read
    // back as a date (0 after a null).
    void SetINIPERGOZOFE(TDateTime prData);
    void SetFIMPERGOZOFE(TDateTime prData);
    // The receipt's enjoyment start and end: the field takes the value as given; the zero date
    // writes null.
    void SetINIGOZORECIBOFE(TDateTime prData);
    void SetFIMGOZORECIBOFE(TDateTime prData);
    // The receipt's enjoyment days: an integer column given and taken as money (whole days).
    Currency GetQTDGOZORECIBOFE();
    void SetQTDGOZORECIBOFE(Currency prDias);

    Currency GetLiquido() { return GetLIQUIDO(); }
    void SetLiquido(Currency prValor) { SetLIQUIDO(prValor); }
    Currency GetLiquidoA13() { return GetLIQUIDOA13(); }
    void SetLiquidoA13(Currency prValor) { SetLIQUIDOA13(prValor); }

    bool GetINIPERAQUISFEIsNull() { return IsNull("BDINIPERAQUISFE"); }
    bool GetINIPERGOZOFEIsNull() { return IsNull("BDINIPERGOZOFE"); }
    bool GetFIMPERAQUISFEIsNull() { return IsNull("BDFIMPERAQUISFE"); }
    bool GetFIMPERGOZOFEIsNull() { return IsNull("BDFIMPERGOZOFE"); }
    bool GetDATAPAGFEIsNull() { return IsNull("BDDATAPAGFE"); }
    bool GetDATABAIXAFEIsNull() { return IsNull("BDDATABAIXAFE"); }

    TDateTime FINIPERGOZOFE, FFIMPERGOZOFE, FINIGOZORECIBOFE, FFIMGOZORECIBOFE;
    Currency FQTDGOZORECIBOFE;

private:
    bool IsNull(const char* prCampo) { return FieldByName(prCampo).IsNull(); }
};

}  // namespace ondrel
