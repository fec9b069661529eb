// The calculation context of a payroll month against a raw fetch of the same rows, the two run
// alternately in one benchmark. Three generated companies, of 1,000, 10,000 and 50,000
// employees, with side data (leaves, absences, vacation slices, dependants, weekday schedules,
// unions) are loaded with one Select_Calc each; every employee is then walked reading what
// pay-item formulas read first (hours, union, experience end, intermittent contract,
// termination, dependants under 14, other employments, weekdays worked, FGTS rate, category) and
// positioning the side data on the employee. The baseline runs the statements the context ran
// (the employee query and each side manager's) with the client library alone, keeps every
// column, and walks the employees merging the side rows on company and employee; its statements
// are prepared once, as the data layer keeps its prepared forms, and its session has the
// competence month the context sets. The statements the load and walk run are counted: the same
// for every company. The memory the context's first load of a company takes (the growth of the
// process's resident memory plus the dataset blocks it took back from the reserve that earlier
// loads left) is reported per employee.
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

// The baseline's statements, each prepared once as the data layer keeps its own prepared: the
// competence month the context sets on its session (the views read it), then the texts.
class TBrutoPreparado {
public:
    TBrutoPreparado(bench::TConexaoBruta& prBruta, const std::vector<std::string>& prTextos) : FBruta(prBruta) {
        using namespace Firebird;
        auto& st = FBruta.St;
        ITransaction* tra = FBruta.Inicia();
        std::vector<std::string> textos = {"select rdb$set_context('USER_SESSION', 'W_ANOMES', '" +
                                           std::to_string(kCompetencia) + "') from rdb$database"};
        textos.insert(textos.end(), prTextos.begin(), prTextos.end());
        for (const std::string& t : textos) {
            TPreparada p;
            p.Stmt = FBruta.Att->prepare(&st, tra, 0, t.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
            p.Meta = p.Stmt->getOutputMetadata(&st);
            const unsigned n = p.Meta->getCount(&st);
            for (unsigned i = 0; i < n; ++i) {
                p.Off.push_back(p.Meta->getOffset(&st, i));
                p.Noff.push_back(p.Meta->getNullOffset(&st, i));
                p.Tipo.push_back(p.Meta->getType(&st, i) & ~1u);
            }
            p.Buf.resize(p.Meta->getMessageLength(&st));
            FPreparadas.push_back(std::move(p));
        }
        tra->commit(&st);
    }
    ~TBrutoPreparado() {
        for (TPreparada& p : FPreparadas) {
            p.Meta->release();
            p.Stmt->free(&FBruta.St);
        }
    }
    size_t Quantas() const { return FPreparadas.size(); }
    // The rows of statement i, every column as a whole number (as bench::BuscaBruta keeps them).
    bench::TLinhasBrutas Busca(size_t i, Firebird::ITransaction* tra) {
        using namespace Firebird;
        TPreparada& p = FPreparadas[i];
        bench::TLinhasBrutas r;
        r.Colunas = p.Off.size();
        IResultSet* rs = p.Stmt->openCursor(&FBruta.St, tra, nullptr, nullptr, p.Meta, 0);
        while (rs->fetchNext(&FBruta.St, p.Buf.data()) == IStatus::RESULT_OK)
            for (size_t c = 0; c < r.Colunas; ++c) r.V.push_back(bench::ValorBruto(p.Buf.data(), p.Off[c], p.Noff[c], p.Tipo[c]));
        rs->close(&FBruta.St);
        return r;
    }

private:
    struct TPreparada {
        Firebird::IStatement* Stmt = nullptr;
        Firebird::IMessageMetadata* Meta = nullptr;
        std::vector<unsigned> Off, Noff, Tipo;
        std::vector<unsigned char> Buf;
    };
    bench::TConexaoBruta& FBruta;
    std::vector<TPreparada> FPreparadas;
};

// The baseline: the same statements with the client library alone, every column kept, and the
// employees walked with every side set positioned on each of them (company and employee are
// the first two columns of each).
int64_t BuscaEAndaBruto(bench::TConexaoBruta& bruta, TBrutoPreparado& prep) {
    Firebird::ITransaction* tra = bruta.Inicia();
    prep.Busca(0, tra);   // the session's competence month
    std::vector<bench::TLinhasBrutas> lados;
    for (size_t i = 2; i < prep.Quantas(); ++i) lados.push_back(prep.Busca(i, tra));
    const bench::TLinhasBrutas col = prep.Busca(1, tra);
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
    TBrutoPreparado prep(bruta, textos);
    if (BuscaEAndaBruto(bruta, prep) != n) state.SkipWithError("wrong employee count");
    uint64_t instrucoes = 0;
    bench::Intercala(
        state,
        [&](bench::TCronometro&) {
            const uint64_t antes = TFBConnection::StatementsRun();
            if (CarregaEAnda(ctx, &dono, wFiltro, tab, par) != n) state.SkipWithError("wrong employee count");
            instrucoes = TFBConnection::StatementsRun() - antes;
        },
        [&](bench::TCronometro&) {
            if (BuscaEAndaBruto(bruta, prep) != n) state.SkipWithError("wrong employee count");
        });
    state.SetItemsProcessed(n);
    state.counters["statements"] = double(instrucoes);
    state.counters["statements_bruto"] = double(prep.Quantas());
    state.counters["nosso_us_por_colab"] = state.counters["nosso_ms"] * 1000.0 / n;
    state.counters["bruto_us_por_colab"] = state.counters["bruto_ms"] * 1000.0 / n;
    state.counters["KB_por_colab"] = (rss1 - rss0 + reserva0 - reserva1) / 1024.0 / n;
}
BENCHMARK(BM_Contexto_SelectCalc_Walk)->Arg(1)->Arg(2)->Arg(3)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
