#pragma once
// A strict reader of RAIS files, driven by the layout table of layout_rais.txt (transcribed from
// the declaration's layout, not from the writer): byte length of every line, CR LF after every
// line, record order, sequence numbers without gaps, the counts of record 9, digits in number
// fields, printable Windows-1252 without accented letters.
#include <string>
#include <vector>

namespace ondrel::test {

// One file read back: its lines (without CR LF) and what the checker found wrong.
struct TArquivoRais {
    std::vector<std::string> Linhas;
    std::vector<std::string> Erros;
};

// prLayout: 'G' generic (461), 'S' standard (551), 'T' standard from base year 2020 (584).
TArquivoRais ChecaArquivoRais(const std::string& prArquivo, char prLayout);

}  // namespace ondrel::test
