/*
 * Keeps the process-wide state of automated testing: plain global switches, plus a user name and a
 * save handler held in function-local statics. A kept test goes straight to the handler during the
 * call and is dropped when none is set.
 */
#include "framework/uAutoTestes_QEV.h"

#include <cstdlib>
#include <utility>

namespace ondrel {

bool FBaseAutoTestes = false;
bool FRodandoTestes = false;
std::vector<std::string> FAutoTestesArquivosExportacao;
int FIdTesteIntermediario = 0;

namespace {
std::string& AutoTestesUsuarioInterno() {
    static std::string u;
    return u;
}
std::function<void(const TTesteAutomatizado&)>& AutoTestesGravaHandler() {
    static std::function<void(const TTesteAutomatizado&)> h;
    return h;
}
}  // namespace

std::string GetUsuarioInternoAutoTestes() {
    if (!AutoTestesUsuarioInterno().empty()) return AutoTestesUsuarioInterno();
    // Looked up on each call while no name is set, so setting an empty name brings the environment
    // variable back.
    if (const char* e = std::getenv("ONDREL_USUARIO_AUTOTESTES")) return e;
    return "";
}

void SetUsuarioInternoAutoTestes(const std::string& prUsuario) { AutoTestesUsuarioInterno() = prUsuario; }

void SetGravaTesteAutomatizado(std::function<void(const TTesteAutomatizado&)> prHandler) {
    AutoTestesGravaHandler() = std::move(prHandler);
}

void GravaTesteAutomatizado(const TTesteAutomatizado& prTeste) {
    if (AutoTestesGravaHandler()) AutoTestesGravaHandler()(prTeste);
}

}  // namespace ondrel
