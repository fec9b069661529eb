#pragma once
// The raw side of the bank-file benchmarks: one select fetched through the Firebird client
// library alone, each column kept as the library hands it (text, a whole number with its scale,
// a date), and the plain formatting helpers the baselines write their bytes with.
#include <firebird/Interface.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"

namespace ondrel {

// The employees of a bank benchmark's generated company: 10,000 unless ONDREL_BENCH_BANCO_N
// says otherwise (a quick look at a smaller company).
inline int EmpregadosBenchBanco() {
    const char* n = std::getenv("ONDREL_BENCH_BANCO_N");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}

// One column as the client library hands it: text, a whole number with its scale, or a date.
struct TColunaBrutaBanco {
    bool Nulo = true;
    std::string Texto;
    int64_t Inteiro = 0;
    int Escala = 0;
    int Data = 0;
};
using TLinhaBrutaBanco = std::vector<TColunaBrutaBanco>;

struct TResultadoBrutoBanco {
    std::vector<std::string> Nomes;
    std::vector<TLinhaBrutaBanco> Linhas;
    int Col(const char* prNome) const {
        for (size_t i = 0; i < Nomes.size(); ++i)
            if (Nomes[i] == prNome) return int(i);
        return -1;
    }
};

inline TResultadoBrutoBanco BuscaBrutaBanco(bench::TConexaoBruta& b, Firebird::ITransaction* tra, const std::string& sql) {
    using namespace Firebird;
    TResultadoBrutoBanco r;
    IStatement* st = b.Att->prepare(&b.St, tra, 0, sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* out = st->getOutputMetadata(&b.St);
    const unsigned n = out->getCount(&b.St);
    std::vector<unsigned> off(n), noff(n), tipo(n);
    std::vector<int> escala(n);
    for (unsigned c = 0; c < n; ++c) {
        r.Nomes.push_back(out->getAlias(&b.St, c));
        off[c] = out->getOffset(&b.St, c);
        noff[c] = out->getNullOffset(&b.St, c);
        tipo[c] = out->getType(&b.St, c) & ~1u;
        escala[c] = out->getScale(&b.St, c);
    }
    std::vector<unsigned char> buf(out->getMessageLength(&b.St));
    IResultSet* rs = st->openCursor(&b.St, tra, nullptr, nullptr, out, 0);
    while (rs->fetchNext(&b.St, buf.data()) == IStatus::RESULT_OK) {
        TLinhaBrutaBanco l(n);
        for (unsigned c = 0; c < n; ++c) {
            TColunaBrutaBanco& v = l[c];
            if (*reinterpret_cast<short*>(&buf[noff[c]])) continue;
            v.Nulo = false;
            const unsigned char* p = &buf[off[c]];
            v.Escala = escala[c];
            switch (tipo[c]) {
                case SQL_VARYING: {
                    uint16_t len;
                    std::memcpy(&len, p, 2);
                    v.Texto.assign(reinterpret_cast<const char*>(p + 2), len);
                    break;
                }
                case SQL_TEXT: {
                    v.Texto.assign(reinterpret_cast<const char*>(p), out->getLength(&b.St, c));
                    while (!v.Texto.empty() && v.Texto.back() == ' ') v.Texto.pop_back();
                    break;
                }
                case SQL_SHORT: { int16_t x; std::memcpy(&x, p, 2); v.Inteiro = x; break; }
                case SQL_LONG: { int32_t x; std::memcpy(&x, p, 4); v.Inteiro = x; break; }
                case SQL_INT64: { int64_t x; std::memcpy(&x, p, 8); v.Inteiro = x; break; }
                case SQL_DOUBLE: { double x; std::memcpy(&x, p, 8); v.Inteiro = int64_t(x * 10000 + (x < 0 ? -0.5 : 0.5)); v.Escala = -4; break; }
                case SQL_TYPE_DATE: { int32_t x; std::memcpy(&x, p, 4); v.Data = x; break; }
                default: break;
            }
        }
        r.Linhas.push_back(std::move(l));
    }
    rs->close(&b.St);
    st->free(&b.St);
    out->release();
    return r;
}

inline std::string TextoBrutoBanco(const TLinhaBrutaBanco& l, int c) { return c < 0 || l[c].Nulo ? "" : l[c].Texto; }
inline int64_t InteiroBrutoBanco(const TLinhaBrutaBanco& l, int c) {
    if (c < 0 || l[c].Nulo) return 0;
    int64_t v = l[c].Inteiro;
    for (int e = l[c].Escala; e < 0; ++e) v /= 10;
    return v;
}
// Cents of a scaled number: rounded half away from zero, or truncated.
inline int64_t CentavosBrutoBanco(const TLinhaBrutaBanco& l, int c, bool prArredonda) {
    if (c < 0 || l[c].Nulo) return 0;
    int64_t v = l[c].Inteiro;
    int e = l[c].Escala + 2;
    for (; e > 0; --e) v *= 10;
    for (; e < 0; ++e) {
        const int64_t resto = v % 10;
        v /= 10;
        if (prArredonda && e == -1 && (resto >= 5 || resto <= -5)) v += v >= 0 ? 1 : -1;
    }
    return v;
}
inline std::string ZerosBrutoBanco(int64_t v, int n) {
    char b[32];
    std::snprintf(b, sizeof b, "%0*lld", n, static_cast<long long>(v));
    return b;
}
inline std::string DireitaBrutoBanco(const std::string& s, size_t n) {
    return s.size() >= n ? s.substr(0, n) : s + std::string(n - s.size(), ' ');
}
inline std::string DigitosBrutoBanco(const std::string& s, size_t n) {
    std::string d;
    for (char c : s)
        if (c >= '0' && c <= '9') d += c;
    return d.size() >= n ? d.substr(d.size() - n) : std::string(n - d.size(), '0') + d;
}
inline std::string MaiusculasBrutoBanco(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}


}  // namespace ondrel
