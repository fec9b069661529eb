#include "framework/uObjectDAO.h"

#include <algorithm>
#include <cmath>

#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

// The dataset of a data-access object tells it which rows were posted or deleted.
class TDAOFactory::TDAODataSet : public TClientDataSet {
public:
    TDAODataSet(TDAOFactory* ADao) : TClientDataSet(ADao), FDao(ADao) {}

protected:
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
      FDataModuleName(ADataModule),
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

void TDAOFactory::CarregaEstruturaTabela(const std::string&) {
    // The integration engine works on the table's columns and key: read them now.
    if (!FTableNamePhysicist.empty()) Connection().TableInfo(FTableNamePhysicist);
    FEstruturaCarregada = true;
}

void TDAOFactory::CommandText(const std::string& prSQL, int prModo, bool) {
    if (prModo == 0) {
        Open(prSQL, {});
    } else {
        ExecSQL(prSQL, {});
    }
}

void TDAOFactory::Open(const std::string& prSQL, const std::vector<Variant>& prParams) {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Cancel();
    FPending.clear();
    Connection().Query(prSQL, prParams, *FDataSet);
}

int64_t TDAOFactory::ExecSQL(const std::string& prSQL, const std::vector<Variant>& prParams) {
    TFBConnection& c = Connection();
    try {
        int64_t n = c.Execute(prSQL, prParams);
        c.CommitRetaining();
        return n;
    } catch (...) {
        // Statement errors undo only the statement; keep the transaction usable.
        throw;
    }
}

TField& TDAOFactory::FieldByName(const std::string& prCampo) {
    if (!FDataSet->Active() && !FTableNamePhysicist.empty()) CheckAbreDataSetInicial();
    return FDataSet->FieldByName(prCampo);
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

void TDAOFactory::OnPosted(int Row, bool Inserted) {
    if (FTypePost == tpMemory || FTableNamePhysicist.empty()) return;
    for (auto& p : FPending)
        if (!p.IsDelete && p.Row == Row) return;   // already pending; the row holds its new values
    FPending.push_back({false, Row, Inserted, {}});
}

void TDAOFactory::OnDeleting(int Row) {
    std::vector<PendingOp> kept;
    bool wasInserted = false;
    for (auto& p : FPending) {
        if (!p.IsDelete && p.Row == Row) {
            wasInserted = p.Inserted;
            continue;
        }
        if (!p.IsDelete && p.Row > Row) --p.Row;
        kept.push_back(std::move(p));
    }
    FPending = std::move(kept);
    if (FTypePost == tpMemory || FTableNamePhysicist.empty() || wasInserted) return;
    const TFBTableInfo& info = Connection().TableInfo(FTableNamePhysicist);
    if (info.PrimaryKey.empty()) return;
    PendingOp op;
    op.IsDelete = true;
    const TRecordBuffer& r = FDataSet->Rows()[size_t(Row)];
    for (auto& k : info.PrimaryKey) {
        int i = FDataSet->FieldIndex(k);
        if (i < 0) return;   // the open result lacks the key: nothing identifies the row
        op.Keys.push_back(CellToVariant(r[size_t(i)], FDataSet->FieldDefs()[size_t(i)].DataType));
    }
    FPending.push_back(std::move(op));
}

std::string SQLLiteral(const Variant& v) {
    if (v.IsNullOrEmpty()) return "null";
    switch (v.VarType()) {
        case varBoolean: return v.AsBoolean() ? "true" : "false";
        case varSmallint: case varInteger: case varInt64: return IntToStr(v.AsInt64());
        case varCurrency: {
            Currency c = v.AsCurrency();
            int64_t raw = c.Raw();
            bool neg = raw < 0;
            uint64_t a = neg ? uint64_t(-raw) : uint64_t(raw);
            std::string frac = std::to_string(a % 10000);
            frac.insert(0, 4 - frac.size(), '0');
            return (neg ? "-" : "") + std::to_string(a / 10000) + "." + frac;
        }
        case varDouble: {
            std::string s = FloatToStr(v.AsDouble());
            std::replace(s.begin(), s.end(), ',', '.');
            return s;
        }
        case varDate: {
            TDateTime d = v.AsDateTime();
            if (d.Val != std::floor(d.Val)) return "'" + FormatDateTime("mm/dd/yyyy hh:nn:ss", d) + "'";
            return "'" + FormatDateTime("mm/dd/yyyy", d) + "'";
        }
        default: return QuotedStr(v.AsString());
    }
}

std::vector<TDAOFactory::WriteStatement> TDAOFactory::BuildWrites(const std::string& prMatching, bool Inline) {
    std::vector<WriteStatement> out;
    if (FPending.empty()) return out;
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
    } else {
        matching = info.PrimaryKey;
    }
    if (matching.empty())
        throw EDatabaseError("Tabela '" + FTableNamePhysicist + "' não possui chave primária para gravação.");
    // Columns written: those of the result that the table has and the manager lets through.
    std::vector<int> cols;
    for (int i = 0; i < FDataSet->FieldCount(); ++i) {
        const std::string& n = FDataSet->FieldDefs()[size_t(i)].Name;
        if (info.HasColumn(n) && PodeAddCampoAtu(UpperCase(n))) cols.push_back(i);
    }
    auto lit = [&](const Variant& v, WriteStatement& w, const std::string& column) {
        if (Inline) return SQLLiteral(v);
        w.Params.push_back(v);
        w.Names.push_back(column);
        return std::string("?");
    };
    for (auto& p : FPending) {
        WriteStatement w;
        if (p.IsDelete) {
            w.Sql = "DELETE FROM " + FTableNamePhysicist + " WHERE ";
            for (size_t k = 0; k < info.PrimaryKey.size(); ++k) {
                if (k) w.Sql += " AND ";
                w.Sql += info.PrimaryKey[k] + " = " + lit(p.Keys[k], w, info.PrimaryKey[k]);
            }
            out.push_back(std::move(w));
            continue;
        }
        const TRecordBuffer& r = FDataSet->Rows()[size_t(p.Row)];
        std::string names, values;
        for (int i : cols) {
            const TFieldValue& c = r[size_t(i)];
            bool isKey = std::find(matching.begin(), matching.end(), UpperCase(FDataSet->FieldDefs()[size_t(i)].Name)) != matching.end();
            // A new row leaves its empty columns to the table's defaults.
            if (c.Null && p.Inserted && !isKey) continue;
            if (!names.empty()) { names += ", "; values += ", "; }
            std::string column = UpperCase(FDataSet->FieldDefs()[size_t(i)].Name);
            names += column;
            values += lit(CellToVariant(c, FDataSet->FieldDefs()[size_t(i)].DataType), w, column);
        }
        std::string match;
        for (auto& m : matching) match += (match.empty() ? "" : ", ") + m;
        w.Sql = "UPDATE OR INSERT INTO " + FTableNamePhysicist + " (" + names + ") VALUES (" + values +
                ") MATCHING (" + match + ")";
        out.push_back(std::move(w));
    }
    return out;
}

std::vector<std::string> TDAOFactory::GetListaPendentes(const std::string& prMatching) {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    std::vector<std::string> r;
    for (auto& w : BuildWrites(prMatching, true)) r.push_back(w.Sql);
    return r;
}

void TDAOFactory::ApplyPending(bool) {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    TFBConnection& conn = Connection();
    if (!FPending.empty()) {
        auto writes = BuildWrites("", false);
        try {
            for (auto& w : writes) conn.Execute(w.Sql, w.Params, &w.Names);
        } catch (...) {
            // Nothing of this commit stays; the rows stay pending so the caller may fix and retry.
            conn.Rollback();
            throw;
        }
    }
    conn.CommitRetaining();
    FPending.clear();
}

void TDAOFactory::Commit() { ApplyPending(false); }
void TDAOFactory::CommitRetanning() { ApplyPending(true); }

void TDAOFactory::RollBack() {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Cancel();
    FPending.clear();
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

std::string TDAOFactory::Executa_Script(const std::vector<std::string>& prLista, const std::string& prDataModule) {
    try {
        TDataModuleQEV& dm = prDataModule.empty() ? DefaultDataModule() : GetDataModule(prDataModule);
        return dm.ConnectionNoAttach().RunScript(prLista);
    } catch (const Exception& e) {
        return e.Message;
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string TDAOFactory::Executa_Script(const TStrings& prLista, const std::string& prDataModule) {
    std::vector<std::string> v;
    for (int i = 0; i < prLista.Count(); ++i) v.push_back(prLista[i]);
    return Executa_Script(v, prDataModule);
}

void TDAOFactory::ValidaRegistrosPendentes(TInconsistencias_QEV* prLista) {
    if (FDataSet->State() == dsEdit || FDataSet->State() == dsInsert) FDataSet->Post();
    GetInicioProcessoInconsistencia(prLista);
    std::vector<int> rows;
    for (auto& p : FPending)
        if (!p.IsDelete) rows.push_back(p.Row);
    int saved = FDataSet->RecNo();
    for (int row : rows) {
        // Position on the row so the getters read it.
        for (int n = 1; n <= FDataSet->RecordCount(); ++n) {
            FDataSet->SetRecNo(n);
            if (FDataSet->CurrentRow() == row) break;
        }
        GetInconsistenciaRegistroDAO(prLista);
    }
    if (saved > 0) FDataSet->SetRecNo(saved);
}

// ------------------------------------------------------------------ TSQLMGR and its pool

namespace {
std::string SqlModule(const std::string& m) {
    if (!m.empty()) return m;
    return HasDataModule("dmQEV") ? "dmQEV" : "";
}
}  // namespace

TSQLMGR::TSQLMGR(TComponent* AOwner, const std::string& ADataModule)
    : TDAOFactory(AOwner, SqlModule(ADataModule), "tbSQLMGR", "", dtFireBird, tpTable, "") {}

namespace {
struct SQLMgrPool {
    std::vector<std::unique_ptr<TSQLMGR>> Free;
    ~SQLMgrPool() = default;
};
SQLMgrPool& Pool() {
    static SQLMgrPool p;
    return p;
}
}  // namespace

TSQLMGR* getSQLMgr_do_Pool() {
    auto& p = Pool();
    if (!p.Free.empty()) {
        TSQLMGR* m = p.Free.back().release();
        p.Free.pop_back();
        return m;
    }
    return TDAOFactory::Create<TSQLMGR>(nullptr);
}

void devolveSQLMgr_Pool(TSQLMGR* prMgr) {
    if (!prMgr) return;
    auto& p = Pool();
    prMgr->GetInstanceFactory()->Close();
    if (p.Free.size() >= 16) {
        delete prMgr;
        return;
    }
    p.Free.emplace_back(prMgr);
}

void LimpaPoolSQLMgr() { Pool().Free.clear(); }

}  // namespace ondrel
