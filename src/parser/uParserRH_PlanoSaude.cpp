// Health-plan values of the HR parser: the fees and co-payments of the holder and the dependants
// by operator, agreement or agreement type, with every counted value recorded per pay item for
// the apportionment, and the age-band prices of the holder and of the dependants.
#include <algorithm>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "calc/uVerbasCalc.h"
#include "core/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "parser/uListaFormulaCalc.h"
#include "parser/uParserRH.h"
#include "people/uDependentesColDBMGR.h"

namespace ondrel {

namespace {

// A list argument: the language has no array literal, so a list is written as one number or as a
// text of numbers separated by commas ("3,5"). A missing argument is an empty list.
std::vector<int> Lista(const TArgs& Args, int prIndice) {
    // A blank text argument ends up as an empty list, the same as an index past the last argument.
    // Callers that must tell the two apart test Args.Count() themselves.
    std::vector<int> l;
    if (prIndice >= Args.Count()) return l;
    const Variant& v = Args[prIndice];
    // Text is the one kind that gets parsed; a value of another variant type is read as a single
    // integer, so the formula argument 5 gives the list {5}.
    if (v.VarType() != varUString && v.VarType() != varString) {
        l.push_back(v.AsInteger());
        return l;
    }
    std::string wParte;
    // Closes the part collected so far. Blank parts are dropped, so "3, 5;;7" gives 3, 5 and 7 and
    // a trailing separator does no harm.
    auto Fecha = [&] {
        const std::string t = Trim(wParte);
        if (!t.empty()) l.push_back(StrToInt(t));
        wParte.clear();
    };
    for (char c : v.AsString()) {
        if (c == ',' || c == ';') Fecha();
        else wParte += c;
    }
    // The last part has no separator behind it, so it must be closed here; without this call "3,5"
    // would give just 3.
    Fecha();
    return l;
}

// Rebuilds the list as plain text for the memo keys. Since it works on the parsed numbers, "3, 5"
// and "3;5" both become "3,5" and share one entry, while "5,3" is a different key.
std::string Junta(const std::vector<int>& l) {
    std::string s;
    for (size_t i = 0; i < l.size(); ++i) s += (i ? "," : "") + IntToStr(l[i]);
    return s;
}

// The flag is stored as text; an absent or null field counts as false.
bool Verdadeiro(TDAOFactory* d, const char* c) {
    TField* f = d->FindField(c);
    return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE";
}

// An absent or null field reads as 0, and 0 has a meaning in the callers: a row with a null bdTIPO
// is taken as the holder's.
int Int(TDAOFactory* d, const char* c) {
    TField* f = d->FindField(c);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// The value a row counts for the question: its co-payment, or its fee unless a formula computes it.
Currency ValorLinha(TDAOFactory* d, bool prCoPart) {
    // The formula flag concerns the fee alone, so the co-payment is returned before the flag is
    // looked at.
    if (prCoPart) return d->FN("bdVALORCOPAR").AsCurrency();
    if (Verdadeiro(d, "BDMENSFORMULA")) return Currency();
    return d->FN("bdVALORMENSALIDADE").AsCurrency();
}

}  // namespace

namespace {

// Records a counted value for the pay item being calculated, with the row's detail key and its
// description.
void RegistraOpSaude(TRHCOLAB_CONTR* prCol, TVerbaCalc* prVerba, TDAOFactory* d, bool prCoPart, Currency prValor) {
    // Without the employee object, a current pay item or the record list nothing is recorded; the
    // caller still adds the value to its total.
    if (!prCol || !prVerba || !prCol->LOpSaude()) return;
    const int wDpn = Int(d, "BDCODDPN");
    // The key is dependant, plan, operator and agreement, each closed by a dot: dependant 2 in
    // plan 1, operator 5, agreement 12 gives "2.1.5.12.".
    const std::string wDetalhe = IntToStr(wDpn) + "." + IntToStr(Int(d, "BDCODPLACONVSAU")) + "." +
                                 IntToStr(Int(d, "BDCODOPERADORA")) + "." + IntToStr(Int(d, "BDCODCONVENIO")) + ".";
    const std::string wTipo = prCoPart ? "Coparticipação" : "Mensalidade";
    TField* wRazao = d->FindField("BDRAZAOSOCIAL");
    const std::string wDesc = (Int(d, "bdTIPO") == 0 ? std::string("Titular; ") : "Dependente: " + IntToStr(wDpn) + "; ") +
                              wTipo + "; Plano: " + IntToStr(Int(d, "BDCODPLACONVSAU")) +
                              "; Operadora: " + IntToStr(Int(d, "BDCODOPERADORA")) +
                              "; Convênio: " + IntToStr(Int(d, "BDCODCONVENIO")) + " - " +
                              (wRazao ? wRazao->AsString() : std::string());
    prCol->LOpSaude()->Add(prVerba->Verba(), prValor, wDetalhe, wDesc, false);
}

}  // namespace

Currency TParserFormulaRH::GetValConvenio(TTypeConvenio prTipoConvenio, bool prCoPart, const TArgs& Args) {
    // The first argument is the operator and the second the agreement list. With no list the
    // search loop does not run and the result is zero.
    const int wOperadora = Args.Count() > 0 ? Args[0].AsInteger() : 0;
    const std::vector<int> wConvenios = Lista(Args, 1);
    // The memo key spells out the question: the holder's fee for operator 5 and agreements 3 and 7
    // is kept under "VALPLANOSAUDECONVTIT5(3,7)". Operator and agreements must both stay in it, or
    // different questions would share one answer.
    auto fFormula = [&](TTypeConvenio t, bool c) {
        return std::string(c ? (t == Titular ? "VALCOPARTCONVTIT" : "VALCOPARTCONVDEP")
                             : (t == Titular ? "VALPLANOSAUDECONVTIT" : "VALPLANOSAUDECONVDEP")) +
               IntToStr(wOperadora) + "(" + Junta(wConvenios) + ")";
    };
    const std::string wChave = fFormula(prTipoConvenio, prCoPart);
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) return f->ValorCurrency();
    Currency wFeeTit, wFeeDep, wCoTit, wCoDep;
    TDAOFactory* d = FDAOConvSaude;
    if (d && d->Active() && !d->IsEmpty()) {
        FindEmpresa();
        // Rows are matched on the health plan set for the company; without a current company row
        // the plan stays 0 and just rows with plan 0 can match.
        const int wPlano = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof()
                               ? static_cast<TEmpCalc*>(FDAOEmp)->GetPlanoConvenioSaude()
                               : 0;
        const int wEmp = GetCODEMP(), wCol = GetCODCOL();
        for (int wConv : wConvenios) {
            // Each agreement has its own search because its rows are contiguous only under the
            // full key. The search may stop on a neighbouring key when there is no exact match, so
            // the loop tests every key field before it counts the first row.
            d->SearchNearest("BDCODEMP;BDCODCOL;BDCODPLACONVSAU;BDCODOPERADORA;BDCODCONVENIO",
                             {Variant(wEmp), Variant(wCol), Variant(wPlano), Variant(wOperadora), Variant(wConv)});
            for (; !d->Eof() && Int(d, "BDCODEMP") == wEmp && Int(d, "BDCODCOL") == wCol &&
                   Int(d, "BDCODPLACONVSAU") == wPlano && Int(d, "BDCODOPERADORA") == wOperadora &&
                   Int(d, "BDCODCONVENIO") == wConv;
                 d->Next()) {
                // One pass sums fees and co-payments for the holder and for the dependants; the
                // requested sum is picked after the walk.
                const bool wTit = Int(d, "bdTIPO") == 0;
                (wTit ? wCoTit : wCoDep) += ValorLinha(d, true);
                (wTit ? wFeeTit : wFeeDep) += ValorLinha(d, false);
            }
        }
    }
    const Currency v = prTipoConvenio == Titular ? (prCoPart ? wCoTit : wFeeTit) : (prCoPart ? wCoDep : wFeeDep);
    // A zero is stored as well, so an employee without matching rows is not searched again for the
    // same question. The flag and the key must equal those given to BuscaMemo above.
    GravaMemo(FReferencia, wChave, false, Variant(v));
    return v;
}

// Sums the employee's rows of one operator, or of all operators when prOperadora is 0. There is no
// memo here: each call walks the rows and records them for the pay item being calculated at that
// moment.
Currency TParserFormulaRH::GetValOperadora(TTypeConvenio prTipoConvenio, bool prCoPart, int prOperadora) {
    Currency wTotal;
    TDAOFactory* d = FDAOConvSaudeFormula;
    if (!d || !d->Active() || d->IsEmpty()) return wTotal;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    const int wTipo = prTipoConvenio == Titular ? 0 : 1;
    d->SearchNearest("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)});
    for (; !d->Eof() && Int(d, "BDCODEMP") == wEmp && Int(d, "BDCODCOL") == wCol; d->Next()) {
        // Holder and dependant rows share the employee's key range, as do the operators, so a row
        // that does not fit is skipped and the walk goes on.
        if (Int(d, "bdTIPO") != wTipo) continue;
        if (prOperadora != 0 && Int(d, "BDCODOPERADORA") != prOperadora) continue;
        const Currency v = ValorLinha(d, prCoPart);
        wTotal += v;
        // A fee left to its formula is not a value of this pay item.
        if (prCoPart || !Verdadeiro(d, "BDMENSFORMULA")) RegistraOpSaude(FColCon, FVerbaAtual, d, prCoPart, v);
    }
    return wTotal;
}

// Combines every listed operator with every listed agreement type and adds up the matching rows.
// Both arguments are required; with fewer than two the result is zero.
Currency TParserFormulaRH::GetValOperadorasTipoConvenios(TTypeConvenio prTipoConvenio, bool prCoPart,
                                                          const TArgs& Args) {
    const std::vector<int> wOperadoras = Lista(Args, 0), wTipos = Lista(Args, 1);
    auto fFormula = [&](TTypeConvenio t, bool c) {
        return std::string(c ? (t == Titular ? "VALCOPARTTIPOCONVTIT" : "VALCOPARTTIPOCONVDEP")
                             : (t == Titular ? "VALPLANOSAUDETIPOCONVTIT" : "VALPLANOSAUDETIPOCONVDEP")) +
               "(" + Junta(wOperadoras) + ").(" + Junta(wTipos) + ")";
    };
    const std::string wChave = fFormula(prTipoConvenio, prCoPart);
    if (const TFormulaCalc* f = BuscaMemo(FReferencia, wChave, false)) return f->ValorCurrency();
    Currency wTotal;
    TDAOFactory* d = FDAOConvSaude;
    if (Args.Count() >= 2 && d && d->Active() && !d->IsEmpty()) {
        FindEmpresa();
        const int wPlano = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof()
                               ? static_cast<TEmpCalc*>(FDAOEmp)->GetPlanoConvenioSaude()
                               : 0;
        const int wEmp = GetCODEMP(), wCol = GetCODCOL();
        const int wTipoLinha = prTipoConvenio == Titular ? 0 : 1;
        for (int wOp : wOperadoras) {
            for (int wTipoConv : wTipos) {
                // Operator 0 stands for all operators: the operator is left out of the search key,
                // and the loop below leaves it out of its test too. The two must agree, or the
                // walk would end at the first change of operator.
                if (wOp != 0)
                    d->SearchNearest("BDCODEMP;BDCODCOL;BDCODPLACONVSAU;BDCODOPERADORA;BDCODTIPOCONV",
                                     {Variant(wEmp), Variant(wCol), Variant(wPlano), Variant(wOp), Variant(wTipoConv)});
                else
                    d->SearchNearest("BDCODEMP;BDCODCOL;BDCODPLACONVSAU;BDCODTIPOCONV",
                                     {Variant(wEmp), Variant(wCol), Variant(wPlano), Variant(wTipoConv)});
                for (; !d->Eof() && Int(d, "BDCODEMP") == wEmp && Int(d, "BDCODCOL") == wCol &&
                       Int(d, "BDCODPLACONVSAU") == wPlano && (wOp == 0 || Int(d, "BDCODOPERADORA") == wOp) &&
                       Int(d, "BDCODTIPOCONV") == wTipoConv;
                     d->Next()) {
                    if (Int(d, "bdTIPO") != wTipoLinha) continue;
                    const Currency v = ValorLinha(d, prCoPart);
                    wTotal += v;
                    // A fee flagged for a formula adds zero to the total and is not recorded; a
                    // co-payment is recorded whatever the flag says.
                    if (prCoPart || !Verdadeiro(d, "BDMENSFORMULA")) RegistraOpSaude(FColCon, FVerbaAtual, d, prCoPart, v);
                }
            }
        }
    }
    GravaMemo(FReferencia, wChave, false, Variant(wTotal));
    return wTotal;
}

namespace {

// The price of the last band that applies to the age among the operator's bands of the listed
// agreements (all without a list): bands come in (agreement, age) order.
Currency PrecoFaixa(TDAOFactory* d, int prEmp, int prOperadora, const std::vector<int>* prConvenios, int prIdade,
                    bool prAPartirDaIdade) {
    Currency wPreco;
    if (!d || !d->Active() || d->IsEmpty()) return wPreco;
    // Agreement 0 and age 0 place the cursor at the start of the operator's bands, whatever their
    // first agreement is.
    d->SearchNearest("BDCODEMP;BDCODOPERADORA;BDCODCONVENIO;BDIDADE",
                     {Variant(prEmp), Variant(prOperadora), Variant(0), Variant(0)});
    for (; !d->Eof() && Int(d, "BDCODEMP") == prEmp && Int(d, "BDCODOPERADORA") == prOperadora; d->Next()) {
        // A null list accepts every agreement, while an empty list accepts none.
        if (prConvenios &&
            std::find(prConvenios->begin(), prConvenios->end(), Int(d, "BDCODCONVENIO")) == prConvenios->end())
            continue;
        const int wIdadeFaixa = Int(d, "BDIDADE");
        // Each band that applies replaces the price before it, so the result is one price and not
        // a sum. With bands 0, 30 and 40 priced 100, 150 and 200, age 35 takes 100, then 150, and
        // stays there. Age 30 gives 150 when a band starts at its own age, but 100 when the age
        // must be exceeded.
        if (prAPartirDaIdade ? prIdade >= wIdadeFaixa : prIdade > wIdadeFaixa) wPreco = d->FN("BDVALOR").AsCurrency();
    }
    return wPreco;
}

}  // namespace

Currency TParserFormulaRH::GetValFaixasSaude(const TArgs& Args) {
    Currency wTotal;
    if (Args.Count() == 0) return wTotal;
    FindEmpresa();
    // The company setting decides whether a band already applies at its own age; without a current
    // company row the age must be above it.
    const bool wRegra = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() && static_cast<TEmpCalc*>(FDAOEmp)->GetIdadeSaudeEmp();
    const std::vector<int> wConvenios = Lista(Args, 1);
    const int wIdade = Idade();
    // Each operator contributes at most one band price, and these prices are added up.
    for (int wOp : Lista(Args, 0))
        wTotal += PrecoFaixa(FDAOFaixasSaude, GetCODEMP(), wOp, Args.Count() > 1 ? &wConvenios : nullptr, wIdade, wRegra);
    return wTotal;
}

// Prices each dependant by age for each listed operator and returns the sum, leaving the price per
// dependant in the employee object's apportionment list.
Currency TParserFormulaRH::GetValFaixasSaudeDep(const TArgs& Args) {
    Currency wTotal;
    if (Args.Count() == 0 || !FColCon) return wTotal;
    FindEmpresa();
    const bool wRegra = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() && static_cast<TEmpCalc*>(FDAOEmp)->GetIdadeSaudeEmp();
    const std::vector<int> wConvenios = Lista(Args, 1);
    TDAOFactory* wDep = FColCon->DAODep();
    TStringList* wRateio = FColCon->RateioDepOpSaude();
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    for (int wOp : Lista(Args, 0)) {
        if (wRateio) wRateio->Clear();
        Currency wSoma;
        if (wDep && wDep->Active() && !wDep->IsEmpty() &&
            wDep->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) {
            // Read first: pricing moves no dependant, but keep the walk independent of it.
            std::vector<std::pair<int, TDateTime>> wDependentes;
            // The key search stops at the employee's first dependant, and the walk ends at the
            // first row of another employee.
            for (; !wDep->Eof() && Int(wDep, "BDCODEMP") == wEmp && Int(wDep, "BDCODCOL") == wCol; wDep->Next()) {
                TField* n = wDep->FindField("BDDATANASCDPN");
                wDependentes.emplace_back(Int(wDep, "BDCODDPN"), n && !n->IsNull() ? n->AsDateTime() : TDateTime());
            }
            for (const auto& [wCod, wNasc] : wDependentes) {
                // The age is taken on the last day of the reference period, so a birthday within
                // the month already counts.
                const int wIdade = fQtdAnos(wNasc, FUltDiaRef->GetData());
                const Currency wPreco = PrecoFaixa(FDAOFaixasSaude, wEmp, wOp,
                                                   Args.Count() > 1 ? &wConvenios : nullptr, wIdade, wRegra);
                wSoma += wPreco;
                // An entry is the dependant's code, a bar and the price. A dependant with no
                // applicable band is still entered, with a zero price.
                if (wRateio) wRateio->Add(IntToStr(wCod) + "|" + CurrToStr(wPreco));
            }
        }
        wTotal += wSoma;
    }
    return wTotal;
}

}  // namespace ondrel
