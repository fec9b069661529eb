#pragma once
#include <string>
#include <vector>

#include "framework/Currency.h"

#include "time/uPonto_FamiliaDBMGR.h"
#include "time/uQHDiasDB.h"

namespace ondrel {

class TQHDiasMGR : public TMgrPonto<TQHDiasMGR, TQHDias> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TQHDiasMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TQH_DIAS";
    static constexpr const char* kDataSet = "tbQHDias";
    static constexpr TModulosPonto kModulos = TModulosPonto::RH;

    static TQHDiasMGR* CreateMgr(TComponent* prOwner, bool prCad) { return TMgrPonto::CreateMgr(prOwner, prCad); }
    using TMgrPonto::CreateMgrFirst0;
    // The calculation's own reading manager.
    static TQHDiasMGR* CreateIntCalcMgr(TComponent* prOwner);

    // Text of a weekday, 0 Sunday .. 6 Saturday.
    static std::string DiaSemanaTexto(int prDia);

    static std::string SelectCalc(int prCodQH);
    static std::string getConsultaHorarioDiario(int prCodPQua, int prCodQH);
    // Weekday rows with a daily schedule, with the schedule's text.
    static std::string getConsultaQH(int prCodPQua, int prCodQH);
    // Every weekday row (days off too) with the schedule's text and kinds: what the time
    // evaluation reads.
    static std::string getConsultaQHPonto(int prCodPQua, int prCodQH);
    void Select_ConsultaQHPonto(int prCodPQua, int prCodQH);
    // The employee's schedule for the calculation in the competence month (links in force then);
    // weekday -1: all weekdays. Company and employee filters are conditions on BDCODEMP and
    // BDCODCOL (the employee one may be the multi-selection fragment).
    static std::string GetSQLCalculo(const std::string& prEmp, const std::string& prCol, int prDiaSemana,
                                     bool prHistorico);
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, int prDiaSemana, int prRef);
    void Select_CalculoHN(const std::string& prEmp, const std::string& prCol, int prDiaSemana, int prRef);
    // Pair 1 (entry) or pair 2 (exit) of the first weekday row of the employee's time table in
    // force in the competence month.
    void Select_HoraEntrada(const std::string& prEmp, const std::string& prCol, int prRef);
    void Select_HoraSaida(const std::string& prEmp, const std::string& prCol, int prRef);
    // The days off of the links that started between the two dates (month/day/year texts) or are
    // in force in the month of the last one.
    static std::string GetSQLCalculoFolgas(const std::string& prEmp, const std::string& prCol,
                                           const std::string& prDataIni, const std::string& prDataFim);
    void Select_Calculo(const std::string& prEmp, const std::string& prCol, const std::string& prDataIni,
                        const std::string& prDataFim);
    // The input of the night hours of a termination period, indexed by company, employee and date.
    void Select_ReciboRescisao(const std::string& prEmp, const std::string& prCol, int prDiaSemana, int prRef);
    // Every weekday row of a time table with its daily schedule, pairs and flags, for screens.
    static std::string GetSQLHorariosDiariosQuadro_Novo(int prCodPQua, int prCodQH);
    void SelectHorariosDiariosQuadro_Novo(int prCodPQua, int prCodQH);
    // The employee's Saturdays with a daily schedule in the competence month.
    void Select_LancaRescisao(const std::string& prEmp, const std::string& prCol, int prRef);

    // ---- night hours of a termination period and the weekly board of a time table
    // On an open Select_ReciboRescisao result of one employee: [0] the night hours lost through
    // the period's absences and [1] the night hours of one week, both as reduced night hours
    // (x 1.1333333), [2] and [3] the same in clock hours; four zeros without rows. The absences are
    // read once and each day of the period found by a keyed search.
    std::vector<Currency> GetHorasNoturnas(int prRef);
    // The night part, in clock days, of one pair (start and end as day fractions, next day +1)
    // in the window prIniNoturno..prFimNoturno (times of day; a window ending before it starts
    // ends on the next day; both 0: no window, every hour counts). A pair of the morning counts
    // up to the window's end, not past its own end.
    static double ParteNoturna(double prInicio, double prFim, double prIniNoturno, double prFimNoturno);
    // One pair's night part as decimal hours (two decimals), read as hours and minutes.
    static double ParteNoturnaEmHoras(double prParte);
    // The manager's own rows become the board of the time table: one row per weekday (prDiaSemQH
    // >= 0: that weekday only) with its pairs side by side, as many pair columns as the busiest
    // weekday has, and the day's hours; with prTotalizarSem a last row of weekday 99 with the week's
    // total. The rows are held in memory only.
    void SelectHorariosDiariosQuadro(int prCODPQUA, int prCODQH, bool prHoraNoturnaReduzida, int prDiaSemQH,
                                     bool prTotalizarSem);
};

}  // namespace ondrel
