/*
 * Keeps the log of generated Dynamics files and numbers their transactions. GetNovoIDTransacao
 * gives the number a new file should start from, and InsertExportacao later reads the first and
 * last numbers back out of the finished lines and stores them with the file. The stored BDIDFINAL
 * is what the next GetNovoIDTransacao continues from.
 */
#include "exports/accounting/uKRH_BASE_TEXPDYNAMICSDBMGR.h"

#include "framework/Classes.h"
#include "framework/SysUtils.h"

namespace ondrel {

TKRH_BASE_TEXPDYNAMICSMGR* TKRH_BASE_TEXPDYNAMICSMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TEXPDYNAMICSMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TEXPDYNAMICS"),
        std::string("KRH_BASE_TEXPDYNAMICS"), dtFireBird, tpTable, std::string());
}

TKRH_BASE_TEXPDYNAMICSMGR* TKRH_BASE_TEXPDYNAMICSMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TKRH_BASE_TEXPDYNAMICSMGR>(
        prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_BASE_TEXPDYNAMICS"),
        std::string("KRH_BASE_TEXPDYNAMICS"), dtFireBird, tpFirst0, std::string());
}

bool TKRH_BASE_TEXPDYNAMICSMGR::Inicializa() {
    TKRH_BASE_TEXPDYNAMICS::Inicializa();
    return true;
}

void TKRH_BASE_TEXPDYNAMICSMGR::SelectConsulta(int prEmp) {
    std::string sql = "select * from KRH_BASE_TEXPDYNAMICS";
    if (prEmp != 0) sql += " where BDCODEMP = " + IntToStr(prEmp);
    CommandText(sql, 0);
}

int TKRH_BASE_TEXPDYNAMICSMGR::GetNovoIDTransacao(int prEmp, int prRef) {
    // The descending order with first 1 picks the latest competence up to prRef, so exports of
    // later competences do not count. A stored BDIDFINAL of 41 gives 42.
    CommandText("select first 1 BDIDFINAL from KRH_BASE_TEXPDYNAMICS where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDREFEXP <= " + IntToStr(prRef) + " order by BDREFEXP DESC",
                0);
    return (Eof() ? 0 : FN("BDIDFINAL").AsInteger()) + 1;
}

int TKRH_BASE_TEXPDYNAMICSMGR::NumeroTransacao(const std::string& prLinha) {
    // Offset 8 is the ninth character: "10", six more characters, then "0042" gives 42. The size
    // test keeps substr from throwing on a shorter line, which gives 1 instead.
    return StrToIntDef(Trim(prLinha.size() > 8 ? prLinha.substr(8, 4) : std::string()), 1);
}

void TKRH_BASE_TEXPDYNAMICSMGR::InsertExportacao(int prEmp, int prRef, const std::string& prDestinoArquivo,
                                                 const TStrings& prArquivo) {
    CommandText("select first 0 * from KRH_BASE_TEXPDYNAMICS", 0);
    auto transacao = [](const std::string& l) { return l.rfind("10", 0) == 0; };
    int inicio = 1, fim = 1;
    if (prArquivo.Count() > 0 && transacao(prArquivo[0])) inicio = NumeroTransacao(prArquivo[0]);
    // Searched from the end because the file may close with lines that are not transactions;
    // without any transaction line both numbers stay 1.
    for (int i = prArquivo.Count() - 1; i >= 0; --i)
        if (transacao(prArquivo[i])) {
            fim = NumeroTransacao(prArquivo[i]);
            break;
        }
    std::string bytes;
    for (int i = 0; i < prArquivo.Count(); ++i) bytes += prArquivo[i] + "\r\n";
    ExecSQL("insert into KRH_BASE_TEXPDYNAMICS (BDCODEMP, BDREFEXP, BDIDINICIO, BDIDFINAL, BDDESTINO, BDARQUIVO) "
            "values (?, ?, ?, ?, ?, ?)",
            {Variant(prEmp), Variant(prRef), Variant(inicio), Variant(fim), Variant(prDestinoArquivo), Variant(bytes)});
}

}  // namespace ondrel
