/*
 * Builds the SQL that reads employee terminations and opens it on the manager's own dataset. The
 * kind held by the manager picks the table and, for a preview, the PREV ending of the termination
 * columns, though several methods read the final table whatever the kind. Methods that return bool
 * mostly open a narrow select and tell whether it brought a row, while the void ones just leave
 * the rows open for the getters. As they share one dataset, a new select replaces the rows of the
 * one before. The SearchKey methods open nothing and need a fitting select to be open already.
 */
#include "terminations/uRescisaoDBMGR.h"

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uReferencia_QEV.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

namespace {

const char* const kTabelaFinal = "KRH_EMP_TRESCISAO";
const char* const kTabelaPrevia = "KRH_EMP_TRESCISAO_PREVIA";

// The setting's columns every calculation select brings, in their order.
const char* const kColunasPresc =
    "PRESC.BDCODMFG, PRESC.BDCODSAQUE, PRESC.BDCODMRAIS, PRESC.BDCODMCAG, PRESC.BDDESCPRES, PRESC.BDINIPRES, "
    "PRESC.BDJCPRES, PRESC.BDAVPREPRES, PRESC.BDGRRFPRES, PRESC.BDESTPRES, PRESC.BDINDFER13, "
    "PRESC.BDTERMCONTRPRES, PRESC.BDMULTAPRES, PRESC.BDDIASAVPREPRES, PRESC.BDDIASPAGPRES, PRESC.BDCODHNET, "
    "PRESC.BDMULTA10PRES, PRESC.BDPERCMULTAFGTS, PRESC.BDPERCMULTAFGTSCS, PRESC.BDCODMOTESRESC";

std::string I(int v) { return IntToStr(v); }
// First day of month prRef as a quoted literal, ready to be compared with a date column: 202403
// gives March 1, 2024. UltDia is its counterpart for the last day of the month.
std::string PriDia(int prRef) { return QuotedStr(TReferencia_QEV(nullptr, prRef).GetPriDiaToStr(MMDDYYYY_SEP)); }
std::string UltDia(int prRef) { return QuotedStr(TReferencia_QEV(nullptr, prRef).GetUltDiaToStr(MMDDYYYY_SEP)); }
// A filter made only of blanks counts as no filter; joined on with " and " it would leave a
// condition without content and break the statement.
bool Vazio(const std::string& s) { return Trim(s).empty(); }
// A company filter onto the alias, and an employee filter by a plain replacement.
std::string QualEmp(const std::string& prFiltro, const std::string& prAlias) {
    // The selects join tables that have a BDCODEMP of their own, so the bare name would be
    // ambiguous. The alias given here must be the one the calling builder uses in its from clause,
    // for example RESC or RESCCOL.
    return AnsiReplaceStrEmpresa(prFiltro, "BDCODEMP", prAlias + ".BDCODEMP");
}
std::string QualCol(const std::string& prFiltro, const std::string& prAlias) {
    return QualificaCampoExterno(prFiltro, "BDCODCOL", prAlias + ".BDCODCOL");
}
// The yyyymm of a date column, as the statements compute it.
std::string MesDe(const std::string& prColuna) {
    // Works on the yyyy-mm-dd text of the date: characters 1 to 4 are the year and 6 to 7 the
    // month, so 2024-03-15 gives '2024' || '03' and then the integer 202403. That makes it
    // comparable with the month parameters. A null date gives null, which fails a comparison, so
    // callers handle null on their own where it matters.
    return "CAST((SUBSTRING(CAST(" + prColuna + " AS VARCHAR(10)) FROM 1 FOR 4)||SUBSTRING(CAST(" + prColuna +
           " AS VARCHAR(10)) FROM 6 FOR 2)) AS INTEGER)";
}

}  // namespace

// Defined here and not in the header because the header only forward-declares TStringList, and
// destroying the unique_ptr that holds it needs the complete type.
TRescisaoMGR::~TRescisaoMGR() = default;

// ---------------------------------------------------------------- factories and kind

TRescisaoMGR* TRescisaoMGR::CreateMgr(TComponent* prOwner, TTipoRescisaoCalculo prTipoRescisao, bool prCad,
                                      bool prIntegracao) {
    const std::string wModulo = familia_rh::ModuloEmpresa(prCad);
    TRescisaoMGR* m;
    // Integration is tested before the kind, so with prIntegracao the final table is bound
    // whatever prTipoRescisao says.
    if (prIntegracao)
        m = familia_rh::CriaMgr<TRescisaoMGR>(prOwner, wModulo, "tbRescisao", kTabelaFinal, tpIntegracao);
    else if (prTipoRescisao == trcPrevia)
        m = familia_rh::CriaMgr<TRescisaoMGR>(prOwner, wModulo, "tbRescisaoPrevia", kTabelaPrevia, tpTable);
    else
        m = familia_rh::CriaMgr<TRescisaoMGR>(prOwner, wModulo, "tbRescisao", kTabelaFinal, tpTable);
    // Set after the manager is made, because Inicializa puts the kind back to trcNormal. From here
    // on the kind decides what Previa() and Tabela() answer.
    m->SetTipoRescisao(prTipoRescisao);
    return m;
}

// Binds the same final table as CreateMgr does, under the separate name tbRescisao_Tomador; the
// kind plays no part in which table is bound here.
TRescisaoMGR* TRescisaoMGR::CreateTomadorMgr(TComponent* prOwner, TTipoRescisaoCalculo prTipoRescisao, bool prCad) {
    TRescisaoMGR* m = familia_rh::CriaMgr<TRescisaoMGR>(prOwner, familia_rh::ModuloEmpresa(prCad),
                                                         "tbRescisao_Tomador", kTabelaFinal, tpTable);
    m->SetTipoRescisao(prTipoRescisao);
    return m;
}

// Puts the manager in its starting state, whatever the base class returns, and hands that result
// on. ColsImportados() gives null until this has run. A second call replaces the list, so a
// pointer taken earlier must not be kept across it.
bool TRescisaoMGR::Inicializa() {
    const bool wResult = TRescisao::Inicializa();
    FTipoRescisao = trcNormal;
    FColsImportados = std::make_unique<TStringList>();
    return wResult;
}

// Worked out from the kind on every call, so a SetTipoRescisao between two selects moves the next
// one to the other table while the rows already open stay as they are.
std::string TRescisaoMGR::Tabela() const { return Previa() ? kTabelaPrevia : kTabelaFinal; }

// Opens the select in place of the rows open before and tells whether it found a row. The bool
// methods rest on this, so after a true result the getters can read the row found.
bool TRescisaoMGR::Abre(const std::string& prSQL) {
    CommandText(prSQL, 0);
    return !IsEmpty();
}

bool TRescisaoMGR::GetIsRescisao() {
    // Only the value 1 marks a transfer; null counts as a termination, which covers a setting that
    // never had the type filled in. BDTIPOMOV must be in the open select: ColunasCalculo and
    // ColunasIndividuais bring it, Select_LancaRescisao does not.
    TField& f = FN("BDTIPOMOV");
    return f.IsNull() || f.AsInteger() != 1;
}

std::string TRescisaoMGR::GetDataRescisao_String() { return DateToStr(GetDATARESCISAO()); }

// ---------------------------------------------------------------- single employee and consultation

bool TRescisaoMGR::Search_Calc(int prEmp, int prCol) {
    // No month condition here: a termination of the employee counts whatever its date, in the
    // table of the current kind.
    return Abre("select * from " + Tabela() + " where BDCODEMP = " + I(prEmp) + " and BDCODCOL = " + I(prCol));
}

bool TRescisaoMGR::SearchCol(int prCodEmp, int prCodCol) {
    return SearchKey("bdCODEMP;BDCODCOL", {Variant(prCodEmp), Variant(prCodCol)});
}

bool TRescisaoMGR::ExisteColaboradorDemitidoMes(int prRef) {
    // A preview is looked up by its own month only; the preview selects bring BDREFPROJECAOAVISO
    // as a constant 0, so a second search on it could find nothing.
    if (Previa()) return SearchKey("BDREFRESCISAOPREV", {Variant(prRef)});
    // The second search runs only when the first finds nothing. A termination of 202403 with its
    // notice projected into 202404 is therefore found for both months.
    return SearchKey("BDREFRESCISAO", {Variant(prRef)}) || SearchKey("BDREFPROJECAOAVISO", {Variant(prRef)});
}

void TRescisaoMGR::getConsultaRescisoes(const std::string& prEmp, const std::string& prCol) {
    // Ending added to the termination columns so that one text serves both tables: BDDATAHOM is
    // read as BDDATAHOMPREV for a preview. Keys such as BDCODEMP, BDCODCOL and BDCODPRES carry the
    // same name in both and stay without it.
    const std::string p = Previa() ? "PREV" : "";
    std::string sql =
        "select RESC.BDCODEMP, EMP.BDNOMEMP, RESC.BDCODCOL, COLCAD.BDNOMCOL, RESC.BDDATANOTIF" + p +
        ",RESC.BDCODPRES, PRESC.BDDESCPRES, RESC.BDDATARESCISAO" + p + ", RESC.BDPROJECAOAVISO" + p +
        ", RESC.BDDIASINDENIZADOS" + p + ", RESC.BDDIASTRABALHADOS" + p + ", RESC.BDDATAAVPREVIO" + p +
        ", RESC.BDDATAHOM" + p + ", RESC.BDDATAPAGRESCISAO" + p + ", RESC.BDSALDOFGTS" + p +
        ", RESC.BDBASEMULTAFGTS" + p + ", RESC.BDCALCFGTSMESANT" + p + ", RESC.BDMAIORREMUNERACAO" + p +
        ", RESC.BDCHAVEINDENTIFICACAO" + p + ", RESC.BDDATAPAGGRFC" + p + ", RESC.BDREPOSICAOVAGA" + p +
        ", RESC.BDDATADISSIDIO" + p + ", RESC.BDDESCANSOINDENIZADO" + p + ", RESC.BDDISPAVPREVRESC" + p +
        ", COLADM.BDTIPOADMCOL, RESC.BDINDPENALIM" + p + ", RESC.BDPERFGTSRESC" + p + ", RESC.BDVALFGTSRESC" + p +
        ", RESC.BDRESCISAOGERRT" + p + ", RESC.BDINFOPROCESSOGERADONART" + p +
        ", RESC.BDCREDTRABGUIAMENSAL from " + Tabela() +
        " RESC left outer join VW_KRH_EMP_TCOL_ADM COLADM on (COLADM.BDCODEMP = RESC.BDCODEMP and COLADM.BDCODCOL = "
        "RESC.BDCODCOL) left outer join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = RESC.BDCODEMP) left outer join "
        "VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = RESC.BDCODEMP and COLCAD.BDCODCOL = RESC.BDCODCOL) left "
        "outer join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = RESC.BDCODPRES) ";
    // Keeps settings whose type is 0 or null, and through the left join also terminations whose
    // setting is not found, since all their PRESC columns are null. It is always present, so the
    // filters below can each start with " and ".
    sql += " where COALESCE(PRESC.BDTIPOMOV, 0) = 0 ";
    // Both filters go in exactly as given, so the caller has to write them with an alias such as
    // RESC; BDCODEMP and BDCODCOL exist in more than one of the joined sources.
    if (!Vazio(prEmp)) sql += " and " + prEmp;
    if (!Vazio(prCol)) sql += " and " + prCol;
    sql += " order by RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES, RESC.BDDATARESCISAO" + p;
    // Runs before the select is opened, because the month it sets is session state that the select
    // itself does not mention. The month comes from GetRefMicro and not from the caller.
    CommandText("execute procedure sp_seta_competencia(" + I(GetRefMicro()) + ", null, null)", 1);
    CommandText(sql, 0);
}

bool TRescisaoMGR::GetSelectReciboRescisao(int prEmp, int prCol, int prRefIni, int prRefFim) {
    const std::string wRef = Previa() ? "BDREFRESCISAOPREV" : "BDREFRESCISAO";
    // Both ends of the range are included: 202401 to 202403 accepts terminations of January,
    // February and March. The same month twice asks for that month alone.
    return Abre("select BDCODEMP from " + Tabela() + " where BDCODEMP = " + I(prEmp) + " and " + "BDCODCOL" +
                " = " + I(prCol) + " and " + wRef + " >= " + I(prRefIni) + " and " + wRef + " <= " + I(prRefFim));
}

bool TRescisaoMGR::Get_Select_CalculoFolhaComp(int prEmp, int prCol) {
    // Reads the final table for every kind. The inner join leaves out a termination whose setting
    // does not exist, and a null BDGRRFPRES arrives as 0, so the reader needs no null check on it.
    return Abre("select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDATARESCISAO, COALESCE(PRES.BDGRRFPRES, 0) BDGRRFPRES "
                "from KRH_EMP_TRESCISAO RESC join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = RESC.BDCODPRES) "
                "where RESC.BDCODEMP = " +
                I(prEmp) + " and RESC.BDCODCOL = " + I(prCol));
}

void TRescisaoMGR::Select_LancaRescisao(int prEmp, int prCol, int prRef) {
    std::string sql;
    // The two branches name their columns in full. The preview one brings a constant 0 as
    // BDREFPROJECAOAVISO, so code that reads this column finds it for both kinds.
    if (Previa())
        sql = "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDIASINDENIZADOSPREV, RESC.BDDIASTRABALHADOSPREV, "
              "RESC.BDPROJECAOAVISOPREV, RESC.BDDATANOTIFPREV, RESC.BDDATARESCISAOPREV, RESC.BDCODPRES, "
              "RESC.BDDATAAVPREVIOPREV, RESC.BDDATAHOMPREV, RESC.BDDATAPAGRESCISAOPREV, RESC.BDSALDOFGTSPREV, "
              "RESC.BDCALCFGTSMESANTPREV, RESC.BDMAIORREMUNERACAOPREV, RESC.BDDATAPAGGRFCPREV, "
              "RESC.BDREPOSICAOVAGAPREV, RESC.BDDISSIDIOPREV, RESC.BDVALFGTSRESCPREV, RESC.BDDATADISSIDIOPREV, "
              "RESC.BDDESCANSOINDENIZADOPREV, RESC.BDREFRESCISAOPREV, RESC.BDDISPAVPREVRESCPREV, "
              "RESC.BDNOVOEMPRESCPREV, RESC.BDPERTRCTRESCPREV, RESC.BDINDPENALIMPREV, RESC.BDBASEMULTAFGTSPREV, "
              "RESC.BDORIGEMVALFGTSPREV, RESC.BDPERFGTSRESCPREV, PRESC.BDCODMFG, PRESC.BDCODSAQUE, "
              "PRESC.BDCODMRAIS, PRESC.BDCODMCAG, PRESC.BDDESCPRES, PRESC.BDINIPRES, PRESC.BDJCPRES, "
              "PRESC.BDAVPREPRES, 0 BDREFPROJECAOAVISO, PRESC.BDGRRFPRES, PRESC.BDESTPRES, PRESC.BDINDFER13, "
              "PRESC.BDTERMCONTRPRES, PRESC.BDMULTAPRES, PRESC.BDDIASAVPREPRES, PRESC.BDDIASPAGPRES, "
              "PRESC.BDCODHNET, PRESC.BDMULTA10PRES, PRESC.BDPERCMULTAFGTS, PRESC.BDPERCMULTAFGTSCS, "
              "PRESC.BDCODMOTESRESC from KRH_EMP_TRESCISAO_PREVIA RESC, KRH_BASE_TPREPRESC PRESC ";
    else
        sql = "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDIASINDENIZADOS, RESC.BDDIASTRABALHADOS, "
              "RESC.BDPROJECAOAVISO, RESC.BDDATANOTIF, RESC.BDDATARESCISAO, RESC.BDCODPRES, RESC.BDDATAAVPREVIO, "
              "RESC.BDDATAHOM, RESC.BDDATAPAGRESCISAO, RESC.BDSALDOFGTS, RESC.BDCALCFGTSMESANT, "
              "RESC.BDMAIORREMUNERACAO, RESC.BDDATAPAGGRFC, RESC.BDREPOSICAOVAGA, RESC.BDDISSIDIO, "
              "RESC.BDDATADISSIDIO, RESC.BDDESCANSOINDENIZADO, RESC.BDREFRESCISAO, RESC.BDDISPAVPREVRESC, "
              "RESC.BDNOVOEMPRESC, RESC.BDPERTRCTRESC, RESC.BDPERFGTSRESC, RESC.BDREFPROJECAOAVISO, "
              "RESC.BDBASEMULTAFGTS, RESC.BDORIGEMVALFGTS, " +
              std::string(kColunasPresc) + " from KRH_EMP_TRESCISAO RESC, KRH_BASE_TPREPRESC PRESC ";
    sql += "where PRESC.BDCODPRES = RESC.BDCODPRES ";
    // Zero means no restriction: with prEmp and prCol both 0 the terminations of all companies are
    // listed, limited only by the month if one is given.
    if (prEmp != 0) sql += " and RESC.BDCODEMP = " + I(prEmp);
    if (prCol != 0) sql += " and RESC.BDCODCOL = " + I(prCol);
    // The month is taken from the notification date, not from the termination date, and is an
    // upper limit. With prRef 202403 a notice of 2024-02-10 is listed and one of 2024-04-01 is
    // not. A row without a notification date drops out as soon as a month is given, because its
    // month is null.
    if (prRef > 0)
        sql += " and " + MesDe(Previa() ? "RESC.BDDATANOTIFPREV" : "RESC.BDDATANOTIF") + " <= " + I(prRef);
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_UtilVerificacoes(const std::string& prEmp, const std::string& prCol) {
    const std::string p = Previa() ? "PREV" : "";
    std::string sql = "select RESCCOL.BDCODEMP, RESCCOL.BDCODCOL, RESCCOL.BDCODPRES";
    // Each name gets the alias and the ending of the kind, so a column added to this list must
    // exist in both tables, with PREV in the preview table.
    for (const char* c : {"BDDIASINDENIZADOS", "BDDIASTRABALHADOS", "BDPROJECAOAVISO", "BDDATANOTIF", "BDDATARESCISAO",
                          "BDDATAAVPREVIO", "BDDATAHOM", "BDDATAPAGRESCISAO", "BDSALDOFGTS", "BDCALCFGTSMESANT",
                          "BDMAIORREMUNERACAO", "BDCHAVEINDENTIFICACAO", "BDDATAPAGGRFC", "BDREPOSICAOVAGA",
                          "BDDISSIDIO", "BDDATADISSIDIO", "BDDESCANSOINDENIZADO"})
        sql += std::string(", RESCCOL.") + c + p;
    sql += ", PRESC.BDDESCPRES, PRESC.BDINIPRES, PRESC.BDAVPREPRES, PRESC.BDGRRFPRES, PRESC.BDJCPRES, "
           "PRESC.BDINDFER13, PRESC.BDESTPRES, PRESC.BDMULTAPRES, PRESC.BDTERMCONTRPRES, PRESC.BDDIASAVPREPRES, "
           "PRESC.BDPERCMULTAFGTS, PRESC.BDPERCMULTAFGTSCS, PRESC.BDCODMOTESRESC from " +
           Tabela() +
           " RESCCOL left outer join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = RESCCOL.BDCODPRES) ";
    // An empty filter is left out (both empty: every termination of the kind).
    std::string wWhere;
    if (!Vazio(prEmp)) wWhere = QualEmp(prEmp, "RESCCOL");
    // Joins with " and " only when a company condition came before it, so either filter can be
    // used alone.
    if (!Vazio(prCol)) wWhere += (wWhere.empty() ? "" : " and ") + QualCol(prCol, "RESCCOL");
    if (!wWhere.empty()) sql += "where " + wWhere + " ";
    sql += "order by RESCCOL.BDCODEMP, RESCCOL.BDCODCOL, RESCCOL.BDDATARESCISAO" + p;
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_Registro_Colaborador(const std::string& prEmp, const std::string& prCol, int) {
    // Each coalesce prefers the replacement value (setting code, termination date, projected
    // notice end) and falls back to the original, returned under the original column name, so
    // readers get the value in force without knowing of the replacement. The join to the setting
    // uses the same coalesce; otherwise the description and codes could belong to the old setting.
    // Reads the final table for every kind, and the month parameter takes no part.
    std::string sql =
        "select RESC.BDCODEMP, RESC.BDCODCOL, coalesce(RESC.BDNOVOCODPRES, RESC.BDCODPRES) as BDCODPRES, "
        "coalesce(RESC.BDNOVADATARESCISAO, RESC.BDDATARESCISAO) as BDDATARESCISAO, RESC.BDDATAAVPREVIO, "
        "RESC.BDDATAHOM, RESC.BDDATAPAGRESCISAO, RESC.BDDATAPAGGRFC, coalesce(RESC.BDNOVAPROJECAOAVISO, "
        "RESC.BDPROJECAOAVISO) as BDPROJECAOAVISO, RESC.BDDATANOTIF, PRES.BDDESCPRES, PRES.BDCODSAQUE, "
        "PRES.BDCODHNET, PRES.BDINIPRES, SAQUE.BDDESCSAQUE, HNET.BDSIGLAHNET, HNET.BDDESCHNET from KRH_EMP_TRESCISAO "
        "RESC left outer join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = coalesce(RESC.BDNOVOCODPRES, "
        "RESC.BDCODPRES)) left outer join KRH_BASE_TSAQUE SAQUE on (SAQUE.BDCODSAQUE = PRES.BDCODSAQUE) left outer "
        "join KRH_BASE_THOMOLOGANET HNET on (HNET.BDCODHNET = PRES.BDCODHNET)";
    std::string wWhere;
    // The filters are put in upper case so that a field name written in small letters matches the
    // BDCODEMP and BDCODCOL looked for. Text literals inside a filter change case with it.
    if (!Vazio(prEmp)) wWhere = QualEmp(UpperCase(prEmp), "RESC");
    if (!Vazio(prCol)) {
        if (!wWhere.empty()) wWhere += " and ";
        wWhere += QualCol(UpperCase(prCol), "RESC");
    }
    if (!wWhere.empty()) sql += " where " + wWhere;
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_LancamentoAcertoCaged(int prEmp, int prCol) {
    CommandText("select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDATARESCISAO from KRH_EMP_TRESCISAO RESC where "
                "RESC.BDCODEMP = " +
                    I(prEmp) + " and RESC.BDCODCOL = " + I(prCol),
                0);
}

void TRescisaoMGR::Select_DemitidosMes(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string wWhere;
    if (!prEmp.empty()) {
        wWhere = QualEmp(prEmp, "RESC");
        if (!prCol.empty()) wWhere += " and " + prCol;
    }
    // Leaves the text ending in "where" or "and", because the month condition is always added
    // after it. That condition asks for the exact month in the final table, whatever the kind.
    wWhere = wWhere.empty() ? " where " : " where " + wWhere + " and ";
    CommandText(" select RESC.bdcodemp, RESC.bdcodcol from krh_emp_trescisao RESC " + wWhere + " bdrefrescisao = " +
                    I(prRef),
                0);
}

// ---------------------------------------------------------------- calculation selects

std::string TRescisaoMGR::ColunasCalculo(bool prPrevia) {
    // Column list shared by the calculation selects, without the word select. The statement around
    // it must use the aliases RESC for the termination and PRESC for the setting.
    const std::string p = prPrevia ? "PREV" : "";
    std::string s = "RESC.BDCODEMP, PRESC.BDTIPOMOV, RESC.BDCODCOL, RESC.BDDATARESCISAO" + p +
                     ", RESC.BDDIASINDENIZADOS" + p + ", RESC.BDDIASTRABALHADOS" + p + ", RESC.BDDATANOTIF" + p +
                     ", RESC.BDPROJECAOAVISO" + p + ", RESC.BDCODPRES";
    for (const char* c : {"BDDATAAVPREVIO", "BDDATAHOM", "BDDATAPAGRESCISAO", "BDSALDOFGTS", "BDCALCFGTSMESANT",
                          "BDMAIORREMUNERACAO", "BDDATAPAGGRFC", "BDREPOSICAOVAGA", "BDDISSIDIO", "BDDATADISSIDIO",
                          "BDDESCANSOINDENIZADO", "BDREFRESCISAO", "BDDISPAVPREVRESC", "BDNOVOEMPRESC",
                          "BDPERTRCTRESC", "BDPERFGTSRESC"})
        s += std::string(", RESC.") + c + p;
    // The preview delivers a constant 0 under the same name, so callers can read
    // BDREFPROJECAOAVISO from both lists and take 0 as no projected month.
    s += prPrevia ? ", 0 BDREFPROJECAOAVISO, " : ", RESC.BDREFPROJECAOAVISO, ";
    return s + kColunasPresc;
}

void TRescisaoMGR::Select_Calculo(const std::string& prEmp, const std::string& prCol, int prRef,
                                  bool prTodasRescisaoAteFinalMes) {
    std::string sql = "select " + ColunasCalculo(Previa()) + " from " + Tabela() +
                      " RESC, KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = RESC.BDCODPRES ";
    if (!Vazio(prEmp)) sql += " and " + QualEmp(prEmp, "RESC");
    if (!Vazio(prCol)) {
        // A condition on this filter table gets the alias only at its front, and the rest stays
        // untouched. It must therefore begin with the column name: "BDCODCOL in (select ...)"
        // becomes "RESC.BDCODCOL in (select ...)".
        if (UpperCase(prCol).find("TEMP_FILTRO_COLCON_REL") != std::string::npos)
            sql += " and RESC." + prCol;
        else
            sql += " and " + QualCol(prCol, "RESC");
    }
    // Each branch sets one limit only. For 202403 a preview, or a final termination without the
    // flag, is taken from March 1 on with no upper end; with the flag, final terminations are
    // taken up to March 31 with no lower end. The flag has no effect on a preview.
    if (Previa())
        sql += " and RESC.BDDATARESCISAOPREV >= " + PriDia(prRef);
    else if (prTodasRescisaoAteFinalMes)
        sql += " and RESC.BDDATARESCISAO <= " + UltDia(prRef);
    else
        sql += " and RESC.BDDATARESCISAO >= " + PriDia(prRef);
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_CalculoComProjecao(const std::string& prEmp, const std::string& prCol, int prRef,
                                             bool prTodasRescisaoAteFinalMes) {
    // The final column set, with the projected notice month computed after the 10% fine.
    std::string wColunas = ColunasCalculo(false);
    // Anchor for the insertion: the computed column goes right behind this name and before the
    // comma that follows. The name must stay in kColunasPresc, since the position found is used
    // without a check. Without a projected notice end the termination month stands in, so the
    // computed month is filled for either case.
    const std::string wApos = "PRESC.BDMULTA10PRES";
    wColunas.insert(wColunas.find(wApos) + wApos.size(),
                    ", case when RESC.BDPROJECAOAVISO is not null then " + MesDe("RESC.BDPROJECAOAVISO") +
                        " else RESC.BDREFRESCISAO end BDREFPROJECAOAVISO");
    std::string sql = "select " + wColunas +
                      " from KRH_EMP_TRESCISAO RESC, KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = RESC.BDCODPRES ";
    if (!Vazio(prEmp)) sql += " and " + QualEmp(prEmp, "RESC");
    if (!Vazio(prCol)) sql += " and " + QualCol(prCol, "RESC");
    if (prTodasRescisaoAteFinalMes)
        sql += " and RESC.BDDATARESCISAO <= " + UltDia(prRef);
    else
        sql += " and ((RESC.BDDATARESCISAO >= " + PriDia(prRef) +
               ") or (RESC.BDPROJECAOAVISO is not null and RESC.BDPROJECAOAVISO >= " + PriDia(prRef) + "))";
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_Calculo_Geral_Previa(const std::string& prEmp, const std::string& prCol,
                                               const std::string& prSind, const std::string& prClasse,
                                               const std::string& prFuncao, int prRef, bool prTiraIntermitentes) {
    std::string sql = "select " + ColunasCalculo(true) +
                      " from KRH_EMP_TRESCISAO_PREVIA RESC join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = "
                      "RESC.BDCODPRES)  join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = RESC.BDCODEMP and "
                      "COLCON.BDCODCOL = RESC.BDCODCOL)  left outer join VW_COLABORADORES_REF_ATUAL X on "
                      "RESC.BDCODEMP = X.BDCODEMP and RESC.BDCODCOL = X.BDCODCOL ";
    // The union, class and function filters each sit inside an inner join, so a preview without a
    // matching row in that table falls out. An empty filter adds no join at all, which also avoids
    // repeated rows from a table that has several per employee. They are put in upper case first
    // because the replacement matches case exactly.
    if (!prSind.empty())
        sql += "join vw_KRH_EMP_TCOL_VINC COLVINC on (COLVINC.BDCODEMP = RESC.BDCODEMP and COLVINC.BDCODCOL = "
               "RESC.BDCODCOL and " +
               StringReplace(UpperCase(prSind), "BDCODSINTRAB", "COLVINC.BDCODSINTRAB", rfReplaceAll) + " ) ";
    if (!prClasse.empty())
        sql += "join vw_KRH_EMP_TCOLCON_VINC COLCONVINC on (COLCONVINC.BDCODEMP = RESC.BDCODEMP and "
               "COLCONVINC.BDCODCOL = RESC.BDCODCOL and " +
               StringReplace(UpperCase(prClasse), "BDCODCLA", "COLCONVINC.BDCODCLA", rfReplaceAll) + " ) ";
    if (!prFuncao.empty())
        sql += "join KRH_EMP_TCOL_VINCDIA COLVINCDIA on (COLVINCDIA.BDCODEMP = RESC.BDCODEMP and COLVINCDIA.BDCODCOL "
               "= RESC.BDCODCOL and " +
               StringReplace(UpperCase(prFuncao), "BDCODTFUC", "COLVINCDIA.BDCODTFUC", rfReplaceAll) + " ) ";
    // Always present, so the conditions below can start with " and ". A null BDCONTRCOL is left
    // out as well, since comparing null with <> is not true in SQL.
    sql += " where COLCON.BDCONTRCOL <> 1";
    if (!prEmp.empty()) sql += " and " + QualEmp(UpperCase(prEmp), "RESC");
    if (!prCol.empty()) sql += " and " + QualCol(UpperCase(prCol), "RESC");
    // The three alternatives together cover every combination except category 4 with eSocial
    // category 111, so only employees with both values are removed. 4 with 101 passes by the first
    // one. An employee missing from the left-joined X has 0 and 0 through COALESCE and passes by
    // the third.
    if (prTiraIntermitentes)
        sql += std::string(" and ") +
               " ((COALESCE(X.BDCATEGORIACOL, 0) = 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) <> 111) or " +
               " (COALESCE(X.BDCATEGORIACOL, 0) <> 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) = 111) or " +
               " (COALESCE(X.BDCATEGORIACOL, 0) <> 4 and COALESCE(X.BDCATEGORIAESOCIAL, 0) <> 111)) ";
    // prRef acts only through this call; the statement has no month condition of its own. It has
    // to come before the select is opened.
    SetCompentencia(prRef);
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_Individualizacao(const std::string& prEmp, const std::string& prCol, int prRefResc) {
    std::string sql = "select " + ColunasCalculo(Previa()) + " from " + Tabela() +
                      " RESC, KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = RESC.BDCODPRES ";
    if (!Vazio(prEmp)) sql += " and " + QualEmp(prEmp, "RESC");
    if (!Vazio(prCol)) sql += " and " + QualCol(prCol, "RESC");
    // Asks for the exact termination month, where Select_Calculo sets an open-ended limit on the
    // termination date. A termination of 202402 is not listed for 202403.
    sql += (Previa() ? " and RESC.BDREFRESCISAOPREV = " : " and RESC.BDREFRESCISAO = ") + I(prRefResc);
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_Calc_Ind(const std::string& prEmp, const std::string& prCol, int prRef) {
    // A preview manager lists the previews: every termination column with its twin.
    const std::string p = Previa() ? "PREV" : "";
    std::string sql = "select RESC.BDCODEMP, EMP.BDNOMEMP, RESC.BDCODCOL, COLCAD.BDNOMCOL, RESC.BDDATANOTIF" + p +
                      ", RESC.BDCODPRES, PRESC.BDDESCPRES";
    for (const char* c : {"BDDIASINDENIZADOS", "BDDIASTRABALHADOS", "BDPROJECAOAVISO", "BDDATARESCISAO",
                          "BDDATAAVPREVIO", "BDDATAHOM", "BDDATAPAGRESCISAO", "BDSALDOFGTS", "BDCALCFGTSMESANT",
                          "BDMAIORREMUNERACAO", "BDCHAVEINDENTIFICACAO", "BDDATAPAGGRFC", "BDREPOSICAOVAGA",
                          "BDDATADISSIDIO", "BDDESCANSOINDENIZADO"})
        sql += std::string(", RESC.") + c + p;
    sql += " from " + Tabela() +
           " RESC left outer join VW_EMPRESAS_REF_ATUAL EMP on (EMP.BDCODEMP = RESC.BDCODEMP) left outer join "
           "VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = RESC.BDCODEMP and COLCAD.BDCODCOL = RESC.BDCODCOL) "
           "left outer join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = RESC.BDCODPRES) ";
    const std::string wEmp = QualEmp(prEmp, "RESC");
    if (!Vazio(wEmp)) {
        sql += "where " + wEmp;
        if (!Vazio(prCol)) sql += " and " + prCol;
    }
    sql += " order by RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES, RESC.BDDATARESCISAO" + p;
    // As in Select_Calculo_Geral_Previa, the month reaches the query only through this call and
    // must be set before opening. The rows are not limited to terminations of that month.
    SetCompentencia(prRef);
    CommandText(sql, 0);
}

void TRescisaoMGR::Select_Calc_Medias(const std::string& prEmp, const std::string& prCol, int prRef) {
    std::string wLista;
    if (!prEmp.empty()) wLista = QualEmp(prEmp, "RESC");
    if (!prCol.empty()) {
        if (!wLista.empty()) wLista += " and ";
        wLista += QualCol(prCol, "RESC");
    }
    // Month 0 lists every month; a month condition joins the filters with " and " like them.
    if (prRef != 0) {
        if (!wLista.empty()) wLista += " and ";
        // A final termination matches by its own month or by the month its notice is projected to,
        // while a preview has only its own. The parentheses around the "or" keep it within the
        // company and employee conditions.
        wLista += Previa() ? "RESC.BDREFRESCISAOPREV = " + I(prRef)
                           : "((RESC.BDREFRESCISAO = " + I(prRef) + ") or (RESC.BDREFPROJECAOAVISO = " + I(prRef) +
                                 ")) ";
    }
    // The fixed part of the statement already has its where with the join conditions, so the list
    // needs a leading " and "; with no filter at all nothing is added.
    if (!wLista.empty()) wLista = " and " + wLista;
    const std::string wCabeca =
        Previa() ? "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDIASINDENIZADOSPREV, RESC.BDDATANOTIFPREV, "
                   "RESC.BDDIASTRABALHADOSPREV, RESC.BDPROJECAOAVISOPREV, RESC.BDDATARESCISAOPREV, COL.BDDATAADMCOL "
                   "from KRH_EMP_TRESCISAO_PREVIA RESC, KRH_EMP_TCOLCON COL where RESC.BDCODEMP = COL.BDCODEMP and "
                   "RESC.BDCODCOL = COL.BDCODCOL "
                 : "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDIASINDENIZADOS, RESC.BDDIASTRABALHADOS, "
                   "RESC.BDDATANOTIF, RESC.BDPROJECAOAVISO, RESC.BDDATARESCISAO, COL.BDDATAADMCOL from "
                   "KRH_EMP_TRESCISAO RESC, KRH_EMP_TCOLCON COL where RESC.BDCODEMP = COL.BDCODEMP and RESC.BDCODCOL = "
                   "COL.BDCODCOL ";
    CommandText(wCabeca + wLista + " order by COL.BDDATAADMCOL, RESC.BDCODEMP, RESC.BDCODCOL ", 0);
}

void TRescisaoMGR::Select_Rescisao_Calc_Ind(int prEmp, int prCol, int prRef) {
    const std::string p = Previa() ? "PREV" : "";
    std::string sql =
        "select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES, PRESC.BDDESCPRES, RESC.BDDIASINDENIZADOS" + p;
    for (const char* c : {"BDDIASTRABALHADOS", "BDPROJECAOAVISO", "BDDATANOTIF", "BDDATARESCISAO", "BDDATAAVPREVIO",
                          "BDDATAHOM", "BDDATAPAGRESCISAO", "BDSALDOFGTS", "BDCALCFGTSMESANT", "BDMAIORREMUNERACAO",
                          "BDCHAVEINDENTIFICACAO", "BDDATAPAGGRFC", "BDREPOSICAOVAGA", "BDDATADISSIDIO",
                          "BDDESCANSOINDENIZADO", "BDREFRESCISAO"})
        sql += std::string(", RESC.") + c + p;
    sql += " from " + Tabela() + " RESC, KRH_BASE_TPREPRESC PRESC where PRESC.BDCODPRES = RESC.BDCODPRES ";
    // Zero in a parameter switches its condition off. The month is an upper limit, so 202403 also
    // lists terminations of earlier months.
    if (prEmp != 0) sql += " and RESC.BDCODEMP = " + I(prEmp);
    if (prCol != 0) sql += " and RESC.BDCODCOL = " + I(prCol);
    if (prRef != 0) sql += " and RESC.BDREFRESCISAO" + p + " <= " + I(prRef);
    CommandText(sql, 0);
}

// Column list of the single-employee selects. Besides RESC and PRESC the statement must join the
// alias FGTSMANT, which supplies the FGTS bases.
std::string TRescisaoMGR::ColunasIndividuais(bool prComBaseMulta) const {
    std::string s = "RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDCODPRES";
    for (const char* c : {"BDDIASINDENIZADOS", "BDDIASTRABALHADOS", "BDPROJECAOAVISO", "BDDATANOTIF", "BDDATARESCISAO",
                          "BDDATAAVPREVIO", "BDDATAHOM", "BDDATAPAGRESCISAO", "BDSALDOFGTS", "BDCALCFGTSMESANT",
                          "BDMAIORREMUNERACAO", "BDCHAVEINDENTIFICACAO", "BDDATAPAGGRFC", "BDREPOSICAOVAGA",
                          "BDDATADISSIDIO", "BDDESCANSOINDENIZADO", "BDREFRESCISAO"})
        s += ", RESC." + (Previa() ? LowerCase(c) + "prev" : std::string(c));
    s += ", PRESC.BDDESCPRES, PRESC.BDGRRFPRES, PRESC.BDMULTAPRES, PRESC.BDMULTA10PRES, PRESC.BDTIPOMOV, "
         "FGTSMANT.BDFGTS, FGTSMANT.BDFGTS13, FGTSMANT.BDTIPO, FGTSMANT.BDFGTSFEFOL, PRESC.BDPERCMULTAFGTS, "
         "PRESC.BDPERCMULTAFGTSCS, PRESC.BDCODMOTESRESC";
    // The fine base comes only for a final termination and only when asked for; a reader of
    // BDBASEMULTAFGTS must not expect it from a preview or from the intermittent select.
    if (prComBaseMulta && !Previa()) s += ", RESC.BDBASEMULTAFGTS";
    return s;
}

std::string TRescisaoMGR::SQLRescisao_Calc_Ind2(int prEmp, int prCol, int prRef, int prRefPagto,
                                                bool prComCategoria) const {
    // A payment month, when given, replaces prRef only in the limit on the termination month. The
    // FGTS bases and the category still follow prRef: with prRef 202403 and prRefPagto 202405,
    // terminations up to 202405 are read with the bases of 202402.
    const int wMes = prRefPagto > 0 ? prRefPagto : prRef;
    std::string sql = "select " + ColunasIndividuais(true);
    if (prComCategoria) sql += ", CAT.BDCONTRCOL, CAT.BDCATEGORIAESOCIAL, FAS.BDDATAFGTSDIGITAL";
    // FGTSMANT is joined for the month before prRef. The left join keeps the termination when that
    // month has no bases, and its FGTS columns are then null.
    sql += " from " + Tabela() +
           " RESC join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = RESC.BDCODPRES) left outer join "
           "VWRH_UNION_MES_BASES FGTSMANT on (FGTSMANT.BDCODEMP = RESC.BDCODEMP and FGTSMANT.BDCODCOL = RESC.BDCODCOL "
           "and FGTSMANT.BDREFFN = " +
           I(TDateTime_QEV::GetAddMesRef(prRef, -1)) + ") ";
    // CAT_MAX picks the employee's latest category row not later than prRef, and CAT then fetches
    // that row's columns. With rows for 202401, 202403 and 202406 and prRef 202405, the one of
    // 202403 is used. "first 1" is right only because the inner select is already limited to one
    // company and employee, and it depends on the descending order.
    if (prComCategoria)
        sql += "left outer join (select first 1 BDCODEMP, BDCODCOL, BDREFCOL from KRHF_EMP_TCOLCON_FGTSGPS where "
               "BDCODEMP = " +
               I(prEmp) + " and BDCODCOL = " + I(prCol) + " and BDREFCOL <= " + I(prRef) +
               " order by BDCODEMP desc, BDCODCOL desc, BDREFCOL desc) CAT_MAX on (CAT_MAX.BDCODEMP = RESC.BDCODEMP "
               "and CAT_MAX.BDCODCOL = RESC.BDCODCOL) left outer join KRHF_EMP_TCOLCON_FGTSGPS CAT on (CAT.BDCODEMP = "
               "CAT_MAX.BDCODEMP and CAT.BDCODCOL = CAT_MAX.BDCODCOL and CAT.BDREFCOL = CAT_MAX.BDREFCOL) left outer "
               "join KRH_ESOCIAL_TFASEAMENTO FAS on (FAS.BDCODEMP = RESC.BDCODEMP) ";
    sql += "where RESC.BDCODEMP = " + I(prEmp) + " and RESC.BDCODCOL = " + I(prCol);
    // A preview must fall exactly in the month, while a final termination may be of that month or
    // an earlier one.
    sql += (Previa() ? " and RESC.bdrefrescisaoprev = " : " and RESC.BDREFRESCISAO <= ") + I(wMes);
    return sql;
}

void TRescisaoMGR::Select_Rescisao_Calc_Ind2(int prEmp, int prCol, int prRef, int prRefPagto) {
    CommandText(SQLRescisao_Calc_Ind2(prEmp, prCol, prRef, prRefPagto, false), 0);
}

// Same rows as Select_Rescisao_Calc_Ind2 plus the contract, eSocial category and FGTS Digital date
// columns, which are null when their left joins find nothing.
void TRescisaoMGR::Select_Rescisao_Calc_Ind3(int prEmp, int prCol, int prRef, int prRefPagto) {
    CommandText(SQLRescisao_Calc_Ind2(prEmp, prCol, prRef, prRefPagto, true), 0);
}

void TRescisaoMGR::Select_Rescisao_Calc_Intermitente(int prEmp, int prCol, int prRef, int prCodContTi) {
    // A preview has no contract condition: it goes through the common select, with 0 so that prRef
    // itself is the month, and prCodContTi is not used.
    if (Previa()) {
        Select_Rescisao_Calc_Ind2(prEmp, prCol, prRef, 0);
        return;
    }
    std::string sql =
        "select first 1 " + ColunasIndividuais(false) +
        " from KRH_EMP_TINTERMITENTE CONT join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = CONT.BDCODEMP and "
        "RESC.BDCODCOL = CONT.BDCODCOL) join KRH_BASE_TPREPRESC PRESC on (PRESC.BDCODPRES = RESC.BDCODPRES) left outer "
        "join VWRH_UNION_MES_BASES FGTSMANT on (FGTSMANT.BDCODEMP = RESC.BDCODEMP and FGTSMANT.BDCODCOL = "
        "RESC.BDCODCOL and FGTSMANT.BDREFFN = " +
        I(TDateTime_QEV::GetAddMesRef(prRef, -1)) + ") where RESC.BDCODEMP = " + I(prEmp) +
        " and RESC.BDCODCOL = " + I(prCol) + " and RESC.BDREFRESCISAO <= " + I(prRef);
    // With a contract code, that contract must be flagged as converted into a termination; without
    // one, some contract of the employee must be flagged as termination only. A null flag counts
    // as 'FALSE', and the upper accepts any casing of 'TRUE'. As the contract is inner joined, an
    // employee with no matching contract gives no row.
    if (prCodContTi != 0)
        sql += " and CONT.BDCODCONTTI = " + I(prCodContTi) +
               " and upper(coalesce(CONT.BDCONVRESCTI, 'FALSE')) = 'TRUE' ";
    else
        sql += " and upper(coalesce(CONT.BDAPENASRESCISAO, 'FALSE')) = 'TRUE' ";
    CommandText(sql, 0);
}

bool TRescisaoMGR::Search_Calc_Ferias(int prEmp, int prCol, int prRef) {
    // Includes the month itself: a termination of 202403 is found for prRef 202403.
    // Search_Calc_Ind2 differs only in this limit and would not find it before 202404. Both read
    // the final table for every kind.
    return Abre("select BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO from KRH_EMP_TRESCISAO where BDCODEMP = " +
                I(prEmp) + " and BDCODCOL = " + I(prCol) + " and BDREFRESCISAO <= " + I(prRef));
}

bool TRescisaoMGR::Search_Calc_Ind2(int prEmp, int prCol, int prRef) {
    return Abre("select BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO from KRH_EMP_TRESCISAO where BDCODEMP = " +
                I(prEmp) + " and BDCODCOL = " + I(prCol) + " and BDREFRESCISAO < " + I(prRef));
}

bool TRescisaoMGR::Search_Calc_Ind2_Comp(int prEmp, int prCol, int prRef) {
    // BDREFAVISO is the month of the projected notice end, or 0 when there is none, so the test
    // below needs no null check.
    if (!Abre("select BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO, case when BDPROJECAOAVISO is null then 0 "
              "else " +
              MesDe("BDPROJECAOAVISO") + " end BDREFAVISO from KRH_EMP_TRESCISAO where BDCODEMP = " + I(prEmp) +
              " and BDCODCOL = " + I(prCol) + " and BDREFRESCISAO < " + I(prRef)))
        return false;
    const int wRefAviso = FN("BDREFAVISO").AsInteger();
    // True only when both the termination and its projected notice end lie before prRef. For
    // 202405, a termination of 202403 projected to 2024-04-10 gives true; projected to 2024-05-02,
    // or with no projection, it gives false. The row stays open even when the answer is false.
    return wRefAviso != 0 && wRefAviso < prRef;
}

bool TRescisaoMGR::Search_Calc_ProjecaoAviso(int prEmp, int prCol, int prRef, bool prHoristaE) {
    // The two raise tables differ in the name of the effective date column, which is returned as
    // BDDATAEFEITOHAUM for both, so the caller reads one name.
    const std::string wTabela = prHoristaE ? "KRH_EMP_THIST_AUMHE" : "KRH_EMP_THIST_AUM";
    const std::string wEfeito = prHoristaE ? "BDDATAEFEITOHAUMHE" : "BDDATAEFEITOHAUM";
    // Looks for a raise that took effect after the termination but within the projected notice,
    // seen from a month after the termination month and not past the notice month. Ended on
    // 2024-03-20, projected to 2024-04-25 and raised on 2024-04-01, an employee is found for
    // 202404. The date returned is the agreement's own when it has one, though the range and the
    // order use the raise's date. The latest raise comes first, so it is the current row after
    // opening.
    return Abre("select RESC.BDCODEMP, RESC.BDCODCOL, RESC.BDDATARESCISAO, RESC.BDPROJECAOAVISO, "
                "Coalesce(ADC.bddtefacconv,HAUM." +
                wEfeito +
                ") BDDATAEFEITOHAUM from KRH_EMP_TRESCISAO RESC join " + wTabela +
                " HAUM on (HAUM.BDCODEMP = RESC.BDCODEMP and HAUM.BDCODCOL = RESC.BDCODCOL) join KRH_EMP_TACCONV ADC "
                "on (HAUM.bdcodemp=ADC.bdcodemp AND HAUM.bdcodacconv=ADC.bdcodacconv) where RESC.BDCODEMP = " +
                I(prEmp) + " and RESC.BDCODCOL = " + I(prCol) + " and RESC.BDREFRESCISAO < " + I(prRef) +
                " and RESC.BDPROJECAOAVISO is not null and " + I(prRef) +
                " <= cast((substring(cast(RESC.BDPROJECAOAVISO as varchar(10)) from 1 for 4) || "
                "substring(cast(RESC.BDPROJECAOAVISO as varchar(10)) from 6 for 2)) as integer) and   ((HAUM." +
                wEfeito + " > RESC.BDDATARESCISAO) and     (HAUM." + wEfeito +
                " <= RESC.BDPROJECAOAVISO)) order by RESC.BDCODEMP, RESC.BDCODCOL, HAUM." + wEfeito + " desc ");
}

}  // namespace ondrel
