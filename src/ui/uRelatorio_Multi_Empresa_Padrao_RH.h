#pragma once
// The multi-company report form of the HR screens: it finds the employee and autonomous-worker
// edits a screen places, tells the web product which kind of worker the report covers, and shows
// the selection button only on developer machines (the marker file exists).
#include <string>

#include "framework/uRelatorio_Padrao_QEV.h"

namespace ondrel {

class TEdit_ColCon;

class TfrRelatorio_Multi_Empresa_Padrao_RH : public TfrRelatorio_Multi_Empresa_Padrao_QEV {
public:
    explicit TfrRelatorio_Multi_Empresa_Padrao_RH(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TfrRelatorio_Multi_Empresa_Padrao_RH"; }

    TEdit_ColCon* FEditCol = nullptr;
    TEdit_ColCon* FEditAut = nullptr;

    std::string getTipoColWeb() override;
    // A calculation-type combo reaches the report as two fields and as its type's two-digit index.
    bool setParametroFilho(TComponent* prComponente) override;
    bool getParamentoFilho(const std::string& prNome, Variant& prValor, TComponent* prComponente) override;

protected:
    void FormShow(TObject* Sender) override;
    void edCODEMPEnter(TObject* Sender) override;
};

}  // namespace ondrel
