/*
 * Builds the weeks of a payroll period, counts the rest days each can lose, books absences into
 * them and adds up the rest lost. Execute gathers the data through LeDados and hands it to
 * ExecuteDados, which works on whole day numbers and fills FLista. VerificaData then finds the
 * week of an absence through GetSemanasDSR and raises its totals, which RetornaDSR sums. The weeks
 * have to be built before absences are booked, and building them again discards the earlier
 * bookings.
 */
#include "calc/uClasses_RH.h"

#include <cmath>

#include "calc/uEmpCalc.h"
#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

int Dia(TDateTime prData) { return int(std::floor(prData.Val)); }

// dupIgnore only takes effect on a sorted list, so both settings are needed to keep a date added
// twice only once. RetornaDSR relies on this when it compares the counts of two such lists.
TStringList* NovaListaOrdenada() {
    auto* l = new TStringList();
    l->SetSorted(true);
    l->SetDuplicates(dupIgnore);
    return l;
}

int Inteiro(TDAOFactory* prDAO, const char* prCampo) {
    TField* f = prDAO->FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A schedule row without a working schedule (no daily schedule code, or a negative one).
bool SemHorario(TDAOFactory* prDAO) {
    // Inteiro would not do here: it turns a null into 0, and code 0 counts as a working schedule.
    TField* f = prDAO->FindField("BDCODQHH");
    return !f || f->IsNull() || f->AsInteger() < 0;
}

Currency Cur(double prValor) { return Currency(prValor); }

}  // namespace

// ------------------------------------------------------------------ TSemanasDSR

TSemanasDSR::TSemanasDSR()
    : FDataIni(new TDateTime_QEV(nullptr, 0, tdDataBrasil, DDMMYYYY_SEP)),
      FDataFim(new TDateTime_QEV(nullptr, 0, tdDataBrasil, DDMMYYYY_SEP)),
      FListaDatasDSR(new TStringList()),
      FListaFaltas(NovaListaOrdenada()),
      FListaFaltasIndev(NovaListaOrdenada()),
      FListaFaltasSusp(NovaListaOrdenada()) {}

TSemanasDSR::~TSemanasDSR() {
    delete FDataIni;
    delete FDataFim;
    delete FListaDatasDSR;
    delete FListaFaltas;
    delete FListaFaltasIndev;
    delete FListaFaltasSusp;
}

void TSemanasDSR::AddDatasDSR(TStrings* prLista) {
    if (!prLista) return;
    FListaDatasDSR->AddStrings(*prLista);
    prLista->Clear();
}

// ------------------------------------------------------------------ TListaSemanaDSR

TListaSemanaDSR::TListaSemanaDSR(TEmpCalc* prEmpCalc, TDAOFactory* prDAOFeriados, TDAOFactory* prQuadroHorario,
                                 TDAOFactory* prDAOColVinc, const TDateTime_QEV* prPridia,
                                 const TDateTime_QEV* prUltDia)
    : FDAOEmp(prEmpCalc),
      FDAOFeri(prDAOFeriados),
      FDAOQHDias(prQuadroHorario),
      FDAOColV(prDAOColVinc),
      FPriDia(prPridia),
      FUltDia(prUltDia) {}

TListaSemanaDSR::~TListaSemanaDSR() = default;

// Moves the cursors of the caller's data sets and does not put them back, although the method is
// const. Where the company, schedule, employee or holiday manager is null or inactive, the
// defaults of TDadosSemanaDSR stand.
TDadosSemanaDSR TListaSemanaDSR::LeDados(int prEmp, int prCol, bool prConsideraCidadeTomador,
                                         TSQLMGR* prDAOAlocacoes) const {
    TDadosSemanaDSR d;
    if (FDAOEmp && FDAOEmp->Active()) {
        if (FDAOEmp->Eof() || Inteiro(FDAOEmp, "BDCODEMP") != prEmp)
            FDAOEmp->SearchKey("BDCODEMP", {Variant(prEmp)});
        if (!FDAOEmp->Eof()) {
            d.FechaMes = FDAOEmp->GetFechaMesEmp();
            d.TipoDSR = FDAOEmp->GetTipoDSREmpresa();
            d.CodCid = FDAOEmp->GetCidEmp();
            d.CodUF = FDAOEmp->GetCodUF();
        }
    }

    // The employee's weekday schedule: rest weekday, week start and the Saturday.
    bool temLinhas = false, temSabado = false;
    bool achouDescanso = false, achouInicio = false;
    if (FDAOQHDias && FDAOQHDias->Active() &&
        FDAOQHDias->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)})) {
        // Stops at the first row of another company or employee, so the data set must keep one
        // employee's rows together.
        for (; !FDAOQHDias->Eof() && Inteiro(FDAOQHDias, "BDCODEMP") == prEmp && Inteiro(FDAOQHDias, "BDCODCOL") == prCol;
             FDAOQHDias->Next()) {
            temLinhas = true;
            const int dia = Inteiro(FDAOQHDias, "BDDIASEMQH");
            const int tipoDSR = Inteiro(FDAOQHDias, "BDTIPODSR");
            const bool semHorario = SemHorario(FDAOQHDias);
            // The first fitting row wins. A flexible-hours day can be the rest day, but only a day
            // without a schedule sets the week start, the day after it: Sunday (0) gives 1,
            // Saturday (6) gives (6 + 1) % 7 = 0.
            if (!achouDescanso && tipoDSR != 2 && (semHorario || Inteiro(FDAOQHDias, "BDHORFLEXIVEL") == 1)) {
                d.DiaDescanso = dia;
                achouDescanso = true;
            }
            if (!achouInicio && tipoDSR != 2 && semHorario) {
                d.InicioSemana = (dia + 1) % 7;
                achouInicio = true;
            }
            if (dia == 6 && !temSabado) {
                temSabado = true;
                d.SabadoCompensado = tipoDSR == 2;
                d.SabadoTrabalhado = tipoDSR == 0;
            }
        }
    }
    if (!temLinhas || !temSabado) {
        d.SabadoCompensado = true;
        d.SabadoTrabalhado = false;
    }

    // The union: of the employee row (normally the current one).
    if (FDAOColV && FDAOColV->Active()) {
        if (FDAOColV->Eof() || Inteiro(FDAOColV, "BDCODEMP") != prEmp || Inteiro(FDAOColV, "BDCODCOL") != prCol)
            FDAOColV->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)});
        if (!FDAOColV->Eof() && Inteiro(FDAOColV, "BDCODEMP") == prEmp && Inteiro(FDAOColV, "BDCODCOL") == prCol)
            d.CodSind = Inteiro(FDAOColV, "BDCODSINTRAB");
    }

    if (FDAOFeri && FDAOFeri->Active()) {
        for (FDAOFeri->First(); !FDAOFeri->Eof(); FDAOFeri->Next()) {
            TField* data = FDAOFeri->FindField("BDDATAFER");
            if (!data || data->IsNull()) continue;
            d.Feriados.push_back({data->AsDateTime(), Inteiro(FDAOFeri, "BDCODSINTRAB"), Inteiro(FDAOFeri, "BDCODCID"),
                                  Inteiro(FDAOFeri, "BDCODUF")});
        }
    }

    d.ConsideraCidadeTomador = prConsideraCidadeTomador;
    if (prDAOAlocacoes) {
        // Set even when the list is inactive or has no rows. An empty list makes ExecuteDados fall
        // back to the company's city, while no list at all can leave city holidays out.
        d.TemAlocacoes = true;
        if (prDAOAlocacoes->Active())
            for (prDAOAlocacoes->First(); !prDAOAlocacoes->Eof(); prDAOAlocacoes->Next()) {
                TField* e = prDAOAlocacoes->FindField("BDDATAENTRADA");
                if (!e || e->IsNull()) continue;
                d.Alocacoes.push_back({e->AsDateTime(), Inteiro(prDAOAlocacoes, "BDCODCID")});
            }
    }
    return d;
}

void TListaSemanaDSR::Execute(int prEmp, int prCol, TDateTime_QEV* prDtFaltasIni, TDateTime_QEV* prDtFaltasFim,
                              bool prLancaFaltas, TDateTime prDataRescisao, bool /*prDescansoIndenizado*/,
                              bool prConsideraCidadeTomador, TSQLMGR* prDAOAlocacoes) {
    const TDadosSemanaDSR d = LeDados(prEmp, prCol, prConsideraCidadeTomador, prDAOAlocacoes);
    TDateTime ini, fim;
    ExecuteDados(d, ini, fim, prLancaFaltas, prDataRescisao);
    if (prDtFaltasIni) prDtFaltasIni->SetData(ini);
    if (prDtFaltasFim) prDtFaltasFim->SetData(fim);
}

// Destroys the weeks of an earlier run, so pointers obtained from Semana or GetSemanasDSR are no
// longer valid after this call.
void TListaSemanaDSR::ExecuteDados(const TDadosSemanaDSR& prDados, TDateTime& prDtFaltasIni,
                                   TDateTime& prDtFaltasFim, bool prLancaFaltas, TDateTime prDataRescisao) {
    FLista.clear();
    const int priDia = FPriDia ? Dia(FPriDia->GetData()) : 0;
    const int ultDia = FUltDia ? Dia(FUltDia->GetData()) : 0;
    const int fecha = prDados.FechaMes;
    const bool mesAtual = prDados.TipoDSR == tdeMesAtual;

    // ---- the period
    int iniSemanas, fimSemanas, iniFaltas, fimFaltas;
    // A closing day of 30 or more, or none, makes the period the one given to the constructor.
    // Otherwise, with closing day 20 and a last day in March, fimFaltas is March 20 and the start
    // comes from March 21 put through GetDecMes(1).
    if (fecha >= 30 || fecha <= 0) {
        iniSemanas = iniFaltas = priDia;
        fimSemanas = fimFaltas = ultDia;
    } else {
        Word ano, mes, dd;
        DecodeDate(TDateTime(ultDia), ano, mes, dd);
        const int diasMes = DaysInAMonth(ano, mes);
        // prLancaFaltas carries the weeks on to ultDia, while fimFaltas still stops at the closing
        // day. February with closing day 29 also takes ultDia, as that date exists only in leap
        // years.
        const int fim = (prLancaFaltas || (mes == 2 && fecha >= 29)) ? ultDia : Dia(EncodeDate(ano, mes, fecha));
        int ini;
        // Only February gets here: the closing day is at most 29, so the day after it is missing
        // only from a month of 28 or 29 days, and EncodeDate could not build it.
        if (fecha + 1 > diasMes) {
            ini = priDia - 1;
            fimFaltas = (mes == 2 && fecha > 28) ? fim : Dia(EncodeDate(ano, mes, fecha));
        } else {
            TDateTime_QEV dia(nullptr, double(EncodeDate(ano, mes, fecha + 1)));
            ini = Dia(dia.GetDecMes(1));
            fimFaltas = Dia(EncodeDate(ano, mes, fecha));
        }
        iniSemanas = iniFaltas = ini;
        fimSemanas = fim;
    }
    const int inicioFechamento = iniSemanas;
    const int iniFaltasPeriodo = iniFaltas;
    // When the rest is lost in the following week, the week before the period is needed too, since
    // its absences cost rest inside the period. The loop further down finds a week start only if
    // InicioSemana is between 0 and 6.
    if (!mesAtual) iniSemanas -= 7;
    const int diaInicio = prDados.InicioSemana + 1;   // runtime numbering, Sunday 1
    while (DayOfWeek(TDateTime(iniSemanas)) != diaInicio) --iniSemanas;

    const int rescisao = Dia(prDataRescisao);
    if (rescisao != 0) {
        // The weeks run on to the Sunday on or after the termination: a Wednesday adds four days,
        // a Sunday none. The end of the absence period moves with them.
        int domingo = rescisao;
        while (DayOfWeek(TDateTime(domingo)) != 1) ++domingo;
        fimSemanas = fimFaltas = domingo;
    }
    prDtFaltasIni = TDateTime(iniFaltasPeriodo);
    prDtFaltasFim = TDateTime(fimFaltas);

    // ---- the rest days of a range
    const int diaDescanso = prDados.DiaDescanso >= 0 ? prDados.DiaDescanso + 1 : -1;
    const int diaRescisao = rescisao ? DayOfWeek(TDateTime(rescisao)) : 0;
    // After a termination a rest day still counts when the last week's rest is earned anyway: a
    // Friday termination with Saturday compensated, a Saturday one with Saturday worked.
    auto contaAposRescisao = [&](int prDia) {
        if (rescisao == 0 || prDia <= rescisao) return true;
        return (diaRescisao == 6 && prDados.SabadoCompensado) || (diaRescisao == 7 && prDados.SabadoTrabalhado);
    };
    // The first non-zero code decides alone, in the order union, city, state, so a holiday with
    // both a union and a city is judged by the union. One without codes applies to everybody.
    auto feriadoDoFuncionario = [&](const TFeriadoDSR& f) {
        if (f.CodSind != 0) return f.CodSind == prDados.CodSind;
        if (f.CodCid != 0) {
            if (mesAtual && prDados.ConsideraCidadeTomador) {
                if (!prDados.TemAlocacoes) return false;
                // The allocation in force on the holiday; before the first one, the company's city.
                int cidade = prDados.CodCid;
                // The last match wins, so the vector must be in entry order. With entries on the
                // 1st and the 10th, a holiday on the 5th takes the first city and one on the 12th
                // the second.
                for (const TAlocacaoDSR& a : prDados.Alocacoes)
                    if (Dia(a.Entrada) <= Dia(f.Data)) cidade = a.CodCid != 0 ? a.CodCid : prDados.CodCid;
                return f.CodCid == cidade;
            }
            return f.CodCid == prDados.CodCid;
        }
        if (f.CodUF != 0) return f.CodUF == prDados.CodUF;
        return true;
    };
    TStringList datas;
    // Counts the rest days of a range and adds their dates to datas, which has to be cleared
    // before. A holiday on the rest weekday is passed over because the second loop counts that
    // day: with Sunday rest, a Wednesday holiday makes 2 days, a Sunday holiday 1.
    auto conta = [&](int prIni, int prFim, int& prAntesFecha) {
        int n = 0;
        prAntesFecha = 0;
        for (const TFeriadoDSR& f : prDados.Feriados) {
            const int dia = Dia(f.Data);
            if (dia < prIni || dia > prFim || DayOfWeek(f.Data) == diaDescanso) continue;
            if (!feriadoDoFuncionario(f) || !contaAposRescisao(dia)) continue;
            // Two register rows for one day (a national and a city holiday) are one day of rest.
            const std::string texto = FormatDateTime("dd/mm/yyyy", TDateTime(dia));
            if (datas.IndexOf(texto) >= 0) continue;
            datas.Add(texto);
            ++n;
            if (dia < inicioFechamento) ++prAntesFecha;
        }
        for (int dia = prIni; dia <= prFim; ++dia) {
            if (DayOfWeek(TDateTime(dia)) != diaDescanso || !contaAposRescisao(dia)) continue;
            datas.Add(FormatDateTime("dd/mm/yyyy", TDateTime(dia)));
            ++n;
        }
        return n;
    };

    // ---- the weeks
    int cursor = iniSemanas;
    while (cursor <= fimSemanas) {
        if (DayOfWeek(TDateTime(cursor)) != diaInicio) {
            ++cursor;
            continue;
        }
        int fimSemana = cursor + 6;
        int antes = 0;
        if (mesAtual) {
            if (fimSemana > fimSemanas) fimSemana = fimSemanas;
            datas.Clear();
            const int n = conta(cursor, fimSemana, antes);
            // A week cut short by the end of the period is kept only if it ends on the rest
            // weekday. With Sunday rest and a period ending on Wednesday, absences on the last
            // days find no week.
            if (DayOfWeek(TDateTime(fimSemana)) == diaDescanso) Add(cursor, fimSemana, n, &datas, antes);
        } else {
            if (fimSemana > fimSemanas) {
                ++cursor;
                continue;
            }
            datas.Clear();
            // The rest at stake is that of the next seven days. When these run past the end, the
            // week is still added with 0 days so that its absences can be booked: a week ending on
            // day 14 needs fimSemanas to reach day 21.
            if (fimSemana + 7 > fimSemanas) {
                Add(cursor, fimSemana, 0, &datas, 0);
            } else {
                const int n = conta(fimSemana + 1, fimSemana + 7, antes);
                Add(cursor, fimSemana, n, &datas, 0);
            }
        }
        cursor = fimSemana + 1;
    }
}

void TListaSemanaDSR::Add(TDateTime prDataIni, TDateTime prDataFim, int prDomFer, TStrings* prListaDatasDSR,
                          int prFeriAntesFecha) {
    // A duplicate returns before prListaDatasDSR is touched, so its dates stay with the caller.
    for (const auto& s : FLista)
        if (Dia(s->FDataIni->GetData()) == Dia(prDataIni) && Dia(s->FDataFim->GetData()) == Dia(prDataFim)) return;
    auto s = std::make_unique<TSemanasDSR>();
    s->FDataIni->SetData(double(Dia(prDataIni)));
    s->FDataFim->SetData(double(Dia(prDataFim)));
    s->FTotDomFer = prDomFer;
    s->FTotFerAntesFecha = prFeriAntesFecha;
    s->AddDatasDSR(prListaDatasDSR);
    FLista.push_back(std::move(s));
}

TSemanasDSR* TListaSemanaDSR::GetSemanasDSR(TDateTime prData, bool prIndevida, bool prSuspensao) {
    const int dia = Dia(prData);
    for (const auto& s : FLista) {
        if (dia < Dia(s->FDataIni->GetData()) || dia > Dia(s->FDataFim->GetData())) continue;
        const std::string chave = FormatDateTime("yyyymmdd", TDateTime(dia));
        if (prSuspensao && s->FListaFaltasSusp->IndexOf(chave) < 0)
            s->FListaFaltasSusp->Add(chave);
        else
            s->FListaFaltas->Add(chave);
        if (prIndevida) s->FListaFaltasIndev->Add(chave);
        return s.get();
    }
    return nullptr;
}

// A week moves from no loss to hours or days, and from hours to days, never back. A date outside
// the weeks is ignored without notice. prHorasDiarias and prValorHorasFaltas must share one unit,
// since limita compares them.
void TListaSemanaDSR::VerificaData(Currency prHorasDiarias, TDateTime prDataFalta, Currency prValorHorasFaltas,
                                   TTipoDSRFalta prTipoDSR, TDateTime prDataInicioFechamento, bool prIndevida,
                                   bool prSuspensao) {
    TSemanasDSR* s = GetSemanasDSR(prDataFalta, prIndevida, prSuspensao);
    if (!s) return;
    const Currency d(s->FTotDomFer);
    const Currency h = prHorasDiarias;
    const Currency a = prValorHorasFaltas;
    // Hours past the week's whole rest (D days of H hours) cost the D days instead.
    auto limita = [&] {
        // With D = 2 and H = 8 the limit is 16: hours totalling 17 turn into 2 days, exactly 16
        // stay hours. With D = 0 the hours stay, as converting them would wipe the total.
        const Currency maximo = d * h;
        if (!(s->FTotalDSR > maximo) || !(d > Currency(0))) return;
        s->FTotalDSR = d;
        s->FTipoDSRFalta = tdfDias;
        if (prIndevida && s->FTotalDSRIndev > maximo) s->FTotalDSRIndev = maximo;
        if (prSuspensao && s->FTotalDSRSusp > maximo) s->FTotalDSRSusp = maximo;
    };
    switch (s->FTipoDSRFalta) {
        case tdfNenhuma:
            s->FTipoDSRFalta = prTipoDSR;
            if (prTipoDSR == tdfHoras) {
                s->FTotalDSR += a;
                if (prIndevida) s->FTotalDSRIndev += a;
                // A week's first suspension in hours is the week's suspension total as much as a later one.
                if (prSuspensao) s->FTotalDSRSusp += a;
                limita();
            } else if (prTipoDSR == tdfDias) {
                Currency& total = prSuspensao ? s->FTotalDSRSusp : s->FTotalDSR;
                total += d;
                if (prIndevida) s->FTotalDSRIndev += d;
                // d includes the holidays before the closing start, so an absence before that
                // start takes them off again: 2 rest days with 1 such holiday cost 1.
                if (Dia(prDataFalta) < Dia(prDataInicioFechamento)) {
                    total -= Currency(s->FTotFerAntesFecha);
                    if (prIndevida) s->FTotalDSRIndev -= Currency(s->FTotFerAntesFecha);
                }
            }
            break;
        case tdfHoras:
            if (prTipoDSR == tdfDias) {
                s->FTipoDSRFalta = tdfDias;
                (prSuspensao ? s->FTotalDSRSusp : s->FTotalDSR) = d;
                if (prIndevida) s->FTotalDSRIndev = d;
            } else if (prTipoDSR == tdfHoras) {
                s->FTotalDSR += a;
                if (prIndevida) s->FTotalDSRIndev += a;
                if (prSuspensao) s->FTotalDSRSusp += a;
                limita();
            }
            break;
        // The whole rest is already lost, so the totals stay. GetSemanasDSR has still listed the
        // date, which can change the undue test in RetornaDSR.
        case tdfDias:
            break;
    }
}

void TListaSemanaDSR::RetornaDSR(Currency& prDSRDias, Currency& prDSRHoras, Currency& prDSRDiasIndev,
                                 Currency& prDSRHorasIndev, Currency& prDSRDiasSusp, Currency& prDSRHorasSusps,
                                 bool prRefHorEmp, Currency prHorasDiarias) {
    prDSRDias = prDSRHoras = prDSRDiasIndev = prDSRHorasIndev = prDSRDiasSusp = prDSRHorasSusps = Currency();
    auto valor = [](Currency c) { return Cur(HorasToValor(c.ToDouble(), false)); };
    // Whole minutes (the clock-hour form the hours are booked in) as decimal hours.
    auto minutosEmValor = [&](Currency c) { return valor(InteiroToHoras(c)); };
    for (const auto& s : FLista) {
        const Currency d(s->FTotDomFer);
        if (s->FTipoDSRFalta == tdfDias) {
            // Undue days count only when the undue dates are as many as the absence dates: with
            // two absences and one of them undue, nothing is added to prDSRDiasIndev.
            const bool todasIndevidas =
                s->FListaFaltas->Count() > 0 && s->FListaFaltas->Count() == s->FListaFaltasIndev->Count();
            if (!prRefHorEmp) {
                prDSRDias += s->FTotalDSR;
                prDSRDiasSusp += s->FTotalDSRSusp;
                if (todasIndevidas) prDSRDiasIndev += s->FTotalDSRIndev;
            } else {
                const Currency horas = InteiroToHoras(Cur(ValorToHoras(s->FTotalDSR.ToDouble())));
                prDSRDias += horas > d * prHorasDiarias ? d : valor(s->FTotalDSR);
                prDSRDiasSusp += valor(s->FTotalDSRSusp);
                if (todasIndevidas) prDSRDiasIndev += valor(s->FTotalDSRIndev);
            }
        } else if (s->FTipoDSRFalta == tdfHoras) {
            prDSRHoras += s->FTotalDSR;
            // The week keeps its undue and suspension hours apart from the total.
            if (prRefHorEmp) {
                prDSRHorasIndev += minutosEmValor(s->FTotalDSRIndev);
                prDSRHorasSusps += minutosEmValor(s->FTotalDSRSusp);
            } else {
                prDSRHorasIndev += s->FTotalDSRIndev;
                prDSRHorasSusps += s->FTotalDSRSusp;
            }
        }
    }
}

std::unique_ptr<TStringList> TListaSemanaDSR::ListaDatasDSR(TDateTime prData, bool prZeraDSR) {
    auto lista = std::make_unique<TStringList>();
    const int dia = Dia(prData);
    for (const auto& s : FLista) {
        if (dia < Dia(s->FDataIni->GetData()) || dia > Dia(s->FDataFim->GetData()) || s->FTotDomFer <= 0) continue;
        lista->AddStrings(*s->FListaDatasDSR);
        // A second call for this week then finds nothing. VerificaData and the limit in RetornaDSR
        // would also see 0 rest days, so this belongs after the absences are booked and summed.
        if (prZeraDSR) s->FTotDomFer = 0;
        break;
    }
    return lista;
}

}  // namespace ondrel
