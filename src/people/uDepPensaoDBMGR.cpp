/*
 * Builds the SELECT statements on the alimony rows and hands each to CommandText. Both forms of
 * Select_Calc share one skeleton: PEN picks the latest starting month of each group, the shared
 * joins fetch that full row as PEN2 with its beneficiary and pay item, and PENSOMA adds up the
 * shares per employee and calculation type. Both paste the same FiltrosPensaoDep text into PEN and
 * PENSOMA, so rows and totals cover the same companies, employees and types. The other selections
 * stand alone and leave out a filter whose argument is blank or 0.
 */
#include "people/uDepPensaoDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

// The caller's company and employee conditions on the alias X of the alimony table, each as
// "and (" condition ") ", and the calculation-type list: the filters of the inner selects.
std::string FiltrosPensaoDep(const std::string& prEmp, const std::string& prCol, const std::string& prLista) {
    // Each piece begins with "and", so the result can only follow a where clause that already has
    // a condition. The parentheses keep an "or" in the caller's condition from loosening the month
    // tests. The X alias is needed where the beneficiary table is joined too, since BDCODEMP and
    // BDCODCOL exist on both sides.
    std::string w;
    if (!Trim(prEmp).empty()) w += "and (" + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "X.BDCODEMP") + ") ";
    if (!Trim(prCol).empty()) w += "and (" + QualificaCampoExterno(prCol, "BDCODCOL", "X.BDCODCOL") + ") ";
    if (!prLista.empty()) w += " and (X.BDCODCTP in (" + prLista + ")) ";
    return w;
}

// The joins shared by both selections of the calculation: the row itself, the beneficiary and
// the pay item.
const char* const kJoinsPensaoDep =
    "join KRH_EMP_TDEP_PENSAO PEN2 on (PEN2.BDCODEMP = PEN.BDCODEMP and PEN2.BDCODCOL = PEN.BDCODCOL and "
    "PEN2.BDREFDEPP = PEN.BDREFDEPP and PEN2.BDCODCTP = PEN.BDCODCTP and PEN2.BDCODDPN = PEN.BDCODDPN) "
    "join KRH_EMP_TCOLCON_BENEF CPEN on (CPEN.BDCODEMP = PEN.BDCODEMP and CPEN.BDCODCOL = PEN.BDCODCOL and "
    "CPEN.BDCODBENEF = PEN.BDCODDPN) "
    "join KRH_BASE_TVERBAS V on (V.BDCODVER = PEN2.BDCODVER) ";

// BDPERCDEPP is the row's own share and BDPERCDEPPTOT the total of its employee and type: shares
// of 20 and 10 give 30 on both rows. The text stops before "from", so that a selection can append
// columns that start with a comma.
const char* const kColunasPensaoDep =
    "select PEN.BDCODEMP, PEN.BDCODCOL, PEN.BDCODDPN, PEN.BDREFDEPP, PEN.BDCODCTP, PEN2.BDCODVER, "
    "PEN2.BDFORMREFDEPP, PEN2.BDFORMREFAUXDEPP, PEN2.BDFORMVALDEPP, CPEN.BDNOMBENEF, CPEN.BDFIMBENEF, "
    "PEN2.BDDEDREFAUXDEPP, PEN2.BDDEDREFDEPP, PEN2.BDDEDVALDEPP, PEN2.BDPERCDEPP, PENSOMA.BDPERCDEPP "
    "BDPERCDEPPTOT ";

}  // namespace

std::string TDepPensaoMGR::GetListaTiposCalculo(const TTipoCalculosRH& prTiposCalculos) {
    // tcalcTodos wins over the other members of the set. The callers read an empty list as no
    // filter on the type, not as no rows.
    if (prTiposCalculos.Contains(tcalcTodos)) return "";
    std::string wLista;
    auto add = [&](const std::string& c) { wLista += (wLista.empty() ? "" : ",") + c; };
    // The normal payroll has its code written out, while the types below use their enum value as
    // BDCODCTP. Renumbering the enum would therefore change which rows are selected.
    if (prTiposCalculos.Contains(tcalcFolhaNormal)) add("1");
    for (TTipoCalculoRH t : {tcalcAdianta13, tcalc13Salario, tcalcComplemento13, tcalcFerias, tcalcPLR,
                             tcalcFolhaComplementar, tcalcRescisao})
        if (prTiposCalculos.Contains(t)) add(IntToStr(int(t)));
    return wLista;
}

void TDepPensaoMGR::Select_Calc(const std::string& prEmp, const std::string& prCol, int prRef,
                                const TTipoCalculosRH& prTiposCalculos, bool prTotCalc13) {
    const std::string r = IntToStr(prRef);
    const std::string wFiltros = FiltrosPensaoDep(prEmp, prCol, GetListaTiposCalculo(prTiposCalculos));
    std::string s = kColunasPensaoDep;
    // The column BDVALPEND exists only when prTotCalc13 is true, so a reader must not ask for it
    // otherwise. A beneficiary with no pending rows for the month gets 0 instead of null.
    if (prTotCalc13)
        s += " , COALESCE((SELECT SUM(c.BDVALPEND) FROM KRHF_EMP_T13PENSAO_DEP c "
             "   WHERE c.BDCODEMP = PEN.BDCODEMP and c.BDCODCOL = PEN.BDCODCOL "
             "   AND c.BDREF13 = " + r + "   AND c.BDCODDPN = PEN.BDCODDPN ), 0 ) BDVALPEND ";
    // A null or 0 end month means that the row is still open. The month tests run before MAX: of
    // open rows starting in 202301, 202401 and 202405, month 202403 takes 202401. BDCODVER is in
    // the group, so a beneficiary with two pay items keeps a row for each.
    s += "from ( select X.BDCODEMP, X.BDCODCOL, X.BDCODDPN, MAX(X.BDREFDEPP) BDREFDEPP, X.BDCODCTP, X.BDCODVER "
         "from KRH_EMP_TDEP_PENSAO X where (BDREFDEPP <= " + r +
         ") and ((BDREFFIMDEPP is null) or (BDREFFIMDEPP = 0) or (BDREFFIMDEPP >= " + r + ")) " + wFiltros +
         "group by X.BDCODEMP, X.BDCODCOL, X.BDCODDPN, X.BDCODCTP, X.BDCODVER) PEN ";
    s += kJoinsPensaoDep;
    // The beneficiary table is joined here so that shares of benefits ended before the month stay
    // out of the total. The group has no beneficiary, so the same total is repeated on each row of
    // the employee and type.
    s += "join (select X.BDCODEMP, X.BDCODCOL, X.BDCODCTP, SUM(X.BDPERCDEPP) BDPERCDEPP  from  KRH_EMP_TCOLCON_BENEF Y "
         " join KRH_EMP_TDEP_PENSAO X on X.BDCODEMP = Y.BDCODEMP and X.BDCODCOL = Y.BDCODCOL and X.BDCODDPN = "
         "Y.BDCODBENEF where (BDREFDEPP <= " + r + ") and (((BDREFFIMDEPP is null) or (BDREFFIMDEPP = 0) or "
         "(BDREFFIMDEPP >= " + r + ")) and (((BDFIMBENEF is null) or (BDFIMBENEF = 0) or (BDFIMBENEF >= " + r +
         ")))) " + wFiltros +
         "group by X.BDCODEMP, X.BDCODCOL, X.BDCODCTP) PENSOMA on (PENSOMA.BDCODEMP = PEN.BDCODEMP and "
         "PENSOMA.BDCODCOL = PEN.BDCODCOL and PENSOMA.BDCODCTP = PEN.BDCODCTP ) ";
    // PEN does not look at the end of the benefit, so it is tested here on the joined beneficiary
    // row. The pay item's key can be tested only here too, after V is joined.
    s += "where V.BDCLAVER not starting with " + QuotedStr("0.601.8.1") +
         "  and ((CPEN.BDFIMBENEF is null) or (CPEN.BDFIMBENEF = 0) or (CPEN.BDFIMBENEF >= " + r + "))";
    CommandText(s, 0);
}

void TDepPensaoMGR::Select_Calc(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim,
                                const TTipoCalculosRH& prTiposCalculos) {
    const std::string ini = IntToStr(prRefIni), fim = IntToStr(prRefFim);
    const std::string wFiltros = FiltrosPensaoDep(prEmp, prCol, GetListaTiposCalculo(prTiposCalculos));
    // Two periods overlap when each starts no later than the other ends. For 202401 to 202406, a
    // row from 202310 that ends in 202401 is taken; one that ended in 202312 or starts in 202407
    // is not.
    const std::string wVigencia = "where (BDREFDEPP <= " + fim +
                                  ") and ((BDREFFIMDEPP is null) or (BDREFFIMDEPP = 0) or (BDREFFIMDEPP >= " + ini +
                                  ")) ";
    // The end month is added because a row may stop inside the period, which the single-month form
    // need not show.
    std::string s = std::string(kColunasPensaoDep) + ", PEN2.BDREFFIMDEPP ";
    // BDCODVER is grouped without being selected: it still separates the pay items when MAX is
    // taken, and the code itself comes from PEN2.
    s += "from ( select X.BDCODEMP, X.BDCODCOL, X.BDCODDPN, MAX(X.BDREFDEPP) BDREFDEPP, X.BDCODCTP "
         "from KRH_EMP_TDEP_PENSAO X " + wVigencia + wFiltros +
         "group by X.BDCODEMP, X.BDCODCOL, X.BDCODDPN, X.BDCODCTP, X.BDCODVER) PEN ";
    s += kJoinsPensaoDep;
    s += "join (select X.BDCODEMP, X.BDCODCOL, X.BDCODCTP, SUM(X.BDPERCDEPP) BDPERCDEPP  from KRH_EMP_TDEP_PENSAO X " +
         wVigencia + wFiltros +
         "group by X.BDCODEMP, X.BDCODCOL, X.BDCODCTP) PENSOMA on (PENSOMA.BDCODEMP = PEN.BDCODEMP and "
         "PENSOMA.BDCODCOL = PEN.BDCODCOL and PENSOMA.BDCODCTP = PEN.BDCODCTP ) ";
    s += "where V.BDCLAVER not starting with " + QuotedStr("0.601.8.1") +
         "  and ((CPEN.BDFIMBENEF is null) or (CPEN.BDFIMBENEF = 0) or (CPEN.BDFIMBENEF >= " + ini + ")) " +
         "order by PEN.BDCODEMP, PEN.BDCODCOL, PEN.BDCODDPN, PEN.BDREFDEPP, PEN.BDCODCTP ";
    CommandText(s, 0);
}

void TDepPensaoMGR::Select_Consulta(int prEmp, int prCol, int prDep) {
    // These are inner joins, so a row whose pay item or calculation type has no match does not
    // appear. The where clause already exists, which lets each filter below start with "and".
    std::string s =
        "select PDEP.BDCODEMP,PDEP.BDCODCOL,PDEP.BDCODDPN,PDEP.BDREFDEPP,PDEP.BDCODCTP,PDEP.BDCODVER,"
        "PDEP.BDFORMREFDEPP,PDEP.BDFORMREFAUXDEPP,PDEP.BDFORMVALDEPP,PDEP.BDREFFIMDEPP,VERB.BDDESCVER,"
        "TCALC.BDDESCTP,PDEP.BDDEDREFAUXDEPP, PDEP.BDDEDREFDEPP, PDEP.BDDEDVALDEPP, PDEP.BDPERCDEPP from "
        "KRH_EMP_TDEP_PENSAO PDEP, KRH_BASE_TVERBAS VERB, KRH_BASE_TCALCTIPO TCALC where PDEP.BDCODVER = "
        "VERB.BDCODVER and PDEP.BDCODCTP = TCALC.BDCODCTP ";
    if (prEmp != 0) s += " and PDEP.BDCODEMP = " + IntToStr(prEmp);
    if (prCol != 0) s += " and PDEP.BDCODCOL = " + IntToStr(prCol);
    if (prDep != 0) s += " and PDEP.BDCODDPN = " + IntToStr(prDep);
    s += " order by PDEP.BDCODEMP,PDEP.BDCODCOL,PDEP.BDCODDPN,PDEP.BDREFDEPP DESC ";
    CommandText(s, 0);
}

void TDepPensaoMGR::Select_DeclaracaoRendimentos(const std::string& prEmp, const std::string& prCol, int prAno) {
    GetInstanceFactory()->SetIndexFieldNames("BDCODEMP;BDCODCOL");
    const std::string a = IntToStr(prAno);
    // The year becomes a range of months by appending text: 2024 gives 202401 to 202412. Name and
    // CPF are in the group by because they are selected beside the sum.
    std::string s =
        "select PEN.BDCODDPN,PEN.BDCODEMP,PEN.BDCODCOL,DEP.BDNOMEDPN,DEP.BDCPFDPN, SUM(PEN.BDVALPEND) BDVALPEND "
        "from VWRH_PENSAO_DEP PEN join VW_KRH_EMP_TDEP_REF DEP on (DEP.BDCODEMP = PEN.BDCODEMP and DEP.BDCODCOL = "
        "PEN.BDCODCOL and DEP.BDCODDPN = PEN.BDCODDPN) where PEN.BDREFFN >= " + a + "01 and PEN.BDREFFN <= " + a +
        "12 ";
    if (!Trim(prEmp).empty()) s += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "PEN.BDCODEMP") + " ";
    if (!Trim(prCol).empty()) s += " and " + QualificaCampoExterno(prCol, "BDCODCOL", "PEN.BDCODCOL") + " ";
    s += "group by PEN.BDCODDPN,PEN.BDCODEMP,PEN.BDCODCOL,DEP.BDNOMEDPN,DEP.BDCPFDPN ";
    CommandText(s, 0);
}

void TDepPensaoMGR::Seletc_Edit(int prCodEmp, int prCodCol, int prCodDep, int prCodCtp, int prRef) {
    std::string w;
    // Collects the nonzero arguments and puts "and" only between them: company 1, employee 25 and
    // month 202403 give "BDCODEMP = 1 and BDCODCOL = 25 and BDREFDEPP = 202403". With all five at
    // 0 the whole table is selected.
    auto add = [&](const char* c, int v) {
        if (v != 0) w += (w.empty() ? "" : " and ") + std::string(c) + IntToStr(v);
    };
    add("BDCODEMP = ", prCodEmp);
    add("BDCODCOL = ", prCodCol);
    add("BDCODDPN = ", prCodDep);
    add("BDCODCTP = ", prCodCtp);
    add("BDREFDEPP = ", prRef);
    CommandText("select * from KRH_EMP_TDEP_PENSAO" + (w.empty() ? std::string() : " where " + w), 0);
}

}  // namespace ondrel
