// The return of termination forecasts to the web product: 2,000 forecasts calculated for a request
// and not sent back (12 pay items each) go through GravaTabelaKalvoSocial with SomenteNaoEnviados
// to a local HTTP server: queued with the requests' marks in one transaction and POSTed one by
// one. The raw baseline of the same run fetches the same forecasts and all their pay items with
// the client library (one select each), builds the same bodies with nlohmann-json, marks the
// requests and inserts the queue rows with prepared statements in one transaction and POSTs them
// with plain libcurl, marking each one sent. Reported: forecasts per second of each side,
// statements per forecast of ours and the ratio. ONDREL_BENCH_PREVIAS sets the number of
// forecasts (default 2,000).
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchBancoBruto.h"
#include "bench/BenchKalvoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/uPublicas.h"
#include "support/ServidorHTTPLocal.h"
#include "web/uClassKalvoSocial_RetornoPreviaRescisao.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;

namespace {

// ONDREL_BENCH_PREVIAS wins only when atoi reads a positive number from it: "500" gives 500, while
// an unset variable, "0", "-3" or "abc" gives 2000. The script, the expected count and the rates
// are built on this value, so it must not change during a run.
int PreviasBench() {
    const char* e = std::getenv("ONDREL_BENCH_PREVIAS");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 2000;
}

// The forecasts of company 1, each with its forecast payroll, 12 pay items of four kinds and a
// request calculated and not sent.
const std::string& BancoPrevias() {
    // The count goes into the database name as well as into the script, so sizes 500 and 2000 have
    // databases of different names.
    const std::string n = std::to_string(PreviasBench());
    // Values follow from the codes, so a body can be checked by hand: forecast 4 has a balance of
    // 1000 + 4 * 0.25 = 1001 and a month's FGTS of 4 * 1.5 + 10 = 16, and its item 2 is worth 4.5.
    // mod(v, 4) spreads the 12 items over kinds 0 to 3, three of each. Payroll and items carry
    // reference 202403, the month of the termination date.
    return bench::BancoBench(
        "previas" + n,
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (1, 'Empresa', 'TRUE', 71)",
          "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDGRRFPRES, BDPERCMULTAFGTS) values (2, 'Sem justa "
          "causa', 1, 40)",
          "execute block as declare v integer = 1; begin while (v <= 12) do begin "
          "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (:v, 'Verba ' || :v); "
          "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (:v, 200001, mod(:v, 4)); "
          "v = v + 1; end end",
          "execute block as declare i integer = 1; declare v integer; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAOPREV, "
              "BDSALDOFGTSPREV) values (1, :i, 2, date '2024-03-15', 1000 + :i * 0.25); "
              "insert into KRHF_EMP_TFOLHANORMAL_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN, BDFGTSFN, BDFGTS13FN) "
              "values (1, :i, 202403, :i * 1.5, 10); "
              "insert into KHRF_EMP_CALC_AUTO_PREV_RESC (BDCHAVE, BDCODEMP, BDCODCOL, BDPROCESSADO, BDENVIADO) "
              "values (:i, 1, :i, 'True', 'FALSE'); "
              "v = 1; while (v <= 12) do begin "
              "insert into KRHF_EMP_TVERBAFN_PREV_RESC (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFNPR, "
              "BDVALVFNPR) values (1, :i, 202403, :v, :v, :i + :v * 0.25); v = v + 1; end "
              "i = i + 1; end end"}});
}

// The baseline reads these columns by position: 0 company, 1 web code, 2 employee, 3 BDCODPRES, 4
// date, 5 balance, 6 month's FGTS, 7 fine percentage, 8 BDGRRFPRES. Adding or moving a column
// means changing the indices in the loop. The exists test keeps one row per forecast even if an
// employee has several open requests, and a null BDENVIADO counts as not sent. The order by must
// stay equal to the leading columns of the item query's order.
const char* const kSqlPreviasBruta =
    "select P.BDCODEMP, coalesce(EMP.BDCODWEB, P.BDCODEMP) BDCODEMPWEB, P.BDCODCOL, P.BDCODPRES, "
    "P.BDDATARESCISAOPREV, P.BDSALDOFGTSPREV, coalesce(F.BDFGTSFN, 0) + coalesce(F.BDFGTS13FN, 0) BDFGTSMES, "
    "PRES.BDPERCMULTAFGTS, coalesce(PRES.BDGRRFPRES, 0) BDGRRFPRES from KRH_EMP_TRESCISAO_PREVIA P "
    "join TEMPRESAS EMP on (EMP.BDCODEMP = P.BDCODEMP) left join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = "
    "P.BDCODPRES) left join KRHF_EMP_TFOLHANORMAL_PREV_RESC F on (F.BDCODEMP = P.BDCODEMP and F.BDCODCOL = "
    "P.BDCODCOL and F.BDREFFN = P.BDREFRESCISAOPREV) where upper(trim(EMP.BDKALVO)) = 'TRUE' and exists (select 1 "
    "from KHRF_EMP_CALC_AUTO_PREV_RESC Q where Q.BDCODEMP = P.BDCODEMP and Q.BDCODCOL = P.BDCODCOL and "
    "upper(coalesce(Q.BDPROCESSADO, 'FALSE')) = 'TRUE' and upper(coalesce(Q.BDENVIADO, 'FALSE')) <> 'TRUE') "
    "order by P.BDCODEMP, P.BDCODCOL";

// BDTIPO comes from the latest reference not after the payroll month, or else from the earliest
// later one. With references 200001, 202401 and 202405 and month 202403, the first key puts 202405
// last and the second compares -200001 with -202401, so 202401 is taken. An item without
// references gets 0.
const char* const kSqlVerbasBruta =
    "select V.BDCODEMP, V.BDCODCOL, V.BDCODVER, VB.BDDESCVER, V.BDREFVFNPR, V.BDVALVFNPR, coalesce((select first 1 "
    "R.BDTIPOCODVER from KRH_BASE_TVERBAS_REF R where R.BDCODVER = V.BDCODVER order by iif(R.BDREFVER <= V.BDREFFN, "
    "0, 1), iif(R.BDREFVER <= V.BDREFFN, -R.BDREFVER, R.BDREFVER)), 0) BDTIPO from KRH_EMP_TRESCISAO_PREVIA P "
    "join KRHF_EMP_TVERBAFN_PREV_RESC V on (V.BDCODEMP = P.BDCODEMP and V.BDCODCOL = P.BDCODCOL and V.BDREFFN = "
    "P.BDREFRESCISAOPREV) left join KRH_BASE_TVERBAS VB on (VB.BDCODVER = V.BDCODVER) where P.BDCODEMP = 1 "
    "order by V.BDCODEMP, V.BDCODCOL, V.BDCODVER";

// A scaled number as a JSON number, and as the text with a point.
nlohmann::ordered_json NumeroBrutoPrevia(const TLinhaBrutaBanco& l, int c) {
    // Null must be tested first: the value becomes a plain 0 and the integer field is not read.
    if (l[c].Nulo) return 0;
    // Unscaled columns stay integers, so the JSON shows 12 and not 12.0.
    if (l[c].Escala == 0) return l[c].Inteiro;
    double d = double(l[c].Inteiro);
    // The scale is negative for decimals, so the loop divides by ten once for each decimal place:
    // 100025 with scale -2 passes through 10002.5 and ends as 1000.25.
    for (int e = l[c].Escala; e < 0; ++e) d /= 10;
    return d;
}
// Fifteen significant digits hide the binary remainder of the divisions and drop trailing zeros:
// 1000.25 becomes "1000.25" and 40.00 becomes "40". Null gives "0", in line with the zero of the
// numeric form.
std::string TextoNumeroBrutoPrevia(const TLinhaBrutaBanco& l, int c) {
    if (l[c].Nulo) return "0";
    char b[40];
    std::snprintf(b, sizeof b, "%.15g", NumeroBrutoPrevia(l, c).get<double>());
    return b;
}

// Both sides do the same job on the same rows, so each round has to start from the same state:
// limpa restores it, then one side marks, queues and posts. Intercala runs the two lambdas in turn
// and leaves nosso_ms and bruto_ms in the counters, which is why the rates are worked out after
// it.
void BM_RetornoPreviaRescisao(benchmark::State& state) {
    const std::string& db = BancoPrevias();
    const int n = PreviasBench();
    // The baseline writes this same 321 as clienteId in its bodies, so the two places must be
    // changed together.
    WP_PERSONALIZACAO_CODIGO = 321;
    // The server has to outlive the configuration that points to it. Both sides post to this
    // address: ours through SetConfigKalvoSocial, the baseline through cfg.URL.
    teste::TServidorHTTPLocal srv;
    TConfigKalvoSocial cfg;
    cfg.URL = srv.URL("/api");
    SetConfigKalvoSocial(cfg);
    bench::TConexaoBruta bruta(db);
    // Each side marks the requests as sent, and both select unsent ones, so without this reset the
    // next round would find no forecasts. It also empties the queue, so neither side works on a
    // table filled by the other.
    auto limpa = [&] {
        using namespace Firebird;
        ITransaction* t = bruta.Inicia();
        // In the client interface the length 0 means that the text ends at its null character, 3
        // is the SQL dialect, and the four null pointers say that there are no parameters and no
        // result.
        bruta.Att->execute(&bruta.St, t, 0, "delete from KRH_KALVO_FILA", 3, nullptr, nullptr, nullptr, nullptr);
        bruta.Att->execute(&bruta.St, t, 0, "update KHRF_EMP_CALC_AUTO_PREV_RESC set BDENVIADO = 'FALSE'", 3, nullptr,
                           nullptr, nullptr, nullptr);
        // The commit makes the reset visible to our side, which works through another connection.
        t->commit(&bruta.St);
    };
    uint64_t comandos = 0;
    int enviadasNossas = 0, enviadasBrutas = 0;
    auto nosso = [&](bench::TCronometro& c) {
        // The reset comes before c.Inicia() so that its cost stays out of the measured time; the
        // baseline keeps the same order.
        limpa();
        c.Inicia();
        // The statement counter and the server's list keep growing over the rounds, so the figures
        // are differences from a starting point. Each round overwrites them, and the last one is
        // reported.
        const uint64_t antes = TFBConnection::StatementsRun();
        const size_t recebidasAntes = srv.Recebidas().size();
        // The owner is declared before the object it owns and is therefore destroyed after it.
        TComponent dono;
        TClassKalvoSocial_RetornoPreviaRescisao up(&dono);
        up.SomenteNaoEnviados = true;
        // A return other than n means that the round did not cover the generated forecasts, and
        // the benchmark is marked as failed. SkipWithError does not leave the lambda, so the lines
        // below still run.
        if (up.GravaTabelaKalvoSocial() != n) state.SkipWithError("forecasts");
        comandos = TFBConnection::StatementsRun() - antes;
        enviadasNossas = int(srv.Recebidas().size() - recebidasAntes);
    };
    auto bruto = [&](bench::TCronometro& c) {
        using namespace Firebird;
        limpa();
        c.Inicia();
        const size_t antes = srv.Recebidas().size();
        // One transaction covers the reads, the marks and the queue rows. It is not committed in
        // this lambda but handed to GravaEEnviaKalvoBruto with the bodies.
        ITransaction* tra = bruta.Inicia();
        const TResultadoBrutoBanco previas = BuscaBrutaBanco(bruta, tra, kSqlPreviasBruta);
        const TResultadoBrutoBanco verbas = BuscaBrutaBanco(bruta, tra, kSqlVerbasBruta);
        IUtil* util = bruta.Master->getUtilInterface();
        // Prepared once and executed for each forecast, with the parameters in the order company,
        // employee.
        bench::TConsultaBruta marca(bruta, tra,
                                    "update KHRF_EMP_CALC_AUTO_PREV_RESC set BDENVIADO = TRUE where BDCODEMP = ? and "
                                    "BDCODCOL = ?");
        std::vector<bench::TCorpoKalvoBruto> corpos;
        // This cursor over the item rows is shared by the whole loop and is not reset for a new
        // forecast. That works because both queries are ordered by company and employee; item rows
        // of an employee missing from the forecasts would hold it in place and leave the later
        // forecasts without items.
        size_t v = 0;
        for (const TLinhaBrutaBanco& p : previas.Linhas) {
            const int64_t emp = p[0].Inteiro, col = p[2].Inteiro;
            marca.Grava(tra, {int32_t(emp), int32_t(col)});
            // Only BDGRRFPRES 1 and 2 report the balance and the fine percentage; other values
            // send "0" for both. The generated BDCODPRES 2 has 1, so its balance and its 40 do go
            // out.
            const bool guia = p[8].Inteiro == 1 || p[8].Inteiro == 2;
            unsigned y, m, d;
            util->decodeDate(p[4].Data, &y, &m, &d);
            char data[16], chave[64];
            std::snprintf(data, sizeof data, "%04u-%02u-%02u", y, m, d);
            // The key is built from the company's own code, not the web code: employee 7 gives
            // PREVRESC.1.7.2.20240315.
            std::snprintf(chave, sizeof chave, "PREVRESC.%lld.%lld.%lld.%04u%02u%02u", (long long)emp,
                          (long long)col, (long long)p[3].Inteiro, y, m, d);
            // The ordered variant keeps the members in the order of insertion, so the order of the
            // assignments below is the order of the text sent.
            nlohmann::ordered_json o;
            o["clienteId"] = 321;
            o["empresaId"] = p[1].Inteiro;
            o["vId"] = col;
            o["dataRescisao"] = data;
            // Balance, month's FGTS and fine travel as JSON strings, whereas the amounts of the
            // pay items are JSON numbers.
            o["saldoFGTS"] = guia ? TextoNumeroBrutoPrevia(p, 5) : "0";
            nlohmann::ordered_json a = nlohmann::ordered_json::array();
            // Takes the rows of this employee and stops at the first row of the next, where the
            // following forecast goes on. A forecast without items gets an empty array.
            for (; v < verbas.Linhas.size() && verbas.Linhas[v][0].Inteiro == emp && verbas.Linhas[v][1].Inteiro == col;
                 ++v) {
                const TLinhaBrutaBanco& l = verbas.Linhas[v];
                // Kinds 0, 1, 2 and 3 become "P", "D", "OP" and "OD": from 2 on an "O" is put in
                // front and 2 is taken off before the choice between "D" and "P". For kind 3, 3 -
                // 2 = 1 gives "OD".
                const int64_t t = l[6].Inteiro;
                // The library turns a braced list of pairs that each begin with a string into an
                // object, so this adds one object per item and not a nested array.
                a.push_back({{"verbaId", l[2].Inteiro},
                             {"descricao", l[3].Texto},
                             {"referencia", NumeroBrutoPrevia(l, 4)},
                             {"valor", NumeroBrutoPrevia(l, 5)},
                             {"tipo", std::string(t >= 2 ? "O" : "") + ((t > 1 ? t - 2 : t) == 1 ? "D" : "P")}});
            }
            o["aVerba"] = std::move(a);
            // Unlike the balance and the fine, this amount does not depend on guia.
            o["fgtsMes"] = TextoNumeroBrutoPrevia(p, 6);
            o["multaFgts"] = guia ? TextoNumeroBrutoPrevia(p, 7) : "0";
            corpos.push_back({301, "retornaPreviaRescisao.php", chave, o.dump()});
        }
        // The bodies are complete before anything is queued or posted, and this call belongs to
        // the baseline's measured time.
        bench::GravaEEnviaKalvoBruto(bruta, tra, corpos, cfg.URL);
        enviadasBrutas = int(srv.Recebidas().size() - antes);
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The configuration still points at the local server, which is gone when this function
    // returns, so it is put back to an empty one.
    SetConfigKalvoSocial({});
    state.counters["previas"] = n;
    state.counters["corpos_nossos"] = enviadasNossas;
    state.counters["corpos_brutos"] = double(enviadasBrutas);
    // comandos holds the statements of our last round alone, so it is divided by n and not by n
    // times the rounds.
    state.counters["comandos_por_previa"] = double(comandos) / n;
    // The counters are in milliseconds, hence the 1e3: 2,000 forecasts in 500 ms are 4,000 per
    // second.
    state.counters["nosso_previas_por_s"] = n / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_previas_por_s"] = n / (state.counters["bruto_ms"] / 1e3);
}
// One iteration is enough because the repetitions are made inside Intercala.
BENCHMARK(BM_RetornoPreviaRescisao)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
