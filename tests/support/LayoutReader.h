#pragma once
// A strict reader of fixed-width bank files, driven only by a YAML transcription of the bank's
// layout (each record a map of fields with their positions and picture: "9(n)" digits, "X(n)"
// printable text, "9(n)V9(m)" implied decimals). It knows nothing of the writers: it checks the
// layout's own coverage, and a CNAB 240 file line by line against it.
#include <map>
#include <string>
#include <vector>

namespace ondrel::test {

struct TCampoLayoutLido {
    std::string Nome;
    int Inicio = 0;        // first position, from 1
    int Fim = 0;           // last position as the layout gives it
    int Tamanho = 0;       // the picture's length
    bool Numerico = false;
    std::string Picture;
    std::string Padrao;    // the layout's "default" (empty when it gives none)
};

struct TRegistroLayoutLido {
    std::string Nome;
    std::vector<TCampoLayoutLido> Campos;
};

class LayoutReader {
public:
    // prSecao: "remessa" or "retorno"; the records are those of the section and of its
    // "detalhes" map (the segments).
    LayoutReader(const std::string& prArquivoYaml, const std::string& prSecao = "remessa");

    const TRegistroLayoutLido& Registro(const std::string& prNome) const;
    bool TemRegistro(const std::string& prNome) const { return FRegistros.count(prNome) != 0; }
    std::vector<std::string> Registros() const;

    // Every position 1 to prTamanho covered exactly once by each record. Where a field's
    // positions and picture disagree, the picture's length counts from its first position.
    std::vector<std::string> VerificaCobertura(int prTamanho = 240) const;

    // The field of a line (positions from the picture's length).
    const TCampoLayoutLido& CampoLayout(const std::string& prRegistro, const std::string& prCampo) const;
    std::string Campo(const std::string& prLinha, const std::string& prRegistro, const std::string& prCampo) const;

    // Checks a CNAB 240 file as written (bytes): lines of 240 characters ending CR LF; record
    // types and segments in order (file header; per batch a header, A [B] [D E...], trailer; file
    // trailer last); each field against its picture; brancos_* blank and zeros_* zero; record
    // numbers 1, 2, 3 ... within each batch; batch and file trailer counts and sums. Answers the
    // faults found (empty: the file is valid).
    std::vector<std::string> VerificaArquivoCNAB240(const std::string& prConteudo) const;

private:
    std::vector<std::string> VerificaCampos(const std::string& prLinha, const TRegistroLayoutLido& prRegistro,
                                            int prNumLinha) const;
    std::map<std::string, TRegistroLayoutLido> FRegistros;
};

// The bytes of a file.
std::string LeArquivoBytes(const std::string& prCaminho);

// A file of the independent validators (the folder "shared/validators" beside the clone, or
// $ONDREL_VALIDATORS_DIR), e.g. "cnab/itau_sispag_cnab240_pagamentos.yml"; empty when absent.
std::string CaminhoValidador(const std::string& prRelativo);

}  // namespace ondrel::test
