#include "framework/FBClient.h"

#include <firebird/Interface.h>

#include <cmath>
#include <cstring>

namespace ondrel {

using namespace Firebird;

namespace {

IMaster* Master() {
    static IMaster* m = fb_get_master_interface();
    return m;
}

// Days between the runtime's date origin (30/12/1899) and the database's (17/11/1858).
constexpr int kDateShift = 15018;

std::string FormatStatus(const IStatus* st) {
    char buf[2048];
    Master()->getUtilInterface()->formatStatus(buf, sizeof buf, const_cast<IStatus*>(st));
    std::string s = buf;
    // The library separates lines with LF; keep the message on one readable line per cause.
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// Status wrapper that turns every database error into our exception with the database's text.
class Status {
public:
    Status() : FRaw(Master()->getStatus()), FWrap(FRaw) {}
    ~Status() { FRaw->dispose(); }
    CheckStatusWrapper* operator&() { return &FWrap; }
    bool Failed() { return FWrap.getState() & IStatus::STATE_ERRORS; }
    void Check() {
        if (Failed()) {
            const intptr_t* v = FWrap.getErrors();
            intptr_t gds = (v && v[0] == 1) ? v[1] : 0;
            std::string msg = FormatStatus(&FWrap);
            FWrap.init();
            throw EFBError(msg, 0, gds);
        }
    }

private:
    IStatus* FRaw;
    CheckStatusWrapper FWrap;
};

// Wraps a call on the plain status so that errors raise.
template <class F>
auto Call(F&& f) {
    Status st;
    if constexpr (std::is_void_v<decltype(f(&st))>) {
        f(&st);
        st.Check();
    } else {
        auto r = f(&st);
        st.Check();
        return r;
    }
}

unsigned BaseType(unsigned t) { return t & ~1u; }

TFieldType MapType(unsigned type, int subType, int scale, unsigned length, unsigned charSet) {
    switch (BaseType(type)) {
        case SQL_VARYING: case SQL_TEXT:
            return charSet == 1 /* OCTETS */ ? ftString : ftString;
        case SQL_SHORT: return scale < 0 ? ftCurrency : ftSmallint;
        case SQL_LONG: return scale < 0 ? ftCurrency : ftInteger;
        case SQL_INT64: return scale < 0 ? (scale >= -4 ? ftCurrency : ftFloat) : ftLargeint;
        case SQL_FLOAT: case SQL_DOUBLE: case SQL_D_FLOAT: return ftFloat;
        case SQL_TYPE_DATE: return ftDate;
        case SQL_TYPE_TIME: return ftTime;
        case SQL_TIMESTAMP: return ftDateTime;
        case SQL_BLOB: return subType == 1 ? ftMemo : ftBlob;
        case SQL_BOOLEAN: return ftBoolean;
        default: return ftString;
    }
}

int64_t Pow10(int n) {
    int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}

// Scaled integer of the message to a Currency raw value (4 decimals).
int64_t ScaledToRaw(int64_t v, int scale) {
    if (scale >= -4) return v * Pow10(4 + scale);
    int64_t d = Pow10(-4 - scale);
    return DivRoundHalfEven(v, d);
}

std::string ReadBlob(IAttachment* att, ITransaction* tra, ISC_QUAD* id) {
    std::string out;
    IBlob* blob = Call([&](CheckStatusWrapper* s) { return att->openBlob(s, tra, id, 0, nullptr); });
    char buf[32768];
    for (;;) {
        unsigned got = 0;
        Status st;
        int r = blob->getSegment(&st, sizeof buf, buf, &got);
        st.Check();
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) out.append(buf, got);
        else break;
    }
    Call([&](CheckStatusWrapper* s) { blob->close(s); });
    return out;
}

ISC_QUAD WriteBlob(IAttachment* att, ITransaction* tra, const std::string& data) {
    ISC_QUAD id{};
    IBlob* blob = Call([&](CheckStatusWrapper* s) { return att->createBlob(s, tra, &id, 0, nullptr); });
    size_t pos = 0;
    while (pos < data.size()) {
        unsigned n = unsigned(std::min<size_t>(32768, data.size() - pos));
        Call([&](CheckStatusWrapper* s) { blob->putSegment(s, n, data.data() + pos); });
        pos += n;
    }
    Call([&](CheckStatusWrapper* s) { blob->close(s); });
    return id;
}

std::string RTrimSpaces(const char* p, size_t n) {
    while (n > 0 && p[n - 1] == ' ') --n;
    return std::string(p, n);
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return s;
}

}  // namespace

bool TFBTableInfo::HasColumn(const std::string& N) const {
    std::string u = Upper(N);
    for (auto& c : Columns)
        if (c.Name == u) return true;
    return false;
}

// A prepared statement with the layout of its messages.
struct TFBConnection::Prepared {
    IStatement* Stmt = nullptr;
    IMessageMetadata* In = nullptr;
    IMessageMetadata* Out = nullptr;
    unsigned Type = 0;
    struct Col {
        unsigned Type, Offset, NullOffset, Length;
        int SubType, Scale;
        TFieldType Field;
    };
    std::vector<Col> OutCols, InCols;
    std::vector<TFieldDef> Defs;
    unsigned OutLen = 0, InLen = 0;

    ~Prepared() {
        Status st;
        if (In) In->release();
        if (Out) Out->release();
        if (Stmt) Stmt->free(&st);
    }

    static std::vector<Col> Layout(IMessageMetadata* m, unsigned& len) {
        std::vector<Col> cols;
        unsigned n = Call([&](CheckStatusWrapper* s) { return m->getCount(s); });
        for (unsigned i = 0; i < n; ++i) {
            Col c{};
            Status st;
            c.Type = BaseType(m->getType(&st, i));
            c.SubType = m->getSubType(&st, i);
            c.Scale = m->getScale(&st, i);
            c.Length = m->getLength(&st, i);
            c.Offset = m->getOffset(&st, i);
            c.NullOffset = m->getNullOffset(&st, i);
            unsigned cs = m->getCharSet(&st, i);
            st.Check();
            c.Field = MapType(c.Type, c.SubType, c.Scale, c.Length, cs);
            cols.push_back(c);
        }
        len = Call([&](CheckStatusWrapper* s) { return m->getMessageLength(s); });
        return cols;
    }
};

TFBConnection::TFBConnection(TFBConnectionParams AParams) : FParams(std::move(AParams)) {}

TFBConnection::~TFBConnection() {
    try {
        Disconnect();
    } catch (...) {
    }
}

namespace {
IXpbBuilder* MakeDpb(const TFBConnectionParams& p) {
    IXpbBuilder* dpb = Call([&](CheckStatusWrapper* s) {
        return Master()->getUtilInterface()->getXpbBuilder(s, IXpbBuilder::DPB, nullptr, 0);
    });
    Status st;
    if (!p.User.empty()) dpb->insertString(&st, isc_dpb_user_name, p.User.c_str());
    if (!p.Password.empty()) dpb->insertString(&st, isc_dpb_password, p.Password.c_str());
    if (!p.Role.empty()) dpb->insertString(&st, isc_dpb_sql_role_name, p.Role.c_str());
    dpb->insertString(&st, isc_dpb_lc_ctype, "UTF8");
    st.Check();
    return dpb;
}
}  // namespace

void TFBConnection::CreateDatabase(const TFBConnectionParams& Params, bool ForcedWrites) {
    IXpbBuilder* dpb = MakeDpb(Params);
    Status st;
    dpb->insertInt(&st, isc_dpb_page_size, 16384);
    dpb->insertString(&st, isc_dpb_set_db_charset, "UTF8");
    dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
    dpb->insertInt(&st, isc_dpb_force_write, ForcedWrites ? 1 : 0);
    st.Check();
    IProvider* prov = Master()->getDispatcher();
    IAttachment* att = nullptr;
    try {
        att = Call([&](CheckStatusWrapper* s) {
            return prov->createDatabase(s, Params.Database.c_str(), dpb->getBufferLength(s), dpb->getBuffer(s));
        });
    } catch (...) {
        dpb->dispose();
        prov->release();
        throw;
    }
    dpb->dispose();
    Call([&](CheckStatusWrapper* s) { att->detach(s); });
    prov->release();
}

void TFBConnection::Connect() {
    if (FAttachment) return;
    IXpbBuilder* dpb = MakeDpb(FParams);
    IProvider* prov = Master()->getDispatcher();
    try {
        FAttachment = Call([&](CheckStatusWrapper* s) {
            return prov->attachDatabase(s, FParams.Database.c_str(), dpb->getBufferLength(s), dpb->getBuffer(s));
        });
    } catch (...) {
        dpb->dispose();
        prov->release();
        throw;
    }
    dpb->dispose();
    prov->release();
}

void TFBConnection::Disconnect() {
    FStatements.clear();
    if (FTransaction) {
        Status st;
        FTransaction->rollback(&st);
        FTransaction = nullptr;
    }
    if (FAttachment) {
        Status st;
        FAttachment->detach(&st);
        if (st.Failed()) FAttachment->release();
        FAttachment = nullptr;
    }
}

void TFBConnection::StartTransaction() {
    Connect();
    if (FTransaction) return;
    // Read committed, newest committed version, no waiting on locks: a conflict surfaces at once
    // instead of hanging the host's only thread.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_nowait};
    FTransaction = Call([&](CheckStatusWrapper* s) { return FAttachment->startTransaction(s, sizeof tpb, tpb); });
}

void TFBConnection::EnsureTransaction() {
    if (!FTransaction) StartTransaction();
}

void TFBConnection::Commit() {
    if (!FTransaction) return;
    Call([&](CheckStatusWrapper* s) { FTransaction->commit(s); });
    FTransaction = nullptr;
}

void TFBConnection::CommitRetaining() {
    if (!FTransaction) return;
    Call([&](CheckStatusWrapper* s) { FTransaction->commitRetaining(s); });
}

void TFBConnection::Rollback() {
    if (!FTransaction) return;
    Call([&](CheckStatusWrapper* s) { FTransaction->rollback(s); });
    FTransaction = nullptr;
}

TFBConnection::Prepared& TFBConnection::Prepare(const std::string& Sql) {
    auto it = FStatements.find(Sql);
    if (it != FStatements.end()) return *it->second;
    EnsureTransaction();
    auto p = std::make_unique<Prepared>();
    p->Stmt = Call([&](CheckStatusWrapper* s) {
        return FAttachment->prepare(s, FTransaction, 0, Sql.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    });
    p->Type = Call([&](CheckStatusWrapper* s) { return p->Stmt->getType(s); });
    p->In = Call([&](CheckStatusWrapper* s) { return p->Stmt->getInputMetadata(s); });
    p->Out = Call([&](CheckStatusWrapper* s) { return p->Stmt->getOutputMetadata(s); });
    p->InCols = Prepared::Layout(p->In, p->InLen);
    p->OutCols = Prepared::Layout(p->Out, p->OutLen);
    unsigned n = unsigned(p->OutCols.size());
    for (unsigned i = 0; i < n; ++i) {
        Status st;
        const char* alias = p->Out->getAlias(&st, i);
        st.Check();
        auto& c = p->OutCols[i];
        int size = (c.Type == SQL_VARYING || c.Type == SQL_TEXT) ? int(c.Length / 4) : 0;
        p->Defs.push_back({alias ? alias : "", c.Field, size, false});
    }
    // Statements are kept per text; a connection that runs many ad-hoc texts drops the cache.
    if (FStatements.size() > 256) FStatements.clear();
    auto& ref = *p;
    FStatements.emplace(Sql, std::move(p));
    return ref;
}

namespace {

// Writes the parameter values into an input message laid out by the statement.
void BindParams(IAttachment* att, ITransaction* tra, const std::vector<TFBConnection::Prepared::Col>& cols,
                std::vector<unsigned char>& buf, const std::vector<Variant>& params) {
    if (params.size() != cols.size())
        throw EDatabaseError("Quantidade de parâmetros (" + std::to_string(params.size()) +
                             ") difere da esperada pela instrução (" + std::to_string(cols.size()) + ").");
    for (size_t i = 0; i < cols.size(); ++i) {
        const auto& c = cols[i];
        const Variant& v = params[i];
        unsigned char* p = buf.data() + c.Offset;
        short* nul = reinterpret_cast<short*>(buf.data() + c.NullOffset);
        if (v.IsNullOrEmpty()) { *nul = -1; continue; }
        *nul = 0;
        switch (c.Type) {
            case SQL_VARYING: {
                std::string s = v.AsString();
                if (s.size() > c.Length)
                    throw EFBError("Texto longo demais para o parâmetro " + std::to_string(i + 1) + " (" +
                                   std::to_string(s.size()) + " bytes, máximo " + std::to_string(c.Length) + ").");
                uint16_t len = uint16_t(s.size());
                std::memcpy(p, &len, 2);
                std::memcpy(p + 2, s.data(), s.size());
                break;
            }
            case SQL_TEXT: {
                std::string s = v.AsString();
                if (s.size() > c.Length) throw EFBError("Texto longo demais para o parâmetro " + std::to_string(i + 1) + ".");
                std::memset(p, ' ', c.Length);
                std::memcpy(p, s.data(), s.size());
                break;
            }
            case SQL_SHORT: case SQL_LONG: case SQL_INT64: {
                int64_t raw;
                if (c.Scale < 0) {
                    int64_t cur = v.AsCurrency().Raw();     // 4 decimals
                    raw = c.Scale >= -4 ? DivRoundHalfEven(cur, Pow10(4 + c.Scale)) : cur * Pow10(-4 - c.Scale);
                } else {
                    raw = v.VarType() == varDouble || v.VarType() == varCurrency ? Round(v.AsCurrency()) : v.AsInt64();
                }
                if (c.Type == SQL_SHORT) { int16_t x = int16_t(raw); std::memcpy(p, &x, 2); }
                else if (c.Type == SQL_LONG) { int32_t x = int32_t(raw); std::memcpy(p, &x, 4); }
                else std::memcpy(p, &raw, 8);
                break;
            }
            case SQL_FLOAT: { float x = float(v.AsDouble()); std::memcpy(p, &x, 4); break; }
            case SQL_DOUBLE: case SQL_D_FLOAT: { double x = v.AsDouble(); std::memcpy(p, &x, 8); break; }
            case SQL_TYPE_DATE: {
                ISC_DATE d = ISC_DATE(std::floor(v.AsDateTime().Val) + kDateShift);
                std::memcpy(p, &d, 4);
                break;
            }
            case SQL_TYPE_TIME: {
                double f = v.AsDateTime().Val;
                f -= std::floor(f);
                ISC_TIME t = ISC_TIME(std::llround(f * 86400.0 * 10000.0)) % (86400u * 10000u);
                std::memcpy(p, &t, 4);
                break;
            }
            case SQL_TIMESTAMP: {
                double f = v.AsDateTime().Val;
                double day = std::floor(f);
                int64_t ticks = std::llround((f - day) * 86400.0 * 10000.0);
                if (ticks >= 864000000) { ticks -= 864000000; day += 1; }
                ISC_TIMESTAMP ts{ISC_DATE(day + kDateShift), ISC_TIME(ticks)};
                std::memcpy(p, &ts, 8);
                break;
            }
            case SQL_BOOLEAN: { unsigned char b = v.AsBoolean() ? 1 : 0; *p = b; break; }
            case SQL_BLOB: {
                ISC_QUAD id = WriteBlob(att, tra, v.AsString());
                std::memcpy(p, &id, sizeof id);
                break;
            }
            default:
                throw EDatabaseError("Tipo de parâmetro não suportado: " + std::to_string(c.Type));
        }
    }
}

void ReadCell(IAttachment* att, ITransaction* tra, const TFBConnection::Prepared::Col& c,
              unsigned char* buf, TFieldValue& out) {
    const short nul = *reinterpret_cast<const short*>(buf + c.NullOffset);
    if (nul) { out.Null = true; return; }
    out.Null = false;
    const unsigned char* p = buf + c.Offset;
    switch (c.Type) {
        case SQL_VARYING: {
            uint16_t len;
            std::memcpy(&len, p, 2);
            out.S.assign(reinterpret_cast<const char*>(p + 2), len);
            break;
        }
        case SQL_TEXT: out.S = RTrimSpaces(reinterpret_cast<const char*>(p), c.Length); break;
        case SQL_SHORT: { int16_t x; std::memcpy(&x, p, 2); out.I = c.Scale < 0 ? ScaledToRaw(x, c.Scale) : x; break; }
        case SQL_LONG: { int32_t x; std::memcpy(&x, p, 4); out.I = c.Scale < 0 ? ScaledToRaw(x, c.Scale) : x; break; }
        case SQL_INT64: {
            int64_t x;
            std::memcpy(&x, p, 8);
            if (c.Scale < -4) out.D = double(x) / double(Pow10(-c.Scale));
            else out.I = c.Scale < 0 ? ScaledToRaw(x, c.Scale) : x;
            break;
        }
        case SQL_FLOAT: { float x; std::memcpy(&x, p, 4); out.D = x; break; }
        case SQL_DOUBLE: case SQL_D_FLOAT: { double x; std::memcpy(&x, p, 8); out.D = x; break; }
        case SQL_TYPE_DATE: { ISC_DATE d; std::memcpy(&d, p, 4); out.D = double(int(d) - kDateShift); break; }
        case SQL_TYPE_TIME: { ISC_TIME t; std::memcpy(&t, p, 4); out.D = double(t) / (86400.0 * 10000.0); break; }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, p, 8);
            out.D = double(int(ts.timestamp_date) - kDateShift) + double(ts.timestamp_time) / (86400.0 * 10000.0);
            break;
        }
        case SQL_BOOLEAN: out.I = *p ? 1 : 0; break;
        case SQL_BLOB: {
            ISC_QUAD id;
            std::memcpy(&id, p, sizeof id);
            out.S = ReadBlob(att, tra, &id);
            break;
        }
        default: out.Null = true; break;
    }
}

}  // namespace

void TFBConnection::Query(const std::string& Sql, const std::vector<Variant>& Params, TClientDataSet& Into) {
    Prepared& p = Prepare(Sql);
    EnsureTransaction();   // a statement prepared before a rollback runs in a new transaction
    std::vector<unsigned char> in(p.InLen);
    BindParams(FAttachment, FTransaction, p.InCols, in, Params);
    Into.SetStructure(p.Defs);
    auto& rows = Into.Rows();
    std::vector<unsigned char> out(p.OutLen);
    const size_t ncols = p.OutCols.size();
    if (p.Type == isc_info_sql_stmt_select || p.Type == isc_info_sql_stmt_select_for_upd) {
        IResultSet* rs = Call([&](CheckStatusWrapper* s) {
            return p.Stmt->openCursor(s, FTransaction, p.In, in.data(), p.Out, 0);
        });
        try {
            Status st;
            while (rs->fetchNext(&st, out.data()) == IStatus::RESULT_OK) {
                TRecordBuffer& r = rows.emplace_back(ncols);
                for (size_t i = 0; i < ncols; ++i) ReadCell(FAttachment, FTransaction, p.OutCols[i], out.data(), r[i]);
            }
            st.Check();
            Call([&](CheckStatusWrapper* s) { rs->close(s); });
        } catch (...) {
            rs->release();
            throw;
        }
    } else {
        // Executable procedures and statements with RETURNING give one row.
        Call([&](CheckStatusWrapper* s) { p.Stmt->execute(s, FTransaction, p.In, in.data(), p.Out, out.data()); });
        if (ncols) {
            TRecordBuffer& r = rows.emplace_back(ncols);
            for (size_t i = 0; i < ncols; ++i) ReadCell(FAttachment, FTransaction, p.OutCols[i], out.data(), r[i]);
        }
    }
    Into.RowsLoaded();
}

int64_t TFBConnection::Execute(const std::string& Sql, const std::vector<Variant>& Params) {
    Prepared& p = Prepare(Sql);
    EnsureTransaction();   // a statement prepared before a rollback runs in a new transaction
    std::vector<unsigned char> in(p.InLen);
    BindParams(FAttachment, FTransaction, p.InCols, in, Params);
    std::vector<unsigned char> out(p.OutLen);
    if (p.Type == isc_info_sql_stmt_select) {
        // A select run for its effect: fetch and drop the rows.
        TClientDataSet ds;
        Query(Sql, Params, ds);
        return ds.RecordCount();
    }
    Call([&](CheckStatusWrapper* s) {
        p.Stmt->execute(s, FTransaction, p.In, in.data(), p.OutCols.empty() ? nullptr : p.Out,
                        p.OutCols.empty() ? nullptr : out.data());
    });
    if (p.Type == isc_info_sql_stmt_ddl) {
        // Metadata changed: forget what we read of it and the statements prepared against it.
        FTables.clear();
        return 0;
    }
    Status st;
    ISC_UINT64 n = p.Stmt->getAffectedRecords(&st);
    return st.Failed() ? 0 : int64_t(n);
}

std::string TFBConnection::RunScript(const std::vector<std::string>& Statements) {
    try {
        Connect();
    } catch (const Exception& e) {
        return e.Message;
    }
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_nowait};
    ITransaction* tra = nullptr;
    try {
        tra = Call([&](CheckStatusWrapper* s) { return FAttachment->startTransaction(s, sizeof tpb, tpb); });
        for (const std::string& sql : Statements) {
            if (Trim(sql).empty()) continue;
            Call([&](CheckStatusWrapper* s) {
                FAttachment->execute(s, tra, 0, sql.c_str(), 3, nullptr, nullptr, nullptr, nullptr);
            });
        }
        Call([&](CheckStatusWrapper* s) { tra->commit(s); });
        FTables.clear();
        return "";
    } catch (const Exception& e) {
        if (tra) {
            Status st;
            tra->rollback(&st);
        }
        return e.Message.empty() ? std::string("Erro ao executar o script.") : e.Message;
    }
}

Variant TFBConnection::QueryValue(const std::string& Sql, const std::vector<Variant>& Params) {
    TClientDataSet ds;
    Query(Sql, Params, ds);
    if (ds.IsEmpty() || ds.FieldCount() == 0) return Variant::MakeNull();
    return ds.Fields(0).AsVariant();
}

const TFBTableInfo& TFBConnection::TableInfo(const std::string& Table) {
    std::string name = Upper(Table);
    auto it = FTables.find(name);
    if (it != FTables.end()) return it->second;
    TFBTableInfo info;
    info.Name = name;
    TClientDataSet ds;
    Query("select trim(rf.rdb$field_name), f.rdb$field_type, f.rdb$field_sub_type, f.rdb$field_scale, "
          "coalesce(f.rdb$character_length, 0) "
          "from rdb$relation_fields rf join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
          "where rf.rdb$relation_name = ? order by rf.rdb$field_position",
          {Variant(name)}, ds);
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TFBColumnInfo c;
        c.Name = ds.Fields(0).AsString();
        int t = ds.Fields(1).AsInteger(), sub = ds.Fields(2).AsInteger(), scale = ds.Fields(3).AsInteger();
        c.Size = ds.Fields(4).AsInteger();
        // Field types of the system tables (blr codes).
        switch (t) {
            case 7: c.DataType = scale < 0 ? ftCurrency : ftSmallint; break;
            case 8: c.DataType = scale < 0 ? ftCurrency : ftInteger; break;
            case 16: c.DataType = scale < 0 ? (scale >= -4 ? ftCurrency : ftFloat) : ftLargeint; break;
            case 10: case 27: c.DataType = ftFloat; break;
            case 12: c.DataType = ftDate; break;
            case 13: c.DataType = ftTime; break;
            case 35: c.DataType = ftDateTime; break;
            case 261: c.DataType = sub == 1 ? ftMemo : ftBlob; break;
            case 23: c.DataType = ftBoolean; break;
            default: c.DataType = ftString; break;
        }
        info.Columns.push_back(c);
    }
    info.Exists = !info.Columns.empty();
    Query("select trim(s.rdb$field_name) from rdb$relation_constraints rc "
          "join rdb$index_segments s on s.rdb$index_name = rc.rdb$index_name "
          "where rc.rdb$relation_name = ? and rc.rdb$constraint_type = 'PRIMARY KEY' "
          "order by s.rdb$field_position",
          {Variant(name)}, ds);
    for (ds.First(); !ds.Eof(); ds.Next()) info.PrimaryKey.push_back(ds.Fields(0).AsString());
    return FTables.emplace(name, std::move(info)).first->second;
}

}  // namespace ondrel
