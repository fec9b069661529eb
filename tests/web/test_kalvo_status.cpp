// Uploads of registry and status records, images, pay items, health plans and admissions to the
// web product, queued without an address: bodies compared as JSON objects, the conversions, the
// checks with their messages, the statements of the initial export and the exact receipt query,
// run on the schema.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "web/KalvoFilaTeste.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Admissao.h"
#include "web/uClassKalvoSocial_Beneficios.h"
#include "web/uClassKalvoSocial_Status.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::test;
using json = nlohmann::json;

namespace {

// Runs the status, image, pay item, health plan and admission uploads against seeded tables and
// checks keys, bodies, filters and refusal messages. The fixture seeds one enabled company, 5 with
// web code 55, one switched-off company, and two people: employee 12 with web id 900 and
// contributor 900001 without one. Reading through Corpos leaves the queue as it is, so a test that
// wants to index from zero again first deletes the rows by script. The count an upload returns
// covers its own records; functions or operators sent ahead of them add queue rows but not to the
// count.
class KalvoStatusTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        SetConfigKalvoSocial({});
        // WP_PERSONALIZACAO_CODIGO is global, so its value is kept here and put back in TearDown;
        // otherwise the 123 would reach tests that run later in the same process.
        FPersonalizacao = WP_PERSONALIZACAO_CODIGO;
        WP_PERSONALIZACAO_CODIGO = 123;
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (5, 'Web', 'TRUE', 55)",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (6, 'Fora', 'FALSE')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDIDKALVO, BDNOMCOL) values (5, 12, 0, 900, "
                "'Ana')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDNOMCOL) values (5, 900001, 1, 'Bia')"});
    }
    void TearDown() override {
        WP_PERSONALIZACAO_CODIGO = FPersonalizacao;
        // The rows are deleted before the base fixture's own teardown, which stays last just as
        // its SetUp came first. Company rows go at the end of the list.
        Script({"delete from KRH_KALVO_FILA", "delete from KRH_KALVO_TBLOQUEIO", "delete from KRH_EMP_TCOL_EXAME_TOX",
                "delete from KRH_EMP_TCOLCON_IMG", "delete from KRH_EMP_VERBA_KALVO", "delete from KRH_BASE_TVERBAS",
                "delete from KRH_BASE_CONVENIO_OPERADORAS", "delete from KRH_BASE_TCONVSAUDE",
                "delete from KRHF_BASE_TEMPVINC", "delete from KRH_EMP_VINC_COL_CONV", "delete from KRH_EMP_VINC_DEP_CONV",
                "delete from KRH_EMP_TCOL_ADMPREL", "delete from KRH_ESOCIAL_TARQUIVO", "delete from KRH_FUNCOES_TFUC",
                "delete from KRH_EMP_TCOL_VINCDIA", "delete from KRHF_EMP_TPREPFN", "delete from KRH_EMP_TCOL_ADM",
                "delete from KRH_EMP_TCOLCON_CAD", "delete from KRHF_EMP_TCOLCON_FGTSGPS", "delete from KRHF_EMP_TCOL_CALC",
                "delete from KRH_EMP_TCOLCON_QC", "delete from KRH_EMP_TCOLCON",
                "delete from TEMPRESAS"});
        DbTest::TearDown();
    }
    using TCorpo = TCorpoFilaKalvo;
    static std::vector<TCorpo> Corpos() { return CorposFilaKalvo(); }
    static std::vector<std::string> Chaves() { return ChavesFilaKalvo(); }
    // Gives a single value as text, so counts and ids are compared with quoted numbers.
    static std::string Valor(const std::string& prSQL) { return ValorKalvo(prSQL); }
    // Owner passed to the uploads. As a fixture member it outlives the upload objects, which are
    // locals of the test bodies.
    TComponent FDono;
    int FPersonalizacao = 0;
};

}  // namespace

TEST_F(KalvoStatusTest, ScreenBlocksAndToxicologicalExams) {
    Script({"insert into KRH_KALVO_TBLOQUEIO (BDCODEMP, BDREFERENCIA, BDTIPO) values (5, 202403, 2)",
            "insert into KRH_KALVO_TBLOQUEIO (BDCODEMP, BDREFERENCIA, BDTIPO) values (6, 202403, 2)"});
    TClassKalvoSocial_Bloqueio_Telas bloc(&FDono);
    // The block of company 6 is skipped because that company is switched off.
    EXPECT_EQ(bloc.GravaTabelaKalvoSocial(), 1);
    auto c = Corpos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].Chave, "BLOC.5.2");
    // Reference 202403 is turned into 03/2024. The key above has the company and the screen but
    // not the month.
    EXPECT_EQ(c[0].Objeto, json::parse(R"({"clienteId":123,"empresaId":55,"telaId":2,"data":"03/2024"})"));

    // exam kinds 0 to 5, the flags as 1/0
    Script({"delete from KRH_KALVO_FILA"});
    // Exam code is k + 1 and web id is 70 + k, so kind 4 is exam 5 with web id 74. The checks at
    // the end of the test rely on that pair.
    for (int k = 0; k <= 5; ++k)
        Script({"insert into KRH_EMP_TCOL_EXAME_TOX (BDCODEMP, BDCODCOL, BDCODIGO, BDTIPOEXAME, BDPENDENTEEXAME, "
                "BDRECUSAEXAME, BDIDKALVO, BDDTEXAME) values (5, 12, " +
                IntToStr(k + 1) + ", " + IntToStr(k) + ", 'TRUE', 'FALSE', " + IntToStr(70 + k) + ", '03/01/2024')"});
    TEdit_Codigo_Search emp, col, exame;
    emp.SetText("5");
    TClassKalvoSocial_ExameToxicologico tox(&FDono);
    tox.FCodEmp = &emp;
    tox.CodigoColaborador = &col;
    tox.CodigoExame = &exame;
    // with both edits empty the exam is no condition
    EXPECT_EQ(tox.GetFiltroSelecao(), " exame.BDCODEMP = 5");
    EXPECT_EQ(tox.GravaTabelaKalvoSocial(), 6);
    c = Corpos();
    // Indexed by exam kind: 1, 3 and 5 give Demissao, 4 gives Periodico, and 0 and 2 give
    // Admissao.
    const char* tipos[] = {"Admissao", "Demissao", "Admissao", "Demissao", "Periodico", "Demissao"};
    for (int k = 0; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(c[k].Objeto["tipo"], tipos[k]);
        EXPECT_EQ(c[k].Objeto["pendente"], "1");
        EXPECT_EQ(c[k].Objeto["recusa"], "0");
        EXPECT_EQ(c[k].Chave, "EXATOX.5.12." + IntToStr(k + 1));
    }
    // an employee typed, its highest exam; the initial export forgets the stored web ids
    col.SetText("12");
    // The exam edit is still empty, but with an employee given it now resolves to the highest
    // code, 6.
    EXPECT_EQ(tox.GetFiltroSelecao(), " exame.BDCODEMP = 5 and exame.BDCODCOL = 12 and exame.BDCODIGO = 6");
    tox.FDadosIniciais = true;
    EXPECT_EQ(tox.GravaTabelaKalvoSocial(), 1);
    // The reset follows the same filter as the upload: exam 6 loses its web id 75, while exam 5
    // keeps 74.
    EXPECT_EQ(Valor("select count(*) from KRH_EMP_TCOL_EXAME_TOX where BDIDKALVO is null"), "1");
    EXPECT_EQ(Valor("select BDIDKALVO from KRH_EMP_TCOL_EXAME_TOX where BDCODIGO = 5"), "74");
}

TEST_F(KalvoStatusTest, ImagesGoAsBase64WithTheirFileNames) {
    // One employee with a photo and one contributor with a CPF image, so each upload below has one
    // row to take and one to leave.
    Script({"insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCONTRCOL, BDCODCOL, BDFOTOCOL_IMG) values (5, 0, 12, 'abcd')",
            "insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCONTRCOL, BDCODCOL, BDCPF_IMG) values (5, 1, 900001, 'xy')"});
    TClassKalvoSocial_Imagens_Col img(&FDono);
    // neither edit nor condition: every image the kind serves
    EXPECT_EQ(img.GetWhere(), "");
    // With FiltroColCon left at its default the contributor's row is not taken, which is why two
    // stored images give a count of 1.
    EXPECT_EQ(img.GravaTabelaKalvoSocial(), 1);
    auto c = Corpos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].Chave, "COL.5.900.12");
    EXPECT_EQ(c[0].Objeto["foto"], "YWJjZA==");
    // Client 123, company 5, employee 12 and web id 900, each padded to six digits. The company
    // goes by its local code here, not by 55.
    EXPECT_EQ(c[0].Objeto["fotoNome"], "COL_000123_000005_000012_000900.jpg");
    // An image that is not stored goes as null, and its file name as an empty text.
    EXPECT_EQ(c[0].Objeto["imagemCPF"], nullptr);
    EXPECT_EQ(c[0].Objeto["nomeImagemCPF"], "");
    // contributors: the prefix follows the row; the initial export does not know the web id
    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_Imagens_Col contr(&FDono);
    contr.FiltroColCon = "1";
    contr.FDadosIniciais = true;
    contr.FFiltroSQL = "BDCODEMP = 5 and BDCODCOL = 900001";
    // GetWhere wraps the condition with the where keyword and a trailing space; with no condition
    // it returned an empty text above.
    EXPECT_EQ(contr.GetWhere(), " where BDCODEMP = 5 and BDCODCOL = 900001 ");
    EXPECT_EQ(contr.GravaTabelaKalvoSocial(), 1);
    c = Corpos();
    // Where the key would hold the web id it has a percent sign, and the file name below has
    // 000000 in the same case.
    EXPECT_EQ(c[0].Chave, "CONTR.5.%.900001");
    EXPECT_EQ(c[0].Objeto["imagemCPF"], "eHk=");
    EXPECT_EQ(c[0].Objeto["nomeImagemCPF"], "CPF_000123_000005_900001_000000.jpg");
}

TEST_F(KalvoStatusTest, PayItemsOperatorsAndLinks) {
    // The gaps matter: pay item 11 has an empty description, operator 4 has no row in
    // KRH_BASE_TCONVSAUDE, and agreement 8 has a null description. Operator 3 with agreement 7 is
    // complete and is also the pair used by the employee and dependent links.
    Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDTIPOVER) values (10, 'Salário', 1)",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER, BDTIPOVER) values (11, '', 2)",
            "insert into KRH_EMP_VERBA_KALVO (BDCODEMP, BDCODVER) values (5, 10)",
            "insert into KRH_EMP_VERBA_KALVO (BDCODEMP, BDCODVER) values (5, 11)",
            "insert into KRH_BASE_TCONVSAUDE (BDCODCONVENIO, BDDESCRICAO) values (3, 'Operadora Três')",
            "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDDESCRICAO) "
            "values (1, 3, 7, 'Enfermaria')",
            "insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, BDDESCRICAO) "
            "values (1, 4, 8, null)",
            "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (5, 202001, 1)",
            "insert into KRH_EMP_VINC_COL_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, "
            "BDREFINI) values (7, 3, 1, 5, 12, 202401)",
            "insert into KRH_EMP_VINC_DEP_CONV (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDCODEMP, BDCODCOL, "
            "BDCODDPN, BDREFINI) values (7, 3, 1, 5, 12, 2, 202401)"});
    TClassKalvoSocial_Verba ver(&FDono);
    // Item 11 is refused and not counted, while item 10 still goes: a refusal adds a message to
    // GetErros and does not stop the rest.
    EXPECT_EQ(ver.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(ver.GetErros(), std::vector<std::string>{"[Verbas] Descrição não informada: Verba 11. Registro não será "
                                                       "enviado para o KALVO Social"});
    EXPECT_EQ(Corpos()[0].Chave, "VER.5.10");
    EXPECT_EQ(Corpos()[0].Objeto["nome"], "Salário");

    // the operator's own order: the plan alone ignores the agreement edit; the condition before the company
    TEdit_Codigo_Search plano, oper, conv, emp;
    TClassKalvoSocial_OperadoraSaude op(&FDono);
    op.CodigoPlano = &plano;
    op.CodigoOperadora = &oper;
    op.CodigoConvenio = &conv;
    op.FCodEmp = &emp;
    emp.SetText("5");
    op.FFiltroSQL = "conv.BDCODOPERADORA = 4";
    // The company edit holds 5 but adds nothing once a condition is given.
    EXPECT_EQ(op.GetFiltroSelecao(), "conv.BDCODOPERADORA = 4");
    plano.SetText("1");
    // A typed plan outranks both the condition and the company edit, though both are still set.
    EXPECT_EQ(op.GetFiltroSelecao(), " conv.BDCODPLACONVSAU = 1");
    // a row without either name is refused with both messages
    Script({"delete from KRH_KALVO_FILA"});
    // Plan 1 covers agreements 7 and 8. The first is queued, the second is refused, and its two
    // messages show that the check for the operator's name does not cut short the one for the
    // agreement's name.
    EXPECT_EQ(op.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(op.GetErros(),
              (std::vector<std::string>{
                  "[Operadoras de saúde] Nome da operadora não informado: Operadora 4. Registro não será enviado para "
                  "o KALVO Social",
                  "[Operadoras de saúde] Nome do convênio não informado: Convênio 8. Registro não será enviado para o "
                  "KALVO Social"}));

    // links: the operator first (once in the batch); the employee's own link has dependent 0
    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_VinculoOperadoraSaude vinc(&FDono);
    vinc.FFiltroSQL = "vinc.BDCODEMP = 5";
    // Two links are counted but three rows are queued, since the operator both links need is sent
    // ahead, and just once.
    EXPECT_EQ(vinc.GravaTabelaKalvoSocial(), 2);
    const auto c = Corpos();
    ASSERT_EQ(c.size(), 3u);
    // Operator 3, agreement 7, company 5.
    EXPECT_EQ(c[0].Chave, "CONV.3.7.5");
    EXPECT_EQ(c[0].Objeto, json::parse(R"({"clienteId":123,"empresaId":55,"operadorId":3,
        "nomeOperador":"Operadora Três","convenioId":7,"nomeConvenio":"Enfermaria"})"));
    // The employee goes by local code 12 and the company by web code 55. The dependent is a text
    // while the other ids are numbers, and the JSON comparison tells the two apart.
    EXPECT_EQ(c[1].Objeto, json::parse(R"({"clienteId":123,"empresaId":55,"vFuncionarioContribuinteId":12,
        "vDependenteId":"0","operadorId":3,"convenioId":7})"));
    EXPECT_EQ(c[2].Objeto["vDependenteId"], "2");
}

TEST_F(KalvoStatusTest, PreliminaryAdmissionsWithTheirClassTypeFunctionAndReceipt) {
    // Employee 12 has a function but no receipt, and employee 13 the reverse. The two receipts
    // share a date and differ by the hour, so the date alone could not decide between them.
    Script({"insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 4, 'Auxiliar')",
            "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCODCLA) values (5, 12, 'Ana', 3)",
            "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCODCLA) values (5, 13, 'Caio', 12)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPLAFUC, BDCODTFUC) values (5, 12, "
            "'2024-01-01', 1, 4)",
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDRECIBO, "
            "BDDATARETORNO, BDHORARETORNO) values (1, 5, 13, 23, 2, '1.2.333', '2024-02-01', '10:00:00')",
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDSTATUS, BDRECIBO, "
            "BDDATARETORNO, BDHORARETORNO) values (2, 5, 13, 23, 2, '1.2.444', '2024-02-01', '11:00:00')"});
    // The text is compared exactly, spaces included, so a change of layout in the query fails here
    // too. Sorting by date and then hour, both descending, and taking the first row yields the
    // 11:00 receipt, 1.2.444.
    EXPECT_EQ(TClassKalvoSocial_AdmissaoPreliminar::GetSQLRecibo(5, 13),
              " SELECT FIRST 1     X.BDRECIBO,      X.BDDATARETORNO  FROM KRH_ESOCIAL_TARQUIVO X  WHERE      X.BDSTATUS  = "
              "2 AND      X.BDCODEMP  = 5 AND      X.BDCODCOL  = 13 AND      X.BDCODTIPO = 23  ORDER BY      "
              "X.BDDATARETORNO DESC,      X.BDHORARETORNO DESC ");
    TClassKalvoSocial_AdmissaoPreliminar adm(&FDono);
    adm.FDadosIniciais = true;  // the function goes first in the initial export too
    adm.FFiltroSQL = "C.BDCODEMP = 5";
    // The two admissions are counted; the function row queued before them makes the third body.
    EXPECT_EQ(adm.GravaTabelaKalvoSocial(), 2);
    const auto c = Corpos();
    ASSERT_EQ(c.size(), 3u);
    // Company 5, function plan 1, function 4, found through employee 12's row in
    // KRH_EMP_TCOL_VINCDIA. Employee 13 has no such row and sends no function.
    EXPECT_EQ(c[0].Chave, "FUNCAO.5.1.4");
    // No web id is stored for this admission, so its place in the key is a percent sign.
    EXPECT_EQ(c[1].Chave, "ADMPREL.5.%.12");
    EXPECT_EQ(c[1].Tipo, 30);
    // class 3: an employee of class id 0; no accepted event: no receipt; type 0 goes as 9
    EXPECT_EQ(c[1].Objeto["tipoColaborador"], "0");
    EXPECT_EQ(c[1].Objeto["classeId"], "0");
    EXPECT_EQ(c[1].Objeto["tipoAdmissao"], "9");
    EXPECT_EQ(c[1].Objeto["numeroRecibo"], "");
    EXPECT_EQ(c[1].Objeto["dataIntegracao"], "");
    // class 12, the newest receipt
    EXPECT_EQ(c[2].Objeto["tipoColaborador"], "1");
    EXPECT_EQ(c[2].Objeto["classeId"], "2");
    EXPECT_EQ(c[2].Objeto["numeroRecibo"], "1.2.444");
    // The check asks for a value without fixing its format.
    EXPECT_NE(c[2].Objeto["dataIntegracao"], "");
}

TEST_F(KalvoStatusTest, APreliminaryAdmissionTakesItsWebIdAndWhatItsContractKeeps) {
    // The admission's web id 77 differs from the contract's 900, so the key shows which one is
    // used. The contract data is spread over several tables, each giving some of the values
    // checked below, and the two QC rows have different texts to show which one is sent.
    Script({"insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCODCLA, BDIDKALVO) values (5, 12, 'Ana', "
            "1, 77)",
            "insert into KRH_EMP_TCOL_ADM (BDCODEMP, BDCODCOL, BDTIPOADMCOL, BDSALINICOL, BDCODTIPOCONTRATO, "
            "BDDIASPRAZO1COL, BDDATAFIMPRAZO1COL, BDFICHAREGANT) values (5, 12, 2, 2500, 2, 45, '2024-02-14', 'A-1')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDEMAILCOL) values (5, 12, 202001, "
            "'Ana', 'ana@exemplo.com')",
            "insert into KRHF_EMP_TCOLCON_FGTSGPS (BDCODEMP, BDCODCOL, BDREFCOL, BDCATEGORIAESOCIAL) values (5, 12, "
            "202001, 101)",
            "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDTIPOCOL) values (5, 12, 202001, 1)",
            "insert into KRH_EMP_TCOLCON_QC (BDCODEMP, BDCODCOL, BDCODQC, BDMENSAGEMQC, BDORIENTACAOQC) values (5, 12, 1, "
            "'velha', 'antiga')",
            "insert into KRH_EMP_TCOLCON_QC (BDCODEMP, BDCODCOL, BDCODQC, BDMENSAGEMQC, BDORIENTACAOQC) values (5, 12, 2, "
            "'CPF divergente', 'Corrija o CPF')",
            // without a contract yet the short registration goes alone
            "insert into KRH_EMP_TCOL_ADMPREL (BDCODEMP, BDCODCOL, BDNOMCOL, BDCODCLA) values (5, 13, 'Caio', 1)"});
    TClassKalvoSocial_AdmissaoPreliminar adm(&FDono);
    adm.FFiltroSQL = "C.BDCODEMP = 5";
    EXPECT_EQ(adm.GravaTabelaKalvoSocial(), 2);
    const auto c = Corpos();
    // No function link is seeded here, so the rows equal the count.
    ASSERT_EQ(c.size(), 2u);
    // its own web id, not the contract's (900)
    EXPECT_EQ(c[0].Chave, "ADMPREL.5.77.12");
    const json& a = c[0].Objeto;
    EXPECT_EQ(a["id"], 77);
    // The contract stores BDTIPOADMCOL 2 and the body has the text 1, so the type is converted,
    // not copied; the admission without a contract gets 9 below.
    EXPECT_EQ(a["tipoAdmissao"], "1");
    // Amounts, day counts and codes from the contract stay numbers in the JSON, while the end date
    // stays year first as stored.
    EXPECT_EQ(a["salario"], 2500);
    EXPECT_EQ(a["contratoTipoId"], 2);
    EXPECT_EQ(a["prazoExperiencia"], 45);
    EXPECT_EQ(a["fimPrazoExperiencia"], "2024-02-14");
    EXPECT_EQ(a["matriculaAnterior"], "A-1");
    EXPECT_EQ(a["email"], "ana@exemplo.com");
    // The category comes from KRHF_EMP_TCOLCON_FGTSGPS and the type on the next line from
    // KRHF_EMP_TCOL_CALC, both for reference 202001.
    EXPECT_EQ(a["categoriaeSocialId"], 101);
    EXPECT_EQ(a["tipo"], 1);
    // Of the two QC rows the one with BDCODQC 2 is sent, message and guidance together; row 1 does
    // not appear.
    EXPECT_EQ(a["observacao"], "CPF divergente");
    EXPECT_EQ(a["orientacao"], "Corrija o CPF");
    // kept nowhere: null
    EXPECT_EQ(a["preenchimentoDadosCadastrais"], nullptr);
    // Employee 13 has no contract rows, yet the admission is still queued: the member is present
    // with null rather than zero.
    EXPECT_EQ(c[1].Objeto["salario"], nullptr);
    EXPECT_EQ(c[1].Objeto["tipoAdmissao"], "9");
}
