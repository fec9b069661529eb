// Salary and working-time reduction agreements turned into values: the salary history with the
// reduced salaries, a month's value proportioned between reduced and full days, and the days of
// an employee's other agreements.
#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uQevLink.h"
#include "leaves/DatasSQL.h"
#include "leaves/uKRH_EMP_TREDUCAOCOLDBMGR.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// Applies agreed reductions in separate ways. The history routine loads the agreements into a
// manager of its own and walks the caller's dataset once per salary agreement, lowering rows and
// remembering the unreduced figures, then adding the boundary rows from them; BDSALREDUZIDO
// carries the outcome from step to step. The month routines share one calculation on this
// manager's own rows, loaded earlier or queried on the spot, so they move its cursor. The day
// count runs a query of its own. Throughout, a null date becomes zero, and year and month are
// compared as one number, April 2020 being 202004.
int AnoMesReducaoSal(TDateTime prData) { return prData.Val == 0 ? 0 : YearOf(prData) * 100 + MonthOf(prData); }
// x brought to two decimals by the framework's rounding.
Currency R2ReducaoSal(Currency prValor) { return ArredondaQEV(prValor, 2); }
// prSal less prPerc percent of it, the reduction rounded to two decimals.
Currency ReduzReducaoSal(Currency prSal, Currency prPerc) { return prSal - R2ReducaoSal(prPerc * prSal / Currency(100)); }
// The flag columns hold text: TRUE counts in any letter case and with blanks around it, and a null
// reads as an empty text, hence false.
bool VerdadeiroReducaoSal(TField& prCampo) { return UpperCase(Trim(prCampo.AsString())) == "TRUE"; }
// Drops the time so that dates compare as whole days. A null gives zero, which the callers read as
// an open end or a missing date.
TDateTime DataReducaoSal(TField& prCampo) { return prCampo.IsNull() ? TDateTime() : DateOf(prCampo.AsDateTime()); }

// Whether the history holds a row of the employee with that effect date.
bool TemEfeitoReducaoSal(TClientDataSet* prCDS, int prEmp, int prCol, TDateTime prData) {
    // The zero date sorts before any real effect date, so the search lands on the employee's first
    // row. This relies on the index by company, employee and effect date; without it the break
    // below would end the walk too early.
    for (prCDS->FindNearest({Variant(prEmp), Variant(prCol), Variant(TDateTime())}); !prCDS->Eof(); prCDS->Next()) {
        if (prCDS->FieldByName("BDCODEMP").AsInteger() != prEmp || prCDS->FieldByName("BDCODCOL").AsInteger() != prCol)
            break;
        if (DataReducaoSal(prCDS->FieldByName("BDDATAEFEITO")).Val == DateOf(prData).Val) return true;
    }
    return false;
}

}  // namespace

// Must run once on a freshly loaded history: the first walk does not look at BDSALREDUZIDO, so a
// second run would lower the same rows again. Each agreement sees the dataset as the ones before
// it left it. With one earlier row of 1000.00 and 25 percent agreed from 10 April to 9 May 2020, a
// row of 750.00 is added on 10 April and one of 1000.00 on 10 May.
void TKRH_EMP_TREDUCAOCOLMGR::AjustaSalarios_Reducao(TClientDataSet* prCDS, const std::string& prEmpresas,
                                                     const std::string& prColaboradores) {
    // A separate manager keeps the rows and the FExecutouSQLCalc state of this one untouched; with
    // no owner component, the unique_ptr is what frees it.
    std::unique_ptr<TKRH_EMP_TREDUCAOCOLMGR> acordos(TKRH_EMP_TREDUCAOCOLMGR::CreateMgr(nullptr, false));
    acordos->Select_RegistroAuxiliar(prEmpresas, prColaboradores, 0);
    for (acordos->First(); !acordos->Eof(); acordos->Next()) {
        if (!VerdadeiroReducaoSal(acordos->FN("BDREDSAL"))) continue;   // hourly employees come false
        const int emp = acordos->FN("BDCODEMP").AsInteger(), col = acordos->FN("BDCODCOL").AsInteger();
        const Currency P = acordos->FN("BDPERCREDSAL").AsCurrency();
        // An open agreement has no end month, which reads as 0 here and is tested as such below.
        const int refIni = acordos->FN("BDREFINI").AsInteger(), refFim = acordos->FN("BDREFFIM").AsInteger();
        const TDateTime dataIni = DataReducaoSal(acordos->FN("BDDATAINIREDSAL"));
        const TDateTime dataFim = DataReducaoSal(acordos->FN("BDDATAFIMREDSAL"));
        const int codMas = acordos->FN("BDCODMAS").AsInteger();
        const std::string descMas = acordos->FN("BDDESCMAS").AsString(), nomCol = acordos->FN("BDNOMCOL").AsString();

        Currency anterior, aumento;
        bool temAnterior = false;
        TDateTime dataColAnterior;
        std::string funcao;
        int tipoCol = 0, motivoAumento = 0;

        // Edits in this walk never touch the index fields, so the current row keeps its place and
        // Next goes on to the following effect date.
        for (prCDS->FindNearest({Variant(emp), Variant(col), Variant(TDateTime())}); !prCDS->Eof(); prCDS->Next()) {
            if (prCDS->FieldByName("BDCODEMP").AsInteger() != emp || prCDS->FieldByName("BDCODCOL").AsInteger() != col)
                break;
            const TDateTime efeito = DataReducaoSal(prCDS->FieldByName("BDDATAEFEITO"));
            const int M = AnoMesReducaoSal(efeito);
            const Currency S = prCDS->FieldByName("BDSALBASECOL").AsCurrency();
            // Months are compared here, not days: this branch takes rows of months after the
            // starting one, and the starting month itself falls to the else branch, where the day
            // decides.
            if (M > refIni) {
                // An open agreement has no upper limit, so its later rows all go on to be reduced.
                if (refFim != 0 && efeito.Val > dataFim.Val) continue;   // after the agreement
                // Keeps the raise before the row is overwritten. Rows come in date order, so the
                // last raise met inside the agreement is the one restored afterwards.
                aumento = S;
                motivoAumento = prCDS->FieldByName("BDCODMAS").AsInteger();
                Currency novo;
                if (M == refFim) {
                    const int L = DaysInMonth(dataFim), d = DayOf(dataFim);
                    const double antes = DateOf(dataFim).Val - StartOfTheMonth(dataFim).Val;
                    novo = R2ReducaoSal(Currency(antes * S.ToDouble() / L)) +
                           R2ReducaoSal(Currency(ReduzReducaoSal(S, P).ToDouble() / L * (L - d + 1)));
                } else {
                    novo = ReduzReducaoSal(S, P);
                }
                prCDS->Edit();
                prCDS->FieldByName("BDSALBASECOL").SetAsCurrency(novo);
                prCDS->FieldByName("BDSALREDUZIDO").SetAsString("TRUE");
                // The agreement's reason replaces the row's own only when there is one; the
                // raise's reason was saved above for the restoring row.
                if (codMas != 0) prCDS->FieldByName("BDCODMAS").SetAsInteger(codMas);
                prCDS->Post();
            } else {
                // Overwritten by each row up to the starting month, so the latest one remains. A
                // zero base salary means the initial salary is taken instead.
                anterior = S == Currency(0) ? prCDS->FieldByName("BDSALINICOL").AsCurrency() : S;
                temAnterior = true;
                dataColAnterior = DataReducaoSal(prCDS->FieldByName("BDDATACOL"));
                funcao = prCDS->FieldByName("BDDESCTFUC").AsString();
                tipoCol = prCDS->FieldByName("BDTIPOCOL").AsInteger();
                if (M == refIni && efeito.Val >= dataIni.Val) {
                    aumento = S;
                    motivoAumento = prCDS->FieldByName("BDCODMAS").AsInteger();
                    prCDS->Edit();
                    prCDS->FieldByName("BDSALBASECOL").SetAsCurrency(ReduzReducaoSal(S, P));
                    prCDS->FieldByName("BDSALREDUZIDO").SetAsString("TRUE");
                    if (codMas != 0) prCDS->FieldByName("BDCODMAS").SetAsInteger(codMas);
                    prCDS->Post();
                }
            }
        }

        // Leaves the new row in insert state: the caller must fill in salary, role and mark, and
        // then post it. The effect date places it in the index.
        auto novaLinha = [&](TDateTime prData) {
            prCDS->Append();
            prCDS->FieldByName("BDCODEMP").SetAsInteger(emp);
            prCDS->FieldByName("BDCODCOL").SetAsInteger(col);
            prCDS->FieldByName("BDCODEMPORIG").SetAsInteger(emp);
            prCDS->FieldByName("BDCODCOLORIG").SetAsInteger(col);
            prCDS->FieldByName("BDDATACOL").SetAsDateTime(prData);
            prCDS->FieldByName("BDDATAEFEITO").SetAsDateTime(prData);
            // This field is optional: FindField returns null when the dataset lacks it, where
            // FieldByName would raise an error.
            if (TField* f = prCDS->FindField("BDTROCATIPO")) f->SetAsString("False");
            prCDS->FieldByName("BDNOMCOL").SetAsString(nomCol);
        };
        // The agreement's first day, with the reduced salary.
        if (temAnterior && dataColAnterior.Val != 0 && !TemEfeitoReducaoSal(prCDS, emp, col, dataIni)) {
            novaLinha(dataIni);
            prCDS->FieldByName("BDSALBASEANT").SetAsCurrency(anterior);
            prCDS->FieldByName("BDSALBASECOL").SetAsCurrency(ReduzReducaoSal(anterior, P));
            prCDS->FieldByName("BDDESCTFUC").SetAsString(funcao);
            prCDS->FieldByName("BDTIPOCOL").SetAsInteger(tipoCol);
            if (codMas != 0) {
                prCDS->FieldByName("BDCODMAS").SetAsInteger(codMas);
                prCDS->FieldByName("BDDESCMAS").SetAsString(descMas);
            }
            // The mark makes the search for the unreduced salary below pass over this row.
            prCDS->FieldByName("BDSALREDUZIDO").SetAsString("TRUE");
            prCDS->Post();
        }
        // The day after a closed agreement, with the salary restored.
        if (refFim > 0) {
            // Walks the employee's rows again for the last unreduced one up to the end of the
            // agreement. Rows lowered above, or by an earlier agreement, carry TRUE and are passed
            // over, so B is a full salary and not a reduced one.
            bool achou = false;
            Currency B;
            TDateTime efeitoB;
            std::string funcaoB;
            int tipoB = 0;
            for (prCDS->FindNearest({Variant(emp), Variant(col), Variant(TDateTime())}); !prCDS->Eof();
                 prCDS->Next()) {
                if (prCDS->FieldByName("BDCODEMP").AsInteger() != emp ||
                    prCDS->FieldByName("BDCODCOL").AsInteger() != col)
                    break;
                const TDateTime efeito = DataReducaoSal(prCDS->FieldByName("BDDATAEFEITO"));
                if (prCDS->FieldByName("BDSALREDUZIDO").AsString() == "TRUE" || efeito.Val > dataFim.Val) continue;
                achou = true;
                const Currency S = prCDS->FieldByName("BDSALBASECOL").AsCurrency();
                B = S == Currency(0) ? prCDS->FieldByName("BDSALINICOL").AsCurrency() : S;
                efeitoB = efeito;
                funcaoB = prCDS->FieldByName("BDDESCTFUC").AsString();
                tipoB = prCDS->FieldByName("BDTIPOCOL").AsInteger();
            }
            // The last day still belongs to the agreement, so an end on 9 May restores the salary
            // from 10 May.
            const TDateTime diaSeguinte = IncDay(dataFim, 1);
            if (achou && !TemEfeitoReducaoSal(prCDS, emp, col, dataFim) &&
                !TemEfeitoReducaoSal(prCDS, emp, col, diaSeguinte)) {
                novaLinha(diaSeguinte);
                prCDS->FieldByName("BDDESCTFUC").SetAsString(funcaoB);
                prCDS->FieldByName("BDTIPOCOL").SetAsInteger(tipoB);
                // A raise met inside the agreement only takes full effect now. With 1000.00 before
                // and a raise to 1200.00 during it, this row shows 1000.00 as the previous salary
                // and 1200.00 as the current one, with the raise's own reason.
                if (aumento > Currency(0)) {
                    prCDS->FieldByName("BDSALBASEANT").SetAsCurrency(B);
                    prCDS->FieldByName("BDSALBASECOL").SetAsCurrency(aumento);
                    prCDS->FieldByName("BDCODMAS").SetAsInteger(motivoAumento);
                } else {
                    // With no raise the old salary simply returns, and neither a previous salary
                    // nor a reason is written.
                    prCDS->FieldByName("BDSALBASECOL").SetAsCurrency(B);
                }
                prCDS->FieldByName("BDSALREDUZIDO").SetAsString("FALSE");
                prCDS->Post();
            }
        }
    }
    prCDS->First();
}

Currency TKRH_EMP_TREDUCAOCOLMGR::GetReducaoProporcionalizada(int prEmp, int prCol, int prRef, Currency prDiasTrab,
                                                              Currency prDiasMesCalc, bool prReducaoSalarial,
                                                              bool prHorasMensais) {
    return ValorMesReducao(prEmp, prCol, prRef, prDiasTrab, prDiasMesCalc, prReducaoSalarial, prHorasMensais, false);
}

Currency TKRH_EMP_TREDUCAOCOLMGR::GetReducaoProporcionalizadaComplementar(int prEmp, int prCol, int prRef,
                                                                          Currency prDiasTrab, Currency prDiasMesCalc,
                                                                          bool prReducaoSalarial,
                                                                          bool prHorasMensais) {
    return ValorMesReducao(prEmp, prCol, prRef, prDiasTrab, prDiasMesCalc, prReducaoSalarial, prHorasMensais, true);
}

// Adds up the reduced value for the days of each agreement, then the full value for the remaining
// days of the divisor. For a salary of 1000.00 reduced by 25 percent from day 16 on, with 30 for
// both day parameters, 15 days at 750.00 give 375.00 and the other 15 at 1000.00 give 500.00,
// together 875.00.
Currency TKRH_EMP_TREDUCAOCOLMGR::ValorMesReducao(int prEmp, int prCol, int prRef, Currency prDiasTrab,
                                                  Currency prDiasMesCalc, bool prReducaoSalarial, bool prHorasMensais,
                                                  bool prComplementar) {
    const std::string emp = IntToStr(prEmp), col = IntToStr(prCol), ref = IntToStr(prRef);
    // Both months are six-digit texts, so comparing them as text follows the calendar, and 999999
    // puts an open end after any real month.
    const std::string mesIni = "(select BDDATA from SP_PARSE_DATE(RED.BDDATAINIREDSAL, 'YYYYMM'))";
    const std::string mesFim =
        "coalesce((select BDDATA from SP_PARSE_DATE(RED.BDDATAFIMREDSAL, 'YYYYMM')), '999999')";
    if (prComplementar) {
        // The ordering decides which single row survives: the agreement that starts first, with
        // its most recent matching salary record. The raise salary falls back to 0 so that it
        // cannot win the comparison below when there is none.
        const std::string wSQL =
            "select first 1 RED.*, CALCDIA.BDSALBASECOL, CALCDIA.BDDATACOL, CALC.BDHORASDIARIASCOL, "
            "CALC.BDHORASMENSAISCOL, COL.BDDATAADMCOL, (select BDDATA from SP_PARSE_DATE(COL.BDDATAADMCOL, 'YYYYMM')) "
            "BDREFADMCOL, (select coalesce(max(HA.BDSALBASEHAUM), 0) from KRH_EMP_THIST_AUM HA where HA.BDCODEMP = "
            "RED.BDCODEMP and HA.BDCODCOL = RED.BDCODCOL and HA.BDDATAHAUM = CALCDIA.BDDATACOL) BDSALBASEHAUM "
            "from KRH_EMP_TREDUCAOCOL RED join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = RED.BDCODEMP and COL.BDCODCOL = "
            "RED.BDCODCOL) join KRH_EMP_TCOLCON_CALCDIA CALCDIA on (CALCDIA.BDCODEMP = RED.BDCODEMP and "
            "CALCDIA.BDCODCOL = RED.BDCODCOL and " +
            TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("CALCDIA", "RED.BDCODEMP", "RED.BDCODCOL",
                                                          "RED.BDDATAFIMREDSAL") +
            ") left join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = "
            "RED.BDCODEMP and CALC.BDCODCOL = RED.BDCODCOL) where RED.BDCODEMP = " +
            emp + " and RED.BDCODCOL = " + col + " and " + mesIni + " <= '" + ref + "' and " + mesFim + " >= '" + ref +
            "' order by RED.BDCODEMP, RED.BDCODCOL, RED.BDDATAINIREDSAL, CALCDIA.BDDATACOL desc";
        if (IsProjectDebug()) SalvaTextoArquivoProjeto("RedSalPropComplementar.sql", wSQL);
        SetCompentencia(prRef);
        CommandText(wSQL, 0);
        First();
    } else if (FExecutouSQLCalc) {
        // The loaded set holds more than one employee's rows, and a nearest search may stop on
        // someone else's, which is why the loop checks the codes on each row.
        SearchNearest("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)});
    } else {
        // The left joins keep the agreement even when the employee has no salary or hours row;
        // those values then read as zero.
        const std::string wSQL =
            "select RED.*, CALCDIA.BDSALBASECOL, CALC.BDHORASDIARIASCOL, CALC.BDHORASMENSAISCOL, COL.BDDATAADMCOL, "
            "COL.BDREFADMCOL from KRH_EMP_TREDUCAOCOL RED join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = RED.BDCODEMP "
            "and COL.BDCODCOL = RED.BDCODCOL) left join VW_KRH_EMP_TCOLCON_CALCDIA CALCDIA on (CALCDIA.BDCODEMP = "
            "RED.BDCODEMP and CALCDIA.BDCODCOL = RED.BDCODCOL) left join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = RED.BDCODEMP "
            "and CALC.BDCODCOL = RED.BDCODCOL) where RED.BDCODEMP = " +
            emp + " and RED.BDCODCOL = " + col + " and " + mesIni + " <= '" + ref + "' and " + mesFim + " >= '" + ref +
            "' order by RED.BDCODEMP, RED.BDCODCOL, RED.BDDATAINIREDSAL";
        if (IsProjectDebug()) SalvaTextoArquivoProjeto("RedSalProp.sql", wSQL);
        SetCompentencia(prRef);
        CommandText(wSQL, 0);
        First();
    }
    // Minus one tells an empty set from a computed value of zero, such as a full reduction gives.
    if (IsEmpty()) return Currency(-1);

    const double D = prDiasTrab.ToDouble(), C = prDiasMesCalc.ToDouble();
    Currency result, F, R;
    // N counts the days of the divisor already covered. F outlives the loop because the remaining
    // days take the full value of the last row read.
    double N = 0;
    for (; !Eof(); Next()) {
        if (!prComplementar && (FN("BDCODEMP").AsInteger() != prEmp || FN("BDCODCOL").AsInteger() != prCol)) break;
        const bool redSal = VerdadeiroReducaoSal(FN("BDREDSAL")), redJor = VerdadeiroReducaoSal(FN("BDREDJOR"));
        if (prReducaoSalarial && redSal) {
            F = FN("BDSALBASECOL").AsCurrency();
            if (prComplementar && FN("BDSALBASEHAUM").AsCurrency() > F) F = FN("BDSALBASEHAUM").AsCurrency();
            // Unlike in the salary history, the reduction is not brought to two decimals here.
            R = F - FN("BDPERCREDSAL").AsCurrency() * F / Currency(100);
        } else if (prHorasMensais && !prReducaoSalarial && redJor) {
            // For hours the agreement stores the reduced figure itself, so no percentage is
            // applied.
            F = FN("BDHORASMENSAISCOL").AsCurrency();
            R = FN("BDMESREDSAL").AsCurrency();
        } else if (!prReducaoSalarial && redJor) {
            F = FN("BDHORASDIARIASCOL").AsCurrency();
            R = FN("BDDIAREDSAL").AsCurrency();
        }
        const TDateTime s = DataReducaoSal(FN("BDDATAINIREDSAL"));
        const TDateTime e = DataReducaoSal(FN("BDDATAFIMREDSAL"));
        const int sDia = DayOf(s), sMes = AnoMesReducaoSal(s);
        // An open agreement runs past the month.
        const int eDia = e.Val == 0 ? 31 : DayOf(e), eMes = e.Val == 0 ? 999999 : AnoMesReducaoSal(e);
        const double r = R.ToDouble();
        Currency valor;
        if (sMes == prRef) {
            // The agreement covers all the counted days, so the value is taken whole. Dividing
            // would overshoot in a long month: 31 days of 750.00 over 30 would give 775.00.
            if (sDia == 1 && (C <= eDia || eMes > prRef)) {
                valor = R;
                N = D;
            } else if (sMes != eMes || eDia == 31) {
                // Counts up to the last day considered and not to the agreement's end: from day 16
                // to the 31st, with 30 as the last day, 15 days count and not 16.
                valor = Currency((C - sDia + 1) * r / D);
                N += C - sDia + 1;
            } else {
                // Both ends fall inside the month and both count: from day 6 to day 15 is 10 days.
                valor = Currency((eDia - sDia + 1) * r / D);
                N += eDia - sDia + 1;
            }
        } else if (eMes == prRef && (prComplementar || C >= eDia)) {
            // Begun in an earlier month, the agreement covers the month from day 1 to its end day.
            valor = Currency(eDia * r / D);
            N += eDia;
        } else {
            // The agreement spans the month or, outside the complementary payroll, ends after the
            // last day counted.
            valor = R;
            N = D;
        }
        result = result + valor;
    }
    // Nothing is added once the agreements fill the divisor.
    if (D - N > 0) result = result + Currency(F.ToDouble() / D * (D - N));
    return result;
}

// Each agreement is counted on its own, so days shared by two of them count twice. Closed ones
// count in full, whether they lie before or after the given date.
Currency TKRH_EMP_TREDUCAOCOLMGR::QtdDiasReducao(const std::string& prEmp, const std::string& prCol,
                                                 const std::string& prDataIni) {
    int emp = 0, col = 0;
    if (!TryStrToInt(Trim(prEmp), emp) || !TryStrToInt(Trim(prCol), col))
        throw EConvertError("Código de empresa ou colaborador inválido.");
    std::string data = Trim(prDataIni);
    // Only one pair of quotes is removed, so a date already quoted for a statement is accepted
    // too.
    if (data.size() >= 2 && data.front() == '\'' && data.back() == '\'') data = data.substr(1, data.size() - 2);
    const TDateTime ini = LeData(data, MMDDYYYY_SEP);
    if (ini.Val == 0) throw EConvertError("Data inválida: \"" + prDataIni + "\".");
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // The checked values travel as parameters, and the agreement starting on the given date is
    // left out by its start.
    q->Open("select BDDATAINIREDSAL, BDDATAFIMREDSAL from KRH_EMP_TREDUCAOCOL where BDCODEMP = ? and BDCODCOL = ? "
            "and BDDATAINIREDSAL <> ?",
            {Variant(emp), Variant(col), Variant(ini)});
    int dias = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const TDateTime a = DataReducaoSal(q->FN("BDDATAINIREDSAL"));
        // An open agreement counts up to the day before the one asked about.
        const TDateTime b = q->FN("BDDATAFIMREDSAL").IsNull() ? IncDay(ini, -1) : DataReducaoSal(q->FN("BDDATAFIMREDSAL"));
        // Both ends count, so 1 to 30 April is 30 days. An open agreement that starts on or after
        // the given date ends before it begins here and adds nothing.
        if (b.Val >= a.Val) dias += int(std::lround(b.Val - a.Val)) + 1;
    }
    return Currency(dias);
}

}  // namespace ondrel
