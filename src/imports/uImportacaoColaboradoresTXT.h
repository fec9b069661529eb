#pragma once
// The import screen's plain import of employee text files: the import base with nothing of its
// own (the work is TImportacaoColaboradoresTXTMgr's).
#include <string>

#include "framework/uImportacao_Padrao_QEV.h"

namespace ondrel {

class TImportacaoColaboradoresTXT : public TImportacao_Padrao_MGR {
public:
    using TImportacao_Padrao_MGR::TImportacao_Padrao_MGR;
    std::string ClassName() const override { return "TImportacaoColaboradoresTXT"; }
};

}  // namespace ondrel
