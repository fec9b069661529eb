// The SQL of the settlement tree's levels and the fragments they share.
#include <initializer_list>

#include "calc/uDADOSPGTOCALCDBMGR.h"
#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {
// Payments are summed per company and payment key before the join, so instalments cannot multiply
// a calculation's row. The outer join keeps unpaid calculations with a null bdvlrpgto, which is
// what GetCondicaoBaixados tests. The leading space lets the text follow any fragment.
const char* const kArvoreJoinPgto =
    " left outer join (select bdcodemp, bdchavepgto, sum(bdvlrpgto) bdvlrpgto, max(bddatapgto) bddatapgto "
    "         from krhf_emp_tpgto_calc group by bdcodemp, bdchavepgto) pgto on (pgto.bdcodemp = calc.bdcodemp and "
    "pgto.bdchavepgto = calc.bdchave)";

// This fragment closes one parenthesis more than it opens: the last one ends the caller's "on (",
// so it must stay the final condition of that join. Code 16 covers a span of months, the other
// codes one month. With BDREFERENCIA 202301 and BDREFERENCIAFIM 202306, a termination in 202303
// matches code 16 but not code 6.
const char* const kArvoreRescisaoMesOuAcordo =
    "((CALC.BDREFERENCIA = res.BDREFRESCISAO and CALC.BDTIPOCALC <> 16) or (res.BDREFRESCISAO >= CALC.BDREFERENCIA and "
    "res.BDREFRESCISAO <= CALC.BDREFERENCIAFIM and CALC.BDTIPOCALC = 16))) ";

// " where " before the first condition, " and " before each further one.
void ArvoreEncadeia(std::string& prTexto, const std::string& prCondicao) {
    // A blank condition is dropped before the keyword is chosen, so optional filters can be passed
    // without a test and leave no dangling "and".
    if (Trim(prCondicao).empty()) return;
    prTexto += (prTexto.empty() ? " where " : " and ") + prCondicao;
}

// Replaces every occurrence, matching case. The search resumes after the inserted text, so a
// replacement that contains the searched text, such as "BDCODEMP" to "CALC.BDCODEMP", is not
// replaced again and the loop ends.
std::string ArvoreTroca(std::string s, const std::string& de, const std::string& para) {
    for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
    return s;
}

// An empty text comes back without the prefix. Callers that pass "and" after an existing condition
// therefore add nothing when there is no filter.
std::string ArvorePrefixo(const std::string& prPrefixo, const std::string& prTexto) {
    if (prTexto.empty() || prPrefixo.empty()) return prTexto;
    return " " + prPrefixo + " " + prTexto;
}

// These kinds are dated by BDREFCOMP instead of BDREFERENCIA in the queries below, and
// fWhereTipoCalculo leaves their codes to its group step.
bool ArvoreComplementar(TTipoCheckListBoxCalc t) {
    return t == clbFolhaComplementar || t == clbRescisaoComplementar || t == clbTransferenciaComplementar;
}
}  // namespace

// One checked kind from the list is enough. Without a checklist the answer is false, so the
// reference filter then falls back to its plain form.
bool TDADOSPGTOCALCMGR::fTipoChecked(const std::vector<TTipoCheckListBoxCalc>& prTipos) const {
    if (!CompTipoCalculo) return false;
    const TTiposCheckListBoxCalc sel = CompTipoCalculo->GetItemsSelecionados();
    for (TTipoCheckListBoxCalc t : prTipos)
        if (sel.Contains(t)) return true;
    return false;
}

// Builds the month range shared by the tree levels. Both bounds are written into the SQL as they
// come, with no test for blank text, so callers must supply two yyyymm values.
std::string TDADOSPGTOCALCMGR::fWhereReferencia(const std::string& prIni, const std::string& prFim,
                                                const std::string& prPrefixo) const {
    std::string r;
    // Once a complementary kind is checked, codes 8, 9 and 16 are compared by BDREFCOMP and the
    // rest by BDREFERENCIA. For 202301 to 202303, a code 8 row with BDREFERENCIA 202212 and
    // BDREFCOMP 202302 is kept. The outer parentheses hold the "or" together when more conditions
    // follow.
    if (fTipoChecked({clbFolhaComplementar, clbRescisaoComplementar, clbTransferenciaComplementar}))
        r = "(" + std::string(" (calc.BDREFCOMP >= ") + prIni + " and calc.BDREFCOMP <= " + prFim +
            " and calc.bdtipocalc in (8,9,16)) " + " or (calc.BDREFERENCIA >= " + prIni +
            " and calc.BDREFERENCIA <= " + prFim + " and calc.bdtipocalc not in (8,9,16)) " + ")";
    else
        r = "(" + std::string(" calc.BDREFERENCIA >= ") + prIni + " and calc.BDREFERENCIA <= " + prFim + ")";
    return ArvorePrefixo(prPrefixo, r);
}

// Turns the checked kinds into one condition in two parts: a plain list of codes, and conditions
// for codes that ordinary pay shares with terminations and transfers. With no checklist or no
// resulting condition it returns an empty text, meaning no restriction by kind.
std::string TDADOSPGTOCALCMGR::fWhereTipoCalculo(const std::string& prPrefixo) const {
    if (!CompTipoCalculo) return "";
    const TTiposCheckListBoxCalc sel = CompTipoCalculo->GetItemsSelecionados();
    std::string wLista;
    auto adiciona = [&](const std::string& c) {
        if (!c.empty()) wLista += (wLista.empty() ? "" : ",") + c;
    };
    // Kinds are visited in enum order, and a kind whose code text is empty adds nothing. The
    // complementary ones are skipped here because codes 8, 9 and 16 alone cannot tell ordinary pay
    // from a termination.
    for (int i = 0; i < EnumCount<TTipoCheckListBoxCalc>(); ++i) {
        const auto t = static_cast<TTipoCheckListBoxCalc>(i);
        if (sel.Contains(t) && !ArvoreComplementar(t)) adiciona(fTipoCalculoWhere(t, false));
    }
    std::vector<std::string> wParciais;
    // Ordinary pay and terminations use the same codes, so the difference lies in whether a
    // termination exists for that employee in the calculation's month. If both sides are checked
    // the test is pointless and the codes join the plain list. If one is checked, "exists" or "not
    // exists" selects it.
    auto grupo = [&](TTipoCheckListBoxCalc prNormal, TTipoCheckListBoxCalc prResc, TTipoCheckListBoxCalc prTransf,
                     const char* prCodigos, const char* prIn) {
        // Termination and transfer count as one side here, since the test does not read bdtipomov.
        // The level that lists kinds separates them later through the bdREscisao column.
        const bool n = sel.Contains(prNormal), r = sel.Contains(prResc) || sel.Contains(prTransf);
        if (n && r) {
            adiciona(prCodigos);
        } else if (n || r) {
            wParciais.push_back(std::string(prIn) + (n ? " not " : "") +
                                " exists (select * from krh_emp_trescisao res where res.bdcodemp = calc.bdcodemp and "
                                "res.bdcodcol = calc.bdcodcol and res.bdrefrescisao = calc.bdreferencia)");
        }
    };
    grupo(clbFolhaNormal, clbRescisao, clbTransferencia, "6,7", " calc.BDTIPOCALC in (6,7) and ");
    grupo(clbFolhaComplementar, clbRescisaoComplementar, clbTransferenciaComplementar, "8,9,16",
          " calc.BDTIPOCALC in (8,9,16) and ");
    std::string r;
    if (!wLista.empty()) r = " calc.BDTIPOCALC in (" + wLista + ")";
    if (!wParciais.empty()) {
        // Both partial conditions admit their calculations: they are joined with " or ".
        std::string p = wParciais[0];
        // The inner parentheses are left open at both ends because the final wrapping supplies
        // them. Two partial conditions A and B give "((A) or (B))", and with a code list R the
        // result is "((R) or (A) or (B))".
        for (size_t i = 1; i < wParciais.size(); ++i) p += ") or (" + wParciais[i];
        if (!r.empty()) r = "((" + r + ") or (" + p + "))";
        else if (wParciais.size() == 1) r = "(" + p + ")";
        else r = "((" + p + "))";
    }
    return ArvorePrefixo(prPrefixo, r);
}

// The checklist is read by position: no payment, paid total different from the net, paid total
// equal to it. A null total makes both comparisons unknown in SQL, so unpaid calculations enter
// through the first condition alone. Any query that uses the result must also join pgto.
std::string TDADOSPGTOCALCMGR::GetCondicaoBaixados(const std::string& prPrefixo) const {
    if (!CKLCARREGACALCULOS) return "";
    static const char* const kCond[3] = {"(pgto.bdvlrpgto is null)", "(pgto.bdvlrpgto <> calc.bdliquido)",
                                         "(pgto.bdvlrpgto = calc.bdliquido)"};
    std::string c;
    int n = 0;
    for (int i = 0; i < 3 && i < CKLCARREGACALCULOS->Items().Count(); ++i)
        if (CKLCARREGACALCULOS->Checked(i)) {
            c += (n++ ? " or " : "") + std::string(kCond[i]);
        }
    // None checked and all three checked both mean no filter. The empty result also tells the tree
    // queries to leave out the payment join.
    if (n == 0 || n == 3) return "";
    return prPrefixo + " (" + c + ")";
}

// Builds the level of charts, one row per chart that has a matching calculation. Here
// prPlanoOnline is a complete SQL condition or blank, unlike in GetConsultaTreeViewPrincipal,
// where it is a chart code.
std::string TDADOSPGTOCALCMGR::GetConsultaTreeViewEmpresas(const std::string& prRefeInicial, const std::string& prFim,
                                                           const std::string& prCodEmp,
                                                           const std::string& prPlanoOnline) {
    SetCompentencia(StrToIntDef(Trim(prFim), 0));
    SetUsuario(WP_CODIGOUSUARIO);
    std::string wCalc;
    // The company filter is used in two inner selects with different aliases. "emp." becomes
    // "calc." for the calculations and, further down, "CALC." becomes "emp." for the companies.
    // Each select sees just its own alias, so a qualifier left over would not resolve.
    ArvoreEncadeia(wCalc, ArvoreTroca(prCodEmp, "emp.", "calc."));
    ArvoreEncadeia(wCalc, fWhereReferencia(prRefeInicial, prFim));
    ArvoreEncadeia(wCalc, fWhereTipoCalculo());
    std::string wEmp;
    ArvoreEncadeia(wEmp, prPlanoOnline);
    ArvoreEncadeia(wEmp, ArvoreTroca(prCodEmp, "CALC.", "emp."));
    // The payment filter goes outside the inner selects, because pgto is joined there. Filter and
    // join are added together or not at all.
    const std::string wBaixados = GetCondicaoBaixados("");
    return "select EMP.BDCODPLANOONLINE, PLANO.BDDESCRICAO from (select * from KRHF_EMP_TDADOSCALC_BAIXA calc " + wCalc +
           ") calc " + "join (select EMP.BDCODEMP, EMP.BDCODPLANOONLINE " + "from VW_TEMPRESAS_REF emp " + wEmp +
           ") emp on (emp.bdcodemp = calc.bdcodemp) " +
           "join TPLANO_CONF_ONLINE PLANO on (PLANO.BDCODPLANOONLINE = EMP.BDCODPLANOONLINE) " +
           (wBaixados.empty() ? "" : std::string(kArvoreJoinPgto) + " where " + wBaixados + " ") +
           "group by EMP.BDCODPLANOONLINE, PLANO.BDDESCRICAO ";
}

// Lists the companies of one chart under the same month, kind and payment filters as the chart
// level, so a chart shown there opens to the companies that produced it. Keep the two filter
// sequences in step.
std::string TDADOSPGTOCALCMGR::GetConsultaTreeViewPrincipal(const std::string& prRefeInicial, const std::string& prFim,
                                                            const std::string& prEmp, const std::string& prPlanoOnline) {
    SetCompentencia(StrToIntDef(Trim(prFim), 0));
    SetUsuario(WP_CODIGOUSUARIO);
    std::string wCalc;
    ArvoreEncadeia(wCalc, ArvoreTroca(prEmp, "emp.", "calc."));
    ArvoreEncadeia(wCalc, fWhereReferencia(prRefeInicial, prFim));
    ArvoreEncadeia(wCalc, fWhereTipoCalculo());
    std::string wEmp;
    // The chart is a code: a text that is not a whole number reads 0.
    ArvoreEncadeia(wEmp, "emp.BDCODPLANOONLINE = " + std::to_string(StrToIntDef(Trim(prPlanoOnline), 0)));
    ArvoreEncadeia(wEmp, ArvoreTroca(prEmp, "CALC.", "emp."));
    const std::string wBaixados = GetCondicaoBaixados("");
    return "select CALC.BDCODEMP, EMP.BDNOMEMP from (select * from KRHF_EMP_TDADOSCALC_BAIXA calc " + wCalc + ") calc " +
           "join (select EMP.BDCODEMP, EMP.BDNOMEMP " + "from VW_TEMPRESAS_REF emp " + wEmp +
           ") emp on (emp.bdcodemp = calc.bdcodemp) " +
           (wBaixados.empty() ? "" : std::string(kArvoreJoinPgto) + " where " + wBaixados + " ") +
           "group by CALC.BDCODEMP, EMP.BDNOMEMP ";
}

// Groups the kinds by bdordemcalc and a marker. The marker is 0 without a matching termination or
// for codes outside 6, 7, 8, 9 and 16, 2 when bdtipomov is 1, and 1 otherwise. max(bdtipocalc)
// gives each group one representative code.
std::string TDADOSPGTOCALCMGR::GetConsultaTreeViewTiposCalculo(const std::string& prRefeInicial,
                                                               const std::string& prFim, int prCodEmp) {
    const std::string wBaixados = GetCondicaoBaixados("");
    return " select bdordemcalc,bdREscisao,max(bdtipocalc) bdtipocalc from (  select calc.bdordemcalc,      case when "
           "(res.bddatarescisao is null) or (calc.bdtipocalc not in (6,7,8,9,16))  then 0 when pres.bdtipomov = 1 then 2 "
           "else 1 end bdREscisao,      calc.bdtipocalc bdtipocalc  from (select * from KRHF_EMP_TDADOSCALC_BAIXA calc  "
           "where calc.bdcodemp = " +
           std::to_string(prCodEmp) + fWhereReferencia(prRefeInicial, prFim, "and") + fWhereTipoCalculo("and") +
           ") calc" +
           "      left outer join KRH_EMP_TRESCISAO res on (res.BDCODEMP = CALC.BDCODEMP and res.BDCODCOL = "
           "CALC.BDCODCOL and " +
           kArvoreRescisaoMesOuAcordo + "    left outer join krh_base_tprepresc pres on (pres.bdcodpres = res.bdcodpres) " +
           (wBaixados.empty() ? "" : std::string(kArvoreJoinPgto) + " where " + wBaixados) + " ) " +
           " group by bdordemcalc,bdREscisao ";
}

std::string TDADOSPGTOCALCMGR::GetConsultaTreeViewRefererenciaCalculo(const std::string& prRefeInicial,
                                                                      const std::string& prFim, int prCodEmp,
                                                                      TTipoCheckListBoxCalc prTipoCalculo) {
    // Each condition starts with " and " because it continues the inner where clause. Terminations
    // and transfers both need a termination date and differ by bdTipoMov, 0 against 1. As these
    // tests are in the where clause, they discard the rows that the outer join had kept without a
    // termination.
    std::string wRescisao;
    switch (prTipoCalculo) {
        case clbRescisao:
        case clbRescisaoComplementar:
            wRescisao = " and res.bddatarescisao is not null " + std::string(" and pres.bdTipoMov = 0 ");
            break;
        case clbTransferencia:
        case clbTransferenciaComplementar:
            wRescisao = " and res.bddatarescisao is not null " + std::string(" and pres.bdTipoMov = 1 ");
            break;
        case clbAdSalario: wRescisao = " and res.bddatarescisao is not null "; break;
        default: wRescisao = " and res.bddatarescisao is null"; break;
    }
    const std::string wBaixados = GetCondicaoBaixados("");
    // Codes 8, 9 and 16 are listed under BDREFCOMP, the month that fWhereReferencia filters them
    // by. The inner select takes calc.* so that key columns repeated in the joined tables stay out
    // of the derived table.
    return " select Case  when CALC.bdtipocalc in (8,9,16) then CALC.BDREFCOMP  else CALC.BDREFERENCIA  end "
           "BDREFERENCIA from  (select calc.* from KRHF_EMP_TDADOSCALC_BAIXA calc  left outer join krh_emp_trescisao res "
           "on (calc.bdcodemp = res.bdcodemp and calc.bdcodcol = res.bdcodcol)  left outer join krh_base_tprepresc pres "
           "on (pres.bdcodpres = res.bdcodpres)  where calc.bdcodemp = " +
           std::to_string(prCodEmp) + fWhereReferencia(prRefeInicial, prFim, "and") + wRescisao +
           " and calc.bdtipocalc in (" + fTipoCalculoWhere(prTipoCalculo, true) + ")) calc" +
           (wBaixados.empty() ? "" : std::string(kArvoreJoinPgto) + " where " + wBaixados) + " group by bdreferencia " +
           " order by bdreferencia desc ";
}

std::string TDADOSPGTOCALCMGR::GetConsultaTreeViewDataCalculo(const std::string& prReferencia, int prCodEmp,
                                                              TTipoCheckListBoxCalc prTipoCalculo) {
    // These kinds may have several calculations in one month and open to calculation dates. The
    // others open to the month itself, returned under the name BDDATA so that both forms are read
    // through the same column.
    const bool wDatas = prTipoCalculo == clbFolhaComplementar || prTipoCalculo == clbServicos ||
                        prTipoCalculo == clbAdSalario || prTipoCalculo == clbRescisaoComplementar ||
                        prTipoCalculo == clbTransferenciaComplementar;
    const std::string wBaixados = GetCondicaoBaixados("");
    std::string s = wDatas ? " select calc.bddata from " : " select calc.bdreferencia BDDATA from ";
    s += " KRHF_EMP_TDADOSCALC_BAIXA calc ";
    if (!wBaixados.empty()) s += kArvoreJoinPgto;
    s += "where calc.bdcodemp = " + std::to_string(prCodEmp);
    // prReferencia comes from the level above, which shows BDREFCOMP for codes 8, 9 and 16. The
    // same split is needed here, or a month shown there would open to nothing.
    if (ArvoreComplementar(prTipoCalculo))
        s += " and ((CALC.BDREFERENCIA = " + prReferencia + " and (CALC.BDTIPOCALC not in (8,9,16))) or (CALC.BDREFCOMP = " +
             prReferencia + " and CALC.BDTIPOCALC in (8,9,16))) ";
    else
        s += " and calc.bdreferencia = " + prReferencia;
    s += " and calc.bdtipocalc in (" + fTipoCalculoWhere(prTipoCalculo, true) + ") ";
    if (!wBaixados.empty()) s += " and " + wBaixados;
    s += wDatas ? " group by calc.bddata " + std::string(" order by bddata desc ")
                : " group by calc.bdreferencia " + std::string(" order by bdreferencia desc ");
    return s;
}

// Builds the detail list for a tree node. Filters on calculation columns go into the inner select;
// filters on payment, termination or chart go outside, where those tables are joined. The flags
// computed first decide both the selected columns and the joins, so the two must change together.
std::string TDADOSPGTOCALCMGR::GetConsultaDadosTreeView(const std::string& prEmpresa, int prPlanoOnline,
                                                        TTipoCheckListBoxCalc prTipoCalculo, const std::string& prIni,
                                                        const std::string& prFim, const std::string& prData) {
    const TTiposCheckListBoxCalc sel = CompTipoCalculo ? CompTipoCalculo->GetItemsSelecionados() : TTiposCheckListBoxCalc();
    bool wFolha = false, wEmpregado = false;
    for (int i = 0; i < EnumCount<TTipoCheckListBoxCalc>(); ++i) {
        const auto t = static_cast<TTipoCheckListBoxCalc>(i);
        // These kinds bring no person to the row. clbServicos does set wFolha but not wEmpregado:
        // the class column for services falls back to CLACOL, which is joined under wFolha, while
        // the name can come from aut alone.
        if (!sel.Contains(t) || t == clbSituacao || t == clbTodos || t == clbRRA || t == clbAluguel) continue;
        wFolha = true;
        if (t != clbServicos) wEmpregado = true;
    }
    const bool wServicos = sel.Contains(clbServicos);
    const bool wComplementar = fTipoChecked({clbFolhaComplementar, clbRescisaoComplementar, clbTransferenciaComplementar});
    const bool wPLR = sel.Contains(clbPLR);

    std::vector<std::string> wConds;
    // prEmpresa must arrive with an unqualified BDCODEMP in capitals. It gains "CALC." here and is
    // used unchanged in the payment subselect below, where calc is not visible.
    if (!Trim(prEmpresa).empty()) wConds.push_back(ArvoreTroca(prEmpresa, "BDCODEMP", "CALC.BDCODEMP"));
    if (prTipoCalculo == clbTodos) {
        const std::string t = fWhereTipoCalculo();
        if (!t.empty()) wConds.push_back(t);
    } else {
        const std::string l = fTipoCalculoWhere(prTipoCalculo, true);
        if (!l.empty()) wConds.push_back("calc.bdtipocalc in (" + l + ")");
    }
    // Either bound may be blank. With 202301 as the start and no end the result is
    // "calc.bdreferencia >= 202301"; with neither it is empty.
    auto limites = [&](const std::string& prCampo) {
        std::string r;
        if (!Trim(prIni).empty()) r = prCampo + " >= " + prIni;
        if (!Trim(prFim).empty()) r += (r.empty() ? "" : " and ") + prCampo + " <= " + prFim;
        return r;
    };
    if (wComplementar) {
        std::string a = limites("calc.bdreferencia"), b = limites("calc.bdrefcomp");
        // Both texts come from the same bounds, so they are empty together and testing one is
        // enough.
        if (!a.empty()) {
            a = "(" + a + " and " + " (calc.bdtipocalc not in (8,9,16)) ) ";
            b = "(" + b + " and " + " (calc.bdtipocalc in (8,9,16)) ) ";
            wConds.push_back(" (" + a + " or " + b + ")");
        }
    } else {
        if (!Trim(prIni).empty()) wConds.push_back("calc.bdreferencia >= " + prIni);
        if (!Trim(prFim).empty()) wConds.push_back("calc.bdreferencia <= " + prFim);
    }
    if (!Trim(prData).empty()) {
        const TDateTime d = TDateTime_QEV::GetDateTime(nullptr, Trim(prData));
        wConds.push_back("calc.bddata = " + TDateTime_QEV::GetDBDataQuoted(d));
    }
    std::string wInterna = "select * from KRHF_EMP_TDADOSCALC_BAIXA calc";
    // Without any condition every calculation with a positive net is listed.
    if (wConds.empty()) {
        wInterna += " where calc.bdliquido > 0 ";
    } else {
        wInterna += " where ";
        for (size_t i = 0; i < wConds.size(); ++i) wInterna += (i ? " and " : "") + wConds[i];
        wInterna += " and calc.bdliquido > 0 ";
    }

    // Columns that do not apply to the selection are filled with null under the same name, so
    // readers find them in every case. AC.BDPAGAMENTO is the exception: it is present when a
    // complementary kind is checked.
    std::string c = "pgto.bddatapgto, null BDCHECK, calc.BDCODEMP,calc.BDCHAVE,calc.BDCODTER,calc.BDCODSERV,calc.BDCODCOL,"
                    "EMPREF.BDCODPLANOONLINE";
    if (wServicos && wEmpregado)
        c += ",case when calc.bdcodter is not null then aut.bdnomter when calc.bdcodter is null then col.bdnomcol end ";
    else if (wServicos)
        c += ",aut.bdnomter";
    else if (wEmpregado)
        c += ",col.bdnomcol";
    else
        c += ",null";
    c += " bdNome ";
    c += ",calc.BDTIPOCALC,calc.BDREFERENCIA,calc.bdordemcalc,calc.BDDATA,calc.BDREFCOMP,calc.BDLIQUIDO,calc.BDCODTCA,"
         "calc.BDCODCONTTI";
    c += wPLR ? ", fa.BDDESCTCA bddescfa " : ", null bddescfa ";
    c += ",calc.BDINIPERAQUI,calc.BDCODFER,calc.BDINIGOZO,calc.BDREFABONO";
    if (wServicos)
        c += ",case when CALC.BDCODTER is not null then CLATERC.BDGRUPOCLA else CLACOL.BDGRUPOCLA end BDCODCLA";
    else if (wFolha)
        c += ",CLACOL.BDGRUPOCLA BDCODCLA";
    else
        c += ",null BDCODCLA";
    c += ",resc.bddatarescisao,presc.bdtipomov,pgto.bdvlrpgto,CALC.BDREFERENCIAFIM, CALC.BDCODACCONV";
    if (wComplementar) c += ", AC.BDPAGAMENTO";

    std::string j;
    if (wFolha)
        j += " left outer join VW_KRH_EMP_TCOLCON_CAD col on (col.bdcodemp = calc.bdcodemp and col.bdcodcol = "
             "calc.bdcodcol) ";
    if (wServicos) j += " left outer join KRH_BASE_TTERC aut on (aut.bdcodter = calc.bdcodter) ";
    if (wPLR) j += " left outer join KRH_BASE_TTIPOCALCAVUL fa on (calc.bdcodtca = fa.bdcodtca) ";
    // The shared fragment supplies the parenthesis that closes this "on (". Its alias is changed
    // to match RESC, and presc must come after it because it joins through resc.bdcodpres.
    j += " left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = CALC.BDCODEMP and RESC.BDCODCOL = CALC.BDCODCOL "
         "and " +
         ArvoreTroca(kArvoreRescisaoMesOuAcordo, "res.", "RESC.");
    j += " left outer join KRH_BASE_TPREPRESC presc on (presc.bdcodpres = resc.bdcodpres) ";
    j += " left outer join VW_TEMPRESAS_REF EMPREF on (EMPREF.BDCODEMP = CALC.BDCODEMP) ";
    if (wFolha)
        j += "left outer join VW_KRH_EMP_TCOLCON_VINC COLVINC on (COLVINC.BDCODEMP = COL.BDCODEMP and COLVINC.BDCODCOL = "
             "COL.BDCODCOL) "
             "left outer join KRH_BASE_TCLASSE CLACOL on (CLACOL.BDCODCLA = COLVINC.BDCODCLA) ";
    if (wServicos)
        j += "left outer join VW_KRH_BASE_TTERC_VINC TERCVINC on (TERCVINC.BDCODCOL = AUT.BDCODTER) "
             "left outer join KRH_BASE_TCLASSE CLATERC on (CLATERC.BDCODCLA = TERCVINC.BDCODCLA) ";
    // Unlike in the tree levels, this join is unconditional, since the payment date and total are
    // selected columns. The company filter inside keeps the summing to the rows needed.
    j += " left outer join (select bdcodemp, bdchavepgto, sum(bdvlrpgto) bdvlrpgto, max(bddatapgto) bddatapgto "
         "from krhf_emp_tpgto_calc " +
         (Trim(prEmpresa).empty() ? std::string() : "where " + prEmpresa) +
         " group by bdcodemp, bdchavepgto) pgto on (pgto.bdcodemp = calc.bdcodemp and pgto.bdchavepgto = calc.bdchave)";
    if (wComplementar)
        j += " left outer join KRH_EMP_TACCONV AC on (AC.BDCODEMP = CALC.BDCODEMP AND AC.BDCODACCONV = CALC.BDCODACCONV) ";

    std::string w;
    ArvoreEncadeia(w, GetCondicaoBaixados(""));
    // The outer join keeps calculations without a termination. This node must drop them, and
    // bdtipomov = 0 leaves out the transfers.
    if (prTipoCalculo == clbRescisao)
        ArvoreEncadeia(w, " (resc.bddatarescisao is not null and  ((RESC.BDREFRESCISAO = CALC.BDREFERENCIA and "
                          "CALC.BDTIPOCALC <> 16) or (RESC.BDREFRESCISAO >= CALC.BDREFERENCIA and RESC.BDREFRESCISAO <= "
                          "CALC.BDREFERENCIAFIM and CALC.BDTIPOCALC = 16)) and  presc.bdtipomov = 0) ");
    // Chart 0 stands for every chart.
    if (prPlanoOnline != 0) ArvoreEncadeia(w, "EMPREF.BDCODPLANOONLINE = " + std::to_string(prPlanoOnline));

    return " select " + c + " from ( " + wInterna + ") calc " + j + w +
           " order by EMPREF.BDCODPLANOONLINE,CALC.BDCODEMP,calc.bdordemcalc, calc.bdreferencia desc, calc.bddata desc";
}

}  // namespace ondrel
