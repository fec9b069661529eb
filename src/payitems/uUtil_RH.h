#pragma once
// The pay-item classification tree: conversions between the four classification levels and their
// dotted codes ("0", "0.001", "0.001.0", "0.001.0.0"), and the one-third vacation bonus test.
// None of them touches the database or keeps state.
#include <string>

#include "core/uRHTypes.h"

namespace ondrel {

// The code of a value; empty for the none value and for the values that stand for no code.
std::string ClasseVerbaNivel1ToString(TClasseVerbaNivel1 FClasseNivel1);
std::string ClasseVerbaNivel2ToString(TClasseVerbaNivel2 FClasseNivel2);
std::string ClasseVerbaNivel3ToString(TClasseVerbaNivel3 FClasseNivel3);
std::string ClasseVerbaNivel4ToString(TClasseVerbaNivel4 FClasseNivel4);

// The value of the level whose code is the first 1, 5, 7 or 9 characters of Value, trimmed of
// blanks and control characters; the none value when those are fewer, or name no code of the
// level. So a longer code converts to its ancestor at that level.
TClasseVerbaNivel1 StringToClasseVerbaNivel1(const std::string& Value);
TClasseVerbaNivel2 StringToClasseVerbaNivel2(const std::string& Value);
TClasseVerbaNivel3 StringToClasseVerbaNivel3(const std::string& Value);
TClasseVerbaNivel4 StringToClasseVerbaNivel4(const std::string& Value);

// Whether a classification code (of any length) lies under one of the one-third vacation bonus
// categories; compared as written, blanks included.
bool IsVerbaUmTerco(const std::string& prClass);

}  // namespace ondrel
