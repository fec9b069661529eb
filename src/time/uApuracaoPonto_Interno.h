#pragma once
// Private to the time engine (src/time): the date and minute helpers its units share, and the
// working state of one month evaluation, whose steps live in the uApuracaoPonto_*.cpp units by
// concern. Keep heavy includes out of here: each unit includes what only it needs.
#include <memory>
#include <string>
#include <vector>

#include "framework/SysUtils.h"
#include "framework/uTime_QEV.h"
#include "time/uApuracaoPonto.h"

namespace ondrel {

// ====================================================================== helpers
namespace ponto {

// The date serial of d. The builtin is std::floor without <cmath>, which would weigh on every unit.
inline int DataInt(TDateTime d) { return int(__builtin_floor(d.Val + 1e-9)); }
inline TDateTime DT(int serial) { return TDateTime(double(serial)); }

inline void Dmy(TDateTime d, int& y, int& m, int& dd) { DecodeDate(TDateTime(double(DataInt(d))), y, m, dd); }

inline int ChaveDataInt(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return y * 10000 + m * 100 + dd;
}

inline std::string Zeros(int v, int n) {
    std::string s = std::to_string(v);
    return s.size() < size_t(n) ? std::string(size_t(n) - s.size(), '0') + s : s;
}

inline std::string ChaveData(TDateTime d) { return std::to_string(ChaveDataInt(d)); }
inline int AnoMesInt(TDateTime d) { return ChaveDataInt(d) / 100; }
inline std::string AnoMes(TDateTime d) { return std::to_string(AnoMesInt(d)); }
inline int DiaDoMes(TDateTime d) { return ChaveDataInt(d) % 100; }
inline int DiasNoMes(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return DaysInAMonth(y, m);
}
inline TDateTime PrimeiroDiaMes(TDateTime d) {
    int y, m, dd;
    Dmy(d, y, m, dd);
    return EncodeDate(y, m, 1);
}
// 0 = Sunday ... 6 = Saturday.
inline int Semana0(TDateTime d) { return DayOfWeek(TDateTime(double(DataInt(d)))) - 1; }
// The Monday of the ISO week of d.
inline int Segunda(int d) { return d - (DayOfTheWeek(TDateTime(double(d))) - 1); }

// A "yyyymmdd" key as a date, 0 when it is none.
inline TDateTime DeChave(const std::string& s) {
    if (s.size() < 8) return TDateTime(0);
    int v = std::atoi(s.c_str());
    TDateTime r;
    if (!TryEncodeDate(v / 10000, (v / 100) % 100, v % 100, r)) return TDateTime(0);
    return r;
}

// A time of day in minutes, -1 when blank.
inline int Min(const std::string& s) {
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
inline std::string Hora(int m) {
    if (m < 0) return "";
    return Zeros(m / 60, 2) + ":" + Zeros(m % 60, 2);
}
inline int IncMin(int m, int n) {
    if (m < 0) m = 0;
    return (((m + n) % 1440) + 1440) % 1440;
}
// TTime_QEV.IsBetween on minutes; blanks read as 00:00.
inline bool Entre(int h, int a, int b) {
    if (h < 0) h = 0;
    if (a < 0) a = 0;
    if (b < 0) b = 0;
    return a <= b ? (h >= a && h <= b) : (h >= a || h <= b);
}
inline bool Segue(int anterior, int m) { return m == IncMin(anterior, 1); }
inline int MinutosEntre(int a, int b) {  // across midnight
    if (a < 0) a = 0;
    if (b < 0) b = 0;
    return b >= a ? b - a : b + 1440 - a;
}

inline Currency Horas(int64_t minutos) { return Currency(minutos) / Currency(60); }

inline bool EhMarcador(uTypesPonto::TTipoFalta t) { return t == PerNJ || t == PerJT || t == DiaNJ || t == DiaJT; }

inline bool TemHora(const THorarioPonto& h) { return !Trim(h.wHora).empty(); }

inline void AddUnico(TStringList& l, int codigo) {
    if (codigo <= 0) return;
    std::string s = std::to_string(codigo);
    if (l.IndexOf(s) < 0) l.Add(s);
}

}  // namespace ponto
using namespace ponto;

// ====================================================================== the month evaluation
// Overtime minutes of the block of consecutive minutes being classified, by band.
struct TBlocoHEPonto {
    int wContaTol = 0;  // minutes of the block
    int wMinHe = 0, wMinHeNot = 0, wMinHeDom = 0, wMinHeDomNot = 0, wMinHeAlmoco = 0;
    // A minute of overtime: n night, r on a rest day or holiday.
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
    void Zera() { *this = TBlocoHEPonto(); }
};

// Absence marks: the mark's and the day's justified and not-justified minutes.
struct TMarcasFaltaPonto {
    int FMarcaJ = 0, FMarcaN = 0, FDiaJ = 0, FDiaN = 0;
};

// Absences paid back with overtime at the closing.
struct TDescontoFaltaHEPonto {
    int wPosFalta = -1;        // the absence item on the month card
    Currency wValorTotDesc;    // hours paid back so far
    bool wAnalisaDSRHoras = false, wAnalisaDSRDias = false;
};

// Buffers of the comparison of worked and scheduled minutes, kept between days.
struct TComparacaoPonto {
    std::vector<int> FCabeca = std::vector<int>(1440, -1), FProximo, FHp, FHq;
    std::vector<char> FSaiuP, FSaiuQ;
};

// Working state of one evaluation and its steps. Minute lists hold minutes of the day
// (0 = "00:00"), each minute named by its end.
struct TCalculoPonto {
    TApuracaoPonto& A;
    TConfigPontoQEV& C;
    bool prSomenteCalcula;

    // ------------------------------------------------------------------ the month
    TDadosFuncPonto* wFun = nullptr;
    bool wTemHorarioNoturno = false;   // the schedule has night time
    bool wCalcFaltas = true;
    int FNotIni = -1, FNotFim = -1;    // night window
    std::string wSalvaHoraNotIni;
    bool FPrimeiroDia = true;
    std::string FMesUltFalta;          // month of the last absence
    TStringList wListaDiasFaltas, wListaDiasFaltaDSR, wListaDiasFaltaDSRAux, wListaHE;
    bool wTemFeriadoNoQuadro = false;

    // ------------------------------------------------------------------ the day under evaluation
    TDataPonto* wDataPonto = nullptr;
    std::unique_ptr<TDataPonto> wDataQuadro;   // the day as its schedule has it
    TDadosQuadroDiaPonto* wDia = nullptr;
    TDateTime FData;
    TTipoSitFer FTipo = DiaNormal;
    bool FFlex = false, FDiaTrabalhado = false, FRodizio = false, FDescansoSemanal = false;
    bool wTemFeriadoDia = false, wTemFeriadoDiaSeguinte = false;
    bool wTemFimHENot = false, wEhFeriado = false;
    int FHoraIni = -1, FHoraFim = -1;  // first and last scheduled minute
    int FHoraIniPonto = -1;            // the day's first punch (wHoraIni during the overtime step)
    // Minute lists.
    std::vector<int> wHoraPonto, wListaHorQuadroAux, wHoraQuadro, wFaltaPonto, wHEFeriado;
    std::vector<int> FHoraPontoDia;   // the day's worked minutes before the comparison
    std::vector<int> FPosDia;         // first position of each minute in FHoraPontoDia, -1 for none
    std::vector<char> FNoQuadro;      // the minute is scheduled (in wListaHorQuadroAux)
    int wPeriodosTrabalhadosNesteDia = 0;
    TComparacaoPonto FComparacao;
    // Results of the day.
    int wMinAdicNot = 0;
    TDadosHEPonto wDadosHE, wDadosHEArt58;
    Currency wTotHorasExtras;
    int wContaFalJT = 0, wContaFalNJ = 0, wContaFalPerNJ = 0;
    bool wDescontou = false, wTemFaltaPeriodo = false;
    // Working counters of the overtime and absence steps.
    TBlocoHEPonto wBloco;
    int wContaTolArt58 = 0, wContaTolX = 0, wHeInicio = -1;
    bool wIniciaHENoturno = false;
    int wContaHora = 0;
    TMarcasFaltaPonto wMarcas;
    // The worked weekly-rest day noted by the rest check of the day (none: nullptr).
    TDataPonto* FDescansoTrabalhado = nullptr;

    // ------------------------------------------------------------------ the closing
    TDescontoFaltaHEPonto wDesconto;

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
    bool Noturno(int m, const std::vector<int>& dia, bool naoVerificandoHE) {
        return A.fVerificaNoturnoMin(m, FData, dia, wTemFimHENot, wTemHorarioNoturno, FDiaTrabalhado, naoVerificandoHE);
    }
    // The minute falls on a holiday, as the holiday rules split the day at midnight.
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
    // consumed by a flexible day): L is the list the minute leaves. Inline: the comparison asks
    // it for every minute.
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

    // ------------------------------------------------------------------ the run (uApuracaoPonto.cpp)
    void Executa();
    void pDia(TDataPonto* dp);
    void pAnalisaDia();
    void pFechamento();

    // ------------------------------------------------------------------ punches and minutes (_Marcacoes)
    static int fPeriodosTrabalhados(const std::vector<THorarioPonto>& h);
    void pCarregaHorasEMinutos(std::vector<int>& prHora, const std::vector<THorarioPonto>* prHorarios,
                               bool prHorFlexivel, int prInicio, int prFim, bool prPeriodosTrabalhadosNesteDia,
                               bool prHorarioCompleto);
    void pPreparaMinutos();
    void pComparaHorarios();
    static void pTrocaHorarioAlmoco(std::vector<THorarioPonto>& prQuadro, const std::vector<THorarioPonto>& prBatidas);
    void pIntervaloVariavel();
    void pCancelaIntervalo(int tirar);
    Currency pCalcTotalHorasIntermitente() const;

    // ------------------------------------------------------------------ night minutes (_Extras)
    void pAdicionalNoturnoRestante();

    // ------------------------------------------------------------------ overtime (_Extras)
    bool fConsiderar(int hm);
    void pTipoHe(bool prEhProximoDia, size_t pos, bool temNaoDescontaHE);
    void pSomaMinutosHE(TDadosHEPonto& d);
    void pContabilizaHE(bool prFlexivel);
    void pCalculaHorasExtras();
    void pVerificaContabilizacaoHE();
    void pContaHEAlmocoArt71();
    void pLancaHE(bool noturna, int minutos, int soma, bool diaSeguinte, int mHE, int mHENot, int mDom, int mDomNot);
    void pChecaConfiguracaoHorasMes(TTipoHEPonto prTipo);

    // ------------------------------------------------------------------ absences (_Faltas)
    bool fTipodeFaltaIgual() const;
    bool FaltouDiaTodo() const;
    int fDiasCompensados(TDateTime d);
    void pCalculaFaltas();
    void pSomaTol(size_t i);
    void pContabilizaFaltas();
    int IndiceQuadro(int m) const;
    void pTiposDeFaltas();
    void pTrocaPorDia(int verbaHoras, Currency horas, int verbaDia);
    // Absences paid back with overtime.
    void pDescontaFaltaHE();
    void pDescontaFaltaHEDSRSemSeguinte();
    void pVerificaCompensacaoFaltaHEFeriado();
    std::vector<std::string> fChavesHE(bool seguinte);
    void pDescontaHorasAusentes(bool seguinte);
    Currency pDescontoComum(int prVerba);
    void pDescontaHoras(int prVerba, bool seguinte);
    void pDescontaDias(int prVerba, bool seguinte);
    void pDescontaDiasAusentes(bool seguinte);
    void pTransfereDiasInteiros();
    void pRecalculaDSRHoras(bool seguinte);
    void pRecalculaDSRDias();
    template <class F>
    void PercorreDSRPerdidos(bool prSomente, F&& prContinua);

    // ------------------------------------------------------------------ rests (_Calendario)
    bool fDiaDescansoTrabalhado(TDateTime prData, bool prCompara) const;
    void pInterJornada();
    void pDSRSemanaDaFalta();
    void pDSRSemanaSeguinte();
    template <class FDia, class FDescanso>
    void PercorreDiasAteDSRPerdidos(const TStringList& prPerdidos, FDia&& prDia, FDescanso&& prDescanso);
    void pAvaliaSemanaDSR(const std::vector<TDataPonto*>& semana, Currency& d, Currency& h, bool soAntesDoPeriodo);
    template <class F>
    void pLancaHorasDSR(TDataPonto* prDia, Currency prHoras, F&& prHorista);
    std::vector<TDataPonto*> fDiasDescanso();
    std::vector<TDataPonto*> fSemanaAnterior(TDateTime segunda);
    Currency fVerificaSaldoHE(const std::vector<std::unique_ptr<TDataPonto>>& prListaDatas, bool prSometeDia,
                              TDateTime prData);
    void pAvaliaSemana(const std::vector<TDataPonto*>& semana, Currency& d, Currency& h, bool soAntesDoPeriodo);
};

}  // namespace ondrel
