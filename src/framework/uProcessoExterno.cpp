/*
 * Starts child programs with posix_spawn and follows them by pid, which serves as the handle. The
 * system hands over a child's exit status only once, so CodigoSaida and Termina store it in a
 * shared map that they consult first. Fecha drops that entry and therefore comes last for a
 * handle. IniciadorProcesso answers the replacement starter when one is set.
 */
#include "framework/uProcessoExterno.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "framework/SysUtils.h"

extern char** environ;

namespace ondrel {

namespace {
IIniciadorProcesso*& IniciadorAtual() {
    static IIniciadorProcesso* p = nullptr;
    return p;
}
// Exit codes of children already reaped, by pid.
std::map<int64_t, int>& SaidasColhidas() {
    static std::map<int64_t, int> m;
    return m;
}
}  // namespace

int64_t TIniciadorProcessoSistema::Inicia(const std::string& prPrograma, const std::vector<std::string>& prArgumentos) {
    std::vector<std::string> args;
    args.push_back(prPrograma);
    args.insert(args.end(), prArgumentos.begin(), prArgumentos.end());
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change until the spawn returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, prPrograma.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) throw Exception("Não foi possível iniciar " + prPrograma + ": " + std::strerror(rc));
    return int64_t(pid);
}

bool TIniciadorProcessoSistema::CodigoSaida(int64_t prHandle, int& prCodigo) {
    if (auto it = SaidasColhidas().find(prHandle); it != SaidasColhidas().end()) {
        prCodigo = it->second;
        return true;
    }
    int status = 0;
    const pid_t r = waitpid(pid_t(prHandle), &status, WNOHANG);
    if (r == 0) {
        prCodigo = kProcessoAtivo;
        return true;
    }
    if (r < 0) return false;
    // A child killed by a signal reads as 128 plus the signal number, so SIGKILL (9) gives 137.
    // Normal exit statuses end at 255, so none can be mistaken for kProcessoAtivo (259).
    prCodigo = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    SaidasColhidas()[prHandle] = prCodigo;
    return true;
}

void TIniciadorProcessoSistema::Termina(int64_t prHandle) {
    // Once reaped, the pid may belong to another process, so it must not be signalled.
    if (SaidasColhidas().count(prHandle)) return;
    kill(pid_t(prHandle), SIGKILL);
    int status = 0;
    if (waitpid(pid_t(prHandle), &status, 0) > 0) SaidasColhidas()[prHandle] = 128 + SIGKILL;
}

void TIniciadorProcessoSistema::Fecha(int64_t prHandle) { SaidasColhidas().erase(prHandle); }

IIniciadorProcesso& IniciadorProcesso() {
    static TIniciadorProcessoSistema sistema;
    return IniciadorAtual() ? *IniciadorAtual() : sistema;
}
void SetIniciadorProcesso(IIniciadorProcesso* prIniciador) { IniciadorAtual() = prIniciador; }

}  // namespace ondrel
