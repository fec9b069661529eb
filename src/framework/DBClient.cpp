/*
 * Implements an in-memory dataset: typed rows, a cursor, buffered edits, sorted orders with key
 * search, and a binary file form. Rows sit in blocks under fixed physical numbers, with their
 * texts in an arena; FOrder lists the live rows in index order and FPos is a place in that list. A
 * TField reads the row under the cursor, but its writes go to FEditBuffer, which Post checks,
 * stores and files in order. Datasets may share rows until one of them writes. Code that adds rows
 * directly must finish with RowsLoaded or Reorder before the cursor can see them.
 */
#include "framework/DBClient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>

#include "framework/uGravacaoArquivo.h"

namespace ondrel {

namespace {

// Folds only a to z; accented bytes stay as they are. MesmoNomeCampo must fold the same way, or a
// name found through the map would fail the comparison in the shortcut table.
std::string UpperKey(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return r;
}

bool IsDateType(TFieldType t) { return t == ftDate || t == ftTime || t == ftDateTime; }
bool IsTextType(TFieldType t) { return t == ftString || t == ftMemo || t == ftBlob || t == ftUnknown; }

// Both separators are accepted and empty names are dropped: "A; ;B," gives A and B.
std::vector<std::string> SplitFields(const std::string& s) {
    std::vector<std::string> r;
    std::string cur;
    for (char c : s) {
        if (c == ';' || c == ',') {
            std::string t = Trim(cur);
            if (!t.empty()) r.push_back(t);
            cur.clear();
        } else {
            cur += c;
        }
    }
    std::string t = Trim(cur);
    if (!t.empty()) r.push_back(t);
    return r;
}

std::string TextoDe(const TFieldValue& c) { return std::string(c.Texto()); }

// Blocks of 64 KiB for rows and texts, shared by every dataset of the process: those of rows
// cleared or destroyed wait here for the next load, which then fills memory already touched
// instead of fresh pages (and the heap does not give them back to the system and take them
// again each month). What is kept has a ceiling; beyond it blocks go back to the heap.
constexpr size_t kBlocoDados = 65536;

// Free list under a mutex. The lock is held only while the list is touched; the heap is called
// outside it, so a slow allocation does not hold up other threads.
class TReservaBlocos {
public:
    // A reused block still holds the bytes of its former rows or texts, so the caller must
    // construct every cell before reading it.
    char* Pega() {
        {
            std::lock_guard<std::mutex> g(FMutex);
            if (!FLivres.empty()) {
                char* b = FLivres.back();
                FLivres.pop_back();
                return b;
            }
        }
        return static_cast<char*>(::operator new(kBlocoDados));
    }
    size_t Livres() {
        std::lock_guard<std::mutex> g(FMutex);
        return FLivres.size();
    }
    // Only blocks of kBlocoDados bytes may come here, because Pega hands them out again without
    // knowing their size.
    void Devolve(char* b) {
        {
            std::lock_guard<std::mutex> g(FMutex);
            if (FLivres.size() < kMaxLivres) {
                FLivres.push_back(b);
                return;
            }
        }
        ::operator delete(b);
    }

private:
    static constexpr size_t kMaxLivres = 32768;   // 2 GiB
    std::mutex FMutex;
    std::vector<char*> FLivres;
};

TReservaBlocos& Reserva() {
    // Never destroyed: a dataset that outlives the others at exit still gives its blocks back.
    static TReservaBlocos* r = new TReservaBlocos;
    return *r;
}

}  // namespace

// Counts the idle blocks waiting in the reserve, not those that datasets are using.
size_t MemoriaReservadaDataSets() { return Reserva().Livres() * kBlocoDados; }

// ------------------------------------------------------------------ TArenaTexto

TArenaTexto::~TArenaTexto() { Limpa(); }

// Frees every text at once, so a cell that points into this arena must not be read afterwards. The
// recorded size decides whether a block goes back to the reserve or to the heap.
void TArenaTexto::Limpa() {
    for (const TBloco& b : FBlocos) {
        if (b.Tamanho == kBlocoDados) Reserva().Devolve(b.P);
        else ::operator delete(b.P);
    }
    FBlocos.clear();
    FPos = nullptr;
    FLivre = 0;
    FBytes = 0;
}

// Blocks change owner but do not move, so pointers into either arena stay valid as long as the
// arena that now owns them lives.
void TArenaTexto::Troca(TArenaTexto& o) noexcept {
    std::swap(FBlocos, o.FBlocos);
    std::swap(FPos, o.FPos);
    std::swap(FLivre, o.FLivre);
    std::swap(FBytes, o.FBytes);
}

// Block sizes go 1024, 8192, then 65536 from the third on, doubled when the text is larger: a
// first text of 3000 bytes opens a block of 4096. The doubling stops at 16384 at most, since
// longer texts took the branch above, so only blocks of the full size come from the reserve.
const char* TArenaTexto::GuardaEmNovoBloco(const char* p, size_t n) {
    if (n == 0) return FPos;
    // A dataset of a few texts takes a little memory; one of many, shared blocks. A text larger
    // than a quarter of a block has a block of its own, and the current block stays current.
    if (n > kBlocoDados / 4) {
        char* b = static_cast<char*>(::operator new(n + 1));   // never the size of a shared block
        std::memcpy(b, p, n);
        FBlocos.push_back({b, n + 1});
        // This path does not end in Guarda, so the bytes are counted here.
        FBytes += n;
        return b;
    }
    size_t tamanho = FBlocos.empty() ? 1024 : (FBlocos.size() == 1 ? 8192 : kBlocoDados);
    while (tamanho < n) tamanho *= 2;
    char* b = tamanho == kBlocoDados ? Reserva().Pega() : static_cast<char*>(::operator new(tamanho));
    FBlocos.push_back({b, tamanho});
    // The unused tail of the former block is abandoned; its texts stay valid because FBlocos still
    // owns it.
    FPos = b;
    FLivre = tamanho;
    return Guarda(p, n);
}

// ------------------------------------------------------------------ conversions

std::string CellToString(const TFieldValue& c, TFieldType t) {
    // The type says which member holds the value: integers, booleans and currency use I, floats
    // and dates use D, texts use T and N. A null prints like an empty text, so callers that must
    // tell them apart have to test Null.
    if (c.Null) return "";
    switch (t) {
        case ftSmallint: case ftInteger: case ftLargeint: return IntToStr(c.I);
        case ftBoolean: return c.I ? "True" : "False";
        case ftFloat: return FloatToStr(c.D);
        // Currency cells keep the raw scaled integer: 12.34 is stored as 123400, so it goes
        // through FromRaw and not through the integer constructor.
        case ftCurrency: return CurrToStr(Currency::FromRaw(c.I));
        case ftDate: return DateToStr(c.D);
        case ftTime: return FormatDateTime("hh:nn:ss", c.D);
        case ftDateTime: return DateTimeToStr(c.D);
        default: return TextoDe(c);
    }
}

Variant CellToVariant(const TFieldValue& c, TFieldType t) {
    if (c.Null) return Variant::MakeNull();
    switch (t) {
        case ftSmallint: case ftInteger:
            if (c.I >= INT32_MIN && c.I <= INT32_MAX) return Variant(int(c.I));
            return Variant(int64_t(c.I));   // does not fit: kept whole, refused when written
        case ftLargeint: return Variant(int64_t(c.I));
        case ftBoolean: return Variant(c.I != 0);
        case ftFloat: return Variant(c.D);
        case ftCurrency: return Variant(Currency::FromRaw(c.I));
        case ftDate: case ftTime: case ftDateTime: return Variant(TDateTime(c.D));
        default: return Variant(TextoDe(c));
    }
}

// For a text type the cell only points into Texto, so Texto must outlive the cell and stay
// unchanged meanwhile. A null or empty variant leaves the default cell, which is null, and does
// not touch Texto.
void VariantToCell(const Variant& v, TFieldType t, TFieldValue& c, std::string& Texto) {
    c = TFieldValue{};
    if (v.IsNullOrEmpty()) return;
    c.Null = false;
    switch (t) {
        // The cell holds 64 bits; whether the value fits the column is checked when written.
        case ftSmallint: case ftInteger: case ftLargeint: c.I = v.AsInt64(); break;
        case ftBoolean: c.I = v.AsBoolean() ? 1 : 0; break;
        case ftFloat: c.D = v.AsDouble(); break;
        case ftCurrency: c.I = v.AsCurrency().Raw(); break;
        // A date column drops the time of day: 45000.75 is kept as 45000.
        case ftDate: c.D = std::floor(v.AsDateTime().Val); break;
        case ftTime: case ftDateTime: c.D = v.AsDateTime().Val; break;
        default:
            Texto = v.AsString();
            c.T = Texto.data();
            c.N = uint32_t(Texto.size());
            break;
    }
}

// ------------------------------------------------------------------ TField

const TFieldValue& TField::Cell() const {
    // Raises when there is no current record, whereas IsNull and the As methods treat that case as
    // null.
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) throw EDatabaseError("Nenhum registro corrente no conjunto de dados (campo '" + FDef.Name + "').");
    return b[FIndex];
}

// The check comes first because it moves a browsing dataset into edit state; before that there is
// no buffer to write to. The reference points into the edit buffer, so it must not be kept past
// Post or Cancel.
TFieldValue& TField::CellForWrite() {
    FDataSet->CheckBrowseOrEdit();
    TFieldValue* b = FDataSet->ActiveBufferForWrite();
    if (!b) throw EDatabaseError("Nenhum registro corrente no conjunto de dados (campo '" + FDef.Name + "').");
    return b[FIndex];
}

// No current record counts as null, in line with the zero, false or empty results of the readers
// below.
bool TField::IsNull() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    return !b || b[FIndex].Null;
}

std::string TField::AsString() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) return "";
    return CellToString(b[FIndex], FDef.DataType);
}

int64_t TField::AsLargeInt() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) return 0;
    const TFieldValue& c = b[FIndex];
    if (c.Null) return 0;
    switch (FDef.DataType) {
        case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: return c.I;
        // Rounds half to even: 2.5 gives 2 and 3.5 gives 4.
        case ftCurrency: return Round(Currency::FromRaw(c.I));
        // The double passes through Currency, so it is first rounded to four decimals, and a value
        // beyond Currency's range raises.
        case ftFloat: case ftDate: case ftTime: case ftDateTime: return Round(Currency(c.D));
        default: {
            std::string t = Trim(TextoDe(c));
            if (t.empty()) return 0;
            return StrToInt64(t);
        }
    }
}

int TField::AsInteger() const { return int(AsLargeInt()); }

double TField::AsFloat() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) return 0;
    const TFieldValue& c = b[FIndex];
    if (c.Null) return 0;
    switch (FDef.DataType) {
        case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: return double(c.I);
        case ftCurrency: return Currency::FromRaw(c.I).ToDouble();
        case ftFloat: case ftDate: case ftTime: case ftDateTime: return c.D;
        default: {
            std::string t = Trim(TextoDe(c));
            if (t.empty()) return 0;
            return StrToFloat(t);
        }
    }
}

Currency TField::AsCurrency() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) return Currency();
    const TFieldValue& c = b[FIndex];
    if (c.Null) return Currency();
    switch (FDef.DataType) {
        // Scaling by 10,000 raises when the whole number is beyond about 922 trillion.
        case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: return Currency(int64_t(c.I));
        case ftCurrency: return Currency::FromRaw(c.I);
        case ftFloat: case ftDate: case ftTime: case ftDateTime: return Currency(c.D);
        default: {
            std::string t = Trim(TextoDe(c));
            if (t.empty()) return Currency();
            return StrToCurr(t);
        }
    }
}

TDateTime TField::AsDateTime() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) return TDateTime();
    const TFieldValue& c = b[FIndex];
    if (c.Null) return TDateTime();
    switch (FDef.DataType) {
        // A number is taken as a date value, whole days with the time as the fraction: 1.5 is one
        // day and twelve hours.
        case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: return TDateTime(double(c.I));
        case ftCurrency: return TDateTime(Currency::FromRaw(c.I).ToDouble());
        case ftFloat: case ftDate: case ftTime: case ftDateTime: return TDateTime(c.D);
        default: {
            std::string t = Trim(TextoDe(c));
            if (t.empty()) return TDateTime();
            return StrToDateTime(t);
        }
    }
}

bool TField::AsBoolean() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) return false;
    const TFieldValue& c = b[FIndex];
    if (c.Null) return false;
    switch (FDef.DataType) {
        // A currency is tested on its raw value, so even 0.0001 is true.
        case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: case ftCurrency: return c.I != 0;
        case ftFloat: case ftDate: case ftTime: case ftDateTime: return c.D != 0;
        default: {
            // Text fields read as true when they begin with T or Y, as false with F or N.
            std::string t = Trim(TextoDe(c));
            if (t.empty()) return false;
            char f = t[0];
            // S counts as true as well. Text that begins with none of the listed letters raises
            // here, while SetAsString writes it to a boolean field as false.
            if (f == 'T' || f == 't' || f == 'Y' || f == 'y' || f == 'S' || f == 's') return true;
            if (f == 'F' || f == 'f' || f == 'N' || f == 'n') return false;
            throw EConvertError("'" + t + "' não é um valor lógico válido para o campo '" + FDef.Name + "'");
        }
    }
}

Variant TField::AsVariant() const {
    const TFieldValue* b = FDataSet->ActiveBuffer();
    if (!b) return Variant::MakeNull();
    return CellToVariant(b[FIndex], FDef.DataType);
}

// Only the edit buffer becomes null; the stored row changes at Post, and Cancel brings the old
// value back.
void TField::Clear() {
    TFieldValue& c = CellForWrite();
    c = TFieldValue{};
}

void TField::SetAsString(const std::string& v) {
    TFieldValue& c = CellForWrite();
    TFieldType t = FDef.DataType;
    // Text needs storage that lasts until Post, so it goes through TextoNaEdicao instead of being
    // written into the cell here. An empty string stays a non-null empty text.
    if (IsTextType(t)) {
        if (t == ftString && FDef.Size > 0 && Length(v) > FDef.Size) FDataSet->TextoNaEdicao(FIndex, Copy(v, 1, FDef.Size));
        else FDataSet->TextoNaEdicao(FIndex, v);
        return;
    }
    std::string s = Trim(v);
    // Blank text makes a number, date or boolean null; it is not read as zero.
    if (s.empty()) { c = TFieldValue{}; return; }
    c.Null = false;
    switch (t) {
        case ftSmallint: case ftInteger: c.I = StrToInt(s); break;
        case ftLargeint: c.I = StrToInt64(s); break;
        case ftBoolean: {
            char f = s[0];
            c.I = (f == 'T' || f == 't' || f == 'Y' || f == 'y' || f == 'S' || f == 's') ? 1 : 0;
            break;
        }
        case ftFloat: c.D = StrToFloat(s); break;
        case ftCurrency: c.I = StrToCurr(s).Raw(); break;
        case ftDate: c.D = std::floor(StrToDateTime(s).Val); break;
        default: c.D = StrToDateTime(s).Val; break;
    }
}

void TField::SetAsLargeInt(int64_t v) {
    TFieldValue& c = CellForWrite();
    c.Null = false;
    switch (FDef.DataType) {
        case ftSmallint: case ftInteger: case ftLargeint: c.I = v; break;
        case ftBoolean: c.I = v != 0; break;
        // Whole units become raw ten-thousandths, so 5 is stored as 50000; a number too large to
        // scale raises.
        case ftCurrency: c.I = Currency(int64_t(v)).Raw(); break;
        case ftFloat: case ftDate: case ftTime: case ftDateTime: c.D = double(v); break;
        default: FDataSet->TextoNaEdicao(FIndex, IntToStr(v)); break;
    }
}

void TField::SetAsInteger(int v) { SetAsLargeInt(v); }

void TField::SetAsFloat(double v) {
    TFieldValue& c = CellForWrite();
    c.Null = false;
    switch (FDef.DataType) {
        // Goes through Currency and then rounds half to even, as AsLargeInt does: 2.5 is stored as
        // 2.
        case ftSmallint: case ftInteger: case ftLargeint: c.I = Round(Currency(v)); break;
        case ftBoolean: c.I = v != 0; break;
        case ftCurrency: c.I = Currency(v).Raw(); break;
        case ftDate: c.D = std::floor(v); break;
        case ftFloat: case ftTime: case ftDateTime: c.D = v; break;
        default: FDataSet->TextoNaEdicao(FIndex, FloatToStr(v)); break;
    }
}

void TField::SetAsCurrency(Currency v) {
    TFieldValue& c = CellForWrite();
    c.Null = false;
    switch (FDef.DataType) {
        // An integer column takes the amount rounded half to even, so 0.50 becomes 0 and 1.50
        // becomes 2.
        case ftSmallint: case ftInteger: case ftLargeint: c.I = Round(v); break;
        case ftBoolean: c.I = v.Raw() != 0; break;
        case ftCurrency: c.I = v.Raw(); break;
        case ftFloat: case ftDate: case ftTime: case ftDateTime: c.D = v.ToDouble(); break;
        default: FDataSet->TextoNaEdicao(FIndex, CurrToStr(v)); break;
    }
}

void TField::SetAsDateTime(TDateTime v) {
    TFieldValue& c = CellForWrite();
    c.Null = false;
    switch (FDef.DataType) {
        case ftDate: c.D = std::floor(v.Val); break;
        case ftTime: case ftDateTime: case ftFloat: c.D = v.Val; break;
        // Floor, not rounding, keeps the day: 45000.75 is stored as 45000, where rounding would
        // give the next day.
        case ftSmallint: case ftInteger: case ftLargeint: c.I = int64_t(std::floor(v.Val)); break;
        case ftCurrency: c.I = Currency(v.Val).Raw(); break;
        case ftBoolean: c.I = v.Val != 0; break;
        default: FDataSet->TextoNaEdicao(FIndex, DateTimeToStr(v)); break;
    }
}

// True is the value one in the column's own form: 1 for integers, 1.0 for floats and dates, raw
// 10000 for currency, and "True" for text.
void TField::SetAsBoolean(bool v) {
    TFieldValue& c = CellForWrite();
    c.Null = false;
    if (IsTextType(FDef.DataType)) FDataSet->TextoNaEdicao(FIndex, v ? "True" : "False");
    else if (FDef.DataType == ftFloat || IsDateType(FDef.DataType)) c.D = v ? 1 : 0;
    else if (FDef.DataType == ftCurrency) c.I = v ? Currency::Scale : 0;
    else c.I = v ? 1 : 0;
}

void TField::SetAsVariant(const Variant& v) {
    TFieldValue& c = CellForWrite();
    // Text takes the path of SetAsString, which cuts it to the field's size and stores it in the
    // edit's own strings. A cell filled by VariantToCell would point into the local string below,
    // which dies on return.
    if (IsTextType(FDef.DataType) && !v.IsNullOrEmpty()) {
        SetAsString(v.AsString());
        return;
    }
    std::string texto;
    VariantToCell(v, FDef.DataType, c, texto);
}

// ------------------------------------------------------------------ TRowOrder

void TRowOrder::clear() {
    FData.clear();
    FGapPos = FGapLen = 0;
}

// Takes over the list with an empty gap at its end, so the first insert has to grow it.
void TRowOrder::assign(std::vector<int> Rows) {
    FData = std::move(Rows);
    FGapPos = FData.size();
    FGapLen = 0;
}

// With the gap moved to the end, cutting the vector to size leaves the rows contiguous and in
// order. The object is then empty and ready for a new assign.
std::vector<int> TRowOrder::release() {
    MoveGap(size());
    FData.resize(size());
    std::vector<int> r = std::move(FData);
    clear();
    return r;
}

// The rows lie in FData in two runs, before and after a gap of FGapLen unused slots at FGapPos.
// Only the rows between the old and new gap positions move. With 10 20 30 40 and a gap of 2 at the
// end, MoveGap(1) shifts three rows and leaves 10 _ _ 20 30 40.
void TRowOrder::MoveGap(size_t Pos) {
    if (Pos < FGapPos) {
        std::memmove(FData.data() + Pos + FGapLen, FData.data() + Pos, (FGapPos - Pos) * sizeof(int));
    } else if (Pos > FGapPos) {
        std::memmove(FData.data() + FGapPos, FData.data() + FGapPos + FGapLen, (Pos - FGapPos) * sizeof(int));
    }
    FGapPos = Pos;
}

// Pos may run from 0 to size(). Inserts close to the previous one move few rows, since the gap is
// already near.
void TRowOrder::insert(size_t Pos, int Row) {
    if (FGapLen == 0) {
        // Grow by doubling, the new room becoming the gap at the end.
        MoveGap(size());
        // At least 16 slots are added: 5 rows grow to 21 slots, 100 rows to 200. The gap was moved
        // to the end first, so that the new room joins it.
        size_t extra = std::max<size_t>(16, FData.size());
        FData.resize(FData.size() + extra);
        FGapLen = extra;
    }
    MoveGap(Pos);
    FData[FGapPos++] = Row;
    --FGapLen;
}

// With the gap just before Pos, widening it by one swallows the row there. Pos must be less than
// size().
void TRowOrder::erase(size_t Pos) {
    MoveGap(Pos);
    ++FGapLen;
}

// ------------------------------------------------------------------ TClientDataSet

TClientDataSet::TClientDataSet(TComponent* AOwner) : TComponent(AOwner) {}
TClientDataSet::~TClientDataSet() { ClearRows(); }

// Only records the definition. The fields and the row layout are built by CreateDataSet, or by an
// Open that finds no fields yet.
void TClientDataSet::AddFieldDef(const std::string& Name, TFieldType DataType, int Size, bool Required) {
    FFieldDefs.push_back({Name, DataType, Size, Required});
}

// Destroys every TField, so pointers and references to fields taken earlier are invalid
// afterwards. FOrder is left alone and still names the old rows: the caller has to clear or
// rebuild it.
void TClientDataSet::RebuildFieldMap() {
    // The rows of the old structure go with it (their blocks are cut to its width).
    ClearRows();
    // A new version makes the shortcuts of FieldIndex and the saved orders of GuardaOrdem stale
    // without walking them.
    ++FVersaoEstrutura;
    FFields.clear();
    FFieldMap.clear();
    FStride = FFieldDefs.size();
    // Blocks of 64 KiB, a power of two of rows; a row wider than that is a block of its own.
    const size_t largura = std::max<size_t>(FStride, 1) * sizeof(TFieldValue);
    FBlocosProprios = largura > kBlocoDados;
    size_t porBloco = FBlocosProprios ? 1 : kBlocoDados / largura;
    // Finds the largest power of two of rows that fits, so that a row is reached by shift and
    // mask. For a row of 960 bytes 68 fit, giving shift 6 and mask 63: row 200 is in block 3, slot
    // 8.
    FBlockShift = 0;
    while ((size_t(2) << FBlockShift) <= porBloco) ++FBlockShift;
    FBlockMask = (size_t(1) << FBlockShift) - 1;
    FTexto.assign(FStride, 0);
    for (size_t i = 0; i < FFieldDefs.size(); ++i) {
        FFields.push_back(std::make_unique<TField>(this, int(i), FFieldDefs[i]));
        FFieldMap.emplace(UpperKey(FFieldDefs[i].Name), int(i));   // first of equal names wins
        FTexto[i] = IsTextType(FFieldDefs[i].DataType);
    }
}

// Also empties a dataset that already has rows, since the structure is built anew.
void TClientDataSet::CreateDataSet() {
    if (FFieldDefs.empty()) throw EDatabaseError("Nenhuma definição de campo para criar o conjunto de dados.");
    SetStructure(FFieldDefs);
}

// Discards the rows and any edit in progress without posting it, and leaves the dataset open and
// empty. Defs is taken by value, so a caller may pass this dataset's own FFieldDefs.
void TClientDataSet::SetStructure(std::vector<TFieldDef> Defs) {
    FFieldDefs = std::move(Defs);
    RebuildFieldMap();
    ClearRows();
    FOrder.clear();
    FKey = KeySpec{};
    if (!FIndexFieldNames.empty()) {
        // Keep the index when the new structure still has its fields.
        bool ok = true;
        for (auto& f : SplitFields(FIndexFieldNames)) ok = ok && FieldIndex(f) >= 0;
        // Only the field names survive; the key is rebuilt ascending and case-sensitive, without
        // the options of a named index.
        if (ok) FKey = MakeKey(FIndexFieldNames, 0);
        else FIndexFieldNames.clear();
    }
    FState = dsBrowse;
    FEditRow = -1;
    SetPos(-1);
}

// Returns null for an unknown name, where FieldByName raises.
TField* TClientDataSet::FindField(const char* Name, size_t Len) {
    int i = FieldIndex(Name, Len);
    return i < 0 ? nullptr : FFields[size_t(i)].get();
}

namespace {
// Compares without building an upper-case copy, which keeps the shortcut path of FieldIndex free
// of allocations.
bool MesmoNomeCampo(const std::string& Campo, const char* Name, size_t Len) {
    if (Campo.size() != Len) return false;
    for (size_t i = 0; i < Len; ++i) {
        char a = Campo[i], b = Name[i];
        if (a >= 'a' && a <= 'z') a = char(a - 32);
        if (b >= 'a' && b <= 'z') b = char(b - 32);
        if (a != b) return false;
    }
    return true;
}
}  // namespace

// The address of the name, multiplied and cut to its top kBitsAtalhos bits, picks a set of two
// shortcuts. A hit needs the same address, the same structure version and the same name; otherwise
// the map decides. Although const, a lookup can reorder or replace shortcuts. Returns -1 when the
// field does not exist.
int TClientDataSet::FieldIndex(const char* Name, size_t Len) const {
    // The same characters asked again (a literal in a loop) find their field by address; the
    // field's name is compared all the same, for a buffer that now holds another name. The last
    // found of a set comes first.
    TAtalhoCampo* conjunto =
        FAtalhos[(uint64_t(reinterpret_cast<uintptr_t>(Name)) * 0x9E3779B97F4A7C15ull) >> (64 - kBitsAtalhos)];
    const uint32_t versao = uint32_t(FVersaoEstrutura);
    for (int w = 0; w < 2; ++w) {
        const TAtalhoCampo& a = conjunto[w];
        if (a.Nome == Name && a.Versao == versao && size_t(a.Indice) < FFields.size() &&
            MesmoNomeCampo(FFields[size_t(a.Indice)]->FieldName(), Name, Len)) {
            // After the swap the reference a names the other entry, so the result is read from the
            // first slot.
            if (w) std::swap(conjunto[0], conjunto[1]);
            return conjunto[0].Indice;
        }
    }
    // A name already in upper case can be looked up as it is, without allocating a copy.
    bool maiusculo = true;
    for (size_t i = 0; i < Len; ++i) maiusculo = maiusculo && !(Name[i] >= 'a' && Name[i] <= 'z');
    auto it = maiusculo ? FFieldMap.find(std::string_view(Name, Len)) : FFieldMap.find(UpperKey(std::string(Name, Len)));
    if (it == FFieldMap.end()) return -1;
    // The older shortcut drops out. Names that were not found are not remembered, so each such
    // call goes to the map.
    conjunto[1] = conjunto[0];
    conjunto[0] = {Name, int32_t(it->second), versao};
    return it->second;
}

TField& TClientDataSet::FieldByName(const char* Name, size_t Len) {
    int i = FieldIndex(Name, Len);
    if (i < 0) throw EDatabaseError("Campo '" + std::string(Name, Len) + "' não encontrado.");
    return *FFields[size_t(i)];
}

// Does nothing on an open dataset. Close has dropped the rows but not the fields, so reopening
// gives the same structure with no rows.
void TClientDataSet::Open() {
    if (FState == dsInactive) {
        if (FFields.empty() && !FFieldDefs.empty()) RebuildFieldMap();
        FState = dsBrowse;
        First();
    }
}

// An edit in progress is discarded, not posted. Fields, index definitions and the current key
// stay.
void TClientDataSet::Close() {
    FState = dsInactive;
    ClearRows();
    FOrder.clear();
    FPos = -1;
    FEof = FBof = true;
}

// Clamps to the existing rows and sets both end flags only when there are none; with rows present
// the flags are left to the caller.
void TClientDataSet::SetPos(int pos) {
    if (FOrder.empty()) { FPos = -1; FEof = FBof = true; return; }
    FPos = std::clamp(pos, 0, int(FOrder.size()) - 1);
}

void TClientDataSet::First() {
    // The edit is posted before the cursor moves. If Post raises, the cursor stays and the edit
    // goes on. The other moves follow the same rule.
    if (FState == dsEdit || FState == dsInsert) Post();
    SetPos(0);
    FBof = true;
    FEof = FOrder.empty();
}

void TClientDataSet::Last() {
    if (FState == dsEdit || FState == dsInsert) Post();
    SetPos(int(FOrder.size()) - 1);
    FEof = true;
    FBof = FOrder.empty();
}

// The end flag rises only on a step past the last row, and the cursor stays there. With three
// rows, the third Next leaves FPos at 2 and sets FEof, so a loop until Eof visits all three.
void TClientDataSet::Next() {
    if (FState == dsEdit || FState == dsInsert) Post();
    if (FOrder.empty()) { FEof = true; return; }
    if (FPos + 1 >= int(FOrder.size())) { FEof = true; }
    else { ++FPos; FEof = false; }
    FBof = false;
}

void TClientDataSet::Prior() {
    if (FState == dsEdit || FState == dsInsert) Post();
    if (FOrder.empty()) { FBof = true; return; }
    if (FPos <= 0) { FBof = true; }
    else { --FPos; FBof = false; }
    FEof = false;
}

// Counts from 1, and 0 means no current row. During an insert it still gives the row the cursor
// stood on before.
int TClientDataSet::RecNo() const { return FPos < 0 ? 0 : FPos + 1; }

// Numbers out of range are clamped: 0 goes to the first row, and a number past the end to the
// last.
void TClientDataSet::SetRecNo(int n) {
    if (FState == dsEdit || FState == dsInsert) Post();
    SetPos(n - 1);
    FEof = FOrder.empty();
    FBof = FOrder.empty();
}

// Turns the cursor's place in the order into a physical row number, which does not change when the
// order does.
int TClientDataSet::CurrentRow() const {
    if (FPos < 0 || FPos >= int(FOrder.size())) return -1;
    return FOrder[FPos];
}

// During an edit or insert the fields read the pending values, not the stored row.
const TFieldValue* TClientDataSet::ActiveBuffer() const {
    if (FState == dsEdit || FState == dsInsert) return FEditBuffer.data();
    int r = CurrentRow();
    return r < 0 ? nullptr : RowCells(r);
}

// Null while browsing: field writes reach only the edit buffer, never a stored row.
TFieldValue* TClientDataSet::ActiveBufferForWrite() {
    if (FState == dsEdit || FState == dsInsert) return FEditBuffer.data();
    return nullptr;
}

void TClientDataSet::CheckBrowseOrEdit() {
    if (FState == dsInactive) throw EDatabaseError("Conjunto de dados fechado.");
    if (FState == dsBrowse) {
        // Checked here because Edit would turn into Append on an empty dataset; a write to a field
        // must not create a record by itself.
        if (CurrentRow() < 0) throw EDatabaseError("Conjunto de dados não está em modo de edição ou inserção.");
        Edit();
    }
}

void TClientDataSet::Append() {
    if (FState == dsInactive) Open();
    if (FState == dsEdit || FState == dsInsert) Post();
    // Remembered after the Post above, which may have moved the cursor, so that Cancel can return
    // to it.
    FSavedPos = FPos;
    FEditBuffer.assign(FFields.size(), TFieldValue{});
    FEditEscritos.assign(FFields.size(), 0);
    FEditTextos.resize(FFields.size());
    // No physical row exists yet; the number is given at Post.
    FEditRow = -1;
    FState = dsInsert;
}

void TClientDataSet::Edit() {
    if (FState == dsEdit || FState == dsInsert) return;
    if (FState == dsInactive) throw EDatabaseError("Conjunto de dados fechado.");
    int r = CurrentRow();
    if (r < 0) { Append(); return; }
    // The copied cells still point to texts in the arena. FEditEscritos starts at zero and marks
    // the columns whose text is later replaced by one held in FEditTextos.
    FEditBuffer.assign(RowCells(r), RowCells(r) + FStride);
    FEditEscritos.assign(FStride, 0);
    FEditTextos.resize(FStride);
    FEditRow = r;
    FState = dsEdit;
}

// The stored row was never touched, so dropping the buffer is enough. Only an insert has to bring
// the cursor back.
void TClientDataSet::Cancel() {
    if (FState == dsInsert) SetPos(FSavedPos);
    if (FState == dsEdit || FState == dsInsert) FState = dsBrowse;
    FEditBuffer.clear();
    FEditRow = -1;
}

// The checks run before a stored row is changed, so when one raises the dataset is still in edit
// or insert state with its buffer whole.
void TClientDataSet::Post() {
    if (FState != dsEdit && FState != dsInsert) return;
    for (size_t i = 0; i < FFieldDefs.size(); ++i)
        if (FFieldDefs[i].Required && FEditBuffer[i].Null)
            throw EDatabaseError("O campo '" + FFieldDefs[i].Name + "' deve ter um valor.");
    DoBeforePost();
    bool inserted = FState == dsInsert;
    // Runs after DoBeforePost, so the keys are compared as they stand in the buffer about to be
    // stored.
    CheckUniqueIndexes(inserted ? -1 : FEditRow);
    // Every step below costs the same for the millionth row as for the tenth: the position comes
    // from the index by binary search (or is the end, or stays), never from a scan.
    int row;
    if (inserted) {
        // Physical numbers count deleted rows too, so the next number is the full count. It must
        // be read before AddRow raises it.
        row = PhysicalRowCount();
        size_t pos = FKey.Cols.empty() ? FOrder.size() : PositionFor(FEditBuffer.data(), row);
        TFieldValue* dst = AddRow();
        std::copy(FEditBuffer.begin(), FEditBuffer.end(), dst);
        // The copied cells still point into FEditTextos, which the next edit reuses; this moves
        // the texts into the arena.
        GuardaTextosDaLinha(dst);
        FOrder.insert(pos, row);
        FPos = int(pos);
    } else {
        row = FEditRow;
        // The cursor may no longer stand on the edited row, so its place is found again from the
        // stored cells, by which the order is still sorted.
        if (FPos < 0 || FOrder[size_t(FPos)] != row) FPos = int(PositionFor(RowCells(row), row));
        if (!FKey.Cols.empty() && CompareRows(RowCells(row), FEditBuffer.data(), FKey) != 0) {
            // The row leaves the order before the search. Left in, it would sit where its old key
            // belongs, and the binary search for the new key would still count it.
            FOrder.erase(size_t(FPos));
            size_t pos = PositionFor(FEditBuffer.data(), row);
            FOrder.insert(pos, row);
            FPos = int(pos);
        }
        if (RowsShared()) {
            // The edit buffer's texts the edit did not write point into the shared rows: they go
            // into this dataset's own texts with the rows.
            const std::shared_ptr<TLinhas> antigas = FLinhas;
            // FLinhas is replaced here, while the buffer still points into the old texts. The
            // pointer held in antigas keeps them alive until the loop below has copied them.
            CopiaLinhasProprias();
            for (size_t i = 0; i < FStride; ++i) {
                TFieldValue& c = FEditBuffer[i];
                if (FTexto[i] && !FEditEscritos[i] && !c.Null && c.N) c.T = FLinhas->Textos.Guarda(c.T, c.N);
            }
        }
        // Taken only now, since breaking the sharing above gives the row a new address.
        TFieldValue* dst = RowCellsW(row);
        // Must come before the copy: it counts the old texts of the written columns, which the
        // copy makes unreachable.
        TextosPerdidos(dst, &FEditEscritos);
        std::copy(FEditBuffer.begin(), FEditBuffer.end(), dst);
        GuardaTextosDaLinha(dst);
    }
    FEditBuffer.clear();
    FEditRow = -1;
    FState = dsBrowse;
    FEof = FBof = false;
    // Makes the saved orders stale, because the row may now sort elsewhere.
    ++FVersaoDados;
    DoAfterPost(row, inserted);
}

void TClientDataSet::CheckUniqueIndexes(int Self) const {
    // Every unique index holds, whichever is current: the row being posted (Self is its own
    // physical row when edited, -1 when new) may not repeat the key of another row. The current
    // index is searched; the others are walked (they are rare and their datasets small).
    if (FKey.Unique) {
        // Binary search for the first row whose key is not below the one being posted.
        size_t lo = 0, hi = FOrder.size();
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (CompareRows(RowCells(FOrder[mid]), FEditBuffer.data(), FKey) < 0) lo = mid + 1;
            else hi = mid;
        }
        // Stored keys do not repeat, so looking at two rows from lo covers the edited row itself
        // and one other with the same key.
        for (size_t p = lo; p < FOrder.size() && p < lo + 2; ++p)
            if (FOrder[p] != Self && CompareRows(RowCells(FOrder[p]), FEditBuffer.data(), FKey) == 0)
                throw EDatabaseError("Violação de chave: registro duplicado.");
    }
    // Nulls compare as equal, so two rows with a null key count as duplicates here too.
    for (const auto& d : FIndexDefs) {
        if (!(d.Options & ixUnique)) continue;
        KeySpec k = MakeKey(d.Fields, d.Options);
        for (int i = 0; i < PhysicalRowCount(); ++i)
            if (i != Self && !RowDeleted(i) && CompareRows(RowCells(i), FEditBuffer.data(), k) == 0)
                throw EDatabaseError("Violação de chave: registro duplicado no índice '" + d.Name + "'.");
    }
}

// Row need not be in the order yet. If rows 2 and 7 share the key of row 4, row 4 belongs between
// them. Without an index the physical number alone decides. Reorder must sort by this same rule.
size_t TClientDataSet::PositionFor(const TFieldValue* Cells, int Row) const {
    // The order is by the index's columns, then by physical row: a total order, so that a row's
    // place can be found by binary search.
    size_t lo = 0, hi = FOrder.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        int r = FOrder[mid];
        int c = FKey.Cols.empty() ? 0 : CompareRows(RowCells(r), Cells, FKey);
        if (c < 0 || (c == 0 && r < Row)) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

// Returns false for a number out of range or a deleted row, leaving the cursor in place; an open
// edit has been posted by then all the same.
bool TClientDataSet::GotoRow(int Row) {
    if (FState == dsEdit || FState == dsInsert) Post();
    if (Row < 0 || Row >= PhysicalRowCount() || RowDeleted(Row)) return false;
    size_t p = PositionFor(RowCells(Row), Row);
    if (p >= FOrder.size() || FOrder[p] != Row) return false;
    FPos = int(p);
    FEof = FBof = false;
    return true;
}

void TClientDataSet::Delete() {
    // A record being inserted has no stored row yet, so deleting it only cancels the insert.
    if (FState == dsInsert) { Cancel(); return; }
    if (FState == dsEdit) Cancel();
    int r = CurrentRow();
    if (r < 0) throw EDatabaseError("Não é possível excluir: conjunto de dados vazio.");
    DoBeforeDelete(r);
    // The row number stays taken; its cells let their texts go.
    LinhasProprias();
    // The row is marked, not removed, so the numbers held in FOrder stay right for the other rows.
    FDead[size_t(r)] = 1;
    ++FVersaoDados;
    TFieldValue* cells = RowCellsW(r);
    // Counts the texts before the loop below turns the cells null; compaction comes after it, when
    // nothing refers to them.
    TextosPerdidos(cells);
    for (size_t i = 0; i < FStride; ++i) cells[i] = TFieldValue{};
    CompactaTextos();
    FOrder.erase(size_t(FPos));
    // The next row moves into the freed place, so FPos stays; after deleting the last of five rows
    // it is clamped from 4 to 3.
    SetPos(FPos);
    FEof = FOrder.empty();
}

// Keeps the structure, the current key and the index definitions; only the rows go.
void TClientDataSet::EmptyDataSet() {
    if (FState == dsEdit || FState == dsInsert) Cancel();
    ClearRows();
    FOrder.clear();
    SetPos(-1);
}

// Proprios must tell how the blocks were allocated, since it decides where they go back. The
// blocks are released without running destructors on the cells.
void TClientDataSet::TLinhas::Limpa() {
    for (TFieldValue* b : Blocos) {
        if (Proprios) ::operator delete(b);
        else Reserva().Devolve(reinterpret_cast<char*>(b));
    }
    Blocos.clear();
    Textos.Limpa();
}

// FOrder is not touched and still names the old rows, so each caller has to clear or rebuild it
// before the cursor is used.
void TClientDataSet::ClearRows() {
    ++FVersaoDados;
    FOrdensGuardadas.clear();
    // Rows still shared stay with the other dataset.
    if (FLinhas.use_count() > 1) FLinhas = std::make_shared<TLinhas>();
    else FLinhas->Limpa();
    FDead.clear();
    FTextosPerdidos = 0;
}

// Gives this dataset its own rows under the same physical numbers, so FOrder, FDead and FEditRow
// stay valid, while pointers to cells taken earlier do not.
void TClientDataSet::CopiaLinhasProprias() {
    auto novas = std::make_shared<TLinhas>();
    novas->Proprios = FBlocosProprios;
    const size_t n = FDead.size();
    const size_t porBloco = FBlockMask + 1;
    // Rounds up to whole blocks: 130 rows at 64 a block make 3.
    for (size_t b = 0; b * porBloco < n; ++b)
        novas->Blocos.push_back(static_cast<TFieldValue*>(
            FBlocosProprios ? ::operator new(FStride * sizeof(TFieldValue)) : Reserva().Pega()));
    for (size_t r = 0; r < n; ++r) {
        TFieldValue* dst = novas->Blocos[r >> FBlockShift] + (r & FBlockMask) * FStride;
        if (FDead[r]) {
            // Reserve blocks hold old bytes, so a deleted row's cells are constructed too, as
            // nulls; its texts are left behind.
            for (size_t i = 0; i < FStride; ++i) new (dst + i) TFieldValue();
            continue;
        }
        const TFieldValue* src = RowCells(int(r));
        for (size_t i = 0; i < FStride; ++i) {
            dst[i] = src[i];
            if (FTexto[i] && !dst[i].Null && dst[i].N) dst[i].T = novas->Textos.Guarda(dst[i].T, dst[i].N);
        }
    }
    FLinhas = std::move(novas);
    // Only texts in use were copied, so the new arena starts with nothing lost.
    FTextosPerdidos = 0;
}

// Gives out the next physical number with cells still unset: AddRow or AddRowCopy must fill them.
// The row stays unseen until something puts it in FOrder.
TFieldValue* TClientDataSet::NovaLinha() {
    LinhasProprias();
    size_t r = FDead.size();
    ++FVersaoDados;
    // The first row of a block brings the block with it. At 64 rows a block, rows 0, 64 and 128
    // allocate.
    if ((r & FBlockMask) == 0) {
        if (FLinhas->Blocos.empty()) FLinhas->Proprios = FBlocosProprios;
        void* b = FBlocosProprios ? ::operator new(FStride * sizeof(TFieldValue)) : Reserva().Pega();
        FLinhas->Blocos.push_back(static_cast<TFieldValue*>(b));
    }
    FDead.push_back(0);
    return RowCellsW(int(r));
}

TFieldValue* TClientDataSet::AddRow() {
    TFieldValue* cells = NovaLinha();
    for (size_t i = 0; i < FStride; ++i) new (cells + i) TFieldValue();
    return cells;
}

// Cells must hold as many columns as this dataset. The texts are copied into its own arena, so the
// source may change or go afterwards.
TFieldValue* TClientDataSet::AddRowCopy(const TFieldValue* Cells) {
    TFieldValue* dst = NovaLinha();
    std::copy(Cells, Cells + FStride, dst);
    for (size_t i = 0; i < FStride; ++i)
        if (FTexto[i] && !dst[i].Null && dst[i].N) dst[i].T = FLinhas->Textos.Guarda(dst[i].T, dst[i].N);
    return dst;
}

void TClientDataSet::ShareRows(const TClientDataSet& Source, const std::function<bool(const TFieldValue*)>& Keep) {
    // Setting the structure below would clear the very rows to be shared.
    if (&Source == this) throw EDatabaseError("Um conjunto de dados não compartilha as linhas consigo mesmo.");
    if (FState == dsEdit || FState == dsInsert) Cancel();
    SetStructure(Source.FFieldDefs);
    FLinhas = Source.FLinhas;
    // The deletion marks are this dataset's own copy: rows that Keep refuses are hidden here and
    // remain in Source. The cells themselves are shared until one side writes and takes its own
    // copy.
    FDead = Source.FDead;
    for (size_t r = 0; r < FDead.size(); ++r)
        if (!FDead[r] && !Keep(Source.RowCells(int(r)))) FDead[r] = 1;
    ++FVersaoDados;
    RowsLoaded();
}

// The string in FEditTextos owns the text until Post copies it into the arena. The cell points
// into that string, so FEditTextos must not be resized while the edit is open.
void TClientDataSet::TextoNaEdicao(int Col, std::string_view Texto) {
    std::string& t = FEditTextos[size_t(Col)];
    t.assign(Texto.data(), Texto.size());
    TFieldValue& c = FEditBuffer[size_t(Col)];
    c = TFieldValue{};
    c.Null = false;
    c.T = t.data();
    c.N = uint32_t(t.size());
    FEditEscritos[size_t(Col)] = 1;
}

// Only written columns are stored; the others already point into this dataset's arena, and copying
// them again would waste room at each Post.
void TClientDataSet::GuardaTextosDaLinha(TFieldValue* Cells) {
    for (size_t i = 0; i < FStride; ++i)
        if (FEditEscritos[i] && FTexto[i] && !Cells[i].Null && Cells[i].N)
            Cells[i].T = FLinhas->Textos.Guarda(Cells[i].T, Cells[i].N);
    // Last, so that compaction finds every text of the row already in the arena.
    CompactaTextos();
}

// Adds up the bytes about to lose their cell, so it must run before the cells are overwritten.
// Without SoEstas all the text columns count.
void TClientDataSet::TextosPerdidos(const TFieldValue* Cells, const std::vector<uint8_t>* SoEstas) {
    for (size_t i = 0; i < FStride; ++i)
        if (FTexto[i] && !Cells[i].Null && (!SoEstas || (*SoEstas)[i])) FTextosPerdidos += Cells[i].N;
}

void TClientDataSet::CompactaTextos() {
    // Rows edited or deleted over and over leave their old texts behind: once those are most of
    // the arena (and worth the work), the live texts move to fresh blocks and the old ones go.
    if (FTextosPerdidos < 256 * 1024 || FTextosPerdidos * 2 < FLinhas->Textos.Bytes()) return;
    // Both limits must be met: with 300 KiB lost, an arena of 500 KiB is compacted and one of 700
    // KiB is not yet. The cells get new pointers, so the rows must not be shared at this point.
    LinhasProprias();
    TArenaTexto nova;
    for (int r = 0; r < PhysicalRowCount(); ++r) {
        if (RowDeleted(r)) continue;
        TFieldValue* cells = RowCellsW(r);
        for (size_t i = 0; i < FStride; ++i)
            if (FTexto[i] && !cells[i].Null && cells[i].N) cells[i].T = nova.Guarda(cells[i].T, cells[i].N);
    }
    // After the swap the local arena holds the old blocks and releases them on return.
    FLinhas->Textos.Troca(nova);
    FTextosPerdidos = 0;
}

void TClientDataSet::RowsLoaded() {
    // Set before First, which would otherwise post an edit left open over the newly loaded rows.
    FState = dsBrowse;
    Reorder();
    First();
}

// ------------------------------------------------------------------ indexes

TClientDataSet::KeySpec TClientDataSet::MakeKey(const std::string& Fields, int Options) const {
    // Columns rank in the order they are named. Each gets its comparison from the field's type, so
    // the key holds only for the structure it was made from.
    KeySpec k;
    for (auto& f : SplitFields(Fields)) {
        int i = FieldIndex(f);
        if (i < 0) throw EDatabaseError("Campo '" + f + "' não encontrado.");
        k.Cols.push_back(i);
        switch (FFieldDefs[size_t(i)].DataType) {
            case ftSmallint: case ftInteger: case ftLargeint: case ftBoolean: case ftCurrency:
                k.Comps.push_back(cmpInteiro);
                break;
            case ftFloat: case ftDate: case ftTime: case ftDateTime: k.Comps.push_back(cmpReal); break;
            default: k.Comps.push_back((Options & ixCaseInsensitive) ? cmpTextoSemCaixa : cmpTexto); break;
        }
    }
    k.CaseInsensitive = Options & ixCaseInsensitive;
    // One direction serves the whole key; columns cannot differ in it.
    k.Descending = Options & ixDescending;
    k.Unique = Options & ixUnique;
    return k;
}

namespace {
// Cells of a key column, compared as its type keeps them (the comparison chosen when the key
// was made, not looked up per cell); nulls first.
inline int ComparaCelulas(const TFieldValue& a, const TFieldValue& b, uint8_t m) {
    // Two nulls are equal. CompareRows negates the result for a descending key, which puts nulls
    // last there.
    if (a.Null || b.Null) return a.Null == b.Null ? 0 : (a.Null ? -1 : 1);
    // The numbers must match the values MakeKey puts in Comps: integer, real, exact text, and text
    // without regard to case for the rest.
    switch (m) {
        case 0: return a.I < b.I ? -1 : (a.I > b.I ? 1 : 0);
        case 1: return a.D < b.D ? -1 : (a.D > b.D ? 1 : 0);
        case 2: {
            const int r = a.Texto().compare(b.Texto());
            return r < 0 ? -1 : (r > 0 ? 1 : 0);
        }
        default: return AnsiCompareText(TextoDe(a), TextoDe(b));
    }
}
}  // namespace

int TClientDataSet::CompareRows(const TFieldValue* a, const TFieldValue* b, const KeySpec& k) const {
    for (size_t i = 0; i < k.Cols.size(); ++i) {
        const int c = k.Cols[i];
        int r = ComparaCelulas(a[c], b[c], k.Comps[i]);
        if (r) return k.Descending ? -r : r;
    }
    return 0;
}

// Here v follows the order of the key, not of the columns. Comparing only the first n columns lets
// a search give the leading part of a key.
int TClientDataSet::CompareToValues(const TFieldValue* r, const std::vector<TFieldValue>& v,
                                    const KeySpec& k, size_t n) const {
    for (size_t i = 0; i < n; ++i) {
        int x = ComparaCelulas(r[k.Cols[i]], v[i], k.Comps[i]);
        if (x) return k.Descending ? -x : x;
    }
    return 0;
}

// The result is a buffer reused by the next search. Values beyond the key's columns are ignored,
// and fewer make a prefix search.
const std::vector<TFieldValue>& TClientDataSet::ValuesToCells(const KeySpec& k,
                                                              const std::vector<Variant>& Values) const {
    const size_t n = std::min(Values.size(), k.Cols.size());
    FCelulasBusca.resize(n);
    // Grown before the loop, because the cells point into these strings and growing the vector
    // later could move them.
    if (FTextosBusca.size() < n) FTextosBusca.resize(n);
    for (size_t i = 0; i < n; ++i)
        VariantToCell(Values[i], FFieldDefs[size_t(k.Cols[i])].DataType, FCelulasBusca[i], FTextosBusca[i]);
    return FCelulasBusca;
}

// Rebuilds the order from the live rows and FKey. The physical number breaks ties, so equal keys
// keep the order they were added in and PositionFor finds each row. The cursor is not moved;
// callers must set it.
void TClientDataSet::Reorder() {
    std::vector<int> order;
    order.reserve(FDead.size());
    for (int i = 0; i < PhysicalRowCount(); ++i)
        if (!RowDeleted(i)) order.push_back(i);
    if (!FKey.Cols.empty())
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            int c = CompareRows(RowCells(a), RowCells(b), FKey);
            return c < 0 || (c == 0 && a < b);
        });
    FOrder.assign(std::move(order));
}

// A name already defined is replaced, without regard to case. The current order does not change
// until SetIndexName, but a unique definition is checked from the next Post on.
void TClientDataSet::AddIndex(const std::string& Name, const std::string& Fields, int Options) {
    for (auto& d : FIndexDefs)
        if (SameText(d.Name, Name)) { d.Fields = Fields; d.Options = Options; return; }
    FIndexDefs.push_back({Name, Fields, Options});
}

void TClientDataSet::SetIndexName(const std::string& Name) {
    if (FState == dsEdit || FState == dsInsert) Post();
    if (Name.empty()) { SetIndexFieldNames(""); return; }
    for (auto& d : FIndexDefs)
        if (SameText(d.Name, Name)) {
            KeySpec k = MakeKey(d.Fields, d.Options);
            // Existing duplicates are looked for before FKey changes, so a refusal leaves the
            // former index in force. After the sort equal keys are neighbours, and comparing each
            // row with the one before it is enough.
            if (k.Unique) {
                std::vector<int> ord;
                for (int i = 0; i < PhysicalRowCount(); ++i)
                    if (!RowDeleted(i)) ord.push_back(i);
                std::sort(ord.begin(), ord.end(), [&](int a, int b) { return CompareRows(RowCells(a), RowCells(b), k) < 0; });
                for (size_t i = 1; i < ord.size(); ++i)
                    if (CompareRows(RowCells(ord[i - 1]), RowCells(ord[i]), k) == 0)
                        throw EDatabaseError("Violação de chave: registro duplicado no índice '" + Name + "'.");
            }
            FKey = k;
            FIndexFieldNames = d.Fields;
            Reorder();
            First();
            return;
        }
    throw EDatabaseError("Índice '" + Name + "' não encontrado.");
}

void TClientDataSet::SetIndexFieldNames(const std::string& Fields) {
    if (FState == dsEdit || FState == dsInsert) Post();
    if (FFields.empty()) {
        // Not open yet: the order applies when the structure arrives.
        FIndexFieldNames = Fields;
        return;
    }
    // The physical number survives the reordering, so the cursor can be put back on the same
    // record at its new place.
    int cur = CurrentRow();
    FKey = Fields.empty() ? KeySpec{} : MakeKey(Fields, 0);
    FIndexFieldNames = Fields;
    Reorder();
    if (cur >= 0) SetPos(int(PositionFor(RowCells(cur), cur)));
    else SetPos(0);
    FEof = FBof = FOrder.empty();
}

// First place whose key is not below the values: among keys 1, 3, 3, 7 a search for 3 gives 1, and
// a search for 8 gives 4, the end. Descending keys work alike, since the comparison is already
// turned round.
size_t TClientDataSet::LowerBound(const std::vector<TFieldValue>& v, size_t n) const {
    size_t lo = 0, hi = FOrder.size();
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        if (CompareToValues(RowCells(FOrder[mid]), v, FKey, n) < 0) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

// Stops at the first of several equal keys. A miss returns false and leaves the cursor and its
// flags alone. With no values every row matches, so the first one is found.
bool TClientDataSet::FindKey(const std::vector<Variant>& Values) {
    if (FState == dsEdit || FState == dsInsert) Post();
    if (FKey.Cols.empty()) throw EDatabaseError("Nenhum índice ativo para a busca.");
    const auto& cells = ValuesToCells(FKey, Values);
    size_t p = LowerBound(cells, cells.size());
    if (p < FOrder.size() && CompareToValues(RowCells(FOrder[p]), cells, FKey, cells.size()) == 0) {
        FPos = int(p);
        FEof = FBof = false;
        return true;
    }
    return false;
}

void TClientDataSet::FindNearest(const std::vector<Variant>& Values) {
    if (FState == dsEdit || FState == dsInsert) Post();
    if (FKey.Cols.empty()) throw EDatabaseError("Nenhum índice ativo para a busca.");
    const auto& cells = ValuesToCells(FKey, Values);
    size_t p = LowerBound(cells, cells.size());
    if (FOrder.empty()) { SetPos(-1); return; }
    // All keys are below the values: the cursor rests on the last row with FEof set, which tells
    // this case from a found place.
    if (p >= FOrder.size()) { SetPos(int(FOrder.size()) - 1); FEof = true; return; }
    FPos = int(p);
    FEof = FBof = false;
}

// Searching by other fields changes the current index, and that order stays after the call, for
// browsing too.
bool TClientDataSet::Locate(const std::string& Fields, const std::vector<Variant>& Values, bool CaseInsensitive) {
    // Searches repeat on the same key: the order stands when the names are the same text.
    if ((FIndexFieldNames != Fields && !SameText(FIndexFieldNames, Fields)) || FKey.CaseInsensitive != CaseInsensitive) {
        if (FState == dsEdit || FState == dsInsert) Post();
        // Must run while FKey and FIndexFieldNames still describe FOrder, since they are saved
        // together with it.
        GuardaOrdem();
        FKey = MakeKey(Fields, CaseInsensitive ? ixCaseInsensitive : 0);
        FIndexFieldNames = Fields;
        if (!RecuperaOrdem()) Reorder();
    }
    return FindKey(Values);
}

// Moves the order out instead of copying it, so FOrder is empty until RecuperaOrdem or Reorder
// fills it. At most three are kept and the oldest goes first.
void TClientDataSet::GuardaOrdem() {
    constexpr size_t kOrdensGuardadas = 3;
    if (FKey.Cols.empty()) return;
    if (FOrdensGuardadas.size() >= kOrdensGuardadas) FOrdensGuardadas.erase(FOrdensGuardadas.begin());
    FOrdensGuardadas.push_back({FKey, FIndexFieldNames, FVersaoDados, FVersaoEstrutura, FOrder.release()});
}

bool TClientDataSet::RecuperaOrdem() {
    for (auto it = FOrdensGuardadas.begin(); it != FOrdensGuardadas.end(); ++it) {
        const KeySpec& k = it->Key;
        if (k.Cols != FKey.Cols || k.CaseInsensitive != FKey.CaseInsensitive || k.Descending != FKey.Descending)
            continue;
        // A row added, edited or deleted since, or a new structure, makes the saved order useless.
        // A match is removed either way: used, or dropped as stale.
        const bool valida = it->Dados == FVersaoDados && it->Estrutura == FVersaoEstrutura;
        if (valida) FOrder.assign(std::move(it->Rows));
        FOrdensGuardadas.erase(it);
        return valida;
    }
    return false;
}

// Copies the stored rows only; an edit pending in Source is not included. Skipping deleted rows
// renumbers the rest, so physical numbers of Source do not hold here. The key comes over with its
// options.
void TClientDataSet::CopyFrom(const TClientDataSet& Source) {
    FFieldDefs = Source.FFieldDefs;
    RebuildFieldMap();
    for (int r = 0; r < Source.PhysicalRowCount(); ++r) {
        if (Source.RowDeleted(r)) continue;   // deleted rows are not copied
        AddRowCopy(Source.RowCells(r));
    }
    FIndexDefs = Source.FIndexDefs;
    FIndexFieldNames = Source.FIndexFieldNames;
    FKey = Source.FKey;
    FState = Source.FState == dsInactive ? dsInactive : dsBrowse;
    FEditRow = -1;
    Reorder();
    SetPos(0);
    FEof = FBof = FOrder.empty();
}

void CloneDataSet(const TClientDataSet& Source, TClientDataSet& Target) { Target.CopyFrom(Source); }

// ------------------------------------------------------------------ binary copies

namespace {
const char kAssinaturaCDS[8] = {'O', 'N', 'D', 'R', 'C', 'D', 'S', '1'};

// Writes the low byte first whatever the machine's byte order: 258 becomes 02 01 and six zero
// bytes.
void GravaInt(std::string& b, int64_t v) {
    for (int i = 0; i < 8; ++i) b.push_back(char((uint64_t(v) >> (8 * i)) & 0xFF));
}
// The length goes first, so a text may contain any byte.
void GravaTexto(std::string& b, const std::string& t) {
    GravaInt(b, int64_t(t.size()));
    b += t;
}

// Reads forward from P and checks the remaining length before each value. B is a reference, so the
// buffer must outlive the reader.
struct LeitorCDS {
    const std::string& B;
    size_t P = 0;
    void Exige(size_t n) const {
        if (P + n > B.size()) throw EDatabaseError("Arquivo de dados inválido ou incompleto.");
    }
    int64_t Int() {
        Exige(8);
        uint64_t v = 0;
        // Without the cast to uint8_t a byte above 127 could be sign-extended and set all the
        // higher bits.
        for (int i = 0; i < 8; ++i) v |= uint64_t(uint8_t(B[P + size_t(i)])) << (8 * i);
        P += 8;
        return int64_t(v);
    }
    std::string Texto() {
        int64_t n = Int();
        // Tested before the cast: -1 as a size_t would wrap the sum in Exige and pass its check.
        if (n < 0) throw EDatabaseError("Arquivo de dados inválido ou incompleto.");
        Exige(size_t(n));
        std::string t = B.substr(P, size_t(n));
        P += size_t(n);
        return t;
    }
};
}  // namespace

// Writes the signature, the field definitions, then the live rows in their current order, which
// become physical order on loading. Index definitions and an edit in progress are not saved.
void TClientDataSet::SaveToFile(const std::string& FileName) const {
    std::string b(kAssinaturaCDS, sizeof kAssinaturaCDS);
    GravaInt(b, int64_t(FFieldDefs.size()));
    for (const TFieldDef& d : FFieldDefs) {
        GravaTexto(b, d.Name);
        GravaInt(b, int64_t(d.DataType));
        GravaInt(b, d.Size);
        GravaInt(b, d.Required ? 1 : 0);
    }
    GravaInt(b, int64_t(FOrder.size()));
    for (size_t i = 0; i < FOrder.size(); ++i) {
        const TFieldValue* r = RowCells(FOrder[i]);
        for (size_t c = 0; c < FFieldDefs.size(); ++c) {
            const TFieldValue& v = r[c];
            // One flag byte goes before each value, and a null has nothing after it; LoadFromFile
            // must read in exactly this pattern.
            b.push_back(v.Null ? 1 : 0);
            if (v.Null) continue;
            if (IsTextType(FFieldDefs[c].DataType)) GravaTexto(b, TextoDe(v));
            else GravaInt(b, v.I);   // integers and the bits of doubles and dates alike
        }
    }
    GravaArquivoInteiro(FileName, b);
}

void TClientDataSet::LoadFromFile(const std::string& FileName) {
    FILE* f = std::fopen(FileName.c_str(), "rb");
    if (!f) throw EFOpenError("Não foi possível abrir o arquivo " + FileName + ".");
    std::string b;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) b.append(buf, n);
    std::fclose(f);
    // The signature and the field definitions are read before SetStructure, so a file refused up
    // to that point leaves the present rows as they were.
    if (b.size() < sizeof kAssinaturaCDS || std::memcmp(b.data(), kAssinaturaCDS, sizeof kAssinaturaCDS) != 0)
        throw EDatabaseError("O arquivo " + FileName + " não é uma cópia de dados.");
    LeitorCDS l{b, sizeof kAssinaturaCDS};
    std::vector<TFieldDef> defs(size_t(std::max<int64_t>(0, l.Int())));
    for (TFieldDef& d : defs) {
        d.Name = l.Texto();
        d.DataType = TFieldType(l.Int());
        d.Size = int(l.Int());
        d.Required = l.Int() != 0;
    }
    int64_t linhas = l.Int();
    SetStructure(defs);
    for (int64_t i = 0; i < linhas; ++i) {
        TFieldValue* r = AddRow();
        for (size_t c = 0; c < defs.size(); ++c) {
            l.Exige(1);
            bool nulo = l.B[l.P++] != 0;
            r[c].Null = nulo;
            if (nulo) continue;
            if (IsTextType(defs[c].DataType)) {
                const std::string t = l.Texto();
                // The text goes straight into the arena, since t dies at the end of this step.
                r[c].T = FLinhas->Textos.Guarda(t.data(), t.size());
                r[c].N = uint32_t(t.size());
            } else {
                r[c].I = l.Int();
            }
        }
    }
    // The rows were added without touching FOrder; this builds the order and puts the cursor on
    // the first row.
    RowsLoaded();
}

}  // namespace ondrel
