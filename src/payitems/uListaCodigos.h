#pragma once
// Lists of codes that callers hand to the pay-item queries as text ("1,2,3") and that go into an
// "in (...)" of the statement: only whole numbers separated by commas pass.
#include <string>

namespace ondrel::lista_codigos {

// True when the text is one or more whole numbers separated by commas (blanks around them
// allowed).
bool Valida(const std::string& prLista);
// The list as given when it is valid; otherwise raises Exception "Lista de <prNome> inválida: "
// and the text, before any statement runs.
const std::string& Verificada(const std::string& prLista, const std::string& prNome);

// A prefix of a classification code as the catalogue queries take it: digits, points and the
// capital "A" only. Verificada... raises Exception "Classificação inválida: " and the text.
bool PrefixoClasseValido(const std::string& prPrefixo);
const std::string& PrefixoClasseVerificado(const std::string& prPrefixo);

}  // namespace ondrel::lista_codigos
