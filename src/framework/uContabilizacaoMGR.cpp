/*
 * Collects posting lines into a current batch, FAtual, and turns the batches kept in FGuardados
 * into SQL text. Totals grow as lines are added, so the balance check only compares them. A batch
 * has to be kept with ContabilizaLoteVerificacao before GetListaInsertContabilizacao sees it. That
 * method queries the database only for entry keys; the caller runs the statements it returns and
 * then calls ClearContabilizacao, or the same batches would be listed again under new keys.
 */
#include "framework/uContabilizacaoMGR.h"

#include <memory>

#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TContabilizacaoMGR::TContabilizacaoMGR(TComponent* AOwner, int prTipo, const std::string& prDataModule)
    : TComponent(AOwner), FTipo(prTipo), FDataModule(prDataModule) {}

void TContabilizacaoMGR::CriaLoteVerificacao() { FAtual = TLote(); }

void TContabilizacaoMGR::AddLancamento(const TLinhaContabilizacao& prLinha) {
    const bool wDebito = prLinha.Debito != 0, wCredito = prLinha.Credito != 0;
    // Equal flags mean that the line names no account or names both. Either one marks the batch,
    // and no later line clears the mark, so the batch stays out of balance even when its totals
    // agree.
    if (wDebito == wCredito) FAtual.SemConta = true;
    if (wDebito) FAtual.Debito += prLinha.Valor;
    // A line with both accounts counts on the debit side only.
    if (wCredito && !wDebito) FAtual.Credito += prLinha.Valor;
    FAtual.Linhas.push_back(prLinha);
}

void TContabilizacaoMGR::AddScript_Adicional(const std::string& prSQL) { FAtual.Adicionais.push_back(prSQL); }
void TContabilizacaoMGR::AddScript_AdicionalRural(const std::string& prSQL) { FAtual.Adicionais.push_back(prSQL); }

// Only reports: the batch is left as it is, and the caller decides whether to keep or drop it.
bool TContabilizacaoMGR::Debito_Credito_Lote_OK(bool prMostraMensagem) {
    const bool wOk = FAtual.Balanceado();
    if (!wOk && prMostraMensagem)
        DlgWarOk("Débito e crédito não conferem. Débito: " + TString_QEV::GetMascara(FAtual.Debito, 18, 2) +
                 ", Crédito: " + TString_QEV::GetMascara(FAtual.Credito, 18, 2));
    return wOk;
}

void TContabilizacaoMGR::ContabilizaLoteVerificacao() {
    // Kept without a balance check; a batch that does not balance makes
    // GetListaInsertContabilizacao raise later. An empty batch is kept too, so that its attached
    // statements are still written.
    FGuardados.push_back(std::move(FAtual));
    // Moving leaves the SemConta flag as it was, so without this reset a faulty batch would mark
    // the next one as well.
    FAtual = TLote();
}

void TContabilizacaoMGR::ClearContabilizacaoLote() { FAtual = TLote(); }

void TContabilizacaoMGR::ClearContabilizacao() {
    FGuardados.clear();
    FAtual = TLote();
}

namespace {
// Account 0 stands for the side a line does not use, and goes to the table as null.
std::string ContabConta(int prConta) { return prConta == 0 ? std::string("null") : std::to_string(prConta); }

// The literals of a line appended as SQLLiteral writes them (a text quoted with its apostrophes
// doubled, an amount with four decimals after a point), without a variant per value: a batch
// list runs to hundreds of thousands of lines.
void ContabTexto(std::string& prSaida, const std::string& prTexto) {
    prSaida += '\'';
    for (char c : prTexto) {
        if (c == '\'') prSaida += '\'';
        prSaida += c;
    }
    prSaida += '\'';
}

void ContabMoeda(std::string& prSaida, Currency prValor) {
    const int64_t wRaw = prValor.Raw();
    // The sign is written apart from the digits, since the whole part of an amount such as -0.05
    // is 0 and would lose it.
    const uint64_t a = wRaw < 0 ? uint64_t(-wRaw) : uint64_t(wRaw);
    if (wRaw < 0) prSaida += '-';
    prSaida += std::to_string(a / 10000);
    prSaida += '.';
    const std::string wFrac = std::to_string(a % 10000);
    // Pads the fraction to four digits: 0.05 has raw value 500, giving "0", "." and "0500";
    // without the zero it would read 0.500.
    prSaida.append(4 - wFrac.size(), '0');
    prSaida += wFrac;
}
}  // namespace

std::vector<std::string> TContabilizacaoMGR::GetListaInsertContabilizacao() {
    int wComLinhas = 0;
    // Every batch is checked before the generator is called, so one bad batch stops the whole list
    // and uses up no key. The message numbers batches from 1.
    for (size_t i = 0; i < FGuardados.size(); ++i) {
        const TLote& l = FGuardados[i];
        if (!l.Balanceado())
            throw EContabilizacao("Lote contábil " + std::to_string(i + 1) + " não confere: débito " +
                                  TString_QEV::GetMascara(l.Debito, 18, 2) + ", crédito " +
                                  TString_QEV::GetMascara(l.Credito, 18, 2) +
                                  (l.SemConta ? ", lançamento sem conta" : ""));
        // Only batches with lines take a key, and the loop that writes them must count in the same
        // way.
        if (!l.Linhas.empty()) ++wComLinhas;
    }
    std::vector<std::string> wLista;
    if (FGuardados.empty()) return wLista;
    // Every key of the list in one call of the generator: the last key reserved comes back.
    int64_t wChave = 0;
    if (wComLinhas > 0) {
        std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, FDataModule));
        q->CommandText("select gen_id(GEN_KSUC_EMPRESAS_TLAN, " + std::to_string(wComLinhas) +
                       ") BDCHAVE from RDB$DATABASE");
        // Steps back to just before the first reserved key. With three batches and 120 returned,
        // wChave starts at 117 and the batches get 118, 119 and 120. Generators stand outside
        // transactions, so keys of a list that is never run are not given back.
        wChave = q->FN("BDCHAVE").AsLargeInt() - wComLinhas;
    }
    wLista.reserve(wLista.size() + FGuardados.size() * 4);
    static const std::string kInsert =
        "insert into KSUC_EMPRESAS_TLAN (BDCODEMP,BDCHAVE,BDSEQ,BDDATA,BDCODPLAPADRAO,BDCODHIST,BDCODTPHI,"
        "BDDEBITO,BDCREDITO,BDVALOR,BDCOMPL,BDTRANSACAO) values (";
    // The lines of a batch usually share their date: its literal is written once.
    double wDataAnt = -1;
    std::string wDataSql;
    for (const TLote& l : FGuardados) {
        if (!l.Linhas.empty()) {
            // Advanced once per batch: its lines share the key and are told apart by wSeq, which
            // restarts at 1.
            ++wChave;
            const std::string wChaveSql = ", " + std::to_string(wChave) + ", ";
            int wSeq = 0;
            for (const TLinhaContabilizacao& x : l.Linhas) {
                if (x.Data.Val != wDataAnt) {
                    wDataAnt = x.Data.Val;
                    wDataSql = SQLLiteral(Variant(x.Data));
                }
                std::string s;
                s.reserve(kInsert.size() + 96 + x.Complemento.size() + x.Transacao.size());
                s += kInsert;
                s += std::to_string(x.CodEmp);
                s += wChaveSql;
                s += std::to_string(++wSeq);
                s += ", ";
                s += wDataSql;
                s += ", ";
                s += std::to_string(x.Plano);
                s += ", ";
                s += std::to_string(x.Historico);
                s += ", ";
                s += std::to_string(x.TipoHistorico);
                s += ", ";
                s += ContabConta(x.Debito);
                s += ", ";
                s += ContabConta(x.Credito);
                s += ", ";
                ContabMoeda(s, x.Valor);
                s += ", ";
                ContabTexto(s, x.Complemento);
                s += ", ";
                ContabTexto(s, x.Transacao);
                s += ")";
                wLista.push_back(std::move(s));
            }
        }
        // An attached statement may name the batch's entry key by the mark "<ChaveLote>" (the
        // link of a payment to its entry): the key replaces it.
        for (const std::string& s : l.Adicionais) {
            // A batch without lines has no key of its own, and wChave may still hold the key of an
            // earlier batch, so its statements are copied unchanged.
            const size_t m = l.Linhas.empty() ? std::string::npos : s.find("<ChaveLote>");
            if (m == std::string::npos) {
                wLista.push_back(s);
            } else {
                std::string t = s;
                // Replaces each occurrence of the mark, which is 11 characters long. The search
                // resumes at the digits just written, which cannot form a new mark.
                for (size_t p = m; p != std::string::npos; p = t.find("<ChaveLote>", p))
                    t.replace(p, 11, std::to_string(wChave));
                wLista.push_back(std::move(t));
            }
        }
    }
    return wLista;
}

}  // namespace ondrel
