#pragma once
// Globals the host keeps for the session: the competence month in force, today, the current
// company, the signed-in user and the installation code.
#include <string>

#include "framework/DateUtils.h"

namespace ondrel {

extern int WP_REFERENCIA;              // yyyymm
extern TDateTime WP_DATA_ATUAL;
extern int WP_EMPRESA;
extern int WP_CODIGOUSUARIO;
extern std::string WP_NOMEUSUARIO;
extern int WP_PERSONALIZACAO_CODIGO;

// The workstation's competence month (yyyymm); operations given a competence of 0 use it.
int GetRefMicro();

}  // namespace ondrel
