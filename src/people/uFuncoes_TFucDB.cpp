/*
 * Reads the text of the inactive flag as a number first, then as a word.
 */
#include "people/uFuncoes_TFucDB.h"

#include "framework/SysUtils.h"

namespace ondrel {

bool TFuncoes_TFuc::GetINATIVA_Bool() const {
    const std::string s = Trim(GetINATIVA());
    double n = 0;
    if (TryStrToFloat(s, n)) return n != 0;
    return UpperCase(s) == "TRUE";
}

}  // namespace ondrel
