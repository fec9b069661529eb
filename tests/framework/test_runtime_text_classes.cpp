// UTF-8 string routines, encodings, string lists, components, the class registry and variants.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/Classes.h"
#include "framework/Encoding.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"

using namespace ondrel;

namespace {

// Binary mode keeps CR, LF and byte order marks exactly as stored. A file that cannot be opened
// reads as an empty string, so the caller sees a failed comparison, not an exception.
std::string ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// Replaces earlier content. The stream closes on return, so a later read in the same test sees all
// the bytes.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary);
    f << bytes;
}

struct TempDir {
    std::filesystem::path Path;
    TempDir() {
        // The process id keeps test processes running side by side apart. Two TempDir objects
        // alive in one process would share the folder, and the first destroyed would remove it for
        // both.
        Path = std::filesystem::temp_directory_path() / ("ondrel_rt_" + std::to_string(::getpid()));
        std::filesystem::create_directories(Path);
    }
    ~TempDir() { std::filesystem::remove_all(Path); }
    std::string File(const char* name) const { return (Path / name).string(); }
};

}  // namespace

// ---------------------------------------------------------------- strings
TEST(RuntimeStrings, CountCharactersNotBytes) {
    EXPECT_EQ(Length("Ação"), 4);
    // Positions start at 1 and count characters: in A-ç-ã-o, two characters from 2 are "çã", which
    // take four bytes in UTF-8.
    EXPECT_EQ(Copy("Ação", 2, 2), "çã");
    EXPECT_EQ(Copy("Ação", 3), "ão");
    // A start of 0 is read as 1 and does not shorten the count, hence "ab" and not "a".
    EXPECT_EQ(Copy("abc", 0, 2), "ab");
    EXPECT_EQ(Copy("abc", 3, 10), "c");
    EXPECT_EQ(Copy("abc", 4, 1), "");
    EXPECT_EQ(Copy("abc", 2, -1), "");
    EXPECT_EQ(Pos("ã", "Ação"), 3);
    EXPECT_EQ(Pos("x", "Ação"), 0);
    // The search starts at the third character, "n", and finds "a" at 4. A byte position would be
    // 5, because "ã" takes two bytes.
    EXPECT_EQ(PosEx("a", "bãnana", 3), 4);
    EXPECT_EQ(PosEx("a", "banana", 7), 0);
    EXPECT_EQ(LeftStr("Ações", 2), "Aç");
    EXPECT_EQ(RightStr("Ações", 3), "ões");
    // Reversing bytes would split the two-byte letters and leave invalid UTF-8.
    EXPECT_EQ(ReverseString("ação"), "oãça");
    std::string s = "Ação";
    // Delete and Insert change the string in place. Removing characters 2 and 3 leaves "Ao";
    // inserting before character 2 restores the text.
    Delete(s, 2, 2);
    EXPECT_EQ(s, "Ao");
    Insert("çã", s, 2);
    EXPECT_EQ(s, "Ação");
    EXPECT_EQ(StringOfChar("é", 3), "ééé");
}

TEST(RuntimeStrings, TrimCaseAccentsAndReplace) {
    EXPECT_EQ(Trim("\t x y \r\n"), "x y");
    EXPECT_EQ(TrimLeft("  x "), "x ");
    // Control characters count as blanks at the ends, so \x01 goes together with the spaces before
    // it.
    EXPECT_EQ(TrimRight("  x \x01"), "  x");
    EXPECT_EQ(UpperCase("ação"), "AçãO");        // ASCII only, as the runtime
    // "ÿ" and "œ" need their own mapping: the distance of 32 that takes "ç" to "Ç" would turn "ÿ"
    // into "ß".
    EXPECT_EQ(AnsiUpperCase("ação ÿ œ"), "AÇÃO Ÿ Œ");
    EXPECT_EQ(AnsiLowerCase("ÉDIPO ÀS"), "édipo às");
    EXPECT_EQ(RemoveAccents("São João, Ação Ü ñ ª º"), "Sao Joao, Acao U n a o");
    EXPECT_TRUE(SameText("abc", "ABC"));
    EXPECT_FALSE(SameText("ção", "ÇÃO"));
    EXPECT_TRUE(AnsiSameText("ção", "ÇÃO"));
    EXPECT_LT(CompareText("abc", "ABD"), 0);
    // Accented letters sort beside their base letter. By code point "É" would come after "F", and
    // this comparison would turn round.
    EXPECT_LT(AnsiCompareText("Érica", "Fábio"), 0);
    EXPECT_LT(AnsiCompareText("Eduardo", "Érica"), 0);

    EXPECT_EQ(StringReplace("Ação ação", "AÇÃO", "x", rfReplaceAll | rfIgnoreCase), "x x");
    // Without rfReplaceAll the first match alone is replaced; without rfIgnoreCase, as in the next
    // check, nothing matches and the text comes back unchanged.
    EXPECT_EQ(StringReplace("Ação ação", "AÇÃO", "x", rfIgnoreCase), "x ação");
    EXPECT_EQ(StringReplace("Ação ação", "AÇÃO", "x", rfReplaceAll), "Ação ação");
    EXPECT_EQ(StringReplace("a.b.c", ".", "", {rfReplaceAll}), "abc");
    // Replaced text is not searched again: three matches give six letters, whereas rescanning
    // would find a new "a" each time.
    EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa");
    EXPECT_EQ(AnsiReplaceText("Rua X rua", "RUA", "Av"), "Av X Av");
    // The answer is a zero-based index into the list, unlike Pos, which counts from 1.
    EXPECT_EQ(AnsiIndexText("b", {"A", "B"}), 1);
}

TEST(RuntimeStrings, Windows1252RoundTrip) {
    // The euro sign and curly quotes have single bytes in Windows-1252 (80, 93 and 94 hex); the
    // smiley has none and becomes "?".
    EXPECT_EQ(Utf8ToWin1252("Ação €“x” ☺"), std::string("A\xE7\xE3o \x80\x93x\x94 ?"));
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(char(b));
    // Every byte value must survive the round trip, including zero and the five that Windows-1252
    // leaves undefined, so each needs a distinct UTF-8 form.
    std::string utf = Win1252ToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(utf));
    EXPECT_EQ(Utf8ToWin1252(utf), all);
    // E7 opens a three-byte sequence, but E3 is not a continuation byte, so Windows-1252 text is
    // recognised as invalid UTF-8 here.
    EXPECT_FALSE(IsValidUtf8("\xE7\xE3"));
}

// ---------------------------------------------------------------- TStringList
namespace {
// Counts live instances, so a test can see whether a list freed its objects. The destructor
// overrides a virtual one, so deletion through a TObject pointer is counted too.
struct Counted : TObject {
    static int Alive;
    Counted() { ++Alive; }
    ~Counted() override { --Alive; }
};
int Counted::Alive = 0;
}  // namespace

TEST(RuntimeStringList, SortedIgnoresDuplicatesWithoutCase) {
    TStringList l;
    l.SetSorted(true);
    EXPECT_EQ(l.Add("b"), 0);
    EXPECT_EQ(l.Add("A"), 0);
    EXPECT_EQ(l.Add("a"), 0);   // same as "A": ignored, its index answered
    l.Add("Fábio");
    l.Add("Érica");
    l.Add("Eduardo");
    EXPECT_EQ(l.CommaText(), "A,b,Eduardo,Érica,Fábio");
    EXPECT_EQ(l.IndexOf("B"), 1);
    EXPECT_EQ(l.IndexOf("ÉRICA"), 3);
    EXPECT_EQ(l.IndexOf("erica"), -1);   // accents count
    // A sorted list chooses positions itself; inserting at a given index could break the order its
    // searches rely on.
    EXPECT_THROW(l.Insert(0, "x"), EListError);

    // Once case matters, "a" no longer equals the stored "A", so it is added and five entries
    // become six.
    l.SetCaseSensitive(true);
    l.Add("a");
    EXPECT_EQ(l.Count(), 6);

    TStringList d;
    d.SetSorted(true);
    d.SetDuplicates(dupAccept);
    d.Add("x");
    d.Add("X");
    EXPECT_EQ(d.Count(), 2);
    // Switching to dupError with two equal entries already stored must not throw by itself; the
    // next equal Add does.
    d.SetDuplicates(dupError);
    EXPECT_THROW(d.Add("x"), EListError);

    TStringList u;   // unsorted keeps order and duplicates
    u.Add("b");
    u.Add("a");
    u.Add("b");
    EXPECT_EQ(u.CommaText(), "b,a,b");
    // An unsorted list also ignores case when searching, and answers the first of the two matches.
    EXPECT_EQ(u.IndexOf("B"), 0);
    EXPECT_THROW(u[3], EListError);
}

TEST(RuntimeStringList, ValuesNamesAndObjects) {
    TStringList l;
    l.Add("a=1");
    // The first "=" separates name from value, so this line has the name "b" and the value "2=3".
    l.Add("b=2=3");
    l.Add("plain");
    EXPECT_EQ(l.Values("B"), "2=3");
    EXPECT_EQ(l.Names(1), "b");
    EXPECT_EQ(l.Names(2), "");
    EXPECT_EQ(l.ValueFromIndex(0), "1");
    l.SetValues("c", "9");
    EXPECT_EQ(l[3], "c=9");
    // Setting an empty value removes the line, taking the count from 4 to 3, while setting an
    // unknown name, as above, appends one.
    l.SetValues("a", "");
    EXPECT_EQ(l.IndexOfName("a"), -1);
    EXPECT_EQ(l.Count(), 3);

    Counted::Alive = 0;
    {
        // With true the list owns its objects: Delete frees one at once and the destructor frees
        // the other two.
        TStringList owner(true);
        owner.AddObject("x", new Counted);
        owner.AddObject("y", new Counted);
        owner.AddObject("z", new Counted);
        EXPECT_EQ(Counted::Alive, 3);
        owner.Delete(0);
        EXPECT_EQ(Counted::Alive, 2);
        EXPECT_EQ(owner.IndexOfObject(owner.Objects(0)), 0);
    }
    EXPECT_EQ(Counted::Alive, 0);
    Counted keep;
    {
        // Without ownership the list must leave the object alone. "keep" lives on the stack, so
        // freeing it here would destroy it twice.
        TStringList notOwner;
        notOwner.AddObject("k", &keep);
    }
    EXPECT_EQ(Counted::Alive, 1);
}

TEST(RuntimeStringList, TextCommaAndDelimitedText) {
    TStringList l;
    // LF, CR LF and a lone CR each end a line, and the last one does not open a fourth, empty
    // line. Text() writes them all back as CR LF.
    l.SetText("a\nb\r\nc\r");
    EXPECT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Text(), "a\r\nb\r\nc\r\n");
    l.TrailingLineBreak = false;
    EXPECT_EQ(l.Text(), "a\r\nb\r\nc");
    l.SetText("a\r\n\r\n");
    EXPECT_EQ(l.Count(), 2);

    TStringList c;
    c.Add("a b");
    c.Add("c");
    c.Add("d\"e");
    c.Add("");
    // Entries with a blank or a quote are quoted, inner quotes are doubled, and the empty last
    // entry shows as the trailing comma. Reading it back must restore all four.
    EXPECT_EQ(c.CommaText(), "\"a b\",c,\"d\"\"e\",");
    TStringList back;
    back.SetCommaText(c.CommaText());
    EXPECT_TRUE(back.Equals(c));
    back.SetCommaText(" x , y ,\"z, w\"");
    EXPECT_EQ(back.ToStringArray(), (std::vector<std::string>{"x", "y", "z, w"}));

    TStringList d;
    d.Delimiter = ';';
    // In strict mode the delimiter alone separates entries: the blank in " b" stays, and ";;"
    // yields an empty entry.
    d.StrictDelimiter = true;
    d.SetDelimitedText("a; b;;c");
    EXPECT_EQ(d.ToStringArray(), (std::vector<std::string>{"a", " b", "", "c"}));
    EXPECT_EQ(d.DelimitedText(), "a; b;;c");
}

TEST(RuntimeStringList, FilesInWindows1252OrUtf8) {
    TempDir dir;
    TStringList l;
    l.Add("Ação");
    l.Add("x");
    l.SaveToFile(dir.File("ansi.txt"));
    EXPECT_EQ(ReadBytes(dir.File("ansi.txt")), std::string("A\xE7\xE3o\r\nx\r\n"));
    l.SaveToFile(dir.File("utf8.txt"), TEncoding::UTF8);
    // The literal is split after \xBF because "A" is a hex digit and would otherwise be read as
    // part of the escape.
    EXPECT_EQ(ReadBytes(dir.File("utf8.txt")), "\xEF\xBB\xBF" "Ação\r\nx\r\n");
    l.WriteBOM = false;
    l.TrailingLineBreak = false;
    l.SaveToFile(dir.File("utf8nobom.txt"), TEncoding::UTF8);
    EXPECT_EQ(ReadBytes(dir.File("utf8nobom.txt")), "Ação\r\nx");

    TStringList r;
    r.LoadFromFile(dir.File("ansi.txt"));
    EXPECT_EQ(r.ToStringArray(), (std::vector<std::string>{"Ação", "x"}));
    r.LoadFromFile(dir.File("utf8.txt"));
    EXPECT_EQ(r.ToStringArray(), (std::vector<std::string>{"Ação", "x"}));
    // The explicit length of 8 is needed because the text holds zero bytes; without it the string
    // would end after "A". The FF FE mark tells the loader it is little-endian UTF-16.
    WriteBytes(dir.File("utf16.txt"), std::string("\xFF\xFE" "A\0\xE7\0\n\0", 8));
    r.LoadFromFile(dir.File("utf16.txt"));
    EXPECT_EQ(r.ToStringArray(), (std::vector<std::string>{"Aç"}));
    // With no byte order mark in this file, the encoding is named by the caller.
    r.LoadFromFile(dir.File("utf8nobom.txt"), TEncoding::UTF8);
    EXPECT_EQ(r[0], "Ação");

    EXPECT_THROW(r.LoadFromFile(dir.File("missing.txt")), EFOpenError);
    EXPECT_THROW(l.SaveToFile(dir.File("no/such/dir.txt")), EFCreateError);

    // A write that fails part-way (the disk full: here the process's file size limit) leaves the
    // earlier file as it was and no file cut short beside it.
    TStringList grande;
    // Each line takes 62 bytes with its break, about 124,000 in all, far above the 4,096-byte
    // limit set below.
    for (int i = 0; i < 2000; ++i) grande.Add(std::string(60, 'x'));
    const std::string cheio = dir.File("cheio.txt");
    WriteBytes(cheio, "anterior");
    // The limit is set in a child process so that it does not bind the tests that follow. The
    // child reports through its exit code, as its expectations would not reach the parent.
    const pid_t filho = ::fork();
    ASSERT_GE(filho, 0);
    // SIGXFSZ is ignored so that writing past the limit returns an error instead of killing the
    // child. Leaving through _exit skips destructors, so the folder stays for the parent to
    // remove.
    if (filho == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit lim{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        int r = 1;
        try {
            grande.SaveToFile(cheio);
        } catch (const EWriteError&) {
            r = ReadBytes(cheio) == "anterior" ? 0 : 2;
            // The dot at the end of "cheio.txt." keeps the target itself from matching; a leftover
            // with a suffix overrides the earlier result with 4.
            for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(cheio).parent_path()))
                if (e.path().filename().string().find("cheio.txt.") != std::string::npos) r = 4;
        } catch (...) {
            r = 3;
        }
        ::_exit(r);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: no error raised; 2: the earlier file lost; 3: another error; 4: a temporary file stayed";
}

// ---------------------------------------------------------------- components and registry
namespace {
// Counts live components, so the tests can check that each is freed exactly once along the
// ownership tree.
struct TProbe : TComponent {
    static int Alive;
    explicit TProbe(TComponent* AOwner) : TComponent(AOwner) { ++Alive; }
    ~TProbe() override { --Alive; }
    std::string ClassName() const override { return "TProbe"; }
};
int TProbe::Alive = 0;
}  // namespace

TEST(RuntimeComponents, OwnerFreesWhatItOwns) {
    TProbe::Alive = 0;
    {
        TComponent owner(nullptr);
        auto* a = new TProbe(&owner);
        a->Name = "edtCodigo";
        auto* b = new TProbe(&owner);
        new TProbe(b);   // grandchild, freed through b
        EXPECT_EQ(TProbe::Alive, 3);
        // The count covers direct children: the grandchild belongs to b and is left out.
        EXPECT_EQ(owner.ComponentCount(), 2);
        EXPECT_EQ(owner.FindComponent("EDTCODIGO"), a);
        EXPECT_EQ(owner.FindComponent(""), nullptr);
        EXPECT_EQ(owner.Components(1), b);
        EXPECT_EQ(b->Owner(), &owner);
        TComponent* asBase = a;
        EXPECT_EQ(asBase->ClassName(), "TProbe");
        // Had it stayed listed, the owner would free it a second time at the end of the block.
        delete a;   // freed early: leaves the owner's list
        EXPECT_EQ(owner.ComponentCount(), 1);
        EXPECT_EQ(owner.FindComponent("edtCodigo"), nullptr);
    }
    EXPECT_EQ(TProbe::Alive, 0);
}

TEST(RuntimeComponents, ClassRegistryByName) {
    RegisterClass<TProbe>("TProbe");
    TComponent owner(nullptr);
    // Lookup by name ignores case. The new component gets its owner here and is freed with it, so
    // the test does not delete it.
    TComponent* c = FindClass("tprobe").Create(&owner);
    EXPECT_EQ(c->ClassName(), "TProbe");
    EXPECT_EQ(c->Owner(), &owner);
    ASSERT_NE(GetClass("TPROBE"), nullptr);
    UnRegisterClass("TProbe");
    EXPECT_EQ(GetClass("TProbe"), nullptr);
    try {
        // FindClass raises for an unknown name where GetClass answers null. The try block lets the
        // test check the message, which plain EXPECT_THROW would not show.
        FindClass("TProbe");
        FAIL();
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message, "Classe TProbe não encontrada");
    }
}

// ---------------------------------------------------------------- Variant
TEST(RuntimeVariant, ConversionsFollowTheRuntime) {
    Variant n = Null();
    EXPECT_TRUE(n.IsNull());
    EXPECT_EQ(n.VarType(), varNull);
    // Null reads as zero or empty text in these conversions, whereas an empty string, tested
    // further down, is refused as a number.
    EXPECT_EQ(n.AsInteger(), 0);
    EXPECT_EQ(n.AsString(), "");
    EXPECT_EQ(n.AsDateTime().Val, 0);
    EXPECT_EQ(n.AsCurrency(), Currency());
    EXPECT_TRUE(Unassigned().IsEmpty());

    EXPECT_EQ(Variant("12").AsInteger(), 12);
    EXPECT_EQ(Variant("2,5").AsInteger(), 2);    // half to even
    EXPECT_EQ(Variant(3.5).AsInteger(), 4);
    EXPECT_EQ(Variant(Currency(2.5)).AsInt64(), 2);
    EXPECT_DOUBLE_EQ(Variant("1,5").AsDouble(), 1.5);
    // Raw() counts ten-thousandths: 10.25 times 10,000 is 102,500. The comma is the decimal
    // separator in text.
    EXPECT_EQ(Variant("10,25").AsCurrency().Raw(), 102500);
    for (const char* bad : {"abc", "", "1,5x"}) EXPECT_THROW(Variant(bad).AsDouble(), EConvertError) << bad;
    EXPECT_THROW(Variant("abc").AsInteger(), EConvertError);

    EXPECT_EQ(Variant(1.5).AsString(), "1,5");
    EXPECT_EQ(Variant(Currency(2.5)).AsString(), "2,5");
    EXPECT_EQ(Variant(true).AsString(), "True");
    // True becomes -1 as an integer, not 1, so code must not compare it with 1.
    EXPECT_EQ(Variant(true).AsInteger(), -1);
    EXPECT_TRUE(Variant("TRUE").AsBoolean());
    EXPECT_FALSE(Variant("0").AsBoolean());
    EXPECT_THROW(Variant("sim").AsBoolean(), EConvertError);
    EXPECT_EQ(Variant(int64_t(1) << 40).AsString(), "1099511627776");
    EXPECT_EQ(Variant(EncodeDate(2024, 1, 5)).AsString(), "05/01/2024");
    // The time is written when there is one; the same date at midnight, above, prints the day
    // alone.
    EXPECT_EQ(Variant(TDateTime(EncodeDate(2024, 1, 5) + EncodeTime(8, 0, 0, 0))).AsString(), "05/01/2024 08:00:00");
    EXPECT_EQ(Variant(EncodeDate(2024, 1, 5)).VarType(), varDate);
    EXPECT_EQ(Variant("05/01/2024").AsDateTime().Val, EncodeDate(2024, 1, 5).Val);
    EXPECT_THROW(Variant("32/01/2024").AsDateTime(), EConvertError);

    EXPECT_TRUE(Variant(1) == Variant(1.0));
    EXPECT_TRUE(Variant("a") == Variant("a"));
    // Text against a number is simply unequal; no conversion error comes out, though "a" cannot be
    // read as a number.
    EXPECT_FALSE(Variant("a") == Variant(1));
    EXPECT_TRUE(Null() == Null());
    EXPECT_FALSE(Null() == Variant(0));
}

TEST(RuntimeVariant, TextsAreOwnedValues) {
    Variant a("folha de pagamento");
    Variant b = a;                       // a copy owns its own text
    a = Variant("férias");
    EXPECT_EQ(b.AsString(), "folha de pagamento");
    EXPECT_EQ(a.AsString(), "férias");
    b = a;                               // text over text
    a = Currency(12.5);                  // number over text
    EXPECT_EQ(b.AsString(), "férias");
    EXPECT_EQ(a.VarType(), varCurrency);
    // Assigning to itself through a reference would lose the text if the old one were released
    // before being copied.
    Variant& mesmo = b;
    b = mesmo;                           // self-assignment keeps the text
    EXPECT_EQ(b.AsString(), "férias");
    Variant c = std::move(b);
    EXPECT_EQ(c.AsString(), "férias");
    std::vector<Variant> v(3, Variant("x"));
    v.push_back(Variant(7));
    // Inserting in front shifts the four elements by one, so the last "x" is at 3 and the number
    // at 4.
    v.insert(v.begin(), Variant("primeiro"));   // moves every element
    EXPECT_EQ(v[0].AsString(), "primeiro");
    EXPECT_EQ(v[3].AsString(), "x");
    EXPECT_EQ(v[4].AsInteger(), 7);
}
