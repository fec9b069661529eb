/*
 * Lists companies with their service company link and saves changes to it in two steps: one method
 * returns the text of a statement, another runs the collected statements as a script.
 */
#include "safety/uKRH_EMP_TEMPRESASSST_VINCDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "safety/uSSTUtil.h"

namespace ondrel {

void TKRH_EMP_TEMPRESASSST_VINCMGR::GetConsulta(int prEmpresaSST) {
    std::string sql = "select EMP.BDCODEMP, EMP.BDNOMEMP, VINC.BDADMISSAO, VINC.BDCATFACULTATIVAS, VINC.BDDEMISSAO "
                      "from SP_CONSULTAEMPRESAS(" + std::to_string(WP_REFERENCIA) + ", 0, null) EMP "
                      "left join KRH_EMP_TEMPRESASSST_VINC VINC on (VINC.BDCODEMP = EMP.BDCODEMP)";
    if (prEmpresaSST != 0) {
        // Removes the closing parenthesis of the join so the filter joins its condition; for 5 it
        // ends "= EMP.BDCODEMP and (VINC.BDCODEMPSST = 5))". In a where clause the filter would
        // drop unlinked companies. The text above must therefore keep ending in that parenthesis.
        sql.pop_back();
        sql += " and (VINC.BDCODEMPSST = " + std::to_string(prEmpresaSST) + "))";
    }
    CommandText(sql);
}

std::string TKRH_EMP_TEMPRESASSST_VINCMGR::GetUpdate(int prEmpresa, int prEmpresaSST, int prValor,
                                                     const std::string& prCampo) {
    const std::string campo = UpperCase(Trim(prCampo));
    if (campo != "BDADMISSAO" && campo != "BDDEMISSAO" && campo != "BDCATFACULTATIVAS")
        throw Exception("Opção de vínculo inválida: " + prCampo);
    // Matching on the employer alone keeps one link per employer: a second service company
    // replaces the first, and the option columns not named stay as they were.
    return "update or insert into KRH_EMP_TEMPRESASSST_VINC (BDCODEMP, BDCODEMPSST, " + campo + ") values (" +
           std::to_string(prEmpresa) + ", " + std::to_string(prEmpresaSST) + ", " + std::to_string(prValor) +
           ") matching (BDCODEMP);";
}

void TKRH_EMP_TEMPRESASSST_VINCMGR::GetExecutaUpdate(const std::string& prLista) {
    std::vector<std::string> script = SeparaComandosSST(prLista);
    script.push_back("commit work;");
    ExecutaScriptSST(script);
}

}  // namespace ondrel
