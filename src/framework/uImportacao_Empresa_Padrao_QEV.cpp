/*
 * Keeps an import run on the default data module's connection, with the session variable W_ANOMES
 * switched while it lasts. A derived run starts with Execute, may set the month, then sends single
 * statements and queries, and ends with the script, which commits. A failed script calls
 * FinalizaImportacao itself; after a successful one the month stays switched until the caller does
 * so.
 */
#include "framework/uImportacao_Empresa_Padrao_QEV.h"

#include <cctype>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"

namespace ondrel {

namespace {

// Cuts blanks at both ends and trailing semicolons: "delete from T ; ;" gives "delete from T", and
// a lone ";" gives "", which the script loop skips. Semicolons inside the text stay.
std::string SemTerminadorImpEmp(const std::string& prSQL) {
    size_t fim = prSQL.size();
    while (fim > 0 && (prSQL[fim - 1] == ';' || std::isspace(static_cast<unsigned char>(prSQL[fim - 1])))) --fim;
    size_t ini = 0;
    while (ini < fim && std::isspace(static_cast<unsigned char>(prSQL[ini]))) ++ini;
    return prSQL.substr(ini, fim - ini);
}

}  // namespace

TImportacao_Empresa_Padrao_QEV_MGR::~TImportacao_Empresa_Padrao_QEV_MGR() = default;

TFBConnection& TImportacao_Empresa_Padrao_QEV_MGR::ConexaoImportacao() { return DefaultDataModule().Connection(); }

void TImportacao_Empresa_Padrao_QEV_MGR::Execute() {
    TFBConnection& c = ConexaoImportacao();
    if (c.InTransaction()) c.Commit();
    FCompetenciaAlterada = false;
}

void TImportacao_Empresa_Padrao_QEV_MGR::SetCompetenciaImportacao(int prAnoMes) {
    TFBConnection& c = ConexaoImportacao();
    // Saved on the first call only: 202401 followed by 202402 still restores the month in force
    // before 202401.
    if (!FCompetenciaAlterada) {
        const Variant v = c.QueryValue("select rdb$get_context('USER_SESSION', 'W_ANOMES') from rdb$database");
        FCompetenciaAnterior = v.IsNullOrEmpty() ? std::string() : v.AsString();
        FCompetenciaAlterada = true;
    }
    c.Execute("select rdb$set_context('USER_SESSION', 'W_ANOMES', ?) from rdb$database",
              {Variant(IntToStr(prAnoMes))});
}

void TImportacao_Empresa_Padrao_QEV_MGR::ExecutaNaImportacao(const std::string& prSQL) {
    ConexaoImportacao().Execute(SemTerminadorImpEmp(prSQL));
}

void TImportacao_Empresa_Padrao_QEV_MGR::ConsultaNaImportacao(const std::string& prSQL, TClientDataSet& prDestino) {
    ConexaoImportacao().Query(prSQL, {}, prDestino);
}

std::string TImportacao_Empresa_Padrao_QEV_MGR::ExecutaScriptImportacao(const std::vector<std::string>& prScript) {
    TFBConnection& c = ConexaoImportacao();
    try {
        for (const std::string& s : prScript) {
            const std::string sql = SemTerminadorImpEmp(s);
            if (!sql.empty()) c.Execute(sql);
        }
        c.Commit();
        return "";
    } catch (const Exception& e) {
        FinalizaImportacao(true);
        return e.Message;
    } catch (const std::exception& e) {
        FinalizaImportacao(true);
        return e.what();
    }
}

void TImportacao_Empresa_Padrao_QEV_MGR::FinalizaImportacao(bool prDesfaz) {
    TFBConnection& c = ConexaoImportacao();
    if (prDesfaz && c.InTransaction()) c.Rollback();
    // A rollback does not undo a USER_SESSION variable, so it is restored by its own statement.
    if (FCompetenciaAlterada) {
        FCompetenciaAlterada = false;
        // An empty saved month goes back as null, which removes the variable instead of storing an
        // empty text.
        c.Execute("select rdb$set_context('USER_SESSION', 'W_ANOMES', ?) from rdb$database",
                  {FCompetenciaAnterior.empty() ? Variant() : Variant(FCompetenciaAnterior)});
        if (c.InTransaction()) c.Commit();
    }
}

}  // namespace ondrel
