/*
 * Runs programs as child processes for the host tests and gathers how they ended, and reads
 * process state from /proc. The runners share one path: a TExec is built, the process forks, the
 * child sets up its descriptors and calls Exec, and the parent reaps it and fills the result from
 * files in a TPastaTemp. Inicia stops after the fork and leaves the reaping to its caller.
 * OndrelComSinal adds a pipe for stdout and leans on FilhosDe, EstadoDe, SinalPendente and
 * EsperaFimDe to time its signal and to see the work gone.
 */
#include "Processo.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ondrel::test {

namespace fs = std::filesystem;

namespace {

// Argument and environment arrays are made before fork(): the child of a process with threads
// (the database engine's) may only call async-signal-safe functions before exec.
struct TExec {
    // Owns the characters that Argv and Envp point into, so it must not change once they are
    // filled; a copied TExec would still point into the first one.
    std::vector<std::string> Textos;
    std::vector<char*> Argv, Envp;
    TExec(const std::string& prPrograma, const std::vector<std::string>& prArgs,
          const std::vector<std::string>& prAmbiente) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.push_back(*e);
        for (auto& a : prAmbiente) {
            // The name keeps its '=', so "TZ=UTC" drops an inherited "TZ=..." but not "TZDIR=...";
            // "TZ=" alone is no longer than the name, so nothing is put back.
            std::string nome = a.substr(0, a.find('=') + 1);
            std::erase_if(env, [&](const std::string& v) { return v.rfind(nome, 0) == 0; });
            if (a.size() > nome.size()) env.push_back(a);
        }
        Textos.push_back(prPrograma);
        Textos.insert(Textos.end(), prArgs.begin(), prArgs.end());
        size_t nargs = Textos.size();
        Textos.insert(Textos.end(), env.begin(), env.end());
        // Pointers are taken only now that Textos has its final size, since growing it would move
        // the strings. With two arguments nargs is 3: entries 0 to 2 go to Argv, the rest to Envp.
        for (size_t i = 0; i < Textos.size(); ++i) (i < nargs ? Argv : Envp).push_back(Textos[i].data());
        Argv.push_back(nullptr);
        Envp.push_back(nullptr);
    }
    // execve returns only on failure. _exit then skips the exit handlers and stdio buffers copied
    // from the parent, which would otherwise run or be written twice.
    [[noreturn]] void Exec() {
        ::execve(Argv[0], Argv.data(), Envp.data());
        ::_exit(127);
    }
};

}  // namespace

// A file that can't be opened gives an empty string, the same as an empty file.
std::string LeArquivo(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> Arquivos(const std::string& prPasta) {
    std::vector<std::string> r;
    for (auto& e : fs::directory_iterator(prPasta)) r.push_back(e.path().filename().string());
    // directory_iterator promises no order, so the names are sorted to make comparisons stable.
    std::sort(r.begin(), r.end());
    return r;
}

TResultado Executa(const std::string& prPrograma, const std::vector<std::string>& prArgs,
                   const std::string& prPasta, const std::vector<std::string>& prAmbiente, int prUsuario) {
    // Outputs go to files, not pipes, so the child can write any amount while the parent just
    // waits; the folder goes at return, after both were read into r.
    TPastaTemp saidas("saidas");
    std::string out = saidas / "out", err = saidas / "err";
    TExec ex(prPrograma, prArgs, prAmbiente);
    pid_t pid = ::fork();
    if (pid == 0) {
        // Opened before the user switch: the 0600 files belong to the starting user, and
        // descriptors already open stay usable afterwards.
        int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fi = ::open("/dev/null", O_RDONLY);
        ::dup2(fo, 1);
        ::dup2(fe, 2);
        ::dup2(fi, 0);
        // The user id goes last, because a process that has given up root may no longer change its
        // groups.
        if (prUsuario >= 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(prUsuario, prUsuario, prUsuario) != 0 ||
                               ::setresuid(prUsuario, prUsuario, prUsuario) != 0))
            ::_exit(125);
        // Done after the switch, so the folder must be reachable by prUsuario. A relative program
        // path is resolved from the new folder.
        if (!prPasta.empty() && ::chdir(prPasta.c_str()) != 0) ::_exit(126);
        ex.Exec();
    }
    TResultado r;
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.Saida = LeArquivo(out);
    r.Erros = LeArquivo(err);
    return r;
}

TResultado Ondrel(const std::vector<std::string>& prArgs, const std::string& prPasta,
                  const std::vector<std::string>& prAmbiente) {
    return Executa(ONDREL_CLI, prArgs, prPasta, prAmbiente);
}

TResultado OndrelComDescritores(const std::vector<std::string>& prArgs, const std::vector<std::string>& prAmbiente,
                                const std::string& prDescritores, const std::vector<int>& prIgnorados) {
    TPastaTemp saidas("descritores");
    const std::string out = saidas / "out", err = saidas / "err";
    TExec ex(ONDREL_CLI, prArgs, prAmbiente);
    int tubo[2];
    // The reading end is closed before the fork, so no process holds it and a write by the child
    // meets a broken pipe.
    if (::pipe2(tubo, O_CLOEXEC) != 0) return {};
    ::close(tubo[0]);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Every descriptor made first, above 2, then put in place or closed.
        int fds[3] = {::fcntl(::open("/dev/null", O_RDONLY | O_CLOEXEC), F_DUPFD_CLOEXEC, 10),
                      ::fcntl(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), F_DUPFD_CLOEXEC, 10),
                      ::fcntl(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600), F_DUPFD_CLOEXEC, 10)};
        for (int fd = 0; fd < 3; ++fd) {
            // Letters left out count as 'a': "aq" gives /dev/null, a broken stdout and a collected
            // stderr.
            const char c = fd < int(prDescritores.size()) ? prDescritores[size_t(fd)] : 'a';
            if (c == 'f') ::close(fd);
            else ::dup2(c == 'q' ? tubo[1] : fds[fd], fd);
        }
        // An ignored signal stays ignored across exec, whereas a handler would be reset.
        for (int s : prIgnorados) ::signal(s, SIG_IGN);
        ex.Exec();
    }
    ::close(tubo[1]);
    TResultado r;
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.Codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.Saida = LeArquivo(out);
    r.Erros = LeArquivo(err);
    return r;
}

// The child shares the caller's stderr. A failed exec shows only as exit code 127 when the caller
// waits for the pid.
int Inicia(const std::string& prPrograma, const std::vector<std::string>& prArgs,
           const std::vector<std::string>& prAmbiente) {
    TExec ex(prPrograma, prArgs, prAmbiente);
    pid_t pid = ::fork();
    if (pid == 0) {
        int fn = ::open("/dev/null", O_RDWR);
        ::dup2(fn, 0);
        ::dup2(fn, 1);
        ex.Exec();
    }
    return pid;
}

TFimComSinal OndrelComSinal(const std::vector<std::string>& prArgs, const std::vector<std::string>& prAmbiente,
                            int prSinal, TAlvoDoSinal prAlvo, const TMomento& prMomento,
                            const std::function<void(int)>& prAntes, bool prSemTrabalho,
                            const std::vector<int>& prIgnorados, std::chrono::seconds prPrazo) {
    using Relogio = std::chrono::steady_clock;
    TPastaTemp saidas("sinal");
    const std::string err = saidas / "err";
    TExec ex(ONDREL_CLI, prArgs, prAmbiente);
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) return {};
    ::fcntl(tubo[1], F_SETPIPE_SZ, 4096);
    // Parent and child both call setpgid, so the group exists before either goes on, whichever
    // runs first.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        const int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fi = ::open("/dev/null", O_RDONLY);
        ::dup2(tubo[1], 1);
        ::dup2(fe, 2);
        ::dup2(fi, 0);
        const rlimit semCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semCore);
        for (int s : prIgnorados) ::signal(s, SIG_IGN);
        ex.Exec();
    }
    ::setpgid(pid, pid);
    ::close(tubo[1]);
    ::fcntl(tubo[0], F_SETFL, O_NONBLOCK);
    TFimComSinal r;
    auto Terminou = [&] {
        siginfo_t fim{};
        // WNOWAIT leaves the ended command unreaped, so its pid can't be reused and the later
        // waitpid still gets its status. With WNOHANG a running command also returns 0, told apart
        // by si_pid staying 0.
        return ::waitid(P_PID, id_t(pid), &fim, WEXITED | WNOHANG | WNOWAIT) == 0 && fim.si_pid != 0;
    };
    // What the pipe holds now, added to the output; false at its end.
    bool aberto = true;
    auto Le = [&] {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(tubo[0], buf, sizeof buf);
            if (n > 0) r.Saida.append(buf, size_t(n));
            else if (n == 0) return aberto = false;
            else if (errno != EINTR) return true;
        }
    };
    auto Espera = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
    std::vector<int> trabalho;
    if (prSemTrabalho) trabalho = {pid};
    // The pipe is drained while waiting, so the command can't block on a full one before its work
    // appears. If it ends first, trabalho stays empty and no signal is sent.
    while (trabalho.empty() && (trabalho = FilhosDe(pid)).empty() && !Terminou()) {
        Le();
        Espera();
    }
    // kill with signal 0 still succeeds on a zombie, so it fails only once the work is reaped. The
    // loop doesn't sleep because the command may end right after that.
    if (!trabalho.empty() && prAlvo == TAlvoDoSinal::ComandoAposOTrabalho) {
        while (::kill(trabalho.front(), 0) == 0 && !Terminou()) Le();
        ::kill(pid, SIGSTOP);
        siginfo_t visto{};
        ::waitid(P_PID, id_t(pid), &visto, WSTOPPED | WEXITED | WNOWAIT);
        // waitid returned for a stop or an end; only a stopped command can still get the signal,
        // which waits until SIGCONT.
        if (visto.si_code == CLD_STOPPED) {
            r.Enviado = true;
            ::kill(pid, prSinal);
            ::kill(pid, SIGCONT);
        }
    } else if (!trabalho.empty()) {
        // The moment: the mark read (and the pipe then left alone), the work stopped, the condition.
        bool chegou = false;
        while (!chegou && !Terminou()) {
            if (!prMomento.Marca.empty()) {
                if (aberto) Le();
                // The whole output is searched each pass, so a mark split between two reads is
                // found.
                chegou = r.Saida.find(prMomento.Marca) != std::string::npos;
            } else {
                Le();
                chegou = true;
            }
            if (chegou && prMomento.TrabalhoParado) chegou = EstadoDe(trabalho.front()) == 'T';
            if (chegou && prMomento.Condicao) chegou = prMomento.Condicao(pid);
            if (!chegou) Espera();
        }
        if (chegou) {
            if (prAntes) prAntes(trabalho.front());
            r.Enviado = true;
            ::kill(prAlvo == TAlvoDoSinal::Comando ? pid : prAlvo == TAlvoDoSinal::Grupo ? -pid : trabalho.front(),
                   prSinal);
            if (prMomento.TrabalhoParado) {
                // (a signal sent to the command reaches the work when the command passes it on)
                const auto limite = Relogio::now() + std::chrono::seconds(20);
                // A stopped work can't handle the signal, so it shows as pending. The state check
                // ends the wait if the work is killed or resumed, and the limit if the signal
                // never reaches it.
                while (!SinalPendente(trabalho.front(), prSinal) && EstadoDe(trabalho.front()) == 'T' &&
                       Relogio::now() < limite)
                    Espera();
                ::kill(trabalho.front(), SIGCONT);
            }
        }
    }
    const auto enviado = Relogio::now();
    // Reading goes on so that a command still writing its last output isn't held by the full pipe.
    while (!Terminou() && Relogio::now() - enviado < prPrazo) {
        if (aberto) Le();
        Espera();
    }
    r.Segundos = std::chrono::duration<double>(Relogio::now() - enviado).count();
    if (!Terminou()) ::kill(-pid, SIGKILL);
    int st = 0;
    ::waitpid(pid, &st, 0);
    // Signal 0 only asks whether the group still has a member, after the command itself was
    // reaped.
    r.RestouProcesso = ::kill(-pid, 0) == 0;
    ::kill(-pid, SIGKILL);
    // (a work left behind by the command is reaped by whoever adopted it)
    if (!prSemTrabalho)
        for (int p : trabalho) EsperaFimDe(p);
    Le();
    ::close(tubo[0]);
    if (WIFEXITED(st)) r.Codigo = WEXITSTATUS(st);
    if (WIFSIGNALED(st)) r.Sinal = WTERMSIG(st);
    r.Erros = LeArquivo(err);
    return r;
}

char EstadoDe(int prPid) {
    std::ifstream f("/proc/" + std::to_string(prPid) + "/stat");
    std::string linha;
    std::getline(f, linha);
    // The last ')' closes the program's name: in "812 (a) b) S 1" the state is two characters
    // after it, 'S'.
    const size_t fim = linha.rfind(')');
    return fim == std::string::npos || fim + 2 >= linha.size() ? 0 : linha[fim + 2];
}

bool SinalPendente(int prPid, int prSinal) {
    std::ifstream f("/proc/" + std::to_string(prPid) + "/status");
    for (std::string linha; std::getline(f, linha);)
        if (linha.rfind("ShdPnd:", 0) == 0 || linha.rfind("SigPnd:", 0) == 0) {
            // Both labels are 7 characters long, followed by a hexadecimal mask where signal n is
            // bit n-1: 15 is 0x4000. ShdPnd holds signals sent to the process, SigPnd those for
            // its main thread.
            const unsigned long long bits = std::stoull(linha.substr(7), nullptr, 16);
            if (bits & (1ull << (prSinal - 1))) return true;
        }
    return false;
}

std::vector<int> FilhosDe(int prPai) {
    std::vector<int> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
        const std::string nome = e.path().filename().string();
        if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process may vanish between the listing and this read; the line is then empty and the
        // entry is skipped.
        std::ifstream f(e.path() / "stat");
        std::string linha;
        std::getline(f, linha);
        const size_t fim = linha.rfind(')');   // the program's name may hold anything
        if (fim == std::string::npos) continue;
        char estado = 0;
        int pai = 0;
        if (std::sscanf(linha.c_str() + fim + 1, " %c %d", &estado, &pai) == 2 && pai == prPai)
            r.push_back(std::stoi(nome));
    }
    return r;
}

void EsperaFimDe(int prPid) {
    // Its files are closed when its last thread has ended: one thread left (the first, which ended
    // already when its fd folder is empty) and no entry in its fd folder.
    const std::string pasta = "/proc/" + std::to_string(prPid);
    auto Entradas = [](const std::string& prPasta) {
        std::error_code ec;
        size_t n = 0;
        // A folder that is missing or can't be read counts as empty, so a process already gone
        // ends the wait at once. There is no time limit.
        for (fs::directory_iterator it(prPasta, ec), fim; !ec && it != fim; it.increment(ec)) ++n;
        return n;
    };
    while (Entradas(pasta + "/task") > 1 || Entradas(pasta + "/fd") > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TPastaTemp::TPastaTemp(const std::string& prNome) {
    // The pid separates test processes and the counter the folders within one; remove_all clears
    // leftovers from an earlier process with the same pid.
    static std::atomic<int> seq{0};
    fs::path p = fs::temp_directory_path() /
                 ("ondrel-host-" + prNome + "-" + std::to_string(::getpid()) + "-" + std::to_string(seq++));
    fs::remove_all(p);
    fs::create_directories(p);
    FCaminho = p.string();
}

TPastaTemp::~TPastaTemp() {
    // With an error code remove_all doesn't throw on a file system error, which must not leave a
    // destructor.
    std::error_code ec;
    fs::remove_all(FCaminho, ec);
}

}  // namespace ondrel::test
