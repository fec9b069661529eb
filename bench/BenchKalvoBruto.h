#pragma once
// The rig of the web-upload benchmarks: the local HTTP server the uploads are configured to, the
// raw connection, the queue emptied before each side, and the raw baseline's part: rows fetched as
// texts through the client library, the bodies written to the queue with a prepared insert in one
// transaction, then POSTed one by one with plain libcurl, each marked sent in its own transaction,
// as the upload's sender does.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <firebird/Interface.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "support/ServidorHTTPLocal.h"
#include "web/uFilaKalvoSocial.h"

namespace ondrel::bench {

using TLinhaKalvoBruta = std::vector<std::optional<std::string>>;

// A prepared select whose every column comes back as text (dates as yyyy-mm-dd), nulls as none;
// its parameters are integers.
struct TTextosBrutos {
    TConexaoBruta& B;
    Firebird::IStatement* St = nullptr;
    Firebird::IMessageMetadata* In = nullptr;
    Firebird::IMessageMetadata* Out = nullptr;
    std::vector<std::string> Nomes;
    std::vector<unsigned> Off, NOff, InOff;
    std::vector<unsigned char> Buf, BIn;
    TTextosBrutos(TConexaoBruta& b, Firebird::ITransaction* tra, const std::string& sql) : B(b) {
        using namespace Firebird;
        St = B.Att->prepare(&B.St, tra, 0, sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
        In = St->getInputMetadata(&B.St);
        BIn.resize(In->getMessageLength(&B.St));
        for (unsigned c = 0; c < In->getCount(&B.St); ++c) {
            *reinterpret_cast<short*>(&BIn[In->getNullOffset(&B.St, c)]) = 0;
            InOff.push_back(In->getOffset(&B.St, c));
        }
        IMessageMetadata* orig = St->getOutputMetadata(&B.St);
        IMetadataBuilder* mb = orig->getBuilder(&B.St);
        const unsigned n = orig->getCount(&B.St);
        for (unsigned c = 0; c < n; ++c) {
            Nomes.push_back(orig->getAlias(&B.St, c));
            mb->setType(&B.St, c, SQL_VARYING + 1);
            mb->setLength(&B.St, c, 2000);
            mb->setCharSet(&B.St, c, 4);
        }
        Out = mb->getMetadata(&B.St);
        mb->release();
        orig->release();
        Buf.resize(Out->getMessageLength(&B.St));
        for (unsigned c = 0; c < n; ++c) {
            Off.push_back(Out->getOffset(&B.St, c));
            NOff.push_back(Out->getNullOffset(&B.St, c));
        }
    }
    ~TTextosBrutos() {
        In->release();
        Out->release();
        St->free(&B.St);
    }
    std::vector<TLinhaKalvoBruta> Busca(Firebird::ITransaction* tra, const std::vector<int32_t>& p = {}) {
        using namespace Firebird;
        for (size_t i = 0; i < p.size(); ++i) std::memcpy(&BIn[InOff[i]], &p[i], 4);
        IResultSet* rs = St->openCursor(&B.St, tra, In, BIn.data(), Out, 0);
        std::vector<TLinhaKalvoBruta> r;
        while (rs->fetchNext(&B.St, Buf.data()) == IStatus::RESULT_OK) {
            TLinhaKalvoBruta l(Off.size());
            for (size_t c = 0; c < Off.size(); ++c) {
                if (*reinterpret_cast<short*>(&Buf[NOff[c]])) continue;
                uint16_t len;
                std::memcpy(&len, &Buf[Off[c]], 2);
                l[c] = std::string(reinterpret_cast<char*>(&Buf[Off[c] + 2]), len);
            }
            r.push_back(std::move(l));
        }
        rs->close(&B.St);
        return r;
    }
    // The row as a body: the installation's client id, then each column by its name.
    nlohmann::ordered_json Objeto(const TLinhaKalvoBruta& l) const {
        nlohmann::ordered_json o;
        o["clienteId"] = 321;
        for (size_t c = 0; c < l.size(); ++c) o[Nomes[c]] = l[c] ? nlohmann::ordered_json(*l[c]) : nullptr;
        return o;
    }
};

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

// One run of an upload benchmark: the uploads sent to a local server, ours and the raw side timed
// in turns on an emptied queue; ours counted in statements and bodies received.
struct TRigKalvo {
    teste::TServidorHTTPLocal Srv;
    TConfigKalvoSocial Cfg;
    TConexaoBruta Bruta;
    uint64_t Comandos = 0;
    int EnviadasNossas = 0, EnviadasBrutas = 0;
    explicit TRigKalvo(const std::string& prBanco) : Bruta(prBanco) {
        Cfg.URL = Srv.URL("/api");
        SetConfigKalvoSocial(Cfg);
    }
    ~TRigKalvo() { SetConfigKalvoSocial({}); }
    TRigKalvo(const TRigKalvo&) = delete;
    TRigKalvo& operator=(const TRigKalvo&) = delete;
    void LimpaFila() {
        Firebird::ITransaction* t = Bruta.Inicia();
        Bruta.Att->execute(&Bruta.St, t, 0, "delete from KRH_KALVO_FILA", 3, nullptr, nullptr, nullptr, nullptr);
        t->commit(&Bruta.St);
    }
    // prEnvia: the upload's run.
    template <class F>
    void Nosso(TCronometro& c, F&& prEnvia) {
        LimpaFila();
        c.Inicia();
        const uint64_t antes = TFBConnection::StatementsRun();
        const size_t recebidasAntes = Srv.Recebidas().size();
        prEnvia();
        Comandos = TFBConnection::StatementsRun() - antes;
        EnviadasNossas = int(Srv.Recebidas().size() - recebidasAntes);
    }
    // prCorpos(tra): the bodies the raw side built, read in the transaction it gets; they are then
    // queued and sent.
    template <class F>
    void Bruto(TCronometro& c, F&& prCorpos) {
        LimpaFila();
        c.Inicia();
        const size_t antes = Srv.Recebidas().size();
        Firebird::ITransaction* tra = Bruta.Inicia();
        const std::vector<TCorpoKalvoBruto> corpos = prCorpos(tra);
        GravaEEnviaKalvoBruto(Bruta, tra, corpos, Cfg.URL);
        EnviadasBrutas = int(Srv.Recebidas().size() - antes);
    }
    // The counters of a run over prN rows: prContagem their count, "comandos_por_" + prLinha the
    // statements of ours per row, "nosso_"/"bruto_" + prLinhas + "_por_s" the rows per second.
    void Contadores(benchmark::State& state, int prN, const std::string& prContagem, const std::string& prLinha,
                    const std::string& prLinhas) const {
        state.counters[prContagem] = prN;
        state.counters["corpos_nossos"] = EnviadasNossas;
        state.counters["corpos_brutos"] = double(EnviadasBrutas);
        state.counters["comandos_por_" + prLinha] = double(Comandos) / prN;
        state.counters["nosso_" + prLinhas + "_por_s"] = prN / (state.counters["nosso_ms"] / 1e3);
        state.counters["bruto_" + prLinhas + "_por_s"] = prN / (state.counters["bruto_ms"] / 1e3);
    }
};

}  // namespace ondrel::bench
