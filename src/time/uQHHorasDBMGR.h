/*
 * Declares the manager of the entry and exit pairs, binding the record class to its table, data
 * set name and module through constants. The static functions give SQL text, while SelectHorarios
 * changes the rows this instance holds.
 */
#pragma once
#include <string>

#include "time/uPonto_FamiliaDBMGR.h"
#include "time/uQHHorasDB.h"

namespace ondrel {

class TQHHorasMGR : public TMgrPonto<TQHHorasMGR, TQHHoras> {
public:
    using TMgrPonto::TMgrPonto;
    std::string ClassName() const override { return "TQHHorasMGR"; }

    static constexpr const char* kTabela = "KRH_BASE_TQH_HORAS";
    static constexpr const char* kDataSet = "tbQHHoras";
    static constexpr TModulosPonto kModulos = TModulosPonto::RH;

    static TQHHorasMGR* CreateMgr(TComponent* prOwner, bool prCad) { return TMgrPonto::CreateMgr(prOwner, prCad); }

    static std::string getConsultaHorarioDia(int prCodQHH);
    static std::string getConsultaQHHorario(int prCodQHH);
    void SelectHorarios(int prCODQHH);
};

}  // namespace ondrel
