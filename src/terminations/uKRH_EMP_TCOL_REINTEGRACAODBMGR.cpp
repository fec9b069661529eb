/*
 * Builds the reinstatement queries as SQL text and hands each to CommandText, which fills this
 * manager. Some methods take codes and format them with IntToStr; others take ready-made
 * conditions and paste them in unchanged. The two calculation queries turn the competence into a
 * month boundary through TReferencia_QEV, one comparing the return date with the first day and the
 * other with the last.
 */
#include "terminations/uKRH_EMP_TCOL_REINTEGRACAODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"
#include "terminations/ReintegracaoSQL.h"

namespace ondrel {

void TKRH_EMP_TCOL_REINTEGRACAOMGR::GetConsulta(int prCodEmp) {
    SetCompentencia(GetRefMicro());
    // The outer joins keep a reinstatement in the list even when its employee or process finds no
    // match; the name or process number is then null.
    CommandText("select REINT.BDCODEMP, REINT.BDCODCOL, COL.BDNOMCOL, REINT.BDTPREINTEGRACAO, REINT.BDCODPROCESSO, "
                "PROC.BDNROPROCESSO, REINT.BDLEIANISTIA, REINT.BDDTEFEITO, REINT.BDDTEFEITORET, REINT.BDINDPAGTOJUIZO "
                "from KRH_EMP_TCOL_REINTEGRACAO REINT left outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = "
                "REINT.BDCODEMP and COL.BDCODCOL = REINT.BDCODCOL) left outer join TPROCESSO_JUDADM PROC on "
                "(PROC.BDCODEMP = REINT.BDCODEMP and PROC.BDCODPROCESSO = REINT.BDCODPROCESSO) where "
                "REINT.BDCODEMP = " +
                    IntToStr(prCodEmp) + " order by REINT.BDCODEMP, REINT.BDCODCOL, REINT.BDDTEFEITO",
                0);
}

void TKRH_EMP_TCOL_REINTEGRACAOMGR::Select_ProcessoReintegracao(const std::string& prEmp, const std::string& prCol) {
    std::string sql = "select * from KRH_EMP_TCOL_REINTEGRACAO";
    // A blank prEmp leaves out the where clause, so the rows of all companies are selected. With
    // "BDCODEMP = 1" and "BDCODCOL = 7" the text ends in " where BDCODEMP = 1 and BDCODCOL = 7".
    if (!Trim(prEmp).empty()) {
        sql += " where " + prEmp;
        if (!Trim(prCol).empty()) sql += " and " + prCol;
    }
    CommandText(sql, 0);
}

void TKRH_EMP_TCOL_REINTEGRACAOMGR::Select_ProcessoReintegracaoConsulta(int prEmp, int prCol) {
    // Company and employee are fixed by the where clause, so the descending effect date alone
    // decides which row "first 1" keeps.
    CommandText("select first 1 * from KRH_EMP_TCOL_REINTEGRACAO where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCODCOL = " + IntToStr(prCol) + " order by BDCODEMP, BDCODCOL, BDDTEFEITO desc",
                0);
}

void TKRH_EMP_TCOL_REINTEGRACAOMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef) {
    // CondicaoCalculo's text follows the table name directly, so it has to bring its own where.
    // For a March competence a return on 1 March qualifies and one on the last day of February
    // does not.
    CommandText("select BDCODEMP, BDCODCOL, BDTPREINTEGRACAO, BDCODPROCESSO, BDLEIANISTIA, BDDTEFEITO, BDDTEFEITORET "
                "from KRH_EMP_TCOL_REINTEGRACAO" +
                    reintegracao::CondicaoCalculo(prEmp, prCol,
                                                  "BDDTEFEITORET >= " +
                                                      QuotedStr(TReferencia_QEV(nullptr, prRef).GetPriDiaToStr(
                                                          MMDDYYYY_SEP))),
                0);
}

void TKRH_EMP_TCOL_REINTEGRACAOMGR::Select_Calculo2(int prCodEmp, int prCodCol, int prRef) {
    // Returning here leaves whatever the manager held before the call as it was.
    if (prCodEmp == 0 || prCodCol == 0) return;
    // Neither case has an else, so a law outside 0 to 4 or a kind outside 0 to 2 gets a null
    // description. The kind labels carry their own numbers: stored 0 shows as 1, and stored 2 as
    // 9.
    CommandText("select first 1 REI.*, case REI.BDLEIANISTIA when 0 then 'Lei 6.683/1979' when 1 then "
                "'Lei 8.632/1993' when 2 then 'Lei 10.559/2002' when 3 then 'Lei 10.790/2003' when 4 then "
                "'Lei 11.282/2006' end BDDESCLEIANISTIA, case REI.BDTPREINTEGRACAO when 0 then "
                "'1 - Reintegração por determinação judicial' when 1 then '2 - Reintegração por anistia legal' when 2 "
                "then '9 - Outros' end BDDESCTPREINTEGRACAO, pro.BDNROPROCESSO from KRH_EMP_TCOL_REINTEGRACAO REI left "
                "outer join TPROCESSO_JUDADM pro on (pro.BDCODEMP = REI.BDCODEMP and pro.BDCODPROCESSO = "
                "REI.BDCODPROCESSO) where REI.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and REI.BDCODCOL = " + IntToStr(prCodCol) + " and REI.BDDTEFEITORET <= " +
                    QuotedStr(TReferencia_QEV(nullptr, prRef).GetUltDiaToStr(MMDDYYYY_SEP)) +
                    // Several reinstatements of one employee: the one in force is the latest return.
                    " order by REI.BDDTEFEITORET desc",
                0);
}

}  // namespace ondrel
