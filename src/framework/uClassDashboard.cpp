/*
 * Turns the rows of a dashboard query into JSON texts and hands them, with the SQL that records
 * them, to a registered queue writer. ExecutePesquisaDados fills FDados, MontaJSonEmCDS makes one
 * JSON row per data row, DeletarInfoEnviados gathers delete commands, and SaveRegistrosProcessados
 * passes everything on in one write. The deletes must be gathered before the save, and the JSON
 * rows must keep the order of the data rows. The writer is shared by the whole process, guarded by
 * a mutex, and must be registered before a save.
 */
#include "framework/uClassDashboard.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>

#include "framework/DateUtils.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {

std::mutex gDashboardFilaTrava;
TGravadorFilaDashboard gDashboardGravador;

TGravadorFilaDashboard DashboardGravador() {
    // Returns a copy, so the writer runs with the lock released and may be replaced meanwhile.
    std::lock_guard<std::mutex> l(gDashboardFilaTrava);
    return gDashboardGravador;
}

// The value of a JSON item by its type: integers and the competence month as numbers, decimals as
// numbers with their cents, texts as texts; a null as JSON null.
nlohmann::json DashboardValorJSON(const Variant& prValor, int prTipo) {
    // Tested before the type, so a null never becomes 0 or an empty text.
    if (prValor.IsNull()) return nullptr;
    switch (prTipo) {
        case tvjInteiro:
        case tvjReferencia:
            return static_cast<long long>(prValor.AsInt64());
        case tvjDecimal:
            // Four decimal places are kept: 1234.56789 becomes 1234.5679.
            return std::round(prValor.AsDouble() * 10000.0) / 10000.0;
        default:
            return prValor.AsString();
    }
}

}  // namespace

void RegistraGravadorFilaDashboard(TGravadorFilaDashboard prGravador) {
    std::lock_guard<std::mutex> l(gDashboardFilaTrava);
    gDashboardGravador = std::move(prGravador);
}

bool TemGravadorFilaDashboard() { return bool(DashboardGravador()); }

// ---- TJSonDashboard

void TJSonDashboard::SetNovoItemLayoutJSon(const std::string& prCampo, const std::string& prChave, int prTipo,
                                           const std::string& prCampoArquivo, int prTipoCampoArquivo) {
    FItens.push_back(TItemLayoutJSonDashboard{prCampo, prChave, prTipo, prCampoArquivo, prTipoCampoArquivo});
}

std::unique_ptr<TClientDataSet> TJSonDashboard::MontaJSonEmCDS(TClientDataSet& prDados) {
    Monta();
    // The owner's hook may change each value before it is written; with another kind of owner the
    // values go in unchanged.
    auto* dono = dynamic_cast<TClassDashboard*>(Owner());
    auto r = std::make_unique<TClientDataSet>();
    r->AddFieldDef("BDJSON", ftMemo);
    // Layout items with a file column of type 1 also get an integer column here, which the save
    // later copies into the file's INSERT.
    for (const auto& it : FItens)
        if (!it.CampoArquivo.empty() && it.TipoCampoArquivo == 1) r->AddFieldDef(it.CampoArquivo, ftInteger);
    r->CreateDataSet();
    // The loop moves the caller's cursor, so its position is noted here and restored at the end.
    const int recno = prDados.RecNo();
    for (prDados.First(); !prDados.Eof(); prDados.Next()) {
        // The ordered variant writes the keys in layout order; the plain json type would sort them
        // by name.
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        r->Append();
        for (const auto& it : FItens) {
            TField* f = prDados.FindField(it.Campo);
            // A layout field absent from the data is treated as null rather than raising an error.
            Variant v = f ? f->AsVariant() : Variant::MakeNull();
            if (dono) v = dono->TrataPeculiariedadesValoresCamposJSon(it.Campo, v);
            j[it.ChaveJSON] = DashboardValorJSON(v, it.Tipo);
            if (!it.CampoArquivo.empty() && it.TipoCampoArquivo == 1) {
                if (v.IsNull())
                    r->FieldByName(it.CampoArquivo).Clear();
                else
                    r->FieldByName(it.CampoArquivo).SetAsInteger(int(v.AsInt64()));
            }
        }
        r->FieldByName("BDJSON").SetAsString(j.dump());
        r->Post();
    }
    if (recno > 0) prDados.SetRecNo(recno);
    r->First();
    return r;
}

// ---- TClassDashboard

TClassDashboard::TClassDashboard(TComponent* AOwner, bool prExcluirDados)
    : TComponent(AOwner),
      FEmpresas(new TEdit_Codigo_Search_QEV(this)),
      FRefIni(new TEdit_Date_Padrao_QEV(this, tedReferencia)),
      FRefFim(new TEdit_Date_Padrao_QEV(this, tedReferencia)),
      FLog(new TLogEvent(this, "KRH_DASHBOARD_INFO_ENVIADOS", "Dashboard")),
      FExcluirDados(prExcluirDados),
      FDados(new TClientDataSet(this)) {
    FEmpresas->SetTipoCodigo(tcEmpresas);
    Personalizacao = WP_PERSONALIZACAO_CODIGO;
}

TClassDashboard::~TClassDashboard() = default;

// The month comes as year times 100 plus month: 202403 gives 2024 and 3, hence 1 March 2024.
void TClassDashboard::SetRefIni(int prAnoMes) { FRefIni->SetData(EncodeDate(prAnoMes / 100, prAnoMes % 100, 1)); }
void TClassDashboard::SetRefFim(int prAnoMes) { FRefFim->SetData(EncodeDate(prAnoMes / 100, prAnoMes % 100, 1)); }

Variant TClassDashboard::TrataPeculiariedadesValoresCamposJSon(const std::string& prCampo, const Variant& prValor) {
    (void)prCampo;
    return prValor;
}

TDAOFactory* TClassDashboard::DAO() {
    // Created on first use and then reused by later queries.
    if (!FDAO) FDAO = CriarDAO();
    return FDAO;
}

void TClassDashboard::SetSQLPesquisaDados(const std::string& prSQL, bool prExecuta) {
    FSQL = prSQL;
    if (prExecuta) ExecutePesquisaDados(0);
}

bool TClassDashboard::ExecutePesquisaDados(int prReferencia) {
    (void)prReferencia;
    FDados->Close();
    // The old definitions must go, or the columns of an earlier query would remain beside those of
    // the new one.
    FDados->FieldDefs().clear();
    // DeletarInfoEnviados walks whatever set this points to, so it has to follow the latest query.
    FDadosCorrentes = FDados;
    if (Trim(FSQL).empty()) {
        // no query: no rows (the value column is there for the callers that read it)
        FDados->AddFieldDef("BDVALOR", ftCurrency);
        FDados->CreateDataSet();
        return false;
    }
    TDAOFactory* dao = DAO();
    dao->CommandText(FSQL, 0);
    FDados->CopyFrom(*dao->GetInstanceFactory());
    FDados->First();
    // True only when there are rows; the caller still gets an open, empty set otherwise.
    return !FDados->IsEmpty();
}

bool TClassDashboard::PodeSalvarRegistro(int prCodigoClasse) {
    // With no handler assigned, saving is allowed.
    return !OnPodeSalvarRegistro || OnPodeSalvarRegistro(prCodigoClasse);
}

// Only collects the delete commands, one for each row that GetPodeExcluirInfoEnviados accepts,
// called with the cursor on that row. Nothing is deleted until SaveRegistrosProcessados passes
// them to the writer. Earlier leftovers are dropped first, and with no open set the list stays
// empty.
bool TClassDashboard::DeletarInfoEnviados() {
    FExclusoes.clear();
    SetChaveExclusao();
    TClientDataSet* ds = FDadosCorrentes;
    if (!ds || !ds->Active()) return true;
    for (ds->First(); !ds->Eof(); ds->Next())
        if (GetPodeExcluirInfoEnviados()) FExclusoes.push_back(GetDeleteInfoEnviados());
    ds->First();
    return true;
}

TClientDataSet* TClassDashboard::GetDadosDashboardAtravesCDS() { return FDados; }

// Takes ownership of the JSON set, while prDados stays with the caller and ends on its first row.
// The two are paired by position, not by key.
void TClassDashboard::SaveRegistrosProcessados(std::unique_ptr<TClientDataSet> prJSON, TClientDataSet* prDados) {
    if (!prJSON || !prDados) return;
    TGravadorFilaDashboard gravador = DashboardGravador();
    // Checked before any code is generated or command built, so a missing writer leaves nothing
    // half done.
    if (!gravador) throw Exception("Nenhuma fila de envio ao KALVO registrada para os valores do dashboard");
    // The deletes go ahead of the inserts in the list; in the other order they could remove the
    // rows just written.
    std::vector<std::string> comandos = FExclusoes;
    std::vector<TEnvioDashboard> envios;
    const std::string arquivo = FClassJSON ? FClassJSON->GetNomeArquivoJSon() : std::string("valor.php");
    const std::string tabArq = GetTabelaArquivos(), tabEnv = GetTabelaEnvios();
    // the discriminator column of the sent values, when the key has one
    const std::string discr = FChaveExclusao.size() > 4 ? FChaveExclusao[4] : std::string();
    // the files, the sent values, the queue and the log entries go in together
    TGravacaoUnica gravacao;
    TFBConnection& c = DefaultDataModule().Connection();
    prJSON->First();
    // Both cursors advance together, so each JSON text meets the data row it was built from; the
    // loop stops at the end of the shorter set.
    for (prDados->First(); !prDados->Eof() && !prJSON->Eof(); prDados->Next(), prJSON->Next()) {
        const int emp = prDados->FieldByName("BDEMPRESA").AsInteger();
        const int ref = prDados->FieldByName("BDREFERENCIA").AsInteger();
        const int classe = prDados->FieldByName("BDTIPOVALORFOLHA").AsInteger();
        TEnvioDashboard e;
        e.Endpoint = arquivo;
        e.JSON = prJSON->FieldByName("BDJSON").AsString();
        e.Exclusao = FExcluirDados;
        e.CodigoClasse = classe;
        e.Empresa = emp;
        e.Referencia = ref;
        e.Descricao = "Dashboard " + IntToStr(classe);
        envios.push_back(e);
        // When excluding, the sends still go to the writer, flagged by Exclusao, but no new file
        // or sent-value rows are recorded.
        if (!FExcluirDados) {
            // The code is drawn now because both INSERTs below need it. Firebird generators stand
            // outside transactions, so a failed save leaves a gap in the numbers.
            const long long codArq = c.QueryValue("select gen_id(GEN_KRH_DASHBOARD_TARQUIVO, 1) from RDB$DATABASE").AsInt64();
            std::string colunas = "BDCODARQ, BDNOMEARQ, BDARQ, BDDATAHORA";
            std::string valores = IntToStr(codArq) + ", " + QuotedStr(arquivo) + ", " + QuotedStr(e.JSON) +
                                  ", CURRENT_TIMESTAMP";
            if (FClassJSON)
                for (const auto& it : FClassJSON->Itens()) {
                    // The same test as in MontaJSonEmCDS, so only columns that exist in the JSON
                    // set are asked for.
                    if (it.CampoArquivo.empty() || it.TipoCampoArquivo != 1) continue;
                    TField& f = prJSON->FieldByName(it.CampoArquivo);
                    colunas += ", " + it.CampoArquivo;
                    valores += f.IsNull() ? std::string(", NULL") : ", " + IntToStr(f.AsInteger());
                }
            comandos.push_back("INSERT INTO " + tabArq + " (" + colunas + ") VALUES (" + valores + ")");
            std::string colEnv = "BDCODARQ, BDCLIENTE, BDTIPOVALORFOLHA, BDEMPRESA, BDREFERENCIA";
            std::string valEnv = IntToStr(codArq) + ", " + IntToStr(prDados->FieldByName("BDCLIENTE").AsInteger()) +
                                 ", " + IntToStr(classe) + ", " + IntToStr(emp) + ", " + IntToStr(ref);
            // The fifth entry of the exclusion key names this column, so prDados must have a field
            // of that name.
            if (!discr.empty()) {
                colEnv += ", " + discr;
                valEnv += ", " + SQLLiteral(prDados->FieldByName(discr).AsVariant());
            }
            comandos.push_back("INSERT INTO " + tabEnv + " (" + colEnv + ") VALUES (" + valEnv + ")");
        }
    }
    // Sends and commands are passed in a single call, including when only deletes were gathered.
    gravador(envios, comandos);
    // Emptied so that a second save does not repeat these deletes.
    FExclusoes.clear();
    // GravarLog takes no argument, so it is called with the cursor on each row in turn.
    for (prDados->First(); !prDados->Eof(); prDados->Next()) GravarLog();
    // Confirmed last: an exception in the writer or the log leaves the method before this point.
    gravacao.Confirma();
    prDados->First();
}

// ---- TUtilDashboard

std::string TUtilDashboard::PrimeiroDiaAmericano(int prAnoMes) {
    char b[32];   // room for any int in each field
    // Month first: 202402 gives 02/01/2024.
    std::snprintf(b, sizeof b, "%02d/01/%04d", prAnoMes % 100, prAnoMes / 100);
    return b;
}

std::string TUtilDashboard::UltimoDiaAmericano(int prAnoMes) {
    const int ano = prAnoMes / 100, mes = prAnoMes % 100;
    char b[40];   // room for any int in each field
    // The last day follows leap years: 202402 gives 02/29/2024 and 202302 gives 02/28/2023.
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", mes, DaysInAMonth(ano, mes), ano);
    return b;
}

// Appends day 01 to the digits: 202402 gives 20240201.
int TUtilDashboard::PrimeiroDiaInteiro(int prAnoMes) { return prAnoMes * 100 + 1; }

int TUtilDashboard::ProximaReferencia(int prAnoMes) {
    // December rolls into the next year: 202412 gives 202501, while 202411 gives 202412.
    return prAnoMes % 100 >= 12 ? (prAnoMes / 100 + 1) * 100 + 1 : prAnoMes + 1;
}

double fArredonda(double prValor, int prCasas) {
    return ArredondaQEV(prValor, prCasas).ToDouble();
}

// The PBM (payroll relief by revenue) percentage: the share of the head office's revenue that
// pays the contribution on revenue instead of on payroll, from 0 to 100. The law substitutes the
// whole payroll contribution when the revenue of the other activities is at most 5 % of the total,
// so a share of 95 % or more gives 100; a negative share gives 0; any other share stands as it is.
Currency GetPercentualPBMAjustado(Currency prPercentual) {
    if (prPercentual <= Currency(0)) return Currency(0);
    // The limit itself counts: 95 gives 100, while 94.99 is returned unchanged.
    if (prPercentual >= Currency(95)) return Currency(100);
    return prPercentual;
}

}  // namespace ondrel
