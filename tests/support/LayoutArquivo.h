#pragma once
// A strict reader of bank files other than CNAB 240, driven only by a YAML transcription of the
// file's layout (tests/bank/layouts/*.yml); it knows nothing of the writers. A layout names how
// a line tells its record (its first characters), the order the records must come in, and for
// each record its fields: at fixed positions (line length fixed), or separated by a text (one
// field after another, each with its exact or maximum length). Each field has a picture
// ("9(n)" digits, "X(n)" printable text, other characters literal, e.g. "9(9),9(2)") and may
// carry checks: a fixed value, a table of codes, the line's number, a count of records or a sum
// of a field of earlier records, over the file or over the current group.
#include <map>
#include <string>
#include <vector>

namespace ondrel::test {

struct TCampoArquivoLido {
    std::string Nome;
    int Inicio = 0;            // fixed positions: first position, from 1
    int Tamanho = 0;           // the picture's length (exact)
    int Maximo = 0;            // separated fields: at most this many characters (0: the picture's)
    bool Numerico = false;     // separated fields without picture: digits only
    bool Vazio = false;        // separated fields: may be empty
    std::string Picture;
    bool TemValor = false;
    std::string Valor;
    std::vector<std::string> Valores;   // the codes allowed ("" allowed when listed)
    bool TemLinha = false;
    int Linha = 0;             // the field is the line number plus this
    std::vector<std::string> Conta;     // counts these records ("*": all) up to this line
    std::string Soma;          // "record.field": sum of that field of the records before this line
    bool Grupo = false;        // counts and sums over the current group, not the file
};

struct TRegistroArquivoLido {
    std::string Nome;
    std::string Separador;     // empty: fixed positions
    int Comprimento = 0;       // fixed positions: the line's length (0: the file's)
    std::vector<TCampoArquivoLido> Campos;
};

class LayoutArquivoReader {
public:
    explicit LayoutArquivoReader(const std::string& prArquivoYaml);

    const TRegistroArquivoLido& Registro(const std::string& prNome) const;
    // Fixed-position records: every position of the line covered by exactly one field.
    std::vector<std::string> VerificaCobertura() const;
    // The fields of a line of the given record (by name), as the layout cuts them.
    std::map<std::string, std::string> Campos(const std::string& prLinha, const std::string& prRegistro) const;
    // Checks a file as written (bytes): line ends, record order, every field against its
    // picture and its checks. Answers the faults found (empty: the file is valid).
    std::vector<std::string> Verifica(const std::string& prConteudo) const;

private:
    bool Corta(const std::string& prLinha, const TRegistroArquivoLido& prRegistro,
               std::vector<std::string>& prValores, std::string& prErro) const;
    int FTamanho = 0;              // fixed line length of the file (0: separated or per record)
    bool FLinhaFinal = true;       // the last line ends with CR LF
    int FIdentificador = 0;        // characters naming the record (0: one record only)
    std::string FOrdem;            // regex over the record names, each followed by a blank
    std::string FGrupo;            // the record that opens a group
    std::map<std::string, TRegistroArquivoLido> FRegistros;
};

}  // namespace ondrel::test
