// libFuzzer target over TParserFormulaQEV::Execute: any input must either evaluate or raise the
// parser's own exception (EParserError); a crash, a hang, a sanitizer report or any other
// exception is a finding. Each input runs three times and all must agree: in a buffer that earlier
// inputs used (so a program found by the buffer's address must be checked against the text), again
// from that buffer, and from a copy elsewhere (found by the text alone).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "parser/uParserFormulaQEV.h"

using namespace ondrel;

namespace {

class TParserFuzz : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        static const TTabelaNomes nomes{{"salario", 0}, {"dias", 1}, {"nome", 2}, {"admissao", 3},
                                        {"ativo", 4}, {"primeiro", 5}, {"nulo", 6}, {"real", 7},
                                        {"conta", 8}};
        switch (nomes.Find(Identifer)) {
            case 0: Value = Currency(3500.25); return true;
            case 1: Value = 17; return true;
            case 2: Value = std::string("José D'Ávila"); return true;
            case 3: Value = TDateTime(EncodeDate(2020, 2, 29)); return true;
            case 4: Value = true; return true;
            case 5: Value = Args[0]; return true;
            case 6: Value = Variant::MakeNull(); return true;
            case 7: Value = 1.0 / 3.0; return true;
            case 8: Value = Args.Count(); return true;
            default: return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        }
    }
};

std::string Resultado(TParserFormulaQEV& P, const std::string& Formula) {
    try {
        Variant v = P.Execute(Formula, 1, "202402", "01/02/2024", "29/02/2024", 6, "", nullptr);
        return std::to_string(v.VarType()) + ":" + v.AsString();
    } catch (const EParserError& e) {
        if (e.Posicao < 1 || e.Message.empty()) std::abort();
        return "erro:" + e.Message;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TParserFuzz p(nullptr);
    std::string formula(reinterpret_cast<const char*>(Data), Size);
    std::string a = Resultado(p, formula);
    std::string b = Resultado(p, formula);
    std::string copia(formula.data(), formula.size());
    std::string c = Resultado(p, copia);
    if (a != b || a != c) std::abort();
    return 0;
}
