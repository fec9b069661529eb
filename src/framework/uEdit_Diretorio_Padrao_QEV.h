#pragma once
// The folder edit of export and import screens: the folder typed or picked, as text.
#include <string>

#include "framework/uEdits_QEV.h"

namespace ondrel {

class TEdit_Diretorio_Padrao_QEV : public TEdit {
public:
    explicit TEdit_Diretorio_Padrao_QEV(TComponent* AOwner = nullptr) : TEdit(AOwner) {}
    std::string ClassName() const override { return "TEdit_Diretorio_Padrao_QEV"; }

    // The folder joined with a file name by the platform's separator; one trailing "/" or "\"
    // of the folder typed is dropped first.
    std::string GetCaminhoArquivo(const std::string& prArquivo) const;
};

}  // namespace ondrel
