/*
 * Answers the payroll tax names of formulas: salaries, tax bases, and the INSS, IRRF, FGTS and
 * family-allowance amounts. GetValue looks the name up in a table, fills in defaults for missing
 * arguments and calls one method; names not found go to the base parser. The methods draw on the
 * bound employee context, his calculated pay items and the legal tables, read on demand for the
 * competence in FReferencia. SetContextoImposto has to come before the names that read an
 * employee, and it drops the cached salaries and tables. A function that cannot do without a
 * missing context or table raises an exception.
 */
#include "parser/uParserImpostoQEV.h"

#include <algorithm>

#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uCalculoGPSQEV.h"
#include "parser/uTabelasImpostos.h"

namespace ondrel {

namespace {

// Find hands these back as an int and a negative result means no match, so the values start at 0.
// A new name needs an enumerator, an entry in TabelaFuncoesImposto and a case in GetValue; without
// the case, GetValue would return true with Value untouched.
enum TNomeImposto : int {
    niSalario,
    niSalarioHora,
    niSalarioDia,
    niSalarioMes,
    niBaseINSS,
    niBaseIRRF,
    niBaseFGTS,
    niBaseSalFamilia,
    niINSS,
    niTetoINSS,
    niIRRF,
    niDependentesIR,
    niFGTS,
    niAliqFGTS,
    niSalFamilia,
    niDependentesSF,
    niSalarioMinimo,
};

const TTabelaNomes& TabelaFuncoesImposto() {
    static const TTabelaNomes t({
        {"salario", niSalario},
        {"salariohora", niSalarioHora},
        {"salariodia", niSalarioDia},
        {"salariomes", niSalarioMes},
        {"baseinss", niBaseINSS},
        {"baseirrf", niBaseIRRF},
        {"basefgts", niBaseFGTS},
        {"basesalfamilia", niBaseSalFamilia},
        {"inss", niINSS},
        {"tetoinss", niTetoINSS},
        {"irrf", niIRRF},
        {"dependentesir", niDependentesIR},
        {"fgts", niFGTS},
        {"aliqfgts", niAliqFGTS},
        {"salfamilia", niSalFamilia},
        {"dependentessf", niDependentesSF},
        {"salariominimo", niSalarioMinimo},
    });
    return t;
}

// The eSocial category of apprentices.
constexpr int kCategoriaAprendiz = 103;

// The order matters: the pointer is tested before it is used, and the dataset must be active
// before its rows are asked about.
bool NoRegistro(const TRHCOLAB_CONTR* c) { return c && c->Active() && !c->IsEmpty() && !c->Eof(); }

// An optional argument: its value, or the default when the call has fewer arguments.
Currency ArgMoeda(const TArgs& Args, int i, Currency prPadrao) {
    return i < Args.Count() && !Args[i].IsNull() ? Args[i].AsCurrency() : prPadrao;
}
int ArgInteiro(const TArgs& Args, int i, int prPadrao) {
    return i < Args.Count() && !Args[i].IsNull() ? Args[i].AsInteger() : prPadrao;
}

}  // namespace

TParserImpostoQEV::TParserImpostoQEV(TComponent* AOwner) : TParserFormulaQEV(AOwner) {
    FDaoCalculaFormula = TSQLMGR::CreateMgr(this);
}

// Has to be defined where uTabelasImpostos.h is included: the header only declares
// TTabelasImpostos, and destroying the unique_ptr in FTabelas needs the complete class.
TParserImpostoQEV::~TParserImpostoQEV() {
    // A subclass may have freed it already (FreeAndNil leaves nil behind).
    FreeAndNil(FCalculoGps);
}

TCALCGPS_OBJ* TParserImpostoQEV::CriaObjCalcGps(TComponent* AOwner) { return new TCALCGPS_OBJ(AOwner); }

// Creation waits for the first use because CriaObjCalcGps is virtual: called from the constructor,
// it would run this class's version and not a subclass's.
TCALCGPS_OBJ* TParserImpostoQEV::CalculoGps() {
    if (!FCalculoGps) FCalculoGps = CriaObjCalcGps(this);
    return FCalculoGps;
}

// ---------------------------------------------------------------- data

void TParserImpostoQEV::SetContextoImposto(TRHCOLAB_CONTR* prContexto, TVerbasCalc* prVerbas) {
    FContextoImposto = prContexto;
    FVerbasImposto = prVerbas;
    // The new context may stand on the same employee and competence as the old one, and the cache
    // key could then match salaries from before the load.
    FCacheSalarios = TCacheSalarios();
    if (FTabelas) FTabelas->Descarta();
}

const TTabelasImpostos& TParserImpostoQEV::TabelasImpostos() {
    if (!FTabelas) FTabelas = std::make_unique<TTabelasImpostos>();
    if (!FTabelas->Carregada()) FTabelas->Carrega();
    return *FTabelas;
}

TRHCOLAB_CONTR* TParserImpostoQEV::Contexto(const char* prNome) const {
    if (!NoRegistro(FContextoImposto))
        throw Exception("A função " + std::string(prNome) + " precisa de um colaborador em cálculo");
    return FContextoImposto;
}

namespace {

// The day of the competence's month the contract starts on: its admission day when admitted in
// the month, 1 when admitted before it (or without an admission date), 0 when admitted after it.
int PrimeiroDiaContrato(TRHCOLAB_CONTR* c, int prReferencia) {
    // For the competence 202403, an admission on 15/03/2024 gives 15, one in February gives 1 and
    // one in April gives 0. Callers have to test for 0 before using the result as a day.
    const TDateTime wAdm = c->FN("BDDATAADMCOL").AsDateTime();
    if (wAdm.Val == 0) return 1;
    const int wRefAdm = YearOf(wAdm) * 100 + MonthOf(wAdm);
    return wRefAdm < prReferencia ? 1 : wRefAdm == prReferencia ? DayOf(wAdm) : 0;
}

// The day of the competence's month the contract ends on: its termination day when terminated in
// the month, else the month's last day.
int UltimoDiaContrato(TRHCOLAB_CONTR* c, int prReferencia) {
    const int wUltimo = DaysInAMonth(prReferencia / 100, prReferencia % 100);
    // In April a termination on the 20th gives 20, and no termination in the month gives 30; the
    // minimum keeps the day inside the month.
    return c->GetDemitidoNoMes() ? std::min(DayOf(c->GetDataRescisao()), wUltimo) : wUltimo;
}

// The company whose tables apply: the employee's, else the evaluation's.
int EmpresaDasTabelas(const TRHCOLAB_CONTR* c, int prEmp) {
    return NoRegistro(c) ? const_cast<TRHCOLAB_CONTR*>(c)->FN("BDCODEMP").AsInteger() : prEmp;
}

}  // namespace

// Looks the table up by company and competence at each call. A missing table raises, so callers
// get a reference they need not test.
const TTabelaINSS& TParserImpostoQEV::TabelaINSS() {
    const int wEmp = EmpresaDasTabelas(FContextoImposto, FEmp);
    const TTabelaINSS* t = TabelasImpostos().INSS(wEmp, FReferencia);
    if (!t)
        throw Exception("Tabela de INSS não cadastrada para a empresa " + IntToStr(wEmp) + " na competência " +
                        TextoCompetencia(FReferencia));
    return *t;
}

const TTabelaIRRF& TParserImpostoQEV::TabelaIRRF() {
    const int wEmp = EmpresaDasTabelas(FContextoImposto, FEmp);
    const TTabelaIRRF* t = TabelasImpostos().IRRF(wEmp, FReferencia);
    if (!t)
        throw Exception("Tabela de IRRF não cadastrada para a empresa " + IntToStr(wEmp) + " na competência " +
                        TextoCompetencia(FReferencia));
    return *t;
}

// ---------------------------------------------------------------- salary

Currency TParserImpostoQEV::Salario() { return Contexto("salario")->GetSalBaseDia(); }

Currency TParserImpostoQEV::SalarioHora() {
    TRHCOLAB_CONTR* c = Contexto("salariohora");
    // An hourly worker's salary is his hourly wage.
    const Currency wSalario = c->GetSalBaseDia();
    // A zero salary returns here, before the hours are checked, so an employee with neither salary
    // nor hours gives zero and not the exception below.
    if (c->Horista() || wSalario == Currency()) return wSalario;
    const Currency wHoras = c->GetHorasMensais();
    if (wHoras <= Currency())
        throw Exception("Horas mensais do colaborador " + IntToStr(c->FN("BDCODCOL").AsInteger()) +
                        " não informadas: o salário-hora não pode ser calculado");
    // A salary of 2,200.00 over 220 hours gives 10.00; the quotient is not rounded to cents here.
    return wSalario / wHoras;
}

const std::vector<TParserImpostoQEV::TSalarioVigente>& TParserImpostoQEV::SalariosVigentes() {
    TRHCOLAB_CONTR* c = Contexto("salariodia");
    TDAOFactory* d = c->DAOSalariosMes();
    const int wEmp = c->FN("BDCODEMP").AsInteger(), wCol = c->FN("BDCODCOL").AsInteger();
    TCacheSalarios& k = FCacheSalarios;
    const TClientDataSet* wDS = d && d->Active() ? d->GetInstanceFactory() : nullptr;
    // The cache holds one employee and competence. The dataset and its data version are part of
    // the key so that rows changed after the read are not answered from the old list.
    if (k.Emp == wEmp && k.Col == wCol && k.Ref == FReferencia && k.DS == wDS &&
        (!wDS || k.Versao == wDS->VersaoDados()))
        return k.Salarios;
    k.Salarios.clear();
    const int wAno = FReferencia / 100, wMes = FReferencia % 100;
    // Without salary rows the list gets a single entry dated zero, which lies before every day of
    // the competence, so SalarioDia finds it for each day.
    if (!wDS) {
        // A context loaded without the month's salary rows: the salary it holds, all month.
        k.Salarios.push_back({TDateTime(), c->GetSalBaseDia()});
    } else if (wMes >= 1 && wMes <= 12) {
        struct TLinha {
            int Data, Efeito, Seq;
            Currency Valor;
        };
        // The walk stops at the first row of another employee, so it counts on an employee's rows
        // being adjacent. It also moves the cursor of the context's salary dataset.
        std::vector<TLinha> wLinhas;
        if (d->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)}))
            for (; !d->Eof() && d->FN("BDCODEMP").AsInteger() == wEmp && d->FN("BDCODCOL").AsInteger() == wCol;
                 d->Next())
                wLinhas.push_back({int(d->FN("BDDATACOL").AsDateTime().Val), int(d->FN("BDDATAEFEITO").AsDateTime().Val),
                                   d->FN("BDSEQCALCDIA").AsInteger(), d->FN("BDSALBASECOL").AsCurrency()});
        // A row counts from its effect date (the rows are those written by the month's end); of the
        // rows that count on a day, the salary is that of the latest date and, within that date, of
        // the latest effect date; of rows alike, the one written last. A date whose changes all
        // take effect later leaves the earlier salary in force until then. Once a row counts it
        // counts every later day, so the day's row only moves forward in this order.
        std::sort(wLinhas.begin(), wLinhas.end(), [](const TLinha& a, const TLinha& b) {
            return a.Data != b.Data ? a.Data < b.Data : a.Efeito != b.Efeito ? a.Efeito < b.Efeito : a.Seq < b.Seq;
        });
        const int wPrimeiro = int(EncodeDate(wAno, wMes, 1).Val);
        const TLinha* wAnterior = nullptr;
        for (int wDia = wPrimeiro; wDia < wPrimeiro + DaysInAMonth(wAno, wMes); ++wDia) {
            // The search below has no break: the rows are sorted, so the last one in effect wins.
            // With 3,000.00 in effect since an earlier month and a later row of 3,300.00 from the
            // 16th, the list gets day 1 with 3,000.00 and day 16 with 3,300.00. Days before the
            // first effect date get no entry.
            const TLinha* wVigente = nullptr;
            for (const TLinha& l : wLinhas)
                if (l.Efeito <= wDia) wVigente = &l;
            if (wVigente && wVigente != wAnterior) k.Salarios.push_back({TDateTime(double(wDia)), wVigente->Valor});
            wAnterior = wVigente;
        }
    }
    k.Emp = wEmp;
    k.Col = wCol;
    k.Ref = FReferencia;
    k.DS = wDS;
    k.Versao = wDS ? wDS->VersaoDados() : 0;
    return k.Salarios;
}

Currency TParserImpostoQEV::SalarioDia(int prDia) {
    const int wAno = FReferencia / 100, wMes = FReferencia % 100;
    if (wMes < 1 || wMes > 12 || prDia < 1 || prDia > DaysInAMonth(wAno, wMes))
        throw Exception("Dia " + IntToStr(prDia) + " fora da competência " + TextoCompetencia(FReferencia));
    const int wData = int(EncodeDate(wAno, wMes, prDia).Val);
    Currency wValor;
    // The entries ascend by date, so the search ends at the first one after the day; with none on
    // or before it, the salary is zero.
    for (const TSalarioVigente& s : SalariosVigentes()) {
        if (int(s.Efeito.Val) > wData) break;
        wValor = s.Valor;
    }
    return wValor;
}

Currency TParserImpostoQEV::SalarioMes() {
    const int wAno = FReferencia / 100, wMes = FReferencia % 100;
    // A competence whose month is not 1 to 12, such as 202413, gives zero here; SalarioDia would
    // raise for it.
    if (wMes < 1 || wMes > 12) return Currency();
    const int wUltimo = DaysInAMonth(wAno, wMes);
    TRHCOLAB_CONTR* c = Contexto("salariomes");
    const int wIni = PrimeiroDiaContrato(c, FReferencia);
    if (wIni == 0) return Currency();   // admitted after the month
    const int wFim = UltimoDiaContrato(c, FReferencia);
    Currency wSoma;
    // At 3,000.00 until the 15th and 3,300.00 from the 16th of a 30-day month, the sum is 15 x
    // 3,000.00 + 15 x 3,300.00 = 94,500.00 and the month's salary 3,150.00. In a 28-day February,
    // days 28 to 30 all read the 28th. An admission on the 17th of a 31-day month adds 15 days, so
    // 3,000.00 gives 1,500.00.
    if (wIni == 1 && wFim == wUltimo) {
        // The whole month: day 30 of the commercial month stands for the month's last day; a 31st
        // counts nothing.
        for (int k = 1; k <= 30; ++k) wSoma += SalarioDia(std::min(k, wUltimo));
    } else {
        // Admitted or terminated in the month: each calendar day of the contract counts, as the
        // salary's days do.
        for (int d = wIni; d <= wFim; ++d) wSoma += SalarioDia(d);
    }
    return ArredondaCentavos(wSoma / Currency(30));
}

// ---------------------------------------------------------------- bases

Currency TParserImpostoQEV::BaseImposto(TBaseImposto prBase, int prIncidencia) {
    static const char* const kNomes[] = {"baseinss", "baseirrf", "basefgts"};
    if (!FVerbasImposto) throw Exception("A função " + std::string(kNomes[prBase]) + " precisa de um colaborador em cálculo");
    Currency wTotal;
    for (int i = 0; i < FVerbasImposto->Count(); ++i) {
        const TVerbaCalc* v = FVerbasImposto->Items(i);
        const TVerbaProvDesc wTipo = v->TipoCodVer();
        if (wTipo != vpdProvento && wTipo != vpdDesconto) continue;
        const TVerbaIncidencia wInc = prBase == tbiINSS ? v->INSSVer() : prBase == tbiIRRF ? v->IRVer() : v->FGTSVer();
        if (wInc == viNao_Incide || (prIncidencia != 0 && int(wInc) != prIncidencia)) continue;
        // Runs after the filters, so a failed pay item outside this base does not stop it.
        ContaNaBase(*v);
        // Earnings of 3,000.00 and a deduction of 200.00 make 2,800.00; the total goes below zero
        // when the deductions are larger.
        wTotal += wTipo == vpdProvento ? v->Valor() : -v->Valor();
    }
    return wTotal;
}

// Works as BaseImposto does, but without a choice of incidence: a pay item counts for any value of
// BaseSFVer other than vsfNao_Incide.
Currency TParserImpostoQEV::BaseSalarioFamilia() {
    if (!FVerbasImposto) throw Exception("A função basesalfamilia precisa de um colaborador em cálculo");
    Currency wTotal;
    for (int i = 0; i < FVerbasImposto->Count(); ++i) {
        const TVerbaCalc* v = FVerbasImposto->Items(i);
        const TVerbaProvDesc wTipo = v->TipoCodVer();
        if ((wTipo != vpdProvento && wTipo != vpdDesconto) || v->BaseSFVer() == vsfNao_Incide) continue;
        ContaNaBase(*v);
        wTotal += wTipo == vpdProvento ? v->Valor() : -v->Valor();
    }
    return wTotal;
}

// ---------------------------------------------------------------- taxes

Currency TParserImpostoQEV::BaseINSSOutros() {
    // Zero and not an exception, so that ValorINSS also works for a formula with no employee.
    if (!NoRegistro(FContextoImposto)) return Currency();
    return FContextoImposto->GetBaseInssNMultVinc() + FContextoImposto->GetBaseINSSTransferencia();
}

Currency TParserImpostoQEV::ValorINSSOutros() {
    if (!NoRegistro(FContextoImposto)) return Currency();
    return FContextoImposto->GetValorInssNMultVinc() + FContextoImposto->GetValorINSSTransferencia();
}

Currency TParserImpostoQEV::ValorINSS(Currency prBase, int prTipo, Currency prPercFixo) {
    // The check comes before the cast to TTypeCalcINSS, and takes tciNormal and
    // tciNormalFaixaPercFixo as the lowest and highest values accepted.
    if (prTipo < int(tciNormal) || prTipo > int(tciNormalFaixaPercFixo))
        throw Exception("Tipo de cálculo do INSS inválido: " + IntToStr(prTipo));
    return CalculaINSS(TabelaINSS(), prBase, TTypeCalcINSS(prTipo), prPercFixo, BaseINSSOutros(), ValorINSSOutros());
}

Currency TParserImpostoQEV::TetoINSS() { return TabelaINSS().Teto(); }

int TParserImpostoQEV::DependentesIR() { return Contexto("dependentesir")->NroDependentesIR(); }
int TParserImpostoQEV::DependentesSF() { return Contexto("dependentessf")->NroDependentesSF(); }

Currency TParserImpostoQEV::ValorIRRF(Currency prRendimento, Currency prINSS, Currency prPensao, int prDependentes) {
    const TTabelaIRRF& t = TabelaIRRF();
    // An explicit 0 stays 0; a negative count asks the context, and without an employee it becomes
    // 0.
    const int wDep = prDependentes >= 0 ? prDependentes : NoRegistro(FContextoImposto) ? DependentesIR() : 0;
    return CalculaIRRF(t, prRendimento, prINSS, prPensao, wDep).Imposto;
}

Currency TParserImpostoQEV::AliquotaFGTS() {
    if (NoRegistro(FContextoImposto)) {
        const Currency wContrato = FContextoImposto->GetPercFGTS();
        // A percentage set on the contract wins over both table rates, and the table is then not
        // read. Zero or less falls through to the table.
        if (wContrato > Currency()) return wContrato;
    }
    const TAliquotasFGTS* t = TabelasImpostos().FGTS(FReferencia);
    if (!t) throw Exception("Alíquotas do FGTS não cadastradas para a competência " + TextoCompetencia(FReferencia));
    const bool wAprendiz =
        NoRegistro(FContextoImposto) && FContextoImposto->GetCategoriaeSocial() == kCategoriaAprendiz;
    return wAprendiz ? t->AliquotaAprendiz : t->Aliquota;
}

Currency TParserImpostoQEV::ValorFGTS(Currency prBase) {
    // Leaves before AliquotaFGTS, so a base of zero or less needs no rates on file. A base of
    // 2,000.00 at 8 percent gives 160.00.
    if (prBase <= Currency()) return Currency();
    return ArredondaCentavos(prBase * AliquotaFGTS() / Currency(100));
}

Currency TParserImpostoQEV::ValorSalarioFamilia(Currency prRemuneracao) {
    TRHCOLAB_CONTR* c = Contexto("salfamilia");
    const TSalarioFamilia* t = TabelasImpostos().SalarioFamilia(FReferencia);
    if (!t)
        throw Exception("Tabela do salário-família não cadastrada para a competência " +
                        TextoCompetencia(FReferencia));
    // GetValue passes -1 when the argument is missing; an explicit zero is kept as a remuneration
    // of zero.
    const Currency wRemuneracao = prRemuneracao < Currency() ? BaseSalarioFamilia() : prRemuneracao;
    // The calendar days of the contract in the month, as the salary counts them: from the
    // admission day when admitted in the month, to the termination day when terminated in it; the
    // whole month counts 30.
    const int wUltimo = DaysInAMonth(FReferencia / 100, FReferencia % 100);
    const int wIni = PrimeiroDiaContrato(c, FReferencia);
    if (wIni == 0) return Currency();
    const int wFim = UltimoDiaContrato(c, FReferencia);
    // Admitted on the 10th of a 31-day month and not terminated in it: 31 - 10 + 1 = 22 days. The
    // maximum with 0 covers a termination day earlier than the admission day.
    const int wDias = wIni == 1 && wFim == wUltimo ? 30 : std::max(wFim - wIni + 1, 0);
    return CalculaSalarioFamilia(*t, wRemuneracao, c->NroDependentesSF(), wDias);
}

// Competence 0, the default of the name, stands for the one being evaluated.
Currency TParserImpostoQEV::SalarioMinimo(int prCompetencia) {
    return TabelasImpostos().SalarioMinimo(prCompetencia != 0 ? prCompetencia : FReferencia);
}

// ---------------------------------------------------------------- dispatch

bool TParserImpostoQEV::GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) {
    const int wFuncao = TabelaFuncoesImposto().Find(Identifer);
    if (wFuncao < 0) return TParserFormulaQEV::GetValue(Identifer, Value, Args);
    switch (TNomeImposto(wFuncao)) {
        case niSalario: Value = Salario(); break;
        case niSalarioHora: Value = SalarioHora(); break;
        case niSalarioDia: Value = SalarioDia(ArgInteiro(Args, 0, 0)); break;
        case niSalarioMes: Value = SalarioMes(); break;
        // Without an argument the base takes the normal payroll alone; an explicit 0 reaches
        // BaseImposto and widens it to the other incidences.
        case niBaseINSS: Value = BaseImposto(tbiINSS, ArgInteiro(Args, 0, viFolha_Normal)); break;
        case niBaseIRRF: Value = BaseImposto(tbiIRRF, ArgInteiro(Args, 0, viFolha_Normal)); break;
        case niBaseFGTS: Value = BaseImposto(tbiFGTS, ArgInteiro(Args, 0, viFolha_Normal)); break;
        case niBaseSalFamilia: Value = BaseSalarioFamilia(); break;
        case niINSS:
            Value = ValorINSS(ArgMoeda(Args, 0, Currency()), ArgInteiro(Args, 1, tciNormal), ArgMoeda(Args, 2, Currency()));
            break;
        case niTetoINSS: Value = TetoINSS(); break;
        // The -1 for a missing fourth argument makes ValorIRRF take the context's count of
        // dependants.
        case niIRRF:
            Value = ValorIRRF(ArgMoeda(Args, 0, Currency()), ArgMoeda(Args, 1, Currency()), ArgMoeda(Args, 2, Currency()),
                              ArgInteiro(Args, 3, -1));
            break;
        case niDependentesIR: Value = DependentesIR(); break;
        case niFGTS: Value = ValorFGTS(ArgMoeda(Args, 0, Currency())); break;
        case niAliqFGTS: Value = AliquotaFGTS(); break;
        case niSalFamilia: Value = ValorSalarioFamilia(ArgMoeda(Args, 0, Currency(-1))); break;
        case niDependentesSF: Value = DependentesSF(); break;
        case niSalarioMinimo: Value = SalarioMinimo(ArgInteiro(Args, 0, 0)); break;
    }
    return true;
}

}  // namespace ondrel
