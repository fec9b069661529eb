// Storing a payroll month with its calculation, as a host does it (BenchGravacaoMes.h), in a program
// of its own that builds against this tree's library and against an earlier commit's (it uses only
// what both offer), so that bench/compara_commit.sh can run the two builds side by side.
//
//   folha_gravacao_comparada PASTA N [RODADAS]
//       the database of N employees in PASTA (made on the first run, reused after; its name holds
//       N and the schema's version, so each build makes its own), one untimed round, then RODADAS
//       rounds (5 by default) of every measurement; prints each one's median, least and greatest
//       time in milliseconds, and the split month's ratios to its whole twin.
//   folha_gravacao_comparada PASTA N --comandos
//       the same database; prints "pronto N" once it is open, then runs each measurement named on
//       a line of its standard input, answering "<measurement> <milliseconds> <rows stored>" (an
//       error: "erro <text>"), until "fim" or the end of its input. What compara_commit.sh drives.
//
// The measurements, each timed from its first statement to the end of its commit (the state it
// needs made before, untimed, and the payroll tables read through after that, so that the
// versions the last operation left are collected untimed):
//   calculo            the month calculated and nothing stored (the floor under the others)
//   inteira            the whole month calculated and stored, one transaction
//   inteira-recalculo  the stored whole month deleted, calculated and stored again, one transaction
//   tomador            the month split between two service takers, calculated and stored
//   tomador-recalculo  the stored split month deleted, calculated and stored again
//   tomador-apaga      the stored split month deleted
//   inteira-apaga      the stored whole month deleted
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "bench/BenchGravacaoMes.h"
#include "framework/uObjectDAO.h"
#include "host/uHost.h"
#include "host/uSchemaLoader.h"

using namespace ondrel;
using namespace ondrel::bench;

namespace {

const char* const kMedidas[] = {"calculo",           "inteira",       "inteira-recalculo", "tomador",
                                "tomador-recalculo", "tomador-apaga", "inteira-apaga"};

// The database of prColaboradores employees in prPasta, made (under a temporary name, renamed once
// complete) when it is not there, and opened as the host database. Answers its path.
std::string AbreBanco(const std::string& prPasta, int prColaboradores) {
    namespace fs = std::filesystem;
    fs::create_directories(prPasta);
    const std::string esquema = DefaultSchemaDir();
    const std::string banco = (fs::absolute(prPasta) / ("folha-gravacao-" + std::to_string(prColaboradores) + "-" +
                                                       SchemaVersion(esquema) + ".fdb"))
                                  .string();
    if (!fs::exists(banco)) {
        const std::string criando = banco + ".criando";
        fs::remove(criando);
        std::fprintf(stderr, "criando %s\n", banco.c_str());
        CreateDatabaseFromSchema(criando, esquema, false);
        OpenHostDatabase(criando);
        for (const std::vector<std::string>& s : ScriptsGravacaoMes(prColaboradores)) {
            const std::string erro = TDAOFactory::Executa_Script(s);
            if (!erro.empty()) throw std::runtime_error(erro);
        }
        CloseHostDatabase();
        fs::rename(criando, banco);
    }
    OpenHostDatabase(banco);
    return banco;
}

double Mede(TGravacaoMes& g, const std::string& prMedida) {
    using enum TFormaGravacao;
    using enum TOperacaoGravacao;
    if (prMedida == "calculo") return g.MedeCalculo();
    if (prMedida == "inteira") return g.Mede(Inteira, Grava);
    if (prMedida == "inteira-recalculo") return g.Mede(Inteira, Recalcula);
    if (prMedida == "tomador") return g.Mede(PorTomador, Grava);
    if (prMedida == "tomador-recalculo") return g.Mede(PorTomador, Recalcula);
    if (prMedida == "tomador-apaga") return g.Mede(PorTomador, Apaga);
    if (prMedida == "inteira-apaga") return g.Mede(Inteira, Apaga);
    throw std::runtime_error("medida desconhecida: " + prMedida);
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int Comandos(TGravacaoMes& g, int prColaboradores) {
    std::printf("pronto %d\n", prColaboradores);
    std::fflush(stdout);
    std::string linha;
    while (std::getline(std::cin, linha)) {
        if (linha == "fim") break;
        if (linha.empty()) continue;
        try {
            const double ms = Mede(g, linha);
            std::printf("%s %.1f %lld\n", linha.c_str(), ms, (long long)g.Linhas);
        } catch (const std::exception& e) {
            std::string t = e.what();
            std::replace(t.begin(), t.end(), '\n', ' ');
            std::printf("erro %s\n", t.c_str());
        }
        std::fflush(stdout);
    }
    return 0;
}

int Rodadas(TGravacaoMes& g, int prColaboradores, int prRodadas) {
    for (const char* m : kMedidas) Mede(g, m);   // untimed: the first month of a process costs more
    std::map<std::string, std::vector<double>> t;
    std::map<std::string, int64_t> linhas;
    for (int r = 0; r < prRodadas; ++r)
        for (const char* m : kMedidas) {
            t[m].push_back(Mede(g, m));
            linhas[m] = g.Linhas;
        }
    std::printf("%d colaboradores, %d rodadas (ms: mediana, menor, maior; linhas gravadas)\n", prColaboradores,
                prRodadas);
    for (const char* m : kMedidas) {
        const std::vector<double>& v = t[m];
        std::printf("  %-18s %10.1f %10.1f %10.1f %9lld\n", m, Mediana(v), *std::min_element(v.begin(), v.end()),
                    *std::max_element(v.begin(), v.end()), (long long)linhas[m]);
    }
    std::printf("  tomador/inteira                     %.2f\n", Mediana(t["tomador"]) / Mediana(t["inteira"]));
    std::printf("  tomador-recalculo/inteira-recalculo %.2f\n",
                Mediana(t["tomador-recalculo"]) / Mediana(t["inteira-recalculo"]));
    std::printf("  tomador-apaga/inteira-apaga         %.2f\n",
                Mediana(t["tomador-apaga"]) / Mediana(t["inteira-apaga"]));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s PASTA N [RODADAS | --comandos]\n", argv[0]);
        return 2;
    }
    try {
        const int n = std::atoi(argv[2]);
        if (n <= 0) throw std::runtime_error(std::string("número de colaboradores inválido: ") + argv[2]);
        const std::string banco = AbreBanco(argv[1], n);
        int r;
        {
            TGravacaoMes g(banco);
            r = argc > 3 && std::string(argv[3]) == "--comandos" ? Comandos(g, n)
                                                                 : Rodadas(g, n, argc > 3 ? std::atoi(argv[3]) : 5);
        }
        CloseHostDatabase();
        return r;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "erro: %s\n", e.what());
        return 1;
    }
}
