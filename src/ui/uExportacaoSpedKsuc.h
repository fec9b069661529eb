#pragma once
// The SPED accounting export screen of the Ksuc bookkeeping product. The host builds it; what this
// system knows of it is its class: an integration screen it owns offers, for replication of its
// default configuration, only the companies that keep the source company's chart of accounts.
#include <string>

#include "framework/Forms.h"

namespace ondrel {

class TfrExportacaoSpedKsuc : public TForm {
public:
    explicit TfrExportacaoSpedKsuc(TComponent* AOwner = nullptr) : TForm(AOwner) {}
    std::string ClassName() const override { return "TfrExportacaoSpedKsuc"; }
};

}  // namespace ondrel
