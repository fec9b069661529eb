/*
 * Turns registry records, status records and document images into the rows and texts uploaded to
 * Kalvo. Each record kind builds a condition from its bound edits, or takes FFiltroSQL when no
 * company edit is bound, puts it into its SELECT and opens that on its own DAO. The index keys and
 * value rewrites then read the DAO's current row, so they need the opened query. Codes looked up
 * for empty edits are remembered in the object until Clear. The image classes follow the same
 * path, but convert the bytes to base64 and compose file names from a shared table.
 */
#include "web/uClassKalvoSocial_Status.h"

#include <cstdio>

#include "contract/uRH_COLCONDBMGR.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "people/uPrepFNDBMGR.h"
#include "safety/uExameToxDBMGR.h"
#include "safety/uMandCipaDBMGR.h"
#include "web/uKalvoTabelasTrocaDBMGR.h"

namespace ondrel {

namespace {

// Goes to the base constructor in the position where the record kinds pass their kCodigoTipo; the
// image classes declare no such constant.
constexpr int kStatusImagemSemTipo = 999;

// The parentheses keep an "or" inside the condition from escaping the BDKALVO test before it: "a =
// 1 or b = 2" becomes " and (a = 1 or b = 2)". A blank condition adds nothing, so the query then
// covers all companies marked for Kalvo.
std::string StatusOnde(const std::string& prFiltro) {
    return Trim(prFiltro).empty() ? std::string() : " and (" + prFiltro + ")";
}

// An unbound edit counts as 0, so the lookups for the highest code can be built without testing
// the pointer first.
int StatusEdit(const TEdit_Codigo_Search* prEdit) { return prEdit ? prEdit->ValorInteger() : 0; }

// Packs three bytes into 24 bits and cuts them into four indexes of six bits: "Man" is 0x4D616E,
// indexes 19, 22, 5 and 46, and gives "TWFu". Empty input gives an empty string.
std::string StatusBase64(const std::string& prDados) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    r.reserve((prDados.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size() because size() is unsigned: size() - 2 would wrap to a huge number
    // for input of zero or one byte.
    for (; i + 2 < prDados.size(); i += 3) {
        // The casts matter where char is signed: a byte such as 0xFF would otherwise be
        // sign-extended and set the bits of its neighbours.
        const unsigned v = (unsigned char)prDados[i] << 16 | (unsigned char)prDados[i + 1] << 8 | (unsigned char)prDados[i + 2];
        r += k[v >> 18 & 63];
        r += k[v >> 12 & 63];
        r += k[v >> 6 & 63];
        r += k[v & 63];
    }
    // One or two bytes remain, padded with zero bits and "=" up to four characters: "M" gives
    // "TQ==" and "Ma" gives "TWE=".
    if (i < prDados.size()) {
        const bool dois = i + 1 < prDados.size();
        const unsigned v = (unsigned char)prDados[i] << 16 | (dois ? (unsigned char)prDados[i + 1] << 8 : 0u);
        r += k[v >> 18 & 63];
        r += k[v >> 12 & 63];
        r += dois ? k[v >> 6 & 63] : '=';
        r += '=';
    }
    return r;
}

// The images: JSON key, column, file prefix and the key of the file name.
struct TImagemKalvo {
    const char* Chave;
    const char* Coluna;
    const char* Prefixo;
    const char* ChaveNome;
};
// Field list, file-name keys, file names and base64 conversion all loop over this table. A new
// image needs a row here and its column in the SELECT of Tjson_Imagens_php, since the values are
// read from that query.
constexpr TImagemKalvo kImagensKalvo[] = {
    {"foto", "BDFOTOCOL_IMG", "COL_", "fotoNome"},
    {"imagemCPF", "BDCPF_IMG", "CPF_", "nomeImagemCPF"},
    {"imagemRG", "BDRG_IMG", "RG_", "nomeImagemRG"},
    {"imagemTituloEleitor", "BDTITELEITOR_IMG", "TIT_", "nomeImagemTituloEleitor"},
    {"imagemPis", "BDPIS_IMG", "PIS_", "nomeImagemPis"},
    {"imagemCTPS", "BDCTPS_IMG", "CTPS_", "nomeImagemCTPS"},
    {"imagemCNH", "BDCNH_IMG", "CNH_", "nomeImagemCNH"},
};

// Six is a minimum width, not a limit: 42 becomes "000042", while 1234567 keeps its seven digits.
// The buffer has room for any 64-bit value.
std::string StatusSeisDigitos(long long prValor) {
    char b[32];
    std::snprintf(b, sizeof b, "%06lld", prValor);
    return b;
}

}  // namespace

// ---- shared

TClientDataSet& TClassKalvoSocial_Status::AbreRegistros() {
    // The condition is computed before the query opens, and computing it may itself run a lookup
    // for the highest code. The text goes to the same DAO that Inteiro and Texto read, which is
    // how they see the row being sent.
    TDAOFactory& m = GetMgrRegistros();
    m.CommandText(GetSQLDados(GetFiltroSelecao()), 0);
    return *m.GetInstanceFactory();
}

// FCodEmp must be bound; each GetFiltroSelecao tests it before calling. An empty result means no
// company was chosen, and the callers use it to decide whether further conditions may follow.
std::string TClassKalvoSocial_Status::FiltroEmpresa(const std::string& prCampo) const {
    const std::string c = FCodEmp->GetSQLMultiSelectString(prCampo);
    return c.empty() ? c : " " + c;
}

// A column absent from the query and a null one both give 0, so the caller cannot tell them from a
// stored 0.
int TClassKalvoSocial_Status::Inteiro(const char* prCampo) {
    TField* f = GetMgrRegistros().FindField(prCampo);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

// Absent and null columns give an empty string. In an index key the dots remain, so the positions
// of the parts do not shift.
std::string TClassKalvoSocial_Status::Texto(const char* prCampo) {
    TField* f = GetMgrRegistros().FindField(prCampo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// ---- screen blocks

TClassKalvoSocial_Bloqueio_Telas::TClassKalvoSocial_Bloqueio_Telas(TComponent* AOwner)
    : TClassKalvoSocial_Status(AOwner, kCodigoTipo, "Configuração de bloqueio", "json_bloqueio.php"),
      FDAOBloc(TKRH_KALVO_TBLOQUEIOMGR::CreateMgr(this, false)) {}

// FFiltroSQL is passed on unchanged, so whoever fills it must use this query's alias b; the other
// kinds ask the same for their own aliases.
std::string TClassKalvoSocial_Bloqueio_Telas::GetFiltroSelecao() {
    return FCodEmp ? FiltroEmpresa("b.BDCODEMP") : FFiltroSQL;
}

// Two company codes are selected. BDCODEMPKALVO is the one sent: the web code, or the local one
// where that is null, so local 7 with web code 31 goes as 31. The plain BDCODEMP stays for the
// index key.
std::string TClassKalvoSocial_Bloqueio_Telas::GetSQLDados(const std::string& prFiltro) const {
    return "select b.BDCODEMP, coalesce(EMP.BDCODWEB, b.BDCODEMP) BDCODEMPKALVO, b.BDTIPO, b.BDREFERENCIA "
           "from KRH_KALVO_TBLOQUEIO b join TEMPRESAS EMP on (EMP.BDCODEMP = b.BDCODEMP) "
           "where upper(EMP.BDKALVO) = 'TRUE'" +
           StatusOnde(prFiltro) + " order by b.BDCODEMP, b.BDTIPO, b.BDREFERENCIA";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Bloqueio_Telas::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"}, {"BDTIPO", "telaId"}, {"BDREFERENCIA", "data"}};
}

TDAOFactory& TClassKalvoSocial_Bloqueio_Telas::GetMgrRegistros() { return *FDAOBloc; }

// Built from the local company code, not from the web code that goes into the JSON.
std::string TClassKalvoSocial_Bloqueio_Telas::GetChaveIndArq() {
    return "BLOC." + Texto("BDCODEMP") + "." + Texto("BDTIPO");
}

bool TClassKalvoSocial_Bloqueio_Telas::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                                  std::string& prTexto, TTypeNotifyKalvoSocial) {
    // The column holds year and month as "202403": characters 4 and 5 are the month, 0 to 3 the
    // year. The length test keeps substr inside the text; anything shorter stays as it is, and
    // false reports that nothing was replaced.
    if (prChave != "data" || prTexto.size() < 6) return false;
    // month/year: the JSON library writes the slash, escaped or not, so the value reads "03/2024"
    prTexto = prTexto.substr(4, 2) + "/" + prTexto.substr(0, 4);
    return true;
}

// ---- CIPA mandates

TClassKalvoSocial_MandatoCIPA::TClassKalvoSocial_MandatoCIPA(TComponent* AOwner)
    : TClassKalvoSocial_Status(AOwner, kCodigoTipo, "Mandato CIPA", "json_mandato_cipa.php"),
      FDAOCipa(TMandCipaMGR::CreateMgr(this, false, false)) {}

// A typed code wins and is remembered; with the edit empty, the remembered code serves, and only
// then the employee's highest mandate. After typing 5 and emptying the edit the result is still 5,
// until Clear.
int TClassKalvoSocial_MandatoCIPA::GetCodCipa() {
    if (!CodigoCipa) return 0;
    if (CodigoCipa->ValorInformado()) return FCodCipaAtu = CodigoCipa->ValorInteger();
    // The remembered code is not tied to a company or employee, so after a change of either, Clear
    // must run before a new lookup happens. While the code is 0, each call queries again.
    if (FCodCipaAtu == 0)
        FCodCipaAtu = LeCodigoMaximo("select MAX(BDCODCIPA) BDCODCIPA from KRH_EMP_TMANDCIPA where BDCODEMP = " +
                                    IntToStr(StatusEdit(FCodEmp)) +
                                    " and BDCODCOL = " + IntToStr(StatusEdit(CodigoColaborador)),
                                "BDCODCIPA");
    return FCodCipaAtu;
}

std::string TClassKalvoSocial_MandatoCIPA::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FiltroEmpresa("MC.BDCODEMP");
    // The parts added below start with " and ", which cannot open a condition, so without a
    // company the employee and mandate edits are left out altogether.
    if (f.empty()) return f;
    if (CodigoColaborador && CodigoColaborador->ValorInformado())
        f += " and MC.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    // A bound mandate edit narrows the query even when empty, because GetCodCipa supplies a code.
    // With employee 40 typed and highest mandate 2, the text ends in " and MC.BDCODCOL = 40 and
    // MC.BDCODCIPA = 2".
    if (CodigoCipa) f += " and MC.BDCODCIPA = " + IntToStr(GetCodCipa());
    return f;
}

// In the initial export the employee's web id is replaced by a typed null, which keeps the column
// in the result for the field list. The left join keeps mandates whose employee row is absent;
// their web id is null as well.
std::string TClassKalvoSocial_MandatoCIPA::GetSQLDados(const std::string& prFiltro) const {
    return "select MC.BDCODEMP, coalesce(EMP.BDCODWEB, MC.BDCODEMP) BDCODEMPKALVO, " +
           std::string(FDadosIniciais ? "cast(null as integer)" : "COL.BDIDKALVO") +
           " BDIDKALVO, MC.BDCODCOL, MC.BDCODCIPA, MC.BDINICIPA, MC.BDFIMCIPA from KRH_EMP_TMANDCIPA MC "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = MC.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = MC.BDCODEMP and COL.BDCODCOL = MC.BDCODCOL) "
           "where upper(EMP.BDKALVO) = 'TRUE'" +
           StatusOnde(prFiltro) + " order by MC.BDCODEMP, MC.BDCODCOL, MC.BDCODCIPA";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_MandatoCIPA::GetCamposJSON() const {
    // Both employee ids are sent: the local BDCODCOL stays available where the web id is null.
    return {{"BDCODEMPKALVO", "empresaId"},
            {"BDIDKALVO", "funcionarioContribuinteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDINICIPA", "inicioData"},
            {"BDFIMCIPA", "fimData"}};
}

TDAOFactory& TClassKalvoSocial_MandatoCIPA::GetMgrRegistros() { return *FDAOCipa; }

// For company 3, employee 40 and mandate 2 the key is "MCIPA.3.40.2".
std::string TClassKalvoSocial_MandatoCIPA::GetChaveIndArq() {
    return "MCIPA." + Texto("BDCODEMP") + "." + Texto("BDCODCOL") + "." + Texto("BDCODCIPA");
}

// ---- cadastral qualification

TClassKalvoSocial_QualificacaoCadastral::TClassKalvoSocial_QualificacaoCadastral(TComponent* AOwner)
    : TClassKalvoSocial_Status(AOwner, kCodigoTipo, "Qualificação cadastral", "json_qualificacao.php"),
      FDAOCol(TRH_COLCONMGR::CreateMgr(this, false, false)) {}

// Same order as GetCodCipa: typed code, remembered code, then the highest employee code of the
// company. Clear is needed after a change of company, or the old code goes on being used.
int TClassKalvoSocial_QualificacaoCadastral::GetCodColAtu() {
    if (!CodigoColaborador) return 0;
    if (CodigoColaborador->ValorInformado()) return FCodColAtu = CodigoColaborador->ValorInteger();
    if (FCodColAtu == 0)
        FCodColAtu = LeCodigoMaximo(
            "select MAX(BDCODCOL) BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " + IntToStr(StatusEdit(FCodEmp)),
            "BDCODCOL");
    return FCodColAtu;
}

std::string TClassKalvoSocial_QualificacaoCadastral::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FiltroEmpresa("c.BDCODEMP");
    // A bound but empty employee edit still limits the query to one employee, the remembered or
    // the highest one. To select a whole company the edit must be unbound.
    if (!f.empty() && CodigoColaborador) f += " and c.BDCODCOL = " + IntToStr(GetCodColAtu());
    return f;
}

// The subselect joins only the qualification with the highest BDCODQC: of 1, 2 and 5 it takes 5.
// Without it an employee with three qualifications would come three times. The status is read from
// the employee row, message and orientation from the joined one, so those two are null for an
// employee without a qualification.
std::string TClassKalvoSocial_QualificacaoCadastral::GetSQLDados(const std::string& prFiltro) const {
    return "select c.BDCODEMP, coalesce(EMP.BDCODWEB, c.BDCODEMP) BDCODEMPKALVO, c.BDCONTRCOL, " +
           std::string(FDadosIniciais ? "cast(null as integer)" : "c.BDIDKALVO") +
           " BDIDKALVO, c.BDCODCOL, c.BDNOMCOL, c.BDSTATUSQC, QC.BDMENSAGEMQC, QC.BDORIENTACAOQC "
           "from KRH_EMP_TCOLCON c join TEMPRESAS EMP on (EMP.BDCODEMP = c.BDCODEMP) "
           "left join KRH_EMP_TCOLCON_QC QC on (QC.BDCODEMP = c.BDCODEMP and QC.BDCODCOL = c.BDCODCOL and "
           "QC.BDCODQC = (select max(X.BDCODQC) from KRH_EMP_TCOLCON_QC X where X.BDCODEMP = c.BDCODEMP and "
           "X.BDCODCOL = c.BDCODCOL)) where upper(EMP.BDKALVO) = 'TRUE'" +
           StatusOnde(prFiltro) + " order by c.BDCODEMP, c.BDCODCOL";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_QualificacaoCadastral::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},          {"BDCONTRCOL", "tipo"},
            {"BDIDKALVO", "funcionarioContribuinteId"}, {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDNOMCOL", "nome"},                    {"BDSTATUSQC", "qualificacaoStatus"},
            {"BDMENSAGEMQC", "qualificacaoMensagem"}, {"BDORIENTACAOQC", "qualificacaoOrientacao"}};
}

TDAOFactory& TClassKalvoSocial_QualificacaoCadastral::GetMgrRegistros() { return *FDAOCol; }

std::string TClassKalvoSocial_QualificacaoCadastral::GetChaveIndArq() {
    const std::string id = Texto("BDIDKALVO");
    // The web id is null in the initial export, so "%" takes its place in the key: "QC.3.%.40"
    // instead of, say, "QC.3.915.40". A null id outside the initial export leaves the part empty,
    // as in "QC.3..40".
    if (FDadosIniciais || !FDAOCol->FindField("BDIDKALVO"))
        return "QC." + Texto("BDCODEMP") + ".%." + Texto("BDCODCOL");
    return "QC." + Texto("BDCODEMP") + "." + id + "." + Texto("BDCODCOL");
}

// ---- toxicological exams

TClassKalvoSocial_ExameToxicologico::TClassKalvoSocial_ExameToxicologico(TComponent* AOwner)
    : TClassKalvoSocial_Status(AOwner, kCodigoTipo, "Exames toxicológicos", "json_exame_toxicologico.php"),
      FDAOExameTox(TExameToxMGR::CreateMgr(this, false, false)) {}

// Unlike the mandate lookup, this one can end at 0 without querying, and GetFiltroSelecao has to
// treat that 0 as no choice. A remembered exam survives a change of employee until Clear.
int TClassKalvoSocial_ExameToxicologico::GetCodExameAtu() {
    if (!CodigoExame) return 0;
    if (CodigoExame->ValorInformado()) return FCodExameAtu = CodigoExame->ValorInteger();
    // without an employee there is no highest exam to take
    if (FCodExameAtu == 0 && CodigoColaborador && CodigoColaborador->ValorInformado())
        FCodExameAtu = LeCodigoMaximo("select MAX(BDCODIGO) BDCODIGO from KRH_EMP_TCOL_EXAME_TOX where BDCODEMP = " +
                                     IntToStr(StatusEdit(FCodEmp)) +
                                     " and BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger()),
                                 "BDCODIGO");
    return FCodExameAtu;
}

std::string TClassKalvoSocial_ExameToxicologico::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FiltroEmpresa("exame.BDCODEMP");
    if (f.empty()) return f;
    if (CodigoColaborador) {
        // This edit may hold several employees, so its own condition text is used instead of one
        // integer; empty text means no restriction.
        const std::string c = CodigoColaborador->GetSQLMultiSelectString("exame.BDCODCOL");
        if (!c.empty()) f += " and " + c;
    }
    if (CodigoExame) {
        const int cod = GetCodExameAtu();
        // A 0 that was typed remains a condition, while a 0 left by an empty edit does not. With
        // neither employee nor exam typed and none remembered, all exams of the chosen companies
        // are selected.
        if (cod != 0 || CodigoExame->ValorInformado()) f += " and exame.BDCODIGO = " + IntToStr(cod);
    }
    return f;
}

std::string TClassKalvoSocial_ExameToxicologico::GetSQLDados(const std::string& prFiltro) const {
    const std::string nulo = FDadosIniciais ? "cast(null as integer)" : "";
    // Two web ids travel here: BDIDKALVOCOL is the employee's and BDIDKALVO the exam's. Both are
    // nulled for the initial export, but the doctor's id is read in either case. The left joins
    // keep an exam whose employee, state or doctor row is absent.
    return "select exame.BDCODEMP, coalesce(EMP.BDCODWEB, exame.BDCODEMP) BDCODEMPKALVO, exame.BDCODCOL, " +
           (FDadosIniciais ? nulo : std::string("COL.BDIDKALVO")) + " BDIDKALVOCOL, exame.BDCODIGO, " +
           (FDadosIniciais ? nulo : std::string("exame.BDIDKALVO")) +
           " BDIDKALVO, exame.BDTIPOEXAME, exame.BDPENDENTEEXAME, exame.BDRECUSAEXAME, exame.BDCODEXAME, "
           "exame.BDDTEXAME, exame.BDCNPJ, exame.BDCRM, UF.BDSIGLAUF, exame.BDCODMED, MED.BDIDKALVO BDIDMEDKALVO "
           "from KRH_EMP_TCOL_EXAME_TOX exame join TEMPRESAS EMP on (EMP.BDCODEMP = exame.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = exame.BDCODEMP and COL.BDCODCOL = exame.BDCODCOL) "
           "left join TUF UF on (UF.BDCODUF = exame.BDCODUF) "
           "left join KRH_BASE_TMEDICOS MED on (MED.BDCODMED = exame.BDCODMED) where upper(EMP.BDKALVO) = 'TRUE'" +
           StatusOnde(prFiltro) + " order by exame.BDCODEMP, exame.BDCODCOL, exame.BDCODIGO";
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ExameToxicologico::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},    {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDKALVOCOL", "funcionarioContribuinteId"}, {"BDCODIGO", "vLancamentoId"},
            {"BDIDKALVO", "lancamentoId"},     {"BDTIPOEXAME", "tipo"},
            {"BDPENDENTEEXAME", "pendente"},   {"BDRECUSAEXAME", "recusa"},
            {"BDCODEXAME", "codigoExameMedico"}, {"BDDTEXAME", "dataExame"},
            {"BDCNPJ", "cnpjLaboratorio"},     {"BDCRM", "crm"},
            {"BDSIGLAUF", "uf"},               {"BDCODMED", "vMedicoId"},
            {"BDIDMEDKALVO", "medicoId"}};
}

TDAOFactory& TClassKalvoSocial_ExameToxicologico::GetMgrRegistros() { return *FDAOExameTox; }

// Matches the null ids of the initial export by clearing the exam's stored web id too. The
// statement is only queued here, keyed by company, employee and exam of the current row, so the
// DAO must still stand on that row.
void TClassKalvoSocial_ExameToxicologico::OnBeforeExecuteGravacaoRegistro() {
    if (!FDadosIniciais) return;
    FListaGravaCadastro.push_back("update KRH_EMP_TCOL_EXAME_TOX set BDIDKALVO = null where BDCODEMP = " +
                                  IntToStr(Inteiro("BDCODEMP")) + " and BDCODCOL = " + IntToStr(Inteiro("BDCODCOL")) +
                                  " and BDCODIGO = " + IntToStr(Inteiro("BDCODIGO")) + ";");
}

std::string TClassKalvoSocial_ExameToxicologico::GetChaveIndArq() {
    return "EXATOX." + Texto("BDCODEMP") + "." + Texto("BDCODCOL") + "." + Texto("BDCODIGO");
}

bool TClassKalvoSocial_ExameToxicologico::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                                     std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave == "pendente" || prChave == "recusa") {
        // Only "true", in any case and with blanks around it, becomes "1"; every other text, empty
        // included, becomes "0".
        prTexto = UpperCase(Trim(prTexto)) == "TRUE" ? "1" : "0";
        return true;
    }
    if (prChave != "tipo") return false;
    // Decides from the row's column, not from the text passed in. A null type counts as 0 and so
    // gives "Admissao", as does 2; 4 gives "Periodico", and any other number, such as 1 or 3,
    // "Demissao".
    const int tipo = Inteiro("BDTIPOEXAME");
    prTexto = tipo == 0 || tipo == 2 ? "Admissao" : tipo == 4 ? "Periodico" : "Demissao";
    return true;
}

// ---- allocation history

TClassKalvoSocial_DadoTomador::TClassKalvoSocial_DadoTomador(TComponent* AOwner)
    : TClassKalvoSocial_Status(AOwner, kCodigoTipo, "Histórico de alocação", "json_dado_tomador.php"),
      FDAOHistAloc(TPrepFNMGR::CreateMgr(this, false, false)) {}

std::string TClassKalvoSocial_DadoTomador::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FiltroEmpresa("PREP.BDCODEMP");
    // An empty employee edit adds no condition and no highest code is looked up, so the whole
    // history of the chosen companies is selected.
    if (!f.empty() && CodigoColaborador && CodigoColaborador->ValorInformado())
        f += " and PREP.BDCODCOL = " + IntToStr(CodigoColaborador->ValorInteger());
    return f;
}

// One row per history entry, told apart by BDORDEM within the employee. As in the other kinds, the
// employee's web id is null in the initial export.
std::string TClassKalvoSocial_DadoTomador::GetSQLDados(const std::string& prFiltro) const {
    return "select PREP.BDCODEMP, coalesce(EMP.BDCODWEB, PREP.BDCODEMP) BDCODEMPKALVO, PREP.BDCODCOL, " +
           std::string(FDadosIniciais ? "cast(null as integer)" : "COL.BDIDKALVO") +
           " BDIDKALVO, PREP.BDORDEM, PREP.BDDATAENTRADA, PREP.BDCODTPCC, PREP.BDTIPO, PREP.BDQTDTEMPO "
           "from KRHF_EMP_TPREPFN PREP join TEMPRESAS EMP on (EMP.BDCODEMP = PREP.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = PREP.BDCODEMP and COL.BDCODCOL = PREP.BDCODCOL) "
           "where upper(EMP.BDKALVO) = 'TRUE'" +
           StatusOnde(prFiltro) + " order by PREP.BDCODEMP, PREP.BDCODCOL, PREP.BDORDEM";
}

TClientDataSet& TClassKalvoSocial_DadoTomador::AbreRegistros() {
    // many rows come only with the initial export: lists of 20 then, one body per row otherwise
    SetGerarComoLista(FDadosIniciais);
    // Set on each opening, together with the list mode, so an object used first for the initial
    // export goes back to single bodies afterwards.
    FAgrupadorJSONs = FDadosIniciais ? 20 : 0;
    const std::string sql = GetSQLDados(GetFiltroSelecao());
    // The text is saved before the query runs, so it can be read even when opening fails.
    SalvaTextoArquivoProjeto("HistAlocKalvoSocial.sql", sql);
    FDAOHistAloc->CommandText(sql, 0);
    return *FDAOHistAloc->GetInstanceFactory();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_DadoTomador::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},  {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDKALVO", "funcionarioContribuinteId"}, {"BDORDEM", "vLancamentoId"},
            {"BDDATAENTRADA", "competencia"}, {"BDCODTPCC", "centroCustoId"},
            {"BDTIPO", "tipo"},              {"BDQTDTEMPO", "valor"}};
}

TDAOFactory& TClassKalvoSocial_DadoTomador::GetMgrRegistros() { return *FDAOHistAloc; }

std::string TClassKalvoSocial_DadoTomador::GetChaveIndArq() {
    // Lists mix rows of several employees, so the initial key names only the company: rows of
    // company 3 share "HISTALOC.3.%.%". Otherwise each entry has its own, such as
    // "HISTALOC.3.40.2".
    if (FDadosIniciais) return "HISTALOC." + Texto("BDCODEMP") + ".%.%";
    return "HISTALOC." + Texto("BDCODEMP") + "." + Texto("BDCODCOL") + "." + Texto("BDORDEM");
}

// ---- images

TClassKalvoSocial_Imagens::TClassKalvoSocial_Imagens(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kStatusImagemSemTipo, "Imagens", "json_imagens.php") {}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_Imagens::GetCamposJSON() const {
    std::vector<TCampoJSON> r = {{"BDCODEMPKALVO", "empresaId"},
                                 {"BDIDKALVO", "funcionarioContribuinteId"},
                                 {"BDCODCOL", "vFuncionarioContribuinteId"},
                                 {"BDCONTRCOL", "tipo"}};
    // The image columns are listed like ordinary fields; NotifyEventKalvoSocialItem replaces their
    // raw bytes with base64 text.
    for (const TImagemKalvo& i : kImagensKalvo) r.push_back({i.Coluna, i.Chave});
    return r;
}

// These keys have no column behind them; NotifyEventKalvoSocialOutros supplies their values.
std::vector<std::string> TClassKalvoSocial_Imagens::GetCamposOutros() const {
    std::vector<std::string> r;
    for (const TImagemKalvo& i : kImagensKalvo) r.push_back(i.ChaveNome);
    return r;
}

// Accepts the image key or its file-name key, "foto" or "fotoNome". With installation 12, company
// 3, employee 40 and web id 915 the photo is named "COL_000012_000003_000040_000915.jpg". An
// unknown key gives an empty name.
std::string TClassKalvoSocial_Imagens::GetNomeArqImagem(const std::string& prChave) {
    TDAOFactory& m = GetMgrRegistros();
    for (const TImagemKalvo& i : kImagensKalvo) {
        if (prChave != i.Chave && prChave != i.ChaveNome) continue;
        TField* f = m.FindField(i.Coluna);
        // Without image bytes there is no file to name, so the name stays empty even though the
        // numbers are known.
        if (!f || f->IsNull()) return "";
        auto num = [&](const char* c) {
            TField* x = m.FindField(c);
            // A null or absent number is written as 000000, so the name keeps its shape: an
            // employee without a web id gets a name ending in "_000000.jpg".
            return StatusSeisDigitos(x && !x->IsNull() ? x->AsLargeInt() : 0);
        };
        return i.Prefixo + StatusSeisDigitos(WP_PERSONALIZACAO_CODIGO) + "_" + num("BDCODEMP") + "_" + num("BDCODCOL") + "_" +
               num("BDIDKALVO") + ".jpg";
    }
    return "";
}

bool TClassKalvoSocial_Imagens::NotifyEventKalvoSocialItem(const std::string& prColuna, const std::string&,
                                                           std::string& prTexto, TTypeNotifyKalvoSocial) {
    for (const TImagemKalvo& i : kImagensKalvo) {
        // Compares the column, not the JSON key; ids and type match no row of the table and fall
        // through to false with their text unchanged.
        if (prColuna != i.Coluna) continue;
        TField* f = GetMgrRegistros().FindField(i.Coluna);
        // An absent image yields the word null instead of an empty string.
        prTexto = f && !f->IsNull() ? StatusBase64(f->AsString()) : "null";
        return true;
    }
    return false;
}

bool TClassKalvoSocial_Imagens::NotifyEventKalvoSocialOutros(const std::string& prChave, std::string& prTexto,
                                                             TTypeNotifyKalvoSocial) {
    // Answers true for every key, so an image that is absent sends an empty name instead of
    // leaving the text as it came.
    prTexto = GetNomeArqImagem(prChave);
    return true;
}

TClassKalvoSocial_Imagens_Col::TClassKalvoSocial_Imagens_Col(TComponent* AOwner)
    : TClassKalvoSocial_Imagens(AOwner), FDAOColCon(TRH_COLCONMGR::CreateMgr(this, false, false)) {}

// The highest code is taken only among rows of the kind served, with a null BDCONTRCOL counted as
// 0. FiltroColCon has to be set before the first lookup: the remembered code does not follow a
// later change without Clear.
int TClassKalvoSocial_Imagens_Col::GetCodColAtu() {
    if (!CodigoColaborador) return 0;
    if (CodigoColaborador->ValorInformado()) return FCodColAtu = CodigoColaborador->ValorInteger();
    if (FCodColAtu == 0)
        FCodColAtu = LeCodigoMaximo("select MAX(BDCODCOL) BDCODCOL from KRH_EMP_TCOLCON where BDCODEMP = " +
                                   IntToStr(StatusEdit(FCodEmp)) +
                                   " and COALESCE(BDCONTRCOL,0) = " + IntToStr(StrToIntDef(FiltroColCon, 0)),
                               "BDCODCOL");
    return FCodColAtu;
}

std::string TClassKalvoSocial_Imagens_Col::GetWhere() {
    std::string w;
    if (FCodEmp) {
        const std::string c = FCodEmp->GetSQLMultiSelectString("BDCODEMP");
        if (!c.empty()) {
            w = " where " + c;
            // As in the cadastral qualification, a bound employee edit always narrows to one
            // employee, typed, remembered or highest.
            if (CodigoColaborador) w += " and BDCODCOL = " + IntToStr(GetCodColAtu());
        }
        // With no company chosen the result is a single space, so the rows are limited only by the
        // conditions inside the query.
        w += " ";
    } else if (!FFiltroSQL.empty()) {
        w = " where " + FFiltroSQL + " ";
    }
    return w;
}

// The inner SELECT is wrapped as IMG so that prWhere can name BDCODEMP or BDCODCOL without an
// alias, although several joined tables have them. The kind comes from the employee row, then the
// image row, then 0; a filter that is not a number also becomes 0.
std::string Tjson_Imagens_php::GetSQLDados(const std::string& prFiltroColCon, const std::string& prWhere) {
    return "select * from (select I.BDCODEMP, coalesce(EMP.BDCODWEB, I.BDCODEMP) BDCODEMPKALVO, I.BDCODCOL, "
           "coalesce(COL.BDCONTRCOL, I.BDCONTRCOL, 0) BDCONTRCOL, COL.BDIDKALVO, I.BDFOTOCOL_IMG, I.BDCPF_IMG, "
           "I.BDRG_IMG, I.BDTITELEITOR_IMG, I.BDPIS_IMG, I.BDCTPS_IMG, I.BDCNH_IMG "
           "from KRH_EMP_TCOLCON_IMG I join TEMPRESAS EMP on (EMP.BDCODEMP = I.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = I.BDCODEMP and COL.BDCODCOL = I.BDCODCOL) "
           "where upper(EMP.BDKALVO) = 'TRUE' and coalesce(COL.BDCONTRCOL, I.BDCONTRCOL, 0) = " +
           IntToStr(StrToIntDef(prFiltroColCon, 0)) + ") IMG" + prWhere + " order by BDCODEMP, BDCODCOL";
}

// The kind goes into the inner query and the edits' condition into the outer one, so both limits
// apply together.
TClientDataSet& TClassKalvoSocial_Imagens_Col::AbreRegistros() {
    const std::string sql = Tjson_Imagens_php::GetSQLDados(FiltroColCon, GetWhere());
    SalvaTextoArquivoProjeto("ColConKalvoSocial_img.sql", sql);
    FDAOColCon->CommandText(sql, 0);
    return *FDAOColCon->GetInstanceFactory();
}

TDAOFactory& TClassKalvoSocial_Imagens_Col::GetMgrRegistros() { return *FDAOColCon; }

std::string TClassKalvoSocial_Imagens_Col::GetChaveIndArq() {
    TField* t = FDAOColCon->FindField("BDCONTRCOL");
    // A positive BDCONTRCOL gives "CONTR."; null, 0 or an absent column gives "COL.".
    const std::string prefixo = t && !t->IsNull() && t->AsInteger() > 0 ? "CONTR." : "COL.";
    TField* id = FDAOColCon->FindField("BDIDKALVO");
    const std::string emp = FDAOColCon->FN("BDCODEMP").AsString(), col = FDAOColCon->FN("BDCODCOL").AsString();
    // In the initial export, or when the query has no web id column, "%" stands for the id, as in
    // "COL.3.%.40". Otherwise a null id leaves the part empty: "COL.3..40".
    if (FDadosIniciais || !id) return prefixo + emp + ".%." + col;
    return prefixo + emp + "." + (id->IsNull() ? std::string() : id->AsString()) + "." + col;
}

}  // namespace ondrel
