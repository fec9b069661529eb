/*
 * Feeds the time engine from plain containers in place of a database. A test describes the month
 * in a DadosTeste and builds a PontoTeste over it; Calcula then loads the days of the current and
 * previous periods and runs the engine, which asks for its data through the overridden hooks. The
 * hooks that would write record their arguments in the same DadosTeste, where the test reads them
 * back. PontoTeste keeps only a reference, so the data must outlive it and should be filled before
 * it is built.
 */
#pragma once
// An in-memory edition of the time engine: schedules, punches, holidays, leaves and rules are
// given as data, so each case reads as a table. Also used by the benchmark.
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "time/uApuracaoPonto.h"

namespace ondrel::teste {

using uTypesPonto::TTipoFalta;

inline TDateTime D(int y, int m, int d) { return EncodeDate(y, m, d); }
// The common key of the date sets and of CartaoMesAnt. In this form text order is also date order.
inline std::string Chave(TDateTime d) { return FormatDateTime("yyyymmdd", d); }

// A time table: the day's times by weekday (0 = Sunday), "HH:MM HH:MM ..." two per period.
struct QuadroTeste {
    // An empty text is a weekday without scheduled times.
    std::array<std::string, 7> Dias;
    bool Flex = false;            // flexible: each weekday text is then the day's duration "HH:MM"
    bool IntervaloVar = false;
    TDiasSemanaPonto Compensado;
    int DiaDescanso = 0;
};

// Eight hours from Monday to Friday, as 4 + 4. Positions 0 and 6, Sunday and Saturday, stay empty.
inline QuadroTeste QuadroComercial() {
    QuadroTeste q;
    for (int d = 1; d <= 5; ++d) q.Dias[size_t(d)] = "08:00 12:00 13:00 17:00";
    return q;
}

// Answers yes without looking anything up, since the rules here come from DadosTeste::Regras and
// not from a stored company setup.
class ConfigTeste : public TConfigPontoQEV {
public:
    using TConfigPontoQEV::TConfigPontoQEV;
    bool fEmpresaConfigurada() const override { return true; }
};

struct DadosTeste {
    TDadosFuncPonto Fun;                          // copied for every month (Competencia set)
    // Keyed by the month text the engine passes to CarregaDadosFun. A month without an entry falls
    // back to Fun.
    std::map<std::string, TDadosFuncPonto> FunPorMes;
    std::map<int, TDadosVerbaPonto> Verbas;       // by code
    std::map<int, QuadroTeste> Quadros;           // by code
    std::vector<TDadosEscalaPonto> Escalas;
    std::vector<THorarioPonto> Pontos;            // stored punches, by date and column
    std::vector<TSitFerPonto> Situacoes, Ferias;
    std::vector<TPontoManual> Manuais;
    std::set<int> DescansoSemana = {0};           // weekly-rest weekdays (0 = Sunday)
    std::set<std::string> FeriadosEmp, FeriadosFun, Faltas, Folgas;
    std::map<std::string, std::vector<std::pair<int, Currency>>> CartaoMesAnt;  // stored items of earlier days
    // Called on every configuration the engine asks for, so it should only set fields. When it is
    // empty the configuration keeps its defaults.
    std::function<void(TConfigPontoQEV&)> Regras;

    // Calls received.
    std::vector<std::vector<std::string>> Cadastradas;
    // One entry per call, so a test can check the number of calls as well as the values.
    std::vector<Currency> Ajustes;

    // Sets up a scenario that already works: eight daily hours and one normal schedule on table 1,
    // starting in January 2000. A test that wants another schedule has to replace or clear
    // Escalas, since this entry is already there. Pay items are not filled in.
    DadosTeste() {
        Fun.HorasDiarias = Currency(8);
        Fun.PodeDescDiaComp = true;
        Quadros[1] = QuadroComercial();
        TDadosEscalaPonto e;
        e.DataInicial = D(2000, 1, 1);
        e.DataInicialEscala = D(2000, 1, 1);
        e.Quadro = 1;
        e.TipoEscala = espNormal;
        Escalas.push_back(e);
    }

    // Calling it again for the same code rewrites the entry, so a test can adjust one item after
    // the basic ones are set.
    void Verba(int codigo, TTipoRefVerba tipo, bool faltaNJ = false, int perc = 0) {
        TDadosVerbaPonto& v = Verbas[codigo];
        v.Verba = codigo;
        v.TipoRef = tipo;
        v.IsFaltaNJust = faltaNJ;
        v.PercHoraExtra = Currency(perc);
    }

    // Stored punches of a date: "08:00 12:00 13:00 17:00"; an empty text stores one untimed
    // punch of the given type (an absence).
    void Batidas(TDateTime d, const std::string& horas, TTipoFalta tipo = NJ) {
        std::istringstream in(horas);
        std::string h;
        bool algum = false;
        while (in >> h) {
            THorarioPonto p;
            p.wData = d;
            // A "-" keeps its place in the sequence as a marked punch without a time, so the
            // punches after it do not move one column to the left.
            p.wHora = h == "-" ? "" : h;
            p.wTipoFalta = tipo;
            p.Marcado = true;
            Pontos.push_back(p);
            algum = true;
        }
        // An absence must still leave one punch on the date, as it is the only carrier of the
        // type. It is not marked, unlike the punches read above.
        if (!algum) {
            THorarioPonto p;
            p.wData = d;
            p.wTipoFalta = tipo;
            Pontos.push_back(p);
        }
    }
    // Punches with a type per punch.
    void BatidasTipos(TDateTime d, const std::vector<std::pair<std::string, TTipoFalta>>& hs) {
        // Marcado is not set here and "-" has no special meaning: the text is stored as given. An
        // empty list adds no punch, not even the absence that Batidas would store.
        for (const auto& [h, t] : hs) {
            THorarioPonto p;
            p.wData = d;
            p.wHora = h;
            p.wTipoFalta = t;
            Pontos.push_back(p);
        }
    }
};

// Also gives the tests their ways of reading the result: by day, by month, and by the days that
// hold an item.
class PontoTeste : public TApuracaoPonto {
public:
    DadosTeste& Dados;

    PontoTeste(DadosTeste& dados, const std::string& referencia, int empresa = 1, int funcionario = 1)
        : TApuracaoPonto(nullptr, empresa, funcionario, referencia), Dados(dados) {
        // Called here and not left to the base constructor, because virtual calls reach the
        // overrides of this class only once the base part is built. Dados is already bound by
        // then, so the hooks can read it.
        pInicializa();
    }

    // Loads the days of both periods the way the data-bound edition does.
    void Carrega() {
        // Both periods are emptied first, so loading again after changing the scenario does not
        // double the days.
        pClearDataPonto();
        pClearDataPontoMesAnt();
        for (int x = int(wDataInicial.Val); x <= int(wDataFinal.Val); ++x) {
            TDateTime d(double(x) + 0.0);
            // When the situation is calculated up to today, today is still loaded and the loop
            // stops at the first day after it.
            if (wCalcSituacaoHoje && x > int(wDataHoje.Val)) break;
            pAddDataPonto(NovoDia(d, true));
            pAddDataDSR(d);
        }
        // The previous period gets its days whole, with no stop at today and no call to
        // pAddDataDSR. Items stored in CartaoMesAnt are added to the day before it is handed over.
        for (int x = int(wDataInicialMesAnt.Val); x <= int(wDataFinalMesAnt.Val); ++x) {
            TDateTime d(double(x) + 0.0);
            TDataPonto* dp = NovoDia(d, false);
            auto it = Dados.CartaoMesAnt.find(Chave(d));
            if (it != Dados.CartaoMesAnt.end())
                for (const auto& [v, r] : it->second) dp->pSomaVerba(v, r);
            pAddDataPonto(dp, true);
        }
    }

    void Calcula(bool somenteCalcula = false) {
        Carrega();
        pCalculaPonto(somenteCalcula);
    }

    TDataPonto* Dia(TDateTime d) const { return fFindDataPonto(d); }
    // A date outside the loaded periods has no day, and the result is then 0, the same as for a
    // day without the item.
    Currency RefDia(TDateTime d, int verba) const {
        TDataPonto* p = fFindDataPonto(d);
        return p ? p->fRefVerba(verba) : Currency(0);
    }
    // Adds up all the entries of the item, as the grouped card is not assumed to hold it once. The
    // result is 0 both for an absent item and for a zero one; TemNoMes tells them apart.
    Currency RefMes(int verba) const {
        Currency r;
        for (const auto& v : wCartaoPontoAgr)
            if (v.wVerba == verba) r += v.wReferencia;
        return r;
    }
    bool TemNoMes(int verba) const { return fPesquisaVerba(verba) >= 0; }
    // The days whose card holds the pay item, "yyyymmdd".
    std::vector<std::string> DiasCom(int verba) const {
        std::vector<std::string> r;
        // Tests the presence of the item and not its amount, so a day that holds it with 0 is
        // listed too.
        for (int i = 0; i < fDataPontoCount(); ++i)
            if (fGetDataPonto(i)->fIndVerba(verba) >= 0) r.push_back(Chave(fGetDataPonto(i)->wData));
        return r;
    }

    // ------------------------------------------------------------------ hooks
    void CadastraFaltas(int, int, TStringList& prDias) override {
        // The dates are copied because the list belongs to the caller. An empty list is recorded
        // as an empty entry, which differs from no call.
        std::vector<std::string> v;
        for (int i = 0; i < prDias.Count(); ++i) v.push_back(prDias[i]);
        Dados.Cadastradas.push_back(v);
    }
    void AjustaFaltas(int, int, Currency prHorasExtras) override { Dados.Ajustes.push_back(prHorasExtras); }
    TConfigPontoQEV* CarregaDadosConfig(int, int, const std::string&) override {
        auto* c = new ConfigTeste(this);
        if (Dados.Regras) Dados.Regras(*c);
        // Comes after Regras, so that the list is brought up to date with the fields the scenario
        // has just set.
        c->AtualizaListaHE();
        return c;
    }
    TDadosVerbaPonto* CarregaDadosVerba(int, int, int prVerba, const std::string&) override {
        auto* v = new TDadosVerbaPonto();
        // An unregistered item gives an object with default values and not a null. The code is set
        // after the copy, so it is right in both cases.
        auto it = Dados.Verbas.find(prVerba);
        if (it != Dados.Verbas.end()) *v = it->second;
        v->Verba = prVerba;
        return v;
    }
    TDadosFuncPonto* CarregaDadosFun(int, int, const std::string& prAnoMes) override {
        auto* f = new TDadosFuncPonto();
        auto it = Dados.FunPorMes.find(prAnoMes);
        *f = it != Dados.FunPorMes.end() ? it->second : Dados.Fun;
        // Set last, because the copy above would overwrite it with the scenario's value.
        f->Competencia = prAnoMes;
        return f;
    }
    TDadosQuadroDiaPonto* CarregaDadosQuadro(int, int, int prQuadro, TDateTime prData) override {
        auto* q = new TDadosQuadroDiaPonto();
        auto it = Dados.Quadros.find(prQuadro);
        // An unknown table gives an object without periods, with its code left at the default.
        if (it == Dados.Quadros.end()) return q;
        const QuadroTeste& t = it->second;
        q->CodigoQuadro = prQuadro;
        q->IsHorarioFlex = t.Flex;
        q->IsIntervaloVar = t.IntervaloVar;
        q->DiaCompensado = t.Compensado;
        q->DiaDescanso = t.DiaDescanso;
        // DayOfWeek counts from 1 for Sunday and Dias from 0, hence the subtraction.
        int semana = DayOfWeek(prData) - 1;
        std::vector<std::string> horas = Separa(t.Dias[size_t(semana)]);
        if (t.Flex) {
            // For a flexible table the text is a length: "08:00" gives 8 hours and 0 minutes, and
            // no periods are added. With more than one value the last one stays.
            for (const auto& a : horas) TTime_QEV_Decode(a, q->HorasFlex, q->MinutosFlex);
            return q;
        }
        // Pairs of entry and exit: four times give two periods, and an odd last time is left out.
        for (size_t i = 0; i + 1 < horas.size(); i += 2) q->Periodos.Add(horas[i], horas[i + 1]);
        return q;
    }
    void ListaEscala(std::vector<TDadosEscalaPonto>& prEscalas, int, int, TDateTime, TDateTime) override {
        // Hands over the whole list whatever the dates asked for, unlike ListaPontoGravado, which
        // filters by period.
        prEscalas = Dados.Escalas;
    }
    void ListaPontoGravado(std::vector<THorarioPonto>& prPeriodos, int, int, TDateTime prIni, TDateTime prFim) override {
        prPeriodos.reserve(Dados.Pontos.size());
        // Both ends of the period are included, and comparing whole days keeps a time of day in
        // wData from dropping the last date.
        for (const auto& p : Dados.Pontos)
            if (int(p.wData.Val) >= int(prIni.Val) && int(p.wData.Val) <= int(prFim.Val)) prPeriodos.push_back(p);
        auto porData = [](const THorarioPonto& a, const THorarioPonto& b) { return int(a.wData.Val) < int(b.wData.Val); };
        if (std::is_sorted(prPeriodos.begin(), prPeriodos.end(), porData)) return;
        // The sort has to be stable: punches of one date compare as equal, and their order of
        // entry is their column. Sorting them otherwise would mix entries and exits.
        std::stable_sort(prPeriodos.begin(), prPeriodos.end(),
                         [](const THorarioPonto& a, const THorarioPonto& b) { return int(a.wData.Val) < int(b.wData.Val); });
    }
    void ListaSituacao(std::vector<TSitFerPonto>& prPeriodos, int, int, TDateTime, TDateTime) override {
        // Works on a copy, so the scenario stays as written. The type is set here and in
        // ListaFerias, which spares the test from filling it in.
        for (auto s : Dados.Situacoes) {
            s.TipoSitFer = Situacao;
            prPeriodos.push_back(s);
        }
    }
    void ListaFerias(std::vector<TSitFerPonto>& prPeriodos, int, int, TDateTime, TDateTime) override {
        for (auto s : Dados.Ferias) {
            s.TipoSitFer = Ferias;
            prPeriodos.push_back(s);
        }
    }
    void ListaManual(std::vector<TPontoManual>& prAlteracoes, int, int, TDateTime, TDateTime) override {
        prAlteracoes = Dados.Manuais;
    }
    void ListaDescSemanal(TStringList& prDatas, int, int, TDateTime prIni, TDateTime prFim) override {
        // Runs from the last day back to the first, so the rest days come out newest first, while
        // the holiday lists come out oldest first because a set is sorted.
        for (int x = int(prFim.Val); x >= int(prIni.Val); --x) {
            TDateTime d(double(x) + 0.0);
            if (Dados.DescansoSemana.count(DayOfWeek(d) - 1)) prDatas.Add(Chave(d));
        }
    }
    void ListaFeriadoEmpCC(TStringList& prDatas, int, int, TDateTime, TDateTime) override {
        for (const auto& s : Dados.FeriadosEmp) prDatas.Add(s);
    }
    void ListaFeriadoFun(TStringList& prDatas, int, int, TDateTime, TDateTime) override {
        for (const auto& s : Dados.FeriadosFun) prDatas.Add(s);
    }
    void ListaFaltas(TStringList& prDatas, int, int, TDateTime, TDateTime) override {
        for (const auto& s : Dados.Faltas) prDatas.Add(s);
    }
    void ListaFolga(TStringList& prDatas, int, int, TDateTime, TDateTime) override {
        for (const auto& s : Dados.Folgas) prDatas.Add(s);
    }

private:
    // Repeated, leading and trailing blanks give no empty pieces: a piece is kept only when j has
    // moved past i.
    static std::vector<std::string> Separa(const std::string& s) {
        std::vector<std::string> r;
        size_t i = 0;
        while (i < s.size()) {
            while (i < s.size() && s[i] == ' ') ++i;
            size_t j = i;
            while (j < s.size() && s[j] != ' ') ++j;
            if (j > i) r.push_back(s.substr(i, j - i));
            i = j;
        }
        return r;
    }
    static void TTime_QEV_Decode(const std::string& s, int& h, int& m) {
        h = std::atoi(s.substr(0, 2).c_str());
        // A text shorter than "HH:MM" counts as whole hours.
        m = s.size() >= 5 ? std::atoi(s.substr(3, 2).c_str()) : 0;
    }

    TDataPonto* NovoDia(TDateTime d, bool atual) {
        auto* dp = new TDataPonto(this);
        dp->wData = d;
        TTipoSitFer t = fPuxaSitFer(d);
        // A leave or vacation outranks the schedule: only a day still normal after that search is
        // asked whether it is worked.
        if (t == DiaNormal) t = fTrabalhaNoDia(d);
        dp->wTipoSitFer = t;
        // The type of the day is set before the times are loaded, and only days of the current
        // period pass on the limit of today. The caller must add the returned day to the engine,
        // as nothing else holds it.
        dp->pCarregaHorario(false, atual && wCalcSituacaoHoje, wDataHoje);
        return dp;
    }
};

}  // namespace ondrel::teste
