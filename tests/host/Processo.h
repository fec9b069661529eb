#pragma once
// Runs a program in a child process and collects its exit code and both outputs: the tests of
// this folder drive the built `ondrel` command and the test server's script as a user would.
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

// Starts prPrograma without waiting; answers its pid.
int Inicia(const std::string& prPrograma, const std::vector<std::string>& prArgs,
           const std::vector<std::string>& prAmbiente = {});

// The processes whose parent is prPai: the `ondrel` command's work, which runs in a child process.
std::vector<int> FilhosDe(int prPai);

// Waits until process prPid holds no file any more (gone, or a zombie): the work of a command
// killed by SIGKILL ends a moment after the command.
void EsperaFimDe(int prPid);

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
