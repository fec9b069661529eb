#pragma once
// Manager of the vacations (KRH_EMP_TFERIAS): the factories through which the system opens vacation
// rows and the queries of the calculation context, the acquisition-period engine, the controllers,
// the formula functions and the host's vacation screens. Every query opens its result in the
// manager. Company and employee filters are conditions on BDCODEMP and BDCODCOL built by the
// system's own classes from codes; inside a procedure's quoted argument they go through QuotedStr.
// Dates given as text are month/day/year texts, written again by the date helpers (a text that is
// no date is refused with EConvertError before anything runs).
#include <string>

#include "core/uRHTypes.h"
#include "vacations/uFeriasDB.h"

namespace ondrel {

class TParCalculo;
class TCalendarioFerias;

class TFeriasMGR : public TFerias {
public:
    using TFerias::TFerias;
    std::string ClassName() const override { return "TFeriasMGR"; }

    static TFeriasMGR* CreateMgr(TComponent* prOwner, bool prCad);
    static TFeriasMGR* CreateMgrFirst0(TComponent* prOwner, bool prCad);
    static TFeriasMGR* CreatePerAquiMgr(TComponent* prOwner);
    static TFeriasMGR* CreateCompMgr(TComponent* prOwner);
    static TFeriasMGR* CreateIntCalcMgr(TComponent* prOwner);
    static TFeriasMGR* CreateMediasMgr(TComponent* prOwner);
    static TFeriasMGR* CreateRelMediasMgr(TComponent* prOwner);

    // The base's initialisation; answers true.
    bool Inicializa() override;

    // ---- vacations per acquisition period
    void Select_PeriodoAqu(const std::string& prEmp, const std::string& prCol, int prRef,
                           const std::string& prDataFimPrevResc);
    void Select_PeriodoAqu_Rescisao(const std::string& prEmp, const std::string& prCol, int prRef, int prProvisao);
    void Select_PeriodoAqu_Escala(const std::string& prEmp, const std::string& prCol, int prRef, bool prFerAgendadas);

    // ---- overlap and cover
    void Select_FerPeriodo(int prEmp, int prCol, const std::string& prPriDia, const std::string& prUltDia);
    void Select_FeriasInterrompidas(int prEmp, int prCol, TDateTime prData);
    bool Select_TemSituacao(int prEmp, int prCol, TDateTime prDataSit);
    void SelectTodosOsPeridos(int prEmp, int prCol, TDateTime prDataLimite);

    // ---- positioning and existence
    bool SearchCol(int prCodEmp, int prCodCol);
    bool SearchCalculo(int prEmp, int prCol, const std::string& prIniPerAquis, int prCodFer);
    void Select_Calc_Periodo(int prEmp, int prCol, int prCodFer, const std::string& prIniPerAquis);
    bool TemCalculo(int prEmp, int prCol, int prCodFe, TDateTime prIniPerAquis);
    bool TemVerbaCongelada(int prEmp, int prCol, int prCodFerias, TDateTime prIniPerAquis);
    bool fTemFolhaCalculada(int prEmp, int prCol, int prCodFe, const std::string& prIniPerAquis, int prRef);

    // Deletes one vacation with everything that hangs on its key (month rows, pay items, pay items
    // by month, calculation bases, collective rows), in one transaction: rows left behind would
    // attach to the next vacation calculated under the same key.
    void ExcluiCalc(int prEmp, int prCol, int prCodFe, const std::string& prIniPerAquis);

    // ---- procedure readers
    void SelectFerRef(const std::string& prCodEmp, const std::string& prCodCol, const std::string& prDatIni,
                      const std::string& prDatFim);
    void Select_Calc(const std::string& prEmp, const std::string& prCol, const std::string& prDataIni,
                     const std::string& prDataFim);
    void Select_Consulta(const std::string& prEmp, const std::string& prCol, bool prCriarCampoRescisao);

    // ---- months
    void Select_CalculoGeral(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_FeriasDescontarPeriodoSeguinte(const std::string& prEmp, const std::string& prCol, int prRef,
                                               TTipoComboOrdenacao prOrdenacao);
    void Select_FeriasDescontarPeriodoSeguinteSoma(const std::string& prEmp, const std::string& prCol, int prRef);

    // ---- last vacation
    void Select_UltimaFeriasColetivas(int prCodEmp, int prCodCol);
    void Select_UltimoPeriodoAquisitivo(int prCodEmp, int prCodCol, bool prSoAviso);
    void CarregaDadosTemporarioKalvo();

    // ---- vacation receipts (the host prints them reading the columns by name)
    // prDataGozoInicial and prDataGozoFinal: a quoted month/day/year date or the word NULL (anything
    // else is refused with EConvertError before anything runs); prDtPagamento 0 when not given.
    // True when the receipt has rows.
    bool GetImpressaoReciboFerias(const std::string& prEmpresas, const std::string& prColaboradores,
                                  int prOrdemImpressao, int prClasse, int prFuncao, int prCentroCusto, int prSindicato,
                                  int prCodigoFerias, const std::string& prDataGozoInicial,
                                  const std::string& prDataGozoFinal, TDateTime prPeriodoAquisitivo,
                                  TTipoCodVer prTipoCodVer, bool prColetivas, bool prIncluirAvisos,
                                  TDateTime prDtPagamento);
    bool GetImpressaoReciboFeriasNovo(const std::string& prEmpresas, const std::string& prColaboradores,
                                      int prOrdemImpressao, int prClasse, int prFuncao, int prCentroCusto,
                                      int prSindicato, int prCodigoFerias, const std::string& prDataGozoInicial,
                                      const std::string& prDataGozoFinal, TDateTime prPeriodoAquisitivo,
                                      TTipoCodVer prTipoCodVer, bool prColetivas, bool prIncluirAvisos,
                                      TDateTime prDataPagamento);

    // ---- undoing collective vacations with their eSocial exclusions
    // Deletes the collective vacations the filters select (prInicioFerColetivas day/month/year),
    // in the passes of the calculation filter, after excluding each row's leave event and sending
    // its admission events again; every pass in one transaction: on a failure nothing is deleted
    // and the events go back with it. At least one filter is required. prSind, prClasse and
    // prFuncao are not read: the calculation filter carries them.
    void ProcessoExclusao(const std::string& prEmp, const std::string& prCol, const std::string& prInicioFerColetivas,
                          int prQTD, const TParCalculo& prFiltroCalc, const std::string& prSind,
                          const std::string& prClasse, const std::string& prFuncao);
    // The exclusion and admission events of the collective-vacation rows of the where clause.
    void pGeraExclusaoESocial(const std::string& prWhere);
    // ---- start of a vacation on a holiday or weekly rest
    // Whether prData is a weekly rest day or a holiday of the employee. prBuscaUltimaData: the
    // employee's time table has fewer than three rest weekdays. Without a time table the host's
    // individual vacation screen (owner class TfrCalculoIndividualFerias) gets false and a warning
    // shown once per value of prJaMostrouMsgQuadroHorario; any other owner gets whether the day is
    // not a working day of the company. A company holiday that is also a bank holiday, or a
    // holiday of the employee's union at the date, does not count. prCalendario keeps what was
    // read for later questions (none: one made for this question).
    static bool IsFeriadoOuDescanco(TComponent* prOwner, int prCodEmp, int prCodCol, TDateTime prData,
                                    bool& prJaMostrouMsgQuadroHorario, bool& prBuscaUltimaData,
                                    TCalendarioFerias* prCalendario = nullptr);
};

}  // namespace ondrel
