/*
 * Queries the rubrics and their pay-item links, and restores both from template tables. The select
 * methods replace the rows of the manager they are called on, while the checks run on a separate
 * query and leave those rows alone. A restore first turns the template rows into a list of
 * statements and then runs the whole list on the same data module.
 */
#include "govreports/dezivovizi/uRubricasDBMGR.h"

#include <memory>

#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

void TRubricasMGR::SelectEdit(int prValor) {
    std::string sql = "select * from " + TableName();
    if (prValor != 0) sql += " where bdchave = " + IntToStr(prValor);
    CommandText(sql, 0);
}

void TRubricasMGR::Ordenar() { CommandText("select * from KRH_BASE_TRUBRICAS order by BDPROVDESC, BDCODRUBRICA", 0); }

void TRubricasMGR::SelectRubricasParaExportacao(int prProvDesc) {
    std::string sql = "select * from KRH_BASE_TRUBRICAS";
    // Zero is a real kind here, so only a negative value lifts the filter; in SelectEdit it is
    // zero that does so.
    if (prProvDesc >= 0) sql += " where BDPROVDESC = " + IntToStr(prProvDesc);
    CommandText(sql + " order by BDPROVDESC, BDCODRUBRICA", 0);
}

bool TRubricasMGR::FexisteReg(int prTipo, int prCodRubrica) {
    // A second manager, without an owner and freed by the unique_ptr, keeps the caller's rows and
    // position untouched.
    std::unique_ptr<TRubricasMGR> q(CreateMgr(nullptr, false));
    q->CommandText("select BDCHAVE from KRH_BASE_TRUBRICAS where BDPROVDESC = " + IntToStr(prTipo) +
                       " and BDCODRUBRICA = " + IntToStr(prCodRubrica),
                   0);
    return !q->IsEmpty();
}

std::string TKRH_BASE_TRUBRICAS_VERBAMGR::GetSQLSelectConsulta(int prChaveRub) {
    std::string sql =
        "select V.BDCHAVERUB, V.BDCHAVE, V.BDCODVER, R.BDPROVDESC, R.BDCODRUBRICA, R.BDDESCRICAO, VER.BDDESCVER, "
        "VER.BDCLAVER from KRH_BASE_TRUBRICAS_VERBA V join KRH_BASE_TRUBRICAS R on (R.BDCHAVE = V.BDCHAVERUB) join "
        "KRH_BASE_TVERBAS VER on (VER.BDCODVER = V.BDCODVER)";
    if (prChaveRub > 0) sql += " where V.BDCHAVERUB = " + IntToStr(prChaveRub);
    return sql;
}

void TKRH_BASE_TRUBRICAS_VERBAMGR::SelectConsulta(int prChaveRub) { CommandText(GetSQLSelectConsulta(prChaveRub), 0); }

int TKRH_BASE_TRUBRICAS_VERBAMGR::GetCodRubricaVerba(const std::string& prClassificacaoVerba) {
    std::string classe = Trim(prClassificacaoVerba);
    // The search runs over rows already loaded, so SelectConsulta has to come first; a closed
    // manager answers 0.
    if (classe.empty() || !Active()) return 0;
    // Each miss cuts the last level: 1.02.03 is tried, then 1.02, then 1, and with no dot left the
    // result is 0. The full code goes first so that an item's own link wins over its title's.
    for (;;) {
        if (SearchKey("BDCLAVER", {Variant(classe)})) return FN("BDCODRUBRICA").AsInteger();
        const size_t p = classe.rfind('.');
        if (p == std::string::npos) return 0;
        classe.resize(p);
    }
}

bool TKRH_BASE_TRUBRICAS_VERBAMGR::PodeCadastrarVerbaParaRubrica(int prChaveRub) {
    TSQLMGRDoPool q;
    q->CommandText("select BDTIPCALC from KRH_BASE_TRUBRICAS where BDCHAVE = " + IntToStr(prChaveRub), 0);
    // The empty test comes first, so the field is read only when a row exists.
    return q->IsEmpty() || q->FN("BDTIPCALC").AsInteger() == 1;
}

std::string TKRH_BASE_TRUBRICAS_VERBAMGR::VerificaVerbaJaCadastrada(int prVerba) {
    TSQLMGRDoPool q;
    q->CommandText("select R.BDDESCRICAO from KRH_BASE_TRUBRICAS_VERBA V join KRH_BASE_TRUBRICAS R on (R.BDCHAVE = "
                   "V.BDCHAVERUB) where V.BDCODVER = " +
                       IntToStr(prVerba),
                   0);
    // Only the first row found is used for the message.
    if (q->IsEmpty()) return "";
    return "Verba já cadastrada na rubrica/desconto " + q->FN("BDDESCRICAO").AsString() + ".";
}

std::vector<std::string> TKRH_BASE_TRUBRICAS_TPMGR::GetScriptRestauraRubrica(int prCodigo) {
    const std::string cod = IntToStr(prCodigo);
    std::vector<std::string> script;
    // The rubric's current links go with it, so that links the template no longer has do not stay.
    script.push_back("delete from KRH_BASE_TRUBRICAS_VERBA" + (prCodigo > 0 ? " where BDCHAVERUB = " + cod : "") + ";");
    // Rubrics go after their links, because the links point to the rubric key. A code of zero or
    // less leaves out the where clause and empties both tables.
    script.push_back("delete from KRH_BASE_TRUBRICAS" + (prCodigo > 0 ? " where bdchave = " + cod : "") + ";");
    // Remembers how many statements are deletes, so that the end of the method can tell whether
    // any insert followed.
    const size_t deletes = script.size();

    // This replaces the rows loaded in this manager, and the inserts are generated from the new
    // ones.
    CommandText("select * from KRH_BASE_TRUBRICAS_TP" + (prCodigo > 0 ? " where bdchave = " + cod : ""), 0);
    for (const std::string& s : GetInsertListaScript("BDCHAVE"))
        script.push_back(TString_QEV::GetStrTran(s, "KRH_BASE_TRUBRICAS_TP", "KRH_BASE_TRUBRICAS"));

    // The links of the rubric restored (all links when restoring all).
    std::unique_ptr<TDAOFactory> links(TDAOFactory::Create<TDAOFactory>(
        nullptr, DataModuleName(), "tbKRH_BASE_TRUBRICAS_VERBA_TP", "KRH_BASE_TRUBRICAS_VERBA_TP", dtFireBird,
        tpTable, std::string()));
    links->CommandText("select * from KRH_BASE_TRUBRICAS_VERBA_TP" + (prCodigo > 0 ? " where BDCHAVERUB = " + cod : ""),
                       0);
    for (const std::string& s : links->GetInsertListaScript("BDCHAVERUB,BDCHAVE"))
        script.push_back(TString_QEV::GetStrTran(s, "KRH_BASE_TRUBRICAS_VERBA_TP", "KRH_BASE_TRUBRICAS_VERBA"));

    // Without a single insert the script would only erase data, so it is emptied and
    // RestauraRubrica stops before running it.
    if (script.size() == deletes) script.clear();
    return script;
}

bool TKRH_BASE_TRUBRICAS_TPMGR::RestauraRubrica(int prCodigo) {
    const std::vector<std::string> script = GetScriptRestauraRubrica(prCodigo);
    if (script.empty()) return false;
    // The script call reports by text: an empty result means success.
    const std::string erro = Executa_Script(script, DataModuleName());
    if (!erro.empty()) {
        DlgWarOk(erro);
        return false;
    }
    return true;
}

}  // namespace ondrel
