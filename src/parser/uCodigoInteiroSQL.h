#pragma once
// Codes that the report screens hand over as text and that go into SQL text: only a whole number
// is accepted, written back in its plain decimal form; anything else raises EConvertError before a
// statement is built.
#include <string>

namespace ondrel {

// The decimal text of a whole number given as text (blanks around it allowed, an optional sign);
// a blank text gives prVazio. EConvertError on anything else.
std::string CodigoInteiroSQL(const std::string& prCodigo, const std::string& prVazio = "0");

}  // namespace ondrel
