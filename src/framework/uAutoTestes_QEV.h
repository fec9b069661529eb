#pragma once
// The switches of the maker's automated-test base, all off unless the host turns them on: a
// process that writes export files lists them for the test run, and on the maker's own
// workstation may offer to keep an export as a test case.
#include <functional>
#include <string>
#include <vector>

#include "framework/DateUtils.h"

namespace ondrel {

// The session works on the automated-test base.
extern bool FBaseAutoTestes;
// An automated test run is going on (no questions are asked).
extern bool FRodandoTestes;
// The files export processes saved while FBaseAutoTestes is on.
extern std::vector<std::string> FAutoTestesArquivosExportacao;
// The id of the intermediate test a kept export belongs to.
extern int FIdTesteIntermediario;

// The internal user name (in capitals) to whom an export offers to be kept as a test. A setting
// with no default: empty, the question is never asked. Read from ONDREL_USUARIO_AUTOTESTES when
// the host set nothing.
std::string GetUsuarioInternoAutoTestes();
void SetUsuarioInternoAutoTestes(const std::string& prUsuario);

// One export kept as a test: the intermediate test id, the file, the form that ran it, the time.
struct TTesteAutomatizado {
    int IdTesteIntermediario = 0;
    std::string Arquivo;
    std::string Formulario;
    TDateTime Momento = 0;
};
// Where the host keeps such rows (empty: nowhere).
void SetGravaTesteAutomatizado(std::function<void(const TTesteAutomatizado&)> prHandler);
void GravaTesteAutomatizado(const TTesteAutomatizado& prTeste);

}  // namespace ondrel
