#pragma once
// Named data modules: each is a connection to the database with its own transaction, created by
// the host ("dmRHEmpresaCadastro" for editing company tables, "dmRHEmpresaConsulta" for reading
// them, and so on). Managers find their module by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/FBClient.h"

namespace ondrel {

class TDataModuleQEV {
public:
    TDataModuleQEV(std::string AName, TFBConnectionParams AParams)
        : FName(std::move(AName)), FConnection(std::move(AParams)) {}
    const std::string& Name() const { return FName; }
    // The connection attaches on first use.
    TFBConnection& Connection() {
        FConnection.Connect();
        return FConnection;
    }
    TFBConnection& ConnectionNoAttach() { return FConnection; }
    const TFBConnectionParams& Params() const { return FConnection.Params(); }

private:
    std::string FName;
    TFBConnection FConnection;
};

// Registers (or replaces) a data module over the given database.
TDataModuleQEV& RegisterDataModule(const std::string& Name, const TFBConnectionParams& Params);
// The registered module of that name (any letter case); raises when the host did not create it.
TDataModuleQEV& GetDataModule(const std::string& Name);
bool HasDataModule(const std::string& Name);
std::vector<std::string> DataModuleNames();
// Disconnects and forgets every module (host shutdown, tests).
void ClearDataModules();
// The module that runs scripts and plain SQL when no module is named: the first one registered.
TDataModuleQEV& DefaultDataModule();

// The data modules of one worker thread. While an object of this class lives, the thread that
// made it finds under every registered name (and as the default module) a module of its own over
// the same database: its own attachment and transaction, attached on first use. Several threads
// thus work on one database side by side, each through the managers it makes, without sharing a
// connection. The host's modules must stay registered while it lives; it is made and freed on the
// same thread. Freed, it undoes what its modules did not commit and keeps them, attached with their
// prepared statements, for the next thread that makes one (until the registered modules change);
// freed while an error propagates, it disconnects them. What the thread reads is what is
// committed: a worker does not see the host's transaction.
class TModulosDaThread {
public:
    TModulosDaThread();
    ~TModulosDaThread();
    TModulosDaThread(const TModulosDaThread&) = delete;
    TModulosDaThread& operator=(const TModulosDaThread&) = delete;

private:
    std::vector<std::unique_ptr<TDataModuleQEV>> FModulos;
    std::vector<std::unique_ptr<TDataModuleQEV>>* FAnterior;
    int FExcecoes;
};

// One save and what belongs to it (the rows it queues for the web product, the event log) in
// one transaction. While an object lives on a thread, every data module of that thread over the
// default module's database answers with the default module itself, whose connection is held
// (TFBConnection::Hold): the commits that managers, scripts and the queue ask for wait, so
// everything the thread writes goes in together at Confirma, and a failure anywhere, or the object
// freed without Confirma, leaves none of it. What must only follow the commit (sending the queue)
// is left with AposConfirmar. A unit made while another lives on the thread joins it: its
// Confirma leaves the commit to the outer one, and freed without Confirma it undoes the whole.
class TGravacaoUnica {
public:
    TGravacaoUnica();
    ~TGravacaoUnica();
    TGravacaoUnica(const TGravacaoUnica&) = delete;
    TGravacaoUnica& operator=(const TGravacaoUnica&) = delete;

    // Commits, then runs what was left for after the commit. Raises when a step undid the unit:
    // then nothing of it is kept and nothing left for after runs.
    void Confirma();
    // Whether a unit lives on this thread.
    static bool Ativa();
    // Runs prAcao once the unit of this thread commits (dropped when it is undone), or now when
    // there is none.
    static void AposConfirmar(std::function<void()> prAcao);

    struct TEstado;

private:
    TEstado* FAnterior = nullptr;
    std::unique_ptr<TEstado> FEstado;
    bool FConfirmada = false;
};

}  // namespace ondrel
