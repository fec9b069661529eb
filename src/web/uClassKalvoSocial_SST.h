#pragma once
// Uploads of occupational health and safety records to the web product: health certificates with
// their exams (ASO), trainings, work-accident reports with injured parts and medical certificates
// (CAT), the protective-equipment catalogue (EPI) and environmental working conditions with their
// agents, equipment and responsible professionals (PPP). The rows come from the screen's edits
// (company, employee, record code; an empty record edit is the employee's highest code) or from
// FFiltroSQL; the nested lists go as JSON arrays. Registered for the S-2220 and S-2240 importers
// below this layer.
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;
class TEdit_Codigo_Search;
class TASOMGR;
class TKRH_EMP_TTREINAMENTOMGR;
class TKRH_EMP_TCATMGR;
class TKSST_BASE_EPIMGR;
class TKSST_EMP_CONDAMBMGR;

// The kinds' SELECTs: every mapped column under the aliases their filters use (ASO, CAT, PPP with
// COL and EMP), of companies enabled for the web. prFiltro: a condition of our own classes.
struct Tjson_atestado_saude_php {
    static std::string GetSQLDados(const std::string& prFiltro);
};
struct Tjson_cat_php {
    static std::string GetSQLDados(const std::string& prFiltro);
};
struct Tjson_condicaoAmbientalTrabalho_php {
    static std::string GetSQLDados(const std::string& prFiltro);
};

// What the five share: the edits, the record code and the employee's highest record.
class TClassKalvoSocial_SSTBase : public TClassKalvoSocial {
public:
    using TClassKalvoSocial::TClassKalvoSocial;
    bool DependeDaExportacaoInicial() const { return true; }
    void SetFiltroManual(const std::string& prFiltro) { FFiltroSQL = prFiltro; }
    // prCodAtual when not 0, else the employee's highest record code (0 without one).
    int GetContratoAtual(int prCodAtual);
    // The condition the edits or FFiltroSQL give (each class its own order).
    virtual std::string GetFiltroSelecao() = 0;
    TEdit_Codigo_Search* CodigoColaborador = nullptr;

protected:
    bool TemSelecao() const override { return true; }
    // The highest code's query of the kind for a company and employee.
    virtual std::string GetSQLMax(int prEmp, int prCol) const = 0;
    std::string Texto(const char* prCampo);
    // A list of objects from a query: each row's pairs, keys and columns in order (columns whose
    // name starts with "+" are the stored integer plus 1, with "?" a flag as "2"/"1").
    std::string ListaJSON(const std::string& prSQL, const std::vector<std::pair<std::string, std::string>>& prPares);
    bool NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                      TTypeNotifyKalvoSocial prTipo) override;
};

class TClassKalvoSocial_ASO : public TClassKalvoSocial_SSTBase {
public:
    explicit TClassKalvoSocial_ASO(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ASO"; }
    static constexpr int kCodigoTipo = 60;
    TEdit_Codigo_Search* CodigoContrato = nullptr;
    void Clear();
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override { return {"aAtestadoSaudeExame"}; }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetSQLMax(int prEmp, int prCol) const override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                           TTypeNotifyKalvoSocial prTipo) override;

private:
    TASOMGR* FDaoAso;
    std::string FSelecao;
};

class TClassKalvoSocial_Treinamento : public TClassKalvoSocial_SSTBase {
public:
    explicit TClassKalvoSocial_Treinamento(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Treinamento"; }
    static constexpr int kCodigoTipo = 122;
    TEdit_Codigo_Search* CodigoContrato = nullptr;
    void Clear();
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetSQLMax(int prEmp, int prCol) const override;
    std::string GetChaveIndArq() override;

private:
    TKRH_EMP_TTREINAMENTOMGR* FDAOTreina;
    std::string FSelecao;
};

class TClassKalvoSocial_CAT : public TClassKalvoSocial_SSTBase {
public:
    explicit TClassKalvoSocial_CAT(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_CAT"; }
    static constexpr int kCodigoTipo = 111;
    TEdit_Codigo_Search* CodigoContrato = nullptr;
    void Clear();
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override { return {"aParteAtingida", "aAtestadoMedico"}; }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetSQLMax(int prEmp, int prCol) const override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    bool NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                           TTypeNotifyKalvoSocial prTipo) override;

private:
    TKRH_EMP_TCATMGR* FDAOCAT;
    std::string FSelecao;
};

class TClassKalvoSocial_EPI : public TClassKalvoSocial_SSTBase {
public:
    explicit TClassKalvoSocial_EPI(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_EPI"; }
    static constexpr int kCodigoTipo = 123;
    int CodigoContrato = 0;
    void Clear();
    std::string GetFiltroSelecao() override { return FFiltroSQL; }

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override { return {{"BDCODEPI", "vLancamentoId"}}; }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetSQLMax(int, int) const override { return " select MAX(BDCODEPI) BDCODEPI from KSST_BASE_EPI "; }
    std::string GetChaveIndArq() override;

private:
    TKSST_BASE_EPIMGR* FDAOEPI;
};

class TClassKalvoSocial_PPP : public TClassKalvoSocial_SSTBase {
public:
    explicit TClassKalvoSocial_PPP(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_PPP"; }
    static constexpr int kCodigoTipo = 124;
    int CodigoContrato = 0;
    void Clear();
    std::string GetFiltroSelecao() override;

protected:
    std::string GetSQLEndpoint() const override;
    std::string GetSQLRegistros() const override { return GetSQLEndpoint(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::vector<std::string> GetCamposOutros() const override {
        return {"aResponsavelRegistroAmbiental", "aAgenteNocivo"};
    }
    TDAOFactory& GetMgrRegistros() override;
    std::string GetSQLMax(int prEmp, int prCol) const override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                           TTypeNotifyKalvoSocial prTipo) override;

private:
    TKSST_EMP_CONDAMBMGR* FDAOPPP;
    std::string FSelecao;
};

}  // namespace ondrel
