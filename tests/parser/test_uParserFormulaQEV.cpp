#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <new>
#include <stdexcept>

#include "framework/SysUtils.h"
#include "parser/uParserFormulaQEV.h"

using namespace ondrel;

namespace {

Variant Avalia(TParserFormulaQEV& P, const std::string& Formula) {
    return P.Execute(Formula, 1, "202402", "01/02/2024", "29/02/2024", 6, "", nullptr);
}

struct TCaso {
    const char* Formula;
    TVarType Tipo;
    const char* Texto;   // the result as the runtime writes it (pt-BR)
};

// Answers v(x) with x itself: a literal wrapped in it is no longer a constant, so the same case
// runs through the evaluator instead of being folded at compilation. Answers k0, k1 ... with the
// values set in Valores, through GetValue or, when built with slots, through slots.
class TParserIdentidade : public TParserFormulaQEV {
public:
    explicit TParserIdentidade(TComponent* AOwner, bool ASlots = false) : TParserFormulaQEV(AOwner), FSlots(ASlots) {}
    std::vector<Variant> Valores;
    std::vector<std::string> Textos;   // the texts of Valores, which a slot lends

    void Define(const std::vector<Variant>& AValores) {
        Valores = AValores;
        Textos.clear();
        for (const Variant& v : Valores) Textos.push_back(v.VarType() == varUString ? v.AsString() : "");
    }
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        if (Cmp(Identifer, "v")) {
            Value = Args[0];
            return true;
        }
        int k = Indice(Identifer);
        if (k < 0) return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        Value = Valores[size_t(k)];
        return true;
    }
    int ResolveSlot(const TParserIdent& Identifer) override { return FSlots ? Indice(Identifer) : -1; }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override {
        const Variant& v = Valores[size_t(Slot)];
        switch (v.VarType()) {
            case varBoolean: return v.AsBoolean();
            case varInteger: return v.AsInteger();
            case varInt64: return v.AsInt64();
            case varCurrency: return v.AsCurrency();
            case varDouble: return v.AsDouble();
            case varDate: return v.AsDateTime();
            case varUString: return std::string_view(Textos[size_t(Slot)]);
            default: return TValorFormula::Nulo();
        }
    }

private:
    bool FSlots;
    static int Indice(const TParserIdent& Identifer) {
        const std::string& n = Identifer.Nome();
        if (n.size() < 2 || n[0] != 'k' || n.find_first_not_of("0123456789", 1) != std::string::npos) return -1;
        return std::stoi(n.substr(1));
    }
};

// How a case is written before it runs: as given (its constants fold at compilation); with every
// literal in a call v(...); with only the first one so (the other constants are then taken by
// the operations that use them); or with every literal a bare name k0, k1 ... whose texts are
// collected in Literais.
enum TForma { fDada, fChamadas, fPrimeiraChamada, fNomes };

std::string Reescreve(const std::string& Formula, TForma Forma, std::vector<std::string>* Literais = nullptr) {
    TParserScanner s(Formula);
    std::string r;
    size_t fim = 0;
    int n = 0;
    for (TToken t = s.Proximo(); t.Tipo != ttFim; t = s.Proximo()) {
        size_t ini = t.Pos, len = t.Texto.size() + (t.Tipo == ttTexto || t.Tipo == ttData ? 2 : 0);
        r += Formula.substr(fim, ini - fim);
        std::string tok = Formula.substr(ini, len);
        bool literal = t.Tipo == ttNumero || t.Tipo == ttTexto || t.Tipo == ttData ||
                       t.Tipo == ttVerdadeiro || t.Tipo == ttFalso;
        if (literal && Forma == fNomes) {
            if (Literais) Literais->push_back(tok);
            r += "k" + std::to_string(n++);
        } else if (literal && (Forma == fChamadas || (Forma == fPrimeiraChamada && n++ == 0))) {
            r += "v(" + tok + ")";
        } else {
            r += tok;
        }
        fim = ini + len;
    }
    return r + Formula.substr(fim);
}

// Runs every case in every form, the names answered through GetValue and through slots.
void Confere(const std::vector<TCaso>& Casos) {
    TParserFormulaQEV base(nullptr);
    TParserIdentidade p(nullptr), porGetValue(nullptr), porSlot(nullptr, true);
    for (const auto& c : Casos) {
        std::vector<std::string> literais;
        const std::string nomes = Reescreve(c.Formula, fNomes, &literais);
        std::vector<Variant> valores;
        for (const std::string& l : literais) valores.push_back(Avalia(base, l));
        porGetValue.Define(valores);
        porSlot.Define(valores);
        const std::pair<TParserFormulaQEV*, std::string> formas[] = {
            {&p, c.Formula},
            {&p, Reescreve(c.Formula, fChamadas)},
            {&p, Reescreve(c.Formula, fPrimeiraChamada)},
            {&porGetValue, nomes},
            {&porSlot, nomes},
        };
        for (const auto& [parser, f] : formas) {
            SCOPED_TRACE(f + (parser == &porSlot ? " (slots)" : ""));
            Variant v = Avalia(*parser, f);
            EXPECT_EQ(v.VarType(), c.Tipo);
            EXPECT_EQ(v.AsString(), c.Texto);
        }
    }
}

}  // namespace

TEST(ParserLinguagem, CasosRodamTambemSemDobraDeConstantes) {
    const std::string f = "-1.5 + se(verdadeiro, 'a''b', #01/02/2024#)";
    EXPECT_EQ(Reescreve(f, fChamadas), "-v(1.5) + se(v(verdadeiro), v('a''b'), v(#01/02/2024#))");
    EXPECT_EQ(Reescreve(f, fPrimeiraChamada), "-v(1.5) + se(verdadeiro, 'a''b', #01/02/2024#)");
    std::vector<std::string> literais;
    EXPECT_EQ(Reescreve(f, fNomes, &literais), "-k0 + se(k1, k2, k3)");
    EXPECT_EQ(literais, (std::vector<std::string>{"1.5", "verdadeiro", "'a''b'", "#01/02/2024#"}));
}

TEST(ParserLinguagem, PrecedenciaEAssociatividade) {
    Confere({
        {"2 + 3 * 4", varInteger, "14"},
        {"(2 + 3) * 4", varInteger, "20"},
        {"10 - 4 - 3", varInteger, "3"},
        {"100 / 10 / 5", varCurrency, "2"},
        {"-2 * 3 + -(-1)", varInteger, "-5"},
        {"2 * -3", varInteger, "-6"},
        {"7 div 2 * 2", varInteger, "6"},
        {"17 mod 5 + 1", varInteger, "3"},
        {"-7 mod 3", varInteger, "-1"},
        {"1 + 2 = 3", varBoolean, "True"},
        {"not 1 > 2", varBoolean, "True"},
        {"verdadeiro or falso and falso", varBoolean, "True"},
        {"not verdadeiro and falso", varBoolean, "False"},
        {"(verdadeiro or falso) and falso", varBoolean, "False"},
        {"1 < 2 and 2 <= 2 and 3 >= 4 or 5 <> 5", varBoolean, "False"},
        {"  2\t*\r\n(1+1) ", varInteger, "4"},
    });
}

TEST(ParserLinguagem, MoedaExata) {
    Confere({
        {"0.1 + 0.2 = 0.3", varBoolean, "True"},
        {"0.1 + 0.2", varCurrency, "0,3"},
        {"10 / 3", varCurrency, "3,3333"},
        {"2 / 3", varCurrency, "0,6667"},
        {"10 / 3 * 3", varCurrency, "9,9999"},   // each operation rounds at 4 decimals
        {"3500.00 / 30 * 17", varCurrency, "1983,3339"},
        {"0.0001 * 0.5", varCurrency, "0"},        // half to even
        {"0.0003 * 0.5", varCurrency, "0,0002"},
        {"2.5 * 2", varCurrency, "5"},
        {"2 * 3", varInteger, "6"},
        {"1.00001", varDouble, "1,00001"},         // more than four decimals: floating point
        {"1.00001 + 1", varDouble, "2,00001"},
        {"9999999999 * 9999999", varInt64, "99999989990000001"},
    });
}

TEST(ParserLinguagem, FuncoesEmbutidas) {
    Confere({
        {"arred(2.675, 2)", varCurrency, "2,68"},
        {"arred(2.665, 2)", varCurrency, "2,67"},   // half away from zero, not to even
        {"arred(-2.5)", varCurrency, "-3"},
        {"arred(1234.5678, -2)", varCurrency, "1200"},
        {"arred(10 / 3, 2)", varCurrency, "3,33"},
        {"arred(1.000049999, 4)", varCurrency, "1"},
        {"arred(17)", varInteger, "17"},
        {"trunca(2.679, 2)", varCurrency, "2,67"},
        {"trunca(-2.679, 2)", varCurrency, "-2,67"},
        {"trunca(7.9)", varCurrency, "7"},
        {"max(1, 2.5, -3)", varCurrency, "2,5"},
        {"min(4, 2.5, -3)", varInteger, "-3"},
        {"abs(-3.5) + abs(2)", varCurrency, "5,5"},
        {"se(1 > 0, 'sim', 'não')", varUString, "sim"},
        {"SE(1 > 2, 1, 2)", varInteger, "2"},
        {"se(falso, 1 / 0, 2)", varInteger, "2"},   // only the chosen branch is evaluated
        {"se(verdadeiro, 10, 1 / 0)", varInteger, "10"},
    });
}

TEST(ParserLinguagem, TextosEDatas) {
    Confere({
        {"'Salário' + ' ' + 'Família'", varUString, "Salário Família"},
        {"'it''s'", varUString, "it's"},
        {"'b' > 'a'", varBoolean, "True"},
        {"'abc' = 'abc'", varBoolean, "True"},
        {"texto(1.5)", varUString, "1,5"},
        {"#29/02/2024# + 1", varDate, "01/03/2024"},
        {"#01/03/2024# - 1", varDate, "29/02/2024"},
        {"#01/03/2024# - #01/02/2024#", varInteger, "29"},
        {"#5/1/2024# < #10/1/2024#", varBoolean, "True"},
        {"dia(#15/08/2024#) + mes('15/08/2024') * 100", varInteger, "815"},
        {"ano(data(2024, 2, 29))", varInteger, "2024"},
        {"data('31/12/2023') + 1", varDate, "01/01/2024"},
        {"max(#01/02/2024#, #01/01/2024#)", varDate, "01/02/2024"},
    });
}

// Every error names the formula and the 1-based character position of the culprit.
TEST(ParserLinguagem, ErrosComPosicao) {
    struct TErro {
        const char* Formula;
        int Posicao;
        const char* Descricao;
    };
    const TErro erros[] = {
        {"1 + * 2", 5, "expressão esperada em '*'"},
        {"(1 + 2", 7, "')' esperado"},
        {"1 2", 3, "operador ou fim da fórmula esperado em '2'"},
        {"1 / 0", 3, "divisão por zero"},
        {"1 + 'abc", 5, "texto sem o apóstrofo de fechamento"},
        {"2 $ 3", 3, "caractere inválido '$'"},
        {"'ação' ¬ 1", 8, "caractere inválido '¬'"},
        {"'ação' + desconhecido", 10, "identificador desconhecido 'desconhecido'"},
        {"arred(1, 2, 3)", 1, "a função 'arred' espera 1 ou 2 argumentos"},
        {"se(1, 2, 3)", 1, "a condição de 'se' deve ser um valor lógico"},
        {"1 < 2 < 3", 7, "comparações encadeadas: use 'and' entre elas"},
        {"'a' + 1", 5, "operação '+' inválida entre texto e número"},
        {"1 and verdadeiro", 3, "'and' exige valores lógicos"},
        {"7.5 div 2", 5, "'div' exige números inteiros"},
        {"#31/02/2024#", 1, "data inválida '31/02/2024'"},
        {"data(2023, 2, 29)", 1, "data inválida"},
        {"1.", 1, "número inválido '1.'"},
        {"99999999999999999999", 1, "número fora do intervalo '99999999999999999999'"},
        {"922337203685477.5 * 100", 19, "estouro aritmético"},
        {"9223372036854775807 + 1", 21, "estouro aritmético"},
        {"", 1, "fórmula vazia"},
        {"max(1, 2", 9, "',' ou ')' esperado"},
    };
    TParserFormulaQEV p(nullptr);
    for (const auto& e : erros) {
        SCOPED_TRACE(e.Formula);
        try {
            Avalia(p, e.Formula);
            ADD_FAILURE() << "no error";
        } catch (const EParserError& x) {
            EXPECT_EQ(x.Formula, e.Formula);
            EXPECT_EQ(x.Posicao, e.Posicao);
            EXPECT_EQ(x.Descricao, e.Descricao);
        }
    }
    try {
        Avalia(p, "1 + * 2");
    } catch (const Exception& x) {
        EXPECT_EQ(x.Message, "Erro na fórmula \"1 + * 2\", posição 5: expressão esperada em '*'.");
    }
}

TEST(ParserLinguagem, AninhamentoExcessivoEhErroENaoEstouroDePilha) {
    TParserFormulaQEV p(nullptr);
    const int N = 100000;
    auto repete = [](const std::string& s, int n) {
        std::string r;
        for (int i = 0; i < n; ++i) r += s;
        return r;
    };
    const std::string fundas[] = {
        repete("(", N) + "1" + repete(")", N),
        repete("-", N) + "1",
        repete("- ", N) + "1",
        repete("not ", N) + "verdadeiro",
        repete("se(verdadeiro, ", N) + "1" + repete(", 0)", N),
        repete("max(", N) + "1" + repete(")", N),
        repete("x(", N) + "1" + repete(")", N),
    };
    for (const auto& f : fundas) {
        SCOPED_TRACE(f.substr(0, 20));
        try {
            Avalia(p, f);
            ADD_FAILURE() << "no error";
        } catch (const EParserError& e) {
            EXPECT_EQ(e.Descricao, "fórmula aninhada demais");
        }
    }
    // Up to the documented depth it evaluates.
    EXPECT_EQ(Avalia(p, repete("(", 96) + "1" + repete(")", 96)).AsInteger(), 1);
    EXPECT_EQ(Avalia(p, repete("se(verdadeiro, ", 96) + "2" + repete(", 0)", 96)).AsInteger(), 2);
    // Long flat chains are not nesting.
    std::string soma = "0";
    for (int i = 0; i < N; ++i) soma += " + 1";
    EXPECT_EQ(Avalia(p, soma).AsInteger(), N);
}

// ---------------------------------------------------------------- identifiers and GetValue

namespace {

// A parser that answers two names and counts its calls; the rest goes to the base.
class TParserTeste : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    Currency Salario = Currency(3000);
    int Chamadas = 0;
    int Referencias = 0;
    TArgs UltimosArgs;
    std::string Formula2;   // evaluated, nested, by "aninhada"

    void SetReferencia(int prReferencia) override {
        ++Referencias;
        TParserFormulaQEV::SetReferencia(prReferencia);
    }

    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        static const TTabelaNomes nomes{{"salario", 1}, {"dias", 2}, {"aninhada", 3}, {"zero", 4}, {"falha", 5}};
        ++Chamadas;
        switch (nomes.Find(Identifer)) {
            case 1: Value = Salario; return true;
            case 2:
                UltimosArgs = Args;
                Value = Args.Count() == 0 ? 30 : Args[0].AsInteger();
                return true;
            case 3: {
                Variant interno = Avalia(*this, Formula2);
                Value = Variant(interno.AsCurrency() + Args[0].AsCurrency());
                return true;
            }
            case 4: Value = 0; return true;
            case 5: Value = Args[0].AsInteger(); return true;   // EConvertError on a text
            default: return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        }
    }
};

// A second level: answers its own name and passes everything else on.
class TParserNeto : public TParserTeste {
public:
    using TParserTeste::TParserTeste;
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        if (Cmp(Identifer, "horas")) {
            Value = Currency(220);
            return true;
        }
        return TParserTeste::GetValue(Identifer, Value, Args);
    }
};

}  // namespace

TEST(ParserGetValue, SubclasseRespondeEPassaAdiante) {
    TParserNeto p(nullptr);
    EXPECT_EQ(Avalia(p, "salario / 30 * dias(17)").AsString(), "1700");
    EXPECT_EQ(Avalia(p, "SALARIO / Horas * 1.5").AsString(), "20,4546");   // 13,6364 * 1,5
    EXPECT_EQ(Avalia(p, "dias + dias()").AsInteger(), 60);
    // A built-in reached through GetValue, as a subclass sees its parent answer.
    Variant v;
    TArgs a{Variant(1), Variant(Currency(2.5))};
    ASSERT_TRUE(p.GetValue("max", v, a));
    EXPECT_EQ(v.AsString(), "2,5");
    EXPECT_FALSE(p.GetValue("naoexiste", v, a));
    EXPECT_THROW(Avalia(p, "naoexiste * 2"), EParserError);
}

TEST(ParserGetValue, ArgumentosNaOrdemETextoSql) {
    TParserTeste p(nullptr);
    Avalia(p, "dias(3, 'o''k', 1.5, #29/02/2024#, 10 > 2, 2 * 2)");
    const TArgs& a = p.UltimosArgs;
    ASSERT_EQ(a.Count(), 6);
    EXPECT_EQ(a[0].VarType(), varInteger);
    EXPECT_EQ(a[1].AsString(), "o'k");
    EXPECT_EQ(a[2].VarType(), varCurrency);
    EXPECT_EQ(a[3].VarType(), varDate);
    EXPECT_TRUE(a[4].AsBoolean());
    EXPECT_TRUE(a[6].IsNull());   // past the last argument
    EXPECT_EQ(p.GetArgsToStringSql(a), "3,'o''k',1.5,'02/29/2024',TRUE,4");
}

TEST(ParserGetValue, ValoresMudamEntreExecucoesSemRecompilar) {
    TParserTeste p(nullptr);
    const std::string f = "se(zero > 0, salario / zero, salario * 0.08)";
    EXPECT_EQ(Avalia(p, f).AsString(), "240");
    p.Salario = Currency(1000);
    EXPECT_EQ(Avalia(p, f).AsString(), "80");
    EXPECT_EQ(Avalia(p, "salario").AsString(), "1000");
    EXPECT_EQ(p.QtdeCompilacoes(), 2);
    EXPECT_EQ(p.QtdeFormulasCache(), 2);
    for (int i = 0; i < 100; ++i) Avalia(p, f);
    EXPECT_EQ(p.QtdeCompilacoes(), 2);
    // A malformed formula is reported every time and not cached.
    EXPECT_THROW(Avalia(p, "salario +"), EParserError);
    EXPECT_THROW(Avalia(p, "salario +"), EParserError);
    EXPECT_EQ(p.QtdeFormulasCache(), 2);
}

TEST(ParserGetValue, TextoReescritoNoMesmoEnderecoEhOutraFormula) {
    // Callers reuse their buffers: the address that found a program before must not answer for
    // a different text now standing there, folded or not, of the same size or not.
    TParserTeste p(nullptr);
    char buf[32] = "1 + 2";
    std::string_view f(buf, 5);
    auto roda = [&](std::string_view t) { return p.Execute(t, 1, "202402", "", "", 6, "", nullptr).AsString(); };
    EXPECT_EQ(roda(f), "3");
    EXPECT_EQ(roda(f), "3");
    buf[4] = '5';
    EXPECT_EQ(roda(f), "6");
    std::memcpy(buf, "salario", 7);
    EXPECT_EQ(roda(std::string_view(buf, 7)), "3000");
    std::memcpy(buf, "salario / 3", 11);
    EXPECT_EQ(roda(std::string_view(buf, 11)), "1000");
    EXPECT_EQ(roda(std::string_view(buf, 7)), "3000");
    // Many texts at once (more than share a set of the address lookup) keep their own values.
    std::vector<std::string> fs;
    for (int i = 0; i < 600; ++i) fs.push_back("dias(" + std::to_string(i) + ") * 2");
    for (int volta = 0; volta < 3; ++volta)
        for (int i = 0; i < 600; ++i) ASSERT_EQ(roda(fs[size_t(i)]), std::to_string(2 * i));
    EXPECT_EQ(p.QtdeCompilacoes(), 4 + 600);
}

TEST(ParserGetValue, CompetenciaReescritaOuMudadaPorFora) {
    TParserTeste p(nullptr);
    char ref[8] = "202402";
    auto roda = [&] { p.Execute("1", 1, std::string_view(ref, 6), "", "", 6, "", nullptr); };
    roda();
    EXPECT_EQ(p.FReferencia, 202402);
    std::memcpy(ref, "202405", 6);   // same buffer, new competence
    roda();
    EXPECT_EQ(p.FReferencia, 202405);
    EXPECT_EQ(p.Referencias, 2);
    p.SetReferencia(202312);         // moved by the caller between two evaluations
    roda();
    EXPECT_EQ(p.FReferencia, 202405);
    EXPECT_EQ(p.Referencias, 4);
    p.Execute("1", 1, "0", "", "", 6, "", nullptr);   // no competence: left as it stands
    p.Execute("1", 1, "", "", "", 6, "", nullptr);
    EXPECT_EQ(p.FReferencia, 202405);
    p.Execute("1", 1, "000202406", "", "", 6, "", nullptr);   // longer than kept: read every time
    p.Execute("1", 1, "000202406", "", "", 6, "", nullptr);
    EXPECT_EQ(p.FReferencia, 202406);
}

TEST(ParserGetValue, CacheLimitadoContinuaCorreto) {
    TParserTeste p(nullptr);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(Avalia(p, "dias(" + std::to_string(i) + ") + 1").AsInteger(), i + 1);
    EXPECT_LE(p.QtdeFormulasCache(), 4096);
    EXPECT_EQ(p.QtdeCompilacoes(), 5000);
}

TEST(ParserGetValue, ExecuteReentranteDentroDeGetValue) {
    TParserTeste p(nullptr);
    p.Formula2 = "dias(7) * 2 + salario / 1000";
    // The nested evaluation must leave the outer one's stack and arguments alone.
    EXPECT_EQ(Avalia(p, "dias(1) + aninhada(0.5) + dias(2)").AsString(), "20,5");
    p.Formula2 = "1 +";
    try {
        Avalia(p, "1 + aninhada(1)");
        ADD_FAILURE();
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Formula, "1 +");   // the nested formula is the one named
    }
}

TEST(ParserGetValue, ErroDeConversaoNomeiaFormulaEPosicao) {
    TParserTeste p(nullptr);
    try {
        Avalia(p, "1 + falha('x')");
        ADD_FAILURE();
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Posicao, 5);
        EXPECT_EQ(e.Descricao.rfind("falha: ", 0), 0u) << e.Descricao;
    }
}

TEST(ParserGetValue, ExecuteFixaEmpresaECompetencia) {
    TParserTeste p(nullptr);
    p.Execute("1", 7, "202402", "", "", 6, "", nullptr);
    EXPECT_EQ(p.FEmp, 7);
    EXPECT_EQ(p.FReferencia, 202402);
    p.Execute("1", 7, "202402", "", "", 6, "", nullptr);
    EXPECT_EQ(p.Referencias, 1);   // same competence: SetReferencia not called again
    p.Execute("1", 8, "202403", "", "", 6, "", nullptr);
    EXPECT_EQ(p.Referencias, 2);
    EXPECT_EQ(p.FReferencia, 202403);
    EXPECT_THROW(p.Execute("1", 8, "2024-03", "", "", 6, "", nullptr), Exception);
    EXPECT_THROW(p.Execute("1", 8, "202413", "", "", 6, "", nullptr), Exception);
}

TEST(ParserGetValue, TabelaDeNomesIgnoraCaixaEPrimeiroGanha) {
    TTabelaNomes t{{"diassit", 1}, {"diassitmes", 2}, {"DIASSIT", 3}};
    EXPECT_EQ(t.Find(TParserIdent("DiasSit")), 1);
    EXPECT_EQ(t.Find("diassitmes"), 2);
    EXPECT_EQ(t.Find("diassi"), -1);
    EXPECT_EQ(t.Count(), 2);
    EXPECT_TRUE(Cmp("VALSALMAT", "valsalmat"));
    EXPECT_FALSE(Cmp("diassit", "diassitmes"));
}

// ---------------------------------------------------------------- names bound to slots

namespace {

// salario and dias through slots numbered salario 0, dias 1. Given a formula, evaluates it while
// it is being built, when the object is still of this class.
class TParserSlotsA : public TParserFormulaQEV {
public:
    explicit TParserSlotsA(TComponent* AOwner, const std::string* Formula = nullptr) : TParserFormulaQEV(AOwner) {
        if (Formula) NaConstrucao = Avalia(*this, *Formula).AsString();
    }
    std::string NaConstrucao;
    int ResolveSlot(const TParserIdent& Identifer) override {
        static const TTabelaNomes nomes{{"salario", 0}, {"dias", 1}};
        return nomes.Find(Identifer);
    }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override {
        switch (Slot) {
            case 0: return Currency(3000);
            case 1: return 30;
            default: return TValorFormula::GetValue();
        }
    }
};

// The same names numbered the other way, with values of its own.
class TParserSlotsB : public TParserSlotsA {
public:
    using TParserSlotsA::TParserSlotsA;
    int ResolveSlot(const TParserIdent& Identifer) override {
        static const TTabelaNomes nomes{{"dias", 0}, {"salario", 1}};
        return nomes.Find(Identifer);
    }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override {
        switch (Slot) {
            case 0: return 20;
            case 1: return Currency(5000);
            default: return TValorFormula::GetValue();
        }
    }
};

// Some names through slots, the others through GetValue; talvez's slot declines and sends it to
// GetValue, which counts what it is asked.
class TParserMisto : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    Currency Salario = Currency(3000);
    std::string Nome = "Ana";
    std::map<std::string, int> PerguntasGetValue;

    int ResolveSlot(const TParserIdent& Identifer) override {
        static const TTabelaNomes nomes{{"salario", 0}, {"nome", 1}, {"dias", 2}, {"talvez", 3}};
        return nomes.Find(Identifer);
    }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override {
        switch (Slot) {
            case 0: return Salario;
            case 1: return Nome;
            case 2: return Args.Count() == 0 ? 30 : Args[0].AsInteger() * 10 + Args.Count();
            default: return TValorFormula::GetValue();
        }
    }
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        ++PerguntasGetValue[Identifer.Nome()];
        if (Cmp(Identifer, "horas")) {
            Value = 220;
            return true;
        }
        if (Cmp(Identifer, "talvez")) {
            Value = 7;
            return true;
        }
        return TParserFormulaQEV::GetValue(Identifer, Value, Args);
    }
};

}  // namespace

// The same compiled formula met by two classes resolves against each one's slots, also when it
// was compiled while the object was still of its base class.
TEST(ParserSlots, CadaClasseLeOsSeusSlots) {
    const std::string f = "salario / dias";
    TParserSlotsA a(nullptr);
    TParserSlotsB b(nullptr);
    EXPECT_EQ(Avalia(a, f).AsString(), "100");
    EXPECT_EQ(Avalia(b, f).AsString(), "250");
    TParserSlotsB c(nullptr, &f);
    EXPECT_EQ(c.NaConstrucao, "100");
    EXPECT_EQ(Avalia(c, f).AsString(), "250");
    EXPECT_EQ(c.QtdeCompilacoes(), 1);
}

TEST(ParserSlots, SlotsEGetValueNaMesmaFormula) {
    TParserMisto p(nullptr);
    TParserFormulaQEV base(nullptr);
    EXPECT_EQ(Avalia(p, "salario / horas * dias").AsString(), Avalia(base, "3000.00 / 220 * 30").AsString());
    EXPECT_EQ(Avalia(p, "nome + ' ' + texto(horas)").AsString(), "Ana 220");
    EXPECT_EQ(Avalia(p, "dias(5, 'x') + dias() + dias").AsInteger(), 52 + 30 + 30);
    EXPECT_EQ(Avalia(p, "se(salario > horas, talvez * 2, 0)").AsInteger(), 14);
    p.Salario = Currency(100);
    EXPECT_EQ(Avalia(p, "se(salario > horas, talvez * 2, 0)").AsInteger(), 0);
    // A slot's text is copied when read: the member may change afterwards.
    Variant v = Avalia(p, "nome");
    p.Nome = "Bia";
    EXPECT_EQ(v.AsString(), "Ana");
    EXPECT_EQ(Avalia(p, "nome").AsString(), "Bia");
    // Names with slots never reach GetValue; a declining slot does, once per reading.
    EXPECT_EQ(p.PerguntasGetValue.count("salario") + p.PerguntasGetValue.count("nome") +
                  p.PerguntasGetValue.count("dias"),
              0u);
    EXPECT_EQ(p.PerguntasGetValue["talvez"], 1);
    EXPECT_EQ(p.PerguntasGetValue["horas"], 4);
}

namespace {

// Answers the same failing names through GetValue or through slots.
class TParserFalhas : public TParserFormulaQEV {
public:
    explicit TParserFalhas(TComponent* AOwner, bool ASlots) : TParserFormulaQEV(AOwner), FSlots(ASlots) {}
    std::string Grande = std::string((size_t(1) << 20) + 1, 'g');

    int ResolveSlot(const TParserIdent& Identifer) override {
        if (Cmp(Identifer, "ruim")) throw Exception("sem tabela");
        return FSlots ? Nomes().Find(Identifer) : -1;
    }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override {
        switch (Slot) {
            case 7: return Grande;
            case 8: return std::numeric_limits<double>::infinity();
            case 9: return TDateTime(1.0e7);
            default: Falha(Slot);
        }
    }
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        switch (Nomes().Find(Identifer)) {
            case -1: return TParserFormulaQEV::GetValue(Identifer, Value, Args);
            case 7: Value = Grande; return true;
            case 8: Value = std::numeric_limits<double>::infinity(); return true;
            case 9: Value = TDateTime(1.0e7); return true;
            default: Falha(Nomes().Find(Identifer));
        }
    }

private:
    bool FSlots;
    static const TTabelaNomes& Nomes() {
        static const TTabelaNomes t{{"falha", 0}, {"semmemoria", 1}, {"fora", 2},   {"inteiro", 3},
                                    {"aninhada", 4}, {"aborta", 5},  {"grande", 7}, {"infinito", 8},
                                    {"datamuito", 9}};
        return t;
    }
    [[noreturn]] void Falha(int Id) {
        switch (Id) {
            case 0: throw Exception("sem dados");
            case 1: throw std::bad_alloc();
            case 2: throw std::out_of_range("vector::_M_range_check");
            case 3: throw 42;
            case 4: Avalia(*this, "1 +"); break;
            case 5: Abort();
        }
        throw Exception("?");
    }
};

// The exception's class and what it says, or the value.
std::string Desfecho(TParserFormulaQEV& P, const std::string& Formula) {
    try {
        return "valor " + Avalia(P, Formula).AsString();
    } catch (const EParserError& e) {
        return "EParserError " + e.Message;
    } catch (const EAbort&) {
        return "EAbort";
    } catch (...) {
        return "outra";
    }
}

}  // namespace

// What a slot raises, and what its value cannot be, is reported as the same from GetValue is:
// at the name, with the original message, whatever the name's place in the formula.
TEST(ParserSlots, ErrosDoSlotComoOsDoGetValue) {
    TParserFalhas porGetValue(nullptr, false), porSlot(nullptr, true);
    const char* const nomes[] = {"falha", "semmemoria", "fora", "inteiro", "aninhada",
                                 "aborta", "grande", "infinito", "datamuito"};
    for (const char* n : nomes) {
        const std::string x = n;
        for (const std::string& f : {x, "1 + " + x, x + " * 2", "se(" + x + " > 1, 1, 2)", x + " + " + x,
                                     "max(" + x + ", 1)", x + "()"}) {
            SCOPED_TRACE(f);
            const std::string esperado = Desfecho(porGetValue, f);
            EXPECT_NE(esperado.rfind("valor", 0), 0u);
            EXPECT_EQ(Desfecho(porSlot, f), esperado);
        }
    }
    EXPECT_EQ(Desfecho(porSlot, "1 + falha"), "EParserError Erro na fórmula \"1 + falha\", posição 5: falha: sem dados.");
    EXPECT_EQ(Desfecho(porSlot, "2 * semmemoria"),
              "EParserError Erro na fórmula \"2 * semmemoria\", posição 5: semmemoria: memória insuficiente.");
    EXPECT_EQ(Desfecho(porSlot, "aborta + 1"), "EAbort");
    EXPECT_EQ(Desfecho(porSlot, "1 + aninhada"), "EParserError Erro na fórmula \"1 +\", posição 4: fim inesperado da fórmula.");
    EXPECT_EQ(Desfecho(porSlot, "'a' + grande"),
              "EParserError Erro na fórmula \"'a' + grande\", posição 7: texto maior que o limite de 1048576 bytes.");
    // ResolveSlot is asked when the formula is first evaluated; what it raises names the name too.
    EXPECT_EQ(Desfecho(porSlot, "1 + ruim"), "EParserError Erro na fórmula \"1 + ruim\", posição 5: ruim: sem tabela.");
}

// A formula text built anew before every Execute is found by its text: the same answers and
// errors, and no compilation more.
TEST(ParserSlots, TextoEmEnderecoNovoDaOMesmoResultado) {
    TParserMisto p(nullptr);
    const std::vector<std::string> fs = {"salario / horas * dias", "nome + '!'", "1 + 2", "talvez * 2",
                                         "salario / (dias - 30)", "dias(3, 'x') * 2", "se(dias > 1, 'a', 'b')"};
    std::vector<std::string> esperado;
    for (const std::string& f : fs) esperado.push_back(Desfecho(p, f));
    EXPECT_EQ(esperado[4], "EParserError Erro na fórmula \"salario / (dias - 30)\", posição 9: divisão por zero.");
    const int64_t compilacoes = p.QtdeCompilacoes();
    std::vector<std::string> copias;   // all kept, so that each copy stands where no other stood
    copias.reserve(300 * fs.size());
    for (int volta = 0; volta < 300; ++volta)
        for (size_t i = 0; i < fs.size(); ++i) {
            copias.emplace_back(fs[i].data(), fs[i].size());
            ASSERT_EQ(Desfecho(p, copias.back()), esperado[i]) << fs[i];
        }
    EXPECT_EQ(p.QtdeCompilacoes(), compilacoes);
}

namespace {

// rec(n) evaluates its own formula again, for n - 1, before it reads its argument once more: the
// argument record of a call still running must not be lent to the call inside it.
class TParserRecursivo : public TParserFormulaQEV {
public:
    explicit TParserRecursivo(TComponent* AOwner, bool ASlots) : TParserFormulaQEV(AOwner), FSlots(ASlots) {}
    const std::string Formula = "rec(nivel, 'x')";
    int Nivel = 3;

    int ResolveSlot(const TParserIdent& Identifer) override { return FSlots && Cmp(Identifer, "rec") ? 0 : -1; }
    TValorFormula GetValueSlot(int Slot, const TArgs& Args) override { return Rec(Args); }
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        if (Cmp(Identifer, "nivel")) {
            Value = Nivel;
            return true;
        }
        if (!Cmp(Identifer, "rec")) return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        Value = Rec(Args);
        return true;
    }

private:
    bool FSlots;
    int Rec(const TArgs& Args) {
        const int n = Args[0].AsInteger();
        auto confere = [&] {
            if (Args.Count() != 2 || Args[0].AsInteger() != n || n != Nivel || Args[1].AsString() != "x")
                throw Exception("argumentos trocados");
        };
        confere();
        int interno = 0;
        if (n > 0) {
            --Nivel;
            interno = Avalia(*this, Formula).AsInteger();
            ++Nivel;
        }
        confere();
        return n + interno;
    }
};

}  // namespace

TEST(ParserSlots, ArgumentosDeChamadaAindaEmCursoNaoSaoReusados) {
    for (bool slots : {false, true}) {
        SCOPED_TRACE(slots ? "slots" : "GetValue");
        TParserRecursivo p(nullptr, slots);
        EXPECT_EQ(Avalia(p, p.Formula).AsInteger(), 3 + 2 + 1);
        EXPECT_EQ(Avalia(p, p.Formula).AsInteger(), 3 + 2 + 1);
    }
}

// ---------------------------------------------------------------- texts, memory and foreign exceptions

namespace {

constexpr size_t CLimiteTexto = size_t(1) << 20;

// Kilobytes of the process's data (heap and private mappings), as the kernel counts them for
// RLIMIT_DATA.
long DadosKb() {
    std::ifstream f("/proc/self/status");
    std::string linha;
    while (std::getline(f, linha))
        if (linha.rfind("VmData:", 0) == 0) return std::atol(linha.c_str() + 7);
    return -1;
}

// Runs Corpo in a forked child whose data may grow by at most Limite bytes past what it holds at
// the start: an allocation past that fails there as on a machine out of memory, instead of taking
// this machine's memory. Answers Corpo's answer; 101 if EParserError escaped it, 102 for
// std::bad_alloc, 103 for anything else, 200 + signal if the child died.
int RodaComMemoriaLimitada(size_t Limite, const std::function<int()>& Corpo) {
    pid_t pid = fork();
    if (pid == 0) {
        long kb = DadosKb();
        rlimit r;
        r.rlim_cur = r.rlim_max = rlim_t(kb) * 1024 + Limite;
        if (kb < 0 || setrlimit(RLIMIT_DATA, &r) != 0) _exit(99);
        int codigo;
        try {
            codigo = Corpo();
        } catch (const EParserError&) {
            codigo = 101;
        } catch (const std::bad_alloc&) {
            codigo = 102;
        } catch (...) {
            codigo = 103;
        }
        _exit(codigo);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200 + WTERMSIG(status);
}

// Answers texts of a given size, and names that fail with exceptions foreign to the runtime.
class TParserTextos : public TParserFormulaQEV {
public:
    using TParserFormulaQEV::TParserFormulaQEV;
    bool GetValue(const TParserIdent& Identifer, Variant& Value, TArgs& Args) override {
        static const TTabelaNomes nomes{{"xs", 1},          {"semmemoria", 2}, {"comprido", 3},
                                        {"fora", 4},        {"inteiro", 5},    {"aborta", 6},
                                        {"x", 7}};
        switch (nomes.Find(Identifer)) {
            case 1: Value = std::string(size_t(Args[0].AsInt64()), 'x'); return true;
            case 2: throw std::bad_alloc();
            case 3: throw std::length_error("basic_string::_M_create");
            case 4: throw std::out_of_range("vector::_M_range_check");
            case 5: throw 42;
            case 6: Abort();
            case 7: Value = std::string("x"); return true;
            default: return TParserFormulaQEV::GetValue(Identifer, Value, Args);
        }
    }
};

}  // namespace

// Joining many texts, folded at compilation or answered by GetValue, costs memory in proportion
// to the formula: every join appends to the text it owns instead of copying both sides.
TEST(ParserTextos, JuncaoLongaDeTextosUsaMemoriaLinear) {
    const int N = 100000;
    std::string dobrada, avaliada, esperado;
    for (int i = 0; i < N; ++i) {
        const char c = char('a' + i % 26);
        if (i) {
            dobrada += " + ";
            avaliada += " + ";
        }
        dobrada += std::string("'") + c + "'";
        avaliada += std::string("v('") + c + "')";
        esperado += c;
    }
    for (const std::string* f : {&dobrada, &avaliada}) {
        SCOPED_TRACE(f->substr(0, 20));
        EXPECT_EQ(RodaComMemoriaLimitada(50 * f->size(), [&] {
                      TParserIdentidade p(nullptr);
                      // Twice: the second run finds the compiled program unchanged by the first.
                      for (int volta = 0; volta < 2; ++volta)
                          if (Avalia(p, *f).AsString() != esperado) return 1;
                      return 0;
                  }),
                  0);
    }
}

// Joins that append in place never touch the program's constants nor a text still in use.
TEST(ParserTextos, JuncaoNaoAlteraConstantesNemOperandos) {
    TParserIdentidade p(nullptr);
    const std::pair<const char*, const char*> casos[] = {
        {"'a' + v('b') + 'c'", "abc"},
        {"v('a') + v('b') + v('c')", "abc"},
        {"'a' + ('b' + v('c')) + 'd'", "abcd"},
        {"se(v(verdadeiro), 'x' + v('y'), 'z') + 'w'", "xyw"},
        {"texto(v('a') + 'b') + texto(v('a'))", "aba"},
        {"max(v('a') + 'c', v('b'), 'a') + min(v('z'), 'b' + v('a'))", "bba"},
        {"se(v('ab') = 'a' + v('b'), 'sim', 'não') + v('!')", "sim!"},
        {"texto(mes(v('15/08/2024'))) + v('x')", "8x"},
    };
    for (int volta = 0; volta < 2; ++volta)
        for (const auto& c : casos) {
            SCOPED_TRACE(c.first);
            EXPECT_EQ(Avalia(p, c.first).AsString(), c.second);
        }
}

TEST(ParserTextos, TextoTemTamanhoLimitado) {
    TParserTextos p(nullptr);
    const std::string metade = std::to_string(CLimiteTexto / 2), limite = std::to_string(CLimiteTexto);
    EXPECT_EQ(Avalia(p, "xs(" + metade + ") + xs(" + metade + ")").AsString().size(), CLimiteTexto);
    EXPECT_EQ(Avalia(p, "xs(" + limite + ") + ''").AsString().size(), CLimiteTexto);
    const std::string grande(CLimiteTexto / 2 + 1, 'y');
    struct TErro {
        std::string Formula;
        int Posicao;
    };
    const TErro erros[] = {
        {"xs(" + limite + ") + x", 13},
        {"'a' + xs(" + std::to_string(CLimiteTexto + 1) + ")", 7},
        {"xs(" + metade + ") + xs(" + metade + ") + 'z'", 25},
        {"'" + grande + "' + '" + grande + "'", int(grande.size()) + 4},   // folded: raised when run
        {"1 + '" + std::string(CLimiteTexto + 1, 'y') + "'", 5},
    };
    for (const auto& e : erros) {
        SCOPED_TRACE(e.Formula.substr(0, 20));
        try {
            Avalia(p, e.Formula);
            ADD_FAILURE() << "no error";
        } catch (const EParserError& x) {
            EXPECT_EQ(x.Posicao, e.Posicao);
            EXPECT_EQ(x.Descricao, "texto maior que o limite de 1048576 bytes");
        }
    }
}

// Whatever a GetValue raises, or whatever runs out while compiling or evaluating, leaves Execute
// as EParserError naming the formula; only EAbort, the runtime's silent stop, passes through.
TEST(ParserTextos, ExcecoesEstranhasViramEParserError) {
    TParserTextos p(nullptr);
    const std::pair<const char*, const char*> casos[] = {
        {"1 + semmemoria", "semmemoria: memória insuficiente"},
        {"1 + comprido", "comprido: memória insuficiente"},
        {"1 + fora", "fora: vector::_M_range_check"},
        {"1 + inteiro", "inteiro: erro inesperado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.first);
        try {
            Avalia(p, c.first);
            ADD_FAILURE() << "no error";
        } catch (const EParserError& e) {
            EXPECT_EQ(e.Formula, c.first);
            EXPECT_EQ(e.Posicao, 5);
            EXPECT_EQ(e.Descricao, c.second);
        } catch (...) {
            ADD_FAILURE() << "another exception";
        }
    }
    EXPECT_THROW(Avalia(p, "1 + aborta"), EAbort);

    // Memory that runs out while evaluating (64 texts of 1 MiB alive at once) or compiling (a
    // program far larger than the limit) is an EParserError too.
    std::string muitos = "max(xs(" + std::to_string(CLimiteTexto) + ")";
    for (int i = 1; i < 64; ++i) muitos += ", xs(" + std::to_string(CLimiteTexto) + ")";
    muitos += ")";
    std::string longa = "x";
    for (int i = 0; i < 1000000; ++i) longa += "+x";
    for (const std::string* f : {&muitos, &longa}) {
        SCOPED_TRACE(f->substr(0, 20));
        EXPECT_EQ(RodaComMemoriaLimitada(size_t(16) << 20, [&] {
                      TParserTextos q(nullptr);
                      try {
                          Avalia(q, *f);
                      } catch (const EParserError& e) {
                          // The allocation that fails may be a GetValue's ("xs: ...") or the parser's.
                          return e.Formula == *f && e.Descricao.ends_with("memória insuficiente") ? 0 : 1;
                      }
                      return 2;
                  }),
                  0);
    }
}
