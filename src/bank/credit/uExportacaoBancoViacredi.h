#pragma once
// The Viacredi credit union's salary-credit file: blank-separated text lines, not fixed
// positions: a header with the reference date and the company's integration code at the credit
// union, one line per employee with the account and the amount, and a trailer with the sum. The
// file name is made of the company's Viacredi code and the payment date.
#include <memory>
#include <string>

#include "bank/uExportacaoBancoPadrao.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel {

class TExportacaoBancoViacredi : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoViacredi(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoViacredi"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override { return ""; }
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override { return ""; }
    std::string GetRegistroTraillerArquivo() override;
    std::string GetNomeFormComplementar() override { return ""; }
    void BeforeSalveFile() override;
    std::string GetNomeArquivo() override;
    bool ExportaDoc() override { return false; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override { return ""; }
    bool FazFiltroPeloCodigoFebrabanEmpresa() override { return false; }

    // Every "." of the text as ",".
    static std::string GetValorStrVirgula(const std::string& prValor);
    // An amount as the file writes it: 12 characters, two decimals after a comma.
    static std::string GetValorTexto(Currency prValor);

    int CodViacredi() const { return FCodViacredi; }
    TDateTime DataVencimento() const { return FDataVencimento->GetData(); }
    void SetDataVencimento(TDateTime v) { FDataVencimento->SetData(v.Val); }

private:
    // FCodViacredi from TEMPRESAS_INTEGRA for the screen's company (0 when it has none); no
    // query when the company field holds no integer.
    void LeCodViacredi();
    int FCodViacredi = 0;
    Currency FSomaValores;
    std::unique_ptr<TDateTime_QEV> FDataVencimento;
};

}  // namespace ondrel
