/*
 * Turns an employee's schedule rows into lists of day texts and answers weekday questions from the
 * same kind of rows. Two builders fill a new TListasTrabalhoFolga: fGetListasDiasTrabalhadosFolga
 * reads the rotation through registered callbacks and hands it to PreencheListasEscala, while
 * GetListaDiasFolgaAlternada walks the alternation from the row the cursor stands on. The two
 * cached getters return the caller's holder and rebuild it only when CacheServe rejects it.
 * QtdDiasSemanaTrabalhadosQuadro and QuantidadeHorasDia build no list: they seek the employee's
 * first row and read on while the codes match, so one employee's rows must be adjacent.
 */
#include "parser/uUtilPonto_Mirto.h"

#include <array>
#include <cmath>
#include <vector>

#include "calc/uContextoCalcRegistro.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uTime_QEV.h"

namespace ondrel {

namespace {

std::string TextoData(TDateTime prData) { return FormatDateTime("dd/mm/yyyy", prData); }

// Sunday 0 .. Saturday 6.
int DiaSemana0(TDateTime prData) { return DayOfWeek(prData) - 1; }

TStringList* NovaListaDatas() {
    // Sorted: the lists run to thousands of dates for an old rotation and are searched per day.
    auto* l = new TStringList();
    // The order is that of the text, not of the calendar ("01/02/2024" sorts before "31/01/2024"),
    // so the lists serve for lookup and not for walking days in sequence.
    l->SetSorted(true);
    l->SetDuplicates(dupIgnore);
    return l;
}

// Blank or non-numeric text counts as 0.
int InteiroDoTexto(const std::string& prTexto) { return StrToIntDef(Trim(prTexto), 0); }

// Positions the schedule rows on the employee's first row; false when there is none.
bool PosicionaFuncionario(TDAOFactory* prDAO, int prCodEmp, int prCodCol) {
    if (!prDAO || !prDAO->Active()) return false;
    return prDAO->SearchKey("BDCODEMP;BDCODCOL", {Variant(prCodEmp), Variant(prCodCol)});
}

bool MesmoFuncionario(TDAOFactory* prDAO, int prCodEmp, int prCodCol) {
    // Eof is tested first, so no field is read once the cursor has passed the last row.
    return !prDAO->Eof() && prDAO->FN("BDCODEMP").AsInteger() == prCodEmp &&
           prDAO->FN("BDCODCOL").AsInteger() == prCodCol;
}

}  // namespace

TListasTrabalhoFolga::TListasTrabalhoFolga(TComponent* AOwner)
    : TComponent(AOwner),
      FListaDiasFolgaEscala(NovaListaDatas()),
      FListaDiasTrabalhadosEscala(NovaListaDatas()),
      FListaDiasFolgaAlternada(NovaListaDatas()),
      FListaDiasQueSaoFolga(new TStringList()) {
    // Unlike the date lists, this one is left unsorted and keeps insertion order; its entries all
    // share one name and differ only in the value.
    FListaDiasQueSaoFolga->NameValueSeparator = '=';
}

TListasTrabalhoFolga::~TListasTrabalhoFolga() {
    // The holder owns its four lists, so a caller that takes one of the pointers must neither free
    // it nor keep it longer than the holder.
    delete FListaDiasFolgaEscala;
    delete FListaDiasTrabalhadosEscala;
    delete FListaDiasFolgaAlternada;
    delete FListaDiasQueSaoFolga;
}

void TListasTrabalhoFolga::pAdicionaDataNaLista(TStrings* prLista, const std::string& prData) {
    if (prData.empty() || prLista->IndexOf(prData) >= 0) return;
    prLista->Add(prData);
}

bool TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(const TStrings* prLista, const std::string& prData) {
    return prLista && prLista->IndexOf(prData) >= 0;
}

void PreencheListasEscala(TListasTrabalhoFolga& prListas, TDateTime prDataInicial, int prTipoRevezamento,
                          const std::string& prTrabalha, const std::string& prFolga, TDateTime prDataFim) {
    // Set before the early return, so a holder left empty still carries the end day it was asked
    // for.
    prListas.FDataFimLista = prDataFim;
    if (prDataInicial.Val == 0) return;
    TStrings* folgas = prListas.FListaDiasFolgaEscala;
    TStrings* trabalhados = prListas.FListaDiasTrabalhadosEscala;
    const int fim = int(std::floor(prDataFim.Val));
    int dia = int(std::floor(prDataInicial.Val));
    int contador = 0;
    if (prTipoRevezamento == 1) {
        const int trabalha = InteiroDoTexto(prTrabalha);
        const int folga = InteiroDoTexto(prFolga);
        for (; dia <= fim; ++dia) {
            // With 5 worked and 2 off from day 1, days 1 to 5 raise the counter to 5, day 6 enters
            // here and lists days 6 and 7 as off, and day 8 starts the next round at 0. With 0
            // worked days the test holds at once and each day is off.
            if (contador == trabalha) {
                if (folga <= 0) {
                    TListasTrabalhoFolga::pAdicionaDataNaLista(folgas, TextoData(dia));
                } else {
                    // The rest block is written whole, even past the end: if the end falls on the
                    // first of two days off, the second is listed too.
                    for (int i = 0; i < folga; ++i) TListasTrabalhoFolga::pAdicionaDataNaLista(folgas, TextoData(dia + i));
                    // One less than the block, because the loop's own increment adds the last day.
                    dia += folga - 1;
                }
                contador = 0;
            } else {
                TListasTrabalhoFolga::pAdicionaDataNaLista(trabalhados, TextoData(dia));
                ++contador;
            }
        }
        return;
    }
    // The work and rest spans together cover so many days beyond the first: that many worked
    // days, then one off (12 h on and 36 h off: one worked, one off).
    const int ciclo = (TTime_QEV::MinutesOf(prFolga + ":00") + TTime_QEV::MinutesOf(prTrabalha + ":00") - 1440) / 1440;
    for (; dia <= fim; ++dia) {
        // A span sum that leaves ciclo at 0 meets this test on each pass, so every day becomes a
        // day off.
        if (contador == ciclo) {
            TListasTrabalhoFolga::pAdicionaDataNaLista(folgas, TextoData(dia));
            contador = 0;
        } else {
            TListasTrabalhoFolga::pAdicionaDataNaLista(trabalhados, TextoData(dia));
            ++contador;
        }
    }
}

std::unique_ptr<TListasTrabalhoFolga> fGetListasDiasTrabalhadosFolga(int prReferenciaAtual, const std::string& prEmpresa,
                                                                     const std::string& prColaborador,
                                                                     const TDateTime_QEV* prDataFim, TComponent* prOwner,
                                                                     const TDateTime_QEV* prDataFimOriginal) {
    // Created without a component owner, so the returned unique_ptr alone frees it.
    auto listas = std::make_unique<TListasTrabalhoFolga>();
    const TDateTime fim = prDataFim ? prDataFim->GetData() : TDateTime();
    listas->FDataFimLista = fim;
    const TRegistroContextoCalc& reg = RegistroContextoCalc();
    if (!reg.CriaQHDias || !reg.SelectQHDias) return listas;
    std::unique_ptr<TDAOFactory> q(reg.CriaQHDias(prOwner));
    reg.SelectQHDias(q.get(), prEmpresa, prColaborador, prReferenciaAtual, -1);
    q->First();
    if (q->Eof()) return listas;
    const TDateTime inicio = q->FN("BDDATAINICIALESCALA").IsNull() ? TDateTime() : q->FN("BDDATAINICIALESCALA").AsDateTime();
    // Leaving here keeps both codes at 0, so CacheServe will not take this empty holder for an
    // employee with real codes and the next request reads the rows again.
    if (inicio.Val == 0) return listas;
    listas->FCodigoEmpresa = q->FN("BDCODEMP").AsInteger();
    listas->FCodigoColaborador = q->FN("BDCODCOL").AsInteger();
    listas->FDataRetornoFerias = prDataFimOriginal ? prDataFimOriginal->GetData() : TDateTime();
    PreencheListasEscala(*listas, inicio, q->FN("bdtiporevezamento").AsInteger(), q->FN("BDTRABALHA").AsString(),
                         q->FN("BDFOLGA").AsString(), fim);
    return listas;
}

std::unique_ptr<TListasTrabalhoFolga> GetListaDiasFolgaAlternada(TDAOFactory* prDao,
                                                                 const TDateTime_QEV* prDataFimPeriodo) {
    auto listas = std::make_unique<TListasTrabalhoFolga>();
    const TDateTime fimPeriodo = prDataFimPeriodo ? prDataFimPeriodo->GetData() : TDateTime();
    listas->FDataFimLista = fimPeriodo;
    if (!prDao || !prDao->Active() || prDao->Eof()) return listas;
    listas->FCodigoEmpresa = prDao->FN("BDCODEMP").AsInteger();
    listas->FCodigoColaborador = prDao->FN("BDCODCOL").AsInteger();

    static const char* const kColunas[7] = {"BDDOMINGOFA", "BDSEGUNDAFA", "BDTERCAFA", "BDQUARTAFA",
                                            "BDQUINTAFA",  "BDSEXTAFA",   "BDSABADOFA"};
    std::array<bool, 7> folga{};
    std::vector<int> marcados;   // ascending
    for (int d = 0; d < 7; ++d) {
        folga[size_t(d)] = prDao->FN(kColunas[d]).AsBoolean();
        if (!folga[size_t(d)]) continue;
        marcados.push_back(d);
        listas->FListaDiasQueSaoFolga->Add("DiaDaSemana=" + IntToStr(d));
    }
    if (marcados.empty()) return listas;
    // Set before the reference date is checked: the flag can be true while the list of dates is
    // empty.
    listas->FTemDiasDeFolgaMarcados = true;

    const int ordem = prDao->FN("BDALTERAORDEMFOLGA").AsInteger();
    const TDateTime referencia =
        prDao->FN("BDDTAINICIALFOLGA").IsNull() ? TDateTime() : prDao->FN("BDDTAINICIALFOLGA").AsDateTime();
    // Without a reference date there is nothing to count the alternation from.
    if (referencia.Val == 0) return listas;

    // The next weekday of the alternation after weekday prDia.
    auto proximo = [&](int prDia) {
        if (marcados.size() == 1) return marcados[0];
        if (marcados.size() == 2) return marcados[0] == prDia ? marcados[1] : marcados[0];
        // With three or more weekdays, order 2 goes up and wraps: for Monday, Wednesday and Friday
        // (1, 3, 5), 1 gives 3, 3 gives 5 and 5 gives 1. Any other order goes down: 5 gives 3, 3
        // gives 1 and 1 gives 5.
        if (ordem == 2) {
            for (int m : marcados)
                if (m > prDia) return m;
            return marcados.front();
        }
        if (prDia == 0 || prDia == marcados.front()) return marcados.back();
        for (auto it = marcados.rbegin(); it != marcados.rend(); ++it)
            if (*it < prDia) return *it;
        return marcados.back();
    };

    // Steps back at most six days to a flagged weekday; it ends because marcados is not empty
    // here.
    int data = int(std::floor(referencia.Val));
    while (!folga[size_t(DiaSemana0(data))]) --data;
    TListasTrabalhoFolga::pAdicionaDataNaLista(listas->FListaDiasFolgaAlternada, TextoData(data));
    const int fim = int(std::floor(fimPeriodo.Val));
    // Each step moves at least one day forward and lands on a flagged weekday. The date is added
    // after the step, so the last one listed lies past the end.
    while (data <= fim) {
        const int d = DiaSemana0(data);
        const int n = proximo(d);
        // A single weekday is off every second week. Otherwise n - d + 7 reaches weekday n of the
        // next Sunday-to-Saturday week: Monday to Thursday is 4 - 1 + 7 = 10 days, and back to
        // Monday 1 - 4 + 7 = 4. In order 1 with three or more weekdays, a Sunday moves only n
        // days, to weekday n of the week it opens.
        if (marcados.size() == 1)
            data += 14;
        else if (d == 0 && marcados.size() > 2 && ordem == 1)
            data += n;
        else
            data += n - d + 7;
        TListasTrabalhoFolga::pAdicionaDataNaLista(listas->FListaDiasFolgaAlternada, TextoData(data));
    }
    return listas;
}

namespace {
bool CacheServe(const std::unique_ptr<TListasTrabalhoFolga>& prCache, int prCodEmp, int prCodCol, TDateTime prFim) {
    // Compares whole days, so the time of day does not force a rebuild. The competence and the
    // schedule itself are not compared: to pick up a changed schedule for the same employee and
    // end, the caller has to reset the cache.
    return prCache && prCache->FCodigoEmpresa == prCodEmp && prCache->FCodigoColaborador == prCodCol &&
           std::floor(prFim.Val) <= std::floor(prCache->FDataFimLista.Val);
}
}  // namespace

TListasTrabalhoFolga* fGetListaTrabalhoFolgaEscala(std::unique_ptr<TListasTrabalhoFolga>& prCache, int prCodEmp,
                                                   int prCodCol, int prReferencia, const TDateTime_QEV* prDataFim,
                                                   const TDateTime_QEV* prDataFimOriginal, TComponent* prOwner) {
    const TDateTime fim = prDataFim ? prDataFim->GetData() : TDateTime();
    // A rebuild destroys the old holder, so pointers returned by earlier calls, and the lists
    // inside them, stop being valid here.
    if (!CacheServe(prCache, prCodEmp, prCodCol, fim))
        prCache = fGetListasDiasTrabalhadosFolga(prReferencia, "BDCODEMP = " + IntToStr(prCodEmp),
                                                 "BDCODCOL = " + IntToStr(prCodCol), prDataFim, prOwner,
                                                 prDataFimOriginal);
    return prCache.get();
}

TListasTrabalhoFolga* GetListaFolgasAlternadas(std::unique_ptr<TListasTrabalhoFolga>& prCache, int prCodEmp,
                                               int prCodCol, TDAOFactory* prDao,
                                               const TDateTime_QEV* prDataFinalPeriodo) {
    const TDateTime fim = prDataFinalPeriodo ? prDataFinalPeriodo->GetData() : TDateTime();
    // The new holder takes its codes from the row under the cursor, not from prCodEmp and
    // prCodCol; the cursor must already stand on that employee, or the next call will not match.
    if (!CacheServe(prCache, prCodEmp, prCodCol, fim)) prCache = GetListaDiasFolgaAlternada(prDao, prDataFinalPeriodo);
    return prCache.get();
}

bool fValidaDataListaDiasTrabalhadosFolgados(const TStrings* prListaDatas, const std::string& prData) {
    return prListaDatas && prListaDatas->IndexOf(prData) >= 0;
}

uint8_t QtdDiasSemanaTrabalhadosQuadro(TDAOFactory* prDAOQHDias, int prCodEmp, int prCodCol, int prOpcao) {
    if (prOpcao != 0 && prOpcao != 1) return 0;
    // 255 marks "no rest day" because 0 is a real answer for option 1: Sunday.
    const uint8_t semRegistro = prOpcao == 0 ? 0 : 255;
    if (!PosicionaFuncionario(prDAOQHDias, prCodEmp, prCodCol)) return semRegistro;
    std::array<bool, 7> trabalha{};
    uint8_t descanso = 255;
    for (; MesmoFuncionario(prDAOQHDias, prCodEmp, prCodCol); prDAOQHDias->Next()) {
        const int dia = prDAOQHDias->FN("BDDIASEMQH").AsInteger();
        const int tipoDSR = prDAOQHDias->FN("BDTIPODSR").AsInteger();
        if (prOpcao == 0) {
            // Flags per weekday rather than a counter, so a weekday with several rows counts once.
            if (dia >= 0 && dia < 7 && tipoDSR == 0 && prDAOQHDias->FN("BDCODQHH").AsInteger() > 0)
                trabalha[size_t(dia)] = true;
        } else if (tipoDSR == 1) {
            descanso = uint8_t(dia);
        }
    }
    if (prOpcao == 1) return descanso;
    uint8_t n = 0;
    for (bool b : trabalha) n += b ? 1 : 0;
    return n;
}

Currency QuantidadeHorasDia(TDAOFactory* prDAOQHDias, int prCodEmp, int prCodCol, TDateTime prData) {
    if (!PosicionaFuncionario(prDAOQHDias, prCodEmp, prCodCol)) return Currency();
    const int diaData = DayOfWeek(prData);
    std::vector<std::string> horas;
    for (; MesmoFuncionario(prDAOQHDias, prCodEmp, prCodCol); prDAOQHDias->Next()) {
        // The column counts Sunday as 0 and DayOfWeek as 1, hence the + 1: a Wednesday row holds 3
        // and the date gives 4.
        if (prDAOQHDias->FN("BDDIASEMQH").AsInteger() + 1 != diaData) continue;
        const std::string entrada = prDAOQHDias->FN("bdqhhsent").AsString();
        if (entrada.empty()) {
            // A zero pair keeps the list in entry-exit pairs and adds no time.
            horas.push_back("00:00");
            horas.push_back("00:00");
        } else {
            // Keeps "hh:mm" and drops any seconds.
            horas.push_back(entrada.substr(0, 5));
            horas.push_back(prDAOQHDias->FN("bdqhhssai").AsString().substr(0, 5));
        }
    }
    if (horas.empty()) return Currency();
    const std::string soma = TTime_QEV::SomaHorasIntervalo(horas, false);
    const size_t p = soma.find(':');
    if (Trim(soma).empty() || p == std::string::npos) return Currency();
    const int h = StrToIntDef(soma.substr(0, p), 0);
    const int m = StrToIntDef(soma.substr(p + 1), 0);
    // Hours and minutes become decimal hours: "07:20" gives 7 + 20 / 60 = 7.3333.
    return ArredondaQEV(double(h) + double(m) / 60.0, 4);
}

}  // namespace ondrel
