// Movement, experience-contract and termination-receipt reports, income statements, associated
// pay items and the cash-payment breakdown: each builder passes the user's filters to one
// selectable report procedure of the database, adds its order and opens it on the manager for the
// host's report layout.
#include <string>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uClasses_RH.h"
#include "core/uRHTypes.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"

namespace ondrel {

namespace {

// Integer filters reach the SQL through here as plain digits, so they need no quotes. Text filters
// instead go through one of the two argument helpers below, through the quoting helper directly,
// or into a where clause.
std::string RecColS(int v) { return IntToStr(v); }

// A condition upper-cased with its bare column replaced, quoted for a procedure, or "null".
std::string RecColArgQualif(const std::string& prCondicao, const char* prCampo, const char* prNovo) {
    // A blank condition becomes the bare word null, without quotes, so the procedure receives SQL
    // null and not a text. Otherwise "bdcodemp in (1,2)" with COLCON.BDCODEMP as prNovo ends as
    // 'COLCON.BDCODEMP IN (1,2)'. Every occurrence is replaced and the whole text is upper-cased,
    // literals included, so the condition must arrive with the column unprefixed: a prefix already
    // there would be doubled.
    const std::string w = Trim(prCondicao);
    if (w.empty()) return "null";
    return QuotedStr(StringReplace(UpperCase(w), prCampo, prNovo, rfReplaceAll));
}

// The trimmed condition quoted, or " null " (receipt and statement procedures).
std::string RecColArgNulo(const std::string& prCondicao) {
    // Unlike RecColArgQualif, this keeps the letter case and the column names as the caller wrote
    // them. The spaces around null are harmless, because the result is placed between commas.
    const std::string w = Trim(prCondicao);
    return w.empty() ? " null " : QuotedStr(w);
}

// Order of the receipts and of the income statement: by name or by code inside each company.
std::string RecColOrdem(int prOrdemImpressao) {
    // The code follows the name so that two people with the same name keep a fixed order.
    // ValoresParaGRRF later rewrites each "BD" in this text to "R.BD", so it may hold nothing but
    // column names with a single BD at their start.
    return prOrdemImpressao > 0 ? " BDCODEMP, BDNOMCOL, BDCODCOL " : " BDCODEMP, BDCODCOL ";
}

// Arguments of KRH_SP_LISTAADM_RESC from the company on.
std::string RecColArgsListaAdm(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim,
                               int prFuncao, int prSindicato, int prClasse, int prFiltraADM, int prFiltraRESC,
                               int prListaEstagiarios) {
    // The procedure wants function, union, class, while the public methods take union, class,
    // function. All three are int, so a swap would compile and filter by the wrong code. prEmp and
    // prCol must already be quoted or null, and the closing parenthesis is left to the caller
    // because one of them appends a further argument.
    return prEmp + ", " + prCol + ", " + RecColS(prRefIni) + ", " + RecColS(prRefFim) + ", " + RecColS(prFuncao) +
           ", " + RecColS(prSindicato) + ", " + RecColS(prClasse) + ", " + RecColS(prFiltraADM) + ", " +
           RecColS(prFiltraRESC) + ", " + RecColS(prListaEstagiarios);
}

// Arguments of KRHF_SP_REL_RECIBO_RESCISAO2 from the company on.
std::string RecColArgsRecibo2(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim,
                              int prFuncao, int prSindicato, int prClasse, int prTipoFiltro, int prTipoFolha,
                              int prDtPgtoIni, int prDtPgtoFim) {
    // Shared by the ordinary receipt and by ValoresParaGRRF, so both read the same receipt rows
    // for the same filters. As in RecColArgsListaAdm, function comes before union and class, and
    // the caller supplies both parentheses.
    return prEmp + ", " + prCol + ", " + RecColS(prRefIni) + ", " + RecColS(prRefFim) + ", " + RecColS(prFuncao) +
           ", " + RecColS(prSindicato) + ", " + RecColS(prClasse) + ", " + RecColS(prTipoFiltro) + ", " +
           RecColS(prTipoFolha) + ", " + RecColS(prDtPgtoIni) + ", " + RecColS(prDtPgtoFim);
}

// A code the text inlines unquoted: a whole number, refused otherwise before any SQL.
std::string RecColInteiro(const std::string& prTexto, const char* prNome) {
    // The result is printed back from the parsed integer, so what enters the statement is that
    // number and never the typed text. The exception carries the field's label and the original
    // input, and it leaves the calling method before a query is opened.
    const std::string w = Trim(prTexto);
    int v = 0;
    if (!TryStrToInt(w, v)) throw EConvertError(std::string(prNome) + " inválido: " + prTexto);
    return RecColS(v);
}

// The situation procedure of the cash breakdown with its alias, for the month (month/day/year).
std::string RecColSituacaoMoedas(TSituacaoFuncionario prSit, const std::string& prPri, const std::string& prUlt) {
    // The two dates are quoted here once for the procedures that take first and last day;
    // SP_SOMENTE_DEMITIDOS takes the last day alone.
    const std::string pu = "'" + prPri + "', '" + prUlt + "'";
    switch (prSit) {
        // In each of these texts the alias has to stay the last word, with no space after it:
        // GetSQlRelCelulasMoedasCalculo cuts it out from the last space on.
        case tcSomenteAtivos: return "SP_SOMENTE_ATIVOS(" + pu + ") SOATIVOS";
        case tcSomenteDemitidos: return "SP_SOMENTE_DEMITIDOS('" + prUlt + "') SODEMIT";
        case tcSomenteAdmMes: return "SP_SOMENTE_ADMITIDOS_MES(" + pu + ") SOADMMES";
        case tcSomenteDemMes: return "SP_SOMENTE_DEMITIDOS_MES(" + pu + ") SODEMMES";
        case tcAtivosSemDemitidosMes: return "SP_ATIVOS_SEM_DEMITIDOS_MES(" + pu + ") ASDM";
        case tcAtivosSemDemComTransf: return "SP_ATI_SEM_DEM_COM_TRANSF(" + pu + ") ASDMT";
        case tcAtivosSemAfastMesInteiro: return "SP_ATI_SEM_AFAST_MES_INT(" + pu + ") ASAMI";
        case tcAfastadosMesInteiro: return "SP_AFASTADOS_MES_INTEIRO(" + pu + ") AMI";
        // An empty text means no filter by situation; the caller then leaves out its whole where
        // clause.
        default: return "";
    }
}

}  // namespace

// Two report models share one signature. Model 1 and above reads SP_KRH_REL_MOVIMENTACAO with the
// company condition and the initial reference only; the other filters do not reach that text. Zero
// or less reads KRH_SP_LISTAADM_RESC with the full set of filters. The result is true when the
// opened query has rows.
bool TRH_COLCONMGR::GetSQlRelMovimentacaoAdmRec(TComponent* /*prOwner*/, int /*prOrdemImpressao*/,
                                                const std::string& prEmpresas, const std::string& prColaboradores,
                                                int prRefIni, int prRefFim, int prSindicato, int prClasse,
                                                int prFuncao, int prFiltraADM, int prFiltraRESC,
                                                int prListaEstagiarios, int prModelo) {
    const std::string wEmp = RecColArgQualif(prEmpresas, "BDCODEMP", "COLCON.BDCODEMP");
    const std::string wCol = RecColArgQualif(prColaboradores, "BDCODCOL", "COLCON.BDCODCOL");
    std::string s;
    if (prModelo > 0) {
        // Takes the COLCON prefix off again, since this procedure is given the bare column:
        // 'COLCON.BDCODEMP = 1' goes back to 'BDCODEMP = 1'. With no company filter the argument
        // is still an unquoted null, merely upper-cased.
        s = "select *  from SP_KRH_REL_MOVIMENTACAO(" +
            StringReplace(UpperCase(wEmp), "COLCON.BDCODEMP", "BDCODEMP", rfReplaceAll) + "," + RecColS(prRefIni) +
            ")";
        // The final reference is not an argument of this model; it is handed to the manager
        // through this call instead.
        SetCompentencia(prRefFim);
        SalvaTextoArquivoProjeto("ListaADM_RESC_M1.sql", s);
    } else {
        s = "select * from KRH_SP_LISTAADM_RESC(" +
            RecColArgsListaAdm(wEmp, wCol, prRefIni, prRefFim, prFuncao, prSindicato, prClasse, prFiltraADM,
                               prFiltraRESC, prListaEstagiarios) +
            ")";
        SalvaTextoArquivoProjeto("ListaADM_RESC_M0.sql", s);
    }
    CommandText(s, 0);
    return !IsEmpty();
}

// Returns the statement without opening it, so the caller has to run it. Models are tested from
// the top down: 2 and above, then exactly 1, and all that remains, negatives included, falls to
// KRH_SP_LISTAADM_RESC.
std::string TRH_COLCONMGR::GetSQlRelMovimentacaoAdmRecString(
    TComponent* /*prOwner*/, int prOrdemImpressao, const std::string& prEmpresas, const std::string& prColaboradores,
    int prRefIni, int prRefFim, int prSindicato, int prClasse, int prFuncao, int prFiltraADM, int prFiltraRESC,
    int prListaEstagiarios, int prModelo, int prCodTPCC, const std::string& prFiltroCC) {
    std::string s;
    if (prModelo >= 2) {
        // Here the conditions go in as written, without the COLCON prefix, and a blank one arrives
        // as an empty quoted text and not as null. The print order is an argument too, so no order
        // by is added outside.
        s = "SELECT *   FROM SP_KRHF_MOVIMENTACAO_COL(" + RecColS(prRefIni) + ", " + RecColS(prRefFim) + ", " +
            QuotedStr(prEmpresas) + ", 1, " + RecColS(prOrdemImpressao) + ", " + QuotedStr(prColaboradores) + ", " +
            RecColS(prClasse) + ", " + RecColS(prFuncao) + ", " + RecColS(prSindicato) + ", " + RecColS(prCodTPCC) +
            ", " + RecColS(prListaEstagiarios) + ")";
        SalvaTextoArquivoProjeto("ListaADM_RESC_M2.sql", s);
        return s;
    }
    const std::string wEmp = RecColArgQualif(prEmpresas, "BDCODEMP", "COLCON.BDCODEMP");
    const std::string wCol = RecColArgQualif(prColaboradores, "BDCODCOL", "COLCON.BDCODCOL");
    if (prModelo == 1) {
        s = "select *  from SP_KRH_REL_MOVIMENTACAO(" +
            StringReplace(UpperCase(wEmp), "COLCON.BDCODEMP", "BDCODEMP", rfReplaceAll) + "," + RecColS(prRefIni) +
            ")";
        // Although this method only builds text, model 1 also changes the manager's state with
        // this call, so calling it is not free of side effects.
        SetCompentencia(prRefFim);
        SalvaTextoArquivoProjeto("ListaADM_RESC_M1.sql", s);
        return s;
    }
    // The type is a constant chosen once from the filter, not read from the rows: with
    // prFiltraRESC equal to 1 every row carries 'D' in bdtipo, with any other value every row
    // carries 'A'.
    const std::string wTipo = prFiltraRESC == 1 ? "'D'" : "'A'";
    // The cost-centre filter is appended after the shared argument list, which is why
    // RecColArgsListaAdm leaves the parenthesis open. A blank filter is sent as an empty quoted
    // text, not as null.
    s = "select KRH_SP_LISTAADM_RESC.*," + wTipo + " bdtipo  from KRH_SP_LISTAADM_RESC(" +
        RecColArgsListaAdm(wEmp, wCol, prRefIni, prRefFim, prFuncao, prSindicato, prClasse, prFiltraADM,
                           prFiltraRESC, prListaEstagiarios) +
        "," + QuotedStr(prFiltroCC) + ")";
    SalvaTextoArquivoProjeto("ListaADM_RESC_M0.sql", s);
    return s;
}

// Part of the filters travels as procedure arguments (situation, dates, grouping, model, company)
// and part as a where clause on the procedure's output (union, cost centre). A cost centre that is
// not a whole number raises EConvertError before the text is built.
bool TRH_COLCONMGR::GetSQlRelPrevisaoContratoExp(TComponent* /*prOwner*/, int prOrdemImpressao,
                                                 const std::string& prEmpresas, const std::string& /*prColaboradores*/,
                                                 const std::string& prCodCC, const std::string& prSindicato,
                                                 const TDateTime_QEV& prDataInicial, const TDateTime_QEV& prDataFinal,
                                                 int prModelo, TSituacaoFuncionario prSitCol, bool prAgrupaCC) {
    // prEmpresas is used here as a bare value, not as a condition, because the column and the
    // equals sign are added below. With "5" the first argument is 1 and the last is 'BDCODEMP =
    // 5'; when blank, the first is 0 and the last argument is omitted altogether.
    const std::string wEmp = Trim(prEmpresas);
    // The cost centre reaches the text unquoted: a whole number or nothing.
    const std::string wCC = Trim(prCodCC).empty() ? "" : RecColInteiro(prCodCC, "Centro de custo");
    std::string s = "select COL.* from SP_KRH_PREV_CONTRATO_EXP(";
    s += std::string(wEmp.empty() ? "0" : "1") + "," + RecColS(static_cast<int>(prSitCol)) + "," +
         QuotedStr(FormataData(prDataInicial.GetData(), YYYYMMDD_SEP)) + "," +
         QuotedStr(FormataData(prDataFinal.GetData(), YYYYMMDD_SEP)) + "," + (prAgrupaCC ? "1" : "0") + "," +
         RecColS(prModelo);
    if (!wEmp.empty()) s += "," + QuotedStr("BDCODEMP = " + wEmp);
    s += ") COL ";
    std::string w;
    // The union arrives as a complete condition on BDCODSINTRAB and only gains the COL prefix,
    // whereas the cost centre arrives as a code. With "BDCODSINTRAB = 3" and "7" the clause
    // becomes COL.BDCODSINTRAB = 3 and COL.BDCODTPCC = 7; with neither, no where is written.
    if (!Trim(prSindicato).empty())
        w = StringReplace(UpperCase(prSindicato), "BDCODSINTRAB", "COL.BDCODSINTRAB", rfReplaceAll);
    if (!wCC.empty()) w += (w.empty() ? "" : " and ") + std::string(" COL.BDCODTPCC = ") + wCC;
    if (!w.empty()) s += " where " + w;
    s += " order by COL.BDCODEMP";
    // The cost centre must sort directly after the company and before the person, so that the rows
    // of one centre stay together when the report groups by it.
    if (prAgrupaCC) s += ", COL.bdcodtpcc";
    s += prOrdemImpressao > 0 ? ", COL.BDNOMCOL, COL.BDCODCOL" : ", COL.BDCODCOL";
    SalvaTextoArquivoProjeto("PrevisaoContratoExp.sql", s);
    CommandText(s, 0);
    return !IsEmpty();
}

// A positive model selects KRHF_SP_REL_PREVIA_RESC, which is not given prTipoFiltro; zero or less
// selects KRHF_SP_REL_PREVIA_RESC2, which takes it as an extra last argument. The order by can use
// bare column names because the procedure is the statement's only source.
bool TRH_COLCONMGR::GetSQlRelReciboPreviaRescisao(TComponent* /*prOwner*/, int prOrdemImpressao, int prModelo,
                                                  const std::string& prEmpresas, const std::string& prColaboradores,
                                                  int prRefIni, int prRefFim, int prSindicato, int prClasse,
                                                  int prFuncao, int prTipoFiltro) {
    const std::string wArgs = RecColArgNulo(prEmpresas) + ", " + RecColArgNulo(prColaboradores) + ", " +
                              RecColS(prRefIni) + ", " + RecColS(prRefFim) + ", " + RecColS(prFuncao) + ", " +
                              RecColS(prSindicato) + ", " + RecColS(prClasse);
    std::string s = prModelo > 0 ? "select * from KRHF_SP_REL_PREVIA_RESC(" + wArgs + ")"
                                 : "select * from KRHF_SP_REL_PREVIA_RESC2(" + wArgs + ", " +
                                       RecColS(prTipoFiltro) + ")";
    s += " order by " + RecColOrdem(prOrdemImpressao);
    CommandText(s, 0);
    return !IsEmpty();
}

// Model 4 is delegated to ValoresParaGRRF; models 3, 0 and below read
// KRHF_SP_REL_RECIBO_RESCISAO2; the remaining numbers read KRHF_SP_REL_RECIBO_RESCISAO. prDataFim
// matters to model 4 alone, and prTipoFiltro and prWhere do not reach the last procedure.
bool TRH_COLCONMGR::GetSQlRelReciboRescisao(TComponent* /*prOwner*/, int prOrdemImpressao, int prModelo,
                                            const std::string& prEmpresas, const std::string& prColaboradores,
                                            int prRefIni, int prRefFim, int prSindicato, int prClasse, int prFuncao,
                                            int prTipoFiltro, int prTipoFolha, int prDtPgtoIni, int prDtPgtoFim,
                                            const std::string& prWhere, const std::string& prDataFim) {
    const std::string wEmp = RecColArgNulo(prEmpresas);
    const std::string wCol = RecColArgNulo(prColaboradores);
    const std::string wOrdem = RecColOrdem(prOrdemImpressao);
    if (prModelo == 4) {
        ValoresParaGRRF(wEmp, wCol, prRefIni, prRefFim, prSindicato, prClasse, prFuncao, prTipoFiltro, prTipoFolha,
                        prDtPgtoIni, prDtPgtoFim, prWhere, prDataFim, wOrdem);
        // ValoresParaGRRF has already opened its query on this same manager, so only the test for
        // rows is left to do.
        return !IsEmpty();
    }
    std::string s;
    if (prModelo <= 0 || prModelo == 3) {
        // prWhere is glued on as it stands between the call and the order by. It must therefore be
        // empty or bring its own where keyword.
        s = "select * from KRHF_SP_REL_RECIBO_RESCISAO2(" +
            RecColArgsRecibo2(wEmp, wCol, prRefIni, prRefFim, prFuncao, prSindicato, prClasse, prTipoFiltro,
                              prTipoFolha, prDtPgtoIni, prDtPgtoFim) +
            ")" + prWhere + " order by " + wOrdem;
        SalvaTextoArquivoProjeto("ReciboRescisao2.sql", s);
    } else {
        s = "select * from KRHF_SP_REL_RECIBO_RESCISAO(" + wEmp + ", " + wCol + ", " + RecColS(prRefIni) + ", " +
            RecColS(prRefFim) + ", " + RecColS(prFuncao) + ", " + RecColS(prSindicato) + ", " + RecColS(prClasse) +
            ", " + RecColS(prTipoFolha) + ", " + RecColS(prDtPgtoIni) + ", " + RecColS(prDtPgtoFim) + ")" +
            " order by " + wOrdem;
        SalvaTextoArquivoProjeto("ReciboRescisao.sql", s);
    }
    CommandText(s, 0);
    return !IsEmpty();
}

// Joins three sources: the receipt procedure as R, a view with the person's data as REL01 and a
// procedure with the computed amounts as vg. It opens the query itself and returns nothing; the
// caller checks for rows. prEmp and prCol must come already quoted or null, and prOrdem without
// prefixes.
void TRH_COLCONMGR::ValoresParaGRRF(const std::string& prEmp, const std::string& prCol, int prRefIni, int prRefFim,
                                    int prSindicato, int prClasse, int prFuncao, int prTipoFiltro, int prTipoFolha,
                                    int prDtPgtoIni, int prDtPgtoFim, const std::string& prWhere,
                                    const std::string& prDataFim, const std::string& prOrdem) {
    // Payroll type 1 switches the view, the values procedure and part of the column list together.
    // The three choices have to stay in step, since each values procedure is read with its own
    // columns.
    const bool wComplementar = prTipoFolha == 1;
    // R.* already brings BDCODEMP and BDCODCOL, so the view's columns of the same name get the
    // GRRF suffix; without it the result would hold two fields under one name and a lookup by name
    // would be ambiguous.
    std::string s =
        "select R.*, REL01.BDCODEMP BDCODEMPGRRF, REL01.BDCODCOL BDCODCOLGRRF, REL01.BDREFFN, REL01.BDNOMCOL "
        "BDNOMCOLGRRF, REL01.BDDATANASCCOL, REL01.BDDATAADMCOL, REL01.BDPISCOL, REL01.BDCPFCOL, "
        "REL01.BDCATEGORIACOL, REL01.BDDESCCATEGORIA, REL01.BDSALDOFGTS, REL01.BDDATARESCISAO BDDATARESCGRRF, "
        "REL01.BDDIASINDENIZADOS, REL01.BDDIASTRABALHADOS, REL01.BDPROJECAOAVISO, REL01.BDDATANOTIF "
        "BDDATANOTIFICACAO, REL01.BDCALCFGTSMESANT, REL01.BDDATAAVPREVIO BDDATAAVISO, REL01.BDAVPREPRES "
        "BDTIPOAVISO, REL01.BDCODSEFMFG BDCODMOVSEFIP, REL01.BDDESCMFG BDDESCMOVSEFIP, REL01.BDMULTAPRES, "
        "REL01.BDMULTA10PRES, REL01.BDPERCMULTAFGTS, REL01.BDPERCMULTAFGTSCS, vg.BDBFGTSMESANT BDBASEFGTSMESANT, "
        "vg.BDFGTSMESANT, vg.BDBFGTSMES BDBASEFGTSMES, vg.BDFGTSMES, vg.BDSALDO, vg.BDFGTS40 BDMULTA40, "
        "vg.BDFGTS10 BDCONTRIB10, vg.BDTOTAL, ";
    // BDFGTSMESSEFIP exists in both variants, as a constant 0 outside the complementary one, so a
    // layout can bind to it either way. The base of the 13th does not: it is BDBASEFGTS13 in one
    // and BDBFGTSMES13 in the other.
    s += wComplementar ? "vg.BDFGTSMESSEFIP, vg.BDBASEFGTS13, " : "0 as BDFGTSMESSEFIP, vg.BDBFGTSMES13, ";
    s += "vg.BDFGTS13, vg.BDPOSSUIDATAFGTSDIGITAL from KRHF_SP_REL_RECIBO_RESCISAO2(" +
         RecColArgsRecibo2(prEmp, prCol, prRefIni, prRefFim, prFuncao, prSindicato, prClasse, prTipoFiltro,
                           prTipoFolha, prDtPgtoIni, prDtPgtoFim) +
         ") R ";
    // The values procedure takes the receipt's and the view's columns: left-joined, so that the
    // engine reads them before it (an inner join may run the procedure first and fail to open).
    if (wComplementar) {
        // Without a final date each row uses its own payment date from the receipt; with one, the
        // same quoted date is applied to all rows.
        const std::string wData = Trim(prDataFim).empty() ? "R.BDDATAPAGRESCISAO" : QuotedStr(Trim(prDataFim));
        // The view is inner-joined, so a receipt with no matching view row drops out, while a
        // receipt with no computed amounts stays with nulls in the vg columns. rel01.bdcodtipofc
        // is an argument of the values procedure, so the view must be joined before it.
        s += "join VWRH_DADOS_REL_GRRF_FC REL01 on REL01.BDCODEMP = R.BDCODEMP and REL01.BDCODCOL = R.BDCODCOL "
             "and REL01.BDREFFN = R.BDREF "
             "left join KRHF_EMP_VAL_GRRF_FC(R.BDCODEMP, R.BDCODCOL, R.BDREF, " + wData +
             ", rel01.bdcodtipofc) vg on vg.BDCODEMP = R.BDCODEMP and vg.BDCODCOL = R.BDCODCOL ";
    } else {
        // This variant turns the receipt's payment date into a date through SP_PARSE_DATE, row by
        // row, and passes the payroll type where the other passes the view's bdcodtipofc.
        // prDataFim has no effect on this path.
        s += "join VWRH_DADOS_REL_GRRF REL01 on REL01.BDCODEMP = R.BDCODEMP and REL01.BDCODCOL = R.BDCODCOL "
             "and REL01.BDREFFN = R.BDREF "
             "left join KRHF_EMP_VAL_GRRF(R.BDCODEMP, R.BDCODCOL, R.BDREF, (select BDDATA from "
             "SP_PARSE_DATE(R.BDDATAPAGRESCISAO, 'YYYYMM')), " + RecColS(prTipoFolha) +
             ") vg on vg.BDCODEMP = R.BDCODEMP and vg.BDCODCOL = R.BDCODCOL ";
    }
    // R, REL01 and vg all have BDCODEMP and BDCODCOL, so a bare name in the order would be
    // ambiguous: " BDCODEMP, BDCODCOL " becomes " R.BDCODEMP, R.BDCODCOL ". prWhere gets no such
    // treatment, so its shared columns must come prefixed.
    s += prWhere + " order by " + StringReplace(prOrdem, "BD", "R.BD", rfReplaceAll);
    SalvaTextoArquivoProjeto("ReciboRescisaoGRRF.sql", s);
    CommandText(s, 0);
}

bool TRH_COLCONMGR::GetSQlRelDeclaracaoRendimentos(TComponent* /*prOwner*/, int prOrdemImpressao,
                                                   const std::string& prEmpresas, const std::string& prColaboradores,
                                                   int prAnoBase, int prSindicato, int prClasse, int prFuncao) {
    // The base year is widened to a range of references by appending the month as text: 2023 gives
    // 202301 and 202312. This works only because the year is turned into text before the months
    // are joined to it.
    const std::string s = "select * from SP_KRHF_DECLARACAO_DOMESTICO(" + RecColArgNulo(prEmpresas) + ", " +
                          RecColArgNulo(prColaboradores) + ", " + RecColS(prAnoBase) + "01, " + RecColS(prAnoBase) +
                          "12, " + RecColS(prFuncao) + ", " + RecColS(prSindicato) + ", " + RecColS(prClasse) +
                          ") order by " + (prOrdemImpressao > 0 ? " BDCODEMP, BDNOMCOL " : " BDCODEMP, BDCODCOL ");
    CommandText(s, 0);
    return !IsEmpty();
}

bool TRH_COLCONMGR::GetSQlRelDeclaracaoRendimentosDomesticos(
    TComponent* /*prOwner*/, const std::string& prEmpresas, const std::string& prColaboradores,
    const std::string& prDataEmissao, const std::string& prAnoBase, const std::string& prTomador,
    const std::string& prClasse, const std::string& prSindicato, const std::string& prFuncao, int prOrdemImpressao,
    int prSituacao) {
    // The base year reaches the text unquoted: a whole number, refused otherwise.
    const std::string wAno = RecColInteiro(prAnoBase, "Ano base");
    // The order is an argument of the procedure here, so the column name is sent as a quoted text
    // and the statement has no order by of its own.
    const std::string wOrdem = prOrdemImpressao > 0 ? "'BDNOMCOL '" : "'BDCODCOL '";
    // A negative situation and situation 1 are both sent as null; 0, 2 and above are sent as the
    // number itself.
    const std::string wSit = (prSituacao < 0 || prSituacao == 1) ? " null " : RecColS(prSituacao);
    // The conditions travel inside quotes: through the quoting helper, so an apostrophe stays text.
    const std::string s = "select * from SP_KRHF_DECLARACAO_DOMESTICO(" + QuotedStr(prEmpresas) + ", " +
                          QuotedStr(prColaboradores) + ", " + wAno + ", " + RecColArgNulo(prTomador) + ", " +
                          RecColArgNulo(prSindicato) + ", " + RecColArgNulo(prClasse) + ", " +
                          RecColArgNulo(prFuncao) + ", " + wOrdem + ", " + RecColArgNulo(prDataEmissao) + ", " +
                          wSit + ")";
    CommandText(s, 0);
    return !IsEmpty();
}

bool TRH_COLCONMGR::GetSQlRelVerbasAssociadas(TComponent* /*prOwner*/, int prOrdemRel, int prTipoVerba,
                                              const std::string& prEmpresas, const std::string& prColaboradores,
                                              int prRef, int /*prSindicato*/, int /*prClasse*/, int /*prFuncao*/,
                                              bool prSomenteAtivas) {
    std::string s = "SELECT * FROM KRHF_SP_UNION_VERBAS_SIM_NAO_2(" + RecColArgNulo(prEmpresas) + "," +
                    RecColArgNulo(prColaboradores) + ",null ,'01/01/1900',";
    // The range begins in 1900 and its end decides the filter: the last day of prRef when only
    // active items are wanted, or a date in the year 3000 that in practice leaves the end open.
    // Both ends are written month/day/year.
    s += prSomenteAtivas ? QuotedStr(TReferencia_QEV(nullptr, prRef).GetUltDiaToStr(MMDDYYYY_SEP))
                         : std::string("'12/31/3000'");
    s += ",null ,";
    // The choice is shifted by one against the stored flag: 0 or less means no filter and sends
    // null, 1 sends 't.bdsimnao = 0' and 2 sends 't.bdsimnao = 1'. The alias t is not defined in
    // this statement, so it has to be resolved inside the procedure.
    s += prTipoVerba > 0 ? QuotedStr("t.bdsimnao = " + RecColS(prTipoVerba - 1)) + ")" : std::string("null)");
    s += prOrdemRel > 0 ? "order by bdcodemp, bdnomcol, bdsimnao, bdcodver "
                        : "order by bdcodemp, bdcodcol, bdsimnao, bdcodver ";
    CommandText(s, 0);
    return !IsEmpty();
}

// Builds the text only and leaves the manager's reference and cursor alone;
// GetSQlRelVerbasAssociadas2 sets the one and opens the other.
std::string TRH_COLCONMGR::GetSQlRelVerbasAssociadas2Sql(const std::string& prEmpresas,
                                                         const std::string& prColaboradores,
                                                         const std::string& prSindicato, const std::string& prClasse,
                                                         const std::string& prFuncao, int prRef,
                                                         TTipoComboOrdenacao prOrdemRel,
                                                         TSituacaoFuncionario prSituacao) {
    TReferencia_QEV wRef(nullptr, prRef);
    // The upper-cased copy of the name exists for sorting, so that upper and lower case do not
    // separate names in the alphabetical order.
    std::string s =
        "select COL.BDCODEMP, COL.BDCODCOL, COL.BDNOMCOL, UPPER(COL.BDNOMCOL) bdnomeordem, COLCON_VINC.BDCODCLA, "
        "COL_VINC.BDCODSINTRAB, COL_VINCDIA.BDCODPLAFUC, COL_VINCDIA.BDCODTFUC from VW_KRH_EMP_TCOLCON_CAD COL ";
    // The situation filter comes as join text tied to COL's company and collaborator, so it has to
    // stand here, after the from and before the where. The dates limit it to the first and last
    // day of prRef.
    s += GetJoinFiltroColaboradores(prSituacao, wRef.GetPriDiaToStr(MMDDYYYY_SEP), wRef.GetUltDiaToStr(MMDDYYYY_SEP),
                                    "Y", "COL", "BDCODEMP", "BDCODCOL", "");
    // Left joins keep a person who has no row in one of these views, but only while no filter
    // touches that view: a where condition on, say, COL_VINC.BDCODSINTRAB fails on null and
    // removes the person.
    s += " left join VW_KRH_EMP_TCOLCON_VINC COLCON_VINC on COLCON_VINC.BDCODEMP = COL.BDCODEMP and "
         "COLCON_VINC.BDCODCOL = COL.BDCODCOL "
         "left join VW_KRH_EMP_TCOL_VINC COL_VINC on COL_VINC.BDCODEMP = COL.BDCODEMP and "
         "COL_VINC.BDCODCOL = COL.BDCODCOL "
         "left join VW_KRH_EMP_TCOL_VINCDIA COL_VINCDIA on COL_VINCDIA.BDCODEMP = COL.BDCODEMP and "
         "COL_VINCDIA.BDCODCOL = COL.BDCODCOL ";
    std::string w;
    // Skips a blank condition, so "and" is written only between two conditions that are really
    // there. Upper-casing lets the column be found however the caller typed it, but it also
    // changes the literals inside the condition.
    const auto wAdd = [&w](const std::string& prCond, const char* prCampo, const char* prNovo) {
        if (Trim(prCond).empty()) return;
        w += (w.empty() ? "" : " and ") + QualificaCampoExterno(UpperCase(prCond), prCampo, prNovo);
    };
    wAdd(prEmpresas, "BDCODEMP", "COL.BDCODEMP");
    wAdd(prColaboradores, "BDCODCOL", "COL.BDCODCOL");
    wAdd(prSindicato, "BDCODSINTRAB", "COL_VINC.BDCODSINTRAB");
    wAdd(prClasse, "BDCODCLA", "COLCON_VINC.BDCODCLA");
    wAdd(prFuncao, "BDCODTFUC", "COL_VINCDIA.BDCODTFUC");
    if (!w.empty()) s += " where " + w;
    // Any order other than coAlfabetica falls back to the code. The code also closes the
    // alphabetical order, so people with equal names keep a stable place.
    s += prOrdemRel == coAlfabetica ? " order by COL.BDCODEMP,bdnomeordem,COL.BDCODCOL "
                                    : " order by COL.BDCODEMP,COL.BDCODCOL ";
    return s;
}

bool TRH_COLCONMGR::GetSQlRelVerbasAssociadas2(const std::string& prEmpresas, const std::string& prColaboradores,
                                               const std::string& prSindicato, const std::string& prClasse,
                                               const std::string& prFuncao, int prRef,
                                               TTipoComboOrdenacao prOrdemRel, TSituacaoFuncionario prSituacao) {
    const std::string s = GetSQlRelVerbasAssociadas2Sql(prEmpresas, prColaboradores, prSindicato, prClasse,
                                                        prFuncao, prRef, prOrdemRel, prSituacao);
    // Comes before the query is opened, so the manager already holds this report's reference when
    // the rows are read.
    SetCompentencia(prRef);
    CommandText(s, 0);
    // Right after opening, the cursor stands on the first row, so not being at the end means that
    // there is at least one.
    return !Eof();
}

bool TRH_COLCONMGR::GetSQlRelCelulasMoedasCab(TComponent* /*prOwner*/, const std::string& prPlanoMoeda,
                                              const std::string& prTipoNota) {
    // Both codes are inlined unquoted: whole numbers only, refused before any SQL.
    const std::string wPlano = RecColInteiro(prPlanoMoeda, "Plano de moedas");
    const std::string wTipo = RecColInteiro(prTipoNota, "Tipo de nota");
    CommandText("select * from TNOTAS where BDCODIND = " + wPlano + " and BDTIPONOTAS = " + wTipo, 0);
    return !IsEmpty();
}

// Gives the net pay to be split into notes and coins, one row per person when prModelo is positive
// and one per company otherwise. The select list, the group by and the order by change together
// with that choice.
bool TRH_COLCONMGR::GetSQlRelCelulasMoedasCalculo(TComponent* /*prOwner*/, int prModelo,
                                                  const std::string& prEmpresas, const std::string& prColaboradores,
                                                  int prRef, const TParametrosRelatorio_RH& prParams) {
    const bool wPorColaborador = prModelo > 0;
    const int wOrdem = static_cast<int>(prParams.GetOrdemImpressao());
    std::string s = "select folhas.BDCODEMP, folhas.BDNOMEMP, ";
    if (wPorColaborador) s += "folhas.BDCODCOL, folhas.BDNOMCOL, ";
    // Net pay is the group's earnings minus its deductions: 1000 and 200 earned with 150 deducted
    // give 1050. The company data is left-joined, so a company without it still appears; a company
    // returned twice by SP_CONSULTAEMPRESAS would double its sums.
    s += "empresas.BDCNPJEMP, empresas.bdieemp, SUM(BDPROVENTO) - SUM(BDDESCONTO) BDLIQUIDO from "
         "KRHF_SP_CONS_CALC_FOLHANORMAL(" + RecColArgNulo(prEmpresas) + ", " + RecColArgNulo(prColaboradores) + ", " +
         RecColS(prRef) + ") folhas left join SP_CONSULTAEMPRESAS(null, null, null) empresas on "
         "empresas.BDCODEMP = folhas.BDCODEMP ";
    TReferencia_QEV wRef(nullptr, prRef);
    const std::string wSit = RecColSituacaoMoedas(prParams.GetSitColaborador(), wRef.GetPriDiaToStr(MMDDYYYY_SEP),
                                                  wRef.GetUltDiaToStr(MMDDYYYY_SEP));
    if (!wSit.empty()) {
        // Takes what follows the last space, so "SP_SOMENTE_DEMITIDOS('01/31/2024') SODEMIT"
        // yields SODEMIT, which then prefixes the columns below.
        const std::string wAlias = wSit.substr(wSit.rfind(' ') + 1);
        // An exists test lets a payroll row through once, however many rows the situation
        // procedure returns for the person; a join would repeat the row and inflate the sums.
        s += " where exists(select " + wAlias + ".BDCODEMP, " + wAlias + ".BDCODCOL from " + wSit + " where " +
             wAlias + ".BDCODEMP = folhas.BDCODEMP and " + wAlias + ".BDCODCOL = folhas.BDCODCOL) ";
    }
    if (wPorColaborador) {
        // Each selected column outside the sums must be repeated here, or the database rejects the
        // statement. A column added to the select above has to be added to this list as well.
        s += " group by folhas.BDCODEMP, folhas.BDNOMEMP, folhas.BDCODCOL, folhas.BDNOMCOL, empresas.BDCNPJEMP, "
             "empresas.bdieemp ";
        // Only 0 (by code) and 1 (by name) produce an order by; with any other value the rows come
        // in no guaranteed order.
        if (wOrdem == 0) s += " order by folhas.BDCODEMP, folhas.BDCODCOL ";
        else if (wOrdem == 1)
            s += " order by UPPER(folhas.BDNOMEMP), folhas.BDCODEMP, UPPER(folhas.BDNOMCOL), folhas.BDCODCOL ";
    } else {
        // Without the collaborator columns the same sums collapse to a single total per company,
        // which is why the name order below has no person in it.
        s += " group by folhas.BDCODEMP, folhas.BDNOMEMP, empresas.BDCNPJEMP, empresas.bdieemp ";
        if (wOrdem == 0) s += " order by folhas.BDCODEMP ";
        else if (wOrdem == 1) s += " order by UPPER(folhas.BDNOMEMP), folhas.BDCODEMP ";
    }
    CommandText(s, 0);
    return !Eof();
}

}  // namespace ondrel
