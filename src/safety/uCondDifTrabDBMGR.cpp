/*
 * Lists special working conditions together with the description of their code.
 */
#include "safety/uCondDifTrabDBMGR.h"

namespace ondrel {

// prWhere goes in after the join, so it can use both aliases, as in " where TCOND.BDCODEMP = 3".
void TCondDifTrabMGR::GetConsultaCondDifTrab(const std::string& prWhere) {
    CommandText("select TCOND.BDCODEMP, TCOND.BDCODCOL, TCOND.BDCHAVE, TCOND.BDDATAINICIO, TCOND.BDDATAFIM, TCOND.BDCODIGO, "
                "TCOND.BDMEDPROTECAO, TCOND.BDCONDFUNCIONAMENTO, TCOND.BDPRAZOVALIDADE, TCOND.BDPERIODICTROCA, "
                "TCOND.BDHIGIENIZACAO, TMOT.BDDESCRICAO  from " + TableName() + " TCOND  left outer join "
                "KRH_BASE_TMOTCONDDIFTRAB TMOT on (TMOT.BDCODIGO = TCOND.BDCODIGO) " + prWhere +
                " order by BDCODEMP, BDCODCOL, BDCHAVE");
}

}  // namespace ondrel
