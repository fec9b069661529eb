// The calculation context of a payroll month against a raw fetch of the same rows, the two run
// alternately in one benchmark. Three generated companies, of 1,000, 10,000 and 50,000
// employees, with side data (leaves, absences,
// vacation slices, dependants, weekday schedules, unions) are loaded with one Select_Calc each;
// every employee is then walked reading what pay-item formulas read first (hours, union,
// experience end, intermittent contract, termination, dependants under 14, other employments,
// weekdays worked, FGTS rate, category) and positioning the side data on the employee. The
// baseline runs the statements the context ran (the employee query and each side manager's) with
// the client library alone, keeps every column, and walks the employees merging the side rows on
// company and employee. The statements the load and walk run are counted: the
// same for every company. The memory the context's first load of a company takes (the growth of
// the process's resident memory plus the dataset blocks it took back from the reserve that
// earlier loads left) is reported per employee.
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchRaw.h"
#include "bench/BenchContexto.h"
#include "bench/BenchSupport.h"
#include "calc/uCalculoPadraoDBMGR.h"
#include "calc/uEmpCalc.h"
#include "calc/uRHCOLAB_CONTR.h"
#include "core/uUtil_RH.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uFeriadosMGR.h"
#include "parser/uParserRH.h"
#include "people/uColSHEDBMGR.h"
#include "people/uDependentesColDBMGR.h"
#include "people/uKRH_EMP_TINTERMITENTEDBMGR.h"
#include "people/uPrepFNDBMGR.h"
#include "people/uRHF_COLCON_MVINCDBMGR.h"

using namespace ondrel;

namespace {

constexpr int kCompetencia = 202403;

// Company 1: 1,000 employees; company 2: 10,000; company 3: 50,000.
int Colaboradores(int prEmp) { return prEmp == 1 ? 1000 : (prEmp == 2 ? 10000 : 50000); }

std::vector<std::string> Empresa(int e) {
    const std::string E = std::to_string(e), n = std::to_string(Colaboradores(e));
    return {
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDFECHAMESEMP) values (" + E + ", 'Empresa " + E + "', 0)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (" + E + ", 202001)",
        "insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (" + E + ", 202001, 0)",
        // Every employee: contract, union (five of them), calculation data and weekday schedule;
        // every second two dependants (one under 14), every third two absences in the month,
        // every tenth a leave across the month, every twelfth a vacation slice.
        "execute block as declare i integer = 1; declare k integer; begin while (i <= " + n +
            ") do begin "
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (" + E +
            ", :i, 0, dateadd(mod(:i, 2000) day to date '2015-01-05')); "
            "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (" + E +
            ", :i, 202001, mod(:i, 5) + 1); "
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASSEMANAISCOL, "
            "BDHORASDIARIASCOL) values (" + E + ", :i, 202001, 220, 44, 7.3333); "
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (" + E +
            ", :i, '2015-01-01', 1, 1); "
            "if (mod(:i, 2) = 0) then begin k = 1; while (k <= 2) do begin "
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (" + E + ", :i, :k); "
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDNOMEDPN, BDDATANASCDPN) values (" +
            E + ", :i, :k, 202001, 'Dependente', dateadd(-(:k * 9) year to date '2024-03-10')); k = k + 1; end end "
            "if (mod(:i, 3) = 0) then begin "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (" + E + ", :i, 202403, '2024-03-05', 0, 7.3333, 0, 0, "
            "'FALSE'); "
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
            "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (" + E + ", :i, 202403, '2024-03-12', 1, 2, 1, 0, "
            "'FALSE'); end "
            "if (mod(:i, 10) = 0) then "
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
            "values (" + E + ", :i, '2024-02-20', 1, '2024-02-20', '2024-04-10'); "
            "if (mod(:i, 12) = 0) then begin "
            "insert into KRH_EMP_TFERIAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDFIMPERAQUISFE, "
            "BDINIPERGOZOFE, BDFIMPERGOZOFE, BDQTDGOZOFE) values (" + E + ", :i, '2023-01-05', 1, '2024-01-04', "
            "'2024-03-11', '2024-03-30', 20); "
            "insert into KRH_EMP_TFERIASREF (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDDIASFERFE) "
            "values (" + E + ", :i, '2023-01-05', 1, 202403, 20); end "
            "i = i + 1; end end"};
}

const std::string& BancoContexto() {
    std::vector<std::vector<std::string>> scripts = {
        bench::LinhasBaseContexto(),
        Empresa(1), Empresa(2), Empresa(3)};
    return ondrel::bench::BancoBench("contexto", scripts);
}

// The context a payroll run makes: the HR parser is its own.
class TContextoBench : public TRHCOLAB_CONTR {
public:
    using TRHCOLAB_CONTR::TRHCOLAB_CONTR;
    TParserFormulaQEV* GetParser() override { return new TParserFormulaRH(nullptr); }
};

bool NoColaborador(TDAOFactory* d, int e, int c) {
    return d && d->Active() && d->SearchKey("BDCODEMP;BDCODCOL", {Variant(e), Variant(c)});
}

// ---------------------------------------------------------------- the baseline

// Walks the rows of one employee in rows ordered by company and employee (columns 0 and 1).
struct TCursor {
    const bench::TLinhasBrutas& L;
    size_t Pos = 0;
    // The rows of (e, c) from the current position on: how many there are, summing column k.
    int64_t Do(int e, int c, size_t k) {
        int64_t s = 0;
        while (Pos < L.Quantas() && (L.At(Pos, 0) < e || (L.At(Pos, 0) == e && L.At(Pos, 1) < c))) ++Pos;
        while (Pos < L.Quantas() && L.At(Pos, 0) == e && L.At(Pos, 1) == c) s += 1 + L.At(Pos++, k);
        return s;
    }
};

// The process's resident memory, in bytes.
double MemoriaResidente() {
    long paginas = 0, residentes = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) residentes = 0;
        std::fclose(f);
    }
    return double(residentes) * double(::sysconf(_SC_PAGESIZE));
}

// The context's load of a company, then the walk over every employee.
int64_t CarregaEAnda(TRHCOLAB_CONTR* ctx, TComponent* dono, const std::string& prFiltro, TTabelasCalculo& tab,
                     TParCalculo& par) {
    ctx->Select_Calc(dono, kCompetencia, prFiltro, "", "", "", "", "", &tab, &par, "", "", false, false, nullptr, 0);
    int64_t soma = 0, lidos = 0;
    for (ctx->First(); !ctx->Eof(); ctx->Next()) {
        const int e = ctx->FN("BDCODEMP").AsInteger(), c = ctx->FN("BDCODCOL").AsInteger();
        soma += ctx->GetHorasMensais().Raw() + ctx->GetHorasDiarias().Raw() + ctx->GetCodSind() +
                ctx->FindSindicato() + int64_t(ctx->GetDataFimPrazo01().Val) + ctx->GetContratoIntermitente() +
                ctx->FindRescisao() + ctx->GetDemitidoNoMes() + ctx->DependenteMenor(14) +
                ctx->GetBaseInssNMultVinc().Raw() + ctx->GetTemDiaSemana(dsSegunda) + ctx->GetPercFGTS().Raw() +
                ctx->GetCategoria() + int(ctx->GetIncidInsalub());
        for (TDAOFactory* d : {ctx->DAOSit(), ctx->DAOFal(), ctx->DAOFerRef(), ctx->DAOQHDias()})
            soma += NoColaborador(d, e, c);
        ++lidos;
    }
    benchmark::DoNotOptimize(soma);
    return lidos;
}

// The statements of the context's data: the employee query and each loaded side manager's, as the
// context ran them for the company.
std::vector<std::string> TextosDoContexto(TRHCOLAB_CONTR* ctx) {
    std::vector<std::string> r = {ctx->GetCommandText()};
    for (TDAOFactory* d : std::initializer_list<TDAOFactory*>{
             ctx->DAOSit(), ctx->DAOFal(), ctx->DAOFer(), ctx->DAOFerRef(), ctx->DAODep(), ctx->DAOQHDias(),
             ctx->DAOQHDiasHN(), ctx->DAOEmp(), ctx->DAOEmpMesAnt(), ctx->DAOConCon_MVinc(), ctx->DAOSalHorEsp(),
             ctx->DAOFeriEmp(), ctx->DAOFeriados(), ctx->DAOPrepFolhaNormal(), ctx->DAOContratoInterm(),
             ctx->DAOContratoIntermQH(), ctx->DAOApValeTrans(), ctx->DAOApValeRef(), ctx->DAOBasesTransf(),
             ctx->DAORescisao(), ctx->DAOReintegracao(), ctx->DAORescReintegracao(), ctx->DAOPEstab(),
             ctx->DAOReducaoSalario(), ctx->DAOItinerarios(), ctx->DAOConvRefeicao(), ctx->DAOConvSaude(),
             ctx->DAOConvSaudeFormula(), ctx->DAOFaixasSaude(), ctx->DAOLancPrevComp()})
        if (d && d->Active() && !d->GetCommandText().empty()) r.push_back(d->GetCommandText());
    return r;
}

// The baseline: the same statements with the client library alone, every column kept, and the
// employees walked with every side set positioned on each of them (company and employee are
// the first two columns of each).
int64_t BuscaEAndaBruto(bench::TConexaoBruta& bruta, const std::vector<std::string>& textos) {
    Firebird::ITransaction* tra = bruta.Inicia();
    std::vector<bench::TLinhasBrutas> lados;
    for (size_t i = 1; i < textos.size(); ++i) lados.push_back(bench::BuscaBruta(bruta, tra, textos[i]));
    const bench::TLinhasBrutas col = bench::BuscaBruta(bruta, tra, textos[0]);
    tra->commit(&bruta.St);
    std::vector<TCursor> cursores;
    for (const bench::TLinhasBrutas& l : lados)
        if (l.Colunas >= 2) cursores.push_back(TCursor{l});
    int64_t soma = 0, lidos = 0;
    for (size_t l = 0; l < col.Quantas(); ++l) {
        const int e = int(col.At(l, 0)), c = int(col.At(l, 2));
        for (size_t k = 3; k < col.Colunas && k < 20; ++k) soma += col.At(l, k);
        for (TCursor& cur : cursores) soma += cur.Do(e, c, cur.L.Colunas - 1);
        ++lidos;
    }
    benchmark::DoNotOptimize(soma);
    return lidos;
}

void BM_Contexto_SelectCalc_Walk(benchmark::State& state) {
    const std::string& db = BancoContexto();
    const int wEmp = int(state.range(0));
    const int n = Colaboradores(wEmp);
    const std::string wFiltro = "BDCODEMP = " + std::to_string(wEmp);
    TComponent dono;
    auto* ctx = TRHCOLAB_CONTR::CreateCalc<TContextoBench>(&dono);
    TTabelasCalculo tab;
    TParCalculo par;
    par.wFiltraRescisoes = par.wFiltraTransferencias = 99;
    // The first load, untimed, measured for memory; it also warms the engine's page cache and
    // the prepared statements, as the baseline's first run below does for its side.
    const double rss0 = MemoriaResidente(), reserva0 = double(MemoriaReservadaDataSets());
    ctx->Select_Calc(&dono, kCompetencia, wFiltro, "", "", "", "", "", &tab, &par, "", "", false, false, nullptr, 0);
    const double rss1 = MemoriaResidente(), reserva1 = double(MemoriaReservadaDataSets());
    const std::vector<std::string> textos = TextosDoContexto(ctx);
    bench::TConexaoBruta bruta(db);
    if (BuscaEAndaBruto(bruta, textos) != n) state.SkipWithError("wrong employee count");
    uint64_t instrucoes = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            const uint64_t antes = TFBConnection::StatementsRun();
            if (CarregaEAnda(ctx, &dono, wFiltro, tab, par) != n) state.SkipWithError("wrong employee count");
            instrucoes = TFBConnection::StatementsRun() - antes;
        },
        [&](bench::TCronometro&) {
            if (BuscaEAndaBruto(bruta, textos) != n) state.SkipWithError("wrong employee count");
        });
    state.SetItemsProcessed(n);
    state.counters["statements"] = double(instrucoes);
    state.counters["statements_bruto"] = double(textos.size());
    state.counters["nosso_us_por_colab"] = state.counters["nosso_ms"] * 1000.0 / n;
    state.counters["bruto_us_por_colab"] = state.counters["bruto_ms"] * 1000.0 / n;
    state.counters["KB_por_colab"] = (rss1 - rss0 + reserva0 - reserva1) / 1024.0 / n;
}
BENCHMARK(BM_Contexto_SelectCalc_Walk)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
