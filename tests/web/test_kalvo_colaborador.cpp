// The employee and contributor upload to the web product, queued without an address: the records
// sent first and after, in one batch and in order; the conversions of a foreign residence, blank
// telephones, the admission type, the commission and the qualification texts; the eSocial receipt
// by class; the initial export; the deletion endpoints and keys. Run on the schema.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "web/KalvoFilaTeste.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Colaborador.h"
#include "web/uClassKalvoSocial_Status.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::test;
using json = nlohmann::json;

namespace {

// Fills the schema with one employee, contract 12 of company 5, and the records its upload refers
// to, then compares the queue with the expected keys and bodies. A test sets FFiltroSQL, calls
// GravaTabelaKalvoSocial or ExcluiTabelaKalvoSocialFiltro, and reads the outcome through Chaves
// and Corpos, whose positions follow the order of sending. Reading leaves the rows in place, so a
// script has to empty the queue between sends or the positions shift. The client code and the
// competence month are globals that the fixture replaces and must put back for later tests.
class KalvoColaboradorTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        SetConfigKalvoSocial({});
        FPersonalizacao = WP_PERSONALIZACAO_CODIGO;
        FRef = WP_REFERENCIA;
        WP_PERSONALIZACAO_CODIGO = 123;
        // The month against which dated rows are chosen: those of 202001 are in force, one of
        // 202405 is not yet.
        WP_REFERENCIA = 202403;
        // The web codes differ from the local ones on purpose of comparison: company 5 is 55,
        // Brazil is 105 for 1 and Portugal 245 for 2. A body that carried the local code would
        // fail.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (5, 'Web', 'TRUE', 55)",
                "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODPAISKALVO) values (1, 'Brasil', 105)",
                "insert into TPAIS (BDCODPAIS, BDDESCPAIS, BDCODPAISKALVO) values (2, 'Portugal', 245)",
                "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (3, 'Comerciários')",
                "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
                "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDTIPODSR) values (1, 1, 0, 1)",
                "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 4, 'Vendedor')",
                "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDNOMAG) values (341, 10, 'Centro')"});
        // Has to come before the next script, whose update changes the registration row inserted
        // here.
        Empregado(12, 900, 0, 1);
        // BDCODPAISRES takes Portugal's web code 245, not its BDCODPAIS 2. Contract 12 also gets
        // two eSocial receipts, of file types 24 and 35, so that the choice by class has something
        // to reject.
        Script({"update KRH_EMP_TCOLCON_CAD set BDCODPAISRES = 245, BDFONECOL = '(00) 0000-0000', BDDDDCOL = '11', "
                "BDCELCOL = '99999-1234' where BDCODCOL = 12",
                "insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (5, 12, 202001, 3)",
                "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDCODPLAFUC, "
                "BDCODTFUC) values (5, 12, '2020-01-01', 1, 1, 1, 4)",
                "insert into KRHF_EMP_TCOLCON_BANCO (BDCODEMP, BDCODCOL, BDREFCOL, BDCODBAN, BDCODAG, BDMODOPAGTOCOL) "
                "values (5, 12, 202001, 341, 10, 1)",
                "insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCONTRCOL, BDCODCOL, BDFOTOCOL_IMG) values (5, 0, 12, 'f')",
                "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSEQCALCDIA, BDDATAEFEITO, "
                "BDSALBASECOL, BDDESCSALVAR) values (5, 12, '2024-01-01', 1, '2024-01-01', 1500, ' 10,5 % ')",
                "insert into KRH_EMP_TCOLCON_QC (BDCODEMP, BDCODCOL, BDCODQC, BDMENSAGEMQC) values (5, 12, 1, "
                "'Diz \"sim\"' || ascii_char(13) || ascii_char(10) || 'fim')",
                "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDRECIBO, "
                "BDDATARETORNO) values (1, 5, 12, 24, 2, '1.1.24', '2024-02-01')",
                "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDRECIBO, "
                "BDDATARETORNO) values (2, 5, 12, 35, 2, '1.1.35', '2024-02-02')"});
    }
    void TearDown() override {
        // Restored before the deletes, so the globals are back even if a script fails.
        WP_PERSONALIZACAO_CODIGO = FPersonalizacao;
        WP_REFERENCIA = FRef;
        Script({"delete from KRH_KALVO_FILA", "delete from TPAIS", "delete from KRH_BASE_TSINDTRAB",
                "delete from KRH_BASE_TQH", "delete from KRH_BASE_TQH_DIAS", "delete from KRH_FUNCOES_TFUC",
                "delete from TBANCOS_AG", "delete from KRH_EMP_TCOL_VINC", "delete from KRH_EMP_TCOL_VINCDIA",
                "delete from KRHF_EMP_TCOLCON_BANCO", "delete from KRH_EMP_TCOLCON_IMG",
                "delete from KRH_EMP_TCOLCON_CALCDIA", "delete from KRH_EMP_TCOLCON_QC", "delete from KRH_ESOCIAL_TARQUIVO",
                "delete from KRH_EMP_TCOLCON_CAD", "delete from KRH_EMP_TCOL_ADM", "delete from KRH_EMP_TCOLCON_VINC",
                "delete from KRH_KALVO_TSINDTRAB", "delete from KRH_EMP_TCOL_HIST", "delete from KRH_EMP_TCOL_PARENT",
                "delete from KRHF_EMP_TCOL_CALC", "delete from KRH_EMP_TCOL_ADMREF", "delete from KRH_EMP_TCOL_ADMPREL",
                "delete from KRHF_EMP_TCOL_HIST", "delete from KRH_EMP_TCOL_REINTEGRACAO", "delete from KRHF_EMP_TPREPFN",
                "delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS"});
        DbTest::TearDown();
    }
    // Writes one person of company 5: the contract, the registration, admission type 1 and the
    // class, the last three dated 202001. prId is the web id that appears in the middle of the
    // key, as 900 in COL.5.900.12. prContr is 0 for the employees here and 1 for the contributor.
    static void Empregado(int prCol, int prId, int prContr, int prClasse) {
        const std::string c = IntToStr(prCol);
        Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO, BDNOMCOL) values (5, " + c +
                    ", " + IntToStr(prContr) + ", " + IntToStr(prId) + ", 'Pessoa " + c + "')",
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDENDCOL, BDCEPCOL) values "
                "(5, " + c + ", 202001, 'Pessoa " + c + "', 'Rua das Flores', '01000-000')",
                "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOADMCOL) values (5, " + c +
                    ", 202001, 1)",
                "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA) values (5, " + c +
                    ", 202001, " + IntToStr(prClasse) + ")"});
    }
    using TCorpo = TCorpoFilaKalvo;
    static std::vector<TCorpo> Corpos() { return CorposFilaKalvo(); }
    static std::vector<std::string> Chaves() { return ChavesFilaKalvo(); }
    static std::string Valor(const std::string& prSQL) { return ValorKalvo(prSQL); }
    TComponent FDono;
    int FPersonalizacao = 0, FRef = 0;
};

}  // namespace

TEST_F(KalvoColaboradorTest, AnEmployeeGoesAfterWhatItNamesAndBeforeItsImages) {
    TClassKalvoSocial_Colaborador up(&FDono);
    up.FFiltroSQL = "c.BDCODCOL = 12";
    // The result counts employees, not queue rows: it is 1 although six rows are written.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    // Union, schedule, bank branch and function come first because the employee's body refers to
    // them. The employee is therefore at index 4, and its photo follows at index 5 under the same
    // key.
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"SIND.3.5", "QH.5.1.1", "BANCOAG.5.341.10", "FUNCAO.5.1.4",
                                                  "COL.5.900.12", "COL.5.900.12"}));
    const auto c = Corpos();
    // A lookup on a const json does not add a missing key, so each key read below must exist in
    // the body, even where its value is empty.
    const json& e = c[4].Objeto;
    // a residence in Portugal: the Brazilian address keys empty, the foreign ones from the same columns
    for (const char* k : {"enderecoCep", "endereco", "enderecoNumero"}) EXPECT_EQ(e[k], "") << k;
    EXPECT_EQ(e["estrangeiroEnderecoPaisId"], "245");
    EXPECT_EQ(e["estrangeiroEndereco"], "Rua das Flores");
    // country 0 or none is Brazil's web code
    EXPECT_EQ(e["paisNascimentoId"], "105");
    EXPECT_EQ(e["paisNacionalidadeId"], "105");
    // a telephone of zeros goes empty with its area code; the mobile stays
    EXPECT_EQ(e["telefone"], "");
    EXPECT_EQ(e["dddTelefone"], "");
    EXPECT_EQ(e["celular"], "99999-1234");
    EXPECT_EQ(e["admissaoTipoId"], "0");
    // The stored text is ' 10,5 % ': the spaces and the percent sign go, and the comma becomes a
    // point.
    EXPECT_EQ(e["percentualComissao"], "10.5");
    // Class 1 takes the receipt of file type 24, although the one of type 35 has a later return
    // date.
    EXPECT_EQ(e["numeroRecibo"], "1.1.24");
    EXPECT_EQ(e["dataIntegracao"], "2024-02-01");
    EXPECT_EQ(e["descansoSemanalId"], "1");
    // The payment mode is converted: 1 in the table goes out as 2.
    EXPECT_EQ(e["bancoModoPagamento"], "2");
    // the quote decodes as a quote; the line break becomes an HTML break
    EXPECT_EQ(e["qualificacaoMensagem"], "Diz \"sim\"<br />fim");
    // Client 123, company 5, contract 12 and web id 900, each padded to six digits. The company is
    // the local 5, not the web's 55, and the contract stands before the web id, the reverse of the
    // queue key.
    EXPECT_EQ(e["fotoNome"], "COL_000123_000005_000012_000900.jpg");
    // The image row holds a photo but no BDCPF_IMG, so this name stays empty.
    EXPECT_EQ(e["nomeImagemCPF"], "");
    EXPECT_EQ(e["empresaId"], 55);
    EXPECT_EQ(e["tipo"], 0);
    // The image travels as base64: the single byte 'f' gives Zg==.
    EXPECT_EQ(c[5].Objeto["foto"], "Zg==");

    // A second employee of the same union, schedule, function and bank: those go once in the batch.
    Script({"delete from KRH_KALVO_FILA"});
    Empregado(13, 901, 0, 5);
    // Contract 13 gets no value row, which is the case for the zero commission below. Moving
    // receipt 2 to it leaves each employee with one receipt, type 24 for 12 and type 35 for 13.
    Script({"insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (5, 13, 202001, 3)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH, BDCODPLAFUC, "
            "BDCODTFUC) values (5, 13, '2020-01-01', 1, 1, 1, 4)",
            "update KRH_ESOCIAL_TARQUIVO set BDCODCOL = 13 where BDCODIGO = 2"});
    up.FFiltroSQL = "c.BDCODEMP = 5";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    // The shared records stay in front of both employees. Contract 13 has no image, so it adds one
    // row, at index 6, after the employee and photo of 12.
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"SIND.3.5", "QH.5.1.1", "BANCOAG.5.341.10", "FUNCAO.5.1.4",
                                                  "COL.5.900.12", "COL.5.900.12", "COL.5.901.13"}));
    // class 5 takes the receipt of file type 35; without a value row the commission is 0
    EXPECT_EQ(Corpos()[6].Objeto["numeroRecibo"], "1.1.35");
    EXPECT_EQ(Corpos()[6].Objeto["percentualComissao"], "0");
    // The class is converted as well: 5 goes out as 2.
    EXPECT_EQ(Corpos()[6].Objeto["classeId"], "2");
}

TEST_F(KalvoColaboradorTest, AdmissionTypesTheInitialExportAndDeletions) {
    // Types 1 and 7 go out one lower, as 0 and 6; types 0 and 8 both become 9.
    struct Caso {
        int Tipo;
        const char* Id;
    } casos[] = {{0, "9"}, {1, "0"}, {7, "6"}, {8, "9"}};
    TClassKalvoSocial_Colaborador up(&FDono);
    up.FFiltroSQL = "c.BDCODCOL = 12";
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Tipo);
        // Without emptying the queue on each pass, index 4 would go on showing the employee of the
        // first send.
        Script({"delete from KRH_KALVO_FILA",
                "update KRH_EMP_TCOL_ADM set BDTIPOADMCOL = " + IntToStr(k.Tipo) + " where BDCODCOL = 12"});
        up.GravaTabelaKalvoSocial();
        EXPECT_EQ(Corpos()[4].Objeto["admissaoTipoId"], k.Id);
    }
    // the initial export: nothing first, "%" for the web id, the images after with the flag
    Script({"delete from KRH_KALVO_FILA"});
    // The flag stays set on this object, so the deletions and the contributor's send below use
    // objects of their own.
    up.FDadosIniciais = true;
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    // Both rows are of contract 12, the employee and then its image; the % stands where the web id
    // 900 would be.
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"COL.5.%.12", "COL.5.%.12"}));

    // deletions: the employee's endpoint and keys, and the contributor's
    Script({"delete from KRH_KALVO_FILA"});
    // The contributor differs from the employees by BDCONTRCOL 1; class 2 is what the send below
    // converts to 0.
    Empregado(900001, 950, 1, 2);
    TClassKalvoSocial_Colaborador col(&FDono);
    col.FFiltroSQL = "c.BDCODCOL = 12";
    col.ExcluiTabelaKalvoSocialFiltro();
    TClassKalvoSocial_Contribuinte contr(&FDono);
    contr.FFiltroSQL = "c.BDCODCOL = 900001";
    contr.ExcluiTabelaKalvoSocialFiltro();
    // The rows are joined with '#', the employee's deletion before the contributor's. Each body is
    // an array with one object, the last key changes its name with the endpoint, and empresaId is
    // the local 5, where a send carries 55.
    EXPECT_EQ(Valor("select list(BDENDPOINT || '|' || BDCODTIPO || '|' || BDJSON, '#') from KRH_KALVO_FILA"),
              "json_funcionario.php|3|[{\"clienteId\":123,\"empresaId\":5,\"vFuncionarioId\":12}]#"
              "json_contribuinte.php|4|[{\"clienteId\":123,\"empresaId\":5,\"vContribuinteId\":900001}]");
    // a contributor's send: its own key, its pay and its class
    Script({"delete from KRH_KALVO_FILA"});
    // The deletion only queued a request: the contract row is still in the schema, so the same
    // object and filter find it for the send.
    EXPECT_EQ(contr.GravaTabelaKalvoSocial(), 1);
    const auto c = Corpos();
    EXPECT_EQ(c[0].Chave, "CONTR.5.950.900001");
    EXPECT_EQ(c[0].Objeto["remuneracao"], "0");
    EXPECT_EQ(c[0].Objeto["classeId"], "0");
    // Present with a null value, whereas dataAdmissao must be missing altogether; contains tells
    // the two apart, which a comparison with null could not.
    EXPECT_EQ(c[0].Objeto["entradaData"], nullptr);
    EXPECT_FALSE(c[0].Objeto.contains("dataAdmissao"));
}

// The extra tables add keys to the employee's body but no queue rows of their own, so the employee
// is still at index 4, behind the same four records.
TEST_F(KalvoColaboradorTest, WhatTheContractKeepsInItsOtherTablesGoesWithTheEmployee) {
    Script({"insert into KRH_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDCODPAIS, BDCODPAISNAS, BDCONDICAOINGRESSO, "
            "BDCODPOSTESTRCOL, BDNOMCIDESTRCOL, BDDTAPOSENT) values (5, 12, 245, 245, 5, '1000-001', ' Lisboa ', "
            "'2023-05-02')",
            "insert into KRH_EMP_TCOL_PARENT (BDCODEMP, BDCODCOL, BDNOMMAECOL, BDNOMPAICOL, BDNOMCONJCOL) values (5, 12, "
            "'Maria', 'José', 'Rita')",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDPERCINSALUBCOL, "
            "BDCALCVALTRANSCOL, BDCALCVALREFCOL, BDCARTAOVT, BDPERCADISAL) values (5, 12, 202001, 220, 20, 'TRUE', "
            "'FALSE', 'VT-9', 40)",
            // a later month's row is not yet in force at the competence month
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL) values (5, 12, 202405, 180)",
            "insert into KRH_EMP_TCOL_ADMREF (BDCODEMP, BDCODCOL, BDREFCOL, BDSINDICALIZADOCOL) values (5, 12, 202001, "
            "'TRUE')",
            "insert into KRHF_EMP_TCOL_HIST (BDCODEMP, BDCODCOL, BDREFCOL, BDOBSCOL) values (5, 12, 202001, 'a' || "
            "ascii_char(9) || 'b ')",
            "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDIDKALVO) values (5, 12, 'Pessoa 12', 77)",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO) values (5, 12, '2022-03-01')",
            "insert into KRH_EMP_TCOL_REINTEGRACAO (BDCODEMP, BDCODCOL, BDDTEFEITO) values (5, 12, '2023-03-01')",
            // admission data written without a month still counts
            "update KRH_EMP_TCOL_ADM set BDREFCOL = null, BDTIPOADMCOL = 7 where BDCODCOL = 12"});
    TClassKalvoSocial_Colaborador up(&FDono);
    up.FFiltroSQL = "c.BDCODCOL = 12";
    // An ASSERT, because the line below indexes the queue: if nothing was sent the test has to
    // stop here.
    ASSERT_EQ(up.GravaTabelaKalvoSocial(), 1);
    // Copied, not bound by reference: the vector returned by Corpos ends with this statement, and
    // a reference into it would dangle.
    const json e = Corpos()[4].Objeto;
    // A country kept in the contract goes out as a number, while the default for none is the text
    // "105". The comparison is strict about the JSON type, so quoting the 245 would make it fail.
    EXPECT_EQ(e["paisNascimentoId"], 245);
    EXPECT_EQ(e["paisNacionalidadeId"], 245);
    // a foreigner's way in, by the nationality's description
    EXPECT_EQ(e["estrangeiroCondicaoIngresso"], "1");
    EXPECT_EQ(e["estrangeiroEnderecoCodPostal"], "1000-001");
    // Stored as ' Lisboa ' and trimmed on the way out.
    EXPECT_EQ(e["estrangeiroEnderecoCidade"], "Lisboa");
    EXPECT_EQ(e["maeNome"], "Maria");
    EXPECT_EQ(e["paiNome"], "José");
    EXPECT_EQ(e["conjugeNome"], "Rita");
    // 'TRUE' and 'FALSE' in the table become the texts 1 and 0.
    EXPECT_EQ(e["recebeValeTransporte"], "1");
    EXPECT_EQ(e["recebeValeRefeicao"], "0");
    EXPECT_EQ(e["sindicalizado"], "1");
    EXPECT_EQ(e["cartaoVT"], "VT-9");
    // The tab between the letters becomes the five characters &nbsp, and the space at the end is
    // cut.
    EXPECT_EQ(e["observacao"], "a&nbspb");
    EXPECT_EQ(e["admissaoTipoId"], "6");
    // 77 is the BDIDKALVO of the preliminary admission; the key with the leading v carries the
    // contract code 12.
    EXPECT_EQ(e["idAdmissaoPreliminar"], 77);
    EXPECT_EQ(e["vIdAdmissaoPreliminar"], 12);
    // The 220 of 202001 is taken, not the 180 of 202405, since the competence month is 202403.
    EXPECT_EQ(e["horaMensal"], 220);
    EXPECT_EQ(e["insalubridadeAdicional"], 20);
    EXPECT_EQ(e["percentualAdiantamento"], 40);
    // the latest reinstatement
    EXPECT_EQ(e["dataReintegracao"], "2023-03-01");
    EXPECT_EQ(e["aposentadoriaData"], "2023-05-02");
    // kept nowhere: sent as null
    EXPECT_EQ(e["estrangeiroTipoResidencia"], nullptr);
}

// One upload object serves three sends with different filters, so rows left over from an earlier
// send would show as wrong or missing keys in a later one.
TEST_F(KalvoColaboradorTest, ImagesAndAllocationOfARunAreReadOnceAndSentAfterTheirEmployee) {
    Empregado(13, 901, 0, 1);
    Empregado(14, 902, 0, 1);
    // 12 has the photo from the fixture and two allocations, 13 has neither, and 14 has a CPF
    // image and one allocation.
    Script({"insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCONTRCOL, BDCODCOL, BDCPF_IMG) values (5, 0, 14, 'c')",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA, BDTIPO, BDQTDTEMPO) "
            "values (5, 12, 1, 1, '2024-01-01', 1, 100)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA, BDTIPO, BDQTDTEMPO) "
            "values (5, 12, 2, 2, '2024-02-01', 1, 50)",
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODTPCC, BDDATAENTRADA, BDTIPO, BDQTDTEMPO) "
            "values (5, 14, 1, 1, '2024-01-01', 1, 100)"});
    TClassKalvoSocial_Colaborador up(&FDono);
    // 14 is outside the run: its image and allocation stay behind
    up.FFiltroSQL = "c.BDCODCOL in (12, 13)";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    // Image and allocations follow their own employee before the next one begins: 12 brings its
    // photo and two HISTALOC rows, and 13 adds only itself.
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"SIND.3.5", "QH.5.1.1", "BANCOAG.5.341.10", "FUNCAO.5.1.4",
                                                  "COL.5.900.12", "COL.5.900.12", "HISTALOC.5.12.1",
                                                  "HISTALOC.5.12.2", "COL.5.901.13"}));
    // the nested uploads used alone read their own rows again
    Script({"delete from KRH_KALVO_FILA"});
    // 14 was not in the run above, so its image is found only if the nested upload queries again.
    // The column has no "c." prefix here, unlike in the employee's filter.
    up.GetUploadImagens()->FFiltroSQL = "BDCODCOL = 14";
    EXPECT_EQ(up.GetUploadImagens()->GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"COL.5.902.14"}));
    // a run of the other employee afterwards finds its own
    Script({"delete from KRH_KALVO_FILA"});
    up.FFiltroSQL = "c.BDCODCOL = 14";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    // The first key is the employee and the second its CPF image. Nothing precedes them because 14
    // names no union, schedule, bank or function.
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"COL.5.902.14", "COL.5.902.14", "HISTALOC.5.14.1"}));
}
