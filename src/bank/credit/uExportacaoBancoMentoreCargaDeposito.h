#pragma once
// Mentore's deposit load file: the company's CNPJ and load type in the header, one deposit
// record per employee or service provider (CPF, amount, cost centre) and a trailer with the
// count and the total; every record ends with its line number. All deposit records are written
// at once when the engine asks for the first detail.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBancoMentoreCargaDeposito : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoMentoreCargaDeposito(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoMentoreCargaDeposito"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerArquivo() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoMentoreCargaDeposito"; }
    std::string GetNomeArquivo() override;
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // The digits of prValor, zero-filled on the left to at least prTamanho when it is positive.
    static std::string GetApenasNumeros(const std::string& prValor, int prTamanho);
    // The amount in cents, at least 10 digits (1,230.50 gives 0000123050).
    static std::string GetValorTexto(Currency prValor);
    // A three-digit payroll code for the kind of calculation of the run.
    std::string GetTipoFolha() const;

    const std::string& TipoCarga() const { return FTipoCarga; }
    void SetTipoCarga(const std::string& v) { FTipoCarga = v; }
    int QtdeRegistros() const { return FQtdeRegistros; }
    Currency TotalDep() const { return FTotalDep; }

private:
    std::string FTipoCarga;
    int FQtdeRegistros = 0;
    Currency FTotalDep;
};

}  // namespace ondrel
