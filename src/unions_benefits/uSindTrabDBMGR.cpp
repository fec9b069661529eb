/*
 * Builds and runs the SQL that reads unions, their settings by month and the contribution reports,
 * and checks a termination against the base date. Queries replace one another on the manager's own
 * dataset, so the getters and the stability check see the rows of the last one opened. Only
 * SelectCalc by union code also opens the three sub-managers. Where the settings view is read,
 * SetCompentencia must run first, because the query text itself carries no month.
 */
#include "unions_benefits/uSindTrabDBMGR.h"

#include <memory>
#include <vector>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uPublicas.h"
#include "unions_benefits/uFeriSindDBMGR.h"
#include "unions_benefits/uPisoSindDBMGR.h"
#include "unions_benefits/uSindAvPrevDBMGR.h"

namespace ondrel {

TSindTrabMGR* TSindTrabMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    auto* m = TDAOFactory::Create<TSindTrabMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                                std::string("tbSindTrab"), std::string("KRH_BASE_TSINDTRAB"),
                                                dtFireBird, tpTable, std::string());
    // The sub-managers take the new manager as owner and the same prCad, so all four are created
    // for the same data module.
    m->FDAOPisoSind = TPisoSindMGR::CreateMgr(m, prCad);
    m->FDAOFeriSind = TFeriSindMGR::CreateMgr(m, prCad);
    m->FDAOSindAvPrev = TSindAvPrevMGR::CreateMgr(m, prCad);
    m->FCodSinTrabAtu = 0;
    return m;
}

TSindTrabMGR* TSindTrabMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    auto* m = TDAOFactory::Create<TSindTrabMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"),
                                                std::string("tbSindTrab"), std::string("KRH_BASE_TSINDTRAB"),
                                                dtFireBird, tpFirst0, std::string());
    // The sub-managers come from their own First0 factories, so the whole group shares one post
    // mode instead of mixing it with that of CreateMgr.
    m->FDAOPisoSind = TPisoSindMGR::CreateMgrFirst0(m, prCad);
    m->FDAOFeriSind = TFeriSindMGR::CreateMgrFirst0(m, prCad);
    m->FDAOSindAvPrev = TSindAvPrevMGR::CreateMgrFirst0(m, prCad);
    m->FCodSinTrabAtu = 0;
    return m;
}

TSindTrabMGR::~TSindTrabMGR() {
    // Freed here, while the owning manager still exists, and set to null so that no pointer to a
    // freed sub-manager remains.
    FreeAndNil(FDAOPisoSind);
    FreeAndNil(FDAOFeriSind);
    FreeAndNil(FDAOSindAvPrev);
}

bool TSindTrabMGR::Inicializa() {
    TSindTrab::Inicializa();
    return true;
}

// Four queries make up one calculation state: the union's row here and the sub-managers' rows. The
// month goes to the two stored procedures as an argument, so SetCompentencia is not needed.
// Holidays and notice rules are filtered by union alone, so prRef does not narrow them.
void TSindTrabMGR::SelectCalc(int prSind, int prRef) {
    FCodSinTrabAtu = prSind;
    const std::string wSind = IntToStr(prSind), wRef = IntToStr(prRef);
    CommandText("select * from SP_KRHF_GETSINDICATO(" + wSind + "," + wRef + ")", 0);
    FDAOPisoSind->CommandText("select * from SP_KRHF_GETPISOSIND(" + wSind + "," + wRef + ")", 0);
    // Descending order puts the holiday with the highest BDMESDIAFES first; code that walks the
    // rows meets them from the end of the year backwards.
    FDAOFeriSind->CommandText("select * from KRHF_BASE_TFERISIND where BDCODSINTRAB = " + wSind +
                                  " order by BDMESDIAFES DESC",
                              0);
    FDAOSindAvPrev->CommandText("select * from  KRH_BASE_TSIND_AVPREV where BDCODSINTRAB = " + wSind, 0);
}

// Unlike the overload by code, this one leaves the sub-managers and FCodSinTrabAtu as they were,
// so after it they may still describe another union.
void TSindTrabMGR::SelectCalc(const std::string& prSind, int prRef) {
    SetCompentencia(prRef);
    std::string wSQL = "select * from VW_KRH_BASE_TSINDTREF ";
    // The condition is placed after "where" as given, without that keyword of its own; its columns
    // must exist in the settings view.
    if (!Trim(prSind).empty()) wSQL += " where " + prSind;
    CommandText(wSQL, 0);
}

// The link and the settings are joined by equality in the where clause, so an employee without a
// union, or whose union has no settings row for the month, gives no row. Only the listed columns
// are read: GetPisoSal, for example, returns the default value after this query because BDPISOSAL
// is not among them.
void TSindTrabMGR::SelectCalculoIndividual(int prEmpresa, int prColaborador, int prRef) {
    SetCompentencia(prRef);
    CommandText("select COL_VINC.BDCODEMP, COL_VINC.BDCODCOL, COL_VINC.BDCODSINTRAB, SIND.BDCODPMS, "
                "SIND.BDDESCSINTRAB, SIND.BDFERDOBST, SIND.BDMESCSST, SIND.BDFERRESCST, SIND.BDESTABST, "
                "SIND.BDDATBASEST, SIND.BDINIHORANOTST, SIND.BDFIMHORANOTST from VW_KRH_EMP_TCOL_VINC COL_VINC, "
                "VW_KRH_BASE_TSINDTREF SIND where SIND.BDCODSINTRAB = COL_VINC.BDCODSINTRAB and COL_VINC.BDCODEMP = " +
                    IntToStr(prEmpresa) + " and COL_VINC.BDCODCOL = " + IntToStr(prColaborador),
                0);
}

void TSindTrabMGR::getConsultaSindTrab() {
    // The listing takes its month from GetRefMicro, not from a parameter. The outer joins below
    // keep unions that have no settings row, city, bank or agency; the agency is matched by bank
    // and agency code together.
    SetCompentencia(GetRefMicro());
    CommandText("select tsin.BDCODSINTRAB, tsin.BDDESCSINTRAB, tsin.BDAPESINTRAB, tsin.BDENTSINTRAB, "
                "tsin.BDCNPJSINTRAB, tsin.BDLOGRSINTRAB, tsin.BDENDSINTRAB, tsin.BDNROSINTRAB, tsin.BDCOMPLSINTRAB, "
                "tsin.BDBAISINTRAB, tsin.BDCEPSINTRAB, tsin.BDCODCID, tsin.BDDDDSINTRAB, tsin.BDFONESINTRAB, "
                "tsin.BDDDDCELULARSINDTRAB, tsin.BDCELULARSINDTRAB, tsin.BDCALCCODBARTRAB, tsin.BDCODCEDENTETRAB, "
                "tsin.BDCODBAN, tsin.BDCODAG, tsin.BDOBSSINTRAB, cid.bdnomcid, ban.bdnomban, ag.bdnomag, "
                "sref.bdinativo, sref.bddatbasest from KRH_BASE_TSINDTRAB tsin "
                "left outer join VW_KRH_BASE_TSINDTREF sref on (sref.BDCODSINTRAB = tsin.BDCODSINTRAB) "
                "left outer join tcidade cid on (cid.bdcodcid = tsin.bdcodcid) "
                "left outer join tbancos ban on (ban.bdcodban = tsin.bdcodban) "
                "left outer join tbancos_ag ag on (ag.bdcodban = tsin.bdcodban and ag.bdcodag = tsin.bdcodag)",
                0);
}

// Reads the registry table alone, with no settings, and therefore sets no month. The condition may
// use only columns of KRH_BASE_TSINDTRAB.
void TSindTrabMGR::SelectPrepEstab(const std::string& prSind) {
    std::string wSQL = "select * from KRH_BASE_TSINDTRAB";
    if (!prSind.empty()) wSQL += " where " + prSind;
    CommandText(wSQL, 0);
}

void TSindTrabMGR::Select_KALVOSocial(const std::string& prEmp, int prRef) {
    std::string wVinc = "select distinct V.BDCODSINTRAB from KRH_EMP_TCOL_VINC V";
    std::string wCond = "V.BDCODSINTRAB is not null";
    // The parentheses keep an "or" inside the caller's condition from bypassing the null test:
    // "V.BDCODEMP = 1 or V.BDCODEMP = 2" stays one unit before the "and".
    if (!Trim(prEmp).empty()) wCond = "(" + prEmp + ") and " + wCond;
    SetCompentencia(prRef);
    // Null and empty text both count as missing, and one missing field of the three is enough. The
    // subquery limits the result to unions that some employee of the filter is linked to.
    CommandText("select S.* from KRH_BASE_TSINDTRAB S where (S.BDDESCSINTRAB is null or S.BDDESCSINTRAB = '' or "
                "S.BDAPESINTRAB is null or S.BDAPESINTRAB = '' or S.BDCNPJSINTRAB is null or S.BDCNPJSINTRAB = '') "
                "and S.BDCODSINTRAB in (" +
                    wVinc + " WHERE " + wCond + ")",
                0);
}

// ---------------------------------------------------------------- contribution reports

namespace {

// A report filter on alias X rewritten onto the report's alias COLCON, in upper case.
std::string SindTrabFiltroColcon(const std::string& prFiltro, const char* prCampo, const char* prCampoColcon) {
    // Upper-casing comes first so that a lower-case spelling is found too: "x.bdcodemp = 5"
    // becomes "COLCON.BDCODEMP = 5". Text literals inside a filter are upper-cased as well.
    return StrTran(UpperCase(prFiltro), prCampo, prCampoColcon);
}

// The joins of a source of the report (alias COLCON, month column prRef): the employee's union
// link in force that month, the employee's registration and the union's name.
std::string SindTrabJoinsContr(const std::string& prRef) {
    // The month column is a parameter because the payroll source calls it BDREFFN and the RAIS
    // card BDREFFRAIS. Outer joins keep contributions of employees without a union link or
    // registration row, with those columns null.
    return "left outer join SP_KRHF_TCOL_VINC_REF(COLCON.BDCODEMP, COLCON.BDCODCOL, COLCON." + prRef +
           ") VINC_COL on (VINC_COL.BDCODEMP = COLCON.BDCODEMP and VINC_COL.BDCODCOL = COLCON.BDCODCOL and "
           "VINC_COL.BDREFCOL <= COLCON." +
           prRef +
           ") left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = COLCON.BDCODEMP and "
           "COLCAD.BDCODCOL = COLCON.BDCODCOL) left outer join KRH_BASE_TSINDTRAB TSIND on (TSIND.BDCODSINTRAB = "
           "VINC_COL.BDCODSINTRAB) ";
}

}  // namespace

bool TSindTrabMGR::getImpressaoContribuicaoSindical(const std::string& prEmpresas, const std::string& prColaboradores,
                                                    int prRef) {
    // The filter travels as a string argument of the procedure, so QuotedStr wraps it and doubles
    // its inner quotes. An empty filter becomes the bare word null, an SQL null and not a text.
    const std::string wEmp = prEmpresas.empty()
                                 ? "null"
                                 : QuotedStr(SindTrabFiltroColcon(prEmpresas, "X.BDCODEMP", "COLCON.BDCODEMP"));
    const std::string wCol = prColaboradores.empty()
                                 ? "null"
                                 : QuotedStr(SindTrabFiltroColcon(prColaboradores, "X.BDCODCOL", "COLCON.BDCODCOL"));
    // The flags follow the month with their own comma: only months up to prRef, the RAIS card
    // included, one row per month, employees without a union kept, ordered by code.
    CommandText("select * from SP_KRH_RETORNA_CONTR_SIND( " + wEmp + ", " + wCol + "," + IntToStr(prRef) +
                    ",0,1,0,0,0) ",
                0);
    return !IsEmpty();
}

bool TSindTrabMGR::getImpressContrSind_SomenteVerbaContrSind(const std::string& prEmpresas,
                                                             const std::string& prColaboradores, int prRef) {
    // Each filter is kept in two forms: plain in wWhere for the report's own where clauses, and
    // quoted in wEmp and wCol for the payroll procedure's arguments. wWhere starts with " and "
    // because it follows a condition already present in both halves of the union.
    std::string wWhere, wEmp = "null", wCol = "null";
    std::vector<std::string> wFiltros;
    if (!prEmpresas.empty()) {
        const std::string wCond = SindTrabFiltroColcon(prEmpresas, "X.BDCODEMP", "COLCON.BDCODEMP");
        wWhere += " and " + wCond;
        wEmp = QuotedStr(wCond);
        wFiltros.push_back(wEmp);
        // Nested on purpose of the rule that an employee filter needs a company filter: without
        // companies both arguments stay null and wWhere stays empty.
        if (!prColaboradores.empty()) {
            const std::string wCondCol = SindTrabFiltroColcon(prColaboradores, "X.BDCODCOL", "COLCON.BDCODCOL");
            wWhere += " and " + wCondCol;
            wCol = QuotedStr(wCondCol);
            wFiltros.push_back(wCol);
        }
    }
    // The filters also stand in the report's own where clause: they run only once the database
    // has accepted them as conditions on codes, as the payroll procedure does with its copy.
    for (const std::string& wFiltro : wFiltros) {
        // The filter is passed as a quoted value here, so the database examines it as text and
        // does not run it as a condition. The check uses this manager's own dataset, which is why
        // the report must be opened after the loop.
        CommandText("select KRH_FN_FILTRO_SEGURO(" + wFiltro + ") BDACEITO from RDB$DATABASE", 0);
        if (FN("BDACEITO").AsInteger() != 1) {
            // The refusal the database raises for such a filter, told the same way: its text alone.
            EFBError wRecusa("Filtro de empresa ou colaborador recusado: só são aceitas condições sobre códigos "
                             "montadas pelo sistema.");
            wRecusa.ExceptionName = "E_KRH_FILTRO_RECUSADO";
            wRecusa.ExceptionText = wRecusa.Message;
            throw wRecusa;
        }
    }
    const std::string wRef = IntToStr(prRef);
    // The first half takes payroll items and fills CONTCONF with 0; the second takes the RAIS
    // card, which has both amounts. The test "<> 0.0" also drops rows whose amount is null,
    // including payroll rows without a match in VW_CLASS_00401. "order by 1, 2, 4" counts result
    // columns: company, employee, month.
    CommandText("select distinct COLCON.BDCODEMP, COLCON.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDREFFN BDREF, "
                "coalesce(SIND.BDVALVFN, 0.0) CONTSIND, 0 CONTCONF, VINC_COL.BDCODSINTRAB, TSIND.BDDESCSINTRAB  from "
                "KRHF_SP_TFOLHA_NORMAL(" +
                    wEmp + ", " + wCol +
                    ", null, null, 1) COLCON left outer join VW_CLASS_00401 SIND on (SIND.BDCODEMP = COLCON.BDCODEMP "
                    "and SIND.BDCODCOL = COLCON.BDCODCOL and SIND.BDREFFN = COLCON.BDREFFN) " +
                    SindTrabJoinsContr("BDREFFN") + " where SIND.BDVALVFN <> 0.0 " + wWhere +
                    " and COLCON.BDREFFN <= " + wRef +
                    " union select distinct COLCON.BDCODEMP, COLCON.BDCODCOL, COLCAD.BDNOMCOL, COLCON.BDREFFRAIS "
                    "BDREFFN, coalesce(COLCON.BDCONTRSINDFRAIS, 0.0) CONTSIND,  coalesce(COLCON.BDCONTCONFFRAIS, 0.0) "
                    "CONTCONF, VINC_COL.BDCODSINTRAB, TSIND.BDDESCSINTRAB  from KRHF_EMP_TFICHARAIS COLCON " +
                    SindTrabJoinsContr("BDREFFRAIS") + " where (COLCON.BDCONTRSINDFRAIS <> 0.0) " + wWhere +
                    " and COLCON.BDREFFRAIS <= " + wRef + " order by 1, 2, 4",
                0);
    return !IsEmpty();
}

// ---------------------------------------------------------------- stability

std::string TSindTrabMGR::GetVerificaEstabilidadeDataBase(int prCodSind, TDateTime prDataResc, TDateTime prDataAviso) {
    // SearchKey also moves the dataset to the union's row, which Inteiro reads next. A closed
    // dataset or an unknown union gives the same empty answer as no stability.
    if (!Active() || !SearchKey("BDCODSINTRAB", {Variant(prCodSind)})) return "";
    const int wDatBase = Inteiro("BDDATBASEST"), wEstab = Inteiro("BDESTABST");
    if (wDatBase <= 0 || wEstab <= 0) return "";
    const TDateTime wComparada = prDataAviso.Val != 0 ? prDataAviso : prDataResc;
    std::string wDDMM = IntToStr(wDatBase);
    // The base date is an integer of day and month, so a leading zero is lost: 105 is padded to
    // "0105", day 1 of month 5.
    wDDMM.insert(0, wDDMM.size() < 4 ? 4 - wDDMM.size() : 0, '0');
    const int wDia = StrToInt(wDDMM.substr(0, 2)), wMes = StrToInt(wDDMM.substr(2, 2));
    // The year comes from the termination even when the notice date is compared. With base 0101,
    // notice 20/12/2024 and termination 19/01/2025, the base is 01/01/2025 and the window falls in
    // December 2024, where the notice lies.
    const int wAno = YearOf(prDataResc);
    // The window lies in the following year when the base month of the termination's year comes
    // before the compared date's month.
    const int wDesloc = wAno * 100 + wMes < TDateTime_QEV::GetAnoMes(wComparada) ? 1 : 0;
    TDateTime wBase;
    // A base date that is no date of that year (29/02 in a common year) falls on the month's last day.
    if (!TryEncodeDate(wAno + wDesloc, wMes, wDia, wBase))
        wBase = EncodeDate(wAno + wDesloc, wMes, DaysInAMonth(wAno + wDesloc, wMes));
    // The window ends the day before the base date and counts both ends, hence the minus 1 in the
    // next step. Base 01/05/2024 with 30 days gives 01/04/2024 to 30/04/2024, so a termination on
    // 10/04/2024 returns the message.
    const TDateTime wFim = IncDay(wBase, -1);
    const TDateTime wIni = IncDay(wFim, -(wEstab - 1));
    if (wIni.Val <= wComparada.Val && wComparada.Val <= wFim.Val)
        return "Colaborador em estabilidade de dissídio do sindicato  de " + FormatDateTime("dd/mm/yyyy", wIni) +
               " à " + FormatDateTime("dd/mm/yyyy", wFim) + ".";
    return "";
}

std::string TSindTrabMGR::VerificaEstabilidadeDataBase(TComponent* prOwner, int prCodSind, TDateTime prDataResc,
                                                       TDateTime prDataAviso) {
    // Without a union code or a termination date there is nothing to compare, so no manager is
    // created.
    if (prCodSind <= 0 || prDataResc.Val == 0) return "";
    // The unique_ptr destroys the temporary manager and its sub-managers on return, and also when
    // a query throws.
    std::unique_ptr<TSindTrabMGR> wMgr(CreateMgr(prOwner, false));
    wMgr->SetCompentencia(TDateTime_QEV::GetAnoMes(prDataAviso.Val != 0 ? prDataAviso : prDataResc));
    wMgr->CommandText("select * from VW_KRH_BASE_TSINDTREF where BDCODSINTRAB = " + IntToStr(prCodSind), 0);
    return wMgr->GetVerificaEstabilidadeDataBase(prCodSind, prDataResc, prDataAviso);
}

// ---------------------------------------------------------------- calculation row

int TSindTrabMGR::Inteiro(const char* prCampo) {
    // A column absent from the open query, a dataset at its end and a null value all read as 0, so
    // callers cannot tell these from a stored 0. This lets the getters work after queries with
    // different column lists.
    TField* f = FindField(prCampo);
    return f && !Eof() && !f->IsNull() ? int(f->AsInteger()) : 0;
}

Currency TSindTrabMGR::Moeda(const char* prCampo) {
    TField* f = FindField(prCampo);
    return f && !Eof() && !f->IsNull() ? f->AsCurrency() : Currency();
}

int TSindTrabMGR::GetRefST() { return Inteiro("bdRefST"); }
int TSindTrabMGR::GetCodInd() { return Inteiro("bdCodInd"); }
int TSindTrabMGR::GetVerFeriST() { return Inteiro("bdVerFeriST"); }
int TSindTrabMGR::GetVerMulResST() { return Inteiro("bdVerMulResST"); }
int TSindTrabMGR::GetMedFerST() { return Inteiro("bdMedFerST"); }
double TSindTrabMGR::GetPerAbFerST() { return Moeda("bdPerAbFerST").ToDouble(); }
int TSindTrabMGR::GetDatBaseST() { return Inteiro("bdDatBaseST"); }
int TSindTrabMGR::GetEstabST() { return Inteiro("bdEstabST"); }
double TSindTrabMGR::GetPercNotST() { return Moeda("bdPercNotST").ToDouble(); }
int TSindTrabMGR::GetMesCSST() { return Inteiro("bdMesCSST"); }
int TSindTrabMGR::GetMesTXASSST() { return Inteiro("BDMESTXASST"); }
int TSindTrabMGR::GetFerResCST() { return Inteiro("bdFerResCST"); }
int TSindTrabMGR::GetFerDobST() { return Inteiro("bdFerDobST"); }
// The stored integer is cast without a range check; an absent or null column gives the
// enumeration's value 0.
TTipoContrSind TSindTrabMGR::GetTipoDescCSST() { return TTipoContrSind(Inteiro("BDTIPODESCCONTRST")); }
TTipoContrSind TSindTrabMGR::GetTipoDescTXASSST() { return TTipoContrSind(Inteiro("BDTIPODESCTXASST")); }
int TSindTrabMGR::GetPlanoMedias() { return Inteiro("BDCODPMS"); }
Currency TSindTrabMGR::GetBaseAdicST() { return Moeda("BDBASEADICST"); }
Currency TSindTrabMGR::GetPisoSal() { return Moeda("BDPISOSAL"); }
Currency TSindTrabMGR::GetSalMinGar() { return Moeda("BDSALMINGAR"); }

}  // namespace ondrel
