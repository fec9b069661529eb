/*
 * Implements the runtime's ownership tree of components, its string lists, the name-to-class
 * registry and the memory stream. A component enters its owner's list on construction and leaves
 * it on destruction, so deleting an owner frees the subtree below it. String lists keep text and
 * object pointer together in FItems. Parsing and loading feed lines through the virtual AddObject
 * or Add, which is how a sorted TStringList puts them in order and applies its duplicate rule.
 * Objects leaving through Delete or Clear go to the virtual FreeObject, which does nothing in
 * TStrings and deletes in a TStringList that owns its objects.
 */
#include "framework/Classes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <unordered_map>

#include "framework/uGravacaoArquivo.h"

namespace ondrel {

// ============================================================== TComponent
TComponent::TComponent(TComponent* AOwner) {
    // Joins the end of the owner's list, so that list runs in order of creation unless components
    // are moved between owners later.
    if (AOwner) AOwner->InsertComponent(this);
}

// Children go first, while this component is still attached to its own owner; then it takes itself
// off that owner's list, so no dangling pointer stays there.
TComponent::~TComponent() {
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
    // Last created first, each removed from the list before it dies.
    while (!FComponents.empty()) {
        // The list is read afresh on each turn because a child's destructor may itself add or
        // remove components here; an iterator would not survive that.
        TComponent* c = FComponents.back();
        FComponents.pop_back();
        // With FOwner cleared, the child's destructor skips RemoveComponent and does not search a
        // list it has already left.
        c->FOwner = nullptr;
        delete c;
    }
}

TComponent* TComponent::Components(int Index) const {
    if (Index < 0 || Index >= int(FComponents.size()))
        throw EListError("Índice da lista fora dos limites (" + std::to_string(Index) + ")");
    return FComponents[size_t(Index)];
}

// Looks at direct children, not at grandchildren, and answers the first match in list order. An
// empty name finds nothing; otherwise it would match the first unnamed component.
TComponent* TComponent::FindComponent(const std::string& AName) const {
    if (AName.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->Name, AName)) return c;
    return nullptr;
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    auto& v = FOwner->FComponents;
    auto it = std::find(v.begin(), v.end(), this);
    return it == v.end() ? -1 : int(it - v.begin());
}

// A component has one owner at a time: it leaves the former owner's list before joining this one.
// Inserting it again under the same owner does nothing, which keeps it from being listed, and
// later freed, twice.
void TComponent::InsertComponent(TComponent* AComponent) {
    if (!AComponent || AComponent->FOwner == this) return;
    if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
    FComponents.push_back(AComponent);
    AComponent->FOwner = this;
}

// Detaches without deleting, so the caller becomes responsible for the component. FOwner is
// cleared only if it points here, so a call with another owner's component changes nothing.
void TComponent::RemoveComponent(TComponent* AComponent) {
    if (!AComponent) return;
    auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
    if (it != FComponents.end()) FComponents.erase(it);
    if (AComponent->FOwner == this) AComponent->FOwner = nullptr;
}

// ============================================================== TStrings
namespace {
[[noreturn]] void RaiseIndex(int Index) {
    throw EListError("Índice da lista fora dos limites (" + std::to_string(Index) + ")");
}
}  // namespace

// Copies the object pointers, not the objects, so both lists then refer to the same ones.
TStrings::TStrings(const TStrings& o)
    : TPersistent(o),
      NameValueSeparator(o.NameValueSeparator),
      Delimiter(o.Delimiter),
      QuoteChar(o.QuoteChar),
      StrictDelimiter(o.StrictDelimiter),
      LineBreak(o.LineBreak),
      TrailingLineBreak(o.TrailingLineBreak),
      WriteBOM(o.WriteBOM),
      FItems(o.FItems),
      FCaseSensitive(o.FCaseSensitive) {}

TStrings& TStrings::operator=(const TStrings& o) {
    if (this != &o) Assign(o);
    return *this;
}

TStrings::~TStrings() = default;

void TStrings::CheckIndex(int Index) const {
    if (Index < 0 || Index >= int(FItems.size())) RaiseIndex(Index);
}

std::string& TStrings::operator[](int Index) {
    CheckIndex(Index);
    return FItems[size_t(Index)].S;
}

const std::string& TStrings::operator[](int Index) const {
    CheckIndex(Index);
    return FItems[size_t(Index)].S;
}

// Assigning through the returned reference replaces the pointer alone; the object that was there
// is not freed, even by a list that owns its objects.
TObject*& TStrings::Objects(int Index) {
    CheckIndex(Index);
    return FItems[size_t(Index)].Obj;
}

TObject* TStrings::Objects(int Index) const {
    CheckIndex(Index);
    return FItems[size_t(Index)].Obj;
}

int TStrings::Add(const std::string& S) { return AddObject(S, nullptr); }

int TStrings::AddObject(const std::string& S, TObject* AObject) {
    FItems.push_back({S, AObject});
    return int(FItems.size()) - 1;
}

void TStrings::AddStrings(const TStrings& AStrings) {
    // Adding a list to itself works on a copy, since growing FItems while iterating over it would
    // invalidate the iterators.
    if (&AStrings == this) {
        std::vector<Item> copy = FItems;
        for (auto& it : copy) AddObject(it.S, it.Obj);
        return;
    }
    for (auto& it : AStrings.FItems) AddObject(it.S, it.Obj);
}

void TStrings::AddPair(const std::string& AName, const std::string& AValue) {
    Add(AName + NameValueSeparator + AValue);
}

void TStrings::Insert(int Index, const std::string& S) { InsertObject(Index, S, nullptr); }

void TStrings::InsertObject(int Index, const std::string& S, TObject* AObject) {
    // Index may equal the count, which appends; the other index checks stop at count - 1.
    if (Index < 0 || Index > int(FItems.size())) RaiseIndex(Index);
    FItems.insert(FItems.begin() + Index, Item{S, AObject});
}

void TStrings::Delete(int Index) {
    CheckIndex(Index);
    // The object is freed after its line is gone, so a destructor that looks at this list does not
    // meet a line with a dying object.
    TObject* obj = FItems[size_t(Index)].Obj;
    FItems.erase(FItems.begin() + Index);
    FreeObject(obj);
}

// The lines are swapped out before their objects are freed, so code run by those destructors sees
// an empty list.
void TStrings::Clear() {
    std::vector<Item> old;
    old.swap(FItems);
    for (auto& it : old) FreeObject(it.Obj);
}

void TStrings::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    std::swap(FItems[size_t(Index1)], FItems[size_t(Index2)]);
}

// NewIndex is the position the line ends up in, counted after its removal: moving 0 to 2 in a, b,
// c gives b, c, a. The object travels with the line and is not freed, because the erase bypasses
// Delete.
void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    Item it = FItems[size_t(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, it);
}

void TStrings::Assign(const TStrings& Source) {
    if (&Source == this) return;
    std::vector<Item> copy = Source.FItems;
    Clear();
    NameValueSeparator = Source.NameValueSeparator;
    Delimiter = Source.Delimiter;
    QuoteChar = Source.QuoteChar;
    StrictDelimiter = Source.StrictDelimiter;
    LineBreak = Source.LineBreak;
    TrailingLineBreak = Source.TrailingLineBreak;
    for (auto& it : copy) AddObject(it.S, it.Obj);
}

int TStrings::CompareStrings(const std::string& A, const std::string& B) const {
    return FCaseSensitive ? AnsiCompareStr(A, B) : AnsiCompareText(A, B);
}

// Equality under the case-sensitive rule is byte for byte, whereas CompareStrings, used for
// ordering, goes through AnsiCompareStr.
bool TStrings::SameStrings(const std::string& A, const std::string& B) const {
    return FCaseSensitive ? A == B : AnsiSameText(A, B);
}

int TStrings::IndexOf(const std::string& S) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (SameStrings(FItems[i].S, S)) return int(i);
    return -1;
}

// The name ends at the first separator, so "a=b=c" has the name "a" and the value "b=c". Lines
// without a separator are skipped, and of several lines with the same name the first one wins.
int TStrings::IndexOfName(const std::string& AName) const {
    for (size_t i = 0; i < FItems.size(); ++i) {
        const std::string& s = FItems[i].S;
        size_t p = s.find(NameValueSeparator);
        if (p != std::string::npos && SameStrings(s.substr(0, p), AName)) return int(i);
    }
    return -1;
}

int TStrings::IndexOfObject(const TObject* AObject) const {
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].Obj == AObject) return int(i);
    return -1;
}

std::string TStrings::Names(int Index) const {
    const std::string& s = (*this)[Index];
    size_t p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TStrings::ValueFromIndex(int Index) const {
    const std::string& s = (*this)[Index];
    size_t p = s.find(NameValueSeparator);
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

// An empty result can mean an absent name or a line with nothing after the separator; IndexOfName
// tells the two apart.
std::string TStrings::Values(const std::string& AName) const {
    int i = IndexOfName(AName);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

// An existing line is rewritten where it stands and keeps its object. An empty value removes the
// line through the virtual Delete, so an owning list frees the object too; with no such line,
// nothing happens.
void TStrings::SetValues(const std::string& AName, const std::string& AValue) {
    int i = IndexOfName(AName);
    if (!AValue.empty()) {
        std::string line = AName + NameValueSeparator + AValue;
        if (i < 0)
            Add(line);
        else
            FItems[size_t(i)].S = line;
    } else if (i >= 0) {
        Delete(i);
    }
}

std::string TStrings::Text() const {
    std::string out;
    size_t total = 0;
    for (auto& it : FItems) total += it.S.size() + LineBreak.size();
    out.reserve(total);
    for (size_t i = 0; i < FItems.size(); ++i) {
        out += FItems[i].S;
        if (TrailingLineBreak || i + 1 < FItems.size()) out += LineBreak;
    }
    return out;
}

// A final line break adds no empty line: "a" CR LF gives one line, while "a" CR LF CR LF gives "a"
// and an empty one. This mirrors Text with TrailingLineBreak on.
void TStrings::SetText(const std::string& AText) {
    Clear();
    size_t i = 0;
    const size_t n = AText.size();
    while (i < n) {
        size_t j = i;
        while (j < n && AText[j] != '\r' && AText[j] != '\n') ++j;
        Add(AText.substr(i, j - i));
        // CR is tested before LF so that the pair counts as one break; LF followed by CR counts as
        // two.
        if (j < n && AText[j] == '\r') ++j;
        if (j < n && AText[j] == '\n') ++j;
        i = j;
    }
}

std::string TStrings::DelimitedText() const {
    // A single empty line is written as a pair of quotes, because an empty result would read back
    // as a list without lines.
    if (FItems.size() == 1 && FItems[0].S.empty()) return std::string(2, QuoteChar);
    std::string out;
    for (size_t i = 0; i < FItems.size(); ++i) {
        const std::string& s = FItems[i].S;
        bool quote = false;
        for (unsigned char c : s) {
            // Quotes are needed where SetDelimitedText would otherwise split or misread the item.
            // Blanks separate items unless StrictDelimiter is set, so "a b" is quoted by default
            // and left bare in strict mode.
            if (c == static_cast<unsigned char>(QuoteChar) || c == static_cast<unsigned char>(Delimiter) || c == 0 ||
                (!StrictDelimiter && c <= ' ')) {
                quote = true;
                break;
            }
        }
        if (i) out.push_back(Delimiter);
        out += quote ? AnsiQuotedStr(s, QuoteChar) : s;
    }
    return out;
}

// Without StrictDelimiter, blanks separate items just as the delimiter does: "a b,c" gives a, b
// and c. With it, the same text gives "a b" and c, and blanks stay part of the items.
void TStrings::SetDelimitedText(const std::string& AText) {
    Clear();
    const size_t n = AText.size();
    size_t p = 0;
    auto isBlank = [&](size_t i) { return i < n && AText[i] >= 1 && static_cast<unsigned char>(AText[i]) <= ' '; };
    if (!StrictDelimiter)
        while (isBlank(p)) ++p;
    while (p < n) {
        std::string s;
        if (AText[p] == QuoteChar) {
            // Quoted item: doubled quotes stand for one.
            ++p;
            while (p < n) {
                if (AText[p] == QuoteChar) {
                    // Of two quotes in a row, one is kept and reading goes on; a lone quote ends
                    // the item. If the closing quote is absent, the item runs to the end of the
                    // text.
                    if (p + 1 < n && AText[p + 1] == QuoteChar) {
                        s.push_back(QuoteChar);
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s.push_back(AText[p++]);
            }
        } else {
            size_t start = p;
            while (p < n && AText[p] != Delimiter &&
                   (StrictDelimiter || static_cast<unsigned char>(AText[p]) > ' '))
                ++p;
            s = AText.substr(start, p - start);
        }
        Add(s);
        if (!StrictDelimiter)
            while (isBlank(p)) ++p;
        if (p < n && AText[p] == Delimiter) {
            // A delimiter at the very end stands for one more empty item, so "a," gives "a" and
            // "". The outer loop would stop before adding it.
            if (p + 1 >= n) Add("");
            do {
                ++p;
            } while (!StrictDelimiter && isBlank(p));
        }
    }
}

std::string TStrings::CommaText() const {
    // A temporary list with the default comma, double quote and non-strict rule does the
    // formatting, so this list's own settings neither matter nor change. Being a plain TStrings,
    // it frees no objects when it goes.
    TStrings t;
    t.FItems = FItems;
    return t.DelimitedText();
}

void TStrings::SetCommaText(const std::string& AText) {
    char d = Delimiter, q = QuoteChar;
    bool strict = StrictDelimiter;
    Delimiter = ',';
    QuoteChar = '"';
    StrictDelimiter = false;
    // Adding a line can raise, for instance on a sorted list that refuses duplicates; the caller's
    // settings are put back before the exception goes on. The lines added until then stay.
    try {
        SetDelimitedText(AText);
    } catch (...) {
        Delimiter = d;
        QuoteChar = q;
        StrictDelimiter = strict;
        throw;
    }
    Delimiter = d;
    QuoteChar = q;
    StrictDelimiter = strict;
}

void TStrings::SaveToFile(const std::string& FileName) const { SaveToFile(FileName, TEncoding::ANSI); }

void TStrings::SaveToFile(const std::string& FileName, const TEncoding& AEncoding) const {
    std::string bytes = WriteBOM ? AEncoding.GetPreamble() : std::string();
    bytes += AEncoding.GetBytes(Text());
    GravaArquivoInteiro(FileName, bytes);
}

namespace {

// Binary mode keeps the bytes as they are on disk, so byte order marks and line breaks reach the
// decoder untouched.
std::string ReadWholeFile(const std::string& FileName) {
    std::FILE* f = std::fopen(FileName.c_str(), "rb");
    if (!f) throw EFOpenError("Não foi possível abrir o arquivo \"" + FileName + "\"");
    std::string bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
    std::fclose(f);
    return bytes;
}

std::string Utf16ToUtf8(std::string_view B, bool BigEndian) {
    std::string out;
    out.reserve(B.size());
    // Takes two bytes per step; an odd byte left at the end is ignored.
    for (size_t i = 0; i + 1 < B.size(); i += 2) {
        char32_t u = BigEndian ? (char32_t(static_cast<unsigned char>(B[i])) << 8) | static_cast<unsigned char>(B[i + 1])
                               : (char32_t(static_cast<unsigned char>(B[i + 1])) << 8) | static_cast<unsigned char>(B[i]);
        // A high surrogate followed by a low one makes a single code point: D83D DE00 gives 10000
        // + (3D << 10) + 200 = 1F600, in hexadecimal. The extra step over i skips the low half. A
        // surrogate without its partner is passed to utf8::Append unchanged.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < B.size()) {
            char32_t lo = BigEndian
                              ? (char32_t(static_cast<unsigned char>(B[i + 2])) << 8) | static_cast<unsigned char>(B[i + 3])
                              : (char32_t(static_cast<unsigned char>(B[i + 3])) << 8) | static_cast<unsigned char>(B[i + 2]);
            if (lo >= 0xDC00 && lo <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
                i += 2;
            }
        }
        utf8::Append(out, u);
    }
    return out;
}

}  // namespace

// The byte order mark alone decides the decoding, and it is cut off before the text is split.
// UTF-8 without a mark is therefore read as Windows-1252; the overload taking an encoding is the
// way to load such a file. The file is read before the list is cleared, so a failed open leaves
// the old lines in place.
void TStrings::LoadFromFile(const std::string& FileName) {
    std::string bytes = ReadWholeFile(FileName);
    std::string_view v(bytes);
    if (v.size() >= 3 && v.substr(0, 3) == "\xEF\xBB\xBF")
        SetText(std::string(v.substr(3)));
    else if (v.size() >= 2 && v.substr(0, 2) == "\xFF\xFE")
        SetText(Utf16ToUtf8(v.substr(2), false));
    else if (v.size() >= 2 && v.substr(0, 2) == "\xFE\xFF")
        SetText(Utf16ToUtf8(v.substr(2), true));
    else
        SetText(Win1252ToUtf8(v));
}

void TStrings::LoadFromFile(const std::string& FileName, const TEncoding& AEncoding) {
    std::string bytes = ReadWholeFile(FileName);
    std::string_view v(bytes);
    std::string pre = AEncoding.GetPreamble();
    // The mark is dropped only when it is the one of the given encoding; the contents do not
    // change which encoding is used.
    if (!pre.empty() && v.substr(0, pre.size()) == pre) v.remove_prefix(pre.size());
    SetText(AEncoding.GetString(v));
}

// Compares texts byte for byte and in order, whatever the case rule; objects and settings are not
// looked at.
bool TStrings::Equals(const TStrings& o) const {
    if (FItems.size() != o.FItems.size()) return false;
    for (size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].S != o.FItems[i].S) return false;
    return true;
}

std::vector<std::string> TStrings::ToStringArray() const {
    std::vector<std::string> out;
    out.reserve(FItems.size());
    for (auto& it : FItems) out.push_back(it.S);
    return out;
}

// ============================================================== TStringList
TStringList& TStringList::operator=(const TStringList& o) {
    if (this != &o) {
        Assign(o);
        FCaseSensitive = o.FCaseSensitive;
        FDuplicates = o.FDuplicates;
        FSorted = o.FSorted;
    }
    return *this;
}

// Clear has to run here: once the base destructor is reached, FreeObject would resolve to the
// TStrings version and owned objects would not be freed.
TStringList::~TStringList() { Clear(); }

void TStringList::FreeObject(TObject* AObject) {
    if (FOwnsObjects) delete AObject;
}

// Needs lines already in CompareStrings order. When S is absent, Index is where it should be
// inserted: "b" in a, c gives 1.
bool TStringList::Find(const std::string& S, int& Index) const {
    int l = 0, h = int(FItems.size()) - 1;
    bool found = false;
    while (l <= h) {
        int i = (l + h) / 2;
        int c = CompareStrings(FItems[size_t(i)].S, S);
        if (c < 0) {
            l = i + 1;
        } else {
            h = i - 1;
            if (c == 0) {
                found = true;
                // Where duplicates are not accepted, a match ends the search, since h is now below
                // l. With dupAccept it goes on to the left and ends at the first equal line: "b"
                // in a, b, b, c hits 1, tries 0, and answers 1.
                if (FDuplicates != dupAccept) l = i;
            }
        }
    }
    Index = l;
    return found;
}

int TStringList::Add(const std::string& S) { return AddObject(S, nullptr); }

int TStringList::AddObject(const std::string& S, TObject* AObject) {
    if (!FSorted) return TStrings::AddObject(S, AObject);
    int idx;
    if (Find(S, idx)) {
        // The existing line keeps its own object; the one passed in is not stored, so it stays
        // with the caller.
        if (FDuplicates == dupIgnore) return idx;
        if (FDuplicates == dupError) throw EListError("A lista de textos não permite duplicatas");
    }
    // With dupAccept, Find gave the first equal line, so the new one goes in front of its equals.
    FItems.insert(FItems.begin() + idx, Item{S, AObject});
    return idx;
}

void TStringList::Insert(int Index, const std::string& S) {
    // A position chosen by the caller could break the order that Find relies on.
    if (FSorted) throw EListError("Operação não permitida em lista ordenada");
    TStrings::Insert(Index, S);
}

void TStringList::Delete(int Index) { TStrings::Delete(Index); }

void TStringList::Clear() {
    std::vector<Item> old;
    old.swap(FItems);
    for (auto& it : old) FreeObject(it.Obj);
}

int TStringList::IndexOf(const std::string& S) const {
    if (!FSorted) return TStrings::IndexOf(S);
    int idx;
    return Find(S, idx) ? idx : -1;
}

// The sort is stable, so equal lines keep their relative order. It does not turn FSorted on, so
// later additions still go to the end of an unsorted list.
void TStringList::Sort() {
    std::stable_sort(FItems.begin(), FItems.end(),
                     [this](const Item& a, const Item& b) { return CompareStrings(a.S, b.S) < 0; });
}

// Compare receives two positions in the list as it stood before the call. For that reason an index
// vector is sorted and FItems stays untouched until the final swap; Compare must not change the
// list.
void TStringList::CustomSort(const std::function<int(TStringList&, int, int)>& Compare) {
    std::vector<int> idx(FItems.size());
    std::iota(idx.begin(), idx.end(), 0);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) { return Compare(*this, a, b) < 0; });
    std::vector<Item> sorted;
    sorted.reserve(FItems.size());
    for (int i : idx) sorted.push_back(FItems[size_t(i)]);
    FItems.swap(sorted);
}

// Turning sorting on orders the present lines but removes no duplicates; the duplicate rule
// applies to lines added afterwards. Turning it off leaves the lines where they are.
void TStringList::SetSorted(bool Value) {
    if (Value && !FSorted) Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (Value == FCaseSensitive) return;
    FCaseSensitive = Value;
    // The case rule changes the order itself, so a sorted list is put in the new order before the
    // next binary search.
    if (FSorted) Sort();
}

// ============================================================== class registry
namespace {
std::unordered_map<std::string, TClassInfo>& Registry() {
    // Being local to the function, the map is built on first use, so classes can register from
    // static initialisers of other source files whatever order those run in.
    static std::unordered_map<std::string, TClassInfo> r;
    return r;
}
}  // namespace

void RegisterClass(const std::string& AClassName, TComponentFactory AFactory) {
    // The upper-case key makes lookups ignore case, while TClassInfo keeps the name as it was
    // given. Registering a name again replaces its factory.
    Registry()[UpperCase(AClassName)] = TClassInfo{AClassName, std::move(AFactory)};
}

// The pointer stays valid while other classes are registered, because unordered_map does not move
// its elements; unregistering this class ends it.
const TClassInfo* GetClass(const std::string& AClassName) {
    auto& r = Registry();
    auto it = r.find(UpperCase(AClassName));
    return it == r.end() ? nullptr : &it->second;
}

const TClassInfo& FindClass(const std::string& AClassName) {
    const TClassInfo* c = GetClass(AClassName);
    if (!c) throw EClassNotFound("Classe " + AClassName + " não encontrada");
    return *c;
}

void UnRegisterClass(const std::string& AClassName) { Registry().erase(UpperCase(AClassName)); }

// ------------------------------------------------------------------ streams

std::string TStream::ReadToEnd() {
    // A position past the end counts as nothing left. The buffer is sized for the remainder and
    // then cut to the count Read reports, so a short read leaves no zero bytes at the end.
    std::string r(size_t(std::max<int64_t>(0, Size() - Position())), '\0');
    int64_t n = r.empty() ? 0 : Read(r.data(), int64_t(r.size()));
    r.resize(size_t(n));
    return r;
}

// The target is clamped to 0..Size, so a seek cannot leave a gap beyond the data: with 10 bytes
// and position 4, moving 20 from the current position gives 10. Offsets from soEnd must be
// negative to move back.
int64_t TMemoryStream::Seek(int64_t Offset, TSeekOrigin Origin) {
    int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPos : Size();
    FPos = std::clamp<int64_t>(base + Offset, 0, Size());
    return FPos;
}

// Near the end fewer bytes are copied: with 10 bytes and position 8, asking for 5 gives 2. A
// negative Count is treated as 0.
int64_t TMemoryStream::Read(void* Buffer, int64_t Count) {
    int64_t n = std::clamp<int64_t>(Size() - FPos, 0, std::max<int64_t>(Count, 0));
    if (n > 0) std::memcpy(Buffer, FBytes.data() + FPos, size_t(n));
    FPos += n;
    return n;
}

// Overwrites from the position and grows by the excess alone: 5 bytes at position 8 of 10 make 13.
// The read-only check comes first, so even an empty write raises there. Buffer must not point into
// this stream's own bytes, as the resize may move them.
int64_t TMemoryStream::Write(const void* Buffer, int64_t Count) {
    if (FReadOnly) throw EWriteError("O fluxo é somente leitura.");
    if (Count <= 0) return 0;
    if (FPos + Count > Size()) FBytes.resize(size_t(FPos + Count));
    std::memcpy(FBytes.data() + FPos, Buffer, size_t(Count));
    FPos += Count;
    return Count;
}

}  // namespace ondrel
