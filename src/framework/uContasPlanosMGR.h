#pragma once
// The suite's charts of cost centres (CENTROS_TPCC): a chart (BDCODCENTRO) holds its centres by
// dotted long code (BDCTALON), each level a segment after a dot.
#include <string>

#include "framework/uObjectDAO.h"

namespace ondrel {

class TContasPlanosMGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    std::string ClassName() const override { return "TContasPlanosMGR"; }
    // dmQEV when prCad, else dmQEVConsulta; dataset "tbContasPlanos"; table CENTROS_TPCC.
    static TContasPlanosMGR* CreateMgr(TComponent* prOwner, bool prCad);

    // The long code of the nearest centre above prContaLonga in the chart: the longest code of
    // the chart that the given one begins with, followed by a dot; empty when none (a top-level
    // code, or a code with nothing of the chart above it).
    std::string GetNivelAcimaConta(int prCodCentro, const std::string& prContaLonga);
};

}  // namespace ondrel
