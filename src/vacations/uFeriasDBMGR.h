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
