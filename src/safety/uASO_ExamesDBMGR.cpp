/*
 * Reads the exams of one certificate, a single exam by its four-part key, or the rows of a
 * filtered report. For the report, GetSelectRelatorio packs its arguments into one filter, has
 * GetSQLRelatorio turn it into SQL, runs it and tells whether rows came back. GetSQLRelatorio is
 * static, so the text can also be had without a manager.
 */
#include "safety/uASO_ExamesDBMGR.h"

#include "framework/DateUtils.h"

namespace ondrel {

// Both joins are left joins, so an exam stays listed with nulls when its certificate or diagnostic
// procedure is not found.
void TASO_ExamesMGR::Select_Consulta(int prCodEmp, int prCodCol, int prCodAso) {
    CommandText("select ASOE.*,ASO.BDDTASO, DIAG.BDDESCPROCDIAG from KRH_EMP_TCOL_ASO_EXAME ASOE left join "
                "KRH_EMP_TCOL_ASO ASO on (ASOE.BDCODEMP = ASO.BDCODEMP) and (ASOE.BDCODCOL = ASO.BDCODCOL) and "
                "(ASOE.BDCODASO = ASO.BDCODASO) left join KRH_ESOCIAL_TPROCDIAGNOSTICO DIAG on (DIAG.BDCODPROCDIAG = "
                "ASOE.BDCODPROCDIAG) where ASOE.BDCODEMP = " + std::to_string(prCodEmp) + " and ASOE.BDCODCOL = " +
                std::to_string(prCodCol) + " and ASOE.BDCODASO = " + std::to_string(prCodAso) +
                " order by ASOE.BDCODEXAME");
}

void TASO_ExamesMGR::Select_Edit(int prCodEmp, int prCodCol, int prCodAso, int prCodExame) {
    CommandText("select * from KRH_EMP_TCOL_ASO_EXAME ASO where ASO.BDCODEMP = " + std::to_string(prCodEmp) +
                " and ASO.BDCODCOL = " + std::to_string(prCodCol) + " and ASO.BDCODASO = " +
                std::to_string(prCodAso) + " and ASO.BDCODEXAME = " + std::to_string(prCodExame));
}

// The filter's joins and conditions both get the alias ASOE, which must stay the one used in the
// from clause. The inner join drops an exam that has no certificate row, unlike Select_Consulta.
std::string TASO_ExamesMGR::GetSQLRelatorio(const TFiltroRelatorioASO& prFiltro) {
    return "select ASOE.BDCODEMP, ASOE.BDCODCOL, ASOE.BDCODASO, ASOE.BDCODEXAME, ASOE.BDDTEXAME, ASOE.BDDESCEXAME, "
           "ASO.BDDTASO, ASO.BDTPASO, COLCAD.BDNOMCOL "
           "from KRH_EMP_TCOL_ASO_EXAME ASOE" +
           aso_relatorio::Joins(prFiltro, "ASOE") +
           " left join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = ASOE.BDCODEMP and COLCAD.BDCODCOL = "
           "ASOE.BDCODCOL)"
           " inner join KRH_EMP_TCOL_ASO ASO on (ASO.BDCODEMP = ASOE.BDCODEMP and ASO.BDCODCOL = ASOE.BDCODCOL and "
           "ASO.BDCODASO = ASOE.BDCODASO)" +
           aso_relatorio::Condicoes(prFiltro, "ASOE");
}

bool TASO_ExamesMGR::GetSelectRelatorio(const std::string& prEmpresa, const std::string& prColaborador,
                                        TDateTime prDataIni, TDateTime prDataFim, int prTipoExame,
                                        TSituacaoFuncionario prSituacao, const std::string& prSindicato,
                                        const std::string& prClasse, const std::string& prFuncao) {
    // The values are matched by position, so swapping two neighbouring strings would still
    // compile.
    TFiltroRelatorioASO f{prEmpresa, prColaborador, prDataIni, prDataFim, prTipoExame,
                          prSituacao, prSindicato, prClasse, prFuncao};
    // The period is year * 100 + month of the start date: 15 March 2024 gives 202403, even when
    // the range ends in a later month.
    SetCompentencia(YearOf(prDataIni) * 100 + MonthOf(prDataIni));
    CheckAbreDataSetInicial();
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDCODASO;BDCODEXAME");
    CommandText(GetSQLRelatorio(f));
    SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL;BDCODASO;BDCODEXAME");
    return !IsEmpty();
}

}  // namespace ondrel
