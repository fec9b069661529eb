// The employee's working time for the evaluation: the schedule of a date, the schedule
// assignments with the alternate days off worked out in advance, and the weekly rest days.
#include <algorithm>
#include <cmath>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "time/uApuracaoPontoMirto.h"
#include "time/uApuracaoPontoMirto_Interno.h"
#include "time/uKRH_CAD_TIPOREVEZAMENTODBMGR.h"
#include "time/uQHHorarioDBMGR.h"

namespace ondrel {

namespace {

// Drops the time of day, so every comparison in these methods is between whole days; floor rather
// than truncation keeps a negative value on its own day.
int DataInt(TDateTime d) { return int(std::floor(d.Val)); }

// The assignment in force at a date among rows ordered by their date: the first row at or after
// the date (the last row when every row is earlier), one row back when the date is before that
// row's scale start.
template <class V>
int IndiceVinculo(const std::vector<V>& prRows, TDateTime prData) {
    // -1 is the answer only for no rows; the callers test for it before indexing.
    if (prRows.empty()) return -1;
    const int d = DataInt(prData);
    // With rows dated 10, 20 and 30 and the date 15, the scan stops at the row dated 20. If that
    // row's scale starts on the 18th, line by line the answer steps back to the row dated 10; if
    // it starts on the 12th, the row dated 20 stays. The first row is returned even for a date
    // before its start.
    int i = 0;
    while (i < int(prRows.size()) && DataInt(prRows[size_t(i)].DataCol) < d) ++i;
    if (i == int(prRows.size())) i = int(prRows.size()) - 1;
    if (d < DataInt(prRows[size_t(i)].DataIniEscala) && i > 0) --i;
    return i;
}

// Fills the schedule from a text of times separated by spaces, taken two by two: "08:00 12:00
// 13:00 17:00" gives the periods 08:00-12:00 and 13:00-17:00. A last time without a partner is
// ignored. For a flexible schedule no period is added, only the second time of a pair is decoded,
// and a later pair writes over the same two fields.
void CarregaHorario(TDadosQuadroDiaPonto& prQuadro, int prCodQHH, const std::string& prHorFlexivel,
                    const std::string& prInterVariavel, const std::string& prDescricao) {
    prQuadro.IsHorarioFlex = AnsiUpperCase(Trim(prHorFlexivel)) == AnsiUpperCase("Flexível");
    prQuadro.CodigoHorario = prCodQHH;
    prQuadro.CodHorESocial = prCodQHH;
    prQuadro.IsIntervaloVar = AnsiUpperCase(Trim(prInterVariavel)) == AnsiUpperCase("Variável");
    std::vector<std::string> horas;
    size_t i = 0;
    while (i < prDescricao.size()) {
        while (i < prDescricao.size() && prDescricao[i] == ' ') ++i;
        size_t j = i;
        while (j < prDescricao.size() && prDescricao[j] != ' ') ++j;
        // Five characters keep the hours and minutes, so "08:00:00" is read as "08:00".
        if (j > i) horas.push_back(prDescricao.substr(i, std::min<size_t>(j - i, 5)));
        i = j;
    }
    for (size_t k = 0; k + 1 < horas.size(); k += 2) {
        if (prQuadro.IsHorarioFlex) {
            TTime_QEV::DecodeTime(horas[k + 1], prQuadro.HorasFlex, prQuadro.MinutosFlex);
        } else {
            prQuadro.Periodos.Add(horas[k], horas[k + 1]);
        }
    }
}

}  // namespace

// Gives the caller a new object to own, never null: when no assignment, contract or weekday row
// applies, the fields concerned keep the values they were built with. An intermittent employee is
// answered from the contracts, anyone else from the weekday rows of the assignment in force.
TDadosQuadroDiaPonto* TApuracaoPontoMirto::CarregaDadosQuadro(int prCodEmp, int prCodFun, int, TDateTime prData) {
    auto q = std::make_unique<TDadosQuadroDiaPonto>();
    DAOVincDia_Select(prCodEmp, prCodFun, prData);
    const auto& vinc = FCarga->Vinculos;
    const int iv = IndiceVinculo(vinc, prData);
    const TEstadoCarga::TVinculo* v = iv >= 0 ? &vinc[size_t(iv)] : nullptr;
    q->CodigoQuadro = v ? v->CodQH : 0;
    if (Intermitente()) {
        DAOCalcInterm_Select(prCodEmp, prCodFun, wDataInicialMesAnt, wDataFinal);
        // In year-month-day text, alphabetical order is date order, so the contract's first and
        // last days both count as covered, whatever time of day the values carry.
        const std::string dia = FormatDateTime("yyyymmdd", prData);
        for (const auto& c : FCarga->Contratos) {
            if (FormatDateTime("yyyymmdd", c.Inicio) > dia || FormatDateTime("yyyymmdd", c.Fim) < dia) continue;
            q->CodContrato = c.Codigo;
            int qhh = 0;
            // A contract of this kind carries one schedule for all its days; for the others the
            // schedule is looked up by date, and a date without a row leaves qhh at 0, so no
            // periods are loaded.
            if (c.TipoHorario == 1) {
                qhh = c.CodQHH;
            } else {
                DAOQHDiasInterm_Select(prCodEmp, prCodFun, c.Codigo);
                if (FDAOQHDiasInterm->SearchKey("BDDATADTI", {Variant(DateOf(prData))}))
                    qhh = FDAOQHDiasInterm->FieldByName("BDCODQHH").AsInteger();
            }
            if (qhh != 0) {
                DAOQHHorario_Select(qhh);
                if (!FDAOQHHorario->IsEmpty()) {
                    // The daily schedule's pairs as text, as the weekday rows give them.
                    std::string desc;
                    TSQLMGRDoPool h;
                    h->CommandText("select BDDESCRICAO from SP_KRHF_AGRUPAR_QH where BDCODQHH = " + IntToStr(qhh), 0);
                    if (!h->IsEmpty()) desc = h->FieldByName("BDDESCRICAO").AsString();
                    const int flex = FDAOQHHorario->FieldByName("BDHORFLEXIVEL").AsInteger();
                    const int var = FDAOQHHorario->FieldByName("BDINTERVARIAVEL").AsInteger();
                    // CarregaHorario compares words, as the weekday rows carry them, so the
                    // numeric flags are turned into the same words here.
                    CarregaHorario(*q, qhh, flex == 1 ? "Flexível" : "Fixo", var == 1 ? "Variável" : "Fixo", desc);
                }
            }
            // Set even when no schedule was found, because fTrabalhaNoDia tests this day on its
            // own. The first contract that covers the date ends the search.
            q->DiaDescanso = c.DiaDescanso;
            break;
        }
        return q.release();
    }
    if (!v || v->CodQH == 0) return q.release();
    DAOQHDias_Select(v->CodPQua, v->CodQH);
    // The key joins both codes, and the dot keeps 1 and 23 ("1.23") apart from 12 and 3 ("12.3").
    // ListaDescSemanal builds the same key to reuse these rows, so the two must change together.
    const auto& dias = FCarga->DiasQuadro[IntToStr(v->CodPQua) + "." + IntToStr(v->CodQH)];
    // DayOfWeek counts from 1 for Sunday; the rows count from 0, so Sunday is 0 and Saturday 6.
    const int semana = DayOfWeek(prData) - 1;
    const TEstadoCarga::TDiaQuadro* linha = nullptr;
    for (const auto& d : dias)
        if (d.Dia == semana) linha = &d;
    // A 12x36 rotation can fall on a weekday that has no row, so the first row with a description
    // lends its times. Whether the date is worked at all is settled by the rotation walk in
    // fTrabalhaNoDia.
    if (!linha && CodJornadaToTipoJornada(v->TipoJornada) == tj12x36)
        for (const auto& d : dias)
            if (!Trim(d.Descricao).empty()) {
                linha = &d;
                break;
            }
    if (linha) CarregaHorario(*q, linha->CodQHH, linha->HorFlexivel, linha->InterVariavel, linha->Descricao);
    // The last weekday of each kind wins.
    int comp = -1, dsr = -1;
    for (const auto& d : dias) {
        if (d.TipoDSR == 2) comp = d.Dia;
        if (d.TipoDSR == 1) dsr = d.Dia;
    }
    // Tested against 0 inclusive because Sunday is weekday 0; -1 stands for no such day.
    if (comp >= 0) q->DiaCompensado.Incluir(comp);
    if (dsr >= 0) q->DiaDescansoDSR.Incluir(dsr);
    return q.release();
}

// Appends one entry per assignment, from the one in force at prDataIni to the last that starts by
// prDataFim. Nothing is appended when there are no rows, a case BuscaEscala covers with a default
// entry.
void TApuracaoPontoMirto::ListaEscala(std::vector<TDadosEscalaPonto>& prEscalas, int prCodEmp, int prCodFun,
                                      TDateTime prDataIni, TDateTime prDataFim) {
    DAOVincDia_Select(prCodEmp, prCodFun, prDataFim);
    const auto& vinc = FCarga->Vinculos;
    int i = IndiceVinculo(vinc, prDataIni);
    if (i < 0) return;
    if (DataInt(prDataIni) < DataInt(vinc[size_t(i)].DataInicialEscala) && i > 0) --i;
    for (; i < int(vinc.size()); ++i) {
        const TEstadoCarga::TVinculo& v = vinc[size_t(i)];
        // Stopping at the first late start relies on the rows being in order of start.
        if (DataInt(v.DataIniEscala) > DataInt(prDataFim)) break;
        TDadosEscalaPonto e;
        e.DataInicial = v.DataIniEscala;
        e.Quadro = v.CodQH;
        // Set to the first of the month: an assignment that starts on 17 March is dated 1 March
        // here. BuscaEscala chooses by this field, while DataInicial keeps the real start for the
        // rotation walk.
        e.DataInicialEscala = EncodeDate(YearOf(v.DataIniEscala), MonthOf(v.DataIniEscala), 1);
        e.TemFolgaAlternada = v.FolgasAlternadas;
        e.DataInicioFolgaAlternada = v.DtaInicialFolga;
        if (CodJornadaToTipoJornada(v.TipoJornada) == tj12x36 || v.TipoEscala != 0) {
            e.TipoEscala = espRevezamento;
            e.TipoReveza = v.TipoRevezamento == 1 ? repDias : repHoras;
            TKRH_CAD_TIPOREVEZAMENTOMGR::DiasDoRevezamento(v.TipoRevezamento, v.Trabalha, v.Folga, e.DiasTrab,
                                                           e.DiasFolga);
        } else {
            e.TipoEscala = espNormal;
            e.TipoReveza = repNenhum;
            if (e.TemFolgaAlternada) {
                // Filled from Sunday to Saturday, so the weekdays are in ascending order, which
                // proximo relies on.
                std::vector<int> marcados;
                for (int d = 0; d < 7; ++d)
                    if (v.Marcados[d]) marcados.push_back(d);
                // Must be settled before the search below, which steps back until it meets a
                // marked weekday and would never end without one.
                if (marcados.empty()) {
                    e.TemFolgaAlternada = false;
                    FInconsistencias->Add_Atencao(
                        "A data informada no dado diário do colaborador não é um dia da semana marcado como folga "
                        "alternada no quadro de horário. Não foi localizado nenhum dia marcado como folga alternada e, "
                        "por tanto, será realizado a apuração desconsiderando a folga alternada.");
                    FInconsistencias->Add_Atencao(
                        "Para a apuração a data inicial da folga precisa ser um dia marcado como folga alternada no "
                        "quadro de horário.");
                    FInconsistencias->Execute();
                    // The later assignments are still listed.
                    prEscalas.push_back(e);
                    continue;
                }
                auto marcado = [&](int d) { return std::find(marcados.begin(), marcados.end(), d) != marcados.end(); };
                TDateTime inicio = e.DataInicioFolgaAlternada;
                bool movido = false;
                // With at least one weekday marked, this moves back six days at most.
                while (!marcado(DayOfWeek(inicio) - 1)) {
                    inicio = TDateTime(inicio.Val - 1);
                    movido = true;
                }
                const int n = int(marcados.size());
                // The weekday of the next day off. With one marked it repeats and with two they
                // alternate. With Monday, Wednesday and Friday (1, 3, 5), order 2 goes up and
                // wraps, 3 to 5 and 5 to 1; any other order goes down and wraps, 3 to 1 and 1 to
                // 5.
                auto proximo = [&](int d) {
                    if (n == 1) return marcados[0];
                    if (n == 2) return marcados[0] == d ? marcados[1] : marcados[0];
                    if (v.AlteraOrdemFolga == 2) {
                        for (int m : marcados)
                            if (m > d) return m;
                        return marcados[0];
                    }
                    for (int k = n - 1; k >= 0; --k)
                        if (marcados[size_t(k)] < d) return marcados[size_t(k)];
                    return marcados.back();
                };
                // One marked weekday steps 14 days, every second week. Otherwise p - d + 7 lands
                // on weekday p of the next Sunday-to-Saturday week: from Sunday to Saturday is 13
                // days, from Saturday to Sunday 1. In order 1 with more than two marked, a Sunday
                // is followed by weekday p of its own week, so Saturday comes 6 days later.
                for (TDateTime dia = inicio; DataInt(dia) <= DataInt(prDataFim);) {
                    e.ListaFolgaAlternada.push_back(DateToStr(dia));
                    const int d = DayOfWeek(dia) - 1;
                    const int p = proximo(d);
                    int passo;
                    if (d == 0 && n > 2 && v.AlteraOrdemFolga == 1)
                        passo = p;
                    else
                        passo = n == 1 ? p - d + 14 : p - d + 7;
                    if (passo <= 0) passo += 7;
                    dia = TDateTime(dia.Val + passo);
                }
                if (movido) {
                    FInconsistencias->Add_Atencao(
                        "A data informada no dado diário do colaborador não é um dia da semana marcado como folga "
                        "alternada no quadro de horário. Será utilizado o dia anterior que estiver com essa marcação "
                        "para apuração.");
                    FInconsistencias->Add_Atencao(
                        "Verifique a data informada em relação ao quadro de horário  para que a apuração seja "
                        "realizada corretamente.");
                    FInconsistencias->Execute();
                }
            }
        }
        prEscalas.push_back(e);
    }
}

void TApuracaoPontoMirto::ListaDescSemanal(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                                           TDateTime prDataFim) {
    DAOVincDia_Select(prCodEmp, prCodFun, prDataFim);
    const auto& vinc = FCarga->Vinculos;
    if (vinc.empty()) return;
    // Starts at the newest row and only moves down, since the days are walked backwards. Each day
    // takes the latest row dated on or before it, or the first row when all are later: with rows
    // dated 10 and 20, day 19 uses the first and day 20 the second.
    int i = int(vinc.size()) - 1;
    for (int x = DataInt(prDataFim); x >= DataInt(prDataIni); --x) {
        while (i > 0 && DataInt(vinc[size_t(i)].DataCol) > x) --i;
        const auto& v = vinc[size_t(i)];
        const std::string k = IntToStr(v.CodPQua) + "." + IntToStr(v.CodQH);
        auto it = FCarga->DescansoQuadro.find(k);
        auto linhas = FCarga->DiasQuadro.find(k);
        // The rest weekdays of a schedule are worked out once and kept under its key, from rows
        // already loaded when there are some, else by the query below. An empty result is kept
        // too, so a schedule without rests is not queried again for each day.
        if (it == FCarga->DescansoQuadro.end() && linhas != FCarga->DiasQuadro.end()) {
            // The weekday rows this evaluation already read say the same.
            std::vector<int> dias;
            for (const auto& d : linhas->second)
                if (d.TipoDSR == 1) dias.push_back(d.Dia);
            it = FCarga->DescansoQuadro.emplace(k, dias).first;
        }
        if (it == FCarga->DescansoQuadro.end()) {
            std::vector<int> dias;
            TSQLMGRDoPool q;
            q->CommandText("select DIAS.BDDIASEMQH from KRH_BASE_TQH_DIAS DIAS where (DIAS.BDCODPQUA = " +
                               IntToStr(v.CodPQua) + ")" + " and (DIAS.BDCODQH = " + IntToStr(v.CodQH) + ")" +
                               " and (DIAS.BDTIPODSR = 1)",
                           0);
            for (; !q->Eof(); q->Next()) dias.push_back(q->FieldByName("BDDIASEMQH").AsInteger());
            it = FCarga->DescansoQuadro.emplace(k, dias).first;
        }
        const TDateTime d = TDateTime(double(x));
        const int semana = DayOfWeek(d) - 1;
        if (std::find(it->second.begin(), it->second.end(), semana) != it->second.end())
            prDatas.Add(FormatDateTime("yyyymmdd", d));
    }
}

}  // namespace ondrel
