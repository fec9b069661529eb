#pragma once
// Caixa's 150-position debit/credit file (layout version 04) crediting salaries: record A
// (header), one record E per employee paid, record Z (trailer with the count and the total). The
// old model of the same file differs only in the employee's account and the free company field.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoCnab150Caixa : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoCnab150Caixa(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoCnab150Caixa"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerArquivo() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoCnab150Caixa"; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override { return "Versão do layout: 04"; }

    // The employee account part of the client's bank identification, and the free company
    // field of record E.
    virtual std::string GetContaColaborador();
    virtual std::string GetUsoDaEmpresa() { return ""; }
    // Positions 31-44 of record E.
    std::string GetIDClientBanco();

    // ---- published properties, filled by the complementary form (the layout version is the
    // engine's VersaoLayout, "04" unless set)
    int SequencialInicial() const { return FSequencialInicial; }
    void SetSequencialInicial(int v) { FSequencialInicial = v; }
    int TipoCompromisso() const { return FTipoCompromisso; }
    void SetTipoCompromisso(int v) { FTipoCompromisso = v; }
    int CodOperacao() const { return FCodOperacao; }
    void SetCodOperacao(int v) { FCodOperacao = v; }
    bool AmbienteCliente() const { return FAmbienteCliente; }
    void SetAmbienteCliente(bool v) { FAmbienteCliente = v; }
    bool AmbienteCaixa() const { return FAmbienteCaixa; }
    void SetAmbienteCaixa(bool v) { FAmbienteCaixa = v; }
    bool NovosCodOperacao() const { return FNovosCodOperacao; }
    void SetNovosCodOperacao(bool v) { FNovosCodOperacao = v; }
    Currency ValorTotalArq() const { return FValorTotalArq; }

protected:
    void InicializaExportacao() override;
    void FinalizaExportacao() override;

private:
    int FSequencialInicial = 0;
    int FTipoCompromisso = 2;
    int FCodOperacao = 3;
    bool FAmbienteCliente = true;
    bool FAmbienteCaixa = true;
    bool FNovosCodOperacao = false;
    Currency FValorTotalArq;
};

class TExportacaoCnab150CaixaModeloAntigo : public TExportacaoCnab150Caixa {
public:
    using TExportacaoCnab150Caixa::TExportacaoCnab150Caixa;
    std::string ClassName() const override { return "TExportacaoCnab150CaixaModeloAntigo"; }
    std::string GetCodOperacaoCaixa() override { return "00"; }
    std::string GetContaColaborador() override;
    std::string GetUsoDaEmpresa() override;
};

}  // namespace ondrel
