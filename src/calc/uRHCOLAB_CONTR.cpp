/*
 * Gathers what a payroll calculation reads: the selected employee contracts and, around them, one
 * side manager per subject. Several kinds are reached through function slots of a process-wide
 * registry; an empty slot leaves the manager null and its load skipped. The constructor makes the
 * managers that outlive a load, Select_Calc makes and fills those of one load, and FreeCalc
 * deletes these, which the destructor runs first. Select_Calc selects the contracts before the
 * side data, because the competence and the current contract row steer later queries, and links
 * the formula parser last.
 */
#include "calc/uRHCOLAB_CONTR.h"

#include <stdexcept>

#include "calc/uCalculoPadraoDBMGR.h"
#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uVerbasCalc.h"
#include "core/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uModuloDosGerentes.h"
#include "framework/uObjectDAO.h"
#include "payitems/uVerbasDBMGR.h"
#include "payitems/uVerbasEmpresaDBMGR.h"
#include "people/uColSHEDBMGR.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uPrepFNDBMGR.h"
#include "people/uRHF_COLCON_FGTSGPSDBMGR.h"
#include "people/uRHF_COLCON_MVINCDBMGR.h"

namespace ondrel {

// The registry is built on the first call, so other units can register their functions during
// static initialisation in whatever order they run. It is returned by reference, and every context
// sees the same slots.
TRegistroContextoCalc& RegistroContextoCalc() {
    static TRegistroContextoCalc r;
    return r;
}

namespace {

// Takes the pointer by reference so that it ends up null. FreeCalc runs both at the start of a
// load and in the destructor, and relies on a second release doing nothing.
template <class T>
void Libera(T*& p) {
    delete p;
    p = nullptr;
}

// An empty slot gives null, which is why callers test the manager before they load it.
TDAOFactory* Cria(const TCriaGerenteCalc& prCria, TComponent* prOwner) { return prCria ? prCria(prOwner) : nullptr; }

// The dataset has no statement yet: until the caller gives one through CommandText there is
// nothing to read.
TDAOFactory* CriaDAOSQL(TComponent* prOwner) {
    return new TDAOFactory(prOwner, "dmQEVConsulta", "TBSQL", "TSQL", dtFireBird, tpTable, "");
}

}  // namespace

// ---------------------------------------------------------------- creation and lifetime

TRHCOLAB_CONTR::TRHCOLAB_CONTR(TComponent* AOwner, const std::string& prDataModule, const std::string& prTableName,
                               const std::string& prTableNamePhysicist, TTipoBancoDados prDataBaseType,
                               TTypePost prTypePost, const std::string& prFieldOrdemSeq)
    : TRH_COLCONMGR(AOwner, prDataModule, prTableName, prTableNamePhysicist, prDataBaseType, prTypePost,
                    prFieldOrdemSeq) {
    // The side managers read on the context's own connection, where the host writes the employee
    // selection (TEMP_FILTRO_COLCON_REL is private to a connection).
    TModuloDosGerentes wModulo(DataModuleName());
    // Must run before the first creation below, because it sets the member pointers to null
    // without deleting anything. It also turns FCarregaTodos off, which is switched on again right
    // after.
    TRHCOLAB_CONTR::Inicializa();
    FCreateParaRateio = false;
    FCarregaTodos = true;
    FBuscaVerbas = true;
    // Both dates are made once here and only given new values later, so SetReferencia and SetDatas
    // can count on them being present.
    FPriDiaRef = new TDateTime_QEV(nullptr, 0, tdDataBrasil, DDMMYYYY_SEP);
    FUltDiaRef = new TDateTime_QEV(nullptr, 0, tdDataBrasil, DDMMYYYY_SEP);
    FInconsistenciasCalc = new TInconsistenciasCalc();
    FInconsistenciasCalc->Clear();
    FDAOServidor = TSQLMGR::CreateMgr(this);
    FApenasRateio = false;
    FSalApenasRateio = Currency();
    FLOpSaude = new TListaVerbasValOpSaudeCalculo();
    auto& reg = RegistroContextoCalc();
    // During construction an override of GetTipoRescisao in a derived class is not reachable, so
    // this manager is made for the type this class answers. AjustaRescisaoAoTipo exchanges it once
    // the object is complete.
    FDAORescisao = reg.CriaRescisao ? reg.CriaRescisao(this, GetTipoRescisao()) : nullptr;
    F_DAOAuxiliar = TSQLMGR::CreateMgr(this);
    FDAOReintegracao = Cria(reg.Reintegracao.Cria, this);
    FDAORescReintegracao = Cria(reg.RescReintegracao.Cria, this);
    FCacheSindicato = new TStringList(true);
    FCacheSindicato->SetSorted(true);
    FDAOSind = nullptr;
    FSLRatDepOpSaude = new TStringList();
    // Has to exist before CriaListasVerbas, which hands this pointer to every list.
    FDAOVerbas = TVerbasMGR::CreateMgr(this, false);
    CriaListasVerbas();
    FDAOEMP = TEmpCalc::CreateMgr(this, false);
    FDAOContratoInterm = TKRH_EMP_TINTERMITENTEMGR::CreateMgrFirst0(this, false);
    FDAOContratoIntermQH = TKRH_EMP_TINTERMITENTE_QHDIASMGR::CreateMgrFirst0(this, false);
    FDAOPrepFolhaNormal = TPrepFNMGR::CreateMgr(this, false, false);
    FDAOVerbaEmp = nullptr;
}

// To be called after construction and before Select_Calc: the new termination manager starts
// without the rows that CarregaDadosRescisao may have put in the old one. For trcNormal the
// manager from the constructor stays.
void TRHCOLAB_CONTR::AjustaRescisaoAoTipo() {
    auto& reg = RegistroContextoCalc();
    if (!reg.CriaRescisao || GetTipoRescisao() == trcNormal) return;
    TModuloDosGerentes wModulo(DataModuleName());
    Libera(FDAORescisao);
    FDAORescisao = reg.CriaRescisao(this, GetTipoRescisao());
}

// Only assigns, never deletes. On a context that already holds a load this would lose the
// pointers; FreeCalc is the way to drop a load.
bool TRHCOLAB_CONTR::Inicializa() {
    const bool wResult = TRH_COLCONMGR::Inicializa();
    FReferencia = FReferenciaGozoFer = FMesCalc = FAnoCalc = 0;
    FDAOFal = FDAOPEstab = FDAOSit = FDAOFer = nullptr;
    FDAODep = nullptr;
    FDAOFeriados = nullptr;
    FDAOConCon_MVinc = nullptr;
    FDAOQHDias = FDAOQHDiasHN = nullptr;
    FDAOSalHorEsp = nullptr;
    FDAOItinerarios = FDAOConvRefeicao = FDAOApValeTrans = FDAOApValeRef = FDAOBasesTransf = nullptr;
    FDAOSalariosMes = nullptr;
    FDAOConvSaude = FDAOConvSaudeFormula = nullptr;
    FDAOServidor = nullptr;
    FDAOEstabilidades = nullptr;
    FDAOFeriEmp = nullptr;
    FParser = nullptr;
    FInconsistenciasCalc = nullptr;
    FDAOFerRef = nullptr;
    FDAOEMPMesAnt = nullptr;
    FDAOFaixasSaude = FDAOReducaoSalario = FDaoReducaoEstab = nullptr;
    FDAORHFFGTSGPS = nullptr;
    FDAOLancPrevComp = nullptr;
    FCarregaTodos = FHomologaNet = FNaoMudarSalario = false;
    FSelectCount.clear();
    return wResult;
}

// The seven lists hold the same FDAOVerbas pointer, so they must be rebuilt whenever that manager
// is replaced, as SetDAOVerbasParaRateio does.
void TRHCOLAB_CONTR::CriaListasVerbas() {
    FVerbas = new TVerbasCalc(this, FDAOVerbas);
    FVerbasOutras = new TVerbasCalc(this, FDAOVerbas);
    FVerbasNao = new TVerbasCalc(this, FDAOVerbas);
    FVerbasNaoCons = new TVerbasCalc(this, FDAOVerbas);
    FVerbasEspeciais = new TVerbasCalc(this, FDAOVerbas);
    FVerbasManuais = new TVerbasCalc(this, FDAOVerbas);
    FVerbasPropResc = new TVerbasCalc(this, FDAOVerbas);
}

void TRHCOLAB_CONTR::LiberaListasVerbas() {
    Libera(FVerbas);
    Libera(FVerbasOutras);
    Libera(FVerbasNao);
    Libera(FVerbasNaoCons);
    Libera(FVerbasEspeciais);
    Libera(FVerbasManuais);
    Libera(FVerbasPropResc);
}

// Deletes what belongs to a single load and nulls each pointer. The managers made in the
// constructor, such as FDAOEMP and FDAORescisao, are kept and simply queried again by the next
// load.
void TRHCOLAB_CONTR::FreeCalc() {
    Libera(FDAOReembolso);
    Libera(FDaoReembolsoDep);
    Libera(FDaoVerbasReembolso);
    Libera(FDAOFal);
    Libera(FDAOItinerarios);
    Libera(FDAOConvRefeicao);
    Libera(FDAOApValeTrans);
    Libera(FDAOApValeRef);
    Libera(FDAOBasesTransf);
    Libera(FDAOSalariosMes);
    Libera(FDAOSalHorEsp);
    Libera(FDAOPEstab);
    Libera(FDAOSit);
    Libera(FDAOFer);
    Libera(FDAOFerRef);
    Libera(FDAODep);
    Libera(FDAOFeriados);
    Libera(FDAOConCon_MVinc);
    Libera(FDAOQHDias);
    Libera(FDAOQHDiasHN);
    Libera(FDAOConvSaude);
    Libera(FDAOConvSaudeFormula);
    Libera(FDAOEstabilidades);
    if (FParser) {
        auto& reg = RegistroContextoCalc();
        // With no NomeClasseParser registered the name is empty, does not match the exception
        // below, and the parser is released.
        const std::string wClasse = reg.NomeClasseParser ? reg.NomeClasseParser(FParser) : "";
        // The annual configurable consultation keeps its parser across loads.
        if (!SameText(wClasse, "TIntCalc_AnualConf")) {
            if (reg.LiberaParser) reg.LiberaParser(FParser);
            // Cleared even when no release function is registered, so that SetReferencia and
            // VinculaParser no longer reach this parser.
            FParser = nullptr;
        }
    }
    Libera(FDAOFeriEmp);
    Libera(FDAOEMPMesAnt);
    Libera(FDAOFaixasSaude);
    Libera(FDAOReducaoSalario);
    Libera(FDaoReducaoEstab);
    Libera(FDAORHFFGTSGPS);
    Libera(FDAOLancPrevComp);
}

TRHCOLAB_CONTR::~TRHCOLAB_CONTR() {
    FreeCalc();
    Libera(FDAOVerbaEmp);
    Libera(FInconsistenciasCalc);
    Libera(FPriDiaRef);
    Libera(FUltDiaRef);
    Libera(FDAOServidor);
    Libera(FLOpSaude);
    Libera(FDAORescisao);
    Libera(F_DAOAuxiliar);
    Libera(FDAOReintegracao);
    Libera(FDAORescReintegracao);
    // Only nulled here, as in Select_Calc, where it is reset together with FCacheSindicato.
    FDAOSind = nullptr;
    Libera(FCacheSindicato);
    Libera(FSLRatDepOpSaude);
    // After SetDAOVerbasParaRateio the pay item manager belongs to the caller, so it must not be
    // deleted here.
    if (!FCreateParaRateio) Libera(FDAOVerbas);
    LiberaListasVerbas();
    Libera(FDAOEMP);
    Libera(FDAOContratoInterm);
    Libera(FDAOContratoIntermQH);
}

// Makes the context work on the caller's pay item manager. The lists go first because they hold
// the old pointer, and are then rebuilt on the new one. The caller keeps ownership and must keep
// the manager alive as long as this context uses it.
void TRHCOLAB_CONTR::SetDAOVerbasParaRateio(TVerbasMGR* prDAOVerbas) {
    FCreateParaRateio = true;
    LiberaListasVerbas();
    Libera(FDAOVerbas);
    FDAOVerbas = prDAOVerbas;
    CriaListasVerbas();
}

// Select_Calc calls this when it receives no parser, so a context that loads without passing one
// needs its own version.
TParserFormulaQEV* TRHCOLAB_CONTR::GetParser() {
    // The runtime's answer to a call of an abstract method.
    throw EAbstractError("Abstract error: GetParser");
}

// ---------------------------------------------------------------- competence and dates

void TRHCOLAB_CONTR::SetReferencia(int prRef) {
    // The competence is a yyyymm number that is cut by position: 202403 gives month 3, year 2024,
    // first day 01/03/2024 and last day 31/03/2024. A part that is not numeric becomes 0 in
    // FMesCalc or FAnoCalc.
    FReferencia = prRef;
    const std::string wRef = IntToStr(prRef);
    FMesCalc = StrToIntDef(Copy(wRef, 5, 2), 0);
    FAnoCalc = StrToIntDef(Copy(wRef, 1, 4), 0);
    FPriDiaRef->SetData("01/" + Copy(wRef, 5, 2) + "/" + Copy(wRef, 1, 4), DDMMYYYY_SEP);
    FUltDiaRef->SetData(FPriDiaRef->GetUltimoDia());
    auto& reg = RegistroContextoCalc();
    // A parser kept from an earlier load has to follow the new competence; on a first load there
    // is none yet.
    if (FParser && reg.SetReferenciaParser) reg.SetReferenciaParser(FParser, FReferencia);
}

// The overloads change only the period's two days. FReferencia, FMesCalc and FAnoCalc keep their
// values, and the next SetReferencia overwrites the days again.
void TRHCOLAB_CONTR::SetDatas(const std::string& prDataIni, const std::string& prDataFim) {
    FPriDiaRef->SetData(prDataIni, DDMMYYYY_SEP);
    FUltDiaRef->SetData(prDataFim, DDMMYYYY_SEP);
}

// Copies the dates' values, so the caller's objects stay its own and may be freed afterwards.
void TRHCOLAB_CONTR::SetDatas(TDateTime_QEV* prDataIni, TDateTime_QEV* prDataFim) {
    FPriDiaRef->SetData(prDataIni->GetData());
    FUltDiaRef->SetData(prDataFim->GetData());
}

void TRHCOLAB_CONTR::SetDatas(TDateTime prDataIni, TDateTime prDataFim) {
    FPriDiaRef->SetData(prDataIni);
    FUltDiaRef->SetData(prDataFim);
}

// ---------------------------------------------------------------- loads of the side data

void TRHCOLAB_CONTR::Select_EmpCalc(const std::string& prEmpresa, int prReferencia) {
    FDAOEMP->SelectCalc(prEmpresa, prReferencia);
}

// Needs the manager that Select_Calc makes just before calling this; until then the pointer is
// null, unlike FDAOEMP, which exists from construction.
void TRHCOLAB_CONTR::Select_EmpCalcMesAnt(const std::string& prEmpresa, int prReferencia) {
    FDAOEMPMesAnt->SelectCalc(prEmpresa, prReferencia);
}

// Like the other CarregaDados methods, does nothing when the manager is null or its load function
// is not registered, so an absent subject does not stop the calculation.
void TRHCOLAB_CONTR::CarregaDadosRescisao(const std::string& prEmpresa, const std::string& prColaborador,
                                          int prReferencia) {
    auto& reg = RegistroContextoCalc();
    if (FDAORescisao && reg.SelectRescisao) reg.SelectRescisao(FDAORescisao, prEmpresa, prColaborador, prReferencia, false);
}

void TRHCOLAB_CONTR::CarregaDadosReintegracao(const std::string& prEmpresa, const std::string& prColaborador,
                                              int prReferencia) {
    auto& reg = RegistroContextoCalc();
    if (FDAOReintegracao && reg.Reintegracao.Carrega)
        reg.Reintegracao.Carrega(FDAOReintegracao, prEmpresa, prColaborador, prReferencia);
}

void TRHCOLAB_CONTR::CarregaDadosRescReintegracao(const std::string& prEmpresa, const std::string& prColaborador,
                                                  int prReferencia) {
    auto& reg = RegistroContextoCalc();
    if (FDAORescReintegracao && reg.RescReintegracao.Carrega)
        reg.RescReintegracao.Carrega(FDAORescReintegracao, prEmpresa, prColaborador, prReferencia);
}

// Despite the parameter names, Select_Calc passes two full dates here, the period's first and last
// day as month-first text.
void TRHCOLAB_CONTR::CarregaDadosSituacao(const std::string& prEmpresa, const std::string& prColaborador,
                                          const std::string& prRefIni, const std::string& prRefFim) {
    auto& reg = RegistroContextoCalc();
    if (FDAOSit && reg.SelectSitRef) reg.SelectSitRef(FDAOSit, prEmpresa, prColaborador, prRefIni, prRefFim);
}

// Here the two limits are yyyymm months, the window that GetJanelaFaltas works out, and not dates
// as in CarregaDadosSituacao.
void TRHCOLAB_CONTR::CarregaDadosFaltas(const std::string& prEmpresa, const std::string& prColaborador,
                                        const std::string& prRefIni, const std::string& prRefFim) {
    auto& reg = RegistroContextoCalc();
    if (FDAOFal && reg.SelectFalRef) reg.SelectFalRef(FDAOFal, prEmpresa, prColaborador, prRefIni, prRefFim);
}

void TRHCOLAB_CONTR::CarregaDadosFeriasRef(const std::string& prEmp, const std::string& prCol, int prRef) {
    auto& reg = RegistroContextoCalc();
    if (FDAOFerRef && reg.FeriasRef.Carrega) reg.FeriasRef.Carrega(FDAOFerRef, prEmp, prCol, prRef);
}

// Answers the first and last month, as yyyymm text, whose absences count for prRef. It needs the
// contracts and FDAOEMP loaded: the closing day is that of the company in the current contract
// row, and the search moves FDAOEMP to that company.
void TRHCOLAB_CONTR::GetJanelaFaltas(int prRef, std::string& prRefIni, std::string& prRefFim) {
    int wFecha = 0;
    bool wAchou = false;
    if (Active() && !Eof() && FDAOEMP->Active() && !FDAOEMP->IsEmpty()) {
        wAchou = FDAOEMP->SearchKey("BDCODEMP", {Variant(int(FN("BDCODEMP").AsInteger()))});
        if (wAchou) wFecha = FDAOEMP->GetFechaMesEmp();
    }
    // Without a company row, or with a closing day outside 1 to 29, the window runs from the month
    // before the period's first day to the month of its last day: 202402 to 202403 for March 2024.
    if (!wAchou || wFecha < 1 || wFecha >= 30) {
        prRefIni = IntToStr(TDateTime_QEV::GetAnoMes(FPriDiaRef->GetDecMes(1)));
        prRefFim = IntToStr(TDateTime_QEV::GetAnoMes(FUltDiaRef->GetData()));
        return;
    }
    // Start: the day after the closing day of the month before the competence of the side data
    // (the month's last day when it is shorter); end: the closing day of the competence.
    const int wRefAnt = TDateTime_QEV::GetAddMesRef(RetornaReferencia(prRef), -1);
    const TDateTime wUltAnt = TDateTime_QEV::GetDataUltimoDia(nullptr, wRefAnt);
    // When RetornaReferencia leaves 202403 unchanged, closing day 20 gives 20/02/2024, then 21/02,
    // so the window starts in 202402. Closing day 29 is not below February's 29 days, so the last
    // day is taken, the next day is 01/03 and the window starts in 202403. Capping also keeps
    // EncodeDate from receiving a day the month lacks.
    TDateTime wIni = wFecha < DayOf(wUltAnt) ? EncodeDate(wRefAnt / 100, wRefAnt % 100, wFecha) : wUltAnt;
    wIni = IncDay(wIni, 1);
    prRefIni = IntToStr(TDateTime_QEV::GetAnoMes(wIni));
    const TDateTime wUlt = TDateTime_QEV::GetDataUltimoDia(nullptr, prRef);
    const TDateTime wFim = wFecha < DayOf(wUlt) ? EncodeDate(prRef / 100, prRef % 100, wFecha) : wUlt;
    prRefFim = IntToStr(TDateTime_QEV::GetAnoMes(wFim));
}

void TRHCOLAB_CONTR::VinculaParser() {
    auto& reg = RegistroContextoCalc();
    if (FParser && reg.VinculaParser) reg.VinculaParser(FParser, this);
}

// Loads the contracts and their side data for one competence. FHomologaNet and FApenasRateio skip
// many of the queries, yet the managers are still made, so code that reads them must expect
// datasets that were never opened. Passing prParser skips FreeCalc: objects of the earlier load
// then stay alive and only their pointers are replaced.
void TRHCOLAB_CONTR::Select_Calc(TComponent* prOwner, int prRef, const std::string& prCodEmp,
                                 const std::string& prCodCol, const std::string& prCodSin, const std::string& prCodCla,
                                 const std::string& prCodFuc, const std::string& prCodCusto, TTabelasCalculo* prTabCalc,
                                 TParCalculo* prFiltroCalc, const std::string& prDataIni, const std::string&,
                                 bool prApenasColaboradores, bool prAdiantSalarialGeral, TParserFormulaQEV* prParser,
                                 int prTipoCalc) {
    auto& reg = RegistroContextoCalc();
    // Every manager made for this load, and the parser's, reads where the selection is.
    TModuloDosGerentes wModulo(DataModuleName());
    ++FSelectCalcs;   // what was loaded for an earlier competence is loaded again
    // 1-3
    if (!prParser) FreeCalc();
    FSelectCount.clear();
    if (prTabCalc) {
        // The caller's own structure is changed: whatever it had in these flags is overwritten
        // before the contract query reads them.
        prTabCalc->wColcon = prTabCalc->wColcon_vinc = prTabCalc->wCol_vinc = prTabCalc->wColcon_calc = 1;
        prTabCalc->wColcon_fgtsgps = prTabCalc->wColcon_mvinc = prTabCalc->wCol_adm = prTabCalc->wCol_calc = 1;
        prTabCalc->wColCon_dia = 1;
    }
    // The cache outlives a load, so it is emptied here, and FDAOSind with it.
    FCacheSindicato->Clear();
    FDAOSind = nullptr;
    // 4-6
    SetReferencia(prRef);
    SetCompentencia(prRef);
    TDateTime wDataIni;
    if (!Trim(prDataIni).empty()) {
        // A start date that cannot be read is treated like a missing one: the default date goes to
        // the contract query and the load carries on.
        try {
            wDataIni = TDateTime_QEV::GetDateTime(nullptr, prDataIni);
        } catch (const std::exception&) {
            wDataIni = TDateTime();
        }
    }
    Select_Sp_ColCon(FReferencia, prCodEmp, prCodCol, prCodSin, prCodCla, prCodFuc, prCodCusto, prTabCalc,
                     prFiltroCalc, tcTodosFuncionarios, prApenasColaboradores, prAdiantSalarialGeral, wDataIni);
    // The contracts were selected for prRef itself; from here on FReferencia and the period's days
    // follow RetornaReferencia(prRef). Where the two differ, the loads that take prRef directly
    // (SelectPrepEstab, GetJanelaFaltas and SelectAllVerbas) stay on the competence asked for, so
    // the two must not be swapped.
    SetReferencia(RetornaReferencia(prRef));
    // 7: references of an earlier load are dropped (their objects stay owned by the context).
    FDAOSit = FDAOFer = FDAOFerRef = nullptr;
    FDAODep = nullptr;
    FDAOFeriados = nullptr;
    FDAOFal = FDAOItinerarios = FDAOConvRefeicao = FDAOApValeTrans = FDAOApValeRef = FDAOBasesTransf = nullptr;
    FDAOSalariosMes = nullptr;
    FDAOSalHorEsp = nullptr;
    FDAOQHDias = FDAOQHDiasHN = FDAOConvSaude = FDAOConvSaudeFormula = nullptr;
    // These lists last as long as the context, so the previous load's items have to be removed.
    for (TVerbasCalc* l : {FVerbas, FVerbasOutras, FVerbasNao, FVerbasNaoCons, FVerbasEspeciais, FVerbasManuais,
                           FVerbasPropResc})
        l->Clear();
    FDAOFaixasSaude = FDAOReducaoSalario = FDaoReducaoEstab = nullptr;
    FDAORHFFGTSGPS = nullptr;
    FDAOLancPrevComp = nullptr;
    // 8
    if (FCarregaTodos) {
        // These three managers come from the constructor and are only queried again, which is why
        // no creation precedes them.
        CarregaDadosRescisao(prCodEmp, prCodCol, FReferencia);
        CarregaDadosReintegracao(prCodEmp, prCodCol, FReferencia);
        CarregaDadosRescReintegracao(prCodEmp, prCodCol, FReferencia);
    }
    // 9-10
    FDAOPEstab = Cria(reg.CriaPrepEstab, this);
    if (FDAOPEstab && !FHomologaNet && !FApenasRateio && reg.SelectPrepEstab)
        reg.SelectPrepEstab(FDAOPEstab, prCodEmp, prCodCol, prCodSin, prRef, GetTipoRescisao());
    FDAOEstabilidades = Cria(reg.CriaEstabilidade, this);
    // 11-15
    if (FCarregaTodos) {
        FDAOSit = Cria(reg.CriaSituacoes, this);
        CarregaDadosSituacao(prCodEmp, prCodCol, FPriDiaRef->GetParseToStr(MMDDYYYY_SEP),
                             FUltDiaRef->GetParseToStr(MMDDYYYY_SEP));
        FDAOFer = Cria(reg.Ferias.Cria, this);
        if (FDAOFer && reg.Ferias.Carrega) reg.Ferias.Carrega(FDAOFer, prCodEmp, prCodCol, FReferencia);
        FDAOFerRef = Cria(reg.FeriasRef.Cria, this);
        if (!FHomologaNet) CarregaDadosFeriasRef(prCodEmp, prCodCol, FReferencia);
        FDAODep = TDependentesColMGR::CreateMgrFirst0(this, false);
        FDAODep->SelectCalculo_Ind(prCodEmp, prCodCol, FReferencia);
        FDAOFeriados = TFeriadosMGR::CreateMgr(this, false);
    }
    // 16
    Select_EmpCalc(prCodEmp, FReferencia);
    FDAOEMPMesAnt = TEmpCalc::CreateMgr(this, false);
    // The month before may lie in another year: 202401 asks for 202312.
    if (!FApenasRateio) Select_EmpCalcMesAnt(prCodEmp, TDateTime_QEV::GetAddMesRef(FReferencia, -1));
    // 17
    FDAOConCon_MVinc = TRHF_COLCON_MVINCMGR::CreateMgrFirst0(this, false);
    if (!FHomologaNet) FDAOConCon_MVinc->Select_Calc_Separado(prCodEmp, prCodCol, FReferencia, prTipoCalc);
    if (FCarregaTodos) {
        FDAOFal = Cria(reg.CriaFaltas, this);
        std::string wRefIniFaltas, wRefFimFaltas;
        // Depends on the contract query and on Select_EmpCalc above; run earlier, it would find no
        // closing day and fall back to the default window.
        GetJanelaFaltas(prRef, wRefIniFaltas, wRefFimFaltas);
        carregaReembolso(prCodEmp, prCodCol, FReferencia);
        // Shared switch for the voucher, transfer base, special hourly wage and company holiday
        // queries below.
        const bool wVales = !FHomologaNet && !FApenasRateio;
        FDAOItinerarios = Cria(reg.Itinerarios.Cria, this);
        if (FDAOItinerarios && wVales && reg.Itinerarios.Carrega)
            reg.Itinerarios.Carrega(FDAOItinerarios, prCodEmp, prCodCol, FReferencia);
        FDAOConvRefeicao = Cria(reg.ConvRefeicao.Cria, this);
        if (FDAOConvRefeicao && wVales && reg.ConvRefeicao.Carrega)
            reg.ConvRefeicao.Carrega(FDAOConvRefeicao, prCodEmp, prCodCol, FReferencia);
        FDAOApValeTrans = CriaDAOSQL(this);
        FDAOApValeRef = CriaDAOSQL(this);
        FDAOBasesTransf = CriaDAOSQL(this);
        if (wVales) {
            // One statement builder serves both voucher datasets; its last argument, 0 or 1, tells
            // them apart.
            FDAOApValeTrans->CommandText(GetSQLApuracao(prCodEmp, prCodCol, FReferencia, 0), 0);
            FDAOApValeRef->CommandText(GetSQLApuracao(prCodEmp, prCodCol, FReferencia, 1), 0);
            FDAOBasesTransf->CommandText(GetSQLBasesTransf(prCodEmp, prCodCol, FReferencia), 0);
        }
        // The salary of every day of the month, for the salary names of the tax formulas.
        FDAOSalariosMes = CriaDAOSQL(this);
        FDAOSalariosMes->CommandText(GetSQLSalariosMes(prCodEmp, prCodCol, FReferencia), 0);
        if (!FApenasRateio) {
            CarregaDadosFaltas(prCodEmp, prCodCol, wRefIniFaltas, wRefFimFaltas);
            // Holidays are read one month past the absence window: for 202402 to 202403 they cover
            // 202402 to 202404.
            FDAOFeriados->SelectFer(StrToInt(wRefIniFaltas),
                                    TDateTime_QEV::GetAddMesRef(StrToInt(wRefFimFaltas), 1));
        }
        FDAOSalHorEsp = TColSHEMGR::CreateMgrFirst0(this, false);
        if (wVales) {
            // The choice of query hangs on the owner's class name, so renaming one of these three
            // classes would silently switch it to the ordinary select. A null owner also gets the
            // ordinary one.
            const std::string wDono = prOwner ? prOwner->ClassName() : "";
            if (SameText(wDono, "TfrCalculoIndividualFolhaComp") || SameText(wDono, "TfrCalculoGeralFolhaComp") ||
                SameText(wDono, "TCalculo_FolhaComplementarAgrupado"))
                FDAOSalHorEsp->Select_Calculo_Complementar(prCodEmp, prCodCol, FReferencia);
            else
                FDAOSalHorEsp->Select_Calculo(prCodEmp, prCodCol, FReferencia);
        }
        FDAOFeriEmp = TKRHF_BASE_TFERIEMPMGR::CreateMgr(this, false);
        if (wVales) {
            std::string wWhere;
            AddCondWhere(wWhere, prCodEmp);
            FDAOFeriEmp->CommandText("select * from KRHF_BASE_TFERIEMP " + wWhere + " order by BDCODEMP, BDDIAMESFES", 0);
        }
        FDAOQHDias = Cria(reg.CriaQHDias, this);
        FDAOQHDiasHN = Cria(reg.CriaQHDias, this);
        if (!FApenasRateio) {
            // The weekday schedules of the whole link history, then those of the links in force
            // taken from them (the database is asked once), and the links the absences' hours
            // need.
            if (FDAOQHDiasHN && reg.SelectQHDiasHN)
                reg.SelectQHDiasHN(FDAOQHDiasHN, prCodEmp, prCodCol, FReferencia, -1);
            TDAOFactory* wHistorico = FDAOQHDiasHN && reg.SelectQHDiasHN ? FDAOQHDiasHN : nullptr;
            // The direct query runs only when the schedules could not be taken from the history,
            // that is, when the history or its function is absent or the function answers false.
            if (FDAOQHDias &&
                !(wHistorico && reg.QHDiasDoHistorico &&
                  reg.QHDiasDoHistorico(FDAOQHDias, wHistorico, prCodEmp, prCodCol, FReferencia)) &&
                reg.SelectQHDias)
                reg.SelectQHDias(FDAOQHDias, prCodEmp, prCodCol, FReferencia, -1);
            if (FDAOFal && reg.CarregaHorasQuadroFaltas)
                reg.CarregaHorasQuadroFaltas(FDAOFal, prCodEmp, prCodCol, wHistorico);
        }
        // Fills the manager that the seven lists share. Clearing FBuscaVerbas keeps whatever it
        // already holds.
        if (!FHomologaNet && FBuscaVerbas) FDAOVerbas->SelectAllVerbas(prRef);
        FDAOConvSaude = Cria(reg.ConvSaude.Cria, this);
        if (FDAOConvSaude && !FHomologaNet && reg.ConvSaude.Carrega)
            reg.ConvSaude.Carrega(FDAOConvSaude, prCodEmp, prCodCol, FReferencia);
        // Made from the same slot as FDAOConvSaude but kept apart, because each dataset holds the
        // result of its own query.
        FDAOConvSaudeFormula = Cria(reg.ConvSaude.Cria, this);
        if (FDAOConvSaudeFormula && !FHomologaNet && reg.SelectConvSaudeFormula)
            reg.SelectConvSaudeFormula(FDAOConvSaudeFormula, prCodEmp, prCodCol, FReferencia);
        if (!FApenasRateio) {
            // Intermittent contracts are matched by the period's days and not by the yyyymm
            // competence.
            FDAOContratoInterm->Select_Calculo(prCodEmp, prCodCol, FPriDiaRef->GetData(), FUltDiaRef->GetData(), 0);
            FDAOContratoIntermQH->Select_Calculo(prCodEmp, prCodCol, FPriDiaRef->GetData(), FUltDiaRef->GetData(), 0);
        }
        FDAORHFFGTSGPS = TRHF_COLCON_FGTSGPSMGR::CreateMgr(this, false);
        FDAOFaixasSaude = Cria(reg.CriaFaixasSaude, this);
        if (FDAOFaixasSaude && !FApenasRateio && reg.SelectFaixasSaude)
            reg.SelectFaixasSaude(FDAOFaixasSaude, prCodEmp, FReferencia);
        FDAOReducaoSalario = Cria(reg.CriaReducao, this);
        if (FDAOReducaoSalario && !FApenasRateio && reg.SelectReducao)
            reg.SelectReducao(FDAOReducaoSalario, prCodEmp, prCodCol, FPriDiaRef->GetData(), FUltDiaRef->GetData());
        // Only made here: unlike FDAOReducaoSalario just above, it is not given a query in this
        // method.
        FDaoReducaoEstab = Cria(reg.CriaReducao, this);
    }
    // 18-19
    FDAOLancPrevComp = Cria(reg.LancPrevComp.Cria, this);
    if (FDAOLancPrevComp && reg.LancPrevComp.Carrega)
        reg.LancPrevComp.Carrega(FDAOLancPrevComp, prCodEmp, prCodCol, FReferencia);
    // Runs whatever the switches say, on a manager that lasts as long as the context.
    FDAOPrepFolhaNormal->Select_Calculo_Prop(prCodEmp, prCodCol, FReferencia, 0);
    // 20-23
    CreateDaoFactoriesAntesParser(this, prCodEmp, prCodCol, FReferencia, FPriDiaRef, FUltDiaRef, prFiltroCalc);
    // GetParser runs after CreateDaoFactoriesAntesParser, so a derived context can prepare there
    // what its parser needs. CreateDaoFactories comes once FParser is set and may use it.
    if (!prParser) prParser = GetParser();
    FParser = prParser;
    CreateDaoFactories(this, prCodEmp, prCodCol, FReferencia, FPriDiaRef, FUltDiaRef, prFiltroCalc);
    // Comes last so that the parser is tied to a context whose managers have been replaced and
    // loaded.
    VinculaParser();
}

}  // namespace ondrel
