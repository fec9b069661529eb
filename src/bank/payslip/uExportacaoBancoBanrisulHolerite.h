#pragma once
// Banrisul's payslip file: 80-position lines whose middle part is the text printed on the payslip
// in the bank's channels. A header and a printed header line, per employee an employee line, a
// title line, one line per earning and per deduction and a totals line, an optional footer line
// and a trailer; every line ends with its sequence number (NSR).
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBancoBanrisulHolerite : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoBanrisulHolerite(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoBanrisulHolerite"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoBanrisulHolerite"; }
    std::string GetNewSequencialHeader() override;
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;

    // ---- published properties (the complementary-data form fills them)
    const std::string& InfoCabecalho() const { return FInfoCabecalho; }
    void SetInfoCabecalho(const std::string& v) { FInfoCabecalho = v; }
    const std::string& InfoRodape() const { return FInfoRodape; }
    void SetInfoRodape(const std::string& v) { FInfoRodape = v; }
    const std::string& TipoFolha() const { return FTipoFolha; }
    void SetTipoFolha(const std::string& v) { FTipoFolha = v; }

    // The current pay item's reference as printed (hours through the hour mask).
    std::string GetRefVerba();

private:
    std::string NSR() const;
    std::string GetRegistro00();
    std::string GetRegistro05();
    std::string LinhaItem(const char* prRegistro);

    std::string FInfoCabecalho;
    std::string FInfoRodape;
    int FQtdadeRegistro10 = 0;
    Currency FTotalProv;
    Currency FTotalDesc;
    Currency FTotalLiq;
    std::string FTipoFolha;
};

}  // namespace ondrel
