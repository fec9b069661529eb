/*
 * Builds the SQL text for the eSocial datasets: the employer and its tables, the pay items, and
 * the employees with their dependants and exams. The functions hold no state and leave running the
 * statement to their caller; the screen object supplies the company and employee filters, the date
 * and the reference month. The employee query is assembled from three parts: a table of column
 * expressions tagged with the events that use them, a derived table named sp holding the employees
 * to report, and the joins keyed on sp. A column therefore works only when the join that defines
 * its alias is also requested. Values arrive as ready SQL fragments, so record types, group lists
 * and sources must already be valid SQL.
 */
#include "esocial/uESocialCarregaSql.h"

#include <cstring>
#include <vector>

#include "esocial/uComponentesTela.h"
#include "framework/SysUtils.h"

namespace ondrel {

namespace {

// Record type 2 (CPF) when the stored CNPJ, trimmed, is shorter than a formatted CNPJ.
const char* const kESocialSqlTipoDoc =
    "case when char_length(trim(T.BDCNPJEMP)) < 18 then 2 else 1 end BDTIPODOC";
// The first day of the company's reference month, cast from "month-01-year".
const char* const kESocialSqlDtIniVal = "cast(mod(EMP.BDREFEMP, 100) || '-01-' || (EMP.BDREFEMP / 100) as date) bdDTINIVAL";
// The column has no table alias, so this fragment fits only a query where BDNIVELPROCESSO is
// unambiguous; a query with joins that prefixes its columns spells out its own case. A null or
// other value gives an empty text, not null.
const char* const kESocialSqlNivel =
    "case BDNIVELPROCESSO when 1 then 'J' when 0 then 'A' else '' end BDNIVEL";

}  // namespace

// ------------------------------------------------------------------ employer (S-1000)

std::string ESocialSqlEmpresa(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    // Only companies with no BDCODMATRIZ are returned, and the joins to ES and GPS are inner, so a
    // company without a row in either view drops out of the result. The where is already open at
    // this point, which is why GetWhereEmpresa is asked for an AND. The BDAPURAT and BDAPUFAP
    // flags turn 1 into 2 and everything else, null included, into 1. The first literal is wrapped
    // in std::string because two char pointers cannot be added.
    return std::string("select EMP.BDCODEMP, EMP.BDCODNATJUR BDNATJUR, EMP.BDCODCNAE BDCODCNAEPREP, EMP.BDNOMEMP, ") +
           kESocialSqlDtIniVal + ", " + prTipoRegistro + " BDTIPOREGISTRO, " + kESocialSqlTipoDoc +
           ", T.BDCNPJEMP, T.BDDATAINIATIVEMP BDDTINIATIV, T.BDDATAFIMATIVEMP BDDTFIMATIV, 1 BDCODIGO, "
           "ES.BDESFGTSFIN BDFINANCIAMENTO, ES.BDESDEBAUTFGTS BDDEBITOAUTOMATICO, ES.BDESAGERECFGTS BDAGENDAREC, "
           "ES.BDESSMSRESP BDAVISOSMS, ES.BDCODCLATRI BDCLASSETRIBUT, ES.BDESCOOPERATIVA BDTIPOCOOPERAT, "
           "ES.BDESCONSTRUTORA BDCONSTRUTORA, case when ES.BDAPURAT = 1 then 2 else 1 end BDAPURAT, "
           "case when ES.BDAPUFAP = 1 then 2 else 1 end BDAPUFAP, ES.BDACINTISENMULTA bdACINTISENMULTA, "
           "ES.BDSOCOSTCONTAPART bdSOCOSTCONTAPART, ES.BDINDSITESPECIAL bdINDSITESPECIAL, "
           "GPS.BDPERTERC BDALIQRAT, GPS.BDSIMPLESGPS BDSIMPLES, GPS.BDFAP BDALIQFAP "
           "from VW_TEMPRESAS_REF EMP "
           "join TEMPRESAS T on (T.BDCODEMP = EMP.BDCODEMP) "
           "join VW_KRHF_BASE_TEMPESOCIAL ES on (ES.BDCODEMP = EMP.BDCODEMP) "
           "join VW_KRHF_BASE_TEMPGPS GPS on (GPS.BDCODEMP = EMP.BDCODEMP) "
           "where T.BDCODMATRIZ is null" +
           prTela.GetWhereEmpresa("EMP.BDCODEMP", "AND");
}

// One row per process of the chosen companies, of whatever BDTIPOPROCESSO;
// ESocialSqlProcessosVerbas reads the same table and columns but narrows the types. prTipoRegistro
// is pasted in as an expression, so a plain number or a column name both work.
std::string ESocialSqlProcessosEmpresa(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    return "select BDCODEMP, " + prTipoRegistro + " BDTIPOREGISTRO, BDCODPROCESSO BDCODIGO, BDTIPOPROCESSO BDTIPO, " +
           kESocialSqlNivel + ", BDNUMPROCESSO BDNUMERO from KRH_EMP_TPROCESSOS" +
           prTela.GetWhereEmpresa("BDCODEMP", "where");
}

// The inner join to ORG supplies the issuing body's BDSIGLA, so an exemption whose BDCODORESP
// matches no row there is not returned. BDCODISENCAO is kept in the result because the rows of
// ESocialSqlRenovacaoIsencoes carry the same code and can be matched to their exemption by it.
std::string ESocialSqlIsencoes(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    return "select ISE.BDCODEMP, " + prTipoRegistro +
           " BDTIPOREGISTRO, ISE.BDCODISENCAO, ISE.BDNUMCERTIFICADO bdNUMEROCERT, ISE.BDDTEMISSAO bdDATACERT, "
           "ISE.BDDTVENCIMENTO bdDATAVENCCERT, ORG.BDSIGLA "
           "from TEMPRESAS_ISENCOES ISE join TORGAO_RESP_ESOCIAL ORG on (ORG.BDCODORESP = ISE.BDCODORESP)" +
           prTela.GetWhereEmpresa("ISE.BDCODEMP", "where");
}

// An exemption renewed three times gives three rows with the same BDCODISENCAO and their own
// BDCODIGO, taken from BDCODRENISENCAO. An exemption without renewals gives none.
std::string ESocialSqlRenovacaoIsencoes(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    return "select BDCODEMP, " + prTipoRegistro +
           " BDTIPOREGISTRO, BDCODISENCAO, BDCODRENISENCAO BDCODIGO, BDNUMPROTOCOLO BDNUMERORENOVACERT, "
           "BDDTPROTOCOLO BDDATARENOVACERT, BDDTDOU BDDATADOURENOVA, BDPGDOU BDPAGINADOURENOVA "
           "from TEMPRESAS_REN_ISENCOES" +
           prTela.GetWhereEmpresa("BDCODEMP", "where");
}

// No company filter applies: the row with the lowest BDCODIGO serves for all of them, and the
// order by is what makes "first 1" give the same row each time. The left joins keep that row when
// its city or state is not found, with BDCODCID or BDUF null.
std::string ESocialSqlSoftwareHouse() {
    return "select first 1 SH.BDCODIGO, SH.BDCNPJ, SH.BDRAZAOSOCIAL, SH.BDNOMECONTATO, SH.BDTELEFONE, SH.BDEMAIL, "
           "SH.BDALTERACAO, CID.BDCODIBGE BDCODCID, UF.BDSIGLAUF BDUF "
           "from TSOFTWAREHOUSE SH "
           "left join TCIDADE CID on (CID.BDCODCID = SH.BDCODCID) "
           "left join TUF UF on (UF.BDCODUF = CID.BDCODUF) "
           "order by SH.BDCODIGO";
}

// The CPF counts as missing when nothing is left after removing dots, dashes and outer spaces, so
// a stored mask such as "   .   .   -  " falls back to BDCGCCEISOC just as null does. The
// stripping serves the test only: the value returned keeps its punctuation. Each partner flagged
// 'TRUE' gives a row, so one company may have several.
std::string ESocialSqlResponsavel(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    return "select EMPS.BDCODEMP, " + prTipoRegistro +
           " BDTIPOREGISTRO, EMPS.BDCODSOC BDCODIGO, EMPS.BDNOMSOC BDNOMERESP, "
           "case when trim(replace(replace(coalesce(EMPS.BDCPFRESPLEGALSOC, ''), '.', ''), '-', '')) = '' "
           "then EMPS.BDCGCCEISOC else EMPS.BDCPFRESPLEGALSOC end BDCPFRESP, "
           "EMPS.BDTELRESSOC BDFONERESP, EMPS.BDDDDSOC BDDDDRESP, EMPS.BDFAXSOC BDFAXRESP, "
           "EMPS.BDDDDFAXSOC BDDDDFAXRESP, EMPS.BDTELCELSOC BDCELRESP, EMPS.BDDDCELSOC BDDDDCELRESP, "
           "EMPS.BDEMAILSOC BDEMAIL "
           "from VW_EMPRESAS_TSOC_REF EMPS where EMPS.BDRESPONSAVELSOC = 'TRUE'" +
           prTela.GetWhereEmpresa("EMPS.BDCODEMP", "AND");
}

// Branch and account are returned with their check digits appended: branch 1234 with digit 5
// becomes 12345. In SQL a concatenation with null is null, hence the coalesce around each digit;
// without it an account lacking a digit would lose its whole number. The branch join is a left
// one, so an account with no matching branch stays in the result with a null BDAGENCIA. Account
// type 1 becomes 2, and any other value becomes 1.
std::string ESocialSqlBanco(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    return "select BANEMP.BDCODEMP, " + prTipoRegistro +
           " BDTIPOREGISTRO, BANEMP.BDCODBAN BDCODIGO, "
           "trim(AG.BDCODAGBAN) || trim(coalesce(AG.BDCODAGBANDV, '')) BDAGENCIA, BAN.BDCODFEBRABAN, "
           "trim(BANEMP.BDCTACORRENTE) || trim(coalesce(BANEMP.BDDIGCTACORRENTE, '')) BDCTACORRENTE, "
           "case when BANEMP.BDTIPOCTACORRENTE = 1 then 2 else 1 end BDTIPOCONTA "
           "from TEMPRESAS_CTACORRENTE BANEMP "
           "join TBANCOS BAN on (BAN.BDCODBAN = BANEMP.BDCODBAN) "
           "left join TBANCOS_AG AG on (AG.BDCODBAN = BANEMP.BDCODBAN and AG.BDCODAG = BANEMP.BDCODAG)" +
           prTela.GetWhereEmpresa("BANEMP.BDCODEMP", "where");
}

// ------------------------------------------------------------------ rubric table (S-1010)

std::string ESocialSqlProcessosVerbas(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    // The type test opens the where clause, so the company filter has to be requested with "and";
    // asking for "where", as ESocialSqlProcessosEmpresa does, would produce invalid SQL here.
    return "select BDCODEMP, " + prTipoRegistro + " BDTIPOREGISTRO, BDCODPROCESSO BDCODIGO, BDTIPOPROCESSO BDTIPO, " +
           kESocialSqlNivel + ", BDNUMPROCESSO BDNUMERO from KRH_EMP_TPROCESSOS" +
           " where BDTIPOPROCESSO in (3,4,5,6) " + prTela.GetWhereEmpresa("BDCODEMP", "and");
}

std::string ESocialSqlVerbas() {
    // A pay item counts for the 13th salary, vacations or termination when one of those
    // calculation types (4, 6, 9) has a mirror row for it.
    auto calc = [](const char* tipo, const char* alias) {
        // The subquery gives 'TRUE' or null, not 'FALSE', so a reader of these columns must treat
        // null as no. "first 1" keeps it to a single value when several rows match, which a scalar
        // subquery requires.
        return std::string("(select first 1 'TRUE' from KRH_BASE_TCALCVESP CVE where CVE.BDCODVER = VER.BDCODVER "
                           "and CVE.BDCODCTP = ") + tipo + ") " + alias;
    };
    // The incidence codes collapse the stored values: BDINSSVER 1 and 2 both give '11', 3 gives
    // '12', and 0, null or anything else gives '00'; BDIRVER follows the same scheme, while
    // BDFGTSVER only tells above 0 from the rest. The join to NAT contributes no column but acts
    // as a filter: a pay item without a row there is left out, and one with several rows is
    // repeated. No company filter applies.
    return "select VER.BDCODVER bdcodver, VER.BDDESCVER bddescver, VER.BDAPEVER bdapever, "
           "case REF.BDTIPOCODVER when 0 then 'P' when 1 then 'D' else 'I' end bdPROVDESC, "
           "case when REF.BDINSSVER in (1, 2) then '11' when REF.BDINSSVER = 3 then '12' else '00' end bdincidinss, "
           "case when REF.BDIRVER in (1, 2) then '11' when REF.BDIRVER = 3 then '12' else '00' end bdincidir, "
           "case when REF.BDFGTSVER > 0 then '11' else '00' end bdincidfgts, " +
           calc("4", "bd13SALARIO") + ", " + calc("6", "bdFERIAS") + ", " + calc("9", "bdRESCISAO") +
           ", REF.BDHEVER bdpercentual "
           "from KRH_BASE_TVERBAS VER "
           "join VW_KRH_BASE_TVERBAS_REF REF on (REF.BDCODVER = VER.BDCODVER) "
           "join KRH_BASE_TNATUREZA_VERBAS_GRUPO NAT on (NAT.BDCODVER = VER.BDCODVER) "
           "order by VER.BDCODVER";
}

// ------------------------------------------------------------------ S-1020, S-1030, S-1060, S-1070

std::string ESocialSqlLotacoes(const TComponentesTela& prTela) {
    // The joins are left ones, but the final test on tom.bdtipotom rejects null rows, so a company
    // without a matching tom row of type 1 gives nothing. That test is appended with "and" and so
    // depends on GetWhereEmpresa having opened the where clause. City and state remain optional,
    // since nothing tests them.
    return "select emp.bdcodemp, 0 bdtiporegistro, tom.bdcodtpcc bdcodigo, tom.bdrefcusto bddtinivalidade, "
           "tom.bdnometom bddesclotacao, tom.bdcnpjtom bdcnpjestab, tom.bdcodlot bdtipolotacao, "
           "tom.bdlogrtom bdlogradouro, tom.bdendtom bdendereco, tom.bdnumctom bdnumero, tom.bdbaitom bdbairro, "
           "tom.bdcompltom bdcomplemento, tom.bdceptom bdcep, cid.bdcodibge bdcodcid, uf.bdsiglauf bduf, "
           "tom.bdcodfpas, tom.bdcodterc, tom.bdcnpjcont bdcnpjcontrat, tom.bdcnpjprop bdcnpjprop "
           "from VW_TEMPRESAS_REF_ATUAL emp "
           "left join KRH_BASE_TCUSTOM cus on (cus.bdcodcentro = emp.bdcodcentros) "
           "left join VW_TOMADORES_REF_ATU tom on (tom.bdcodcentro = cus.bdcodcentro and tom.bdcodtpcc = cus.bdcodtpcc) "
           "left join TCIDADE cid on (cid.bdcodcid = tom.bdcodcid) "
           "left join TUF uf on (uf.bdcoduf = cid.bdcoduf)" +
           prTela.GetWhereEmpresa("emp.bdcodemp", "where") + " and tom.bdtipotom = 1 order by tom.bdcodtpcc";
}

// The path runs from the company to its vin row of the same reference month, then to the functions
// of that row's bdcodplafuc. Nothing tests the joined tables, so a company with no such plan still
// gives one row, with bdcodigo and bddesccargo null.
std::string ESocialSqlCargos(const TComponentesTela& prTela) {
    return "select emp.bdcodemp, fuc.bdcodtfuc bdcodigo, fuc.bddesctfuc bddesccargo "
           "from VW_TEMPRESAS_REF_ATUAL emp "
           "left join KRH_BASE_TEMPVINC vin on (vin.bdcodemp = emp.bdcodemp and vin.bdrefemp = emp.bdrefemp) "
           "left join KRH_FUNCOES_TFUC fuc on (fuc.bdcodplafuc = vin.bdcodplafuc)" +
           prTela.GetWhereEmpresa("emp.bdcodemp", "where") + " order by fuc.bdcodtfuc";
}

// Rows of type 0 come from here, those of type 1 from ESocialSqlLotacoes. PG and ES are joined on
// company and reference month alike; joining on the company alone would multiply each row by the
// months on record. Both are inner joins, so a company lacking either row for the month yields
// nothing, while a missing FT row only leaves its rate and codes null. bdINDCONTPATRONAL is 1 when
// BDCODCONFBLOCOP is above 0, and 2 for 0, a negative or null.
std::string ESocialSqlEstabObras(const TComponentesTela& prTela) {
    return std::string("select EMP.BDCODEMP, T.BDCODMATRIZ, TOM.BDCODTPCC BDCODIGO, TOM.BDCODCNAE BDCODCNAEPREP, "
                       "TOM.BDNOMETOM BDNOMFILIAL, ") +
           kESocialSqlDtIniVal + ", 0 BDTIPOREGISTRO, " + kESocialSqlTipoDoc +
           ", TOM.BDCNPJTOM BDCNPJEMP, FT.BDPERTERC BDALIQRAT, TOM.BDFAPTOM BDALIQFAP, FT.BDCODFPAS, FT.BDCODTERC, "
           "case when PG.BDCODCONFBLOCOP > 0 then 1 else 2 end bdINDCONTPATRONAL, ES.BDCODCLATRI bdCLATRIB "
           "from VW_TEMPRESAS_REF EMP "
           "join TEMPRESAS T on (T.BDCODEMP = EMP.BDCODEMP) "
           "join KRH_BASE_TCUSTOM CUS on (CUS.BDCODCENTRO = EMP.BDCODCENTROS) "
           "join VW_TOMADORES_REF_ATU TOM on (TOM.BDCODCENTRO = CUS.BDCODCENTRO and TOM.BDCODTPCC = CUS.BDCODTPCC) "
           "join KEF_BASE_TEMPPARGER PG on (PG.BDCODEMP = EMP.BDCODEMP and PG.BDREFEMP = EMP.BDREFEMP) "
           "join KRHF_BASE_TEMPESOCIAL ES on (ES.BDCODEMP = EMP.BDCODEMP and ES.BDREFEMP = EMP.BDREFEMP) "
           "left join KRH_BASE_TFPAS_TERCEIROS FT on (FT.BDCODFPASTERC = TOM.BDCODFPASTERC)" +
           prTela.GetWhereEmpresa("EMP.BDCODEMP", "where") + " and TOM.BDTIPOTOM = 0 ";
}

// Gives the company itself as an establishment, under the constant code 0, where
// ESocialSqlEstabObras uses BDCODTPCC. Branches are included, as BDCODMATRIZ is returned but not
// tested. GPS is a left join here, unlike in ESocialSqlEmpresa, so a company without that row
// stays in the result with null rates.
std::string ESocialSqlEstabEmpresa(const TComponentesTela& prTela) {
    return std::string("select EMP.BDCODEMP, T.BDCODMATRIZ, 0 BDCODIGO, EMP.BDCODCNAE BDCODCNAEPREP, "
                       "EMP.BDNOMEMP BDNOMFILIAL, ") +
           kESocialSqlDtIniVal + ", 0 BDTIPOREGISTRO, " + kESocialSqlTipoDoc +
           ", T.BDCNPJEMP, GPS.BDPERTERC BDALIQRAT, GPS.BDFAP BDALIQFAP "
           "from VW_TEMPRESAS_REF EMP "
           "join TEMPRESAS T on (T.BDCODEMP = EMP.BDCODEMP) "
           "left join VW_KRHF_BASE_TEMPGPS GPS on (GPS.BDCODEMP = EMP.BDCODEMP)" +
           prTela.GetWhereEmpresa("EMP.BDCODEMP", "where");
}

// The level's case is written out with the proc prefix to match the other columns of this joined
// query. City and state are left joins, so a process without a court city is still listed, with
// bdcodcid and bdufvara null.
std::string ESocialSqlProcAdmJudiciais(const TComponentesTela& prTela) {
    return "select proc.bdcodemp, proc.bdcodprocesso bdcodigo, proc.bdtipoprocesso bdtipo, "
           "case proc.bdnivelprocesso when 1 then 'J' when 0 then 'A' else '' end BDNIVEL, "
           "proc.bdnumprocesso bdnumero, proc.bdcodinddec bdinddecisao, proc.bddatadec bddtdecisao, "
           "proc.bddepmontante bdinddeposito, cid.bdcodibge bdcodcid, uf.bdsiglauf bdufvara, proc.bdidvara, "
           "proc.bdcodautoria bdautoria "
           "from KRH_EMP_TPROCESSOS proc "
           "left join TCIDADE cid on (cid.bdcodcid = proc.bdcodcid) "
           "left join TUF uf on (uf.bdcoduf = cid.bdcoduf)" +
           prTela.GetWhereEmpresa("proc.bdcodemp", "where") + " order by proc.bdcodprocesso";
}

// ------------------------------------------------------------------ employee registrations

namespace {

// Which events select a column of the employee query.
enum : unsigned {
    // One bit per event, so that a column can belong to several events and a single "and" tells
    // whether it is wanted. A further event needs the next free power of two and a place in the
    // combined masks below.
    kCadS2100 = 1, kCadS2200 = 2, kCadS2220 = 4, kCadS2240 = 8,
    kCadA = kCadS2100 | kCadS2200 | kCadS2220 | kCadS2240,
    // The personal data: the sum is 7, which leaves out only S-2240. With that event's bit 8, 7 &
    // 8 is 0 and the column is skipped.
    kCadR = kCadS2100 | kCadS2200 | kCadS2220,
    // The contract data: the sum is 11, which leaves out only S-2220, whose bit is 4.
    kCadC = kCadS2100 | kCadS2200 | kCadS2240,
    kCadD = kCadS2100 | kCadS2200,
    kCad1 = kCadS2100,
};

// One column of the employee query. The alias must be the last word of the expression, after a
// space, since both ESocialColunaCadastro and the reordering in ESocialSqlColaborador find a
// column by the end of its text.
struct TColunaCadESocial {
    const char* Expressao;   // with its alias; "@TR" stands for the record type
    // An "or" of the kCad masks above; the column is selected when this shares a bit with the
    // event's mask.
    unsigned Eventos;
};

// The description of a country: the row's when its federal code is above 0, else the fallback's.
#define ONDREL_ESOC_DESCPAIS(p, outro, alias) \
    "case when " p ".bdcodfed > 0 then " p ".bddescpais else " outro " end " alias
// Gives 'N' for anything but 'TRUE', null included, so an employee with no fis row, which is a
// left join, reads as 'N' in each of these columns.
#define ONDREL_ESOC_SN(col, alias) "case when fis." col " = 'TRUE' then 'S' else 'N' end " alias
// A registration number: the text when not blank, else the fallback.
#define ONDREL_ESOC_MATRIC(col, outro, alias) \
    "case when trim(coalesce(" col ", '')) <> '' then " col " else " outro " end " alias

// The birth city's country: the cities are Brazil's (their IBGE codes), so a birth city means
// Brazil, federal code 105.
#define ONDREL_ESOC_DESCBRASIL \
    "case when cnasc.bdcodcid is not null then (select first 1 pb.bddescpais from TPAIS pb where pb.bdcodfed = 105) end"

// The table's order is the order of the select list. Each alias an expression uses must be joined
// by ESocialSqlJoinsCadastro for every event in its mask: pnac, for example, appears only under
// kCadR, because S-2240 runs without that join. Several codes are shifted by one, with null taken
// as 0: bdgrauinstcol null gives 1 and 10 gives 11, while 12 is folded into 11. For the union's
// base date, 305 has three digits and gives '05', 1011 has four and gives '11', and any other
// length gives null.
const TColunaCadESocial kESocialColunasCad[] = {
    {"@TR BDTIPOREGISTRO", kCadA},
    {"emp.bdnomemp bdnomemp", kCadA},
    {"colcon.bdnomcol bdnomcol", kCadA},
    // The contract documents' CPF, else the one the contract was registered with.
    {"coalesce(nullif(trim(doc.bdcpfcol), ''), colcon.bdcpfcol) bdcpfcol", kCadA},
    {"doc.bdpiscol bdNISCOL", kCadA},
    {"fuc.bdcodcbo bdcodcbo", kCadA},
    {"case when colcon.bdsexocol = 1 then 'M' else 'F' end bdSEXO", kCadR},
    {"case fis.bdcorcol when 1 then 2 when 2 then 4 when 3 then 6 when 4 then 8 when 5 then 1 else 9 end bdRACACOR", kCadR},
    {"case cad.bdestcivcol when 0 then 1 when 1 then 2 when 2 then 3 when 3 then 4 when 5 then 5 else 6 end bdESTCIVIL", kCadR},
    {"colcon.bddataadmcol bdDTADMISSAO", kCadR},
    {"case when cad.bdgrauinstcol = 12 then 11 else coalesce(cad.bdgrauinstcol, 0) + 1 end bdGRAUINSTRUCAO", kCadR},
    {"colcon.bddatanasccol bdDTNASCTO", kCadR},
    {"cnasc.bdcodibge bdCODCIDNASCTO", kCadR},
    {"ufnasc.bdsiglauf bdUFNASCTO", kCadR},
    {"coalesce(phist.bdcodfed, case when cnasc.bdcodcid is not null then 105 end) bdPAISNASCTO", kCadR},
    {"coalesce(pnac.bdcodfed, phist.bdcodfed) bdPAISNACION", kCadR},
    {"coalesce(pres.bdcodfed, phist.bdcodfed) bdPAISRESID", kCadR},
    {ONDREL_ESOC_DESCPAIS("phist", ONDREL_ESOC_DESCBRASIL, "bdDESCPAISNASCTO"), kCadR},
    {ONDREL_ESOC_DESCPAIS("pnac", "phist.bddescpais", "bdDESCPAISNACION"), kCadR},
    {ONDREL_ESOC_DESCPAIS("pres", "phist.bddescpais", "bdDESCPAISRESID"), kCadR},
    {"par.bdnompaicol bdNOMEPAI", kCadR},
    {"par.bdnommaecol bdNOMEMAE", kCadR},
    {"docr.bdctpscol bdCTPS", kCadR},
    {"docr.bdseriectpscol bdSERIECTPS", kCadR},
    {"ufctps.bdsiglauf bdUFCTPS", kCadR},
    {"docr.bdnumriccol bdRIC", kCadR},
    {"docr.bdorgaoriccol bdORGEMIRIC", kCadR},
    {"docr.bddataemiriccol bdDTEMIRIC", kCadR},
    {"docr.bdrgcol bdRG", kCadR},
    {"docr.bdorgemirgcol bdORGEMIRG", kCadR},
    {"docr.bddataemirgcol bdDTEMIRG", kCadR},
    {"docr.bdnumrnecol bdRNE", kCadR},
    {"docr.bdorgaornecol bdORGEMIRNE", kCadR},
    {"docr.bddataemirnecol bdDTEMIRNE", kCadR},
    {"docr.bdnumoccol bdOC", kCadR},
    {"docr.bdorgaooccol bdORGEMIOC", kCadR},
    {"docr.bddataemioccol bdDTEMIOC", kCadR},
    {"docr.bddatavaloccol bdDTVALOC", kCadR},
    {"doc.bdsus bdSUS", kCadR},
    {"case when doc.bdregprof is not null and trim(doc.bdregprof) <> '' then 'TRUE' else 'FALSE' end BDREGPROF", kCadR},
    {"docr.bdcnhcol bdCNH", kCadR},
    {"docr.bdorgaocnh bdORGEMICNH", kCadR},
    {"docr.bddataemicnh bdDTEMICNH", kCadR},
    {"docr.bdvenccnhcol bdDTVALCNH", kCadR},
    {"cad.bdlogrcol bdLOGRADOURO", kCadR},
    {"cad.bdendcol bdENDERECO", kCadR},
    {"cad.bdnumcol bdNRENDERECO", kCadR},
    {"cad.bdcomplcol bdCOMPLEMENTO", kCadR},
    {"cad.bdbaicol bdBAIRRO", kCadR},
    {"cad.bdcepcol bdCEP", kCadR},
    {"cres.bdcodibge bdCODCIDADE", kCadR},
    {"ufres.bdsiglauf bdUFRESID", kCadR},
    {"cad.bdlogrcol BDENDERECOEXT", kCadR},
    {"cad.bdnumcol BDNRENDERECOEXT", kCadR},
    {"cad.bdcomplcol BDCOMPLEMENTOEXT", kCadR},
    {"cad.bdbaicol BDBAIRROEXT", kCadR},
    {"cres.bdnomcid BDNOMECIDADE", kCadR},
    {"hist.bdcodpostestrcol BDCODPOSTAL", kCadR},
    {"hist.bddtaposent bddtaposent", kCadR},
    {"case when upper(" ONDREL_ESOC_DESCPAIS("pres", "phist.bddescpais", "") ") in ('BRASIL', 'BRAZIL') "
     "then 'TRUE' else 'FALSE' end bdMORAEXT", kCadR},
    {"cad.bddatachebrasilcol bdDTCHEGADA", kCadR},
    {"hist.bddatanaturalizacao bdNATURALIZACAO", kCadR},
    {"cad.bdcasadobr bdCASADOBR", kCadR},
    {"cad.bdfilhosbr bdFILHOSBR", kCadR},
    {ONDREL_ESOC_SN("bddeffis", "bdDEFFISICA"), kCadR},
    {ONDREL_ESOC_SN("bddefvis", "bdDEFVISUAL"), kCadR},
    {ONDREL_ESOC_SN("bddefaud", "bdDEFAUDITIVA"), kCadR},
    {ONDREL_ESOC_SN("bddefmen", "bdDEFMENTAL"), kCadR},
    {ONDREL_ESOC_SN("bddefint", "bdDEFINTELECTUAL"), kCadR},
    {ONDREL_ESOC_SN("bdreab", "bdREABILITADO"), kCadR},
    {"fis.bdobsdeffiscol bdOBSERVACAODEF", kCadR},
    {"cad.bdfonecol bdFONE", kCadR},
    {"cad.bdemailcol bdEMAIL", kCadR},
    {"cad.bdemail2col bdEMAILALT", kCadR},
    {"cad.bddddcol bdDDD", kCadD},
    {"cad.bdcelcol bdFONEALT", kCadD},
    {"cad.bddddcelcol bdDDDFONEALT", kCadD},
    {ONDREL_ESOC_MATRIC("adm.bdficharegcol", "cast(sp.bdcodcol as varchar(20))", "bdMATRICULA"), kCadA},
    {"adm.bdcodtipoadmsocial bdTPADMISSAO", kCadC},
    {"1 bdINDADMISSAO", kCadC},
    {"case when coalesce(adm.bdtipoadmcol, 1) = 1 then 'S' else 'N' end bdINDPRIMEMPREG", kCadC},
    {"coalesce(adm.bdregtrab, 0) + 1 bdTPREGIMETRAB", kCadC},
    {"coalesce(fgts.bdregprev, 0) + 1 bdTPREGIMEPREV", kCadC},
    {"case when adm.bdnatuocupcol in (2, 3, 12, 13) then 2 else 1 end bdNATATIVIDADE", kCadC},
    {"fgts.bdcategoriaesocial bdCATEGORIAESOC", kCadA},
    {"vd.bdcodtfuc bdCODCARGO", kCadC},
    {"coalesce(vd.bdregjortrab, 0) + 1 bdREGJORTRAB", kCadC},
    {"cd.bdsalbasecol bdVLRSALFIXO", kCadC},
    {"case calc.bdtipocol when 0 then 4 when 1 then 2 when 2 then 1 when 4 then 1 else 5 end bdUNIDSALFIXO", kCadC},
    {"case when adm.bdcodtipocontrato > 1 then 2 else 1 end bdTPCONTRATO", kCadC},
    {"adm.bdfimcontrato bdDTTERMINO", kCadC},
    {"coalesce(tom.bdcnpjtom, emp.bdcnpjemp) bdCNPJLOCTRAB", kCadC},
    {"case when cc.bdcodtpcc is null then '0' else 'C.' || cc.bdcodcentro || '.' || cc.bdcodtpcc end bdCODLOT", kCadC},
    {"case when cc.bdcodtpcc is null then emp.bdnomemp else ctpcc.bdnomcta end bdDESCLOCTRAB", kCadC},
    {"calc.bdhorassemanaiscol bdQTDHORASSEM", kCadC},
    {"calc.bdhorasmensaiscol bdQTDHORASMEN", kCadC},
    {"calc.bdhorasdiariascol bdQTDHORASDIA", kCadC},
    {"calc.bdtipocol bdTIPOCOL", kCad1},
    {"sind.bdcnpjsintrab bdCNPJSIND", kCadC},
    // The union's base date is a number whose last two digits are the month.
    {"case char_length(cast(sref.bddatbasest as varchar(11))) "
     "when 3 then substring(cast(sref.bddatbasest as varchar(11)) from 2 for 2) "
     "when 4 then substring(cast(sref.bddatbasest as varchar(11)) from 3 for 2) end bdDATABASE", kCadC},
    {"alv.bdnumprocesso bdNRPROCJUD", kCadC},
    {"case when fgts.bddataopcaofgtscol is null then 'FALSE' else 'TRUE' end bdOPTANTEFGTS", kCadC},
    {"fgts.bddataopcaofgtscol bdDTOPCAO", kCadC},
    {"adm.bdcnpjempant bdCNPJEMPANT", kCadC},
    {"adm.bdficharegant bdMATRICULAANT", kCadC},
    {"adm.bddataadmant bdDTINIVINC", kCadC},
    {"adm.bdcnpjempant bdCNPJCEDENTE", kCadC},
    {"adm.bdficharegant bdMATRICULACED", kCadC},
    {"adm.bddataadmant bdDTADMCEDENTE", kCadC},
    {"aso.bddtaso bdDTASO", kCadC},
    {"med.bdnommed bdNOMEMEDICO", kCadC},
    {"med.bddddmed bddddmed", kCadC},
    {"med.bdfonemed bdfonemed", kCadC},
    {"med.bdnummed bdNRCRM", kCadC},
    {"ufmed.bdsiglauf bdUFCRM", kCadC},
    {"case when adm.bdmotcontrat = 1 then 2 else 1 end bdMOTCONTRAT", kCadC},
    {"adm.bdcolsubst bdcolsubst", kCadC},
    {ONDREL_ESOC_MATRIC("admsub.bdficharegcol", "adm.bdcolsubst", "bdMATCOLSUBST"), kCadC},
    {"coalesce(nullif(trim(docsub.bdcpfcol), ''), colsub.bdcpfcol) bdCPFCOLSUBST", kCadC},
    {"case colcon.bdstatusqc when 2 then 1 when 1 then 2 else 0 end bdSTATUSQUALIF", kCad1},
};

#undef ONDREL_ESOC_DESCPAIS
#undef ONDREL_ESOC_SN
#undef ONDREL_ESOC_MATRIC
#undef ONDREL_ESOC_DESCBRASIL

// The default covers S-2240, so a value later added to the enumeration would silently receive that
// event's columns until it has a case of its own.
unsigned ESocialMascaraEvento(TEventoCadastroESocial prEvento) {
    switch (prEvento) {
        case TEventoCadastroESocial::S2100: return kCadS2100;
        case TEventoCadastroESocial::S2200: return kCadS2200;
        case TEventoCadastroESocial::S2220: return kCadS2220;
        default: return kCadS2240;
    }
}

// The mark is replaced only at the very start of the expression: "@TR BDTIPOREGISTRO" with record
// type "0" becomes "0 BDTIPOREGISTRO". Other expressions are returned unchanged.
std::string ESocialColunaCad(const char* prExpressao, const std::string& prTipoRegistro) {
    std::string e = prExpressao;
    if (e.compare(0, 3, "@TR") == 0) e = prTipoRegistro + e.substr(3);
    return e;
}

}  // namespace

// Gives the text of a single column, alias included, so that another query can select it exactly
// as the employee query does. That query must provide the table aliases the expression uses.
std::string ESocialColunaCadastro(const std::string& prAlias, const std::string& prTipoRegistro) {
    // The leading space makes the match cover the whole alias rather than the tail of a longer
    // word, and both sides are put in upper case because the table mixes cases.
    const std::string alvo = " " + UpperCase(prAlias);
    for (const TColunaCadESocial& c : kESocialColunasCad) {
        const std::string e = UpperCase(c.Expressao);
        if (e.size() > alvo.size() && e.compare(e.size() - alvo.size(), std::string::npos, alvo) == 0)
            return ESocialColunaCad(c.Expressao, prTipoRegistro);
    }
    // An unknown alias stops the build here instead of producing a statement with a column
    // missing.
    throw Exception("Coluna do cadastro desconhecida: " + prAlias);
}

// Returns the from clause as a derived table named sp with one company and employee key per row.
// ESocialSqlJoinsCadastro attaches its joins to that name, so its text has to follow this one.
// prGrupos goes unquoted into an "in" list and must be a non-empty list of numbers, such as "1, 4,
// 7, 8". With prFiltroColab false the screen's employee filter is left out.
std::string ESocialSqlAtivos(const TComponentesTela& prTela, int prContrato, const std::string& prGrupos,
                             bool prFiltroColab) {
    // The same date is passed as both of the procedure's first arguments, so the selection is for
    // a single day, not a span.
    const std::string data = QuotedStr(prTela.GetDataAmericano());
    std::string ativos = "sp_somente_ativos(" + data + ", " + data;
    const std::string empresa = prTela.GetEmpresaDigitada();
    // The company is passed as a third argument only when one was typed; an empty text would leave
    // a dangling comma in the call. The company filter in the where clause below applies in either
    // case.
    if (!empresa.empty()) ativos += ", " + empresa;
    ativos += ")";

    // The inner joins also filter: an employee without a vinc row, or whose class is not in
    // classe, is left out. The alias sp is used both inside and outside the parentheses; outside,
    // only bdcodemp and bdcodcol are visible.
    return " from (select sp.bdcodemp, sp.bdcodcol from " + ativos + " sp"
           " join KRH_EMP_TCOLCON colcon on (colcon.bdcodemp = sp.bdcodemp and colcon.bdcodcol = sp.bdcodcol)"
           " join VW_KRH_EMP_TCOLCON_VINC vinc on (vinc.bdcodemp = sp.bdcodemp and vinc.bdcodcol = sp.bdcodcol)"
           " join KRH_BASE_TCLASSE classe on (classe.bdcodcla = vinc.bdcodcla)"
           " where colcon.bdcontrcol = " + IntToStr(prContrato) + prTela.GetWhereEmpresa("SP.BDCODEMP", "AND") +
           (prFiltroColab ? prTela.GetWhereColab("colcon.bdcodcol", "and") : std::string()) +
           " and classe.bdgrupocla in (" + prGrupos + ")) sp";
}

// Returns the joins that go after ESocialSqlAtivos, with prJuncoes choosing the optional ones.
// Their order matters, as a join may refer only to aliases introduced before it: cnasc needs
// colcon, fuc needs vd, and med needs aso. Apart from emp and colcon the joins are left ones, so
// missing details give null columns instead of dropping the employee.
std::string ESocialSqlJoinsCadastro(const TComponentesTela& prTela, unsigned prJuncoes) {
    const std::string data = QuotedStr(prTela.GetDataAmericano());
    std::string sql;
    // Writes the usual key: chave("doc") gives " on (doc.bdcodemp = sp.bdcodemp and doc.bdcodcol =
    // sp.bdcodcol)". Both columns are needed, because rows are identified by company and employee
    // together.
    auto chave = [](const char* a) {
        return std::string(" on (") + a + ".bdcodemp = sp.bdcodemp and " + a + ".bdcodcol = sp.bdcodcol)";
    };
    sql += " join VW_EMPRESAS_REF_ATUAL emp on (emp.bdcodemp = sp.bdcodemp)";
    sql += " join KRH_EMP_TCOLCON colcon" + chave("colcon");
    sql += " left join KRH_EMP_TCOLCON_DOC doc" + chave("doc");
    // The registration, documents and disability data in force at the competence month.
    if (!(prJuncoes & kJuncaoSoContrato)) {
        // With kJuncaoSoContrato none of the aliases of this block exist, from cad to pres, so a
        // query built with that flag must not select the personal columns.
        sql += " left join VW_KRH_EMP_TCOLCON_CAD cad" + chave("cad");
        sql += " left join VW_KRH_EMP_TCOLCON_DOCREF docr" + chave("docr");
        sql += " left join VW_KRH_EMP_TCOLCON_FIS fis" + chave("fis");
        sql += " left join TCIDADE cnasc on (cnasc.bdcodcid = colcon.bdcodcidnasc)"
               " left join TUF ufnasc on (ufnasc.bdcoduf = cnasc.bdcoduf)";
        sql += " left join KRH_EMP_TCOL_PARENT par" + chave("par");
        // A contributor's work card state is kept with his contributor documents.
        if (prJuncoes & kJuncaoDocContribuinte)
            sql += " left join KRH_EMP_TCON_DOC tcon" + chave("tcon") + " left join TUF ufctps on (ufctps.bdcoduf = tcon.bdcoduf)";
        else
            sql += " left join TUF ufctps on (ufctps.bdcoduf = docr.bdcoduf)";
        sql += " left join TCIDADE cres on (cres.bdcodcid = cad.bdcodcid)"
               " left join TUF ufres on (ufres.bdcoduf = cres.bdcoduf)";
        sql += " left join KRH_EMP_TCOL_HIST hist" + chave("hist");
        sql += " left join TPAIS phist on (phist.bdcodpais = hist.bdcodpais)";
        // pnac is read only by the nationality columns, which fall back to phist when it finds no
        // country; a query that selects them needs this flag, or the alias is unknown.
        if (prJuncoes & kJuncaoNacionalidade)
            sql += " left join TPAIS pnac on (pnac.bdcodpais = hist.bdcodpaisnas)";
        sql += " left join TPAIS pres on (pres.bdcodpais = cad.bdcodpaisres)";
    }
    sql += " left join VW_KRH_EMP_TCOL_ADM adm" + chave("adm");
    sql += " left join VW_KRHF_EMP_TCOLCON_FGTSGPS fgts" + chave("fgts");
    // Both ends of the period are inclusive and a null end means still open: a row starting on the
    // date itself counts, and so does one ending on it. Without the date test each past row of the
    // employee would produce its own line in the result.
    sql += " left join VW_TCOLCON_VINCDIA vd on (vd.bdcodemp = sp.bdcodemp and vd.bdcodcol = sp.bdcodcol"
           " and vd.bddatacol <= " + data + " and (vd.bddatafimcol is null or vd.bddatafimcol >= " + data + "))";
    // The one salary row in force at the competence's end.
    sql += " left join VW_KRH_EMP_TCOLCON_CALCDIA cd on (cd.bdcodemp = sp.bdcodemp and cd.bdcodcol = sp.bdcodcol)";
    sql += " left join VW_KRHF_EMP_TCOL_CALC calc" + chave("calc");
    if (prJuncoes & kJuncaoCentroCusto)
        sql += " left join sp_krh_cc_data(sp.bdcodemp, sp.bdcodcol, " + data +
           ") cc on (cc.bdcodemp = sp.bdcodemp and cc.bdcodcol = sp.bdcodcol)"
           " left join KRHF_SP_TOMADOR(cc.bdcodtpcc, cc.bdcodcentro) tom"
           " on (tom.bdcodcencus = cc.bdcodtpcc and tom.bdcodcentro = cc.bdcodcentro)"
           " left join centros_tpcc ctpcc on (ctpcc.bdcodcentro = cc.bdcodcentro and ctpcc.bdcodtpcc = cc.bdcodtpcc)";
    if (prJuncoes & kJuncaoAlvara) sql += " left join KRH_EMP_TCOL_ALVARA alv" + chave("alv");
    // Joined on the plan and the function together, both taken from the vd row in force, so an
    // employee without such a row has no bdcodcbo either.
    sql += " left join KRH_FUNCOES_TFUC fuc on (fuc.bdcodplafuc = vd.bdcodplafuc and fuc.bdcodtfuc = vd.bdcodtfuc)";
    if (prJuncoes & kJuncaoMedico)
        sql += " left join VW_KRH_EMP_TCOL_ASO_PERI_ATUAL aso" + chave("aso") +
               " left join KRH_BASE_TMEDICOS med on (med.bdcodmed = aso.bdcodmed)"
           " left join TUF ufmed on (ufmed.bdcoduf = med.bdcoduf)";
    // cvinc is introduced here and used again by the sref join below, so kJuncaoSindicatoRef must
    // be given together with kJuncaoSindicato; alone it would refer to an unknown alias.
    if (prJuncoes & kJuncaoSindicato)
        sql += " left join VW_KRH_EMP_TCOL_VINC cvinc" + chave("cvinc") +
               " left join KRH_BASE_TSINDTRAB sind on (sind.bdcodsintrab = cvinc.bdcodsintrab)";
    if (prJuncoes & kJuncaoSindicatoRef)
        sql += " left join VW_KRH_BASE_TSINDTREF sref on (sref.bdcodsintrab = cvinc.bdcodsintrab)";
    // The substituted employee, named by a code kept as text: only a whole number names one.
    if (prJuncoes & kJuncaoSubstituto)
        sql += " left join VW_KRH_EMP_TCOL_ADM admsub on (admsub.bdcodemp = sp.bdcodemp and admsub.bdcodcol ="
           " case when trim(adm.bdcolsubst) similar to '[0-9]{1,9}' then cast(trim(adm.bdcolsubst) as integer) end)"
           " left join KRH_EMP_TCOLCON_DOC docsub on (docsub.bdcodemp = admsub.bdcodemp and docsub.bdcodcol = admsub.bdcodcol)"
           " left join KRH_EMP_TCOLCON colsub on (colsub.bdcodemp = admsub.bdcodemp and colsub.bdcodcol = admsub.bdcodcol)";
    // The current internship with its agent and institution, each with its city and state.
    if (prJuncoes & kJuncaoEstagio)
        sql += " left join VW_KRH_EMP_TCOLCON_ESTAG_ATUAL est" + chave("est") +
               " left join KRH_BASE_TAGENTE_ESTAGIO agt on (agt.bdcodagenteest = est.bdcodagenteest)"
               " left join TCIDADE cagt on (cagt.bdcodcid = agt.bdcodcid) left join TUF ufagt on (ufagt.bdcoduf = cagt.bdcoduf)"
               " left join KRH_BASE_TINST_ESTAGIO ie on (ie.bdcodinstest = est.bdcodinstest)"
               " left join TCIDADE cie on (cie.bdcodcid = ie.bdcodcid) left join TUF ufie on (ufie.bdcoduf = cie.bdcoduf)";
    return sql;
}

// Puts the employee query together: the columns whose mask contains the event, then the derived
// table of employees, then the joins. The key columns bdcodemp and bdcodcol come first and are not
// part of the column table.
std::string ESocialSqlColaborador(const TComponentesTela& prTela, const std::string& prTipoRegistro,
                                  TEventoCadastroESocial prEvento) {
    const unsigned evento = ESocialMascaraEvento(prEvento);
    const bool s2200 = prEvento == TEventoCadastroESocial::S2200;
    std::vector<std::string> colunas;
    for (const TColunaCadESocial& c : kESocialColunasCad)
        if (c.Eventos & evento) colunas.push_back(ESocialColunaCad(c.Expressao, prTipoRegistro));
    if (s2200) {
        // S-2200 gives each phone's area code before the number.
        auto pos = [&](const char* alias) {
            // Compares the end of each text, case included, with an alias that carries its leading
            // space. That is why " bdFONE" finds the phone column but not " bdFONEALT".
            for (size_t i = 0; i < colunas.size(); ++i)
                if (colunas[i].size() > std::strlen(alias) &&
                    colunas[i].compare(colunas[i].size() - std::strlen(alias), std::string::npos, alias) == 0)
                    return i;
            // The size stands for "not found". antes uses the result as an index without testing
            // it, so it may be called only with aliases that the S-2200 selection contains.
            return colunas.size();
        };
        // Moves the first column to just before the second. The position b is taken before the
        // erase, so it stays right only if the first column currently stands after the second;
        // were it before, the erase would shift the target by one.
        auto antes = [&](const char* primeiro, const char* depois) {
            size_t a = pos(primeiro), b = pos(depois);
            std::string c = colunas[a];
            colunas.erase(colunas.begin() + a);
            colunas.insert(colunas.begin() + b, c);
        };
        // In table order the phones run bdFONE, bdEMAIL, bdEMAILALT, bdDDD, bdFONEALT,
        // bdDDDFONEALT. This call puts bdDDD ahead of bdFONE, and the next one puts bdDDDFONEALT
        // ahead of bdFONEALT. S-2100 also selects both area codes but keeps the table's order.
        antes(" bdDDD", " bdFONE");
        antes(" bdDDDFONEALT", " bdFONEALT");
    }
    // The text ends in a comma, so at least one column must follow; the record type, selected for
    // each of the four events, guarantees that.
    std::string sql = "select sp.bdcodemp,sp.bdcodcol,";
    for (size_t i = 0; i < colunas.size(); ++i) sql += (i ? "," : "") + colunas[i];

    // Fixes the population: contracts with bdcontrcol 0 and classes of groups 1, 4, 7 and 8,
    // narrowed by the screen's employee filter.
    sql += ESocialSqlAtivos(prTela, 0, "1, 4, 7, 8", true);
    // S-2240 selects none of the kCadR columns, the only ones that read pnac, so its query goes
    // without that join.
    sql += ESocialSqlJoinsCadastro(prTela, prEvento == TEventoCadastroESocial::S2240
                                               ? kJuncoesCadastroTodas & ~unsigned(kJuncaoNacionalidade)
                                               : kJuncoesCadastroTodas);
    return sql;
}

namespace {

// The dependants' select list: the column names of the employees' dependants, or of the
// autonomous workers' with the suffix "terc"; prEscolhas adds the final test of the income-tax and
// family-allowance choices, which only the employees' dependants record.
std::string ESocialSelectDependentes(const TComponentesTela& prTela, const std::string& prTipoRegistro,
                                     const std::string& prIdentificacao, const std::string& t, bool prEscolhas) {
    // The reference month is a number of year and month, such as 202405, and mes turns a date
    // column into the same form through the aaaamm procedure. Months can then be compared
    // directly, and a difference of 100 is exactly one year.
    const std::string r = IntToStr(prTela.GetRef());
    auto mes = [](const std::string& data) { return "(select m.bdaaaamm from aaaamm(" + data + ") m)"; };
    const std::string nasc = mes("dep.bddatanascdpn" + t);
    // A dependant still counts while his write-off month is later than the reference month. With
    // reference 202405, a write-off in 202406 leaves him in, while one in 202405 already takes him
    // out.
    const std::string baixaDepois =
        "(dep.bddatabauxadpn" + t + " is null or " + mes("dep.bddatabauxadpn" + t) + " > " + r + ")";
    const std::string invalido = "upper(dep.bdinvalidodpn" + t + ") = 'TRUE'";
    // The last month of the income-tax dependency. Null or 0 sets no limit, but only a month at or
    // after the reference also qualifies the dependant by itself, whatever his kinship and age.
    const std::string refir = "dep.bdrefirdpn" + t;
    // For bdDEPIRRF, kinship 0 needs a difference below 2200: born 200206, the month 202405 gives
    // 2199 and 'S', and 202406 gives 2200 and 'N'. For bdDEPSF the limit is 1400 inclusive: born
    // 201005, the month 202405 still gives 'S' and 202406, at 1401, gives 'N'. The invalid flag
    // waives both ages, though not the write-off test. A missing birth date makes the age tests
    // unknown, so they cannot yield 'S'.
    return "select " + prIdentificacao + ", " + prTipoRegistro + " bdTIPOREGISTRO, dep.bdcoddpn" + t +
           " bdCODDEP, tdep.bdcodesocial bdTPDEP, dep.BDUNIVERSITARIO, dep.BDINVALIDODPN" + t + " BDInvalido, " + refir +
           " BDDEPATE, dep.bdnomedpn" + t + " bdNOMEDEP, dep.bddatanascdpn" + t + " bdDTNASCTODEP, dep.bdcpfdpn" + t +
           " bdCPFDEP, case when " + mes("coalesce(dep.bddatanascdpn" + t + ", dep.bddataentredpn" + t + ")") + " <= " + r +
           " and " + baixaDepois + " and (" + refir + " is null or " + refir + " = 0 or " + refir + " >= " + r + ")"
           " and (" + invalido + " or " + refir + " >= " + r + " or (dep.BDPARENESCODPN" + t + " = 0 and " + r + " - " +
           nasc + " < 2200) or dep.BDPARENESCODPN" + t + " = 1)" +
           (prEscolhas ? " and upper(coalesce(dep.bddepirdpn, 'FALSE')) = 'TRUE'" : "") +
           " then 'S' else 'N' end bdDEPIRRF, case when " + baixaDepois + " and (" + invalido + " or " + r + " - " + nasc +
           " <= 1400)" + (prEscolhas ? " and upper(coalesce(dep.bdsalfamdpn, 'FALSE')) = 'TRUE'" : "") +
           " then 'S' else 'N' end bdDEPSF ";
}

}  // namespace

std::string ESocialSqlDependentes(const TComponentesTela& prTela, const std::string& prTipoRegistro, bool prTipoCad) {
    // This form adds the contract kind as bdTIPOCAD, for which it joins colcon, and applies the
    // company filter alone: it returns the dependants of all the company's employees, whereas the
    // form below also applies the screen's employee filter.
    if (prTipoCad)
        return ESocialSelectDependentes(prTela, prTipoRegistro, "dep.bdcodemp, dep.bdcodcol, colcon.bdcontrcol bdTIPOCAD",
                                        "", true) +
               "from VW_KRH_EMP_TDEP_REF dep join KRH_EMP_TCOLCON colcon on (colcon.bdcodemp = dep.bdcodemp and "
               "colcon.bdcodcol = dep.bdcodcol) "
               "left join KRH_TTIPO_DEP_ESOCIAL tdep on (tdep.BDCODTIPODEP = dep.BDPARENESCODPN)" +
               prTela.GetWhereEmpresa("dep.BDCODEMP", "WHERE");
    return ESocialSelectDependentes(prTela, prTipoRegistro, "dep.bdcodemp, dep.bdcodcol", "", true) +
           "from VW_KRH_EMP_TDEP_REF dep "
           "left join KRH_TTIPO_DEP_ESOCIAL tdep on (tdep.BDCODTIPODEP = dep.BDPARENESCODPN)" +
           prTela.GetWhereEmpresa("dep.BDCODEMP", "WHERE") + prTela.GetWhereColab("dep.bdcodcol", "and");
}

// prFonte must be a from item named x that exposes bdcodemp and bdcodcol, with the worker's code
// in bdcodcol, since that is what dep.bdcodter is matched to. No where clause is added, so any
// filter belongs inside prFonte. bdTIPOCAD is the constant 2, and the last argument is false
// because this source has no columns for the two choices.
std::string ESocialSqlDependentesTerceiros(const TComponentesTela& prTela, const std::string& prTipoRegistro,
                                           const std::string& prFonte) {
    return ESocialSelectDependentes(prTela, prTipoRegistro, "x.bdcodemp, x.bdcodcol, 2 bdTIPOCAD", "terc", false) +
           "from " + prFonte + " join VW_KRH_BASE_TTERC_TDEP_REF dep on (dep.bdcodter = x.bdcodcol) "
           "left join KRH_TTIPO_DEP_ESOCIAL tdep on (tdep.BDCODTIPODEP = dep.BDPARENESCODPNTERC)";
}

// Joining on bdcodaso as well as on the employee limits the exams to those of the certificate that
// the aso view returns, the same view the employee query reads for bdDTASO. Without that part the
// exams of the employee's other certificates would come too.
std::string ESocialSqlExames(const TComponentesTela& prTela, const std::string& prTipoRegistro) {
    return "select exa.bdcodemp, exa.bdcodcol, exa.bdcodexame, exa.bddtexame, exa.bddescexame, " + prTipoRegistro +
           " bdTIPOREGISTRO from KRH_EMP_TCOL_ASO_EXAME exa "
           "join VW_KRH_EMP_TCOL_ASO_PERI_ATUAL aso on (aso.bdcodemp = exa.bdcodemp and aso.bdcodcol = exa.bdcodcol "
           "and aso.bdcodaso = exa.bdcodaso)" +
           prTela.GetWhereEmpresa("exa.BDCODEMP", "WHERE") + prTela.GetWhereColab("exa.bdcodcol", "and");
}

// Takes no filter from the screen, so the list is the same for every company and can be matched
// against the bdcodcbo of the employee query.
std::string ESocialSqlCBO() {
    return "select cbo.bdcodcbo from krh_base_tcbo cbo where cbo.bdcnhobrigatoria = 'TRUE'";
}

}  // namespace ondrel
