#pragma once
// The Cecred cooperative's payslip file: 160-position lines with a file header, per calculation
// row an employee header, one detail line per earning or deduction and an employee trailer with
// totals and bases, and a file trailer counting every line.
#include <string>

#include "bank/payslip/uExportacaoHoleriteLancamentos.h"

namespace ondrel {

class TExportacaoBancoCecredHolerite : public TExportacaoHoleriteLancamentos {
public:
    explicit TExportacaoBancoCecredHolerite(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoCecredHolerite"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // The company's agreement number at the cooperative (20 positions).
    std::string GetNumeroConvenio();
    // The current pay item's units worked: the reference in hundredths for hours, days and
    // percentages, "00000" for the others.
    std::string GetReferenciaVerbaFolha();

protected:
    std::string GetLinhaLancamento(const std::string& prCodCol, int prSequencia, bool prDesconto,
                                   Currency prValor) override;
    void CarregaCalculo() override;

private:
    double FAliqIR = 0;
    Currency FSalBase;
    Currency FBInss;
    Currency FBFgts;
    Currency FFgts;
    Currency FBIR;
};

}  // namespace ondrel
