#pragma once
// What the rule "a vacation may not start in the two days before a holiday or a paid weekly rest"
// reads about a day: the employee's weekly rest weekdays in the day's month, the company's
// holidays, the bank holidays and the holidays of the employee's union in force at the day.
// Each fact is read once and kept: rest days per employee and month, the holiday register per
// month, the companies' and unions' holidays and the employees' union links once. A calendar made
// for one question reads only that employee; one made for a selection (the vacation schedule)
// reads every employee of the selection's companies in one query per month.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TCalendarioFerias {
public:
    // Without prSelecao each question reads its own employee; with it, the employees of the
    // company condition prFiltroEmpresa (on BDCODEMP, built by our own classes; empty: every
    // company) are read together, month by month.
    explicit TCalendarioFerias(TComponent* prOwner, bool prSelecao = false, const std::string& prFiltroEmpresa = "");

    struct TDescanso {
        std::vector<int> Dias;    // weekly rest weekdays, 0 Sunday to 6 Saturday
        bool SemQuadro = true;    // the company or the employee has no time table
    };
    // The employee's rest weekdays in competence prRef (yyyymm).
    const TDescanso& Descanso(int prCodEmp, int prCodCol, int prRef);
    // A holiday of the company: of the register, not restricted to a union, city or state, or one
    // of the company's own days.
    bool FeriadoEmpresa(int prCodEmp, TDateTime prData);
    // A bank holiday of the register.
    bool FeriadoBancario(TDateTime prData);
    // A holiday (day and month) of the union the employee belongs to at the date.
    bool FeriadoSindicato(int prCodEmp, int prCodCol, TDateTime prData);
    // Not a working day by the company's calendar (Saturdays working), for employees without a
    // time table.
    bool NaoUtil(int prCodEmp, TDateTime prData);

private:
    struct TFeriadosMes {
        std::set<int> Nacionais, Bancarios;   // days of the month
    };
    const TFeriadosMes& Mes(int prRef);
    void CarregaDescansoSelecao(int prRef);
    void CarregaVinculos(int prCodEmp, int prCodCol);
    void CarregaFixos();

    TComponent* FOwner;
    bool FSelecao;
    std::string FFiltroEmpresa;
    std::map<std::tuple<int, int, int>, TDescanso> FDescanso;      // company, employee, month
    std::set<int> FMesesSelecao;                                   // months read for the selection
    std::map<int, TFeriadosMes> FMeses;
    bool FFixosLidos = false;
    std::set<std::pair<int, int>> FFeriadosEmp;                    // company, ddmm
    std::set<std::pair<int, int>> FFeriadosSind;                   // union, ddmm
    // Union links of each employee by competence, in order: (BDREFCOL, union).
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> FVinculos;
    std::set<std::pair<int, int>> FVinculosLidos;
    bool FVinculosSelecaoLidos = false;
    std::map<std::pair<int, double>, bool> FNaoUtil;
};

}  // namespace ondrel
