#pragma once
// A query's rows as text, one line per row and the columns joined by "|", for comparing what a
// process wrote with what a test expects.
#include <string>

#include "framework/DBClient.h"
#include "framework/uObjectDAO.h"

namespace ondrel::test {

inline std::string ConsultaTexto(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    std::string r;
    for (q->First(); !q->Eof(); q->Next()) {
        auto* ds = q->GetInstanceFactory();
        for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? "|" : "") + ds->Fields(i).AsString();
        r += "\n";
    }
    return r;
}

}  // namespace ondrel::test
