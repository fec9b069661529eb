// The month's GPS of a company, from its stored results.
//
// Per company, three statements: the company's rates in force (KRHF_SP_TAXAS_PREV and its GPS
// parameters), the employees' INSS bases and withholdings by payroll kind (KRHF_SP_GPS_COLAB) and
// the autonomous workers' services (KRHF_SP_GPS_AUT); everything else is worked out in memory.
//
// The dataset's columns (money in Currency, rates in percent):
// - keys: BDCODEMP, BDTIPOREG (0 the company's guide, 9 a worker), BDCODCOL, BDCODTER, BDCODTPCC
//   (0: the guide is not apportioned by cost centre);
// - the guide's data: BDREF (the competence or, for a run by payment month, that month),
//   BDCODFPAS, BDCODTERC (the other entities' code), BDCODGPS (the payment code), and the rates
//   BDPERCFUN (employer on employees), BDPERCEMP (on pro-labore), BDPERCAUT (on autonomous
//   workers), BDPERCRAT (RAT x FAP), BDPERCTERC (other entities);
// - BDBASEINSS, the INSS base; BDVALSEGURADOS, the INSS withheld from employees, pro-labore
//   contributors and autonomous workers; BDSALFAM and BDSALMATERNIDADE, the family allowance and
//   maternity pay the company paid and deducts;
// - the employer's part on employees BDVALFUNEMP, its RAT BDVALRATEMP and the other entities'
//   part BDVALTERCEMP, each also by part of the results with the suffix FN (the month's pay),
//   FERFN (vacation paid inside the payroll), 13FN (13th salary paid inside the payroll), 13 (the
//   13th-salary payroll), FC, FERFC, 13FC (the same parts of a complementary payroll) and C13 (the
//   complement of the 13th salary);
// - BDVALPROEMP and BDVALAUTEMP, the employer's part on pro-labore and on autonomous workers (not
//   split by part: their suffixed columns exist, with 0, so that the three employer parts can be
//   summed by part alike); BDVALORRATAPO, the special-retirement surcharge;
// - BDVALORLIQUIDO, every contribution before the deductions; BDVALORINSS, the guide's INSS field
//   (contributions of employees and employer, RAT and surcharge, less family allowance and
//   maternity pay, never below 0); BDVALORCOMPENSAR, the deductions the INSS field could not take
//   (a credit to compensate); BDVALOROUTRAS, the other entities' field; BDVALORGUIA, the total.
//
// Each amount is its base times the rate, rounded to the cent (half away from zero); a worker's
// row rounds the worker's own bases and the guide rounds the company's totals, so the workers'
// cents may differ from the guide's by the rounding.
#include "parser/uCalculoGPSQEV.h"

#include <array>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

// Parts of the results, in the order of their column suffixes.
enum TParteGps { pgFN, pgFERFN, pg13FN, pg13, pgFC, pgFERFC, pg13FC, pgC13, pgQtd };
const std::array<const char*, pgQtd> SufixoParte = {"FN", "FERFN", "13FN", "13", "FC", "FERFC", "13FC", "C13"};
using TPartes = std::array<bool, pgQtd>;

const char* const MsgFiltroRecusado =
    "Filtro de empresa ou colaborador recusado: só são aceitas condições sobre códigos montadas pelo sistema.";

// base x rate (percent), both at four decimals, rounded to the cent half away from zero, exactly.
Currency Aplica(__int128 prProdutoRaw) {
    // raw x raw is scaled by 10^8 and in percent: the amount in cents is the product over 10^8.
    const __int128 d = __int128(100000000);
    __int128 q = prProdutoRaw / d, r = prProdutoRaw % d;
    if (2 * (r < 0 ? -r : r) >= d) q += prProdutoRaw < 0 ? -1 : 1;
    return Currency::FromRaw(int64_t(q) * 100);
}
__int128 Produto(Currency a, Currency b) { return __int128(a.Raw()) * b.Raw(); }
Currency Percentual(Currency a, Currency b) { return Aplica(Produto(a, b)); }

Currency Moeda(TField& f) { return f.IsNull() ? Currency() : Currency(f.AsFloat()); }

// The company codes of the company condition: blank (every company), "[alias.]BDCODEMP = n" or
// "[alias.]BDCODEMP in (n, ...)", optionally in brackets. Anything else is refused.
std::optional<std::vector<int>> CodigosEmpresa(const std::string& prFiltro) {
    std::string s;
    for (char c : prFiltro)
        if (!std::isspace(static_cast<unsigned char>(c))) s += char(std::toupper(static_cast<unsigned char>(c)));
    if (s.empty()) return std::nullopt;
    if (s.size() >= 2 && s.front() == '(' && s.back() == ')') s = s.substr(1, s.size() - 2);
    const size_t p = s.find("BDCODEMP");
    if (p == std::string::npos) throw Exception(MsgFiltroRecusado);
    if (p > 0) {
        // Only an alias before it: letters, digits or "_" and a dot.
        if (s[p - 1] != '.' || p < 2) throw Exception(MsgFiltroRecusado);
        for (size_t i = 0; i + 1 < p; ++i)
            if (!std::isalnum(static_cast<unsigned char>(s[i])) && s[i] != '_') throw Exception(MsgFiltroRecusado);
    }
    std::string l = s.substr(p + 8);
    if (l.rfind("=", 0) == 0) l = l.substr(1);
    else if (l.rfind("IN(", 0) == 0 && l.back() == ')') l = l.substr(3, l.size() - 4);
    else throw Exception(MsgFiltroRecusado);
    std::vector<int> r;
    size_t i = 0;
    while (true) {
        const size_t j = l.find(',', i);
        const std::string n = l.substr(i, j == std::string::npos ? std::string::npos : j - i);
        if (n.empty() || n.size() > 9) throw Exception(MsgFiltroRecusado);
        for (char c : n)
            if (!std::isdigit(static_cast<unsigned char>(c))) throw Exception(MsgFiltroRecusado);
        r.push_back(std::stoi(n));
        if (j == std::string::npos) break;
        i = j + 1;
    }
    return r;
}

// Which parts of the results a run reads.
TPartes PartesDaApuracao(TTipoComboCalc prTipo, int prTipoGps) {
    TPartes r{};
    if (prTipoGps == 2 || prTipo == cc13Salario) {
        r[pg13] = true;
        return r;
    }
    switch (prTipo) {
    case ccTodos:
        r.fill(true);
        r[pg13] = false;
        break;
    case ccFolhaNormal: r[pgFN] = r[pgFERFN] = r[pg13FN] = true; break;
    case ccFerias: r[pgFERFN] = true; break;
    case ccFolhaComplementar: r[pgFC] = r[pgFERFC] = r[pg13FC] = true; break;
    case ccComp13Salario: r[pgC13] = true; break;
    default: break;
    }
    return r;
}

struct TTaxas {
    Currency Fun, Emp, Aut, Rat, Terc;
    int CodFpas = 0, CodTerc = 0, CodGps = 0;
};

// What a worker (or the whole company) adds up before the rates apply.
struct TBases {
    std::array<Currency, pgQtd> Base{};   // employees' bases by part
    Currency BasePro, BaseAut, Segurados, SalFam, SalMat;
    __int128 ApoRaw = 0;                  // sum of special-retirement base x surcharge rate
    void Soma(const TBases& o) {
        for (int i = 0; i < pgQtd; ++i) Base[size_t(i)] += o.Base[size_t(i)];
        BasePro += o.BasePro;
        BaseAut += o.BaseAut;
        Segurados += o.Segurados;
        SalFam += o.SalFam;
        SalMat += o.SalMat;
        ApoRaw += o.ApoRaw;
    }
};

// The dataset and its fields, each found once.
struct TSaida {
    std::unique_ptr<TClientDataSet> D;
    TField *CodEmp, *TipoReg, *CodCol, *CodTer, *CodTpcc, *Ref, *CodFpas, *CodTerc, *CodGps;
    TField *PercFun, *PercEmp, *PercAut, *PercRat, *PercTerc, *BaseInss, *Segurados, *SalFam, *SalMat;
    TField *Fun, *Pro, *Aut, *Rat, *Terc, *RatApo, *Liquido, *CampoInss, *Compensar, *Outras, *Guia;
    // By part: employer on employees, pro-labore, autonomous workers, RAT, other entities.
    std::array<TField*, pgQtd> FunP{}, ProP{}, AutP{}, RatP{}, TercP{};

    TSaida() : D(new TClientDataSet(nullptr)) {
        for (const char* c : {"BDCODEMP", "BDTIPOREG", "BDCODCOL", "BDCODTER", "BDCODTPCC", "BDREF", "BDCODFPAS",
                              "BDCODTERC", "BDCODGPS"})
            D->AddFieldDef(c, ftInteger);
        for (const char* c : {"BDPERCFUN", "BDPERCEMP", "BDPERCAUT", "BDPERCRAT", "BDPERCTERC", "BDBASEINSS",
                              "BDVALSEGURADOS", "BDSALFAM", "BDSALMATERNIDADE"})
            D->AddFieldDef(c, ftCurrency);
        for (const char* g : {"BDVALFUNEMP", "BDVALPROEMP", "BDVALAUTEMP", "BDVALRATEMP", "BDVALTERCEMP"}) {
            D->AddFieldDef(g, ftCurrency);
            for (const char* p : SufixoParte) D->AddFieldDef(std::string(g) + p, ftCurrency);
        }
        for (const char* c : {"BDVALORRATAPO", "BDVALORLIQUIDO", "BDVALORINSS", "BDVALORCOMPENSAR", "BDVALOROUTRAS",
                              "BDVALORGUIA"})
            D->AddFieldDef(c, ftCurrency);
        D->CreateDataSet();
        auto f = [this](const std::string& n) { return &D->FieldByName(n); };
        CodEmp = f("BDCODEMP"), TipoReg = f("BDTIPOREG"), CodCol = f("BDCODCOL"), CodTer = f("BDCODTER");
        CodTpcc = f("BDCODTPCC"), Ref = f("BDREF"), CodFpas = f("BDCODFPAS"), CodTerc = f("BDCODTERC");
        CodGps = f("BDCODGPS");
        PercFun = f("BDPERCFUN"), PercEmp = f("BDPERCEMP"), PercAut = f("BDPERCAUT"), PercRat = f("BDPERCRAT");
        PercTerc = f("BDPERCTERC"), BaseInss = f("BDBASEINSS"), Segurados = f("BDVALSEGURADOS");
        SalFam = f("BDSALFAM"), SalMat = f("BDSALMATERNIDADE");
        Fun = f("BDVALFUNEMP"), Pro = f("BDVALPROEMP"), Aut = f("BDVALAUTEMP"), Rat = f("BDVALRATEMP");
        Terc = f("BDVALTERCEMP"), RatApo = f("BDVALORRATAPO"), Liquido = f("BDVALORLIQUIDO");
        CampoInss = f("BDVALORINSS"), Compensar = f("BDVALORCOMPENSAR"), Outras = f("BDVALOROUTRAS");
        Guia = f("BDVALORGUIA");
        for (size_t i = 0; i < pgQtd; ++i) {
            FunP[i] = f(std::string("BDVALFUNEMP") + SufixoParte[i]);
            ProP[i] = f(std::string("BDVALPROEMP") + SufixoParte[i]);
            AutP[i] = f(std::string("BDVALAUTEMP") + SufixoParte[i]);
            RatP[i] = f(std::string("BDVALRATEMP") + SufixoParte[i]);
            TercP[i] = f(std::string("BDVALTERCEMP") + SufixoParte[i]);
        }
    }

    // One row: the amounts of prB at the company's rates.
    void Grava(int prEmp, int prTipoReg, int prCol, int prTer, int prRef, const TTaxas& t, const TBases& b) {
        D->Append();
        CodEmp->SetAsInteger(prEmp);
        TipoReg->SetAsInteger(prTipoReg);
        CodCol->SetAsInteger(prCol);
        CodTer->SetAsInteger(prTer);
        CodTpcc->SetAsInteger(0);
        Ref->SetAsInteger(prRef);
        CodFpas->SetAsInteger(t.CodFpas);
        CodTerc->SetAsInteger(t.CodTerc);
        CodGps->SetAsInteger(t.CodGps);
        PercFun->SetAsCurrency(t.Fun);
        PercEmp->SetAsCurrency(t.Emp);
        PercAut->SetAsCurrency(t.Aut);
        PercRat->SetAsCurrency(t.Rat);
        PercTerc->SetAsCurrency(t.Terc);
        Currency baseCol;
        for (size_t i = 0; i < pgQtd; ++i) {
            const Currency base = b.Base[i];
            baseCol += base;
            FunP[i]->SetAsCurrency(Percentual(base, t.Fun));
            RatP[i]->SetAsCurrency(Percentual(base, t.Rat));
            TercP[i]->SetAsCurrency(Percentual(base, t.Terc));
            ProP[i]->SetAsCurrency(Currency());
            AutP[i]->SetAsCurrency(Currency());
        }
        // The totals round the whole base once, as the guide does.
        const Currency fun = Percentual(baseCol, t.Fun), rat = Percentual(baseCol, t.Rat),
                       terc = Percentual(baseCol, t.Terc), pro = Percentual(b.BasePro, t.Emp),
                       aut = Percentual(b.BaseAut, t.Aut), apo = Aplica(b.ApoRaw);
        BaseInss->SetAsCurrency(baseCol + b.BasePro + b.BaseAut);
        Segurados->SetAsCurrency(b.Segurados);
        SalFam->SetAsCurrency(b.SalFam);
        SalMat->SetAsCurrency(b.SalMat);
        Fun->SetAsCurrency(fun);
        Pro->SetAsCurrency(pro);
        Aut->SetAsCurrency(aut);
        Rat->SetAsCurrency(rat);
        Terc->SetAsCurrency(terc);
        RatApo->SetAsCurrency(apo);
        const Currency inss = b.Segurados + fun + pro + aut + rat + apo;
        const Currency liquidoInss = inss - b.SalFam - b.SalMat;
        const Currency campoInss = liquidoInss < Currency() ? Currency() : liquidoInss;
        Liquido->SetAsCurrency(inss + terc);
        CampoInss->SetAsCurrency(campoInss);
        Compensar->SetAsCurrency(campoInss - liquidoInss);
        Outras->SetAsCurrency(terc);
        Guia->SetAsCurrency(campoInss + terc);
        D->Post();
    }
};

TTaxas LeTaxas(TSQLMGR& q, int prEmp, int prRef) {
    q.Open("select X.BDPERCFUN, X.BDPERCEMP, X.BDPERCTERC, X.BDPERCRAT, G.BDAUTEMP, G.BDCODFPAS, G.BDCODTERC, "
           "G.BDCODGPS from KRHF_SP_TAXAS_PREV(?, ?) X "
           "left outer join KRHF_BASE_TEMPGPS G on (G.BDCODEMP = ? and G.BDREFEMP = "
           "(select max(Y.BDREFEMP) from KRHF_BASE_TEMPGPS Y where Y.BDCODEMP = ? and Y.BDREFEMP <= ?))",
           {Variant(prEmp), Variant(prRef), Variant(prEmp), Variant(prEmp), Variant(prRef)});
    TTaxas t;
    if (q.IsEmpty()) return t;
    t.Fun = Moeda(q.FN("BDPERCFUN"));
    t.Emp = Moeda(q.FN("BDPERCEMP"));
    t.Terc = Moeda(q.FN("BDPERCTERC"));
    t.Rat = Moeda(q.FN("BDPERCRAT"));
    t.Aut = Moeda(q.FN("BDAUTEMP"));
    t.CodFpas = q.FN("BDCODFPAS").AsInteger();
    t.CodTerc = q.FN("BDCODTERC").AsInteger();
    t.CodGps = q.FN("BDCODGPS").AsInteger();
    return t;
}

}  // namespace

TClientDataSet* TCalculoGPSQEV::ExecutaCalcGps(bool prColaboradores, bool prAutonomos) {
    // A join fragment would have to run as SQL: the selection reaches the guide as code filters.
    if (!Trim(FJoinCol).empty()) throw Exception(MsgFiltroRecusado);
    const std::optional<std::vector<int>> filtroEmp = CodigosEmpresa(FFiltroEmp);
    const int ref = FFiltroRef != 0 ? FFiltroRef : FFiltroRefPagto;
    if (ref <= 0) throw Exception("Apuração da GPS: informe a competência ou o mês de pagamento.");
    const TPartes partes = PartesDaApuracao(FFiltroTipoCalc, FTipoGps);
    const bool colaboradores = prColaboradores && CalculaCol();
    const bool autonomos = prAutonomos && CalculaAut() && partes[pgFN] && FFiltroRef != 0;

    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    std::vector<int> empresas;
    if (filtroEmp) {
        empresas = *filtroEmp;
    } else {
        q->Open("select BDCODEMP from TEMPRESAS order by BDCODEMP", {});
        for (q->First(); !q->Eof(); q->Next()) empresas.push_back(q->FN("BDCODEMP").AsInteger());
    }

    TSaida saida;
    for (int emp : empresas) {
        const TTaxas taxas = LeTaxas(*q, emp, ref);
        std::map<std::pair<int, int>, TBases> pessoas;   // (employee, autonomous worker)
        if (colaboradores) {
            q->Open("select * from KRHF_SP_GPS_COLAB(?, ?, ?, ?)",
                    {Variant(emp), Variant(FFiltroRef), Variant(FFiltroRefPagto), Variant(FFiltroCol)});
            TField &fCol = q->FN("BDCODCOL"), &fTipo = q->FN("BDTIPO"), &fContr = q->FN("BDCONTRCOL");
            TField *fBase[3] = {&q->FN("BDBASE"), &q->FN("BDBASEFER"), &q->FN("BDBASE13")};
            TField *fInss[3] = {&q->FN("BDINSS"), &q->FN("BDINSSFER"), &q->FN("BDINSS13")};
            TField &fSalFam = q->FN("BDSALFAM"), &fSalMat = q->FN("BDSALMAT"), &fBaseApo = q->FN("BDBASEAPO"),
                   &fPercRat = q->FN("BDPERCRATCOL");
            for (q->First(); !q->Eof(); q->Next()) {
                const int tipo = fTipo.AsInteger();
                static const TParteGps mapa[4][3] = {{pgFN, pgFERFN, pg13FN},
                                                     {pgFC, pgFERFC, pg13FC},
                                                     {pgQtd, pgQtd, pg13},
                                                     {pgQtd, pgQtd, pgC13}};
                if (tipo < 0 || tipo > 3) continue;
                // A kind the run does not read leaves no row of its own.
                bool lida = false;
                for (TParteGps p : mapa[tipo]) lida = lida || (p != pgQtd && partes[size_t(p)]);
                if (!lida) continue;
                const bool proLabore = fContr.AsInteger() == 1;
                TBases& b = pessoas[{fCol.AsInteger(), 0}];
                for (int i = 0; i < 3; ++i) {
                    const TParteGps p = mapa[tipo][i];
                    if (p == pgQtd || !partes[size_t(p)]) continue;
                    if (proLabore) b.BasePro += Moeda(*fBase[i]);
                    else b.Base[size_t(p)] += Moeda(*fBase[i]);
                    b.Segurados += Moeda(*fInss[i]);
                }
                // Family allowance, maternity pay and the surcharge belong to the month's pay.
                if (tipo == 0 && partes[pgFN]) {
                    b.SalFam += Moeda(fSalFam);
                    b.SalMat += Moeda(fSalMat);
                    b.ApoRaw += Produto(Moeda(fBaseApo), Moeda(fPercRat));
                }
            }
        }
        if (autonomos) {
            q->Open("select * from KRHF_SP_GPS_AUT(?, ?, ?)", {Variant(emp), Variant(FFiltroRef), Variant(FFiltroAut)});
            for (q->First(); !q->Eof(); q->Next()) {
                TBases& b = pessoas[{0, q->FN("BDCODTER").AsInteger()}];
                b.BaseAut += Moeda(q->FN("BDBASE"));
                b.Segurados += Moeda(q->FN("BDINSS"));
            }
        }
        TBases total;
        for (const auto& [chave, b] : pessoas) {
            total.Soma(b);
            saida.Grava(emp, 9, chave.first, chave.second, ref, taxas, b);
        }
        saida.Grava(emp, 0, 0, 0, ref, taxas, total);
    }
    saida.D->SetIndexFieldNames("BDCODEMP;BDTIPOREG;BDCODCOL;BDCODTER");
    saida.D->First();
    return saida.D.release();
}

}  // namespace ondrel
