#pragma once
// Banco do Brasil's account-opening file: one line of 29 ";"-separated fields per employee (no
// quoting, 28 separators always), the system's codes translated into the bank's code tables,
// nationality, occupation and job level taken from the value maps. The first file generated for
// a company leaves a mark in KRH_EMP_TDADOSEXPBANCO.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBBAberturaConta : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBBAberturaConta(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBBAberturaConta"; }

    std::string GetRegistroHearderArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetNomeArquivo() override;
    bool ExportaDoc() override { return true; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override {
        return "Leiaute de arquivo CSV de importação de colaboradores\rData: 04/2025";
    }

    // The line of the current employee.
    std::string GetRegistroAberturaConta();
    // Writes the first-generation mark for the company of the first employee when it has none.
    void VerificaGravaPrimeiraGeracao();

    // The bank's codes. Situation in Brazil from the country of birth and of origin (names, empty
    // when unknown), the naturalised flag and the situation code; marital status, schooling (a
    // negative value: unknown) and civil capacity by age (a negative age: no birth date).
    static std::string GetSituacaoBrasil(const std::string& prPaisNasc, const std::string& prPaisOrigem,
                                         const std::string& prNaturalizado, int prCodSit);
    static std::string GetEstadoCivil(int prEstCiv);
    static std::string GetGrauInstrucao(int prGrauInst);
    static std::string GetCapacidadeCivil(int prIdade);
    // The base salary as "1234,50": two decimals after a comma, no thousands separator.
    static std::string GetRendimento(Currency prValor);
};

}  // namespace ondrel
