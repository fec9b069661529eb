#pragma once
// Bradesco's salary-credit remittance in its 200-position layout: a file header with the
// company's account to debit, one credit record per employee paid and a file trailer with the
// total; every line ends with its number in the file.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBradesco200 : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBradesco200(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBradesco200"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override { return ""; }
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override { return ""; }
    std::string GetRegistroTraillerArquivo() override;
    std::string GetNomeArquivo() override;
    bool ExportaDoc() override { return false; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override { return "Versão 5\rData: 01/12/2009"; }

    // The 12-digit account field of a credit: the ledger code of the account type in front of an
    // account of at most 7 digits, the digits as they are up to 12. False when the account has
    // more than 12 digits (leading zeros aside).
    static bool MontaContaCredito(int prTipoConta, const std::string& prConta, std::string& prCampo);
};

}  // namespace ondrel
