#pragma once
// Caixa's payslip document file under a SIACC agreement ("EMISSAO DOCUMENTO"), 150-position
// lines: a file header, a title block declaring the printed fields, one batch per calculation row
// carrying the field contents (the header fields, three records per pay item, the FGTS and the
// net), and a file trailer. Every line but the file header and trailer ends with its record number.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoBancoCaixaSIEMD : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoBancoCaixaSIEMD(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoBancoCaixaSIEMD"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExpCaixaSIEMD"; }
    void AfterAddRegistroHearderArquivo(TStringList& prArquivo, int& prCountRegArquivo) override;
    void AfterAddRegistroHearderLote(TStringList& prArquivo, int& prCountRegArquivo, int& prCountRegLote) override;
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;
    // The file trailer counts every line in 6 digits.
    TLimitesLayoutBanco GetLimitesLayout() override { return {0, 0, 999999}; }

    // ---- published properties (the complementary-data form fills them): values, cut to their
    // fields.
    int TipoRemessa() const { return FTipoRemessa; }
    void SetTipoRemessa(int v) { FTipoRemessa = v; }
    const std::string& TipoDocumento() const { return FTipoDocumento; }
    void SetTipoDocumento(const std::string& v) { FTipoDocumento = v; }
    const std::string& TipoCompromisso() const { return FTipoCompromisso; }
    void SetTipoCompromisso(const std::string& v) { FTipoCompromisso = v; }
    const std::string& CodCompromisso() const { return FCodCompromisso; }
    void SetCodCompromisso(const std::string& v) { FCodCompromisso = v; }
    const std::string& CodTipoMovimento() const { return FCodTipoMovimento; }
    void SetCodTipoMovimento(const std::string& v) { FCodTipoMovimento = v; }
    int SeqRef() const { return FSeqRef; }
    void SetSeqRef(int v) { FSeqRef = v; }

    // An amount as the titles show it: "##0.#0" with the decimal comma and no thousands.
    static std::string GetValorFormatado(Currency prValor);

private:
    std::string GetRegistroDetalheTitulo(int prTipo, const std::string& prTitulo, int prTamanhoC,
                                         const std::string& prTituloSimples, int prTamanhoS, int prSequencia);
    void AddRegistro(TStringList& prArquivo, int& prCountRegArquivo, const std::string& prLinha);
    void AddConteudo(TStringList& prArquivo, int& prCountRegArquivo, int prDescritivo, int prTitulo,
                     const std::string& prConteudo, bool prDireita, const std::string& prSinal);
    std::string NumeroRegistro() const;
    std::string TipoMovimento() const;

    int FTipoRemessa = 0;
    std::string FTipoDocumento;
    std::string FTipoCompromisso;
    std::string FCodCompromisso;
    std::string FCodTipoMovimento;
    int FSeqRef = 1;
    int FCountRegistrosLote = 0;
};

}  // namespace ondrel
