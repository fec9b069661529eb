#pragma once
// Banco Real's salary-credit remittance in its 200-position layout: a file header, one credit
// record per employee paid carrying both the company's and the employee's account, and a
// trailer that holds only its line number; every line ends with its number in the file.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBancoReal200 : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoReal200(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoReal200"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override { return ""; }
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override { return ""; }
    std::string GetRegistroTraillerArquivo() override;
    bool ExportaDoc() override { return false; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override { return "Data desta versão Setembro/2010"; }

    // "01" for a CPF, "02" for a CNPJ, by the document's digits (11 or 14); a document of any
    // other size by its stored length: at most 14 characters "01", longer "02".
    static std::string GetTipoDoc(const std::string& prDoc);
    // The employee's branch in 4 positions, from its digits: up to four zero-filled, a longer
    // number cut to its first four.
    static std::string GetAgenciaColaborador(const std::string& prAgencia);
};

}  // namespace ondrel
