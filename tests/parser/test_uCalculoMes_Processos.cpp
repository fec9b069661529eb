// The month over several workers: the same printed month as one worker's for companies with
// absences, leaves, terminations and transfers in the month and a failing formula; the callback
// form (heading first, employees in order on the caller's thread, nothing held); a worker that
// fails (an error escaping one employee, a connection cut from the database side) fails the month
// naming the employee.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <thread>

#include "framework/FBClient.h"
#include "framework/uConexao.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "host/uDemo.h"
#include "host/uHost.h"
#include "parser/uCalculoMes.h"
#include "support/EmpresasMes.h"
#include "support/CapturaSaida.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

}  // namespace

class CalculoMesProcessosTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        WP_REFERENCIA = 202403;
        std::string erros;
        CapturaSaida([&](std::FILE* out) { erros = CapturaSaida([&](std::FILE* err) { ExecutaDemo(out, err, true); }); });
        ASSERT_EQ(erros, "");
        ASSERT_EQ(TDAOFactory::Executa_Script(EmpresasMes()), "");
    }
    static void TearDownTestSuite() {
        WP_REFERENCIA = 0;
        DbTest::TearDownTestSuite();
    }

    static std::string Impresso(int prEmpresa, int prProcessos) {
        TOpcoesCalculoMes o;
        o.Processos = prProcessos;
        o.ColaboradoresPorRun = 4;
        const TCalculoMes c = CalculaMes(prEmpresa, 202403, o);
        return CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(c, f); });
    }
};

TEST_F(CalculoMesProcessosTest, SplitMonthPrintsTheSameAsOneWorker) {
    const struct {
        int Empresa;
        size_t Colaboradores;   // at least
        const char* Contem;     // a line that shows the case is in the month
        std::vector<int> Processos;
    } casos[] = {
        {1, 4, "Faltas em horas", {3}},
        {2, 60, "Colaborador 181", {2, 3, 4}},
        {3, 8, "erro: Erro na fórmula", {2, 4}},
        {4, 0, "nenhum colaborador na competência.", {2}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE("empresa " + std::to_string(caso.Empresa));
        const TCalculoMes um = CalculaMes(caso.Empresa, 202403);
        ASSERT_GE(um.Colaboradores.size(), caso.Colaboradores);
        const std::string esperado = CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(um, f); });
        EXPECT_NE(esperado.find(caso.Contem), std::string::npos) << esperado;
        for (int p : caso.Processos) {
            SCOPED_TRACE(std::to_string(p) + " processos");
            // The employees really are shared out: as many threads as workers calculate them.
            std::mutex trava;
            std::set<std::thread::id> threads;
            TOpcoesCalculoMes o;
            o.Processos = p;
            o.ColaboradoresPorRun = 4;
            o.AntesDoColaborador = [&](int) {
                std::lock_guard<std::mutex> l(trava);
                threads.insert(std::this_thread::get_id());
            };
            const TCalculoMes c = CalculaMes(caso.Empresa, 202403, o);
            EXPECT_EQ(CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(c, f); }), esperado);
            EXPECT_EQ(c.Erros(), um.Erros());
            EXPECT_EQ(threads.size(), std::min<size_t>(size_t(p), c.Colaboradores.size()));
            EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
        }
    }
    // Fewer workers than asked when the company is small: 60 employees, 25 at least per worker.
    {
        std::mutex trava;
        std::set<std::thread::id> threads;
        TOpcoesCalculoMes o;
        o.Processos = 4;
        o.ColaboradoresPorRun = 4;
        o.MinimoPorProcesso = 25;
        o.AntesDoColaborador = [&](int) {
            std::lock_guard<std::mutex> l(trava);
            threads.insert(std::this_thread::get_id());
        };
        CalculaMes(2, 202403, o);
        EXPECT_EQ(threads.size(), 2u);
    }
    // The company's employees of the month, as one worker sees them, after transfers: the
    // transferred ones in company 3 under their new codes, terminated ones still in company 2.
    const TCalculoMes tres = CalculaMes(3, 202403);
    EXPECT_TRUE(std::any_of(tres.Colaboradores.begin(), tres.Colaboradores.end(),
                            [](const TColaboradorMes& c) { return c.CodCol == 1034; }));
}

// The callback form: every employee in order on the caller's thread, the month keeping none; with
// the heading asked for, the heading and the count first. The printing as it goes is the whole
// month's text either way (without the announcement, the host prints the heading it knows).
TEST_F(CalculoMesProcessosTest, CallbackGetsEveryEmployeeInOrderAndHoldsNone) {
    const TCalculoMes inteiro = CalculaMes(2, 202403);
    const std::string esperado = CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(inteiro, f); });
    for (int p : {1, 3})
        for (bool anuncia : {true, false}) {
            SCOPED_TRACE(std::to_string(p) + " processos" + (anuncia ? ", heading announced" : ""));
            std::vector<int> codigos;
            size_t anunciados = 0;
            int cabecalhos = 0;
            std::atomic<int> calculados{0};
            int maisAdiante = 0;   // employees calculated and not yet handed over, at most
            const auto chamador = std::this_thread::get_id();
            std::string impresso = CapturaSaida([&](std::FILE* f) {
                TImpressaoMes imp(f);
                TOpcoesCalculoMes o;
                o.Processos = p;
                o.ColaboradoresPorRun = 4;
                if (anuncia)
                    o.AoIniciar = [&](const TCalculoMes& cab, size_t n) {
                        ++cabecalhos;
                        anunciados = n;
                        EXPECT_EQ(cab.NomeEmpresa, "Empresa 2");
                        EXPECT_TRUE(codigos.empty());
                        imp.Inicio(cab, n);
                    };
                else
                    imp.Inicio(inteiro, inteiro.Colaboradores.size());
                o.AntesDoColaborador = [&](int) { ++calculados; };
                o.AoCalcular = [&](TColaboradorMes&& c) {
                    EXPECT_EQ(std::this_thread::get_id(), chamador);
                    maisAdiante = std::max(maisAdiante, calculados.load() - int(codigos.size()));
                    codigos.push_back(c.CodCol);
                    imp.Colaborador(c);
                    // A slow host: the workers must wait for it rather than run ahead with the month.
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                };
                const TCalculoMes r = CalculaMes(2, 202403, o);
                EXPECT_TRUE(r.Colaboradores.empty());
                EXPECT_EQ(r.NomeEmpresa, "Empresa 2");
                imp.Fim();
            });
            EXPECT_EQ(cabecalhos, anuncia ? 1 : 0);
            if (anuncia) { EXPECT_EQ(anunciados, inteiro.Colaboradores.size()); }
            ASSERT_EQ(codigos.size(), inteiro.Colaboradores.size());
            for (size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(codigos[i], inteiro.Colaboradores[i].CodCol) << i;
            EXPECT_EQ(impresso, esperado);
            // Three workers hold at most two runs each beyond the one they calculate (runs of four
            // employees here), never a worker's whole share.
            if (p > 1) { EXPECT_LE(maisAdiante, 3 * 3 * 4) << "calculated ahead of the caller"; }
        }
}

// A range of employees (a large company shared among machines): the whole month's employees in
// the range, calculated the same, on one worker or several.
TEST_F(CalculoMesProcessosTest, RangeOfEmployeesIsTheWholeMonthsSlice) {
    const TCalculoMes inteiro = CalculaMes(2, 202403);
    TCalculoMes esperado = inteiro;
    esperado.Colaboradores.clear();
    for (const TColaboradorMes& c : inteiro.Colaboradores)
        if (c.CodCol >= 50 && c.CodCol <= 121) esperado.Colaboradores.push_back(c);
    ASSERT_EQ(esperado.Colaboradores.size(), 24u);
    const std::string texto = CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(esperado, f); });
    for (int p : {1, 3}) {
        SCOPED_TRACE(std::to_string(p) + " processos");
        TOpcoesCalculoMes o;
        o.Processos = p;
        o.ColaboradoresPorRun = 4;
        o.ColaboradorDe = 50;
        o.ColaboradorAte = 121;
        const TCalculoMes c = CalculaMes(2, 202403, o);
        EXPECT_EQ(CapturaSaida([&](std::FILE* f) { ImprimeCalculoMes(c, f); }), texto);
    }
}

// An error escaping one employee's calculation fails the month, whatever worker meets it: raised
// naming the employee, the other workers stopped, no employee from him on handed over. A formula's
// error is no such failure (the table above prints it on its pay item).
TEST_F(CalculoMesProcessosTest, EmployeeErrorFailsTheMonthNamingHim) {
    for (int p : {1, 2, 4}) {
        SCOPED_TRACE(std::to_string(p) + " processos");
        std::vector<int> entregues;
        TOpcoesCalculoMes o;
        o.Processos = p;
        o.ColaboradoresPorRun = 4;
        o.AntesDoColaborador = [](int c) {
            if (c == 97) throw Exception("falha provocada");
        };
        o.AoCalcular = [&](TColaboradorMes&& c) { entregues.push_back(c.CodCol); };
        try {
            CalculaMes(2, 202403, o);
            ADD_FAILURE() << "the month did not fail";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, "Erro no cálculo do colaborador 97: falha provocada");
        }
        for (int c : entregues) EXPECT_LT(c, 97);
    }
    // The database and the host's connection stay usable.
    EXPECT_EQ(CalculaMes(2, 202403).Erros(), 0);
}

// A worker whose connection is cut from the database side (its attachment deleted from the
// monitoring tables by another one) fails the month at the next statement it runs, naming the
// employee; the caller's connection and the next month are untouched.
TEST_F(CalculoMesProcessosTest, WorkerWhoseConnectionIsCutFailsTheMonth) {
    const std::string esperado = Impresso(2, 1);
    const TFBConnectionParams params = DefaultDataModule().ConnectionNoAttach().Params();
    TOpcoesCalculoMes o;
    o.Processos = 3;
    o.ColaboradoresPorRun = 4;
    o.AntesDoColaborador = [&](int c) {
        if (c != 97) return;
        TSQLMGRDoPool q;
        q->CommandText("select current_connection as N from rdb$database", 0);
        const int wEu = q->FN("N").AsInteger();
        TFBConnection outra(params);
        outra.Execute("delete from MON$ATTACHMENTS where MON$ATTACHMENT_ID = " + std::to_string(wEu));
        outra.Commit();
        q->CommandText("select count(*) as N from KRH_EMP_TCOLCON", 0);
    };
    try {
        CalculaMes(2, 202403, o);
        ADD_FAILURE() << "the month did not fail";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message.rfind("Erro no cálculo do colaborador 97: ", 0), 0u) << e.Message;
    }
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
    EXPECT_EQ(Impresso(2, 3), esperado);
}

// The split month loads what every worker reads (the catalogue, the pay items, the names) on the
// caller's connection while the workers load their contexts: when that load fails (here a view it
// reads divides by zero), the month raises its error, the workers are stopped and nothing is
// handed over. The host database is opened again after each change of the view, so that no
// connection keeps a statement prepared over the other definition.
TEST_F(CalculoMesProcessosTest, SharedDataThatFailsStopsTheWorkers) {
    const std::string vista =
        "create or alter view VW_VERBAS_SIM_COL_ATUAL (BDCODEMP, BDCODCOL, BDCODVER, BDDATAINI, BDDATAFIM, BDDIAINI, "
        "BDMESINI, BDANOINI, BDDIAFIM, BDMESFIM, BDANOFIM, BDFORMULAREF, BDFORMULAVAL, BDFORMULAREFAUX) as ";
    std::string fonte;
    {
        TSQLMGRDoPool q;
        q->CommandText(
            "select RDB$VIEW_SOURCE as S from RDB$RELATIONS where RDB$RELATION_NAME = 'VW_VERBAS_SIM_COL_ATUAL'", 0);
        fonte = q->FN("S").AsString();
    }
    ASSERT_FALSE(fonte.empty());
    auto Redefine = [&](const std::string& prFonte) {
        ASSERT_EQ(TDAOFactory::Executa_Script({vista + prFonte}), "");
        CloseHostDatabase();
        OpenHostDatabase(DbPath);
    };
    Redefine(fonte + " union all select 2, 0, 0, 0, 99991231 / 0, 0, 0, 0, 0, 0, 0, null, null, null from RDB$DATABASE");
    size_t entregues = 0;
    TOpcoesCalculoMes o;
    o.Processos = 4;
    o.ColaboradoresPorRun = 4;
    o.AoCalcular = [&](TColaboradorMes&&) { ++entregues; };
    try {
        CalculaMes(2, 202403, o);
        ADD_FAILURE() << "the month did not fail";
    } catch (const EFBError& e) {
        // The engine's error reaches the caller whole: told in Portuguese, its own text kept for a log.
        EXPECT_EQ(e.Message, "O banco de dados recusou a operação pedida, porque um cálculo dividiu por zero (erro "
                             "335544321 do Firebird), e nada dela foi feito; o que já tinha sido gravado continua "
                             "gravado.");
        EXPECT_NE(e.EngineMessage.find("divide by zero"), std::string::npos) << e.EngineMessage;
    }
    EXPECT_EQ(entregues, 0u);
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
    Redefine(fonte);
    EXPECT_EQ(CalculaMes(2, 202403, o).Erros(), 0);
    EXPECT_GT(entregues, 0u);
}
