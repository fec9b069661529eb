// Several contracts of one person over a calculation run: 4,000 people with three contracts each
// in one competence. Our side loads each person's competence through the controller and asks, for
// every contract, the INSS base and the net IRRF base of the contracts before it and its sequence;
// the baseline prepares the controller's select once with the client library alone, fetches each
// person's rows with the same parameters and computes the same sums in plain code. The two sides
// run in turn (median and range of each, their ratio); the people per second of each side and the
// statement texts prepared for 1,000 people and for all of them (equal: one text whatever the size)
// are reported.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "calc/uClasseMultiplosContratos.h"
#include "framework/FBLiterals.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "framework/uString_QEV.h"

using namespace ondrel;

namespace {

constexpr int kMCPessoas = 4000;
constexpr int kMCRef = 202403;

std::string MCBenchCpf(int p) { return TString_QEV::GetStrZero(int64_t(p), 11); }

const std::string& BancoMultiplosContratos() {
    return bench::BancoBench(
        "multiplos_contratos",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODLOTACAO) values (1, 'Empresa', 'L1')",
          "execute block as declare p integer = 1; declare c integer; begin while (p <= " +
              std::to_string(kMCPessoas) +
              ") do begin c = 1; while (c <= 3) do begin "
              "insert into KRHF_EMP_MV_AUT_CALC (BDCPF, BDSEQUENCIAL, BDCODEMP, BDCODTER, BDCODCONTRATO, "
              "BDREFAPUINSS, BDREFAPUIRRF, BDBASEINSS, BDVALORINSS, BDBASEBRUTAIR, BDPENSAO) values "
              "(lpad(:p, 11, '0'), :c, 1, :p, :c, 202403, 202403, 1000 * :c + 0.25, 110 * :c, 1000 * :c + 0.25, 10); "
              "c = c + 1; end p = p + 1; end end"}});
}

// Our side: the totals asked of every contract of the first prPessoas people.
Currency MCBenchNosso(int prPessoas) {
    TControleMultiplosContratos mc(nullptr);
    Currency total;
    for (int p = 1; p <= prPessoas; ++p) {
        const std::string cpf = MCBenchCpf(p);
        mc.CarregaApuracaoINSS(cpf, kMCRef, p);
        mc.CarregaApuracaoIRRF(cpf, kMCRef, p);
        for (int c = 1; c <= 3; ++c) {
            total = total + mc.getBaseMultiplosVinculosINSS(1, p, c, "*", true) + mc.getBaseIRRFAnterior(1, p, c, false);
            total = total + Currency(mc.getSequencial(1, p, c, true));
        }
    }
    return total;
}

void BM_MultiplosContratos(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoMultiplosContratos();
    // The statement texts of a run, as prepared (literals lifted), for 1,000 people and for all.
    auto textosPreparados = [](int prPessoas, std::string* prTexto) {
        std::set<std::string> chaves;
        SetObservadorSQL([&](const std::string& s) {
            TSQLParametrizado p;
            chaves.insert(LevantaLiterais(s, p) ? p.Chave : s);
            if (prTexto && prTexto->empty()) *prTexto = s;
        });
        MCBenchNosso(prPessoas);
        SetObservadorSQL(nullptr);
        return chaves.size();
    };
    std::string texto;
    const size_t textosMil = textosPreparados(1000, &texto);
    const size_t textosTodos = textosPreparados(kMCPessoas, nullptr);
    const Currency esperado = MCBenchNosso(kMCPessoas);

    // The controller's select with its literals as parameters, prepared once per run.
    TSQLParametrizado param;
    LevantaLiterais(texto, param);
    bench::TConexaoBruta bruta(db);
    ThrowStatusWrapper& st = bruta.St;
    Currency totalBruto;
    auto bruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        bench::TConsultaBruta q(bruta, tra, param.Chave.c_str());
        IMessageMetadata* out = q.Out;
        auto coluna = [&](const char* nome) {
            for (unsigned i = 0; i < out->getCount(&st); ++i)
                if (UpperCase(out->getAlias(&st, i)) == nome) return i;
            return 0u;
        };
        const unsigned cSeq = coluna("BDSEQUENCIAL"), cEmp = coluna("BDCODEMP"), cTer = coluna("BDCODTER"),
                       cCon = coluna("BDCODCONTRATO"), cBase = coluna("BDBASEINSS"), cInss = coluna("BDVALORINSS"),
                       cIr = coluna("BDBASEBRUTAIR"), cPen = coluna("BDPENSAO");
        auto valor = [&](unsigned c) -> int64_t {
            return bench::ValorBruto(q.BOut.data(), out->getOffset(&st, c), out->getNullOffset(&st, c),
                                     out->getType(&st, c) & ~1u);
        };
        struct Linha {
            int64_t Seq, Emp, Ter, Con, Base, Inss, Ir, Pen;
        };
        Currency total;
        std::vector<Linha> linhas;
        for (int p = 1; p <= kMCPessoas; ++p) {
            for (size_t i = 0; i < param.Valores.size(); ++i) {
                const Variant& v = param.Valores[i];
                if (v.IsNumeric())
                    q.Inteiro(unsigned(i), v.AsInteger());
                else  // the captured text is the first person's: each person's CPF in its place
                    q.Texto(unsigned(i), v.AsString() == MCBenchCpf(1) ? MCBenchCpf(p) : v.AsString());
            }
            linhas.clear();
            IResultSet* rs = q.St->openCursor(&st, tra, q.In, q.BIn.data(), out, 0);
            while (rs->fetchNext(&st, q.BOut.data()) == IStatus::RESULT_OK)
                linhas.push_back({valor(cSeq), valor(cEmp), valor(cTer), valor(cCon), valor(cBase), valor(cInss),
                                  valor(cIr), valor(cPen)});
            rs->close(&st);
            // The sums over the contracts before each one (money columns come as 4-decimal integers).
            for (int c = 1; c <= 3; ++c) {
                int64_t base = 0, liquido = 0, seq = 0;
                for (const Linha& l : linhas) {
                    if (l.Emp != 1 || l.Ter != p) continue;
                    if (l.Con == c) {
                        seq = l.Seq;
                        break;
                    }
                    base += l.Base;
                    liquido += l.Ir - (l.Inss + l.Pen);
                }
                total = total + Currency::FromRaw(base) + Currency::FromRaw(liquido) + Currency(int(seq));
            }
        }
        tra->commit(&st);
        totalBruto = total;
    };
    Currency totalNosso;
    auto nosso = [&](bench::TCronometro&) { totalNosso = MCBenchNosso(kMCPessoas); };
    bench::Intercala(state, nosso, bruto, 3, true);
    if (totalNosso != esperado || totalBruto != esperado) state.SkipWithError("the two sides disagree");
    state.counters["pessoas"] = kMCPessoas;
    state.counters["nosso_pessoas_por_s"] = kMCPessoas / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_pessoas_por_s"] = kMCPessoas / (state.counters["bruto_ms"] / 1e3);
    state.counters["textos_1000"] = double(textosMil);
    state.counters["textos_todos"] = double(textosTodos);
}
BENCHMARK(BM_MultiplosContratos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
