/*
 * Loads the punch sheet of one employee for a month and answers the questions the base engine asks
 * while it calculates: rules, pay item data, employee data, stored punches, leaves, vacations,
 * holidays and absences. Each answer is looked for first in the engine's own memory (FCarga and
 * the last-key strings), then in the open batch, if there is one, and last in the database. The
 * batch is a process-wide current object that engines and configurations find by themselves, so it
 * must be opened before the work it is to speed up. CarregaPonto is the main path: it reads sheet
 * and punches, builds one day object per date for the period and the one before it, and then
 * replays the manual corrections over the loaded days. TConfigPontoMirto turns the rules of
 * company, union and month into the pay items that fit the employee's kind, and TListaPontoManual
 * keeps at most one net change per corrected punch.
 */
#include "time/uApuracaoPontoMirto.h"

#include <algorithm>
#include <cmath>

#include "core/uUtil_RH.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uCidadeMGR.h"
#include "framework/uConexao.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uTime_QEV.h"
#include "leaves/uFaltasDBMGR.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "leaves/uSitColDBMGR.h"
#include "payitems/uVerbasDBMGR.h"
#include "payitems/uVerbasEmpresaDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uRH_COL_VINCDBMGR.h"
#include "people/uRH_COL_VINCDIADBMGR.h"
#include "time/uApuracaoPontoMirto_Interno.h"
#include "time/uKRHP_BASE_CONFDBMGR.h"
#include "time/uKRHP_BASE_CONF_DETDBMGR.h"
#include "time/uKRHP_BASE_CONF_REFDBMGR.h"
#include "time/uKRHP_BASE_CONF_VERBADBMGR.h"
#include "time/uKRHP_EMP_PONTODBMgr.h"
#include "time/uQHDiasDBMGR.h"
#include "time/uQHHorarioDBMGR.h"
#include "vacations/uFeriasDBMGR.h"

namespace ondrel {

// ====================================================================== origins

std::set<TOrigemPonto> C_ORIGEM_PONTO_MIGRACAO;

int OrigemPontoToInt(TOrigemPonto prOrigem) { return int(prOrigem); }

// Numbers outside 1 to 4 become opNenhum, so a stored 0 or 7 cannot yield an enum value that has
// no name.
TOrigemPonto IntToOrigemPonto(int prValor) {
    return prValor >= 1 && prValor <= 4 ? TOrigemPonto(prValor) : opNenhum;
}

// opNenhum falls to the default branch and gives an empty text.
std::string OrigemPontoToStr(TOrigemPonto prOrigem) {
    switch (prOrigem) {
        case opApuracao: return "Apuração manual";
        case opImportacao: return "Importação do ponto";
        case opKalvo: return "Importação do KALVO Social";
        case opAuto: return "Apuração automática";
        default: return "";
    }
}

// ====================================================================== helpers

namespace {

// Drops the time of day, so 45000.75 and 45000.0 both give 45000. The sheet map is keyed by this
// number, so lookups must come through here as well.
int DataInt(TDateTime d) { return int(std::floor(d.Val)); }
TDateTime DeInt(int d) { return TDateTime(double(d)); }
// March 2024 gives 202403, the same yyyymm form that the references of the sheets use.
int AnoMes(TDateTime d) { return YearOf(d) * 100 + MonthOf(d); }
// Year first, so text order is date order. The keys of corrections, caches and day lists rely on
// this form, and it also serves as the integer compared with BDDATAINT.
std::string ChaveDia(TDateTime d) { return FormatDateTime("yyyymmdd", d); }
// Month before day: 2 March 2024 gives 03/02/2024. The period selects of leaves, vacations and
// schedule links receive their dates in this form.
std::string DataMDA(TDateTime d) { return FormatDateTime("mm/dd/yyyy", d); }
// Null and zero both mean that the column sets no restriction.
bool Nao0(TField& f) { return !f.IsNull() && f.AsInteger() != 0; }

// Held in a function static, so it exists from the first call on, even if that call comes while
// other globals are still being built.
std::function<void(const std::string&)>& ObservadorComandos() {
    static std::function<void(const std::string&)> o;
    return o;
}

// Same arrangement as the observer: the factory can be registered during start-up without
// depending on the order in which globals are built.
TFabricaUploadApuracaoPonto& FabricaUpload() {
    static TFabricaUploadApuracaoPonto f;
    return f;
}

}  // namespace

// Does nothing until an observer has been set, so callers need not check for one.
void NotificaComando(const std::string& prSQL) {
    if (ObservadorComandos()) ObservadorComandos()(prSQL);
}

// There is one observer for the whole process: a new one replaces the last, and an empty function
// turns the notices off.
void TApuracaoPontoMirto::SetObservadorComandos(std::function<void(const std::string&)> prObservador) {
    ObservadorComandos() = std::move(prObservador);
}

// A later registration replaces the earlier one.
void RegistraUploadApuracaoPonto(TFabricaUploadApuracaoPonto prFabrica) { FabricaUpload() = std::move(prFabrica); }
// Gives null when no factory was registered, so the caller has to test the result.
std::unique_ptr<TUploadApuracaoPonto> CriaUploadApuracaoPonto(TComponent* prOwner) {
    return FabricaUpload() ? FabricaUpload()(prOwner) : nullptr;
}

// Turns decimal hours into hours with the minutes as decimals: 7.5 gives (7 * 100 + 0.5 * 60) /
// 100 = 7.30. Truncation keeps the sign on both parts, so -1.5 gives -1.30. Rounding to four
// places keeps fractions of a minute.
Currency HorasParaHMM(Currency prHoras) {
    const double h = prHoras.ToDouble();
    const double inteiras = std::trunc(h);
    return Currency(ArredondaExtended((inteiras * 100 + (h - inteiras) * 60) / 100, 4));
}

// The way back: 7.30 gives 7 + 0.30 * 100 / 60 = 7.5. Values in this form must not be added up
// directly, since 0.40 + 0.40 stands for 80 minutes and not for 0.80 hours.
Currency HMMParaHoras(Currency prHMM) {
    const double h = prHMM.ToDouble();
    const double inteiras = std::trunc(h);
    return Currency(ArredondaExtended(inteiras + (h - inteiras) * 100 / 60, 4));
}

// Null when the day has no stored row. The pointer leads into PorData, so it must not be kept
// across a new LeFolhaPonto on the same sheet.
const TLinhaPonto* TFolhaPonto::Linha(TDateTime prData) const {
    auto it = PorData.find(DataInt(prData));
    return it == PorData.end() ? nullptr : &it->second;
}

// Empties the sheet first, so one object can be filled again. Besides the rows by day it builds
// Codigos, a list such as "10, 11, 12", which the selects of punches, pay items and corrections
// take as their filter. If two rows share a day, the later one stays in PorData while both codes
// stay in Codigos.
void LeFolhaPonto(TDAOFactory& prDAO, TFolhaPonto& prFolha) {
    prFolha.PorData.clear();
    prFolha.Codigos.clear();
    for (prDAO.First(); !prDAO.Eof(); prDAO.Next()) {
        TLinhaPonto l;
        l.Codigo = prDAO.FieldByName("BDCODPONTO").AsLargeInt();
        l.Data = DataInt(prDAO.FieldByName("BDDATA").AsDateTime());
        l.Ref = prDAO.FieldByName("BDREFPONTO").AsInteger();
        l.Ordem = prDAO.FieldByName("BDORDEM").AsInteger();
        l.Observacao = prDAO.FieldByName("BDOBSERVACAO").AsString();
        TField& d = prDAO.FieldByName("BDDIARIA");
        // Kept apart from the value, because a null and a stored false both leave Diaria false.
        l.DiariaNula = d.IsNull();
        l.Diaria = UpperCase(d.AsString()) == "TRUE";
        prFolha.Codigos += (prFolha.Codigos.empty() ? "" : ", ") + IntToStr(l.Codigo);
        prFolha.PorData[l.Data] = l;
    }
    // Puts the cursor back on the first row, so a caller can still read the select after the copy.
    prDAO.First();
}

// ====================================================================== configuration

TConfigPontoMirto::TConfigPontoMirto(TComponent* AOwner, int prEmpresa, int prSindicato, int prCodCol, int prRef)
    : TConfigPontoQEV(AOwner) {
    // The four keys and the pay item manager have to be in place before CarregaDados, which reads
    // them all; that is why the load is the last step here.
    wEmpresa = prEmpresa;
    wSindicato = prSindicato;
    FColaborador = prCodCol;
    FCompetencia = prRef;
    FDAOVerbaEmp = TVerbasEmpresaMGR::CreateMgr(nullptr, false);
    FTipoDSRDia = FTipoDSRHor = FTipoDSRPer = tdfNenhuma;
    CarregaDados();
}

// The manager was created without an owner, so it must be deleted here.
TConfigPontoMirto::~TConfigPontoMirto() { delete FDAOVerbaEmp; }

// Gives false when the company has no row. The statement names no month; the month reaches the
// view through SetCompentencia, which therefore comes before the command.
bool TConfigPontoMirto::RefHorEmp(int prEmpresa, int prCompetencia) {
    TSQLMGRDoPool q;
    q->SetCompentencia(prCompetencia);
    q->CommandText("select BDREFHOREMP from VW_KRHF_EMPRESAS_REF_ATUAL where BDCODEMP = " + IntToStr(prEmpresa), 0);
    return !q->IsEmpty() && UpperCase(Trim(q->FieldByName("BDREFHOREMP").AsString())) == "TRUE";
}

// What the rules of a company, union and month give, whoever the employee.
struct TRegrasMesPonto {
    // False when no configuration exists for the company and union. LeRegrasMes then returns at
    // once and the other fields keep their defaults.
    bool Configurada = false;
    // Keys read back from the configuration row that was found. The selects of month rules, pay
    // items and bands use these instead of the company and union first asked for.
    int EmpConf = 0, SinConf = 0;
    bool TemConf = false;
    int MinTolFal = 0, MinTolHe = 0, MinArre = 0;
    bool DescFalHe = false, NaoDescFalDiasHE = false, NaoDescFalHEDesc = false, NaoDescFaltaInter = false;
    bool PagaHEFeriado = false, PagaHEFeriadoProp = false, IgnoraAlmoco = false, CalcHENot = false, Artigo58 = false;
    bool DSRSemanaSubsequente = false;
    // Night period as "hh:nn" text. Either both are filled or both are empty.
    std::string NotIni, NotFim;
    // Raw codes as stored; CarregaDados turns them into TTipoDSRFalta.
    int DSRDia = 0, DSRHor = 0;
    int VerbaHe = 0, VerbaHeNot = 0, VerbaHeDom = 0, VerbaHeDomNot = 0, VerbaHoraInter = 0, VerbaAdicNot = 0,
        VerbaInterJornada = 0;
    bool RefHorEmp = false;
    struct TFaixa {
        TTipoTotalDetPonto Total;
        TTipoHEPonto Tipo;
        // Compared as text when the earliest band is sought, so it needs two-digit hours: "02:00"
        // sorts before "10:00", but "2:00" would not.
        std::string HorasApos;
        // Pay items of the band: a single one, one for rest days and one per weekday.
        int Unica, Descanso, Seg, Ter, Qua, Qui, Sex, Sab, Dom;
    };
    std::vector<TFaixa> Faixas;
};

// The company's absence and rest pay items for one kind of worker.
struct TVerbasClassePonto {
    int DSRDias = 0, DSRHoras = 0, FalJustHor = 0, FalJustDia = 0, FalNJustHor = 0, FalNJustDia = 0;
};

namespace {

// Returns a reference to the pointer itself, so the batch's constructor and destructor can replace
// it. Null means that no batch is open.
TLoteApuracaoPonto*& LoteAtual() {
    static TLoteApuracaoPonto* l = nullptr;
    return l;
}

// Flags are stored as text. Case and outer blanks do not matter, and whatever differs from TRUE
// counts as false.
bool Logico(TDAOFactory& q, const char* c) { return UpperCase(Trim(q.FieldByName(c).AsString())) == "TRUE"; }

// Reads what depends on company, union and month alone, so that a batch can share the result among
// employees. Nothing about a single employee may be added here, because the cache key in
// CarregaDados does not hold one.
std::shared_ptr<TRegrasMesPonto> LeRegrasMes(int prEmpresa, int prSindicato, int prCompetencia) {
    auto r = std::make_shared<TRegrasMesPonto>();
    std::unique_ptr<TKRHP_BASE_CONFMGR> conf(TKRHP_BASE_CONFMGR::CreateMgr(nullptr, false));
    conf->Select_EmpSind(prEmpresa, prSindicato);
    r->Configurada = !conf->IsEmpty();
    // Without a configuration there are no keys for the selects that follow.
    if (!r->Configurada) return r;
    const int e = conf->GetCODEMP(), s = conf->GetCODSINTRAB();
    r->EmpConf = e;
    r->SinConf = s;
    TSQLMGRDoPool q;
    q->SetCompentencia(prCompetencia);
    q->CommandText(TKRHP_BASE_CONF_REFMGR::SQLConfRef(e, s, prCompetencia), 0);
    // A month without a rule row leaves tolerances at zero and flags at false, while the pay items
    // and bands below are still read.
    if (!q->IsEmpty()) {
        r->MinTolFal = q->FieldByName("BDMINTOLFALTA").AsInteger();
        r->MinTolHe = q->FieldByName("BDMINTOLHORAEXTRA").AsInteger();
        r->DescFalHe = Logico(*q, "BDDESCFALHE");
        r->NaoDescFalDiasHE = Logico(*q, "BDNAODESCFALHEDIAS");
        r->NaoDescFalHEDesc = Logico(*q, "BDNAODESCFALHEDSR");
        r->NaoDescFaltaInter = Logico(*q, "BDNAODESCFALTAINTER");
        r->PagaHEFeriado = Logico(*q, "BDHORAEXTRAFERIADOESCALA");
        r->PagaHEFeriadoProp = Logico(*q, "BDHORAEXTRAFERIADOPROP");
        r->MinArre = q->FieldByName("BDMINARREDONDA").AsInteger();
        r->IgnoraAlmoco = Logico(*q, "BDIGNORAALMOCO");
        r->CalcHENot = Logico(*q, "BDCALCHENOT");
        r->Artigo58 = Logico(*q, "BDARTIGO58");
    }
    // The outer join keeps the company's row when the union has none, so the rest day setting is
    // still read. Unlike the selects around it, this one uses the company and union asked for, not
    // those of the configuration row.
    q->CommandText("select EMP.BDMESDSREMP, SIND.BDINIHORANOTST, SIND.BDFIMHORANOTST from "
                   "VW_KRHF_EMPRESAS_REF_ATUAL EMP left outer join VW_KRH_BASE_TSINDTREF SIND on "
                   "(SIND.BDCODSINTRAB = " +
                       IntToStr(prSindicato) + ")" + " where (EMP.BDCODEMP = " + IntToStr(prEmpresa) + ")",
                   0);
    TDateTime ini, fim;
    if (!q->IsEmpty()) {
        ini = q->FieldByName("BDINIHORANOTST").AsDateTime();
        fim = q->FieldByName("BDFIMHORANOTST").AsDateTime();
        r->DSRSemanaSubsequente = q->FieldByName("BDMESDSREMP").AsInteger() == 1;
    }
    // A zero counts as not set, and one bound alone is not used: with only a start time, both
    // texts stay empty.
    if (ini.Val != 0 && fim.Val != 0) {
        r->NotIni = FormatDateTime("hh:nn", ini);
        r->NotFim = FormatDateTime("hh:nn", fim);
    }
    q->CommandText(TKRHP_BASE_CONF_VERBAMGR::SQLConfRef(e, s, prCompetencia), 0);
    if (!q->IsEmpty()) {
        r->DSRDia = q->FieldByName("BDVERBADESCDSRDIA").AsInteger();
        r->DSRHor = q->FieldByName("BDVERBADESCDSRHOR").AsInteger();
        r->VerbaHe = q->FieldByName("BDVERBAHE").AsInteger();
        r->VerbaHeNot = q->FieldByName("BDVERBAHENOT").AsInteger();
        r->VerbaHeDom = q->FieldByName("BDVERBAHEDOM").AsInteger();
        r->VerbaHeDomNot = q->FieldByName("BDVERBAHEDOMNOT").AsInteger();
        r->VerbaHoraInter = q->FieldByName("BDVERBAINTERMITENTE").AsInteger();
        r->VerbaAdicNot = q->FieldByName("BDVERBAADICNOTHOR").AsInteger();
        r->VerbaInterJornada = q->FieldByName("BDVERBAINTERJORNADA").AsInteger();
    }
    r->RefHorEmp = TConfigPontoMirto::RefHorEmp(prEmpresa, prCompetencia);
    q->SetCompentencia(prCompetencia);
    // The order given here is the order in which the bands enter Faixas and later the
    // configuration's own list.
    q->CommandText(TKRHP_BASE_CONF_DETMGR::SQLConfRef(e, s, prCompetencia) +
                       " ORDER BY BDCODEMP, BDCODSINTRAB, BDREFCONF, BDTIPOTOTAL, BDTIPOHE, BDHORASAPOS",
                   0);
    for (; !q->Eof(); q->Next()) {
        // Inactive bands are dropped here, which is why CarregaDados can mark every band it adds
        // as active.
        if (Logico(*q, "BDCONFINATIVA")) continue;
        TRegrasMesPonto::TFaixa f;
        // The daily flag wins if both are set; with neither, the band has no total kind.
        f.Total = Logico(*q, "BDHEDIA") ? tdpDiario : Logico(*q, "BDHETOTAL") ? tdpAgrupado : tdpNenhum;
        // Held to 0..2, since CarregaDados uses the kind as an index into an array of three. A
        // stored 5 becomes 2.
        f.Tipo = TTipoHEPonto(std::clamp(q->FieldByName("BDTIPOHE").AsInteger(), 0, 2));
        f.HorasApos = q->FieldByName("BDHORASAPOS").AsString();
        f.Unica = q->FieldByName("BDVERBAUNICA").AsInteger();
        f.Descanso = q->FieldByName("BDVERBADESC").AsInteger();
        f.Seg = q->FieldByName("BDVERBASEG").AsInteger();
        f.Ter = q->FieldByName("BDVERBATER").AsInteger();
        f.Qua = q->FieldByName("BDVERBAQUA").AsInteger();
        f.Qui = q->FieldByName("BDVERBAQUI").AsInteger();
        f.Sex = q->FieldByName("BDVERBASEX").AsInteger();
        f.Sab = q->FieldByName("BDVERBASAB").AsInteger();
        f.Dom = q->FieldByName("BDVERBADOM").AsInteger();
        r->Faixas.push_back(f);
    }
    return r;
}

}  // namespace

// Null when no batch is open.
TLoteApuracaoPonto* LoteApuracaoAtual() { return LoteAtual(); }

// Batches can nest: the new one becomes current and remembers the one before it.
TLoteApuracaoPonto::TLoteApuracaoPonto() : FDados(std::make_unique<TDados>()), FAnterior(LoteAtual()) {
    LoteAtual() = this;
}

// Restores the batch that was current at construction. Nested batches must therefore end in the
// reverse order of their start, or the pointer would go back to one that no longer exists.
TLoteApuracaoPonto::~TLoteApuracaoPonto() { LoteAtual() = FAnterior; }

// Builds the configuration in layers: the shared rules of the month, then the employee's kind,
// then the absence and rest pay items that depend on that kind, and last the overtime bands. The
// order matters, since the pay item lookup needs the kind and the base bands need the overtime
// items copied from the rules.
void TConfigPontoMirto::CarregaDados() {
    // Bands are added one by one below, so a second load would double them without this.
    ClearPontoDet();
    TLoteApuracaoPonto* lote = LoteAtual();
    const std::string chave = IntToStr(wEmpresa) + "." + IntToStr(wSindicato) + "." + IntToStr(FCompetencia);
    std::shared_ptr<TRegrasMesPonto> r;
    if (lote) {
        auto& cache = lote->FDados->Regras;
        // The key is company.union.month, for example "3.12.202403", so employees who share the
        // three share one read.
        auto it = cache.find(chave);
        if (it == cache.end()) it = cache.emplace(chave, LeRegrasMes(wEmpresa, wSindicato, FCompetencia)).first;
        r = it->second;
    } else {
        r = LeRegrasMes(wEmpresa, wSindicato, FCompetencia);
    }
    FConfigurada = r->Configurada;
    // For a company without configuration nothing below is set, and the fields keep the values
    // they had.
    if (FConfigurada) {
        wEmpConf = r->EmpConf;
        wSinConf = r->SinConf;
        wMinTolFal = r->MinTolFal;
        wMinTolHe = r->MinTolHe;
        wDescFalHe = r->DescFalHe;
        wNaoDescFalDiasHE = r->NaoDescFalDiasHE;
        wNaoDescFalHEDesc = r->NaoDescFalHEDesc;
        wNaoDescFaltaInter = r->NaoDescFaltaInter;
        wPagaHEFeriado = r->PagaHEFeriado;
        wPagaHEFeriadoProp = r->PagaHEFeriadoProp;
        wMinArre = r->MinArre;
        wIgnoraAlmoco = r->IgnoraAlmoco;
        wCalcHENot = r->CalcHENot;
        wTolArtigo58 = r->Artigo58;
        wDSRSemanaSubsequente = r->DSRSemanaSubsequente;
        wHoraNotIni = r->NotIni;
        wHoraNotFim = r->NotFim;
        // These three do not come from the stored rules; this configuration fixes them.
        wConfigDiaComp = 0;
        wDescDiaComp = false;
        wAlmocoArt71 = false;
        wVerbaHe = r->VerbaHe;
        wVerbaHeNot = r->VerbaHeNot;
        wVerbaHeDom = r->VerbaHeDom;
        wVerbaHeDomNot = r->VerbaHeDomNot;
        wVerbaHoraInter = r->VerbaHoraInter;
        wVerbaAdicNot = r->VerbaAdicNot;
        wVerbaInterJornada = r->VerbaInterJornada;
        // The employee's kind decides the company pay items of absences and rest.
        int tipoCol = 0, grupo = 0;
        bool aulista = false;
        const TLinhaColRefPonto* doLote = nullptr;
        // True means that the batch has answered, even if the row is null. In that case the
        // employee has no row for the month, no query is made, and the zeros and false above
        // stand.
        if (LoteColRef(wEmpresa, FColaborador, FCompetencia, doLote)) {
            if (doLote) {
                // Both codes must match. The query branch below makes the same test, and the two
                // must stay equal or an employee would be treated differently inside and outside a
                // batch.
                FIntermitente = doLote->Categoria == 4 && doLote->CategoriaESocial == 111;
                tipoCol = doLote->TipoCol;
                grupo = doLote->Grupo;
                aulista = doLote->Aulista;
            }
        } else {
            TSQLMGRDoPool q;
            q->SetCompentencia(FCompetencia);
            q->CommandText("select BDTIPOCOL, BDGRUPOCLA, BDCATEGORIACOL, BDCATEGORIAESOCIAL, BDAULISTA  from "
                           "VW_COLABORADORES_REF_ATUAL where (BDCODEMP = " +
                               IntToStr(wEmpresa) + ")" + " and (BDCODCOL = " + IntToStr(FColaborador) + ")",
                           0);
            if (!q->IsEmpty()) {
                FIntermitente = q->FieldByName("BDCATEGORIACOL").AsInteger() == 4 &&
                                q->FieldByName("BDCATEGORIAESOCIAL").AsInteger() == 111;
                tipoCol = q->FieldByName("BDTIPOCOL").AsInteger();
                grupo = q->FieldByName("BDGRUPOCLA").AsInteger();
                aulista = Logico(*q, "BDAULISTA");
            }
        }
        const int dsrDia = r->DSRDia;
        // The stored code is shifted: 0 or less gives 0, and 1 or more gives 2, since 1 + 1 = 2
        // and higher results are cut to 2. The value 1 cannot result. The hours code on the next
        // line is taken as it is, only held to 0..2.
        FTipoDSRDia = dsrDia < 1 ? TTipoDSRFalta(std::max(dsrDia, 0)) : TTipoDSRFalta(std::min(dsrDia + 1, 2));
        FTipoDSRHor = TTipoDSRFalta(std::clamp(r->DSRHor, 0, 2));
        FTipoDSRPer = tdfNenhuma;
        // Asks for the six pay items by classification. It reads tipoCol, grupo, aulista and
        // FIntermitente by reference, so it must run after they are set.
        auto leVerbas = [&] {
            TVerbasClassePonto v;
            FDAOVerbaEmp->Select(wEmpresa);
            auto porClass = [&](const char* c) {
                // The clamps keep the casts inside the enums: a group of 15 is looked up as 12,
                // and a negative type as 0.
                return FDAOVerbaEmp->GetVerbaEmpresaPorClassificacao(wEmpresa, TColTipoCol(std::clamp(tipoCol, 0, 4)),
                                                                     TClasseFunc(std::clamp(grupo, 0, 12)), true, c,
                                                                     0, FIntermitente, aulista);
            };
            v.DSRDias = porClass("0.007.2.0");
            v.DSRHoras = porClass("0.007.2.1");
            v.FalJustHor = porClass("0.007.1.1");
            v.FalJustDia = porClass("0.007.1.0");
            v.FalNJustHor = porClass("0.007.0.1");
            v.FalNJustDia = porClass("0.007.0.0");
            return v;
        };
        TVerbasClassePonto v;
        if (lote) {
            const std::string k = IntToStr(wEmpresa) + "." + IntToStr(tipoCol) + "." + IntToStr(grupo) + "." +
                                  (aulista ? "1" : "0") + (FIntermitente ? "1" : "0");
            auto it = lote->FDados->Verbas.find(k);
            if (it == lote->FDados->Verbas.end())
                it = lote->FDados->Verbas.emplace(k, std::make_shared<TVerbasClassePonto>(leVerbas())).first;
            v = *it->second;
        } else {
            v = leVerbas();
        }
        wVerbaFalJustHor = v.FalJustHor;
        wVerbaFalJustDia = v.FalJustDia;
        wVerbaFalNJustHor = v.FalNJustHor;
        wVerbaFalNJustDia = v.FalNJustDia;
        // Picks the rest pay item by kind of deduction, with 0 for none. FTipoDSRPer was set to
        // tdfNenhuma above, so wVerbaDescDSRPer ends up as 0.
        auto porTipo = [&](TTipoDSRFalta t) { return t == tdfDias ? v.DSRDias : t == tdfHoras ? v.DSRHoras : 0; };
        wVerbaDescDSR = porTipo(FTipoDSRDia);
        wVerbaDescDSRHs = porTipo(FTipoDSRHor);
        wVerbaDescDSRPer = porTipo(FTipoDSRPer);
        // These items have no source in the stored rules and are reset on each load.
        wVerbaAdicNotHE = wVerbaDiaria = wVerbaManual = wVerbaTolerancia = 0;
        wRefHorEmp = r->RefHorEmp;
        // Overtime bands; a kind whose earliest band starts after "00:00" gets a base band.
        TConfigDetPonto* menor[3] = {nullptr, nullptr, nullptr};
        // Copies the bands in their stored order and notes in menor the earliest one of each kind.
        // The noted pointers are used after further calls of AddConfigDet, so its entries must not
        // move when one is added.
        for (const auto& f : r->Faixas) {
            TConfigDetPonto* d = AddConfigDet();
            d->wTipoTotal = f.Total;
            d->wTipoHE = f.Tipo;
            d->wHorasApos = f.HorasApos;
            d->wVerbaUnica = f.Unica;
            d->wVerbaDescanso = f.Descanso;
            d->wVerbaSeg = f.Seg;
            d->wVerbaTer = f.Ter;
            d->wVerbaQua = f.Qua;
            d->wVerbaQui = f.Qui;
            d->wVerbaSex = f.Sex;
            d->wVerbaSab = f.Sab;
            d->wVerbaDom = f.Dom;
            d->wConfInativa = false;
            // A reference into the array, so the assignment below updates the entry of this kind.
            // On equal start times the first band stays.
            TConfigDetPonto*& m = menor[d->wTipoHE];
            if (!m || d->wHorasApos < m->wHorasApos) m = d;
        }
        // Only the normal and the night kind get a base band. If the normal bands start at "02:00"
        // and "04:00", one at "00:00" is added that pays wVerbaHe on weekdays and wVerbaHeDom on
        // rest days, so the first two hours have an item too. A kind without bands gets none.
        for (TTipoHEPonto tipo : {hepNormal, hepNoturna}) {
            TConfigDetPonto* m = menor[tipo];
            if (!m || m->wHorasApos == "00:00") continue;
            const TTipoTotalDetPonto total = m->wTipoTotal;
            TConfigDetPonto* d = AddConfigDet();
            d->wTipoTotal = total;
            d->wTipoHE = tipo;
            d->wHorasApos = "00:00";
            const int vb = tipo == hepNoturna ? wVerbaHeNot : wVerbaHe;
            d->wVerbaUnica = d->wVerbaSeg = d->wVerbaTer = d->wVerbaQua = d->wVerbaQui = d->wVerbaSex = d->wVerbaSab =
                d->wVerbaDom = vb;
            d->wVerbaDescanso = tipo == hepNoturna ? wVerbaHeDomNot : wVerbaHeDom;
        }
    }
    // Comes after the bands are complete, and runs for an unconfigured company as well, because
    // its bands were cleared at the top.
    AtualizaListaHE();
}

// ====================================================================== manual corrections

namespace {
// Times are compared as text, so both sides of a comparison must pass through here first.
std::string Mascara(const std::string& prHora) { return TTime_QEV::AddMask(Trim(prHora)); }
// A lone ":" is a masked time with no digits and counts as blank.
bool MascaraVazia(const std::string& prHora) { return Trim(prHora).empty() || Trim(prHora) == ":"; }
// A change in column 2 on 5 March 2024 from 08:00 to 08:05 gives "20240305=2;08:05^08:00".
// InternalPesquisa searches by the front parts of this text, so order and separators must stay in
// step with it.
std::string ChaveAtu(const TPontoManual& p) {
    return ChaveDia(p.Data) + "=" + IntToStr(p.Coluna) + ";" + p.HoraAtu + "^" + p.HoraAnt;
}
// Day and former time without the column, such as "20240305;08:00", so a punch can be found after
// it has changed column.
std::string ChaveAnt(const TPontoManual& p) { return ChaveDia(p.Data) + ";" + p.HoraAnt; }
}  // namespace

// FItems owns the corrections. FListaAtu, sorted by current time, and FSLHoraAnt, by former time,
// only point to them, so the three must change together.
TListaPontoManual::TListaPontoManual(TComponent* AOwner) : TComponent(AOwner) {
    FListaAtu.SetSorted(true);
    Clear();
}

TListaPontoManual::~TListaPontoManual() = default;

// Frees the corrections too, so pointers taken from Get before this call are no longer valid.
void TListaPontoManual::Clear() {
    FListaAtu.Clear();
    FSLHoraAnt.Clear();
    FItems.clear();
    FDataInicial.clear();
    FDataFinal.clear();
}

// The list stores the address as a TObject pointer, but the object is a TPontoManual; it has to be
// cast back before use and must not be treated as a TObject.
TPontoManual* TListaPontoManual::Get(int prIndice) const {
    return static_cast<TPontoManual*>(static_cast<void*>(FListaAtu.Objects(prIndice)));
}

// The keys are built from the fields as they are now, so data, column and both times must be final
// before this call. Returns the position in FListaAtu.
int TListaPontoManual::InternalAdd(TPontoManual* prObj) {
    FSLHoraAnt.AddObject(ChaveAnt(*prObj), reinterpret_cast<TObject*>(prObj));
    return FListaAtu.AddObject(ChaveAtu(*prObj), reinterpret_cast<TObject*>(prObj));
}

// Compares addresses, not keys, so it finds the entry even if its fields have changed since it was
// added. The loops run backwards so that a deletion does not shift entries still to be visited.
// The object itself is not freed.
void TListaPontoManual::InternalRemove(TPontoManual* prObj) {
    for (int i = FListaAtu.Count() - 1; i >= 0; --i)
        if (Get(i) == prObj) FListaAtu.Delete(i);
    for (int i = FSLHoraAnt.Count() - 1; i >= 0; --i)
        if (reinterpret_cast<TPontoManual*>(FSLHoraAnt.Objects(i)) == prObj) FSLHoraAnt.Delete(i);
}

// With prFree false the correction leaves both lists but lives on in FItems until Clear.
void TListaPontoManual::Delete(int prIndex, bool prFree) {
    TPontoManual* p = Get(prIndex);
    InternalRemove(p);
    if (prFree)
        FItems.erase(std::remove_if(FItems.begin(), FItems.end(), [p](const auto& u) { return u.get() == p; }),
                     FItems.end());
}

// An object that is not in the list is ignored.
void TListaPontoManual::Delete(TPontoManual* prObj) {
    const int i = Pesquisa(prObj);
    if (i >= 0) Delete(i, true);
}

// Returns a position in FListaAtu, or -1. A time of "*" matches any time, and a column of -1
// matches any column. The former time counts only when the current time and a column are given as
// well.
int TListaPontoManual::InternalPesquisa(TDateTime prData, int prColuna, const std::string& prHoraAtu,
                                        const std::string& prHoraAnt) const {
    const std::string dia = ChaveDia(prData);
    const std::string atu = prHoraAtu == "*" ? "*" : Mascara(prHoraAtu);
    const std::string ant = prHoraAnt == "*" ? "*" : Mascara(prHoraAnt);
    // A linear search for the first key that starts with the text; as the list is sorted, that is
    // the lowest column or time of the day.
    auto prefixo = [&](const std::string& p) {
        for (int i = 0; i < FListaAtu.Count(); ++i)
            if (FListaAtu[i].compare(0, p.size(), p) == 0) return i;
        return -1;
    };
    // The column stands before the time in the key, so a search in all columns cannot use a prefix
    // and has to compare the fields.
    if (atu != "*" && prColuna == -1) {
        for (int i = 0; i < FListaAtu.Count(); ++i) {
            const TPontoManual* p = Get(i);
            if (ChaveDia(p->Data) == dia && p->HoraAtu == atu) return i;
        }
        return -1;
    }
    if (atu != "*" && ant != "*") return FListaAtu.IndexOf(dia + "=" + IntToStr(prColuna) + ";" + atu + "^" + ant);
    if (atu != "*") return prefixo(dia + "=" + IntToStr(prColuna) + ";" + atu + "^");
    if (prColuna == -1) return prefixo(dia + "=");
    // The closing ";" matters: without it, a search for column 1 would also match the keys of
    // column 12.
    return prefixo(dia + "=" + IntToStr(prColuna) + ";");
}

// Looks with all four fields, which for a correction with a column of its own means an exact key.
int TListaPontoManual::Pesquisa(const TPontoManual* prObj) const {
    return InternalPesquisa(prObj->Data, prObj->Coluna, prObj->HoraAtu, prObj->HoraAnt);
}

// Finds the first correction of the day in that column, or in any column when -1 is given.
int TListaPontoManual::Pesquisa(TDateTime prData, int prColuna) const {
    return InternalPesquisa(prData, prColuna, "*", "*");
}

// Searches by former time in all columns of the day. A blank time gives -1, so punches that were
// added rather than moved do not match one another.
int TListaPontoManual::PesquisaAntigo(TDateTime prData, const std::string& prHoraAnt) const {
    if (MascaraVazia(prHoraAnt)) return -1;
    const std::string k = ChaveDia(prData) + ";" + Mascara(prHoraAnt);
    for (int i = 0; i < FSLHoraAnt.Count(); ++i)
        if (FSLHoraAnt[i] == k) {
            const TPontoManual* p = reinterpret_cast<TPontoManual*>(FSLHoraAnt.Objects(i));
            // The position in FSLHoraAnt is of no use to callers, who index FListaAtu through Get,
            // so it is translated here.
            return Pesquisa(p);
        }
    return -1;
}

// Records that a punch changed from prHoraAnt to prHoraAtu and folds it into what is already
// known, so each entry holds the net change from the stored time. With 08:00 to 08:05 on file, a
// change from 08:05 to 08:10 leaves one entry, 08:00 to 08:10. An observation of "*" means keep
// the one that is there.
void TListaPontoManual::SetAlteracao(TDateTime prData, int prColuna, const std::string& prHoraAnt,
                                     const std::string& prHoraAtu, const std::string& prObservacao) {
    const std::string ant = Mascara(prHoraAnt), atu = Mascara(prHoraAtu);
    if (ant == atu) return;
    // Looks for a correction whose current time is the time now being changed, first in the same
    // column and then in any column, as the punch may have moved.
    int i = InternalPesquisa(prData, prColuna, ant, "*");
    if (i < 0) i = InternalPesquisa(prData, -1, ant, "*");
    TPontoManual* p = i >= 0 ? Get(i) : nullptr;
    const bool existia = p != nullptr;
    std::unique_ptr<TPontoManual> novo;
    if (!p) {
        // Held by novo until it is filed, so it is freed by itself if it is not kept.
        novo = std::make_unique<TPontoManual>();
        novo->Data = DateOf(prData);
        novo->HoraAnt = ant;
        novo->Coluna = prColuna;
        p = novo.get();
    }
    // Another correction of the day moved a punch away from the time this one now takes: this one
    // takes that one's place, and that one goes back to its former time (which removes it).
    const int outra = PesquisaAntigo(prData, atu);
    std::string horaAtu = atu;
    int coluna = prColuna;
    if (outra >= 0 && Get(outra) != p) {
        // Example: 08:00 to 09:00 is on file, and now 07:00 becomes 08:00. The older entry is
        // dropped and the new one becomes 07:00 to 09:00, which leaves the day with the same
        // punches, 08:00 and 09:00.
        TPontoManual* o = Get(outra);
        // Time and column are copied first, because the nested call below deletes the other
        // correction and its pointer dies with it.
        horaAtu = o->HoraAtu;
        coluna = o->Coluna;
        // Takes the other correction back to its former time. That call finds the entry itself as
        // the one with this former time, skips the exchange and ends in the Delete branch, so the
        // recursion stops there.
        SetAlteracao(o->Data, o->Coluna, o->HoraAtu, o->HoraAnt, "*");
    }
    if (p->HoraAnt != horaAtu) {
        // Both lists are keyed by the fields about to change, so the entry is taken out first and
        // filed again under its new keys by InternalAdd.
        if (existia) InternalRemove(p);
        p->HoraAtu = horaAtu;
        p->Coluna = coluna;
        if (prObservacao != "*") p->Observacao = prObservacao;
        // Only the owning pointer moves; the object stays at its address, so p remains valid for
        // InternalAdd.
        if (novo) FItems.push_back(std::move(novo));
        InternalAdd(p);
    } else if (existia) {
        // The punch is back at its stored time, so there is no change left to keep.
        Delete(p);
    }
}

// ====================================================================== engine

TApuracaoPontoMirto::TApuracaoPontoMirto(TComponent* prOwner, int prEmpresa, int prFuncionario,
                                         const std::string& prReferencia, TLogEvent* prLogEvent)
    : TApuracaoPonto(prOwner, prEmpresa, prFuncionario, prReferencia), FCarga(std::make_unique<TEstadoCarga>()) {
    FLogEvent = prLogEvent;
    // The managers take this object as their owner, so the destructor deletes none of them itself.
    FDAOFaltas = TFaltasMGR::CreateMgr(this, false);
    FDAOFaltasItens = TFaltasItensMGR::CreateMgr(this, false);
    FDAOVerbas = TVerbasMGR::CreateMgr(this, false);
    FDAOSitCol = TSitColMGR::CreateMgr(this, false);
    FDAOFerias = TFeriasMGR::CreateMgr(this, false);
    FDAOFeriados = TFeriadosMGR::CreateMgr(this, false);
    FDAOPonto = TKRHP_EMP_PONTOMGR::CreateMgr(this, false);
    FDAOPontoHora = TKRHP_EMP_PONTO_HORAMGR::CreateMgr(this, false);
    FDAOPontoVerba = TKRHP_EMP_PONTO_VERBAMGR::CreateMgr(this, false);
    FDAOPontoManual = TKRHP_EMP_PONTO_MANUALMGR::CreateMgr(this, false);
    FDAOVinc = TRH_COL_VINCMGR::CreateMgr(this, false);
    FDAOVincDia = TRH_COL_VINCDIAMGR::CreateMgr(this, false);
    FDAOQHDias = TQHDiasMGR::CreateMgr(this, false);
    FDAOQHHorario = TQHHorarioMGR::CreateMgr(this, false);
    FDAOEmpRef = TTEMPRESAS_REFMGR::CreateMgr(this, false);
    FDAOCidade = TCidadeMGR::CreateMgr(this, false);
    FDAOCalcInterm = TKRH_EMP_TINTERMITENTEMGR::CreateMgr(this, false);
    FDAOQHDiasInterm = TKRH_EMP_TINTERMITENTE_QHDIASMGR::CreateMgr(this, false);
    FListPontoManual = new TListaPontoManual(this);
    FInconsistencias = new TInconsistencias_QEV(this);
    FApuraOficial = false;
    FDataApuPrevia = TDateTime();
    // While this is false, CarregaPonto loads the whole period; when true, it stops after
    // wDataHoje.
    wCalcSituacaoHoje = false;
    wDataHoje = TDateTime();
    // Comes last, when FCarga, the managers and the correction list that the hooks below use
    // already exist.
    pInicializa();
}

TApuracaoPontoMirto::~TApuracaoPontoMirto() = default;

// False as well while no configuration is set or when it is of another type, so callers need not
// check first.
bool TApuracaoPontoMirto::Intermitente() const {
    auto* c = dynamic_cast<TConfigPontoMirto*>(wConfigPonto);
    return c && c->FIntermitente;
}

bool TApuracaoPontoMirto::RetornaRefHorEmp() {
    return TConfigPontoMirto::RefHorEmp(wEmpresa, std::atoi(wAAAAMM.c_str()));
}

// Searches the days of the current period, not those of the previous one, and gives null when none
// has the code. The cast holds because the load methods here add days of type TDataPontoMirto.
TDataPontoMirto* TApuracaoPontoMirto::FindDataPontoCod(int64_t prCodPonto) const {
    for (int i = 0; i < fDataPontoCount(); ++i) {
        auto* d = static_cast<TDataPontoMirto*>(fGetDataPonto(i));
        if (d->FCodPonto == prCodPonto) return d;
    }
    return nullptr;
}

// Shows a value in the unit of its pay item.
std::string TApuracaoPontoMirto::ValorFormatado(int prVerba, Currency prValor) {
    const TTipoRefVerba t = GetDadosVerbaCache(prVerba)->TipoRef;
    const double v = prValor.ToDouble();
    if (t == rvpHora) {
        // The value carries minutes as decimals: 7.30 becomes 730, then "0730", then "07:30
        // horas". The sign is set apart so that -1.05 gives "-01:05 horas", and padding to four
        // digits guarantees that there are two characters to cut off for the minutes.
        const long long n = std::llround(v * 100);
        const std::string s = FormatFloat("0000", double(std::llabs(n)));
        return std::string(n < 0 ? "-" : "") + s.substr(0, s.size() - 2) + ":" + s.substr(s.size() - 2) + " horas";
    }
    if (t == rvpDia) return FloatToStr(v) + " dia";
    if (t == rvpPercentual) return FormatFloat("0.00", v) + "%";
    return FormatFloat("0.00", v);
}

// ---------------------------------------------------------------------- cached selects

void TApuracaoPontoMirto::DAOVinc_Select(int prCodEmp, int prCodFun, int prRef) {
    const std::string k = IntToStr(prCodEmp) + "." + IntToStr(prCodFun) + "." + IntToStr(prRef);
    // The rows stay open in the manager, so the select is repeated only when the key changes. Code
    // that runs another select on the same manager must also reset the key, or later calls would
    // read the wrong rows. The other cached selects work alike.
    if (k == FChaveVinc) return;
    FDAOVinc->Select_CalculoInd(prCodEmp, prCodFun, prRef);
    FChaveVinc = k;
}

// Fills FCarga->Vinculos from the batch or the database. The date is not part of the key: the list
// read for the first date serves later calls for the same employee.
void TApuracaoPontoMirto::DAOVincDia_Select(int prCodEmp, int prCodFun, TDateTime prData) {
    const std::string k = IntToStr(prCodEmp) + "." + IntToStr(prCodFun);
    if (k == FChaveVincDia) return;
    auto& v = FCarga->Vinculos;
    // Needed because LeVinculosPonto appends to the list it is given.
    v.clear();
    if (!LoteVinculos(prCodEmp, prCodFun, prData, v)) {
        FDAOVincDia->SelectCadColDiaRH(prCodEmp, prCodFun, DataMDA(prData));
        LeVinculosPonto(*FDAOVincDia, &v, nullptr);
    }
    FChaveVincDia = k;
    FCarga->VinculosCarregados = true;
}

// Copies schedule links row by row into one of two targets: with prPorColaborador the rows are
// grouped by employee, otherwise they go to prVinculos, which must then not be null. Row order is
// kept in both cases.
void LeVinculosPonto(TDAOFactory& prQ, std::vector<TVinculoPonto>* prVinculos,
                     std::unordered_map<int, std::vector<TVinculoPonto>>* prPorColaborador) {
    // Sunday comes first, so index 0 of Marcados is Sunday and 6 is Saturday.
    static const char* const kMarcas[7] = {"BDDOMINGOFA", "BDSEGUNDAFA", "BDTERCAFA", "BDQUARTAFA",
                                           "BDQUINTAFA",  "BDSEXTAFA",   "BDSABADOFA"};
    // Fields are looked up by name once, before the loop. The references follow the cursor, which
    // saves a search by name for each column of each row.
    TField &dataCol = prQ.FieldByName("BDDATACOL"), &dataIniEscala = prQ.FieldByName("BDDATAINIESCALA"),
           &dataInicialEscala = prQ.FieldByName("BDDATAINICIALESCALA"),
           &dtaInicialFolga = prQ.FieldByName("BDDTAINICIALFOLGA"), &codQH = prQ.FieldByName("BDCODQH"),
           &codPQua = prQ.FieldByName("BDCODPQUA"), &tipoJornada = prQ.FieldByName("BDTIPOJORNADA"),
           &tipoEscala = prQ.FieldByName("BDTIPOESCALA"), &tipoRevezamento = prQ.FieldByName("BDTIPOREVEZAMENTO"),
           &trabalha = prQ.FieldByName("BDTRABALHA"), &folga = prQ.FieldByName("BDFOLGA"),
           &alteraOrdem = prQ.FieldByName("BDALTERAORDEMFOLGA"), &alternadas = prQ.FieldByName("BDFOLGASALTERNADAS");
    TField* marcas[7];
    for (int d = 0; d < 7; ++d) marcas[d] = &prQ.FieldByName(kMarcas[d]);
    // The employee column is asked for only when rows are grouped, so a select for a single
    // employee does not have to return it.
    TField* col = prPorColaborador ? &prQ.FieldByName("BDCODCOL") : nullptr;
    auto lgc = [](const TField& f) { return UpperCase(Trim(f.AsString())) == "TRUE"; };
    for (prQ.First(); !prQ.Eof(); prQ.Next()) {
        TVinculoPonto r;
        r.DataCol = dataCol.AsDateTime();
        r.DataIniEscala = dataIniEscala.AsDateTime();
        r.DataInicialEscala = dataInicialEscala.AsDateTime();
        r.DtaInicialFolga = dtaInicialFolga.AsDateTime();
        r.CodQH = codQH.AsInteger();
        r.CodPQua = codPQua.AsInteger();
        r.TipoJornada = tipoJornada.AsInteger();
        r.TipoEscala = tipoEscala.AsInteger();
        r.TipoRevezamento = tipoRevezamento.AsInteger();
        // These counts are stored as text; a blank or a text that is no number counts as 0.
        r.Trabalha = StrToIntDef(Trim(trabalha.AsString()), 0);
        r.Folga = StrToIntDef(Trim(folga.AsString()), 0);
        r.AlteraOrdemFolga = alteraOrdem.AsInteger();
        r.FolgasAlternadas = lgc(alternadas);
        for (int d = 0; d < 7; ++d) r.Marcados[d] = lgc(*marcas[d]);
        if (prPorColaborador)
            (*prPorColaborador)[col->AsInteger()].push_back(r);
        else
            prVinculos->push_back(r);
    }
}

// Looks in four places in turn: the last key, this engine's memory, the batch and the database.
// When the entry comes from memory, FDAOQHDias is not moved, so the days must be read from
// FCarga->DiasQuadro and not from the manager.
void TApuracaoPontoMirto::DAOQHDias_Select(int prCodPlano, int prCodQuadro) {
    const std::string k = IntToStr(prCodPlano) + "." + IntToStr(prCodQuadro);
    if (k == FChaveQHDias) return;
    FChaveQHDias = k;
    if (FCarga->DiasQuadro.count(k)) return;
    TLoteApuracaoPonto* lote = LoteAtual();
    if (lote) {
        auto it = lote->FDados->DiasQuadro.find(k);
        if (it != lote->FDados->DiasQuadro.end()) {
            FCarga->DiasQuadro[k] = it->second;
            return;
        }
    }
    FDAOQHDias->Select_ConsultaQHPonto(prCodPlano, prCodQuadro);
    // Creates the entry even if no row follows, so a schedule without days is not read again.
    auto& v = FCarga->DiasQuadro[k];
    for (FDAOQHDias->First(); !FDAOQHDias->Eof(); FDAOQHDias->Next()) {
        TEstadoCarga::TDiaQuadro d;
        d.Dia = FDAOQHDias->FieldByName("BDDIASEMQH").AsInteger();
        d.TipoDSR = FDAOQHDias->FieldByName("BDTIPODSR").AsInteger();
        d.CodQHH = FDAOQHDias->FieldByName("BDCODQHH").AsInteger();
        d.Descricao = FDAOQHDias->FieldByName("BDDESCRICAO").AsString();
        d.HorFlexivel = FDAOQHDias->FieldByName("BDHORFLEXIVEL").AsString();
        d.InterVariavel = FDAOQHDias->FieldByName("BDINTERVARIAVEL").AsString();
        v.push_back(d);
    }
    if (lote) lote->FDados->DiasQuadro[k] = v;
}

void TApuracaoPontoMirto::DAOQHHorario_Select(int prCodQHH) {
    const std::string k = IntToStr(prCodQHH);
    // Only the last schedule is remembered; switching between two of them runs the select each
    // time.
    if (k == FChaveQHHorario) return;
    FDAOQHHorario->Select_QHHorario(prCodQHH);
    FChaveQHHorario = k;
}

void TApuracaoPontoMirto::DAOEmpRef_Select(int prCodEmp, int prRef) {
    const std::string k = IntToStr(prCodEmp) + "." + IntToStr(prRef);
    if (k == FChaveEmpRef) return;
    FDAOEmpRef->Select_Referencia(prCodEmp, prRef);
    FChaveEmpRef = k;
}

void TApuracaoPontoMirto::DAOCidade_Select(int prCidade) {
    const std::string k = IntToStr(prCidade);
    if (k == FChaveCidade) return;
    FDAOCidade->GetConsulta(prCidade);
    FChaveCidade = k;
}

// Reads the contracts of an intermittent employee in a period and copies them to
// FCarga->Contratos, where CarregaPonto matches them to days. If some contract lacks a schedule,
// this call also writes to the database.
void TApuracaoPontoMirto::DAOCalcInterm_Select(int prCodEmp, int prCodFun, TDateTime prDataIni, TDateTime prDataFim) {
    const std::string k = IntToStr(prCodEmp) + "." + IntToStr(prCodFun) + "." + ChaveDia(prDataIni) + "." +
                          ChaveDia(prDataFim);
    if (k == FChaveCalcInterm) return;
    FDAOCalcInterm->Select_Calculo("BDCODEMP = " + IntToStr(prCodEmp), "BDCODCOL = " + IntToStr(prCodFun), prDataIni,
                                   prDataFim);
    FChaveCalcInterm = k;
    // Contracts without a daily schedule take the employee's latest schedule.
    if (FDAOCalcInterm->SearchKey("BDCODQHH", {Variant()})) {
        TSQLMGRDoPool q;
        q->CommandText("Select first 1 bdcodqh from KRH_EMP_TCOL_VINCDIA where BDCODEMP = " + IntToStr(prCodEmp) +
                           " and BDCODCOL = " + IntToStr(prCodFun) + " order by bddatacol desc ",
                       0);
        if (!q->IsEmpty()) {
            const int qh = q->FieldByName("BDCODQH").AsInteger();
            // Each Post fills one null, so the next search lands on the next contract that still
            // lacks a schedule, and the loop ends when the search finds none.
            while (FDAOCalcInterm->SearchKey("BDCODQHH", {Variant()})) {
                FDAOCalcInterm->Edit();
                FDAOCalcInterm->SetCODQHH(qh);
                FDAOCalcInterm->Post();
            }
            // The filled schedules are committed here, in the middle of a load, and not left to a
            // later save.
            FDAOCalcInterm->CommitRetanning();
        }
    }
    auto& c = FCarga->Contratos;
    // The list belongs to one employee and period; rows of an earlier call must not stay in it.
    c.clear();
    for (FDAOCalcInterm->First(); !FDAOCalcInterm->Eof(); FDAOCalcInterm->Next()) {
        TEstadoCarga::TContrato r;
        r.Codigo = FDAOCalcInterm->GetCODCONTTI();
        r.TipoHorario = FDAOCalcInterm->GetTIPOHORARIOTI();
        r.CodQHH = FDAOCalcInterm->GetCODQHH();
        r.DiaDescanso = FDAOCalcInterm->FieldByName("BDDIADESCANSO").AsInteger();
        r.Inicio = FDAOCalcInterm->GetDATAINISERVTI();
        r.Fim = FDAOCalcInterm->GetDATAFIMSERVTI();
        c.push_back(r);
    }
}

void TApuracaoPontoMirto::DAOQHDiasInterm_Select(int prCodEmp, int prCodFun, int prContrato) {
    const std::string k = IntToStr(prCodEmp) + "." + IntToStr(prCodFun) + "." + IntToStr(prContrato);
    if (k == FChaveQHDiasInterm) return;
    FDAOQHDiasInterm->Select_Consulta(prCodEmp, prCodFun, prContrato);
    FChaveQHDiasInterm = k;
}

// ---------------------------------------------------------------------- loading the period

TTipoSitFer TApuracaoPontoMirto::fClasseDoDia(TDateTime prData, TDadosEscalaPonto* prEscala, bool& prFolga) {
    // A leave, vacation or holiday found here takes precedence: the schedule is consulted only
    // while the day is still DiaNormal.
    TTipoSitFer tipo = fPuxaSitFer(prData);
    prFolga = false;
    // The general path, for days already classed and for scales without alternating days off. The
    // day off is tested even if the day has another class, so prFolga can be true together with a
    // leave.
    if (tipo != DiaNormal || !prEscala || !prEscala->TemFolgaAlternada) {
        if (tipo == DiaNormal) tipo = fTrabalhaNoDia(prData);
        prFolga = TemFolga(prData);
        return tipo;
    }
    // The list holds dates as text, so this must be the same DateToStr form in which it was
    // filled.
    const std::string d = DateToStr(prData);
    if (std::find(prEscala->ListaFolgaAlternada.begin(), prEscala->ListaFolgaAlternada.end(), d) !=
        prEscala->ListaFolgaAlternada.end()) {
        // The class stays DiaNormal here; the callers react to prFolga and let CriaFolgaData set
        // the final class.
        prFolga = true;
        return tipo;
    }
    const TDadosQuadroDiaPonto* q = fQuadroHorario(0, prData);
    // DayOfWeek counts from 1 for Sunday, so semana runs from 0 for Sunday to 6 for Saturday.
    const int semana = DayOfWeek(prData) - 1;
    tipo = DiaNormal;
    if (q->DiaCompensado.Contem(semana)) tipo = Compensado;
    // Tested after the compensated day so that the rest day wins when a weekday is in both sets.
    if (q->DiaDescansoDSR.Contem(semana)) tipo = NaoTrabalha;
    return tipo;
}

// Makes the day a non-working one, whatever class was found before. Punches are read only when the
// day has a stored row.
void TApuracaoPontoMirto::CriaFolgaData(TDataPontoMirto* prDia, bool prTemLinha, bool prComNota) {
    prDia->wTipoSitFer = NaoTrabalha;
    if (prTemLinha) prDia->pCarregaHorario(false);
    // Adds the date only if fVerificaFolga does not know it yet, so a day passed through here
    // twice is not entered twice.
    if (!fVerificaFolga(prDia->wData) && TemFolga(prDia->wData)) pAddFolga(ChaveDia(prDia->wData));
    prDia->pCriaFolga();
    if (prComNota) prDia->wObservacoes = "Folga";
}

// Loads the whole picture for one employee: sheet and punches, the previous sheet, the days of the
// period, the days of the previous period and last the corrections. Later steps rely on earlier
// ones, because the days read their punches from FCarga and the corrections look up days by code.
void TApuracaoPontoMirto::CarregaPonto() {
    pClearDataPonto();
    pClearDataPontoMesAnt();
    FListPontoManual->Clear();
    wListaPontoGravado.reset();
    wListaManual.reset();
    // The month as a yyyymm number. The month before it is worked out below: 202403 gives 202402,
    // while 202401 gives (2024 - 1) * 100 + 12 = 202312.
    const int ref = std::atoi(wAAAAMM.c_str());
    // The month's sheet and the punches of its days, once; days are found in memory. In a batch,
    // the company's sheets and punches of the month are read once for every employee.
    FCarga->Horas.clear();
    const TFolhasEmpresaPonto* folhasMes = nullptr;
    // True means the batch holds the company's sheets for this month, and a null folhasMes later
    // tells that it does not.
    if (LoteFolhas(wEmpresa, wFuncionario, ref, folhasMes)) {
        auto f = folhasMes->Folhas.find(wFuncionario);
        // An employee missing from the batch has no stored rows, so the sheet is left empty
        // instead of being sought in the database.
        FCarga->Mes = f == folhasMes->Folhas.end() ? TFolhaPonto() : f->second;
        // Punches are read on demand, so this call must come before folhasMes->Horas is searched.
        LoteLeHoras(wEmpresa, ref);
        for (const auto& [data, linha] : FCarga->Mes.PorData) {
            auto h = folhasMes->Horas.find(linha.Codigo);
            if (h != folhasMes->Horas.end()) FCarga->Horas[linha.Codigo] = h->second;
        }
    } else {
        FDAOPonto->Select_RefPonto(wEmpresa, wFuncionario, ref);
        LeFolhaPonto(*FDAOPonto, FCarga->Mes);
        FDAOPontoHora->Select_Dias(FCarga->Mes.Codigos);
        for (FDAOPontoHora->First(); !FDAOPontoHora->Eof(); FDAOPontoHora->Next()) {
            THoraPonto h;
            h.Coluna = FDAOPontoHora->GetCOLUNA();
            h.Hora = Trim(FDAOPontoHora->GetHORA());
            // A null absence type is stored as 0.
            h.TipoFalta = FDAOPontoHora->FieldByName("BDTIPOFALTA").IsNull()
                              ? 0
                              : FDAOPontoHora->FieldByName("BDTIPOFALTA").AsInteger();
            h.Origem = FDAOPontoHora->GetORIGEM();
            FCarga->Horas[FDAOPontoHora->FieldByName("BDCODPONTO").AsLargeInt()].push_back(h);
        }
        // Puts the punches of each day in column order; the stable sort keeps the row order for
        // punches in the same column.
        for (auto& [c, v] : FCarga->Horas)
            std::stable_sort(v.begin(), v.end(),
                             [](const THoraPonto& a, const THoraPonto& b) { return a.Coluna < b.Coluna; });
    }
    // Tells ListaPontoGravado that the punches are in memory, so it does not read them again while
    // the days below are built. It must be set before the first pCarregaHorario.
    FCarga->HorasCarregadas = true;
    const bool intermitente = Intermitente();
    // Needed before the day loop, which assigns each day its contract from this list.
    if (intermitente) DAOCalcInterm_Select(wEmpresa, wFuncionario, wDataInicial, wDataFinal);
    // The scale at the start of the period is used for all days below, including those of the
    // previous period.
    TDadosEscalaPonto* escala = BuscaEscala(wDataInicial);

    // The previous month's sheet (its days are loaded below; it also holds the day before the
    // period).
    const int refAnt = ref % 100 == 1 ? (ref / 100 - 1) * 100 + 12 : ref - 1;
    TFolhaPonto anterior;
    const TFolhasEmpresaPonto* folhasAnt = nullptr;
    if (LoteFolhas(wEmpresa, wFuncionario, refAnt, folhasAnt)) {
        auto f = folhasAnt->Folhas.find(wFuncionario);
        if (f != folhasAnt->Folhas.end()) anterior = f->second;
    } else {
        // Uses the same manager again, which is possible because the current month has already
        // been copied to FCarga->Mes.
        FDAOPonto->Select_RefPonto(wEmpresa, wFuncionario, refAnt);
        LeFolhaPonto(*FDAOPonto, anterior);
    }

    bool carregouAnterior = false;
    std::string ccAnterior;
    for (int x = DataInt(wDataInicial); x <= DataInt(wDataFinal); ++x) {
        const TDateTime d = DeInt(x);
        // In a calculation up to today, later days are not created at all.
        if (wCalcSituacaoHoje && x > DataInt(wDataHoje)) break;
        auto* dia = new TDataPontoMirto(this);
        dia->wData = d;
        // Both end dates belong to the contract. If contracts overlap, the last one in the list
        // gives the code.
        if (intermitente)
            for (const auto& c : FCarga->Contratos)
                if (DataInt(c.Inicio) <= x && DataInt(c.Fim) >= x) dia->wCodConti = c.Codigo;
        bool folga = false;
        const TTipoSitFer tipo = fClasseDoDia(d, escala, folga);
        const TLinhaPonto* linha = FCarga->Mes.Linha(d);
        if (folga) {
            CriaFolgaData(dia, linha != nullptr, true);
        } else {
            dia->wTipoSitFer = tipo;
            dia->pCarregaHorario(false, wCalcSituacaoHoje, wDataHoje);
        }
        // Set when the first entry among the loaded punches is marked as a day off.
        dia->FTemFolga = !dia->wHorarios.empty() && dia->wHorarios.front().wTipoFalta == Folga;
        // The stored punches say day off although the scale does not, so the day is turned into
        // one here, without the "Folga" note.
        if (dia->FTemFolga && !folga) CriaFolgaData(dia, linha != nullptr, false);
        if (linha) {
            dia->FCodPonto = linha->Codigo;
            dia->wCCTomador = IntToStr(linha->Ordem);
            dia->wDiaria = linha->Diaria;
            // A stored note replaces "Folga", but an empty one does not erase it.
            if (!linha->Observacao.empty()) dia->wObservacoes = linha->Observacao;
        } else {
            // Days not stored yet keep the service taker of the last stored day before them.
            if (!carregouAnterior) {
                // The search is made once, for the day before the first day without a row; its
                // result, even if empty, is used for the later days without a row.
                carregouAnterior = true;
                const TLinhaPonto* antes = FCarga->Mes.Linha(DeInt(x - 1));
                // The day before may lie in the previous month's sheet, as it does on the first
                // day of a month.
                if (!antes) antes = anterior.Linha(DeInt(x - 1));
                if (antes) {
                    ccAnterior = IntToStr(antes->Ordem);
                } else if (const int* ordem = nullptr; LoteOrdemDoDia(wEmpresa, wFuncionario, DeInt(x - 1), ordem)) {
                    // The batch has answered: a null here means there is no such row, so the text
                    // stays empty and no query is made.
                    if (ordem) ccAnterior = IntToStr(*ordem);
                } else {
                    // Last resort, when neither sheet has the day and the batch cannot tell.
                    // BDDATAINT holds the date as a number such as 20240305, hence no quotes.
                    TSQLMGRDoPool q;
                    q->CommandText("SELECT BDORDEM FROM KRHP_EMP_PONTO WHERE (BDCODEMP = " + IntToStr(wEmpresa) +
                                       ")" + " AND (BDCODCOL = " + IntToStr(wFuncionario) + ")" +
                                       " AND (BDDATAINT = " + ChaveDia(DeInt(x - 1)) + ")",
                                   0);
                    if (!q->IsEmpty() && !q->FieldByName("BDORDEM").IsNull())
                        ccAnterior = IntToStr(q->FieldByName("BDORDEM").AsInteger());
                }
            }
            dia->wCCTomador = ccAnterior;
        }
        // The day is handed over only now, when its class, punches and row data are complete.
        pAddDataPonto(dia);
        pAddDataDSR(d);
    }

    // The previous period, with the pay items stored for its days.
    std::unordered_map<int64_t, std::vector<std::pair<int, Currency>>> verbasAnt;
    // The pay items are gathered by row code first, so the day loop below can pick them up without
    // a query per day.
    if (!anterior.Vazia() && folhasAnt) {
        LoteLeVerbas(wEmpresa, refAnt);
        for (const auto& [data, linha] : anterior.PorData) {
            auto v = folhasAnt->Verbas.find(linha.Codigo);
            if (v != folhasAnt->Verbas.end()) verbasAnt[linha.Codigo] = v->second;
        }
    } else if (!anterior.Vazia()) {
        FDAOPontoVerba->Select_Dias(anterior.Codigos);
        for (FDAOPontoVerba->First(); !FDAOPontoVerba->Eof(); FDAOPontoVerba->Next())
            verbasAnt[FDAOPontoVerba->FieldByName("BDCODPONTO").AsLargeInt()].emplace_back(
                FDAOPontoVerba->GetCODVERBA(), FDAOPontoVerba->FieldByName("BDREFERENCIA").AsCurrency());
    }
    // Simpler than the loop for the current period: no cut at today, no contracts, and no service
    // taker carried over to days without a row.
    for (int x = DataInt(wDataInicialMesAnt); x <= DataInt(wDataFinalMesAnt); ++x) {
        const TDateTime d = DeInt(x);
        auto* dia = new TDataPontoMirto(this);
        dia->wData = d;
        bool folga = false;
        const TTipoSitFer tipo = fClasseDoDia(d, escala, folga);
        const TLinhaPonto* linha = anterior.Linha(d);
        if (folga) {
            CriaFolgaData(dia, linha != nullptr, true);
        } else {
            dia->wTipoSitFer = tipo;
            dia->pCarregaHorario(false);
        }
        dia->FTemFolga = !dia->wHorarios.empty() && dia->wHorarios.front().wTipoFalta == Folga;
        if (linha) {
            dia->FCodPonto = linha->Codigo;
            dia->wCCTomador = IntToStr(linha->Ordem);
            dia->wDiaria = linha->Diaria;
            if (!linha->Observacao.empty()) dia->wObservacoes = linha->Observacao;
            // The stored values are added to the day as they are; the previous period is not
            // calculated again here.
            auto it = verbasAnt.find(linha->Codigo);
            if (it != verbasAnt.end())
                for (const auto& [v, r] : it->second) dia->pSomaVerba(v, r);
        }
        // The second argument puts the day in the list of the previous period, which
        // FindDataPontoCod does not search.
        pAddDataPonto(dia, true);
    }

    // The month's manual corrections.
    if (!FCarga->Mes.Vazia() && folhasMes) {
        // Corrections are replayed in stored order through SetAlteracao, so a chain such as 08:00
        // to 08:05 and 08:05 to 08:10 ends as a single entry. The days must already be loaded,
        // because each row names its day by code.
        LoteLeManuais(wEmpresa, ref);
        auto m = folhasMes->Manuais.find(wFuncionario);
        if (m != folhasMes->Manuais.end())
            for (const TManualLinhaPonto& l : m->second) {
                TDataPontoMirto* dia = FindDataPontoCod(l.CodPonto);
                // Skips corrections of days that were not created, for example those after today
                // in a partial calculation.
                if (!dia) continue;
                FListPontoManual->SetAlteracao(dia->wData, l.Coluna, l.HoraAnt, l.HoraAtu, l.Observacao);
            }
    } else if (!FCarga->Mes.Vazia()) {
        FDAOPontoManual->Select_Dias(FCarga->Mes.Codigos);
        for (FDAOPontoManual->First(); !FDAOPontoManual->Eof(); FDAOPontoManual->Next()) {
            TDataPontoMirto* dia = FindDataPontoCod(FDAOPontoManual->FieldByName("BDCODPONTO").AsLargeInt());
            if (!dia) continue;
            FListPontoManual->SetAlteracao(dia->wData, FDAOPontoManual->GetCOLUNA(), FDAOPontoManual->GetHORAANT(),
                                           FDAOPontoManual->GetHORAATU(), FDAOPontoManual->GetOBSERVACAO());
        }
    }
}

// Shorter load that reads the sheet and punches from the database even when a batch is open. It
// keeps just the days that have a punch or are not plain working days, and it loads neither the
// previous period nor the corrections.
void TApuracaoPontoMirto::CarregaPontoSoDoArquivo() {
    pClearDataPonto();
    pClearDataPontoMesAnt();
    wListaPontoGravado.reset();
    const int ref = std::atoi(wAAAAMM.c_str());
    FDAOPonto->Select_RefPonto(wEmpresa, wFuncionario, ref);
    LeFolhaPonto(*FDAOPonto, FCarga->Mes);
    FCarga->Horas.clear();
    FDAOPontoHora->Select_Dias(FCarga->Mes.Codigos);
    for (FDAOPontoHora->First(); !FDAOPontoHora->Eof(); FDAOPontoHora->Next()) {
        THoraPonto h;
        h.Coluna = FDAOPontoHora->GetCOLUNA();
        h.Hora = Trim(FDAOPontoHora->GetHORA());
        h.TipoFalta = FDAOPontoHora->FieldByName("BDTIPOFALTA").AsInteger();
        h.Origem = FDAOPontoHora->GetORIGEM();
        FCarga->Horas[FDAOPontoHora->FieldByName("BDCODPONTO").AsLargeInt()].push_back(h);
    }
    for (auto& [c, v] : FCarga->Horas)
        std::stable_sort(v.begin(), v.end(), [](const THoraPonto& a, const THoraPonto& b) { return a.Coluna < b.Coluna; });
    // Set before the days are built, so the punches just read are the ones they use.
    FCarga->HorasCarregadas = true;
    for (int x = DataInt(wDataInicial); x <= DataInt(wDataFinal); ++x) {
        const TDateTime d = DeInt(x);
        // Held by a unique_ptr because a day may be dropped below; release hands it over once it
        // is kept.
        auto dia = std::make_unique<TDataPontoMirto>(this);
        dia->wData = d;
        TTipoSitFer tipo = fPuxaSitFer(d);
        if (tipo == DiaNormal) tipo = fTrabalhaNoDia(d);
        dia->wTipoSitFer = tipo;
        dia->pCarregaHorarioNaoVazio(false);
        bool temHora = false;
        for (const auto& h : dia->wHorarios)
            if (!Trim(h.wHora).empty()) temHora = true;
        // A day without punches stays only if its class lies between NaoTrabalha and Compensado.
        // The test relies on the order of the enum, so a new value placed between them would be
        // kept as well.
        if (!temHora && !(tipo >= NaoTrabalha && tipo <= Compensado)) continue;
        if (const TLinhaPonto* l = FCarga->Mes.Linha(d)) {
            dia->FCodPonto = l->Codigo;
            dia->wObservacoes = l->Observacao;
            dia->wDiaria = l->Diaria;
        }
        pAddDataPonto(dia.release());
    }
}

// ---------------------------------------------------------------------- hooks

TConfigPontoQEV* TApuracaoPontoMirto::CarregaDadosConfig(int prCodEmp, int prCodFun, const std::string& prAnoMes) {
    // The union is found first because the rules are kept by company and union. An employee
    // without a link in the month gets union 0.
    const int ref = std::atoi(prAnoMes.c_str());
    bool achou = false;
    int sind = 0;
    // False means that the batch cannot answer, and only then is the database asked.
    if (!LoteSindicato(prCodEmp, prCodFun, ref, achou, sind)) {
        DAOVinc_Select(prCodEmp, prCodFun, ref);
        sind = FDAOVinc->IsEmpty() ? 0 : FDAOVinc->FieldByName("BDCODSINTRAB").AsInteger();
    }
    return new TConfigPontoMirto(this, prCodEmp, sind, prCodFun, ref);
}

// Returns a new object on each call, also when the data comes from the batch, so the receiver can
// own it without touching the shared copy. Company and employee are not used, which is why the
// batch key holds only pay item and month.
TDadosVerbaPonto* TApuracaoPontoMirto::CarregaDadosVerba(int, int, int prVerba, const std::string& prAnoMes) {
    TLoteApuracaoPonto* lote = LoteAtual();
    const std::string k = IntToStr(prVerba) + "." + prAnoMes;
    if (lote) {
        auto it = lote->FDados->DadosVerba.find(k);
        if (it != lote->FDados->DadosVerba.end()) return new TDadosVerbaPonto(it->second);
    }
    auto* d = new TDadosVerbaPonto();
    d->Verba = prVerba;
    // An item that is not found keeps the defaults of TDadosVerbaPonto.
    if (FDAOVerbas->SearchVerbaRef(prVerba, std::atoi(prAnoMes.c_str()))) {
        switch (FDAOVerbas->FieldByName("BDTIPOREFVER").AsInteger()) {
            case 0: d->TipoRef = rvpValor; break;
            case 1: d->TipoRef = rvpHora; break;
            case 2: d->TipoRef = rvpDia; break;
            case 3: d->TipoRef = rvpQuantidade; break;
            case 4: d->TipoRef = rvpPercentual; break;
            default: d->TipoRef = rvpNenhum;
        }
        const std::string cla = FDAOVerbas->FieldByName("BDCLAVER").AsString();
        // Two branches of the classification count as unjustified absence.
        d->IsFaltaNJust = ComparaClassificacoes(cla, "0.007.0") || ComparaClassificacoes(cla, "0.007.3");
        d->PercHoraExtra = FDAOVerbas->FieldByName("BDHEVER").AsCurrency();
    }
    // Items that were not found are stored too, so the next employee does not search for them
    // again.
    if (lote) lote->FDados->DadosVerba.emplace(k, *d);
    return d;
}

TDadosFuncPonto* TApuracaoPontoMirto::CarregaDadosFun(int prCodEmp, int prCodFun, const std::string& prAnoMes) {
    // Reset first, so that a transfer found for another month does not stay when this row has
    // none.
    FTemTransferencia = false;
    FDataDaTransferencia = TDateTime();
    const int ref = std::atoi(prAnoMes.c_str());
    const TLinhaFunPonto* l = nullptr;
    // The engine asks again after clearing its own caches; the rows do not change under it.
    auto lida = FCarga->Funcionario.find(ref);
    if (lida != FCarga->Funcionario.end()) {
        // An entry without a value means that the row was asked for before and does not exist.
        l = lida->second ? &*lida->second : nullptr;
    } else if (!LoteFuncionario(prCodEmp, prCodFun, ref, l)) {
        TSQLMGRDoPool q;
        q->SetCompentencia(ref);
        q->CommandText(SQLFuncionarioPonto(prCodEmp, prCodFun), 0);
        // Creates the entry before the result is known; if the query is empty, the empty optional
        // remembers that.
        auto& propria = FCarga->Funcionario[ref];
        if (!q->IsEmpty()) {
            propria.emplace();
            LeLinhaFunPonto(*q, *propria);
            l = &*propria;
        }
    } else {
        // The batch's answer is copied into the engine's own memory, including the case of no row.
        FCarga->Funcionario[ref] = l ? std::optional<TLinhaFunPonto>(*l) : std::nullopt;
    }
    auto* f = new TDadosFuncPonto();
    f->Empresa = prCodEmp;
    f->Funcionario = prCodFun;
    f->Competencia = prAnoMes;
    if (l) {
        if (l->TemTransferencia) {
            FTemTransferencia = true;
            FDataDaTransferencia = l->DataTransferencia;
        }
        // Intermittent employees close on day 30, whatever the stored closing day is; the branch
        // without a row below does the same.
        f->DiaFechamento = Intermitente() ? 30 : l->FechaMes;
        f->ConverteHoraNoturna = false;
        f->Horista = l->TipoCol == 2 || l->TipoCol == 4;
        f->HorasDiarias = Currency(l->HorasDiarias);
        f->PodeDescDiaComp = true;
        f->PercNoturno = Currency(l->PercNoturno);
        // Codes outside 1 to 4 become inpNenhum, so the cast cannot give a value without a name.
        f->IncNoturno = l->IncNoturno >= 1 && l->IncNoturno <= 4 ? TIncNoturnoPonto(l->IncNoturno) : inpNenhum;
        f->DataAdmissao = l->DataAdmissao;
        if (l->TemRescisao) {
            f->DataRescisao = l->DataRescisao;
            f->DescansoRescInd = l->DescansoIndenizado;
        }
    } else if (Intermitente()) {
        f->DiaFechamento = 30;
    }
    return f;
}

void TApuracaoPontoMirto::ListaPontoGravado(std::vector<THorarioPonto>& prPeriodos, int, int, TDateTime prDataIni,
                                            TDateTime prDataFim) {
    // Without this flag the list would come out empty when it is asked for before CarregaPonto.
    // The load here goes to the database directly and sets the flag, so it happens once.
    if (!FCarga->HorasCarregadas) {
        // Asked before a load: the month's sheet and punches as stored.
        FDAOPonto->Select_RefPonto(wEmpresa, wFuncionario, std::atoi(wAAAAMM.c_str()));
        LeFolhaPonto(*FDAOPonto, FCarga->Mes);
        FDAOPontoHora->Select_Dias(FCarga->Mes.Codigos);
        for (FDAOPontoHora->First(); !FDAOPontoHora->Eof(); FDAOPontoHora->Next()) {
            THoraPonto h;
            h.Coluna = FDAOPontoHora->GetCOLUNA();
            h.Hora = Trim(FDAOPontoHora->GetHORA());
            h.TipoFalta = FDAOPontoHora->FieldByName("BDTIPOFALTA").AsInteger();
            h.Origem = FDAOPontoHora->GetORIGEM();
            FCarga->Horas[FDAOPontoHora->FieldByName("BDCODPONTO").AsLargeInt()].push_back(h);
        }
        FCarga->HorasCarregadas = true;
    }
    // True when the month has stored rows and at least one punch. A day without punches then gets
    // a placeholder; in a month without punches nothing is added for it.
    const bool ambos = !FCarga->Mes.Vazia() && !FCarga->Horas.empty();
    for (int x = DataInt(prDataIni); x <= DataInt(prDataFim); ++x) {
        const TDateTime d = DeInt(x);
        const TLinhaPonto* l = FCarga->Mes.Linha(d);
        auto it = l ? FCarga->Horas.find(l->Codigo) : FCarga->Horas.end();
        if (it != FCarga->Horas.end() && !it->second.empty()) {
            for (const auto& h : it->second) {
                THorarioPonto p;
                p.wData = d;
                p.wHora = h.Hora;
                // A negative type means that the entry is not marked: -1 is passed on as type 0
                // with Marcado false, while a stored 0 gives type 0 with Marcado true.
                p.wTipoFalta = fIntToTipoFalta(h.TipoFalta < 0 ? 0 : h.TipoFalta);
                p.wOrigem = h.Origem;
                p.Marcado = h.TipoFalta >= 0;
                prPeriodos.push_back(p);
            }
        } else if (ambos) {
            // The placeholder has no time and the type NJ, so the day counts as read but empty.
            THorarioPonto p;
            p.wData = d;
            p.wTipoFalta = NJ;
            p.wOrigem = 0;
            p.Marcado = false;
            prPeriodos.push_back(p);
        }
    }
}

// Adds the leaves of the employee that touch the calculation to prPeriodos without clearing it.
// The result is kept by employee and period, and an empty one is kept too, so a second call makes
// no query.
void TApuracaoPontoMirto::ListaSituacao(std::vector<TSitFerPonto>& prPeriodos, int prCodEmp, int prCodFun,
                                        TDateTime prDataIni, TDateTime prDataFim) {
    const std::string k = IntToStr(prCodEmp) + "." + IntToStr(prCodFun) + "." + ChaveDia(prDataIni) + "." + ChaveDia(prDataFim);
    auto it = FCarga->Situacoes.find(k);
    if (it == FCarga->Situacoes.end()) {
        std::vector<TSitFerPonto> v;
        // The batch fills the list itself; its result is stored under the same key as one read
        // from the database.
        if (LoteSituacoes(prCodEmp, prCodFun, prDataIni, prDataFim, v)) {
            it = FCarga->Situacoes.emplace(k, std::move(v)).first;
            prPeriodos.insert(prPeriodos.end(), it->second.begin(), it->second.end());
            return;
        }
        FDAOSitCol->Select_SitPeriodo(prCodEmp, prCodFun, DataMDA(prDataIni), DataMDA(prDataFim));
        for (FDAOSitCol->First(); !FDAOSitCol->Eof(); FDAOSitCol->Next()) {
            TSitFerPonto s;
            s.DataInicial = FDAOSitCol->FieldByName("BDDATAINISEFIP").AsDateTime();
            s.DataFinal = FDAOSitCol->FieldByName("BDDATAFIMSIT").AsDateTime();
            s.TipoSitFer = Situacao;
            v.push_back(s);
        }
        it = FCarga->Situacoes.emplace(k, std::move(v)).first;
    }
    prPeriodos.insert(prPeriodos.end(), it->second.begin(), it->second.end());
}

// Works like ListaSituacao, with a cache of its own, and takes the start and end of the vacation
// days.
void TApuracaoPontoMirto::ListaFerias(std::vector<TSitFerPonto>& prPeriodos, int prCodEmp, int prCodFun,
                                      TDateTime prDataIni, TDateTime prDataFim) {
    const std::string k = IntToStr(prCodEmp) + "." + IntToStr(prCodFun) + "." + ChaveDia(prDataIni) + "." + ChaveDia(prDataFim);
    auto it = FCarga->Ferias.find(k);
    if (it == FCarga->Ferias.end()) {
        std::vector<TSitFerPonto> v;
        if (LoteFerias(prCodEmp, prCodFun, prDataIni, prDataFim, v)) {
            it = FCarga->Ferias.emplace(k, std::move(v)).first;
            prPeriodos.insert(prPeriodos.end(), it->second.begin(), it->second.end());
            return;
        }
        FDAOFerias->Select_FerPeriodo(prCodEmp, prCodFun, DataMDA(prDataIni), DataMDA(prDataFim));
        for (FDAOFerias->First(); !FDAOFerias->Eof(); FDAOFerias->Next()) {
            TSitFerPonto s;
            s.DataInicial = FDAOFerias->FieldByName("BDINIPERGOZOFE").AsDateTime();
            s.DataFinal = FDAOFerias->FieldByName("BDFIMPERGOZOFE").AsDateTime();
            s.TipoSitFer = Ferias;
            v.push_back(s);
        }
        it = FCarga->Ferias.emplace(k, std::move(v)).first;
    }
    prPeriodos.insert(prPeriodos.end(), it->second.begin(), it->second.end());
}

// Hands out copies numbered from 1 in list order, which is by day, column and time. The period
// arguments are not used: the list holds the corrections of the loaded month.
void TApuracaoPontoMirto::ListaManual(std::vector<TPontoManual>& prAlteracoes, int, int, TDateTime, TDateTime) {
    for (int i = 0; i < FListPontoManual->Count(); ++i) {
        TPontoManual p = *FListPontoManual->Get(i);
        p.Sequencial = i + 1;
        prAlteracoes.push_back(p);
    }
}

// Keeps the finished list by period. It depends on the employee's city and union, so it stays in
// the engine's memory and must not go into the batch.
void TApuracaoPontoMirto::InternalListaFeriados(TStringList& prDatas, TDateTime prDataIni, TDateTime prDataFim) {
    const std::string k = ChaveDia(prDataIni) + "." + ChaveDia(prDataFim);
    auto it = FCarga->Feriados.find(k);
    if (it == FCarga->Feriados.end()) {
        TStringList l;
        InternalSelecionaFeriados(l, prDataIni, prDataFim);
        std::vector<std::string> v;
        for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
        it = FCarga->Feriados.emplace(k, std::move(v)).first;
    }
    for (const auto& d : it->second) prDatas.Add(d);
}

// Works in two steps: the unfiltered holidays of the months, which a batch can share, and then the
// filter for this employee. Months are taken whole, so 16 March to 15 April gives the holidays of
// all March and April.
void TApuracaoPontoMirto::InternalSelecionaFeriados(TStringList& prDatas, TDateTime prDataIni, TDateTime prDataFim) {
    const std::string chave = IntToStr(AnoMes(prDataIni)) + "." + IntToStr(AnoMes(prDataFim));
    TLoteApuracaoPonto* lote = LoteAtual();
    std::vector<TFeriadoPonto> feriados;
    // Without a batch this is an empty iterator that must not be compared, which is why the next
    // test checks lote first.
    auto noLote = lote ? lote->FDados->Feriados.find(chave) : std::map<std::string, std::vector<TFeriadoPonto>>::iterator();
    if (lote && noLote != lote->FDados->Feriados.end()) {
        feriados = noLote->second;
    } else {
        FDAOFeriados->SelectFer(AnoMes(prDataIni), AnoMes(prDataFim));
        for (FDAOFeriados->First(); !FDAOFeriados->Eof(); FDAOFeriados->Next())
            feriados.push_back({FDAOFeriados->FieldByName("BDDATAFER").AsDateTime(),
                                FDAOFeriados->FieldByName("BDCODCID").AsInteger(),
                                FDAOFeriados->FieldByName("BDCODUF").AsInteger(),
                                FDAOFeriados->FieldByName("BDCODSINTRAB").AsInteger(),
                                Nao0(FDAOFeriados->FieldByName("BDCODCID")), Nao0(FDAOFeriados->FieldByName("BDCODUF")),
                                Nao0(FDAOFeriados->FieldByName("BDCODSINTRAB"))});
        // Stored before the filter, since the next employee may belong to another city or union.
        if (lote) lote->FDados->Feriados[chave] = feriados;
    }
    // Each restriction a holiday has must be met: city, state and union. A holiday with none of
    // them is valid for all.
    for (const TFeriadoPonto& f : feriados) {
        const int mes = AnoMes(f.Data);
        int cid = 0;
        // The city is needed for a state holiday too, because the state is taken from the city's
        // row. It is the company's city in the month of the holiday, not in the month being
        // calculated.
        if (f.TemCid || f.TemUF) {
            DAOEmpRef_Select(wEmpresa, mes);
            cid = FDAOEmpRef->IsEmpty() ? 0 : FDAOEmpRef->GetCODCID();
        }
        if (f.TemCid && f.Cid != cid) continue;
        if (f.TemUF) {
            DAOCidade_Select(cid);
            // Without a row for the city the state is unknown, and the holiday is left out.
            if (FDAOCidade->IsEmpty() || FDAOCidade->GetCODUF() != f.UF) continue;
        }
        if (f.TemSind) {
            bool achou = false;
            int sind = 0;
            if (!LoteSindicato(wEmpresa, wFuncionario, mes, achou, sind)) {
                DAOVinc_Select(wEmpresa, wFuncionario, mes);
                achou = !FDAOVinc->IsEmpty();
                if (achou) sind = FDAOVinc->FieldByName("BDCODSINTRAB").AsInteger();
            }
            // An employee without a link in that month does not get union holidays.
            if (!achou || sind != f.Sind) continue;
        }
        prDatas.Add(ChaveDia(f.Data));
    }
}

// This list and the one for the employee below are the same. The arguments for company and
// employee are ignored, as the filter works with wEmpresa and wFuncionario.
void TApuracaoPontoMirto::ListaFeriadoEmpCC(TStringList& prDatas, int, int, TDateTime prDataIni, TDateTime prDataFim) {
    InternalListaFeriados(prDatas, prDataIni, prDataFim);
}

void TApuracaoPontoMirto::ListaFeriadoFun(TStringList& prDatas, int, int, TDateTime prDataIni, TDateTime prDataFim) {
    InternalListaFeriados(prDatas, prDataIni, prDataFim);
}

void TApuracaoPontoMirto::ListaFaltas(TStringList& prDatas, int prCodEmp, int prCodFun, TDateTime prDataIni,
                                      TDateTime prDataFim) {
    std::vector<TDateTime> doLote;
    // The dates of the batch are added as they come; the conditions on type and code below are not
    // applied to them here.
    if (LoteFaltas(prCodEmp, prCodFun, prDataIni, prDataFim, doLote)) {
        for (TDateTime d : doLote) prDatas.Add(ChaveDia(d));
        return;
    }
    FDAOFaltasItens->SelectFaltasPeriodoAquisitivo(prCodEmp, prCodFun, prDataIni, prDataFim, false);
    // Takes only absences whose rest day deduction is in days, and leaves out those with the code
    // C_CODTIPO_PONTO.
    for (FDAOFaltasItens->First(); !FDAOFaltasItens->Eof(); FDAOFaltasItens->Next())
        if (FDAOFaltasItens->FieldByName("BDTIPODSRFAL").AsInteger() == int(tdfDias) &&
            FDAOFaltasItens->FieldByName("BDCODTIPO").AsInteger() != C_CODTIPO_PONTO)
            prDatas.Add(ChaveDia(FDAOFaltasItens->FieldByName("BDDATAFAL").AsDateTime()));
}

// Adds nothing: in this engine days off are entered one by one through pAddFolga while the days
// are loaded.
void TApuracaoPontoMirto::ListaFolga(TStringList&, int, int, TDateTime, TDateTime) {}

}  // namespace ondrel
