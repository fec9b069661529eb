/*
 * Builds and runs the employee select behind the voucher calculations. MontaSelectVale assembles
 * one SQL text in a fixed order (columns, joins, conditions) and returns it both ordered and
 * wrapped in a count. Select_Apuracao maps the report parameters to filter texts, stores the
 * company and calls Select_Sp_ColCon, which asks ValeTransporte() which voucher applies, sets the
 * competence month and executes the text. The company travels between these two methods in
 * FCodEmpresa, not as an argument.
 */
#include "unions_benefits/uRHCOLAB_CONTR_Vale.h"

#include <memory>

#include "core/uClasses_RH.h"
#include "unions_benefits/uRHCOLAB_CONTR_Vale_Interno.h"

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel::selecao_vale {

namespace {

// Gives the date as a quoted literal, month before day, ready to be concatenated into the SQL. The
// quotes are already included, so callers must not add their own.
std::string DataVale(TDateTime prData) { return "'" + FormataData(prData, MMDDYYYY_SEP) + "'"; }

}  // namespace

// The filter arguments are SQL conditions on unqualified field names, not plain codes; each is
// requalified here to the alias that owns the field. An empty or blank text adds no condition.
TSelectVale MontaSelectVale(bool prTransporte, int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                            const std::string& prCodSin, const std::string& prCodCla, const std::string& prCodFuc,
                            const std::string& prCodCusto, const TParCalculo& F, TSituacaoFuncionario prSituacao,
                            bool prApenasColaboradores, int prCodEmpresa) {
    // The month is a number with the year in its first four digits: 202403 gives 1 March as wPri
    // and 31 March as wUlt. The period tests below are built on these two bounds.
    const std::string wPri = DataVale(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prRef));
    const std::string wUlt = DataVale(TDateTime_QEV::GetDataUltimoDia(nullptr, prRef));
    const std::string wRef = IntToStr(prRef);

    // BDDATACALC is the month's last day as a text literal with the day first, unlike the
    // month-first literals used in the conditions.
    std::string wSQL =
        "select X.BDCODEMP,X.BDCODCOL,X.BDNOMCOL,X.BDCODCLA,D.BDSALBASECOL,X.BDFORMAPAGTOCOL,X.BDNRODEPIRCOL,"
        "X.BDBASEIRRFADCOL,PREVID.BDVALORPREVPRIVNCOL,PREVID.BDVALORPREVPRIV13COL,X.BDCATEGORIACOL,"
        "X.BDCATEGORIAESOCIAL,X.BDPERCFGTSCOL,X.BDOCORRENCIACOL,X.BDPERCRATCOL,X.BDPERCDESCFPASCOL,X.BDSEXOCOL,"
        "X.BDDATANASCCOL,X.BDDATACADCOL,X.BDDATAADMCOL,X.BDDATAADICCOL,X.BDESTCIVCOL,X.BDGRAUINSTCOL,X.BDCONTRCOL,"
        "X.BDGRUPOCLA,X.BDCODSINTRAB,X.BDTIPOCOL,X.BDHORASMENSAISCOL,X.BDHORASSEMANAISCOL,X.BDHORASDIARIASCOL,"
        "X.BDPERCADISAL,X.BDPERCINSALUBCOL,X.BDINCIDINSALUBCOL,X.BDPERCPERCULCOL,X.BDINCIDPERICULCOL,"
        "X.BDPERCNOTURNOCOL,X.BDINCIDNOTURNOCOL,X.BDNRODEPSALFAMCOL,X.BDIGNORAFALTASFERCOL,X.BDCALCADIANTACOL,"
        "X.BDNAOARREDONDARCOL,X.BDIMPETIQUETACOL,X.BDCALCDSRRVCOL,X.BDCALCDSRHECOL,X.BDCALCDSRSALCOL,"
        "X.BDCALCVALTRANSCOL,X.BDCALCVALREFCOL,A.BDTIPOADMCOL,A.BDNATUOCUPCOL,A.BDDATAINIAQUICOL,V.BDCODPLAFUC,"
        "V.BDCODTFUC,V.BDCODQH,P.BDSALINICOL,A.BDDIASPRAZO1COL,"
        "COALESCE(SPES.BDDATAFIMPRAZO1COL,A.BDDATAFIMPRAZO1COL) BDDATAFIMPRAZO1COL,A.BDDIASPRAZO2COL,"
        "COALESCE(SPES.BDDATAFIMPRAZO2COL,A.BDDATAFIMPRAZO2COL) BDDATAFIMPRAZO2COL,A.BDDESCCONTSINCOL,"
        "ADMREF.BDVINCEMPCOL,ADMREF.BDALVARACOL,ADMREF.BDSINDICALIZADOCOL,X.BDREGIMEPARCIALCOL,A.BDDESCCONTASSCOL,"
        "T.BDDATATRF,EMPR.BDNOMEMP,X.BDCPFCOL,DOC.BDRGCOL,EMPR.BDSITEMP,COL.BDINATIVO,X.BDPERCGORJ,X.BDCODMULTVINC,"
        "T.BDCODPTRAN,'" +
        FormataData(TDateTime_QEV::GetDataUltimoDia(nullptr, prRef), DDMMYYYY_SEP) + "' as BDDATACALC, X.BDAULISTA ";
    // This column needs the emppar join, which is added further down under the same flag; the two
    // must stay in step or the select names an unknown alias.
    if (F.wFiltraEmpComp1312) wSQL += ", EMPPAR.BDCALCC13NAFNEMP ";
    wSQL += prTransporte ? ", EMPR.BDCODCENTROS,x.bddtaposent,0 BDCODCONTTI, x.BDPENSAONOVA, X.BDPERCIREXT   "
                         : ", EMPR.BDCODCENTROS,x.bddtaposent, x.BDPENSAONOVA, X.BDPERCIREXT  ";
    wSQL += ", V.BDDTAINICIALFOLGA, TQHO.BDFOLGASALTERNADAS, TQHO.BDDOMINGOFA, TQHO.BDSEGUNDAFA, TQHO.BDTERCAFA, "
            "TQHO.BDQUARTAFA, TQHO.BDQUINTAFA, TQHO.BDSEXTAFA, TQHO.BDSABADOFA ";
    wSQL += "from VW_COLABORADORES_REF_ATUAL X ";
    // With a cost-centre filter the employees come through a procedure that takes the company and
    // employee conditions as string arguments. Upper-casing first lets the replacement find the
    // field name in whatever case it was written, and QuotedStr turns the condition into a
    // literal: "bdcodemp = 5" becomes 'COLCON.BDCODEMP = 5'. A blank condition is passed as null.
    if (!Trim(prCodCusto).empty()) {
        const std::string wArgEmp =
            Trim(prCodEmp).empty() ? "null" : QuotedStr(StrTran(UpperCase(prCodEmp), "BDCODEMP", "COLCON.BDCODEMP"));
        const std::string wArgCol =
            Trim(prCodCol).empty() ? "null" : QuotedStr(StrTran(UpperCase(prCodCol), "BDCODCOL", "COLCON.BDCODCOL"));
        // An employee allocated in the month to several of the cost centres asked for: once.
        wSQL += "join (select distinct BDCODEMP, BDCODCOL, BDCODCENTRO from KRHF_SP_TPREPFN_REF(" + wRef + "," +
                wArgEmp + "," + wArgCol + "," + wPri + "," + wUlt + ") where " + UpperCase(prCodCusto) +
                ") H on (H.BDCODEMP = X.BDCODEMP and H.BDCODCOL = X.BDCODCOL) "
                "join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = X.BDCODEMP and EMPR.BDCODCENTROS = H.BDCODCENTRO) ";
    } else {
        wSQL += " join VW_TEMPRESAS_REF EMPR on (EMPR.BDCODEMP = X.BDCODEMP) ";
    }
    // Both are inner joins, so they also filter by company: the first keeps companies whose flag
    // is 'TRUE', the second those whose flag differs. If both filters are set, the first wins.
    if (F.wFiltraEmpComp1312)
        wSQL += "join vw_krhf_base_temppar emppar on (emppar.bdcodemp = X.bdcodemp and EMPPAR.BDCALCC13NAFNEMP = "
                "'TRUE') ";
    else if (F.wFiltraComp13Geral)
        wSQL += "join vw_krhf_base_temppar emppar on (emppar.bdcodemp = X.bdcodemp and EMPPAR.BDCALCC13NAFNEMP <> "
                "'TRUE') ";
    // The experience periods of each employee: the procedure gets the row's own codes, never a
    // filter text from outside.
    wSQL += "left outer join SP_PRAZO_EXPERIENCIA_SITUACAO('BDCODEMP = '|| X.BDCODEMP,'BDCODCOL = '|| X.BDCODCOL, "
            "null, null, " +
            wUlt + ") SPES on (SPES.BDCODEMP = X.BDCODEMP and SPES.BDCODCOL = X.BDCODCOL) ";
    // Left joins keep an employee who lacks one of these records. The pension entries are summed
    // per employee inside the subquery, so several entries still join as one row. An entry counts
    // from BDREFINI on, with a null or zero BDREFFIN meaning open-ended: for 202403, an entry from
    // 202401 to 202402 is out, one from 202401 to 0 is in.
    wSQL += "left outer join vw_krh_emp_tcolcon_calcdia D on (D.BDCODEMP = X.BDCODEMP and D.BDCODCOL = X.BDCODCOL) "
            "left outer join vw_KRH_EMP_TCOL_VINCDIA V on (V.BDCODEMP = X.BDCODEMP and V.BDCODCOL = X.BDCODCOL) "
            "left outer join KRH_BASE_TQH TQHO on (TQHO.BDCODPQUA = V.BDCODPQUA and TQHO.BDCODQH = V.BDCODQH) "
            "left outer join VW_KRH_EMP_TCOL_ADM A on (A.BDCODEMP = X.BDCODEMP and A.BDCODCOL = X.BDCODCOL) "
            "left outer join VW_KRH_EMP_TCOL_ADMREF ADMREF on (ADMREF.BDCODEMP = X.BDCODEMP and ADMREF.BDCODCOL = "
            "X.BDCODCOL) "
            "left outer join KRH_EMP_TCOLCON_PARTIDA P on (P.BDCODEMP = X.BDCODEMP and P.BDCODCOL = X.BDCODCOL) "
            "left outer join krh_emp_ttranscol T on (T.bdcodempdest = X.BDCODEMP and T.bdcodcoldest = X.BDCODCOL) "
            "left outer join VW_KRH_EMP_TCOLCON_REF COL on (COL.BDCODEMP = X.BDCODEMP and COL.BDCODCOL = X.BDCODCOL) "
            "left outer join VW_KRH_EMP_TCOLCON_DOCREF DOC on (DOC.BDCODEMP = X.BDCODEMP and DOC.BDCODCOL = "
            "X.BDCODCOL) "
            "left outer join (select PREVC.BDCODEMP, PREVC.BDCODCOL, sum(PREVC.BDVALMENSAL) BDVALORPREVPRIVNCOL, "
            "sum(PREVC.BDVAL13SAL) BDVALORPREVPRIV13COL from KRH_EMP_TLANCPREVCOMP PREVC where PREVC.BDREFINI <= " +
            wRef + " and (PREVC.BDREFFIN is null or PREVC.BDREFFIN = 0 or PREVC.BDREFFIN >= " + wRef +
            ") group by PREVC.BDCODEMP, PREVC.BDCODCOL) PREVID on (PREVID.BDCODEMP = X.BDCODEMP and "
            "PREVID.BDCODCOL = X.BDCODCOL) ";

    bool wTemWhere = false;
    // Writes "where" before the first condition and "and" before the later ones. It appends to
    // wSQL directly, so no join may be added after its first call.
    auto fWhereAnd = [&](const std::string& prCond) {
        wSQL += (wTemWhere ? " and " : " where ") + prCond;
        wTemWhere = true;
    };
    fWhereAnd(prTransporte ? " UPPER(X.BDCALCVALTRANSCOL) = 'TRUE'" : " UPPER(X.BDCALCVALREFCOL) = 'TRUE'");
    // The value 99 turns the termination test off. The value 3 drops anyone terminated up to the
    // month's last day; other values drop only those terminated before its first day. For March, a
    // termination on 10 March is dropped under 3 and kept under 1.
    if (F.wFiltraRescisoes != 99) {
        const std::string wData = F.wFiltraRescisoes == 3 ? "Z.BDDATARESCISAO <= " + wUlt : "Z.BDDATARESCISAO < " + wPri;
        fWhereAnd("((not exists (select Z.BDCODEMP from KRH_EMP_TRESCISAO Z where Z.BDCODEMP = X.BDCODEMP and "
                  "Z.BDCODCOL = X.BDCODCOL and " +
                  wData + ")) )");
    }
    // A situation overlaps the month when it starts by the last day and ends on or after the
    // first, or has no end. For March, one from 20 February to 2 March excludes the employee.
    if (F.wFiltraSituacoes == 1)
        fWhereAnd(" not exists (select W.BDCODEMP from KRH_EMP_TSITCOL W where W.BDCODEMP = X.BDCODEMP and "
                  "W.BDCODCOL = X.BDCODCOL and W.BDDATAINISIT <= " +
                  wUlt + " and ((W.BDDATAFIMSIT is null) or (W.BDDATAFIMSIT >= " + wPri + "))) ");
    // Compares years only: month 202403 keeps employees having a 13th-salary record whose
    // reference starts with 2024.
    if (F.wFiltra13Salario == 1)
        fWhereAnd(" exists(select T13SAL.BDCODEMP from krhf_emp_t13sal T13SAL  where T13SAL.BDCODEMP = X.BDCODEMP "
                  "and T13SAL.BDCODCOL = X.BDCODCOL and (substring(cast(T13SAL.BDREF13 as integer) from 1 for 4)) = " +
                  QuotedStr(wRef.substr(0, 4)) + " ) ");
    if (F.wFiltraFerias == 1)
        fWhereAnd(" not exists (select F.BDCODEMP from KRH_EMP_TFERIASREF F where F.BDCODEMP = X.BDCODEMP and "
                  "F.BDCODCOL = X.BDCODCOL and F.BDREFFE = " +
                  wRef + ") ");
    // "and" binds before "or" here, so there are two ways in: admitted by the month's end with no
    // transfer record, or transferred in by the month's end. For March, someone whose transfer is
    // dated 5 April stays out even with an older admission date.
    fWhereAnd(" ((X.BDDATAADMCOL <= " + wUlt + ") and ((T.bddatatrf is null)) or (T.bddatatrf <= " + wUlt + "))");
    // Several joined tables carry BDCODEMP and BDCODCOL, so an unqualified name would be
    // ambiguous.
    if (!Trim(prCodEmp).empty()) fWhereAnd(StrTran(prCodEmp, "BDCODEMP", "X.BDCODEMP"));
    if (!Trim(prCodCol).empty()) fWhereAnd(QualificaCampoExterno(prCodCol, "BDCODCOL", "X.BDCODCOL"));
    if (!Trim(prCodCla).empty()) fWhereAnd(StrTran(prCodCla, "BDCODCLA", "X.BDCODCLA"));
    if (!Trim(prCodSin).empty()) fWhereAnd(StrTran(prCodSin, "BDCODSINTRAB", "X.BDCODSINTRAB"));
    // The function comes from the left-joined V, so this condition also drops employees without a
    // row there.
    if (!Trim(prCodFuc).empty()) fWhereAnd(StrTran(prCodFuc, "BDCODTFUC", "V.BDCODTFUC"));
    if (prApenasColaboradores) fWhereAnd("x.bdcontrcol = 0");
    // Needed beside the date test above, whose transfer branch does not look at the admission
    // date.
    fWhereAnd(" X.BDDATAADMCOL is not null ");

    // Company 0 leaves the argument out altogether; 7 appends ",7" after the dates. Only the first
    // four situations below pass it on.
    const std::string wEmpresa = prCodEmpresa != 0 ? "," + IntToStr(prCodEmpresa) : std::string();
    // Closes the procedure's argument list and ties its rows to the outer employee, so each case
    // must leave exactly that parenthesis open.
    const std::string wFim = ") F where F.BDCODEMP = X.BDCODEMP and F.BDCODCOL = X.BDCODCOL)) ";
    switch (prSituacao) {
        case tcSomenteAtivos:
            fWhereAnd(" (exists (select F.BDCODEMP from sp_somente_ativos(" + wPri + "," + wUlt + wEmpresa + wFim);
            break;
        case tcSomenteDemitidos:
            // Takes only the month's last day, while the other procedures here take both bounds.
            fWhereAnd(" (exists (select F.BDCODEMP from sp_somente_demitidos(" + wUlt + wEmpresa + wFim);
            break;
        case tcSomenteAdmMes:
            fWhereAnd(" (exists (select F.BDCODEMP from sp_somente_admitidos_mes(" + wPri + "," + wUlt + wEmpresa +
                      wFim);
            break;
        case tcSomenteDemMes:
            fWhereAnd(" (exists (select F.BDCODEMP from sp_somente_demitidos_mes(" + wPri + "," + wUlt + wEmpresa +
                      wFim);
            break;
        case tcAtivosSemDemitidosMes:
            fWhereAnd(" (exists (select F.BDCODEMP from sp_ativos_sem_demitidos_mes(" + wPri + "," + wUlt + wFim);
            break;
        case tcAtivosSemDemComTransf:
            fWhereAnd(" (exists (select F.BDCODEMP from sp_ati_sem_dem_com_transf(" + wPri + "," + wUlt + wFim);
            break;
        case tcAtivosSemAfastMesInteiro:
            fWhereAnd(" (exists (select F.BDCODEMP from sp_ati_sem_afast_mes_int(" + wPri + "," + wUlt + wFim);
            break;
        case tcAfastadosMesInteiro:
            fWhereAnd(" (exists (select F.BDCODEMP from sp_afastados_mes_inteiro(" + wPri + "," + wUlt + wFim);
            break;
        // Any other situation, such as tcTodosFuncionarios, adds no condition.
        default: break;
    }
    TSelectVale r;
    // The count wraps the text before the ordering is appended, so both results share the same
    // joins and conditions.
    r.Count = "select COUNT(*) BDTOTAL from (" + wSQL + ")";
    r.SQL = wSQL + " order by X.BDCODEMP,X.BDCODCOL";
    return r;
}

}  // namespace ondrel::selecao_vale

namespace ondrel {

// The base setup runs first; the print order and the company then return to their neutral values,
// so a company from an earlier selection does not carry over.
bool TRHCOLAB_CONTR_Vale::Inicializa() {
    TRHCOLAB_CONTR::Inicializa();
    FOrdenacao = coCodigo;
    FCodEmpresa = 0;
    return true;
}

void TRHCOLAB_CONTR_Vale::Select_Apuracao(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                                          TParametrosRelatorio_RH* prParRel, int prCodEmpresa) {
    auto wFiltro = std::make_unique<TParCalculo>();
    // With 1, terminations before the month are excluded and those within it stay. The zeros below
    // leave the vacation, situation and 13th-salary conditions out of the select.
    wFiltro->wFiltraRescisoes = 1;
    wFiltro->wFiltraTransferencias = 0;
    wFiltro->wFiltraFerias = 0;
    wFiltro->wFiltraSituacoes = 0;
    wFiltro->wFiltra13Salario = 0;
    wFiltro->wFiltraFolhaNormal = 0;
    // Select_Sp_ColCon has no company parameter and reads this field, so it must be assigned
    // before that call.
    FCodEmpresa = prCodEmpresa;
    std::string wSin, wCla, wFuc, wCusto;
    TSituacaoFuncionario wSituacao = tcTodosFuncionarios;
    // When null, the filter texts stay empty, the situation stays at all employees and FOrdenacao
    // is left unchanged.
    if (prParRel) {
        wSin = prParRel->GetSindicatos();
        wCla = prParRel->GetClasses();
        wFuc = prParRel->GetFuncoes();
        wCusto = prParRel->GetCentrosTomadores();
        FOrdenacao = prParRel->GetOrdemImpressao();
        wSituacao = prParRel->GetSitColaborador();
    }
    // The filter is lent as a raw pointer; wFiltro still owns it and frees it when this method
    // returns.
    Select_Sp_ColCon(prRef, prCodEmp, prCodCol, wSin, wCla, wFuc, wCusto, nullptr, wFiltro.get(), wSituacao, false,
                     false, TDateTime());
}

void TRHCOLAB_CONTR_Vale::Select_Sp_ColCon(int prRef, const std::string& prCodEmp, const std::string& prCodCol,
                                           const std::string& prCodSin, const std::string& prCodCla,
                                           const std::string& prCodFuc, const std::string& prCodCusto,
                                           TTabelasCalculo*, TParCalculo* prFiltroCalc,
                                           TSituacaoFuncionario prSituacao, bool prApenasColaboradores, bool,
                                           TDateTime) {
    // Replaces a null prFiltroCalc, so the select is then built from the default filter values.
    TParCalculo wPadrao;
    const auto wSelect = selecao_vale::MontaSelectVale(ValeTransporte(), prRef, prCodEmp, prCodCol, prCodSin,
                                                       prCodCla, prCodFuc, prCodCusto,
                                                       prFiltroCalc ? *prFiltroCalc : wPadrao, prSituacao,
                                                       prApenasColaboradores, FCodEmpresa);
    // The count text and the month are stored before the command runs, so they describe the rows
    // being opened.
    FSelectCount = wSelect.Count;
    SetCompentencia(prRef);
    FReferencia = prRef;
    CommandText(wSelect.SQL, 0);
}

}  // namespace ondrel
