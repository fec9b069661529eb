/*
 * Produces a payslip file by overriding the record methods of the common export base, each giving
 * its record as text. Values typed in by the user arrive through setters, while the credit and
 * debit totals and the entry count are private members that keep their values from one call to the
 * next. The private Monta methods, LinhaLancamento and VerificaSubtotal serve the overrides and
 * cannot be reached by a derived class.
 */
#pragma once
// Bradesco's electronic payslip receipts (HPAG), 250-position lines: a file header, then per
// employee paid a receipt header, the receipt's pay items with the subtotals of credits and debits
// and the net, a receipt trailer, and at the end the file trailer.
#include <string>

#include "bank/uExportacaoBancoPadrao.h"
#include "core/uRHTypes.h"

namespace ondrel {

class TExportacaoCnab250Bradesco : public TExportacaoBancoPadrao {
public:
    explicit TExportacaoCnab250Bradesco(TComponent* AOwner = nullptr);
    std::string ClassName() const override { return "TExportacaoCnab250Bradesco"; }

    std::string GetRegistroHearderArquivo() override;
    std::string GetRegistroDetalhe() override;
    std::string GetRegistroTraillerLote() override;
    std::string GetRegistroTraillerArquivo() override;
    void RegistrosAuxiliares() override;
    std::string GetCondicaoQuebraLote() override;
    // The form is named by text, so the compiler does not notice when the form class is renamed;
    // this text has to change with it.
    std::string GetNomeFormComplementar() override { return "TfrDadosCompExportaBancoCNAB250Bradesco"; }
    TClientDataSetMem* GetRegistrosLayout() override;
    TClientDataSetMem* GetLayout() override;
    std::string GetObservacaoLayout() override;
    std::string GetNewSequencialHeader() override;
    // Every line ends with its number in the file, 5 digits.
    TLimitesLayoutBanco GetLimitesLayout() override { return {0, 0, 99999}; }

    // From here to GetQtdContas each method gives one value and is virtual, so a derived layout
    // can replace a single value without rebuilding the record that holds it.
    virtual std::string GetVersaoHeaderArquivo();
    virtual std::string GetVersaoHeaderComprovante();
    virtual std::string GetCodigoCamaraCentralizadora();
    virtual std::string GetConvenioEmpresaBanco();
    virtual std::string GetDensidadeDeGravacao();
    virtual std::string GetFormaPagamento();
    virtual std::string GetSeuNumero();
    virtual std::string GetFinalidadeDocTed();
    virtual std::string GetHorarioEnvioTED();
    virtual std::string GetCodigoHistoricoConta();
    virtual std::string GetQtdContas();
    std::string GetTipoDoc(const std::string& prDoc);

    // ---- published properties (the complementary-data form fills them)
    const std::string& NumeroLote() const { return FNumeroLote; }
    // The setters keep the text exactly as given, with no check of content or width.
    void SetNumeroLote(const std::string& v) { FNumeroLote = v; }
    const std::string& OperacaoLote() const { return FOperacaoLote; }
    void SetOperacaoLote(const std::string& v) { FOperacaoLote = v; }
    const std::string& OperacaoComprovante() const { return FOperacaoComprovante; }
    void SetOperacaoComprovante(const std::string& v) { FOperacaoComprovante = v; }
    const std::string& TipoComprovante() const { return FTipoComprovante; }
    void SetTipoComprovante(const std::string& v) { FTipoComprovante = v; }
    const std::string& IndicadorRemessa() const { return FIndicadorRemessa; }
    void SetIndicadorRemessa(const std::string& v) { FIndicadorRemessa = v; }

    int TotalLancamentos() const { return FTotalLancamentos; }

    // The document helpers of the headers.
    static std::string GetNumeroCNPJCPF(const std::string& prCnpjCpf);
    std::string GetFilial(const std::string& prDoc);
    static std::string GetDigitoControle(const std::string& prDoc);
    std::string GetCtps();
    static std::string GetIdentificadorLancamento(int prTipo, const std::string& prAtual);

private:
    std::string MontaResult(int prOpcao);
    std::string MontaResultContexto(TTipoResultContexto prOpcao, const std::string& prDoc = "");
    std::string GetNumeroLote();
    std::string LinhaLancamento(const std::string& prDescricao, Currency prValor, const std::string& prIdentificador);
    // prAnterior and prLinhas are references because the caller keeps them between calls: the same
    // two variables must be passed throughout one receipt, or the comparison with the previous
    // group is lost.
    void VerificaSubtotal(const std::string& prAtual, bool prFinal, std::string& prAnterior, int& prLinhas);

    std::string FNumeroLote;
    std::string FOperacaoLote;
    std::string FOperacaoComprovante;
    std::string FTipoComprovante;
    std::string FIndicadorRemessa;
    // The amounts are Currency, not double, so adding many items gathers no binary rounding error.
    Currency FTotalCredito;
    Currency FTotalDebito;
    int FTotalLancamentos = 0;
};

}  // namespace ondrel
