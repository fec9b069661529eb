#pragma once
// The cursor over the queue of termination forecasts requested without a user
// (KHRF_EMP_CALC_AUTO_PREV_RESC): one instance per process. Execute cleans the queue, opens the
// pending requests and starts the host's forecast form, which calculates each request through
// the termination entry controller and moves on with DeletaAtual and Proximo. When the queue is
// exhausted the instance frees itself and asks the host, through its hook, to end the process.
#include <string>

#include "framework/Classes.h"

namespace ondrel {

class TSQLMGR;

class TCalculoPrevRescAutomatico : public TComponent {
public:
    explicit TCalculoPrevRescAutomatico(TComponent* AOwner = nullptr);
    ~TCalculoPrevRescAutomatico() override;
    std::string ClassName() const override { return "TCalculoPrevRescAutomatico"; }

    // The instance, created without owner on first use.
    static TCalculoPrevRescAutomatico* CalculoPrevRescAutomatico();
    // Closes the cursor and frees the instance.
    static void DestroySelf();
    static bool EmServicoMirto();

    // Cleans the queue, opens the pending requests and, when there is one, starts the host's
    // forecast form "TfrCalculoIndPrevResc" (a host that registered none gets an error message).
    void Execute();
    bool tem();
    // Moves to the next request; with none left, frees the instance and ends the host process.
    void Proximo();
    // Marks the current employee's requests processed, or failed when no forecast payroll exists.
    void DeletaAtual();
    // Closes the host's open forms and runs Execute again.
    void reinicia();

    int ChaveProc();
    int Empresa();
    int Colaborador();
    int Motivo();
    int DiasAviso();
    int DiasTrabalhados();
    std::string DataNotificacao();
    std::string DataRescisao();
    // yyyymm of the notification date (dd/mm/yyyy).
    std::string Ref();

    // The open queue cursor.
    TSQLMGR* wSQLMGr = nullptr;

private:
    int Inteiro(const char* prCampo);
};

}  // namespace ondrel
