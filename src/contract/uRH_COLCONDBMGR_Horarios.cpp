// An employee's working schedule as Portuguese text, for employment documents, the registration
// form and reports: per-day texts with a one-line summary, the contract descriptions of kinds 0 to
// 9 (built for a whole company at once and kept in the manager), one pair's entry or exit, the
// total hours and the weekly rest days.
//
// A schedule is read from the employee's latest function and schedule row (KRH_EMP_TCOL_VINCDIA),
// the time table it names (KRH_BASE_TQH), its weekday rows (KRH_BASE_TQH_DIAS: weekday 0 Sunday to
// 6 Saturday, the daily schedule, the rest type 0 working, 1 weekly rest, 2 compensated) and the
// entry and exit pairs of each daily schedule (KRH_BASE_TQH_HORAS).
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uTime_QEV.h"

namespace ondrel {

namespace {

// The name tables here share one index, 0 for Sunday to 6 for Saturday, which is the value stored
// in BDDIASEMQH.
const char* const kDiaLongoHorarios[7] = {"Domingo",     "Segunda-feira", "Terça-feira", "Quarta-feira",
                                          "Quinta-feira", "Sexta-feira",   "Sábado"};
const char* const kDiaCurtoHorarios[7] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
// Labels of kinds 1 and 5, with colon and blank included, since they are put directly in front of
// the day's text.
const char* const kRotuloHorarios[7] = {"Domingo: ", "Segunda: ", "Terça: ", "Quarta: ",
                                        "Quinta: ",  "Sexta: ",   "Sábado: "};
const char* const kPluralHorarios[7] = {"Domingos", "Segundas", "Terças", "Quartas", "Quintas", "Sextas", "Sábados"};
// Starts with a blank because it follows a time directly. RegraLinha removes it by exact match
// before adding another pair, so both uses must share this constant.
const char* const kSufixoRevezamento = " folgas conforme escala de revezamento.";

// An index outside 0 to 5 reads as Saturday, so the table is not indexed out of bounds.
std::string DiaLongoHorarios(int d) { return (d >= 0 && d <= 5) ? kDiaLongoHorarios[d] : kDiaLongoHorarios[6]; }

// The employee's schedule rows: latest link row, its time table, weekday rows and pairs (inner
// or left joined). prOnde restricts the link rows (company, and employee when given).
std::string FromHorarios(const std::string& prOnde, bool prParesOpcionais) {
    // The newest link row is taken without any date limit, so a row dated in the future counts as
    // well. Outer-joined pairs keep weekdays that have no hours, which callers need to recognise
    // rest days; the inner join leaves just the days with hours. Callers rely on the aliases
    // VW_VINCDIA, tqh, tqh_dias and tqh_horas.
    return " from (select X.BDCODEMP, X.BDCODCOL, MAX(X.BDDATACOL) BDDATACOL from KRH_EMP_TCOL_VINCDIA X where " +
           prOnde +
           " group by X.BDCODEMP, X.BDCODCOL) COLVINC"
           " join KRH_EMP_TCOL_VINCDIA VW_VINCDIA on (VW_VINCDIA.BDCODEMP = COLVINC.BDCODEMP and "
           "VW_VINCDIA.BDCODCOL = COLVINC.BDCODCOL and VW_VINCDIA.BDDATACOL = COLVINC.BDDATACOL)"
           " join KRH_BASE_TQH tqh on (tqh.BDCODPQUA = VW_VINCDIA.BDCODPQUA and tqh.BDCODQH = VW_VINCDIA.BDCODQH)"
           " join KRH_BASE_TQH_DIAS tqh_dias on (tqh_dias.BDCODPQUA = tqh.BDCODPQUA and tqh_dias.BDCODQH = "
           "tqh.BDCODQH)" +
           std::string(prParesOpcionais ? " left outer join" : " join") +
           " KRH_BASE_TQH_HORAS tqh_horas on (tqh_horas.BDCODQHH = tqh_dias.BDCODQHH)";
}

std::string OndeColHorarios(int prEmp, int prCol) {
    // Uses the alias X because the condition goes inside the subselect that finds the latest row.
    return "X.BDCODEMP = " + IntToStr(prEmp) + " and X.BDCODCOL = " + IntToStr(prCol);
}

// "hh:mm" of a time column: its first five characters; empty when null.
std::string Hora5Horarios(TField* f) {
    // A column absent from the query gives an empty text as well; "08:00:00" gives "08:00".
    if (!f || f->IsNull()) return "";
    return f->AsString().substr(0, 5);
}

// Flags are stored as text: "true" with any case or surrounding blanks counts, and a null or
// missing column is false.
bool VerdadeHorarios(TField* f) { return f && UpperCase(Trim(f->AsString())) == "TRUE"; }

std::string RemoveTodosHorarios(const std::string& s, const std::string& prDe) {
    return StringReplace(s, prDe, "", rfReplaceAll);
}

}  // namespace

// ------------------------------------------------------------------ per-day texts and summary

void TRH_COLCONMGR::GetHorarios(int prCODEMP, int prCODCOL, std::array<std::string, 7>& prSemHor,
                                std::string& prHorRed, bool prDestacaDSR, bool prDescQHCompleto) {
    // Two queries run one after the other on this manager: the first, limited to days with hours,
    // feeds the summary prHorRed, and the second, which keeps rest days, feeds prSemHor. Both
    // replace the manager's current rows, so a caller walking a result must hold it in another
    // dataset.
    for (auto& s : prSemHor) s.clear();
    const std::string wOnde = OndeColHorarios(prCODEMP, prCODCOL);
    // The group by removes repeated pairs, and the order delivers each weekday's pairs in
    // sequence, which the concatenation below depends on.
    CommandText("select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
                "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh.BDDESCQH, VW_VINCDIA.bdtipoescala, "
                "VW_VINCDIA.bdcodrevezamento, VW_VINCDIA.bddatainicialescala, tqh.BDFOLGASALTERNADAS" +
                    FromHorarios(wOnde, false) +
                    " group by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
                    "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh.BDDESCQH, VW_VINCDIA.bdtipoescala, "
                    "VW_VINCDIA.bdcodrevezamento, VW_VINCDIA.bddatainicialescala, tqh.BDFOLGASALTERNADAS"
                    " order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
                    "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI",
                0);
    // Serves the summary only; the texts handed back in prSemHor are built separately from the
    // second query.
    std::array<std::string, 7> dias;
    prHorRed.clear();
    // These keep their defaults when the employee has no schedule rows, and the summary then
    // follows the fixed-scale path.
    int escala = 0;
    bool folgasAlternadas = false;
    {
        // The block ends the life of these pointers with the first query; the second one looks up
        // its own fields.
        TField* fDia = FindField("BDDIASEMQH");
        TField* fEnt = FindField("BDQHHSENT");
        TField* fSai = FindField("BDQHHSSAI");
        TField* fDesc = FindField("BDDESCQH");
        TField* fEsc = FindField("BDTIPOESCALA");
        TField* fAlt = FindField("BDFOLGASALTERNADAS");
        for (First(); !Eof(); Next()) {
            escala = fEsc->AsInteger();
            folgasAlternadas = VerdadeHorarios(fAlt);
            const int d = fDia->AsInteger();
            // A weekday outside 0 to 6 would index past the arrays.
            if (d < 0 || d > 6) continue;
            // Two pairs become "08:00 às 12:00 - 13:00 às 18:00", the form pSeparaHoras takes
            // apart for the registration form.
            if (!dias[d].empty()) dias[d] += " - ";
            dias[d] += Hora5Horarios(fEnt) + " às " + Hora5Horarios(fSai);
            // With the full description asked for, the time table's own text is the summary and
            // the day groups below add nothing to it.
            if (prDescQHCompleto) prHorRed = fDesc->AsString();
            // Overwritten on each row, so the text of the last weekday read, with all its pairs,
            // is the one that stays.
            if (escala == 1 && !prDescQHCompleto)
                prHorRed = "Horário diário: " + dias[d] + ". Folga conforme escala de revezamento";
        }
    }
    // Consecutive days of equal text make one group: "Segunda-feira a Sexta-feira <text>".
    auto fecha = [&](int prPrimeiro, int prUltimo, const std::string& prTexto) {
        // Days without hours have an empty text and are left out of the summary.
        if (prTexto.empty() || prDescQHCompleto) return;
        if (!prHorRed.empty()) prHorRed += ". ";
        prHorRed += DiaLongoHorarios(prPrimeiro);
        // A group of one day shows its name alone, without the "a" range.
        if (prUltimo > prPrimeiro) prHorRed += " a " + DiaLongoHorarios(prUltimo);
        prHorRed += " " + prTexto;
    };
    // Monday to Thursday "08:00 às 18:00" and Friday "08:00 às 17:00" give "Segunda-feira a
    // Quinta-feira 08:00 às 18:00. Sexta-feira 08:00 às 17:00". The group of Thursday closes when
    // Friday differs, and that of Friday when the empty Saturday differs.
    std::string atual;
    int primeiro = 0, ultimo = 0;
    for (int i = 0; i < 7; ++i) {
        // An empty current text means no group is open, as at the start or after a rest day, so
        // there is nothing to close.
        if (atual.empty()) {
            atual = dias[i];
            primeiro = ultimo = i;
        } else if (atual != dias[i]) {
            fecha(primeiro, ultimo, atual);
            atual = dias[i];
            primeiro = ultimo = i;
        } else {
            ultimo = i;
        }
    }
    // On a rotating scale the group still open at the end is not added, so seven equal days leave
    // just the daily line.
    if (escala == 1) {
        prHorRed += ". ";
    } else if (!prDescQHCompleto) {
        // A group still open here reaches Saturday, since any change would have closed it inside
        // the loop; hence the fixed 6. If Saturday has no hours the text is empty and nothing is
        // added.
        fecha(primeiro, 6, atual);
        prHorRed += ". ";
    }
    if (folgasAlternadas && !prDescQHCompleto) prHorRed += " Folga alternada.";

    // Repeats the read with optional pairs, adding the daily schedule code and the rest type, so
    // that days without hours also return a row.
    CommandText("select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
                "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh.BDDESCQH, VW_VINCDIA.bdtipoescala, "
                "VW_VINCDIA.bdcodrevezamento, VW_VINCDIA.bddatainicialescala, tqh.BDFOLGASALTERNADAS, tqh.bdcodqh, "
                "tqh_dias.bdcodqhh, tqh_dias.bdtipodsr" +
                    FromHorarios(wOnde, true) +
                    " order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
                    "tqh_horas.BDQHHSENT, VW_VINCDIA.bdtipoescala, VW_VINCDIA.bdcodrevezamento, "
                    "VW_VINCDIA.bddatainicialescala",
                0);
    // Looked up again because the new query replaced the result the earlier pointers belonged to.
    TField* fDia = FindField("BDDIASEMQH");
    TField* fEnt = FindField("BDQHHSENT");
    TField* fSai = FindField("BDQHHSSAI");
    TField* fQhh = FindField("BDCODQHH");
    TField* fDsr = FindField("BDTIPODSR");
    for (First(); !Eof(); Next()) {
        const int d = fDia->AsInteger();
        if (d < 0 || d > 6) continue;
        // No daily schedule means a day without work. Its text stays empty unless the marks were
        // asked for; GetRelatorioRegistroColaborador uses that emptiness to list the rest days.
        if (fQhh->AsInteger() == 0) {
            if (prDestacaDSR) {
                if (fDsr->AsInteger() == 1) prSemHor[d] = "Descanso semanal";
                else if (fDsr->AsInteger() == 2) prSemHor[d] = "Compensado";
            }
            // Skips the pair text, which would otherwise add a lone " às " to the day.
            continue;
        }
        if (!prSemHor[d].empty()) prSemHor[d] += " - ";
        prSemHor[d] += Hora5Horarios(fEnt) + " às " + Hora5Horarios(fSai);
    }
}

// ------------------------------------------------------------------ contract descriptions

namespace {

// One row of a company's schedule query, read once into memory.
struct TLinhaHorarios {
    // For kind 0 the query has no weekday, daily schedule or rest type, so those members keep
    // their zeros.
    int Emp = 0, Col = 0, Dia = 0, Seq = 0, CodQhh = 0, TipoDsr = 0, Escala = 0;
    std::string Ent, Sai, DescQh;
    bool FolgasAlternadas = false;
    // One flag per weekday, Sunday first, telling which days off alternate; the order matches the
    // column list used when loading.
    std::array<bool, 7> FA{};
};

// "hh:mm" of a time column for the contract descriptions: its text without the seconds.
std::string HoraSemSegundosHorarios(TField* f) {
    // Cuts the last three characters, so "08:00:00" becomes "08:00"; a text shorter than three
    // gives an empty result.
    if (!f || f->IsNull()) return "";
    std::string s = f->AsString();
    return s.size() >= 3 ? s.substr(0, s.size() - 3) : "";
}

// The flagged alternating days off: " aos Domingos e Sábados", " as Segundas, Quartas e Sextas".
std::string DescricaoFolgasHorarios(const std::array<bool, 7>& prFA) {
    // The text begins with a blank because it is joined to "folgas alternadas". With no day
    // flagged it is empty, and those words stand alone.
    std::vector<int> dias;
    for (int d = 0; d < 7; ++d)
        if (prFA[d]) dias.push_back(d);
    if (dias.empty()) return "";
    // The article follows the gender of the first flagged day: Sunday and Saturday are masculine
    // in Portuguese, the other days feminine.
    std::string s = std::string(" ") + ((dias[0] == 0 || dias[0] == 6) ? "aos" : "as") + " ";
    for (size_t i = 0; i < dias.size(); ++i) {
        // Commas separate the days and " e " goes before the last one; a single day gets neither.
        if (i > 0) s += (i + 1 == dias.size()) ? " e " : ", ";
        s += kPluralHorarios[dias[i]];
    }
    return s;
}

// The listed days in week order: from the first weekday not listed round to the one before it.
// A week of seven listed days has no such weekday; it reads from Sunday to Saturday.
std::vector<int> OrdemSemanaHorarios(const std::vector<int>& prDias) {
    // Lets a run of days cross the week's end. With only Friday missing, the start is 5 and the
    // order 6, 0, 1, 2, 3, 4, which reads "Sábado à Quinta"; for Monday to Friday the start is 0
    // and the order 1 to 5.
    std::array<bool, 7> marcado{};
    for (int d : prDias)
        if (d >= 0 && d <= 6) marcado[d] = true;
    int inicio = -1;
    for (int d = 0; d < 7 && inicio < 0; ++d)
        if (!marcado[d]) inicio = d;
    if (inicio < 0) return {0, 1, 2, 3, 4, 5, 6};
    std::vector<int> r;
    for (int d = inicio; d < 7; ++d)
        if (marcado[d]) r.push_back(d);
    for (int d = 0; d < inicio; ++d)
        if (marcado[d]) r.push_back(d);
    return r;
}

// Minutes of the break of a day text with two pairs: from the first exit to the second entry,
// the entry on the next day when it comes before the exit (a night schedule).
int IntervaloHorarios(const std::string& prTexto) {
    // Scans for the digit pattern instead of fixed positions, because the separators between times
    // vary. "08:00 às 12:00 e das 13:00 às 18:00" yields four times, and the break from 12:00 to
    // 13:00 is 60 minutes.
    std::vector<std::string> horas;
    for (size_t i = 0; i + 5 <= prTexto.size(); ++i) {
        const std::string h = prTexto.substr(i, 5);
        // The casts are needed because isdigit is undefined for negative values, and the bytes of
        // "à" can be negative in a plain char.
        if (isdigit((unsigned char)h[0]) && isdigit((unsigned char)h[1]) && h[2] == ':' &&
            isdigit((unsigned char)h[3]) && isdigit((unsigned char)h[4])) {
            horas.push_back(h);
            // Together with the loop's own step this moves past the five characters just matched.
            i += 4;
        }
    }
    // A single pair has only two times and therefore no break. With three or more pairs just the
    // first break is measured.
    if (horas.size() < 3) return 0;
    return TTime_QEV::MinutesBetween(horas[1], horas[2], true);
}

std::string IntervaloTextoHorarios(int prMinutos) {
    return ", com " + IntToStr(prMinutos) + " minutos de intervalo para repouso e alimentação";
}

// The text of one employee for a kind, from its rows (in the query's order).
class TDescricaoHorarios {
public:
    // One object describes one employee: the day texts pile up in FDias, so using it again would
    // mix two schedules. The weekday runs from 1 for Sunday to 7 for Saturday, and a value outside
    // that range asks for the whole week.
    TDescricaoHorarios(int prTipo, int prDiaSemana) : FTipo(prTipo), FDiaSemana(prDiaSemana) {}

    // Needs at least one row. Other kinds than 0 first gather every row into the day texts, then
    // compose the result; the last row supplies the scale and the alternating days off, which
    // belong to the employee and not to a day.
    std::string Monta(const TLinhaHorarios* prLinhas, size_t prQtd) {
        if (FTipo == 0) return MontaTipo0(prLinhas, prQtd);
        for (size_t i = 0; i < prQtd; ++i) RegraLinha(prLinhas[i]);
        return RegraTexto(prLinhas[prQtd - 1]);
    }

private:
    std::string MontaTipo0(const TLinhaHorarios* prLinhas, size_t prQtd) {
        // Joins the first entry to the last exit and states the gap from the first exit to the
        // last entry. Pairs 08:00 to 12:00 and 13:00 to 18:00 give "08:00 às 18:00" with 60
        // minutes.
        std::string s = prLinhas[0].Ent;
        if (prQtd > 0) s += " às " + prLinhas[prQtd - 1].Sai;
        if (prQtd > 1)
            s += IntervaloTextoHorarios(
                TTime_QEV::MinutesBetween(prLinhas[0].Sai, prLinhas[prQtd - 1].Ent, true));
        return s;
    }

    // Adds one row to its weekday's text. Which rows leave a text behind depends on the kind, and
    // for kinds 3, 6, 7 and 8 it matters only whether a day ends up filled.
    void RegraLinha(const TLinhaHorarios& r) {
        const int d = r.Dia;
        const bool valido = d >= 0 && d <= 6;
        const bool semHorario = r.CodQhh == 0;
        // Kind 5 names both sorts of rest day, while kind 6 marks just the compensated ones.
        if ((FTipo == 5 || FTipo == 6) && semHorario && valido) {
            if (r.TipoDsr == 1 && FTipo == 5) FDias[d] = "Descanso semanal";
            if (r.TipoDsr == 2) FDias[d] = "Compensado";
        }
        // Kind 6 stops here for working days too, so "Compensado" is the one text it can hold.
        // Kinds 7 and 8 mark one sort of rest day and go on; the pair text then added does no
        // harm, as they only test whether the day is empty.
        if (semHorario || FTipo == 6) {
            if (FTipo == 7 && r.TipoDsr == 2) {
                if (valido) FDias[d] = "Compensado";
            } else if (FTipo == 8 && r.TipoDsr == 1) {
                if (valido) FDias[d] = "Descanso semanal";
            } else {
                return;
            }
        }
        if (!valido) return;
        std::string& t = FDias[d];
        if (r.Escala == 1) {
            if (t.find("Domingo:") != std::string::npos) t = RemoveTodosHorarios(t, "Domingo: ");
            const bool tinhaTexto = !t.empty();
            if (tinhaTexto) {
                // The rotation note belongs at the end, so it is taken off before a further pair
                // and put back after it: "08:00 às 12:00 e das 13:00 às 17:00 folgas conforme
                // escala de revezamento."
                t = RemoveTodosHorarios(t, kSufixoRevezamento);
                t += " e das ";
            }
            t += r.Ent + " às " + r.Sai;
            // A pair with sequence 1 that lands on a day already holding text goes without the
            // note.
            if (!(r.Seq == 1 && tinhaTexto)) t += kSufixoRevezamento;
        } else {
            if (!t.empty()) t += " e das ";
            t += r.Ent + " às " + r.Sai;
            // A row with neither entry nor exit leaves just the connecting word. Clearing it keeps
            // the day empty, so the kinds that look for days without text still see it as one.
            if (Trim(t) == "às") t.clear();
        }
    }

    std::string RegraTexto(const TLinhaHorarios& r) {
        // Asking for one weekday returns its text as gathered, without labels or break, whatever
        // the kind from 1 to 8. Weekday 1 reads index 0, Sunday.
        if (FDiaSemana >= 1 && FDiaSemana <= 7) return FDias[FDiaSemana - 1];
        const bool revezamento = r.Escala == 1;
        const std::string folgas = r.FolgasAlternadas ? DescricaoFolgasHorarios(r.FA) : "";
        switch (FTipo) {
            case 1:
            case 5: {
                // Kind 1 labels Monday to Saturday on any scale and Sunday only on a fixed one;
                // kind 5 labels every day, only on a fixed scale.
                for (int d = 0; d < 7; ++d) {
                    // Leaving an empty day unlabelled lets the checks below still see it as empty.
                    if (FDias[d].empty()) continue;
                    const bool rotula = FTipo == 1 ? (d != 0 || !revezamento) : !revezamento;
                    if (rotula) FDias[d] = kRotuloHorarios[d] + FDias[d];
                }
                std::string s;
                for (int d = 0; d < 7; ++d) {
                    // Kind 5 writes a line for each filled day. Kind 1 writes Monday to Saturday
                    // even when empty, leaving a blank line, and Sunday only when it has hours.
                    const bool entra = FTipo == 5 ? !FDias[d].empty()
                                                  : (d != 0 || FDias[0].find("às") != std::string::npos);
                    if (entra) s += FDias[d] + "\r\n";
                }
                if (r.FolgasAlternadas) s += "\r\nFolgas alternadas" + folgas;
                return s;
            }
            case 2: {
                // Groups days by equal text, in the order the texts first appear from Sunday on.
                // Days apart from each other fall into the same group when their hours match.
                std::vector<std::pair<std::string, std::vector<int>>> grupos;
                for (int d = 0; d < 7; ++d) {
                    if (FDias[d].empty()) continue;
                    bool achou = false;
                    for (auto& g : grupos)
                        if (g.first == FDias[d]) {
                            g.second.push_back(d);
                            achou = true;
                            break;
                        }
                    if (!achou) grupos.push_back({FDias[d], {d}});
                }
                if (grupos.empty()) return "";
                // On a rotating scale the weekdays carry no meaning of their own, so the first
                // filled day's text stands for all, without day names.
                if (revezamento) return grupos[0].first;
                std::string s;
                for (const auto& g : grupos) {
                    // Monday to Friday with two pairs gives "Segunda à Sexta das 08:00 às 12:00 e
                    // das 13:00 às 18:00, com 60 minutos de intervalo para repouso e alimentação".
                    const std::vector<int> ordem = OrdemSemanaHorarios(g.second);
                    if (!s.empty()) s += ", ";
                    if (ordem.size() == 1)
                        s += std::string(kDiaCurtoHorarios[ordem.front()]) + " das " + g.first;
                    else
                        s += std::string(kDiaCurtoHorarios[ordem.front()]) + " à " + kDiaCurtoHorarios[ordem.back()] +
                             " das " + g.first;
                    // One pair such as "08:00 às 18:00" takes fourteen characters; the break is
                    // stated for longer texts.
                    if (Length(g.first) > 14) s += IntervaloTextoHorarios(IntervaloHorarios(g.first));
                    if (r.FolgasAlternadas) s += ", folgas alternadas" + folgas;
                }
                return s + " ";
            }
            case 4: {
                // Names every day of a group instead of a range, for example "Segunda, Terça,
                // Quarta 08:00 às 17:00", and places the group where its first day falls.
                std::string s;
                for (int d = 0; d < 7; ++d) {
                    if (FDias[d].empty()) continue;
                    bool visto = false;
                    // A day whose text already appeared earlier in the week was listed with that
                    // earlier day.
                    for (int e = 0; e < d && !visto; ++e) visto = FDias[e] == FDias[d];
                    if (visto) continue;
                    std::string nomes;
                    for (int e = d; e < 7; ++e)
                        if (FDias[e] == FDias[d]) nomes += (nomes.empty() ? "" : ", ") + std::string(kDiaCurtoHorarios[e]);
                    s += (s.empty() ? "" : ", ") + nomes + " " + FDias[d];
                }
                return s;
            }
            case 3:
            case 6:
            case 7:
            case 8: {
                bool algumTexto = false, algumVazio = false;
                // The conditional chooses which of the two flags to set, so one pass learns
                // whether there are filled days and whether there are empty ones.
                for (const auto& t : FDias) (t.empty() ? algumVazio : algumTexto) = true;
                // Kinds 3 and 6 need at least one filled day; without this check an employee with
                // no texts would get all seven names as the answer.
                const bool lista = (FTipo == 3 || FTipo == 6) ? algumTexto : algumVazio;
                if (!lista) return "";
                std::string s;
                // The days listed are those left without text by RegraLinha, so a weekday that had
                // no row in the query is named too.
                for (int d = 0; d < 7; ++d)
                    if (FDias[d].empty()) s += (s.empty() ? "" : ", ") + std::string(kDiaCurtoHorarios[d]);
                return s;
            }
            default:
                return "";
        }
    }

    int FTipo;
    int FDiaSemana;
    // Text per weekday, Sunday first: RegraLinha fills it and RegraTexto reads it, adding the
    // labels in place for kinds 1 and 5.
    std::array<std::string, 7> FDias;
};

// Selects the whole company at once. Ordering by company and employee first is a requirement: the
// caller cuts the rows into employees by adjacency and later searches the list by that key.
std::string SqlContratoHorarios(int prEmp, int prTipo) {
    const std::string wOnde = "X.BDCODEMP = " + IntToStr(prEmp);
    // Drops working days that have no pair, while rest and compensated days, which have no hours
    // either, remain.
    const std::string wSemPar = " where not (TQH_HORAS.BDQHHSENT is null and TQH_DIAS.BDTIPODSR=0) ";
    // Without the weekday the group by folds the repeated days: five equal days of two pairs leave
    // two rows, which MontaTipo0 reads as first and last.
    if (prTipo == 0)
        return "select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT, "
               "tqh_horas.BDQHHSSAI, VW_VINCDIA.BDTIPOESCALA" +
               FromHorarios(wOnde, false) + wSemPar +
               "group by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT, "
               "tqh_horas.BDQHHSSAI, VW_VINCDIA.BDTIPOESCALA order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, "
               "tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI";
    // Keeps the weekday and orders each day's pairs by sequence, since RegraLinha appends them in
    // the order they arrive.
    return "select VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh.bdcodqh, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
           "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI, tqh_dias.bdcodqhh, tqh_dias.bdtipodsr, tqh.BDDESCQH, "
           "VW_VINCDIA.bdtipoescala, VW_VINCDIA.bdtipojornada, tqh.BDFOLGASALTERNADAS, tqh.BDDOMINGOFA, "
           "tqh.BDSEGUNDAFA, tqh.BDTERCAFA, tqh.BDQUARTAFA, tqh.BDQUINTAFA, tqh.BDSEXTAFA, tqh.BDSABADOFA" +
           FromHorarios(wOnde, true) + wSemPar +
           "order by VW_VINCDIA.BDCODEMP, VW_VINCDIA.BDCODCOL, tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, "
           "tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI";
}

}  // namespace

// Builds the texts of all employees of a company on the first request and answers the following
// ones from memory. An empty result means the company has no schedule rows; a single blank means
// this employee or kind was not among them.
std::string TRH_COLCONMGR::GetHorariosContratoIndeterminado(TComponent* prOwner, int prCodemp, int prCodCol,
                                                            int prHorarioTrabalho, int prDiaSemana) {
    if (prHorarioTrabalho < 0 || prHorarioTrabalho > 9)
        throw Exception("Tipo de horário de trabalho inválido: " + IntToStr(prHorarioTrabalho) + ".");
    // Kind 9 is the time table's own description, read again on every call.
    if (prHorarioTrabalho == 9) {
        // Reads through a separate manager so that this one keeps its current query; the
        // unique_ptr releases it on return.
        std::unique_ptr<TRH_COLCONMGR> q(CreateMgr(prOwner, false, false));
        q->CommandText(SqlContratoHorarios(prCodemp, 9), 0);
        if (q->SearchKey("BDCODEMP;BDCODCOL", {Variant(prCodemp), Variant(prCodCol)}))
            return q->FieldByName("BDDESCQH").AsString();
        // The same distinction as for the cached kinds: empty for a company without rows, a blank
        // when only the employee is absent.
        return q->IsEmpty() ? "" : " ";
    }
    // The cache answers for one company, kind and weekday: a text built for another weekday is
    // another text.
    const bool emCache = FEmpresaAnt != 0 && FEmpresaAnt == prCodemp && FTipoHorarioAnt == prHorarioTrabalho &&
                         FDiaSemanaHorarioAnt == prDiaSemana;
    // On a hit nothing is read from the database, so a schedule changed meanwhile is seen here
    // only after a rebuild for another company, kind or weekday.
    if (!emCache) {
        // The rows are copied to memory so that the query manager can be released before the texts
        // are built.
        std::vector<TLinhaHorarios> linhas;
        {
            std::unique_ptr<TRH_COLCONMGR> q(CreateMgr(prOwner, false, false));
            q->CommandText(SqlContratoHorarios(prCodemp, prHorarioTrabalho), 0);
            const bool tipo0 = prHorarioTrabalho == 0;
            TField* fEmp = q->FindField("BDCODEMP");
            TField* fCol = q->FindField("BDCODCOL");
            TField* fSeq = q->FindField("BDCODQHHS");
            TField* fEnt = q->FindField("BDQHHSENT");
            TField* fSai = q->FindField("BDQHHSSAI");
            TField* fEsc = q->FindField("BDTIPOESCALA");
            TField *fDia = nullptr, *fQhh = nullptr, *fDsr = nullptr, *fDesc = nullptr, *fAlt = nullptr;
            std::array<TField*, 7> fFA{};
            // Kind 0's query does not select these columns, so their pointers stay null; the same
            // test inside the loop keeps them from being used.
            if (!tipo0) {
                fDia = q->FindField("BDDIASEMQH");
                fQhh = q->FindField("BDCODQHH");
                fDsr = q->FindField("BDTIPODSR");
                fDesc = q->FindField("BDDESCQH");
                fAlt = q->FindField("BDFOLGASALTERNADAS");
                // Sunday first, since the position becomes the index into FA and later into the
                // plural day names.
                const char* fa[7] = {"BDDOMINGOFA", "BDSEGUNDAFA", "BDTERCAFA", "BDQUARTAFA",
                                     "BDQUINTAFA",  "BDSEXTAFA",   "BDSABADOFA"};
                for (int d = 0; d < 7; ++d) fFA[d] = q->FindField(fa[d]);
            }
            linhas.reserve(q->RecordCount());
            for (q->First(); !q->Eof(); q->Next()) {
                TLinhaHorarios l;
                l.Emp = fEmp->AsInteger();
                l.Col = fCol->AsInteger();
                l.Seq = fSeq->AsInteger();
                l.Ent = HoraSemSegundosHorarios(fEnt);
                l.Sai = HoraSemSegundosHorarios(fSai);
                l.Escala = fEsc->AsInteger();
                if (!tipo0) {
                    l.Dia = fDia->AsInteger();
                    l.CodQhh = fQhh->AsInteger();
                    l.TipoDsr = fDsr->AsInteger();
                    l.DescQh = fDesc->AsString();
                    l.FolgasAlternadas = VerdadeHorarios(fAlt);
                    for (int d = 0; d < 7; ++d) l.FA[d] = VerdadeHorarios(fFA[d]);
                }
                linhas.push_back(std::move(l));
            }
        }
        // Cleared only after the new rows are in memory: if the query throws, the previous lists
        // and the key that describes them still agree.
        FQuantidadeRegistrosRetorno.clear();
        FHorarioContratoIndeterminado.clear();
        // Each pass takes the run of rows of one employee, from i up to j. The run has at least
        // one row, which Monta requires, and moving i to j makes the loop advance.
        for (size_t i = 0; i < linhas.size();) {
            size_t j = i;
            while (j < linhas.size() && linhas[j].Emp == linhas[i].Emp && linhas[j].Col == linhas[i].Col) ++j;
            TQuantidadeRegistrosRetorno qtd;
            qtd.FEmpresa = linhas[i].Emp;
            qtd.FColaborador = linhas[i].Col;
            qtd.FQuantidadeRegistros = int(j - i);
            FQuantidadeRegistrosRetorno.push_back(qtd);
            THorarioContratoIndeterminado h;
            h.FEmpresa = linhas[i].Emp;
            h.FColaborador = linhas[i].Col;
            h.FTipoHorario = prHorarioTrabalho;
            // A new object for each employee starts with empty day texts.
            h.FHorario = TDescricaoHorarios(prHorarioTrabalho, prDiaSemana).Monta(&linhas[i], j - i);
            FHorarioContratoIndeterminado.push_back(std::move(h));
            i = j;
        }
        // In debug mode the whole list is also written out as text for inspection.
        if (IsProjectDebug()) {
            std::string lista;
            for (const auto& h : FHorarioContratoIndeterminado)
                lista += "Empresa     : " + IntToStr(h.FEmpresa) + "\r\nColaborador : " + IntToStr(h.FColaborador) +
                         "\r\nHorário     : " + h.FHorario + "\r\nTipo        : " + IntToStr(h.FTipoHorario) +
                         "\r\n\r\n";
            SalvaTextoArquivoProjeto("Lista.txt", lista);
        }
        // These three describe what the lists now hold and must be set with each rebuild, or the
        // next call would compare its request with an older key.
        FEmpresaAnt = prCodemp;
        FTipoHorarioAnt = prHorarioTrabalho;
        FDiaSemanaHorarioAnt = prDiaSemana;
    }
    if (FHorarioContratoIndeterminado.empty()) return "";
    // The cache is in company and employee order: a binary search.
    auto it = std::lower_bound(FHorarioContratoIndeterminado.begin(), FHorarioContratoIndeterminado.end(),
                               std::make_pair(prCodemp, prCodCol),
                               [](const THorarioContratoIndeterminado& h, const std::pair<int, int>& k) {
                                   return std::make_pair(h.FEmpresa, h.FColaborador) < k;
                               });
    // The search returns the first entry not below the key, which may be another employee, so the
    // match has to be confirmed.
    if (it == FHorarioContratoIndeterminado.end() || it->FEmpresa != prCodemp || it->FColaborador != prCodCol ||
        it->FTipoHorario != prHorarioTrabalho)
        return " ";
    // The text ends at its first full stop, which is kept. On a rotating scale the note ends with
    // one, so of several days only the text up to the first note is returned; a text without a
    // full stop comes back whole.
    const size_t p = it->FHorario.find('.');
    return p == std::string::npos ? it->FHorario : it->FHorario.substr(0, p + 1);
}

// ------------------------------------------------------------------ smaller schedule queries

std::string TRH_COLCONMGR::QuadroHora(TComponent* prOwner, int prCodEmp, int prCodCol, int prDiaSemana,
                                      int prCodigoHorario, bool prEntradaouSaida) {
    // A zero code cannot identify a schedule, so no query is run.
    if (prCodEmp == 0 || prCodCol == 0 || prCodigoHorario == 0) return "";
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(prOwner));
    // Taking the first row by weekday means that, when no weekday is given, the earliest day
    // having this pair answers. The conditions on the pair and on rest type 0 leave working days
    // only, although the join is optional.
    std::string s = "select first 1 tqh_dias.BDDIASEMQH, tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI" +
                    FromHorarios(OndeColHorarios(prCodEmp, prCodCol), true) +
                    " where tqh_horas.bdcodqhhs = " + IntToStr(prCodigoHorario) + " and tqh_dias.bdtipodsr = 0";
    // The parameter counts from 1 for Sunday and the column from 0, so 2 selects weekday 1,
    // Monday; zero or less leaves the weekday open.
    if (prDiaSemana > 0) s += " and tqh_dias.BDDIASEMQH = " + IntToStr(prDiaSemana - 1);
    s += " order by tqh_dias.BDDIASEMQH";
    q->CommandText(s, 0);
    if (q->IsEmpty()) return "";
    return Hora5Horarios(q->FindField(prEntradaouSaida ? "BDQHHSENT" : "BDQHHSSAI"));
}

std::string TRH_COLCONMGR::GetTotalHoras(TComponent* prOwner, int prCodEmp, int prCodcol, int prTipo, int prDias) {
    // Owned by prOwner, which frees it.
    TRH_COLCONMGR* q = CreateMgr(prOwner, false, false);
    q->CommandText("select tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT, tqh_horas.BDQHHSSAI" +
                       FromHorarios(OndeColHorarios(prCodEmp, prCodcol), false) +
                       " order by tqh_dias.BDDIASEMQH, tqh_horas.BDCODQHHS, tqh_horas.BDQHHSENT",
                   0);
    // Positions on the first row of the day and adds up its pairs until the weekday changes. This
    // relies on the order by weekday, which keeps a day's rows together; pairs of 04:00 and 05:00
    // total "09:00".
    auto totalDia = [&](int d) {
        std::string total = "00:00";
        // A weekday without hours returned no row from the inner join and counts as "00:00".
        if (!q->SearchKey("BDDIASEMQH", {Variant(d)})) return total;
        TField* fDia = q->FindField("BDDIASEMQH");
        for (; !q->Eof() && fDia->AsInteger() == d; q->Next()) {
            const std::string par = TTime_QEV::SomaHorasIntervalo(
                std::vector<std::string>{Hora5Horarios(q->FindField("BDQHHSENT")),
                                         Hora5Horarios(q->FindField("BDQHHSSAI"))},
                false);
            total = TTime_QEV::SomaHoras(total, par);
        }
        return total;
    };
    if (prTipo == 0 || prTipo == 1) {
        // Kind 1 is the sum of the seven weekdays. Kind 0 adds that week five times, so a week of
        // 44:00 gives 220:00.
        std::vector<std::string> dias;
        for (int d = 0; d < 7; ++d) dias.push_back(totalDia(d));
        const std::string semana = TTime_QEV::SomaHoras(dias);
        if (prTipo == 1) return semana;
        return TTime_QEV::SomaHoras(std::vector<std::string>(5, semana));
    }
    // Here prDias is a weekday from 1 for Sunday, not a number of days: 2 gives Monday's total.
    // Other kinds return an empty text.
    if (prTipo == 2) return totalDia(prDias - 1);
    return "";
}

std::vector<int> TRH_COLCONMGR::GetDiasDeDescanco(TComponent* AOwner, int prCodEmp, int prCodCol, int prRef,
                                                  bool& prNaoTemQuadroDeHorario) {
    std::vector<int> dias;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(AOwner));
    q->SetCompentencia(prRef);
    // The weekday rows are keyed by two codes: this one depends on the company, and the time table
    // code read next depends on the employee.
    q->CommandText("select bdcodpqua from VW_KRHF_BASE_TEMPVINC where bdcodemp = " + IntToStr(prCodEmp), 0);
    const int pqua = q->IsEmpty() ? 0 : q->FieldByName("BDCODPQUA").AsInteger();
    const TReferencia_QEV wRef(nullptr, prRef);
    // Takes the newest schedule row that overlaps the month: started by its last day and either
    // open or ended on or after its first day. Unlike FromHorarios, a row starting after the month
    // is ignored.
    q->CommandText("select first 1 bdcodqh from VW_TCOLCON_VINCDIA where bdcodemp = " + IntToStr(prCodEmp) +
                       " and bdcodcol = " + IntToStr(prCodCol) + " and bddatacol <= " +
                       QuotedStr(wRef.GetUltDiaToStr(MMDDYYYY_SEP)) + " and (bddatafimcol is null or bddatafimcol >= " +
                       QuotedStr(wRef.GetPriDiaToStr(MMDDYYYY_SEP)) + ") order by bddatacol desc",
                   0);
    const int qh = q->IsEmpty() ? 0 : q->FieldByName("BDCODQH").AsInteger();
    // Set when either code is missing. It lets the caller tell an empty list for lack of a time
    // table from one whose table has no weekly rest day.
    prNaoTemQuadroDeHorario = !(pqua != 0 && qh != 0);
    if (prNaoTemQuadroDeHorario) return dias;
    // The weekly rest of a weekday is its rest type 1.
    q->CommandText("select BDDIASEMQH from KRH_BASE_TQH_DIAS where BDCODPQUA = " + IntToStr(pqua) +
                       " and BDCODQH = " + IntToStr(qh) + " and BDTIPODSR = 1 order by BDDIASEMQH",
                   0);
    // The values are weekday indexes with 0 for Sunday, in ascending order.
    for (q->First(); !q->Eof(); q->Next()) dias.push_back(q->FieldByName("BDDIASEMQH").AsInteger());
    return dias;
}

}  // namespace ondrel
