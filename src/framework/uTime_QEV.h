#pragma once
// Times of day as "HH:MM" texts (24-hour clock, zero-padded) and sums of such times.
// A minute of work is named by its end; a window whose start is later than its end
// crosses midnight.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/DateUtils.h"

namespace ondrel {

class TStrings;

class TTime_QEV {
public:
    // Hours × 60 + minutes of an "HH:MM" or "HH:MM:SS" text (seconds ignored); blank or
    // unreadable parts count as 0.
    static int MinutesOf(const std::string& prHora);

    // The time prMinutos later (earlier when negative). With prCiclico the clock wraps at
    // midnight ("23:59" + 1 is "00:00"); without it the hours go on past 23 and never
    // below "00:00". A blank time counts as "00:00".
    static std::string IncMinutes(const std::string& prHora, int prMinutos, bool prCiclico = true);

    // Whether prHora lies in the window, both ends included; a start later than the end
    // crosses midnight.
    static bool IsBetween(const std::string& prHora, const std::string& prInicio,
                          const std::string& prFim);

    // Minutes from prInicio to prFim. With prCruzaMeiaNoite an end before the start counts
    // across midnight (22:00 to 02:00 is 240); without it the plain difference (may be negative).
    static int MinutesBetween(const std::string& prInicio, const std::string& prFim,
                              bool prCruzaMeiaNoite);
    // Whole minutes between two moments.
    static int64_t MinutesBetween(TDateTime prInicio, TDateTime prFim);

    // The "HH:MM" form of a time typed as "8:00", "0800", "800" or "08:00:00". A blank text
    // gives the empty mask "  :  ".
    static std::string AddMask(const std::string& prHora);

    // Hours and minutes of an "HH:MM" text.
    static void DecodeTime(const std::string& prHora, int& prHoras, int& prMinutos);

    // The "HH:MM" text of a number of minutes (hours may pass 99; negative gives "-HH:MM").
    static std::string FormataMinutos(int64_t prMinutos);

    // Sum of "h:mm" texts (hours may pass 24), as "HH:MM". Blank items count 0.
    static std::string SomaHoras(const std::vector<std::string>& prHoras);
    static std::string SomaHoras(const TStrings& prHoras);
    static std::string SomaHoras(const std::string& prHora1, const std::string& prHora2);

    // Sum of the entry-exit pairs of a list of "HH:MM" texts (first and second, third and
    // fourth ...), each pair across midnight when its exit is before its entry, as "HH:MM".
    // A pair with a blank side and an odd last entry are left out; a list without any time
    // gives "". With prHoraNoturna the minutes from 22:00 to 05:00 count as reduced night
    // hours (52.5 clock minutes make one hour), the total rounded to the nearest minute.
    static std::string SomaHorasIntervalo(const std::vector<std::string>& prHoras,
                                          bool prHoraNoturna);
    static std::string SomaHorasIntervalo(const TStrings& prHoras, bool prHoraNoturna);
};

}  // namespace ondrel
