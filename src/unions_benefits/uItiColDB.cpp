/*
 * Gives the trip's time as text, cut to eight characters; nn means minutes.
 */
#include "unions_benefits/uItiColDB.h"

#include "framework/DateUtils.h"

namespace ondrel {

std::string TItiCol::GetHORARIOITF_Str() const { return FormatDateTime("hh:nn:ss", GetHORARIOITF()).substr(0, 8); }

}  // namespace ondrel
