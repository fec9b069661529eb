/*
 * Prepares physicians, unions, schools, integration agents, internships and dependents for upload.
 * For each kind a Tjson_..._php function builds the SELECT, and an upload class turns edits or
 * FFiltroSQL into its filter, maps columns to JSON keys, refuses incomplete rows and rewrites
 * values whose coding differs. The row methods read the current record of the class's DAO, so the
 * SELECT must bring the columns they name. For initial data the web ids are selected as null or
 * the stored ones are cleared by queued statements, and unions record their company pair instead.
 */
#include "web/uClassKalvoSocial_Cadastros.h"

#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_BASE_TAGENTE_ESTAGIODBMGR.h"
#include "people/uKRH_BASE_TINST_ESTAGIODBMGR.h"
#include "people/uKRH_EMP_TCOLCON_ESTAGIODBMGR.h"
#include "safety/uMedicosDBMGR.h"
#include "unions_benefits/uSindTrabDBMGR.h"

namespace ondrel {

namespace {

// The companies enabled for the web product.
constexpr const char* kCadastroEmpresaWeb = "upper(trim(EMP.BDKALVO)) = 'TRUE'";

// " where (filter)" or " and (filter)" after prWhere's conditions.
std::string CadastroOndeFiltro(std::string prWhere, const std::string& prFiltro) {
    // A blank filter must leave the conditions untouched, as " where ()" is not valid SQL.
    if (Trim(prFiltro).empty()) return prWhere;
    // prWhere, when not empty, must bring its own where. The parentheses keep an "or" in the
    // filter from undoing the earlier conditions. With no conditions, " MED.BDCODMED = 7" becomes
    // " where ( MED.BDCODMED = 7)".
    return prWhere + (prWhere.empty() ? " where (" : " and (") + prFiltro + ")";
}

// A web id column, null while the initial export has not yet given one.
std::string CadastroIdWeb(bool prDadosIniciais, const std::string& prColuna, const std::string& prAlias) {
    // The cast gives the null a type, and the alias keeps the column in the result, so the field
    // maps and FindField still find it by name.
    return prDadosIniciais ? "cast(null as integer) " + prAlias : prColuna + " " + prAlias;
}

// A missing column and a null both give 0; code that must tell null from 0 reads the field
// directly instead.
int CadastroInteiro(TDAOFactory& prMgr, const char* prCampo) {
    TField* f = prMgr.FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// A missing column and a null both give empty text, so a check for a missing value needs one test.
std::string CadastroTexto(TDAOFactory& prMgr, const char* prCampo) {
    TField* f = prMgr.FindField(prCampo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// Flags are stored as text: " true " counts as set, while null, an empty text or any other word
// counts as not set.
bool CadastroBooleano(TDAOFactory& prMgr, const char* prCampo) {
    return UpperCase(Trim(CadastroTexto(prMgr, prCampo))) == "TRUE";
}

// A telephone without its signs that is empty or all zeros is no telephone.
bool CadastroSemTelefone(const std::string& prFone) {
    const std::string d = TString_QEV::GetRetornaSoNumeros(prFone);
    // The search finds nothing both in an empty text and in one of zeros alone: "(00) 0000" is
    // reduced to "000000" and counts as no telephone, while "(11) 0" holds a 1 and counts as one.
    return d.find_first_not_of('0') == std::string::npos;
}

// The trimmed text of an edit when it is a whole number, else empty.
std::string CadastroCodigoEdit(const TEdit_Codigo_Search* prEdit) {
    // The empty answer matters to GetSQLCodEstAtu and GetSQLCodDepAtu, which then build no query.
    if (!prEdit || !prEdit->ValorInformado()) return "";
    return IntToStr(prEdit->ValorInteger());
}

// prTexto comes without its final period, which is added here together with the closing sentence.
std::string CadastroRecusa(const std::string& prDescricao, const std::string& prTexto) {
    return "[" + prDescricao + "] " + prTexto + ". Registro não será enviado para o KALVO Social";
}

// The check of a registry's name: a send of a row whose name is empty after trimming is refused
// with prTexto and the row's code.
bool CadastroExigeNome(TClassKalvoSocial& prUp, TDAOFactory& prMgr, TTypeNotifyKalvoSocial prTipo, const char* prNome,
                       const std::string& prTexto, const char* prCodigo) {
    // Events other than a save are not checked, and at the end of the data there is no row to
    // refuse.
    if (prTipo != tnkalvoGravacao || prMgr.Eof()) return true;
    if (!Trim(CadastroTexto(prMgr, prNome)).empty()) return true;
    // The code is glued straight to prTexto, which therefore ends in a space: "Nome não informado:
    // Médico " and 7 give "[Médicos] Nome não informado: Médico 7. Registro...".
    prUp.AddErro(CadastroRecusa(prUp.GetDescricao(), prTexto + CadastroTexto(prMgr, prCodigo)));
    return false;
}

}  // namespace

// ---- SELECTs of the kinds

std::string Tjson_medico_php::GetSQLDados(bool prDadosIniciais, const std::string& prFiltro) {
    // The left join keeps a physician without a state, whose BDUFCRM is then null. The aliases
    // BDDDD and BDTELEFONE are the names the field map and the telephone rule look for. No company
    // condition applies here, so the filter brings its own where.
    return "select " + CadastroIdWeb(prDadosIniciais, "MED.BDIDKALVO", "BDIDKALVO") +
           ", MED.BDCODMED, MED.BDNOMMED, MED.BDORGAOCLASSE, MED.BDDDDMED BDDDD, MED.BDFONEMED BDTELEFONE, "
           "MED.BDNUMMED, UF.BDSIGLAUF BDUFCRM, MED.BDCPFMED "
           "from KRH_BASE_TMEDICOS MED left join TUF UF on (UF.BDCODUF = MED.BDCODUF)" +
           CadastroOndeFiltro("", prFiltro) + " order by MED.BDCODMED";
}

// Gives one row per pair of union and enabled company. A pair qualifies by a record in
// KRH_KALVO_TSINDTRAB or, except in an exclusion, by an employee of the company linked to the
// union.
std::string Tjson_sindicato_php::GetSQLDados(bool prExclusao, const std::string& prFiltro) {
    // The parenthesis opened here is closed after the optional "or". Without it, the employee
    // condition would also let in companies not enabled for the web product.
    std::string onde = std::string(" where ") + kCadastroEmpresaWeb +
                       " and (exists (select 1 from KRH_KALVO_TSINDTRAB K where K.BDCODEMP = EMP.BDCODEMP and "
                       "K.BDCODSINTRAB = SIND.BDCODSINTRAB)";
    // An exclusion covers recorded pairs alone: if company 2 has an employee in union 5 but no
    // record of the pair, a save selects the pair and an exclusion does not.
    if (!prExclusao)
        onde +=
            " or exists (select 1 from KRH_EMP_TCOL_VINC V where V.BDCODEMP = EMP.BDCODEMP and V.BDCODSINTRAB = "
            "SIND.BDCODSINTRAB)";
    onde += ")";
    // The cross join forms all the pairs and the where keeps the linked ones. The subquery takes
    // the latest reference up to W_ANOMES, or the latest of all when that is blank. A union with
    // no such reference still comes, with null values for its base date, floor and the rest.
    return "select SIND.BDCODSINTRAB, EMP.BDCODEMP, coalesce(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO, SIND.BDDESCSINTRAB, "
           "SIND.BDCNPJSINTRAB, "
           "SIND.BDLOGRSINTRAB, SIND.BDENDSINTRAB, SIND.BDNROSINTRAB, SIND.BDCOMPLSINTRAB, SIND.BDBAISINTRAB, "
           "SIND.BDCODCID, SIND.BDCEPSINTRAB, SIND.BDEMAILSINTRAB, SIND.BDSITESINTRAB, SIND.BDDDDSINTRAB, "
           "SIND.BDFONESINTRAB, REF.BDDATBASEST, REF.BDESTABST, REF.BDPISOSAL, REF.BDPERCNOTST, REF.BDSALMINGAR, "
           "REF.BDINATIVO "
           "from KRH_BASE_TSINDTRAB SIND cross join TEMPRESAS EMP "
           "left join KRH_BASE_TSINDTREF REF on (REF.BDCODSINTRAB = SIND.BDCODSINTRAB and REF.BDREFST = (select "
           "max(X.BDREFST) from KRH_BASE_TSINDTREF X where X.BDCODSINTRAB = SIND.BDCODSINTRAB and X.BDREFST <= "
           "coalesce(cast(nullif(trim(rdb$get_context('USER_SESSION', 'W_ANOMES')), '') as integer), 999999)))" +
           CadastroOndeFiltro(onde, prFiltro) + " order by SIND.BDCODSINTRAB, EMP.BDCODEMP";
}

// This registry has no address complement, so a typed null fills the column that the field map
// expects. BDIDLOGR is an alias, and filters must use the table's own column names.
std::string Tjson_estagio_instituicao_ensino_php::GetSQLDados(bool prDadosIniciais, const std::string& prFiltro) {
    return "select INSTEST.BDCODINSTEST, INSTEST.BDCNPJINSTEST, INSTEST.BDNOMEINSTEST, INSTEST.BDENDINSTEST, "
           "INSTEST.BDCEPINSTEST, INSTEST.BDLOGRINSTEST BDIDLOGR, INSTEST.BDNUMINSTEST, "
           "cast(null as varchar(60)) BDCOMPLINSTEST, INSTEST.BDBAIINSTEST, INSTEST.BDCODCID, " +
           CadastroIdWeb(prDadosIniciais, "INSTEST.BDIDKALVO", "BDIDKALVO") + " from KRH_BASE_TINST_ESTAGIO INSTEST" +
           CadastroOndeFiltro("", prFiltro) + " order by INSTEST.BDCODINSTEST";
}

// Follows the schools' SELECT column for column, with the null complement and the BDIDLOGR alias,
// because both kinds send the same address keys.
std::string Tjson_estagio_agente_integracao_php::GetSQLDados(bool prDadosIniciais, const std::string& prFiltro) {
    return "select AGEEST.BDCODAGENTEEST, AGEEST.BDCNPJAGENTEEST, AGEEST.BDNOMEAGENTEEST, AGEEST.BDENDAGENTEEST, "
           "AGEEST.BDCEPAGENTEEST, AGEEST.BDLOGRAGENTEEST BDIDLOGR, AGEEST.BDNUMAGENTEEST, "
           "cast(null as varchar(60)) BDCOMPLAGENTEEST, AGEEST.BDBAIAGENTEEST, AGEEST.BDCODCID, " +
           CadastroIdWeb(prDadosIniciais, "AGEEST.BDIDKALVO", "BDIDKALVO") + " from KRH_BASE_TAGENTE_ESTAGIO AGEEST" +
           CadastroOndeFiltro("", prFiltro) + " order by AGEEST.BDCODAGENTEEST";
}

std::string Tjson_estagio_php::GetSQLDados(bool prDadosIniciais, bool prSomenteLeitura, const std::string& prFiltro) {
    std::string onde = std::string(" where ") + kCadastroEmpresaWeb;
    // Read-only mode keeps only internships that already have a web id; null and 0 both count as
    // having none.
    if (prSomenteLeitura) onde += " and coalesce(ESTAGIO.BDIDKALVO, 0) > 0";
    // The coordinator's CPF and name typed on the contract win over those of the supervising
    // employee. The nullif turns blank text into null so that coalesce can go on to the employee,
    // and the two values fall back separately. For initial data just the contract's own id is
    // nulled; the ids of school, agent and intern come as stored. The left joins keep a contract
    // that lacks any of the three or a supervisor.
    return "select ESTAGIO.BDCODEMP, coalesce(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO, ESTAGIO.BDCODCOL, ESTAGIO.BDCODEST, "
           "ESTAGIO.BDCODINSTEST, ESTAGIO.BDCODAGENTEEST, ESTAGIO.BDDATAEST, ESTAGIO.BDNATEST, ESTAGIO.BDNIVELEST, "
           "ESTAGIO.BDAREATUEST, ESTAGIO.BDAPOLICEEST, ESTAGIO.BDVLRBOLSAEST, ESTAGIO.BDDIASEST, "
           "ESTAGIO.BDDATATERMEST, " +
           CadastroIdWeb(prDadosIniciais, "ESTAGIO.BDIDKALVO", "BDIDKALVO") +
           ", INST.BDIDKALVO BDIDKALVOIE, AGE.BDIDKALVO BDIDKALVOAI, COL.BDIDKALVO BDIDKALVOCOL, "
           "coalesce(nullif(trim(ESTAGIO.BDCPFCOORDEST), ''), SUP.BDCPFCOL) BDCPFSUP, "
           "coalesce(nullif(trim(ESTAGIO.BDNOMCOORDEST), ''), SUP.BDNOMCOL) BDNOMCOLSUP "
           "from KRH_EMP_TCOLCON_ESTAGIO ESTAGIO "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = ESTAGIO.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = ESTAGIO.BDCODEMP and COL.BDCODCOL = ESTAGIO.BDCODCOL) "
           "left join KRH_BASE_TINST_ESTAGIO INST on (INST.BDCODINSTEST = ESTAGIO.BDCODINSTEST) "
           "left join KRH_BASE_TAGENTE_ESTAGIO AGE on (AGE.BDCODAGENTEEST = ESTAGIO.BDCODAGENTEEST) "
           "left join KRH_EMP_TCOLCON SUP on (SUP.BDCODEMP = ESTAGIO.BDCODEMP and SUP.BDCODCOL = ESTAGIO.BDCODCOLSUP)" +
           CadastroOndeFiltro(onde, prFiltro) + " order by ESTAGIO.BDCODEMP, ESTAGIO.BDCODCOL, ESTAGIO.BDCODEST";
}

std::string Tjson_dependente_php::GetSQLDados(bool prDadosIniciais, bool prSomenteLeitura,
                                              const std::string& prFiltro) {
    std::string onde = std::string(" where ") + kCadastroEmpresaWeb;
    // As with internships, read-only mode leaves out dependents whose web id is null or 0.
    if (prSomenteLeitura) onde += " and coalesce(DEP.BDIDKALVO, 0) > 0";
    // For initial data both the employee's and the dependent's web ids are null, which also makes
    // GetChaveIndArq use its form without ids. The three flags at the end of the list have no JSON
    // key of their own; they feed the dependency check and dependenciaId.
    return "select DEP.BDCODEMP, coalesce(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO, DEP.BDCODCOL, " +
           CadastroIdWeb(prDadosIniciais, "COL.BDIDKALVO", "BDIDKALVOCOL") + ", DEP.BDCODDPN, " +
           CadastroIdWeb(prDadosIniciais, "DEP.BDIDKALVO", "BDIDKALVO") +
           ", DEP.BDCPFDPN, DEP.BDNOMEDPN, DEP.BDDATANASCDPN, DEP.BDCODCID, DEP.BDCARTDPN, DEP.BDDATAENTREDPN, "
           "DEP.BDREGDPN, DEP.BDMATRICULADPN, DEP.BDINVALIDODPN, DEP.BDLIVDPN, DEP.BDFOLDPN, DEP.BDPARENESCODPN, "
           "DEP.BDREFIRDPN, DEP.BDDESCRDEPDPN, DEP.BDCONVMEDDPN, DEP.BDSALFAMDPN, DEP.BDDEPIRDPN "
           "from VW_KRH_EMP_TDEP_REF DEP "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = DEP.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = DEP.BDCODEMP and COL.BDCODCOL = DEP.BDCODCOL)" +
           CadastroOndeFiltro(onde, prFiltro) + " order by DEP.BDCODEMP, DEP.BDCODCOL, DEP.BDCODDPN";
}

// ---- shared

int TClassKalvoSocial_Cadastro::CodigoAtual(const TEdit_Codigo_Search* prEdit, int& prCache,
                                            const std::string& prSQLMax, const char* prColuna) {
    // Without an edit the answer is 0 and the remembered code stays as it was.
    if (!prEdit) return 0;
    // a code reaches SQL only as a whole number: an empty or non-numeric edit reads no text
    if (prEdit->ValorInformado()) {
        // A typed code replaces the remembered one, so it is still answered if the edit is blanked
        // later.
        prCache = prEdit->ValorInteger();
        return prCache;
    }
    // The query runs only while nothing is remembered. An empty prSQLMax means that the company or
    // employee is not a number, and 0 is then answered without a query.
    if (prCache == 0 && !prSQLMax.empty()) {
        TSQLMGRDoPool q;
        q->CommandText(prSQLMax, 0);
        // max over no rows returns one row holding null, hence the null test. A 0 stored here does
        // not count as remembered, so the next call asks again. prColuna must be the alias used in
        // prSQLMax.
        prCache = q->IsEmpty() || q->FN(prColuna).IsNull() ? 0 : q->FN(prColuna).AsInteger();
    }
    return prCache;
}

// ---- physicians

TClassKalvoSocial_Medico::TClassKalvoSocial_Medico(TComponent* AOwner)
    : TClassKalvoSocial_Cadastro(AOwner, kCodigoTipo, "Médicos", "json_medico.php"),
      FDAOMed(TMedicosMGR::CreateMgr(this, false)) {}

// The test is for the edit's presence and not its content: an assigned but blank edit still
// narrows to the code GetCodMedAtu answers, and FFiltroSQL is used just when there is no edit.
std::string TClassKalvoSocial_Medico::GetFiltroSelecao() const {
    if (CodigoMedico) return " MED.BDCODMED = " + IntToStr(GetCodMedAtu());
    return FFiltroSQL;
}

std::string TClassKalvoSocial_Medico::GetSQLRegistros() const {
    return Tjson_medico_php::GetSQLDados(FDadosIniciais, GetFiltroSelecao());
}

// medicoId carries the web id and vMedicoId this system's code. The telephone keys, crm and
// orgaoClasse are adjusted afterwards in NotifyEventKalvoSocialItem.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Medico::GetCamposJSON() const {
    return {
        {"BDIDKALVO", "medicoId"}, {"BDCODMED", "vMedicoId"},  {"BDNOMMED", "nome"}, {"BDORGAOCLASSE", "orgaoClasse"},
        {"BDDDD", "telefoneDDD"},  {"BDTELEFONE", "telefone"}, {"BDNUMMED", "crm"},  {"BDUFCRM", "crmUf"},
        {"BDCPFMED", "cpf"}};
}

TDAOFactory& TClassKalvoSocial_Medico::GetMgrRegistros() { return *FDAOMed; }

// A missing name is the sole reason to refuse a physician; an empty telephone or crm is adjusted
// on sending instead.
bool TClassKalvoSocial_Medico::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    return CadastroExigeNome(*this, *FDAOMed, prTipo, "BDNOMMED", "Nome não informado: Médico ", "BDCODMED");
}

// For initial data the stored web id is dropped, in line with the null the SELECT already sends.
// The statement is queued in FListaGravaCadastro and not run here.
void TClassKalvoSocial_Medico::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais)
        FListaGravaCadastro.push_back("update KRH_BASE_TMEDICOS set BDIDKALVO = null where BDCODMED = " +
                                      IntToStr(CadastroInteiro(*FDAOMed, "BDCODMED")));
}

std::string TClassKalvoSocial_Medico::GetChaveIndArq() { return "MED." + CadastroTexto(*FDAOMed, "BDCODMED"); }

bool TClassKalvoSocial_Medico::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                          std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
    // Outside a save, the values keep the text they came with.
    if (prTipo != tnkalvoGravacao) return false;
    if (prChave == "telefoneDDD" || prChave == "telefone") {
        // The number decides for both keys: an area code of 11 with the telephone "0000" sends
        // both empty, so no area code goes out alone.
        if (!CadastroSemTelefone(CadastroTexto(*FDAOMed, "BDTELEFONE"))) return false;
        prTexto.clear();
        return true;
    }
    if (prChave == "crm") {
        // The text is taken from the field as stored, and a null or empty one goes as "0".
        prTexto = CadastroTexto(*FDAOMed, "BDNUMMED");
        if (prTexto.empty()) prTexto = "0";
        return true;
    }
    if (prChave == "orgaoClasse") {
        TField* f = FDAOMed->FindField("BDORGAOCLASSE");
        // A null council must be told apart from 0, which is a valid council; reading it with
        // CadastroInteiro would turn it into CRM.
        if (!f || f->IsNull()) return false;
        // Codes 1 and 2 trade places, so 1 goes as "2" and 2 as "1"; 0 and other codes go
        // unchanged.
        const int v = f->AsInteger();
        // the web product numbers the councils CRM 0, CRO 1, RMS 2
        prTexto = v == 1 ? "2" : v == 2 ? "1" : IntToStr(v);
        return true;
    }
    return false;
}

// ---- unions

TClassKalvoSocial_Sindicato::TClassKalvoSocial_Sindicato(TComponent* AOwner)
    : TClassKalvoSocial_Cadastro(AOwner, kCodigoTipo, "Sindicato dos colaboradores", "json_sindicato.php"),
      FDAOSind(TSindTrabMGR::CreateMgr(this, false)) {}

// Here FFiltroSQL comes first and replaces the edits altogether. Otherwise union and company
// conditions are joined, and each may be absent: a union code of 0 means no restriction, and with
// neither one the filter is empty.
std::string TClassKalvoSocial_Sindicato::GetFiltroSelecao() const {
    if (!Trim(FFiltroSQL).empty()) return FFiltroSQL;
    std::string f;
    const int cod = GetCodSindAtu();
    if (cod != 0) f = " SIND.BDCODSINTRAB = " + IntToStr(cod);
    if (FCodEmp) {
        const std::string emp = FCodEmp->GetSQLMultiSelectString("EMP.BDCODEMP");
        // The two tests avoid a dangling " and " when the company selection gives no condition or
        // no union condition comes before it.
        if (!emp.empty()) f += (f.empty() ? "" : " and ") + emp;
    }
    return f;
}

std::string TClassKalvoSocial_Sindicato::GetSQLRegistros() const {
    // The DAO receives its month before the text is built. The text itself carries no month,
    // because its subquery reads W_ANOMES from the database session when it runs.
    FDAOSind->SetCompentencia(WP_REFERENCIA);
    return Tjson_sindicato_php::GetSQLDados(Exclusao, GetFiltroSelecao());
}

// Two keys are missing from this map because they are not plain columns: ativo is answered by
// NotifyEventKalvoSocialOutros and aEstabilidateGrupo by NotifyEventKalvoSocialOutrosValue. ddd,
// fone and baseData are listed but may be rewritten in NotifyEventKalvoSocialItem.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Sindicato::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODSINTRAB", "sindicatoId"},
            {"BDDESCSINTRAB", "nome"},
            {"BDCNPJSINTRAB", "cnpj"},
            {"BDLOGRSINTRAB", "logradouro"},
            {"BDENDSINTRAB", "endereco"},
            {"BDNROSINTRAB", "numero"},
            {"BDCOMPLSINTRAB", "complemento"},
            {"BDBAISINTRAB", "bairro"},
            {"BDCODCID", "cidadeId"},
            {"BDCEPSINTRAB", "cep"},
            {"BDEMAILSINTRAB", "email"},
            {"BDSITESINTRAB", "site"},
            {"BDDDDSINTRAB", "ddd"},
            {"BDFONESINTRAB", "fone"},
            {"BDDATBASEST", "baseData"},
            {"BDESTABST", "estabilidade"},
            {"BDPISOSAL", "piso"},
            {"BDPERCNOTST", "adicionalNoturno"},
            {"BDSALMINGAR", "minimo"}};
}

// An exclusion sends no more than what identifies the pair of company and union, plus the CNPJ.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Sindicato::GetCamposExclusao() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDCODSINTRAB", "sindicatoId"}, {"BDCNPJSINTRAB", "cnpj"}};
}

TDAOFactory& TClassKalvoSocial_Sindicato::GetMgrRegistros() { return *FDAOSind; }

bool TClassKalvoSocial_Sindicato::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    return CadastroExigeNome(*this, *FDAOSind, prTipo, "BDDESCSINTRAB", "Nome não informado: Sindicato ",
                             "BDCODSINTRAB");
}

// For initial data the pair is recorded in KRH_KALVO_TSINDTRAB, the table the SELECT of an
// exclusion relies on. The matching clause makes a repeated export update the same record instead
// of adding a second one.
void TClassKalvoSocial_Sindicato::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais)
        FListaGravaCadastro.push_back("update or insert into KRH_KALVO_TSINDTRAB(BDCODEMP, BDCODSINTRAB) values(" +
                                      IntToStr(CadastroInteiro(*FDAOSind, "BDCODEMP")) + "," +
                                      IntToStr(CadastroInteiro(*FDAOSind, "BDCODSINTRAB")) +
                                      ") matching (BDCODEMP, BDCODSINTRAB)");
}

std::string TClassKalvoSocial_Sindicato::GetChaveIndArq() {
    // Without an open dataset holding rows there are no codes to read, so the key is empty.
    if (!FDAOSind->Active() || FDAOSind->IsEmpty()) return "";
    // The company belongs in the key because a union comes once per linked company: union 5 in
    // company 2 gives "SIND.5.2".
    return "SIND." + CadastroTexto(*FDAOSind, "BDCODSINTRAB") + "." + CadastroTexto(*FDAOSind, "BDCODEMP");
}

bool TClassKalvoSocial_Sindicato::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                             std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao) return false;
    if (prChave == "ddd" || prChave == "fone") {
        // As with physicians, a number that is empty or all zeros blanks the area code too.
        if (!CadastroSemTelefone(CadastroTexto(*FDAOSind, "BDFONESINTRAB"))) return false;
        prTexto.clear();
        return true;
    }
    if (prChave == "baseData") {
        // the month and day of the agreement's base date, mmdd: 501 is "05/01"
        const int v = CadastroInteiro(*FDAOSind, "BDDATBASEST");
        // Null, a missing column and 0 all end here, so no "00/00" is sent.
        if (v < 1) {
            prTexto.clear();
            return true;
        }
        // The padding makes four characters, which the two cuts below need: 501 becomes "0501" and
        // then "05/01", and 1225 becomes "12/25".
        const std::string t = TString_QEV::GetPreencheEsquerdaCortando(IntToStr(v), 4, '0');
        prTexto = t.substr(0, 2) + "/" + t.substr(2, 2);
        return true;
    }
    return false;
}

// The stored flag says inactive and the key says active, so it is inverted. A union without a
// reference has a null flag and counts as active. The kind of event plays no part.
bool TClassKalvoSocial_Sindicato::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                               TTypeNotifyKalvoSocial) {
    if (prChave != "ativo") return false;
    prTexto = CadastroBooleano(*FDAOSind, "BDINATIVO") ? "0" : "1";
    return true;
}

// prIndice must lie between 0 and 13, as it indexes the table without a test. Null columns count
// as 0 through COALESCE, so a rule with neither type nor group falls under the first condition.
std::string TClassKalvoSocial_Sindicato::GetSQLEstabilidade(int prCodSind, int prIndice) {
    // The position is the link to the JSON names: entry 0 becomes F___A, entry 1 F___B, up to
    // entry 13 as F___N. The group numbers do not follow that order (F___B is group 8, F___G group
    // 1), so entries must not be sorted or inserted in the middle.
    static const char* const kCondicoes[14] = {" and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 0",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 8",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 2",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 3",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 4",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 5",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 1",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 6",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 7",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 9",
                                               " and COALESCE(BDTIPOETB,0) = 2",
                                               " and COALESCE(BDTIPOETB,0) = 1",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 10",
                                               " and COALESCE(BDTIPOETB,0) = 0 and COALESCE(BDGRUPOSITETB,0) = 11"};
    // "first 1" limits the answer to one row even when several rules match the same condition.
    return "select first 1 BDDIASETB from KRH_BASE_TPREPESTAB where BDCODSINTRAB = " + IntToStr(prCodSind) +
           kCondicoes[prIndice];
}

bool TClassKalvoSocial_Sindicato::NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                                                    TTypeNotifyKalvoSocial prTipo) {
    if (prChave != "aEstabilidateGrupo" || prTipo != tnkalvoGravacao) return false;
    // the stability days of each group, made anew for every row (a group without a rule is null);
    // F___O has no rule
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    const int sind = CadastroInteiro(*FDAOSind, "BDCODSINTRAB");
    // One pooled query serves all fourteen searches; each CommandText replaces the previous one,
    // so a result must be read before the next turn.
    TSQLMGRDoPool q;
    for (int i = 0; i < 14; ++i) {
        // The letter follows the index: 0 gives F___A and 13 gives F___N. The ordered object keeps
        // the names in the order they are added.
        const std::string nome = std::string("F___") + char('A' + i);
        q->CommandText(GetSQLEstabilidade(sind, i), 0);
        // A rule of 0 days is sent as 0, and a group without a rule as null, so the two remain
        // distinct.
        if (!q->IsEmpty() && !q->FN("BDDIASETB").IsNull())
            o[nome] = q->FN("BDDIASETB").AsInteger();
        else
            o[nome] = nullptr;
    }
    o["F___O"] = nullptr;
    // The result is a finished JSON object in text form, not a value still to be quoted.
    prJSON = o.dump();
    return true;
}

// ---- schools

TClassKalvoSocial_IntituicaoEnsino::TClassKalvoSocial_IntituicaoEnsino(TComponent* AOwner)
    : TClassKalvoSocial_Cadastro(AOwner, kCodigoTipo, "Estágio - Instituição de ensino",
                                 "json_estagio_instituicao_ensino.php"),
      FDAOInst(TKRH_BASE_TINST_ESTAGIOMGR::CreateMgr(this, false)) {}

// An assigned edit wins over FFiltroSQL even when blank, its code then coming from GetCodInstAtu.
// The column needs no alias because the SELECT reads a single table.
std::string TClassKalvoSocial_IntituicaoEnsino::GetFiltroSelecao() const {
    if (EditCodigoInstEnsino) return " BDCODINSTEST = " + IntToStr(GetCodInstAtu());
    return FFiltroSQL;
}

std::string TClassKalvoSocial_IntituicaoEnsino::GetSQLRegistros() const {
    return Tjson_estagio_instituicao_ensino_php::GetSQLDados(FDadosIniciais, GetFiltroSelecao());
}

// The school goes with two identities: this system's code in vEstagioInstituicaoEnsinoId and the
// web id in estagioInstituicaoEnsinoId, which is null for initial data.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_IntituicaoEnsino::GetCamposJSON() const {
    return {{"BDCODINSTEST", "vEstagioInstituicaoEnsinoId"},
            {"BDCNPJINSTEST", "cnpj"},
            {"BDNOMEINSTEST", "nome"},
            {"BDENDINSTEST", "endereco"},
            {"BDCEPINSTEST", "enderecoCEP"},
            {"BDIDLOGR", "enderecoLogradouroId"},
            {"BDNUMINSTEST", "enderecoNumero"},
            {"BDCOMPLINSTEST", "enderecoComplemento"},
            {"BDBAIINSTEST", "enderecoBairro"},
            {"BDCODCID", "enderecoCidadeId"},
            {"BDIDKALVO", "estagioInstituicaoEnsinoId"}};
}

TDAOFactory& TClassKalvoSocial_IntituicaoEnsino::GetMgrRegistros() { return *FDAOInst; }

bool TClassKalvoSocial_IntituicaoEnsino::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    return CadastroExigeNome(*this, *FDAOInst, prTipo, "BDNOMEINSTEST", "Nome não informado: Instituição ",
                             "BDCODINSTEST");
}

// Queues the clearing of the stored web id for initial data, so that the database agrees with the
// null that was sent.
void TClassKalvoSocial_IntituicaoEnsino::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais)
        FListaGravaCadastro.push_back("update KRH_BASE_TINST_ESTAGIO set BDIDKALVO = null where BDCODINSTEST = " +
                                      IntToStr(CadastroInteiro(*FDAOInst, "BDCODINSTEST")) + ";");
}

std::string TClassKalvoSocial_IntituicaoEnsino::GetChaveIndArq() {
    return "INSTENS." + CadastroTexto(*FDAOInst, "BDCODINSTEST");
}

// ---- integration agents

TClassKalvoSocial_AgenteEnsino::TClassKalvoSocial_AgenteEnsino(TComponent* AOwner)
    : TClassKalvoSocial_Cadastro(AOwner, kCodigoTipo, "Estágio - Agente de integração",
                                 "json_estagio_agente_integracao.php"),
      FDAOAgente(TKRH_BASE_TAGENTE_ESTAGIOMGR::CreateMgr(this, false)) {}

// Works as for schools: the presence of the edit, not its content, decides whether FFiltroSQL is
// ignored.
std::string TClassKalvoSocial_AgenteEnsino::GetFiltroSelecao() const {
    if (EditCodigoAgEnsino) return " AGEEST.BDCODAGENTEEST = " + IntToStr(GetCodAgenteAtu());
    return FFiltroSQL;
}

std::string TClassKalvoSocial_AgenteEnsino::GetSQLRegistros() const {
    return Tjson_estagio_agente_integracao_php::GetSQLDados(FDadosIniciais, GetFiltroSelecao());
}

// Uses the same address keys as the schools; the keys that differ are the local code and the web
// id.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_AgenteEnsino::GetCamposJSON() const {
    return {{"BDCODAGENTEEST", "vEstagioAgenteIntegracaoId"},
            {"BDCNPJAGENTEEST", "cnpj"},
            {"BDNOMEAGENTEEST", "nome"},
            {"BDENDAGENTEEST", "endereco"},
            {"BDCEPAGENTEEST", "enderecoCEP"},
            {"BDIDLOGR", "enderecoLogradouroId"},
            {"BDNUMAGENTEEST", "enderecoNumero"},
            {"BDCOMPLAGENTEEST", "enderecoComplemento"},
            {"BDBAIAGENTEEST", "enderecoBairro"},
            {"BDCODCID", "enderecoCidadeId"},
            {"BDIDKALVO", "estagioAgenteIntegracaoId"}};
}

TDAOFactory& TClassKalvoSocial_AgenteEnsino::GetMgrRegistros() { return *FDAOAgente; }

bool TClassKalvoSocial_AgenteEnsino::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    return CadastroExigeNome(*this, *FDAOAgente, prTipo, "BDNOMEAGENTEEST", "Nome não informado: ", "BDCODAGENTEEST");
}

// Clears the agent's stored web id by a queued statement, for initial data alone; in other sends
// the stored id goes out in the JSON.
void TClassKalvoSocial_AgenteEnsino::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais)
        FListaGravaCadastro.push_back("update KRH_BASE_TAGENTE_ESTAGIO set BDIDKALVO = null where BDCODAGENTEEST = " +
                                      IntToStr(CadastroInteiro(*FDAOAgente, "BDCODAGENTEEST")));
}

std::string TClassKalvoSocial_AgenteEnsino::GetChaveIndArq() {
    return "AGINTEG." + CadastroTexto(*FDAOAgente, "BDCODAGENTEEST");
}

// ---- internships

TClassKalvoSocial_Estagio::TClassKalvoSocial_Estagio(TComponent* AOwner)
    : TClassKalvoSocial_Cadastro(AOwner, kCodigoTipo, "Estágio - Contrato", "json_estagio.php"),
      FDAOEstagio(TKRH_EMP_TCOLCON_ESTAGIOMGR::CreateMgr(this, false)) {}

// Both texts must be whole numbers, otherwise no query is built and CodigoAtual answers 0 or the
// remembered code. The numbers are written back from integers, so the edits' own text does not
// enter the SQL: "1" and " 20 " give "BDCODEMP = 1 and BDCODCOL = 20".
std::string TClassKalvoSocial_Estagio::GetSQLCodEstAtu(const std::string& prEmp, const std::string& prCol) {
    int e, c;
    if (!TryStrToInt(Trim(prEmp), e) || !TryStrToInt(Trim(prCol), c)) return "";
    return "select max(BDCODEST) BDCODEST from KRH_EMP_TCOLCON_ESTAGIO where BDCODEMP = " + IntToStr(e) +
           " and BDCODCOL = " + IntToStr(c);
}

// The query text is built on each call but run by CodigoAtual only when the contract edit is blank
// and nothing is remembered. FCodEstAtu is not tied to the employee it was found for.
int TClassKalvoSocial_Estagio::GetCodEstAtu() const {
    return CodigoAtual(CodigoEstagio, FCodEstAtu,
                       GetSQLCodEstAtu(CadastroCodigoEdit(FCodEmp), CadastroCodigoEdit(CodigoColaborador)), "BDCODEST");
}

// Narrows step by step from company to employee to contract, because the later codes have meaning
// only inside the earlier ones. Without a company condition the employee is ignored. An assigned
// but blank contract edit selects the contract GetCodEstAtu answers.
std::string TClassKalvoSocial_Estagio::GetFiltroSelecao() const {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FCodEmp->GetSQLMultiSelectString("ESTAGIO.BDCODEMP");
    if (f.empty() || !CodigoColaborador || !CodigoColaborador->ValorInformado()) return f;
    f += " and ESTAGIO.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    if (CodigoEstagio) f += " and ESTAGIO.BDCODEST = " + IntToStr(GetCodEstAtu());
    return f;
}

std::string TClassKalvoSocial_Estagio::GetSQLRegistros() const {
    // The month goes to the DAO before the text is built; this SELECT itself has no condition on
    // the month.
    FDAOEstagio->SetCompentencia(WP_REFERENCIA);
    return Tjson_estagio_php::GetSQLDados(FDadosIniciais, FSomenteLeitura, GetFiltroSelecao());
}

// Keys starting with v carry this system's codes, and the matching ones without it carry web ids:
// vEstagioId is BDCODEST and estagioId is BDIDKALVO. The ids of school, agent and intern come from
// the joined tables and are null when the join finds nothing.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Estagio::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODEST", "vEstagioId"},
            {"BDCODINSTEST", "vEstagioInstituicaoEnsinoId"},
            {"BDCODAGENTEEST", "vEstagioAgenteIntegracaoId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDDATAEST", "inicioData"},
            {"BDNATEST", "natureza"},
            {"BDNIVELEST", "grauId"},
            {"BDAREATUEST", "atuacaoArea"},
            {"BDAPOLICEEST", "apoliceSeguroNumero"},
            {"BDVLRBOLSAEST", "bolsaValor"},
            {"BDDIASEST", "diaEstagioQuantidade"},
            {"BDDATATERMEST", "fimDataPrevisao"},
            {"BDIDKALVO", "estagioId"},
            {"BDIDKALVOIE", "estagioInstituicaoEnsinoId"},
            {"BDIDKALVOAI", "estagioAgenteIntegracaoId"},
            {"BDIDKALVOCOL", "funcionarioContribuinteId"},
            {"BDCPFSUP", "coordenadorCPF"},
            {"BDNOMCOLSUP", "coordenadorNome"}};
}

TDAOFactory& TClassKalvoSocial_Estagio::GetMgrRegistros() { return *FDAOEstagio; }

// The school is the one thing a contract must have: null and 0 are both refused. A contract
// without an agent passes.
bool TClassKalvoSocial_Estagio::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao || FDAOEstagio->Eof()) return true;
    if (CadastroInteiro(*FDAOEstagio, "BDCODINSTEST") != 0) return true;
    AddErro(CadastroRecusa(GetDescricao(), "Instituição de ensino não informada: Empresa " +
                                               CadastroTexto(*FDAOEstagio, "BDCODEMP") + ", Colaborador " +
                                               CadastroTexto(*FDAOEstagio, "BDCODCOL")));
    return false;
}

// A contract is identified by company, employee and contract number together; with fewer
// conditions the statement would clear the web ids of other contracts too.
void TClassKalvoSocial_Estagio::OnBeforeExecuteGravacaoRegistro() {
    if (FDadosIniciais)
        FListaGravaCadastro.push_back("update KRH_EMP_TCOLCON_ESTAGIO set BDIDKALVO = null where BDCODEMP = " +
                                      IntToStr(CadastroInteiro(*FDAOEstagio, "BDCODEMP")) +
                                      " and BDCODCOL = " + IntToStr(CadastroInteiro(*FDAOEstagio, "BDCODCOL")) +
                                      " and BDCODEST = " + IntToStr(CadastroInteiro(*FDAOEstagio, "BDCODEST")) + ";");
}

std::string TClassKalvoSocial_Estagio::GetChaveIndArq() {
    return "ESTAG." + CadastroTexto(*FDAOEstagio, "BDCODEMP") + "." + CadastroTexto(*FDAOEstagio, "BDCODCOL") + "." +
           CadastroTexto(*FDAOEstagio, "BDCODEST");
}

bool TClassKalvoSocial_Estagio::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                           std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao) return false;
    if (prChave == "grauId") {
        // the web product's degree 8 is the level 4 of this system; the others are one up
        const int nivel = CadastroInteiro(*FDAOEstagio, "BDNIVELEST");
        prTexto = nivel == 4 ? "8" : IntToStr(nivel + 1);
        return true;
    }
    if (prChave == "coordenadorCPF") {
        // The punctuation is removed first, so that "000.000.000-00" is also recognised below as
        // eleven zeros and sent empty.
        prTexto = TString_QEV::GetRetornaSoNumeros(CadastroTexto(*FDAOEstagio, "BDCPFSUP"));
        if (prTexto == "00000000000") prTexto.clear();
        return true;
    }
    if (prChave == "vEstagioAgenteIntegracaoId") {
        TField* f = FDAOEstagio->FindField("BDCODAGENTEEST");
        // Only a stored 0 is rewritten here, as "0"; a null agent and a real code both keep their
        // usual treatment, which is why the field is not read through CadastroInteiro.
        if (!f || f->IsNull() || f->AsInteger() != 0) return false;
        prTexto = "0";
        return true;
    }
    return false;
}

// ---- dependents

TClassKalvoSocial_Dependente::TClassKalvoSocial_Dependente(TComponent* AOwner)
    : TClassKalvoSocial_Cadastro(AOwner, kCodigoTipo, "Dependentes", "json_dependente.php"),
      FDAODep(TDependentesColMGR::CreateMgr(this, false)) {}

// Builds a query only when company and employee are both whole numbers; the search covers
// KRH_EMP_TDEP, while the upload's rows come from the view VW_KRH_EMP_TDEP_REF.
std::string TClassKalvoSocial_Dependente::GetSQLCodDepAtu(const std::string& prEmp, const std::string& prCol) {
    int e, c;
    if (!TryStrToInt(Trim(prEmp), e) || !TryStrToInt(Trim(prCol), c)) return "";
    return "select MAX(BDCODDPN) BDCODDPN from KRH_EMP_TDEP where BDCODEMP = " + IntToStr(e) +
           " and BDCODCOL = " + IntToStr(c);
}

// Resolves a blank edit to the employee's highest dependent code, through the same rules of
// CodigoAtual as the internships.
int TClassKalvoSocial_Dependente::GetCodDepAtu() const {
    return CodigoAtual(CodigoDependente, FCodDepAtu,
                       GetSQLCodDepAtu(CadastroCodigoEdit(FCodEmp), CadastroCodigoEdit(CodigoColaborador)), "BDCODDPN");
}

// FFiltroSQL is used only when there is no company edit. With one, an empty company selection
// returns no filter at all, and the employee and dependent edits are then ignored. A blank
// dependent edit that is assigned narrows to the code from GetCodDepAtu.
std::string TClassKalvoSocial_Dependente::GetFiltroSelecao() const {
    if (!FCodEmp) return FFiltroSQL;
    const std::string emp = FCodEmp->GetSQLMultiSelectString("DEP.BDCODEMP");
    if (emp.empty()) return "";
    std::string f = " " + emp;
    if (!CodigoColaborador || !CodigoColaborador->ValorInformado()) return f;
    f += " and DEP.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    if (CodigoDependente) f += " and DEP.BDCODDPN = " + IntToStr(GetCodDepAtu());
    return f;
}

// Building the text has side effects: the DAO's month is set, and the SELECT is handed to
// SalvaTextoArquivoProjeto under one fixed name.
std::string TClassKalvoSocial_Dependente::GetSQLRegistros() const {
    FDAODep->SetCompentencia(WP_REFERENCIA);
    const std::string sql = Tjson_dependente_php::GetSQLDados(FDadosIniciais, FSomenteLeitura, GetFiltroSelecao());
    SalvaTextoArquivoProjeto("DependentesKALVOSocial.sql", sql);
    return sql;
}

// The flags BDCONVMEDDPN, BDSALFAMDPN and BDDEPIRDPN are selected but not mapped, since they go
// out combined as dependenciaId. ehInvalido, tipoDependenteId and dependenteIrrf are recoded in
// NotifyEventKalvoSocialItem.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Dependente::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDKALVOCOL", "funcionarioContribuinteId"},
            {"BDCODDPN", "vDependenteId"},
            {"BDIDKALVO", "dependenteId"},
            {"BDCPFDPN", "cpf"},
            {"BDNOMEDPN", "nome"},
            {"BDDATANASCDPN", "nascimentoData"},
            {"BDCODCID", "nascimentoCidadeId"},
            {"BDCARTDPN", "nascimentoCartorio"},
            {"BDDATAENTREDPN", "nascimentoCertidaoEntregaData"},
            {"BDREGDPN", "nascimentoRegistro"},
            {"BDMATRICULADPN", "matricula"},
            {"BDINVALIDODPN", "ehInvalido"},
            {"BDLIVDPN", "livroNumero"},
            {"BDFOLDPN", "folhaNumero"},
            {"BDPARENESCODPN", "tipoDependenteId"},
            {"BDREFIRDPN", "dependenteIrrf"},
            {"BDDESCRDEPDPN", "descricaoDependencia"}};
}

TDAOFactory& TClassKalvoSocial_Dependente::GetMgrRegistros() { return *FDAODep; }

// Both rules are tested before answering, so a dependent without a name and without a relation
// gets two messages. The codes are gathered first because both messages use them.
bool TClassKalvoSocial_Dependente::VerificaInconsistencias(TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao || FDAODep->Eof()) return true;
    const std::string codigos = "Empresa " + CadastroTexto(*FDAODep, "BDCODEMP") + ", Colaborador " +
                                CadastroTexto(*FDAODep, "BDCODCOL") + ", Dependente " +
                                CadastroTexto(*FDAODep, "BDCODDPN");
    bool ok = true;
    if (Trim(CadastroTexto(*FDAODep, "BDNOMEDPN")).empty()) {
        AddErro(CadastroRecusa(GetDescricao(), "Nome não informado: " + codigos));
        ok = false;
    }
    // One of the three flags is enough. A null flag counts as not set, so a row with all three
    // null is refused.
    if (!CadastroBooleano(*FDAODep, "BDCONVMEDDPN") && !CadastroBooleano(*FDAODep, "BDSALFAMDPN") &&
        !CadastroBooleano(*FDAODep, "BDDEPIRDPN")) {
        AddErro(CadastroRecusa(GetDescricao(), "Nenhuma relação de dependência informada: " + codigos));
        ok = false;
    }
    return ok;
}

std::string TClassKalvoSocial_Dependente::GetChaveIndArq() {
    const std::string emp = CadastroTexto(*FDAODep, "BDCODEMP"), col = CadastroTexto(*FDAODep, "BDCODCOL"),
                      dep = CadastroTexto(*FDAODep, "BDCODDPN");
    const std::string idCol = CadastroTexto(*FDAODep, "BDIDKALVOCOL"), id = CadastroTexto(*FDAODep, "BDIDKALVO");
    // The web ids enter the key only when both are known and this is not the initial export:
    // company 1, employee id 900 and code 20, dependent id 55 and code 3 give "DEP.1.900.20.55.3".
    if (!FDadosIniciais && !idCol.empty() && !id.empty())
        return "DEP." + emp + "." + idCol + "." + col + "." + id + "." + dep;
    // The "%" signs hold the places of the two ids, so the local codes keep their positions:
    // "DEP.1.%.20.%.3".
    return "DEP." + emp + ".%." + col + ".%." + dep;
}

bool TClassKalvoSocial_Dependente::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                              std::string& prTexto, TTypeNotifyKalvoSocial prTipo) {
    if (prTipo != tnkalvoGravacao) return false;
    if (prChave == "ehInvalido") {
        // Null and any text other than true are sent as "0".
        prTexto = CadastroBooleano(*FDAODep, "BDINVALIDODPN") ? "1" : "0";
        return true;
    }
    if (prChave == "tipoDependenteId") {
        // the kinship of this system as the web product's kind of dependent
        static const char* const kTipos[12] = {"3", "1", "5", "9", "3", "4", "6", "7", "8", "2", "3", "4"};
        TField* f = FDAODep->FindField("BDPARENESCODPN");
        // Null counts as kinship 0 and is sent as "3", while a missing column becomes -1 and falls
        // to "9" below.
        const int v = f ? (f->IsNull() ? 0 : f->AsInteger()) : -1;
        // The range is tested before the table is read: 2 gives "5", and 12 or more gives "9", as
        // does a negative code.
        prTexto = v >= 0 && v < 12 ? kTipos[v] : "9";
        return true;
    }
    if (prChave == "dependenteIrrf") {
        // the month the dependent counts for income tax, yyyymm, sent as mmyyyy
        const int v = CadastroInteiro(*FDAODep, "BDREFIRDPN");
        // Null and 0 mean that no month is set, and the key goes empty.
        if (v < 1) {
            prTexto.clear();
            return true;
        }
        const std::string t = IntToStr(v);
        // 202403 becomes "03" and "2024", sent as "032024". With fewer than six digits there is no
        // month to cut, and the size test avoids a substr beyond the end; 2024 alone is sent as
        // "2024".
        prTexto = (t.size() >= 6 ? t.substr(4, 2) : std::string()) + t.substr(0, 4);
        return true;
    }
    return false;
}

bool TClassKalvoSocial_Dependente::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                                TTypeNotifyKalvoSocial) {
    if (prChave != "dependenciaId") return false;
    // The kind of event is not consulted, so the combination is given for any of them.
    const bool saude = CadastroBooleano(*FDAODep, "BDCONVMEDDPN"), salFam = CadastroBooleano(*FDAODep, "BDSALFAMDPN"),
               ir = CadastroBooleano(*FDAODep, "BDDEPIRDPN");
    // health plan, family allowance, income tax
    static const char* const kDependencia[2][2][2] = {{{"0", "1"}, {"2", "3"}}, {{"4", "5"}, {"6", "7"}}};
    // The flags index the table as binary digits worth 4, 2 and 1: health plan and income tax
    // without family allowance give "5". The "0" of no relation belongs to rows that
    // VerificaInconsistencias refuses on a save.
    prTexto = kDependencia[saude][salFam][ir];
    return true;
}

}  // namespace ondrel
