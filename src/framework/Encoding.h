#pragma once
// Text is UTF-8 in memory; files default to Windows-1252. All conversion happens here.
#include <string>
#include <string_view>

namespace ondrel {

// Characters with no Windows-1252 form become '?'.
std::string Utf8ToWin1252(std::string_view S);
// Bytes of Windows-1252 text to UTF-8 (every byte maps; undefined ones keep their code point).
std::string Win1252ToUtf8(std::string_view S);
// True when S is well-formed UTF-8.
bool IsValidUtf8(std::string_view S);

// The encoding of a text file: TEncoding::ANSI (Windows-1252, the default) or TEncoding::UTF8.
class TEncoding {
public:
    enum TKind { ekANSI, ekUTF8 };
    static const TEncoding ANSI;
    static const TEncoding Default;   // the host's code page: Windows-1252
    static const TEncoding UTF8;      // written with a byte-order mark

    constexpr explicit TEncoding(TKind AKind) : Kind(AKind) {}
    std::string GetPreamble() const;                    // the BOM, if any
    std::string GetBytes(std::string_view Utf8) const;  // in-memory text to file bytes
    std::string GetString(std::string_view Bytes) const;
    bool operator==(const TEncoding& o) const { return Kind == o.Kind; }
    TKind Kind;
};

}  // namespace ondrel
