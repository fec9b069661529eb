#include "framework/uObjectDAO.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <exception>
#include <mutex>
#include <unordered_map>

#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uContabilizacaoMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uModuloDosGerentes.h"
#include "framework/uPublicas.h"

namespace ondrel {

// The dataset of a data-access object tells it which rows were posted or deleted.
class TDAOFactory::TDAODataSet : public TClientDataSet {
public:
    TDAODataSet(TDAOFactory* ADao) : TClientDataSet(ADao), FDao(ADao) {}

protected:
    void DoBeforePost() override { FDao->OnBeforePost(); }
    void DoAfterPost(int Row, bool Inserted) override { FDao->OnPosted(Row, Inserted); }
    void DoBeforeDelete(int Row) override { FDao->OnDeleting(Row); }

private:
    TDAOFactory* FDao;
};

TDAOFactory::TDAOFactory(TComponent* AOwner, const std::string& ADataModule, const std::string& ADataSetName,
                         const std::string& ATableName, TTipoBancoDados ADbType, TTypePost APost,
                         const std::string& ASequenceField)
    : TComponent(AOwner),
      FTableNamePhysicist(ATableName),
      FDataModuleName(TModuloDosGerentes::ModuloDe(ADataModule)),
      FDataSetName(ADataSetName),
      FSequenceField(ASequenceField),
      FTypePost(APost),
      FDbType(ADbType) {
    FDataSet = new TDAODataSet(this);
    FDataSet->Name = ADataSetName;
}

TDAOFactory::TDAOFactory(TComponent* AOwner, const std::string& ADataModule, const std::string& ADataSetName,
                         const std::string& ATableName, const std::string& ARefColumn, TTipoBancoDados ADbType)
    : TDAOFactory(AOwner, ADataModule, ADataSetName, ATableName, ADbType, tpTable, "") {
    FRefColumn = ARefColumn;
}

TDAOFactory::TDAOFactory(TComponent* AOwner, const std::string& ADataModule, const std::string& ADataSetName,
                         const std::string& ATableName, const std::string& ARefColumn, TTipoBancoDados ADbType,
                         TTypePost APost, const std::string& ASequenceField)
    : TDAOFactory(AOwner, ADataModule, ADataSetName, ATableName, ADbType, APost, ASequenceField) {
    FRefColumn = ARefColumn;
}

TDAOFactory::~TDAOFactory() = default;

TContabilizacaoMGR* TDAOFactory::Criar_Contabilizacao(int prTipo) {
    // A batch of the manager's own is replaced; one handed by a process belongs to the process.
    if (FContabilizacao && FContabilizacao->Owner() == this) delete FContabilizacao;
    FContabilizacao = new TContabilizacaoMGR(this, prTipo, FDataModuleName);
    return FContabilizacao;
}

TFBConnection& TDAOFactory::Connection() {
    if (FDataModuleName.empty()) return DefaultDataModule().Connection();
    return GetDataModule(FDataModuleName).Connection();
}

void TDAOFactory::CheckAbreDataSetInicial() {
    if (FDataSet->Active()) return;
    if (FTableNamePhysicist.empty())
        throw EDatabaseError("Nenhuma consulta aberta em '" + FDataSetName + "'.");
    CommandText("select first 0 * from " + FTableNamePhysicist, 0);
}

void TDAOFactory::CarregaEstruturaTabela(const std::string& prEstrutura) {
    // The integration engine works on the table's columns and key: read them now.
    if (!FTableNamePhysicist.empty()) Connection().TableInfo(FTableNamePhysicist);
    FEstruturaCarregada = true;
    // Extra columns (",cast(null as integer) X ..."): the table opens empty with them, so that an
    // import can carry values the table has no column for.
    if (!Trim(prEstrutura).empty() && !FTableNamePhysicist.empty())
        CommandText("select first 0 tab.* " + prEstrutura + " from " + FTableNamePhysicist + " tab", 0);
}

namespace {
std::mutex gObjectDAOEmpresasTrava;
std::vector<int> gObjectDAOEmpresas;
}  // namespace

void SetEmpresasSelecionadas(const std::vector<int>& prEmpresas) {
    std::lock_guard<std::mutex> l(gObjectDAOEmpresasTrava);
    gObjectDAOEmpresas = prEmpresas;
}

std::vector<int> GetEmpresasSelecionadas() {
    {
        std::lock_guard<std::mutex> l(gObjectDAOEmpresasTrava);
        if (!gObjectDAOEmpresas.empty()) return gObjectDAOEmpresas;
    }
    if (WP_EMPRESA > 0) return {WP_EMPRESA};
    return {};
}

void TDAOFactory::CarregaTMPEmpresas() {
    bool filiais = FOpcoesDAO.Contains(todCarregarTMPEmpresasEFiliaisCommandText);
    if (!filiais && !FOpcoesDAO.Contains(todCarregarTMPEmpresasCommandText)) return;
    // Plain statements with bound codes: prepared once, whatever the companies.
    TFBConnection& c = Connection();
    c.Execute("delete from TMP_EMPRESAS_SELECT", {});
    for (int e : GetEmpresasSelecionadas()) {
        c.Execute("insert into TMP_EMPRESAS_SELECT (BDCODEMP) select E.BDCODEMP from TEMPRESAS E where E.BDCODEMP = ?",
                  {Variant(e)});
        if (filiais)
            c.Execute("insert into TMP_EMPRESAS_SELECT (BDCODEMP) select E.BDCODEMP from TEMPRESAS E "
                      "where E.BDCODMATRIZ = ? and E.BDCODEMP <> E.BDCODMATRIZ and not exists (select 1 from "
                      "TMP_EMPRESAS_SELECT T where T.BDCODEMP = E.BDCODEMP)",
                      {Variant(e)});
    }
}

void TDAOFactory::CommandText(const std::string& prSQL, int prModo, bool) {
    FCommandText = prSQL;
    if (!FOpcoesDAO.Empty()) CarregaTMPEmpresas();
    if (prModo == 0) {
        Open(prSQL, {});
    } else {
        ExecSQL(prSQL, {});
    }
}

void TDAOFactory::CommandTextInMemory(const std::string& prSQL) {
    CommandText(prSQL, 0);
    FResultadoEmMemoria = true;
}

namespace {
// The observer is called under its lock, one statement at a time whatever thread runs it; the
// flag spares the lock to the statements of a process that observes nothing.
struct TObservadorSQLGlobal {
    std::mutex Trava;
    TObservadorSQL Funcao;
    std::atomic<bool> Ativo{false};
};
TObservadorSQLGlobal& ObservadorSQLGlobal() {
    static TObservadorSQLGlobal o;
    return o;
}
void ObservaSQL(const std::string& prSQL) {
    auto& o = ObservadorSQLGlobal();
    if (!o.Ativo.load(std::memory_order_acquire)) return;
    std::lock_guard<std::mutex> l(o.Trava);
    if (o.Funcao) o.Funcao(prSQL);
}
}  // namespace

void SetObservadorSQL(TObservadorSQL prObservador) {
    auto& o = ObservadorSQLGlobal();
    std::lock_guard<std::mutex> l(o.Trava);
    o.Funcao = std::move(prObservador);
    o.Ativo.store(bool(o.Funcao), std::memory_order_release);
}

void TDAOFactory::Open(const std::string& prSQL, const std::vector<Variant>& prParams) {
    FCommandText = prSQL;
    FResultadoEmMemoria = false;
    ObservaSQL(prSQL);
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Cancel();
    LimpaPendentes();
    Connection().Query(prSQL, prParams, *FDataSet);
}

void TDAOFactory::AbreComLinhas(const std::string& prSQL, const std::function<void(TClientDataSet&)>& prPreenche) {
    FCommandText = prSQL;
    FResultadoEmMemoria = false;
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Cancel();
    LimpaPendentes();
    prPreenche(*FDataSet);
}

int64_t TDAOFactory::ExecSQL(const std::string& prSQL, const std::vector<Variant>& prParams) {
    ObservaSQL(prSQL);
    // A failing statement undoes only itself; the transaction stays usable. A refused commit
    // undoes the whole transaction (TFBConnection::CommitRetaining).
    TFBConnection& c = Connection();
    int64_t n = c.Execute(prSQL, prParams);
    c.CommitRetaining();
    return n;
}

std::vector<std::string> TDAOFactory::GetFieldValuesLog(const std::vector<TFieldLogItem>& prItens) {
    std::vector<std::string> linhas;
    for (const TFieldLogItem& item : prItens) {
        TField& f = FieldByName(item.FieldName);
        std::string valor;
        if (item.Control && (f.DataType() == ftDate || f.DataType() == ftDateTime))
            valor = FormatDateTime("dd/mm/yyyy", f.AsDateTime());
        else
            valor = f.AsString();
        std::string rotulo = item.Label.empty() ? item.FieldName : item.Label;
        BeforeFieldValuesLog(item, rotulo, valor);
        linhas.push_back(rotulo + ": " + valor);
    }
    return linhas;
}

TField* TDAOFactory::FindField(const std::string& prCampo) {
    if (!FDataSet->Active()) return nullptr;
    return FDataSet->FindField(prCampo);
}

TField& TDAOFactory::ResolveColuna(TColunaCache& prCache, const char* prCampo) const {
    // The one place where a const accessor may open the table: the empty structure that
    // FieldByName would open (nothing the caller can see changes but the open result).
    if (!FDataSet->Active() && !FTableNamePhysicist.empty()) const_cast<TDAOFactory*>(this)->CheckAbreDataSetInicial();
    TField& f = FDataSet->FieldByName(prCampo);
    prCache.Indice = f.Index();
    prCache.Versao = FDataSet->VersaoEstrutura();
    return f;
}

bool TDAOFactory::SearchKey(const std::string& prCampos, const std::vector<Variant>& prValores,
                            const std::vector<int>&, bool prCaseInsensitive) {
    if (!FDataSet->Active()) return false;
    return FDataSet->Locate(prCampos, prValores, prCaseInsensitive);
}

void TDAOFactory::SearchNearest(const std::string& prCampos, const std::vector<Variant>& prValores,
                                const std::vector<int>&, bool prCaseInsensitive) {
    if (!FDataSet->Active()) return;
    if (FDataSet->Locate(prCampos, prValores, prCaseInsensitive)) return;
    FDataSet->FindNearest(prValores);
    // Nothing at or after the values: the search ends on the first row, as the framework does.
    if (FDataSet->Eof() && !FDataSet->IsEmpty()) FDataSet->First();
}

void TDAOFactory::Append() {
    if (!FDataSet->Active()) CheckAbreDataSetInicial();
    FDataSet->Append();
}

void TDAOFactory::Edit() {
    if (!FDataSet->Active()) CheckAbreDataSetInicial();
    FDataSet->Edit();
}

void TDAOFactory::Delete() { FDataSet->Delete(); }

void TDAOFactory::LimpaPendentes() {
    FPending.clear();
    FExclusoesAntes.clear();
    FPendingOfRow.clear();
    FPendingCount = 0;
}

void TDAOFactory::AddExclusaoPendente(const std::vector<Variant>& prChave) {
    const TFBTableInfo& info = Connection().TableInfo(FTableNamePhysicist);
    if (info.PrimaryKey.empty() || prChave.size() != info.PrimaryKey.size())
        throw EDatabaseError("Chave incompleta para excluir um registro de '" + FTableNamePhysicist + "'.");
    for (const auto& op : FExclusoesAntes)
        if (op.Keys == prChave) return;
    PendingOp op;
    op.IsDelete = true;
    op.Keys = prChave;
    FExclusoesAntes.push_back(std::move(op));
    ++FPendingCount;
}

std::vector<int> TDAOFactory::PrimaryKeyFields() {
    std::vector<int> out;
    for (auto& k : Connection().TableInfo(FTableNamePhysicist).PrimaryKey) {
        int i = FDataSet->FieldIndex(k);
        if (i < 0) return {};   // the open result lacks part of the key
        out.push_back(i);
    }
    return out;
}

namespace {
// Whether an edit left a cell as it was: the same text, or the same bits of number or date.
bool SameCell(const TFieldValue& a, const TFieldValue& b, TFieldType t) {
    if (a.Null || b.Null) return a.Null == b.Null;
    switch (t) {
        case ftString: case ftMemo: case ftBlob: case ftUnknown: return a.Texto() == b.Texto();
        default: return a.I == b.I;
    }
}
}  // namespace

void TDAOFactory::OnBeforePost() {
    // An edit of a row read from the table: note which fields change and the row's key as read,
    // so that the commit updates just those columns of just that row.
    FEditing = PendingOp{};
    if (FTypePost == tpMemory || FResultadoEmMemoria || FTableNamePhysicist.empty() || FDataSet->State() != dsEdit)
        return;
    int row = FDataSet->CurrentRow();
    const TFieldValue* novo = FDataSet->ActiveBuffer();
    if (row < 0 || !novo) return;
    const TFieldValue* velho = FDataSet->RowCells(row);
    const size_t n = size_t(FDataSet->FieldCount());
    FEditing.Row = row;
    FEditing.Changed.assign(n, false);
    const std::vector<TFieldDef>& defs = FDataSet->FieldDefs();
    for (size_t i = 0; i < n; ++i) FEditing.Changed[i] = !SameCell(velho[i], novo[i], defs[i].DataType);
    for (int k : PrimaryKeyFields())
        FEditing.Keys.push_back(CellToVariant(velho[size_t(k)], FDataSet->FieldDefs()[size_t(k)].DataType));
}

void TDAOFactory::OnPosted(int Row, bool Inserted) {
    if (FTypePost == tpMemory || FResultadoEmMemoria || FTableNamePhysicist.empty()) return;
    if (size_t(Row) >= FPendingOfRow.size()) FPendingOfRow.resize(size_t(Row) + 1 + FPendingOfRow.size() / 2, -1);
    bool edicao = !Inserted && FEditing.Row == Row;
    if (FPendingOfRow[size_t(Row)] >= 0) {
        // Already pending: the row holds its new values; an edit adds the fields it changed.
        PendingOp& op = FPending[size_t(FPendingOfRow[size_t(Row)])];
        if (edicao && !op.Changed.empty())
            for (size_t i = 0; i < op.Changed.size() && i < FEditing.Changed.size(); ++i)
                op.Changed[i] = op.Changed[i] || FEditing.Changed[i];
        return;
    }
    FPendingOfRow[size_t(Row)] = int(FPending.size());
    PendingOp op{false, Row, Inserted, {}, {}};
    if (edicao) {
        op.Keys = std::move(FEditing.Keys);
        op.Changed = std::move(FEditing.Changed);
    }
    FPending.push_back(std::move(op));
    ++FPendingCount;
}

void TDAOFactory::OnDeleting(int Row) {
    bool wasInserted = false;
    std::vector<Variant> keysAsRead;
    if (size_t(Row) < FPendingOfRow.size() && FPendingOfRow[size_t(Row)] >= 0) {
        // The row's pending write goes; row numbers never shift, so the others stay as they are.
        PendingOp& op = FPending[size_t(FPendingOfRow[size_t(Row)])];
        wasInserted = op.Inserted;
        keysAsRead = std::move(op.Keys);   // an edited key: the table still holds the old one
        op.Row = -1;
        FPendingOfRow[size_t(Row)] = -1;
        --FPendingCount;
    }
    if (FTypePost == tpMemory || FResultadoEmMemoria || FTableNamePhysicist.empty() || wasInserted) return;
    const TFBTableInfo& info = Connection().TableInfo(FTableNamePhysicist);
    if (info.PrimaryKey.empty()) return;
    PendingOp op;
    op.IsDelete = true;
    if (keysAsRead.size() == info.PrimaryKey.size()) {
        op.Keys = std::move(keysAsRead);
    } else {
        const TFieldValue* r = FDataSet->RowCells(Row);
        for (int i : PrimaryKeyFields())
            op.Keys.push_back(CellToVariant(r[size_t(i)], FDataSet->FieldDefs()[size_t(i)].DataType));
        if (op.Keys.size() != info.PrimaryKey.size()) return;   // nothing identifies the row
    }
    FPending.push_back(std::move(op));
    ++FPendingCount;
}

std::string SQLLiteral(const Variant& v) {
    if (v.IsNullOrEmpty()) return "null";
    switch (v.VarType()) {
        case varBoolean: return v.AsBoolean() ? "true" : "false";
        case varShortInt: case varSmallint: case varInteger: case varInt64: return IntToStr(v.AsInt64());
        case varCurrency: {
            Currency c = v.AsCurrency();
            int64_t raw = c.Raw();
            bool neg = raw < 0;
            uint64_t a = neg ? uint64_t(-raw) : uint64_t(raw);
            std::string frac = std::to_string(a % 10000);
            frac.insert(0, 4 - frac.size(), '0');
            return (neg ? "-" : "") + std::to_string(a / 10000) + "." + frac;
        }
        case varDouble: case varSingle: {
            // The shortest text that reads back as the same number, with a decimal point.
            double d = v.AsDouble();
            if (!std::isfinite(d)) throw EConvertError("Valor real inválido para SQL: " + FloatToStr(d));
            char buf[64];
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
        case varDate: {
            TDateTime d = v.AsDateTime();
            if (d.Val != std::floor(d.Val)) return "'" + FormatDateTime("mm/dd/yyyy hh:nn:ss", d) + "'";
            return "'" + FormatDateTime("mm/dd/yyyy", d) + "'";
        }
        default: return QuotedStr(v.AsString());
    }
}

template <class F>
void TDAOFactory::BuildWrites(const std::string& prMatching, bool Inline, F&& Emit,
                              const std::vector<PendingOp>* prLinhas) {
    if (!prLinhas && FPendingCount == 0) return;
    if (prLinhas && prLinhas->empty()) return;
    TFBConnection& conn = Connection();
    const TFBTableInfo& info = conn.TableInfo(FTableNamePhysicist);
    if (!info.Exists) throw EDatabaseError("Tabela '" + FTableNamePhysicist + "' não encontrada no banco de dados.");
    std::vector<std::string> matching;
    if (!prMatching.empty()) {
        std::string cur;
        for (char ch : prMatching + ",") {
            if (ch == ',' || ch == ';') {
                if (!Trim(cur).empty()) matching.push_back(UpperCase(Trim(cur)));
                cur.clear();
            } else {
                cur += ch;
            }
        }
    } else if (!prLinhas) {
        matching = info.PrimaryKey;
    }
    // A list of rows without keys is written as plain inserts.
    const bool insercao = prLinhas && matching.empty();
    if (matching.empty() && !insercao)
        throw EDatabaseError("Tabela '" + FTableNamePhysicist + "' não possui chave primária para gravação.");
    // Columns written: those of the result that the table has and the manager lets through.
    struct Coluna {
        int Campo;
        std::string Nome;
        TFieldType Tipo;
        bool Chave;
    };
    std::vector<Coluna> cols;
    for (int i = 0; i < FDataSet->FieldCount(); ++i) {
        const TFieldDef& d = FDataSet->FieldDefs()[size_t(i)];
        std::string n = UpperCase(d.Name);
        if (info.HasColumn(n) && PodeAddCampoAtu(n))
            cols.push_back({i, n, d.DataType, std::find(matching.begin(), matching.end(), n) != matching.end()});
    }
    std::string match;
    for (auto& m : matching) match += (match.empty() ? "" : ", ") + m;
    const bool porChave = prMatching.empty();   // updates find rows by the table's own key

    // Statements of one shape (the same columns written) share one text and one list of column
    // names, built once, so that the connection prepares the text once for all of their rows.
    struct Forma {
        std::string Sql;
        std::vector<std::string> Nomes;
    };
    std::unordered_map<std::string, Forma> formas;
    std::string chaveForma;
    WriteStatement w;
    auto valor = [&](const Variant& v, const std::string& coluna, std::vector<std::string>& nomes) {
        nomes.push_back(coluna);
        if (prLinhas) {
            // A manager may write a column's value itself (a key it draws, an expression).
            std::string manual = GetValueManualCampo(coluna, v, this);
            if (!manual.empty()) return manual;
        }
        if (Inline) return SQLLiteral(v);
        w.Params.push_back(v);
        return std::string("?");
    };
    auto emiteUpsert = [&](const PendingOp& p) {
        const TFieldValue* r = FDataSet->RowCells(p.Row);
        // A new row leaves its empty columns to the table's defaults.
        chaveForma.assign(cols.size() + 1, '1');
        chaveForma[0] = 'U';
        for (size_t k = 0; k < cols.size(); ++k)
            if (r[size_t(cols[k].Campo)].Null && p.Inserted && !cols[k].Chave &&
                (!prLinhas || GetValueManualCampo(cols[k].Nome, Variant(), this).empty()))
                chaveForma[k + 1] = '0';
        w.Params.clear();
        w.Update = false;
        auto it = Inline ? formas.end() : formas.find(chaveForma);
        if (it != formas.end()) {
            for (size_t k = 0; k < cols.size(); ++k)
                if (chaveForma[k + 1] == '1') w.Params.push_back(CellToVariant(r[size_t(cols[k].Campo)], cols[k].Tipo));
            w.Sql = it->second.Sql;
            w.Names = &it->second.Nomes;
        } else {
            Forma f;
            std::string names, values;
            for (size_t k = 0; k < cols.size(); ++k) {
                if (chaveForma[k + 1] == '0') continue;
                if (!names.empty()) { names += ", "; values += ", "; }
                names += cols[k].Nome;
                const Variant v = CellToVariant(r[size_t(cols[k].Campo)], cols[k].Tipo);
                // A time of day written inline is the time alone: a TIME column takes no date.
                if (Inline && cols[k].Tipo == ftTime && !v.IsNullOrEmpty()) {
                    f.Nomes.push_back(cols[k].Nome);
                    values += "'" + FormatDateTime("hh:nn:ss", v.AsDateTime()) + "'";
                } else {
                    values += valor(v, cols[k].Nome, f.Nomes);
                }
            }
            f.Sql = insercao ? "INSERT INTO " + FTableNamePhysicist + " (" + names + ") VALUES (" + values + ")"
                             : "UPDATE OR INSERT INTO " + FTableNamePhysicist + " (" + names + ") VALUES (" +
                                   values + ") MATCHING (" + match + ")";
            w.Sql = f.Sql;
            w.Names = &formas.insert_or_assign(Inline ? std::string() : chaveForma, std::move(f)).first->second.Nomes;
        }
        Emit(w, p);
    };
    std::vector<std::string> nomesDelete;
    auto emiteDelete = [&](const PendingOp& p) {
        w.Params.clear();
        w.Update = false;
        nomesDelete.clear();
        w.Sql = "DELETE FROM " + FTableNamePhysicist + " WHERE ";
        for (size_t k = 0; k < info.PrimaryKey.size(); ++k) {
            if (k) w.Sql += " AND ";
            w.Sql += info.PrimaryKey[k] + " = " + valor(p.Keys[k], info.PrimaryKey[k], nomesDelete);
        }
        w.Names = &nomesDelete;
        Emit(w, p);
    };
    if (prLinhas) {
        for (auto& p : *prLinhas) emiteUpsert(p);
        return;
    }
    // Stored rows that pending rows replace go first, so that their replacements are written
    // in their place.
    for (auto& p : FExclusoesAntes) emiteDelete(p);
    for (auto& p : FPending) {
        if (!p.IsDelete && p.Row < 0) continue;   // its row was deleted before the commit
        if (p.IsDelete) {
            emiteDelete(p);
            continue;
        }
        if (Inline || !porChave || p.Inserted || p.Changed.empty() || p.Keys.size() != info.PrimaryKey.size()) {
            emiteUpsert(p);
            continue;
        }
        // An edited row read from the table: only what changed, found by its key as read.
        const TFieldValue* r = FDataSet->RowCells(p.Row);
        chaveForma.assign(cols.size() + 1, '0');
        chaveForma[0] = 'A';
        bool algum = false;
        for (size_t k = 0; k < cols.size(); ++k)
            if (size_t(cols[k].Campo) < p.Changed.size() && p.Changed[size_t(cols[k].Campo)]) {
                chaveForma[k + 1] = '1';
                algum = true;
            }
        if (!algum) continue;   // posted without a change: nothing to write
        w.Params.clear();
        w.Update = true;
        auto it = formas.find(chaveForma);
        if (it == formas.end()) {
            Forma f;
            std::string sets;
            for (size_t k = 0; k < cols.size(); ++k)
                if (chaveForma[k + 1] == '1') {
                    sets += (sets.empty() ? "" : ", ") + cols[k].Nome + " = ?";
                    f.Nomes.push_back(cols[k].Nome);
                }
            std::string onde;
            for (auto& k : info.PrimaryKey) {
                onde += (onde.empty() ? "" : " AND ") + k + " = ?";
                f.Nomes.push_back(k);
            }
            f.Sql = "UPDATE " + FTableNamePhysicist + " SET " + sets + " WHERE " + onde;
            it = formas.emplace(chaveForma, std::move(f)).first;
        }
        for (size_t k = 0; k < cols.size(); ++k)
            if (chaveForma[k + 1] == '1') w.Params.push_back(CellToVariant(r[size_t(cols[k].Campo)], cols[k].Tipo));
        for (auto& v : p.Keys) w.Params.push_back(v);
        w.Sql = it->second.Sql;
        w.Names = &it->second.Nomes;
        if (!Emit(w, p)) emiteUpsert(p);
    }
}

std::vector<std::string> TDAOFactory::GetListaPendentes(const std::string& prMatching) {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    std::vector<std::string> r;
    BuildWrites(prMatching, true, [&](const WriteStatement& w, const PendingOp&) {
        r.push_back(w.Sql);
        return true;
    });
    return r;
}

std::vector<std::string> TDAOFactory::GetInsertListaScript(const std::string& prCamposControleInsertUpdate) {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    std::vector<std::string> r;
    if (!FDataSet->Active()) return r;
    // Every row of the result, whether pending or read, as a new row: empty columns are left to
    // the table's defaults.
    std::vector<PendingOp> linhas;
    const int salvo = FDataSet->CurrentRow();
    for (FDataSet->First(); !FDataSet->Eof(); FDataSet->Next()) {
        PendingOp p;
        p.Row = FDataSet->CurrentRow();
        p.Inserted = true;
        linhas.push_back(std::move(p));
    }
    if (salvo >= 0) FDataSet->GotoRow(salvo);
    BuildWrites(prCamposControleInsertUpdate, true,
                [&](const WriteStatement& w, const PendingOp&) {
                    r.push_back(w.Sql);
                    return true;
                },
                &linhas);
    return r;
}

std::string TDAOFactory::Executa_Script_Asyncrono(const TStrings& prLista, bool prExibeStatus, bool prAguardaFim,
                                                  const std::string& prDataModule) {
    // Headless: there is no status window to show, and the run always ends before this returns.
    (void)prExibeStatus;
    (void)prAguardaFim;
    return Executa_Script(prLista, prDataModule);
}

std::string TDAOFactory::Executa_Script_Asyncrono(const std::vector<std::string>& prLista, bool prExibeStatus,
                                                  bool prAguardaFim, const std::string& prDataModule) {
    (void)prExibeStatus;
    (void)prAguardaFim;
    return Executa_Script(prLista, prDataModule);
}

void TDAOFactory::ApplyPending(bool Retaining) {
    TFBConnection& conn = Connection();
    try {
        EscrevePendentes();
        // Commit ends the transaction (the next statement sees a fresh snapshot); CommitRetanning
        // keeps it. The rows in memory stay as they are either way.
        if (Retaining) conn.CommitRetaining();
        else conn.Commit();
    } catch (...) {
        // Nothing of this commit stays; the rows stay pending so the caller may fix and retry. An
        // undoing that fails too (or is refused, as under a consulting guard) does not hide why the
        // commit failed.
        const std::exception_ptr wErro = std::current_exception();
        try {
            conn.Rollback();
        } catch (...) {
        }
        std::rethrow_exception(wErro);
    }
    LimpaPendentes();
}

void TDAOFactory::GravaPendentes() {
    EscrevePendentes();
    LimpaPendentes();
}

void TDAOFactory::EscrevePendentes() {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    if (FPendingCount == 0) return;
    TFBConnection& conn = Connection();
    // Each statement runs as it is built; an update that finds no row answers false and the row
    // is written whole instead.
    BuildWrites("", false, [&](const WriteStatement& w, const PendingOp&) {
        int64_t n = conn.Execute(w.Sql, w.Params, w.Names);
        return !w.Update || n > 0;
    });
}

void TDAOFactory::Commit() { ApplyPending(false); }
void TDAOFactory::CommitRetanning() { ApplyPending(true); }

void TDAOFactory::RollBack() {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Cancel();
    LimpaPendentes();
    if (HasDataModule(FDataModuleName.empty() ? DefaultDataModule().Name() : FDataModuleName)) {
        TFBConnection& c = Connection();
        if (c.InTransaction()) c.Rollback();
    }
}

void TDAOFactory::SetCompentencia(int prAnoMes) {
    Connection().Execute("select rdb$set_context('USER_SESSION', 'W_ANOMES', ?) from rdb$database",
                         {Variant(IntToStr(prAnoMes))});
}

void TDAOFactory::SetCompenteciaUltDia(TDateTime prData) {
    int y, m, d;
    DecodeDate(prData, y, m, d);
    SetCompentencia(y * 100 + m);
}

void TDAOFactory::SetUsuario(int prCodigo) {
    Connection().Execute("select rdb$set_context('USER_SESSION', 'W_USUARIO', ?) from rdb$database",
                         {Variant(IntToStr(prCodigo))});
}

std::string TDAOFactory::Executa_Script(const std::vector<std::string>& prLista, const std::string& prDataModule,
                                        EFBError* prErro) {
    std::string erro;
    EFBError banco("");
    try {
        TDataModuleQEV& dm = prDataModule.empty() ? DefaultDataModule() : GetDataModule(prDataModule);
        erro = dm.ConnectionNoAttach().RunScript(prLista, &banco);
    } catch (const Exception& e) {
        erro = e.Message;
    } catch (const std::exception& e) {
        erro = e.what();
    }
    if (!erro.empty() && prErro) {
        // A failure that is not the database's carries its message alone.
        if (banco.Message.empty()) banco = EFBError(erro);
        *prErro = banco;
    }
    return erro;
}

std::string TDAOFactory::Executa_Script(const TStrings& prLista, const std::string& prDataModule, EFBError* prErro) {
    std::vector<std::string> v;
    for (int i = 0; i < prLista.Count(); ++i) v.push_back(prLista[i]);
    return Executa_Script(v, prDataModule, prErro);
}

void TDAOFactory::ValidaRegistrosPendentes(TInconsistencias_QEV* prLista) {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    GetInicioProcessoInconsistencia(prLista);
    std::vector<int> rows;
    for (auto& p : FPending)
        if (!p.IsDelete && p.Row >= 0) rows.push_back(p.Row);
    int saved = FDataSet->CurrentRow();
    for (int row : rows) {
        // Position on the row so the getters read it.
        if (FDataSet->GotoRow(row)) GetInconsistenciaRegistroDAO(prLista);
    }
    if (saved >= 0) FDataSet->GotoRow(saved);
}

std::vector<TDAOFactory::TErroIntegracao> TDAOFactory::IntegraRegistrosPendentes() {
    std::vector<TErroIntegracao> erros;
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    if (FPendingCount == 0) return erros;
    // The statements of every pending write, as texts, each with the write it comes from.
    struct Escrita {
        std::string Sql;
        const PendingOp* Op;
    };
    std::vector<Escrita> escritas;
    BuildWrites("", true, [&](const WriteStatement& w, const PendingOp& p) {
        escritas.push_back({w.Sql, &p});
        return true;
    });
    const std::string modulo = FDataModuleName;
    // Removals first, together: the rows that the import replaces leave before their replacements.
    std::vector<std::string> remocoes;
    for (const auto& e : escritas)
        if (e.Op->IsDelete) remocoes.push_back(e.Sql);
    bool remocoesFeitas = true;
    if (!remocoes.empty()) {
        EFBError banco("");
        std::string erro = Executa_Script(remocoes, modulo, &banco);
        if (!erro.empty()) {
            remocoesFeitas = false;
            erros.push_back({0, erro, banco.EngineMessage});
        }
    }
    const int atual = FDataSet->CurrentRow();
    std::vector<int> gravadas;
    if (remocoesFeitas) {
        for (const auto& e : escritas) {
            if (e.Op->IsDelete || e.Op->Row < 0) continue;
            TStringList script;
            script.Add(e.Sql);
            FDataSet->GotoRow(e.Op->Row);
            const int recNo = FDataSet->RecNo();
            std::string erro;
            EFBError banco("");
            try {
                AfterScriptIntegracaoRegistro(&script);
                erro = Executa_Script(script, modulo, &banco);
            } catch (const EFBError& ex) {
                erro = ex.Message;
                banco = ex;
            } catch (const Exception& ex) {
                erro = ex.Message;
            }
            if (erro.empty())
                gravadas.push_back(e.Op->Row);
            else
                erros.push_back({recNo, erro, banco.EngineMessage});
        }
    }
    if (atual >= 0) FDataSet->GotoRow(atual);
    if (erros.empty()) {
        LimpaPendentes();
        return erros;
    }
    // What was written leaves the pending list; the rest stays for the caller to correct.
    if (remocoesFeitas) {
        std::vector<PendingOp> restantes;
        for (auto& p : FPending)
            if (!p.IsDelete) restantes.push_back(std::move(p));
        FPending = std::move(restantes);
        FExclusoesAntes.clear();
        FPendingOfRow.assign(FPendingOfRow.size(), -1);
        for (size_t i = 0; i < FPending.size(); ++i)
            if (FPending[i].Row >= 0) FPendingOfRow[size_t(FPending[i].Row)] = int(i);
    }
    for (int row : gravadas) {
        int idx = FPendingOfRow[size_t(row)];
        FPending[size_t(idx)].Row = -1;
        FPendingOfRow[size_t(row)] = -1;
    }
    FPendingCount = int(FExclusoesAntes.size());
    for (const auto& p : FPending)
        if (p.IsDelete || p.Row >= 0) ++FPendingCount;
    return erros;
}

// ------------------------------------------------------------------ TSQLMGR and its pool

namespace {
std::string SqlModule(const std::string& m) {
    if (!m.empty()) return m;
    return HasDataModule("dmQEV") ? "dmQEV" : "";
}
}  // namespace

TSQLMGR::TSQLMGR(TComponent* AOwner, const std::string& ADataModule)
    : TDAOFactory(AOwner, SqlModule(TModuloDosGerentes::ModuloDe(ADataModule)), "tbSQLMGR", "", dtFireBird, tpTable,
                  "") {}

namespace {
// Shared by every thread: a manager resolves its connection on each statement, so one given back
// by a worker serves any other thread over that thread's own modules.
struct SQLMgrPool {
    std::mutex Trava;
    std::vector<std::unique_ptr<TSQLMGR>> Free;
    int Lent = 0;
};
SQLMgrPool& Pool() {
    static SQLMgrPool p;
    return p;
}
}  // namespace

TSQLMGR* getSQLMgr_do_Pool() {
    auto& p = Pool();
    // Under a TModuloDosGerentes the manager lent works through its module, as one made there.
    const std::string* wDesvio = TModuloDosGerentes::Atual();
    const std::string wModulo = wDesvio ? *wDesvio : SqlModule("");
    {
        std::lock_guard<std::mutex> l(p.Trava);
        ++p.Lent;
        for (auto it = p.Free.rbegin(); it != p.Free.rend(); ++it)
            if ((*it)->DataModuleName() == wModulo) {
                TSQLMGR* m = it->release();
                p.Free.erase(std::next(it).base());
                return m;
            }
    }
    try {
        return TDAOFactory::Create<TSQLMGR>(nullptr);
    } catch (...) {
        std::lock_guard<std::mutex> l(p.Trava);
        --p.Lent;
        throw;
    }
}

int SQLMgrsEmprestados() {
    auto& p = Pool();
    std::lock_guard<std::mutex> l(p.Trava);
    return p.Lent;
}

void devolveSQLMgr_Pool(TSQLMGR* prMgr) {
    if (!prMgr) return;
    auto& p = Pool();
    prMgr->GetInstanceFactory()->Close();
    std::unique_ptr<TSQLMGR> m(prMgr);
    std::unique_ptr<TSQLMGR> wFora;   // freed after the lock
    std::lock_guard<std::mutex> l(p.Trava);
    --p.Lent;
    // The oldest goes when the pool is full: managers of another module do not crowd it for good.
    if (p.Free.size() >= 16) {
        wFora = std::move(p.Free.front());
        p.Free.erase(p.Free.begin());
    }
    p.Free.push_back(std::move(m));
}

void LimpaPoolSQLMgr() {
    std::vector<std::unique_ptr<TSQLMGR>> livres;
    {
        std::lock_guard<std::mutex> l(Pool().Trava);
        livres.swap(Pool().Free);
    }
}

}  // namespace ondrel
