/*
 * Builds the SQL that reads daily schedules and an employee's weekday schedule rows, and runs it
 * through the inherited CommandText. The static functions only return text, so a statement can be
 * used without a manager; the Select methods load it into this manager. Codes enter the text as
 * integers.
 */
#include "time/uQHHorarioDBMGR.h"

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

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
    // Code 0 adds no filter, so the pairs of every schedule come back, still grouped by the
    // ordering.
    if (prCODQHH != 0) sql += " where QH.BDCODQHH = " + IntToStr(prCODQHH);
    CommandText(sql + " order by QH.BDCODQHHS ", 0);
}

std::string TQHHorarioMGR::GetSQLEdit(int prCod, const std::string& prDescricao) {
    // Both sides are upper-cased, so "Turno A" finds "TURNO A".
    std::string sql = "Select * from KRH_BASE_TQH_HORARIO where UPPER(BDDESQHH) = " + QuotedStr(UpperCase(prDescricao));
    if (prCod > 0) sql += " and BDCODQHH <> " + IntToStr(prCod);
    return sql;
}

std::string TQHHorarioMGR::GetSQLHorarioEmpregado(int prEmp, int prCol, int prCompetencia, bool prSoComHorario) {
    // The competence is yyyymm: 202402 gives year 2024 and month 2, so the limit is 29 February
    // 2024. DateOf drops the time of day.
    const TDateTime ultimo = EndOfTheMonth(EncodeDate(prCompetencia / 100, prCompetencia % 100, 1));
    // The inner select takes the newest assignment up to that day before the join; joining first
    // would let "first 1" cut the weekday rows down to one.
    std::string sql = "select VINC.BDCODEMP, VINC.BDCODCOL, QHDIAS.* from (select first 1 BDCODEMP, BDCODCOL, "
                      "BDCODPQUA, BDCODQH from KRH_EMP_TCOL_VINCDIA where BDCODEMP = " +
                      IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) + " and BDDATACOL <= " +
                      SQLLiteral(Variant(DateOf(ultimo))) + " order by BDDATACOL DESC ) VINC join KRH_BASE_TQH_DIAS "
                      "QHDIAS on (QHDIAS.BDCODPQUA = VINC.BDCODPQUA and QHDIAS.BDCODQH = VINC.BDCODQH)";
    // A null code counts as 0, so both are left out.
    if (prSoComHorario) sql += " where coalesce(QHDIAS.BDCODQHH, 0) > 0";
    return sql;
}

void TQHHorarioMGR::Select_HorarioIntermitente(int prEmp, int prCol, int prCompetencia) {
    CommandText(GetSQLHorarioEmpregado(prEmp, prCol, prCompetencia, false), 0);
}

void TQHHorarioMGR::Select_LancaConveniosRefeicao(int prEmp, int prCol, int prRef) {
    CommandText(GetSQLHorarioEmpregado(prEmp, prCol, prRef, true), 0);
}

void TQHHorarioMGR::Select_Edit(int prCod, const std::string& prDescricao) {
    CommandText(GetSQLEdit(prCod, prDescricao), 0);
}

}  // namespace ondrel
