#pragma once
// Texts of the pay-item enumerations for the host's pay-item screens: combo boxes filled with
// them, the text of one value, and the names of the mirror groups.
#include <cstdint>
#include <string>
#include <vector>

#include "core/uRHRecords.h"
#include "core/uRHTypes.h"

namespace ondrel {

class TComboBox;

class TVerba {
public:
    TVerba() = default;
    virtual ~TVerba() = default;

    // Clear the combo and list the texts of every value in declaration order.
    void pComboProvDesc(TComboBox* prCombo);
    void pComboIncidencias(TComboBox* prCombo);
    void pComboTipoRef(TComboBox* prCombo);
    void pComboBaseSF(TComboBox* prCombo);

    // The framework's enumeration text of a TVerbaProvDesc value (its name from the fourth
    // character: "Provento", "OutrosProventos"), not the combo's text.
    std::string GetDescProvDesc(uint16_t prValor);
    // The texts of the combos; "Não informado" for any other value.
    std::string GetDescIncidencias(uint16_t prValor);
    std::string GetDescTipoRef(uint16_t prValor);
    std::string GetDescBaseSF(uint16_t prValor);
    // Name of a mirror group.
    std::string getDescEspelho(TVerbaEspelho prValor);
};

class TClassVerba {
public:
    TClassVerba() = default;
    virtual ~TClassVerba() = default;
};

using TListaClassVerba = std::vector<TClassItem>;

}  // namespace ondrel
