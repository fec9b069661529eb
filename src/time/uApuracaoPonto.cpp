#include "time/uApuracaoPonto.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>

#include "framework/SysUtils.h"
#include "framework/uTime_QEV.h"
#include "time/uUtilPonto.h"

namespace ondrel {

using uTypesPonto::TTipoFalta;

// ====================================================================== helpers
namespace {

const char* const C_MSG_REFERENCIA =
    "TApuracaoPonto.Create - prReferencia em formato desconhecido/não suportado, implementar acima.";

int DataInt(TDateTime d) { return int(std::floor(d.Val + 1e-9)); }
TDateTime DT(int serial) { return TDateTime(double(serial)); }

void Dmy(TDateTime d, int& y, int& m, int& dd) { DecodeDate(TDateTime(double(DataInt(d))), y, m, dd); }

int ChaveDataInt(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return y * 10000 + m * 100 + dd;
}

std::string Zeros(int v, int n) {
    std::string s = std::to_string(v);
    return s.size() < size_t(n) ? std::string(size_t(n) - s.size(), '0') + s : s;
}

std::string ChaveData(TDateTime d) { return std::to_string(ChaveDataInt(d)); }
int AnoMesInt(TDateTime d) { return ChaveDataInt(d) / 100; }
std::string AnoMes(TDateTime d) { return std::to_string(AnoMesInt(d)); }
std::string DataBR(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return Zeros(dd, 2) + "/" + Zeros(m, 2) + "/" + Zeros(y, 4);
}
int DiaDoMes(TDateTime d) { return ChaveDataInt(d) % 100; }
int DiasNoMes(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return DaysInAMonth(y, m);
}
TDateTime PrimeiroDiaMes(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return EncodeDate(y, m, 1);
}
// 0 = Sunday ... 6 = Saturday.
int Semana0(TDateTime d) { return DayOfWeek(TDateTime(double(DataInt(d)))) - 1; }
// The Monday of the ISO week of d.
int Segunda(int d) { return d - (DayOfTheWeek(TDateTime(double(d))) - 1); }

TDateTime DeChave(const std::string& s) {
    if (s.size() < 8) return TDateTime(0);
    int v = std::atoi(s.c_str());
    TDateTime r;
    if (!TryEncodeDate(v / 10000, (v / 100) % 100, v % 100, r)) return TDateTime(0);
    return r;
}

// A time of day in minutes, -1 when blank.
int Min(const std::string& s) {
    if (s.size() == 5 && s[2] == ':') {
        auto dg = [](char c) { return c >= '0' && c <= '9'; };
        if (dg(s[0]) && dg(s[1]) && dg(s[3]) && dg(s[4]))
            return (((s[0] - '0') * 10 + (s[1] - '0')) * 60 + (s[3] - '0') * 10 + (s[4] - '0')) % 1440;
    }
    bool digito = false;
    for (char c : s)
        if (c >= '0' && c <= '9') digito = true;
    if (!digito) return -1;
    return TTime_QEV::MinutesOf(s) % 1440;
}
std::string Hora(int m) {
    if (m < 0) return "";
    return Zeros(m / 60, 2) + ":" + Zeros(m % 60, 2);
}
int IncMin(int m, int n) {
    if (m < 0) m = 0;
    return (((m + n) % 1440) + 1440) % 1440;
}
// TTime_QEV.IsBetween on minutes; blanks read as 00:00.
bool Entre(int h, int a, int b) {
    if (h < 0) h = 0;
    if (a < 0) a = 0;
    if (b < 0) b = 0;
    return a <= b ? (h >= a && h <= b) : (h >= a || h <= b);
}
bool Segue(int anterior, int m) { return m == IncMin(anterior, 1); }
int MinutosEntre(int a, int b) {  // across midnight
    if (a < 0) a = 0;
    if (b < 0) b = 0;
    return b >= a ? b - a : b + 1440 - a;
}

Currency Horas(int64_t minutos) { return Currency(minutos) / Currency(60); }

bool EhMarcador(TTipoFalta t) { return t == PerNJ || t == PerJT || t == DiaNJ || t == DiaJT; }
bool TipoNJ(int t) { return t == NJ || t == PerNJ || t == DiaNJ; }
bool TipoJT(int t) { return t == JT || t == PerJT || t == DiaJT; }

bool TemHora(const THorarioPonto& h) { return !Trim(h.wHora).empty(); }

int PrimeiraHora(const TDataPonto* d) {
    for (const auto& h : d->wHorarios)
        if (TemHora(h)) return Min(h.wHora);
    return -1;
}
int UltimaHora(const TDataPonto* d) {
    for (auto it = d->wHorarios.rbegin(); it != d->wHorarios.rend(); ++it)
        if (TemHora(*it)) return Min(it->wHora);
    return -1;
}
bool PrimeiraSemHora(const TDataPonto* d) { return d->wHorarios.empty() || !TemHora(d->wHorarios[0]); }

void AddUnico(TStringList& l, int codigo) {
    if (codigo <= 0) return;
    std::string s = std::to_string(codigo);
    if (l.IndexOf(s) < 0) l.Add(s);
}

TArrayOfIntegerPonto ParaInteiros(const TStringList& l) {
    TArrayOfIntegerPonto r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(StrToIntDef(Trim(l[i]), 0));
    return r;
}

}  // namespace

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

void TConfigPontoQEV::ClearPontoDet() {
    for (int i = 0; i < wSLPontoDet.Count(); ++i) {
        TObject* o = wSLPontoDet.Objects(i);
        wSLPontoDet.Objects(i) = nullptr;
        delete o;
    }
    wSLPontoDet.Clear();
}

TConfigDetPonto* TConfigPontoQEV::AddConfigDet() {
    auto* d = new TConfigDetPonto(this);
    wSLPontoDet.AddObject(std::to_string(wSLPontoDet.Count()), d);
    return d;
}

TConfigDetPonto* TConfigPontoQEV::GetConfigDet(int prIdx) const {
    return static_cast<TConfigDetPonto*>(wSLPontoDet.Objects(prIdx));
}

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

// ====================================================================== TDataPonto
TDataPonto::TDataPonto(TApuracaoPonto* prCalcPonto) : wCalcPonto(prCalcPonto) {}

void TDataPonto::pCriaHora(const std::string& prHora, TTipoFalta prTipoFalta, bool prMarcado, int prOrigem,
                           const std::string& prHoraQuadro, bool prHoraVazia) {
    std::string h = Trim(prHora);
    if (h.empty() && !prHoraVazia) return;
    if (h.size() == 4) h = "0" + h;
    THorarioPonto p;
    p.wData = wData;
    p.wHora = h;
    p.wHoraQuadro = prHoraQuadro;
    p.wTipoFalta = prTipoFalta;
    p.Marcado = prMarcado;
    p.wOrigem = prOrigem;
    wHorarios.push_back(p);
}

void TDataPonto::pCarregaHorario(bool prNaoPuxaArq, bool prCalcSituacaoHoje, TDateTime prDataHoje) {
    pLimpaHorarios();
    TApuracaoPonto* e = wCalcPonto;
    TDadosQuadroDiaPonto* q = e->fQuadroHorario(0, wData);
    const TListaPeriodoPonto& per = q->Periodos;
    if (!prNaoPuxaArq) {
        bool hoje = prCalcSituacaoHoje && DataInt(wData) == DataInt(prDataHoje);
        std::vector<THorarioPonto> gravados = e->BuscaPontoGravado(wData, hoje, &per);
        if (hoje) wQtdBatHj = e->wQtdBatHj;
        std::vector<const THorarioPonto*> batidas;
        for (const auto& g : gravados)
            if (TemHora(g)) batidas.push_back(&g);
        int nb = int(batidas.size());

        // Scheduled times that may stand for the missing punches.
        std::vector<std::string> coletados;
        if (nb == 0) {
            for (const auto& p : per) {
                coletados.push_back(p.Inicio);
                coletados.push_back(p.Termino);
            }
        } else if (per.Count() == 2 && nb == 2) {
            int primeira = Min(batidas[0]->wHora);
            if (primeira > Min(per.AntesMaiorFolga().Termino)) {
                coletados.push_back(per[0].Inicio);
                coletados.push_back(per[0].Termino);
            } else if (primeira < Min(per.AposMaiorFolga().Inicio)) {
                coletados.push_back(per[1].Inicio);
                coletados.push_back(per[1].Termino);
            }
        } else if (nb % 2 == 0 && nb != 2 * per.Count()) {
            for (const auto& p : per) {
                for (const std::string* t : {&p.Inicio, &p.Termino}) {
                    int tm = Min(*t);
                    bool dentro = false;
                    for (size_t k = 0; k + 1 < gravados.size(); k += 2)
                        if (Entre(tm, Min(gravados[k].wHora), Min(gravados[k + 1].wHora))) dentro = true;
                    if (!dentro) coletados.push_back(*t);
                }
            }
        }

        size_t k = 0;
        auto proximo = [&]() { return k < coletados.size() ? coletados[k++] : std::string(); };
        for (const auto& g : gravados) {
            THorarioPonto c = g;
            c.wData = wData;
            if (nb == 0) {
                c.wHoraQuadro = proximo();
            } else if (TemHora(g) && !EhMarcador(g.wTipoFalta)) {
                c.wHoraQuadro.clear();
            } else if (EhMarcador(g.wTipoFalta) && !TemHora(g) && coletados.empty()) {
                c.wHoraQuadro.clear();
            } else {
                c.wHoraQuadro = proximo();
            }
            wHorarios.push_back(c);
        }
    }
    if (wHorarios.empty()) {
        bool tomaQuadro = wTipoSitFer == DiaNormal || wTipoSitFer == PerUnico;
        if (!tomaQuadro && wTipoSitFer == Feriado) {
            TDadosEscalaPonto* esc = e->BuscaEscala(wData);
            tomaQuadro = esc->TipoEscala != espNormal && !e->fHorarioFlexivel(esc->Quadro);
        }
        if (tomaQuadro)
            for (const auto& p : per) {
                pCriaHora(p.Inicio, NJ, false, -1, p.Inicio, false);
                pCriaHora(p.Termino, NJ, false, -1, p.Termino, false);
            }
    }
}

void TDataPonto::pCarregaHorarioNaoVazio(bool prNaoPuxaArq) {
    pLimpaHorarios();
    if (prNaoPuxaArq) return;
    for (auto g : wCalcPonto->BuscaPontoGravado(wData, false, nullptr)) {
        g.wData = wData;
        wHorarios.push_back(g);
    }
}

void TDataPonto::pCriaFolga() {
    if (!wHorarios.empty()) return;
    TDadosQuadroDiaPonto* q = wCalcPonto->fQuadroHorario(0, wData);
    for (const auto& p : q->Periodos) {
        pCriaHora("", NaoDesconta, false, 0, p.Inicio, true);
        pCriaHora("", NaoDesconta, false, 0, p.Termino, true);
    }
}

std::string TDataPonto::fTipoDoDia() const { return EnumText(TypeInfo<TTipoSitFer>(), int(wTipoSitFer)); }

int TDataPonto::fIndVerba(int prVerba) const {
    std::string chave = std::to_string(prVerba);
    if (chave == wLastIdxChave && (wLastIdxVerba < 0 || (wLastIdxVerba < int(wCartaoPonto.size()) &&
                                                          wCartaoPonto[size_t(wLastIdxVerba)].wVerba == prVerba)))
        return wLastIdxVerba;
    int r = -1;
    for (size_t i = 0; i < wCartaoPonto.size(); ++i)
        if (wCartaoPonto[i].wVerba == prVerba) {
            r = int(i);
            break;
        }
    wLastIdxChave = chave;
    wLastIdxVerba = r;
    return r;
}

void TDataPonto::pSomaVerba(int prVerba, Currency prReferencia) {
    if (prVerba == 0 || prReferencia == Currency(0)) return;
    int i = fIndVerba(prVerba);
    if (i < 0) {
        TVerbaPonto v;
        v.wVerba = prVerba;
        v.wCCTomador = wCCTomador;
        v.wCodContti = wCodConti;
        wCartaoPonto.push_back(v);
        i = int(wCartaoPonto.size()) - 1;
        wLastIdxChave.clear();
    }
    wCartaoPonto[size_t(i)].wReferencia += prReferencia;
}

Currency TDataPonto::fRefVerba(int prVerba) const {
    int i = fIndVerba(prVerba);
    return i < 0 ? Currency(0) : wCartaoPonto[size_t(i)].wReferencia;
}

void TDataPonto::pZeraVerba(int prVerba) {
    int i = fIndVerba(prVerba);
    if (i >= 0) wCartaoPonto.erase(wCartaoPonto.begin() + i);
    wLastIdxChave.clear();
    wLastIdxVerba = -1;
}

int TDataPonto::fTotalBatidas() const {
    int n = 0;
    for (const auto& h : wHorarios)
        if (TemHora(h)) ++n;
    return n;
}

void TDataPonto::pLimpaCartao() {
    wCartaoPonto.clear();
    wLastIdxChave.clear();
    wLastIdxVerba = -1;
}

// ====================================================================== fMinsQuadro
int fMinsQuadro(const TDadosQuadroDiaPonto* prDia) {
    if (!prDia) return 0;
    if (prDia->Periodos.Count() == 0) return prDia->HorasFlex * 60 + prDia->MinutosFlex;
    int total = 0;
    for (const auto& p : prDia->Periodos) total += TTime_QEV::MinutesBetween(p.Inicio, p.Termino, true);
    return total;
}

// ====================================================================== TListaDatasPonto
void TListaDatasPonto::Carrega(const TStrings& prDatas) {
    Lista.Clear();
    FChaves.clear();
    for (int i = 0; i < prDatas.Count(); ++i) {
        std::string s = Trim(prDatas[i]);
        if (s.empty()) continue;
        Lista.Add(s);
        FChaves.insert(std::atoi(s.c_str()));
    }
}

bool TListaDatasPonto::Contem(TDateTime prData) const { return FChaves.count(ChaveDataInt(prData)) > 0; }
bool TListaDatasPonto::Contem(const std::string& prChave) const {
    return FChaves.count(std::atoi(prChave.c_str())) > 0;
}

// ====================================================================== TApuracaoPonto: life cycle
TApuracaoPonto::TApuracaoPonto(TComponent* prOwner, int prEmpresa, int prFuncionario,
                               const std::string& prReferencia)
    : TComponent(prOwner) {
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

void TApuracaoPonto::pInicializa() {
    if (FInicializado) return;
    FInicializado = true;
    wConfigPonto = CarregaDadosConfig(wEmpresa, wFuncionario, wAAAAMM);
    if (!wConfigPonto) throw Exception("TApuracaoPonto - configuração do ponto não carregada.");
    pPeriodoFechamento(wAAAAMM, wDataInicial, wDataFinal);
    pPeriodoFechamento(FAnoMesAnterior, wDataInicialMesAnt, wDataFinalMesAnt);
    pAjustaPeriodoFechamento(wDataInicial, wDataFinal, wDataInicialMesAnt, wDataFinalMesAnt);
    wUltRefTrabEscala.clear();
    wUltIniTrabEscala = TDataEscalaMes();
    FSomenteCalcula = false;
}

void TApuracaoPonto::pSetDataInicial(TDateTime prData) {
    wDataInicial = prData;
    if (wDataFinal.Val < prData.Val) wDataFinal = prData;
}

// ====================================================================== periods
void TApuracaoPonto::pPeriodoFechamento(const std::string& prReferencia, TDateTime& prDataIni,
                                        TDateTime& prDataFim) {
    int ano = std::atoi(prReferencia.substr(0, 4).c_str());
    int mes = std::atoi(prReferencia.substr(4, 2).c_str());
    int pa = mes == 1 ? ano - 1 : ano, pm = mes == 1 ? 12 : mes - 1;
    TDadosFuncPonto* fun = GetDadosFunCache(prReferencia);
    int d = fun ? fun->DiaFechamento : 0;
    int ultAnt = DaysInAMonth(pa, pm), ult = DaysInAMonth(ano, mes);
    if (d > 0 && d < 30) {
        prDataIni = EncodeDate(pa, pm, ultAnt);
        if (d + 1 < ultAnt) prDataIni = EncodeDate(pa, pm, d + 1);
        prDataFim = EncodeDate(ano, mes, ult);
        if (d < ult) prDataFim = EncodeDate(ano, mes, d);
    } else {
        prDataIni = EncodeDate(ano, mes, 1);
        prDataFim = EncodeDate(ano, mes, ult);
    }
    if (fun) {
        if (fun->DataAdmissao.Val > 0 && prDataIni.Val < fun->DataAdmissao.Val)
            prDataIni = DateOf(fun->DataAdmissao);
        if (fun->DataRescisao.Val > 0 && fun->DataRescisao.Val < prDataFim.Val) prDataFim = DateOf(fun->DataRescisao);
    }
}

void TApuracaoPonto::pAjustaPeriodoFechamento(TDateTime& prDataInicial, TDateTime& prDataFinal,
                                              TDateTime& prDataInicialMesAnt, TDateTime& prDataFinalMesAnt) {
    // The current period starts the day after the previous one ends: a start on the previous
    // end itself (closing day 28 after a February of 28 days) would evaluate that day twice.
    int fimAnt = DataInt(prDataFinalMesAnt);
    if (DataInt(prDataInicial) != fimAnt + 1) prDataInicial = TDateTime(double(fimAnt + 1));
    TDadosFuncPonto* fun = GetDadosFunCache(wAAAAMM);
    if (fun && fun->DataAdmissao.Val > 0 && prDataInicial.Val < fun->DataAdmissao.Val)
        prDataInicial = DateOf(fun->DataAdmissao);
}

TDataEscalaMes TApuracaoPonto::fDiaInicioTrabalhoMes(const std::string& prAnoMes, TDateTime prDataIniRegime) {
    FPosicaoCalculada = false;
    TDataEscalaMes r;
    r.wData = prDataIniRegime;
    TDadosFuncPonto* fun = GetDadosFunCache(prAnoMes);
    int d = fun ? fun->DiaFechamento : 0;
    int s = DataInt(prDataIniRegime);
    if (s <= 0) return r;  // no start: nothing to walk
    if (d == 30 && DiasNoMes(prDataIniRegime) == 31) d = 31;
    int ano = std::atoi(prAnoMes.substr(0, 4).c_str());
    int mes = std::atoi(prAnoMes.substr(4, 2).c_str());
    int pa = mes == 1 ? ano - 1 : ano, pm = mes == 1 ? 12 : mes - 1;
    int e = DataInt(EncodeDate(pa, pm, 1)) + std::min(d, DaysInAMonth(pa, pm)) - 1;
    if (s >= e) return r;
    int w = 0, rr = 0;
    TTipoEscalaPonto t = espNenhum;
    int mesAtual = -1;
    for (int x = s; x <= e; ++x) {
        TDateTime dx = DT(x);
        int dm = DiaDoMes(dx);
        int m;
        if (d >= dm || (d == 30 && DiasNoMes(dx) == 30))
            m = AnoMesInt(dx);
        else
            m = AnoMesInt(IncMonth(PrimeiroDiaMes(dx), 1));
        if (m != mesAtual) {
            mesAtual = m;
            t = BuscaEscala(dx)->TipoEscala;
            d = fun ? fun->DiaFechamento : 0;
            if (d == 30 && DaysInAMonth(m / 100, m % 100) == 31) d = 31;
        }
        if (w <= 0 && rr <= 0) {
            TDadosEscalaPonto* a = BuscaEscala(dx);
            w = a->DiasTrab;
            rr = a->DiasFolga;
        }
        if (t != espNormal) {
            if (w <= 0)
                --rr;
            else
                --w;
        }
    }
    int data = e;
    if (w == 0 && rr > 0) data = e + rr;
    r.wData = TDateTime(double(data));
    r.wDiasTrab = w;
    r.wDiasFolga = rr;
    FPosicaoCalculada = true;
    return r;
}

// ====================================================================== caches
TDadosVerbaPonto* TApuracaoPonto::GetDadosVerbaCache(int prVerba, const std::string& prAnoMes) {
    std::string mes = prAnoMes.empty() ? wAAAAMM : prAnoMes;
    std::string chave = std::to_string(prVerba) + "." + mes;
    auto it = wDadosVerbaSL.find(chave);
    if (it != wDadosVerbaSL.end()) return it->second.get();
    TDadosVerbaPonto* d = CarregaDadosVerba(wEmpresa, wFuncionario, prVerba, mes);
    if (!d) {
        d = new TDadosVerbaPonto();
        d->Verba = prVerba;
    }
    wDadosVerbaSL[chave].reset(d);
    return d;
}

TDadosFuncPonto* TApuracaoPonto::GetDadosFunCache(const std::string& prAnoMes) {
    std::string mes = prAnoMes.empty() ? wAAAAMM : prAnoMes;
    std::string chave = std::to_string(wEmpresa) + "." + std::to_string(wFuncionario) + "." + mes;
    auto it = wDadosFunSL.find(chave);
    if (it != wDadosFunSL.end()) return it->second.get();
    TDadosFuncPonto* d = CarregaDadosFun(wEmpresa, wFuncionario, mes);
    if (!d) {
        d = new TDadosFuncPonto();
        d->Empresa = wEmpresa;
        d->Funcionario = wFuncionario;
        d->Competencia = mes;
    }
    wDadosFunSL[chave].reset(d);
    return d;
}

TDadosQuadroDiaPonto* TApuracaoPonto::fQuadroHorario(int prEscala, TDateTime prData) {
    int dia = DataInt(prData);
    if (prEscala < 1 && FUltQuadro && FUltQuadroData == dia) return FUltQuadro;
    int codigo = prEscala < 1 ? BuscaEscala(prData)->Quadro : prEscala;
    int64_t chave = (int64_t(codigo) << 32) ^ int64_t(uint32_t(dia));
    TDadosQuadroDiaPonto* r;
    auto it = wDadosQuadroSL.find(chave);
    if (it != wDadosQuadroSL.end()) {
        r = it->second.get();
    } else {
        r = CarregaDadosQuadro(wEmpresa, wFuncionario, codigo, TDateTime(double(dia)));
        if (!r) r = new TDadosQuadroDiaPonto();
        wDadosQuadroSL[chave].reset(r);
    }
    if (prEscala < 1) {
        FUltQuadro = r;
        FUltQuadroData = dia;
    }
    return r;
}

void TApuracaoPonto::pLimpaCache() {
    wDadosVerbaSL.clear();
    wDadosFunSL.clear();
    wDadosQuadroSL.clear();
    FUltQuadro = nullptr;
    FNoturnoQuadro.q = nullptr;
    FUltQuadroData = -1;
    wListaPontoGravado.reset();
    FIndicePontoGravado.clear();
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
    auto& indice = prMesAnt ? FIndiceDatasMesAnt : FIndiceDatas;
    indice[DataInt(prObj->wData)] = lista.size();
    lista.emplace_back(prObj);
}

void TApuracaoPonto::pClearDataPonto() {
    wListaDatas.clear();
    FIndiceDatas.clear();
    wListaDatasDSR.Clear();
}

void TApuracaoPonto::pClearDataPontoMesAnt() {
    wListaDatasMesAnt.clear();
    FIndiceDatasMesAnt.clear();
}

TDataPonto* TApuracaoPonto::fFindDataPonto(TDateTime prData) const {
    auto it = FIndiceDatas.find(DataInt(prData));
    return it == FIndiceDatas.end() ? nullptr : wListaDatas[it->second].get();
}

TDataPonto* TApuracaoPonto::fFindDataPontoMesAnt(TDateTime prData) const {
    auto it = FIndiceDatasMesAnt.find(DataInt(prData));
    return it == FIndiceDatasMesAnt.end() ? nullptr : wListaDatasMesAnt[it->second].get();
}

void TApuracaoPonto::pAddDataDSR(TDateTime prData) { wListaDatasDSR.Add(ChaveData(prData)); }

void TApuracaoPonto::pAddDiasErrados(const std::string& prDataDia) {
    if (wListaDiasErros.IndexOf(prDataDia) < 0) wListaDiasErros.Add(prDataDia);
}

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

// ====================================================================== calendar
TListaDatasPonto& TApuracaoPonto::fListaDatas(std::unique_ptr<TListaDatasPonto>& prLista, int prQual) {
    if (prLista) return *prLista;
    prLista = std::make_unique<TListaDatasPonto>();
    TStringList datas;
    switch (prQual) {
        case 0: ListaDescSemanal(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
        case 1: ListaFeriadoEmpCC(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
        case 2: ListaFeriadoFun(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
        case 3:
            // From the previous period's first day, minus two days, plus one week.
            ListaFaltas(datas, wEmpresa, wFuncionario, TDateTime(wDataInicialMesAnt.Val + 5), wDataFinal);
            break;
        default: ListaFolga(datas, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal); break;
    }
    prLista->Carrega(datas);
    return *prLista;
}

bool TApuracaoPonto::TemDescansoSemanal(TDateTime prData) { return fListaDatas(wSLDescSemanal, 0).Contem(prData); }
bool TApuracaoPonto::TemFeriadoEmpCC(TDateTime prData) { return fListaDatas(wSLFeriadoEmpCC, 1).Contem(prData); }
bool TApuracaoPonto::TemFeriadoFun(TDateTime prData) { return fListaDatas(wSLFeriadoFun, 2).Contem(prData); }
bool TApuracaoPonto::TemFalta(TDateTime prData) { return fListaDatas(wSLFaltas, 3).Contem(prData); }
bool TApuracaoPonto::TemFolga(TDateTime prData) { return fListaDatas(wSLFolga, 4).Contem(prData); }

void TApuracaoPonto::pCarregaSituacoes() {
    if (wListaSituacoes) return;
    wListaSituacoes = std::make_unique<std::vector<TSitFerPonto>>();
    ListaSituacao(*wListaSituacoes, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
    ListaFerias(*wListaSituacoes, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
}

TTipoSitFer TApuracaoPonto::fPuxaSitFer(TDateTime prData) {
    pCarregaSituacoes();
    int d = DataInt(prData);
    for (const auto& s : *wListaSituacoes)
        if (DataInt(s.DataInicial) <= d && (s.DataFinal.Val == 0 || DataInt(s.DataFinal) >= d)) return s.TipoSitFer;
    return DiaNormal;
}

TDadosEscalaPonto* TApuracaoPonto::BuscaEscala(TDateTime prData) {
    if (!wListaEscala) {
        wListaEscala = std::make_unique<std::vector<TDadosEscalaPonto>>();
        ListaEscala(*wListaEscala, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
    }
    if (wListaEscala->empty()) wListaEscala->emplace_back();
    int d = DataInt(prData);
    TDadosEscalaPonto* r = nullptr;
    for (auto& e : *wListaEscala)
        if (DataInt(e.DataInicialEscala) <= d) r = &e;
    return r ? r : &wListaEscala->front();
}

bool TApuracaoPonto::fHorarioFlexivel(int prEscala) {
    TDateTime ultimo(double(DataInt(EndOfTheMonth(EncodeDate(std::atoi(wAAAAMM.substr(0, 4).c_str()),
                                                              std::atoi(wAAAAMM.substr(4, 2).c_str()), 1)))));
    return fQuadroHorario(prEscala, ultimo)->IsHorarioFlex;
}

TTipoSitFer TApuracaoPonto::fTrabalhaNoDia(TDateTime prData, TDateTime prDataInicEscala) {
    TTipoSitFer r = NaoTrabalha;
    bool trabalha = false;
    int dia = DataInt(prData);
    TDadosEscalaPonto* a = BuscaEscala(prData);
    TDadosQuadroDiaPonto* q = fQuadroHorario(0, prData);
    bool flex = fHorarioFlexivel(a->Quadro);
    if (flex) {
        trabalha = q->HorasFlex + q->MinutosFlex > 0;
    } else if (a->TipoEscala == espNormal) {
        trabalha = q->Periodos.Count() > 0 && !Trim(q->Periodos[0].Inicio).empty();
    } else {
        auto memo = wListaDatasEscala.find(dia);
        if (memo != wListaDatasEscala.end()) {
            r = memo->second.TipoSitFer;
            trabalha = r != NaoTrabalha;
        } else {
            std::string mes = AnoMes(prData);
            // The position remembered for a month is the state after its date was walked,
            // except for the rotation's own start, which the walk has still to take.
            if (mes != wUltRefTrabEscala) {
                TDateTime inicio = prDataInicEscala.Val > 0 ? prDataInicEscala : a->DataInicial;
                TDataEscalaMes pos = fDiaInicioTrabalhoMes(mes, inicio);
                FPosicaoConsumida = FPosicaoCalculada;
                int w = pos.wDiasTrab > 0 ? pos.wDiasTrab + 1 : pos.wDiasTrab;
                int rr = pos.wDiasFolga;
                wUltIniTrabEscala.wData = pos.wData;
                if (w == 0 && a->DiasFolga >= rr) {
                    wUltIniTrabEscala.wDiasTrab = 0;
                    wUltIniTrabEscala.wDiasFolga = 0;
                } else {
                    wUltIniTrabEscala.wDiasTrab = w;
                    wUltIniTrabEscala.wDiasFolga = rr;
                }
                wUltRefTrabEscala = mes;
            }
            int w = wUltIniTrabEscala.wDiasTrab, rr = wUltIniTrabEscala.wDiasFolga;
            int inicio = DataInt(wUltIniTrabEscala.wData);
            bool consumida = FPosicaoConsumida && inicio > 0;
            if (inicio <= 0) inicio = DataInt(a->DataInicial);
            if (inicio <= 0) inicio = DataInt(GetDadosFunCache()->DataAdmissao);
            if (consumida) ++inicio;
            if (inicio > 0 && inicio <= dia) {
                trabalha = true;
                for (int x = inicio; x <= dia; ++x) {
                    if (w < 1) {
                        if (rr > 0) --rr;
                        if (w <= 0 && rr <= 0) {
                            w = a->DiasTrab;
                            rr = a->DiasFolga;
                        }
                    } else {
                        --w;
                    }
                    TDateTime dx = DT(x);
                    TObjAuxEscala obj;
                    obj.Data = dx;
                    if (w == 0) {
                        obj.TipoSitFer = NaoTrabalha;
                    } else {
                        TDadosQuadroDiaPonto* qx = fQuadroHorario(0, dx);
                        obj.TipoSitFer = (qx->Periodos.Count() <= 1 && !qx->IsHorarioFlex) ? PerUnico : DiaNormal;
                    }
                    wListaDatasEscala[x] = obj;
                }
                if (w == 0) trabalha = false;
            } else {
                trabalha = false;
            }
        }
    }
    if (trabalha) r = (q->Periodos.Count() <= 1 && !flex) ? PerUnico : DiaNormal;
    if (r != NaoTrabalha && TemFeriadoEmpCC(prData)) r = Feriado;
    if (r == NaoTrabalha && q->DiaCompensado.Contem(Semana0(prData))) r = Compensado;
    if (wConfigPonto && wConfigPonto->FIntermitente && q->DiaDescanso > 0 && DayOfWeek(prData) == q->DiaDescanso)
        r = NaoTrabalha;
    return r;
}

bool TApuracaoPonto::fDiaTrabalhado(const TDataPonto* prDataPonto) {
    switch (prDataPonto->wTipoSitFer) {
        case NaoTrabalha:
        case Situacao:
        case Ferias:
        case Compensado: return false;
        case Feriado:
            return wConfigPonto->wPagaHEFeriado || BuscaEscala(prDataPonto->wData)->TipoEscala == espRevezamento;
        default: return true;
    }
}

bool TApuracaoPonto::fTemHorarioNoturnoQuadro() {
    if (fHorarioFlexivel(0)) return true;
    int ini = Min(wConfigPonto->wHoraNotIni), fim = Min(wConfigPonto->wHoraNotFim);
    if (ini < 0 || fim < 0) return false;
    int seg = Segunda(DataInt(wDataFinal));
    int quadro = BuscaEscala(wDataFinal)->Quadro;
    for (int x = seg; x < seg + 7; ++x) {
        TDadosQuadroDiaPonto* q = fQuadroHorario(quadro, TDateTime(double(x)));
        for (const auto& p : q->Periodos) {
            int i = Min(p.Inicio), t = Min(p.Termino);
            if ((i >= 0 && Entre(IncMin(i, 1), IncMin(ini, 1), fim)) || (t >= 0 && Entre(t, IncMin(ini, 1), fim)))
                return true;
        }
    }
    return false;
}

int TApuracaoPonto::fDiaTolerado(const TDataPonto* prDataPonto) {
    if (prDataPonto->wHorarios.empty()) return 0;
    int entrada = Min(prDataPonto->wHorarios[0].wHora);
    int saida = -1;
    for (size_t i = 1; i < prDataPonto->wHorarios.size(); i += 2)
        if (TemHora(prDataPonto->wHorarios[i])) saida = Min(prDataPonto->wHorarios[i].wHora);
    TDadosQuadroDiaPonto* q = fQuadroHorario(0, prDataPonto->wData);
    int qEntrada = Min(q->Periodos.AntesMaiorFolga().Inicio);
    int qSaida = Min(q->Periodos.AposMaiorFolga().Termino);
    int tol = wConfigPonto->wMinTolFal, n = 0;
    if (entrada >= 0 && qEntrada >= 0 && entrada > qEntrada && entrada - qEntrada <= tol) ++n;
    if (saida >= 0 && qSaida >= 0 && saida < qSaida && qSaida - saida <= tol) ++n;
    return n;
}

std::unique_ptr<TStringList> TApuracaoPonto::fDomingosDescontados(bool prFaltasDescDSRHs,
                                                                  const TStrings* prFaltasApuracao,
                                                                  const TStrings* prDSRFaltasApuracao,
                                                                  bool prApenasFaltasAnterioresApuracao) {
    auto resposta = std::make_unique<TStringList>();
    resposta->SetSorted(true);

    // The absences. The stored list is read, never reduced: later questions (TemFalta, the
    // hours recalculation) must still see every stored absence.
    std::vector<int> faltas;
    if (prFaltasDescDSRHs) {
        int dsrHs = wConfigPonto->wVerbaDescDSRHs;
        for (const auto& d : wListaDatas)
            if (dsrHs != 0 && d->fIndVerba(dsrHs) >= 0) faltas.push_back(DataInt(d->wData));
    } else {
        TListaDatasPonto& sl = fListaDatas(wSLFaltas, 3);
        for (int i = 0; i < sl.Lista.Count(); ++i) {
            TDateTime d = DeChave(sl.Lista[i]);
            if (d.Val <= 0) continue;
            if (prApenasFaltasAnterioresApuracao && DataInt(d) >= DataInt(wDataInicial)) continue;
            faltas.push_back(DataInt(d));
        }
    }
    for (const TStrings* l : {prFaltasApuracao, prDSRFaltasApuracao}) {
        if (!l) continue;
        for (int i = 0; i < l->Count(); ++i) {
            TDateTime d = DeChave((*l)[i]);
            if (d.Val > 0) faltas.push_back(DataInt(d));
        }
    }
    std::sort(faltas.begin(), faltas.end());
    faltas.erase(std::unique(faltas.begin(), faltas.end()), faltas.end());

    TDadosFuncPonto* fun = GetDadosFunCache(wAAAAMM);
    int fechamento = fun->DiaFechamento;
    int diasMesFinal = DiasNoMes(wDataFinal);
    bool ultimoDia = fechamento <= 0 || fechamento >= 30 || fechamento >= diasMesFinal;
    int rescisao = fun->DataRescisao.Val > 0 ? DataInt(fun->DataRescisao) : 0;
    bool compensa = fun->DescansoRescInd;
    int ini = DataInt(wDataInicial), fim = DataInt(wDataFinal);
    int mesFinal = AnoMesInt(wDataFinal);
    std::unordered_set<int> tomados;

    auto pContaDias = [&](bool atual) {
        int p = atual ? fim : DataInt(wDataFinalMesAnt);
        int mesP = AnoMesInt(TDateTime(double(p)));
        int primeiroDoMesP = DataInt(PrimeiroDiaMes(TDateTime(double(p))));
        int semanaAnterior = -1;
        for (int f : faltas) {
            if (AnoMesInt(TDateTime(double(f))) != mesP) continue;
            if (Segunda(f) == semanaAnterior) continue;
            semanaAnterior = Segunda(f);
            int base = wConfigPonto->wDSRSemanaSubsequente ? Segunda(f) + 7 : f;
            int semana = Segunda(base);
            // First day of the week counted.
            int x = base;
            while (true) {
                int s = x - 1;
                if (Segunda(s) != semana) break;
                if (DiaDoMes(TDateTime(double(x))) == 1) break;
                if (atual && !ultimoDia && DiaDoMes(TDateTime(double(s))) == fechamento) break;
                x = s;
            }
            int primeiro = x;
            // Last day.
            x = base;
            while (true) {
                int n = x + 1;
                if (Segunda(n) != semana) break;
                int dn = DiaDoMes(TDateTime(double(n)));
                if (atual) {
                    if (!ultimoDia && dn > fechamento &&
                        !(rescisao > 0 && AnoMesInt(TDateTime(double(rescisao))) == mesP && n <= rescisao))
                        break;
                    if (ultimoDia && dn == 1) break;
                } else if (dn == 1) {
                    x = Segunda(primeiro) + 6;
                    break;
                }
                x = n;
            }
            int ultimo = x;
            if (AnoMesInt(TDateTime(double(ultimo))) < mesP) ultimo = primeiroDoMesP;
            if (!atual) {
                if (ultimoDia) {
                    if (Segunda(primeiro) < Segunda(DataInt(PrimeiroDiaMes(wDataFinal)))) continue;
                } else if (Segunda(primeiro) < Segunda(p)) {
                    continue;
                }
            }
            for (int y = primeiro; y <= ultimo; ++y) {
                TDateTime dy = DT(y);
                bool descanso = TemDescansoSemanal(dy);
                if (descanso && fechamento >= 30 && AnoMesInt(dy) < mesFinal && DiaDoMes(dy) > fechamento)
                    descanso = false;
                if (!descanso && !TemFeriadoFun(dy)) continue;
                if (y < ini || y > fim) continue;
                if (rescisao > 0 && y > rescisao && !compensa) continue;
                if (fPuxaSitFer(dy) == Ferias) continue;
                if (tomados.count(y)) continue;
                if (!atual && y <= p) continue;
                tomados.insert(y);
                resposta->Add(ChaveData(dy));
                if (rescisao > 0 && y > rescisao) compensa = false;
            }
        }
    };
    pContaDias(true);
    pContaDias(false);
    return resposta;
}

// ====================================================================== stored data
void TApuracaoPonto::pCarregaPontoGravado() {
    if (wListaPontoGravado) return;
    wListaPontoGravado = std::make_unique<std::vector<THorarioPonto>>();
    ListaPontoGravado(*wListaPontoGravado, wEmpresa, wFuncionario, wDataInicialMesAnt, wDataFinal);
    FIndicePontoGravado.clear();
    for (size_t i = 0; i < wListaPontoGravado->size(); ++i) {
        int d = DataInt((*wListaPontoGravado)[i].wData);
        if (!FIndicePontoGravado.count(d)) FIndicePontoGravado[d] = i;
    }
}

std::vector<THorarioPonto> TApuracaoPonto::BuscaPontoGravado(TDateTime prData, bool prCalcSituacaoHoje,
                                                             const TListaPeriodoPonto* prDiaPeriodos) {
    pCarregaPontoGravado();
    wQtdBatHj = 0;
    std::vector<THorarioPonto> r;
    int d = DataInt(prData);
    if (d <= 0) return r;
    auto it = FIndicePontoGravado.find(d);
    if (it == FIndicePontoGravado.end()) return r;
    int comHora = 0;
    for (size_t i = it->second; i < wListaPontoGravado->size(); ++i) {
        const THorarioPonto& h = (*wListaPontoGravado)[i];
        if (DataInt(h.wData) != d) break;
        r.push_back(h);
        if (TemHora(h)) ++comHora;
    }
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
            if (b < a) {
                b += 1440;
                if (ult < 720) ult += 1440;
            }
            auto insere = [&](int m) {
                THorarioPonto h;
                h.wData = prData;
                h.wHora = Hora(m % 1440);
                r.push_back(h);
                ++total;
                ++wQtdBatHj;
                ultima = m % 1440;
            };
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
    pCarregaPontoGravado();
    for (const auto& h : *wListaPontoGravado)
        if (TemHora(h)) return true;
    return false;
}

bool TApuracaoPonto::fPodeGravarDia(TDateTime prData, bool prSobrepor) {
    if (prSobrepor) return true;
    for (const auto& h : BuscaPontoGravado(prData, false, nullptr))
        if (TemHora(h)) return false;
    return true;
}

bool TApuracaoPonto::fVerificaAltHorario(const std::vector<THorarioPonto>& prHorario1,
                                         const std::vector<THorarioPonto>& prHorario2) {
    if (prHorario1.size() != prHorario2.size()) return true;
    for (size_t i = 0; i < prHorario1.size(); ++i)
        if (Trim(prHorario1[i].wHora) != Trim(prHorario2[i].wHora) || prHorario1[i].wTipoFalta != prHorario2[i].wTipoFalta)
            return true;
    return false;
}

std::vector<TPontoManual> TApuracaoPonto::BuscaManual(TDateTime prData) {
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
            n.wRefHorasPadrao = Currency(-1);
            n.wTdMesmoQuadro = true;
            wCartaoPontoAgr.push_back(n);
            m = &wCartaoPontoAgr.back();
        }
        m->wReferencia += v.wReferencia;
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

int TApuracaoPonto::fPesquisaVerba(int prVerba) const {
    for (size_t i = 0; i < wCartaoPontoAgr.size(); ++i)
        if (wCartaoPontoAgr[i].wVerba == prVerba) return int(i);
    return -1;
}

void TApuracaoPonto::pEliminaVerbaZerada() {
    wCartaoPontoAgr.erase(std::remove_if(wCartaoPontoAgr.begin(), wCartaoPontoAgr.end(),
                                         [](const TVerbaPonto& v) { return v.wReferencia == Currency(0); }),
                          wCartaoPontoAgr.end());
}

// ====================================================================== overtime pay items and night minutes
TVerbaHE TApuracaoPonto::GetVerbaHE(int prFuncionario, bool prHENoturna, int prMinutos, TDataPonto* prDataPonto,
                                    int prMinutosSoma, bool prHEDiaSeguinte, int prMinsHE, int prMinsHENot,
                                    int prMinsHeDom, int prMinsHeDomNot) {
    TVerbaHE r;
    TConfigPontoQEV& c = *wConfigPonto;
    TDateTime d = prDataPonto->wData;
    wFunRef = AnoMes(d);
    int semana = Semana0(d);
    auto anexa = [&](int item, int minutos) {
        if (item <= 0) return;
        Currency h = Horas(minutos);
        if (prHENoturna) h = fConvNorNot(h);
        r.push_back({item, h});
    };
    bool descanso = TemDescansoSemanal(d) || TemFeriadoFun(d) || TemFolga(d) ||
                    (prDataPonto->wTipoSitFer == NaoTrabalha && BuscaEscala(d)->TipoEscala == espRevezamento);
    auto PegaVerba = [&](const TConfigDetPonto* det) {
        int v;
        if (descanso) {
            v = det->wVerbaDescanso;
        } else {
            switch (semana) {
                case 0: v = det->wVerbaDom; break;
                case 1: v = det->wVerbaSeg; break;
                case 2: v = det->wVerbaTer; break;
                case 3: v = det->wVerbaQua; break;
                case 4: v = det->wVerbaQui; break;
                case 5: v = det->wVerbaSex; break;
                default: v = det->wVerbaSab; break;
            }
        }
        return v == 0 ? det->wVerbaUnica : v;
    };
    if (c.ConfigDetCount() > 0) {
        std::vector<const TConfigDetPonto*> cands;
        for (int i = 0; i < c.ConfigDetCount(); ++i) {
            const TConfigDetPonto* det = c.GetConfigDet(i);
            if (det->wTipoTotal == tdpDiario && (det->wTipoHE == hepNoturna) == prHENoturna) cands.push_back(det);
        }
        int resto = prMinutos, atual = prMinutos, base = 0;
        while (resto > 0) {
            std::vector<std::pair<std::string, const TConfigDetPonto*>> limites;
            for (const auto* cand : cands) {
                if (!Trim(cand->wHorasApos).empty())
                    limites.push_back({Trim(cand->wHorasApos), cand});
                else
                    base = PegaVerba(cand);
            }
            if (limites.empty()) {
                for (const auto* cand : cands) {
                    int v = PegaVerba(cand);
                    if (v > 0) {
                        anexa(v, atual);
                        break;
                    }
                }
                break;
            }
            std::stable_sort(limites.begin(), limites.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (int k = int(limites.size()) - 1; k >= 0; --k) {
                int t = TTime_QEV::MinutesOf(limites[size_t(k)].first);
                int parte, item;
                if (atual + prMinutosSoma > t) {
                    parte = t < prMinutosSoma ? atual : atual + prMinutosSoma - t;
                    item = PegaVerba(limites[size_t(k)].second);
                } else if (k == 0) {
                    parte = atual;
                    item = base;
                } else {
                    parte = 0;
                    item = PegaVerba(limites[size_t(k)].second);
                }
                if (item > 0) anexa(item, parte);
                resto -= parte;
                atual -= parte;
            }
        }
    }
    if (r.empty()) {
        int item;
        if (c.wPagaHEFeriadoProp) {
            item = prMinsHE > 0      ? c.wVerbaHe
                   : prMinsHENot > 0 ? c.wVerbaHeNot
                   : prMinsHeDom > 0 ? c.wVerbaHeDom
                                     : c.wVerbaHeDomNot;
        } else {
            int itemDia = prHENoturna ? c.wVerbaHeNot : c.wVerbaHe;
            int itemDesc = prHENoturna ? c.wVerbaHeDomNot : c.wVerbaHeDom;
            if (!TemDescansoSemanal(d) && (!TemFeriadoFun(d) || prHEDiaSeguinte)) {
                if (prHEDiaSeguinte && TemFeriadoFun(TDateTime(d.Val + 1)))
                    item = itemDesc;
                else if (!(prHEDiaSeguinte && TemFeriadoEmpCC(d)))
                    item = itemDia;
                else
                    item = itemDesc;
            } else {
                item = itemDesc;
            }
        }
        anexa(item, prMinutos);
    }
    return r;
}

Currency TApuracaoPonto::fConvNorNot(Currency prHoras) {
    if (wConfigPonto->wCalcHENot && !GetDadosFunCache(wFunRef.empty() ? wAAAAMM : wFunRef)->ConverteHoraNoturna)
        return prHoras * Currency::FromRaw(11428);  // 1.1428, as the rules write it (not 60 / 52.5)
    return prHoras;
}

bool TApuracaoPonto::fHorarioAlmocoMin(TDateTime prData, int prHora) {
    const TListaPeriodoPonto& p = fQuadroHorario(0, prData)->Periodos;
    return p.Count() >= 2 && Entre(prHora, Min(p.AntesMaiorFolga().Termino), Min(p.AposMaiorFolga().Inicio));
}

bool TApuracaoPonto::fHorarioAlmoco(TDateTime prData, const std::string& prHora) {
    return fHorarioAlmocoMin(prData, Min(prHora));
}

int TApuracaoPonto::fMinutosAlmoco(TDateTime prData) {
    const TListaPeriodoPonto& p = fQuadroHorario(0, prData)->Periodos;
    if (p.Count() <= 1) return 0;
    return TTime_QEV::MinutesBetween(p.AntesMaiorFolga().Termino, p.AposMaiorFolga().Inicio, true);
}

bool TApuracaoPonto::fVerificaNoturno(int prFuncionario, const std::string& prHora, TDateTime prData,
                                      const std::vector<std::string>& prDia, bool prTemHoraFimNot,
                                      bool prTemHorarioNoturnoQuadro, bool prDiaTrabalhado,
                                      bool prNaoEstaVerificandoHE) {
    std::vector<int> dia;
    dia.reserve(prDia.size());
    for (const auto& s : prDia) dia.push_back(Min(s));
    FCruzaMemo.ptr = nullptr;
    wDiaCache = 0;
    bool r = fVerificaNoturnoMin(Min(prHora), prData, dia, prTemHoraFimNot, prTemHorarioNoturnoQuadro, prDiaTrabalhado,
                                 prNaoEstaVerificandoHE);
    FCruzaMemo.ptr = nullptr;  // the list dies here
    return r;
}

bool TApuracaoPonto::fVerificaNoturnoMin(int prHora, TDateTime prData, const std::vector<int>& prDia,
                                         bool prTemHoraFimNot, bool prTemHorarioNoturnoQuadro, bool prDiaTrabalhado,
                                         bool prNaoEstaVerificandoHE) {
    TConfigPontoQEV& c = *wConfigPonto;
    TDadosQuadroDiaPonto* q = fQuadroHorario(0, prData);
    // The window and the schedule's limits in minutes, read once per schedule.
    if (FNoturnoQuadro.q != q || FNoturnoQuadro.iniTxt != c.wHoraNotIni || FNoturnoQuadro.fimTxt != c.wHoraNotFim ||
        FNoturnoQuadro.periodos != q->Periodos.Count()) {
        const TPeriodoPonto& antes = q->Periodos.AntesMaiorFolga();
        const TPeriodoPonto& apos = q->Periodos.AposMaiorFolga();
        FNoturnoQuadro = {q, q->Periodos.Count(), c.wHoraNotIni, c.wHoraNotFim, Min(c.wHoraNotIni), Min(c.wHoraNotFim),
                          Min(antes.Inicio), Min(antes.Termino), Min(apos.Inicio), Min(apos.Termino),
                          q->Periodos.Count() > 0 ? Min(q->Periodos[0].Inicio) : -1};
    }
    const auto& nq = FNoturnoQuadro;
    int ini = nq.ini, fimNot = nq.fim;
    if (ini < 0 || fimNot < 0) return false;
    int f = fimNot;
    int primeiroQuadro = nq.primeiroQuadro;
    int aposTermino = nq.aposTermino;
    int primeiro = prDia.empty() ? -1 : prDia.front();
    int ultimo = prDia.empty() ? -1 : prDia.back();
    int l = ultimo;
    if (l >= 0 && l == primeiroQuadro) l = fimNot;

    bool tomaQuadro = prTemHoraFimNot && !prDia.empty() && (aposTermino < 0 || aposTermino > f);
    bool considera = true;
    if (tomaQuadro) {
        bool exclui = false;
        if (!q->IsHorarioFlex && prNaoEstaVerificandoHE && (ultimo == ini || ultimo == f)) exclui = true;
        if (primeiro == ini && prHora > ini) exclui = true;
        if (primeiro == f && prHora < f) exclui = true;
        int antesIni = IncMin(ini, -1);
        bool tocaJanela = nq.antesInicio == antesIni || nq.aposInicio == antesIni || nq.antesTermino == f ||
                          nq.aposTermino == f;
        bool exclui4 = prDiaTrabalhado && Entre(prHora, ini, f) && tocaJanela;
        considera = !(exclui || exclui4);
        if (prDiaTrabalhado && !exclui && (!Entre(prHora, ini, f) || !tocaJanela)) {
            // Did the work cross midnight and go on past the night end?
            if (!(FCruzaMemo.ptr == &prDia && FCruzaMemo.n == prDia.size() && FCruzaMemo.primeiro == primeiro &&
                  FCruzaMemo.dia == DataInt(prData))) {
                bool cruza = false;
                for (int m : prDia)
                    if (m < primeiro && m > fimNot) {
                        cruza = true;
                        break;
                    }
                FCruzaMemo = {&prDia, prDia.size(), primeiro, DataInt(prData), cruza};
            }
            if (FCruzaMemo.cruza) {
                if (wDiaCache != DataInt(prData)) {
                    // The day's worked blocks, once per date: boundaries start, end, start, end ...
                    wDiaCache = DataInt(prData);
                    wDiaCacheSL.clear();
                    wIniHENotCache = wFimHENotCache = -1;
                    std::vector<char> ehInicio;
                    size_t n = prDia.size();
                    bool circulo = Segue(prDia.back(), prDia.front());
                    if (!circulo) {
                        wDiaCacheSL.push_back(prDia.front());
                        ehInicio.push_back(1);
                    }
                    for (size_t i = 1; i < n; ++i)
                        if (!Segue(prDia[i - 1], prDia[i])) {
                            wDiaCacheSL.push_back(prDia[i - 1]);
                            ehInicio.push_back(0);
                            wDiaCacheSL.push_back(prDia[i]);
                            ehInicio.push_back(1);
                        }
                    wDiaCacheSL.push_back(prDia.back());
                    ehInicio.push_back(0);
                    for (size_t i = 0; i < wDiaCacheSL.size(); ++i) {
                        if (!ehInicio[i]) continue;
                        for (const auto& p : q->Periodos) {
                            int t = Min(p.Termino);
                            if (t >= 0 && wDiaCacheSL[i] == IncMin(t, 1)) {
                                wDiaCacheSL[i] = Min(p.Inicio);
                                break;
                            }
                        }
                    }
                    if (!q->IsHorarioFlex && !wDiaCacheSL.empty()) {
                        size_t k = wDiaCacheSL.size();
                        for (size_t i = 0; i < k; ++i) {
                            int a = wDiaCacheSL[i], b = wDiaCacheSL[(i + 1) % k];
                            if (Entre(fimNot, a, b)) {
                                wIniHENotCache = a;
                                wFimHENotCache = b;
                                break;
                            }
                        }
                        if (wIniHENotCache >= 0) {
                            int t1 = nq.antesTermino, t2 = nq.aposTermino;
                            bool dentro = (t1 >= 0 && Entre(IncMin(t1, 1), wIniHENotCache, wFimHENotCache)) ||
                                          (t2 >= 0 && Entre(IncMin(t2, 1), wIniHENotCache, wFimHENotCache));
                            if (!dentro) wFimHENotCache = fimNot;
                        }
                    }
                }
                if (wIniHENotCache >= 0 && wFimHENotCache >= 0 && !c.wPagaHEFeriadoProp &&
                    Entre(prHora, IncMin(ini, 1), wFimHENotCache))
                    f = wFimHENotCache;
            }
        }
    }
    bool r = considera && Entre(prHora, IncMin(ini, 1), f);
    if (!r && prDiaTrabalhado && l > f && prTemHoraFimNot && aposTermino <= f &&
        (primeiro <= f || aposTermino == f) && prTemHorarioNoturnoQuadro &&
        (!c.wPagaHEFeriadoProp || BuscaEscala(prData)->TipoEscala == espNormal))
        r = Entre(prHora, IncMin(f, 1), l);
    return r;
}

// ====================================================================== the month evaluation
// Working state of one evaluation and its nested steps. Minute lists hold minutes of the day
// (0 = "00:00"), each minute named by its end.
struct TCalculoPonto {
    TApuracaoPonto& A;
    TConfigPontoQEV& C;
    bool prSomenteCalcula;

    TDataPonto* wDataPonto = nullptr;
    std::unique_ptr<TDataPonto> wDataQuadro;
    TDadosQuadroDiaPonto* wDia = nullptr;
    TDadosFuncPonto* wFun = nullptr;
    std::vector<int> wHoraPonto, wListaHorQuadroAux, wHoraQuadro, wFaltaPonto, wHEFeriado;
    std::vector<int> FHoraPontoDia;   // the day's worked minutes before the comparison
    std::vector<int> FPosDia;         // first position of each minute in FHoraPontoDia, -1 for none
    std::vector<char> FNoQuadro;      // the minute is scheduled (in wListaHorQuadroAux)
    int wMinAdicNot = 0;
    TDadosHEPonto wDadosHE, wDadosHEArt58;
    int wContaFalJT = 0, wContaFalNJ = 0, wContaFalPerNJ = 0;
    bool wDescontou = false, wTemFaltaPeriodo = false;
    TStringList wListaDiasFaltas, wListaDiasFaltaDSR, wListaDiasFaltaDSRAux, wListaHE;
    bool wTemFeriadoDia = false, wTemFeriadoDiaSeguinte = false, wTemHorarioNoturno = false;
    bool wTemFimHENot = false, wEhFeriado = false, wTemFeriadoNoQuadro = false;
    Currency wTotHorasExtras;
    bool wCalcFaltas = true;
    std::string wSalvaHoraNotIni;
    int wContaHora = 0, wPeriodosTrabalhadosNesteDia = 0;
    bool FPrimeiroDia = true;
    // Facts of the day under evaluation.
    TDateTime FData;
    TTipoSitFer FTipo = DiaNormal;
    bool FFlex = false, FDiaTrabalhado = false, FRodizio = false, FDescansoSemanal = false;
    int FHoraIni = -1, FHoraFim = -1;  // first and last scheduled minute
    int FHoraIniPonto = -1;            // the day's first punch (wHoraIni during the overtime step)
    int FNotIni = -1, FNotFim = -1;    // night window
    // Overtime block counters.
    int wContaTol = 0, wMinHe = 0, wMinHeNot = 0, wMinHeDom = 0, wMinHeDomNot = 0, wMinHeAlmoco = 0;
    int wContaTolArt58 = 0, wContaTolX = 0, wHeInicio = -1;
    bool wIniciaHENoturno = false;
    // Absence marks: the mark's and the day's justified and not-justified minutes.
    int FMarcaJ = 0, FMarcaN = 0, FDiaJ = 0, FDiaN = 0;
    std::string FMesUltFalta;
    // Discounts of absences from overtime.
    int wPosFalta = -1;
    Currency wValorTotDesc;
    bool wAnalisaDSRHoras = false, wAnalisaDSRDias = false;

    TCalculoPonto(TApuracaoPonto& a, bool somente)
        : A(a), C(*a.wConfigPonto), prSomenteCalcula(somente), FPosDia(1440, -1), FNoQuadro(1440, 0) {
        wListaHE.SetSorted(false);
    }

    // ------------------------------------------------------------------ small helpers
    TDadosVerbaPonto* Dados(int verba, const std::string& mes = "") { return A.GetDadosVerbaCache(verba, mes); }
    bool ContaDias(int verba, const std::string& mes) { return verba > 0 && Dados(verba, mes)->TipoRef == rvpDia; }
    bool ContaHoras(int verba, const std::string& mes) { return verba > 0 && Dados(verba, mes)->TipoRef == rvpHora; }
    bool DescansoOuFeriado(TDateTime d) { return A.TemDescansoSemanal(d) || A.TemFeriadoFun(d); }
    Currency HorasDiarias() { return wFun->HorasDiarias; }
    Currency HorasQuadro(TDateTime d) { return Horas(fMinsQuadro(A.fQuadroHorario(0, d))); }
    static void Define(TDataPonto* d, int verba, Currency valor) {
        if (verba == 0) return;
        int i = d->fIndVerba(verba);
        if (i < 0)
            d->pSomaVerba(verba, valor);
        else
            d->wCartaoPonto[size_t(i)].wReferencia = valor;
    }
    void pAddListaHE(int codigo) { AddUnico(wListaHE, codigo); }
    int fArredondaMin(int m) const {
        if (C.wMinArre < 5) return m;
        int r = C.wMinArre;
        int inferior = (m / r) * r, superior = inferior + r;
        return (superior - m) >= (m - inferior) ? inferior : superior;
    }
    const THorarioPonto* fHoraReal(int idx) const {
        if (idx < 0 || idx >= int(wDataQuadro->wHorarios.size())) return nullptr;
        return &wDataQuadro->wHorarios[size_t(idx)];
    }
    bool fHorarioUnico() const { return FTipo == PerUnico && wDataQuadro->wHorarios.size() == 2; }
    // The minute comes after the crossing of midnight of the day's work.
    bool DepoisMeiaNoite(int m) const { return A.wIProximoDia > 0 && m >= 0 && FPosDia[size_t(m)] >= A.wIProximoDia; }
    // Positions where each block of consecutive minutes of prLista starts.
    static std::vector<int> pSeparaHoras(const std::vector<int>& prLista) {
        std::vector<int> prRetorno;
        for (size_t i = 0; i < prLista.size(); ++i)
            if (i == 0 || !Segue(prLista[i - 1], prLista[i])) prRetorno.push_back(int(i));
        return prRetorno;
    }
    bool Noturno(int m, const std::vector<int>& dia, bool naoVerificandoHE) {
        return A.fVerificaNoturnoMin(m, FData, dia, wTemFimHENot, wTemHorarioNoturno, FDiaTrabalhado, naoVerificandoHE);
    }

    // ------------------------------------------------------------------ minute expansion
    static int fPeriodosTrabalhados(const std::vector<THorarioPonto>& h) {
        int n = 0;
        for (size_t i = 0; i < h.size(); i += 2) {
            if (EhMarcador(h[i].wTipoFalta)) continue;
            if (i + 1 < h.size() && TemHora(h[i]) && TemHora(h[i + 1])) ++n;
        }
        return n;
    }

    void pCarregaHorasEMinutos(std::vector<int>& prHora, const std::vector<THorarioPonto>* prHorarios,
                               bool prHorFlexivel, int prInicio, int prFim, bool prPeriodosTrabalhadosNesteDia,
                               bool prHorarioCompleto) {
        if (prPeriodosTrabalhadosNesteDia) wPeriodosTrabalhadosNesteDia = 0;
        if (prHorarios && !prHorarios->empty()) {
            const auto& h = *prHorarios;
            int completos = -1;
            for (size_t i = 0; i < h.size(); i += 2) {
                if (EhMarcador(h[i].wTipoFalta)) continue;
                int e = TemHora(h[i]) ? Min(h[i].wHora) : -1;
                int s = (i + 1 < h.size() && TemHora(h[i + 1])) ? Min(h[i + 1].wHora) : -1;
                if (!prHorarioCompleto && e >= 0 && i == 0 && s < 0) {
                    if (completos < 0) completos = fPeriodosTrabalhados(h);
                    // The lone entry of a single-period day counts one minute.
                    if (completos == 1 || wPeriodosTrabalhadosNesteDia == 1 || fHorarioUnico()) {
                        A.pAddDiasErrados(DataBR(FData));
                        s = IncMin(e, 1);
                    }
                }
                if (e >= 0 && s >= 0) {
                    if (prPeriodosTrabalhadosNesteDia) ++wPeriodosTrabalhadosNesteDia;
                    int n = MinutosEntre(e, s);
                    prHora.reserve(prHora.size() + size_t(n));
                    for (int k = 1, m = e + 1; k <= n; ++k, ++m) {
                        if (m == 1440) m = 0;
                        prHora.push_back(m);
                    }
                } else if (e >= 0 || s >= 0) {
                    A.pAddDiasErrados(DataBR(FData));
                }
            }
        } else if (prHorFlexivel && prInicio >= 0 && prFim >= 0) {
            for (int m = prInicio;; m = IncMin(m, 1)) {
                prHora.push_back(m);
                if (m == prFim) break;
            }
        }
    }

    // ------------------------------------------------------------------ the run
    void Executa() {
        A.FSomenteCalcula = prSomenteCalcula;
        A.pLimpaCache();
        A.wDiaCacheSL.clear();
        A.wDiaCache = 0;
        A.wIniHENotCache = A.wFimHENotCache = -1;
        A.FCruzaMemo.ptr = nullptr;
        A.wListaDiasErros.Clear();
        wDataQuadro = std::make_unique<TDataPonto>(&A);
        wSalvaHoraNotIni = C.wHoraNotIni;
        A.wCartaoPontoAgr.clear();
        A.wDSRHorasMesAtual = Currency(0);
        A.wDSRDiasMesAtual = Currency(0);
        A.wTirar = 0;
        wTemHorarioNoturno = A.fTemHorarioNoturnoQuadro();
        wCalcFaltas = !(C.FIntermitente && C.wNaoDescFaltaInter);
        FNotIni = Min(C.wHoraNotIni);
        FNotFim = Min(C.wHoraNotFim);
        wFun = A.GetDadosFunCache(A.wListaDatas.empty() ? "" : AnoMes(A.wListaDatas.front()->wData));
        FMesUltFalta = A.wAAAAMM;
        try {
            for (auto& d : A.wListaDatas) pDia(d.get());
            pFechamento();
        } catch (...) {
            if (!wSalvaHoraNotIni.empty()) C.wHoraNotIni = wSalvaHoraNotIni;
            throw;
        }
        if (!wSalvaHoraNotIni.empty()) C.wHoraNotIni = wSalvaHoraNotIni;
    }

    // ------------------------------------------------------------------ one day
    void pDia(TDataPonto* dp) {
        wDataPonto = dp;
        FData = dp->wData;
        FTipo = dp->wTipoSitFer;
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
        if (dp->wDiaria && C.wVerbaDiaria > 0) dp->pSomaVerba(C.wVerbaDiaria, Currency(1));
        FDiaTrabalhado = A.fDiaTrabalhado(dp);
        if ((FTipo == NaoTrabalha || FTipo == Feriado) && dp->fTotalBatidas() == 0 && !FDiaTrabalhado) return;

        wDataQuadro->wData = FData;
        wDataQuadro->wTipoSitFer = FTipo;
        wDataQuadro->pCarregaHorario(true);
        if (FPrimeiroDia) {
            wFun = A.GetDadosFunCache(AnoMes(FData));
            FPrimeiroDia = false;
        }
        wDia = A.fQuadroHorario(0, FData);
        FFlex = wDia->IsHorarioFlex;

        if (C.wPagaHEFeriado || C.wVerbaAdicNot > 0 ||
            TApuracaoPonto::fVerificaAltHorario(dp->wHorarios, wDataQuadro->wHorarios)) {
            pPreparaMinutos();
            if (!A.fVerificaFolga(FData) && FDiaTrabalhado) pComparaHorarios();
            pAdicionalNoturnoRestante();
            pIntervaloVariavel();
            bool naoAnalisa = !dp->wHorarios.empty() && dp->wHorarios[0].wTipoFalta == NaoDescontaNemPaga &&
                              FDiaTrabalhado && !A.fVerificaFolga(FData);
            if (!naoAnalisa) pAnalisaDia();
            if (C.wVerbaManual > 0 && !dp->wHorarios.empty())
                dp->pSomaVerba(C.wVerbaManual, Currency(int(A.BuscaManual(FData).size())));
            if (C.wVerbaTolerancia > 0 && !FFlex) {
                int n = A.fDiaTolerado(dp);
                if (n > 0) dp->pSomaVerba(C.wVerbaTolerancia, Currency(n));
            }
            if (C.wVerbaAdicNot > 0 && wMinAdicNot > 0)
                dp->pSomaVerba(C.wVerbaAdicNot, A.fConvNorNot(Horas(fArredondaMin(wMinAdicNot))));
        }
        if (C.FIntermitente && C.wVerbaHoraInter > 0)
            dp->pSomaVerba(C.wVerbaHoraInter, pCalcTotalHorasIntermitente() - wTotHorasExtras);
        if (C.wVerbaInterJornada >= 1) pInterJornada();
    }

    // Steps 7 to 9: the minute lists, midnight and holiday minutes, the night end.
    void pPreparaMinutos() {
        TDataPonto* dp = wDataPonto;
        pCarregaHorasEMinutos(wHoraPonto, &dp->wHorarios, false, -1, -1, true, false);
        if (C.wIgnoraAlmoco) pTrocaHorarioAlmoco(wDataQuadro->wHorarios, dp->wHorarios);
        if (FFlex && !wHoraPonto.empty()) {
            int mins = wDia->HorasFlex * 60 + wDia->MinutosFlex;
            if (mins > 0)
                pCarregaHorasEMinutos(wListaHorQuadroAux, nullptr, true, wHoraPonto[0],
                                      IncMin(wHoraPonto[0], mins - 1), false, true);
        } else {
            pCarregaHorasEMinutos(wListaHorQuadroAux, &wDataQuadro->wHorarios, false, -1, -1, false, true);
        }
        wHoraQuadro = wListaHorQuadroAux;
        std::fill(FNoQuadro.begin(), FNoQuadro.end(), 0);
        for (int m : wListaHorQuadroAux) FNoQuadro[size_t(m)] = 1;
        FHoraPontoDia = wHoraPonto;
        std::fill(FPosDia.begin(), FPosDia.end(), -1);
        for (size_t i = 0; i < FHoraPontoDia.size(); ++i)
            if (FPosDia[size_t(FHoraPontoDia[i])] < 0) FPosDia[size_t(FHoraPontoDia[i])] = int(i);

        FHoraIni = wListaHorQuadroAux.empty() ? -1 : wListaHorQuadroAux.front();
        FHoraFim = wListaHorQuadroAux.empty() ? -1 : wListaHorQuadroAux.back();
        A.wHoraIni = Hora(FHoraIni);
        A.wHoraFim = Hora(FHoraFim);
        A.wIProximoDia = 0;
        if ((C.wPagaHEFeriado || FFlex) && (wTemFeriadoDia || wTemFeriadoDiaSeguinte) && !wHoraPonto.empty()) {
            for (size_t i = 1; i < wHoraPonto.size(); ++i)
                if (wHoraPonto[i] < wHoraPonto[0]) {
                    A.wIProximoDia = int(i);
                    break;
                }
            if (A.wIProximoDia == 0) {
                if (wTemFeriadoDia) wHEFeriado = wHoraPonto;
            } else if (wTemFeriadoDia && !wTemFeriadoDiaSeguinte) {
                wHEFeriado.assign(wHoraPonto.begin(), wHoraPonto.begin() + A.wIProximoDia);
            } else if (wTemFeriadoDiaSeguinte && !wTemFeriadoDia) {
                for (int m : wHoraPonto)
                    if (m < FHoraIni) wHEFeriado.push_back(m);
            } else {
                wHEFeriado = wHoraPonto;
            }
        }
        wTemFimHENot = C.wVerbaAdicNot > 0 && FNotFim >= 0 &&
                       (FPosDia[size_t(FNotFim)] >= 0 || FPosDia[size_t(IncMin(FNotFim, 1))] >= 0);
    }

    bool fCalculaEhFeriado(int m) const {
        if (C.wPagaHEFeriado && C.wPagaHEFeriadoProp) {
            bool depois = DepoisMeiaNoite(m);
            if (FTipo == Feriado) return !(depois && m != 0);
            if (wTemFeriadoDiaSeguinte) return m == 0 && depois;
            return false;
        }
        return FTipo == Feriado;
    }

    // Night premium of a scheduled minute removed by the comparison (or of the worked minute
    // consumed by a flexible day): L is the list the minute leaves.
    bool ContaNoturnoComparacao(int m, int lPrimeiro, int lUltimo, bool casamentoFlex) {
        bool casoA = lPrimeiro == FNotIni || lUltimo == FNotFim;
        bool noQuadro = FNoQuadro[size_t(m)] != 0;
        bool ok;
        // A schedule whose first minute is the night start while the list ends at the night end
        // takes the window test, so each of its night minutes counts once.
        bool excecao = !wListaHorQuadroAux.empty() && wListaHorQuadroAux.front() == FNotIni && lUltimo == FNotFim;
        if (!casoA || excecao)
            ok = m != FNotIni && Entre(m, FNotIni, FNotFim) && (noQuadro || FFlex) &&
                 (!wEhFeriado || (!casamentoFlex && FDiaTrabalhado));
        else
            ok = noQuadro && !wEhFeriado;
        return ok && Noturno(m, FHoraPontoDia, true);
    }

    // Step 10: scheduled minutes that were worked leave both lists.
    // Buffers of the comparison, kept between days.
    std::vector<int> FCabeca = std::vector<int>(1440, -1), FProximo, FHp, FHq;
    std::vector<char> FSaiuP, FSaiuQ;

    void pComparaHorarios() {
        size_t n = wHoraPonto.size();
        std::vector<int>& cabeca = FCabeca;
        std::vector<int>& proximo = FProximo;
        proximo.assign(n, -1);
        std::vector<char>& saiuP = FSaiuP;
        std::vector<char>& saiuQ = FSaiuQ;
        saiuP.assign(n, 0);
        saiuQ.assign(wHoraQuadro.size(), 0);
        for (size_t p = n; p-- > 0;) {
            proximo[p] = cabeca[size_t(wHoraPonto[p])];
            cabeca[size_t(wHoraPonto[p])] = int(p);
        }
        size_t fp = 0;
        long lp = long(n) - 1;
        auto avanca = [&]() {
            while (fp < n && saiuP[fp]) ++fp;
            while (lp >= 0 && saiuP[size_t(lp)]) --lp;
        };
        bool premio = C.wVerbaAdicNot > 0 && FTipo != NaoTrabalha && FNotIni >= 0 && FNotFim >= 0 &&
                      (wFun->PercNoturno == Currency(0) || wFun->IncNoturno == inpNenhum);
        int primeiraFalta = -1;
        int ultimoQ = wHoraQuadro.empty() ? -1 : wHoraQuadro.back();
        for (size_t c = 0; c < wHoraQuadro.size(); ++c) {
            int m = wHoraQuadro[c];
            wEhFeriado = fCalculaEhFeriado(m);
            int p = cabeca[size_t(m)];
            if (p >= 0) {
                if (premio && ContaNoturnoComparacao(m, primeiraFalta >= 0 ? primeiraFalta : m, ultimoQ, false))
                    ++wMinAdicNot;
                saiuQ[c] = 1;
                saiuP[size_t(p)] = 1;
                cabeca[size_t(m)] = proximo[size_t(p)];
                avanca();
            } else if (FFlex) {
                avanca();
                if (fp >= n) break;  // no worked minute left for the flexible quota
                int w = wHoraPonto[fp];
                if (premio && ContaNoturnoComparacao(w, w, wHoraPonto[size_t(lp)], true)) ++wMinAdicNot;
                saiuQ[c] = 1;
                saiuP[fp] = 1;
                cabeca[size_t(w)] = proximo[fp];
                avanca();
            } else if (primeiraFalta < 0) {
                primeiraFalta = m;
            }
        }
        for (size_t p = 0; p < n; ++p) cabeca[size_t(wHoraPonto[p])] = -1;  // clean for the next day
        std::vector<int>& hp = FHp;
        std::vector<int>& hq = FHq;
        hp.clear();
        hq.clear();
        for (size_t i = 0; i < n; ++i)
            if (!saiuP[i]) hp.push_back(wHoraPonto[i]);
        for (size_t i = 0; i < wHoraQuadro.size(); ++i)
            if (!saiuQ[i]) hq.push_back(wHoraQuadro[i]);
        wHoraPonto.swap(hp);
        wHoraQuadro.swap(hq);
    }

    // Step 11: night premium of the worked scheduled minutes left (days without the comparison).
    void pAdicionalNoturnoRestante() {
        if (!(C.wVerbaAdicNot > 0 && FTipo != NaoTrabalha) || FNotIni < 0 || FNotFim < 0 || wHoraPonto.empty()) return;
        int primeiro = wHoraPonto.front();
        size_t ultimo = wHoraPonto.size() - 1;
        for (size_t i = 0; i < wHoraPonto.size(); ++i) {
            int w = wHoraPonto[i];
            if (!(Entre(w, FNotIni, FNotFim) && FNoQuadro[size_t(w)])) continue;
            wEhFeriado = fCalculaEhFeriado(w);
            bool segundo = true;
            if ((primeiro != 1 || FFlex) && w >= primeiro) {
                if (Noturno(w, FHoraPontoDia, true)) {
                    segundo = false;
                    if (!wEhFeriado) ++wMinAdicNot;
                }
            }
            if (segundo && !wEhFeriado &&
                ((w == 0 && i == ultimo) || (wTemFeriadoDia && !wTemFeriadoDiaSeguinte && DepoisMeiaNoite(w))))
                ++wMinAdicNot;
        }
    }

    // Moves the scheduled lunch to the employee's longest break when the day starts inside it.
    static void pTrocaHorarioAlmoco(std::vector<THorarioPonto>& prQuadro, const std::vector<THorarioPonto>& prBatidas) {
        if (prQuadro.size() <= 2 || prBatidas.size() <= 2) return;
        int kq = -1, l = -1;
        for (size_t k = 1; k + 1 < prQuadro.size(); k += 2) {
            int f = MinutosEntre(Min(prQuadro[k].wHora), Min(prQuadro[k + 1].wHora));
            if (f > l) {
                l = f;
                kq = int(k);
            }
        }
        if (kq < 0) return;
        int primeira = Min(prBatidas[0].wHora);
        int ini = Min(prQuadro[size_t(kq)].wHora), fim = Min(prQuadro[size_t(kq) + 1].wHora);
        if (!(primeira >= ini && primeira < fim)) return;
        int kb = -1, lb = -1;
        for (size_t k = 1; k + 1 < prBatidas.size(); k += 2) {
            if (!TemHora(prBatidas[k]) || !TemHora(prBatidas[k + 1])) continue;
            int f = MinutosEntre(Min(prBatidas[k].wHora), Min(prBatidas[k + 1].wHora));
            if (f > lb) {
                lb = f;
                kb = int(k);
            }
        }
        if (kb < 0) return;
        int inicio = Min(prBatidas[size_t(kb)].wHora);
        prQuadro[size_t(kq)].wHora = Hora(inicio);
        prQuadro[size_t(kq) + 1].wHora = Hora(IncMin(inicio, l));
    }

    // Step 12: a break taken at another time than scheduled cancels the matching absence.
    void pIntervaloVariavel() {
        if (!(C.wIgnoraAlmoco || wDia->IsIntervaloVar)) return;
        if (!(FRodizio || (FTipo != Feriado && !wTemFeriadoDia))) return;
        const TListaPeriodoPonto& per = wDia->Periodos;
        if (per.Count() < 2) return;
        struct Intervalo {
            int ini, fim;
        };
        std::vector<Intervalo> intervalos;
        int maior = -1, ra = -1, rl = 0;
        for (int i = 0; i + 1 < per.Count(); ++i) {
            Intervalo it{Min(per[i].Termino), Min(per[i + 1].Inicio)};
            int len = MinutosEntre(it.ini, it.fim);
            if (len > ra) {
                if (maior >= 0) rl += ra;
                ra = len;
                maior = i;
            } else {
                rl += len;
            }
            intervalos.push_back(it);
        }
        if (ra <= 0) return;
        int na = 0, nl = 0, f = 0, fn = 0;
        const auto& h = wDataPonto->wHorarios;
        for (size_t k = 1; k + 1 < h.size(); k += 2) {
            int x = Min(h[k].wHora), n = Min(h[k + 1].wHora);
            if (x < 0 || n < 0) continue;
            bool porInicio = false;
            for (int i = 0; i + 1 < per.Count(); ++i) {
                int t = Min(per[i].Termino);
                if (t >= 0 && Entre(t, IncMin(x, 1), IncMin(n, -1)) &&
                    (i != maior || Min(per[i + 1].Inicio) < n))
                    porInicio = true;
            }
            int len = MinutosEntre(x, n);
            for (int j = 0; j < len; ++j) {
                int m = porInicio ? IncMin(x, j) : IncMin(x, j + 1);
                bool dentro = false;
                for (size_t b = 0; b < intervalos.size(); ++b)
                    if (Entre(m, IncMin(intervalos[b].ini, 1), intervalos[b].fim)) {
                        if (int(b) == maior)
                            ++na;
                        else
                            ++nl;
                        dentro = true;
                        break;
                    }
                if (!dentro && na + nl + f < ra + rl) {
                    ++f;
                    if (FNotIni >= 0 && FNotFim >= 0 && Entre(m, IncMin(FNotIni, 1), FNotFim)) ++fn;
                }
            }
        }
        if (f > 0 || na < ra) {
            int t = f + na + nl, r = ra + rl, tirar;
            if (t > r) {
                if (r + C.wMinTolFal < t)
                    tirar = r - (na + nl);
                else if (C.wMinTolFal > 0 && t - r <= C.wMinTolFal)
                    tirar = f - (t - r);
                else
                    tirar = f;
            } else if (f - na + nl > r) {
                tirar = ra;
            } else {
                tirar = rl - nl + ((ra > f && (na == 0 || na == 1)) ? f : ra - na);
            }
            A.wTirar = tirar;
            pCancelaIntervalo(tirar);
        }
        if (f > 0 && wMinAdicNot > 0 && fn > 0) wMinAdicNot += fn;
    }

    void pCancelaIntervalo(int tirar) {
        if (tirar <= 0 || wHoraQuadro.empty()) return;
        std::vector<int> batidas;
        for (const auto& h : wDataPonto->wHorarios)
            if (TemHora(h)) batidas.push_back(Min(h.wHora));
        if (batidas.empty()) return;
        int p1 = batidas.front(), p2 = batidas.size() >= 2 ? batidas[batidas.size() - 2] : batidas.front();
        const TListaPeriodoPonto& per = wDia->Periodos;
        int qIni = Min(per.AntesMaiorFolga().Inicio), qFim = Min(per.AposMaiorFolga().Termino);
        int ref = Min(per.AntesMaiorFolga().Termino);
        bool quatro = batidas.size() == 4;
        int g = -1;
        for (size_t i = 0; i < wHoraPonto.size(); ++i)
            if (wHoraPonto[i] != qIni && Entre(wHoraPonto[i], qIni, qFim)) {
                g = int(i);
                break;
            }
        int primeiroQuadro = wListaHorQuadroAux.empty() ? -1 : wListaHorQuadroAux.front();
        auto escolhe = [&]() {
            int melhor = -1, dist = 0;
            for (int s : pSeparaHoras(wHoraQuadro)) {
                int m = wHoraQuadro[size_t(s)];
                if (quatro && !(m != primeiroQuadro && Entre(m, p1, p2))) continue;
                int d = std::abs(m - (ref < 0 ? 0 : ref));
                if (melhor < 0 || d < dist) {
                    melhor = s;
                    dist = d;
                }
            }
            return melhor;
        };
        int pos = escolhe();
        if (pos < 0) return;
        for (int t = 0; t < tirar; ++t) {
            if (pos >= int(wHoraQuadro.size())) {
                pos = escolhe();
                if (pos < 0) break;
            }
            bool removeu = false;
            for (size_t j = size_t(pos); j < wHoraQuadro.size(); ++j)
                if (Entre(wHoraQuadro[j], p1, p2)) {
                    wHoraQuadro.erase(wHoraQuadro.begin() + long(j));
                    if (g >= 0 && !wHoraPonto.empty() && g < int(wHoraPonto.size()))
                        wHoraPonto.erase(wHoraPonto.begin() + g);
                    removeu = true;
                    break;
                }
            if (!removeu) break;
            if (quatro && wHoraPonto.empty()) break;
        }
    }

    // Step 14.
    void pAnalisaDia() {
        TDataPonto* dp = wDataPonto;
        if (!wHEFeriado.empty()) {
            std::vector<char> presente(1440, 0);
            for (int m : wHoraPonto) presente[size_t(m)] = 1;
            std::vector<int> novos;
            for (int m : wHEFeriado)
                if (!presente[size_t(m)]) novos.push_back(m);
            wHoraPonto.insert(wHoraPonto.end(), novos.begin(), novos.end());
            wHEFeriado.swap(novos);
        }
        wContaFalJT = wContaFalNJ = wContaFalPerNJ = 0;
        wDadosHE.Clear();
        pCalculaHorasExtras();

        bool primeiroNaoDesconta = !dp->wHorarios.empty() && dp->wHorarios[0].wTipoFalta == NaoDesconta;
        if (!primeiroNaoDesconta && FDiaTrabalhado && (!C.FIntermitente || !C.wNaoDescFaltaInter)) pCalculaFaltas();

        std::string mes = AnoMes(FData);
        bool trocouJT = false, trocouNJ = false;
        if (wCalcFaltas) {
            Currency hjt = Horas(wContaFalJT), hnj = Horas(wContaFalNJ);
            dp->pSomaVerba(C.wVerbaFalJustHor, hjt);
            dp->pSomaVerba(C.wVerbaFalNJustHor, hnj);
            Currency hq = Horas(fMinsQuadro(wDia));
            if (!wFun->Horista) {
                if (C.wVerbaFalJustHor > 0 && hjt > Currency(0) && hjt == hq && C.wVerbaFalJustDia > 0) {
                    pTrocaPorDia(C.wVerbaFalJustHor, hjt, C.wVerbaFalJustDia);
                    trocouJT = true;
                }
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
            bool custa = true;
            if (!diaPostado) {
                if (wContaFalJT > 0 && C.wVerbaFalJustHor > 0 && Dados(C.wVerbaFalJustHor, mes)->TipoRef != rvpDia)
                    custa = false;
                if (wContaFalNJ > 0 && C.wVerbaFalNJustHor > 0 && Dados(C.wVerbaFalNJustHor, mes)->TipoRef != rvpDia)
                    custa = false;
            }
            if (wTemFaltaPeriodo && C.wVerbaDescDSRPer > 0) {
                if (ContaDias(C.wVerbaDescDSRPer, mes)) {
                    dp->pSomaVerba(C.wVerbaDescDSRPer, Currency(1));
                    custa = true;
                } else {
                    dp->pSomaVerba(C.wVerbaDescDSRPer, Horas(wContaFalPerNJ));
                    wContaFalNJ = std::max(0, wContaFalNJ - wContaFalPerNJ);
                }
            }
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
            if (custa && (wContaFalNJ > 0 || wDescontou)) {
                std::string chave = ChaveData(FData);
                if (wListaDiasFaltaDSR.IndexOf(chave) < 0) wListaDiasFaltaDSR.Add(chave);
                if (wListaDiasFaltaDSRAux.IndexOf(chave) < 0) wListaDiasFaltaDSRAux.Add(chave);
            }
        }

        // Overtime pay items of the day.
        pLancaHE(false, wDadosHE.MinsHE, 0, false, wDadosHE.MinsHE, 0, 0, 0);
        pLancaHE(true, wDadosHE.MinsHENot, wDadosHE.MinsHE, false, 0, wDadosHE.MinsHENot, 0, 0);
        pLancaHE(false, wDadosHE.MinsHEDom, 0, true, 0, 0, wDadosHE.MinsHEDom, 0);
        pLancaHE(true, wDadosHE.MinsHEDomNot, wDadosHE.MinsHEDom, true, 0, 0, 0, wDadosHE.MinsHEDomNot);
    }

    void pTrocaPorDia(int verbaHoras, Currency horas, int verbaDia) {
        TDataPonto* dp = wDataPonto;
        Currency resto = dp->fRefVerba(verbaHoras) - horas;
        if (resto == Currency(0))
            dp->pZeraVerba(verbaHoras);
        else
            Define(dp, verbaHoras, resto);
        dp->pSomaVerba(verbaDia, Currency(1));
    }

    void pLancaHE(bool noturna, int minutos, int soma, bool diaSeguinte, int mHE, int mHENot, int mDom, int mDomNot) {
        if (minutos <= 0) return;
        TVerbaHE r = A.GetVerbaHE(A.wFuncionario, noturna, minutos, wDataPonto, soma, diaSeguinte, mHE, mHENot, mDom,
                                  mDomNot);
        for (const auto& p : r) {
            if (p.Verba <= 0 || p.Horas == Currency(0)) continue;
            wDataPonto->pSomaVerba(p.Verba, p.Horas);
            pAddListaHE(p.Verba);
            wTotHorasExtras += p.Horas;
            if (noturna && C.wVerbaAdicNotHE > 0) {
                wDataPonto->pSomaVerba(C.wVerbaAdicNotHE, p.Horas);
                pAddListaHE(C.wVerbaAdicNotHE);
            }
        }
    }

    Currency pCalcTotalHorasIntermitente() const {
        std::vector<int> t;
        for (const auto& h : wDataPonto->wHorarios)
            if (TemHora(h)) t.push_back(Min(h.wHora));
        int total = 0;
        for (size_t i = 0; i + 1 < t.size(); i += 2) total += MinutosEntre(t[i], t[i + 1]);
        return Horas(total);
    }

    // The worked weekly-rest day noted by the rest check of the day (none: nullptr).
    TDataPonto* FDescansoTrabalhado = nullptr;
    bool fDiaDescansoTrabalhado(TDateTime prData, bool prCompara) const {
        if (!FDescansoTrabalhado) return false;
        bool mesmo = DataInt(FDescansoTrabalhado->wData) == DataInt(prData);
        return prCompara ? mesmo : !mesmo;
    }

    // Step 18: the rest between two working days.
    void pInterJornada() {
        TDataPonto* dp = wDataPonto;
        int hoje = DataInt(FData);
        bool descansoSemanal = false;
        TDataPonto* j = nullptr;
        FDescansoTrabalhado = nullptr;
        std::vector<std::unique_ptr<TDataPonto>> construidos;
        for (int k = 1; k <= 3 && !j; ++k) {
            TDateTime d = DT(hoje - k);
            bool ds = A.TemDescansoSemanal(d);
            if (ds) descansoSemanal = true;
            TDataPonto* x = A.fFindDataPonto(d);
            if (x) {
                if ((x->wTipoSitFer == NaoTrabalha || x->wTipoSitFer == Compensado) && PrimeiraSemHora(x)) continue;
                if (ds && !PrimeiraSemHora(x)) {
                    FDescansoTrabalhado = x;
                    continue;
                }
                j = x;
            } else {
                auto novo = std::make_unique<TDataPonto>(&A);
                novo->wData = d;
                novo->wTipoSitFer = A.fTrabalhaNoDia(d);
                novo->pCarregaHorario(false);
                x = novo.get();
                construidos.push_back(std::move(novo));
                if (x->wTipoSitFer == NaoTrabalha && PrimeiraSemHora(x)) continue;
                if (ds && !PrimeiraSemHora(x)) continue;
                j = x;
            }
        }
        if (!j) return;
        auto horasEntre = [](const TDataPonto* de, const TDataPonto* ate, int primeiraAte) -> Currency {
            int ultima = UltimaHora(de), primeira = PrimeiraHora(de);
            if (ultima < 0 || primeiraAte < 0) return Currency(0);
            int dataDe = DataInt(de->wData);
            if (primeira > ultima) ++dataDe;
            int64_t mins = int64_t(DataInt(ate->wData) - dataDe) * 1440 + primeiraAte - ultima;
            return Horas(mins);
        };
        if (fDiaDescansoTrabalhado(j->wData, false)) {
            Currency r1 = horasEntre(j, FDescansoTrabalhado, PrimeiraHora(FDescansoTrabalhado));
            if (r1 >= Currency(35)) return;
            j = FDescansoTrabalhado;
            descansoSemanal = true;
        }
        Currency r = horasEntre(j, dp, PrimeiraHora(dp));
        if (r == Currency(0)) return;
        if (!descansoSemanal) {
            if (r < Currency(11)) dp->pSomaVerba(C.wVerbaInterJornada, Currency(11) - r);
        } else if (r < Currency(35)) {
            dp->pSomaVerba(C.wVerbaInterJornada, Currency(35) - r);
        }
    }

    // ------------------------------------------------------------------ absences of a day
    bool fTipodeFaltaIgual() const {
        const auto& h = wDataPonto->wHorarios;
        for (size_t i = 1; i < h.size(); ++i)
            if (h[i].wTipoFalta != h[0].wTipoFalta) return false;
        return true;
    }
    bool FaltouDiaTodo() const {
        for (const auto& h : wDataPonto->wHorarios)
            if (TemHora(h) && !EhMarcador(h.wTipoFalta)) return false;
        return true;
    }
    int fDiasCompensados(TDateTime d) {
        if (!(C.wDescDiaComp && wFun->PodeDescDiaComp)) return 0;
        TDadosQuadroDiaPonto* q = A.fQuadroHorario(0, d);
        int n = 0, dow = DayOfWeek(d);
        for (int w = 0; w <= 6; ++w) {
            if (!q->DiaCompensado.Contem(w)) continue;
            TDateTime dw(d.Val + (w + 1 - dow));
            if (A.fQuadroHorario(0, dw)->Periodos.Count() == 0) ++n;
        }
        return n;
    }

    void pCalculaFaltas() {
        TDataPonto* dp = wDataPonto;
        wDescontou = false;
        TDadosQuadroDiaPonto* dia = A.fQuadroHorario(0, wDataQuadro->wData);
        int verbaNJDia = C.wVerbaFalNJustDia;  // may stand for the hours item on a compensated day
        int t = dp->wHorarios.empty() ? int(NJ) : int(dp->wHorarios[0].wTipoFalta);
        bool diaHoras = false;
        if (C.wConfigDiaComp == 1 && dia->DiaCompensado.Contem(Semana0(FData)) && !dp->wHorarios.empty() && t != JT &&
            t != DiaJT) {
            diaHoras = true;
            verbaNJDia = C.wVerbaFalNJustHor;
        }
        // A whole day needs scheduled time to miss (or a flexible quota): a holiday without a
        // schedule is no absence.
        bool temQuadro = !wListaHorQuadroAux.empty() || FFlex;
        if (!diaHoras && temQuadro && wHoraQuadro.size() == wListaHorQuadroAux.size() &&
            ((verbaNJDia > 0 && TipoNJ(t)) || (C.wVerbaFalJustDia > 0 && TipoJT(t))) &&
            (fTipodeFaltaIgual() || (FFlex && (t == JT || t == DiaJT)))) {
            Currency fator;
            if (wFun->Horista) {
                fator = Horas(fMinsQuadro(dia));
            } else {
                int c = fDiasCompensados(FData);
                fator = c >= 6 ? Currency(1) : fCurrDiv(Currency(6), Currency(6 - c), Currency(1));
            }
            if (TipoNJ(t)) {
                int verba = wFun->Horista ? C.wVerbaFalNJustHor : verbaNJDia;
                dp->pSomaVerba(verba, fator);
                wDescontou = verba > 0;
            } else {
                int verba = wFun->Horista ? C.wVerbaFalJustHor : C.wVerbaFalJustDia;
                dp->pSomaVerba(verba, fator);
                wDescontou = false;
            }
            if (C.wVerbaDescDSR >= 1 && TipoNJ(t) && FaltouDiaTodo()) {
                std::string chave = ChaveData(FData);
                if (wListaDiasFaltas.IndexOf(chave) < 0) wListaDiasFaltas.AddObject(chave, dp);
            }
            return;
        }

        wContaFalPerNJ = 0;
        pTiposDeFaltas();
        wContaHora = 0;
        wContaFalJT = wContaFalNJ = 0;
        FMarcaJ = FMarcaN = FDiaJ = FDiaN = 0;
        bool algumaOutra = dp->wHorarios.empty();
        for (const auto& h : dp->wHorarios)
            if (h.wTipoFalta != NaoDesconta) algumaOutra = true;
        if (!algumaOutra) return;

        if (wListaHorQuadroAux.empty()) {
            if (wHoraQuadro.empty() && FFlex) {
                int mins = dia->HorasFlex * 60 + dia->MinutosFlex;
                if (TipoNJ(t))
                    FMarcaN += mins;
                else if (TipoJT(t))
                    FMarcaJ += mins;
                pContabilizaFaltas();
            }
            return;
        }
        size_t n = wHoraQuadro.size();
        if (n > 1 && C.wMinArre != 0 && dia->Periodos.Count() <= 2 && FTipo != PerUnico) {
            for (const auto& p : dia->Periodos)
                if (wHoraQuadro[0] == Min(p.Inicio) || wHoraQuadro[0] == Min(p.Termino)) {
                    wContaHora = 1;
                    break;
                }
        }
        for (size_t i = size_t(wContaHora); i < n; ++i) {
            if (i > size_t(wContaHora) && !Segue(wHoraQuadro[i - 1], wHoraQuadro[i])) {
                pContabilizaFaltas();
                FMarcaJ = FMarcaN = 0;
            }
            pSomaTol(i);
            if (i == n - 1) pContabilizaFaltas();
        }
    }

    void pSomaTol(size_t i) {
        int t = i < wFaltaPonto.size() ? wFaltaPonto[i] : -1;
        if (t == JT || t == PerJT || t == DiaJT)
            ++FMarcaJ;
        else if (t < 0 || t == NJ || t == PerNJ || t == DiaNJ)
            ++FMarcaN;
    }

    void pContabilizaFaltas() {
        if (C.wTolArtigo58) {
            FDiaJ += FMarcaJ;
            FDiaN += FMarcaN;
            if (FMarcaJ + FMarcaN > 5 && FDiaJ + FDiaN <= 10) {
                wContaFalJT += fArredondaMin(FMarcaJ);
                wContaFalNJ += fArredondaMin(FMarcaN);
            } else if (FDiaJ + FDiaN > 10) {
                wContaFalJT = fArredondaMin(FDiaJ);
                wContaFalNJ = fArredondaMin(FDiaN);
            }
        } else if (FMarcaJ + FMarcaN > C.wMinTolFal) {
            wContaFalJT += fArredondaMin(FMarcaJ);
            wContaFalNJ += fArredondaMin(FMarcaN);
        }
    }

    int IndiceQuadro(int m) const {
        if (m < 0) return -1;
        for (size_t i = 0; i < wHoraQuadro.size(); ++i)
            if (wHoraQuadro[i] == m) return int(i);
        return -1;
    }

    void pTiposDeFaltas() {
        wTemFaltaPeriodo = false;
        size_t n = wHoraQuadro.size();
        wFaltaPonto.assign(n, -1);
        const auto& h = wDataPonto->wHorarios;
        if (FFlex) {
            int tipo = -1;
            for (size_t k = 0; k < h.size(); ++k)
                if (!TemHora(h[k])) {
                    auto jt = [](TTipoFalta x) { return x == JT || x == DiaJT; };
                    if (jt(h[k].wTipoFalta) || (k > 0 && jt(h[k - 1].wTipoFalta))) tipo = JT;
                    break;
                }
            std::fill(wFaltaPonto.begin(), wFaltaPonto.end(), tipo);
            return;
        }
        if (!h.empty() && (h[0].wTipoFalta == DiaNJ || h[0].wTipoFalta == DiaJT)) {
            std::fill(wFaltaPonto.begin(), wFaltaPonto.end(), int(h[0].wTipoFalta));
            return;
        }
        // Period markers of type 3 without a time, laid from the first position on.
        wFaltaPonto.clear();
        const auto& q = wDataQuadro->wHorarios;
        for (size_t i = 0; i + 1 < h.size(); i += 2) {
            if (!(h[i].wTipoFalta == PerJT && !TemHora(h[i]))) continue;
            if (i + 1 >= q.size() || !TemHora(q[i + 1])) continue;
            int ini = Min(q[i].wHora), fim = Min(q[i + 1].wHora);
            int limite = fim;
            for (size_t k = i; k < h.size(); ++k)
                if (TemHora(h[k])) {
                    int b = Min(h[k].wHora);
                    if (b < limite) limite = b;
                    break;
                }
            for (int m = ini; m != limite && wFaltaPonto.size() < n; m = IncMin(m, 1)) wFaltaPonto.push_back(PerJT);
        }
        wFaltaPonto.resize(n, -1);
        for (size_t k = 0; k < h.size(); ++k) {
            const THorarioPonto& p = h[k];
            int m = TemHora(p) ? Min(p.wHora) : IncMin(Min(p.wHoraQuadro), 1);
            if (!TemHora(p) && Trim(p.wHoraQuadro).empty()) m = -1;
            int tipo = int(p.wTipoFalta);
            if (p.wTipoFalta == PerNJ || p.wTipoFalta == PerJT) {
                if (p.wTipoFalta == PerNJ) wTemFaltaPeriodo = true;
                int pos = IndiceQuadro(m);
                if (pos < 0 && m >= 0) pos = IndiceQuadro(IncMin(m, 1));
                if (pos < 0) continue;
                for (size_t j = size_t(pos); j < n; ++j) {
                    if (j > size_t(pos) && !Segue(wHoraQuadro[j - 1], wHoraQuadro[j])) break;
                    wFaltaPonto[j] = tipo;
                    if (p.wTipoFalta == PerNJ) ++wContaFalPerNJ;
                }
                continue;
            }
            if (m < 0) continue;
            int pos = (k % 2 == 0) ? IndiceQuadro(m) : IndiceQuadro(IncMin(m, -1));
            if (pos < 0 && k % 2 == 1) pos = IndiceQuadro(m);
            if (pos >= 0) {
                for (int j = pos; j >= 0; --j) {
                    if (j < pos && !Segue(wHoraQuadro[size_t(j)], wHoraQuadro[size_t(j) + 1])) break;
                    wFaltaPonto[size_t(j)] = tipo;
                }
                continue;
            }
            pos = IndiceQuadro(IncMin(m, 1));
            if (pos < 0 && A.wTirar > 0) pos = IndiceQuadro(IncMin(m, A.wTirar + 1));
            if (pos < 0) continue;
            for (size_t j = size_t(pos); j < n; ++j) {
                if (j > size_t(pos) && !Segue(wHoraQuadro[j - 1], wHoraQuadro[j])) break;
                wFaltaPonto[j] = tipo;
            }
        }
    }

    // ------------------------------------------------------------------ overtime of a day
    bool fConsiderar(int hm) {
        if (FTipo == Situacao) return false;
        const auto& h = wDataPonto->wHorarios;
        std::vector<size_t> com;
        for (size_t i = 0; i < h.size(); ++i)
            if (TemHora(h[i])) com.push_back(i);
        for (size_t k = 0; k + 1 < com.size(); ++k) {
            const THorarioPonto& a = h[com[k]];
            const THorarioPonto& b = h[com[k + 1]];
            int ta = Min(a.wHora), tb = Min(b.wHora);
            if (!Entre(hm, ta, tb)) continue;
            if (a.wTipoFalta == NaoDescontaHE) {
                const THorarioPonto* q = fHoraReal(int(com[k]));
                if (!q || Entre(hm, ta, Min(q->wHora))) return false;
            }
            if (b.wTipoFalta == NaoDescontaHE) {
                const THorarioPonto* q = fHoraReal(int(com[k + 1]));
                if (!q || Entre(hm, Min(q->wHora), tb)) return false;
            }
            break;
        }
        return true;
    }

    void Banda(bool n, bool r) {
        if (!n && !r)
            ++wMinHe;
        else if (n && !r)
            ++wMinHeNot;
        else if (!n)
            ++wMinHeDom;
        else
            ++wMinHeDomNot;
    }

    void pTipoHe(bool prEhProximoDia, size_t pos, bool temNaoDescontaHE) {
        int hm = wHoraPonto[pos];
        if (temNaoDescontaHE && !fConsiderar(hm)) return;
        if (C.wAlmocoArt71 && A.fHorarioAlmocoMin(FData, hm)) ++wMinHeAlmoco;
        bool n = Noturno(hm, wHoraPonto, false);
        if (!C.wPagaHEFeriadoProp) {
            bool r = FTipo == Feriado || FDescansoSemanal;
            Banda(n, r);
        } else {
            bool p = prEhProximoDia;
            bool r;
            if (!p && (FTipo == Feriado || (FTipo == NaoTrabalha && wTemFeriadoDia) || FDescansoSemanal))
                r = true;
            else
                r = wTemFeriadoDiaSeguinte && p && hm > 0;
            if (p) n = FNotFim >= 0 && hm <= FNotFim;
            int horaIni = FHoraIniPonto;
            if (wTemFeriadoDia && !wTemFeriadoDiaSeguinte) {
                if (p) r = false;
                if (hm < horaIni && hm != 0 && FHoraFim >= 0 && hm <= FHoraFim) return;  // dropped
            }
            if (wTemFeriadoDiaSeguinte && hm < horaIni && hm > FHoraFim) r = true;
            if (!wTemFeriadoDiaSeguinte || hm != 0)
                Banda(n, r);
            else if (!wTemFeriadoDia && wMinHeNot > 0)
                ++wMinHeNot;
        }
        ++wContaTol;
        ++wContaTolX;
    }

    void pSomaMinutosHE(TDadosHEPonto& d) {
        d.MinsHE += fArredondaMin(wMinHe);
        d.MinsHENot += fArredondaMin(wMinHeNot);
        d.MinsHEDom += fArredondaMin(wMinHeDom);
        d.MinsHEDomNot += fArredondaMin(wMinHeDomNot);
        d.MinsAlmoco += fArredondaMin(wMinHeAlmoco);
    }

    void pContabilizaHE(bool prFlexivel) {
        int b = wContaTol;
        if (C.wTolArtigo58 && !prFlexivel) {
            wContaTolArt58 += b;
            pSomaMinutosHE(wDadosHEArt58);
            if (wContaTolArt58 > 10) {
                wDadosHE = wDadosHEArt58;
                return;
            }
            if (b <= 5) return;
        } else if (b <= C.wMinTolHe) {
            return;
        }
        pSomaMinutosHE(wDadosHE);
    }

    void ZeraBloco() { wContaTol = wMinHe = wMinHeNot = wMinHeDom = wMinHeDomNot = wMinHeAlmoco = 0; }

    void pCalculaHorasExtras() {
        wDadosHE.Clear();
        wHeInicio = -1;
        TDadosQuadroDiaPonto* q = A.fQuadroHorario(0, FData);
        bool flexivel = q->IsHorarioFlex;
        if (flexivel && !wHoraPonto.empty()) {
            // The flexible day becomes one period from its first overtime minute for its quota.
            // The cached schedule keeps the change, so the absences of the day see it too.
            q->Periodos.Clear();
            int inicio = wHoraPonto[0];
            q->Periodos.Add(Hora(inicio), Hora(IncMin(inicio, q->HorasFlex * 60 + q->MinutosFlex)));
            A.FNoturnoQuadro.q = nullptr;
        }
        size_t n = wHoraPonto.size();
        long p0 = -1;
        for (size_t i = 0; i < n; ++i)
            if (wHoraPonto[i] == 0) {
                p0 = long(i);
                break;
            }
        if (n > 0 && wHoraPonto[0] != 0)
            for (size_t i = 1; i < n; ++i)
                if (!Segue(wHoraPonto[i - 1], wHoraPonto[i])) {
                    wHeInicio = wHoraPonto[i];
                    break;
                }
        wContaTolArt58 = 0;
        wDadosHEArt58.Clear();
        wIniciaHENoturno = false;
        ZeraBloco();
        wContaTolX = 0;
        if (FTipo != Situacao) {
            // wHoraIni becomes the day's first punch (its time, possibly blank).
            const auto& hs = wDataPonto->wHorarios;
            FHoraIniPonto = hs.empty() ? -1 : Min(hs[0].wHora);
            A.wHoraIni = Hora(FHoraIniPonto);
        }
        bool temNaoDescontaHE = false;
        for (const auto& h : wDataPonto->wHorarios)
            if (h.wTipoFalta == NaoDescontaHE) temNaoDescontaHE = true;
        if (FTipo == Situacao) n = 0;  // a day on leave has no overtime

        int nPeriodos = q->Periodos.Count();
        for (size_t i = 0; i < n; ++i) {
            int m = wHoraPonto[i];
            // The minute belongs to the next calendar day: its place in the day's punched
            // minutes lies past the crossing of midnight.
            bool p = (A.wIProximoDia > 0 && FPosDia[size_t(m)] > A.wIProximoDia) ||
                     (p0 == 0 && wTemFeriadoDiaSeguinte) ||
                     (C.wPagaHEFeriadoProp && p0 > 0 && p0 < long(i));
            if (wHeInicio < 0) {
                wHeInicio = m;
                wIniciaHENoturno = Noturno(m, wHoraPonto, false);
            }
            bool ultimo = i + 1 == n;
            if (!ultimo && Segue(m, wHoraPonto[i + 1])) {
                pTipoHe(p, i, temNaoDescontaHE);
                continue;
            }
            if (C.wMinArre > 0) {
                pTipoHe(p, i, temNaoDescontaHE);
            } else {
                bool qq;
                if (flexivel || FTipo == PerUnico)
                    qq = nPeriodos == 1;
                else if (!FDiaTrabalhado && nPeriodos == 1)
                    qq = true;
                else if (nPeriodos > 0)
                    qq = nPeriodos == 2;
                else if (!wDataPonto->wHorarios.empty())
                    qq = wDataPonto->fTotalBatidas() % 2 == 0;
                else
                    qq = false;
                bool classifica = qq;
                if (!classifica) {
                    if ((wTemFeriadoDia && !wTemFeriadoDiaSeguinte) || wHoraPonto[0] == FNotIni || nPeriodos > 2)
                        classifica = true;
                    int antes = IncMin(wHeInicio, -1), depois = IncMin(m, 1);
                    for (const auto& per : q->Periodos) {
                        int a = Min(per.Inicio), b = Min(per.Termino);
                        if (a == antes || b == antes || a == depois || b == depois) classifica = true;
                    }
                }
                if (classifica) pTipoHe(p, i, temNaoDescontaHE);
            }
            if (!ultimo && C.wIgnoraAlmoco && A.fHorarioAlmocoMin(FData, m) &&
                A.fHorarioAlmocoMin(FData, wHoraPonto[i + 1]))
                continue;
            pContabilizaHE(flexivel);
            ZeraBloco();
            wHeInicio = -1;
        }
        if (flexivel) pVerificaContabilizacaoHE();
        if (C.wAlmocoArt71) pContaHEAlmocoArt71();
    }

    // A flexible day's overtime below the tolerance is dropped.
    void pVerificaContabilizacaoHE() {
        if (wDadosHE.MinsHE + wDadosHE.MinsHENot + wDadosHE.MinsHEDom + wDadosHE.MinsHEDomNot < C.wMinTolHe)
            wDadosHE.Clear();
    }

    // A lunch break of an hour or more taken shorter than an hour: the missing rest is overtime.
    void pContaHEAlmocoArt71() {
        int l = A.fMinutosAlmoco(FData);
        if (l >= 60 && l - wDadosHE.MinsAlmoco < 60) wDadosHE.MinsHE += 60 - wDadosHE.MinsAlmoco;
    }

    // ------------------------------------------------------------------ the closing
    void pFechamento();
    std::vector<TDataPonto*> fDiasDescanso();
    std::vector<TDataPonto*> fSemanaAnterior(TDateTime segunda);
    Currency fVerificaSaldoHE(const std::vector<std::unique_ptr<TDataPonto>>& prListaDatas, bool prSometeDia,
                              TDateTime prData);
    void pAvaliaSemana(const std::vector<TDataPonto*>& semana, Currency& d, Currency& h, bool contaAntes);
    void pChecaConfiguracaoHorasMes(TTipoHEPonto prTipo);
    void pVerificaCompensacaoFaltaHEFeriado();
    // Discounts of absences from overtime.
    void pDescontaFaltaHE();
    void pDescontaFaltaHEDSRSemSeguinte();
    Currency pDescontoComum(int prVerba);
    void pDescontaHoras(int prVerba, bool seguinte);
    void pDescontaDias(int prVerba, bool seguinte);
    void pRecalculaDSRHoras(bool seguinte);
    void pRecalculaDSRDias();
    template <class F>
    void PercorreDSRPerdidos(bool prSomente, F&& prContinua);
    void pTransfereDiasInteiros();
    std::vector<std::string> fChavesHE(bool seguinte);
};

void TApuracaoPonto::pCalculaPonto(bool prSomenteCalcula) {
    pInicializa();
    TCalculoPonto calculo(*this, prSomenteCalcula);
    calculo.Executa();
}

// ====================================================================== the closing of the month
std::vector<TDataPonto*> TCalculoPonto::fDiasDescanso() {
    std::vector<TDataPonto*> r;
    for (auto& d : A.wListaDatas) {
        bool feriado = A.TemFeriadoFun(d->wData);
        if (feriado) wTemFeriadoNoQuadro = true;
        if (feriado || A.TemDescansoSemanal(d->wData)) r.push_back(d.get());
    }
    return r;
}

// The Monday-to-Sunday week from prSegunda: from the current period when that Monday is in the
// reference month, else from the previous period, each date completed from the other list.
std::vector<TDataPonto*> TCalculoPonto::fSemanaAnterior(TDateTime segunda) {
    std::vector<TDataPonto*> r;
    bool atualPrimeiro = AnoMes(segunda) == A.wAAAAMM;
    int s = DataInt(segunda);
    for (int x = s; x < s + 7; ++x) {
        TDateTime d = DT(x);
        TDataPonto* p = atualPrimeiro ? A.fFindDataPonto(d) : A.fFindDataPontoMesAnt(d);
        if (!p) p = atualPrimeiro ? nullptr : A.fFindDataPonto(d);
        if (p) r.push_back(p);
    }
    return r;
}

Currency TCalculoPonto::fVerificaSaldoHE(const std::vector<std::unique_ptr<TDataPonto>>& prListaDatas,
                                         bool prSometeDia, TDateTime prData) {
    std::vector<TDataPonto*> olhados;
    for (auto& d : prListaDatas)
        if (!prSometeDia || DataInt(d->wData) == DataInt(prData)) olhados.push_back(d.get());
    if (olhados.empty()) return Currency(0);
    Currency o, a;
    TDataPonto* l = olhados.back();
    Currency h = HorasQuadro(l->wData);
    for (TDataPonto* d : olhados) {
        o += d->fRefVerba(C.wVerbaHe) + d->fRefVerba(C.wVerbaHeNot);
        if (!C.wNaoDescFalHEDesc) o += d->fRefVerba(C.wVerbaHeDom) + d->fRefVerba(C.wVerbaHeDomNot);
        if (DataInt(d->wData) <= DataInt(prData)) {
            a += d->fRefVerba(C.wVerbaFalNJustHor);
            if (!C.wNaoDescFalDiasHE) a += d->fRefVerba(C.wVerbaFalNJustDia) * h;
        }
    }
    Currency b = o - a;
    std::string mes = AnoMes(prData);
    auto regraDias = [&]() {
        Currency dias = l->fRefVerba(C.wVerbaDescDSR);
        if (b < Currency(0) && dias > Currency(0) && dias * h < -b) b = -(h * dias);
    };
    if (ContaHoras(C.wVerbaDescDSRHs, mes)) {
        Currency hs = l->fRefVerba(C.wVerbaDescDSRHs);
        if (b < Currency(0) && hs > Currency(0) && hs <= -b)
            b = -hs;
        else
            regraDias();
    } else if (ContaDias(C.wVerbaDescDSRHs, mes)) {
        Currency ds = l->fRefVerba(C.wVerbaDescDSRHs);
        if (b < Currency(0) && ds > Currency(0) && ds <= fCurrDiv(-b, h, Currency(0)))
            b = -(h * ds);
        else
            regraDias();
    }
    return b;
}

// Absences of one working day of an evaluated week, as days D or hours H.
void TCalculoPonto::pAvaliaSemana(const std::vector<TDataPonto*>& semana, Currency& d, Currency& h,
                                  bool soAntesDoPeriodo) {
    int ini = DataInt(A.wDataInicial);
    for (TDataPonto* dd : semana) {
        if (DescansoOuFeriado(dd->wData) || dd->wCartaoPonto.empty()) continue;
        bool antes = DataInt(dd->wData) < ini;
        if (soAntesDoPeriodo && !antes) continue;
        if (C.wDescFalHe && antes) {
            Currency wSaldoHE = fVerificaSaldoHE(A.wListaDatasMesAnt, false, dd->wData);
            if (wSaldoHE < Currency(0)) wSaldoHE = fVerificaSaldoHE(A.wListaDatasMesAnt, true, dd->wData);
            if (wSaldoHE < Currency(0)) {
                if (-wSaldoHE >= HorasQuadro(dd->wData))
                    d += Currency(1);
                else
                    h += -wSaldoHE;
            }
            continue;
        }
        std::string mes = AnoMes(dd->wData);
        for (const auto& v : dd->wCartaoPonto) {
            if (v.wVerba <= 0 || !Dados(v.wVerba, mes)->IsFaltaNJust) continue;
            if (v.wVerba == C.wVerbaDescDSRHs)
                d += v.wReferencia;
            else if (Dados(v.wVerba, mes)->TipoRef == rvpHora) {
                if (ContaHoras(C.wVerbaDescDSRHs, mes))
                    h += v.wReferencia;
                else
                    d += v.wReferencia;
            } else {
                d += v.wReferencia;
            }
        }
    }
}

void TCalculoPonto::pFechamento() {
    bool temDias = !A.wListaDatas.empty();
    Currency hd = HorasDiarias();
    bool horista = wFun->Horista;
    int dsr = C.wVerbaDescDSR, dsrHs = C.wVerbaDescDSRHs;

    // 1. Registration of the whole-day absences.
    if (temDias && !prSomenteCalcula && (!C.FIntermitente || !C.wNaoDescFaltaInter) &&
        (!C.wDSRSemanaSubsequente || dsr > 0 || dsrHs > 0))
        A.CadastraFaltas(A.wEmpresa, A.wFuncionario, wListaDiasFaltas);

    if (temDias && !C.wDSRSemanaSubsequente) {
        // 2. Weekly rest lost in the absence's own week.
        const std::string k = FMesUltFalta;
        std::string w;
        if (dsr > 0) {
            auto perdidos = A.fDomingosDescontados(false, &wListaDiasFaltas, &wListaDiasFaltaDSRAux, true);
            int postado = -1;
            for (int i = 0; i < perdidos->Count(); ++i) {
                TDateTime l = DeChave((*perdidos)[i]);
                int li = DataInt(l);
                TDataPonto* dl = nullptr;
                for (auto& d : A.wListaDatas) {
                    int di = DataInt(d->wData);
                    if (di == li) {
                        dl = d.get();
                        break;
                    }
                    if (di > li) break;
                    if (postado >= 0 && di <= postado) continue;
                    d->pZeraVerba(dsr);
                }
                if (!dl) continue;
                if (!horista)
                    dl->pSomaVerba(dsr, Currency(1));
                else
                    dl->pSomaVerba(dsrHs, ContaDias(dsrHs, AnoMes(l)) ? Currency(1) : hd);
                postado = li;
            }
            if (perdidos->Count() > 0) {
                w = AnoMes(DeChave((*perdidos)[0]));
                for (auto& d : A.wListaDatas)
                    if (!DescansoOuFeriado(d->wData)) d->pZeraVerba(dsr);
            }
        }
        if (dsrHs > 0) {
            // The first week, when the period starts inside one.
            int ini = DataInt(A.wDataInicial), fim = DataInt(A.wDataFinal);
            int dow = DayOfTheWeek(TDateTime(double(ini)));
            int domingo = ini + (7 - dow);
            if (dow != 1 && domingo <= fim) {
                // The previous period's days first, completed from the period's.
                std::vector<TDataPonto*> semana;
                for (int x = domingo - 6; x <= domingo; ++x) {
                    TDateTime dx = DT(x);
                    TDataPonto* p = A.fFindDataPontoMesAnt(dx);
                    if (!p) p = A.fFindDataPonto(dx);
                    if (p) semana.push_back(p);
                }
                A.wDatasSemanaDSR = semana;
                Currency wDiasAuxDSR, wHorasAuxDSR;
                pAvaliaSemana(semana, wDiasAuxDSR, wHorasAuxDSR, true);
                for (TDataPonto* p : semana)
                    if (DataInt(p->wData) >= ini && !DescansoOuFeriado(p->wData)) {
                        A.wDSRDiasMesAtual += p->fRefVerba(dsr);
                        A.wDSRHorasMesAtual += p->fRefVerba(dsrHs);
                    }
                if (ContaDias(dsrHs, k) && (wDiasAuxDSR > Currency(0) || wHorasAuxDSR > Currency(0))) {
                    wDiasAuxDSR = Currency(1);
                    wHorasAuxDSR = Currency(0);
                }
                TDataPonto* dom = A.fFindDataPonto(TDateTime(double(domingo)));
                if (dom) {
                    if (wHorasAuxDSR > Currency(0) && wDiasAuxDSR == Currency(0)) {
                        dom->pSomaVerba(dsrHs, wHorasAuxDSR);
                        if (dom->fRefVerba(dsrHs) > hd && dsr > 0) {
                            dom->pZeraVerba(dsrHs);
                            if (!horista) {
                                dom->pSomaVerba(dsr, Currency(1));
                            } else {
                                Currency v = (!w.empty() && !ContaDias(dsrHs, w)) ? hd : Currency(1);
                                dom->pSomaVerba(dsrHs, std::max(v, wHorasAuxDSR));
                            }
                        }
                    } else if (dsr > 0 && (wDiasAuxDSR > Currency(0) || wHorasAuxDSR > Currency(0))) {
                        Define(dom, dsr, Currency(1));
                    }
                }
            }
            // The rest days of the weeks whose days carry weekly-rest hours take them.
            auto perdidos = A.fDomingosDescontados(true, nullptr, nullptr, false);
            int anterior = -1;
            for (int i = 0; i < perdidos->Count(); ++i) {
                TDateTime l = DeChave((*perdidos)[i]);
                int li = DataInt(l);
                Currency t;
                TDataPonto* dl = nullptr;
                for (auto& d : A.wListaDatas) {
                    int di = DataInt(d->wData);
                    if (di == li) {
                        dl = d.get();
                        break;
                    }
                    if (di > li) break;
                    if (anterior >= 0 && di <= anterior) continue;
                    t += d->fRefVerba(dsrHs);
                    d->pZeraVerba(dsrHs);
                }
                anterior = li;
                if (!dl) continue;
                std::string mesL = AnoMes(l);
                if (horista && !ContaDias(dsrHs, mesL) && dl->fRefVerba(dsrHs) >= hd) {
                    Define(dl, dsrHs, hd);
                } else if (dl->fRefVerba(dsr) == Currency(0)) {
                    dl->pSomaVerba(dsrHs, t);
                    // Without a days item the hours stay: dropping them would lose the discount.
                    if (dl->fRefVerba(dsrHs) > hd && dsr > 0) {
                        dl->pZeraVerba(dsrHs);
                        if (!horista)
                            dl->pSomaVerba(dsr, Currency(1));
                        else
                            dl->pSomaVerba(dsr, ContaDias(dsr, mesL) ? Currency(1) : std::max(hd, t));
                    }
                }
                if (ContaDias(dsrHs, mesL) && dl->fRefVerba(dsrHs) > Currency(1)) Define(dl, dsrHs, Currency(1));
            }
        }
        // Weekly-rest discounts stay only on rest days.
        for (auto& d : A.wListaDatas)
            if (!DescansoOuFeriado(d->wData)) {
                d->pZeraVerba(dsr);
                d->pZeraVerba(dsrHs);
                d->pZeraVerba(C.wVerbaDescDSRPer);
            }
    } else if (temDias && (dsr > 0 || dsrHs > 0)) {
        // 3. Weekly rest lost in the following week.
        const std::string k = FMesUltFalta;
        TDateTime adm = wFun->DataAdmissao;
        std::vector<TDataPonto*> wRes = fDiasDescanso();
        for (TDataPonto* r : wRes) {
            int seg = Segunda(DataInt(r->wData)) - 7;
            int inicio = seg;
            if (adm.Val > 0 && YearOf(r->wData) == YearOf(adm)) {
                if (seg + 6 < Segunda(DataInt(adm))) continue;
                if (Segunda(DataInt(adm)) == seg) inicio = DataInt(adm);
            }
            std::vector<TDataPonto*> semana;
            for (TDataPonto* p : fSemanaAnterior(TDateTime(double(seg))))
                if (DataInt(p->wData) >= inicio) semana.push_back(p);
            A.wDatasSemanaDSR = semana;
            Currency wDiasAuxDSR, wHorasAuxDSR;
            pAvaliaSemana(semana, wDiasAuxDSR, wHorasAuxDSR, false);
            if (ContaDias(dsrHs, k) && (wDiasAuxDSR > Currency(0) || wHorasAuxDSR > Currency(0))) {
                wDiasAuxDSR = Currency(1);
                wHorasAuxDSR = Currency(0);
            }
            std::string mesR = AnoMes(r->wData);
            if (dsrHs > 0 && wHorasAuxDSR > Currency(0) && wDiasAuxDSR == Currency(0)) {
                r->pSomaVerba(dsrHs, wHorasAuxDSR);
                if (r->fRefVerba(dsrHs) > hd && dsr > 0) {
                    r->pZeraVerba(dsrHs);
                    if (!horista) {
                        r->pSomaVerba(dsr, Currency(1));
                    } else {
                        Currency v = ContaDias(dsrHs, mesR) ? Currency(1) : hd;
                        v = std::min(std::max(v, wHorasAuxDSR), hd);
                        r->pSomaVerba(dsrHs, v);
                    }
                }
            } else if (dsr > 0 && (wDiasAuxDSR > Currency(0) || wHorasAuxDSR > Currency(0))) {
                r->pSomaVerba(dsr, Currency(1));
            }
            for (TDataPonto* p : semana)
                if (AnoMes(p->wData) == A.wAAAAMM) {
                    A.wDSRDiasMesAtual += p->fRefVerba(dsr);
                    A.wDSRHorasMesAtual += p->fRefVerba(dsrHs);
                }
        }
        for (auto& d : A.wListaDatas)
            if (!DescansoOuFeriado(d->wData)) {
                d->pZeraVerba(dsr);
                d->pZeraVerba(dsrHs);
            }
    }

    // 5. The month card.
    A.wCartaoPontoAgr.clear();
    for (auto& d : A.wListaDatas) A.pTotalizaEventos(d->wCartaoPonto, d->wData, d->wCCTomador, d->wCodConti);
    A.pEliminaVerbaZerada();

    // 6. Absences paid back with overtime.
    if (C.wDescFalHe) {
        if (C.wDSRSemanaSubsequente) {
            pDescontaFaltaHEDSRSemSeguinte();
            fDiasDescanso();
            if (wTemFeriadoNoQuadro) {
                pVerificaCompensacaoFaltaHEFeriado();
                A.pEliminaVerbaZerada();
            }
        } else {
            pDescontaFaltaHE();
        }
    }

    // 7. Monthly overtime bands.
    pChecaConfiguracaoHorasMes(hepNormal);
    pChecaConfiguracaoHorasMes(hepNoturna);
}

void TCalculoPonto::pVerificaCompensacaoFaltaHEFeriado() {
    auto& card = A.wCartaoPontoAgr;
    for (TDataPonto* feriado : fDiasDescanso()) {
        if (!A.TemFeriadoFun(feriado->wData)) continue;
        int seg = Segunda(DataInt(feriado->wData)) - 7;
        std::vector<TDataPonto*> semana = fSemanaAnterior(TDateTime(double(seg)));
        A.wDatasSemanaDSR = semana;
        Currency d, h;
        for (TDataPonto* dd : semana) {
            if (DescansoOuFeriado(dd->wData)) continue;
            if (dd->fIndVerba(C.wVerbaFalNJustHor) < 0 && dd->fIndVerba(C.wVerbaFalNJustDia) < 0) continue;
            Currency b = fVerificaSaldoHE(A.wListaDatas, false, dd->wData);
            if (b < Currency(0)) {
                if (-b >= HorasQuadro(dd->wData))
                    d += Currency(1);
                else
                    h += -b;
            }
        }
        // The weekly rest compared is the one posted on the holiday itself: in this mode the
        // week before a rest day is discounted on that rest day.
        TDataPonto* s = feriado;
        std::string mes = AnoMes(s->wData);
        bool diasHs = ContaDias(C.wVerbaDescDSRHs, mes);
        if ((diasHs && h == Currency(0)) || (ContaHoras(C.wVerbaDescDSRHs, mes) && s->fRefVerba(C.wVerbaDescDSRHs) > Currency(0))) {
            int i = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
            if (i >= 0) card[size_t(i)].wReferencia -= s->fRefVerba(C.wVerbaDescDSRHs) - h;
        }
        if (!diasHs && s->fRefVerba(C.wVerbaDescDSR) > Currency(0)) {
            int i = C.wVerbaDescDSR > 0 ? A.fPesquisaVerba(C.wVerbaDescDSR) : -1;
            if (i >= 0) card[size_t(i)].wReferencia -= s->fRefVerba(C.wVerbaDescDSR) - d;
        }
    }
}

void TCalculoPonto::pChecaConfiguracaoHorasMes(TTipoHEPonto prTipo) {
    int simples = prTipo == hepNormal ? C.wVerbaHe : C.wVerbaHeNot;
    std::vector<TConfigDetPonto*> faixas;
    for (int i = 0; i < C.ConfigDetCount(); ++i) {
        TConfigDetPonto* d = C.GetConfigDet(i);
        if (d->wTipoTotal == tdpAgrupado && d->wTipoHE == prTipo) faixas.push_back(d);
    }
    if (faixas.empty()) return;
    auto& card = A.wCartaoPontoAgr;
    int64_t s = 0;
    for (size_t i = 0; i < card.size();) {
        if (card[i].wVerba == simples) {
            s += Round(card[i].wReferencia * Currency(60));
            card.erase(card.begin() + long(i));
        } else {
            ++i;
        }
    }
    std::stable_sort(faixas.begin(), faixas.end(),
                     [](const TConfigDetPonto* a, const TConfigDetPonto* b) { return a->wHorasApos < b->wHorasApos; });
    int64_t maximo = INT64_MAX;
    for (auto it = faixas.rbegin(); it != faixas.rend(); ++it) {
        int64_t m = TTime_QEV::MinutesOf((*it)->wHorasApos);
        if (m > 0) --m;
        int64_t parte = std::min(s, maximo) - m;
        if (s >= m && parte > 0 && (*it)->wVerbaUnica > 0) {
            int i = A.fPesquisaVerba((*it)->wVerbaUnica);
            if (i < 0) {
                TVerbaPonto v;
                v.wVerba = (*it)->wVerbaUnica;
                card.push_back(v);
                i = int(card.size()) - 1;
            }
            card[size_t(i)].wReferencia += Horas(parte);
        }
        maximo = m;
    }
}

// ====================================================================== absences paid back with overtime
std::vector<std::string> TCalculoPonto::fChavesHE(bool seguinte) {
    std::vector<std::string> codigos;
    for (int i = 0; i < wListaHE.Count(); ++i) codigos.push_back(wListaHE[i]);
    if (!seguinte) std::sort(codigos.begin(), codigos.end());
    std::vector<std::string> chaves;
    for (const auto& c : codigos) {
        int v = std::atoi(c.c_str());
        if (!seguinte && v == C.wVerbaAdicNotHE) continue;
        int64_t perc = Trunc(Dados(v)->PercHoraExtra);
        chaves.push_back(Zeros(int(perc), 5) + Zeros(v, 4));
    }
    std::sort(chaves.begin(), chaves.end());
    return chaves;
}

namespace {
int CodigoDaChave(const std::string& chave) { return std::atoi(chave.substr(5).c_str()); }
}  // namespace

Currency TCalculoPonto::pDescontoComum(int prVerba) {
    auto& card = A.wCartaoPontoAgr;
    int o = A.fPesquisaVerba(prVerba);
    if (o < 0 || wPosFalta < 0) return Currency(-1);
    Currency& ro = card[size_t(o)].wReferencia;
    Currency& ra = card[size_t(wPosFalta)].wReferencia;
    Currency d = ro > ra ? ra : ro;
    ro -= d;
    ra -= d;
    wValorTotDesc += d;
    return d;
}

void TCalculoPonto::pDescontaHoras(int prVerba, bool seguinte) {
    auto& card = A.wCartaoPontoAgr;
    Currency d = pDescontoComum(prVerba);
    if (d < Currency(0)) return;
    int dsrHs = C.wVerbaDescDSRHs;
    int rh = dsrHs > 0 ? A.fPesquisaVerba(dsrHs) : -1;
    if (!seguinte) {
        if (rh >= 0 && card[size_t(rh)].wReferencia > Currency(0)) {
            if (ContaHoras(dsrHs, ""))
                card[size_t(rh)].wReferencia -= d;
            else if (ContaDias(dsrHs, ""))
                wAnalisaDSRHoras = true;
            if (card[size_t(rh)].wReferencia < Currency(0)) {
                int rd = C.wVerbaDescDSR > 0 ? A.fPesquisaVerba(C.wVerbaDescDSR) : -1;
                if (rd >= 0) {
                    Currency q = fCurrDiv(card[size_t(rh)].wReferencia, HorasDiarias(), Currency(0));
                    if (q < Currency(0)) q = -q;
                    card[size_t(rd)].wReferencia -= Currency(Trunc(q));
                    if (card[size_t(rd)].wReferencia < Currency(0)) card[size_t(rd)].wReferencia = Currency(0);
                }
                card[size_t(rh)].wReferencia = Currency(0);
            }
        }
    } else if (ContaHoras(dsrHs, "")) {
        if (rh >= 0) {
            Currency atual = A.wDSRHorasMesAtual > Currency(0) ? A.wDSRHorasMesAtual : Currency(0);
            Currency r = d < atual ? d : atual;
            A.wDSRHorasMesAtual = d > A.wDSRHorasMesAtual ? Currency(0) : A.wDSRHorasMesAtual - r;
            card[size_t(rh)].wReferencia -= r;
        }
    } else if (ContaDias(dsrHs, "")) {
        wAnalisaDSRHoras = true;
    }
    A.pEliminaVerbaZerada();
}

void TCalculoPonto::pDescontaDias(int prVerba, bool seguinte) {
    auto& card = A.wCartaoPontoAgr;
    Currency d = pDescontoComum(prVerba);
    if (d < Currency(0) || !seguinte) return;
    int dsr = C.wVerbaDescDSR;
    if (ContaDias(dsr, "")) {
        int rd = A.fPesquisaVerba(dsr);
        if (rd >= 0) {
            Currency atual = A.wDSRDiasMesAtual > Currency(0) ? A.wDSRDiasMesAtual : Currency(0);
            Currency r = d < atual ? d : atual;
            A.wDSRDiasMesAtual = d > A.wDSRDiasMesAtual ? Currency(0) : A.wDSRDiasMesAtual - r;
            card[size_t(rd)].wReferencia -= r;
        }
    } else if (ContaHoras(dsr, "")) {
        wAnalisaDSRDias = true;
    }
}

// Whole days of weekly-rest hours go to the weekly-rest days item.
void TCalculoPonto::pTransfereDiasInteiros() {
    auto& card = A.wCartaoPontoAgr;
    Currency hd = HorasDiarias();
    int rh = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
    if (rh < 0 || C.wVerbaDescDSR <= 0 || hd <= Currency(0) || card[size_t(rh)].wReferencia <= hd) return;
    Currency dias(Trunc(fCurrDiv(card[size_t(rh)].wReferencia, hd, Currency(0))));
    int rd = A.fPesquisaVerba(C.wVerbaDescDSR);
    if (rd < 0) {
        card[size_t(rh)].wVerba = C.wVerbaDescDSR;
        card[size_t(rh)].wReferencia = dias;
    } else {
        card[size_t(rd)].wReferencia += dias;
        card[size_t(rh)].wReferencia = Currency(0);
    }
}

// Walks the lost weekly rests in date order; for each, the absence hours up to it (hour items plus
// the scheduled hours of whole-day absences) accumulate, and prContinua sees the running total and
// answers whether the walk goes on.
template <class F>
void TCalculoPonto::PercorreDSRPerdidos(bool prSomente, F&& prContinua) {
    auto perdidos = A.fDomingosDescontados(prSomente, nullptr, nullptr, false);
    Currency acumulado;
    int anterior = -1;
    for (int i = 0; i < perdidos->Count(); ++i) {
        int li = DataInt(DeChave((*perdidos)[i]));
        for (auto& d : A.wListaDatas) {
            int di = DataInt(d->wData);
            if (di > li) break;
            if (anterior >= 0 && di <= anterior) continue;
            acumulado += d->fRefVerba(C.wVerbaFalNJustHor);
            if (C.wVerbaFalNJustDia > 0 && d->fIndVerba(C.wVerbaFalNJustDia) >= 0) acumulado += HorasQuadro(d->wData);
        }
        anterior = li;
        if (!prContinua(acumulado)) break;
    }
}

void TCalculoPonto::pRecalculaDSRHoras(bool seguinte) {
    auto& card = A.wCartaoPontoAgr;
    int dados = 0;
    PercorreDSRPerdidos(seguinte ? true : prSomenteCalcula, [&](Currency acumulado) {
        if (acumulado <= wValorTotDesc && (!seguinte || acumulado != Currency(0))) ++dados;
        return wValorTotDesc > acumulado;
    });
    int rh = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
    if (rh < 0) return;
    if (!seguinte) {
        card[size_t(rh)].wReferencia -= Currency(dados);
    } else {
        Currency atual = A.wDSRHorasMesAtual > Currency(0) ? A.wDSRHorasMesAtual : Currency(0);
        Currency r = Currency(dados) < atual ? Currency(dados) : atual;
        card[size_t(rh)].wReferencia -= r;
        A.wDSRHorasMesAtual -= r;
        A.wDSRDiasMesAtual = A.wDSRHorasMesAtual;
        A.pEliminaVerbaZerada();
    }
}

void TCalculoPonto::pRecalculaDSRDias() {
    auto& card = A.wCartaoPontoAgr;
    int contados = 0;
    PercorreDSRPerdidos(prSomenteCalcula, [&](Currency acumulado) {
        if (acumulado >= wValorTotDesc) ++contados;
        return true;
    });
    int rh = C.wVerbaDescDSRHs > 0 ? A.fPesquisaVerba(C.wVerbaDescDSRHs) : -1;
    if (rh >= 0) {
        card[size_t(rh)].wReferencia = Currency(contados);
    } else if (contados > 0 && C.wVerbaDescDSRHs > 0) {
        TVerbaPonto v;
        v.wVerba = C.wVerbaDescDSRHs;
        v.wReferencia = Currency(contados);
        card.push_back(v);
    }
}

// Step 2 of both variants: the day absences, turned into hours, paid back by overtime.
namespace {
void DescontaDiasAusentes(TCalculoPonto& c, bool seguinte);
}

void TCalculoPonto::pDescontaFaltaHE() {
    auto& card = A.wCartaoPontoAgr;
    wValorTotDesc = Currency(0);
    wAnalisaDSRHoras = wAnalisaDSRDias = false;
    int nh = C.wVerbaFalNJustHor, nd = C.wVerbaFalNJustDia;
    wPosFalta = nh > 0 ? A.fPesquisaVerba(nh) : -1;
    if (wPosFalta >= 0) {
        for (const auto& chave : fChavesHE(false)) {
            if (wPosFalta < 0) break;
            int codigo = CodigoDaChave(chave);
            std::string s = std::to_string(codigo);
            if (C.wNaoDescFalHEDesc && (C.wListaHEDom.IndexOf(s) >= 0 || C.wListaHEDomNot.IndexOf(s) >= 0)) continue;
            pDescontaHoras(codigo, false);
            wPosFalta = A.fPesquisaVerba(nh);
        }
        A.pEliminaVerbaZerada();
        if (wAnalisaDSRHoras) pRecalculaDSRHoras(false);
    }
    bool algumHE = false;
    for (int i = 0; i < wListaHE.Count(); ++i)
        if (A.fPesquisaVerba(std::atoi(wListaHE[i].c_str())) >= 0) algumHE = true;
    if (algumHE) {
        wPosFalta = nd > 0 ? A.fPesquisaVerba(nd) : -1;
        if (wPosFalta >= 0 && !C.wNaoDescFalDiasHE) DescontaDiasAusentes(*this, false);
    }
    if ((nh <= 0 || A.fPesquisaVerba(nh) < 0) && (nd <= 0 || A.fPesquisaVerba(nd) < 0)) {
        for (int v : {C.wVerbaDescDSR, C.wVerbaDescDSRHs}) {
            if (v <= 0) continue;
            for (size_t i = 0; i < card.size();)
                if (card[i].wVerba == v)
                    card.erase(card.begin() + long(i));
                else
                    ++i;
        }
    }
    A.AjustaFaltas(A.wEmpresa, A.wFuncionario, wValorTotDesc);
}

void TCalculoPonto::pDescontaFaltaHEDSRSemSeguinte() {
    wValorTotDesc = Currency(0);
    wAnalisaDSRHoras = wAnalisaDSRDias = false;
    int nh = C.wVerbaFalNJustHor, nd = C.wVerbaFalNJustDia;
    wPosFalta = nh > 0 ? A.fPesquisaVerba(nh) : -1;
    if (wPosFalta >= 0) {
        for (const auto& chave : fChavesHE(true)) {
            if (wPosFalta < 0) break;
            int codigo = CodigoDaChave(chave);
            if (C.wNaoDescFalHEDesc && (codigo == C.wVerbaHeDom || codigo == C.wVerbaHeDomNot)) continue;
            pDescontaHoras(codigo, true);
            wPosFalta = A.fPesquisaVerba(nh);
        }
        A.pEliminaVerbaZerada();
        if (wAnalisaDSRHoras) pRecalculaDSRHoras(true);
    }
    if (wListaHE.Count() > 0) {
        wPosFalta = nd > 0 ? A.fPesquisaVerba(nd) : -1;
        if (wPosFalta >= 0 && !C.wNaoDescFalDiasHE) DescontaDiasAusentes(*this, true);
    }
    A.AjustaFaltas(A.wEmpresa, A.wFuncionario, wValorTotDesc);
}

namespace {
void DescontaDiasAusentes(TCalculoPonto& c, bool seguinte) {
    TApuracaoPonto& a = c.A;
    TConfigPontoQEV& cfg = c.C;
    auto& card = a.wCartaoPontoAgr;
    int nh = cfg.wVerbaFalNJustHor, nd = cfg.wVerbaFalNJustDia;
    // 2.1 The hour absence joins the day absence.
    Currency h0;
    int ph = nh > 0 ? a.fPesquisaVerba(nh) : -1;
    if (ph >= 0 && nh != nd) {
        h0 = card[size_t(ph)].wReferencia;
        card[size_t(ph)].wReferencia = Currency(0);
        a.pEliminaVerbaZerada();
    }
    c.wPosFalta = a.fPesquisaVerba(nd);
    if (c.wPosFalta < 0) return;
    // 2.2 The day absence in hours, under the hour absence's code.
    {
        TVerbaPonto& it = card[size_t(c.wPosFalta)];
        Currency dias = it.wReferencia;
        it.wVerba = nh;
        it.wReferencia = (!seguinte && it.wTdMesmoQuadro) ? it.wRefHorasPadrao * dias + h0 : it.wRefHoras + h0;
    }
    // 2.3
    for (int i = 0; i < c.wListaHE.Count(); ++i) {
        int v = std::atoi(c.wListaHE[i].c_str());
        if (!seguinte && v == cfg.wVerbaAdicNotHE) continue;
        if (cfg.wNaoDescFalHEDesc && (v == cfg.wVerbaHeDom || v == cfg.wVerbaHeDomNot)) continue;
        c.pDescontaDias(v, seguinte);
    }
    // 2.4 Back to days, when every absent day had the same hours.
    int pos = c.wPosFalta;
    if (card[size_t(pos)].wTdMesmoQuadro) {
        Currency h = card[size_t(pos)].wReferencia;
        Currency padrao = card[size_t(pos)].wRefHorasPadrao;
        if (padrao > Currency(0) && h >= padrao) {
            Currency cq = fCurrDiv(h, padrao, Currency(0));
            Currency inteiros(Trunc(cq));
            card[size_t(pos)].wVerba = nd;
            card[size_t(pos)].wReferencia = inteiros;
            if (!seguinte && cfg.wVerbaDescDSR > 0) {
                int rd = a.fPesquisaVerba(cfg.wVerbaDescDSR);
                if (rd >= 0 && card[size_t(rd)].wReferencia > inteiros) card[size_t(rd)].wReferencia = inteiros;
            }
            Currency fr = Frac(cq);
            if (fr > Currency(0)) {
                Currency horas = padrao * fr;
                int hi = nh > 0 ? a.fPesquisaVerba(nh) : -1;
                if (hi < 0) {
                    TVerbaPonto v;
                    v.wVerba = nh;
                    v.wReferencia = horas;
                    card.push_back(v);
                } else {
                    card[size_t(hi)].wReferencia = horas;
                }
                if (!seguinte) {
                    int dsrHs = cfg.wVerbaDescDSRHs;
                    if (c.ContaHoras(dsrHs, "")) {
                        int rh = a.fPesquisaVerba(dsrHs);
                        if (rh < 0) {
                            TVerbaPonto v;
                            v.wVerba = dsrHs;
                            v.wReferencia = horas;
                            card.push_back(v);
                        } else {
                            card[size_t(rh)].wReferencia += horas;
                        }
                        a.pEliminaVerbaZerada();
                        c.pTransfereDiasInteiros();
                    } else if (c.ContaDias(dsrHs, "")) {
                        c.wAnalisaDSRDias = true;
                    }
                }
            }
        } else if (!seguinte && h > Currency(0) && h < padrao) {
            int rd = cfg.wVerbaDescDSR > 0 ? a.fPesquisaVerba(cfg.wVerbaDescDSR) : -1;
            if (rd >= 0) {
                int dsrHs = cfg.wVerbaDescDSRHs;
                if (dsrHs == 0) {
                    card[size_t(rd)].wVerba = 0;
                    card[size_t(rd)].wReferencia = Currency(0);
                } else if (c.ContaHoras(dsrHs, "")) {
                    int rh = a.fPesquisaVerba(dsrHs);
                    if (rh < 0) {
                        card[size_t(rd)].wVerba = dsrHs;
                        card[size_t(rd)].wReferencia = h;
                    } else {
                        card[size_t(rh)].wReferencia += h;
                        card[size_t(rd)].wReferencia = Currency(0);
                    }
                    c.pTransfereDiasInteiros();
                } else if (c.ContaDias(dsrHs, "")) {
                    c.wAnalisaDSRDias = true;
                }
            }
        }
    }
    a.pEliminaVerbaZerada();
    if (c.wAnalisaDSRDias) c.pRecalculaDSRDias();
}
}  // namespace

}  // namespace ondrel
