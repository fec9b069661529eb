/*
 * Reads typed codes, dates and documents out of edit texts and turns them, with the masters and
 * the multi-selections, into SQL conditions. The text is the only store of a typed value: it is
 * parsed again at each reading, and text that cannot be parsed counts as no value. A search popup
 * assembles its statement from its columns, masters and callbacks, runs it and keeps the rows as
 * text for later lookups by column name. The form loader records each request in one shared list
 * before it looks for the class.
 */
#include "framework/uEdits_QEV.h"

#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

// ------------------------------------------------------------------ TEdit_Codigo_Padrao

Variant TEdit_Codigo_Padrao::Valor() const {
    int64_t v = 0;
    std::string t = Trim(FText);
    // Parsed as 64 bits and then checked against the range of int, so a number that does not fit
    // gives Null instead of being cut: 3000000000 is no code.
    if (t.empty() || !TryStrToInt64(t, v) || v < INT32_MIN || v > INT32_MAX) return Variant::MakeNull();
    return Variant(int(v));
}

int TEdit_Codigo_Padrao::ValorInteger() const {
    Variant v = Valor();
    // A typed 0 and a missing code both give 0 here; Valor and ValorInformado tell them apart.
    return v.IsNull() ? 0 : v.AsInteger();
}

std::string TEdit_Codigo_Padrao::getCodigoStr() const {
    Variant v = Valor();
    return v.IsNull() ? std::string() : IntToStr(v.AsInteger());
}

void TEdit_Codigo_Padrao::Vale(int prCodigo) {
    // Writes the text directly, so an override of SetText does not run.
    FText = IntToStr(prCodigo);
    LimpaInconsistencia();
}

void TEdit_Codigo_Padrao::Clear() {
    TEdit::Clear();
    LimpaInconsistencia();
}

void TEdit_Codigo_Padrao::pInconsistencia(const std::string& prTexto) {
    FInconsistencia = true;
    FTextoInconsistencia = prTexto;
}

void TEdit_Codigo_Padrao::LimpaInconsistencia() {
    FInconsistencia = false;
    FTextoInconsistencia.clear();
}

// ------------------------------------------------------------------ TEdit_Codigo_Search

void TEdit_Codigo_Search::AddEditsMaster(TEdit* prEdit, const std::string& prCampo, TDataTypeMaster prTipo,
                                         const std::string& prOperador) {
    TEditMasterItem item;
    item.EditMaster = prEdit;
    item.NomeCampoTabela = prCampo;
    item.DataType = prTipo;
    item.Operador = prOperador;
    FEditsMaster.push_back(item);
}

std::string TEdit_Codigo_Search::GetSQLEditsMaster(bool prComWhere) const {
    std::string r;
    for (const TEditMasterItem& m : FEditsMaster) {
        // Masters are plain pointers read at each call, so the condition follows what they hold
        // now and they must outlive their items.
        if (!m.EditMaster || m.NomeCampoTabela.empty()) continue;
        std::string valor = Trim(m.EditMaster->Text());
        if (valor.empty()) continue;
        std::string literal;
        if (m.DataType == dtInteger || m.DataType == dtReferencia) {
            int64_t n = 0;
            // A master that is not a number restricts nothing rather than pasting its text.
            if (!TryStrToInt64(valor, n)) continue;
            literal = IntToStr(n);
        } else {
            literal = QuotedStr(valor);
        }
        // r stays empty while masters are skipped, so the first one that adds a condition gets the
        // where, whatever its place in the list. An empty first master followed by A holding 5 and
        // B holding 7 gives " where A = 5 and B = 7".
        r += (r.empty() && prComWhere ? " where " : " and ") + m.NomeCampoTabela + " " + m.Operador + " " + literal;
    }
    return r;
}

int TEdit_Codigo_Search::MultiSelectItem(int prIndice) const {
    if (prIndice < 0 || prIndice >= MultiSelectCount()) throw EListError("Índice da multi-seleção fora dos limites.");
    return FMultiSelecao[size_t(prIndice)].Codigo;
}

const std::string& TEdit_Codigo_Search::MultiSelectItemTexto(int prIndice) const {
    if (prIndice < 0 || prIndice >= MultiSelectCount()) throw EListError("Índice da multi-seleção fora dos limites.");
    return FMultiSelecao[size_t(prIndice)].Texto;
}

void TEdit_Codigo_Search::AddMultiSelect(int prCodigo, const std::string& prTexto) {
    // An empty text falls back to the code, so 12 is listed as "12". A code picked twice is stored
    // twice.
    FMultiSelecao.push_back({prTexto.empty() ? IntToStr(prCodigo) : prTexto, prCodigo});
}

std::string TEdit_Codigo_Search::GetSQLMultiSelectString(const std::string& prCampo) const {
    // A typed code wins over the picked ones: with 7 typed and 1 and 2 picked, the condition is
    // "prCampo = 7"; without it, "prCampo in (1, 2)".
    if (ValorInformado()) return prCampo + " = " + IntToStr(ValorInteger());
    if (FMultiSelecao.empty()) return "";
    std::string lista;
    for (const TItemMultiSelecao& i : FMultiSelecao) lista += (lista.empty() ? "" : ", ") + IntToStr(i.Codigo);
    return prCampo + " in (" + lista + ")";
}

void TEdit_Codigo_Search::Clear() {
    TEdit_Codigo_Padrao::Clear();
    FMultiSelecao.clear();
    if (FPanel) FPanel->SetCaption("");
}

// ------------------------------------------------------------------ TEdit_Codigo_Search_QEV

int TEdit_Codigo_Search_QEV::GetCodPlanoEmpresa(TTypeCodeQEV prPlano) const {
    // Only an edit of companies with a code typed goes on; any other answers 0 without a query.
    if (FTipoCodigo != tcEmpresas || !ValorInformado()) return 0;
    const char* tabela = nullptr;
    const char* coluna = nullptr;
    switch (prPlano) {
        case tcRHFuncao: tabela = "KRH_BASE_TEMPVINC"; coluna = "BDCODPLAFUC"; break;
        case tcRHPlanoQuadro: tabela = "KRHF_BASE_TEMPVINC"; coluna = "BDCODPQUA"; break;
        case tcRHPlanoConveniosSaude: tabela = "KRHF_BASE_TEMPVINC"; coluna = "BDCODPLACONVSAU"; break;
        case tcPlanoCentroCustos: tabela = "TEMPRESAS_REF"; coluna = "BDCODCENTROS"; break;
        default: return 0;
    }
    // Without a positive WP_REFERENCIA the upper bound is 999999, so the newest row up to that
    // value answers.
    const int ref = WP_REFERENCIA > 0 ? WP_REFERENCIA : 999999;
    TSQLMGR q(nullptr);
    // Takes the newest row at or before the reference that has the plan filled in; a later row
    // with a null plan does not hide an older one. With plans in rows 202301 and 202306 and a
    // reference of 202304, the row of 202301 answers. The table and column names come from the
    // switch above, never from the edit.
    q.CommandText(std::string("select first 1 ") + coluna + " from " + tabela + " where BDCODEMP = " +
                      IntToStr(ValorInteger()) + " and BDREFEMP <= " + IntToStr(ref) + " and " + coluna +
                      " is not null order by BDREFEMP desc",
                  0);
    return q.IsEmpty() ? 0 : q.FieldByName(coluna).AsInteger();
}

int TEdit_Codigo_Search_QEV::GetCodigoPlanoCentroCustos() const {
    if (FTipoCodigo == tcPlanoCentroCustos) return ValorInteger();
    return GetCodPlanoEmpresa(tcPlanoCentroCustos);
}

// ------------------------------------------------------------------ TSearchComponent

void TSearchComponent::AddField(const std::string& prCampo, const std::string& prTitulo, TTipoCampoBusca prTipo,
                                bool prRetorna, int prLargura, bool prInvisivel) {
    TCampoBusca c;
    c.FieldName = prCampo;
    c.Title = prTitulo;
    c.TypeField = prTipo;
    c.FieldReturn = prRetorna;
    c.Width = prLargura;
    c.Invisible = prInvisivel;
    Fields.push_back(c);
}

bool TSearchComponent::TemMaster(const TEdit* prEdit) const {
    for (const TEditMasterItem& m : FMasters)
        if (m.EditMaster == prEdit) return true;
    return false;
}

std::string TSearchComponent::CampoRetorno() const {
    for (const TCampoBusca& c : Fields)
        if (c.FieldReturn) return c.FieldName;
    return Fields.empty() ? std::string() : Fields.front().FieldName;
}

// TableName and at least one entry in Fields must be set first, as the column list and the default
// order come from them.
std::string TSearchComponent::GetSQL(const std::string& prChave) const {
    std::string campos;
    for (const TCampoBusca& c : Fields) campos += (campos.empty() ? "" : ", ") + c.FieldName;
    std::string r = "select ";
    if (LimiteBusca > 0) r += "first " + IntToStr(LimiteBusca) + " ";
    r += campos + " from " + TableName;
    // The text of OnGetJoins is appended as it comes, so it must start with a space.
    if (OnGetJoins) r += OnGetJoins();
    // The 1 = 1 lets each condition that follows start with "and", even when it is the first. The
    // parenthesis, closed after ComplementoWhere, keeps an "or" inside these conditions from
    // bypassing the key and reference conditions added after it. OnGetWhere must bring its own
    // leading space and connective; ComplementoWhere needs only the connective.
    r += " where (1 = 1";
    if (OnGetWhere) r += OnGetWhere();
    for (const TEditMasterItem& m : FMasters) {
        if (!m.EditMaster || m.NomeCampoTabela.empty()) continue;
        std::string v = Trim(m.EditMaster->Text());
        if (v.empty()) continue;
        if (m.DataType == dtString || m.DataType == dtData) {
            r += " and " + m.NomeCampoTabela + " " + m.Operador + " " + QuotedStr(v);
        } else {
            int64_t n = 0;
            // A master that is not a whole number restricts nothing rather than pasting its text.
            if (!TryStrToInt64(v, n)) continue;
            r += " and " + m.NomeCampoTabela + " " + m.Operador + " " + IntToStr(n);
        }
    }
    if (!ComplementoWhere.empty()) r += " " + ComplementoWhere;
    r += ")";
    std::string chave = Trim(prChave);
    int64_t n = 0;
    if (!chave.empty()) {
        // A number matches a numeric returned column; a text column (a CPF) is searched by its start.
        bool retornoTexto = false;
        for (const TCampoBusca& c : Fields)
            if (c.FieldName == CampoRetorno()) retornoTexto = c.TypeField == ltString;
        // With a numeric returned column COD, the key "12" gives " and COD = 12". With a text one
        // it goes to the branch below and becomes like '12%' on the first text column, which need
        // not be the returned one.
        if (TryStrToInt64(chave, n) && !retornoTexto) {
            r += " and " + CampoRetorno() + " = " + IntToStr(n);
        } else {
            std::string texto;
            for (const TCampoBusca& c : Fields)
                if (c.TypeField == ltString) {
                    texto = c.FieldName;
                    break;
                }
            // Both sides are put in upper case, so the case typed does not matter. When there is
            // no text column, the key adds no condition and the other restrictions alone choose
            // the rows.
            if (!texto.empty()) r += " and upper(" + texto + ") like " + QuotedStr(UpperCase(chave) + "%");
        }
    }
    if (OnGetReferencia) {
        std::string ref = OnGetReferencia();
        // Unlike OnGetWhere, this callback gives a bare condition: the connective and the
        // parentheses are added here, and an empty text adds nothing.
        if (!ref.empty()) r += " and (" + ref + ")";
    }
    r += " order by " + (OrderBy.empty() ? CampoRetorno() : OrderBy);
    return r;
}

void TSearchComponent::Execute(const std::string& prChave, const std::string& prDataModule) {
    // The key and the rows are replaced before the query runs, so if it throws, the new key stands
    // with no rows instead of the rows of an earlier search.
    FUltimaChave = prChave;
    FLinhas.clear();
    TSQLMGR q(nullptr, prDataModule);
    q.CommandText(GetSQL(prChave), 0);
    TClientDataSet* ds = q.GetInstanceFactory();
    for (q.First(); !q.Eof(); q.Next()) {
        std::vector<std::pair<std::string, std::string>> linha;
        // Cells are kept as text in the order of the data set, so the rows can be read after q is
        // gone.
        for (int i = 0; i < ds->FieldCount(); ++i) linha.emplace_back(ds->Fields(i).FieldName(), ds->Fields(i).AsString());
        FLinhas.push_back(std::move(linha));
    }
}

bool TSearchComponent::TemCampo(const std::string& prCampo) const {
    // Columns are known only from the first row kept, so after a search that found nothing the
    // answer is false even for a column listed in Fields.
    if (FLinhas.empty()) return false;
    for (const auto& c : FLinhas.front())
        if (SameText(c.first, prCampo)) return true;
    return false;
}

std::string TSearchComponent::ValorCampo(const std::string& prCampo) const {
    if (FLinhas.empty()) return "";
    for (const auto& c : FLinhas.front())
        if (SameText(c.first, prCampo)) return c.second;
    return "";
}

// ------------------------------------------------------------------ TEdit_Date_Padrao_QEV

namespace {
TTypeFormatoData FormatoDoTipo(TTipoEditData prTipo) {
    switch (prTipo) {
        case tedReferencia: return MMYYYY_SEP;
        case tedAno: return YYYY;
        default: return DDMMYYYY_SEP;
    }
}

bool TextoVazio(const std::string& prTexto) {
    // An empty mask ("  /  /    ") counts as empty.
    for (char c : prTexto)
        if (c != ' ' && c != '/' && c != '_') return false;
    return true;
}
}  // namespace

void TEdit_Date_Padrao_QEV::SetTipoEditData(TTipoEditData prTipo) {
    // The date must be read under the old kind before the kind changes, then written in the new
    // form. 15/03/2024 becomes 03/2024 as a month, and turning back to a day gives 01/03/2024. A
    // text without a valid date is emptied.
    TDateTime d = GetData();
    FTipoEditData = prTipo;
    SetData(d);
}

TDateTime TEdit_Date_Padrao_QEV::GetData() const {
    if (TextoVazio(FText)) return TDateTime(0.0);
    try {
        return LeData(Trim(FText), FormatoDoTipo(FTipoEditData));
    } catch (const EConvertError&) {
        return TDateTime(0.0);
    }
}

// Parses the text as GetData does, because the zero date returned there does not tell an empty
// edit from a wrong one.
bool TEdit_Date_Padrao_QEV::InvalidDate() const {
    if (TextoVazio(FText)) return false;
    try {
        LeData(Trim(FText), FormatoDoTipo(FTipoEditData));
        return false;
    } catch (const EConvertError&) {
        return true;
    }
}

void TEdit_Date_Padrao_QEV::SetData(TDateTime prData) {
    // The zero date stands for no date throughout this class, so it is never formatted.
    FText = prData.Val == 0 ? std::string() : FormataData(prData, FormatoDoTipo(FTipoEditData));
}

std::string TEdit_Date_Padrao_QEV::GetData_Americano() const {
    TDateTime d = GetData();
    return d.Val == 0 ? std::string() : FormataData(d, MMDDYYYY_SEP);
}

int TEdit_Date_Padrao_QEV::GetAno() const {
    TDateTime d = GetData();
    return d.Val == 0 ? 0 : YearOf(d);
}

int TEdit_Date_Padrao_QEV::GetAnoMes() const { return TDateTime_QEV::GetAnoMes(GetData()); }

// ------------------------------------------------------------------ TMaskEdit_Documentos_QEV

const std::string& TMaskEdit_Documentos_QEV::MultiSelectItem(int prIndice) const {
    if (prIndice < 0 || prIndice >= MultiSelectCount()) throw EListError("Índice da multi-seleção fora dos limites.");
    return FMultiSelecao[size_t(prIndice)];
}

std::string TMaskEdit_Documentos_QEV::GetSQLMultiSelectString(const std::string& prCampo) const {
    // A mask without digits ("   .   .   -  ") is no document.
    std::string t = Trim(FText);
    // The signs are removed only for this test; the condition compares the text with its
    // punctuation, so the column must hold the same form. A typed document wins over the picked
    // ones.
    if (!Trim(TString_QEV::GetTiraTodosSinais(t)).empty()) return prCampo + " = " + QuotedStr(t);
    if (FMultiSelecao.empty()) return "";
    std::string lista;
    for (const std::string& d : FMultiSelecao) lista += (lista.empty() ? "" : ", ") + QuotedStr(d);
    return prCampo + " in (" + lista + ")";
}

// ------------------------------------------------------------------ TPackages_Padrao_QEV

std::vector<TPedidoFormulario>& TPackages_Padrao_QEV::Pedidos() {
    // One list serves every loader object; it is created on the first call and returned by
    // reference, so the caller can empty it.
    static std::vector<TPedidoFormulario> cPedidos;
    return cPedidos;
}

TComponent* TPackages_Padrao_QEV::CarregaForm(const std::string& prClasse, TComponent* prChamador) {
    return CarregaFormParams(prClasse, "", prChamador);
}

TComponent* TPackages_Padrao_QEV::CarregaFormParams(const std::string& prClasse, const std::string& prColuna,
                                                    TComponent* prChamador) {
    // Recorded before the lookup, so a request for an unregistered class is kept too. The key
    // column goes only into this record: Create receives just the caller, so whoever needs the
    // column reads it here.
    Pedidos().push_back({prClasse, prColuna, prChamador});
    const TClassInfo* wClasse = GetClass(prClasse);
    return wClasse ? wClasse->Create(prChamador) : nullptr;
}

}  // namespace ondrel
