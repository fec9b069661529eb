// The autonomous workers' services of a calculation month: 10,000 service entries (2,000 workers
// with five each, in two companies, half of them rendered to a service taker) loaded by
// SQLConsultaAutonomo through KRH_SP_SERV_TERC with the register and link data selected, every row
// walked through the data layer, against a plain join of the same tables fetched with the client
// library alone. The two sides run in turn in one benchmark (median and range of each, and their
// ratio).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "core/uUtil_RH.h"
#include "framework/uObjectDAO.h"
#include "people/uColaborador.h"

using namespace ondrel;

namespace {

constexpr int kAutonomos = 2000;
constexpr int kServicosPorAutonomo = 5;
constexpr int kServicos = kAutonomos * kServicosPorAutonomo;

// Each worker has a register with two rows by competence (one in force in June 2024, one later),
// personal data, sex, two link rows (class 3, then 4 from 2025) and a dependent; his five entries of
// June 2024 go to company 1 (odd workers) or 2, a branch of 1, at taker 70 of chart 7 for even
// entries, without a centre otherwise.
const std::string& BancoAutonomoCalc() {
    return ondrel::bench::BancoBench(
        "autonomo_calc",
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDSITEMP, BDCODLOTACAO) values (1, 'Um', 0, 'LOT-MATRIZ')",
          "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDSITEMP, BDCODMATRIZ) values (2, 'Dois', 0, 1)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (1, 202001, 'Empresa Um', 7)",
          "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (2, 202001, 'Empresa Dois', 7)",
          "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values "
          "(7, 70, '1.1.70', 'Obra Norte', 1)",
          "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCODLOT, BDCODLOTACAO) values "
          "(7, 70, 'Tomador Norte', 1, 'LOT-TOM70')",
          "execute block as declare i integer = 1; declare s integer; begin while (i <= " +
              std::to_string(kAutonomos) +
              ") do begin "
              "insert into TTERCEIRO (BDCODTER, BDCGCTER, BDINATIVO) values (:i, lpad(:i, 11, '0'), 'FALSE'); "
              "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCODCID) values (:i, 202001, 'Autonomo ' || :i, 9); "
              "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCODCID) values (:i, 202501, 'Novo ' || :i, 8); "
              "insert into TTERCEIRO_RH (BDCODTER, BDDATANASCTER) values (:i, date '1990-01-01'); "
              "insert into KRH_BASE_TTERC_FISREF (BDCODTER, BDREFTERC, BDSEXOTER) values (:i, 202001, 1); "
              "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA, BDPERCIRTERC) values (:i, 202001, 3, 5); "
              "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA, BDPERCIRTERC) values (:i, 202501, 4, 6); "
              "insert into KRH_BASE_TTERC_TDEP (BDCODTER, BDCODDPNTERC) values (:i, 1); "
              "s = 1; while (s <= " +
              std::to_string(kServicosPorAutonomo) +
              ") do begin "
              "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODCENTRO, BDCODTPCC, BDDATASERV, "
              "BDDATAPAGSERV, BDVALORSERV, BDNRDOC) values (2 - mod(:i, 2), :i, :s, iif(mod(:s, 2) = 0, 7, null), "
              "iif(mod(:s, 2) = 0, 70, null), dateadd(:s * 5 day to date '2024-06-01'), "
              "dateadd(:s * 5 + 2 day to date '2024-06-01'), 100 * :s, 'NF-' || :s); "
              "s = s + 1; end "
              "i = i + 1; end end"}});
}

// The same rows by a plain join: each entry of June 2024 with the worker's register and link rows
// in force in the month, his personal data and dependents, the company, the cost centre, the taker
// and the lotação chosen the same way.
std::string JuncaoBruta() {
    return "select S.BDCODATVM, S.BDNRDOC, S.BDCODCID, S.BDPERCISS, CC.BDCTALON, S.BDCODSERV, S.BDCODCENTRO, "
           "S.BDCODTPCC, S.BDCODEMP, S.BDCODTER, S.BDREFSERV, S.BDDATASERV, S.BDDATAPAGSERV, S.BDHORASERV, "
           "S.BDDATACONTABILIZACAO, V.BDCODCLA, V.BDREFTERC, 701 BDCATEGORIAESOCIAL, R.BDNOMETER, "
           "coalesce(R.BDCGCTER, T.BDCGCTER) BDCPFCOL, T.BDINATIVO, R.BDCODCID, RH.BDDATANASCTER, F.BDSEXOTER, "
           "RH.BDCPFMEITER, R.BDENQSIMPLESFEDTER, V.BDPERCIRTERC, V.BDPIRTERC, V.BDACORDOINSSTERC, V.BDCODCBO, "
           "V.BDCODCBOTSIN, V.BDCODSINTRAB, (select count(*) from KRH_BASE_TTERC_TDEP D where D.BDCODTER = "
           "S.BDCODTER) BDNRODEPTERC, E.BDSITEMP, EMPR.BDEXPINIESOCIAL, S.BDVALORSERV, ER.BDNOMEMP, ER.BDCODCENTROS, "
           "S.BDLOTEIMPORTACAO, case when TOM.BDCODLOT > 0 and coalesce(TOM.BDCODLOTACAO, '') <> '' then "
           "TOM.BDCODLOTACAO when coalesce(EMPR.BDCODLOTACAO, '') <> '' then EMPR.BDCODLOTACAO else "
           "MAT.BDCODLOTACAO end BDCODLOTACAO "
           "from KRH_BASE_TSERVTERC S "
           "join TTERCEIRO T on (T.BDCODTER = S.BDCODTER) "
           "left join TTERCEIRO_REF R on (R.BDCODTER = S.BDCODTER and R.BDREFEMP = (select max(X.BDREFEMP) from "
           "TTERCEIRO_REF X where X.BDCODTER = S.BDCODTER and X.BDREFEMP <= 202406)) "
           "left join TTERCEIRO_RH RH on (RH.BDCODTER = S.BDCODTER) "
           "left join KRH_BASE_TTERC_FISREF F on (F.BDCODTER = S.BDCODTER and F.BDREFTERC = (select "
           "max(X.BDREFTERC) from KRH_BASE_TTERC_FISREF X where X.BDCODTER = S.BDCODTER and X.BDREFTERC <= 202406)) "
           "left join KRH_BASE_TTERC_VINC V on (V.BDCODTER = S.BDCODTER and V.BDREFTERC = (select "
           "max(X.BDREFTERC) from KRH_BASE_TTERC_VINC X where X.BDCODTER = S.BDCODTER and X.BDREFTERC <= 202406)) "
           "left join TEMPRESAS E on (E.BDCODEMP = S.BDCODEMP) "
           "left join TEMPRESAS_REF ER on (ER.BDCODEMP = S.BDCODEMP and ER.BDREFEMP = (select max(X.BDREFEMP) from "
           "TEMPRESAS_REF X where X.BDCODEMP = S.BDCODEMP and X.BDREFEMP <= 202406)) "
           "left join TEMPRESAS EMPR on (EMPR.BDCODEMP = S.BDCODEMP) "
           "left join CENTROS_TPCC CC on (CC.BDCODCENTRO = S.BDCODCENTRO and CC.BDCODTPCC = S.BDCODTPCC) "
           "left join KRH_BASE_TCUSTOM TOM on (TOM.BDCODCENTRO = S.BDCODCENTRO and TOM.BDCODTPCC = S.BDCODTPCC) "
           "left join TEMPRESAS MAT on (MAT.BDCODEMP = coalesce(EMPR.BDCODMATRIZ, EMPR.BDCODEMP)) "
           "where S.BDDATASERV between '06/01/2024' and '06/30/2024' "
           "order by S.BDCODEMP, S.BDCODTER, S.BDCODSERV";
}

// Both sides in turn, five times each: ours opens the calculation's select and walks every row
// through the data layer reading five columns; the raw side fetches every column of the plain join.
void BM_AutonomoCalc_SQLConsultaAutonomo(benchmark::State& state) {
    const std::string& db = BancoAutonomoCalc();
    TTabelasCalculo t;
    t.wColcon = t.wColcon_vinc = 1;
    const std::string texto = TColaborador::SQLConsultaAutonomo("202406", "", "", "", "", "", TDateTime(), TDateTime(),
                                                                t, TParCalculo(), -1, true);
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(202406);
    bench::TConexaoBruta bruta(db);
    const std::string juncao = JuncaoBruta();
    // Per worker: codes 1 + 2 + ... + 5, class 3 five times, lotação of the taker on two entries.
    const int64_t esperado = int64_t(kServicosPorAutonomo) * kAutonomos * (kAutonomos + 1) / 2 +
                             int64_t(kAutonomos) * (15 + 15 + 2);
    auto nosso = [&](bench::TCronometro&) {
        q->CommandText(texto, 0);
        int64_t soma = 0, linhas = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            soma += q->FN("BDCODCOL").AsInteger() + q->FN("BDCODSERV").AsInteger() + q->FN("BDCODCLA").AsInteger() +
                    (q->FN("BDCODLOTACAO").AsString() == "LOT-TOM70" ? 1 : 0);
            benchmark::DoNotOptimize(q->FN("BDVALORSERV").AsFloat());
            ++linhas;
        }
        benchmark::DoNotOptimize(soma);
        if (linhas != kServicos || soma != esperado) state.SkipWithError("wrong rows");
    };
    auto bruto = [&](bench::TCronometro&) {
        Firebird::ITransaction* tra = bruta.Inicia();
        const bench::TLinhasBrutas r = bench::BuscaBruta(bruta, tra, juncao);
        tra->commit(&bruta.St);
        if (r.Quantas() != size_t(kServicos)) state.SkipWithError("wrong raw rows");
    };
    bench::Intercala(state, nosso, bruto, 5, true);
    state.counters["nosso_linhas_por_s"] = kServicos / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = kServicos / (state.counters["bruto_ms"] / 1e3);
}
BENCHMARK(BM_AutonomoCalc_SQLConsultaAutonomo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
