#pragma once
// The shape the Cecred and Santander payslip files share: per calculation row an employee
// header, one line per earning ("C") or deduction ("D") written straight into the file, numbered
// from 1 within the row, and an employee trailer with the row's totals; the file trailer sums the
// file's. Informative items are not written.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoHoleriteLancamentos : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoHoleriteLancamentos(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoHoleriteLancamentos"; }

    // Writes the row's item lines and returns an empty text (the engine adds nothing for it).
    std::string GetRegistroDetalhe() override;
    std::string GetCondicaoQuebraLote() override;
    bool ExportaDoc() override { return false; }
    // The engine's list plus the five record kinds of both layouts.
    TClientDataSetMem* GetRegistrosLayout() override;

protected:
    // One item line: the employee code (20 digits), its sequence, deduction or earning, amount.
    virtual std::string GetLinhaLancamento(const std::string& prCodCol, int prSequencia, bool prDesconto,
                                           Currency prValor) = 0;
    // After the row's lines: what its trailer needs of the calculation row besides the net.
    virtual void CarregaCalculo() {}

    Currency FProv;
    Currency FDesc;
    Currency FTotProv;
    Currency FTotDesc;
    Currency FLiq;
    int FColAtu = 0;
    int FTotReg = 0;
};

}  // namespace ondrel
