// The absences of the HR parser: one run over the employee's absence entries computes every
// absence value of a window (the competence's absence window, an evaluation period or the
// service period of an intermittent contract), feeds the weekly-rest weeks, and stores each value
// in the memo; thin wrappers answer the formula names from the memo or a run. Also the one-day
// absence and holiday tests, the weekday values and the totals between two dates.
#include <cctype>

#include "calc/uClasses_RH.h"
#include "calc/uContextoCalcRegistro.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRH.h"
#include "parser/uParserRH_Interno.h"
#include "parser/uUtilPonto_Mirto.h"
#include "payitems/uVerbasEmpresaDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uPrepFNDBMGR.h"

namespace ondrel {

namespace {

// Kinds of entry (BDTIPOFAL) and how it is discounted (BDTIPODESCFAL).
constexpr int kJustificada = 0, kNaoJustificada = 1, kSuspensao = 2, kFolga = 3;
constexpr int kDescDia = 0, kDescHora = 1;

// Names of the weekday values, Sunday (1) to Saturday (7): justified, then unjustified.
const char* const kDiaSemanaJ[7] = {"faltasdomingoj", "faltassegundaj", "faltastercaj",  "faltasquartaj",
                                    "faltasquintaj",  "faltassextaj",   "faltassabadoj"};
const char* const kDiaSemanaNJ[7] = {"faltasdomingonj", "faltassegundanj", "faltastercanj",  "faltasquartanj",
                                     "faltasquintanj",  "faltassextanj",   "faltassabadonj"};

// One absence entry as the runs read it.
struct TFalta {
    TDateTime Data;
    int Tipo = 0, TipoDesc = 0, TipoDSR = 0;
    double Horas = 0;
    bool Indevida = false;
};

TFalta LeFalta(TDAOFactory* prDAO) {
    TFalta f;
    f.Data = DateOf(prDAO->FN("BDDATAFAL").AsDateTime());
    f.Tipo = prDAO->FN("BDTIPOFAL").AsInteger();
    f.TipoDesc = prDAO->FN("BDTIPODESCFAL").AsInteger();
    f.TipoDSR = prDAO->FN("BDTIPODSRFAL").AsInteger();
    f.Horas = prDAO->FN("BDHORASFAL").AsFloat();
    f.Indevida = UpperCase(Trim(prDAO->FN("BDINDEVIDAFAL").AsString())) == "TRUE";
    return f;
}

// Walks the employee's rows of an absence manager (key position on company and employee, then
// while both match).
template <class F>
void PercorreFaltas(TDAOFactory* prDAO, int prEmp, int prCol, F&& prFaz) {
    if (!prDAO || !prDAO->Active() || prDAO->IsEmpty()) return;
    if (!prDAO->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)})) return;
    for (; !prDAO->Eof() && prDAO->FN("BDCODEMP").AsInteger() == prEmp && prDAO->FN("BDCODCOL").AsInteger() == prCol;
         prDAO->Next()) {
        if (!prFaz(LeFalta(prDAO))) break;
    }
}

bool Verdadeiro(TField* f) { return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE"; }

Currency Cur(double v) { return Currency(v); }

// A date text d/m/yyyy read strictly: digits and slashes only, a day that exists. 0 otherwise.
TDateTime DataEstrita(const std::string& prTexto) {
    const std::string t = Trim(prTexto);
    int partes[3] = {0, 0, 0}, n = 0, dig = 0;
    for (char c : t) {
        if (c == '/') {
            if (dig == 0 || ++n > 2) return TDateTime();
            dig = 0;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            if (++dig > (n == 2 ? 4 : 2)) return TDateTime();
            partes[n] = partes[n] * 10 + (c - '0');
        } else {
            return TDateTime();
        }
    }
    if (n != 2 || dig != 4) return TDateTime();
    TDateTime d;
    if (!TryEncodeDate(partes[2], partes[1], partes[0], d)) return TDateTime();
    return d;
}

}  // namespace

// ---------------------------------------------------------------- run helpers

bool TParserFormulaRH::UsaVerbasSuspensao() {
    if (!FColCon || !FColCon->Active() || FColCon->Eof()) return false;
    TVerbasEmpresaMGR* v = FColCon->GetDAOVerbaEmp();
    if (!v || !v->Active()) return false;
    return v->GetVerbaEmpresaPorClassificacao(GetCODEMP(), FColCon->GetTipoColaborador(), FColCon->GetClasse(), false,
                                              "0.007.3.0", 0, FColCon->GetContratoIntermitente(),
                                              FColCon->GetIsAulista()) > 0;
}

namespace {

// Whether the employee's alternating days off are on, from the contract row or, when the row does
// not carry the column, from the employee's schedule row; prDao gets the dataset that carries the
// alternation columns.
bool TemFolgasAlternadas(TRHCOLAB_CONTR* prCol, TDAOFactory* prQHDias, int prEmp, int prColab, TDAOFactory*& prDao) {
    prDao = nullptr;
    if (prCol && prCol->Active() && prCol->FindField("BDFOLGASALTERNADAS") && prCol->FindField("BDDTAINICIALFOLGA")) {
        prDao = prCol;
        return Verdadeiro(prCol->FindField("BDFOLGASALTERNADAS"));
    }
    if (prQHDias && prQHDias->Active() && prQHDias->FindField("BDFOLGASALTERNADAS") &&
        prQHDias->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prColab)})) {
        prDao = prQHDias;
        return Verdadeiro(prQHDias->FindField("BDFOLGASALTERNADAS"));
    }
    return false;
}

}  // namespace

// A day off of the employee: a day off of the rotation when the schedule is a rotation, else,
// when the run found the employee's alternating days off on, one of those.
bool TParserFormulaRH::EhFolga(TDateTime prData, TDateTime prFimJanela) {
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    const std::string wTexto = FormatDateTime("dd/mm/yyyy", prData);
    if (FDAOQHDias && FDAOQHDias->Active() && !FDAOQHDias->IsEmpty() &&
        FDAOQHDias->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}) &&
        FDAOQHDias->FN("BDTIPOESCALA").AsInteger() != 0) {
        TDateTime_QEV wFim(nullptr, prFimJanela.Val);
        TListasTrabalhoFolga* l = fGetListaTrabalhoFolgaEscala(TDateTime_QEV::GetAnoMes(prFimJanela), &wFim, &wFim);
        return l && ondrel::fValidaDataListaDiasTrabalhadosFolgados(l->FListaDiasFolgaEscala, wTexto);
    }
    if (FFolgasAlternadasRun && FListaFolgaAlternada)
        return TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(FListaFolgaAlternada->FListaDiasFolgaAlternada, wTexto);
    return false;
}

// ---------------------------------------------------------------- the engine

Currency TParserFormulaRH::fCalcFaltas(const std::string& prFormula, const TDateTime_QEV* prPerIni,
                                       const TDateTime_QEV* prPerFim) {
    const bool wPeriodo = prPerIni && prPerFim;
    const bool wUsaVerbasSuspensao = UsaVerbasSuspensao();
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    TDateTime_QEV wIniFaltas, wFimFaltas;
    TListaSemanaDSR wLDsr(Emp(), FDAOFeri, FDAOQHDias, FColCon, FPriDiaRef, FUltDiaRef);

    // Every stored value goes: this run stores its own.
    VerificaColaboradorMemo();
    FListaForm->Clear();
    FPerIniMemo = FPerFimMemo = -1;
    FindEmpresa();
    TEmpCalc* wEmpCalc = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp() : nullptr;
    const bool wRefHor = wEmpCalc && wEmpCalc->GetRefHorEmp();
    const bool wDescHorasDias = wEmpCalc && wEmpCalc->GetDescFaltasHorasDias();
    const int wFecha = wEmpCalc ? wEmpCalc->GetFechaMesEmp() : 0;

    // Weeks of the competence and the absence window.
    const bool wDemitido = FColCon && FColCon->GetDemitidoNoMes();
    if (wDemitido && FColCon->GetDataRescisao_AAAAMM() == FReferencia)
        wLDsr.Execute(wEmp, wCol, &wIniFaltas, &wFimFaltas, false, FColCon->GetDataRescisao(),
                      FColCon->GetDescansoIndenizado(), false, nullptr);
    else
        wLDsr.Execute(wEmp, wCol, &wIniFaltas, &wFimFaltas, false, TDateTime(), false, false, nullptr);

    if (FColCon && FColCon->GetContratoIntermitente() && FColCon->DAOContratoInterm() && FColCon->FindContrato()) {
        TDAOFactory* c = FColCon->DAOContratoInterm();
        wIniFaltas.SetData(DateOf(c->FN("BDDATAINISERVTI").AsDateTime()));
        wFimFaltas.SetData(DateOf(c->FN("BDDATAFIMSERVTI").AsDateTime()));
    } else {
        if (prPerIni) wIniFaltas.SetData(DateOf(prPerIni->GetData()));
        if (prPerFim) wFimFaltas.SetData(DateOf(prPerFim->GetData()));
    }

    Currency wAJ[7], wANJ[7];
    Currency wHFQHJust, wHFQH, wFaltasJustDias, wFaltasNJustDias, wFaltasJust, wFaltasNJust, wQtdFalHorQua,
        wQtdFalHorQuaIndev, wFaltasNJustDiasIndev, wFaltasNJustIndev, wFaltasSuspensao, wFolgas, wFaltasJustPer,
        wFaltasNJustPer;

    // Start of the closing period: the day after the previous month's closing day.
    TDateTime wFechaIni = FPriDiaRef->GetData();
    if (wFecha >= 1 && wFecha <= 28) {
        if (DayOf(FUltDiaRef->GetData()) < wFecha + 1) {
            const TDateTime_QEV u(nullptr, TDateTime_QEV(nullptr, FUltDiaRef->GetData().Val).GetDecMes(1).Val);
            wFechaIni = u.GetUltimoDia();
        } else {
            const TDateTime_QEV d(nullptr, EncodeDate(FAnoCalc, FMesCalc, wFecha + 1).Val);
            wFechaIni = d.GetDecMes(1);
        }
    }

    Currency wHorasDiarias = FColCon ? FColCon->GetHorasDiarias() : Currency();
    if (wHorasDiarias == Currency()) wHorasDiarias = Currency::FromRaw(73333);

    if (wDemitido && DateOf(FColCon->GetDataRescisao()) < DateOf(wFimFaltas.GetData()))
        wFimFaltas.SetData(DateOf(FColCon->GetDataRescisao()));

    TDAOFactory* wDaoAlternadas = nullptr;
    FFolgasAlternadasRun = TemFolgasAlternadas(FColCon, FDAOQHDias, wEmp, wCol, wDaoAlternadas);
    if (FFolgasAlternadasRun && wDaoAlternadas) GetListaFolgasAlternadas(wDaoAlternadas, &wFimFaltas);

    const TDateTime wIni = wIniFaltas.GetData(), wFim = wFimFaltas.GetData();
    auto Horas = [&](double h) { return wRefHor ? HorasToValor(h, true) : h; };
    auto HorasQuadro = [&](TDateTime d) {
        auto& r = RegistroContextoCalc();
        return r.QtdHorasFaltasDia ? r.QtdHorasFaltasDia(FDAOFal, d, wEmp, wCol, wHorasDiarias) : wHorasDiarias;
    };

    // Acquisition pass: the entries of a vacation acquisition period.
    if (FDAOFalPer)
        PercorreFaltas(FDAOFalPer, wEmp, wCol, [&](const TFalta& f) {
            if (f.Data > wFim) return false;
            if (f.Data < wIni || f.TipoDesc != kDescDia) return true;
            const bool wNJ = f.Tipo == kNaoJustificada || (f.Tipo == kSuspensao && !wUsaVerbasSuspensao);
            if ((f.Tipo == kJustificada || wNJ) && !EhFolga(f.Data, wFim)) {
                if (f.Tipo == kJustificada)
                    wFaltasJustPer += Currency(1);
                else
                    wFaltasNJustPer += Currency(1);
            }
            return true;
        });

    // Main pass.
    PercorreFaltas(FDAOFal, wEmp, wCol, [&](const TFalta& f) {
        const int wDia = DayOfWeek(f.Data) - 1;   // 0 Sunday
        if (f.Data >= wIni && f.Data <= wFim) {
            const bool wSusp = f.Tipo == kSuspensao && wUsaVerbasSuspensao;
            const bool wNJ = f.Tipo == kNaoJustificada || (f.Tipo == kSuspensao && !wUsaVerbasSuspensao);
            if (f.Tipo == kJustificada) {
                if (f.TipoDesc == kDescDia) {
                    if (!EhFolga(f.Data, wFim)) {
                        wHFQHJust += HorasQuadro(f.Data);
                        wFaltasJustDias += Currency(1);
                    }
                    wAJ[wDia] += Currency(1);
                } else if (f.TipoDesc == kDescHora && !EhFolga(f.Data, wFim)) {
                    const Currency h = Cur(Horas(f.Horas));
                    wFaltasJust += h;
                    wHFQHJust += h;
                }
            } else if (wNJ || wSusp) {
                if (f.TipoDesc == kDescDia) {
                    if (!EhFolga(f.Data, wFim)) {
                        // The unjustified and the suspension day routines differ in their first step.
                        if (wSusp)
                            wFaltasSuspensao += Currency(1);
                        else
                            wFaltasNJustDias += Currency(1);
                        const Currency wHDFaltas = HorasQuadro(f.Data);
                        wHFQH += wHDFaltas;
                        if (wDescHorasDias) wQtdFalHorQua += wHDFaltas;
                        if (f.Indevida) {
                            wFaltasNJustDiasIndev += Currency(1);
                            if (wDescHorasDias) wQtdFalHorQuaIndev += wHDFaltas;
                        }
                        wANJ[wDia] += Cur(f.Horas);
                    }
                } else if (f.TipoDesc == kDescHora && !EhFolga(f.Data, wFim)) {
                    const Currency h = Cur(Horas(f.Horas));
                    if (wSusp)
                        wFaltasSuspensao += h;
                    else
                        wFaltasNJust += h;
                    if (f.Indevida) wFaltasNJustIndev += h;
                }
            } else if (f.Tipo == kFolga) {
                wFolgas += Currency(1);
            }
        }
        // Unjustified absences and suspensions cost weekly rest, inside the window or not: the
        // weeks decide by their dates.
        if (f.Tipo == kNaoJustificada || f.Tipo == kSuspensao) {
            const bool wSusp = f.Tipo == kSuspensao && wUsaVerbasSuspensao;
            if (f.TipoDesc == kDescDia) {
                wLDsr.VerificaData(wHorasDiarias, f.Data, Cur(f.Horas) * wHorasDiarias, TTipoDSRFalta(f.TipoDSR),
                                   wFechaIni, f.Indevida, wSusp);
            } else {
                Currency wHorasFaltas = Cur(f.Horas), wHorasDia = wHorasDiarias;
                if (wRefHor) {
                    wHorasFaltas = HorasToInteiro(Cur(f.Horas));
                    wHorasDia = HorasToInteiro(Cur(ValorToHoras(wHorasDiarias.ToDouble())));
                }
                wLDsr.VerificaData(wHorasDia, f.Data, wHorasFaltas, TTipoDSRFalta(f.TipoDSR), wFechaIni, f.Indevida,
                                   wSusp);
            }
        }
        return true;
    });

    if (wRefHor) {
        wFaltasNJust = Cur(ValorToHoras(wFaltasNJust.ToDouble()));
        wFaltasJust = Cur(ValorToHoras(wFaltasJust.ToDouble()));
        wFaltasNJustIndev = Cur(ValorToHoras(wFaltasNJustIndev.ToDouble()));
        wFaltasSuspensao = Cur(ValorToHoras(wFaltasSuspensao.ToDouble()));
    }

    Currency wDSRFaltasDias, wDSRFaltasHoras, wDSRFaltasDiasIndev, wDSRFaltasHorasIndev, wDSRDiasSuspensao,
        wDSRHorasSuspensao;
    wLDsr.RetornaDSR(wDSRFaltasDias, wDSRFaltasHoras, wDSRFaltasDiasIndev, wDSRFaltasHorasIndev, wDSRDiasSuspensao,
                     wDSRHorasSuspensao, wRefHor, wHorasDiarias);
    if (wRefHor) {
        wDSRFaltasHoras = InteiroToHoras(wDSRFaltasHoras);
        wDSRFaltasDias = Cur(ValorToHoras(wDSRFaltasDias.ToDouble()));
        wDSRFaltasDiasIndev = Cur(ValorToHoras(wDSRFaltasDiasIndev.ToDouble()));
        wDSRFaltasHorasIndev = Cur(ValorToHoras(wDSRFaltasHorasIndev.ToDouble()));
        wDSRDiasSuspensao = Cur(ValorToHoras(wDSRDiasSuspensao.ToDouble()));
        wDSRHorasSuspensao = Cur(ValorToHoras(wDSRHorasSuspensao.ToDouble()));
    }
    const Currency wDSRSuspensao = wDSRDiasSuspensao > Currency() ? wDSRDiasSuspensao : wDSRHorasSuspensao;

    // Store every value of the run, in order; answer the one asked for.
    const bool wPorCol = EhConsultaAnualConfiguravel();
    Currency wResposta;
    auto Grava = [&](const char* prNome, Currency prValor) {
        GravaMemo(FReferencia, prNome, wPorCol, Variant(prValor));
        if (SameText(prFormula, prNome)) wResposta = prValor;
    };
    if (!wPeriodo) {
        Grava("faltasemhorasnaojust", wHFQH);
        Grava("faltasemhorasjust", wHFQHJust);
        Grava("horafaljust", wFaltasJust);
        Grava("horafalnaojust", wFaltasNJust);
        Grava("diasfaljust", wFaltasJustDias);
        Grava("diasfalnaojust", wFaltasNJustDias);
        for (int i = 0; i < 7; ++i) Grava(kDiaSemanaJ[i], wAJ[i]);
        for (int i = 0; i < 7; ++i) Grava(kDiaSemanaNJ[i], wANJ[i]);
        Grava("diasfaldsrnaojust", wDSRFaltasDias);
        Grava("horasfaldsrnaojust", wDSRFaltasHoras);
    } else {
        Grava("faltasemhorasnaojustperiodo", wHFQH);
        Grava("faltasemhorasjustperiodo", wHFQHJust);
        Grava("horafaltasjperiodo", wFaltasJust);
        Grava("horafaltasnjperiodo", wFaltasNJust);
    }
    Grava("diasfalnaojustindev", wFaltasNJustDiasIndev);
    Grava("horafalnaojustindev", wFaltasNJustIndev);
    Grava("diasfaldsrnaojustindev", wDSRFaltasDiasIndev);
    Grava("horasfaldsrnaojustindev", wDSRFaltasHorasIndev);
    Grava("qtdhorasfaltasquadro", wQtdFalHorQua);
    Grava("qtdhorasfaltasquadroindev", wQtdFalHorQuaIndev);
    Grava("diasfalsusp", wFaltasSuspensao);
    Grava("faldsrsusp", wDSRSuspensao);
    Grava("diasfolga", wFolgas);
    if (wPeriodo) {
        Grava("diasfaltasjperiodo", FDAOFalPer ? wFaltasJustPer : wFaltasJustDias);
        Grava("diasfaltasnjperiodo", FDAOFalPer ? wFaltasNJustPer : wFaltasNJustDias);
        if (SameText(prFormula, "diasfalsuspperiodo")) wResposta = wFaltasSuspensao;
    }
    return wResposta;
}

// ---------------------------------------------------------------- wrappers

Currency TParserFormulaRH::WrapperFalta(const char* prNome, const char* prChave, bool prPeriodo, int prDecimais) {
    const bool wPorCol = EhConsultaAnualConfiguravel();
    const std::string wChave = prChave + GetCodVerbaAtu();
    // A period value answers only for the period it was computed for.
    const bool wMesmoPeriodo =
        !prPeriodo || (FPerIni->GetData().Val == FPerIniMemo && FPerFim->GetData().Val == FPerFimMemo);
    // Rounded on the way out as well: without a current pay item the key is the engine's own
    // name, whose stored value is not rounded.
    auto Arredondado = [&](Currency v) { return prDecimais >= 0 ? Arredonda(v.ToDouble(), prDecimais) : v; };
    if (wMesmoPeriodo)
        if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, wPorCol)) return Arredondado(f->ValorCurrency());
    Currency v;
    if (!prPeriodo) {
        v = fCalcFaltas(prNome);
    } else if (!FPerIni->IsEmpty() && !FPerFim->IsEmpty()) {
        v = fCalcFaltas(prNome, FPerIni, FPerFim);
        FPerIniMemo = FPerIni->GetData().Val;
        FPerFimMemo = FPerFim->GetData().Val;
    }
    v = Arredondado(v);
    GravaMemo(FReferencia, wChave, wPorCol, Variant(v));
    return v;
}

Currency TParserFormulaRH::DiasFalJust() { return WrapperFalta("diasfaljust", "diasfaljust", false, -1); }
Currency TParserFormulaRH::DiasFalNaoJust() { return WrapperFalta("diasfalnaojust", "diasfalnaojust", false, -1); }
Currency TParserFormulaRH::DiasFalNaoJustIndev() {
    return WrapperFalta("diasfalnaojustindev", "diasfalnaojustindev", false, -1);
}
Currency TParserFormulaRH::DiasFalSusp() { return WrapperFalta("diasfalsusp", "diasfalsusp", false, -1); }
Currency TParserFormulaRH::DiasFaltasDSR() { return WrapperFalta("diasfaldsrnaojust", "diasfaldsrnaojust", false, -1); }
Currency TParserFormulaRH::DiasFaltasDSRIndev() {
    return WrapperFalta("diasfaldsrnaojustindev", "diasfaldsrnaojustindev", false, -1);
}
Currency TParserFormulaRH::FalDsrSusp() { return WrapperFalta("faldsrsusp", "faldsrsusp", false, -1); }
Currency TParserFormulaRH::Folgas() { return WrapperFalta("diasfolga", "diasfolga", false, -1); }
Currency TParserFormulaRH::DiasFalSuspPeriodo() {
    return WrapperFalta("diasfalsuspperiodo", "diasfalsuspperiodo", true, -1);
}
Currency TParserFormulaRH::DiasFaltasNJPeriodo() {
    return WrapperFalta("diasfaltasnjperiodo", "diasfaltasnjperiodo", true, -1);
}
// The period forms of the undue values keep their own keys: the month forms answer the month.
Currency TParserFormulaRH::DiasFaltasNJPeriodoIndev() {
    return WrapperFalta("diasfalnaojustindev", "diasfaltasnjperiodoindev", true, -1);
}
Currency TParserFormulaRH::DiasFaltasJPeriodo() {
    return WrapperFalta("diasfaltasjperiodo", "diasfaltasjperiodo", true, 0);
}
Currency TParserFormulaRH::HoraFalJust() { return WrapperFalta("horafaljust", "horafaljust", false, 2); }
Currency TParserFormulaRH::HoraFalNaoJust() { return WrapperFalta("horafalnaojust", "horafalnaojust", false, 2); }
Currency TParserFormulaRH::HoraFalNaoJustIndev() {
    return WrapperFalta("horafalnaojustindev", "horafalnaojustindev", false, 2);
}
Currency TParserFormulaRH::HorasFaltasDiasQuad() {
    return WrapperFalta("qtdhorasfaltasquadro", "qtdhorasfaltasquadro", false, 2);
}
Currency TParserFormulaRH::HorasFaltasDiasIndevQuad() {
    return WrapperFalta("qtdhorasfaltasquadroindev", "qtdhorasfaltasquadroindev", false, 2);
}
Currency TParserFormulaRH::FaltasHorasJust() {
    return WrapperFalta("faltasemhorasjust", "faltasemhorasjust", false, 2);
}
Currency TParserFormulaRH::FaltasHorasNaoJust() {
    return WrapperFalta("faltasemhorasnaojust", "faltasemhorasnaojust", false, 2);
}
Currency TParserFormulaRH::HorasFaltasDSR() {
    return WrapperFalta("horasfaldsrnaojust", "horasfaldsrnaojust", false, -1);
}
Currency TParserFormulaRH::HorasFaltasDSRIndev() {
    return WrapperFalta("horasfaldsrnaojustindev", "horasfaldsrnaojustindev", false, -1);
}
Currency TParserFormulaRH::HoraFaltasJPeriodo() {
    return WrapperFalta("horafaltasjperiodo", "horafaltasjperiodo", true, -1);
}
Currency TParserFormulaRH::HoraFaltasNJPeriodo() {
    return WrapperFalta("horafaltasnjperiodo", "horafaltasnjperiodo", true, -1);
}
Currency TParserFormulaRH::HoraFaltasNJPeriodoIndev() {
    return WrapperFalta("horafalnaojustindev", "horafaltasnjperiodoindev", true, -1);
}
Currency TParserFormulaRH::FaltasHorasJPeriodo() {
    return WrapperFalta("faltasemhorasjustperiodo", "faltasemhorasjustperiodo", true, -1);
}
Currency TParserFormulaRH::FaltasHorasNJPeriodo() {
    return WrapperFalta("faltasemhorasnaojustperiodo", "faltasemhorasnaojustperiodo", true, -1);
}

// ---------------------------------------------------------------- one day

bool TParserFormulaRH::IsFalta(TDateTime prData) {
    FHrsFaltas = Currency();
    bool wFalta = false;
    const TDateTime wData = DateOf(prData);
    PercorreFaltas(FDAOFal, GetCODEMP(), GetCODCOL(), [&](const TFalta& f) {
        if (f.Data == wData && !f.Indevida) {
            wFalta = true;
            if (f.TipoDesc == kDescHora) FHrsFaltas += Cur(f.Horas);
        }
        return true;
    });
    return wFalta;
}

bool TParserFormulaRH::IsFeriado(TDateTime prData) {
    return IsFeriado(prData, GetCODEMP(), FColCon ? FColCon->GetCodSind() : 0);
}

bool TParserFormulaRH::IsFeriado(TDateTime prData, int /*prCodEmp*/, int prCodSind) {
    FindEmpresa();
    bool wFeriado = false;
    if (!FDAOFeri || !FDAOFeri->Active() || FDAOFeri->IsEmpty()) return wFeriado;
    const TDateTime wData = DateOf(prData);
    TEmpCalc* wEmpCalc = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp() : nullptr;
    TField* fCid = wEmpCalc ? wEmpCalc->FindField("BDCODCID") : nullptr;
    const int wCidEmp = fCid ? fCid->AsInteger() : 0;
    const bool wCidadeTomador = wEmpCalc && Verdadeiro(wEmpCalc->FindField("BDCONSIDERAFERICIDADETOM"));
    FDAOFeri->SearchNearest("BDDATAFER", {Variant(wData)});
    for (; !wFeriado && !FDAOFeri->Eof() && DateOf(FDAOFeri->GetDATAFER()) == wData; FDAOFeri->Next()) {
        wFeriado = true;
        const int wCid = FDAOFeri->GetCODCID();
        if (wCid != 0) {
            if (FDAOPrepFolhaNormal && FDAOPrepFolhaNormal->Active() && !FDAOPrepFolhaNormal->IsEmpty() &&
                wCidadeTomador) {
                // The allocation in force on the holiday; none before it: the holiday counts.
                const int wEmp = GetCODEMP(), wCol = GetCODCOL();
                TDAOFactory* a = FDAOPrepFolhaNormal;
                bool wAchou = false;
                TDateTime wEntrada;
                int wCidAloc = 0;
                if (a->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}))
                    for (; !a->Eof() && a->FN("BDCODEMP").AsInteger() == wEmp && a->FN("BDCODCOL").AsInteger() == wCol;
                         a->Next()) {
                        const TDateTime e = DateOf(a->FN("BDDATAENTRADA").AsDateTime());
                        if (e > wData || (wAchou && e < wEntrada)) continue;
                        wAchou = true;
                        wEntrada = e;
                        wCidAloc = a->FN("BDCODCID").AsInteger();
                    }
                if (wAchou) wFeriado = wCid == (wCidAloc != 0 ? wCidAloc : wCidEmp);
            } else {
                wFeriado = wCid == wCidEmp;
            }
        } else if (FDAOFeri->GetCODUF() != 0) {
            wFeriado = wEmpCalc && FDAOFeri->GetCODUF() == wEmpCalc->GetCodUF();
        }
        if (FDAOFeri->GetCODSINTRAB() != 0) wFeriado = FDAOFeri->GetCODSINTRAB() == prCodSind;
    }
    return wFeriado;
}

// ---------------------------------------------------------------- weekday values and totals

Currency TParserFormulaRH::WrapperDiaSemana(const char* prNome) {
    const bool wPorCol = EhConsultaAnualConfiguravel();
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, prNome, wPorCol)) return f->ValorCurrency();
    return fCalcFaltas(prNome);
}

Currency TParserFormulaRH::fDiasFaltasDomJ() { return WrapperDiaSemana(kDiaSemanaJ[0]); }
Currency TParserFormulaRH::fDiasFaltasSegJ() { return WrapperDiaSemana(kDiaSemanaJ[1]); }
Currency TParserFormulaRH::fDiasFaltasTerJ() { return WrapperDiaSemana(kDiaSemanaJ[2]); }
Currency TParserFormulaRH::fDiasFaltasQuaJ() { return WrapperDiaSemana(kDiaSemanaJ[3]); }
Currency TParserFormulaRH::fDiasFaltasQuiJ() { return WrapperDiaSemana(kDiaSemanaJ[4]); }
Currency TParserFormulaRH::fDiasFaltasSexJ() { return WrapperDiaSemana(kDiaSemanaJ[5]); }
Currency TParserFormulaRH::fDiasFaltasSabJ() { return WrapperDiaSemana(kDiaSemanaJ[6]); }
Currency TParserFormulaRH::fDiasFaltasDomNJ() { return WrapperDiaSemana(kDiaSemanaNJ[0]); }
Currency TParserFormulaRH::fDiasFaltasSegNJ() { return WrapperDiaSemana(kDiaSemanaNJ[1]); }
Currency TParserFormulaRH::fDiasFaltasTerNJ() { return WrapperDiaSemana(kDiaSemanaNJ[2]); }
Currency TParserFormulaRH::fDiasFaltasQuaNJ() { return WrapperDiaSemana(kDiaSemanaNJ[3]); }
Currency TParserFormulaRH::fDiasFaltasQuiNJ() { return WrapperDiaSemana(kDiaSemanaNJ[4]); }
Currency TParserFormulaRH::fDiasFaltasSexNJ() { return WrapperDiaSemana(kDiaSemanaNJ[5]); }
Currency TParserFormulaRH::fDiasFaltasSabNJ() { return WrapperDiaSemana(kDiaSemanaNJ[6]); }

std::string TParserFormulaRH::ChaveTotalFaltas(const char* prNome, const std::string& prDataIni,
                                               const std::string& prDataFim) {
    return std::string(prNome) + "." + prDataIni + "," + prDataFim;
}

Currency TParserFormulaRH::fCalcTotalFaltasDias(int prTipo, const std::string& prDataIni,
                                                const std::string& prDataFim) {
    const TDateTime wDtI = DataEstrita(prDataIni), wDtF = DataEstrita(prDataFim);
    if (wDtI.Val == 0) throw Exception("Data inicial inválida: " + prDataIni);
    if (wDtF.Val == 0) throw Exception("Data final inválida: " + prDataFim);
    Currency wFaltasJustificadas, wFaltasNaoJustificadas;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    PercorreFaltas(FDAOFal, wEmp, wCol, [&](const TFalta& f) {
        if (f.Indevida || f.Data < wDtI || f.Data > wDtF || f.TipoDesc != kDescDia) return true;
        if (f.Tipo != kJustificada && f.Tipo != kNaoJustificada && f.Tipo != kSuspensao) return true;
        // Days off of a rotation do not count; alternating days off are not looked at here.
        const bool wFolgasAlt = FFolgasAlternadasRun;
        FFolgasAlternadasRun = false;
        const bool wFolga = EhFolga(f.Data, wDtF);
        FFolgasAlternadasRun = wFolgasAlt;
        if (wFolga) return true;
        if (f.Tipo == kJustificada)
            wFaltasJustificadas += Currency(1);
        else
            wFaltasNaoJustificadas += Currency(1);
        return true;
    });
    const bool wPorCol = EhConsultaAnualConfiguravel();
    GravaMemo(FReferencia, ChaveTotalFaltas("totalfaltasnaojustdias", prDataIni, prDataFim), wPorCol,
              Variant(wFaltasNaoJustificadas));
    GravaMemo(FReferencia, ChaveTotalFaltas("totalfaltasjustdias", prDataIni, prDataFim), wPorCol,
              Variant(wFaltasJustificadas));
    return prTipo != 0 ? wFaltasNaoJustificadas : wFaltasJustificadas;
}

Currency TParserFormulaRH::TotalFaltas(int prTipo, const char* prNome, const std::string& prDataIni,
                                       const std::string& prDataFim) {
    if (const TFormulaCalc* f =
            BuscaMemo(FReferencia, ChaveTotalFaltas(prNome, prDataIni, prDataFim), EhConsultaAnualConfiguravel()))
        return f->ValorCurrency();
    return fCalcTotalFaltasDias(prTipo, prDataIni, prDataFim);
}

Currency TParserFormulaRH::TotalFaltasJustificadasDias(const std::string& prDataIni, const std::string& prDataFim) {
    return TotalFaltas(0, "totalfaltasjustdias", prDataIni, prDataFim);
}

Currency TParserFormulaRH::TotalFaltasNaoJustificadasDias(const std::string& prDataIni, const std::string& prDataFim) {
    return TotalFaltas(1, "totalfaltasnaojustdias", prDataIni, prDataFim);
}

Currency TParserFormulaRH::fCalcFaltasMes() {
    Currency wTotal;
    const TDateTime wIni = DateOf(FPriDiaRef->GetData()), wFim = DateOf(FUltDiaRef->GetData());
    PercorreFaltas(FDAOFal, GetCODEMP(), GetCODCOL(), [&](const TFalta& f) {
        if (f.Tipo != kJustificada && f.TipoDesc == kDescDia && f.Data >= wIni && f.Data <= wFim) wTotal += Currency(1);
        return true;
    });
    return wTotal;
}

}  // namespace ondrel
