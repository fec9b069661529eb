#pragma once
// Uploads of registry records to the web product Kalvo: physicians (file type 6), unions (16),
// the schools (7) and integration agents (8) of internships, internship contracts (9) and the
// dependents of employees (5). Each kind's SELECT is its Tjson_..._php provider; a class chooses
// its rows by its bound edits (a code edit, else the highest code of the table, remembered until
// Clear), else by FFiltroSQL, else sends every row. Kinds with a company send only companies
// enabled for the web (TEMPRESAS.BDKALVO). In the initial export (FDadosIniciais) the web ids are
// not yet known: the SELECTs give them as null, the queue keys say "%", and the statements that go
// with the send forget the stored web ids (or record the union sent for the company).
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TMedicosMGR;
class TSindTrabMGR;
class TKRH_BASE_TINST_ESTAGIOMGR;
class TKRH_BASE_TAGENTE_ESTAGIOMGR;
class TKRH_EMP_TCOLCON_ESTAGIOMGR;
class TDependentesColMGR;

// The SELECTs of the kinds: every column the kind's map names, under the aliases its filters use
// (MED, SIND and EMP, INSTEST, AGEEST, ESTAGIO, DEP). prFiltro: a condition built by our own
// classes; empty, every row.
struct Tjson_medico_php {
    static std::string GetSQLDados(bool prDadosIniciais, const std::string& prFiltro);
};
// One row per union and company using it (an employee's link names it) or to which it was sent;
// with prExclusao only the companies to which it was sent. The union's settings are those in force
// at the connection's competence month.
struct Tjson_sindicato_php {
    static std::string GetSQLDados(bool prExclusao, const std::string& prFiltro);
    // The registry: every union for every company enabled for the web (uClassKalvoSocial_Reclamatoria).
    static std::string GetSQLDadosCadastro(const std::string& prFiltro);
};
struct Tjson_estagio_instituicao_ensino_php {
    static std::string GetSQLDados(bool prDadosIniciais, const std::string& prFiltro);
};
struct Tjson_estagio_agente_integracao_php {
    static std::string GetSQLDados(bool prDadosIniciais, const std::string& prFiltro);
};
// prSomenteLeitura: only contracts already on the web (a web id), for a refresh that creates
// nothing there.
struct Tjson_estagio_php {
    static std::string GetSQLDados(bool prDadosIniciais, bool prSomenteLeitura, const std::string& prFiltro);
};
// The dependents with their data in force at the connection's competence month.
struct Tjson_dependente_php {
    static std::string GetSQLDados(bool prDadosIniciais, bool prSomenteLeitura, const std::string& prFiltro);
};

// What the registry uploads share: a selection that always runs (an empty filter sends every row)
// and the current code of a code edit.
class TClassKalvoSocial_Cadastro : public TClassKalvoSocial {
public:
    using TClassKalvoSocial::TClassKalvoSocial;
    // Read-only send (refresh of records already on the web).
    bool FSomenteLeitura = false;
    // The filter the bound edits or FFiltroSQL give.
    virtual std::string GetFiltroSelecao() const = 0;

protected:
    bool TemSelecao() const override { return true; }
    // The code typed in the edit (remembered in prCache); with it empty, the remembered one; with
    // nothing remembered, the column prColuna of prSQLMax (the table's highest code), remembered.
    // 0 without the edit, and an empty prSQLMax reads nothing.
    static int CodigoAtual(const TEdit_Codigo_Search* prEdit, int& prCache, const std::string& prSQLMax,
                           const char* prColuna);
};

class TClassKalvoSocial_Medico : public TClassKalvoSocial_Cadastro {
public:
    explicit TClassKalvoSocial_Medico(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Medico"; }
    static constexpr int kCodigoTipo = 6;

    TEdit_Codigo_Search* CodigoMedico = nullptr;
    int GetCodMedAtu() const { return CodigoAtual(CodigoMedico, FCodMedAtu, GetSQLCodMedAtu(), "BDCODMED"); }
    static std::string GetSQLCodMedAtu() { return "select MAX(BDCODMED) BDCODMED from KRH_BASE_TMEDICOS "; }
    void Clear() { FCodMedAtu = 0; }
    std::string GetFiltroSelecao() const override;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return false; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override { return {{"BDCODMED", "vMedicoId"}}; }
    TDAOFactory& GetMgrRegistros() override;
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TMedicosMGR* FDAOMed;
    mutable int FCodMedAtu = 0;
};

class TClassKalvoSocial_Sindicato : public TClassKalvoSocial_Cadastro {
public:
    explicit TClassKalvoSocial_Sindicato(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Sindicato"; }
    static constexpr int kCodigoTipo = 16;

    TEdit_Codigo_Search* CodigoSindicato = nullptr;
    // The rows of a deletion: only companies to which the union was sent.
    bool Exclusao = false;
    int GetCodSindAtu() const { return CodigoAtual(CodigoSindicato, FCodSindAtu, GetSQLCodSindAtu(), "BDCODSINTRAB"); }
    static std::string GetSQLCodSindAtu() { return "select MAX(BDCODSINTRAB) BDCODSINTRAB from KRH_BASE_TSINDTRAB"; }
    void Clear() { FCodSindAtu = 0; }
    std::string GetFiltroSelecao() const override;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return true; }
    // The stability lookup of a union: the first days of KRH_BASE_TPREPESTAB under the condition
    // of the property (prIndice 0 for F___A .. 13 for F___N).
    static std::string GetSQLEstabilidade(int prCodSind, int prIndice);

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override { return {"aEstabilidateGrupo", "ativo"}; }
    TDAOFactory& GetMgrRegistros() override;
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                           TTypeNotifyKalvoSocial prTipo) override;

private:
    TSindTrabMGR* FDAOSind;
    mutable int FCodSindAtu = 0;
};

class TClassKalvoSocial_IntituicaoEnsino : public TClassKalvoSocial_Cadastro {
public:
    explicit TClassKalvoSocial_IntituicaoEnsino(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_IntituicaoEnsino"; }
    static constexpr int kCodigoTipo = 7;

    TEdit_Codigo_Search* EditCodigoInstEnsino = nullptr;
    int GetCodInstAtu() const {
        return CodigoAtual(EditCodigoInstEnsino, FCodInstEnsAtu, GetSQLCodInstAtu(), "BDCODINSTEST");
    }
    static std::string GetSQLCodInstAtu() {
        return "select MAX(BDCODINSTEST) BDCODINSTEST from KRH_BASE_TINST_ESTAGIO";
    }
    void Clear() { FCodInstEnsAtu = 0; }
    std::string GetFiltroSelecao() const override;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return false; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODINSTEST", "vEstagioInstituicaoEnsinoId"}};
    }
    TDAOFactory& GetMgrRegistros() override;
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;

private:
    TKRH_BASE_TINST_ESTAGIOMGR* FDAOInst;
    mutable int FCodInstEnsAtu = 0;
};

class TClassKalvoSocial_AgenteEnsino : public TClassKalvoSocial_Cadastro {
public:
    explicit TClassKalvoSocial_AgenteEnsino(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_AgenteEnsino"; }
    static constexpr int kCodigoTipo = 8;

    TEdit_Codigo_Search* EditCodigoAgEnsino = nullptr;
    int GetCodAgenteAtu() const {
        return CodigoAtual(EditCodigoAgEnsino, FCodAgEnsAtu, GetSQLCodAgenteAtu(), "BDCODAGENTEEST");
    }
    static std::string GetSQLCodAgenteAtu() {
        return "select MAX(BDCODAGENTEEST) BDCODAGENTEEST from KRH_BASE_TAGENTE_ESTAGIO";
    }
    void Clear() { FCodAgEnsAtu = 0; }
    std::string GetFiltroSelecao() const override;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return false; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODAGENTEEST", "vEstagioAgenteIntegracaoId"}};
    }
    TDAOFactory& GetMgrRegistros() override;
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;

private:
    TKRH_BASE_TAGENTE_ESTAGIOMGR* FDAOAgente;
    mutable int FCodAgEnsAtu = 0;
};

class TClassKalvoSocial_Estagio : public TClassKalvoSocial_Cadastro {
public:
    explicit TClassKalvoSocial_Estagio(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Estagio"; }
    static constexpr int kCodigoTipo = 9;

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoEstagio = nullptr;
    int GetCodEstAtu() const;
    // The highest internship of a company's employee; empty when either code is not a number.
    static std::string GetSQLCodEstAtu(const std::string& prEmp, const std::string& prCol);
    // Also forgets the remembered internship.
    void Clear() { FCodEstAtu = 0; }
    std::string GetFiltroSelecao() const override;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return true; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioId"}, {"BDCODEST", "vEstagioId"}};
    }
    TDAOFactory& GetMgrRegistros() override;
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TKRH_EMP_TCOLCON_ESTAGIOMGR* FDAOEstagio;
    mutable int FCodEstAtu = 0;
};

class TClassKalvoSocial_Dependente : public TClassKalvoSocial_Cadastro {
public:
    explicit TClassKalvoSocial_Dependente(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Dependente"; }
    static constexpr int kCodigoTipo = 5;

    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Codigo_Search* CodigoDependente = nullptr;
    int GetCodDepAtu() const;
    // The highest dependent of a company's employee; empty when either code is not a number.
    static std::string GetSQLCodDepAtu(const std::string& prEmp, const std::string& prCol);
    void Clear() { FCodDepAtu = 0; }
    std::string GetFiltroSelecao() const override;
    std::string GetSQLRegistros() const override;
    bool DependeDaExportacaoInicial() const { return true; }

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioId"}, {"BDCODDPN", "vDependenteId"}};
    }
    std::vector<std::string> GetCamposOutros() const override { return {"dependenciaId", "clienteId"}; }
    TDAOFactory& GetMgrRegistros() override;
    bool VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;

private:
    TDependentesColMGR* FDAODep;
    mutable int FCodDepAtu = 0;
};

}  // namespace ondrel
