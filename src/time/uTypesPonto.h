#pragma once
// Carrier types between the time-and-attendance engine and its hooks: schedules, punches,
// pay items, schedule assignments, employee and pay-item data, leaves and corrections.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/TypInfo.h"

namespace ondrel {

// Absence type of a punch (the stored integer is the ordinal): NJ not justified, JT justified,
// PerNJ / PerJT a whole period (marker), NaoDesconta not discounted, NaoDescontaHE bounds
// overtime, NaoDescontaNemPaga neither discounted nor paid, DiaNJ / DiaJT the whole day
// (marker), Folga day off.
// The core types (uRHTypes) have their own TTipoFalta, the kind of a stored absence entry. As
// the two units keep them apart, this one is named through its unit, uTypesPonto::TTipoFalta;
// its values are seen from ondrel as they are.
namespace uTypesPonto {
#define ONDREL_LIST_TTipoFalta(X) \
    X(NJ) X(JT) X(PerNJ) X(PerJT) X(NaoDesconta) X(NaoDescontaHE) X(NaoDescontaNemPaga) X(DiaNJ) X(DiaJT) X(Folga)
ONDREL_ENUM_NAMES(TTipoFalta, uint8_t, ONDREL_LIST_TTipoFalta)
}  // namespace uTypesPonto
using uTypesPonto::NJ;
using uTypesPonto::JT;
using uTypesPonto::PerNJ;
using uTypesPonto::PerJT;
using uTypesPonto::NaoDesconta;
using uTypesPonto::NaoDescontaHE;
using uTypesPonto::NaoDescontaNemPaga;
using uTypesPonto::DiaNJ;
using uTypesPonto::DiaJT;
using uTypesPonto::Folga;

// Class of a day, with its caption.
#define ONDREL_LIST_TTipoSitFer(X)                                                                 \
    X(DiaNormal, "Normal") X(PerUnico, "Período único") X(NaoTrabalha, "Descanso") X(Feriado, "Feriado") \
    X(Situacao, "Em Situação") X(Ferias, "Em Férias") X(Compensado, "Compensado")
ONDREL_ENUM(TTipoSitFer, uint8_t, "", ONDREL_LIST_TTipoSitFer)

#define ONDREL_LIST_TTipoHEPonto(X) X(hepNenhum) X(hepNormal) X(hepNoturna)
ONDREL_ENUM_NAMES(TTipoHEPonto, uint8_t, ONDREL_LIST_TTipoHEPonto)
#define ONDREL_LIST_TTipoTotalDetPonto(X) X(tdpNenhum) X(tdpDiario) X(tdpAgrupado)
ONDREL_ENUM_NAMES(TTipoTotalDetPonto, uint8_t, ONDREL_LIST_TTipoTotalDetPonto)
#define ONDREL_LIST_TTipoEscalaPonto(X) X(espNenhum) X(espNormal) X(espRevezamento)
ONDREL_ENUM_NAMES(TTipoEscalaPonto, uint8_t, ONDREL_LIST_TTipoEscalaPonto)
#define ONDREL_LIST_TTipoRevezaPonto(X) X(repNenhum) X(repDias) X(repHoras)
ONDREL_ENUM_NAMES(TTipoRevezaPonto, uint8_t, ONDREL_LIST_TTipoRevezaPonto)
#define ONDREL_LIST_TTipoRefVerba(X) X(rvpNenhum) X(rvpValor) X(rvpHora) X(rvpDia) X(rvpQuantidade) X(rvpPercentual)
ONDREL_ENUM_NAMES(TTipoRefVerba, uint8_t, ONDREL_LIST_TTipoRefVerba)
#define ONDREL_LIST_TIncNoturnoPonto(X) \
    X(inpNenhum) X(inpSalarioBase) X(inpSalarioMinimo) X(inpPisoSalarial) X(inpBaseSindical)
ONDREL_ENUM_NAMES(TIncNoturnoPonto, uint8_t, ONDREL_LIST_TIncNoturnoPonto)

// Integer <-> absence type; an integer out of range reads as NJ.
uTypesPonto::TTipoFalta fIntToTipoFalta(int prValor);
int fTipoFaltaToInt(uTypesPonto::TTipoFalta prTipo);

// A set of weekdays, 0 = Sunday ... 6 = Saturday.
struct TDiasSemanaPonto {
    uint8_t Bits = 0;
    void Incluir(int prDia) { if (prDia >= 0 && prDia <= 6) Bits |= uint8_t(1u << prDia); }
    void Excluir(int prDia) { if (prDia >= 0 && prDia <= 6) Bits &= uint8_t(~(1u << prDia)); }
    bool Contem(int prDia) const { return prDia >= 0 && prDia <= 6 && ((Bits >> prDia) & 1u); }
    bool Vazio() const { return Bits == 0; }
};

// One scheduled period, "HH:MM" to "HH:MM" (may cross midnight).
struct TPeriodoPonto {
    std::string Inicio;
    std::string Termino;
};

// The periods of a day in order, with the periods around the longest break.
class TListaPeriodoPonto {
public:
    void Add(const std::string& prInicio, const std::string& prTermino);
    void Clear() { FItems.clear(); }
    int Count() const { return int(FItems.size()); }
    TPeriodoPonto& operator[](int prIndex) { return FItems[size_t(prIndex)]; }
    const TPeriodoPonto& operator[](int prIndex) const { return FItems[size_t(prIndex)]; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    // The period before and the period after the longest break between two consecutive
    // periods (the first one on a tie). With one period both are that period; with none,
    // an empty period.
    const TPeriodoPonto& AntesMaiorFolga() const;
    const TPeriodoPonto& AposMaiorFolga() const;
    // Minutes of the longest break, 0 with fewer than two periods.
    int MinsMaiorFolga() const;

private:
    int IndiceMaiorFolga() const;  // index of the period before the longest break, -1 for none
    std::vector<TPeriodoPonto> FItems;
};

// The schedule of one day.
class TDadosQuadroDiaPonto : public TObject {
public:
    int CodigoQuadro = 0;          // schedule (time table) code
    int CodContrato = 0;           // intermittent-work contract of the day
    int CodigoHorario = 0;         // daily schedule code
    int CodHorESocial = 0;
    bool IsHorarioFlex = false;    // flexible: a number of hours, no fixed periods
    bool IsIntervaloVar = false;   // the break may be taken at any time
    int HorasFlex = 0;
    int MinutosFlex = 0;
    TListaPeriodoPonto Periodos;
    TDiasSemanaPonto DiaCompensado;   // weekdays compensated by longer days
    TDiasSemanaPonto DiaDescansoDSR;  // weekly-rest weekdays
    int DiaDescanso = 0;              // rest weekday of an intermittent contract, 1 = Sunday
};

// One punch: the time (may be empty), the scheduled time it stands for, its absence type,
// whether it was marked on the clock and its origin (-1: taken from the schedule).
struct THorarioPonto {
    TDateTime wData;
    std::string wHora;
    std::string wHoraQuadro;
    uTypesPonto::TTipoFalta wTipoFalta = NJ;
    bool Marcado = false;
    int wOrigem = 0;
};

// One pay item of a day's card or of the month card.
struct TVerbaPonto {
    int wVerba = 0;
    Currency wReferencia;
    Currency wRefHoras;                   // whole-day absences: scheduled hours of the days
    Currency wRefHorasPadrao = Currency(-1);  // whole-day absences: hours of one day
    bool wTdMesmoQuadro = true;           // every absent day had the same scheduled hours
    std::string wCCTomador;               // service-taker cost centre
    int wCodContti = 0;                   // intermittent-work contract
};

// One schedule assignment.
struct TDadosEscalaPonto {
    TDateTime DataInicial;          // start of the assignment's scale
    TDateTime DataInicialEscala;    // first day of that start's month: orders the assignments
    int Quadro = 0;                 // schedule code
    TTipoEscalaPonto TipoEscala = espNenhum;
    TTipoRevezaPonto TipoReveza = repNenhum;
    int DiasTrab = 0;               // rotation: work days
    int DiasFolga = 0;              // rotation: rest days
    bool TemFolgaAlternada = false;
    TDateTime DataInicioFolgaAlternada;
    std::vector<std::string> ListaFolgaAlternada;  // alternate days off, "dd/mm/yyyy"
};

// The employee's data of one month.
class TDadosFuncPonto : public TObject {
public:
    int Empresa = 0;
    int Funcionario = 0;
    std::string Competencia;      // "yyyymm"
    int DiaFechamento = 0;        // closing day; 0 or 30 and above: the calendar month
    TDateTime DataAdmissao;
    TDateTime DataRescisao;       // 0 when not terminated
    bool DescansoRescInd = false; // weekly rest indemnified at termination
    bool ConverteHoraNoturna = false;
    bool Horista = false;         // paid by the hour
    Currency HorasDiarias;
    bool PodeDescDiaComp = false;
    Currency PercNoturno;
    TIncNoturnoPonto IncNoturno = inpNenhum;
};

// A pay item's data of one month.
class TDadosVerbaPonto : public TObject {
public:
    int Verba = 0;
    TTipoRefVerba TipoRef = rvpNenhum;
    bool IsFaltaNJust = false;   // a not-justified absence item
    Currency PercHoraExtra;      // overtime percentage
};

// Overtime minutes of a day by kind.
struct TDadosHEPonto {
    int MinsHE = 0;
    int MinsHENot = 0;
    int MinsHEDom = 0;
    int MinsHEDomNot = 0;
    int MinsAlmoco = 0;
    void Clear() { *this = TDadosHEPonto(); }
};

// A leave or vacation: start, end (0 when open) and the class it gives the days.
struct TSitFerPonto {
    TDateTime DataInicial;
    TDateTime DataFinal;
    TTipoSitFer TipoSitFer = Situacao;
};

// A manual punch correction: the punch in column Coluna of day Data moved from HoraAnt to HoraAtu.
struct TPontoManual {
    TDateTime Data;
    int Coluna = 0;
    std::string HoraAnt;
    std::string HoraAtu;
    std::string Observacao;
    int Sequencial = 0;
};

// A memo entry of the rotation: the class of a date.
struct TObjAuxEscala {
    TDateTime Data;
    TTipoSitFer TipoSitFer = NaoTrabalha;
};

// Overtime pay items with their hours, in order.
struct TVerbaHEItem {
    int Verba = 0;
    Currency Horas;
};
using TVerbaHE = std::vector<TVerbaHEItem>;

}  // namespace ondrel
