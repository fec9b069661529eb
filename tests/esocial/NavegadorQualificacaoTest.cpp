// Navigator jobs (the job file, the answer read back, the wait on the clock, the log and the copy
// marker) and the cadastral qualification that stores the answer, on the real database.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "esocial/uClassesQualificacaoCadastral.h"
#include "esocial/uImportaQualCadWebMirto.h"
#include "esocial/uQualificacaoCadastralComCaptchaManual.h"
#include "framework/DateUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uGestaoCertificados.h"
#include "framework/uObjectDAO.h"
#include "framework/uProcessoExterno.h"
#include "framework/uRelogio.h"
#include "ConsultaTexto.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
namespace fs = std::filesystem;

namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string instead of an
// exception, so a job or log that was not written shows up as a failed comparison.
std::string Le(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A program folder of the test's own, a fake navigator that keeps the job it received and answers
// with prResposta, and a manual clock whose pauses let the real program run for a moment.
class NavegadorFalso {
public:
    // The script copies the job it is given to recebido.json first and then writes the answer over
    // that same path. The order of the two cp commands matters: swapped, Recebido would return the
    // answer instead of the job.
    explicit NavegadorFalso(const std::string& prResposta, int prSaida = 0) {
        // The process id keeps parallel test processes apart, and Seq keeps two instances within
        // one process apart.
        Pasta = fs::temp_directory_path() / ("ondrel-nav-" + std::to_string(::getpid()) + "-" + std::to_string(++Seq));
        fs::remove_all(Pasta);
        fs::create_directories(Pasta);
        const fs::path resposta = Pasta / "resposta.json";
        std::ofstream(resposta) << prResposta;
        const fs::path prog = Pasta / "navqev.sh";
        std::ofstream(prog) << "#!/bin/sh\ncp \"$1\" \"" << (Pasta / "recebido.json").string() << "\"\ncp \""
                            << resposta.string() << "\" \"$1\"\nexit " << prSaida << "\n";
        ::chmod(prog.c_str(), 0755);
        ::setenv("ONDREL_PROGRAM_DIR", Pasta.c_str(), 1);
        ::setenv("ONDREL_NAVQEV", prog.c_str(), 1);
        Relogio.AoDormir = [](int) { std::this_thread::sleep_for(std::chrono::milliseconds(2)); };
        // The clock installed here is a member of this object, so the destructor has to uninstall
        // it before the member goes away.
        SetRelogio(&Relogio);
    }
    ~NavegadorFalso() {
        SetRelogio(nullptr);
        ::unsetenv("ONDREL_PROGRAM_DIR");
        ::unsetenv("ONDREL_NAVQEV");
        fs::remove_all(Pasta);
    }
    std::string Recebido() const { return Le(Pasta / "recebido.json"); }
    fs::path Pasta;
    // The database test below expects this date back as the query date 15/03/2024.
    TRelogioManual Relogio{EncodeDate(2024, 3, 15)};
    static inline int Seq = 0;
};

// A starter that never runs anything: the program "runs" for prVoltasAtivo polls and then ends
// with prSaida (-1: its exit code cannot be read).
class IniciadorRoteirizado : public IIniciadorProcesso {
public:
    IniciadorRoteirizado(int prVoltasAtivo, int prSaida) : FVoltas(prVoltasAtivo), FSaida(prSaida) {}
    // The job path is the first argument; at() throws if the program is started without one. The
    // 42 is a made-up handle that the other methods ignore.
    int64_t Inicia(const std::string&, const std::vector<std::string>& a) override {
        Job = a.at(0);
        return 42;
    }
    // Polls are counted from 1: with FVoltas = 5, calls 1 to 5 report a running process and call 6
    // ends it. The answer is written to the job file in that ending call, just before the exit
    // code is handed over, so the caller finds it as soon as the wait is over.
    bool CodigoSaida(int64_t, int& c) override {
        ++Consultas;
        if (Consultas <= FVoltas) {
            c = kProcessoAtivo;
            return true;
        }
        // Leaves before the answer is written, so the job file still holds what the caller put
        // there.
        if (FSaida < 0) return false;
        std::ofstream(Job) << R"({"info":{"codRetorno":"0","msgRetorno":"ok","orientacaoRetorno":""}})";
        c = FSaida;
        return true;
    }
    void Termina(int64_t) override { Terminado = true; }
    void Fecha(int64_t) override {}
    std::string Job;
    int Consultas = 0;
    bool Terminado = false;

private:
    int FVoltas, FSaida;
};

class JobQualificacao : public ::testing::Test {};

TEST_F(JobQualificacao, JobIsOneLineWithEveryMemberAndThePlaceholderPIS) {
    NavegadorFalso nav(R"({"info":{"codRetorno":"0"}})");
    TParametrosEnvioQualificacao job;
    job.SetCodEmpresa(12);
    job.SetCodColaborador(7);
    job.SetNomeColaborador("JOÃO \"ZÉ\" DA SILVA");
    job.SetCPFColaborador("123.456.789-09");
    job.SetDtNascColaborador("01021990");
    job.AntesExecuteSelenium();
    // Compared byte for byte, so the order of the members, the absence of blanks and the closing
    // line break all count. The CPF goes out as digits, 12345678909, the codes become strings, and
    // the PIS, which was not set, takes a fixed value.
    EXPECT_EQ(nav.Recebido(),
              "{\"exibirBrowser\":true,\"rotina\":\"qualificacao\",\"codEmpresa\":\"12\",\"codColaborador\":\"7\","
              "\"nomeColaborador\":\"JOÃO \\\"ZÉ\\\" DA SILVA\",\"cpfColaborador\":\"12345678909\","
              "\"pisColaborador\":\"133.33333.33.2\",\"dtNascimento\":\"01021990\"}\n");
    EXPECT_EQ(job.Retorno(), 0);
    EXPECT_EQ(job.RetornoJSON(), R"({"info":{"codRetorno":"0"}})");
    // The job file is gone; the log names every step and the navigator's exit code.
    EXPECT_FALSE(fs::exists(job.ArquivoJob()));
    const std::string log = Le(nav.Pasta / "TEMP" / "LogSelenium.txt");
    // The search starts at " - {SEL}" and ends with the line break, so whatever stands in front on
    // the line is not checked, while extra text after the message would fail.
    EXPECT_NE(log.find(" - {SEL} - Iniciando exportação do JSON com dados da apuração\n"), std::string::npos);
    EXPECT_NE(log.find(" - {SEL} - NAVQEV finalizou com o ExitCode(0)\n"), std::string::npos);
    EXPECT_NE(log.find(" - {SEL} - Processo finalizado, excluindo configuração do Regedit\n"), std::string::npos);
}

TEST_F(JobQualificacao, CopyMarkerKeepsTheJobAndACopy) {
    NavegadorFalso nav(R"({"info":{}})");
    std::ofstream(nav.Pasta / "SalvarJson.qev") << "";
    TParametrosEnvioQualificacao job;
    job.SetVersaoNAV(3);
    job.AntesExecuteSelenium();
    ASSERT_TRUE(fs::exists(job.ArquivoJob()));
    // Drops the five characters of ".json" and adds the suffix: x.json gives x - Copia.json.
    const std::string copia = job.ArquivoJob().substr(0, job.ArquivoJob().size() - 5) + " - Copia.json";
    EXPECT_NE(Le(copia).find("\"versaoNav\":3"), std::string::npos);
}

TEST_F(JobQualificacao, WaitOnTheClockStillActiveThenEndedOverdueOrUnreadable) {
    const fs::path pasta = fs::temp_directory_path() / ("ondrel-nav-espera-" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    ::setenv("ONDREL_PROGRAM_DIR", pasta.c_str(), 1);
    struct Caso { int Voltas, Saida; bool Falha; int64_t MsAte; };
    // The expected times follow from 100 ms of clock per active poll: 5 polls give 500, 3 give 300
    // and 2 give 200. A program that stays active is given up at 480000 ms, eight minutes. Exit
    // code 7 is not a failure of the wait: it is handed back through Retorno.
    for (const Caso& c : std::vector<Caso>{{5, 0, false, 500}, {3, 7, false, 300}, {999999, 0, true, 480000},
                                           {2, -1, true, 200}}) {
        SCOPED_TRACE(c.Voltas);
        TRelogioManual relogio;
        SetRelogio(&relogio);
        IniciadorRoteirizado ini(c.Voltas, c.Saida);
        SetIniciadorProcesso(&ini);
        TParametrosEnvioQualificacao job;
        if (c.Falha) {
            EXPECT_ANY_THROW(job.AntesExecuteSelenium());
            // Both failures, overdue and unreadable, must end the program and remove the job file.
            EXPECT_EQ(ini.Terminado, true);
            EXPECT_FALSE(fs::exists(ini.Job));
        } else {
            job.AntesExecuteSelenium();
            EXPECT_EQ(job.Retorno(), c.Saida);   // 259 never ends the wait
        }
        EXPECT_EQ(relogio.Milissegundos(), c.MsAte);
        // Both globals point to locals of this loop pass, so they are cleared before those locals
        // go out of scope.
        SetIniciadorProcesso(nullptr);
        SetRelogio(nullptr);
    }
    ::unsetenv("ONDREL_PROGRAM_DIR");
    fs::remove_all(pasta);
}

class CertificadosFalsos : public IGestaoCertificados {
public:
    std::vector<TCertificadoInstalado> Lista;
    std::vector<TCertificadoInstalado> CarregaCertificados() override { return Lista; }
};
class JobComCertificado : public TNavegacao_EnvioWeb {
public:
    void GetJSONSelenium(nlohmann::ordered_json& j) override { j["rotina"] = "teste"; }
};

TEST_F(JobQualificacao, CertificateJobTakesTheLastMatchingSubjectOrRefuses) {
    NavegadorFalso nav("{}");
    CertificadosFalsos certs;
    // A and C hold the same number, once bare and once masked, so the first case passes only if
    // the comparison ignores the mask and the last match wins.
    certs.Lista = {{"12345678000190", "CN=A", "A"}, {"99", "CN=B", "B"}, {"12.345.678/0001-90", "CN=C", "C"}};
    SetGestaoCertificados(&certs);
    struct Caso { std::string Doc, SubjectAntes, Subject; bool Falha; };
    // Document 55 matches no certificate: without a subject the job is refused, while a subject
    // given beforehand is kept and the job runs.
    for (const Caso& c : std::vector<Caso>{{"12345678000190", "", "C", false},
                                           {"55", "", "", true},
                                           {"55", "JA INFORMADO", "JA INFORMADO", false}}) {
        SCOPED_TRACE(c.Doc);
        JobComCertificado job;
        job.SetDocCertificado(c.Doc);
        job.SetSubjectCertificado(c.SubjectAntes);
        if (c.Falha) {
            try {
                job.AntesExecuteSelenium();
                ADD_FAILURE();
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Não foi possível realizar a transmissão...");
            }
        } else {
            job.AntesExecuteSelenium();
            EXPECT_EQ(job.SubjectCertificado(), c.Subject);
        }
    }
    SetGestaoCertificados(nullptr);
}

TEST(RetornoQualificacao, AnswersDecodedInOrder) {
    struct Caso { const char* Json; bool Ok; bool Qualificado; const char* Erro; };
    // The members are handled in the order they stand in the text: an exception followed by info
    // with code 0 ends as success, the reverse order as the failure "Timeout", and the text "None"
    // counts as no exception. A codRetorno that is not a number is accepted like 0. Among the
    // accepted answers the person is qualified when the message is filled and the guidance is
    // empty or absent: "m" qualifies, "CPF divergente" with guidance does not, nor does an empty
    // message.
    for (const Caso& c : std::vector<Caso>{
             {R"({"info":{"codRetorno":"0","msgRetorno":"Dados corretos","orientacaoRetorno":""}})", true, true, ""},
             {R"({"info":{"codRetorno":"0","msgRetorno":"CPF divergente","orientacaoRetorno":"Procure a RFB"}})", true, false, ""},
             {R"({"info":{"codRetorno":"0","msgRetorno":"","orientacaoRetorno":""}})", true, false, ""},
             {R"({"info":{"codRetorno":"x","msgRetorno":"m","orientacaoRetorno":""}})", true, true, ""},
             {R"({"info":{"codRetorno":"3","msgRetorno":"Captcha não resolvido"}})", false, false, "Captcha não resolvido"},
             {R"({"exception":"Timeout","info":{"codRetorno":"0","msgRetorno":"m"}})", true, true, ""},
             {R"({"info":{"codRetorno":"0","msgRetorno":"m"},"exception":"Timeout"})", false, false, "Timeout"},
             {R"({"info":{"codRetorno":"0","msgRetorno":"m"},"exception":"None"})", true, true, ""},
             {R"({"info":"quebrado"})", false, false, "quebrado"},
         }) {
        SCOPED_TRACE(c.Json);
        TDadoRetornoQualificacao d;
        EXPECT_EQ(fJsonRetornoOkTratando(c.Json, d), c.Ok);
        EXPECT_EQ(d.Qualificado, c.Qualificado);
        EXPECT_EQ(d.Exception, c.Erro);
    }
}

class QualificacaoCadastral : public DbTest {
protected:
    // This static method hides the one of DbTest, which therefore has to be called by name, and
    // before the rows go in. Third party 6 gets no row here, although a case below reads its
    // status.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 10, 0)",
                "insert into KRH_BASE_TTERC_DOC (BDCODTER, BDSTATUSQC) values (5, 0)"});
    }
    static std::string Consulta(const std::string& sql) { return ConsultaTexto(sql); }
};

TEST_F(QualificacaoCadastral, AnswerBecomesStatusAndRowOfEmployeeOrThirdParty) {
    struct Caso { int Empresa, Codigo; const char* Resposta; const char* Status; const char* Erro; };
    // Empresa above 0 selects the employee, 0 the third party. The cases run in order on the same
    // rows: the error answer at the end expects the status 2 that the second case left, and it
    // adds nothing to the history read below. Third party 6 has no row beforehand, so its status
    // can be read only because the run makes one.
    for (const Caso& c : std::vector<Caso>{
             {1, 10, R"({"info":{"codRetorno":"0","msgRetorno":"Dados corretos","orientacaoRetorno":""}})", "3", ""},
             {1, 10, R"({"info":{"codRetorno":"0","msgRetorno":"Nome divergente","orientacaoRetorno":"Corrija o nome"}})", "2", ""},
             {0, 5, R"({"info":{"codRetorno":"0","msgRetorno":"Dados corretos","orientacaoRetorno":""}})", "3", ""},
             {0, 6, R"({"info":{"codRetorno":"0","msgRetorno":"","orientacaoRetorno":""}})", "2", ""},
             {1, 10, R"({"info":{"codRetorno":"9","msgRetorno":"Serviço indisponível"}})", "2", "Serviço indisponível"},
         }) {
        SCOPED_TRACE(c.Resposta);
        NavegadorFalso nav(c.Resposta);
        TQualificaComCaptchaManual q;
        q.Empresa = c.Empresa;
        q.Codigo = c.Codigo;
        q.Nome = "ANA D'ÁVILA";
        q.DataNascimento = EncodeDate(1990, 2, 1);
        q.CPF = "123.456.789-09";
        q.QualificaMeuConsagrado();
        EXPECT_EQ(q.PrimeirosErros(), c.Erro);
        const std::string status =
            c.Empresa > 0 ? Consulta("select BDSTATUSQC from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 10")
                          : Consulta("select BDSTATUSQC from KRH_BASE_TTERC_DOC where BDCODTER = " + std::to_string(c.Codigo));
        EXPECT_EQ(status, std::string(c.Status) + "\n");
        EXPECT_NE(nav.Recebido().find("\"pisColaborador\":\"133.33333.33.2\""), std::string::npos);
    }
    // Three employee answers leave two rows, since the error stored none. The empty field after
    // the CPF is the PIS: the fixed value goes to the navigator but not to the row.
    EXPECT_EQ(Consulta("select BDCODEMP, BDCODCOL, BDNOMCOLQC, BDDATANASCQC, BDCPFCOLQC, BDPISCOLQC, BDDATACONSULTAQC, "
                       "BDMENSAGEMQC, BDORIENTACAOQC from KRH_EMP_TCOLCON_QC order by BDCODQC"),
              "1|10|ANA D'ÁVILA|01/02/1990|123.456.789-09||15/03/2024|Dados corretos|\n"
              "1|10|ANA D'ÁVILA|01/02/1990|123.456.789-09||15/03/2024|Nome divergente|Corrija o nome\n");
    EXPECT_EQ(Consulta("select BDCODTER, BDMENSAGEMQC from KRH_BASE_TTERC_QC order by BDCODTER"), "5|Dados corretos\n6|\n");
}

TEST_F(QualificacaoCadastral, MissingDataRefusedAndRunFailureShownInDialog) {
    struct Caso { const char* Nome; TDateTime Nasc; const char* CPF; const char* Erro; };
    // Each case lacks one item; a zero date and a CPF of blanks count as not given. These refusals
    // come as exceptions before a navigator is needed, and none is set up yet.
    for (const Caso& c : std::vector<Caso>{{"", 1, "1", "Nome não informado"},
                                           {"A", 0, "1", "Data de nascimento não informada"},
                                           {"A", 1, " ", "CPF não informado"}}) {
        TQualificaComCaptchaManual q;
        q.Nome = c.Nome;
        q.DataNascimento = c.Nasc;
        q.CPF = c.CPF;
        try {
            q.QualificaMeuConsagrado();
            ADD_FAILURE() << c.Erro;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.Erro);
        }
    }
    // From here on the data is complete and the run itself fails on an unreadable answer. That is
    // reported in a dialog, and QualificaMeuConsagrado returns without throwing.
    NavegadorFalso nav("isto não é JSON");
    LimpaDialogosRegistrados();
    TQualificaComCaptchaManual q;
    q.Empresa = 1;
    q.Codigo = 10;
    q.Nome = "A";
    q.DataNascimento = 1;
    q.CPF = "1";
    q.QualificaMeuConsagrado();
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "Erro ao buscar qualificação cadastral: O retorno do NAVQEV não é um JSON válido.");
}

TEST(ImportaQualCadWebMirto, AsksBeforeCancellingAndMakesNoAutomaticAttempt) {
    // The second argument is the reply given in the user's place, so both outcomes of the question
    // can be tested.
    SetDialogTestMode(true, mrNo);
    TImportaQualCadWebMirto m;
    EXPECT_FALSE(m.GetConfirmaCancelamento());
    SetDialogTestMode(true, mrYes);
    EXPECT_TRUE(m.GetConfirmaCancelamento());
    EXPECT_EQ(DialogosRegistrados().back().Texto, "Deseja realmente cancelar o processo?");
    EXPECT_EQ(m.GetTentativasAuto(), 0);
}

}  // namespace
