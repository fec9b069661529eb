#pragma once
// The Cecred cooperative's payslip file: 160-position lines with a file header, per calculation
// row an employee header, one detail line per earning or deduction and an employee trailer with
// totals and bases, and a file trailer counting every line.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBancoCecredHolerite : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoCecredHolerite(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoCecredHolerite"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    std::string GetCondicaoQuebraLote() override;
    bool ExportaDoc() override { return false; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // The company's agreement number at the cooperative (20 positions).
    std::string GetNumeroConvenio();
    // The current pay item's units worked: the reference in hundredths for hours, days and
    // percentages, "00000" for the others.
    std::string GetReferenciaVerbaFolha();

private:
    Currency FProv;
    Currency FDesc;
    Currency FTotProv;
    Currency FTotDesc;
    int FTotReg = 0;
    double FAliqIR = 0;
    int FColAtu = 0;
    Currency FLiq;
    Currency FSalBase;
    Currency FBInss;
    Currency FBFgts;
    Currency FFgts;
    Currency FBIR;
};

}  // namespace ondrel
