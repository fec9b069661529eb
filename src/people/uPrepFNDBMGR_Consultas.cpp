// The allocation history's queries of a month: the calculation's and the provisions' splits, the
// city of the service taker, the redistribution screen, the host's consultation lists and the
// allocation report.
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "people/uPrepFNDBMGR.h"

namespace ondrel {

namespace {

// A caller's employee condition on the column prCampo of a query: its own level qualified (a
// multi-selection sub-select keeps its columns).
std::string ColaboradorConsultasPrepFN(const std::string& prCol, const std::string& prCampo) {
    // The condition is upper-cased before the search, so a column typed in lower case has the same
    // spelling as the name looked for. Any text literal inside the condition is upper-cased with
    // it.
    return QualificaCampoExterno(UpperCase(prCol), "BDCODCOL", prCampo);
}

// The filters of the month's split as the procedures take them: the condition upper-cased, on
// the contract's alias COLCON, as one quoted literal; null without a condition.
std::string FiltroEmpresaProcPrepFN(const std::string& prEmp) {
    // Without a condition the bare word null goes into the argument list, so the procedure gets an
    // SQL null and not a text. Otherwise the whole condition travels as one text argument, and
    // QuotedStr doubles the quotes inside it so that they don't end the literal early.
    return Trim(prEmp).empty() ? "null" : QuotedStr(AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "COLCON.BDCODEMP"));
}
std::string FiltroColaboradorProcPrepFN(const std::string& prCol) {
    // Same rule as for the company, but the column goes through ColaboradorConsultasPrepFN, so
    // that the columns inside a sub-select keep their own level.
    return Trim(prCol).empty() ? "null" : QuotedStr(ColaboradorConsultasPrepFN(prCol, "COLCON.BDCODCOL"));
}

// Where-clause of Select_Calculo, Select_Calculo2 and Select_Calculo_FolhaComp.
std::string WhereCalculoPrepFN(const std::string& prEmp, const std::string& prCol, int prOrdem, int prRef,
                               const std::string& prColunaRef) {
    // Each part adds " and " only when something already stands before it. With "p.BDCODEMP = 3",
    // no employee, order 2, month 202405 and " p.BDREF <= " the result is " where p.BDCODEMP = 3
    // and p.BDORDEM = 2 and  p.BDREF <= 202405". A filter counts as absent only when it is truly
    // empty, so callers must not pass blanks.
    std::string w = prEmp;
    if (!prCol.empty()) w += (w.empty() ? "" : " and ") + prCol;
    // This condition opens with " and ", so it needs a filter before it. It also names the alias
    // p, so a query without that alias must pass 0, as Select_Calculo does.
    if (prOrdem != 0 && !w.empty()) w += " and p.BDORDEM = " + IntToStr(prOrdem);
    if (prRef != 0) w += (w.empty() ? "" : " and ") + prColunaRef + IntToStr(prRef);
    return w.empty() ? w : " where " + w;
}

// The bare company code of a filter written as "p.BDCODEMP = " code.
std::string CodigoEmpresaPrepFN(const std::string& prEmp) { return Trim(StrTran(prEmp, "p.BDCODEMP = ", "")); }

// Parts of the consultation family over VW_UNION_DADOS_CC.
std::string SituacaoMesPrepFN(const std::string& prEmp, const std::string& prPri, const std::string& prUlt,
                              const std::string& prAlias, const std::string& prSit) {
    // Gives each employee at most one situation of the month: the grouping with max keeps the
    // highest code, so two situations don't double the caller's rows. A situation counts when it
    // starts in the month, ends in it, or spans it whole, an open end included. For May, one from
    // 20 April to 10 May enters by its end. The outer join keeps employees without any, with a
    // null BDCODSIT.
    return "left outer join (select SIT.BDCODEMP, SIT.BDCODCOL, max(SIT.bdcodsit) BDCODSIT from KRH_EMP_TSITCOL SIT "
           "where SIT.BDCODEMP = " + prEmp + " and ((sit.BDDATAINISEFIP between " + prPri + " AND " + prUlt +
           ") or (sit.BDDATAFIMSIT between " + prPri + " AND " + prUlt + ") or (sit.BDDATAINISEFIP < " + prPri +
           " and (sit.BDDATAFIMSIT is null or sit.BDDATAFIMSIT > " + prUlt + "))) group by SIT.BDCODEMP, "
           "SIT.BDCODCOL) " + prSit + " on (" + prSit + ".BDCODEMP = " + prAlias + ".BDCODEMP and " + prSit +
           ".BDCODCOL = " + prAlias + ".BDCODCOL) ";
}
std::string RescisaoAntesPrepFN(const std::string& prAlias, const std::string& prPri) {
    // The date limit stands in the join and not in a where-clause, so employees without an earlier
    // termination stay in the list with a null date. The comparison is strict: a termination on
    // the first day of the month is not picked up.
    return "left outer join krh_emp_trescisao resc on (resc.bdcodemp = " + prAlias + ".bdcodemp and resc.bdcodcol = " +
           prAlias + ".bdcodcol and resc.bddatarescisao < " + prPri + ") ";
}
std::string JoinSituacaoPrepFN(const std::string& prProc) {
    // This inner join is what narrows a list to the employees the procedure returns. The caller's
    // main source must have the alias Y, and x is taken here, so getConsultaGeral, which uses X
    // for the view, can't use this part.
    return " join " + prProc + " x on (x.bdcodemp = y.bdcodemp and x.bdcodcol = y.bdcodcol)";
}
std::string TiposPrepFN(const std::string& prAlias) {
    // An inner join: an entry whose type has no row in tipos_lancamentos_padrao drops out of the
    // list.
    return "join tipos_lancamentos_padrao tpl on tpl.bdcodtipo = " + prAlias + ".bdcodtipo ";
}

}  // namespace

// Finds the latest entry date of each employee up to and including the month prRef. The query has
// no alias, so the filters and the month column are passed unqualified.
void TPrepFNMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef) {
    CommandText("select BDCODEMP,BDCODCOL, MAX(BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN " +
                    WhereCalculoPrepFN(prEmp, prCol, 0, prRef, "BDREF <= ") + " group by BDCODEMP,BDCODCOL",
                0);
}

// Takes the latest entry date per employee and order, for employees SP_SOMENTE_ATIVOS returns for
// the month. The company filter is used twice: as a condition, and cut down to the bare code as a
// procedure argument. It must therefore read exactly "p.BDCODEMP = 12", from which 12 is left;
// another spelling would put the condition itself into the argument list.
void TPrepFNMGR::Select_Calculo2(const std::string& prEmp, const std::string& prCol, int prOrdem, int prRef) {
    CommandText("select p.BDCODEMP,p.BDCODCOL,p.BDORDEM, MAX(p.BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN p join "
                "SP_SOMENTE_ATIVOS(" + TDateTime_QEV::GetDataPrimeiroDiaBD(prRef) + "," +
                    TDateTime_QEV::GetDataUltimoDiaBD(prRef) + "," + CodigoEmpresaPrepFN(prEmp) +
                    ") s on (s.BDCODEMP = p.BDCODEMP and s.BDCODCOL = p.BDCODCOL) " +
                    WhereCalculoPrepFN(prEmp, prCol, prOrdem, prRef, " p.BDREF <= ") +
                    " group by p.BDCODEMP, p.BDCODCOL, p.BDORDEM",
                0);
}

void TPrepFNMGR::Select_Calculo_FolhaComp(const std::string& prEmp, const std::string& prCol, int prRef) {
    // Both joined sources have the company and employee columns, so the filters must be qualified
    // with p or the names would be ambiguous. Blank filters become empty strings, which
    // WhereCalculoPrepFN leaves out.
    const std::string e = Trim(prEmp).empty() ? "" : AnsiReplaceStrEmpresa(UpperCase(prEmp), "BDCODEMP", "p.BDCODEMP");
    const std::string c = Trim(prCol).empty() ? "" : ColaboradorConsultasPrepFN(prCol, "p.BDCODCOL");
    // The inner join on company, employee and order keeps only the entries that have a matching
    // row in KRHF_EMP_TFOLHATOMADOR; an employee with none is missing from the result.
    CommandText("select p.BDCODEMP,p.BDCODCOL, MAX(p.BDDATAENTRADA) from VW_KRHF_EMP_TPREPFN p  join "
                "KRHF_EMP_TFOLHATOMADOR t on (t.BDCODEMP = p.BDCODEMP and t.BDCODCOL = p.BDCODCOL and t.BDORDEM = "
                "p.BDORDEM)" + WhereCalculoPrepFN(e, c, 0, prRef, "p.BDREF <= ") + " group by p.BDCODEMP,p.BDCODCOL",
                0);
}

// Runs the month's split through one of two procedures, chosen by the class name of the manager's
// owner. Renaming one of those owner classes, or creating the manager under another owner, changes
// the query without any error.
void TPrepFNMGR::Select_Calculo_Prop(const std::string& prEmp, const std::string& prCol, int prRef, int prProp) {
    const std::string wEmp = FiltroEmpresaProcPrepFN(prEmp), wCol = FiltroColaboradorProcPrepFN(prCol);
    const std::string m = IntToStr(prRef);
    TComponent* wDono = Owner();
    auto eh = [&](const char* c) { return wDono && wDono->ClassName() == c; };
    // Two further arguments go to the procedure when the owner, or the owner's own owner, is
    // TfrCalculoIndPrevResc. Otherwise the text stays empty and the procedure's defaults for them
    // apply.
    std::string wPrevisao;
    if (eh("TfrCalculoIndPrevResc") || (wDono && wDono->Owner() && wDono->Owner()->ClassName() == "TfrCalculoIndPrevResc"))
        wPrevisao = std::string(", ") + "'TRUE'" + ", 1";
    SetCompentencia(prRef);
    // The intermittent procedure takes just the month and the two filters, so prProp and wPrevisao
    // have no effect on that branch. On the other one prProp is passed as 1 only when it is 1; any
    // other value goes as 0.
    std::string s;
    if (eh("TRateioFolhaTomadorIntermitente") || eh("TRateioFolhaTomadorCompInterm"))
        s = "select CC.*, COL.BDNOMCOL, T.BDCODLOTACAO, endereco.bdcodcid from KRH_SP_RATEIO_INTERMITENTE(" + m + "," +
            wEmp + "," + wCol + ") CC ";
    else
        s = "select CC.*, COL.BDNOMCOL,0 BDCODCONTTI, T.bdcodlotacao, endereco.bdcodcid from KRHF_SP_TPREPFN_CC_REF(" + m +
            "," + wEmp + "," + wCol + ",1,null,null" + (prProp == 1 ? ", 1" : ", 0") + wPrevisao + ") CC ";
    // The sub-select picks the newest address version not later than the month, so that older and
    // newer versions of a centre don't multiply its rows. With versions 202401, 202403 and 202406,
    // the month 202404 takes 202403. When every version is later, or the row has no centre,
    // nothing matches and bdcodcid is null.
    s += "left outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = CC.BDCODEMP and COL.BDCODCOL = CC.BDCODCOL) "
         "left outer join KRH_BASE_TCUSTOM T on (T.BDCODCENTRO = CC.bdcodcentro) and (T.BDCODTPCC = CC.bdcodtpcc) "
         "left outer join KRH_BASE_TCUSTOM_END ENDERECO on (ENDERECO.BDCODCENTRO = CC.BDCODCENTRO) and "
         "(ENDERECO.BDCODTPCC = CC.BDCODTPCC) and (ENDERECO.BDREFCUSTO = (select first 1 DATATOMADOR.BDREFCUSTO "
         "from KRH_BASE_TCUSTOM_END DATATOMADOR "
         "where (DATATOMADOR.BDCODCENTRO = ENDERECO.BDCODCENTRO) and "
         "(DATATOMADOR.BDCODTPCC = ENDERECO.BDCODTPCC) and "
         "(DATATOMADOR.BDREFCUSTO <= " + m + ")" + "ORDER BY DATATOMADOR.BDREFCUSTO DESC ))";
    CommandText(s, 0);
}

void TPrepFNMGR::Select_CalcProvisao(const std::string& prEmp, const std::string& prCol, int prAAAAMM) {
    // Unlike FiltroEmpresaProcPrepFN, the condition keeps the case it came in, and so does the
    // employee's below.
    const std::string wEmp =
        Trim(prEmp).empty() ? "null" : QuotedStr(AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "COLCON.BDCODEMP"));
    // A filter through TEMP_FILTRO_COLCON_REL gets "COLCON." put before its whole text, which
    // qualifies only the outer column and leaves the sub-select untouched. Such a filter must
    // therefore begin with the column name. Any other filter has its column qualified by
    // QualificaCampoExterno.
    std::string wCol = "null";
    if (!Trim(prCol).empty())
        wCol = QuotedStr(AnsiContainsText(prCol, "TEMP_FILTRO_COLCON_REL")
                             ? "COLCON." + prCol
                             : QualificaCampoExterno(prCol, "BDCODCOL", "COLCON.BDCODCOL"));
    SetCompentencia(prAAAAMM);
    // The split is asked for with the first and last day of the month, where Select_Calculo_Prop
    // passes nulls, and the trailing arguments are left to the procedure's defaults. The outer
    // joins keep entries without a centre or rate; their joined columns are then null, except
    // BDDADPERTOM, which becomes 0.
    CommandText(
        "select FNT.BDCODEMP, FNT.BDCODCOL, FNT.BDORDEM, FNT.BDCODCENTRO, FNT.BDCODTPCC, FNT.BDDATAENTRADA, "
        "FNT.BDHORAENTRADA, FNT.BDTIPO, FNT.BDQTDTEMPO, FNT.BDTEMPO, FNT.BDTEMPOFN, CC.BDCODTERC, CC.BDCODFPAS, "
        "CC.BDCODCNAE, CC.BDEMPTOM, CC.BDAUTTOM, CC.BDCOLTOM, CC.BDFAPTOM, CC.BDPERTERC, COALESCE(CC.BDDADPERTOM, 0) "
        "BDDADPERTOM,  CNAE.BDTAXACNAE ,centro.bdctalon, centro.bdnomcta "
        "from KRHF_SP_TPREPFN_CC_REF(" + IntToStr(prAAAAMM) + ", " + wEmp + ", " + wCol + ", " + "1, " +
            TDateTime_QEV::GetDataPrimeiroDiaBD(prAAAAMM) + ", " + TDateTime_QEV::GetDataUltimoDiaBD(prAAAAMM) +
            ") FNT "
            " left outer join centros_tpcc centro on ((centro.BDCODCENTRO = FNT.BDCODCENTRO and centro.BDCODTPCC = "
            "FNT.BDCODTPCC)) "
            "left outer join VW_KRH_BASE_TCUSTOM_GPS CC on (CC.BDCODCENTRO = FNT.BDCODCENTRO and CC.BDCODTPCC = "
            "FNT.BDCODTPCC) "
            "left outer join VW_TCNAE_REF CNAE on (CNAE.BDCODCNAE = CC.BDCODCNAE) ",
        0);
}

// The result holds no city column: it gives the centre, its type and the taker's BDCNPJTOM for
// each allocation.
void TPrepFNMGR::Select_Cidade(const std::string& prEmp, const std::string& prCol, int prRef) {
    // The last day of the month fills both date arguments: for 202402 that is 29 February 2024
    // twice.
    const std::string u = TDateTime_QEV::GetDataUltimoDiaBD(prRef);
    std::string s = "select PR.BDCODEMP, PR.BDCODCOL, PR.BDCODCENTRO, PR.BDCODTPCC, CC.BDCNPJTOM from "
                    "KRHF_SP_TPREPFN_REF(" + IntToStr(prRef) + "," + FiltroEmpresaProcPrepFN(prEmp);
    s += Trim(prCol).empty() ? ", null" : "," + FiltroColaboradorProcPrepFN(prCol);
    s += "," + u + "," + u + ") PR " +
         "left outer join KRH_BASE_TCUSTOM CC on (CC.BDCODCENTRO = PR.BDCODCENTRO and CC.BDCODTPCC = PR.BDCODTPCC) ";
    CommandText(s, 0);
}

// Reads the month's active employees and not the allocation history. The order is the caller's
// number repeated on each row and the date a null cast to Date, so the columns come in the same
// sequence as in Select_Calculo2. Both filters must use the alias p, and the company must be in
// the form CodigoEmpresaPrepFN can cut.
void TPrepFNMGR::Select_HistoricoColab(const std::string& prEmp, const std::string& prCol, int prOrdem, int prRef) {
    // No order or month is passed to the where-clause, because the procedure's two dates already
    // fix the month.
    CommandText("select p.BDCODEMP, p.BDCODCOL, cast(" + IntToStr(prOrdem) +
                    " as Integer) BDORDEM, cast(null as Date) BDDATAENTRADA " + " from SP_SOMENTE_ATIVOS(" +
                    TDateTime_QEV::GetDataPrimeiroDiaBD(prRef) + "," + TDateTime_QEV::GetDataUltimoDiaBD(prRef) + "," +
                    CodigoEmpresaPrepFN(prEmp) + ") p " + WhereCalculoPrepFN(prEmp, prCol, 0, 0, ""),
                0);
}

void TPrepFNMGR::Select_ProcessoLancaAlocacaoNovo(const std::string& prEmp, const std::string& prCol, int prRef) {
    SetCompentencia(prRef);
    // Joining text with a null gives null in SQL, so a row without BDCODTPCC needs its own case to
    // be described as "[Empresa] - " and the name; type 10 named Obra gives "10 - Obra". The
    // columns ending in ANTES repeat the type, name and description as read, beside the ones of
    // the same row that can change. The order is by employee, then by date and time.
    CommandText(
        "select CC.*, COL.BDNOMCOL, case when CC.BDCODTPCC is null then '[Empresa] - '||CC.BDNOMCTA else "
        "CC.BDCODTPCC||' - '||CC.BDNOMCTA end BDDESCCC, 0 BDSTATUS, 'FALSE' BDVERIFICACAO, CC.BDCODTPCC "
        "BDCODTPCCANTES, CC.BDNOMCTA BDNOMCTAANTES, case when CC.BDCODTPCC is null then '[Empresa] - '||CC.BDNOMCTA "
        "else CC.BDCODTPCC||' - '||CC.BDNOMCTA end BDDESCCCANTES  , COLCALC.BDTIPOCOL , CC.BDPERCFN BDPERC, "
        "CC.BDTOTHORAS BDHORAS, CC.BDLANCHORAS BDHORASPROP, CC.BDTOTDSR BDDSR, CC.BDLANCDSR BDDSRPROP from "
        "KRHF_SP_TPREPFN_CC_REF(" + IntToStr(prRef) + "," + FiltroEmpresaProcPrepFN(prEmp) + "," +
            FiltroColaboradorProcPrepFN(prCol) + ",1,null,null,0,'FALSE') CC " +
            "left outer join VW_KRH_EMP_TCOLCON_CAD COL on (COL.BDCODEMP = CC.BDCODEMP and COL.BDCODCOL = "
            "CC.BDCODCOL) "
            "left outer join VW_KRHF_EMP_TCOL_CALC COLCALC on (COLCALC.BDCODEMP = CC.BDCODEMP and COLCALC.BDCODCOL = "
            "CC.BDCODCOL) "
            "order by CC.BDCODEMP,CC.BDCODCOL,CC.BDDATAENTRADA,CC.BDHORAENTRADA ",
        0);
}

void TPrepFNMGR::Select_Proporcionalidades_Emp(int prEmp, int prRef) {
    SetCompentencia(prRef);
    // The query has no month condition; the month is given only through SetCompentencia above.
    CommandText("select  BDPROPADMEMP, BDPROPRESEMP, BDPROPFEREMP, BDPROPSITEMP, BDPROPTOMEMP from "
                "VW_KRHF_BASE_TEMPPROP where BDCODEMP = " + IntToStr(prEmp),
                0);
}

// ------------------------------------------------------------------ consultations

namespace {

// Pieces of SQL text ready to be joined into a query. The dates are pasted without quotes being
// added, so they must already be valid SQL when stored here.
struct TMesConsultaPrepFN {
    std::string Emp, Pri, Ult;
};

// Does more than build texts: it also sets the month on the manager, so each list calls it before
// running its query. The month comes from GetRefMicro and not from the caller.
TMesConsultaPrepFN MesConsultaPrepFN(TDAOFactory* prMgr, int prEmpresa) {
    const int r = GetRefMicro();
    prMgr->SetCompentencia(r);
    return {IntToStr(prEmpresa), TDateTime_QEV::GetDataPrimeiroDiaBD(r), TDateTime_QEV::GetDataUltimoDiaBD(r)};
}

}  // namespace

// Lists the entries of all the company's employees, whether active or terminated, since the
// situation and termination joins only add columns. As in the other lists, prSql is overwritten
// and hands the executed text back to the caller.
void TPrepFNMGR::getConsultaGeral(int prEmpresa, std::string& prSql) {
    const TMesConsultaPrepFN m = MesConsultaPrepFN(this, prEmpresa);
    prSql = "select X.*, Y.BDCODSIT, resc.bddatarescisao from VW_UNION_DADOS_CC X " + TiposPrepFN("X") +
            SituacaoMesPrepFN(m.Emp, m.Pri, m.Ult, "X", "Y") + RescisaoAntesPrepFN("X", m.Pri) +
            " where X.BDCODEMP = " + m.Emp;
    CommandText(prSql, 0);
}

void TPrepFNMGR::getSomenteAtivos(int prEmpresa, std::string& prSql) {
    const TMesConsultaPrepFN m = MesConsultaPrepFN(this, prEmpresa);
    // No termination is looked up here; a null cast to Date fills the column, so the list still
    // has BDDATARESCISAO with the right type.
    prSql = "select Y.*, sit2.bdcodsit, CAST(NULL AS DATE) BDDATARESCISAO from VW_UNION_DADOS_CC Y " + TiposPrepFN("Y") +
            JoinSituacaoPrepFN("SP_SOMENTE_ATIVOS(" + m.Pri + ", " + m.Ult + "," + m.Emp + ")") +
            SituacaoMesPrepFN(m.Emp, m.Pri, m.Ult, "Y", "SIT2") + " where Y.BDCODEMP = " + m.Emp;
    CommandText(prSql, 0);
}

void TPrepFNMGR::getSomenteAdmitidosMes(int prEmpresa, std::string& prSql) {
    const TMesConsultaPrepFN m = MesConsultaPrepFN(this, prEmpresa);
    // The procedure decides who was admitted in the month. The termination join adds a date only
    // when one lies before the first day, without removing anybody.
    prSql = "select Y.*, SIT2.bdcodsit, resc.bddatarescisao from VW_UNION_DADOS_CC Y " + TiposPrepFN("Y") +
            JoinSituacaoPrepFN("SP_SOMENTE_ADMITIDOS_MES(" + m.Pri + "," + m.Ult + "," + m.Emp + ")") +
            SituacaoMesPrepFN(m.Emp, m.Pri, m.Ult, "Y", "SIT2") + RescisaoAntesPrepFN("Y", m.Pri) +
            " where Y.BDCODEMP = " + m.Emp;
    CommandText(prSql, 0);
}

void TPrepFNMGR::getSomenteAfastados(int prEmpresa, std::string& prSql) {
    const TMesConsultaPrepFN m = MesConsultaPrepFN(this, prEmpresa);
    // This procedure takes the company as a condition in text, so "BDCODEMP = 5" goes in as a
    // quoted literal where the other lists pass the bare number. The null after it stands for no
    // employee filter.
    prSql = "select Y.*, SIT2.BDCODSIT, CAST(NULL as DATE) BDDATARESCISAO from VW_UNION_DADOS_CC Y " + TiposPrepFN("Y") +
            JoinSituacaoPrepFN("KRH_SP_DADOS_SITUACAO(" + QuotedStr("BDCODEMP = " + m.Emp) + ",null," + m.Pri + ", " +
                               m.Ult + ")") +
            SituacaoMesPrepFN(m.Emp, m.Pri, m.Ult, "Y", "SIT2") + " where Y.BDCODEMP = " + m.Emp;
    CommandText(prSql, 0);
}

void TPrepFNMGR::getSomenteDemitidos(int prEmpresa, std::string& prSql) {
    const TMesConsultaPrepFN m = MesConsultaPrepFN(this, prEmpresa);
    // Only the last day is passed, as there is no lower limit for this list. The termination is
    // joined directly and without the date limit of RescisaoAntesPrepFN, so one inside the month
    // also shows its date. The situation is a constant 0.
    prSql = "select Y.*, resc.bddatarescisao, 0 bdcodsit from VW_UNION_DADOS_CC Y " + TiposPrepFN("Y") +
            JoinSituacaoPrepFN("SP_SOMENTE_DEMITIDOS(" + m.Ult + ", " + m.Emp + ")") +
            "join krh_emp_trescisao resc on (resc.bdcodemp = Y.bdcodemp and resc.bdcodcol = Y.bdcodcol) " +
            " where Y.BDCODEMP = " + m.Emp;
    CommandText(prSql, 0);
}

void TPrepFNMGR::getSomenteDemitidosMes(int prEmpresa, std::string& prSql) {
    const TMesConsultaPrepFN m = MesConsultaPrepFN(this, prEmpresa);
    // Both ends of the month go to the procedure, which limits the list to that month, where
    // getSomenteDemitidos passes only the last day.
    prSql = "select Y.*, SIT2.bdcodsit, CAST(NULL AS DATE) BDDATARESCISAO from VW_UNION_DADOS_CC Y " + TiposPrepFN("Y") +
            JoinSituacaoPrepFN("SP_SOMENTE_DEMITIDOS_MES(" + m.Pri + "," + m.Ult + "," + m.Emp + ")") +
            SituacaoMesPrepFN(m.Emp, m.Pri, m.Ult, "Y", "SIT2") + " where Y.BDCODEMP = " + m.Emp;
    CommandText(prSql, 0);
}

void TPrepFNMGR::getSomenteComLancamentoMes(int prEmpresa, std::string& prSql) {
    const TMesConsultaPrepFN m = MesConsultaPrepFN(this, prEmpresa);
    // Keeps the entries dated in the month plus those on the employee's latest date before it, the
    // allocation still in force when the month begins. For May, entries of 10 March, 2 April and
    // 15 May leave 2 April and 15 May. An active employee with nothing in May still appears, with
    // the 2 April entry.
    prSql = "select Y.*, SIT2.bdcodsit, resc.bddatarescisao from VW_UNION_DADOS_CC Y " + TiposPrepFN("Y") +
            JoinSituacaoPrepFN("SP_SOMENTE_ATIVOS(" + m.Pri + ", " + m.Ult + "," + m.Emp + ")") +
            SituacaoMesPrepFN(m.Emp, m.Pri, m.Ult, "Y", "SIT2") + RescisaoAntesPrepFN("Y", m.Pri) +
            " where Y.BDCODEMP = " + m.Emp + " and ((Y.bddataentrada >= " + m.Pri + " and Y.bddataentrada <= " + m.Ult +
            ")" + " or (exists (" + "select W.BDCODEMP,W.BDCODCOL,MAX(W.BDDATAENTRADA) " +
            "from VW_UNION_DADOS_CC W " + "where W.BDCODEMP = " + m.Emp + " and W.BDDATAENTRADA < " + m.Pri +
            " and W.BDCODEMP = Y.BDCODEMP and W.BDCODCOL = Y.BDCODCOL " +
            "group by W.BDCODEMP, W.BDCODCOL having MAX(W.BDDATAENTRADA) = Y.BDDATAENTRADA))) ";
    CommandText(prSql, 0);
}

void TPrepFNMGR::getConsultaIndividual(int prEmpresa, int prColaborador, std::string& prSql) {
    SetCompentencia(GetRefMicro());
    // No date condition is added, so the whole history comes back, newest entry first for each
    // employee. Employee 0 means the entire company.
    prSql = "select dcc.*, tpl.bddescricao from vw_union_dados_cc dcc "
            "join tipos_lancamentos_padrao tpl on tpl.bdcodtipo = dcc.bdcodtipo "
            "where dcc.bdcodemp = " + IntToStr(prEmpresa);
    if (prColaborador != 0) prSql += " and dcc.bdcodcol = " + IntToStr(prColaborador);
    prSql += " order by dcc.bdcodemp, dcc.bdcodcol, dcc.bddataentrada desc, dcc.bdhoraentrada desc ";
    CommandText(prSql, 0);
}

// Fills the manager with the allocations that apply in the month and tells whether there are any;
// the rows stay open for the caller.
bool TPrepFNMGR::getRelatorioAlocacao(const std::string& prEmpresa, const std::string& prColaborador, int prClasse,
                                      int prFuncao, int /*prCentroCusto*/, int prSindicato, int prReferencia,
                                      int prOrdemImpressao, TSituacaoFuncionario prSitCol) {
    const std::string m = IntToStr(prReferencia);
    std::string wFiltros;
    if (!Trim(prEmpresa).empty()) {
        // The filters use the alias VET because they are pasted into both halves of the union,
        // which each name their table so. The trailing space separates them from the text that
        // follows. An employee condition is applied only together with a company.
        wFiltros += " and " + AnsiReplaceStrEmpresa(UpperCase(prEmpresa), "BDCODEMP", "VET.BDCODEMP") + " ";
        if (!Trim(prColaborador).empty())
            wFiltros += " and " + ColaboradorConsultasPrepFN(prColaborador, "VET.BDCODCOL") + " ";
    }
    // The dates of the month, each once: a union without "all", so that two entries on one date
    // (two times of a day) do not each bring every allocation of that date.
    const int wMes = prReferencia % 100, wAno = prReferencia / 100;
    // Month, day and year with hyphens, the order Firebird reads in such a literal: 202405 gives
    // "05-01-2024".
    const std::string wPrimeiroDia = (wMes < 10 ? "0" : "") + IntToStr(wMes) + "-01-" + IntToStr(wAno);
    // VET2 collects the dates to show, and the join back to the table brings every allocation on
    // them. The first half takes each employee's latest date before the month, unless an entry on
    // the first day already replaces it; the second takes the dates in the month. For May, 10
    // March, 20 April and 15 May leave 20 April and 15 May; a further entry on 1 May removes 20
    // April. BDPERCENT, BDHORAS and BDDIAS are only typed constants here.
    std::string s =
        "select VET2.BDCODEMP, VET2.BDCODCOL, VET.BDDATAENTRADA, VET.BDHORAENTRADA, VET.BDCODCENTRO, VET.BDCODTPCC, "
        "EMP.BDNOMEMP, COLCAD.BDNOMCOL, COL.BDDATAADMCOL, COLCAD.BDNOMCOLUPPER, COALESCE(COL.BDCONTRCOL,0) BDCONTRCOL, "
        "COALESCE(COL_REF.BDHORASDIARIASCOL, 7.3333) BDHORASDIARIASCOL, coalesce(CC.BDNOMCTA, EMP.BDNOMEMP) BDNOMCTA, "
        "UPPER(coalesce(CC.BDNOMCTA, EMP.BDNOMEMP)) BDNOMCTAUPPER, case when CC.BDTIPO is not null then CC.BDTIPO "
        "else 1 end BDTIPO, cast(0 as NUMERIC(5,2)) BDPERCENT, cast(null as VARCHAR(15)) BDHORAS, cast(0 as "
        "NUMERIC(5,2)) BDDIAS, RESC.BDDATARESCISAO from  (select VET.BDCODEMP, VET.BDCODCOL, max(VET.BDDATAENTRADA) "
        "BDDATAENTRADA from KRHF_EMP_TPREPFN VET where VET.BDREFENTRADA < " + m + " " + wFiltros + "and " +
        "not exists (" + "select X.BDCODEMP, X.BDCODCOL, X.BDDATAENTRADA " + "from KRHF_EMP_TPREPFN X " +
        "where X.BDCODEMP = VET.BDCODEMP and X.BDCODCOL = VET.BDCODCOL and X.BDDATAENTRADA = " +
        QuotedStr(wPrimeiroDia) + ") " + "group by VET.BDCODEMP, VET.BDCODCOL " + "union " +
        "select VET.BDCODEMP, VET.BDCODCOL, VET.BDDATAENTRADA " + "from KRHF_EMP_TPREPFN VET " +
        "where VET.BDREFENTRADA = " + m + " " + wFiltros + ") VET2 " +
        "join KRHF_EMP_TPREPFN  VET on (VET.BDCODEMP = VET2.BDCODEMP and VET.BDCODCOL = VET2.BDCODCOL and "
        "VET.BDDATAENTRADA = VET2.BDDATAENTRADA) " +
        "join  " + "vw_empresas_ref_atual EMP on (EMP.BDCODEMP = VET.BDCODEMP) " + "join " +
        "KRH_EMP_TCOLCON COL on (EMP.BDCODEMP = COL.BDCODEMP and COL.BDCODCOL = VET.BDCODCOL) " + "left outer join " +
        "KRH_EMP_TRESCISAO RESC ON (RESC.BDCODEMP = VET.BDCODEMP AND RESC.BDCODCOL = VET.BDCODCOL) " +
        "left outer join " +
        "VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = EMP.BDCODEMP and COLCAD.BDCODCOL = VET.BDCODCOL) " +
        "left join " +
        "VW_KRH_EMP_TCOL_VINCDIA COL_VINCDIA on (COL_VINCDIA.BDCODEMP = COL.BDCODEMP and COL_VINCDIA.BDCODCOL = "
        "COL.BDCODCOL) " +
        "left join " +
        "VW_COLABORADORES_REF_ATUAL COL_REF on (COL_REF.BDCODEMP = COL.BDCODEMP and COL_REF.BDCODCOL = "
        "COL.BDCODCOL) " +
        "left join " + "CENTROS_TPCC CC on (CC.BDCODCENTRO =  VET.BDCODCENTRO and CC.BDCODTPCC = VET.BDCODTPCC) ";
    // A non-empty result is used as a join source and must offer BDCODEMP and BDCODCOL. It has to
    // be added here, after EMP and COL are joined and before the where-clause.
    const std::string wSituacao = GetFiltroMesColaboradores(prSitCol, prReferencia);
    if (!Trim(wSituacao).empty())
        s += "join " + wSituacao + " FILTRO on (FILTRO.BDCODEMP = EMP.BDCODEMP and FILTRO.BDCODCOL = COL.BDCODCOL) ";
    // Zero or a negative code means no filter. These columns come from outer joins, so a condition
    // on one also removes employees without a row there.
    std::string wWhere;
    if (prClasse > 0) AddCondWhere(wWhere, " COL_REF.BDCODCLA = " + IntToStr(prClasse));
    if (prFuncao > 0) AddCondWhere(wWhere, " COL_VINCDIA.BDCODTFUC = " + IntToStr(prFuncao));
    if (prSindicato > 0) AddCondWhere(wWhere, " COL_REF.BDCODSINTRAB = " + IntToStr(prSindicato));
    s += wWhere;
    // Sorting by name puts the employee code after it, which keeps two people of the same name
    // apart. The centre comes before the date, so an employee's rows are grouped by centre and run
    // in time order only within it.
    s += " order by VET.BDCODEMP, ";
    if (prOrdemImpressao == 1) s += "COLCAD.BDNOMCOLUPPER COLLATE WIN_PTBR, ";
    s += "VET.BDCODCOL, VET.BDCODCENTRO, VET.BDDATAENTRADA, VET.BDHORAENTRADA, VET.BDCODTPCC ";
    // The joined views take no month argument, so the month is set on the manager before the query
    // runs.
    SetCompentencia(prReferencia);
    CommandText(s, 0);
    return !IsEmpty();
}

}  // namespace ondrel
