/*
 * Reads consigned-loan records from a JSON text or from the rows of a spreadsheet or CSV file,
 * both into TRecDadosArquivo objects attached to the entries of prInformacoes.
 * LePlanilhaConsignado only obtains the lines and hands them to LeLinhasPlanilhaConsignado, while
 * LeJSONConsignado takes the text itself. Both readers share the small converters for integers,
 * periods, dates and amounts, but the sheet reader uses strict variants for some fields where the
 * JSON reader settles for 0. Reading stops at the first bad record, and the entries added before
 * it stay in the list, so the result must be checked before they are used. Registration numbers
 * are stored as read; padding them is the separate step of PadronizaRegistroConsignado.
 */
#include "imports/uLeitoresConsignado.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uConversaoXLSXtoCSV.h"

namespace ondrel {

namespace {

using json = nlohmann::json;


// The 27 column names in the order in which the sheet reader indexes its fields, from f[0] to
// f[26], so a change of order here needs the same change there. The blank before dataAdmissao does
// not matter, because both sides of the comparison are trimmed.
const char* const kCabecalhoConsignado =
    "ifConcessora.codigo;ifConcessora.descricao;contrato;cpf;matricula;inscricaoEmpregador.codigo;"
    "inscricaoEmpregador.descricao;numeroInscricaoEmpregador;nomeTrabalhador;nomeEmpregador;dataInicioContrato;"
    "dataFimContrato;competenciaInicioDesconto;competenciaFimDesconto;totalParcelas;valorParcela;valorEmprestimo;"
    "valorLiberado;qtdPagamentos;qtdEscrituracoes;categoriaTrabalhador.codigo;categoriaTrabalhador.descricao;"
    "competencia;inscricaoEstabelecimento.codigo;inscricaoEstabelecimento.descricao;numeroInscricaoEstabelecimento;"
    " dataAdmissao";

// An empty text counts as not numeric, and the callers rely on it to refuse a missing integer part
// or a blank registration number.
bool SoDigitosCons(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Never shortens: a text already n long or longer comes back whole, and the test also keeps n -
// s.size() from wrapping round.
std::string PadEsquerdaCons(const std::string& s, size_t n) { return s.size() >= n ? s : std::string(n - s.size(), '0') + s; }

// A value read wrong: the record, the field and the text.
class ELeituraConsignado : public Exception {
public:
    using Exception::Exception;
    std::string ClassName() const override { return "ELeituraConsignado"; }
};

// The lenient reading, for fields where a blank or a text such as "abc" may pass as 0 instead of
// stopping the import.
int InteiroOuZeroCons(const std::string& s) {
    int v = 0;
    return TryStrToInt(Trim(s), v) ? v : 0;
}

int InteiroEstritoCons(const std::string& s) { return StrToInt(Trim(s)); }   // raises EConvertError

// "MM/AAAA" -> YYYYMM (the four characters after "/" and those before it); strict.
int CompetenciaEstritaCons(const std::string& prTexto) {
    const std::string s = Trim(prTexto);
    const size_t b = s.find('/');
    if (b == std::string::npos) return InteiroEstritoCons(s);
    // "07/2024" is cut at the slash into "2024" and "07", and joined as "202407" before the
    // conversion, which gives 202407. A text without a slash is taken as already being in that
    // form.
    return InteiroEstritoCons(s.substr(b + 1, 4) + s.substr(0, b));
}

// "MM/AAAA" -> YYYYMM, else the integer (0 when not a number).
int CompetenciaLivreCons(const std::string& prTexto) {
    const std::string s = Trim(prTexto);
    const size_t b = s.find('/');
    if (b == std::string::npos) return InteiroOuZeroCons(s);
    // The same cut as in the strict version, but a text that does not convert gives 0 and raises
    // nothing.
    return InteiroOuZeroCons(s.substr(b + 1, 4) + s.substr(0, b));
}

// dd/mm/yyyy (or ddmmyyyy when prSemBarra); empty is 0; false for anything else.
bool DataCons(const std::string& prTexto, bool prSemBarra, TDateTime& prData) {
    std::string s = Trim(prTexto);
    // A blank date is valid and gives 0, so a caller cannot tell it from a failure by the date,
    // only by the result.
    if (s.empty()) {
        prData = 0;
        return true;
    }
    // "01072024" becomes "01/07/2024", so that the one shape test below serves both forms.
    if (prSemBarra && s.find('/') == std::string::npos && s.size() == 8 && SoDigitosCons(s))
        s = s.substr(0, 2) + "/" + s.substr(2, 2) + "/" + s.substr(4);
    // The shape is tested before the conversion so that shorter forms such as "1/7/24" are refused
    // whatever TryStrToDate would accept.
    if (s.size() != 10 || s[2] != '/' || s[5] != '/') return false;
    return TryStrToDate(s, prData);
}

}  // namespace

// Restores the leading zeros that a number loses when it was stored as one: 1234567890 becomes
// "01234567890". The employer's number is padded by its type: with code 1, up to 8 digits go to 8
// and 9 to 14 digits go to 14; with the description CPF, to 11. Longer numbers stay as they are,
// and an empty CPF becomes eleven zeros.
void PadronizaRegistroConsignado(TRecDadosArquivo& r) {
    if (r.CPF.size() < 11) r.CPF = PadEsquerdaCons(r.CPF, 11);
    if (r.EmpregadorTipoInscricaoCodigo == 1) {
        if (r.EmpregadorInscricao.size() <= 8) r.EmpregadorInscricao = PadEsquerdaCons(r.EmpregadorInscricao, 8);
        else if (r.EmpregadorInscricao.size() <= 14) r.EmpregadorInscricao = PadEsquerdaCons(r.EmpregadorInscricao, 14);
    } else if (UpperCase(Trim(r.EmpregadorTipoInscricaoDescricao)) == "CPF" && r.EmpregadorInscricao.size() < 11) {
        r.EmpregadorInscricao = PadEsquerdaCons(r.EmpregadorInscricao, 11);
    }
}

// Here no type is known, so the length alone decides: up to 8 digits are padded to 8, 9 to 11 to
// 11, and 12 to 14 to 14. Nine digits therefore end as 11 here, but as 14 in a record whose type
// code is 1. Blank, non-numeric or longer texts give an empty string.
std::string EmpregadorConsultaConsignado(const std::string& prNumero) {
    const std::string s = Trim(prNumero);
    if (!SoDigitosCons(s) || s.size() > 14) return "";
    if (s.size() <= 8) return PadEsquerdaCons(s, 8);
    if (s.size() <= 11) return PadEsquerdaCons(s, 11);
    return PadEsquerdaCons(s, 14);
}

// Takes YYYYMM only, with years 2000 to 2099: "202407" passes, "202413" fails on its month. The
// digit test comes first because atoi would quietly accept a text such as "2024 7".
bool CompetenciaValidaConsignado(const std::string& prRef) {
    if (prRef.size() != 6 || !SoDigitosCons(prRef)) return false;
    const int ano = std::atoi(prRef.substr(0, 4).c_str()), mes = std::atoi(prRef.substr(4).c_str());
    return ano >= 2000 && ano <= 2099 && mes >= 1 && mes <= 12;
}


// Each dump() adds the quotes and escapes what the text holds, so a message with quotes or line
// breaks still gives valid JSON; it throws when the text is not valid UTF-8. LeJSONConsignado
// reads this form back as an error answer and collects its "mensagem".
std::string RespostaErroCreditoTrabalhador(const std::string& prCodigo, const std::string& prMensagem) {
    // the exact spacing of the service's own answer
    return "{\"erros\": [{\"codigo\": " + json(prCodigo).dump() + ",\"mensagem\": " + json(prMensagem).dump() + "}]}";
}

// Converts an amount written with either decimal sign into the raw value of Currency, which counts
// ten-thousandths. "1.234,56" splits into "1234" and "56", giving 1234 * 10000 + 5600 = 12345600.
// Blank is 0. On false, prValor keeps the value it had.
bool LeValorConsignado(const std::string& prTexto, Currency& prValor) {
    std::string s = Trim(prTexto);
    if (s.empty()) {
        prValor = Currency(0);
        return true;
    }
    bool neg = false;
    // The sign is taken off first, since the digit tests below refuse it; a sign with nothing
    // after it fails there too.
    if (s[0] == '-' || s[0] == '+') {
        neg = s[0] == '-';
        s.erase(0, 1);
    }
    const size_t pv = s.rfind(','), pp = s.rfind('.');
    char dec = 0, mil = 0;
    // With both signs present, the last one is the decimal sign and the other separates thousands,
    // so "1,234.56" and "1.234,56" give the same amount.
    if (pv != std::string::npos && pp != std::string::npos) {
        dec = pv > pp ? ',' : '.';
        mil = pv > pp ? '.' : ',';
    } else if (pv != std::string::npos) {
        // Several commas without a dot are refused, while several dots count as thousands. A
        // single dot or comma is always decimal: "1.234" is one and 234 thousandths, not 1234.
        if (s.find(',') != pv) return false;
        dec = ',';
    } else if (pp != std::string::npos) {
        if (s.find('.') != pp) mil = '.';   // "1.234.567": thousands only
        else dec = '.';
    }
    std::string inteira = s, frac;
    if (dec) {
        const size_t p = s.rfind(dec);
        inteira = s.substr(0, p);
        frac = s.substr(p + 1);
        // A decimal sign needs digits after it, so "12," is refused.
        if (frac.empty() || !SoDigitosCons(frac)) return false;
    }
    if (mil) {
        // groups of three after the first
        std::string limpa;
        size_t grupo = 0;
        bool primeiro = true;
        for (size_t i = 0; i < inteira.size(); ++i) {
            if (inteira[i] == mil) {
                // The first group may have one to three digits and the following ones exactly
                // three. "12.34,5" is refused by the test after the loop, which checks the last
                // group.
                if ((primeiro && (grupo == 0 || grupo > 3)) || (!primeiro && grupo != 3)) return false;
                primeiro = false;
                grupo = 0;
            } else {
                limpa += inteira[i];
                ++grupo;
            }
        }
        if (!primeiro && grupo != 3) return false;
        inteira = limpa;
    }
    // Fourteen digits times 10000 still fit in 64 bits. This also refuses an empty integer part
    // such as ",50", and the exponent form that a JSON number may take.
    if (!SoDigitosCons(inteira) || inteira.size() > 14) return false;
    int64_t v = std::stoll(inteira);
    int64_t f = 0;
    // Missing decimals count as zeros, so "5" gives 5000 ten-thousandths.
    for (size_t k = 0; k < 4; ++k) f = f * 10 + (k < frac.size() ? frac[k] - '0' : 0);
    // The fifth decimal rounds half up before the sign is applied, so negative amounts round away
    // from zero. A carry needs no special care: "0,99995" gives f = 10000, which adds up to
    // exactly 1.
    if (frac.size() > 4 && frac[4] >= '5') ++f;
    const int64_t bruto = v * 10000 + f;
    prValor = Currency::FromRaw(neg ? -bruto : bruto);
    return true;
}

// ------------------------------------------------------------------ JSON reader

bool LeJSONConsignado(const std::string& prTexto, TStringList* prInformacoes, TStringList* prMensagens) {
    // Parsing without exceptions gives a discarded value for malformed text. That, or a document
    // that is neither array nor object, raises EConvertError. An object is taken as an error
    // answer: its messages go to prMensagens and the result is false, even when there are none. An
    // array holds the records, and an empty one succeeds.
    json doc = json::parse(prTexto, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        if (doc.is_discarded() || !doc.is_object()) throw EConvertError("Arquivo de JSON inválido para importação!");
        const json& erros = doc.contains("erros") ? doc["erros"] : json();
        if (erros.is_array())
            for (const json& e : erros) {
                if (!e.is_object() || !e.contains("mensagem")) continue;
                const json& m = e["mensagem"];
                // A message that is not a string is kept as its JSON text, so it is not lost.
                prMensagens->Add(m.is_string() ? m.get<std::string>() : m.dump());
            }
        return false;
    }
    for (const json& el : doc) {
        // The record belongs to this pointer until it is complete, so a failure halfway frees it
        // and adds no entry to the list.
        auto rec = std::make_unique<TRecDadosArquivo>();
        // Each reader below sets this key before it looks at the value, so that the catch blocks
        // can name the field that failed.
        std::string chave;
        try {
            if (!el.is_object()) throw ELeituraConsignado("");
            // a text value: strings as they are, numbers by their JSON text, null or absent empty
            const auto texto = [&](const std::string& k) -> std::string {
                chave = k;
                auto it = el.find(k);
                if (it == el.end() || it->is_null()) return "";
                if (it->is_string()) return it->get<std::string>();
                if (it->is_number()) return it->dump();
                // Booleans, arrays and objects are refused. The empty message makes the catch
                // block build the general text with the field's key.
                throw ELeituraConsignado("");
            };
            // a group read nested or from its flat keys
            const auto codigo = [&](const std::string& g) -> int {
                chave = g + ".codigo";
                auto it = el.find(g);
                const json* v = nullptr;
                // When the group is an object only its inner key is looked at; the flat key
                // "ifConcessora.codigo" counts only when it is not.
                if (it != el.end() && it->is_object()) {
                    auto c = it->find("codigo");
                    if (c != it->end()) v = &*c;
                } else {
                    auto c = el.find(g + ".codigo");
                    if (c != el.end()) v = &*c;
                }
                // An absent or null code is 0, as is a string that is no number; a fraction or a
                // boolean refuses the record.
                if (!v || v->is_null()) return 0;
                if (v->is_number_integer()) return v->get<int>();
                if (v->is_string()) return InteiroOuZeroCons(v->get<std::string>());
                throw ELeituraConsignado("");
            };
            const auto descricao = [&](const std::string& g) -> std::string {
                chave = g + ".descricao";
                auto it = el.find(g);
                const json* v = nullptr;
                if (it != el.end() && it->is_object()) {
                    auto c = it->find("descricao");
                    if (c != it->end()) v = &*c;
                } else {
                    auto c = el.find(g + ".descricao");
                    if (c != el.end()) v = &*c;
                }
                if (!v || v->is_null()) return "";
                if (v->is_string()) return v->get<std::string>();
                throw ELeituraConsignado("");
            };
            const auto valor = [&](const std::string& k) -> Currency {
                chave = k;
                auto it = el.find(k);
                Currency c(0);
                if (it == el.end() || it->is_null()) return c;
                if (it->is_number()) {
                    // A JSON number goes through its text, so that it gets the same rounding and
                    // limits as an amount written as a string.
                    if (!LeValorConsignado(it->dump(), c)) throw ELeituraConsignado("");
                    return c;
                }
                // Unlike the other failures, this one carries its own message with the record's
                // position and the text as read. The position is Count() + 1 because the record is
                // not in the list yet.
                if (!it->is_string() || !LeValorConsignado(it->get<std::string>(), c))
                    throw ELeituraConsignado("Registro " + IntToStr(prInformacoes->Count() + 1) + ": valor inválido no campo " +
                                             k + ": " + (it->is_string() ? it->get<std::string>() : it->dump()));
                return c;
            };
            const auto data = [&](const std::string& k) -> TDateTime {
                const std::string s = texto(k);
                TDateTime d;
                // Dates in JSON may also come as eight digits without slashes; the sheet reader
                // does not allow that.
                if (!DataCons(s, true, d)) throw ELeituraConsignado("");
                return d;
            };
            TRecDadosArquivo& r = *rec;
            r.BancoCodigo = codigo("ifConcessora");
            r.BancoDescricao = descricao("ifConcessora");
            r.Contrato = texto("contrato");
            r.CPF = texto("cpf");
            r.Matricula = texto("matricula");
            r.EmpregadorTipoInscricaoCodigo = codigo("inscricaoEmpregador");
            r.EmpregadorTipoInscricaoDescricao = descricao("inscricaoEmpregador");
            r.EmpregadorInscricao = texto("numeroInscricaoEmpregador");
            r.TrabalhadorNome = texto("nomeTrabalhador");
            r.EmpregadorNome = texto("nomeEmpregador");
            r.DataInicio = data("dataInicioContrato");
            r.DataFim = data("dataFimContrato");
            r.CompetenciaInicio = CompetenciaLivreCons(texto("competenciaInicioDesconto"));
            r.CompetenciaFim = CompetenciaLivreCons(texto("competenciaFimDesconto"));
            r.TotalParcelas = InteiroOuZeroCons(texto("totalParcelas"));
            r.ValorParcela = valor("valorParcela");
            r.ValorEmprestimo = valor("valorEmprestimo");
            r.ValorLiberado = valor("valorLiberado");
            r.QtdPagamentos = InteiroOuZeroCons(texto("qtdPagamentos"));
            r.QtdEscrituracoes = InteiroOuZeroCons(texto("qtdEscrituracoes"));
            r.CategoriaTrabalhadorCodigo = codigo("categoriaTrabalhador");
            r.CategoriaTrabalhadorDescricao = descricao("categoriaTrabalhador");
            r.Competencia = CompetenciaLivreCons(texto("competencia"));
            r.InscricaoEstabelecimentoCodigo = codigo("inscricaoEstabelecimento");
            r.InscricaoEstabelecimentoDescricao = descricao("inscricaoEstabelecimento");
            r.NumeroInscricaoEstabelecimento = texto("numeroInscricaoEstabelecimento");
            r.DataAdmissao = data("dataAdmissao");
            r.Json = true;
        } catch (const ELeituraConsignado& e) {
            prMensagens->Add(!e.Message.empty() ? e.Message
                                                : "Arquivo de JSON inválido para importação! Verifique o campo: " + chave);
            return false;
        } catch (const std::exception&) {
            prMensagens->Add("Arquivo de JSON inválido para importação! Verifique o campo: " + chave);
            return false;
        }
        // The establishment's number identifies the entry, and the employer's stands in when it is
        // empty. The sequence number after ";" keeps entries with the same registration number
        // apart.
        const std::string num = rec->NumeroInscricaoEstabelecimento.empty() ? rec->EmpregadorInscricao
                                                                            : rec->NumeroInscricaoEstabelecimento;
        // The entry's text is built before the object is added, so Count() + 1 is the new entry's
        // own position. From release() on, the pointer is held by the list entry alone.
        prInformacoes->AddObject(num + ";" + IntToStr(prInformacoes->Count() + 1), rec.release());
    }
    return true;
}

// ------------------------------------------------------------------ spreadsheet reader

bool LeLinhasPlanilhaConsignado(const std::vector<std::string>& prLinhas, const std::string& prExtensao,
                                TStringList* prInformacoes, TStringList* prMensagens) {
    // No lines at all gives false without a message, whereas a file with only a valid header
    // succeeds and adds nothing.
    if (prLinhas.empty()) return false;
    // the header, its names compared without the blanks around them
    const auto normaliza = [](const std::string& l) {
        std::string r, campo;
        // The added ";" closes the last name as well, so every name ends in one and `"cpf" ;
        // matricula` becomes "cpf;matricula;".
        for (char c : l + ";") {
            if (c == '"') continue;
            if (c == ';') {
                r += Trim(campo) + ";";
                campo.clear();
            } else {
                campo += c;
            }
        }
        return r;
    };
    // The expected names only have to be contained in the line, so further columns after
    // dataAdmissao do not refuse the file.
    if (normaliza(prLinhas[0]).find(normaliza(kCabecalhoConsignado)) == std::string::npos) {
        prMensagens->Add("Arquivo " + UpperCase(prExtensao) + " inválido para importação!");
        return false;
    }
    for (size_t i = 1; i < prLinhas.size(); ++i) {
        std::string l;
        for (char c : prLinhas[i])
            if (c != '"') l += c;
        std::vector<std::string> f;
        size_t ini = 0;
        // Always yields 27 fields, so the fixed indexes below stay within f even on a short row.
        // Once the line is used up, ini stands one past its end, and the remaining fields are
        // empty instead of substr throwing.
        for (int k = 0; k < 27; ++k) {
            const size_t p = l.find(';', ini);
            if (p == std::string::npos) {
                f.push_back(ini <= l.size() ? l.substr(ini) : "");
                ini = l.size() + 1;
            } else {
                f.push_back(l.substr(ini, p - ini));
                ini = p + 1;
            }
        }
        auto* r = new TRecDadosArquivo();
        // The record enters the list before it is filled, so after a failure the unfinished one is
        // also there, unlike in the JSON reader. Count() then already includes it and is its
        // number in the messages.
        prInformacoes->AddObject(IntToStr(prInformacoes->Count() + 1), r);
        const std::string n = IntToStr(prInformacoes->Count());
        const auto data = [&](int k) {
            TDateTime d;
            // A bad date raises EConvertError, which the catch below does not take: it reaches the
            // caller as an exception. A bad amount raises ELeituraConsignado and ends as a message
            // and false.
            if (!DataCons(f[size_t(k)], false, d)) throw EConvertError("'" + f[size_t(k)] + "' não é uma data válida");
            return d;
        };
        const auto valor = [&](int k, const char* nome) {
            Currency c(0);
            if (!LeValorConsignado(f[size_t(k)], c))
                throw ELeituraConsignado("Registro " + n + ": valor inválido no campo " + nome + ": " + f[size_t(k)]);
            return c;
        };
        try {
            // The bank code, the employer's type code and the three periods are strict and raise
            // EConvertError when they are not numbers. The counts and the other codes fall back to
            // 0.
            r->BancoCodigo = InteiroEstritoCons(f[0]);
            r->BancoDescricao = f[1];
            r->Contrato = f[2];
            r->CPF = f[3];
            r->Matricula = f[4];
            r->EmpregadorTipoInscricaoCodigo = InteiroEstritoCons(f[5]);
            r->EmpregadorTipoInscricaoDescricao = f[6];
            r->EmpregadorInscricao = f[7];
            r->TrabalhadorNome = f[8];
            r->EmpregadorNome = f[9];
            r->DataInicio = data(10);
            r->DataFim = data(11);
            r->CompetenciaInicio = CompetenciaEstritaCons(f[12]);
            r->CompetenciaFim = CompetenciaEstritaCons(f[13]);
            r->TotalParcelas = InteiroOuZeroCons(f[14]);
            r->ValorParcela = valor(15, "valorParcela");
            r->ValorEmprestimo = valor(16, "valorEmprestimo");
            r->ValorLiberado = valor(17, "valorLiberado");
            r->QtdPagamentos = InteiroOuZeroCons(f[18]);
            r->QtdEscrituracoes = InteiroOuZeroCons(f[19]);
            r->CategoriaTrabalhadorCodigo = InteiroOuZeroCons(f[20]);
            r->CategoriaTrabalhadorDescricao = f[21];
            r->Competencia = CompetenciaEstritaCons(f[22]);
            r->InscricaoEstabelecimentoCodigo = InteiroOuZeroCons(f[23]);
            r->InscricaoEstabelecimentoDescricao = f[24];
            r->NumeroInscricaoEstabelecimento = f[25];
            r->DataAdmissao = data(26);
            r->Json = false;
        } catch (const ELeituraConsignado& e) {
            prMensagens->Add(e.Message);
            return false;
        }
    }
    return true;
}

bool LePlanilhaConsignado(const std::string& prArquivo, TStringList* prInformacoes, TStringList* prMensagens) {
    const std::string ext = std::filesystem::path(prArquivo).extension().string();
    std::vector<std::string> linhas;
    // The extension comes with its dot, and the comparison ignores case. Everything that is not
    // XLSX is read as text lines; the workbook is converted with ";" as separator, so both kinds
    // meet the same header test and field cutting.
    if (UpperCase(ext) == ".XLSX") {
        linhas = TConversaoXLSXtoCSV::ConverteLinhas(prArquivo, true, ';');
    } else {
        TStringList sl;
        sl.LoadFromFile(prArquivo);
        linhas = sl.ToStringArray();
    }
    return LeLinhasPlanilhaConsignado(linhas, ext, prInformacoes, prMensagens);
}

}  // namespace ondrel
