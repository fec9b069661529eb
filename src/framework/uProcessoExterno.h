#pragma once
// Starting another program: by its path and an argument list, never through a shell, and
// following it by its exit code. The starter in use can be replaced (a host's own, a test's).
#include <cstdint>
#include <string>
#include <vector>

namespace ondrel {

// Exit code answered while the program is still running.
constexpr int kProcessoAtivo = 259;

class IIniciadorProcesso {
public:
    virtual ~IIniciadorProcesso() = default;
    // Starts the program; answers its handle (> 0), or raises Exception when it cannot start.
    virtual int64_t Inicia(const std::string& prPrograma, const std::vector<std::string>& prArgumentos) = 0;
    // The exit code, kProcessoAtivo while running; false when it cannot be read.
    virtual bool CodigoSaida(int64_t prHandle, int& prCodigo) = 0;
    // Stops a program still running and waits for it.
    virtual void Termina(int64_t prHandle) = 0;
    // Forgets the handle (a program that has ended is reaped).
    virtual void Fecha(int64_t prHandle) = 0;
};

// The machine's own starter (fork and exec of the path; a child that cannot exec ends with 127).
class TIniciadorProcessoSistema : public IIniciadorProcesso {
public:
    int64_t Inicia(const std::string& prPrograma, const std::vector<std::string>& prArgumentos) override;
    bool CodigoSaida(int64_t prHandle, int& prCodigo) override;
    void Termina(int64_t prHandle) override;
    void Fecha(int64_t prHandle) override;
};

IIniciadorProcesso& IniciadorProcesso();
void SetIniciadorProcesso(IIniciadorProcesso* prIniciador);   // nullptr: the machine's own; not owned

}  // namespace ondrel
