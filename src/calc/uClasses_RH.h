#pragma once
// The weeks of an employee's payroll period with the paid rest days (weekly rest and holidays)
// each can lose, the absences booked into them, and the rest lost in days and in hours. An
// unjustified absence in a week costs the paid weekly rest of that week (or of the following one,
// by the company's rule) and the paid holidays in it.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uEmpresasMGR.h"

namespace ondrel {

class TDAOFactory;
class TDateTime_QEV;
class TEmpCalc;
class TSQLMGR;

// One week.
class TSemanasDSR : public TObject {
public:
    TSemanasDSR();
    ~TSemanasDSR() override;
    std::string ClassName() const override { return "TSemanasDSR"; }

    int TotalDSRSemana() const { return FTotDomFer; }
    // Appends the given rest dates and empties the given list.
    void AddDatasDSR(TStrings* prLista);
    void ClearDatasDSR() { FListaDatasDSR->Clear(); }
    int CountDatasDSR() const { return FListaDatasDSR->Count(); }

    TDateTime_QEV* FDataIni;
    TDateTime_QEV* FDataFim;
    int FTotDomFer = 0;            // rest days (weekly rest and holidays) the week can lose
    int FTotFerAntesFecha = 0;     // how many of those holidays fall before the closing period starts
    TStringList* FListaDatasDSR;   // "dd/mm/yyyy"
    TTipoDSRFalta FTipoDSRFalta = tdfNenhuma;
    Currency FTotalDSR, FTotalDSRIndev, FTotalDSRSusp;
    // Absence dates booked into the week, "yyyymmdd", sorted, each once.
    TStringList* FListaFaltas;
    TStringList* FListaFaltasIndev;
    TStringList* FListaFaltasSusp;
};

// A holiday of the register as the weeks read it (codes 0 when the holiday is not of a union,
// city or state).
struct TFeriadoDSR {
    TDateTime Data;
    int CodSind = 0, CodCid = 0, CodUF = 0;
};
// An allocation of the employee to a service taker, from its entry date; city 0: the company's.
struct TAlocacaoDSR {
    TDateTime Entrada;
    int CodCid = 0;
};

// What the weeks are built from, as Execute reads it from the company parameters, the holiday
// register, the schedule rows, the employee row and the allocations.
struct TDadosSemanaDSR {
    int FechaMes = 0;                       // the company's closing day
    TTipoDSREmp TipoDSR = tdeMesAtual;
    int CodCid = 0, CodUF = 0;              // the company's city and state
    int CodSind = 0;                        // the employee's union
    int DiaDescanso = -1;                   // rest weekday, Sunday 0 .. Saturday 6; -1 none
    int InicioSemana = 1;                   // weekday the weeks start on, Sunday 0 .. Saturday 6
    bool SabadoCompensado = true;
    bool SabadoTrabalhado = false;
    std::vector<TFeriadoDSR> Feriados;
    bool ConsideraCidadeTomador = false;
    bool TemAlocacoes = false;              // an allocation list was given
    std::vector<TAlocacaoDSR> Alocacoes;    // by entry date
};

class TListaSemanaDSR : public TObject {
public:
    // The managers and dates stay the caller's; the list owns only its weeks. prQuadroHorario:
    // the employees' weekday schedule rows (BDCODEMP, BDCODCOL, BDDIASEMQH, BDTIPODSR, BDCODQHH,
    // BDHORFLEXIVEL); prDAOColVinc: the employee rows (BDCODEMP, BDCODCOL, BDCODSINTRAB);
    // prDAOFeriados: the holiday register (BDDATAFER, BDCODSINTRAB, BDCODCID, BDCODUF).
    TListaSemanaDSR(TEmpCalc* prEmpCalc, TDAOFactory* prDAOFeriados, TDAOFactory* prQuadroHorario,
                    TDAOFactory* prDAOColVinc, const TDateTime_QEV* prPridia, const TDateTime_QEV* prUltDia);
    ~TListaSemanaDSR() override;
    std::string ClassName() const override { return "TListaSemanaDSR"; }

    // Builds the weeks of the competence and sets the absence period. prDAOAlocacoes: the
    // employee's allocations to service takers ordered by BDDATAENTRADA, with their city bdCODCID.
    void Execute(int prEmp, int prCol, TDateTime_QEV* prDtFaltasIni, TDateTime_QEV* prDtFaltasFim, bool prLancaFaltas,
                 TDateTime prDataRescisao, bool prDescansoIndenizado, bool prConsideraCidadeTomador,
                 TSQLMGR* prDAOAlocacoes);
    // The same over data already read: the weeks and the absence period.
    void ExecuteDados(const TDadosSemanaDSR& prDados, TDateTime& prDtFaltasIni, TDateTime& prDtFaltasFim,
                      bool prLancaFaltas, TDateTime prDataRescisao);

    // Adds a week unless one with the same first and last day exists; it takes the dates of
    // prListaDatasDSR, which is emptied.
    void Add(TDateTime prDataIni, TDateTime prDataFim, int prDomFer, TStrings* prListaDatasDSR, int prFeriAntesFecha);
    // The first week holding the date, which it books there; nil when none.
    TSemanasDSR* GetSemanasDSR(TDateTime prData, bool prIndevida, bool prSuspensao);
    // Books one absence. Hours are decimal, or whole minutes when the company writes clock hours.
    void VerificaData(Currency prHorasDiarias, TDateTime prDataFalta, Currency prValorHorasFaltas,
                      TTipoDSRFalta prTipoDSR, TDateTime prDataInicioFechamento, bool prIndevida, bool prSuspensao);
    // The rest lost by all weeks: days and hours, of undue absences, of suspensions.
    void RetornaDSR(Currency& prDSRDias, Currency& prDSRHoras, Currency& prDSRDiasIndev, Currency& prDSRHorasIndev,
                    Currency& prDSRDiasSusp, Currency& prDSRHorasSusps, bool prRefHorEmp, Currency prHorasDiarias);
    // The rest dates of the first week that holds the date and still has rest to lose; with
    // prZeraDSR that week has none left afterwards. Empty when there is no such week.
    std::unique_ptr<TStringList> ListaDatasDSR(TDateTime prData, bool prZeraDSR);

    int Count() const { return int(FLista.size()); }
    TSemanasDSR* Semana(int prIndice) const { return FLista[size_t(prIndice)].get(); }

    // What Execute reads of the managers for an employee (also the tests' way in).
    TDadosSemanaDSR LeDados(int prEmp, int prCol, bool prConsideraCidadeTomador, TSQLMGR* prDAOAlocacoes) const;

private:
    std::vector<std::unique_ptr<TSemanasDSR>> FLista;
    TEmpCalc* FDAOEmp;
    TDAOFactory* FDAOFeri;
    TDAOFactory* FDAOQHDias;
    TDAOFactory* FDAOColV;
    const TDateTime_QEV* FPriDia;
    const TDateTime_QEV* FUltDia;
};

}  // namespace ondrel
