#pragma once
// A document attached to a self-declaration: its file's content travels as a memory stream.
#include <memory>

#include "framework/Classes.h"
#include "records/KSST_EMP_TAUTODECLARACAO_DOC.h"

namespace ondrel {

class TKSST_EMP_TAUTODECLARACAO_DOC : public TTabela_KSST_EMP_TAUTODECLARACAO_DOC {
public:
    using TTabela_KSST_EMP_TAUTODECLARACAO_DOC::TTabela_KSST_EMP_TAUTODECLARACAO_DOC;
    using TTabela_KSST_EMP_TAUTODECLARACAO_DOC::GetARQUIVODOC;
    using TTabela_KSST_EMP_TAUTODECLARACAO_DOC::SetARQUIVODOC;
    // The file's content from the whole stream given (the stream stays the caller's).
    void SetARQUIVODOC(TMemoryStream* prStream) { SetARQUIVODOC(prStream ? prStream->DataString() : std::string()); }
    // A new stream with the file's content, at its start; the caller frees it.
    TMemoryStream* GetARQUIVODOCStream() const { return new TMemoryStream(GetARQUIVODOC()); }
};

}  // namespace ondrel
