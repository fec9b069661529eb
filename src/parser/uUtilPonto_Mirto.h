#pragma once
// An employee's schedule as lists of dates, for the formula functions that walk the days of a
// month: the worked days and days off of a shift rotation, the alternating days off (a day off
// that moves from one weekday to another week by week), and what the weekly time table says of a
// weekday (worked weekdays, the weekly-rest weekday, the hours of a date).
//
// Dates in the lists are "dd/mm/yyyy" texts; callers look a date up with the same text.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TDAOFactory;
class TDateTime_QEV;

class TListasTrabalhoFolga : public TComponent {
public:
    explicit TListasTrabalhoFolga(TComponent* AOwner = nullptr);
    ~TListasTrabalhoFolga() override;
    std::string ClassName() const override { return "TListasTrabalhoFolga"; }

    // Adds the date text unless it is empty or already in the list.
    static void pAdicionaDataNaLista(TStrings* prLista, const std::string& prData);
    static bool EstaNaListaDeFolgaAlternada(const TStrings* prLista, const std::string& prData);

    TStringList* FListaDiasFolgaEscala;
    TStringList* FListaDiasTrabalhadosEscala;
    int32_t FCodigoEmpresa = 0;
    int32_t FCodigoColaborador = 0;
    TDateTime FDataRetornoFerias;
    TStringList* FListaDiasFolgaAlternada;
    // "DiaDaSemana=n", one per weekday of the alternation (Sunday 0 .. Saturday 6), in weekday order.
    TStringList* FListaDiasQueSaoFolga;
    bool FTemDiasDeFolgaMarcados = false;
    // The last day the lists were filled up to: a cache reuses them only for periods ending on or
    // before it.
    TDateTime FDataFimLista;
};

// The rotation's worked days and days off from its first day to prDataFim (inclusive). In days
// (prTipoRevezamento 1): prTrabalha worked days, then prFolga days off (one when prFolga is 0 or
// less), repeated. In hours (any other kind), spans "hh:mm": with C the whole number of days the
// work and rest spans add up to beyond the first, C worked days and one day off, repeated.
void PreencheListasEscala(TListasTrabalhoFolga& prListas, TDateTime prDataInicial, int prTipoRevezamento,
                          const std::string& prTrabalha, const std::string& prFolga, TDateTime prDataFim);

// Opens the employees' schedule rows of the competence (company and employee filter fragments,
// e.g. "BDCODEMP = 1") through the time-and-attendance manager and fills the rotation lists of the
// first row up to prDataFim; the holder is always new (empty lists when the rotation has no first
// day, or when no schedule manager is registered).
std::unique_ptr<TListasTrabalhoFolga> fGetListasDiasTrabalhadosFolga(int prReferenciaAtual, const std::string& prEmpresa,
                                                                     const std::string& prColaborador,
                                                                     const TDateTime_QEV* prDataFim, TComponent* prOwner,
                                                                     const TDateTime_QEV* prDataFimOriginal);

// The alternating days off of the employee on which prDao stands (columns BDDTAINICIALFOLGA,
// BDCODEMP, BDCODCOL, BDDOMINGOFA .. BDSABADOFA, BDALTERAORDEMFOLGA), from the flagged weekday on
// or before the reference date to the first one after prDataFimPeriodo.
std::unique_ptr<TListasTrabalhoFolga> GetListaDiasFolgaAlternada(TDAOFactory* prDao,
                                                                 const TDateTime_QEV* prDataFimPeriodo);

// ---- what the HR parser answers through these (its caches and weekly time table).

// The rotation lists of the employee, kept in prCache: reused when they were built for that company
// and employee and reach prDataFim; built again (for the competence prReferencia, filters
// "BDCODEMP = " and "BDCODCOL = " with the codes) otherwise.
TListasTrabalhoFolga* fGetListaTrabalhoFolgaEscala(std::unique_ptr<TListasTrabalhoFolga>& prCache, int prCodEmp,
                                                   int prCodCol, int prReferencia, const TDateTime_QEV* prDataFim,
                                                   const TDateTime_QEV* prDataFimOriginal, TComponent* prOwner);
// The same for the alternating days off of the row prDao stands on.
TListasTrabalhoFolga* GetListaFolgasAlternadas(std::unique_ptr<TListasTrabalhoFolga>& prCache, int prCodEmp,
                                               int prCodCol, TDAOFactory* prDao,
                                               const TDateTime_QEV* prDataFinalPeriodo);
bool fValidaDataListaDiasTrabalhadosFolgados(const TStrings* prListaDatas, const std::string& prData);

// Over the employee's weekday schedule rows (BDCODEMP, BDCODCOL, BDDIASEMQH, BDTIPODSR, BDCODQHH):
// option 0, the number of weekdays with a daily schedule that are not a rest day; option 1, the
// weekday of the weekly rest (the last rest row's; 255 when none); other options 0.
uint8_t QtdDiasSemanaTrabalhadosQuadro(TDAOFactory* prDAOQHDias, int prCodEmp, int prCodCol, int prOpcao);
// The hours (four decimals) of the entry-exit pairs (bdqhhsent, bdqhhssai) of the weekday of the date.
Currency QuantidadeHorasDia(TDAOFactory* prDAOQHDias, int prCodEmp, int prCodCol, TDateTime prData);

}  // namespace ondrel
