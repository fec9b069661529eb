#pragma once
// The pay-item code edit of company pay items: the catalogue's checks, then the classifications
// a company pay item may have.
#include <memory>
#include <string>

#include "ui/uEdit_Verba_Search.h"

namespace ondrel {

class TEdit_VerbaEmp_Search : public TEdit_Verba_Search {
public:
    explicit TEdit_VerbaEmp_Search(TComponent* AOwner = nullptr)
        : TEdit_Verba_Search(AOwner), FListaClassificacoes(new TStringList) {}
    std::string ClassName() const override { return "TEdit_VerbaEmp_Search"; }

    // Classification prefixes allowed (empty: every pay item). The setter makes the given list the
    // edit's own; the edit frees it.
    TStringList* GetListaClassificacoes() const { return FListaClassificacoes.get(); }
    void SetListaClassificacoes(TStringList* prLista) { FListaClassificacoes.reset(prLista); }

    void ChamaConsulta() override;
    void Search() override;

private:
    std::unique_ptr<TStringList> FListaClassificacoes;
};

}  // namespace ondrel
