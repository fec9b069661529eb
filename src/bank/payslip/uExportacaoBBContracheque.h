#pragma once
// Banco do Brasil's electronic payslip (contracheque) file, lines of exactly 100 characters: a
// file header, per calculation row an employee header, the payslip lines and a blank line, and a
// file trailer counting the employee blocks.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBBContracheque : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBBContracheque(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBBContracheque"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExpBBContracheque"; }
    std::string GetNewSequencialHeader() override;
    std::string GetNomeArquivo() override;
    bool ExportaDoc() override { return false; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // ---- published properties (the complementary-data form fills them)
    bool ExibeLiquidoCol() const { return FExibeLiquidoCol; }
    void SetExibeLiquidoCol(bool v) { FExibeLiquidoCol = v; }
    bool ConverteValoresEmReais() const { return FConverteValoresEmReais; }
    void SetConverteValoresEmReais(bool v) { FConverteValoresEmReais = v; }

    // The most payslip lines a block's two-digit count can carry.
    static constexpr int MaxLinhasContracheque = 99;

private:
    std::string AddDetalhe(bool prSalto, int prSequencia, bool prLiquido);
    std::string AddVerba(bool prLiquido);
    std::string CodigoColaborador();

    bool FExibeLiquidoCol = false;
    bool FConverteValoresEmReais = false;
};

}  // namespace ondrel
