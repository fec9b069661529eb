#pragma once
// The month's calculation of one company, as a host's payroll loop runs it: the calculation
// context loaded once for the company and the competence (Select_Calc), every employee walked,
// and the formulas of the company's pay items (and of the employee's own recurring pay items)
// evaluated through the HR formula parser that the context binds. A pay item's formula is the
// employee's own when it has one, else the company's, else the catalogue's; reference and value
// are evaluated apart, the value rounded to cents. Each result joins the employee's calculated
// pay items, so a later pay item reads an earlier one through "valorverbaoutra". Nothing is
// written to the database: a host that stores the results takes each employee's as it comes.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "framework/Currency.h"

namespace ondrel {

// One pay item of one employee: its reference and value, or the error of its formula (the
// employee's other pay items are still calculated).
struct TVerbaMes {
    int Verba = 0;
    std::string Descricao;
    int Tipo = 0;            // 0 earning, 1 deduction, 2 and 3 informative
    Currency Referencia;
    Currency Valor;
    std::string Erro;
};

struct TColaboradorMes {
    int CodCol = 0;
    std::string Nome;
    std::vector<TVerbaMes> Verbas;
    // Why his earnings, deductions and net pay are not figures: "a fórmula da verba 9001 falhou",
    // "as fórmulas das verbas 9001 e 9003 falharam"; empty when no pay item failed.
    std::string FalhaDosTotais() const;
};

struct TCalculoMes {
    int Empresa = 0;
    std::string NomeEmpresa;
    int Competencia = 0;     // yyyymm
    std::vector<TColaboradorMes> Colaboradores;
    int Erros() const;
};

// Whether a number is a competence yyyymm (years 1900 to 2999, months 1 to 12).
bool CompetenciaValida(long long prAnoMes);

// How a month is calculated.
struct TOpcoesCalculoMes {
    // Workers over the same database, each on a thread of its own with its own connections,
    // loading a context and parser for each run of its share of the employees only. The employees
    // are shared out in runs of consecutive codes, and the results come back in employee order,
    // the same as one worker's; a worker is held back while two of its runs wait for the runs
    // before them, so the results waiting do not grow with the company, and a run's context is
    // freed once walked. With AoIniciar every run's context is loaded before the first employee is
    // handed over (the count comes first); without it a worker holds one run's context at a time
    // and the first employees come while later runs load. Workers read what is committed in the
    // database (not what the caller's transaction has not committed). 1 (or less): the month is
    // calculated on the caller's thread and connection.
    int Processos = 1;
    // The employees a run aims at: each run loads a context of its own, so a run much smaller
    // than this spends its time loading (a worker takes 32 runs at most, one at least).
    int ColaboradoresPorRun = 500;
    // The fewest employees (of those the company has in the month) that make a worker worth its
    // own context: fewer workers than Processos for a small company. 1: as many as asked.
    int MinimoPorProcesso = 1;
    // Only the employees whose codes lie between these (each bound taken when not 0): a large
    // company shared among several processes or machines, one range each.
    int ColaboradorDe = 0;
    int ColaboradorAte = 0;
    // Receives the month's heading (company, its name and the competence; Colaboradores empty)
    // and how many employees will follow, once the context is loaded and before the first
    // employee: what a host that prints or writes as it goes needs first.
    std::function<void(const TCalculoMes&, size_t)> AoIniciar;
    // Receives each employee's result, in employee order, as soon as it is calculated, on the
    // caller's thread; the month then keeps none of them (Colaboradores stays empty), so memory
    // does not grow with the company. Without it every employee is kept in Colaboradores.
    std::function<void(TColaboradorMes&&)> AoCalcular;
    // For tests: called with the employee's code before each employee is calculated, on the
    // thread of the worker that calculates him; what it raises fails the month as an error of that
    // employee's calculation would.
    std::function<void(int)> AntesDoColaborador;
};

// Calculates the month of a company on the open host database. Raises when the context cannot
// be loaded; a formula that fails is recorded on its pay item. Any other error of one employee's
// calculation (a lost connection, ...) fails the month: the other workers stop and the error is
// raised naming the employee ("Erro no cálculo do colaborador N: ..."); what was delivered to
// AoCalcular before it is no complete month.
TCalculoMes CalculaMes(int prEmpresa, int prCompetencia, const TOpcoesCalculoMes& prOpcoes = {});

// The printing of a month as it goes: the heading, then each employee as he comes, then the
// totals; the text is the same as ImprimeCalculoMes's of the whole month.
class TImpressaoMes {
public:
    explicit TImpressaoMes(std::FILE* prSaida) : FSaida(prSaida) {}
    void Inicio(const TCalculoMes& prCabecalho, size_t prColaboradores);
    void Colaborador(const TColaboradorMes& prColaborador);
    void Fim();

private:
    std::FILE* FSaida;
    int FEmpresa = 0;
    size_t FColaboradores = 0;
    Currency FProventos, FDescontos;
    size_t FForaDosTotais = 0;   // employees with a failed pay item, out of the company's totals
    bool FMarcouInformativa = false;
};

// Prints the calculation: a heading, then each employee with his pay items (code, description,
// reference, value) and the totals of earnings, deductions and net pay, and last the company's
// totals and how many employees. A pay item whose reference and value are both zero is left
// out; a deduction is marked "-", an informative pay item (types 2 and 3) "*" and it enters no
// total (a line under the company's totals says so). An employee with a pay item whose formula
// failed gets no totals (a line names the failed pay items instead) and stays out of the
// company's, which say how many employees they leave out and why.
void ImprimeCalculoMes(const TCalculoMes& prCalculo, std::FILE* prSaida);

// The month of a company for the `ondrel` command, calculated and printed. prEmpresa 0 is the
// demonstration company: when its code holds no company or another one, a line says why and
// nothing is calculated. A company code that holds no company raises. The month is printed as it
// is calculated, over prProcessos workers with at least prMinimoPorProcesso employees each.
// Answers how many formulas failed.
int ExecutaCalculoMes(int prEmpresa, int prCompetencia, std::FILE* prSaida, int prProcessos = 1,
                      int prMinimoPorProcesso = 1);

}  // namespace ondrel
