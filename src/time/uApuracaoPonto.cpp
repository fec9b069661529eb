// The time-and-attendance engine: the public classes' members (configuration, life cycle, caches,
// the days of the periods, the stored punches and corrections, the month card) and the month
// evaluation's run, day by day and then the closing. The steps live by concern in
// uApuracaoPonto_Calendario.cpp (periods, day classes, rotations, weekly rests), _Marcacoes.cpp
// (punches and minute lists), _Extras.cpp (night minutes and overtime) and _Faltas.cpp (absences,
// and absences paid back with overtime).
#include "time/uApuracaoPonto_Interno.h"

#include <algorithm>
#include <unordered_map>

namespace ondrel {

using uTypesPonto::TTipoFalta;

// ====================================================================== helpers
namespace {

const char* const C_MSG_REFERENCIA =
    "TApuracaoPonto.Create - prReferencia em formato desconhecido/não suportado, implementar acima.";

// Keeps one number per entry in the same order; text that is not a number becomes 0 instead of
// raising an error.
TArrayOfIntegerPonto ParaInteiros(const TStringList& l) {
    TArrayOfIntegerPonto r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(StrToIntDef(Trim(l[i]), 0));
    return r;
}

}  // namespace

// The first three maps lead from a day number to a position in the matching vector, so each must
// be cleared together with its vector. The caches own their objects, and the pointers handed out
// live only until the next pLimpaCache.
struct TApuracaoPonto::TIndicesPonto {
    std::unordered_map<int, size_t> FIndiceDatas, FIndiceDatasMesAnt;
    std::unordered_map<int, size_t> FIndicePontoGravado;
    // Caches: pay items by "code.yyyymm", employee data by month, schedules by (code, date).
    std::unordered_map<std::string, std::unique_ptr<TDadosVerbaPonto>> wDadosVerbaSL;
    std::unordered_map<std::string, std::unique_ptr<TDadosFuncPonto>> wDadosFunSL;
    std::unordered_map<int64_t, std::unique_ptr<TDadosQuadroDiaPonto>> wDadosQuadroSL;
};

// ====================================================================== TConfigDetPonto
TConfigDetPonto::TConfigDetPonto(TComponent* AOwner) : TComponent(AOwner) { Clear(); }

void TConfigDetPonto::Clear() {
    wTipoHE = hepNenhum;
    wHorasApos.clear();
    wTipoTotal = tdpNenhum;
    wVerbaUnica = wVerbaDescanso = 0;
    wVerbaSeg = wVerbaTer = wVerbaQua = wVerbaQui = wVerbaSex = wVerbaSab = wVerbaDom = 0;
}

// ====================================================================== TConfigPontoQEV
TConfigPontoQEV::TConfigPontoQEV(TComponent* AOwner) : TComponent(AOwner) {}

TConfigPontoQEV::~TConfigPontoQEV() { ClearPontoDet(); }

// Each slot is emptied before its object is deleted, so the list never holds a pointer to a
// destroyed detail, even while the destructor runs.
void TConfigPontoQEV::ClearPontoDet() {
    for (int i = 0; i < wSLPontoDet.Count(); ++i) {
        TObject* o = wSLPontoDet.Objects(i);
        wSLPontoDet.Objects(i) = nullptr;
        delete o;
    }
    wSLPontoDet.Clear();
}

// The entry's text is its own index, "0" for the first. The configuration keeps ownership, so the
// returned pointer is good until ClearPontoDet.
TConfigDetPonto* TConfigPontoQEV::AddConfigDet() {
    auto* d = new TConfigDetPonto(this);
    wSLPontoDet.AddObject(std::to_string(wSLPontoDet.Count()), d);
    return d;
}

// Neither the index nor the type is checked: prIdx must lie between 0 and ConfigDetCount() - 1.
TConfigDetPonto* TConfigPontoQEV::GetConfigDet(int prIdx) const {
    return static_cast<TConfigDetPonto*>(wSLPontoDet.Objects(prIdx));
}

// Rebuilds the four overtime lists from nothing, the general pay items first and then those of the
// details. The lists are copies, so this has to run again after a pay item or a detail changes.
void TConfigPontoQEV::AtualizaListaHE() {
    wListaHENormal.Clear();
    wListaHENoturno.Clear();
    wListaHEDom.Clear();
    wListaHEDomNot.Clear();
    AddUnico(wListaHENormal, wVerbaHe);
    AddUnico(wListaHENoturno, wVerbaHeNot);
    AddUnico(wListaHEDom, wVerbaHeDom);
    AddUnico(wListaHEDomNot, wVerbaHeDomNot);
    for (int i = 0; i < ConfigDetCount(); ++i) {
        TConfigDetPonto* d = GetConfigDet(i);
        // Only details totalled by day feed these lists; those with any other total are skipped.
        if (d->wTipoTotal != tdpDiario) continue;
        bool noturna = d->wTipoHE == hepNoturna;
        TStringList& dia = noturna ? wListaHENoturno : wListaHENormal;
        TStringList& desc = noturna ? wListaHEDomNot : wListaHEDom;
        AddUnico(dia, d->wVerbaUnica);
        AddUnico(desc, d->wVerbaDescanso);
        for (int v : {d->wVerbaSeg, d->wVerbaTer, d->wVerbaQua, d->wVerbaQui, d->wVerbaSex, d->wVerbaSab,
                      d->wVerbaDom})
            AddUnico(dia, v);
    }
}

TArrayOfIntegerPonto TConfigPontoQEV::GetListaConfigVerbasHENormal() const { return ParaInteiros(wListaHENormal); }
TArrayOfIntegerPonto TConfigPontoQEV::GetListaConfigVerbasHENoturna() const { return ParaInteiros(wListaHENoturno); }
TArrayOfIntegerPonto TConfigPontoQEV::GetListaConfigVerbasHENormalDomingo() const { return ParaInteiros(wListaHEDom); }
TArrayOfIntegerPonto TConfigPontoQEV::GetListaConfigVerbasHENoturnaDomingo() const {
    return ParaInteiros(wListaHEDomNot);
}

// ====================================================================== TApuracaoPonto: life cycle
TApuracaoPonto::TApuracaoPonto(TComponent* prOwner, int prEmpresa, int prFuncionario,
                               const std::string& prReferencia)
    : TComponent(prOwner), FIndices(std::make_unique<TIndicesPonto>()) {
    // Accepts "202403" or "03/2024" and stores both forms: wReferencia becomes "03/2024", wAAAAMM
    // "202403". Anything else raises the same exception. No data is loaded here; that waits for
    // pInicializa.
    std::string ref = Trim(prReferencia);
    auto digitos = [](const std::string& s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::string mm, aaaa;
    if (ref.find('/') == std::string::npos) {
        if (ref.size() != 6 || !digitos(ref)) throw Exception(C_MSG_REFERENCIA);
        aaaa = ref.substr(0, 4);
        mm = ref.substr(4, 2);
    } else {
        // Length and slash are checked before the text is cut, so both substr calls stay inside
        // it.
        if (ref.size() != 7 || ref[2] != '/') throw Exception(C_MSG_REFERENCIA);
        mm = ref.substr(0, 2);
        aaaa = ref.substr(3, 4);
        if (!digitos(mm) || !digitos(aaaa)) throw Exception(C_MSG_REFERENCIA);
    }
    int mes = std::atoi(mm.c_str());
    // A month 00 is as unknown as a month 13: it would name no closing period.
    if (mes < 1 || mes > 12) throw Exception(C_MSG_REFERENCIA);
    wReferencia = mm + "/" + aaaa;
    wReferenciaAux = aaaa + mm;
    wAAAAMM = wReferenciaAux;
    int ano = std::atoi(aaaa.c_str());
    // January goes back to December of the year before: 202401 gives 202312, while 202403 gives
    // 202402. Zeros restores the leading zero that the month lost as a number.
    int pa = mes == 1 ? ano - 1 : ano, pm = mes == 1 ? 12 : mes - 1;
    FAnoMesAnterior = Zeros(pa, 4) + Zeros(pm, 2);
    wEmpresa = prEmpresa;
    wFuncionario = prFuncionario;
    wListaDiasErros.SetSorted(false);
    wUltRefTrabEscala.clear();
    FSomenteCalcula = false;
}

TApuracaoPonto::~TApuracaoPonto() {
    wListaDatasEscala.clear();
    pClearDataPonto();
    pClearDataPontoMesAnt();
    pLimpaCache();
    TConfigPontoQEV* c = wConfigPonto;
    wConfigPonto = nullptr;
    delete c;  // leaves its owner's list, if the hook gave it one
}

// Loads the configuration and the closing periods once, at the first evaluation; later calls
// return at once.
void TApuracaoPonto::pInicializa() {
    if (FInicializado) return;
    FInicializado = true;
    wConfigPonto = CarregaDadosConfig(wEmpresa, wFuncionario, wAAAAMM);
    if (!wConfigPonto) throw Exception("TApuracaoPonto - configuração do ponto não carregada.");
    // Each period is first found from its own month, and then all four dates are adjusted
    // together, as the adjustment may move the limits of both.
    pPeriodoFechamento(wAAAAMM, wDataInicial, wDataFinal);
    pPeriodoFechamento(FAnoMesAnterior, wDataInicialMesAnt, wDataFinalMesAnt);
    pAjustaPeriodoFechamento(wDataInicial, wDataFinal, wDataInicialMesAnt, wDataFinalMesAnt);
    wUltRefTrabEscala.clear();
    wUltIniTrabEscala = TDataEscalaMes();
    FSomenteCalcula = false;
}

// Keeps the period from being inverted: with the end on the 20th, moving the start to the 25th
// moves the end there too. A start on or before the end leaves the end alone.
void TApuracaoPonto::pSetDataInicial(TDateTime prData) {
    wDataInicial = prData;
    if (wDataFinal.Val < prData.Val) wDataFinal = prData;
}

// ====================================================================== caches
TDadosVerbaPonto* TApuracaoPonto::GetDadosVerbaCache(int prVerba, const std::string& prAnoMes) {
    // An empty month means the month under evaluation, so "" and that month share one entry. Pay
    // item 101 in March 2024 has the key "101.202403".
    std::string mes = prAnoMes.empty() ? wAAAAMM : prAnoMes;
    std::string chave = std::to_string(prVerba) + "." + mes;
    auto it = FIndices->wDadosVerbaSL.find(chave);
    if (it != FIndices->wDadosVerbaSL.end()) return it->second.get();
    TDadosVerbaPonto* d = CarregaDadosVerba(wEmpresa, wFuncionario, prVerba, mes);
    // An item the loader does not find gets a default object that is cached as well. Callers
    // therefore never receive null, and the loader is not asked twice for the same key.
    if (!d) {
        d = new TDadosVerbaPonto();
        d->Verba = prVerba;
    }
    // The map takes ownership here; callers must not delete what they receive.
    FIndices->wDadosVerbaSL[chave].reset(d);
    return d;
}

// Same scheme as the pay items: an unknown employee month is cached as an object holding only its
// identification, so the result is never null.
TDadosFuncPonto* TApuracaoPonto::GetDadosFunCache(const std::string& prAnoMes) {
    std::string mes = prAnoMes.empty() ? wAAAAMM : prAnoMes;
    std::string chave = std::to_string(wEmpresa) + "." + std::to_string(wFuncionario) + "." + mes;
    auto it = FIndices->wDadosFunSL.find(chave);
    if (it != FIndices->wDadosFunSL.end()) return it->second.get();
    TDadosFuncPonto* d = CarregaDadosFun(wEmpresa, wFuncionario, mes);
    if (!d) {
        d = new TDadosFuncPonto();
        d->Empresa = wEmpresa;
        d->Funcionario = wFuncionario;
        d->Competencia = mes;
    }
    FIndices->wDadosFunSL[chave].reset(d);
    return d;
}

// With prEscala below 1 the schedule is the one the employee's rotation gives for that day;
// otherwise prEscala is itself the schedule code.
TDadosQuadroDiaPonto* TApuracaoPonto::fQuadroHorario(int prEscala, TDateTime prData) {
    int dia = DataInt(prData);
    // The evaluation asks repeatedly for the current day, so the last answer is kept outside the
    // map. An explicit code bypasses it, because it may name another schedule than the day's own.
    if (prEscala < 1 && FUltQuadro && FUltQuadroData == dia) return FUltQuadro;
    int codigo = prEscala < 1 ? BuscaEscala(prData)->Quadro : prEscala;
    // The code fills the high 32 bits and the day the low 32: code 3 on day 45000 gives
    // 12884946888. The unsigned cast stops a negative day from spreading its sign over the code.
    int64_t chave = (int64_t(codigo) << 32) ^ int64_t(uint32_t(dia));
    TDadosQuadroDiaPonto* r;
    auto it = FIndices->wDadosQuadroSL.find(chave);
    if (it != FIndices->wDadosQuadroSL.end()) {
        r = it->second.get();
    } else {
        r = CarregaDadosQuadro(wEmpresa, wFuncionario, codigo, TDateTime(double(dia)));
        if (!r) r = new TDadosQuadroDiaPonto();
        FIndices->wDadosQuadroSL[chave].reset(r);
    }
    if (prEscala < 1) {
        FUltQuadro = r;
        FUltQuadroData = dia;
    }
    return r;
}

// Forgets everything read from the database, so that the next use loads it again; the evaluated
// days are kept. FUltQuadro points into the schedule map and must be reset with it, or it would
// refer to a freed object.
void TApuracaoPonto::pLimpaCache() {
    FIndices->wDadosVerbaSL.clear();
    FIndices->wDadosFunSL.clear();
    FIndices->wDadosQuadroSL.clear();
    FUltQuadro = nullptr;
    FNoturnoQuadro.q = nullptr;
    FUltQuadroData = -1;
    wListaPontoGravado.reset();
    FIndices->FIndicePontoGravado.clear();
    wSLDescSemanal.reset();
    wSLFeriadoEmpCC.reset();
    wSLFeriadoFun.reset();
    wSLFaltas.reset();
    wSLFolga.reset();
    wListaSituacoes.reset();
    wListaManual.reset();
    wListaEscala.reset();
}

// ====================================================================== days
void TApuracaoPonto::pAddDataPonto(TDataPonto* prObj, bool prMesAnt) {
    auto& lista = prMesAnt ? wListaDatasMesAnt : wListaDatas;
    auto& indice = prMesAnt ? FIndices->FIndiceDatasMesAnt : FIndices->FIndiceDatas;
    // The size before insertion is the position the day is about to take, so the index is written
    // first. The list becomes the owner of prObj. If a date is added twice, both objects stay and
    // searches find the later one.
    indice[DataInt(prObj->wData)] = lista.size();
    lista.emplace_back(prObj);
}

// List and index go together: an index left behind would send fFindDataPonto to positions that no
// longer exist.
void TApuracaoPonto::pClearDataPonto() {
    wListaDatas.clear();
    FIndices->FIndiceDatas.clear();
    wListaDatasDSR.Clear();
}

void TApuracaoPonto::pClearDataPontoMesAnt() {
    wListaDatasMesAnt.clear();
    FIndices->FIndiceDatasMesAnt.clear();
}

// Returns null for a day outside the loaded period, so callers must test the result, which remains
// owned by the list.
TDataPonto* TApuracaoPonto::fFindDataPonto(TDateTime prData) const {
    auto it = FIndices->FIndiceDatas.find(DataInt(prData));
    return it == FIndices->FIndiceDatas.end() ? nullptr : wListaDatas[it->second].get();
}

TDataPonto* TApuracaoPonto::fFindDataPontoMesAnt(TDateTime prData) const {
    auto it = FIndices->FIndiceDatasMesAnt.find(DataInt(prData));
    return it == FIndices->FIndiceDatasMesAnt.end() ? nullptr : wListaDatasMesAnt[it->second].get();
}

void TApuracaoPonto::pAddDataDSR(TDateTime prData) { wListaDatasDSR.Add(ChaveData(prData)); }

void TApuracaoPonto::pAddDiasErrados(const std::string& prDataDia) {
    if (wListaDiasErros.IndexOf(prDataDia) < 0) wListaDiasErros.Add(prDataDia);
}

// Days off are kept as text without repetition. The text has to be in the format ChaveData
// produces, since fVerificaFolga searches with that key.
void TApuracaoPonto::pAddFolga(const std::string& prData) {
    std::string s = Trim(prData);
    if (!s.empty() && wFolgas.IndexOf(s) < 0) wFolgas.Add(s);
}

void TApuracaoPonto::pExcluiFolga(const std::string& prData) {
    int i = wFolgas.IndexOf(Trim(prData));
    if (i >= 0) wFolgas.Delete(i);
}

bool TApuracaoPonto::fVerificaFolga(TDateTime prData) const {
    return wFolgas.Count() > 0 && wFolgas.IndexOf(ChaveData(prData)) >= 0;
}

// ====================================================================== stored data
void TApuracaoPonto::pCarregaPontoGravado() {
    if (wListaPontoGravado) return;
    wListaPontoGravado = std::make_unique<std::vector<THorarioPonto>>();
    ListaPontoGravado(*wListaPontoGravado, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
    FIndices->FIndicePontoGravado.clear();
    // Only the first position of each day is indexed. BuscaPontoGravado walks on from there and
    // stops at another date, so the punches of one day must be adjacent in the list.
    for (size_t i = 0; i < wListaPontoGravado->size(); ++i) {
        int d = DataInt((*wListaPontoGravado)[i].wData);
        if (!FIndices->FIndicePontoGravado.count(d)) FIndices->FIndicePontoGravado[d] = i;
    }
}

std::vector<THorarioPonto> TApuracaoPonto::BuscaPontoGravado(TDateTime prData, bool prCalcSituacaoHoje,
                                                             const TListaPeriodoPonto* prDiaPeriodos) {
    // Returns copies of the day's punches, empty when there are none. wQtdBatHj restarts at 0 on
    // each call, so it tells how many punches the latest call added from the schedule.
    pCarregaPontoGravado();
    wQtdBatHj = 0;
    std::vector<THorarioPonto> r;
    int d = DataInt(prData);
    if (d <= 0) return r;
    auto it = FIndices->FIndicePontoGravado.find(d);
    if (it == FIndices->FIndicePontoGravado.end()) return r;
    int comHora = 0;
    for (size_t i = it->second; i < wListaPontoGravado->size(); ++i) {
        const THorarioPonto& h = (*wListaPontoGravado)[i];
        if (DataInt(h.wData) != d) break;
        r.push_back(h);
        if (TemHora(h)) ++comHora;
    }
    // Completion needs exactly one punch with a time. Punched at 08:00 on 08:00-12:00 and
    // 13:00-17:00, the first period adds 12:00 and the second 13:00 and 17:00, so wQtdBatHj ends
    // at 3.
    if (prCalcSituacaoHoje && comHora == 1 && prDiaPeriodos) {
        // Today's punches completed from the schedule: times after midnight of a period that
        // crosses it count as 24 hours and up.
        int ultima = -1;
        for (const auto& h : r)
            if (TemHora(h)) ultima = Min(h.wHora);
        int total = comHora;
        for (const auto& p : *prDiaPeriodos) {
            int a = Min(p.Inicio), b = Min(p.Termino);
            if (a < 0 || b < 0) continue;
            int ult = ultima;
            // For 22:00-06:00 the end becomes 360 + 1440 = 1800. A last punch at 05:00 is before
            // noon, so it moves to 300 + 1440 = 1740 and still falls before that end.
            if (b < a) {
                b += 1440;
                if (ult < 720) ult += 1440;
            }
            auto insere = [&](int m) {
                THorarioPonto h;
                h.wData = prData;
                // The time is brought back within one day, so 1800 is stored as 06:00, while the
                // date remains that of the day being completed.
                h.wHora = Hora(m % 1440);
                r.push_back(h);
                ++total;
                ++wQtdBatHj;
                ultima = m % 1440;
            };
            // An odd total means an entry is still open, so only the period's end is added.
            // Otherwise a period that starts after the last punch is added whole, and one already
            // past is skipped.
            if (total % 2 == 1 && b > ult) {
                insere(b);
            } else if (a > ult) {
                insere(a);
                insere(b);
            }
        }
    }
    return r;
}

bool TApuracaoPonto::fVerificaPontoGravado() {
    // Looks at both loaded periods, not only the current one; records that carry no time do not
    // count.
    pCarregaPontoGravado();
    for (const auto& h : *wListaPontoGravado)
        if (TemHora(h)) return true;
    return false;
}

bool TApuracaoPonto::fPodeGravarDia(TDateTime prData, bool prSobrepor) {
    // Overwriting skips the search. Without it, a single stored punch with a time blocks the day,
    // while entries holding only an absence type do not.
    if (prSobrepor) return true;
    for (const auto& h : BuscaPontoGravado(prData, false, nullptr))
        if (TemHora(h)) return false;
    return true;
}

bool TApuracaoPonto::fVerificaAltHorario(const std::vector<THorarioPonto>& prHorario1,
                                         const std::vector<THorarioPonto>& prHorario2) {
    // Entries are compared position by position, on time and absence type only, so the same
    // punches in another order count as changed. The length test also keeps the loop inside the
    // second list.
    if (prHorario1.size() != prHorario2.size()) return true;
    for (size_t i = 0; i < prHorario1.size(); ++i)
        if (Trim(prHorario1[i].wHora) != Trim(prHorario2[i].wHora) || prHorario1[i].wTipoFalta != prHorario2[i].wTipoFalta)
            return true;
    return false;
}

std::vector<TPontoManual> TApuracaoPonto::BuscaManual(TDateTime prData) {
    // Both periods are read at the first request, and later days are filtered from memory until
    // pLimpaCache drops the list.
    if (!wListaManual) {
        wListaManual = std::make_unique<std::vector<TPontoManual>>();
        ListaManual(*wListaManual, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
    }
    std::vector<TPontoManual> r;
    for (const auto& m : *wListaManual)
        if (DataInt(m.Data) == DataInt(prData)) r.push_back(m);
    return r;
}

// ====================================================================== month card
void TApuracaoPonto::pTotalizaEventos(const std::vector<TVerbaPonto>& prVerbas, TDateTime prData,
                                      const std::string& prCCTomador, int prCodContti) {
    // Adds one day's items to the month card. A line is identified by pay item, cost centre and
    // prCodContti together, so the same item can occupy several lines.
    for (const auto& v : prVerbas) {
        TVerbaPonto* m = nullptr;
        for (auto& a : wCartaoPontoAgr)
            if (a.wVerba == v.wVerba && a.wCCTomador == prCCTomador && a.wCodContti == prCodContti) {
                m = &a;
                break;
            }
        if (!m) {
            TVerbaPonto n;
            n.wVerba = v.wVerba;
            n.wCCTomador = prCCTomador;
            n.wCodContti = prCodContti;
            // The value -1 marks a line that has not yet received a day's schedule hours, which a
            // real 0 could not do.
            n.wRefHorasPadrao = Currency(-1);
            n.wTdMesmoQuadro = true;
            wCartaoPontoAgr.push_back(n);
            m = &wCartaoPontoAgr.back();
        }
        m->wReferencia += v.wReferencia;
        // Whole-day absences also gather the hours they stand for. With schedules of 8, 8 and 4
        // hours, wRefHoras reaches 20, the standard stays at the first day's 8, and the third day
        // clears wTdMesmoQuadro.
        if (v.wVerba == wConfigPonto->wVerbaFalNJustDia) {
            Currency h = Horas(fMinsQuadro(fQuadroHorario(0, prData)));
            m->wRefHoras += h;
            if (m->wRefHorasPadrao == Currency(-1))
                m->wRefHorasPadrao = m->wRefHoras;
            else if (h != m->wRefHorasPadrao)
                m->wTdMesmoQuadro = false;
        }
    }
}

// Gives the first line of the item whatever its cost centre, or -1. The position is valid only
// until lines are added or removed.
int TApuracaoPonto::fPesquisaVerba(int prVerba) const {
    for (size_t i = 0; i < wCartaoPontoAgr.size(); ++i)
        if (wCartaoPontoAgr[i].wVerba == prVerba) return int(i);
    return -1;
}

// Removing lines shifts those after them, so positions obtained earlier from fPesquisaVerba must
// be looked up again.
void TApuracaoPonto::pEliminaVerbaZerada() {
    wCartaoPontoAgr.erase(std::remove_if(wCartaoPontoAgr.begin(), wCartaoPontoAgr.end(),
                                         [](const TVerbaPonto& v) { return v.wReferencia == Currency(0); }),
                          wCartaoPontoAgr.end());
}

// ====================================================================== the month evaluation
void TApuracaoPonto::pCalculaPonto(bool prSomenteCalcula) {
    // The days to evaluate must already be in the list: with none, the run still passes through
    // the closing but posts no day.
    pInicializa();
    TCalculoPonto calculo(*this, prSomenteCalcula);
    calculo.Executa();
}

void TCalculoPonto::Executa() {
    A.FSomenteCalcula = prSomenteCalcula;
    // Comes before any lookup of this run, so that data is read afresh and no pointer taken below
    // is freed by it.
    A.pLimpaCache();
    A.wDiaCacheSL.clear();
    A.wDiaCache = 0;
    A.wIniHENotCache = A.wFimHENotCache = -1;
    A.FCruzaMemo.ptr = nullptr;
    A.wListaDiasErros.Clear();
    // One scratch day serves the whole run: pDia refills it with the expected schedule to compare
    // against the punches.
    wDataQuadro = std::make_unique<TDataPonto>(&A);
    // The configuration outlives the run, so the night start is saved here and put back on both
    // the normal and the exception exit.
    wSalvaHoraNotIni = C.wHoraNotIni;
    A.wCartaoPontoAgr.clear();
    A.wDSRHorasMesAtual = Currency(0);
    A.wDSRDiasMesAtual = Currency(0);
    A.wTirar = 0;
    wTemHorarioNoturno = A.fTemHorarioNoturnoQuadro();
    // Absences are left out only when both flags are set: an intermittent worker whose
    // configuration says not to discount.
    wCalcFaltas = !(C.FIntermitente && C.wNaoDescFaltaInter);
    FNotIni = Min(C.wHoraNotIni);
    FNotFim = Min(C.wHoraNotFim);
    // A closing period can begin in the month before its reference, so the employee data starts
    // from the first day's month. With no days, the empty text makes the cache use the evaluated
    // month.
    wFun = A.GetDadosFunCache(A.wListaDatas.empty() ? "" : AnoMes(A.wListaDatas.front()->wData));
    FMesUltFalta = A.wAAAAMM;
    try {
        // The closing works on what the days have posted and marked, so it cannot start before the
        // last day is done.
        for (auto& d : A.wListaDatas) pDia(d.get());
        pFechamento();
    } catch (...) {
        if (!wSalvaHoraNotIni.empty()) C.wHoraNotIni = wSalvaHoraNotIni;
        throw;
    }
    if (!wSalvaHoraNotIni.empty()) C.wHoraNotIni = wSalvaHoraNotIni;
}

// ====================================================================== one day
void TCalculoPonto::pDia(TDataPonto* dp) {
    // Members of the calculation carry the day's state between steps, so all of it is reset here;
    // something left over would be charged to the next day.
    wDataPonto = dp;
    FData = dp->wData;
    FTipo = dp->wTipoSitFer;
    // Emptying the day's card first lets a repeated evaluation post again without doubling the
    // amounts.
    dp->pLimpaCartao();
    wMinAdicNot = 0;
    wTotHorasExtras = Currency(0);
    A.wTirar = 0;
    A.wIProximoDia = 0;
    A.FCruzaMemo.ptr = nullptr;
    wDescontou = wTemFaltaPeriodo = false;
    wContaFalJT = wContaFalNJ = wContaFalPerNJ = 0;
    wDadosHE.Clear();
    wHoraPonto.clear();
    wHoraQuadro.clear();
    wListaHorQuadroAux.clear();
    wFaltaPonto.clear();
    wHEFeriado.clear();
    A.wFunRef = AnoMes(FData);
    FRodizio = A.BuscaEscala(FData)->TipoEscala == espRevezamento;
    FDescansoSemanal = A.TemDescansoSemanal(FData);

    wTemFeriadoDia = A.TemFeriadoFun(FData);
    wTemFeriadoDiaSeguinte = C.wPagaHEFeriadoProp && A.TemFeriadoFun(TDateTime(FData.Val + 1));
    // Posted before the early return below, so a day without punches can still earn its daily
    // allowance.
    if (dp->wDiaria && C.wVerbaDiaria > 0) dp->pSomaVerba(C.wVerbaDiaria, Currency(1));
    FDiaTrabalhado = A.fDiaTrabalhado(dp);
    // A rest day or holiday with no punches and no work has nothing to compare, so the day ends
    // here with at most the daily allowance.
    if ((FTipo == NaoTrabalha || FTipo == Feriado) && dp->fTotalBatidas() == 0 && !FDiaTrabalhado) return;

    wDataQuadro->wData = FData;
    wDataQuadro->wTipoSitFer = FTipo;
    wDataQuadro->pCarregaHorario(true);
    // Happens on the first day that gets past the return above; the following days keep using the
    // record taken here.
    if (FPrimeiroDia) {
        wFun = A.GetDadosFunCache(AnoMes(FData));
        FPrimeiroDia = false;
    }
    wDia = A.fQuadroHorario(0, FData);
    FFlex = wDia->IsHorarioFlex;

    // Punches identical to the schedule normally yield nothing to post. Holiday overtime and night
    // premium can still be due on such a day, so with either configured the steps run anyway.
    if (C.wPagaHEFeriado || C.wVerbaAdicNot > 0 ||
        TApuracaoPonto::fVerificaAltHorario(dp->wHorarios, wDataQuadro->wHorarios)) {
        // The order matters: the minute lists must exist before the comparison, and the night and
        // interval steps come before pAnalisaDia turns the minutes into pay items.
        pPreparaMinutos();
        if (!A.fVerificaFolga(FData) && FDiaTrabalhado) pComparaHorarios();
        pAdicionalNoturnoRestante();
        pIntervaloVariavel();
        // The absence type of the first punch speaks for the whole day: NaoDescontaNemPaga on a
        // worked day that is not a day off skips both overtime and absences.
        bool naoAnalisa = !dp->wHorarios.empty() && dp->wHorarios[0].wTipoFalta == NaoDescontaNemPaga &&
                          FDiaTrabalhado && !A.fVerificaFolga(FData);
        if (!naoAnalisa) pAnalisaDia();
        if (C.wVerbaManual > 0 && !dp->wHorarios.empty())
            dp->pSomaVerba(C.wVerbaManual, Currency(int(A.BuscaManual(FData).size())));
        if (C.wVerbaTolerancia > 0 && !FFlex) {
            int n = A.fDiaTolerado(dp);
            if (n > 0) dp->pSomaVerba(C.wVerbaTolerancia, Currency(n));
        }
        // The minutes are rounded while still minutes, and only the rounded hours go through the
        // night conversion.
        if (C.wVerbaAdicNot > 0 && wMinAdicNot > 0)
            dp->pSomaVerba(C.wVerbaAdicNot, A.fConvNorNot(Horas(fArredondaMin(wMinAdicNot))));
    }
    // Stands outside the comparison so that days worked exactly to schedule are paid too. Overtime
    // is subtracted because it has its own items, which requires the analysis to have run already.
    if (C.FIntermitente && C.wVerbaHoraInter > 0)
        dp->pSomaVerba(C.wVerbaHoraInter, pCalcTotalHorasIntermitente() - wTotHorasExtras);
    if (C.wVerbaInterJornada >= 1) pInterJornada();
}

// Step 14.
void TCalculoPonto::pAnalisaDia() {
    TDataPonto* dp = wDataPonto;
    // Adds the holiday minutes not already punched. With punches 480 and 481 and holiday minutes
    // 481 and 482, only 482 is added and wHEFeriado keeps just 482. Minutes serve as indexes here,
    // so they must lie between 0 and 1439.
    if (!wHEFeriado.empty()) {
        std::vector<char> presente(1440, 0);
        for (int m : wHoraPonto) presente[size_t(m)] = 1;
        std::vector<int> novos;
        for (int m : wHEFeriado)
            if (!presente[size_t(m)]) novos.push_back(m);
        wHoraPonto.insert(wHoraPonto.end(), novos.begin(), novos.end());
        wHEFeriado.swap(novos);
    }
    // Counting restarts here, so the amounts posted below come only from the overtime and absence
    // calculations that follow.
    wContaFalJT = wContaFalNJ = wContaFalPerNJ = 0;
    wDadosHE.Clear();
    pCalculaHorasExtras();

    bool primeiroNaoDesconta = !dp->wHorarios.empty() && dp->wHorarios[0].wTipoFalta == NaoDesconta;
    if (!primeiroNaoDesconta && FDiaTrabalhado && (!C.FIntermitente || !C.wNaoDescFaltaInter)) pCalculaFaltas();

    std::string mes = AnoMes(FData);
    bool trocouJT = false, trocouNJ = false;
    if (wCalcFaltas) {
        // Absences are posted in hours first and exchanged for days afterwards. On an 8-hour
        // schedule, 480 minutes equal the whole day and become one day of the other item; 240
        // minutes stay as 4 hours.
        Currency hjt = Horas(wContaFalJT), hnj = Horas(wContaFalNJ);
        dp->pSomaVerba(C.wVerbaFalJustHor, hjt);
        dp->pSomaVerba(C.wVerbaFalNJustHor, hnj);
        Currency hq = Horas(fMinsQuadro(wDia));
        // Hourly workers keep their absences in hours, whatever the length.
        if (!wFun->Horista) {
            if (C.wVerbaFalJustHor > 0 && hjt > Currency(0) && hjt == hq && C.wVerbaFalJustDia > 0) {
                pTrocaPorDia(C.wVerbaFalJustHor, hjt, C.wVerbaFalJustDia);
                trocouJT = true;
            }
            // Unlike justified absences, these also stay in hours on a weekday the schedule
            // compensates, when wConfigDiaComp is 1.
            if (C.wVerbaFalNJustHor > 0 && hnj > Currency(0) && hnj == hq && C.wVerbaFalNJustDia > 0 &&
                !(C.wConfigDiaComp == 1 && wDia->DiaCompensado.Contem(Semana0(FData)))) {
                pTrocaPorDia(C.wVerbaFalNJustHor, hnj, C.wVerbaFalNJustDia);
                trocouNJ = true;
            }
        }
    }

    // Weekly-rest marks of the day.
    if (wContaFalNJ > 0 || wContaFalJT > 0 || wDescontou) {
        FMesUltFalta = mes;
        bool diaPostado = wDescontou || trocouJT || trocouNJ;
        // Tells whether the absence costs the weekly rest. It does unless it stayed in hours under
        // an item not counted in days; an item posted below as a day can turn it back on.
        bool custa = true;
        if (!diaPostado) {
            if (wContaFalJT > 0 && C.wVerbaFalJustHor > 0 && Dados(C.wVerbaFalJustHor, mes)->TipoRef != rvpDia)
                custa = false;
            if (wContaFalNJ > 0 && C.wVerbaFalNJustHor > 0 && Dados(C.wVerbaFalNJustHor, mes)->TipoRef != rvpDia)
                custa = false;
        }
        // In the hours case the period's minutes leave wContaFalNJ, so the next item does not
        // charge them again: of 120 minutes with 60 from a period, 60 remain.
        if (wTemFaltaPeriodo && C.wVerbaDescDSRPer > 0) {
            if (ContaDias(C.wVerbaDescDSRPer, mes)) {
                dp->pSomaVerba(C.wVerbaDescDSRPer, Currency(1));
                custa = true;
            } else {
                dp->pSomaVerba(C.wVerbaDescDSRPer, Horas(wContaFalPerNJ));
                wContaFalNJ = std::max(0, wContaFalNJ - wContaFalPerNJ);
            }
        }
        // Follows how the item is counted: one unit when in days, otherwise the unjustified time
        // still left after the period deduction.
        if (C.wVerbaDescDSRHs > 0 && wContaFalNJ > 0) {
            if (ContaDias(C.wVerbaDescDSRHs, mes)) {
                dp->pSomaVerba(C.wVerbaDescDSRHs, Currency(1));
                custa = true;
            } else {
                dp->pSomaVerba(C.wVerbaDescDSRHs, Horas(wContaFalNJ));
            }
        } else if (C.wVerbaDescDSR > 0 && wContaFalNJ == 0 && wDescontou) {
            if (wFun->Horista)
                dp->pSomaVerba(C.wVerbaDescDSRHs,
                               ContaDias(C.wVerbaDescDSRHs, mes) ? Currency(1) : Horas(fMinsQuadro(wDia)));
            else
                dp->pSomaVerba(C.wVerbaDescDSR, Currency(1));
        }
        // Justified absence alone does not mark the day. The key goes into two lists, each without
        // repetition, so that one can be altered without losing the other.
        if (custa && (wContaFalNJ > 0 || wDescontou)) {
            std::string chave = ChaveData(FData);
            if (wListaDiasFaltaDSR.IndexOf(chave) < 0) wListaDiasFaltaDSR.Add(chave);
            if (wListaDiasFaltaDSRAux.IndexOf(chave) < 0) wListaDiasFaltaDSRAux.Add(chave);
        }
    }

    // Overtime pay items of the day.
    pLancaHE(false, wDadosHE.MinsHE, 0, false, wDadosHE.MinsHE, 0, 0, 0);
    // The night calls also receive the day minutes of the same kind. Of the last four arguments,
    // each call fills only the one for its kind: day, night, rest day, rest night.
    pLancaHE(true, wDadosHE.MinsHENot, wDadosHE.MinsHE, false, 0, wDadosHE.MinsHENot, 0, 0);
    pLancaHE(false, wDadosHE.MinsHEDom, 0, true, 0, 0, wDadosHE.MinsHEDom, 0);
    pLancaHE(true, wDadosHE.MinsHEDomNot, wDadosHE.MinsHEDom, true, 0, 0, 0, wDadosHE.MinsHEDomNot);
}

// Closes the month in a fixed order: rest losses are settled on the days, the days are added up
// into the card, and the later steps correct that card.
void TCalculoPonto::pFechamento() {
    bool temDias = !A.wListaDatas.empty();
    int dsr = C.wVerbaDescDSR, dsrHs = C.wVerbaDescDSRHs;

    // 1. Registration of the whole-day absences.
    if (temDias && !prSomenteCalcula && (!C.FIntermitente || !C.wNaoDescFaltaInter) &&
        (!C.wDSRSemanaSubsequente || dsr > 0 || dsrHs > 0))
        A.CadastraFaltas(A.wEmpresa, A.wFuncionario, wListaDiasFaltas);

    // Exactly one weekly-rest rule can apply. The same-week rule runs whenever there are days,
    // while the following-week rule also needs one of its two pay items configured.
    if (temDias && !C.wDSRSemanaSubsequente)
        pDSRSemanaDaFalta();   // 2. Weekly rest lost in the absence's own week.
    else if (temDias && (dsr > 0 || dsrHs > 0))
        pDSRSemanaSeguinte();  // 3. Weekly rest lost in the following week.

    // 5. The month card.
    A.wCartaoPontoAgr.clear();
    // Adding up after the weekly-rest steps lets anything they post on a day reach the month card.
    for (auto& d : A.wListaDatas) A.pTotalizaEventos(d->wCartaoPonto, d->wData, d->wCCTomador, d->wCodConti);
    A.pEliminaVerbaZerada();

    // 6. Absences paid back with overtime.
    if (C.wDescFalHe) {
        // Runs on the summed card because absence and overtime may fall on different days; the
        // weekly-rest setting selects which compensation is used.
        if (C.wDSRSemanaSubsequente) {
            pDescontaFaltaHEDSRSemSeguinte();
            fDiasDescanso();
            if (wTemFeriadoNoQuadro) {
                pVerificaCompensacaoFaltaHEFeriado();
                // The holiday compensation can bring more lines down to zero, so the card is
                // cleaned a second time.
                A.pEliminaVerbaZerada();
            }
        } else {
            pDescontaFaltaHE();
        }
    }

    // 7. Monthly overtime bands.
    pChecaConfiguracaoHorasMes(hepNormal);
    // The monthly bands come last, after any compensation of absences with overtime, first for
    // normal and then for night hours.
    pChecaConfiguracaoHorasMes(hepNoturna);
}

}  // namespace ondrel
