// The Sólides export run against a local HTTPS server: a first run sends everything, a later one
// only the resend log and audited edits; refusals are kept for the next run; a deleted unit is
// deleted under both paths; an exception, a cancel or a chosen employee leave the last finished
// export unchanged; the exchange files never carry the token.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "exports/partners/uExportacaoSolidesGeracao.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uIdHTTPSSL_MIRTO.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uStatusProcesso.h"
#include "support/LayoutReader.h"
#include "support/Roteiro.h"
#include "support/ServidorHTTPLocal.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::teste;
namespace fs = std::filesystem;

namespace {

// Runs the whole export for one small company and judges it from outside: the requests received,
// the run's messages, the log tables and the files written. The company is inserted once for the
// suite, while each test gets a new server, empty logs and an empty folder. Roda fills in the
// screen's controls, runs GerarExportacao and returns its result. The server lives through a test,
// so Pedidos grows from run to run, whereas Mensagens shows the latest run alone.
TCertificadosTeste& CertificadosRun() {
    static TCertificadosTeste c;
    return c;
}

// Positions in the check list that Roda fills, which must keep the same order. They are not the
// table numbers of the logs, where job titles are 1, units 3 and collaborators 4.
enum ItemRun { iCargos = 0, iUnidades = 1, iDepartamentos = 2, iColaboradores = 3, iOcorrencias = 4 };

class SolidesRunTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the base's, and googletest calls just this one, so the base's
        // has to be called by hand before the first Script.
        DbTest::SetUpTestSuite();
        // BDTIPO decides the kind of an account: 0 makes account 10 a department and 1 makes
        // account 20 a unit. The expected counts in the tests rest on these rows: two job titles,
        // one department and one unit.
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (71, 'Solides')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (71, 202001, 'Solides', 71)",
            "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (71, 202001, 71)",
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (71, 1, 'Analista')",
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (71, 2, 'Gerente')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (71, 10, 'Financeiro', 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (71, 20, 'Tomador', 1)",
        };
        // A collaborator is spread over four tables. The loop number serves as code, as last digit
        // of the CPF and in the name, so a request can be traced back to its person.
        for (int c = 1; c <= 3; ++c) {
            const std::string k = "71, " + std::to_string(c);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL) values (" + k +
                        ", '111.222.333-4" + std::to_string(c) + "', '2020-01-01')");
            s.push_back("insert into KRH_EMP_TCOLCON_REF (BDCODEMP, BDCODCOL, BDREFCOL) values (" + k + ", 202001)");
            s.push_back("insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL) values (" + k + ", '2020-01-01')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" + k +
                        ", 202001, 'Pessoa " + std::to_string(c) + "')");
        }
        Script(s);
    }
    void SetUp() override {
        if (!CertificadosRun().Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        // A finished export left in the log by another test would turn a first run into a later
        // one that sends only changes.
        Script({"delete from KRH_INTEGRA_LOG_ENVIO", "delete from KRH_INTEGRA_LOG_REENVIO", "delete from TLOG_EVENTO"});
        auto& c = CertificadosRun();
        Srv = std::make_unique<TServidorHTTPLocal>(TConfigTLSServidor{c.Servidor, c.ServidorChave, ""});
        // Accepts whatever is sent until a test sets another script.
        Srv->Roteiro({{201, "{\"id\":1}", "application/json"}});
        // The process number keeps test processes running at the same time out of each other's
        // folder.
        Pasta = fs::temp_directory_path() / ("ondrel_solides_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        fs::create_directories(Pasta);
    }
    void TearDown() override { fs::remove_all(Pasta); }

    // The tests fill this by position, as in {{iColaboradores}, false, 2}, so a new field belongs
    // at the end. Employee 0 means none chosen, and an empty URL means the local server.
    struct Opcoes {
        std::vector<int> Itens;
        bool Cancelar = false;
        int Colaborador = 0;
        std::string URL = {};
        std::string Diretorio = {};   // the run's folder; empty: Pasta
    };
    bool Roda(const Opcoes& o) {
        // A new list for each run, so messages of an earlier run are not mixed in. It is a member
        // because the tests read it after Roda has returned.
        Inc = std::make_unique<TInconsistencias_QEV>();
        std::unique_ptr<TExportacaoSolidesGeracao> e(TExportacaoSolidesGeracao::CreateMgr(nullptr));
        TEdit_Codigo_Padrao emp;
        emp.Vale(71);
        TEdit_Codigo_Search col;
        // Left blank when no employee is chosen, which makes the run cover them all.
        if (o.Colaborador) col.Vale(o.Colaborador);
        TEdit ref, dir;
        ref.SetText("202403");
        dir.SetText(o.Diretorio.empty() ? Pasta.string() : o.Diretorio);
        TCheckListBox itens;
        // Same order as ItemRun, whose values are used as indexes on the next line.
        for (const char* n : {"Cargos", "Unidades", "Departamentos", "Colaboradores", "Ocorrências"}) itens.Items().Add(n);
        for (int i : o.Itens) itens.SetChecked(i, true);
        e->CodEmp = &emp;
        e->CodCol = &col;
        e->Ref = &ref;
        e->Diretorio = &dir;
        e->RegistrosIntegra = &itens;
        e->URL = o.URL.empty() ? Srv->URL("/api/") : o.URL;
        e->Token = "tok-secreto";
        e->Inconsistencia = Inc.get();
        e->BarraProgressao = new TfrStatusProcesso;
        // Cancelled before the run starts, so the outcome does not depend on timing: the export
        // finds the request at its first check.
        if (o.Cancelar) e->BarraProgressao->Cancela();
        // The export already has its HTTP client before it runs, so the test CA and the short
        // timeout can be set on it here.
        e->UtilSolides()->IdHTTP()->Config().ArquivoCA = CertificadosRun().CA;
        e->UtilSolides()->IdHTTP()->Config().TimeoutConexaoMs = 3000;
        return e->GerarExportacao();
    }
    std::vector<std::string> Pedidos() {
        std::vector<std::string> r;
        // Drops the five characters of "/api/", so "/api/externos/cargos" is listed as "POST
        // externos/cargos".
        for (const auto& p : Srv->Recebidas()) r.push_back(p.Metodo + " " + p.Caminho.substr(5));
        return r;
    }
    std::vector<std::string> Mensagens() const {
        std::vector<std::string> r;
        for (const auto& i : Inc->Itens()) r.push_back(i.Mensagem);
        return r;
    }
    // True for exactly one log row of the given table; an export logged twice would read as false
    // as well.
    static bool TemFinalizada(int prTabela) {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) N from KRH_INTEGRA_LOG_ENVIO where BDCODEMP = 71 and BDAPIEXP = 1 and BDCODTAB = " +
                           std::to_string(prTabela),
                       0);
        return q->FN("N").AsInteger() == 1;
    }
    // Counts the records waiting to be sent again, whatever the reason they were queued.
    static int Reenvios(int prTabela) {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) N from KRH_INTEGRA_LOG_REENVIO where BDCODEMP = 71 and BDCODTAB = " +
                           std::to_string(prTabela),
                       0);
        return q->FN("N").AsInteger();
    }
    // No exchange file carries the token.
    void SemToken() {
        // Goes into subfolders too, so the exchanges kept under "Solides INTEGRADOS" are searched
        // as well.
        for (const auto& f : fs::recursive_directory_iterator(Pasta))
            if (f.is_regular_file()) {
                EXPECT_EQ(LeArquivoBytes(f.path().string()).find("tok-secreto"), std::string::npos) << f.path();
            }
    }
    std::unique_ptr<TServidorHTTPLocal> Srv;
    std::unique_ptr<TInconsistencias_QEV> Inc;
    fs::path Pasta;
};

}  // namespace

TEST_F(SolidesRunTest, FirstRunSendsAllTheSecondOnlyWhatChanged) {
    ASSERT_TRUE(Roda({{iCargos, iUnidades, iDepartamentos, iColaboradores}}));
    // Seven requests, grouped by kind in the order of the list: 2 job titles, 1 unit, 1 department
    // and 3 collaborators.
    EXPECT_EQ(Pedidos(), (std::vector<std::string>{
                             "POST externos/cargos", "POST externos/cargos", "POST externos/unidades",
                             "POST externos/departamentos", "POST externos/colaboradores", "POST externos/colaboradores",
                             "POST externos/colaboradores"}));
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Cargos integrado(s) = 2", "Unidades integrada(s) = 1",
                                                      "Departamentos integrado(s) = 1", "Colaboradores integrado(s) = 3",
                                                      "Colaboradores (exclusão)  integrado(s) = 3"}));
    for (int t : {1, 2, 3, 4}) EXPECT_TRUE(TemFinalizada(t)) << t;
    EXPECT_TRUE(fs::exists(Pasta / "Solides INTEGRADOS" / "Solides API CARGO 1.json"));
    EXPECT_TRUE(fs::exists(Pasta / "Solides INTEGRADOS" / "Solides API COLABORADOR 3.json"));
    // This file is written before a send and must be gone once the exchange has been stored.
    EXPECT_FALSE(fs::exists(Pasta / "Solides API - ULTIMO json antes envio - CARGO .json"));
    const std::string unidade = LeArquivoBytes((Pasta / "Solides INTEGRADOS" / "Solides API UNIDADE 20.json").string());
    // An exchange file holds the JSON, an empty line and the response text. The JSON keeps its CR
    // LF here although the request goes out without them.
    EXPECT_EQ(unidade.rfind("{\"externo_id\":\"20\",\r\n\"name\":\"Tomador\"}\r\n\r\n" + Srv->URL("/api/externos/unidades") +
                                "\r\nStatusCode: 201\r\nExcluir: Não\r\n{\"id\":1}",
                            0),
              0u);
    SemToken();

    // Nothing changed but one collaborator edited on an audited screen.
    Script({"insert into TLOG_EVENTO (BDCODLOG, BDDATAHORA, BDTABELA, BDTIPOACAO, BDCODEMP, BDDADOSPRINCIPAIS) values "
            "(2000001, '2099-01-01 10:00:00', 'KRH_EMP_TCOLCON_CAD', 1, 71, 'BDCODEMP=71; BDCODCOL=2')"});
    // Seven by now. The server keeps counting, so the second run may add just one.
    const size_t antes = Pedidos().size();
    ASSERT_TRUE(Roda({{iCargos, iUnidades, iDepartamentos, iColaboradores}}));
    const auto p = Pedidos();
    ASSERT_EQ(p.size(), antes + 1);
    EXPECT_EQ(p.back(), "POST externos/colaboradores");
    EXPECT_NE(Srv->Recebidas().back().Corpo.find("\"externo_id\":\"2\""), std::string::npos);
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Cargos : não existem registros não integrados para envio!",
                                                      "Unidades : não existem registros não integrados para envio!",
                                                      "Departamentos : não existem registros não integrados para envio!",
                                                      "Colaboradores integrado(s) = 1",
                                                      "Colaboradores (exclusão)  integrado(s) = 1"}));
    // The edited record was accepted, so nothing may stay queued for a further run.
    EXPECT_EQ(Reenvios(4), 0);
}

TEST_F(SolidesRunTest, RefusedRecordsAreSentAgainByTheNextRun) {
    // Answers both job titles with a refusal, whose text must reach the run's list.
    Srv->Roteiro({{500, "{\"messages\":\"Cargo duplicado\"}", "application/json"}});
    EXPECT_FALSE(Roda({{iCargos}}));
    // A line per refused record comes first, with its code and the service's message, then the
    // total.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Registro não integrado: CARGO  1 : Cargo duplicado",
                                                      "Registro não integrado: CARGO  2 : Cargo duplicado",
                                                      "Cargos não integrado(s) = 2"}));
    EXPECT_TRUE(fs::exists(Pasta / "ERRO - Solides API CARGO 1.json"));
    // Both refused titles are queued, which is what lets the next run find them although the
    // export counts as finished.
    EXPECT_EQ(Reenvios(1), 2);
    EXPECT_TRUE(TemFinalizada(1));   // a refusal is no communication failure
    Srv->Roteiro({{201, "{\"id\":1}", "application/json"}});
    ASSERT_TRUE(Roda({{iCargos}}));
    // Two from the first run and two from the resend log. Without the queue the second run would
    // have had nothing to send.
    EXPECT_EQ(Pedidos().size(), 4u);
    EXPECT_EQ(Reenvios(1), 0);
    // Once the record is accepted, the error file of its earlier refusal is removed.
    EXPECT_FALSE(fs::exists(Pasta / "ERRO - Solides API CARGO 1.json"));
}

TEST_F(SolidesRunTest, ADeletedUnitIsDeletedUnderBothPaths) {
    // Leaves a finished export behind, so that the next run looks at the resend log instead of
    // sending every unit.
    ASSERT_TRUE(Roda({{iUnidades}}));
    // Account 99 is queued but has no row in CENTROS_TPCC, and that is what makes it a deletion.
    Script({"insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) values "
            "(71, 1, 3, 71, 99)"});
    // Nothing is left to tell whether 99 was a unit or a department, so both paths are tried. The
    // 404 of the second counts as success, since a deletion only needs the record to be absent.
    Srv->Roteiro({{204, ""}, {404, "{}"}});
    ASSERT_TRUE(Roda({{iUnidades}}));
    const auto p = Pedidos();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1], "DELETE externos/unidades/99");
    EXPECT_EQ(p[2], "DELETE externos/departamentos/99");
    // The two DELETE requests are for one record and count once.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Unidades integrada(s) = 1"}));
    EXPECT_EQ(Reenvios(3), 0);
    EXPECT_TRUE(fs::exists(Pasta / "Solides INTEGRADOS" / "Solides API EXCLUIR - UNIDADE 99.json"));
}

TEST_F(SolidesRunTest, AnExceptionEndsEveryLaterKind) {
    // Drops the connection at the first job title; the two kinds after it must not be tried.
    Srv->Roteiro({{200, "", "text/plain", std::chrono::milliseconds(0), true}});
    EXPECT_FALSE(Roda({{iCargos, iUnidades, iColaboradores}}));
    // At most one, because the server may or may not have recorded the request it dropped.
    EXPECT_LE(Pedidos().size(), 1u);
    // A single message for the whole run: the later kinds add neither totals nor errors of their
    // own.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Erro de comunicação: falha no envio!"}));
    // With no finished export logged, the next run starts again from the full set.
    EXPECT_FALSE(TemFinalizada(1));
    EXPECT_FALSE(TemFinalizada(3));
    const std::string excecao = LeArquivoBytes((Pasta / "EXCECAO Solides API.json").string());
    // The exception file begins with the JSON that was being sent, here job title 1.
    EXPECT_EQ(excecao.rfind("{\"externo_id\":\"1\"", 0), 0u);
    SemToken();
    // An address that is not HTTPS never gets the token.
    const size_t antes = Srv->Recebidas().size();
    EXPECT_FALSE(Roda({{iCargos}, false, 0, "http://127.0.0.1:" + std::to_string(Srv->Porta()) + "/api/"}));
    EXPECT_EQ(Srv->Recebidas().size(), antes);
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Erro de comunicação: falha no envio!"}));
    EXPECT_NE(LeArquivoBytes((Pasta / "EXCECAO Solides API.json").string()).find("https://"), std::string::npos);
}

TEST_F(SolidesRunTest, ACancelOrAChosenEmployeeLeaveTheLastExportAsItWas) {
    // A cancel is not an error, so the run still returns true.
    EXPECT_TRUE(Roda({{iCargos}, true}));
    EXPECT_EQ(Pedidos().size(), 1u);   // stops after the current record
    EXPECT_FALSE(TemFinalizada(1));    // so the next run still sends the rest
    ASSERT_TRUE(Roda({{iCargos}}));
    // One from the cancelled run plus both titles again: with nothing logged as finished, the
    // record already sent is sent once more.
    EXPECT_EQ(Pedidos().size(), 3u);
    EXPECT_TRUE(TemFinalizada(1));

    // The third value chooses employee 2, so one of the three collaborators is sent.
    ASSERT_TRUE(Roda({{iColaboradores}, false, 2}));
    const auto p = Pedidos();
    ASSERT_EQ(p.size(), 4u);
    EXPECT_NE(Srv->Recebidas().back().Corpo.find("\"externo_id\":\"2\""), std::string::npos);
    // Logging this partial run as finished would make the next one leave out the two collaborators
    // not sent.
    EXPECT_FALSE(TemFinalizada(4));
}

TEST_F(SolidesRunTest, AnOccurrenceSentBeforeIsReplacedUnderItsNewIdentifier) {
    // Raise 1 falls in the month of the run and was sent before as 555. Number 556 belongs to a
    // raise that no longer exists. The table of sent raises is emptied first because SetUp does
    // not clear it.
    Script({"delete from KRH_INTEGRA_THIST_AUM",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDDATAEFEITOHAUM, BDCODHAUM, BDSALBASEHAUM) "
            "values (71, 1, '2024-03-01', '2024-03-01', 1, 2500)",
            // sent before, and one sent before whose raise is gone
            "insert into KRH_INTEGRA_THIST_AUM (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDAPIEXP, BDCODEXTERNO) values "
            "(71, 1, 1, '2024-03-01', 1, 555)",
            "insert into KRH_INTEGRA_THIST_AUM (BDCODEMP, BDCODCOL, BDCODHAUM, BDDATAHAUM, BDAPIEXP, BDCODEXTERNO) values "
            "(71, 2, 9, '2024-03-05', 1, 556)"});
    // Replies in the order of the requests: 200 for deleting 555, 201 with the new identifier 777,
    // then 204 for deleting 556.
    Srv->Roteiro({{200, "{}"}, {201, "{\"id\":777,\"status\":\"ok\"}", "application/json"}, {204, ""}});
    ASSERT_TRUE(Roda({{iOcorrencias}}));
    // The old occurrence is deleted before its replacement is posted, and the one without a raise
    // goes last.
    EXPECT_EQ(Pedidos(), (std::vector<std::string>{"DELETE ocorrencias/555", "POST ocorrencias", "DELETE ocorrencias/556"}));
    // Index 1 is the POST. The pairs touch because the line breaks are taken out before sending.
    EXPECT_NE(Srv->Recebidas()[1].Corpo.find("\"value\":\"2500,00\",\"typeIncidentId\":\"3\""), std::string::npos);
    TSQLMGRDoPool q;
    q->CommandText("select BDCODCOL, BDCODEXTERNO from KRH_INTEGRA_THIST_AUM order by 1", 0);
    // The row of 556 is gone and the row of the existing raise now holds 777, the number a later
    // deletion will need.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDCODEXTERNO").AsInteger(), 777);
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Ocorrências integrado(s) = 2", "Ocorrências integrado(s) = 2"}));
    // The company's rows last for the whole suite, so a raise left here would show up in other
    // tests.
    Script({"delete from KRH_EMP_THIST_AUM where BDCODEMP = 71", "delete from KRH_INTEGRA_THIST_AUM"});
}

// A record of the exchange that cannot be written does not stop the sending, and the run's list
// names the file and why: a folder standing where the file goes, or a folder that cannot exist.
TEST_F(SolidesRunTest, AnExchangeFileThatCannotBeWrittenIsInTheRunsList) {
    // A folder under the very name of the file makes the write fail for job title 1 and leaves
    // title 2 untouched.
    fs::create_directories(Pasta / "Solides INTEGRADOS" / "Solides API CARGO 1.json");
    // True despite the failed file, because the service accepted both records.
    ASSERT_TRUE(Roda({{iCargos}}));
    const std::string cargo1 = (Pasta / "Solides INTEGRADOS" / "Solides API CARGO 1.json").string();
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{"Não foi possível criar o arquivo \"" + cargo1 +
                                                          "\": o caminho informado é uma pasta.",
                                                      "Cargos integrado(s) = 2"}));
    // The file that could not be written counts as an error; the total line does not.
    EXPECT_EQ(Inc->CountErros(), 1);
    EXPECT_TRUE(fs::exists(Pasta / "Solides INTEGRADOS" / "Solides API CARGO 2.json"));
    EXPECT_EQ(Pedidos().size(), 2u);
    EXPECT_TRUE(TemFinalizada(1));

    // the folder chosen lies under a file: neither the file kept before each send nor the
    // exchange after it can be written, for each record
    std::ofstream(Pasta / "arquivo") << "x";
    const fs::path sem = Pasta / "arquivo" / "sub";
    // The run above finished the job titles; without clearing its log this one would find nothing
    // to send.
    Script({"delete from KRH_INTEGRA_LOG_ENVIO"});
    ASSERT_TRUE(Roda({{iCargos}, false, 0, "", sem.string()}));
    EXPECT_EQ(Pedidos().size(), 4u);
    // Builds the expected message for a path, so the list below shows just which file fails and
    // when.
    auto falta = [](const fs::path& f) { return "Não foi possível criar o arquivo \"" + f.string() + "\": a pasta informada não existe."; };
    const fs::path ultimo = sem / "Solides API - ULTIMO json antes envio - CARGO .json";
    // Two messages per record, in the order of the work: the file kept before the send, then the
    // exchange after it. Two records give four, and the total closes the list.
    EXPECT_EQ(Mensagens(), (std::vector<std::string>{falta(ultimo), falta(sem / "Solides INTEGRADOS" / "Solides API CARGO 1.json"),
                                                      falta(ultimo), falta(sem / "Solides INTEGRADOS" / "Solides API CARGO 2.json"),
                                                      "Cargos integrado(s) = 2"}));
}
