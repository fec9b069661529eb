// Intermittent convocations and pay sheets sent to the web product (queue rows read back).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/TestDatabase.h"
#include "web/uClassKalvoSocial_Intermitente.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using json = nlohmann::json;

namespace {

// Runs the statements as one script and expects the empty text that Executa_Script returns on
// success. The ASSERT macro needs a void function and leaves only this helper, so after a failed
// statement the calling test still goes on.
void Roda(const std::vector<std::string>& s) { ASSERT_EQ(TDAOFactory::Executa_Script(s), ""); }

// Reads the queue in BDCODFILA order as pairs of key and parsed body, then empties it. Reading is
// therefore destructive: a second call returns only what was queued since, and a test that needs
// the rows twice must keep the returned vector.
std::vector<std::pair<std::string, json>> Fila() {
    TSQLMGRDoPool q;
    q->CommandText("select BDCHAVE, BDJSON from KRH_KALVO_FILA order by BDCODFILA", 0);
    std::vector<std::pair<std::string, json>> r;
    for (q->First(); !q->Eof(); q->Next())
        r.push_back({q->FN("BDCHAVE").AsString(), json::parse(q->FN("BDJSON").AsString())});
    // Without this delete the counts and positions checked after a later send would include the
    // rows of the earlier ones.
    Roda({"delete from KRH_KALVO_FILA"});
    return r;
}

class KalvoIntermitenteTest : public ondrel::test::DbTest {
protected:
    void SetUp() override {
        WP_PERSONALIZACAO_CODIGO = 321;
        SetConfigKalvoSocial({});
        // Company 1 has web code 71 and company 2 has none. Contract 1 of employee 5 has two
        // working days and one acceptance, numbered 2, contract 2 has neither, and the third
        // contract belongs to company 2, so a missing company filter shows up as a count of 3.
        Roda({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO, BDCODWEB) values (1, 'A', 'TRUE', 71)",
              "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDKALVO) values (2, 'B', 'TRUE')",
              "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDIDKALVO) values (1, 5, 9005)",
              "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATACONVTI, BDHORACONVTI, "
              "BDIDKALVO) values (1, 5, 1, '2024-03-01', '14:30:05', 601)",
              "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI, BDDATACONVTI) values (1, 5, 2, "
              "'2024-04-01')",
              "insert into KRH_EMP_TINTERMITENTE (BDCODEMP, BDCODCOL, BDCODCONTTI) values (2, 1, 1)",
              "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODQHDTI, BDDATADTI) "
              "values (1, 5, 1, 1, '2024-03-04')",
              "insert into KRH_EMP_TINTERMITENTE_QHDIAS (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODQHDTI, BDDATADTI) "
              "values (1, 5, 1, 2, '2024-03-06')",
              "insert into KRH_EMP_TINTERMITENTE_ACEI (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODACEITETI, "
              "BDDATAACEITETI) values (1, 5, 1, 2, '2024-03-02')",
              "insert into KRH_BASE_TPLA_TCONTRATO (BDCODEMP, BDCODCOL, BDCODCONTTI, BDCODVER, BDCOMPLANC, BDREFERENCIA, "
              "BDVALOR) values (1, 5, 1, 30, 202403, 8, 120.5)"});
    }
    void TearDown() override {
        Roda({"delete from KRH_KALVO_FILA", "delete from KRH_BASE_TPLA_TCONTRATO",
              "delete from KRH_EMP_TINTERMITENTE_ACEI", "delete from KRH_EMP_TINTERMITENTE_QHDIAS",
              "delete from KRH_EMP_TINTERMITENTE", "delete from KRH_EMP_TCOLCON", "delete from TEMPRESAS"});
    }
};

}  // namespace

TEST_F(KalvoIntermitenteTest, ConvocationsWithTheirWorkingDaysAndTheLatestAcceptance) {
    TClassKalvoSocial_ContratoIntermitente up(nullptr);
    // The condition is written against INTER, the alias of the contracts in the class's own query.
    // It takes effect here because no edit is bound yet, and it picks the two contracts of company
    // 1.
    up.FFiltroSQL = "INTER.BDCODEMP = 1";
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    auto f = Fila();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].first, "INTER.1.5.1");
    const json& a = f[0].second;
    EXPECT_EQ(a["clienteId"], 321);
    EXPECT_EQ(a["contratoIntermitenteId"], 601);
    // The body carries web identifiers instead of local codes: 71 is BDCODWEB of company 1, 9005
    // is BDIDKALVO of employee 5, and 601 above is BDIDKALVO of the contract.
    EXPECT_EQ(a["empresaId"], 71);
    EXPECT_EQ(a["funcionarioContribuinteId"], 9005);
    // The two dates go in different formats: the acceptance as year-month-day, the convocation and
    // its working days as day/month/year.
    EXPECT_EQ(a["dataAceite"], "2024-03-02");
    EXPECT_EQ(a["tipoHorarioContrato"], "1");
    EXPECT_EQ(a["data"], "01/03/2024");
    EXPECT_EQ(a["hora"], "14:30:05");
    EXPECT_EQ(a["datasAlternadas"], json::parse(R"(["04/03/2024","06/03/2024"])"));
    // a contract without working days
    EXPECT_EQ(f[1].second["tipoHorarioContrato"], "0");
    // With no rows behind them, the list of days is an empty array while the acceptance date is
    // null.
    EXPECT_EQ(f[1].second["datasAlternadas"], json::array());
    EXPECT_EQ(f[1].second["dataAceite"], nullptr);

    // the company edit bound with nothing selected: no condition at all, FFiltroSQL ignored
    TEdit_Codigo_Search emp, col, con, acei;
    // Binding the company edit switches the source of the selection from FFiltroSQL to the edits.
    // FFiltroSQL still holds company 1, yet all three contracts go, company 2's included.
    up.FCodEmp = &emp;
    EXPECT_EQ(up.GetFiltroSelecao(), "");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 3);
    // Called just to empty the queue, so that index 0 of the last read is the row of the narrowed
    // send.
    Fila();
    // the edits narrow it; the acceptance edit bound and empty: the highest, looked up once
    emp.AddMultiSelect(1);
    emp.SetText("1");
    up.CodigoColaborador = &col;
    up.CodigoContrato = &con;
    up.CodigoAceite = &acei;
    col.SetText("5");
    con.SetText("1");
    EXPECT_EQ(up.GetFiltroSelecao(),
              "INTER.BDCODEMP = 1 and INTER.BDCODCOL = 5 and INTER.BDCODCONTTI = 1 and ACEI.BDCODACEITETI = 2");
    // Renumbering the stored acceptance from 2 to 3 shows that the looked-up code is kept:
    // GetCodAceiteAtu still answers 2, although no row has that number now.
    Roda({"update KRH_EMP_TINTERMITENTE_ACEI set BDCODACEITETI = 3"});
    EXPECT_EQ(up.GetCodAceiteAtu(), 2);
    // A typed code takes the place of the remembered one. With 2 still in the condition the
    // renumbered acceptance would not match.
    acei.SetText("3");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(Fila()[0].second["dataAceite"], "2024-03-02");
}

TEST_F(KalvoIntermitenteTest, PaySheetEntriesWithTheirContract) {
    TClassKalvoSocial_LancamentoIntermitente up(nullptr);
    TEdit_Codigo_Search emp, col, ver, con;
    up.FCodEmp = &emp;
    up.CodigoColaborador = &col;
    up.CodigoVerba = &ver;
    // The contract edit is bound and never filled. The condition still ends with contract 1, the
    // one the seeded entry belongs to, although employee 5 also has contract 2.
    up.CodigoContrato = &con;
    emp.AddMultiSelect(1);
    emp.SetText("1");
    col.SetText("5");
    ver.SetText("30");
    EXPECT_EQ(up.GetFiltroSelecao(),
              "PLA.BDCODEMP = 1 and PLA.BDCODCOL = 5 and PLA.BDCODVER = 30 and PLA.BDCODCONTTI = 1");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    const auto f = Fila();
    ASSERT_EQ(f.size(), 1u);
    // The key is made of company, employee, pay item and contract. In the body
    // vFuncionarioContribuinteId is the local employee code 5, not the 9005 that the convocations
    // send, while company and contract go with their web identifiers 71 and 601.
    EXPECT_EQ(f[0].first, "PLANINT.1.5.30.1");
    EXPECT_EQ(f[0].second, json::parse(R"({"clienteId":321,"empresaId":71,"verbaId":30,"competencia":202403,
        "vFuncionarioContribuinteId":5,"referencia":8,"valor":120.5,"contratoIntermitenteId":601})"));
}
