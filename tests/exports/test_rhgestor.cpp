// The RHGestor client: value formatting, the certificate and financial files of a small payroll
// (read back by the strict CSV reader, one corrupted copy refused), and the token and upload
// requests against a local HTTPS server with the platform's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "support/BuildPaths.h"
#include "exports/LeituraCSVLayout.h"
#include "exports/partners/uUtil_RHGestor.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/Roteiro.h"
#include "support/DuasFormas.h"
#include "support/GravacaoInteira.h"
#include "support/ServidorHTTPLocal.h"
#include "support/BuildPaths.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;
using namespace ondrel::teste;
namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened comes back as an empty string, not as an exception.
// Binary mode keeps the CR LF pairs and the byte-order mark as written, which the layout checks
// depend on.
std::string LeBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The lines of a file without its byte-order mark, split on CR LF.
std::vector<std::string> Linhas(const std::string& prBytes) {
    std::vector<std::string> r;
    // rfind with position 0 can match at the start alone, so this is a starts-with test. The
    // mark's three bytes are skipped when present; a file without it is split from its first byte.
    size_t ini = prBytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (ini < prBytes.size()) {
        const size_t fim = prBytes.find("\r\n", ini);
        // On a last piece without CR LF, fim is npos, the count fim - ini is huge and substr stops
        // at the end of the text. "A;\r\nB;" and "A;\r\nB;\r\n" both give two lines, because a
        // final CR LF leaves ini at the size and ends the loop.
        r.push_back(prBytes.substr(ini, fim - ini));
        if (fim == std::string::npos) break;
        ini = fim + 2;
    }
    return r;
}

// Copies the texts in the list's order and drops the kind of each message. A test that must tell
// notes from errors asks CountInformativo or CountErros instead.
std::vector<std::string> Mensagens(const TInconsistencias_QEV& prLista) {
    std::vector<std::string> r;
    for (const auto& i : prLista) r.push_back(i.Mensagem);
    return r;
}

// Compares whole messages: a text that is just a part of one does not match, so punctuation and
// accents count.
bool Contem(const std::vector<std::string>& prLista, const std::string& prTexto) {
    return std::find(prLista.begin(), prLista.end(), prTexto) != prLista.end();
}

}  // namespace

// Calls the static formatting functions directly, so it needs neither the database nor a TRHGestor
// object.
TEST(RHGestorFormatacao, TextsAndAmounts) {
    struct Caso {
        std::string Entrada;
        int Tamanho;
        std::string Esperado;
    };
    // In the third case the cut to 3 leaves "ab " and the blank at the end goes too, so trimming
    // also follows the cut. In the last one the semicolon, the CR and the LF become one blank
    // each, hence the two blanks before c.
    const Caso textos[] = {
        {"  Ação Çedilha ", 50, "Acao Cedilha"},
        {"Nome muito comprido", 4, "Nome"},
        {"ab  cd", 3, "ab"},
        {"", 10, ""},
        // a separator or line break inside a value would shift the later columns
        {"a;b\r\nc", 10, "a b  c"},
    };
    for (const Caso& c : textos) {
        SCOPED_TRACE(c.Entrada);
        EXPECT_EQ(TRHGestor::TrataStrExp(c.Entrada, c.Tamanho), c.Esperado);
    }
    // With false the amount is written in cents without a separator and filled with zeros on the
    // left: 12.34 becomes 1234 and then fifteen digits. With true it is a plain number with a
    // decimal comma and no trailing zeros, and a size of 0 does not cut it.
    EXPECT_EQ(TRHGestor::TrataValorExp(Currency(12.34), 15, false), "000000000001234");
    EXPECT_EQ(TRHGestor::TrataValorExp(Currency(0), 15, false), "000000000000000");
    EXPECT_EQ(TRHGestor::TrataValorExp(Currency(1500), 15, false), "000000000150000");
    EXPECT_EQ(TRHGestor::TrataValorExp(Currency(30), 0, true), "30");
    EXPECT_EQ(TRHGestor::TrataValorExp(Currency(12.5), 0, true), "12,5");
    // The last value has its semicolon too, so a line of n values holds n separators. An empty
    // value keeps its place.
    EXPECT_EQ(TRHGestor::LinhaCSV({"A", "", "B"}), "A;;B;");
}

namespace {

// Company 1 (two employees, a worker with a service) and company 2 (one employee), competence
// 12/2024: a normal payroll and a 13th payroll of employee 1 whose pay items interleave, a payroll
// split by service taker for employee 2 (allocation 1, cost centre 8), an earlier month, leaves.
class RHGestorArquivosTest : public DbTest {
protected:
    // gtest calls this once, before the suite's first test. It hides DbTest's static method of the
    // same name, which must therefore be called by hand, and first. The expected lines of several
    // tests are worked out from these amounts, so changing one means recomputing those lines.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into TEMPRESAS (BDCODEMP) values (1)",
            "insert into TEMPRESAS (BDCODEMP) values (2)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 200001, 'Empresa Um Ltda')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (2, 200001, 'Empresa Dois')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 7, 'Escritório')",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (1, 8, 'Fábrica')",
            "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 10, 'Analista de Sistemas')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (901, 'Salário')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (902, 'INSS')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (903, 'Horas extras')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (904, 'Base informativa')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (905, 'Serviço prestado')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (901, 200001, 0, 2)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (902, 200001, 1, 4)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (903, 200001, 0, 1)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (904, 200001, 2, 9)",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDTIPOREFVER) values (905, 200001, 0, 3)",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (10, 'Doença')",
            "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT) values (20, 'Licença')",
            "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDNUMMED) values (1, 'Dr. João Médico', 'CRM 1234')",
            "insert into KRH_BASE_TDOENCAS (BDCODDOE, BDCODTCID, BDDESCDOE) values (1, 'J11', 'Gripe')",
            // a leave of the month, an open leave that began two months before, an older ended one
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDCODMED, "
            "BDCODDOE, BDDATAFIMATESTADOAUX, BDOBSERVACAO) values (1, 1, '2024-12-03', 10, '2024-12-03', 1, 1, "
            "'2024-12-05', 'Repouso; ver' || ascii_char(13) || ascii_char(10) || 'laudo')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT) values (1, 2, "
            "'2024-10-01', 20, '2024-10-01')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, "
            "BDDATAFIMATESTADOAUX) values (1, 1, '2024-06-01', 10, '2024-06-01', '2024-06-10')",
            "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, "
            "BDDATAFIMAFASTAUX) values (2, 5, '2024-12-10', 20, '2024-12-10', '2024-12-12')",
            // payrolls
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN, BDINSSFN, BDBFGTSFN, BDFGTSFN, BDBIRRFFN) "
            "values (1, 1, 202412, 262.5, 3700, 296, 3437.5)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
            "202412, 901, 30, 3500)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
            "202412, 902, 7.5, 262.5)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
            "202412, 903, 8.5, 200)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
            "202412, 904, 0, 100)",
            "insert into KRHF_EMP_T13SAL (BDCODEMP, BDCODCOL, BDREF13, BDLIQUIDO, BDBASEFGTS13, BDFGTS13, BDBASEIR13, "
            "BDORDEM) values (1, 1, 202412, 3200, 3500, 280, 3200, 0)",
            "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDREFV13, BDVALV13) values (1, 1, "
            "202412, 901, 12, 3500)",
            "insert into KRHF_EMP_TVERBA13 (BDCODEMP, BDCODCOL, BDREF13, BDCODVER, BDREFV13, BDVALV13) values (1, 1, "
            "202412, 902, 8.57, 300)",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (1, 1, 202411)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (1, 1, "
            "202411, 901, 30, 3400)",
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDINSSFT) values (1, 2, "
            "202412, 1, 75)",
            "insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, BDREFVFT, "
            "BDVALVFT) values (1, 2, 202412, 1, 901, 30, 1000)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(1, 2, 1, 1, 8, '2024-01-01')",
            "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (2, 5, 202412)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (2, 5, "
            "202412, 901, 30, 1500)",
            "insert into KRHF_EMP_TPROVISAOFERIAS (BDCODEMP, BDCODCOL, BDREFPFER, BDINIPERAQUISPFER, BDLINHAPFER, "
            "BDTOTPFER) values (1, 1, 202412, '2024-03-02', 0, 388.89)",
            "insert into KRHF_EMP_TPROVISAO13 (BDCODEMP, BDCODCOL, BDREFP13, BDLINHAP13, BDCODTPCC, BDCODCENTRO, "
            "BDVLR13SALP13) values (1, 1, 202412, 0, 0, 0, 291.67)",
            // an autonomous worker with a service of the month
            "insert into TTERCEIRO (BDCODTER, BDDATACADTER) values (7, '2022-05-10')",
            "insert into TTERCEIRO_REF (BDCODTER, BDREFEMP, BDNOMETER, BDCGCTER) values (7, 200001, 'Pedro Autônomo', "
            "'123.456.789-00')",
            "insert into KRH_BASE_TCBO (BDCODCBO, BDDESCCBO) values (252210, 'Contador')",
            "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCBO) values (7, 200001, 252210)",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODCENTRO, BDCODTPCC, BDREFSERV) values "
            "(1, 7, 1, 1, 7, 202412)",
            "insert into KRHF_BASE_CALC_TERC (BDCODEMP, BDCODTER, BDCODSERV, BDVALORINSS, BDBASEIR) values (1, 7, 1, "
            "110, 890)",
            "insert into KRHF_BASE_ITEMS_CALCTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODVER, BDREFERENCIA, BDVALOR) "
            "values (1, 7, 1, 905, 1, 1000)",
        };
        // Appends the four rows that make an employee: contract, name, role and salary. Role and
        // salary are dated on the admission day, with role 10 and a base salary of 3500 for
        // everyone. The arguments are pasted between SQL quotes, so they must hold no apostrophe.
        auto empregado = [&](int emp, int col, const std::string& adm, const std::string& nome, const std::string& cpf) {
            const std::string e = IntToStr(emp), c = IntToStr(col);
            s.push_back("insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL, BDCPFCOL) values (" + e + ", " +
                        c + ", '" + adm + "', '" + cpf + "')");
            s.push_back("insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (" + e + ", " +
                        c + ", 200001, '" + nome + "')");
            s.push_back("insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) "
                        "values (" + e + ", " + c + ", '" + adm + "', 1, 10)");
            s.push_back("insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, "
                        "BDSALBASECOL) values (" + e + ", " + c + ", '" + adm + "', 1, 3500)");
        };
        empregado(1, 1, "2020-03-02", "Ana Souza", "111.222.333-44");
        empregado(1, 2, "2021-07-01", "Bruno Lima", "222.333.444-55");
        empregado(2, 5, "2022-01-10", "Carla Dias", "333.444.555-66");
        // company 2: admitted after the first day, terminated before it; Carla terminated on it
        empregado(2, 6, "2024-12-10", "Davi Novo", "444.555.666-77");
        empregado(2, 8, "2019-01-01", "Eva Antiga", "555.666.777-88");
        // Rows behind the collaborator file. Some hold an empty edit mask: the voter's title of
        // blanks and a slash must come out empty, the phone "-" must leave just the area code,
        // "(47)", and the second child's CPF of blanks and dots must leave an empty place in the
        // list.
        const std::vector<std::string> cadastro = {
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL, BDRGCOL, BDCTPSCOL, BDSERIECTPSCOL, "
            "BDDSERIECTPSCOL) values (1, 1, 200001, '1234567', '12345', '001', 'SC')",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL) values (1, 2, 200001)",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL) values (2, 5, 200001)",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL) values (2, 6, 200001)",
            "insert into KRH_EMP_TCOLCON_DOCREF (BDCODEMP, BDCODCOL, BDREFCOL) values (2, 8, 200001)",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES) values (2, 'Pedido de demissão')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (2, 5, 2, "
            "'2024-12-01')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (2, 8, 2, "
            "'2024-11-30')",
            "update KRH_EMP_TCOLCON_CAD set BDDDDCOL = 47, BDFONECOL = '-', BDSEXOCOL = 0 where BDCODEMP = 1 and "
            "BDCODCOL = 1",
            "insert into KRH_EMP_TCOL_DOC (BDCODEMP, BDCODCOL, BDTITELEICOL) values (1, 1, '          /')",
            // three children, the second without a CPF, and a spouse, who does not count
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 1)",
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 2)",
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 3)",
            "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 1, 4)",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
            "BDDATANASCDPN, BDCPFDPN) values (1, 1, 1, 201001, 4, 'Filho Um', '2010-05-01', '111.111.111-11')",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
            "BDDATANASCDPN, BDCPFDPN) values (1, 1, 2, 201201, 4, 'Filha Dois', '2012-06-01', '   .   .   -')",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
            "BDDATANASCDPN, BDCPFDPN) values (1, 1, 3, 201501, 4, 'Filho Três', '2015-07-01', '333.333.333-33')",
            "insert into KRH_EMP_TDEP_REF (BDCODEMP, BDCODCOL, BDCODDPN, BDREFDPN, BDPARENESCODPN, BDNOMEDPN, "
            "BDDATANASCDPN) values (1, 1, 4, 200501, 1, 'Cônjuge', '1985-01-01')",
            // a second allocation of employee 2 entered in the month
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(1, 2, 2, 1, 7, '2024-12-15')",
            // stability: a CIPA mandate running; a leave whose stability lasts beyond the month
            "insert into KRH_EMP_TMANDCIPA (BDCODEMP, BDCODCOL, BDCODCIPA, BDINICIPA) values (1, 1, 1, '2024-01-01')",
            "update KRH_EMP_TSITCOL set BDDATAESTAB = '2025-03-01' where BDCODEMP = 1 and BDCODCOL = 2",
        };
        // The registration rows go last because their two updates need rows already in the list:
        // the name row of employee 1 and the leave of employee 2. An update that ran ahead of its
        // row would match nothing and raise no error.
        s.insert(s.end(), cadastro.begin(), cadastro.end());
        Script(s);
    }

    // Hands the exporter pointers to Inc, Emp, Col and Ref, not values. A test can therefore
    // change its criteria by editing Emp or Col after this point and before the export.
    void SetUp() override {
        // The process number keeps parallel test processes apart. Tests of one process get the
        // same path, which is why the folder is removed both here and in TearDown. It is not
        // created again here: the exporter has to do that.
        Pasta = fs::temp_directory_path() / ("rhgestor_" + std::to_string(::getpid()));
        fs::remove_all(Pasta);
        Ref.SetText("12/2024");
        Exp = std::make_unique<TRHGestor>(nullptr);
        Exp->Inconsistencias = &Inc;
        Exp->CodEmp = &Emp;
        Exp->CodCol = &Col;
        Exp->Ref = &Ref;
        Exp->DestinoArq = Pasta.string();
        Exp->CodAutTerc = "";
        // Selecting 1 and 2 gives the condition BDCODEMP in (1, 2) seen in the expected
        // statements. The output stays separate, one file per company, with the company's code in
        // its name.
        Emp.SetAceitaMultiSelecao(true);
        Emp.AddMultiSelect(1);
        Emp.AddMultiSelect(2);
        Emp.SetText("1, 2");   // the text of a multi-selection
    }
    void TearDown() override { fs::remove_all(Pasta); }

    fs::path Pasta;
    TInconsistencias_QEV Inc;
    TEdit_Codigo_Search_QEV Emp;
    TEdit_Codigo_Search Col;
    TEdit_Date_Padrao_QEV Ref{nullptr, tedReferencia};
    // Declared last so that it is destroyed first: members go in reverse order, and the exporter
    // holds pointers to Inc, Emp, Col and Ref.
    std::unique_ptr<TRHGestor> Exp;
};

}  // namespace

// Judges the file twice, against the layout for the form of its columns and against exact lines
// for the choice of leaves. Damaged copies then prove that the reader is able to refuse.
TEST_F(RHGestorArquivosTest, CertificateFileOfTheMonthPerCompany) {
    ASSERT_TRUE(Exp->GeraArquivo303());
    const std::string b1 = LeBytes(Pasta / "atestado1.csv");
    const auto layout = LeLayoutCSV("rhgestor_303.csvlayout");
    // The reader answers with a list of complaints, so an empty list means a file that fits.
    // Comparing with an empty list, instead of asking empty(), makes a failure print the
    // complaints.
    EXPECT_EQ(VerificaArquivoCSV(layout, b1), std::vector<std::string>{});
    EXPECT_EQ(VerificaArquivoCSV(layout, LeBytes(Pasta / "atestado2.csv")), std::vector<std::string>{});
    // The note is stored as "Repouso; ver", CR, LF, "laudo". The semicolon turns into a blank
    // beside the one already there, and CR and LF into two more. Ana's leave that ended on
    // 10/06/2024 is absent, as it was over before December. An open leave has an empty end date
    // but keeps the end hour 00:00.
    const std::vector<std::string> esperado = {
        "DATA_ATESTADO;CODIGO_COLABORADOR;NOME_COLABORADOR;CODIGO_MOTIVO;DESCRICAO_MOTIVO;NOME_MEDICO;CODIGO_CRM;"
        "CODIGO_CID;DATA_INICIO_ATESTADO;HORA_INICIO_ATESTADO;DATA_TERMINO_ATESTADO;HORA_TERMINO_ATESTADO;"
        "OBSERVACOES;",
        "03/12/2024;0000000001;Ana Souza;0000000010;Doenca;Dr. Joao Medico;CRM 1234;J11;03/12/2024;00:00;05/12/2024;"
        "00:00;Repouso  ver  laudo;",
        // the open leave begun two months before the competence
        "01/10/2024;0000000002;Bruno Lima;0000000020;Licenca;;;;01/10/2024;00:00;;00:00;;",
    };
    EXPECT_EQ(Linhas(b1), esperado);
    EXPECT_EQ(b1.substr(b1.size() - 2), "\r\n");
    EXPECT_EQ(Linhas(LeBytes(Pasta / "atestado2.csv"))[1],
              "10/12/2024;0000000005;Carla Dias;0000000020;Licenca;;;;10/12/2024;00:00;12/12/2024;00:00;;");

    // The strict reader refuses a shifted column, a missing byte-order mark and a missing last CR LF.
    std::string errado = b1;
    // Both texts have twelve characters, so the copy keeps its length and differs by one extra
    // separator, which gives the line a column too many.
    errado.replace(errado.find("Repouso  ver"), 12, "Repouso; ver");
    EXPECT_FALSE(VerificaArquivoCSV(layout, errado).empty());
    EXPECT_FALSE(VerificaArquivoCSV(layout, b1.substr(3)).empty());
    EXPECT_FALSE(VerificaArquivoCSV(layout, b1.substr(0, b1.size() - 2)).empty());

    // Employee filter and the 15-day rule of the collaborator file's leaves.
    Col.SetText("2");
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->SetCompentencia(202412);
        // With true the statement follows the collaborator file's rule. Bruno's leave, open since
        // 01/10/2024, is far beyond 15 days in December and stays in; the restriction to employee
        // 2 comes from Col.
        q->CommandText(Exp->GetSqlArquivo303(true), 0);
        int n = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            ++n;
            EXPECT_EQ(q->FN("BDCODCOL").AsInteger(), 2);
        }
        // Without this count an empty result would pass, since the check inside the loop would not
        // run.
        EXPECT_EQ(n, 1);
    }
}

// Ana has a normal payroll and a 13th in the same month, so her lines show whether a pay item is
// matched with the totals of its own payroll. Bruno and the worker show two other ways to reach a
// cost centre.
TEST_F(RHGestorArquivosTest, FinancialFileGroupsUnitsAndCompanies) {
    Exp->TiposCalc = TTiposCheckListBoxCalc{clbFolhaNormal, clb13Salario, clbServicos};
    Exp->TipoExp = tteFinanceiro;
    ASSERT_TRUE(Exp->GeraArquivo404()) << Mensagens(Inc).size();
    const auto layout = LeLayoutCSV("rhgestor_404.csvlayout");
    const std::string b1 = LeBytes(Pasta / "financeiro1.csv");
    EXPECT_EQ(VerificaArquivoCSV(layout, b1), std::vector<std::string>{});
    EXPECT_EQ(VerificaArquivoCSV(layout, LeBytes(Pasta / "financeiro2.csv")), std::vector<std::string>{});
    const auto l = Linhas(b1);
    // Stops on a missing or empty file, because l[0] is read next.
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0],
              "CODIGO_EMPRESA;NOME_EMPRESA;CODIGO_AREA;NOME_AREA;CODIGO_DEPARTAMENTO;NOME_DEPARTAMENTO;CODIGO_SETOR;"
              "NOME_SETOR;CODIGO_CARGO;NOME_CARGO;CODIGO_COLABORADOR;NOME_COLABORADOR;DATA_ADMISSAO;CPF;"
              "MES_COMPETENCIA;ANO_COMPETENCIA;CODIGO_EVENTO;NOME_EVENTO;TIPO_EVENTO;QTD_REFERENCIA + UNIDADE;"
              "VALOR_EVENTO;SALARIO_BASE;SALARIO_CONTRIBUICAO_INSS;TOTAL_VENCIMENTOS;TOTAL_DESCONTOS;"
              "BASE_CALCULO_FGTS_SALARIO;FGTS_DO_MES_SALARIO;BASE_CALCULO_FGTS_13;FGTS_DO_MES_13;"
              "BASE_CALCULO_IRRF_SALARIO;BASE_CALCULO_IRRF_13;VALOR_LIQUIDO;VALOR_PROVISAO_FERIAS;VALOR_PROVISAO_13;");
    // The sixteen columns that Ana's lines share. She has no allocation, so the three cost-centre
    // codes are zeros and their names empty.
    const std::string pre1 =
        "0000000001;Empresa Um Ltda;0000000000;;0000000000;;0000000000;;0000000010;Analista de Sistemas;0000000001;"
        "Ana Souza;02/03/2020;111.222.333-44;12;2024;";
    // Normal payroll: earnings 3500 + 200, deductions 262.50, the informative item in neither;
    // net 3437.50 from its pay items.
    const std::string fnBases =
        "000000000350000;000000000026250;000000000370000;000000000026250;000000000370000;000000000029600;"
        "000000000000000;000000000000000;000000000343750;000000000000000;000000000343750;000000000038889;"
        "000000000029167;";
    // The 13th payroll, in header order from SALARIO_BASE on. The salary's FGTS and income tax
    // columns are zero and their _13 partners filled, the reverse of fnBases. Earnings of 3500.00
    // less deductions of 300.00 give the net 3200.00. The provisions at the end, 388.89 and
    // 291.67, belong to the employee's month and so appear with both payrolls.
    const std::string decBases =
        "000000000350000;000000000000000;000000000350000;000000000030000;000000000000000;000000000000000;"
        "000000000350000;000000000028000;000000000000000;000000000320000;000000000320000;000000000038889;"
        "000000000029167;";
    // The letter follows BDTIPOCODVER (0 gives P, 1 gives D, 2 gives none) and the unit
    // BDTIPOREFVER (2 DIAS, 4 %, 1 HORAS). Pay item 904, informative and with reference 0, leaves
    // both columns empty. References keep a decimal point, as in 8.57, while amounts are in cents.
    // Items 901 and 902 occur in both payrolls, with different bases.
    const std::vector<std::string> esperado = {
        pre1 + "0000000904;Base informativa;;;000000000010000;" + fnBases,
        pre1 + "0000000901;Salario;P;30 DIAS;000000000350000;" + fnBases,
        pre1 + "0000000901;Salario;P;12 DIAS;000000000350000;" + decBases,
        pre1 + "0000000903;Horas extras;P;8.5 HORAS;000000000020000;" + fnBases,
        pre1 + "0000000902;INSS;D;7.5 %;000000000026250;" + fnBases,
        pre1 + "0000000902;INSS;D;8.57 %;000000000030000;" + decBases,
    };
    // Looks for one copy of the line wherever it stands: a missing line counts 0, a repeated one
    // 2. The order of the lines is left open.
    for (const std::string& e : esperado) {
        SCOPED_TRACE(e);
        EXPECT_EQ(std::count(l.begin(), l.end(), e), 1);
    }
    // Employee 2 through its allocation 1 (cost centre 8); the worker through the service's centre 7.
    EXPECT_EQ(std::count_if(l.begin(), l.end(),
                            [](const std::string& x) {
                                return x.rfind("0000000001;Empresa Um Ltda;0000000008;Fabrica;0000000008;Fabrica;"
                                               "0000000008;Fabrica;0000000010;Analista de Sistemas;0000000002;",
                                               0) == 0;
                            }),
              1);
    // The worker's role is the occupation 252210 and the admission date is the day of
    // registration. The INSS of 110.00 shows in its own column but is not a pay item, so the
    // deductions stay zero and the net equals the earnings, 1000.00.
    EXPECT_EQ(std::count(l.begin(), l.end(),
                         "0000000001;Empresa Um Ltda;0000000007;Escritorio;0000000007;Escritorio;0000000007;"
                         "Escritorio;0000252210;Contador;0000000007;Pedro Autonomo;10/05/2022;123.456.789-00;12;2024;"
                         "0000000905;Servico prestado;P;1 QTDE;000000000100000;000000000000000;000000000011000;"
                         "000000000100000;000000000000000;000000000000000;000000000000000;000000000000000;"
                         "000000000000000;000000000089000;000000000000000;000000000100000;000000000000000;"
                         "000000000000000;"),
              1);
    // Header, six lines of Ana, one of Bruno, one of the worker. Ana's November pay item, which
    // tteFinanceiro must leave out, would make ten.
    EXPECT_EQ(l.size(), 1u + 6u + 1u + 1u);
    EXPECT_EQ(Linhas(LeBytes(Pasta / "financeiro2.csv")).size(), 2u);

    // A corrupted copy: a value with a blank at its end in a digit field.
    std::string errado = b1;
    // The new text is ten characters wide like the old one, so the length of the value gives the
    // reader no ground to refuse it.
    errado.replace(errado.find("0000000904"), 10, "904       ");
    EXPECT_FALSE(VerificaArquivoCSV(layout, errado).empty());
}

TEST_F(RHGestorArquivosTest, FinancialFileKindsMonthsAndNoMember) {
    struct Caso {
        const char* Nome;
        TTiposCheckListBoxCalc Tipos;
        TTipoExp Tipo;
        std::string AutTerc;
        int Linhas1;   // lines of company 1's file, header included; 0: no file
    };
    // Company 1's normal items of December are Ana's four and Bruno's one. tteCadastro takes other
    // months too and adds Ana's item of November, hence 7 lines against 6. "NENHUM" leaves the
    // workers out; the other texts are SQL conditions on the alias TERC, and worker 7 with one
    // service gives a header and one line.
    const Caso casos[] = {
        {"registration: every month", TTiposCheckListBoxCalc{clbFolhaNormal}, tteCadastro, "NENHUM", 1 + 4 + 1 + 1},
        {"financial: the competence", TTiposCheckListBoxCalc{clbFolhaNormal}, tteFinanceiro, "NENHUM", 1 + 4 + 1},
        {"workers left out", TTiposCheckListBoxCalc{clbServicos}, tteFinanceiro, "NENHUM", 0},
        {"one worker by code", TTiposCheckListBoxCalc{clbServicos}, tteFinanceiro, "TERC.BDCODTER = 7", 2},
        {"another worker", TTiposCheckListBoxCalc{clbServicos}, tteFinanceiro, "TERC.BDCODTER = 8", 0},
    };
    // One exporter serves the five cases, so each round drops the previous folder and messages. A
    // financeiro1.csv left over would hide that this run wrote none.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        fs::remove_all(Pasta);
        Inc.Clear();
        Exp->TiposCalc = c.Tipos;
        Exp->TipoExp = c.Tipo;
        Exp->CodAutTerc = c.AutTerc;
        // Finding nothing is not a failure: the answer stays true, and the message and the absent
        // file tell the difference.
        EXPECT_TRUE(Exp->GeraArquivo404());
        if (c.Linhas1 == 0) {
            EXPECT_FALSE(fs::exists(Pasta / "financeiro1.csv"));
            EXPECT_TRUE(Contem(Mensagens(Inc), "Arquivo 404 - Não foram encontrados registros."));
        } else {
            EXPECT_EQ(Linhas(LeBytes(Pasta / "financeiro1.csv")).size(), size_t(c.Linhas1));
        }
    }
}

// The run narrows the files through Col: employees with a calculation of the chosen kinds are
// selected there before the certificate file is built. A run thus changes the caller's edit.
TEST_F(RHGestorArquivosTest, RunFiltersEmployeesWithACalculation) {
    Exp->TiposCalc = TTiposCheckListBoxCalc{clb13Salario};
    Exp->TipoExp = tteFinanceiro;
    Exp->CodAutTerc = "NENHUM";
    EXPECT_TRUE(Exp->GeraArquivo());
    // Only employee 1 has a 13th salary: the run added it to the employee edit.
    ASSERT_EQ(Col.MultiSelectCount(), 1);
    EXPECT_EQ(Col.MultiSelectItem(0), 1);
    // With clb13Salario the employees come from the 13th-salary table, for the companies selected
    // in SetUp. The statement is compared whole, so one blank more or less fails it.
    EXPECT_EQ(Exp->GetSqlColsComCalculo(),
              "SELECT BDCODCOL FROM (SELECT DISTINCT BDCODCOL FROM KRHF_EMP_T13SAL WHERE BDCODEMP in (1, 2) AND "
              "BDREF13 = 202412)");
    const auto l = Linhas(LeBytes(Pasta / "atestado1.csv"));
    // Header and Ana's leave. Bruno's leave, which the unfiltered certificate file lists, is gone
    // because he has no 13th, and company 2 gets no file since Carla has none either.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].substr(0, 22), "03/12/2024;0000000001;");
    EXPECT_FALSE(fs::exists(Pasta / "atestado2.csv"));

    // A run whose statement fails stops with its message and answers false.
    Col.LimpaMultiSelect();
    // CodAutTerc enters the statement as a condition, so an unknown column makes the database
    // refuse it. The selection was emptied just before because the first run left employee 1 in
    // Col.
    Exp->CodAutTerc = "TERC.COLUNA_QUE_NAO_EXISTE = 1";
    Exp->TiposCalc = TTiposCheckListBoxCalc{clbServicos};
    Inc.Clear();
    EXPECT_FALSE(Exp->GeraArquivo());
    // The text has a bare CR between its two sentences, and Contem compares it whole.
    EXPECT_TRUE(Contem(Mensagens(Inc), "Falha ao gerar arquivos.\rTente novamente."));
}

// A month stored in both forms (whole, and split between two service takers), as a database written
// before the form check may hold it, is listed once, in its whole form: company 3's employee.
TEST_F(RHGestorArquivosTest, AMonthStoredInBothFormsIsListedOnce) {
    // Company 3 does not occur in the common rows, so these leave the counts for companies 1 and 2
    // as they are.
    std::vector<std::string> s = {
        "insert into KRHF_EMP_TFOLHANORMAL (BDCODEMP, BDCODCOL, BDREFFN) values (3, 1, 202412)",
        "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values (3, 1, "
        "202412, 901, 30, 3500)",
    };
    // Each half has 15 days and 1750.00, and together they equal the whole form's 3500.00. Taking
    // both forms would show up as extra lines or as earnings of 7000.00.
    for (const char* o : {"1", "2"}) {
        const std::string ordem = o;
        s.push_back("insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (3, 1, "
                    "202412, " + ordem + ")");
        s.push_back("insert into KRHF_EMP_TVERBATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM, BDCODVER, "
                    "BDREFVFT, BDVALVFT) values (3, 1, 202412, " + ordem + ", 901, 15, 1750)");
    }
    ScriptDuasFormas(s);
    // Clear takes away companies 1 and 2, chosen in SetUp, before 3 becomes the one company of the
    // run.
    Emp.Clear();
    Emp.Vale(3);
    Exp->TiposCalc = TTiposCheckListBoxCalc{clbFolhaNormal};
    Exp->TipoExp = tteFinanceiro;
    ASSERT_TRUE(Exp->GeraArquivo404());
    const auto l = Linhas(LeBytes(Pasta / "financeiro3.csv"));
    ASSERT_EQ(l.size(), 2u);
    // the pay item once, and the month's earnings once
    EXPECT_NE(l[1].find(";0000000901;Salario;P;30 DIAS;000000000350000;000000000000000;000000000000000;"
                        "000000000350000;000000000000000;"),
              std::string::npos)
        << l[1];
}

// ---------------------------------------------------------------- the platform

namespace {

// Runs the client in API mode against a local server. Server and client are new for each test,
// while the integration rows and the certificates are made once. A test loads the answers with
// Roteiro, calls EnviaArquivo and then looks at both sides: the requests in Recebidas and the
// messages in Inc.
class RHGestorClienteTest : public DbTest {
protected:
    // Company 1's key is chave"sec\reta, whose quote and backslash must be escaped in the JSON of
    // the token request. Company 2's key holds blanks alone, which must count as not configured.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into TEMPRESAS_INTEGRA (BDCODEMP, BDEMALRHGESTOR, BDCHAVERHGESTOR) values (1, "
                "'rh@empresa.com.br', 'chave\"sec\\reta')",
                "insert into TEMPRESAS_INTEGRA (BDCODEMP, BDEMALRHGESTOR, BDCHAVERHGESTOR) values (2, 'x@y.z', '  ')"});
    }
    void SetUp() override {
        // A skip inside SetUp returns at once and gtest then leaves out the test's body, so
        // nothing uses Srv and Exp, which are still null.
        if (!Cert.Pronto) GTEST_SKIP() << "o openssl não gerou os certificados de teste";
        Srv = std::make_unique<TServidorHTTPLocal>(TConfigTLSServidor{Cert.Servidor, Cert.ServidorChave, ""});
        Exp = std::make_unique<TRHGestor>(nullptr);
        Exp->Inconsistencias = &Inc;
        Exp->FormaExp = tfeAPI;
        // One server plays both endpoints, so Recebidas keeps token requests and uploads in a
        // single sequence, told apart by Caminho.
        Exp->URLToken = Srv->URL("/token");
        Exp->URLArquivo = Srv->URL("/arquivo");
        // The system does not know the test authority, so the client must be given its file or the
        // handshake would fail. TokenFailuresTransportAndSettings swaps this file to get that very
        // failure.
        Exp->ConfigHTTPS().ArquivoCA = Cert.CA;
        // Bounds the wait for a connection to two seconds, so a case that cannot connect does not
        // hold up the suite.
        Exp->ConfigHTTPS().TimeoutConexaoMs = 2000;
    }
    // No message holds the key, the token or the proxy's password.
    void SemSegredos() {
        // Reads the messages held at the moment of the call; those dropped by an earlier
        // Inc.Clear() are not looked at.
        for (const std::string& m : Mensagens(Inc)) {
            EXPECT_EQ(m.find("sec\\reta"), std::string::npos) << m;
            EXPECT_EQ(m.find("tk-secreto"), std::string::npos) << m;
            EXPECT_EQ(m.find("senha-proxy"), std::string::npos) << m;
        }
    }
    // The local static is built on the first call and shared from then on, so the certificates are
    // made once in a process.
    static TCertificadosTeste& Certificados() {
        static TCertificadosTeste c;
        return c;
    }
    TCertificadosTeste& Cert = Certificados();
    std::unique_ptr<TServidorHTTPLocal> Srv;
    TInconsistencias_QEV Inc;
    std::unique_ptr<TRHGestor> Exp;
    // A good answer to the token request. Its token must reach the Authorization header and must
    // not reach a message.
    const std::string Token = "{\"Data\":{\"Token\":\"tk-secreto\"}}";
};

}  // namespace

TEST_F(RHGestorClienteTest, TokenOnceAndMultipartUploads) {
    // Two answers are loaded for three requests and both uploads are accepted, so the last answer
    // serves again when the script runs out. That answer uses single quotes, which strict JSON
    // forbids and the client must accept.
    Srv->Roteiro({{200, Token, "application/json"}, {200, "{'Status': 2, 'Message': 'ok'}", "application/json"}});
    TStringList l;
    l.Add("A;B;");
    l.Add("1;Ação;");
    // The blanks around 303 must not reach the platform: the layout field and the file name below
    // hold the bare code.
    EXPECT_TRUE(Exp->EnviaArquivo(1, " 303 ", &l));
    EXPECT_TRUE(Exp->EnviaArquivo(1, "404", &l));
    const auto rec = Srv->Recebidas();
    // One token request and two uploads, since the second upload uses the token already obtained.
    ASSERT_EQ(rec.size(), 3u);
    EXPECT_EQ(Exp->RequisicoesToken(), 1);
    EXPECT_EQ(rec[0].Caminho, "/token");
    // JSON puts a backslash before the key's quote and before its backslash. Sent raw, the quote
    // would end the string early.
    EXPECT_EQ(rec[0].Corpo, "{\"email\":\"rh@empresa.com.br\",\"key\":\"chave\\\"sec\\\\reta\"}");
    // Header names are looked up in lower case. at() throws when a header is absent, and gtest
    // reports that as a failure.
    EXPECT_EQ(rec[0].Cabecalhos.at("content-type"), "application/json");
    EXPECT_EQ(rec[1].Caminho, "/arquivo");
    EXPECT_EQ(rec[1].Cabecalhos.at("authorization"), "Bearer tk-secreto");
    const std::string tipo = rec[1].Cabecalhos.at("content-type");
    ASSERT_EQ(tipo.rfind("multipart/form-data; boundary=", 0), 0u);
    // The prefix checked above is 30 characters long, so the rest of the value is the boundary. In
    // the body it stands after two hyphens, and the closing one has two more behind it.
    const std::string f = "--" + tipo.substr(30);
    // The list's last line ends in CR LF and the part adds its own before the boundary, hence two
    // in a row. Accents travel unchanged as UTF-8. The literal is broken after \xBF because a hex
    // escape swallows the hex digits that follow it, and A is one.
    EXPECT_EQ(rec[1].Corpo,
              f + "\r\nContent-Disposition: form-data; name=\"layout\"\r\nContent-Type: multipart/form-data; "
                  "charset=UTF-8\r\n\r\n303\r\n" +
                  f + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"303.csv\"\r\nContent-Type: "
                      "multipart/form-data; charset=UTF-8\r\n\r\n\xEF\xBB\xBF" "A;B;\r\n1;Ação;\r\n\r\n" +
                  f + "--\r\n");
    EXPECT_TRUE(Contem(Mensagens(Inc), "Empresa 1. Arquivo 303.csv: Status [2] Mensagem [ok]"));
    SemSegredos();
}

// Varies the platform's answer to the upload while the token answer stays good, so the outcome
// depends on how the client reads Status and Message.
TEST_F(RHGestorClienteTest, PlatformAnswers) {
    struct Caso {
        const char* Nome;
        TRespostaRoteiro Resposta;
        bool Aceito;
        std::string Mensagem;   // the message the answer leaves (prefix)
    };
    const std::string e = "Empresa 1. ";
    // Acceptance needs Status 2, as a number or as text, together with a Message. A Status of 200
    // inside the JSON is one more refusal, even under HTTP 200. When a field is missing or the
    // body is not JSON, the message quotes the answer itself.
    const Caso casos[] = {
        {"status as text", {200, "{\"Status\":\"2\",\"Message\":\"recebido\"}"}, true,
         e + "Arquivo 202.csv: Status [2] Mensagem [recebido]"},
        {"status 200", {200, "{\"Status\":\"200\",\"Message\":\"x\"}"}, false, e + "Arquivo 202.csv: Status [200] Mensagem [x]"},
        {"status 1", {200, "{\"Status\":1,\"Message\":\"falhou\"}"}, false, e + "Arquivo 202.csv: Status [1] Mensagem [falhou]"},
        {"no status", {200, "{\"Message\":\"x\"}"}, false,
         e + "Status de retorno do arquivo 202.csv não encontrado: {\"Message\":\"x\"}"},
        {"no message", {200, "{\"Status\":2}"}, false,
         e + "Mensagem de retorno do arquivo 202.csv não encontrado: {\"Status\":2}"},
        {"not JSON", {200, "falha geral"}, false, e + "Erro no envio do arquivo 202.csv: falha geral"},
        {"HTTP 500", {500, "erro interno"}, false, e + "Erro no envio do arquivo 202.csv: HTTP 500 erro interno"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Inc.Clear();
        Srv->Roteiro({{200, Token}, c.Resposta});
        EXPECT_EQ(Exp->EnviaArquivo(1, "202", std::string("\xEF\xBB\xBF" "A;\r\n")), c.Aceito);
        // A failure prints the first message; Count guards Item(0), because the list may be empty
        // after Clear.
        EXPECT_TRUE(Contem(Mensagens(Inc), c.Mensagem)) << (Inc.Count() ? Inc.Item(0).Mensagem : "");
    }
    SemSegredos();
}

// Goes through the ways a send stops before the file leaves: a bad token answer, no integration
// data, an empty file, no connection, an address without HTTPS. The proxy settings come last
// because their rows go into a table the earlier cases expect nothing from.
TEST_F(RHGestorClienteTest, TokenFailuresTransportAndSettings) {
    struct Caso {
        const char* Nome;
        TRespostaRoteiro Resposta;
        std::string Mensagem;
    };
    const std::string e = "Empresa 1. ";
    // In the second case the server sends {'x': 1} and the message shows {"x": 1}, so the quotes
    // are changed before the answer is quoted back. A token of blanks is refused like a missing
    // one but has a message of its own.
    const Caso casos[] = {
        {"not JSON", {200, "<html>"}, e + "Retorno inválido ^Token: <html>"},
        {"no Data", {200, "{'x': 1}"}, e + "Retorno inválido para pedido de (^Data) ^Token: {\"x\": 1}"},
        {"no Token", {200, "{\"Data\":{}}"}, e + "Retorno inválido para pedido de ^Token: {\"Data\":{}}"},
        {"blank Token", {200, "{\"Data\":{\"Token\":\"  \"}}"},
         e + "Autenticação inválida do Token: {\"Data\":{\"Token\":\"  \"}}"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        Inc.Clear();
        // One answer is enough, since a failed token request ends the send before the upload.
        Srv->Roteiro({c.Resposta});
        EXPECT_FALSE(Exp->EnviaArquivo(1, "101", std::string("x")));
        EXPECT_TRUE(Contem(Mensagens(Inc), c.Mensagem)) << (Inc.Count() ? Inc.Item(0).Mensagem : "");
    }
    // Failures are not remembered: each attempt asked again.
    EXPECT_EQ(Exp->RequisicoesToken(), 4);

    // No integration data (no row, a blank key): a note, no request.
    const size_t antes = Srv->Recebidas().size();
    Inc.Clear();
    EXPECT_FALSE(Exp->EnviaArquivo(3, "101", std::string("x")));
    EXPECT_FALSE(Exp->EnviaArquivo(2, "101", std::string("x")));
    // Recebidas keeps growing through the test, so the two sends are judged by its size before and
    // after them.
    EXPECT_EQ(Srv->Recebidas().size(), antes);
    EXPECT_TRUE(Contem(Mensagens(Inc),
                       "Empresa 3. Dados de integração não foram informados. ^Verifique em ^Configurações/^Integrações"));
    // Missing settings are notes, not errors: one for company 3 and one for company 2.
    EXPECT_EQ(Inc.CountInformativo(), 2);
    // An empty file.
    EXPECT_FALSE(Exp->EnviaArquivo(1, "101", std::string()));
    EXPECT_TRUE(Contem(Mensagens(Inc), "Empresa 1. Arquivo 101 vazio ou não gerado corretamente"));

    // A server this installation does not trust, nobody listening, a plain-HTTP address.
    Inc.Clear();
    // The client's certificate takes the place of the authority, so the server's certificate
    // cannot be verified. The token request is the first contact and fails there.
    Exp->ConfigHTTPS().ArquivoCA = Cert.Cliente;
    EXPECT_FALSE(Exp->EnviaArquivo(1, "101", std::string("x")));
    ASSERT_EQ(Inc.CountErros(), 1);
    // Compared up to the colon, because the text after it comes from the transport.
    EXPECT_EQ(Inc.Item(0).Mensagem.rfind("Empresa 1. Erro ao requisitar ^Token: ", 0), 0u);
    Inc.Clear();
    // Port 1 of the local machine is expected to have no listener, so the connection fails before
    // certificates matter.
    Exp->URLToken = "https://127.0.0.1:1/token";
    EXPECT_FALSE(Exp->EnviaArquivo(1, "101", std::string("x")));
    EXPECT_EQ(Inc.CountErros(), 1);
    Inc.Clear();
    // The scheme is judged before connecting: the message speaks of HTTPS and not of a failed
    // request, though nobody listens on that port either.
    Exp->URLToken = "http://127.0.0.1:1/token";
    EXPECT_FALSE(Exp->EnviaArquivo(1, "101", std::string("x")));
    EXPECT_TRUE(Contem(Mensagens(Inc), "Empresa 1. O endereço do RHGestor deve usar HTTPS: http://127.0.0.1:1/token"));

    // The proxy row in use, its host typed with blanks.
    Script({"insert into TPROXY (BDCODPROXY, BDUSAPROXY, BDHOST, BDPORTA, BDUSERNAME, BDPASSWORD) values (1, 'FALSE', "
            "'outro', 1, 'u', 'p')",
            "insert into TPROXY (BDCODPROXY, BDUSAPROXY, BDHOST, BDPORTA, BDUSERNAME, BDPASSWORD) values (2, 'true', "
            "' proxy. empresa .local ', 3128, 'usuario', 'senha-proxy')"});
    // Row 2 is taken although row 1 has the lower code, because BDUSAPROXY decides, here written
    // in lower case. Blanks are removed inside the host as well as around it: " proxy. empresa
    // .local " becomes proxy.empresa.local.
    EXPECT_TRUE(Exp->ConfiguraProxy());
    EXPECT_EQ(Exp->ConfigHTTPS().Proxy.Host, "proxy.empresa.local");
    EXPECT_EQ(Exp->ConfigHTTPS().Proxy.Porta, 3128);
    EXPECT_EQ(Exp->ConfigHTTPS().Proxy.Usuario, "usuario");
    // With no row in use, ConfiguraProxy must clear the host set by the call before. Otherwise
    // later requests would still go through the old proxy.
    Script({"delete from TPROXY"});
    EXPECT_TRUE(Exp->ConfiguraProxy());
    EXPECT_TRUE(Exp->ConfigHTTPS().Proxy.Host.empty());
    SemSegredos();
}

TEST_F(RHGestorArquivosTest, VacationFileFromTheSchedule) {
    ASSERT_TRUE(Exp->GeraArquivo202());
    const std::string b = LeBytes(Pasta / "ferias1.csv");
    const auto layout = LeLayoutCSV("rhgestor_202.csvlayout");
    EXPECT_EQ(VerificaArquivoCSV(layout, b), std::vector<std::string>{});
    const auto l = Linhas(b);
    // Header plus nine periods counted from the admission dates: five for Ana, starting on 02/03
    // of 2020 to 2024, and four for Bruno, starting on 01/07 of 2021 to 2024.
    ASSERT_EQ(l.size(), 10u);
    // PRAZO_DE_GOZO is the last day on which 30 days still fit into the year after the period. For
    // 02/03/2020 to 01/03/2021 that year ends on 01/03/2022, and 29 days back is 31/01/2022.
    // Bruno's running period shows 15 days, six months from July to December at 2.5 each, yet its
    // limit, 01/06/2026, is still reckoned on 30 days.
    EXPECT_EQ(l[0], "CODIGO_EMPRESA;NOME_EMPRESA;CODIGO_COLABORADOR;NOME_COLABORADOR;SETOR;FUNCAO;SEQUENCIA;"
                    "PERIODO_INICIAL;PERIODO_FINAL;QTDE_DIAS;PRAZO_DE_GOZO;");
    // SEQUENCIA is the year of the last day to take the vacation, not a counter.
    EXPECT_EQ(l[1], "0000000001;Empresa Um Ltda;0000000001;Ana Souza;;Analista de Sistemas;2022;02/03/2020;01/03/2021;"
                    "30;31/01/2022;");
    // the sector is the allocation in force at the competence (the one entered on 15/12/2024)
    EXPECT_EQ(l[9], "0000000001;Empresa Um Ltda;0000000002;Bruno Lima;Escritorio;Analista de Sistemas;2026;01/07/2024;"
                    "30/06/2025;15;01/06/2026;");
    // The year in SEQUENCIA must keep its four digits. The first ";2022;" stands in Ana's first
    // line.
    std::string errado = b;
    errado.replace(errado.find(";2022;"), 6, ";22;");
    EXPECT_FALSE(VerificaArquivoCSV(layout, errado).empty());

    // Nobody in the schedule: its warning, without a final period, and no file.
    fs::remove_all(Pasta);
    // No employee has this code, so the schedule is empty for both companies.
    Col.SetText("99");
    EXPECT_TRUE(Exp->GeraArquivo202());
    EXPECT_TRUE(Contem(Mensagens(Inc), "Arquivo 202 - Não foram encontrados registros"));
    EXPECT_FALSE(fs::exists(Pasta / "ferias1.csv"));
}

namespace {

// The values of a line by header name.
std::map<std::string, std::string> Campos101(const std::string& prCabecalho, const std::string& prLinha) {
    const auto nomes = ValoresCSV(prCabecalho), valores = ValoresCSV(prLinha);
    std::map<std::string, std::string> r;
    // Stops at the shorter of the two lists. A line with too few values lacks its last names, and
    // at() in the caller then throws. emplace keeps the first of two equal names.
    for (size_t i = 0; i < nomes.size() && i < valores.size(); ++i) r.emplace(nomes[i], valores[i]);
    return r;
}

}  // namespace

// Reads the lines by column name through Campos101, so these expectations do not depend on column
// positions; the layout check covers the form.
TEST_F(RHGestorArquivosTest, CollaboratorFileLinesAllocationsAndFamily) {
    Exp->TipoExp = tteFinanceiro;
    ASSERT_TRUE(Exp->GeraArquivo101()) << (Inc.Count() ? Inc.Item(0).Mensagem : "");
    const auto layout = LeLayoutCSV("rhgestor_101.csvlayout");
    const std::string b1 = LeBytes(Pasta / "colaborador1.csv"), b2 = LeBytes(Pasta / "colaborador2.csv");
    EXPECT_EQ(VerificaArquivoCSV(layout, b1), std::vector<std::string>{});
    EXPECT_EQ(VerificaArquivoCSV(layout, b2), std::vector<std::string>{});
    const auto l1 = Linhas(b1), l2 = Linhas(b2);
    // Ana (no allocation), Bruno (two allocations), the worker.
    ASSERT_EQ(l1.size(), 5u);
    const auto ana = Campos101(l1[0], l1[1]);
    // CTPS joins number, series and state. QT_FILHOS counts three children, without the spouse.
    // The second child's missing CPF leaves an empty place between the bars, so the third CPF
    // still pairs with the third name. Ana's leave of three days does not make her AFASTADO, and
    // her running mandate gives the stability CIPA.
    const std::map<std::string, std::string> esperadoAna = {
        {"CODIGO", "0000000001"},        {"NOME", "Ana Souza"},
        {"CPF", "111.222.333-44"},       {"RG", "1234567"},
        {"TITULO_ELEITOR", ""},          {"CTPS", "12345 001 SC"},
        {"PASSAPORTE", " "},             {"TP_SANGUE", " "},
        {"ADMISSAO", "02/03/2020"},      {"DESLIGAMENTO", ""},
        {"COD_CARGO_ATUAL", "0000000010"}, {"NOME_CARGO_ATUAL", "Analista de Sistemas"},
        {"COD_DPTO_ATUAL", "0000000000"}, {"NOME_DPTO_ATUAL", ""},
        {"SEXO", "F"},                   {"FONE_RESIDENCIAL", "(47)"},
        {"CELULAR", ""},                 {"FONE_COMERCIAL", "(47)"},
        {"QT_FILHOS", "03"},             {"SALARIO_NOMINAL", "000000000350000"},
        {"MINIMO_GARANTIDO", "000000000000000"}, {"COD_EMPRESA", "0000000001"},
        {"NOME_EMPRESA", "Empresa Um Ltda"}, {"NOME_FILHOS", "Filho Um|Filha Dois|Filho Três"},
        {"NAS_FILHOS", "2010|2012|2015"}, {"CPF_FILHOS", "111.111.111-11||333.333.333-33"},
        {"AFASTADO", "NAO"},             {"TIPO_ESTABILIDADE", "CIPA"},
        {"POSSUI_ESTABILIDADE", "SIM"},  {"ADM_TRANSFERENCIA", "NAO"},
        {"FORMATO_TRABALHO", "PRESENCIAL"}, {"REGIME_CONTRATACAO", "CLT"},
        {"OPT_VALE_TRANSPORTE", "NAO"},  {"COTA_APRENDIZ", "NAO"},
    };
    for (const auto& [col, val] : esperadoAna) {
        SCOPED_TRACE(col);
        EXPECT_EQ(ana.at(col), val);
    }
    // Ages depend on the date of reckoning, so their values are left open; two bars show that
    // there are three of them.
    const std::string idades = ana.at("IDA_FILHOS");
    EXPECT_EQ(std::count(idades.begin(), idades.end(), '|'), 2) << idades;

    // Two allocations: two lines alike but for the cost-centre columns.
    const auto b_1 = Campos101(l1[0], l1[2]), b_2 = Campos101(l1[0], l1[3]);
    // Bruno's lines follow the order of his allocations, centre 8 and then centre 7. Code and name
    // are joined so that one comparison covers both.
    EXPECT_EQ(b_1.at("CODIGO"), "0000000002");
    EXPECT_EQ(b_1.at("COD_DPTO_ATUAL") + b_1.at("NOME_SETOR"), "0000000008Fabrica");
    EXPECT_EQ(b_2.at("COD_AREA") + b_2.at("NOME_DEPARTAMENTO"), "0000000007Escritorio");
    // Takes the map by value, so erasing the eight cost-centre columns leaves b_1 and b_2 whole
    // for the checks that follow.
    auto semCC = [](std::map<std::string, std::string> m) {
        for (const char* c : {"COD_DPTO_ATUAL", "NOME_DPTO_ATUAL", "COD_AREA", "NOME_AREA", "COD_DEPARTAMENTO",
                              "NOME_DEPARTAMENTO", "COD_SETOR", "NOME_SETOR"})
            m.erase(c);
        return m;
    };
    EXPECT_EQ(semCC(b_1), semCC(b_2));
    // His leave, open since 01/10/2024, is past the 15 days, unlike Ana's. His stability runs to
    // 01/03/2025 and is named after the leave's description, accents kept.
    EXPECT_EQ(b_1.at("AFASTADO"), "SIM");
    EXPECT_EQ(b_1.at("TIPO_ESTABILIDADE"), "Situação - Licença");

    // The worker, with its service's cost centre and company.
    const auto t = Campos101(l1[0], l1[4]);
    EXPECT_EQ(t.at("CODIGO") + t.at("NOME") + t.at("CPF"), "0000000007Pedro Autonomo123.456.789-00");
    // A worker shows its occupation in the role columns, and its contract is AUTONOMO/PJ where an
    // employee has CLT. FORMATO_TRABALHO, PRESENCIAL for Ana, stays empty.
    EXPECT_EQ(t.at("REGIME_CONTRATACAO") + t.at("COD_CARGO_ATUAL") + t.at("NOME_CARGO"),
              "AUTONOMO/PJ0000252210Contador");
    EXPECT_EQ(t.at("COD_SETOR") + t.at("NOME_SETOR") + t.at("NOME_EMPRESA"), "0000000007EscritorioEmpresa Um Ltda");
    EXPECT_EQ(t.at("FORMATO_TRABALHO"), "");

    // Company 2: Carla terminated on the first day (listed, with reason), Davi admitted after it
    // (listed though the selection is elsewhere), Eva terminated before it (left out).
    ASSERT_EQ(l2.size(), 3u);
    const auto carla = Campos101(l2[0], l2[1]), davi = Campos101(l2[0], l2[2]);
    EXPECT_EQ(carla.at("NOME") + carla.at("DESLIGAMENTO") + carla.at("CODIGO_DESLIGAMENTO") + carla.at("CAUSA_DEMISSAO"),
              "Carla Dias01/12/20240000000002Pedido de demissao");
    EXPECT_EQ(davi.at("NOME"), "Davi Novo");

    // A selection of employee 1 keeps those admitted in the month; "NENHUM" leaves the worker out.
    // Fewer people, the same statements: nothing is asked per employee.
    size_t comandosTodos = 0;
    {
        // The recorder collects the statements run while it is alive, so the block's end closes
        // this count before the second run is measured.
        SQLGravado g;
        ASSERT_TRUE(Exp->GeraArquivo101());
        comandosTodos = g.Textos().size();
    }
    // A ceiling for the run over everyone. The equality further down completes it: with fewer
    // people the count would fall if employees had statements of their own.
    EXPECT_LE(comandosTodos, 8u);
    fs::remove_all(Pasta);
    Col.SetText("1");
    Exp->CodAutTerc = "NENHUM";
    {
        SQLGravado g;
        ASSERT_TRUE(Exp->GeraArquivo101());
        EXPECT_EQ(g.Textos().size(), comandosTodos);
    }
    // Header and Ana: Bruno is not selected, and the worker is filtered out.
    EXPECT_EQ(Linhas(LeBytes(Pasta / "colaborador1.csv")).size(), 2u);
    const auto l2b = Linhas(LeBytes(Pasta / "colaborador2.csv"));
    ASSERT_EQ(l2b.size(), 2u);
    // Davi, admitted on 10/12/2024, stays although employee 1 is selected; Carla, admitted in
    // 2022, drops out.
    EXPECT_EQ(Campos101(l2b[0], l2b[1]).at("NOME"), "Davi Novo");

    // A corrupted copy: a list column with a line break.
    std::string errado = b1;
    // One character replaces another, the bar giving way to a LF, so the break sits inside a value
    // and the length stays the same.
    errado.replace(errado.find("Filho Um|"), 9, "Filho Um\n");
    EXPECT_FALSE(VerificaArquivoCSV(layout, errado).empty());
}

// On a full disk the collaborator file is whole or absent, the earlier one kept, and the run lists
// the full disk.
TEST_F(RHGestorArquivosTest, CollaboratorFileWholeOrAbsent) {
    Exp->TipoExp = tteFinanceiro;
    // Receives the reason when the check cannot be carried out here. It is read before the result,
    // which means nothing in that case.
    std::string pulado;
    // The helper names the folder and calls back. The function points the export there, runs it
    // and answers with an empty text on success or with the messages on failure. Clearing Inc
    // first keeps one attempt's messages out of the next.
    const std::string inteiro = ConfereArquivoInteiro(
        {"RHGestor 101", "colaborador1.csv",
         [&](const std::string& prPasta) {
             Exp->DestinoArq = prPasta;
             Inc.Clear();
             if (Exp->GeraArquivo()) return std::string();
             std::string falha;
             for (int i = 0; i < Inc.Count(); ++i) falha += Inc.Item(i).Mensagem + "\n";
             return falha;
         }},
        &pulado);
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    EXPECT_EQ(VerificaArquivoCSV(LeLayoutCSV("rhgestor_101.csvlayout"), inteiro), std::vector<std::string>{});
    // The same five lines as in a normal run: header, Ana, Bruno twice and the worker.
    EXPECT_EQ(Linhas(inteiro).size(), 5u);
}

TEST_F(RHGestorArquivosTest, StabilityAndAllocationProcedures) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(202412);
    // The conditions travel as text inside the call. The competence is given both as 202412 and as
    // its first and last day, written month first.
    EXPECT_EQ(Exp->GetSqlArquivo101Estab(testabCipa),
              " SELECT * FROM SP_ESTABILIDADE_COL(1, 'BDCODEMP in (1, 2)', '', 202412, 1, '12-01-2024', '12-31-2024', "
              "'', '', '', '')");
    struct Caso {
        TTipoEstab Tipo;
        std::vector<int> Colaboradores;
    };
    // testabSituacao finds Bruno by the stability date 01/03/2025, testabCipa finds Ana by a
    // mandate begun on 01/01/2024 without an end, and testabFerias finds nobody in these rows.
    // Comparing vectors also fails on a repeated employee.
    for (const Caso& c : {Caso{testabSituacao, {2}}, Caso{testabCipa, {1}}, Caso{testabFerias, {}}}) {
        SCOPED_TRACE(int(c.Tipo));
        q->CommandText(Exp->GetSqlArquivo101Estab(c.Tipo), 0);
        std::vector<int> cols;
        for (q->First(); !q->Eof(); q->Next()) cols.push_back(q->FN("BDCODCOL").AsInteger());
        EXPECT_EQ(cols, c.Colaboradores);
    }
    // A condition that is not one of ours is refused by the procedure.
    EXPECT_ANY_THROW(q->CommandText("select * from SP_ESTABILIDADE_COL(0, 'BDCODEMP = 1; delete from TEMPRESAS', '', "
                                    "202412, 1, '2024-12-01', '2024-12-31', '', '', '', '')",
                                    0));
    q->CommandText(Exp->GetSqlTomadores101(), 0);
    std::vector<std::string> alocacoes;
    for (q->First(); !q->Eof(); q->Next())
        alocacoes.push_back(q->FN("BDCODCOL").AsString() + "/" + q->FN("BDORDEM").AsString() + "/" +
                            q->FN("BDCODTPCC").AsString());
    // Each text is employee, order and centre. Employees without an allocation do not appear, so
    // Bruno's two are the whole result.
    EXPECT_EQ(alocacoes, (std::vector<std::string>{"2/1/8", "2/2/7"}));
}
