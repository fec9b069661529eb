#pragma once
// The monthly time-and-attendance evaluation: one employee's schedules and punches of one
// closing period become day classes, absence and overtime minutes, night hours, weekly-rest
// losses and a pay-item card per day and per month. Pure computation: everything from
// outside comes through the sixteen abstract hooks, which a data-bound edition fills.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "time/uTypesPonto.h"

namespace ondrel {

using TArrayOfIntegerPonto = std::vector<int>;

class TApuracaoPonto;

// One overtime-band rule.
class TConfigDetPonto : public TComponent {
public:
    explicit TConfigDetPonto(TComponent* AOwner);
    std::string ClassName() const override { return "TConfigDetPonto"; }
    // Type, threshold, total kind and the nine pay items back to empty; wConfInativa is kept.
    void Clear();

    TTipoHEPonto wTipoHE = hepNenhum;
    std::string wHorasApos;               // "HH:MM": the band takes the overtime beyond this
    TTipoTotalDetPonto wTipoTotal = tdpNenhum;
    int wVerbaUnica = 0;                  // any day
    int wVerbaDescanso = 0;               // rest days
    int wVerbaSeg = 0, wVerbaTer = 0, wVerbaQua = 0, wVerbaQui = 0, wVerbaSex = 0, wVerbaSab = 0;
    int wVerbaDom = 0;
    bool wConfInativa = false;
};

// The time rules that apply to the employee in the evaluated month. A pay item of 0 is not
// configured: nothing is posted to it.
class TConfigPontoQEV : public TComponent {
public:
    explicit TConfigPontoQEV(TComponent* AOwner);
    ~TConfigPontoQEV() override;
    std::string ClassName() const override { return "TConfigPontoQEV"; }

    TStringList wSLPontoDet;             // the TConfigDetPonto details as objects
    bool wDSRSemanaSubsequente = false;  // an absence costs the following week's rest
    bool FIntermitente = false;
    int wEmpresa = 0, wSindicato = 0;
    int wEmpConf = 0, wSinConf = 0;
    int wMinTolFal = 0;
    int wMinTolHe = 0;
    bool wDescFalHe = false;
    std::string wHoraNotIni = "22:00", wHoraNotFim = "05:00";
    int wVerbaFalJustHor = 0, wVerbaFalJustDia = 0;
    int wVerbaFalNJustHor = 0, wVerbaFalNJustDia = 0;
    int wConfigDiaComp = 0;
    int wMinArre = 0;
    int wVerbaDescDSR = 0, wVerbaDescDSRHs = 0, wVerbaDescDSRPer = 0;
    int wVerbaAdicNot = 0, wVerbaAdicNotHE = 0;
    bool wIgnoraAlmoco = false;
    TStringList wListaHENormal, wListaHENoturno, wListaHEDom, wListaHEDomNot;
    bool wPagaHEFeriado = false;
    bool wPagaHEFeriadoProp = false;
    bool wNaoDescFalDiasHE = false;
    bool wNaoDescFalHEDesc = false;
    bool wNaoDescFaltaInter = false;
    bool wDescDiaComp = false;
    int wVerbaInterJornada = 0;
    bool wTolArtigo58 = false;
    bool wAlmocoArt71 = false;
    bool wCalcHENot = false;
    int wVerbaDiaria = 0;
    int wVerbaManual = 0;
    int wVerbaTolerancia = 0;
    int wVerbaHe = 0, wVerbaHeNot = 0, wVerbaHeDom = 0, wVerbaHeDomNot = 0;
    int wVerbaHoraInter = 0;
    bool wRefHorEmp = false;

    bool DSRSemanaSubsequente() const { return wDSRSemanaSubsequente; }
    void SetDSRSemanaSubsequente(bool v) { wDSRSemanaSubsequente = v; }
    bool Intermitente() const { return FIntermitente; }
    void SetIntermitente(bool v) { FIntermitente = v; }
    bool NaoDescFalDiasHE() const { return wNaoDescFalDiasHE; }
    void SetNaoDescFalDiasHE(bool v) { wNaoDescFalDiasHE = v; }

    void ClearPontoDet();
    TConfigDetPonto* AddConfigDet();
    int ConfigDetCount() const { return wSLPontoDet.Count(); }
    TConfigDetPonto* GetConfigDet(int prIdx) const;

    // Whether rules were found for the company (answered by the data-bound configuration).
    virtual bool fEmpresaConfigurada() const = 0;

    // Rebuilds the four overtime pay-item lists from the plain items and the daily bands.
    void AtualizaListaHE();
    TArrayOfIntegerPonto GetListaConfigVerbasHENormal() const;
    TArrayOfIntegerPonto GetListaConfigVerbasHENoturna() const;
    TArrayOfIntegerPonto GetListaConfigVerbasHENormalDomingo() const;
    TArrayOfIntegerPonto GetListaConfigVerbasHENoturnaDomingo() const;
};

// One day of the evaluation period: its punches and its pay-item card.
class TDataPonto : public TObject {
public:
    explicit TDataPonto(TApuracaoPonto* prCalcPonto);
    std::string ClassName() const override { return "TDataPonto"; }

    TApuracaoPonto* wCalcPonto;
    mutable std::string wLastIdxChave;   // pay item of the last card lookup
    mutable int wLastIdxVerba = -1;      // its position, -1 for none
    TDateTime wData;
    TTipoSitFer wTipoSitFer = DiaNormal;
    std::vector<THorarioPonto> wHorarios;    // entry, exit, entry, exit ...
    std::vector<TVerbaPonto> wCartaoPonto;   // one item per pay item
    std::string wObservacoes;
    std::string wCCTomador;
    int wCodConti = 0;
    bool wDiaria = false;
    int wQtdBatHj = 0;

    void pLimpaHorarios() { wHorarios.clear(); }
    // Appends a punch with the day's date, unless prHora is blank and prHoraVazia is false.
    void pCriaHora(const std::string& prHora, uTypesPonto::TTipoFalta prTipoFalta, bool prMarcado, int prOrigem,
                   const std::string& prHoraQuadro, bool prHoraVazia);
    // Builds the punches from the stored ones and the schedule.
    void pCarregaHorario(bool prNaoPuxaArq, bool prCalcSituacaoHoje = false, TDateTime prDataHoje = 0);
    // Copies the stored punches of the date as they are.
    void pCarregaHorarioNaoVazio(bool prNaoPuxaArq);
    // On a day without punches, an empty NaoDesconta punch for each scheduled time.
    void pCriaFolga();
    std::string fTipoDoDia() const;

    void pSomaVerba(int prVerba, Currency prReferencia);
    int fIndVerba(int prVerba) const;
    Currency fRefVerba(int prVerba) const;
    void pZeraVerba(int prVerba);
    int fTotalBatidas() const;
    // Empties the card and the lookup memo.
    void pLimpaCartao();
};

// Rotation position at a date: the work days and rest days still to come.
struct TDataEscalaMes {
    TDateTime wData;
    int wDiasTrab = 0;
    int wDiasFolga = 0;
};

// Scheduled minutes of a day: the flexible hours, or the sum of the periods (across midnight).
int fMinsQuadro(const TDadosQuadroDiaPonto* prDia);

// A sorted "yyyymmdd" list delivered by a hook, with a fast date test.
class TListaDatasPonto {
public:
    TStringList Lista;   // sorted, no duplicates
    TListaDatasPonto() { Lista.SetSorted(true); }
    void Carrega(const TStrings& prDatas);
    bool Contem(TDateTime prData) const;
    bool Contem(const std::string& prChave) const;

private:
    std::unordered_set<int> FChaves;
};

class TApuracaoPonto : public TComponent {
    friend struct TCalculoPonto;

public:
    // prReferencia is "MM/AAAA" or "AAAAMM"; anything else raises an Exception.
    // The hooks are called by pInicializa, which the derived class calls at the end of its
    // constructor (or use CriaApuracao); pCalculaPonto calls it when it has not run.
    TApuracaoPonto(TComponent* prOwner, int prEmpresa, int prFuncionario, const std::string& prReferencia);
    ~TApuracaoPonto() override;
    std::string ClassName() const override { return "TApuracaoPonto"; }

    // Configuration and closing periods (the part of creation that asks the hooks).
    void pInicializa();
    template <class T, class... A>
    static T* CriaApuracao(A&&... args) {
        T* r = new T(std::forward<A>(args)...);
        r->pInicializa();
        return r;
    }

    // ------------------------------------------------------------------ fields
    std::unique_ptr<std::vector<THorarioPonto>> wListaPontoGravado;   // lazy
    std::unique_ptr<TListaDatasPonto> wSLDescSemanal;                 // lazy
    std::unique_ptr<TListaDatasPonto> wSLFeriadoEmpCC;                // lazy
    std::unique_ptr<TListaDatasPonto> wSLFeriadoFun;                  // lazy
    std::unique_ptr<TListaDatasPonto> wSLFaltas;                      // lazy
    std::unique_ptr<TListaDatasPonto> wSLFolga;                       // lazy
    std::unique_ptr<std::vector<TSitFerPonto>> wListaSituacoes;       // lazy
    std::unique_ptr<std::vector<TPontoManual>> wListaManual;          // lazy
    std::unique_ptr<std::vector<TDadosEscalaPonto>> wListaEscala;     // lazy, ascending by start
    std::vector<std::unique_ptr<TDataPonto>> wListaDatas;             // the current period
    TStringList wListaDatasDSR;                                       // "yyyymmdd" added by pAddDataDSR
    std::vector<std::unique_ptr<TDataPonto>> wListaDatasMesAnt;       // the previous period
    std::string wReferencia;     // "MM/AAAA"
    std::string wReferenciaAux;  // "AAAAMM"
    std::string wAAAAMM;         // "AAAAMM"
    std::string wUltRefTrabEscala;
    TDataEscalaMes wUltIniTrabEscala;
    int wEmpresa = 0;
    int wFuncionario = 0;
    int wTirar = 0;
    TDateTime wDataFinal, wDataInicial;
    bool wCalcSituacaoHoje = false;
    TDateTime wDataHoje;
    int wQtdBatHj = 0;
    std::string wFunRef;
    TStringList wFolgas;                      // days off "yyyymmdd"
    TDateTime wDataFinalMesAnt, wDataInicialMesAnt;
    Currency wDSRHorasMesAtual, wDSRDiasMesAtual;
    std::map<int, TObjAuxEscala> wListaDatasEscala;   // rotation memo by date serial
    std::string wHoraIni, wHoraFim;
    std::vector<TDataPonto*> wDatasSemanaDSR;
    bool FSomenteCalcula = false;
    int wIProximoDia = 0;
    std::vector<TVerbaPonto> wCartaoPontoAgr;         // the month card
    TConfigPontoQEV* wConfigPonto = nullptr;          // owned
    TStringList wListaDiasErros;                      // days with an entry and no exit

    // ------------------------------------------------------------------ properties
    const std::string& Referencia() const { return wReferencia; }
    int Empresa() const { return wEmpresa; }
    int Funcionario() const { return wFuncionario; }
    TDateTime DataInicial() const { return wDataInicial; }
    TDateTime DataFinal() const { return wDataFinal; }
    void pSetDataInicial(TDateTime prData);
    void SetDataFinal(TDateTime prData) { wDataFinal = prData; }
    TDateTime DataInicialMesAnt() const { return wDataInicialMesAnt; }
    TDateTime DataFinalMesAnt() const { return wDataFinalMesAnt; }
    void SetDataInicialMesAnt(TDateTime prData) { wDataInicialMesAnt = prData; }
    void SetDataFinalMesAnt(TDateTime prData) { wDataFinalMesAnt = prData; }
    bool CalcSituacaoHoje() const { return wCalcSituacaoHoje; }
    void SetCalcSituacaoHoje(bool v) { wCalcSituacaoHoje = v; }
    TDateTime DataHoje() const { return wDataHoje; }
    void SetDataHoje(TDateTime v) { wDataHoje = v; }
    TStringList& Folgas() { return wFolgas; }
    bool SomenteCalcula() const { return FSomenteCalcula; }
    void SetSomenteCalcula(bool v) { FSomenteCalcula = v; }

    std::string fGetAAAAMM() const { return wAAAAMM; }
    std::string fGetReferencia() const { return wReferencia; }
    int fGetEmpresa() const { return wEmpresa; }
    int fGetFuncionario() const { return wFuncionario; }

    // ------------------------------------------------------------------ hooks
    virtual void CadastraFaltas(int prCodEmp, int prCodFun, TStringList& prDias) = 0;
    virtual void AjustaFaltas(int prCodEmp, int prCodCol, Currency prHorasExtras) = 0;
    virtual TConfigPontoQEV* CarregaDadosConfig(int prCodEmp, int prCodFun, const std::string& prAnoMes) = 0;
    virtual TDadosVerbaPonto* CarregaDadosVerba(int prCodEmp, int prCodFun, int prVerba,
                                                const std::string& prAnoMes) = 0;
    virtual TDadosFuncPonto* CarregaDadosFun(int prCodEmp, int prCodFun, const std::string& prAnoMes) = 0;
    virtual TDadosQuadroDiaPonto* CarregaDadosQuadro(int prCodEmp, int prCodFun, int prQuadro,
                                                     TDateTime prData) = 0;
    virtual void ListaEscala(std::vector<TDadosEscalaPonto>& prEscalas, int prCodEmp, int prCodFun,
                             TDateTime prDataIni, TDateTime prDataFim) = 0;
    virtual void ListaPontoGravado(std::vector<THorarioPonto>& prPeriodos, int prCodEmp, int prCodFun,
                                   TDateTime prDataIni, TDateTime prDataFim) = 0;
    virtual void ListaSituacao(std::vector<TSitFerPonto>& prPeriodos, int prCodEmp, int prCodFun,
                               TDateTime prDataIni, TDateTime prDataFim) = 0;
    virtual void ListaFerias(std::vector<TSitFerPonto>& prPeriodos, int prCodEmp, int prCodFun,
                             TDateTime prDataIni, TDateTime prDataFim) = 0;
    virtual void ListaManual(std::vector<TPontoManual>& prAlteracoes, int prCodEmp, int prCodFun,
                             TDateTime prDataIni, TDateTime prDataFim) = 0;
    virtual void ListaDescSemanal(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                                  TDateTime prDataFim) = 0;
    virtual void ListaFeriadoEmpCC(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                                   TDateTime prDataFim) = 0;
    virtual void ListaFeriadoFun(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                                 TDateTime prDataFim) = 0;
    virtual void ListaFaltas(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                             TDateTime prDataFim) = 0;
    virtual void ListaFolga(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                            TDateTime prDataFim) = 0;
    // The month evaluation.
    virtual void pCalculaPonto(bool prSomenteCalcula);

    // ------------------------------------------------------------------ periods
    void pPeriodoFechamento(const std::string& prReferencia, TDateTime& prDataIni, TDateTime& prDataFim);
    void pAjustaPeriodoFechamento(TDateTime& prDataInicial, TDateTime& prDataFinal,
                                  TDateTime& prDataInicialMesAnt, TDateTime& prDataFinalMesAnt);
    TDataEscalaMes fDiaInicioTrabalhoMes(const std::string& prAnoMes, TDateTime prDataIniRegime);

    // ------------------------------------------------------------------ caches
    TDadosVerbaPonto* GetDadosVerbaCache(int prVerba, const std::string& prAnoMes = "");
    TDadosFuncPonto* GetDadosFunCache(const std::string& prAnoMes = "");
    // The schedule of a date; a code below 1 means the assignment valid on the date.
    TDadosQuadroDiaPonto* fQuadroHorario(int prEscala, TDateTime prData);
    void pLimpaCache();

    // ------------------------------------------------------------------ days
    void pAddDataPonto(TDataPonto* prObj, bool prMesAnt = false);   // takes ownership
    void pClearDataPonto();          // the current period's days
    void pClearDataPontoMesAnt();    // the previous period's days
    int fDataPontoCount() const { return int(wListaDatas.size()); }
    TDataPonto* fGetDataPonto(int prIndex) const { return wListaDatas[size_t(prIndex)].get(); }
    TDataPonto* fFindDataPonto(TDateTime prData) const;
    TDataPonto* fFindDataPontoMesAnt(TDateTime prData) const;
    void pAddDataDSR(TDateTime prData);
    void pAddDiasErrados(const std::string& prDataDia);
    void pAddFolga(const std::string& prData);
    void pExcluiFolga(const std::string& prData);
    bool fVerificaFolga(TDateTime prData) const;

    // ------------------------------------------------------------------ calendar
    bool TemDescansoSemanal(TDateTime prData);
    bool TemFeriadoEmpCC(TDateTime prData);
    bool fFeriadoNoDia(TDateTime prData) { return TemFeriadoEmpCC(prData); }
    bool TemFeriadoFun(TDateTime prData);
    bool TemFalta(TDateTime prData);
    bool TemFolga(TDateTime prData);
    TTipoSitFer fPuxaSitFer(TDateTime prData);
    TTipoSitFer fTrabalhaNoDia(TDateTime prData, TDateTime prDataInicEscala = 0);
    bool fDiaTrabalhado(const TDataPonto* prDataPonto);
    bool fHorarioFlexivel(int prEscala = 0);
    bool fTemHorarioNoturnoQuadro();
    int fDiaTolerado(const TDataPonto* prDataPonto);
    // A new sorted list of the "yyyymmdd" rest days lost through absences; the caller owns it.
    std::unique_ptr<TStringList> fDomingosDescontados(bool prFaltasDescDSRHs, const TStrings* prFaltasApuracao,
                                                      const TStrings* prDSRFaltasApuracao,
                                                      bool prApenasFaltasAnterioresApuracao);

    // ------------------------------------------------------------------ stored data
    TDadosEscalaPonto* BuscaEscala(TDateTime prData);
    std::vector<TPontoManual> BuscaManual(TDateTime prData);
    std::vector<THorarioPonto> BuscaPontoGravado(TDateTime prData, bool prCalcSituacaoHoje,
                                                 const TListaPeriodoPonto* prDiaPeriodos);
    bool fVerificaPontoGravado();
    bool fPodeGravarDia(TDateTime prData, bool prSobrepor);
    static bool fVerificaAltHorario(const std::vector<THorarioPonto>& prHorario1,
                                    const std::vector<THorarioPonto>& prHorario2);

    // ------------------------------------------------------------------ month card
    void pTotalizaEventos(const std::vector<TVerbaPonto>& prVerbas, TDateTime prData,
                          const std::string& prCCTomador, int prCodContti);
    int fPesquisaVerba(int prVerba) const;
    void pEliminaVerbaZerada();

    static uTypesPonto::TTipoFalta fTipoFalta(int prValor) { return fIntToTipoFalta(prValor); }
    static int fTipoFaltaTipo(uTypesPonto::TTipoFalta prTipo) { return fTipoFaltaToInt(prTipo); }

    // ------------------------------------------------------------------ overtime and night
    TVerbaHE GetVerbaHE(int prFuncionario, bool prHENoturna, int prMinutos, TDataPonto* prDataPonto,
                        int prMinutosSoma, bool prHEDiaSeguinte, int prMinsHE, int prMinsHENot,
                        int prMinsHeDom, int prMinsHeDomNot);
    bool fVerificaNoturno(int prFuncionario, const std::string& prHora, TDateTime prData,
                          const std::vector<std::string>& prDia, bool prTemHoraFimNot,
                          bool prTemHorarioNoturnoQuadro, bool prDiaTrabalhado, bool prNaoEstaVerificandoHE);
    Currency fConvNorNot(Currency prHoras);
    bool fHorarioAlmoco(TDateTime prData, const std::string& prHora);
    int fMinutosAlmoco(TDateTime prData);

private:
    // Minute-based forms used by the evaluation (a time is minutes of the day, -1 when blank).
    bool fVerificaNoturnoMin(int prHora, TDateTime prData, const std::vector<int>& prDia,
                             bool prTemHoraFimNot, bool prTemHorarioNoturnoQuadro, bool prDiaTrabalhado,
                             bool prNaoEstaVerificandoHE);
    bool fHorarioAlmocoMin(TDateTime prData, int prHora);
    void pCarregaSituacoes();
    void pCarregaPontoGravado();
    TListaDatasPonto& fListaDatas(std::unique_ptr<TListaDatasPonto>& prLista, int prQual);
    int fIndicePontoGravado(TDateTime prData);

    bool FInicializado = false;
    // fDiaInicioTrabalhoMes walked up to the position's date (the date is already taken), as
    // opposed to answering the rotation's own start; and the same for the remembered position.
    bool FPosicaoCalculada = false;
    bool FPosicaoConsumida = false;
    std::string FAnoMesAnterior;
    // The indexes of the days and of the stored punches by date, and the caches of what the hooks
    // gave; defined in uApuracaoPonto.cpp, the one unit that uses them, so that the hash maps
    // weigh on no other unit that includes this header.
    struct TIndicesPonto;
    std::unique_ptr<TIndicesPonto> FIndices;
    int64_t FUltQuadroData = -1;                       // date of the last schedule asked with code < 1
    TDadosQuadroDiaPonto* FUltQuadro = nullptr;
    // Night extension of the day last asked: block boundaries, the date, the extended block.
    std::vector<int> wDiaCacheSL;
    int wDiaCache = 0;
    int wIniHENotCache = -1, wFimHENotCache = -1;
    // The night window and the limits of the schedule last asked by the night test, in minutes.
    struct {
        const TDadosQuadroDiaPonto* q = nullptr;
        int periodos = -1;
        std::string iniTxt, fimTxt;
        int ini = -1, fim = -1;
        int antesInicio = -1, antesTermino = -1, aposInicio = -1, aposTermino = -1;
        int primeiroQuadro = -1;
    } FNoturnoQuadro;
    // Whether the day's worked minutes (a given list) crossed midnight past the night end.
    struct {
        const void* ptr = nullptr;
        size_t n = 0;
        int primeiro = -2;
        int dia = 0;
        bool cruza = false;
    } FCruzaMemo;
};

}  // namespace ondrel
