#pragma once
// Acquisition periods of vacations and the engine that computes them for one employee at a time.
// A period (TPerAqui) is one year of service, or one vacation of it when the period was split into
// several vacations (period start and CodFerias identify it); its per-month split is a list of
// TRefFerias. TListPerAqui is an employee's ordered list of periods and judges the loss and the
// extension of each period by leaves when the period is added. TPeriodoAquisitivo builds the list
// from the employee's stored vacations or from the admission, up to a date, and has every period's
// entitlement judged, reading only datasets it loaded for the employee beforehand (one of the
// Select_Colaboradores forms); its formula parser shares those datasets to evaluate the union
// vacation rules. Day counts are Currency (half days exist); whole-day twins are rounded up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uExcecaoInformativa_QEV.h"

namespace ondrel {

class TDAOFactory;
class TSQLMGR;
class TParserFormulaRH;
class TVerbasCalc;
class TEmpCalc;
class TParCalculo;
class TFeriasMGR;
class TSitColMGR;
class TRHCOLAB_CONTR;
class TFaltasItensMGR;
class TFeriadosMGR;
class TFeriasRefMGR;
class TKRHF_BASE_TFERIEMPMGR;
class TRHF_COL_CALCMGR;
class TKRH_EMP_TFERIAS_COLETIVASMGR;

enum TSomaDiasAbonoFerias { tsdTodos = 0, tsdFerias = 1, tsdAbono = 2 };

// ---- the union registries, which live in a layer above this one, register their managers here
// at load time: the union vacation rules (opened with all rules) and the union holidays.
struct TRegistroSindicatoFerias {
    std::function<TDAOFactory*(TComponent*)> CriaSindFerias;
    std::function<void(TDAOFactory*, const std::string&)> SelectSindFerias;
    std::function<TDAOFactory*(TComponent*)> CriaFeriSind;
    std::function<void(TDAOFactory*, const std::string&)> SelectFeriSind;
};
TRegistroSindicatoFerias& RegistroSindicatoFerias();

// The days of one vacation that fall into one competence month.
class TRefFerias : public TObject {
public:
    std::string ClassName() const override { return "TRefFerias"; }
    int RefFerias = 0;
    int DiasFeriados = 0;
    Currency DiasFerias, DiasAbono, DiasFeriasDob, DiasAbonoDob;
    Currency BaseINSS, AliqINSS, ValorINSS, BaseIR, AliqIR, ValorIR, BaseFGTS, ValorFGTS, BaseIROut, ValorIROut, DepIR;
    Currency DiasLicencaRem;
    TVerbasCalc* Data = nullptr;   // the month's calculated pay items; not owned
    // The sum of the values of the pay items of Data in that classification; 0 without Data.
    Currency GetValorClassificacao(const std::string& prClassificacao) const;
};

// One interval of leave that extends a period.
class TDatasSitProlonga : public TObject {
public:
    TDatasSitProlonga();
    std::string ClassName() const override { return "TDatasSitProlonga"; }
    std::unique_ptr<TDateTime_QEV> FDataIni, FDataFim;
};

class TListPerAqui;

class TPerAqui : public TObject {
public:
    explicit TPerAqui(TParserFormulaRH* prParser);
    ~TPerAqui() override;
    std::string ClassName() const override { return "TPerAqui"; }

    void Clear();
    // Copies every value of the period but its own marks (registered start, provision and
    // termination marks, loss marks and texts, count of earlier periods, absence-table days,
    // licence days and the three caller flags), and both lists as copies.
    void Assign(const TPerAqui& prPerAqui);

    int RefCount() const { return int(FListaRefFerias.size()); }
    TRefFerias* GetRefFerias(int prIndex) const { return FListaRefFerias.at(prIndex).get(); }
    TRefFerias* AddRef(int prRefFerias, int prDiasFeriados, Currency prDiasFerias, Currency prDiasAbono,
                       Currency prDiasLicenca);
    int SearchPeriodExistInList(int prRef) const;

    Currency DiasLiquidoFerias() const { return DiasDireitoFerPeriodo < Currency(0) ? Currency(0) : DiasDireitoFerPeriodo; }
    void SetDataFinal();
    // End of a concession period extended by the employee's leaves up to prDataCalc.
    TDateTime GetProrrogaPeriodoConcessivoPorSituacao(TDateTime prDataInicioPerConcessivo,
                                                      TDateTime prDataFimPerConcessivo, TDateTime prDataCalc) const;
    TDateTime GetInicioFeriasDobro(TDateTime prDataIniFer) const;
    void CriaReferencias(bool prProvisao);
    std::string ToString() const;
    void Teste() {}

    // ---- dates (read as values, written into the period's own date objects)
    TDateTime PerAquiIni() const { return FPerAquiIni->GetData(); }
    void SetPerAquiIni(TDateTime d) { FPerAquiIni->SetData(d); }
    TDateTime PerAquiFim() const { return FPerAquiFim->GetData(); }
    void SetPerAquiFim(TDateTime d) { FPerAquiFim->SetData(d); }
    TDateTime PerAquiIniCad() const { return FPerAquiIniCad->GetData(); }
    void SetPerAquiIniCad(TDateTime d) { FPerAquiIniCad->SetData(d); }
    TDateTime DataIniGozo() const { return FDataIniGozo->GetData(); }
    void SetDataIniGozo(TDateTime d) { FDataIniGozo->SetData(d); }
    TDateTime DataFimGozo() const { return FDataFimGozo->GetData(); }
    void SetDataFimGozo(TDateTime d) { FDataFimGozo->SetData(d); }
    TDateTime DataUltPrazoOriginal() const { return FDataUltPrazoOriginal->GetData(); }
    TDateTime DataUltPrazo() const { return FDataUltPrazo->GetData(); }
    TDateTime DataPagFerias() const { return FDataPagFerias->GetData(); }
    void SetDataPagFerias(TDateTime d) { FDataPagFerias->SetData(d); }
    TDateTime DataZerouSaldo() const { return FDataZerouSaldo->GetData(); }

    TSitFerias SituacaoFerias() const { return FSituacaoFerias; }
    bool PerdeuPeriodoMes() const { return FPerdeuPeriodoMes; }
    int TotalDiasSitPerda() const { return FTotDiasSitPerda; }
    int TotalDiasSitProlonga() const { return FTotDiasSitProlonga; }
    const std::string& DataPerdeSitIniAquis() const { return FDataPerdeSitIniAquis; }
    const std::string& DataPerdeSitFimAquis() const { return FDataPerdeSitFimAquis; }
    bool Provisao() const { return FProvisao; }
    bool Rescisao() const { return FRescisao; }
    Currency DiasFeriasDob_Dado() const { return FDiasFeriasDobro; }
    Currency DiasAbonoDob_Dado() const { return FDiasAbonoDobro; }
    Currency Um_12FerSind() const { return F1_12FerSind; }
    Currency Um_12FerPeriodo() const { return F1_12FerPeriodo; }
    Currency Um_12FerPeriodoSemArredondar() const { return F1_12FerPeriodoSemArredondar; }

    TParserFormulaRH* FParser;
    std::unique_ptr<TDateTime_QEV> FPerAquiIni, FPerAquiFim, FPerAquiIniCad, FDataIniGozo, FDataFimGozo,
        FDataUltPrazoOriginal, FDataUltPrazo, FDataPagFerias, FDataZerouSaldo;
    int CodFerias = 0;
    Currency SaldoInicial, SaldoFinal, SaldoFinalColetivas;
    Currency DiasDireitoFerSind, F1_12FerSind;
    Currency DiasDireitoFerPeriodo, DiasDireitoFerPeriodoSP, DiasDireitoFerPeriodoPropSP, DiasDireitoFerPeriodoSaldoSP,
        DiasDireitoFerPeriodoAteFim, FDiasDireitoFerPeriodoAteFimSemPagas, DiasDireitoFerPeriodoMesAnt,
        DiasDireitoFerPeriodoMesAntSP;
    Currency F1_12FerPeriodo, F1_12FerPeriodoSemArredondar, FaltasPeriodo;
    int DiasDireitoFerSind_Int = 0, DiasDireitoFerPeriodo_Int = 0, DiasDireitoFerPeriodoSP_Int = 0,
        FDiasDireitoFerPeriodoAteFim_Int = 0, FDiasDireitoFerPeriodoAteFimSemPagas_Int = 0,
        DiasDireitoFerPeriodoMesAnt_Int = 0, DiasDireitoFerPeriodoMesAntSP_Int = 0;
    int RegraSindicato = 0;
    std::string DescRegraSindicato;
    Currency DiasAbonosJaPagos, DiasPagosAntesDobro, DiasFerias_Dado, DiasAbono_Dado, FDiasFeriasDobro, FDiasAbonoDobro;
    int RefAbonoPec = 0;
    int DiasFeriadosSind = 0;
    std::vector<std::unique_ptr<TRefFerias>> FListaRefFerias;
    bool Coletivas = false, ColetivasIndividual = false;
    TDateTime InicioFerColetivas;
    int DiasFerColetivas = 0;
    TDateTime FimFerColetivas;
    TTipoFerias TipoFerias = tfProporcionais;
    TSitFerias FSituacaoFerias = tsfNormal;
    bool FPerdeuPeriodoMes = false;
    int FTotDiasSitPerda = 0, FTotDiasSitProlonga = 0;
    std::string FDataPerdeSitIniAquis, FDataPerdeSitFimAquis;
    std::vector<std::unique_ptr<TDatasSitProlonga>> FListaDataSitProlongar;
    std::string FDataSitPerdaPeriodo;
    bool FProvisao = false, FRescisao = false;
    bool PerdeuPeriodoPorFaltas = false, PerdeuDiasRestantesPorFalta = false;
    int TotPerAquiAntes = 0;
    Currency DiasFeriasTabFaltas;
    bool FMenos12Meses = false;
    TTipoEncerramentoPerAqui FTipoEncerraInf = tepNaoEncerra, FTipoEncerraSup = tepNaoEncerra;
    bool Migracao = false, Pago = false, CalculaAcPgto = false;
    Currency DiasLicenca;
    bool DomesticaRegimeParc = false, ProximoPeriodoMesmoAtual = false, TeveSuspensaoBEm = false;

private:
    friend class TListPerAqui;
    friend class TPeriodoAquisitivo;
    // The absences behind FaltasPeriodo before rounding: the bands are chosen on this count, so a
    // fraction below a band's lower bound stays in the band below.
    Currency FFaltasPeriodoSemArredondar;
    // The count the bands are chosen on: the one behind FaltasPeriodo, or FaltasPeriodo itself
    // when that was set to another value since.
    Currency FaltasParaFaixas() const;
    void SetFaltasPeriodo(Currency prFaltas);
    TSQLMGR* Aux();
    std::unique_ptr<TSQLMGR> _FDAOAux;   // made on first use
};

int OrdenaPeriodos(const TPerAqui* Item1, const TPerAqui* Item2);
int OrdenaPeriodosDec(const TPerAqui* Item1, const TPerAqui* Item2);

class TListPerAqui : public TObject {
public:
    explicit TListPerAqui(TParserFormulaRH* prParser);
    ~TListPerAqui() override;
    std::string ClassName() const override { return "TListPerAqui"; }

    void Clear();
    int Count() const { return int(FItens.size()); }
    TPerAqui* Items(int prIndex) const { return FItens.at(prIndex).get(); }
    TPerAqui* GetPerAquis(int prIndex) const { return Items(prIndex); }
    int Add_PerAquis(TDateTime prPerIniAquis, TDateTime prPerFimAquis, int prCodFerias, Currency prSaldoInicial,
                     Currency prSaldoFinal, TDateTime prDataIniFer, bool prProvisao, bool prRescisao,
                     bool prMenos12Meses, TTipoEncerramentoPerAqui prTipoEncerraInf,
                     TTipoEncerramentoPerAqui prTipoEncerraSup);
    // Judges the period's loss and extension up to prDataIniFer and appends it (the list owns it).
    int Add_PerAquis(std::unique_ptr<TPerAqui> prPerAquis, TDateTime prDataIniFer, bool prProvisao, bool prRescisao);
    void DeleteLast();
    void Delete(int prIndex);
    // The last period; on an empty list a new, empty period that no list owns (the caller frees it).
    TPerAqui* GetLastPerAquis();
    TPerAqui* Last() { return GetLastPerAquis(); }
    TPerAqui* UltimoPorTipo(TTipoFerias prTipoFerias) const;
    void Sort(int (*prCompara)(const TPerAqui*, const TPerAqui*));
    void SaveToFile(const std::string& prFileName) const;
    std::string Texto() const;   // the text dump's lines

    void VerificaSituacaoPeriodo(int prCodEmp, int prCodCol, TPerAqui& prPerAquis, TDateTime prDataIniFer);

    bool Coletivas() const { return FColetivas; }
    void SetColetivas(bool v) { FColetivas = v; }

    TParserFormulaRH* FParser;
    int FCodEmp = 0, FCodCol = 0;
    bool FColetivas = false;
    int FContaPA = 0;

private:
    TSQLMGR* Aux();
    std::vector<std::unique_ptr<TPerAqui>> FItens;
    std::unique_ptr<TPerAqui> FVazio;   // what Last answers on an empty list when nobody took it
    std::unique_ptr<TSQLMGR> _FDAOAux;
    // The employee's first leave, read once per employee (the leaves do not change while a list is
    // built): its start, or 0 when the employee has none.
    int FPrimeiraSitEmp = -1, FPrimeiraSitCol = -1;
    TDateTime FPrimeiraSit;
};

class TConfigPeriodoAquisitivo : public TObject {
public:
    std::string ClassName() const override { return "TConfigPeriodoAquisitivo"; }
    bool DesconsiderarFaltas = false;
    bool VerificaSaldoZeradoNoMes = false;
    int ReferenciaFim = 0;
    bool ExcluiJaPagos = false;
    bool BuscarApartirUltimoPeriodoPago = false;
    bool UltimoPrazoConsideraDiasSaldo = true;
};

class TPeriodoAquisitivo : public TComponent {
public:
    explicit TPeriodoAquisitivo(TComponent* prOwner);
    ~TPeriodoAquisitivo() override;
    std::string ClassName() const override { return "TPeriodoAquisitivo"; }

    // ---- selecting the employee
    void Select_Colaboradores(const std::string& prEmp, const std::string& prCol, int prRef, bool prVerificaRescisao);
    void Select_Colaboradores(const std::string& prEmp, const std::string& prCol, int prRef, TRHCOLAB_CONTR* prColCon,
                              int prRefFim);
    void Select_Colaboradores_Rescisao(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_Colaboradores_Rescisao(const std::string& prEmp, const std::string& prCol, TRHCOLAB_CONTR* prColCon,
                                       int prRef);
    void Select_Colaboradores_Com_Rescisao(const std::string& prEmp, const std::string& prCol, int prRef,
                                           TRHCOLAB_CONTR* prColCon, TTipoRescisaoCalculo prTipoResc);
    void Select_Colaboradores_Escala(const std::string& prEmp, const std::string& prCol, int prRef,
                                     const std::string& prSindicato, const std::string& prClasse,
                                     const std::string& prFuncao, TSituacaoFuncionario prSituacao,
                                     bool prFerAgendadas);
    void Select_Colaboradores_Escala(const std::string& prEmp, const std::string& prCol, bool prFerAgendadas,
                                     TRHCOLAB_CONTR* prColCon, int prRef);
    void PosicionaDadosColaborador(int prEmp, int prCol);

    // ---- periods
    TListPerAqui* GetListaPerAquis(int prEmp, int prCol, TDateTime prDataIniFer, bool prAdicionaNovoPeriodo,
                                   bool prRecarrega, bool prFeriasAntecipadas);
    TListPerAqui* GetPeriodosAquisitivos(int prEmp, int prCol, TDateTime prDataCalc);
    TPerAqui* GetPeriodoAquisitivo(int prEmp, int prCol, TDateTime prIniPerAquis, int prCodFer,
                                   TDateTime prDataIniFer, bool prRecarregaListaPerAquis);
    TPerAqui* GetNovoPeriodoAquisitivo(int prEmp, int prCol, TDateTime prDataIniFer);
    TListPerAqui* GetPeriodosAquisitivosAntecipados(int prEmp, int prCol, TDateTime prDataIniFer);
    TListPerAqui* GetListaPerAquisEscala(int prEmp, int prCol, TDateTime prDataIniFer, bool prUltimoPrazoConformeSaldo,
                                         bool prVerificaSaldoZeradoNoMes);
    TListPerAqui* GetListaPerAquisRescisao(int prEmp, int prCol, TDateTime prDataRescisao, bool prDesconsiderarFaltas);
    TListPerAqui* GetListaPerAquisDezivovIzi(int prEmp, int prCol, TDateTime prDataRescisao);
    TListPerAqui* GetListaPerAquisProvisao(int prEmp, int prCol, TDateTime prDataFinal,
                                           TDAOFactory* prDaoPeriodosComSaldoMesAnterior);
    void Clear();
    void Ordena();
    void OrdenaDec();

    // ---- other queries
    bool JaEstaDeFerias(TDateTime prIniPerAquis, TDateTime prDataIniFerias, int prCodFer, TPerAqui*& prPerAqui,
                        TDateTime prDataFimFerias);
    bool JaEstaDeFeriasDao(int prEmp, int prCol, TDateTime prIniPerAquis, TDateTime prDataIniFerias, int prCodFer,
                           TDateTime prDataFimFerias);
    bool TemColetivasPeriodoAquisitivo(int prEmp, int prCol, TDateTime prIniPerAquis);
    std::vector<double> GetListaPerGozo(int prEmp, int prCol, TDateTime prDataIniPerAqu);
    Currency SomaDiasFeriasAbono(TDateTime prIniPerAquis, int prCodFer, TSomaDiasAbonoFerias prTipoResult,
                                 TDateTime_QEV* prDataZerouSaldo, TDateTime prDataFinal);
    bool GetMigracao();

    // ---- entitlement, loss and extension
    void SetDiasDireitoFerias(TPerAqui& prPeriodoAquisitivo, TDateTime prDataIniFer, TListPerAqui* prListaPerAquis,
                              bool prDesconsiderarFaltas);
    static int MonthsBetween_RH(TDateTime prDataIni, TDateTime prDataFim, TDateTime prPerAquiIni);
    static int YearsBetween_RH(TDateTime prDataIni, TDateTime prDataFim);
    static bool AnoBissexto_RH(TDateTime prData);
    int AjustePeriodoFeriSind(TDateTime prDataIni, TDateTime& prDataFim, bool prIncDataFinal);

    // ---- collective vacations
    TListPerAqui* GetListaPerAquisFerColetivas(int prEmp, int prCol, TDateTime prDataInicial, int prDias,
                                               bool prColetivas, int prDiasAbono, bool prAjustaPer);
    std::string PodeCalcularFeraisColetivas(int prEmp, int prCol, TDateTime prDataInicial);
    TTipoEncerramentoPerAqui GetTipoEncerramentoColetivasInf();
    TTipoEncerramentoPerAqui GetTipoEncerramentoColetivasSup();
    TTipoEncerramentoPerAqui GetTipoEncerramentoFeriasColetivas(const std::string& prCampo);
    static bool Menos12Meses(TDateTime prAdmissao, TDateTime prDataInicial);

    // ---- properties
    TListPerAqui* ListaPerAquis() const { return FListaPerAquis.get(); }
    TParserFormulaRH* Parser() const { return FParser; }
    TRHCOLAB_CONTR* DAOCol() const { return FDAOCol; }
    TFaltasItensMGR* DAOFal() const { return FDAOFal; }
    TConfigPeriodoAquisitivo& Config() { return *FConfigPerAqu; }
    bool Coletivas() const { return FColetivas; }
    void SetColetivas(bool v);
    bool Provisao() const { return FProvisao; }
    void SetProvisao(bool v) { FProvisao = v; }
    bool Rescisao() const { return FRescisao; }
    void SetRescisao(bool v) { FRescisao = v; }
    bool ConsiderarPeriodoAtual() const { return FConsidFerAtu; }
    void SetConsiderarPeriodoAtual(bool v) { FConsidFerAtu = v; }
    TDateTime DataPagFer() const { return FDataPagFer; }
    void SetDataPagFer(TDateTime v) { FDataPagFer = v; }
    TFeriasMGR* DAOFerias() const { return FDAOFerias; }

    // ---- the engine's data (owned by the engine)
    TComponent* FOwner;
    std::unique_ptr<TConfigPeriodoAquisitivo> FConfigPerAqu;
    TDAOFactory* FDaoPeriodoProvisionadosComSaldo = nullptr;
    TEmpCalc* FDAOEMP;
    TFeriasMGR* FDAOFerias;
    TFeriasMGR* FDAOFeriasPagas;
    TSitColMGR* FDAOSitCol;
    TDAOFactory* FDAOSindFerias;
    TRHCOLAB_CONTR* FDAOCol = nullptr;
    TFaltasItensMGR* FDAOFal;
    TFeriadosMGR* FDAOFeri;
    TDAOFactory* FDAOFeriSind;
    TFeriasRefMGR* FDAOFerRef;
    std::unique_ptr<TListPerAqui> FListaPerAquis;
    TParserFormulaRH* FParser;
    bool FColetivas = false, FProvisao = false, FRescisao = false, FFreeColCon = false, FConsidFerAtu = true;
    TKRHF_BASE_TFERIEMPMGR* FDAOFeriEmp;
    TRHF_COL_CALCMGR* FDAOColCalc;
    TDateTime FDataPagFer;
    bool FMenos12Meses = false;
    TTipoEncerramentoPerAqui FTipoEncerraInf = tepNaoEncerra, FTipoEncerraSup = tepNaoEncerra;
    TKRH_EMP_TFERIAS_COLETIVASMGR* FDAOFeriasColet;
    TSQLMGR* _FDAOAux;
    TFaltasItensMGR* FDAOFalAux;

private:
    void CriaColCon(const std::string& prEmp, const std::string& prCol, int prRef, TParCalculo* prPar,
                    TSituacaoFuncionario prSituacao, const std::string& prSindicato, bool prEscala);
    void CarregaComum(const std::string& prEmp, const std::string& prCol, int prRef, TRHCOLAB_CONTR* prColCon,
                      int prRefFeriados);
    std::unique_ptr<TPerAqui> NovoPeriodo(TDateTime prIni, int prCodFerias);
    int AdicionaPeriodo(std::unique_ptr<TPerAqui> prPer, TDateTime prDataIniFer);
    bool TinhaSaldoNaProvisaoAnterior(int prEmp, int prCol, TDateTime prIniPerAquis);
    void AplicaFiltros(int prEmp, int prCol, TDateTime prDataCalc);
    void AdicionaPeriodosComSaldo(int prEmp, int prCol);
    Currency FaltasTransferencias(int prEmp, int prCol, TDateTime prIni, TDateTime prFim);
    void SetaDadosParaCalculoFeriasUnico(TPerAqui& prPer, TDateTime prDataInicial, bool prEncerra, int prK,
                                         Currency prDiasAbono, Currency prDiasLicenca, Currency prDiasFerias);
    int FRefSelecao = 0;
    bool FNovaTentativa = false;
    // Absence dates of the transfer origins of one employee (read once per employee).
    int FFaltasOrigemEmp = -1, FFaltasOrigemCol = -1;
    std::vector<double> FFaltasOrigem;
};

}  // namespace ondrel
