/*
 * Implements string, number and formatting routines on UTF-8 std::string. String positions are
 * 1-based and count characters; the utf8 helpers turn them into byte offsets and CharIndexOfByte
 * turns them back. Number output goes through TDecimal: a double or Currency becomes decimal
 * digits, RoundDecimal shortens them, and GeneralText, FixedText, ScientificText or ApplyMask lays
 * them out. Parsing runs the other way, with Try functions that report failure by false and StrTo
 * functions that raise EConvertError or return a default.
 */
#include "framework/SysUtils.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace ondrel {

// ============================================================== UTF-8 primitives
namespace utf8 {

// Walks CharIndex characters by their lead bytes and returns the byte where the next one starts.
// The result is clamped to S.size(), which covers an index past the end and a sequence cut short.
// In "ação", CharIndex 2 steps over 'a' (1 byte) and 'ç' (2 bytes) and gives 3.
size_t ByteOffset(std::string_view S, size_t CharIndex) {
    size_t i = 0;
    const size_t n = S.size();
    while (CharIndex > 0 && i < n) {
        i += SeqLen(static_cast<unsigned char>(S[i]));
        --CharIndex;
    }
    return i < n ? i : n;
}

// Decodes the character at i and moves i past it; i must be below S.size(). A malformed sequence
// uses up one byte, so a loop over the text keeps advancing and reads the following byte afresh.
char32_t Next(std::string_view S, size_t& i) {
    unsigned char c = static_cast<unsigned char>(S[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int len = SeqLen(c);
    if (len == 1 || i + len > S.size()) {  // stray byte: read it as Latin-1
        ++i;
        return c;
    }
    // The lead byte gives its low 5, 4 or 3 bits and each continuation byte adds 6 more. For C3 A7
    // the mask leaves 3, and 3 << 6 | 0x27 gives 0xE7, 'ç'.
    char32_t cp = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(S[i + k]);
        // A continuation byte has the form 10xxxxxx; anything else means the sequence is broken,
        // and just the lead byte is taken.
        if ((cc >> 6) != 0x2) {
            ++i;
            return c;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// Encodes Cp in the shortest form. The lead byte marks the length and the bytes after it carry 6
// bits each, so 0xE7 becomes C3 A7.
void Append(std::string& Out, char32_t Cp) {
    if (Cp < 0x80) {
        Out.push_back(char(Cp));
    } else if (Cp < 0x800) {
        Out.push_back(char(0xC0 | (Cp >> 6)));
        Out.push_back(char(0x80 | (Cp & 0x3F)));
    } else if (Cp < 0x10000) {
        Out.push_back(char(0xE0 | (Cp >> 12)));
        Out.push_back(char(0x80 | ((Cp >> 6) & 0x3F)));
        Out.push_back(char(0x80 | (Cp & 0x3F)));
    } else {
        Out.push_back(char(0xF0 | (Cp >> 18)));
        Out.push_back(char(0x80 | ((Cp >> 12) & 0x3F)));
        Out.push_back(char(0x80 | ((Cp >> 6) & 0x3F)));
        Out.push_back(char(0x80 | (Cp & 0x3F)));
    }
}

bool IsAscii(std::string_view S) {
    for (unsigned char c : S)
        if (c >= 0x80) return false;
    return true;
}

}  // namespace utf8

// ============================================================== exceptions
void Abort() { throw EAbort("Operação cancelada"); }

// ============================================================== letters
namespace {

// Upper and lower case of Latin letters (Latin-1 and Latin Extended-A). Only pairs whose UTF-8
// forms have the same byte length are folded, so a folded text keeps its byte positions.
char32_t UpperCp(char32_t c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    // These letters lie 32 above their capitals, except for the division sign 0xF7. 0xDF (ß) is
    // below the range and stays as it is.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // In these two runs the capitals have odd code points, so an even one steps back by one:
        // 0x17E (ž) gives 0x17D (Ž). In the rest of the block the capitals are even.
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
        // These have no partner beside them: stepping 0x131 (dotless ı) back would give 0x130 (İ),
        // which is not its capital.
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c & 1) ? c - 1 : c;
    }
    return c;
}

// Mirror of UpperCp with the parity tests turned round. 0x178 has to be tested before the 0x100 to
// 0x17F range, which would turn it into 0x179.
char32_t LowerCp(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
        if (c == 0x130 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
        return (c & 1) ? c : c + 1;
    }
    return c;
}

// Applies f character by character and rebuilds the text. Characters that f leaves alone are
// copied as their original bytes rather than encoded again, which also keeps an unmapped stray
// byte as it was.
template <class F>
std::string MapCps(const std::string& S, F f) {
    std::string out;
    out.reserve(S.size());
    size_t i = 0;
    while (i < S.size()) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        if (c < 0x80) {
            out.push_back(char(f(c)));
            ++i;
            continue;
        }
        size_t start = i;
        char32_t cp = utf8::Next(S, i);
        char32_t m = f(cp);
        if (m == cp)
            out.append(S, start, i - start);
        else
            utf8::Append(out, m);
    }
    return out;
}

// Base letter of an accented Latin letter, or 0 when the character has none.
const char* AccentBase(char32_t c) {
    // Indexed by c - 0xC0. nullptr marks ×, ÷, Þ and þ, and some entries are two letters long, so
    // the replaced text can differ in length from the input.
    static const char* const kLatin1[64] = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",   // C0-CF
        "D", "N", "O", "O", "O", "O", "O", nullptr, "O", "U", "U", "U", "U", "Y", nullptr, "ss",  // D0-DF
        "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",   // E0-EF
        "d", "n", "o", "o", "o", "o", "o", nullptr, "o", "u", "u", "u", "u", "y", nullptr, "y"};  // F0-FF
    if (c >= 0xC0 && c <= 0xFF) return kLatin1[c - 0xC0];
    switch (c) {
        case 0xAA: return "a";   // ª
        case 0xBA: return "o";   // º
        case 0x152: return "OE";
        case 0x153: return "oe";
        case 0x160: return "S";
        case 0x161: return "s";
        case 0x178: return "Y";
        case 0x17D: return "Z";
        case 0x17E: return "z";
        default: return nullptr;
    }
}

// Takes an unsigned char because UTF-8 bytes from 0x80 up would be negative as a signed char and
// count as blanks.
inline bool IsBlankOrControl(unsigned char c) { return c <= ' '; }

}  // namespace

// Folds ASCII letters only; the bytes of accented characters are 0x80 or above and pass through
// untouched.
std::string UpperCase(const std::string& S) {
    std::string r = S;
    for (auto& ch : r)
        if (ch >= 'a' && ch <= 'z') ch = char(ch - 32);
    return r;
}

std::string LowerCase(const std::string& S) {
    std::string r = S;
    for (auto& ch : r)
        if (ch >= 'A' && ch <= 'Z') ch = char(ch + 32);
    return r;
}

// Also folds accented Latin letters; ASCII text takes the shorter path without decoding. The
// case-insensitive Ansi routines below compare and search text folded by this function.
std::string AnsiUpperCase(const std::string& S) {
    if (utf8::IsAscii(S)) return UpperCase(S);
    return MapCps(S, UpperCp);
}

std::string AnsiLowerCase(const std::string& S) {
    if (utf8::IsAscii(S)) return LowerCase(S);
    return MapCps(S, LowerCp);
}

// Replaces accented letters by their base letters and keeps characters without one as their
// original bytes: "Ação nº 1" becomes "Acao no 1".
std::string RemoveAccents(const std::string& S) {
    if (utf8::IsAscii(S)) return S;
    std::string out;
    out.reserve(S.size());
    size_t i = 0;
    while (i < S.size()) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        if (c < 0x80) {
            out.push_back(char(c));
            ++i;
            continue;
        }
        size_t start = i;
        char32_t cp = utf8::Next(S, i);
        if (const char* b = AccentBase(cp))
            out += b;
        else
            out.append(S, start, i - start);
    }
    return out;
}

// ============================================================== comparisons
int CompareStr(const std::string& A, const std::string& B) {
    // std::string::compare promises nothing but the sign, so the result is brought down to -1, 0
    // or 1.
    int c = A.compare(B);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Ignores ASCII case by folding both bytes to upper case as it goes. When one text is a prefix of
// the other, the shorter one sorts first.
int CompareText(const std::string& A, const std::string& B) {
    const size_t n = std::min(A.size(), B.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char a = static_cast<unsigned char>(A[i]), b = static_cast<unsigned char>(B[i]);
        if (a >= 'a' && a <= 'z') a -= 32;
        if (b >= 'a' && b <= 'z') b -= 32;
        if (a != b) return a < b ? -1 : 1;
    }
    return A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
}

bool SameText(const std::string& A, const std::string& B) {
    return A.size() == B.size() && CompareText(A, B) == 0;
}

bool AnsiSameText(const std::string& A, const std::string& B) {
    // Case pairs have equal byte lengths, so a size difference settles the answer before either
    // text is folded.
    if (A.size() != B.size()) return false;
    return AnsiUpperCase(A) == AnsiUpperCase(B);
}

bool AnsiSameStr(const std::string& A, const std::string& B) { return A == B; }

// Ordered as a reader expects: accents and case weigh less than the letters themselves
// ("a" < "Á" < "b"), then accents, then case.
int AnsiCompareText(const std::string& A, const std::string& B) {
    // ASCII text has no accents to weigh, so one pass by CompareText gives the same order.
    if (utf8::IsAscii(A) && utf8::IsAscii(B)) return CompareText(A, B);
    std::string ua = AnsiUpperCase(A), ub = AnsiUpperCase(B);
    // Base letters decide first and accents count in a tie. "AVIAO" and "AVIÃO" tie here, and the
    // second comparison puts the unaccented one first because 'A' is below the bytes of 'Ã'. Texts
    // that differ in case alone give 0.
    int c = CompareStr(RemoveAccents(ua), RemoveAccents(ub));
    if (c != 0) return c;
    return CompareStr(ua, ub);
}

int AnsiCompareStr(const std::string& A, const std::string& B) {
    // The text order decides, and a tie is broken by bytes. ASCII capitals have lower bytes than
    // small letters, so CompareStr("a", "A") is 1 and negating it places "a" first.
    int c = AnsiCompareText(A, B);
    if (c != 0) return c;
    // Same letters: lower case sorts before upper case.
    return -CompareStr(A, B);
}

// ============================================================== UTF-8 string routines
int Length(const std::string& S) {
    // Counts the bytes that are not continuation bytes, so "ação" has 4 characters in 6 bytes.
    int n = 0;
    for (unsigned char c : S)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Copy(const std::string& S, int Index, int Count) {
    if (Count <= 0 || S.empty()) return std::string();
    // An Index below 1 reads from the start without shortening Count. Copy("ação", 2, 2) starts at
    // byte 1 and takes 4 bytes, giving "çã".
    size_t from = Index < 1 ? 0 : utf8::ByteOffset(S, size_t(Index - 1));
    if (from >= S.size()) return std::string();
    // This offset is counted from the start of the piece. ByteOffset clamps it, so a Count beyond
    // the end yields the rest of the text.
    size_t to = from + utf8::ByteOffset(std::string_view(S).substr(from), size_t(Count));
    return S.substr(from, to - from);
}

std::string Copy(const std::string& S, int Index) {
    if (S.empty()) return std::string();
    size_t from = Index < 1 ? 0 : utf8::ByteOffset(S, size_t(Index - 1));
    return from >= S.size() ? std::string() : S.substr(from);
}

namespace {
// Turns a byte position from std::string::find into a 1-based character index by counting the
// characters that start before it. In "ação" the 'o' is at byte 5, three characters precede it,
// and the result is 4.
int CharIndexOfByte(const std::string& S, size_t ByteIdx) {
    int n = 0;
    for (size_t i = 0; i < ByteIdx; ++i)
        if ((static_cast<unsigned char>(S[i]) & 0xC0) != 0x80) ++n;
    return n + 1;
}
}  // namespace

// Gives 0 for no match and for an empty SubStr. Searching bytes is enough, because a well-formed
// UTF-8 character cannot match inside another one.
int Pos(const std::string& SubStr, const std::string& S) {
    if (SubStr.empty()) return 0;
    size_t p = S.find(SubStr);
    return p == std::string::npos ? 0 : CharIndexOfByte(S, p);
}

// Starts at character Offset, but the result still counts from the start of S, so a caller can
// pass it back raised by one to look further. An Offset below 1 or beyond the text gives 0.
int PosEx(const std::string& SubStr, const std::string& S, int Offset) {
    if (SubStr.empty() || Offset < 1) return 0;
    size_t from = utf8::ByteOffset(S, size_t(Offset - 1));
    if (from >= S.size()) return 0;
    size_t p = S.find(SubStr, from);
    return p == std::string::npos ? 0 : CharIndexOfByte(S, p);
}

int AnsiPos(const std::string& SubStr, const std::string& S) { return Pos(SubStr, S); }

// Unlike Copy, an Index below 1 changes nothing. A Count beyond the end removes the rest of the
// text.
void Delete(std::string& S, int Index, int Count) {
    if (Index < 1 || Count <= 0) return;
    size_t from = utf8::ByteOffset(S, size_t(Index - 1));
    if (from >= S.size()) return;
    size_t to = from + utf8::ByteOffset(std::string_view(S).substr(from), size_t(Count));
    S.erase(from, to - from);
}

// An Index below 1 inserts at the start, and one past the end appends, since ByteOffset clamps to
// the size.
void Insert(const std::string& Source, std::string& S, int Index) {
    size_t at = Index < 1 ? 0 : utf8::ByteOffset(S, size_t(Index - 1));
    S.insert(at, Source);
}

std::string LeftStr(const std::string& S, int Count) { return Copy(S, 1, Count); }

std::string RightStr(const std::string& S, int Count) {
    // Count is turned into a start index: for 5 characters and Count 2, Copy starts at character
    // 4. Testing for a large Count first keeps that index from falling below 1.
    int len = Length(S);
    if (Count >= len) return S;
    if (Count <= 0) return std::string();
    return Copy(S, len - Count + 1);
}

std::string MidStr(const std::string& S, int Start, int Count) { return Copy(S, Start, Count); }

// Reverses characters, not bytes: the text is cut into views by sequence length and the views are
// appended from last to first. They point into S, so S must not change while they are in use.
std::string ReverseString(const std::string& S) {
    std::vector<std::string_view> chars;
    std::string_view v(S);
    size_t i = 0;
    while (i < v.size()) {
        // min keeps a sequence cut short at the end of the text within the view.
        size_t len = std::min<size_t>(utf8::SeqLen(static_cast<unsigned char>(v[i])), v.size() - i);
        chars.push_back(v.substr(i, len));
        i += len;
    }
    std::string out;
    out.reserve(S.size());
    for (auto it = chars.rbegin(); it != chars.rend(); ++it) out.append(*it);
    return out;
}

std::string DupeString(const std::string& S, int Count) {
    std::string out;
    if (Count <= 0) return out;
    out.reserve(S.size() * size_t(Count));
    for (int i = 0; i < Count; ++i) out += S;
    return out;
}

std::string StringOfChar(char Ch, int Count) { return Count > 0 ? std::string(size_t(Count), Ch) : std::string(); }

std::string StringOfChar(const std::string& Ch, int Count) { return DupeString(Ch, Count); }

// Cuts bytes up to 0x20 from both ends. In a text of nothing else b reaches e, the second loop
// does not run and the result is empty.
std::string Trim(const std::string& S) {
    size_t b = 0, e = S.size();
    while (b < e && IsBlankOrControl(static_cast<unsigned char>(S[b]))) ++b;
    while (e > b && IsBlankOrControl(static_cast<unsigned char>(S[e - 1]))) --e;
    return (b == 0 && e == S.size()) ? S : S.substr(b, e - b);
}

std::string TrimLeft(const std::string& S) {
    size_t b = 0;
    while (b < S.size() && IsBlankOrControl(static_cast<unsigned char>(S[b]))) ++b;
    return S.substr(b);
}

std::string TrimRight(const std::string& S) {
    size_t e = S.size();
    while (e > 0 && IsBlankOrControl(static_cast<unsigned char>(S[e - 1]))) --e;
    return S.substr(0, e);
}

// Searches hay for pat but copies from S, so the parts between matches keep their case. The search
// goes on behind the match, so inserted text is not searched again: replacing "a" by "aa" in "aba"
// gives "aabaa".
std::string StringReplace(const std::string& S, const std::string& OldPattern, const std::string& NewPattern,
                          TReplaceFlags Flags) {
    if (OldPattern.empty() || S.empty()) return S;
    const bool all = Flags.Contains(rfReplaceAll);
    const bool icase = Flags.Contains(rfIgnoreCase);
    // Folding keeps byte lengths, so positions found in the folded text hold in the original.
    std::string foldedS, foldedP;
    const std::string* hay = &S;
    const std::string* pat = &OldPattern;
    if (icase) {
        foldedS = AnsiUpperCase(S);
        foldedP = AnsiUpperCase(OldPattern);
        hay = &foldedS;
        pat = &foldedP;
    }
    std::string out;
    size_t from = 0;
    for (;;) {
        size_t p = hay->find(*pat, from);
        if (p == std::string::npos) break;
        out.append(S, from, p - from);
        out += NewPattern;
        from = p + pat->size();
        if (!all) break;
    }
    // OldPattern is not empty, so a match moves from beyond 0; a from still at 0 means nothing was
    // found.
    if (from == 0) return S;
    out.append(S, from, std::string::npos);
    return out;
}

bool AnsiContainsText(const std::string& AText, const std::string& ASubText) {
    // An empty ASubText counts as contained, the same answer that find gives in AnsiContainsStr.
    if (ASubText.empty()) return true;
    return AnsiUpperCase(AText).find(AnsiUpperCase(ASubText)) != std::string::npos;
}

bool AnsiContainsStr(const std::string& AText, const std::string& ASubText) {
    return AText.find(ASubText) != std::string::npos;
}

bool AnsiStartsText(const std::string& ASubText, const std::string& AText) {
    // Compares as many leading bytes as ASubText has, which works because case pairs share their
    // byte length.
    return AText.size() >= ASubText.size() && AnsiSameText(AText.substr(0, ASubText.size()), ASubText);
}

bool AnsiStartsStr(const std::string& ASubText, const std::string& AText) {
    return AText.compare(0, ASubText.size(), ASubText) == 0 && AText.size() >= ASubText.size();
}

bool AnsiEndsText(const std::string& ASubText, const std::string& AText) {
    // The size test has to come first: the subtraction is unsigned and would wrap for a shorter
    // AText.
    return AText.size() >= ASubText.size() &&
           AnsiSameText(AText.substr(AText.size() - ASubText.size()), ASubText);
}

bool AnsiEndsStr(const std::string& ASubText, const std::string& AText) {
    return AText.size() >= ASubText.size() &&
           AText.compare(AText.size() - ASubText.size(), ASubText.size(), ASubText) == 0;
}

std::string AnsiReplaceStr(const std::string& AText, const std::string& AFromText, const std::string& AToText) {
    return StringReplace(AText, AFromText, AToText, rfReplaceAll);
}

std::string AnsiReplaceText(const std::string& AText, const std::string& AFromText, const std::string& AToText) {
    return StringReplace(AText, AFromText, AToText, {rfReplaceAll, rfIgnoreCase});
}

// Returns the 0-based place of the first equal value, or -1; with duplicates the earlier one wins.
int AnsiIndexStr(const std::string& AText, std::initializer_list<std::string_view> AValues) {
    int i = 0;
    for (auto v : AValues) {
        if (AText == v) return i;
        ++i;
    }
    return -1;
}

int AnsiIndexText(const std::string& AText, std::initializer_list<std::string_view> AValues) {
    int i = 0;
    for (auto v : AValues) {
        if (AnsiSameText(AText, std::string(v))) return i;
        ++i;
    }
    return -1;
}

bool AnsiMatchStr(const std::string& AText, std::initializer_list<std::string_view> AValues) {
    return AnsiIndexStr(AText, AValues) >= 0;
}

bool AnsiMatchText(const std::string& AText, std::initializer_list<std::string_view> AValues) {
    return AnsiIndexText(AText, AValues) >= 0;
}

std::string IfThen(bool AValue, const std::string& ATrue, const std::string& AFalse) {
    return AValue ? ATrue : AFalse;
}

// Writes the 64-bit two's complement pattern, so -1 gives sixteen F digits. Digits is a minimum
// width filled with zeros, not a limit: IntToHex(255, 4) is "00FF".
std::string IntToHex(int64_t Value, int Digits) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(Value), 16);
    std::string s(buf, r.ptr);
    for (auto& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    if (int(s.size()) < Digits) s.insert(0, size_t(Digits) - s.size(), '0');
    return s;
}

bool IsDigitStr(const std::string& S) {
    if (S.empty()) return false;
    for (unsigned char c : S)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string QuotedStr(const std::string& S) { return AnsiQuotedStr(S, '\''); }

// Doubles a Quote inside the text so that AnsiDequotedStr can tell it from the closing one: it's
// becomes 'it''s'.
std::string AnsiQuotedStr(const std::string& S, char Quote) {
    std::string out;
    out.reserve(S.size() + 2);
    out.push_back(Quote);
    for (char c : S) {
        out.push_back(c);
        if (c == Quote) out.push_back(Quote);
    }
    out.push_back(Quote);
    return out;
}

std::string AnsiDequotedStr(const std::string& S, char Quote) {
    // Text that is not enclosed in Quote at both ends comes back unchanged.
    if (S.size() < 2 || S.front() != Quote || S.back() != Quote) return S;
    std::string out;
    for (size_t i = 1; i + 1 < S.size(); ++i) {
        out.push_back(S[i]);
        if (S[i] == Quote && S[i + 1] == Quote) ++i;
    }
    return out;
}

// ============================================================== integers
std::string IntToStr(int64_t Value) {
    // The longest int64_t takes a sign and 19 digits, so to_chars has room enough in 24.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, Value);
    return std::string(buf, r.ptr);
}

namespace {

// Integer text as the runtime reads it: blanks before, a sign, decimal digits or "$"/"0x" hex.
bool ParseInt64(const std::string& S, int64_t& Out) {
    size_t i = 0;
    const size_t n = S.size();
    while (i < n && S[i] == ' ') ++i;
    bool neg = false;
    if (i < n && (S[i] == '-' || S[i] == '+')) {
        neg = S[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < n && S[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // An empty text, or a sign or hex prefix with no digits after it, fails here.
    if (i >= n) return false;
    uint64_t v = 0;
    // A negative number may reach one more than INT64_MAX, the magnitude of the smallest int64_t.
    const uint64_t limit = neg ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    for (; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(S[i]);
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        // Tests v * base + d against limit without computing it, as the product could wrap. With
        // limit 127, base 10 and v 12, digit 7 passes (120 / 10 = 12) and digit 8 fails (119 / 10
        // = 11).
        if (v > (limit - uint64_t(d)) / uint64_t(base)) return false;
        v = v * uint64_t(base) + uint64_t(d);
    }
    // The subtraction is unsigned, so the magnitude 2^63 also maps to the smallest int64_t. Out is
    // written on success only.
    Out = neg ? int64_t(0 - v) : int64_t(v);
    return true;
}

[[noreturn]] void RaiseInvalidInteger(const std::string& S) {
    throw EConvertError("'" + S + "' não é um valor inteiro válido");
}

[[noreturn]] void RaiseInvalidFloat(const std::string& S) {
    throw EConvertError("'" + S + "' não é um valor de ponto flutuante válido");
}

}  // namespace

bool TryStrToInt64(const std::string& S, int64_t& Value) { return ParseInt64(S, Value); }

// Parses as 64 bits and then checks the 32-bit range, so 2147483648 fails instead of wrapping.
// Value is left alone on failure.
bool TryStrToInt(const std::string& S, int& Value) {
    int64_t v;
    if (!ParseInt64(S, v) || v < INT32_MIN || v > INT32_MAX) return false;
    Value = int(v);
    return true;
}

int StrToInt(const std::string& S) {
    int v;
    // RaiseInvalidInteger does not return, so v is set when it is read below.
    if (!TryStrToInt(S, v)) RaiseInvalidInteger(S);
    return v;
}

int StrToIntDef(const std::string& S, int Default) {
    int v;
    return TryStrToInt(S, v) ? v : Default;
}

int64_t StrToInt64(const std::string& S) {
    int64_t v;
    if (!ParseInt64(S, v)) RaiseInvalidInteger(S);
    return v;
}

int64_t StrToInt64Def(const std::string& S, int64_t Default) {
    int64_t v;
    return ParseInt64(S, v) ? v : Default;
}

// ============================================================== floating point
namespace {

// A number as decimal digits: value = 0.d1d2d3... × 10^Exponent (Digits without leading zeros;
// empty for zero).
struct TDecimal {
    // Rounding leaves the sign as it is, even when no digits remain, so a writer has to check for
    // empty Digits before it prints a minus.
    bool Negative = false;
    std::string Digits;
    // Place of the decimal point counted from the start of Digits: "12345" with 4 is 1234.5, and
    // "5" with -1 is 0.05.
    int Exponent = 0;
    bool Special = false;   // NaN or infinity
};

// Significant digits of a double, correctly rounded to Precision digits.
TDecimal DoubleToDecimal(double V, int Precision) {
    // Scientific notation with Precision - 1 decimals yields Precision digits. 1234.5 arrives as
    // 1.2345, zeros and e+03; without the point and the trailing zeros Digits is "12345", and
    // Exponent is 3 + 1 because Digits is read as 0.12345.
    TDecimal d;
    if (!std::isfinite(V)) {
        d.Special = true;
        // NaN compares false here and looks like plus infinity afterwards, so callers test for it
        // on the double itself.
        d.Negative = V < 0;
        return d;
    }
    d.Negative = std::signbit(V);
    // Minus zero loses its sign, so it is written as a plain 0.
    if (V == 0) {
        d.Negative = false;
        return d;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(V), std::chars_format::scientific, Precision - 1);
    // form: d.ddddde[+-]xx
    std::string s(buf, r.ptr);
    size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    int exp10 = std::atoi(s.c_str() + e + 1);
    for (char c : mant)
        if (c != '.') d.Digits.push_back(c);
    d.Exponent = exp10 + 1;
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    return d;
}

// The raw amount counts units of 1/10000, so its digits are exact and the point sits four places
// from their end. Raw 5 gives "5" with Exponent -3, which is 0.0005.
TDecimal CurrencyToDecimal(Currency C) {
    TDecimal d;
    int64_t raw = C.Raw();
    d.Negative = raw < 0;
    // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
    // signed type.
    uint64_t a = raw < 0 ? uint64_t(0) - uint64_t(raw) : uint64_t(raw);
    if (a == 0) {
        d.Negative = false;
        return d;
    }
    std::string s = std::to_string(a);
    d.Exponent = int(s.size()) - 4;
    d.Digits = s;
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    return d;
}

// Rounds half away from zero so that at most Decimals digits follow the decimal point.
void RoundDecimal(TDecimal& d, int Decimals) {
    if (d.Digits.empty()) return;
    // For 2.675, "2675" with Exponent 1, two decimals keep 3 digits; the dropped 5 then raises 267
    // to 268.
    int keep = d.Exponent + Decimals;   // digits that stay
    if (keep >= int(d.Digits.size())) return;
    // The value is below half a unit of the last decimal and becomes zero: 0.004 at one decimal
    // has Exponent -2 and keep -1.
    if (keep < 0) {
        d.Digits.clear();
        d.Exponent = 0;
        return;
    }
    // keep may be 0 here: 0.06 at one decimal looks at its first digit, drops it and reaches the
    // carry below, which makes it 0.1.
    bool up = d.Digits[size_t(keep)] >= '5';
    d.Digits.resize(size_t(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.Digits[size_t(i)] == '9') {
            d.Digits[size_t(i)] = '0';
            --i;
        }
        // The carry ran through all the kept digits, so a leading 1 moves the point: 9.99 at one
        // decimal turns from "999" with Exponent 1 into "1" with Exponent 2, that is 10.
        if (i < 0) {
            d.Digits.insert(d.Digits.begin(), '1');
            d.Exponent += 1;
        } else {
            d.Digits[size_t(i)]++;
        }
    }
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    if (d.Digits.empty()) d.Exponent = 0;
}

// Shortest general form with a decimal comma ("1,5", "1E20", "1,5E-7").
std::string GeneralText(const TDecimal& d) {
    if (d.Special) return d.Negative ? "-INF" : "INF";
    if (d.Digits.empty()) return "0";
    std::string out;
    if (d.Negative) out.push_back('-');
    const int nd = int(d.Digits.size());
    // Fixed notation covers up to 15 integer digits and up to four zeros after the point: 1E14 and
    // 0,00001 are written out, while 1E15 and 1E-6 are not.
    if (d.Exponent > 15 || d.Exponent < -4) {
        out.push_back(d.Digits[0]);
        if (nd > 1) {
            out.push_back(DecimalSeparator);
            out.append(d.Digits, 1, std::string::npos);
        }
        out.push_back('E');
        // Exponent belongs to the form 0.d and the text shows d, so the printed exponent is one
        // less.
        out += IntToStr(d.Exponent - 1);
        return out;
    }
    if (d.Exponent <= 0) {
        out += "0";
        out.push_back(DecimalSeparator);
        out.append(size_t(-d.Exponent), '0');
        out += d.Digits;
        return out;
    }
    // A whole number gets back the trailing zeros cut from Digits: "12" with Exponent 4 gives
    // 1200.
    if (nd <= d.Exponent) {
        out += d.Digits;
        out.append(size_t(d.Exponent - nd), '0');
        return out;
    }
    out.append(d.Digits, 0, size_t(d.Exponent));
    out.push_back(DecimalSeparator);
    out.append(d.Digits, size_t(d.Exponent), std::string::npos);
    return out;
}

// Text with "." and no grouping ("1234.5").
std::string DotText(const TDecimal& d) {
    std::string s = GeneralText(d);
    for (auto& c : s)
        if (c == DecimalSeparator) c = '.';
    return s;
}

// Reads "[-+]digits[,|.digits][E[-+]digits]" (blanks around allowed) into a double.
bool ParseFloat(const std::string& S, double& Out) {
    size_t b = 0, e = S.size();
    while (b < e && S[b] == ' ') ++b;
    while (e > b && S[e - 1] == ' ') --e;
    if (b == e) return false;
    // t collects the number in the form from_chars reads: a point for either separator and no plus
    // sign, which it refuses at the start. A second separator fails, so grouped text such as
    // "1.234,5" is not accepted.
    std::string t;
    t.reserve(e - b);
    bool seenSep = false, seenDigit = false, seenExp = false;
    for (size_t i = b; i < e; ++i) {
        char c = S[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            t.push_back(c);
        } else if ((c == ',' || c == '.') && !seenSep && !seenExp) {
            seenSep = true;
            t.push_back('.');
        } else if ((c == '-' || c == '+') && (i == b || S[i - 1] == 'e' || S[i - 1] == 'E')) {
            // A sign is accepted at the start or right after the exponent letter; elsewhere it
            // falls through to the failure branch.
            if (c == '-') t.push_back(c);
        } else if ((c == 'e' || c == 'E') && seenDigit && !seenExp) {
            seenExp = true;
            t.push_back('e');
        } else {
            return false;
        }
    }
    if (!seenDigit) return false;
    const char* first = t.data();
    const char* last = t.data() + t.size();
    auto r = std::from_chars(first, last, Out);
    // The whole text must be used up: "1E" passes the loop, but from_chars stops before the 'e'
    // and the pointers differ. A number out of range for double fails through ec.
    return r.ec == std::errc() && r.ptr == last;
}

}  // namespace

std::string FloatToStr(double Value) {
    // 15 digits hide the binary remainder: 0.1 + 0.2 is stored as 0.30000000000000004 and gives
    // "0,3".
    TDecimal d = DoubleToDecimal(Value, 15);
    if (d.Special && std::isnan(Value)) return "NAN";
    return GeneralText(d);
}

std::string FloatToStrDot(double Value) {
    TDecimal d = DoubleToDecimal(Value, 15);
    if (d.Special && std::isnan(Value)) return "NAN";
    return DotText(d);
}

bool TryStrToFloat(const std::string& S, double& Value) { return ParseFloat(S, Value); }

double StrToFloat(const std::string& S) {
    double v;
    if (!ParseFloat(S, v)) RaiseInvalidFloat(S);
    return v;
}

double StrToFloatDef(const std::string& S, double Default) {
    double v;
    return ParseFloat(S, v) ? v : Default;
}

// A 64-bit raw amount has at most 15 digits before the point and four after it, so GeneralText
// does not switch to exponent form here.
std::string CurrToStr(Currency Value) { return GeneralText(CurrencyToDecimal(Value)); }

std::string CurrToStrDot(Currency Value) { return DotText(CurrencyToDecimal(Value)); }

bool TryStrToCurr(const std::string& S, Currency& Value) {
    // Exact decimal reading; a fifth decimal and beyond round half to even.
    size_t b = 0, e = S.size();
    while (b < e && S[b] == ' ') ++b;
    while (e > b && S[e - 1] == ' ') --e;
    if (b == e) return false;
    for (size_t i = b; i < e; ++i)
        if (S[i] == 'e' || S[i] == 'E') {
            // Text with an exponent goes through double instead of being read digit by digit. The
            // bound keeps it within the amounts a 64-bit raw value can hold.
            double d;
            if (!ParseFloat(S, d) || std::fabs(d) >= 922337203685477.0) return false;
            Value = Currency(d);
            return true;
        }
    bool neg = false;
    size_t i = b;
    if (S[i] == '-' || S[i] == '+') {
        neg = S[i] == '-';
        ++i;
    }
    __int128 intPart = 0;
    __int128 frac = 0;          // scaled by 10^fracDigits
    int fracDigits = 0;
    bool seenSep = false, seenDigit = false;
    for (; i < e; ++i) {
        char c = S[i];
        if (c >= '0' && c <= '9') {
            seenDigit = true;
            if (!seenSep) {
                intPart = intPart * 10 + (c - '0');
                // Checked digit by digit, so a long run of digits stops before the 128-bit integer
                // could overflow.
                if (intPart > (__int128)INT64_MAX) return false;
            } else if (fracDigits < 30) {
                frac = frac * 10 + (c - '0');
                ++fracDigits;
            }
        } else if ((c == ',' || c == '.') && !seenSep) {
            seenSep = true;
        } else {
            return false;
        }
    }
    if (!seenDigit) return false;
    // Builds the number as the fraction num / den, so no binary rounding enters. "1,00015" gives
    // 100015 / 100000; scaled to 1/10000 units this is 10001.5, and the tie goes to the even
    // 10002, that is 1.0002.
    __int128 num = intPart;
    __int128 den = 1;
    for (int k = 0; k < fracDigits; ++k) {
        num *= 10;
        den *= 10;
    }
    num += frac;
    num *= Currency::Scale;
    if (neg) num = -num;
    try {
        // An Exception raised during the conversion is reported as false, and Value keeps its old
        // amount.
        Value = Currency::FromRaw(DivRoundHalfEven(num, den));
    } catch (const Exception&) {
        return false;
    }
    return true;
}

Currency StrToCurr(const std::string& S) {
    Currency v;
    if (!TryStrToCurr(S, v)) RaiseInvalidFloat(S);
    return v;
}

Currency StrToCurrDef(const std::string& S, Currency Default) {
    Currency v;
    return TryStrToCurr(S, v) ? v : Default;
}

// ============================================================== FormatFloat
namespace {

// One section of a FormatFloat mask, split into its parts.
struct TFloatMask {
    std::string Text;           // the section
    int IntPlaceholders = 0;    // '0' and '#' before the decimal point
    int IntZeros = 0;           // placeholders from the first '0' on (forced integer digits)
    // The most decimals the section can show; the value is rounded to this many.
    int DecPlaceholders = 0;
    int DecMin = 0;             // decimal places up to the last '0'
    bool Thousands = false;
    bool HasPoint = false;
    bool Scientific = false;
    // With '+' a plus is written before an exponent that is not negative; a minus is written in
    // either case.
    char ExpSign = '+';
    int ExpDigits = 0;
};

// Counts the placeholders of a section without writing anything; ApplyMask later walks the same
// text. "#,##0.00" gives IntPlaceholders 4, IntZeros 1, DecPlaceholders 2, DecMin 2 and Thousands.
TFloatMask ParseMask(const std::string& Sec) {
    TFloatMask m;
    m.Text = Sec;
    bool inPoint = false;
    bool seenZeroInt = false;
    int decPos = 0;
    for (size_t i = 0; i < Sec.size(); ++i) {
        char c = Sec[i];
        if (c == '\'' || c == '"') {
            // Quoted text is literal, so its characters are not counted. Without a closing quote
            // the rest of the section is literal.
            size_t j = Sec.find(c, i + 1);
            i = j == std::string::npos ? Sec.size() : j;
            continue;
        }
        if ((c == 'E' || c == 'e') && i + 1 < Sec.size() && (Sec[i + 1] == '+' || Sec[i + 1] == '-')) {
            m.Scientific = true;
            m.ExpSign = Sec[i + 1];
            i += 2;
            while (i < Sec.size() && Sec[i] == '0') {
                ++m.ExpDigits;
                ++i;
            }
            // The for loop adds one to i again, so step back onto the last character of the
            // exponent.
            --i;
            continue;
        }
        if (m.Scientific) continue;
        if (c == '.' && !inPoint) {
            inPoint = true;
            m.HasPoint = true;
        } else if (c == ',' && !inPoint) {
            m.Thousands = true;
        } else if (c == '0' || c == '#') {
            if (!inPoint) {
                ++m.IntPlaceholders;
                if (c == '0') seenZeroInt = true;
                // A '#' to the right of a '0' is forced too: "0##" writes at least three digits.
                if (seenZeroInt) ++m.IntZeros;
            } else {
                ++decPos;
                ++m.DecPlaceholders;
                if (c == '0') m.DecMin = decPos;
            }
        }
    }
    return m;
}

// Cuts at semicolons outside quotes and keeps the quotes, because ParseMask and ApplyMask need
// them. The result has at least one section, so secs[0] can be read without a test.
std::vector<std::string> SplitSections(const std::string& Format) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < Format.size(); ++i) {
        char c = Format[i];
        if (c == '\'' || c == '"') {
            size_t j = Format.find(c, i + 1);
            size_t end = j == std::string::npos ? Format.size() : j + 1;
            out.back().append(Format, i, end - i);
            i = end - 1;
        } else if (c == ';') {
            out.emplace_back();
        } else {
            out.back().push_back(c);
        }
    }
    return out;
}

// Writes d by one mask section; d is a copy, so rounding it stays local. The minus goes before the
// literal text of the section as well.
std::string ApplyMask(const TFloatMask& m, TDecimal d, bool WriteMinus) {
    std::string out;
    if (WriteMinus) out.push_back('-');
    const std::string& sec = m.Text;

    if (m.Scientific) {
        int sig = std::max(1, m.IntPlaceholders) + m.DecPlaceholders;
        int exp = 0;
        if (!d.Digits.empty()) {
            // Moves the point so that the integer placeholders are filled, and exp makes up for
            // it. 12345 under "0.00E+00" has Exponent 5, so exp is 4, and rounding to three digits
            // gives 1,23E+04.
            exp = d.Exponent - std::max(1, m.IntPlaceholders);
            // round to 'sig' significant digits
            TDecimal t = d;
            t.Exponent = std::max(1, m.IntPlaceholders);
            RoundDecimal(t, sig - t.Exponent);
            if (t.Exponent > std::max(1, m.IntPlaceholders)) {   // 9.99 -> 10.0
                exp += 1;
                t.Exponent -= 1;
            }
            d = t;
        }
        std::string ip = d.Digits.substr(0, std::min<size_t>(d.Digits.size(), size_t(std::max(0, d.Exponent))));
        while (int(ip.size()) < d.Exponent) ip.push_back('0');
        if (ip.empty()) ip = "0";
        std::string fp = d.Exponent < int(d.Digits.size()) ? d.Digits.substr(size_t(std::max(0, d.Exponent))) : "";
        while (int(fp.size()) < m.DecMin) fp.push_back('0');
        out += ip;
        if (!fp.empty()) {
            out.push_back(DecimalSeparator);
            out += fp;
        }
        out.push_back('E');
        if (exp < 0) out.push_back('-');
        else if (m.ExpSign == '+') out.push_back('+');
        std::string es = std::to_string(std::abs(exp));
        while (int(es.size()) < m.ExpDigits) es.insert(es.begin(), '0');
        out += es;
        return out;
    }

    // Rounds before splitting so that a carry reaches the integer digits: 9.99 under "0.0" has
    // intDigits "10".
    RoundDecimal(d, m.DecPlaceholders);
    // Integer and decimal digits of the rounded value.
    std::string intDigits, decDigits;
    if (!d.Digits.empty()) {
        if (d.Exponent > 0) {
            intDigits = d.Digits.substr(0, std::min<size_t>(d.Digits.size(), size_t(d.Exponent)));
            while (int(intDigits.size()) < d.Exponent) intDigits.push_back('0');
            if (int(d.Digits.size()) > d.Exponent) decDigits = d.Digits.substr(size_t(d.Exponent));
        } else {
            // Below 1 the zeros behind the point are not in Digits and are added here: "5" with
            // Exponent -1 becomes "05". intDigits stays empty, so "#.00" writes no leading 0.
            decDigits = std::string(size_t(-d.Exponent), '0') + d.Digits;
        }
    }
    while (int(decDigits.size()) < m.DecMin) decDigits.push_back('0');

    const int nInt = int(intDigits.size());
    int placeholderIdx = 0;   // integer placeholders seen so far
    bool inPoint = false;
    int decIdx = 0;
    // posFromRight is the number of integer digits that follow, so the separator comes after
    // positions 3, 6 and so on, but not after the last digit.
    auto emitIntDigit = [&](int posFromRight, char digit) {
        out.push_back(digit);
        if (m.Thousands && posFromRight > 0 && posFromRight % 3 == 0) out.push_back(ThousandSeparator);
    };
    for (size_t i = 0; i < sec.size(); ++i) {
        char c = sec[i];
        if (c == '\'' || c == '"') {
            size_t j = sec.find(c, i + 1);
            size_t end = j == std::string::npos ? sec.size() : j;
            out.append(sec, i + 1, end - i - 1);
            i = end;
            continue;
        }
        if (!inPoint && (c == '0' || c == '#')) {
            const int posFromRight = m.IntPlaceholders - 1 - placeholderIdx;   // digit position of this placeholder
            // 1234567 under "#,##0" has seven digits for four placeholders: 1, 2 and 3 are written
            // first, then the placeholders take 4 to 7, with separators behind 1 and 4.
            if (placeholderIdx == 0 && nInt > m.IntPlaceholders) {
                // Digits beyond the placeholders go in front.
                for (int k = 0; k < nInt - m.IntPlaceholders; ++k) emitIntDigit(nInt - 1 - k, intDigits[size_t(k)]);
            }
            // Digits are matched from the right. For 7 under "000" the first two placeholders lie
            // beyond the number and write 0 because IntZeros is 3; under "###" they write nothing.
            if (posFromRight < nInt)
                emitIntDigit(posFromRight, intDigits[size_t(nInt - 1 - posFromRight)]);
            else if (posFromRight < m.IntZeros)
                emitIntDigit(posFromRight, '0');
            ++placeholderIdx;
            continue;
        }
        // ParseMask has already turned the comma into the grouping flag, so its place in the mask
        // does not matter.
        if (!inPoint && c == ',') continue;
        if (!inPoint && c == '.') {
            inPoint = true;
            // A mask without integer placeholders (".00") still writes the integer digits.
            if (placeholderIdx == 0)
                for (int k = 0; k < nInt; ++k) emitIntDigit(nInt - 1 - k, intDigits[size_t(k)]);
            // The separator appears only with decimals: "0.##" writes 5 as "5" and 1.5 as "1,5".
            if (!decDigits.empty()) out.push_back(DecimalSeparator);
            continue;
        }
        if (inPoint && (c == '0' || c == '#')) {
            if (decIdx < int(decDigits.size())) out.push_back(decDigits[size_t(decIdx)]);
            ++decIdx;
            continue;
        }
        if (inPoint && c == ',') continue;
        out.push_back(c);
    }
    return out;
}

// Picks the section and hands it to ApplyMask: the first for positive values, the second for
// negative ones, the third for zero. A missing or empty second or third section falls back to the
// first.
std::string FormatDecimal(const std::string& Format, TDecimal d, const std::string& GeneralFallback) {
    if (Format.empty()) return GeneralFallback;
    std::vector<std::string> secs = SplitSections(Format);
    const bool negative = d.Negative && !d.Digits.empty();
    d.Negative = false;
    // The section is chosen on the value as the first section rounds it.
    TFloatMask m0 = ParseMask(secs[0]);
    // r serves to choose the section; d goes on unrounded, since the chosen section may ask for
    // other decimals. -0.004 under "0.00;(0.00);-" rounds to zero and takes the third section.
    TDecimal r = d;
    if (!m0.Scientific) RoundDecimal(r, m0.DecPlaceholders);
    const bool zero = r.Digits.empty();
    if (zero && secs.size() > 2 && !secs[2].empty()) return ApplyMask(ParseMask(secs[2]), d, false);
    // The negative section gets no automatic minus; it has to show the sign itself, for example by
    // parentheses.
    if (negative && !zero && secs.size() > 1 && !secs[1].empty()) return ApplyMask(ParseMask(secs[1]), d, false);
    return ApplyMask(m0, d, negative && !zero);
}

}  // namespace

std::string FormatFloat(const std::string& Format, double Value) {
    // Infinity and NaN have no digits, so a mask would show them as zero.
    if (!std::isfinite(Value)) return FloatToStr(Value);
    // The runtime renders the value with 18 significant digits, then rounds that text half away
    // from zero to the mask's decimals.
    return FormatDecimal(Format, DoubleToDecimal(Value, 18), FloatToStr(Value));
}

// Currency digits are exact, so 2.675 under "0.00" gives 2,68. The double 2.675 reads
// 2.67499999999999982 in 18 digits and gives 2,67.
std::string FormatFloat(const std::string& Format, Currency Value) {
    return FormatDecimal(Format, CurrencyToDecimal(Value), CurrToStr(Value));
}

std::string FormatCurr(const std::string& Format, Currency Value) { return FormatFloat(Format, Value); }

// ============================================================== Format
namespace {

[[noreturn]] void RaiseBadFormat(const std::string& Fmt) {
    throw EConvertError("Formato '" + Fmt + "' inválido ou incompatível com o argumento");
}

// Writes the given number of decimals, rounding or adding zeros: 1234.5 with two decimals becomes
// ip "1234" and fp "50".
std::string FixedText(const TDecimal& In, int Decimals, bool Thousands) {
    TDecimal d = In;
    RoundDecimal(d, Decimals);
    std::string ip, fp;
    if (!d.Digits.empty() && d.Exponent > 0) {
        ip = d.Digits.substr(0, std::min<size_t>(d.Digits.size(), size_t(d.Exponent)));
        while (int(ip.size()) < d.Exponent) ip.push_back('0');
        if (int(d.Digits.size()) > d.Exponent) fp = d.Digits.substr(size_t(d.Exponent));
    } else if (!d.Digits.empty()) {
        fp = std::string(size_t(-d.Exponent), '0') + d.Digits;
    }
    if (ip.empty()) ip = "0";
    while (int(fp.size()) < Decimals) fp.push_back('0');
    std::string out;
    // A negative value that rounds to zero loses its minus: -0.001 with two decimals is 0,00.
    if (d.Negative && !d.Digits.empty()) out.push_back('-');
    if (Thousands) {
        for (size_t i = 0; i < ip.size(); ++i) {
            out.push_back(ip[i]);
            size_t rest = ip.size() - 1 - i;
            if (rest > 0 && rest % 3 == 0) out.push_back(ThousandSeparator);
        }
    } else {
        out += ip;
    }
    if (Decimals > 0) {
        out.push_back(DecimalSeparator);
        out += fp;
    }
    return out;
}

std::string ScientificText(const TDecimal& In, int Precision) {
    if (In.Digits.empty()) {
        std::string s = "0";
        s.push_back(DecimalSeparator);
        s.append(size_t(std::max(0, Precision - 1)), '0');
        return s + "E+000";
    }
    TDecimal d = In;
    // Puts the point behind the first digit, so that Precision - 1 decimals keep Precision digits.
    // If rounding carries, Exponent becomes 2 and exp rises by one: 9.996 with Precision 3 gives
    // 1,00E+001.
    d.Exponent = 1;
    RoundDecimal(d, Precision - 1);
    int exp = In.Exponent - 1 + (d.Exponent - 1);
    std::string digits = d.Digits;
    while (int(digits.size()) < Precision) digits.push_back('0');
    std::string out;
    if (In.Negative) out.push_back('-');
    out.push_back(digits[0]);
    if (Precision > 1) {
        out.push_back(DecimalSeparator);
        out.append(digits, 1, size_t(Precision - 1));
    }
    out.push_back('E');
    out.push_back(exp < 0 ? '-' : '+');
    std::string es = std::to_string(std::abs(exp));
    while (es.size() < 3) es.insert(es.begin(), '0');
    return out + es;
}

}  // namespace

std::string FloatToFixedDot(double Value, int Decimals) {
    // FixedText would show infinity and NaN as zero, because they carry no digits.
    if (!std::isfinite(Value)) return FloatToStr(Value);
    std::string s = FixedText(DoubleToDecimal(Value, 18), std::max(0, Decimals), false);
    for (auto& c : s)
        if (c == DecimalSeparator) c = '.';
    return s;
}

std::string CurrToFixedDot(Currency Value, int Decimals) {
    std::string s = FixedText(CurrencyToDecimal(Value), std::max(0, Decimals), false);
    for (auto& c : s)
        if (c == DecimalSeparator) c = '.';
    return s;
}

// Copies Fmt and replaces each specifier %[index:][-][width][.prec]type by an argument, taken in
// order unless an index says otherwise. An unknown type letter, a missing argument or one of the
// wrong type raises EConvertError.
std::string Format(const std::string& Fmt, std::initializer_list<TVarRec> Args) {
    std::string out;
    out.reserve(Fmt.size() + 16 * Args.size());
    const TVarRec* args = Args.begin();
    const size_t nArgs = Args.size();
    size_t argIdx = 0;
    const size_t n = Fmt.size();
    for (size_t i = 0; i < n; ++i) {
        char c = Fmt[i];
        if (c != '%') {
            out.push_back(c);
            continue;
        }
        if (++i >= n) RaiseBadFormat(Fmt);
        if (Fmt[i] == '%') {
            out.push_back('%');
            continue;
        }
        auto readNumber = [&](int& v) -> bool {
            if (i < n && Fmt[i] == '*') {
                if (argIdx >= nArgs || args[argIdx].VType != TVarRec::vtInteger) RaiseBadFormat(Fmt);
                v = int(args[argIdx++].VInteger);
                ++i;
                return true;
            }
            bool any = false;
            v = 0;
            while (i < n && Fmt[i] >= '0' && Fmt[i] <= '9') {
                v = v * 10 + (Fmt[i] - '0');
                ++i;
                any = true;
            }
            return any;
        };
        int num = 0;
        bool leftAlign = false;
        int width = -1, prec = -1;
        // [index:]
        {
            // Digits may be an index or a width, which only the colon tells. "%1:s" sets argIdx to
            // 1 and later specifiers go on from there; for "%10d" i returns to the digits, which
            // are read again as the width.
            size_t save = i;
            if (readNumber(num) && i < n && Fmt[i] == ':') {
                argIdx = size_t(num);
                ++i;
            } else {
                i = save;
            }
        }
        if (i < n && Fmt[i] == '-') {
            leftAlign = true;
            ++i;
        }
        {
            int w;
            if (readNumber(w)) width = w;
        }
        if (i < n && Fmt[i] == '.') {
            ++i;
            int p;
            // A point without digits means precision 0, while -1 stands for no point at all.
            prec = readNumber(p) ? p : 0;
        }
        if (i >= n) RaiseBadFormat(Fmt);
        char type = char(std::tolower(static_cast<unsigned char>(Fmt[i])));
        // Checked after a possible index, so an index beyond the arguments fails here too.
        if (argIdx >= nArgs) RaiseBadFormat(Fmt);
        const TVarRec& a = args[argIdx++];
        std::string trecho;
        // Lets the numeric types share one path. A Currency comes with its own exact digits,
        // whatever digits asks for; an integer goes through double, which is exact up to 2^53.
        auto asDecimal = [&](int digits) -> TDecimal {
            if (a.VType == TVarRec::vtFloat) return DoubleToDecimal(a.VFloat, digits);
            if (a.VType == TVarRec::vtCurrency) return CurrencyToDecimal(a.VCurrency);
            if (a.VType == TVarRec::vtInteger) return DoubleToDecimal(double(a.VInteger), digits);
            RaiseBadFormat(Fmt);
        };
        switch (type) {
            case 'd':
            case 'u': {
                if (a.VType != TVarRec::vtInteger) RaiseBadFormat(Fmt);
                int64_t v = a.VInteger;
                // A negative value shows as its unsigned 32-bit form: -1 gives 4294967295.
                if (type == 'u' && v < 0) v = int64_t(uint32_t(v));
                // The sign is taken off so that the zeros go between it and the digits: "%.3d"
                // with -7 gives "-007".
                std::string digits = v < 0 ? IntToStr(v).substr(1) : IntToStr(v);
                if (prec > 0 && int(digits.size()) < prec) digits.insert(0, size_t(prec) - digits.size(), '0');
                trecho = (v < 0 ? "-" : "") + digits;
                break;
            }
            case 'x': {
                if (a.VType != TVarRec::vtInteger) RaiseBadFormat(Fmt);
                // A negative 32-bit value prints as its 32-bit pattern, as the runtime does.
                int64_t v = (a.VInteger < 0 && a.VInteger >= INT32_MIN) ? int64_t(uint32_t(a.VInteger)) : a.VInteger;
                trecho = IntToHex(v, prec > 0 ? prec : 0);
                break;
            }
            case 's': {
                if (a.VType != TVarRec::vtString) RaiseBadFormat(Fmt);
                trecho = std::string(a.VString);
                // The precision limits the text to that many characters, not bytes, so an accented
                // letter is not cut in half.
                if (prec >= 0 && Length(trecho) > prec) trecho = Copy(trecho, 1, prec);
                break;
            }
            case 'f':
                trecho = FixedText(asDecimal(18), prec < 0 ? 2 : prec, false);
                break;
            case 'n':
                trecho = FixedText(asDecimal(18), prec < 0 ? 2 : prec, true);
                break;
            case 'm': {
                TDecimal d = asDecimal(18);
                // The sign is taken off d and written before the currency symbol instead of
                // between symbol and digits.
                bool neg = d.Negative && !d.Digits.empty();
                d.Negative = false;
                std::string t = FixedText(d, prec < 0 ? 2 : prec, true);
                // An amount that rounds to zero consists of zeros and separators and is shown
                // without a minus.
                if (t.find_first_not_of("0,.") == std::string::npos) neg = false;
                trecho = (neg ? "-R$ " : "R$ ") + t;
                break;
            }
            case 'e':
                trecho = ScientificText(asDecimal(18), prec < 0 || prec > 18 ? 15 : prec);
                break;
            case 'g': {
                // Here the precision is the number of significant digits, so a double is rounded
                // while it is converted: "%.3g" with 1234.5 gives 1230.
                TDecimal d = asDecimal(prec <= 0 || prec > 18 ? 15 : prec);
                trecho = GeneralText(d);
                break;
            }
            default:
                RaiseBadFormat(Fmt);
        }
        // The width counts characters, since padding by byte size would misalign accented text. A
        // text longer than the width is not cut.
        int len = Length(trecho);
        if (width > len) {
            if (leftAlign)
                trecho.append(size_t(width - len), ' ');
            else
                trecho.insert(0, size_t(width - len), ' ');
        }
        out += trecho;
    }
    return out;
}

}  // namespace ondrel
