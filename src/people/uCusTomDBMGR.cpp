/*
 * Builds the query of the service takers with their state at the session's month and hands it to
 * CommandText. The month is read from the Firebird session context when the statement runs, not
 * from an argument, so W_ANOMES must be set before then. With no month set the comparison matches
 * nothing, and the coalesce gives "FALSE" for each taker.
 */
#include "people/uCusTomDBMGR.h"

#include <vector>

#include "framework/SysUtils.h"

namespace ondrel {

std::string TCusTomMGR::GetSQLConsulta(int prCodCentro, int prCodTPCC, int prTipo) {
    std::string sql =
        "select TOM.BDCODCENTRO, TOM.BDCODTPCC, TOM.BDCTALON, TOM.BDTIPCTA, TOM.BDNOMCTA, TOM.BDAPECTA, "
        "TOM.BDTIPO, TOM.BDNOMETOM, TOM.BDCNPJTOM, TOM.BDTIPOTOM, TOM.BDTIPOFERTOM, TOM.BDSOMSALFERTOM, "
        "TOM.BDTIPO13TOM, TOM.BDSOMSAL13TOM, TOM.BDCODTER, "
        "coalesce(REF.BDINATIVO, " + QuotedStr("FALSE") + ") BDINATIVO "
        "from VW_TOMADORES TOM "
        "left outer join KRH_BASE_TCUSTOM_REF REF on REF.BDCODCENTRO = TOM.BDCODCENTRO and "
        "REF.BDCODTPCC = TOM.BDCODTPCC and "
        "REF.BDREFCUSTO = (select max(Y.BDREFCUSTO) "
        "from KRH_BASE_TCUSTOM_REF Y "
        "where Y.BDCODCENTRO = REF.BDCODCENTRO and "
        "Y.BDCODTPCC = REF.BDCODTPCC and "
        "cast(Y.BDREFCUSTO as varchar(6)) <= (select trim(RDB$GET_CONTEXT(" + QuotedStr("USER_SESSION") + ", " +
        QuotedStr("W_ANOMES") + ")) from RDB$DATABASE)) ";
    std::vector<std::string> condicoes;
    // This condition goes in whatever the argument, so the where clause below is not left empty.
    // Code 0 has to become "is null", because "= 0" would not match a null column.
    condicoes.push_back(prCodCentro != 0 ? "TOM.BDCODCENTRO = " + IntToStr(prCodCentro)
                                         : std::string("TOM.BDCODCENTRO is null "));
    if (prCodTPCC != 0) condicoes.push_back("TOM.BDCODTPCC = " + IntToStr(prCodTPCC));
    // Kind 0 is a real filter here, which is why -1 stands for no restriction.
    if (prTipo != -1) condicoes.push_back("TOM.BDTIPO = " + IntToStr(prTipo));
    std::string where;
    for (const auto& c : condicoes) where += (where.empty() ? "" : " and ") + c;
    sql += " where " + where + " ";
    sql += "order by TOM.BDCODCENTRO, TOM.BDCTALON, TOM.BDCODTPCC ";
    return sql;
}

void TCusTomMGR::SelectConsulta(int prCodCentro, int prCodTPCC, int prTipo) {
    CommandText(GetSQLConsulta(prCodCentro, prCodTPCC, prTipo), 0);
}

}  // namespace ondrel
