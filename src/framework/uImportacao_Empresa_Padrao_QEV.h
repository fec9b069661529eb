#pragma once
// Base of a company's file import, on the import base (its file edit, message list and status
// window): the company being imported and one transaction for the whole run. Statements that must be
// seen at once (a row a later statement refers to) and the script collected over the run share
// that transaction, so that a run that fails leaves nothing behind.
#include <string>
#include <vector>

#include "framework/uEdits_QEV.h"
#include "framework/uImportacao_Padrao_QEV.h"

namespace ondrel {

class TClientDataSet;
class TFBConnection;
class TInconsistencias_QEV;

class TImportacao_Empresa_Padrao_QEV_MGR : public TImportacao_Padrao_MGR {
public:
    explicit TImportacao_Empresa_Padrao_QEV_MGR(TComponent* AOwner) : TImportacao_Padrao_MGR(AOwner) {}
    ~TImportacao_Empresa_Padrao_QEV_MGR() override;
    std::string ClassName() const override { return "TImportacao_Empresa_Padrao_QEV_MGR"; }

    // The path the file edit (FArquivo, not owned) holds.
    std::string GetNomeArquivo() const { return FArquivo ? FArquivo->Text() : std::string(); }

    void SetInconsistencias_QEV(TInconsistencias_QEV* prLista) { FInconsistencias_QEV = prLista; }
    TInconsistencias_QEV* GetInconsistencias_QEV() const { return FInconsistencias_QEV; }

    int GetEmpresa() const { return FEmpresa; }
    void SetEmpresa(int prEmpresa) { FEmpresa = prEmpresa; }

    // Starts a run (in place of the base's line loop): derived classes call it first. Ends a transaction left open on the run's
    // connection before the run (the run's own is then the only one it may undo).
    virtual void Execute();

protected:
    // The connection of the run (the host's first data module, where scripts run).
    TFBConnection& ConexaoImportacao();
    // The competence month the database's views resolve during the run; the month in force
    // before the run comes back with FinalizaImportacao.
    void SetCompetenciaImportacao(int prAnoMes);
    // A statement run at once in the run's transaction (not committed).
    void ExecutaNaImportacao(const std::string& prSQL);
    // A select in the run's transaction (it sees what the run wrote).
    void ConsultaNaImportacao(const std::string& prSQL, TClientDataSet& prDestino);
    // The script, in the run's transaction, then the commit: "" when every statement ran; else the
    // database's text, and nothing of the run stays (the statements run at once included).
    std::string ExecutaScriptImportacao(const std::vector<std::string>& prScript);
    // Undoes whatever the run wrote and gives back the competence month in force before it.
    void FinalizaImportacao(bool prDesfaz);

private:
    int FEmpresa = 0;
    bool FCompetenciaAlterada = false;
    std::string FCompetenciaAnterior;
};

}  // namespace ondrel
