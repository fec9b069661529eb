#pragma once
// Runs a program in a child process and collects its exit code and both outputs: the tests of
// this folder drive the built `ondrel` command and the test server's script as a user would.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/BuildPaths.h"

namespace ondrel::test {

struct TResultado {
    int Codigo = -1;          // exit code; -1 when killed by a signal
    std::string Saida;        // stdout
    std::string Erros;        // stderr
};

// Runs prPrograma (a full path) with prArgs in prPasta (the current folder when empty), with prAmbiente
// added to the environment ("NAME=value"; "NAME=" alone removes NAME). With prUsuario (a root test
// only), the program runs as that user and group, without other groups; Codigo is 125 when the
// switch failed.
TResultado Executa(const std::string& prPrograma, const std::vector<std::string>& prArgs,
                   const std::string& prPasta = "", const std::vector<std::string>& prAmbiente = {},
                   int prUsuario = -1);

// The `ondrel` command of this build.
TResultado Ondrel(const std::vector<std::string>& prArgs, const std::string& prPasta = "",
                  const std::vector<std::string>& prAmbiente = {});

// The `ondrel` command with its standard descriptors 0, 1 and 2 as prDescritores tells, one letter
// each: 'a' a file (stdin /dev/null; the outputs collected), 'f' closed, 'q' a pipe whose reader is
// gone (a broken output). prIgnorados are ignored when it starts.
TResultado OndrelComDescritores(const std::vector<std::string>& prArgs, const std::vector<std::string>& prAmbiente,
                                const std::string& prDescritores, const std::vector<int>& prIgnorados = {});

// Starts prPrograma without waiting; answers its pid.
int Inicia(const std::string& prPrograma, const std::vector<std::string>& prArgs,
           const std::vector<std::string>& prAmbiente = {});

// The processes whose parent is prPai: the `ondrel` command's work, which runs in a child process.
std::vector<int> FilhosDe(int prPai);

// Waits until process prPid holds no file any more (gone, or a zombie): the work of a command
// killed by SIGKILL ends a moment after the command.
void EsperaFimDe(int prPid);

// Where OndrelComSinal sends its signal: to the command, to its process group (as Ctrl-C at a
// terminal does), to the command's work process, or to the command once its work has ended and
// been reaped, before the command itself has ended (the command is held stopped the moment its work
// is gone, the signal sent and the command let go on; not sent where the command ended first).
enum class TAlvoDoSinal { Comando, Grupo, Trabalho, ComandoAposOTrabalho };

// How a run of the command that got a signal ended.
struct TFimComSinal {
    bool Enviado = false;         // the signal was sent while the command and its work ran
    int Codigo = -1;              // exit code; -1 when a signal ended the command
    int Sinal = 0;                // the signal that ended the command
    double Segundos = 0;          // from the signal to the command's end
    bool RestouProcesso = false;  // a process of the run's group was still there after its end
    std::string Saida, Erros;
};

// The moment at which OndrelComSinal sends its signal: a mark the run gives or a state it reaches,
// never a delay, so that it is the same moment on a loaded machine as on an idle one. With none of
// them, as soon as the work process is there (with prSemTrabalho, the command).
struct TMomento {
    // The command's output holds this text. The output is read from a pipe of one page, which is
    // not read further until the signal is sent: a work with more to write than the pipe and its
    // own buffer hold is still at that point of its work when the signal comes.
    std::string Marca;
    // The work stopped itself (the demonstration's test hook ONDREL_TESTE_PARA_DEMO_APOS): the
    // signal is sent while it is stopped and, once the work holds it pending, the work is let go on.
    bool TrabalhoParado = false;
    // A condition on the command's pid, checked until it holds (a file the run makes, its size).
    std::function<bool(int)> Condicao;
};

// Runs the `ondrel` command in a process group of its own, its errors to a file, its output through
// the pipe of TMomento; once prMomento comes, runs prAntes(pid of the work) when given, then sends
// prSinal to prAlvo. Where the moment never comes (the run ended first), nothing is sent. prIgnorados
// are ignored when the command starts (as nohup and a script's background job start it). A command
// that has not ended prPrazo after the signal (a run the signal should stop: 20 s) is killed with
// its group (Segundos says how long it ran). No core dump is left.
TFimComSinal OndrelComSinal(const std::vector<std::string>& prArgs, const std::vector<std::string>& prAmbiente,
                            int prSinal, TAlvoDoSinal prAlvo, const TMomento& prMomento = {},
                            const std::function<void(int)>& prAntes = {}, bool prSemTrabalho = false,
                            const std::vector<int>& prIgnorados = {},
                            std::chrono::seconds prPrazo = std::chrono::seconds(20));

// The state letter of process prPid ('R', 'S', 'T' stopped, 'Z'...), 0 when it is gone.
char EstadoDe(int prPid);

// Whether signal prSinal is pending for process prPid (sent, not yet taken).
bool SinalPendente(int prPid, int prSinal);

// A private temporary folder, removed with everything in it when the object goes.
class TPastaTemp {
public:
    explicit TPastaTemp(const std::string& prNome);
    ~TPastaTemp();
    const std::string& Caminho() const { return FCaminho; }
    std::string operator/(const std::string& prNome) const { return FCaminho + "/" + prNome; }

private:
    std::string FCaminho;
};

std::string LeArquivo(const std::string& prCaminho);

// The names of every entry of a folder, in order, so a test can tell what a command left behind.
std::vector<std::string> Arquivos(const std::string& prPasta);

}  // namespace ondrel::test
