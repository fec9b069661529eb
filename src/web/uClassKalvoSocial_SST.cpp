/*
 * Builds the SELECTs, column-to-key maps and nested JSON lists with which five kinds of
 * occupational health and safety record are uploaded. A selection, made from the screen's edits or
 * from FFiltroSQL, goes through GetFiltroSelecao into GetSQLEndpoint, or straight into
 * GetSQLEndpoint for the equipment catalogue. The maps then name the JSON key of each selected
 * column, and the notify hooks replace single values or add child lists. Those hooks and
 * GetChaveIndArq read the record the kind's manager is currently on, so that manager must be
 * positioned first. Two kinds are also registered to be sent from a plain SQL condition, without a
 * screen.
 */
#include "web/uClassKalvoSocial_SST.h"

#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "safety/uASODBMGR.h"
#include "safety/uGeradorEventosSST.h"
#include "safety/uKRH_EMP_TCATDBMGR.h"
#include "safety/uKRH_EMP_TTREINAMENTODBMGR.h"
#include "safety/uKSST_BASE_EPIDBMGR.h"
#include "safety/uKSST_EMP_CONDAMBDBMGR.h"

namespace ondrel {

using TJSONSST = nlohmann::ordered_json;

namespace {

// Sends one kind without a screen. The upload object lives only for this call, and it sets no
// edits, so FFiltroSQL decides the rows as long as FCodEmp is null. The condition has to be
// assigned before GravaTabelaKalvoSocial, because the SELECT is built from it. It must use the
// aliases of the kind's query, such as ASO or PPP.
template <class T>
void KalvoSSTEnvia(TComponent* prOwner, const std::string& prOrigem, const std::string& prFiltroSQL) {
    T upload(prOwner);
    upload.SetOrigem(prOrigem);
    upload.FFiltroSQL = prFiltroSQL;
    upload.GravaTabelaKalvoSocial();
}

// The initialiser of this constant is what performs the registration: it runs once during static
// initialisation, so no start-up code has to call it. The value itself carries no information. A
// further kind needs its own line here, with a class that KalvoSSTEnvia can construct from an
// owner alone.
const bool kKalvoSSTRegistrado = [] {
    RegistraUploadSST(TUploadSST::ASO, &KalvoSSTEnvia<TClassKalvoSocial_ASO>);
    RegistraUploadSST(TUploadSST::PPP, &KalvoSSTEnvia<TClassKalvoSocial_PPP>);
    return true;
}();

// Works only in a query that joins TEMPRESAS under the alias EMP. Case and surrounding blanks in
// the stored flag do not matter; a null flag does not match, so such a company is left out.
constexpr const char* kSSTEmpresaWeb = "upper(trim(EMP.BDKALVO)) = 'TRUE'";

std::string SSTOnde(const std::string& prFiltro) {
    return std::string(" where ") + kSSTEmpresaWeb + (Trim(prFiltro).empty() ? "" : " and (" + prFiltro + ")");
}

// A column that the query does not have and a null value both give the empty text, so a misspelt
// column name shows up as an empty value and not as an error.
std::string SSTCampo(TDAOFactory& prMgr, const std::string& prCampo) {
    TField* f = prMgr.FindField(prCampo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// An edit that is not attached counts as code 0.
int SSTValorEdit(const TEdit_Codigo_Search* prEdit) { return prEdit ? prEdit->ValorInteger() : 0; }

}  // namespace

// ---- SELECTs

std::string Tjson_atestado_saude_php::GetSQLDados(const std::string& prFiltro) {
    // The join to EMP is inner because SSTOnde filters on it, while the left joins keep a
    // certificate whose employee or doctors have no matching row. TMEDICOS is joined twice, once
    // for the examining and once for the responsible doctor, and both ids get an alias because
    // BDIDKALVO is already the employee's. BDCODEMPKALVO is the company's web code, or its own
    // code when that is null.
    return "select ASO.BDCODEMP, ASO.BDCODCOL, ASO.BDCODASO, ASO.BDIDASOKALVO, ASO.BDCODMED, ASO.BDCODMEDRESPPCMSO, "
           "ASO.BDDTASO, ASO.BDTPASO, ASO.BDRESULTASO, ASO.BDRECIBO, coalesce(EMP.BDCODWEB, ASO.BDCODEMP) "
           "BDCODEMPKALVO, COL.BDIDKALVO, MED.BDIDKALVO BDCODMEDKALVO, MEDR.BDIDKALVO BDCODMEDRESPPCMSOKALVO "
           "from KRH_EMP_TCOL_ASO ASO "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = ASO.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = ASO.BDCODEMP and COL.BDCODCOL = ASO.BDCODCOL) "
           "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = ASO.BDCODMED) "
           "left join KRH_BASE_TMEDICOS MEDR on (MEDR.BDCODMED = ASO.BDCODMEDRESPPCMSO)" +
           SSTOnde(prFiltro) + " order by ASO.BDCODEMP, ASO.BDCODCOL, ASO.BDCODASO";
}

std::string Tjson_cat_php::GetSQLDados(const std::string& prFiltro) {
    // City and state are joined only to reach BDSIGLAUF, and by left joins, so a report without a
    // city still goes out. BDPAISLOCALACID is a constant null that gives the mapped country key a
    // column to read.
    return "select CAT.*, coalesce(EMP.BDCODWEB, CAT.BDCODEMP) BDCODEMPKALVO, COL.BDIDKALVO, UF.BDSIGLAUF, "
           "cast(null as integer) BDPAISLOCALACID from KRH_EMP_TCAT CAT "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = CAT.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = CAT.BDCODEMP and COL.BDCODCOL = CAT.BDCODCOL) "
           "left join TCIDADE CID on (CID.BDCODCID = CAT.BDCODCID) "
           "left join TUF UF on (UF.BDCODUF = CID.BDCODUF)" +
           SSTOnde(prFiltro) + " order by CAT.BDCODEMP, CAT.BDCODCOL, CAT.BDCHAVE";
}

std::string Tjson_condicaoAmbientalTrabalho_php::GetSQLDados(const std::string& prFiltro) {
    // The filter must name its columns with the PPP alias, since BDCODEMP and BDCODCOL also exist
    // in the joined tables and would be ambiguous without it.
    return "select PPP.*, coalesce(EMP.BDCODWEB, PPP.BDCODEMP) BDCODEMPKALVO, COL.BDIDKALVO from KSST_EMP_CONDAMB PPP "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = PPP.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = PPP.BDCODEMP and COL.BDCODCOL = PPP.BDCODCOL)" +
           SSTOnde(prFiltro) + " order by PPP.BDCODEMP, PPP.BDCODCOL, PPP.BDCHAVE";
}

// ---- shared

int TClassKalvoSocial_SSTBase::GetContratoAtual(int prCodAtual) {
    // Any code other than 0 is returned as it is, without touching the database.
    if (prCodAtual != 0) return prCodAtual;
    TSQLMGRDoPool q;
    // Company and employee come from the edits at the moment of the call, so both must be filled
    // before a selection relies on the highest code. An edit that is not attached searches under
    // code 0.
    q->CommandText(GetSQLMax(SSTValorEdit(FCodEmp), SSTValorEdit(CodigoColaborador)), 0);
    if (q->IsEmpty()) return 0;
    // The column is read by position because each kind's GetSQLMax names it differently. MAX over
    // no rows still returns one row holding null, so the null test is what catches an employee
    // without records; IsEmpty alone would not.
    TField* f = q->GetInstanceFactory()->FieldCount() > 0 ? &q->GetInstanceFactory()->Fields(0) : nullptr;
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Reads from whatever record the kind's manager is on at that moment, not from the edits, and
// gives the empty text for a null or absent column.
std::string TClassKalvoSocial_SSTBase::Texto(const char* prCampo) { return SSTCampo(GetMgrRegistros(), prCampo); }

// Runs the query and turns each row into one object whose values are all strings, numbers
// included. A prefix on the column name chooses the conversion: besides "+" and "?", a "~" trims
// the text. The prefix is cut off before the field is looked up.
std::string TClassKalvoSocial_SSTBase::ListaJSON(const std::string& prSQL,
                                                 const std::vector<std::pair<std::string, std::string>>& prPares) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    // The ordered JSON type keeps keys in the order they are inserted, so the order of prPares is
    // the order in the output.
    TJSONSST lista = TJSONSST::array();
    for (q->First(); !q->Eof(); q->Next()) {
        TJSONSST o = TJSONSST::object();
        for (const auto& [chave, coluna] : prPares) {
            // A pair without a column leaves its key out of the object altogether, unlike a null
            // column, which yields the key with an empty text.
            if (coluna.empty()) continue;
            if (coluna[0] == '+') {
                TField* f = q->FindField(coluna.substr(1));
                // A stored 0 becomes "1" and a stored 1 becomes "2". Null stays empty, so "not
                // filled in" remains distinct from the first choice.
                o[chave] = f && !f->IsNull() ? IntToStr(f->AsInteger() + 1) : std::string();
            } else if (coluna[0] == '?') {
                // "true", " TRUE " and "True" give "2"; anything else, including null and an
                // absent column, gives "1". Here a missing value therefore cannot be told from a
                // no.
                o[chave] = UpperCase(Trim(SSTCampo(*q, coluna.substr(1)))) == "TRUE" ? "2" : "1";
            } else if (coluna[0] == '~') {
                o[chave] = Trim(SSTCampo(*q, coluna.substr(1)));
            } else {
                o[chave] = SSTCampo(*q, coluna);
            }
        }
        lista.push_back(std::move(o));
    }
    // No rows give the empty text and not "[]", and the callers rely on this: they return whether
    // the text is empty. The dump throws if a string is not valid UTF-8.
    return lista.empty() ? "" : lista.dump();
}

// Answers true for whatever key is asked, with an empty text. Real list content comes from the
// derived classes' NotifyEventKalvoSocialOutrosValue, which returns false when the query found no
// row.
bool TClassKalvoSocial_SSTBase::NotifyEventKalvoSocialOutros(const std::string&, std::string& prTexto,
                                                             TTypeNotifyKalvoSocial) {
    // a list with no row is the empty text
    prTexto.clear();
    return true;
}

// ---- health certificates

TClassKalvoSocial_ASO::TClassKalvoSocial_ASO(TComponent* AOwner)
    : TClassKalvoSocial_SSTBase(AOwner, kCodigoTipo, "Lançamentos de atestados de saúde", "json_atestado_saude.php"),
      FDaoAso(TASOMGR::CreateMgr(this, false)) {
    (void)kKalvoSSTRegistrado;
}

// Only lets go of the edits, which are not destroyed here. FCodEmp and FFiltroSQL stay as they
// are, so with a company edit still attached the next selection covers that whole company.
void TClassKalvoSocial_ASO::Clear() {
    CodigoColaborador = nullptr;
    CodigoContrato = nullptr;
}

// A company edit takes precedence: once FCodEmp is set, FFiltroSQL is ignored. The later
// conditions can start with "and" because the company condition always comes before them. With
// company 3, employee 12, a record edit of 0 and a highest certificate of 5, the result selects
// company 3, employee 12 and BDCODASO 5.
std::string TClassKalvoSocial_ASO::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = " Aso.BDCODEMP = " + IntToStr(FCodEmp->ValorInteger());
    if (CodigoColaborador) f += " and  ASO.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    // An attached edit with value 0 asks for the employee's latest certificate, while no edit at
    // all selects all of them. An employee without certificates gives BDCODASO = 0.
    if (CodigoContrato) f += " and  ASO.BDCODASO = " + IntToStr(GetContratoAtual(CodigoContrato->ValorInteger()));
    return f;
}

std::string TClassKalvoSocial_ASO::GetSQLEndpoint() const {
    // GetFiltroSelecao is not const, hence the cast. Building this text can itself run a query,
    // when the record edit is 0 and the highest code has to be looked up.
    return Tjson_atestado_saude_php::GetSQLDados(const_cast<TClassKalvoSocial_ASO*>(this)->GetFiltroSelecao());
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ASO::GetCamposJSON() const {
    // Each first name must be a column or alias of GetSQLDados. The employee, certificate and both
    // doctors go out twice: the key with the leading v carries the local code, the other one the
    // stored web id.
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDASOKALVO", "lancamentoId"},
            {"BDCODASO", "vCodigo"},
            {"BDCODMED", "vMedicoId"},
            {"BDCODMEDRESPPCMSO", "vMedicoResponsavelId"},
            {"BDDTASO", "data"},
            {"BDTPASO", "tipoId"},
            {"BDRESULTASO", "resultadoId"},
            {"BDCODMEDKALVO", "MedicoId"},
            {"BDCODMEDRESPPCMSOKALVO", "MedicoResponsavelId"},
            {"BDRECIBO", "reciboeSocial"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ASO::GetCamposExclusao() const {
    // A deletion sends only what identifies the certificate, plus its date and type. Here
    // empresaId is taken from BDCODEMP, not from the BDCODEMPKALVO alias used for sending.
    return {{"BDCODEMP", "empresaId"},         {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDIDASOKALVO", "lancamentoId"},
            {"BDCODASO", "vCodigo"},           {"BDDTASO", "data"},
            {"BDTPASO", "tipoId"}};
}

TDAOFactory& TClassKalvoSocial_ASO::GetMgrRegistros() { return *FDaoAso; }

std::string TClassKalvoSocial_ASO::GetSQLMax(int prEmp, int prCol) const {
    return " select MAX(BDCODASO) BDCODASO from KRH_EMP_TCOL_ASO  where  BDCODEMP = " + IntToStr(prEmp) +
           " and    BDCODCOL = " + IntToStr(prCol);
}

// Company 3, employee 12 and certificate 5 give "LANCAMENTO_ASO.3.12.5". The prefix keeps records
// of different kinds with equal codes apart.
std::string TClassKalvoSocial_ASO::GetChaveIndArq() {
    return "LANCAMENTO_ASO." + Texto("BDCODEMP") + "." + Texto("BDCODCOL") + "." + Texto("BDCODASO");
}

bool TClassKalvoSocial_ASO::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                       std::string& prTexto, TTypeNotifyKalvoSocial) {
    // Returning false leaves prTexto untouched for every other key.
    if (prChave != "tipoId") return false;
    // Translates the stored type by index: 1 becomes "5", 2 "1", 3 "2", 4 "3", 5 "4" and 6 "9".
    // The entry at index 0 only aligns the table, and the range test below must follow the table's
    // length.
    static const char* const kTipos[] = {"0", "5", "1", "2", "3", "4", "9"};
    // An empty or non-numeric type reads as 0 and so falls to "0", as does anything above 6.
    const int t = StrToIntDef(Texto("BDTPASO"), 0);
    prTexto = t >= 1 && t <= 6 ? kTipos[t] : "0";
    return true;
}

// Supplies the exams of the current certificate, looked up by its company, employee and
// certificate codes. It returns false both for another key and for a certificate without exams.
bool TClassKalvoSocial_ASO::NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                                              TTypeNotifyKalvoSocial) {
    if (prChave != "aAtestadoSaudeExame") return false;
    prJSON = ListaJSON(" Select * from KRH_EMP_TCOL_ASO_EXAME  where BDCODEMP = " + IntToStr(StrToIntDef(Texto("BDCODEMP"), 0)) +
                           "and BDCODCOL = " + IntToStr(StrToIntDef(Texto("BDCODCOL"), 0)) +
                           "and BDCODASO = " + IntToStr(StrToIntDef(Texto("BDCODASO"), 0)),
                       {{"vCodigo", "BDCODEXAME"},
                        {"exameId", "BDORDEMEXAME"},
                        {"data", "BDDTEXAME"},
                        {"diagnosticoId", "BDCODPROCDIAG"},
                        {"resultado", "BDRESULTADO"},
                        {"observacao", "BDDESCEXAME"}});
    return !prJSON.empty();
}

// ---- trainings

TClassKalvoSocial_Treinamento::TClassKalvoSocial_Treinamento(TComponent* AOwner)
    : TClassKalvoSocial_SSTBase(AOwner, kCodigoTipo, "Processo de treinamentos", "json_treinamento.php"),
      FDAOTreina(TKRH_EMP_TTREINAMENTOMGR::CreateMgr(this, false)) {}

void TClassKalvoSocial_Treinamento::Clear() {
    CodigoColaborador = nullptr;
    CodigoContrato = nullptr;
}

// The precedence is the reverse of the certificates': FFiltroSQL wins even when a company edit is
// attached. GetSQLEndpoint repeats the same order of tests, so the two must be changed together.
std::string TClassKalvoSocial_Treinamento::GetFiltroSelecao() {
    // this kind's condition first
    if (!FFiltroSQL.empty()) return FFiltroSQL;
    // With neither a condition nor a company the filter is empty, and GetSQLEndpoint then writes
    // no where clause, so trainings are not restricted at all.
    if (!FCodEmp) return "";
    std::string f = " TREINA.BDCODEMP = " + IntToStr(FCodEmp->ValorInteger());
    if (CodigoColaborador) f += " and  TREINA.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    if (CodigoContrato)
        f += " and  TREINA.BDCODTREINAMENTO = " + IntToStr(GetContratoAtual(CodigoContrato->ValorInteger()));
    return f;
}

std::string TClassKalvoSocial_Treinamento::GetSQLEndpoint() const {
    // The employee join is inner here, so a training whose employee is not in KRH_EMP_TCOLCON is
    // not selected. The filter is not passed through SSTOnde, which means the only restriction on
    // companies is the one GetFiltroSelecao returns.
    std::string s = "select \ncoalesce(EMP.BDCODWEB, TREINA.BDCODEMP) BDCODEMPKALVO, \nTREINA.BDCODEMP, \n"
                    "TREINA.BDCODCOL, \nCOL.BDIDKALVO, \nTREINA.BDCODTREINAMENTO, \nTREINA.BDIDTREINAKALVO, \n"
                    "TREINA.BDDATAINI, \nTREINA.BDDATAFIM, \nTREINA.BDDATAEMICER, \nTREINA.BDMESESVALIDADE, \n"
                    "TREINA.BDDATAVALIDADE, \nTREINA.BDDESCTREINAMENTO, \nTREINA.BDCODTREINAMENTOESOCIAL \n"
                    "from KRH_EMP_TTREINAMENTO TREINA \n"
                    "join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = TREINA.BDCODEMP and COL.BDCODCOL = "
                    "TREINA.BDCODCOL) \njoin TEMPRESAS EMP on (EMP.BDCODEMP = TREINA.BDCODEMP) \n";
    // Fetched once, before the tests, because it may query the highest training code.
    const std::string f = const_cast<TClassKalvoSocial_Treinamento*>(this)->GetFiltroSelecao();
    if (!FFiltroSQL.empty())
        s += "where \n" + f + "\n";
    else if (FCodEmp)
        s += " where \n" + f + "\n";
    return s;
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Treinamento::GetCamposJSON() const {
    // BDCODTREINAMENTO goes out as ordemId, the record's local number, whereas codTreinamento
    // comes from the separate column BDCODTREINAMENTOESOCIAL.
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDTREINAKALVO", "treinamentoId"},
            {"BDCODTREINAMENTO", "ordemId"},
            {"BDDATAEMICER", "certificadoData"},
            {"BDDATAINI", "inicioTreinamentoData"},
            {"BDDATAFIM", "fimTreinamentoData"},
            {"BDMESESVALIDADE", "validade"},
            {"BDDATAVALIDADE", "fimValidade"},
            {"BDDESCTREINAMENTO", "descricao"},
            {"BDCODTREINAMENTOESOCIAL", "codTreinamento"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Treinamento::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"},
            {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDTREINAKALVO", "treinamentoId"},
            {"BDCODTREINAMENTO", "ordemId"}};
}

TDAOFactory& TClassKalvoSocial_Treinamento::GetMgrRegistros() { return *FDAOTreina; }

std::string TClassKalvoSocial_Treinamento::GetSQLMax(int prEmp, int prCol) const {
    return " select MAX(BDCODTREINAMENTO) BDCODTREINAMENTO from KRH_EMP_TTREINAMENTO  where  BDCODEMP = " +
           IntToStr(prEmp) + " and    BDCODCOL = " + IntToStr(prCol);
}

// Company 3, employee 12 and training 7 give "TREINAMENTO.3.12.7".
std::string TClassKalvoSocial_Treinamento::GetChaveIndArq() {
    return "TREINAMENTO." + Texto("BDCODEMP") + "." + Texto("BDCODCOL") + "." + Texto("BDCODTREINAMENTO");
}

// ---- accident reports

TClassKalvoSocial_CAT::TClassKalvoSocial_CAT(TComponent* AOwner)
    : TClassKalvoSocial_SSTBase(AOwner, kCodigoTipo, "Lançamentos de CAT", "json_cat.php"),
      FDAOCAT(TKRH_EMP_TCATMGR::CreateMgr(this, false)) {}

void TClassKalvoSocial_CAT::Clear() {
    CodigoColaborador = nullptr;
    CodigoContrato = nullptr;
}

// Same precedence as the certificates: a company edit hides FFiltroSQL. The record code is BDCHAVE
// here, and an attached record edit with value 0 resolves to the employee's highest one.
std::string TClassKalvoSocial_CAT::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = " CAT.BDCODEMP = " + IntToStr(FCodEmp->ValorInteger());
    if (CodigoColaborador) f += " and  CAT.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    if (CodigoContrato) f += " and  CAT.BDCHAVE = " + IntToStr(GetContratoAtual(CodigoContrato->ValorInteger()));
    return f;
}

std::string TClassKalvoSocial_CAT::GetSQLEndpoint() const {
    return Tjson_cat_php::GetSQLDados(const_cast<TClassKalvoSocial_CAT*>(this)->GetFiltroSelecao());
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_CAT::GetCamposJSON() const {
    // Most columns come from CAT.*; BDCODEMPKALVO, BDIDKALVO, BDSIGLAUF and BDPAISLOCALACID exist
    // only through the joins and aliases of Tjson_cat_php, so removing one there leaves its key
    // without a source.
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDCATKALVO", "lancamentoId"},
            {"BDCHAVE", "catId"},
            {"BDAFASTAMENTO", "afastamento"},
            {"BDCATORIGEM", "catOrigem"},
            {"BDDATAULTIMODIA", "ultimoDia"},
            {"BDTIPOCAT", "tipoId"},
            {"BDREGPOLICIAL", "registroPolicial"},
            {"BDHOUVEOBITO", "obito"},
            {"BDDATAOBITO", "obitoData"},
            {"BDDATAACIDENTE", "acidenteData"},
            {"BDHORAACIDENTE", "acidenteHora"},
            {"BDTIPOAFAST", "acidenteTipoId"},
            {"BDLOCALACIDENTE", "acidenteLocalId"},
            {"BDESPLOCALACIDENTE", "acidenteLocalEspecificacao"},
            {"BDCODCID", "cidadeId"},
            {"BDCODSITGER", "situacaoGeradoraId"},
            {"BDDESCACIDENTE", "acidenteDescricao"},
            {"BDLOGRADLOCACID", "enderecoAcidenteLogradouroTipoId"},
            {"BDENDLOCACID", "enderecoAcidente"},
            {"BDNUMLOCACID", "enderecoAcidenteNumero"},
            {"BDPAISLOCALACID", "enderecoAcidentePaisId"},
            {"BDCODPOST", "enderecoAcidenteCodigoPostal"},
            {"BDCEPCAT", "enderecoAcidenteCep"},
            {"BDINICIATIVA", "iniciativaEmissaoId"},
            {"BDCOMPLCAT", "enderecoAcidenteComplemento"},
            {"BDBAICAT", "enderecoAcidenteBairro"},
            {"BDSIGLAUF", "enderecoAcidenteUf"},
            {"BDRECIBOESOC", "reciboeSocial"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_CAT::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"},
            {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDCATKALVO", "lancamentoId"},
            {"BDCHAVE", "catId"}};
}

TDAOFactory& TClassKalvoSocial_CAT::GetMgrRegistros() { return *FDAOCAT; }

std::string TClassKalvoSocial_CAT::GetSQLMax(int prEmp, int prCol) const {
    return " select MAX(BDCHAVE) BDCHAVE from KRH_EMP_TCAT  where  BDCODEMP = " + IntToStr(prEmp) +
           " and    BDCODCOL = " + IntToStr(prCol);
}

std::string TClassKalvoSocial_CAT::GetChaveIndArq() {
    return "LANCAMENTO_CAT." + Texto("BDCODEMP") + "." + Texto("BDCODCOL") + "." + Texto("BDCHAVE");
}

// Only the accident description is replaced, by its text without leading and trailing blanks;
// false leaves the other keys alone.
bool TClassKalvoSocial_CAT::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                       std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave != "acidenteDescricao") return false;
    prTexto = Trim(Texto("BDDESCACIDENTE"));
    return true;
}

// Serves the two child lists of the current report, injured parts and medical certificates, both
// found by company, employee and BDCHAVE. False means either an unknown key or a list without
// rows.
bool TClassKalvoSocial_CAT::NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                                              TTypeNotifyKalvoSocial) {
    const std::string chave = IntToStr(StrToIntDef(Texto("BDCODEMP"), 0)) + "and PC1.BDCODCOL = ";
    const std::string emp = IntToStr(StrToIntDef(Texto("BDCODEMP"), 0));
    const std::string col = IntToStr(StrToIntDef(Texto("BDCODCOL"), 0));
    const std::string cat = IntToStr(StrToIntDef(Texto("BDCHAVE"), 0));
    if (prChave == "aParteAtingida") {
        // The inner join drops an injured part that has no entry in the body-part table.
        // Laterality is sent one higher than stored, so 0 goes out as "1", and null stays empty.
        prJSON = ListaJSON(" select PC1.*, PC2.* from KRH_EMP_TCAT_PATINGIDAS PC1 inner join TCAT_PCORPOATINGIDA PC2 on "
                           "(PC2.BDCODPCORPO = PC1.BDCODPCORPO)  where PC1.BDCODEMP = " +
                               emp + "and PC1.BDCODCOL = " + col + "and PC1.BDCHAVE = " + cat,
                           {{"corpoParteAtingidaId", "BDCODPCORPOESOC"}, {"lateralidadeId", "+BDLATERALIDADE"}});
        return !prJSON.empty();
    }
    if (prChave == "aAtestadoMedico") {
        // Left joins keep a certificate whose doctor, lesion or disease is not found; the keys fed
        // by those tables are then empty. The two flags with "?" go out as "1" when nothing is
        // stored.
        prJSON = ListaJSON("select A.*, MED.BDIDKALVO, LES.BDCODNATLESAOESOC, DOE.BDCODTCID from KRH_EMP_TCAT_ATESTADO A "
                           "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = A.BDCODMED) left join TCAT_NATLESAO LES "
                           "on (LES.BDCODNATLESAO = A.BDCODNATLESAO) left join KRH_BASE_TDOENCAS DOE on (DOE.BDCODDOE = "
                           "A.BDCODDOE) where A.BDCODEMP = " +
                               emp + "and A.BDCODCOL = " + col + "and A.BDCHAVE = " + cat,
                           {{"ordem", "BDIDATKALVO"},
                            {"vOrdem", "BDORDEM"},
                            {"atendimentoData", "BDDTATEND"},
                            {"atendimentoHora", "BDHORAATEND"},
                            {"internacaoHouve", "?BDINDINTERN"},
                            {"qtdDiasTratamento", "BDDIASTRAT"},
                            {"afastamentoHouve", "?BDAFASTDURANTE"},
                            {"medicoId", "BDIDKALVO"},
                            {"vMedicoId", "BDCODMED"},
                            {"lesaoNaturezaId", "BDCODNATLESAOESOC"},
                            {"lesaoDescricao", "~BDDESCLESAO"},
                            {"observacao", "BDOBSERVACAO"},
                            {"diagnosticoProvavel", "BDDIAGNOSTICO"},
                            {"cid", "BDCODTCID"}});
        (void)chave;
        return !prJSON.empty();
    }
    return false;
}

// ---- protective equipment

TClassKalvoSocial_EPI::TClassKalvoSocial_EPI(TComponent* AOwner)
    : TClassKalvoSocial_SSTBase(AOwner, kCodigoTipo, "Cadastro de EPIs", "json_epi.php"),
      FDAOEPI(TKSST_BASE_EPIMGR::CreateMgr(this, false)) {}

// The code is a plain number here, with 0 meaning no particular item.
void TClassKalvoSocial_EPI::Clear() { CodigoContrato = 0; }

// A code other than 0 wins over FFiltroSQL, and with neither the whole catalogue is selected. The
// table is read without a company or employee condition. GetFiltroSelecao does not take part, so a
// change to it would not affect this query.
std::string TClassKalvoSocial_EPI::GetSQLEndpoint() const {
    std::string s = "select \nEPI.BDCODEPI, \nEPI.BDIDEPIKALVO, \nEPI.BDDESCEPI, \nEPI.BDDOCUMENTO, \nEPI.BDDESCRICAO \n"
                    "from KSST_BASE_EPI EPI \n";
    if (CodigoContrato != 0)
        s += " where \n EPI.BDCODEPI = " + IntToStr(CodigoContrato) + "\n";
    else if (!FFiltroSQL.empty())
        s += "where \n" + FFiltroSQL + "\n";
    return s;
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_EPI::GetCamposJSON() const {
    // The two descriptions are easy to swap: descricao comes from BDDESCRICAO, epiDescricao from
    // BDDESCEPI.
    return {{"BDIDEPIKALVO", "lancamentoId"},
            {"BDCODEPI", "vLancamentoId"},
            {"BDDESCRICAO", "descricao"},
            {"BDDOCUMENTO", "certificado"},
            {"BDDESCEPI", "epiDescricao"}};
}

TDAOFactory& TClassKalvoSocial_EPI::GetMgrRegistros() { return *FDAOEPI; }

std::string TClassKalvoSocial_EPI::GetChaveIndArq() { return "EPI." + IntToStr(WP_PERSONALIZACAO_CODIGO); }

// ---- environmental conditions

TClassKalvoSocial_PPP::TClassKalvoSocial_PPP(TComponent* AOwner)
    : TClassKalvoSocial_SSTBase(AOwner, kCodigoTipo, "Lançamento de PPP", "json_condicaoAmbientalTrabalho.php"),
      FDAOPPP(TKSST_EMP_CONDAMBMGR::CreateMgr(this, false)) {
    (void)kKalvoSSTRegistrado;
    Clear();
}

void TClassKalvoSocial_PPP::Clear() {
    CodigoColaborador = nullptr;
    CodigoContrato = 0;
}

// As soon as a company edit is attached FFiltroSQL is ignored, even if the edit is blank. Blank
// company and employee edits add no condition, unlike the other kinds, which would compare with
// the edit's value. If nothing is filled in, the text is empty and SSTOnde leaves only the web
// condition.
std::string TClassKalvoSocial_PPP::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f;
    if (FCodEmp->ValorInformado()) f = " PPP.BDCODEMP = " + IntToStr(FCodEmp->ValorInteger());
    // Without a company this part comes first and the text starts with " and "; cutting five
    // characters from " and  PPP.BDCODCOL = 12" leaves " PPP.BDCODCOL = 12", which can stand
    // inside SSTOnde's parentheses.
    if (CodigoColaborador && CodigoColaborador->ValorInformado())
        f += " and  PPP.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    // Code 0 adds no condition, so every record of the chosen employee is selected. Since only
    // other codes reach GetContratoAtual, it returns them unchanged.
    if (CodigoContrato != 0) f += " and  PPP.BDCHAVE = " + IntToStr(GetContratoAtual(CodigoContrato));
    // a condition that starts with " and " stands on its own
    if (f.rfind(" and ", 0) == 0) f = f.substr(5);
    return f;
}

std::string TClassKalvoSocial_PPP::GetSQLEndpoint() const {
    return Tjson_condicaoAmbientalTrabalho_php::GetSQLDados(
        const_cast<TClassKalvoSocial_PPP*>(this)->GetFiltroSelecao());
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_PPP::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDPPPKALVO", "lancamentoId"},
            {"BDCHAVE", "vLancamentoId"},
            {"BDDATAINI", "dataInicioCondicao"},
            {"BDDESCSETOR", "departamentoDescricao"},
            {"BDLOCALTRAB", "localTrabalhoId"},
            {"BDTOMADOR", "centroCustoId"},
            {"BDDESCATI", "atividadeDescricao"},
            {"BDOBSERVACOES", "observacao"},
            {"BDRECIBO", "reciboeSocial"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_PPP::GetCamposExclusao() const {
    // The condition is identified by local codes alone; neither the employee's nor the record's
    // web id is sent.
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDCHAVE", "vLancamentoId"}};
}

TDAOFactory& TClassKalvoSocial_PPP::GetMgrRegistros() { return *FDAOPPP; }

std::string TClassKalvoSocial_PPP::GetSQLMax(int prEmp, int prCol) const {
    return " select MAX(BDCHAVE) BDCHAVE from KSST_EMP_CONDAMB  where  BDCODEMP = " + IntToStr(prEmp) +
           " and    BDCODCOL = " + IntToStr(prCol);
}

std::string TClassKalvoSocial_PPP::GetChaveIndArq() {
    return "LANCAMENTO_PPP." + Texto("BDCODEMP") + "." + Texto("BDCODCOL") + "." + Texto("BDCHAVE");
}

// Serves the responsible professionals and the harmful agents of the current record. The first
// list is flat and goes through ListaJSON; the second is built by hand because each agent can
// carry an equipment list of its own.
bool TClassKalvoSocial_PPP::NotifyEventKalvoSocialOutrosValue(const std::string& prChave, std::string& prJSON,
                                                              TTypeNotifyKalvoSocial) {
    // Each key passes through an integer, so an empty field becomes 0 and the SQL stays well
    // formed.
    const std::string emp = IntToStr(StrToIntDef(Texto("BDCODEMP"), 0));
    const std::string col = IntToStr(StrToIntDef(Texto("BDCODCOL"), 0));
    const std::string cond = IntToStr(StrToIntDef(Texto("BDCHAVE"), 0));
    if (prChave == "aResponsavelRegistroAmbiental") {
        // The inner join leaves out a professional whose code has no row in KRH_BASE_TMEDICOS.
        prJSON = ListaJSON(" select RESP.BDCODRESP, MED.BDIDKALVO from KSST_EMP_RESPREGAMB RESP join KRH_BASE_TMEDICOS "
                           "MED on (MED.BDCODMED = RESP.BDCODRESP)  where RESP.BDCODEMP = " +
                               emp + " and RESP.BDCODCOL = " + col + " and RESP.BDCHAVE = " + cond,
                           {{"medicoId", "BDIDKALVO"}, {"vMedicoId", "BDCODRESP"}});
        return !prJSON.empty();
    }
    if (prChave != "aAgenteNocivo") return false;
    TSQLMGRDoPool q;
    // Left joins keep an agent that has no equipment requirements or no catalogue entry.
    // AGN.BDCODAG needs its own alias because AN has a BDCODAG too, the one that points to the
    // catalogue's BDCODIGO, and a lookup by the shared name could return the wrong one.
    q->CommandText(" select AN.*, EPI.*, AGN.*, AGN.BDCODAG BDAGENTENOCIVO from KSST_EMP_AGENTENOCIVO AN  left join "
                   "KSST_EMP_AN_REQUISITOSEPI EPI on (EPI.BDCODEMP = AN.BDCODEMP and EPI.BDCODCOL = AN.BDCODCOL and "
                   "EPI.BDCHAVE = AN.BDCHAVE and EPI.BDORDEM = AN.BDORDEM)  left join KSST_BASE_AGNOCIVO AGN ON "
                   "(AGN.BDCODIGO = AN.BDCODAG)  where AN.BDCODEMP = " +
                       emp + " and AN.BDCODCOL = " + col + " and AN.BDCHAVE = " + cond,
                   0);
    // Same rule as the "+" prefix of ListaJSON: 0 gives "1", 1 gives "2", null gives the empty
    // text. It holds q by reference and so reads the row the loop is on.
    auto mais1 = [&](const char* c) {
        TField* f = q->FindField(c);
        return f && !f->IsNull() ? IntToStr(f->AsInteger() + 1) : std::string();
    };
    TJSONSST lista = TJSONSST::array();
    for (q->First(); !q->Eof(); q->Next()) {
        TJSONSST o = TJSONSST::object();
        o["ordem"] = SSTCampo(*q, "BDORDEM");
        o["codigoeSocial"] = SSTCampo(*q, "BDAGENTENOCIVO");
        o["agenteNocivoDescricao"] = Trim(SSTCampo(*q, "BDOBSERVACAO"));
        o["avaliacaoTipo"] = SSTCampo(*q, "BDTIPOAVALIACAO");
        o["intensidade"] = SSTCampo(*q, "BDINTENSIDADE");
        o["unidadeMedida"] = SSTCampo(*q, "BDCODUNI");
        o["limiteTolerancia"] = SSTCampo(*q, "BDTOLERANCIA");
        o["tecnicaUtilizada"] = SSTCampo(*q, "BDTECNICAUTIL");
        o["numeroProcesso"] = SSTCampo(*q, "BDNUMPROCESSO");
        // From here on the stored choices are sent one higher. The requirement columns come from
        // the left-joined EPI row, so an agent without one sends them empty.
        o["epcUtilizacaoId"] = mais1("BDUTILIZAEPC");
        o["epcEficaciaId"] = mais1("BDEPCEFICAZES");
        o["epiUtilizacaoId"] = mais1("BDUTILIZAEPI");
        o["epiEficaciaId"] = mais1("BDEPIEFICAZES");
        o["epiRequisitoProtecaoColetiva"] = mais1("BDPROTCOLETIVA");
        o["epiRequisitoCondicoesFuncionamento"] = mais1("BDCONDFUNC");
        o["epiRequisitoUsoIninterrupto"] = mais1("BDUSOININTERRUPTO");
        o["epiRequisitoPrazoValidade"] = mais1("BDPRAZOVALIDADE");
        o["epiRequisitoPeriodicidadeTroca"] = mais1("BDPERIODICTROCA");
        o["epiRequisitoHigienizacao"] = mais1("BDHIGIENIZACAO");
        // Adds the agent's BDORDEM to the record's keys, so only this agent's equipment is found.
        // ListaJSON takes a query of its own, which leaves the position of q in the outer loop
        // alone. Its text is parsed again before it is stored, since assigning it directly would
        // embed the array as one quoted string.
        const std::string epis = ListaJSON(
            " select * from KSST_EMP_AGENTENOCIVO_EPI AG join KSST_BASE_EPI EPI on (EPI.BDCODEPI = AG.BDCODEPI)  where "
            "AG.BDCODEMP = " +
                emp + " and AG.BDCODCOL = " + col + " and AG.BDCHAVE = " + cond +
                " and BDORDEM = " + IntToStr(StrToIntDef(SSTCampo(*q, "BDORDEM"), 0)),
            {{"epiId", "BDIDEPIKALVO"}, {"vEpiId", "BDCODEPI"}});
        // only an agent with equipment carries the list
        if (!epis.empty()) o["aAgenteNocivoEpi"] = TJSONSST::parse(epis);
        lista.push_back(std::move(o));
    }
    // As in ListaJSON, no agents give the empty text, and the result is then false.
    prJSON = lista.empty() ? "" : lista.dump();
    return !prJSON.empty();
}

}  // namespace ondrel
