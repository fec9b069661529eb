// Uploads of employees to the web product: 2,000 generated employees (each with a union, a work
// schedule, a bank agency and a job function sent first once per company, the qualification text,
// the eSocial receipt, the commission, images for one in four and the allocation history after)
// go through GravaTabelaKalvoSocial to a local HTTP server. The raw baseline of the same run
// fetches the same rows and lookups with the client library (the same SELECT, the dependency
// tables once, the images and allocation of each employee through prepared statements), builds
// the bodies with nlohmann-json, inserts the queue rows with a prepared insert in one transaction
// and POSTs them with plain libcurl, marking each one sent. Reported: employees per second of each
// side, statements per employee of ours and the ratio.
// ONDREL_BENCH_KALVO_COLABORADORES sets the number of employees (default 2,000).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <firebird/Interface.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/BenchKalvoBruto.h"
#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBClient.h"
#include "framework/uPublicas.h"
#include "support/ServidorHTTPLocal.h"
#include "web/uClassKalvoSocial_Colaborador.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;

namespace {

// atoi gives 0 for text that is not a number, so an unset variable, "abc", "0" and a negative
// value fall back to 2000, while "500" gives 500.
int KalvoColaboradores() {
    const char* e = std::getenv("ONDREL_BENCH_KALVO_COLABORADORES");
    return e && std::atoi(e) > 0 ? std::atoi(e) : 2000;
}

// The count goes into both the name and the script, so a run with 500 employees asks for
// "kalvocol500" and does not share a name with the default "kalvocol2000".
const std::string& BancoKalvoColaboradores() {
    const std::string n = std::to_string(KalvoColaboradores());
    // Union, schedule, function and agency are 1 + mod(c, 5), so an employee has the same number
    // in the four tables: employee 7 gets 3 in each. The five values per table keep the
    // dependencies few however many employees are asked for. Employee 8 gets an image, since
    // mod(8, 4) is 0, and employee 7 does not. The quotes in the qualification message make the
    // JSON writer escape them.
    return bench::BancoBench(
        "kalvocol" + n,
        {{"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (1, 'Empresa', 'TRUE', 77)",
          "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODPAISKALVO) values (1, 'Brasil', 105)",
          "execute block as declare i integer = 1; begin while (i <= 5) do begin "
          "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (:i, 'Sindicato ' || :i); "
          "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, :i, 'Quadro ' || :i); "
          "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDTIPODSR) values (1, :i, 0, 1); "
          "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, :i, 'Função ' || :i); "
          "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDNOMAG) values (341, :i, 'Agência ' || :i); i = i + 1; end end",
          "execute block as declare c integer = 1; begin while (c <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO, BDNOMCOL, BDDATAADMCOL, "
              "BDCPFCOL, BDSTATUSQC) values (1, :c, 0, 5000 + :c, 'Pessoa ' || :c, date '2020-01-01', '123.456.789-0' "
              "|| mod(:c, 10), mod(:c, 4)); "
              "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDENDCOL, BDCEPCOL, BDFONECOL, "
              "BDCODPAISRES) values (1, :c, 202001, 'Pessoa ' || :c, 'Rua ' || :c, '01000-000', '3333-' || :c, 105); "
              "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOADMCOL) values (1, :c, 202001, 1 + "
              "mod(:c, 8)); "
              "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (1, :c, 202001, 1); "
              "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (1, :c, 202001, 1 + "
              "mod(:c, 5)); "
              "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDCODPLAFUC, "
              "BDCODTFUC) values (1, :c, date '2020-01-01', 1, 1 + mod(:c, 5), 1, 1 + mod(:c, 5)); "
              "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG) values (1, :c, "
              "202001, 341, 1 + mod(:c, 5)); "
              "insert into KRH_EMP_TCOLCON_QC (BDCODEMP, BDCODCOL, BDCODQC, BDMENSAGEMQC) values (1, :c, 1, 'Diz \"ok\" "
              "' || :c); "
              "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDRECIBO, "
              "BDDATARETORNO) values (:c, 1, :c, 24, 2, '1.2.' || :c, date '2024-01-10'); "
              "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, BDDATAEFEITO, "
              "BDSALBASECOL, BDDESCSALVAR) values (1, :c, date '2024-01-01', 1, date '2024-01-01', 1500 + :c, '5,5 %'); "
              "if (mod(:c, 4) = 0) then insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCONTRCOL, BDCODCOL, "
              "BDFOTOCOL_IMG) values (1, 0, :c, 'imagem ' || :c); "
              "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA, BDTIPO, BDQTDTEMPO) "
              "values (1, :c, 1, 1, date '2024-01-01', 1, 100); c = c + 1; end end"}});
}

void BM_KalvoUploadColaboradores(benchmark::State& state) {
    const std::string& db = BancoKalvoColaboradores();
    const int n = KalvoColaboradores();
    // Both globals are set before the rig and the uploader exist. The 202403 below is also the
    // month the raw side passes to GetSQLDados, so the two must change together or the sides may
    // read different rows.
    WP_PERSONALIZACAO_CODIGO = 321;
    WP_REFERENCIA = 202403;
    bench::TRigKalvo rig(db);
    // The uploader is built inside the measured callback, and it is destroyed before its owner
    // because it is declared after it. The filter is the same text the raw side gives to
    // GetSQLDados, with the alias c of that query. The return value must be the number of
    // employees, so the images, allocations and dependencies must not be counted in it.
    auto nosso = [&](bench::TCronometro& c) {
        rig.Nosso(c, [&] {
            TComponent dono;
            TClassKalvoSocial_Colaborador up(&dono);
            up.FFiltroSQL = "c.BDCODEMP = 1";
            if (up.GravaTabelaKalvoSocial() != n) state.SkipWithError("rows");
        });
    };
    // The callback builds the bodies in memory and hands them to the rig in the order they were
    // added. That order matters: a dependency has to stand before the first employee that refers
    // to it.
    auto bruto = [&](bench::TCronometro& c) {
        rig.Bruto(c, [&](Firebird::ITransaction* tra) {
            using bench::TTextosBrutos;
            using TLinhaKalvoCol = bench::TLinhaKalvoBruta;
            bench::TConexaoBruta& bruta = rig.Bruta;
            std::vector<bench::TCorpoKalvoBruto> corpos;
            // The text comes from the product's own class, so a change to that SELECT reaches the
            // baseline too. For the same reason the columns are found by name further down and not
            // by a fixed position.
            TTextosBrutos col(bruta, tra,
                              Tjson_funcionario_contribuinte_php::GetSQLDados(false, false, "0", "c.BDCODEMP = 1",
                                                                              202403));
            // The position of the code in these four lists is a contract with the calls of
            // dependencia below: column 0 here, and column 1 in the next three, whose first column
            // is the plan or the bank.
            TTextosBrutos sind(bruta, tra, "select BDCODSINTRAB, BDDESCSINTRAB from KRH_BASE_TSINDTRAB");
            TTextosBrutos qh(bruta, tra, "select BDCODPQUA, BDCODQH, BDDESCQH from KRH_BASE_TQH");
            TTextosBrutos fuc(bruta, tra, "select BDCODPLAFUC, BDCODTFUC, BDDESCTFUC from KRH_FUNCOES_TFUC");
            TTextosBrutos ag(bruta, tra, "select BDCODBAN, BDCODAG, BDNOMAG from TBANCOS_AG");
            // This statement and the next are made once, outside the loop, and run again for each
            // employee with the company and the employee as parameters.
            TTextosBrutos img(bruta, tra,
                              "select BDCODEMP, BDCODCOL, BDFOTOCOL_IMG from KRH_EMP_TCOLCON_IMG where BDCODEMP = ? and "
                              "BDCODCOL = ?");
            TTextosBrutos aloc(bruta, tra,
                               "select BDCODEMP, BDCODCOL, BDORDEM, BDDATAENTRADA, BDCODTPCC, BDTIPO, BDQTDTEMPO from "
                               "KRHF_EMP_TPREPFN where BDCODEMP = ? and BDCODCOL = ?");
            // The four lookup tables are read whole before the loop, so only images and
            // allocations cost a statement per employee. For 2,000 employees that makes 5 + 2 *
            // 2,000 = 4,005 executions.
            const auto linhas = col.Busca(tra);
            const auto sinds = sind.Busca(tra), qhs = qh.Busca(tra), fucs = fuc.Busca(tra), ags = ag.Busca(tra);
            // Gives the position of a column in the employee SELECT. A name that is not there
            // gives 0, the first column, so the names must be spelled as the query returns them.
            // The size_t(0) keeps both returns of one type, which the deduced return type of the
            // lambda requires.
            auto indice = [&](const char* nome) {
                for (size_t i = 0; i < col.Nomes.size(); ++i)
                    if (col.Nomes[i] == nome) return i;
                return size_t(0);
            };
            const size_t iSind = indice("BDCODSINTRAB"), iQh = indice("BDCODQH"), iFuc = indice("BDCODTFUC"),
                         iAg = indice("BDCODAG"), iCol = indice("BDCODCOL");
            // One set serves the four kinds of dependency, so the prefix in the key is what keeps
            // union 3 ("SIND.3") apart from schedule 3 ("QH.3").
            std::set<std::string> enviados;
            auto dependencia = [&](const std::string& chave, const TTextosBrutos& t,
                                   const std::vector<TLinhaKalvoCol>& tabela, size_t coluna, const std::string& valor) {
                // The insert both tests and marks the key, so later employees with the same code
                // leave here without scanning the table. A code with no row in the table is also
                // marked and is not searched for again.
                if (!enviados.insert(chave).second) return;
                // The comparison looks at one column only, which identifies a row because the
                // generated data has a single plan and a single bank. With a second plan, rows of
                // both would match and be sent under one key. A null column is skipped before it
                // is read.
                for (const TLinhaKalvoCol& l : tabela)
                    if (l[coluna] && *l[coluna] == valor) corpos.push_back({999, "json_dep.php", chave, t.Objeto(l).dump()});
            };
            for (const TLinhaKalvoCol& l : linhas) {
                // The codes are read without a null test, so the SELECT must return them filled
                // for each employee. If employee 1 comes first, it adds SIND.2, QH.2, BANCOAG.2
                // and FUNCAO.2 before its own body; employee 6 has the same codes and then adds
                // none.
                dependencia("SIND." + *l[iSind], sind, sinds, 0, *l[iSind]);
                dependencia("QH." + *l[iQh], qh, qhs, 1, *l[iQh]);
                dependencia("BANCOAG." + *l[iAg], ag, ags, 1, *l[iAg]);
                dependencia("FUNCAO." + *l[iFuc], fuc, fucs, 1, *l[iFuc]);
                // The image bodies reuse this key, while the allocation history has a prefix of
                // its own.
                const std::string chave = "COL.1." + *l[iCol];
                corpos.push_back({3, "json_funcionario_contribuinte.php", chave, col.Objeto(l).dump()});
                const int32_t codCol = std::stoi(*l[iCol]);
                // For three employees in four the search returns no rows and nothing is added.
                // With 2,000 employees the raw side ends with 20 dependencies, 2,000 employees,
                // 500 images and 2,000 allocations: 4,520 bodies.
                for (const TLinhaKalvoCol& i : img.Busca(tra, {1, codCol}))
                    corpos.push_back({999, "json_imagens.php", chave, img.Objeto(i).dump()});
                for (const TLinhaKalvoCol& a : aloc.Busca(tra, {1, codCol}))
                    corpos.push_back({106, "json_dado_tomador.php", "HISTALOC." + *l[iCol], aloc.Objeto(a).dump()});
            }
            return corpos;
        });
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // The rates divide by employees and not by bodies, so the cost of the images, allocations and
    // dependencies falls on the employee they belong to.
    rig.Contadores(state, n, "colaboradores", "colaborador", "colaboradores");
}
// One iteration keeps the library from repeating the body until its minimum time is reached, and
// manual time makes it report the time set by hand, so creating the database stays out of the
// result.
BENCHMARK(BM_KalvoUploadColaboradores)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
