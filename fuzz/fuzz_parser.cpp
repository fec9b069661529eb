// libFuzzer target over TParserFormulaQEV::Execute: any input must either evaluate or raise the
// parser's own exception (EParserError); a crash, a hang, a sanitizer report or any other
// exception is a finding. Names are answered through slots and through GetValue. Each input runs
// three times and all must agree: in a buffer that earlier inputs used (so a program found by the
// buffer's address must be checked against the text), again from that buffer, and from a copy
// elsewhere (found by the text alone).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "parser/uParserFormulaQEV.h"

using namespace ondrel;

namespace {

// Most names through slots (real's declines, so GetValue answers it), the rest through GetValue;
// GetValue answers every name, as it would for a subclass that does not bind them.
class TParserFuzz : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    const std::string Nome = "José D'Ávila";

    int ResolveSlot(const TParserIdent& Identifer) override {
        int id = Nomes().Find(Identifer);
        return id == 4 || id == 5 ? -1 : id;
    }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override {
        switch (Slot) {
            case 0: return Currency(3500.25);
            case 1: return 17;
            case 2: return Nome;
            case 3: return TDateTime(EncodeDate(2020, 2, 29));
            case 6: return TValorFormula::Nulo();
            case 8: return Args.Count();
            default: return TValorFormula::GetValue();
        }
    }
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        switch (Nomes().Find(Identifer)) {
            case 0: Value = Currency(3500.25); return true;
            case 1: Value = 17; return true;
            case 2: Value = Nome; return true;
            case 3: Value = TDateTime(EncodeDate(2020, 2, 29)); return true;
            case 4: Value = true; return true;
            case 5: Value = Args[0]; return true;
            case 6: Value = Variant::MakeNull(); return true;
            case 7: Value = 1.0 / 3.0; return true;
            case 8: Value = Args.Count(); return true;
            default: return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        }
    }

private:
    static const TTabelaNomes& Nomes() {
        static const TTabelaNomes nomes{{"salario", 0}, {"dias", 1}, {"nome", 2}, {"admissao", 3},
                                        {"ativo", 4}, {"primeiro", 5}, {"nulo", 6}, {"real", 7},
                                        {"conta", 8}};
        return nomes;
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
