// The health-plan fee import: a 5,000-line file (1,000 holders in two agreements, 2,000 dependants,
// the first of each in both) validated and integrated through the holders' and the dependants'
// managers, against the same look-ups and writes as raw prepared statements of the client
// library: per line the link, the agreement's first band, the members' values in force (without
// any, the members without values) and the stored entry (the month's stored entries read once per
// company and searched in memory), then the line's insert in a transaction of its own, as the
// import writes each record. The two sides run in turn; before each, the month's entries are
// removed untimed. Also reported: the statement texts (literals lifted, as prepared) the import
// runs for the first 500 lines and for all.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchSupport.h"
#include "framework/FBLiterals.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "unions_benefits/uKRHM_EMP_COPAR_COLDBMGR.h"
#include "unions_benefits/uKRHM_EMP_COPAR_DEPDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kCoparTitulares = 1000;
constexpr int kCoparRef = 202403;

const std::string& BancoImportacaoCopar() {
    const std::string n = std::to_string(kCoparTitulares);
    return ondrel::bench::BancoBench(
        "importacao_copar",
        {{"insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDDESCRICAO) "
          "values (5, 7, 1, 'Enfermaria')",
          "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDDESCRICAO) "
          "values (5, 7, 2, 'Odonto')",
          "execute block as declare i integer = 1; declare d integer; begin while (i <= " + n +
              ") do begin "
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDCPFCOL, BDDATAADMCOL, BDNOMCOL) values "
              "(1, :i, 0, lpad(:i, 11, '0'), date '2020-01-10', 'Colaborador ' || :i); "
              "insert into KRH_EMP_VINC_COL_CONV values (1, 7, 5, 1, :i, 202401, null); "
              "insert into KRH_EMP_VINC_COL_CONV values (2, 7, 5, 1, :i, 202401, 0); "
              "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
              "BDREF, BDVALORMENSALIDADE, BDVALORCOPARCOL) values (1, :i, 5, 7, 1, 202402, 100, 0); "
              "d = 1; while (d <= 2) do begin "
              "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, :i, :d); "
              "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN) values "
              "(1, :i, :d, 202001, 'Dependente ' || :i || '-' || :d); "
              "insert into KRH_EMP_VINC_DEP_CONV values (1, 7, 5, 1, :i, :d, 202401, null); "
              "insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, "
              "BDCODCONVENIO, BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP) values (1, :i, :d, 5, 7, 1, 202402, 50, 0); "
              "d = d + 1; end "
              "insert into KRH_EMP_VINC_DEP_CONV values (2, 7, 5, 1, :i, 1, 202401, null); "
              "i = i + 1; end end"}});
}

// One line of the file: holder (dep 0) or dependant, agreement, fee and co-payment.
struct TLinhaArquivoCopar {
    int col, dep, conv;
    double mens, copar;
};

// Holders: agreement 1 (fee as stored, co-payment 10) and 2 (fee 80, nothing stored: the members
// without values are read instead); dependants: agreement 1 (fee 50 as stored, co-payment 5; every
// tenth holder's second dependant 55, reported as differing), the first also agreement 2.
std::vector<TLinhaArquivoCopar> ArquivoCopar(int prTitulares) {
    std::vector<TLinhaArquivoCopar> v;
    for (int i = 1; i <= prTitulares; ++i) {
        v.push_back({i, 0, 1, 100, 10});
        v.push_back({i, 0, 2, 80, 0});
        v.push_back({i, 1, 1, 50, 5});
        v.push_back({i, 2, 1, i % 10 == 0 ? 55.0 : 50.0, 0});
        v.push_back({i, 1, 2, 40, 0});
    }
    return v;
}

void LimpaMesCopar() {
    TDAOFactory::Executa_Script(std::vector<std::string>{
        "delete from KRHM_EMP_COPAR_COL where BDREF = " + std::to_string(kCoparRef),
        "delete from KRHM_EMP_COPAR_DEP where BDREF = " + std::to_string(kCoparRef)});
}

// Our side: fills both managers, then validates and integrates (timed from prInicio on).
int ImportaCoparNosso(const std::vector<TLinhaArquivoCopar>& prLinhas, bench::TCronometro* prCron) {
    std::unique_ptr<TKRHM_EMP_COPAR_COLMGR> col(TKRHM_EMP_COPAR_COLMGR::CreateMgr(nullptr, true, true));
    std::unique_ptr<TKRHM_EMP_COPAR_DEPMGR> dep(TKRHM_EMP_COPAR_DEPMGR::CreateMgr(nullptr, true, true));
    col->CheckAbreDataSetInicial();
    dep->CheckAbreDataSetInicial();
    for (const auto& l : prLinhas) {
        TDAOFactory* m = l.dep ? static_cast<TDAOFactory*>(dep.get()) : col.get();
        m->Append();
        m->FN("BDCODEMP").SetAsInteger(1);
        m->FN("BDCODCOL").SetAsInteger(l.col);
        if (l.dep) m->FN("BDCODDPN").SetAsInteger(l.dep);
        m->FN("BDCODPLACONVSAU").SetAsInteger(5);
        m->FN("BDCODOPERADORA").SetAsInteger(7);
        m->FN("BDCODCONVENIO").SetAsInteger(l.conv);
        m->FN("BDREF").SetAsInteger(kCoparRef);
        m->FN("BDVALORMENSALIDADE").SetAsFloat(l.mens);
        m->FN(l.dep ? "BDVALORCOPARDEP" : "BDVALORCOPARCOL").SetAsFloat(l.copar);
        m->Post();
    }
    if (prCron) prCron->Inicia();
    TInconsistencias_QEV lista;
    col->ValidaRegistrosPendentes(&lista);
    dep->ValidaRegistrosPendentes(&lista);
    const size_t erros = col->IntegraRegistrosPendentes().size() + dep->IntegraRegistrosPendentes().size();
    return int(lista.Count() * 100000 + erros);
}

// The raw side's statements, the same texts as the managers' look-ups with their values bound.
const char* const kBrVinculoCol =
    "select first 1 BDCODCOL from KRH_EMP_VINC_COL_CONV where BDCODEMP = ? and BDCODCOL = ? and "
    "BDCODPLACONVSAU = ? and BDCODOPERADORA = ? and BDCODCONVENIO = ? and BDREFINI <= ? and "
    "(BDREFFIM is null or BDREFFIM = 0 or BDREFFIM >= ?)";
const char* const kBrVinculoDep =
    "select first 1 BDCODDPN from KRH_EMP_VINC_DEP_CONV where BDCODEMP = ? and BDCODCOL = ? and BDCODDPN = ? and "
    "BDCODPLACONVSAU = ? and BDCODOPERADORA = ? and BDCODCONVENIO = ? and BDREFINI <= ? and "
    "(BDREFFIM is null or BDREFFIM = 0 or BDREFFIM >= ?)";
const char* const kBrPrimeiraFaixa =
    "select first 1 BDVALOR from KRH_BASE_FAIXAS_CONVENIOS where BDCODCONVENIO = ? and BDCODOPERADORA = ? "
    "and BDCODPLACONVSAU = ? and BDREF <= ? order by BDREF, BDORDEM desc";
const char* const kBrMembros =
    "select a.bdtipo, a.BDCODPLACONVSAU, a.BDCODOPERADORA, a.BDCODCONVENIO, a.bdref, a.BDCODEMP, a.BDCODCOL, "
    "coalesce(a.bdcoddpn, 0) bdcoddpn, n.bdnome, n.bdcpf, min(a.bdvalormensalidade) bdvalormensalidade, "
    "min(a.bdvalorcopar) bdvalorcopar, '0' BDTIPOFAIXA from SP_KRHM_EMP_VAL_TOD_OP_ATU(?, ?, ?, ?, ?, ?) a "
    "left outer join SP_KRH_EMP_NOME_MEMBRO_CONV(a.BDCODEMP, a.BDCODCOL, a.BDCODDPN, a.BDREF) n on (1 = 1) "
    "group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 order by 1, 8";
const char* const kBrSemValores =
    "select a.bdtipo, a.BDCODPLACONVSAU, a.BDCODOPERADORA, a.BDCODCONVENIO, a.bdref, a.BDCODEMP, a.BDCODCOL, "
    "a.bdcoddpn, a.bdnome, a.bdcpf, 0 bdvalormensalidade, 0 bdvalorcopar, 1 bdtipofaixa from "
    "SP_KRH_EMP_SEM_VALORES_TCONV(?, ?, ?, ?, ?, ?) a group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 order by 1, 8";
const char* const kBrArmazenadoCol =
    "select * from KRHM_EMP_COPAR_COL where bdcodemp = ? and bdcodcol = ? and bdREF = ? and bdcodplaconvsau = ? "
    "and bdcodoperadora = ? and bdcodconvenio = ?";
const char* const kBrArmazenadoDep =
    "select X.BDCODPLACONVSAU from KRHM_EMP_COPAR_DEP X where X.BDREF = ? and X.BDCODEMP = ? and "
    "(X.BDCODPLACONVSAU = ?) and (X.BDCODOPERADORA = ?) and (X.BDCODCONVENIO = ?) and (X.BDCODCOL = ?) and "
    "(X.BDCODDPN = ?)";
const char* const kBrExistentesCol =
    "select X.BDCODEMP, X.BDCODCOL, X.BDCODPLACONVSAU, X.BDCODOPERADORA, X.BDCODCONVENIO from KRHM_EMP_COPAR_COL X "
    "where X.BDREF = ? and X.BDCODEMP = ?";
const char* const kBrExistentesDep =
    "select X.BDCODEMP, X.BDCODCOL, X.BDCODDPN, X.BDCODPLACONVSAU, X.BDCODOPERADORA, X.BDCODCONVENIO from "
    "KRHM_EMP_COPAR_DEP X where X.BDREF = ? and X.BDCODEMP = ?";
const char* const kBrInsereCol =
    "insert into KRHM_EMP_COPAR_COL (BDCODEMP, BDCODCOL, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDREF, "
    "BDVALORMENSALIDADE, BDVALORCOPARCOL) values (?, ?, ?, ?, ?, ?, ?, ?)";
const char* const kBrInsereDep =
    "insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
    "BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP, BDINCONSISTENTE) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

void DoubleBrutoCopar(bench::TConsultaBruta& q, unsigned c, double v) { std::memcpy(&q.BIn[q.Off[c]], &v, 8); }

// Every row of an opened statement; the fee (column 10) of the row of the member asked for, -1
// without it; prLinhas: how many rows came.
double MembroBrutoCopar(bench::TConsultaBruta& q, Firebird::ITransaction* tra, int prTipo, int prDep,
                        int& prLinhas) {
    using namespace Firebird;
    double fee = -1;
    prLinhas = 0;
    IResultSet* rs = q.St->openCursor(&q.B.St, tra, q.In, q.BIn.data(), q.Out, 0);
    while (rs->fetchNext(&q.B.St, q.BOut.data()) == IStatus::RESULT_OK) {
        ++prLinhas;
        const int tipo = int(bench::ValorBruto(q.BOut.data(), q.Out->getOffset(&q.B.St, 0),
                                               q.Out->getNullOffset(&q.B.St, 0), q.Out->getType(&q.B.St, 0) & ~1u));
        const int dep = int(bench::ValorBruto(q.BOut.data(), q.Out->getOffset(&q.B.St, 7),
                                              q.Out->getNullOffset(&q.B.St, 7), q.Out->getType(&q.B.St, 7) & ~1u));
        if (fee < 0 && tipo == prTipo && dep == prDep)
            fee = double(bench::ValorBruto(q.BOut.data(), q.Out->getOffset(&q.B.St, 10),
                                           q.Out->getNullOffset(&q.B.St, 10), q.Out->getType(&q.B.St, 10) & ~1u)) /
                  10000;
    }
    rs->close(&q.B.St);
    return fee;
}

void BM_ImportacaoCopar(benchmark::State& state) {
    using namespace Firebird;
    const std::string& db = BancoImportacaoCopar();
    const std::vector<TLinhaArquivoCopar> linhas = ArquivoCopar(kCoparTitulares);

    // The statement texts as prepared (literals lifted) for the first 500 lines and for all.
    auto textosPreparados = [](const std::vector<TLinhaArquivoCopar>& prLinhas) {
        std::set<std::string> chaves;
        LimpaMesCopar();
        SetObservadorSQL([&](const std::string& s) {
            TSQLParametrizado p;
            chaves.insert(LevantaLiterais(s, p) ? p.Chave : s);
        });
        ImportaCoparNosso(prLinhas, nullptr);
        SetObservadorSQL(nullptr);
        return chaves.size();
    };
    const size_t textos500 = textosPreparados(std::vector<TLinhaArquivoCopar>(linhas.begin(), linhas.begin() + 500));
    const size_t textosTodos = textosPreparados(linhas);

    bench::TConexaoBruta bruta(db);
    int resultadoNosso = 0;
    auto nosso = [&](bench::TCronometro& c) {
        LimpaMesCopar();
        resultadoNosso = ImportaCoparNosso(linhas, &c);
    };
    int64_t gravadasBrutas = 0;
    auto bruto = [&](bench::TCronometro& c) {
        LimpaMesCopar();
        c.Inicia();
        ITransaction* tra = bruta.Inicia();
        bench::TConsultaBruta vincCol(bruta, tra, kBrVinculoCol), vincDep(bruta, tra, kBrVinculoDep),
            faixa(bruta, tra, kBrPrimeiraFaixa), membros(bruta, tra, kBrMembros),
            semValores(bruta, tra, kBrSemValores),
            armCol(bruta, tra, kBrArmazenadoCol), armDep(bruta, tra, kBrArmazenadoDep),
            insCol(bruta, tra, kBrInsereCol), insDep(bruta, tra, kBrInsereDep);
        // The month's stored entries, once for the company, searched in memory.
        std::set<std::vector<int64_t>> existentesCol, existentesDep;
        for (auto [sql, destino] : {std::make_tuple(kBrExistentesCol, &existentesCol),
                                    std::make_tuple(kBrExistentesDep, &existentesDep)}) {
            bench::TConsultaBruta q(bruta, tra, sql);
            q.Inteiros({kCoparRef, 1});
            IResultSet* rs = q.St->openCursor(&bruta.St, tra, q.In, q.BIn.data(), q.Out, 0);
            while (rs->fetchNext(&bruta.St, q.BOut.data()) == IStatus::RESULT_OK) {
                std::vector<int64_t> k;
                for (unsigned i = 0; i < q.Colunas; ++i)
                    k.push_back(bench::ValorBruto(q.BOut.data(), q.Out->getOffset(&bruta.St, i),
                                                  q.Out->getNullOffset(&bruta.St, i), q.Out->getType(&bruta.St, i) & ~1u));
                destino->insert(k);
            }
            rs->close(&bruta.St);
        }
        int64_t gravadas = 0;
        for (const auto& l : linhas) {
            const bool ehDep = l.dep != 0;
            bool achou = ehDep ? existentesDep.count({1, l.col, l.dep, 5, 7, l.conv}) > 0
                               : existentesCol.count({1, l.col, 5, 7, l.conv}) > 0;
            benchmark::DoNotOptimize(achou);
            if (ehDep)
                vincDep.Busca(tra, {1, l.col, l.dep, 5, 7, l.conv, kCoparRef, kCoparRef});
            else
                vincCol.Busca(tra, {1, l.col, 5, 7, l.conv, kCoparRef, kCoparRef});
            int inconsistente = 0;
            if (l.mens > 0) {
                faixa.Busca(tra, {l.conv, 7, 5, kCoparRef});
                membros.Inteiros({1, l.col, kCoparRef, 5, 7, l.conv});
                int quantos = 0;
                const double fee = MembroBrutoCopar(membros, tra, ehDep ? 1 : 0, l.dep, quantos);
                if (quantos == 0) {
                    // No value in force: the members without values, as the managers read them.
                    semValores.Inteiros({1, l.col, kCoparRef, 5, 7, l.conv});
                    MembroBrutoCopar(semValores, tra, ehDep ? 1 : 0, l.dep, quantos);
                }
                if (fee > 0 && fee != l.mens) inconsistente = 3;
            }
            if (ehDep)
                armDep.Busca(tra, {kCoparRef, 1, 5, 7, l.conv, l.col, l.dep});
            else
                armCol.Busca(tra, {1, l.col, kCoparRef, 5, 7, l.conv});
            // The record's write, in a transaction of its own.
            ITransaction* w = bruta.Inicia();
            bench::TConsultaBruta& ins = ehDep ? insDep : insCol;
            if (ehDep) {
                ins.Inteiros({1, l.col, l.dep, 5, 7, l.conv, kCoparRef});
                DoubleBrutoCopar(ins, 7, l.mens);
                DoubleBrutoCopar(ins, 8, l.copar);
                ins.Inteiro(9, inconsistente);
            } else {
                ins.Inteiros({1, l.col, 5, 7, l.conv, kCoparRef});
                DoubleBrutoCopar(ins, 6, l.mens);
                DoubleBrutoCopar(ins, 7, l.copar);
            }
            ins.St->execute(&bruta.St, w, ins.In, ins.BIn.data(), nullptr, nullptr);
            w->commit(&bruta.St);
            ++gravadas;
        }
        tra->commit(&bruta.St);
        gravadasBrutas = gravadas;
    };
    bench::Intercala(state, nosso, bruto, 3, true);
    // Our side: 1,000 differing dependants' fees reported (every tenth second dependant: 100),
    // nothing failing; the raw side writes every line.
    if (gravadasBrutas != int64_t(linhas.size())) state.SkipWithError("raw side wrote the wrong lines");
    if (resultadoNosso % 100000 != 0) state.SkipWithError("our side failed to write lines");
    state.counters["achados"] = double(resultadoNosso / 100000);
    state.counters["linhas"] = double(linhas.size());
    state.counters["nosso_linhas_por_s"] = double(linhas.size()) / (state.counters["nosso_ms"] / 1e3);
    state.counters["bruto_linhas_por_s"] = double(linhas.size()) / (state.counters["bruto_ms"] / 1e3);
    state.counters["textos_500_linhas"] = double(textos500);
    state.counters["textos_5000_linhas"] = double(textosTodos);
    LimpaMesCopar();
}
BENCHMARK(BM_ImportacaoCopar)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
