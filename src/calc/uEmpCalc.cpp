/*
 * Builds the SQL that loads company payroll settings for a reference period and reads the loaded
 * columns back through typed getters. The creator methods obtain the object from the DAO factory,
 * one of the Select methods then sets the command text, and the getters look up columns by name in
 * the dataset. Which getters are useful therefore depends on which Select ran last, since the
 * selects carry different column lists. The selects over the current-reference views call
 * SetCompentencia before setting their text, because that text gives the views no period. The two
 * large selects are assembled from shared column fragments, so a change to a fragment affects
 * both.
 */
#include "calc/uEmpCalc.h"

#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"

namespace ondrel {

namespace {

// Keeps the factory arguments in one place: the table TEMPRESAS and the Firebird type are fixed,
// and the creators differ only in data module, dataset name and post type.
TEmpCalc* Cria(TComponent* prOwner, const std::string& prModulo, const std::string& prDataSet, TTypePost prPost) {
    return TDAOFactory::Create<TEmpCalc>(prOwner, prModulo, prDataSet, std::string("TEMPRESAS"), dtFireBird, prPost,
                                         std::string());
}

// The returned text is the data module name handed to the factory, so it has to match a module
// known there: true gives dmQEV, false gives dmQEVConsulta.
std::string Modulo(bool prCad) { return prCad ? "dmQEV" : "dmQEVConsulta"; }

// The select list of the parameters, with the number of owner-partners from the partner
// procedure (prArg: its quoted company condition, or null) when it gives more than 0.
std::string ColunaNroPropEmp(const std::string& prArg, int prRef) {
    // The subquery is tied to the outer row through X.BDCODEMP, so the enclosing select has to use
    // the alias X. Used as a single value, it must give at most one row per company, or Firebird
    // raises an error. The trailing blank separates it from the text that follows in both places
    // where it is inserted.
    const std::string sop = "(select SOP.BDNROPROPSOC from SP_SOCIOPROPRIETARIO(" + prArg + "," + IntToStr(prRef) +
                            ") SOP where X.BDCODEMP = SOP.BDCODEMP) ";
    // When the procedure has no row for the company the subquery is null, the comparison is not
    // true, and the else branch takes X.BDNROPROPEMP. For example, 3 from the procedure gives 3,
    // while 0 or no row with 2 in the view gives 2. The result keeps the name BDNROPROPEMP, so
    // GetNroPropEmp reads it without knowing its source. The text ends in a comma, so another
    // column must follow.
    return "case when " + sop + "> 0 " + "then " + sop + "else X.BDNROPROPEMP end BDNROPROPEMP, ";
}

// Columns shared by the calculation and provision selects, up to the number of owner-partners.
const char* const kColunasInicio =
    "X.BDCODEMP, X.BDPAGEMP, X.BDFECHAMESEMP, X.BDFECHAVTEMP, X.BDARREMP, X.BDTIPOARREMP, X.BDTIPOFEREMP, "
    "X.BDSOMSALFEREMP, X.BDTIPOAD13EMP, X.BDSOMSALAD13EMP, X.BDPERCADSALEMP, X.BDREFHOREMP, X.BDLICREMFEREMP, "
    "X.BDESTOUROEMP, X.BDESTOURORESEMP, X.BDFALFEREMP, X.BDFALHORFEREMP, X.BDDEPIRRESCEMP, X.BDCODSINPAT, "
    "X.BDCAPSOCEMP, X.BDTAXSEREMP, X.BDPROPADMEMP, X.BDPROPRESEMP, X.BDPROPFEREMP, X.BDPROPSITEMP, "
    "X.BDCALCMEDIASTEMP, X.BDMESDSREMP, X.BDNATESTEMP, X.BDDATABASEEMP, X.BDPATEMP, ";
// Columns after the number of owner-partners shared by both selects, up to the health plan.
const char* const kColunasMeio =
    "X.BDSERPROPRIOPATEMP, X.BDPATREFCONVENIOEMP, X.BDPATCESTAALIMENTOEMP, X.BDPATADMCOZINHAEMP, "
    "X.BDPATREFTRANSPEMP, X.BDPATALICONVENIOEMP, X.BDSINDICALIZEMP, X.BDCODIR, X.BDCODINSS, X.BDCODMEN, "
    "X.BDCALCFCNAFNEMP, X.BDCALCC13NAFNEMP, X.BDPERTERC, X.bdcodfpas, ";
// Like the two fragments above, this one ends in a comma and a blank, so it can't be the last item
// before the from clause. Its columns are all taken from X, the alias both large selects give to
// the same view.
const char* const kColunasArredonda =
    "X.BDLIMINARAVPREVEMP, X.BDARREDONDAFN, X.BDARREDONDAFC, X.BDARREDONDAFE, X.BDARREDONDAA13, "
    "X.BDARREDONDA13, X.BDARREDONDAC13, X.BDARREDONDAAD, X.BDARREDONDAAU, X.BDARREDONDAFA, X.BDARREDONDAFTINT, "
    "X.BDPAGEMPCONTR, X.BDDESCFALHORASDIAS, X.BDPERCLIMIDESCPAR, ";

// The company condition qualified with an alias, by the company-aware replacement.
std::string NoAlias(const std::string& prCodEmp, const std::string& prCampo) {
    // The callers choose the qualifier according to where the condition will be evaluated: X for
    // the outer select, EMP for the argument of the partner procedure, and temp for the summary
    // procedures. One condition such as BDCODEMP = 5 can thus serve in several places.
    return AnsiReplaceStrEmpresa(prCodEmp, "BDCODEMP", prCampo);
}

}  // namespace

// Opens the company dataset as a plain table through tpTable, where the other two creators ask for
// tpFirst0.
TEmpCalc* TEmpCalc::CreateMgr(TComponent* prOwner, bool prCad) { return Cria(prOwner, Modulo(prCad), "tbTEmpresas", tpTable); }

// Uses the same module choice and dataset name as CreateMgr; only the post type differs.
TEmpCalc* TEmpCalc::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return Cria(prOwner, Modulo(prCad), "tbTEmpresas", tpFirst0);
}

// Has no prCad choice: it passes false, so the module is dmQEVConsulta, and it uses a dataset name
// of its own, tbEmpresasCalc.
TEmpCalc* TEmpCalc::CreatePerAquiMgr(TComponent* prOwner) {
    return Cria(prOwner, Modulo(false), "tbEmpresasCalc", tpFirst0);
}

bool TEmpCalc::Inicializa() { return TEmpresasMGR::Inicializa(); }

// Loads the full parameter set for the calculation. prCodEmp is an SQL condition on BDCODEMP, not
// a code, and a blank one selects all the companies of the view. prRef is used twice: through
// SetCompentencia for the views and as an argument of the partner procedure.
void TEmpCalc::SelectCalc(const std::string& prCodEmp, int prRef) {
    SetCompentencia(prRef);
    // The word null is left unquoted on purpose, so that without a condition the procedure
    // receives an SQL null and not a four-letter text.
    std::string wWhere, wArg = "null";
    // Trim makes a condition of blanks count as none; otherwise the text would end in a where with
    // nothing after it.
    if (!Trim(prCodEmp).empty()) {
        // The whole condition is put in upper case before BDCODEMP is looked for, so a caller may
        // write the column in lower case. Text literals inside the condition are changed to upper
        // case too.
        const std::string wFiltro = UpperCase(prCodEmp);
        // The alias is needed because several joined tables also have a BDCODEMP, and an
        // unqualified name would be ambiguous. BDCODEMP = 5 becomes where X.BDCODEMP = 5.
        wWhere = " where " + NoAlias(wFiltro, "X.BDCODEMP");
        // a fragment inside a quoted argument: quoted so that no apostrophe in it ends the literal
        wArg = QuotedStr(NoAlias(wFiltro, "EMP.BDCODEMP"));
    }
    // The joins are left outer, so a company of X stays in the result even when its city, eSocial
    // or other related row is absent, and those columns are then null. Their order matters: ER and
    // ES match on Y.BDREFEMP, UF goes through CID, and FAS goes through EMP, so each must come
    // after the alias it uses. Without a Y row, ER and ES find nothing either.
    CommandText(std::string("select ") + kColunasInicio + "X.BDRATEIOINTEGRALVER, " + ColunaNroPropEmp(wArg, prRef) +
                    kColunasMeio +
                    "x.BDPROPTOMEMP, x.bdanosavprevioind, x.BDCODPLACONVSAU, x.BDDIASTRABADI, Y.BDCODCENTROS, "
                    "Z.BDCODPLAFUC, UF.BDCODUF, CID.BDCODCID, CID.BDCODUF, X.BDTIPCALCFERCOLINF, X.BDTIPCALCFERCOLSUP, " +
                    kColunasArredonda +
                    "EMP.BDCNPJEMP, Y.BDCODNATJUR, EMP.BDCODMATRIZ, ES.BDCODCLATRI, X.BDCALCC13FNNEGEMP, "
                    "X.BDCATSEFIPEMP, X.BDDSRMEDATUSAL, X.BDIDADESAUDEEMP, ER.BDCONTABILIZASCP, X.BDDESCCOMPL13NEG, "
                    "FAS.BDDATAINITABELA, FAS.BDDATAININAOPERIOD, FAS.BDDATAINIPERIOD, FAS.BDDATAINISST, "
                    "FAS.BDREFINITABELA, FAS.BDREFININAOPERIOD, FAS.BDREFINIPERIOD, FAS.BDREFINISST, "
                    "FAS.BDOPCAOESOCIAL, FAS.BDGRUPO, FAS.BDREFINIDCTFWEB, FAS.BDDATAINIRT, FAS.BDDATAFGTSDIGITAL, "
                    "X.BDCONSIDERAFERICIDADETOM, X.BDRATEIOINTEGRALVER "
                    "from "
                    "VW_KRHF_EMPRESAS_REF_ATUAL X "
                    "left outer join VW_KRH_TEMPRESAS_REF Y on (Y.BDCODEMP = X.BDCODEMP) "
                    "left outer join VW_KRH_BASE_TEMPVINC Z on (Z.BDCODEMP = X.BDCODEMP) "
                    "left outer join TEMPRESAS EMP on EMP.BDCODEMP = X.BDCODEMP "
                    "left outer join TEMPRESAS_REF ER on ER.BDCODEMP = X.BDCODEMP and ER.BDREFEMP = Y.BDREFEMP "
                    "left outer join KRHF_BASE_TEMPESOCIAL ES on ES.BDCODEMP = X.BDCODEMP and ES.BDREFEMP = Y.BDREFEMP "
                    "left outer join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID) "
                    "left outer join TUF UF on (CID.BDCODUF = UF.BDCODUF) "
                    "left outer join KRH_ESOCIAL_TFASEAMENTO FAS on FAS.BDCODEMP = EMP.BDCODEMP " +
                    wWhere,
                0);
}

// Loads the parameters for provisions. It shares the column fragments with SelectCalc but adds the
// company name, the CNAE rate, the FAP and the PIS rate, and leaves out others such as
// BDDIASTRABADI and BDPROPTOMEMP.
void TEmpCalc::SelectProvisoes(const std::string& prCodEmp, int prRef) {
    SetCompentencia(prRef);
    std::string wWhere, wArg = QuotedStr("");
    if (!Trim(prCodEmp).empty()) {
        // Starts with and, not where, because the fixed text below already ends in a where clause.
        wWhere = " and " + NoAlias(prCodEmp, "X.BDCODEMP");
        wArg = QuotedStr(NoAlias(prCodEmp, "EMP.BDCODEMP"));
    }
    // Y is an inner join here, so a company without a row in VW_EMPRESAS_REF_ATUAL is dropped,
    // while the left joins keep companies lacking the other data. The test bdtiporetencao = 1
    // stands in the on clause for that reason: in the where clause it would remove companies
    // without such a tax row. The final where repeats the join condition and gives the optional
    // filter something to attach to. The aliases BDTAXACNAEEMP and BDPERCPIS are the names that
    // GetPercCNAE and GetPercPIS look up.
    CommandText(std::string("select ") + kColunasInicio + ColunaNroPropEmp(wArg, prRef) + kColunasMeio +
                    "x.BDCODPLACONVSAU, UF.BDCODUF, CID.BDCODCID, CID.BDCODUF, " + kColunasArredonda +
                    "X.BDCALCC13FNNEGEMP, X.BDDSRMEDATUSAL, X.BDDESCCOMPL13NEG, X.BDCONSIDERAFERICIDADETOM, "
                    "Y.BDNOMEMP, Y.BDCODPLAFUC, Y.BDCODCENTROS, x.bdtipocontab, x.BDFunEmp, x.BDEMPEMP, x.BDAUTEMP, "
                    "cnae.BDTAXACNAE BDTAXACNAEEMP, x.bdfap, IMPPIS.BDALIQIMPOSTO BDPERCPIS, XGPS.BDSIMPLESGPS "
                    "from "
                    " VW_KRHF_EMPRESAS_REF_ATUAL X "
                    " join VW_EMPRESAS_REF_ATUAL Y on (Y.BDCODEMP = X.BDCODEMP) "
                    " left outer join VW_KRHF_BASE_TEMPGPS_JOIN XGPS on (XGPS.BDCODEMP = X.BDCODEMP) "
                    " left outer join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID) "
                    " left outer join TUF UF on (CID.BDCODUF = UF.BDCODUF) "
                    " left outer join  VW_TCNAE_REF cnae on (y.bdcodcnae = cnae.bdcodcnae) "
                    " left outer join SP_TEMPRESAIMPOSTO_REF(null, " +
                    IntToStr(prRef) +
                    ", 1) IMPPIS  on (IMPPIS.BDCODEMP = y.BDCODEMP and IMPPIS.bdtiporetencao = 1) "
                    "where Y.BDCODEMP = X.BDCODEMP " +
                    wWhere,
                0);
}

// Lets a stored procedure do the selection. The condition travels as a quoted text argument and
// the period as a number, so SetCompentencia is not called here. With BDCODEMP = 5 and 202401 the
// call reads KRH_SP_EMPRESAS('temp.BDCODEMP = 5',202401).
void TEmpCalc::SelectCalcResumo(const std::string& prCodEmp, int prRef) {
    CommandText("select * from KRH_SP_EMPRESAS(" + QuotedStr(NoAlias(UpperCase(prCodEmp), "temp.BDCODEMP")) + "," +
                    IntToStr(prRef) + ")",
                0);
}

// Calls the same procedure as SelectCalcResumo, with a third argument of 1. The condition is
// prepared in the same way, so a change to one method normally belongs in both.
void TEmpCalc::SelectCalcResumoProvisao(const std::string& prCodEmp, int prRef) {
    CommandText("select * from KRH_SP_EMPRESAS(" + QuotedStr(NoAlias(UpperCase(prCodEmp), "temp.BDCODEMP")) + "," +
                    IntToStr(prRef) + ", 1)",
                0);
}

// Gives each company its most recent cost-centre row not later than prRef. With rows for 202301,
// 202306 and 202401 and a prRef of 202312, the subquery yields 202306. A company whose first row
// is later than prRef gets a null maximum and does not appear. The condition goes in as written;
// an unqualified BDCODEMP is clear here because er is the only table in the outer from.
void TEmpCalc::SelectCentros(const std::string& prCodEmp, int prRef) {
    CommandText("select bdCODEMP, bdrefemp, bdCODCENTROS from TEMPRESAS_REF er where " +
                    (Trim(prCodEmp).empty() ? std::string() : prCodEmp + " and ") +
                    "er.bdrefemp = (select max(sub.bdrefemp) from tempresas_ref sub where sub.bdcodemp = er.bdCODEMP "
                    "and sub.bdrefemp <= " +
                    IntToStr(prRef) + ")",
                0);
}

// Loads a small column set for one company. prRef does not appear in the SQL, so it can act only
// through SetCompentencia. The code is always compared, so 0 does not mean all companies here.
void TEmpCalc::Select_CadFichaIR(int prEmp, int prRef) {
    SetCompentencia(prRef);
    CommandText("select X.BDCODEMP,X.BDPAGEMP,X.BDFECHAMESEMP,X.BDFECHAVTEMP, Y.BDCODCID,CID.BDCODUF, X.BDPAGEMPCONTR "
                "from VW_KRHF_EMPRESAS_REF_ATUAL X left outer join VW_KRH_TEMPRESAS_REF Y on (Y.BDCODEMP = X.BDCODEMP) "
                "left outer join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID) where X.BDCODEMP = " +
                    IntToStr(prEmp),
                0);
}

// Finds the month-closing value in force at prRef: the rows up to that period are sorted newest
// first and FIRST 1 keeps the top one. If there is none, the result is empty. BDFECHAMESEMP is the
// only column loaded, so of the getters only GetFechaMesEmp has its column afterwards.
void TEmpCalc::Select_FechaMesEmp(int prCodEmp, int prRef) {
    SetCompentencia(prRef);
    CommandText("SELECT FIRST 1 BDFECHAMESEMP FROM KRHF_BASE_TEMPCALC WHERE BDCODEMP = " + IntToStr(prCodEmp) +
                    " AND BDREFEMP <= " + IntToStr(prRef) + " ORDER BY BDREFEMP DESC",
                0);
}

namespace {
// First half of the absence-entry select. It stops after a comma so that a caller can insert
// further columns before joining the second half.
const char* const kLancamentoFaltas =
    "select X.BDCODEMP,X.BDFECHAMESEMP,X.BDFECHAVTEMP,X.BDPROPADMEMP,X.BDPROPRESEMP,X.BDPROPFEREMP,X.BDPROPSITEMP,"
    "X.BDCALCMEDIASTEMP,X.BDMESDSREMP,";
// Second half: the last columns, then the from clause. It ends before any where, which each caller
// adds only when it has a filter.
const char* const kLancamentoFaltasFim =
    "CID.BDCODUF,CID.BDCODCID from  VW_KRHF_EMPRESAS_REF_ATUAL X  join VW_EMPRESAS_REF_ATUAL Y on (Y.BDCODEMP = "
    "X.BDCODEMP)  left outer join TCIDADE CID on (Y.BDCODCID = CID.BDCODCID)  left outer join TUF UF on (CID.BDCODUF = "
    "UF.BDCODUF) ";
}  // namespace

// The condition is used exactly as the caller wrote it, without NoAlias. Both X and Y have a
// BDCODEMP, so the column has to arrive qualified, as in X.BDCODEMP = 5.
void TEmpCalc::Select_LancamentoFaltasEmpresas(const std::string& prCodEmp, int prRef) {
    SetCompentencia(prRef);
    // BDREFHOREMP is inserted between the halves with its own comma. Select_LancamentoFaltas does
    // not load it, so GetRefHorEmp has its column only after this variant.
    CommandText(std::string(kLancamentoFaltas) + "X.BDREFHOREMP," + kLancamentoFaltasFim +
                    (Trim(prCodEmp).empty() ? std::string() : " where " + prCodEmp),
                0);
}

// Takes a single company code in place of a condition; 0 leaves out the filter and returns all the
// companies of the joined views.
void TEmpCalc::Select_LancamentoFaltas(int prCodEmp, int prRef) {
    SetCompentencia(prRef);
    CommandText(std::string(kLancamentoFaltas) + kLancamentoFaltasFim +
                    (prCodEmp != 0 ? " where X.BDCODEMP = " + IntToStr(prCodEmp) : std::string()),
                0);
}

// ------------------------------------------------------------------ getters

bool TEmpCalc::LeBooleanoOpcional(const char* prCampo) const {
    // A closed dataset and a column that the last select did not load both read as false, so these
    // flags can be queried after any Select. A caller can't tell that false from a stored one. The
    // const_cast gives access to FindField while the getters stay const.
    auto* self = const_cast<TEmpCalc*>(this);
    if (!Active()) return false;
    TField* f = self->FindField(prCampo);
    return f && f->AsBoolean();
}

// Follows the same rule as LeBooleanoOpcional for a number: 0 stands for a closed dataset or an
// absent column. After SelectCentros, for instance, it returns 0, because that select does not
// load BDCODPLACONVSAU.
int TEmpCalc::GetPlanoConvenioSaude() const {
    auto* self = const_cast<TEmpCalc*>(this);
    if (!Active()) return 0;
    TField* f = self->FindField("BDCODPLACONVSAU");
    return f ? f->AsInteger() : 0;
}

TLiminarAvisoPrevioIndenizado TEmpCalc::GetLiminarAvisoPrevioIndEmp() const {
    // The stored number is checked before the cast, so the result is within the enumeration.
    // Values below 0 or above apiSobreAmbos13, such as -1, become apiNaoPossui. If an enumerator
    // is added after apiSobreAmbos13, this limit has to move with it, or the new value would be
    // read as apiNaoPossui.
    const int v = Campo(kColunas - 1, "BDLIMINARAVPREVEMP").AsInteger();
    if (v < 0 || v > int(apiSobreAmbos13)) return apiNaoPossui;
    return static_cast<TLiminarAvisoPrevioIndenizado>(v);
}

// Multiplies the CNAE rate by the FAP factor: a rate of 2 with a factor of 1.5 gives 3.
// SelectProvisoes loads both columns; SelectCalc loads neither.
Currency TEmpCalc::GetPercCNAE_FAP() const { return GetPercCNAE() * GetPercFAP(); }
Currency TEmpCalc::GetPercCNAEPrep_FAP() const { return GetPercCNAE() * GetPercFAP(); }

bool TEmpCalc::AceitaComp13Negativo() const { return LeBooleanoOpcional("BDCALCC13FNNEGEMP"); }
bool TEmpCalc::GetDescCompl13Negativo() const { return LeBooleanoOpcional("BDDESCCOMPL13NEG"); }
bool TEmpCalc::GetDSRMedAtuSal() const { return LeBooleanoOpcional("BDDSRMEDATUSAL"); }
// Of the two large selects only SelectCalc loads this column, as it does BDCONTABILIZASCP below,
// so both flags read false after SelectProvisoes.
bool TEmpCalc::GetIdadeSaudeEmp() const { return LeBooleanoOpcional("BDIDADESAUDEEMP"); }
bool TEmpCalc::GetContabilizaSCP() const { return LeBooleanoOpcional("BDCONTABILIZASCP"); }
bool TEmpCalc::GetCalculaComp13() const { return LeBooleanoOpcional("BDCALCC13NAFNEMP"); }
// Firebird returns unquoted column names in upper case, so the mixed-case names used from here on
// rely on a field lookup that ignores case.
int TEmpCalc::GetCodFpas() const { return Campo(6, "BDCodFpas").AsInteger(); }
int TEmpCalc::GetCodInss() const { return Campo(7, "BDCodInss").AsInteger(); }
int TEmpCalc::GetCodIr() const { return Campo(8, "BDCodIr").AsInteger(); }
int TEmpCalc::GetCodMen() const { return Campo(9, "BDCodmen").AsInteger(); }
// SelectCalc takes this column from Z, the employment view, and SelectProvisoes takes it from Y,
// the company view.
int TEmpCalc::GetCodPlaFuc() const { return Campo(10, "BDCodPlaFuc").AsInteger(); }
int TEmpCalc::GetCODCENTROS() const { return Campo(11, "BDCODCENTROS").AsInteger(); }
int TEmpCalc::GetCodSinPat() const { return Campo(12, "BDCodSinPat").AsInteger(); }
int TEmpCalc::GetCodUF() const { return Campo(13, "BDCODUF").AsInteger(); }
int TEmpCalc::GetUFEmp() const { return Campo(14, "BDCODUF").AsInteger(); }
int TEmpCalc::GetCidEmp() const { return Campo(15, "BDCODCID").AsInteger(); }
// The stored number is cast directly, as in the other enum getters below, so the enumerator values
// have to equal the codes kept in the database. Reordering such an enum would change the meaning
// of existing rows.
TTipoEmpContabEmissao TEmpCalc::GetContabilizacao() const { return static_cast<TTipoEmpContabEmissao>(Campo(16, "BDTIPOCONTAB").AsInteger()); }
int TEmpCalc::GetDataBaseEmp() const { return Campo(17, "BDDataBaseEmp").AsInteger(); }
bool TEmpCalc::GetDepIrRescEmp() const { return Campo(18, "BDDepIrRescEmp").AsBoolean(); }
bool TEmpCalc::GetDescFaltasHorasDias() const { return Campo(19, "BDDESCFALHORASDIAS").AsBoolean(); }
int TEmpCalc::GetDiasTrabAdi() const { return Campo(20, "BDDIASTRABADI").AsInteger(); }
bool TEmpCalc::GetEstouroEmp() const { return Campo(21, "BDEstouroEmp").AsBoolean(); }
bool TEmpCalc::GetEstouroResEmp() const { return Campo(22, "BDEstouroResEmp").AsBoolean(); }
bool TEmpCalc::GetFalFerEmp() const { return Campo(23, "BDFalFerEmp").AsBoolean(); }
bool TEmpCalc::GetFalHorFerEmp() const { return Campo(24, "BDFalHorFerEmp").AsBoolean(); }
int TEmpCalc::GetFechaMesEmp() const { return Campo(25, "BDFechaMesEmp").AsInteger(); }
int TEmpCalc::GetFechaVtEmp() const { return Campo(26, "BDFechaVtEmp").AsInteger(); }
bool TEmpCalc::GetLicRemFerEmp() const { return Campo(27, "BDLicRemFerEmp").AsBoolean(); }
bool TEmpCalc::GetNaoCalc10Emp() const { return Campo(28, "BDLicRemFerEmp").AsBoolean(); }
int TEmpCalc::GetNatEstEmp() const { return Campo(29, "BDNatEstEmp").AsInteger(); }
std::string TEmpCalc::GetNOMEMP() const { return Campo(30, "BDNOMEMP").AsString(); }
// After either large select this is the computed column of ColunaNroPropEmp, so a positive count
// from the partner procedure takes precedence over the stored one.
int TEmpCalc::GetNroPropEmp() const { return Campo(31, "BDNroPropEmp").AsInteger(); }
TEmpPag TEmpCalc::GetPagEmp() const { return static_cast<TEmpPag>(Campo(32, "BDPagEmp").AsInteger()); }
TEmpPag TEmpCalc::GetPagEmpContr() const { return static_cast<TEmpPag>(Campo(33, "BDPagEmpContr").AsInteger()); }
bool TEmpCalc::GetPatEmp() const { return Campo(34, "BDPatEmp").AsBoolean(); }
int TEmpCalc::GetPatAdmCozinhaEmp() const { return Campo(35, "BDPatAdmCozinhaEmp").AsInteger(); }
int TEmpCalc::GetPatAliConvenioEmp() const { return Campo(36, "BDPatAliConvenioEmp").AsInteger(); }
int TEmpCalc::GetPatCestaAlimentoEmp() const { return Campo(37, "BDPatCestaAlimentoEmp").AsInteger(); }
int TEmpCalc::GetPatRefConvenioEmp() const { return Campo(38, "BDPatRefConvenioEmp").AsInteger(); }
int TEmpCalc::GetPatRefTranspEmp() const { return Campo(39, "BDPatRefTranspEmp").AsInteger(); }
int TEmpCalc::GetSerProprioPatEmp() const { return Campo(40, "BDSerProprioPatEmp").AsInteger(); }
Currency TEmpCalc::GetPercAdSalEmp() const { return Campo(41, "BDPercAdSalEmp").AsCurrency(); }
Currency TEmpCalc::GetPercCNAE() const { return Campo(42, "BDTAXACNAEEMP").AsCurrency(); }
Currency TEmpCalc::GetPercFAP() const { return Campo(43, "BDFAP").AsCurrency(); }
Currency TEmpCalc::GetPercPIS() const { return Campo(44, "BDPERCPIS").AsCurrency(); }
Currency TEmpCalc::GetPercTerceiros() const { return Campo(45, "BDPERTERC").AsCurrency(); }
TEmpPropAdm TEmpCalc::GetPropAdmEmp() const { return static_cast<TEmpPropAdm>(Campo(46, "BDPropAdmEmp").AsInteger()); }
TEmpPropFer TEmpCalc::GetPropFerEmp() const { return static_cast<TEmpPropFer>(Campo(47, "BDPropFerEmp").AsInteger()); }
TEmpPropResc TEmpCalc::GetPropResEmp() const { return static_cast<TEmpPropResc>(Campo(48, "BDPropResEmp").AsInteger()); }
TEmpPropSit TEmpCalc::GetPropSitEmp() const { return static_cast<TEmpPropSit>(Campo(49, "BDPropSitEmp").AsInteger()); }
bool TEmpCalc::GetRefHorEmp() const { return Campo(50, "BDRefHorEmp").AsBoolean(); }
bool TEmpCalc::GetSindicalizEmp() const { return Campo(51, "BDSindicalizEmp").AsBoolean(); }
bool TEmpCalc::GetSomSalFerEmp() const { return Campo(52, "BDSomSalFerEmp").AsBoolean(); }
bool TEmpCalc::GetSomSalAd13emp() const { return Campo(53, "BDSOMSALAD13EMP").AsBoolean(); }
Currency TEmpCalc::GetTaxSerEmp() const { return Campo(54, "BDTaxSerEmp").AsCurrency(); }
Currency TEmpCalc::GetCapSocEmp() const { return Campo(55, "BDCapSocEmp").AsCurrency(); }
TEmpTipo13 TEmpCalc::GetTipoAd13Emp() const { return static_cast<TEmpTipo13>(Campo(56, "BDTipoAd13Emp").AsInteger()); }
TEmpTipoFer TEmpCalc::GetTipoFerEmp() const { return static_cast<TEmpTipoFer>(Campo(57, "BDTipoFerEmp").AsInteger()); }
TEmpArr TEmpCalc::GetArrEmp() const { return static_cast<TEmpArr>(Campo(58, "BDArrEmp").AsInteger()); }
TEmpTipoArr TEmpCalc::GetTipoArrEmp() const { return static_cast<TEmpTipoArr>(Campo(59, "BDTipoArrEmp").AsInteger()); }
// This column and BDPROPTOMEMP are in the list of SelectCalc but not in that of SelectProvisoes.
TTipoCalcAvisoPrevioProp TEmpCalc::GetTipoCalcPropAvisoPrevio() const { return static_cast<TTipoCalcAvisoPrevioProp>(Campo(60, "BDANOSAVPREVIOIND").AsInteger()); }
TTipoDSREmp TEmpCalc::GetTipoDSREmpresa() const { return static_cast<TTipoDSREmp>(Campo(61, "BDMESDSREMP").AsInteger()); }
TEmpPropTom TEmpCalc::GetTipoPropTom() const { return static_cast<TEmpPropTom>(Campo(62, "BDPROPTOMEMP").AsInteger()); }
TEmpPropMed TEmpCalc::GetCalcMediasTemp() const { return static_cast<TEmpPropMed>(Campo(63, "BDCALCMEDIASTEMP").AsInteger()); }
int TEmpCalc::GetCatSefipEmp() const { return Campo(64, "BDCatSefipEmp").AsInteger(); }
bool TEmpCalc::GetAplicarRateioIntegral() const { return Campo(65, "BDRATEIOINTEGRALVER").AsBoolean(); }
bool TEmpCalc::GetArredonda13() const { return Campo(66, "BDARREDONDA13").AsBoolean(); }
bool TEmpCalc::GetArredondaA13() const { return Campo(67, "BDARREDONDAA13").AsBoolean(); }
bool TEmpCalc::GetArredondaAD() const { return Campo(68, "BDARREDONDAAD").AsBoolean(); }
bool TEmpCalc::GetArredondaAU() const { return Campo(69, "BDARREDONDAAU").AsBoolean(); }
bool TEmpCalc::GetArredondaC13() const { return Campo(70, "BDARREDONDAC13").AsBoolean(); }
bool TEmpCalc::GetArredondaFA() const { return Campo(71, "BDARREDONDAFA").AsBoolean(); }
bool TEmpCalc::GetArredondaFC() const { return Campo(72, "BDARREDONDAFC").AsBoolean(); }
bool TEmpCalc::GetArredondaFE() const { return Campo(73, "BDARREDONDAFE").AsBoolean(); }
// The column name has a T that the method name lacks; the spelling here has to match the one in
// kColunasArredonda.
bool TEmpCalc::GetArredondaFINT() const { return Campo(74, "BDARREDONDAFTINT").AsBoolean(); }
bool TEmpCalc::GetArredondaFN() const { return Campo(75, "BDARREDONDAFN").AsBoolean(); }
// This column and the next two come from the provision select; the list of SelectCalc does not
// include them.
Currency TEmpCalc::GetEmpEmp() const { return Campo(76, "BDEmpEmp").AsCurrency(); }
Currency TEmpCalc::GetFunEmp() const { return Campo(77, "BDFunEmp").AsCurrency(); }
Currency TEmpCalc::GetAutEmp() const { return Campo(78, "BDAutEmp").AsCurrency(); }
// The column lists written out in the Select methods name neither this column nor those read
// below, except BDREFEMP, which SelectCentros loads. These getters therefore depend on a dataset
// that brings the columns in another way.
int TEmpCalc::GetCodGps() const { return Campo(79, "BDCodGps").AsInteger(); }
int TEmpCalc::GetCodGpsFunEmp() const { return Campo(80, "BDCodGpsFunEmp").AsInteger(); }
int TEmpCalc::GetCodGpsTranEmp() const { return Campo(81, "BDCodGpsTranEmp").AsInteger(); }
int TEmpCalc::GetCodterc() const { return Campo(82, "BDCodTerc").AsInteger(); }
int TEmpCalc::GetRefCagedEmp() const { return Campo(83, "BDRefCagedEmp").AsInteger(); }
int TEmpCalc::GetRefEmp() const { return Campo(84, "BDRefEmp").AsInteger(); }
int TEmpCalc::GetCodAg() const { return Campo(85, "BDCodAg").AsInteger(); }
int TEmpCalc::GetCodBan() const { return Campo(86, "BDCodBan").AsInteger(); }
TEmpSefipCen TEmpCalc::GetCetrtalizaEmp() const { return static_cast<TEmpSefipCen>(Campo(87, "BDCetrtalizaEmp").AsInteger()); }
bool TEmpCalc::GetEtiqEmp() const { return Campo(88, "BDEtiqEmp").AsBoolean(); }
std::string TEmpCalc::GetIdentEmp() const { return Campo(89, "BDIdentEmp").AsString(); }
Currency TEmpCalc::GetFunCompraEmp() const { return Campo(90, "BDFunCompraEmp").AsCurrency(); }
Currency TEmpCalc::GetFunVendaEmp() const { return Campo(91, "BDFunVendaEmp").AsCurrency(); }
Currency TEmpCalc::GetIsenFilEmp() const { return Campo(92, "BDIsenFilEmp").AsCurrency(); }
Currency TEmpCalc::GetRetnfEmp() const { return Campo(93, "BDRetNfEmp").AsCurrency(); }
Currency TEmpCalc::GetCnaeRatEmp() const { return Campo(94, "BDCnaeRatEmp").AsCurrency(); }

}  // namespace ondrel
