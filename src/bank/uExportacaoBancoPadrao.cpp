/*
 * Turns the rows of a payroll selection into the lines of a bank file and saves them. Exporta
 * drives the run: InicializaExportacao resets the counters and fills the readers,
 * ExportacaoHeaderArquivoLote walks the rows into FArquivo, and SalvaArquivo writes the list once
 * DeveGerarArquivo accepts it. The line texts come from virtual hooks that read the counters, sums
 * and reader positions kept here, so the moment each of these changes matters to the writers.
 * FRecusaLayout carries a refusal out of the walk to Exporta. The remaining methods serve the
 * writers: fixed-width formatting, pay-item walks and the tables that document a layout.
 */
#include "bank/uExportacaoBancoPadrao.h"

#include <cmath>
#include <filesystem>

#include "bank/uDaoBanco.h"
#include "bank/uFormComplementarBanco.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uPackagesUtil.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"
#include "payitems/uLancamentoMensagensDBMGR.h"
#include "people/uDependentesColDBMGR.h"

namespace ondrel {

namespace {

// The framework's standard text of a layout field: the first letter capital, the others small,
// "^" making the next letter a capital.
std::string FormataTextoLayoutBanco(const std::string& prTexto) {
    // Trimmed first because a leading blank would use up the initial capital. "VALOR DO ^LOTE"
    // becomes "Valor do Lote".
    const std::string t = Trim(prTexto);
    std::string s;
    bool maiuscula = true;
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] == '^') {
            // The mark itself is dropped; two in a row act as one, and one at the end has no
            // effect.
            maiuscula = true;
            ++i;
            continue;
        }
        // one character (UTF-8)
        size_t n = 1;
        // The lead byte gives the length of the character, so an accented letter reaches the case
        // functions whole: 0xC3 starts two bytes. If the text ends inside a character, substr
        // takes what is left and the loop ends.
        const unsigned char c = static_cast<unsigned char>(t[i]);
        if (c >= 0xF0) n = 4;
        else if (c >= 0xE0) n = 3;
        else if (c >= 0xC0) n = 2;
        const std::string ch = t.substr(i, n);
        s += maiuscula ? AnsiUpperCase(ch) : AnsiLowerCase(ch);
        maiuscula = false;
        i += n;
    }
    return s;
}

// The payroll type of the payslip messages for a kind of calculation (0 normal payroll,
// 1 vacation, 2 13th-salary advance, 3 13th salary, 4 salary advance).
int TipoFolhaMensagemBanco(int prTipoCalculo) {
    // The two numberings differ, so the codes cannot be passed through: the 13th-salary advance is
    // 3 as a calculation and 2 here, the salary advance 6 and 4. Kinds without a case of their own
    // take the messages of the normal payroll.
    switch (prTipoCalculo) {
        case tcbFerias: return 1;
        case tcbAdto13: return 2;
        case tcb13Sal: return 3;
        case tcbAdto: return 4;
        default: return 0;
    }
}

// A count with the thousands marked: 99.999.
std::string Milhares(int prValor) { return FormatFloat("#,##0", double(prValor)); }

// Why a file past a limit of its layout is refused: "O arquivo passaria de 9.999 lotes, ...".
std::string RecusaArquivoBanco(int prLimite, const char* prOQue) {
    return "O arquivo passaria de " + Milhares(prLimite) + " " + prOQue +
           ", o máximo do layout do banco: exporte os colaboradores em mais de um arquivo.";
}

}  // namespace

TExportacaoBancoPadrao::TExportacaoBancoPadrao(TComponent* AOwner)
    : TComponent(AOwner), FArquivo(std::make_unique<TStringList>()) {
    FTipoExportacao = teSimples;
    FPodeFinalizarLote = true;
    FFinalizarLoteCecred = true;
    FOperacaoLote = 0;
    FOperacaoComprovante = 0;
    // Replaces the 0 of the class declaration; fGetNow depends on this code.
    FCodPersonalizacao = WP_PERSONALIZACAO_CODIGO;
}

// The readers are raw pointers owned by this object. After a finished run they are already null,
// and releasing them again does nothing.
TExportacaoBancoPadrao::~TExportacaoBancoPadrao() { LiberaLeitores(); }

// ---------------------------------------------------------------- the run

int TExportacaoBancoPadrao::GetReferencia() const {
    int a, m, d;
    DecodeDate(FedData, a, m, d);
    // 15 March 2024 gives 2024 * 100 + 3 = 202403.
    return a * 100 + m;
}

void TExportacaoBancoPadrao::Status(const std::string& prTexto, int prPercentual) {
    // The host may leave the callback unset, and calling an empty std::function throws.
    if (OnStatus) OnStatus(prTexto, prPercentual);
}

void TExportacaoBancoPadrao::Mostra(const std::string& prTexto) {
    // Kept as well as shown, so that the host can read the outcome through MensagemFinal after the
    // run.
    FMensagemFinal = prTexto;
    DlgInfOk(prTexto);
}

bool TExportacaoBancoPadrao::PodeIniciarExportacao() {
    FLogAcaoComplementar.clear();
    FPodeExportar = true;
    const std::string nome = GetNomeFormComplementar();
    if (nome.empty() || !GetClass(nome)) return true;
    std::unique_ptr<TComponent> form(TPackagesUtil::CarregaFormParamsObj(nome, nullptr, {this}, 0, 0));
    // A registered form that does not implement the interface has no say: FPodeExportar stays true
    // from the reset above.
    if (auto* f = dynamic_cast<IFormComplementarBanco*>(form.get()))
        FPodeExportar = f->ExecutaComplementar(this, FLogAcaoComplementar);
    return FPodeExportar;
}

void TExportacaoBancoPadrao::InicializaExportacao() {
    Status("Carregando dados", 2);
    // The same object can run more than once, so the lines, counters, sums and results of the
    // previous run go first.
    FArquivo->Clear();
    FCountRegArquivo = FCountDetalheArquivo = FCountLote = FCountRegLote = FCountDetalheLote = 0;
    FValorArquivo = FValorLote = Currency();
    FPosHeaderLote = 0;
    FMensagemFinal.clear();
    FCaminhoSalvo.clear();
    // Must come before the Create calls: they overwrite the raw pointers, and readers left from an
    // earlier run would leak.
    LiberaLeitores();
    FDaoColaboradores = TDAOFactory::Create<TDaoColaboradorBanco>(nullptr);
    FDaoEmpresa = TDAOFactory::Create<TDaoEmpresaBanco>(nullptr);
    FDaoVerbas = TDAOFactory::Create<TDaoVerbaBanco>(nullptr);
    FDaoCalculos = TDAOFactory::Create<TDaoCalculoBanco>(nullptr);
    FDaoDependentes = TDependentesColMGR::CreateMgr(nullptr, false);
    FDAOMensagens = TLancamentoMensagensMGR::CreateMgr(nullptr, false);
    FDAOMensEmp = TLancamentoMensagensMGR::CreateMgr(nullptr, false);
    CarregarDados();
}

void TExportacaoBancoPadrao::CarregarDados() {
    // This clears the property itself and not just the filter, so the bank code stays 0 for later
    // runs of this object until the host sets it again.
    if (!FazFiltroPeloCodigoFebrabanEmpresa()) FCodBanFebrabanConta = 0;
    TFiltroBanco filtro;
    const std::string emp = Trim(FedEmpresa);
    // Text that is not a number counts as no company, the same as an empty edit.
    filtro.Empresa = emp.empty() ? 0 : StrToIntDef(emp, 0);
    // The first company becomes the main one when the edit gave none, and repeats of the main one
    // are left out. With an empty edit and {3, 5, 3}, Empresa is 3 and Empresas is {5}.
    for (int e : FEmpresas)
        if (filtro.Empresa <= 0) filtro.Empresa = e;
        else if (e != filtro.Empresa) filtro.Empresas.push_back(e);
    filtro.DadosDePara = FExportaDadosDePara;
    filtro.DadosAdicCol = FExportaDadosAdicCol;
    filtro.ApenasColab = FExportaApenasColab;
    filtro.Colaboradores = FColaboradores;
    filtro.Referencia = GetReferencia();
    filtro.TipoCalculo = FTipoCalculo;
    // The bank filter does not apply to other banks, DOC or the other-banks-only option.
    filtro.CodFebraban = (FOutrosBancos || FExportarDOC || FApenasOutrosBancos) ? 0 : FCodBanFebrabanConta;
    filtro.GerarSemDadosBanc = FGerarSemDadosBanc;
    filtro.CalculosZerados = FCalculosZerados;

    FDaoEmpresa->Seleciona(filtro.Empresa, FChaveConta, filtro.Referencia);
    FDaoColaboradores->Seleciona(filtro);
    FDaoCalculos->Seleciona(filtro);
    AvisaMesesEmDuasFormas(filtro);
    // Pay items, dependants and messages are selected for payslip runs alone. In other runs their
    // readers exist but hold no selection, which is why the methods that use them test
    // FExportaHolerite or Active first.
    if (FExportaHolerite) {
        FDaoVerbas->Seleciona(filtro);
        std::string cols;
        // Gives, for example, "BDCODCOL in (12, 40)". With no chosen employees the text stays
        // empty, since "in ()" is not valid SQL. The values are integers, so they need no quoting.
        if (!filtro.Colaboradores.empty()) {
            cols = "BDCODCOL in (";
            for (size_t i = 0; i < filtro.Colaboradores.size(); ++i)
                cols += (i ? ", " : "") + IntToStr(filtro.Colaboradores[i]);
            cols += ")";
        }
        const std::string condEmp = "BDCODEMP = " + IntToStr(filtro.Empresa);
        FDaoDependentes->SelectExportacaoBanco(condEmp, cols, "", false, true, filtro.Referencia);
        FDAOMensagens->Select_ReciboMensal(condEmp, cols, filtro.Referencia, TipoFolhaMensagemBanco(FTipoCalculo));
        FDAOMensEmp->Select_ReciboMensalEmpresaRef(condEmp, filtro.Referencia);
    }
}

void TExportacaoBancoPadrao::AvisaMesesEmDuasFormas(const TFiltroBanco& prFiltro) {
    // Without a list to receive the warnings, or without a statement for this filter, there is
    // nothing to look up.
    if (!FInconsistencia || TDaoDuasFormasBanco::GetSQL(prFiltro).empty()) return;
    // Owned by this method alone, so LiberaLeitores does not need to know about it.
    std::unique_ptr<TDaoDuasFormasBanco> meses(TDAOFactory::Create<TDaoDuasFormasBanco>(nullptr));
    meses->Seleciona(prFiltro);
    for (meses->First(); !meses->Eof(); meses->Next())
        FInconsistencia->Add_Atencao(meses->GetMensagem(), {"Empresa: " + IntToStr(meses->GetCodEmp()),
                                                            "Colaborador: " + IntToStr(meses->GetCodCol())});
}

void TExportacaoBancoPadrao::LiberaLeitores() {
    // The pointer is taken by reference so that the field itself becomes null, not a copy; auto
    // lets one lambda serve the different reader types.
    auto libera = [](auto*& p) { FreeAndNil(p); };
    libera(FDaoColaboradores);
    libera(FDaoEmpresa);
    libera(FDaoVerbas);
    libera(FDaoCalculos);
    libera(FDaoDependentes);
    libera(FDAOMensagens);
    libera(FDAOMensEmp);
}

void TExportacaoBancoPadrao::FinalizaExportacao() { LiberaLeitores(); }

bool TExportacaoBancoPadrao::PossicionaDaoAuxiliar() {
    if (FExportaApenasColab) return true;   // the employee reader is the one walked
    // Brings the employee reader to the person of the calculation row, so that the hooks read both
    // readers for the same one. On false the walk skips the row, with no record and no batch
    // break.
    return FDaoColaboradores->Posiciona(FDaoCalculos->GetCodEmp(), FDaoCalculos->GetCodTer(),
                                        FDaoCalculos->GetCodCol());
}

TExportacaoBancoPadrao::TPosicaoRegistrosBanco TExportacaoBancoPadrao::PosicaoRegistros() const {
    // The values follow the field order of the struct. The batch number and header position are
    // left out because writing a row does not change them.
    return {FArquivo->Count(), FCountRegArquivo, FCountDetalheArquivo, FCountRegLote, FCountDetalheLote,
            FValorArquivo, FValorLote};
}

// Lines leave from the end, so the positions of those kept do not move. Only the engine's own
// counters and sums go back: a writer whose hooks keep state of their own must allow for a row
// being written twice.
void TExportacaoBancoPadrao::VoltaPosicaoRegistros(const TPosicaoRegistrosBanco& prPosicao) {
    while (FArquivo->Count() > prPosicao.Linhas) FArquivo->Delete(FArquivo->Count() - 1);
    FCountRegArquivo = prPosicao.RegArquivo;
    FCountDetalheArquivo = prPosicao.DetalheArquivo;
    FCountRegLote = prPosicao.RegLote;
    FCountDetalheLote = prPosicao.DetalheLote;
    FValorArquivo = prPosicao.ValorArquivo;
    FValorLote = prPosicao.ValorLote;
}

void TExportacaoBancoPadrao::EscreveRegistrosDaLinha() {
    // The hook runs before the counters move, so it sees what was written before it: for the first
    // detail of a batch FCountDetalheLote is still 0, and a sequence number has to add 1.
    const std::string linha = GetRegistroDetalhe();
    if (!linha.empty()) {
        ++FCountRegArquivo;
        ++FCountRegLote;
        ++FCountDetalheArquivo;
        ++FCountDetalheLote;
        // An employees-only run walks no calculation rows, so it has no net amount to add.
        if (!FExportaApenasColab) {
            const Currency liquido = FDaoCalculos->GetLiquido();
            FValorArquivo += liquido;
            FValorLote += liquido;
        }
        FArquivo->Add(linha);
        // Called with the line already in the list. The counter goes by reference, so a writer
        // that inserts lines here can count them too.
        AfterAddRegistroDetalhe(*FArquivo, FCountRegArquivo);
    }
    // Runs even when the detail line is empty. Nothing here counts the records it adds; a writer
    // that wants them in the totals and limits raises the counters itself.
    RegistrosAuxiliares();
}

void TExportacaoBancoPadrao::FechaLote() {
    // Either flag can hold back the trailer between batches. The trailer is not added to the
    // record counters.
    if (!FPodeFinalizarLote || !GetFinalizarLoteCecred()) return;
    const std::string linha = GetRegistroTraillerLote();
    if (!linha.empty()) FArquivo->Add(linha);
}

bool TExportacaoBancoPadrao::AbreLote(const TLimitesLayoutBanco& prLimites) {
    // Raised before the header hook, so the first header already sees batch 1. With a limit of
    // 9999, batch 9999 opens and batch 10000 is refused.
    ++FCountLote;
    if (prLimites.Lotes > 0 && FCountLote > prLimites.Lotes) {
        FRecusaLayout = RecusaArquivoBanco(prLimites.Lotes, "lotes");
        return false;
    }
    // Cleared before the header hook and after the previous trailer was written, which still
    // needed the old values. The header then counts in FCountRegLote but not in FCountDetalheLote.
    FCountRegLote = 0;
    FCountDetalheLote = 0;
    FValorLote = Currency();
    const std::string linha = GetRegistroHearderLote();
    if (!linha.empty()) {
        FArquivo->Add(linha);
        // This is a position counted from 1: with a file header at index 0 and the batch header at
        // index 1, it holds 2. A batch without a header line leaves the previous value.
        FPosHeaderLote = FArquivo->Count();
        ++FCountRegArquivo;
        ++FCountRegLote;
        AfterAddRegistroHearderLote(*FArquivo, FCountRegArquivo, FCountRegLote);
    }
    return true;
}

// Writes the file header, the rows grouped in batches, and the trailers. The early returns leave
// FArquivo half filled with FRecusaLayout set, and Exporta then clears the list.
void TExportacaoBancoPadrao::ExportacaoHeaderArquivoLote() {
    const TLimitesLayoutBanco limites = GetLimitesLayout();
    // Lines only grow: a file past its count as it goes is refused at once.
    auto passouLinhas = [&] {
        // A file with exactly the limit still passes; 0 turns the check off.
        if (limites.LinhasArquivo <= 0 || FArquivo->Count() <= limites.LinhasArquivo) return false;
        FRecusaLayout = RecusaArquivoBanco(limites.LinhasArquivo, "registros");
        return true;
    };
    std::string linha = GetRegistroHearderArquivo();
    if (!linha.empty()) {
        FArquivo->Add(linha);
        ++FCountRegArquivo;
        AfterAddRegistroHearderArquivo(*FArquivo, FCountRegArquivo);
    }
    // Both readers share the TDAOFactory base, so one loop serves either walk.
    TDAOFactory* linhas = FExportaApenasColab ? static_cast<TDAOFactory*>(FDaoColaboradores)
                                              : static_cast<TDAOFactory*>(FDaoCalculos);
    const int total = linhas->RecordCount();
    // Only neighbouring rows are compared, so a value that comes back later opens another batch.
    // With the default hook the condition is empty from the first row on, equal to this start
    // value, and no batch is opened.
    std::string condicaoAnterior;
    int n = 0;
    for (linhas->First(); !linhas->Eof(); linhas->Next()) {
        ++n;
        // The walk fills the second half of the progress: with 4 rows the first shows 50 + 50 * 1
        // / 4 = 62 and the last 100. Skipped rows count too, and a total of 0 avoids the division.
        Status("Exportando " + IntToStr(n) + " de " + IntToStr(total), 50 + (total ? 50 * n / total : 0));
        if (!PossicionaDaoAuxiliar()) continue;
        const std::string condicao = GetCondicaoQuebraLote();
        if (condicao != condicaoAnterior) {
            // The old batch closes before AbreLote clears the counters and sums its trailer
            // reports. The first batch has none to close.
            if (!condicaoAnterior.empty()) FechaLote();
            if (!AbreLote(limites)) return;
            condicaoAnterior = condicao;
        }
        if (limites.RegistrosLote <= 0) {
            EscreveRegistrosDaLinha();
        } else {
            // A row's records are not parted between two batches: when they would take the
            // batch's numbering past its width, they are taken back and written again at the
            // start of the next batch, which repeats the header.
            const TPosicaoRegistrosBanco antes = PosicaoRegistros();
            EscreveRegistrosDaLinha();
            // With a limit of 5 and 4 details in the batch, a row of 2 reaches 6: it is taken
            // back, the trailer closes the batch at 4, and the next batch starts with those 2. If
            // the batch held no detail before the row, a new one would give no more room, so the
            // row goes on to the refusal below.
            if (FCountDetalheLote > limites.RegistrosLote && antes.DetalheLote > 0) {
                VoltaPosicaoRegistros(antes);
                FechaLote();
                if (!AbreLote(limites)) return;
                EscreveRegistrosDaLinha();
            }
            // Reached over the limit only when the row had a batch to itself, so no split between
            // batches can hold it.
            if (FCountDetalheLote > limites.RegistrosLote) {
                FRecusaLayout = "Os registros do colaborador " + IntToStr(FDaoColaboradores->GetCodCol()) + " - " +
                                Trim(FDaoColaboradores->GetNomCol()) + " passam de " +
                                Milhares(limites.RegistrosLote) + ", o máximo de um lote do layout do banco.";
                return;
            }
        }
        if (passouLinhas()) return;
    }
    // Closes the last batch, which no break follows. GetFinalizarLoteCecred is not asked here,
    // unlike in FechaLote, and a file of a single line gets no batch trailer.
    if (FArquivo->Count() > 1 && FPodeFinalizarLote) {
        linha = GetRegistroTraillerLote();
        if (!linha.empty()) FArquivo->Add(linha);
    }
    // The hook runs before its own line is added, so a trailer that states the number of lines
    // must count itself on top of FArquivo->Count().
    linha = GetRegistroTraillerArquivo();
    if (!linha.empty()) FArquivo->Add(linha);
    // The trailers may have passed the limit after the last row's check. The answer is not needed,
    // because Exporta reads FRecusaLayout.
    passouLinhas();
}

bool TExportacaoBancoPadrao::DeveGerarArquivo() const {
    // The first three kinds ask for a minimum number of lines, whichever records they are; the
    // last asks for an opened batch instead, even one without a header line.
    switch (FTipoExportacao) {
        case teSimples: return FArquivo->Count() >= 1;
        case teHeaderArquivo: return FArquivo->Count() >= 2;
        case teHeaderArquivoeLote: return FArquivo->Count() >= 3;
        case teHeaderArquivoLoteCabecalho: return FCountLote >= 1;
    }
    return false;
}

std::string TExportacaoBancoPadrao::GetCaminhoArquivo() {
    namespace fs = std::filesystem;
    std::string nome = GetNomeArquivo();
    std::string caminho = FedArquivo;
    std::error_code ec;
    // With the error code, a path that does not exist answers false instead of throwing, so
    // without a final slash it is taken as the file's name. An empty path gives the bare file
    // name, relative to the current folder.
    const bool pasta = caminho.empty() || caminho.back() == '/' || caminho.back() == '\\' ||
                       fs::is_directory(fs::path(caminho), ec);
    if (pasta) caminho = (fs::path(caminho) / nome).string();
    if (GetGerarArquivoPensao()) {
        fs::path p(caminho);
        // Only this exact name is replaced: "pag/ExpBanco.txt" becomes "pag/ExpBancopensao.txt",
        // which keeps the two runs from writing over each other. A name chosen by the host or the
        // writer stays.
        if (p.filename() == "ExpBanco.txt") caminho = (p.parent_path() / "ExpBancopensao.txt").string();
    }
    return caminho;
}

std::string TExportacaoBancoPadrao::SalvaArquivo() {
    const std::string caminho = GetCaminhoArquivo();
    FArquivo->LineBreak = "\r\n";
    // Some files must end at the last character of the last record, with no CR LF after it; the
    // flag selects that.
    FArquivo->TrailingLineBreak = !FSalvarArquivoSemLinhaFinal;
    try {
        FArquivo->SaveToFile(caminho);
    } catch (const EGravacaoNaoConfirmada& e) {
        // The file is in place, but the disk did not confirm it: said as it is, not as nothing written.
        return e.Message;
    } catch (const EStreamError& e) {
        // A missing folder is the path not found; a full disk or a refused write says so.
        if (CaminhoInexistente(e.ErrorCode))
            return "O sistema não encontrou o caminho informado. A exportação não foi realizada!";
        return e.Message + " A exportação não foi realizada!";
    }
    // Set after the save alone, so an empty CaminhoSalvo goes with each of the messages returned
    // above.
    FCaminhoSalvo = caminho;
    return std::string();
}

bool TExportacaoBancoPadrao::Exporta() {
    // A code the screen cannot offer reaches no statement.
    if (!TipoCalculoBancoValido(FTipoCalculo)) {
        Mostra("Tipo de cálculo inválido (" + IntToStr(FTipoCalculo) + "). A exportação não foi realizada!");
        // Leaves before InicializaExportacao, so the lines and counters of an earlier run are
        // still there; just the final message is new.
        return false;
    }
    // The situation and the provisions pay nobody: the readers have no rows for them.
    if (!FExportaApenasColab && !TipoCalculoBancoComLinhas(FTipoCalculo) && FInconsistencia)
        FInconsistencia->Add_Informativo("O tipo de cálculo " + GetTipoCalcStr() +
                                         " não tem pagamento a exportar: situações e provisões não são pagas ao "
                                         "colaborador.");
    bool gerou = false;
    std::string falhaGravacao;
    FRecusaLayout.clear();
    try {
        InicializaExportacao();
        Status("Gerando arquivo", 50);
        // The test follows the reader that will be walked. Without rows no record hook is called,
        // not even the one for the file header.
        const bool temLinhas = FExportaApenasColab ? !FDaoColaboradores->IsEmpty() : !FDaoCalculos->IsEmpty();
        if (temLinhas) ExportacaoHeaderArquivoLote();
        // A file the layout cannot hold is neither saved nor kept in part.
        if (!FRecusaLayout.empty()) FArquivo->Clear();
        // The refusal is tested apart from the line count, because FCountLote survives the
        // clearing of the list and could still satisfy DeveGerarArquivo.
        gerou = FRecusaLayout.empty() && DeveGerarArquivo();
        if (gerou) {
            // The writer's last chance to change the lines, with the readers still loaded. The
            // layout limits are not checked again afterwards.
            BeforeSalveFile();
            falhaGravacao = SalvaArquivo();
        }
    } catch (...) {
        // The readers are released on this path too, and the exception goes on unchanged to the
        // caller.
        FinalizaExportacao();
        throw;
    }
    // From here on the readers are null; the messages below must not depend on them.
    FinalizaExportacao();
    if (!FRecusaLayout.empty()) {
        Mostra(FRecusaLayout + " A exportação não foi realizada!");
        return false;
    }
    if (!falhaGravacao.empty()) {
        Mostra(falhaGravacao);
        return false;
    }
    // Recorded errors take over the final message but not the result: the file may have been
    // saved, and the method then still answers true.
    const bool erros = FInconsistencia && FInconsistencia->CountErros() > 0;
    // When alimony is selected and this is not the alimony run, success is not announced and
    // MensagemFinal stays empty.
    const bool pensaoSegue = GetSelecionadoGerarPensao() && !GetGerarArquivoPensao();
    if (erros) Mostra("Foram encontrados erros na exportação!");
    else if (!gerou)
        Mostra(GetGerarArquivoPensao() ? "Nenhuma informação de pensão para exportar!"
                                       : "Nenhuma informação para exportar!");
    else if (!pensaoSegue) Mostra("Exportação finalizada com sucesso!");
    return gerou;
}

// ---------------------------------------------------------------- formatting

std::string TExportacaoBancoPadrao::GetFormatStr(const std::string& prValue, int prQtd, bool prEsquerda) {
    return prEsquerda ? TString_QEV::GetPreencheEsquerdaCortando(prValue, prQtd, ' ')
                      : TString_QEV::GetPreencheDireitaCortando(prValue, prQtd, ' ');
}

std::string TExportacaoBancoPadrao::GetFormatInt(int64_t prValue, int prQtd) {
    return TString_QEV::GetStrZero(prValue, prQtd);
}

std::string TExportacaoBancoPadrao::GetFormatStrInt(const std::string& prValue, int prQtd) {
    // The digits are separated before the filling, so punctuation takes none of the field's
    // positions.
    return TString_QEV::GetPreencheEsquerdaCortando(TString_QEV::GetRetornaSoNumeros(prValue), prQtd, '0');
}

std::string TExportacaoBancoPadrao::GetFormatData_DDMMYYYY(TDateTime prData) {
    // Zero stands for no date; eight zeros keep the width of the field.
    if (prData.Val == 0) return "00000000";
    return FormatDateTime("ddmmyyyy", prData);
}

std::string TExportacaoBancoPadrao::GetFormatValor(Currency prValor, int prQtd) {
    // cents, half away from zero
    const int64_t raw = prValor.Raw();
    // Raw holds ten-thousandths. 12.345 is 123450, and (123450 + 50) / 100 = 1235 cents. The sign
    // is taken off first because integer division cuts toward zero: adding 50 to -123450 directly
    // would give -1234 instead of -1235.
    const int64_t centavos = raw >= 0 ? (raw + 50) / 100 : -((-raw + 50) / 100);
    return TString_QEV::GetStrZero(centavos, prQtd);
}

TDateTime TExportacaoBancoPadrao::fGetNow() const {
    // A fixed clock for this code: whatever a writer stamps through fGetNow comes out the same in
    // each run. Code that calls Now directly would lose that.
    if (FCodPersonalizacao == 50) return EncodeDateTime(2021, 1, 1, 1, 1, 1, 0);
    return Now();
}

std::string TExportacaoBancoPadrao::GetTipoCalcStr() const {
    // The texts are not unique: 1 and 15 share "PGTO", and 7 and 16 share the complementary form,
    // which for March 2024 is "CPL032024". They cannot be turned back into a code.
    switch (FTipoCalculo) {
        case 0: return "TODOS";
        case 1: return "PGTO";
        case 2: return "FERIAS";
        case 3: return "ADTO13";
        case 4: return "13SAL";
        case 5: return "COMP13";
        case 6: return "ADTO";
        case 7: return "CPL" + FormatDateTime("mmyyyy", FedData);
        case 8: return "PLR";
        case 9: return "RESCISAO";
        case 10: return "SITUACAO";
        case 11: return "FERPROV";
        case 12: return "13PROV";
        case 13: return "PRO13FER";
        case 14: return "RESCCOMP";
        case 15: return "PGTO";
        case 16: return "CPL" + FormatDateTime("mmyyyy", FedData);
    }
    return "";
}

// ---------------------------------------------------------------- the current row's pay items

void TExportacaoBancoPadrao::PosicionaPrimeiraVerba() {
    if (!FExportaHolerite || !FDaoVerbas || !FDaoCalculos) return;
    // Each stored calculation by its own key, so two calculations of one employee in a run never
    // share their items.
    if (!FDaoVerbas->Posiciona(FDaoCalculos->GetChave())) {
        // not found: stand past the end so that no item belongs to the row
        FDaoVerbas->Last();
        if (!FDaoVerbas->Eof()) FDaoVerbas->Next();
    }
}

bool TExportacaoBancoPadrao::PertenceAoCalculo() {
    if (!FExportaHolerite || !FDaoVerbas || !FDaoCalculos || FDaoVerbas->Eof()) return false;
    // The walks stop at the first item with another key, so they rely on the items of one
    // calculation lying together.
    return FDaoVerbas->GetChave() == FDaoCalculos->GetChave();
}

// Moves the cursor of FDaoVerbas and leaves it after the row's items. A writer in the middle of
// its own walk over them has to reposition afterwards.
Currency TExportacaoBancoPadrao::GetValorProventos() {
    Currency total;
    if (!FExportaHolerite) return total;
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next())
        if (FDaoVerbas->GetTipoCodVerba() == 0) total += FDaoVerbas->GetValor();
    return total;
}

// The same walk for type 1. Items of types other than 0 and 1 enter neither sum, and the
// deductions are added as stored, with no change of sign.
Currency TExportacaoBancoPadrao::GetValorDescontos() {
    Currency total;
    if (!FExportaHolerite) return total;
    for (PosicionaPrimeiraVerba(); !FDaoVerbas->Eof() && PertenceAoCalculo(); FDaoVerbas->Next())
        if (FDaoVerbas->GetTipoCodVerba() == 1) total += FDaoVerbas->GetValor();
    return total;
}

bool TExportacaoBancoPadrao::TemRescisao() {
    // A selection without this column means no termination; the field is read only once it is
    // known to exist.
    if (!FDaoCalculos || !FDaoCalculos->TemCampo("BDDATARESC")) return false;
    return !FDaoCalculos->FN("BDDATARESC").IsNull();
}

std::string TExportacaoBancoPadrao::GetMensagem() {
    if (!FDaoCalculos || !FDAOMensagens || !FDAOMensEmp || FDaoCalculos->GetCodCol() <= 0) return "";
    const int emp = FDaoCalculos->GetCodEmp(), col = FDaoCalculos->GetCodCol();
    std::string s;
    auto junta = [&](TLancamentoMensagensMGR* prDao, bool prPorColaborador) {
        // In runs without payslips the message readers were never selected, and the text stays
        // empty.
        if (!prDao->Active() || prDao->IsEmpty()) return;
        // The search stands on the first match and the loop reads on while the key holds, so the
        // messages of one key must be neighbours.
        const bool achou = prPorColaborador ? prDao->SearchKey("BDCODEMP;BDCODCOL", {Variant(emp), Variant(col)})
                                            : prDao->SearchKey("BDCODEMP", {Variant(emp)});
        if (!achou) return;
        for (; !prDao->Eof() && prDao->FN("BDCODEMP").AsInteger() == emp &&
               (!prPorColaborador || prDao->FN("BDCODCOL").AsInteger() == col);
             prDao->Next()) {
            TField& f = prDao->FN("BDTXTMEN");
            const std::string t = f.IsNull() ? std::string() : Trim(f.AsString());
            if (t.empty()) continue;
            s += (s.empty() ? "" : " - ") + t;
        }
    };
    // The company's messages come before the employee's: "Boas festas" and "Feliz aniversário"
    // give "Boas festas - Feliz aniversário".
    junta(FDAOMensEmp, false);
    junta(FDAOMensagens, true);
    return s;
}

std::string TExportacaoBancoPadrao::GetCodOperacaoCaixa() {
    // Without a loaded reader the type is 0, which falls to "001" like the other types with no
    // case here.
    const int tipo = FDaoColaboradores ? FDaoColaboradores->GetTipoCTACol() : 0;
    if (tipo == 1) return "013";
    if (tipo == 2) return "037";
    return "001";
}

// ---------------------------------------------------------------- layout documentation

TClientDataSetMem* TExportacaoBancoPadrao::GetLayout() { return DataSetLayout(); }

TClientDataSetMem* TExportacaoBancoPadrao::DataSetLayout() {
    // Built on first use and owned by this object. Its rows stay between calls, so a writer that
    // documents the same table twice would get each field twice.
    if (!FLayout) {
        FLayout = std::make_unique<TClientDataSetMem>();
        FLayout->AddFieldDef("bdregistro", ftCurrency);
        FLayout->AddFieldDef("bdChave", ftInteger);
        FLayout->AddFieldDef("bdCampo", ftString, 200);
        FLayout->AddFieldDef("bdSignificado", ftString, 400);
        FLayout->AddFieldDef("bdInicio", ftInteger);
        FLayout->AddFieldDef("bdFim", ftInteger);
        FLayout->AddFieldDef("bdQuantidade", ftInteger);
        FLayout->AddFieldDef("bdTipo", ftString, 30);
        FLayout->AddFieldDef("bdObservacao", ftString, 10000);
        FLayout->CreateDataSet();
        // Orders the fields by record kind and, inside each, by the order in which they were
        // added.
        FLayout->SetIndexFieldNames("bdregistro;bdChave");
    }
    return FLayout.get();
}

void TExportacaoBancoPadrao::AddCampoLayout(double prRegistro, const std::string& prCampo,
                                            const std::string& prSignificado, int prInicio, int prFim,
                                            int prQuantidade, const std::string& prTipo,
                                            const std::string& prObservacao, bool prUsarPadrao) {
    TClientDataSetMem* ds = DataSetLayout();
    // A kind such as 3.1 has no exact double. Rounded to the fixed decimals of Currency, equal
    // kinds compare equal in the count below.
    const Currency registro = Currency::FromRaw(std::llround(prRegistro * Currency::Scale));
    int chave = 0;
    // Counts the fields the record already has, so the numbering restarts for each kind: after two
    // fields of a record, the next gets 3.
    for (ds->First(); !ds->Eof(); ds->Next())
        if (ds->FieldByName("bdregistro").AsCurrency() == registro) ++chave;
    ds->Append();
    ds->FieldByName("bdregistro").SetAsCurrency(registro);
    ds->FieldByName("bdChave").SetAsInteger(chave + 1);
    ds->FieldByName("bdCampo").SetAsString(prUsarPadrao ? FormataTextoLayoutBanco(prCampo) : prCampo);
    ds->FieldByName("bdSignificado").SetAsString(prUsarPadrao ? FormataTextoLayoutBanco(prSignificado) : prSignificado);
    ds->FieldByName("bdInicio").SetAsInteger(prInicio);
    ds->FieldByName("bdFim").SetAsInteger(prFim);
    ds->FieldByName("bdQuantidade").SetAsInteger(prQuantidade);
    ds->FieldByName("bdTipo").SetAsString(prTipo);
    ds->FieldByName("bdObservacao").SetAsString(prUsarPadrao ? FormataTextoLayoutBanco(prObservacao) : prObservacao);
    ds->Post();
}

TClientDataSetMem* TExportacaoBancoPadrao::NovoRegistrosLayout() {
    // Destroys the previous list, so a pointer obtained from an earlier call is no longer valid.
    FRegistrosLayout = std::make_unique<TClientDataSetMem>();
    FRegistrosLayout->AddFieldDef("bdregistro", ftCurrency);
    FRegistrosLayout->AddFieldDef("Descricao", ftString, 100);
    FRegistrosLayout->CreateDataSet();
    FRegistrosLayout->SetIndexFieldNames("bdregistro");
    return FRegistrosLayout.get();
}

void TExportacaoBancoPadrao::AddRegistroLayout(TClientDataSetMem* prLista, double prRegistro,
                                               const std::string& prDescricao) {
    prLista->Append();
    // Rounded as in AddCampoLayout, so that a record kind has the same value in both tables.
    prLista->FieldByName("bdregistro").SetAsCurrency(Currency::FromRaw(std::llround(prRegistro * Currency::Scale)));
    prLista->FieldByName("Descricao").SetAsString(prDescricao);
    prLista->Post();
}

// The base list is empty, so GetExisteLayoutDisponivel answers false until a writer overrides
// this.
TClientDataSetMem* TExportacaoBancoPadrao::GetRegistrosLayout() { return NovoRegistrosLayout(); }

bool TExportacaoBancoPadrao::GetExisteLayoutDisponivel() {
    // Goes through the virtual method, so merely asking can rebuild the list and invalidate one
    // fetched before.
    TClientDataSetMem* ds = GetRegistrosLayout();
    return ds && !ds->IsEmpty();
}

}  // namespace ondrel
