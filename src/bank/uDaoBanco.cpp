/*
 * Builds and runs the SQL that reads a month's stored payroll calculations, their pay items, the
 * people paid with their bank accounts, and the paying company's account, then hands result rows
 * out through typed getters. One static table describes how each kind of calculation is stored,
 * and the helpers turn its entries into the branches of a union. The calculation and pay-item
 * queries share six key columns, so a key taken by GetChave on one finds its rows on the other
 * through Posiciona, and its first three parts find the person. Seleciona must run before the
 * getters and Posiciona.
 */
#include "bank/uDaoBanco.h"

#include <initializer_list>
#include <set>

#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// How a kind of calculation's rows stand against the terminations: a normal payroll or a
// complementary payroll of the month an employee's termination falls in is that termination's
// (kinds 9 and 14), never also the month's payroll (kinds 1 and 7).
enum TRescisaoCalcBanco { rcbIndiferente, rcbSemRescisao, rcbDaRescisao };

// The tables of one kind of calculation: the stored run (H) and its pay items (V), how the run's
// competence, payment date, net, bases and key are read, and how its items join it.
struct TTabelasCalculoBanco {
    // Matched with the filter's TipoCalculo and also written into the rows as BDTIPOCALC, so it is
    // part of a calculation's key.
    int Tipo;
    // Read under the alias H. The other strings are SQL fragments written against H, V (the pay
    // items) and RS (the terminations), so a query that uses them must give its tables those
    // names.
    std::string Tabela;
    std::string ColRef;       // H's competence column; empty: the month of ColDataRef
    std::string ColDataRef;
    // Steers three helpers that must agree: OrigemBanco chooses the source tables, while
    // DaRescisaoBanco and SemRescisaoBanco add the matching conditions.
    TRescisaoCalcBanco Rescisao;
    // May name RS in an rcbDaRescisao entry alone, because OrigemBanco brings that alias in for no
    // other kind.
    std::string Pgto;
    std::string Liquido;      // empty: earnings less deductions of its pay items
    // A kind that does not keep one of these amounts holds the literal 0, so its branch of the
    // union still has the column.
    std::string SalBase, BINSS, BFGTS, BIRRF, FGTS, INSS, AliqIRRF;
    std::string ChaveData;    // the date of the stored row's key; empty: none
    std::string ChaveNum;     // the number of the stored row's key; empty: none
    std::string IniFer, FimFer;   // the vacation's own enjoyment; empty: the month's first vacation
    // JuncaoVerbas holds just the columns beyond company and employee, which the queries add
    // themselves. A join too narrow here would give one run the items of another.
    std::string TabelaVerbas, JuncaoVerbas, ValorVerba, RefVerba;
    // The kind of payroll of VW_FOLHA_DUAS_FORMAS (BDTIPOFOLHA) whose month the kind reads through
    // its month relation (and its items through the relation of pay items alone); 0: a kind
    // stored in one form only.
    int FolhaDuasFormas = 0;
};

// The sum of H's columns, each NULL taken as 0.
std::string SomaBanco(std::initializer_list<const char*> prColunas) {
    std::string s;
    // Two columns A and B become "coalesce(H.A, 0) + coalesce(H.B, 0)". Without the coalesce on
    // each term, one NULL would turn the whole sum into NULL.
    for (const char* c : prColunas) s += std::string(s.empty() ? "" : " + ") + "coalesce(H." + c + ", 0)";
    return s;
}

std::string VerbaVigenteBanco(const std::string& prAlias, const std::string& prVerba, const std::string& prRef);

// The table is built on the first call and then kept unchanged for the life of the program, which
// is why TabelasDoTipoBanco may hand out pointers into it. Entries are filled by position, so a
// field added to or moved within the struct must be matched in every initializer below.
const std::vector<TTabelasCalculoBanco>& TabelasCalculoBanco() {
    // The payroll adds the month's, the 13th-salary and the vacation-on-payroll parts; so do the
    // complementary and separate payrolls. The normal, complementary and intermittent payrolls (and
    // the intermittent payroll's complements) of a month are read through their kind's month
    // relation and its pay items: one row per employee and month (and payment date), whole or
    // split by service taker, a month stored in both forms once.
    const auto folha = [](int prTipo, TRescisaoCalcBanco prRescisao, const char* prPgto, const char* prChaveData) {
        // Serves kinds 1 and 9, which read the same month relation and differ in how they treat
        // terminations, in the payment date and in the key's date. The key has no number: with the
        // employee, the month tells the rows apart.
        TTabelasCalculoBanco t{
            prTipo, "VW_FOLHA_NORMAL_MES", "BDREFFN", "", prRescisao, prPgto, "H.BDLIQUIDO", "H.BDSALBASEFN",
            SomaBanco({"BDBINSSFN", "BDBINSS13FN", "BDBINSSFEFOLFN"}), SomaBanco({"BDBFGTSFN", "BDBFGTS13FN", "BDBFGTSFEFN"}),
            SomaBanco({"BDBIRRFFN", "BDBIRRF13FN", "BDBIRRFFEFN"}), SomaBanco({"BDFGTSFN", "BDFGTS13FN", "BDFGTSFEFN"}),
            SomaBanco({"BDINSSFN", "BDINSS13FN", "BDINSSFEFOLFN"}), "H.BDALIQIRRFFN", prChaveData, "", "", "",
            "VW_FOLHA_NORMAL_MES_VERBAS", "V.BDREFFN = H.BDREFFN", "V.BDVALVFN", "V.BDREFVFN"};
        // Set after the initializer because it is the last field and has a default; the plain
        // entries in the list below stop before it and keep 0.
        t.FolhaDuasFormas = 1;
        return t;
    };
    // Serves kinds 7, 14 and 16. An employee can have several complementary payrolls in a month,
    // so the payment date is both the key's date and part of the join to the items. Kind 16 passes
    // an empty prLiquido, which makes TDaoCalculoBanco add the net up from the pay items.
    const auto complementar = [](int prTipo, const char* prTabela, TRescisaoCalcBanco prRescisao, const char* prLiquido,
                                 const char* prVerbas, int prFolhaDuasFormas) {
        TTabelasCalculoBanco t{
            prTipo, prTabela, "BDREFFN", "", prRescisao, "H.BDDATAPAGFC", prLiquido, "H.BDSALBASEFC",
            SomaBanco({"BDBINSSFC", "BDBINSS13FC", "BDBINSSFEFOLFC"}), SomaBanco({"BDBFGTSFC", "BDBFGTS13FC", "BDBFGTSFEFC"}),
            SomaBanco({"BDBIRRFFC", "BDBIRRF13FC"}), SomaBanco({"BDFGTSFC", "BDFGTS13FC", "BDFGTSFEFC"}),
            SomaBanco({"BDINSSFC", "BDINSS13FC", "BDINSSFEFOLFC"}), "0", "H.BDDATAPAGFC", "", "", "", prVerbas,
            "V.BDREFFN = H.BDREFFN and V.BDDATAPAGFC = H.BDDATAPAGFC", "V.BDVALVFC", "V.BDREFVFC"};
        // Kinds 7 and 14 pass 2 and kind 16 passes 4; TDaoDuasFormasBanco uses these numbers to
        // ask for the warnings that concern the run.
        t.FolhaDuasFormas = prFolhaDuasFormas;
        return t;
    };
    // Kinds 10 to 13 have no entry, so a run of one of them selects no tables;
    // TipoCalculoBancoComLinhas must be kept in step with this. Kinds 1 and 9 share a relation, as
    // do 7 and 14, and their opposite termination rules keep a payroll from appearing under both
    // kinds in a run of every kind.
    static const std::vector<TTabelasCalculoBanco> tabelas = {
        folha(1, rcbSemRescisao, "H.BDDATAPGTOFN", ""),
        {2, "KRH_EMP_TFERIAS", "", "BDDATAPAGFE", rcbIndiferente, "H.BDDATAPAGFE", "H.BDLIQUIDO", "H.BDSALBASEFE",
         SomaBanco({"BDBASEINSSFE"}), SomaBanco({"BDBASEFGTSFE"}), SomaBanco({"BDBASEIRFE"}),
         SomaBanco({"BDVALORFGTSFE"}), SomaBanco({"BDVALORINSSFE"}), "H.BDALIQIRFE", "H.BDINIPERAQUISFE", "H.BDCODFE",
         "H.BDINIPERGOZOFE", "H.BDFIMPERGOZOFE", "KRHF_EMP_TVERBAFE",
         "V.BDINIPERAQUISFE = H.BDINIPERAQUISFE and V.BDCODFE = H.BDCODFE", "V.BDVALVFE", "V.BDREFVFE"},
        {3, "KRHF_EMP_TA13SAL", "BDREFA13", "", rcbIndiferente, "H.BDDATAPGTOA13", "H.BDLIQUIDO", "H.BDSALBASEA13",
         "0", SomaBanco({"BDBASEFGTSA13"}), SomaBanco({"BDBASEIRA13"}), SomaBanco({"BDFGTSA13"}), "0", "0", "", "", "",
         "", "KRHF_EMP_TVERBAA13", "V.BDREFA13 = H.BDREFA13", "V.BDVALVA13", "V.BDREFVA13"},
        {4, "KRHF_EMP_T13SAL", "BDREF13", "", rcbIndiferente, "H.BDDATAPGTO13", "H.BDLIQUIDO", "H.BDSALBASE13",
         SomaBanco({"BDBASEINSS13"}), SomaBanco({"BDBASEFGTS13"}), SomaBanco({"BDBASEIR13"}), SomaBanco({"BDFGTS13"}),
         SomaBanco({"BDVALORINSS13"}), "0", "", "", "", "", "KRHF_EMP_TVERBA13", "V.BDREF13 = H.BDREF13", "V.BDVALV13",
         "V.BDREFV13"},
        {5, "KRHF_EMP_TC13SAL", "BDREFC13", "", rcbIndiferente, "H.BDDATAPGTOC13", "H.BDLIQUIDO", "H.BDSALBASEC13",
         SomaBanco({"BDBASEINSSC13"}), SomaBanco({"BDBASEFGTSC13"}), SomaBanco({"BDBASEIRC13"}),
         SomaBanco({"BDFGTSC13"}), SomaBanco({"BDVALORINSSC13"}), "0", "", "H.BDREF13", "", "", "KRHF_EMP_TVERBAC13",
         "V.BDREF13 = H.BDREF13 and V.BDREFC13 = H.BDREFC13", "V.BDVALVC13", "V.BDREFVC13"},
        {6, "KRHF_EMP_TADSAL", "BDREFAD", "", rcbIndiferente, "H.BDDATAAD", "H.BDVALORAD", "H.BDSALBASEAD", "0", "0",
         SomaBanco({"BDBASEIRAD"}), "0", "0", "0", "H.BDDATAAD", "", "", "", "KRHF_EMP_TVERBAAD",
         "V.BDDATAAD = H.BDDATAAD", "V.BDVALVAD", "V.BDREFVAD"},
        complementar(7, "VW_FOLHA_COMP_MES", rcbSemRescisao, "H.BDLIQUIDO", "VW_FOLHA_COMP_MES_VERBAS", 2),
        {8, "KRHF_EMP_TFOLHAAVULSA", "", "BDDATAFA", rcbIndiferente, "coalesce(H.BDDATAPGTOFA, H.BDDATAFA)",
         "H.BDLIQUIDO", "H.BDSALBASEFA", SomaBanco({"BDBINSSFA", "BDBINSS13FA", "BDBINSSFEFOLFA"}),
         SomaBanco({"BDBFGTSFA", "BDBFGTS13FA", "BDBFGTSFEFA"}), SomaBanco({"BDBIRRFFA", "BDBIRRF13FA"}),
         SomaBanco({"BDFGTSFA", "BDFGTS13FA", "BDFGTSFEFA"}), SomaBanco({"BDINSSFA", "BDINSS13FA", "BDINSSFEFOLFA"}), "0",
         "H.BDDATAFA", "H.BDCODTCA", "", "", "KRHF_EMP_TVERBAFA", "V.BDCODTCA = H.BDCODTCA and V.BDDATAFA = H.BDDATAFA",
         "V.BDVALVFA", "V.BDREFVFA"},
        folha(9, rcbDaRescisao, "coalesce(RS.BDDATAPAGRESCISAO, H.BDDATAPGTOFN)", "RS.BDDATARESCISAO"),
        complementar(14, "VW_FOLHA_COMP_MES", rcbDaRescisao, "H.BDLIQUIDO", "VW_FOLHA_COMP_MES_VERBAS", 2),
        [] {
            // Uses the normal payroll's column names but its own relations, takes no account of
            // terminations, and gives 0 for the IRRF rate.
            TTabelasCalculoBanco t{
                15, "VW_FOLHA_INT_MES", "BDREFFN", "", rcbIndiferente, "H.BDDATAPGTOFN", "H.BDLIQUIDO", "H.BDSALBASEFN",
                SomaBanco({"BDBINSSFN", "BDBINSS13FN", "BDBINSSFEFOLFN"}),
                SomaBanco({"BDBFGTSFN", "BDBFGTS13FN", "BDBFGTSFEFN"}), SomaBanco({"BDBIRRFFN", "BDBIRRF13FN"}),
                SomaBanco({"BDFGTSFN", "BDFGTS13FN", "BDFGTSFEFN"}), SomaBanco({"BDINSSFN", "BDINSS13FN", "BDINSSFEFOLFN"}),
                "0", "", "", "", "", "VW_FOLHA_INT_MES_VERBAS", "V.BDREFFN = H.BDREFFN", "V.BDVALVFN", "V.BDREFVFN"};
            t.FolhaDuasFormas = 3;
            return t;
        }(),
        complementar(16, "VW_FOLHA_COMPINT_MES", rcbIndiferente, "", "VW_FOLHA_COMPINT_MES_VERBAS", 4),
    };
    return tabelas;
}

// The tables a run selects: those of its kind, or of every kind (0).
std::vector<const TTabelasCalculoBanco*> TabelasDoTipoBanco(int prTipo) {
    // A kind without an entry gives an empty list, which the GetSQL methods answer with an empty
    // string.
    std::vector<const TTabelasCalculoBanco*> r;
    for (const auto& t : TabelasCalculoBanco())
        if (prTipo == 0 || t.Tipo == prTipo) r.push_back(&t);
    return r;
}

// A date as the integer yyyymmdd (0 for none), so that a key compares as whole numbers.
std::string DataChaveSqlBanco(const std::string& prData) {
    // An entry without a key date has to give the same 0 as a NULL date. For 15 March 2024 the
    // expression below gives 2024 * 10000 + 3 * 100 + 15 = 20240315; a NULL date makes the whole
    // sum NULL, which the outer coalesce turns into 0.
    if (prData.empty()) return "0";
    return "coalesce(extract(year from " + prData + ") * 10000 + extract(month from " + prData + ") * 100 + "
           "extract(day from " + prData + "), 0)";
}

// A column of the stored calculation (H.) read on the alias prAlias instead.
std::string NoAliasBanco(const std::string& prExpr, const std::string& prAlias) {
    // Just a leading "H." is exchanged: with the alias V, "H.BDDATAPAGFC" becomes "V.BDDATAPAGFC",
    // while "RS.BDDATARESCISAO" and an empty string come back as they are. An H. further inside an
    // expression would stay, so the key fields must be bare columns.
    return prExpr.compare(0, 2, "H.") == 0 ? prAlias + prExpr.substr(1) : prExpr;
}

// The columns BDTIPOCALC, BDCHAVEDATA and BDCHAVENUM of a kind's rows (the stored calculation
// read as prAlias).
// What a pay item's row of a payroll month relation was stored with (its kind, BDTIPOV, or reference
// type, BDTIPOREFV, under the relation's suffix); null for the other calculations' tables, which
// keep none and are read with the catalogue's.
std::string TipoGravadoBanco(const TTabelasCalculoBanco& t, const std::string& prColuna) {
    // The relation's suffix is what follows this prefix in the item's value column. Both tests
    // that follow look at the start of the text, so a table or column of another shape gets the
    // typed NULL.
    const std::string valor = "V.BDVALV";
    if (t.TabelaVerbas.rfind("VW_FOLHA_", 0) != 0 || t.ValorVerba.rfind(valor, 0) != 0)
        return "cast(null as integer)";
    // With "V.BDVALVFC" and the column "BDTIPOV" the suffix is "FC" and the result is
    // "V.BDTIPOVFC".
    return "V." + prColuna + t.ValorVerba.substr(valor.size());
}

// Used by both the calculation and the pay-item query, so that the same run gets the same three
// values in each. A change made in one place alone would stop TDaoVerbaBanco::Posiciona from
// finding the items.
std::string ChaveCalculoSqlBanco(const TTabelasCalculoBanco& t, const std::string& prAlias = "H") {
    // The casts give these columns one integer type across the union's branches, and NULL or
    // absent parts become 0, the value GetChave also uses for NULL.
    return IntToStr(t.Tipo) + " BDTIPOCALC, cast(" + DataChaveSqlBanco(NoAliasBanco(t.ChaveData, prAlias)) +
           " as integer) BDCHAVEDATA, cast(" +
           (t.ChaveNum.empty() ? std::string("0") : "coalesce(" + NoAliasBanco(t.ChaveNum, prAlias) + ", 0)") +
           " as integer) BDCHAVENUM";
}

// Where a kind's rows are read from: prTabela as prAlias; for the termination's payroll (kinds 9
// and 14), the terminations of the run's month (RS) first, each reaching its month by the key, so
// that a month relation computes nothing for the employees who were not terminated.
std::string OrigemBanco(const TTabelasCalculoBanco& t, const std::string& prTabela, const std::string& A) {
    // For the termination kinds the month relation hangs on RS by a left join, so rows start from
    // the terminations. A termination without a payroll month then comes out with NULL columns,
    // and DaRescisaoBanco must remove it.
    if (t.Rescisao != rcbDaRescisao) return prTabela + " " + A;
    return "KRH_EMP_TRESCISAO RS left join " + prTabela + " " + A + " on (" + A + ".BDCODEMP = RS.BDCODEMP and " + A +
           ".BDCODCOL = RS.BDCODCOL and " + A + "." + t.ColRef + " = RS.BDREFRESCISAO)";
}

// Declared here because DaRescisaoBanco calls it before its definition.
std::string FiltroColBanco(const std::string& prAlias, const TFiltroBanco& prFiltro);

// The conditions on the terminations of OrigemBanco, and that the month is there.
std::string DaRescisaoBanco(const TTabelasCalculoBanco& t, const std::string& A, const std::string& prRef,
                            const TFiltroBanco& prFiltro) {
    // The filter is put on RS as well as on the payroll's own alias, which narrows the
    // terminations before their months are looked up. The final "is not null" drops those whose
    // month found no payroll.
    if (t.Rescisao != rcbDaRescisao) return "";
    return " and RS.BDREFRESCISAO = " + prRef + " and " + FiltroColBanco("RS", prFiltro) + " and " + A +
           ".BDCODEMP is not null";
}

// Kinds 1 and 7 leave out the payrolls of a termination's month: they are the termination's.
std::string SemRescisaoBanco(const TTabelasCalculoBanco& t, const std::string& A = "H") {
    // Compares the termination's month with the kind's competence column, so an rcbSemRescisao
    // entry must have ColRef filled; kinds 1 and 7 both do.
    if (t.Rescisao != rcbSemRescisao) return "";
    return " and not exists (select 1 from KRH_EMP_TRESCISAO RS where RS.BDCODEMP = " + A + ".BDCODEMP and "
           "RS.BDCODCOL = " + A + ".BDCODCOL and RS.BDREFRESCISAO = " + A + "." + t.ColRef + ")";
}

// The run's competence: the competence column, or its date within the month.
std::string CompetenciaBanco(const TTabelasCalculoBanco& t, const std::string& prRef, const std::string& prIni,
                             const std::string& prFim, const std::string& A = "H") {
    // A month is kept as a number such as 202403, and is compared directly with the run's
    // reference.
    if (!t.ColRef.empty()) return A + "." + t.ColRef + " = " + prRef;
    // Here the date decides the month: a vacation paid on 5 March 2024 belongs to the run of
    // 202403, whenever it is enjoyed.
    return A + "." + t.ColDataRef + " between " + prIni + " and " + prFim;
}

std::string SqlIntBanco(int64_t v) { return IntToStr(v); }

// "C.BDCODEMP = 1 [and C.BDCODCOL in (...)]" from integers only; several companies with "in".
std::string FiltroColBanco(const std::string& prAlias, const TFiltroBanco& prFiltro) {
    // With company 1, further companies 2 and 3 and employees 5 and 8 the result is "C.BDCODEMP in
    // (1, 2, 3) and C.BDCODCOL in (5, 8)".
    std::string s;
    if (prFiltro.Empresas.empty()) s = prAlias + ".BDCODEMP = " + SqlIntBanco(prFiltro.Empresa);
    else {
        // The main company goes first in the list, so Empresas needs to hold just the additional
        // ones; a repeated code does no harm inside "in".
        s = prAlias + ".BDCODEMP in (" + SqlIntBanco(prFiltro.Empresa);
        for (int e : prFiltro.Empresas) s += ", " + SqlIntBanco(e);
        s += ")";
    }
    // An empty list means no restriction by employee. With several companies, the same employee
    // codes are taken in each of them.
    if (!prFiltro.Colaboradores.empty()) {
        s += " and " + prAlias + ".BDCODCOL in (";
        for (size_t i = 0; i < prFiltro.Colaboradores.size(); ++i)
            s += (i ? ", " : "") + SqlIntBanco(prFiltro.Colaboradores[i]);
        s += ")";
    }
    return s;
}

// The row of a by-month table in force at the competence: the latest not after it.
std::string VigenteBanco(const std::string& prTabela, const std::string& prAlias, const std::string& prColRef,
                         const std::string& prRef) {
    // The outer query must have the employee under the alias C. With rows of 202401 and 202404, a
    // run of 202403 reads the one of 202401. An employee whose first row is later keeps its place
    // in the result with NULLs, thanks to the left join.
    return " left join " + prTabela + " " + prAlias + " on (" + prAlias + ".BDCODEMP = C.BDCODEMP and " + prAlias +
           ".BDCODCOL = C.BDCODCOL and " + prAlias + "." + prColRef + " = (select max(X." + prColRef + ") from " +
           prTabela + " X where X.BDCODEMP = C.BDCODEMP and X.BDCODCOL = C.BDCODCOL and X." + prColRef + " <= " +
           prRef + "))";
}

// Year first, so that the date literal does not depend on a day and month order.
std::string DataSqlBanco(TDateTime d) { return "'" + FormatDateTime("yyyy-mm-dd", d) + "'"; }

// The pay item's attributes in force at the competence, found through the key of
// KRH_BASE_TVERBAS_REF for each item row (the rule of SP_KRH_TVERBAS_REF: the latest row not after
// the month, else the earliest). A join to the procedure would run it again for every item.
std::string VerbaVigenteBanco(const std::string& prAlias, const std::string& prVerba, const std::string& prRef) {
    // With rows of 202301 and 202401, the month 202312 takes 202301 and so does 202212, through
    // the fallback to the earliest. The fallback keeps an item's type known even for a month
    // before its first row.
    return prAlias + ".BDCODVER = " + prVerba + " and " + prAlias + ".BDREFVER = coalesce((select max(X.BDREFVER) "
           "from KRH_BASE_TVERBAS_REF X where X.BDCODVER = " + prVerba + " and X.BDREFVER <= " + prRef +
           "), (select min(X.BDREFVER) from KRH_BASE_TVERBAS_REF X where X.BDCODVER = " + prVerba + "))";
}

// The first and last day of the competence, as SQL dates.
void MesSqlBanco(int prReferencia, std::string& prIni, std::string& prFim) {
    // The reference is year * 100 + month: 202402 gives year 2024 and month 2, and the range
    // '2024-02-01' to '2024-02-29'.
    const int ano = prReferencia / 100, mes = prReferencia % 100;
    TDateTime ini;
    // A reference that is no real month, such as 202413, falls back to January 1900, so the
    // callers still get two well-formed dates.
    if (!TryEncodeDate(ano, mes, 1, ini)) ini = EncodeDate(1900, 1, 1);
    int a, m, d;
    DecodeDate(ini, a, m, d);
    TDateTime fim = ini;
    // Val counts days, so the last day is the first plus the month's length less one: 29 - 1 = 28
    // days after 1 February 2024.
    fim.Val += DaysInAMonth(a, m) - 1;
    prIni = DataSqlBanco(ini);
    prFim = DataSqlBanco(fim);
}

// Service providers are paid with the payroll (and in a run of every kind): those of the company
// with a service paid in the month, when no employees were chosen.
bool ComTerceirosBanco(const TFiltroBanco& prFiltro) {
    // Asked by both the employee and the calculation query, so that a provider's payment and its
    // registration row appear in the same runs. A run of kind 9, or one over several companies,
    // has no providers.
    return !prFiltro.ApenasColab && prFiltro.Empresas.empty() && prFiltro.Colaboradores.empty() &&
           (prFiltro.TipoCalculo == 0 || prFiltro.TipoCalculo == 1);
}

// The value-map and extra registration columns of an employee row (BDNACIONALIDADEDEST by the
// country of birth; occupation and job level by the job of the latest bond-day record of the
// month; the situation in force on the month's last day), and the same columns empty for a
// provider row.
std::string ColunasDeParaBanco(const TFiltroBanco& prFiltro, bool prTerceiro) {
    // Left out, these columns do not exist in the result; CampoOpcional and the readers built on
    // it cope with a column that may be absent. JuncoesDeParaBanco tests the same flag, because
    // the columns below name the aliases it joins.
    if (!prFiltro.DadosDePara) return "";
    if (prTerceiro)
        return ", null, null, null, null, null, null, null, null, null, null, null, null";
    std::string DI, DF;
    MesSqlBanco(prFiltro.Referencia, DI, DF);
    // A template for one column of the latest bond-day record up to the month's end; "%s" stands
    // for the column and occurs once, which is what the single replace below relies on.
    const std::string vd = "(select first 1 X.%s from KRH_EMP_TCOL_VINCDIA X where X.BDCODEMP = C.BDCODEMP and "
                           "X.BDCODCOL = C.BDCODCOL and X.BDDATACOL <= " + DF + " order by X.BDDATACOL desc)";
    // The plan and the job are fetched by two subqueries with the same filter and order, so that
    // the pair describes the same record.
    auto vinc = [&](const char* prCampo) {
        std::string r = vd;
        r.replace(r.find("%s"), 2, prCampo);
        return r;
    };
    // The salary is the one of the latest day up to the month's end, then of the latest effective
    // date, then of the highest sequence; the condition on BDDATAEFEITO leaves out changes that
    // take effect later. CAD, DOC and PAIS come from the main select. The two M subqueries stand
    // as single values, so they must find at most one row for a plan and job.
    return ", CAD.BDGRAUINSTCOL, HIST.BDCONDICAOINGRESSO, DOC.BDDATAEMIPISCOL, (select first 1 D.BDSALBASECOL from "
           "KRH_EMP_TCOLCON_CALCDIA D where D.BDCODEMP = C.BDCODEMP and D.BDCODCOL = C.BDCODCOL and D.BDDATACOL <= " +
           DF + " and D.BDDATAEFEITO <= " + DF +
           " order by D.BDDATACOL desc, D.BDDATAEFEITO desc, D.BDSEQCALCDIA desc) BDSALBASECOL, HIST.BDCODPAISNAS BDCODPAIS_NAS, "
           "PNAS.BDDESCPAIS BDDESCPAIS_NAS, PAIS.BDDESCPAIS BDDESCPAIS_RES, HIST.BDNATURALIZADOCOL, (select first 1 "
           "S.BDCODSIT from KRH_EMP_TSITCOL S where S.BDCODEMP = C.BDCODEMP and S.BDCODCOL = C.BDCODCOL and "
           "S.BDDATAINISIT <= " + DF + " and (S.BDDATAFIMSIT is null or S.BDDATAFIMSIT >= " + DF +
           ") order by S.BDDATAINISIT desc) BDCODSIT, (select M.BDCODTFUCDEST from KSUC_PREPARACAO_TFUCSIS M where "
           "M.BDCODPLAFUC = " + vinc("BDCODPLAFUC") + " and M.BDCODTFUC = " + vinc("BDCODTFUC") +
           ") BDCODTFUCDEST, NAC.BDNACIONALIDADEDEST, (select M.BDCODNIVELTFUCDEST from KSUC_PREPARACAO_NIVELTFUCSIS M "
           "where M.BDCODPLAFUC = " + vinc("BDCODPLAFUC") + " and M.BDCODTFUC = " + vinc("BDCODTFUC") +
           ") BDCODNIVELTFUCDEST";
}

std::string JuncoesDeParaBanco(const TFiltroBanco& prFiltro) {
    if (!prFiltro.DadosDePara) return "";
    // HIST has to be joined first, as the other two take the country of birth from it.
    return " left join KRH_EMP_TCOL_HIST HIST on (HIST.BDCODEMP = C.BDCODEMP and HIST.BDCODCOL = C.BDCODCOL)"
           " left join TPAIS PNAS on (PNAS.BDCODPAIS = HIST.BDCODPAISNAS)"
           " left join KSUC_PREPARACAO_TNACSIS NAC on (NAC.BDCODPAIS = HIST.BDCODPAISNAS)";
}

// The documents and head-office columns of an employee row, and a provider's.
std::string ColunasAdicColBanco(const TFiltroBanco& prFiltro, bool prTerceiro) {
    // Both forms give four columns in the same order, as a union requires; the provider's null
    // stands where an employee has the head office.
    if (!prFiltro.DadosAdicCol) return "";
    if (prTerceiro)
        return ", DOC.BDORGEMIRGTER, DOC.BDDATAEMIRGTER, UFRG.BDSIGLAUF, null";
    // A company without a head office recorded counts as its own.
    return ", DOC.BDORGEMIRGCOL, DOC.BDDATAEMIRGCOL, UFRG.BDSIGLAUF BDSIGLAUFRG, coalesce(EMP.BDCODMATRIZ, "
           "C.BDCODEMP) BDCODMATRIZ";
}

std::string JuncoesAdicColBanco(const TFiltroBanco& prFiltro, bool prTerceiro) {
    if (!prFiltro.DadosAdicCol) return "";
    // DOC means the provider's documents in this branch. EMP is not joined because the provider's
    // fourth column is null.
    if (prTerceiro) return " left join TUF UFRG on (UFRG.BDCODUF = DOC.BDCODUFRG)";
    return " left join TUF UFRG on (UFRG.BDCODUF = DOC.BDCODUFRG)"
           " left join TEMPRESAS EMP on (EMP.BDCODEMP = C.BDCODEMP)";
}

// The provider's bank row in force at the competence.
std::string BancoTerceiroBanco(const std::string& prRef) {
    // Expects the provider under the alias TER. A provider with no bank row up to the month stays
    // in the result with NULL bank columns.
    return " left join KRHF_BASE_TTERC_BANCO TB on (TB.BDCODTER = TER.BDCODTER and TB.BDREFTERC = (select "
           "max(X.BDREFTERC) from KRHF_BASE_TTERC_BANCO X where X.BDCODTER = TER.BDCODTER and X.BDREFTERC <= " +
           prRef + "))";
}

}  // namespace

std::string LimpaTextoBanco(const std::string& prTexto) {
    // Runs before the loop below, which clears the accent marks that stand alone as characters of
    // their own.
    std::string s = TString_QEV::GetTiraAcentos(prTexto);
    s = TString_QEV::GetStrTran(s, "&", "e");
    // The marks become spaces instead of vanishing, so the words they join stay apart: D'AVILA
    // turns into "D AVILA". The fourth entry is the acute accent as its two UTF-8 bytes.
    for (const char* c : {"'", "`", "^", "\xC2\xB4", "~"}) s = TString_QEV::GetStrTran(s, c, " ");
    return s;
}

// 0 asks for every kind. The range includes numbers that have no tables; TipoCalculoBancoComLinhas
// tells those apart.
bool TipoCalculoBancoValido(int prTipoCalculo) { return prTipoCalculo >= 0 && prTipoCalculo <= 16; }

// Leaves out 10 to 13, the numbers in the range without an entry in TabelasCalculoBanco; giving
// one of them an entry means changing this test too.
bool TipoCalculoBancoComLinhas(int prTipoCalculo) {
    return TipoCalculoBancoValido(prTipoCalculo) && !(prTipoCalculo >= 10 && prTipoCalculo <= 13);
}

// ---------------------------------------------------------------- base

TChaveCalculoBanco TDaoBancoBase::GetChave() {
    // The order must follow the fields of TChaveCalculoBanco, which is filled by position below.
    // The result being read must have all six columns: the calculation and pay-item queries do,
    // the employee query lacks the last three.
    static const char* const kCampos[6] = {"BDCODEMP", "BDCODTER", "BDCODCOL", "BDTIPOCALC", "BDCHAVEDATA", "BDCHAVENUM"};
    int v[6];
    for (int i = 0; i < 6; ++i) {
        // One cache slot per column, kept in the object, so that the column need not be searched
        // by name again for every row.
        const TField& f = TDAOFactory::Coluna(FCacheChave[i], kCampos[i]);
        // NULL becomes 0, as in the SQL that builds the key, so that keys from two queries compare
        // equal.
        v[i] = f.IsNull() ? 0 : f.AsInteger();
    }
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// NULL and an empty text look the same to the caller. For a column that depends on a filter option
// use Coluna, which accepts that it may be missing.
std::string TDaoBancoBase::Str(const char* prCampo) {
    TField& f = FN(prCampo);
    return f.IsNull() ? std::string() : f.AsString();
}
// By the literal's address, as FieldByName finds a column again (a lookup through a copied name
// would compare every column's name for each row).
TField* TDaoBancoBase::CampoOpcional(const char* prCampo) {
    TClientDataSet* ds = GetInstanceFactory();
    // Gives null when there is no result, when it is closed or when the column was not selected,
    // so callers must test the pointer.
    return ds && ds->Active() ? ds->FindField(prCampo) : nullptr;
}
std::string TDaoBancoBase::Coluna(const char* prCampo) {
    TField* f = CampoOpcional(prCampo);
    return (!f || f->IsNull()) ? std::string() : f->AsString();
}
// An absent column counts as NULL, so a caller need not know whether the option that adds the
// column was on.
bool TDaoBancoBase::ColunaNula(const char* prCampo) {
    TField* f = CampoOpcional(prCampo);
    return !f || f->IsNull();
}
std::string TDaoBancoBase::ColunaDDMMYYYY(const char* prCampo) {
    TField* f = CampoOpcional(prCampo);
    // Missing, NULL and zero dates give eight blanks, the same width as a real date: 15 March 2024
    // gives "15032024".
    if (!f || f->IsNull() || f->AsDateTime().Val == 0) return std::string(8, ' ');
    return FormatDateTime("ddmmyyyy", f->AsDateTime());
}
// A stored 0 and a NULL cannot be told apart here, which suits codes and keys where 0 means none.
int TDaoBancoBase::Int(const char* prCampo) {
    TField& f = FN(prCampo);
    return f.IsNull() ? 0 : f.AsInteger();
}
Currency TDaoBancoBase::Cur(const char* prCampo) {
    TField& f = FN(prCampo);
    // NULL amounts come back as a default Currency.
    return f.IsNull() ? Currency() : f.AsCurrency();
}
TDateTime TDaoBancoBase::Data(const char* prCampo) {
    TField& f = FN(prCampo);
    return f.IsNull() ? TDateTime() : f.AsDateTime();
}

// ---------------------------------------------------------------- employees

std::string TDaoColaboradorBanco::GetSQL(const TFiltroBanco& prFiltro) {
    // The competence picks the registration, bank and document rows in force, so the same employee
    // can come out differently for another month.
    const std::string R = SqlIntBanco(prFiltro.Referencia);
    // Name and sex are taken from the registration in force, with the employee's base row behind
    // it. The column names of this first select name the whole union. The final order goes by
    // position over company, provider and employee, the same three columns Posiciona searches;
    // employees have provider 0 and so come before the providers of their company.
    return "select C.BDCODEMP, 0 BDCODTER, C.BDCODCOL, coalesce(CAD.BDNOMCOL, C.BDNOMCOL) BDNOMCOL, C.BDCPFCOL, "
           "C.BDDATAADMCOL, C.BDDATANASCCOL, coalesce(CAD.BDSEXOCOL, C.BDSEXOCOL) BDSEXOCOL, C.BDMATRICULA, "
           "BAN.BDCODFEBRABAN, AG.BDCODAGBAN, AG.BDCODAGBANDV, B.BDCTADEPCOL, B.BDDIGCTADEPCOL, B.BDTIPOCTACOL, "
           "DOC.BDRGCOL, DOC.BDPISCOL, DOC.BDCTPSCOL, UFC.BDSIGLAUF SIGLAUFCTPS, PAR.BDNOMMAECOL, "
           "CIDN.BDNOMCID NOMCID_NASC, UFN.BDSIGLAUF UF_NASC, PAIS.BDNACIONALIDADE, CAD.BDEMAILCOL, "
           "C.BDEMAIL2COL, case when trim(coalesce(C.BDEMAIL2COL, '')) <> '' then C.BDEMAIL2COL else CAD.BDEMAILCOL "
           "end BDEMAIL, CAD.BDDDDCELCOL, CAD.BDCELCOL, CAD.BDDDDCOL, CAD.BDFONECOL, CAD.BDLOGRCOL, CAD.BDENDCOL, "
           "CAD.BDNUMCOL, CAD.BDBAICOL, CAD.BDCEPCOL, CID.BDNOMCID, UF.BDSIGLAUF, CAD.BDCOMPLCOL, CAD.BDESTCIVCOL, "
           "B.BDCODBAN, BAN.BDNOMBAN, B.BDCODAG" +
           ColunasDeParaBanco(prFiltro, false) + ColunasAdicColBanco(prFiltro, false) +
           " from KRH_EMP_TCOLCON C" +
           VigenteBanco("KRH_EMP_TCOLCON_CAD", "CAD", "BDREFCOL", R) +
           VigenteBanco("KRHF_EMP_TCOLCON_BANCO", "B", "BDREFCOL", R) +
           VigenteBanco("KRH_EMP_TCOLCON_DOCREF", "DOC", "BDREFCOL", R) +
           " left join TBANCOS BAN on (BAN.BDCODBAN = B.BDCODBAN)"
           " left join TBANCOS_AG AG on (AG.BDCODBAN = B.BDCODBAN and AG.BDCODAG = B.BDCODAG)"
           " left join TUF UFC on (UFC.BDCODUF = DOC.BDCODUF)"
           " left join KRH_EMP_TCOL_PARENT PAR on (PAR.BDCODEMP = C.BDCODEMP and PAR.BDCODCOL = C.BDCODCOL)"
           " left join TCIDADE CIDN on (CIDN.BDCODCID = C.BDCODCIDNASC)"
           " left join TUF UFN on (UFN.BDCODUF = CIDN.BDCODUF)"
           " left join TPAIS PAIS on (PAIS.BDCODPAIS = CAD.BDCODPAISRES)"
           " left join TCIDADE CID on (CID.BDCODCID = CAD.BDCODCID)"
           " left join TUF UF on (UF.BDCODUF = CID.BDCODUF)" +
           JuncoesDeParaBanco(prFiltro) + JuncoesAdicColBanco(prFiltro, false) +
           " where " + FiltroColBanco("C", prFiltro) + GetSQLTerceiros(prFiltro) + " order by 1, 2, 3";
}

// Gives the second half of the employee query, from "union all" up to its where. Columns are
// matched by position, so one added to the employee select needs its counterpart here at the same
// place, with null where a provider has nothing to show.
std::string TDaoColaboradorBanco::GetSQLTerceiros(const TFiltroBanco& prFiltro) {
    if (!ComTerceirosBanco(prFiltro)) return "";
    const std::string E = SqlIntBanco(prFiltro.Empresa), R = SqlIntBanco(prFiltro.Referencia);
    std::string DI, DF;
    MesSqlBanco(prFiltro.Referencia, DI, DF);
    // Used twice: for the earliest service date, which fills the admission date's column, and in
    // the exists that keeps providers with a service paid in the month. Sharing the text keeps
    // both on the same services.
    const std::string servicos = "from KRH_BASE_TSERVTERC S where S.BDCODEMP = " + E +
                                 " and S.BDCODTER = TER.BDCODTER and S.BDDATAPAGSERV between " + DI + " and " + DF;
    // BDCPFMEITER is taken when its trimmed text has exactly 14 characters; an empty or partial
    // one gives way to BDCGCTER. The second e-mail address is preferred over the first, as for
    // employees.
    return " union all select " + E + ", TER.BDCODTER, 0, TR.BDNOMETER, case when char_length(trim(coalesce("
           "RH.BDCPFMEITER, ''))) = 14 then RH.BDCPFMEITER else TER.BDCGCTER end, (select min(S.BDDATASERV) " +
           servicos + "), RH.BDDATANASCTER, null, null, BAN.BDCODFEBRABAN, AG.BDCODAGBAN, AG.BDCODAGBANDV, "
           "TB.BDCTADEPTER, TB.BDDIGCTADEPTER, TB.BDTIPOCTATER, DOC.BDRGTER, DOC.BDPISTER, DOC.BDCTPSTER, "
           "UFC.BDSIGLAUF, null, null, null, null, TR.BDEMAILTER, TR.BDEMAIL2TER, case when "
           "trim(coalesce(TR.BDEMAIL2TER, '')) <> '' then TR.BDEMAIL2TER else TR.BDEMAILTER end, RH.BDDDDCELTER, "
           "RH.BDCELTER, TR.BDDDDTER, TR.BDFONETER, TR.BDLOGRTER, TR.BDENDTER, TR.BDNUMTER, TR.BDBAITER, "
           "TR.BDCEPTER, CID.BDNOMCID, UF.BDSIGLAUF, TR.BDCOMPTER, null, TB.BDCODBAN, BAN.BDNOMBAN, TB.BDCODAG" + ColunasDeParaBanco(prFiltro, true) +
           ColunasAdicColBanco(prFiltro, true) + " from TTERCEIRO TER"
           " left join TTERCEIRO_REF TR on (TR.BDCODTER = TER.BDCODTER and TR.BDREFEMP = (select max(X.BDREFEMP) "
           "from TTERCEIRO_REF X where X.BDCODTER = TER.BDCODTER and X.BDREFEMP <= " + R + "))"
           " left join TTERCEIRO_RH RH on (RH.BDCODTER = TER.BDCODTER)" + BancoTerceiroBanco(R) +
           " left join TBANCOS BAN on (BAN.BDCODBAN = TB.BDCODBAN)"
           " left join TBANCOS_AG AG on (AG.BDCODBAN = TB.BDCODBAN and AG.BDCODAG = TB.BDCODAG)"
           " left join KRH_BASE_TTERC_DOCREF DOC on (DOC.BDCODTER = TER.BDCODTER and DOC.BDREFTERC = (select "
           "max(X.BDREFTERC) from KRH_BASE_TTERC_DOCREF X where X.BDCODTER = TER.BDCODTER and X.BDREFTERC <= " + R +
           "))"
           " left join TUF UFC on (UFC.BDCODUF = DOC.BDCODUFCTPS)"
           " left join TCIDADE CID on (CID.BDCODCID = TR.BDCODCID)"
           " left join TUF UF on (UF.BDCODUF = CID.BDCODUF)" + JuncoesAdicColBanco(prFiltro, true) +
           " where exists (select 1 " + servicos + ")";
}

void TDaoColaboradorBanco::Seleciona(const TFiltroBanco& prFiltro) { CommandText(GetSQL(prFiltro)); }

// An employee is sought with provider 0 and a provider with employee 0, which is how the two
// halves of the query fill these columns.
bool TDaoColaboradorBanco::Posiciona(int prCodEmp, int prCodTer, int prCodCol) {
    return SearchKey("BDCODEMP;BDCODTER;BDCODCOL", {Variant(prCodEmp), Variant(prCodTer), Variant(prCodCol)});
}

int TDaoColaboradorBanco::GetCodCol() { return Int("BDCODCOL"); }
int TDaoColaboradorBanco::GetCodEmp() { return Int("BDCODEMP"); }
int TDaoColaboradorBanco::GetCodTer() { return Int("BDCODTER"); }
// 0 when the person has no bank account in force at the competence.
int TDaoColaboradorBanco::GetCodFEBRABAN() { return Int("BDCODFEBRABAN"); }
std::string TDaoColaboradorBanco::GetCodAgBan() { return Str("BDCODAGBAN"); }
std::string TDaoColaboradorBanco::GetCodAgBanDV() { return Str("BDCODAGBANDV"); }
std::string TDaoColaboradorBanco::GetCtaDepCol() { return Str("BDCTADEPCOL"); }
std::string TDaoColaboradorBanco::GetDigCTAdepCol() { return Str("BDDIGCTADEPCOL"); }
int TDaoColaboradorBanco::GetTipoCTACol() { return Int("BDTIPOCTACOL"); }
std::string TDaoColaboradorBanco::GetCPFCol() { return Str("BDCPFCOL"); }
// The name is put in upper case first and cleaned afterwards, so a replacement made by
// LimpaTextoBanco keeps the case it is given there.
std::string TDaoColaboradorBanco::GetNomCol() { return LimpaTextoBanco(AnsiUpperCase(Str("BDNOMCOL"))); }
std::string TDaoColaboradorBanco::GetRgCol() { return Str("BDRGCOL"); }
std::string TDaoColaboradorBanco::GetPisCol() { return Str("BDPISCOL"); }
std::string TDaoColaboradorBanco::GetCtpsCol() { return Str("BDCTPSCOL"); }
std::string TDaoColaboradorBanco::GetUfCtpsCol() { return Str("SIGLAUFCTPS"); }
std::string TDaoColaboradorBanco::GetDataAdm() {
    // In a provider's row this is the earliest date among the services paid in the month, not an
    // admission.
    TField& f = FN("BDDATAADMCOL");
    return f.IsNull() ? std::string() : FormatDateTime("dd/mm/yyyy", f.AsDateTime());
}
TDateTime TDaoColaboradorBanco::GetDataNasc() { return Data("BDDATANASCCOL"); }
int TDaoColaboradorBanco::GetSexo() { return Int("BDSEXOCOL"); }
std::string TDaoColaboradorBanco::GetNomeMae() { return Str("BDNOMMAECOL"); }
std::string TDaoColaboradorBanco::GetNomeCidadeNasc() { return Str("NOMCID_NASC"); }
std::string TDaoColaboradorBanco::GetUFNasc() { return Str("UF_NASC"); }
std::string TDaoColaboradorBanco::GetNacionalidade() { return Str("BDNACIONALIDADE"); }
// The address chosen in the SQL: the second one if it is not blank, else the registration's.
std::string TDaoColaboradorBanco::GetEmail() { return Str("BDEMAIL"); }
int TDaoColaboradorBanco::GetDDDCelular() { return Int("BDDDDCELCOL"); }
std::string TDaoColaboradorBanco::GetCelular() { return Str("BDCELCOL"); }

// ---------------------------------------------------------------- company account

std::string TDaoEmpresaBanco::GetSQL(int prEmpresa, int prChave, int prReferencia) {
    // The company and BDCHAVE select the account; the competence just picks the company's
    // registration and calculation settings in force.
    const std::string E = SqlIntBanco(prEmpresa), R = SqlIntBanco(prReferencia);
    // The name falls back to the company's base row when no registration is in force yet. Bank,
    // branch, city and settings are left joins, so an account with gaps in them is still found,
    // with empty texts from the getters.
    return "select CC.BDCODEMP, CC.BDCHAVE, E.BDCNPJEMP, coalesce(ER.BDNOMEMP, E.BDNOMEMP) BDNOMEMP, BAN.BDCODBAN, "
           "BAN.BDNOMBAN, BAN.BDCODFEBRABAN, CC.BDCODAG, AG.BDCODAGBAN, AG.BDCODAGBANDV, CC.BDCTACORRENTE, "
           "CC.BDDIGCTACORRENTE, CC.BDTIPOCTACORRENTE, CC.BDCONVENIO, CC.BDNOMECONVENIO, CC.BDEDO, CC.BDCODHPAG, "
           "CC.BDCODEMPBANCO, CC.BDRAZAO, CC.BDDOCAUXILIAR, ER.BDLOGREMP, ER.BDENDEMP, ER.BDNUMEMP, ER.BDCOMPLEMP, "
           "ER.BDBAIEMP, ER.BDCEPEMP, CID.BDNOMCID, UF.BDSIGLAUF, CALC.BDREFHOREMP "
           "from TEMPRESAS_CTACORRENTE CC join TEMPRESAS E on (E.BDCODEMP = CC.BDCODEMP)"
           " left join TBANCOS BAN on (BAN.BDCODBAN = CC.BDCODBAN)"
           " left join TBANCOS_AG AG on (AG.BDCODBAN = CC.BDCODBAN and AG.BDCODAG = CC.BDCODAG)"
           " left join TEMPRESAS_REF ER on (ER.BDCODEMP = CC.BDCODEMP and ER.BDREFEMP = (select max(X.BDREFEMP) from "
           "TEMPRESAS_REF X where X.BDCODEMP = CC.BDCODEMP and X.BDREFEMP <= " + R + "))"
           " left join TCIDADE CID on (CID.BDCODCID = ER.BDCODCID)"
           " left join TUF UF on (UF.BDCODUF = CID.BDCODUF)"
           " left join KRHF_BASE_TEMPCALC CALC on (CALC.BDCODEMP = CC.BDCODEMP and CALC.BDREFEMP = (select "
           "max(X.BDREFEMP) from KRHF_BASE_TEMPCALC X where X.BDCODEMP = CC.BDCODEMP and X.BDREFEMP <= " + R + "))"
           " where CC.BDCODEMP = " + E + " and CC.BDCHAVE = " + SqlIntBanco(prChave);
}

void TDaoEmpresaBanco::Seleciona(int prEmpresa, int prChave, int prReferencia) {
    CommandText(GetSQL(prEmpresa, prChave, prReferencia));
}

std::string TDaoEmpresaBanco::GetCNPJEmp() { return Str("BDCNPJEMP"); }
std::string TDaoEmpresaBanco::GetNomEmp() { return LimpaTextoBanco(AnsiUpperCase(Str("BDNOMEMP"))); }
std::string TDaoEmpresaBanco::GetNomBan() { return LimpaTextoBanco(Str("BDNOMBAN")); }
std::string TDaoEmpresaBanco::GetCodAG() { return Str("BDCODAG"); }
std::string TDaoEmpresaBanco::GetCodAgBan() { return Str("BDCODAGBAN"); }
std::string TDaoEmpresaBanco::GetCTACorrente() { return Str("BDCTACORRENTE"); }
std::string TDaoEmpresaBanco::GetDigCTACorrente() { return Str("BDDIGCTACORRENTE"); }
std::string TDaoEmpresaBanco::GetConvenio() { return Str("BDCONVENIO"); }
std::string TDaoEmpresaBanco::GetEDO() { return Str("BDEDO"); }
std::string TDaoEmpresaBanco::GetCodFebraban() { return Str("BDCODFEBRABAN"); }
// The setting is stored as text. Spaces and letter case are ignored, and NULL or another word
// counts as false.
bool TDaoEmpresaBanco::GetReferenciaHoras() { return SameText(Trim(Str("BDREFHOREMP")), "TRUE"); }

// ---------------------------------------------------------------- pay items

std::string TDaoVerbaBanco::GetSQL(const TFiltroBanco& prFiltro) {
    // Each kind adds one branch to the union, and the outer select then adds the item's
    // description, type and order. A type stored with the payroll item wins over the catalogue's,
    // and 0 is the last resort. The catalogue row in force is found once per item code in a
    // grouped subquery, by the same rule as VerbaVigenteBanco.
    const std::vector<const TTabelasCalculoBanco*> tabelas = TabelasDoTipoBanco(prFiltro.TipoCalculo);
    // An empty text means there is nothing to select; Seleciona turns it into a query that returns
    // no rows.
    if (tabelas.empty() || prFiltro.Empresa <= 0) return "";
    const std::string R = SqlIntBanco(prFiltro.Referencia);
    std::string DI, DF;
    MesSqlBanco(prFiltro.Referencia, DI, DF);
    // The items of each kind's stored calculations (U), then what every item reads. A month read
    // through a relation is read in its relation of pay items alone (V), which carries the
    // month's key: the month relation would only add its computed net to each row.
    std::string u;
    for (const TTabelasCalculoBanco* t : tabelas) {
        // For a payroll relation the items take the place of the stored run in the filters and the
        // key, so every helper called below must be given this alias and not rely on its default
        // H.
        const std::string A = t->FolhaDuasFormas ? "V" : "H";
        // Value and reference are cast to one numeric type so that the union's branches agree
        // whatever their columns were declared as. The type columns are NULL for tables that do
        // not store them, which lets the outer coalesce reach the catalogue.
        u += std::string(u.empty() ? "" : " union all ") + "select V.BDCODEMP, V.BDCODCOL, V.BDCODVER, cast(" +
             t->RefVerba + " as numeric(18, 4)) BDREFV, cast(" + t->ValorVerba + " as numeric(18, 4)) BDVALOR, " +
             TipoGravadoBanco(*t, "BDTIPOV") + " BDTIPOV, " + TipoGravadoBanco(*t, "BDTIPOREFV") + " BDTIPOREFV, " +
             ChaveCalculoSqlBanco(*t, A) + " from " +
             (t->FolhaDuasFormas ? OrigemBanco(*t, t->TabelaVerbas, A)
                                 : OrigemBanco(*t, t->Tabela, A) + " join " + t->TabelaVerbas +
                                       " V on (V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and " +
                                       t->JuncaoVerbas + ")") +
             " where " + CompetenciaBanco(*t, R, DI, DF, A) + " and " + FiltroColBanco(A, prFiltro) +
             DaRescisaoBanco(*t, A, R, prFiltro) + SemRescisaoBanco(*t, A);
    }
    // Company, provider, employee, the stored calculation, then item type, display order, code.
    return "select U.BDCODEMP, 0 BDCODTER, U.BDCODCOL, U.BDCODVER, VER.BDDESCVER, VER.BDCLAVER, "
           "coalesce(VER.BDORDEMVER, 0) BDORDEMVER, coalesce(U.BDTIPOV, VR.BDTIPOCODVER, 0) BDTIPOCODVER, "
           "coalesce(U.BDTIPOREFV, VR.BDTIPOREFVER, 0) BDTIPOREFVER, U.BDREFV, U.BDVALOR, U.BDTIPOCALC, U.BDCHAVEDATA, "
           "U.BDCHAVENUM from (" + u + ") U join KRH_BASE_TVERBAS VER on (VER.BDCODVER = U.BDCODVER)"
           " left join (select X.BDCODVER, coalesce(max(case when X.BDREFVER <= " + R + " then X.BDREFVER end), "
           "min(X.BDREFVER)) BDREFVER from KRH_BASE_TVERBAS_REF X group by X.BDCODVER) VV on (VV.BDCODVER = "
           "U.BDCODVER) left join KRH_BASE_TVERBAS_REF VR on (VR.BDCODVER = VV.BDCODVER and VR.BDREFVER = "
           "VV.BDREFVER)"
           " join KRH_EMP_TCOLCON C on (C.BDCODEMP = U.BDCODEMP and C.BDCODCOL = U.BDCODCOL)"
           " order by 1, 2, 3, 12, 13, 14, 8, 7, 4";
}

void TDaoVerbaBanco::Seleciona(const TFiltroBanco& prFiltro) {
    const std::string sql = GetSQL(prFiltro);
    // A kind without pay items of its own: an empty result with the reader's columns.
    CommandText(!sql.empty() ? sql
                             : "select first 0 0 BDCODEMP, 0 BDCODTER, 0 BDCODCOL, 0 BDCODVER, '' BDDESCVER, '' BDCLAVER, "
                               "0 BDORDEMVER, 0 BDTIPOCODVER, 0 BDTIPOREFVER, 0.0 BDREFV, 0.0 BDVALOR, 0 BDTIPOCALC, "
                               "0 BDCHAVEDATA, 0 BDCHAVENUM from RDB$DATABASE");
}

// The query is ordered by these six columns before anything else, so the items of one calculation
// stand next to each other. Items exist for employees alone here: a provider's key finds none.
bool TDaoVerbaBanco::Posiciona(const TChaveCalculoBanco& c) {
    return SearchKey("BDCODEMP;BDCODTER;BDCODCOL;BDTIPOCALC;BDCHAVEDATA;BDCHAVENUM",
                     {Variant(c.Emp), Variant(c.Ter), Variant(c.Col), Variant(c.Tipo), Variant(c.Data), Variant(c.Numero)});
}

int TDaoVerbaBanco::GetCodEmp() { return Int("BDCODEMP"); }
int TDaoVerbaBanco::GetCodCol() { return Int("BDCODCOL"); }
int TDaoVerbaBanco::GetCodTer() { return Int("BDCODTER"); }
int TDaoVerbaBanco::GetCodVer() { return Int("BDCODVER"); }
std::string TDaoVerbaBanco::GetDescricaoVerba() { return LimpaTextoBanco(Str("BDDESCVER")); }
// Carries no sign for a deduction; GetTipoCodVerba tells whether the amount is to be added or
// taken away.
Currency TDaoVerbaBanco::GetValor() { return Cur("BDVALOR"); }
// The net computed in TDaoCalculoBanco adds type 0, subtracts type 1 and ignores other types.
int TDaoVerbaBanco::GetTipoCodVerba() { return Int("BDTIPOCODVER"); }

// ---------------------------------------------------------------- calculation rows

std::string TDaoCalculoBanco::GetSQL(const TFiltroBanco& prFiltro) {
    // Works in layers: a union of the kinds' stored runs, a select that adds bank, cost centre,
    // job and vacation to each, the providers' payments, and an outer select that filters on the
    // net and orders both.
    const std::vector<const TTabelasCalculoBanco*> tabelas = TabelasDoTipoBanco(prFiltro.TipoCalculo);
    if (tabelas.empty() || prFiltro.Empresa <= 0) return "";
    const std::string R = SqlIntBanco(prFiltro.Referencia);
    std::string DI, DF;
    MesSqlBanco(prFiltro.Referencia, DI, DF);
    // 0 means no particular bank: the bank filter is left out and BDTIPOEXP is 0 for every row.
    const std::string F = SqlIntBanco(prFiltro.CodFebraban);
    // Gives amounts the same type in each branch and turns NULL into 0; the IRRF rate is the one
    // call that asks for four decimals.
    const auto dinheiro = [](const std::string& prExpr, int prCasas = 2) {
        return "cast(coalesce(" + prExpr + ", 0) as numeric(18, " + IntToStr(prCasas) + "))";
    };
    // The typed NULL keeps the vacation columns dates in branches whose kind has none.
    const auto data = [](const std::string& prExpr) { return prExpr.empty() ? "cast(null as date)" : prExpr; };
    // Each kind's stored calculations (U) with what they hold themselves ...
    std::string u;
    for (const TTabelasCalculoBanco* t : tabelas) {
        // The stored net where the kind keeps one. Otherwise it is added up from the items of the
        // run: 1000 and 200 of type 0, 150 of type 1 and 1200 of type 2 give 1200 - 150 = 1050. A
        // run without items sums to NULL, which dinheiro turns into 0.
        const std::string liquido =
            !t->Liquido.empty() ? t->Liquido
                                : "(select sum(case coalesce(" + TipoGravadoBanco(*t, "BDTIPOV") +
                                      ", VR.BDTIPOCODVER) when 0 then " + t->ValorVerba + " when 1 then -" +
                                      t->ValorVerba + " else 0 end) from " + t->TabelaVerbas +
                                      " V left join KRH_BASE_TVERBAS_REF VR on (" +
                                      VerbaVigenteBanco("VR", "V.BDCODVER", R) +
                                      ") where V.BDCODEMP = H.BDCODEMP and V.BDCODCOL = H.BDCODCOL and " +
                                      t->JuncaoVerbas + ")";
        // A kind dated by day has no competence column, so the run's own reference is written as
        // BDREF. The filter is applied inside each branch, before the outer joins have to work on
        // the rows.
        u += std::string(u.empty() ? "" : " union all ") + "select H.BDCODEMP, H.BDCODCOL, " +
             (t->ColRef.empty() ? R : "H." + t->ColRef) + " BDREF, " + t->Pgto + " BDDATAPGTO, " + dinheiro(liquido) +
             " BDLIQUIDO, " + dinheiro(t->SalBase) + " BDSALBASE, " + dinheiro(t->BINSS) + " BDBINSS, " +
             dinheiro(t->BFGTS) + " BDBFGTS, " + dinheiro(t->BIRRF) + " BDBIRRF, " + dinheiro(t->FGTS) + " BDFGTS, " +
             dinheiro(t->INSS) + " BDINSS, " + dinheiro(t->AliqIRRF, 4) + " BDALIQIRRF, " + data(t->IniFer) +
             " BDINIFER, " + data(t->FimFer) + " BDFIMFER, " + ChaveCalculoSqlBanco(*t) + " from " +
             OrigemBanco(*t, t->Tabela, "H") + " where " + CompetenciaBanco(*t, R, DI, DF) + " and " +
             FiltroColBanco("H", prFiltro) + DaRescisaoBanco(*t, "H", R, prFiltro) + SemRescisaoBanco(*t);
    }
    // ... then what every row reads: the bank, the cost centre, the job, the weekly hours, the
    // first vacation that overlaps the month (a vacation's own for a vacation) and a termination
    // dated in the month.
    const auto feriasDoMes = [&](const char* prColuna, const char* prColunaFerias) {
        // A vacation belongs to the month if it starts by the last day and ends on or after the
        // first: one from 20 February to 10 March counts for both months. Start and end are read
        // by two subqueries with the same conditions and order, so that they describe the same
        // vacation.
        return std::string("case when U.BDTIPOCALC = 2 then U.") + prColuna + " else (select first 1 FE." +
               prColunaFerias + " from KRH_EMP_TFERIAS FE where FE.BDCODEMP = U.BDCODEMP and FE.BDCODCOL = "
               "U.BDCODCOL and FE.BDINIPERGOZOFE <= " + DF + " and FE.BDFIMPERGOZOFE >= " + DI +
               " order by FE.BDINIPERGOZOFE) end";
    };
    // BDTIPOEXP is 0 for rows of the chosen bank. Someone without a bank has a NULL code, which
    // fails the comparison and gives 1, so with a bank chosen 1 marks the rows let in by
    // GerarSemDadosBanc.
    std::string s =
        "select * from (select U.BDCODEMP, 0 BDCODTER, U.BDCODCOL, U.BDREF, U.BDDATAPGTO, U.BDLIQUIDO, case when " + F +
        " = 0 or BAN.BDCODFEBRABAN = " + F + " then 0 else 1 end BDTIPOEXP, coalesce(B.BDTIPOCTACOL, 0) BDTIPOCTACOL, "
        "BAN.BDCODFEBRABAN, B.BDCODBAN, U.BDSALBASE, U.BDBINSS, U.BDBFGTS, U.BDBIRRF, U.BDFGTS, U.BDINSS, "
        "U.BDALIQIRRF, CC.BDNOMCTA BDNOMCC, CV.BDCODTPCC, FUC.BDDESCTFUC, TC.BDHORASSEMANAISCOL, " +
        feriasDoMes("BDINIFER", "BDINIPERGOZOFE") + " BDINIFER, " + feriasDoMes("BDFIMFER", "BDFIMPERGOZOFE") +
        " BDFIMFER, "
        "(select first 1 RSM.BDDATARESCISAO from KRH_EMP_TRESCISAO RSM where RSM.BDCODEMP = U.BDCODEMP and "
        "RSM.BDCODCOL = U.BDCODCOL and RSM.BDDATARESCISAO between " + DI + " and " + DF + ") BDDATARESC, "
        "U.BDTIPOCALC, U.BDCHAVEDATA, U.BDCHAVENUM from (" + u + ") U"
        " join KRH_EMP_TCOLCON C on (C.BDCODEMP = U.BDCODEMP and C.BDCODCOL = U.BDCODCOL)" +
        VigenteBanco("KRHF_EMP_TCOLCON_BANCO", "B", "BDREFCOL", R) +
        VigenteBanco("KRH_EMP_TCOLCON_VINC", "CV", "BDREFCOL", R) +
        VigenteBanco("KRHF_EMP_TCOL_CALC", "TC", "BDREFCOL", R) +
        " left join TBANCOS BAN on (BAN.BDCODBAN = B.BDCODBAN)"
        " left join CENTROS_TPCC CC on (CC.BDCODCENTRO = CV.BDCODCENTRO and CC.BDCODTPCC = CV.BDCODTPCC)"
        " left join KRH_EMP_TCOL_VINCDIA VD on (VD.BDCODEMP = C.BDCODEMP and VD.BDCODCOL = C.BDCODCOL and "
        "VD.BDDATACOL = (select max(X.BDDATACOL) from KRH_EMP_TCOL_VINCDIA X where X.BDCODEMP = C.BDCODEMP and "
        "X.BDCODCOL = C.BDCODCOL and X.BDDATACOL <= " + DF + "))"
        " left join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = VD.BDCODPLAFUC and FUC.BDCODTFUC = VD.BDCODTFUC)";
    // Must be appended before the providers' union, because a where belongs to the select it
    // follows. The parentheses hold the "or" together.
    if (prFiltro.CodFebraban != 0)
        s += " where (BAN.BDCODFEBRABAN = " + F + (prFiltro.GerarSemDadosBanc ? " or B.BDCODBAN is null" : "") + ")";
    // Grouping by provider gives one payment for all its services of the month: services of 1000
    // with 110 of INSS and 15 of IRRF give 875. Bank columns are wrapped in max because they are
    // not grouped. The row is given kind 1 with key 0 and 0, and its columns must match the
    // employee select by position.
    if (ComTerceirosBanco(prFiltro)) {
        // Each provider's services paid in the month: their value less the INSS and IRRF withheld,
        // paid with the payroll.
        s += " union all select S.BDCODEMP, S.BDCODTER, 0, " + R + ", max(S.BDDATAPAGSERV), cast(sum(coalesce("
             "S.BDVALORSERV, 0)) - sum(coalesce(T.BDVALORINSS, 0)) - sum(coalesce(T.BDVALORIR, 0)) as numeric(18, 2)), "
             "case when " + F + " = 0 or max(BAN.BDCODFEBRABAN) = " + F + " then 0 else 1 end, "
             "coalesce(max(TB.BDTIPOCTATER), 0), max(BAN.BDCODFEBRABAN), max(TB.BDCODBAN), cast(0 as numeric(18, 2)), "
             "cast(sum(coalesce(T.BDBASEINSS, 0)) as numeric(18, 2)), cast(0 as numeric(18, 2)), "
             "cast(sum(coalesce(T.BDBASEIR, 0)) as numeric(18, 2)), cast(0 as numeric(18, 2)), "
             "cast(sum(coalesce(T.BDVALORINSS, 0)) as numeric(18, 2)), cast(0 as numeric(18, 4)), null, null, null, "
             "null, null, null, null, 1, 0, 0 "
             "from KRH_BASE_TSERVTERC S join TTERCEIRO TER on (TER.BDCODTER = S.BDCODTER)"
             " left join KRHF_BASE_CALC_TERC T on (T.BDCODEMP = S.BDCODEMP and T.BDCODTER = S.BDCODTER and "
             "T.BDCODSERV = S.BDCODSERV)" + BancoTerceiroBanco(R) +
             " left join TBANCOS BAN on (BAN.BDCODBAN = TB.BDCODBAN)"
             " where S.BDCODEMP = " + SqlIntBanco(prFiltro.Empresa) + " and S.BDDATAPAGSERV between " + DI + " and " +
             DF;
        // The same bank rule as for employees, on the provider's bank row; it joins the existing
        // where and has to come before the group by.
        if (prFiltro.CodFebraban != 0)
            s += " and (BAN.BDCODFEBRABAN = " + F + (prFiltro.GerarSemDadosBanc ? " or TB.BDCODBAN is null" : "") + ")";
        s += " group by S.BDCODEMP, S.BDCODTER";
    }
    // Closes the select around both halves, so that the condition and the order below can use
    // column names and reach providers as well as employees.
    s += ") R";
    // Unless zero calculations are asked for, negative nets are left out along with the zero ones.
    if (!prFiltro.CalculosZerados) s += " where R.BDLIQUIDO > 0";
    // The key's own order, shared with the pay-item query, whose rows continue within a key by
    // item type, display order and code.
    return s + " order by R.BDCODEMP, R.BDCODTER, R.BDCODCOL, R.BDTIPOCALC, R.BDCHAVEDATA, R.BDCHAVENUM";
}

void TDaoCalculoBanco::Seleciona(const TFiltroBanco& prFiltro) {
    const std::string sql = GetSQL(prFiltro);
    // When there is nothing to select, a query without rows is opened in its place; it names the
    // key columns, so that GetChave finds them here too.
    CommandText(!sql.empty() ? sql
                             : "select first 0 0 BDCODEMP, 0 BDCODTER, 0 BDCODCOL, 0.0 BDLIQUIDO, 0 BDTIPOEXP, "
                               "0 BDTIPOCTACOL, 0 BDTIPOCALC, 0 BDCHAVEDATA, 0 BDCHAVENUM from RDB$DATABASE");
}

int TDaoCalculoBanco::GetCodEmp() { return Int("BDCODEMP"); }
int TDaoCalculoBanco::GetCodCol() { return Int("BDCODCOL"); }
int TDaoCalculoBanco::GetCodTer() { return Int("BDCODTER"); }
// For a provider, the services' value less the taxes withheld; for an employee, the stored or
// computed net.
Currency TDaoCalculoBanco::GetLiquido() { return Cur("BDLIQUIDO"); }
// 0 for providers and for the kinds whose table entry holds the literal 0.
Currency TDaoCalculoBanco::GetFGTS() { return Cur("BDFGTS"); }
std::string TDaoCalculoBanco::GetDescricaoFuncaoColaborador() { return LimpaTextoBanco(Str("BDDESCTFUC")); }
int TDaoCalculoBanco::GetCodTPCC() { return Int("BDCODTPCC"); }
std::string TDaoCalculoBanco::GetNomCC() { return Str("BDNOMCC"); }

// ---------------------------------------------------------------- months stored in both forms

std::string TDaoDuasFormasBanco::GetSQL(const TFiltroBanco& prFiltro) {
    // An employees-only run asks for no warnings, nor does one without a company.
    if (prFiltro.ApenasColab || prFiltro.Empresa <= 0) return "";
    // A set because kinds share numbers: a run of every kind meets 1 and 2 twice but asks for 1,
    // 2, 3, 4 once each.
    std::set<int> tipos;
    for (const TTabelasCalculoBanco* t : TabelasDoTipoBanco(prFiltro.TipoCalculo))
        if (t->FolhaDuasFormas != 0) tipos.insert(t->FolhaDuasFormas);
    // Kinds stored in one form, such as vacations, have nothing to warn about, and an empty "in
    // ()" would not be valid SQL.
    if (tipos.empty()) return "";
    std::string folhas;
    for (int t : tipos) folhas += (folhas.empty() ? "" : ", ") + IntToStr(t);
    const std::string R = SqlIntBanco(prFiltro.Referencia);
    // The payment date is the last ordering column because the complementary payrolls can have
    // several in one month for the same employee.
    return "select D.BDTIPOFOLHA, D.BDCODEMP, D.BDCODCOL, D.BDREFFN, D.BDDATAPAGFC, D.BDAVISO from "
           "VW_FOLHA_DUAS_FORMAS D where D.BDREFFN = " + R + " and " +
           FiltroColBanco("D", prFiltro) + " and D.BDTIPOFOLHA in (" + folhas +
           ") order by D.BDCODEMP, D.BDCODCOL, D.BDTIPOFOLHA, D.BDDATAPAGFC";
}

// A run with nothing to check still opens a result, without rows but with the same six columns, so
// callers can loop over it as usual.
void TDaoDuasFormasBanco::Seleciona(const TFiltroBanco& prFiltro) {
    const std::string sql = GetSQL(prFiltro);
    CommandText(!sql.empty() ? sql
                             : "select first 0 0 BDTIPOFOLHA, 0 BDCODEMP, 0 BDCODCOL, 0 BDREFFN, "
                               "cast(null as date) BDDATAPAGFC, '' BDAVISO from RDB$DATABASE");
}

int TDaoDuasFormasBanco::GetCodEmp() { return Int("BDCODEMP"); }
int TDaoDuasFormasBanco::GetCodCol() { return Int("BDCODCOL"); }

// The warning as the database words it for every reader (VW_FOLHA_DUAS_FORMAS).
std::string TDaoDuasFormasBanco::GetMensagem() { return Trim(Str("BDAVISO")); }

}  // namespace ondrel
