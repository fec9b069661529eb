/*
 * Builds the uploads of intermittent-work convocations and of the pay-sheet entries tied to them.
 * Each upload turns its edits into a filter, puts it into the SELECT of its Tjson struct and maps
 * the resulting columns to JSON keys. When a manager has no company edit, the filter text set by
 * hand is used instead. Codes left blank in an edit are looked up as the highest one stored and
 * remembered in the object. Convocations also have keys computed outside the column map, among
 * them the list of working days, which is read once per contract.
 */
#include "web/uClassKalvoSocial_Intermitente.h"

#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uKRH_BASE_TPLA_TCONTRATODBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTE_QHDIASDBMGR.h"

namespace ondrel {

namespace {

// A missing column and a null both give an empty text, so keys can be put together without checks.
std::string IntermCampo(TDAOFactory& prMgr, const char* prCampo) {
    TField* f = prMgr.FindField(prCampo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// A null edit counts as not filled in, so forms may leave out edits they do not have.
bool IntermInformado(const TEdit_Codigo_Search* prEdit) { return prEdit && prEdit->ValorInformado(); }

// An edit's code as the number it is.
std::string IntermCodigo(const TEdit_Codigo_Search* prEdit) { return IntToStr(prEdit ? prEdit->ValorInteger() : 0); }

// prBase must already hold a "where". The parentheses keep an "or" in the filter from escaping the
// conditions before it; a blank filter adds nothing.
std::string IntermOnde(const std::string& prBase, const std::string& prFiltro) {
    return prBase + (Trim(prFiltro).empty() ? "" : " and (" + prFiltro + ")");
}

// The highest code of prSQL's single column, 0 without rows.
int IntermMax(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    if (q->IsEmpty()) return 0;
    TField& f = q->GetInstanceFactory()->Fields(0);
    // A max() without grouping returns one row even when nothing matches, and its value is then
    // null; this check turns that into 0.
    return f.IsNull() ? 0 : f.AsInteger();
}

}  // namespace

// The company join is an inner one and limits the rows to companies enabled for the web. The
// employee and acceptance joins are left joins, so a convocation not yet accepted still comes out,
// with null acceptance columns; one with two acceptance rows comes out twice unless the filter
// picks one.
std::string Tjson_Contrato_Intermitente_php::GetSQLDados(int prCliente, bool prDadosIniciais, bool prSomenteLeitura,
                                                         const std::string& prFiltro) {
    std::string onde = " where upper(trim(EMP.BDKALVO)) = 'TRUE'";
    // Read-only mode keeps just the convocations that already have a web id.
    if (prSomenteLeitura) onde += " and coalesce(INTER.BDIDKALVO, 0) > 0";
    // For initial data the web id is sent as a typed null. The column must still exist under the
    // same name, since the field lists refer to it.
    return "select INTER.BDCODEMP, INTER.BDCODCOL, INTER.BDCODCONTTI, " +
           std::string(prDadosIniciais ? "cast(null as integer) BDIDKALVO" : "INTER.BDIDKALVO") +
           ", coalesce(EMP.BDCODWEB, INTER.BDCODEMP) BDCODEMPKALVO, COL.BDIDKALVO BDIDKALVOCOL, "
           "INTER.BDCOMUNICCONVTI, ACEI.BDDATAACEITETI, ACEI.BDHORAACEITETI, ACEI.BDMOTIVORECUSATI, "
           "INTER.BDDATAINISERVTI, INTER.BDDATAFIMSERVTI, INTER.BDDATAPAGTI, INTER.BDLOCALTI, INTER.BDCEPTI, "
           "INTER.BDLOGRTI, INTER.BDENDTI, INTER.BDNUMENDTI, INTER.BDCOMPLTI, INTER.BDBAITI, INTER.BDCODCID, "
           "INTER.BDDATACONVTI, INTER.BDHORACONVTI, " +
           IntToStr(prCliente) +
           " BDCODPERSONALIZACAO from KRH_EMP_TINTERMITENTE INTER "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = INTER.BDCODEMP) "
           "left join KRH_EMP_TCOLCON COL on (COL.BDCODEMP = INTER.BDCODEMP and COL.BDCODCOL = INTER.BDCODCOL) "
           "left join KRH_EMP_TINTERMITENTE_ACEI ACEI on (ACEI.BDCODEMP = INTER.BDCODEMP and ACEI.BDCODCOL = "
           "INTER.BDCODCOL and ACEI.BDCODCONTTI = INTER.BDCODCONTTI)" +
           IntermOnde(onde, prFiltro) + " order by INTER.BDCODEMP, INTER.BDCODCOL, INTER.BDCODCONTTI";
}

// Starts from the pay sheet and reaches the convocation just for its web id. The left join keeps
// entries without a convocation, and their BDIDKALVO is null.
std::string Tjson_Lancamento_Intermitente_php::GetSQLDados(int prCliente, bool prDadosIniciais, bool prSomenteLeitura,
                                                           const std::string& prFiltro) {
    std::string onde = " where upper(trim(EMP.BDKALVO)) = 'TRUE'";
    // This condition on the joined table also removes entries that have no convocation, since
    // their null id becomes 0.
    if (prSomenteLeitura) onde += " and coalesce(INTER.BDIDKALVO, 0) > 0";
    // The alias BDCOMPETENCIA is the name used by both field lists; renaming it here means
    // renaming it there.
    return "select PLA.BDCODEMP, coalesce(EMP.BDCODWEB, PLA.BDCODEMP) BDCODEMPKALVO, PLA.BDCODVER, PLA.BDCOMPLANC "
           "BDCOMPETENCIA, PLA.BDCODCOL, PLA.BDREFERENCIA, PLA.BDVALOR, PLA.BDCODCONTTI, " +
           std::string(prDadosIniciais ? "cast(null as integer) BDIDKALVO" : "INTER.BDIDKALVO") + ", " +
           IntToStr(prCliente) +
           " BDCODPERSONALIZACAO from KRH_BASE_TPLA_TCONTRATO PLA "
           "join TEMPRESAS EMP on (EMP.BDCODEMP = PLA.BDCODEMP) "
           "left join KRH_EMP_TINTERMITENTE INTER on (INTER.BDCODEMP = PLA.BDCODEMP and INTER.BDCODCOL = "
           "PLA.BDCODCOL and INTER.BDCODCONTTI = PLA.BDCODCONTTI)" +
           IntermOnde(onde, prFiltro) + " order by PLA.BDCODEMP, PLA.BDCODCOL, PLA.BDCODCONTTI, PLA.BDCODVER";
}

// ---- convocations

TClassKalvoSocial_ContratoIntermitente::TClassKalvoSocial_ContratoIntermitente(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Contrato intermitente", "json_contrato_intermitente.php"),
      FDAOContrato(TKRH_EMP_TINTERMITENTEMGR::CreateMgr(this, false)),
      FDAODatas(TKRH_EMP_TINTERMITENTE_QHDIASMGR::CreateMgr(this, false)) {}

// A code typed in the edit wins and is remembered. With the edit blank, the highest acceptance of
// the contract is looked up once and kept; a result of 0 is not kept as an answer, so the next
// call asks again. Without the edit the result is 0 and no query runs.
int TClassKalvoSocial_ContratoIntermitente::GetCodAceiteAtu() {
    if (!CodigoAceite) return 0;
    if (CodigoAceite->ValorInformado()) {
        FCodAceiteAtu = CodigoAceite->ValorInteger();
    } else if (FCodAceiteAtu == 0) {
        FCodAceiteAtu = IntermMax("select max(BDCODACEITETI) BDCODACEITETI from KRH_EMP_TINTERMITENTE_ACEI where "
                                  "BDCODEMP = " +
                                  IntermCodigo(FCodEmp) + " and BDCODCOL = " + IntermCodigo(CodigoColaborador) +
                                  " and BDCODCONTTI = " + IntermCodigo(CodigoContrato));
    }
    return FCodAceiteAtu;
}

// The conditions are nested: a contract counts only with an employee, and an acceptance only with
// a contract, because the lower codes mean nothing without the upper ones. Employee 12 and
// contract 3 add " and INTER.BDCODCOL = 12 and INTER.BDCODCONTTI = 3" to the company condition.
std::string TClassKalvoSocial_ContratoIntermitente::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FCodEmp->GetSQLMultiSelectString("INTER.BDCODEMP");
    if (f.empty()) return "";
    if (IntermInformado(CodigoColaborador)) {
        f += " and INTER.BDCODCOL = " + IntermCodigo(CodigoColaborador);
        if (IntermInformado(CodigoContrato)) {
            f += " and INTER.BDCODCONTTI = " + IntermCodigo(CodigoContrato);
            if (CodigoAceite) f += " and ACEI.BDCODACEITETI = " + IntToStr(GetCodAceiteAtu());
        }
    }
    return f;
}

// The cast is needed because building the filter may store the acceptance code found in
// FCodAceiteAtu, while this override is const. The object itself must therefore not be declared
// const.
std::string TClassKalvoSocial_ContratoIntermitente::GetSQLEndpoint() const {
    auto* self = const_cast<TClassKalvoSocial_ContratoIntermitente*>(this);
    return Tjson_Contrato_Intermitente_php::GetSQLDados(WP_PERSONALIZACAO_CODIGO, FDadosIniciais, FSomenteLeitura,
                                                        self->GetFiltroSelecao());
}

// The names on the left must match the columns and aliases of Tjson_Contrato_Intermitente_php. The
// keys tipoHorarioContrato, data, hora and datasAlternadas are not listed because the two notify
// methods below compute them.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ContratoIntermitente::GetCamposJSON() const {
    return {{"BDIDKALVO", "contratoIntermitenteId"},
            {"BDCODCONTTI", "vContratoIntermitenteId"},
            {"BDCODEMPKALVO", "empresaId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDIDKALVOCOL", "funcionarioContribuinteId"},
            {"BDCOMUNICCONVTI", "meioComunicacao"},
            {"BDDATAACEITETI", "dataAceite"},
            {"BDHORAACEITETI", "horaAceite"},
            {"BDMOTIVORECUSATI", "motivoRecusa"},
            {"BDDATAINISERVTI", "dataInicial"},
            {"BDDATAFIMSERVTI", "dataFinal"},
            {"BDDATAPAGTI", "dataPrevistaPag"},
            {"BDLOCALTI", "local"},
            {"BDCEPTI", "cep"},
            {"BDLOGRTI", "logradouroId"},
            {"BDENDTI", "endereco"},
            {"BDNUMENDTI", "numero"},
            {"BDCOMPLTI", "complemento"},
            {"BDBAITI", "bairro"},
            {"BDCODCID", "cidadeId"},
            {"BDCODPERSONALIZACAO", "clienteId"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ContratoIntermitente::GetCamposExclusao() const {
    return {{"BDCODPERSONALIZACAO", "clienteId"},
            {"BDCODEMP", "empresaId"},
            {"BDIDKALVO", "contratoIntermitenteId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDCODCONTTI", "vContratoIntermitenteId"}};
}

TDAOFactory& TClassKalvoSocial_ContratoIntermitente::GetMgrRegistros() { return *FDAOContrato; }

// Company 5, employee 12 and contract 3 give INTER.5.12.3.
std::string TClassKalvoSocial_ContratoIntermitente::GetChaveIndArq() {
    return "INTER." + IntermCampo(*FDAOContrato, "BDCODEMP") + "." + IntermCampo(*FDAOContrato, "BDCODCOL") + "." +
           IntermCampo(*FDAOContrato, "BDCODCONTTI");
}

// Returns the working days of the current convocation as dd/mm/yyyy texts. The reference points to
// the member list, which changes as soon as the method is called on a row of another contract.
const std::vector<std::string>& TClassKalvoSocial_ContratoIntermitente::Dias() {
    const int emp = StrToIntDef(IntermCampo(*FDAOContrato, "BDCODEMP"), 0);
    const int col = StrToIntDef(IntermCampo(*FDAOContrato, "BDCODCOL"), 0);
    const int con = StrToIntDef(IntermCampo(*FDAOContrato, "BDCODCONTTI"), 0);
    const std::string chave = IntToStr(emp) + "." + IntToStr(col) + "." + IntToStr(con);
    // Both tipoHorarioContrato and datasAlternadas ask for the days of the same row, and this
    // check spares the second query. An empty list is remembered too, so a contract without days
    // is not queried again.
    if (chave == FChaveDias) return FDias;
    FChaveDias = chave;
    FDias.clear();
    FDAODatas->Select_Envi_KalvoSocial(emp, col, con);
    for (FDAODatas->First(); !FDAODatas->Eof(); FDAODatas->Next()) {
        TField& d = FDAODatas->FieldByName("BDDATADTI");
        if (!d.IsNull()) FDias.push_back(FormatDateTime("dd/mm/yyyy", d.AsDateTime()));
    }
    return FDias;
}

// Supplies the single-value keys that are not plain columns; false means the key is not handled
// here.
bool TClassKalvoSocial_ContratoIntermitente::NotifyEventKalvoSocialOutros(const std::string& prChave,
                                                                          std::string& prTexto,
                                                                          TTypeNotifyKalvoSocial) {
    if (prChave == "tipoHorarioContrato") {
        // "1" means the convocation has at least one day listed, "0" that it has none. It comes
        // from the same list as datasAlternadas, so the two keys agree.
        prTexto = Dias().empty() ? "0" : "1";
        return true;
    }
    if (prChave == "data") {
        TField* f = FDAOContrato->FindField("BDDATACONVTI");
        prTexto = f && !f->IsNull() ? FormatDateTime("dd/mm/yyyy", f->AsDateTime()) : "";
        return true;
    }
    if (prChave == "hora") {
        TField* f = FDAOContrato->FindField("BDHORACONVTI");
        // In these format strings "nn" stands for minutes, as "mm" is the month.
        prTexto = f && !f->IsNull() ? FormatDateTime("hh:nn:ss", f->AsDateTime()) : "";
        return true;
    }
    return false;
}

// Gives a finished JSON value instead of a text: two days yield ["05/03/2024","07/03/2024"] and no
// days yield [].
bool TClassKalvoSocial_ContratoIntermitente::NotifyEventKalvoSocialOutrosValue(const std::string& prChave,
                                                                               std::string& prJSON,
                                                                               TTypeNotifyKalvoSocial) {
    if (prChave != "datasAlternadas") return false;
    prJSON = nlohmann::json(Dias()).dump();
    return true;
}

// ---- pay sheet

TClassKalvoSocial_LancamentoIntermitente::TClassKalvoSocial_LancamentoIntermitente(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, kCodigoTipo, "Planilha intermitente", "json_lancamento_intermitente.php"),
      FLancamentoVerbasContratoDAO(TKRH_BASE_TPLA_TCONTRATOMGR::CreateMgr(this, false)) {}

// Works like GetCodAceiteAtu, for the contract: the edit's code wins, otherwise the highest one
// found is kept, and 0 is looked up again.
int TClassKalvoSocial_LancamentoIntermitente::GetCodContratoAtu() {
    if (!CodigoContrato) return 0;
    if (CodigoContrato->ValorInformado()) {
        FCodContratoAtu = CodigoContrato->ValorInteger();
    } else if (FCodContratoAtu == 0) {
        // The search covers the company, employee and BDCODVER of the edits with no condition on
        // the month, so the highest contract may come from any month. A null edit is written as 0.
        FCodContratoAtu = IntermMax("select max(BDCODCONTTI) BDCODCONTTI from KRH_BASE_TPLA_TCONTRATO where BDCODEMP = " +
                                    IntermCodigo(FCodEmp) + " and BDCODCOL = " + IntermCodigo(CodigoColaborador) +
                                    " and BDCODVER = " + IntermCodigo(CodigoVerba));
    }
    return FCodContratoAtu;
}

// Nested like the convocation filter, but with BDCODVER between employee and contract. Employee 12
// and code 101 add " and PLA.BDCODCOL = 12 and PLA.BDCODVER = 101"; the contract is added after
// them when its edit exists, even if left blank.
std::string TClassKalvoSocial_LancamentoIntermitente::GetFiltroSelecao() {
    if (!FCodEmp) return FFiltroSQL;
    std::string f = FCodEmp->GetSQLMultiSelectString("PLA.BDCODEMP");
    if (f.empty()) return "";
    if (IntermInformado(CodigoColaborador)) {
        f += " and PLA.BDCODCOL = " + IntermCodigo(CodigoColaborador);
        if (IntermInformado(CodigoVerba)) {
            f += " and PLA.BDCODVER = " + IntermCodigo(CodigoVerba);
            if (CodigoContrato) f += " and PLA.BDCODCONTTI = " + IntToStr(GetCodContratoAtu());
        }
    }
    return f;
}

// The cast serves the same purpose as in the convocation upload: the filter may store the contract
// found in FCodContratoAtu.
std::string TClassKalvoSocial_LancamentoIntermitente::GetSQLEndpoint() const {
    auto* self = const_cast<TClassKalvoSocial_LancamentoIntermitente*>(this);
    return Tjson_Lancamento_Intermitente_php::GetSQLDados(WP_PERSONALIZACAO_CODIGO, FDadosIniciais, FSomenteLeitura,
                                                          self->GetFiltroSelecao());
}

// The contratoIntermitenteId is the convocation's web id, not the contract code of the sheet; it
// is null for initial data and for entries without a convocation.
std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_LancamentoIntermitente::GetCamposJSON() const {
    return {{"BDCODEMPKALVO", "empresaId"},        {"BDCODVER", "verbaId"},
            {"BDCOMPETENCIA", "competencia"},      {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDREFERENCIA", "referencia"},        {"BDVALOR", "valor"},
            {"BDIDKALVO", "contratoIntermitenteId"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_LancamentoIntermitente::GetCamposExclusao() const {
    return {{"BDCODEMP", "empresaId"},
            {"BDCODPERSONALIZACAO", "clienteId"},
            {"BDCODVER", "verbaId"},
            {"BDCOMPETENCIA", "competencia"},
            {"BDCODCOL", "vFuncionarioContribuinteId"}};
}

TDAOFactory& TClassKalvoSocial_LancamentoIntermitente::GetMgrRegistros() { return *FLancamentoVerbasContratoDAO; }

// The parts are company, employee, BDCODVER and contract, in that order: PLANINT.5.12.101.3. The
// SELECT sorts by contract before BDCODVER, so the two orders differ.
std::string TClassKalvoSocial_LancamentoIntermitente::GetChaveIndArq() {
    TDAOFactory& m = *FLancamentoVerbasContratoDAO;
    return "PLANINT." + IntermCampo(m, "BDCODEMP") + "." + IntermCampo(m, "BDCODCOL") + "." + IntermCampo(m, "BDCODVER") +
           "." + IntermCampo(m, "BDCODCONTTI");
}

}  // namespace ondrel
