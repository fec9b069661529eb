#pragma once
// The employee report form: the employee edit under the company edit, the report-script functions
// that turn stored codes into their Portuguese texts, the chosen employee in the protocol note,
// and the task write-off after each printed record (never for the screen preview).
#include <memory>
#include <string>
#include <vector>

#include "framework/uObjectDAO.h"
#include "ui/uRelatorio_Multi_Empresa_Padrao_RH.h"

namespace ondrel {

class TfrRelatorio_Colaborador_Padrao_RH : public TfrRelatorio_Multi_Empresa_Padrao_RH {
public:
    explicit TfrRelatorio_Colaborador_Padrao_RH(TComponent* AOwner = nullptr);
    ~TfrRelatorio_Colaborador_Padrao_RH() override;
    std::string ClassName() const override { return "TfrRelatorio_Colaborador_Padrao_RH"; }

    TLabel* lbCODCOLCON;
    TEdit_ColCon* edCODCOLCON;
    TPanel* pnCODCOLCON;
    TSpeedButton* spConsultaCol;

    Variant UserFunction(const std::string& prNome, const std::vector<Variant>& prArgs) override;
    std::string ObservacaoProtocolo() override;
    void AfterSetValoresTela_TesteAutomatizado() override;
    void frxDBDadosNext() override;

    // The output-kind code the task control records for a print target.
    static int CodigoSaidaTarefa(TPrintType prTipo);

protected:
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void edCODEMPEnter(TObject* Sender) override;
    void edCODEMPExit(TObject* Sender) override;

private:
    std::unique_ptr<TSQLMGR> FDAOTipMov;
};

}  // namespace ondrel
