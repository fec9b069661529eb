#pragma once
// What the upload tests read back from the queue: the bodies' objects in queue order (a list body
// gives its objects, a body-less deletion one null), one key per body, and a value of a select.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "framework/DBClient.h"
#include "framework/uObjectDAO.h"

namespace ondrel::test {

struct TCorpoFilaKalvo {
    std::string Chave, TipoEnvio;
    int Tipo = 0;
    nlohmann::json Objeto;
};

inline std::vector<TCorpoFilaKalvo> CorposFilaKalvo() {
    TSQLMGRDoPool q;
    q->CommandText("select BDCHAVE, BDTIPOENVIO, BDCODTIPO, BDJSON from KRH_KALVO_FILA order by BDCODFILA", 0);
    std::vector<TCorpoFilaKalvo> r;
    for (q->First(); !q->Eof(); q->Next()) {
        const std::string t = q->FN("BDJSON").IsNull() ? std::string() : q->FN("BDJSON").AsString();
        const nlohmann::json j = t.empty() ? nlohmann::json::array({nullptr}) : nlohmann::json::parse(t);
        for (const nlohmann::json& o : j.is_array() ? j : nlohmann::json::array({j}))
            r.push_back({q->FN("BDCHAVE").AsString(), q->FN("BDTIPOENVIO").AsString(), q->FN("BDCODTIPO").AsInteger(), o});
    }
    return r;
}

inline std::vector<std::string> ChavesFilaKalvo() {
    TSQLMGRDoPool q;
    q->CommandText("select BDCHAVE from KRH_KALVO_FILA order by BDCODFILA", 0);
    std::vector<std::string> r;
    for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FN("BDCHAVE").AsString());
    return r;
}

// The first column of the first row ("<nenhum>": none or null).
inline std::string ValorKalvo(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    TField& f = q->GetInstanceFactory()->Fields(0);
    return q->IsEmpty() || f.IsNull() ? "<nenhum>" : f.AsString();
}

}  // namespace ondrel::test
