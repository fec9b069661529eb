#pragma once
// The consultations of the DIRF tables add one equality condition per non-zero code, joined by
// " and " (the caller puts " where " in front when there is any).
#include <string>

#include "framework/SysUtils.h"

namespace ondrel {

inline void DirfAddCondicao(std::string& prCond, int prValor, const std::string& prTexto) {
    if (prValor != 0) prCond += (prCond.empty() ? "" : " and ") + prTexto + IntToStr(prValor);
}

}  // namespace ondrel
