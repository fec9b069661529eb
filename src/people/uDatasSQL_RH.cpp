/*
 * Turns dates into quoted month/day/year literals and checks the date and number texts that
 * callers supply for SQL. A date text must first pass FormaDeData and then be read by LeData in
 * the expected order of day and month; a failure in either raises an exception that quotes the
 * text. An accepted date holds only digits and two slashes, so it cannot close the quoted literal
 * around it.
 */
#include "people/uDatasSQL_RH.h"

#include <cctype>

#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"

namespace ondrel::datas_sql {

namespace {

// "d/m/yyyy" shape: one or two digits, one or two digits, four digits.
bool FormaDeData(const std::string& s) {
    size_t i = 0;
    auto digitos = [&](size_t min, size_t max) {
        size_t n = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && n < max) ++i, ++n;
        return n >= min;
    };
    // The length is tested before s[i++], so a text that ends early is refused without reading
    // past its end. In "123/1/2024" the first group stops after "12", finds "3" instead of a slash
    // and fails.
    if (!digitos(1, 2) || i >= s.size() || s[i++] != '/') return false;
    if (!digitos(1, 2) || i >= s.size() || s[i++] != '/') return false;
    return digitos(4, 4) && i == s.size();
}

bool DataValida(const std::string& s, TTypeFormatoData prFormato) {
    if (!FormaDeData(s)) return false;
    try {
        // The shape alone would let "99/99/2024" through, so LeData decides whether the day
        // exists; an exception and a zero date both count as invalid.
        return LeData(s, prFormato).Val != 0;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace

std::string DataSQL(TDateTime prData) { return "'" + FormataData(prData, MMDDYYYY_SEP) + "'"; }

// For 202402 this gives '02/01/2024', and UltDiaSQL gives '02/29/2024'.
std::string PriDiaSQL(int prAnoMes) { return DataSQL(TDateTime_QEV::GetDataPrimeiroDia(nullptr, prAnoMes)); }

std::string UltDiaSQL(int prAnoMes) { return DataSQL(TDateTime_QEV::GetDataUltimoDia(nullptr, prAnoMes)); }

int AnoMes(TDateTime prData) { return TDateTime_QEV::GetAnoMes(prData); }

// The answer is a reference to the caller's own string, so it must not be kept longer than that
// string. Blanks around the date are not trimmed and make it fail.
const std::string& ChecaData(const std::string& prData) {
    if (!DataValida(prData, MMDDYYYY_SEP))
        throw Exception("Data inválida: \"" + prData + "\". Informe a data como mês/dia/ano (mm/dd/aaaa).");
    return prData;
}

const std::string& ChecaDataQuoted(const std::string& prData) {
    // The size test must come first: a lone apostrophe is both front and back, and size() - 2
    // would wrap around.
    if (prData.size() < 2 || prData.front() != '\'' || prData.back() != '\'' ||
        !DataValida(prData.substr(1, prData.size() - 2), MMDDYYYY_SEP))
        throw Exception("Data inválida: " + prData + ". Informe a data entre apóstrofos como mês/dia/ano ('mm/dd/aaaa').");
    return prData;
}

TDateTime LeDataBR(const std::string& prData) {
    const std::string t = Trim(prData);
    if (!DataValida(t, DDMMYYYY_SEP))
        throw Exception("Data inválida: \"" + prData + "\". Informe a data como dia/mês/ano (dd/mm/aaaa).");
    // The text is the one already checked, so "5/3/2024" is read as 5 March.
    return LeData(t, DDMMYYYY_SEP);
}

std::string ChecaNumero(const std::string& prValor) {
    const std::string t = Trim(prValor);
    size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
    size_t inteiros = 0, decimais = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++inteiros;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++decimais;
        // Clearing inteiros makes the test below refuse "1500." as well; ".5" fails there because
        // it has no integer digit, and "1.500,00" because reading stops at the comma.
        if (decimais == 0) inteiros = 0;
    }
    if (inteiros == 0 || i != t.size())
        throw Exception("Valor inválido: \"" + prValor + "\". Informe o número com ponto decimal (1500.00).");
    return t;
}

}  // namespace ondrel::datas_sql
