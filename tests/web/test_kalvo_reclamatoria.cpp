// Labour lawsuits and the union registry sent to the web product (queue rows read back).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Reclamatoria.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using json = nlohmann::json;

namespace {

// Seeds companies, lawsuits and unions in the test database, runs the upload objects and compares
// what they leave in KRH_KALVO_FILA. Roda executes the scripts and expects an empty error text;
// Fila reads the queue back as typed rows with parsed JSON. Both tests check the count returned by
// GravaTabelaKalvoSocial as well as the rows, which pile up across calls until a script deletes
// them. The fixture sets the client code and the seeds before a test and empties the tables after
// it.
void Roda(const std::vector<std::string>& s) { ASSERT_EQ(TDAOFactory::Executa_Script(s), ""); }

struct TLinhaFila {
    int Tipo;
    std::string Envio, Chave;
    json Objeto;
};

std::vector<TLinhaFila> Fila() {
    TSQLMGRDoPool q;
    // Sorting by BDCODFILA lets the tests index by position: f[0] is the first upload and f[1] the
    // deletion queued after it.
    q->CommandText("select BDCODTIPO, BDTIPOENVIO, BDCHAVE, BDJSON from KRH_KALVO_FILA order by BDCODFILA", 0);
    std::vector<TLinhaFila> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back({q->FN("BDCODTIPO").AsInteger(), q->FN("BDTIPOENVIO").AsString(), q->FN("BDCHAVE").AsString(),
                     json::parse(q->FN("BDJSON").AsString())});
    return r;
}

class KalvoReclamatoriaTest : public ondrel::test::DbTest {
protected:
    void SetUp() override {
        WP_PERSONALIZACAO_CODIGO = 321;
        SetConfigKalvoSocial({});   // queued only
        // Company 1 has no BDCODWEB and goes out as 1, company 2 goes out as 72, and company 3 is
        // switched off. Of the three lawsuit rows, one has no employee code and one belongs to
        // company 3, so a single row is left to send. A script that fails here is a fatal failure
        // in SetUp, and googletest then skips the test body.
        Roda({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (1, 'A', 'TRUE')",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (2, 'B', 'TRUE', 72)",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (3, 'Fora', 'FALSE')",
              "insert into KRH_BASE_TLISTAJSONKALVO (BDCODKALVO, BDCODTIPO, BDNOMARQJSON) values (1, 133, "
              "'json_reclamatoria.php')",
              "insert into KRH_BASE_TRECLAMATORIA (BDCODRT, BDNUMEROPROCESSO) values (8, '0001234-55.2023.5.02.0001')",
              "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL, BDDATAADM, BDDATARESCISAO, "
              "BDDATAAVPREV, BDPROAVISO, BDCODPRES) values (1, 8, '111', 5, '2019-02-01', '2023-06-30', null, "
              "'2023-07-30', 2)",
              "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL) values (1, 8, '222', null)",
              "insert into KRH_EMP_TRECLAMATORIA (BDCODEMP, BDCODRT, BDCPFCOL, BDCODCOL) values (3, 8, '333', 6)"});
    }
    void TearDown() override {
        Roda({"delete from KRH_KALVO_FILA", "delete from KRH_KALVO_TSINDTRAB", "delete from KRH_BASE_TSINDTREF",
              "delete from KRH_BASE_TSINDTRAB", "delete from KRH_EMP_TRECLAMATORIA",
              "delete from KRH_BASE_TRECLAMATORIA", "delete from KRH_BASE_TLISTAJSONKALVO", "delete from TEMPRESAS"});
    }
};

}  // namespace

TEST_F(KalvoReclamatoriaTest, ALawsuitWithItsDatesAndItsDeletion) {
    TClassKalvoSocial_Reclamatoria up(nullptr);
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    auto f = Fila();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Tipo, 133);
    EXPECT_EQ(f[0].Envio, "0");
    // Company 1, employee 5, lawsuit 8. In the body below, the null notice date goes as an empty
    // text, not as null.
    EXPECT_EQ(f[0].Chave, "RT.1.5.8");
    EXPECT_EQ(f[0].Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"vFuncionarioContribuinteId":5,
        "processo":"0001234-55.2023.5.02.0001","admissao":"2019-02-01","rescisao":"2023-06-30","avisoPrevio":"",
        "projecaoAvisoData":"2023-07-30","motivoId":2})"));
    up.Exclusao = true;
    up.FFiltroSQL = "R.BDCODEMP = 1 and R.BDCODCOL = 5";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    f = Fila();
    // The queue was not cleared, so the deletion is the second row. It differs by BDTIPOENVIO, 1
    // instead of 0, and repeats the same body.
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1].Envio, "1");
    EXPECT_EQ(f[1].Objeto, f[0].Objeto);
    // A condition that names a switched-off company still queues nothing.
    up.FFiltroSQL = "R.BDCODEMP = 3";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
}

TEST_F(KalvoReclamatoriaTest, TheUnionRegistryGoesToEveryEnabledCompanyWithNoBookkeeping) {
    Roda({"insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (5, 'Sindicato A')",
          "insert into KRH_BASE_TSINDTRAB (BDCODSINTRAB, BDDESCSINTRAB) values (6, 'Sindicato B')"});
    TClassKalvoSocial_CadSindicato up(nullptr);
    up.FDadosIniciais = true;
    // Two unions times the two enabled companies.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 4);
    std::vector<std::string> chaves;
    for (const auto& l : Fila()) chaves.push_back(l.Chave + "=" + l.Objeto["empresaId"].dump());
    // The key holds the local company code while the body holds the web code: company 2 appears as
    // SIND.5.2 with empresaId 72.
    EXPECT_EQ(chaves, (std::vector<std::string>{"SIND.5.1=1", "SIND.5.2=72", "SIND.6.1=1", "SIND.6.2=72"}));
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from KRH_KALVO_TSINDTRAB", 0);
    EXPECT_EQ(q->FN("N").AsInteger(), 0);
    // the union and company edits, and FFiltroSQL alone when given
    TEdit_Codigo_Search sind, emp;
    TClassKalvoSocial_CadSindicato sel(nullptr);
    sel.CodigoSindicato = &sind;
    sel.FCodEmp = &emp;
    sind.SetText("5");
    emp.AddMultiSelect(2);
    EXPECT_EQ(sel.GetFiltroSelecao(), " SIND.BDCODSINTRAB = 5 and EMP.BDCODEMP in (2)");
    Roda({"delete from KRH_KALVO_FILA"});
    EXPECT_EQ(sel.GravaTabelaKalvoSocial(), 1);
    // The condition replaces the company edit too, so union 6 goes to both companies and the count
    // rises from 1 to 2.
    sel.FFiltroSQL = "SIND.BDCODSINTRAB = 6";
    EXPECT_EQ(sel.GetFiltroSelecao(), "SIND.BDCODSINTRAB = 6");
    EXPECT_EQ(sel.GravaTabelaKalvoSocial(), 2);
}
