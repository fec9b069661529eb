#pragma once
// The employee report form with the password of its per-employee PDF files: the screen assigns a
// password object, and the form answers the file's password and the notice only when the user
// chose PDF or e-mail per employee and a company of the data uses passwords.
#include <string>

#include "core/uClasses_RH.h"
#include "ui/uRelatorio_Colaborador_Padrao_RH.h"

namespace ondrel {

class TUtil_SenhaArquivoPDF;
class TComboBox_SituacaoCol_RH;
class TEdit_Codigo_Search_RH;

class TfrRelatorio_Colaborador_Padrao_RH_Filtro : public TfrRelatorio_Colaborador_Padrao_RH {
public:
    explicit TfrRelatorio_Colaborador_Padrao_RH_Filtro(TComponent* AOwner = nullptr);
    ~TfrRelatorio_Colaborador_Padrao_RH_Filtro() override;
    std::string ClassName() const override { return "TfrRelatorio_Colaborador_Padrao_RH_Filtro"; }

    TLabel* lbOrdemImpressao;
    TComboBox_Ordenacao_QEV* cbOrdemImpressao;
    TGroupBox_Comprimido_QEV* gbcFiltrosRelatorios;
    TLabel* lbDEFFISICOCOL;
    TComboBox_SituacaoCol_RH* cbSitFunc;
    TLabel* lbCODTFUC;
    TEdit_Codigo_Search_RH* edCODTFUC;
    TPanel* pnCODTFUC;
    TSpeedButton* spConsulta_Funcao;
    TLabel* lbCODTPCC;
    TEdit_Codigo_Search_QEV* edCODTPCC;
    TPanel* pnCODTPCC;
    TSpeedButton* spConsultaCodTPCC;
    TLabel* lbCODSINTRAB;
    TEdit_Codigo_Search_RH* edCODSINTRAB;
    TPanel* pnCODSINTRAB;
    TSpeedButton* spConsultaSindTrab;
    TLabel* lbCODCLA;
    TEdit_Codigo_Search_RH* edCODCLA;
    TPanel* pnCODCLA;
    TSpeedButton* spConsultaClasse;

    // The report's employee parameters from the screen.
    TParametrosRelatorio_RH* ParametrosRelatorio();
    // An inactive function never blocks the report.
    bool edCODTFUCVerificaInativa() { return false; }
    void gbcFiltrosRelatoriosOpen();
    void gbcFiltrosRelatoriosAposHabilitarComponentes();
    void gbcFiltrosRelatoriosClick();

    // The password object (the screen owns it).
    TUtil_SenhaArquivoPDF* FUtilSenhaPDF = nullptr;

    std::string GetSenhaPDF(const std::string& prNomeArquivo) override;
    std::string GetMensagemAvisoSenhaPDF() override;

protected:
    void FormClose(TObject* Sender, TCloseAction& Action) override;

private:
    bool UsaSenhaPorColaborador() const;
    void HabilitaCentroFuncao(bool prLimpa);
    std::unique_ptr<TParametrosRelatorio_RH> FParametrosRelatorio;
};

}  // namespace ondrel
