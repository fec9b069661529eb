// The absences of the HR parser. An employee's entries are read once, with the weeks of the
// competence and the weekly rest his unjustified absences and suspensions cost them, and every
// window asked (the competence's absence window, an evaluation period or the service period of an
// intermittent contract) is counted once; a run stores the values of its window in the memo and
// thin wrappers answer the formula names from the memo or a run. Also the one-day absence and
// holiday tests, the weekday values and the totals between two dates.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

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

namespace {

// A manager as the employee's absences were read from it: which one, its rows and their version
// (a row added, written or deleted, or the rows loaded again, change the version).
struct TVersaoFaltas {
    const void* Mgr = nullptr;
    const void* DS = nullptr;
    uint64_t Versao = 0;
    int Linha = -1;
    bool operator==(const TVersaoFaltas&) const = default;
};

TVersaoFaltas VersaoFaltas(TDAOFactory* prMgr, bool prLinha = false) {
    TVersaoFaltas v;
    v.Mgr = prMgr;
    if (TClientDataSet* ds = prMgr ? prMgr->GetInstanceFactory() : nullptr) {
        v.DS = ds;
        v.Versao = ds->VersaoDados();
        if (prLinha) v.Linha = ds->CurrentRow();
    }
    return v;
}

// SameText without the temporary texts: the name asked against one of the run's names.
bool MesmoNomeFalta(std::string_view prPedido, const char* prNome) {
    const size_t n = std::strlen(prNome);
    if (prPedido.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        unsigned char a = static_cast<unsigned char>(prPedido[i]), b = static_cast<unsigned char>(prNome[i]);
        if (a >= 'a' && a <= 'z') a -= 32;
        if (b >= 'a' && b <= 'z') b -= 32;
        if (a != b) return false;
    }
    return true;
}

// The employee's entries of a manager, in its order.
std::vector<TFalta> LeFaltasColaborador(TDAOFactory* prDAO, int prEmp, int prCol) {
    std::vector<TFalta> v;
    PercorreFaltas(prDAO, prEmp, prCol, [&](const TFalta& f) {
        v.push_back(f);
        return true;
    });
    return v;
}

}  // namespace

// The counts of one absence window.
struct TParserFormulaRH::TJanelaFaltas {
    TDateTime Ini, Fim;
    Currency AJ[7], ANJ[7];
    Currency HFQHJust, HFQH, FaltasJustDias, FaltasNJustDias, FaltasJust, FaltasNJust, QtdFalHorQua,
        QtdFalHorQuaIndev, FaltasNJustDiasIndev, FaltasNJustIndev, FaltasSuspensao, Folgas, FaltasJustPer,
        FaltasNJustPer;
};

// One employee's absences as the runs read them.
struct TParserFormulaRH::TApuracaoFaltas {
    // What it was made from: the employee, the competence, and the managers read.
    int Emp = 0, Col = 0, Referencia = 0;
    double PriDia = 0, UltDia = 0;
    std::array<TVersaoFaltas, 9> Fontes;

    // The company's settings and the employee's.
    bool UsaVerbasSuspensao = false, RefHor = false, DescHorasDias = false;
    bool Demitido = false, Intermitente = false;
    TDateTime Rescisao, IniServico, FimServico;
    Currency HorasDiarias;
    TDateTime FechaIni;   // start of the closing period
    TDAOFactory* DaoAlternadas = nullptr;
    bool FolgasAlternadas = false;
    // The competence's absence window, as the weeks set it.
    TDateTime IniCompetencia, FimCompetencia;
    // The employee's entries (and those of the acquisition manager), in their managers' order.
    std::vector<TFalta> Faltas, FaltasPer;
    // The weekly rest lost by the weeks, which take every entry, inside the window or not.
    Currency DSRFaltasDias, DSRFaltasHoras, DSRFaltasDiasIndev, DSRFaltasHorasIndev, DSRSuspensao;
    // The windows counted so far.
    std::vector<TJanelaFaltas> Janelas;
};

// The absences of the employee the runs stand on, and the memo as the last run left it.
struct TParserFormulaRH::TFaltasRH {
    std::unique_ptr<TApuracaoFaltas> Apuracao;
    // After a run (Valido): its Entradas values from position 0 on, under the competence and the
    // memo's company and employee it stored them with; then the keys the wrappers stored since
    // (Novas) and those a run that left the memo as it was would have dropped (Sumidas), each
    // with its position.
    struct TChave {
        std::string Nome;
        int Pos;
    };
    bool Valido = false;
    int Referencia = 0, EmpMemo = 0, ColMemo = 0;
    size_t Entradas = 0;
    std::vector<TChave> Novas, Sumidas;
};

void TParserFormulaRH::TApagaFaltasRH::operator()(TFaltasRH* prFaltas) const { delete prFaltas; }

TParserFormulaRH::TFaltasRH& TParserFormulaRH::FaltasRH() {
    if (!FFaltasRH) FFaltasRH.reset(new TFaltasRH);
    return *FFaltasRH;
}

TParserFormulaRH::TApuracaoFaltas& TParserFormulaRH::ApuracaoFaltas() {
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    TVerbasEmpresaMGR* wVerbas = FColCon ? FColCon->GetDAOVerbaEmp() : nullptr;
    const std::array<TVersaoFaltas, 9> wFontes = {
        VersaoFaltas(FColCon, true),
        VersaoFaltas(FDAOFal),
        VersaoFaltas(FDAOFalPer),
        VersaoFaltas(FDAOEmp),
        VersaoFaltas(FDAOQHDias),
        VersaoFaltas(FDAOFeri),
        VersaoFaltas(wVerbas),
        VersaoFaltas(FColCon ? FColCon->DAORescisao() : nullptr),
        VersaoFaltas(FColCon ? FColCon->DAOContratoInterm() : nullptr)};
    std::unique_ptr<TApuracaoFaltas>& wApuracao = FaltasRH().Apuracao;
    TApuracaoFaltas* a = wApuracao.get();
    if (a && a->Emp == wEmp && a->Col == wCol && a->Referencia == FReferencia &&
        a->PriDia == FPriDiaRef->GetData().Val && a->UltDia == FUltDiaRef->GetData().Val && a->Fontes == wFontes)
        return *a;

    wApuracao = std::make_unique<TApuracaoFaltas>();
    a = wApuracao.get();
    a->Emp = wEmp;
    a->Col = wCol;
    a->Referencia = FReferencia;
    a->PriDia = FPriDiaRef->GetData().Val;
    a->UltDia = FUltDiaRef->GetData().Val;
    a->Fontes = wFontes;

    a->UsaVerbasSuspensao = UsaVerbasSuspensao();
    FindEmpresa();
    TEmpCalc* wEmpCalc = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? Emp() : nullptr;
    a->RefHor = wEmpCalc && wEmpCalc->GetRefHorEmp();
    a->DescHorasDias = wEmpCalc && wEmpCalc->GetDescFaltasHorasDias();
    const int wFecha = wEmpCalc ? wEmpCalc->GetFechaMesEmp() : 0;

    // Weeks of the competence and the absence window.
    TListaSemanaDSR wLDsr(Emp(), FDAOFeri, FDAOQHDias, FColCon, FPriDiaRef, FUltDiaRef);
    TDateTime_QEV wIniFaltas, wFimFaltas;
    a->Demitido = FColCon && FColCon->GetDemitidoNoMes();
    if (a->Demitido) a->Rescisao = FColCon->GetDataRescisao();
    if (a->Demitido && FColCon->GetDataRescisao_AAAAMM() == FReferencia)
        wLDsr.Execute(wEmp, wCol, &wIniFaltas, &wFimFaltas, false, a->Rescisao, FColCon->GetDescansoIndenizado(),
                      false, nullptr);
    else
        wLDsr.Execute(wEmp, wCol, &wIniFaltas, &wFimFaltas, false, TDateTime(), false, false, nullptr);
    a->IniCompetencia = wIniFaltas.GetData();
    a->FimCompetencia = wFimFaltas.GetData();

    if (FColCon && FColCon->GetContratoIntermitente() && FColCon->DAOContratoInterm() && FColCon->FindContrato()) {
        TDAOFactory* c = FColCon->DAOContratoInterm();
        a->Intermitente = true;
        a->IniServico = DateOf(c->FN("BDDATAINISERVTI").AsDateTime());
        a->FimServico = DateOf(c->FN("BDDATAFIMSERVTI").AsDateTime());
    }

    // Start of the closing period: the day after the previous month's closing day.
    a->FechaIni = FPriDiaRef->GetData();
    if (wFecha >= 1 && wFecha <= 28) {
        if (DayOf(FUltDiaRef->GetData()) < wFecha + 1) {
            const TDateTime_QEV u(nullptr, TDateTime_QEV(nullptr, FUltDiaRef->GetData().Val).GetDecMes(1).Val);
            a->FechaIni = u.GetUltimoDia();
        } else {
            const TDateTime_QEV d(nullptr, EncodeDate(FAnoCalc, FMesCalc, wFecha + 1).Val);
            a->FechaIni = d.GetDecMes(1);
        }
    }

    a->HorasDiarias = FColCon ? FColCon->GetHorasDiarias() : Currency();
    if (a->HorasDiarias == Currency()) a->HorasDiarias = Currency::FromRaw(73333);
    a->FolgasAlternadas = TemFolgasAlternadas(FColCon, FDAOQHDias, wEmp, wCol, a->DaoAlternadas);

    a->Faltas = LeFaltasColaborador(FDAOFal, wEmp, wCol);
    if (FDAOFalPer) a->FaltasPer = LeFaltasColaborador(FDAOFalPer, wEmp, wCol);

    // Unjustified absences and suspensions cost weekly rest, inside the window or not: the weeks
    // decide by their dates.
    const Currency wHorasDiarias = a->HorasDiarias;
    for (const TFalta& f : a->Faltas) {
        if (f.Tipo != kNaoJustificada && f.Tipo != kSuspensao) continue;
        const bool wSusp = f.Tipo == kSuspensao && a->UsaVerbasSuspensao;
        if (f.TipoDesc == kDescDia) {
            wLDsr.VerificaData(wHorasDiarias, f.Data, Cur(f.Horas) * wHorasDiarias, TTipoDSRFalta(f.TipoDSR),
                               a->FechaIni, f.Indevida, wSusp);
        } else {
            Currency wHorasFaltas = Cur(f.Horas), wHorasDia = wHorasDiarias;
            if (a->RefHor) {
                wHorasFaltas = HorasToInteiro(Cur(f.Horas));
                wHorasDia = HorasToInteiro(Cur(ValorToHoras(wHorasDiarias.ToDouble())));
            }
            wLDsr.VerificaData(wHorasDia, f.Data, wHorasFaltas, TTipoDSRFalta(f.TipoDSR), a->FechaIni, f.Indevida,
                               wSusp);
        }
    }
    Currency wDSRDiasSuspensao, wDSRHorasSuspensao;
    wLDsr.RetornaDSR(a->DSRFaltasDias, a->DSRFaltasHoras, a->DSRFaltasDiasIndev, a->DSRFaltasHorasIndev,
                     wDSRDiasSuspensao, wDSRHorasSuspensao, a->RefHor, wHorasDiarias);
    if (a->RefHor) {
        a->DSRFaltasHoras = InteiroToHoras(a->DSRFaltasHoras);
        a->DSRFaltasDias = Cur(ValorToHoras(a->DSRFaltasDias.ToDouble()));
        a->DSRFaltasDiasIndev = Cur(ValorToHoras(a->DSRFaltasDiasIndev.ToDouble()));
        a->DSRFaltasHorasIndev = Cur(ValorToHoras(a->DSRFaltasHorasIndev.ToDouble()));
        wDSRDiasSuspensao = Cur(ValorToHoras(wDSRDiasSuspensao.ToDouble()));
        wDSRHorasSuspensao = Cur(ValorToHoras(wDSRHorasSuspensao.ToDouble()));
    }
    a->DSRSuspensao = wDSRDiasSuspensao > Currency() ? wDSRDiasSuspensao : wDSRHorasSuspensao;
    return *a;
}

const TParserFormulaRH::TJanelaFaltas& TParserFormulaRH::JanelaFaltas(TApuracaoFaltas& a, TDateTime prIni,
                                                                      TDateTime prFim) {
    // The window's day-off lists are built for the window's end: the run that counts sets them.
    FFolgasAlternadasRun = a.FolgasAlternadas;
    for (const TJanelaFaltas& j : a.Janelas)
        if (j.Ini.Val == prIni.Val && j.Fim.Val == prFim.Val) return j;
    // An employee asked for many periods (the acquisition periods of his vacations) keeps the
    // latest windows only.
    if (a.Janelas.size() >= 16) a.Janelas.erase(a.Janelas.begin());
    TJanelaFaltas& j = a.Janelas.emplace_back();
    j.Ini = prIni;
    j.Fim = prFim;
    const int wEmp = a.Emp, wCol = a.Col;
    const TDateTime wIni = prIni, wFim = prFim;
    if (a.FolgasAlternadas && a.DaoAlternadas) {
        const TDateTime_QEV wFimJanela(nullptr, wFim.Val);
        GetListaFolgasAlternadas(a.DaoAlternadas, &wFimJanela);
    }
    auto Horas = [&](double h) { return a.RefHor ? HorasToValor(h, true) : h; };
    auto HorasQuadro = [&](TDateTime d) {
        auto& r = RegistroContextoCalc();
        return r.QtdHorasFaltasDia ? r.QtdHorasFaltasDia(FDAOFal, d, wEmp, wCol, a.HorasDiarias) : a.HorasDiarias;
    };

    // Acquisition pass: the entries of a vacation acquisition period, in date order.
    for (const TFalta& f : a.FaltasPer) {
        if (f.Data > wFim) break;
        if (f.Data < wIni || f.TipoDesc != kDescDia) continue;
        const bool wNJ = f.Tipo == kNaoJustificada || (f.Tipo == kSuspensao && !a.UsaVerbasSuspensao);
        if ((f.Tipo == kJustificada || wNJ) && !EhFolga(f.Data, wFim)) {
            if (f.Tipo == kJustificada)
                j.FaltasJustPer += Currency(1);
            else
                j.FaltasNJustPer += Currency(1);
        }
    }

    // Main pass.
    for (const TFalta& f : a.Faltas) {
        if (f.Data < wIni || f.Data > wFim) continue;
        const int wDia = DayOfWeek(f.Data) - 1;   // 0 Sunday
        const bool wSusp = f.Tipo == kSuspensao && a.UsaVerbasSuspensao;
        const bool wNJ = f.Tipo == kNaoJustificada || (f.Tipo == kSuspensao && !a.UsaVerbasSuspensao);
        if (f.Tipo == kJustificada) {
            if (f.TipoDesc == kDescDia) {
                if (!EhFolga(f.Data, wFim)) {
                    j.HFQHJust += HorasQuadro(f.Data);
                    j.FaltasJustDias += Currency(1);
                }
                j.AJ[wDia] += Currency(1);
            } else if (f.TipoDesc == kDescHora && !EhFolga(f.Data, wFim)) {
                const Currency h = Cur(Horas(f.Horas));
                j.FaltasJust += h;
                j.HFQHJust += h;
            }
        } else if (wNJ || wSusp) {
            if (f.TipoDesc == kDescDia) {
                if (!EhFolga(f.Data, wFim)) {
                    // The unjustified and the suspension day routines differ in their first step.
                    if (wSusp)
                        j.FaltasSuspensao += Currency(1);
                    else
                        j.FaltasNJustDias += Currency(1);
                    const Currency wHDFaltas = HorasQuadro(f.Data);
                    j.HFQH += wHDFaltas;
                    if (a.DescHorasDias) j.QtdFalHorQua += wHDFaltas;
                    if (f.Indevida) {
                        j.FaltasNJustDiasIndev += Currency(1);
                        if (a.DescHorasDias) j.QtdFalHorQuaIndev += wHDFaltas;
                    }
                    j.ANJ[wDia] += Cur(f.Horas);
                }
            } else if (f.TipoDesc == kDescHora && !EhFolga(f.Data, wFim)) {
                const Currency h = Cur(Horas(f.Horas));
                if (wSusp)
                    j.FaltasSuspensao += h;
                else
                    j.FaltasNJust += h;
                if (f.Indevida) j.FaltasNJustIndev += h;
            }
        } else if (f.Tipo == kFolga) {
            j.Folgas += Currency(1);
        }
    }

    if (a.RefHor) {
        j.FaltasNJust = Cur(ValorToHoras(j.FaltasNJust.ToDouble()));
        j.FaltasJust = Cur(ValorToHoras(j.FaltasJust.ToDouble()));
        j.FaltasNJustIndev = Cur(ValorToHoras(j.FaltasNJustIndev.ToDouble()));
        j.FaltasSuspensao = Cur(ValorToHoras(j.FaltasSuspensao.ToDouble()));
    }
    return j;
}

Currency TParserFormulaRH::fCalcFaltas(const std::string& prFormula, const TDateTime_QEV* prPerIni,
                                       const TDateTime_QEV* prPerFim) {
    const bool wPeriodo = prPerIni && prPerFim;
    VerificaColaboradorMemo();
    FPerIniMemo = FPerFimMemo = -1;
    FindEmpresa();

    // The window: the competence's, an intermittent contract's service period, or the evaluation
    // period's bounds; a termination in the month ends it.
    TApuracaoFaltas& a = ApuracaoFaltas();
    TDateTime wIni = a.IniCompetencia, wFim = a.FimCompetencia;
    if (a.Intermitente) {
        wIni = a.IniServico;
        wFim = a.FimServico;
    } else {
        if (prPerIni) wIni = DateOf(prPerIni->GetData());
        if (prPerFim) wFim = DateOf(prPerFim->GetData());
    }
    if (a.Demitido && DateOf(a.Rescisao) < DateOf(wFim)) wFim = DateOf(a.Rescisao);
    const TJanelaFaltas& j = JanelaFaltas(a, wIni, wFim);

    // Every value of the run, in the order it stores them; the one asked for is the answer.
    struct TEntrada {
        const char* Nome;
        Currency Valor;
    };
    TEntrada e[40];
    size_t n = 0;
    auto Poe = [&](const char* prNome, Currency prValor) { e[n++] = {prNome, prValor}; };
    if (!wPeriodo) {
        Poe("faltasemhorasnaojust", j.HFQH);
        Poe("faltasemhorasjust", j.HFQHJust);
        Poe("horafaljust", j.FaltasJust);
        Poe("horafalnaojust", j.FaltasNJust);
        Poe("diasfaljust", j.FaltasJustDias);
        Poe("diasfalnaojust", j.FaltasNJustDias);
        for (int i = 0; i < 7; ++i) Poe(kDiaSemanaJ[i], j.AJ[i]);
        for (int i = 0; i < 7; ++i) Poe(kDiaSemanaNJ[i], j.ANJ[i]);
        Poe("diasfaldsrnaojust", a.DSRFaltasDias);
        Poe("horasfaldsrnaojust", a.DSRFaltasHoras);
    } else {
        Poe("faltasemhorasnaojustperiodo", j.HFQH);
        Poe("faltasemhorasjustperiodo", j.HFQHJust);
        Poe("horafaltasjperiodo", j.FaltasJust);
        Poe("horafaltasnjperiodo", j.FaltasNJust);
    }
    Poe("diasfalnaojustindev", j.FaltasNJustDiasIndev);
    Poe("horafalnaojustindev", j.FaltasNJustIndev);
    Poe("diasfaldsrnaojustindev", a.DSRFaltasDiasIndev);
    Poe("horasfaldsrnaojustindev", a.DSRFaltasHorasIndev);
    Poe("qtdhorasfaltasquadro", j.QtdFalHorQua);
    Poe("qtdhorasfaltasquadroindev", j.QtdFalHorQuaIndev);
    Poe("diasfalsusp", j.FaltasSuspensao);
    Poe("faldsrsusp", a.DSRSuspensao);
    Poe("diasfolga", j.Folgas);
    if (wPeriodo) {
        Poe("diasfaltasjperiodo", FDAOFalPer ? j.FaltasJustPer : j.FaltasJustDias);
        Poe("diasfaltasnjperiodo", FDAOFalPer ? j.FaltasNJustPer : j.FaltasNJustDias);
    }
    Currency wResposta;
    for (size_t i = 0; i < n; ++i)
        if (MesmoNomeFalta(prFormula, e[i].Nome)) wResposta = e[i].Valor;
    if (wPeriodo && MesmoNomeFalta(prFormula, "diasfalsuspperiodo")) wResposta = j.FaltasSuspensao;

    // The memo is emptied and holds these values only. When it holds them already, from its
    // first position, followed only by the wrappers' keys since the last run, those keys are
    // all it would lose: they are marked gone instead.
    TFaltasRH& m = FaltasRH();
    const bool wPorCol = EhConsultaAnualConfiguravel();
    const int wEmpMemo = wPorCol ? GetCODEMP() : 0, wColMemo = wPorCol ? GetCODCOL() : 0;
    auto EhEntrada = [&](const TFormulaCalc* f, const char* prNome) {
        return f && f->FReferencia == FReferencia && f->FCodEmp == wEmpMemo && f->FCodCol == wColMemo &&
               f->FArgs.empty() && f->FNome == prNome;
    };
    bool wComoEsta = m.Valido && m.Referencia == FReferencia && m.EmpMemo == wEmpMemo && m.ColMemo == wColMemo &&
                     m.Entradas == n && size_t(FListaForm->Count()) == n + m.Novas.size() + m.Sumidas.size();
    for (size_t i = 0; wComoEsta && i < n; ++i) {
        const TFormulaCalc* f = FListaForm->GetFormulaCalc(int(i));
        wComoEsta = EhEntrada(f, e[i].Nome) && f->FValCurr == e[i].Valor;
    }
    for (const auto* l : {&m.Novas, &m.Sumidas})
        for (size_t i = 0; wComoEsta && i < l->size(); ++i) {
            const TFaltasRH::TChave& c = (*l)[i];
            wComoEsta = EhEntrada(FListaForm->GetFormulaCalc(c.Pos), c.Nome.c_str());
        }
    if (wComoEsta) {
        m.Sumidas.insert(m.Sumidas.end(), m.Novas.begin(), m.Novas.end());
        m.Novas.clear();
        return wResposta;
    }
    FListaForm->Clear();
    for (size_t i = 0; i < n; ++i)
        FListaForm->Add(FReferencia, e[i].Nome, e[i].Valor, 0, 0, 0, 0, false, TDateTime(), std::string(), 0,
                        nullptr, wEmpMemo, wColMemo);
    m.Valido = true;
    m.Referencia = FReferencia;
    m.EmpMemo = wEmpMemo;
    m.ColMemo = wColMemo;
    m.Entradas = n;
    m.Novas.clear();
    m.Sumidas.clear();
    return wResposta;
}

bool TParserFormulaRH::ChaveFaltaSumida(const TFormulaCalc* prEntrada) const {
    if (!FFaltasRH || !prEntrada) return false;
    for (const TFaltasRH::TChave& c : FFaltasRH->Sumidas)
        if (FListaForm->GetFormulaCalc(c.Pos) == prEntrada && prEntrada->FNome == c.Nome) return true;
    return false;
}

void TParserFormulaRH::GravaMemoFalta(const std::string& prChave, bool prPorColaborador, Currency prValor) {
    TFaltasRH& m = FaltasRH();
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, prChave, prPorColaborador)) {
        if (!ChaveFaltaSumida(f)) return;
        for (auto it = m.Sumidas.begin(); it != m.Sumidas.end(); ++it)
            if (FListaForm->GetFormulaCalc(it->Pos) == f) {
                FListaForm->GetFormulaCalc(it->Pos)->FValCurr = prValor;
                m.Novas.push_back(std::move(*it));
                m.Sumidas.erase(it);
                break;
            }
        return;
    }
    const int wAntes = FListaForm->Count();
    GravaMemo(FReferencia, prChave, prPorColaborador, Variant(prValor));
    if (FListaForm->Count() <= wAntes) return;
    // A new entry where a key the runs know of stood: the memo was emptied since the last run, and
    // what the runs knew of it holds no more.
    for (const auto* l : {&m.Novas, &m.Sumidas})
        for (const TFaltasRH::TChave& c : *l)
            if (c.Pos >= wAntes) {
                m.Valido = false;
                m.Novas.clear();
                m.Sumidas.clear();
                return;
            }
    m.Novas.push_back({prChave, wAntes});
}

// ---------------------------------------------------------------- wrappers

Currency TParserFormulaRH::WrapperFalta(const char* prNome, const char* prChave, bool prPeriodo, int prDecimais) {
    const bool wPorCol = EhConsultaAnualConfiguravel();
    // The key: the name and the current pay item's code (GetCodVerbaAtu), made without allocating.
    char wTexto[64];
    const int wVerba = FVerbaAtual ? FVerbaAtual->Verba() : 0;
    const int wTam = wVerba != 0 ? std::snprintf(wTexto, sizeof wTexto, "%s%d", prChave, wVerba)
                                 : std::snprintf(wTexto, sizeof wTexto, "%s", prChave);
    const std::string_view wChave(wTexto, size_t(wTam));
    // A period value answers only for the period it was computed for.
    const bool wMesmoPeriodo =
        !prPeriodo || (FPerIni->GetData().Val == FPerIniMemo && FPerFim->GetData().Val == FPerFimMemo);
    // Rounded on the way out as well: without a current pay item the key is the engine's own
    // name, whose stored value is not rounded.
    auto Arredondado = [&](Currency v) { return prDecimais >= 0 ? Arredonda(v.ToDouble(), prDecimais) : v; };
    if (wMesmoPeriodo)
        if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, wPorCol); f && !ChaveFaltaSumida(f))
            return Arredondado(f->ValorCurrency());
    Currency v;
    if (!prPeriodo) {
        v = fCalcFaltas(prNome);
    } else if (!FPerIni->IsEmpty() && !FPerFim->IsEmpty()) {
        v = fCalcFaltas(prNome, FPerIni, FPerFim);
        FPerIniMemo = FPerIni->GetData().Val;
        FPerFimMemo = FPerFim->GetData().Val;
    }
    v = Arredondado(v);
    GravaMemoFalta(std::string(wChave), wPorCol, v);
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
