#pragma once
// Santander's payslip load file: 400-position lines with a file header carrying a version drawn
// from a database sequence, per calculation row an employee header, one detail line per earning
// or deduction and an employee trailer, and a file trailer counting every line.
#include <string>

#include "bank/payslip/uExportacaoHoleriteLancamentos.h"

namespace ondrel {

class TExportacaoBancoSantanderHolerite : public TExportacaoHoleriteLancamentos {
public:
    explicit TExportacaoBancoSantanderHolerite(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoSantanderHolerite"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // The statement that draws the next version of the file.
    static constexpr const char* SQLVersao = "select GEN_ID(GEN_KRHF_EXPORTACAO_SANTANDER,1) novo_id from rdb$database";
    // The company's agreement number at the bank (20 positions).
    std::string GetCodConvenio();
    // The payment-type letter of the kind of calculation (empty for kinds the bank names none).
    std::string GetTipoPgto() const;
    // Draws the next version from the database sequence.
    static int64_t GetVersao();

protected:
    std::string GetLinhaLancamento(const std::string& prCodCol, int prSequencia, bool prDesconto,
                                   Currency prValor) override;
};

}  // namespace ondrel
