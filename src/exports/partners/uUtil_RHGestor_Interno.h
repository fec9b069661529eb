#pragma once
// Value formatting shared by the RHGestor layout writers (nothing outside this folder includes it).
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "exports/partners/uUtil_RHGestor.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uString_QEV.h"

namespace ondrel::rhgestor_interno {

// dd/mm/yyyy of a date column; empty for null.
inline std::string Data(TField& prCampo) {
    if (prCampo.IsNull()) return "";
    int a = 0, m = 0, d = 0;
    DecodeDate(prCampo.AsDateTime(), a, m, d);
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", d, m, a);
    return b;
}

// A code zero-filled to the width; null as 0.
inline std::string Z(TField& prCampo, int prTamanho) {
    return TString_QEV::GetStrZero(int64_t(prCampo.IsNull() ? 0 : prCampo.AsInteger()), prTamanho);
}

// A number held as text (a CBO code, an agency and its digit): zero-filled; 0 when the text is not
// a whole number (prSoDigitos: its digits are read, whatever else it holds).
inline std::string ZTexto(const std::string& prTexto, int prTamanho, bool prSoDigitos) {
    const std::string t = prSoDigitos ? TString_QEV::GetRetornaSoNumeros(prTexto).substr(0, 18) : Trim(prTexto);
    int64_t v = 0;
    if (t.empty() || !TryStrToInt64(t, v) || v < 0) v = 0;
    return TString_QEV::GetStrZero(v, prTamanho);
}

// Cents zero-filled to fifteen characters; null as 0.
inline std::string M15(TField& prCampo) {
    return TRHGestor::TrataValorExp(prCampo.IsNull() ? Currency(0) : prCampo.AsCurrency(), 15, false);
}

}  // namespace ondrel::rhgestor_interno

namespace ondrel {

struct TRHGestor::TDivisaoEmpresa {
    TDivisaoEmpresa(TRHGestor& prDono, const char* const* prCabecalho, std::string prPrefixo, std::string prLayout)
        : Dono(prDono), Prefixo(std::move(prPrefixo)), Layout(std::move(prLayout)) {
        std::vector<std::string> nomes;
        for (const char* const* c = prCabecalho; *c; ++c) nomes.push_back(*c);
        Cabecalho = LinhaCSV(nomes);
    }
    void Add(int prEmpresa, const std::string& prLinha) {
        if (!Linhas.Count()) Linhas.Add(Cabecalho);
        else if (prEmpresa != Empresa) {
            Dono.Entrega(Linhas, Empresa, Prefixo, Layout);
            Linhas.Clear();
            Linhas.Add(Cabecalho);
        }
        Empresa = prEmpresa;
        Linhas.Add(prLinha);
    }
    // Delivers the last company's list; its failure is the layout's error.
    bool Fim() {
        const bool ok = Dono.Entrega(Linhas, Empresa, Prefixo, Layout);
        if (!ok) Dono.Add_Erro("Arquivo " + Layout + " - Erro ao gerar arquivo.");
        return ok;
    }
    TRHGestor& Dono;
    std::string Prefixo, Layout, Cabecalho;
    TStringList Linhas;
    int Empresa = 0;
};

}  // namespace ondrel
