/*
 * Runs the payroll indicators of the dashboard: each derived class supplies its query, and the
 * base here drives it, clears what was sent before for the same key, turns the rows into JSON and
 * saves them. Execute does this once for the period or month by month, according to the virtual
 * hooks. The deletion key, the log text and the JSON layout all allow one optional discriminator
 * column besides the fixed ones. At load time the file also registers the writer that turns
 * dashboard sends into queue lines.
 */
#include "web/uClassDashboard_Folha.h"

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uLogEvent.h"
#include "framework/uObjectDAO.h"
#include "web/uFilaKalvoSocial.h"

namespace ondrel {

namespace {

// The dashboard values go through the web product's durable queue, under the negative of their
// class code: no upload kind of the exchange catalogue has a negative code, so a value keeps its
// own endpoint ("valor.php").
const bool kDashboardFilaRegistrada = [] {
    RegistraGravadorFilaDashboard([](const std::vector<TEnvioDashboard>& prEnvios,
                                     const std::vector<std::string>& prComandos) {
        std::vector<TLinhaFilaKalvo> linhas;
        linhas.reserve(prEnvios.size());
        for (const TEnvioDashboard& e : prEnvios) {
            TLinhaFilaKalvo l;
            l.CodigoTipo = -e.CodigoClasse;
            l.Descricao = e.Descricao;
            l.Endpoint = e.Endpoint;
            l.Operacao = e.Exclusao ? 1 : 0;
            l.TipoEnvio = e.Exclusao ? "1" : "0";
            // Class 3, company 12 and month 202403 give "DASH.3.12.202403".
            l.Chave = "DASH." + IntToStr(e.CodigoClasse) + "." + IntToStr(e.Empresa) + "." + IntToStr(e.Referencia);
            l.CodEmp = e.Empresa;
            l.Origem = "Dashboard";
            l.JSON = e.JSON;
            linhas.push_back(std::move(l));
        }
        // The lines and the caller's SQL commands are handed over in a single call, so the queue
        // writer receives both together.
        TFilaKalvoSocial::Grava(linhas, prComandos);
    });
    return true;
}();

}  // namespace

std::string SQLInt(long long prValor) { return std::to_string(prValor); }

// ---------------------------------------------------------------- files

void TKRH_DASHBOARD_TARQUIVOMGR::Delete() {
    if (!Active() || IsEmpty() || Eof()) return;
    // The code is read before the script runs, while the current row is still there.
    const std::string cod = SQLInt(FieldByName("BDCODARQ").AsInt64());
    // The values sent are deleted before their file, so none is left pointing to a file that is
    // gone. Executa_Script reports failure as text, which is raised below as an exception.
    const std::string erro = TSQLMGR::Executa_Script(
        std::vector<std::string>{"delete from KRH_DASHBOARD_INFO_ENVIADOS where BDCODARQ = " + cod,
                                 "delete from KRH_DASHBOARD_TARQUIVO where BDCODARQ = " + cod},
        DataModuleName());
    if (!erro.empty()) throw Exception(erro);
}

// ---------------------------------------------------------------- layout

void TJSonDashBoard_ValorFolha::MontaLayoutJSON() {
    SetNomeArquivoJSon("valor.php");
    SetTipoEnvioDashboard(1);
    SetNovoItemLayoutJSon("BDCLIENTE", "cliente_id", tvjInteiro, "", 0);
    SetNovoItemLayoutJSon("BDEMPRESA", "empresa_id", tvjInteiro, "BDCODEMP", 1);
    SetNovoItemLayoutJSon("BDREFERENCIA", "referencia", tvjReferencia, "BDREF", 1);
    SetNovoItemLayoutJSon("BDTIPOVALORFOLHA", "tipo_valor_folha_id", tvjInteiro, "BDCODTIPO", 1);
    // An indicator without a discriminator has an empty Campo and sends no such item.
    if (!FDiscriminador.Campo.empty())
        SetNovoItemLayoutJSon(FDiscriminador.Campo, FDiscriminador.Chave, FDiscriminador.Tipo, "", 0);
    // A deletion identifies the value by its keys alone, so "valor" is left out.
    if (!FExcluirDados) SetNovoItemLayoutJSon("BDVALOR", "valor", FTipoValor, "", 0);
    TJSonDashboard::MontaLayoutJSON();
}

// ---------------------------------------------------------------- the payroll base

TDAOFactory* TClassDashboard_Folha::CriarDAO() { return TKRH_DASHBOARD_TARQUIVOMGR::CreateMgr(this, true); }

// Answers whether a value of the current row's type, company and month was already sent. One row
// is enough to know, hence FIRST 1.
bool TClassDashboard_Folha::GetPodeExcluirInfoEnviados() {
    TClientDataSet* ds = DadosCorrentes();
    if (!ds || !ds->Active() || ds->IsEmpty() || ds->Eof()) return false;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("SELECT FIRST 1 X.BDCODARQ FROM " + GetTabelaEnvios() +
                       " X WHERE X.BDTIPOVALORFOLHA = " + SQLInt(ds->FieldByName("BDTIPOVALORFOLHA").AsInteger()) +
                       " AND X.BDEMPRESA = " + SQLInt(ds->FieldByName("BDEMPRESA").AsInteger()) +
                       " AND X.BDREFERENCIA = " + SQLInt(ds->FieldByName("BDREFERENCIA").AsInteger()),
                   0);
    return !q->IsEmpty();
}

std::string TClassDashboard_Folha::GetDeleteInfoEnviados() {
    TClientDataSet* ds = DadosCorrentes();
    std::string s = "DELETE FROM " + GetTabelaEnvios() + " WHERE BDTIPOVALORFOLHA = " +
                    SQLInt(ds->FieldByName("BDTIPOVALORFOLHA").AsInteger()) + " AND BDEMPRESA = " +
                    SQLInt(ds->FieldByName("BDEMPRESA").AsInteger()) + " AND BDREFERENCIA = " +
                    SQLInt(ds->FieldByName("BDREFERENCIA").AsInteger());
    // Positions 0 to 3 hold the fixed key written out above, so a fifth entry is the
    // discriminator. For age 30 it adds AND BDIDADE = '30'; it is quoted because the column may
    // also hold text, such as the sex.
    if (FChaveExclusao.size() > 4)
        s += " AND " + FChaveExclusao[4] + " = " + QuotedStr(ds->FieldByName(FChaveExclusao[4]).AsString());
    return s + ";";
}

// The order matters: GetDeleteInfoEnviados takes the discriminator from position 4, so a new fixed
// column can't be added here without changing that index.
void TClassDashboard_Folha::SetChaveExclusao() {
    FChaveExclusao = {"BDCLIENTE", "BDEMPRESA", "BDREFERENCIA", "BDTIPOVALORFOLHA"};
    const std::string d = GetCampoDiscriminador();
    if (!d.empty()) FChaveExclusao.push_back(d);
}

std::string TClassDashboard_Folha::TextoLog(TClientDataSet& prDados) {
    const std::string ref = prDados.FieldByName("BDREFERENCIA").AsString();
    // 202403 is shown as 03/2024; a text shorter than six characters is shown as it is.
    std::string t = "Referência: " + (ref.size() >= 6 ? ref.substr(4, 2) + "/" + ref.substr(0, 4) : ref);
    t += "\rTipo valor: " + GetTipoValorLog();
    const std::string d = GetLinhaDiscriminadorLog(prDados);
    if (!d.empty()) t += "\r" + d;
    t += "\rValor: " + FormatFloat("#0.00", prDados.FieldByName("BDVALOR").AsFloat());
    return t;
}

void TClassDashboard_Folha::GravarLog() {
    TClientDataSet* ds = DadosLog();
    if (!ds || ds->Eof()) return;
    FLog->InicializaVariaveis();
    FLog->SetDadosPrincipais("BDCODEMP", Variant(ds->FieldByName("BDEMPRESA").AsInteger()));
    FLog->AddAcao(TextoLog(*ds));
    FLog->Logger();
}

// In the single run MontaSQL gets no options and FMesesProcessados stays 0. Otherwise each month
// from FRefIni to FRefFim, both included, is queried, cleared and saved before the next begins.
void TClassDashboard_Folha::Execute() {
    FMesesProcessados = 0;
    if (RodaUmaVez()) {
        MontaSQL({});
        if (ExecutePesquisaDados(0) && DeletarInfoEnviados()) {
            TClientDataSet* rows = GetDadosDashboardAtravesCDS();
            SaveRegistrosProcessados(FClassJSON->MontaJSonEmCDS(*rows), rows);
        }
        return;
    }
    const int fim = FRefFim->GetAnoMes();
    for (int ref = FRefIni->GetAnoMes(); ref > 0 && ref <= fim; ref = TUtilDashboard::ProximaReferencia(ref)) {
        MontaSQL(OpcoesMes(ref));
        const bool tem = ExecutePesquisaDados(ArgumentoPesquisa(ref));
        // A month without data is skipped only where the indicator asks for it; elsewhere it goes
        // on and is counted.
        if (!tem && PulaMesSemDados()) continue;
        // A refusal ends the whole run, not just this month; months already saved stay as they
        // are.
        if (!PodeSalvarRegistro(GetCodigoClasse())) break;
        ++FMesesProcessados;
        // Earlier values are removed before the new ones are saved, so sending a month again
        // replaces them.
        if (DeletarInfoEnviados()) {
            TClientDataSet* rows = GetDadosDashboardAtravesCDS();
            if (!rows->IsEmpty()) SaveRegistrosProcessados(FClassJSON->MontaJSonEmCDS(*rows), rows);
        }
    }
}

std::string TClassDashboard_Folha::CondicaoEmpresas(const std::string& prCampo) const {
    return FEmpresas->GetSQLMultiSelectString(prCampo);
}

// A null BDCODWEB fails the comparison and takes the ELSE branch, as 0 does: web id 57 with
// company 3 gives 57, and 0 or null gives 3. The text ends in a comma, so another column must
// follow it in the SELECT.
std::string TClassDashboard_Folha::CampoEmpresaWeb(const std::string& prAliasEmpresa, const std::string& prAliasOrigem) {
    return "     CASE \n         WHEN " + prAliasEmpresa + ".BDCODWEB > 0 THEN " + prAliasEmpresa +
           ".BDCODWEB \n     ELSE \n         " + prAliasOrigem + ".BDCODEMP \n     END               AS BDEMPRESA, ";
}

}  // namespace ondrel
