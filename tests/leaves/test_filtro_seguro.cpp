// The check every procedure that takes a filter runs first (KRH_FN_FILTRO_SEGURO): the filters the
// system builds - codes, quoted classifications, names and dates, the multi-selection tables - are
// accepted and run inside the procedures' own statements; any other text is refused before a row
// is read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class FiltroSeguroTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Script({"insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (1, '0.001', "
                "'Proventos', 1)",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (10, '0.001.0.1.001', "
                "'Salário', 1)",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (20, '0.001.0.1.002', "
                "'Adicional D''Ávila', 1)",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (30, '3.002.0.1.001', "
                "'Um terço de férias', 1)",
                "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (40, '0.001.0.1.003', "
                "'Salário família', 1)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCPFCOL) values (1, 1, "
                "'Ana', '2020-03-02', '111.111.111-11')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCPFCOL) values (1, 2, "
                "'D''Ávila', '2022-07-01', '222.222.222-22')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDNOMCOL, BDDATAADMCOL, BDCPFCOL) values (1, 3, "
                "'Carla', '2024-02-01', '333.333.333-33')",
                // The connection's multi-selections: employee 20 and company 1 picked, 30 in an edit.
                "insert into TMP_COLABS_SELECT (BDCODEMP, BDCODCOL) values (1, 20)",
                "insert into TMP_EMPRESAS_SELECT (BDCODEMP) values (1)",
                "insert into TEMP_FILTRO_COLCON_REL (BDCOMP, BDCODEMP, BDCODCOL) values ('EDCODCOL', 1, 30)"});
    }

    static int Aceita(const std::string& prFiltro) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select KRH_FN_FILTRO_SEGURO(" + QuotedStr(prFiltro) + ") R from RDB$DATABASE", 0);
        return q->FN("R").AsInteger();
    }
    static std::vector<int> Codigos(const std::string& prSQL) {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText(prSQL, 0);
        std::vector<int> r;
        for (q->First(); !q->Eof(); q->Next()) r.push_back(q->FN("C").AsInteger());
        return r;
    }
    // The pay items of the catalogue, under the alias V, that the filter keeps.
    static std::string Verbas(const std::string& prFiltro) {
        return "select BDCODVER C from KRH_SP_CONS_VERBAS(202403, " + QuotedStr(prFiltro) + ", null) order by 1";
    }
    // Company 1's contracts, under the alias COLCON, that the filter keeps.
    static std::string Contratos(const std::string& prFiltro) {
        return "select BDCODCOL C from KRH_SP_CONS_CON(202403, 1, " + QuotedStr(prFiltro) + ") order by 1";
    }
};

TEST_F(FiltroSeguroTest, TheSystemsFiltersAreAcceptedAndRunInTheProcedures) {
    const struct {
        std::string Filtro;
        std::string (*Consulta)(const std::string&);
        std::vector<int> Codigos;
    } casos[] = {
        // Quoted classifications, names, dates and documents.
        {"V.BDCLAVER starting with '0.001'", Verbas, {1, 10, 20, 40}},
        {"V.BDCODVER in(30) or V.BDCLAVER starting with '0.001.0'", Verbas, {10, 20, 30, 40}},
        {"V.BDCLAVER in ('0.001.0.1.001', '3.002.0.1.001')", Verbas, {10, 30}},
        {"V.BDDESCVER like 'Sal%'", Verbas, {10, 40}},
        {"V.BDDESCVER = 'Adicional D''Ávila'", Verbas, {20}},
        {"'0.001.0.1.002' = V.BDCLAVER", Verbas, {20}},
        {"V.BDCLAVER not starting with '0' and not V.BDDESCVER is null", Verbas, {30}},
        {"V.BDDESCVER = '-- x; /* y */' or V.BDCODVER = 1", Verbas, {1}},
        {"COLCON.BDNOMCOL like 'D''Á%'", Contratos, {2}},
        {"COLCON.BDDATAADMCOL >= '2024-01-01'", Contratos, {3}},
        {"COLCON.BDDATAADMCOL between '2020-01-01' and '2023-12-31'", Contratos, {1, 2}},
        {"COLCON.BDCPFCOL in ('111.111.111-11', '333.333.333-33')", Contratos, {1, 3}},
        {"COLCON.BDNOMCOL = 'Ana'';delete from KRH_EMP_TCOLCON --'", Contratos, {}},
        // Codes, ranges and brackets.
        {"", Verbas, {1, 10, 20, 30, 40}},
        {"(V.BDCODVER between 10 and 20) or not V.BDCODVER <> 40", Verbas, {10, 20, 40}},
        {"V.BDCODVER not in (1, 10) and V.BDCODVER <= 30.5", Verbas, {20, 30}},
        {"V . BDCODVER >= 30 AND V.BDCODVER < 40 or V.BDCODVER > 39", Verbas, {30, 40}},
        // The multi-selection tables.
        {"V.BDCODVER in (select T.BDCODCOL from TMP_COLABS_SELECT T)", Verbas, {20}},
        {"V.BDCODVER in (select F.BDCODCOL from TEMP_FILTRO_COLCON_REL F where F.BDCOMP = 'EDCODCOL')", Verbas, {30}},
        {"exists (select 1 from TMP_COLABS_SELECT as T inner join TMP_EMPRESAS_SELECT E on (E.BDCODEMP = "
         "T.BDCODEMP) where T.BDCODCOL = V.BDCODVER)",
         Verbas,
         {20}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Filtro);
        EXPECT_EQ(Aceita(c.Filtro), 1);
        EXPECT_EQ(Codigos(c.Consulta(c.Filtro)), c.Codigos);
    }
    // What some procedures read themselves or write after their own joins: a selection table or a
    // code alone, the joins and the WHERE of a fragment.
    for (const char* f : {"TMP_EMPRESAS_SELECT", "tmp_colabs_select", "4", " \t\r\n",
                          " WHERE (RESC.BDDATARESCISAO IS NOT NULL) and (t.bdreffn = resc.bdrefrescisao) ",
                          "join TMP_COLABS_SELECT S on (S.BDCODEMP = T.BDCODEMP) where T.BDREFFN = 202403"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Aceita(f), 1);
    }
}

TEST_F(FiltroSeguroTest, OtherTextsAreRefusedBeforeAnythingIsRead) {
    const std::string recusados[] = {
        // A text breaking out of its quotes: a value compared with a value, in every form.
        "'x' or '1'='1'",
        "V.BDDESCVER = 'x' or '1' = '1'",
        "V.BDDESCVER = 'x' or 'a' like 'a%'",
        "V.BDDESCVER = 'x' or 'a' starting with ''",
        "V.BDDESCVER = 'x' or 1 between 0 and 2",
        "V.BDDESCVER = 'x' or 'x' is not null",
        "V.BDDESCVER = 'x' or 1 in (1, 2)",
        "V.BDCODVER = 10 or 1 = 1",
        "V.BDDESCVER = 'D'Ávila'",
        // Quotes and brackets that do not close; a bracket inside a text does not count.
        "V.BDDESCVER = 'abc",
        "V.BDDESCVER = 'abc''",
        "V.BDDESCVER = ')' or (V.BDCODVER = 10",
        "(V.BDCODVER = 10",
        "V.BDCODVER = 10) union select V.* from KRH_BASE_TVERBAS V where (1 = 1",
        // A second statement; comments, a quote inside one too.
        "'';drop table KRH_BASE_TVERBAS",
        "V.BDDESCVER = '';delete from KRH_BASE_TVERBAS",
        "V.BDCODVER = 10 -- '",
        "V.BDCODVER = 10 /* ' */ or V.BDCODVER = 20",
        // Other tables and sub-selects of other shapes.
        "V.BDCODVER in (select X.BDCODVER from KRH_BASE_TVERBAS X)",
        "V.BDCODVER = (select max(T.BDCODCOL) from TMP_COLABS_SELECT T)",
        "V.BDCODVER in (select * from TMP_COLABS_SELECT)",
        "join KRH_BASE_TVERBAS X on (X.BDCODVER = V.BDCODVER)",
        "TMP_EMPRESAS_SELECT or V.BDCODVER = 10",
        "where V.BDCODVER = 10 where V.BDCODVER = 20",
        // Words outside the list, functions, arithmetic and the literals the engine reads otherwise.
        "V.BDCODVER = 10 or exists (execute procedure X)",
        "upper(V.BDDESCVER) = 'X'",
        "V.BDDESCVER containing 'x'",
        "V.BDDESCVER like 'x' escape '!'",
        "V.BDDESCVER starting 'x'",
        "V.BDDESCVER || 'x' = 'xx'",
        "V.BDDESCVER = _utf8 'x'",
        "V.BDDESCVER = q'{x}'",
        "V.BDCODVER = -10",
        "V.BDCODVER = 1e1",
        "\"V\".BDCODVER = 10",
        "V.BDCODVER = 10\xC2\xA0or V.BDCODVER = 20",  // a no-break space
    };
    for (const std::string& f : recusados) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Aceita(f), 0);
        try {
            const std::vector<int> lidos = Codigos(Verbas(f));
            ADD_FAILURE() << "read " << lidos.size() << " rows";
        } catch (const EFBError& e) {
            // The function's refusal in its own words; its name and the engine's text stay for a log.
            EXPECT_EQ(e.Message, "Filtro de empresa ou colaborador recusado: só são aceitas condições sobre códigos "
                                 "montadas pelo sistema.");
            EXPECT_EQ(e.ExceptionName, "E_KRH_FILTRO_RECUSADO");
            EXPECT_NE(e.EngineMessage.find("E_KRH_FILTRO_RECUSADO"), std::string::npos) << e.EngineMessage;
        }
    }
    EXPECT_EQ(Codigos("select count(*) C from KRH_BASE_TVERBAS"), std::vector<int>{5});
    EXPECT_EQ(Codigos("select count(*) C from KRH_EMP_TCOLCON"), std::vector<int>{3});
}

}  // namespace
