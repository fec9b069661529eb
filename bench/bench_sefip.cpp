// The SEFIP staging of a generated export: 10,000 employee records with one movement each,
// collected through PostScript and written through CommitScript, against the client library's
// prepared inserts of the same rows (parameters bound, one transaction) in the same run.
// ONDREL_BENCH_SEFIP_COLABORADORES sets the export's size (default 10,000).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/SysUtils.h"
#include "govreports/sefip/uExpSefip_ColDBMGR.h"
#include "govreports/sefip/uExpSefip_MovDBMGR.h"

using namespace ondrel;

namespace {

// An unset, non-numeric, zero or negative value falls back to 10,000, since atoi gives 0 for text
// with no leading number.
int SefipColaboradores() {
    const char* e = std::getenv("ONDREL_BENCH_SEFIP_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 10000;
}

// One generated employee of the export.
struct TColSefip {
    int Col;
    std::string Nome, Pis, Ctps, Serie, Conta, Endereco, Numero, Cep;
    double Remuneracao;
    int DiaMov;
};

// Each field is worked out from the index c, so both sides write the same rows. For c = 1000 the
// PIS is 12000001000, the street number 1000 % 900 + 1 = 101, the pay 1500.5 and the day 1000 % 28
// + 1 = 21. The day stays within 1 to 28, which is valid in any month.
std::vector<TColSefip> GeraColaboradores(int prN) {
    std::vector<TColSefip> v;
    v.reserve(size_t(prN));
    for (int c = 1; c <= prN; ++c) {
        const std::string s = std::to_string(c);
        v.push_back({c, "Colaborador " + s, std::to_string(12000000000LL + c), std::to_string(1000000 + c), "001",
                     std::to_string(900000 + c), "RUA " + s, std::to_string(c % 900 + 1), "01001-000",
                     1500 + (c % 1000) + 0.5, c % 28 + 1});
    }
    return v;
}

void LimpaSefip() {
    // A non-empty result is taken as a failure and ends the process, because rows left by the
    // other side would keep the next round from starting on empty tables.
    if (!TDAOFactory::Executa_Script(
                {"delete from KRHF_BASE_TCOLCON_EXPSEFIP", "delete from KRHF_BASE_TCOLCON_ESMOV"})
             .empty())
        std::abort();
}

void BM_SefipStaging(benchmark::State& state) {
    // The movements written below carry 1 in BDCODMFG, so that reason is put in place first;
    // matching on the code updates the row if it is already there.
    const std::string& db = ondrel::bench::BancoBench(
        "sefip", {{"update or insert into KRH_BASE_TMOTFGTS (BDCODMFG, BDCODSEFMFG, BDDESCMFG) values (1, 'I1', "
                   "'Rescisão') matching (BDCODMFG)"}});
    const int n = SefipColaboradores();
    const std::vector<TColSefip> cols = GeraColaboradores(n);
    bench::TConexaoBruta bruta(db);
    auto nosso = [&](bench::TCronometro& cron) {
        LimpaSefip();
        // The clock starts after the deletes, which keeps them out of the measured time; the raw
        // side follows the same order.
        cron.Inicia();
        std::unique_ptr<TExpSefip_ColMGR> c(TExpSefip_ColMGR::CreateMgr(nullptr, true));
        std::unique_ptr<TExpSefip_MovMGR> m(TExpSefip_MovMGR::CreateMgr(nullptr, true));
        c->PrepareScript();
        m->PrepareScript();
        for (const TColSefip& r : cols) {
            c->PostScript(1, r.Col, 202301, 1, 26, r.Ctps, r.Serie, "SP", r.Nome, r.Pis, r.Conta, "15/03/2020",
                          "15/03/2020", "31/12/1990", Currency(r.Remuneracao), "RUA", r.Endereco, "CASA", "CENTRO", r.Cep,
                          r.Numero, 3550308);
            // Days below 10 get a leading zero, so day 5 becomes "05/01/2023", the date the raw
            // side encodes in binary.
            m->PostScript(1, r.Col, 202301, 1, (r.DiaMov < 10 ? "0" : "") + std::to_string(r.DiaMov) + "/01/2023");
        }
        c->CommitScript();
        m->CommitScript();
    };
    auto bruto = [&](bench::TCronometro& cron) {
        LimpaSefip();
        cron.Inicia();
        using namespace Firebird;
        IUtil* util = bruta.Master->getUtilInterface();
        ITransaction* tra = bruta.Inicia();
        {
            // The inner block destroys both statements before the commit, while the transaction
            // they were prepared in is still open.
            bench::TConsultaBruta ic(
                bruta, tra,
                "insert into KRHF_BASE_TCOLCON_EXPSEFIP (BDCOMPECOL,BDCODCATEGORIA,BDCODEMP,BDCODCOL,BDCODUF,BDNOMECOL,"
                "BDPISECOL,BDCTPSECOL,BDSERIEECOL,BDDSERIEECOL,BDDATAADMECOL,BDDATAOPCAOECOL,BDDATANASCECOL,"
                "BDCONTAFGTSECOL,BDREMUNERACAOECOL,BDLOGRCOL,BDENDCOL,BDNUMCOL,BDCOMPLCOL,BDBAICOL,BDCEPCOL,BDCODCID) "
                "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
            bench::TConsultaBruta im(
                bruta, tra,
                "insert into KRHF_BASE_TCOLCON_ESMOV (BDCOMPMS,BDCODEMP,BDCODCOL,BDCODMFG,BDDATAMOVMS) values "
                "(?,?,?,?,?)");
            const ISC_DATE adm = util->encodeDate(2020, 3, 15), nasc = util->encodeDate(1990, 12, 31);
            for (const TColSefip& r : cols) {
                // Fills parameters 0 to 4 in the order of the column list: competence, category,
                // company, employee, state. The later calls go by position, so a column added to
                // the insert shifts their indexes.
                ic.Inteiros({202301, 1, 1, r.Col, 26});
                ic.Texto(5, r.Nome);
                ic.Texto(6, r.Pis);
                ic.Texto(7, r.Ctps);
                ic.Texto(8, r.Serie);
                ic.Texto(9, "SP");
                ic.Data(10, adm);
                ic.Data(11, adm);
                ic.Data(12, nasc);
                ic.Texto(13, r.Conta);
                // The eight bytes are copied as they are, which holds only while parameter 14 is
                // described as a double; a scaled integer column would need a conversion.
                std::memcpy(&ic.BIn[ic.Off[14]], &r.Remuneracao, sizeof(double));
                ic.Texto(15, "RUA");
                ic.Texto(16, r.Endereco);
                ic.Texto(17, r.Numero);
                ic.Texto(18, "CASA");
                ic.Texto(19, "CENTRO");
                ic.Texto(20, r.Cep);
                ic.Inteiro(21, 3550308);
                ic.St->execute(&bruta.St, tra, ic.In, ic.BIn.data(), nullptr, nullptr);
                // The date has to be in the buffer before Grava, which receives only the four
                // leading integers.
                im.Data(4, util->encodeDate(2023, 1, unsigned(r.DiaMov)));
                im.Grava(tra, {202301, 1, r.Col, 1});
            }
        }
        tra->commit(&bruta.St);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    LimpaSefip();
    state.counters["colaboradores"] = n;
    // Each employee makes two rows, hence 2.0 * n: 10,000 employees in 500 ms give 40,000 rows per
    // second. The times are read from the counters, so this must come after Intercala.
    state.counters["nosso_linhas_por_s"] = 2.0 * n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = 2.0 * n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_SefipStaging)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
