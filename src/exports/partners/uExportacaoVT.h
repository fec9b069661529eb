#pragma once
// Transport-voucher card files. The base component loads the writer's rows, walks them and splits
// the output: a new file for each company and after every 200 records, each file opening with the
// writer's model line. SIGA writes fixed-width records of 727 characters (model "0100"); BLUMOB
// writes "|"-separated lines (model "0200") only for employees whose transport voucher is computed
// in the month, and lists as errors the employees it leaves out.
#include <memory>
#include <string>

#include "core/uRHRecords.h"
#include "framework/Classes.h"

namespace ondrel {

class TInconsistencias_QEV;
class TRH_COLCONMGR;
class TEdit;
class TEdit_Codigo_Padrao;
class TEdit_Codigo_Search;
class TEdit_Diretorio_Padrao_QEV;
class TComboBox_SituacaoCol_RH;
class TfrStatusProcesso;

class TExportacaoVTPadrao : public TComponent {
public:
    explicit TExportacaoVTPadrao(TComponent* AOwner);
    ~TExportacaoVTPadrao() override;
    std::string ClassName() const override { return "TExportacaoVTPadrao"; }

    bool FExportou = false;
    TInconsistencias_QEV* FInconsistencia = nullptr;
    TRH_COLCONMGR* FDAOExportacao = nullptr;
    std::unique_ptr<TStringList> FArquivo;
    bool FPodeExportar = false;
    TEdit* FedReferencia = nullptr;           // reference month: "yyyymm" or "mm/yyyy"
    TEdit_Codigo_Search* FedEmpresa = nullptr;
    TEdit_Codigo_Search* FedColcon = nullptr;
    TfrStatusProcesso* FStatus = nullptr;
    TComboBox_SituacaoCol_RH* FCbSituacao = nullptr;
    TEdit_Diretorio_Padrao_QEV* FedArquivo = nullptr;
    TEdit_Codigo_Padrao* FedSintrab = nullptr;
    TEdit_Codigo_Padrao* FedClasse = nullptr;
    int FEmpAtual = 0, FColAtual = 0;
    int FNrArqAtual = 0;
    int FNrRegAtual = 0;
    std::string FMsgErros;

    virtual void GetSqlDados() = 0;
    virtual void CarregarDados();
    virtual void InicializaExportacao();
    virtual void FinalizaExportacao();
    virtual std::string GetVersaoModelo() = 0;
    virtual void SalvarArquivo(bool prZeraContagem);
    virtual bool PodeExportarRegistro() { return true; }
    virtual void Exportacao();
    virtual void ExportaVT() = 0;
    virtual std::string GetNomeArquivo() { return "ExpValeTransporte.txt"; }
    virtual bool Exporta();

    void AtuStatus(const std::string& prDesc, int prPerc);
    // The reference typed (yyyymm), 0 when none.
    int GetReferencia() const;
    // The company and employee conditions of the data query.
    std::string GetCondicaoEmpresa() const;
    std::string GetCondicaoColaborador() const;
};

class TExportacaoSIGA : public TExportacaoVTPadrao {
public:
    explicit TExportacaoSIGA(TComponent* AOwner);
    std::string ClassName() const override { return "TExportacaoSIGA"; }
    void AddRegistro(int prId, int prTamanho, bool prNumerico, const std::string& prCampo);
    void GetSqlDados() override;
    std::string GetVersaoModelo() override { return "0100"; }
    void ExportaVT() override;
    std::string GetNomeArquivo() override;
    // The record of the current row.
    std::string GetRegistro();
    TCampoSIGA FCampos[16];   // 1 to 15
};

class TExportacaoBLUMOB : public TExportacaoVTPadrao {
public:
    using TExportacaoVTPadrao::TExportacaoVTPadrao;
    std::string ClassName() const override { return "TExportacaoBLUMOB"; }
    void GetSqlDados() override;
    std::string GetVersaoModelo() override { return "0200"; }
    bool PodeExportarRegistro() override;
    void ExportaVT() override;
    std::string GetNomeArquivo() override;
    // Whether the current row goes to the file: the rows carry, beside those of the file, the
    // employees expected in it who have no voucher count in the month or are not set to receive
    // the voucher. For those it adds the error naming the company and employee and answers false.
    bool TemApuracao();
};

}  // namespace ondrel
