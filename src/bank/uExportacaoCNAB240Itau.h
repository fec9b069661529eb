#pragma once
// Itaú's CNAB 240 salary payment (SISPAG): a file header, a batch per payment kind and account
// type, segment A (and, when chosen, segment B) per employee paid, the batch trailers with their
// counts and sums, and the file trailer. A batch numbers its detail records in five digits, so a
// batch that would pass 99,999 records goes on in a new batch of the same header; a file past
// 9,999 batches or 999,999 lines is refused.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"

namespace ondrel {

class TExportacaoCNAB240Itau : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoCNAB240Itau(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoCNAB240Itau"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroHearderLote() override;
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetCondicaoQuebraLote() override;
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoCNAB240Itau"; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    // Record number 5 digits, batch number 4, the file trailer's line count 6.
    TLimitesLayoutBanco GetLimitesLayout() override { return {99999, 9999, 999999}; }

    // The service type of the batch header ("30" salaries unless set).
    std::string FTipoServico = "30";

    // The file header's layout version (positions 15-17) when no complementary form sets one.
    static constexpr const char* kVersaoLayoutItau = "081";
    // The version written: VersaoLayout when set, else kVersaoLayoutItau.
    std::string GetVersaoLayoutArquivo() const;

protected:
    // Positions 1 to 7 of every line: the paying bank and the batch number.
    std::string GetCodigoBanco();
    std::string GetPrefixoLote();
    // The company's registration kind and number, branch, account and check digit (header fields
    // 18-72, shared by the file and the batch headers).
    std::string GetInscricaoEmpresa();
    std::string GetContaEmpresa();
    std::string GetRegistroSegmentoB();
    // "01" credit at the paying bank, "41" TED, "03" DOC.
    std::string GetFormaPagamento();
};

}  // namespace ondrel
