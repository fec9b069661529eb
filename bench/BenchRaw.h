#pragma once
// The baselines' side of a benchmark: a plain attachment of the client library to the
// benchmark's database, in the transactions the data layer uses, so that both sides of a
// comparison pay the same engine costs.
#include <firebird/Interface.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ondrel::bench {

// Read committed, newest committed version, no waiting.
inline constexpr unsigned char kTpbBruta[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                              isc_tpb_rec_version, isc_tpb_nowait};

struct TConexaoBruta {
    Firebird::IMaster* Master = Firebird::fb_get_master_interface();
    Firebird::ThrowStatusWrapper St{Master->getStatus()};
    Firebird::IAttachment* Att = nullptr;

    explicit TConexaoBruta(const std::string& prBanco) {
        using namespace Firebird;
        IProvider* prov = Master->getDispatcher();
        IXpbBuilder* dpb = Master->getUtilInterface()->getXpbBuilder(&St, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&St, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&St, isc_dpb_lc_ctype, "UTF8");
        Att = prov->attachDatabase(&St, prBanco.c_str(), dpb->getBufferLength(&St), dpb->getBuffer(&St));
        dpb->dispose();
        prov->release();
    }
    ~TConexaoBruta() { Att->detach(&St); }
    TConexaoBruta(const TConexaoBruta&) = delete;
    TConexaoBruta& operator=(const TConexaoBruta&) = delete;

    Firebird::ITransaction* Inicia() { return Att->startTransaction(&St, sizeof kTpbBruta, kTpbBruta); }
};

// The rows of one select, every column kept as a whole number (small and large integers and
// dates as they are, doubles times 10,000, anything else 1 when not null, nulls 0), in one flat
// vector.
struct TLinhasBrutas {
    size_t Colunas = 0;
    std::vector<int64_t> V;
    size_t Quantas() const { return Colunas ? V.size() / Colunas : 0; }
    int64_t At(size_t l, size_t c) const { return V[l * Colunas + c]; }
};

// One column of a fetched message as a whole number: small and large integers and dates as they
// are, doubles times 10,000, anything else 1 when not null, nulls 0.
inline int64_t ValorBruto(const unsigned char* prBuf, unsigned prOff, unsigned prNoff, unsigned prTipo) {
    if (*reinterpret_cast<const short*>(prBuf + prNoff)) return 0;
    const unsigned char* p = prBuf + prOff;
    if (prTipo == SQL_SHORT) {
        int16_t x;
        std::memcpy(&x, p, 2);
        return x;
    }
    if (prTipo == SQL_LONG || prTipo == SQL_TYPE_DATE) {
        int32_t x;
        std::memcpy(&x, p, 4);
        return x;
    }
    if (prTipo == SQL_INT64) {
        int64_t x;
        std::memcpy(&x, p, 8);
        return x;
    }
    if (prTipo == SQL_DOUBLE) {
        double x;
        std::memcpy(&x, p, 8);
        return int64_t(x * 10000);
    }
    return 1;
}
// A statement prepared once: parameters set by position (4-byte whole numbers and dates, short
// texts, never null), then opened for its first row or executed. Offsets are read once.
struct TConsultaBruta {
    TConexaoBruta& B;
    Firebird::IStatement* St = nullptr;
    Firebird::IMessageMetadata* In = nullptr;
    Firebird::IMessageMetadata* Out = nullptr;
    std::vector<unsigned char> BIn, BOut;
    std::vector<unsigned> Off;
    unsigned Colunas = 0;

    TConsultaBruta(TConexaoBruta& b, Firebird::ITransaction* tra, const char* sql) : B(b) {
        using namespace Firebird;
        St = B.Att->prepare(&B.St, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        In = St->getInputMetadata(&B.St);
        Out = St->getOutputMetadata(&B.St);
        BIn.resize(In->getMessageLength(&B.St));
        BOut.resize(Out->getMessageLength(&B.St));
        for (unsigned c = 0; c < In->getCount(&B.St); ++c) {
            *reinterpret_cast<short*>(&BIn[In->getNullOffset(&B.St, c)]) = 0;
            Off.push_back(In->getOffset(&B.St, c));
        }
        Colunas = Out->getCount(&B.St);
    }
    ~TConsultaBruta() {
        In->release();
        Out->release();
        St->free(&B.St);
    }
    TConsultaBruta(const TConsultaBruta&) = delete;
    TConsultaBruta& operator=(const TConsultaBruta&) = delete;

    void Inteiro(unsigned c, int32_t v) { std::memcpy(&BIn[Off[c]], &v, 4); }
    void Data(unsigned c, ISC_DATE v) { std::memcpy(&BIn[Off[c]], &v, 4); }
    void Texto(unsigned c, const std::string& v) {
        const uint16_t n = uint16_t(v.size());
        std::memcpy(&BIn[Off[c]], &n, 2);
        std::memcpy(&BIn[Off[c] + 2], v.data(), n);
    }
    void Inteiros(const std::vector<int32_t>& p) {
        for (size_t i = 0; i < p.size(); ++i) Inteiro(unsigned(i), p[i]);
    }

    // Whether a row comes back; prPrimeira (when given): its first column (0 when null).
    bool Busca(Firebird::ITransaction* tra, int64_t* prPrimeira = nullptr) {
        using namespace Firebird;
        IResultSet* rs = St->openCursor(&B.St, tra, In, BIn.data(), Out, 0);
        const bool achou = rs->fetchNext(&B.St, BOut.data()) == IStatus::RESULT_OK;
        if (achou && prPrimeira) *prPrimeira = Primeira();
        rs->close(&B.St);
        return achou;
    }
    bool Busca(Firebird::ITransaction* tra, const std::vector<int32_t>& p, int64_t* prPrimeira = nullptr) {
        Inteiros(p);
        return Busca(tra, prPrimeira);
    }
    // Executes it; the first column it returns (an insert's RETURNING), else 0.
    int64_t Grava(Firebird::ITransaction* tra, const std::vector<int32_t>& p) {
        Inteiros(p);
        St->execute(&B.St, tra, In, BIn.data(), Colunas ? Out : nullptr, Colunas ? BOut.data() : nullptr);
        return Colunas ? Primeira() : 0;
    }

private:
    int64_t Primeira() {
        return ValorBruto(BOut.data(), Out->getOffset(&B.St, 0), Out->getNullOffset(&B.St, 0),
                          Out->getType(&B.St, 0) & ~1u);
    }
};


// The rows of the prepared select stmt (meta: its output), fetched in tra, every column kept.
inline TLinhasBrutas LeBruta(TConexaoBruta& b, Firebird::ITransaction* tra, Firebird::IStatement* stmt,
                             Firebird::IMessageMetadata* meta) {
    using namespace Firebird;
    ThrowStatusWrapper& st = b.St;
    TLinhasBrutas r;
    r.Colunas = meta->getCount(&st);
    std::vector<unsigned> off(r.Colunas), noff(r.Colunas), tipo(r.Colunas);
    for (unsigned i = 0; i < r.Colunas; ++i) {
        off[i] = meta->getOffset(&st, i);
        noff[i] = meta->getNullOffset(&st, i);
        tipo[i] = meta->getType(&st, i) & ~1u;
    }
    std::vector<unsigned char> buf(meta->getMessageLength(&st));
    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
    while (rs->fetchNext(&st, buf.data()) == IStatus::RESULT_OK)
        for (unsigned i = 0; i < r.Colunas; ++i) r.V.push_back(ValorBruto(buf.data(), off[i], noff[i], tipo[i]));
    rs->close(&st);
    return r;
}

// The rows of the select sql, prepared here.
inline TLinhasBrutas BuscaBruta(TConexaoBruta& b, Firebird::ITransaction* tra, const std::string& sql) {
    using namespace Firebird;
    ThrowStatusWrapper& st = b.St;
    IStatement* stmt = b.Att->prepare(&st, tra, 0, sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    TLinhasBrutas r = LeBruta(b, tra, stmt, meta);
    meta->release();
    stmt->free(&st);
    return r;
}

// The rows of every select of a list, fetched in one transaction of its own.
inline int64_t BuscaTodasBrutas(TConexaoBruta& b, const std::vector<std::string>& textos) {
    Firebird::ITransaction* tra = b.Inicia();
    int64_t linhas = 0;
    for (const std::string& t : textos) linhas += BuscaBruta(b, tra, t).Quantas();
    tra->commit(&b.St);
    return linhas;
}

}  // namespace ondrel::bench
