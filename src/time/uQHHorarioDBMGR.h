#pragma once
#include <string>

#include "time/uPonto_FamiliaDBMGR.h"
#include "time/uQHHorarioDB.h"

namespace ondrel {

class TQHHorarioMGR : public TMgrPonto<TQHHorarioMGR, TQHHorario> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TQHHorarioMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TQH_HORARIO";
    static constexpr const char* kDataSet = "tbQHHorario";
    static constexpr TModulosPonto kModulos = TModulosPonto::RH;

    static TQHHorarioMGR* CreateMgr(TComponent* prOwner, bool prCad) { return TMgrPonto::CreateMgr(prOwner, prCad); }

    static std::string getConsultaHorario();
    static std::string getConsultaQHHorario();
    static std::string GetSQLQHHorario(int prCODQHH);
    void Select_QHHorario(int prCODQHH);
    // The pairs of one daily schedule (every pair when the code is 0).
    void Select_Consulta_Intermitente(int prCODQHH);
    // Another daily schedule with the same description (any letter case); prCod > 0 leaves that
    // schedule out (the one being edited). The description comes from the user: it is quoted.
    static std::string GetSQLEdit(int prCod, const std::string& prDescricao);
    // The weekday rows of the employee's time table in force on the last day of the month; the
    // second keeps only the weekdays with a daily schedule.
    static std::string GetSQLHorarioEmpregado(int prEmp, int prCol, int prCompetencia, bool prSoComHorario);
    void Select_HorarioIntermitente(int prEmp, int prCol, int prCompetencia);
    void Select_LancaConveniosRefeicao(int prEmp, int prCol, int prRef);
    void Select_Edit(int prCod, const std::string& prDescricao);
};

}  // namespace ondrel
