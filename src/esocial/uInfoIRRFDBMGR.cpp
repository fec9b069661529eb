/*
 * Builds managers for three eSocial tables through TDAOFactory and holds the SQL they run. Each
 * factory method picks a data module from prCad and hands the factory its dataset name, table and
 * post mode. The two INFOIRRF managers load rows through their own CommandText, while the BAIXAR
 * manager's lookups run on a separate pooled query and so leave the manager's own command text
 * alone.
 */
#include "esocial/uInfoIRRFDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

// With no where or order by, the whole table is read and callers can't rely on the order of the
// rows.
const char* const TKRH_ESOCIAL_INFOIRRF_5012MGR::kSQLCarregarRegistros =
    "select BDCODMATRIZ,       BDCODEMP,       BDINSCRICAO,        BDREF,       BDBASE,       BDVALOR from "
    "KRH_ESOCIAL_INFOIRRF_5012 ";

const char* const TKRH_ESOCIAL_INFOIRRF_5002MGR::kSQLCarregarRegistros =
    "select BDCODMATRIZ,       BDCPF,        BDINSCRICAO,        BDREF,        BDSEQ,        BDTPVALOR,        "
    "BDBASE,        BDVALOR,        BDCATEG,        BDCODEMP,        BDCODCOL,        BDCODTER from "
    "KRH_ESOCIAL_INFOIRRF_5002 ";

TKRH_ESOCIAL_INFOIRRF_5012MGR* TKRH_ESOCIAL_INFOIRRF_5012MGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_INFOIRRF_5012MGR>(AOwner, prCad ? "dmRHCadastro" : "dmRHConsulta",
                                                              "tbKRH_ESOCIAL_INFOIRRF_5012",
                                                              "KRH_ESOCIAL_INFOIRRF_5012", dtFireBird, tpTable,
                                                              std::string());
}

void TKRH_ESOCIAL_INFOIRRF_5012MGR::CarregarRegistros() { CommandText(kSQLCarregarRegistros, 0); }

TKRH_ESOCIAL_INFOIRRF_5002MGR* TKRH_ESOCIAL_INFOIRRF_5002MGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_ESOCIAL_INFOIRRF_5002MGR>(AOwner, prCad ? "dmRHCadastro" : "dmRHConsulta",
                                                              "tbKRH_ESOCIAL_INFOIRRF_5002",
                                                              "KRH_ESOCIAL_INFOIRRF_5002", dtFireBird, tpTable,
                                                              std::string());
}

void TKRH_ESOCIAL_INFOIRRF_5002MGR::CarregarRegistros() { CommandText(kSQLCarregarRegistros, 0); }

TKRH_EMP_ESOCIAL_BAIXARMGR* TKRH_EMP_ESOCIAL_BAIXARMGR::CreateMgr(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_ESOCIAL_BAIXARMGR>(
        AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_ESOCIAL_BAIXAR",
        "KRH_EMP_ESOCIAL_BAIXAR", dtFireBird, tpTable, std::string());
}

// Differs from CreateMgr only in passing tpFirst0 instead of tpTable; data modules, dataset and
// table are the same.
TKRH_EMP_ESOCIAL_BAIXARMGR* TKRH_EMP_ESOCIAL_BAIXARMGR::CreateMgrFirst0(TComponent* AOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_EMP_ESOCIAL_BAIXARMGR>(
        AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", "tbKRH_EMP_ESOCIAL_BAIXAR",
        "KRH_EMP_ESOCIAL_BAIXAR", dtFireBird, tpFirst0, std::string());
}

bool TKRH_EMP_ESOCIAL_BAIXARMGR::CadastroJaExiste(const std::string& prCNPJ) {
    TSQLMGRDoPool q;
    q->CommandText("select first 1 BDCHAVE from KRH_EMP_ESOCIAL_BAIXAR where BDCNPJEMP = " + QuotedStr(prCNPJ), 0);
    return !q->IsEmpty();
}

bool TKRH_EMP_ESOCIAL_BAIXARMGR::RaizJaExiste(const std::string& prCNPJ, int& prChave) {
    // The root ends up in a like pattern, where "%" and "_" are wildcards. Refusing them here
    // keeps the search a literal prefix match, and the exception comes before a pooled query is
    // taken.
    for (char c : prCNPJ)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '/' || c == '-'))
            throw Exception("CNPJ inválido para a consulta das solicitações de download do eSocial: \"" + prCNPJ +
                            "\".");
    const size_t barra = prCNPJ.find('/');
    // For "12.345.678/0001-90" the "/" is at index 10, so the root is "12.345.678" and the pattern
    // "12.345.678%", which also finds "12.345.678/0002-71".
    const std::string raiz = barra == std::string::npos ? prCNPJ : prCNPJ.substr(0, barra);
    TSQLMGRDoPool q;
    // Without an order by, which request's key comes back is not defined when several match.
    q->CommandText("select first 1 BDCHAVE from KRH_EMP_ESOCIAL_BAIXAR where BDCNPJEMP like " + QuotedStr(raiz + "%"),
                   0);
    if (q->IsEmpty()) return false;
    prChave = q->FN("BDCHAVE").AsInteger();
    return true;
}

}  // namespace ondrel
