/*
 * Holds the session globals and settles the fallbacks for the month in force and the running
 * system, where 0 means the host set nothing.
 */
#include "framework/uPublicas.h"

#include <atomic>
#include <cstdlib>

#include "framework/SysUtils.h"

namespace ondrel {

int WP_REFERENCIA = 0;
TDateTime WP_DATA_ATUAL;
int WP_EMPRESA = 0;
int WP_CODIGOUSUARIO = 0;
std::string WP_NOMEUSUARIO;
int WP_PERSONALIZACAO_CODIGO = 0;

int GetRefMicro() {
    if (WP_REFERENCIA) return WP_REFERENCIA;
    TDateTime d = WP_DATA_ATUAL.Val ? WP_DATA_ATUAL : Date();
    // 15 March 2024 gives 2024 * 100 + 3 = 202403.
    return YearOf(d) * 100 + MonthOf(d);
}

namespace {
// 0: not set by the host yet.
std::atomic<int> gPublicasSistema{0};
}  // namespace

TSistemaQEV TPublicas::GetSistema() {
    // Setting code 0 through SetSistema therefore brings the environment variable or sisRH back
    // into force.
    if (int s = gPublicasSistema.load()) return TSistemaQEV(s);
    int codigo = 0;
    if (const char* e = std::getenv("ONDREL_SISTEMA"); e && TryStrToInt(Trim(e), codigo) && codigo > 0)
        return TSistemaQEV(codigo);
    return sisRH;
}

void TPublicas::SetSistema(TSistemaQEV prSistema) { gPublicasSistema.store(static_cast<int>(prSistema)); }

}  // namespace ondrel
