// The monthly launch of autonomous workers' recurring services against the Firebird client
// library alone, in the same run: 5,000 recurring services (50 companies of 100 workers; service
// days 1 to 31, payment 0 to 19 days later, half of them only on working days, moved earlier or
// later; a national holiday and a city holiday of half the companies in the month)
//   ours: LancaServicos of the month: the services still to launch, their codes from the key
//         service (one reservation per 300 companies and workers), one insert per service, the
//         payment dates off each company's holidays, one commit;
//   raw: one select of the services, the same holiday data loaded once, the same dates, and one
//        prepared insert of the same rows in one transaction.
// The two sides run in turn (median and range of each, and their ratio), each run on the next
// month, so that the table grows as months of launches accumulate; the raw side writes its rows
// under other worker numbers (worker + 100,000), so the two sides' keys never meet.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "people/uLancamentoServicoPeriodoDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kServEmpresas = 50, kServTerceiros = 100, kServRef = 202403;

const std::string& BenchServicosDb() {
    std::vector<std::string> dados = {
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '03/29/2024', 'Paixão')",
        "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI, BDCODCID) values (2, '03/19/2024', 'Padroeiro', 1)",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (1, 'Um', 1)",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF) values (2, 'Dois', 1)"};
    for (int e = 1; e <= kServEmpresas; ++e) {
        dados.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + IntToStr(e) + ", 'E')");
        dados.push_back("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCID) values (" + IntToStr(e) +
                        ", 202001, 'E', " + IntToStr(1 + e % 2) + ")");
    }
    int i = 0;
    for (int e = 1; e <= kServEmpresas; ++e)
        for (int t = 1; t <= kServTerceiros; ++t, ++i)
            dados.push_back(
                "insert into KRH_BASE_TSERV_PERIODO (BDCODEMP, BDCODTER, BDCODSEQ, BDCODTIPOSERV, BDREFINI, BDREFFIM, "
                "BDDIASERV, BDDIASPAG, BDAPENASUTEIS, BDANTECIPADOMSABFER, BDVALORSERV, BDOBS) values (" +
                IntToStr(e) + ", " + IntToStr(t) + ", 1, 1, 202401, 0, " + IntToStr(1 + i % 31) + ", " +
                IntToStr(i % 20) + ", '" + (i % 2 ? "TRUE" : "FALSE") + "', '" + (i % 4 < 2 ? "TRUE" : "FALSE") +
                "', " + IntToStr(100 + i % 900) + ".25, 'Serviço " + IntToStr(i) + "')");
    return ondrel::bench::BancoBench("servicos_periodo", {dados});
}

int ContaServicos(int prRef) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRH_BASE_TSERVTERC where BDCODTER < 100000 and BDREFSERV = " + IntToStr(prRef),
                   0);
    return q->FieldByName("N").AsInteger();
}

void BM_LancaServicos(benchmark::State& state) {
    using namespace Firebird;
    const std::string& banco = BenchServicosDb();
    const int n = kServEmpresas * kServTerceiros;
    bench::TConexaoBruta bruta(banco);
    ThrowStatusWrapper& st = bruta.St;
    IAttachment* att = bruta.Att;
    bool certo = true;
    int mes = 0, nossoRef = 0;
    auto nosso = [&](bench::TCronometro& c) {
        nossoRef = TDateTime_QEV::GetAddMesRef(kServRef, mes++);
        c.Inicia();
        TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 0, 0, nossoRef, "", "");
    };
    const char* sql =
        "insert into krh_base_tservterc (bdcodter,bdcodemp,bdcodserv,bdcodcentro,bdcodtpcc,bdcodempper,bdcodterper,"
        "bdcodseq,bdcodtiposerv,bddataserv,bddatapagserv,bdvalorserv,bdobsserv,bdhoraserv) values (?,?,?,null,null,?,?,"
        "?,?,?,?,?,?,'00:00:00')";
    auto bruto = [&](bench::TCronometro& cr) {
        // Our side's entries of its last run, counted (untimed).
        if (nossoRef) certo = certo && ContaServicos(nossoRef) == n;
        const int ref = TDateTime_QEV::GetAddMesRef(kServRef, mes++);
        cr.Inicia();
        ITransaction* tra = bruta.Inicia();
        bench::TLinhasBrutas serv = bench::BuscaBruta(
            bruta, tra,
            "select BDCODEMP, BDCODTER, BDCODSEQ, BDCODTIPOSERV, BDDIASERV, BDDIASPAG, case when "
            "upper(BDAPENASUTEIS) = 'TRUE' then 1 else 0 end, case when upper(BDANTECIPADOMSABFER) = 'TRUE' then 1 "
            "else 0 end, BDVALORSERV from KRH_BASE_TSERV_PERIODO where BDREFINI <= " +
                IntToStr(ref) + " and (BDREFFIM = 0 or BDREFFIM is null or BDREFFIM >= " + IntToStr(ref) + ")");
        // The holidays of the month and each company's city and state, once.
        bench::TLinhasBrutas fer = bench::BuscaBruta(
            bruta, tra,
            "select BDDATAFER, coalesce(BDCODCID, 0), coalesce(BDCODUF, 0) from TFERIADOS where coalesce(BDCODSINTRAB, "
            "0) = 0 and BDDATAFER between " + TDateTime_QEV::GetDataPrimeiroDiaBD(ref) + " and " +
                TDateTime_QEV::GetDataUltimoDiaBD(TDateTime_QEV::GetAddMesRef(ref, 2)));
        bench::TLinhasBrutas emp = bench::BuscaBruta(
            bruta, tra,
            "select R.BDCODEMP, coalesce(R.BDCODCID, 0), coalesce(C.BDCODUF, 0) from TEMPRESAS_REF R left outer join "
            "TCIDADE C on (C.BDCODCID = R.BDCODCID) where R.BDREFEMP = (select max(X.BDREFEMP) from TEMPRESAS_REF X "
            "where X.BDCODEMP = R.BDCODEMP and X.BDREFEMP <= " +
                IntToStr(ref) + ")");
        std::map<int64_t, std::pair<int64_t, int64_t>> cidade;
        for (size_t l = 0; l < emp.Quantas(); ++l) cidade[emp.At(l, 0)] = {emp.At(l, 1), emp.At(l, 2)};
        auto feriado = [&](int64_t e, TDateTime d) {
            const int s = DayOfWeek(d);
            if (s == 1 || s == 7) return true;
            auto c = cidade[e];
            const int64_t dia = int64_t(d.Val) + 15018;
            for (size_t l = 0; l < fer.Quantas(); ++l)
                if (fer.At(l, 0) == dia && (fer.At(l, 1) == 0 || fer.At(l, 1) == c.first) &&
                    (fer.At(l, 2) == 0 || fer.At(l, 2) == c.second))
                    return true;
            return false;
        };
        IStatement* stmt = att->prepare(&st, tra, 0, sql, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* in = stmt->getInputMetadata(&st);
        std::vector<unsigned char> b(in->getMessageLength(&st));
        unsigned off[11], nul[11];
        for (unsigned i = 0; i < 11; ++i) {
            off[i] = in->getOffset(&st, i);
            nul[i] = in->getNullOffset(&st, i);
        }
        for (size_t l = 0; l < serv.Quantas(); ++l) {
            const int64_t e = serv.At(l, 0), t = serv.At(l, 1);
            const TDateTime ds = TLancamentoServicoPeriodoMGR::GetDataServico(ref, int(serv.At(l, 4)));
            TDateTime dp = IncDay(ds, int(serv.At(l, 5)));
            if (serv.At(l, 6))
                while (feriado(e, dp)) dp = IncDay(dp, serv.At(l, 7) ? -1 : 1);
            for (unsigned c = 0; c < 11; ++c) *reinterpret_cast<short*>(&b[nul[c]]) = 0;
            int32_t v[8] = {int32_t(t + 100000), int32_t(e), int32_t(ref), int32_t(e), int32_t(t), int32_t(serv.At(l, 2)),
                            int32_t(serv.At(l, 3)), int32_t(ds.Val + 15018)};
            for (unsigned c = 0; c < 8; ++c) std::memcpy(&b[off[c]], &v[c], 4);
            int32_t pag = int32_t(dp.Val + 15018);
            std::memcpy(&b[off[8]], &pag, 4);
            double valor = double(serv.At(l, 8)) / 10000;
            std::memcpy(&b[off[9]], &valor, 8);
            const std::string obs = "Serviço " + std::to_string(l);
            uint16_t len = uint16_t(obs.size());
            std::memcpy(&b[off[10]], &len, 2);
            std::memcpy(&b[off[10] + 2], obs.data(), obs.size());
            stmt->execute(&st, tra, in, b.data(), nullptr, nullptr);
        }
        in->release();
        stmt->free(&st);
        tra->commit(&st);
        if (serv.Quantas() != size_t(n)) certo = false;
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    if (!certo) state.SkipWithError("wrong row count");
    state.counters["nosso_servicos_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_servicos_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_LancaServicos)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
