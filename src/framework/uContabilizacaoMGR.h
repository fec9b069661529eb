#pragma once
// The accounting batch (design in docs/contabilizacao.md): the debit and credit lines of one
// posting collected in memory, checked for balance, kept or dropped, and turned into the inserts
// of the accounting entries (KSUC_EMPRESAS_TLAN) that the caller runs in its own script, one
// transaction, together with the statements attached to each batch.
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"

namespace ondrel {

// A kept batch whose debits and credits differ, or that has a line naming no account, reached the
// writing step.
class EContabilizacao : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EContabilizacao"; }
};

// One line of an accounting entry: a debit line names its debit account, a credit line its credit
// account, never both.
struct TLinhaContabilizacao {
    int CodEmp = 0;          // company under which the entry is posted (BDCODEMP)
    int Plano = 0;           // chart of accounts (BDCODPLAPADRAO)
    TDateTime Data;          // entry date (BDDATA)
    int Historico = 0;       // standard history (BDCODHIST)
    int TipoHistorico = 0;   // kind of history (BDCODTPHI)
    int Debito = 0;          // debit account, 0 on a credit line (BDDEBITO)
    int Credito = 0;         // credit account, 0 on a debit line (BDCREDITO)
    Currency Valor;          // amount (BDVALOR)
    std::string Complemento; // complement of the history (BDCOMPL)
    std::string Transacao;   // transaction text (BDTRANSACAO)
};

class TContabilizacaoMGR : public TComponent {
public:
    // prTipo: the online-integration kind of the posting manager; prDataModule: the data module
    // whose database gives the entry keys (the default one when empty).
    TContabilizacaoMGR(TComponent* AOwner, int prTipo, const std::string& prDataModule = "");
    std::string ClassName() const override { return "TContabilizacaoMGR"; }
    int Tipo() const { return FTipo; }

    // ---- the current batch
    // Opens a new current batch; an unkept current batch is dropped.
    void CriaLoteVerificacao();
    // Adds a line to the current batch (opening one when none is open) and to its totals.
    void AddLancamento(const TLinhaContabilizacao& prLinha);
    // Statements written after the current batch's entries, in the same script: a statement of
    // the posting (AddScript_Adicional) and one of a rural payment (AddScript_AdicionalRural).
    // The mark "<ChaveLote>" in such a statement is replaced by the key of the batch's entry
    // when the batch is written.
    void AddScript_Adicional(const std::string& prSQL);
    void AddScript_AdicionalRural(const std::string& prSQL);
    // True when the current batch's debit and credit totals are equal and every line names
    // exactly one account; an empty batch balances. With prMostraMensagem a difference is also
    // shown in the warning dialog.
    bool Debito_Credito_Lote_OK(bool prMostraMensagem = false);
    Currency FValor_Debito_Lote() const { return FAtual.Debito; }
    Currency FValor_Credito_Lote() const { return FAtual.Credito; }
    int LinhasLote() const { return int(FAtual.Linhas.size()); }
    // Keeps the current batch for writing; the next line opens a new one.
    void ContabilizaLoteVerificacao();
    // Drops the current batch.
    void ClearContabilizacaoLote();

    // ---- the kept batches
    int LotesGuardados() const { return int(FGuardados.size()); }
    // Drops every kept batch and the current one (after the caller wrote them, or gave up).
    void ClearContabilizacao();
    // The statements that write the kept batches, in the order kept: for each batch the inserts
    // of its lines into KSUC_EMPRESAS_TLAN under one entry key of its own (taken from the
    // generator GEN_KSUC_EMPRESAS_TLAN, every key of the list in one call), then its attached
    // statements. Raises EContabilizacao, before taking any key, when a kept batch does not
    // balance. The batches stay kept until ClearContabilizacao.
    std::vector<std::string> GetListaInsertContabilizacao();

private:
    struct TLote {
        std::vector<TLinhaContabilizacao> Linhas;
        std::vector<std::string> Adicionais;
        Currency Debito, Credito;
        bool SemConta = false;
        bool Balanceado() const { return !SemConta && Debito == Credito; }
    };
    int FTipo;
    std::string FDataModule;
    TLote FAtual;
    std::vector<TLote> FGuardados;
};

}  // namespace ondrel
