/*
 * Converts a union document's file between the byte string of the record class and the streams its
 * callers use.
 */
#include "unions_benefits/uKRH_BASE_TSINTRAB_DOCDB.h"

#include "framework/Classes.h"

namespace ondrel {

TMemoryStream* TKRH_BASE_TSINTRAB_DOC::GetARQUIVODOCSIND() const {
    return new TMemoryStream(TTabela_KRH_BASE_TSINDTRAB_DOC::GetARQUIVODOCSIND());
}

void TKRH_BASE_TSINTRAB_DOC::SetARQUIVODOCSIND(TStream* prArquivo) {
    if (!prArquivo) {
        FieldByName("BDARQUIVODOCSIND").Clear();
        return;
    }
    const int64_t wPos = prArquivo->Position();
    std::string wBytes(size_t(prArquivo->Size()), '\0');
    prArquivo->Seek(0, soBeginning);
    // Read may deliver fewer bytes than Size announced, so the buffer is cut to the count read;
    // otherwise its zero padding would be stored as file content.
    const int64_t wLidos = wBytes.empty() ? 0 : prArquivo->Read(wBytes.data(), int64_t(wBytes.size()));
    wBytes.resize(size_t(wLidos));
    prArquivo->Seek(wPos, soBeginning);
    TTabela_KRH_BASE_TSINDTRAB_DOC::SetARQUIVODOCSIND(wBytes);
}

}  // namespace ondrel
