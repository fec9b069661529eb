/*
 * Lays out a month as day numbers in a grid of fixed size, refilled whenever the month changes.
 */
#include "framework/uCalendar.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
const char* const cDiasCalendario[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
}

TCalendar::TCalendar(TComponent* AOwner) : TStringGrid_QEV(AOwner) {
    SetColCount(7);
    SetRowCount(7);
    FixedCols = 0;
    FixedRows = 1;
    FAlturas.assign(7, DefaultRowHeight);
    for (int c = 0; c < 7; ++c) SetCells(c, 0, cDiasCalendario[c]);
    Preenche();
}

void TCalendar::SetDate(int prAno, int prMes, int prDia) {
    FAno = prAno;
    FMes = prMes;
    Preenche();
    (void)prDia;
}

void TCalendar::Preenche() {
    // Cleared first, as the new month may leave cells unused that the old one filled.
    for (int r = 1; r < 7; ++r)
        for (int c = 0; c < 7; ++c) SetCells(c, r, "");
    const int primeiro = DayOfWeek(EncodeDate(FAno, FMes, 1)) - 1;   // 0 Sunday
    const int dias = DaysInAMonth(FAno, FMes);
    for (int d = 1; d <= dias; ++d) {
        // For a 31-day month starting on Wednesday, primeiro is 3: day 1 goes to column 3, row 1,
        // and day 31 (pos 33) to column 5, row 5.
        const int pos = primeiro + d - 1;
        SetCells(pos % 7, 1 + pos / 7, IntToStr(d));
    }
}

std::string TCalendar::CellText(int prCol, int prRow) const { return prRow >= 1 ? Cells(prCol, prRow) : ""; }

}  // namespace ondrel
