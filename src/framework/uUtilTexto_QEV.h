#pragma once
// Small text helpers of the framework's processes: month names, street numbers, the digits of a
// text, and the one-message inconsistency window.
#include <string>

namespace ondrel {

// The month's name in Portuguese ("Janeiro" .. "Dezembro"), or its first three letters
// ("Jan" .. "Dez") when prAbreviado; empty for a number outside 1 to 12.
std::string GetMesExtenso(int prMes, bool prAbreviado = false);

// Whether a street number is missing: the trimmed text holds no digit other than zeros ("",
// "0", "000"). With prSemNumeroVazio, the written "no number" forms ("SN", "S/N", "S.N.", "S N",
// any case) also count as missing; without it they count as a number given.
bool isNumeroEnderecoVazioSN(const std::string& prNumero, bool prSemNumeroVazio);

// The digits of a text, in order ("(11) 9876-5432" -> "11987654321").
std::string GetNumeroString(const std::string& prTexto);

// Shows one message in the framework's inconsistency window: a warning when prAtencao, else an
// error. The window is the host's (nothing is shown when the host set no handler).
void MessageInconsistencia(const std::string& prMensagem, bool prAtencao);

}  // namespace ondrel

namespace ondrel {

// The text without its accents ("Ação" -> "Acao"): the framework's accent remover.
std::string fTiraAcentos(const std::string& prTexto);

}  // namespace ondrel
