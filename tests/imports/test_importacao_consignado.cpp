// Payroll loans: the JSON reader (nested and flat groups, dates and competences, amounts), the
// spreadsheet reader (CSV and a workbook, its exact header), the padding, the web query against a
// local HTTPS server that requires the client certificate (4xx bodies, proxy), the answers that
// never leave the machine, and the listing query run on the real schema.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <tuple>

#include "framework/Classes.h"
#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "imports/uImportacaoConsignado.h"
#include "support/ArquivoTemporario.h"
#include "support/PlanilhaXLSX.h"
#include "support/Roteiro.h"
#include "support/ServidorHTTPLocal.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string TmpCons(const std::string& n) { return ondrel::test::ArquivoTemporario(n); }

// The values mix the accepted spellings on purpose: dates with and without slashes, competences as
// mm/yyyy and yyyymm, amounts as text and as numbers. The cpf has nine digits and the employer
// number seven, so the padding shows in the result. Other tests replace pieces of this text by
// exact match, so its spacing matters too.
const char* const kElementoAninhado =
    R"({"ifConcessora": {"codigo": 341, "descricao": "Banco X"}, "contrato": "C-1", "cpf": "123456789",
        "matricula": "M1", "inscricaoEmpregador": {"codigo": 1, "descricao": "CNPJ"},
        "numeroInscricaoEmpregador": "1234567", "nomeTrabalhador": "Ana", "nomeEmpregador": "Empresa",
        "dataInicioContrato": "05032024", "dataFimContrato": "05/03/2026", "competenciaInicioDesconto": "04/2024",
        "competenciaFimDesconto": "202603", "totalParcelas": "24", "valorParcela": "1.234,56",
        "valorEmprestimo": 29629.44, "valorLiberado": "25000.5", "qtdPagamentos": "2", "qtdEscrituracoes": "3",
        "categoriaTrabalhador": {"codigo": 101, "descricao": "Empregado"}, "competencia": "03/2024",
        "inscricaoEstabelecimento": {"codigo": 1, "descricao": "CNPJ"}, "numeroInscricaoEstabelecimento": null,
        "dataAdmissao": ""})";

// The same record with most spellings swapped, so that both layouts must end in equal fields. Here
// the establishment number and the admission date are absent, where the nested element has null
// and a blank text.
const char* const kElementoPlano =
    R"({"ifConcessora.codigo": 341, "ifConcessora.descricao": "Banco X", "contrato": "C-1", "cpf": "123456789",
        "matricula": "M1", "inscricaoEmpregador.codigo": 1, "inscricaoEmpregador.descricao": "CNPJ",
        "numeroInscricaoEmpregador": "1234567", "nomeTrabalhador": "Ana", "nomeEmpregador": "Empresa",
        "dataInicioContrato": "05/03/2024", "dataFimContrato": "05032026", "competenciaInicioDesconto": "202404",
        "competenciaFimDesconto": "03/2026", "totalParcelas": 24, "valorParcela": "1234,56",
        "valorEmprestimo": "29.629,44", "valorLiberado": 25000.5, "qtdPagamentos": "2", "qtdEscrituracoes": "3",
        "categoriaTrabalhador.codigo": "101", "categoriaTrabalhador.descricao": "Empregado", "competencia": "202403",
        "inscricaoEstabelecimento.codigo": 1, "inscricaoEstabelecimento.descricao": "CNPJ"})";

struct ListaRegistros {
    TStringList Informacoes{true};   // the caller owns the records
    TStringList Mensagens;
    // The result of the cast is dereferenced at once, so the index must hold a TRecDadosArquivo;
    // check Count before calling it.
    TRecDadosArquivo& R(int i) { return *dynamic_cast<TRecDadosArquivo*>(Informacoes.Objects(i)); }
};

// Goes through the same entry point as the web query, with the web flag off and the certificate,
// number, competence and proxy left empty. JSON and CSV calls differ only in the path's extension
// and the content.
bool LeArquivo(ListaRegistros& l, const std::string& p, const std::string& conteudo) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the reader opens the file. Binary mode keeps the line ends as the test wrote them.
    std::ofstream(p, std::ios::binary) << conteudo;
    std::string resposta;
    return ConverteLayouteConsignado(resposta, p, &l.Informacoes, &l.Mensagens, false, nullptr, "", 0, nullptr);
}

// Shared by the JSON, CSV, workbook and web tests, so a change to a sample value must be made in
// every source. Expected values are the normalised ones: the cpf 123456789 gains two zeros to
// reach 11 digits, 1234567 becomes 01234567, and 04/2024 becomes the integer 202404.
void ConfereRegistro(TRecDadosArquivo& r) {
    EXPECT_EQ(r.BancoCodigo, 341);
    EXPECT_EQ(r.BancoDescricao, "Banco X");
    EXPECT_EQ(r.CPF, "00123456789");
    EXPECT_EQ(r.EmpregadorInscricao, "01234567");
    EXPECT_EQ(DateToStr(r.DataInicio), "05/03/2024");
    EXPECT_EQ(DateToStr(r.DataFim), "05/03/2026");
    EXPECT_EQ(r.CompetenciaInicio, 202404);
    EXPECT_EQ(r.CompetenciaFim, 202603);
    EXPECT_EQ(r.Competencia, 202403);
    EXPECT_EQ(r.TotalParcelas, 24);
    EXPECT_EQ(r.ValorParcela, Currency(1234.56));
    EXPECT_EQ(r.ValorEmprestimo, Currency(29629.44));
    EXPECT_EQ(r.ValorLiberado, Currency(25000.5));
    EXPECT_EQ(r.CategoriaTrabalhadorCodigo, 101);
    EXPECT_EQ(r.CategoriaTrabalhadorDescricao, "Empregado");
}

// Runs with the program folder (where the throttling marker lives) set to a fresh folder.
class PastaPrograma {
public:
    // Clearing the folder first matters because a marker left by an interrupted run would make the
    // query answer 429 without sending anything.
    PastaPrograma() : FPasta(TmpCons("ondrel_prog_cons")) {
        std::filesystem::remove_all(FPasta);
        std::filesystem::create_directories(FPasta);
        setenv("ONDREL_PROGRAM_DIR", FPasta.c_str(), 1);
    }
    ~PastaPrograma() {
        // The variable is removed, not put back to an earlier value, so only one instance should
        // be alive at a time.
        unsetenv("ONDREL_PROGRAM_DIR");
        std::filesystem::remove_all(FPasta);
    }
    const std::string& Pasta() const { return FPasta; }

private:
    std::string FPasta;
};

// Builds the in-memory form of a certificate: reads the PKCS#12 file whole, encodes it in Base64
// and pairs it with the password given. The password is not checked here, which lets a test pass a
// wrong one and see the query fail.
std::unique_ptr<TObjCertificado> CertificadoDe(const std::string& prP12, const std::string& prSenha) {
    std::ifstream f(prP12, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    static const char* t = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    unsigned acc = 0;
    int bits = 0;
    for (unsigned char c : bytes) {
        // Bits already written shift up and finally fall off the unsigned value; only the lowest
        // ones, counted by bits, are still pending, and the mask with 63 drops the rest.
        acc = (acc << 8) | c;
        bits += 8;
        while (bits >= 6) b64 += t[(acc >> (bits -= 6)) & 63];
    }
    // One or two bytes left over give an incomplete group, filled with zero bits on the right. For
    // the single byte 77 the loop writes index 19 (T) and leaves two bits, 01; shifted by four
    // they give 16 (Q), and the padding completes TQ==.
    if (bits) b64 += t[(acc << (6 - bits)) & 63];
    while (b64.size() % 4) b64 += '=';
    auto c = std::make_unique<TObjCertificado>();
    c->PFXBase64 = b64;
    c->Senha = prSenha;
    return c;
}

// Has its own suite name because googletest does not accept TEST and TEST_F in one suite. The
// Consignado tests therefore run without the database fixture.
class ConsignadoTest : public DbTest {};

}  // namespace

TEST(Consignado, NestedAndFlatJSONGiveTheSameRecord) {
    for (const char* el : {kElementoAninhado, kElementoPlano}) {
        SCOPED_TRACE(el);
        ListaRegistros l;
        // The reader expects an array at the top level, so the single element is wrapped in
        // brackets.
        ASSERT_TRUE(LeArquivo(l, TmpCons("ondrel_cons.json"), std::string("[") + el + "]"));
        ASSERT_EQ(l.Informacoes.Count(), 1);
        EXPECT_EQ(l.Informacoes[0], "1234567;1") << "the employer number (as read) when the establishment's is empty";
        ConfereRegistro(l.R(0));
        EXPECT_EQ(l.R(0).DataAdmissao.Val, 0) << "blank or absent";
        EXPECT_TRUE(l.R(0).Json);
    }
    // an empty array: no record and true; an "erros" object: its messages and false
    ListaRegistros l;
    EXPECT_TRUE(LeJSONConsignado("[]", &l.Informacoes, &l.Mensagens));
    // The second error has no codigo and still gives its mensagem, so the code is not required.
    EXPECT_FALSE(LeJSONConsignado(R"({"erros": [{"codigo": "1", "mensagem": "Sem dados"}, {"mensagem": "Outro"}]})",
                                  &l.Informacoes, &l.Mensagens));
    EXPECT_EQ(l.Mensagens.ToStringArray(), (std::vector<std::string>{"Sem dados", "Outro"}));
    // Text that cannot be parsed raises, unlike an answer with errors, which returns false and
    // fills the messages.
    EXPECT_THROW(LeJSONConsignado("não é JSON", &l.Informacoes, &l.Mensagens), Exception);
}

TEST(Consignado, BadValuesStopTheReadingWithAMessageNamingTheField) {
    struct Caso {
        std::string Troca, Por, Mensagem;
    };
    // Amount errors name the record, the field and the text refused, while a bad date or a value
    // of the wrong JSON type names only the field. 31/02/2026 has the right shape but is no
    // calendar day, so the date must be checked and not just split.
    const std::vector<Caso> casos = {
        {R"("valorParcela": "1.234,56")", R"("valorParcela": "1,234,56")", "Registro 2: valor inválido no campo valorParcela: 1,234,56"},
        {R"("valorParcela": "1.234,56")", R"("valorParcela": "abc")", "Registro 2: valor inválido no campo valorParcela: abc"},
        {R"("dataFimContrato": "05/03/2026")", R"("dataFimContrato": "31/02/2026")",
         "Arquivo de JSON inválido para importação! Verifique o campo: dataFimContrato"},
        {R"("contrato": "C-1")", R"("contrato": ["C-1"])", "Arquivo de JSON inválido para importação! Verifique o campo: contrato"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Por);
        std::string el = kElementoAninhado;
        // Troca must occur word for word in the nested element; otherwise find gives npos and
        // replace throws out_of_range.
        el.replace(el.find(c.Troca), c.Troca.size(), c.Por);
        ListaRegistros l;
        // The untouched element goes first and the altered one second, which is why the amount
        // messages say Registro 2 and one record remains in the list.
        EXPECT_FALSE(LeJSONConsignado(std::string("[") + kElementoAninhado + "," + el + "]", &l.Informacoes, &l.Mensagens));
        EXPECT_EQ(l.Informacoes.Count(), 1) << "the record read before stays, the bad one is discarded";
        EXPECT_EQ(l.Mensagens.ToStringArray(), std::vector<std::string>{c.Mensagem});
    }
    struct Valor {
        std::string Texto;
        bool Ok;
        Currency V;
    };
    // When both separators appear, the last one is the decimal mark: 1.234,56 and 1,234.56 both
    // give 1234.56. A repeated dot only groups thousands, so 1.234.567 is a whole number, and
    // groups must have three digits, which refuses 12.34.5 and 1.23,4. Empty text is accepted as
    // zero; a currency sign is not.
    for (const Valor& v : std::vector<Valor>{{"1234.56", true, Currency(1234.56)},   {"1234,56", true, Currency(1234.56)},
                                             {"1.234,56", true, Currency(1234.56)},  {"1,234.56", true, Currency(1234.56)},
                                             {"1.234.567", true, Currency(1234567)}, {"-0,5", true, Currency(-0.5)},
                                             {"", true, Currency(0)},               {"12.34.5", false, Currency(0)},
                                             {"1.23,4", false, Currency(0)},         {"R$ 10", false, Currency(0)}}) {
        SCOPED_TRACE(v.Texto);
        Currency c(0);
        EXPECT_EQ(LeValorConsignado(v.Texto, c), v.Ok);
        // The amount is compared only for accepted texts; what a refusal leaves in c is not part
        // of the contract tested.
        if (v.Ok) { EXPECT_EQ(c, v.V); }
    }
}

TEST(Consignado, SpreadsheetFromCSVAndWorkbook) {
    // The last title starts with a space, and the header is accepted with it. Trimming it here
    // would change the header under test, in the CSV and in the workbook alike.
    const std::string cab =
        "ifConcessora.codigo;ifConcessora.descricao;contrato;cpf;matricula;inscricaoEmpregador.codigo;"
        "inscricaoEmpregador.descricao;numeroInscricaoEmpregador;nomeTrabalhador;nomeEmpregador;dataInicioContrato;"
        "dataFimContrato;competenciaInicioDesconto;competenciaFimDesconto;totalParcelas;valorParcela;valorEmprestimo;"
        "valorLiberado;qtdPagamentos;qtdEscrituracoes;categoriaTrabalhador.codigo;categoriaTrabalhador.descricao;"
        "competencia;inscricaoEstabelecimento.codigo;inscricaoEstabelecimento.descricao;numeroInscricaoEstabelecimento;"
        " dataAdmissao";
    const std::string linha =
        "341;Banco X;C-1;123456789;M1;1;CNPJ;1234567;Ana;Empresa;05/03/2024;05/03/2026;04/2024;03/2026;24;1.234,56;"
        "29629.44;25000,50;2;3;101;Empregado;03/2024;1;CNPJ;12345678000199;10/01/2020";
    ListaRegistros l;
    // The data line is wrapped in one pair of quotes, which the reader has to drop: with them
    // kept, the first column would not read as 341 and the last date would end in a quote.
    ASSERT_TRUE(LeArquivo(l, TmpCons("ondrel_cons.csv"), cab + "\r\n\"" + linha + "\"\r\n"));
    ASSERT_EQ(l.Informacoes.Count(), 1);
    // Spreadsheet records are listed under a plain number, while the JSON reader uses the employer
    // number followed by a semicolon and a number.
    EXPECT_EQ(l.Informacoes[0], "1");
    ConfereRegistro(l.R(0));
    EXPECT_EQ(DateToStr(l.R(0).DataAdmissao), "10/01/2020") << "read up to the end of the line";
    EXPECT_FALSE(l.R(0).Json);

    // the same as a workbook (dates as date cells)
    std::vector<std::string> cab2, lin2;
    for (const std::string& c : std::vector<std::string>{cab}) {
        size_t i = 0;
        for (size_t p; (p = c.find(';', i)) != std::string::npos; i = p + 1) cab2.push_back(c.substr(i, p - i));
        // The last column has no semicolon after it, so the loop leaves it out and it is added
        // here.
        cab2.push_back(c.substr(i));
    }
    size_t i = 0;
    for (size_t p; (p = linha.find(';', i)) != std::string::npos; i = p + 1) lin2.push_back(linha.substr(i, p - i));
    lin2.push_back(linha.substr(i));
    // The leading @ asks the workbook writer for a date cell instead of text. Positions 10, 11 and
    // 26, counted from zero, are dataInicioContrato, dataFimContrato and dataAdmissao.
    lin2[10] = "@05/03/2024";
    lin2[11] = "@05/03/2026";
    lin2[26] = "@10/01/2020";
    const std::string x = TmpCons("ondrel_cons.xlsx");
    EscrevePlanilhaXLSX(x, {cab2, lin2});
    ListaRegistros lx;
    std::string resposta;
    ASSERT_TRUE(ConverteLayouteConsignado(resposta, x, &lx.Informacoes, &lx.Mensagens, false, nullptr, "", 0, nullptr));
    ASSERT_EQ(lx.Informacoes.Count(), 1);
    ConfereRegistro(lx.R(0));

    // a header that is not the layout's; an empty file
    ListaRegistros lr;
    // The data line is valid, so the refusal can only come from the header. The file name is
    // reused because opening the stream for writing replaces the previous content.
    EXPECT_FALSE(LeArquivo(lr, TmpCons("ondrel_cons.csv"), "codigo;nome\r\n" + linha + "\r\n"));
    EXPECT_EQ(lr.Mensagens.ToStringArray(), std::vector<std::string>{"Arquivo .CSV inválido para importação!"});
    ListaRegistros lv;
    // With no text at all there is not even a header to refuse: the result is false and the caller
    // gets no message to show.
    EXPECT_FALSE(LeArquivo(lv, TmpCons("ondrel_cons.csv"), ""));
    EXPECT_EQ(lv.Mensagens.Count(), 0);
    // a bad date raises to the caller
    ListaRegistros ld;
    std::string ruim = linha;
    ruim.replace(ruim.find("05/03/2024"), 10, "32/03/2024");
    // The JSON reader turns a bad date into a message and false; from a spreadsheet the exception
    // passes through ConverteLayouteConsignado, so callers must handle both ways of failing.
    EXPECT_THROW(LeArquivo(ld, TmpCons("ondrel_cons.csv"), cab + "\r\n" + ruim + "\r\n"), Exception);
}

TEST(Consignado, PaddingOfDocuments) {
    struct Caso {
        int Tipo;
        std::string Desc, Numero, Esperado;
    };
    // A CNPJ of 7 digits is filled to 8 and one of 13 to 14; a CPF of 10 goes to 11. The CEI has
    // the same type 2 as the CPF but keeps its five digits.
    for (const Caso& c : std::vector<Caso>{{1, "CNPJ", "1234567", "01234567"},
                                           {1, "CNPJ", "1234567890123", "01234567890123"},
                                           {2, "CPF", "1234567890", "01234567890"},
                                           {2, "CEI", "12345", "12345"}}) {
        SCOPED_TRACE(c.Numero);
        std::string el = kElementoPlano;
        const auto troca = [&](const std::string& de, const std::string& para) { el.replace(el.find(de), de.size(), para); };
        troca(R"("inscricaoEmpregador.codigo": 1)", R"("inscricaoEmpregador.codigo": )" + IntToStr(c.Tipo));
        troca(R"("inscricaoEmpregador.descricao": "CNPJ")", R"("inscricaoEmpregador.descricao": ")" + c.Desc + "\"");
        // The search includes the quotes, so it cannot stop at the cpf 123456789, which comes
        // earlier and starts with the same digits. The length 9 is seven digits plus two quotes.
        el.replace(el.find("\"1234567\""), 9, "\"" + c.Numero + "\"");
        ListaRegistros l;
        ASSERT_TRUE(LeArquivo(l, TmpCons("ondrel_cons.json"), "[" + el + "]"));
        EXPECT_EQ(l.R(0).EmpregadorInscricao, c.Esperado);
    }
}

TEST(Consignado, QueriesThatNeverLeaveTheMachine) {
    PastaPrograma prog;
    // The host is a static setting that outlives this test, so it is set back to empty at the end.
    TConsultaWSCreditoTrabalhador::SetHostServico("credito.exemplo");
    TConsultaWSCreditoTrabalhador c;
    // The length of the number decides codigoInscricao: 11 digits give 2, and the 14 digits set
    // further down give 1.
    c.CNPJEmp = "12345678901";
    c.Referencia = "202403";
    EXPECT_EQ(c.GetUrlServicoConsulta(),
              "https://credito.exemplo/credito-trabalhador-empregador/v1.0.0/dados-consignacoes-empregador?"
              "codigoInscricao=2&numeroInscricao=12345678901&competencia=202403");
    c.CNPJEmp = "12345678000199";
    EXPECT_NE(c.GetUrlServicoConsulta().find("codigoInscricao=1&numeroInscricao=12345678000199"), std::string::npos);
    EXPECT_EQ(c.GetSoapActionConsulta(), "");

    // no certificate
    ListaRegistros l;
    std::string resposta;
    // The true flag with an empty path selects the web query. The failure is also written to
    // resposta as an erros document, the same shape the service uses, so the caller finds one
    // format whichever side refused.
    EXPECT_FALSE(ConverteLayouteConsignado(resposta, "", &l.Informacoes, &l.Mensagens, true, nullptr, "12345678000199",
                                           202403, nullptr));
    EXPECT_EQ(resposta, "{\"erros\": [{\"codigo\": \"X\",\"mensagem\": \"Certificado não configurado para a empresa de "
                        "CNPJ:12345678000199\"}]}");
    EXPECT_EQ(l.Mensagens.ToStringArray(),
              std::vector<std::string>{"Certificado não configurado para a empresa de CNPJ:12345678000199"});
    // an employer number or a competence that could change the request
    for (const auto& [num, ref, msg] : std::vector<std::tuple<std::string, int, std::string>>{
             {"123&x=1", 202403, "Número de inscrição do empregador inválido: 123&x=1"},
             {"123456789012345", 202403, "Número de inscrição do empregador inválido: 123456789012345"},
             {"12345678000199", 202413, "Competência inválida: 202413"}}) {
        ListaRegistros li;
        // An empty certificate object is passed so that the missing-certificate answer does not
        // come first and hide the check under test. The cases are a character that would add a URL
        // parameter, a number of 15 digits and a month 13.
        EXPECT_FALSE(ConverteLayouteConsignado(resposta, "", &li.Informacoes, &li.Mensagens, true,
                                               std::make_unique<TObjCertificado>(), num, ref, nullptr));
        EXPECT_EQ(li.Mensagens.ToStringArray(), std::vector<std::string>{msg});
    }
    // the throttling marker
    std::filesystem::create_directories(prog.Pasta() + "/TooMany");
    std::ofstream(prog.Pasta() + "/TooMany/tooMany.json") << "{}";
    ListaRegistros lm;
    // The certificate is null again, yet the answer is 429, so the marker is looked at before the
    // certificate.
    EXPECT_FALSE(ConverteLayouteConsignado(resposta, "", &lm.Informacoes, &lm.Mensagens, true, nullptr, "12345678000199",
                                           202403, nullptr));
    EXPECT_EQ(resposta, R"({"erros": [{"codigo": "429","mensagem": "Too Many Requests"}]})");
    EXPECT_EQ(lm.Mensagens.ToStringArray(), std::vector<std::string>{"Too Many Requests"});
    TConsultaWSCreditoTrabalhador::SetHostServico("");
}

TEST(Consignado, WebQueryPresentsTheCertificateFromMemory) {
    PastaPrograma prog;
    teste::TCertificadosTeste cert;
    ASSERT_TRUE(cert.Pronto);
    // Giving the server a CA makes it ask for a client certificate, and the client in turn is told
    // to trust the same CA for the server's own.
    teste::TServidorHTTPLocal srv(teste::TConfigTLSServidor{cert.Servidor, cert.ServidorChave, cert.CA});
    TConsultaWSCreditoTrabalhador::SetHostServico("localhost:" + IntToStr(srv.Porta()));
    TConsultaWSCreditoTrabalhador::SetArquivoCAServico(cert.CA);
    // The answers are used in order, one for each request: the record, the 422, the empty body and
    // the 503. A new call placed between these would shift the ones after it.
    srv.Roteiro({{200, std::string("[") + kElementoAninhado + "]", "application/json"},
                 {422, R"({"erros": [{"codigo": "422", "mensagem": "Competência sem dados"}]})", "application/json"},
                 {200, "", "application/json"},
                 {503, "fora"}});
    ListaRegistros l;
    std::string resposta;
    ASSERT_TRUE(ConverteLayouteConsignado(resposta, "", &l.Informacoes, &l.Mensagens, true,
                                          CertificadoDe(cert.ClienteP12, cert.Senha), "12345678000199", 202403, nullptr))
        << (l.Mensagens.Count() ? l.Mensagens[0] : "");
    ASSERT_EQ(l.Informacoes.Count(), 1);
    ConfereRegistro(l.R(0));
    ASSERT_EQ(srv.Recebidas().size(), 1u);
    EXPECT_EQ(srv.Recebidas()[0].Metodo, "GET");
    EXPECT_EQ(srv.Recebidas()[0].Caminho,
              "/credito-trabalhador-empregador/v1.0.0/dados-consignacoes-empregador?codigoInscricao=1&numeroInscricao="
              "12345678000199&competencia=202403");
    // Shows that the certificate built from Base64 really reached the server, identified by its
    // subject name, and not merely that the connection worked.
    EXPECT_EQ(srv.Recebidas()[0].CertificadoCliente.find("Empregador de Teste") != std::string::npos, true);
    // a 4xx answer: its body is read
    ListaRegistros l4;
    EXPECT_FALSE(ConverteLayouteConsignado(resposta, "", &l4.Informacoes, &l4.Mensagens, true,
                                           CertificadoDe(cert.ClienteP12, cert.Senha), "12345678000199", 202403, nullptr));
    EXPECT_EQ(l4.Mensagens.ToStringArray(), std::vector<std::string>{"Competência sem dados"});
    // an empty answer: false and no message
    ListaRegistros lv;
    EXPECT_FALSE(ConverteLayouteConsignado(resposta, "", &lv.Informacoes, &lv.Mensagens, true,
                                           CertificadoDe(cert.ClienteP12, cert.Senha), "12345678000199", 202403, nullptr));
    EXPECT_EQ(lv.Mensagens.Count(), 0);
    // another status raises, without the password in its text
    try {
        // This call takes the 503. Without the failure recorded below it, a query that returned
        // normally would let the test pass without checking the exception text.
        ConverteLayouteConsignado(resposta, "", &lv.Informacoes, &lv.Mensagens, true,
                                  CertificadoDe(cert.ClienteP12, cert.Senha), "12345678000199", 202403, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.Message).find(cert.Senha), std::string::npos);
    }
    // a wrong password: the TLS library refuses, nothing reaches the server
    const size_t antes = srv.Recebidas().size();
    EXPECT_THROW(ConverteLayouteConsignado(resposta, "", &lv.Informacoes, &lv.Mensagens, true,
                                           CertificadoDe(cert.ClienteP12, "errada"), "12345678000199", 202403, nullptr),
                 Exception);
    // The count is compared with the one taken before the call, since the server has already
    // received the earlier requests.
    EXPECT_EQ(srv.Recebidas().size(), antes);

    // through a proxy: the request goes to the proxy first
    teste::TServidorHTTPLocal proxy;
    // The proxy refuses with 407, so no tunnel is opened and the query must raise; the test needs
    // only the first request the proxy saw.
    proxy.Roteiro({{407, "proxy"}});
    TProxyConfiguracao p;
    p.UsaProxy = true;
    p.HostProxy = "127.0.0.1";
    p.PortaProxy = proxy.Porta();
    EXPECT_THROW(ConverteLayouteConsignado(resposta, "", &lv.Informacoes, &lv.Mensagens, true,
                                           CertificadoDe(cert.ClienteP12, cert.Senha), "12345678000199", 202403, &p),
                 Exception);
    ASSERT_FALSE(proxy.Recebidas().empty());
    // For an HTTPS address a client asks the proxy for a tunnel with CONNECT, so the GET and its
    // parameters are not shown to it.
    EXPECT_EQ(proxy.Recebidas()[0].Metodo, "CONNECT");
    TConsultaWSCreditoTrabalhador::SetHostServico("");
    TConsultaWSCreditoTrabalhador::SetArquivoCAServico("");
}

TEST_F(ConsignadoTest, ListingQueryRunsOnTheSchema) {
    // The company has one name from 202001 and another from 202405, and the imports are of 202403
    // and 202404, so both must show the older name. C-2 is inserted before C-1 so that insertion
    // order cannot pass for the query's ordering.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202405, 'Empresa Um Nova')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (1, 7)",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 7, 202001, 'Ana')",
            "insert into KRH_IMP_ECONSIGNADO (BDCODEMP, BDCODCOL, BDCONTRATOPAR, BDREF, BDREFINI, BDREFFIM, BDCODESTAB, "
            "BDVALORPAR) values (1, 7, 'C-2', 202403, 202404, 202603, 1, 10.5)",
            "insert into KRH_IMP_ECONSIGNADO (BDCODEMP, BDCODCOL, BDCONTRATOPAR, BDREF, BDREFINI, BDREFFIM) values "
            "(1, 7, 'C-1', 202404, 202405, 202512)"});
    const std::string sql = TKRH_IMP_ECONSIGNADOMGR::GetSQLConsulta("I.BDCODEMP = 1", 202403);
    // Competences are stored as yyyymm and turned round in the SQL itself: 202404 gives 04 from
    // position 5 and 2024 from position 1, joined as 04/2024.
    EXPECT_NE(sql.find("SUBSTRING(I.BDREFINI FROM 5 FOR 2)||'/'|| SUBSTRING(I.BDREFINI FROM 1 FOR 4) AS BDREFINI"),
              std::string::npos);
    EXPECT_NE(sql.find(" where I.BDCODEMP = 1 and  I.BDREF = 202403 ORDER BY I.BDCODEMP, I.BDCODCOL, I.BDCONTRATOPAR"),
              std::string::npos);
    std::unique_ptr<TKRH_IMP_ECONSIGNADOMGR> m(TKRH_IMP_ECONSIGNADOMGR::CreateMgr(nullptr, false));
    m->Select_Consulta("I.BDCODEMP = 1", 202403);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDREFINI").AsString(), "04/2024");
    EXPECT_EQ(m->FN("BDREFFIM").AsString(), "03/2026");
    EXPECT_EQ(m->FN("BDNOMEMP").AsString(), "Empresa Um");
    EXPECT_EQ(m->FN("BDNOMESTAB").AsString(), "Empresa Um");
    EXPECT_EQ(m->FN("BDNOMCOLUPPER").AsString(), "ANA");
    // An empty condition and a zero competence each mean no filter, so both imports come back, and
    // C-1 is first by contract.
    m->Select_Consulta("", 0);
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDCONTRATOPAR").AsString(), "C-1");
    EXPECT_EQ(m->FN("BDNOMEMP").AsString(), "Empresa Um") << "the name at the latest reference not after the import's";
    m->CarregarRegistros();
    // Pins the number of fields in the loaded record; adding or removing one means changing this
    // figure as well.
    EXPECT_EQ(m->GetInstanceFactory()->FieldCount(), 20);
}
