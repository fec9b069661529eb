#pragma once
// The typed filter and the order of the raise-history grids. Both come from the screen (the
// column the user clicked and the text typed) and go into the statement: only columns of the
// grid's result are accepted, and the typed text is a quoted pattern.
#include <string>
#include <vector>

namespace ondrel::filtro_consulta {

// One column of a grid's result: its name, the qualified column it comes from, whether the name
// alone would be ambiguous among the joined tables (then the qualified column is written), and
// whether a typed filter may test it (a computed column may not).
struct TColuna {
    std::string Nome;
    std::string Origem;
    bool Ambigua = false;
    bool Filtravel = true;
};

// The condition of the typed filter over prCampo (a result column, bare or with its alias):
// "upper(BDNOMCOL) like 'ANA%'" for names and reasons, the date compared as dd/mm/yyyy text for
// "BDDATAHAUM", any other column upper-cased without its alias; prPeloMeio matches anywhere.
// Empty when either text is empty; a column outside the result raises an exception.
std::string CondicaoDigitada(const std::vector<TColuna>& prColunas, const std::string& prCampo,
                             const std::string& prDigitado, bool prPeloMeio);
// The order list as given ("HAUM.BDCODEMP,HAUM.BDCODCOL", each item a result column with or
// without one of prApelidos, optionally followed by ASC or DESC); anything else raises.
const std::string& OrdemValidada(const std::vector<TColuna>& prColunas, const std::vector<std::string>& prApelidos,
                                 const std::string& prOrdem);

}  // namespace ondrel::filtro_consulta
