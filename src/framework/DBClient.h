#pragma once
// The in-memory client dataset: typed fields, rows held in memory, a current row, edit and
// insert states, named indexes and key searches. The data-access objects keep the result of a
// query in one of these; several engines also build their own datasets in memory.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"

namespace ondrel {

enum TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftLargeint, ftBoolean, ftFloat, ftCurrency,
    ftDate, ftTime, ftDateTime, ftMemo, ftBlob
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

// Errors of datasets and fields (field not found, no current row, wrong state, key violation).
class EDatabaseError : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EDatabaseError"; }
};

// One cell, 16 bytes and nothing to free. The field's type says which member is meaningful:
// integers, booleans and the raw Currency value in I, floating point and dates in D (they share
// their storage), text and blobs as N characters at T (read them with Texto()). A cell's text is
// kept by its dataset (in its text arena, or in the edit buffer while the row is edited): it
// stays valid until the dataset's rows are next written, cleared or reloaded, and a cell copied
// into another dataset takes its text along only through that dataset (AddRowCopy, CopyFrom).
struct TFieldValue {
    union {
        int64_t I = 0;
        double D;
        const char* T;
    };
    uint32_t N = 0;
    bool Null = true;
    std::string_view Texto() const { return N ? std::string_view(T, N) : std::string_view(); }
};
static_assert(sizeof(TFieldValue) == 16, "a cell is two words");

// Texts of a dataset's rows, one after another in blocks that never move: a row read or posted
// costs no allocation of its own for its texts. Limpa forgets every text at once.
class TArenaTexto {
public:
    TArenaTexto() = default;
    ~TArenaTexto();
    TArenaTexto(const TArenaTexto&) = delete;
    TArenaTexto& operator=(const TArenaTexto&) = delete;
    // A copy of the characters, kept until Limpa (none for an empty text).
    const char* Guarda(const char* p, size_t n) {
        if (n <= FLivre) {
            char* r = FPos;
            std::memcpy(r, p, n);
            FPos += n;
            FLivre -= n;
            FBytes += n;
            return r;
        }
        return GuardaEmNovoBloco(p, n);
    }
    void Limpa();
    size_t Bytes() const { return FBytes; }   // characters kept since the last Limpa
    void Troca(TArenaTexto& o) noexcept;

private:
    const char* GuardaEmNovoBloco(const char* p, size_t n);
    struct TBloco {
        char* P;
        size_t Tamanho;
    };
    std::vector<TBloco> FBlocos;
    char* FPos = nullptr;
    size_t FLivre = 0;
    size_t FBytes = 0;
};

struct TFieldDef {
    std::string Name;
    TFieldType DataType = ftString;
    int Size = 0;          // characters, for text
    bool Required = false;
};

class TClientDataSet;
class TDataSource;

// A column of a dataset, read and written on the dataset's current row.
class TField {
public:
    TField(TClientDataSet* ADataSet, int AIndex, const TFieldDef& ADef)
        : FDataSet(ADataSet), FIndex(AIndex), FDef(ADef) {}

    const std::string& FieldName() const { return FDef.Name; }
    TFieldType DataType() const { return FDef.DataType; }
    int Size() const { return FDef.Size; }
    int Index() const { return FIndex; }

    bool IsNull() const;
    std::string AsString() const;
    int AsInteger() const;
    int64_t AsLargeInt() const;
    int64_t AsInt64() const { return AsLargeInt(); }
    double AsFloat() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    bool AsBoolean() const;
    Variant AsVariant() const;
    Variant Value() const { return AsVariant(); }

    void Clear();
    void SetAsString(const std::string& v);
    void SetAsInteger(int v);
    void SetAsLargeInt(int64_t v);
    void SetAsFloat(double v);
    void SetAsCurrency(Currency v);
    void SetAsDateTime(TDateTime v);
    void SetAsBoolean(bool v);
    void SetAsVariant(const Variant& v);
    void SetValue(const Variant& v) { SetAsVariant(v); }

    // Cell access without conversion, for the data-access layer.
    const TFieldValue& Cell() const;
    TFieldValue& CellForWrite();

private:
    TClientDataSet* FDataSet;
    int FIndex;
    TFieldDef FDef;
};

// Options of a named index.
enum TIndexOption { ixUnique = 1, ixCaseInsensitive = 2, ixDescending = 4 };

struct TIndexDef {
    std::string Name;
    std::string Fields;     // "A;B;C"
    int Options = 0;        // TIndexOption bits
};

// The rows of a dataset in the order of its current index, as physical row numbers. A gap
// buffer: any position reads in O(1), and inserting or removing where the last change was made
// (appending, walking the rows and deleting one after another) costs O(1) amortised.
class TRowOrder {
public:
    size_t size() const { return FData.size() - FGapLen; }
    bool empty() const { return size() == 0; }
    int operator[](size_t i) const { return FData[i < FGapPos ? i : i + FGapLen]; }
    void clear();
    void assign(std::vector<int> Rows);
    void insert(size_t Pos, int Row);
    void erase(size_t Pos);
    void push_back(int Row) { insert(size(), Row); }
    // The rows in order, taken out (the order is left empty).
    std::vector<int> release();

private:
    void MoveGap(size_t Pos);
    std::vector<int> FData;
    size_t FGapPos = 0, FGapLen = 0;
};

class TClientDataSet : public TComponent {
public:
    explicit TClientDataSet(TComponent* AOwner = nullptr);
    ~TClientDataSet() override;
    std::string ClassName() const override { return "TClientDataSet"; }

    // --- structure
    std::vector<TFieldDef>& FieldDefs() { return FFieldDefs; }
    void AddFieldDef(const std::string& Name, TFieldType DataType, int Size = 0, bool Required = false);
    void CreateDataSet();                       // builds the fields from FieldDefs, empty, browsing
    void SetStructure(std::vector<TFieldDef> Defs);   // replaces fields and rows (used by queries)
    int FieldCount() const { return int(FFields.size()); }
    TField& Fields(int i) { return *FFields[i]; }
    TField* FindField(const std::string& Name) { return FindField(Name.data(), Name.size()); }
    TField* FindField(const char* Name) { return FindField(Name, std::strlen(Name)); }
    TField& FieldByName(const std::string& Name) { return FieldByName(Name.data(), Name.size()); }
    TField& FieldByName(const char* Name) { return FieldByName(Name, std::strlen(Name)); }   // raises when absent
    TField* FindField(const char* Name, size_t Len);
    TField& FieldByName(const char* Name, size_t Len);
    int FieldIndex(const std::string& Name) const { return FieldIndex(Name.data(), Name.size()); }
    int FieldIndex(const char* Name) const { return FieldIndex(Name, std::strlen(Name)); }
    // -1 when absent. A name asked again from the same place (a literal, a caller's string) is
    // found again by where its characters lie, checked against the field's name, without hashing.
    int FieldIndex(const char* Name, size_t Len) const;
    // Changes whenever the fields are rebuilt, so a field position kept by a caller can be checked.
    uint64_t VersaoEstrutura() const { return FVersaoEstrutura; }
    // Changes whenever a row is added, written or deleted, or the rows are dropped, so an index
    // a caller keeps over the rows can be checked.
    uint64_t VersaoDados() const { return FVersaoDados; }

    // --- state and navigation
    bool Active() const { return FState != dsInactive; }
    void Open();
    void Close();
    TDataSetState State() const { return FState; }
    int RecordCount() const { return int(FOrder.size()); }
    bool IsEmpty() const { return FOrder.empty(); }
    bool Eof() const { return FEof; }
    bool Bof() const { return FBof; }
    bool EOF_() const { return FEof; }
    void First();
    void Last();
    void Next();
    void Prior();
    int RecNo() const;                 // 1-based position in the current order; 0 when empty
    void SetRecNo(int n);
    int GetRecNo() const { return RecNo(); }

    // --- editing
    void Append();
    void Insert() { Append(); }
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void EmptyDataSet();
    void CheckBrowseOrEdit();          // implicit Edit when a setter writes on a browsed row

    // --- indexes and searches
    void AddIndex(const std::string& Name, const std::string& Fields, int Options = 0);
    void SetIndexName(const std::string& Name);
    void SetIndexFieldNames(const std::string& Fields);   // "A;B;C", case-sensitive ascending
    const std::string& IndexFieldNames() const { return FIndexFieldNames; }
    bool FindKey(const std::vector<Variant>& Values);      // on the current index
    void FindNearest(const std::vector<Variant>& Values);  // first row at or after Values
    // Orders by Fields, then positions on the first row equal to Values (true) or, when Nearest,
    // on the first row at or after them.
    bool Locate(const std::string& Fields, const std::vector<Variant>& Values, bool CaseInsensitive = false);

    // --- copies
    void CopyFrom(const TClientDataSet& Source);   // structure and rows; positions on the first row
    // The structure and the rows, in index order, in the dataset's own binary form; loading
    // replaces structure and rows and positions on the first row. A file that is not of this
    // form raises EDatabaseError; file errors raise EFCreateError / EWriteError / EFOpenError, and
    // a save that fails leaves the earlier file as it was (GravaArquivoInteiro).
    void SaveToFile(const std::string& FileName) const;
    void LoadFromFile(const std::string& FileName);
    void CloneCursor(const TClientDataSet& Source) { CopyFrom(Source); }

    // --- master-detail link: the dataset is a detail of the data source's dataset, joined on the
    // named fields ("A;B;C", the same names on both sides); the report layouts and grids that show
    // the pair print or list, under each master row, the detail rows holding its values. Empty
    // fields or no source: no link.
    void SetMasterSource(TDataSource* prFonte) { FMasterSource = prFonte; }
    TDataSource* MasterSource() const { return FMasterSource; }
    void SetMasterFields(const std::string& prCampos) { FMasterFields = prCampos; }
    const std::string& MasterFields() const { return FMasterFields; }

    // --- raw rows, for the data-access layer. The rows live in blocks of cells, one row after the
    // other (no allocation per row); a row is addressed by its physical number and never moves.
    int PhysicalRowCount() const { return int(FDead.size()); }
    bool RowDeleted(int Row) const { return FDead[size_t(Row)] != 0; }
    const TFieldValue* RowCells(int Row) const {
        return FLinhas->Blocos[size_t(Row) >> FBlockShift] + (size_t(Row) & FBlockMask) * FStride;
    }
    // A new physical row of null cells. Its text cells take their characters from GuardaTexto.
    TFieldValue* AddRow();
    // A copy of characters for a text cell of a row added by AddRow, kept as long as the rows.
    const char* GuardaTexto(const char* p, size_t n) {
        LinhasProprias();
        return FLinhas->Textos.Guarda(p, n);
    }
    // A new physical row holding a copy of the cells of another dataset of the same structure
    // (their texts copied into this one).
    TFieldValue* AddRowCopy(const TFieldValue* Cells);
    void RowsLoaded();                 // rebuilds the order after rows were added directly
    // Source's structure and those of its rows Keep accepts, shared with Source instead of
    // copied: a subset of a large result read as a dataset of its own costs no copy of its cells
    // or texts. The rows keep Source's physical numbers; those left out count as deleted (their
    // cells are Source's, not emptied). Whichever of the two datasets writes its rows first
    // (adds, posts, deletes, loads) takes copies of its own then, and clearing either leaves the
    // other's rows as they were: neither ever sees the other's writes. Browsing on the first row,
    // in the order of the index this dataset keeps (physical order without one). Keep is asked
    // once per live row of Source.
    void ShareRows(const TClientDataSet& Source, const std::function<bool(const TFieldValue*)>& Keep);
    // Whether this dataset's rows are still shared with another's (ShareRows).
    bool RowsShared() const { return FLinhas.use_count() > 1; }
    int CurrentRow() const;            // physical row of the current position, -1 when none
    // Positions on a physical row that is not deleted; answers whether it could.
    bool GotoRow(int Row);
    // The cells of the current row (the edit buffer while editing), or nil.
    const TFieldValue* ActiveBuffer() const;
    TFieldValue* ActiveBufferForWrite();

protected:
    // Hooks for the data-access object built on a dataset.
    virtual void DoBeforePost() {}
    virtual void DoAfterPost(int Row, bool Inserted) {}
    virtual void DoBeforeDelete(int Row) {}

private:
    friend class TField;
    // How a key column compares: the cell member its type keeps, and the text's letter case.
    enum TComparacao : uint8_t { cmpInteiro = 0, cmpReal = 1, cmpTexto = 2, cmpTextoSemCaixa = 3 };
    struct KeySpec {
        std::vector<int> Cols;
        std::vector<TComparacao> Comps;   // one per column, chosen when the key is made
        bool CaseInsensitive = false;
        bool Descending = false;
        bool Unique = false;
    };
    KeySpec MakeKey(const std::string& Fields, int Options) const;
    int CompareRows(const TFieldValue* a, const TFieldValue* b, const KeySpec& k) const;
    int CompareToValues(const TFieldValue* r, const std::vector<TFieldValue>& v, const KeySpec& k, size_t n) const;
    // The searched values as cells of the key's columns, in a buffer the dataset keeps between
    // searches.
    const std::vector<TFieldValue>& ValuesToCells(const KeySpec& k, const std::vector<Variant>& Values) const;
    void Reorder();
    void CheckUniqueIndexes(int Self) const;
    size_t LowerBound(const std::vector<TFieldValue>& v, size_t n) const;
    // Position in FOrder where a row with these cells and this physical number stands (or would).
    size_t PositionFor(const TFieldValue* Cells, int Row) const;
    // A row's cells for writing: the caller has made the rows its own (LinhasProprias).
    TFieldValue* RowCellsW(int Row) {
        return FLinhas->Blocos[size_t(Row) >> FBlockShift] + (size_t(Row) & FBlockMask) * FStride;
    }
    // Before a write of the rows: rows shared with another dataset (ShareRows) become copies of
    // this dataset's own (its live rows' cells and texts; the others emptied).
    void LinhasProprias() {
        if (FLinhas.use_count() > 1) CopiaLinhasProprias();
    }
    void CopiaLinhasProprias();
    // A new physical row, its cells not yet written.
    TFieldValue* NovaLinha();
    void ClearRows();
    // Texts written in an edit go into the edit buffer's own strings until posted.
    void TextoNaEdicao(int Col, std::string_view Texto);
    // Keeps the edit buffer's texts with the rows (the cells of row Row, after a post).
    void GuardaTextosDaLinha(TFieldValue* Cells);
    // Counts the texts of cells about to be dropped or replaced (only the columns marked in
    // SoEstas, when given).
    void TextosPerdidos(const TFieldValue* Cells, const std::vector<uint8_t>* SoEstas = nullptr);
    // Gathers the live texts into fresh blocks once the dropped ones outweigh them; no cell may
    // then refer to the arena but the rows' own.
    void CompactaTextos();
    void SetPos(int pos);
    void RebuildFieldMap();

    std::vector<TFieldDef> FFieldDefs;
    std::vector<std::unique_ptr<TField>> FFields;
    // Upper-case name -> index; searched by view, so a name already in upper case (as nearly all
    // are) is found without a copy.
    struct THashNome {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, int, THashNome, std::equal_to<>> FFieldMap;
    uint64_t FVersaoEstrutura = 0;
    uint64_t FVersaoDados = 0;
    // Physical rows, FStride cells each, in blocks of 64 KiB shared by every dataset of the
    // process through a reserve: the rows of a dataset cleared or destroyed (a context loaded
    // month after month) are refilled by the next load instead of fresh pages. A deleted row
    // keeps its number (its cells emptied), so that row numbers never shift and those held
    // elsewhere (pending writes) stay valid. The blocks and the texts their cells point to are
    // held together, by every dataset that shares them (ShareRows); the last one frees them.
    struct TLinhas {
        std::vector<TFieldValue*> Blocos;
        bool Proprios = false;   // rows too wide for a shared block: blocks of their own
        TArenaTexto Textos;
        TLinhas() = default;
        TLinhas(const TLinhas&) = delete;
        TLinhas& operator=(const TLinhas&) = delete;
        ~TLinhas() { Limpa(); }
        void Limpa();
    };
    std::shared_ptr<TLinhas> FLinhas = std::make_shared<TLinhas>();
    bool FBlocosProprios = false;   // the structure's rows are too wide for a shared block
    std::vector<uint8_t> FDead;
    std::vector<uint8_t> FTexto;    // per column: whether its cells hold text
    size_t FTextosPerdidos = 0;     // characters of the arena no row refers to any more
    size_t FStride = 0;
    unsigned FBlockShift = 0;   // rows per block: 1 << FBlockShift
    size_t FBlockMask = 0;
    TRowOrder FOrder;                                  // live rows in index order, ties by row
    std::vector<TIndexDef> FIndexDefs;
    std::string FIndexFieldNames;
    KeySpec FKey;                                      // current order; empty = physical order
    // The orders of the last keys searched before the current one, each valid for the rows and
    // fields it was made on: code that searches one dataset by two keys in turn (an employee's
    // rows, then one weekday of them) switches back without sorting the rows again.
    struct TOrdemGuardada {
        KeySpec Key;
        std::string Fields;
        uint64_t Dados = 0, Estrutura = 0;
        std::vector<int> Rows;
    };
    std::vector<TOrdemGuardada> FOrdensGuardadas;
    void GuardaOrdem();
    bool RecuperaOrdem();
    TDataSetState FState = dsInactive;
    int FPos = -1;                                     // position in FOrder
    bool FEof = true, FBof = true;
    std::vector<TFieldValue> FEditBuffer;
    std::vector<std::string> FEditTextos;    // per column: the text written in this edit
    std::vector<uint8_t> FEditEscritos;      // per column: whether the edit wrote its text
    int FEditRow = -1;
    int FSavedPos = -1;
    mutable std::vector<TFieldValue> FCelulasBusca;
    mutable std::vector<std::string> FTextosBusca;
    // Where names were last found (see FieldIndex), by the address of the name's characters: a
    // set of two per address, chosen by its mixed bits, so that the few dozen names a walk reads
    // in turn on one dataset seldom push one another out.
    struct TAtalhoCampo {
        const char* Nome = nullptr;
        int32_t Indice = -1;
        uint32_t Versao = 0;   // the structure's version, to the width kept
    };
    static constexpr unsigned kBitsAtalhos = 6;
    mutable TAtalhoCampo FAtalhos[size_t(1) << kBitsAtalhos][2];
    TDataSource* FMasterSource = nullptr;
    std::string FMasterFields;
};

// Bytes of the row and text blocks that datasets gave back and the process keeps for the next
// rows (what a measure of a load's memory adds to the growth of the process).
size_t MemoriaReservadaDataSets();

// Copies structure and rows of one dataset into another.
void CloneDataSet(const TClientDataSet& Source, TClientDataSet& Target);

// A data source: what links a dataset to the grids and report layouts that show it.
class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* AOwner = nullptr) : TComponent(AOwner) {}
    std::string ClassName() const override { return "TDataSource"; }
    TClientDataSet* GetDataSet() const { return FDataSet; }
    void SetDataSet(TClientDataSet* prDataSet) { FDataSet = prDataSet; }

private:
    TClientDataSet* FDataSet = nullptr;
};

// Converts between cells and variants of a given field type.
Variant CellToVariant(const TFieldValue& c, TFieldType t);
// A text goes into Texto, which the cell then refers to.
void VariantToCell(const Variant& v, TFieldType t, TFieldValue& c, std::string& Texto);
std::string CellToString(const TFieldValue& c, TFieldType t);

}  // namespace ondrel
