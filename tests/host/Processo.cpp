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
    std::vector<std::string> Textos;
    std::vector<char*> Argv, Envp;
    TExec(const std::string& prPrograma, const std::vector<std::string>& prArgs,
          const std::vector<std::string>& prAmbiente) {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.push_back(*e);
        for (auto& a : prAmbiente) {
            std::string nome = a.substr(0, a.find('=') + 1);
            std::erase_if(env, [&](const std::string& v) { return v.rfind(nome, 0) == 0; });
            if (a.size() > nome.size()) env.push_back(a);
        }
        Textos.push_back(prPrograma);
        Textos.insert(Textos.end(), prArgs.begin(), prArgs.end());
        size_t nargs = Textos.size();
        Textos.insert(Textos.end(), env.begin(), env.end());
        for (size_t i = 0; i < Textos.size(); ++i) (i < nargs ? Argv : Envp).push_back(Textos[i].data());
        Argv.push_back(nullptr);
        Envp.push_back(nullptr);
    }
    [[noreturn]] void Exec() {
        ::execve(Argv[0], Argv.data(), Envp.data());
        ::_exit(127);
    }
};

}  // namespace

std::string LeArquivo(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> Arquivos(const std::string& prPasta) {
    std::vector<std::string> r;
    for (auto& e : fs::directory_iterator(prPasta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

TResultado Executa(const std::string& prPrograma, const std::vector<std::string>& prArgs,
                   const std::string& prPasta, const std::vector<std::string>& prAmbiente, int prUsuario) {
    TPastaTemp saidas("saidas");
    std::string out = saidas / "out", err = saidas / "err";
    TExec ex(prPrograma, prArgs, prAmbiente);
    pid_t pid = ::fork();
    if (pid == 0) {
        int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int fi = ::open("/dev/null", O_RDONLY);
        ::dup2(fo, 1);
        ::dup2(fe, 2);
        ::dup2(fi, 0);
        if (prUsuario >= 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(prUsuario, prUsuario, prUsuario) != 0 ||
                               ::setresuid(prUsuario, prUsuario, prUsuario) != 0))
            ::_exit(125);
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
                            int prSinal, TAlvoDoSinal prAlvo, std::chrono::milliseconds prApos,
                            const std::function<void(int)>& prAntes, bool prSemTrabalho) {
    using Relogio = std::chrono::steady_clock;
    TPastaTemp saidas("sinal");
    const std::string out = saidas / "out", err = saidas / "err";
    TExec ex(ONDREL_CLI, prArgs, prAmbiente);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        const int fo = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fe = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fi = ::open("/dev/null", O_RDONLY);
        ::dup2(fo, 1);
        ::dup2(fe, 2);
        ::dup2(fi, 0);
        const rlimit semCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semCore);
        ex.Exec();
    }
    ::setpgid(pid, pid);
    auto Terminou = [&] {
        siginfo_t fim{};
        return ::waitid(P_PID, id_t(pid), &fim, WEXITED | WNOHANG | WNOWAIT) == 0 && fim.si_pid != 0;
    };
    TFimComSinal r;
    std::vector<int> trabalho;
    if (prSemTrabalho) trabalho = {pid};
    while (trabalho.empty() && (trabalho = FilhosDe(pid)).empty() && !Terminou())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!trabalho.empty() && prAlvo == TAlvoDoSinal::ComandoAposOTrabalho) {
        while (::kill(trabalho.front(), 0) == 0 && !Terminou()) {
        }
        ::kill(pid, SIGSTOP);
        siginfo_t visto{};
        ::waitid(P_PID, id_t(pid), &visto, WSTOPPED | WEXITED | WNOWAIT);
        if (visto.si_code == CLD_STOPPED) {
            r.Enviado = true;
            ::kill(pid, prSinal);
            ::kill(pid, SIGCONT);
        }
    } else if (!trabalho.empty()) {
        std::this_thread::sleep_for(prApos);
        if (!Terminou()) {
            if (prAntes) prAntes(trabalho.front());
            r.Enviado = true;
            ::kill(prAlvo == TAlvoDoSinal::Comando ? pid : prAlvo == TAlvoDoSinal::Grupo ? -pid : trabalho.front(),
                   prSinal);
        }
    }
    const auto enviado = Relogio::now();
    while (!Terminou() && Relogio::now() - enviado < std::chrono::seconds(20))
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    r.Segundos = std::chrono::duration<double>(Relogio::now() - enviado).count();
    if (!Terminou()) ::kill(-pid, SIGKILL);
    int st = 0;
    ::waitpid(pid, &st, 0);
    r.RestouProcesso = ::kill(-pid, 0) == 0;
    ::kill(-pid, SIGKILL);
    // (a work left behind by the command is reaped by whoever adopted it)
    if (!prSemTrabalho)
        for (int p : trabalho) EsperaFimDe(p);
    if (WIFEXITED(st)) r.Codigo = WEXITSTATUS(st);
    if (WIFSIGNALED(st)) r.Sinal = WTERMSIG(st);
    r.Saida = LeArquivo(out);
    r.Erros = LeArquivo(err);
    return r;
}

std::vector<int> FilhosDe(int prPai) {
    std::vector<int> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
        const std::string nome = e.path().filename().string();
        if (nome.find_first_not_of("0123456789") != std::string::npos) continue;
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
        for (fs::directory_iterator it(prPasta, ec), fim; !ec && it != fim; it.increment(ec)) ++n;
        return n;
    };
    while (Entradas(pasta + "/task") > 1 || Entradas(pasta + "/fd") > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TPastaTemp::TPastaTemp(const std::string& prNome) {
    static std::atomic<int> seq{0};
    fs::path p = fs::temp_directory_path() /
                 ("ondrel-host-" + prNome + "-" + std::to_string(::getpid()) + "-" + std::to_string(seq++));
    fs::remove_all(p);
    fs::create_directories(p);
    FCaminho = p.string();
}

TPastaTemp::~TPastaTemp() {
    std::error_code ec;
    fs::remove_all(FCaminho, ec);
}

}  // namespace ondrel::test
