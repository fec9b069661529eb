// Provision and GRRF report queries of the termination manager: the terminations of a month paired
// with the pay items of the terminated employees' payrolls, and the FGTS termination-guide reports.
// The statements name database views and procedures (schema/calc, schema/terminations) whose
// columns the host's processes and reports read by name. A payroll month is read by allocation
// (VW_FOLHA_NORMAL_ALOC, VW_FOLHA_COMP_ALOC): its whole row, or its service takers'
// rows only where it has no whole row, so a month also stored whole counts once.
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "terminations/uRescisaoDBMGR.h"

namespace ondrel {

namespace {

std::string ProvI(int v) { return IntToStr(v); }
// Returns the date already quoted, month before day, ready to be put into a statement: 202403
// gives the 1st of March 2024.
std::string ProvPriDia(int prRef) {
    return QuotedStr(TReferencia_QEV(nullptr, prRef).GetPriDiaToStr(MMDDYYYY_SEP));
}
std::string ProvUltDia(int prRef) {
    return QuotedStr(TReferencia_QEV(nullptr, prRef).GetUltDiaToStr(MMDDYYYY_SEP));
}
// A filter of blanks counts as not given. Otherwise an " and " would be added with no condition
// after it and the statement would not parse.
bool ProvVazio(const std::string& s) { return Trim(s).empty(); }

// The provision columns of the regular payroll (the payment month is the payroll's month); the
// complementary payroll's variant takes the month the complement was paid.
std::string ProvColunas(bool prComplementar) {
    // Both variants keep the same columns in the same order and under the same names, because they
    // are the two halves of a union all. The preview branch of Select_Provisao replaces the text
    // "resc.bdrefrescisao" in this list, so its spelling must stay the same here and there.
    return std::string("select resc.bdcodemp, resc.bdcodcol, fn.bdREFFN, ") +
           (prComplementar ? "fn.BDREFCOMP BDREFPGTO" : "fn.BDREFFN BDREFPGTO") +
           ", fn.bdfgts13fn, fn.bdbinss13fn, fn.bdbasepisfn, fn.bdbratapofn, fnv.bdcodver, fnv.BDREFVFN, "
           "fnv.BDREFAUXVFN, fnv.BDVALVFN, verb.BDCLAVER, verbr.BDTIPOCODVER, verbr.BDINSSVER, verbr.BDFGTSVER, "
           "verbr.BDIRVER, verbr.BDTIPOREFVER, verbr.BDBASESFVER, verbr.BDPISVER,pres.bdtipomov, resc.bdrefrescisao, "
           "pres.bdgrrfpres ";
}

// A pay item goes with its own payroll row: its month and its service-taker allocation (0 for the
// whole payroll); a complement's also with its payment date.
const char* const kProvMesmaFolha = " and fnv.bdreffn = fn.bdreffn and fnv.bdordem = fn.bdordem";
// Without the payment date, two complements of one month with three pay items each would match
// crosswise and give 2 * 6 = 12 rows instead of 6.
const char* const kProvMesmoComplemento =
    " and fnv.bdreffn = fn.bdreffn and fnv.bdordem = fn.bdordem and fnv.bddatapagfc = fn.bddatapagfc";

// Expects the aliases fnv and resc to be joined before it. These are inner joins, so a pay item
// without a row in vw_verbas_ref_atual, or a termination without a known reason, drops out of the
// result.
const char* const kProvJuncoes =
    "join krh_base_tverbas verb on (verb.bdcodver = fnv.bdcodver) join vw_verbas_ref_atual verbr on "
    "(verbr.bdcodver = fnv.bdcodver) join krh_base_tprepresc pres on (pres.bdcodpres = resc.bdcodpres) ";

// The employee filter qualified onto the termination: a selection-table filter gets the alias in
// front, any other has its column replaced.
std::string ProvFiltroCol(const std::string& prCol) {
    // The alias goes in front only once, so the filter has to begin with the column. Replacing
    // each occurrence would also qualify the column inside the selection-table query, where it
    // belongs to that table.
    if (prCol.find("TEMP_FILTRO_COLCON_REL") != std::string::npos) return "RESC." + prCol;
    // Each occurrence is qualified: "BDCODCOL >= 10 and BDCODCOL <= 20" becomes "RESC.BDCODCOL >=
    // 10 and RESC.BDCODCOL <= 20". The payroll views have a column of the same name, so a bare one
    // would be ambiguous.
    return StringReplace(prCol, "BDCODCOL", "RESC.BDCODCOL", rfReplaceAll);
}

// " and " and each filter given, the company's first.
std::string ProvFiltros(const std::string& prEmp, const std::string& prCol) {
    // The result starts with " and " or is empty, so it can only follow a condition already
    // present in the where clause.
    std::string s;
    if (!ProvVazio(prEmp)) s += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "RESC.BDCODEMP");
    if (!ProvVazio(prCol)) s += " and " + ProvFiltroCol(prCol);
    return s;
}

// The GRRF reports' filters, upper-cased onto the view REL01.
std::string ProvFiltrosREL01(const std::string& prEmp, const std::string& prCol) {
    std::string s;
    // The upper-casing lets the replacement find the column however the caller wrote it. It also
    // changes text values inside the filter.
    if (!ProvVazio(prEmp)) s += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "REL01.BDCODEMP");
    if (!ProvVazio(prCol)) s += " and " + QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "REL01.BDCODCOL");
    return s;
}

std::string ProvOrdemREL01(int prOrdemRel) {
    // The employee code comes after the name so that namesakes keep a fixed order. A value other
    // than coAlfabetica orders by code.
    return prOrdemRel == static_cast<int>(coAlfabetica) ? " order by REL01.BDCODEMP,REL01.BDNOMCOL,REL01.BDCODCOL "
                                                        : " order by REL01.BDCODEMP,REL01.BDCODCOL ";
}

// The situation condition of the GRRF report: an exists over the situation procedure of the
// choice, with the month's first and last day; none for every employee.
std::string ProvSituacao(TSituacaoFuncionario prSituacao, int prRef) {
    const std::string wPri = ProvPriDia(prRef);
    const std::string wUlt = ProvUltDia(prRef);
    std::string wProc;
    // Most of the procedures take the first and the last day of the month. A case whose procedure
    // takes other arguments must replace this text, as the one for dismissed employees does with
    // the last day alone.
    std::string wArgs = wPri + "," + wUlt;
    switch (prSituacao) {
        case tcSomenteAtivos: wProc = "sp_somente_ativos"; break;
        case tcTodosFuncionarios: return "";
        case tcSomenteDemitidos:
            wProc = "sp_somente_demitidos";
            wArgs = wUlt;
            break;
        case tcSomenteAdmMes: wProc = "sp_somente_admitidos_mes"; break;
        case tcSomenteDemMes: wProc = "sp_somente_demitidos_mes"; break;
        case tcAtivosSemDemitidosMes: wProc = "sp_ativos_sem_demitidos_mes"; break;
        case tcAtivosSemDemComTransf: wProc = "sp_ati_sem_dem_com_transf"; break;
        case tcAtivosSemAfastMesInteiro: wProc = "sp_ati_sem_afast_mes_int"; break;
        case tcAfastadosMesInteiro: wProc = "sp_afastados_mes_inteiro"; break;
        // An unlisted situation adds no condition, so the report then covers the same employees as
        // with tcTodosFuncionarios.
        default: return "";
    }
    // Tied to the outer query by REL01, so it fits only statements that use this alias, and it
    // needs a condition before it. Being an exists, it cannot repeat a report row even if the
    // procedure returns the employee twice.
    return " and (exists (select X.BDCODEMP,X.BDCODCOL from " + wProc + "(" + wArgs +
           ") X where X.BDCODEMP = REL01.BDCODEMP and X.BDCODCOL = REL01.BDCODCOL)) ";
}

}  // namespace

// Builds one of three statements and opens it on this object. The preview state is tested first,
// so both flags are ignored there, and prApenasVerbasDetalheFerias counts only together with
// prTodasRescisoesAnteriores. prRefAtual is read only in that middle branch, as the limit for
// complements.
void TRescisaoMGR::Select_Provisao(const std::string& prEmp, const std::string& prCol, int prRef, int prRefAtual,
                                   bool prTodasRescisoesAnteriores, bool prApenasVerbasDetalheFerias) {
    SetCompentencia(prRef);
    const std::string wFiltros = ProvFiltros(prEmp, prCol);
    const std::string wPri = ProvPriDia(prRef);
    const std::string wUlt = ProvUltDia(prRef);
    const std::string wRef = ProvI(prRef);
    std::string sql;
    if (Previa()) {
        // The preview table has its own column names ending in PREV. The alias gives the column
        // back its usual name, so readers find BDREFRESCISAO in whichever branch ran.
        sql = StringReplace(ProvColunas(false), "resc.bdrefrescisao", "resc.BDREFRESCISAOPREV BDREFRESCISAO",
                            rfReplaceAll) +
              "from KRH_EMP_TRESCISAO_PREVIA resc join VW_FOLHA_NORMAL_ALOC fn on (fn.bdcodemp = resc.bdcodemp and "
              "fn.bdcodcol = resc.bdcodcol) join VW_FOLHA_NORMAL_ALOC_VERBAS fnv on (fnv.bdcodemp = resc.bdcodemp "
              "and fnv.bdcodcol = resc.bdcodcol" +
              kProvMesmaFolha + ") " + kProvJuncoes + "where resc.bddatarescisaoprev between " + wPri + " and " +
              wUlt + " and " + "fn.bdreffn = " + wRef + " and " + "fnv.bdreffn = " + wRef + wFiltros;
    } else if (prTodasRescisoesAnteriores) {
        // The extra column, the "_det" view and the length condition switch together. The column
        // goes into both halves of the union, which must have the same number of columns.
        const std::string wDetalhe = prApenasVerbasDetalheFerias ? ", FNV.BDORDEMDETALHE " : "";
        const std::string wSufixo = prApenasVerbasDetalheFerias ? "_det" : "";
        const std::string wSoDetalhe = prApenasVerbasDetalheFerias ? " and strlen(FNV.BDORDEMDETALHE) = 8 " : "";
        // Takes each termination up to the last day of prRef and pairs it with the payroll of its
        // own month, not that of prRef. With prRef 202403, a termination of January 2024 reads
        // payroll 202401.
        sql = ProvColunas(false) + wDetalhe + "from krh_emp_trescisao resc " +
              "join VW_FOLHA_NORMAL_ALOC fn on (fn.bdcodemp = resc.bdcodemp and fn.bdcodcol = resc.bdcodcol and "
              "fn.bdreffn = resc.bdrefrescisao) " +
              "join " + "VW_FOLHA_NORMAL_ALOC_VERBAS" + wSufixo +
              " fnv on (fnv.bdcodemp = resc.bdcodemp and fnv.bdcodcol = resc.bdcodcol and fnv.bdreffn = "
              "resc.bdrefrescisao" +
              kProvMesmaFolha + ") " + kProvJuncoes + "where resc.bddatarescisao <= " + wUlt + wSoDetalhe + wFiltros;
        // A plain union would merge identical rows, and two equal pay items would then count as
        // one.
        sql += " union all ";
        // Adds the complements of the termination month paid up to prRefAtual. With prRefAtual
        // 202404, a January 2024 termination complemented in 202403 comes with BDREFPGTO 202403. A
        // complement paid in its own payroll month is left out by the condition bdreffn <>
        // bdrefcomp.
        sql += ProvColunas(true) + wDetalhe + "from krh_emp_trescisao resc " +
               "join VW_FOLHA_COMP_ALOC fn on (fn.bdcodemp = resc.bdcodemp and fn.bdcodcol = resc.bdcodcol and "
               "fn.bdreffn = resc.bdrefrescisao) " +
               "join " + "VW_FOLHA_COMP_ALOC_VERBAS" + wSufixo +
               " fnv on (fnv.bdcodemp = resc.bdcodemp and fnv.bdcodcol = resc.bdcodcol and fnv.bdreffn = "
               "resc.bdrefrescisao and fnv.bdreffc = fn.bdreffc" +
               kProvMesmoComplemento + ") " + kProvJuncoes + "where resc.bddatarescisao <= " + wUlt + " and " +
               "fn.bdrefcomp <= " + ProvI(prRefAtual) + " and fn.bdreffn <> fn.bdrefcomp " + wSoDetalhe + wFiltros;
    } else {
        // The month alone: the termination date has to fall within prRef, and both the payroll row
        // and its pay items have to be of prRef.
        sql = ProvColunas(false) +
              "from krh_emp_trescisao resc join VW_FOLHA_NORMAL_ALOC fn on (fn.bdcodemp = resc.bdcodemp and "
              "fn.bdcodcol = resc.bdcodcol) join VW_FOLHA_NORMAL_ALOC_VERBAS fnv on (fnv.bdcodemp = resc.bdcodemp "
              "and fnv.bdcodcol = resc.bdcodcol" +
              kProvMesmaFolha + ") " + kProvJuncoes + "where resc.bddatarescisao between " + wPri + " and " + wUlt +
              " and " + "fn.bdreffn = " + wRef + " and " + "fnv.bdreffn = " + wRef + wFiltros;
        sql += " union all ";
        // Here the payment month selects: complements paid in prRef for employees terminated in
        // prRef or earlier. With prRef 202403, a complement of 202401 paid in 202403 enters here,
        // although its termination is outside the dates of the first half.
        sql += ProvColunas(true) + "from krh_emp_trescisao resc " +
               "join VW_FOLHA_COMP_ALOC fn on (fn.bdcodemp = resc.bdcodemp and fn.bdcodcol = resc.bdcodcol) " +
               "join VW_FOLHA_COMP_ALOC_VERBAS fnv on (fnv.bdcodemp = resc.bdcodemp and fnv.bdcodcol = "
               "resc.bdcodcol and fnv.bdreffc = fn.bdreffc" +
               kProvMesmoComplemento + ") " + kProvJuncoes + "where resc.bdrefrescisao <= " + wRef + " and " +
               "fn.bdrefcomp = " + wRef + " and fn.bdreffn <> fn.bdrefcomp and " + "fnv.bdrefcomp = " + wRef + wFiltros;
    }
    CommandText(sql, 0);
}

// Reads the termination table alone, without payroll or pay items, so a termination whose payroll
// has no rows still appears.
void TRescisaoMGR::Select_ProvisaoSemCalculo(const std::string& prEmp, const std::string& prCol, int prRef) {
    // Names without the preview suffix. A column added here must exist in the termination table
    // under this name and in the preview table under the name with PREV added.
    static const char* const kColunas[] = {
        "BDDATARESCISAO", "BDDIASINDENIZADOS", "BDDIASTRABALHADOS", "BDDATANOTIF", "BDPROJECAOAVISO",
        "BDDATAAVPREVIO", "BDDATAHOM", "BDDATAPAGRESCISAO", "BDSALDOFGTS", "BDCALCFGTSMESANT",
        "BDMAIORREMUNERACAO", "BDDATAPAGGRFC", "BDREPOSICAOVAGA", "BDDISSIDIO", "BDDATADISSIDIO",
        "BDDESCANSOINDENIZADO", "BDREFRESCISAO", "BDDISPAVPREVRESC", "BDNOVOEMPRESC", "BDPERTRCTRESC",
        "BDPERFGTSRESC"};
    // In preview the suffix stays in the result, so BDDATARESCISAO comes out as
    // BDDATARESCISAOPREV. Select_Provisao differs in this, as it restores the usual name of its
    // column.
    const std::string p = Previa() ? "PREV" : "";
    std::string sql = "select RESC.BDCODEMP, RESC.BDCODCOL";
    for (const char* c : kColunas) {
        sql += std::string(", RESC.") + c + p;
        // The setting sits between the notice projection and the notice date, as in the table.
        if (std::string(c) == "BDPROJECAOAVISO") sql += ", RESC.BDCODPRES";
    }
    // The table name comes from Tabela() and the suffix from Previa(), so the two must agree for
    // the columns to be found.
    sql += " from " + Tabela() + " RESC";
    std::string wWhere;
    if (!ProvVazio(prEmp)) wWhere = AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "RESC.BDCODEMP");
    if (!ProvVazio(prCol)) wWhere += (wWhere.empty() ? "" : " and ") + ProvFiltroCol(prCol);
    // The filters come first here, so " and " is added only where something precedes. With both
    // filters the text is "company and employee and " before the date condition; with none, the
    // date condition stands alone and the where clause is never empty.
    if (!wWhere.empty()) wWhere += " and ";
    // The two limits run in opposite directions. The preview takes forecast dates from the first
    // day of prRef onwards, while stored terminations are taken up to the month prRef. With 202403
    // that is from the 1st of March 2024 in one case and months up to 202403 in the other.
    wWhere += Previa() ? "RESC.BDDATARESCISAOPREV >= " + ProvPriDia(prRef) : "RESC.BDREFRESCISAO <= " + ProvI(prRef);
    CommandText(sql + " where " + wWhere, 0);
}

// The service takers' rows of the month (allocation above 0: a month also stored whole has none),
// under the split table's column names.
void TRescisaoMGR::Select_ProvisaoTomador(const std::string& prEmp, const std::string& prCol, int prRef, int prOrdem) {
    SetCompentencia(prRef);
    const std::string wRef = ProvI(prRef);
    // The tables are listed with commas, so the conditions linking them all stand in the where
    // clause, and losing one would multiply the rows. The pay item settings come from a procedure
    // called with prRef, where Select_Provisao uses vw_verbas_ref_atual.
    std::string sql =
        "select resc.bdcodemp, resc.bdcodcol, fn.BDREFFN BDREFTOMADOR, fn.bdordem, fn.bdfgts13fn BDFGTS13FT, "
        "fn.bdbinss13fn BDBINSS13FT, fn.bdbasepisfn BDBASEPISFT, fn.bdbratapofn BDBRATAPOFT, fnv.bdcodver, "
        "fnv.BDREFVFN BDREFVFT, fnv.BDREFAUXVFN BDREFAUXVFT, fnv.BDVALVFN BDVALVFT, verb.BDCLAVER, "
        "verbr.BDTIPOCODVER, verbr.BDINSSVER, verbr.BDFGTSVER, verbr.BDIRVER, verbr.BDTIPOREFVER, verbr.BDBASESFVER, "
        "verbr.BDPISVER,pres.bdtipomov from " +
        std::string(Previa() ? "KRH_EMP_TRESCISAO_PREVIA" : "krh_emp_trescisao") +
        " resc, VW_FOLHA_NORMAL_ALOC fn, VW_FOLHA_NORMAL_ALOC_VERBAS fnv, krh_base_tverbas verb, "
        "SP_KRH_TVERBAS_REF(" + wRef + ") verbr " + ", krh_base_tprepresc pres " +
        (Previa() ? "where resc.bddatarescisaoprev between " : "where resc.bddatarescisao between ") +
        ProvPriDia(prRef) + " and " + ProvUltDia(prRef) + " and " +
        "fn.bdcodemp = resc.bdcodemp and fn.bdcodcol = resc.bdcodcol and fn.bdreffn = " + wRef + " and " +
        "fn.bdordem > 0 and fnv.bdcodemp = resc.bdcodemp and fnv.bdcodcol = resc.bdcodcol and fnv.bdreffn = " + wRef +
        " and fnv.bdordem = fn.bdordem and " +
        "verb.bdcodver = fnv.bdcodver and verbr.bdcodver = fnv.bdcodver and pres.bdcodpres = resc.bdcodpres ";
    if (!ProvVazio(prEmp)) sql += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "RESC.BDCODEMP");
    if (!ProvVazio(prCol)) sql += " and " + StringReplace(prCol, "BDCODCOL", "RESC.BDCODCOL", rfReplaceAll);
    // Qualified: the payroll and its pay items both have the column.
    if (prOrdem != 0) sql += " and fn.BDORDEM = " + ProvI(prOrdem);
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_RelatorioGRRF(const std::string& prEmp, const std::string& prCol, int prTipoFolha,
                                        int prRef, TDateTime prDataPagamento, TSituacaoFuncionario prSituacao,
                                        int prOrdemRel) {
    // Type 1 is handled apart from the other types. It changes the columns, the source view, the
    // value procedure and the date condition, and these must stay in step because each uses
    // columns of the others.
    const bool wFC = prTipoFolha == 1;
    const std::string wDataPag = QuotedStr(TDateTime_QEV::GetParseToStr(prDataPagamento, MMDDYYYY_SEP));
    std::string sql =
        " select DISTINCT REL01.BDCODEMP,REL01.BDCODCOL,REL01.BDREFFN,  REL01.BDNOMCOL,REL01.BDDATANASCCOL,"
        "REL01.BDDATAADMCOL,REL01.BDPISCOL,REL01.BDCPFCOL,REL01.BDCATEGORIACOL,  REL01.BDSALDOFGTS,"
        "REL01.BDDATARESCISAO,REL01.BDDIASINDENIZADOS,REL01.BDDIASTRABALHADOS,REL01.BDPROJECAOAVISO,  "
        "REL01.BDDATANOTIF, REL01.BDCALCFGTSMESANT,REL01.BDDATAAVPREVIO,REL01.BDAVPREPRES,REL01.BDCODSEFMFG,"
        "REL01.BDDESCMFG,  REL01.BDDESCCATEGORIA, REL01.BDMULTAPRES, REL01.BDMULTA10PRES,  vg.bdbfgtsmesant, "
        "vg.bdfgtsmesant, vg.bdbfgtsmes, vg.bdfgtsmes, vg.bdsaldo, CAST(vg.bdfgts40 as Numeric(15,2)) BDFGTS40, "
        "vg.bdfgts10, vg.bdtotal, ";
    // Both forms return the same three names, with 0 for the one that has no value in that form,
    // so a reader can ask for any of them. Type 1 takes its 13th salary base from bdbasefgts13
    // under the common name.
    sql += wFC ? "vg.BDFGTSMESSEFIP, 0 BDBFGTSMESFN, vg.bdbasefgts13 BDBFGTSMES13 "
               : "0 BDFGTSMESSEFIP, vg.BDBFGTSMESFN, vg.BDBFGTSMES13 ";
    sql += ", REL01.BDPERCMULTAFGTS, REL01.BDPERCMULTAFGTSCS  ";
    // BDPOSSUIDATAFGTSDIGITAL exists only in the second form, so a reader must not ask for it with
    // type 1.
    sql += wFC ? ", vg.bdbfgtsind, vg.bdfgtsind, vg.bdfgts13 "
               : ", VG.bdpossuidatafgtsdigital, vg.bdbfgtsind, vg.bdfgtsind, vg.bdfgts13 ";
    sql += std::string("from ") + (wFC ? "VWRH_DADOS_REL_GRRF_FC REL01 " : "VWRH_DADOS_REL_GRRF REL01 ");
    // The procedure receives values from the REL01 row, so it is evaluated for each employee. The
    // outer join keeps employees for whom it returns nothing, with nulls in the vg columns. The
    // first form passes the exact payment date and the complement's type, the second the payment
    // month and the payroll type.
    if (wFC)
        sql += " left outer join KRHF_EMP_VAL_GRRF_FC(rel01.bdcodemp,rel01.bdcodcol, " + ProvI(prRef) + ", " +
               wDataPag + ", rel01.bdcodtipofc, 'TRUE') vg on (rel01.bdcodemp = vg.bdcodemp and rel01.bdcodcol = "
               "vg.bdcodcol) ";
    else
        sql += " left outer join KRHF_EMP_VAL_GRRF(rel01.bdcodemp,rel01.bdcodcol, " + ProvI(prRef) + ", " +
               ProvI(TDateTime_QEV::GetAnoMes(prDataPagamento)) + ", " + ProvI(prTipoFolha) +
               ") vg on (rel01.bdcodemp = vg.bdcodemp and rel01.bdcodcol = vg.bdcodcol) ";
    // The month condition comes first and is always present, which lets each later piece start
    // with " and ".
    sql += "where REL01.BDREFFN = " + ProvI(prRef) + ProvFiltrosREL01(prEmp, prCol);
    // Several complements of one month may have different guide dates, so only those with the
    // given payment date are taken. In the other form the payment date only reaches the procedure,
    // as a month.
    if (wFC) sql += " and REL01.BDDATAGRRFFC = " + wDataPag;
    sql += ProvSituacao(prSituacao, prRef);
    sql += ProvOrdemREL01(prOrdemRel);
    SetCompentencia(prRef);
    // Saved before the query is opened, so the text can be consulted even when the statement
    // fails.
    SalvaTextoArquivoProjeto("ValGRRF.sql", sql);
    CommandText(sql, 0);
}

// The preview counterpart of Select_RelatorioGRRF. It reads a view of its own and takes no payroll
// type, payment date or situation, so neither the situation condition nor the type 1 form applies.
void TRescisaoMGR::Select_RelatorioGRRFPrevia(const std::string& prEmp, const std::string& prCol, int prRef,
                                              int prOrdemRel) {
    // BDREFFGTSDIGITAL turns the date into a month number like the payroll's: a date in March 2024
    // gives 2024 * 100 + 3 = 202403. It is null when the company has no such date.
    std::string sql =
        " select REL01.BDCODEMP,REL01.BDCODCOL,REL01.BDREFFN,  REL01.BDNOMCOL,REL01.BDDATANASCCOL,"
        "REL01.BDDATAADMCOL,REL01.BDPISCOL,REL01.BDCPFCOL,REL01.BDCATEGORIACOL,  REL01.BDSALDOFGTS,"
        "REL01.BDDATARESCISAO,REL01.BDDIASINDENIZADOS,REL01.BDDIASTRABALHADOS,REL01.BDPROJECAOAVISO,  "
        "REL01.BDDATANOTIF, REL01.BDCALCFGTSMESANT,REL01.BDDATAAVPREVIO,REL01.BDAVPREPRES,REL01.BDCODSEFMFG,"
        "REL01.BDDESCMFG,  REL01.BDDESCCATEGORIA,  vg.bdbfgtsmesant, vg.bdfgtsmesant, vg.bdbfgtsmes, vg.bdfgtsmes, "
        "vg.bdsaldo, vg.bdfgts40, vg.bdfgts10, vg.bdtotal , REL01.BDPERCMULTAFGTS, REL01.BDPERCMULTAFGTSCS, "
        "EXTRACT(YEAR FROM FAS.BDDATAFGTSDIGITAL) * 100 + EXTRACT(MONTH FROM FAS.BDDATAFGTSDIGITAL) AS "
        "BDREFFGTSDIGITAL,  REL01.BDBASEFGTSMESESOCIAL, REL01.BDVALORFGTSMESESOCIAL, REL01.BDBASEFGTS13ESOCIAL, "
        "REL01.BDVALORFGTS13ESOCIAL, REL01.BDBASEFGTSINDESOCIAL, REL01.BDVALORFGTSINDESOCIAL ";
    sql += "from ";
    sql += "VWRH_DADOS_REL_GRRF_PREVIA REL01 ";
    // The payroll month is passed twice, the second time in the place where Select_RelatorioGRRF
    // passes the payment month, and the payroll type is fixed at 2.
    sql += " left outer join KRHF_EMP_VAL_GRRF(rel01.bdcodemp,rel01.bdcodcol,rel01.bdreffn,rel01.bdreffn, 2) vg on "
           "(rel01.bdcodemp = vg.bdcodemp and rel01.bdcodcol = vg.bdcodcol) ";
    // Joined by company alone, and as an outer join, so employees of a company without a row here
    // stay in the report.
    sql += " left outer join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.bdcodemp = REL01.BDCODEMP ";
    sql += "where REL01.BDREFFN = " + ProvI(prRef) + ProvFiltrosREL01(prEmp, prCol);
    if (prRef != 0) sql += " and REL01.BDREFFN = " + ProvI(prRef);
    sql += ProvOrdemREL01(prOrdemRel);
    SetCompentencia(prRef);
    CommandText(sql, 0);
}

// Adds up, per employee, the regular payroll of the termination month and the complements paid in
// the period. Each part sums its pay items first, the outer query looks up cost centre, union,
// class and function, applies their filters and sums the parts. The company and employee filters
// go inside, to the procedures, and the other four stay outside, where their tables are joined.
void TRescisaoMGR::Select_RelatorioRescisaoValoresGRRF(const std::string& prEmp, const std::string& prCol,
                                                       int prRefIni, int prRefFim, int prOrdemRel,
                                                       const std::string& prCodCCusto,
                                                       const std::string& prCodSindicato,
                                                       const std::string& prCodClasse,
                                                       const std::string& prCodFuncao) {
    // The filters travel to the procedures as quoted texts; the procedures check them before they run.
    std::string wEmp = AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "colcon.BDCODEMP");
    // The procedures expect a condition, so an empty filter becomes one that accepts each positive
    // code instead of an empty text.
    if (ProvVazio(wEmp)) wEmp = "colcon.BDCODEMP > 0 ";
    std::string wCol = QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", "colcon.BDCODCOL");
    if (ProvVazio(wCol)) wCol = "colcon.BDCODCOL > 0 ";
    // Quoting doubles the quotes inside the filter, so a condition that contains text values still
    // arrives as a single argument.
    const std::string wEmpQ = QuotedStr(wEmp);
    const std::string wColQ = QuotedStr(wCol);
    // Goes only to the procedure of the regular payroll and uses the aliases RESC and t of the
    // statement run there. It limits the months read to the one of the employee's termination.
    const std::string wExtraQ =
        QuotedStr(" WHERE (RESC.BDDATARESCISAO IS NOT NULL) and (t.bdreffn = resc.bdrefrescisao) ");
    const std::string wIni = ProvI(prRefIni);
    const std::string wFim = ProvI(prRefFim);
    // The withdrawal description is preferred, and the eSocial reason is used only where that one
    // is null. Both source columns must therefore stand in the group by of each part.
    const std::string wMotivo = "COALESCE(SAQ.BDDESCSAQUE, MOT.BDDESCMOTESRESC) BDMOTIVO_RESC ";
    // Used by both parts, which must name the termination table RES. PRES comes first because the
    // other two joins depend on it, and the outer joins keep terminations without a reason
    // description.
    const std::string wJuncoesMotivo =
        " LEFT OUTER JOIN KRH_BASE_TPREPRESC  PRES ON PRES.BDCODPRES = RES.BDCODPRES "
        " LEFT OUTER JOIN KRH_BASE_TSAQUE  SAQ on (PRES.BDCODSAQUE  = SAQ.BDCODSAQUE) "
        " LEFT OUTER JOIN KRH_BASE_TMOTESOCIAL_RESC MOT on (MOT.BDCODMOTESRESC = PRES.BDCODMOTESRESC) ";

    // Merges the parts into one line per employee: 3000 of earnings in the regular payroll and 200
    // in a complement give 3200. The columns not summed are repeated in the final group by, so the
    // parts stay on separate lines where one of them differs, for example when the function
    // changed between the two months.
    std::string sql =
        "select tab.bdcodemp, tab.bdcodcol, tab.bdnomemp, tab.bdapeemp, tab.bdnomcol, tab.bddataadmcol, "
        "tab.bddatarescisao, sum(tab.bdprovento) bdprovento, sum(tab.bddesconto) bddesconto, "
        "sum(tab.bdtotalgrrf) bdtotalgrrf, colfunc.bddesctfuc, ccc.bdnomcta, ccc.bdcodtpcc, vinc.bdcodsintrab, "
        "vinccolcon.bdcodcla, colfunc.bdcodtfuc, TAB.BDREFRESCISAO BDREF, TAB.BDMOTIVO_RESC from ( ";
    // The regular payroll of the termination month, per employee: the month whole, in whichever form
    // it was stored (allocation 0: the procedure reads each month once, whole).
    sql += "SELECT COLCON.BDCODEMP, COLCON.BDCODCOL, COLCON.BDREFFN, COLCON.BDNOMEMP, COLCON.BDAPEEMP, "
           "COLCON.BDNOMCOL, COLCON.BDDATAADMCOL, COLCON.BDDATARESCISAO, SUM(COLCON.BDPROVENTO) BDPROVENTO, "
           "SUM(COLCON.BDDESCONTO) BDDESCONTO, COLCON.BDTOTALGRRF, RES.BDREFRESCISAO, " +
           wMotivo + "FROM KRHF_SP_VERBAS_FOL_NORMAL_AUT(" + wEmpQ + ", " + wColQ + " , null, 1, " + wIni + ", " + wFim +
           ", 0," + wExtraQ + ", null, 0,'', 0)   colcon " +
           "   LEFT OUTER JOIN krh_emp_trescisao res ON (res.bdcodemp = colcon.bdcodemp AND res.bdcodcol = "
           "colcon.bdcodcol AND res.bdrefrescisao <= COLCON.BDREFFN )   " +
           wJuncoesMotivo + "   WHERE colcon.bdtipocodver IN (0,1) " +
           " GROUP BY COLCON.BDCODEMP, COLCON.BDCODCOL, COLCON.BDREFFN, COLCON.BDNOMEMP, COLCON.BDAPEEMP, "
           "COLCON.BDNOMCOL, COLCON.BDDATAADMCOL, COLCON.BDDATARESCISAO, COLCON.BDTOTALGRRF, RES.BDREFRESCISAO, "
           "MOT.BDDESCMOTESRESC, SAQ.BDDESCSAQUE ";
    // The parts are matched by position, so a column added to one must be added at the same place
    // in the other. Using union all keeps two parts with equal amounts from being merged and
    // counted once.
    sql += " UNION ALL ";
    // The complementary payrolls paid in the period for the termination month, per employee and
    // complement: each complement once, whole or split by service taker (its takers' sums), each pay
    // item beside its own complement.
    const std::string wNome =
        "CASE WHEN (COALESCE(TRIM(fis.bdnmsocial), '') <> '') AND (par.bdusanomesocial = 'TRUE') THEN "
        "fis.bdnmsocial ELSE cad_col.bdnomcol END";
    // BDREFFN carries the payment month here, so the employee data are those in force when the
    // complement was paid. Each MAX subquery picks the latest version not after that month: of
    // versions 202301 and 202401, a complement of 202403 uses 202401. An item of type 0 adds to
    // the earnings and one of type 1 to the discounts. The guide total is grouped, not summed,
    // because it repeats on each pay item.
    sql += " SELECT COLCON.BDCODEMP, COLCON.BDCODCOL, COLCON.BDREFCOMP BDREFFN, EMP.BDNOMEMP, EMP.BDAPEEMP, " +
           wNome +
           " BDNOMCOL, col.BDDATAADMCOL, res.BDDATARESCISAO, SUM(CASE WHEN rva.bdtipocodver = 0 THEN "
           "colcon.bdvalvfc ELSE 0 END) BDPROVENTO, SUM(CASE WHEN rva.bdtipocodver = 1 THEN colcon.bdvalvfc ELSE 0 "
           "END) BDDESCONTO, grrf.BDTOTAL BDTOTALGRRF, RES.BDREFRESCISAO, " +
           wMotivo + "FROM krhf_sp_tverbafc( " + wEmpQ + ", " + wColQ + "  , 190012,209912," + wIni + "," + wFim +
           ",1,1,NULL,0,'') colcon " +
           " JOIN krh_emp_trescisao res ON (res.bdcodemp = colcon.bdcodemp AND res.bdcodcol = colcon.bdcodcol AND "
           "res.bdrefrescisao = COLCON.BDREFFN) "
           " JOIN krh_base_tverbas ver ON (ver.bdcodver = colcon.bdcodver) "
           " JOIN krh_base_tverbas_ref rva ON (rva.bdcodver = colcon.bdcodver AND rva.bdrefver = (SELECT "
           "MAX(x.bdrefver) FROM krh_base_tverbas_ref x WHERE x.bdcodver = colcon.bdcodver AND x.bdrefver <= "
           "COLCON.BDREFCOMP)) "
           " JOIN krh_emp_tcolcon col ON (col.bdcodemp = colcon.bdcodemp AND col.bdcodcol = colcon.bdcodcol) "
           " JOIN krh_emp_tcolcon_ref refcol ON (refcol.bdcodemp = colcon.bdcodemp AND refcol.bdcodcol = "
           "colcon.bdcodcol AND refcol.bdrefcol = (SELECT MAX(x.bdrefcol) FROM krh_emp_tcolcon_ref x WHERE "
           "x.bdcodemp = colcon.bdcodemp AND x.bdcodcol = colcon.bdcodcol AND x.bdrefcol <= COLCON.BDREFCOMP)) "
           " LEFT OUTER JOIN krh_emp_tcolcon_cad cad_col ON (cad_col.bdcodemp = colcon.bdcodemp AND "
           "cad_col.bdcodcol = colcon.bdcodcol AND cad_col.bdrefcol = refcol.bdrefcol) "
           " LEFT OUTER JOIN krh_emp_tcolcon_fis fis ON (fis.bdcodemp = colcon.bdcodemp AND fis.bdcodcol = "
           "colcon.bdcodcol AND fis.bdrefcol = refcol.bdrefcol) "
           " JOIN tempresas_ref emp ON (emp.bdcodemp = colcon.bdcodemp AND emp.bdrefemp = (SELECT MAX(x.bdrefemp) "
           "FROM tempresas_ref x WHERE x.bdcodemp = colcon.bdcodemp AND x.bdrefemp <= COLCON.BDREFCOMP)) "
           " LEFT OUTER JOIN krhf_base_temppar par ON (par.bdcodemp = colcon.bdcodemp AND par.bdrefemp = "
           "emp.bdrefemp) "
           " JOIN krhf_sp_tfolhacomp(" +
           wEmpQ + ", NULL ,190012,209912," + wIni + ", " + wFim +
           ",1,0,1,NULL,0,'') foln ON (foln.bdcodemp = colcon.bdcodemp AND foln.bdcodcol = colcon.bdcodcol AND "
           "foln.bdreffn = colcon.bdreffn AND foln.bddatapagfc = colcon.bddatapagfc AND foln.bdreffc = "
           "colcon.bdreffc AND COALESCE(foln.bdcodcontti, 0) = COALESCE(colcon.bdcodcontti, 0)) "
           " LEFT OUTER JOIN krhf_emp_val_grrf_fc(colcon.bdcodemp,colcon.bdcodcol,foln.bdreffn, "
           "COALESCE(foln.bddatagrrf, foln.bddatapagfc), foln.bdcodtipofc) grrf  ON (grrf.bdcodemp = "
           "colcon.bdcodemp AND grrf.bdcodcol = colcon.bdcodcol) " +
           wJuncoesMotivo + " WHERE rva.bdtipocodver IN (0, 1)  " +
           " GROUP BY COLCON.BDCODEMP, COLCON.BDCODCOL, COLCON.BDREFCOMP, EMP.BDNOMEMP, EMP.BDAPEEMP, "
           "fis.bdnmsocial, par.bdusanomesocial, cad_col.bdnomcol, col.BDDATAADMCOL, res.BDDATARESCISAO, "
           "grrf.BDTOTAL, RES.BDREFRESCISAO, MOT.BDDESCMOTESRESC, SAQ.BDDESCSAQUE ";
    // The joins that follow use the month of each part. With cost centre entries from 202201 and
    // from 202402, a part of 202401 gets the first. Joining the whole history instead would repeat
    // the part for each entry and inflate the sums. The two contract link tables take their month
    // from colref, so they have to come after it.
    sql += ")    tab   ";
    // The employee's cost centre, contract links and function in force in the month of each part.
    sql += " LEFT OUTER JOIN krhf_emp_tprepfn pccc ON (pccc.bdcodemp = tab.bdcodemp AND pccc.bdcodcol = "
           "tab.bdcodcol AND pccc.bdordem = (SELECT MAX(x.bdordem) FROM krhf_emp_tprepfn x WHERE x.bdcodemp = "
           "tab.bdcodemp AND x.bdcodcol = tab.bdcodcol AND x.bdrefentrada <= tab.bdreffn)) "
           " LEFT OUTER JOIN centros_tpcc ccc ON (ccc.bdcodcentro = pccc.bdcodcentro AND ccc.bdcodtpcc = "
           "pccc.bdcodtpcc) "
           " LEFT OUTER JOIN KRH_EMP_TCOLCON_REF colref ON (colref.bdcodemp = tab.bdcodemp AND colref.bdcodcol = "
           "tab.bdcodcol AND colref.bdrefcol = (SELECT MAX(x.bdrefcol) FROM KRH_EMP_TCOLCON_REF x WHERE "
           "x.bdcodemp = tab.bdcodemp AND x.bdcodcol = tab.bdcodcol AND x.bdrefcol <= tab.bdreffn)) "
           " LEFT OUTER JOIN krh_emp_tcol_vinc vinc ON (vinc.bdcodemp = tab.bdcodemp AND vinc.bdcodcol = "
           "tab.bdcodcol AND vinc.bdrefcol = colref.bdrefcol) "
           " LEFT OUTER JOIN krh_emp_tcolcon_vinc vinccolcon ON (vinccolcon.bdcodemp = tab.bdcodemp AND "
           "vinccolcon.bdcodcol = tab.bdcodcol AND vinccolcon.bdrefcol = colref.bdrefcol) "
           " LEFT OUTER JOIN KRH_EMP_TCOL_VINCDIA vdia ON (vdia.bdcodemp = tab.bdcodemp AND vdia.bdcodcol = "
           "tab.bdcodcol AND vdia.bddatacol = (SELECT MAX(x.bddatacol) FROM KRH_EMP_TCOL_VINCDIA x WHERE "
           "x.bdcodemp = tab.bdcodemp AND x.bdcodcol = tab.bdcodcol AND EXTRACT(YEAR FROM x.bddatacol) * 100 + "
           "EXTRACT(MONTH FROM x.bddatacol) <= tab.bdreffn)) "
           " LEFT OUTER JOIN krh_funcoes_tfuc colfunc ON (colfunc.bdcodplafuc = vdia.bdcodplafuc AND "
           "colfunc.bdcodtfuc = vdia.bdcodtfuc) ";
    // Leaves out employees whose part brought no termination date, and gives the optional filters
    // below a condition to follow.
    sql += " WHERE tab.bddatarescisao IS NOT NULL ";
    // The cost centre comes from an outer join, so giving this filter also drops employees who
    // have none. The same holds for the union, class and function filters.
    if (!ProvVazio(prCodCCusto))
        sql += " and  " + StringReplace(UpperCase(prCodCCusto), "BDCODTPCC", "ccc.BDCODTPCC", rfReplaceAll);
    // Only the column name is replaced, so the filter must use BDCODSINTRAB itself. It is
    // upper-cased first to be found in any letter case.
    if (!ProvVazio(prCodSindicato))
        sql += " and  " + StringReplace(UpperCase(prCodSindicato), "BDCODSINTRAB", "vinc.BDCODSINTRAB", rfReplaceAll);
    if (!ProvVazio(prCodClasse))
        sql += " and   " + StringReplace(UpperCase(prCodClasse), "BDCODCLA", "vinccolcon.BDCODCLA", rfReplaceAll);
    // For example "bdcodtfuc = 12" becomes "colfunc.BDCODTFUC = 12". The alias is needed because
    // vdia has a column of the same name.
    if (!ProvVazio(prCodFuncao))
        sql += " and   " + StringReplace(UpperCase(prCodFuncao), "BDCODTFUC", "colfunc.BDCODTFUC", rfReplaceAll);
    // Has to list each selected column that is not summed; one added to the outer select must be
    // added here as well, or the statement is refused.
    sql += " group by tab.bdcodemp, tab.bdcodcol, tab.bdnomemp, tab.bdapeemp, tab.bdnomcol, tab.bddataadmcol, "
           "tab.bddatarescisao, ccc.bdnomcta, colfunc.bddesctfuc, ccc.bdcodtpcc, vinc.bdcodsintrab, "
           "vinccolcon.bdcodcla, colfunc.bdcodtfuc, TAB.BDREFRESCISAO, TAB.BDMOTIVO_RESC ";
    // Sorts on tab, not REL01, so ProvOrdemREL01 cannot be used here.
    sql += prOrdemRel == static_cast<int>(coAlfabetica) ? " order by tab.BDCODEMP, tab.BDNOMCOL "
                                                        : " order by tab.BDCODEMP, tab.BDCODCOL ";
    // The period may span several months, and its last one is set as the object's month.
    SetCompentencia(prRefFim);
    SalvaTextoArquivoProjeto("Rescisao Valores GRRF.sql", sql);
    CommandText(sql, 0);
}

}  // namespace ondrel
