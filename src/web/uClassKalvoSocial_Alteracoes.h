#pragma once
// Uploads of what an employee's contract refers to and of its dated changes: work schedules
// (KRH_BASE_TQH), job functions (KRH_FUNCOES_TFUC) and the bank agency of an employee's account,
// each sent per company; and the schedule (file type 53) and function (52) changes of the daily
// link data (KRH_EMP_TCOL_VINCDIA, alias VD), each preceded in its batch by the schedule or the
// function it names unless the change goes as a deletion.
#include <string>
#include <vector>

#include "web/uClassKalvoSocial.h"

namespace ondrel {

class TSQLMGR;
class TRH_COL_VINCDIAMGR;
class TEdit_Date_Padrao_QEV;

// Work schedules as one company uses them: the rows FFiltroSQL chooses (columns BDCODPQUA,
// BDCODQH, BDCODEMP, unaliased) for the company of FCodEmpresa, else Plano_Manual, else the
// company edit (none: every company enabled for the web).
class TClassKalvoSocial_QuadroHorario_Emp : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_QuadroHorario_Emp(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_QuadroHorario_Emp"; }
    int FCodEmpresa = 0;
    int Plano_Manual = 0;
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TSQLMGR* FMgr;
};

// Job functions as one company uses them: the plan and function chosen by hand
// (CodigoPlano_Manual, Codigo_Manual) when both are set, else FFiltroSQL (columns BDCODPLAFUC,
// BDCODTFUC); the company of the company edit (none: every company enabled for the web).
class TClassKalvoSocial_Funcao_Emp : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_Funcao_Emp(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_Funcao_Emp"; }
    int FCodPlano_Manual = 0;
    int FCodFuc_Manual = 0;
    // The company the functions are sent for (0: the company edit's).
    int FCodEmpresa = 0;
    void SetCodigoPlano_Manual(int prValor) { FCodPlano_Manual = prValor; }
    void SetCodigo_Manual(int prValor) { FCodFuc_Manual = prValor; }
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    bool TemSelecao() const override;
    std::string GetChaveIndArq() override;

private:
    TSQLMGR* FMgr;
};

// The bank agency of the account an employee is paid into (FFiltroSQL on the alias COL of the
// employee's bank rows), as in force at the connection's competence month.
class TClassKalvoSocial_BancoAgenciaVinculo : public TClassKalvoSocial {
public:
    explicit TClassKalvoSocial_BancoAgenciaVinculo(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_BancoAgenciaVinculo"; }
    std::string GetSQLRegistros() const override;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TDAOFactory& GetMgrRegistros() override;
    std::string GetChaveIndArq() override;

private:
    TSQLMGR* FMgr;
};

class TClassKalvoSocial_QuadroHorario : public TClassKalvoSocial_QuadroHorario_Emp {
public:
    using TClassKalvoSocial_QuadroHorario_Emp::TClassKalvoSocial_QuadroHorario_Emp;
    std::string ClassName() const override { return "TClassKalvoSocial_QuadroHorario"; }
};

class TClassKalvoSocial_Funcao : public TClassKalvoSocial_Funcao_Emp {
public:
    using TClassKalvoSocial_Funcao_Emp::TClassKalvoSocial_Funcao_Emp;
    std::string ClassName() const override { return "TClassKalvoSocial_Funcao"; }
};

// What the schedule and function changes share: the selection by the edits on the alias VD, the
// send kind by Exclusao and the queue key.
class TClassKalvoSocial_AlteracaoVinculo : public TClassKalvoSocial {
public:
    TClassKalvoSocial_AlteracaoVinculo(TComponent* AOwner, int prCodigoTipo, std::string prDescricao,
                                       std::string prEndpoint, std::string prPrefixo);
    TEdit_Codigo_Search* CodigoColaborador = nullptr;
    TEdit_Date_Padrao_QEV* DataAlteracao = nullptr;
    // The changes go as deletions: send kind "1", nothing sent first.
    bool Exclusao = false;
    std::string GetTipoCodArqEnvio(TTypeNotifyKalvoSocial prTipo) const override {
        return Exclusao ? "1" : TClassKalvoSocial::GetTipoCodArqEnvio(prTipo);
    }
    bool DependeDaExportacaoInicial() const { return true; }
    std::string GetFiltroSelecao() const;

protected:
    std::string GetSQLEndpoint() const override { return GetSQLRegistros(); }
    TDAOFactory& GetMgrRegistros() override;
    TClientDataSet& AbreRegistros() override;
    bool TemSelecao() const override { return FCodEmp || TClassKalvoSocial::TemSelecao(); }
    std::string GetChaveIndArq() override;
    // The debug file of the kind's SELECT.
    virtual std::string NomeArquivoSQL() const = 0;
    int Inteiro(const char* prCampo);

    TRH_COL_VINCDIAMGR* FDAOVinc;

private:
    std::string FPrefixo;
};

class TClassKalvoSocial_AlteracaoHorario : public TClassKalvoSocial_AlteracaoVinculo {
public:
    explicit TClassKalvoSocial_AlteracaoHorario(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_AlteracaoHorario"; }
    static constexpr int kCodigoTipo = 53;
    int CodigoEmpresa = 0;
    void SetOrigem(const std::string& prOrigem) override;
    TClassKalvoSocial_QuadroHorario* GetUploadQuadroHorario() const { return FClassKalvoSocial; }
    std::string GetSQLRegistros() const override;

protected:
    std::vector<TCampoJSON> GetCamposJSON() const override;
    TClientDataSet& AbreRegistros() override;
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string NomeArquivoSQL() const override { return "KalvoSocial_AlteracoesHorarios.sql"; }

private:
    TClassKalvoSocial_QuadroHorario* FClassKalvoSocial;
};

class TClassKalvoSocial_AlteracaoFuncao : public TClassKalvoSocial_AlteracaoVinculo {
public:
    explicit TClassKalvoSocial_AlteracaoFuncao(TComponent* AOwner);
    std::string ClassName() const override { return "TClassKalvoSocial_AlteracaoFuncao"; }
    static constexpr int kCodigoTipo = 52;
    void SetOrigem(const std::string& prOrigem) override;
    TClassKalvoSocial_Funcao* GetUploadFuncao() const { return FClassKalvoSocial; }
    std::string GetSQLRegistros() const override;

protected:
    std::vector<TCampoJSON> GetCamposJSON() const override;
    std::vector<TCampoJSON> GetCamposExclusao() const override {
        return {{"BDCODEMP", "empresaId"},
                {"BDCODCOL", "vFuncionarioContribuinteId"},
                {"BDDATACOL", "inicioData"},
                {"BDCODTFUC", "funcaoIdNova"}};
    }
    void OnBeforeExecuteGravacaoRegistro() override;
    std::string NomeArquivoSQL() const override { return "KalvoSocial_AlteracoesFuncoes.sql"; }

private:
    TClassKalvoSocial_Funcao* FClassKalvoSocial;
};

// The SELECTs of the changes; prFiltro a condition on the alias VD.
struct Tjson_alteracao_quadro_horario_php {
    static std::string GetSQLDados(const std::string& prFiltro);
};
// prExclusao: also changes to a function no longer registered (a deletion needs only the keys).
struct Tjson_alteracao_funcao_php {
    static std::string GetSQLDados(bool prDadosIniciais, const std::string& prFiltro, bool prExclusao);
};

}  // namespace ondrel
