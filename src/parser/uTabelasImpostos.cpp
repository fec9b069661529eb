/*
 * Works out payroll contributions, income tax withholding and family allowance, and holds the
 * versioned tables they depend on. The calculations are free functions that take a table and
 * amounts and touch no database. Carrega reads the tables into ordered lists, and the lookups then
 * pick the version in force for a competence, a year and month written as one number. For INSS and
 * IRRF the company's link is resolved first and gives the table's code. Carrega has to run before
 * the lookups, and the pointers they return lead into its lists, so they do not survive another
 * load.
 */
#include "parser/uTabelasImpostos.h"

#include <algorithm>

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

// Percentages are in points: 7.5 stands for 7.5 percent.
Currency Perc(Currency prValor, Currency prPercentual) { return prValor * prPercentual / Currency(100); }

Currency Maior(Currency a, Currency b) { return a < b ? b : a; }
Currency Menor(Currency a, Currency b) { return a < b ? a : b; }

// The progressive contribution of a base already capped: each band's rate on its slice.
Currency Progressiva(const TTabelaINSS& prTabela, Currency prBase) {
    Currency wTotal, wAnterior;
    // Bands must come in ascending order of limit. With bands of 10% up to 1000 and 20% up to
    // 2000, a base of 1500 gives 100 on the first 1000 plus 100 on the remaining 500, so 200.
    for (const TFaixaINSS& f : prTabela.Faixas) {
        // Without this stop, a band starting above the base would contribute a negative slice: a
        // base of 800 would give 800 - 1000 in the second band.
        if (prBase <= wAnterior) break;
        wTotal += Perc(Menor(prBase, f.Limite) - wAnterior, f.Aliquota);
        wAnterior = f.Limite;
    }
    return wTotal;
}

// The rate of the band a base falls in (the last band's above every bound).
Currency AliquotaDaFaixa(const TTabelaINSS& prTabela, Currency prBase) {
    // A base equal to a limit still belongs to that band.
    for (const TFaixaINSS& f : prTabela.Faixas)
        if (prBase <= f.Limite) return f.Aliquota;
    return prTabela.Faixas.empty() ? Currency() : prTabela.Faixas.back().Aliquota;
}

// The latest element whose competence is not after prCompetencia in a list ordered by competence
// (within a key, when prMesmaChave tells the elements of the key apart).
template <class T, class F>
const T* EmVigor(const std::vector<T>& prLista, int prCompetencia, F&& prMesmaChave) {
    // The scan keeps overwriting its result and so ends on the last match, which is the latest one
    // only while the list is in ascending competence. If two matches share a competence, the later
    // in the list wins; without a match the result is null.
    const T* r = nullptr;
    for (const T& e : prLista)
        if (prMesmaChave(e) && e.Referencia <= prCompetencia) r = &e;
    return r;
}

}  // namespace

Currency ArredondaCentavos(Currency prValor) {
    // Works on the raw integer, so no binary fraction can tip a half cent. Halves go away from
    // zero: 1.235 becomes 1.24.
    const int64_t raw = prValor.Raw();
    const int64_t passo = Currency::Scale / 100;
    const int64_t meio = passo / 2;
    // Integer division truncates toward zero, so a negative value is rounded as its positive
    // counterpart and the sign put back. This gives -1.24 for -1.235, the mirror of the positive
    // case.
    const int64_t r = raw >= 0 ? (raw + meio) / passo * passo : -((-raw + meio) / passo * passo);
    return Currency::FromRaw(r);
}

Currency CalculaINSS(const TTabelaINSS& prTabela, Currency prBase, TTypeCalcINSS prTipo, Currency prPercFixo,
                     Currency prBaseOutros, Currency prValorOutros) {
    // Without a base of its own this calculation yields nothing, even when prBaseOutros is
    // positive.
    if (prBase <= Currency() || prTabela.Faixas.empty()) return Currency();
    // The other base is joined before the cap and the bands, and what was already withheld on it
    // comes off at the end. With bands of 10% to 1000 and 20% to 2000, a base of 800, another of
    // 700 and 70 already withheld give 200 on 1500, less 70, so 130.
    const Currency wTotal = prBase + Maior(prBaseOutros, Currency());
    const Currency wBase = Menor(wTotal, prTabela.Teto());
    Currency wValor;
    switch (prTipo) {
        // Here the band's rate falls on the whole base, not slice by slice: in the same bands 1500
        // pays 20% in full, 300 instead of 200.
        case tciUltimaFaixa: wValor = Perc(wBase, AliquotaDaFaixa(prTabela, wBase)); break;
        case tciPercFixo: wValor = Perc(wBase, prPercFixo); break;
        case tciUltimaFaixaPercFixo: wValor = Perc(wBase, AliquotaDaFaixa(prTabela, wBase) + prPercFixo); break;
        case tciNormalFaixaPercFixo: wValor = Progressiva(prTabela, wBase) + Perc(wBase, prPercFixo); break;
        case tciNormal:
        // A type not listed above is calculated as the progressive one.
        default: wValor = Progressiva(prTabela, wBase); break;
    }
    // Rounding comes before the deduction of the other amount, and an excess already withheld
    // gives zero, not a refund.
    return Maior(ArredondaCentavos(wValor) - Maior(prValorOutros, Currency()), Currency());
}

TIRRFCalculado CalculaIRRF(const TTabelaIRRF& prTabela, Currency prRendimento, Currency prINSS, Currency prPensao,
                           int prDependentes) {
    TIRRFCalculado r;
    if (prRendimento <= Currency()) return r;
    // Negative amounts and a negative number of dependants count as zero, so they cannot raise the
    // taxable base.
    const Currency wLegais =
        Maior(prINSS, Currency()) + prTabela.DeducaoDependente * Currency(std::max(prDependentes, 0)) +
        Maior(prPensao, Currency());
    // The simplified discount replaces the legal deductions, it is not added to them, and only
    // when strictly larger. Legal deductions of 300 against a simplified 500 deduct 500; on a tie
    // the legal ones stand.
    r.Simplificado = prTabela.DescontoSimplificado > wLegais;
    r.Deducoes = r.Simplificado ? prTabela.DescontoSimplificado : wLegais;
    r.Base = Maior(prRendimento - r.Deducoes, Currency());
    const TFaixaIRRF* wFaixa = nullptr;
    for (const TFaixaIRRF& f : prTabela.Faixas) {
        wFaixa = &f;
        // A limit of zero or less marks an open-ended band and ends the search. When the base
        // exceeds every limit, the last band visited remains the choice.
        if (f.Limite <= Currency() || r.Base <= f.Limite) break;
    }
    // A table without bands still returns the deductions and the base, with no tax.
    if (!wFaixa) return r;
    r.Aliquota = wFaixa->Aliquota;
    // The band's rate applies to the whole base, and its fixed deduction makes up for the lower
    // bands: 3000 at 15% less 300 gives 150.
    Currency wImposto = Maior(ArredondaCentavos(Perc(r.Base, wFaixa->Aliquota) - wFaixa->Deducao), Currency());
    if (prTabela.LimiteReducao > Currency()) {
        // The reduction is chosen by the gross income, not by the base. Up to the first limit it
        // is the maximum; between the limits it shrinks as income grows, so a constant of 900 and
        // a factor of 0.1 give 300 at an income of 6000; beyond the second limit it is zero.
        if (prRendimento <= prTabela.LimiteReducao)
            r.Reducao = prTabela.ReducaoMaxima;
        else if (prTabela.LimiteFimReducao > Currency() && prRendimento <= prTabela.LimiteFimReducao)
            r.Reducao = Maior(ArredondaCentavos(prTabela.ReducaoConstante -
                                                Currency(prTabela.ReducaoFator * prRendimento.ToDouble())),
                              Currency());
        // Capped at the tax itself, so the subtraction cannot go below zero and the result reports
        // the reduction actually used.
        r.Reducao = Menor(r.Reducao, wImposto);
        wImposto -= r.Reducao;
    }
    // Tax below the minimum is dropped, while tax equal to it is kept. The rate, base and
    // reduction stay filled in either way.
    r.Imposto = wImposto < prTabela.DescontoMinimo ? Currency() : wImposto;
    return r;
}

Currency CalculaSalarioFamilia(const TSalarioFamilia& prTabela, Currency prRemuneracao, int prFilhos, int prDias) {
    // A remuneration exactly at the limit still qualifies.
    if (prFilhos <= 0 || prDias <= 0 || prRemuneracao > prTabela.Limite) return Currency();
    const Currency wCotas = prTabela.Cota * Currency(prFilhos);
    // Partial months are paid in thirtieths: two children at 60 for 15 days give 120 * 15 / 30 =
    // 60. From 30 days on the full amount is due, so a 31-day month adds nothing.
    return prDias >= 30 ? wCotas : ArredondaCentavos(wCotas * Currency(prDias) / Currency(30));
}

// ---------------------------------------------------------------- the tables

void TTabelasImpostos::Carrega() {
    // Emptying the lists first makes a reload replace the tables instead of appending a second
    // copy.
    FVinculos.clear();
    FINSS.clear();
    FIRRF.clear();
    FSalMin.clear();
    FSalFam.clear();
    FFGTS.clear();
    TSQLMGRDoPool q;
    // The order by reference is what EmVigor relies on to end on the latest version, here and in
    // the queries below.
    q->CommandText("select BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR from KRHF_BASE_TEMPVINC order by BDCODEMP, BDREFEMP",
                   0);
    for (q->First(); !q->Eof(); q->Next())
        FVinculos.push_back({q->FN("BDCODEMP").AsInteger(), q->FN("BDREFEMP").AsInteger(),
                             q->FN("BDCODINSS").AsInteger(), q->FN("BDCODIR").AsInteger()});

    q->CommandText("select BDCODINSS, BDREFINSS, BDORDEM, BDFAIXAINSS, BDALIQINSS from KRHF_TABELAS_TINSSFAIXAS "
                   "order by BDCODINSS, BDREFINSS, BDORDEM",
                   0);
    for (q->First(); !q->Eof(); q->Next()) {
        const int c = q->FN("BDCODINSS").AsInteger(), r = q->FN("BDREFINSS").AsInteger();
        // Rows arrive one per band, sorted, so a change of code or reference starts a new table.
        // BDORDEM then decides the order in which the calculations meet the bands.
        if (FINSS.empty() || FINSS.back().Codigo != c || FINSS.back().Referencia != r) FINSS.push_back({c, r, {}});
        FINSS.back().Faixas.push_back({q->FN("BDFAIXAINSS").AsCurrency(), Currency(q->FN("BDALIQINSS").AsFloat())});
    }

    // The monthly withholding's versions, as the configurable report reads them.
    q->CommandText("select D.BDCODIR, D.BDCODDIR, D.BDREFIR, D.BDDESCMINIR, D.BDDEDDEPIR, D.BDDESCSIMPIR, "
                   "D.BDLIMREDIR, D.BDREDMAXIR, D.BDLIMREDFIMIR, D.BDREDCONSTIR, D.BDREDFATORIR, F.BDFAIXAIR, "
                   "F.BDLIMITEIR, F.BDALIQIR, F.BDDEDUCAOIR from KRHF_TABELAS_TIRDADOS D left outer join "
                   "KRHF_TABELAS_TIRFAIXAS F on (F.BDCODIR = D.BDCODIR and F.BDCODDIR = D.BDCODDIR) where "
                   "D.BDTIPOCALCFIR = 0 and coalesce(D.BDCODTCA, 0) = 0 order by D.BDCODIR, D.BDREFIR, D.BDCODDIR, "
                   "F.BDFAIXAIR",
                   0);
    for (q->First(); !q->Eof(); q->Next()) {
        const int c = q->FN("BDCODIR").AsInteger(), v = q->FN("BDCODDIR").AsInteger();
        // The join repeats the version's own columns on each band row, so they are copied once,
        // when the code or version changes. Between versions of one code with the same reference,
        // the higher BDCODDIR comes later and wins the lookup.
        if (FIRRF.empty() || FIRRF.back().Codigo != c || FIRRF.back().Versao != v) {
            TTabelaIRRF t;
            t.Codigo = c;
            t.Versao = v;
            t.Referencia = q->FN("BDREFIR").AsInteger();
            t.DescontoMinimo = q->FN("BDDESCMINIR").AsCurrency();
            t.DeducaoDependente = q->FN("BDDEDDEPIR").AsCurrency();
            t.DescontoSimplificado = q->FN("BDDESCSIMPIR").AsCurrency();
            t.LimiteReducao = q->FN("BDLIMREDIR").AsCurrency();
            t.ReducaoMaxima = q->FN("BDREDMAXIR").AsCurrency();
            t.LimiteFimReducao = q->FN("BDLIMREDFIMIR").AsCurrency();
            t.ReducaoConstante = q->FN("BDREDCONSTIR").AsCurrency();
            t.ReducaoFator = q->FN("BDREDFATORIR").AsFloat();
            FIRRF.push_back(std::move(t));
        }
        // The outer join yields a null band for a version that has none; the version is kept with
        // an empty band list.
        if (!q->FN("BDFAIXAIR").IsNull())
            FIRRF.back().Faixas.push_back({q->FN("BDLIMITEIR").AsCurrency(), Currency(q->FN("BDALIQIR").AsFloat()),
                                           q->FN("BDDEDUCAOIR").AsCurrency()});
    }

    q->CommandText("select BDREFSM, BDSALMIN from KRHF_TABELAS_TSALMIN order by BDREFSM", 0);
    for (q->First(); !q->Eof(); q->Next())
        FSalMin.push_back({q->FN("BDREFSM").AsInteger(), q->FN("BDSALMIN").AsCurrency()});
    q->CommandText("select BDREFSF, BDVALORSF, BDLIMITESF from KRHF_TABELAS_TSALFAM order by BDREFSF", 0);
    for (q->First(); !q->Eof(); q->Next())
        FSalFam.push_back(
            {q->FN("BDREFSF").AsInteger(), q->FN("BDVALORSF").AsCurrency(), q->FN("BDLIMITESF").AsCurrency()});
    q->CommandText("select BDREFFGTS, BDALIQFGTS, BDALIQFGTSAPR from KRHF_TABELAS_TFGTS order by BDREFFGTS", 0);
    for (q->First(); !q->Eof(); q->Next())
        FFGTS.push_back({q->FN("BDREFFGTS").AsInteger(), Currency(q->FN("BDALIQFGTS").AsFloat()),
                         Currency(q->FN("BDALIQFGTSAPR").AsFloat())});
    // Set last, so an exception in one of the queries does not mark a partial load as complete.
    FCarregada = true;
}

const TTabelasImpostos::TVinculo* TTabelasImpostos::Vinculo(int prEmpresa, int prCompetencia) const {
    return EmVigor(FVinculos, prCompetencia, [&](const TVinculo& v) { return v.Empresa == prEmpresa; });
}

const TTabelaINSS* TTabelasImpostos::INSS(int prEmpresa, int prCompetencia) const {
    const TVinculo* v = Vinculo(prEmpresa, prCompetencia);
    // No link in force, or a link with code 0, means the company has no table, and callers receive
    // null.
    if (!v || v->CodINSS == 0) return nullptr;
    // The link and the table version are resolved separately by the same competence. A link from
    // 202301 to code 3, with versions of that code at 202401 and 202405, gives the 202401 version
    // for 202404.
    return EmVigor(FINSS, prCompetencia, [&](const TTabelaINSS& t) { return t.Codigo == v->CodINSS; });
}

const TTabelaIRRF* TTabelasImpostos::IRRF(int prEmpresa, int prCompetencia) const {
    const TVinculo* v = Vinculo(prEmpresa, prCompetencia);
    if (!v || v->CodIR == 0) return nullptr;
    return EmVigor(FIRRF, prCompetencia, [&](const TTabelaIRRF& t) { return t.Codigo == v->CodIR; });
}

Currency TTabelasImpostos::SalarioMinimo(int prCompetencia) const {
    const TSalMin* s = EmVigor(FSalMin, prCompetencia, [](const TSalMin&) { return true; });
    // A missing minimum wage comes back as zero, whereas the family allowance and FGTS lookups
    // return null, which callers have to test.
    return s ? s->Valor : Currency();
}

const TSalarioFamilia* TTabelasImpostos::SalarioFamilia(int prCompetencia) const {
    return EmVigor(FSalFam, prCompetencia, [](const TSalarioFamilia&) { return true; });
}

const TAliquotasFGTS* TTabelasImpostos::FGTS(int prCompetencia) const {
    return EmVigor(FFGTS, prCompetencia, [](const TAliquotasFGTS&) { return true; });
}

std::string TextoCompetencia(int prCompetencia) {
    // The competence is year times 100 plus month, so 202403 is written as 03/2024.
    const int mes = prCompetencia % 100;
    return (mes < 10 ? "0" : "") + IntToStr(mes) + "/" + IntToStr(prCompetencia / 100);
}

}  // namespace ondrel
