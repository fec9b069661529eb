#pragma once
// Dates and numbers in the SQL texts of the values by date and the raise history: the literals
// the selectors derive themselves ('mm/dd/yyyy'), and the checks of the texts callers hand in
// before they are pasted (a date the database reads, a number in database form).
#include <string>

#include "framework/DateUtils.h"

namespace ondrel::datas_sql {

// 'mm/dd/yyyy' of a date.
std::string DataSQL(TDateTime prData);
// 'mm/dd/yyyy' of the first and the last day of a competence month (yyyymm).
std::string PriDiaSQL(int prAnoMes);
std::string UltDiaSQL(int prAnoMes);
// yyyymm of a month's date.
int AnoMes(TDateTime prData);

// A caller's date text to paste between quotes: it must be a date as the database reads it,
// month/day/year ("03/15/2024"); answers it unchanged, else raises an exception naming it.
const std::string& ChecaData(const std::string& prData);
// The same for a quoted literal ("'03/15/2024'"), which callers hand in ready to paste.
const std::string& ChecaDataQuoted(const std::string& prData);
// A caller's date text "dd/mm/yyyy" read as a date; anything else raises an exception naming it.
TDateTime LeDataBR(const std::string& prData);
// A caller's number in database form ("1500", "1500.25", "-3"): answers it trimmed, else raises.
std::string ChecaNumero(const std::string& prValor);

}  // namespace ondrel::datas_sql
