#include "framework/Encoding.h"

#include "framework/SysUtils.h"

namespace ondrel {

namespace {
// Code points of bytes 0x80..0x9F; the five undefined bytes keep their own value.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ToCp1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return int(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp) return 0x80 + i;
    return -1;
}
}  // namespace

std::string Utf8ToWin1252(std::string_view S) {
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
        char32_t cp = utf8::Next(S, i);
        int b = ToCp1252(cp);
        out.push_back(b < 0 ? '?' : char(b));
    }
    return out;
}

std::string Win1252ToUtf8(std::string_view S) {
    std::string out;
    out.reserve(S.size() + S.size() / 8);
    for (unsigned char c : S) {
        if (c < 0x80)
            out.push_back(char(c));
        else if (c < 0xA0)
            utf8::Append(out, kCp1252High[c - 0x80]);
        else
            utf8::Append(out, c);
    }
    return out;
}

bool IsValidUtf8(std::string_view S) {
    // utf8::Next reads a sequence it cannot decode as one Latin-1 byte: a byte of 0x80 or more
    // that moves i by one is such a stray byte. A decoded sequence must also be the shortest form
    // of a code point of Unicode's range that is not a surrogate.
    size_t i = 0;
    while (i < S.size()) {
        if (static_cast<unsigned char>(S[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t ini = i;
        const char32_t cp = utf8::Next(S, i);
        const size_t len = i - ini;
        if (len == 1 || (len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) ||
            (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
    }
    return true;
}

const TEncoding TEncoding::ANSI(TEncoding::ekANSI);
const TEncoding TEncoding::Default(TEncoding::ekANSI);
const TEncoding TEncoding::UTF8(TEncoding::ekUTF8);

std::string TEncoding::GetPreamble() const { return Kind == ekUTF8 ? std::string("\xEF\xBB\xBF") : std::string(); }

std::string TEncoding::GetBytes(std::string_view Utf8) const {
    return Kind == ekUTF8 ? std::string(Utf8) : Utf8ToWin1252(Utf8);
}

std::string TEncoding::GetString(std::string_view Bytes) const {
    return Kind == ekUTF8 ? std::string(Bytes) : Win1252ToUtf8(Bytes);
}

}  // namespace ondrel
