#include "framework/uPublicas.h"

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
    return YearOf(d) * 100 + MonthOf(d);
}

}  // namespace ondrel
