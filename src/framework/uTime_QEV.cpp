/*
 * Turns clock texts into counts of minutes, calculates on those integers and writes the result
 * back as text. Separa does the reading for both clock times and long sums of hours, and
 * FormataMinutos writes the results of the calculations. AddMask and DecodeTime skip the minute
 * count and use the separated hours and minutes directly. Parsing reports no error: a part without
 * digits reads as 0, so the methods that must tell blank from midnight ask Vazio first. Nothing is
 * kept between calls.
 */
#include "framework/uTime_QEV.h"

#include <cstdlib>

#include "framework/Classes.h"

namespace ondrel {

namespace {

// Digits of s[from, to) as a number; other characters are skipped.
int64_t Digitos(const std::string& s, size_t from, size_t to) {
    // An empty range gives 0. A minus sign is skipped like any other character, so a caller that
    // cares about the sign must look for it itself.
    int64_t v = 0;
    for (size_t i = from; i < to && i < s.size(); ++i)
        if (s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i] - '0');
    return v;
}

// Hours and minutes of "h:mm" (hours of any length); a text without ":" is all minutes
// when it has up to two digits, else its last two digits are the minutes.
void Separa(const std::string& s, int64_t& h, int64_t& m) {
    // Only the text between the first and second colon is taken as minutes, which drops the
    // seconds: "08:15:30" gives 8 and 15.
    size_t p = s.find(':');
    if (p != std::string::npos) {
        h = Digitos(s, 0, p);
        size_t q = s.find(':', p + 1);
        m = Digitos(s, p + 1, q == std::string::npos ? s.size() : q);
        return;
    }
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    // Without a colon the length decides: "45" is 0 h 45, "130" is 1 h 30 and "0800" is 8 h 00.
    if (d.size() <= 2) {
        h = 0;
        m = Digitos(d, 0, d.size());
    } else {
        h = Digitos(d, 0, d.size() - 2);
        m = Digitos(d, d.size() - 2, d.size());
    }
}

// Blank means without digits, so the empty mask "  :  " is blank while "00:00" is a time.
bool Vazio(const std::string& s) {
    for (char c : s)
        if (c >= '0' && c <= '9') return false;
    return true;
}

// Pads to two digits but does not cut: 7 gives "07" and 125 stays "125", which lets totals pass 99
// hours.
std::string Dois(int64_t v) {
    std::string r = std::to_string(v);
    return r.size() < 2 ? std::string(2 - r.size(), '0') + r : r;
}

}  // namespace

int TTime_QEV::MinutesOf(const std::string& prHora) {
    int64_t h = 0, m = 0;
    Separa(prHora, h, m);
    // Minutes above 59 carry into the total: "1:75" gives 60 + 75 = 135.
    return int(h * 60 + m);
}

std::string TTime_QEV::IncMinutes(const std::string& prHora, int prMinutos, bool prCiclico) {
    int64_t t = MinutesOf(prHora) + int64_t(prMinutos);
    // The % operator keeps the sign of a negative number, hence the added 1440: "00:10" less 20 is
    // -10, which becomes 1430, or "23:50".
    if (prCiclico)
        t = ((t % 1440) + 1440) % 1440;
    else if (t < 0)
        t = 0;
    return FormataMinutos(t);
}

bool TTime_QEV::IsBetween(const std::string& prHora, const std::string& prInicio,
                          const std::string& prFim) {
    int h = MinutesOf(prHora), a = MinutesOf(prInicio), b = MinutesOf(prFim);
    // For 22:00 to 05:00 (1320 to 300) the two tests are joined by "or": 23:00 passes the first,
    // 04:00 the second, and 12:00 fails both. Equal ends match that single minute.
    return a <= b ? (h >= a && h <= b) : (h >= a || h <= b);
}

int TTime_QEV::MinutesBetween(const std::string& prInicio, const std::string& prFim,
                              bool prCruzaMeiaNoite) {
    int a = MinutesOf(prInicio), b = MinutesOf(prFim);
    // Equal times give 0, not a full day. From 23:30 to 00:15 the result is 15 + 1440 - 1410 = 45.
    if (prCruzaMeiaNoite && b < a) return b + 1440 - a;
    return b - a;
}

int64_t TTime_QEV::MinutesBetween(TDateTime prInicio, TDateTime prFim) {
    // The namespace qualifier is needed: the plain name would find this same overload and call
    // itself without end. The end is passed first.
    return ondrel::MinutesBetween(prFim, prInicio);
}

std::string TTime_QEV::AddMask(const std::string& prHora) {
    // Tested before Separa, which would turn a blank text into "00:00".
    if (Vazio(prHora)) return "  :  ";
    int64_t h = 0, m = 0;
    Separa(prHora, h, m);
    return Dois(h) + ":" + Dois(m);
}

void TTime_QEV::DecodeTime(const std::string& prHora, int& prHoras, int& prMinutos) {
    int64_t h = 0, m = 0;
    Separa(prHora, h, m);
    prHoras = int(h);
    prMinutos = int(m);
}

std::string TTime_QEV::FormataMinutos(int64_t prMinutos) {
    std::string sinal;
    // The sign is taken off first so that division and remainder both work on a positive number:
    // -75 gives "-01:15".
    if (prMinutos < 0) {
        sinal = "-";
        prMinutos = -prMinutos;
    }
    return sinal + Dois(prMinutos / 60) + ":" + Dois(prMinutos % 60);
}

std::string TTime_QEV::SomaHoras(const std::vector<std::string>& prHoras) {
    int64_t total = 0;
    for (const auto& s : prHoras) {
        std::string t = s;
        bool neg = false;
        // Separa loses the minus sign, so it is looked for here as the first character that is not
        // a space. "-01:30" with "02:00" sums to 30 minutes, "00:30".
        size_t i = t.find_first_not_of(' ');
        if (i != std::string::npos && t[i] == '-') neg = true;
        int64_t h = 0, m = 0;
        Separa(t, h, m);
        total += neg ? -(h * 60 + m) : (h * 60 + m);
    }
    return FormataMinutos(total);
}

std::string TTime_QEV::SomaHoras(const TStrings& prHoras) {
    return SomaHoras(prHoras.ToStringArray());
}

std::string TTime_QEV::SomaHoras(const std::string& prHora1, const std::string& prHora2) {
    return SomaHoras(std::vector<std::string>{prHora1, prHora2});
}

// Day and night minutes go into separate counters. A shift from 22:00 to 05:00 has 420 night
// minutes, and (420 * 16 + 7) / 14 gives 480, or "08:00". Without prHoraNoturna the night counter
// stays 0 and adds nothing.
std::string TTime_QEV::SomaHorasIntervalo(const std::vector<std::string>& prHoras,
                                          bool prHoraNoturna) {
    bool algum = false;
    for (const auto& s : prHoras)
        if (!Vazio(s)) algum = true;
    // Keeps "no time typed" ("") apart from a sum of zero ("00:00"), which a list with a single
    // time also gives.
    if (!algum) return "";
    // Night minutes are summed apart and converted at the end, so rounding happens once.
    int64_t diurnos = 0, noturnos = 0;
    for (size_t i = 0; i + 1 < prHoras.size(); i += 2) {
        if (Vazio(prHoras[i]) || Vazio(prHoras[i + 1])) continue;
        // The remainder brings "24:00" to 0, so both ends lie within one day before they are
        // compared.
        int a = MinutesOf(prHoras[i]) % 1440, b = MinutesOf(prHoras[i + 1]) % 1440;
        int n = b >= a ? b - a : b + 1440 - a;
        if (!prHoraNoturna) {
            diurnos += n;
            continue;
        }
        // Each minute is named by its end: the minute 22:00-22:01 is night, 05:00-05:01 is not.
        for (int k = 1; k <= n; ++k) {
            // From 21:58 to 22:02 the minutes end at 21:59, 22:00, 22:01 and 22:02: two day
            // minutes and two night ones. The remainder makes the minute ending at midnight 0,
            // which counts as night.
            int fim = (a + k) % 1440;
            if (fim > 22 * 60 || fim <= 5 * 60)
                ++noturnos;
            else
                ++diurnos;
        }
    }
    // 60 / 52.5 = 8 / 7, rounded half up to the minute.
    int64_t total = diurnos + (noturnos * 8 * 2 + 7) / 14;
    return FormataMinutos(total);
}

std::string TTime_QEV::SomaHorasIntervalo(const TStrings& prHoras, bool prHoraNoturna) {
    return SomaHorasIntervalo(prHoras.ToStringArray(), prHoraNoturna);
}

}  // namespace ondrel
