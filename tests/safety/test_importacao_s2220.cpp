// The S-2220 importer on the database: signed files become certificates with their exams and
// physicians, written as one transaction; twins, repeated and identical files, several contracts
// of one CPF, a CAEPF employer, files that are not S-2220 events, and a write that fails.
#include <gtest/gtest.h>

#include "safety/ImportacaoSSTFixture.h"
#include "safety/uASO_ExamesDBMGR.h"
#include "safety/uLeituraXML2220_Mirto.h"
#include "safety/uUtil_LeituraXML_SST.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::test::importacaosst;

namespace {

// Imports S-2220 files in batches and checks the certificates, exams, physicians, messages and
// events that result. CorpoS2220 builds the event body from a list of these exams, Arq writes the
// file, and Importa fills a Lote with the outcome. Batches share no objects, so what one test's
// later batch finds comes from the rows the earlier one stored. EventosGerados is created before
// the first import of a test, so that the events are recorded as they are generated.
struct ExameArq {
    std::string Data, Proc, Obs;
};

// prTipo and prRes are the file's own codes, which the importer may store as others. prMedico is
// pasted in as raw XML, so a test can name another physician or leave elements out.
std::string CorpoS2220(int prSeq, const std::string& prCpf, const std::string& prMatricula, int prTipo,
                       const std::string& prDtAso, int prRes, const std::vector<ExameArq>& prExames,
                       const std::string& prMedico = "<nmMed>Dra Ana</nmMed><nrCRM>1234</nrCRM><ufCRM>SP</ufCRM>",
                       const std::string& prEmpregador = IdeEmpregador()) {
    // An empty Obs leaves the obsProc element out instead of writing it empty. Order and result
    // are fixed at 1, so exams differ only by date, procedure and text.
    std::string exames;
    for (const ExameArq& e : prExames)
        exames += "<exame><dtExm>" + e.Data + "</dtExm><procRealizado>" + e.Proc + "</procRealizado>" +
                  (e.Obs.empty() ? "" : "<obsProc>" + e.Obs + "</obsProc>") + "<ordExame>1</ordExame><indResult>1</indResult></exame>";
    return "<evtMonit Id=\"" + IdEvento(prSeq) + "\">" + IdeEvento() + prEmpregador + IdeVinculo(prCpf, prMatricula) +
           "<exMedOcup><tpExameOcup>" + std::to_string(prTipo) + "</tpExameOcup><aso><dtAso>" + prDtAso +
           "</dtAso><resAso>" + std::to_string(prRes) + "</resAso>" + exames + "<medico>" + prMedico +
           "</medico></aso></exMedOcup></evtMonit>";
}

class ImportacaoS2220 : public SafetyTest {
protected:
    // Physician 7 comes from CarregaCadastros, and the tests count on it being the only one before
    // an import. The skip stands last because it returns from SetUp.
    void SetUp() override {
        SafetyTest::SetUp();
        CarregaCadastros();
        if (PastaXSD().empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
    }
    // Rows that refer to others go first: exams carry the code of their certificate, and
    // certificates the code of their physician. Physicians are cleared too, since an import may
    // have created some.
    void TearDown() override {
        Script({"delete from KRH_EMP_TCOL_ASO_EXAME", "delete from KRH_EMP_TCOL_ASO", "delete from KRH_BASE_TMEDICOS",
                "delete from TUF"});
        SafetyTest::TearDown();
    }

    // One batch: a new cache and importer, the files read in order, the commit when there is
    // something to write; the result list and whether the commit wrote.
    struct Lote {
        TInconsistencias_QEV Lista;
        // False both when the commit failed and when none was tried; Pendentes tells the two
        // apart.
        bool Gravou = false;
        bool Pendentes = false;
    };
    // Takes the batch by reference because the importer writes its messages straight into
    // prLote.Lista. The result of Commit is stored and not asserted, which lets a test expect a
    // failure.
    void Importa(Lote& prLote, const std::vector<std::string>& prArquivos,
                 const std::function<void(TLeituraXML2220_Mirto&)>& prAntesDoCommit = nullptr) {
        TUtil_LeituraXML_SST cache;
        // Both companies are selected, so the file's employer has to decide between them.
        cache.SetSelecaoEmp(std::vector<int>{1, 2});
        TLeituraXML2220_Mirto imp(nullptr, &cache);
        imp.SetInconsistencias_QEV(&prLote.Lista);
        // The progress calls wrap the reading as a caller with a progress bar would: start, one
        // update before each file with a count from 1, and finish.
        imp.pIniciaBarra();
        int i = 0;
        for (const std::string& a : prArquivos) {
            imp.SetArquivoAtu(std::filesystem::path(a).filename().string());
            imp.pAtualizaBarra(++i, int(prArquivos.size()));
            imp.LerXML(a);
        }
        imp.pFinalizaBarra();
        // Runs after the files are read and before anything is written, so a test can alter the
        // importer's datasets while they exist only in memory.
        if (prAntesDoCommit) prAntesDoCommit(imp);
        prLote.Pendentes = imp.TemRegistroParaImportar();
        if (prLote.Pendentes) prLote.Gravou = imp.Commit();
    }
    ArquivosSST Arq;
};

// Two files for two employees name the same unknown physician, who must be created once and used
// by both certificates. The first file also repeats an exam.
TEST_F(ImportacaoS2220, CertificatesWithExamsAndAPhysicianCreatedOnceThenTheirEvents) {
    EventosGerados eventos;
    // Three exams go in, but the last two share the date 2019-03-15 and procedure 0693. They
    // become one, which keeps number 2 and takes the text of the later entry.
    const std::string a = Arq.Evento("a.xml", "evtMonit",
                                     CorpoS2220(1, "12345678909", "M-1", 9, "2019-03-15", 1,
                                                {{"2019-03-14", "0295", "Audiometria d'água"}, {"2019-03-15", "0693", ""},
                                                 {"2019-03-15", "0693", "repetido, vale o último"}},
                                                "<nmMed>Dr Novo</nmMed><nrCRM>555</nrCRM><ufCRM>RJ</ufCRM>"));
    const std::string b = Arq.Evento("b.xml", "evtMonit",
                                     CorpoS2220(2, "98765432100", "M-2", 0, "2019-03-16", 2, {{"2019-03-16", "0295", ""}},
                                                "<nmMed>Dr Novo</nmMed><nrCRM>555</nrCRM><ufCRM>RJ</ufCRM>"));
    Lote l;
    Importa(l, {a, b});
    ASSERT_TRUE(l.Gravou);
    const auto aso = Consulta("select * from KRH_EMP_TCOL_ASO order by BDCODCOL",
                              {"BDCODEMP", "BDCODCOL", "BDDTASO", "BDTPASO", "BDRESULTASO", "BDCODMED", "BDORIGEM"});
    // The rows are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(aso.size(), 2u);
    // Leaves out physician 7, so only those created by the import are counted.
    const auto med = Consulta("select * from KRH_BASE_TMEDICOS where BDCODMED <> 7", {"BDCODMED", "BDNOMMED", "BDNUMMED", "BDCODUF"});
    ASSERT_EQ(med.size(), 1u);
    // The code is assigned during the import, so it is cut from the joined row: the text before
    // the first bar.
    const std::string codMed = med[0].substr(0, med[0].find('|'));
    EXPECT_EQ(med[0], codMed + "|Dr Novo|555|33");
    // Exam type 9 in the file is stored as 6, and type 0 as 1, while the results 1 and 2 are
    // stored unchanged.
    EXPECT_EQ(aso[0], "1|1|15/03/2019|6|1|" + codMed + "|1");
    EXPECT_EQ(aso[1], "1|2|16/03/2019|1|2|" + codMed + "|1");
    // One exam per date and procedure, numbered in file order; the text stored as written.
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCOL_ASO_EXAME where BDCODCOL = 1 order by BDCODEXAME",
                       {"BDCODCOL", "BDCODEXAME", "BDDTEXAME", "BDCODPROCDIAG", "BDDESCEXAME"}),
              (std::vector<std::string>{"1|1|14/03/2019|295|Audiometria d'água", "1|2|15/03/2019|693|repetido, vale o último"}));
    const std::string cod1 = Consulta("select BDCODASO from KRH_EMP_TCOL_ASO where BDCODCOL = 1", {"BDCODASO"})[0];
    const std::string cod2 = Consulta("select BDCODASO from KRH_EMP_TCOL_ASO where BDCODCOL = 2", {"BDCODASO"})[0];
    EXPECT_EQ(eventos.Chamadas, (std::vector<std::string>{"1 1 1 " + cod1 + " 15/03/2019", "1 1 2 " + cod2 + " 16/03/2019"}));
    // The physician is reported once, under the file that first named him and ahead of its
    // certificate. The second file finds him already there and adds only its own line.
    EXPECT_EQ(Mensagens(l.Lista),
              (std::vector<std::string>{
                  "Registros importados Evento S-2220: Médico " + codMed + " (a.xml)",
                  "Registros importados Evento S-2220: Empresa 1, Colaborador 1, ASO " + cod1 + ", Data 15/03/2019. (a.xml)",
                  "Registros importados Evento S-2220: Empresa 1, Colaborador 2, ASO " + cod2 + ", Data 16/03/2019. (b.xml)"}));
}

// Four batches over one certificate cover the outcomes for a twin: ignored within the batch,
// ignored as identical, updated, and left alone because it was typed by hand.
TEST_F(ImportacaoS2220, RepeatedIdenticalChangedAndHandEnteredTwins) {
    EventosGerados eventos;
    const std::string a = Arq.Evento("a.xml", "evtMonit",
                                     CorpoS2220(1, "12345678909", "M-1", 1, "2019-03-15", 1, {{"2019-03-14", "0295", "x"}}));
    // The same file twice in one batch: the second is ignored.
    Lote l1;
    Importa(l1, {a, a});
    ASSERT_TRUE(l1.Gravou);
    // Uses at() so that an empty result throws and fails the test instead of reading past the end.
    const std::string cod = Consulta("select BDCODASO from KRH_EMP_TCOL_ASO", {"BDCODASO"}).at(0);
    // A non-breaking space follows the 1. It has to stay, because the messages are compared
    // character by character and an ordinary space would not match.
    const std::string tipo = "1\u00a0- Exame médico periódico, conforme Norma Regulamentadora 07 - NR-07 e/ou planejamento do PCMSO";
    EXPECT_EQ(Mensagens(l1.Lista).back(),
              "Registros ignorados Evento S-2220: Já foi importado um ASO em 15/03/2019 do tipo \"" + tipo +
                  "\". Empresa 1, Colaborador 1, Código " + cod + ". (a.xml)");
    // Again in a new batch: identical, nothing pending, nothing written.
    Lote l2;
    // The cache is new, so the match can only come from the stored rows. Pending is false, which
    // means Commit is not called.
    Importa(l2, {a});
    EXPECT_FALSE(l2.Pendentes);
    EXPECT_EQ(Mensagens(l2.Lista),
              (std::vector<std::string>{"Registros ignorados Evento S-2220: Arquivo ASO idêntico. Já existe um lançamento no "
                                        "sistema com os mesmos dados informados. Verifique o arquivo ou exclua o lançamento "
                                        "no sistema para importa-lo novamente. Empresa 1, Colaborador 1, ASO " + cod + ". (a.xml)"}));
    // A changed result and exam text update the stored certificate under its code.
    const std::string b = Arq.Evento("b.xml", "evtMonit",
                                     CorpoS2220(1, "12345678909", "M-1", 1, "2019-03-15", 2, {{"2019-03-14", "0295", "y"}}));
    // The file name differs but employee, date and type do not, so the stored certificate is
    // found. Its result goes from 1 to 2 and the exam text from x to y.
    Lote l3;
    Importa(l3, {b});
    ASSERT_TRUE(l3.Gravou);
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCOL_ASO", {"BDCODASO", "BDRESULTASO"}),
              (std::vector<std::string>{cod + "|2"}));
    // The exam is updated under number 1 and not added as a second one, which the unfiltered
    // select would show.
    EXPECT_EQ(Consulta("select * from KRH_EMP_TCOL_ASO_EXAME", {"BDCODEXAME", "BDDESCEXAME"}), (std::vector<std::string>{"1|y"}));
    // A twin typed by hand is left alone.
    Script({"update KRH_EMP_TCOL_ASO set BDORIGEM = 0"});
    Lote l4;
    // The first file again, whose result 1 and text x now differ from the stored 2 and y. It would
    // count as a change if origin 0 did not protect the certificate.
    Importa(l4, {a});
    EXPECT_FALSE(l4.Pendentes);
    EXPECT_EQ(Mensagens(l4.Lista),
              (std::vector<std::string>{"Registros ignorados Evento S-2220: ASO ignorado por já estar cadastrado. Empresa 1, "
                                        "Colaborador 1, Código " + cod + ", Data 15/03/2019, Tipo \"" + tipo +
                                        "\", Origem \"Lançamento manual\". (a.xml)"}));
}

TEST_F(ImportacaoS2220, EmployerAndEmployeeOfTheFile) {
    EventosGerados eventos;
    struct Caso {
        // Esperado has two forms: "company|employee" when the file should be stored, or the whole
        // message when it should be refused.
        std::string Cpf, Matricula, Empregador, Esperado;
    };
    // The last case reuses the first employee's CPF with another registration and employer, and
    // has to land on employee 5 of company 2, not on employee 1 of company 1.
    const Caso casos[] = {
        // Two contracts of one CPF: the registration picks the second; none matching refuses the file.
        {"11144477735", "R-4", IdeEmpregador(), "1|4"},
        {"11144477735", "X-9", IdeEmpregador(),
         "Registros não importados Evento S-2220: O CPF 111.444.777-35 possui mais de um contrato vinculado ao "
         "empregador 11.222.333/XXXX-XX. Emp: 1 Col: 3 e Emp: 1 Col: 4. Para importa-lo selecione um colaborador e "
         "selecione o arquivo individualmente. (f.xml)"},
        {"55566677788", "M-1", IdeEmpregador(),
         "Registros não importados Evento S-2220: Colaborador de CPF \"555.666.777-88\" não encontrado. (f.xml)"},
        {"12345678909", "M-1", IdeEmpregador("12345678"),
         "Registros não importados Evento S-2220: O CNPJ 12.345.678/XXXX-XX informado no arquivo é diferente do CNPJ "
         "da empresa selecionada. (f.xml)"},
        // An employer registered by CAEPF sends its owner's CPF.
        {"12345678909", "S-5", IdeEmpregador("98765432100", 2), "2|5"},
    };
    int seq = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Cpf + " " + c.Matricula);
        // Without this, the certificate of an earlier case would appear in the next one's result,
        // which is read without a filter.
        Script({"delete from KRH_EMP_TCOL_ASO"});
        // Each case overwrites f.xml with a new Id, so the expected messages can all end in the
        // same name. The physician is given by name only, without a CRM.
        const std::string f = Arq.Evento("f.xml", "evtMonit",
                                         CorpoS2220(++seq, c.Cpf, c.Matricula, 1, "2019-03-15", 1, {{"2019-03-15", "0295", ""}}, "<nmMed>Dra Ana</nmMed>",
                                                    c.Empregador));
        Lote l;
        Importa(l, {f});
        // The bar decides which form is expected. A message text placed in the table must
        // therefore not contain one.
        if (c.Esperado.find('|') != std::string::npos) {
            EXPECT_TRUE(l.Gravou);
            EXPECT_EQ(Consulta("select * from KRH_EMP_TCOL_ASO", {"BDCODEMP", "BDCODCOL"}), (std::vector<std::string>{c.Esperado}));
        } else {
            EXPECT_FALSE(l.Pendentes);
            EXPECT_EQ(Mensagens(l.Lista), (std::vector<std::string>{c.Esperado}));
        }
    }
}

// Five files fail for different reasons: cut in half, another event, no XML at all, a document
// type declaration, and a path with no file. One bad file must not stop the next from being read.
TEST_F(ImportacaoS2220, FilesThatAreNoS2220EventAreRefusedAndLeaveNothing) {
    EventosGerados eventos;
    // The good file is never imported; it only supplies the text that is cut in half below.
    const std::string bom = Arq.Evento("bom.xml", "evtMonit", CorpoS2220(1, "12345678909", "M-1", 1, "2019-03-15", 1, {{"2019-03-15", "0295", ""}}));
    std::string texto;
    {
        // Binary mode keeps the bytes as written, and the braces close the stream before the text
        // is used.
        std::ifstream f(bom, std::ios::binary);
        texto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    const std::string truncado = Arq.Grava("truncado.xml", texto.substr(0, texto.size() / 2));
    // Well-formed XML, so it is refused for the event it holds and not for its syntax.
    const std::string outro = Arq.Grava("outro.xml", "<?xml version=\"1.0\"?><eSocial><evtCAT><ideEvento/></evtCAT></eSocial>");
    const std::string texto2 = Arq.Grava("nota.xml", "não é XML");
    const std::string dtd = Arq.Grava("dtd.xml",
                                      "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                      "<eSocial><evtMonit>&x;</evtMonit></eSocial>");
    Lote l;
    Importa(l, {truncado, outro, texto2, dtd, Arq.Pasta() + "/nenhum.xml"});
    EXPECT_FALSE(l.Pendentes);
    const auto m = Mensagens(l.Lista);
    // One message per file, in reading order. The checks below index up to 4, so the count has to
    // hold first.
    ASSERT_EQ(m.size(), 5u);
    for (const std::string& s : m) {
        SCOPED_TRACE(s);
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the common prefix. What follows depends on the reason.
        EXPECT_EQ(s.rfind("Registros não importados Evento S-2220: Arquivo XML inválido ou ilegível: ", 0), 0u);
    }
    EXPECT_NE(m[1].find("o arquivo não contém o evento evtMonit (outro.xml)"), std::string::npos);
    EXPECT_NE(m[3].find("DTD"), std::string::npos);
    EXPECT_NE(m[4].find("arquivo não encontrado (nenhum.xml)"), std::string::npos);
    EXPECT_TRUE(eventos.Chamadas.empty());
}

// The file brings an unknown physician, so the failing batch has a physician, a certificate and an
// exam to write. All three must be undone together.
TEST_F(ImportacaoS2220, AFailingWriteLeavesEveryTableAsItWasAndGeneratesNoEvent) {
    EventosGerados eventos;
    const std::string a = Arq.Evento("a.xml", "evtMonit",
                                     CorpoS2220(1, "12345678909", "M-1", 1, "2019-03-15", 1, {{"2019-03-14", "0295", "x"}},
                                                "<nmMed>Dr Novo</nmMed><nrCRM>555</nrCRM><ufCRM>RJ</ufCRM>"));
    Lote l;
    // Emptying the exam number changes only the importer's dataset, so the batch still counts as
    // pending and the error comes up during the commit.
    Importa(l, {a}, [](TLeituraXML2220_Mirto& imp) {
        // The last statement of the script cannot be written (a key left empty).
        imp.FDAOASOExame->First();
        imp.FDAOASOExame->Edit();
        imp.FDAOASOExame->FN("BDCODEXAME").Clear();
        imp.FDAOASOExame->Post();
    });
    EXPECT_TRUE(l.Pendentes);
    // Together with the check above, this shows that the commit was tried and failed, and was not
    // merely skipped.
    EXPECT_FALSE(l.Gravou);
    EXPECT_TRUE(Consulta("select * from KRH_EMP_TCOL_ASO", {"BDCODASO"}).empty());
    EXPECT_TRUE(Consulta("select * from KRH_EMP_TCOL_ASO_EXAME", {"BDCODASO"}).empty());
    // Only physician 7 remains, so the new one was rolled back along with the certificate.
    EXPECT_EQ(Consulta("select * from KRH_BASE_TMEDICOS", {"BDCODMED"}), (std::vector<std::string>{"7"}));
    EXPECT_TRUE(eventos.Chamadas.empty());
    // Only the start of the last message is compared; the detail after it is left open.
    EXPECT_EQ(Mensagens(l.Lista).back().rfind("Erro Evento S-2220: Erro ao tentar gravar as informações! ", 0), 0u);
}

}  // namespace
