/*
 * Builds and runs the Firebird queries around KRH_BASE_TEXPKALT, the table of exported bases per
 * company and competence. The main query, assembled by GetSQLProcesso, turns each chosen payroll
 * kind and the chosen taxes into selects of the same five columns, joins them with union all and
 * sums the values per company, month, kind and tax. Select_Processo runs that text; the other
 * methods clear, open, list or report the stored rows. Company filters arrive as condition text
 * and are adapted to each query's alias by one helper.
 */
#include "exports/taxes/uKRH_BASE_TEXPKALTDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

template <class M>
M* CriaKalt(TComponent* prOwner, bool prCad, TTypePost prPost) {
    return TDAOFactory::Create<M>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                  std::string("tbKRH_BASE_TEXPKALT"), std::string("KRH_BASE_TEXPKALT"), dtFireBird,
                                  prPost, std::string());
}

// Returns a condition that starts with "and", so it must be appended after an existing where
// clause. The text is put in upper case before BDCODEMP is replaced by the qualified field. A
// blank filter adds nothing, which means all companies.
std::string EmpKalt(const std::string& prEmp, const std::string& prCampo) {
    if (Trim(prEmp).empty()) return "";
    return " and " + QualificaCampoExterno(UpperCase(prEmp), "BDCODEMP", prCampo);
}

// Holds bare pointers, so the strings behind them must outlive the call that reads them.
struct MembroKalt {
    const char* Tabela;   // posting table and its joins, aliased FN
    const char* Ref;      // reference expression
    const char* Valor;    // value column of FN
};

// Gives a number in year-month form, so 15 March 2024 becomes 202403 and can be compared with the
// reference limits.
std::string AnoMesKalt(const std::string& prData) {
    return "(extract(year from " + prData + ") * 100 + extract(month from " + prData + "))";
}

// Values of pay items with BDTIPOCODVER 1 are negated, so the outer sum nets them: 100 of type 0
// and 30 of type 1 give 70. A null type counts as 0 and stays positive, while a null
// BDSIMPLESNACIONAL counts as FALSE and drops the row. The five columns must keep the order used
// by the tax select, because union all matches them by position.
std::string MembroPagamentoKalt(const MembroKalt& m, int prTipo, const std::string& prEmp, int prRefIni,
                                int prRefFim) {
    return std::string("select FN.BDCODEMP, ") + m.Ref + " BDREF, case when VER.BDTIPOCODVER = 1 then -FN." + m.Valor +
           " else FN." + m.Valor + " end BDVALOR, " + IntToStr(prTipo) + " BDTIPOCALC, 0 BDCODIMP from " + m.Tabela +
           " join VW_KRH_BASE_TVERBAS_REF VER on (VER.BDCODVER = FN.BDCODVER)"
           " where UPPER(COALESCE(VER.BDSIMPLESNACIONAL, 'FALSE')) = 'TRUE' and COALESCE(VER.BDTIPOCODVER, 0) in (0,1)"
           " and " + m.Ref + " between " + IntToStr(prRefIni) + " and " + IntToStr(prRefFim) +
           EmpKalt(prEmp, "FN.BDCODEMP");
}

// The position is the tax option: GetSQLProcesso takes indexes 0 to 5 and reports them as 1 to 6.
// Reordering the entries changes both what a selection means and the BDCODIMP returned. Entries 1
// and 4 share a class prefix and are told apart only by the collection document.
const char* const kCondImpostoKalt[6] = {
    "IMP.BDCLASSIMP starting with '01.01.01.01'",
    "(IMP.BDCLASSIMP starting with '01.01.01.02' and DA.BDCODDOCARREC = 19)",
    "(IMP.BDCLASSIMP starting with '01.01.01.03' and DA.BDCODDOCARREC = 1)",
    "(IMP.BDCLASSIMP starting with '01.01.01.04' and DA.BDCODDOCARREC = 1)",
    "(IMP.BDCLASSIMP starting with '01.01.01.02' and DA.BDCODDOCARREC = 20)",
    "IMP.BDCLASSIMP starting with '01.01.01.05'",
};

}  // namespace

TKRH_BASE_TEXPKALTMGR* TKRH_BASE_TEXPKALTMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaKalt<TKRH_BASE_TEXPKALTMGR>(prOwner, prCad, tpTable);
}
TKRH_BASE_TEXPKALTMGR* TKRH_BASE_TEXPKALTMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaKalt<TKRH_BASE_TEXPKALTMGR>(prOwner, prCad, tpFirst0);
}

// Removes every stored row of the company and competence, including earlier exports that
// GetSQLRelatorio would pass over.
void TKRH_BASE_TEXPKALTMGR::DeleteExportacao(int prEmp, int prRef) {
    CommandText("delete from KRH_BASE_TEXPKALT where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDCOMPETENCIA = " + IntToStr(prRef),
                1);
}

// Opens the table with no rows, so records can be added without loading the stored ones.
void TKRH_BASE_TEXPKALTMGR::PrepareGravacao() { CommandText("select first 0 * from KRH_BASE_TEXPKALT", 0); }

void TKRH_BASE_TEXPKALTMGR::Select_Consulta(int prEmp) {
    std::string s = "select EXPS.*, EMP.BDNOMEMP from KRH_BASE_TEXPKALT EXPS left outer join VW_TEMPRESAS_REF EMP on "
                    "(EMP.BDCODEMP = EXPS.BDCODEMP) ";
    // Company 0 lists all companies.
    if (prEmp != 0) s += " where EXPS.BDCODEMP = " + IntToStr(prEmp);
    SetCompentencia(WP_REFERENCIA);
    CommandText(s, 0);
}

// Only the row with the highest BDCODIGO is kept per company and competence: if 202403 was stored
// under codes 7 and 9, the report shows 9.
std::string TKRH_BASE_TEXPKALTMGR::GetSQLRelatorio(const std::string& prEmp, int prRefIni, int prRefFim) {
    return "select BASE.*, EMP.BDCODKALT from KRH_BASE_TEXPKALT BASE"
           " left outer join TEMPRESAS_INTEGRA EMP on (EMP.BDCODEMP = BASE.BDCODEMP)"
           " where BASE.BDCOMPETENCIA between " + IntToStr(prRefIni) + " and " + IntToStr(prRefFim) +
           " and BASE.BDCODIGO = (select max(X.BDCODIGO) from KRH_BASE_TEXPKALT X where X.BDCODEMP = BASE.BDCODEMP"
           " and X.BDCOMPETENCIA = BASE.BDCOMPETENCIA)" +
           EmpKalt(prEmp, "BASE.BDCODEMP") + " order by BASE.BDCODEMP, BASE.BDCOMPETENCIA";
}

void TKRH_BASE_TEXPKALTMGR::Select_Relatorio(const std::string& prEmp, int prRefIni, int prRefFim) {
    CommandText(GetSQLRelatorio(prEmp, prRefIni, prRefFim), 0);
}

// An empty prEmp also turns on the company checks near the end, so naming companies can return
// ones that a general run leaves out. The reference limits are applied inside each select, since
// the outer query has no month filter.
std::string TKRH_BASE_TEXPKALTMGR::GetSQLProcesso(const std::string& prEmp, int prRefIni, int prRefFim,
                                                  const TTiposCheckListBoxCalc& prTiposCalc,
                                                  const std::vector<int>& prImpostos, int prTipoCompPag) {
    std::vector<std::string> membros;
    // Adds the selects of one payroll kind if it was chosen. The code passed here becomes
    // BDTIPOCALC in the result, so it must stay distinct per kind and differ from 99, which marks
    // taxes.
    auto membro = [&](TTipoCheckListBoxCalc prTipo, int prCodigo, std::initializer_list<MembroKalt> prTabelas) {
        if (!prTiposCalc.Contains(prTipo)) return;
        for (const MembroKalt& m : prTabelas) membros.push_back(MembroPagamentoKalt(m, prCodigo, prEmp, prRefIni, prRefFim));
    };
    // the normal and complementary payrolls, whole or split by service taker, each month once through
    // its kind's relation
    membro(clbFolhaNormal, 0, {{"VW_FOLHA_NORMAL_MES_VERBAS FN", "FN.BDREFFN", "BDVALVFN"}});
    membro(clbFolhaComplementar, 1, {{"VW_FOLHA_COMP_MES_VERBAS FN", "FN.BDREFCOMP", "BDVALVFC"}});
    membro(clbFerias, 3, {{"KRHF_EMP_TVERBARFE FN", "FN.BDREFFE", "BDVALVRFE"}});
    // These kinds are placed in a month by a date column, so their reference is computed. The
    // named strings keep the text alive while membro reads it through the struct's pointers.
    const std::string refAd = AnoMesKalt("FN.BDDATAAD");
    const std::string refFa = AnoMesKalt("FN.BDDATAFA");
    membro(clbAdSalario, 2, {{"KRHF_EMP_TVERBAAD FN", refAd.c_str(), "BDVALVAD"}});
    membro(clbAd13Salario, 4, {{"KRHF_EMP_TVERBAA13 FN", "FN.BDREFA13", "BDVALVA13"}});
    membro(clb13Salario, 5, {{"KRHF_EMP_TVERBA13 FN", "FN.BDREF13", "BDVALV13"}});
    membro(clbComp13Salario, 6, {{"KRHF_EMP_TVERBAC13 FN", "FN.BDREFC13", "BDVALVC13"}});
    membro(clbPLR, 7, {{"KRHF_EMP_TVERBAFA FN", refFa.c_str(), "BDVALVFA"}});
    // The value is on the item row but the reference is on the calculation row, hence the join and
    // the FOL prefix.
    membro(clbServicos, 8,
           {{"KRHF_BASE_ITEMS_CALCTERC FN join KRHF_BASE_CALC_TERC FOL on (FOL.BDCODEMP = FN.BDCODEMP and "
             "FOL.BDCODTER = FN.BDCODTER and FOL.BDCODSERV = FN.BDCODSERV)",
             "FOL.BDREFINSSSERV", "BDVALOR"}});
    if (!prImpostos.empty()) {
        // With option 1 a tax belongs to the month it was paid; otherwise to the guide's own
        // reference. Payments are left joined, so an unpaid guide has a null date and fails the
        // month range in the first mode, but remains in the second.
        const std::string ref = prTipoCompPag == 1 ? AnoMesKalt("DARFPG.BDDATAPGTO") : std::string("DARF.BDREFERENCIA");
        std::string caso = "case";
        std::string cond;
        // All six branches are written whatever was selected, so numbers stay fixed: index 4 is
        // always reported as 5. The payroll selects use 0 for this column.
        for (int v = 0; v < 6; ++v) caso += std::string(" when ") + kCondImpostoKalt[v] + " then " + IntToStr(v + 1);
        caso += " else 0 end";
        for (int v : prImpostos) {
            // Indexes outside the table are ignored; if none is left, no tax select is added.
            if (v < 0 || v > 5) continue;
            cond += (cond.empty() ? "" : " or ") + std::string(kCondImpostoKalt[v]);
        }
        if (!cond.empty())
            membros.push_back("select DARF.BDCODEMP, " + ref + " BDREF, DARF.BDVALOR, 99 BDTIPOCALC, " + caso +
                              " BDCODIMP from TDARFPADRAO DARF join TIMPOSTO IMP on (IMP.BDCODIMP = DARF.BDCODIMP)"
                              " left join TDARFGERPGTO DARFPG on (DARFPG.BDCODEMP = DARF.BDCODEMP and "
                              "DARFPG.BDCHAVEDARF = DARF.BDCHAVEDARF)"
                              " left join TDOCARRECADACAO DA on (DA.BDCODDOCARREC = IMP.BDDOCARRECADACAO)"
                              " where (" + cond + ")" + EmpKalt(prEmp, "DARF.BDCODEMP") + " and " + ref +
                              " between " + IntToStr(prRefIni) + " and " + IntToStr(prRefFim));
    }
    std::string uniao;
    // A plain union would merge identical rows, and two equal payments in the same month would be
    // summed once.
    for (const std::string& m : membros) uniao += (uniao.empty() ? "" : " union all ") + m;
    // With nothing chosen, a select that returns no rows but has the same columns keeps the outer
    // query valid.
    if (uniao.empty())
        uniao = "select cast(0 as integer) BDCODEMP, 0 BDREF, cast(0 as numeric(18,4)) BDVALOR, 0 BDTIPOCALC, "
                "0 BDCODIMP from RDB$DATABASE where 1 = 0";
    std::string s = "select EXP.BDCODEMP, EMPI.BDCODKALT, EXP.BDREF, EMP.BDSITEMP, EXP.BDTIPOCALC, BDCODIMP, "
                    "EMPGPS.BDSIMPLESGPS, SUM(EXP.BDVALOR) BDVALOR from (" + uniao + ") EXP "
                    " left join VW_TEMPRESAS_REF EMP on (EMP.BDCODEMP = EXP.BDCODEMP)"
                    " left join TEMPRESAS_INTEGRA EMPI on (EMPI.BDCODEMP = EXP.BDCODEMP)"
                    " left join VW_KRHF_BASE_TEMPGPS EMPGPS on (EMPGPS.BDCODEMP = EXP.BDCODEMP)";
    // Applies only without a company filter. A missing situation counts as 0 and is kept, whereas
    // a missing BDSIMPLESGPS counts as 0 and is dropped, as it is not in the list.
    if (Trim(prEmp).empty())
        // The situation is a number here (1 inactive): compared as a number, so that active
        // companies (0) are kept.
        s += " where COALESCE(EMP.BDSITEMP, 0) <> 1 and COALESCE(EMPGPS.BDSIMPLESGPS, 0) in (1,2,5)";
    // Each plain column of the select must also appear here; a new one left out makes Firebird
    // reject the query.
    s += " group by EXP.BDCODEMP, EMPI.BDCODKALT, EXP.BDREF, EMP.BDSITEMP, EXP.BDTIPOCALC, BDCODIMP, "
         "EMPGPS.BDSIMPLESGPS order by EXP.BDCODEMP, EXP.BDREF, EXP.BDTIPOCALC, BDCODIMP";
    return s;
}

// The text is saved before it runs, so it is on disk even if the query fails. The competence is
// set to the end of the range, not its start.
void TKRH_BASE_TEXPKALTMGR::Select_Processo(const std::string& prEmp, int prRefIni, int prRefFim,
                                            const TTiposCheckListBoxCalc& prTiposCalc,
                                            const std::vector<int>& prImpostos, int prTipoCompPag) {
    const std::string s = GetSQLProcesso(prEmp, prRefIni, prRefFim, prTiposCalc, prImpostos, prTipoCompPag);
    SalvaTextoArquivoProjeto("ExpKALT.sql", s);
    SetCompentencia(prRefFim);
    CommandText(s, 0);
}

}  // namespace ondrel
