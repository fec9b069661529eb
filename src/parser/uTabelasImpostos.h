#pragma once
// The legal tables of the payroll taxes, as data by competence month: INSS bands, IRRF versions
// and bands, the minimum wage, the family allowance and the FGTS rates, with each company's links
// to its INSS and IRRF tables. TTabelasImpostos reads them whole (a few statements, no argument
// from outside) and answers every competence from memory: the row in force is the latest one not
// after the competence. The calculations over one table are plain functions, so a formula, a test
// or a report computes the same amounts from the same rows.
//
// Rates are percentages (7.5 for 7,5 %); money is exact to the fourth decimal and every tax is
// rounded half away from zero to the cent once, at the end.
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Currency.h"

namespace ondrel {

struct TFaixaINSS {
    Currency Limite;     // upper bound of the band; the last band's bound is the ceiling
    Currency Aliquota;   // percent
};

struct TTabelaINSS {
    int Codigo = 0;
    int Referencia = 0;   // yyyymm from which this version holds
    std::vector<TFaixaINSS> Faixas;   // in band order
    Currency Teto() const { return Faixas.empty() ? Currency() : Faixas.back().Limite; }
};

struct TFaixaIRRF {
    Currency Limite;     // upper bound of the calculation base; 0 in the open last band
    Currency Aliquota;   // percent
    Currency Deducao;    // deducted from base times rate
};

struct TTabelaIRRF {
    int Codigo = 0;
    int Versao = 0;
    int Referencia = 0;
    Currency DescontoMinimo;        // a tax below it is not withheld
    Currency DeducaoDependente;
    Currency DescontoSimplificado;  // 0: none
    // Monthly reduction of the tax (0 limits: none): up to LimiteReducao of taxable income at
    // most ReducaoMaxima; above it and up to LimiteFimReducao, ReducaoConstante minus
    // ReducaoFator times the income.
    Currency LimiteReducao, ReducaoMaxima, LimiteFimReducao, ReducaoConstante;
    double ReducaoFator = 0;
    std::vector<TFaixaIRRF> Faixas;
};

struct TSalarioFamilia {
    int Referencia = 0;
    Currency Cota;     // per child entitled
    Currency Limite;   // the remuneration up to which (inclusive) the allowance is due
};

struct TAliquotasFGTS {
    int Referencia = 0;
    Currency Aliquota;           // percent
    Currency AliquotaAprendiz;   // percent
};

// Half away from zero to the cent.
Currency ArredondaCentavos(Currency prValor);

// Employee INSS of a base on a band table. prBaseOutros and prValorOutros are the base and the
// contribution already withheld in the month elsewhere (other contracts of the person, the company
// an incoming transfer came from): the contribution is computed on the sum of the bases, capped at
// the ceiling, and what was withheld elsewhere is subtracted (never below 0). Kinds:
// - tciNormal: each band's rate on its slice of the base (progressive);
// - tciUltimaFaixa: the rate of the band the base reaches, on the whole base;
// - tciPercFixo: prPercFixo (percent) on the whole base;
// - tciUltimaFaixaPercFixo, tciNormalFaixaPercFixo: the band method named plus prPercFixo on the
//   whole base (an additional contribution on the same capped base).
Currency CalculaINSS(const TTabelaINSS& prTabela, Currency prBase, TTypeCalcINSS prTipo, Currency prPercFixo,
                     Currency prBaseOutros = Currency(), Currency prValorOutros = Currency());

// The IRRF of a month and how it was reached.
struct TIRRFCalculado {
    Currency Deducoes;       // what left the income: the legal deductions or the simplified discount
    bool Simplificado = false;
    Currency Base;           // income minus deductions, never below 0
    Currency Aliquota;       // the band's rate
    Currency Reducao;        // the monthly reduction taken off the tax
    Currency Imposto;        // withheld (0 below the minimum withholding)
};

// IRRF of a taxable income: the legal deductions (INSS, dependants times the deduction per
// dependant, alimony) or the simplified discount when it is larger leave the income; the band of
// the rest gives rate and deduction; the monthly reduction of the version, if any, comes off; a tax
// below the minimum withholding is 0.
TIRRFCalculado CalculaIRRF(const TTabelaIRRF& prTabela, Currency prRendimento, Currency prINSS, Currency prPensao,
                           int prDependentes);

// Family allowance: the quota times the children entitled, when the remuneration is within the
// limit, times prDias / 30 (the days of the month the contract ran, commercial month).
Currency CalculaSalarioFamilia(const TSalarioFamilia& prTabela, Currency prRemuneracao, int prFilhos, int prDias);

class TTabelasImpostos {
public:
    // Reads every table and every company's links (again, when called again).
    void Carrega();
    bool Carregada() const { return FCarregada; }
    void Descarta() { FCarregada = false; }

    // The version in force for the company at the competence, through the company's links in
    // force then; nullptr when the company has no link or the table no version by then.
    const TTabelaINSS* INSS(int prEmpresa, int prCompetencia) const;
    const TTabelaIRRF* IRRF(int prEmpresa, int prCompetencia) const;
    // 0 when no row is in force.
    Currency SalarioMinimo(int prCompetencia) const;
    const TSalarioFamilia* SalarioFamilia(int prCompetencia) const;
    const TAliquotasFGTS* FGTS(int prCompetencia) const;

private:
    struct TVinculo {
        int Empresa = 0, Referencia = 0, CodINSS = 0, CodIR = 0;
    };
    struct TSalMin {
        int Referencia = 0;
        Currency Valor;
    };
    const TVinculo* Vinculo(int prEmpresa, int prCompetencia) const;

    bool FCarregada = false;
    std::vector<TVinculo> FVinculos;        // by company, then competence
    std::vector<TTabelaINSS> FINSS;         // by code, then competence
    std::vector<TTabelaIRRF> FIRRF;         // by code, then competence
    std::vector<TSalMin> FSalMin;           // by competence
    std::vector<TSalarioFamilia> FSalFam;   // by competence
    std::vector<TAliquotasFGTS> FFGTS;      // by competence
};

// "02/2024" for 202402: how messages name a competence.
std::string TextoCompetencia(int prCompetencia);

}  // namespace ondrel
