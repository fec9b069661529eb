#include "time/uQHHorarioDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

std::string TQHHorarioMGR::getConsultaHorario() {
    return "select BDCODQHH, BDDESQHH, BDHORFLEXIVEL, BDINTERVARIAVEL from KRH_BASE_TQH_HORARIO";
}

std::string TQHHorarioMGR::getConsultaQHHorario() { return getConsultaHorario() + " order by BDCODQHH"; }

std::string TQHHorarioMGR::GetSQLQHHorario(int prCODQHH) {
    return "select * from KRH_BASE_TQH_HORARIO where (BDCODQHH = " + IntToStr(prCODQHH) + ")";
}

void TQHHorarioMGR::Select_QHHorario(int prCODQHH) { CommandText(GetSQLQHHorario(prCODQHH), 0); }

void TQHHorarioMGR::Select_Consulta_Intermitente(int prCODQHH) {
    std::string sql = "select QH.* from KRH_BASE_TQH_HORAS QH ";
    if (prCODQHH != 0) sql += " where QH.BDCODQHH = " + IntToStr(prCODQHH);
    CommandText(sql + " order by QH.BDCODQHHS ", 0);
}

std::string TQHHorarioMGR::GetSQLEdit(int prCod, const std::string& prDescricao) {
    std::string sql = "Select * from KRH_BASE_TQH_HORARIO where UPPER(BDDESQHH) = " + QuotedStr(UpperCase(prDescricao));
    if (prCod > 0) sql += " and BDCODQHH <> " + IntToStr(prCod);
    return sql;
}

void TQHHorarioMGR::Select_Edit(int prCod, const std::string& prDescricao) {
    CommandText(GetSQLEdit(prCod, prDescricao), 0);
}

}  // namespace ondrel
