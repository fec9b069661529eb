// The catalogue manager's queries: full consultations, check lists, the lists the calculation and
// the pickers load, payroll printing and the comparative report against the template.
#include <map>
#include <memory>
#include <set>

#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "payitems/uListaCodigos.h"
#include "payitems/uVerbasDBMGR.h"

namespace ondrel {

namespace {

// The attribute columns the full consultations share, from the alias prA.
std::string VerbasConsAtributos(const std::string& prA) {
    // The list opens with a comma and ends without one, so it can stand after a first column and
    // other lists of the same shape can follow it. A column added here reaches the three
    // consultations that call this function, so both the view aliased VR and the table aliased R
    // must offer it.
    std::string s;
    for (const char* c :
         {"BDTIPOCODVER", "BDINSSVER", "BDIRVER", "BDFGTSVER", "BDTIPOREFVER", "BDBASESFVER", "BDPISVER",
          "BDBASEHEVER", "BDBASEMAIORVER", "BDRAISVER", "BDBASEGPSVER", "BDMENORESVER", "BDPROPVER", "BDBASEVTVER",
          "BDREEMBGPSVER", "BDHEVER", "BDGRAVAFICHAHNVER", "BDCCPRINCIPALVER", "BDFORMREFVER", "BDFORMVALVER",
          "BDBASEDSRHEVER", "BDBASEDSRRVVER", "BDREFVER", "BDFORMREFAUXVER", "BDDEDFORMREFAUXVER", "BDDEDFORMREFVER",
          "BDDEDFORMVALVER", "BDRENDISENTOIRVER", "BDFORMINTVER", "BDGARANTIAMINVER", "BDNAOCONVHORASVER",
          "BDBASEDSRHNVER", "BDBASEDSROUVER"})
        s += ", " + prA + "." + c;
    return s;
}

// The catalogue columns, from the alias prC.
std::string VerbasConsCatalogo(const std::string& prC) {
    // Same shape as the attribute list, with a comma before each name. prC is V where the
    // catalogue is read directly and BASE where getConsultaVerbas() wraps it in a derived table;
    // that table passes V.* through, which keeps these names valid.
    std::string s;
    for (const char* c : {"BDCLAVER", "BDAPEVER", "BDDESCVER", "BDDESCREDVER", "BDORDEMVER", "BDINATIVAVER", "BDSITVER",
                          "BDSITMATVER", "BDSITDOEVER", "BDSITACITRABVER", "BDSITMILITARVER", "BDSITMATEMPVER",
                          "BDSITACITRAB15VER", "BDSITDOETRABVER", "BDSITLICVENCVER", "BDSITDOE15VER",
                          "BDSITSINDICALVER", "BDSITAPOINVVER", "BDSITOUTRASVER", "BDTIPOVER"})
        s += ", " + prC + "." + c;
    return s;
}

// Code, " - " and description of the FGTS, INSS and IRRF incidences (and PIS) of the alias prA.
std::string VerbasConsIncidencias(const std::string& prA, bool prComPIS) {
    // The texts read the aliases FG, INS, IR and PIS, which VerbasConsJoinsIncidencias creates, so
    // a statement needs both functions, called with the same prA and prComPIS. Concatenating null
    // in SQL gives null: an item with no incidence code, or with a code absent from its table,
    // gets a null text and not a lone ' - '.
    std::string s = ", " + prA + ".BDCODINCIDFGTS || ' - ' || FG.BDDESCFGTS BDDESCFGTS, " + prA +
                    ".BDCODINCIDINSS || ' - ' || INS.BDDESCINSS BDDESCINSS, " + prA +
                    ".BDCODINCIDIRRF || ' - ' || IR.BDDESCIRRF BDDESCIRRF";
    if (prComPIS) s += ", " + prA + ".BDCODINCIDPIS || ' - ' || PIS.BDDESCPIS BDDESCPIS";
    return s;
}

// Supplies the aliases that VerbasConsIncidencias reads. The joins are outer ones, so a pay item
// without an incidence code stays in the result. The text starts with a space and can be appended
// straight after a from clause or another join.
std::string VerbasConsJoinsIncidencias(const std::string& prA, bool prComPIS) {
    std::string s = " left join KRH_ESOCIAL_TINCID_FGTS FG on (FG.BDCODFGTS = " + prA +
                    ".BDCODINCIDFGTS) left join KRH_ESOCIAL_TINCID_INSS INS on (INS.BDCODINSS = " + prA +
                    ".BDCODINCIDINSS) left join KRH_ESOCIAL_TINCID_IRRF IR on (IR.BDCODIRRF = " + prA +
                    ".BDCODINCIDIRRF)";
    if (prComPIS) s += " left join KRH_ESOCIAL_TINCID_PIS PIS on (PIS.BDCODPIS = " + prA + ".BDCODINCIDPIS)";
    return s;
}

// Joins one prefix test per class with "or". With two entries whose checked prefixes are 3.002 and
// 3.004 it gives "BDCLAVER like '3.002%' or BDCLAVER like '3.004%'". An empty list gives an empty
// text, which is no valid condition, so callers test Count() before they write "where".
std::string VerbasConsClasses(const TStrings& prLista, const std::string& prColuna, bool prParenteses) {
    std::string s;
    for (int i = 0; i < prLista.Count(); ++i) {
        if (i > 0) s += " or ";
        // The prefix is taken from PrefixoClasseVerificado, not from the raw entry, and the
        // wildcard is added after it and inside the quotes.
        const std::string c = prColuna + " like " + QuotedStr(lista_codigos::PrefixoClasseVerificado(prLista[i]) + "%");
        s += prParenteses ? "(" + c + ")" : c;
    }
    return s;
}

// A check list over the configuration table prTabela (alias vm): bdCHECK from prCheck.
std::string VerbasCheckLista(const std::string& prCheck, const std::string& prTabela, const std::string& prJoin) {
    // Both joins are outer ones, so the list shows the whole catalogue and not just the configured
    // items. prCheck and prJoin are raw SQL and may use the aliases v, r and vm. The text ends
    // with a space because callers append "order by" or "group by" directly.
    return "select " + prCheck +
           " bdCHECK, v.BDCODVER, v.BDCLAVER, v.BDAPEVER, v.BDDESCVER, v.BDDESCREDVER, r.BDTIPOCODVER, r.BDTIPOREFVER "
           "from krh_base_tverbas v left join vw_verbas_ref_atual r on (r.bdcodver = v.bdcodver) left join " +
           prTabela + " vm on (" + prJoin + ") ";
}

// Orders by class code, with the item code deciding between equal classes, so the check lists
// share one stable order.
const char* const kVerbasCheckOrdem = "order by v.BDCLAVER, v.BDCODVER";

// Three states: '0' for an item with no configuration row, '1' for one that meets prUm, '2' for
// one configured elsewhere. For group 5, an item stored under 5 gives '1' and one stored under 7
// gives '2'. The null test has to come first: on a missing row prUm is unknown, and the item would
// fall through to '2'.
std::string VerbasCheckTres(const std::string& prUm) {
    return "CASE WHEN vm.bdcodver is null THEN '0' WHEN " + prUm + " THEN '1' ELSE '2' END";
}

// ---- comparative report

std::string VerbasCompBool(const std::string& prColuna, const std::string& prNome) {
    // The flag is compared as text, ignoring case and outer blanks. A null makes the comparison
    // unknown and takes the ELSE, so an unset flag prints as 'Não'.
    return " CASE WHEN TRIM(UPPER(" + prColuna + ")) = 'TRUE' THEN 'Sim' ELSE 'Não' END " + prNome;
}

// Turns a stored enum number into its display text inside the SQL. Values from 1 up get a WHEN
// each and the text of value 0 becomes the ELSE; with a Count of 3 that is WHEN 1, WHEN 2 and ELSE
// 0. Null and numbers outside the enum therefore show the text of value 0. The enum must be
// numbered from 0 without gaps, and the numbers must match those stored.
template <class E>
std::string VerbasCompEnum(const std::string& prColuna, const std::string& prNome) {
    std::string s = " CASE ";
    const int n = TypeInfo<E>()->Count;
    for (int v = 1; v < n; ++v)
        s += "WHEN " + prColuna + " = " + IntToStr(v) + " THEN " + QuotedStr(EnumText(TypeInfo<E>(), v));
    return s + " ELSE " + QuotedStr(EnumText(TypeInfo<E>(), 0)) + " END " + prNome;
}

}  // namespace

// Reads the attributes through VW_VERBAS_REF_ATUAL. The statement itself carries no month, which
// is why the month is handed over with SetCompentencia before the query opens. The outer join to
// the view keeps catalogue items without attributes; for these BDCODVER, taken from VR, is null.
// An item tied to several rubrics gives a row for each.
void TVerbasMGR::getConsultaVerbas(bool prVerbasPadroes) {
    SetCompentencia(GetRefMicro());
    std::string wSQL = "select VR.BDCODVER" + VerbasConsCatalogo("V") + VerbasConsAtributos("VR") +
                       ", VR.BDSIMPLESNACIONAL, VR.BDBASE13HN, VR.BDBASEFERHN, VR.BDBASEAVHN, V.BDBASESALRAIS, "
                       "VR.BDPAGAESTOUROVER, VR.BDINDRESC, RB.BDCHAVE BDCHAVERUB, RBD.BDDESCRICAO BDDESCRICAORUB, "
                       "VR.BDINCIDPISVER, VR.BDDESCCOMPULSORIOVER" +
                       VerbasConsIncidencias("VR", true) +
                       " from KRH_BASE_TVERBAS V left join VW_VERBAS_REF_ATUAL VR on (VR.BDCODVER = V.BDCODVER)" +
                       VerbasConsJoinsIncidencias("VR", true) +
                       " left join KRH_BASE_TRUBRICAESOCIAL_VER RB on (RB.BDCODVER = V.BDCODVER) left join "
                       "KRH_BASE_TRUBRICAESOCIAL RBD on (RBD.BDCHAVE = RB.BDCHAVE)";
    // The restriction is on the catalogue side: type 1 and a class code of exactly 13 characters,
    // which drops the shorter group codes.
    if (prVerbasPadroes) wSQL += " where V.BDTIPOVER = 1 AND STRLEN(BDCLAVER) = 13";
    CommandText(wSQL + " order by V.BDCLAVER, VR.BDCODVER", 0);
}

// Takes the rows from the procedure KRH_SP_CONS_VERBAS, which gets the month as its first
// argument, so SetCompentencia isn't called here. The second argument, the filter that
// SelectVerbasCalc fills, is null; the classes are filtered outside, on the procedure's result.
void TVerbasMGR::GetConsultaVerbas(const TStrings& prListaClasses, int prTamanhoClasse) {
    std::string wSQL = "select P.*" + VerbasConsIncidencias("P", false) + " from KRH_SP_CONS_VERBAS(" +
                       IntToStr(GetRefMicro()) + ", null, " + IntToStr(prTamanhoClasse) + ") P" +
                       VerbasConsJoinsIncidencias("P", false);
    // No parentheses are needed because the class tests are the whole where clause. An empty list
    // means no restriction.
    if (prListaClasses.Count() > 0) wSQL += " where " + VerbasConsClasses(prListaClasses, "BDCLAVER", false);
    CommandText(wSQL + " order by BDCLAVER, BDCODVER", 0);
}

// Unlike getConsultaVerbas(bool), this overload uses an inner join to the view, so an item without
// a row there is left out. The month again goes through SetCompentencia before the query opens.
void TVerbasMGR::GetConsultaVerbas(const TStrings& prListaClasses) {
    SetCompentencia(GetRefMicro());
    std::string wSQL = "select VR.BDCODVER" + VerbasConsCatalogo("V") + VerbasConsAtributos("VR") +
                       VerbasConsIncidencias("VR", false) +
                       " from KRH_BASE_TVERBAS V join VW_VERBAS_REF_ATUAL VR on (VR.BDCODVER = V.BDCODVER)" +
                       VerbasConsJoinsIncidencias("VR", false);
    if (prListaClasses.Count() > 0) wSQL += " where (" + VerbasConsClasses(prListaClasses, "V.BDCLAVER", true) + ")";
    CommandText(wSQL + " order by V.BDCLAVER, VR.BDCODVER", 0);
}

// Picks each item's version row itself instead of reading the view. The derived table BASE works
// out BDREFSEL: the latest reference up to the current month or, if there is none, the earliest
// one. With versions 202301 and 202306, month 202305 selects 202301, and so does month 202212
// through the fallback. An item with no version has a null BDREFSEL and drops out at the join.
void TVerbasMGR::getConsultaVerbas() {
    const std::string wRef = IntToStr(GetRefMicro());
    CommandText("select R.BDCODVER" + VerbasConsCatalogo("BASE") + VerbasConsAtributos("R") +
                    ", R.BDSIMPLESNACIONAL, R.BDBASE13HN, R.BDBASEFERHN, R.BDBASEAVHN, BASE.BDBASESALRAIS, "
                    "R.BDPAGAESTOUROVER, R.BDINDRESC" +
                    VerbasConsIncidencias("R", false) +
                    " from (select V.*, COALESCE((select max(X.BDREFVER) from KRH_BASE_TVERBAS_REF X where X.BDCODVER = "
                    "V.BDCODVER and X.BDREFVER <= " +
                    wRef +
                    "), (select min(X.BDREFVER) from KRH_BASE_TVERBAS_REF X where X.BDCODVER = V.BDCODVER)) BDREFSEL "
                    "from KRH_BASE_TVERBAS V) BASE join KRH_BASE_TVERBAS_REF R on (R.BDCODVER = BASE.BDCODVER and "
                    "R.BDREFVER = BASE.BDREFSEL)" +
                    VerbasConsJoinsIncidencias("R", false) + " order by BASE.BDCLAVER, BASE.BDCODVER",
                0);
}

// bdCHECK tells an item free to be configured ('0') from one in this group ('1') and one held by
// another group ('2'). An item with several rows in the table would appear once per row.
void TVerbasMGR::GetConsultaVerbasCheck(int prCodGrupo) {
    CommandText(VerbasCheckLista(VerbasCheckTres("vm.bdchaveconf = " + IntToStr(prCodGrupo)),
                                 "krh_base_mte_tverbasconf", "vm.bdcodver = v.bdcodver") +
                    kVerbasCheckOrdem,
                0);
}

// Same three states, with the group compared against bdchave, the rubric key that the full
// consultation shows as BDCHAVERUB.
void TVerbasMGR::GetConsultaVerbasCheckeSocial(int prCodGrupo) {
    CommandText(VerbasCheckLista(VerbasCheckTres("vm.bdchave = " + IntToStr(prCodGrupo)),
                                 "KRH_BASE_TRUBRICAESOCIAL_VER", "vm.bdcodver = v.bdcodver") +
                    kVerbasCheckOrdem,
                0);
}

// Same three states over the domestic rubrics table, whose group column is bdcodigo.
void TVerbasMGR::GetConsultaVerbasCheckeSocialDomestica(int prCodGrupo) {
    CommandText(VerbasCheckLista(VerbasCheckTres("vm.bdcodigo = " + IntToStr(prCodGrupo)),
                                 "KRH_BASE_TRUBRICAS_DOM_VER", "vm.bdcodver = v.bdcodver") +
                    kVerbasCheckOrdem,
                0);
}

// The group here is a pair of codes and both must match for '1'. An item configured with the same
// bdcodplabs but another bdcodverbs gives '2'.
void TVerbasMGR::GetConsultaVerbasCheck_BS(int prCodPlaBS, int prCodVerbBS) {
    CommandText(VerbasCheckLista(VerbasCheckTres("vm.bdcodplabs = " + IntToStr(prCodPlaBS) +
                                                 " and vm.bdcodverbs = " + IntToStr(prCodVerbBS)),
                                 "KRH_BASE_TITENSBLUESOFT", "vm.bdcodver = v.bdcodver") +
                    kVerbasCheckOrdem,
                0);
}

// Each average sheet has a table of its own, so there is no group to compare and two states are
// enough: a row exists or it doesn't. Any value other than cfmHE, cfmRV and cfmHN goes to the
// table ending in "out".
void TVerbasMGR::GetConsultaVerbasCheckFicha(TConfigFichaMedias prFicha) {
    const char* wTabela = prFicha == cfmHE   ? "krh_base_tconf_ficha_he"
                          : prFicha == cfmRV ? "krh_base_tconf_ficha_rv"
                          : prFicha == cfmHN ? "krh_base_tconf_ficha_hn"
                                             : "krh_base_tconf_ficha_out";
    CommandText(VerbasCheckLista("CASE WHEN vm.bdcodver is null THEN '0' ELSE '1' END", wTabela,
                                 "vm.bdcodver = v.bdcodver") +
                    kVerbasCheckOrdem,
                0);
}

// Lists the items that are stored as bdcodverneg for the pay item prCodGrupo. An item can have
// rows under several pay items, so the rows are grouped and max keeps '1' if any of them belongs
// to prCodGrupo; a missing row counts as '0'. The group by must name the same plain columns that
// VerbasCheckLista selects, so a column added there is needed here too.
void TVerbasMGR::GetConsultaVerbasCheckNeg(int prCodGrupo) {
    CommandText(VerbasCheckLista("max(CASE WHEN vm.bdcodver = " + IntToStr(prCodGrupo) + " THEN '1' ELSE '0' END)",
                                 "KRH_BASE_TNEGATESOCIAL", "vm.bdcodverneg = v.bdcodver") +
                    "group by v.BDCODVER, v.BDCLAVER, v.BDAPEVER, v.BDDESCVER, v.BDDESCREDVER, r.BDTIPOCODVER, "
                    "r.BDTIPOREFVER " +
                    kVerbasCheckOrdem,
                0);
}

// Loads the items a calculation needs: those already present in the tables of prTabs plus those
// that meet prFiltro. Null and closed tables are skipped.
void TVerbasMGR::SelectVerbasCalc(int prRef, const std::vector<TDAOFactory*>& prTabs, const std::string& prFiltro) {
    std::vector<std::string> wCodigos;
    std::set<std::string> wVistos;
    for (TDAOFactory* t : prTabs) {
        if (!t || !t->Active()) continue;
        // The scan moves the cursor of a dataset that belongs to the caller, so the position is
        // kept here and set back after the loop. The test on wPos avoids setting a position that
        // isn't a record.
        const int wPos = t->RecNo();
        for (t->First(); !t->Eof(); t->Next()) {
            const std::string c = t->FN("bdCODVER").AsString();
            // The set filters repeated codes while the vector keeps them in the order first met.
            if (wVistos.insert(c).second) wCodigos.push_back(c);
        }
        if (wPos > 0) t->SetRecNo(wPos);
    }
    std::string wFiltro = prFiltro;
    // With codes 10 and 25 the filter becomes "V.BDCODVER in(10,25) or " followed by prFiltro.
    // Without codes prFiltro goes alone, since an empty "in()" would be invalid SQL. The alias V
    // is the one expected by the procedure that receives the text.
    if (!wCodigos.empty()) {
        std::string c;
        for (size_t i = 0; i < wCodigos.size(); ++i) c += (i ? "," : "") + wCodigos[i];
        wFiltro = prFiltro.empty() ? "V.BDCODVER in(" + c + ") " : "V.BDCODVER in(" + c + ") or " + prFiltro;
    }
    // The whole filter travels as one string argument, so QuotedStr must double the quotes inside
    // it. The last argument is the class size that GetConsultaVerbas passes as prTamanhoClasse.
    CommandText("select * from KRH_SP_CONS_VERBAS(" + IntToStr(prRef) + ", " + QuotedStr(wFiltro) + ", 8)", 0);
}

// No filter and no class size are passed. The item code comes last in the order, so items with the
// same BDORDEMVER keep a fixed sequence.
void TVerbasMGR::SelectOrdemVerbas() {
    CommandText("select BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER, BDTIPOCODVER from KRH_SP_CONS_VERBAS(" +
                    IntToStr(GetRefMicro()) + ", null, null) order by BDTIPOCODVER, BDORDEMVER, BDCODVER",
                0);
}

void TVerbasMGR::Select_RelacaoVerbasAssociadas() {
    CommandText("select BDCODVER, BDDESCVER from KRH_BASE_TVERBAS where STRLEN(BDCLAVER) > 9", 0);
    // The dataset takes index names once it has its fields.
    SetIndexFieldNamesProperty("BDCODVER");
}

// The length test leaves out the group codes themselves: '3.002' has five characters and is
// skipped, while the longer codes under it are kept.
void TVerbasMGR::Select_Rel_1_3Ferias() {
    CommandText("select BDCODVER from KRH_BASE_TVERBAS where ((BDCLAVER starting with '3.002') or (BDCLAVER starting "
                "with '3.004') or (BDCLAVER starting with '3.006') or (BDCLAVER starting with '3.008')) and "
                "(char_length(BDCLAVER) > 9)",
                0);
}

// Builds the rows of the payroll print in FClientDataSet, a local copy, and writes into each one
// the total of its pay item. It runs the same procedure twice: once for the detail and once
// grouped for the totals. The result tells whether the detail query brought rows.
bool TVerbasMGR::GetImpressaoVerbasFolha(const std::string& prEmpresas, const std::string& prColaboradores,
                                         bool prAgruparSindicato, int prOrdemImpressao, int prTipoFolha, int prRefIni,
                                         int prRefFin, int prClasse, int prFuncao, int prCentroCusto, int prSindicato,
                                         int prReferencia) {
    // prReferencia is year times 100 plus month: 202402 splits into 2024 and 2, and DaysInAMonth
    // makes it 29 February 2024.
    const TDateTime wUltimoDia = EncodeDate(prReferencia / 100, prReferencia % 100,
                                            DaysInAMonth(prReferencia / 100, prReferencia % 100));
    // One text serves both queries, so the totals are taken over the same arguments as the detail.
    const std::string wChamada =
        "KRHF_SP_VERBAS_FOLHA(" + QuotedStr(prEmpresas) + ", " + QuotedStr(prColaboradores) + ", " +
        IntToStr(prOrdemImpressao) + ", " + IntToStr(prTipoFolha) + ", " + IntToStr(prRefIni) + ", " +
        IntToStr(prRefFin) + ", " + (prAgruparSindicato ? "1" : "0") + ", " + IntToStr(prClasse) + ", " +
        IntToStr(prFuncao) + ", " + IntToStr(prCentroCusto) + ", " + IntToStr(prSindicato) + ", " +
        IntToStr(prReferencia) + ", " + QuotedStr(FormatDateTime("mm/dd/yyyy", wUltimoDia)) + ")";
    // The literal of 30 blanks gives the result a character column wide enough to receive the
    // totals as text later. The select itself leaves it blank.
    CommandText("select X.*, '" + std::string(30, ' ') + "' bdSUMVALV from " + wChamada + " X", 0);
    if (!FClientDataSet) FClientDataSet = std::make_unique<TClientDataSet>();
    CloneDataSet(*GetInstanceFactory(), *FClientDataSet);

    const std::string wGrupo = prAgruparSindicato ? "bdcodemp, bdREFVER, bdcodsintrab, bdcodver" : "bdcodemp, bdREFVER, bdcodver";
    // A second manager runs the totals, so this object's own dataset still holds the detail when
    // IsEmpty is read at the end.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select " + wGrupo + ", sum(bdvalv) as bdSUMVALV from " + wChamada + " group by " + wGrupo, 0);
    TClientDataSet wSomas;
    CloneDataSet(*q->GetInstanceFactory(), wSomas);
    // FindKey searches through the active index, so its fields, the group by above and the values
    // in wChave must agree in number and order. The union takes part in all three or in none.
    wSomas.AddIndex("iVerbasFolha",
                    prAgruparSindicato ? "bdcodemp;bdrefver;bdcodsintrab;bdcodver" : "bdcodemp;bdrefver;bdcodver",
                    ixCaseInsensitive);
    wSomas.SetIndexName("iVerbasFolha");

    TClientDataSet& ds = *FClientDataSet;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        std::vector<Variant> wChave{ds.FieldByName("BDCODEMP").Value(), ds.FieldByName("BDREFVER").Value()};
        // Rows without a union are summed under the union value they carry (0).
        if (prAgruparSindicato) wChave.push_back(ds.FieldByName("BDCODSINTRAB").Value());
        wChave.push_back(ds.FieldByName("BDCODVER").Value());
        // A row whose key isn't found keeps its blanks. The edit touches the local copy and not
        // the database.
        if (wSomas.FindKey(wChave)) {
            ds.Edit();
            ds.FieldByName("BDSUMVALV").SetAsString(CurrToStrDot(wSomas.FieldByName("BDSUMVALV").AsCurrency()));
            ds.Post();
        }
    }
    // The loop ends past the last row; the print must start from the first.
    ds.First();
    return !IsEmpty();
}

// Runs the procedure with the filters passed as quoted texts and returns whether it brought rows;
// they stay open in this manager's dataset.
bool TVerbasMGR::GetVerbas_FN_FC_13_C13(const std::string& prEmpresas, const std::string& prColaboradores,
                                        int prReferencia, int16_t prTipoParcela) {
    CommandText("select * from KRHF_SP_FN_FC_13_C13_VERBAS(" + QuotedStr(prEmpresas) + ", " +
                    QuotedStr(prColaboradores) + ", " + IntToStr(prReferencia) + ", " + IntToStr(prTipoParcela) + ")",
                0);
    return !IsEmpty();
}

// Builds one row per pay item with the current attributes and, under names ending in PD, those of
// the template, already turned into display texts. Pieces are appended to s in the order of the
// columns and end with a comma, except the last one before "from". A column inserted between them
// has to keep that.
std::string TVerbasMGR::SQLRelComparativoVerbas(const std::string& prVerbas) {
    std::string s = "select VER.BDCODVER, VER.BDCLAVER, VER.BDAPEVER, VER.BDDESCREDVER, VER.BDDESCVER,";
    // The attributes both sides have in common. With VERR and no suffix it gives BDINSSVER from
    // VERR.BDINSSVER; with VERP and "PD" it gives BDINSSVERPD from VERP.BDINSSVERPD. The lambda
    // appends directly to s, so the place of the call decides the place of the columns.
    auto atuais = [&](const std::string& a, const std::string& sufixo) {
        const std::string p = a + ".";
        s += VerbasCompEnum<TVerbaProvDesc>(p + "BDTIPOCODVER" + sufixo, "BDTIPOCODVER" + sufixo) + ",";
        s += VerbasCompEnum<TVerbaTipoRef>(p + "BDTIPOREFVER" + sufixo, "BDTIPOREFVER" + sufixo) + ",";
        s += VerbasCompEnum<TVerbaIncidencia>(p + "BDINSSVER" + sufixo, "BDINSSVER" + sufixo) + ",";
        s += VerbasCompEnum<TVerbaIncidencia>(p + "BDFGTSVER" + sufixo, "BDFGTSVER" + sufixo) + ",";
        s += VerbasCompEnum<TVerbaIncidencia>(p + "BDIRVER" + sufixo, "BDIRVER" + sufixo) + ",";
        s += VerbasCompEnum<TVerbaBaseSF>(p + "BDBASESFVER" + sufixo, "BDBASESFVER" + sufixo) + ",";
        s += " " + p + "BDHEVER" + sufixo + ",";
        s += VerbasCompEnum<TSituacaoVerbas>(p + "BDSITVER" + sufixo, "BDSITVER" + sufixo) + ",";
    };
    const char* const kSit[] = {"BDSITMATVER",     "BDSITDOEVER",       "BDSITACITRABVER", "BDSITMILITARVER",
                                "BDSITMATEMPVER",  "BDSITACITRAB15VER", "BDSITDOETRABVER", "BDSITLICVENCVER",
                                "BDSITDOE15VER",   "BDSITSINDICALVER",  "BDSITAPOINVVER",  "BDSITOUTRASVER"};
    // The flags after the situation flags, with the template's column name.
    const std::pair<const char*, const char*> kFlags[] = {
        {"BDPISVER", "BDPISVERPD"},
        {"BDBASEHEVER", "BDBASEHEVERPD"},
        {"BDBASEMAIORVER", "BDBASEMAIORVERPD"},
        {"BDRAISVER", "BDRAISVERPD"},
        {"BDBASEGPSVER", "BDBASEGPSVERPD"},
        {"BDMENORESVER", "BDMENORESVERPD"},
        {"BDPROPVER", "BDPROPVERPD"},
        {"BDGRAVAFICHAHNVER", "BDGRAVAFICHAHNVERPD"},
        {"BDBASEVTVER", "BDBASEVTVERPD"},
        {"BDREEMBGPSVER", "BDREEMBGPSVERPD"},
        {"BDRENDISENTOIRVER", "BDRENDISENTOIRVERPD"},
        {"BDSIMPLESNACIONAL", "BDSIMPLESNACIONALPD"},
        {"BDBASE13HN", "BDBASE13HNPD"},
        {"BDBASEFERHN", "BDBASEFERHNPD"},
        {"BDBASEAVHN", "BDBASEAVHNPD"},
        {"BDBASESALRAIS", "BDBASESALRAISPD"},
        {"BDPAGAESTOUROVER", "BDPAGAESTOUROVERPD"},
        {"BDGARANTIAMINVER", "BDGARANTIAMINVERPD"},
        {"BDINDRESC", "BDINDRESCPD"},
        {"BDNAOCONVHORASVER", "BDNAOCONVHORASVERPD"},
    };
    atuais("VERR", "");
    for (const char* c : {"BDBASEDSRHEVER", "BDBASEDSRRVVER", "BDBASEDSRHNVER", "BDBASEDSROUVER", "BDREMINTERMVER"})
        s += VerbasCompBool("VERR." + std::string(c), c) + ",";
    for (const char* c : {"BDBASEDSRHEVERPD", "BDBASEDSRRVVERPD", "BDBASEDSRHNVERPD", "BDBASEDSROUVERPD",
                          "BDREMINTERMVERPD"})
        s += VerbasCompBool("VERP." + std::string(c), c) + ",";
    for (const char* c : kSit) s += VerbasCompBool("VERR." + std::string(c), c) + ",";
    for (const auto& f : kFlags) s += VerbasCompBool("VERR." + std::string(f.first), f.first) + ",";
    s += " VERR.BDFORMREFAUXVER," + VerbasCompBool("VERR.BDDEDFORMREFAUXVER", "BDDEDFORMREFAUXVER") +
         ", VERR.BDFORMREFVER," + VerbasCompBool("VERR.BDDEDFORMREFVER", "BDDEDFORMREFVER") + ", VERR.BDFORMVALVER," +
         VerbasCompBool("VERR.BDDEDFORMVALVER", "BDDEDFORMVALVER") + ", VERR.BDFORMINTVER," +
         VerbasCompEnum<TVerbaIncidencia>("VERR.BDINCIDPISVER", "BDINCIDPISVER") + ", VERR.BDCODINCIDPIS," +
         VerbasCompBool("VERR.BDDESCCOMPULSORIOVER", "BDDESCCOMPULSORIOVER") + ",";
    s += " VERP.BDCLAVERPD, VERP.BDAPEVERPD, VERP.BDDESCREDVERPD, VERP.BDDESCVERPD,";
    atuais("VERP", "PD");
    // The template names the last situation column BDSITOUTRASPD, without VER. The special case
    // reads it under that name but still returns BDSITOUTRASVERPD, so the result names stay
    // regular.
    for (const char* c : kSit) {
        const std::string nome = std::string(c) + "PD";
        s += VerbasCompBool(nome == "BDSITOUTRASVERPD" ? "VERP.BDSITOUTRASPD" : "VERP." + nome, nome) + ",";
    }
    for (const auto& f : kFlags) s += VerbasCompBool("VERP." + std::string(f.second), f.second) + ",";
    s += " VERP.BDFORMREFAUXVERPD," + VerbasCompBool("VERP.BDDEDFORMREFAUXVERPD", "BDDEDFORMREFAUXVERPD") +
         ", VERP.BDFORMREFVERPD," + VerbasCompBool("VERP.BDDEDFORMREFVERPD", "BDDEDFORMREFVERPD") +
         ", VERP.BDFORMVALVERPD," + VerbasCompBool("VERP.BDDEDFORMVALVERPD", "BDDEDFORMVALVERPD") +
         ", VERP.BDFORMINTVERPD,";
    // The template table uses the same names as the current view for the incidence codes, so these
    // are given a PD alias to keep the two values apart in the result.
    s += " VERP.BDCODINCIDINSS BDCODINCIDINSSPD, VERR.BDCODINCIDINSS, VERP.BDCODINCIDFGTS BDCODINCIDFGTSPD, "
         "VERR.BDCODINCIDFGTS, VERP.BDCODINCIDIRRF BDCODINCIDIRRFPD, VERR.BDCODINCIDIRRF, RUBRICA_VERR.BDCHAVE, "
         "RUBRICA_VERP.BDCHAVE BDCHAVEPD, RUBRICA_DESCR.BDDESCRICAO, RUBRICA_DESCP.BDDESCRICAO BDDESCRICAOPD," +
         VerbasCompEnum<TVerbaIncidencia>("VERP.BDINCIDPISVERPD", "BDINCIDPISVERPD") +
         ", VERP.BDCODINCIDPIS BDCODINCIDPISPD," +
         VerbasCompBool("VERP.BDDESCCOMPULSORIOVERPD", "BDDESCCOMPULSORIOVERPD");
    // The joins to VERR and VERP are inner ones: an item that isn't in the template, or has no
    // current attributes, isn't compared. The rubric joins are outer, so an item without a rubric
    // on either side still appears.
    s += " from KRH_BASE_TVERBAS VER join VW_KRH_BASE_TVERBAS_REF VERR on (VERR.BDCODVER = VER.BDCODVER) join "
         "KRH_BASE_TVERBAS_PADRAO VERP on (VERP.BDCODVERPD = VER.BDCODVER) left join KRH_BASE_TRUBRICAESOCIAL_VER "
         "RUBRICA_VERR on (RUBRICA_VERR.BDCODVER = VER.BDCODVER) left join KRH_BASE_TRUBRICAES_VER_PD RUBRICA_VERP on "
         "(RUBRICA_VERP.BDCODVER = VERP.BDCODVERPD) left join KRH_BASE_TRUBRICAESOCIAL RUBRICA_DESCR on "
         "(RUBRICA_DESCR.BDCHAVE = RUBRICA_VERR.BDCHAVE) left join KRH_BASE_TRUBRICAESOCIAL RUBRICA_DESCP on "
         "(RUBRICA_DESCP.BDCHAVE = RUBRICA_VERP.BDCHAVE)";
    // The filter is put in upper case so that the replacement finds BDCODVER however it was typed.
    // Callers give the column without an alias, because the alias is added here. "and" binds
    // tighter than "or", so a filter with alternatives has to bring its own parentheses.
    s += prVerbas.empty() ? " where " : " where " + StringReplace(UpperCase(prVerbas), "BDCODVER", "VER.BDCODVER",
                                                                   {rfReplaceAll}) + " and ";
    // Both sides can hold several references for an item. Each subquery settles on one of them,
    // the highest in the template's case, so that versions don't multiply the rows.
    s += "VERP.BDREFVERPD = (select max(V.BDREFVERPD) from KRH_BASE_TVERBAS_PADRAO V where V.BDCODVERPD = "
         "VER.BDCODVER) and VERR.BDREFVER = (select first 1 V.BDREFVER from VW_KRH_BASE_TVERBAS_REF V where "
         "V.BDCODVER = VER.BDCODVER) ";
    return s + " order by VER.BDCODVER";
}

// The text goes to SalvaTextoArquivoProjeto before it runs, so it is already handed over if the
// query fails. prRef appears nowhere in the statement; it reaches the query through
// SetCompentencia, which must therefore come first.
void TVerbasMGR::Select_RelComparativoVerbas(const std::string& prVerbas, int prRef) {
    const std::string wSQL = SQLRelComparativoVerbas(prVerbas);
    SalvaTextoArquivoProjeto("SQLVERBASPAD.sql", wSQL);
    SetCompentencia(prRef);
    CommandText(wSQL, 0);
}

}  // namespace ondrel
