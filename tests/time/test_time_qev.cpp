/*
 * Checks clock arithmetic done on "HH:MM" texts: shifting, range tests, distances, masking and
 * sums. The functions are static and are called without an object, so the tests share no state and
 * can run in any order. The same text is read in two ways: as a time of day, which wraps at
 * midnight, or as an amount of hours, which may pass 24:00.
 */
#include <gtest/gtest.h>

#include "framework/Classes.h"
#include "framework/uTime_QEV.h"

using namespace ondrel;

TEST(TTime_QEV, IncMinutesWrapsAtMidnight) {
    struct {
        const char* hora;
        int mins;
        const char* esperado;
    } casos[] = {{"23:59", 1, "00:00"}, {"00:00", -1, "23:59"}, {"08:00", 90, "09:30"},
                 {"22:00", 240, "02:00"}, {"", 5, "00:05"}, {"8:00", 0, "08:00"}};
    for (const auto& c : casos) EXPECT_EQ(TTime_QEV::IncMinutes(c.hora, c.mins), c.esperado) << c.hora << " " << c.mins;
    // With false there is no wrap: 1380 + 120 = 1500 minutes gives 25:00, while 10 - 20 stops at
    // 00:00 instead of going negative.
    EXPECT_EQ(TTime_QEV::IncMinutes("23:00", 120, false), "25:00");
    EXPECT_EQ(TTime_QEV::IncMinutes("00:10", -20, false), "00:00");
}

TEST(TTime_QEV, IsBetweenIncludesBothEndsAndCrossesMidnight) {
    // A start later than the end means that the range runs over midnight.
    EXPECT_TRUE(TTime_QEV::IsBetween("22:00", "22:00", "05:00"));
    EXPECT_TRUE(TTime_QEV::IsBetween("05:00", "22:00", "05:00"));
    EXPECT_TRUE(TTime_QEV::IsBetween("00:00", "22:00", "05:00"));
    EXPECT_FALSE(TTime_QEV::IsBetween("05:01", "22:00", "05:00"));
    EXPECT_FALSE(TTime_QEV::IsBetween("21:59", "22:00", "05:00"));
    EXPECT_TRUE(TTime_QEV::IsBetween("12:00", "08:00", "12:00"));
    EXPECT_FALSE(TTime_QEV::IsBetween("12:01", "08:00", "12:00"));
}

TEST(TTime_QEV, MinutesOfAndBetween) {
    EXPECT_EQ(TTime_QEV::MinutesOf("07:30"), 450);
    EXPECT_EQ(TTime_QEV::MinutesOf("07:30:59"), 450);
    EXPECT_EQ(TTime_QEV::MinutesOf(""), 0);
    EXPECT_EQ(TTime_QEV::MinutesBetween("22:00", "02:00", true), 240);
    // 120 - 1320 = -1200; the true flag above adds a day of 1440 and gives 240.
    EXPECT_EQ(TTime_QEV::MinutesBetween("22:00", "02:00", false), -1200);
    EXPECT_EQ(TTime_QEV::MinutesBetween("08:00", "12:00", true), 240);
    EXPECT_EQ(TTime_QEV::MinutesBetween(EncodeDateTime(2024, 3, 1, 23, 0, 0, 0), EncodeDateTime(2024, 3, 2, 7, 0, 0, 0)), 480);
}

TEST(TTime_QEV, AddMaskAndDecode) {
    EXPECT_EQ(TTime_QEV::AddMask("8:00"), "08:00");
    EXPECT_EQ(TTime_QEV::AddMask("0800"), "08:00");
    EXPECT_EQ(TTime_QEV::AddMask("800"), "08:00");
    EXPECT_EQ(TTime_QEV::AddMask(""), "  :  ");
    // An empty time keeps the mask's colon, so a test for "nothing typed" has to compare the
    // trimmed text with ":".
    EXPECT_EQ(Trim(TTime_QEV::AddMask("")), ":");
    int h, m;
    TTime_QEV::DecodeTime("13:45", h, m);
    EXPECT_EQ(h, 13);
    EXPECT_EQ(m, 45);
}

TEST(TTime_QEV, SomaHorasSumsPastTwentyFourHours) {
    EXPECT_EQ(TTime_QEV::SomaHoras({"08:00", "08:00", "08:00", "04:30"}), "28:30");
    EXPECT_EQ(TTime_QEV::SomaHoras("07:20", "00:40"), "08:00");
    EXPECT_EQ(TTime_QEV::SomaHoras(std::vector<std::string>{}), "00:00");
    TStringList l;
    l.Add("44:00");
    l.Add("0:30");
    EXPECT_EQ(TTime_QEV::SomaHoras(l), "44:30");
}

TEST(TTime_QEV, SomaHorasIntervaloSumsPairs) {
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"08:00", "12:00", "13:00", "17:20"}, false), "08:20");
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"22:00", "05:00"}, false), "07:00");  // across midnight
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"00:00", "00:00"}, false), "00:00");
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"08:00", "12:00", "13:00"}, false), "04:00");  // odd last left out
    // No times, or blank ones, give an empty text, unlike the real pair 00:00-00:00 above, which
    // gives 00:00.
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo(std::vector<std::string>{}, false), "");
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"", ""}, false), "");
    // Reduced night hour: 7 clock hours of night make 8 hours.
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"22:00", "05:00"}, true), "08:00");
    // 21:00-23:00: one day hour, one night hour (60 * 8 / 7 = 68.57 -> 69 minutes).
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"21:00", "23:00"}, true), "02:09");
    // No minute falls at night, so the flag changes nothing.
    EXPECT_EQ(TTime_QEV::SomaHorasIntervalo({"08:00", "17:00"}, true), "09:00");
}
