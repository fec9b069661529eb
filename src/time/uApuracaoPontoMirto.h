#pragma once
// The month evaluation on the database: the engine's sixteen hooks read each employee's rules,
// schedules, punches, corrections, leaves, vacations, holidays and absences; the evaluated month
// is stored as a time sheet, posted to the entry sheet or deleted. Each write operation runs in
// one transaction: a failure leaves every table as it was and raises the database's message.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "time/uApuracaoPonto.h"

namespace ondrel {

class TVerbasEmpresaMGR;
class TFaltasMGR;
class TFaltasItensMGR;
class TVerbasMGR;
class TSitColMGR;
class TFeriasMGR;
class TFeriadosMGR;
class TKRHP_EMP_PONTOMGR;
class TKRHP_EMP_PONTO_HORAMGR;
class TKRHP_EMP_PONTO_VERBAMGR;
class TKRHP_EMP_PONTO_MANUALMGR;
class TLogEvent;
class TRH_COL_VINCMGR;
class TRH_COL_VINCDIAMGR;
class TQHDiasMGR;
class TQHHorarioMGR;
class TTEMPRESAS_REFMGR;
class TCidadeMGR;
class TKRH_EMP_TINTERMITENTEMGR;
class TKRH_EMP_TINTERMITENTE_QHDIASMGR;
class TInconsistencias_QEV;
class TDAOFactory;

// Origin of a stored time sheet.
enum TOrigemPonto { opNenhum = 0, opApuracao = 1, opImportacao = 2, opKalvo = 3, opAuto = 4 };
int OrigemPontoToInt(TOrigemPonto prOrigem);
TOrigemPonto IntToOrigemPonto(int prValor);
std::string OrigemPontoToStr(TOrigemPonto prOrigem);

// Origins whose punches keep their origin when a month is deleted and stored again; empty unless
// the host fills it.
extern std::set<TOrigemPonto> C_ORIGEM_PONTO_MIGRACAO;

// Origin code of every row the evaluation writes in other tables.
inline constexpr int C_CODTIPO_PONTO = 203;

// The rules of the employee's month, read from the time rules of the company and union.
class TConfigPontoMirto : public TConfigPontoQEV {
public:
    TConfigPontoMirto(TComponent* AOwner, int prEmpresa, int prSindicato, int prCodCol, int prRef);
    ~TConfigPontoMirto() override;
    std::string ClassName() const override { return "TConfigPontoMirto"; }

    TVerbasEmpresaMGR* FDAOVerbaEmp = nullptr;   // owned
    int FColaborador = 0;
    int FCompetencia = 0;
    bool FConfigurada = false;
    TTipoDSRFalta FTipoDSRDia = tdfNenhuma;
    TTipoDSRFalta FTipoDSRHor = tdfNenhuma;
    TTipoDSRFalta FTipoDSRPer = tdfNenhuma;

    bool fEmpresaConfigurada() const override { return FConfigurada; }
    // Whether the company keeps hour amounts as hours and minutes (H.MM) in the month.
    static bool RefHorEmp(int prEmpresa, int prCompetencia);
    bool RefHorEmp() const { return RefHorEmp(wEmpresa, FCompetencia); }
    void CarregaDados();
};

// A batch of evaluations (the host evaluating a whole company): while an object lives, the time
// rules of a company, union and month and the company's absence and rest pay items of a kind of
// worker are read once and shared by the engines created meanwhile. Without one every engine
// reads its own.
class TLoteApuracaoPonto {
public:
    TLoteApuracaoPonto();
    ~TLoteApuracaoPonto();
    TLoteApuracaoPonto(const TLoteApuracaoPonto&) = delete;
    TLoteApuracaoPonto& operator=(const TLoteApuracaoPonto&) = delete;

    struct TDados;
    std::unique_ptr<TDados> FDados;

private:
    TLoteApuracaoPonto* FAnterior;
};

// A day of the evaluation with its stored sheet key.
class TDataPontoMirto : public TDataPonto {
public:
    explicit TDataPontoMirto(TApuracaoPonto* prCalcPonto) : TDataPonto(prCalcPonto) {}
    std::string ClassName() const override { return "TDataPontoMirto"; }
    int64_t FCodPonto = 0;   // KRHP_EMP_PONTO key, 0 when the day has no row
    bool FTemFolga = false;  // a day off: its first punch carries the type Folga
};

// The manual punch corrections of one evaluation, indexed by current and by former time.
class TListaPontoManual : public TComponent {
public:
    explicit TListaPontoManual(TComponent* AOwner);
    ~TListaPontoManual() override;
    std::string ClassName() const override { return "TListaPontoManual"; }

    void Clear();
    int Count() const { return FListaAtu.Count(); }
    // The correction at a position of the main index.
    TPontoManual* Get(int prIndice) const;
    void Delete(int prIndex, bool prFree);
    void Delete(TPontoManual* prObj);
    // Records that the punch of column prColuna of the date moved from prHoraAnt to prHoraAtu.
    void SetAlteracao(TDateTime prData, int prColuna, const std::string& prHoraAnt, const std::string& prHoraAtu,
                      const std::string& prObservacao);
    int Pesquisa(const TPontoManual* prObj) const;
    int Pesquisa(TDateTime prData, int prColuna) const;
    int PesquisaAntigo(TDateTime prData, const std::string& prHoraAnt) const;

    std::string FDataInicial, FDataFinal;

private:
    int InternalAdd(TPontoManual* prObj);
    void InternalRemove(TPontoManual* prObj);
    int InternalPesquisa(TDateTime prData, int prColuna, const std::string& prHoraAtu,
                         const std::string& prHoraAnt) const;

    std::vector<std::unique_ptr<TPontoManual>> FItems;
    TStringList FSLHoraAnt;   // "yyyymmdd;former time" -> correction
    TStringList FListaAtu;    // sorted: "yyyymmdd=column;current^former" -> correction
};

// The web product's upload of an evaluation. The web layer registers its implementation; without
// one nothing is sent.
class TUploadApuracaoPonto {
public:
    virtual ~TUploadApuracaoPonto() = default;
    virtual void SetOrigem(const std::string& prOrigem) = 0;
    virtual void SetTotaisVerbasAgrupadas(TClientDataSet* prTotais) = 0;
    // The engine's message list, which the upload adds its result to.
    virtual void SetMensagens(TStrings* prMensagens) = 0;
    virtual void AddApuracao(int prCodEmp, int prCodCol, int prRefPonto, bool prOficial,
                             const std::string& prEmpCol, TDateTime prDataPrevia) = 0;
    virtual void GravaTabelaKalvoSocial() = 0;
    virtual void Clear() = 0;
};
using TFabricaUploadApuracaoPonto = std::function<std::unique_ptr<TUploadApuracaoPonto>(TComponent*)>;
void RegistraUploadApuracaoPonto(TFabricaUploadApuracaoPonto prFabrica);

class TApuracaoPontoMirto : public TApuracaoPonto {
public:
    // prReferencia "MM/AAAA" or "AAAAMM"; prLogEvent (may be none) is the host's, not owned.
    TApuracaoPontoMirto(TComponent* prOwner, int prEmpresa, int prFuncionario, const std::string& prReferencia,
                        TLogEvent* prLogEvent = nullptr);
    ~TApuracaoPontoMirto() override;
    std::string ClassName() const override { return "TApuracaoPontoMirto"; }

    // ---- loading
    void CarregaPonto();
    void CarregaPontoSoDoArquivo();
    TDataPontoMirto* FindDataPontoCod(int64_t prCodPonto) const;
    std::string ValorFormatado(int prVerba, Currency prValor);
    bool RetornaRefHorEmp();

    // ---- storing, posting, deleting
    bool GravaPonto(TOrigemPonto prOrigem, bool prSobrepor);
    void LancaPonto(TOrigemPonto prOrigem);
    void ExcluiPonto(TOrigemPonto prOrigem);
    void InternalExcluiPonto(TOrigemPonto prOrigem, bool prFaltas, bool prLog);
    void GravaDiasZerados(TOrigemPonto prOrigem, const std::string& prReferencia);

    // ---- hooks
    void CadastraFaltas(int prCodEmp, int prCodFun, TStringList& prDias) override;
    void AjustaFaltas(int prCodEmp, int prCodCol, Currency prHorasExtras) override;
    TConfigPontoQEV* CarregaDadosConfig(int prCodEmp, int prCodFun, const std::string& prAnoMes) override;
    TDadosVerbaPonto* CarregaDadosVerba(int prCodEmp, int prCodFun, int prVerba, const std::string& prAnoMes) override;
    TDadosFuncPonto* CarregaDadosFun(int prCodEmp, int prCodFun, const std::string& prAnoMes) override;
    TDadosQuadroDiaPonto* CarregaDadosQuadro(int prCodEmp, int prCodFun, int prQuadro, TDateTime prData) override;
    void ListaEscala(std::vector<TDadosEscalaPonto>& prEscalas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                     TDateTime prDataFim) override;
    void ListaPontoGravado(std::vector<THorarioPonto>& prPeriodos, int prCodEmp, int prCodFun, TDateTime prDataIni,
                           TDateTime prDataFim) override;
    void ListaSituacao(std::vector<TSitFerPonto>& prPeriodos, int prCodEmp, int prCodFun, TDateTime prDataIni,
                       TDateTime prDataFim) override;
    void ListaFerias(std::vector<TSitFerPonto>& prPeriodos, int prCodEmp, int prCodFun, TDateTime prDataIni,
                     TDateTime prDataFim) override;
    void ListaManual(std::vector<TPontoManual>& prAlteracoes, int prCodEmp, int prCodFun, TDateTime prDataIni,
                     TDateTime prDataFim) override;
    void ListaDescSemanal(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                          TDateTime prDataFim) override;
    void ListaFeriadoEmpCC(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                           TDateTime prDataFim) override;
    void ListaFeriadoFun(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                         TDateTime prDataFim) override;
    void ListaFaltas(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                     TDateTime prDataFim) override;
    void ListaFolga(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                    TDateTime prDataFim) override;

    // ---- cached selects: each runs again only when its key changes
    void DAOVinc_Select(int prCodEmp, int prCodFun, int prRef);
    void DAOVincDia_Select(int prCodEmp, int prCodFun, TDateTime prData);
    void DAOQHDias_Select(int prCodPlano, int prCodQuadro);
    void DAOQHHorario_Select(int prCodQHH);
    void DAOEmpRef_Select(int prCodEmp, int prRef);
    void DAOCidade_Select(int prCidade);
    void DAOCalcInterm_Select(int prCodEmp, int prCodFun, TDateTime prDataIni, TDateTime prDataFim);
    void DAOQHDiasInterm_Select(int prCodEmp, int prCodFun, int prContrato);

    // Every statement the engine runs in its own write transactions goes to this observer when
    // one is set (tests follow what a write runs).
    static void SetObservadorComandos(std::function<void(const std::string&)> prObservador);

    // ---- fields
    TFaltasMGR* FDAOFaltas = nullptr;
    TFaltasItensMGR* FDAOFaltasItens = nullptr;
    TVerbasMGR* FDAOVerbas = nullptr;
    TSitColMGR* FDAOSitCol = nullptr;
    TFeriasMGR* FDAOFerias = nullptr;
    TFeriadosMGR* FDAOFeriados = nullptr;
    TKRHP_EMP_PONTOMGR* FDAOPonto = nullptr;
    TKRHP_EMP_PONTO_HORAMGR* FDAOPontoHora = nullptr;
    TKRHP_EMP_PONTO_VERBAMGR* FDAOPontoVerba = nullptr;
    TKRHP_EMP_PONTO_MANUALMGR* FDAOPontoManual = nullptr;
    TLogEvent* FLogEvent = nullptr;
    TRH_COL_VINCMGR* FDAOVinc = nullptr;
    std::string FChaveVinc;
    TRH_COL_VINCDIAMGR* FDAOVincDia = nullptr;
    std::string FChaveVincDia;
    TQHDiasMGR* FDAOQHDias = nullptr;
    std::string FChaveQHDias;
    TQHHorarioMGR* FDAOQHHorario = nullptr;
    std::string FChaveQHHorario;
    TTEMPRESAS_REFMGR* FDAOEmpRef = nullptr;
    std::string FChaveEmpRef;
    TCidadeMGR* FDAOCidade = nullptr;
    std::string FChaveCidade;
    TKRH_EMP_TINTERMITENTEMGR* FDAOCalcInterm = nullptr;
    std::string FChaveCalcInterm;
    TKRH_EMP_TINTERMITENTE_QHDIASMGR* FDAOQHDiasInterm = nullptr;
    std::string FChaveQHDiasInterm;
    TStringList FSLPontoOrigem;              // "yyyymmdd" -> origin kept for the date
    TListaPontoManual* FListPontoManual = nullptr;
    TInconsistencias_QEV* FInconsistencias = nullptr;
    TDateTime FDataDaTransferencia;
    bool FTemTransferencia = false;
    bool FApuraOficial = false;
    TDateTime FDataApuPrevia;
    TStringList FMsgKalvo;
    TClientDataSet* FTotaisVerbasAgrupadas = nullptr;   // set by the host

private:
    struct TEstadoCarga;
    std::unique_ptr<TEstadoCarga> FCarga;
    bool Intermitente() const;
    TTipoSitFer fClasseDoDia(TDateTime prData, TDadosEscalaPonto* prEscala, bool& prFolga);
    void CriaFolgaData(TDataPontoMirto* prDia, bool prTemLinha, bool prComNota);
    void InternalListaFeriados(TStringList& prDatas, TDateTime prDataIni, TDateTime prDataFim);
    void InternalSelecionaFeriados(TStringList& prDatas, TDateTime prDataIni, TDateTime prDataFim);
    void ExcluiPontoNaTransacao(class TTransacaoPonto& prTr, TOrigemPonto prOrigem, bool prFaltas, bool prLog);
    int fMinutosBetween(TDateTime prData);
};

}  // namespace ondrel
