/*
 * Turns the month evaluated by the owning time engine into the rows and JSON parts of an upload
 * and marks the stored month as official or open. AddApuracao has to run first: it sets the
 * selection fields and, for a preview, copies the engine's days into multimaps keyed by day code,
 * sums the overtime and absence totals and loads the pay item descriptions. GravaTabelaKalvoSocial
 * then starts the base class upload over SelectProcessoGravacao, and the overridden hooks look up
 * the gathered data by the day code of the current row. An official result skips the gathering, so
 * its rows carry no day parts.
 */
#include "web/uClassKalvoSocial_ApuracaoPonto.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

using TJSONApuracao = nlohmann::ordered_json;

namespace {

// The evaluation's uploads are made by this class: registered when the library loads.
const bool kApuracaoRegistrada = [] {
    // The owner passed in must be the time engine itself, because Motor() later recovers the
    // engine from Owner().
    RegistraUploadApuracaoPonto([](TComponent* prOwner) -> std::unique_ptr<TUploadApuracaoPonto> {
        return std::make_unique<TClassKalvoSocial_ApuracaoPonto>(prOwner);
    });
    return true;
}();

// Both comparisons drop the time of day, so a day stamped 08:00 still equals a cut-off stamped
// 00:00 on the same date.
bool AntesDe(TDateTime prDia, TDateTime prLimite) { return DateOf(prDia).Val < DateOf(prLimite).Val; }
bool MesmoDia(TDateTime prA, TDateTime prB) { return DateOf(prA).Val == DateOf(prB).Val; }

// Formatting may yield a decimal comma, depending on the separator in force; the web side gets a
// point either way.
std::string ComPonto(const std::string& s) { return StringReplace(s, ",", ".", {rfReplaceAll}); }

}  // namespace

// Kind code 0 is provisional: GravaTabelaKalvoSocial looks up the real one by endpoint before the
// first send. The two queries are separate objects, so loading the pay item catalogue does not
// disturb the dataset of the rows being sent.
TClassKalvoSocial_ApuracaoPonto::TClassKalvoSocial_ApuracaoPonto(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, 0, "Apuração de ponto", kEndpoint),
      FDAOApuracao(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")),
      FDAOVer(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {
    (void)kApuracaoRegistrada;
    SetGerarComoLista(true);
    FAgrupadorJSONs = 31;
}

TClassKalvoSocial_ApuracaoPonto::~TClassKalvoSocial_ApuracaoPonto() = default;

// Null when the owner is not a time engine. The callers test for it: nothing is gathered, the
// totals dataset stays empty and each pay item is classed "7".
TApuracaoPontoMirto* TClassKalvoSocial_ApuracaoPonto::Motor() const {
    return dynamic_cast<TApuracaoPontoMirto*>(Owner());
}

void TClassKalvoSocial_ApuracaoPonto::SetCDSTotais(TClientDataSet* prTotais) {
    // The object's own dataset is released as soon as another one takes its place. Handing back
    // the very same pointer keeps it alive, which avoids leaving FCDSTotais dangling.
    if (prTotais != FCDSTotaisProprio.get()) FCDSTotaisProprio.reset();
    FCDSTotais = prTotais;
}

Currency TClassKalvoSocial_ApuracaoPonto::TotalDia(const std::string& prNome) const {
    if (prNome == "HENORMAL") return FHENormal;
    if (prNome == "HENOTURNA") return FHENoturna;
    if (prNome == "FALTAHORA") return FFaltaHora;
    if (prNome == "FALTADIA") return FFaltaDia;
    // An unknown name yields zero rather than an error.
    return Currency();
}

// The fields are assigned before anything is gathered because the helpers read them: Reune needs
// DataPrevia, GetSQLVerbas needs RefApuracao and MontaTotais needs CodEmp and CodCol. Within a
// preview, Reune must precede CarregaVerbas, which queries the codes that Reune collected.
void TClassKalvoSocial_ApuracaoPonto::AddApuracao(int prCodEmp, int prCodCol, int prRefPonto, bool prOficial,
                                                  const std::string& prEmpCol, TDateTime prDataPrevia) {
    FFiltroColCalc.clear();
    CodEmp = prCodEmp;
    CodCol = prCodCol;
    RefApuracao = prRefPonto;
    Oficial = prOficial;
    DataPrevia = prDataPrevia;
    // every month starts its own totals and flags its employee again
    FCodColAnt = 0;
    FHENormal = FHENoturna = FFaltaHora = FFaltaDia = Currency();
    FSLVer.clear();
    FSLHor.clear();
    FCodigosVer.clear();
    FCatalogo.clear();
    if (!prOficial) {
        // Read before MontaTotais, which chooses between "hh:mm" and decimal text by this flag.
        if (TApuracaoPontoMirto* m = Motor()) RefHoraEmp = m->RetornaRefHorEmp();
        Reune();
        CarregaVerbas();
        // With a cut-off date the totals dataset is left untouched, so one handed in through
        // SetTotaisVerbasAgrupadas is the one sent. Without a cut-off, MontaTotais replaces it.
        if (DataPrevia.Val == 0) MontaTotais();
    }
    TStringList linhas;
    linhas.SetText(prEmpCol);
    // The line "12.345" adds employee 345 to the comma list. The company part is dropped, since
    // the SELECT filters by CodEmp; blank lines and lines without a point are skipped.
    for (int i = 0; i < linhas.Count(); ++i) {
        const std::string l = Trim(linhas[i]);
        const size_t p = l.find('.');
        if (l.empty() || p == std::string::npos) continue;
        if (!FFiltroColCalc.empty()) FFiltroColCalc += ",";
        FFiltroColCalc += l.substr(p + 1);
    }
}

std::string TClassKalvoSocial_ApuracaoPonto::GetTipoApuracaoVer(int prVerba) const {
    const TApuracaoPontoMirto* m = Motor();
    if (!m || !m->wConfigPonto) return "7";
    const TConfigPontoQEV& c = *m->wConfigPonto;
    // The first match wins, so a code configured for several purposes takes the earliest class in
    // this order. Justified and unjustified absences share a class.
    if (prVerba == c.wVerbaHe) return "1";
    if (prVerba == c.wVerbaHeNot) return "2";
    if (prVerba == c.wVerbaHeDom) return "3";
    if (prVerba == c.wVerbaHeDomNot) return "4";
    if (prVerba == c.wVerbaFalNJustHor || prVerba == c.wVerbaFalJustHor) return "5";
    if (prVerba == c.wVerbaFalNJustDia || prVerba == c.wVerbaFalJustDia) return "6";
    return "7";
}

// Walks the engine's days once and fills the day items, the times, the four totals and the list of
// pay item codes. Values are appended under the day code, and a multimap keeps equal keys in
// insertion order, so each day's entries stay in the order the engine holds them.
void TClassKalvoSocial_ApuracaoPonto::Reune() {
    TApuracaoPontoMirto* m = Motor();
    if (!m) return;
    const bool previa = DataPrevia.Val != 0;
    std::set<int> codigos;
    bool algumUtil = false;
    for (int i = 0; i < m->fDataPontoCount(); ++i) {
        auto* dia = static_cast<TDataPontoMirto*>(m->fGetDataPonto(i));
        const int64_t cod = dia->FCodPonto;
        for (size_t j = 0; j < dia->wCartaoPonto.size(); ++j) {
            const TVerbaPonto& v = dia->wCartaoPonto[j];
            // Pay items and times are paired by index. An item whose paired time is marked Folga
            // is not listed for the day, though it still enters the sums below; an item with no
            // paired time is listed.
            if (!(j < dia->wHorarios.size() && dia->wHorarios[j].wTipoFalta == Folga))
                FSLVer.emplace(cod, TVerbaDia{v.wVerba, DateOf(dia->wData), v.wReferencia});
            // Only days strictly before the cut-off are summed: with a cut-off on the 15th, the
            // 14th counts and the 15th does not. The list above takes all days, and VerbasJSON
            // applies the cut later.
            if (!previa || AntesDe(dia->wData, DataPrevia)) {
                const std::string t = GetTipoApuracaoVer(v.wVerba);
                // Sunday overtime ("3" and "4") and other items ("7") enter none of the four
                // totals.
                if (t == "1") FHENormal += v.wReferencia;
                else if (t == "2") FHENoturna += v.wReferencia;
                else if (t == "5") FFaltaHora += v.wReferencia;
                else if (t == "6") FFaltaDia += v.wReferencia;
            }
        }
        // Days off contribute no codes, and the aggregate's codes are added after the loop only if
        // at least one day was not a day off. A month made up of days off therefore leaves the
        // list empty.
        if (!dia->FTemFolga) {
            algumUtil = true;
            for (const TVerbaPonto& v : dia->wCartaoPonto) codigos.insert(v.wVerba);
        }
        if (!previa || AntesDe(dia->wData, DataPrevia))
            for (const THorarioPonto& h : dia->wHorarios) FSLHor.emplace(cod, h.wHora);
        // The cut-off day fails the strict test above, so its recorded times are left out and the
        // start and end of each scheduled period are stored instead. On a holiday, or when the
        // engine returns no schedule, the day gets no times.
        if (previa && MesmoDia(dia->wData, DataPrevia) && !m->fFeriadoNoDia(DateOf(dia->wData))) {
            // the cut-off day shows what the schedule asks of it
            if (TDadosQuadroDiaPonto* q = m->fQuadroHorario(0, DateOf(dia->wData)))
                for (const TPeriodoPonto& p : q->Periodos) {
                    FSLHor.emplace(cod, p.Inicio);
                    FSLHor.emplace(cod, p.Termino);
                }
        }
    }
    if (algumUtil)
        for (const TVerbaPonto& v : m->wCartaoPontoAgr) codigos.insert(v.wVerba);
    FCodigosVer.assign(codigos.begin(), codigos.end());
    // The order is that of the text, not of the number: 10 comes before 9.
    std::sort(FCodigosVer.begin(), FCodigosVer.end(),
              [](int a, int b) { return IntToStr(a) < IntToStr(b); });
}

// Each pay item is joined to its latest reference row not after the month: with rows for 202301
// and 202306, month 202304 takes 202301. The outer join keeps items without such a row, leaving
// their type columns null. The "-1" keeps the "in" list valid SQL when there are no codes.
std::string TClassKalvoSocial_ApuracaoPonto::GetSQLVerbas() const {
    std::string lista;
    for (int v : FCodigosVer) lista += (lista.empty() ? "" : ",") + IntToStr(v);
    if (lista.empty()) lista = "-1";
    return "select VER.BDCODVER, VER.BDDESCVER, VER.BDCLAVER, VREF.BDTIPOCODVER, VREF.BDTIPOREFVER "
           "from KRH_BASE_TVERBAS VER  left outer join KRH_BASE_TVERBAS_REF VREF on (VREF.BDCODVER = VER.BDCODVER "
           "and VREF.BDREFVER = (select max(V.BDREFVER) from KRH_BASE_TVERBAS_REF V where V.BDCODVER = "
           "VER.BDCODVER and V.BDREFVER <= " +
           IntToStr(RefApuracao) + ")) where VER.BDCODVER in (" + lista + ")";
}

void TClassKalvoSocial_ApuracaoPonto::CarregaVerbas() {
    FDAOVer->CommandText(GetSQLVerbas(), 0);
    for (FDAOVer->First(); !FDAOVer->Eof(); FDAOVer->Next()) {
        TVerbaCatalogo c;
        c.Descricao = FDAOVer->FieldByName("BDDESCVER").AsString();
        const TField& tr = FDAOVer->FieldByName("BDTIPOREFVER");
        c.TipoRef = tr.IsNull() ? "" : tr.AsString();
        const TField& tc = FDAOVer->FieldByName("BDTIPOCODVER");
        // A null type becomes -1, which keeps it apart from type 0; VerbasJSON sends it as "O".
        c.TipoCod = tc.IsNull() ? -1 : tc.AsInteger();
        FCatalogo[FDAOVer->FieldByName("BDCODVER").AsInteger()] = c;
    }
}

void TClassKalvoSocial_ApuracaoPonto::MontaTotais() {
    auto ds = std::make_unique<TClientDataSet>(nullptr);
    ds->AddFieldDef("BDCODEMP", ftInteger);
    ds->AddFieldDef("BDCODCOL", ftInteger);
    ds->AddFieldDef("BDVERBA", ftInteger);
    ds->AddFieldDef("BDREFERENCIA", ftString, 6);
    ds->CreateDataSet();
    // The index makes TotaisJSON list the totals by pay item code, whatever order the engine's
    // aggregate has.
    ds->AddIndex("indCodigo", "BDCODEMP;BDCODCOL;BDVERBA", ixCaseInsensitive);
    ds->SetIndexName("indCodigo");
    if (TApuracaoPontoMirto* m = Motor()) {
        for (const TVerbaPonto& v : m->wCartaoPontoAgr) {
            std::string ref;
            if (RefHoraEmp) {
                ref = HoraMinuto(v.wReferencia);
            } else {
                const TDadosVerbaPonto* d = m->GetDadosVerbaCache(v.wVerba, m->fGetAAAAMM());
                const TTipoRefVerba t = d ? d->TipoRef : rvpNenhum;
                // Without hour references, the pay item's type for the month picks the format: 7.5
                // becomes "07.50" for an hour type and "7.50" for an undefined one, while a day
                // type shows no decimals. An item the engine does not know counts as undefined.
                ref = ComPonto(FormatFloat(t == rvpHora ? "00.00" : t == rvpDia ? "0" : "0.00", v.wReferencia));
            }
            ds->Append();
            ds->FieldByName("BDCODEMP").SetAsInteger(CodEmp);
            ds->FieldByName("BDCODCOL").SetAsInteger(CodCol);
            ds->FieldByName("BDVERBA").SetAsInteger(v.wVerba);
            ds->FieldByName("BDREFERENCIA").SetAsString(ref);
            ds->Post();
        }
    }
    // The new dataset is owned here and FCDSTotais only points at it. Both must change together,
    // since the assignment frees the previous one.
    FCDSTotaisProprio = std::move(ds);
    FCDSTotais = FCDSTotaisProprio.get();
}

// The sign is set aside and put back as text, so -1.5 gives "-01:30" and not a negative minute
// field.
std::string TClassKalvoSocial_ApuracaoPonto::HoraMinuto(Currency prHoras) {
    const double v = prHoras.ToDouble();
    const bool negativo = v < 0;
    const double a = std::fabs(v);
    long long h = (long long)std::trunc(a);
    // halves to even, as the rounding of the runtime does
    long long mi = (long long)std::nearbyint((a - double(h)) * 60.0);
    // 7.999 hours leaves 59.94 minutes, which rounds to 60; without the carry the text would be
    // "07:60" instead of "08:00".
    if (mi >= 60) {
        h += mi / 60;
        mi %= 60;
    }
    char buf[48];   // room for any long long in each field
    // The precision pads to at least two digits and never cuts, so 120 hours prints as "120:00".
    std::snprintf(buf, sizeof buf, "%s%.2lld:%.2lld", negativo ? "-" : "", h, mi);
    return buf;
}

// "01:20" is 1.3333 hours and gives 13333. Text without a colon is read as whole hours, and a part
// that is not a number counts as 0.
int64_t TClassKalvoSocial_ApuracaoPonto::HoraParaDecimal(const std::string& prHora) {
    const size_t p = prHora.find(':');
    const int h = StrToIntDef(Trim(prHora.substr(0, p)), 0);
    const int mi = p == std::string::npos ? 0 : StrToIntDef(Trim(prHora.substr(p + 1)), 0);
    return (int64_t)std::llround((double(h) + double(mi) / 60.0) * 10000.0);
}

// With alias C, the list "7,1,2,3,9,10" gives "((C.BDCODCOL in (7, 9, 10)) or (C.BDCODCOL between
// 1 and 3))". Sorting comes first because runs are found by comparing neighbours.
std::string TClassKalvoSocial_ApuracaoPonto::FiltroColaboradores(const std::string& prLista,
                                                                 const std::string& prAlias) {
    std::vector<int> v;
    TStringList itens;
    itens.StrictDelimiter = true;
    itens.SetDelimitedText(prLista);
    for (int i = 0; i < itens.Count(); ++i) {
        const std::string t = Trim(itens[i]);
        if (t.empty()) continue;
        v.push_back(StrToInt(t));
    }
    std::sort(v.begin(), v.end());
    std::string valores, faixas;
    size_t i = 0;
    while (i < v.size()) {
        // A run grows while the next code is exactly one higher. A duplicate ends the run, which
        // may split a range into listed values but selects the same employees.
        size_t j = i;
        while (j + 1 < v.size() && v[j + 1] == v[j] + 1) ++j;
        const size_t n = j - i + 1;
        if (n == 1) {
            valores += IntToStr(v[i]) + ", ";
        } else if (n == 2) {
            valores += IntToStr(v[i]) + ", " + IntToStr(v[j]) + ", ";
        } else {
            faixas += "(" + prAlias + ".BDCODCOL between " + IntToStr(v[i]) + " and " + IntToStr(v[j]) + ") or ";
        }
        i = j + 1;
    }
    std::string r;
    // The cuts remove the trailing ", " (two characters) and " or " (four) that the loop leaves
    // behind.
    if (!valores.empty()) r = "(" + prAlias + ".BDCODCOL in (" + valores.substr(0, valores.size() - 2) + "))";
    if (!valores.empty() && !faixas.empty()) r += " or ";
    if (!faixas.empty()) r += faixas.substr(0, faixas.size() - 4);
    return "(" + r + ")";
}

// Three selections share this text: a list of employees in status mode, one employee up to the
// cut-off, or one employee's whole month. The conditions on PT in the where clause discard the
// rows that the outer joins would keep for employees without a time sheet.
std::string TClassKalvoSocial_ApuracaoPonto::SelectProcessoGravacao() const {
    std::string s = "select coalesce(EMPC.BDCODWEB, EMPC.BDCODEMP) BDCODEMPKALVO, EMPC.BDCODEMP, COLCON.BDCODCOL, "
                    "PT.BDREFPONTO, PT.BDOFICIAL ";
    // Status mode leaves the day columns out, so the "group by" below can fold a month's days into
    // one row per employee. Code that reads these columns must cope with their absence.
    if (!AltStatus) s += ", PT.BDCODPONTO, PT.BDDATA, PT.BDOBSERVACAO ";
    s += "from TEMPRESAS EMPC "
         "left outer join KRH_EMP_TCOLCON COLCON on (COLCON.BDCODEMP = EMPC.BDCODEMP) "
         "left outer join KRHP_EMP_PONTO PT on (PT.BDCODEMP = COLCON.BDCODEMP and PT.BDCODCOL = COLCON.BDCODCOL) "
         "where EMPC.BDCODEMP = " +
         IntToStr(CodEmp) + " and ";
    if (AltStatus)
        s += FiltroColaboradores(FFiltroColCalc, "COLCON") + " and ";
    else if (DataPrevia.Val != 0)
        s += "COLCON.BDCODCOL = " + IntToStr(CodCol) + " and PT.BDDATA <= " +
             QuotedStr(FormatDateTime("mm/dd/yyyy", DataPrevia)) + " and ";
    else
        s += "COLCON.BDCODCOL = " + IntToStr(CodCol) + " and ";
    s += "PT.BDREFPONTO = " + IntToStr(RefApuracao) + " and " +
         "(PT.BDOFICIAL is null or PT.BDOFICIAL = FALSE) and " + "(upper(EMPC.BDKALVO) = 'TRUE') ";
    if (AltStatus) s += "group by BDCODEMPKALVO, BDCODEMP, COLCON.BDCODCOL, PT.BDREFPONTO, PT.BDOFICIAL";
    return s;
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ApuracaoPonto::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDDATA", "data"},             {"BDREFPONTO", "referencia"},
            {"BDOBSERVACAO", "observacao"}, {"BDOFICIAL", "oficial"}};
}

TDAOFactory& TClassKalvoSocial_ApuracaoPonto::GetMgrRegistros() { return *FDAOApuracao; }

// Company 12 in month 202405 gives "APURACAO.PREV.12.202405". The middle part follows AltStatus,
// not Oficial, and the company is the local code rather than the web one.
std::string TClassKalvoSocial_ApuracaoPonto::GetChaveIndArq() {
    return std::string("APURACAO.") + (AltStatus ? "OFIC" : "PREV") + "." +
           FDAOApuracao->FieldByName("BDCODEMP").AsString() + "." +
           FDAOApuracao->FieldByName("BDREFPONTO").AsString();
}

bool TClassKalvoSocial_ApuracaoPonto::NotifyEventKalvoSocialItem(const std::string& prColuna,
                                                                 const std::string& prChave, std::string& prTexto,
                                                                 TTypeNotifyKalvoSocial) {
    if (prChave == "data") {
        // FindField is used because the status SELECT has no BDDATA; the missing column then goes
        // as "null", like an empty date.
        TField* f = FDAOApuracao->FindField(prColuna);
        prTexto = f && !f->IsNull() ? FormatDateTime("yyyy-mm-dd", f->AsDateTime()) : "null";
        return true;
    }
    if (prChave == "referencia") {
        const std::string r = prTexto == "null" ? "" : prTexto;
        // "202405" becomes "05/2024"; a text shorter than six characters passes unchanged.
        prTexto = r.size() >= 6 ? r.substr(4, 2) + "/" + r.substr(0, 4) : r;
        return true;
    }
    if (prChave == "oficial") {
        // Taken from the request, not from the row: the SELECT only returns months whose stored
        // flag is null or false, so the column could never announce a closing.
        prTexto = Oficial ? "1" : "0";
        return true;
    }
    return false;
}

std::vector<std::string> TClassKalvoSocial_ApuracaoPonto::GetCamposOutros() const {
    return {"verbas", "horarios", "totais"};
}

// Returns 0 when the column is absent, as in status mode, or null.
int64_t TClassKalvoSocial_ApuracaoPonto::CodPontoLinha() {
    TField* f = FDAOApuracao->FindField("BDCODPONTO");
    return f && !f->IsNull() ? f->AsLargeInt() : 0;
}

std::string TClassKalvoSocial_ApuracaoPonto::HorariosJSON(int64_t prCodPonto) const {
    TJSONApuracao a = TJSONApuracao::array();
    const auto [ini, fim] = FSLHor.equal_range(prCodPonto);
    for (auto it = ini; it != fim; ++it) a.push_back(TJSONApuracao{{"hora", it->second}});
    // An empty text instead of "[]" makes NotifyEventKalvoSocialOutrosValue report that there is
    // no value; VerbasJSON follows the same rule.
    return a.empty() ? "" : a.dump();
}

std::string TClassKalvoSocial_ApuracaoPonto::Quantidade(Currency prValor) const {
    return ComPonto(FormatFloat("0.00", prValor));
}

std::string TClassKalvoSocial_ApuracaoPonto::VerbasJSON(int64_t prCodPonto) const {
    TJSONApuracao a = TJSONApuracao::array();
    const bool previa = DataPrevia.Val != 0;
    const auto [ini, fim] = FSLVer.equal_range(prCodPonto);
    for (auto it = ini; it != fim; ++it) {
        const TVerbaDia& v = it->second;
        // FSLVer also holds the items of later days, so the cut is made here; the cut-off day
        // itself is excluded.
        if (previa && !AntesDe(v.Data, DataPrevia)) continue;
        // a pay item the catalogue lacks goes with an empty description and type
        const auto c = FCatalogo.find(v.Verba);
        const bool achou = c != FCatalogo.end();
        TJSONApuracao o = TJSONApuracao::object();
        o["verbaId"] = v.Verba;
        o["descricao"] = achou ? c->second.Descricao : "";
        o["tipo"] = achou ? c->second.TipoRef : "";
        // Type 0 goes as "P", 1 as "D" and any other, including the -1 for null, as "O".
        o["tipoVerba"] = !achou ? "" : c->second.TipoCod == 0 ? "P" : c->second.TipoCod == 1 ? "D" : "O";
        o["tipoApuracao"] = GetTipoApuracaoVer(v.Verba);
        // Just one of the two fields carries the value: 7.5 goes as quantity "0.00" with hour
        // "07:30" when references are in hours, otherwise as quantity "7.50" with an empty hour.
        o["quantidade"] = RefHoraEmp ? std::string("0.00") : Quantidade(v.Referencia);
        o["hora"] = RefHoraEmp ? HoraMinuto(v.Referencia) : std::string();
        a.push_back(std::move(o));
    }
    return a.empty() ? "" : a.dump();
}

// The result is the same for each day row, as it depends on the month and not on the current row.
// It walks the shared totals dataset and puts its cursor back on the first record. With no active
// dataset the grouped list is empty, but the four column totals are still sent.
std::string TClassKalvoSocial_ApuracaoPonto::TotaisJSON() {
    TJSONApuracao agrupadas = TJSONApuracao::array();
    if (FCDSTotais && FCDSTotais->Active()) {
        for (FCDSTotais->First(); !FCDSTotais->Eof(); FCDSTotais->Next())
            agrupadas.push_back(FCDSTotais->FieldByName("BDVERBA").AsString() + ";" +
                                FCDSTotais->FieldByName("BDREFERENCIA").AsString());
        FCDSTotais->First();
    }
    auto total = [&](Currency v) { return RefHoraEmp ? HoraMinuto(v) : Quantidade(v); };
    TJSONApuracao colunas = TJSONApuracao::array({"horaExtraNormal=" + total(FHENormal),
                                                  "horaExtraNoturna=" + total(FHENoturna),
                                                  "faltasHora=" + total(FFaltaHora),
                                                  "faltasDia=" + total(FFaltaDia)});
    return TJSONApuracao{{"totalColuna", colunas}, {"verbasAgrupadas", agrupadas}}.dump();
}

bool TClassKalvoSocial_ApuracaoPonto::NotifyEventKalvoSocialOutrosValue(const std::string& prChave,
                                                                        std::string& prJSON,
                                                                        TTypeNotifyKalvoSocial) {
    // Nothing was gathered for an official result, so no value is offered.
    if (Oficial) return false;
    if (prChave == "horarios") prJSON = HorariosJSON(CodPontoLinha());
    else if (prChave == "verbas") prJSON = VerbasJSON(CodPontoLinha());
    else if (prChave == "totais") prJSON = TotaisJSON();
    else return false;
    return !prJSON.empty();
}

bool TClassKalvoSocial_ApuracaoPonto::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                                   TTypeNotifyKalvoSocial) {
    // an official result carries no day parts; an empty part is the empty text
    if (prChave == "horarios" || prChave == "verbas" || prChave == "totais") {
        prTexto.clear();
        return true;
    }
    return false;
}

// Queues the flag update once per employee instead of once per day row. FCodColAnt remembers the
// last employee handled, and AddApuracao resets it; otherwise a second month of the same employee
// would queue no update.
void TClassKalvoSocial_ApuracaoPonto::OnAfterExecuteGravacaoRegistro() {
    const int col = FDAOApuracao->FieldByName("BDCODCOL").AsInteger();
    if (col == FCodColAnt) return;
    FCodColAnt = col;
    // written with the bodies, in their transaction
    FListaGravaCadastro.push_back("update KRHP_EMP_PONTO set BDOFICIAL = " + std::string(Oficial ? "TRUE " : "FALSE ") +
                                  "where BDCODEMP = " + FDAOApuracao->FieldByName("BDCODEMP").AsString() + " and " +
                                  "BDCODCOL = " + IntToStr(col) + " and " + "BDREFPONTO = " + IntToStr(RefApuracao));
}

void TClassKalvoSocial_ApuracaoPonto::GravaTabelaKalvoSocial() {
    // The catalogue code is looked up once and kept for later sends. It has to be set before the
    // base upload runs, because the constructor passed 0.
    if (FCodTipoArq == 0) FCodTipoArq = CodigoTipoCatalogo(kEndpoint);
    SetCodigoTipo(FCodTipoArq);
    int n = 0;
    // status mode with no employee selects nothing
    if (!(AltStatus && Trim(FFiltroColCalc).empty())) {
        // The base class call is qualified, since an unqualified one would call this override
        // again without end. Skipping it for an empty employee list also keeps FiltroColaboradores
        // from putting "()" into the SQL.
        TClassKalvoSocial::GravaTabelaKalvoSocial();
        n = FDAOApuracao->Active() ? FDAOApuracao->RecordCount() : 0;
    }
    // The message list is optional; without one the send has still been done and only the report
    // is dropped. With one, each call adds exactly one line.
    if (!FMensagens) return;
    if (n == 0)
        FMensagens->Add("ERRO=Nenhum registro foi enviado.");
    else
        FMensagens->Add("SUCESSO=" + IntToStr(n) + " " + (n == 1 ? "registro foi enviado" : "registros foram enviados") +
                        ".");
}

// AltStatus keeps its default of false here, and the grouped SELECT depends on that flag rather
// than on this class; the class itself changes only the send kind and the day parts.
TClassKalvoSocial_ApuracaoPonto_Status::TClassKalvoSocial_ApuracaoPonto_Status(TComponent* AOwner)
    : TClassKalvoSocial_ApuracaoPonto(AOwner) {}

}  // namespace ondrel
