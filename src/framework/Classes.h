#pragma once
// Objects, owned components, string lists and the class registry of the runtime.
#include <functional>
#include <string>
#include <vector>

#include "framework/Encoding.h"
#include "framework/SysUtils.h"
#include "framework/TypInfo.h"
#include "framework/uErrosArquivo.h"

namespace ondrel {

class TObject {
public:
    virtual ~TObject() = default;
    virtual std::string ClassName() const { return "TObject"; }
    bool ClassNameIs(const std::string& AName) const { return SameText(ClassName(), AName); }
};

class TPersistent : public TObject {
public:
    std::string ClassName() const override { return "TPersistent"; }
};

// A component is freed by its owner when the owner dies; freeing it earlier removes it from
// its owner's list. Callers keep plain pointers.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner = nullptr);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    std::string ClassName() const override { return "TComponent"; }

    std::string Name;
    int Tag = 0;

    TComponent* Owner() const { return FOwner; }
    int ComponentCount() const { return int(FComponents.size()); }
    TComponent* Components(int Index) const;
    TComponent* FindComponent(const std::string& AName) const;   // case-insensitive, nullptr if absent
    int ComponentIndex() const;                                   // position in the owner's list
    void InsertComponent(TComponent* AComponent);                 // takes ownership
    void RemoveComponent(TComponent* AComponent);                 // gives ownership up
    void DestroyComponents();

private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
};

// Frees an object and clears the pointer.
template <class T>
void FreeAndNil(T*& P) {
    T* p = P;
    P = nullptr;
    delete p;
}

#define ONDREL_LIST_TDuplicates(X) X(dupIgnore) X(dupAccept) X(dupError)
ONDREL_ENUM_NAMES(TDuplicates, uint8_t, ONDREL_LIST_TDuplicates)

// A list of strings with an object per line. Lines are UTF-8.
class TStrings : public TPersistent {
public:
    TStrings() = default;
    TStrings(const TStrings& o);
    TStrings& operator=(const TStrings& o);
    ~TStrings() override;
    std::string ClassName() const override { return "TStrings"; }

    virtual int Add(const std::string& S);
    virtual int AddObject(const std::string& S, TObject* AObject);
    void AddStrings(const TStrings& AStrings);
    void AddPair(const std::string& AName, const std::string& AValue);
    virtual void Insert(int Index, const std::string& S);
    void InsertObject(int Index, const std::string& S, TObject* AObject);
    virtual void Delete(int Index);
    virtual void Clear();
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    void Assign(const TStrings& Source);

    int Count() const { return int(FItems.size()); }
    std::string& operator[](int Index);
    const std::string& operator[](int Index) const;
    std::string& Strings(int Index) { return (*this)[Index]; }
    const std::string& Strings(int Index) const { return (*this)[Index]; }
    TObject*& Objects(int Index);
    TObject* Objects(int Index) const;

    virtual int IndexOf(const std::string& S) const;
    int IndexOfName(const std::string& AName) const;
    int IndexOfObject(const TObject* AObject) const;

    // Lines "name=value".
    std::string Names(int Index) const;
    std::string ValueFromIndex(int Index) const;
    std::string Values(const std::string& AName) const;
    void SetValues(const std::string& AName, const std::string& AValue);  // "" deletes the line
    char NameValueSeparator = '=';

    // Lines joined by LineBreak (CR LF), each followed by one (the last too, when TrailingLineBreak).
    std::string Text() const;
    void SetText(const std::string& AText);            // splits at CR LF, LF or CR
    std::string CommaText() const;
    void SetCommaText(const std::string& AText);
    std::string DelimitedText() const;
    void SetDelimitedText(const std::string& AText);
    char Delimiter = ',';
    char QuoteChar = '"';
    bool StrictDelimiter = false;
    std::string LineBreak = "\r\n";
    bool TrailingLineBreak = true;
    bool WriteBOM = true;

    // Windows-1252 with CR LF unless told otherwise; TEncoding::UTF8 writes a BOM (unless WriteBOM
    // is false). Loading honours a UTF-8 BOM and reads Windows-1252 otherwise. Saving writes the
    // file whole or not at all (GravaArquivoInteiro): a failure raises EFCreateError or EWriteError
    // saying what failed and leaves the earlier file as it was.
    void SaveToFile(const std::string& FileName) const;
    void SaveToFile(const std::string& FileName, const TEncoding& AEncoding) const;
    void LoadFromFile(const std::string& FileName);
    void LoadFromFile(const std::string& FileName, const TEncoding& AEncoding);

    // Case rule of IndexOf, Values and sorting (TStringList sets it).
    bool CaseSensitive() const { return FCaseSensitive; }
    virtual void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }

    bool Equals(const TStrings& o) const;
    std::vector<std::string> ToStringArray() const;

    // for (auto& s : list)
    auto begin() const { return Iter{FItems.begin()}; }
    auto end() const { return Iter{FItems.end()}; }

protected:
    struct Item {
        std::string S;
        TObject* Obj = nullptr;
    };
    struct Iter {
        std::vector<Item>::const_iterator it;
        const std::string& operator*() const { return it->S; }
        Iter& operator++() { ++it; return *this; }
        bool operator!=(const Iter& o) const { return it != o.it; }
        bool operator==(const Iter& o) const { return it == o.it; }
    };
    int CompareStrings(const std::string& A, const std::string& B) const;
    bool SameStrings(const std::string& A, const std::string& B) const;
    void CheckIndex(int Index) const;
    virtual void FreeObject(TObject* AObject) {}

    std::vector<Item> FItems;
    bool FCaseSensitive = false;
};

// Sorted lists ignore duplicates and compare case-insensitively by default; with OwnsObjects the
// list frees the objects of the lines it deletes. A copy shares the objects and never owns them.
class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}
    TStringList(const TStringList& o) : TStrings(o), FSorted(o.FSorted), FDuplicates(o.FDuplicates) {}
    TStringList& operator=(const TStringList& o);
    ~TStringList() override;
    std::string ClassName() const override { return "TStringList"; }

    int Add(const std::string& S) override;
    int AddObject(const std::string& S, TObject* AObject) override;
    void Insert(int Index, const std::string& S) override;   // raises on a sorted list
    void Delete(int Index) override;
    void Clear() override;
    int IndexOf(const std::string& S) const override;
    bool Find(const std::string& S, int& Index) const;       // binary search of a sorted list

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    void SetCaseSensitive(bool Value) override;
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }
    void Sort();
    void CustomSort(const std::function<int(TStringList&, int, int)>& Compare);

protected:
    void FreeObject(TObject* AObject) override;

private:
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    bool FOwnsObjects = false;
};

// ---------------------------------------------------------------- streams
// A sequence of bytes read and written at a position.
enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
    std::string ClassName() const override { return "TStream"; }
    virtual int64_t Size() const = 0;
    virtual int64_t Position() const = 0;
    virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;
    // Copies up to Count bytes from the position into Buffer; answers how many were copied.
    virtual int64_t Read(void* Buffer, int64_t Count) = 0;
    // Writes Count bytes at the position; a read-only stream raises EWriteError.
    virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
    // The bytes from the position to the end (the position moves to the end).
    std::string ReadToEnd();
};

// Bytes held in memory. A read-only stream refuses writes.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string Bytes, bool ReadOnly = false)
        : FBytes(std::move(Bytes)), FReadOnly(ReadOnly) {}
    std::string ClassName() const override { return "TMemoryStream"; }
    int64_t Size() const override { return int64_t(FBytes.size()); }
    int64_t Position() const override { return FPos; }
    int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
    int64_t Read(void* Buffer, int64_t Count) override;
    int64_t Write(const void* Buffer, int64_t Count) override;
    bool ReadOnly() const { return FReadOnly; }
    // The whole content, whatever the position.
    const std::string& DataString() const { return FBytes; }

private:
    std::string FBytes;
    int64_t FPos = 0;
    bool FReadOnly = false;
};

// ---------------------------------------------------------------- class registry
// Lets the host create classes (forms, managers) by name.
using TComponentFactory = std::function<TComponent*(TComponent* AOwner)>;
struct TClassInfo {
    std::string ClassName;
    TComponentFactory Create;
};

class EClassNotFound : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "EClassNotFound"; }
};

void RegisterClass(const std::string& AClassName, TComponentFactory AFactory);
template <class T>
void RegisterClass(const std::string& AClassName) {
    RegisterClass(AClassName, [](TComponent* AOwner) -> TComponent* { return new T(AOwner); });
}
const TClassInfo& FindClass(const std::string& AClassName);   // raises EClassNotFound
const TClassInfo* GetClass(const std::string& AClassName);    // nullptr when not registered
void UnRegisterClass(const std::string& AClassName);

}  // namespace ondrel
