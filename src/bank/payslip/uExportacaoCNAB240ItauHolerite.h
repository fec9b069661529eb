#pragma once
// Itaú's CNAB 240 salary payment with the electronic payslip: after each employee's segment A
// (and B), a segment D with the payslip's bases and totals and segments E with its pay items,
// four to a segment (earnings, then deductions). The Ahgora variant writes one segment E per pay
// item, the item's reference in front of its description.
#include <string>

#include "bank/uExportacaoCNAB240Itau.h"
#include "core/uRHTypes.h"

namespace ondrel {

// One slot of the four-item segment E; free while its value is zero.
struct TDadosVerbaBanco {
    std::string Descricao;
    Currency Valor;
};

class TExportacaoCNAB240ItauHolerite : public TExportacaoCNAB240Itau {
public:
    explicit TExportacaoCNAB240ItauHolerite(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoCNAB240ItauHolerite"; }

    void RegistrosAuxiliares() override;
    std::string GetNomeFormComplementar() override { return ""; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // The segment D of the current row.
    std::string GetRegistroBases();
    // The segments E of one kind of item (earnings or deductions) of the current row.
    void MontaRegistrosVerbas(TVerbaProvDesc prTipoVerba);

protected:
    // Whether this writer adds the four-item segments E after segment D (the Ahgora writer
    // writes its own).
    virtual bool GeraSegmentosEPorQuatro() { return true; }
    // Positions 1 to 17 of a payslip segment.
    std::string GetCamposComunsHolerite(char prSegmento);

private:
    void GravaSegmentoE(TVerbaProvDesc prTipoVerba);
    TDadosVerbaBanco FVerbas[4];
};

class TExportacaoCnab240ItauHoleriteAhgora : public TExportacaoCNAB240ItauHolerite {
public:
    explicit TExportacaoCnab240ItauHoleriteAhgora(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoCnab240ItauHoleriteAhgora"; }

    void RegistrosAuxiliares() override;
    std::string GetNomeArquivo() override { return "ExportacaoAhgora.txt"; }

    bool NaoExportarInformativas() const { return FNaoExportarInformativas; }
    void SetNaoExportarInformativas(bool v) { FNaoExportarInformativas = v; }

    // The current item's reference as text; hours through the hour mask.
    std::string GetRefVerba();
    std::string GetRegistroVerba() { return ""; }

protected:
    bool GeraSegmentosEPorQuatro() override { return false; }

private:
    bool FNaoExportarInformativas = false;
};

}  // namespace ondrel
