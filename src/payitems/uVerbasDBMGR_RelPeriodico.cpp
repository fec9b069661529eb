// The periodic pay-item report's query: every stored pay-item value of the payroll kinds ticked,
// one statement over the stored results of each kind, with the cost centre or service taker of
// each value and the company's hour-format flag.
#include "core/uCheckListBox_TipoCalculo_RH.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "payitems/uVerbasDBMGR.h"

namespace ondrel {

namespace {

// The sixteen columns every branch gives, in order, typed alike so that the branches unite.
std::string RelPeriodicoColunas(const std::string& prEmp, const std::string& prCol, const std::string& prVer,
                                const std::string& prComp, const std::string& prValor, int prTipo,
                                const std::string& prDescTipo, const std::string& prTomador,
                                const std::string& prOrdem, const std::string& prCentro, const std::string& prTPCC,
                                const std::string& prCtaLon, const std::string& prNomCta, const std::string& prNomCol,
                                const std::string& prRef) {
    // The union matches columns by position, so a new column has to be added here and in each
    // call. The casts give a type to the branches that pass "null" or "0" for a column they don't
    // have. prTomador becomes bdCC_TOMADOR, 1 for a value tied to a cost centre or taker and 0
    // otherwise. bdSALBASECOL is a constant zero.
    return "Select " + prEmp + " bdCODEMP, " + prCol + " bdCODCOL, " + prVer + " bdCODVER, CAST(" + prComp +
           " AS INTEGER) bdCOMPETENCIA, CAST(0 AS NUMERIC(18,4)) bdSALBASECOL, CAST(" + prValor +
           " AS NUMERIC(18,4)) bdVALORVERBA, " + IntToStr(prTipo) + " bdTIPOCALCULO, CAST(" + QuotedStr(prDescTipo) +
           " AS VARCHAR(50)) bdDESCTIPOCALCULO, " + prTomador + " bdCC_TOMADOR, CAST(" + prOrdem +
           " AS INTEGER) bdORDEMCC, CAST(" + prCentro + " AS INTEGER) bdCODCENTRO, CAST(" + prTPCC +
           " AS INTEGER) bdCODTPCC, CAST(" + prCtaLon + " AS VARCHAR(20)) bdCTALONCC, CAST(" + prNomCta +
           " AS VARCHAR(100)) bdNOMCTACC, CAST(" + prNomCol + " AS VARCHAR(100)) bdNOMCOL, CAST(" + prRef +
           " AS NUMERIC(18,4)) BDREFVERBA ";
}

// Name and long code of an allocation row's centre, joined on the allocation alias.
std::string RelPeriodicoJoinCentro(const std::string& prAlias) {
    // The alias TPCC is fixed, because the column lists and the cost-centre condition read it by
    // that name. The outer join keeps a row without a centre, with null name and long code.
    return " left outer join CENTROS_TPCC TPCC on (TPCC.bdCODCENTRO = " + prAlias + ".bdCODCENTRO and TPCC.bdCODTPCC = " +
           prAlias + ".bdCODTPCC) ";
}

// The allocation row of an order, joined on a header alias.
std::string RelPeriodicoJoinRateio(const std::string& prAliasCab) {
    // The header's BDORDEM picks the allocation row and that row picks the centre. Both joins are
    // outer, so a header with no matching allocation keeps its values and just shows no centre.
    return " left outer join KRHF_EMP_TPREPFN PFN on (PFN.bdCODEMP = " + prAliasCab + ".bdCODEMP and PFN.bdCODCOL = " +
           prAliasCab + ".bdCODCOL and PFN.bdORDEM = " + prAliasCab + ".BDORDEM) " + RelPeriodicoJoinCentro("PFN");
}

}  // namespace

// Returns the statement as text and doesn't run it. From the inside out: a branch for each ticked
// employee kind, united as tCalcFolha; the services branch united with that; an optional grouping
// by cost centre; the alias tRelatorio over the whole, joined with the pay item, its attributes
// and the company's parameters. The boolean choices are tested at more than one level, so a change
// to one of these tests usually needs its counterpart changed too.
std::string TVerbasMGR::GetSQLRelPeriodicosVerbasFolha(const std::string& prEmpresas, const std::string& prColaboradores,
                                                       const std::string& prAutonomos, int prCompetencia,
                                                       const TCheckListBox_TipoCalculo_RH* prCheckListBoxTipoCalculoRH,
                                                       int prCentroCusto, TSituacaoFuncionario prSituacao,
                                                       int prCompetenciaFinal, bool prAgrupaCC, bool prRelPorPeriodo,
                                                       bool prEmitirCC) {
    TTiposCheckListBoxCalc wSelecionados;
    if (prCheckListBoxTipoCalculoRH) wSelecionados = prCheckListBoxTipoCalculoRH->GetItemsSelecionados();
    auto GetTipoChecked = [&](TTipoCheckListBoxCalc prTipo) { return wSelecionados.Contains(prTipo); };

    // Filters.
    std::string wFiltro;
    // Each part gets its own parentheses, so an "or" inside one can't spread to the other. With
    // both given the result is "(collaborators) and (companies) "; with companies alone it starts
    // directly with the parenthesis.
    if (!Trim(prColaboradores).empty()) wFiltro = "(" + Trim(prColaboradores) + ") ";
    if (!Trim(prEmpresas).empty()) wFiltro += (wFiltro.empty() ? "(" : "and (") + Trim(prEmpresas) + ") ";
    const bool wTemFiltro = !Trim(wFiltro).empty();
    // The result starts with " and ", so it may only follow a condition already written. An empty
    // alias suits a select over one table. Where two joined tables both have BDCODEMP and
    // BDCODCOL, the alias is needed or the names would be ambiguous.
    auto filtroCom = [&](const std::string& prAlias) -> std::string {
        if (!wTemFiltro) return "";
        if (prAlias.empty()) return " and " + wFiltro;
        std::string w = QualificaCampoExterno(wFiltro, "BDCODEMP", prAlias + ".BDCODEMP");
        return " and " + QualificaCampoExterno(w, "BDCODCOL", prAlias + ".BDCODCOL");
    };

    // A final month below 1 means a single month. From 202401 with 0 the condition is " = 202401";
    // with 202403 it is " between 202401 and 202403". The text is appended right after a column
    // name.
    const bool wFaixa = prCompetenciaFinal >= 1;
    const int wUltimaComp = wFaixa ? prCompetenciaFinal : prCompetencia;
    const std::string wPeriodo = wFaixa ? " between " + IntToStr(prCompetencia) + " and " + IntToStr(prCompetenciaFinal)
                                        : " = " + IntToStr(prCompetencia);
    // Kinds stored by date need days instead of months: from the first day of the first month to
    // the last day of the last one. For 202401 to 202403 that is 1 January to 31 March; for a
    // single month both ends come from the same month.
    TReferencia_QEV wRefIni(nullptr, prCompetencia), wRefFim(nullptr, wUltimaComp);
    const std::string wPriDia = wRefIni.GetPriDiaToStr(MMDDYYYY_SEP), wUltDia = wRefFim.GetUltDiaToStr(MMDDYYYY_SEP);
    const std::string wPeriodoData = " between " + QuotedStr(wPriDia) + " and " + QuotedStr(wUltDia);
    // This is a complete where clause and not an "and", so it fits the services and taker
    // branches, whose other conditions sit inside their derived tables. The test on TPCC also
    // removes the rows that the outer join left without a centre.
    const std::string wCondCentro =
        prCentroCusto >= 1 ? " where TPCC.bdCODTPCC = " + IntToStr(prCentroCusto) + " " : std::string();

    // True when at least one employee kind is ticked. It has to name exactly the kinds that add a
    // branch below: the removal of the last "union all" relies on at least one branch being there.
    const bool wColaboradores = GetTipoChecked(clbFolhaNormal) || GetTipoChecked(clbFolhaComplementar) ||
                                GetTipoChecked(clbFerias) || GetTipoChecked(clbAdSalario) ||
                                GetTipoChecked(clbAd13Salario) || GetTipoChecked(clb13Salario) ||
                                GetTipoChecked(clbComp13Salario) || GetTipoChecked(clbPLR);
    // The text "NENHUM" in the autonomous filter switches the services off even when they are
    // ticked. Case and outer blanks don't matter.
    const bool wServicos = GetTipoChecked(clbServicos) && UpperCase(Trim(prAutonomos)) != "NENHUM";

    TStringList wSQL;
    // 1. Outer select.
    std::string wSel = "Select tRelatorio.*, tVerba.bdCLAVER, tVerba.bdDESCVER, VERBAREF.BDTIPOREFVER, VERBAREF.BDTIPOCODVER ";
    // The alias ecalc comes from the company parameters join near the end of the statement.
    wSel += ", ecalc.BDREFHOREMP ";
    // The aliases tUltCC and tUltCta exist only when employee kinds are present, so a report of
    // services alone must take the centre from the row itself. With both sources, COALESCE prefers
    // the employee's latest allocation and falls back to the row's own centre.
    if (prEmitirCC) {
        if (wColaboradores && wServicos)
            wSel += ", COALESCE(tUltCC.bdCODTPCC, tRelatorio.bdCODTPCC) BDCODTPCC_ULTIMO, "
                    "COALESCE(tUltCta.bdNOMCTA, tRelatorio.bdNOMCTACC) BDNOMCTA_ULTIMO ";
        else if (wColaboradores)
            wSel += ", tUltCC.bdCODTPCC BDCODTPCC_ULTIMO, tUltCta.bdNOMCTA BDNOMCTA_ULTIMO ";
        else
            wSel += ", tRelatorio.bdCODTPCC BDCODTPCC_ULTIMO, tRelatorio.bdNOMCTACC BDNOMCTA_ULTIMO ";
    }
    wSQL.Add(wSel);
    // 2. Source, and the grouping wrapper.
    wSQL.Add("from ( ");
    // Opens the grouping that the GROUP BY further down closes; both depend on prAgrupaCC. The
    // plain columns here must be the same as in that GROUP BY. Employee, payroll kind and
    // reference aren't among them, so values are summed across employees and kinds for each
    // company, item, month and centre.
    if (prAgrupaCC)
        wSQL.Add("Select BDCODEMP, BDCODVER, BDCOMPETENCIA, SUM(BDVALORVERBA) BDVALORVERBA, BDCC_TOMADOR, BDCODCENTRO, "
                 "BDCODTPCC, BDCTALONCC, BDNOMCTACC from ( ");

    // 3. Services of autonomous workers.
    if (wServicos) {
        // The services are filtered in a select over their own table, where the callers'
        // conditions need no alias, and joined to their items afterwards. With prEmitirCC one
        // service is kept per company and worker, among those of months up to prCompetencia: the
        // latest by date and, on the same date, the one with the higher code.
        std::string wServ = "select * from KRH_BASE_TSERVTERC S0 where S0.bdREFSERV" + wPeriodo;
        if (!Trim(prAutonomos).empty()) wServ += " and (" + Trim(prAutonomos) + ") ";
        if (!Trim(prEmpresas).empty()) wServ += " and (" + Trim(prEmpresas) + ") ";
        if (prEmitirCC)
            wServ += " and S0.BDCODSERV = (select first 1 S1.BDCODSERV from KRH_BASE_TSERVTERC S1 where S1.BDCODEMP = "
                     "S0.BDCODEMP and S1.BDCODTER = S0.BDCODTER and S1.bdREFSERV <= " +
                     IntToStr(prCompetencia) + " order by S1.BDDATASERV desc, S1.BDCODSERV desc)";
        // The worker's code travels in the bdCODCOL column, so in the united result bdTIPOCALCULO,
        // 2 here, tells it from an employee's code. This is the branch that fills bdNOMCOL; the
        // employee branches pass null. A null bdCODTPCC fails the "> 0" test and gives 0. The join
        // to the items is an inner one, so a service without items gives no row.
        wSQL.Add(RelPeriodicoColunas("TSERV.bdCODEMP", "TSERV.bdCODTER", "ITEM.bdCODVER", "TSERV.bdREFSERV",
                                     "ITEM.bdVALOR", 2, "Serviços",
                                     "case when TSERV.bdCODTPCC > 0 then 1 else 0 end", "null", "TSERV.bdCODCENTRO",
                                     "TSERV.bdCODTPCC", "TPCC.bdCTALON", "TPCC.bdNOMCTA", "TER.BDNOMETER",
                                     "ITEM.BDREFERENCIA") +
                 "from (" + wServ + ") TSERV "
                 "join KRHF_BASE_ITEMS_CALCTERC ITEM on (ITEM.bdCODEMP = TSERV.bdCODEMP and ITEM.bdCODTER = "
                 "TSERV.bdCODTER and ITEM.bdCODSERV = TSERV.bdCODSERV) "
                 "left outer join VW_TTERCEIRO_SIMPLES TER on (TER.BDCODTER = TSERV.bdCODTER) " +
                 RelPeriodicoJoinCentro("TSERV") + wCondCentro);
    }

    // 4. The payroll kinds of employees.
    if (wColaboradores) {
        // The connector is written only if a branch stands before it. "union all" is needed rather
        // than "union", which would merge two equal values into one and lower the totals.
        if (wServicos) wSQL.Add("union all ");
        // The employee branches get a derived table of their own so that the filter by situation
        // can be joined to all of them at once, without touching the services.
        wSQL.Add("Select tCalcFolha.* from ( ");
        // Values stored under allocation 0, the whole row of a month. They have no centre, so
        // those columns are null and bdCC_TOMADOR is 0. A single table is read, so the filter goes
        // without an alias.
        auto plano = [&](const std::string& prTabela, const std::string& prRef, const std::string& prVal,
                         const std::string& prRefVal, int prTipo, const std::string& prDesc) {
            wSQL.Add(RelPeriodicoColunas("FN.bdCODEMP", "FN.bdCODCOL", "FN.bdCODVER", "FN." + prRef, "FN." + prVal,
                                         prTipo, prDesc, "0", "null", "null", "null", "null", "null", "null",
                                         "FN." + prRefVal) +
                     "from " + prTabela + " FN where FN." + prRef + wPeriodo + " and FN.BDORDEM = 0" + filtroCom(""));
            // Each branch is followed by the connector as a list entry of its own. The last one is
            // surplus and is deleted after the final branch, which works only while it stays a
            // separate entry.
            wSQL.Add("union all");
        };
        // A service taker's values, under its allocation (a month also stored whole, as an older
        // database may hold it, has none: its relation gives it whole).
        auto tomador = [&](const std::string& prTabela, const std::string& prRef, const std::string& prVal,
                           const std::string& prRefVal, int prTipo, const std::string& prDesc) {
            // BDORDEM > 0 is the counterpart of the "= 0" in plano, so no stored row is taken by
            // both. The month and the callers' filter are applied inside the derived table FT,
            // which leaves the outer where free for wCondCentro. The inner join to PFN drops
            // values whose allocation no longer matches a row.
            wSQL.Add(RelPeriodicoColunas("FT.bdCODEMP", "FT.bdCODCOL", "FT.bdCODVER", "FT." + prRef, "FT." + prVal,
                                         prTipo, prDesc, "1", "PFN.bdORDEM", "PFN.bdCODCENTRO", "PFN.bdCODTPCC",
                                         "TPCC.bdCTALON", "TPCC.bdNOMCTA", "null", "FT." + prRefVal) +
                     "from (select * from " + prTabela + " where " + prRef + wPeriodo + filtroCom("") +
                     " and BDORDEM > 0) FT " +
                     "join KRHF_EMP_TPREPFN PFN on (PFN.bdCODEMP = FT.bdCODEMP and PFN.bdCODCOL = FT.bdCODCOL and "
                     "PFN.bdORDEM = FT.bdORDEM) " +
                     RelPeriodicoJoinCentro("PFN") + wCondCentro);
            wSQL.Add("union all");
        };
        // A header kind: the values joined with their header, the allocation of the header's order.
        auto cabecalho = [&](const std::string& prTabVal, const std::string& prAlias, const std::string& prTabCab,
                             const std::string& prAliasCab, const std::string& prChaves, const std::string& prComp,
                             const std::string& prCondPeriodo, const std::string& prVal, const std::string& prRefVal,
                             int prTipo, const std::string& prDesc) {
            // The order comes from the header and not from the value row, which is why the header
            // is joined at all. The where opens with the period, so filtroCom can add its " and ";
            // it gets the alias because both tables have the company and collaborator columns.
            wSQL.Add(RelPeriodicoColunas(prAlias + ".bdCODEMP", prAlias + ".bdCODCOL", prAlias + ".bdCODVER", prComp,
                                         prAlias + "." + prVal, prTipo, prDesc,
                                         "case when PFN.bdCODTPCC > 0 then 1 else 0 end", "PFN.bdORDEM",
                                         "PFN.bdCODCENTRO", "PFN.bdCODTPCC", "TPCC.bdCTALON", "TPCC.bdNOMCTA", "null",
                                         prAlias + "." + prRefVal) +
                     "from " + prTabVal + " " + prAlias + " join " + prTabCab + " " + prAliasCab + " on (" + prAliasCab +
                     ".bdCODEMP = " + prAlias + ".bdCODEMP and " + prAliasCab + ".bdCODCOL = " + prAlias +
                     ".bdCODCOL" + prChaves + ") " + RelPeriodicoJoinRateio(prAliasCab) + "where " + prCondPeriodo +
                     filtroCom(prAlias));
            wSQL.Add("union all");
        };
        // Adds the keys beyond company and collaborator that tie a value to its header. For TVA13,
        // TA13 and BDREFA13 it gives " and TA13.BDREFA13 = TVA13.BDREFA13". A key left out would
        // join a value to several headers and repeat it.
        auto chaves = [](const std::string& prAlias, const std::string& prAliasCab,
                         std::initializer_list<const char*> prCampos) {
            std::string w;
            for (const char* c : prCampos) w += std::string(" and ") + prAliasCab + "." + c + " = " + prAlias + "." + c;
            return w;
        };
        // Each month of a kind by allocation: its whole row's items (allocation 0) without a cost
        // centre, a split month's under their service takers' allocations.
        if (GetTipoChecked(clbFolhaNormal)) {
            // Values of allocation 0 carry no centre and couldn't match a chosen one, so they are
            // read only when none is chosen.
            if (prCentroCusto == 0) {
                plano("VW_FOLHA_NORMAL_ALOC_VERBAS", "bdREFFN", "bdVALVFN", "BDREFVFN", 0, "Folha Normal");
                plano("VW_FOLHA_INT_ALOC_VERBAS", "bdREFFN", "bdVALVFN", "BDREFVFN", 0, "Folha Normal");
            }
            // The taker rows are read in both cases; wCondCentro narrows them when a centre is
            // chosen. The two views give the same kind, 0, and differ in the table name alone.
            tomador("VW_FOLHA_NORMAL_ALOC_VERBAS", "bdREFFN", "bdVALVFN", "BDREFVFN", 0, "Folha Normal");
            tomador("VW_FOLHA_INT_ALOC_VERBAS", "bdREFFN", "bdVALVFN", "BDREFVFN", 0, "Folha Normal");
        }
        if (GetTipoChecked(clbFolhaComplementar)) {
            // Same rule as for the normal payroll: the whole rows only without a chosen centre.
            // The month column here is bdREFCOMP.
            if (prCentroCusto == 0)
                plano("VW_FOLHA_COMP_ALOC_VERBAS", "bdREFCOMP", "bdVALVFN", "BDREFVFN", 1, "Folha Complementar");
            tomador("VW_FOLHA_COMP_ALOC_VERBAS", "bdREFCOMP", "bdVALVFN", "BDREFVFN", 1, "Folha Complementar");
        }
        if (GetTipoChecked(clbFerias)) {
            // Written out instead of using cabecalho because the month, bdREFINIFE, belongs to the
            // header: the vacations are filtered first and their items joined next. The item's key
            // includes the start of the acquisition period and bdCODFE besides company and
            // collaborator, so two vacations of one employee don't mix.
            wSQL.Add(RelPeriodicoColunas("FE.bdCODEMP", "FE.bdCODCOL", "VFE.bdCODVER", "FE.bdREFINIFE", "VFE.bdVALVFE", 3,
                                         "Férias", "case when PFN.bdCODTPCC > 0 then 1 else 0 end", "PFN.bdORDEM",
                                         "PFN.bdCODCENTRO", "PFN.bdCODTPCC", "TPCC.bdCTALON", "TPCC.bdNOMCTA", "null",
                                         "VFE.BDREFVFE") +
                     "from (select * from KRH_EMP_TFERIAS where bdREFINIFE" + wPeriodo + filtroCom("") + ") FE " +
                     "join KRHF_EMP_TVERBAFE VFE on (VFE.bdCODEMP = FE.bdCODEMP and VFE.bdCODCOL = FE.bdCODCOL and "
                     "VFE.BDINIPERAQUISFE = FE.BDINIPERAQUISFE and VFE.bdCODFE = FE.bdCODFE) " +
                     RelPeriodicoJoinRateio("FE"));
            wSQL.Add("union all");
        }
        if (GetTipoChecked(clbAdSalario)) {
            // Advances are stored by date, so the month is built from it: 2024-03-15 gives '2024'
            // and '03', joined and cast to 202403. The period is compared in days for the same
            // reason. The centre is the one the procedure SP_KRH_CC_DATA returns for the advance's
            // date; the "1 = 1" outer join keeps the advance when the procedure returns no row.
            wSQL.Add(RelPeriodicoColunas("TVAD.bdCODEMP", "TVAD.bdCODCOL", "TVAD.bdCODVER",
                                         "EXTRACT(YEAR FROM TVAD.BDDATAAD)||SUBSTRING(TVAD.BDDATAAD FROM 6 FOR 2)",
                                         "TVAD.bdVALVAD", 4, "Adiantamento salarial",
                                         "case when TPCC.bdCODTPCC > 0 then 1 else 0 end", "TAD.BDORDEM",
                                         "TPCC.bdCODCENTRO", "TPCC.bdCODTPCC", "TPCC.bdCTALON", "TPCC.bdNOMCTA", "null",
                                         "TVAD.BDREFVAD") +
                     "from KRHF_EMP_TVERBAAD TVAD join KRHF_EMP_TADSAL TAD on (TAD.bdCODEMP = TVAD.bdCODEMP and "
                     "TAD.bdCODCOL = TVAD.bdCODCOL and TAD.BDDATAAD = TVAD.BDDATAAD) "
                     "left outer join SP_KRH_CC_DATA(TVAD.bdCODEMP, TVAD.bdCODCOL, TVAD.BDDATAAD) CCD on (1 = 1) "
                     "left outer join CENTROS_TPCC TPCC on (TPCC.bdCODCENTRO = CCD.bdCODCENTRO and TPCC.bdCODTPCC = "
                     "CCD.bdCODTPCC) where TVAD.BDDATAAD" +
                     wPeriodoData + filtroCom("TVAD"));
            wSQL.Add("union all");
        }
        if (GetTipoChecked(clbAd13Salario))
            cabecalho("KRHF_EMP_TVERBAA13", "TVA13", "KRHF_EMP_TA13SAL", "TA13", chaves("TVA13", "TA13", {"BDREFA13"}),
                      "TVA13.bdREFA13", "TVA13.bdREFA13" + wPeriodo, "bdVALVA13", "BDREFVA13", 5,
                      "Adiantamento 13º salário");
        if (GetTipoChecked(clb13Salario))
            cabecalho("KRHF_EMP_TVERBA13", "TV13", "KRHF_EMP_T13SAL", "T13", chaves("TV13", "T13", {"BDREF13"}),
                      "TV13.bdREF13", "TV13.bdREF13" + wPeriodo, "bdVALV13", "BDREFV13", 6, "13º salário");
        // The complement has two references in its key and both are needed to find the header. The
        // period filter and the month shown use BDREF13, not BDREFC13.
        if (GetTipoChecked(clbComp13Salario))
            cabecalho("KRHF_EMP_TVERBAC13", "TVC13", "KRHF_EMP_TC13SAL", "TC13",
                      chaves("TVC13", "TC13", {"BDREF13", "BDREFC13"}), "TVC13.bdREF13", "TVC13.bdREF13" + wPeriodo,
                      "bdVALVC13", "BDREFVC13", 7, "Complemento 13º salário");
        // Stored by date like the salary advance, so it takes the period in days and builds the
        // month from the year and the two month digits.
        if (GetTipoChecked(clbPLR))
            cabecalho("KRHF_EMP_TVERBAFA", "TVFA", "KRHF_EMP_TFOLHAAVULSA", "TFA",
                      chaves("TVFA", "TFA", {"BDDATAFA", "BDCODTCA"}),
                      "EXTRACT(YEAR FROM TVFA.BDDATAFA)||SUBSTRING(TVFA.BDDATAFA FROM 6 FOR 2)",
                      "TVFA.BDDATAFA" + wPeriodoData, "bdVALVFA", "BDREFVFA", 8, "Folha avulsa");
        // Removes the connector left after the last branch. It deletes whatever entry is last, so
        // nothing may be added between the branches and this line.
        wSQL.Delete(wSQL.Count() - 1);   // the trailing "union all"
        wSQL.Add(") tCalcFolha ");
        // Continues the from clause right after the alias tCalcFolha, so the text has to be a
        // join. It receives the first and last day of the whole period and the names of the
        // company and collaborator columns.
        wSQL.Add(GetJoinFiltroColaboradores(prSituacao, wPriDia, wUltDia, "tSitCol", "tCalcFolha", "BDCODEMP",
                                            "BDCODCOL", ""));
    }
    // No source at all (services ticked with "NENHUM" alone): a branch without rows keeps the
    // statement valid and its columns.
    if (!wServicos && !wColaboradores)
        wSQL.Add(RelPeriodicoColunas("0", "0", "0", "0", "0", 0, "", "0", "null", "null", "null", "null", "null", "null",
                                     "0") +
                 "from RDB$DATABASE where 1 = 0 ");

    // 5. Grouping.
    if (prAgrupaCC)
        wSQL.Add(") GROUP BY BDCODEMP, BDCODVER, BDCOMPETENCIA, BDCC_TOMADOR, BDCODCENTRO, BDCODTPCC, BDCTALONCC, "
                 "BDNOMCTACC ");
    // 6. Pay item and its attributes.
    wSQL.Add(") tRelatorio ");
    // An outer join, so a value whose pay item is no longer in the catalogue still appears, with
    // null class and description.
    wSQL.Add("left outer join KRH_BASE_TVERBAS tVerba on (tVerba.BDCODVER = tRelatorio.BDCODVER) ");
    // Supplies BDTIPOREFVER and BDTIPOCODVER for the outer select, and the latter also for the two
    // longer orders at the end. It is an outer join for the same reason as the one above.
    wSQL.Add("left outer join VW_TVERBAS_REF VERBAREF on (VERBAREF.BDCODVER = tRelatorio.BDCODVER) ");
    // 7. The employee's latest allocation up to the row's month (the latest entry date; of two on
    // the same date, the higher order).
    if (prEmitirCC && wColaboradores)
        wSQL.Add("left outer join KRHF_EMP_TPREPFN tUltCC on (tUltCC.BDCODEMP = tRelatorio.BDCODEMP and tUltCC.BDCODCOL = "
                 "tRelatorio.BDCODCOL and tUltCC.BDORDEM = (select first 1 X.BDORDEM from KRHF_EMP_TPREPFN X where "
                 "X.BDCODEMP = tRelatorio.BDCODEMP and X.BDCODCOL = tRelatorio.BDCODCOL and X.bdrefentrada <= "
                 "tRelatorio.BDCOMPETENCIA order by X.BDDATAENTRADA desc, X.BDORDEM desc)) "
                 "left outer join CENTROS_TPCC tUltCta on (tUltCta.BDCODCENTRO = tUltCC.BDCODCENTRO and "
                 "tUltCta.BDCODTPCC = tUltCC.BDCODTPCC) ");
    // 8. The company's parameters of the row's month: its latest row up to the month, else its
    // earliest later one.
    wSQL.Add("left outer join KRHF_BASE_TEMPCALC ecalc on (ecalc.BDCODEMP = tRelatorio.BDCODEMP and ecalc.BDREFEMP = "
             "COALESCE((select max(E1.BDREFEMP) from KRHF_BASE_TEMPCALC E1 where E1.BDCODEMP = tRelatorio.BDCODEMP and "
             "E1.BDREFEMP <= tRelatorio.BDCOMPETENCIA), (select min(E2.BDREFEMP) from KRHF_BASE_TEMPCALC E2 where "
             "E2.BDCODEMP = tRelatorio.BDCODEMP and E2.BDREFEMP > tRelatorio.BDCOMPETENCIA))) ");
    // 9. Order.
    if (prAgrupaCC)
        wSQL.Add("ORDER BY BDCODEMP, BDCOMPETENCIA, BDCODTPCC, BDTIPOCODVER, BDCLAVER");
    else if (prRelPorPeriodo)
        wSQL.Add("ORDER BY BDCODEMP, BDCOMPETENCIA, BDCODCOL, BDTIPOCODVER, BDCLAVER");
    else
        wSQL.Add("Order by bdCLAVER ");

    // Text() puts each entry on its own line, so the breaks separate the pieces. The text handed
    // to SalvaTextoArquivoProjeto is the same one the caller receives and runs.
    std::string wTexto = wSQL.Text();
    SalvaTextoArquivoProjeto("RelVerbasPeriodico.sql", wTexto);
    return wTexto;
}

}  // namespace ondrel
