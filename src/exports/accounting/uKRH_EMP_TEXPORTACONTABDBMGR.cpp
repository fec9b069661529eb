/*
 * Builds and runs the SELECTs that feed the Roit accounting export. Each GetDados method first
 * passes the company list and the month through ListaEmpresasRoit and CompetenciaRoit, then
 * assembles one statement and hands it to AbreRoit, which sets the competence, saves the text when
 * given a file name, and opens the result on this object. The posting queries share a shape: a
 * derived table named TOL yields company and entry key, JuncaoLancamentosRoit joins the entries
 * and their accounts to it, and ContaRoit names the account columns. Each new query on the same
 * manager replaces the command of the previous one.
 */
#include "exports/accounting/uKRH_EMP_TEXPORTACONTABDBMGR.h"

#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uQevLink.h"

namespace ondrel {

namespace {

// Cuts a text at each separator and keeps empty parts, so "1,,2" gives "1", "" and "2". An empty
// text still gives one empty part, which is what lets ListaEmpresasRoit refuse an empty list
// inside its loop.
std::vector<std::string> PartesRoit(const std::string& prTexto, char prSep) {
    std::vector<std::string> r;
    size_t p = 0;
    for (size_t q; (q = prTexto.find(prSep, p)) != std::string::npos; p = q + 1) r.push_back(prTexto.substr(p, q - p));
    r.push_back(prTexto.substr(p));
    return r;
}

// A calculation kind whose postings the export reads: its link tables' suffixes, the key parts
// that make its BDCHAVECALC, how its month is found, and a join it needs for that.
struct TRamoCalcRoit {
    // Suffix after TOL_KRHF_EMP_TCALC_; Verba is the one after TOL_KRHF_EMP_TVERBA_. They are kept
    // apart because they can differ, as in FN_FC_INT against FCINT.
    const char* Calculo;
    const char* Verba;
    // The column names are separated by ";" here; the "." appears only in the key that the SQL
    // builds from them.
    const char* Chave;   // columns of X joined by "."
    const char* Teste;   // 'M' month column = competence, 'D' date column in the month, 'F' date yyyymmdd in the month
    // For 'M' and 'F' TesteMesRoit puts "X." in front, so the bare column goes here. For 'D' the
    // column is used as written and must bring its own alias, which lets FER test FE.BDDATAPAGFE
    // of the joined table.
    const char* Coluna;
    const char* Juncao;
};

// UniaoCalculosRoit turns each row into one branch of the union, for the calculations and for the
// pay items alike. A new kind therefore needs both link tables, each with the key columns,
// BDCODEMP, BDCODCOL and BDCHAVE.
const TRamoCalcRoit kRamosCalcRoit[] = {
    {"FN", "FN", "BDREFFN", "M", "BDREFFN", ""},
    {"FT", "FT", "BDREFTOMADOR;BDORDEM", "M", "BDREFTOMADOR", ""},
    {"13", "13", "BDREF13", "M", "BDREF13", ""},
    {"AD", "AD", "BDDATAAD", "D", "X.BDDATAAD", ""},
    {"C13", "C13", "BDREF13;BDREFC13", "M", "BDREFC13", ""},
    {"FA", "FA", "BDCODTCA;BDDATAFA", "D", "X.BDDATAFA", ""},
    {"FN_FC_INT", "FCINT", "BDCODCONTTI;BDREFFN;BDREFFC", "F", "BDREFFC", ""},
    {"FER", "FER", "BDCODFE;BDINIPERAQUISFE", "D", "FE.BDDATAPAGFE",
     " join KRH_EMP_TFERIAS FE on (FE.BDCODEMP = X.BDCODEMP and FE.BDCODCOL = X.BDCODCOL and FE.BDINIPERAQUISFE = "
     "X.BDINIPERAQUISFE and FE.BDCODFE = X.BDCODFE)"},
    {"FN_FC", "FN_FC", "BDREFFN;BDREFFC", "F", "BDREFFC", ""},
    {"FT_FC", "FT_FC", "BDREFTOMADOR;BDREFFC;BDORDEM", "F", "BDREFFC", ""},
    {"FT_FC_INT", "FT_FC_INT", "BDREFTOMADOR;BDREFFC;BDORDEM;BDCODCONTTI", "F", "BDREFFC", ""},
    {"INT", "INT", "BDREFFN;BDCODCONTTI", "M", "BDREFFN", ""},
    {"TOMINT", "TOMINT", "BDREFTOMADOR;BDORDEM;BDCODCONTTI", "M", "BDREFTOMADOR", ""},
};

// FGTS link tables, their month test and the description of an entry without a complement.
struct TRamoFGTSRoit {
    // Suffix after TOL_KRHF_EMP_TFGTS_. Teste and Coluna follow the same rules as in
    // TRamoCalcRoit.
    const char* Tabela;
    const char* Teste;
    const char* Coluna;
    const char* Descricao;
};

// The position of a row becomes its BDTIPO in GetDadosFGTSClas, which numbers the branch and its
// description in the same pass, so rows may be added or reordered without touching other code.
const TRamoFGTSRoit kRamosFGTSRoit[] = {
    {"13", "M", "BDREF13", "FGTS 13º salário"},
    {"A13", "M", "BDREFA13", "FGTS Adiantamento 13º salário"},
    {"C13", "M", "BDREF13", "FGTS Complemento  13º salário"},
    {"FA", "D", "X.BDDATAFA", "FGTS Folha avulsa"},
    {"FC", "M", "BDREFFC", "FGTS Folha complementar"},
    {"FC_INT", "M", "BDREFFC", "FGTS Folha complementar intermitente"},
    {"FN", "M", "BDREFFN", "FGTS Folha normal"},
    {"FT", "M", "BDREFTOMADOR", "FGTS Folha tomador"},
    {"FT_FC", "M", "BDREFFC", "FGTS Folha complementar tomador"},
    {"FT_FC_INT", "M", "BDREFFC", "FGTS Folha complementar tomador intermitente"},
    {"INT", "M", "BDREFFN", "FGTS Folha tomador intermitente"},
    {"TOMINT", "M", "BDREFTOMADOR", "FGTS Folha tomador intermitente"},
};

// Writes the month condition for one link table. With prRef 202403, 'D' compares 2024 * 100 + 3
// with 202403, 'F' gives "between 20240301 and 20240331", and 'M' compares the column with 202403
// itself.
std::string TesteMesRoit(const char* prTeste, const std::string& prColuna, const std::string& prRef) {
    if (*prTeste == 'D')
        return "extract(year from " + prColuna + ") * 100 + extract(month from " + prColuna + ") = " + prRef;
    // The bounds are plain numbers, not dates, so an upper end of 31 also covers the shorter
    // months.
    if (*prTeste == 'F') return "X." + prColuna + " between " + prRef + "01 and " + prRef + "31";
    return "X." + prColuna + " = " + prRef;
}

// The calculation rows of the month with their entry keys (columns BDCODEMP, BDCODCOL,
// BDCHAVECALC, with prVerbas BDCODVER, and BDCHAVE), every kind in one union.
std::string UniaoCalculosRoit(bool prVerbas, const std::string& prEmp, const std::string& prCond,
                              const std::string& prRef) {
    // Each branch must give the same columns in the same order, as the union matches them by
    // position.
    std::string s;
    for (const TRamoCalcRoit& r : kRamosCalcRoit) {
        // The key starts with company and employee and goes on with the columns of the kind:
        // company 1, employee 5, month 202403 and order 2 of kind FT give "1.5.202403.2".
        // Calculations and pay items build it alike, so the rows of the two results can be matched
        // by BDCHAVECALC.
        std::string chave = "X.BDCODEMP || '.' || X.BDCODCOL";
        for (const std::string& c : PartesRoit(r.Chave, ';')) chave += " || '.' || X." + c;
        if (!s.empty()) s += " union all ";
        // prVerbas changes the table family and adds BDCODVER; the rest of the branch stays the
        // same. The alias in the caller's condition is needed because FER joins a second table
        // that also has BDCODEMP and BDCODCOL.
        s += "select X.BDCODEMP, X.BDCODCOL, cast(" + chave + " as varchar(50)) BDCHAVECALC" +
             (prVerbas ? ", X.BDCODVER" : "") + ", X.BDCHAVE from TOL_KRHF_EMP_" + (prVerbas ? "TVERBA_" : "TCALC_") +
             (prVerbas ? r.Verba : r.Calculo) + " X" + r.Juncao + " where X.BDCODEMP in (" + prEmp + ") and " +
             TesteMesRoit(r.Teste, r.Coluna, prRef) + TKRH_EMP_TEXPORTACONTABMGR::CondicaoRoit("X", prCond);
    }
    return s;
}

}  // namespace

TKRH_EMP_TEXPORTACONTABMGR* TKRH_EMP_TEXPORTACONTABMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TEXPORTACONTABMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_TEXPORTACONTAB"), std::string("KRH_EMP_TEXPORTACONTAB"), dtFireBird, tpTable,
        std::string());
}

// Differs from CreateMgr only in passing tpFirst0 where that one passes tpTable.
TKRH_EMP_TEXPORTACONTABMGR* TKRH_EMP_TEXPORTACONTABMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_TEXPORTACONTABMGR>(
        prOwner, std::string(prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta"),
        std::string("tbKRH_EMP_TEXPORTACONTAB"), std::string("KRH_EMP_TEXPORTACONTAB"), dtFireBird, tpFirst0,
        std::string());
}

bool TKRH_EMP_TEXPORTACONTABMGR::Inicializa() { return TKRH_EMP_TEXPORTACONTAB::Inicializa(); }

// Reads the attributes of all companies without a filter. Unlike the GetDados methods it neither
// sets the competence nor saves its SQL.
void TKRH_EMP_TEXPORTACONTABMGR::Select_Consulta() {
    CommandText("SELECT BDCODEMP, BDCODCOL, BDCODBUSINESS, BDEMPLOYEEID, BDDESCMARKETS, BDDESCKPICATEGORY, "
                "BDDESCKPIMARKET, BDLOCATION, BDDEPARTAMENT FROM KRH_EMP_TEXPORTACONTAB",
                0);
}

// Rebuilds the list from its checked parts, so " 1,2 " comes back as "1, 2". The result is pasted
// into an "in (...)" of the SQL, which is why each part must be digits only and one bad or empty
// part refuses the whole list.
std::string TKRH_EMP_TEXPORTACONTABMGR::ListaEmpresasRoit(const std::string& prCodEmp) {
    std::string r;
    for (const std::string& p : PartesRoit(prCodEmp, ',')) {
        const std::string c = Trim(p);
        // Nine digits at most keep each code within a 32-bit integer, whose largest value is
        // 2147483647.
        if (c.empty() || c.size() > 9 || c.find_first_not_of("0123456789") != std::string::npos)
            throw EConvertError("Lista de empresas inválida: " + prCodEmp);
        r += (r.empty() ? "" : ", ") + c;
    }
    if (r.empty()) throw EConvertError("Lista de empresas inválida: " + prCodEmp);
    return r;
}

// The six digits matter beyond the comparison with month columns: TesteMesRoit appends "01" and
// "31" to this text to form eight-digit days, and AbreRoit converts it to an integer.
std::string TKRH_EMP_TEXPORTACONTABMGR::CompetenciaRoit(const std::string& prRef) {
    const std::string r = Trim(prRef);
    if (r.size() != 6 || r.find_first_not_of("0123456789") != std::string::npos)
        throw EConvertError("Competência inválida: " + prRef);
    return r;
}

// Alias "X" and "BDCODCOL = 5" give " and X.BDCODCOL = 5". Only the column that opens the
// condition receives the alias; a further column in the same text goes into the SQL as the caller
// wrote it. A condition of blanks adds nothing.
std::string TKRH_EMP_TEXPORTACONTABMGR::CondicaoRoit(const std::string& prAlias, const std::string& prCondicao) {
    return Trim(prCondicao).empty() ? std::string() : " and " + prAlias + "." + prCondicao;
}

// Goes right after a derived table TOL. The join to LAN is an inner one, so a calculation without
// an entry gives no row, and one with several entries gives a row for each.
std::string TKRH_EMP_TEXPORTACONTABMGR::JuncaoLancamentosRoit() {
    std::string s = " join KSUC_EMPRESAS_TLAN LAN on (LAN.BDCODEMP = TOL.BDCODEMP and LAN.BDCHAVE = TOL.BDCHAVE)";
    // Makes the aliases PCRED and SCRED, then PDEB and SDEB, which ContaRoit refers to by the same
    // side names. Renaming a side means changing both methods.
    for (const char* lado : {"CRED", "DEB"}) {
        const std::string l = lado, conta = l == "CRED" ? "LAN.BDCREDITO" : "LAN.BDDEBITO";
        // These are left joins with the system number inside the join condition. Moved to a where
        // clause, that test would drop the entries whose account has no code for system 6.
        s += " left join PLANOS_TPLA P" + l + " on (P" + l + ".BDCODPLAPADRAO = LAN.BDCODPLAPADRAO and P" + l +
             ".BDCODTPLA = " + conta + ") left join KSUC_PREPARACAO_TPLASIS S" + l + " on (S" + l +
             ".BDCODEMP = LAN.BDCODEMP and S" + l + ".BDCODPLAPADRAO = LAN.BDCODPLAPADRAO and S" + l +
             ".BDCODTPLA = " + conta + " and S" + l + ".BDCODSISEXP = 6)";
    }
    return s;
}

// Gives two select columns for one side, with no comma at the end. prForma picks the source of the
// first: 'C' the account code of the entry, 'A' BDAPECTA of the chart of accounts, anything else
// (the callers pass "E") the export code. ContaRoit("DEB", "C") gives "coalesce(LAN.BDDEBITO, 0)
// BDCONTADEB, coalesce(PDEB.BDNOMCTA, '') BDDESCDEB". The output names do not depend on the form.
std::string TKRH_EMP_TEXPORTACONTABMGR::ContaRoit(const char* prLado, const char* prForma) {
    const std::string l = prLado;
    std::string conta;
    switch (*prForma) {
        case 'C': conta = std::string("coalesce(LAN.") + (l == "CRED" ? "BDCREDITO" : "BDDEBITO") + ", 0)"; break;
        case 'A': conta = "coalesce(P" + l + ".BDAPECTA, '')"; break;
        default: conta = "coalesce(S" + l + ".BDEXPORTACAO, '')";
    }
    return conta + " BDCONTA" + l + ", coalesce(P" + l + ".BDNOMCTA, '') BDDESC" + l;
}

// Needs the alias VR of JuncaoVerbaRoit. Any value besides 0, 1 and 2 takes the last name, and so
// does the null of a pay item with no attributes at the month.
std::string TKRH_EMP_TEXPORTACONTABMGR::TipoVerbaRoit() {
    return "cast(case VR.BDTIPOCODVER when 0 then 'Provento' when 1 then 'Desconto' when 2 then 'Outros Proventos' "
           "else 'Outros Descontos' end as varchar(20)) BDTIPOVER";
}

// Takes the newest attributes not later than the month: with versions 202301 and 202406, month
// 202403 uses 202301. A pay item without such a version stays in the result with nulls in VR,
// while a code missing from KRH_BASE_TVERBAS drops its row. TOL must supply BDCODVER.
std::string TKRH_EMP_TEXPORTACONTABMGR::JuncaoVerbaRoit(const std::string& prRef) {
    return " join KRH_BASE_TVERBAS V on (V.BDCODVER = TOL.BDCODVER) left join KRH_BASE_TVERBAS_REF VR on (VR.BDCODVER "
           "= V.BDCODVER and VR.BDREFVER = (select max(Y.BDREFVER) from KRH_BASE_TVERBAS_REF Y where Y.BDCODVER = "
           "V.BDCODVER and Y.BDREFVER <= " +
           prRef + "))";
}

// Common end of the GetDados queries. prRef must already have passed CompetenciaRoit, as it is
// converted without a check here. The SQL is saved before it runs, so the text of a statement that
// fails has already been handed over; a null prArquivo skips the saving.
void TKRH_EMP_TEXPORTACONTABMGR::AbreRoit(const std::string& prRef, const std::string& prSQL, const char* prArquivo) {
    SetCompentencia(StrToInt(prRef));
    if (prArquivo) SalvaTextoArquivoProjeto(prArquivo, prSQL);
    CommandText(prSQL, 0);
}

// The month does not filter these rows; it is checked and set as the competence. The inner join
// leaves out an employee whose business segment is not registered.
void TKRH_EMP_TEXPORTACONTABMGR::GetDadosNS(const std::string& prCodEmp, const std::string& prCodCol,
                                            const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    AbreRoit(ref,
             "select CONTAB.BDCODEMP, CONTAB.BDCODCOL, CONTAB.BDEMPLOYEEID, CONTAB.BDDESCMARKETS, BUS.BDDESCBUSINESS, "
             "CONTAB.BDDESCKPIMARKET, CONTAB.BDDESCKPICATEGORY, CONTAB.BDLOCATION, CONTAB.BDDEPARTAMENT from "
             "KRH_EMP_TEXPORTACONTAB CONTAB join KRH_EMP_BUSINESSSEGMENT BUS on (BUS.BDCODIGO = CONTAB.BDCODBUSINESS) "
             "where CONTAB.BDCODEMP in (" +
                 emp + ")" + CondicaoRoit("CONTAB", prCodCol),
             "Roit_Exp_NS.sql");
}

// The worker's BDCODTER comes out as BDCODCOL, the name GetDadosNS uses. That name exists only in
// the output, so prCodAut has to begin with a column of the table itself.
void TKRH_EMP_TEXPORTACONTABMGR::GetDadosNSAut(const std::string& prCodEmp, const std::string& prCodAut,
                                               const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    AbreRoit(ref,
             "select CONTAB.BDCODEMP, CONTAB.BDCODTER BDCODCOL, CONTAB.BDEMPLOYEEID, CONTAB.BDDESCMARKETS, "
             "BUS.BDDESCBUSINESS, CONTAB.BDDESCKPIMARKET, CONTAB.BDDESCKPICATEGORY from KRH_EMP_TEXPCONTABAUT CONTAB "
             "join KRH_EMP_BUSINESSSEGMENT BUS on (BUS.BDCODIGO = CONTAB.BDCODBUSINESS) where CONTAB.BDCODEMP in (" +
                 emp + ")" + CondicaoRoit("CONTAB", prCodAut),
             "Roit_Exp_NSAut.sql");
}

// The month and employee filters sit inside each branch of the union, so the entries are joined
// only to calculations already selected.
void TKRH_EMP_TEXPORTACONTABMGR::GetDadosCalculos(const std::string& prCodEmp, const std::string& prCodCol,
                                                  const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    AbreRoit(ref,
             "select TOL.BDCODEMP, TOL.BDCODCOL, TOL.BDCHAVECALC, " + ContaRoit("CRED", "E") + ", " +
                 ContaRoit("DEB", "E") + ", LAN.BDDATA BDDATALAN, LAN.BDVALOR from (" +
                 UniaoCalculosRoit(false, emp, prCodCol, ref) + ") TOL" + JuncaoLancamentosRoit(),
             "Roit_Exp_Calculos.sql");
}

// The month comes from the service record, BDREFSERV, which is why SERV is joined inside TOL. The
// key is company, worker and service, such as "1.7.3". The credit side gives the account code and
// the debit side BDAPECTA.
void TKRH_EMP_TEXPORTACONTABMGR::GetDadosCalculosAut(const std::string& prCodEmp, const std::string& prCodAut,
                                                     const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    AbreRoit(ref,
             "select TOL.BDCODEMP, TOL.BDCODTER BDCODCOL, cast(TOL.BDCODEMP || '.' || TOL.BDCODTER || '.' || "
             "TOL.BDCODSERV as varchar(50)) BDCHAVECALC, TOL.BDCODSERV, " +
                 ContaRoit("CRED", "C") + ", " + ContaRoit("DEB", "A") +
                 ", LAN.BDDATA BDDATALAN, LAN.BDVALOR from (select X.BDCODEMP, X.BDCODTER, X.BDCODSERV, X.BDCHAVE from "
                 "TOL_KRHF_EMP_TCALC_AUT X join KRH_BASE_TSERVTERC SERV on (SERV.BDCODEMP = X.BDCODEMP and "
                 "SERV.BDCODTER = X.BDCODTER and SERV.BDCODSERV = X.BDCODSERV) where X.BDCODEMP in (" +
                 emp + ") and SERV.BDREFSERV = " + ref + CondicaoRoit("X", prCodAut) + ") TOL" + JuncaoLancamentosRoit(),
             "Roit_Exp_CalculosAut.sql");
}

// The union is asked for BDCODVER here, because JuncaoVerbaRoit joins on it. The result carries
// the kind both as its name, BDTIPOVER, and as the raw BDTIPOCODVER.
void TKRH_EMP_TEXPORTACONTABMGR::GetDadosVerbasClas(const std::string& prCodEmp, const std::string& prCodCol,
                                                    const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    AbreRoit(ref,
             "select TOL.BDCODEMP, TOL.BDCODCOL, TOL.BDCODVER, V.BDDESCVER, TOL.BDCHAVECALC, " + TipoVerbaRoit() + ", " +
                 ContaRoit("CRED", "E") + ", " + ContaRoit("DEB", "E") +
                 ", LAN.BDDATA BDDATALAN, LAN.BDVALOR, VR.BDTIPOCODVER from (" +
                 UniaoCalculosRoit(true, emp, prCodCol, ref) + ") TOL" + JuncaoLancamentosRoit() + JuncaoVerbaRoit(ref),
             "Roit_Exp_Verbas.sql");
}

// Builds BDCHAVECALC by the same formula as GetDadosCalculosAut, so a service's pay items can be
// matched to its calculation. Both sides give the account code.
void TKRH_EMP_TEXPORTACONTABMGR::GetDadosVerbasAutClas(const std::string& prCodEmp, const std::string& prCodAut,
                                                       const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    AbreRoit(ref,
             "select TOL.BDCODEMP, TOL.BDCODTER BDCODCOL, TOL.BDCODVER, V.BDDESCVER, cast(TOL.BDCODEMP || '.' || "
             "TOL.BDCODTER || '.' || TOL.BDCODSERV as varchar(50)) BDCHAVECALC, TOL.BDCODSERV, " +
                 TipoVerbaRoit() + ", " + ContaRoit("CRED", "C") + ", " + ContaRoit("DEB", "C") +
                 ", LAN.BDDATA BDDATALAN, LAN.BDVALOR, VR.BDTIPOCODVER from (select X.BDCODEMP, X.BDCODTER, "
                 "X.BDCODSERV, X.BDCODVER, X.BDCHAVE from TOL_KRHF_EMP_TVERBA_AUT X join KRH_BASE_TSERVTERC SERV on "
                 "(SERV.BDCODEMP = X.BDCODEMP and SERV.BDCODTER = X.BDCODTER and SERV.BDCODSERV = X.BDCODSERV) where "
                 "X.BDCODEMP in (" +
                 emp + ") and SERV.BDREFSERV = " + ref + CondicaoRoit("X", prCodAut) + ") TOL" +
                 JuncaoLancamentosRoit() + JuncaoVerbaRoit(ref),
             "Roit_Exp_VerbasAut.sql");
}

// FGTS entries have no pay item, so the entry key BDCHAVE fills BDCODVER and the kind is fixed as
// 'Outros'.
void TKRH_EMP_TEXPORTACONTABMGR::GetDadosFGTSClas(const std::string& prCodEmp, const std::string& prCodCol,
                                                  const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    std::string uniao, descricao = "case TOL.BDTIPO";
    int tipo = 0;
    for (const TRamoFGTSRoit& r : kRamosFGTSRoit) {
        if (!uniao.empty()) uniao += " union all ";
        // The number travels with the row as BDTIPO, since after the union nothing else tells
        // which table it came from. The first pass reads TFGTS_13 as 0, the second TFGTS_A13 as 1.
        uniao += "select X.BDCODEMP, X.BDCODCOL, X.BDCHAVE, " + IntToStr(tipo) + " BDTIPO from TOL_KRHF_EMP_TFGTS_" +
                 r.Tabela + " X where X.BDCODEMP in (" + emp + ") and " + TesteMesRoit(r.Teste, r.Coluna, ref) +
                 CondicaoRoit("X", prCodCol);
        // The description is placed between single quotes as it stands, so a text in the table may
        // not hold an apostrophe unless it is doubled.
        descricao += " when " + IntToStr(tipo) + " then cast('" + std::string(r.Descricao) + "' as varchar(60))";
        ++tipo;
    }
    descricao += " end";
    AbreRoit(ref,
             "select TOL.BDCODEMP, TOL.BDCODCOL, TOL.BDCHAVE BDCODVER, case when coalesce(LAN.BDCOMPL, '') <> '' then "
             "LAN.BDCOMPL else " +
                 descricao + " end BDDESCVER, 'Outros' BDTIPOVER, " + ContaRoit("CRED", "E") + ", " +
                 ContaRoit("DEB", "E") + ", LAN.BDDATA BDDATALAN, LAN.BDVALOR from (" + uniao + ") TOL" +
                 JuncaoLancamentosRoit(),
             "Roit_Exp_FGTS.sql");
}

void TKRH_EMP_TEXPORTACONTABMGR::GetDadosProvClas(const std::string& prCodEmp, const std::string& prCodCol,
                                                  const std::string& prRef, bool prFerias, bool pr13) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    // Builds one branch: the link table gives the entry key and the detail table gives the month.
    // Both must agree on company, employee, line and month. For the 13th salary in 202403 the test
    // reads "P.BDREFP13 = 202403".
    auto parte = [&](int prTipo, const char* prTol, const char* prDet, const char* prLinha, const char* prMes) {
        const std::string l = prLinha, m = prMes;
        return "select X.BDCODEMP, X.BDCODCOL, X.BDCHAVE, " + IntToStr(prTipo) + " BDTIPO from " + prTol + " X join " +
               prDet + " P on (P.BDCODEMP = X.BDCODEMP and P.BDCODCOL = X.BDCODCOL and P." + l + " = X." + l +
               " and P." + m + " = X." + m + ") where X.BDCODEMP in (" + emp + ") and P." + m + " = " + ref +
               CondicaoRoit("X", prCodCol);
    };
    std::string uniao;
    if (prFerias)
        uniao = parte(0, "TOL_KRHF_EMP_TPROVFER_DET", "KRHF_EMP_TPROVISAOFERIAS_DET", "BDLINHAPFER", "BDREFPFER");
    // The separator depends on whether the vacation branch was written, so pr13 alone does not
    // begin with "union all". The numbers 0 and 1 given to parte choose the description in the
    // final select.
    if (pr13)
        uniao += (uniao.empty() ? "" : " union all ") +
                 parte(1, "TOL_KRHF_EMP_TPROV13_DET", "KRHF_EMP_TPROVISAO13_DET", "BDLINHAP13", "BDREFP13");
    // Neither kind asked for: the same columns, no row.
    if (uniao.empty())
        uniao = "select cast(null as integer) BDCODEMP, cast(null as integer) BDCODCOL, cast(null as integer) BDCHAVE, "
                "0 BDTIPO from RDB$DATABASE where 1 = 0";
    AbreRoit(ref,
             "select TOL.BDCODEMP, TOL.BDCODCOL, TOL.BDCHAVE BDCODVER, case when coalesce(LAN.BDCOMPL, '') <> '' then "
             "LAN.BDCOMPL when TOL.BDTIPO = 0 then cast('Provisão Férias' as varchar(60)) else cast('Provisão 13º "
             "Sálario' as varchar(60)) end BDDESCVER, "
             "'Outros' BDTIPOVER, " +
                 ContaRoit("CRED", "E") + ", " + ContaRoit("DEB", "E") + ", LAN.BDDATA BDDATALAN, LAN.BDVALOR from (" +
                 uniao + ") TOL" + JuncaoLancamentosRoit(),
             "Roit_Exp_Prov.sql");
}

// Finds one name: the customer's, or the cost centre's when that is blank or missing, or an empty
// text when neither exists.
void TKRH_EMP_TEXPORTACONTABMGR::GetBuscaNomeTomador(const std::string& prCodEmp, const std::string& prCodCol,
                                                     const std::string& prRef) {
    const std::string emp = ListaEmpresasRoit(prCodEmp), ref = CompetenciaRoit(prRef);
    // "first 1" with the descending date keeps the latest entry up to the month over all employees
    // selected, so prCodCol should narrow the query to one employee. The null file name means this
    // SQL is not saved.
    AbreRoit(ref,
             "select first 1 P.BDCODEMP, P.BDCODCOL, coalesce(nullif(trim(TOM.BDNOMETOM), ''), CC.BDNOMCTA, '') "
             "BDNOMETOM from KRHF_EMP_TPREPFN P left join KRH_BASE_TCUSTOM TOM on (TOM.BDCODCENTRO = P.BDCODCENTRO and "
             "TOM.BDCODTPCC = P.BDCODTPCC) left join CENTROS_TPCC CC on (CC.BDCODCENTRO = P.BDCODCENTRO and "
             "CC.BDCODTPCC = P.BDCODTPCC) where P.BDCODEMP in (" +
                 emp + ") and P.BDREFENTRADA <= " + ref + CondicaoRoit("P", prCodCol) +
                 " order by P.BDDATAENTRADA desc",
             nullptr);
}

}  // namespace ondrel
