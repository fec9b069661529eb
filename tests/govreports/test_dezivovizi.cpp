// The DezivovIzi termination XML: one full document byte for byte, the presence, fill and number
// rules case by case, every saved file read back by xmllint (and the full ones validated against a
// schema written from the document's tree), the errors of a misordered call, and the accumulator.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "framework/SysUtils.h"
#include "govreports/dezivovizi/uUtilDezivovIzi.h"
#include "support/ArquivoTemporario.h"
#include "support/BuildPaths.h"
#include "support/GravacaoInteira.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The fixtures sit beside the scripts directory, so the path climbs one level from
// ONDREL_SCRIPTS_DIR and goes down into tests/govreports. The trailing slash lets callers append a
// bare file name.
std::string DirTestes() { return std::string(ONDREL_SCRIPTS_DIR) + "/../tests/govreports/"; }

// Binary mode keeps CR LF pairs and single-byte accented letters as they are on disk, which the
// byte comparisons depend on. A file that cannot be opened gives an empty string, so the caller's
// comparison fails instead of an exception being thrown.
std::string LeArquivo(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The search resumes one character after each hit, so overlapping matches count too: "aa" is found
// twice in "aaa". The fragments counted in these tests cannot overlap themselves.
int Conta(const std::string& prTexto, const std::string& prTrecho) {
    int n = 0;
    for (size_t p = prTexto.find(prTrecho); p != std::string::npos; p = prTexto.find(prTrecho, p + 1)) ++n;
    return n;
}

// Saves the document and has xmllint read it (against the schema when asked): its exit status.
int SalvaEVerifica(TTRCT& prDoc, const std::string& prNome, bool prSchema) {
    // ArquivoTemporario must give the same path for the same name during a run: the full-document
    // test asks for "ondrel_trct" again to read back what was saved here.
    const std::filesystem::path dir = ondrel::test::ArquivoTemporario("ondrel_trct");
    std::filesystem::create_directories(dir);
    const std::string arq = (dir / (prNome + ".xml")).string();
    prDoc.SalvarArquivo(arq);
    // With --noout xmllint prints only its complaints, and --nonet keeps it from fetching anything
    // over the network, so the result depends on the local files alone.
    std::string cmd = "xmllint --noout --nonet ";
    if (prSchema) cmd += "--schema '" + DirTestes() + "trct.xsd' ";
    // std::system returns the shell's wait status, so only a comparison with 0 is meaningful. A
    // missing xmllint also gives a nonzero value and fails the test, rather than passing
    // unnoticed.
    return std::system((cmd + "'" + arq + "' 2>&1").c_str());
}

// Starts a document under known conditions. The host variable is removed first because it changes
// the namespace, and a value left in the environment would break the comparison with the stored
// reference. Calling this again on the same object begins a new document.
void Novo(TTRCT& prDoc) {
    ::unsetenv("ONDREL_DEZIVOVIZI_HOST");
    // The version becomes the end of the namespace: "1.0" gives homolog-net_1.0.
    prDoc.SetVersao("1.0");
    prDoc.NovoArquivo("Empregador");
}

void Empregador(TTRCT& t) { t.AddEmpregador("1", "", "Padaria Central", "12345678000190", "", "", "", "1091101"); }
// The smallest employee the tests need. A contract or an employee address can only be added after
// it, so the cases below call it before Contrato.
void Empregado(TTRCT& t, const std::string& prNome = "Ana Lima") {
    t.AddEmpregado("12345678901", "12345678909", prNome, "10/10/1990", "Maria Lima");
}
// Only the category and the income tax dependants vary, since their fill rules are tested: "1" is
// written as 01, an empty category as 00 and empty dependants as 0. An employee must already
// exist, otherwise AddContrato raises.
void Contrato(TTRCT& t, const std::string& prCategoria = "1", const std::string& prDepIR = "") {
    t.AddContrato("521110", "", "", "01/05", "01/03/2020", "44", "01/12/2023", "31/12/2023", "SJ2", "1", "", "", Currency(0),
                  Currency(0), prCategoria, prDepIR, "", "", "", "1", "05/01/2024");
}

// Every operation once (the repeated ones twice).
void Completo(TTRCT& t, const std::string& prNome) {
    Novo(t);
    // The ampersand in the company name brings XML escaping into the byte comparison.
    t.AddEmpregador("1", "", "Padaria & Confeitaria Central", "12345678000190", "", "123.45-6", "", "1091101");
    // Has to precede AddFormaCalculo, which raises naming DadosIniciais when the group does not
    // exist.
    t.AddDadosIniciais(1, 44);
    t.AddFormaCalculo(30, 2, 1, 12, 12, 1, 0, 0, 0, 1, 2, 3);
    t.AddEnderecoEmpregador("01001-000", "RUA DAS FLORES", "100", "", "CENTRO", "São Paulo", "SP");
    Empregado(t, prNome);
    t.AddEmpregadoCTPS("123.456", "001", "SP");
    t.AddEnderecoEmpregado("1234-5", "RUA B", "0", "0", "VILA NOVA", "Santo André", "SP");
    t.AddContrato("521110", "12345678000190", "123456", "01/05", "01/03/2020", "44", "01/12/2023", "31/12/2023", "SJ2",
                  "1", "", "", Currency(30), Currency(0), "1", "2", "", "", "", "1", "05/01/2024");
    t.AddPeriodoAquisitivo("01/03/2022", "28/02/2023", "1", "");
    t.AddPeriodoAquisitivo("01/03/2023", "29/02/2024", "", "3");
    // Status 1 writes no VLpago element while status 3 does, so with these two records the
    // reference holds both forms. AddFaltaInjustificada further down needs a 13th-salary record to
    // be there already.
    t.AddDecimoTerceiro(2022, 1, Currency(0));
    t.AddDecimoTerceiro(2023, 3, Currency(1500.5));
    t.AddFaltaInjustificada(202311, 2);
    t.AddMovimentacao("I1", "31/12/2023");
    t.AddDesconto(100, 0, 2, 12.5, 0, 0, 0, 0, 10.5, 0, 0, 2.891, -10);
    t.AddOutro(5, 20, "11");
    t.AddNRQuantidadeDsr(4);
    t.AddVLSalarioLiquidoMesAnteriorRescisao(2345.678);
    // The payroll part is a chain: AddSalarios opens the container, AddSalario adds a month to it
    // and the rubric calls write into that month. Skipping a link raises an error naming the
    // missing group.
    t.AddSalarios();
    t.AddSalario(202311, 1, 1);
    t.AddRubrica(C_RUBRICA_SALARIO, 3000, "", 0, 0, 0, 220);
    t.AddRubrica(C_RUBRICA_COMISSAO, 450.1, "7", 4500, 0, 10, 0);
    // An external rubric of value 0 is left out, so of these two calls with code 9 only the one of
    // 80 reaches the document.
    t.AddRubricaExterna(9, 0, "11", "1");
    t.AddRubricaExterna(9, 80, "11", "1");
    t.NewSalario();
    t.AddSalario(202312, 1, 1);
    t.AddRubrica(C_RUBRICA_MULTAART476CLT, 1, "", 0, 0, 0, 0);
    t.AddCodigo(1, 4, "Sem justa causa");
}

}  // namespace

TEST(DezivovIziXml, FullDocumentByteForByte) {
    TTRCT t;
    Completo(t, "Ana Lima");
    // GetXML returns the document in its final encoding, so the reference file must stay in
    // ISO-8859-1 with CR LF line ends. An editor or a version control setting that converts either
    // one breaks this comparison.
    EXPECT_EQ(t.GetXML(), LeArquivo(DirTestes() + "trct_completo.xml"));
    // Also writes the completo.xml read on the next line, so it has to run first.
    EXPECT_EQ(SalvaEVerifica(t, "completo", true), 0);
    const std::string salvo = LeArquivo(ondrel::test::ArquivoTemporario("ondrel_trct") + "/completo.xml");
    EXPECT_EQ(salvo, t.GetXML());
    // An empty default namespace on a child would take that element out of the document's
    // namespace, which happens when a node is created without the namespace of its parent.
    EXPECT_EQ(Conta(salvo, "xmlns=\"\""), 0);
    // A UTF-8 byte order mark would contradict the ISO-8859-1 declaration.
    EXPECT_NE(salvo.substr(0, 3), "\xEF\xBB\xBF");
    // rfind with position 0 can match only at the very start, so this is a prefix test.
    EXPECT_EQ(salvo.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", 0), 0u);
    // Every line ends in CR LF.
    EXPECT_EQ(Conta(salvo, "\n"), Conta(salvo, "\r\n"));
}

// On a full disk the ministry's file is whole or absent, the earlier one kept, the failure named.
TEST(DezivovIziXml, SavedWholeOrNotAtAll) {
    TTRCT t;
    Completo(t, "Ana Lima");
    std::string pulado;
    // The helper receives a label, the file name and a callback that saves into a folder it
    // chooses. The callback reports through its return value: the exception's message when saving
    // fails, an empty string when it succeeds.
    const std::string inteiro = ConfereArquivoInteiro(
        {"TRCT", "trct.xml",
         [&](const std::string& prPasta) {
             try {
                 t.SalvarArquivo(prPasta + "/trct.xml");
             } catch (const Exception& e) {
                 return e.Message;
             }
             return std::string();
         }},
        &pulado);
    // Must come before the comparison: when the check could not be carried out, pulado holds the
    // reason and there is no saved text to compare.
    if (!pulado.empty()) GTEST_SKIP() << pulado;
    EXPECT_EQ(inteiro, t.GetXML());
}

TEST(DezivovIziXml, NamesOutsideAsciiInIso88591AndCharacterReferences) {
    TTRCT t;
    Completo(t, "João Conceição € <Ltda>");
    const std::string x = t.GetXML();
    // Letters found in ISO-8859-1 take one byte each, such as E3 for ã and E7 for ç. The euro sign
    // is U+20AC, outside that set, so it becomes a decimal character reference: 0x20AC is 8364.
    EXPECT_NE(x.find("<NOEmpregado>Jo\xE3o Concei\xE7\xE3o &#8364; &lt;Ltda&gt;</NOEmpregado>"), std::string::npos);
    // The search starts at the employee's name because the XML declaration itself contains
    // question marks. A hit after it would mean that a character had been replaced during
    // conversion.
    EXPECT_EQ(x.find('?', x.find("<NOEmpregado>")), std::string::npos);
    EXPECT_EQ(SalvaEVerifica(t, "nomes", true), 0);
    // The namespace's host is a setting.
    ::setenv("ONDREL_DEZIVOVIZI_HOST", "https://exemplo.gov.br/", 1);
    // The document was opened before the variable was set, so the setting is read when the
    // namespace is asked for. The slash ending the host is not doubled.
    EXPECT_EQ(t.GetNamespace(), "https://exemplo.gov.br/homolog-net_1.0");
    ::unsetenv("ONDREL_DEZIVOVIZI_HOST");
    EXPECT_NE(t.GetXML().find("<Empregador xmlns=\"http://www.mte.gov.br/homolog-net_1.0\" "
                              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"),
              std::string::npos);
}

TEST(DezivovIziXml, RulesCaseByCase) {
    // Each case runs its calls on a fresh document and then searches the text. Fragments cut
    // short, such as "<Cnae" or "0.00<", match whatever follows, so an absent element is caught
    // with or without content.
    struct Caso {
        const char* Nome;
        std::function<void(TTRCT&)> Chamadas;
        std::vector<std::string> Presentes;
        std::vector<std::string> Ausentes;
    };
    // Codes are filled with zeros on the left to a fixed width: 14 digits for NRCnpjCei ("123"
    // gains eleven zeros), 15 for the union code, 7 for Cnae and 8 for NRCep. Punctuation of a
    // union code is dropped when it has to be filled, but kept when it already has fifteen digits.
    const Caso casos[] = {
        {"short CNPJ/CEI filled, empty special CNPJ left out",
         [](TTRCT& t) { t.AddEmpregador("1", "", "X", "123", "", "", "", ""); },
         {"<NRCnpjCei>00000000000123</NRCnpjCei>"}, {"<NRCnpjEspCees", "<Cnae"}},
        {"empty CNPJ/CEI is fourteen zeros", [](TTRCT& t) { t.AddEmpregador("1", "", "X", "", "", "", "", ""); },
         {"<NRCnpjCei>00000000000000</NRCnpjCei>"}, {}},
        {"union code of six digits with punctuation",
         [](TTRCT& t) { t.AddEmpregador("1", "", "X", "1", "", "123.45-6", "", "620150"); },
         {"<NRCodigoSindicalEspCees>000000000123456</NRCodigoSindicalEspCees>", "<Cnae>0620150</Cnae>"}, {}},
        {"union code of fifteen digits keeps its punctuation",
         [](TTRCT& t) { t.AddEmpregador("1", "", "X", "1", "", "123.456.789-012345", "", "6201501"); },
         {"<NRCodigoSindicalEspCees>123.456.789-012345</NRCodigoSindicalEspCees>", "<Cnae>6201501</Cnae>"}, {}},
        {"company name 0 is left out", [](TTRCT& t) { t.AddEmpregador("1", "", "0", "1", "", "", "", ""); }, {},
         {"<NORazaoSocial"}},
        {"empty postal codes",
         [](TTRCT& t) {
             t.AddEnderecoEmpregador("", "R", "1", "0", "B", "M", "SP");
             Empregado(t);
             t.AddEnderecoEmpregado("", "R", "1", "", "B", "M", "SP");
         },
         {"<NRCep>00000000</NRCep>", "<DSComplemento>0</DSComplemento>"}, {"<NRCep></NRCep>"}},
        {"five-digit postal code with a dash",
         [](TTRCT& t) {
             // Both addresses give the same postal code, so the expected fragments tell them apart
             // by the indentation of the next line: four spaces for the employer, six for the
             // employee, who is nested one level deeper.
             t.AddEnderecoEmpregador("12345-", "R", "1", "", "B", "M", "SP");
             Empregado(t);
             t.AddEnderecoEmpregado("12345-", "R", "1", "", "B", "M", "SP");
         },
         {"<NRCep>00012345</NRCep>\r\n    <EDLogradouro>", "<NRCep>00012345</NRCep>\r\n      <EDLogradouro>"}, {}},
        {"empty mother's name written empty", [](TTRCT& t) { t.AddEmpregado("1", "2", "N", "01/01/1990", ""); },
         {"<NOMae/>"}, {}},
        {"category 1 and dependants empty", [](TTRCT& t) { Empregado(t); Contrato(t, "1", ""); },
         {"<TPCategoriaTrabalhador>01</TPCategoriaTrabalhador>", "<NRDependentesIR>0</NRDependentesIR>",
          "<NRDependentesSalarioFamilia>0</NRDependentesSalarioFamilia>"},
         {}},
        {"empty category is two zeros, dependants 2", [](TTRCT& t) { Empregado(t); Contrato(t, "", "2"); },
         {"<TPCategoriaTrabalhador>00</TPCategoriaTrabalhador>", "<NRDependentesIR>2</NRDependentesIR>"}, {}},
        {"decimals and no indemnity",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             // The first, second, fourth and fifth amounts appear as the four expected elements. A
             // 0 is normally written as 0.00, but the ninth amount, the indemnity, is left out
             // altogether when it is 0.
             t.AddDesconto(1500.5, 0, 0, 2.891, -10, 0, 0, 0, 0, 0, 0, 0, 0);
         },
         {"<VLAdiantamentoSalarial>1500.50</VLAdiantamentoSalarial>", "<VLAdiantamento13Salario>0.00<",
          "<VLValeTransporte>2.89<", "<VLValeAlimentacao>-10.00<"},
         {"<VLIndenizacao"}},
        {"indemnity after the union contribution",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             t.AddDesconto(0, 0, 0, 0, 0, 0, 0, 0, 10.5, 0, 0, 0, 0);
         },
         {"<VLContribuicaoSindicalLaboral>0.00</VLContribuicaoSindicalLaboral>\r\n          <VLIndenizacao>10.50<"}, {}},
        {"rubric types in three digits, external rubric of 0 left out",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             t.AddSalarios();
             t.AddSalario(202312, 1, 1);
             t.AddRubrica(7, 1, "", 0, 0, 0, 0);
             t.AddRubrica(36, 1, "", 0, 0, 0, 0);
             t.AddRubricaExterna(1, 0, "", "");
         },
         {"<CDTipoRubrica>007</CDTipoRubrica>", "<CDTipoRubrica>036</CDTipoRubrica>"}, {"RubricasExternas"}},
        {"13th salary paid 3 and 1",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             t.AddDecimoTerceiro(2023, 3, Currency(150));
             t.AddDecimoTerceiro(2024, 1, Currency(150));
             t.AddFaltaInjustificada(202401, 2);
         },
         {"<VLpago>150.00</VLpago>",
          "<NRAno>2024</NRAno>\r\n            <STPago>1</STPago>\r\n            <FaltasInjustificadas>"},
         {"<STPago>1</STPago>\r\n            <VLpago>"}},
        {"calculation form without 13th-salary kind, notice quantity 3",
         [](TTRCT& t) {
             t.AddDadosIniciais(1, 44);
             // The fourth and fifth arguments differ, 12 and 6, so exchanging the two elements
             // they fill would be noticed.
             t.AddFormaCalculo(30, 1, 1, 12, 6, 1, 0, 0, 0, 1, 3, 3);
         },
         {"<NRDecimoTerceiroUltimosMesesQuantidade>12<", "<NRDecimoTerceiroUltimosMesesMaiores>6<"},
         {"<TPDecimoTerceiro>", "<NRAvisoPrevioUltimosMeses"}},
        {"two acquisition periods in one vacation group",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             // Both periods must share one Ferias element, which the count after the table checks.
             // A 0 is kept in NRFaltas but suppresses TPQuitacaoFerias.
             t.AddPeriodoAquisitivo("a", "b", "0", "");
             t.AddPeriodoAquisitivo("c", "d", "1", "0");
         },
         {"<NRFaltas>0</NRFaltas>"}, {"<TPQuitacaoFerias>0<"}},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TTRCT t;
        Novo(t);
        c.Chamadas(t);
        const std::string x = t.GetXML();
        for (const auto& p : c.Presentes) EXPECT_NE(x.find(p), std::string::npos) << p << "\n" << x;
        for (const auto& a : c.Ausentes) EXPECT_EQ(x.find(a), std::string::npos) << a << "\n" << x;
        EXPECT_EQ(Conta(x, "<Ferias>"), Conta(x, "</Ferias>"));
        // At most one rather than exactly one, because most cases add no vacation.
        EXPECT_LE(Conta(x, "<Ferias>"), 1);
        // Checked only for being well formed: these documents hold just the groups of their case,
        // so the schema for the full document is not applied. The counter gives each case its own
        // file.
        EXPECT_EQ(SalvaEVerifica(t, "caso" + std::to_string(++n), false), 0);
    }
}

TEST(DezivovIziXml, MisorderedCallsRaiseNamingTheGroup) {
    // Grupo is the text the error must contain: the missing parent group for a call made too
    // early, or the method's own name for a call allowed once per document.
    struct Caso {
        const char* Nome;
        std::function<void(TTRCT&)> Chamadas;
        const char* Grupo;
    };
    const Caso casos[] = {
        {"calculation form without initial data", [](TTRCT& t) { t.AddFormaCalculo(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); },
         "DadosIniciais"},
        {"work card without employee", [](TTRCT& t) { t.AddEmpregadoCTPS("1", "1", "SP"); }, "Empregado"},
        {"contract without employee", [](TTRCT& t) { Contrato(t); }, "Empregado"},
        {"vacation without contract", [](TTRCT& t) { t.AddPeriodoAquisitivo("", "", "", ""); }, "Contrato"},
        {"absence without 13th salary",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             t.AddFaltaInjustificada(202301, 1);
         },
         "DecimoTerceiro"},
        {"other deduction of code 0 without its group",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             // Code 0 is refused here because there is no Outros group yet, while Completo adds
             // code 5 after AddDesconto without trouble.
             t.AddOutro(0, 1, "");
         },
         "Outros"},
        {"salary without salaries",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             t.AddSalario(202301, 1, 1);
         },
         "Salarios"},
        {"rubric without salary",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             t.AddRubrica(1, 1, "", 0, 0, 0, 0);
         },
         "Salario"},
        {"second employer", [](TTRCT& t) { Empregador(t); Empregador(t); }, "AddEmpregador"},
        {"second employee address",
         [](TTRCT& t) {
             Empregado(t);
             t.AddEnderecoEmpregado("1", "", "", "", "", "", "");
             t.AddEnderecoEmpregado("1", "", "", "", "", "", "");
         },
         "AddEnderecoEmpregado"},
        {"second deduction group",
         [](TTRCT& t) {
             Empregado(t);
             Contrato(t);
             t.AddDesconto(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
             t.AddDesconto(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
         },
         "AddDesconto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nome);
        TTRCT t;
        Novo(t);
        try {
            c.Chamadas(t);
            // Reached only if every call of the case went through. ADD_FAILURE records the failure
            // and the loop goes on to the next case.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message.find(c.Grupo), std::string::npos) << e.Message;
        }
    }
    TTRCT semDocumento;
    // Without NovoArquivo there is no root to hang anything on, so even the first group raises.
    // The line after it refuses a root name starting with a digit, which XML does not allow.
    EXPECT_THROW(Empregador(semDocumento), Exception);
    EXPECT_THROW(semDocumento.NovoArquivo("1abc"), Exception);
}

TEST(DezivovIziXml, ANewDocumentForgetsTheFinancialGroupAndTheOnceOnlyCalls) {
    TTRCT t;
    Novo(t);
    Empregado(t);
    Contrato(t);
    t.AddNRQuantidadeDsr(4);
    // A single value is enough to create the financial group. The check shows there is something
    // to forget before the document is started again.
    ASSERT_NE(t.Financeiro(), nullptr);
    Novo(t);
    EXPECT_EQ(t.Financeiro(), nullptr);
    Empregado(t);   // once per document, so allowed again in the new one
    Contrato(t);
    t.AddSalarios();
    t.AddSalario(202401, 1, 1);
    const std::string x = t.GetXML();
    // AddSalarios has to create a new financial group in the second document. Reusing the
    // remembered one would lose the salaries or bring back the quantity 4 of the first document.
    EXPECT_EQ(Conta(x, "<Financeiro>"), 1);
    EXPECT_EQ(Conta(x, "<NRQuantidadeDsr>"), 0);
    // The five-argument absence does nothing.
    t.AddFaltaInjustificada(2023, 3, 202301, 2, "10");
    EXPECT_EQ(t.GetXML(), x);
}

TEST(DezivovIziXml, AccumulatorSumsPerCode) {
    TListaAuxiliarHN l;
    // Two calls with code 7 share one entry. Value, quantity and base are added (10 + 5, 1 + 2,
    // 100 + 50), while the percentage stays at the 5 of the first call and ignores the 9.
    // Deductions go to a list of their own, so the same code there does not touch these totals.
    l.AddValorRub(7, Currency(10), Currency(1), Currency(5), Currency(100));
    l.AddValorRub(7, Currency(5), Currency(2), Currency(9), Currency(50));
    l.AddValorDesc(7, Currency(3), Currency(0), Currency(0), Currency(0));
    // Fatal on purpose of the next line, which reads element 0 and would be out of range on an
    // empty list.
    ASSERT_EQ(l.FListaValorRubricas().size(), 1u);
    const TValorRubrica& v = *l.FListaValorRubricas()[0].second;
    EXPECT_EQ(l.FListaValorRubricas()[0].first, "7");
    EXPECT_EQ(v.wValor, Currency(15));
    EXPECT_EQ(v.wQtd, Currency(3));
    EXPECT_EQ(v.wPerc, Currency(5));
    EXPECT_EQ(v.wBaseCalc, Currency(150));
    EXPECT_EQ(l.FListaValorDescontos()[0].second->wValor, Currency(3));
    // A repeated code behaves differently here than for rubrics: description and incidence stay
    // those of the first call, but the value is replaced by the last one, giving 20 and not 30.
    l.AddOutosDesc(2, "Primeira", "11", "B1", Currency(10));
    l.AddOutosDesc(2, "Segunda", "12", "B2", Currency(20));
    l.AddRubExterna(3, "Externa", "11", "B", Currency(1));
    ASSERT_EQ(l.FListaOutrosDesc().size(), 1u);
    EXPECT_EQ(l.FListaOutrosDesc()[0].second->wDescricao, "Primeira");
    EXPECT_EQ(l.FListaOutrosDesc()[0].second->wIncidencia, "11");
    EXPECT_EQ(l.FListaOutrosDesc()[0].second->wValor, Currency(20));
    EXPECT_EQ(l.FListaRubricasExternas().size(), 1u);
}

TEST(DezivovIziXml, FormatsOfNumbers) {
    const std::pair<double, const char*> casos[] = {{1500.5, "1500.50"}, {0, "0.00"}, {2.891, "2.89"},
                                                    {-10, "-10.00"},     {1234567.125, "1234567.13"}};
    // Two places, a point and no thousands separator. A half rounds up: 1234567.125 becomes
    // 1234567.13, where rounding to the even digit would give .12.
    for (const auto& [v, s] : casos) EXPECT_EQ(TTRCT::fFormatFloat2(Currency(v)), s) << v;
    EXPECT_EQ(TTRCT::fIntToStrDefalt(0), "0");
    EXPECT_EQ(TTRCT::fIntToStrDefalt(-3), "-3");
}
