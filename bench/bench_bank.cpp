// Itaú's CNAB 240 payslip file of a generated company of 10,000 employees with 20 pay items each
// (15 earnings, 4 deductions, 1 informative), in the same run:
//   ours - TExportacaoCNAB240ItauHolerite through Exporta: the readers loaded once, every
//     employee positioned in memory, segments A, D and E written and the file saved;
//   raw - the Firebird client library alone fetches the same rows (the readers' own texts) and
//     plain code formats them into the same bytes.
// The two files must be equal. Reported: the two medians and their ratio, our employees per
// second, and the statements our run sends (which do not grow with the employees).
//
// The same file for a run of every kind of calculation (kind 0) over a month in which each
// employee holds two stored calculations: the payroll above and a complementary payroll paid on
// 15/04/2024 with 3 earnings and 1 deduction. Every calculation row is a receipt of its own (A, D
// and E with that calculation's items only), so the file carries two per employee. Measured at
// 1,000 and 10,000 employees, each size a database of its own, both sides as above; reported
// besides: the calculation rows written ("calculos") and our time per employee in microseconds
// ("nosso_us_por_empregado"), which should stay flat from one size to the other.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bank/payslip/uExportacaoBradescoHolerite.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "bank/uDaoBanco.h"
#include "bench/BenchBancoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

using namespace ondrel;

namespace {

const int kEmpregadosBanco = EmpregadosBenchBanco();
const int kReferenciaBanco = 202403;

// The generated company of prEmpregados employees, each with the month's payroll of 20 pay items.
std::vector<std::string> EmpresaBenchBanco(int prEmpregados) {
    const std::string n = std::to_string(prEmpregados);
    return {
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN, BDNOMBAN) values (1, 341, 'Banco Itau S.A.')",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDCODAGBAN, BDCODAGBANDV) values (1, 1, '0350', '7')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP) values (1, 'Empresa Bench Ltda', '12.345.678/0001-95')",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDENDEMP, BDNUMEMP, BDCEPEMP) values (1, 202001, "
        "'Empresa Bench Ltda', 'Rua Um', '10', '01000-000')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE, BDDIGCTACORRENTE) "
        "values (1, 1, 1, 1, '12345', '6')",
        "execute block as declare v integer = 1; begin while (v <= 20) do begin "
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (:v, '1.001.0.0.' || "
        "lpad(:v, 3, '0'), 'Verba ' || :v, :v); "
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (:v, 190001, iif(:v <= 15, 0, "
        "iif(:v <= 19, 1, 2))); v = v + 1; end end",
        "execute block as declare i integer = 1; declare v integer; begin while (i <= " + n + ") do begin "
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL, BDDATAADMCOL) values (1, :i, "
        "'Empregado numero ' || :i, lpad(:i, 11, '0'), '2020-01-10'); "
        "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDCTADEPCOL, "
        "BDDIGCTADEPCOL, BDTIPOCTACOL) values (1, :i, 202001, 1, 1, :i, mod(:i, 10), 1); "
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDSALBASEFN, BDBINSSFN, BDBFGTSFN, BDFGTSFN, "
        "BDBIRRFFN, BDINSSFN) values (1, :i, 202403, 3000 + :i, 3000 + :i, 3000 + :i, 240, 2700, 300); "
        "v = 1; while (v <= 20) do begin "
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, :i, "
        "202403, :v, 1, iif(:v <= 15, 200 + :v + mod(:i, 97) / 100.0, 10 + :v)); v = v + 1; end "
        "i = i + 1; end end"};
}

const std::string& BenchDbBanco() { return bench::BancoBench("bank", {EmpresaBenchBanco(kEmpregadosBanco)}); }

// Each employee of that company also holds a complementary payroll of the month, paid on
// 15/04/2024: pay items 21 to 23 earnings, 24 a deduction (its net, a computed column, positive).
std::vector<std::string> ComplementarBenchBanco(int prEmpregados) {
    const std::string n = std::to_string(prEmpregados);
    return {
        "execute block as declare v integer = 21; begin while (v <= 24) do begin "
        "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDORDEMVER) values (:v, '1.002.0.0.' || "
        "lpad(:v, 3, '0'), 'Diferenca ' || :v, :v); "
        "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (:v, 190001, iif(:v <= 23, 0, 1)); "
        "v = v + 1; end end",
        "execute block as declare i integer = 1; declare v integer; begin while (i <= " + n + ") do begin "
        "insert into KRHF_EMP_TFOLHACOMP (BDCODEMP, BDCODCOL, BDREFFN, BDREFCOMP, BDDATAPAGFC, BDSALBASEFC, "
        "BDBINSSFC, BDBFGTSFC, BDFGTSFC, BDBIRRFFC, BDINSSFC) values (1, :i, 202403, 202403, '2024-04-15', 3000 + :i, "
        "120 + mod(:i, 89), 120 + mod(:i, 89), 9.6, 110, 13.2); "
        "v = 21; while (v <= 24) do begin "
        "insert into KRHF_EMP_TVERBAFC (BDCODEMP, BDCODCOL, BDREFFN, BDDATAPAGFC, BDCODVER, BDREFCOMP, BDREFVFC, "
        "BDVALVFC) values (1, :i, 202403, '2024-04-15', :v, 202403, 1, iif(:v <= 23, 30 + :v + mod(:i, 89) * 0.01, "
        "13.2 + mod(:i, 7) * 0.01)); v = v + 1; end "
        "i = i + 1; end end"};
}

// One database per size: the payroll company with its complementary payrolls.
const std::string& BenchDbBancoComplementar(int prEmpregados) {
    return bench::BancoBench("bank_comp_" + std::to_string(prEmpregados),
                             {EmpresaBenchBanco(prEmpregados), ComplementarBenchBanco(prEmpregados)});
}

// ---------------------------------------------------------------- the raw side (bench/BenchBancoBruto.h)

// The stored calculation a raw row belongs to: company, provider, employee, kind and the two parts
// of the stored row's key, in the order both readers sort by.
using TChaveBrutaBanco = std::array<int64_t, 6>;
std::array<int, 6> ColunasChaveBrutaBanco(const TResultadoBrutoBanco& r) {
    return {r.Col("BDCODEMP"), r.Col("BDCODTER"), r.Col("BDCODCOL"), r.Col("BDTIPOCALC"), r.Col("BDCHAVEDATA"),
            r.Col("BDCHAVENUM")};
}
TChaveBrutaBanco ChaveBrutaBanco(const TLinhaBrutaBanco& l, const std::array<int, 6>& c) {
    TChaveBrutaBanco k;
    for (size_t i = 0; i < k.size(); ++i) k[i] = InteiroBrutoBanco(l, c[i]);
    return k;
}

// The batch's purpose by the run's kind of calculation, as the bank's layout names it.
const char* FinalidadeBrutoBanco(int prTipoCalculo) {
    switch (prTipoCalculo) {
        case 2: return "FERIAS";
        case 3: return "ADIANTAMENTO 13 SALARIO";
        case 4: return "13 SALARIO";
        case 5: return "COMPLEMENTO 13 SALARIO";
        case 6: return "ADIANTAMENTO SALARIAL";
        case 7:
        case 16: return "FOLHA COMPLEMENTAR";
        case 8: return "PARTICIPACAO NOS LUCROS";
        case 9:
        case 14: return "RESCISAO";
        default: return "PAGAMENTO DE SALARIOS";
    }
}

// The file written with plain code from the raw rows of a run of the kind prTipoCalculo (the
// generated companies: ASCII texts, every employee at the paying bank, no cost centre, job,
// vacation or dependents). Each calculation row is a receipt with its own items, found by the
// row's full key in one pass over the items, which come in the calculation rows' order.
std::string ArquivoBrutoBanco(const TResultadoBrutoBanco& emp, const TResultadoBrutoBanco& cols,
                              const TResultadoBrutoBanco& calc, const TResultadoBrutoBanco& verbas,
                              int prTipoCalculo) {
    const TLinhaBrutaBanco& e = emp.Linhas.at(0);
    const std::string banco = "341";
    const std::string cnpj = DigitosBrutoBanco(TextoBrutoBanco(e, emp.Col("BDCNPJEMP")), 14);
    const std::string conta = DigitosBrutoBanco(TextoBrutoBanco(e, emp.Col("BDCODAGBAN")), 5) + " " +
                              DigitosBrutoBanco(TextoBrutoBanco(e, emp.Col("BDCTACORRENTE")), 12) + " " +
                              DigitosBrutoBanco(TextoBrutoBanco(e, emp.Col("BDDIGCTACORRENTE")), 1);
    const std::string nomeEmp = DireitaBrutoBanco(MaiusculasBrutoBanco(TextoBrutoBanco(e, emp.Col("BDNOMEMP"))), 30);
    const std::string finalidade = DireitaBrutoBanco(FinalidadeBrutoBanco(prTipoCalculo), 30);
    const std::string inscricao = "2" + cnpj;
    std::string s;
    s.reserve(calc.Linhas.size() * 7 * 242);
    int linhas = 0;
    auto add = [&](const std::string& l) {
        s += l;
        s += "\r\n";
        ++linhas;
    };
    add(banco + "0000" + "0" + std::string(6, ' ') + "081" + inscricao + std::string(20, ' ') + conta + nomeEmp +
        DireitaBrutoBanco(MaiusculasBrutoBanco(TextoBrutoBanco(e, emp.Col("BDNOMBAN"))), 30) + std::string(10, ' ') +
        "1" + "01012021" + "010101" + std::string(14, '0') + std::string(69, ' '));
    const int cEmp = calc.Col("BDCODEMP"), cCol = calc.Col("BDCODCOL"), cExp = calc.Col("BDTIPOEXP"),
              cTipoCta = calc.Col("BDTIPOCTACOL"), cLiq = calc.Col("BDLIQUIDO"), cBinss = calc.Col("BDBINSS"),
              cFgts = calc.Col("BDFGTS"), cSal = calc.Col("BDSALBASE"), cBirrf = calc.Col("BDBIRRF"),
              cBfgts = calc.Col("BDBFGTS");
    const int kEmp = cols.Col("BDCODEMP"), kCol = cols.Col("BDCODCOL"), kFeb = cols.Col("BDCODFEBRABAN"),
              kAg = cols.Col("BDCODAGBAN"), kCta = cols.Col("BDCTADEPCOL"), kDig = cols.Col("BDDIGCTADEPCOL"),
              kNome = cols.Col("BDNOMCOL"), kCpf = cols.Col("BDCPFCOL");
    const int vTipo = verbas.Col("BDTIPOCODVER"), vValor = verbas.Col("BDVALOR"), vDesc = verbas.Col("BDDESCVER");
    const std::array<int, 6> chaveCalc = ColunasChaveBrutaBanco(calc), chaveVerba = ColunasChaveBrutaBanco(verbas);
    std::string anterior;
    int lote = 0, detalhes = 0;
    int64_t somaLote = 0;
    size_t k = 0, v = 0;
    auto trailerLote = [&]() {
        add(banco + ZerosBrutoBanco(lote, 4) + "5" + std::string(9, ' ') + ZerosBrutoBanco(detalhes + 2, 6) +
            ZerosBrutoBanco(somaLote, 18) + std::string(18, '0') + std::string(181, ' '));
    };
    for (const TLinhaBrutaBanco& c : calc.Linhas) {
        const int64_t empresa = InteiroBrutoBanco(c, cEmp), col = InteiroBrutoBanco(c, cCol);
        while (k < cols.Linhas.size() && (InteiroBrutoBanco(cols.Linhas[k], kEmp) < empresa ||
                                          (InteiroBrutoBanco(cols.Linhas[k], kEmp) == empresa &&
                                           InteiroBrutoBanco(cols.Linhas[k], kCol) < col)))
            ++k;
        if (k >= cols.Linhas.size() || InteiroBrutoBanco(cols.Linhas[k], kCol) != col) continue;
        const TLinhaBrutaBanco& p = cols.Linhas[k];
        const std::string condicao = std::to_string(InteiroBrutoBanco(c, cExp)) + "." +
                                     std::to_string(InteiroBrutoBanco(c, cTipoCta));
        auto headerLote = [&]() {
            ++lote;
            detalhes = 0;
            somaLote = 0;
            add(banco + ZerosBrutoBanco(lote, 4) + "1C30" + (InteiroBrutoBanco(p, kFeb) == 341 ? "01" : "41") + "040 " +
                inscricao + std::string(20, ' ') + conta + nomeEmp + finalidade +
                std::string(10, ' ') + DireitaBrutoBanco(TextoBrutoBanco(e, emp.Col("BDENDEMP")), 30) +
                DigitosBrutoBanco(TextoBrutoBanco(e, emp.Col("BDNUMEMP")), 5) + std::string(15, ' ') +
                std::string(20, ' ') + DigitosBrutoBanco(TextoBrutoBanco(e, emp.Col("BDCEPEMP")), 8) +
                std::string(2, ' ') + std::string(18, ' '));
        };
        if (condicao != anterior) {
            if (!anterior.empty()) trailerLote();
            headerLote();
            anterior = condicao;
        }
        // the calculation's own items (those of calculations written before or left out are passed
        // over); its records (A, D, an E per four earnings and per four deductions) stay in one
        // batch: a batch numbers its records in five digits
        const TChaveBrutaBanco chave = ChaveBrutaBanco(c, chaveCalc);
        while (v < verbas.Linhas.size() && ChaveBrutaBanco(verbas.Linhas[v], chaveVerba) < chave) ++v;
        const size_t primeira = v;
        size_t fim = v;
        while (fim < verbas.Linhas.size() && ChaveBrutaBanco(verbas.Linhas[fim], chaveVerba) == chave) ++fim;
        int itens[2] = {0, 0};
        for (size_t i = primeira; i < fim; ++i) {
            const TLinhaBrutaBanco& it = verbas.Linhas[i];
            const int64_t t = InteiroBrutoBanco(it, vTipo);
            if ((t == 0 || t == 1) && !it[vValor].Nulo && it[vValor].Inteiro != 0) ++itens[t];
        }
        if (detalhes > 0 && detalhes + 2 + (itens[0] + 3) / 4 + (itens[1] + 3) / 4 > 99999) {
            trailerLote();
            headerLote();
        }
        const std::string prefixo = banco + ZerosBrutoBanco(lote, 4) + "3";
        const int64_t liquido = CentavosBrutoBanco(c, cLiq, true);
        ++detalhes;
        somaLote += liquido;
        add(prefixo + ZerosBrutoBanco(detalhes, 5) + "A000000" + ZerosBrutoBanco(InteiroBrutoBanco(p, kFeb), 3) +
            DireitaBrutoBanco(DigitosBrutoBanco(TextoBrutoBanco(p, kAg), 5) + " " +
                                  DigitosBrutoBanco(TextoBrutoBanco(p, kCta), 12) + " " +
                                  DireitaBrutoBanco(TextoBrutoBanco(p, kDig), 1), 20) +
            DireitaBrutoBanco(MaiusculasBrutoBanco(TextoBrutoBanco(p, kNome)), 30) +
            DireitaBrutoBanco(std::to_string(col), 20) + "05042024" + "REA" + std::string(15, '0') +
            ZerosBrutoBanco(liquido, 15) + std::string(20, ' ') + std::string(23, '0') + std::string(20, ' ') +
            std::string(6, '0') + DigitosBrutoBanco(TextoBrutoBanco(p, kCpf), 14) + std::string(12, ' ') + "0" +
            std::string(10, ' '));
        // earnings and deductions
        int64_t proventos = 0, descontos = 0;
        for (size_t i = primeira; i < fim; ++i) {
            const int64_t t = InteiroBrutoBanco(verbas.Linhas[i], vTipo);
            const int64_t centavos = CentavosBrutoBanco(verbas.Linhas[i], vValor, true);
            if (t == 0) proventos += centavos;
            if (t == 1) descontos += centavos;
        }
        ++detalhes;
        add(prefixo + ZerosBrutoBanco(detalhes, 5) + "D   " + "032024" + std::string(15, '0') + ZerosBrutoBanco(col, 15) +
            std::string(30, ' ') + std::string(16, '0') + "0000" + "00" + ZerosBrutoBanco(CentavosBrutoBanco(c, cBinss, true), 15) +
            ZerosBrutoBanco(CentavosBrutoBanco(c, cFgts, true), 15) + ZerosBrutoBanco(proventos, 15) +
            ZerosBrutoBanco(descontos, 15) + ZerosBrutoBanco(liquido, 15) +
            ZerosBrutoBanco(CentavosBrutoBanco(c, cSal, true), 15) + ZerosBrutoBanco(CentavosBrutoBanco(c, cBirrf, true), 15) +
            ZerosBrutoBanco(CentavosBrutoBanco(c, cBfgts, true), 15) + "00" + std::string(13, ' '));
        for (int tipo = 0; tipo <= 1; ++tipo) {
            std::string slots;
            int n = 0;
            auto grava = [&]() {
                while (n < 4) slots += std::string(35, ' ') + std::string(15, '0'), ++n;
                ++detalhes;
                add(prefixo + ZerosBrutoBanco(detalhes, 5) + "E   " + (tipo == 1 ? "2" : "1") + slots + std::string(22, ' '));
                slots.clear();
                n = 0;
            };
            for (size_t i = primeira; i < fim; ++i) {
                const TLinhaBrutaBanco& it = verbas.Linhas[i];
                const int64_t centavos = CentavosBrutoBanco(it, vValor, false);
                if (InteiroBrutoBanco(it, vTipo) != tipo || (it[vValor].Nulo || it[vValor].Inteiro == 0)) continue;
                slots += DireitaBrutoBanco(TextoBrutoBanco(it, vDesc), 30) + std::string(5, ' ') + ZerosBrutoBanco(centavos, 15);
                if (++n == 4) grava();
            }
            if (n > 0) grava();
        }
        v = fim;
    }
    if (linhas > 1) trailerLote();
    add(banco + "9999" + "9" + std::string(9, ' ') + ZerosBrutoBanco(lote, 6) + ZerosBrutoBanco(linhas + 1, 6) +
        std::string(211, ' '));
    return s;
}

// The first line where two files part (1-based; 0 when equal), for the message of a failed run.
size_t PrimeiraDiferencaBanco(const std::string& a, const std::string& b) {
    const auto par = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (par.first == a.end() && par.second == b.end()) return 0;
    return size_t(std::count(a.begin(), par.first, '\n')) + 1;
}

// Our Itaú payslip file through Exporta against its raw baseline, for the generated company of
// prBanco (prEmpregados employees) and a run of the kind prTipoCalculo.
void MedeCNAB240HoleriteItau(benchmark::State& state, const std::string& prBanco, int prEmpregados,
                             int prTipoCalculo, const std::string& prPasta) {
    using namespace Firebird;
    bench::TConexaoBruta bruta(prBanco);
    const std::string pasta = (std::filesystem::temp_directory_path() / prPasta).string();
    std::filesystem::create_directories(pasta);
    WP_PERSONALIZACAO_CODIGO = 50;   // the fixed clock, so both files carry the same moment
    TFiltroBanco filtro;
    filtro.Empresa = 1;
    filtro.Referencia = kReferenciaBanco;
    filtro.TipoCalculo = prTipoCalculo;
    filtro.CodFebraban = 341;
    std::string nosso, bruto;
    uint64_t comandos = 0;
    auto rodaNosso = [&](bench::TCronometro& c) {
        TExportacaoCNAB240ItauHolerite e;
        e.FedEmpresa = "1";
        e.FedData = EncodeDate(2024, 3, 31);
        e.FedDataPgto = EncodeDate(2024, 4, 5);
        e.FTipoCalculo = prTipoCalculo;
        e.FCodBanFebrabanConta = 341;
        e.FedArquivo = pasta;
        c.Inicia();
        const uint64_t antes = TFBConnection::StatementsRun();
        if (!e.Exporta()) state.SkipWithError("no file written");
        comandos = TFBConnection::StatementsRun() - antes;
        std::ifstream f(e.CaminhoSalvo(), std::ios::binary);
        std::ostringstream ss;
        ss << f.rdbuf();
        nosso = ss.str();
    };
    auto rodaBruto = [&](bench::TCronometro&) {
      try {
        ITransaction* tra = bruta.Inicia();
        const TResultadoBrutoBanco emp = BuscaBrutaBanco(bruta, tra, TDaoEmpresaBanco::GetSQL(1, 1, kReferenciaBanco));
        const TResultadoBrutoBanco cols = BuscaBrutaBanco(bruta, tra, TDaoColaboradorBanco::GetSQL(filtro));
        const TResultadoBrutoBanco calc = BuscaBrutaBanco(bruta, tra, TDaoCalculoBanco::GetSQL(filtro));
        const TResultadoBrutoBanco verbas = BuscaBrutaBanco(bruta, tra, TDaoVerbaBanco::GetSQL(filtro));
        tra->commit(&bruta.St);
        bruto = ArquivoBrutoBanco(emp, cols, calc, verbas, prTipoCalculo);
        std::ofstream(pasta + "/bruto.txt", std::ios::binary) << bruto;
      } catch (const FbException& ex) {
        char msg[1024];
        bruta.Master->getUtilInterface()->formatStatus(msg, sizeof msg, ex.getStatus());
        std::fprintf(stderr, "raw: %s\n", msg);
        throw;
      }
    };
    bench::Intercala(state, rodaNosso, rodaBruto, 3, true);
    if (const size_t linha = PrimeiraDiferencaBanco(nosso, bruto)) {
        std::fprintf(stderr, "the two files differ from line %zu (%s)\n", linha, pasta.c_str());
        state.SkipWithError("the two files differ");
    }
    // receipts: the segments A (record type 3 at position 8, then the record's number, then the
    // segment; the number is read to its end)
    int64_t calculos = 0;
    for (size_t i = 0; i < nosso.size();) {
        const size_t fim = std::min(nosso.find('\n', i), nosso.size());
        size_t j = i + 8;
        while (j < fim && std::isdigit(static_cast<unsigned char>(nosso[j]))) ++j;
        if (fim - i > 8 && nosso[i + 7] == '3' && j < fim && nosso[j] == 'A') ++calculos;
        i = fim + 1;
    }
    state.counters["empregados"] = prEmpregados;
    state.counters["calculos"] = double(calculos);
    state.counters["linhas"] = double(std::count(nosso.begin(), nosso.end(), '\n'));
    state.counters["comandos"] = double(comandos);
    state.counters["nosso_empregados_por_s"] = prEmpregados / (state.counters["nosso_ms"] / 1e3);
    state.counters["nosso_us_por_empregado"] = state.counters["nosso_ms"] * 1e3 / prEmpregados;
}

void BM_Banco_CNAB240HoleriteItau(benchmark::State& state) {
    MedeCNAB240HoleriteItau(state, BenchDbBanco(), kEmpregadosBanco, 1, "ondrel_bench_bank");
}
BENCHMARK(BM_Banco_CNAB240HoleriteItau)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A run of every kind over the month in which each employee holds a payroll and a complementary
// payroll: two receipts per employee, at 1,000 and 10,000 employees.
void BM_Banco_CNAB240HoleriteItauComplementar(benchmark::State& state) {
    const int empregados = int(state.range(0));
    MedeCNAB240HoleriteItau(state, BenchDbBancoComplementar(empregados), empregados, 0, "ondrel_bench_bank_comp");
}
BENCHMARK(BM_Banco_CNAB240HoleriteItauComplementar)
    ->ArgName("empregados")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- Bradesco's free-layout payslips

// An amount as the receipt prints it: "215,2" (no thousands, trailing zeros cut).
std::string DecimalBrutoBanco(const TLinhaBrutaBanco& l, int c) {
    int64_t v = l[c].Nulo ? 0 : l[c].Inteiro;
    int e = l[c].Escala;
    for (; e < -4; ++e) v /= 10;
    for (; e > -4; --e) v *= 10;
    std::string r = std::to_string(v / 10000);
    std::string f = ZerosBrutoBanco(v % 10000, 4);
    while (!f.empty() && f.back() == '0') f.pop_back();
    return f.empty() ? r : r + "," + f;
}
std::string DecimalBrutoBanco(int64_t v4) {
    TLinhaBrutaBanco l(1);
    l[0].Nulo = false;
    l[0].Inteiro = v4;
    l[0].Escala = -4;
    return DecimalBrutoBanco(l, 0);
}

std::string ArquivoBrutoBradescoHolerite(const TResultadoBrutoBanco& emp, const TResultadoBrutoBanco& cols,
                                         const TResultadoBrutoBanco& calc, const TResultadoBrutoBanco& verbas) {
    const TLinhaBrutaBanco& e = emp.Linhas.at(0);
    const std::string nomeEmp = MaiusculasBrutoBanco(TextoBrutoBanco(e, emp.Col("BDNOMEMP")));
    std::string s;
    s.reserve(size_t(kEmpregadosBanco) * 30 * 102);
    int recibos = 0;
    auto add = [&](const std::string& l) {
        s += l;
        s += "\r\n";
    };
    add(std::string(23, '0') + ZerosBrutoBanco(InteiroBrutoBanco(e, emp.Col("BDCODAG")), 4) +
        DigitosBrutoBanco(TextoBrutoBanco(e, emp.Col("BDCTACORRENTE")), 11) + "HPAG02" + std::string(12, '0') +
        "000000" + "00777" + "00001" + "202403" + "00" + "05042024" + std::string(10, ' ') + "I0");
    const int cEmp = calc.Col("BDCODEMP"), cCol = calc.Col("BDCODCOL");
    const int kEmp = cols.Col("BDCODEMP"), kCol = cols.Col("BDCODCOL"), kAg = cols.Col("BDCODAGBAN"),
              kCta = cols.Col("BDCTADEPCOL"), kNome = cols.Col("BDNOMCOL"), kCpf = cols.Col("BDCPFCOL");
    const int vEmp = verbas.Col("BDCODEMP"), vCol = verbas.Col("BDCODCOL"), vTipo = verbas.Col("BDTIPOCODVER"),
              vValor = verbas.Col("BDVALOR"), vDesc = verbas.Col("BDDESCVER"), vCod = verbas.Col("BDCODVER");
    size_t k = 0, v = 0;
    for (const TLinhaBrutaBanco& c : calc.Linhas) {
        const int64_t empresa = InteiroBrutoBanco(c, cEmp), col = InteiroBrutoBanco(c, cCol);
        while (k < cols.Linhas.size() && (InteiroBrutoBanco(cols.Linhas[k], kEmp) < empresa ||
                                          (InteiroBrutoBanco(cols.Linhas[k], kEmp) == empresa &&
                                           InteiroBrutoBanco(cols.Linhas[k], kCol) < col)))
            ++k;
        if (k >= cols.Linhas.size() || InteiroBrutoBanco(cols.Linhas[k], kCol) != col) continue;
        const TLinhaBrutaBanco& p = cols.Linhas[k];
        ++recibos;
        const std::string codigo = ZerosBrutoBanco(col, 20);
        const std::string nome = MaiusculasBrutoBanco(TextoBrutoBanco(p, kNome));
        std::string nomeZeros = nome.size() >= 40 ? nome.substr(0, 40) : nome + std::string(40 - nome.size(), '0');
        const size_t header = s.size();
        add(codigo + "001" + DigitosBrutoBanco(TextoBrutoBanco(p, kAg), 4) + DigitosBrutoBanco(TextoBrutoBanco(p, kCta), 11) +
            "XX" + nomeZeros + DigitosBrutoBanco(TextoBrutoBanco(p, kCpf), 11) + std::string(7, ' ') + "I0");
        int n = 0;
        auto linha = [&](const std::string& t, bool salto) {
            ++n;
            add(codigo + ZerosBrutoBanco(n, 2) + "2" + DireitaBrutoBanco(t, 40) + std::string(8, ' ') + (salto ? "1" : "0") +
                std::string(27, ' ') + "0");
        };
        linha(nomeEmp, false);
        linha(std::to_string(col) + "-" + nome, false);
        linha("PAGAMENTO MENSAL", false);
        linha("REF.: 03/2024", false);
        linha("", true);
        linha("Descri\xE7\xE3o", false);
        while (v < verbas.Linhas.size() && (InteiroBrutoBanco(verbas.Linhas[v], vEmp) < empresa ||
                                            (InteiroBrutoBanco(verbas.Linhas[v], vEmp) == empresa &&
                                             InteiroBrutoBanco(verbas.Linhas[v], vCol) < col)))
            ++v;
        int64_t prov = 0, desc = 0;
        for (; v < verbas.Linhas.size() && InteiroBrutoBanco(verbas.Linhas[v], vEmp) == empresa &&
               InteiroBrutoBanco(verbas.Linhas[v], vCol) == col;
             ++v) {
            const TLinhaBrutaBanco& it = verbas.Linhas[v];
            const int64_t tipo = InteiroBrutoBanco(it, vTipo);
            if (tipo == 2 || tipo == 3) continue;   // informative items come last: none written
            const std::string valor = DecimalBrutoBanco(it, vValor);
            int64_t v4 = it[vValor].Inteiro;
            for (int x = it[vValor].Escala; x < -4; ++x) v4 /= 10;
            for (int x = it[vValor].Escala; x > -4; --x) v4 *= 10;
            (tipo == 0 ? prov : desc) += v4;
            linha(ZerosBrutoBanco(InteiroBrutoBanco(it, vCod), 6) + "-" + DireitaBrutoBanco(TextoBrutoBanco(it, vDesc), 22) +
                      " " + (valor.size() >= 9 ? valor.substr(0, 9) : std::string(9 - valor.size(), ' ') + valor) +
                      (tipo == 0 ? "C" : "D"),
                  false);
        }
        linha("", true);
        linha("PROVENTOS     DESCONTOS     LIQUIDO    ", false);
        linha(DireitaBrutoBanco(DecimalBrutoBanco(prov), 14) + DireitaBrutoBanco(DecimalBrutoBanco(desc), 14) +
                  DireitaBrutoBanco(DecimalBrutoBanco(prov - desc), 14),
              false);
        linha("", true);
        s.replace(header + 38, 2, ZerosBrutoBanco(n, 2));
    }
    add(std::string(38, '9') + ZerosBrutoBanco(recibos, 11) + std::string(50, ' ') + "0");
    return s;
}

void BM_Banco_HoleriteBradescoLivre(benchmark::State& state) {
    using namespace Firebird;
    bench::TConexaoBruta bruta(BenchDbBanco());
    const std::string pasta = (std::filesystem::temp_directory_path() / "ondrel_bench_bank_hpag").string();
    std::filesystem::create_directories(pasta);
    WP_PERSONALIZACAO_CODIGO = 50;
    TFiltroBanco filtro;
    filtro.Empresa = 1;
    filtro.Referencia = kReferenciaBanco;
    filtro.CodFebraban = 341;
    std::string nosso, bruto;
    uint64_t comandos = 0;
    auto rodaNosso = [&](bench::TCronometro& c) {
        TExportacaoBradescoHolerite e;
        e.FedEmpresa = "1";
        e.FedData = EncodeDate(2024, 3, 31);
        e.FedDataPgto = EncodeDate(2024, 4, 5);
        e.FCodBanFebrabanConta = 341;
        e.FedArquivo = pasta;
        c.Inicia();
        const uint64_t antes = TFBConnection::StatementsRun();
        if (!e.Exporta()) state.SkipWithError("no file written");
        comandos = TFBConnection::StatementsRun() - antes;
        std::ifstream f(e.CaminhoSalvo(), std::ios::binary);
        std::ostringstream ss;
        ss << f.rdbuf();
        nosso = ss.str();
    };
    auto rodaBruto = [&](bench::TCronometro&) {
        ITransaction* tra = bruta.Inicia();
        const TResultadoBrutoBanco emp = BuscaBrutaBanco(bruta, tra, TDaoEmpresaBanco::GetSQL(1, 1, kReferenciaBanco));
        const TResultadoBrutoBanco cols = BuscaBrutaBanco(bruta, tra, TDaoColaboradorBanco::GetSQL(filtro));
        const TResultadoBrutoBanco calc = BuscaBrutaBanco(bruta, tra, TDaoCalculoBanco::GetSQL(filtro));
        const TResultadoBrutoBanco verbas = BuscaBrutaBanco(bruta, tra, TDaoVerbaBanco::GetSQL(filtro));
        tra->commit(&bruta.St);
        bruto = ArquivoBrutoBradescoHolerite(emp, cols, calc, verbas);
        std::ofstream(pasta + "/bruto.txt", std::ios::binary) << bruto;
    };
    bench::Intercala(state, rodaNosso, rodaBruto, 3, true);
    if (nosso != bruto) state.SkipWithError("the two files differ");
    state.counters["empregados"] = kEmpregadosBanco;
    state.counters["linhas"] = double(std::count(nosso.begin(), nosso.end(), '\n'));
    state.counters["comandos"] = double(comandos);
    state.counters["nosso_empregados_por_s"] = kEmpregadosBanco / (state.counters["nosso_ms"] / 1e3);
}
BENCHMARK(BM_Banco_HoleriteBradescoLivre)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
