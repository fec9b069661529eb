#pragma once
// A strict reader of fixed-width payslip files, written apart from the writers and driven only by
// a YAML transcription of each bank's or service's layout (tests/bank/layouts/*.yml):
//
//   tamanho: 160            # every line's length
//   fim_de_linha: CRLF      # every line, the last one included, ends so
//   registros:              # the record kinds, each recognised by fixed values or patterns
//     header_arquivo:
//       sigla: H            # one letter standing for the kind in "ordem"
//       reconhece: [{pos: [1, 1], valor: "0"}]
//       campos:             # every position of the line exactly once
//         tipo: {pos: [1, 1], fixo: "0"}
//         convenio: {pos: [3, 22], tipo: digitos}
//         nome: {pos: [36, 82], tipo: texto}
//         livre: {pos: [103, 160], tipo: brancos}
//         valor: {pos: [58, 66], tipo: digitos, unidade: centavos}
//         seq: {pos: [22, 24], tipo: digitos, sequencia: grupo}     # 1, 2, 3 ... within the group
//         func: {pos: [2, 21], tipo: digitos, igual_abertura: matricula}   # as in the group's opening record
//         nsr: {pos: [73, 80], tipo: digitos, linha: 0}             # the line's number plus 0
//         qtd: {pos: [67, 76], tipo: digitos, conta: {registros: [detalhe], escopo: grupo, mais: 0}}
//         debito: {pos: [22, 36], tipo: digitos, soma: [{registro: detalhe, campo: valor,
//                                                       onde: {cd: "D"}, escopo: grupo}]}
//   grupo: {abre: [header_empregado], fecha: [trailer_empregado], fora: [trailer_arquivo]}
//   ordem: "H(EI*T)+F"      # a regular expression over the records' letters
//
// Lines of separated fields: a record with "separador" (e.g. ";") and fields without positions,
// in the order they come, each with an exact length ("tamanho") or a maximum ("max"); "vazio:
// true" lets a field be empty. A record may have its own line length ("tamanho"); the file's
// "tamanho" is then optional. "ultima_sem_fim: true": the last line has no line end. Any field
// may carry a code table ("valores", "" allowed when listed). "sequencia: arquivo" runs 1, 2,
// 3 ... over the file. A file of a single record kind may leave "reconhece" empty.
//
// Field types: digitos, texto (printable, Windows-1252), brancos, zeros, fixo: "...", or
// regex: "..." (the whole field). Amounts: unidade centavos (digits are cents) or reais (decimal
// text with a comma, blanks around). Scopes: linha (the record itself), grupo (the lines of the
// current group: from an opening record to its closing one), arquivo.
#include <map>
#include <string>
#include <vector>

namespace ondrel::test {

struct TCampoFixo {
    std::string Nome;
    int Inicio = 0, Fim = 0;   // 0: a separated field
    int Tamanho = 0;           // separated fields: the exact length (0: any)
    int Maximo = 0;            // separated fields: at most this many characters (0: any)
    bool Vazio = false;        // separated fields: may be empty
    std::vector<std::string> Valores;   // the codes allowed (empty: any)
    std::string Tipo;       // digitos, texto, brancos, zeros, fixo, regex
    std::string Valor;      // the fixed value or the pattern
    std::string Unidade;    // centavos, reais or empty (a plain number)
    std::string Sequencia;  // "grupo" / "arquivo": the field runs 1, 2, 3 ... within the group / file
    bool TemLinha = false;
    int Linha = 0;          // the field is the line's number (from 1) plus this
    std::string Igual;      // another field of the record that must hold the same text
    std::string IgualAbertura;   // a field of the group's opening record that must hold the same text
    struct TTermo {
        std::string Registro, Campo, Escopo;
        std::map<std::string, std::string> Onde;
        int Sinal = 1;
    };
    bool TemConta = false;
    std::vector<std::string> ContaRegistros;  // empty: every line
    std::string ContaEscopo;
    int ContaMais = 0;
    std::vector<TTermo> Soma;
};

struct TRegistroFixo {
    std::string Nome;
    char Sigla = '?';
    int Comprimento = 0;       // fixed positions: the line's length
    std::string Separador;     // non-empty: fields separated by this text
    std::vector<TCampoFixo> Reconhece;  // positions with a fixed value or a pattern
    std::vector<TCampoFixo> Campos;
};

class LeitorArquivoFixo {
public:
    // Loads the layout; a layout that does not cover every position of every record exactly
    // once, or names an unknown record or field, is refused (std::runtime_error).
    explicit LeitorArquivoFixo(const std::string& prArquivoYaml);

    // Checks a file as written (bytes); answers the faults found (empty: the file is valid).
    std::vector<std::string> Verifica(const std::string& prConteudo) const;

    // The record kind of a line ("" when none matches).
    std::string Reconhece(const std::string& prLinha) const;
    // A field of a line read as the layout names it.
    std::string Campo(const std::string& prLinha, const std::string& prRegistro, const std::string& prCampo) const;
    // A field as the layout gives it (the first field of the record when prCampo is empty).
    const TCampoFixo& CampoDe(const std::string& prRegistro, const std::string& prCampo) const;
    int Tamanho() const { return FTamanho; }

private:
    const TRegistroFixo* RegistroDe(const std::string& prLinha) const;
    // The record's fields of a line, in the layout's order; false (and prErro) when the line
    // does not have the record's length or number of fields.
    static bool Corta(const std::string& prLinha, const TRegistroFixo& prRegistro, std::vector<std::string>& prValores,
                      std::string& prErro);
    const TRegistroFixo& Registro(const std::string& prNome) const;
    static long long Numero(const std::string& prTexto, const std::string& prUnidade, bool& prOk);

    int FTamanho = 0;
    std::string FFimDeLinha;
    bool FUltimaSemFim = false;
    std::vector<TRegistroFixo> FRegistros;
    std::vector<std::string> FGrupoAbre, FGrupoFecha, FGrupoFora;
    std::string FOrdem;
};

// tests/bank/layouts/<prNome>.
std::string CaminhoLayoutBanco(const std::string& prNome);

}  // namespace ondrel::test
