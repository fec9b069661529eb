/*
 * Builds the select statements that list stability periods and hands each one to CommandText,
 * sharing the column list, the join to the reason table and the final order, so that the listings
 * differ in their filter and, for the general one, in a computed length.
 */
#include "terminations/uEstabilidadeDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

const char* const kColunas =
    "select TEST.BDCODEMP, TEST.BDCODCOL, TEST.BDCHAVE, TEST.BDDATAINICIO, TEST.BDDATAFIM, TEST.BDCODMOTESTAB, "
    "TMOT.BDDESCRICAO, TEST.BDOBSERVACAO";
const char* const kOrdem = " order by TEST.BDCODEMP, TEST.BDCODCOL, TEST.BDCHAVE";

// The outer join keeps a stability whose reason code has no match, with a null description.
std::string De(const std::string& prTabela) {
    return " from " + prTabela +
           " TEST left outer join KRH_BASE_TMOTESTAB_ESOCIAL TMOT on (TMOT.BDCODMOTESTAB = TEST.BDCODMOTESTAB)";
}

std::string DoColaborador(int prCodEmp, int prCodCol) {
    return " where TEST.BDCODEMP = " + IntToStr(prCodEmp) + " and TEST.BDCODCOL = " + IntToStr(prCodCol);
}

}  // namespace

void TEstabilidadeMGR::GetConsultaEstabilidade(const std::string& prWhere) {
    // Both end days count: a period from the 1st to the 10th gives 10 - 1 + 1 = 10 days.
    CommandText(std::string(kColunas) + ", (TEST.BDDATAFIM - TEST.BDDATAINICIO + 1) BDDIASESTAB" + De(TableName()) +
                    prWhere + kOrdem,
                0);
}

void TEstabilidadeMGR::GetEstabilidadesColaborador(int prCodEmp, int prCodCol) {
    CommandText(kColunas + De(TableName()) + DoColaborador(prCodEmp, prCodCol) + kOrdem, 0);
}

void TEstabilidadeMGR::GetEstabilidadesColaboradorRescisao(int prCodEmp, int prCodCol, TDateTime prDataResc) {
    std::string sql = kColunas + De(TableName()) + DoColaborador(prCodEmp, prCodCol);
    if (prDataResc.Val != 0) {
        // The time of day is cut off, so a stability that starts or ends on the termination day
        // itself still matches.
        const std::string wData = SQLLiteral(Variant(DateOf(prDataResc)));
        sql += " and TEST.BDDATAINICIO <= " + wData + " and (TEST.BDDATAFIM is null or TEST.BDDATAFIM >= " + wData +
               ")";
    }
    CommandText(sql + kOrdem, 0);
}

}  // namespace ondrel
