#pragma once
// An exam listed on a health certificate.
#include "records/KRH_EMP_TCOL_ASO_EXAME.h"

namespace ondrel {

class TASO_Exames : public TTabela_KRH_EMP_TCOL_ASO_EXAME {
public:
    using TTabela_KRH_EMP_TCOL_ASO_EXAME::TTabela_KRH_EMP_TCOL_ASO_EXAME;
};

}  // namespace ondrel
