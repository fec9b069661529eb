#pragma once
// The raw baselines of the web uploads: the bodies written to the queue with a prepared insert in
// one transaction, then POSTed one by one with plain libcurl, each marked sent in its own
// transaction, as the upload's sender does.
#include <curl/curl.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"

namespace ondrel::bench {

struct TCorpoKalvoBruto {
    int Tipo;
    std::string Endpoint, Chave, JSON;
};

inline size_t KalvoBrutoRecebe(char* p, size_t s, size_t n, void* u) {
    static_cast<std::string*>(u)->append(p, s * n);
    return s * n;
}

// Commits prTra after the inserts.
inline void GravaEEnviaKalvoBruto(TConexaoBruta& b, Firebird::ITransaction* tra,
                                  const std::vector<TCorpoKalvoBruto>& corpos, const std::string& prURL) {
    using namespace Firebird;
    bench::TConsultaBruta ins(b, tra,
                              "insert into KRH_KALVO_FILA (BDCODFILA, BDCODTIPO, BDENDPOINT, BDOPERACAO, "
                              "BDJSON, BDSTATUS, BDTIPOENVIO, BDCHAVE, BDCODEMP, BDTENTATIVAS) values "
                              "(gen_id(GEN_KRH_KALVO_FILA, 1), ?, ?, 0, ?, 0, '0', ?, 1, 0) returning BDCODFILA");
    std::vector<int64_t> ids;
    for (const TCorpoKalvoBruto& k : corpos) {
        ISC_QUAD id;
        IBlob* bl = b.Att->createBlob(&b.St, tra, &id, 0, nullptr);
        for (size_t p = 0; p < k.JSON.size(); p += 32000)
            bl->putSegment(&b.St, unsigned(std::min<size_t>(32000, k.JSON.size() - p)), k.JSON.data() + p);
        bl->close(&b.St);
        ins.Inteiro(0, k.Tipo);
        ins.Texto(1, k.Endpoint);
        std::memcpy(&ins.BIn[ins.Off[2]], &id, sizeof id);
        ins.Texto(3, k.Chave);
        ins.St->execute(&b.St, tra, ins.In, ins.BIn.data(), ins.Out, ins.BOut.data());
        int64_t fila;
        std::memcpy(&fila, &ins.BOut[ins.Out->getOffset(&b.St, 0)], 8);
        ids.push_back(fila);
    }
    tra->commit(&b.St);
    // the POSTs, each row marked sent in its own transaction
    ITransaction* tp = b.Inicia();
    bench::TConsultaBruta upd(b, tp,
                              "update KRH_KALVO_FILA set BDSTATUS = 2, BDTENTATIVAS = BDTENTATIVAS + 1, "
                              "BDSTATUSHTTP = ?, BDDATAENVIO = current_timestamp where BDCODFILA = ?");
    tp->commit(&b.St);
    CURL* h = curl_easy_init();
    for (size_t i = 0; i < corpos.size(); ++i) {
        std::string resp;
        curl_slist* cab = nullptr;
        cab = curl_slist_append(cab, "Content-Type: application/json; charset=utf-8");
        cab = curl_slist_append(cab, ("X-Tipo-Arquivo: " + std::to_string(corpos[i].Tipo)).c_str());
        cab = curl_slist_append(cab, "X-Tipo-Envio: 0");
        const std::string url = prURL + "/" + corpos[i].Endpoint;
        curl_easy_setopt(h, CURLOPT_URL, url.c_str());
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, corpos[i].JSON.data());
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, long(corpos[i].JSON.size()));
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, cab);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, 10000L);
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 60000L);
        curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, KalvoBrutoRecebe);
        curl_easy_setopt(h, CURLOPT_WRITEDATA, &resp);
        curl_easy_perform(h);
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(cab);
        ITransaction* t = b.Inicia();
        upd.Inteiro(0, int32_t(status));
        std::memcpy(&upd.BIn[upd.Off[1]], &ids[i], 8);
        upd.St->execute(&b.St, t, upd.In, upd.BIn.data(), nullptr, nullptr);
        t->commit(&b.St);
    }
    curl_easy_cleanup(h);
}

}  // namespace ondrel::bench
