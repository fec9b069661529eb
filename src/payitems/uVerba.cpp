/*
 * Supplies the display texts of the pay-item enumerations, to fill a combo box or to describe one
 * value. The combos and most descriptions pass through TPreencheCombosRH, which works from the
 * enumeration's type information, while the mirror groups take their names from a table in this
 * unit indexed by ordinal. The methods keep no state, so they can be called in any order.
 */
#include "payitems/uVerba.h"

#include "core/uUtil_RH.h"
#include "framework/StdCtrls.h"
#include "framework/TypInfo.h"

namespace ondrel {

namespace {
// In the declaration order of TVerbaEspelho.
const char* const kVerbaNomesEspelho[] = {
    "Adiantamento Salarial",
    "Licença Maternidade",
    "Licença Maternidade Empresa",
    "Auxílio Doença",
    "Auxílio Doença (Rel.Trabalho)",
    "Auxílio Doença (Menor/igual a carência vigente)",
    "Acidente de Trabalho",
    "Acidente de Trabalho (Menor/igual a carência vigente)",
    "Serviço Militar",
    "Mandato Sindical",
    "Aposentadoria por Invalidez",
    "Outras Situações",
    "Adiantamento 13º",
    "13º Salário",
    "Complemento 13º",
    "Adiant.13º Sit. Mat. Empresa",
    "Adiant.13º Sit. Aux. Doença",
    "Adiant.13º Sit. Doença Rel.Trab.",
    "Adiant.13º Sit. Acid. Trabalho",
    "Adiant.13º Sit. Serviço Militar",
    "13º Sit. Mat. Empresa",
    "13º Sit. Aux. Doença",
    "13º Sit. Doença Rel Trab",
    "13º Sit. Acid. Trabalho",
    "13º Sit. Serviço Militar",
    "Compl.13º Sit. Mat. Empresa",
    "Compl.13º Sit. Aux. Doença",
    "Compl.13º Sit. Doença Rel Trab",
    "Compl.13º Sit. Acid. Trabalho",
    "Compl.13º Sit. Serviço Militar",
    "Férias",
    "Abono Pecuniário",
    "Férias em Dobro",
    "Abono Pecuniário em Dobro",
    "Férias Folha",
    "Abono Pecuniário Folha",
    "Férias em Dobro Folha",
    "Abono Pec. em Dobro Folha",
    "Férias Complementar",
    "Abono Pec. Complementar",
    "Rescisão",
    "Rescisão Indenizada",
    "13º Rescisão",
    "13º Rescisão Indenizada",
    "13º Rescisão Situação",
    "13º Rescisão Situação Ac",
    "Férias Rescisão",
    "Férias Rescisão Indenizada",
    "Férias Vencidas Rescisão",
    "Férias em Dobro Rescisão",
};
// The table holds 50 names, so veRescFeriasDobro must have ordinal 49. Only the count is checked:
// two swapped names still compile and would label the wrong groups. A value declared after
// veRescFeriasDobro needs its name here, and both this assertion and the limit in getDescEspelho
// moved to it.
static_assert(sizeof(kVerbaNomesEspelho) / sizeof(kVerbaNomesEspelho[0]) == veRescFeriasDobro + 1,
              "one name per mirror group");
}  // namespace

void TVerba::pComboProvDesc(TComboBox* prCombo) { TPreencheCombosRH::combo(prCombo, TypeInfo<TVerbaProvDesc>()); }
void TVerba::pComboIncidencias(TComboBox* prCombo) {
    TPreencheCombosRH::combo(prCombo, TypeInfo<TVerbaIncidencia>());
}
void TVerba::pComboTipoRef(TComboBox* prCombo) { TPreencheCombosRH::combo(prCombo, TypeInfo<TVerbaTipoRef>()); }
void TVerba::pComboBaseSF(TComboBox* prCombo) { TPreencheCombosRH::combo(prCombo, TypeInfo<TVerbaBaseSF>()); }

// The text is cut from the enumerator's own name, so renaming a TVerbaProvDesc value changes what
// this returns.
std::string TVerba::GetDescProvDesc(uint16_t prValor) { return getStrType(TypeInfo<TVerbaProvDesc>(), prValor, 4); }
std::string TVerba::GetDescIncidencias(uint16_t prValor) { return TPreencheCombosRH::GetDescTipoIncidVerbas(prValor); }
std::string TVerba::GetDescTipoRef(uint16_t prValor) { return TPreencheCombosRH::GetDescTipoRefVerbas(prValor); }
std::string TVerba::GetDescBaseSF(uint16_t prValor) { return TPreencheCombosRH::GetDescBaseSF(prValor); }

std::string TVerba::getDescEspelho(TVerbaEspelho prValor) {
    // As unsigned, a negative value becomes a very large one, so the single upper limit below
    // rejects both ends. Ordinal 12 gives "Adiantamento 13º"; 50 or -1 gives an empty string.
    const unsigned i = static_cast<unsigned>(prValor);
    return i <= veRescFeriasDobro ? kVerbaNomesEspelho[i] : std::string();
}

}  // namespace ondrel
