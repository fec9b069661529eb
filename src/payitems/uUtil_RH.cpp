#include "payitems/uUtil_RH.h"

#include <unordered_map>

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// Code -> ordinal of one level, built once from the level's declaration (the text of a
// classification value is its code).
class TCodigosNivel {
public:
    TCodigosNivel(PTypeInfo prType, int prTamanho) : FTamanho(prTamanho) {
        for (int i = 0; i < prType->Count; ++i)
            if (*prType->Texts[i]) FOrdinal.emplace(prType->Texts[i], i);
    }
    // Ordinal of the code formed by the first characters of prValor; 0 (none) when there is none.
    int Busca(const std::string& prValor) const {
        std::string wCodigo = Trim(Copy(prValor, 1, FTamanho));
        if (wCodigo.empty() || Length(wCodigo) != FTamanho) return 0;
        auto it = FOrdinal.find(wCodigo);
        return it == FOrdinal.end() ? 0 : it->second;
    }

private:
    int FTamanho;
    std::unordered_map<std::string, int> FOrdinal;
};

template <class E>
E Converte(const std::string& prValor, int prTamanho) {
    static const TCodigosNivel wCodigos(TypeInfo<E>(), prTamanho);
    return E(wCodigos.Busca(prValor));
}

template <class E>
std::string Codigo(E prValor) {
    return EnumText(TypeInfo<E>(), int(prValor));
}

}  // namespace

std::string ClasseVerbaNivel1ToString(TClasseVerbaNivel1 FClasseNivel1) { return Codigo(FClasseNivel1); }
std::string ClasseVerbaNivel2ToString(TClasseVerbaNivel2 FClasseNivel2) { return Codigo(FClasseNivel2); }
std::string ClasseVerbaNivel3ToString(TClasseVerbaNivel3 FClasseNivel3) { return Codigo(FClasseNivel3); }
std::string ClasseVerbaNivel4ToString(TClasseVerbaNivel4 FClasseNivel4) { return Codigo(FClasseNivel4); }

TClasseVerbaNivel1 StringToClasseVerbaNivel1(const std::string& Value) { return Converte<TClasseVerbaNivel1>(Value, 1); }
TClasseVerbaNivel2 StringToClasseVerbaNivel2(const std::string& Value) { return Converte<TClasseVerbaNivel2>(Value, 5); }
TClasseVerbaNivel3 StringToClasseVerbaNivel3(const std::string& Value) { return Converte<TClasseVerbaNivel3>(Value, 7); }
TClasseVerbaNivel4 StringToClasseVerbaNivel4(const std::string& Value) { return Converte<TClasseVerbaNivel4>(Value, 9); }

bool IsVerbaUmTerco(const std::string& prClass) {
    // One-third of vacation and of the cash allowance, single and double, and of proportional,
    // indemnified, overdue and double vacation in a termination; then the vacation statements of
    // the normal payroll.
    static const std::string CodigosUmTerco[] = {
        ClasseVerbaNivel2ToString(cvN2_1_3Ferias),
        ClasseVerbaNivel2ToString(cvN2_1_3FeriasEmDobro),
        ClasseVerbaNivel2ToString(cvN2_1_3AbonoPecuniario),
        ClasseVerbaNivel2ToString(cvN2_1_3AbonoPecEmDobro),
        ClasseVerbaNivel2ToString(cvN2_Rescisao1_3FeriasProporc),
        ClasseVerbaNivel2ToString(cvN2_Rescisao1_3FeriasProporcIndeniz),
        ClasseVerbaNivel2ToString(cvN2_Rescisao1_3FeriasVencidas),
        ClasseVerbaNivel2ToString(cvN2_Rescisao1_3FeriasEmDobro),
        ClasseVerbaNivel3ToString(cvN3_Demonstrativo1_3Ferias),
        ClasseVerbaNivel3ToString(cvN3_Demonstrativo1_3AbonoPecuniario),
        ClasseVerbaNivel3ToString(cvN3_Demonstrativo1_3FeriasEmDobro),
        ClasseVerbaNivel3ToString(cvN3_Demonstrativo1_3AbonoPecDobro)};
    for (const auto& c : CodigosUmTerco)
        if (prClass.compare(0, c.size(), c) == 0) return true;
    return false;
}

}  // namespace ondrel
