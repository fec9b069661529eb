#include "parser/uCalculoMes.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "contract/uDemoColCon.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"
#include "parser/uParserRH.h"
#include "payitems/uVerbasGridDBMgr.h"

namespace ondrel {

namespace {

// The context of the month: the HR parser is its own.
class TContextoMes : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

// The formulas of one pay item at one level; an empty text leaves the column to the level below.
struct TFormulas {
    std::string Ref, Val;
};

struct TVerbaCatalogo {
    std::string Descricao;
    int Ordem = 0, Tipo = 0;
    TFormulas Formulas;
};

std::string Texto(TDAOFactory* d, const char* prCampo) { return Trim(d->FN(prCampo).AsString()); }

// The first formula that is not empty, employee's first.
const std::string& Escolhe(const std::string& prCol, const std::string& prEmp, const std::string& prCat) {
    return !prCol.empty() ? prCol : !prEmp.empty() ? prEmp : prCat;
}

// A formula's answer as an amount: numbers as they are, truths as 1 or 0, nothing as 0. A text or
// a date is no amount.
Currency Quantia(const Variant& v, const char* prColuna, int prVerba) {
    switch (v.VarType()) {
        case varEmpty:
        case varNull: return Currency();
        case varBoolean: return Currency(v.AsBoolean() ? 1 : 0);
        case varCurrency:
        case varShortInt:
        case varSmallint:
        case varInteger:
        case varInt64:
        case varDouble: return v.AsCurrency();
        default:
            throw Exception("A fórmula de " + std::string(prColuna) + " da verba " + IntToStr(prVerba) +
                            " não resulta em número.");
    }
}

std::string Moeda(Currency v) { return FormatFloat("#,##0.00", v); }

std::string Competencia(int prAnoMes) {
    const int mes = prAnoMes % 100;
    return (mes < 10 ? "0" : "") + IntToStr(mes) + "/" + IntToStr(prAnoMes / 100);
}

}  // namespace

std::string TColaboradorMes::FalhaDosTotais() const {
    std::vector<int> wFalhas;
    for (const TVerbaMes& v : Verbas)
        if (!v.Erro.empty()) wFalhas.push_back(v.Verba);
    if (wFalhas.empty()) return "";
    std::string wVerbas;
    for (size_t i = 0; i < wFalhas.size(); ++i)
        wVerbas += (i == 0 ? "" : i + 1 == wFalhas.size() ? " e " : ", ") + IntToStr(wFalhas[i]);
    return wFalhas.size() == 1 ? "a fórmula da verba " + wVerbas + " falhou"
                               : "as fórmulas das verbas " + wVerbas + " falharam";
}

int TCalculoMes::Erros() const {
    int n = 0;
    for (const auto& c : Colaboradores)
        for (const auto& v : c.Verbas) n += !v.Erro.empty();
    return n;
}

bool CompetenciaValida(long long prAnoMes) {
    const long long ano = prAnoMes / 100, mes = prAnoMes % 100;
    return ano >= 1900 && ano <= 2999 && mes >= 1 && mes <= 12;
}

namespace {

// What every worker of a month reads and nobody changes: the catalogue, the company's pay items,
// the employees' own recurring pay items and the names, loaded once on the caller's connection.
struct TDadosMes {
    int Empresa = 0;
    std::string Referencia;   // the competence as the parser takes it
    std::map<int, TVerbaCatalogo> Catalogo;
    std::map<int, TFormulas> DaEmpresa;
    std::map<std::pair<int, int>, TFormulas> DoColaborador;   // (employee, pay item)
    std::map<int, std::string> Nomes;

    // A pay item of the company and its catalogue order; one the catalogue lacks goes last.
    std::pair<int, std::pair<int, int>> Ordem(int prVerba) const {
        auto c = Catalogo.find(prVerba);
        return std::make_pair(c == Catalogo.end() ? 1 : 0,
                              std::make_pair(c == Catalogo.end() ? 0 : c->second.Ordem, prVerba));
    }
};

void CarregaDadosMes(TDadosMes& d, TCalculoMes& r, int prEmpresa, int prCompetencia) {
    const std::string wEmp = IntToStr(prEmpresa);
    {
        std::unique_ptr<TVerbasGridMGR> g(TVerbasGridMGR::CreateMgr(nullptr));
        g->SelectDadosGrid(prCompetencia, "");
        for (g->First(); !g->Eof(); g->Next()) {
            TVerbaCatalogo& c = d.Catalogo[g->FN("BDCODVER").AsInteger()];
            c.Descricao = Texto(g.get(), "BDDESCVER");
            c.Ordem = g->FN("BDORDEMVER").AsInteger();
            c.Tipo = g->FN("BDTIPOCODVER").AsInteger();
            c.Formulas = {Texto(g.get(), "BDFORMREFVER"), Texto(g.get(), "BDFORMVALVER")};
        }
        g->SelectDadosVerbaEmp(prCompetencia, "X.bdcodemp = " + wEmp);
        for (g->First(); !g->Eof(); g->Next())
            d.DaEmpresa[g->FN("BDCODVER").AsInteger()] = {Texto(g.get(), "BDFORMREFVER"), Texto(g.get(), "BDFORMVALVER")};
    }
    {
        // An employee's recurring pay item may have several rows touching the month (a change on
        // the 15th): the row in force is the one with the latest start not after the month's end,
        // kept here as the rows come. The database is not asked to order them: its sort would
        // carry both formula texts at their full declared width.
        const int wIni = prCompetencia * 100 + 1;
        const int wFim = prCompetencia * 100 + DaysInAMonth(prCompetencia / 100, prCompetencia % 100);
        TSQLMGRDoPool q;
        q->CommandText("select BDCODCOL, BDCODVER, BDDATAINI, BDFORMULAREF, BDFORMULAVAL from VW_VERBAS_SIM_COL_ATUAL "
                       "where BDCODEMP = " + wEmp + " and BDDATAINI <= " + IntToStr(wFim) + " and BDDATAFIM >= " +
                           IntToStr(wIni),
                       0);
        std::map<std::pair<int, int>, int> wInicio;   // the start of the row kept for each pay item
        for (q->First(); !q->Eof(); q->Next()) {
            const std::pair<int, int> k{q->FN("BDCODCOL").AsInteger(), q->FN("BDCODVER").AsInteger()};
            const int wData = q->FN("BDDATAINI").AsInteger();
            auto [i, novo] = wInicio.try_emplace(k, wData);
            if (!novo && wData < i->second) continue;
            i->second = wData;
            d.DoColaborador[k] = {Texto(q.get(), "BDFORMULAREF"), Texto(q.get(), "BDFORMULAVAL")};
        }
    }
    {
        // Each employee's name from his latest registration row by the competence: the rows of
        // the company grouped once, not a search for the latest row per employee.
        TSQLMGRDoPool q;
        q->CommandText("select BDNOMEMP from TEMPRESAS where BDCODEMP = " + wEmp, 0);
        if (!q->Eof()) r.NomeEmpresa = Texto(q.get(), "BDNOMEMP");
        q->CommandText("select CAD.BDCODCOL, CAD.BDNOMCOL from (select BDCODCOL, max(BDREFCOL) BDREFCOL from "
                       "KRH_EMP_TCOLCON_CAD where BDCODEMP = " + wEmp + " and BDREFCOL <= " +
                           IntToStr(prCompetencia) +
                           " group by BDCODCOL) U join KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = " + wEmp +
                           " and CAD.BDCODCOL = U.BDCODCOL and CAD.BDREFCOL = U.BDREFCOL)",
                       0);
        for (q->First(); !q->Eof(); q->Next()) d.Nomes[q->FN("BDCODCOL").AsInteger()] = Texto(q.get(), "BDNOMCOL");
    }
}

// The context of the month for the company's employees that prFiltroCol names (all when empty),
// with its HR parser. The selection rules are the context's defaults: an employee terminated or
// transferred out before the month is left out; one terminated in the month stays, and the
// formulas count his days up to the termination.
TRHCOLAB_CONTR* CarregaContexto(TComponent* prDono, int prCompetencia, int prEmpresa, const std::string& prFiltroCol,
                                TParserFormulaRH*& prParser) {
    auto* ctx = TRHCOLAB_CONTR::CreateCalc<TContextoMes>(prDono);
    TTabelasCalculo tab;
    TParCalculo par;
    ctx->Select_Calc(prDono, prCompetencia, "BDCODEMP = " + IntToStr(prEmpresa), prFiltroCol, "", "", "", "", &tab,
                     &par, "", "", false, false, nullptr, 0);
    prParser = dynamic_cast<TParserFormulaRH*>(ctx->Parser());
    if (!prParser) throw Exception("O contexto do cálculo não tem o interpretador de fórmulas do RH.");
    return ctx;
}

// The condition of the employees' range the caller asked for ("" for all of them).
std::string FiltroFaixa(const TOpcoesCalculoMes& o) {
    std::string f;
    if (o.ColaboradorDe) f = "BDCODCOL >= " + IntToStr(o.ColaboradorDe);
    if (o.ColaboradorAte) f += (f.empty() ? "" : " and ") + std::string("BDCODCOL <= ") + IntToStr(o.ColaboradorAte);
    return f.empty() ? f : "(" + f + ")";
}

bool NaFaixa(const TOpcoesCalculoMes& o, int prCol) {
    return (!o.ColaboradorDe || prCol >= o.ColaboradorDe) && (!o.ColaboradorAte || prCol <= o.ColaboradorAte);
}

// The codes of the employees the names of the month list (those with a registration row by the
// competence), in order, within the caller's range: what the runs of a split month are cut from.
// The names themselves cost a search for the row in force per employee, which the caller does
// while the workers load their contexts.
std::vector<int> CodigosMes(int prEmpresa, int prCompetencia, const TOpcoesCalculoMes& prOpcoes) {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODCOL from KRH_EMP_TCOLCON_CAD where BDCODEMP = " + IntToStr(prEmpresa) +
                       " and BDREFCOL <= " + IntToStr(prCompetencia) + " group by BDCODCOL order by BDCODCOL",
                   0);
    std::vector<int> c;
    for (q->First(); !q->Eof(); q->Next())
        if (const int wCol = q->FN("BDCODCOL").AsInteger(); NaFaixa(prOpcoes, wCol)) c.push_back(wCol);
    return c;
}

// The employee on the context's current row: his pay items, in catalogue order, through the
// parser. A formula's error stays on its pay item; any other error names the employee.
TColaboradorMes CalculaColaborador(const TDadosMes& d, TRHCOLAB_CONTR* ctx, TParserFormulaRH* p,
                                   const TOpcoesCalculoMes& prOpcoes) {
    TColaboradorMes col;
    col.CodCol = ctx->FN("BDCODCOL").AsInteger();
    try {
        if (prOpcoes.AntesDoColaborador) prOpcoes.AntesDoColaborador(col.CodCol);
        auto n = d.Nomes.find(col.CodCol);
        col.Nome = n == d.Nomes.end() ? "(sem cadastro na competência)" : n->second;

        // The company's pay items and the employee's own, in catalogue order.
        std::vector<int> wVerbas;
        for (auto& [v, f] : d.DaEmpresa) wVerbas.push_back(v);
        for (auto it = d.DoColaborador.lower_bound({col.CodCol, 0});
             it != d.DoColaborador.end() && it->first.first == col.CodCol; ++it)
            if (!d.DaEmpresa.count(it->first.second)) wVerbas.push_back(it->first.second);
        std::sort(wVerbas.begin(), wVerbas.end(), [&](int a, int b) { return d.Ordem(a) < d.Ordem(b); });

        TVerbasCalc* wCalculadas = ctx->Verbas();
        TVerbasCalc* wOutras = ctx->VerbasOutras();
        wCalculadas->Clear();
        wOutras->Clear();
        p->LimpaVerbasComErro();
        for (int v : wVerbas) {
            static const TFormulas kNenhuma;
            auto c = d.Catalogo.find(v);
            auto e = d.DaEmpresa.find(v);
            auto o = d.DoColaborador.find({col.CodCol, v});
            const TFormulas& fc = c == d.Catalogo.end() ? kNenhuma : c->second.Formulas;
            const TFormulas& fe = e == d.DaEmpresa.end() ? kNenhuma : e->second;
            const TFormulas& fo = o == d.DoColaborador.end() ? kNenhuma : o->second;
            TVerbaMes m;
            m.Verba = v;
            m.Descricao = c == d.Catalogo.end() ? "(verba fora do catálogo)" : c->second.Descricao;
            m.Tipo = c == d.Catalogo.end() ? 0 : c->second.Tipo;
            // The absence values are kept per pay item: the parser must know which one it runs.
            TVerbaCalc* wAtual = wCalculadas->AddVerba(v, Currency(), Currency(), Currency(), Currency(), Currency(),
                                                       tovNenhum, "");
            p->SetVerbaAtual(wAtual);
            try {
                const std::string& wFRef = Escolhe(fo.Ref, fe.Ref, fc.Ref);
                const std::string& wFVal = Escolhe(fo.Val, fe.Val, fc.Val);
                if (!wFRef.empty())
                    m.Referencia =
                        Quantia(p->Execute(wFRef, d.Empresa, d.Referencia, "", "", 0, "", nullptr), "referência", v);
                if (!wFVal.empty())
                    m.Valor = Arredonda(
                        Quantia(p->Execute(wFVal, d.Empresa, d.Referencia, "", "", 0, "", nullptr), "valor", v)
                            .ToDouble(),
                        2);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& x) {
                // A later formula that reads this pay item fails too, naming it.
                m.Erro = x.Message;
                m.Referencia = m.Valor = Currency();
                p->MarcaVerbaComErro(v);
            }
            p->SetVerbaAtual(nullptr);
            if (wAtual) {
                wAtual->SetRef(m.Referencia);
                wAtual->SetValor(m.Valor);
            }
            wOutras->AddVerba(v, m.Referencia, m.Valor, Currency(), Currency(), Currency(), tovNenhum, "");
            col.Verbas.push_back(std::move(m));
        }
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& x) {
        throw Exception("Erro no cálculo do colaborador " + IntToStr(col.CodCol) + ": " + x.Message);
    } catch (const std::exception& x) {
        throw Exception("Erro no cálculo do colaborador " + IntToStr(col.CodCol) + ": " + x.what());
    }
    return col;
}

void Entrega(TCalculoMes& r, const TOpcoesCalculoMes& prOpcoes, TColaboradorMes&& prColaborador) {
    if (prOpcoes.AoCalcular)
        prOpcoes.AoCalcular(std::move(prColaborador));
    else
        r.Colaboradores.push_back(std::move(prColaborador));
}

// The month over several workers. The employees the caller's connection knows for the company
// (prCodigos, in order) are cut into runs of consecutive codes; each worker takes the next run not
// yet taken while there is one, and loads a context of its own for it (a filter of one code range:
// the first run also takes every code below it and the last every code above, so an employee the
// context selects that the names did not list still falls in exactly one run). One range per context lets the
// database read the run through the company-and-employee key; a filter of several ranges would
// make each worker read the whole company for every table. While the workers load, the caller's
// thread loads what they all read (prCarregaDados: the catalogue, the pay items, the names);
// they walk once it is there. The caller's thread hands the runs over in order; a run's context is
// freed once it has been walked. Only a caller that must announce how many employees follow
// (AoIniciar) waits for every run to be loaded before the first is handed over; otherwise a worker
// walks each run as soon as it has loaded it, so the caller's writing overlaps the later loads.
class TMesEmParalelo {
public:
    TMesEmParalelo(const TDadosMes& prDados, const TOpcoesCalculoMes& prOpcoes, int prCompetencia,
                   const std::vector<int>& prCodigos, int prProcessos)
        : FDados(prDados), FOpcoes(prOpcoes), FCompetencia(prCompetencia) {
        // Runs of about prOpcoes.ColaboradoresPorRun employees, so that loading a context for each
        // costs little against walking it; kRunsPorTrabalhador each at most, one at least.
        const size_t n = prCodigos.size();
        FTrabalhadores = size_t(std::max(1, std::min<int>(prProcessos, int(n))));
        const size_t wRuns = std::clamp(n / size_t(std::max(prOpcoes.ColaboradoresPorRun, 1)), FTrabalhadores,
                                        FTrabalhadores * kRunsPorTrabalhador);
        for (size_t k = 0; k < wRuns; ++k) FInicios.push_back(prCodigos[k * n / wRuns]);
        FProntos.resize(FTrabalhadores);
        FDono.assign(FInicios.size(), 0);
        FLinhas.assign(FTrabalhadores, 0);
    }

    ~TMesEmParalelo() { Para(); }

    void Executa(TCalculoMes& r, const std::function<void()>& prCarregaDados) {
        for (size_t w = 0; w < FTrabalhadores; ++w) FThreads.emplace_back([this, w] { Trabalha(w); });
        try {
            prCarregaDados();
        } catch (...) {
            Para();
            throw;
        }
        {
            std::lock_guard<std::mutex> l(FTrava);
            FDadosProntos = true;
        }
        FMudou.notify_all();
        if (FOpcoes.AoIniciar) {
            size_t wTotal = 0;
            {
                std::unique_lock<std::mutex> l(FTrava);
                FMudou.wait(l, [&] { return FErro || FCarregados == FTrabalhadores; });
                if (FErro) Falha(l);
                for (size_t c : FLinhas) wTotal += c;
            }
            FOpcoes.AoIniciar(r, wTotal);
        }
        for (size_t k = 0; k < FInicios.size(); ++k) {
            std::vector<TColaboradorMes> wRun;
            {
                std::unique_lock<std::mutex> l(FTrava);
                // The run may not be taken yet: its worker is read again at each wake-up.
                const auto Pronto = [&] {
                    const auto& fila = FProntos[FDono[k]];
                    return !fila.empty() && fila.front().first == k;
                };
                FMudou.wait(l, [&] { return FErro || Pronto(); });
                if (FErro) Falha(l);
                auto& fila = FProntos[FDono[k]];
                wRun = std::move(fila.front().second);
                fila.pop_front();
            }
            FMudou.notify_all();
            for (TColaboradorMes& c : wRun) Entrega(r, FOpcoes, std::move(c));
        }
        Para();
        if (FErro) std::rethrow_exception(FErro);
    }

private:
    static constexpr size_t kRunsPorTrabalhador = 32;
    // Runs a worker may have calculated ahead of the caller.
    static constexpr size_t kJanela = 2;

    // The filter of run k, as the context's selections take it.
    std::string Filtro(size_t k) const {
        const bool primeira = k == 0, ultima = k + 1 == FInicios.size();
        std::string f;
        if (primeira && ultima)
            f = "";
        else if (primeira)
            f = "BDCODCOL < " + IntToStr(FInicios[1]);
        else if (ultima)
            f = "BDCODCOL >= " + IntToStr(FInicios[k]);
        else
            f = "BDCODCOL between " + IntToStr(FInicios[k]) + " and " + IntToStr(FInicios[k + 1] - 1);
        const std::string wFaixa = FiltroFaixa(FOpcoes);
        if (wFaixa.empty()) return f.empty() ? f : "(" + f + ")";
        return f.empty() ? wFaixa : "(" + f + " and " + wFaixa + ")";
    }

    // A run's context, with the owner that frees it and its parser.
    struct TContextoRun {
        std::unique_ptr<TComponent> Dono = std::make_unique<TComponent>();
        TRHCOLAB_CONTR* Contexto = nullptr;
        TParserFormulaRH* Parser = nullptr;
    };

    // Takes the next run not yet taken, for worker w: false when none is left or the month stops.
    bool ProximoRun(size_t w, size_t& k) {
        std::lock_guard<std::mutex> l(FTrava);
        if (FParar || FProximaCarga == FInicios.size()) return false;
        k = FProximaCarga++;
        FDono[k] = w;
        return true;
    }

    // Waits until fewer than kJanela of worker w's runs wait for the caller and, when prDados, the
    // shared data is there (a run is walked only then). False when the month stops.
    bool EsperaVez(size_t w, bool prDados) {
        std::unique_lock<std::mutex> l(FTrava);
        FMudou.wait(l, [&] { return FParar || ((FDadosProntos || !prDados) && FProntos[w].size() < kJanela); });
        return !FParar;
    }

    // Walks run k's context, frees it and queues the results for the caller. False when the
    // month stops.
    bool Caminha(size_t w, size_t k, TContextoRun c) {
        std::vector<TColaboradorMes> wRun;
        for (c.Contexto->First(); !c.Contexto->Eof(); c.Contexto->Next()) {
            if (FParar) return false;
            wRun.push_back(CalculaColaborador(FDados, c.Contexto, c.Parser, FOpcoes));
        }
        c.Dono.reset();
        {
            std::lock_guard<std::mutex> l(FTrava);
            FProntos[w].emplace_back(k, std::move(wRun));
        }
        FMudou.notify_all();
        return true;
    }

    TContextoRun Carrega(size_t k) const {
        TContextoRun c;
        c.Contexto = CarregaContexto(c.Dono.get(), FCompetencia, FDados.Empresa, Filtro(k), c.Parser);
        return c;
    }

    void Trabalha(size_t w) {
        try {
            TModulosDaThread wModulos;
            size_t k;
            if (!FOpcoes.AoIniciar) {
                // Nothing to announce: each run is walked as soon as it is loaded, so the caller
                // receives the first runs while the later ones load, and a worker holds one
                // context at a time.
                while (EsperaVez(w, false) && ProximoRun(w, k)) {
                    TContextoRun c = Carrega(k);
                    if (!EsperaVez(w, true) || !Caminha(w, k, std::move(c))) return;
                }
                return;
            }
            // The caller announces how many employees follow before the first is handed over:
            // every run's context is loaded first. The runs are taken in order by whichever
            // worker is free, so a worker on a busier core takes fewer; each walks the runs it
            // loaded.
            std::deque<std::pair<size_t, TContextoRun>> wContextos;
            size_t wLinhas = 0;
            while (ProximoRun(w, k)) {
                TContextoRun& c = wContextos.emplace_back(k, Carrega(k)).second;
                wLinhas += size_t(c.Contexto->RecordCount());
            }
            {
                std::lock_guard<std::mutex> l(FTrava);
                if (FParar) return;
                FLinhas[w] = wLinhas;
                ++FCarregados;
            }
            FMudou.notify_all();
            for (; !wContextos.empty(); wContextos.pop_front())
                if (!EsperaVez(w, true) || !Caminha(w, wContextos.front().first, std::move(wContextos.front().second)))
                    return;
        } catch (...) {
            {
                std::lock_guard<std::mutex> l(FTrava);
                if (!FErro) FErro = std::current_exception();
                FParar = true;
            }
            FMudou.notify_all();
        }
    }

    // Stops the workers and waits for them.
    void Para() {
        {
            std::lock_guard<std::mutex> l(FTrava);
            FParar = true;
        }
        FMudou.notify_all();
        for (std::thread& t : FThreads)
            if (t.joinable()) t.join();
    }

    [[noreturn]] void Falha(std::unique_lock<std::mutex>& l) {
        std::exception_ptr e = FErro;
        l.unlock();
        Para();
        std::rethrow_exception(e);
    }

    const TDadosMes& FDados;
    const TOpcoesCalculoMes& FOpcoes;
    const int FCompetencia;
    size_t FTrabalhadores = 1;
    std::vector<int> FInicios;   // the first code of each run
    std::vector<std::thread> FThreads;
    std::mutex FTrava;
    std::condition_variable FMudou;
    std::vector<std::deque<std::pair<size_t, std::vector<TColaboradorMes>>>> FProntos;   // per worker
    std::vector<size_t> FLinhas;   // employees of each worker's context
    size_t FCarregados = 0;
    size_t FProximaCarga = 0;    // the next run to load
    std::vector<size_t> FDono;   // the worker that took each run, and walks it
    bool FDadosProntos = false;   // prCarregaDados has filled FDados
    std::atomic<bool> FParar{false};
    std::exception_ptr FErro;
};

}  // namespace

TCalculoMes CalculaMes(int prEmpresa, int prCompetencia, const TOpcoesCalculoMes& prOpcoes) {
    TCalculoMes r;
    r.Empresa = prEmpresa;
    r.Competencia = prCompetencia;
    // Everything the formulas do not read is loaded once, before the walk: the catalogue, the
    // company's pay items, the employees' own recurring pay items and the names.
    TDadosMes d;
    d.Empresa = prEmpresa;
    d.Referencia = IntToStr(prCompetencia);
    if (prOpcoes.Processos > 1) {
        const std::vector<int> wCodigos = CodigosMes(prEmpresa, prCompetencia, prOpcoes);
        // Each worker loads a context of its own: fewer workers when the company is small.
        const int wProcessos = int(std::min<size_t>(
            size_t(prOpcoes.Processos), wCodigos.size() / size_t(std::max(prOpcoes.MinimoPorProcesso, 1))));
        if (wProcessos > 1) {
            TMesEmParalelo(d, prOpcoes, prCompetencia, wCodigos, wProcessos).Executa(r, [&] {
                CarregaDadosMes(d, r, prEmpresa, prCompetencia);
            });
            return r;
        }
    }
    CarregaDadosMes(d, r, prEmpresa, prCompetencia);

    TComponent dono;
    TParserFormulaRH* p = nullptr;
    TRHCOLAB_CONTR* ctx = CarregaContexto(&dono, prCompetencia, prEmpresa, FiltroFaixa(prOpcoes), p);
    if (prOpcoes.AoIniciar) prOpcoes.AoIniciar(r, size_t(ctx->RecordCount()));
    for (ctx->First(); !ctx->Eof(); ctx->Next()) Entrega(r, prOpcoes, CalculaColaborador(d, ctx, p, prOpcoes));
    return r;
}

namespace {

bool Informativa(const TVerbaMes& v) { return v.Tipo == 2 || v.Tipo == 3; }

// A pay item with nothing in it (reference and value both zero, no error) is not printed.
bool Imprime(const TVerbaMes& v) { return !v.Erro.empty() || v.Referencia != Currency() || v.Valor != Currency(); }

}  // namespace

void TImpressaoMes::Inicio(const TCalculoMes& prCabecalho, size_t prColaboradores) {
    FEmpresa = prCabecalho.Empresa;
    FColaboradores = prColaboradores;
    FProventos = FDescontos = Currency();
    FMarcouInformativa = false;
    FForaDosTotais = 0;
    const std::string wTitulo = "Cálculo da competência " + Competencia(prCabecalho.Competencia) + " da empresa " +
                                IntToStr(prCabecalho.Empresa) + " - " + prCabecalho.NomeEmpresa;
    const size_t n = prColaboradores;
    if (n == 0)
        std::fprintf(FSaida, "%s: nenhum colaborador na competência.\n", wTitulo.c_str());
    else
        std::fprintf(FSaida, "%s: %zu %s\n", wTitulo.c_str(), n, n == 1 ? "colaborador" : "colaboradores");
}

void TImpressaoMes::Colaborador(const TColaboradorMes& c) {
    auto Dir = [](const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n); };
    auto Esq = [](const std::string& s, int n) { return TString_QEV::GetPreencheEsquerda(s, n); };
    std::fprintf(FSaida, "\n  %6d  %s\n", c.CodCol, c.Nome.c_str());
    if (c.Verbas.empty()) {
        std::fprintf(FSaida, "          sem verbas na competência\n");
        return;
    }
    if (std::none_of(c.Verbas.begin(), c.Verbas.end(), Imprime)) {
        std::fprintf(FSaida, "          verbas sem referência nem valor na competência\n");
        return;
    }
    std::fprintf(FSaida, "%s\n",
                 ("          " + Esq("Verba", 6) + "  " + Dir("Descrição", 30) + " " + Esq("Referência", 12) + " " +
                  Esq("Valor", 14))
                     .c_str());
    Currency wProventos, wDescontos;
    for (const TVerbaMes& v : c.Verbas) {
        if (!Imprime(v)) continue;
        std::string l = "          " + Esq(IntToStr(v.Verba), 6) + "  " + Dir(v.Descricao, 30) + " ";
        if (!v.Erro.empty()) {
            l += "erro: " + v.Erro;
        } else {
            l += Esq(FormatFloat("#,##0.00", v.Referencia), 12) + " " + Esq(Moeda(v.Valor), 14);
            if (v.Tipo == 0) wProventos += v.Valor;
            if (v.Tipo == 1) {
                wDescontos += v.Valor;
                l += " -";
            }
            if (Informativa(v)) {
                l += " *";
                FMarcouInformativa = true;
            }
        }
        std::fprintf(FSaida, "%s\n", l.c_str());
    }
    if (const std::string wFalha = c.FalhaDosTotais(); !wFalha.empty()) {
        // Totals without a failed line would be figures of a payroll that is not there: none are
        // given, and the employee stays out of the company's.
        std::fprintf(FSaida, "          Proventos, descontos e líquido não calculados: %s.\n", wFalha.c_str());
        ++FForaDosTotais;
        return;
    }
    std::fprintf(FSaida, "%s\n",
                 ("          Proventos " + Moeda(wProventos) + "  Descontos " + Moeda(wDescontos) + "  Líquido " +
                  Moeda(wProventos - wDescontos))
                     .c_str());
    FProventos += wProventos;
    FDescontos += wDescontos;
}

void TImpressaoMes::Fim() {
    const size_t n = FColaboradores;
    if (n == 0) return;
    const std::string wFora = FForaDosTotais ? " (" + std::to_string(FForaDosTotais) + " fora dos totais)" : "";
    std::fprintf(FSaida, "\nTotal da empresa %d: %zu %s%s  Proventos %s  Descontos %s  Líquido %s\n", FEmpresa, n,
                 n == 1 ? "colaborador" : "colaboradores", wFora.c_str(), Moeda(FProventos).c_str(),
                 Moeda(FDescontos).c_str(), Moeda(FProventos - FDescontos).c_str());
    if (FForaDosTotais)
        std::fprintf(FSaida, "fora dos totais: colaborador com verba cuja fórmula falhou, sem proventos, descontos e "
                             "líquido calculados.\n");
    if (FMarcouInformativa)
        std::fprintf(FSaida, "* verba informativa: fica fora dos proventos, dos descontos e do líquido.\n");
}

void ImprimeCalculoMes(const TCalculoMes& prCalculo, std::FILE* prSaida) {
    TImpressaoMes i(prSaida);
    i.Inicio(prCalculo, prCalculo.Colaboradores.size());
    for (const TColaboradorMes& c : prCalculo.Colaboradores) i.Colaborador(c);
    i.Fim();
}

int ExecutaCalculoMes(int prEmpresa, int prCompetencia, std::FILE* prSaida, int prProcessos,
                      int prMinimoPorProcesso) {
    if (prEmpresa == 0) {
        bool wDemo = false;
        {
            TComponent dono;
            try {
                wDemo = EmpresaDemoCadastrada(&dono);
            } catch (const Exception&) {
                std::fprintf(prSaida,
                             "A empresa %d não é a empresa de demonstração: nada foi calculado (use --empresa %d para "
                             "calculá-la).\n",
                             EmpresaDemo, EmpresaDemo);
                return 0;
            }
        }
        if (!wDemo) {
            std::fprintf(prSaida,
                         "Empresa de demonstração não cadastrada: nada foi calculado (use --empresa N para calcular "
                         "a empresa N).\n");
            return 0;
        }
        prEmpresa = EmpresaDemo;
    } else {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) as N from TEMPRESAS where BDCODEMP = " + IntToStr(prEmpresa), 0);
        if (q->FN("N").AsInteger() == 0)
            throw Exception("A empresa " + IntToStr(prEmpresa) + " não está cadastrada: nada foi calculado.");
    }
    // Printed as it is calculated: the month is never held whole.
    TImpressaoMes wImpressao(prSaida);
    int wErros = 0;
    TOpcoesCalculoMes o;
    o.Processos = prProcessos;
    o.MinimoPorProcesso = prMinimoPorProcesso;
    o.AoIniciar = [&](const TCalculoMes& prCabecalho, size_t n) { wImpressao.Inicio(prCabecalho, n); };
    o.AoCalcular = [&](TColaboradorMes&& prColaborador) {
        for (const TVerbaMes& v : prColaborador.Verbas) wErros += !v.Erro.empty();
        wImpressao.Colaborador(prColaborador);
    };
    CalculaMes(prEmpresa, prCompetencia, o);
    wImpressao.Fim();
    return wErros;
}

}  // namespace ondrel
