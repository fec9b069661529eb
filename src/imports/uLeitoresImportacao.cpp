/*
 * Text lines go in and fields, converted values or month references come out; no file is opened
 * here. A service line takes two steps: LeCamposLinhaServico picks the raw texts by the layout,
 * then LeDecimalServico, LeDataServico and InteiroCampoServico can convert them one at a time.
 * Problems are told in three ways: layout errors are collected in a list, the conversions answer
 * false or 0, and the two coefficient readers stop at the first bad line with
 * ELinhaIndiceIlegivel. The functions share no changing state, only the constant table of service
 * fields.
 */
#include "imports/uLeitoresImportacao.h"

#include <cstdlib>
#include <set>

#include "framework/DateUtils.h"
#include "framework/SysUtils.h"

namespace ondrel {

// ------------------------------------------------------------------ CSV with quotes

std::vector<std::string> SeparaCamposCSVAspas(const std::string& prLinha, std::vector<bool>* prSeguido) {
    // the separator: ";" unless the line has none outside quotes and has a "," there
    bool aspas = false, temPV = false, temVirg = false;
    // The whole line is scanned before any cut, since one ";" outside quotes anywhere turns each
    // "," into text: a;1,50 gives "a" and "1,50", while "a;b",c is cut at the comma.
    for (char c : prLinha) {
        if (c == '"') aspas = !aspas;
        else if (!aspas && c == ';') temPV = true;
        else if (!aspas && c == ',') temVirg = true;
    }
    const char sep = (!temPV && temVirg) ? ',' : ';';
    // Starting with one field means an empty line gives one empty field, and the result has one
    // field more than the separators found.
    std::vector<std::string> campos(1);
    if (prSeguido) prSeguido->assign(1, false);
    aspas = false;
    for (char c : prLinha) {
        if (c == '"') {
            aspas = !aspas;
        } else if (!aspas && c == sep) {
            // The mark goes to the field being closed, so it must be set before the next one is
            // added: a;b; gives "a", "b" and "" with true, true and false.
            if (prSeguido) prSeguido->back() = true;
            campos.emplace_back();
            if (prSeguido) prSeguido->push_back(false);
        } else {
            campos.back() += c;
        }
    }
    return campos;
}


// ------------------------------------------------------------------ services by stored layout

namespace {

struct TCampoServ {
    const char* Coluna;
    const char* TextoA;
    const char* TextoB;
};

// The rows are indexed by TCampoServico and must keep its order. TextoA completes the message for
// separated fields and TextoB the ones for fixed positions, so the wording differs between the
// two.
const TCampoServ kCamposServ[fsTotal] = {
    {"BDPOSCODAUT", "código do autônomo", "do código do autônomo"},
    {"BDPOSCPFAUT", "CPF do autônomo", "do CPF do autônomo"},
    {"BDPOSPISAUT", "PIS do autônomo", "do PIS do autônomo"},
    {"BDPOSNRODOCSERV", "do número do documento", "do número do documento do serviço"},
    {"BDPOSDATASERV", "da data do serviço", "da data do serviço"},
    {"BDPOSHORASERV", "da hora do serviço", "da hora do serviço"},
    {"BDPOSDATAPGTOSERV", "da data de pagamento do serviço", "da data de pagamento do serviço"},
    {"BDPOSVALORSERV", "do valor do serviço", "do valor do serviço"},
    {"BDPOSCCSERV", "do código do centro de custos/tomador", "do código do centro de custos/tomador"},
    {"BDPOSCODCIDSERV", "do código da cidade", "do código da cidade"},
    {"BDPOSNOMCIDSERV", "do nome da cidade", "do nome da cidade"},
    {"BDPOSATIVMUNSERV", "do código da atividade municipal", "do código da atividade municipal"},
    {"BDPOSPERCISSSERV", "do percentual de ISS do serviço", "do percentual de ISS do serviço"},
    {"BDPOSOBSSERV", "da observação", "da observação"},
    {"BDPOSCODEMP", "do código da empresa", "do código da empresa"},
    {"BDPOSCNPJEMP", "do CNPJ da empresa", "do CNPJ da empresa"},
};

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. An empty search text would match at each position, hence the early return.
std::string TrocaTodosServ(std::string s, const std::string& de, const std::string& para) {
    if (de.empty() || de == para) return s;
    for (size_t p = 0; (p = s.find(de, p)) != std::string::npos; p += para.size()) s.replace(p, de.size(), para);
    return s;
}

// Fields ending at each separator (the fragment after the last one is not a field); a field that
// begins with a double quote runs to its closing quote, separators inside it being text, and
// loses its quotes ("" inside it is one quote), as spreadsheets write such cells.
}  // namespace

// A field counts only once its separator is found, so a;b with ";" gives just "a";
// LeCamposLinhaServico adds a final separator for this reason. An empty separator gives the whole
// line as one field.
std::vector<std::string> SeparaCamposServ(const std::string& prLinha, const std::string& prSep) {
    std::vector<std::string> campos;
    if (prSep.empty()) return {prLinha};
    size_t i = 0;
    while (i < prLinha.size()) {
        std::string campo;
        if (prLinha[i] == '"') {
            size_t j = i + 1;
            for (; j < prLinha.size(); ++j) {
                // The doubled quote must be tested before the single one, or the first of the pair
                // would close the field; the extra step of j skips the second.
                if (prLinha[j] == '"' && j + 1 < prLinha.size() && prLinha[j + 1] == '"') {
                    campo += '"';
                    ++j;
                } else if (prLinha[j] == '"') {
                    break;
                } else {
                    campo += prLinha[j];
                }
            }
            // The search starts at the closing quote, past any separators inside the field. When
            // the quote never closes, j is at the end of the line, nothing is found and the field
            // is left out.
            const size_t p = prLinha.find(prSep, j);
            if (p == std::string::npos) break;
            // Text between the closing quote and the separator is kept, so "ab"c; gives abc.
            if (j + 1 < p) campo += prLinha.substr(j + 1, p - j - 1);
            campos.push_back(campo);
            i = p + prSep.size();
        } else {
            const size_t p = prLinha.find(prSep, i);
            if (p == std::string::npos) break;
            campos.push_back(prLinha.substr(i, p - i));
            i = p + prSep.size();
        }
    }
    return campos;
}

// Blank or non-numeric text gives 0, which the caller cannot tell from a written 0.
int InteiroCampoServico(const std::string& s) {
    int v = 0;
    return TryStrToInt(Trim(s), v) ? v : 0;
}

// prCampo must be from 0 to fsTotal - 1; the index is not checked.
const char* ColunaCampoServico(int prCampo) { return kCamposServ[prCampo].Coluna; }

// A start position of 0 or less means the layout lacks the field: Lido is left as it was and no
// error is added. An error in one field does not stop the others. prCampos is not cleared here, so
// a reused one keeps earlier values and errors.
void LeCamposLinhaServico(const std::string& prLinha, const TLayoutLinhaServico& prLayout, bool prComEmpresa,
                          const std::string& n, TCamposLinhaServico& prCampos) {
    std::string* v = prCampos.Valor;
    bool* lido = prCampos.Lido;
    const auto AddErro = [&](const std::string& e) { prCampos.Erros.push_back(e); };
    const auto& FPos = prLayout.Pos;
    // Both branches index Pos by field number, so a layout with fewer than sixteen pairs reads
    // nothing and adds no error.
    if (FPos.size() < size_t(fsTotal)) return;
    if (prLayout.Tipo == 1) {
        std::string linha = prLinha;
        const std::string& sep = prLayout.Separador;
        // The last field needs a separator after it to be counted: a;b becomes a;b; and gives two
        // fields. A line that already ends with the separator is left untouched, so no empty field
        // is added.
        if (sep.empty() || linha.size() < sep.size() || linha.compare(linha.size() - sep.size(), sep.size(), sep) != 0)
            linha = Trim(linha) + sep;
        const std::vector<std::string> campos = SeparaCamposServ(linha, sep);
        for (int f = 0; f < fsTotal; ++f) {
            const int pos = FPos[size_t(f)].first;
            if (pos <= 0 || (f == fsCodEmp && prComEmpresa)) continue;
            // Positions count from 1: with two fields, position 3 is an error and position 2 reads
            // campos[1].
            if (int(campos.size()) < pos) {
                AddErro("Posição da coluna " + std::string(kCamposServ[f].TextoA) + " não existe. Linha: " + n);
                continue;
            }
            v[f] = campos[size_t(pos - 1)];
            lido[f] = true;
        }
    } else {
        for (int f = 0; f < fsTotal; ++f) {
            const auto [ini, fim] = FPos[size_t(f)];
            if (ini <= 0 || (f == fsCodEmp && prComEmpresa)) continue;
            // An end of 0 would also fail the next test, as the start is at least 1 here; testing
            // it first gives a missing end its own message.
            if (fim == 0) {
                AddErro("Posição final " + std::string(kCamposServ[f].TextoB) +
                        " não foi informada na configuração de importação dos serviços.");
                continue;
            }
            if (fim < ini) {
                AddErro("Posição final " + std::string(kCamposServ[f].TextoB) + " não pode ser menor que a posicão inicial.");
                continue;
            }
            // Both ends count from 1 and are included: 5 to 8 takes substr(4, 4). On a short line
            // substr takes what is there, and when the line ends before the start the value is
            // left as it was, yet the field still counts as read.
            if (size_t(ini - 1) < prLinha.size()) v[f] = prLinha.substr(size_t(ini - 1), size_t(fim - ini + 1));
            lido[f] = true;
        }
    }
}

// The decimal separator must become "," before the dots are dropped, or a "." used as decimal
// would be lost. With ".", 1234.56 becomes 1234,56, while 1,234.56 ends up with two commas and is
// refused. prValor changes only on success.
bool LeDecimalServico(const std::string& prTexto, const std::string& prSepDecimal, Currency& prValor) {
    std::string s = TrocaTodosServ(Trim(prTexto), prSepDecimal, ",");
    std::string t;
    for (char c : s)
        if (c != '.') t += c;
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
    std::string inteira, frac;
    bool virgula = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') (virgula ? frac : inteira) += c;
        else if (c == ',' && !virgula) virgula = true;
        else return false;
    }
    // A sign or a comma alone is refused, but one side may be missing: ",5" and "5," both pass.
    if (inteira.empty() && frac.empty()) return false;
    // Fourteen digits times 10000 stay below 10^18, within int64_t; fifteen could overflow.
    // Leading zeros count as digits too.
    if (inteira.size() > 14) return false;
    // four decimal places, the fifth rounding half away from zero
    int64_t v = inteira.empty() ? 0 : std::stoll(inteira);
    int64_t f = 0;
    // Missing places count as zeros: "1,5" gives f = 5000 and a raw value of 15000.
    for (size_t k = 0; k < 4; ++k) f = f * 10 + (k < frac.size() ? frac[k] - '0' : 0);
    // The carry may reach the whole part: "0,99995" makes f 10000, which adds one unit in the sum
    // below. The sign is applied last, so negative amounts round the same way.
    if (frac.size() > 4 && frac[4] >= '5') ++f;
    int64_t bruto = v * 10000 + f;
    prValor = Currency::FromRaw(neg ? -bruto : bruto);
    return true;
}

// The length and slash tests demand two-digit days and months, so 1/3/2024 is refused before
// TryStrToDate sees it.
bool LeDataServico(const std::string& prTexto, const std::string& prSepData, TDateTime& prData) {
    const std::string s = Trim(TrocaTodosServ(prTexto, prSepData, "/"));
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    return TryStrToDate(s, prData);
}


// ------------------------------------------------------------------ FGTS coefficients

namespace {

// Characters prIni..prFim (1-based, inclusive) of line prIndice; raises, naming it, when the line
// is shorter.
std::string ColunasInd(const std::vector<std::string>& prLinhas, size_t prIndice, size_t prIni, size_t prFim,
                       const char* prCampo) {
    // The length test comes first, so the cut is always full width: columns 17 to 22 are
    // substr(16, 6).
    const std::string& l = prLinhas[prIndice];
    if (l.size() < prFim)
        throw ELinhaIndiceIlegivel(prIndice, "a linha termina antes da coluna " + std::to_string(prFim) + ", onde termina " +
                                                 prCampo);
    return l.substr(prIni - 1, prFim - prIni + 1);
}

bool DigitosInd(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A factor "iiiii,dddddddd" in units of 1e-8, strictly (no rounding of the difference).
int64_t FatorInd(const std::string& prTexto, size_t prIndice) {
    // A text without a comma leaves b empty, which the length test refuses. "00002,01000000" gives
    // 201000000.
    const size_t v = prTexto.find(',');
    const std::string a = prTexto.substr(0, v), b = v == std::string::npos ? "" : prTexto.substr(v + 1);
    if (!DigitosInd(a) || b.size() != 8 || !DigitosInd(b))
        throw ELinhaIndiceIlegivel(prIndice, "o fator " + prTexto + " não é um número");
    return std::stoll(a) * 100000000LL + std::stoll(b);
}

// Units of 1e-8 as a decimal text with "." ("0.005", "-1.25", "2").
std::string TextoFatorInd(int64_t prValor) {
    // The sign is kept apart because the whole part may be 0, where a minus would vanish:
    // -50000000 gives "-0.5".
    const bool neg = prValor < 0;
    const uint64_t u = neg ? uint64_t(-prValor) : uint64_t(prValor);
    std::string dec = std::to_string(u % 100000000ULL);
    // The zeros lost by to_string are put back before the trailing ones are cut: 500000 becomes
    // "00500000", then "005", and the result is "0.005".
    dec = std::string(8 - dec.size(), '0') + dec;
    while (!dec.empty() && dec.back() == '0') dec.pop_back();
    return (neg ? "-" : "") + std::to_string(u / 100000000ULL) + (dec.empty() ? "" : "." + dec);
}

// A JAM line that begins like a date (after any blanks: one or two digits and a "/", or a day,
// month and year in another order or with "-" or "." between them) is meant to hold a
// coefficient, whatever form its date takes.
bool ComecaComoDataJAMInd(const std::string& prLinha) {
    size_t i = 0;
    while (i < prLinha.size() && (prLinha[i] == ' ' || prLinha[i] == '\t')) ++i;
    auto digitos = [&]() {
        size_t n = 0;
        while (i < prLinha.size() && prLinha[i] >= '0' && prLinha[i] <= '9') ++i, ++n;
        return n;
    };
    const size_t d1 = digitos();
    if (d1 < 1 || d1 > 4 || i >= prLinha.size()) return false;
    const char sep = prLinha[i];
    if (sep != '/' && sep != '-' && sep != '.') return false;
    if (sep == '/' && d1 <= 2) return true;
    ++i;
    const size_t d2 = digitos();
    // A second equal separator is required, so a plain number such as 12.50 is not taken for a
    // date, while 2024-03-15 is.
    return d2 >= 1 && d2 <= 2 && i < prLinha.size() && prLinha[i] == sep;
}

}  // namespace

ELinhaIndiceIlegivel::ELinhaIndiceIlegivel(size_t prIndice, std::string prMotivo)
    : EConvertError(std::move(prMotivo)), Indice(prIndice) {}

// A comma is refused, so callers replace it first. A sign is accepted only as the first character,
// and at least one digit is needed.
bool ValorIndiceValido(const std::string& prValor) {
    const std::string s = Trim(prValor);
    bool digito = false, ponto = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9') digito = true;
        else if (c == '.' && !ponto) ponto = true;
        else if ((c == '-' || c == '+') && i == 0) continue;
        else return false;
    }
    return digito;
}

std::vector<TValorIndiceLido> LeLinhasJAMIndices(const std::vector<std::string>& prLinhas) {
    std::vector<TValorIndiceLido> r;
    for (size_t k = 0; k < prLinhas.size(); ++k) {
        const std::string& l = prLinhas[k];
        // The length is tested first, which keeps the fixed indexes and cuts inside the line.
        const bool dataNasColunas = l.size() >= 10 && l[2] == '/' && l[5] == '/' && DigitosInd(l.substr(0, 2)) &&
                                    DigitosInd(l.substr(3, 2)) && DigitosInd(l.substr(6, 4));
        const int d = dataNasColunas ? std::atoi(l.substr(0, 2).c_str()) : 0,
                  m = dataNasColunas ? std::atoi(l.substr(3, 2).c_str()) : 0,
                  a = dataNasColunas ? std::atoi(l.substr(6, 4).c_str()) : 0;
        // 31/02/2024 has the right shape but is no real day; since it begins like a date, it
        // raises instead of being skipped as a header.
        if (!dataNasColunas || !IsValidDate(a, m, d)) {
            // a header or a blank line holds no coefficient; a line that begins like a date does
            if (ComecaComoDataJAMInd(l))
                throw ELinhaIndiceIlegivel(k, "a data não está na forma DD/MM/AAAA nas colunas 1 a 10, ou não existe");
            continue;
        }
        // A line that stops before column 12 gives an empty coefficient, which ValorIndiceValido
        // refuses, so valor[0] below has a character to read.
        const std::string coef = Trim(l.size() >= 12 ? l.substr(11, 8) : std::string());
        std::string valor = StringReplace(coef, ",", ".", rfReplaceAll);
        if (!ValorIndiceValido(valor)) throw ELinhaIndiceIlegivel(k, "'" + coef + "' não é um coeficiente válido");
        // A coefficient is a factor of interest: never below zero.
        if (valor[0] == '-') throw ELinhaIndiceIlegivel(k, "o coeficiente " + coef + " é negativo");
        // A digit or a sign next to the coefficient's columns (12-19: in column 11, or a digit
        // after 19) means the coefficient does not stand where it should: read from its columns
        // it would lose or gain a digit, or its sign.
        for (size_t i = 10; i < l.size(); ++i)
            if ((i == 10 && (l[i] == '-' || l[i] == '+' || l[i] == ',')) ||
                ((i == 10 || i >= 19) && l[i] >= '0' && l[i] <= '9'))
                throw ELinhaIndiceIlegivel(k, "o coeficiente da linha não está nas colunas 12 a 19");
        // The day is dropped: 15/03/2024 gives reference 202403. Two lines of one month give two
        // entries.
        r.push_back({a * 100 + m, valor});
    }
    return r;
}

// The file is walked from its last line up, and each value is a factor less the one treated before
// it. Take months 202405, 202404, 202403 and 202402, from the last line up, with factors 1, 2,
// 2.01 and 2.02: the third gives 0.01 for 202405 and the fourth 0.01 for 202404. The result
// follows the walk, so it runs against the order of the file.
std::vector<TValorIndiceLido> LeLinhasSelicIndices(std::vector<std::string> prLinhas,
                                                  const std::function<bool(int)>& prExiste) {
    // month 13 is dropped; the running month starts at the file's last line. l holds the indices
    // of the lines walked, so that an error names the line of the file it comes from.
    std::string wAnoMes;
    size_t wLinhaAnoMes = 0;   // the line wAnoMes was taken from
    std::vector<size_t> l;
    for (size_t i = 0; i < prLinhas.size(); ++i) {
        if (Trim(prLinhas[i]).empty()) continue;
        // The month is taken before the test for 13, so the last line that is not blank sets the
        // starting month whatever it is.
        wAnoMes = ColunasInd(prLinhas, i, 17, 22, "o ano e mês");
        wLinhaAnoMes = i;
        if (wAnoMes.substr(4, 2) != "13") l.push_back(i);
    }
    std::vector<TValorIndiceLido> r;
    std::set<int> planejadas;
    std::string wFloatStringAux;
    size_t wLinhaFatorAux = 0;   // the line of wFloatStringAux
    for (size_t k = l.size(); k-- > 0;) {
        const size_t i = l[k];
        // Only type 21 is computed, but lines of other types remain in l and can still supply a
        // month through l[k + 1].
        const std::string tipo = ColunasInd(prLinhas, i, 1, 2, "o tipo");
        if (tipo == "22") continue;
        if (tipo != "21") continue;
        const std::string fator =
            ColunasInd(prLinhas, i, 23, 27, "o fator") + "," + ColunasInd(prLinhas, i, 28, 35, "o fator");
        // A factor of one restarts the running month at its own line and gives no value.
        if (fator == "00001,00000000") {
            wAnoMes = ColunasInd(prLinhas, i, 17, 22, "o ano e mês");
            wLinhaAnoMes = i;
            continue;
        }
        // A factor of two becomes the base of the next difference; the running month stays as it
        // is.
        if (fator == "00002,00000000") {
            wFloatStringAux = fator;
            wLinhaFatorAux = i;
            continue;
        }
        if (wFloatStringAux.empty())
            throw ELinhaIndiceIlegivel(i, "o fator " + fator + " não é seguido, no arquivo, do fator 00002,00000000 de que "
                                          "o cálculo parte");
        if (k + 1 >= l.size())
            throw ELinhaIndiceIlegivel(i, "o fator " + fator + " está na última linha, sem a linha seguinte, que dá o mês "
                                          "do índice");
        // The difference is taken in whole units of 1e-8, so it is exact: 201000000 - 200000000 =
        // 1000000, written "0.01".
        const int64_t valor = FatorInd(fator, i) - FatorInd(wFloatStringAux, wLinhaFatorAux);
        // The base moves on even when the value is not stored below, so the next difference is
        // still between neighbouring factors.
        wFloatStringAux = fator;
        wLinhaFatorAux = i;
        if (!DigitosInd(Trim(wAnoMes)))
            throw ELinhaIndiceIlegivel(wLinhaAnoMes, "o ano e mês " + wAnoMes + " (colunas 17 a 22) não é um número");
        const int ref = std::atoi(wAnoMes.c_str());
        // A month already stored is skipped; when a month comes up twice in the walk, the first
        // value found is kept.
        if (!prExiste(ref) && planejadas.insert(ref).second)
            r.push_back({ref, TextoFatorInd(valor)});
        // The month for the next factor up comes from the line after this one, and must be set
        // only after ref has used the old one.
        wAnoMes = ColunasInd(prLinhas, l[k + 1], 17, 22, "o ano e mês");
        wLinhaAnoMes = l[k + 1];
    }
    return r;
}

}  // namespace ondrel
