#pragma once
// The framework's date object and date helpers: a date held by a component, its text forms by
// format code, and class operations on competence months (yyyymm integers).
#include <string>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/TypInfo.h"

namespace ondrel {

class TDAOFactory;

// Text form of a date, by ordinal (format codes are these ordinals). The _SEP forms use "/".
// MMDDYYYY_SEP (12) is the form dates take in SQL text; DDMMYYYY_SEP (4) the form shown to users.
#define ONDREL_LIST_TTypeFormatoData(X)                                                        \
    X(DDMMYYYY)       /* 0  ddmmyyyy   */                                                       \
    X(YYYYMMDD)       /* 1  yyyymmdd   */                                                       \
    X(MMYYYY)         /* 2  mmyyyy     */                                                       \
    X(YYYYMM)         /* 3  yyyymm     */                                                       \
    X(DDMMYYYY_SEP)   /* 4  dd/mm/yyyy */                                                       \
    X(YYYYMMDD_SEP)   /* 5  yyyy/mm/dd */                                                       \
    X(MMYYYY_SEP)     /* 6  mm/yyyy    */                                                       \
    X(YYYYMM_SEP)     /* 7  yyyy/mm    */                                                       \
    X(YYYY)           /* 8  yyyy       */                                                       \
    X(MM)             /* 9  mm         */                                                       \
    X(DD)             /* 10 dd         */                                                       \
    X(MMDDYYYY)       /* 11 mmddyyyy   */                                                       \
    X(MMDDYYYY_SEP)   /* 12 mm/dd/yyyy */                                                       \
    X(DDMM)           /* 13 ddmm       */                                                       \
    X(DDMM_SEP)       /* 14 dd/mm      */                                                       \
    X(MMDD)           /* 15 mmdd       */                                                       \
    X(MMDD_SEP)       /* 16 mm/dd      */                                                       \
    X(YYMM)           /* 17 yymm       */
ONDREL_ENUM_NAMES(TTypeFormatoData, uint8_t, ONDREL_LIST_TTypeFormatoData)

// What a date object holds: a calendar day or a competence month.
#define ONDREL_LIST_TTipoData(X) X(tdDataBrasil) X(tdReferencia)
ONDREL_ENUM_NAMES(TTipoData, uint8_t, ONDREL_LIST_TTipoData)

// A date in a text form; the zero date (empty) gives "".
std::string FormataData(TDateTime prData, TTypeFormatoData prFormato);
// Reads a text written in a form; a blank text (or an empty mask, "  /  /    ") gives the zero date, a text
// that is not a date raises EConvertError. Forms without a day take day 1; without a year, the
// current year.
TDateTime LeData(const std::string& prTexto, TTypeFormatoData prFormato);

// Quoted database date literal ('mm/dd/yyyy'); the zero date gives the word null.
std::string GetDBDataQuoted(TDateTime prData);

class TDateTime_QEV : public TComponent {
public:
    explicit TDateTime_QEV(TComponent* AOwner = nullptr, double prData = 0,
                           TTipoData prTipo = tdDataBrasil, TTypeFormatoData prFormato = DDMMYYYY_SEP);
    TDateTime_QEV(TComponent* AOwner, const std::string& prData, TTipoData prTipo = tdDataBrasil,
                  TTypeFormatoData prFormato = DDMMYYYY_SEP);
    std::string ClassName() const override { return "TDateTime_QEV"; }

    TDateTime GetData() const { return FData; }
    void SetData(double prData) { FData = prData; }
    void SetData(const std::string& prData);                     // in the object's format
    void SetData(const std::string& prData, TTypeFormatoData prFormato);
    void Assign(const TDateTime_QEV& prOrigem) { FData = prOrigem.FData; }
    bool IsEmpty() const { return FData.Val == 0; }
    void Clear() { FData = 0; }

    // Holiday tests of the held date. Against a loaded holiday register (the rows of
    // TFeriadosMGR::SelectFer): a row of that date that names no union and whose state and city,
    // when it names them, are the given ones. For a company: a national holiday of the register or
    // one of the company's own holidays (TFeriadosMGR::EhFeriadoEmpresa).
    bool GetFeriado(TDAOFactory* prFeriados, int prCodUF, int prCodCid) const;
    bool GetFeriado(int prCodEmp) const;

    TTipoData GetTipo() const { return FTipo; }
    TTypeFormatoData GetFormato() const { return FFormato; }
    void SetFormato(TTypeFormatoData prFormato) { FFormato = prFormato; }

    void IncDia(int prDias = 1);
    void DecDia(int prDias = 1);
    void IncMes(int prMeses = 1);            // the day clamps to the month's end
    void IncAno(int prAnos = 1);             // 29/02 goes to 28/02
    TDateTime GetDecMes(int prMeses = 1) const;   // the date n months earlier; the object keeps its date
    TDateTime GetIncMes(int prMeses = 1) const;
    TDateTime GetPrimeiroDia() const;        // first day of the held month
    TDateTime GetUltimoDia() const;          // last day of the held month
    int GetDiaDaSemana() const;              // 1 Sunday ... 7 Saturday
    int GetAno() const;
    int GetMes() const;
    int GetDia() const;
    int GetAnoMesBD() const;                 // yyyymm
    std::string GetData_DiaMesAno_ComBarra() const;   // dd/mm/yyyy
    std::string GetParseToStr() const;                // in the object's format
    std::string GetParseToStr(TTypeFormatoData prFormato) const;
    int GetParseToInt(TTypeFormatoData prFormato) const;
    std::string GetDBData() const;                    // mm/dd/yyyy, "" when empty

    // Working days of a company: neither a Sunday nor, unless prSabadoUtil, a Saturday, nor a
    // holiday of the company (a national holiday of the holiday register, or one of the city the
    // company is registered in for that month or of that city's state).
    // Whether the held date is one.
    bool GetDiaUtil(int prCodEmp, bool prSabadoUtil = false) const;
    // The day of the month of the held month's prX-th working day (0 when the month has fewer).
    int GetXDiaUtil(int prCodEmp, int prX, bool prSabadoUtil = false) const;
    // The held month's last working day: its last day, moved back while it is not one.
    TDateTime GetUltimoDiaUtil(int prCodEmp, bool prSabadoUtil = false) const;

    // Class operations.
    static std::string GetParseToStr(TDateTime prData, TTypeFormatoData prFormato,
                                     TTipoData prTipo = tdDataBrasil);
    static int GetAnoMes(TDateTime prData);                       // yyyymm; 0 for the zero date
    static int GetAddMesRef(int prRef, int prMeses);              // yyyymm n months on (n may be < 0)
    static TDateTime GetDataPrimeiroDia(TComponent* prOwner, int prRef);
    static TDateTime GetDataUltimoDia(TComponent* prOwner, int prRef);
    // The first and the last day of a competence month as quoted database date literals
    // ('mm/dd/yyyy'); null for month 0.
    static std::string GetDataPrimeiroDiaBD(int prRef);
    static std::string GetDataUltimoDiaBD(int prRef);
    static std::string GetDBData(TDateTime prData);               // mm/dd/yyyy, "" when empty
    static std::string GetDBDataQuoted(TDateTime prData);         // 'mm/dd/yyyy', null when empty
    static TDateTime GetDateTime(TComponent* prOwner, const std::string& prData);  // dd/mm/yyyy
    static TDateTime GetYYYYMMDDToDate(const std::string& prData);
    // Competence months from the first to the last, both counted (202301 to 202303 gives 3).
    static int GetMesesReferenciaIni_para_RefFim(int prRefIni, int prRefFim);
    static int GetMesesReferenciaIni_para_RefFim(TDateTime prDataIni, TDateTime prDataFim);

private:
    TDateTime FData;
    TTipoData FTipo;
    TTypeFormatoData FFormato;
};

}  // namespace ondrel
