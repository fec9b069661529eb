// Leave reports of the situation manager (the list of a period with its cost-centre break and
// totals, the labour-ministry report, the follow-up list over several months) and the check of
// a situation row before an import writes it.
#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "leaves/uSitColDBMGR.h"

namespace ondrel {

namespace {

// Month-first text for date literals inside SQL: 5 March 2024 becomes 03/05/2024. Messages meant
// for the user format their dates as dd/mm/yyyy instead, so the two forms must not be swapped.
std::string SitRelMDA(TDateTime prData) { return FormatDateTime("mm/dd/yyyy", prData); }

// The employee-situation join of the leave list, over the competence's first and last day.
std::string SitRelJuncaoSituacao(TSituacaoFuncionario prSitCol, const std::string& prPri, const std::string& prUlt) {
    std::string wProc;
    // Default argument pair, the first and last day. The dismissed-only procedure takes just the
    // last day, so its case replaces this list as well as the name.
    std::string wArgs = QuotedStr(prPri) + ", " + QuotedStr(prUlt);
    switch (prSitCol) {
        case tcSomenteAtivos: wProc = "SP_SOMENTE_ATIVOS"; break;
        // An empty text adds no join at all, so leaves are listed whatever the employee's
        // situation. Values the switch does not know end the same way.
        case tcTodosFuncionarios: return "";
        case tcSomenteDemitidos:
            wProc = "SP_SOMENTE_DEMITIDOS";
            wArgs = QuotedStr(prUlt);
            break;
        case tcSomenteAdmMes: wProc = "SP_SOMENTE_ADMITIDOS_MES"; break;
        case tcSomenteDemMes: wProc = "SP_SOMENTE_DEMITIDOS_MES"; break;
        case tcAtivosSemDemitidosMes: wProc = "SP_ATIVOS_SEM_DEMITIDOS_MES"; break;
        case tcAtivosSemDemComTransf: wProc = "SP_ATI_SEM_DEM_COM_TRANSF"; break;
        case tcAtivosSemAfastMesInteiro: wProc = "SP_ATI_SEM_AFAST_MES_INT"; break;
        case tcAfastadosMesInteiro: wProc = "SP_AFASTADOS_MES_INTEIRO"; break;
        default: return "";
    }
    // An inner join, so it works as a filter: a leave stays only if the procedure returns its
    // company and employee. The text relies on the calling statement naming its leave source SIT
    // and leaving the alias Y free.
    return "join " + wProc + "(" + wArgs + ") Y on (SIT.BDCODEMP = Y.BDCODEMP and SIT.BDCODCOL = Y.BDCODCOL) ";
}

}  // namespace

// Gives each run a fresh, empty totals table. An active one is closed first, and the assignment
// then frees the old object, so a pointer taken from an earlier run must not be kept.
void TSitColMGR::CriaDataSetTotais() {
    if (FDataSetTotais && FDataSetTotais->Active()) FDataSetTotais->Close();
    FDataSetTotais = std::make_unique<TClientDataSet>();
    FDataSetTotais->AddFieldDef("BDCODEMP", ftInteger);
    FDataSetTotais->AddFieldDef("BDCODTPCC", ftInteger);
    FDataSetTotais->AddFieldDef("BDNOMCTA", ftString, 40);
    FDataSetTotais->AddFieldDef("BDTOTALAFASTAMENTOS", ftInteger);
    FDataSetTotais->AddFieldDef("BDTOTALATESTADOAUX", ftInteger);
    FDataSetTotais->AddFieldDef("BDTOTALDIASSIT", ftInteger);
    FDataSetTotais->CreateDataSet();
}

// Builds one statement in fixed stages (columns, procedure, joins, filters, order), runs it and
// returns whether it found rows. The cost-centre, union, class and function filters arrive as
// finished SQL conditions, so they must use the table aliases defined here.
bool TSitColMGR::SelectRelatorioRelacaoAfastamento(const std::string& prEmp, const std::string& prCol,
                                                   TDateTime prDataIni, TDateTime prDataFim,
                                                   const std::string& prCodSituacao, TSituacaoFuncionario prSitCol,
                                                   const std::string& prCentroCusto, const std::string& prSindicato,
                                                   const std::string& prClasse, const std::string& prFuncao,
                                                   TTipoComboOrdenacao prOrdem, bool prQuebraCC) {
    // The situation code goes into the statement: a whole number only.
    const std::string wCodSit = Trim(prCodSituacao).empty() ? "" : IntToStr(StrToInt(Trim(prCodSituacao)));
    // A date value of zero means the bound was not given. It becomes an empty text here and null
    // in the procedure's argument list.
    const std::string wIni = prDataIni.Val > 0 ? SitRelMDA(prDataIni) : "";
    const std::string wFim = prDataFim.Val > 0 ? SitRelMDA(prDataFim) : "";
    CriaDataSetTotais();
    // The reference month comes from the end date, else the start date, else today. With a period
    // from 10 January to 15 March, the employee-situation join therefore tests March, not the
    // whole period.
    const TDateTime wBase = prDataFim.Val > 0 ? prDataFim : (prDataIni.Val > 0 ? prDataIni : Date());
    const int wRef = TDateTime_QEV::GetAnoMes(wBase);
    const TReferencia_QEV wMes(nullptr, wRef);
    // A cost-centre filter needs the CC tables even when no break is asked for. As a result
    // BDQUEBRACC is also 1 when only the filter was given.
    const bool wComCC = prQuebraCC || !Trim(prCentroCusto).empty();

    std::string sql =
        "SELECT SIT.BDCODEMP,        SIT.BDCODCOL,        CADCOL.BDNOMCOL,        SIT.BDCODSITAUX,        "
        "SIT.BDDESCSIT,        SIT.BDDATAINIATESTADOAUX,        cast(SIT.BDDIASATESTADOAUX as varchar(4)) "
        "BDDIASATESTADO,        SIT.BDDATAFIMATESTADOAUX,        SIT.BDDATAINIAFASTAUX,        cast(SIT.BDDIASSIT "
        "as varchar(4)) BDDIASSIT,        SIT.BDDATAFIMAFASTAUX,        SIT.BDDATAINISIT,        SIT.BDDATAFIMSIT ";
    // Both branches yield the same three column names, so whoever reads the rows finds BDCODTPCC,
    // BDNOMCTA and BDQUEBRACC with or without cost centres.
    sql += wComCC ? ", CC.BDCODTPCC, CC.BDNOMCTA, 1 as BDQUEBRACC "
                  : ", 0 as BDCODTPCC, " + QuotedStr("") + " as BDNOMCTA, 0 as BDQUEBRACC ";
    sql += "  FROM KRH_SP_DADOS_SITUACAO(" + QuotedStr(prEmp) + ", " + QuotedStr(prCol) + ", " +
           (wIni.empty() ? "null" : QuotedStr(wIni)) + ", " + (wFim.empty() ? "null" : QuotedStr(wFim)) + ") SIT ";
    // Left joins throughout, so a leave is still listed when the employee's registration, contract
    // or function row is absent. Those columns are then null.
    sql += "  LEFT JOIN VW_KRH_EMP_TCOLCON_REF REFCOL ON (SIT.BDCODEMP = REFCOL.BDCODEMP AND "
           "SIT.BDCODCOL = REFCOL.BDCODCOL) "
           "  LEFT JOIN KRH_EMP_TCOLCON_CAD CADCOL ON (REFCOL.BDCODEMP = CADCOL.BDCODEMP AND "
           "REFCOL.BDCODCOL = CADCOL.BDCODCOL AND REFCOL.BDREFCOL = CADCOL.BDREFCOL) "
           "  LEFT JOIN KRH_EMP_TCOL_VINC VINC ON (REFCOL.BDCODCOL = VINC.BDCODCOL AND "
           "REFCOL.BDCODEMP = VINC.BDCODEMP AND REFCOL.BDREFCOL = VINC.BDREFCOL) "
           "  LEFT JOIN KRH_EMP_TCOLCON_VINC VINC2 ON (VINC.BDCODCOL = VINC2.BDCODCOL AND "
           "VINC.BDCODEMP = VINC2.BDCODEMP AND VINC.BDREFCOL = VINC2.BDREFCOL) "
           // The function row in force when the leave starts: one row per leave.
           "  LEFT JOIN VW_TCOLCON_VINCDIA COLDIA ON (SIT.BDCODCOL = COLDIA.BDCODCOL AND "
           "SIT.BDCODEMP = COLDIA.BDCODEMP AND SIT.BDDATAINISIT BETWEEN COLDIA.BDDATACOL AND "
           "COALESCE(COLDIA.BDDATAFIMCOL, SIT.BDDATAINISIT)) "
           "  LEFT JOIN KRH_EMP_TCOL_VINCDIA VINCDIA ON (COLDIA.BDCODCOL = VINCDIA.BDCODCOL AND "
           "COLDIA.BDCODEMP = VINCDIA.BDCODEMP AND COLDIA.BDDATACOL = VINCDIA.BDDATACOL) "
           "  LEFT JOIN KRH_FUNCOES_TFUC FUNC ON (VINCDIA.BDCODPLAFUC = FUNC.BDCODPLAFUC AND "
           "VINCDIA.BDCODTFUC = FUNC.BDCODTFUC) ";
    // The cost centre is looked up at the day the leave starts, so a later move of the employee
    // does not change the group the leave falls in.
    if (wComCC)
        sql += "  LEFT OUTER JOIN SP_KRH_CC_DATA(SIT.BDCODEMP,SIT.BDCODCOL,SIT.BDDATAINISIT) CODCC ON "
               "(SIT.BDCODEMP = CODCC.BDCODEMP AND SIT.BDCODCOL = CODCC.BDCODCOL) "
               "  LEFT OUTER JOIN CENTROS_TPCC CC ON (CC.BDCODTPCC = CODCC.BDCODTPCC AND "
               "CC.BDCODCENTRO = CODCC.BDCODCENTRO) ";
    // This text is a join, so it has to be added before the WHERE below.
    sql += SitRelJuncaoSituacao(prSitCol, wMes.GetPriDiaToStr(MMDDYYYY_SEP), wMes.GetUltDiaToStr(MMDDYYYY_SEP));
    std::string wWhere;
    // Collects the filters, skipping blank ones and putting AND only between two that exist.
    // Conditions are added without parentheses, so one that contains an OR must bring its own.
    auto Cond = [&](const std::string& c) {
        if (!Trim(c).empty()) wWhere += (wWhere.empty() ? "" : " AND ") + c;
    };
    if (!wCodSit.empty()) Cond(" SIT.BDCODSIT = " + wCodSit);
    Cond(prCentroCusto);
    Cond(prSindicato);
    Cond(prClasse);
    Cond(prFuncao);
    if (!wWhere.empty()) sql += " WHERE " + wWhere;
    sql += " ORDER BY SIT.BDCODEMP, ";
    // Sorting by CC is possible because a requested break always brings in the CC join. Rows of
    // one cost centre must be adjacent within the company for a break to work.
    if (prQuebraCC) sql += "CC.BDCODTPCC, ";
    sql += prOrdem != coCodigo ? "CADCOL.BDNOMCOL " : "SIT.BDCODCOL ";
    SalvaTextoArquivoProjeto("SelectRelSituacao.sql", sql);
    SetCompentencia(wRef);
    CommandText(sql, 0);
    return !IsEmpty();
}

// Lists employees who were on leave for the whole month of the issue date. The situation procedure
// makes that choice through an inner join, which is why BDAFASTADO can be the constant 'SIM'.
void TSitColMGR::GetSQLRelatorioMTE(const std::string& prEmp, const std::string& prCol,
                                    const std::string& prDataEmissao, TTipoComboOrdenacao prOrdenacao) {
    // The issue date arrives as Brazilian text and plays two parts. For 15/03/2024 the leave test
    // covers 03/01/2024 to 03/31/2024, while the age is calculated at 03/15/2024.
    const TDateTime_QEV wEmissao(nullptr, prDataEmissao, tdDataBrasil, DDMMYYYY_SEP);
    const int wRef = TDateTime_QEV::GetAnoMes(wEmissao.GetData());
    const TReferencia_QEV wMes(nullptr, wRef);
    const std::string wPri = wMes.GetPriDiaToStr(MMDDYYYY_SEP);
    const std::string wUlt = wMes.GetUltDiaToStr(MMDDYYYY_SEP);
    const std::string wData = wEmissao.GetParseToStr(MMDDYYYY_SEP);
    // The last join is an inner one and compares with FGTS columns, so an employee without an FGTS
    // row drops out despite the left join before it. It also keeps just the FGTS row whose
    // BDREFCOL matches the reference view, instead of one row per reference.
    std::string sql =
        "select distinct VIN.BDCODEMP, VIN.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDDATAADMCOL, COLCON.BDDATANASCCOL, "
        "(select BDANOS from SP_CALC_IDADE(COLCON.BDDATANASCCOL, '" +
        wData + "')) as BDIDADE, " + "case when COLCAD.BDSEXOCOL = 1 then " + "'M'" + " else " + "'F'" +
        " end as BDSEXOCOL, " + "case when CBO.BDCODCBO is not null then CBO.BDCODCBO else '' end as BDCODCBO, " +
        "case when FUC.BDDESCTFUC is not null then FUC.BDDESCTFUC else '-' end as BDDESCTFUC, " +
        "'SIM' AS BDAFASTADO, " + "case when FGTS.BDCATEGORIACOL = 7 then 'SIM' else '-' end as BDCATEGORIA, " +
        "case when FIS.BDDEFCOL = " + QuotedStr("FALSE") +
        " or (FIS.BDDEFCOL is null) then '-' else 'SIM' end as BDDEFFISICOCOL " + "from VW_KRH_EMP_TCOL_VINCDIA VIN " +
        "join SP_AFASTADOS_MES_INTEIRO('" + wPri + "', '" + wUlt +
        "') sit on (VIN.BDCODEMP=SIT.BDCODEMP and VIN.BDCODCOL=SIT.BDCODCOL) " + "left outer join " +
        "KRH_EMP_TCOLCON" + " COLCON on (VIN.BDCODEMP=COLCON.BDCODEMP and VIN.BDCODCOL=COLCON.BDCODCOL) " +
        "left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (VIN.BDCODEMP=COLCAD.BDCODEMP and "
        "VIN.BDCODCOL=COLCAD.BDCODCOL) " +
        "left outer join " + "KRH_FUNCOES_TFUC" + " FUC on (VIN.BDCODTFUC=FUC.BDCODTFUC) " + "left outer join " +
        "KRH_BASE_TCBO" + " CBO on (CBO.BDCODCBO=FUC.BDCODCBO) " +
        "left outer join VW_KRH_EMP_TCOLCON_FIS FIS on (FIS.BDCODEMP=VIN.BDCODEMP and FIS.BDCODCOL=VIN.BDCODCOL) " +
        "left outer join " + "KRHF_EMP_TCOLCON_FGTSGPS" +
        " FGTS on (VIN.BDCODEMP=FGTS.BDCODEMP and VIN.BDCODCOL=FGTS.BDCODCOL) " +
        "join VW_KRH_EMP_TCOLCON_REF_MAX COLREF on (COLREF.BDCODEMP=FGTS.BDCODEMP and "
        "COLREF.BDCODCOL=FGTS.BDCODCOL and FGTS.BDREFCOL=COLREF.BDREFCOL)";
    // The statement has no WHERE: these conditions extend the ON clause of the last join, which
    // filters rows because that join is an inner one. A left join placed after it would change
    // their effect. The employee filter is applied only together with a company filter.
    if (!Trim(prEmp).empty()) {
        sql += "and " + Trim(prEmp) + " ";
        if (!Trim(prCol).empty()) sql += "and " + Trim(prCol) + " ";
    }
    sql += "order by VIN.BDCODEMP, ";
    sql += prOrdenacao == coCodigo ? "VIN.BDCODCOL" : "COLCAD.BDNOMCOL";
    SetCompentencia(wRef);
    CommandText(sql, 0);
}

void TSitColMGR::Select_RelAcompanhamento(const std::string& prEmp, int prRefIni, int prRefFim, bool prFiliais,
                                          bool prAgrupa) {
    // The period runs from the first day of the first month to the last day of the last one:
    // 202401 to 202403 gives 01/01/2024 to 03/31/2024.
    const std::string wPri = QuotedStr(TReferencia_QEV(nullptr, prRefIni).GetPriDiaToStr(MMDDYYYY_SEP));
    const std::string wUlt = QuotedStr(TReferencia_QEV(nullptr, prRefFim).GetUltDiaToStr(MMDDYYYY_SEP));
    std::string sql;
    if (prFiliais) {
        // Grouping reports a branch's leaves under its head office, and a company without one
        // under its own code. prAgrupa has no effect in the other branch of the if. The end-date
        // test adds one day, so with a period starting on 1 January a leave that ended on 31
        // December is still listed.
        sql = std::string("select ") +
              (prAgrupa ? "coalesce(EMP.BDCODMATRIZ, EMP.BDCODEMP) BDCODEMP, " : "EMP.BDCODEMP, ") +
              "SIT.BDCODCOL, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, SIT.BDCODSIT, PSIT.BDDESCSIT, COLCAD.BDNOMCOL " +
              "from TEMPRESAS EMP " + "join " + "KRH_EMP_TSITCOL" + " SIT on (SIT.BDCODEMP = EMP.BDCODEMP) " +
              "join " + "KRH_BASE_TPREPSIT" + " PSIT on (PSIT.BDCODSIT = SIT.BDCODSIT) " + "left outer join VW_" +
              "KRH_EMP_TCOLCON_CAD" +
              " COLCAD on (COLCAD.BDCODEMP = SIT.BDCODEMP and COLCAD.BDCODCOL = SIT.BDCODCOL) " +
              "where (SIT.BDDATAINISIT <= " + wUlt +
              ") and ((SIT.BDDATAFIMSIT is null) or (SIT.BDDATAFIMSIT + 1 >= " + wPri + ")) ";
        // The company condition is repeated against the head-office column, so naming a head
        // office also brings in its branches.
        if (!Trim(prEmp).empty())
            sql += " and ((" + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "EMP.BDCODEMP") + ") or (" +
                   AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "EMP.BDCODMATRIZ") + "))";
    } else {
        sql = "select SIT.BDCODEMP, SIT.BDCODCOL, SIT.BDDATAINISIT, SIT.BDDATAFIMSIT, SIT.BDCODSIT, PSIT.BDDESCSIT, "
              "COLCAD.BDNOMCOL from KRH_EMP_TSITCOL SIT join KRH_BASE_TPREPSIT PSIT on (PSIT.BDCODSIT = SIT.BDCODSIT) "
              "left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = SIT.BDCODEMP and COLCAD.BDCODCOL = "
              "SIT.BDCODCOL) where (SIT.BDDATAINISIT <= " +
              wUlt + ") and ((SIT.BDDATAFIMSIT is null) or (SIT.BDDATAFIMSIT + 1 >= " + wPri + ")) ";
        // The company column must be qualified with SIT, because COLCAD has a BDCODEMP too and the
        // bare name would be ambiguous.
        if (!Trim(prEmp).empty()) sql += " and " + AnsiReplaceStrEmpresa(prEmp, "BDCODEMP", "SIT.BDCODEMP");
    }
    // Both statements above already contain a WHERE, so this condition can simply be appended to
    // either one.
    sql += " and (SIT.BDCODSIT <> 11)";
    SetCompentencia(prRefFim);
    CommandText(sql, 0);
    // The statement has no ORDER BY; the row order comes from this index on the loaded dataset.
    // Each of the two statements must therefore deliver these four field names, including the
    // BDCODEMP alias of the grouped form.
    GetInstanceFactory()->SetIndexFieldNames("BDCODEMP;BDDATAINISIT;BDDATAFIMSIT;BDCODCOL");
}

// Runs the inherited checks first and then adds its own. Errors are collected rather than ending
// the method, so one pass can report several of them; the exceptions are an open leave of another
// type and a raised error.
void TSitColMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prInconsistencia) {
    TSitCol::GetInconsistenciaRegistroDAO(prInconsistencia);
    const std::vector<std::string> wChaves = GetArrayCategoryIncParrent();
    auto Erro = [&](const std::string& m) { prInconsistencia->Add_Erro(m, wChaves); };
    // The lookups run on a separate query object, so the row being checked stays current in this
    // one.
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, DataModuleName()));
    // Leaves q on the result it has just read, and the conditions below rely on that: each q->FN
    // after a successful Existe reads the first row of that very lookup.
    auto Existe = [&](const std::string& s) {
        q->CommandText(s, 0);
        return !q->IsEmpty();
    };
    try {
        const int wEmp = GetCODEMP();
        const int wCol = GetCODCOL();
        const int wSit = GetCODSIT();
        const std::string e = IntToStr(wEmp);
        const std::string c = IntToStr(wCol);
        if (wEmp == 0)
            Erro("Código da empresa não informado!");
        else if (!Existe("select * from TEMPRESAS where BDCODEMP = " + e))
            Erro("Empresa informada não existe na base de dados!");
        if (wCol == 0)
            Erro("Código do colaborador não informado!");
        else if (!Existe("select * from KRH_EMP_TCOLCON where BDCODEMP = " + e + " and BDCODCOL = " + c))
            Erro("Colaborador informado não existe na base de dados!");
        // An open leave blocks the row only if its type differs: with type 5 open, a new 5 passes
        // and a 7 is refused. Importing the same leave again is therefore possible. The method
        // stops here, so the type and date checks are not reported on top of this error.
        if (wCol > 0 && Existe("select * from KRH_EMP_TSITCOL where BDCODEMP = " + e + " and BDCODCOL = " + c +
                               " and BDDATAFIMSIT is null") &&
            q->FN("BDCODSIT").AsInteger() != wSit) {
            Erro("Já existe uma situação lançada para o colaborador, sem data final informada.");
            return;
        }
        if (wSit == 0)
            Erro("Motivo do afastamento não informado!");
        else if (!Existe("select * from KRH_BASE_TPREPSIT where BDCODSIT = " + IntToStr(wSit)))
            Erro("Motivo do afastamento não existe na base da dados!");
        const TDateTime wSefip = GetDATAINISEFIP();
        // An unfinished statement that ends in "and"; each use below completes it with one date
        // condition.
        const std::string wDoCol = "select * from KRH_EMP_TSITCOL where BDCODEMP = " + e + " and " + "BDCODCOL = " + c +
                                   " and ";
        // The SEFIP start date is mandatory. A leave already stored with the same date counts as a
        // conflict only when its type is different.
        if (wSefip.Val <= 0)
            Erro("Data inicial da Sefip não informada!");
        else if (Existe(wDoCol + "BDDATAINISEFIP = " + QuotedStr(SitRelMDA(wSefip))) &&
                 q->FN("BDCODSIT").AsInteger() != wSit)
            Erro("Existe uma situação lançada com a mesma data inicial da Sefip informada! (" +
                 FormatDateTime("dd/mm/yyyy", wSefip) + ")");
        // Unlike the SEFIP date this one is optional: zero skips the check without an error.
        const TDateTime wAux = GetDATAINIAFASTAUX();
        if (wAux.Val > 0 && Existe(wDoCol + "BDDATAINIAFASTAUX = " + QuotedStr(SitRelMDA(wAux))) &&
            q->FN("BDCODSIT").AsInteger() != wSit)
            Erro("Existe uma situação lançada com a mesma data inicial informada! (" +
                 FormatDateTime("dd/mm/yyyy", wAux) + ")");
    } catch (const std::exception& ex) {
        // The checks report and never raise.
        Erro(ex.what());
    }
}

}  // namespace ondrel
