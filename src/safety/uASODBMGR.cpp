/*
 * Lists, edits, reports and checks the health certificates of employees. The consultation and edit
 * reads are fixed statements keyed by codes, while the report is assembled from a filter struct by
 * Joins and Condicoes, which must agree on the aliases they use. GetSelectRelatorio sets the
 * competence before it opens the report. GetInconsistenciaRegistroDAO runs separate existence
 * queries and collects errors instead of stopping at the first, apart from a missing company code.
 */
#include "safety/uASODBMGR.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

void TASOMGR::Select_Consulta(int prCodEmp, int prCodCol) {
    // Left joins keep a certificate whose physician, file or name is absent. The sub-select takes
    // the highest BDCODIGO among the files of that certificate, so several files do not repeat the
    // certificate and BDSTATUS_ES comes from the highest-numbered one.
    CommandText("select ASO.BDCODEMP, ASO.BDCODCOL, ASO.BDCODASO, ASO.BDDTASO, ASO.BDCODMED, ASO.BDTPASO, "
                "ASO.BDRESULTASO, ASO.BDRECIBO, ASO.BDDATAVALIDADEASO, ASO.BDDIASVALIDADEASO, MED.BDNOMMED, "
                "ASO.BDCODMEDRESPPCMSO, MEDRESP.BDNOMMED BDNOMMEDRESPPCMSO, ARQ.BDSTATUS BDSTATUS_ES, ASO.BDGEROUEVT, "
                "COLCAD.BDNOMCOL, EMP.BDNOMEMP "
                "from KRH_EMP_TCOL_ASO ASO "
                "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = ASO.BDCODMED) "
                "left join KRH_BASE_TMEDICOS MEDRESP on (MEDRESP.BDCODMED = ASO.BDCODMEDRESPPCMSO) "
                "left join KRH_ESOCIAL_TARQUIVO ARQ on (ARQ.BDCODEMP = ASO.BDCODEMP and ARQ.BDCODIGO = "
                "(select max(BDCODIGO) from KRH_ESOCIAL_TARQUIVO where BDCODEMP = ASO.BDCODEMP and BDCODCOL = "
                "ASO.BDCODCOL and BDCHAVEASO = ASO.BDCODASO and BDCODTIPO = 28)) "
                "left join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = ASO.BDCODEMP and COLCAD.BDCODCOL = "
                "ASO.BDCODCOL) "
                "left join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = ASO.BDCODEMP) "
                "where ASO.BDCODEMP = " + std::to_string(prCodEmp) + " and ASO.BDCODCOL = " + std::to_string(prCodCol));
}

void TASOMGR::Select_Edit(int prCodEmp, int prCodCol, int prCodASO) {
    CommandText("select * from KRH_EMP_TCOL_ASO ASO where ASO.BDCODEMP = " + std::to_string(prCodEmp) +
                " and ASO.BDCODCOL = " + std::to_string(prCodCol) + " and ASO.BDCODASO = " + std::to_string(prCodASO));
}

int TASOMGR::GetCHAVE_Servidor(int prCodEmp, int prCodCol) {
    auto cliente = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return cliente->GetChaveASO(prCodEmp, prCodCol);
}

namespace aso_relatorio {

// Each optional view is joined only when its filter is given, and Condicoes tests the same fields
// before naming COL_VINC, COLCON_VINC or COL_VINCDIA. Changing one test without the other could
// leave a condition on an alias that was never joined.
std::string Joins(const TFiltroRelatorioASO& prFiltro, const std::string& prAlias) {
    std::string j = GetJoinFiltroColaboradores(prFiltro.Situacao, FormataData(prFiltro.DataIni, MMDDYYYY_SEP),
                                               FormataData(prFiltro.DataFim, MMDDYYYY_SEP), "FILTRO", prAlias, "", "", "");
    if (!prFiltro.Sindicato.empty())
        j += " left join VW_KRH_EMP_TCOL_VINC COL_VINC on (COL_VINC.BDCODEMP = " + prAlias +
             ".BDCODEMP and COL_VINC.BDCODCOL = " + prAlias + ".BDCODCOL)";
    if (!prFiltro.Classe.empty())
        j += " left join VW_KRH_EMP_TCOLCON_VINC COLCON_VINC on (COLCON_VINC.BDCODEMP = " + prAlias +
             ".BDCODEMP and COLCON_VINC.BDCODCOL = " + prAlias + ".BDCODCOL)";
    if (!prFiltro.Funcao.empty())
        j += " left join VW_KRH_EMP_TCOL_VINCDIA COL_VINCDIA on (COL_VINCDIA.BDCODEMP = " + prAlias +
             ".BDCODEMP and COL_VINCDIA.BDCODCOL = " + prAlias + ".BDCODCOL)";
    return j;
}

std::string Condicoes(const TFiltroRelatorioASO& prFiltro, const std::string& prAlias) {
    // Both ends of the period are included. The dates and the exam type are tied to the alias ASO
    // whatever prAlias says, so the calling statement must have a table under that name.
    std::string w = " where ASO.BDDTASO >= " + QuotedStr(FormataData(prFiltro.DataIni, MMDDYYYY_SEP)) +
                    " and ASO.BDDTASO <= " + QuotedStr(FormataData(prFiltro.DataFim, MMDDYYYY_SEP));
    // Upper-cases the condition first, then puts the qualified column in place of the bare one,
    // since several joined tables share names such as BDCODEMP.
    auto troca = [](const std::string& f, const std::string& campo, const std::string& novo) {
        return AnsiReplaceStrEmpresa(UpperCase(f), campo, novo);
    };
    if (!prFiltro.Empresa.empty()) w += " and " + troca(prFiltro.Empresa, "BDCODEMP", prAlias + ".BDCODEMP");
    if (!prFiltro.Colaborador.empty())
        w += " and " + troca(prFiltro.Colaborador, "BDCODCOL", prAlias + ".BDCODCOL");
    // The list position is one above the stored type: 0 adds no condition, 1 asks for type 0, 2
    // for type 1 and 3 for type 2.
    if (prFiltro.TipoExame == 1)
        w += " and ASO.BDTPASO = 0";
    else if (prFiltro.TipoExame >= 2)
        w += " and ASO.BDTPASO = " + std::to_string(prFiltro.TipoExame - 1);
    if (!prFiltro.Sindicato.empty()) w += " and " + troca(prFiltro.Sindicato, "BDCODSINTRAB", "COL_VINC.BDCODSINTRAB");
    if (!prFiltro.Classe.empty()) w += " and " + troca(prFiltro.Classe, "BDCODCLA", "COLCON_VINC.BDCODCLA");
    if (!prFiltro.Funcao.empty()) w += " and " + troca(prFiltro.Funcao, "BDCODTFUC", "COL_VINCDIA.BDCODTFUC");
    return w;
}

}  // namespace aso_relatorio

std::string TASOMGR::GetSQLRelatorio(const TFiltroRelatorioASO& prFiltro, TTipoComboOrdenacao prOrdem) {
    // The inner join on KRH_EMP_TCOLCON drops certificates without a contract row, while the left
    // joins after it keep those lacking a physician or document. Condicoes must follow the last
    // join, as it opens the where clause.
    return "select ASO.BDCODEMP, ASO.BDCODCOL, ASO.BDCODASO, ASO.BDDTASO, ASO.BDCODMED, ASO.BDTPASO, "
           "ASO.BDRESULTASO, ASO.BDDATAVALIDADEASO, ASO.BDDIASVALIDADEASO, MED.BDNOMMED, MED.BDNUMMED BDCRMMED, "
           "MED.BDCODUF, UF.BDSIGLAUF, MED.BDORGAOCLASSE, MED.BDNUMMED, COLCAD.BDNOMCOL, COL.BDDATAADMCOL, "
           "COL.BDCPFCOL, DOC.BDPISCOL "
           "from KRH_EMP_TCOL_ASO ASO" +
           aso_relatorio::Joins(prFiltro, "ASO") +
           " inner join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = ASO.BDCODEMP and COL.BDCODCOL = ASO.BDCODCOL)"
           " left join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = ASO.BDCODEMP and COLCAD.BDCODCOL = "
           "ASO.BDCODCOL)"
           " left join VW_KRH_EMP_TCOLCON_DOCREF DOC on (DOC.BDCODEMP = ASO.BDCODEMP and DOC.BDCODCOL = "
           "ASO.BDCODCOL)"
           " left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = ASO.BDCODMED)"
           " left join TUF UF on (UF.BDCODUF = MED.BDCODUF)" +
           aso_relatorio::Condicoes(prFiltro, "ASO") +
           (prOrdem == coAlfabetica ? " order by ASO.BDCODEMP, COLCAD.BDNOMCOL, ASO.BDCODCOL, ASO.BDCODASO "
                                    : " order by ASO.BDCODEMP, ASO.BDCODCOL, ASO.BDCODASO ");
}

bool TASOMGR::GetSelectRelatorio(const std::string& prEmpresa, const std::string& prColaborador, TDateTime prDataIni,
                                 TDateTime prDataFim, int prTipoExame, TTipoComboOrdenacao prOrdem,
                                 TSituacaoFuncionario prSituacao, const std::string& prSindicato,
                                 const std::string& prClasse, const std::string& prFuncao) {
    // Filled by position, so these arguments must follow the field order of TFiltroRelatorioASO;
    // two swapped strings would still compile.
    TFiltroRelatorioASO f{prEmpresa, prColaborador, prDataIni, prDataFim, prTipoExame,
                          prSituacao, prSindicato, prClasse, prFuncao};
    // The start date alone sets the competence: 15 March 2024 gives 2024 * 100 + 3 = 202403, even
    // when the period runs into later months.
    SetCompentencia(YearOf(prDataIni) * 100 + MonthOf(prDataIni));
    CommandText(GetSQLRelatorio(f, prOrdem));
    return !IsEmpty();
}

std::vector<std::string> TASOMGR::GetArrayCategoryIncParrent() {
    TASO::GetArrayCategoryIncParrent();
    return {"Empresa: " + std::to_string(GetCODEMP()), "Colaborador: " + std::to_string(GetCODCOL()),
            "Atestado de saúde ocupacional: " + std::to_string(GetCODASO())};
}

void TASOMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prInconsistencia) {
    TASO::GetInconsistenciaRegistroDAO(prInconsistencia);
    if (!prInconsistencia) return;
    const std::vector<std::string> chaves = GetArrayCategoryIncParrent();
    auto erro = [&](const std::string& m) { prInconsistencia->Add_Erro(m, chaves); };
    const int emp = GetCODEMP(), col = GetCODCOL(), aso = GetCODASO(), med = GetCODMED();
    try {
        // A separate manager keeps these lookups off the row being checked, and each lookup
        // replaces the previous result.
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        auto existe = [&](const std::string& sql) {
            q->CommandText(sql);
            return !q->IsEmpty();
        };
        // Without a company the other lookups lack part of their key, so the check ends here;
        // later failures accumulate and one run can report several.
        if (emp == 0) {
            erro("Código da empresa não informado!");
            return;
        }
        if (!existe("select BDCODEMP from TEMPRESAS where BDCODEMP = " + std::to_string(emp)))
            erro("Empresa informada não existe na base de dados!");
        if (col == 0)
            prInconsistencia->Add_Erro("Código do colaborador não informado!");
        else if (!existe("select BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " + std::to_string(emp) +
                         " and BDCODCOL = " + std::to_string(col)))
            erro("Colaborador informado não existe na base de dados!");
        // This suits a row not yet inserted: a stored certificate would find itself and be
        // reported as a duplicate.
        if (aso == 0)
            erro("Código do atestado de saúde ocupacional não informado!");
        else if (existe("select BDCODASO from KRH_EMP_TCOL_ASO where BDCODEMP = " + std::to_string(emp) +
                        " and BDCODCOL = " + std::to_string(col) + " and BDCODASO = " + std::to_string(aso)))
            erro("Já existe um atestado de saúde ocupacional para esse colaborador com o mesmo código do atestado!");
        // The physician is optional: 0 passes without a lookup.
        if (med != 0 && !existe("select BDCODMED from KRH_BASE_TMEDICOS where BDCODMED = " + std::to_string(med)))
            erro("Código do médico informado não existe na base de dados!");
    } catch (const std::exception& e) {
        // A failed query ends the remaining checks and becomes an entry in the list, after the
        // errors already found.
        erro(e.what());
    }
}

}  // namespace ondrel
