#include "parser/uCalculoMes.h"

#include <algorithm>
#include <map>
#include <memory>

#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "contract/uDemoColCon.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"
#include "parser/uParserRH.h"
#include "payitems/uVerbasGridDBMgr.h"
#include "people/uRH_FamiliaDBMGR.h"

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

TCalculoMes CalculaMes(int prEmpresa, int prCompetencia, const TOpcoesCalculoMes& prOpcoes) {
    TCalculoMes r;
    r.Empresa = prEmpresa;
    r.Competencia = prCompetencia;
    const std::string wEmp = IntToStr(prEmpresa);
    TComponent dono;

    // Everything the formulas do not read is loaded once, before the walk: the catalogue, the
    // company's pay items, the employees' own recurring pay items and the names.
    std::map<int, TVerbaCatalogo> wCatalogo;
    std::map<int, TFormulas> wDaEmpresa;
    std::map<std::pair<int, int>, TFormulas> wDoColaborador;   // (employee, pay item)
    {
        std::unique_ptr<TVerbasGridMGR> g(TVerbasGridMGR::CreateMgr(nullptr));
        g->SelectDadosGrid(prCompetencia, "");
        for (g->First(); !g->Eof(); g->Next()) {
            TVerbaCatalogo& c = wCatalogo[g->FN("BDCODVER").AsInteger()];
            c.Descricao = Texto(g.get(), "BDDESCVER");
            c.Ordem = g->FN("BDORDEMVER").AsInteger();
            c.Tipo = g->FN("BDTIPOCODVER").AsInteger();
            c.Formulas = {Texto(g.get(), "BDFORMREFVER"), Texto(g.get(), "BDFORMVALVER")};
        }
        g->SelectDadosVerbaEmp(prCompetencia, "X.bdcodemp = " + wEmp);
        for (g->First(); !g->Eof(); g->Next())
            wDaEmpresa[g->FN("BDCODVER").AsInteger()] = {Texto(g.get(), "BDFORMREFVER"), Texto(g.get(), "BDFORMVALVER")};
    }
    {
        // An employee's recurring pay item may have several rows touching the month (a change on
        // the 15th): the row in force is the one with the latest start not after the month's end,
        // so the rows come in order of start and the last one of each pay item stays.
        const int wIni = prCompetencia * 100 + 1;
        const int wFim = prCompetencia * 100 + DaysInAMonth(prCompetencia / 100, prCompetencia % 100);
        TSQLMGRDoPool q;
        q->CommandText("select BDCODCOL, BDCODVER, BDDATAINI, BDFORMULAREF, BDFORMULAVAL from VW_VERBAS_SIM_COL_ATUAL "
                       "where BDCODEMP = " + wEmp + " and BDDATAINI <= " + IntToStr(wFim) + " and BDDATAFIM >= " +
                           IntToStr(wIni) + " order by BDCODCOL, BDCODVER, BDDATAINI",
                       0);
        for (q->First(); !q->Eof(); q->Next())
            wDoColaborador[{q->FN("BDCODCOL").AsInteger(), q->FN("BDCODVER").AsInteger()}] = {
                Texto(q.get(), "BDFORMULAREF"), Texto(q.get(), "BDFORMULAVAL")};
    }
    std::map<int, std::string> wNomes;
    {
        TSQLMGRDoPool q;
        familia_rh::DefineCompetencia(q.get(), prCompetencia);
        q->CommandText("select EMP.BDNOMEMP, CAD.BDCODCOL, CAD.BDNOMCOL from TEMPRESAS EMP left outer join "
                       "VW_KRH_EMP_TCOLCON_CAD CAD on (CAD.BDCODEMP = EMP.BDCODEMP) where EMP.BDCODEMP = " + wEmp,
                       0);
        for (q->First(); !q->Eof(); q->Next()) {
            r.NomeEmpresa = Texto(q.get(), "BDNOMEMP");
            if (!q->FN("BDCODCOL").IsNull()) wNomes[q->FN("BDCODCOL").AsInteger()] = Texto(q.get(), "BDNOMCOL");
        }
    }
    // A pay item of the company and its catalogue order; one the catalogue lacks goes last.
    auto Ordem = [&](int prVerba) {
        auto c = wCatalogo.find(prVerba);
        return std::make_pair(c == wCatalogo.end() ? 1 : 0, std::make_pair(c == wCatalogo.end() ? 0 : c->second.Ordem, prVerba));
    };

    auto* ctx = TRHCOLAB_CONTR::CreateCalc<TContextoMes>(&dono);
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    ctx->Select_Calc(&dono, prCompetencia, "BDCODEMP = " + wEmp, "", "", "", "", "", &tab, &par, "", "", false, false,
                     nullptr, 0);
    auto* p = dynamic_cast<TParserFormulaRH*>(ctx->Parser());
    if (!p) throw Exception("O contexto do cálculo não tem o interpretador de fórmulas do RH.");
    const std::string wRef = IntToStr(prCompetencia);

    for (ctx->First(); !ctx->Eof(); ctx->Next()) {
        TColaboradorMes col;
        col.CodCol = ctx->FN("BDCODCOL").AsInteger();
        auto n = wNomes.find(col.CodCol);
        col.Nome = n == wNomes.end() ? "(sem cadastro na competência)" : n->second;

        // The company's pay items and the employee's own, in catalogue order.
        std::vector<int> wVerbas;
        for (auto& [v, f] : wDaEmpresa) wVerbas.push_back(v);
        for (auto it = wDoColaborador.lower_bound({col.CodCol, 0});
             it != wDoColaborador.end() && it->first.first == col.CodCol; ++it)
            if (!wDaEmpresa.count(it->first.second)) wVerbas.push_back(it->first.second);
        std::sort(wVerbas.begin(), wVerbas.end(), [&](int a, int b) { return Ordem(a) < Ordem(b); });

        TVerbasCalc* wCalculadas = ctx->Verbas();
        TVerbasCalc* wOutras = ctx->VerbasOutras();
        wCalculadas->Clear();
        wOutras->Clear();
        for (int v : wVerbas) {
            static const TFormulas kNenhuma;
            auto c = wCatalogo.find(v);
            auto e = wDaEmpresa.find(v);
            auto o = wDoColaborador.find({col.CodCol, v});
            const TFormulas& fc = c == wCatalogo.end() ? kNenhuma : c->second.Formulas;
            const TFormulas& fe = e == wDaEmpresa.end() ? kNenhuma : e->second;
            const TFormulas& fo = o == wDoColaborador.end() ? kNenhuma : o->second;
            TVerbaMes m;
            m.Verba = v;
            m.Descricao = c == wCatalogo.end() ? "(verba fora do catálogo)" : c->second.Descricao;
            m.Tipo = c == wCatalogo.end() ? 0 : c->second.Tipo;
            // The absence values are kept per pay item: the parser must know which one it runs.
            TVerbaCalc* wAtual = wCalculadas->AddVerba(v, Currency(), Currency(), Currency(), Currency(), Currency(),
                                                       tovNenhum, "");
            p->SetVerbaAtual(wAtual);
            try {
                const std::string& wFRef = Escolhe(fo.Ref, fe.Ref, fc.Ref);
                const std::string& wFVal = Escolhe(fo.Val, fe.Val, fc.Val);
                if (!wFRef.empty())
                    m.Referencia = Quantia(p->Execute(wFRef, prEmpresa, wRef, "", "", 0, "", nullptr), "referência", v);
                if (!wFVal.empty())
                    m.Valor = Arredonda(
                        Quantia(p->Execute(wFVal, prEmpresa, wRef, "", "", 0, "", nullptr), "valor", v).ToDouble(), 2);
            } catch (const EAbort&) {
                throw;
            } catch (const Exception& x) {
                m.Erro = x.Message;
                m.Referencia = m.Valor = Currency();
            }
            p->SetVerbaAtual(nullptr);
            if (wAtual) {
                wAtual->SetRef(m.Referencia);
                wAtual->SetValor(m.Valor);
            }
            wOutras->AddVerba(v, m.Referencia, m.Valor, Currency(), Currency(), Currency(), tovNenhum, "");
            col.Verbas.push_back(std::move(m));
        }
        if (prOpcoes.AoCalcular)
            prOpcoes.AoCalcular(std::move(col));
        else
            r.Colaboradores.push_back(std::move(col));
    }
    return r;
}

namespace {

bool Informativa(const TVerbaMes& v) { return v.Tipo == 2 || v.Tipo == 3; }

// A pay item with nothing in it (reference and value both zero, no error) is not printed.
bool Imprime(const TVerbaMes& v) { return !v.Erro.empty() || v.Referencia != Currency() || v.Valor != Currency(); }

}  // namespace

void ImprimeCalculoMes(const TCalculoMes& prCalculo, std::FILE* prSaida) {
    auto Dir = [](const std::string& s, int n) { return TString_QEV::GetPreencheDireitaCortando(s, n); };
    auto Esq = [](const std::string& s, int n) { return TString_QEV::GetPreencheEsquerda(s, n); };
    const size_t n = prCalculo.Colaboradores.size();
    const std::string wTitulo = "Cálculo da competência " + Competencia(prCalculo.Competencia) + " da empresa " +
                                IntToStr(prCalculo.Empresa) + " - " + prCalculo.NomeEmpresa;
    if (n == 0) {
        std::fprintf(prSaida, "%s: nenhum colaborador na competência.\n", wTitulo.c_str());
        return;
    }
    std::fprintf(prSaida, "%s: %zu %s\n", wTitulo.c_str(), n, n == 1 ? "colaborador" : "colaboradores");
    Currency wTotProventos, wTotDescontos;
    bool wMarcouInformativa = false;
    for (const TColaboradorMes& c : prCalculo.Colaboradores) {
        std::fprintf(prSaida, "\n  %6d  %s\n", c.CodCol, c.Nome.c_str());
        if (c.Verbas.empty()) {
            std::fprintf(prSaida, "          sem verbas na competência\n");
            continue;
        }
        if (std::none_of(c.Verbas.begin(), c.Verbas.end(), Imprime)) {
            std::fprintf(prSaida, "          verbas sem referência nem valor na competência\n");
            continue;
        }
        std::fprintf(prSaida, "%s\n",
                     ("          " + Esq("Verba", 6) + "  " + Dir("Descrição", 30) + " " + Esq("Referência", 12) +
                      " " + Esq("Valor", 14))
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
                    wMarcouInformativa = true;
                }
            }
            std::fprintf(prSaida, "%s\n", l.c_str());
        }
        std::fprintf(prSaida, "%s\n",
                     ("          Proventos " + Moeda(wProventos) + "  Descontos " + Moeda(wDescontos) +
                      "  Líquido " + Moeda(wProventos - wDescontos))
                         .c_str());
        wTotProventos += wProventos;
        wTotDescontos += wDescontos;
    }
    std::fprintf(prSaida, "\nTotal da empresa %d: %zu %s  Proventos %s  Descontos %s  Líquido %s\n", prCalculo.Empresa,
                 n, n == 1 ? "colaborador" : "colaboradores", Moeda(wTotProventos).c_str(),
                 Moeda(wTotDescontos).c_str(), Moeda(wTotProventos - wTotDescontos).c_str());
    if (wMarcouInformativa)
        std::fprintf(prSaida, "* verba informativa: fica fora dos proventos, dos descontos e do líquido.\n");
}

int ExecutaCalculoMes(int prEmpresa, int prCompetencia, std::FILE* prSaida) {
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
    const TCalculoMes c = CalculaMes(prEmpresa, prCompetencia);
    ImprimeCalculoMes(c, prSaida);
    return c.Erros();
}

}  // namespace ondrel
