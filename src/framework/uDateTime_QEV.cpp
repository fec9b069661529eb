/*
 * Converts dates to text and back by a table of part layouts, and does arithmetic on dates and on
 * yyyymm months. FormataData and LeData share that table, so a format is described in one place
 * for both directions. The component keeps one date and one format and hands most of its work to
 * these functions; the zero date stands for an empty one. The working-day methods first load a
 * company's holidays for one month as day numbers and then test dates against that list, so a list
 * must be used only with dates of its own month.
 */
#include "framework/uDateTime_QEV.h"

#include <cmath>
#include <memory>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uFeriadosMGR.h"

namespace ondrel {

namespace {

// The letters used in the Partes strings of the layouts; 'a' is the year in two digits, 'y' the
// year in four.
enum TParte : char { pDia = 'd', pMes = 'm', pAno = 'y', pAno2 = 'a' };

struct TLayout {
    const char* Partes;   // order of the parts
    bool Separado;        // "/" between the parts
};

// Parts of each format, in the order of TTypeFormatoData.
constexpr TLayout kLayouts[] = {
    {"dmy", false}, {"ymd", false}, {"my", false}, {"ym", false}, {"dmy", true}, {"ymd", true},
    {"my", true},   {"ym", true},   {"y", false},  {"m", false},  {"d", false},  {"mdy", false},
    {"mdy", true},  {"dm", false},  {"dm", true},  {"md", false}, {"md", true},  {"am", false}};

// The format's ordinal is the index in the table, so a new format needs its row at the same
// position in both lists. An ordinal outside the table is treated as dd/mm/yyyy.
const TLayout& LayoutOf(TTypeFormatoData f) {
    int i = int(f);
    if (i < 0 || i >= int(sizeof kLayouts / sizeof kLayouts[0])) i = int(DDMMYYYY_SEP);
    return kLayouts[i];
}

// Pads with a zero and drops anything above the tens: 7 gives "07".
void Append2(std::string& s, int v) {
    s.push_back(char('0' + v / 10 % 10));
    s.push_back(char('0' + v % 10));
}

void Append4(std::string& s, int v) {
    s.push_back(char('0' + v / 1000 % 10));
    s.push_back(char('0' + v / 100 % 10));
    s.push_back(char('0' + v / 10 % 10));
    s.push_back(char('0' + v % 10));
}

[[noreturn]] void RaiseData(const std::string& s) { throw EConvertError("'" + s + "' não é uma data válida"); }

std::string SoDigitos(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r.push_back(c);
    return r;
}

// Places a two-digit year in the hundred years that begin 50 years before the current one. If the
// current year is 2025, base is 1975: 75 becomes 1975, while 74 becomes 1974, falls below base and
// moves to 2074.
int JanelaAno2(int y) {
    const int base = YearOf(Date()) - 50;
    y += base / 100 * 100;
    if (y < base) y += 100;
    return y;
}

}  // namespace

std::string FormataData(TDateTime prData, TTypeFormatoData prFormato) {
    if (prData.Val == 0) return std::string();
    int y, m, d;
    DecodeDate(prData, y, m, d);
    const TLayout& l = LayoutOf(prFormato);
    std::string s;
    s.reserve(10);
    for (const char* p = l.Partes; *p; ++p) {
        // The slash goes before every part but the first, so none is left at the end.
        if (p != l.Partes && l.Separado) s.push_back('/');
        switch (*p) {
            case pDia: Append2(s, d); break;
            case pMes: Append2(s, m); break;
            case pAno: Append4(s, y); break;
            default: Append2(s, y % 100); break;
        }
    }
    return s;
}

// Splits the text into the layout's parts, turns each into a number and lets the calendar check
// come last. Errors quote the text as the caller gave it, not the trimmed copy.
TDateTime LeData(const std::string& prTexto, TTypeFormatoData prFormato) {
    std::string t = Trim(prTexto);
    // An empty edit ("", "  /  /    ") is the empty date.
    bool vazio = true;
    // Underscores count as blank too, as an edit mask may show them for positions not filled in.
    for (char c : t)
        if (c != ' ' && c != '/' && c != '_') vazio = false;
    if (vazio) return TDateTime();
    // A time of day after the date is left out.
    size_t blank = t.find(' ');
    // Cuts at the first blank left after trimming: "05/03/2024 14:30" is read as "05/03/2024".
    if (blank != std::string::npos) t = t.substr(0, blank);

    const TLayout& l = LayoutOf(prFormato);
    const size_t nPartes = std::char_traits<char>::length(l.Partes);
    std::vector<std::string> partes;
    // With slashes the parts may be shorter than their full width, so "5/3/24" is accepted as
    // dd/mm/yyyy. Without them only the width tells the parts apart, and the length must match
    // exactly: 8 characters for ddmmyyyy, 4 for yymm.
    if (l.Separado) {
        size_t i = 0;
        for (;;) {
            size_t j = t.find('/', i);
            partes.push_back(t.substr(i, j == std::string::npos ? std::string::npos : j - i));
            if (j == std::string::npos) break;
            i = j + 1;
        }
        // A missing or extra slash ends here: "05/03" has two parts where dd/mm/yyyy needs three.
        if (partes.size() != nPartes) RaiseData(prTexto);
    } else {
        size_t total = 0;
        for (const char* p = l.Partes; *p; ++p) total += *p == pAno ? 4 : 2;
        if (t.size() != total) RaiseData(prTexto);
        size_t pos = 0;
        for (const char* p = l.Partes; *p; ++p) {
            size_t w = *p == pAno ? 4 : 2;
            partes.push_back(t.substr(pos, w));
            pos += w;
        }
    }
    TDateTime hoje = Date();
    int y = YearOf(hoje), m = 1, d = 1;
    bool temMes = false;
    for (size_t k = 0; k < nPartes; ++k) {
        const std::string& s = partes[k];
        // Runs before stoi, so that it is given only one to four digits and can neither fail nor
        // overflow.
        if (s.empty() || s.size() > 4 || !IsDigitStr(s)) RaiseData(prTexto);
        int v = std::stoi(s);
        switch (l.Partes[k]) {
            case pDia: d = v; break;
            case pMes: m = v; temMes = true; break;
            // A year typed with one or two digits goes through the hundred-year window; one with
            // three or four digits is taken as written.
            case pAno: y = s.size() <= 2 ? JanelaAno2(v) : v; break;
            default: y = JanelaAno2(v); break;
        }
    }
    // A day on its own belongs to the current month, so "15" is the 15th of this month. A year on
    // its own keeps month 1 and gives 1 January.
    if (!temMes && prFormato == DD) m = MonthOf(hoje);
    TDateTime r;
    // Catches parts that are numbers but form no date, such as 31/02.
    if (!TryEncodeDate(y, m, d, r)) RaiseData(prTexto);
    return r;
}

// The month comes first in the literal: 5 March 2024 gives '03/05/2024'. The null word carries no
// quotes, so the result can be placed in SQL text as it is.
std::string GetDBDataQuoted(TDateTime prData) {
    if (prData.Val == 0) return "null";
    return "'" + FormataData(prData, MMDDYYYY_SEP) + "'";
}

// ============================================================== TDateTime_QEV
TDateTime_QEV::TDateTime_QEV(TComponent* AOwner, double prData, TTipoData prTipo, TTypeFormatoData prFormato)
    : TComponent(AOwner), FData(prData), FTipo(prTipo), FFormato(prFormato) {}

TDateTime_QEV::TDateTime_QEV(TComponent* AOwner, const std::string& prData, TTipoData prTipo,
                             TTypeFormatoData prFormato)
    : TComponent(AOwner), FTipo(prTipo), FFormato(prFormato) {
    FData = LeData(prData, prFormato);
}

// The text is read before the assignment, so when it is not a date the error leaves the held date
// unchanged.
void TDateTime_QEV::SetData(const std::string& prData) { FData = LeData(prData, FFormato); }

// The format given serves this reading only; the object keeps its own for later calls.
void TDateTime_QEV::SetData(const std::string& prData, TTypeFormatoData prFormato) {
    FData = LeData(prData, prFormato);
}

// Whole days are added to the stored number, so a time of day held with the date stays.
void TDateTime_QEV::IncDia(int prDias) { FData = FData.Val + prDias; }
void TDateTime_QEV::DecDia(int prDias) { FData = FData.Val - prDias; }
void TDateTime_QEV::IncMes(int prMeses) { FData = IncMonth(FData, prMeses); }
void TDateTime_QEV::IncAno(int prAnos) { FData = IncMonth(FData, prAnos * 12); }
TDateTime TDateTime_QEV::GetDecMes(int prMeses) const { return IncMonth(FData, -prMeses); }
TDateTime TDateTime_QEV::GetIncMes(int prMeses) const { return IncMonth(FData, prMeses); }
TDateTime TDateTime_QEV::GetPrimeiroDia() const { return StartOfTheMonth(FData); }
// EndOfTheMonth is the last instant of the month; DateOf removes the time so the result compares
// equal to a plain date.
TDateTime TDateTime_QEV::GetUltimoDia() const { return DateOf(EndOfTheMonth(FData)); }
int TDateTime_QEV::GetDiaDaSemana() const { return DayOfWeek(FData); }
int TDateTime_QEV::GetAno() const { return YearOf(FData); }
int TDateTime_QEV::GetMes() const { return MonthOf(FData); }
int TDateTime_QEV::GetDia() const { return DayOf(FData); }
int TDateTime_QEV::GetAnoMesBD() const { return GetAnoMes(FData); }
std::string TDateTime_QEV::GetData_DiaMesAno_ComBarra() const { return FormataData(FData, DDMMYYYY_SEP); }
std::string TDateTime_QEV::GetParseToStr() const { return FormataData(FData, FFormato); }
std::string TDateTime_QEV::GetParseToStr(TTypeFormatoData prFormato) const { return FormataData(FData, prFormato); }

// Slashes are removed first, so the forms with and without them give the same number. Leading
// zeros are lost: 05/03/2024 as ddmmyyyy gives 5032024. The empty date gives 0.
int TDateTime_QEV::GetParseToInt(TTypeFormatoData prFormato) const {
    return StrToIntDef(SoDigitos(FormataData(FData, prFormato)), 0);
}

std::string TDateTime_QEV::GetDBData() const { return FormataData(FData, MMDDYYYY_SEP); }

// Moves the register's current row, so a caller that is walking the same register loses its place.
bool TDateTime_QEV::GetFeriado(TDAOFactory* prFeriados, int prCodUF, int prCodCid) const {
    if (!prFeriados || !prFeriados->Active() || prFeriados->IsEmpty() || IsEmpty()) return false;
    const TDateTime dia = DateOf(FData);
    if (!prFeriados->SearchKey("BDDATAFER", {Variant(dia)})) return false;
    // Several rows can share a date, and the first may belong to another city or a union. The walk
    // goes on until the date changes, which needs the rows of one date to stand together.
    for (; !prFeriados->Eof() && DateOf(prFeriados->FN("BDDATAFER").AsDateTime()).Val == dia.Val; prFeriados->Next()) {
        if (prFeriados->FN("BDCODSINTRAB").AsInteger() != 0) continue;
        // Zero in a row's state or city means no restriction: a row with state 7 and city 0 counts
        // for any city asked with state 7.
        const int uf = prFeriados->FN("BDCODUF").AsInteger(), cid = prFeriados->FN("BDCODCID").AsInteger();
        if (uf != 0 && uf != prCodUF) continue;
        if (cid != 0 && cid != prCodCid) continue;
        return true;
    }
    return false;
}

bool TDateTime_QEV::GetFeriado(int prCodEmp) const {
    if (IsEmpty()) return false;
    std::unique_ptr<TFeriadosMGR> fer(TFeriadosMGR::CreateMgr(nullptr, false));
    return fer->EhFeriadoEmpresa(prCodEmp, FData, 0, 1);
}

// The kind of date is accepted but has no effect on the text.
std::string TDateTime_QEV::GetParseToStr(TDateTime prData, TTypeFormatoData prFormato, TTipoData) {
    return FormataData(prData, prFormato);
}

int TDateTime_QEV::GetAnoMes(TDateTime prData) {
    if (prData.Val == 0) return 0;
    int y, m, d;
    DecodeDate(prData, y, m, d);
    return y * 100 + m;
}

int TDateTime_QEV::GetAddMesRef(int prRef, int prMeses) {
    // Counts months from zero so that years carry by division: 202311 plus 3 is 2023 * 12 + 10 + 3
    // = 24289, which gives year 2024 and remainder 1, hence 202402.
    int64_t total = int64_t(prRef / 100) * 12 + (prRef % 100 - 1) + prMeses;
    int y = int(total / 12), m = int(total % 12);
    // C++ division truncates toward zero, so a total below zero can leave a negative remainder; a
    // year is borrowed to bring the month back into range.
    if (m < 0) {
        m += 12;
        --y;
    }
    return y * 100 + m + 1;
}

namespace {
// Rejects anything that is not a real month, such as 202313. Month 0, which stands for no month,
// must be handled by the caller beforehand.
void DecodeRef(int prRef, int& y, int& m) {
    y = prRef / 100;
    m = prRef % 100;
    if (m < 1 || m > 12 || y < 1) throw EConvertError("Competência inválida: " + std::to_string(prRef));
}
}  // namespace

TDateTime TDateTime_QEV::GetDataPrimeiroDia(TComponent*, int prRef) {
    if (prRef == 0) return TDateTime();
    int y, m;
    DecodeRef(prRef, y, m);
    return EncodeDate(y, m, 1);
}

// The last day follows the calendar: 202402 gives 29/02/2024.
TDateTime TDateTime_QEV::GetDataUltimoDia(TComponent*, int prRef) {
    if (prRef == 0) return TDateTime();
    int y, m;
    DecodeRef(prRef, y, m);
    return EncodeDate(y, m, DaysInAMonth(y, m));
}

std::string TDateTime_QEV::GetDataPrimeiroDiaBD(int prRef) {
    return ondrel::GetDBDataQuoted(GetDataPrimeiroDia(nullptr, prRef));
}

std::string TDateTime_QEV::GetDataUltimoDiaBD(int prRef) { return ondrel::GetDBDataQuoted(GetDataUltimoDia(nullptr, prRef)); }

std::string TDateTime_QEV::GetDBData(TDateTime prData) { return FormataData(prData, MMDDYYYY_SEP); }

// The namespace prefix picks the free function; without it the name would mean this same method,
// which would call itself without end.
std::string TDateTime_QEV::GetDBDataQuoted(TDateTime prData) { return ondrel::GetDBDataQuoted(prData); }

TDateTime TDateTime_QEV::GetDateTime(TComponent*, const std::string& prData) { return LeData(prData, DDMMYYYY_SEP); }

TDateTime TDateTime_QEV::GetYYYYMMDDToDate(const std::string& prData) {
    std::string t = Trim(prData);
    // Eight zeros stand for no date here. LeData would not see them as blank and would raise an
    // error, so they are answered first.
    if (t == "00000000") return TDateTime();
    return LeData(t, YYYYMMDD);
}

int TDateTime_QEV::GetMesesReferenciaIni_para_RefFim(int prRefIni, int prRefFim) {
    if (prRefIni == 0 || prRefFim == 0) return 0;
    // Both ends count: 202311 to 202402 is 24290 - 24287 + 1 = 4. An end before the start gives 0,
    // as does a missing end.
    int n = (prRefFim / 100 * 12 + prRefFim % 100) - (prRefIni / 100 * 12 + prRefIni % 100) + 1;
    return n > 0 ? n : 0;
}

// Days play no part: 31/01 to 01/02 counts as two months.
int TDateTime_QEV::GetMesesReferenciaIni_para_RefFim(TDateTime prDataIni, TDateTime prDataFim) {
    return GetMesesReferenciaIni_para_RefFim(GetAnoMes(prDataIni), GetAnoMes(prDataFim));
}

// ------------------------------------------------------------------ working days

namespace {

// The company's holidays of a competence month, as days of the month: the holiday register's
// rows of that month that name no union (a union's holidays are not the company's) and whose
// city and state, when they name one, are the company's city in that month and its state.
std::vector<int> FeriadosEmpresaNoMes(int prCodEmp, int prAnoMes) {
    // When the company has no row for the month or earlier, both stay 0 and only holidays that
    // name neither city nor state are kept.
    int cidade = 0, uf = 0;
    {
        TSQLMGRDoPool q;
        // Takes the company's latest row not after the month asked: with rows of 202301 and
        // 202306, month 202305 uses that of 202301. The outer join keeps the row even if its city
        // is not found.
        q->Open("select first 1 R.BDCODCID, C.BDCODUF from TEMPRESAS_REF R "
                "left outer join TCIDADE C on (C.BDCODCID = R.BDCODCID) "
                "where R.BDCODEMP = ? and R.BDREFEMP <= ? order by R.BDREFEMP desc",
                {Variant(prCodEmp), Variant(prAnoMes)});
        if (!q->IsEmpty()) {
            cidade = q->FieldByName("BDCODCID").AsInteger();
            uf = q->FieldByName("BDCODUF").AsInteger();
        }
    }
    // Only day numbers are kept, so the list says nothing about other months.
    std::vector<int> dias;
    std::unique_ptr<TFeriadosMGR> fer(TFeriadosMGR::CreateMgr(nullptr, false));
    fer->SelectFer(prAnoMes, prAnoMes);
    for (fer->First(); !fer->Eof(); fer->Next()) {
        if (fer->GetCODSINTRAB() != 0) continue;
        if (fer->GetCODCID() != 0 && fer->GetCODCID() != cidade) continue;
        if (fer->GetCODUF() != 0 && fer->GetCODUF() != uf) continue;
        dias.push_back(DayOf(fer->GetDATAFER()));
    }
    return dias;
}

// The holidays must be those of prData's own month, as only the day number is compared.
bool EhDiaUtil(TDateTime prData, const std::vector<int>& prFeriados, bool prSabadoUtil) {
    int semana = DayOfWeek(prData);   // 1 Sunday ... 7 Saturday
    if (semana == 1 || (semana == 7 && !prSabadoUtil)) return false;
    int dia = DayOf(prData);
    for (int f : prFeriados)
        if (f == dia) return false;
    return true;
}

}  // namespace

bool TDateTime_QEV::GetDiaUtil(int prCodEmp, bool prSabadoUtil) const {
    return EhDiaUtil(FData, FeriadosEmpresaNoMes(prCodEmp, GetAnoMes(FData)), prSabadoUtil);
}

int TDateTime_QEV::GetXDiaUtil(int prCodEmp, int prX, bool prSabadoUtil) const {
    // Counting starts at 1, so a smaller position has no day and gives 0 without a query.
    if (prX < 1) return 0;
    const std::vector<int> feriados = FeriadosEmpresaNoMes(prCodEmp, GetAnoMes(FData));
    const TDateTime ultimo = GetUltimoDia();
    int contados = 0;
    // The counter rises only on working days, because the second test runs only when the first
    // holds. In a month that starts on a Saturday, without holidays and with Saturdays not worked,
    // the first working day is 3.
    for (TDateTime d = GetPrimeiroDia(); d.Val <= ultimo.Val; d = IncDay(d, 1))
        if (EhDiaUtil(d, feriados, prSabadoUtil) && ++contados == prX) return DayOf(d);
    return 0;
}

// Steps back from the month's end one day at a time, so the answer carries no time of day.
TDateTime TDateTime_QEV::GetUltimoDiaUtil(int prCodEmp, bool prSabadoUtil) const {
    TDateTime d = GetUltimoDia();
    int anoMes = GetAnoMes(d);
    std::vector<int> feriados = FeriadosEmpresaNoMes(prCodEmp, anoMes);
    while (!EhDiaUtil(d, feriados, prSabadoUtil)) {
        d = IncDay(d, -1);
        // If the walk passes the start of the month, the list is loaded again for the month
        // reached; day numbers of the old month would otherwise rule out the wrong days. The
        // answer then lies in an earlier month.
        if (GetAnoMes(d) != anoMes) {
            anoMes = GetAnoMes(d);
            feriados = FeriadosEmpresaNoMes(prCodEmp, anoMes);
        }
    }
    return d;
}

}  // namespace ondrel
