/*
 * Supplies the rows, JSON field names and archive keys for removing absences, time cards, work
 * schedules and health-plan amounts from the web side. Absences and time cards are collected one
 * Add call at a time in an in-memory dataset with a unique key. Schedules and health-plan amounts
 * come from a query built out of codes the caller has set beforehand. In each class AbreRegistros
 * gives the rows, GetCamposJSON maps columns to JSON names, and NotifyEventKalvoSocialItem, where
 * overridden, rewrites single values. The add or setup call therefore has to come before the
 * records are opened.
 */
#include "web/uClassKalvoSocial_Exclusao.h"

#include <algorithm>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uPublicas.h"

namespace ondrel {

namespace {

// A missing column and a null both give an empty string, so the dotted keys built from it keep
// their number of parts.
std::string ExclusaoTexto(TDAOFactory& prMgr, const char* prCampo) {
    TField* f = prMgr.FindField(prCampo);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// A month yyyymm as "mm/yyyy".
std::string ExclusaoMesBarras(int prRef) {
    // 202403 % 100 is 3, padded to "03", and 202403 / 100 is 2024, which gives "03/2024".
    const std::string m = IntToStr(prRef % 100);
    return (m.size() < 2 ? "0" + m : m) + "/" + IntToStr(prRef / 100);
}

// A code typed by the user as a whole number, refused otherwise.
int ExclusaoInteiro(const std::string& prTexto) {
    int v = 0;
    // Surrounding blanks are accepted, so " 12 " gives 12; text that is not a number stops the
    // caller with an exception instead of turning into 0.
    if (!TryStrToInt(Trim(prTexto), v)) throw EConvertError("Código inválido: '" + prTexto + "'");
    return v;
}

}  // namespace

// ---- the in-memory lists

void TClassKalvoSocial_ExclusaoLista::CriaLista(const std::vector<std::pair<std::string, int>>& prCampos) {
    // The int of each pair marks a column as required, and the required columns, in the order
    // given, also become the unique key. FDAOAux is a second manager so that the lookup in IdsWeb
    // does not replace the rows held in FDAOLista.
    FDAOLista = TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta");
    FDAOAux = TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta");
    TClientDataSet& ds = *FDAOLista->GetInstanceFactory();
    std::vector<TFieldDef> defs;
    std::string chave;
    for (const auto& [nome, requerido] : prCampos) {
        TFieldDef d;
        d.Name = nome;
        // The type is chosen by column name alone: BDDATA is a date and everything else an
        // integer, so a list column of another type needs a case here.
        d.DataType = nome == "BDDATA" ? ftDateTime : ftInteger;
        d.Required = requerido != 0;
        defs.push_back(d);
        // For absences this builds "BDCODEMP;BDCODCOL;BDDATA", the same columns AddFalta searches
        // by.
        if (requerido) chave += (chave.empty() ? "" : ";") + nome;
    }
    ds.SetStructure(defs);
    ds.AddIndex("PK", chave, ixUnique);
    ds.SetIndexName("PK");
}

// Removes the rows only; the structure and the PK index stay, so the list can be filled again
// without another CriaLista.
void TClassKalvoSocial_ExclusaoLista::Clear() { FDAOLista->GetInstanceFactory()->EmptyDataSet(); }

// Counts rows, not Add calls: one time card for January counts as 31.
int TClassKalvoSocial_ExclusaoLista::Count() { return FDAOLista->GetInstanceFactory()->RecordCount(); }

// Looks up the web ids of a contract from its local codes. A company with BDCODWEB 90 gives 90,
// and one without it gives its own BDCODEMP. When no contract matches, both results are 0 and no
// error is raised, so the callers still add their row.
void TClassKalvoSocial_ExclusaoLista::IdsWeb(int prEmpresa, int prColaborador, int& prEmpKalvo, int& prColKalvo) {
    FDAOAux->CommandText("select first 1 COL.BDIDKALVO, coalesce(EMP.BDCODWEB, EMP.BDCODEMP) as BDCODEMP from "
                         "KRH_EMP_TCOLCON COL join TEMPRESAS EMP on (EMP.BDCODEMP = COL.BDCODEMP) where COL.BDCODEMP = " +
                             IntToStr(prEmpresa) + " and COL.BDCODCOL = " + IntToStr(prColaborador),
                         0);
    prEmpKalvo = FDAOAux->IsEmpty() ? 0 : FDAOAux->FieldByName("BDCODEMP").AsInteger();
    prColKalvo = FDAOAux->IsEmpty() ? 0 : FDAOAux->FieldByName("BDIDKALVO").AsInteger();
}

TDAOFactory& TClassKalvoSocial_ExclusaoLista::GetMgrRegistros() { return *FDAOLista; }

TClientDataSet& TClassKalvoSocial_ExclusaoLista::AbreRegistros() {
    // Appending leaves the cursor on the last row added, so it is moved back before the rows are
    // read.
    FDAOLista->First();
    return *FDAOLista->GetInstanceFactory();
}

// Handles only the "data" key, written as yyyy-mm-dd, or as the word null when the column is
// absent or empty. For other keys it returns false and leaves prTexto as it came.
bool TClassKalvoSocial_ExclusaoLista::NotifyEventKalvoSocialItem(const std::string& prColuna,
                                                                 const std::string& prChave, std::string& prTexto,
                                                                 TTypeNotifyKalvoSocial) {
    if (prChave != "data") return false;
    TField* f = FDAOLista->FindField(prColuna);
    prTexto = f && !f->IsNull() ? FormatDateTime("yyyy-mm-dd", f->AsDateTime()) : "null";
    return true;
}

// ---- absences

TClassKalvoSocial_ExclusaoFalta::TClassKalvoSocial_ExclusaoFalta(TComponent* AOwner)
    : TClassKalvoSocial_ExclusaoLista(AOwner, 0, "Exclusão de faltas", "json_falta_exclusao.php") {
    // Company, contract and day form the key; the two web ids are filled in by AddFalta and are
    // not required.
    CriaLista({{"BDCODEMP", 1}, {"BDCODCOL", 1}, {"BDDATA", 1}, {"BDCODEMPKALVO", 0}, {"BDIDKALVOCOL", 0}});
}

void TClassKalvoSocial_ExclusaoFalta::AddFalta(int prEmpresa, int prColaborador, TDateTime prDataFalta) {
    TClientDataSet& ds = *FDAOLista->GetInstanceFactory();
    // The time of day is dropped so that 08:00 and 14:00 on one date count as the same absence,
    // both in the search and in the unique key.
    const TDateTime dia = DateOf(prDataFalta);
    // A repeated absence is ignored here, before the lookup query; without this test the Post
    // below would break the unique PK index.
    if (ds.Locate("BDCODEMP;BDCODCOL;BDDATA", {Variant(prEmpresa), Variant(prColaborador), Variant(dia)})) return;
    int emp = 0, col = 0;
    IdsWeb(prEmpresa, prColaborador, emp, col);
    ds.Append();
    ds.FieldByName("BDCODEMP").SetAsInteger(prEmpresa);
    ds.FieldByName("BDCODCOL").SetAsInteger(prColaborador);
    ds.FieldByName("BDDATA").SetAsDateTime(dia);
    ds.FieldByName("BDCODEMPKALVO").SetAsInteger(emp);
    ds.FieldByName("BDIDKALVOCOL").SetAsInteger(col);
    ds.Post();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ExclusaoFalta::GetCamposJSON() const {
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDDATA", "data"}};
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ExclusaoFalta::GetCamposExclusao() const {
    // keyed on the list's own date column
    return {{"BDCODEMP", "empresaId"}, {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDDATA", "data"}};
}

// Company 5, web id 812, contract 37 and 9 March 2024 give "FALTA.5.812.37.20240309". The web id
// part is 0 when IdsWeb found no contract.
std::string TClassKalvoSocial_ExclusaoFalta::GetChaveIndArq() {
    TField& d = FDAOLista->FieldByName("BDDATA");
    return "FALTA." + ExclusaoTexto(*FDAOLista, "BDCODEMP") + "." + ExclusaoTexto(*FDAOLista, "BDIDKALVOCOL") + "." +
           ExclusaoTexto(*FDAOLista, "BDCODCOL") + "." + (d.IsNull() ? "" : FormatDateTime("yyyymmdd", d.AsDateTime()));
}

// ---- time cards

TClassKalvoSocial_ExclusaoCartaoPonto::TClassKalvoSocial_ExclusaoCartaoPonto(TComponent* AOwner)
    : TClassKalvoSocial_ExclusaoLista(AOwner, 0, "Exclusão de cartão ponto", "json_cartao_ponto_exclusao.php") {
    // The month is part of the key beside the day, so a row is identified by company, contract,
    // date and reference month.
    CriaLista({{"BDCODEMP", 1},
               {"BDCODCOL", 1},
               {"BDDATA", 1},
               {"BDREFPONTO", 1},
               {"BDCODEMPKALVO", 0},
               {"BDIDKALVOCOL", 0}});
}

// Turns one monthly card into one row per calendar day, all carrying the same month in BDREFPONTO.
// prRefApuracao is yyyymm: 202402 splits into 2024 and 2, and the first row is 1 February 2024.
void TClassKalvoSocial_ExclusaoCartaoPonto::AddCartaoPonto(int prEmpresa, int prColaborador, int prRefApuracao) {
    const TDateTime primeiro = EncodeDate(prRefApuracao / 100, prRefApuracao % 100, 1);
    TClientDataSet& ds = *FDAOLista->GetInstanceFactory();
    // Looking for the first day is enough, because the days of a month are added together starting
    // with day 1. A month already in the list is left as it is.
    if (ds.Locate("BDCODEMP;BDCODCOL;BDDATA;BDREFPONTO",
                  {Variant(prEmpresa), Variant(prColaborador), Variant(primeiro), Variant(prRefApuracao)}))
        return;
    int emp = 0, col = 0;
    // Asked once before the loop, since the web ids are the same for every day of the card.
    IdsWeb(prEmpresa, prColaborador, emp, col);
    // For February 2024 this is 29, so i runs from 0 to 28 and the last row is 29 February.
    const int dias = DaysInMonth(primeiro);
    for (int i = 0; i < dias; ++i) {
        ds.Append();
        ds.FieldByName("BDCODEMP").SetAsInteger(prEmpresa);
        ds.FieldByName("BDCODCOL").SetAsInteger(prColaborador);
        ds.FieldByName("BDDATA").SetAsDateTime(IncDay(primeiro, i));
        ds.FieldByName("BDREFPONTO").SetAsInteger(prRefApuracao);
        ds.FieldByName("BDCODEMPKALVO").SetAsInteger(emp);
        ds.FieldByName("BDIDKALVOCOL").SetAsInteger(col);
        ds.Post();
    }
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_ExclusaoCartaoPonto::GetCamposJSON() const {
    return {{"BDCODEMP", "empresaId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"},
            {"BDDATA", "data"},
            {"BDREFPONTO", "referencia"}};
}

// Uses the month and not the day, so all the daily rows of one card share a key, such as
// "PONTO.5.812.37.202402".
std::string TClassKalvoSocial_ExclusaoCartaoPonto::GetChaveIndArq() {
    return "PONTO." + ExclusaoTexto(*FDAOLista, "BDCODEMP") + "." + ExclusaoTexto(*FDAOLista, "BDIDKALVOCOL") + "." +
           ExclusaoTexto(*FDAOLista, "BDCODCOL") + "." + ExclusaoTexto(*FDAOLista, "BDREFPONTO");
}

bool TClassKalvoSocial_ExclusaoCartaoPonto::NotifyEventKalvoSocialItem(const std::string& prColuna,
                                                                       const std::string& prChave,
                                                                       std::string& prTexto,
                                                                       TTypeNotifyKalvoSocial prTipo) {
    // The month is taken from the row as a number and sent as "mm/yyyy"; the day in "data" is left
    // to the inherited handler below.
    if (prChave == "referencia") {
        prTexto = ExclusaoMesBarras(FDAOLista->FieldByName("BDREFPONTO").AsInteger());
        return true;
    }
    return TClassKalvoSocial_ExclusaoLista::NotifyEventKalvoSocialItem(prColuna, prChave, prTexto, prTipo);
}

// ---- schedules

TClassKalvoSocial_QuadroHorario_Exclusao::TClassKalvoSocial_QuadroHorario_Exclusao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, 0, "Quadros de horário", "json_quadro_horario.php"),
      FSqlQH(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

// Builds the query from CodPlaQH, a single plan code, and CodQH, a delimited list of schedule
// codes. It throws on a code that is not a whole number, so no partial statement is returned.
std::string TClassKalvoSocial_QuadroHorario_Exclusao::GetSQLQH() const {
    // the codes reach SQL as the numbers they are
    const std::string plano = IntToStr(ExclusaoInteiro(CodPlaQH));
    std::string quadros;
    TStringList codigos;
    // Only the delimiter separates items; blanks do not, and those around a code are trimmed by
    // ExclusaoInteiro.
    codigos.StrictDelimiter = true;
    codigos.SetDelimitedText(CodQH);
    for (int i = 0; i < codigos.Count(); ++i)
        quadros += (quadros.empty() ? "" : ",") + IntToStr(ExclusaoInteiro(codigos[i]));
    // An empty list would end the statement in "in ()", which is not valid SQL.
    if (quadros.empty()) throw EConvertError("Código inválido: '" + CodQH + "'");
    // The innermost select finds, per company, the latest BDREFEMP up to GetRefMicro() that
    // carries this plan. The result is limited to companies with both BDKALVO and
    // BDNOVOKALVOSOCIAL set to TRUE. The conditions on Q in the final where discard the empty rows
    // of the outer join, so a company without any of the listed schedules yields nothing.
    return "select coalesce(EMPC.BDCODWEB, EMPC.BDCODEMP) BDCODEMP, Q.BDCODQH from (select EMPC.BDCODEMP, "
           "EMPC2.BDCODPQUA from (select EMPC.BDCODEMP, max(EMPC.BDREFEMP) BDREFEMP from KRHF_BASE_TEMPVINC EMPC where "
           "EMPC.BDREFEMP <= " +
           IntToStr(GetRefMicro()) + " and EMPC.BDCODPQUA is not null and EMPC.BDCODPQUA = " + plano +
           " group by BDCODEMP) EMPC  join KRHF_BASE_TEMPVINC EMPC2 on (EMPC2.BDCODEMP = EMPC.BDCODEMP and "
           "EMPC2.BDREFEMP = EMPC.BDREFEMP)) EMP join(select EMPC.* from TEMPRESAS EMPC where "
           "upper(coalesce(EMPC.BDKALVO, 'FALSE')) = 'TRUE' and upper(coalesce(EMPC.BDNOVOKALVOSOCIAL, 'FALSE')) = "
           "'TRUE') EMPC on (EMPC.BDCODEMP = EMP.BDCODEMP) left outer join KRH_BASE_TQH Q on (Q.BDCODPQUA = "
           "EMP.BDCODPQUA) where EMP.BDCODPQUA is not null and EMPC.BDCODEMP is not null and Q.BDCODPQUA = " +
           plano + " and Q.BDCODQH in (" + quadros + ")";
}

// CodPlaQH and CodQH must be set before this call. The SQL is built first, so an invalid code
// throws before the open query or FAberto changes. A second call replaces the earlier selection
// instead of adding to it.
void TClassKalvoSocial_QuadroHorario_Exclusao::AddQH() {
    const std::string sql = GetSQLQH();
    FSqlQH->CommandText(sql, 0);
    FAberto = true;
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_QuadroHorario_Exclusao::GetCamposJSON() const {
    return {{"BDCODEMP", "empresaId"}, {"BDCODQH", "quadroHorarioId"}};
}

TDAOFactory& TClassKalvoSocial_QuadroHorario_Exclusao::GetMgrRegistros() { return *FSqlQH; }

// The empty select has the same two column names as the real one, so code that looks fields up by
// name works in both cases.
TClientDataSet& TClassKalvoSocial_QuadroHorario_Exclusao::AbreRegistros() {
    // the schedules AddQH opened; nothing before it
    if (!FAberto)
        FSqlQH->CommandText("select cast(null as integer) BDCODEMP, cast(null as integer) BDCODQH from rdb$database "
                            "where 1 = 0",
                            0);
    else
        FSqlQH->First();
    return *FSqlQH->GetInstanceFactory();
}

std::string TClassKalvoSocial_QuadroHorario_Exclusao::GetChaveIndArq() {
    return "QUADRO." + ExclusaoTexto(*FSqlQH, "BDCODEMP") + "." + ExclusaoTexto(*FSqlQH, "BDCODQH") + ".&.&";
}

// ---- health-plan amounts

std::string Tjson_plano_saude_php::GetSQLDados(int prCodEmp, int prCodCol, int prRef, int prCodPlanoEmp,
                                               int prCodOp, int prCodConv, const std::string& prFiltro,
                                               bool prConfigFaixa) {
    // A link counts when it began by prRef and has no end, stored as null or 0, or ends in prRef
    // or later. For 202403, a link from 202401 with end 0 is included and one that ended in 202402
    // is not.
    const std::string ref = IntToStr(prRef);
    std::string onde = " where upper(coalesce(EMP.BDKALVO, 'FALSE')) = 'TRUE' and vinc.BDREFINI <= " + ref +
                       " and (coalesce(vinc.BDREFFIM, 0) = 0 or vinc.BDREFFIM >= " + ref + ")";
    // In these five filters 0 means no restriction. The company is compared by its local code,
    // although the result shows BDCODWEB where there is one.
    if (prCodEmp) onde += " and vinc.BDCODEMP = " + IntToStr(prCodEmp);
    if (prCodCol) onde += " and vinc.BDCODCOL = " + IntToStr(prCodCol);
    if (prCodPlanoEmp) onde += " and vinc.BDCODPLACONVSAU = " + IntToStr(prCodPlanoEmp);
    if (prCodOp) onde += " and vinc.BDCODOPERADORA = " + IntToStr(prCodOp);
    if (prCodConv) onde += " and vinc.BDCODCONVENIO = " + IntToStr(prCodConv);
    // The parentheses keep an "or" inside prFiltro from loosening the conditions before it.
    if (!Trim(prFiltro).empty()) onde += " and (" + prFiltro + ")";
    // with the age-band configuration every dependent has an amount of its own
    const std::string dependentes = prConfigFaixa ? " union all select D.BDCODEMP, D.BDCODCOL, D.BDCODDPN, "
                                                    "D.BDCODPLACONVSAU, D.BDCODOPERADORA, D.BDCODCONVENIO, "
                                                    "D.BDREFINI, D.BDREFFIM from KRH_EMP_VINC_DEP_CONV D"
                                                  : "";
    // The employee's own link is given dependent code 0, which sorts it ahead of the dependents'
    // rows. BDPERSONALIZACAO is selected as null only to give "clienteId" a column; its value is
    // filled in by NotifyEventKalvoSocialItem.
    return "select cast(null as integer) BDPERSONALIZACAO, coalesce(EMP.BDCODWEB, vinc.BDCODEMP) BDCODEMP, "
           "vinc.BDCODCOL, vinc.BDCODDPN, vinc.BDCODOPERADORA, vinc.BDCODCONVENIO, " +
           ref + " BDREF from (select L.BDCODEMP, L.BDCODCOL, 0 BDCODDPN, L.BDCODPLACONVSAU, L.BDCODOPERADORA, "
                 "L.BDCODCONVENIO, L.BDREFINI, L.BDREFFIM from KRH_EMP_VINC_COL_CONV L" +
           dependentes + ") vinc join TEMPRESAS EMP on (EMP.BDCODEMP = vinc.BDCODEMP)" + onde +
           " order by vinc.BDCODEMP, vinc.BDCODCOL, vinc.BDCODDPN, vinc.BDCODOPERADORA, vinc.BDCODCONVENIO";
}

TClassKalvoSocial_PlanoSaude_Exclusao::TClassKalvoSocial_PlanoSaude_Exclusao(TComponent* AOwner)
    : TClassKalvoSocial(AOwner, 0, "Lançamento de valores para plano de saúde", Tjson_plano_saude_php::GetJSonName()),
      FDAOPlanoSaude(TDAOFactory::Create<TSQLMGR>(this, "dmRHEmpresaConsulta")) {}

// Only stores the selection; the query is built from these fields later, in GetSQLRegistros, so
// this has to be called before the records are opened.
void TClassKalvoSocial_PlanoSaude_Exclusao::DadosExclusao(int prCodEmp, int prCodCol, int prRef, int prCodPlanoEmp,
                                                          int prCodOp, int prCodConv, bool prConfigFaixa) {
    CodEmp = prCodEmp;
    CodCol = prCodCol;
    Referencia = prRef;
    CodPlanoEmp = prCodPlanoEmp;
    CodOp = prCodOp;
    CodConv = prCodConv;
    ConfigFaixaForm = prConfigFaixa;
}

// The type code is looked up in the catalogue by JSON name on first use and then kept; 0 means not
// known yet, so a lookup that gives 0 is repeated on the next call.
int TClassKalvoSocial_PlanoSaude_Exclusao::GetCodigoTipoArquivoKalvoSocial() {
    if (FCodTipoArq == 0) FCodTipoArq = CodigoTipoCatalogo(Tjson_plano_saude_php::GetJSonName());
    return FCodTipoArq;
}

int TClassKalvoSocial_PlanoSaude_Exclusao::GravaTabelaKalvoSocial() {
    // The constructor passed 0 as the type, so the real code must be set before the inherited
    // method writes the record.
    SetCodigoTipo(GetCodigoTipoArquivoKalvoSocial());
    return TClassKalvoSocial::GravaTabelaKalvoSocial();
}

std::string TClassKalvoSocial_PlanoSaude_Exclusao::GetSQLRegistros() const {
    return Tjson_plano_saude_php::GetSQLDados(CodEmp, CodCol, Referencia, CodPlanoEmp, CodOp, CodConv, FFiltroSQL,
                                              ConfigFaixaForm);
}

TClientDataSet& TClassKalvoSocial_PlanoSaude_Exclusao::AbreRegistros() {
    // List mode and the grouping value are set before the inherited call opens the records, and
    // again at each opening.
    SetGerarComoLista(true);
    FAgrupadorJSONs = 100;
    return TClassKalvoSocial::AbreRegistros();
}

std::vector<TClassKalvoSocial::TCampoJSON> TClassKalvoSocial_PlanoSaude_Exclusao::GetCamposJSON() const {
    return {{"BDPERSONALIZACAO", "clienteId"},   {"BDCODEMP", "empresaId"},
            {"BDCODCOL", "vFuncionarioContribuinteId"}, {"BDCODDPN", "dependenteId"},
            {"BDCODOPERADORA", "operadorId"},    {"BDCODCONVENIO", "convenioId"},
            {"BDREF", "referencia"}};
}

TDAOFactory& TClassKalvoSocial_PlanoSaude_Exclusao::GetMgrRegistros() { return *FDAOPlanoSaude; }

// Uses the company code as selected, so the web code where there is one. An employee's own row for
// March 2024 gives, for example, "PLANOSAUDE.5.37.0.202403".
std::string TClassKalvoSocial_PlanoSaude_Exclusao::GetChaveIndArq() {
    return "PLANOSAUDE." + ExclusaoTexto(*FDAOPlanoSaude, "BDCODEMP") + "." +
           ExclusaoTexto(*FDAOPlanoSaude, "BDCODCOL") + "." + ExclusaoTexto(*FDAOPlanoSaude, "BDCODDPN") + "." +
           ExclusaoTexto(*FDAOPlanoSaude, "BDREF");
}

bool TClassKalvoSocial_PlanoSaude_Exclusao::NotifyEventKalvoSocialItem(const std::string&, const std::string& prChave,
                                                                       std::string& prTexto, TTypeNotifyKalvoSocial) {
    if (prChave == "referencia") {
        // prTexto arrives holding the month as yyyymm and is replaced by a date in DateToStr
        // format; text that is not a number is passed on as 0.
        prTexto = DateToStr(TDateTime_QEV::GetDataPrimeiroDia(this, StrToIntDef(prTexto, 0)));
        return true;
    }
    if (prChave == "clienteId") {
        // The same constant goes into each row, in place of the null selected for this column.
        prTexto = IntToStr(WP_PERSONALIZACAO_CODIGO);
        return true;
    }
    return false;
}

}  // namespace ondrel
