// The values of the calculation context that pay-item formulas read on the current employee.
#include <cmath>
#include <memory>

#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "payitems/uVerbasEmpresaDBMGR.h"
#include "people/uColSHEDBMGR.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uRHF_COLCON_FGTSGPSDBMGR.h"
#include "people/uRHF_COLCON_MVINCDBMGR.h"

namespace ondrel {

namespace {

// A null column reads as 0 here, so callers can't tell a stored 0 from an empty column. The three
// readers below follow the same pattern with false, a zero amount and an unset date.
int Int(TField& f) { return f.IsNull() ? 0 : f.AsInteger(); }
bool Bool(TField& f) { return !f.IsNull() && f.AsBoolean(); }
Currency Cur(TField& f) { return f.IsNull() ? Currency() : Currency(f.AsFloat()); }
TDateTime Data(TField& f) { return f.IsNull() ? TDateTime() : f.AsDateTime(); }
// An unset date has Val 0 and never belongs to a month. Otherwise year and month are compared as
// one number, so 15 March 2024 matches only the reference 202403.
bool NoMes(TDateTime d, int prRef) { return d.Val != 0 && TDateTime_QEV::GetAnoMes(d) == prRef; }
// Guard used before a search: the manager must exist, be open and hold at least one row. The Find
// methods and the summing methods turn a failure here into false or zero.
bool Usavel(TDAOFactory* m) { return m && m->Active() && !m->IsEmpty(); }
// A termination column as the context's termination manager selects it: a preview's carries the
// suffix PREV.
std::string ColResc(TRHCOLAB_CONTR* c, const char* prBase) {
    // For a preview "BDDATARESCISAO" becomes "BDDATARESCISAOPREV"; for other termination types the
    // name is left as it is. Columns that exist in one form only must be read without this helper.
    return c->GetTipoRescisao() == trcPrevia ? std::string(prBase) + "PREV" : std::string(prBase);
}

}  // namespace

// ---------------------------------------------------------------- positioning

bool TRHCOLAB_CONTR::EstaNoColaborador(TDAOFactory* prMgr) {
    // Tells whether a secondary manager already stands on the row's employee, which spares a
    // search. Eof is tested first because the two key reads need a current row.
    return !prMgr->Eof() && prMgr->FN("BDCODEMP").AsInteger() == FN("BDCODEMP").AsInteger() &&
           prMgr->FN("BDCODCOL").AsInteger() == FN("BDCODCOL").AsInteger();
}

// Puts the contract manager on the contract named by the current row. Callers read
// FDAOContratoInterm directly afterwards, so they may do so only when this returned true.
bool TRHCOLAB_CONTR::FindContrato() {
    if (!Usavel(FDAOContratoInterm)) return false;
    // The contract code is compared too, since one employee may have several contracts and
    // standing on the right employee is not enough.
    if (!FDAOContratoInterm->Eof() && EstaNoColaborador(FDAOContratoInterm) &&
        FDAOContratoInterm->FN("BDCODCONTTI").AsInteger() == GetCodContrato())
        return true;
    // The search moves the cursor of the shared manager, so a position held by other code is lost.
    return FDAOContratoInterm->SearchKey("BDCODEMP;BDCODCOL;BDCODCONTTI",
                                         {Variant(FN("BDCODEMP").AsInteger()), Variant(FN("BDCODCOL").AsInteger()),
                                          Variant(GetCodContrato())});
}

// Puts FDAORescisao on the employee's termination; the termination getters below call it before
// they read a column. True means both that the row is there and that it counts for this contract.
bool TRHCOLAB_CONTR::FindRescisao() {
    if (!Usavel(FDAORescisao)) return false;
    // An intermittent worker's termination counts only when the month's convocation turns it
    // into an effective one.
    const bool wIntermitente = GetContratoIntermitente() && FindContrato();
    // The manager is already on the employee, so no search is needed. For an intermittent contract
    // the answer is the convocation's flag, for others the row alone is enough.
    if (EstaNoColaborador(FDAORescisao))
        return wIntermitente ? FDAOContratoInterm->GetCONVRESCTI_Bool() : true;
    // Checked before the search, so a convocation that does not make the termination effective
    // gives false without moving the cursor. When no contract row was found, wIntermitente is
    // false and the worker is handled like any other.
    if (wIntermitente && !FDAOContratoInterm->GetCONVRESCTI_Bool()) return false;
    return FDAORescisao->SearchKey("BDCODEMP;BDCODCOL",
                                   {Variant(FN("BDCODEMP").AsInteger()), Variant(FN("BDCODCOL").AsInteger())});
}

// Same scheme as the termination search, without the intermittent rule: keep the position if it is
// already the employee's, otherwise search by company and employee.
bool TRHCOLAB_CONTR::FindReintegracao() {
    if (!Usavel(FDAOReintegracao)) return false;
    if (EstaNoColaborador(FDAOReintegracao)) return true;
    return FDAOReintegracao->SearchKey("BDCODEMP;BDCODCOL",
                                       {Variant(FN("BDCODEMP").AsInteger()), Variant(FN("BDCODCOL").AsInteger())});
}

// Returns the manager of the current employee's union, trying the manager in use, then the cache,
// then a new select. FDAOSind is moved to the result, so it changes as the calculation passes to
// employees of another union.
TDAOFactory* TRHCOLAB_CONTR::GetDAOSind() {
    auto& reg = RegistroContextoCalc();
    const int wSind = GetCodSind();
    // The code is asked of the manager through the registry hook. Without that hook the shortcut
    // is skipped and the cache decides.
    if (FDAOSind && reg.CodSindicatoAtual && reg.CodSindicatoAtual(FDAOSind) == wSind) return FDAOSind;
    int wIndice = -1;
    const std::string wChave = IntToStr(wSind);
    // The cache key is the union code alone, although the select below also depends on
    // FReferencia. Entries are therefore good for one reference only and must not outlive a change
    // of it.
    if (FCacheSindicato->Find(wChave, wIndice)) {
        FDAOSind = static_cast<TDAOFactory*>(FCacheSindicato->Objects(wIndice));
        return FDAOSind;
    }
    // With no factory registered there is nothing to create, and FDAOSind keeps its previous
    // value. Callers must take the null result as "no union".
    if (!reg.CriaSindicato) return nullptr;
    // Owned by the cache, which frees it when the next load empties it.
    TDAOFactory* wMgr = reg.CriaSindicato(nullptr);
    // The select runs before the manager enters the cache, so a select that throws leaves no
    // half-loaded entry there.
    reg.SelectSindicato(wMgr, wSind, FReferencia);
    FCacheSindicato->AddObject(wChave, wMgr);
    FDAOSind = wMgr;
    return FDAOSind;
}

// Gate for the union getters: after true, FDAOSind is the manager of this employee's union and has
// a row, so they read it directly. The call must come before the read, because GetDAOSind may
// replace FDAOSind.
bool TRHCOLAB_CONTR::FindSindicato() {
    // A context that never received a union manager answers false here, without creating one.
    // GetDescSind relies on this to turn to its own query.
    if (!FDAOSind) return false;
    auto& reg = RegistroContextoCalc();
    TDAOFactory* s = GetDAOSind();
    return s && reg.CodSindicatoAtual && reg.CodSindicatoAtual(s) == GetCodSind() && s->Active() && !s->IsEmpty();
}

// The registry hook takes the holiday manager out of the union manager, so the result follows the
// current employee's union. Null when either the union manager or the hook is absent.
TDAOFactory* TRHCOLAB_CONTR::GetDAOFeriSind() {
    auto& reg = RegistroContextoCalc();
    TDAOFactory* s = GetDAOSind();
    return s && reg.FeriSind ? reg.FeriSind(s) : nullptr;
}

// Built like GetDAOFeriSind, with its own hook; callers must be ready for null.
TDAOFactory* TRHCOLAB_CONTR::GetDAOSindAvPrev() {
    auto& reg = RegistroContextoCalc();
    TDAOFactory* s = GetDAOSind();
    return s && reg.SindAvPrev ? reg.SindAvPrev(s) : nullptr;
}

// Returns the pay items of the row's company, selecting them again only when the company or the
// load counter FSelectCalcs has changed. Since the cursor may be on any row, callers have to
// search before reading.
TVerbasEmpresaMGR* TRHCOLAB_CONTR::GetDAOVerbaEmp() {
    const int wEmp = FN("BDCODEMP").AsInteger();
    // Loaded once per company and load: the searches leave the rows anywhere, and a company
    // without pay items has no row to tell which company was loaded.
    if (FDAOVerbaEmp && FDAOVerbaEmp->Active() && FEmpVerbaEmp == wEmp && FCargaVerbaEmp == FSelectCalcs)
        return FDAOVerbaEmp;
    if (!FDAOVerbaEmp) FDAOVerbaEmp = TVerbasEmpresaMGR::CreateMgr(this, false);
    // With FHomologaNet set no select runs and the two marks stay untouched, so the manager is
    // handed back in whatever state it has.
    if (!FHomologaNet) {
        FDAOVerbaEmp->SelectCalc("BDCODEMP = " + IntToStr(wEmp));
        FEmpVerbaEmp = wEmp;
        FCargaVerbaEmp = FSelectCalcs;
    }
    return FDAOVerbaEmp;
}

// ---------------------------------------------------------------- column reads of the row

bool TRHCOLAB_CONTR::GetCalcAdiantamento() { return Bool(FN("BDCALCADIANTACOL")); }
bool TRHCOLAB_CONTR::GetCalcDsrHE() { return Bool(FN("BDCALCDSRHECOL")); }
bool TRHCOLAB_CONTR::GetCalcDsrRV() { return Bool(FN("BDCALCDSRRVCOL")); }
bool TRHCOLAB_CONTR::GetCalcDsrSal() { return Bool(FN("BDCALCDSRSALCOL")); }
bool TRHCOLAB_CONTR::GetCalcValeRefeicao() { return Bool(FN("BDCALCVALREFCOL")); }
bool TRHCOLAB_CONTR::GetCalcValeTransp() { return Bool(FN("BDCALCVALTRANSCOL")); }
int TRHCOLAB_CONTR::GetCategoria() { return Int(FN("BDCATEGORIACOL")); }
int TRHCOLAB_CONTR::GetCategoriaeSocial() { return Int(FN("BDCATEGORIAESOCIAL")); }
// The stored integer is cast straight to the enum, and null becomes the enumerator of value 0. The
// order of the enum's values is thus tied to the stored data; the same goes for the other casts in
// this block.
TClasseFunc TRHCOLAB_CONTR::GetClasse() { return TClasseFunc(Int(FN("BDGRUPOCLA"))); }
int TRHCOLAB_CONTR::GetCodFuncaoDia() { return Int(FN("BDCODTFUC")); }
int TRHCOLAB_CONTR::GetPlaFuncaoDia() { return Int(FN("BDCODPLAFUC")); }
int TRHCOLAB_CONTR::GetCodigoTransferenciaEntrada() { return Int(FN("BDCODPTRAN")); }
int TRHCOLAB_CONTR::GetCodSind() { return Int(FN("BDCODSINTRAB")); }
TTipoColConTerc TRHCOLAB_CONTR::GetContrCol() { return TTipoColConTerc(Int(FN("BDCONTRCOL"))); }
TDateTime TRHCOLAB_CONTR::GetDataDia() { return Data(FN("BDDATACOL")); }
TDateTime TRHCOLAB_CONTR::GetDataFimPrazo01() { return Data(FN("BDDATAFIMPRAZO1COL")); }
TDateTime TRHCOLAB_CONTR::GetDataFimPrazo02() { return Data(FN("BDDATAFIMPRAZO2COL")); }
int TRHCOLAB_CONTR::GetDiasPrazo01() { return Int(FN("BDDIASPRAZO1COL")); }
int TRHCOLAB_CONTR::GetDiasPrazo02() { return Int(FN("BDDIASPRAZO2COL")); }
TDateTime TRHCOLAB_CONTR::GetDataIniPerAquis() { return Data(FN("BDDATAINIAQUICOL")); }
TDateTime TRHCOLAB_CONTR::GetDataTransferencia() { return Data(FN("BDDATATRF")); }
bool TRHCOLAB_CONTR::GetDescContrSind() { return Bool(FN("BDDESCCONTSINCOL")); }
bool TRHCOLAB_CONTR::GetDescContrAss() { return Bool(FN("BDDESCCONTASSCOL")); }
// Unlike the plain casts around it, this one checks the range: a value below 0 or above tecOutros
// becomes tecOutros. Null reads as 0 and passes as the first value.
TEstadoCivil TRHCOLAB_CONTR::GetEstadoCivil() {
    const int v = Int(FN("BDESTCIVCOL"));
    return v < 0 || v > tecOutros ? tecOutros : TEstadoCivil(v);
}
TColFormaPag TRHCOLAB_CONTR::GetFormaPgto() { return TColFormaPag(Int(FN("BDFORMAPAGTOCOL"))); }
Currency TRHCOLAB_CONTR::GetHorasMensais() { return Cur(FN("BDHORASMENSAISCOL")); }
Currency TRHCOLAB_CONTR::GetHorasSemanais() { return Cur(FN("BDHORASSEMANAISCOL")); }
Currency TRHCOLAB_CONTR::GetHorasDiarias() { return Cur(FN("BDHORASDIARIASCOL")); }
bool TRHCOLAB_CONTR::GetIgnoraFaltasFerias() { return Bool(FN("BDIGNORAFALTASFERCOL")); }
TColIncAdic TRHCOLAB_CONTR::GetIncidInsalub() { return TColIncAdic(Int(FN("BDINCIDINSALUBCOL"))); }
TColIncAdic TRHCOLAB_CONTR::GetIncidPericul() { return TColIncAdic(Int(FN("BDINCIDPERICULCOL"))); }
TColIncAdic TRHCOLAB_CONTR::GetIncidNoturno() { return TColIncAdic(Int(FN("BDINCIDNOTURNOCOL"))); }
int TRHCOLAB_CONTR::GetIndicadorMV() { return Int(FN("BDCODMULTVINC")); }
bool TRHCOLAB_CONTR::GetNaoArredondar() { return Bool(FN("BDNAOARREDONDARCOL")); }
int TRHCOLAB_CONTR::GetNroDepIr() { return Int(FN("BDNRODEPIRCOL")); }
int TRHCOLAB_CONTR::GetNroDepSF() { return Int(FN("BDNRODEPSALFAMCOL")); }
Currency TRHCOLAB_CONTR::GetPercAdicInsalub() { return Cur(FN("BDPERCINSALUBCOL")); }
Currency TRHCOLAB_CONTR::GetPercAdicPericul() { return Cur(FN("BDPERCPERCULCOL")); }
Currency TRHCOLAB_CONTR::GetPercAdicNoturno() { return Cur(FN("BDPERCNOTURNOCOL")); }
Currency TRHCOLAB_CONTR::GetPercDescFPAS() { return Cur(FN("BDPERCDESCFPASCOL")); }
Currency TRHCOLAB_CONTR::GetPercFGTS() { return Cur(FN("BDPERCFGTSCOL")); }
Currency TRHCOLAB_CONTR::GetPercGorj() { return Cur(FN("BDPERCGORJ")); }
Currency TRHCOLAB_CONTR::GetPercIRExterior() { return Cur(FN("BDPERCIREXT")); }
Currency TRHCOLAB_CONTR::GetPercRAT() { return Cur(FN("BDPERCRATCOL")); }
Currency TRHCOLAB_CONTR::GetSalarioInicial() { return Cur(FN("BDSALINICOL")); }
Currency TRHCOLAB_CONTR::GetSalBaseDia() { return Cur(FN("BDSALBASECOL")); }
bool TRHCOLAB_CONTR::GetSindicalizado() { return Bool(FN("BDSINDICALIZADOCOL")); }
int TRHCOLAB_CONTR::GetTipoAdmissao() { return Int(FN("BDTIPOADMCOL")); }
TColTipoCol TRHCOLAB_CONTR::GetTipoColaborador() { return TColTipoCol(Int(FN("BDTIPOCOL"))); }

// For columns that not all selects of this context bring. FindField answers null for an absent
// column, and the getters below turn that into zero, false or an unset date. A closed dataset
// gives null as well.
TField* TRHCOLAB_CONTR::CampoOpcional(const char* prCampo) { return Active() ? FindField(prCampo) : nullptr; }

// The result 0 stands for an absent column, a closed dataset and a null value alike. FindContrato
// uses it as the last part of its key.
int TRHCOLAB_CONTR::GetCodContrato() {
    TField* f = CampoOpcional("BDCODCONTTI");
    return f ? Int(*f) : 0;
}
TDateTime TRHCOLAB_CONTR::GetDataIniServTI() {
    TField* f = CampoOpcional("BDDATAINISERVTI");
    return f ? Data(*f) : TDateTime();
}
int TRHCOLAB_CONTR::GetPlanoCentrosDeCustos() {
    TField* f = CampoOpcional("BDCODCENTROS");
    return f ? Int(*f) : 0;
}
Currency TRHCOLAB_CONTR::GetValorPrevidenciaPrivada() {
    TField* f = CampoOpcional("BDVALORPREVPRIVNCOL");
    return f ? Cur(*f) : Currency();
}
Currency TRHCOLAB_CONTR::GetValorPrevidenciaPrivada13() {
    TField* f = CampoOpcional("BDVALORPREVPRIV13COL");
    return f ? Cur(*f) : Currency();
}
// Only the type ctcMensalista can be an aulista; ctcComissionado, which Mensalista() also accepts,
// is ruled out before the column is looked up.
bool TRHCOLAB_CONTR::GetIsAulista() {
    if (GetTipoColaborador() != ctcMensalista) return false;
    TField* f = CampoOpcional("BDAULISTA");
    return f && Bool(*f);
}

// ---------------------------------------------------------------- derived values

std::string TRHCOLAB_CONTR::GetReferenciaStr() const {
    // Copy counts from 1, so for 202403 it takes "03" from position 5 and "2024" from position 1,
    // giving "03/2024". The reference must have six digits, year first.
    const std::string r = IntToStr(FReferencia);
    return Copy(r, 5, 2) + "/" + Copy(r, 1, 4);
}
bool TRHCOLAB_CONTR::AdmitidoNoMes() { return NoMes(Data(FN("BDDATAADMCOL")), FReferencia); }
// Both codes are required: category 4 together with eSocial category 111. FindRescisao and
// IsIntermitentePorCompetencia rest on the same pair, so a change here has to be carried over to
// the latter.
bool TRHCOLAB_CONTR::GetContratoIntermitente() { return GetCategoria() == 4 && GetCategoriaeSocial() == 111; }
bool TRHCOLAB_CONTR::GetContratoVerdeAmarelo() {
    const int c = GetCategoriaeSocial();
    return c == 107 || c == 108;
}
// Needs the contract kind and eSocial category 721 together. The two fine percentages below return
// zero when this holds.
bool TRHCOLAB_CONTR::fColContribuinte() {
    return GetContrCol() == cctContribuinte && Int(FN("BDCATEGORIAESOCIAL")) == 721;
}
bool TRHCOLAB_CONTR::Horista() {
    const TColTipoCol t = GetTipoColaborador();
    return t == ctcHorista || t == ctcHorista_especial;
}
// Commissioned employees count as monthly paid here, so this is wider than a comparison with
// ctcMensalista.
bool TRHCOLAB_CONTR::Mensalista() {
    const TColTipoCol t = GetTipoColaborador();
    return t == ctcMensalista || t == ctcComissionado;
}
// Shares its date test with GetTransfEntMatrizFilial and differs in the admission type. With a
// transfer date in the reference month exactly one of the two is true: type 7 goes to the other,
// any other type, null included, comes here.
bool TRHCOLAB_CONTR::GetTransferenciaMes() {
    return NoMes(GetDataTransferencia(), FReferencia) && GetTipoAdmissao() != 7;
}
bool TRHCOLAB_CONTR::GetTransfEntMatrizFilial() {
    return NoMes(GetDataTransferencia(), FReferencia) && GetTipoAdmissao() == 7;
}
// Returns 0 when no date is set, so that callers can compare plain numbers; a date in March 2024
// gives 202403.
int TRHCOLAB_CONTR::GetDataAumProjecao_AAAAMM() const {
    return FDataAumProjecao.Val == 0 ? 0 : TDateTime_QEV::GetAnoMes(FDataAumProjecao);
}

// For special hourly employees and aulistas the base salary is the sum of their rows in
// FDAOSalHorEsp; the rest get the row's own base salary. Rows of 1000 and 500 give 1500.
Currency TRHCOLAB_CONTR::GetSalBaseDiaFolha_HoristaEsp(bool) {
    if (Int(FN("BDTIPOCOL")) != ctcHorista_especial && !GetIsAulista()) return GetSalBaseDia();
    Currency wTotal;
    // For these employees missing rows mean a zero salary; there is no fall back to the base
    // salary column.
    if (!Usavel(FDAOSalHorEsp)) return wTotal;
    const int wEmp = FN("BDCODEMP").AsInteger(), wCol = FN("BDCODCOL").AsInteger();
    if (!FDAOSalHorEsp->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return wTotal;
    // The walk starts at the row found and stops at the first row of another employee, so the rows
    // of one employee must stand together in the manager's order.
    while (!FDAOSalHorEsp->Eof() && FDAOSalHorEsp->FN("BDCODEMP").AsInteger() == wEmp &&
           FDAOSalHorEsp->FN("BDCODCOL").AsInteger() == wCol) {
        wTotal += Cur(FDAOSalHorEsp->FN("BDSALSHE"));
        FDAOSalHorEsp->Next();
    }
    return wTotal;
}

// The category of the contract's FGTS/GPS data at the competence asked.
int TRHCOLAB_CONTR::GetCategoriaPorCompetencia(int prCompetencia) {
    // Without the manager the category is 0, the same answer as for a competence with no row.
    // Callers can't tell the two apart.
    if (!FDAORHFFGTSGPS) return 0;
    // Each call selects again and replaces the rows of the shared manager, so nothing read from it
    // earlier stays valid.
    FDAORHFFGTSGPS->Select_ContratoIntermitente(FN("BDCODEMP").AsInteger(), FN("BDCODCOL").AsInteger(), prCompetencia);
    return FDAORHFFGTSGPS->Eof() ? 0 : FDAORHFFGTSGPS->GetCATEGORIACOL();
}

int TRHCOLAB_CONTR::GetCategoriaeSocialPorCompetencia(int prCompetencia) {
    if (!FDAORHFFGTSGPS) return 0;
    FDAORHFFGTSGPS->Select_ContratoIntermitente(FN("BDCODEMP").AsInteger(), FN("BDCODCOL").AsInteger(), prCompetencia);
    return FDAORHFFGTSGPS->Eof() ? 0 : FDAORHFFGTSGPS->GetCATEGORIAESOCIAL();
}

// Applies the rule of GetContratoIntermitente to the data of another competence instead of the
// current row. No row for that competence means false.
bool TRHCOLAB_CONTR::IsIntermitentePorCompetencia(int prCompetencia) {
    std::unique_ptr<TRHF_COLCON_FGTSGPSMGR> wTemp;
    TRHF_COLCON_FGTSGPSMGR* m = FDAORHFFGTSGPS;
    // Where the two getters above give up without the context's manager, this one works with a
    // temporary one. It has no owner component, so the unique_ptr is what frees it, on return or
    // on an exception.
    if (!m) {
        wTemp.reset(TRHF_COLCON_FGTSGPSMGR::CreateMgr(nullptr, false));
        m = wTemp.get();
    }
    m->Select_ContratoIntermitente(FN("BDCODEMP").AsInteger(), FN("BDCODCOL").AsInteger(), prCompetencia);
    return !m->Eof() && m->GetCATEGORIACOL() == 4 && m->GetCATEGORIAESOCIAL() == 111;
}

// True when the employee has a row for that weekday and its schedule code is not -1. A null code
// reads as 0 and therefore passes.
bool TRHCOLAB_CONTR::GetTemDiaSemana(TDiaSemana prDiaSemana) {
    if (!Usavel(FDAOQHDias)) return false;
    if (!FDAOQHDias->SearchKey("BDCODEMP;BDCODCOL;BDDIASEMQH", {Variant(FN("BDCODEMP").AsInteger()),
                                                               Variant(FN("BDCODCOL").AsInteger()), Variant(int(prDiaSemana))}))
        return false;
    return Int(FDAOQHDias->FN("BDCODQHH")) != -1;
}

// Needs both a parser and the registered hook; lacking either, the answer is false, as with zero
// days.
bool TRHCOLAB_CONTR::EstaEmSit() {
    auto& reg = RegistroContextoCalc();
    return FParser && reg.DiasSitMes && reg.DiasSitMes(FParser) > 0;
}

TDateTime TRHCOLAB_CONTR::GetDataServidor() {
    // rdb$database is Firebird's one-row system table, so the select yields one row with the date
    // of the database server, not that of the workstation. FDAOServidor is shared with
    // GetHoraServidor, and each call replaces the other's result.
    FDAOServidor->CommandText("select current_date BDDATA from rdb$database", 0);
    return FDAOServidor->FN("BDDATA").AsDateTime();
}

TDateTime TRHCOLAB_CONTR::GetHoraServidor() {
    FDAOServidor->CommandText("select current_time BDHORA from rdb$database", 0);
    return FDAOServidor->FN("BDHORA").AsDateTime();
}

// ---------------------------------------------------------------- union

std::string TRHCOLAB_CONTR::GetDescSind() {
    auto& reg = RegistroContextoCalc();
    // FindSindicato comes first because it may switch FDAOSind, which the hook then receives.
    if (FindSindicato() && reg.DescSindicato) return reg.DescSindicato(FDAOSind);
    // A context selected without Select_Calc (the acquisition-period engine's) has no union
    // manager: the name comes from the union register.
    const int wSind = GetCodSind();
    // A null union code reads as 0, so an employee without a union gets an empty name without a
    // query.
    if (wSind <= 0) return "";
    TSQLMGRDoPool q;
    q->Open("select BDDESCSINTRAB from KRH_BASE_TSINDTRAB where BDCODSINTRAB = ?", {Variant(wSind)});
    return q->Eof() ? std::string() : q->FN("BDDESCSINTRAB").AsString();
}
int TRHCOLAB_CONTR::GetCodIndSindicato() { return FindSindicato() ? Int(FDAOSind->FN("BDCODIND")) : 0; }
TDateTime TRHCOLAB_CONTR::GetInicioHoraNoturna() {
    return FindSindicato() ? Data(FDAOSind->FN("BDINIHORANOTST")) : TDateTime();
}
TDateTime TRHCOLAB_CONTR::GetFinalHoraNoturnaOrig() {
    return FindSindicato() ? Data(FDAOSind->FN("BDFIMHORANOTST")) : TDateTime();
}
// Returns the end of the night period in a form that can be compared with its start;
// GetFinalHoraNoturnaOrig gives the stored time unchanged.
TDateTime TRHCOLAB_CONTR::GetFinalHoraNoturna() {
    if (!FindSindicato()) return TDateTime();
    // A night period across midnight ends on the next day, so that it is one interval.
    TDateTime wFim = GetFinalHoraNoturnaOrig();
    // Times are fractions of a day. A start at 22:00 is about 0.9167 and an end at 05:00 about
    // 0.2083, so the end becomes 1.2083 and the difference is the 7 hours of the period. An end
    // later than the start stays as stored.
    if (GetInicioHoraNoturna().Val > wFim.Val) wFim.Val += 1.0;
    return wFim;
}
Currency TRHCOLAB_CONTR::GetPerAdicNotSind() { return FindSindicato() ? Cur(FDAOSind->FN("BDPERCNOTST")) : Currency(); }
Currency TRHCOLAB_CONTR::GetPisoSalarialSind() { return FindSindicato() ? Cur(FDAOSind->FN("BDPISOSAL")) : Currency(); }
// Without a union row the getters of this block answer with a fixed default, here lm13Ano. A row
// with a null column gives the enumerator of value 0 instead, which is a separate case.
TTipoLimiteMedias13 TRHCOLAB_CONTR::GetLimite13() {
    return FindSindicato() ? TTipoLimiteMedias13(Int(FDAOSind->FN("BDLIMITE13ST"))) : lm13Ano;
}
TLiminarAvisoPrevioIndenizadoST TRHCOLAB_CONTR::GetLiminarAvisoPrevioInd() {
    return FindSindicato() ? TLiminarAvisoPrevioIndenizadoST(Int(FDAOSind->FN("BDLIMINARAVPREVST")))
                           : apisConformeEmpresa;
}
bool TRHCOLAB_CONTR::GetMesRescisaoMedias() { return FindSindicato() && Bool(FDAOSind->FN("BDMESRESCMEDIASST")); }
TMesRescisaoMediasSind TRHCOLAB_CONTR::GetTipoMesRescisaoMedias() {
    return FindSindicato() ? TMesRescisaoMediasSind(Int(FDAOSind->FN("BDTIPOMESRESCMEDIASST"))) : mrmsSempre;
}
// The plan is read through a registry hook, as are the two pay items below; 0 means no union row,
// no hook, or a 0 from the hook itself.
int TRHCOLAB_CONTR::GetPlanoMedSind() {
    auto& reg = RegistroContextoCalc();
    return FindSindicato() && reg.PlanoMedias ? reg.PlanoMedias(FDAOSind) : 0;
}
int TRHCOLAB_CONTR::GetVerbaAcordoFeriado() {
    auto& reg = RegistroContextoCalc();
    return FindSindicato() && reg.VerbaFeriadoST ? reg.VerbaFeriadoST(FDAOSind) : 0;
}
int TRHCOLAB_CONTR::GetVerbaMultaRescisorio() {
    auto& reg = RegistroContextoCalc();
    return FindSindicato() && reg.VerbaMultaRescST ? reg.VerbaMultaRescST(FDAOSind) : 0;
}

// ---------------------------------------------------------------- termination

TDateTime TRHCOLAB_CONTR::CampoData(TDAOFactory* prMgr, const char* prCampo) { return Data(prMgr->FN(prCampo)); }

// A located row is not enough here: the registered hook has the last word on it, and without the
// hook the answer is false.
bool TRHCOLAB_CONTR::GetIsRescisao() {
    auto& reg = RegistroContextoCalc();
    return FindRescisao() && reg.IsRescisao && reg.IsRescisao(FDAORescisao);
}
int TRHCOLAB_CONTR::GetCodPRes() { return FindRescisao() ? Int(FDAORescisao->FN("BDCODPRES")) : 0; }
int TRHCOLAB_CONTR::GetCodMotRescESocial() { return FindRescisao() ? Int(FDAORescisao->FN("BDCODMOTESRESC")) : 0; }
TDateTime TRHCOLAB_CONTR::GetDataRescisao() {
    // The string built by ColResc is a temporary, but it lives until the end of the full
    // expression, so the pointer from c_str() is valid throughout the CampoData call. Storing that
    // pointer first would leave it dangling.
    return FindRescisao() ? CampoData(FDAORescisao, ColResc(this, "BDDATARESCISAO").c_str()) : TDateTime();
}
// Keeps an unset date as 0 instead of converting it, so "no termination" stays recognisable in the
// numeric form.
int TRHCOLAB_CONTR::GetDataRescisao_AAAAMM() {
    const TDateTime d = GetDataRescisao();
    return d.Val == 0 ? 0 : TDateTime_QEV::GetAnoMes(d);
}
TDateTime TRHCOLAB_CONTR::GetDataNotificacao() {
    return FindRescisao() ? CampoData(FDAORescisao, ColResc(this, "BDDATANOTIF").c_str()) : TDateTime();
}
TDateTime TRHCOLAB_CONTR::GetDataPagRescisao() {
    return FindRescisao() ? CampoData(FDAORescisao, ColResc(this, "BDDATAPAGRESCISAO").c_str()) : TDateTime();
}
TDateTime TRHCOLAB_CONTR::GetDataProjecaoAvisoPrevio() {
    if (!FindRescisao()) return TDateTime();
    const TDateTime d = CampoData(FDAORescisao, ColResc(this, "BDPROJECAOAVISO").c_str());
    // The projected date is passed on only if TemAumentoFolhaComp accepts it. Otherwise it counts
    // as unset, and GetProjecaoAvisoNoMes is false as a consequence.
    return TemAumentoFolhaComp(d) ? d : TDateTime();
}
// An employee without a termination yields an unset date, which NoMes turns into false, so no
// separate search is needed.
bool TRHCOLAB_CONTR::GetDemitidoNoMes() { return NoMes(GetDataRescisao(), FReferencia); }
bool TRHCOLAB_CONTR::GetProjecaoAvisoNoMes() { return NoMes(GetDataProjecaoAvisoPrevio(), FReferencia); }
int TRHCOLAB_CONTR::GetDiasAvisoTrabalhado() {
    return FindRescisao() ? Int(FDAORescisao->FN(ColResc(this, "BDDIASTRABALHADOS"))) : 0;
}
int TRHCOLAB_CONTR::GetDiasAvisoIndenizado() {
    return FindRescisao() ? Int(FDAORescisao->FN(ColResc(this, "BDDIASINDENIZADOS"))) : 0;
}
// Read without ColResc: this column, like the others ending in PRES, has the same name for a
// preview and for an effective termination.
int TRHCOLAB_CONTR::GetDiasAvPrevPResc() { return FindRescisao() ? Int(FDAORescisao->FN("BDDIASAVPREPRES")) : 0; }
// The termination getters that return an enum also need a value for "no row"; here it is
// aprSem_Data. Callers that must know whether there is a termination have to ask FindRescisao.
TAvPResc TRHCOLAB_CONTR::GetTipoAvisoPrevioPResc() {
    return FindRescisao() ? TAvPResc(Int(FDAORescisao->FN("BDAVPREPRES"))) : aprSem_Data;
}
TGRPResc TRHCOLAB_CONTR::GetGRRFPResc() {
    return FindRescisao() ? TGRPResc(Int(FDAORescisao->FN("BDGRRFPRES"))) : gprExSEFIP_EmGRRF;
}
TIniPResc TRHCOLAB_CONTR::GetIniciativaPResc() {
    return FindRescisao() ? TIniPResc(Int(FDAORescisao->FN("BDINIPRES"))) : iprEmpresa;
}
bool TRHCOLAB_CONTR::GetEstabilidadePResc() { return FindRescisao() && Bool(FDAORescisao->FN("BDESTPRES")); }
bool TRHCOLAB_CONTR::GetJustaCausaPResc() { return FindRescisao() && Bool(FDAORescisao->FN("BDJCPRES")); }
bool TRHCOLAB_CONTR::GetFerias13IndenizadoPResc() { return FindRescisao() && Bool(FDAORescisao->FN("BDINDFER13")); }
bool TRHCOLAB_CONTR::GetCalcFGTSMesAnterior() {
    return FindRescisao() && Bool(FDAORescisao->FN(ColResc(this, "BDCALCFGTSMESANT")));
}
bool TRHCOLAB_CONTR::GetDescansoIndenizado() {
    return FindRescisao() && Bool(FDAORescisao->FN(ColResc(this, "BDDESCANSOINDENIZADO")));
}
Currency TRHCOLAB_CONTR::GetSaldoFgts() {
    return FindRescisao() ? Cur(FDAORescisao->FN(ColResc(this, "BDSALDOFGTS"))) : Currency();
}
// Movement type 1 in the termination row is what marks a transfer; a null type reads as 0 and
// gives false.
bool TRHCOLAB_CONTR::GetTransferencia() { return FindRescisao() && Int(FDAORescisao->FN("BDTIPOMOV")) == 1; }
// Zero without a termination, and zero for a contributor under fColContribuinte even if the row
// holds a percentage. GetPercMulta10 keeps the same rule and reads its own column.
Currency TRHCOLAB_CONTR::GetPercMulta40() {
    if (!FindRescisao() || fColContribuinte()) return Currency();
    return Cur(FDAORescisao->FN("BDPERCMULTAFGTS"));
}
Currency TRHCOLAB_CONTR::GetPercMulta10() {
    if (!FindRescisao() || fColContribuinte()) return Currency();
    return Cur(FDAORescisao->FN("BDPERCMULTAFGTSCS"));
}

// ---------------------------------------------------------------- reinstatement

TDateTime TRHCOLAB_CONTR::GetDataReintegracao() {
    // The date is the BDDTEFEITO column of the reinstatement row, unset when the employee has
    // none.
    return FindReintegracao() ? CampoData(FDAOReintegracao, "BDDTEFEITO") : TDateTime();
}

// Whether the current employee's termination of the month was cancelled by a reinstatement.
bool TRHCOLAB_CONTR::ReintegradoNoMes() {
    // Works on FDAORescReintegracao, a different manager from the one FindReintegracao uses, so
    // the two may give different answers for one employee. The presence of a row is the whole
    // test.
    if (!Usavel(FDAORescReintegracao)) return false;
    if (EstaNoColaborador(FDAORescReintegracao)) return true;
    return FDAORescReintegracao->SearchKey("BDCODEMP;BDCODCOL",
                                           {Variant(FN("BDCODEMP").AsInteger()), Variant(FN("BDCODCOL").AsInteger())});
}

// ---------------------------------------------------------------- dependants

const std::vector<TDateTime>& TRHCOLAB_CONTR::NascimentosDependentes(int prEmp, int prCol) {
    TNascimentosDep& c = FNascimentosDep;
    const TClientDataSet* ds = FDAODep->GetInstanceFactory();
    // The cache holds only while company, employee, dataset and data version are all unchanged.
    // The version catches a reload or edit of the same dataset, which the pointer alone would not
    // show.
    if (c.Emp == prEmp && c.Col == prCol && c.DS == ds && c.Versao == ds->VersaoDados()) return c.Datas;
    c.Datas.clear();
    // An employee without dependants leaves the list empty, and that is cached too. The walk moves
    // the cursor of FDAODep; a call answered from the cache does not.
    if (FDAODep->SearchDepCol(prEmp, prCol))
        for (; !FDAODep->Eof() && FDAODep->GetCODEMP() == prEmp && FDAODep->GetCODCOL() == prCol; FDAODep->Next())
            c.Datas.push_back(Data(FDAODep->FN("BDDATANASCDPN")));
    c.Emp = prEmp;
    c.Col = prCol;
    c.DS = ds;
    c.Versao = ds->VersaoDados();
    return c.Datas;
}

// Common count behind the four age tests. prMeses chooses the unit, prMenorQue makes the limit
// exclusive, and prParaNoPrimeiro ends at the first match for callers that only ask whether there
// is one.
int TRHCOLAB_CONTR::ContaDependentes(bool prMeses, int prLimite, TDateTime prData, bool prParaNoPrimeiro,
                                     bool prMenorQue) {
    if (!Usavel(FDAODep)) return 0;
    int wTotal = 0;
    for (const TDateTime wNasc : NascimentosDependentes(FN("BDCODEMP").AsInteger(), FN("BDCODCOL").AsInteger())) {
        // A dependant born after the reference date has no age yet: he is no minor of it.
        if (wNasc.Val != 0 && int(wNasc.Val) > int(prData.Val)) continue;
        const int wIdade = prMeses ? fQtdMeses(wNasc, prData) : fQtdAnos(wNasc, prData);
        // With a limit of 14, a dependant aged exactly 14 is counted when prMenorQue is false and
        // left out when it is true.
        if (prMenorQue ? wIdade < prLimite : wIdade <= prLimite) {
            ++wTotal;
            if (prParaNoPrimeiro) break;
        }
    }
    return wTotal;
}

// Ages are taken at the termination date when the termination or the projected notice falls in the
// reference month, otherwise at the date in FUltDiaRef. The limit is inclusive:
// DependenteMenor(14) counts those who are 14.
int TRHCOLAB_CONTR::DependenteMenor(int prIdade) {
    const TDateTime wData =
        GetDemitidoNoMes() || GetProjecaoAvisoNoMes() ? GetDataRescisao() : FUltDiaRef->GetData();
    return ContaDependentes(false, prIdade, wData, false, false);
}
// Same choice of date as DependenteMenor, with ages in completed months and an inclusive limit.
int TRHCOLAB_CONTR::DependenteMenorMeses(int prMeses) {
    const TDateTime wData =
        GetDemitidoNoMes() || GetProjecaoAvisoNoMes() ? GetDataRescisao() : FUltDiaRef->GetData();
    return ContaDependentes(true, prMeses, wData, false, false);
}
int TRHCOLAB_CONTR::NroDependentesIR() {
    // Without dependant rows the counts come from the payroll parameters: an empty list counts.
    if (!FDAODep || !Active() || Eof()) return 0;
    uint8_t wIR = 0, wSF = 0, wSaude = 0;
    TOrigemDependente wOrigem;
    // NroDep fills all three counts and the origin at once; only the income tax one is used here,
    // and NroDependentesSF makes the same call for its own.
    FDAODep->NroDep(FReferencia, FN("BDCODEMP").AsInteger(), FN("BDCODCOL").AsInteger(), wIR, wSF, wSaude, wOrigem, 0);
    return wIR;
}
int TRHCOLAB_CONTR::NroDependentesSF() {
    if (!FDAODep || !Active() || Eof()) return 0;
    uint8_t wIR = 0, wSF = 0, wSaude = 0;
    TOrigemDependente wOrigem;
    FDAODep->NroDep(FReferencia, FN("BDCODEMP").AsInteger(), FN("BDCODCOL").AsInteger(), wIR, wSF, wSaude, wOrigem, 0);
    return wSF;
}
// Differs from DependenteMenor in two ways: the limit is exclusive, and the age is always taken at
// FUltDiaRef, even in a month with a termination.
bool TRHCOLAB_CONTR::TemDependenteMenorAnos(int prAnos) {
    return ContaDependentes(false, prAnos, FUltDiaRef->GetData(), true, true) > 0;
}
bool TRHCOLAB_CONTR::TemDependenteMenorMeses(int prMeses) {
    return ContaDependentes(true, prMeses, FUltDiaRef->GetData(), true, true) > 0;
}

// ---------------------------------------------------------------- other employments and transfers

Currency TRHCOLAB_CONTR::SomaMultVinc(int prTipo, const char* prCampo) {
    Currency wTotal;
    if (!Usavel(FDAOConCon_MVinc)) return wTotal;
    const int wEmp = FN("BDCODEMP").AsInteger(), wCol = FN("BDCODCOL").AsInteger();
    if (!FDAOConCon_MVinc->SearchKey("BDCODEMP;BDCODCOL;BDTIPOCALC", {Variant(wEmp), Variant(wCol), Variant(prTipo)}))
        return wTotal;
    // The type belongs to the stop condition as well as to the search key; without it the sum
    // would run on from type 0 into the employee's rows of type 1.
    while (!FDAOConCon_MVinc->Eof() && FDAOConCon_MVinc->FN("BDCODEMP").AsInteger() == wEmp &&
           FDAOConCon_MVinc->FN("BDCODCOL").AsInteger() == wCol &&
           FDAOConCon_MVinc->FN("BDTIPOCALC").AsInteger() == prTipo) {
        wTotal += Cur(FDAOConCon_MVinc->FN(prCampo));
        FDAOConCon_MVinc->Next();
    }
    return wTotal;
}

Currency TRHCOLAB_CONTR::GetBaseInssNMultVinc() { return SomaMultVinc(0, "BDBASEINSS"); }
Currency TRHCOLAB_CONTR::GetBaseInss13MultVinc() { return SomaMultVinc(1, "BDBASEINSS"); }
Currency TRHCOLAB_CONTR::GetValorInssNMultVinc() { return SomaMultVinc(0, "BDVALORINSS"); }
Currency TRHCOLAB_CONTR::GetValorInss13MultVinc() { return SomaMultVinc(1, "BDVALORINSS"); }
Currency TRHCOLAB_CONTR::GetBaseIrrfNMultVinc() { return SomaMultVinc(0, "BDBASEIRRF"); }
Currency TRHCOLAB_CONTR::GetBaseIrrfNMultVinc_SemDesconto() { return SomaMultVinc(0, "BDBASEIRRF"); }
Currency TRHCOLAB_CONTR::GetBaseIrrf13MultVinc() { return SomaMultVinc(1, "BDBASEIRRF"); }
Currency TRHCOLAB_CONTR::GetBaseIrrf13MultVinc_SemDesconto() { return SomaMultVinc(1, "BDBASEIRRF"); }
Currency TRHCOLAB_CONTR::GetValorIrrfNMultVinc() { return SomaMultVinc(0, "BDVALORIRRF"); }
Currency TRHCOLAB_CONTR::GetValorIrrf13MultVinc() { return SomaMultVinc(1, "BDVALORIRRF"); }

// Adds one or two columns over the employee's transfer rows. With two columns, rows of 1000 and
// 200, then 500 and null, give 1700, since null counts as zero.
Currency TRHCOLAB_CONTR::SomaTransf(const char* prCampo1, const char* prCampo2) {
    Currency wTotal;
    if (!Usavel(FDAOBasesTransf)) return wTotal;
    const int wEmp = FN("BDCODEMP").AsInteger(), wCol = FN("BDCODCOL").AsInteger();
    if (!FDAOBasesTransf->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return wTotal;
    while (!FDAOBasesTransf->Eof() && FDAOBasesTransf->FN("BDCODEMP").AsInteger() == wEmp &&
           FDAOBasesTransf->FN("BDCODCOL").AsInteger() == wCol) {
        wTotal += Cur(FDAOBasesTransf->FN(prCampo1));
        // The second column is optional: callers that pass only one name leave the pointer null,
        // and this read is skipped.
        if (prCampo2) wTotal += Cur(FDAOBasesTransf->FN(prCampo2));
        FDAOBasesTransf->Next();
    }
    return wTotal;
}

// Both columns of each row go into one total. The two getters that pass a single name return the
// plain sum of that column.
Currency TRHCOLAB_CONTR::GetBaseINSSTransferencia() { return SomaTransf("BDBINSS", "BDBINSSFEFOL"); }
Currency TRHCOLAB_CONTR::GetValorINSSTransferencia() { return SomaTransf("BDINSS", "BDINSSFEFOL"); }
Currency TRHCOLAB_CONTR::GetBaseIRTransferencia() { return SomaTransf("BDBIRRF", "BDDEP"); }
Currency TRHCOLAB_CONTR::GetBaseIRTransferenciaSemDesconto() { return SomaTransf("BDBASEIRBRUTARED"); }
Currency TRHCOLAB_CONTR::GetValorIRTransferencia() { return SomaTransf("BDIRRF"); }

}  // namespace ondrel
