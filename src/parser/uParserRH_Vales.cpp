// Meal and transport vouchers of the HR parser: the month's value from a stored voucher
// computation when there is one, otherwise from quantities worked out here per weekday (calendar
// less holidays, vacations, leaves, alternating days off and the weekday absences, or the worked
// days of a rotation) priced by the employee's agreements and itineraries.
#include <array>

#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uObjectDAO.h"
#include "parser/uParserRH.h"
#include "parser/uUtilPonto_Mirto.h"

namespace ondrel {

namespace {

// A null dataset, an unknown field and a null value all read as 0, so a caller cannot tell them
// from a stored 0. The code below leans on this, for instance where a holiday row without a city
// counts for any city.
int Int(TDAOFactory* d, const char* c) {
    TField* f = d ? d->FindField(c) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
// The time of day is cut off so that dates can be compared for equality with the days of a walk. A
// missing date comes back as a default TDateTime, which callers test as Val 0.
TDateTime Data(TDAOFactory* d, const char* c) {
    TField* f = d ? d->FindField(c) : nullptr;
    return f && !f->IsNull() ? DateOf(f->AsDateTime()) : TDateTime();
}
// The flag is stored as text: blanks around it and letter case do not matter, but any content
// other than "TRUE" reads as false.
bool Verdadeiro(TDAOFactory* d, const char* c) {
    TField* f = d ? d->FindField(c) : nullptr;
    return f && !f->IsNull() && UpperCase(Trim(f->AsString())) == "TRUE";
}
bool Carregado(TDAOFactory* d) { return d && d->Active() && !d->IsEmpty(); }

// Walks the employee's rows of a manager (key search, then while company and employee match).
template <class F>
void PercorreColaborador(TDAOFactory* d, int prEmp, int prCol, F&& prFaz) {
    // The walk ends at the first row of another employee, so the manager must be ordered by
    // company and employee. It moves the manager's own cursor and leaves it past the employee's
    // rows. The callback reads the current row and must not move that cursor, or rows would be
    // skipped or repeated.
    if (!Carregado(d) || !d->SearchKey("BDCODEMP;BDCODCOL", {Variant(prEmp), Variant(prCol)})) return;
    for (; !d->Eof() && Int(d, "BDCODEMP") == prEmp && Int(d, "BDCODCOL") == prCol; d->Next()) prFaz(d);
}

// Whatever the dataset held is dropped, definitions included, so a caller may pass the same one
// again. prCodigo names the code column, which is the one difference in key between meal
// agreements and itineraries.
void CriaClient(TClientDataSet* c, const char* prCodigo, bool prPeriodo) {
    c->Close();
    c->FieldDefs().clear();
    c->AddFieldDef("BDCODEMP", ftInteger);
    c->AddFieldDef("BDCODCOL", ftInteger);
    c->AddFieldDef("BDNOMCOL", ftString, 70);
    c->AddFieldDef(prCodigo, ftInteger);
    c->AddFieldDef("BDCOMPETENCIA", ftInteger);
    c->AddFieldDef("BDQUANTIDADE", ftCurrency);
    c->AddFieldDef("BDTPAPURACAO", ftInteger);
    if (prPeriodo) c->AddFieldDef("BDPERIODO", ftString, 16);
    c->CreateDataSet();
    const std::string wCampos = std::string("BDCODEMP;BDCODCOL;") + prCodigo + ";BDCOMPETENCIA";
    c->AddIndex("iInd01", wCampos, ixUnique);
    // FindKey in PosicionaLinha searches by the active index, so the fields here and the values
    // there must keep the same order: company, employee, code, competence.
    c->SetIndexFieldNames(wCampos);
}

// Finds the row of the key or appends it, and leaves it in edit with its key fields set.
void PosicionaLinha(TClientDataSet* c, const char* prCodigo, int prEmp, int prCol, const std::string& prNome,
                    int prCod, int prCompetencia) {
    // Several source rows may share one key, such as an agreement with a row per weekday. They
    // fold into a single line, which the unique index demands, and callers add to its quantity and
    // then post.
    if (c->FindKey({Variant(prEmp), Variant(prCol), Variant(prCod), Variant(prCompetencia)})) {
        c->Edit();
    } else {
        c->Append();
        // A new line starts at zero because callers read the quantity back before adding to it.
        c->FieldByName("BDQUANTIDADE").SetAsCurrency(Currency());
    }
    c->FieldByName("BDCODEMP").SetAsInteger(prEmp);
    c->FieldByName("BDCODCOL").SetAsInteger(prCol);
    c->FieldByName(prCodigo).SetAsInteger(prCod);
    c->FieldByName("BDCOMPETENCIA").SetAsInteger(prCompetencia);
    // The name is cut to the 70 characters declared for the field in CriaClient.
    c->FieldByName("BDNOMCOL").SetAsString(prNome.substr(0, 70));
}

}  // namespace

// Counts the days of the period per weekday (1 Sunday ... 7 Saturday) that are no holiday,
// vacation, leave or alternating day off, less the weekday absences of the month.
std::array<Currency, 8> TParserFormulaRH::ContaDiasVale(TDateTime prIni, TDateTime prFim, bool prTransporte) {
    // Slot 0 stays unused, so that DayOfWeek and the weekday columns of the agreements and
    // itineraries index the array directly.
    std::array<Currency, 8> wDias{};
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // The day walk below may switch the parser's competence, so the caller's is kept here to be
    // put back afterwards.
    const int wRefOriginal = FReferencia;
    const int wCid = FDAOEmp && FDAOEmp->FindField("BDCODCID") ? Int(FDAOEmp, "BDCODCID") : 0;
    const int wUF = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? static_cast<TEmpCalc*>(FDAOEmp)->GetCodUF() : 0;
    const bool wAlternadas = Verdadeiro(FColCon, "BDFOLGASALTERNADAS");
    TListasTrabalhoFolga* wFolgas = nullptr;
    if (wAlternadas) {
        // The list of alternating days off is built once, up to the end of the period, and
        // consulted per day. Without the flag it stays null and the test in the loop is skipped.
        TDateTime_QEV wFim(nullptr, prFim.Val);
        wFolgas = GetListaFolgasAlternadas(FColCon, &wFim);
    }
    TDateTime_QEV wDiaQEV(nullptr, prIni.Val);
    // Both ends count: a period from the 1st to the 3rd visits three days.
    for (TDateTime d = prIni; d.Val <= prFim.Val; d = IncDay(d, 1)) {
        const int wRefDia = TDateTime_QEV::GetAnoMes(d);
        // A period may cross a month boundary, as the transport one does with a closing day. The
        // competence follows the day, so the queries made inside the loop run under that day's own
        // month.
        if (wRefDia != FReferencia) SetReferencia(wRefDia);
        bool wFeriado = false;
        // The two vouchers find holidays differently: transport asks GetFeriado, while meals walk
        // the holiday table here.
        if (prTransporte) {
            wFeriado = FDAOFeri && TDateTime_QEV(nullptr, d.Val).GetFeriado(FDAOFeri, wUF, wCid);
        } else if (Carregado(FDAOFeri)) {
            for (FDAOFeri->First(); !FDAOFeri->Eof() && !wFeriado; FDAOFeri->Next()) {
                if (Data(FDAOFeri, "BDDATAFER").Val != d.Val) continue;
                const int c = Int(FDAOFeri, "BDCODCID"), u = Int(FDAOFeri, "BDCODUF");
                // A city or state of 0 in the holiday row means no restriction. A row with city 0
                // and state 5 counts for a company in state 5 whatever its city, and one with both
                // at 0 counts everywhere.
                wFeriado = (c == 0 || c == wCid) && (u == 0 || u == wUF);
            }
        }
        wDiaQEV.SetData(d.Val);
        bool wFora = wFeriado || EstaEmFerias(&wDiaQEV);
        if (!wFora)
            PercorreColaborador(FDAOSit, wEmp, wCol, [&](TDAOFactory* s) {
                // A leave without a start date is ignored, and one without an end date is still
                // running. A leave from the 10th to the 12th takes out the 10th, 11th and 12th.
                const TDateTime i = Data(s, "BDDATAINISIT"), e = Data(s, "BDDATAFIMSIT");
                if (i.Val != 0 && i.Val <= d.Val && (e.Val == 0 || e.Val >= d.Val)) wFora = true;
            });
        // A day is dropped once however many reasons apply, so a holiday inside a vacation is not
        // deducted twice.
        if (wFora) continue;
        // The list holds its days as text, so the day has to be formatted in exactly the same
        // pattern to be found.
        if (wFolgas && TListasTrabalhoFolga::EstaNaListaDeFolgaAlternada(wFolgas->FListaDiasFolgaAlternada,
                                                                          FormatDateTime("dd/mm/yyyy", d)))
            continue;
        wDias[DayOfWeek(d)] += Currency(1);
    }
    // The competence the caller gave stays in force.
    if (FReferencia != wRefOriginal) SetReferencia(wRefOriginal);
    // The absence counters take no period, so they run after the caller's competence is back in
    // force. Both counters of a weekday are deducted: five Mondays with one absence in each
    // counter leave three.
    wDias[1] -= fDiasFaltasDomJ() + fDiasFaltasDomNJ();
    wDias[2] -= fDiasFaltasSegJ() + fDiasFaltasSegNJ();
    wDias[3] -= fDiasFaltasTerJ() + fDiasFaltasTerNJ();
    wDias[4] -= fDiasFaltasQuaJ() + fDiasFaltasQuaNJ();
    wDias[5] -= fDiasFaltasQuiJ() + fDiasFaltasQuiNJ();
    wDias[6] -= fDiasFaltasSexJ() + fDiasFaltasSexNJ();
    wDias[7] -= fDiasFaltasSabJ() + fDiasFaltasSabNJ();
    return wDias;
}

// The period is changed in place and can only shrink. With an admission on the 10th, a period from
// the 1st to the 31st becomes the 10th to the 31st; a missing admission date reads as 0 and
// changes nothing.
void TParserFormulaRH::LimitaPeriodoColaborador(TDateTime& prIni, TDateTime& prFim) {
    const TDateTime wAdm = Data(FColCon, "BDDATAADMCOL");
    if (wAdm.Val > prIni.Val) prIni = wAdm;
    if (FColCon && FColCon->GetDemitidoNoMes()) {
        const TDateTime wResc = DateOf(FColCon->GetDataRescisao());
        // The termination day becomes the last day of the period and is itself still counted,
        // since the day walk includes its end.
        if (wResc.Val != 0 && wResc.Val < prFim.Val) prFim = wResc;
    }
}

void TParserFormulaRH::SetApuracaoValeRefeicao(TClientDataSet* prClientDataSet) {
    // The end of the period goes before its start in this overload's parameters.
    SetApuracaoValeRefeicao(prClientDataSet, FUltDiaRef->GetData(), FPriDiaRef->GetData());
}

void TParserFormulaRH::SetApuracaoValeRefeicao(TClientDataSet* prClientDataSet, TDateTime prDataFinal,
                                               TDateTime prDataInicial) {
    // The dataset is created before any return, so the caller receives an open, empty one when the
    // employee has no agreements.
    CriaClient(prClientDataSet, "BDCODCONVREF", true);
    // ContaDiasVale reads the company's city and state from the current row of FDAOEmp, so the
    // company is looked up before the days are counted.
    FindEmpresa();
    TDateTime wIni = DateOf(prDataInicial), wFim = DateOf(prDataFinal);
    LimitaPeriodoColaborador(wIni, wFim);
    const std::array<Currency, 8> wDias = ContaDiasVale(wIni, wFim, false);
    if (!Carregado(FDAOConvRefeicao)) return;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    const std::string wNome = FColCon ? FColCon->FN("BDNOMCOL").AsString() : std::string();
    const int wComp = TDateTime_QEV::GetAnoMes(FPriDiaRef->GetData());
    // The period text keeps the dates as they were asked for, not as narrowed by admission or
    // termination. Two eight-digit dates fill the 16 characters of BDPERIODO.
    const std::string wPeriodo = TDateTime_QEV::GetParseToStr(DateOf(prDataInicial), DDMMYYYY) +
                                 TDateTime_QEV::GetParseToStr(DateOf(prDataFinal), DDMMYYYY);
    PercorreColaborador(FDAOConvRefeicao, wEmp, wCol, [&](TDAOFactory* l) {
        const int wDia = Int(l, "BDDIASEMCONVREF");  // 1 = Sunday, as the counters
        PosicionaLinha(prClientDataSet, "BDCODCONVREF", wEmp, wCol, wNome, Int(l, "BDCODCONVREF"), wComp);
        TField& q = prClientDataSet->FieldByName("BDQUANTIDADE");
        // A weekday outside 1 to 7 contributes zero, yet the agreement still gets its line.
        const Currency wQtd = wDia >= 1 && wDia <= 7 ? wDias[wDia] : Currency();
        // Each weekday row adds its own share. An agreement giving 1 voucher on Mondays and 1 on
        // Tuesdays, with 4 Mondays and 5 Tuesdays counted, ends at 4 + 5 = 9.
        q.SetAsCurrency(q.AsCurrency() + Currency(l->FN("BDQTDCONVREF").AsFloat() * wQtd.ToDouble()));
        prClientDataSet->FieldByName("BDTPAPURACAO").SetAsInteger(0);
        prClientDataSet->FieldByName("BDPERIODO").SetAsString(wPeriodo);
        prClientDataSet->Post();
    });
}

void TParserFormulaRH::SetApuracaoValeTransporte(TClientDataSet* prClientDataSet) {
    CriaClient(prClientDataSet, "BDCODITI", false);
    FindEmpresa();
    const int wFecha = FDAOEmp && FDAOEmp->Active() && !FDAOEmp->Eof() ? static_cast<TEmpCalc*>(FDAOEmp)->GetFechaVtEmp() : 0;
    TDateTime wIni = FPriDiaRef->GetData(), wFim = FUltDiaRef->GetData();
    // A closing day up to 28 exists in every month, so the date can be encoded safely. Closing on
    // the 20th, the March calculation covers 21 February to 20 March. Any other value keeps the
    // reference month's own first and last day.
    if (wFecha >= 1 && wFecha <= 28) {
        wFim = EncodeDate(FAnoCalc, FMesCalc, wFecha);
        wIni = IncDay(IncMonth(wFim, -1), 1);
    }
    LimitaPeriodoColaborador(wIni, wFim);
    const std::array<Currency, 8> wDias = ContaDiasVale(wIni, wFim, true);
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // The search also leaves the cursor on the employee's schedule row, from which the next line
    // reads the kind of schedule. Without such a row the result stays empty.
    if (!Carregado(FDAOQHDias) || !FDAOQHDias->SearchKey("BDCODEMP;BDCODCOL", {Variant(wEmp), Variant(wCol)})) return;
    const bool wEscala = Int(FDAOQHDias, "BDTIPOESCALA") == 1;
    const std::string wNome = FColCon ? FColCon->FN("BDNOMCOL").AsString() : std::string();
    const int wComp = FReferencia;
    if (!wEscala) {
        // On a weekly schedule, the weekday counts multiply the tickets of each itinerary row, and
        // rows of the same itinerary add up in one line.
        PercorreColaborador(FDAOItinerarios, wEmp, wCol, [&](TDAOFactory* i) {
            const int wDia = Int(i, "BDDIASEMITF");  // 1 = Sunday, as the counters
            PosicionaLinha(prClientDataSet, "BDCODITI", wEmp, wCol, wNome, Int(i, "BDCODITI"), wComp);
            TField& q = prClientDataSet->FieldByName("BDQUANTIDADE");
            const Currency wQtd = wDia >= 1 && wDia <= 7 ? wDias[wDia] : Currency();
            q.SetAsCurrency(q.AsCurrency() + Currency(i->FN("BDQTDITF").AsFloat() * wQtd.ToDouble()));
            prClientDataSet->FieldByName("BDTPAPURACAO").SetAsInteger(0);
            prClientDataSet->Post();
        });
        return;
    }
    // A rotation: the worked days of the rotation decide, nothing reduces them. The parser's lists
    // serve only when they were built for this employee and reach the period's end (another
    // employee's rotation would price this one's tickets).
    TDateTime_QEV wFimQ(nullptr, wFim.Val);
    TListasTrabalhoFolga* wLista = fGetListaTrabalhoFolgaEscala(FReferencia, &wFimQ, &wFimQ);
    std::vector<int> wItinerarios;
    {
        TSQLMGRDoPool q;
        // The codes come from the employee's latest itinerary reference not after the current
        // competence: with references 202401 and 202406, competence 202405 uses 202401. The
        // distinct matters because each code triggers a full pass over the worked days below, so a
        // repeated code would count its tickets again.
        q->CommandText("select distinct(I.BDCODITI) from KRHF_EMP_TITICOL I where I.BDCODEMP = " + IntToStr(wEmp) +
                       " and I.BDCODCOL = " + IntToStr(wCol) +
                       " and I.BDREFITF = (select max(BDREFITF) from KRHF_EMP_TITICOL where BDCODEMP = I.BDCODEMP and "
                       "BDCODCOL = I.BDCODCOL and BDREFITF <= " +
                       IntToStr(FReferencia) + ")");
        for (q->First(); !q->Eof(); q->Next()) wItinerarios.push_back(q->FN("BDCODITI").AsInteger());
    }
    const int wRefFim = TDateTime_QEV::GetAnoMes(wFim);
    if (wLista && wLista->FListaDiasTrabalhadosEscala) {
        for (int wIti : wItinerarios) {
            for (int k = 0; k < wLista->FListaDiasTrabalhadosEscala->Count(); ++k) {
                const TDateTime wDia = StrToDate((*wLista->FListaDiasTrabalhadosEscala)[k]);
                const int wRefDia = TDateTime_QEV::GetAnoMes(wDia);
                if (wRefDia != FReferencia && wRefDia != wRefFim) continue;
                PercorreColaborador(FDAOItinerarios, wEmp, wCol, [&](TDAOFactory* i) {
                    // Each worked day adds the tickets of the itinerary row for its weekday, one
                    // day at a time: three worked Mondays at 2 tickets give 6.
                    if (Int(i, "BDCODITI") != wIti || Int(i, "BDDIASEMITF") != DayOfWeek(wDia)) return;
                    PosicionaLinha(prClientDataSet, "BDCODITI", wEmp, wCol, wNome, wIti, wComp);
                    TField& q = prClientDataSet->FieldByName("BDQUANTIDADE");
                    q.SetAsCurrency(q.AsCurrency() + i->FN("BDQTDITF").AsCurrency());
                    prClientDataSet->FieldByName("BDTPAPURACAO").SetAsInteger(0);
                    prClientDataSet->Post();
                });
            }
        }
    }
    // The lists are released only here, after the last use of wLista.
    FListasTrabalhoFolgaEscala.reset();
}

namespace {

// The stored computation of the employee: quantity times unit value, or the unit values alone.
bool SomaApurada(TDAOFactory* d, int prEmp, int prCol, const char* prUnitario, bool prSoUnitario, Currency& prTotal) {
    // The result tells whether rows exist, not whether they add up to something: a stored
    // computation worth zero still counts, and callers then work out nothing themselves.
    bool wTem = false;
    PercorreColaborador(d, prEmp, prCol, [&](TDAOFactory* r) {
        wTem = true;
        const Currency u = r->FN(prUnitario).AsCurrency();
        prTotal += prSoUnitario ? u : Currency(r->FN("BDQUANTIDADE").AsFloat() * u.ToDouble());
    });
    return wTem;
}

}  // namespace

Currency TParserFormulaRH::ValorRefeicao(bool prSoUnitario) {
    Currency wTotal;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // A stored computation settles the value at once. Otherwise the quantities are worked out into
    // a local dataset and priced from the agreements.
    if (SomaApurada(FDAOApValeRef, wEmp, wCol, "bdvaluni", prSoUnitario, wTotal)) return wTotal;
    TClientDataSet wClient;
    SetApuracaoValeRefeicao(&wClient);
    if (!Carregado(FDAOConvRefeicao)) return wTotal;
    for (wClient.First(); !wClient.Eof(); wClient.Next()) {
        const int wConv = wClient.FieldByName("BDCODCONVREF").AsInteger();
        bool wAchou = false;
        PercorreColaborador(FDAOConvRefeicao, wEmp, wCol, [&](TDAOFactory* l) {
            if (wAchou || Int(l, "BDCODCONVREF") != wConv) return;
            // The quantity already sums the agreement's weekdays, so the price is taken from its
            // first row alone; going on would charge the total once per weekday row.
            wAchou = true;
            const Currency u = l->FN("BDVALUNI").AsCurrency();
            // With prSoUnitario the quantity is left out, so two agreements at 20 and 5 give 25,
            // even for one whose quantity came to zero.
            wTotal += prSoUnitario ? u : Currency(wClient.FieldByName("BDQUANTIDADE").AsFloat() * u.ToDouble());
        });
    }
    return wTotal;
}

Currency TParserFormulaRH::fValRefeicao() { return ValorRefeicao(false); }
Currency TParserFormulaRH::fValRefeicaoDia() { return ValorRefeicao(true); }

Currency TParserFormulaRH::fValTrans() {
    Currency wTotal;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // Transport follows the same path as ValorRefeicao, with the stored rows first, but has no
    // variant for unit values alone.
    if (SomaApurada(FDAOApValeTrans, wEmp, wCol, "bdvaliti", false, wTotal)) return wTotal;
    TClientDataSet wClient;
    SetApuracaoValeTransporte(&wClient);
    if (!Carregado(FDAOItinerarios)) return wTotal;
    for (wClient.First(); !wClient.Eof(); wClient.Next()) {
        const int wIti = wClient.FieldByName("BDCODITI").AsInteger();
        bool wAchou = false;
        PercorreColaborador(FDAOItinerarios, wEmp, wCol, [&](TDAOFactory* i) {
            if (wAchou || Int(i, "BDCODITI") != wIti) return;
            // As with meals, an itinerary has rows per weekday but one summed quantity, so its
            // first row alone sets the price.
            wAchou = true;
            wTotal += Currency(wClient.FieldByName("BDQUANTIDADE").AsFloat() * i->FN("BDVALITI").AsFloat());
        });
    }
    return wTotal;
}

}  // namespace ondrel
