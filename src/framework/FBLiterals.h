#pragma once
// Literal lifting: the managers write their keys, competences and dates into the SQL text, so a
// payroll month would prepare a new statement per employee. Before preparing, the connection
// lifts the literals that stand where a parameter means exactly the same (the right side of a
// comparison or an assignment, a value of an IN or a VALUES list, the bounds of BETWEEN) out of the text;
// the text without them is the key of the prepared statement, and the values are bound to it
// strictly (see TFBConnection). Everything else stays in the text: literals in select lists,
// FIRST/SKIP/ROWS counts, LIKE/STARTING/CONTAINING patterns, operands of arithmetic, and the
// whole of DDL and procedural blocks.
#include <string>
#include <vector>

#include "framework/Variants.h"

namespace ondrel {

struct TSQLParametrizado {
    std::string Chave;               // the text with "?" where literals were
    std::vector<Variant> Valores;    // the literals, in order: int64, Currency, double or text
};

// Answers false when nothing was lifted (the text is then used as it stands).
bool LevantaLiterais(const std::string& prSQL, TSQLParametrizado& prSaida);

}  // namespace ondrel
