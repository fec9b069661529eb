/*
 * Moves a record's document between the BDARQ column and the memory stream held in FARQ.
 */
#include "esocial/uKRH_ES_EMP_TARQ_ESOCIALDB.h"

namespace ondrel {

TMemoryStream* TKRH_ES_EMP_TARQ_ESOCIAL::GetARQ() {
    FARQ = std::make_unique<TMemoryStream>();
    TField& f = FieldByName("BDARQ");
    if (!f.IsNull()) {
        const std::string bytes = f.AsString();
        FARQ->Write(bytes.data(), int64_t(bytes.size()));
        // Rewound so that the caller reads from the first byte.
        FARQ->Seek(0, soBeginning);
    }
    return FARQ.get();
}

void TKRH_ES_EMP_TARQ_ESOCIAL::SetARQ(TStream* prStream) {
    // Filled before FARQ is replaced, because prStream may be the very stream GetARQ returned.
    auto novo = std::make_unique<TMemoryStream>();
    if (prStream) {
        prStream->Seek(0, soBeginning);
        const std::string bytes = prStream->ReadToEnd();
        novo->Write(bytes.data(), int64_t(bytes.size()));
        novo->Seek(0, soBeginning);
    }
    FARQ = std::move(novo);
    FieldByName("BDARQ").SetAsString(FARQ->DataString());
}

}  // namespace ondrel
