#pragma once
// The payroll months a reader took that are stored in both forms, whole and split by service taker
// (as a database written before the form check may hold them): the month relations count each
// once, in its whole form, and the user is told which they are and how to correct them.
#include <string>
#include <vector>

namespace ondrel {

class TClientDataSet;

// The statement of the months stored in both forms that prCondicao (on the columns of
// VW_FOLHA_DUAS_FORMAS: BDTIPOFOLHA 1 normal, 2 complementary, 3 intermittent, 4 intermittent
// complement; BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC; empty for all) selects: their key and their
// warning (BDAVISO), in order of kind, company, employee, month and payment date.
std::string SqlMesesEmDuasFormas(const std::string& prCondicao = "");

// Their warnings.
std::vector<std::string> MesesEmDuasFormas(const std::string& prCondicao);

// The warnings of the employees' months of prDados (company, employee and competence month yyyymm in
// the fields named) among those prCondicao selects. prDados is left on its first row.
std::vector<std::string> MesesEmDuasFormasDe(TClientDataSet& prDados, const std::string& prCampoEmp,
                                             const std::string& prCampoCol, const std::string& prCampoRef,
                                             const std::string& prCondicao = "");

// Shows the warnings as one warning dialog (the first 20, and how many more), when there is any.
void AvisaMesesEmDuasFormas(const std::vector<std::string>& prAvisos);

}  // namespace ondrel
