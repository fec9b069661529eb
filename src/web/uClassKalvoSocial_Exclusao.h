#pragma once
// Deletions on the web product (send kind "1"): absence days and whole months of time cards,
// collected in memory by AddFalta and AddCartaoPonto; schedules of a schedule plan for every
// company that uses the plan and is enabled for the web (AddQH); the health-plan amounts of an
// employee's month (DadosExclusao).
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;

// What the two in-memory deletion lists share: the web ids of an employee and the rows.
class TClassKalvoSocial_ExclusaoLista : public TClassKalvoSocial {
public:
    using TClassKalvoSocial::TClassKalvoSocial;
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return "1"; }
    bool DependeDaExportacaoInicial() const { return true; }
    // Empties the list.
    void Clear();
    int Count();

protected:
    void CriaLista(const std::vector<std::pair<std::string, int>>& prCampos);
    // The company's web code and the employee's web id (0 when unknown).
    void IdsWeb(int prEmpresa, int prColaborador, int& prEmpKalvo, int& prColKalvo);
    bool TemSelecao() const override { return true; }
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
    TSQLMGR* FDAOLista;
    TSQLMGR* FDAOAux;
};

class TClassKalvoSocial_ExclusaoFalta : public TClassKalvoSocial_ExclusaoLista {
public:
    explicit TClassKalvoSocial_ExclusaoFalta(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ExclusaoFalta"; }
    // One absence day; the same day twice is kept once.
    void AddFalta(int prEmpresa, int prColaborador, TDateTime prDataFalta);

protected:
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override;
    std::string GetSQLEndpoint() const override { return ""; }
    std::string GetChaveIndArq() override;
};

class TClassKalvoSocial_ExclusaoCartaoPonto : public TClassKalvoSocial_ExclusaoLista {
public:
    explicit TClassKalvoSocial_ExclusaoCartaoPonto(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_ExclusaoCartaoPonto"; }
    // Every day of the month yyyymm; a month already listed adds nothing.
    void AddCartaoPonto(int prEmpresa, int prColaborador, int prRefApuracao);

protected:
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override { return GetCamposJSON(); }
    std::string GetSQLEndpoint() const override { return ""; }
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;
};

// Schedules of a schedule plan. CodPlaQH is a plan code and CodQH a comma list of schedule codes:
// anything else is refused before any query.
class TClassKalvoSocial_QuadroHorario_Exclusao : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_QuadroHorario_Exclusao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_QuadroHorario_Exclusao"; }
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return "1"; }

    std::string CodPlaQH;
    std::string CodQH;
    // Opens the schedules to delete (raises EConvertError for codes that are no numbers).
    void AddQH();
    std::string GetSQLQH() const;

protected:
    std::string GetSQLEndpoint() const override { return ""; }
    bool TemSelecao() const override { return true; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TSQLMGR* FSqlQH;
    bool FAberto = false;
};

// The health-plan amounts to delete: the links of employees (dependent 0) and, with the age-band
// configuration, of their dependents, in force in the reference month (yyyymm), of companies
// enabled for the web. A code 0 leaves that column free; prFiltro is a condition of our own.
struct Tjson_plano_saude_php {
    static std::string GetJSonName() { return "json_plano_saude.php"; }
    static std::string GetSQLDados(int prCodEmp, int prCodCol, int prRef, int prCodPlanoEmp, int prCodOp,
                                   int prCodConv, const std::string& prFiltro, bool prConfigFaixa);
};

class TClassKalvoSocial_PlanoSaude_Exclusao : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_PlanoSaude_Exclusao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_PlanoSaude_Exclusao"; }
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial) const override { return "1"; }
    bool DependeDaExportacaoInicial() const { return true; }
    void DadosExclusao(int prCodEmp, int prCodCol, int prRef, int prCodPlanoEmp, int prCodOp, int prCodConv,
                       bool prConfigFaixa);
    // The file-type code of the catalogue (0 without a row, asked again next time).
    int GetCodigoTipoArquivoKalvoSocial();
    int GravaTabelaKalvoSocial();
    std::string GetSQLRegistros() const override;

    int CodEmp = 0, CodCol = 0, Referencia = 0, CodPlanoEmp = 0, CodOp = 0, CodConv = 0;
    bool ConfigFaixaForm = false;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    bool TemSelecao() const override { return true; }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    std::string GetChaveIndArq() override;
    bool NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string& prChave, std::string& prTexto,
                                    TTypeNotifyKalvoSocial prTipo) override;

private:
    TSQLMGR* FDAOPlanoSaude;
    int FCodTipoArq = 0;
};

}  // namespace ondrel
