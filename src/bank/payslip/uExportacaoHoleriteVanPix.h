#pragma once
// The VanPix payslip service's file, layout "P001": 110-position lines, a file header, per
// employee an identification line, a complement line, a notification line when the employee has
// a contact, one line per earning or deduction, a line of bases, a message line when there is a
// message and an end-of-payslip line, and a file trailer; every line ends with its number.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

// The records of the layout, field by field (documentation of the service's layout; the writer
// builds its lines directly).
struct TRegistroHeaderArquivoVanPix {
    std::string FCodigoSegmento, FCNPJEmpresa, FCodigoConvenio, FDataPagamento, FReferencia, FTipoOperacao, FEspacos,
        FTipoHolerite, FVersaoLayout, FUsoFuturo, FSequencial;
};
struct TRegistroTipoAVanPix {
    std::string FCodigoSegmento, FCodigoFuncionario, FNomeFuncionario, FTipoMovimento, FEspaco, FCodigoBanco,
        FAgencia, FContaCorrente, FUsoFuturo, FSequencial;
};
struct TRegistroTipoBVanPix {
    std::string FCodigoSegmento, FDataAdmissao, FCargoFuncionario, FSetor, FEspaco, FSequencial;
};
struct TRegistroTipoCVanPix {
    std::string FCodigoSegmento, FNumeroCelular, FEspaco, FEmail, FUsoFuturo, FSequencial;
};
struct TRegistroTipoFVanPix {
    std::string FCodigoSegmento, FNomeEmpresa, FEspaco, FSequencial;
};
struct TRegistroTipoLDadosEmpresaPagadoraVanPix {
    std::string FCodigoSegmento, FTipoLancamento, FDadosLancamento, FUsoFuturo, FSequencial;
};
struct TRegistroTipoLLancamentosVanPix {
    std::string FCodigoEvento, FDescricaoEvento, FDadosLancamento, FValorLancamento;
};
struct TRegistroTipoLBaseCalculoVanPix {
    std::string FCodigoEvento, FSalarioBase, FBaseCalcINSS, FBaseCalcFGTS, FValorFGTSMes, FEspacos, FFaixaIRRF,
        FPercentualIRRF, BaseCalcIRRF;
};
struct TRegistroTipo5FimHoleriteVanPix {
    std::string FCodigoSegmento, FEspaco, FSequencial;
};
struct TRegistroTipo9FimArquivoVanPix {
    std::string FCodigoSegmento, FEspaco, FSequencial;
};

class TExportacaoHoleriteVanPix : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoHoleriteVanPix(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoHoleriteVanPix"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    std::string GetCondicaoQuebraLote() override;
    void AfterAddRegistroHearderLote(TStringList& prArquivo, int& prContaRegistros, int& prContaLote) override;
    bool ExportaDoc() override { return false; }
    bool GetIndicativoTED() override { return false; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;

    // Accents removed, upper case, left-aligned, blank-filled, cut to prTamanho.
    static std::string GetPreencheDireita(const std::string& prString, int prTamanho);
    // The payslip type, blank-filled to 30.
    std::string TipoFolhaVanPix() const;
    // "C" or "D" for the current pay item (empty for the informative types).
    std::string TipoDebidoCredito();
    // The reference text of the current pay item (before filling).
    std::string GetReferenciaTexto();

private:
    std::string NumeroLinha() const;
    void AddLinha(const std::string& prLinha);
};

}  // namespace ondrel
