// Writing a calculation run's rows to settle, each settled automatically with two cost-centre
// parts: 10,000 calculations appended to the calculations-to-settle manager, an automatic
// settlement asked for each (NovaObjDadosAuto), then the run written (keys from the key service,
// the rows, the payments, their balanced batches and links, one script), against the client
// library alone inserting the same rows (calculation, payment, three entry lines, one link) through
// prepared inserts with keys reserved the same way, in one transaction. The two sides run in turn
// in one benchmark (median and range of each, and their ratio), with the calculations per second
// and the statement forms our script prepares for 1,000 and for 10,000 calculations.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "calc/uKRHF_EMP_TDADOSCALC_BAIXADBMGR.h"
#include "framework/DateUtils.h"
#include "framework/FBLiterals.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"

using namespace ondrel;

namespace {

constexpr int kBaixaCalculos = 10000;

const std::string& BancoBaixa() {
    return ondrel::bench::BancoBench(
        "baixa_calc",
        {{"insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODPLANOONLINE, BDCONTABILIZASCP, BDCODCENTROS) values "
          "(1, 202001, 3, 'FALSE', 5)",
          "insert into TPLANO_CONF_ONLINE (BDCODPLANOONLINE, BDDESCRICAO) values (3, 'Plano')",
          "insert into TCONF_CONTAS_ONLINE (BDCHAVE, BDCODPLANOONLINE, BDFORMULA, BDTIPOTITULO, BDDATAINICIAL, "
          "BDDEBITO, BDCREDITO, BDCODHIST) values (1, 3, 'LIQFN(1)', 1, '01/01/2020', 3100, 2100, 10)"}});
}

void BaixaLimpa() {
    const std::string e = TDAOFactory::Executa_Script(
        std::vector<std::string>{"delete from KRHF_EMP_TDADOSCALC_BAIXA", "delete from KRHF_EMP_TPGTO_CALC",
                                 "delete from TOL_KRHF_EMP_TPGTO_CALC", "delete from KSUC_EMPRESAS_TLAN"});
    if (!e.empty()) throw Exception(e);
}

Currency BaixaLiquido(int i) { return Currency(1000 + (i % 97)) + Currency(0.25); }

// Our side: the run appended and asked for, then its script generated. With prExecuta the script
// runs; the distinct statement forms of the script (its texts without their literals) go to
// prFormas.
void BaixaNosso(int prQuantos, bool prExecuta, size_t* prFormas) {
    std::unique_ptr<TKRHF_EMP_TDADOSCALC_BAIXAMGR> m(TKRHF_EMP_TDADOSCALC_BAIXAMGR::CreateMgr(nullptr, true));
    TInconsistencias_QEV inc;
    m->PrepareCalculo();
    const TDateTime data = EncodeDate(2024, 3, 28), pgto = EncodeDate(2024, 4, 5);
    for (int i = 1; i <= prQuantos; ++i) {
        m->Append();
        m->SetCODEMP(1);
        m->SetCODCOL(i);
        m->SetTIPOCALC(6);
        m->SetCODCONTTI(0);
        m->SetREFERENCIA(202403);
        m->SetDATA(data);
        m->SetLIQUIDO(BaixaLiquido(i));
        m->SetORDEMCALC(1);
        m->Post();
        std::vector<TBaixasCC> partes(2);
        partes[0].wClassCC = "1.01";
        partes[0].wPlanoCC = 5;
        partes[0].wValor = Currency(600);
        partes[1].wClassCC = "1.02";
        partes[1].wPlanoCC = 5;
        partes[1].wValor = BaixaLiquido(i) - Currency(600);
        m->NovaObjDadosAuto(&inc, 3, 1, 2100, pgto, 202403, TDateTime(), 1, "Colaborador", partes, 0, 0, 0, 0, 0, false);
    }
    if (prExecuta) {
        const std::string e = m->GravaListaScript();
        if (!e.empty()) throw Exception(e);
        return;
    }
    const std::vector<std::string> s = m->GeraListaScript();
    std::set<std::string> formas;
    for (const std::string& t : s) {
        TSQLParametrizado p;
        formas.insert(LevantaLiterais(t, p) ? p.Chave : t);
    }
    *prFormas = formas.size();
    m->RollBack();
}

// The client library alone: the same rows through prepared inserts, calculation keys reserved by
// the key service in one call and entry keys from the generator in one call, one transaction.
void BaixaBruto(bench::TConexaoBruta& raw) {
    using namespace Firebird;
    ITransaction* tra = raw.Inicia();
    const bench::TLinhasBrutas ch = bench::BuscaBruta(
        raw, tra, "select BDCHAVE from KRH_SP_CHAVE_BAIXACALC(1, " + std::to_string(kBaixaCalculos) + ")");
    int32_t chave = int32_t(ch.At(0, 0));
    const bench::TLinhasBrutas gen = bench::BuscaBruta(
        raw, tra, "select gen_id(GEN_KSUC_EMPRESAS_TLAN, " + std::to_string(kBaixaCalculos) + ") from RDB$DATABASE");
    int32_t lan = int32_t(gen.At(0, 0) - kBaixaCalculos);
    const ISC_DATE data = ISC_DATE(EncodeDate(2024, 3, 28).Val + 15018), pgto = ISC_DATE(EncodeDate(2024, 4, 5).Val + 15018);
    bench::TConsultaBruta calc(raw, tra,
                               "insert into KRHF_EMP_TDADOSCALC_BAIXA (BDCODEMP, BDCHAVE, BDTIPOCALC, BDCODCOL, "
                               "BDCODCONTTI, BDREFERENCIA, BDDATA, BDLIQUIDO, BDORDEMCALC) values (1, ?, 6, ?, 0, 202403, "
                               "?, ?, 1)");
    bench::TConsultaBruta pag(raw, tra,
                              "insert into KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCODPGTO, BDCHAVEPGTO, BDCODPLANOONLINE, "
                              "BDCHAVE, BDVLRPGTO, BDDATAPGTO, BDNRODOC) values (1, 1, ?, 3, 1, ?, ?, '')");
    bench::TConsultaBruta lin(raw, tra,
                              "insert into KSUC_EMPRESAS_TLAN (BDCODEMP, BDCHAVE, BDSEQ, BDDATA, BDCODPLAPADRAO, "
                              "BDCODHIST, BDCODTPHI, BDDEBITO, BDCREDITO, BDVALOR, BDCOMPL, BDTRANSACAO) values (1, ?, ?, "
                              "?, 3, 10, 0, ?, ?, ?, ?, 'Baixa de calculos 1')");
    bench::TConsultaBruta tol(raw, tra,
                              "insert into TOL_KRHF_EMP_TPGTO_CALC (BDCODEMP, BDCHAVEPGTO, BDCODPGTO, BDCHAVE, "
                              "BDCODEMPSUC) values (1, ?, 1, ?, 1)");
    auto i64 = [](bench::TConsultaBruta& q, unsigned c, int64_t v) { std::memcpy(&q.BIn[q.Off[c]], &v, 8); };
    auto nulo = [](bench::TConsultaBruta& q, unsigned c, bool v) {
        *reinterpret_cast<short*>(&q.BIn[q.In->getNullOffset(&q.B.St, c)]) = v ? -1 : 0;
    };
    for (int i = 1; i <= kBaixaCalculos; ++i, ++chave) {
        ++lan;
        const int64_t liq = BaixaLiquido(i).Raw();
        calc.Inteiro(0, chave);
        calc.Inteiro(1, i);
        calc.Data(2, data);
        i64(calc, 3, liq);
        calc.Grava(tra, {chave, i});
        pag.Inteiro(0, chave);
        i64(pag, 1, liq);
        pag.Data(2, pgto);
        pag.Grava(tra, {chave});
        const std::string compl_ = std::to_string(i) + " - Colaborador - 03/2024";
        auto linha = [&](int32_t seq, int32_t deb, int32_t cred, int64_t valor) {
            lin.Inteiro(0, lan);
            lin.Inteiro(1, seq);
            lin.Data(2, pgto);
            nulo(lin, 3, deb == 0);
            lin.Inteiro(3, deb);
            nulo(lin, 4, cred == 0);
            lin.Inteiro(4, cred);
            i64(lin, 5, valor);
            lin.Texto(6, compl_);
            lin.St->execute(&raw.St, tra, lin.In, lin.BIn.data(), nullptr, nullptr);
        };
        linha(1, 0, 2100, liq);
        linha(2, 3100, 0, Currency(600).Raw());
        linha(3, 3100, 0, liq - Currency(600).Raw());
        tol.Grava(tra, {chave, lan});
    }
    tra->commit(&raw.St);
}

int BaixaContagem(const char* prTabela) {
    TSQLMGRDoPool q;
    q->CommandText(std::string("select count(*) from ") + prTabela);
    return q->GetInstanceFactory()->Fields(0).AsInteger();
}

void BM_BaixaCalc_Automatica(benchmark::State& state) {
    BancoBaixa();
    bench::TConexaoBruta raw(BancoBaixa());
    size_t formasMil = 0, formasDezMil = 0;
    BaixaLimpa();
    BaixaNosso(1000, false, &formasMil);
    BaixaNosso(kBaixaCalculos, false, &formasDezMil);
    int nossas[4] = {0, 0, 0, 0}, brutas[4] = {0, 0, 0, 0};
    const char* const tabelas[4] = {"KRHF_EMP_TDADOSCALC_BAIXA", "KRHF_EMP_TPGTO_CALC", "KSUC_EMPRESAS_TLAN",
                                    "TOL_KRHF_EMP_TPGTO_CALC"};
    bench::Intercala(
        state,
        [&](bench::TCronometro& c) {
            BaixaLimpa();
            c.Inicia();
            BaixaNosso(kBaixaCalculos, true, nullptr);
            for (int t = 0; t < 4; ++t) nossas[t] = BaixaContagem(tabelas[t]);
        },
        [&](bench::TCronometro& c) {
            BaixaLimpa();
            c.Inicia();
            BaixaBruto(raw);
            for (int t = 0; t < 4; ++t) brutas[t] = BaixaContagem(tabelas[t]);
        },
        3, true);
    for (int t = 0; t < 4; ++t)
        if (nossas[t] != brutas[t])
            state.SkipWithError((std::string("rows differ in ") + tabelas[t] + ": " + std::to_string(nossas[t]) + " / " +
                                 std::to_string(brutas[t]))
                                    .c_str());
    state.counters["nosso_calculos_por_s"] = kBaixaCalculos / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_calculos_por_s"] = kBaixaCalculos / (state.counters["bruto_ms"] / 1e3);
    state.counters["formas_1000"] = double(formasMil);
    state.counters["formas_10000"] = double(formasDezMil);
}
BENCHMARK(BM_BaixaCalc_Automatica)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
