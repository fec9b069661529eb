/*
 * Checks bank files against a layout described in YAML. The constructor turns the layout into
 * record kinds with their fields and throws if the description contradicts itself, so a bad layout
 * fails before any file is read. Verifica then works in two passes: the first splits the file into
 * lines, finds each line's kind, cuts its fields and assigns groups; the second tests each field,
 * including counts and sums that look at other lines. Faults in the file come back as messages,
 * while faults in the layout or unknown names are exceptions. After construction the reader is not
 * changed, so one object can check several files.
 */
#include "bank/leitor/LeitorArquivoFixo.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <stdexcept>

#include "support/BuildPaths.h"

namespace ondrel::test {

namespace {

// An absent key reads as an empty string, which the code below takes as "not set".
std::string Str(const YAML::Node& n) { return n ? n.as<std::string>() : std::string(); }

// Serves both the fields of a record and its recognition rules. The kind of check is chosen in the
// order fixo, regex, valor, tipo; the first key present wins and the later ones are ignored.
TCampoFixo LeCampoFixo(const std::string& prNome, const YAML::Node& n) {
    TCampoFixo c;
    c.Nome = prNome;
    // Positions are counted from 1 and both ends belong to the field: [1, 3] is three characters.
    if (n["pos"]) {
        c.Inicio = n["pos"][0].as<int>();
        c.Fim = n["pos"][1].as<int>();
    }
    if (n["tamanho"]) c.Tamanho = n["tamanho"].as<int>();
    if (n["max"]) c.Maximo = n["max"].as<int>();
    if (n["vazio"]) c.Vazio = n["vazio"].as<bool>();
    if (n["valores"])
        for (const auto& v : n["valores"]) c.Valores.push_back(v.as<std::string>());
    if (n["fixo"]) {
        c.Tipo = "fixo";
        c.Valor = n["fixo"].as<std::string>();
        // The expected width comes from the positions, else from tamanho, else from the value
        // itself, which then fits by definition. At positions 4 to 7 the value must have 7 - 4 + 1
        // = 4 characters.
        if (int(c.Valor.size()) != (c.Inicio > 0 ? c.Fim - c.Inicio + 1 : c.Tamanho > 0 ? c.Tamanho : int(c.Valor.size())))
            throw std::runtime_error(prNome + ": o valor fixo não tem o tamanho do campo");
    } else if (n["regex"]) {
        c.Tipo = "regex";
        c.Valor = n["regex"].as<std::string>();
    } else if (n["valor"]) {   // recognition by a fixed value
        c.Tipo = "fixo";
        c.Valor = n["valor"].as<std::string>();
    } else {
        c.Tipo = Str(n["tipo"]);
        static const char* const tipos[] = {"digitos", "texto", "brancos", "zeros"};
        // A field with none of the four keys ends here too, with an empty type name.
        if (std::find(std::begin(tipos), std::end(tipos), c.Tipo) == std::end(tipos))
            throw std::runtime_error(prNome + ": tipo desconhecido \"" + c.Tipo + "\"");
    }
    c.Unidade = Str(n["unidade"]);
    c.Sequencia = Str(n["sequencia"]);
    c.Igual = Str(n["igual"]);
    c.IgualAbertura = Str(n["igual_abertura"]);
    // The number is an offset from the line's own number, and 0 is a useful offset, so a separate
    // flag tells it from an absent key.
    if (n["linha"]) {
        c.TemLinha = true;
        c.Linha = n["linha"].as<int>();
    }
    if (const YAML::Node conta = n["conta"]) {
        c.TemConta = true;
        // Without a list of kinds ContaRegistros stays empty, which Verifica reads as "count every
        // line of the scope".
        if (conta["registros"] && conta["registros"].IsSequence())
            for (const auto& r : conta["registros"]) c.ContaRegistros.push_back(r.as<std::string>());
        c.ContaEscopo = Str(conta["escopo"]);
        c.ContaMais = conta["mais"] ? conta["mais"].as<int>() : 0;
    }
    if (const YAML::Node soma = n["soma"])
        for (const auto& t : soma) {
            TCampoFixo::TTermo termo;
            termo.Registro = Str(t["registro"]);
            termo.Campo = Str(t["campo"]);
            termo.Escopo = Str(t["escopo"]);
            // A term is added unless the layout gives a sign; -1 subtracts it.
            termo.Sinal = t["sinal"] ? t["sinal"].as<int>() : 1;
            if (t["onde"])
                for (const auto& p : t["onde"]) termo.Onde[p.first.as<std::string>()] = p.second.as<std::string>();
            c.Soma.push_back(termo);
        }
    return c;
}

// Works on single bytes: 0x7F to 0x9F and everything below the blank are refused, so a tab or a
// stray line break inside a text field is found.
bool Imprimivel(unsigned char c) { return (c >= 0x20 && c <= 0x7E) || c >= 0xA0; }

// The characters at a field's positions of a raw line ("" when the line is too short).
std::string Trecho(const std::string& prLinha, const TCampoFixo& c) {
    if (c.Inicio < 1 || size_t(c.Fim) > prLinha.size()) return std::string();
    return prLinha.substr(size_t(c.Inicio - 1), size_t(c.Fim - c.Inicio + 1));
}

// The whole value has to match, also for a regex. An empty value passes as zeros, brancos or
// texto, since no character breaks the rule, but not as digitos.
bool CasaCampo(const std::string& v, const TCampoFixo& c) {
    if (c.Tipo == "fixo") return v == c.Valor;
    if (c.Tipo == "regex") return std::regex_match(v, std::regex(c.Valor));
    if (c.Tipo == "digitos") return !v.empty() && std::all_of(v.begin(), v.end(), [](char x) { return x >= '0' && x <= '9'; });
    if (c.Tipo == "zeros") return std::all_of(v.begin(), v.end(), [](char x) { return x == '0'; });
    if (c.Tipo == "brancos") return std::all_of(v.begin(), v.end(), [](char x) { return x == ' '; });
    // Only "texto" is left at this point, because LeCampoFixo refuses other type names.
    return std::all_of(v.begin(), v.end(), [](char x) { return Imprimivel(static_cast<unsigned char>(x)); });
}

}  // namespace

std::string CaminhoLayoutBanco(const std::string& prNome) {
    return (std::filesystem::path(ONDREL_SCRIPTS_DIR).parent_path() / "tests" / "bank" / "layouts" / prNome).string();
}

LeitorArquivoFixo::LeitorArquivoFixo(const std::string& prArquivoYaml) {
    const YAML::Node raiz = YAML::LoadFile(prArquivoYaml);
    FTamanho = raiz["tamanho"] ? raiz["tamanho"].as<int>() : 0;
    // CR LF is the rule unless the layout says LF.
    FFimDeLinha = Str(raiz["fim_de_linha"]) == "LF" ? "\n" : "\r\n";
    FUltimaSemFim = raiz["ultima_sem_fim"] && raiz["ultima_sem_fim"].as<bool>();
    FOrdem = Str(raiz["ordem"]);
    for (const auto& par : raiz["registros"]) {
        TRegistroFixo r;
        r.Nome = par.first.as<std::string>();
        // One character per kind, as Verifica joins them into a string with one character per line
        // for the order check.
        r.Sigla = Str(par.second["sigla"]).empty() ? '?' : Str(par.second["sigla"])[0];
        for (const auto& rec : par.second["reconhece"]) r.Reconhece.push_back(LeCampoFixo(r.Nome + ".reconhece", rec));
        r.Separador = Str(par.second["separador"]);
        // A kind may have its own line length; otherwise the length of the whole layout holds.
        r.Comprimento = par.second["tamanho"] ? par.second["tamanho"].as<int>() : FTamanho;
        for (const auto& campo : par.second["campos"]) r.Campos.push_back(LeCampoFixo(campo.first.as<std::string>(), campo.second));
        // CampoDe relies on this when it returns the first field for an empty field name.
        if (r.Campos.empty()) throw std::runtime_error(r.Nome + ": sem campos");
        if (!r.Separador.empty()) {
            // In a separated record a field is known by its place in the list, so positions would
            // have no meaning.
            for (const TCampoFixo& c : r.Campos)
                if (c.Inicio != 0) throw std::runtime_error(r.Nome + "." + c.Nome + ": posições num registro de campos separados");
        } else {
            if (r.Comprimento <= 0) throw std::runtime_error(r.Nome + ": sem o tamanho da linha");
            // Every position exactly once.
            std::vector<int> uso(size_t(r.Comprimento) + 1, 0);
            for (const TCampoFixo& c : r.Campos) {
                // Must come before the counting below, which uses the positions as indexes into
                // uso.
                if (c.Inicio < 1 || c.Fim > r.Comprimento || c.Fim < c.Inicio)
                    throw std::runtime_error(r.Nome + "." + c.Nome + ": fora das posições 1-" + std::to_string(r.Comprimento));
                for (int p = c.Inicio; p <= c.Fim; ++p) ++uso[size_t(p)];
            }
            // Gaps and overlaps both stop the load. Fields at 1-3 and 3-5 in a line of 6 fail at
            // position 3, used twice; with 1-3 and 4-5 it is position 6 that has no field.
            for (int p = 1; p <= r.Comprimento; ++p)
                if (uso[size_t(p)] != 1)
                    throw std::runtime_error(r.Nome + ": posição " + std::to_string(p) +
                                             (uso[size_t(p)] == 0 ? " sem campo" : " em mais de um campo"));
        }
        FRegistros.push_back(r);
    }
    // A kind without rules matches any line, which is fine only when it is the sole kind.
    for (const TRegistroFixo& r : FRegistros)
        if (r.Reconhece.empty() && FRegistros.size() > 1) throw std::runtime_error(r.Nome + ": sem regra de reconhecimento");
    if (const YAML::Node g = raiz["grupo"]) {
        for (const auto& x : g["abre"]) FGrupoAbre.push_back(x.as<std::string>());
        if (g["fecha"]) for (const auto& x : g["fecha"]) FGrupoFecha.push_back(x.as<std::string>());
        if (g["fora"]) for (const auto& x : g["fora"]) FGrupoFora.push_back(x.as<std::string>());
    }
    // Every name a count or a sum refers to exists.
    for (const TRegistroFixo& r : FRegistros)
        for (const TCampoFixo& c : r.Campos) {
            // The results are dropped: CampoDe is called because it throws on an unknown name.
            // With an empty field name it tests just the record.
            for (const std::string& n : c.ContaRegistros) CampoDe(n, "");
            for (const auto& t : c.Soma) {
                CampoDe(t.Registro.empty() ? r.Nome : t.Registro, t.Campo);
                for (const auto& [campo, _] : t.Onde) CampoDe(t.Registro.empty() ? r.Nome : t.Registro, campo);
            }
            if (!c.Igual.empty()) CampoDe(r.Nome, c.Igual);
        }
}

// The first kind whose rules all hold wins, in the order of FRegistros, so a narrow rule has to
// stand before a wider one. The pointer refers into FRegistros and is null when no kind fits.
const TRegistroFixo* LeitorArquivoFixo::RegistroDe(const std::string& prLinha) const {
    for (const TRegistroFixo& r : FRegistros) {
        bool ok = true;
        // The length test is needed because Trecho gives an empty text for a short line, and
        // CasaCampo accepts that as zeros or blanks.
        for (const TCampoFixo& c : r.Reconhece)
            if (size_t(c.Fim) > prLinha.size() || !CasaCampo(Trecho(prLinha, c), c)) ok = false;
        if (ok) return &r;
    }
    return nullptr;
}

std::string LeitorArquivoFixo::Reconhece(const std::string& prLinha) const {
    const TRegistroFixo* r = RegistroDe(prLinha);
    return r ? r->Nome : std::string();
}

const TRegistroFixo& LeitorArquivoFixo::Registro(const std::string& prNome) const {
    for (const TRegistroFixo& r : FRegistros)
        if (r.Nome == prNome) return r;
    throw std::runtime_error("registro desconhecido: " + prNome);
}

// Fills prValores in the order of r.Campos, so that one index serves both the field and its value.
// On failure it returns false with the reason in prErro, and prValores must not be used.
bool LeitorArquivoFixo::Corta(const std::string& prLinha, const TRegistroFixo& r, std::vector<std::string>& prValores,
                              std::string& prErro) {
    prValores.clear();
    if (r.Separador.empty()) {
        if (int(prLinha.size()) != r.Comprimento) {
            prErro = std::to_string(prLinha.size()) + " posições em vez de " + std::to_string(r.Comprimento);
            return false;
        }
        for (const TCampoFixo& c : r.Campos) prValores.push_back(Trecho(prLinha, c));
        return true;
    }
    // Empty parts are kept: with separator ";" the line "a;;b" gives three values, and "a;b;" also
    // three, the last one empty.
    for (size_t ini = 0;;) {
        const size_t f = prLinha.find(r.Separador, ini);
        prValores.push_back(prLinha.substr(ini, f == std::string::npos ? std::string::npos : f - ini));
        if (f == std::string::npos) break;
        ini = f + r.Separador.size();
    }
    if (prValores.size() != r.Campos.size()) {
        prErro = std::to_string(prValores.size()) + " campos em vez de " + std::to_string(r.Campos.size());
        return false;
    }
    return true;
}

// Returns a reference to the element inside FRegistros, not to a copy; callers subtract the start
// of Campos from its address to get the field's index.
const TCampoFixo& LeitorArquivoFixo::CampoDe(const std::string& prRegistro, const std::string& prCampo) const {
    for (const TRegistroFixo& r : FRegistros)
        if (r.Nome == prRegistro) {
            if (prCampo.empty()) return r.Campos.front();
            for (const TCampoFixo& c : r.Campos)
                if (c.Nome == prCampo) return c;
            throw std::runtime_error("campo desconhecido: " + prRegistro + "." + prCampo);
        }
    throw std::runtime_error("registro desconhecido: " + prRegistro);
}

// Unknown names throw, but a line that is too short or has the wrong number of parts gives an
// empty text.
std::string LeitorArquivoFixo::Campo(const std::string& prLinha, const std::string& prRegistro,
                                     const std::string& prCampo) const {
    const TRegistroFixo& r = Registro(prRegistro);
    const TCampoFixo& c = CampoDe(prRegistro, prCampo);
    if (r.Separador.empty()) return Trecho(prLinha, c);
    std::vector<std::string> v;
    std::string erro;
    if (!Corta(prLinha, r, v, erro)) return std::string();
    return v[size_t(&c - r.Campos.data())];
}

// Cents for amounts, the plain number otherwise.
long long LeitorArquivoFixo::Numero(const std::string& prTexto, const std::string& prUnidade, bool& prOk) {
    static const std::regex digitos(R"( *(-?\d+) *)");
    // At most two decimals after a comma and no thousands separator: "1.000,00" is not accepted.
    static const std::regex reais(R"( *(-?)(\d+)(?:,(\d{1,2}))? *)");
    std::smatch m;
    prOk = true;
    if (prUnidade == "reais") {
        // A blank amount counts as zero and is valid, whereas a blank plain number fails.
        if (prTexto.find_first_not_of(' ') == std::string::npos) return 0;
        if (!std::regex_match(prTexto, m, reais)) return prOk = false, 0;
        std::string dec = m[3].str();
        // Filled on the right, so "12,5" becomes 12 * 100 + 50 = 1250 cents and "100" becomes
        // 10000.
        dec.resize(2, '0');
        const long long v = std::stoll(m[2].str()) * 100 + std::stoll(dec);
        // The sign is applied last because "-0,50" has no negative whole part to carry it; this
        // way it gives -50.
        return m[1].str().empty() ? v : -v;
    }
    if (!std::regex_match(prTexto, m, digitos)) return prOk = false, 0;
    return std::stoll(m[1].str());
}

// An empty result means that the file follows the layout. Checking goes on after an error, so one
// run reports as much as it can.
std::vector<std::string> LeitorArquivoFixo::Verifica(const std::string& prConteudo) const {
    std::vector<std::string> erros;
    // Lines and their endings.
    std::vector<std::string> linhas;
    size_t i = 0;
    while (i < prConteudo.size()) {
        const size_t f = prConteudo.find(FFimDeLinha, i);
        if (f == std::string::npos) {
            // A missing end is an error only if the layout wants one on the last line; the
            // opposite case, an end that should not be there, is caught below.
            if (!FUltimaSemFim)
                erros.push_back("linha " + std::to_string(linhas.size() + 1) + ": sem o fim de linha do layout");
            linhas.push_back(prConteudo.substr(i));
            break;
        }
        linhas.push_back(prConteudo.substr(i, f - i));
        i = f + FFimDeLinha.size();
        if (FUltimaSemFim && i == prConteudo.size()) erros.push_back("fim de linha depois da última linha");
    }
    if (linhas.empty()) return {"arquivo vazio"};

    // Kinds and groups.
    std::vector<const TRegistroFixo*> tipos(linhas.size(), nullptr);
    std::vector<std::vector<std::string>> valores(linhas.size());   // each line's fields
    std::vector<int> grupo(linhas.size(), -1);
    std::vector<size_t> abertura;   // the opening line of each group
    std::string siglas;
    int grupoAtual = -1, nGrupos = 0;
    auto em = [](const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); };
    for (size_t n = 0; n < linhas.size(); ++n) {
        const std::string& l = linhas[n];
        const std::string pre = "linha " + std::to_string(n + 1) + ": ";
        const TRegistroFixo* r = RegistroDe(l);
        std::string erro = "registro não reconhecido";
        // A wrong length is reported in place of the general message, as it usually tells more
        // about why no kind fitted.
        if (!r && FTamanho > 0 && int(l.size()) != FTamanho)
            erro = std::to_string(l.size()) + " posições em vez de " + std::to_string(FTamanho);
        // A line that fails here keeps a null kind and group -1, and the later passes skip its
        // fields. The current group stays open, so the lines after it still belong to it.
        if (!r || !Corta(l, *r, valores[n], erro)) {
            erros.push_back(pre + erro);
            siglas += '?';
            continue;
        }
        tipos[n] = r;
        siglas += tipos[n]->Sigla;
        const std::string& nome = tipos[n]->Nome;
        // An opening line starts a new group even if the previous one was not closed. Group
        // numbers index abertura.
        if (em(FGrupoAbre, nome)) {
            grupoAtual = nGrupos++;
            abertura.push_back(n);
        }
        else if (em(FGrupoFora, nome)) grupoAtual = -1;
        // Stored before the closing test, so that the closing line is itself part of its group.
        grupo[n] = grupoAtual;
        if (em(FGrupoFecha, nome)) grupoAtual = -1;
    }
    // The pattern must cover the whole file: with siglas H, D and T, a file of four lines may read
    // "HDDT" and fit "HD+T". Unrecognised lines stand as '?'.
    if (!FOrdem.empty() && !std::regex_match(siglas, std::regex(FOrdem)))
        erros.push_back("ordem dos registros \"" + siglas + "\" fora do layout " + FOrdem);

    // The lines of a scope around line n.
    auto noEscopo = [&](size_t n, size_t k, const std::string& escopo) {
        // Any scope other than "linha" and "grupo" means the whole file. A line outside a group
        // has no lines in its "grupo" scope, so a count there is just ContaMais and a sum is 0.
        if (escopo == "linha") return k == n;
        if (escopo == "grupo") return grupo[n] >= 0 && grupo[k] == grupo[n];
        return true;
    };
    std::map<std::string, int> seqGrupo;   // "group/field" -> last value
    for (size_t n = 0; n < linhas.size(); ++n) {
        if (!tipos[n]) continue;
        const std::string& l = linhas[n];
        const TRegistroFixo& r = *tipos[n];
        const std::string pre = "linha " + std::to_string(n + 1) + " (" + r.Nome + "): ";
        for (size_t ic = 0; ic < r.Campos.size(); ++ic) {
            const TCampoFixo& c = r.Campos[ic];
            const std::string& v = valores[n][ic];
            const std::string pc = pre + c.Nome + " \"" + v + "\"";
            if (!c.Valores.empty() && std::find(c.Valores.begin(), c.Valores.end(), v) == c.Valores.end())
                erros.push_back(pc + " fora da tabela de códigos");
            // Only separated records can have an empty value here. If it is allowed, the remaining
            // checks do not apply to it.
            if (!r.Separador.empty() && v.empty()) {
                if (!c.Vazio) erros.push_back(pc + " vazio");
                continue;
            }
            // A value of the wrong type is reported once and skips the numeric checks, which would
            // only repeat the error.
            if (!CasaCampo(v, c)) {
                erros.push_back(pc + " fora do tipo " + c.Tipo + (c.Valor.empty() ? "" : " " + c.Valor));
                continue;
            }
            if (c.Tamanho > 0 && int(v.size()) != c.Tamanho)
                erros.push_back(pc + " com " + std::to_string(v.size()) + " caracteres em vez de " + std::to_string(c.Tamanho));
            if (c.Maximo > 0 && int(v.size()) > c.Maximo)
                erros.push_back(pc + " com mais de " + std::to_string(c.Maximo) + " caracteres");
            bool ok = true;
            // Compared as text, so "01" and "1" differ.
            if (!c.Igual.empty() && v != Campo(l, r.Nome, c.Igual)) erros.push_back(pc + " difere de " + c.Igual);
            if (!c.IgualAbertura.empty() && grupo[n] >= 0) {
                const size_t a = abertura[size_t(grupo[n])];
                if (tipos[a] && v != Campo(linhas[a], tipos[a]->Nome, c.IgualAbertura))
                    erros.push_back(pc + " difere de " + c.IgualAbertura + " da linha " + std::to_string(a + 1));
            }
            if (c.TemLinha) {
                const long long num = Numero(v, "", ok);
                // n starts at 0, so with Linha = -1 the third line (n = 2) must carry 2.
                if (!ok || num != (long long)(n + 1) + c.Linha)
                    erros.push_back(pc + ": o número da linha seria " + std::to_string((long long)(n + 1) + c.Linha));
            }
            if (c.Sequencia == "grupo" || c.Sequencia == "arquivo") {
                // shared by the kinds of a group (of the file)
                const std::string chave = (c.Sequencia == "arquivo" ? std::string("arquivo") : std::to_string(grupo[n])) + "/" + c.Nome;
                const long long num = Numero(v, "", ok);
                // A new key starts at 0, so the first number expected is 1. The counter follows
                // the expected value, not the one read: 1, 2, 9, 4 reports only the 9.
                const int esperado = seqGrupo[chave] + 1;
                seqGrupo[chave] = esperado;
                if (!ok || num != esperado) erros.push_back(pc + ": a sequência seria " + std::to_string(esperado));
            }
            if (c.TemConta) {
                // The line that holds the count is included when its kind is listed or when no
                // kinds are listed.
                long long qtd = c.ContaMais;
                for (size_t k = 0; k < linhas.size(); ++k)
                    if (noEscopo(n, k, c.ContaEscopo) &&
                        (c.ContaRegistros.empty() || (tipos[k] && em(c.ContaRegistros, tipos[k]->Nome))))
                        ++qtd;
                const long long num = Numero(v, "", ok);
                if (!ok || num != qtd) erros.push_back(pc + ": a contagem seria " + std::to_string(qtd));
            }
            if (!c.Soma.empty()) {
                long long soma = 0;
                bool okSoma = true;
                for (const auto& t : c.Soma) {
                    const std::string reg = t.Registro.empty() ? r.Nome : t.Registro;
                    const TCampoFixo& alvo = CampoDe(reg, t.Campo);
                    for (size_t k = 0; k < linhas.size(); ++k) {
                        if (!tipos[k] || tipos[k]->Nome != reg || !noEscopo(n, k, t.Escopo)) continue;
                        bool filtro = true;
                        for (const auto& [campo, valor] : t.Onde)
                            if (valores[k][size_t(&CampoDe(reg, campo) - tipos[k]->Campos.data())] != valor) filtro = false;
                        if (!filtro) continue;
                        bool okk = true;
                        // Each term is read in the unit of its own field. "10,50" in reais gives
                        // 1050, which matches a total of plain digits "0001050" that holds cents.
                        soma += t.Sinal * Numero(valores[k][size_t(&alvo - tipos[k]->Campos.data())], alvo.Unidade, okk);
                        okSoma = okSoma && okk;
                    }
                }
                const long long num = Numero(v, c.Unidade, ok);
                // An unreadable term also fails the sum, even if the remaining terms happen to
                // reach the total.
                if (!okSoma || !ok || num != soma) erros.push_back(pc + ": a soma seria " + std::to_string(soma));
            }
        }
    }
    return erros;
}

}  // namespace ondrel::test
