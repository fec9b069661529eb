/*
 * Counts and stores messages of three kinds through one private Add, and passes the whole list to
 * one process-wide handler when Execute is called.
 */
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace {
// A local static is built at first use, so the handler can be set even while other globals are
// still being initialised.
TInconsistenciasHandler& Handler() {
    static TInconsistenciasHandler h;
    return h;
}
}  // namespace

void SetInconsistenciasHandler(TInconsistenciasHandler h) { Handler() = std::move(h); }

void TInconsistencias_QEV::Add(TTipoInconsistencia t, const std::string& m, const std::vector<std::string>& k,
                               bool f, TObject* o, TCategoriaInconsistencia c, const std::string& j,
                               const std::string& x) {
    switch (t) {
        case tiErro: ++FErros; break;
        case tiAtencao: ++FAtencoes; break;
        case tiInformativo: ++FInformativos; break;
    }
    // The counters have already gone up here: with a limit of 2, three errors give CountErros 3
    // but Count 2.
    if (FLimite > 0 && int(FItens.size()) >= FLimite) return;
    FItens.push_back({t, m, k, f, o, c, j, x});
}

void TInconsistencias_QEV::Add_Erro(const std::string& m, const std::vector<std::string>& k, bool f, TObject* o,
                                    TCategoriaInconsistencia c, const std::string& j, const std::string& x) {
    Add(tiErro, m, k, f, o, c, j, x);
}
void TInconsistencias_QEV::Add_Atencao(const std::string& m, const std::vector<std::string>& k, bool f, TObject* o,
                                       TCategoriaInconsistencia c, const std::string& j, const std::string& x) {
    Add(tiAtencao, m, k, f, o, c, j, x);
}
void TInconsistencias_QEV::Add_Informativo(const std::string& m, const std::vector<std::string>& k, bool f,
                                           TObject* o, TCategoriaInconsistencia c, const std::string& j,
                                           const std::string& x) {
    Add(tiInformativo, m, k, f, o, c, j, x);
}

// The limit stays in force.
void TInconsistencias_QEV::Clear() {
    FItens.clear();
    FErros = FAtencoes = FInformativos = 0;
}

// The result tells whether the list holds entries and does not depend on a handler. The entries
// are kept, so a reused list needs Clear first.
bool TInconsistencias_QEV::Execute(const std::string& prTitulo) {
    if (FItens.empty()) return false;
    if (Handler()) Handler()(*this, prTitulo);
    return true;
}

}  // namespace ondrel
