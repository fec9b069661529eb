/*
 * Turns database rows into the JSON documents that the Sólides client posts. For each row, the
 * record kind's DefineRegistroUnico starts a new document, reads the columns and adds the pairs;
 * CriaJSON then gives the text and drops the document, so the two calls go together. Members such
 * as FExterno_id keep the last row's values after that. The column helpers treat a column the
 * query lacks like a null one, so a narrower query gives emptier documents instead of an error.
 * Values go out as JSON strings, numbers and flags included.
 */
#include "exports/partners/uUtil_Solides_ClassesJSON.h"

#include <nlohmann/json.hpp>

#include "exports/partners/uUtil_Solides.h"
#include "framework/SysUtils.h"
#include "framework/uCNPJ_CPF_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"

namespace ondrel {

// ordered_json keeps the pairs in the order AddPair first adds them; the plain json type would
// sort them by name.
struct TSolidesJSONObjeto {
    nlohmann::ordered_json Obj = nlohmann::ordered_json::object();
};

namespace {

// A column as text; empty when the row has no such column or it is null.
std::string TextoSolides(TDAOFactory* d, const char* c) {
    TField* f = d->FindField(c);
    return (!f || f->IsNull()) ? std::string() : f->AsString();
}

// Lets callers tell null from an empty text where they send a space or leave the pair out.
bool NuloSolides(TDAOFactory* d, const char* c) {
    TField* f = d->FindField(c);
    return !f || f->IsNull();
}

// prPadrao also stands in for text that is not an integer. Its default of -1 lies outside the code
// tables used below, so a missing code takes their fallback value.
int InteiroSolides(TDAOFactory* d, const char* c, int prPadrao = -1) {
    TField* f = d->FindField(c);
    if (!f || f->IsNull()) return prPadrao;
    return StrToIntDef(Trim(f->AsString()), prPadrao);
}

// Gives an empty text for null; callers that send another filler test NuloSolides first.
std::string DataSolides(TDAOFactory* d, const char* c) {
    TField* f = d->FindField(c);
    return (!f || f->IsNull()) ? std::string() : TUtilSolides::FormataDataSolides(f->AsDateTime());
}

// Digits only, so the idNumber of an employee and of that employee's occurrences agree however
// BDCPFCOL is punctuated.
std::string CpfSolides(TDAOFactory* d) { return TString_QEV::GetRetornaSoNumeros(TextoSolides(d, "BDCPFCOL")); }

}  // namespace

TSolidesJSON::TSolidesJSON() = default;
// Defined here because deleting the object held by FJSON needs the complete TSolidesJSONObjeto.
TSolidesJSON::~TSolidesJSON() = default;

// Replaces any document begun but not yet taken by CriaJSON, so one row's pairs do not leak into
// the next.
void TSolidesJSON::NovoJSON() { FJSON = std::make_unique<TSolidesJSONObjeto>(); }

// Adds no pair: CriaJSON straight after it gives "{}".
void TSolidesJSON::DefineRegistroUnico(TDAOFactory* /*prDao*/) { NovoJSON(); }

// A repeated name overwrites the earlier value and keeps its place.
void TSolidesJSON::AddPair(const std::string& prNome, const std::string& prValor) {
    if (!FJSON) NovoJSON();
    FJSON->Obj[prNome] = prValor;
}

// Ends the document: a second call without new pairs gives "{}".
std::string TSolidesJSON::CriaJSON() {
    if (!FJSON) NovoJSON();
    // Compact output with accents left as UTF-8. The replace handler puts the Unicode replacement
    // character where bytes are not valid UTF-8; the default handler would raise.
    std::string s = FJSON->Obj.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    FJSON.reset();
    // Puts each further pair on its own line: {"a":"1","b":"2"} breaks before "b".
    return StringReplace(s, ",\"", ",\r\n\"", rfReplaceAll);
}

// piso_salarial and atividade have no column behind them and go out empty.
void TSolidesCargos::DefineRegistroUnico(TDAOFactory* d) {
    NovoJSON();
    FExterno_id = TextoSolides(d, "BDCODTFUC");
    FNome = TextoSolides(d, "BDDESCTFUC");
    FCbo = TextoSolides(d, "BDCODCBO");
    FDescricao = TextoSolides(d, "BDDESCCBO");
    AddPair("externo_id", FExterno_id);
    AddPair("nome", FNome);
    AddPair("piso_salarial", "");
    AddPair("cbo", FCbo);
    AddPair("descricao", FDescricao);
    AddPair("atividade", "");
}

// externo_id is BDCODTPCC, the value that TSolidesColaboradores sends as departamentId.
void TSolidesDepartamentos::DefineRegistroUnico(TDAOFactory* d) {
    NovoJSON();
    FExterno_id = TextoSolides(d, "BDCODTPCC");
    FName = TextoSolides(d, "BDNOMCTA");
    AddPair("externo_id", FExterno_id);
    AddPair("name", FName);
}

// Takes its code from BDCODTPCC as the departments do, but employees refer to it through unityId.
// The name is BDNOMETOM, or BDNOMCTA when that is blank.
void TSolidesUnidades::DefineRegistroUnico(TDAOFactory* d) {
    NovoJSON();
    FExterno_id = TextoSolides(d, "BDCODTPCC");
    const std::string tom = TextoSolides(d, "BDNOMETOM");
    FName = Trim(tom).empty() ? TextoSolides(d, "BDNOMCTA") : tom;
    AddPair("externo_id", FExterno_id);
    AddPair("name", FName);
}

// Codes are translated into texts first, then the pairs are added. Null dates differ by pair:
// birthDate, dateDismissal and data_expedicao send a space, dateAdmission and dateContract an
// empty text, and contractExpirationDate is left out.
void TSolidesColaboradores::DefineRegistroUnico(TDAOFactory* d) {
    NovoJSON();
    FExterno_id = TextoSolides(d, "BDCODCOL");
    FName = TextoSolides(d, "BDNOMCOL");
    FBirthDate = NuloSolides(d, "BDDATANASCCOL") ? std::string(" ") : DataSolides(d, "BDDATANASCCOL");
    // Indexed by the code from 0: 1 gives "Casado", and a code outside 0 to 4 sends "Outro".
    static const char* const estadoCivil[] = {"Solteiro", "Casado", "Divorciado", "Viúvo", "Separado"};
    // The range test at the education pair must follow this table's 13 entries; a code outside 0
    // to 12 sends an empty text.
    static const char* const instrucao[] = {"Analfabeto", "Quinto Ano Incompleto", "Quinto Ano Completo",
                                            "Fundamental Incompleto", "Fundamental Completo", "Médio Incompleto",
                                            "Médio Completo", "Superior Incompleto", "Superior Completo", "Mestrado",
                                            "Doutorado", "Pós Graduação", "Pós-Doutorado"};
    // Codes start at 1 here, hence the cor - 1 below: 4 reads etnia[3], "Parda".
    static const char* const etnia[] = {"Branca", "Preta", "Amarela", "Parda", "Indígena"};
    const int ec = InteiroSolides(d, "BDESTCIVCOL");
    const int gi = InteiroSolides(d, "BDGRAUINSTCOL");
    const int cor = InteiroSolides(d, "BDCORCOL");
    // Defaults to 0, not -1, so that a row with a null BDCODTOMADOR still sends its BDCODTPCC as
    // the department.
    const int tomador = InteiroSolides(d, "BDCODTOMADOR", 0);
    std::string tipoContrato = "CLT";
    // A null or unlisted category keeps "CLT".
    switch (InteiroSolides(d, "BDCATEGORIAESOCIAL")) {
        case 103: tipoContrato = "Menor Aprendiz"; break;
        case 106: tipoContrato = "Outros"; break;
        case 111: tipoContrato = "Contrato"; break;
        case 301: tipoContrato = "Concursados"; break;
        case 302: tipoContrato = "Estatuários"; break;
        case 304: tipoContrato = "Efetivos"; break;
        case 701: tipoContrato = "Prestador de Serviço"; break;
        case 738: tipoContrato = "Cooperado"; break;
        case 741: tipoContrato = "Parceiros"; break;
        default: break;
    }
    // Account 12345 with digit 6 gives "12345-6"; without a digit no hyphen is added.
    std::string conta = Trim(TextoSolides(d, "BDCTADEPCOL"));
    const std::string dig = Trim(TextoSolides(d, "BDDIGCTADEPCOL"));
    if (!dig.empty()) conta += "-" + dig;
    TField* sal = d->FindField("BDSALBASECOL");
    const Currency salario = (sal && !sal->IsNull()) ? sal->AsCurrency() : Currency(0);

    AddPair("externo_id", FExterno_id);
    AddPair("name", FName);
    AddPair("email", TextoSolides(d, "BDEMAILCOL"));
    AddPair("birthDate", FBirthDate);
    AddPair("gender", TextoSolides(d, "BDDESCSEXOCOL") == "F" ? "Feminino" : "Masculino");
    AddPair("maritalStatus", ec >= 0 && ec <= 4 ? estadoCivil[ec] : "Outro");
    AddPair("education", gi >= 0 && gi <= 12 ? instrucao[gi] : "");
    AddPair("nationality", TextoSolides(d, "BDNACIONALIDADE"));
    AddPair("birthplace", TextoSolides(d, "BDNOMCIDNASC"));
    AddPair("fatherName", TextoSolides(d, "BDNOMPAICOL"));
    AddPair("motherName", TextoSolides(d, "BDNOMMAECOL"));
    AddPair("zipCode", TextoSolides(d, "BDCEPCOL"));
    AddPair("countryAcronym", TextoSolides(d, "BDSIGLA"));
    AddPair("stateAcronym", TextoSolides(d, "BDSIGLAUF"));
    AddPair("city", TextoSolides(d, "BDNOMCID"));
    AddPair("neighborhood", TextoSolides(d, "BDBAICOL"));
    AddPair("streetName", TextoSolides(d, "BDENDCOL"));
    AddPair("number", TextoSolides(d, "BDNUMCOL"));
    AddPair("additionalInformation", TextoSolides(d, "BDCOMPLCOL"));
    AddPair("phone", "(" + TextoSolides(d, "BDDDDCOL") + ") " + TextoSolides(d, "BDFONECOL"));
    AddPair("cellPhone", "(" + TextoSolides(d, "BDDDDCELCOL") + ") " + TextoSolides(d, "BDCELCOL"));
    AddPair("emergencyPhoneNumber", "");
    AddPair("personalEmail", TextoSolides(d, "BDEMAILCOL"));
    AddPair("corporateEmail", TextoSolides(d, "BDEMAIL2COL"));
    // BDCODTPCC goes to one side only: with tomador 0 it is the department and unityId is a space;
    // with tomador 7 and BDCODTPCC 12, unityId is "12" and this pair is a space.
    AddPair("departamentId", !NuloSolides(d, "BDCODTPCC") && tomador == 0 ? TextoSolides(d, "BDCODTPCC") : " ");
    AddPair("positionId", TextoSolides(d, "BDCODTFUCA"));
    AddPair("unityId", tomador >= 1 ? TextoSolides(d, "BDCODTPCC") : " ");
    AddPair("typeContract", tipoContrato);
    AddPair("dateContract", DataSolides(d, "BDDATAADMCOL"));
    AddPair("durationContract", "");
    if (!NuloSolides(d, "BDDATAFIMPRAZO2COL")) AddPair("contractExpirationDate", DataSolides(d, "BDDATAFIMPRAZO2COL"));
    AddPair("registration", FExterno_id);
    AddPair("senior", "");
    // Keeps the thousands separators, which FormataValorSolides would remove.
    AddPair("salary", FormatFloat("###,###,###,##0.00", salario));
    AddPair("workShift", InteiroSolides(d, "BDINCIDNOTURNOCOL", 0) == 1 ? "Noturno" : "Diurno");
    AddPair("hierarchicalLevel", "");
    AddPair("dateAdmission", DataSolides(d, "BDDATAADMCOL"));
    AddPair("dateDismissal", NuloSolides(d, "BDDATARESCISAO") ? std::string(" ") : DataSolides(d, "BDDATARESCISAO"));
    AddPair("idNumber", CpfSolides(d));
    AddPair("rg", TextoSolides(d, "BDRGCOL"));
    AddPair("data_expedicao", NuloSolides(d, "BDDATAEMIRGCOL") ? std::string(" ") : DataSolides(d, "BDDATAEMIRGCOL"));
    AddPair("orgao_expedidor", TextoSolides(d, "BDORGEMIRGCOL"));
    AddPair("cpf", CpfSolides(d));
    AddPair("voterRegistration", TextoSolides(d, "BDTITELEICOL"));
    AddPair("electoralZone", TextoSolides(d, "BDZONAELEICOL"));
    AddPair("electoralSection", TextoSolides(d, "BDSECAOELEICOL"));
    AddPair("ctpsNum", TextoSolides(d, "BDCTPSCOL"));
    AddPair("ctpsSerie", TextoSolides(d, "BDSERIECTPSCOL"));
    AddPair("reservist", TextoSolides(d, "BDNUMRICCOL"));
    AddPair("nqc", TextoSolides(d, "BDCNHCOL"));
    AddPair("bank", TextoSolides(d, "BDNOMBAN"));
    AddPair("agency", TextoSolides(d, "BDCODAGBAN"));
    AddPair("checkingsAccount", conta);
    AddPair("pis", TextoSolides(d, "BDPISCOL"));
    AddPair("disabledPerson", "false");
    AddPair("typeOfSpecialNeed", "");
    AddPair("ethnicity", cor >= 1 && cor <= 5 ? etnia[cor - 1] : "Outro");
    AddPair("salutation", "");
}

// Serves rows of absences and of salary raises, and builds the same six pairs for both.
void TSolidesOcorrencias::DefineRegistroUnico(TDAOFactory* d) {
    NovoJSON();
    FIdNumber = CpfSolides(d);
    // The presence of the column decides, not its value: a query for raises must not return
    // BDDATAFAL, even as null.
    if (d->FindField("BDDATAFAL")) {
        // Type 0 gives "Neutro" with incident "1", type 1 "Negativo" with "1", and type 2
        // "Negativo" with "9".
        const int tipo = InteiroSolides(d, "BDTIPOFAL");
        FIncidentDate = DataSolides(d, "BDDATAFAL");
        FClassification = tipo == 0 ? "Neutro" : "Negativo";
        FComment = tipo == 0 ? "Falta justificada" : tipo == 1 ? "Falta não justificada" : tipo == 2 ? "Suspensão" : "";
        FValue = "1";
        FTypeIncidentId = tipo == 2 ? "9" : "1";
    } else {
        FIncidentDate = DataSolides(d, "BDDATAHAUM");
        FClassification = "Positivo";
        FComment = Trim(TextoSolides(d, "BDDESCMAS"));
        if (FComment.empty()) FComment = "Aumento salarial";
        TField* sal = d->FindField("BDSALBASEHAUM");
        // Sends the salary with a decimal comma and no thousands separator, 3500 as "3500,00"; a
        // null salary counts as 0.
        FValue = TUtilSolides::FormataValorSolides((sal && !sal->IsNull()) ? sal->AsCurrency() : Currency(0), true);
        FTypeIncidentId = "3";
    }
    AddPair("idNumber", FIdNumber);
    AddPair("incidentDate", FIncidentDate);
    AddPair("classification", FClassification);
    AddPair("comment", FComment);
    AddPair("value", FValue);
    AddPair("typeIncidentId", FTypeIncidentId);
}

}  // namespace ondrel
