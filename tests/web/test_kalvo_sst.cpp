// Occupational health uploads: certificates with their exams, accident reports with injured parts
// and medical certificates, environmental conditions with agents and equipment, trainings and the
// equipment catalogue (queue rows read back).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_SST.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using json = nlohmann::json;

namespace {

// Seeds health records, runs one upload class per subject and checks the queued JSON: nested
// lists, converted codes, trimmed texts and the filter each class builds. A filter comes either
// from FFiltroSQL or from bound edits, and the classes differ in which of the two wins. Fila
// empties the queue as it reads, so each call returns what was queued since the call before. The
// web ids in the seeds differ from the local codes, which shows in each assertion which of the two
// was sent.
void Roda(const std::vector<std::string>& s) { ASSERT_EQ(TDAOFactory::Executa_Script(s), ""); }

struct TLinhaFila {
    int Tipo;
    std::string Chave;
    json Objeto;
};

std::vector<TLinhaFila> Fila() {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODTIPO, BDCHAVE, BDJSON from KRH_KALVO_FILA order by BDCODFILA", 0);
    std::vector<TLinhaFila> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back({q->FN("BDCODTIPO").AsInteger(), q->FN("BDCHAVE").AsString(), json::parse(q->FN("BDJSON").AsString())});
    // Emptying the queue here lets a test upload again and find its new row at index 0. The rows
    // are already copied into r, but a second call without an upload in between returns nothing,
    // so a caller that needs several checks must keep the vector.
    Roda({"delete from KRH_KALVO_FILA"});
    return r;
}

class KalvoSSTTest : public ondrel::test::DbTest {
protected:
    void SetUp() override {
        WP_PERSONALIZACAO_CODIGO = 321;
        SetConfigKalvoSocial({});
        // Local codes and web ids are kept apart on purpose of the checks: company 1 is 71,
        // employee 5 is 9005, doctor 3 is 803. Certificate 1 has a doctor and no exams;
        // certificate 2 has two exams, the second with neither result nor description, and is the
        // highest number for the employee.
        Roda({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (1, 'A', 'TRUE', 71)",
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDIDKALVO) values (1, 5, 9005)",
              "insert into KRH_BASE_TMEDICOS (BDCODMED, BDNOMMED, BDIDKALVO) values (3, 'Dra. Ana', 803)",
              "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO, BDRESULTASO, BDCODMED) "
              "values (1, 5, 1, '2024-01-10', 1, 1, 3)",
              "insert into KRH_EMP_TCOL_ASO (BDCODEMP, BDCODCOL, BDCODASO, BDDTASO, BDTPASO) values (1, 5, 2, "
              "'2024-02-10', 6)",
              "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, BDDESCEXAME, "
              "BDORDEMEXAME, BDRESULTADO, BDCODPROCDIAG) values (1, 5, 2, 1, '2024-02-09', 'Audiometria \"tonal\"', "
              "1, 1, 281)",
              "insert into KRH_EMP_TCOL_ASO_EXAME (BDCODEMP, BDCODCOL, BDCODASO, BDCODEXAME, BDDTEXAME, BDORDEMEXAME, "
              "BDCODPROCDIAG) values (1, 5, 2, 2, '2024-02-08', 2, 530)"});
    }
    void TearDown() override {
        // Exams go before their certificates, the accident and condition details before their
        // parent rows, and the company last.
        Roda({"delete from KRH_KALVO_FILA", "delete from KRH_EMP_TCOL_ASO_EXAME", "delete from KRH_EMP_TCOL_ASO",
              "delete from KRH_EMP_TTREINAMENTO", "delete from KRH_EMP_TCAT_PATINGIDAS",
              "delete from KRH_EMP_TCAT_ATESTADO", "delete from KRH_EMP_TCAT", "delete from TCAT_PCORPOATINGIDA",
              "delete from KSST_EMP_AGENTENOCIVO_EPI", "delete from KSST_EMP_AN_REQUISITOSEPI",
              "delete from KSST_EMP_AGENTENOCIVO", "delete from KSST_EMP_RESPREGAMB", "delete from KSST_EMP_CONDAMB",
              "delete from KSST_BASE_EPI", "delete from KSST_BASE_AGNOCIVO", "delete from KRH_BASE_TMEDICOS",
              "delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS"});
    }
};

}  // namespace

TEST_F(KalvoSSTTest, CertificatesWithTheirExamsTypesAndTheHighestOfAnEmptyEdit) {
    // the importer's call
    TClassKalvoSocial_ASO up(nullptr);
    up.SetOrigem("CAT - Comunicação de Acidente do Trabalho");
    up.FFiltroSQL = "ASO.BDCODEMP = 1 and ASO.BDCODCOL = 5";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    auto f = Fila();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].Tipo, 60);
    EXPECT_EQ(f[0].Chave, "LANCAMENTO_ASO.1.5.1");
    EXPECT_EQ(f[0].Objeto["empresaId"], 71);
    EXPECT_EQ(f[0].Objeto["funcionarioContribuinteId"], 9005);
    EXPECT_EQ(f[0].Objeto["MedicoId"], 803);
    EXPECT_EQ(f[0].Objeto["tipoId"], "5");
    // A certificate without exams sends an empty text here, not an empty array.
    EXPECT_EQ(f[0].Objeto["aAtestadoSaudeExame"], "");
    EXPECT_EQ(f[1].Objeto["tipoId"], "9");
    // the exams in the query's order, texts as stored (quotes intact)
    EXPECT_EQ(f[1].Objeto["aAtestadoSaudeExame"], json::parse(R"([
        {"vCodigo":"1","exameId":"1","data":"09/02/2024","diagnosticoId":"281","resultado":"1",
         "observacao":"Audiometria \"tonal\""},
        {"vCodigo":"2","exameId":"2","data":"08/02/2024","diagnosticoId":"530","resultado":"","observacao":""}])"))
        << f[1].Objeto["aAtestadoSaudeExame"].dump();
    // the certificate edit bound and empty: the employee's highest certificate; the edits win over FFiltroSQL
    TEdit_Codigo_Search emp, col, cod;
    emp.SetText("1");
    col.SetText("5");
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    // Despite its name, CodigoContrato holds the certificate number in this class.
    up.CodigoContrato = &cod;
    EXPECT_EQ(up.GetFiltroSelecao(), " Aso.BDCODEMP = 1 and  ASO.BDCODCOL = 5 and  ASO.BDCODASO = 2");
    // FFiltroSQL is still set from the first upload and would match both certificates; a count of
    // 1 shows that the edits replaced it.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(Fila()[0].Chave, "LANCAMENTO_ASO.1.5.2");
    // type conversions
    const struct {
        int Tipo;
        const char* Id;
    } tipos[] = {{1, "5"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "9"}, {0, "0"}, {7, "0"}};
    // Stored type 1 goes as 5, types 2 to 5 go one lower, 6 goes as 9, and the two values outside
    // 1 to 6 tried here go as 0.
    for (const auto& t : tipos) {
        SCOPED_TRACE(t.Tipo);
        // The edits still resolve to certificate 2, so changing that row alone is enough for the
        // next upload to pick it up.
        Roda({"update KRH_EMP_TCOL_ASO set BDTPASO = " + std::to_string(t.Tipo) + " where BDCODASO = 2"});
        up.GravaTabelaKalvoSocial();
        // Index 0 is this pass's row because Fila cleared the queue on the pass before.
        EXPECT_EQ(Fila()[0].Objeto["tipoId"], t.Id);
    }
}

TEST_F(KalvoSSTTest, TrainingsTakeTheConditionBeforeTheEdits) {
    Roda({"insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO, BDDATAINI, BDDATAFIM, "
          "BDDESCTREINAMENTO) values (1, 5, 1, '2024-03-01', '2024-03-02', 'NR-35')",
          "insert into KRH_EMP_TTREINAMENTO (BDCODEMP, BDCODCOL, BDCODTREINAMENTO, BDDESCTREINAMENTO) values (1, 5, 2, "
          "'NR-10')"});
    TClassKalvoSocial_Treinamento up(nullptr);
    TEdit_Codigo_Search emp, col, cod;
    emp.SetText("1");
    col.SetText("5");
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    up.CodigoContrato = &cod;
    // The condition names training 1 while the empty training edit would resolve to the highest,
    // 2. The key ending in 1 shows that the condition won, the reverse of the certificates' order.
    up.FFiltroSQL = "TREINA.BDCODTREINAMENTO = 1";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    auto f = Fila();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Tipo, 122);
    EXPECT_EQ(f[0].Chave, "TREINAMENTO.1.5.1");
    EXPECT_EQ(f[0].Objeto["fimTreinamentoData"], "2024-03-02");
    EXPECT_EQ(f[0].Objeto["descricao"], "NR-35");
    // With the condition gone the edits decide, and the empty training edit picks number 2.
    up.FFiltroSQL.clear();
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(Fila()[0].Chave, "TREINAMENTO.1.5.2");
}

TEST_F(KalvoSSTTest, AccidentReportsWithInjuredPartsAndMedicalCertificates) {
    // One accident with two injured parts and one medical certificate. The description and the
    // injury text carry outer spaces to show the trimming, and the local part codes 1 and 2 differ
    // from the BDCODPCORPOESOC values.
    Roda({"insert into KRH_EMP_TCAT (BDCODEMP, BDCODCOL, BDCHAVE, BDDESCACIDENTE, BDTIPOCAT) values (1, 5, 4, "
          "'  Queda  ', 1)",
          "insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDDESCPCORPO, BDCODPCORPOESOC) values (1, 'Mão', 753030000)",
          "insert into TCAT_PCORPOATINGIDA (BDCODPCORPO, BDDESCPCORPO, BDCODPCORPOESOC) values (2, 'Pé', 758000000)",
          "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO, BDLATERALIDADE) "
          "values (1, 5, 4, 1, 1, 0)",
          "insert into KRH_EMP_TCAT_PATINGIDAS (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODPCORPO, BDLATERALIDADE) "
          "values (1, 5, 4, 2, 2, 2)",
          "insert into KRH_EMP_TCAT_ATESTADO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODMED, BDINDINTERN, "
          "BDAFASTDURANTE, BDDESCLESAO, BDDIASTRAT) values (1, 5, 4, 1, 3, 'TRUE', 'FALSE', ' Corte ', 3)"});
    TClassKalvoSocial_CAT up(nullptr);
    up.FFiltroSQL = "CAT.BDCODEMP = 1";
    // The details are nested in the accident's body, so two parts still make one queue row.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    const auto f = Fila();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Tipo, 111);
    EXPECT_EQ(f[0].Chave, "LANCAMENTO_CAT.1.5.4");
    EXPECT_EQ(f[0].Objeto["acidenteDescricao"], "Queda");
    // The part goes by its BDCODPCORPOESOC value, and the side goes one higher than stored: 0
    // becomes 1 and 2 becomes 3.
    EXPECT_EQ(f[0].Objeto["aParteAtingida"], json::parse(R"([{"corpoParteAtingidaId":"753030000","lateralidadeId":"1"},
        {"corpoParteAtingidaId":"758000000","lateralidadeId":"3"}])"));
    const json& at = f[0].Objeto["aAtestadoMedico"];
    ASSERT_EQ(at.size(), 1u);
    // These flags go as 2 for TRUE and 1 for FALSE, not as 1 and 0.
    EXPECT_EQ(at[0]["internacaoHouve"], "2");
    EXPECT_EQ(at[0]["afastamentoHouve"], "1");
    EXPECT_EQ(at[0]["medicoId"], "803");
    EXPECT_EQ(at[0]["lesaoDescricao"], "Corte");
    EXPECT_EQ(at[0]["qtdDiasTratamento"], "3");
}

TEST_F(KalvoSSTTest, ConditionsWithAgentsWithAndWithoutEquipmentAndTheCatalogue) {
    // Agent 1 has flags, a requirements row and one piece of equipment; agent 2 has none of these.
    // Both point to catalogue agent 10, whose own code is 01.01.001.
    Roda({"insert into KSST_EMP_CONDAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDDATAINI, BDDESCATI) values (1, 5, 2, "
          "'2024-01-01', 'Solda')",
          "insert into KSST_BASE_AGNOCIVO (BDCODIGO, BDCODAG, BDDESCRICAO) values (10, '01.01.001', 'Ruído')",
          "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG, BDOBSERVACAO, "
          "BDUTILIZAEPC, BDUTILIZAEPI) values (1, 5, 2, 1, 10, ' Ruído \"alto\" ', 0, 1)",
          "insert into KSST_EMP_AGENTENOCIVO (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODAG) values (1, 5, 2, 2, 10)",
          "insert into KSST_EMP_AN_REQUISITOSEPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDPROTCOLETIVA) values (1, 5, "
          "2, 1, 1)",
          "insert into KSST_BASE_EPI (BDCODEPI, BDDESCRICAO, BDDOCUMENTO, BDIDEPIKALVO) values (7, 'Protetor', "
          "'CA 123', 907)",
          "insert into KSST_EMP_AGENTENOCIVO_EPI (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDORDEMEPI, BDCODEPI) values "
          "(1, 5, 2, 1, 1, 7)",
          "insert into KSST_EMP_RESPREGAMB (BDCODEMP, BDCODCOL, BDCHAVE, BDORDEM, BDCODRESP) values (1, 5, 2, 1, 3)"});
    TClassKalvoSocial_PPP up(nullptr);
    up.FFiltroSQL = "PPP.BDCODEMP = 1 and PPP.BDCODCOL = 5 and PPP.BDCHAVE = 2";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    auto f = Fila();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Tipo, 124);
    EXPECT_EQ(f[0].Chave, "LANCAMENTO_PPP.1.5.2");
    // Both ids of the responsible person are sent: 803 from the web and the local 3.
    EXPECT_EQ(f[0].Objeto["aResponsavelRegistroAmbiental"], json::parse(R"([{"medicoId":"803","vMedicoId":"3"}])"));
    // ag refers into f, so it must not be used after f is assigned again for the catalogue check
    // below.
    const json& ag = f[0].Objeto["aAgenteNocivo"];
    ASSERT_EQ(ag.size(), 2u);
    EXPECT_EQ(ag[0]["codigoeSocial"], "01.01.001");
    EXPECT_EQ(ag[0]["agenteNocivoDescricao"], "Ruído \"alto\"");
    // Stored 0 goes as 1 and stored 1 goes as 2, here and in the two values that follow.
    EXPECT_EQ(ag[0]["epcUtilizacaoId"], "1");
    EXPECT_EQ(ag[0]["epiUtilizacaoId"], "2");
    EXPECT_EQ(ag[0]["epiRequisitoProtecaoColetiva"], "2");
    EXPECT_EQ(ag[0]["aAgenteNocivoEpi"], json::parse(R"([{"epiId":"907","vEpiId":"7"}])"));
    // Without equipment the member is left out altogether. It has to be tested with contains,
    // because indexing a const json object by an absent key is undefined.
    EXPECT_FALSE(ag[1].contains("aAgenteNocivoEpi"));
    // the company edit bound, the employee edit bound and empty: every condition of the company
    TEdit_Codigo_Search emp, col;
    emp.SetText("1");
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    // An empty employee edit adds no condition here, unlike the certificate edit, which looks up
    // the highest number. The FFiltroSQL set above is again dropped in favour of the edits.
    EXPECT_EQ(up.GetFiltroSelecao(), " PPP.BDCODEMP = 1");
    // the catalogue, keyed by the installation
    TClassKalvoSocial_EPI epi(nullptr);
    // Here CodigoContrato is a plain number, the equipment code, and not a pointer to an edit.
    epi.CodigoContrato = 7;
    EXPECT_EQ(epi.GravaTabelaKalvoSocial(), 1);
    f = Fila();
    // The key has the client code alone; the equipment is told apart in the body, by web id 907
    // and local code 7.
    EXPECT_EQ(f[0].Chave, "EPI.321");
    EXPECT_EQ(f[0].Objeto, json::parse(R"({"clienteId":321,"lancamentoId":907,"vLancamentoId":7,
        "descricao":"Protetor","certificado":"CA 123","epiDescricao":null})"));
}
