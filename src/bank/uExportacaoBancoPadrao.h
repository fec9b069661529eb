#pragma once
// The bank-file engine: every bank file (salary credits, payslips, remittances) is a subclass that
// overrides the record hooks; Exporta loads the run's data once through the four readers, walks
// the calculation rows (or the employees), asks the hooks for each line, keeps the counters and
// sums of the file and of the batch, and saves the lines in Windows-1252 with CR LF. A writer whose
// layout numbers its records in fields of fixed width declares what those fields hold
// (GetLimitesLayout): the engine then keeps each row's records in one batch, opening the next
// batch before a row that would pass the batch's numbering, and refuses a file that cannot hold
// its lines or its batches, saving nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uClientDataSetMem.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

class TDaoColaboradorBanco;
class TDaoEmpresaBanco;
class TDaoVerbaBanco;
class TDaoCalculoBanco;
struct TFiltroBanco;
class TDependentesColMGR;
class TLancamentoMensagensMGR;


// The kinds of calculation the bank-file screen offers (FTipoCalculo), by their codes.
enum TTipoCalculoBanco {
    tcbTodos = 0, tcbFolha = 1, tcbFerias = 2, tcbAdto13 = 3, tcb13Sal = 4, tcbComp13 = 5, tcbAdto = 6,
    tcbComplementar = 7, tcbPLR = 8, tcbRescisao = 9, tcbSituacao = 10, tcbFerProv = 11, tcb13Prov = 12,
    tcbPro13Fer = 13, tcbRescComp = 14, tcbFolhaIntermitente = 15, tcbComplementarIntermitente = 16
};

// The most a layout's numbering fields can hold (0: no limit): the detail records of one batch
// (their sequence number), the batches of a file (the batch number) and the lines of a file (the
// file trailer's count).
struct TLimitesLayoutBanco {
    int RegistrosLote = 0;
    int Lotes = 0;
    int LinhasArquivo = 0;
};

class TExportacaoBancoPadrao : public TComponent {
public:
    explicit TExportacaoBancoPadrao(TComponent* AOwner = nullptr);
    ~TExportacaoBancoPadrao() override;
    std::string ClassName() const override { return "TExportacaoBancoPadrao"; }

    // Runs the export: loads the data, writes the lines, saves them to the file of the screen's
    // path. Answers whether the lines qualified as a file and were saved.
    bool Exporta();
    // Opens the bank's complementary-data form (by class name over the class registry) and
    // answers whether it allows the run; without a form, or with no form registered under the
    // name, the properties the host set stand and the run goes on.
    bool PodeIniciarExportacao();

    // ---- the record hooks, with their defaults
    virtual std::string GetRegistroHearderArquivo() { return ""; }
    virtual std::string GetRegistroHearderLote() { return ""; }
    virtual std::string GetRegistroDetalhe() { return ""; }
    virtual std::string GetRegistroTraillerLote() { return ""; }
    virtual std::string GetRegistroTraillerArquivo() { return ""; }
    virtual void RegistrosAuxiliares() {}
    virtual std::string GetCondicaoQuebraLote() { return ""; }
    virtual bool GetFinalizarLoteCecred() { return true; }
    virtual std::string GetNomeFormComplementar() { return ""; }
    virtual void BeforeSalveFile() {}
    virtual void AfterAddRegistroHearderArquivo(TStringList& prArquivo, int& prCountRegArquivo) {}
    virtual void AfterAddRegistroHearderLote(TStringList& prArquivo, int& prCountRegArquivo, int& prCountRegLote) {}
    virtual void AfterAddRegistroDetalhe(TStringList& prArquivo, int& prCountRegArquivo) {}
    virtual std::string GetMensagem();
    virtual std::string GetNewSequencialHeader() { return ""; }
    virtual std::string GetNomeArquivo() { return "ExpBanco.txt"; }
    virtual bool ExportaDoc() { return true; }
    virtual TClientDataSetMem* GetRegistrosLayout();
    virtual TClientDataSetMem* GetLayout();
    virtual std::string GetObservacaoLayout() { return ""; }
    virtual bool GetSelecionadoGerarPensao() { return false; }
    virtual bool GetGerarArquivoPensao() { return FGerarArquivoPensao; }
    virtual bool GetIndicativoTED() { return FIndicativoTed; }
    virtual std::string GetCodOperacaoCaixa();
    virtual bool FazFiltroPeloCodigoFebrabanEmpresa() { return true; }
    // The widths of the layout's numbering fields; by default none is limited.
    virtual TLimitesLayoutBanco GetLimitesLayout() { return {}; }

    bool GetExisteLayoutDisponivel();
    bool DeveGerarArquivo() const;

    // ---- formatting helpers
    static std::string GetFormatStr(const std::string& prValue, int prQtd, bool prEsquerda);
    static std::string GetFormatInt(int64_t prValue, int prQtd);
    static std::string GetFormatStrInt(const std::string& prValue, int prQtd);
    static std::string GetFormatData_DDMMYYYY(TDateTime prData);
    TDateTime fGetNow() const;
    std::string GetTipoCalcStr() const;
    // A money amount in cents, rounded, zero-filled to prQtd (a negative amount keeps its "-").
    static std::string GetFormatValor(Currency prValor, int prQtd);

    // ---- the current calculation row's pay items (payslip runs)
    void PosicionaPrimeiraVerba();
    bool PertenceAoCalculo();
    Currency GetValorProventos();
    Currency GetValorDescontos();
    bool TemRescisao();

    // ---- published properties
    bool ExportaHolerite() const { return FExportaHolerite; }
    void SetExportaHolerite(bool v) { FExportaHolerite = v; }
    int Sequencia() const { return FSequencia; }
    void SetSequencia(int v) { FSequencia = v; }
    bool RemessaTeste() const { return FRemessaTeste; }
    void SetRemessaTeste(bool v) { FRemessaTeste = v; }
    int OperacaoLote() const { return FOperacaoLote; }
    void SetOperacaoLote(int v) { FOperacaoLote = v; }
    int OperacaoComprovante() const { return FOperacaoComprovante; }
    void SetOperacaoComprovante(int v) { FOperacaoComprovante = v; }
    const std::string& VersaoLayout() const { return FVersaoLayout; }
    void SetVersaoLayout(const std::string& v) { FVersaoLayout = v; }

    // ---- what the screen sets before the run
    // The company (the screen's company edit, as text: empty for none) and the key of its
    // current account (TEMPRESAS_CTACORRENTE.BDCHAVE). Both reach SQL as integers.
    std::string FedEmpresa;
    int FChaveConta = 1;
    // More companies of a run of employees only (the branches of a card registration): their
    // employees follow those of FedEmpresa; without FedEmpresa the first of them is the run's
    // company. Integers only.
    std::vector<int> FEmpresas;
    // Employees to pay (empty: every one the kind of calculation has).
    std::vector<int> FColaboradores;
    TDateTime FedData;       // reference date (its month and year are the run's competence)
    TDateTime FedDataPgto;   // payment date
    std::string FedArquivo;  // the file, or the folder the file name goes into
    int FTipoCalculo = tcbFolha;
    int FCodBanFebrabanConta = 0;
    bool FExportarDOC = false;
    bool FIndicativoTed = false;
    bool FSegmentoBSelecionado = false;
    bool FOutrosBancos = false;
    bool FGerarSemDadosBanc = false;
    bool FApenasOutrosBancos = false;
    bool FGerarArquivoPensao = false;
    bool FCalculosZerados = false;   // rows whose net is not positive are paid too
    TInconsistencias_QEV* FInconsistencia = nullptr;   // not owned
    // Progress of the run ("Carregando dados", "Gerando arquivo", "Exportando n de m").
    std::function<void(const std::string&, int)> OnStatus;

    // ---- what a run leaves behind (read by the screen and the tests)
    TStringList& Arquivo() { return *FArquivo; }
    const std::string& MensagemFinal() const { return FMensagemFinal; }
    const std::string& CaminhoSalvo() const { return FCaminhoSalvo; }
    int CountRegArquivo() const { return FCountRegArquivo; }
    int CountDetalheArquivo() const { return FCountDetalheArquivo; }
    int CountLote() const { return FCountLote; }
    int CountRegLote() const { return FCountRegLote; }
    int CountDetalheLote() const { return FCountDetalheLote; }
    Currency ValorArquivo() const { return FValorArquivo; }
    Currency ValorLote() const { return FValorLote; }
    int PosHeaderLote() const { return FPosHeaderLote; }
    // The readers of the run in progress (null outside Exporta).
    TDaoColaboradorBanco* DaoColaboradores() const { return FDaoColaboradores; }
    TDaoEmpresaBanco* DaoEmpresa() const { return FDaoEmpresa; }
    TDaoVerbaBanco* DaoVerbas() const { return FDaoVerbas; }
    TDaoCalculoBanco* DaoCalculos() const { return FDaoCalculos; }

    // The competence month of the run (yyyymm of FedData).
    int GetReferencia() const;
    // The file's path: FedArquivo, or GetNomeArquivo inside it when it is a folder; the alimony
    // run's name in place of the default one.
    std::string GetCaminhoArquivo();

protected:
    // The loading steps, open to a writer that loads more.
    virtual void InicializaExportacao();
    virtual void CarregarDados();
    virtual void FinalizaExportacao();
    void ExportacaoHeaderArquivoLote();
    // Names as warnings of the run (FInconsistencia) the months of its employees stored in both
    // forms, whole and split by service taker, which the readers paid once, whole.
    void AvisaMesesEmDuasFormas(const TFiltroBanco& prFiltro);
    // Positions the employee reader on the current calculation row's employee (or provider).
    bool PossicionaDaoAuxiliar();
    void Status(const std::string& prTexto, int prPercentual);
    void AddCampoLayout(double prRegistro, const std::string& prCampo, const std::string& prSignificado, int prInicio,
                        int prFim, int prQuantidade, const std::string& prTipo, const std::string& prObservacao,
                        bool prUsarPadrao = true);
    // One field of a writer's layout table: record, name, meaning, first and last position,
    // type ("N" or "A") and note; the length is the positions'.
    struct TCampoLayoutBanco {
        double Reg;
        const char* Campo;
        const char* Significado;
        int Ini, Fim;
        const char* Tipo;
        const char* Obs;
    };
    // Documents every field of the table, in order, with the standard text formatting.
    template <size_t N>
    void AddCamposLayout(const TCampoLayoutBanco (&prCampos)[N]) {
        for (const TCampoLayoutBanco& c : prCampos)
            AddCampoLayout(c.Reg, c.Campo, c.Significado, c.Ini, c.Fim, c.Fim - c.Ini + 1, c.Tipo, c.Obs);
    }
    // A new list of record kinds; writers append (bdregistro, Descricao) rows.
    TClientDataSetMem* NovoRegistrosLayout();
    void AddRegistroLayout(TClientDataSetMem* prLista, double prRegistro, const std::string& prDescricao);

    bool FExportaHolerite = false;
    bool FExportaDadosAdicCol = false;
    bool FExportaDadosDePara = false;
    bool FExportaApenasColab = false;
    bool FSalvarArquivoSemLinhaFinal = false;
    bool FRemessaTeste = false;
    bool FExportarOutrosTED = false;
    bool FGerarArquivoComPIX = false;
    TTipoExportacaoBanco FTipoExportacao = teSimples;
    bool FPodeFinalizarLote = true;
    bool FFinalizarLoteCecred = true;
    int FOperacaoLote = 0;
    int FOperacaoComprovante = 0;
    int FCodPersonalizacao = 0;
    int FSequencia = 0;
    std::string FVersaoLayout;
    std::string FLogAcaoComplementar;
    bool FPodeExportar = true;

    int FCountRegArquivo = 0;
    int FCountDetalheArquivo = 0;
    int FCountLote = 0;
    int FCountRegLote = 0;
    int FCountDetalheLote = 0;
    Currency FValorArquivo;
    Currency FValorLote;
    int FPosHeaderLote = 0;
    std::unique_ptr<TStringList> FArquivo;

    TDependentesColMGR* FDaoDependentes = nullptr;
    TDaoVerbaBanco* FDaoVerbas = nullptr;
    TDaoCalculoBanco* FDaoCalculos = nullptr;
    TDaoColaboradorBanco* FDaoColaboradores = nullptr;
    TDaoEmpresaBanco* FDaoEmpresa = nullptr;
    TLancamentoMensagensMGR* FDAOMensagens = nullptr;
    TLancamentoMensagensMGR* FDAOMensEmp = nullptr;

private:
    // The counters and sums of the run, and the number of lines, at one moment.
    struct TPosicaoRegistrosBanco {
        int Linhas, RegArquivo, DetalheArquivo, RegLote, DetalheLote;
        Currency ValorArquivo, ValorLote;
    };
    TPosicaoRegistrosBanco PosicaoRegistros() const;
    void VoltaPosicaoRegistros(const TPosicaoRegistrosBanco& prPosicao);
    // The current row's records: its detail line, then the writer's auxiliary records.
    void EscreveRegistrosDaLinha();
    // The batch trailer of the batch in course; the next batch with its header (false, and the
    // run refused, when the file holds no more batches).
    void FechaLote();
    bool AbreLote(const TLimitesLayoutBanco& prLimites);
    // Writes the file whole or not at all; empty when saved, else the refusal the run shows.
    std::string SalvaArquivo();
    TClientDataSetMem* DataSetLayout();
    void Mostra(const std::string& prTexto);
    void LiberaLeitores();
    std::unique_ptr<TClientDataSetMem> FLayout;
    std::unique_ptr<TClientDataSetMem> FRegistrosLayout;
    std::string FMensagemFinal;
    std::string FCaminhoSalvo;
    // Why the layout cannot hold the run's file (empty: it can).
    std::string FRecusaLayout;
};

}  // namespace ondrel
