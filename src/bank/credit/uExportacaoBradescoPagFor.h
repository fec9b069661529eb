#pragma once
// Bradesco's PagFor payment remittance (500 positions) paying net salaries to employees of any
// bank: a header, one payment transaction per employee with a payment number "RH" + 14 digits
// that runs on from file to file (the next free number is saved for the complementary form
// after every run), and a trailer with the record count and the sum. Missing registration data
// go to the run's inconsistency list; the file is written all the same.
#include <memory>
#include <string>

#include "bank/uExportacaoBancoPadrao.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel {

class TExportacaoBradescoPagFor : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBradescoPagFor(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBradescoPagFor"; }

    // The screen and component under which the next payment number is saved.
    static constexpr const char* kTelaNumeroPagto = "frDadosCompExportaBancoBradescoPagFor";
    static constexpr const char* kComponenteNumeroPagto = "edNumeroPagto";

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override { return ""; }
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override { return ""; }
    std::string GetRegistroTraillerArquivo() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoBradescoPagFor"; }
    void BeforeSalveFile() override;
    std::string GetNomeArquivo() override;
    bool ExportaDoc() override { return false; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;
    bool FazFiltroPeloCodigoFebrabanEmpresa() override { return false; }

    // The inscription type ("1" CPF, "2" CNPJ, "3" other) and the document to write: the
    // company's document when its digits make a CPF (11) or a CNPJ (14), else the auxiliary
    // document on the same rule, else type "3" with the company's document.
    static void GetInscricao(const std::string& prDocEmpresa, const std::string& prDocAuxiliar, std::string& prTipo,
                             std::string& prDocumento);
    // The CPF in the 15 positions of a transaction: 9 digits, "0000", the 2 check digits.
    static std::string GetCPFTransacao(const std::string& prCPF);

    // ---- published properties, filled by the complementary form
    const std::string& Remessa() const { return FRemessa; }
    void SetRemessa(const std::string& v) { FRemessa = v; }
    const std::string& IDArquivo() const { return FIDArquivo; }
    void SetIDArquivo(const std::string& v) { FIDArquivo = v; }
    int NumeroPagto() const { return FNumeroPagto; }
    void SetNumeroPagto(int v) { FNumeroPagto = v; }
    TDateTime DataVencimento() const { return FDataVencimento->GetData(); }
    void SetDataVencimento(TDateTime v) { FDataVencimento->SetData(v.Val); }
    Currency SomaValores() const { return FSomaValores; }

protected:
    void FinalizaExportacao() override;

private:
    std::string FRemessa;
    std::string FIDArquivo;
    int FNumeroPagto = 0;
    std::unique_ptr<TDateTime_QEV> FDataVencimento;
    Currency FSomaValores;
};

}  // namespace ondrel
