/*
 * Names the record class of table KRH_BASE_TRUBRICAESOCIAL, keeping its constructors and adding no
 * behaviour beyond the class name.
 */
#pragma once
// eSocial rubric natures.
#include "records/KRH_BASE_TRUBRICAESOCIAL.h"

namespace ondrel {

class TRubricaESocial : public TTabela_KRH_BASE_TRUBRICAESOCIAL {
public:
    using TTabela_KRH_BASE_TRUBRICAESOCIAL::TTabela_KRH_BASE_TRUBRICAESOCIAL;
    std::string ClassName() const override { return "TRubricaESocial"; }
};

}  // namespace ondrel
