#pragma once
// The XML document of each generated eSocial record, under the registry's company and key. ARQ
// reads and writes BDARQ through a memory stream the record owns: the caller never frees it.
#include <memory>

#include "framework/Classes.h"
#include "records/KRH_ES_EMP_TARQ_ESOCIAL.h"

namespace ondrel {

class TKRH_ES_EMP_TARQ_ESOCIAL : public TTabela_KRH_ES_EMP_TARQ_ESOCIAL {
public:
    using TTabela_KRH_ES_EMP_TARQ_ESOCIAL::TTabela_KRH_ES_EMP_TARQ_ESOCIAL;
    std::string ClassName() const override { return "TKRH_ES_EMP_TARQ_ESOCIAL"; }
    // A new stream with the column's bytes (empty when the column is null); the previous one is
    // freed.
    TMemoryStream* GetARQ();
    // Copies the stream (from its start) into a new own stream and the column.
    void SetARQ(TStream* prStream);

private:
    std::unique_ptr<TMemoryStream> FARQ;
};

}  // namespace ondrel
