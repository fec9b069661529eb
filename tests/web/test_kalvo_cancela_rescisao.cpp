// A cancelled termination sent to the web product (queue rows read back).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Rescisao.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using json = nlohmann::json;

namespace {

// Drives the upload of a cancelled termination on a schema with two companies, one enabled for the
// web and one not, and checks which contracts reach the queue. The fixture inserts its rows
// through Roda, which expects an empty error text from the script. Each send writes to
// KRH_KALVO_FILA; Fila then turns the rows into comparable strings and empties the table, so a
// test has to read the queue between two sends whose rows it wants to tell apart.
void Roda(const std::vector<std::string>& s) { ASSERT_EQ(TDAOFactory::Executa_Script(s), ""); }

class KalvoCancelaRescisaoTest : public ondrel::test::DbTest {
protected:
    void SetUp() override {
        WP_PERSONALIZACAO_CODIGO = 321;
        SetConfigKalvoSocial({});
        Roda({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (1, 'A', 'TRUE', 71)",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (2, 'Fora', 'FALSE')",
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDIDKALVO) values (1, 5, 9005)",
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDIDKALVO) values (1, 6, 9006)",
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (2, 5)"});
    }
    void TearDown() override {
        Roda({"delete from KRH_KALVO_FILA", "delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS"});
    }
    static std::vector<std::string> Fila() {
        TSQLMGRDoPool q;
        q->CommandText("select BDCODTIPO, BDCHAVE, BDJSON from KRH_KALVO_FILA order by BDCODFILA", 0);
        std::vector<std::string> r;
        // Parsing and dumping the body again gives compact text with sorted keys, so the
        // comparison does not depend on how the sender laid out its JSON.
        for (q->First(); !q->Eof(); q->Next())
            r.push_back(q->FN("BDCODTIPO").AsString() + " " + q->FN("BDCHAVE").AsString() + " " +
                        json::parse(q->FN("BDJSON").AsString()).dump());
        Roda({"delete from KRH_KALVO_FILA"});
        return r;
    }
};

}  // namespace

TEST_F(KalvoCancelaRescisaoTest, TheControllersConditionOrTheScreensEdits) {
    TClassKalvoSocial_CancelaRescisao up(nullptr);
    up.SetFiltroSQL(" COL.BDCODEMP = 1 and COL.BDCODCOL = 5");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    // empresaId is 71, the BDCODWEB of company 1, while the key keeps the 1; funcionarioId is the
    // contract code 5, not its BDIDKALVO 9005.
    EXPECT_EQ(Fila(), std::vector<std::string>{
                          R"(58 CANCRESC.1.5 {"clienteId":321,"empresaId":71,"funcionarioId":5})"});
    // a company not enabled for the web sends nothing
    up.SetFiltroSQL(" COL.BDCODEMP = 2");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
    // the edits win over the condition; nothing selected sends nothing
    TEdit_Codigo_Search emp, col;
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
    emp.AddMultiSelect(1);
    EXPECT_EQ(up.GetFiltroSelecao(), " COL.BDCODEMP in (1)");
    // The condition still names company 2, so the count of 2 can only come from the edits:
    // contracts 5 and 6 of company 1.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    // Drops those two rows, so that index 0 below is the row of contract 6.
    Fila();
    col.SetText("6");
    EXPECT_EQ(up.GetFiltroSelecao(), " COL.BDCODEMP in (1) and COL.BDCODCOL = 6");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(Fila()[0].substr(0, 16), "58 CANCRESC.1.6 ");
}
