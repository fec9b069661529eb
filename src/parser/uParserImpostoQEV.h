#pragma once
// The tax-formula parser of the framework, base of the HR and configurable-report parsers: the
// formula parser with the payroll kind, the employee filter of the calculation, a dataset for
// ad-hoc statements, the GPS calculation object and the inconsistency list.
//
// It answers the tax names of every formula (docs/formulas.md, "Funções do parser de impostos"):
// the employee's salary, the INSS, IRRF, FGTS and family-allowance bases of his calculated pay
// items, and INSS, IRRF, FGTS and family allowance computed on the legal tables in force at the
// competence for the company of the evaluation. The legal tables are read once (again at each
// load of a calculation context) and searched in memory. The names that read an employee need the
// context bound with SetContextoImposto; the others work for any formula.
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/DateUtils.h"
#include "parser/uParserFormulaQEV.h"

namespace ondrel {

class TCALCGPS_OBJ;
class TInconsistencias_QEV;
class TSQLMGR;
class TRHCOLAB_CONTR;
class TVerbasCalc;
class TVerbaCalc;
class TTabelasImpostos;
struct TTabelaINSS;
struct TTabelaIRRF;
class TClientDataSet;

// The bases the calculated pay items make, by the catalogue's incidence columns.
enum TBaseImposto { tbiINSS, tbiIRRF, tbiFGTS };

class TParserImpostoQEV : public TParserFormulaQEV {
public:
    explicit TParserImpostoQEV(TComponent* AOwner);
    ~TParserImpostoQEV() override;
    std::string ClassName() const override { return "TParserImpostoQEV"; }

    void SetTipoFolha(TTipoCalculoRH prTipoFolha) { FTipoFolha = prTipoFolha; }

    // The tax names, then the inherited ones.
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override;

    // The employee the tax names read: the calculation context standing on him and his calculated
    // pay items of the month (neither owned; nil for none). Binding a context (each load binds
    // itself) has the legal tables read again on their next use.
    void SetContextoImposto(TRHCOLAB_CONTR* prContexto, TVerbasCalc* prVerbas);
    TRHCOLAB_CONTR* ContextoImposto() const { return FContextoImposto; }
    TVerbasCalc* VerbasImposto() const { return FVerbasImposto; }
    // The legal tables, read on first use.
    const TTabelasImpostos& TabelasImpostos();

    // ---- the tax functions, as the names answer them (units in docs/formulas.md)
    Currency Salario();
    Currency SalarioHora();
    // The salary in force on a day of the competence month (1 to its last day).
    Currency SalarioDia(int prDia);
    // The month's salary by the days each salary was in force, on a commercial month of 30 days;
    // in the admission month by the calendar days from the admission, each 1/30.
    Currency SalarioMes();
    // The base of the calculated pay items whose incidence column says so: earnings add,
    // deductions subtract, informative pay items count nothing. prIncidencia is a
    // TVerbaIncidencia (1 the normal payroll); 0 takes every incidence but "Não incide".
    Currency BaseImposto(TBaseImposto prBase, int prIncidencia);
    // The family-allowance base: the calculated pay items whose family-allowance base is set.
    Currency BaseSalarioFamilia();
    // Called for each calculated pay item a base counts, before it is added: a parser that knows
    // a pay item's formula failed raises here, so that no base is made without it.
    virtual void ContaNaBase(const TVerbaCalc& prVerba) { (void)prVerba; }
    Currency ValorINSS(Currency prBase, int prTipo, Currency prPercFixo);
    // prDependentes < 0: the context's count.
    Currency ValorIRRF(Currency prRendimento, Currency prINSS, Currency prPensao, int prDependentes);
    Currency AliquotaFGTS();
    Currency ValorFGTS(Currency prBase);
    // prRemuneracao < 0: the family-allowance base of the calculated pay items. In an admission or
    // termination month, proportional to the calendar days of the contract in it, over 30.
    Currency ValorSalarioFamilia(Currency prRemuneracao);
    Currency SalarioMinimo(int prCompetencia);
    Currency TetoINSS();
    int DependentesIR();
    int DependentesSF();
    // What the person had withheld in the month elsewhere (other contracts, the company an
    // incoming transfer came from): counted toward the INSS ceiling.
    virtual Currency BaseINSSOutros();
    virtual Currency ValorINSSOutros();

    // The GPS calculation object: made by the virtual CriaObjCalcGps on first use, owned by the
    // parser and kept in FCalculoGps.
    virtual TCALCGPS_OBJ* CriaObjCalcGps(TComponent* AOwner);
    TCALCGPS_OBJ* CalculoGps();

    // The inconsistency list of the evaluation; nil until set; not owned unless its owner is
    // the parser.
    TInconsistencias_QEV* Inconsistencia_QEV() const { return FInconsistencia_QEV; }
    void SetInconsistencia_QEV(TInconsistencias_QEV* Value) { FInconsistencia_QEV = Value; }

    std::string FColaboradores;                // employee filter fragment of the calculation
    TTipoCalculoRH FTipoFolha = tcalcTodos;
    TSQLMGR* FDaoCalculaFormula = nullptr;     // owned by the parser
    TCALCGPS_OBJ* FCalculoGps = nullptr;

private:
    // The context, raising when none stands on an employee (prNome names the function).
    TRHCOLAB_CONTR* Contexto(const char* prNome) const;
    const TTabelaINSS& TabelaINSS();
    const TTabelaIRRF& TabelaIRRF();
    // The current employee's salaries of the month by the day they take effect, read once per
    // employee and load.
    struct TSalarioVigente {
        TDateTime Efeito;
        Currency Valor;
    };
    const std::vector<TSalarioVigente>& SalariosVigentes();

    TInconsistencias_QEV* FInconsistencia_QEV = nullptr;
    TRHCOLAB_CONTR* FContextoImposto = nullptr;
    TVerbasCalc* FVerbasImposto = nullptr;
    std::unique_ptr<TTabelasImpostos> FTabelas;
    struct TCacheSalarios {
        int Emp = -1, Col = -1, Ref = -1;
        const TClientDataSet* DS = nullptr;
        uint64_t Versao = 0;
        std::vector<TSalarioVigente> Salarios;
    } FCacheSalarios;
};

}  // namespace ondrel
