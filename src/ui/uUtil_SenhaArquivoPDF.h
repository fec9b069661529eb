#pragma once
// Passwords of the per-employee PDF files of a report. For every company and employee (or
// autonomous worker) of the report's data, the company's parameters in force in the row's month
// choose no password, the CPF digits or the birth date with the company's separator; the object
// also gives the notice for the user and the sentence for the e-mail body, which say how a
// password is formed and never its value. Passwords live only in the in-memory dataset, which is
// emptied when the object goes; nothing logs or stores them.
#include <memory>
#include <string>

#include "framework/DBClient.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TUtil_SenhaArquivoPDF : public TSQLMGR {
public:
    explicit TUtil_SenhaArquivoPDF(TComponent* AOwner);
    ~TUtil_SenhaArquivoPDF() override;
    std::string ClassName() const override { return "TUtil_SenhaArquivoPDF"; }
    static TUtil_SenhaArquivoPDF* CreateMgr(TComponent* prOwner) { return Create<TUtil_SenhaArquivoPDF>(prOwner); }

    // Clears every property and result and recreates the password dataset empty.
    bool Inicializa() override;

    // --- set by the caller before the data is handed over
    std::string FiltroEmp;      // condition on BDCODEMP (our own edits' text)
    std::string FiltroRef;      // competence month yyyymm of the services of autonomous workers
    std::string FiltroColCon;   // condition on BDCODCOL
    bool CarregaDadosTerc = false;
    std::string FiltroTerc;     // condition on BDCODTER restricting the autonomous workers
    std::string CampoCODEMP = "BDCODEMP";
    std::string CampoCODCOL = "BDCODCOL";
    std::string CampoREF = "BDREFERENCIA";
    bool ClicouEmail = false;

    // The report data: assigning it loads the people and computes every password.
    void SetDatasetDados(TClientDataSet* prDados);
    TClientDataSet* DatasetDados() const { return FDatasetDados; }

    // --- results
    bool UsaSenhaPDF() const { return FUsaSenhaPDF; }
    bool TiposDiferentes() const { return FTiposDiferentes; }
    int CodEmpSenha() const { return FCodEmpSenha; }
    int SenhaArqEmp() const { return FSenhaArqEmp; }
    const std::string& SenhaArqEmpSep() const { return FSenhaArqEmpSep; }
    TSQLMGR* DaoColConTerc() const { return FDaoColConTerc.get(); }
    TClientDataSet* DatasetSenhas() const { return FDatasetSenhas.get(); }

    // The password of a file named company_part_employee_rest; empty when the name does not follow
    // that pattern with whole numbers or no password was computed for them.
    std::string GetSenhaPeloNomeArquivo(const std::string& prNomeArquivo) const;
    std::string GetMensagemAvisoSenhaPDF() const;
    std::string GetDescricaoEmail() const;

    // The people query as it is opened (exposed for the report screens' checks).
    std::string GetSQLPessoas() const;
    // Loads the kind and separator of the company's parameters in force in the month.
    void pCarregaDadosSenhaEmp(int prCodEmp, int prRef);

private:
    void CarregaDadosColConTer();
    void CarregaDatasetSenhas();
    std::string fGetStrSenha(int prCodEmp, int prCodigo);
    void RecriaDatasetSenhas();
    void LimpaSenhas();

    TClientDataSet* FDatasetDados = nullptr;
    std::unique_ptr<TSQLMGR> FDaoColConTerc;
    std::unique_ptr<TClientDataSet> FDatasetSenhas;
    bool FUsaSenhaPDF = false;
    bool FTiposDiferentes = false;
    bool FMaisDeUmaEmpresa = false;
    int FCodEmpSenha = 0;
    int FSenhaArqEmp = 0;
    std::string FSenhaArqEmpSep;
};

}  // namespace ondrel
