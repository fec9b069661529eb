#pragma once
// What a bank's complementary-data form does when the engine opens it by class name: it fills the
// writer's published properties, writes what it did into the log-action text and answers whether
// the run may go on.
#include <string>

namespace ondrel {

class TExportacaoBancoPadrao;

class IFormComplementarBanco {
public:
    virtual ~IFormComplementarBanco() = default;
    virtual bool ExecutaComplementar(TExportacaoBancoPadrao* prExportacao, std::string& prLogAcao) = 0;
};

}  // namespace ondrel
