#pragma once
// A document of a union: description, file name and the file's bytes. The file travels as a
// memory stream.
#include "records/KRH_BASE_TSINDTRAB_DOC.h"

namespace ondrel {

class TStream;
class TMemoryStream;

class TKRH_BASE_TSINTRAB_DOC : public TTabela_KRH_BASE_TSINDTRAB_DOC {
public:
    using TTabela_KRH_BASE_TSINDTRAB_DOC::TTabela_KRH_BASE_TSINDTRAB_DOC;
    // A new stream holding the row's file (empty when the row has none), positioned at its start;
    // the caller frees it.
    TMemoryStream* GetARQUIVODOCSIND() const;
    // Stores the whole content of prArquivo, whatever its position; the caller keeps its stream. A
    // null stream clears the file.
    void SetARQUIVODOCSIND(TStream* prArquivo);
};

}  // namespace ondrel
