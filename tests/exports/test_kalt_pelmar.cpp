// KALT monthly totals (Simples Nacional pay items with deductions negative, the six tax kinds by
// competence or by payment month, the latest export of each month), the Pelmar settings and the
// benefit-export parameters.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "exports/partners/uKRH_BASE_TEXPBENEFICIO_PARDBMGR.h"
#include "exports/partners/uKRH_EMP_TEXPPELMARDBMGR.h"
#include "exports/taxes/uKRH_BASE_TEXPKALTDBMGR.h"
#include "framework/SysUtils.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Fixture with two companies seeded once for the suite. Company 41 has BDSIMPLESGPS 1 and a KALT
// code, 777, while company 42 has BDSIMPLESGPS 0 and no code. Tests share these rows, so a figure
// changed here moves the expected totals of several tests.
class KaltTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // gtest finds SetUpTestSuite by name on the fixture, and this static method hides the base
        // one, so the base setup runs only because it is called here, ahead of the first insert.
        DbTest::SetUpTestSuite();
        // March 2024 of company 41 is built so that each rule shows in the total: 1000 of item
        // 9001 less 100 of item 9002 makes 900, while 500 (flag 'FALSE') and 50 (type 2) would
        // show up as 1400 or 950 if let in. The 9999 of 202405 lies outside the months the tests
        // ask for. Vacation adds 300 under the same item 9001 but in its own table.
        Script({
            "insert into TEMPRESAS (BDCODEMP, BDSITEMP) values (41, 0)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (41, 202401, 'Simples Ltda')",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDSIMPLESGPS) values (41, 202401, 1)",
            "insert into TEMPRESAS_INTEGRA (BDCODEMP, BDCODKALT) values (41, 777)",
            "insert into TEMPRESAS (BDCODEMP, BDSITEMP) values (42, 0)",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (42, 202401, 'Lucro Real SA')",
            "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDSIMPLESGPS) values (42, 202401, 0)",
            // pay items: earning, deduction, earning outside Simples Nacional, informative
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (9001, 'Salario')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (9002, 'Falta')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (9003, 'Outra')",
            "insert into KRH_BASE_TVERBAS (BDCODVER, BDDESCVER) values (9004, 'Informativa')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (9001, 200001, 0, 'TRUE')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (9002, 200001, 1, 'TRUE')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (9003, 200001, 0, 'FALSE')",
            "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER, BDSIMPLESNACIONAL) values (9004, 200001, 2, 'TRUE')",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (41, 1, 202403, 9001, 1000)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (41, 1, 202403, 9002, 100)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (41, 1, 202403, 9003, 500)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (41, 1, 202403, 9004, 50)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (41, 1, 202405, 9001, 9999)",
            "insert into KRHF_EMP_TVERBAFN (BDCODEMP, BDCODCOL, BDREFFN, BDCODVER, BDVALVFN) values (42, 1, 202403, 9001, 700)",
            "insert into KRHF_EMP_TVERBARFE (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDREFFE, BDCODVER, BDVALVRFE) "
            "values (41, 1, '2023-01-01', 1, 202403, 9001, 300)",
            // an IRRF guide of March paid in April, and one never paid
            "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDCLASSIMP, BDDOCARRECADACAO) values (571, 'IRRF', '01.01.01.05.0001', 1)",
            "insert into TIMPOSTO (BDCODIMP, BDDESCIMP, BDCLASSIMP, BDDOCARRECADACAO) values (572, 'GPS', '01.01.01.02.0001', 19)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR) values (41, 900001, 571, 202403, 80)",
            "insert into TDARFGERPGTO (BDCODEMP, BDCHAVEDARF, BDCODPGTO, BDDATAPGTO, BDVLRPGTO) values (41, 900001, 1, '2024-04-19', 80)",
            "insert into TDARFPADRAO (BDCODEMP, BDCHAVEDARF, BDCODIMP, BDREFERENCIA, BDVALOR) values (41, 900002, 572, 202403, 45)",
        });
    }
    // "ref/type/tax" -> total of the process rows.
    static std::map<std::string, double> Linhas(TKRH_BASE_TEXPKALTMGR& m) {
        // The map sorts by its text key, so the comparisons do not depend on the order in which
        // the query returns the rows.
        std::map<std::string, double> r;
        for (m.First(); !m.Eof(); m.Next())
            r[m.FN("BDCODEMP").AsString() + ":" + m.FN("BDREF").AsString() + "/" + m.FN("BDTIPOCALC").AsString() + "/" +
              m.FN("BDCODIMP").AsString()] = m.FN("BDVALOR").AsFloat();
        return r;
    }
};

}  // namespace

TEST_F(KaltTest, ProcessTotalsSimplesNacionalItemsAndTaxes) {
    std::unique_ptr<TKRH_BASE_TEXPKALTMGR> m(TKRH_BASE_TEXPKALTMGR::CreateMgr(nullptr, false));
    // The normal payroll comes back with BDTIPOCALC 0 and the vacation with 3. Tax rows carry 99
    // there, and pay item rows carry 0 as BDCODIMP.
    TTiposCheckListBoxCalc tipos;
    tipos.Include(clbFolhaNormal);
    tipos.Include(clbFerias);
    // The months are the first and last competence, both included. Tax kinds are numbered from 0
    // in the argument and come back one higher in BDCODIMP: kind 1 (the 45 guide) as 2 and kind 5
    // (the 80 guide) as 6. Kind 0 has no guide in the data and gives no row. The closing 0 asks
    // for the competence, 1 for the payment month.
    m->Select_Processo("", 202403, 202404, tipos, {0, 1, 5}, 0);
    // The deduction reduces the month; the item outside Simples Nacional and the informative one
    // are left out; the other company is not a Simples Nacional one; the unpaid GPS guide counts
    // by competence.
    EXPECT_EQ(Linhas(*m), (std::map<std::string, double>{
                              {"41:202403/0/0", 900}, {"41:202403/3/0", 300}, {"41:202403/99/2", 45}, {"41:202403/99/6", 80}}));
    // Linhas has walked the dataset to its end, so it must go back to the first row before a field
    // is read.
    m->First();
    EXPECT_EQ(m->FN("BDCODKALT").AsInteger(), 777);
    // By payment month: the paid guide moves to April, the unpaid one has no month.
    m->Select_Processo("", 202403, 202404, TTiposCheckListBoxCalc(), {1, 5}, 1);
    // The guide of competence 202403 was paid on 2024-04-19, so its 80 is reported in 202404. With
    // an empty calculation set the 900 and 300 of the pay items are gone too.
    EXPECT_EQ(Linhas(*m), (std::map<std::string, double>{{"41:202404/99/6", 80}}));
    // A company condition keeps companies outside Simples Nacional too.
    m->Select_Processo("BDCODEMP in (41, 42)", 202403, 202403, tipos, {}, 0);
    // Only the company flag is passed over: company 42 brings its 700, yet item 9003 is still left
    // out and company 41 stays at 900. The empty tax list removes the 99 rows.
    EXPECT_EQ(Linhas(*m), (std::map<std::string, double>{
                              {"41:202403/0/0", 900}, {"41:202403/3/0", 300}, {"42:202403/0/0", 700}}));
    // Nothing chosen: no rows.
    m->Select_Processo("", 202403, 202403, TTiposCheckListBoxCalc(), {}, 0);
    // Two empty choices mean no rows at all, not an unfiltered query.
    EXPECT_TRUE(m->Eof());
}

TEST_F(KaltTest, ReportKeepsTheLatestExportOfAMonth) {
    std::unique_ptr<TKRH_BASE_TEXPKALTMGR> m(TKRH_BASE_TEXPKALTMGR::CreateMgr(nullptr, true));
    // Company 41 has two exports of 202403, codes 1 and 2. The higher BDCODIGO counts as the
    // latest, so 20 is expected and 10 is not.
    Script({"insert into KRH_BASE_TEXPKALT (BDCODEMP, BDCOMPETENCIA, BDCODIGO, BDVALOR) values (41, 202403, 1, 10)",
            "insert into KRH_BASE_TEXPKALT (BDCODEMP, BDCOMPETENCIA, BDCODIGO, BDVALOR) values (41, 202403, 2, 20)",
            "insert into KRH_BASE_TEXPKALT (BDCODEMP, BDCOMPETENCIA, BDCODIGO, BDVALOR) values (41, 202404, 1, 30)",
            "insert into KRH_BASE_TEXPKALT (BDCODEMP, BDCOMPETENCIA, BDCODIGO, BDVALOR) values (42, 202403, 5, 40)"});
    m->Select_Relatorio("bdcodemp = 41", 202401, 202412);
    // One row for each month is left: code 2 of 202403 and code 1 of 202404. The fields checked
    // next belong to the first row, so the earlier month must come first. ASSERT stops here if the
    // count is wrong, before those fields are read.
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDCODIGO").AsInteger(), 2);
    EXPECT_EQ(m->FN("BDVALOR").AsFloat(), 20);
    EXPECT_EQ(m->FN("BDCODKALT").AsInteger(), 777);
    m->Select_Relatorio("", 202403, 202403);
    // The empty condition takes in both companies: code 2 of company 41 and code 5 of company 42.
    EXPECT_EQ(m->RecordCount(), 2);
    SQLGravado sql;
    m->DeleteExportacao(41, 202403);
    // The condition names no BDCODIGO, so one call covers both March exports of the company, not
    // just the latest.
    EXPECT_EQ(sql.Textos().back(), "delete from KRH_BASE_TEXPKALT where BDCODEMP = 41 and BDCOMPETENCIA = 202403");
    Competencia competencia(202403);
    m->Select_Consulta(41);
    EXPECT_EQ(m->RecordCount(), 1);
    // The name is stored in TEMPRESAS_REF at reference 202401, as the TEMPRESAS row of this
    // company was inserted without one.
    EXPECT_EQ(m->FN("BDNOMEMP").AsString(), "Simples Ltda");
    // Clears what is left of the inserted exports, among them the row of company 42, which the
    // call for company 41 does not touch.
    Script({"delete from KRH_BASE_TEXPKALT"});
}

TEST_F(KaltTest, PelmarSettingsByCompanyAndMonth) {
    std::unique_ptr<TKRH_EMP_TEXPPELMARMGR> m(TKRH_EMP_TEXPPELMARMGR::CreateMgr(nullptr, true));
    m->InsertRegistroExpPelmar(41, 202403, Currency(1000), Currency(200), "Loja");
    // The same company and month as the line before: the second call must replace the first row,
    // not add one or fail on a duplicate. The destination with an apostrophe, an ampersand and an
    // accent must come back unchanged.
    m->InsertRegistroExpPelmar(41, 202403, Currency(1500.5), Currency(300.25), "D'Ávila & Filhos");
    m->InsertRegistroExpPelmar(42, 202403, Currency(10), Currency(1), "Outra");
    m->SelectExportacaoPelmarn("41");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDLIMCOMPRA").AsCurrency(), Currency(1500.5));
    EXPECT_EQ(m->FN("BDDESTINO").AsString(), "D'Ávila & Filhos");
    // The second limit is stored but is not in the column list of this query, and FindField
    // answers null for a column that is absent. That is why the value is read straight from the
    // table below.
    EXPECT_EQ(m->FindField("BDVALORLIMCOMPRA"), nullptr);
    TSQLMGRDoPool q;
    q->CommandText("select BDVALORLIMCOMPRA from KRH_EMP_TEXPPELMAR where BDCODEMP = 41", 0);
    EXPECT_EQ(q->FN("BDVALORLIMCOMPRA").AsCurrency(), Currency(300.25));
    m->SelectExportacaoPelmarn("");
    // An empty company text drops the condition, so the rows of companies 41 and 42 both come.
    EXPECT_EQ(m->RecordCount(), 2);
    // The blanks around the code are gone from the statement, which holds it as a bare number.
    EXPECT_EQ(TKRH_EMP_TEXPPELMARMGR::GetSQLExportacaoPelmarn(" 41 "),
              "select BDCODEMP, BDANOMES, BDLIMCOMPRA, BDDESTINO from KRH_EMP_TEXPPELMAR where BDCODEMP = 41");
    // The text has to convert to a number as a whole. Anything more raises the conversion error
    // instead of becoming part of the condition.
    EXPECT_THROW(m->SelectExportacaoPelmarn("41 or 1=1"), EConvertError);
}

TEST_F(KaltTest, BenefitExportParametersByKey) {
    std::unique_ptr<TKRH_BASE_TEXPBENEFICIO_PARMGR> m(TKRH_BASE_TEXPBENEFICIO_PARMGR::CreateMgr(nullptr, true));
    // The doubled apostrophe is SQL quoting: the stored key is SIGA'01 with a single one. The
    // inserts name no columns, so the values must follow the column order of the table.
    Script({"insert into KRH_BASE_TEXPBENEFICIO_PAR values ('SIGA''01', 1, 'edCodigo', '12')",
            "insert into KRH_BASE_TEXPBENEFICIO_PAR values ('SIGA''01', 1, 'edNome', 'x')",
            "insert into KRH_BASE_TEXPBENEFICIO_PAR values ('BLUMOB', 1, 'edCodigo', '7')"});
    // The key is passed with its plain apostrophe, so the class has to do the quoting. Key and
    // field name are both needed to pick one of the two rows of this key.
    m->Select_Componente("SIGA'01", "edCodigo");
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDVALUECAMPO").AsString(), "12");
    m->Select_Exportacao("");
    EXPECT_EQ(m->RecordCount(), 3);
    // Deletes by key alone: both fields of SIGA'01 go, and the single row of the other key must
    // survive.
    m->ApagaRegistroChave("SIGA'01");
    m->Select_Exportacao("SIGA'01");
    EXPECT_TRUE(m->Eof());
    m->Select_Exportacao("BLUMOB");
    EXPECT_EQ(m->RecordCount(), 1);
}
