#include "parser/uParserRH.h"

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "core/uPaletaComponentes_RH.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uCalcGps.h"
#include "parser/uParserRH_Interno.h"
#include "parser/uUtilPonto_Mirto.h"

namespace ondrel {

namespace {

const char* const kConsultaAnual = "TfrFiltroConsultaAnualConfiguravel";

}  // namespace

// ---------------------------------------------------------------- the function table

const TTabelaNomes& TabelaFuncoesRH() {
    // Names as the formulas write them; letter case is ignored and the first registration of a
    // name answers.
    static const TTabelaNomes t({
        // contract and employee data
        {"contemcodigo", nfContemCodigo},
        {"intermitente", nfIntermitente},
        {"estadocivil", nfEstadoCivil},
        {"masculino", nfMasculino},
        {"feminino", nfFeminino},
        {"dependentemenor", nfDependenteMenor},
        {"valorprevprivada", nfValorPrevPrivada},
        {"valorprevprivada13", nfValorPrevPrivada13},
        {"valorverbaoutra", nfValorVerbaOutra},
        {"datanascimento", nfDataNascimento},
        {"montadatacalculo", nfMontaDataCalculo},
        {"DependenteMenorMeses", nfDependenteMenorMeses},
        {"TemDependenteMenorMeses", nfTemDependenteMenorMeses},
        {"TemDependenteMenorAnos", nfTemDependenteMenorAnos},
        {"aulista", nfAulista},
        // situations
        {"afastamento", nfAfastamento},
        {"reffimsit", nfRefFimSit},
        // absences
        {"faltasemhorasnaojust", nfFaltasEmHorasNaoJust},
        {"faltasemhorasjust", nfFaltasEmHorasJust},
        {"horafaljust", nfHoraFalJust},
        {"horafalnaojust", nfHoraFalNaoJust},
        {"horafalnaojustindev", nfHoraFalNaoJustIndev},
        {"diasfaljust", nfDiasFalJust},
        {"diasfalnaojust", nfDiasFalNaoJust},
        {"diasfalnaojustindev", nfDiasFalNaoJustIndev},
        {"diasfalsusp", nfDiasFalSusp},
        {"qtdhorasfaltasquadro", nfQtdHorasFaltasQuadro},
        {"qtdhorasfaltasquadroindev", nfQtdHorasFaltasQuadroIndev},
        {"descontarfaltasdiashoras", nfDescontarFaltasDiasHoras},
        {"diasfaljustpa", nfDiasFalJustPA},
        {"diasfalnaojustpa", nfDiasFalNaoJustPA},
        {"diasfaldsrnaojust", nfDiasFalDSRNaoJust},
        {"diasfaldsrnaojustindev", nfDiasFalDSRNaoJustIndev},
        {"horasfaldsrnaojust", nfHorasFalDSRNaoJust},
        {"horasfaldsrnaojustindev", nfHorasFalDSRNaoJustIndev},
        {"faldsrsusp", nfFalDSRSusp},
        {"diasfolga", nfDiasFolga},
        {"diasfaltasnjperiodo", nfDiasFaltasNJPeriodo},
        {"diasfalsuspperiodo", nfDiasFalSuspPeriodo},
        {"diasfaltasjperiodo", nfDiasFaltasJPeriodo},
        {"totalfaltasnaojustdias", nfTotalFaltasNaoJustDias},
        {"totalfaltasjustdias", nfTotalFaltasJustDias},
        // notice
        {"indiceavprev", nfIndiceAvPrev},
        // vacation days
        {"diaslicremmes", nfDiasLicRemMes},
        {"diasfer", nfDiasFer},
        {"diasab", nfDiasAb},
        {"diasabmes", nfDiasAbMes},
        {"diasfermes", nfDiasFerMes},
        {"diasabdobromes", nfDiasAbDobroMes},
        {"qtdperaquis", nfQtdPerAquis},
        {"diasferdobromes", nfDiasFerDobroMes},
        {"percumterco", nfPercUmTerco},
        {"diasacferi", nfDiasAcFeri},
        {"diasacferimes", nfDiasAcFeriMes},
        // situation days; "diascarenciasit" stands twice, its first registration answers
        {"diassit", nfDiasSit},
        {"diascarenciasit", nfDiasCarenciaSit},
        {"diascarenciasitmes", nfDiasCarenciaSitMes},
        {"diascarenciasitsal", nfDiasCarenciaSitSal},
        {"diascarenciasitmessal", nfDiasCarenciaSitMesSal},
        {"diascarenciasitdsrmes", nfDiasCarenciaSitDSRMes},
        {"diassitmes", nfDiasSitMes},
        {"diassitmat", nfDiasSitMat},
        {"diassitmatemp", nfDiasSitMatEmp},
        {"diassitmatempmes", nfDiasSitMatEmpMes},
        {"diassitpromatemp", nfDiasSitProMatEmp},
        {"diassitpromatempmes", nfDiasSitProMatEmpMes},
        {"diassitmatmes", nfDiasSitMatMes},
        {"diassitauxdoe", nfDiasSitAuxDoe},
        {"diassitauxdoe15dias", nfDiasSitAuxDoe15},
        {"diassitauxdoeatestado", nfDiasSitAuxDoeAtestado},
        {"diassitdoereltrab", nfDiasSitDoeRelTrab},
        {"diassitacitra", nfDiasSitAciTrab},
        {"diassitacitra15dias", nfDiasSitAciTrab15},
        {"diassitacitraatestado", nfDiasSitAciTrabAtestado},
        {"diassitservmil", nfDiasSitServMil},
        {"diassitapoinval", nfDiasSitApoInval},
        {"diassitmandsind", nfDiasSitMandSind},
        {"diassitlicsemvenc", nfDiasSitLicSemVenc},
        {"diassitoutras", nfDiasSitOutras},
        {"diassitlicenremun", nfDiasSitLicenRemun},
        {"diassitcovid19", nfDiasSitCovid19},
        {"diascarenciasit", nfDiasCarenciaSitDSR},
        // notice, contributions, floor wage, social-security values and seniority
        {"diasavisoprevio", nfDiasAvisoPrevio},
        {"pisosalarial", nfPisoSalarial},
        {"PercLimiDescPar", nfPercLimiDescPar},
        {"PercGorj", nfPercGorj},
        {"VALSALMAT", nfValSalMat},
        {"VALSALFAM", nfValSalFam},
        {"VALSEGURADOS", nfValSegurados},
        {"VALSEGURADOSPROLAB", nfValSeguradosProLab},
        {"VALSEGURADOSTERC", nfValSeguradosTerc},
        {"VALINSSPATCOL", nfValInssPatCol},
        {"VALINSSPATPRO", nfValInssPatPro},
        {"VALINSSPATTERC", nfValInssPatTerc},
        {"VALRATAPO", nfValRatApo},
        {"VALRAT", nfValRat},
        {"VALTERC", nfValTerc},
        {"VALTERCOUTROS", nfValTercOutros},
        {"VALBCINSS", nfValBcInss},
        {"VALNOTAFISCAL", nfValNotaFiscal},
        {"idade", nfIdade},
        {"tempoadic", nfTempoAdic},
        {"temposerv", nfTempoServ},
        {"temposervdias", nfTempoServDias},
        {"temposervmeses", nfTempoServMeses},
        {"anosdecorridos", nfAnosDecorridos},
        {"tempofunc", nfTempoFunc},
        // health plans
        {"valplanofaixasaude", nfValPlanoFaixaSaude},
        {"valplanofaixasaudedep", nfValPlanoFaixaSaudeDep},
        {"VALPLANOSAUDECONVTIT", nfValPlanoSaudeConvTit},
        {"VALPLANOSAUDECONVDEP", nfValPlanoSaudeConvDep},
        {"VALCOPARTCONVTIT", nfValCoPartConvTit},
        {"VALCOPARTCONVDEP", nfValCoPartConvDep},
        {"VALPLANOSAUDETIT", nfValPlanoSaudeTit},
        {"VALPLANOSAUDEDEP", nfValPlanoSaudeDep},
        {"VALCOPARTTIT", nfValCoPartTit},
        {"VALCOPARTDEP", nfValCoPartDep},
        {"VALCOPARTTIPOCONVDEP", nfValCoPartTipoConvDep},
        {"VALCOPARTTIPOCONVTIT", nfValCoPartTipoConvTit},
        {"VALPLANOSAUDETIPOCONVDEP", nfValPlanoSaudeTipoConvDep},
        {"VALPLANOSAUDETIPOCONVTIT", nfValPlanoSaudeTipoConvTit},
        // vouchers
        {"valtrans", nfValTrans},
        {"valref", nfValRef},
        {"valrefdia", nfValRefDia},
        // day counts, intermittent work and night hours
        {"qtddiassemanaquadro", nfQtdDiasSemanaQuadro},
        {"horastrab", nfHorasTrab},
        {"horastrabmes", nfHorasTrabMes},
        {"diasuteis", nfDiasUteis},
        {"diasuteismes", nfDiasUteisMes},
        {"diasuteissal", nfDiasUteisSal},
        {"feridiasuteisferiassal", nfFeriDiasUteisFeriasSal},
        {"diasuteisferiassal", nfDiasUteisFeriasSal},
        {"domferiassal", nfDomFeriasSal},
        {"sabferiassal", nfSabFeriasSal},
        {"sabfersal", nfSabFerSal},
        {"feridiasuteisferias", nfFeriDiasUteisFerias},
        {"diasuteisferias", nfDiasUteisFerias},
        {"domferias", nfDomFerias},
        {"sabferias", nfSabFerias},
        {"dom", nfDom},
        {"domfer", nfDomFer},
        {"dommes", nfDomMes},
        {"domsal", nfDomSal},
        {"ferimes", nfFeriMes},
        {"feridiasuteis", nfFeriDiasUteis},
        {"diasuteisintegral", nfDiasUteisIntegral},
        {"diasdsrintegral", nfDiasDSRIntegral},
        {"sab", nfSab},
        {"sabfer", nfSabFer},
        {"sabmes", nfSabMes},
        {"sabsal", nfSabSal},
        {"diassituteis", nfDiasSitUteis},
        {"diassituteis15", nfDiasSitUteis15},
        {"dsrdezivovizi", nfDSRDezivovizi},
        {"segmes", nfSegMes},
        {"seguteismes", nfSegUteisMes},
        {"termes", nfTerMes},
        {"teruteismes", nfTerUteisMes},
        {"quames", nfQuaMes},
        {"quauteismes", nfQuaUteisMes},
        {"quimes", nfQuiMes},
        {"quiuteismes", nfQuiUteisMes},
        {"sexmes", nfSexMes},
        {"sexuteismes", nfSexUteisMes},
        {"diassitsab", nfDiasSitSab},
        {"diassitsab15", nfDiasSitSab15},
        {"diassitdomferi", nfDiasSitDomFeri},
        {"diassitdomferi15", nfDiasSitDomFeri15},
        {"diassituteismes", nfDiasSitUteisMes},
        {"diassitsabmes", nfDiasSitSabMes},
        {"diassitdomferimes", nfDiasSitDomFeriMes},
        {"sabferifersit", nfSabFerIFerSit},
        {"sabferifersitsal", nfSabFerIFerSitSal},
        {"horastrabintermitente", nfHorasTrabIntermitente},
        {"diastrabintermitente", nfDiasTrabIntermitente},
        {"horasnottrabintermitente", nfHorasNotTrabIntermitente},
        {"HORASNOTURNASMES", nfHorasNoturnasMes},
        {"HORASNOTURNASMESPROP", nfHorasNoturnasMesProp},
        {"HORASNOTURNASSEMANA", nfHorasNoturnasSemana},
        {"HORASNOTURNASMES2", nfHorasNoturnasMes2},
        {"HORASNOTURNASSEMANA2", nfHorasNoturnasSemana2},
        {"QTDHORASNOTURNASMES", nfQtdHorasNoturnasMes},
        // union contribution and assistance fee
        {"contsind", nfContSind},
        {"contassistencial", nfContAssistencial},
    });
    return t;
}

// ---------------------------------------------------------------- life cycle

TParserFormulaRH::TParserFormulaRH(TComponent* AOwner)
    : TParserImpostoQEV(AOwner),
      FPriDiaRef(new TDateTime_QEV(this)),
      FUltDiaRef(new TDateTime_QEV(this)),
      FPerIni(new TDateTime_QEV(this)),
      FPerFim(new TDateTime_QEV(this)),
      FPerAquiIni(new TDateTime_QEV(this)),
      FPerAquiFim(new TDateTime_QEV(this)) {}

TParserFormulaRH::~TParserFormulaRH() {
    FreeAndNil(FCalculoGps);
    FVerbaAtual = nullptr;
    // The date objects are owned as components; the day-off lists by their holders.
}

void TParserFormulaRH::Clear() {
    TParserImpostoQEV::Clear();
    FPerIni->Clear();
    FPerFim->Clear();
    FVerbaAtual = nullptr;
}

void TParserFormulaRH::SetReferencia(int prReferencia) {
    TParserImpostoQEV::SetReferencia(prReferencia);
    const std::string wRef = IntToStr(prReferencia);
    if (wRef.size() < 6) return;
    FMesCalc = StrToInt(wRef.substr(4, 2));
    FAnoCalc = StrToInt(wRef.substr(0, 4));
    if (FMesCalc < 1 || FMesCalc > 12) return;
    FPriDiaRef->SetData(EncodeDate(FAnoCalc, FMesCalc, 1));
    FUltDiaRef->SetData(FPriDiaRef->GetUltimoDia());
}

TCALCGPS_OBJ* TParserFormulaRH::CriaObjCalcGps(TComponent* AOwner) { return new TCalculoGPS(AOwner); }

// ---------------------------------------------------------------- helpers

TEmpCalc* TParserFormulaRH::Emp() const { return static_cast<TEmpCalc*>(FDAOEmp); }

// 0 and 0 while the context stands on no row.
int TParserFormulaRH::GetCODEMP() const {
    return FColCon && FColCon->Active() && !FColCon->IsEmpty() && !FColCon->Eof() ? FColCon->GetCODEMP() : 0;
}
int TParserFormulaRH::GetCODCOL() const {
    return FColCon && FColCon->Active() && !FColCon->IsEmpty() && !FColCon->Eof() ? FColCon->GetCODCOL() : 0;
}

std::string TParserFormulaRH::GetCodVerbaAtu() const {
    if (!FVerbaAtual || FVerbaAtual->Verba() == 0) return std::string();
    return IntToStr(FVerbaAtual->Verba());
}

std::string TParserFormulaRH::GetCampoSQLColGPS() const { return StrTran(FColaboradores, "BDCODCOL", "FOLHA.BDCODCOL"); }

void TParserFormulaRH::FindEmpresa() {
    if (!FDAOEmp || !FDAOEmp->Active()) return;
    const int wEmp = GetCODEMP();
    if (FDAOEmp->IsEmpty() || FDAOEmp->Eof() || FDAOEmp->FN("BDCODEMP").AsInteger() != wEmp)
        FDAOEmp->SearchKey("BDCODEMP", {Variant(wEmp)});
}

bool TParserFormulaRH::EhConsultaAnualConfiguravel() const {
    if (FConsultaAnual < 0) FConsultaAnual = FOwner && SameText(FOwner->ClassName(), kConsultaAnual) ? 1 : 0;
    return FConsultaAnual == 1;
}

TDateTime TParserFormulaRH::DataNascimento() const { return FColCon ? FColCon->GetDATANASCCOL() : TDateTime(); }

int TParserFormulaRH::DiasDoMes() const { return DayOf(FUltDiaRef->GetData()); }

int TParserFormulaRH::DiaTransEnt() const {
    if (!FColCon || !FColCon->Active()) return 0;
    TField* f = FColCon->FindField("bddatatrf");
    if (!f || f->IsNull()) return 0;
    const TDateTime d = f->AsDateTime();
    if (d.Val == 0 || TDateTime_QEV::GetAnoMes(d) != FReferencia) return 0;
    return DayOf(d);
}

// ---------------------------------------------------------------- memo

void TParserFormulaRH::VerificaColaboradorMemo() {
    if (!FColCon || EhConsultaAnualConfiguravel()) return;
    const TClientDataSet* wDS = FColCon->GetInstanceFactory();
    const int wLinha = wDS ? wDS->CurrentRow() : -1;
    if (wDS && wLinha >= 0 && wDS == FDSMemo && wLinha == FLinhaMemo && wDS->VersaoDados() == FVersaoMemo) return;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    FDSMemo = wDS;
    FLinhaMemo = wLinha;
    FVersaoMemo = wDS ? wDS->VersaoDados() : 0;
    if (wEmp == FEmpMemo && wCol == FColMemo) return;
    FListaForm->Clear();
    FEmpMemo = wEmp;
    FColMemo = wCol;
    FPerIniMemo = FPerFimMemo = -1;
}

const TFormulaCalc* TParserFormulaRH::BuscaMemo(int prCompetencia, std::string_view prChave, bool prPorColaborador) {
    VerificaColaboradorMemo();
    int wPos = -1;
    const int wEmp = prPorColaborador ? GetCODEMP() : 0, wCol = prPorColaborador ? GetCODCOL() : 0;
    if (!FListaForm->FormulaCalculada(prCompetencia, prChave, wPos, nullptr, wEmp, wCol)) return nullptr;
    return FListaForm->GetFormulaCalc(wPos);
}

void TParserFormulaRH::GravaMemo(int prCompetencia, std::string_view prChave, bool prPorColaborador,
                                 const Variant& prValor) {
    VerificaColaboradorMemo();
    Currency wCurr;
    double wDoub = 0, wExt = 0;
    int8_t wSInt = 0;
    int wInt = 0;
    int16_t wSmall = 0;
    bool wBool = false;
    TDateTime wData;
    std::string wTexto;
    switch (prValor.VarType()) {
        case varCurrency: wCurr = prValor.AsCurrency(); break;
        case varShortInt: wSInt = int8_t(prValor.AsInteger()); break;
        case varSmallint: wSmall = int16_t(prValor.AsInteger()); break;
        case varInteger:
        case varInt64: wInt = prValor.AsInteger(); break;
        case varBoolean: wBool = prValor.AsBoolean(); break;
        case varDate: wData = prValor.AsDateTime(); break;
        case varDouble: wExt = prValor.AsDouble(); break;
        default: wTexto = prValor.AsString(); break;
    }
    const int wEmp = prPorColaborador ? GetCODEMP() : 0, wCol = prPorColaborador ? GetCODCOL() : 0;
    FListaForm->Add(prCompetencia, prChave, wCurr, wDoub, wSInt, wInt, wSmall, wBool, wData, wTexto, wExt, nullptr,
                    wEmp, wCol);
}

// ---------------------------------------------------------------- contract and employee values

bool TParserFormulaRH::ContemCodigo(int prCodigo, const TArgs& Args) {
    std::string wChave = "contemcodigo_" + IntToStr(prCodigo);
    for (int i = 1; i < Args.Count(); ++i) wChave += "," + IntToStr(Args[i].AsInteger());
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) return f->ValorBoolean();
    bool wAchou = false;
    for (int i = 1; i < Args.Count() && !wAchou; ++i) wAchou = Args[i].AsInteger() == prCodigo;
    GravaMemo(FReferencia, wChave, false, Variant(wAchou));
    return wAchou;
}

Currency TParserFormulaRH::GetValorOutrasVerbas(const TArgs& Args) const {
    Currency wTotal;
    if (!FVerbasOutras) return wTotal;
    for (int i = 0; i < Args.Count(); ++i) {
        const int wPos = FVerbasOutras->IndexOf(Args[i].AsInteger());
        if (wPos >= 0) wTotal += FVerbasOutras->Items(wPos)->Valor();
    }
    return wTotal;
}

std::string TParserFormulaRH::fMontaDataCalculo(const TArgs& Args) const {
    // Left-padded with zeros and cut to the width (a longer text keeps its first characters).
    auto Campo = [](int prValor, size_t prTam) {
        std::string s = IntToStr(prValor);
        if (s.size() < prTam) s = std::string(prTam - s.size(), '0') + s;
        return s.substr(0, prTam);
    };
    const std::string wMes = Campo(FMesCalc, 2), wAno = Campo(FAnoCalc, 4);
    switch (Args.Count()) {
        case 1: return Campo(Args[0].AsInteger(), 2) + "/" + wMes + "/" + wAno;
        case 2: return Campo(Args[0].AsInteger(), 2) + "/" + Campo(Args[1].AsInteger(), 2) + "/" + wAno;
        case 3:
            return Campo(Args[0].AsInteger(), 2) + "/" + Campo(Args[1].AsInteger(), 2) + "/" +
                   Campo(Args[2].AsInteger(), 4);
        default: return "01/" + wMes + "/" + wAno;
    }
}

bool TParserFormulaRH::fMotivoSituacao(const TArgs& Args) {
    if (!FDAOSit || !FColCon || !FDAOSit->Active() || FDAOSit->IsEmpty()) return false;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    if (!FDAOSit->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return false;
    for (; !FDAOSit->Eof() && FDAOSit->FN("BDCODEMP").AsInteger() == wEmp && FDAOSit->FN("BDCODCOL").AsInteger() == wCol;
         FDAOSit->Next()) {
        if (TDateTime_QEV::GetAnoMes(FDAOSit->FN("BDDATAINISIT").AsDateTime()) > FReferencia) continue;
        const TDateTime wFim = FDAOSit->FN("BDDATAFIMSIT").AsDateTime();
        if (wFim.Val != 0 && TDateTime_QEV::GetAnoMes(wFim) < FReferencia) continue;
        const int wCod = FDAOSit->FN("BDCODSIT").AsInteger();
        for (int i = 0; i < Args.Count(); ++i)
            if (Args[i].AsInteger() == wCod) return true;
    }
    return false;
}

int TParserFormulaRH::GetRefFimSit(int prCodSit) {
    int wRef = 0;
    if (!FDAOSit || !FColCon || !FDAOSit->Active() || FDAOSit->IsEmpty()) return wRef;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    if (!FDAOSit->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return wRef;
    for (; !FDAOSit->Eof() && FDAOSit->FN("BDCODEMP").AsInteger() == wEmp && FDAOSit->FN("BDCODCOL").AsInteger() == wCol;
         FDAOSit->Next()) {
        const TDateTime wFim = FDAOSit->FN("BDDATAFIMSIT").AsDateTime();
        if (wFim.Val == 0) continue;
        if (prCodSit != 0 && FDAOSit->FN("BDCODSIT").AsInteger() != prCodSit) continue;
        wRef = std::max(wRef, TDateTime_QEV::GetAnoMes(wFim));
    }
    return wRef;
}

Currency TParserFormulaRH::GetIndiceAvPrev() {
    const Currency wIndice = FColCon && FColCon->GetIniciativaPResc() == iprAcordo ? Currency(0.5) : Currency(1);
    // Stored for whoever reads the memo; never looked up here, so each call reads the termination.
    GravaMemo(FReferencia, "indiceavprev", false, Variant(wIndice));
    return wIndice;
}

// ---------------------------------------------------------------- dispatch

bool TParserFormulaRH::GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) {
    const int wFuncao = TabelaFuncoesRH().Find(Identifer);
    if (wFuncao < 0) return TParserImpostoQEV::GetValue(Identifer, Value, Args);
    const bool wPeriodo = !FPerIni->IsEmpty() && !FPerFim->IsEmpty();
    const bool wPorCol = EhConsultaAnualConfiguravel();
    switch (TNomeFuncaoRH(wFuncao)) {
        case nfContemCodigo: Value = ContemCodigo(Args[0].AsInteger(), Args); break;
        case nfIntermitente: {
            const TFormulaCalc* f = BuscaMemo(FReferencia, "intermitente", wPorCol);
            const bool v = f ? f->ValorBoolean() : (FColCon && FColCon->GetContratoIntermitente());
            GravaMemo(FReferencia, "intermitente", wPorCol, Variant(v));
            Value = v;
            break;
        }
        case nfEstadoCivil: Value = FColCon ? int(FColCon->GetEstadoCivil()) + 1 : 0; break;
        case nfMasculino: Value = FColCon && int(FColCon->GetSexo()) == 1; break;
        case nfFeminino: Value = FColCon && int(FColCon->GetSexo()) == 0; break;
        case nfDependenteMenor: Value = FColCon ? FColCon->DependenteMenor(Args[0].AsInteger()) : 0; break;
        case nfValorPrevPrivada: Value = FColCon ? FColCon->GetValorPrevidenciaPrivada() : Currency(); break;
        case nfValorPrevPrivada13: Value = FColCon ? FColCon->GetValorPrevidenciaPrivada13() : Currency(); break;
        case nfValorVerbaOutra: Value = GetValorOutrasVerbas(Args); break;
        case nfDataNascimento: Value = DataNascimento(); break;
        case nfMontaDataCalculo: Value = fMontaDataCalculo(Args); break;
        case nfDependenteMenorMeses: Value = FColCon ? FColCon->DependenteMenorMeses(Args[0].AsInteger()) : 0; break;
        case nfTemDependenteMenorMeses:
            Value = FColCon && FColCon->TemDependenteMenorMeses(Args[0].AsInteger());
            break;
        case nfTemDependenteMenorAnos: Value = FColCon && FColCon->TemDependenteMenorAnos(Args[0].AsInteger()); break;
        case nfAulista: Value = FColCon && FColCon->GetIsAulista(); break;
        case nfAfastamento: Value = fMotivoSituacao(Args); break;
        case nfRefFimSit: {
            const std::string wChave = "reffimsit" + GetArgsToStringSql(Args);
            const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, wPorCol);
            const int v = f ? f->ValorInteger() : GetRefFimSit(Args.Count() > 0 ? Args[0].AsInteger() : 0);
            GravaMemo(FReferencia, wChave, wPorCol, Variant(v));
            Value = v;
            break;
        }
        case nfFaltasEmHorasNaoJust: Value = wPeriodo ? FaltasHorasNJPeriodo() : FaltasHorasNaoJust(); break;
        case nfFaltasEmHorasJust: Value = wPeriodo ? FaltasHorasJPeriodo() : FaltasHorasJust(); break;
        case nfHoraFalJust: Value = wPeriodo ? HoraFaltasJPeriodo() : HoraFalJust(); break;
        case nfHoraFalNaoJust: Value = wPeriodo ? HoraFaltasNJPeriodo() : HoraFalNaoJust(); break;
        case nfHoraFalNaoJustIndev: Value = wPeriodo ? HoraFaltasNJPeriodoIndev() : HoraFalNaoJustIndev(); break;
        case nfDiasFalJust: Value = wPeriodo ? DiasFaltasJPeriodo() : DiasFalJust(); break;
        case nfDiasFalNaoJust: Value = wPeriodo ? DiasFaltasNJPeriodo() : DiasFalNaoJust(); break;
        case nfDiasFalNaoJustIndev: Value = wPeriodo ? DiasFaltasNJPeriodoIndev() : DiasFalNaoJustIndev(); break;
        case nfDiasFalSusp: Value = wPeriodo ? DiasFalSuspPeriodo() : DiasFalSusp(); break;
        case nfQtdHorasFaltasQuadro: Value = HorasFaltasDiasQuad(); break;
        case nfQtdHorasFaltasQuadroIndev: Value = HorasFaltasDiasIndevQuad(); break;
        case nfDescontarFaltasDiasHoras: {
            FindEmpresa();
            Value = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() && Emp()->GetDescFaltasHorasDias();
            break;
        }
        case nfDiasFalJustPA:
        case nfDiasFalNaoJustPA: {
            const bool wJust = wFuncao == nfDiasFalJustPA;
            const std::string wNome = wJust ? "diasfaljustpa" : "diasfalnaojustpa";
            Currency v;
            if (!FPerAquiIni->IsEmpty() && !FPerAquiFim->IsEmpty()) {
                const std::string wChave = wNome + FPerAquiIni->GetData_DiaMesAno_ComBarra() +
                                           FPerAquiFim->GetData_DiaMesAno_ComBarra();
                if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, wPorCol)) {
                    v = f->ValorCurrency();
                } else {
                    v = fCalcFaltas(wJust ? "diasfaltasjperiodo" : "diasfaltasnjperiodo", FPerAquiIni, FPerAquiFim);
                    if (wJust) v = Arredonda(v.ToDouble(), 0);
                    GravaMemo(FReferencia, wChave, wPorCol, Variant(v));
                }
            }
            Value = v;
            break;
        }
        case nfDiasFalDSRNaoJust: Value = DiasFaltasDSR(); break;
        case nfDiasFalDSRNaoJustIndev: Value = DiasFaltasDSRIndev(); break;
        case nfHorasFalDSRNaoJust: Value = HorasFaltasDSR(); break;
        case nfHorasFalDSRNaoJustIndev: Value = HorasFaltasDSRIndev(); break;
        case nfFalDSRSusp: Value = FalDsrSusp(); break;
        case nfDiasFolga: Value = Folgas(); break;
        case nfDiasFaltasNJPeriodo: Value = DiasFaltasNJPeriodo(); break;
        case nfDiasFalSuspPeriodo: Value = DiasFalSuspPeriodo(); break;
        case nfDiasFaltasJPeriodo: Value = DiasFaltasJPeriodo(); break;
        case nfTotalFaltasNaoJustDias:
            Value = TotalFaltasNaoJustificadasDias(Args[0].AsString(), Args[1].AsString());
            break;
        case nfTotalFaltasJustDias: Value = TotalFaltasJustificadasDias(Args[0].AsString(), Args[1].AsString()); break;
        case nfIndiceAvPrev: Value = GetIndiceAvPrev(); break;
        // vacation days
        case nfDiasLicRemMes: Value = DiasLicRemFerMes(); break;
        case nfDiasFer: Value = DiasFer(); break;
        case nfDiasAb: Value = DiasAb(); break;
        case nfDiasAbMes: Value = DiasAbMes(); break;
        case nfDiasFerMes: Value = DiasFerMes(); break;
        case nfDiasAbDobroMes: Value = DiasAbDobroMes(); break;
        case nfQtdPerAquis: Value = QtdPerAquis(); break;
        case nfDiasFerDobroMes: Value = DiasFerDobroMes(); break;
        case nfPercUmTerco: Value = PercUmTerco(); break;
        case nfDiasAcFeri: Value = DiasAcordoFer(); break;
        case nfDiasAcFeriMes: Value = DiasAcordoFerMes(); break;
        // situation days
        case nfDiasSit: Value = DiasSit(); break;
        case nfDiasCarenciaSit: Value = fDiasCarenciaSit(); break;
        case nfDiasCarenciaSitMes: Value = fDiasCarenciaSitMes(); break;
        case nfDiasCarenciaSitSal: Value = fDiasCarenciaSitSal(); break;
        case nfDiasCarenciaSitMesSal: Value = fDiasCarenciaSitMesSal(); break;
        case nfDiasCarenciaSitDSRMes: Value = fDiasCarenciaSitDSRMes(); break;
        case nfDiasSitMes: Value = DiasSitMes(); break;
        case nfDiasSitMat: Value = DiasSitMat(); break;
        case nfDiasSitMatEmp: Value = DiasSitMatEmp(); break;
        case nfDiasSitMatEmpMes: Value = DiasSitMatEmpMes(); break;
        case nfDiasSitProMatEmp: Value = DiasSitProMatEmp(&Args); break;
        case nfDiasSitProMatEmpMes: Value = DiasSitProMatEmpMes(&Args); break;
        case nfDiasSitMatMes: Value = DiasSitMatMes(); break;
        case nfDiasSitAuxDoe: Value = DiasSitAuxDoe(); break;
        case nfDiasSitAuxDoe15: Value = DiasSitAuxDoe15(); break;
        case nfDiasSitAuxDoeAtestado: Value = DiasSitAuxDoeAtestado(); break;
        case nfDiasSitDoeRelTrab: Value = DiasSitDoeRelTrab(); break;
        case nfDiasSitAciTrab: Value = DiasSitAciTrab(); break;
        case nfDiasSitAciTrab15: Value = DiasSitAciTrab15(); break;
        case nfDiasSitAciTrabAtestado: Value = DiasSitAciTrabAtestado(); break;
        case nfDiasSitServMil: Value = DiasSitServMil(); break;
        case nfDiasSitApoInval: Value = DiasSitApoInval(&Args); break;
        case nfDiasSitMandSind: Value = DiasSitMandSind(); break;
        case nfDiasSitLicSemVenc: Value = DiasSitLicSemVenc(); break;
        case nfDiasSitOutras: Value = DiasSitOutras(&Args); break;
        case nfDiasSitLicenRemun: Value = DiasSitLicenRemun(); break;
        case nfDiasSitCovid19: Value = DiasSitCovid19(); break;
        case nfDiasCarenciaSitDSR: Value = fDiasCarenciaSitDSR(); break;
        // notice, contributions, floor wage, social-security values and seniority
        case nfDiasAvisoPrevio: Value = GetDiasAvisoIndenizado(); break;
        case nfPisoSalarial: Value = PisoSalarial(0); break;
        case nfPercLimiDescPar: Value = fPercLimiDescPar(); break;
        case nfPercGorj: Value = fPercGorj(); break;
        case nfValSalMat:
        case nfValSalFam:
        case nfValSegurados:
        case nfValSeguradosProLab:
        case nfValSeguradosTerc:
        case nfValInssPatCol:
        case nfValInssPatPro:
        case nfValInssPatTerc:
        case nfValRatApo:
        case nfValRat:
        case nfValTerc:
        case nfValTercOutros:
        case nfValBcInss:
        case nfValNotaFiscal: Value = ValorPrevidencia(wFuncao); break;
        case nfIdade: Value = Idade(); break;
        case nfTempoAdic: Value = TempoAdic(); break;
        case nfTempoServ: Value = TempoServ(); break;
        case nfTempoServDias: Value = TempoServDias(); break;
        case nfTempoServMeses: Value = TempoServMeses(); break;
        case nfAnosDecorridos: Value = fAnosDecorridos(Args); break;
        case nfTempoFunc: Value = GetTempoFuncao(Args); break;
        // health plans
        case nfValPlanoFaixaSaude:
        case nfValPlanoFaixaSaudeDep: {
            // Looked up, then stored again whether found or computed.
            const bool wDep = wFuncao == nfValPlanoFaixaSaudeDep;
            const std::string wChave = wDep ? "valplanofaixasaudedep" : "valplanofaixasaude";
            const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false);
            const Currency v = f ? f->ValorCurrency() : (wDep ? GetValFaixasSaudeDep(Args) : GetValFaixasSaude(Args));
            GravaMemo(FReferencia, wChave, false, Variant(v));
            Value = v;
            break;
        }
        case nfValPlanoSaudeConvTit: Value = GetValConvenio(Titular, false, Args); break;
        case nfValPlanoSaudeConvDep: Value = GetValConvenio(Dependente, false, Args); break;
        case nfValCoPartConvTit: Value = GetValConvenio(Titular, true, Args); break;
        case nfValCoPartConvDep: Value = GetValConvenio(Dependente, true, Args); break;
        case nfValPlanoSaudeTit:
        case nfValPlanoSaudeDep:
        case nfValCoPartTit:
        case nfValCoPartDep: {
            const bool wDep = wFuncao == nfValPlanoSaudeDep || wFuncao == nfValCoPartDep;
            const bool wCoPart = wFuncao == nfValCoPartTit || wFuncao == nfValCoPartDep;
            const std::string wChave = std::string(wCoPart ? (wDep ? "VALCOPARTDEP" : "VALCOPARTTIT")
                                                           : (wDep ? "VALPLANOSAUDEDEP" : "VALPLANOSAUDETIT")) +
                                       "." + GetArgsToStringSql(Args);
            Currency v;
            if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) {
                v = f->ValorCurrency();
            } else {
                const TTypeConvenio wTipo = wDep ? Dependente : Titular;
                if (Args.Count() == 0) v = GetValOperadora(wTipo, wCoPart, 0);
                for (int i = 0; i < Args.Count(); ++i) v += GetValOperadora(wTipo, wCoPart, Args[i].AsInteger());
                GravaMemo(FReferencia, wChave, false, Variant(v));
            }
            Value = v;
            break;
        }
        case nfValCoPartTipoConvDep: Value = GetValOperadorasTipoConvenios(Dependente, true, Args); break;
        case nfValCoPartTipoConvTit: Value = GetValOperadorasTipoConvenios(Titular, true, Args); break;
        case nfValPlanoSaudeTipoConvDep: Value = GetValOperadorasTipoConvenios(Dependente, false, Args); break;
        case nfValPlanoSaudeTipoConvTit: Value = GetValOperadorasTipoConvenios(Titular, false, Args); break;
        // vouchers
        case nfValTrans:
        case nfValRef:
        case nfValRefDia: {
            const char* wChave = wFuncao == nfValTrans ? "valtrans" : wFuncao == nfValRef ? "valref" : "valrefdia";
            if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) {
                Value = f->ValorCurrency();
                break;
            }
            const Currency v = wFuncao == nfValTrans ? fValTrans() : wFuncao == nfValRef ? fValRefeicao() : fValRefeicaoDia();
            GravaMemo(FReferencia, wChave, false, Variant(v));
            Value = v;
            break;
        }
        // day counts, intermittent work and night hours: answered in their own unit
        case nfQtdDiasSemanaQuadro:
        case nfHorasTrab:
        case nfHorasTrabMes:
        case nfDiasUteis:
        case nfDiasUteisMes:
        case nfDiasUteisSal:
        case nfFeriDiasUteisFeriasSal:
        case nfDiasUteisFeriasSal:
        case nfDomFeriasSal:
        case nfSabFeriasSal:
        case nfSabFerSal:
        case nfFeriDiasUteisFerias:
        case nfDiasUteisFerias:
        case nfDomFerias:
        case nfSabFerias:
        case nfDom:
        case nfDomFer:
        case nfDomMes:
        case nfDomSal:
        case nfFeriMes:
        case nfFeriDiasUteis:
        case nfDiasUteisIntegral:
        case nfDiasDSRIntegral:
        case nfSab:
        case nfSabFer:
        case nfSabMes:
        case nfSabSal:
        case nfDiasSitUteis:
        case nfDiasSitUteis15:
        case nfDSRDezivovizi:
        case nfSegMes:
        case nfSegUteisMes:
        case nfTerMes:
        case nfTerUteisMes:
        case nfQuaMes:
        case nfQuaUteisMes:
        case nfQuiMes:
        case nfQuiUteisMes:
        case nfSexMes:
        case nfSexUteisMes:
        case nfDiasSitSab:
        case nfDiasSitSab15:
        case nfDiasSitDomFeri:
        case nfDiasSitDomFeri15:
        case nfDiasSitUteisMes:
        case nfDiasSitSabMes:
        case nfDiasSitDomFeriMes:
        case nfSabFerIFerSit:
        case nfSabFerIFerSitSal:
        case nfHorasTrabIntermitente:
        case nfDiasTrabIntermitente:
        case nfHorasNotTrabIntermitente:
        case nfHorasNoturnasMes:
        case nfHorasNoturnasMesProp:
        case nfHorasNoturnasSemana:
        case nfHorasNoturnasMes2:
        case nfHorasNoturnasSemana2:
        case nfQtdHorasNoturnasMes:
            Value = GetValueDiasNoturnas(wFuncao);
            break;
        // union contribution and assistance fee
        case nfContSind: Value = ContSind(); break;
        case nfContAssistencial: Value = ContAssistencial(); break;
        default: return TParserImpostoQEV::GetValue(Identifer, Value, Args);
    }
    return true;
}

// ---------------------------------------------------------------- day-off lists

TListasTrabalhoFolga* TParserFormulaRH::fGetListaTrabalhoFolgaEscala(int prReferencia, const TDateTime_QEV* prDataFim,
                                                                     const TDateTime_QEV* prDataFimOriginal) {
    return ondrel::fGetListaTrabalhoFolgaEscala(FListasTrabalhoFolgaEscala, GetCODEMP(), GetCODCOL(), prReferencia,
                                                prDataFim, prDataFimOriginal, FOwner);
}

TListasTrabalhoFolga* TParserFormulaRH::GetListaFolgasAlternadas(TDAOFactory* prDao,
                                                                 const TDateTime_QEV* prDataFinalPeriodo) {
    return ondrel::GetListaFolgasAlternadas(FListaFolgaAlternada, GetCODEMP(), GetCODCOL(), prDao, prDataFinalPeriodo);
}

bool TParserFormulaRH::fValidaDataListaDiasTrabalhadosFolgados(const TStrings* prListaDatas,
                                                                const std::string& prData) const {
    return ondrel::fValidaDataListaDiasTrabalhadosFolgados(prListaDatas, prData);
}

uint8_t TParserFormulaRH::QtdDiasSemanaTrabalhadosQuadro(int prOpcao) const {
    return ondrel::QtdDiasSemanaTrabalhadosQuadro(FDAOQHDias, GetCODEMP(), GetCODCOL(), prOpcao);
}

Currency TParserFormulaRH::QuantidadeHorasDia(TDateTime prData) const {
    return ondrel::QuantidadeHorasDia(FDAOQHDias, GetCODEMP(), GetCODCOL(), prData);
}

void uParserRH::Register() {
    RegisterComponents("RH Parser", {{"TParserFormulaRH", [](TComponent* AOwner) -> TComponent* {
                                          return new TParserFormulaRH(AOwner);
                                      }}});
}

}  // namespace ondrel
