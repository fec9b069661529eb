/*
 * Builds and runs the SQL behind a company's self-declarations: listing them, finding the
 * employees they cover, and writing or deleting the automatic condition records made for those
 * employees. Most reads go through CommandText on the manager itself, so each one replaces the
 * statement before it and the caller then walks the rows on this object. A few lookups use a
 * second manager, FSQL, and leave the main rows alone; CriaConexao must come before them. The
 * writes are static text builders, each paired with a method that runs its text as a one-statement
 * script.
 */
#include "safety/uKSST_EMP_TAUTODECLARACAODBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "safety/uSSTUtil.h"

namespace ondrel {

namespace {
// A competence month text ("yyyymm") as its number; anything else raises EConvertError.
int AutodeclaracaoRef(const std::string& prTexto) { return StrToInt(Trim(prTexto)); }
}  // namespace

TKSST_EMP_TAUTODECLARACAOMGR::~TKSST_EMP_TAUTODECLARACAOMGR() = default;

// FSQL owns the manager that CreateMgr returns; calling this again frees the former one, and any
// reference taken from SQLLateral dies with it.
void TKSST_EMP_TAUTODECLARACAOMGR::CriaConexao() { FSQL.reset(TSQLMGR::CreateMgr(nullptr)); }
void TKSST_EMP_TAUTODECLARACAOMGR::FinalizaConexao() { FSQL.reset(); }

// Single way to the side manager: a lookup made before CriaConexao or after FinalizaConexao raises
// here instead of dereferencing null. The lookups share this one manager, so each must read its
// fields before the next one runs.
TSQLMGR& TKSST_EMP_TAUTODECLARACAOMGR::SQLLateral() {
    if (!FSQL) throw Exception("A conexão da autodeclaração não foi criada (CriaConexao).");
    return *FSQL;
}

// Company and partner names are kept per reference month, so each join picks the newest row not
// later than WP_REFERENCIA: with rows 202301 and 202306 and a reference of 202305, the 202301 name
// is shown. Left joins keep a declaration whose company or partner has no such row, with a null
// name.
void TKSST_EMP_TAUTODECLARACAOMGR::GetConsulta(int prEmpresa) {
    const std::string ref = std::to_string(WP_REFERENCIA);
    std::string sql =
        "select auto.BDCODEMP, REF.BDNOMEMP, auto.BDCODIGO, auto.BDDATAEMISSAO, auto.BDINICONDICAO, "
        "auto.BDFIMCONDICAO, auto.BDRECIBO, auto.BDCODRESPONSAVEL, SOC.BDNOMSOC "
        "from KSST_EMP_TAUTODECLARACAO auto "
        "left join TEMPRESAS_REF REF on (REF.BDCODEMP = auto.BDCODEMP) and (REF.BDREFEMP = (select max(BDREFEMP) "
        "from TEMPRESAS_REF where BDCODEMP = auto.BDCODEMP and BDREFEMP <= " + ref + ")) "
        "left join EMPRESAS_TSOC_REF SOC on (SOC.BDCODEMP = auto.BDCODEMP) and (SOC.BDCODSOC = auto.BDCODRESPONSAVEL) "
        "and (SOC.BDREFSOC = (select max(BDREFSOC) from EMPRESAS_TSOC_REF where BDCODEMP = auto.BDCODEMP and "
        "BDCODSOC = auto.BDCODRESPONSAVEL and BDREFSOC <= " + ref + ")) ";
    // Zero or a negative company adds no filter, so the declarations of every company are listed.
    if (prEmpresa > 0) sql += "where auto.BDCODEMP = " + std::to_string(prEmpresa);
    CommandText(sql + " order by auto.BDCODEMP, auto.BDCODIGO");
}

// A company with no row and one whose date is null both give TDateTime(0), so callers must test
// for zero before using the date.
TDateTime TKSST_EMP_TAUTODECLARACAOMGR::GetDATAINISST(int prCodEmp) {
    TSQLMGR& q = SQLLateral();
    q.CommandText("SELECT BDDATAINISST FROM KRH_ESOCIAL_TFASEAMENTO WHERE BDCODEMP = " + std::to_string(prCodEmp));
    return q.IsEmpty() || q.FN("BDDATAINISST").IsNull() ? TDateTime(0) : q.FN("BDDATAINISST").AsDateTime();
}

bool TKSST_EMP_TAUTODECLARACAOMGR::GetPodeGravar(const std::string& prIniCondicao) {
    const std::string data = DataTextoSQLSST(prIniCondicao);
    TSQLMGR& q = SQLLateral();
    q.CommandText("select * from KSST_EMP_TAUTODECLARACAO where BDINICONDICAO >= " + data + " and BDFIMCONDICAO <= " +
                  data);
    return q.IsEmpty();
}

// Runs on the manager itself, so it replaces the rows of an earlier GetConsulta. Company 0 returns
// before that happens.
bool TKSST_EMP_TAUTODECLARACAOMGR::EmpresaTemPlanoCC(int prEmpresa, int prRef) {
    if (prEmpresa == 0) return false;
    CommandText("select BDCODEMP, BDREFEMP, BDCODCENTROS from TEMPRESAS_REF where BDCODEMP = " +
                std::to_string(prEmpresa) + " and       BDREFEMP <= " + std::to_string(prRef) +
                " order by bdcodemp, bdrefemp desc");
    // The descending order puts the newest reference up to prRef first, and only that row is read:
    // a plan set in an older reference does not count if the newest one has a null BDCODCENTROS.
    return !IsEmpty() && !FN("BDCODCENTROS").IsNull();
}

// Text of the employee search shared by GetColaboradoresGeraEvt and GetColaboradoresSemCC. The
// joins to FGTS and CAD are inner and take the latest reference of each, so an employee missing
// from either table is left out. With prComRegistros an employee comes back once per existing
// condition record, or once with a null BDCHAVE if there is none.
std::string TKSST_EMP_TAUTODECLARACAOMGR::GetSQLColaboradoresGeraEvt(int prEmpresa,
                                                                     const std::string& prIniCondicaoData,
                                                                     const std::string& prFimCondicaoData,
                                                                     const std::string& prNovaFimCondicaoData,
                                                                     bool prSomenteSemCC, bool prComRegistros) {
    const std::string ini = DataTextoSQLSST(prIniCondicaoData);
    std::string sql =
        prComRegistros
            ? "select COL.BDCODEMP, COL.BDCODCOL, CAD.BDNOMCOL, COL.BDDATAADMCOL, FGTS.BDCATEGORIAESOCIAL, "
              "RESC.BDDATARESCISAO, FGTS.BDREGPREV, PPP.BDCHAVE, TFUC.BDDESCTFUC, PPP.BDCODAUTODECLARACAO "
            : "select COL.BDCODEMP, COL.BDCODCOL, CAD.BDNOMCOL ";
    // The start date sits in the join condition of RESC, not in the where clause, so only
    // terminations up to that date are matched; the null test at the end depends on this.
    sql += "from KRH_EMP_TCOLCON COL "
           "join KRHF_EMP_TCOLCON_FGTSGPS FGTS on (FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = COL.BDCODCOL and "
           "FGTS.BDREFCOL = (select max(F2.BDREFCOL) from KRHF_EMP_TCOLCON_FGTSGPS F2 where F2.BDCODEMP = "
           "COL.BDCODEMP and F2.BDCODCOL = COL.BDCODCOL)) "
           "join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = COL.BDCODEMP and CAD.BDCODCOL = COL.BDCODCOL and "
           "CAD.BDREFCOL = (select max(C2.BDREFCOL) from KRH_EMP_TCOLCON_CAD C2 where C2.BDCODEMP = COL.BDCODEMP and "
           "C2.BDCODCOL = COL.BDCODCOL)) "
           "left join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COL.BDCODEMP and RESC.BDCODCOL = COL.BDCODCOL and "
           "RESC.BDDATARESCISAO <= " + ini + ") ";
    if (prComRegistros)
        sql += "left join KSST_EMP_CONDAMB PPP on (PPP.BDCODEMP = COL.BDCODEMP and PPP.BDCODCOL = COL.BDCODCOL) "
               "left join KRH_EMP_TCOLCON_PARTIDA PART on (PART.BDCODEMP = COL.BDCODEMP and PART.BDCODCOL = "
               "COL.BDCODCOL) "
               "left join KRH_FUNCOES_TFUC TFUC on (TFUC.BDCODPLAFUC = PART.BDCODPLAFUC and TFUC.BDCODTFUC = "
               "PART.BDCODTFUC) ";
    sql += "where COL.BDCODEMP = " + std::to_string(prEmpresa);
    // A new end date means the period was extended, so only admissions between the old and the new
    // end are wanted, both days included: from 2023-03-31 to 2023-06-30, someone admitted on
    // 2023-02-10 is skipped. With just the old end, it is a plain upper limit; with neither,
    // admissions are not limited.
    if (!Trim(prNovaFimCondicaoData).empty())
        sql += " and COL.BDDATAADMCOL >= " + DataTextoSQLSST(prFimCondicaoData) + " and COL.BDDATAADMCOL <= " +
               DataTextoSQLSST(prNovaFimCondicaoData);
    else if (!Trim(prFimCondicaoData).empty())
        sql += " and COL.BDDATAADMCOL <= " + DataTextoSQLSST(prFimCondicaoData);
    // Drops employees who already have an entry in KRHF_EMP_TPREPFN on or before the start date.
    if (prSomenteSemCC)
        sql += " and NOT EXISTS (SELECT * FROM KRHF_EMP_TPREPFN WHERE BDCODEMP = COL.BDCODEMP AND BDCODCOL = "
               "COL.BDCODCOL AND BDDATAENTRADA <= " + ini + ") ";
    // Keeps only employees with no matched termination. For a start of 2023-01-01, one terminated
    // on 2022-11-10 is excluded, while one terminated on 2023-02-15 stays.
    return sql + " and RESC.BDDATARESCISAO is null order by COL.BDCODCOL";
}

void TKSST_EMP_TAUTODECLARACAOMGR::GetColaboradoresGeraEvt(int prEmpresa, const std::string& prIniCondicaoRef,
                                                          const std::string& prIniCondicaoData,
                                                          const std::string& prFimCondicaoData,
                                                          const std::string& prNovaFimCondicaoData,
                                                          bool prSomenteSemCC) {
    // Missing input returns without running a statement, so the manager keeps whatever it held
    // before; callers should not take those rows for a new result.
    if (prEmpresa <= 0 || Trim(prIniCondicaoRef).empty() || Trim(prIniCondicaoData).empty()) return;
    // Called only for its check: a month text that is not a number raises before the statement is
    // built.
    AutodeclaracaoRef(prIniCondicaoRef);
    CommandText(GetSQLColaboradoresGeraEvt(prEmpresa, prIniCondicaoData, prFimCondicaoData, prNovaFimCondicaoData,
                                           prSomenteSemCC, true));
}

void TKSST_EMP_TAUTODECLARACAOMGR::GetColaboradoresSemCC(int prEmpresa, const std::string& prIniCondicaoRef,
                                                        const std::string& prIniCondicaoData,
                                                        const std::string& prFimCondicaoData,
                                                        const std::string& prNovaFimCondicaoData) {
    if (prEmpresa <= 0 || Trim(prIniCondicaoRef).empty() || Trim(prIniCondicaoData).empty()) return;
    AutodeclaracaoRef(prIniCondicaoRef);
    CommandText(GetSQLColaboradoresGeraEvt(prEmpresa, prIniCondicaoData, prFimCondicaoData, prNovaFimCondicaoData,
                                           false, false));
}

// Finds the automatic records (origin 2) that may be removed. The inner joins require an agent, a
// responsible person and that partner's name row, and a record with two agents comes back twice.
void TKSST_EMP_TAUTODECLARACAOMGR::GetColaboradoresGeraExclusao(int prCodemp, int prCodcol, int prCodAutodeclaracao,
                                                               const std::string& prIniCondicaoData) {
    std::string sql =
        "select COND.*, AGE.BDCODAG, RESP.BDRESPONSAVELEMP, SOC.BDNOMSOC from KSST_EMP_CONDAMB COND "
        "join KSST_EMP_AGENTENOCIVO AGE on (AGE.BDCODEMP = COND.BDCODEMP and AGE.BDCODCOL = COND.BDCODCOL and "
        "AGE.BDCHAVE = COND.BDCHAVE) "
        "join KSST_EMP_RESPREGAMB RESP on (RESP.BDCODEMP = COND.BDCODEMP and RESP.BDCODCOL = COND.BDCODCOL and "
        "RESP.BDCHAVE = COND.BDCHAVE) "
        "join EMPRESAS_TSOC_REF SOC on (SOC.BDCODEMP = COND.BDCODEMP and SOC.BDCODSOC = RESP.BDRESPONSAVELEMP and "
        "SOC.BDREFSOC = (select max(S2.BDREFSOC) from EMPRESAS_TSOC_REF S2 where S2.BDCODEMP = COND.BDCODEMP and "
        "S2.BDCODSOC = RESP.BDRESPONSAVELEMP and S2.BDREFSOC <= " + std::to_string(WP_REFERENCIA) + ")) "
        "where COND.BDCODEMP = " + std::to_string(prCodemp) + " and COND.BDORIGEM = 2";
    // Zero in either code widens the search instead of matching nothing.
    if (prCodcol != 0) sql += " and COND.BDCODCOL = " + std::to_string(prCodcol);
    if (prCodAutodeclaracao != 0) sql += " and COND.BDCODAUTODECLARACAO = " + std::to_string(prCodAutodeclaracao);
    // A start date also narrows the search to records flagged as having generated an event, the
    // text TRUE that GetSQLGravaPPP stores.
    if (!Trim(prIniCondicaoData).empty())
        sql += " and COND.BDGEROUEVT = " + QuotedStr("TRUE") + " and COND.BDDATAINI >= " +
               DataTextoSQLSST(prIniCondicaoData);
    CommandText(sql);
}

void TKSST_EMP_TAUTODECLARACAOMGR::GetBuscaDadosPPP(int prEmpresa, int prColaborador,
                                                   const std::string& prIniCondicaoRef,
                                                   const std::string& prIniCondicaoData, int& prTIPCTA,
                                                   int& prCODTPCC, std::string& prNOMCTA) {
    TSQLMGR& q = SQLLateral();
    const int ref = AutodeclaracaoRef(prIniCondicaoRef);
    q.CommandText(
        "select PREPFN.BDCODCENTRO, PREPFN.BDCODTPCC, CUS.BDCODLOT, CUS.BDCODLOTACAO, CC.BDTIPO, CC.BDTIPCTA, "
        "case when coalesce(PREPFN.BDCODTPCC, 0) = 0 then REF.BDNOMEMP else CC.BDNOMCTA end BDNOMCTA "
        "from KRHF_EMP_TPREPFN PREPFN "
        "left join KRH_BASE_TCUSTOM CUS on (CUS.BDCODCENTRO = PREPFN.BDCODCENTRO and CUS.BDCODTPCC = "
        "PREPFN.BDCODTPCC) "
        "left join CENTROS_TPCC CC on (CC.BDCODCENTRO = PREPFN.BDCODCENTRO and CC.BDCODTPCC = PREPFN.BDCODTPCC) "
        "left join TEMPRESAS_REF REF on (REF.BDCODEMP = PREPFN.BDCODEMP and REF.BDREFEMP = (select max(R2.BDREFEMP) "
        "from TEMPRESAS_REF R2 where R2.BDCODEMP = PREPFN.BDCODEMP and R2.BDREFEMP <= " + std::to_string(ref) + ")) "
        "where PREPFN.BDCODEMP = " + std::to_string(prEmpresa) + " and PREPFN.BDCODCOL = " +
        std::to_string(prColaborador) + " and PREPFN.BDDATAENTRADA <= " + DataTextoSQLSST(prIniCondicaoData) +
        // The entry in force on the date is the latest at or before it (a later hour of the same
        // day after an earlier one; of two entries of the same moment, the one written last).
        " order by PREPFN.BDDATAENTRADA desc, coalesce(PREPFN.BDHORAENTRADA, '') desc, PREPFN.BDORDEM desc");
    // With no entry up to the date, only prTIPCTA is set; prCODTPCC and prNOMCTA keep the caller's
    // values, so they need to be initialised beforehand.
    if (q.IsEmpty()) {
        prTIPCTA = 1;
        return;
    }
    q.First();
    // The left joins can leave these columns null; null is read as 0.
    auto inteiro = [&](const char* c) { return q.FN(c).IsNull() ? 0 : q.FN(c).AsInteger(); };
    // Type 2 needs all four conditions: BDCODTPCC 5, BDTIPO 1, BDCODLOT null and a filled
    // BDCODLOTACAO give 2, but the same row with BDCODLOT 1 gives 1.
    const bool lotacao = inteiro("BDCODTPCC") != 0 && inteiro("BDTIPO") != 0 && inteiro("BDCODLOT") != 1 &&
                         !Trim(q.FN("BDCODLOTACAO").AsString()).empty();
    prTIPCTA = lotacao ? 2 : 1;
    // For type 2 the code and name are left untouched. For type 1 with code 0 or null, the name is
    // the company's, chosen by the case in the select.
    if (prTIPCTA == 1) {
        prCODTPCC = inteiro("BDCODTPCC");
        prNOMCTA = q.FN("BDNOMCTA").AsString();
    }
}

// The matching clause makes the write repeatable: the same company, employee and key update the
// row instead of adding another. The fixed 2 is the origin that GetColaboradoresGeraExclusao
// filters on. Free texts go through QuotedStr so an apostrophe cannot end the literal early.
std::string TKSST_EMP_TAUTODECLARACAOMGR::GetSQLGravaPPP(int prCodemp, int prCodcol, int prChave,
                                                         int prCodAutodeclaracao, const std::string& prDataIni,
                                                         const std::string& prDescAti, int prLocalTrab, int prTomador,
                                                         const std::string& prDescSetor, bool prGerouEvt) {
    return "update or insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI,  BDDESCATI, BDLOCALTRAB, "
           "BDTOMADOR, BDGEROUEVT, BDDESCSETOR, BDORIGEM, BDCODAUTODECLARACAO) values (" +
           std::to_string(prCodemp) + ", " + std::to_string(prCodcol) + ", " + std::to_string(prChave) + ", " +
           DataTextoSQLSST(prDataIni) + ", " + QuotedStr(prDescAti) + ", " + std::to_string(prLocalTrab) + ", " +
           std::to_string(prTomador) + ", " + QuotedStr(prGerouEvt ? "TRUE" : "FALSE") + ", " +
           QuotedStr(prDescSetor) + ", 2, " + std::to_string(prCodAutodeclaracao) +
           " ) matching (BDCODEMP, BDCODCOL, BDCHAVE);";
}

// Order 1 is fixed and part of the match, so a record has one automatic agent row, and a repeated
// call rewrites it with agent 94.
std::string TKSST_EMP_TAUTODECLARACAOMGR::GetSQLGravaAgenteNocivo(int prCodemp, int prCodcol, int prChave) {
    return "update or insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG) values (" +
           std::to_string(prCodemp) + ", " + std::to_string(prCodcol) + ", " + std::to_string(prChave) +
           ", 1, 94) matching (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM);";
}

// prResponsavel is a partner code: GetColaboradoresGeraExclusao joins this column to BDCODSOC to
// find the name.
std::string TKSST_EMP_TAUTODECLARACAOMGR::GetSQLGravaResponsavel(int prCodemp, int prCodcol, int prChave,
                                                                 int prResponsavel) {
    return "update or insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDTIPORESPONSAVEL, "
           "BDRESPONSAVELEMP)values (" +
           std::to_string(prCodemp) + ", " + std::to_string(prCodcol) + ", " + std::to_string(prChave) + ", 1, 1, " +
           std::to_string(prResponsavel) + ") matching (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM);";
}

// prTabela enters the text as it is, so pass only fixed table names. prOrdem1 limits the delete to
// the row of order 1 that the automatic writes use, leaving rows of other orders in place.
std::string TKSST_EMP_TAUTODECLARACAOMGR::GetSQLDeleta(const std::string& prTabela, int prCodemp, int prCodcol,
                                                       int prChave, bool prOrdem1) {
    return "delete from " + prTabela + " where (BDCODEMP = " + std::to_string(prCodemp) + ") and (BDCODCOL = " +
           std::to_string(prCodcol) + ") and (BDCHAVE = " + std::to_string(prChave) +
           (prOrdem1 ? ") and (BDORDEM = 1);" : ");");
}

void TKSST_EMP_TAUTODECLARACAOMGR::GravaPPP(int prCodemp, int prCodcol, int prChave, int prCodAutodeclaracao,
                                            const std::string& prDataIni, const std::string& /*prRecibo*/,
                                            const std::string& prDescAti, int prLocalTrab, int prTomador,
                                            const std::string& prDescSetor, bool prGerouEvt) {
    ExecutaScriptSST({GetSQLGravaPPP(prCodemp, prCodcol, prChave, prCodAutodeclaracao, prDataIni, prDescAti,
                                     prLocalTrab, prTomador, prDescSetor, prGerouEvt)});
}

void TKSST_EMP_TAUTODECLARACAOMGR::GravaAgenteNocivo(int prCodemp, int prCodcol, int prChave) {
    ExecutaScriptSST({GetSQLGravaAgenteNocivo(prCodemp, prCodcol, prChave)});
}

void TKSST_EMP_TAUTODECLARACAOMGR::GravaResponsavel(int prCodemp, int prCodcol, int prChave, int prResponsavel) {
    ExecutaScriptSST({GetSQLGravaResponsavel(prCodemp, prCodcol, prChave, prResponsavel)});
}

// Names only KSST_EMP_CONDAMB; the agent and responsible rows have their own deletes. BDORDEM is
// not part of this table's key in GetSQLGravaPPP, hence the false.
void TKSST_EMP_TAUTODECLARACAOMGR::DeletaPPP(int prCodemp, int prCodcol, int prChave) {
    ExecutaScriptSST({GetSQLDeleta("KSST_EMP_CONDAMB", prCodemp, prCodcol, prChave, false)});
}

void TKSST_EMP_TAUTODECLARACAOMGR::DeletaAgenteNocivo(int prCodemp, int prCodcol, int prChave) {
    ExecutaScriptSST({GetSQLDeleta("KSST_EMP_AGENTENOCIVO", prCodemp, prCodcol, prChave, true)});
}

void TKSST_EMP_TAUTODECLARACAOMGR::DeletaResponsavel(int prCodemp, int prCodcol, int prChave) {
    ExecutaScriptSST({GetSQLDeleta("KSST_EMP_RESPREGAMB", prCodemp, prCodcol, prChave, true)});
}

}  // namespace ondrel
