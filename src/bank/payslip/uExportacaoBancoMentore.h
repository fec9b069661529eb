#pragma once
// The Mentore payslip service's receipts ("REMESSA HPAG EMPRESA", 250 positions): a company
// header, per calculation row a receipt header, its credits, debits, their totals and the net, a
// receipt trailer, and the company trailer; every line ends with its number in the file.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBancoMentore : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoMentore(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoMentore"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoMentore"; }
    std::string GetNewSequencialHeader() override;
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    std::string GetTipoFolha() const;
    // The digits of prValor, zero-filled on the left to at least prTamanho (never cut).
    static std::string GetApenasNumeros(const std::string& prValor, int prTamanho);

    // ---- published properties (the complementary-data form fills them). The service takes its
    // batch and receipt operations and its test indicator as letters; the engine's numeric and
    // boolean properties of the same meaning stay apart.
    const std::string& TipoFolha() const { return FTipoFolha; }
    void SetTipoFolha(const std::string& v) { FTipoFolha = v; }
    const std::string& OperacaoLoteTexto() const { return FOperacaoLoteTexto; }
    void SetOperacaoLoteTexto(const std::string& v) { FOperacaoLoteTexto = v; }
    const std::string& OperacaoComprovanteTexto() const { return FOperacaoComprovanteTexto; }
    void SetOperacaoComprovanteTexto(const std::string& v) { FOperacaoComprovanteTexto = v; }
    int CodigoProduto() const { return FCodigoProduto; }
    void SetCodigoProduto(int v) { FCodigoProduto = v; }
    const std::string& RemessaTesteTexto() const { return FRemessaTesteTexto; }
    void SetRemessaTesteTexto(const std::string& v) { FRemessaTesteTexto = v; }

    Currency TotalLiq() const { return FTotalLiq; }

private:
    std::string GetRegistro0();
    std::string GetRegistro1();
    std::string GetRegistro5();
    std::string GetRegistro9();
    std::string NumeroLinha();
    void AddRegistro2(int prIdentificador, const std::string& prDescricao, Currency prValor);
    void AddItens(int prTipo, Currency& prTotal);

    int FQtdeRegistros = 0;
    Currency FTotalProv;
    Currency FTotalDesc;
    Currency FTotalLiq;
    std::string FTipoFolha;
    std::string FOperacaoLoteTexto;
    std::string FOperacaoComprovanteTexto;
    int FCodigoProduto = 0;
    std::string FRemessaTesteTexto;
};

}  // namespace ondrel
