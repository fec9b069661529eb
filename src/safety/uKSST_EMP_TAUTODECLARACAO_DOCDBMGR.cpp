/*
 * Runs the reads of documents attached to self-declarations: a list with company names, one
 * document's file, and a grid. Each replaces the manager's current statement, so take what is
 * needed from one before calling the next.
 */
#include "safety/uKSST_EMP_TAUTODECLARACAO_DOCDBMGR.h"

#include "framework/uPublicas.h"

namespace ondrel {

// The company name comes from its newest reference up to WP_REFERENCIA; without one, the document
// still appears, with a null name.
void TKSST_EMP_TAUTODECLARACAO_DOCMGR::GetConsulta(int prEmpresa, int prAutodeclaracao) {
    std::string sql = "select auto.BDCODEMP, REF.BDNOMEMP, auto.BDCODAUTODECLARACAO, auto.BDCODDOC, auto.BDDESCDOC "
                      "from KSST_EMP_TAUTODECLARACAO_DOC auto left join TEMPRESAS_REF REF on (REF.BDCODEMP = "
                      "auto.BDCODEMP) and (REF.BDREFEMP = (select max(BDREFEMP) from TEMPRESAS_REF where BDCODEMP = "
                      "REF.BDCODEMP and BDREFEMP <= " + std::to_string(WP_REFERENCIA) + ")) ";
    if (prEmpresa > 0 && prAutodeclaracao > 0)
        sql += "where auto.BDCODEMP = " + std::to_string(prEmpresa) + " and auto.BDCODAUTODECLARACAO = " +
               std::to_string(prAutodeclaracao);
    CommandText(sql + " order by auto.BDCODEMP, auto.BDCODAUTODECLARACAO, auto.BDCODDOC");
}

// The only read here that fetches the file content; the lists leave it out.
void TKSST_EMP_TAUTODECLARACAO_DOCMGR::SelectArquivo(int prCodEmp, int prCodAutodeclaracao, int prCodDoc) {
    CommandText("select BDNOMEARQDOC, BDARQUIVODOC from KSST_EMP_TAUTODECLARACAO_DOC where BDCODEMP = " +
                std::to_string(prCodEmp) + " and BDCODAUTODECLARACAO = " + std::to_string(prCodAutodeclaracao) +
                " and BDCODDOC = " + std::to_string(prCodDoc));
}

// The quoted aliases become the column names, so fields are found by them and not by BDCODDOC or
// BDDESCDOC.
void TKSST_EMP_TAUTODECLARACAO_DOCMGR::SelectConsultaGrid(int prCodEmp, int prCodAutodeclaracao) {
    CommandText("select BDCODEMP, BDCODAUTODECLARACAO, BDCODDOC \"Código documento\", BDDESCDOC \"Descrição\" from "
                "KSST_EMP_TAUTODECLARACAO_DOC where BDCODEMP = " + std::to_string(prCodEmp) +
                " and BDCODAUTODECLARACAO = " + std::to_string(prCodAutodeclaracao));
}

}  // namespace ondrel
