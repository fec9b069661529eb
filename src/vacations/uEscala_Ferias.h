#pragma once
// The vacation schedule: the acquisition periods of a selection of employees as of a competence
// month, in three in-memory datasets - one row per printed period with its due dates, deadlines,
// days taken and left (FDadosRelatorio), one row per employee (FColaboradores) and the leaves
// that touch each period (FSituacoesCol). The host's schedule report prints them in one of three
// models ("PROGRAMAÇÃO DE FÉRIAS", "ESCALA DE VENCIMENTOS", "FÉRIAS DATA LIMITE"); the web upload of
// schedules and the partner exports use the class without screen controls, through the filter
// fields. The periods come from the class's own acquisition-period engine; what is read per
// employee (leaves, notices, earlier vacations) is read once for the whole selection, and the
// latest allowed start reads rest days per employee and month and holidays per month once.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TSQLMGR;
class TSitColMGR;
class TEdit_Codigo_Search;
class TEdit_Codigo_Search_QEV;
class TEdit_Date_Padrao_QEV;
class TComboBox;
class TComboReportSelect_QEV;
class TCheckBox_Padrao_QEV;
class TComboBox_SituacaoCol_RH;
class TClientDataSetMem;
class TClientDataSet;
class TPeriodoAquisitivo;
class TPerAqui;
class TDateTime_QEV;
class TfrStatusProcesso;
class TCalendarioFerias;

// The cost centre (or sector) of an employee.
class TObjCodCC : public TObject {
public:
    std::string ClassName() const override { return "TObjCodCC"; }
    int wCodigo = 0;
    std::string wNome;
};

class TEscala_Ferias : public TComponent {
public:
    explicit TEscala_Ferias(TComponent* prOwner);
    ~TEscala_Ferias() override;
    std::string ClassName() const override { return "TEscala_Ferias"; }

    // ---- screen controls (none owned; each may be absent)
    TSQLMGR* FDaoCC;
    TSitColMGR* FDaoSit;
    TEdit_Codigo_Search_QEV* FCodEmp = nullptr;
    TEdit_Codigo_Search* FCodcol = nullptr;
    TEdit_Date_Padrao_QEV* FReferencia = nullptr;
    TComboBox* FSitPeriodo = nullptr;          // period filter, items 0 to 4
    TComboReportSelect_QEV* FModelo = nullptr;
    TComboBox* FAgruparPor = nullptr;          // 1 by cost centre, 2 by sector
    TCheckBox_Padrao_QEV* FPreencheDtAgen = nullptr;
    TEdit_Codigo_Search_QEV* FCodCC = nullptr;
    TEdit_Codigo_Search_QEV* FCodSetor = nullptr;
    TEdit_Codigo_Search* FCodSind = nullptr;
    TEdit_Codigo_Search* FCodClasse = nullptr;
    TEdit_Codigo_Search* FCodFuncao = nullptr;
    TComboBox_SituacaoCol_RH* FSitColaborador = nullptr;

    // ---- the datasets (owned)
    TClientDataSetMem* FDadosRelatorio;
    TClientDataSetMem* FColaboradores;
    TClientDataSetMem* FSituacoesCol;
    TPeriodoAquisitivo* FPeriodoAquisitivo;

    // ---- filters of callers without controls: company and employee conditions on BDCODEMP and
    // BDCODCOL (a company condition replaces every filter of the screen) and the month (0: from
    // FReferencia).
    std::string FFiltroCodEmp, FFiltroCodCol;
    int FFiltroRef = 0;

    // Empties the datasets and loads them.
    void CarregarDados(TfrStatusProcesso* prProc, bool prRepeteCol, int prDiasLimite);
    void LimpaDados();
    std::string TituloRelatorio() const;
    // The latest allowed vacation start on or before prData, "DD/MM/YYYY".
    std::string GetDataLimite(int prCodEmp, int prCodCol, TDateTime prData);

    // Whether the period is printed at the reference date (the month's last day), and whether it
    // was lost.
    bool fImprimePerAtu(const TPerAqui& P, TDateTime prDataRef) const;
    bool fImprimePerAtu_SitPerda(const TPerAqui& P) const;

    // The employee's cost centre (or sector) in month prRef, by the grouping and the filters.
    TObjCodCC* GetObjCC(int prCodEmp, int prCodCol, int prRef, bool prFiltroCCusto, bool prFiltroSetor);
    int GetCodCC(int prCodEmp, int prCodCol, int prRef);
    std::string GetNomeCC(int prCodEmp, int prCodCol, int prRef);
    static std::string GetStrCol(int prCodEmp, int prCodCol);

private:
    void CriaCDS();
    bool fGozoNaCompetencia(const TPerAqui& P) const;
    std::string BuscaDadosAvisoFerias(int prCodEmp, int prCodCol, const TPerAqui& P);
    void CarregaSituacoes(const std::string& prEmp, const std::string& prCol, int prRef);
    void CarregaFeriasAnteriores(int prCodEmp, int prCodCol, const TPerAqui& P, bool& prAchou, TDateTime& prIni,
                                 TDateTime& prFim, int& prRefAbono);
    struct TSitEscala;
    void AddSituacao(int prTipo, const TPerAqui& P, const TSitEscala& S, TDateTime prPerIni, TDateTime prPerFim,
                     TDateTime prVenc, TDateTime prUltPrazoOrig, TDateTime prUltPrazo, TDateTime prU);
    void AddColaborador(const TPerAqui& P, bool prPerdido, TDateTime prIniPer, TDateTime prFimPer);
    void AddPeriodoPerdido(const TPerAqui& P, TDateTime prIniPer, TDateTime prFimPer);

    // State of the load: the employee being handled and what was read for the selection.
    struct TEstadoCarga;
    std::unique_ptr<TEstadoCarga> FEstado;
    std::map<std::pair<int, int>, std::unique_ptr<TObjCodCC>> FListaCC;
    // Cost-centre answers already read: company, employee, month, kind (1 link, 2 at a date).
    std::map<std::tuple<int, int, int, int>, std::pair<bool, TObjCodCC>> FCacheCC;
    std::unique_ptr<TCalendarioFerias> FCalendario;
};

}  // namespace ondrel
