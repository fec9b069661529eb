#pragma once
// Uploads of vacations to the web product Kalvo: vacation periods of KRH_EMP_TFERIAS (file type
// 55; a deletion goes to the paid-vacation endpoint) and the vacation schedule (the open
// acquisition periods of each employee with balance, due date and last deadline, computed by the
// schedule report; send kind "4"). After vacations are sent, each employee's schedule is sent
// again once per run; the schedule marks each company with the month of its last schedule
// (TEMPRESAS.BDKALVOESCALA, never moved back).
#include <set>
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TEscala_Ferias;
class TFeriasMGR;
class TSQLMGR;
class TEdit_Codigo_Padrao;
class TEdit_Date_Padrao_QEV;

class TClassKalvoSocial_EscalaFerias : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_EscalaFerias(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_EscalaFerias"; }
    static constexpr int kCodigoTipo = 0;

    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return "4"; }
    bool DependeDaExportacaoInicial() const { return true; }

    // A schedule given by the caller (not freed here); none: the class makes its own.
    void SetEscalaFerias(TEscala_Ferias* prEscala);
    TEscala_Ferias* GetEscalaFerias() const { return FEscala; }
    // Company and employee conditions on BDCODEMP and BDCODCOL, and the month (0: the
    // workstation's competence month for the schedule, the current month for the mark).
    std::string FiltroEmp, FiltroCol;
    int FiltroRef = 0;
    // Send every open period with balance 0 (off: periods with balance below 1 are not sent).
    bool ZeraSaldos = false;
    // Loads the schedule for the filters; an empty schedule marks the filtered companies at once.
    void VerificaEscalaFerias();
    // The schedule made here is freed and the employee and month filters forgotten.
    void Clear();
    // The folder where installations of personalization codes 80000 to 89999 keep a copy of each
    // schedule sent (it holds personal data: empty, no copy is kept).
    static void SetPastaCopiaEscala(const std::string& prPasta);
    // What the run did that is not a body (the copy kept, a mark not run).
    const std::vector<std::string>& GetLog() const { return FLog; }
    // The month the company mark is written with.
    int GetRefMarca() const;

protected:
    std::string GetSQLEndpoint() const override { return ""; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return true; }
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;

private:
    void CopiaEscala();
    TEscala_Ferias* FEscala = nullptr;
    bool FCriouEscala = false;
    TSQLMGR* FDAOAux;
    std::set<std::string> FListaEmps;
    std::vector<std::string> FLog;
};

class TClassKalvoSocial_Ferias : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Ferias(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Ferias"; }
    static constexpr int kCodigoTipo = 55;

    std::string GetJSonName(TTypeNotifyKalvoSocial prTipo) const override;
    void SetOrigem(const std::string& prOrigem) override;
    bool DependeDaExportacaoInicial() const { return true; }
    TClassKalvoSocial_EscalaFerias* GetUploadEscala() const { return FClassKalvoSocial; }

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Date_Padrao_QEV* InicioAquisitivo = nullptr;
    TEdit_Codigo_Padrao* CodigoFerias = nullptr;
    // Collective vacations: only those are chosen, and their deletion sends the schedule again.
    bool Coletivas = false;
    void SetFiltroManual(const std::string& prFiltro) { FFiltroSQL = prFiltro; }
    std::string GetFiltroSelecao() const;
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return true; }
    void OnAfterExecuteGravacaoRegistro() override;
    void OnLeExclusaoRegistro() override;
    void OnAfterExecuteExclusaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    void EnviaEscala(int prCodEmp, int prCodCol, bool prLista);
    TFeriasMGR* FDAOFerias;
    TClassKalvoSocial_EscalaFerias* FClassKalvoSocial;
    std::set<std::string> FListaFerias;
    std::vector<std::pair<int, int>> FExcluidos;
};

// The SELECT of the vacation periods (alias fer); prColetivas: only collective vacations.
struct Tjson_ferias_php {
    static std::string GetSQLDados(bool prColetivas, const std::string& prFiltro);
};

}  // namespace ondrel
