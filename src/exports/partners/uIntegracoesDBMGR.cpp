/*
 * Builds the managers of the export bookkeeping tables and runs their lookups. The factories go
 * through CriaIntegra and vary only in class, table and posting type; the query methods then
 * assemble a SQL text and hand it to CommandText. The searches on the sending logs and on the
 * raises and absences already sent include the API code, which keeps one platform's records apart
 * from another's.
 */
#include "exports/partners/uIntegracoesDBMGR.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {

const char* ModuloIntegra(bool prCad) { return prCad ? "dmRHCadastro" : "dmRHConsulta"; }

// prTabela comes without the tb prefix: KRH_INTEGRA_API is passed on both as tbKRH_INTEGRA_API and
// as it stands. prCad chooses the data module, dmRHCadastro when true and dmRHConsulta when false.
template <class M>
M* CriaIntegra(TComponent* prOwner, bool prCad, const char* prTabela, TTypePost prPost) {
    return TDAOFactory::Create<M>(prOwner, std::string(ModuloIntegra(prCad)), std::string("tb") + prTabela,
                                  std::string(prTabela), dtFireBird, prPost, std::string());
}

// Firebird reads a date literal with slashes month first, so 5 March 2024 must go as '03/05/2024';
// day first, it would be taken as 3 May.
std::string DataIntegra(TDateTime prData) { return QuotedStr(FormatDateTime("mm/dd/yyyy", prData)); }

const char* kColunasApi = "i.BDURL, i.BDTOKEN, i.BDUSUARIO, i.BDPASSWORD, i.BDCLIENTID, i.BDCLIENTSECRET";
// The codes repeat kApiBRMED and kApiSolides, so a new API kind needs a branch here too; an
// unlisted or null code gives an empty description.
const char* kDescricaoApi =
    "case when i.BDAPI = 0 then 'BRMED' else case when i.BDAPI = 1 then 'Sólides' else '' end end BDAPIDESC";

}  // namespace

// Blank or non-numeric text gives 0, the same code as kApiBRMED.
int TKRH_INTEGRA_API::StrToIntApi(const std::string& s) { return StrToIntDef(Trim(s), 0); }

TKRH_INTEGRA_APIMGR* TKRH_INTEGRA_APIMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_APIMGR>(prOwner, prCad, "KRH_INTEGRA_API", tpTable);
}
TKRH_INTEGRA_APIMGR* TKRH_INTEGRA_APIMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_APIMGR>(prOwner, prCad, "KRH_INTEGRA_API", tpFirst0);
}

// A company code of 0 or less lists the settings of all companies.
void TKRH_INTEGRA_APIMGR::SelectConsulta(int prCodEmp, bool prDescricao) {
    std::string s = "select i.BDCODEMP, i.BDAPI, ";
    if (prDescricao) s += std::string(kDescricaoApi) + ", ";
    s += "i.BDURL from KRH_INTEGRA_API i";
    if (prCodEmp > 0) s += " where i.BDCODEMP = " + IntToStr(prCodEmp);
    CommandText(s, 0);
}

void TKRH_INTEGRA_APIMGR::SelectConsultaPorApi(int prCodEmp, int prApi) {
    std::string s = std::string("select i.BDCODEMP, i.BDAPI, ") + kDescricaoApi + ", " + kColunasApi +
                    " from KRH_INTEGRA_API i where i.BDAPI = " + IntToStr(prApi);
    // The API condition has already opened the where clause, so the company is added with "and",
    // unlike in SelectConsulta.
    if (prCodEmp > 0) s += " and i.BDCODEMP = " + IntToStr(prCodEmp);
    CommandText(s, 0);
}

TKRH_INTEGRA_TABELASMGR* TKRH_INTEGRA_TABELASMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_TABELASMGR>(prOwner, prCad, "KRH_INTEGRA_TABELAS", tpTable);
}

TKRH_INTEGRA_LOG_ENVIODBMGR* TKRH_INTEGRA_LOG_ENVIODBMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_LOG_ENVIODBMGR>(prOwner, prCad, "KRH_INTEGRA_LOG_ENVIO", tpTable);
}

// The company is always part of this condition: 0 searches for company 0 and does not mean all
// companies.
void TKRH_INTEGRA_LOG_ENVIODBMGR::SelectIntegracaoFinalizada(int prEmp, int prApi, int prTabela) {
    CommandText("select * from KRH_INTEGRA_LOG_ENVIO where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDAPIEXP = " + IntToStr(prApi) + " and BDCODTAB = " + IntToStr(prTabela),
                0);
}

TKRH_INTEGRA_LOG_REENVIODBMGR* TKRH_INTEGRA_LOG_REENVIODBMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_LOG_REENVIODBMGR>(prOwner, prCad, "KRH_INTEGRA_LOG_REENVIO", tpTable);
}

// The two unique codes identify the record within its kind. For collaborators they hold company
// and employee, as the join in CarregaColaboradoresParaExlusao reads them.
void TKRH_INTEGRA_LOG_REENVIODBMGR::SelectIntegraLog(int prEmp, int prApi, int prTabela, int prCodUnico1,
                                                     int prCodUnico2) {
    CommandText("select * from KRH_INTEGRA_LOG_REENVIO where BDCODEMP = " + IntToStr(prEmp) +
                    " and BDAPIEXP = " + IntToStr(prApi) + " and BDCODTAB = " + IntToStr(prTabela) +
                    " and BDCODUNICO1 = " + IntToStr(prCodUnico1) + " and BDCODUNICO2 = " + IntToStr(prCodUnico2),
                0);
}

// The left join keeps log rows that have no contract, and the null test then keeps only those:
// with employees 7 and 9 in the log and only 7 in KRH_EMP_TCOLCON, the result is 9. Kind 4 is
// tiColaboradores and must follow that enum.
void TKRH_INTEGRA_LOG_REENVIODBMGR::CarregaColaboradoresParaExlusao(int prEmp, int prApiExp) {
    CommandText("select r.BDCODUNICO1 BDCODEMP, r.BDCODUNICO2 BDCODCOL, 1 BDEXCLUIR from KRH_INTEGRA_LOG_REENVIO r"
                " left outer join KRH_EMP_TCOLCON c on (c.BDCODEMP = r.BDCODUNICO1 and c.BDCODCOL = r.BDCODUNICO2)"
                " where r.BDCODEMP = " + IntToStr(prEmp) + " and r.BDAPIEXP = " + IntToStr(prApiExp) +
                    " and r.BDCODTAB = 4 and r.BDCODUNICO1 = " + IntToStr(prEmp) +
                    " and c.BDCODCOL is null order by 1, 2",
                0);
}

TKRH_INTEGRA_FALTASMGR* TKRH_INTEGRA_FALTASMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_FALTASMGR>(prOwner, prCad, "KRH_INTEGRA_FALTAS", tpTable);
}
TKRH_INTEGRA_FALTASMGR* TKRH_INTEGRA_FALTASMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_FALTASMGR>(prOwner, prCad, "KRH_INTEGRA_FALTAS", tpFirst0);
}

// The API is part of the key, so an absence sent to one platform is not found when searching for
// another.
void TKRH_INTEGRA_FALTASMGR::LocalizaFalta(int prCodEmp, int prCodCol, int prRefFal, int prTipoFal,
                                           TDateTime prDataFal, int prApiExp) {
    CommandText("select * from KRH_INTEGRA_FALTAS where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodCol) + " and BDREFFAL = " + IntToStr(prRefFal) +
                    " and BDTIPOFAL = " + IntToStr(prTipoFal) + " and BDDATAFAL = " + DataIntegra(prDataFal) +
                    " and BDAPIEXP = " + IntToStr(prApiExp),
                0);
}

TKRH_INTEGRA_THIST_AUMMGR* TKRH_INTEGRA_THIST_AUMMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_THIST_AUMMGR>(prOwner, prCad, "KRH_INTEGRA_THIST_AUM", tpTable);
}
TKRH_INTEGRA_THIST_AUMMGR* TKRH_INTEGRA_THIST_AUMMGR::CreateMgrFirst0(TComponent* prOwner, bool prCad) {
    return CriaIntegra<TKRH_INTEGRA_THIST_AUMMGR>(prOwner, prCad, "KRH_INTEGRA_THIST_AUM", tpFirst0);
}

// Code and date must both match: a raise stored with another date is not found, even under the
// same BDCODHAUM.
void TKRH_INTEGRA_THIST_AUMMGR::LocalizaAumento(int prCodEmp, int prCodCol, int prCodHAum, TDateTime prDataAum,
                                                int prApiExp) {
    // The table names the raise date BDDATAHAUM.
    CommandText("select * from KRH_INTEGRA_THIST_AUM where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodCol) + " and BDCODHAUM = " + IntToStr(prCodHAum) +
                    " and BDDATAHAUM = " + DataIntegra(prDataAum) + " and BDAPIEXP = " + IntToStr(prApiExp),
                0);
}

}  // namespace ondrel
