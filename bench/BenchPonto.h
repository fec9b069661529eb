#pragma once
// Shared by the time benchmarks: one generated employee of company 1 written with bound
// parameters (contract, calculation data, union and schedule links) and his punches of March 2024,
// one stored day per date.
#include <cstdint>
#include <vector>

#include "framework/FBClient.h"
#include "framework/Variants.h"
#include "time/uTypesPonto.h"

namespace ondrel::bench {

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
