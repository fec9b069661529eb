/*
 * Builds the SQL texts with which the accounting exports read a month's payroll runs, and looks up
 * one pay item among the configured ones. Both run queries walk the same constant table, one entry
 * per run, put the month in place of each "%" and chain the selects with "union all", so a run is
 * changed in the table alone. The texts are only returned; running them is the caller's part.
 * LeVerbaSalSer works on a result that is already open.
 */
#include "exports/accounting/uSelecaoCalculosMes.h"

#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

// The texts are SQL fragments pasted in as they stand, so each must use the aliases its select
// defines: col and the run's own in Juncao and the amounts, v in the pay-item fields. An amount
// the run lacks is the expression "0", which keeps the union's columns in place.
struct TCalculoMesKCON {
    const char* Literal;
    const char* Tabela;     // run table with its alias
    const char* Juncao;     // against the contract view col, month as "%"
    const char* Liquido, *FGTS, *FGTS13, *IRRF, *IRRF13;
    const char* BINSS, *INSS, *BINSS13, *INSS13, *BINSSFEFOL, *INSSFEFOL;
    // pay-item level: the pay-item table (alias v), its join to the run and its month condition
    const char* TabelaVerba;
    const char* ValorVerba;
    // Two forms occur: a bare condition such as "v.bdreffn = %", or a text that starts with "join
    // " and brings its own where. Either way the month condition comes last, so that a further
    // "and" can follow.
    const char* JuncaoVerba;   // "" when the pay-item table carries the month itself
};

// The year and month of a vacation's payment date: the integer of the date text's first four and
// its sixth and seventh characters.
#define ONDREL_MES_PAGTO_FER(a) \
    "cast(substring(cast(" a ".bddatapagfe as varchar(10)) from 1 for 4) || substring(cast(" a \
    ".bddatapagfe as varchar(10)) from 6 for 2) as integer)"

// Entries are filled by position, in the order of the struct's fields. A vacation counts in the
// month it is paid: a payment date read as 2024-05-15 gives 202405. 13SAL and COMP13 put the same
// base and contribution in the general and the 13th-salary columns, so adding those columns
// together counts them twice.
const TCalculoMesKCON kCalculosMesKCON[] = {
    {"FN", "vwrh_union_fn_ft_mes_bases fol", "fol.bdcodemp = col.bdcodemp and fol.bdcodcol = col.bdcodcol and fol.bdreffn = %",
     "fol.bdliquido", "fol.bdfgts", "fol.bdfgts13", "fol.bdirrf", "fol.bdirrf13", "fol.bdbinss", "fol.bdinss",
     "fol.bdbinss13", "fol.bdinss13", "fol.bdbinssfefol", "fol.bdinssfefol", "vwrh_union_fn_ft_mes v", "v.bdvalvfn",
     "v.bdreffn = %"},
    {"FER", "krh_emp_tferias fer",
     "fer.bdcodemp = col.bdcodemp and fer.bdcodcol = col.bdcodcol and " ONDREL_MES_PAGTO_FER("fer") " = %",
     "fer.bdliquido", "fer.bdvalorfgtsfe", "fer.bdfgts13", "fer.bdvalorirfe", "0", "fer.bdbaseinssfe",
     "fer.bdvalorinssfe", "0", "0", "0", "0", "krhf_emp_tverbafe v", "v.bdvalvfe",
     "join krh_emp_tferias fer on fer.bdcodemp = v.bdcodemp and fer.bdcodcol = v.bdcodcol and fer.bdiniperaquisfe = "
     "v.bdiniperaquisfe and fer.bdcodfe = v.bdcodfe where " ONDREL_MES_PAGTO_FER("fer") " = %"},
    {"ADSAL", "krhf_emp_tadsal adsal",
     "adsal.bdcodemp = col.bdcodemp and adsal.bdcodcol = col.bdcodcol and adsal.bdrefad = %", "adsal.bdliquido", "0",
     "0", "adsal.bdvalorirad", "0", "0", "0", "0", "0", "0", "0", "krhf_emp_tverbaad v", "v.bdvalvad",
     "join krhf_emp_tadsal adsal on adsal.bdcodemp = v.bdcodemp and adsal.bdcodcol = v.bdcodcol and adsal.bddataad = "
     "v.bddataad where adsal.bdrefad = %"},
    // A complement is read once, stored whole or split by service taker.
    {"FC", "vw_folha_comp_mes fc",
     "fc.bdcodemp = col.bdcodemp and fc.bdcodcol = col.bdcodcol and fc.bdrefcomp = %", "fc.bdliquido", "fc.bdfgtsfc",
     "fc.bdfgts13fc", "fc.bdirrffc", "fc.bdirrf13fc", "fc.bdbinssfc", "fc.bdinssfc", "fc.bdbinss13fc",
     "fc.bdinss13fc", "0", "0", "vw_folha_comp_mes_verbas v", "v.bdvalvfc", "v.bdrefcomp = %"},
    {"13SAL", "krhf_emp_t13sal sal13",
     "sal13.bdcodemp = col.bdcodemp and sal13.bdcodcol = col.bdcodcol and sal13.bdref13 = %", "sal13.bdliquido",
     "0", "sal13.bdfgts13", "0", "sal13.bdvalorir13", "sal13.bdbaseinss13", "sal13.bdvalorinss13",
     "sal13.bdbaseinss13", "sal13.bdvalorinss13", "0", "0", "krhf_emp_tverba13 v", "v.bdvalv13", "v.bdref13 = %"},
    {"AD13", "krhf_emp_ta13sal ad13",
     "ad13.bdcodemp = col.bdcodemp and ad13.bdcodcol = col.bdcodcol and ad13.bdrefa13 = %", "ad13.bdliquido", "0",
     "ad13.bdfgtsa13", "0", "ad13.bdvalorira13", "0", "0", "0", "0", "0", "0", "krhf_emp_tverbaa13 v", "v.bdvalva13",
     "v.bdrefa13 = %"},
    {"COMP13", "krhf_emp_tc13sal comp13",
     "comp13.bdcodemp = col.bdcodemp and comp13.bdcodcol = col.bdcodcol and comp13.bdrefc13 = %", "comp13.bdliquido",
     "0", "comp13.bdfgtsc13", "0", "comp13.bdvalorirc13", "comp13.bdbaseinssc13", "comp13.bdvalorinssc13",
     "comp13.bdbaseinssc13", "comp13.bdvalorinssc13", "0", "0", "krhf_emp_tverbac13 v", "v.bdvalvc13",
     "v.bdrefc13 = %"},
    {"PLR", "krhf_emp_tfolhaavulsa plr",
     "plr.bdcodemp = col.bdcodemp and plr.bdcodcol = col.bdcodcol and plr.bdref = %", "plr.bdliquido",
     "plr.bdfgtsfa", "plr.bdfgts13fa", "plr.bdirrffa", "plr.bdirrf13fa", "plr.bdbinssfa", "plr.bdinssfa",
     "plr.bdbinss13fa", "plr.bdinss13fa", "0", "0", "krhf_emp_tverbafa v", "v.bdvalvfa",
     "join krhf_emp_tfolhaavulsa plr on plr.bdcodemp = v.bdcodemp and plr.bdcodcol = v.bdcodcol and plr.bdcodtca = "
     "v.bdcodtca and plr.bddatafa = v.bddatafa where plr.bdref = %"},
};

// With 202405, "v.bdreffn = %" becomes "v.bdreffn = 202405". Every "%" is taken as the month, so a
// fragment cannot hold a like pattern.
std::string ComMesKCON(const char* prTexto, int prReferencia) {
    std::string s(prTexto);
    const std::string ref = IntToStr(prReferencia);
    for (size_t p = s.find('%'); p != std::string::npos; p = s.find('%', p + ref.size())) s.replace(p, 1, ref);
    return s;
}

// The run literal, cast so that the union hands it back unpadded.
std::string LiteralCalculoKCON(const char* prLiteral) {
    // The width fits the longest literal, COMP13 with six characters; a longer one needs a wider
    // cast here.
    return std::string("cast('") + prLiteral + "' as varchar(6))";
}

}  // namespace

std::string GetUnionCalculosMes(int prReferencia, const std::string& prCondEmp, bool prComINSS) {
    std::string sql;
    for (const auto& c : kCalculosMesKCON) {
        if (!sql.empty()) sql += " union all ";
        // A union matches columns by position, so every entry must give the same list in the same
        // order.
        sql += std::string("select col.bdcodemp, col.bdcodcol, ") + c.Liquido + " bdliquido, " + c.FGTS + " bdfgts, " +
               c.FGTS13 + " bdfgts13, " + c.IRRF + " bdirrf, " + c.IRRF13 +
               " bdirrf13, colaux.bddataadmcol, resc.bddatarescisao, vinc.bdcodcla, classe.bdgrupocla, " +
               LiteralCalculoKCON(c.Literal) + " bdtipocalc";
        if (prComINSS)
            sql += std::string(", ") + c.BINSS + " BDBINSS, " + c.INSS + " BDINSS, " + c.BINSS13 + " BDBINSS13, " +
                   c.INSS13 + " BDINSS13, " + c.BINSSFEFOL + " BDBINSSFEFOL, " + c.INSSFEFOL + " BDINSSFEFOL";
        // The run table is joined inner, so a contract has a row only for the runs it had in the
        // month; the left joins keep contracts without a termination or a class.
        sql += std::string(
                   " from vw_tcolcon_ref_atual col "
                   "join krh_emp_tcolcon colaux on colaux.bdcodemp = col.bdcodemp and colaux.bdcodcol = col.bdcodcol "
                   "join krh_emp_tcolcon_vinc vinc on vinc.bdcodemp = col.bdcodemp and vinc.bdcodcol = col.bdcodcol "
                   "and vinc.bdrefcol = col.bdrefcol "
                   "left outer join krh_emp_trescisao resc on resc.bdcodemp = col.bdcodemp and resc.bdcodcol = "
                   "col.bdcodcol "
                   "left outer join krh_base_tclasse classe on classe.bdcodcla = vinc.bdcodcla join ") +
               c.Tabela + " on " + ComMesKCON(c.Juncao, prReferencia) + " ";
        // The condition is repeated in each select, since a where after the last one would filter
        // that run alone.
        if (!prCondEmp.empty()) sql += "where " + prCondEmp + " ";
    }
    return sql;
}

std::string GetSqlVerbasCalculosMes(int prReferencia, const std::string& prCondEmp) {
    std::string sql;
    for (const auto& c : kCalculosMesKCON) {
        if (!sql.empty()) sql += " union all ";
        std::string filtro = ComMesKCON(c.JuncaoVerba, prReferencia);
        // rfind with position 0 tests only the start of the text: the FER entry's join is appended
        // as it is, the FN entry's condition gets a "where" in front.
        sql += std::string("select v.bdcodemp, v.bdcodcol, v.bdcodver, ") + c.ValorVerba + " bdval, " +
               LiteralCalculoKCON(c.Literal) + " bdtipocalc from " + c.TabelaVerba + " " +
               (filtro.rfind("join ", 0) == 0 ? filtro : "where " + filtro);
        if (!prCondEmp.empty()) sql += " and " + prCondEmp;
        sql += " ";
    }
    // Both joins are inner, so a pay item missing from krh_base_tverbas or vw_krh_base_tverbas_ref
    // drops out of the result.
    return "select fol.bdcodemp, fol.bdcodcol, fol.bdcodver, fol.bdval, ver.bdclaver, vref.bdtipocodver, "
           "vref.bdpisver, vref.bdbasegpsver, fol.bdtipocalc from(" +
           sql + ") fol " + "join krh_base_tverbas ver on ver.bdcodver = fol.bdcodver " +
           "join vw_krh_base_tverbas_ref vref on vref.bdcodver = ver.bdcodver " + "order by bdcodemp, bdcodcol, bdcodver";
}

std::string CondicaoEmpresaExportacao(const TEdit_Codigo_Search_QEV* prEdit, const std::string& prCampo) {
    return prEdit ? prEdit->GetSQLMultiSelectString(prCampo) : std::string();
}

std::string GetSqlVerbasSalSer(int prEmpresa) {
    return "select * from KRH_EMP_CONF_KCON_VERBAS where BDCODEMP = " + IntToStr(prEmpresa) +
           " and BDSUMSALSER = " + QuotedStr("TRUE") + " " + "order by BDCODVER";
}

// The flag is read again here, so prVerbasSalSer may also be a wider set than the one
// GetSqlVerbasSalSer selects; a pay item can be found and still have SomaSalSer false.
TVerbaSalSerLida LeVerbaSalSer(TDAOFactory& prVerbasSalSer, int prCodVer, Currency prValor, int prTipoCodVer) {
    TVerbaSalSerLida r;
    if (!prVerbasSalSer.SearchKey("BDCODVER", {Variant(prCodVer)})) return r;
    r.Achou = true;
    // An amount of 150.00 stays 150.00 for kind 0 and becomes -150.00 for any other kind.
    r.Assinado = prTipoCodVer == 0 ? prValor : -prValor;
    r.SomaSalSer = UpperCase(prVerbasSalSer.FN("BDSUMSALSER").AsString()) == "TRUE";
    r.Conta = prVerbasSalSer.FN("BDCODSER").AsInteger();
    return r;
}

}  // namespace ondrel
