// The total-taxes indicator: per month, company and tax (25 taxes), one value from the stored
// payroll results, the tax-payment records and the income-tax report; the employer's INSS and RAT
// reduced by the share the company's tax regime does not owe.
#include <cmath>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "web/uClassDashboard_Folha.h"

namespace ondrel {

// Sets up the serializer that Execute uses for each company and tax.
TClassDashboard_TotalImpostos::TClassDashboard_TotalImpostos(TComponent* AOwner, bool prExcluirDados)
    : TClassDashboard_Folha(AOwner, prExcluirDados) {
    FClassJSON = new TJSonDashBoard_Valor_TotalImpostos(this, prExcluirDados);
}

std::string TClassDashboard_TotalImpostos::GetTipoValorLog() { return "Total dos custos"; }

// The position in the list is the tax number less one, and the order must follow the cases of
// MontaSQL: 1 is INSS Segurados, 24 GRCS Patronal. Number 25, like anything outside 1 to 24, gives
// DAE.
std::string TClassDashboard_TotalImpostos::NomeImposto(int prImposto) {
    static const char* const kNomes[] = {"INSS Segurados",        "INSS Patronal",         "INSS RAT",
                                         "INSS FPAS",             "INSS RAT Aposentadoria", "INSS Segurados SEST",
                                         "INSS Segurados SENAT",  "INSS Funrural",         "INSS Funrural RAT",
                                         "INSS Funrural Terceiros", "INSS Retenção de notas", "INSS Compensação",
                                         "Salário maternidade",   "Salário família",       "FGTS 8%",
                                         "FGTS 2%",               "IRRF",                  "GRRF FGTS 8%",
                                         "GRRF FGTS 2%",          "GRRF",                  "GRRF 40",
                                         "PIS",                   "GRCS Empregado",        "GRCS Patronal"};
    if (prImposto >= 1 && prImposto <= 24) return kNomes[prImposto - 1];
    return "DAE";
}

// The rows of one company and month differ only by tax, so the log line needs the tax name to tell
// them apart.
std::string TClassDashboard_TotalImpostos::GetLinhaDiscriminadorLog(TClientDataSet& prDados) {
    return "Imposto: " + NomeImposto(prDados.FieldByName("BDIMPOSTO").AsInteger());
}

// Locale-free: a point before the decimals, no thousands separator (37.5, 100).
std::string TClassDashboard_TotalImpostos::ValorSQL(Currency prValor) { return CurrToStrDot(prValor); }

// Runs one query round per month, company and tax: 2 months of 3 companies make 2 x 3 x 25 = 150
// rounds. The companies come from the multiple selection, else from the single code, else from the
// whole company table, and the list is settled once for all months.
void TClassDashboard_TotalImpostos::Execute() {
    FMesesProcessados = 0;
    std::vector<int> empresas;
    for (int i = 0; i < FEmpresas->MultiSelectCount(); ++i) empresas.push_back(FEmpresas->MultiSelectItem(i));
    if (empresas.empty()) {
        // An empty or non-numeric code becomes 0, which means every company.
        const int cod = StrToIntDef(FEmpresas->getCodigoStr(), 0);
        if (cod <= 0) {
            std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
            q->CommandText("select BDCODEMP from TEMPRESAS", 0);
            for (q->First(); !q->Eof(); q->Next()) empresas.push_back(q->FN("BDCODEMP").AsInteger());
        } else {
            empresas.push_back(cod);
        }
    }
    const int fim = FRefFim->GetAnoMes();
    for (int ref = FRefIni->GetAnoMes(); ref > 0 && ref <= fim; ref = TUtilDashboard::ProximaReferencia(ref)) {
        // The month is counted on entry, before any permission check, so it counts even when
        // nothing is saved.
        ++FMesesProcessados;
        for (int emp : empresas)
            for (int imp = 1; imp <= 25; ++imp) {
                // MontaSQL reads these by position: month, first day, last day, tax, company.
                MontaSQL({IntToStr(ref), TUtilDashboard::PrimeiroDiaAmericano(ref), TUtilDashboard::UltimoDiaAmericano(ref),
                          IntToStr(imp), IntToStr(emp)});
                ExecutePesquisaDados(0);
                // The break leaves only the tax loop; the next company still gets its turn.
                if (!PodeSalvarRegistro(GetCodigoClasse())) break;
                TClientDataSet* rows = GetDadosDashboardAtravesCDS();
                if (rows->IsEmpty()) continue;
                // The empty case has already gone to the next tax, so DeletarInfoEnviados runs
                // only when there is a row. It also runs before the value is tested, hence for a
                // zero value too, which is then not saved.
                if (DeletarInfoEnviados() && rows->FieldByName("BDVALOR").AsFloat() > 0)
                    SaveRegistrosProcessados(FClassJSON->MontaJSonEmCDS(*rows), rows);
            }
    }
}

namespace {

// Holds one query's parameters as SQL text and builds the fragments the taxes share. The fragments
// assume fixed aliases: X is the main source and must have BDCODEMP, Y the company table, COL,
// EMP, ATV and IATV the attribute tables. A fragment reads only the fields it names, so a caller
// may fill just those.
struct TDashImpCtx {
    std::string Cli, M, N, Imp, D1, D2, W;
    std::string Colunas() const {
        // All columns but the company are constants, so grouping by them yields one row per
        // company. The text ends in a comma: the value column must follow.
        return Cli + " AS BDCLIENTE, X.BDCODEMP AS BDEMPRESA, " + M + " AS BDREFERENCIA, 12 AS BDTIPOVALORFOLHA, " + Imp +
               " AS BDIMPOSTO, ";
    }
    std::string Grupo() const { return " GROUP BY BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, BDIMPOSTO "; }
    std::string Empresa() const { return " LEFT JOIN TEMPRESAS Y ON (Y.BDCODEMP = X.BDCODEMP) "; }
    // Starts and ends without AND, so the caller supplies the link on both sides.
    std::string CondEmpresa() const { return " (UPPER(Y.BDQEVREPORT) = 'TRUE') AND (" + W + ") "; }
    // the latest row of a table by company at or before the month
    std::string UltimaRef(const std::string& prTabela, const std::string& prAlias) const {
        // The R_ prefix gives the inner query its own alias, so several tables can be joined this
        // way in one statement. With rows at 202401 and 202404, month 202403 takes 202401; a
        // company without an earlier row keeps nulls.
        return " LEFT JOIN " + prTabela + " " + prAlias + " ON (" + prAlias + ".BDCODEMP = X.BDCODEMP) AND (" + prAlias +
               ".BDREFEMP = (SELECT MAX(R_" + prAlias + ".BDREFEMP) FROM " + prTabela + " R_" + prAlias + " WHERE (R_" + prAlias +
               ".BDCODEMP = X.BDCODEMP) AND (R_" + prAlias + ".BDREFEMP <= " + M + "))) ";
    }
    // The same latest-row rule, but by company and employee, since these attributes belong to the
    // employee.
    std::string Col() const {
        return " LEFT JOIN KRHF_EMP_TCOLCON_FGTSGPS COL ON (COL.BDCODEMP = X.BDCODEMP) AND (COL.BDCODCOL = X.BDCODCOL) AND "
               "(COL.BDREFCOL = (SELECT MAX(C2.BDREFCOL) FROM KRHF_EMP_TCOLCON_FGTSGPS C2 WHERE (C2.BDCODEMP = X.BDCODEMP) AND "
               "(C2.BDCODCOL = X.BDCODCOL) AND (C2.BDREFCOL <= " + M + "))) ";
    }
    std::string Emp() const { return UltimaRef("KRHF_BASE_TEMPGPS", "EMP"); }
    // Each table finds its own latest row, so ATV and IATV may come from different months.
    std::string Atv() const { return UltimaRef("KEF_BASE_TEMPPARFEDPORATV", "ATV") + UltimaRef("KEF_BASE_TEMPITEMSATV", "IATV"); }
    // The active employees' payroll items: the procedure's rows of the company and month, each
    // month whole in whichever form it was stored (allocation 0), joined to the employees active
    // in the month.
    std::string Ativos() const {
        // The condition is passed to the procedure as a quoted string, so colcon is an alias the
        // procedure must know, not one of this query. The join with sp_somente_ativos drops
        // employees not active between D1 and D2.
        return " FROM KRHF_SP_VERBAS_FOL_NORMAL_AUT(" + QuotedStr("colcon.BDCODEMP = " + N) + ", null, null, 0, " + M + ", " + M +
               ", 1, null, null, 0, null, 0) X JOIN sp_somente_ativos(" + QuotedStr(D1) + ", " + QuotedStr(D2) +
               ") filtro on (filtro.bdcodemp = X.bdcodemp and filtro.bdcodcol = X.bdcodcol) ";
    }
    // the normal payroll's month of each employee once (whole or split by service taker), summed
    // per key
    std::string MesNormal(const std::function<std::string(const std::string& prTabela, const std::string& prMes,
                                                           const std::string& prSufixo)>& prParte) const {
        // The part receives the table, its month column and the column suffix, so a tax only has
        // to build its value. Its rows are summed once more by key.
        return "SELECT BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, BDIMPOSTO, SUM(BDVALOR) BDVALOR FROM (" +
               prParte("VW_FOLHA_NORMAL_MES", "BDREFFN", "FN") + ")" + Grupo();
    }
    std::string Folha(const std::string& prTabela, const std::string& prMes, const std::string& prValor,
                      const std::string& prJoins, const std::string& prCond) const {
        // prCond is appended right after the company condition, so it must be empty or begin with
        // AND. prJoins comes before the company join and can't refer to Y.
        return "SELECT " + Colunas() + prValor + " BDVALOR FROM " + prTabela + " X " + prJoins + Empresa() + " WHERE (X." +
               prMes + " = " + M + ") AND " + CondEmpresa() + prCond + Grupo();
    }
};

}  // namespace

// Returns the percentage of the charge that is not owed, 0 meaning no reduction. A reduction needs
// BDSIMPLESGPS equal to 1, BDANEXOIV true and at least one of BDANEXOIII and BDANEXOV true;
// missing data also gives 0.
Currency TClassDashboard_TotalImpostos::PercentualAC(int prEmpresa, int prAnoMes) {
    const std::string n = SQLInt(prEmpresa), m = SQLInt(prAnoMes);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    TDashImpCtx c;
    // Atv uses only the month and the alias X, so the other fields can stay empty.
    c.M = m;
    // X and EMP are the same row of the same table; X is there because the joins made by Atv refer
    // to that alias.
    q->CommandText(" SELECT EMP.BDSIMPLESGPS, ATV.BDSERVICO, IATV.BDANEXOIII, IATV.BDANEXOIV, IATV.BDANEXOV "
                   " FROM KRHF_BASE_TEMPGPS X JOIN KRHF_BASE_TEMPGPS EMP ON (EMP.BDCODEMP = X.BDCODEMP AND EMP.BDREFEMP = X.BDREFEMP) " +
                       c.Atv() + " WHERE (X.BDCODEMP = " + n +
                       ") AND (X.BDREFEMP = (SELECT MAX(G.BDREFEMP) FROM KRHF_BASE_TEMPGPS G WHERE G.BDCODEMP = " + n +
                       " AND G.BDREFEMP <= " + m + "))",
                   0);
    if (q->IsEmpty()) return Currency(0);
    auto verdade = [&](const char* prCampo) { return UpperCase(Trim(q->FN(prCampo).AsString())) == "TRUE"; };
    if (q->FN("BDSIMPLESGPS").AsInteger() != 1 || !verdade("BDANEXOIV") || !(verdade("BDANEXOIII") || verdade("BDANEXOV")))
        return Currency(0);
    // The revenues are read under the head office when the company has one, otherwise under its
    // own code, and only for this exact month.
    q->CommandText("select EMP.BDCODEMP, EMP.BDCODMATRIZ, sum(SN.BDRECEITA1) BDRECEITA1, sum(SN.BDRECEITA2) BDRECEITA2 "
                   "from TEMPRESAS EMP "
                   "join KRH_EMP_TTRIBUTACAO_SN SN on (SN.BDCODEMP = coalesce(EMP.BDCODMATRIZ, EMP.BDCODEMP)) "
                   "where EMP.BDCODEMP in (" + n + ") and SN.BDREFERENCIA = " + m +
                       " group by EMP.BDCODEMP, EMP.BDCODMATRIZ ",
                   0);
    Currency r1, r2;
    for (q->First(); !q->Eof(); q->Next()) {
        r1 = r1 + q->FN("BDRECEITA1").AsCurrency();
        r2 = r2 + q->FN("BDRECEITA2").AsCurrency();
    }
    // The share owed is the second revenue over the total: with 75000 and 25000 it is 25, so 75 is
    // returned as not owed. A share of zero returns 0, meaning no reduction, and not 100.
    const Currency p = ArredondaQEV(Divide(r2.ToDouble(), (r1 + r2).ToDouble(), 0) * 100, 2);
    return p > Currency(0) ? Currency(100) - p : Currency(0);
}

// Chooses the reduction of the employer's INSS. With a BDCODCONFBLOCOP of 1 or more in the latest
// parameters it comes from the PBM records; otherwise it is PercentualAC, the same rule the RAT
// uses.
Currency TClassDashboard_TotalImpostos::PercentualINSSPatronal(int prEmpresa, int prAnoMes) {
    const std::string n = SQLInt(prEmpresa), m = SQLInt(prAnoMes);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText(" select first 1 X.BDCODCONFBLOCOP  from KEF_BASE_TEMPPARGER X  WHERE  (X.BDCODEMP = " + n +
                       ") AND  (BDREFEMP = (select max(BDREFEMP)  from KEF_BASE_TEMPPARGER  where BDCODEMP = X.BDCODEMP and  "
                       "BDREFEMP <= " + m + ")) ",
                   0);
    if (q->IsEmpty() || !q->TemCampo("BDCODCONFBLOCOP") || q->FN("BDCODCONFBLOCOP").AsInteger() < 1)
        return PercentualAC(prEmpresa, prAnoMes);
    q->CommandText(
        " select BDCODEMP, BDCODMATRIZ, BDCODREC, BDPERC, sum(coalesce(BDBASEPBM, 0)) BDBASEPBM, max(BDBASEFAT) BDBASEFAT "
        " from (select EMP.BDCODEMP, EMP.BDCODMATRIZ, P.BDREF, REC.BDCODREC, REC.BDPERC, sum(coalesce(REC.BDBASE, 0)) BDBASEPBM, "
        " max(BFAT.BDBASEFAT) BDBASEFAT "
        " from TEMPRESAS EMP "
        " join KRH_EMP_TPBM P on (P.BDCODEMP = coalesce(EMP.BDCODMATRIZ, EMP.BDCODEMP)) "
        " join(select X.BDCODEMP, sum(X.BDBASEFAT) BDBASEFAT "
        " from KRH_EMP_TPBM X "
        " where X.BDREF >= " + m + " and  X.BDREF <= " + m +
            " group by X.BDCODEMP) BFAT on (BFAT.BDCODEMP = coalesce(EMP.BDCODMATRIZ, EMP.BDCODEMP)) "
            " left outer join KRH_EMP_TPBM_REC REC on (REC.BDCODEMP = P.BDCODEMP and REC.BDREF = P.BDREF) "
            " left outer join SP_PBM(REC.BDCODEMP, REC.BDREF) PBM on (PBM.BDEMP = REC.BDCODEMP and PBM.BDREF = REC.BDREF) "
            " where PBM.BDOK > 0 and  P.BDREF >= " + m + " and  P.BDREF <= " + m + " and  (EMP.BDCODEMP = " + n +
            ") and  P.BDCODEMP = case  when EMP.BDCODMATRIZ is null then EMP.BDCODEMP  else EMP.BDCODMATRIZ  end "
            " group by EMP.BDCODEMP, EMP.BDCODMATRIZ, P.BDREF, REC.BDCODREC, REC.BDPERC) "
            " group by BDCODEMP, BDCODMATRIZ, BDCODREC, BDPERC ",
        0);
    // No valid record, or no positive base, returns 100, which takes the whole employer INSS off
    // in tax 2.
    if (q->IsEmpty() || !(q->FN("BDBASEPBM").AsCurrency() > Currency(0))) return Currency(100);
    // The base as a percentage of the revenue, to four decimals: 30000 over 40000 gives 75. Only
    // the adjusted result is cut to two, so the adjustment works on the finer figure.
    const Currency base = ArredondaQEV(
        Divide(q->FN("BDBASEPBM").AsCurrency().ToDouble(), q->FN("BDBASEFAT").AsCurrency().ToDouble(), 0) * 100, 4);
    return ArredondaQEV(GetPercentualPBMAjustado(base), 2);
}

// The company is the report's company condition, not an employee condition: without a company
// condition the report keeps to the workstation's selected companies and adds their autonomous
// workers to every company.
Currency TClassDashboard_TotalImpostos::TotalIRRF(int prEmpresa, int prAnoMes) {
    std::unique_ptr<TRH_COLCONMGR> mgr(TRH_COLCONMGR::CreateMgr(nullptr, false, false));
    Currency total;
    // When the report can't be built the tax is zero, and Execute then saves nothing for it.
    if (!mgr->GetSqlRelBasesIRRFNovo(0, "", prAnoMes, prAnoMes, false, false, tcTodosFuncionarios, false, false, "",
                                     false, "", "", "FOL.BDCODEMP = " + SQLInt(prEmpresa), "", false, false, false))
        return total;
    // FindField returns null for a column the report lacks, and that column is skipped. A
    // misspelled name here would therefore add nothing and raise no error.
    const char* const kCampos[] = {"BDIRFN", "BDIRADSAL", "BDIRFERIAS", "BDIR13SAL", "BDIRPLR", "BDIRALUGUEL", "BDVALORRESC"};
    for (mgr->First(); !mgr->Eof(); mgr->Next())
        for (const char* c : kCampos)
            if (TField* f = mgr->FindField(c)) total = total + f->AsCurrency();
    return total;
}

// Picks the query by tax number. Whatever its source, a query must return BDCLIENTE, BDEMPRESA,
// BDREFERENCIA, BDTIPOVALORFOLHA, BDIMPOSTO and BDVALOR, because Execute, the log and the
// serializer treat all taxes alike.
void TClassDashboard_TotalImpostos::MontaSQL(const TListaAuxiliares& prOpcoes) {
    TDashImpCtx c;
    c.Cli = SQLInt(Personalizacao);
    c.M = prOpcoes.at(0);
    c.D1 = prOpcoes.at(1);
    c.D2 = prOpcoes.at(2);
    c.Imp = prOpcoes.at(3);
    c.N = prOpcoes.at(4);
    c.W = "X.BDCODEMP = " + c.N;
    const int imp = StrToInt(c.Imp), emp = StrToInt(c.N), ref = StrToInt(c.M);
    std::string s;
    // The procedure returns one row per pay item with the employee's totals repeated on each, so
    // DISTINCT brings them back to one row per employee before the sum. An employee with 10 items
    // and an INSS of 300 counts 300, not 3000. BDCODCOL is in the list so that two employees with
    // equal amounts both remain.
    auto distintos = [&](const std::string& prCampos, const std::string& prSoma, const std::string& prFiltro) {
        return "SELECT BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, BDIMPOSTO, SUM(" + prSoma + ") BDVALOR FROM ( " +
               "SELECT DISTINCT " + c.Colunas() + "X.BDCODCOL, " + prCampos + c.Ativos() +
               "JOIN TEMPRESAS Y ON (Y.BDCODEMP = X.BDCODEMP) WHERE (UPPER(Y.BDQEVREPORT) = 'TRUE'))" + prFiltro + c.Grupo();
    };
    switch (imp) {
        case 1:
            s = distintos("X.BDINSSFN, X.BDINSS13FN, X.BDVINSSFEFOL",
                          "COALESCE(BDINSSFN, 0) + COALESCE(BDINSS13FN, 0) + COALESCE(BDVINSSFEFOL, 0)", "");
            break;
        case 2: {
            // Fetched before the text is built, since the reduction enters the query as a literal.
            const Currency perc = PercentualINSSPatronal(emp, ref);
            // The full charge less the part not owed. For a base of 10000, BDFUNEMP of 20 and a
            // reduction of 75: 2000 - 10000 x 15 / 100 = 500. Companies whose base is not positive
            // are dropped.
            s = "SELECT X.BDCLIENTE, X.BDEMPRESA, X.BDREFERENCIA, X.BDTIPOVALORFOLHA, X.BDIMPOSTO, "
                " SUM(X.BDVALOR * EMP.BDFUNEMP / 100) - SUM(X.BDVALOR * CAST((EMP.BDFUNEMP / 100 * " + ValorSQL(perc) +
                ") AS NUMERIC(18,4)) / 100) BDVALOR FROM (" +
                distintos("X.BDBINSS, X.BDBINSS13, X.BDBINSSFEFOL, case when X.BDTIPO_COL = 1 then (coalesce(X.BDBASEINSSMV, 0)) "
                          "else (coalesce(MVINC.BDBASEINSS, 0)) end BDMULTVINC ",
                          "COALESCE(BDBINSS, 0) + COALESCE(BDBINSS13, 0) + COALESCE(BDBINSSFEFOL, 0) - BDMULTVINC", "") +
                ") X LEFT JOIN KRHF_BASE_TEMPGPS EMP ON (EMP.BDCODEMP = X.BDEMPRESA) AND (EMP.BDREFEMP = (SELECT MAX(G.BDREFEMP) "
                "FROM KRHF_BASE_TEMPGPS G WHERE G.BDCODEMP = X.BDEMPRESA AND G.BDREFEMP <= " + c.M + ")) WHERE X.BDVALOR > 0 "
                " GROUP BY X.BDCLIENTE, X.BDEMPRESA, X.BDREFERENCIA, X.BDTIPOVALORFOLHA, X.BDIMPOSTO ";
            // the monthly INSS base of the employee's other links (multiple links)
            const std::string alvo = "JOIN TEMPRESAS Y ON (Y.BDCODEMP = X.BDCODEMP)";
            // The join is inserted by searching for the exact text that distintos writes. Changing
            // that text in one place only would leave the alias MVINC, used in the CASE above,
            // undefined. It goes before the company join, where X is already known.
            const size_t p = s.find(alvo);
            if (p != std::string::npos)
                s.insert(p, "LEFT OUTER JOIN (SELECT * FROM SP_KRHF_EMP_TCOLCON_MVINC('BDCODEMP = " + c.N + "',null," + c.M +
                                ",0,0,0,0)) mvinc on (X.bdcodemp = mvinc.bdcodemp and X.bdcodcol = mvinc.bdcodcol) ");
            break;
        }
        case 3: {
            const Currency perc = PercentualAC(emp, ref);
            // The rate is BDTAXACNAE times BDFAP, each at its latest value up to the month: 2 x
            // 1.5 = 3 percent, or 300 on a base of 10000. Companies with BDSIMPLESGPS equal to 1
            // get a rate of 0 unless BDSERVICO and BDANEXOIV are both true. The maternity salary
            // base is taken out first.
            const std::string inner = c.MesNormal([&](const std::string& t, const std::string& mes, const std::string& suf) {
                return c.Folha(t, mes,
                               "SUM((COALESCE(X.BDBINSS" + suf + ", 0) + COALESCE(X.BDBINSS13" + suf + ", 0) + COALESCE(X.BDBINSSFEFOL" + suf +
                                   ", 0) - COALESCE(X.BDBSALMATEMP" + suf +
                                   ", 0)) * CASE WHEN (EMP.BDSIMPLESGPS <> 1) OR (ATV.BDSERVICO = 'TRUE' AND IATV.BDANEXOIV = "
                                   "'TRUE') THEN CAST(CNAE.BDTAXACNAE * EMP.BDFAP AS NUMERIC(15,4)) ELSE 0 END / 100)",
                               "LEFT JOIN KRH_EMP_TCOLCON COL ON (COL.BDCODEMP = X.BDCODEMP AND COL.BDCODCOL = X.BDCODCOL) " +
                                   c.Emp() + c.Atv() +
                                   " LEFT JOIN TEMPRESAS_REF REF ON (REF.BDCODEMP = X.BDCODEMP) AND (REF.BDREFEMP = (SELECT "
                                   "MAX(R2.BDREFEMP) FROM TEMPRESAS_REF R2 WHERE R2.BDCODEMP = X.BDCODEMP AND R2.BDREFEMP <= " +
                                   c.M + ")) LEFT JOIN TCNAE_REF CNAE ON (CNAE.BDCODCNAE = REF.BDCODCNAE) AND (CNAE.BDREFCNAE = "
                                   "(SELECT MAX(C3.BDREFCNAE) FROM TCNAE_REF C3 WHERE C3.BDCODCNAE = REF.BDCODCNAE AND "
                                   "C3.BDREFCNAE <= " + c.M + ")) ",
                               " AND (COALESCE(COL.BDCONTRCOL, 0) = 0) ");
            });
            // Cuts the outer SELECT off the text of MesNormal, keeping what lies between its first
            // " FROM (" (7 characters) and its last parenthesis. This works because Grupo, which
            // follows, contains no parenthesis.
            const size_t p = inner.find(" FROM (");
            // The reduction is applied to the amount and the company's sum is truncated to cents
            // once, at the end: 300 with a reduction of 75 leaves 300 - 225 = 75.
            s = "SELECT BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, BDIMPOSTO,  (SELECT BDVALOR FROM TRUNCAR(SUM(BDVALOR - "
                "(BDVALOR * " + ValorSQL(perc) + " / 100)),2)) BDVALOR FROM( " + inner.substr(p + 7, inner.rfind(")") - p - 7) +
                " ) " + c.Grupo();
            break;
        }
        case 4: {
            auto base = [&](const std::string& t, const std::string& mes, const std::string& suf) {
                return "SELECT X.BDCODEMP, CAST(COALESCE(X.BDBINSS" + suf + ", 0) + COALESCE(X.BDBINSS13" + suf +
                       ", 0) + COALESCE(X.BDBINSSFEFOL" + suf +
                       ", 0) - COALESCE(X.BDBSALMATEMP" + suf + ", 0) AS NUMERIC(18,4)) BDBASE FROM " + t +
                       " X JOIN KRH_EMP_TCOLCON COL ON (COL.BDCODEMP = X.BDCODEMP AND COL.BDCODCOL = X.BDCODCOL) " + c.Empresa() +
                       " WHERE (coalesce(COL.BDCONTRCOL, 0) = 0) AND (X." + mes + " = " + c.M + ") AND (" + c.W +
                       ") AND upper(coalesce(Y.BDQEVREPORT, 'FALSE')) = 'TRUE' ";
            };
            // Half rates from 202004 to 202006. The COALESCE makes a company without a
            // KRHF_BASE_TEMPMP932 row count as applying them; only a flag other than FALSE keeps
            // the full rate.
            const std::string meia =
                "CASE WHEN (" + c.M + " between 202004 and 202006) AND (UPPER(COALESCE(MP.BDNAOAPLICAMP932, 'FALSE')) = 'FALSE') "
                "THEN 0.5 ELSE 1 END";
            // Each name serves as the rate column in G and as the alias of the resulting amount,
            // so a new one enters both the list of amounts and their sum.
            const char* const kTaxas[] = {"BDSALEDU", "BDINCRA",   "BDSENAI", "BDSESI", "BDSENAC", "BDSESC",   "BDSEBRAE",
                                          "BDDPC",    "BDFUNAERO", "BDSENAR", "BDSEST", "BDSENAT", "BDSESCOOP"};
            // Commas on both sides make the search match whole names: without them BDSESC would
            // also be found inside BDSESCOOP.
            const std::string metade = ",BDSENAI,BDSESI,BDSENAC,BDSESC,BDSENAR,BDSEST,BDSENAT,BDSESCOOP,";
            std::string taxas, soma;
            for (const char* t : kTaxas) {
                const std::string tx = "COALESCE(G." + std::string(t) + ", 0)" +
                                       (metade.find("," + std::string(t) + ",") != std::string::npos ? " * " + meia : "");
                // Taking off 0.005 before a cast that rounds amounts to truncating: 1000.72 at 2.5
                // percent is 25.018, becomes 25.013 and is stored as 25.01 instead of 25.02. A
                // zero rate has its own branch, as it would leave -0.005 rather than nothing.
                taxas += ", CASE WHEN " + tx + " <> 0 THEN CAST(CALC.BDBASE * " + tx + " / 100 - 0.005 AS NUMERIC(18,2)) ELSE 0 END " + t;
                soma += std::string(soma.empty() ? "" : " + ") + "coalesce(" + t + ", 0)";
            }
            // The base is summed per company before the rates apply, so truncation happens once
            // per rate, not per employee. Rates come from the latest row up to the month or, if
            // there is none, from the earliest one.
            s = "SELECT " + c.Cli + " AS BDCLIENTE, BDCODEMP as BDEMPRESA, " + c.M + " AS BDREFERENCIA, 12 AS BDTIPOVALORFOLHA, 4 AS "
                "BDIMPOSTO, " + soma + " as BDVALOR FROM (SELECT CALC.BDCODEMP" + taxas +
                " FROM (SELECT B.BDCODEMP, SUM(B.BDBASE) BDBASE FROM (" + base("VW_FOLHA_NORMAL_MES", "BDREFFN", "FN") +
                ") B GROUP BY B.BDCODEMP) CALC "
                "LEFT JOIN KRHF_BASE_TEMPGPS G ON (G.BDCODEMP = CALC.BDCODEMP) AND (G.BDREFEMP = COALESCE((SELECT MAX(d2.BDREFEMP) "
                "FROM KRHF_BASE_TEMPGPS d2 WHERE d2.BDCODEMP = CALC.BDCODEMP AND CAST(d2.BDREFEMP AS VARCHAR(6)) <= " + c.M +
                "), (SELECT MIN(d1.bdrefemp) FROM KRHF_BASE_TEMPGPS d1 WHERE d1.BDCODEMP = CALC.BDCODEMP))) "
                "LEFT JOIN KRHF_BASE_TEMPMP932 MP ON (MP.BDCODEMP = CALC.BDCODEMP)) ";
            break;
        }
        case 5:
            s = c.MesNormal([&](const std::string& t, const std::string& mes, const std::string& suf) {
                // The rate is the employee's own: a base of 5000 at 6 percent gives 300.
                return c.Folha(t, mes, "SUM(X.BDBRATAPO" + suf + " * COL.BDPERCRATCOL / 100)", c.Col(), "");
            });
            break;
        case 6:
        case 7:
            // Here each pay item's own discount is added, so no DISTINCT is used: it would lose
            // equal items. The two taxes differ only in the class prefix, and HAVING removes the
            // row when nothing was withheld.
            s = "SELECT BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, BDIMPOSTO, SUM(BDVALOR) BDVALOR FROM (SELECT " +
                c.Colunas() + "SUM(X.BDDESCONTO) BDVALOR " + c.Ativos() +
                "JOIN TEMPRESAS Y ON (Y.BDCODEMP = X.BDCODEMP) WHERE (UPPER(Y.BDQEVREPORT) = 'TRUE') AND (X.BDCLAVER LIKE " +
                (imp == 6 ? "'9.010.0.9%'" : "'9.010.0.A%'") + ")" + c.Grupo() + ")" + c.Grupo() + " HAVING SUM(BDVALOR) > 0";
            break;
        case 8:
        case 9:
        case 10:
            // Three taxes from one procedure, each taking its own column.
            s = "SELECT " + c.Colunas() + std::string(imp == 8 ? "SUM(X.BDVALOR)" : imp == 9 ? "SUM(X.BDVALRAT)" : "SUM(X.BDVALTERC)") +
                " BDVALOR FROM krhf_sp_gps_funrural_resumo(" + QuotedStr("BDCODEMP = " + c.N) + "," + c.M + ",null,1,null) X " +
                c.Empresa() + " WHERE (UPPER(Y.BDQEVREPORT) = 'TRUE') " + c.Grupo();
            break;
        case 11:
            // The inner join with FAS leaves out companies without a row there, and the condition
            // keeps those whose BDREFINIDCTFWEB is 0 or before 202004.
            s = "SELECT " + c.Colunas() + "SUM(X.BDVALCOMPENSADO) BDVALOR FROM KRHF_EMP_THISTNF X "
                "JOIN TDARFPADRAO DARF ON (DARF.BDCODEMP = X.BDCODEMP AND DARF.BDCHAVEDARF = X.BDCHAVEDARF) "
                "JOIN KRH_ESOCIAL_TFASEAMENTO FAS ON (FAS.BDCODEMP = X.BDCODEMP) " + c.Empresa() + " WHERE (DARF.BDREFERENCIA = " +
                c.M + ") AND ((FAS.BDREFINIDCTFWEB = 0) or (FAS.BDREFINIDCTFWEB < 202004)) AND " + c.CondEmpresa() + c.Grupo();
            break;
        case 12:
            s = "";
            break;
        case 13:
            s = c.MesNormal([&](const std::string& t, const std::string& mes, const std::string& suf) {
                (void)t;
                // The amounts are in the pay items, so the table offered by MesNormal is replaced
                // by the items view while its month column and suffix still apply.
                return c.Folha("VW_FOLHA_NORMAL_MES_VERBAS", mes, "SUM(X.BDVALV" + suf + ")", "",
                               " AND X.BDCODVER IN (SELECT V.BDCODVER FROM KRH_BASE_TVERBAS V WHERE V.BDCLAVER LIKE '8.005.%') ");
            });
            break;
        case 14:
            s = c.MesNormal([&](const std::string& t, const std::string& mes, const std::string& suf) {
                return c.Folha(t, mes, "SUM(X.BDSALFAM" + suf + ")", "", " AND (X.BDSALFAM" + suf + " > 0) ");
            });
            break;
        case 15:
        case 16:
        case 18:
        case 19: {
            // The employee's deposit rate separates 15 and 18 from 16 and 19; the amounts are
            // already calculated, so no rate is applied here.
            const std::string perc = (imp == 15 || imp == 18) ? "8" : "2";
            // Tells whether the employee has a termination with prior notice whose GRFC was paid
            // in the month. LPAD gives the month two digits, so year and month join as 202403 and
            // can be compared with c.M. Taxes 18 and 19 ask for it and 15 and 16 negate it, so a
            // deposit never counts on both sides.
            const std::string grrf =
                "EXISTS (SELECT 1 FROM KRH_EMP_TRESCISAO R WHERE R.BDCODEMP = X.BDCODEMP AND R.BDCODCOL = X.BDCODCOL AND "
                "R.BDTIPOAVPREV IS NOT NULL AND EXTRACT(YEAR FROM R.BDDATAPAGGRFC) || LPAD(EXTRACT(MONTH FROM R.BDDATAPAGGRFC), 2, "
                "'0') = '" + c.M + "')";
            s = c.MesNormal([&](const std::string& t, const std::string& mes, const std::string& suf) {
                return c.Folha(t, mes,
                               "SUM(COALESCE(X.BDFGTS" + suf + ", 0) + COALESCE(X.BDFGTS13" + suf + ", 0) + COALESCE(X.BDFGTSFE" + suf +
                                   ", 0))",
                               c.Col(), " AND (COL.BDPERCFGTSCOL = " + perc + ") AND " + (imp <= 16 ? "NOT " : "") + grrf);
            });
            break;
        }
        case 17: {
            // The amount is calculated outside SQL and enters as a literal. Selecting from the
            // company table makes the row appear only if the company has its report flag on.
            const Currency total = TotalIRRF(emp, ref);
            s = "SELECT " + c.Cli + " AS BDCLIENTE, " + c.N + " AS BDEMPRESA, " + c.M + " AS BDREFERENCIA, 12 AS BDTIPOVALORFOLHA, 17 "
                "AS BDIMPOSTO, " + ValorSQL(total) + " AS BDVALOR  FROM TEMPRESAS X  WHERE  (UPPER(X.BDQEVREPORT) = 'TRUE')  AND (" +
                c.W + ") ";
            break;
        }
        case 20:
        case 21: {
            const std::string campo = imp == 20 ? "BDFGTS10" : "BDFGTS40";
            // Tax 20 has a query only for months before 202001. Comparing as text is right because
            // yyyymm has a fixed width.
            if (imp == 20 && !(c.M < "202001")) {
                s = "";
                break;
            }
            // As with distintos, DISTINCT undoes the repetition of the employee's total across pay
            // items before it is summed.
            s = "SELECT BDCLIENTE, BDEMPRESA, BDREFERENCIA, BDTIPOVALORFOLHA, BDIMPOSTO, SUM(" + campo + ") BDVALOR FROM ( SELECT DISTINCT " +
                c.Colunas() + "X.BDCODCOL, X." + campo + c.Ativos() + c.Empresa() + " WHERE (UPPER(Y.BDQEVREPORT) = 'TRUE') ) WHERE " +
                campo + " > 0 " + c.Grupo();
            break;
        }
        case 22:
        case 23:
        case 24: {
            // These taxes come from the payment records, not from the payroll, and are told apart
            // by the attributes of the linked TIMPOSTO row.
            const std::string doc = imp == 22 ? "(IMP.BDDOCARRECADACAO = 1) AND (IMP.BDCODTIPIMP = 6) AND (IMP.BDCODSIS = 2)"
                                    : imp == 23 ? "(IMP.BDDOCARRECADACAO = 14)"
                                                : "(IMP.BDDOCARRECADACAO = 13)";
            s = "SELECT " + c.Cli + " AS BDCLIENTE, X.BDCODEMP AS BDEMPRESA, X.BDREFERENCIA AS BDREFERENCIA, 12 AS BDTIPOVALORFOLHA, " +
                c.Imp + " AS BDIMPOSTO, SUM(X.BDVALOR) AS BDVALOR FROM TDARFPADRAO X INNER JOIN TIMPOSTO IMP ON (X.BDCODIMP = IMP.BDCODIMP) " +
                c.Empresa() + " WHERE (" + c.W + ") AND (UPPER(Y.BDQEVREPORT) = 'TRUE') AND (X.BDREFERENCIA = " + c.M + ") AND " + doc +
                c.Grupo();
            break;
        }
        default:
            // Tax 25, for employees of category 6 only: FGTS and INSS plus three rates on the INSS
            // base. With FGTS 160, INSS 150, a base of 2000 and rates of 8, 3.2 and 0.8, it is 160
            // + 150 + 160 + 64 + 16 = 550.
            s = c.MesNormal([&](const std::string& t, const std::string& mes, const std::string& suf) {
                return c.Folha(t, mes,
                               "SUM(COALESCE(X.BDFGTS" + suf + ", 0) + COALESCE(X.BDINSS" + suf + ", 0) + (COALESCE(X.BDBINSS" + suf +
                                   ", 0) * EMP.BDFUNEMP) / 100 + (COALESCE(X.BDBINSS" + suf + ", 0) * EMP.BDINDCOMP) / 100 + (COALESCE(X.BDBINSS" +
                                   suf + ", 0) * EMP.BDRAT) / 100)",
                               c.Col() + c.Emp(), " AND (COL.BDCATEGORIACOL = 6) ");
            });
            break;
    }
    // Indexed by tax number less one; the empty name at tax 6 means its text is not written. Keep
    // a slot for each number, or the later names would shift.
    static const char* const kDepuracao[] = {"ExpDashboard_Segurados.sql", "ExpDashboard_INSSPatronal.sql",
                                             "ExpDashboard_RAT.sql",       "ExpDashboard_FPAS.sql",
                                             "ExpDashboard_RATApo.sql",    "",
                                             "ExpDashboard_SENAT.sql",     "ExpDashboard_Funrural.sql",
                                             "ExpDashboard_FunruralRAT.sql"};
    // The range is tested first because it guards the index: taxes from 10 on have no entry in the
    // list.
    if (imp >= 1 && imp <= 9 && *kDepuracao[imp - 1]) SalvaTextoArquivoProjeto(kDepuracao[imp - 1], s);
    SetSQLPesquisaDados(s, false);
}

}  // namespace ondrel
