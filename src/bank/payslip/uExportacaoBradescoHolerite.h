#pragma once
// Bradesco's payslip file in the free 100-position layout: a company header, per calculation row
// a receipt header and the receipt's printed lines as free text (company, employee, kind of
// payroll, reference, one line per pay item, totals), and the company trailer counting receipts.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBradescoHolerite : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBradescoHolerite(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBradescoHolerite"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoBradescoHolerite"; }
    std::string GetNewSequencialHeader() override;
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // The kind of calculation as the receipt-type code (prCodigo) or as the receipt's text.
    std::string GetTipoFolha(bool prCodigo) const;
    std::string GetOperacaoLote() const;
    std::string GetOperacaoComprovante() const;
    std::string GetRemessaTeste() const;
    // One receipt line ("2") carrying prInfo; raises the receipt's line count.
    std::string GetInfoDetalhe(const std::string& prInfo, bool prPulaLinha);
    // An amount as the receipt prints it: "1234,5" (no thousands, trailing zeros cut).
    static std::string GetValorTexto(Currency prValor);

    // The most lines a receipt's two-digit count can carry.
    static constexpr int MaxLinhasComprovante = 99;

private:
    std::string GetRegistro0();
    std::string GetRegistro1();
    std::string GetRegistro9();
    std::string GetCPFCol();
    std::string GetCodigoColaborador();
    void AddLinhaComprovante(const std::string& prInfo, bool prPulaLinha);

    int FQtdadeLinhasDetalhe = 0;
    Currency FTotalProventos;
    Currency FTotalDescontos;
    Currency FTotalLiq;
    bool FComprovanteCortado = false;
};

}  // namespace ondrel
