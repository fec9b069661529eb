#pragma once
// Dates and competence months of the leave statements: a date reaches the SQL text only as the
// date helpers write it (month/day/year, quoted), and a text that is no date is refused before
// any statement is built.
#include <string>

#include "framework/DateUtils.h"

namespace ondrel::datas_sql {

// A month/day/year text ("03/15/2024") written again by the date helpers, quoted. A blank text
// or one that is no date raises EConvertError.
std::string DataMDA(const std::string& prTexto);
// The same, or the word null for a blank text.
std::string DataMDAOuNull(const std::string& prTexto);
// A day/month/year text ("15/03/2024") as a quoted month/day/year literal; refused as above.
std::string DataDMAParaMDA(const std::string& prTexto);
// A date as a quoted month/day/year literal.
std::string DataMDA(TDateTime prData);
// The competence month (yyyymm) of a month/day/year text: its characters 7 to 10 and 1 to 2.
int CompetenciaDeMDA(const std::string& prTexto);
// A competence month given as text ("202403"): the number, or EConvertError when the text is
// not one.
int CompetenciaTexto(const std::string& prTexto);

}  // namespace ondrel::datas_sql
