/*
 * Small helpers over the domestic-employer portal data: they map a result status to its column
 * value, build a day from work periods, and find schedule days by weekday and results by code.
 */
#include "esocial/uClassesSPEDSocialWeb.h"

namespace ondrel {

int StatusRetornoToInt(TStatusRetornoSPEDSocial prStatus) {
    switch (prStatus) {
        case TStatusRetornoSPEDSocial::srCadastrado:
        case TStatusRetornoSPEDSocial::srIntegradoDomestico: return 1;
        case TStatusRetornoSPEDSocial::srIgnorado: return 2;
        default: return 0;
    }
}

// Periods 08:00-12:00 and 13:00-17:00 give a day from 08:00 to 17:00 with a break from 12:00 to
// 13:00. The break takes the old end before it is overwritten; a third period only moves the end.
void TDiaSPEDSocial::AddPeriodo(const std::string& prEntrada, const std::string& prSaida) {
    if (FQtdPeriodos == 0) {
        FInicioJornada = prEntrada;
    } else if (FQtdPeriodos == 1) {
        FInicioIntervalo = FTerminoJornada;
        FTerminoIntervalo = prEntrada;
    }
    FTerminoJornada = prSaida;
    ++FQtdPeriodos;
}

TDiaSPEDSocial* TColaboradorSPEDSocial::DiaSemana(int prDia) {
    switch (prDia) {
        case 1: return &FSegunda;
        case 2: return &FTerca;
        case 3: return &FQuarta;
        case 4: return &FQuinta;
        case 5: return &FSexta;
        case 6: return &FSabado;
        case 0:   // weekday tables that count Sunday as 0
        case 7: return &FDomingo;
        default: return nullptr;
    }
}

// The first match wins; the list keeps ownership of the returned object.
TColaboradorRetornoSPEDSocial* TEmpresaRetornoSPEDSocial::Colaborador(int prCodigo) {
    for (auto& c : FColaboradores)
        if (c->FCodCadastro == prCodigo) return c.get();
    return nullptr;
}

TEmpresaRetornoSPEDSocial* TListaEmpRetornoSPEDSocial::Empresa(int prCodigo) {
    for (auto& e : FItens)
        if (e->FCodCadastro == prCodigo) return e.get();
    return nullptr;
}

}  // namespace ondrel
