#pragma once
// The interruption of a vacation by a leave. A leave entered while the employee enjoys a vacation
// moves the enjoyment days that fall inside it to the days after it ends; the vacation, stored as
// one row of KRH_EMP_TFERIAS per enjoyment segment (same acquisition-period start, one vacation
// code each), is rewritten as one row per new segment, with the amounts of the vacation, of its
// months and of its pay items prorated by days (the last segment takes the exact remainder, so the
// segments always add up to the stored totals). Deleting the leave lays the days end to end again
// and joins the segments. Everything is written by one script; the audit log and the eSocial events
// follow only a script that went in.
#include <memory>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/Variants.h"

namespace ondrel {

class TDAOFactory;
class TFeriasMGR;
class TFeriasRefMGR;
class TSQLMGR;
class TSitColMGR;
class TLogEvent;
class TInconsistencias_QEV;

// One enjoyment segment: its first and last day (both counted) and the vacation code of the row
// that holds it (0 while not numbered).
class TItemPeriodo {
public:
    TDateTime DataIni() const { return FDataIni; }
    TDateTime DataFim() const { return FDataFim; }
    void SetDataIni(TDateTime prData) { FDataIni = DateOf(prData); }
    void SetDataFim(TDateTime prData) { FDataFim = DateOf(prData); }
    // Whole days from the start to the end, both counted; 0 while either date is 0.
    Currency QtdDias() const;
    int CodFE = 0;

private:
    TDateTime FDataIni, FDataFim;
};

class TListaPeriodoFer {
public:
    // Appends an empty item.
    TItemPeriodo& Add();
    TItemPeriodo& Get(int prIdx) { return FItens[size_t(prIdx)]; }
    const TItemPeriodo& Get(int prIdx) const { return FItens[size_t(prIdx)]; }
    int Count() const { return int(FItens.size()); }
    void Delete(int prIdx) { FItens.erase(FItens.begin() + prIdx); }
    // The searches run from the last item towards the first and stop at the first hit; -1 when
    // none. FindData: an item with a day in common with the range.
    bool FindData(TDateTime prDataIni, TDateTime prDataFim, int& prIdx) const;
    bool FindDataIni(TDateTime prDataIni, int& prIdx) const;
    bool FindCodFE(int prCodFE, int& prIdx) const;
    Currency GetTotalDias() const;
    // The competence months of every item, from the month of its start to that of its end.
    int GetTotalMeses() const;

private:
    std::vector<TItemPeriodo> FItens;
};

// One vacation touched by the leave: the segments as stored and as laid out again.
class TInterrompeFer : public TComponent {
public:
    TInterrompeFer(TComponent* AOwner, int prCodEmp, int prCodCol, TDateTime prIniPerAquis,
                   TDateTime prIniGozoRecibo, TDateTime prFimGozoRecibo);
    std::string ClassName() const override { return "TInterrompeFer"; }

    int FCodEmp, FCodCol;
    TDateTime FIniPerAquis, FIniGozoRecibo, FFimGozoRecibo;
    TListaPeriodoFer GozoExist;
    TListaPeriodoFer NovoGozo;

    // The enjoyment of the whole vacation as the receipt prints it: the stored receipt dates, or,
    // for a vacation never split, its first stored segment and the stored days laid end to end.
    TDateTime IniGozoRecibo() const;
    TDateTime FimGozoRecibo() const;
};

// Does not own its vacations: the service that built them does.
using TListaInterrompeFer = std::vector<TInterrompeFer*>;

class TInterrompeFerias : public TComponent {
public:
    explicit TInterrompeFerias(TComponent* AOwner);
    ~TInterrompeFerias() override;
    std::string ClassName() const override { return "TInterrompeFerias"; }

    // Handed to each temporary-leave event; none unless the caller sets it.
    TInconsistencias_QEV* FInconsistencias = nullptr;

    // Splits the vacations running at prDataIniSit around the employee's leaves, this one (ending
    // prDataFimSit) included. True when written, or when no vacation runs at that date.
    bool GravaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit, TDateTime prDataFimSit);
    // Lays out again the vacations running at prDataIniSit without the leave starting that day.
    bool DeletaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit);

    // The same two, written by the caller: the statements are appended to prScript (nothing when
    // no vacation runs at the date) and nothing is written. GravaLogs writes the log entries of
    // what was laid out, in the caller's save (TGravacaoUnica); once the save committed,
    // ConcluiGravacao raises the eSocial events (and writes the entries GravaLogs did not).
    void MontaGravaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit, TDateTime prDataFimSit,
                            std::vector<std::string>& prScript);
    void MontaDeletaSituacao(int prCodEmp, int prCodCol, TDateTime prDataIniSit, std::vector<std::string>& prScript);
    void GravaLogs();
    void ConcluiGravacao();
    // Forgets what the last Monta... laid out (the caller's script failed).
    void DescartaGravacao();

    // A weekly rest day of the employee's schedule, or a company holiday that is not a holiday of
    // the employee's union. False for an employee without a time table.
    bool IsFeriadoOuDescanco(int prCodEmp, int prCodCol, TDateTime prData);
    // The leaves that matter at the date: "yyyymmdd" start = "yyyymmdd" end, one line each.
    std::unique_ptr<TStringList> GetSituacoes(int prCodEmp, int prCodCol, TDateTime prData);
    // The stored and the laid-out segments of each vacation of the manager's rows.
    TListaInterrompeFer GetPeriodos(const TStringList& prSituacoes, TFeriasMGR& prFerias);
    // Writes the laid-out segments as one script, then logs them.
    bool GravaPeriodos(const TListaInterrompeFer& prLista, const std::string& prTituloLog);
    bool GeraEventosESocial(const TListaInterrompeFer& prLista);
    // Loads into the manager one aggregate row per key: the summed columns added up, every other
    // column (but the ignored ones) at its highest value.
    void SelectSUM(TDAOFactory& prMgr, const std::string& prTabela, const std::vector<std::string>& prChaves,
                   const std::vector<std::string>& prSomados, const std::vector<std::string>& prIgnorados,
                   const std::string& prWhere);
    // The highest vacation code stored for the vacation's acquisition period, 0 when none.
    int GetUltimoCodFE(const TInterrompeFer& prFer);

    static std::string InternalDateToStr(TDateTime prData);
    static TDateTime InternalStrToDate(const std::string& prData);

    // The log lines of the vacations of the last rewrite, before they are written.
    std::vector<std::string> GetLinhasLog() const;
    // The statements of the last rewrite, as they were run (or handed to the caller).
    const std::vector<std::string>& GetScriptGravado() const { return FScriptGravado; }

private:
    // A row of an aggregate: column names and values, in the table's order.
    struct TLinhaIF {
        std::vector<std::string> Colunas;
        std::vector<Variant> Valores;
        Variant& operator[](const std::string& prColuna);
        Currency Num(const std::string& prColuna);
    };
    struct TLogPendenteIF {
        int CodEmp, CodCol;
        std::vector<std::string> Linhas;
    };

    void Monta(int prCodEmp, int prCodCol, TDateTime prDataIniSit, TDateTime prDataFimSit, bool prGrava,
               const std::string& prTitulo, std::vector<std::string>& prScript);
    // Runs a script laid out by Monta...; the warning on a failure, the log and events on success.
    bool EscreveMontado(const std::vector<std::string>& prScript);
    void pInterrompeGozoSit(TInterrompeFer& prFer, TDateTime prDataIni, TDateTime prDataFim);
    void pProximaSit(TDateTime prDataIni, TDateTime& prSitIni, TDateTime& prSitFim);
    void pUnificaGozoSeq(TListaInterrompeFer& prLista);
    // The statements of every vacation of the list; the log texts kept for after the script.
    void MontaPeriodos(const TListaInterrompeFer& prLista, const std::string& prTituloLog,
                       std::vector<std::string>& prScript);
    void pAplicaProporcao(const std::string& prPrefixo, TLinhaIF& prLinha, const std::vector<std::string>& prCampos,
                          bool prPrimeiro, bool prUltimo, Currency prTotalDias, Currency prDiasPer);
    static void pZeraValorSegPer(TLinhaIF& prLinha, const std::vector<std::string>& prCampos);
    static std::vector<TLinhaIF> Linhas(TDAOFactory& prMgr);
    static std::string UpdateOrInsert(const std::string& prTabela, const TLinhaIF& prLinha);

    TLogEvent* FLogEvent;
    TFeriasMGR* FFeriasDAO;
    TFeriasRefMGR* FFeriasRefDAO;
    TSQLMGR* FVerbaFEDAO;
    TSQLMGR* FVerbaRFEDAO;
    TSQLMGR* FVerbaDAO;
    TSitColMGR* FSitColDAO;
    int FCodEmp = 0, FCodCol = 0;

    // The run being laid out: the leave list, the shared leave index, the accumulator.
    std::vector<std::pair<TDateTime, TDateTime>> FSituacoes;
    int FIdxSit = 0;
    std::vector<std::pair<std::string, Currency>> FAcumulado;
    std::vector<TLogPendenteIF> FLogsPendentes;
    TListaInterrompeFer FPendentesESocial;
    std::vector<std::string> FScriptGravado;
};

}  // namespace ondrel
