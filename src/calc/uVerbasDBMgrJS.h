#pragma once
// The pay-item manager over JSON rows: the catalogue of a competence, as the database procedure
// SP_KRHF_GETVERBAS answers it, held as JSON. Shares its class name with the database manager
// (payitems/uVerbasDBMGR.h) and lives in the namespace of its own unit.
#include <string>

#include "calc/uVerbasDBJS.h"

namespace ondrel::uVerbasDBMgrJS {

class TVerbasMGR : public uVerbasDBJS::TVerbas {
public:
    using uVerbasDBJS::TVerbas::TVerbas;
    std::string ClassName() const override { return "TVerbasMGR"; }

    // The pay items in force at the competence (yyyymm).
    void SelectAllVerbas(int prAnoMes);
};

}  // namespace ondrel::uVerbasDBMgrJS
