// The VanPix payslip file on the fixture company: byte for byte with its expected copy, lines
// numbered 1, 2, 3 ... without gaps, line C only with a contact, items and bases, the message
// line, references by type, an admission date that is no date, the strict read-back and the
// documented layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/LayoutDocumentado.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoHoleriteVanPix.h"
#include "framework/Encoding.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// José gets a mobile phone; Nina has only informative items and a percentage item is added to
// Ana's payroll; Otávio has no admission date.
std::vector<std::string> DadosVanPix() {
    // Otávio's row lists its columns by hand and leaves out the admission date, which is what
    // triggers the zero-filled line B and the single error checked at the end of
    // ArquivoDeHolerites. José's number is stored with a hyphen so that the file can show it
    // dropped.
    std::vector<std::string> s = {
        "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDDDDCELCOL, BDCELCOL) values "
        "(1, 2, 202001, 'José', 11, '98765-4321')",
        ColBanco(1, 13, "Nina Informativa", "123.456.789-09"),
        "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDCPFCOL) values (1, 14, 'Otávio Sem Data', "
        "'987.654.321-00')",
    };
    // Item 105 has to exist as a percentage item before Ana's 10 and 150.00 mean anything:
    // together they become the reference "10,00%" and the value 000000015000 in her last item
    // line.
    VerbaBanco(s, 105, "Adicional de insalubridade", 0, 6, 4);
    s.push_back("insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDREFVFN, BDVALVFN) values "
                "(1, 1, 202403, 105, 10, 150.00)");
    // Appends through a reference to s, so the payrolls land after the employees and items they
    // refer to.
    auto junta = [&](const std::vector<std::string>& v) { s.insert(s.end(), v.begin(), v.end()); };
    junta(FolhaBanco(1, 13, "0", {{300, "0", "10.00"}, {301, "0", "5.00"}}));
    junta(FolhaBanco(1, 14, "500.00", {{100, "30", "500.00"}}));
    return s;
}

}  // namespace

// The rows are loaded once for the suite and shared by its tests, so a test that changes them must
// put them back. Exporter and error list are made anew for each test.
class VanPixTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // A static SetUpTestSuite hides the base's, so the base's preparation runs only through
        // this explicit call, and it must come before the scripts.
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
        ScriptBanco(DadosVanPix());
    }
    // The exporter keeps a plain pointer to Erros, so it must not outlive the fixture. The filter
    // by employee code fixes which payslips are in the file, and with it the line positions the
    // tests index.
    std::unique_ptr<TExportacaoHoleriteVanPix> VanPix(const std::vector<int>& prCols) {
        auto e = NovoExportadorBanco<TExportacaoHoleriteVanPix>(Pasta);
        e->FOutrosBancos = true;
        e->FCalculosZerados = true;
        e->FColaboradores = prCols;
        e->FInconsistencia = &Erros;
        return e;
    }
    std::string Pasta = PastaBanco("vanpix");
    // GoogleTest builds a new fixture object per test, so this list starts empty and an exact
    // error count is meaningful.
    TInconsistencias_QEV Erros;
};

TEST_F(VanPixTest, ArquivoDeHolerites) {
    auto e = VanPix({1, 2, 3, 13, 14});
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    ComparaComEsperadoBanco(conteudo, "vanpix_holerite.txt");
    const auto linhas = LinhasBanco(conteudo);
    std::string tipos;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // A line is 100 positions of content plus a 10-digit sequence number. The fatal check
        // comes first because substr(100) throws on a line shorter than that.
        ASSERT_EQ(linhas[i].size(), 110u) << i;
        // The number counts physical lines from 1 over the whole file, header included: index 0
        // must end in 0000000001, and the count does not restart at each payslip.
        EXPECT_EQ(linhas[i].substr(100), TString_QEV::GetStrZero(int64_t(i + 1), 10));
        // Bases (LB) and message (LM) lines also begin with L, so they get lower-case letters to
        // tell them from item lines. One letter is added per line, so a position in tipos is also
        // an index into linhas.
        tipos += linhas[i].substr(0, 2) == "LB" ? 'b' : linhas[i].substr(0, 2) == "LM" ? 'm' : linhas[i][0];
    }
    // Ana: e-mail only, six earnings, bases; José: a mobile phone; Bruno: no contact; Nina: only
    // informative items (no item line, no bases); Otávio: no admission date. The company's message
    // goes to every payslip.
    EXPECT_EQ(tipos, "0" "ABCLLLLLLbm5" "ABCLLLbm5" "ABLbm5" "ABm5" "ABLbm5" "9");
    // The widths add up to the 100 positions before the sequence: 1 + 14 + 15 + 8 + 6 + 2 + 30 + 4
    // + 20. Dates in this line are year first, unlike the admission date in line B.
    EXPECT_EQ(linhas[0].substr(0, 100), "0" "12345678000195" + TString_QEV::GetPreencheDireitaCortando("4567", 15, ' ') +
                                            "20240405" "202403" "0 " +
                                            TString_QEV::GetPreencheDireitaCortando("FOLHA MENSAL", 30, ' ') + "P001" +
                                            std::string(20, ' '));
    EXPECT_EQ(linhas[1].substr(0, 80), "A00000001" + TString_QEV::GetPreencheDireitaCortando("ANA PAULA SOUZA", 35, ' ') +
                                           "0    341" "03507" "000000543210" "11144477735");
    // The admission date is day first: 10022020 is 10 February 2020.
    EXPECT_EQ(linhas[2].substr(0, 80), "B10022020" +
                                           TString_QEV::GetPreencheDireitaCortando("ANALISTA DE SISTEMAS SENIOR", 40, ' ') +
                                           TString_QEV::GetPreencheDireitaCortando("ADMINISTRATIVO", 30, ' ') + " ");
    // Without a mobile phone the twelve phone digits are zeros, not blanks, and the e-mail is
    // written in capitals.
    EXPECT_EQ(linhas[3].substr(0, 80), "C000000000000  " +
                                           TString_QEV::GetPreencheDireitaCortando("ANA@EXEMPLO.COM.BR", 65, ' '));
    // References: days (30,00), hours as masked (8,50), a percentage with "%", none for zero.
    auto item = [](const char* cd, const char* cod, const char* desc, const char* ref, const char* valor) {
        // Builds the 80 positions of an item line: L, the letter C or D, a 6-digit code, 30 of
        // description, 30 of reference and a 12-digit value in cents, so 3000.00 is 000000300000.
        return std::string("L") + cd + cod + TString_QEV::GetPreencheDireitaCortando(desc, 30, ' ') +
               TString_QEV::GetPreencheDireitaCortando(ref, 30, ' ') + valor;
    };
    EXPECT_EQ(linhas[4].substr(0, 80), item("C", "000100", "SALARIO", "30,00", "000000300000"));
    EXPECT_EQ(linhas[5].substr(0, 80), item("C", "000101", "HORAS EXTRAS 50%", "8,50", "000000025055"));
    EXPECT_EQ(linhas[6].substr(0, 80), item("C", "000102", "ADICIONAL NOTURNO", "", "000000012010"));
    // Ana's items start at index 4, so her sixth and last one is at 9.
    EXPECT_EQ(linhas[9].substr(0, 80), item("C", "000105", "ADICIONAL DE INSALUBRIDADE", "10,00%", "000000015000"));
    // Bases: the month's FGTS at 45-56 (8 % of 3000), the income-tax rate 7.5 as 00750.
    EXPECT_EQ(linhas[10].substr(0, 80), "LB000000" "000000300000" "000000301000" "000000300000" "000000024000" "     "
                                        "00" "00750" "000000270000");
    // The text is padded to 60 positions, and 8 + 60 + 12 blanks give the 80 compared.
    EXPECT_EQ(linhas[11].substr(0, 80), "LM000000" +
                                            TString_QEV::GetPreencheDireitaCortando("BOM TRABALHO - FELIZ ANIVERSARIO!", 60, ' ') +
                                            std::string(12, ' '));
    // José's payslip starts at index 13, so his line C is 15. Area code 11 is padded to 011 and
    // '98765-4321' loses its hyphen.
    EXPECT_EQ(linhas[15].substr(0, 15), "C011987654321  ");
    // The third of José's items is a deduction: the letter turns to D while the value, 150.00,
    // stays unsigned.
    EXPECT_EQ(linhas[18].substr(0, 80), item("D", "000200", "INSS", "", "000000015000"));
    // Otávio: zeros in line B and an error naming company and employee.
    const size_t otavio = linhas.size() - 7;
    // His payslip is the last one, A, B, L, LB, LM and 5, followed by the trailer 9: seven lines
    // from the end, index 32 of 39.
    EXPECT_EQ(linhas[otavio].substr(0, 9), "A00000014");
    EXPECT_EQ(linhas[otavio + 1].substr(0, 9), "B00000000");
    // The missing date is reported without stopping the export, which returned true above. The
    // check is fatal because the next line dereferences begin().
    ASSERT_EQ(Erros.CountErros(), 1);
    EXPECT_EQ(Erros.begin()->Mensagem,
              "Empresa 1 - Colaborador 14: a data de admissão não é uma data; a linha B foi gerada com zeros.");

    // The count passed leaves out the header and the trailer: 39 lines give 37.
    LeituraEstritaBanco(conteudo, "vanpix_holerite.yml", linhas.size() - 2, "fim_holerite", "sequencial");
}

// A company that shows references as hours writes the hours reference with ":".
TEST_F(VanPixTest, ReferenciaEmHoras) {
    // The setting is dated 202001 and still applies to the payroll of 202403.
    ScriptBanco({"insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDREFHOREMP) values (1, 202001, 'TRUE')"});
    auto e = VanPix({1});
    ASSERT_TRUE(e->Exporta());
    const auto linhas = LinhasBanco(LeArquivoBytes(e->CaminhoSalvo()));
    // The reference starts at offset 38, after 1 + 1 + 6 + 30 positions. This is the same overtime
    // line that reads "8,50" in the test above.
    EXPECT_EQ(linhas[5].substr(38, 30), TString_QEV::GetPreencheDireitaCortando("8:5", 30, ' '));
    // The suite's data is shared, so a row left here would change the hours reference for tests
    // that run later.
    ScriptBanco({"delete from KRHF_BASE_TEMPCALC where BDCODEMP = 1"});
}

// A plain TEST with a directly built exporter: the labels and the layout description need neither
// the fixture nor its rows.
TEST(VanPix, TiposELayout) {
    // Several kinds share one label: the vacation, kind 2, goes out as ADIANTAMENTO, and kind 15
    // is labelled like the monthly payroll.
    const std::pair<int, const char*> casos[] = {{1, "FOLHA MENSAL"}, {15, "FOLHA MENSAL"}, {3, "13.SALARIO"},
                                                 {4, "13.SALARIO"},   {5, "13.SALARIO"},   {2, "ADIANTAMENTO"},
                                                 {6, "ADIANTAMENTO"}, {7, "ADIANTAMENTO"}, {8, "ADIANTAMENTO"}};
    TExportacaoHoleriteVanPix e;
    for (const auto& [tipo, texto] : casos) {
        SCOPED_TRACE(tipo);
        e.FTipoCalculo = tipo;
        // The label already comes padded to the 30 positions it fills in the header.
        EXPECT_EQ(e.TipoFolhaVanPix(), TString_QEV::GetPreencheDireitaCortando(texto, 30, ' '));
    }
    // Accents are removed and letters capitalised, and the cut at 8 counts the resulting
    // characters: "JOSE CON".
    EXPECT_EQ(TExportacaoHoleriteVanPix::GetPreencheDireita("José Conceição", 8), "JOSE CON");
    EXPECT_FALSE(e.ExportaDoc());
    EXPECT_FALSE(e.GetIndicativoTED());
    EXPECT_EQ(e.GetObservacaoLayout(), " Exportação Holerite \r Versão P001");
    const auto r = RegistrosDocumentados(e);
    // Only the last seven entries are compared, so entries listed before them do not matter here.
    EXPECT_EQ(std::vector<std::string>(r.end() - 7, r.end()),
              (std::vector<std::string>{"0 Registro 0 (Obrigatório)", "1 Registro A (Obrigatório)",
                                        "2 Registro B Complemento (Opcional)", "3 Registro C Notificação (Opcional)",
                                        "4 Registro L (Obrigatório)", "5 Registro 5 (Obrigatório)",
                                        "9 Registro 9 (Obrigatório)"}));
    auto campos = CamposDocumentados(e);
    // The index is the number that opens each entry of the list above, so the trailer is at 9, not
    // at 6.
    EXPECT_EQ(campos[0], NomesLayoutComparaveis({"Código segmento", "CNPJ", "Convênio", "Data pagamento", "Referência",
                                                 "Tipo operação", "Reservado", "Tipo holerite", "Versão", "Reservado",
                                                 "Sequencial"}));
    EXPECT_EQ(campos[1], NomesLayoutComparaveis({"Código segmento", "Código do colaborador", "Nome do colaborador",
                                                 "Tipo movimento", "Reservado", "Código do banco", "Agência",
                                                 "Conta corrente", "CPF", "Reservado", "Sequencial"}));
    EXPECT_EQ(campos[2], NomesLayoutComparaveis({"Código segmento", "Data de admissão", "Cargo", "Setor", "Reservado",
                                                 "Sequencial"}));
    EXPECT_EQ(campos[3], NomesLayoutComparaveis({"Código segmento", "DDD", "Celular", "Reservado", "e-mail",
                                                 "Reservado", "Sequencial"}));
    // One documented record stands for the three forms of line L. A heading marked ^C or ^D, ^B or
    // ^M opens each form, and the fields under it are expected with empty names.
    EXPECT_EQ(campos[4], NomesLayoutComparaveis({"Código segmento", "Tipo lançamento", "Tipo de lançamento = ^C ou ^D",
                                                 "", "", "", "Tipo de lançamento = ^B", "", "", "", "", "", "", "", "",
                                                 "Tipo de lançamento = ^M", "", "", "Reservado", "Sequencial"}));
    EXPECT_EQ(campos[5], NomesLayoutComparaveis({"Código segmento", "Reservado", "Sequencial"}));
    EXPECT_EQ(campos[9], NomesLayoutComparaveis({"Código segmento", "Reservado", "Sequencial"}));
}
