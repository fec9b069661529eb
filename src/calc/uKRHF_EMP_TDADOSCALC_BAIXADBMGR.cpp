/*
 * Collects the rows of a calculation run in memory, with the automatic settlements asked for some
 * of them, and turns both into one SQL script. A settlement is filed while its row is current,
 * under a text made from the row's field values, and the same text finds it again when the script
 * is built. The row's values, its key apart, must therefore stay unchanged between filing and
 * writing. The order is to open the empty dataset, append rows and ask for settlements, then
 * write, which assigns keys, builds the inserts, runs them and empties the lists.
 */
#include "calc/uKRHF_EMP_TDADOSCALC_BAIXADBMGR.h"

#include "calc/uDADOSPGTOCALCDBMGR.h"
#include "core/uClasses_RH.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uContabilizacaoMGR.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {
// This mark never reaches the script: GetInsertListaScript compares each field's text with it and
// puts a code from the key service in its place.
const char* const kDadosCalcChaveServ = "<getChaveCodServ>";
}  // namespace

// Defaulted here and not in the header, where TDadosBaixaAutomatica is only declared: the
// unique_ptr elements of FDonos need the complete type to be destroyed.
TKRHF_EMP_TDADOSCALC_BAIXAMGR::~TKRHF_EMP_TDADOSCALC_BAIXAMGR() = default;

TKRHF_EMP_TDADOSCALC_BAIXAMGR* TKRHF_EMP_TDADOSCALC_BAIXAMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRHF_EMP_TDADOSCALC_BAIXAMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("TBKRHF_EMP_TDADOSCALC_BAIXA"),
        std::string("KRHF_EMP_TDADOSCALC_BAIXA"), dtFireBird, prCad ? tpFirst0 : tpTable, std::string());
}

bool TKRHF_EMP_TDADOSCALC_BAIXAMGR::Inicializa() {
    const bool r = TKRHF_EMP_TDADOSCALC_BAIXA::Inicializa();
    LimpaListaAux();
    FCalculoLancamento = false;
    return r;
}

// FListaAux holds plain pointers to objects owned by FDonos, so the two are emptied together. The
// lock and company caches go as well, which makes the next run read the database afresh.
void TKRHF_EMP_TDADOSCALC_BAIXAMGR::LimpaListaAux() {
    FListaAux.clear();
    FDonos.clear();
    FBloqueios.clear();
    FEmpSuc.clear();
}

void TKRHF_EMP_TDADOSCALC_BAIXAMGR::PrepareCalculo() { CommandText("select first 0 * from KRHF_EMP_TDADOSCALC_BAIXA"); }

std::string TKRHF_EMP_TDADOSCALC_BAIXAMGR::GetStrLista() {
    TClientDataSet* ds = GetInstanceFactory();
    std::string r;
    bool primeiro = true;
    for (int i = 0; i < ds->FieldCount(); ++i) {
        const TField& f = ds->Fields(i);
        // The key is left out because AntesGerarListaScript changes it after settlements were
        // filed; with it in the text, GetInsertListaScript would no longer find them.
        if (SameText(f.FieldName(), "BDCHAVE")) continue;
        // A flag and not r.empty() decides on the separator, so an empty first field still counts:
        // the values "" and "5" give ".5".
        if (!primeiro) r += '.';
        primeiro = false;
        r += f.AsString();
    }
    return r;
}

int TKRHF_EMP_TDADOSCALC_BAIXAMGR::GetChaveCalc(int prEmpresa) {
    std::unique_ptr<TRHMetodosClient> c = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
    return c->GetChaveBaixaCalc(prEmpresa, 1);
}

// Builds the settlement from the arguments, resolves the posting company of each cost-centre part
// and hands it to AddDadosBaixaAutomatica, which adds what comes from the current row. The row
// must be fully filled before this call, as its values form the filing text.
void TKRHF_EMP_TDADOSCALC_BAIXAMGR::NovaObjDadosAuto(
    TInconsistencias_QEV* prInconsistencia, int prPlanoOnline, int prChaveConfig, int prContaCred, TDateTime prDataPgto,
    int prReferencia, TDateTime prRescisao, int prCodCla, const std::string& prNome, const std::vector<TBaixasCC>& prListaCC,
    int prCodFA, int prCodContTI, int prReferenciaFim, int prCodAcConv, int prPagamentoAcConv, bool prIsTransferencia) {
    const int wEmp = GetCODEMP();
    // Locks do not change during a run: each company and date is asked once.
    const auto wChaveBloq = std::make_pair(wEmp, DateOf(prDataPgto).Val);
    // The cache key uses the date without its time, so two payments at different hours of one day
    // share a single lock query.
    auto it = FBloqueios.find(wChaveBloq);
    if (it == FBloqueios.end()) {
        TSQLMGRDoPool q;
        it = FBloqueios
                 .emplace(wChaveBloq,
                          q->TemBloqueioDeLancamentos(wEmp, prDataPgto, "frProcessoFiltroCalculosBaixa", 2, 0))
                 .first;
    }
    if (it->second) {
        // With no inconsistency list given, a locked date skips the settlement silently.
        if (prInconsistencia)
            prInconsistencia->Add_Atencao("Não foi realizada a baixa para este cálculo na data: " +
                                          FormataData(prDataPgto, DDMMYYYY_SEP) + ". " + WP_NOMEUSUARIO +
                                          ", você não tem permissão para fazer baixa de cálculo para esta data. " +
                                          " Verifique o bloqueio de baixa de cálculo.");
        return;
    }
    auto d = std::make_unique<TDadosBaixaAutomatica>();
    d->FPlanoOnline = prPlanoOnline;
    d->FChaveConfig = prChaveConfig;
    d->FCodFA = prCodFA;
    d->FContaCredito = prContaCred;
    d->FDataPgto = prDataPgto;
    d->FReferencia = prReferencia;
    d->FRescisao = prRescisao;
    d->FCodCla = prCodCla;
    d->FNomeCol = prNome;
    d->FCodContTI = std::to_string(prCodContTI);
    d->FListaCCBaixa = prListaCC;
    d->FTipoMov = prIsTransferencia ? 1 : 0;
    d->FReferenciaFim = prReferenciaFim;
    d->FCodAcConv = prCodAcConv;
    d->FPagamentoAcConv = prPagamentoAcConv;
    const int wMesPgto = TDateTime_QEV::GetAnoMes(prDataPgto);
    // The company is looked up for the month of the payment date, not for the reference month of
    // the calculation.
    for (TBaixasCC& p : d->FListaCCBaixa) p.wCodEmpSCP = GetCodEmpSuc(wEmp, wMesPgto, p.wClassCC, p.wPlanoCC);
    AddDadosBaixaAutomatica(d.release());
}

// Ownership is taken in the first statement, so the object is freed if a later step throws before
// it is stored in FDonos.
void TKRHF_EMP_TDADOSCALC_BAIXAMGR::AddDadosBaixaAutomatica(TDadosBaixaAutomatica* prDados) {
    std::unique_ptr<TDadosBaixaAutomatica> d(prDados);
    d->FCodEmp = GetCODEMP();
    d->FCodCol = GetCODCOL();
    d->FCodTer = GetCODTER();
    d->FTipoCalc = GetTIPOCALC();
    d->FCodContTI = std::to_string(GetCODCONTTI());
    d->FValor = ArredondaQEV(GetLIQUIDO(), 4);
    // The pointer must be filed before the next line moves the owner away and leaves d empty. Rows
    // with equal values share one queue, which keeps their settlements in filing order.
    FListaAux[GetStrLista()].push_back(d.get());
    FDonos.push_back(std::move(d));
}

// Goes from the company's settings to the cost-centre class, from there to the taker's CNPJ and
// from the CNPJ to the SCP company. A step that finds nothing leaves the result at prEmp.
int TKRHF_EMP_TDADOSCALC_BAIXAMGR::GetCodEmpSuc(int prEmp, int prRef, const std::string& prClassTPCC, int prPlanoCC) {
    const auto wChave = std::make_tuple(prEmp, prRef, prClassTPCC, prPlanoCC);
    if (auto it = FEmpSuc.find(wChave); it != FEmpSuc.end()) return it->second;
    int r = prEmp;
    // The search is a lambda called on the spot, so its early returns end the search alone and the
    // result, prEmp included, still reaches the cache below.
    [&] {
        TSQLMGRDoPool q;
        q->CommandText("select first 1 BDCONTABILIZASCP, BDCODCENTROS from TEMPRESAS_REF where BDCODEMP = " +
                       std::to_string(prEmp) + " and BDREFEMP <= " + std::to_string(prRef) + " order by BDREFEMP DESC");
        if (q->IsEmpty() || UpperCase(Trim(q->FN("BDCONTABILIZASCP").AsString())) != "TRUE") return;
        // The plan must be read now, because busca reuses q and replaces this result. A plan given
        // by the caller goes before the company's own.
        int wPlano = prPlanoCC != 0 ? prPlanoCC : q->FN("BDCODCENTROS").AsInteger();
        if (wPlano == 0) return;
        int wTipo = 0, wCodigo = 0;
        std::string wClass = prClassTPCC;
        // Leaves both outputs untouched when the class is not found.
        auto busca = [&](const std::string& prClass, int& prTipoOut, int& prCodOut) {
            q->CommandText("select first 1 BDCODTPCC, BDTIPO from CENTROS_TPCC where BDCODCENTRO = " +
                           std::to_string(wPlano) + " and BDCTALON = " + QuotedStr(prClass));
            if (q->IsEmpty()) return false;
            prTipoOut = q->FN("BDTIPO").AsInteger();
            prCodOut = q->FN("BDCODTPCC").AsInteger();
            return true;
        };
        if (busca(wClass, wTipo, wCodigo)) {
            // A class that is not a taker itself: its parents are searched, up to the first level.
            while (wTipo == 0) {
                // Cuts the last level and tries the parent. Take class "01.02.003" with code 15
                // and type 0: "01.02" is tried, then "01"; if "01" has type 2 and code 4, the
                // result is code 4. If no parent has a type and code above 0, the dots run out and
                // the class keeps its own code 15.
                const size_t p = wClass.rfind('.');
                if (p == std::string::npos) {
                    wTipo = 1;
                    break;
                }
                wClass.erase(p);
                int t = 0, c = 0;
                if (busca(wClass, t, c) && t > 0 && c > 0) {
                    wTipo = 1;
                    wCodigo = c;
                }
            }
        }
        if (wTipo != 1 || wCodigo == 0) return;
        q->CommandText("select first 1 BDCNPJTOM from KRH_BASE_TCUSTOM where BDCODCENTRO = " + std::to_string(wPlano) +
                       " and BDCODTPCC = " + std::to_string(wCodigo));
        const std::string wCnpj = q->IsEmpty() ? "" : Trim(q->FN("BDCNPJTOM").AsString());
        if (wCnpj.empty()) return;
        q->CommandText("select * from TEMPRESAS_SCP where BDIDENTIFICACAOSCP = " + QuotedStr(wCnpj) +
                       " and BDCODEMP = " + std::to_string(prEmp));
        for (q->First(); !q->Eof(); q->Next()) {
            const int ini = q->FN("BDDATAINICIAL").AsInteger(), fim = q->FN("BDDATAFINAL").AsInteger();
            // A limit of 0 is open and both ends are inclusive: for month 12, the range 10 to 0
            // fits and the range 10 to 11 does not.
            if ((ini == 0 || ini <= prRef) && (fim == 0 || fim >= prRef)) {
                r = q->FN("BDCODEMPSCP").AsInteger();
                return;
            }
        }
    }();
    FEmpSuc.emplace(wChave, r);
    return r;
}

void TKRHF_EMP_TDADOSCALC_BAIXAMGR::AntesGerarListaScript() {
    // A row still being edited is posted first, so that it is counted and its values are stored
    // before the cursor moves.
    if (State() == dsEdit || State() == dsInsert) Post();
    // One reservation per company for all its rows, in row order.
    std::map<int, int> wTotal;
    // The totals are needed before any key is given, since each company's block is asked for in
    // one call with its size.
    for (First(); !Eof(); Next()) ++wTotal[GetCODEMP()];
    std::map<int, int> wProxima;
    if (!wTotal.empty()) {
        std::unique_ptr<TRHMetodosClient> c = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
        for (const auto& [emp, n] : wTotal) wProxima[emp] = c->GetChaveBaixaCalc(emp, n);
    }
    for (First(); !Eof(); Next()) {
        Edit();
        // The service's answer is used as the first key of the block: an answer of 500 for three
        // rows gives 500, 501 and 502.
        SetCHAVE(wProxima[GetCODEMP()]++);
        Post();
    }
}

// A text from GetValueManualCampo goes first; the service mark is considered only when that text
// is empty and the calculation-run flag is set.
std::string TKRHF_EMP_TDADOSCALC_BAIXAMGR::GetValueManualCampoRegistro(const std::string& prCampo,
                                                                      const Variant& prValue, TDAOFactory* prDao) {
    std::string r = GetValueManualCampo(prCampo, prValue, prDao);
    if (r.empty() && FCalculoLancamento && SameText(prCampo, "BDCODSERV") && prDao &&
        prDao->FN("BDCODSERV").AsInteger() == 0)
        r = kDadosCalcChaveServ;
    return r;
}

// Needs the keys already set by AntesGerarListaScript, as it writes them into the row inserts and
// copies them to the payments.
std::vector<std::string> TKRHF_EMP_TDADOSCALC_BAIXAMGR::GetInsertListaScript(const std::string&) {
    std::vector<std::string> r;
    TClientDataSet* ds = GetInstanceFactory();
    std::unique_ptr<TRHMetodosClient> wChaves;
    // The columns that hold a value: a null column is left to the table's default.
    std::string wCampos, wValores;
    for (First(); !Eof(); Next()) {
        wCampos.clear();
        wValores.clear();
        for (int i = 0; i < ds->FieldCount(); ++i) {
            const TField& f = ds->Fields(i);
            const Variant v = f.IsNull() ? Variant() : f.AsVariant();
            // The returned text goes into the statement as it stands, while ordinary values pass
            // through SQLLiteral. It is asked before the null test, so a null column can still
            // receive a text.
            std::string t = GetValueManualCampoRegistro(f.FieldName(), v, this);
            if (t == kDadosCalcChaveServ) {
                // A service of the run without its code: the key service gives it one.
                if (!wChaves) wChaves = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV());
                // The new code goes only into the statement, not into the dataset; the row's
                // identity text thus stays the same for the search for its settlement below.
                t = std::to_string(wChaves->GetChaveServicoTerc_Integracao(GetCODEMP(), GetCODTER(), 1));
            } else if (t.empty()) {
                if (f.IsNull()) continue;
                t = SQLLiteral(v);
            }
            if (!wCampos.empty()) {
                wCampos += ',';
                wValores += ',';
            }
            wCampos += f.FieldName();
            wValores += t;
        }
        r.push_back("insert into KRHF_EMP_TDADOSCALC_BAIXA (" + wCampos + ") values (" + wValores + ");");
    }
    if (FDonos.empty()) return r;
    // The batch must exist before the payment manager receives it; one that is already there is
    // kept and added to.
    if (!GetContabilizacao()) Criar_Contabilizacao(200);
    std::unique_ptr<TDADOSPGTOCALCMGR> wBaixa(TDADOSPGTOCALCMGR::CreateMgr(nullptr, true, false));
    wBaixa->SetContabilizacaoAux(GetContabilizacao());
    for (First(); !Eof(); Next()) {
        auto it = FListaAux.find(GetStrLista());
        if (it == FListaAux.end() || it->second.empty()) continue;
        TDadosBaixaAutomatica* d = it->second.front();
        // Taking the settlement off the queue gives each of several equal rows its own. The object
        // stays alive in FDonos until LimpaListaAux.
        it->second.pop_front();
        d->FChavePgto = GetCHAVE();
        wBaixa->LancaBaixaAutomaticaCalculo(d);
    }
    for (std::string& s : wBaixa->GetListaInsert(false)) r.push_back(std::move(s));
    // The batch is detached before wBaixa is destroyed, because GeraListaScript still reads it
    // from this manager.
    wBaixa->SetContabilizacaoAux(nullptr);
    return r;
}

std::vector<std::string> TKRHF_EMP_TDADOSCALC_BAIXAMGR::GeraListaScript() {
    AntesGerarListaScript();
    std::vector<std::string> r = GetInsertListaScript();
    // The batch is asked for after GetInsertListaScript, since the settlements fill it there. Its
    // statements close the script, behind the rows and payments.
    if (TContabilizacaoMGR* lote = GetContabilizacao()) {
        std::vector<std::string> c = lote->GetListaInsertContabilizacao();
        r.insert(r.end(), std::make_move_iterator(c.begin()), std::make_move_iterator(c.end()));
    }
    return r;
}

// An Exception raised while the script is built is returned as text too, like a database error, so
// callers check the returned string.
std::string TKRHF_EMP_TDADOSCALC_BAIXAMGR::GravaListaScript() {
    std::string wErro;
    try {
        wErro = TDAOFactory::Executa_Script(GeraListaScript(), DataModuleName());
    } catch (const Exception& e) {
        wErro = e.Message;
    }
    if (TContabilizacaoMGR* lote = GetContabilizacao()) lote->ClearContabilizacao();
    // After a failure the settlements must be asked for again before another attempt, as they are
    // dropped here together with the caches.
    LimpaListaAux();
    if (wErro.empty()) RollBack();
    return wErro;
}

}  // namespace ondrel
