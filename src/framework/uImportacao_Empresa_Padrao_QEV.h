#pragma once
// Base of a company's file import: the control that names the file, the company being imported,
// the list its messages go to, and one transaction for the whole run. Statements that must be
// seen at once (a row a later statement refers to) and the script collected over the run share
// that transaction, so that a run that fails leaves nothing behind.
#include <string>
#include <vector>

#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TClientDataSet;
class TFBConnection;
class TInconsistencias_QEV;

class TImportacao_Empresa_Padrao_QEV_MGR : public TDAOFactory {
public:
    using TDAOFactory::TDAOFactory;
    ~TImportacao_Empresa_Padrao_QEV_MGR() override;
    std::string ClassName() const override { return "TImportacao_Empresa_Padrao_QEV_MGR"; }

    // The edit that holds the file's path (not owned).
    TEdit* Arquivo = nullptr;
    std::string GetNomeArquivo() const { return Arquivo ? Arquivo->Text() : std::string(); }

    void SetInconsistencias_QEV(TInconsistencias_QEV* prLista) { FInconsistencias = prLista; }
    TInconsistencias_QEV* GetInconsistencias_QEV() const { return FInconsistencias; }

    int GetEmpresa() const { return FEmpresa; }
    void SetEmpresa(int prEmpresa) { FEmpresa = prEmpresa; }

    // Starts a run: derived classes call it first. Ends a transaction left open on the run's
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
    TInconsistencias_QEV* FInconsistencias = nullptr;
    int FEmpresa = 0;
    bool FCompetenciaAlterada = false;
    std::string FCompetenciaAnterior;
};

}  // namespace ondrel
