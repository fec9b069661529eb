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

// A system (module) of the suite, by its code.
enum class TSistemaQEV : int {};
// The HR system's code, as the suite's tables of taxes and accounting postings name it.
constexpr TSistemaQEV sisRH = TSistemaQEV(2);

class TPublicas {
public:
    // The system now running: a setting the host makes at start (SetSistema), else the code in
    // the environment variable ONDREL_SISTEMA when it holds a positive whole number, else sisRH.
    static TSistemaQEV GetSistema();
    // The code of a system.
    static int GetSistema(TSistemaQEV prSistema) { return static_cast<int>(prSistema); }
    static void SetSistema(TSistemaQEV prSistema);
};

}  // namespace ondrel
