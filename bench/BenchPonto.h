#pragma once
// Shared by the time benchmarks: the punches of one generated employee in March 2024, and the
// employee of company 1 written with bound parameters (contract, calculation data, union and
// schedule links) with those punches, one stored day per date.
#include <cstdint>
#include <random>
#include <vector>

#include "../tests/time/Codigos.h"
#include "framework/FBClient.h"
#include "framework/Variants.h"
#include "framework/uTime_QEV.h"
#include "time/uTypesPonto.h"

namespace ondrel::bench {

// The punches of March 2024: a few minutes around the schedule, overtime now and then, late
// arrivals, an absence or two, and with prSabados a Saturday morning worked now and then.
inline std::vector<THorarioPonto> BatidasMarco2024(std::mt19937& rng, bool prSabados) {
    using namespace ondrel::teste;
    DadosTeste d;
    std::uniform_int_distribution<int> ruido(-6, 6), evento(0, 99), extra(10, 150);
    auto hora = [](const char* base, int mins) { return TTime_QEV::IncMinutes(base, mins); };
    for (int dia = 1; dia <= 31; ++dia) {
        const TDateTime dt = D(2024, 3, dia);
        const int semana = DayOfWeek(dt) - 1;
        const int e = evento(rng);
        if (semana == 0) continue;
        if (semana == 6) {
            if (prSabados && e < 10) d.Batidas(dt, hora("08:00", ruido(rng)) + " " + hora("12:00", ruido(rng)));
            continue;
        }
        if (e < 3) {
            d.Batidas(dt, "", DiaNJ);
            continue;
        }
        const int atraso = e < 8 ? extra(rng) / 2 : ruido(rng);
        d.Batidas(dt, hora("08:00", atraso) + " " + hora("12:00", ruido(rng)) + " " + hora("13:00", ruido(rng)) + " " +
                          hora("17:00", e < 30 ? extra(rng) : ruido(rng)));
    }
    return d.Pontos;
}

inline void GravaFuncionarioPonto(TFBConnection& c, int prCol, const std::vector<THorarioPonto>& prPontos,
                                  int64_t& prCodigo) {
    const Variant vc(prCol);
    c.Execute("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, ?, '2010-01-01')", {vc});
    c.Execute("insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL, BDHORASDIARIASCOL) values "
              "(1, ?, 200001, 0, 8)",
              {vc});
    c.Execute("insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, ?, 200001, 1)",
              {vc});
    c.Execute("insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, ?, "
              "'2000-01-01', 1, 1)",
              {vc});
    int dia = -1, coluna = 0;
    for (const auto& p : prPontos) {
        if (int(p.wData.Val) != dia) {
            dia = int(p.wData.Val);
            coluna = 0;
            ++prCodigo;
            c.Execute("insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDREFPONTO, BDORDEM) "
                      "values (?, 1, ?, ?, 202403, 0)",
                      {Variant(prCodigo), vc, Variant(p.wData)});
        }
        const int tipo = fTipoFaltaToInt(p.wTipoFalta);
        c.Execute("insert into KRHP_EMP_PONTO_HORA (BDCODPONTO, BDCOLUNA, BDHORA, BDTIPOFALTA, BDORIGEM) values (?, "
                  "?, ?, ?, 1)",
                  {Variant(prCodigo), Variant(coluna++), Variant(p.wHora), Variant(!p.Marcado && tipo == 0 ? -1 : tipo)});
    }
}

}  // namespace ondrel::bench
