/*
 * Reads the entry and exit pairs of one daily schedule, in pair-code order. Two functions return
 * the statement as text, one with the schedule code among the columns and one without it;
 * SelectHorarios loads the same pairs into the manager, taking the table name from the manager
 * itself.
 */
#include "time/uQHHorasDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TQHHorasMGR::getConsultaHorarioDia(int prCodQHH) {
    return "select BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI from KRH_BASE_TQH_HORAS where BDCODQHH = " +
           IntToStr(prCodQHH) + " order by BDCODQHHS";
}

std::string TQHHorasMGR::getConsultaQHHorario(int prCodQHH) {
    return "select BDCODQHHS, BDQHHSENT, BDQHHSSAI from KRH_BASE_TQH_HORAS where BDCODQHH = " + IntToStr(prCodQHH) +
           " order by BDCODQHHS";
}

void TQHHorasMGR::SelectHorarios(int prCODQHH) {
    CommandText("select BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI from " + FTableNamePhysicist +
                    " where BDCODQHH = " + IntToStr(prCODQHH) + " order by BDCODQHH, BDCODQHHS",
                0);
}

}  // namespace ondrel
