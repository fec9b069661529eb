#pragma once
// A competence month (yyyymm) and its first and last days.
#include <string>

#include "framework/uDateTime_QEV.h"

namespace ondrel {

class TReferencia_QEV : public TComponent {
public:
    explicit TReferencia_QEV(TComponent* AOwner = nullptr, int prReferencia = 0);
    std::string ClassName() const override { return "TReferencia_QEV"; }

    void SetReferencia(int prReferencia);              // yyyymm
    // Reads "mm/yyyy", "yyyy/mm", "yyyymm" or "mmyyyy"; raises EConvertError on anything else.
    void SetReferencia(const std::string& prReferencia);
    int GetReferencia() const { return FReferencia; }
    int GetAnoMesDB() const { return FReferencia; }
    bool IsEmpty() const { return FReferencia == 0; }
    int GetAno() const { return FReferencia / 100; }
    int GetMes() const { return FReferencia % 100; }

    void IncMes(int prMeses = 1);
    void DecMes(int prMeses = 1);

    TDateTime GetPriDiaToDate() const;
    TDateTime GetUltDiaToDate() const;
    std::string GetPriDiaToStr(TTypeFormatoData prFormato = DDMMYYYY_SEP) const;
    std::string GetUltDiaToStr(TTypeFormatoData prFormato = DDMMYYYY_SEP) const;
    int GetUltDiaToInt(TTypeFormatoData prFormato = DD) const;    // DD: the number of days of the month
    std::string GetParseToStr(TTypeFormatoData prFormato = YYYYMM) const;   // the month itself
    int GetParseToInt(TTypeFormatoData prFormato = YYYYMM) const;

private:
    int FReferencia = 0;
};

}  // namespace ondrel
