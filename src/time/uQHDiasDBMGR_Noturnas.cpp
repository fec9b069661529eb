// TQHDiasMGR: the night hours of a termination period and the weekly board of a time table.
#include <cmath>
#include <map>
#include <memory>

#include "core/uClasses_RH.h"
#include "core/uUtil_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uTime_QEV.h"
#include "time/uQHDiasDBMGR.h"

namespace ondrel {

namespace {
constexpr double kQHNoturnasReducao = 1.1333333;

// floor, unlike cutting the decimals, keeps the result in 0..1 for negative values too: 1.25 gives
// 0.25 and -0.25 gives 0.75.
double QHNoturnasFrac(double d) { return d - std::floor(d); }

// yyyymm of a date.
int QHNoturnasRef(TDateTime d) { return YearOf(d) * 100 + MonthOf(d); }

// The day prDia of a month, or its last day when the month is shorter.
TDateTime QHNoturnasDiaDoMes(int prAno, int prMes, int prDia) {
    return EncodeDate(prAno, prMes, std::min(prDia, DaysInAMonth(prAno, prMes)));
}

// "hh:mm" of a time of day.
std::string QHQuadroHora(double prHora) {
    // Rounding can reach a full day: 23:59:40 becomes minute 1440, which the remainder turns into
    // 00:00 instead of 24:00.
    const int64_t min = std::llround(QHNoturnasFrac(prHora) * MinsPerDay) % 1440;
    char b[8];
    std::snprintf(b, sizeof b, "%02d:%02d", int(min / 60), int(min % 60));
    return b;
}
}  // namespace

// With a window of 22:00 to 05:00, n1 is 22/24 and n2 is 29/24. A pair from 20:00 to 02:00 of the
// next day starts before n1 and ends before n2, so it counts e - n1, 4 hours. A pair from 23:00 to
// 06:00 counts n2 - s, 6 hours.
double TQHDiasMGR::ParteNoturna(double prInicio, double prFim, double prIniNoturno, double prFimNoturno) {
    const double n1 = prIniNoturno;
    const double n2 = n1 > prFimNoturno ? prFimNoturno + 1 : prFimNoturno;
    const double s = prInicio, e = prFim;
    // n2 is 0 when both window times are 0. Any start is then at or after n1, and the whole pair
    // counts.
    if (s >= n1) return (n2 > e || n2 == 0) ? e - s : n2 - s;
    if (e >= n1) return (n2 > e || n2 == 0) ? e - n1 : n2 - n1;
    // A pair of the morning: from its start to its end or the window's end, whichever comes first.
    if (s > prFimNoturno) return 0;
    // The pair ends before the evening start, so it is measured against the morning end without
    // the added day: 04:00 to 12:00 with a window ending at 05:00 counts 1 hour.
    return std::min(e, prFimNoturno) - s;
}

// Works on whole minutes and drops the seconds. 6 hours 30 minutes are 390 minutes and go to
// HorasToValor as 6.30, hours before the point and minutes after it.
double TQHDiasMGR::ParteNoturnaEmHoras(double prParte) {
    if (prParte == 0) return 0;
    // Rounded to milliseconds before the seconds are cut: 4 hours held as 0.1666... stay 4:00.
    const int64_t ms = std::llround(QHNoturnasFrac(std::fabs(prParte)) * MSecsPerDay) % int64_t(MSecsPerDay);
    const int64_t minutos = ms / 60000;
    return HorasToValor(double(minutos / 60) + double(minutos % 60) / 100.0, true);
}

std::vector<Currency> TQHDiasMGR::GetHorasNoturnas(int prRef) {
    std::vector<Currency> r(4, Currency(0));
    if (IsEmpty()) return r;
    // The employee, closing day, dates and night window are taken from the first row alone, which
    // is why the result must hold a single employee. A null closing day or window time becomes 0.
    First();
    const int emp = FN("BDCODEMP").AsInteger(), col = FN("BDCODCOL").AsInteger();
    const int fechamento = FN("BDFECHAMESEMP").IsNull() ? 0 : FN("BDFECHAMESEMP").AsInteger();
    const TDateTime rescisao = FN("BDDATARESCISAO").AsDateTime();
    const TDateTime admissao = FN("BDDATAADMCOL").IsNull() ? TDateTime(0) : FN("BDDATAADMCOL").AsDateTime();
    const double iniNoturno = FN("BDINIHORANOTST").IsNull() ? 0 : QHNoturnasFrac(FN("BDINIHORANOTST").AsDateTime());
    const double fimNoturno = FN("BDFIMHORANOTST").IsNull() ? 0 : QHNoturnasFrac(FN("BDFIMHORANOTST").AsDateTime());

    const int ano = prRef / 100, mes = prRef % 100;
    const TDateTime priDiaRef = EncodeDate(ano, mes, 1);
    const TDateTime mesAnterior = IncMonth(priDiaRef, -1);
    const int anoAnt = YearOf(mesAnterior), mesAnt = MonthOf(mesAnterior);

    // The absences of the closing period, read once.
    TDateTime priFalta, ultFalta;
    // With closing day 20 and reference 202403 the period runs from 21 February to 20 March.
    // Without a usable closing day it covers the whole previous and reference months. The query
    // uses just the year and month of both ends, so it may bring absences outside the period; the
    // day search below sorts them out.
    if (fechamento >= 1 && fechamento <= 29) {
        priFalta = QHNoturnasDiaDoMes(anoAnt, mesAnt, fechamento) + 1;
        ultFalta = QHNoturnasDiaDoMes(ano, mes, fechamento);
    } else {
        priFalta = mesAnterior;
        ultFalta = EncodeDate(ano, mes, DaysInAMonth(ano, mes));
    }
    std::unique_ptr<TSQLMGR> faltas(TSQLMGR::CreateMgr(nullptr));
    faltas->CommandText("select * from KRH_EMP_TFALTAS_ITENS where BDREFFAL >= " + IntToStr(QHNoturnasRef(priFalta)) +
                        " and BDREFFAL <= " + IntToStr(QHNoturnasRef(ultFalta)) + " and BDCODEMP = " + IntToStr(emp) +
                        " and BDCODCOL = " + IntToStr(col) + " order by BDCODEMP,BDCODCOL,BDTIPODSRFAL,BDDATAFAL");

    // The pairs of each weekday.
    std::map<int, std::unique_ptr<TDSemRH>> semana;
    // Walks the manager's own rows and leaves its cursor at the end. Null, 0 and the -1 put in by
    // the statement's coalesce all mean no schedule, so those days get no entry in the map.
    for (First(); !Eof(); Next()) {
        if (FN("BDCODQHH").IsNull() || FN("BDCODQHH").AsInteger() <= 0) continue;
        const int dia = FN("BDDIASEMQH").AsInteger();
        auto& d = semana[dia];
        if (!d) d = std::make_unique<TDSemRH>(dia, TDateTime(0));
        d->Add(FN("BDCODQHHS").AsInteger(), QHNoturnasFrac(FN("BDQHHSENT").AsDateTime()),
               QHNoturnasFrac(FN("BDQHHSSAI").AsDateTime()));
    }
    double noturnas[7] = {0, 0, 0, 0, 0, 0, 0};
    int faltasDia[7] = {0, 0, 0, 0, 0, 0, 0};
    for (auto& [dia, d] : semana) {
        // The weekday indexes arrays of seven, so a number outside 0..6 must not get through.
        if (dia < 0 || dia > 6) continue;
        // Add received bare times of day, while ParteNoturna expects hours past midnight as +1.
        // Ordena therefore has to run before the items are read.
        d->Ordena();
        for (int i = 0; i < d->Count(); ++i) {
            const TItemDSemRH* item = d->GetItem(i);
            // Each pair is cut to minutes and converted on its own before it is added, so summing
            // the day fractions first could give a slightly different total.
            noturnas[dia] += ParteNoturnaEmHoras(ParteNoturna(item->FHoraIni, item->FHoraFim, iniNoturno, fimNoturno));
        }
    }

    // The days of absence of the termination period.
    TDateTime inicio = priDiaRef;
    // Closing day 20 starts the count on the 21st of the previous month. When the day after
    // closing already falls in the reference month, as with 28 in a February of 28 days, the count
    // starts on the 1st. Other closing days, and none, start there too.
    if (fechamento >= 1 && fechamento <= 28) {
        const TDateTime depoisFechamento = QHNoturnasDiaDoMes(anoAnt, mesAnt, fechamento) + 1;
        inicio = MonthOf(depoisFechamento) == mesAnt ? depoisFechamento : priDiaRef;
    }
    // An employee admitted in the reference month is counted from the admission on; a null
    // admission was read as 0 and changes nothing.
    if (admissao.Val != 0 && QHNoturnasRef(admissao) == prRef && admissao > inicio) inicio = admissao;
    auto temFaltaDia = [&](TDateTime prDia) {
        if (!faltas->SearchKey("BDCODEMP;BDCODCOL;BDDATAFAL", {Variant(emp), Variant(col), Variant(prDia)}))
            return false;
        // The search stops at a first absence of the day, and the loop goes on through that day's
        // rows until one has BDTIPODESCFAL equal to 0; a null there doesn't count. Because the
        // answer is yes or no, two absences on one day count as one.
        for (; !faltas->Eof(); faltas->Next()) {
            if (faltas->FN("BDCODEMP").AsInteger() != emp || faltas->FN("BDCODCOL").AsInteger() != col ||
                std::floor(faltas->FN("BDDATAFAL").AsDateTime()) != std::floor(prDia.Val))
                return false;
            if (!faltas->FN("BDTIPODESCFAL").IsNull() && faltas->FN("BDTIPODESCFAL").AsInteger() == 0) return true;
        }
        return false;
    };
    // The termination day itself is included. DayOfWeek runs from 1 for Sunday, so taking 1 off
    // gives the weekday numbers of BDDIASEMQH.
    for (TDateTime dia = inicio; dia.Val <= rescisao.Val; dia = dia + 1)
        if (temFaltaDia(dia)) ++faltasDia[DayOfWeek(dia) - 1];

    double perdidas = 0, semanais = 0;
    for (int d = 0; d < 7; ++d) {
        // Two absent Mondays with 6 night hours each lose 12 hours, while the weekly total takes
        // Monday's 6 once.
        perdidas += faltasDia[d] * noturnas[d];
        semanais += noturnas[d];
    }
    r[2] = Currency(perdidas);
    r[3] = Currency(semanais);
    // The reduced hours are worked out from the stored clock hours, not from the raw sums, so each
    // pair of results agrees: 12 hours give about 13.6.
    r[0] = Currency(r[2].ToDouble() * kQHNoturnasReducao);
    r[1] = Currency(r[3].ToDouble() * kQHNoturnasReducao);
    return r;
}

void TQHDiasMGR::SelectHorariosDiariosQuadro(int prCODPQUA, int prCODQH, bool prHoraNoturnaReduzida, int prDiaSemQH,
                                             bool prTotalizarSem) {
    // The reads run on a record object of the suite's currency table, freed at the end.
    std::unique_ptr<TDAOFactory> leitura(
        new TDAOFactory(Owner(), "dmQEVConsulta", "tbTMOE", "MOEDAS_TMOE", dtFireBird, tpTable));
    // Counts the pairs of each schedule on each weekday and takes the largest: two on Monday and
    // one on Saturday give 2. It looks at the whole time table even when prDiaSemQH asks for one
    // weekday, so the number of columns doesn't depend on that choice.
    leitura->CommandText("select Max(W.BDTOTAIS) BDTOT from ( select count(*) BDTOTAIS from KRH_BASE_TQH_HORAS X, "
                         "KRH_BASE_TQH_DIAS Y where X.BDCODQHH = Y.BDCODQHH and Y.BDCODQH = " + IntToStr(prCODQH) +
                         " and Y.BDCODPQUA = " + IntToStr(prCODPQUA) + " group by X.BDCODQHH, Y.BDDIASEMQH  ) W ");
    const int pares = leitura->IsEmpty() || leitura->FN("BDTOT").IsNull() ? 0 : leitura->FN("BDTOT").AsInteger();

    // This statement serves for its columns: "first 0" returns no row, and the casts of null fix
    // the types of fields that are filled by hand below. Two pairs add BDQHHSENT1, BDQHHSSAI1,
    // BDQHHSENT2 and BDQHHSSAI2.
    std::string forma = "select first 0 BDCODPQUA, BDCODQH, BDCODQHH, cast(BDDIASEMQH as integer) bdDIASEMQH, "
                        "cast(null as varchar(15)) BDDESCSEMANA, cast(BDTIPODSR as integer) BDTIPODSR, "
                        "cast(null as boolean) bdfolgaalternada, cast(null as boolean) bddomingo, "
                        "cast(null as boolean) bdsegunda, cast(null as boolean) bdterca, cast(null as boolean) bdquarta, "
                        "cast(null as boolean) bdquinta, cast(null as boolean) bdsexta, cast(null as boolean) bdsabado, "
                        "cast(null as integer) BDALTERAORDEMFOLGA";
    for (int i = 1; i <= pares; ++i)
        forma += ", cast(null as time) BDQHHSENT" + IntToStr(i) + ", cast(null as time) BDQHHSSAI" + IntToStr(i);
    forma += ", cast(null as varchar(5)) BDQTDHORAS from KRH_BASE_TQH_DIAS where BDCODQH is null";
    CommandTextInMemory(forma);
    // The empty board is already open by now, so a time table without pairs still gives the caller
    // its columns, but no rows and no total.
    if (pares == 0) return;

    // Reuses the reading object, which discards the count read above. The order by weekday is
    // required, because the loop recognises a new day by the change from the previous row.
    leitura->CommandText(
        "select TQH.BDCODPQUA, TQH.BDCODQH, TQH.BDDIASEMQH, TQH.BDCODQHH, QHHOR.BDDESQHH, QHHORAS.BDQHHSENT, "
        "QHHORAS.BDQHHSSAI, Coalesce(TQH.BDTIPODSR, 0) BDTIPODSR, QHHORAS.BDINTERVALO, QHHORAS.BDHORAFLEX, "
        "QH.BDDESCESOCIAL, QHHOR.BDHORFLEXIVEL, QHHORAS.BDCODQHHS, coalesce(QH.BDQUADROFLEXIVEL, 'FALSE') "
        "BDQUADROFLEXIVEL, coalesce(QH.BDFOLGASALTERNADAS, 'FALSE') BDFOLGASALTERNADAS, coalesce(QH.BDDOMINGOFA, "
        "'FALSE') BDDOMINGOFA, coalesce(QH.BDSEGUNDAFA, 'FALSE') BDSEGUNDAFA, coalesce(QH.BDTERCAFA, 'FALSE') "
        "BDTERCAFA, coalesce(QH.BDQUARTAFA, 'FALSE') BDQUARTAFA, coalesce(QH.BDQUINTAFA, 'FALSE') BDQUINTAFA, "
        "coalesce(QH.BDSEXTAFA, 'FALSE') BDSEXTAFA, coalesce(QH.BDSABADOFA, 'FALSE') BDSABADOFA, "
        "coalesce(QH.BDALTERAORDEMFOLGA, 0) BDALTERAORDEMFOLGA from KRH_BASE_TQH_DIAS TQH left join "
        "KRH_BASE_TQH_HORARIO QHHOR on (QHHOR.BDCODQHH = TQH.BDCODQHH) left join KRH_BASE_TQH_HORAS QHHORAS on "
        "(QHHORAS.BDCODQHH = TQH.BDCODQHH) left join KRH_BASE_TQH QH on (QH.BDCODPQUA = TQH.BDCODPQUA and "
        "QH.BDCODQH = TQH.BDCODQH) where TQH.BDCODPQUA = " + IntToStr(prCODPQUA) + " and TQH.BDCODQH = " +
        IntToStr(prCODQH) + (prDiaSemQH >= 0 ? " AND TQH.BDDIASEMQH = " + IntToStr(prDiaSemQH) : std::string()) +
        " order by TQH.BDDIASEMQH, TQH.BDCODQHH ");

    std::vector<std::string> horasDia, horasSemana;
    bool pendente = false, flexivel = false;
    // Completes the open board row with the day's hours and posts it; without an open row it does
    // nothing. On a flexible board the hours are the last text gathered, which comes from
    // BDHORAFLEX; otherwise they are summed from the start and end texts.
    auto fechaDia = [&]() {
        if (!pendente) return;
        const std::string qtd = flexivel ? (horasDia.empty() ? std::string() : horasDia.back())
                                         : TTime_QEV::SomaHorasIntervalo(horasDia, prHoraNoturnaReduzida);
        FN("BDQTDHORAS").SetAsString(qtd);
        horasSemana.push_back(qtd);
        Post();
        pendente = false;
    };
    auto bandeira = [&](const char* c) { return leitura->FN(c).AsString() == "TRUE"; };
    int diaAtual = -1, par = 0;
    for (leitura->First(); !leitura->Eof(); leitura->Next()) {
        const int dia = leitura->FN("BDDIASEMQH").AsInteger();
        if (dia == diaAtual && pendente) {
            if (State() != dsInsert && State() != dsEdit) Edit();
            ++par;
        } else {
            // The previous day must be closed before horasDia is cleared and flexivel is read
            // again, since its total depends on both.
            fechaDia();
            Append();
            diaAtual = dia;
            par = 1;
            horasDia.clear();
        }
        flexivel = bandeira("BDQUADROFLEXIVEL");
        FN("BDCODPQUA").SetAsInteger(leitura->FN("BDCODPQUA").AsInteger());
        FN("BDCODQH").SetAsInteger(leitura->FN("BDCODQH").AsInteger());
        if (leitura->FN("BDCODQHH").IsNull()) FN("BDCODQHH").Clear();
        else FN("BDCODQHH").SetAsInteger(leitura->FN("BDCODQHH").AsInteger());
        FN("BDDIASEMQH").SetAsInteger(dia);
        FN("BDTIPODSR").SetAsInteger(leitura->FN("BDTIPODSR").AsInteger());
        FN("BDFOLGAALTERNADA").SetAsBoolean(bandeira("BDFOLGASALTERNADAS"));
        FN("BDDOMINGO").SetAsBoolean(bandeira("BDDOMINGOFA"));
        FN("BDSEGUNDA").SetAsBoolean(bandeira("BDSEGUNDAFA"));
        FN("BDTERCA").SetAsBoolean(bandeira("BDTERCAFA"));
        FN("BDQUARTA").SetAsBoolean(bandeira("BDQUARTAFA"));
        FN("BDQUINTA").SetAsBoolean(bandeira("BDQUINTAFA"));
        FN("BDSEXTA").SetAsBoolean(bandeira("BDSEXTAFA"));
        FN("BDSABADO").SetAsBoolean(bandeira("BDSABADOFA"));
        FN("BDALTERAORDEMFOLGA").SetAsInteger(leitura->FN("BDALTERAORDEMFOLGA").AsInteger());
        FN("BDDESCSEMANA").SetAsString(DiaSemanaTexto(dia));
        pendente = true;
        const std::string ent = "BDQHHSENT" + IntToStr(par), sai = "BDQHHSSAI" + IntToStr(par);
        // A weekday can have more rows than there are pair columns, for instance with two
        // schedules on the same day. The surplus pairs are left out, but the row is already marked
        // as pending and will still be posted.
        if (!TemCampo(ent)) continue;
        // On a flexible board the start column shows the interval and the end column the flexible
        // hours, so the day's last text is the one fechaDia needs.
        const char* cEnt = flexivel ? "BDINTERVALO" : "BDQHHSENT";
        const char* cSai = flexivel ? "BDHORAFLEX" : "BDQHHSSAI";
        // A day off has neither value, so its cells stay null and add nothing to the day. If just
        // one is missing, it is taken as 00:00.
        if (leitura->FN(cEnt).IsNull() && leitura->FN(cSai).IsNull()) continue;
        const double hEnt = leitura->FN(cEnt).IsNull() ? 0 : leitura->FN(cEnt).AsDateTime().Val;
        const double hSai = leitura->FN(cSai).IsNull() ? 0 : leitura->FN(cSai).AsDateTime().Val;
        FN(ent).SetAsDateTime(QHNoturnasFrac(hEnt));
        FN(sai).SetAsDateTime(QHNoturnasFrac(hSai));
        horasDia.push_back(QHQuadroHora(hEnt));
        horasDia.push_back(QHQuadroHora(hSai));
    }
    // No further row follows the last weekday to close it, so it is posted here.
    fechaDia();
    // The total row sets just the weekday number and the hours. 99 lies beyond the real weekdays
    // 0..6, which lets a reader tell it from a day.
    if (prTotalizarSem && !horasSemana.empty()) {
        Append();
        FN("BDDIASEMQH").SetAsInteger(99);
        FN("BDQTDHORAS").SetAsString(TTime_QEV::SomaHoras(horasSemana));
        Post();
    }
    First();
}

}  // namespace ondrel
