// Absence entries and the monthly absence marks: the factories, the writes (hours with a decimal
// point, the key of the update-or-insert), the refused deletions without conditions, the
// selections compared and run, the hours of a day by the schedule and the checks of imports.
#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

#include "framework/uInconsistencias_QEV.h"
#include "leaves/LeavesTest.h"
#include "leaves/uFaltasDBMGR.h"
#include "leaves/uFaltasItensDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

TDateTime D(int a, int m, int d) { return EncodeDate(a, m, d); }

// Builds the insert text for one entry. The date goes in quotes as year-month-day, while the hours
// are spliced in as a bare number and so need a decimal point, such as "2.25". BDTIPODSRFAL is
// fixed at 0 and BDINDEVIDAFAL is not written, a gap the selections below have to cope with.
std::string Falta(int emp, int col, int ref, const std::string& data, int tipo, const std::string& horas,
                  int desc = 0, int origem = 203) {
    return "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
           "BDTIPODSRFAL, BDTIPODESCFAL, BDCODTIPO) values (" +
           IntToStr(emp) + ", " + IntToStr(col) + ", " + IntToStr(ref) + ", '" + data + "', " + IntToStr(tipo) + ", " +
           horas + ", 0, " + IntToStr(desc) + ", " + IntToStr(origem) + ")";
}

// Flattens the list into strings so that kind, text and order can be compared in one assertion.
// Errors get "E ", warnings "A " and whatever else "I ". The inner parentheses matter: + binds
// tighter than ?:, so without them the message would be joined to the last prefix alone.
std::vector<std::string> Mensagens(const TInconsistencias_QEV& l) {
    std::vector<std::string> out;
    for (const auto& i : l) out.push_back((i.Tipo == tiErro ? "E " : i.Tipo == tiAtencao ? "A " : "I ") + i.Mensagem);
    return out;
}

// The argument is pasted straight after "from", so it may be a bare table name or a table followed
// by its own where clause, as the import test uses it. The count runs a statement of its own,
// which is why the tests look at the recorded SQL of a write before they count.
int Conta(const std::string& sql) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from " + sql, 0);
    return q->FN("N").AsInteger();
}

}  // namespace

class FaltasTest : public LeavesTest {};

TEST_F(FaltasTest, FactoriesOfTheEntries) {
    // The tests never delete the managers they create. Each one is registered with this owner, and
    // the count at the end of this test checks that registration.
    TComponent owner;
    const std::string cad = "dmRHEmpresaCadastro", cons = "dmRHEmpresaConsulta";
    // Expected outcome of each factory. For CreateMgr the first flag picks the module and the
    // second the integration mode: integration posts as tpIntegracao in both modules, otherwise
    // the registration module gives tpTable and the query module tpFirst0. CreateMgrFirst0 keeps
    // tpFirst0 even in the registration module.
    struct Caso {
        TFaltasItensMGR* Mgr;
        std::string Modulo, DataSet;
        TTypePost Post;
        bool Importacao;
    } casos[] = {
        {TFaltasItensMGR::CreateMgr(&owner, true, false), cad, "tbFaltas_Itens", tpTable, false},
        {TFaltasItensMGR::CreateMgr(&owner, true, true), cad, "tbFaltas_Itens", tpIntegracao, true},
        {TFaltasItensMGR::CreateMgr(&owner, false, false), cons, "tbFaltas_Itens", tpFirst0, false},
        {TFaltasItensMGR::CreateMgr(&owner, false, true), cons, "tbFaltas_Itens", tpIntegracao, true},
        {TFaltasItensMGR::CreateMgrFirst0(&owner, true), cad, "tbFaltas_Itens", tpFirst0, false},
        {TFaltasItensMGR::CreateMgrFirst0(&owner, false), cons, "tbFaltas_Itens", tpFirst0, false},
        {TFaltasItensMGR::CreatePeriodoMgr(&owner, true), cad, "tbFaltas_Periodo", tpTable, false},
        {TFaltasItensMGR::CreateIntCalcMgr(&owner), cons, "tbFaltas_ItensIntCalc", tpTable, false},
        {TFaltasItensMGR::CreateMediasMgr(&owner), cons, "tbFaltas_ItensMedias", tpTable, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.DataSet + " " + c.Modulo + " " + IntToStr(c.Post));
        EXPECT_EQ(c.Mgr->DataModuleName(), c.Modulo);
        EXPECT_EQ(c.Mgr->DataSetName(), c.DataSet);
        EXPECT_EQ(c.Mgr->TableName(), "KRH_EMP_TFALTAS_ITENS");
        EXPECT_EQ(c.Mgr->GetTypePost(), c.Post);
        EXPECT_FALSE(c.Mgr->GetSubstituirImportacao());
        EXPECT_EQ(c.Mgr->GetDAOFaltasExistentes(), nullptr);
        // An assertion that stops the test, because the block below dereferences the import
        // manager. With a plain expectation a missing one would crash the run instead of reporting
        // the case.
        ASSERT_EQ(c.Mgr->GetDAOImportacao() != nullptr, c.Importacao);
        EXPECT_EQ(c.Mgr->GetTipoAgregacaoTreeView(), c.Importacao ? taItem : taNaoSeAplica);
        if (c.Importacao) {
            EXPECT_EQ(c.Mgr->GetDAOImportacao()->DataSetName(), "tbFaltas_ItensImp");
            EXPECT_EQ(c.Mgr->GetDAOImportacao()->DataModuleName(), c.Modulo);
            // The inner import manager posts as tpTable although the manager holding it posts as
            // tpIntegracao; the two modes are independent.
            EXPECT_EQ(c.Mgr->GetDAOImportacao()->GetTypePost(), tpTable);
        }
    }
    // Nine cases give nine components. The two integration cases also hold an import manager each,
    // so the count would be 11 if those were registered with the outer owner.
    EXPECT_EQ(owner.ComponentCount(), 9) << "the import-side managers belong to their managers";
}

TEST_F(FaltasTest, WritesByTheFiveKeyColumnsWithADecimalPoint) {
    // Whatever the process's locale, the hours go with a decimal point.
    const char* antes = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string before the locale changes, since a later setlocale call may overwrite
    // the buffer behind the returned pointer.
    const std::string localeAntes = antes ? antes : "C";
    // Brazilian Portuguese writes decimals with a comma. Hours formatted through the C locale
    // would come out as 1,5, which SQL reads as two values and which would shift the rest of the
    // value list.
    std::setlocale(LC_NUMERIC, "pt_BR.UTF-8");
    TComponent owner;
    auto* m = TFaltasItensMGR::CreateMgr(&owner, true, false);
    SQLGravado sql;
    // The two notations differ on purpose: StrToCurr takes "1,5" with a comma, and the statement
    // must carry 1.5. The date text is month/day/year, so "03/04/2024" is 4 March 2024. The
    // expected values also pin the stored numbers of the enums: tfNao_justificada, tdfHoras and
    // tvfHora are each written as 1.
    m->UpdateOrInsertFaltas(1, 5, 202403, "03/04/2024", tfNao_justificada, StrToCurr("1,5"), tdfHoras, tvfHora, false,
                            "", 203);
    // Restored straight after the write, so that the remaining checks and the later tests run
    // under the locale the process had before.
    std::setlocale(LC_NUMERIC, localeAntes.c_str());
    EXPECT_EQ(sql.Ultimo(),
              "update or insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, "
              "BDHORASFAL, BDTIPODSRFAL, BDTIPODESCFAL, BDINDEVIDAFAL, BDDESCINDEVIDA, BDCODTIPO) values (1, 5, 202403, "
              "'03/04/2024', 1, 1.5, 1, 1, 'FALSE', '', 203) matching (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, "
              "BDTIPOFAL)");
    // Company, employee, competence, date and kind repeat the previous call, so this replaces that
    // row: hours go from 1.5 to 8 and origin from 203 to 253, which is not part of the key. The
    // apostrophe in the description must be escaped on the way in, and it is read back unchanged
    // below.
    m->UpdateOrInsertFaltas(1, 5, 202403, "03/04/2024", tfNao_justificada, StrToCurr("8"), tdfDias, tvfDia, true,
                            "Atestado d'água entregue", 253);
    // The same day with kind 0 instead of 1 is a different key, so it adds a row and leaves the
    // 8-hour entry alone.
    m->UpdateOrInsertFaltas(1, 5, 202403, "03/04/2024", tfJustificada, StrToCurr("2,25"), tdfNenhuma, tvfHora, false,
                            "", 203);
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS_ITENS"), 2) << "the same key updated; another kind on the day is a second entry";
    // This method takes day/month/year, unlike the writes above: "04/03/2024" is 4 March and
    // reaches the SQL as '03/04/2024'. Swapping the two forms would silently select 3 April.
    m->Select_Edit(1, 5, "04/03/2024");
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TFALTAS_ITENS where BDCODEMP = 1 and BDCODCOL = 5 and BDDATAFAL = '03/04/2024'");
    // The selection returned both entries of the day, so the kind decides which one the getters
    // read. A failed search must stop the test, or the checks below would look at whichever row is
    // current.
    ASSERT_TRUE(m->SearchKey("BDTIPOFAL", {Variant(1)}));
    EXPECT_DOUBLE_EQ(m->GetHORASFAL(), 8.0);
    EXPECT_EQ(m->GetDESCINDEVIDA(), "Atestado d'água entregue");
    // The column holds the text 'TRUE' or 'FALSE', as the recorded statements show, and this
    // getter turns it into a bool.
    EXPECT_TRUE(m->GetINDEVIDAFAL_Bool());
    EXPECT_EQ(m->GetCODTIPO(), 253);
    ASSERT_TRUE(m->SearchKey("BDTIPOFAL", {Variant(0)}));
    EXPECT_DOUBLE_EQ(m->GetHORASFAL(), 2.25);

    m->InsertFaltas(1, 5, 202403, "03/05/2024", tfSuspensao, StrToCurr("8"), tdfDias, tvfDia, false, "", 0);
    EXPECT_EQ(sql.Ultimo(),
              "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
              "BDTIPODSRFAL,BDTIPODESCFAL,BDINDEVIDAFAL,BDDESCINDEVIDA,BDCODTIPO) values (1, 5, 202403, '03/05/2024', 2, "
              "8, 0, 0, 'FALSE', '', 0)");
    EXPECT_THROW(m->InsertFaltas(1, 5, 202403, "03/05/2024", tfSuspensao, Currency(8), tdfDias, tvfDia, false, "", 0),
                 Exception)
        << "a plain insert of an existing key fails";
    // The writes refuse a year-month-day text with a conversion error before a row is stored. With
    // the failed duplicate above, the total stays at 3: two rows from the update-or-insert calls
    // and one from the plain insert.
    EXPECT_THROW(m->UpdateOrInsertFaltas(1, 5, 202403, "2024-03-06", tfSuspensao, Currency(8), tdfDias, tvfDia, false,
                                         "", 0),
                 EConvertError);
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS_ITENS"), 3);
}

TEST_F(FaltasTest, DeletionsNeedAConditionAndKeepTheirOrder) {
    // Five rows that tell the filters apart: employee 5 on 4, 10 and 20 March and 2 April,
    // employee 6 on 20 March, and the one of 10 March carrying origin 253 instead of 203.
    Script({Falta(1, 5, 202403, "2024-03-04", 1, "8"), Falta(1, 5, 202403, "2024-03-10", 1, "8", 0, 253),
            Falta(1, 5, 202403, "2024-03-20", 1, "8"), Falta(1, 6, 202403, "2024-03-20", 1, "8"),
            Falta(1, 5, 202404, "2024-04-02", 1, "8")});
    TComponent owner;
    auto* m = TFaltasItensMGR::CreateMgr(&owner, true, false);
    SQLGravado sql;
    // Every filter is in use: employee 5, 1 to 15 March, origin 203. The entries of 4 and 10 March
    // fall in the period, but the second has another origin, so a single row goes and 5 become 4.
    m->DeletePorPeriodo(1, 5, "03/01/2024", "03/15/2024", 203, false);
    EXPECT_EQ(sql.Ultimo(),
              "delete from KRH_EMP_TFALTAS_ITENS  where BDCODEMP = 1 and BDCODCOL = 5 and (BDDATAFAL between "
              "'03/01/2024' and '03/15/2024') and BDCODTIPO = 203");
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS_ITENS"), 4) << "the entry of origin 253 stays";
    // Employee 0 and origin -1 mean no filter on those columns. With the last flag true the start
    // date is ignored and everything up to the end date goes: 10 March and both entries of 20
    // March, leaving 2 April.
    m->DeletePorPeriodo(1, 0, "03/01/2024", "03/25/2024", -1, true);
    EXPECT_EQ(sql.Ultimo(), "delete from KRH_EMP_TFALTAS_ITENS  where BDCODEMP = 1 and BDDATAFAL <= '03/25/2024'");
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS_ITENS"), 1);

    // Both pairs count as no condition. A start date without an end date does not form a period,
    // so it must be refused as well instead of being dropped and leaving a deletion of the whole
    // table.
    for (auto [ini, fim] : {std::pair<std::string, std::string>{"", ""}, {"03/01/2024", ""}}) {
        SCOPED_TRACE(ini + "|" + fim);
        // Written as try and catch rather than EXPECT_THROW because the text of the message is
        // part of what is checked.
        try {
            m->DeletePorPeriodo(0, 0, ini, fim, -1, false);
            ADD_FAILURE() << "a deletion without conditions ran";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message,
                      "Exclusão de lançamentos de falta recusada: informe a empresa, o colaborador, o período ou a "
                      "origem dos lançamentos a excluir.");
        }
    }
    EXPECT_THROW(m->DeletePorReferencia(0, 0, 0), Exception);
    // One condition is enough to be accepted. A competence alone deletes that month for every
    // company and employee; here it removes the last remaining row.
    m->DeletePorReferencia(0, 0, 202404);
    EXPECT_EQ(sql.Ultimo(), "delete from KRH_EMP_TFALTAS_ITENS  where BDREFFAL = 202404");
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS_ITENS"), 0);
}

TEST_F(FaltasTest, SelectionsOfTheCalculationAndOfTheEngine) {
    // Employee 5 gets six entries that differ in one respect each: February, a whole day in March,
    // an hour absence (discount kind 1), kind 0, an undue one marked in lower case, and one whose
    // hours and discount kind are not given. The counts below depend on this mix, so a new row
    // here changes several of them.
    Script({Falta(1, 5, 202402, "2024-02-10", 1, "8"), Falta(1, 5, 202403, "2024-03-04", 1, "8"),
            Falta(1, 5, 202403, "2024-03-05", 1, "2", 1), Falta(1, 5, 202403, "2024-03-06", 0, "8"),
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDINDEVIDAFAL) "
            "values (1, 5, 202403, '2024-03-07', 4, 'true')",
            "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL) values (1, 5, "
            "202403, '2024-03-08', 1)",
            Falta(1, 6, 202403, "2024-03-04", 1, "8"),
            // Employee 9 of company 1 went to company 2 as employee 90.
            Falta(1, 9, 202402, "2024-02-12", 1, "8"),
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values "
            "(1, 9, 2, 90, '2024-03-01')",
            Falta(2, 90, 202403, "2024-03-11", 1, "8"),
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 5, '2024-03-31')",
            "insert into KRH_EMP_TRESCISAO_PREVIA (BDCODEMP, BDCODCOL, BDDATARESCISAOPREV) values (1, 6, '2024-04-30')"});
    TComponent owner;
    auto* m = TFaltasItensMGR::CreateMgr(&owner, false, false);
    SQLGravado sql;

    // The competence is an upper limit, so February comes along: six entries less the undue one
    // make 5. UPPER catches the lower-case 'true', and COALESCE keeps the rows where the mark is
    // null, which a bare comparison with 'TRUE' would drop because null satisfies no comparison.
    m->SelectConsulta(1, 5, 202403, true);
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TFALTAS_ITENS  where BDCODEMP = 1 and BDCODCOL = 5 and BDREFFAL <= 202403 and "
              "UPPER(COALESCE(BDINDEVIDAFAL, 'FALSE')) <> 'TRUE' order by BDCODEMP,BDCODCOL,BDDATAFAL,BDTIPOFAL DESC");
    EXPECT_EQ(m->RecordCount(), 5) << "the undue one (any case) is left out";
    // Zeros and a false flag remove each condition and the where itself. The texts are compared
    // character by character, so the double space before "order by" belongs to the expected
    // result.
    m->SelectConsulta(0, 0, 0, false);
    EXPECT_EQ(sql.Ultimo(), "select * from KRH_EMP_TFALTAS_ITENS  order by BDCODEMP,BDCODCOL,BDDATAFAL,BDTIPOFAL DESC");

    // A closed range of competences: the February entry is out, and the undue one counts here
    // because this selection does not filter on that mark. That again makes 5, but a different 5
    // from the one above.
    m->SelectFalRef("BDCODEMP = 1", "BDCODCOL = 5", "202403", "202403");
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TFALTAS_ITENS  where BDCODEMP = 1 and BDCODCOL = 5 and BDREFFAL between 202403 "
              "and 202403 order by BDCODEMP,BDCODCOL,BDTIPODSRFAL,BDDATAFAL");
    EXPECT_EQ(m->RecordCount(), 5);
    // Empty texts drop their conditions. Company 1 then has six entries of employee 5 and one each
    // of employees 6 and 9, 8 in all.
    m->SelectFalRef("BDCODEMP = 1", "", "", "");
    EXPECT_EQ(sql.Ultimo(),
              "select * from KRH_EMP_TFALTAS_ITENS  where BDCODEMP = 1 order by BDCODEMP,BDCODCOL,BDTIPODSRFAL,BDDATAFAL");
    EXPECT_EQ(m->RecordCount(), 8);
    ASSERT_TRUE(m->SearchCol(1, 6));
    EXPECT_EQ(m->GetDATAFAL(), D(2024, 3, 4));
    // The first two arguments are ready-made conditions and go into the SQL as text, but the
    // competences must convert to numbers first. Trailing text after the digits therefore raises
    // an error before a statement is built.
    EXPECT_THROW(m->SelectFalRef("BDCODEMP = 1", "", "202403 or 1=1", "202403"), EConvertError);

    // One condition has to serve both halves of the union. Written in lower case, bdcodemp still
    // becomes FAL.BDCODEMP in the first half and TRANS.BDCODEMPDEST in the second, so the entry
    // made under 1/9 is returned as 2/90. Both rows have BDTIPODSRFAL 0, so the date decides and
    // 12 February comes first.
    m->SelectFalRefTrans("bdcodemp = 2", "", "202402", "202403");
    const std::string colunas =
        "FAL.BDREFFAL, FAL.BDDATAFAL, FAL.BDTIPOFAL, FAL.BDHORASFAL, FAL.BDTIPODSRFAL, FAL.BDTIPODESCFAL, "
        "FAL.BDCODTIPO, FAL.BDCODNOTIF, FAL.BDINDEVIDAFAL, FAL.BDDESCINDEVIDA";
    EXPECT_EQ(sql.Ultimo(),
              "Select * from (select FAL.BDCODEMP, FAL.BDCODCOL, " + colunas +
                  " from KRH_EMP_TFALTAS_ITENS FAL where FAL.BDCODEMP = 2 and FAL.BDREFFAL >= 202402 and FAL.BDREFFAL <= "
                  "202403 union all select TRANS.BDCODEMPDEST as BDCODEMP, TRANS.BDCODCOLDEST as BDCODCOL, " +
                  colunas +
                  " from KRH_EMP_TTRANSCOL TRANS join KRH_EMP_TFALTAS_ITENS FAL on (FAL.BDCODEMP = TRANS.BDCODEMPORIG "
                  "and FAL.BDCODCOL = TRANS.BDCODCOLORIG) where TRANS.BDCODEMPDEST = 2 and FAL.BDREFFAL >= 202402 and "
                  "FAL.BDREFFAL <= 202403) order by BDCODEMP,BDCODCOL,BDTIPODSRFAL,BDDATAFAL ");
    ASSERT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->GetCODCOL(), 90);
    EXPECT_EQ(m->GetDATAFAL(), D(2024, 2, 12)) << "the origin's entry under the destination";

    // The competence applies to the termination, not to the entry: employee 5 left in 202403, so
    // all six entries return, February and the undue one included. The script supplies just the
    // termination date, so BDREFRESCISAO has to be filled from it by the database.
    m->SelectFalRefRescisao("BDCODEMP = 1", "", 202403);
    EXPECT_EQ(sql.Ultimo(),
              "select FAL.* from KRH_EMP_TFALTAS_ITENS FAL  where FAL.BDCODEMP = 1 and  exists (select RESC.BDCODEMP, "
              "RESC.BDCODCOL from KRH_EMP_TRESCISAO RESC where RESC.BDCODEMP = FAL.BDCODEMP and RESC.BDCODCOL = "
              "FAL.BDCODCOL and RESC.BDREFRESCISAO = 202403) ");
    EXPECT_EQ(m->RecordCount(), 6) << "every entry of employee 5, of any competence";
    // The same selection against the planned terminations. Employee 6 has one planned for April,
    // and the entry found is from March, which shows again that the month of the entry is not
    // compared.
    m->SelectFalRefPreviaRescisao("BDCODEMP = 1", "BDCODCOL = 6", 202404);
    EXPECT_EQ(sql.Ultimo(),
              "select FAL.* from KRH_EMP_TFALTAS_ITENS FAL  where FAL.BDCODEMP = 1 and FAL.BDCODCOL = 6 and  exists "
              "(select RESC.BDCODEMP, RESC.BDCODCOL from KRH_EMP_TRESCISAO_PREVIA RESC where RESC.BDCODEMP = "
              "FAL.BDCODEMP and RESC.BDCODCOL = FAL.BDCODCOL and RESC.BDREFRESCISAOPREV = 202404) ");
    EXPECT_EQ(m->RecordCount(), 1);

    m->SelectReciboRescisao("BDCODEMP = 1", "", 202403, 202403);
    EXPECT_EQ(sql.Ultimo(),
              "select X.BDCODEMP,X.BDCODCOL,X.BDDATAFAL,X.BDHORASFAL from KRH_EMP_TFALTAS_ITENS X join KRH_EMP_TRESCISAO "
              "RESC on (RESC.BDCODEMP = X.BDCODEMP and RESC.BDCODCOL = X.BDCODCOL and RESC.BDREFRESCISAO >= 202403 and "
              "RESC.BDREFRESCISAO <= 202403 ) where X.BDTIPOFAL = 1 and X.BDTIPODESCFAL = 0 and X.BDCODEMP = 1");
    // These are 10 February and 4 March. The entry of 8 March has a null discount kind and fails
    // the plain "= 0" here, whereas the count below wraps the column in coalesce and includes it;
    // hence 2 here and 3 there for the same employee.
    EXPECT_EQ(m->RecordCount(), 2) << "the unjustified whole days of employee 5";

    // Unjustified whole days: an hour absence counts as nothing, a null discount kind reads as a
    // whole day; the transfer origin's count under the destination.
    EXPECT_EQ(m->SelectCoutFaltasPeriodo(1, 5, D(2024, 2, 1), D(2024, 3, 31)), 3);
    // One entry of its own on 11 March plus the one of 12 February made as employee 9 of company
    // 1.
    EXPECT_EQ(m->SelectCoutFaltasPeriodo(2, 90, D(2024, 2, 1), D(2024, 3, 31)), 2);
    EXPECT_EQ(sql.Textos().back(),
              "select count(*) BDTOTAL from (select FAL.BDDATAFAL from KRH_EMP_TFALTAS_ITENS FAL where FAL.BDCODEMP = 2 "
              "and FAL.BDCODCOL = 90 and FAL.BDDATAFAL between '02/01/2024' and '03/31/2024' and coalesce(BDTIPOFAL, 0) "
              "= 1 and coalesce(BDTIPODESCFAL, 0) = 0  union all select FAL.BDDATAFAL from KRH_EMP_TTRANSCOL TRANS join "
              "KRH_EMP_TFALTAS_ITENS FAL on (FAL.BDCODEMP = TRANS.BDCODEMPORIG and FAL.BDCODCOL = TRANS.BDCODCOLORIG) "
              "where TRANS.BDCODEMPDEST = 2 and TRANS.BDCODCOLDEST = 90 and FAL.BDDATAFAL between '02/01/2024' and "
              "'03/31/2024' and coalesce(BDTIPOFAL, 0) = 1 and coalesce(BDTIPODESCFAL, 0) = 0 ) ");
    // Moving the start to 5 March leaves four entries, and three drop out: the hour absence, kind
    // 0 and kind 4. The one of 8 March remains, since its null discount kind counts as a whole
    // day.
    EXPECT_EQ(m->SelectCoutFaltasPeriodo(1, 5, D(2024, 3, 5), D(2024, 3, 31)), 1);
    EXPECT_EQ(m->SelectCoutFaltasPeriodo(1, 5, D(2024, 3, 9), D(2024, 3, 31)), 0);
}

TEST_F(FaltasTest, EntriesOfADateRangeForTheEngineAndThePartnerExport) {
    Script({Falta(2, 90, 202403, "2024-03-11", 1, "8"), Falta(1, 9, 202402, "2024-02-12", 1, "8"),
            Falta(2, 91, 202403, "2024-03-12", 0, "4", 1),
            "insert into KRH_EMP_TTRANSCOL (BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, BDDATATRF) values "
            "(1, 9, 2, 90, '2024-03-01')",
            "insert into KRH_EMP_TCOLCON_DOC (BDCODEMP, BDCODCOL, BDCPFCOL) values (2, 90, '12345678909')",
            // Sent to the partner: one still there, one deleted since (for two APIs).
            "insert into KRH_INTEGRA_FALTAS (BDCODEMP, BDCODCOL, BDREFFAL, BDTIPOFAL, BDDATAFAL, BDAPIEXP) values (2, 90, "
            "202403, 1, '2024-03-11', 1)",
            "insert into KRH_INTEGRA_FALTAS (BDCODEMP, BDCODCOL, BDREFFAL, BDTIPOFAL, BDDATAFAL, BDAPIEXP) values (2, 90, "
            "202403, 1, '2024-03-13', 1)",
            "insert into KRH_INTEGRA_FALTAS (BDCODEMP, BDCODCOL, BDREFFAL, BDTIPOFAL, BDDATAFAL, BDAPIEXP) values (2, 90, "
            "202403, 1, '2024-03-13', 2)"});
    TComponent owner;
    auto* m = TFaltasItensMGR::CreateMgr(&owner, false, false);
    const std::string colunas =
        "FAL.BDREFFAL, FAL.BDDATAFAL, FAL.BDTIPOFAL, FAL.BDHORASFAL, FAL.BDTIPODSRFAL, FAL.BDTIPODESCFAL, "
        "FAL.BDCODTIPO, FAL.BDCODNOTIF, FAL.BDINDEVIDAFAL, FAL.BDDESCINDEVIDA";
    SQLGravado sql;
    // With the last flag false the second half of the union adds entries made before a transfer,
    // marked by BDTIPOFALTA2 = 1 and carrying the original company and employee. The order goes by
    // position: 1 company, 2 employee, 4 date, 5 kind, so adding a column before the kind would
    // change the sorting.
    m->SelectFaltasPeriodoAquisitivo(2, 90, D(2024, 1, 1), D(2024, 3, 31), false);
    EXPECT_EQ(sql.Ultimo(),
              "select FAL.BDCODEMP, FAL.BDCODCOL, " + colunas +
                  ", 0 BDTIPOFALTA2, 0 BDCODEMPORIG, 0 BDCODCOLORIG from KRH_EMP_TFALTAS_ITENS FAL where FAL.BDCODEMP "
                  "= 2 and FAL.BDCODCOL = 90 and FAL.BDDATAFAL between '01/01/2024' and '03/31/2024' union all select "
                  "TRANS.BDCODEMPDEST, TRANS.BDCODCOLDEST, " +
                  colunas +
                  ", 1 BDTIPOFALTA2, FAL.BDCODEMP BDCODEMPORIG, FAL.BDCODCOL BDCODCOLORIG from KRH_EMP_TTRANSCOL "
                  "TRANS join KRH_EMP_TFALTAS_ITENS FAL on (FAL.BDCODEMP = TRANS.BDCODEMPORIG and FAL.BDCODCOL = "
                  "TRANS.BDCODCOLORIG) where TRANS.BDCODEMPDEST = 2 and TRANS.BDCODCOLDEST = 90 and FAL.BDDATAFAL "
                  "between '01/01/2024' and '03/31/2024' order by 1, 2, 4, 5");
    ASSERT_EQ(m->RecordCount(), 2);
    m->First();
    EXPECT_EQ(m->GetDATAFAL(), D(2024, 2, 12));
    EXPECT_EQ(m->FN("BDTIPOFALTA2").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDCODEMPORIG").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDCODCOLORIG").AsInteger(), 9);
    m->Next();
    EXPECT_EQ(m->FN("BDTIPOFALTA2").AsInteger(), 0);
    // Without an employee condition the entry of employee 91 joins the two of employee 90, while
    // the transferred one still appears under its destination.
    m->SelectFaltasPeriodoAquisitivo(2, 0, D(2024, 1, 1), D(2024, 3, 31), false);
    EXPECT_EQ(m->RecordCount(), 3) << "employee 0: the whole company";

    // With the flag true the transfer half gives way to the entries that were sent but no longer
    // exist, marked BDEXCLUIR = 1. The sent entry of 11 March still exists, so "not exists" leaves
    // it out. The one of 13 March was sent to two APIs, but the API is not selected and plain
    // UNION merges the equal rows into one.
    m->SelectFaltasPeriodoAquisitivo(2, 90, D(2024, 1, 1), D(2024, 3, 31), true);
    EXPECT_EQ(sql.Textos().back(),
              "select FAL.BDCODEMP, FAL.BDCODCOL, " + colunas +
                  ", 0 BDTIPOFALTA2, 0 BDCODEMPORIG, 0 BDCODCOLORIG, 0 BDEXCLUIR , DOC.BDCPFCOL from "
                  "KRH_EMP_TFALTAS_ITENS FAL LEFT OUTER JOIN KRH_EMP_TCOLCON_DOC DOC  ON  FAL.BDCODEMP = DOC.BDCODEMP "
                  "AND  FAL.BDCODCOL = DOC.BDCODCOL where FAL.BDCODEMP = 2 and FAL.BDCODCOL = 90 and FAL.BDDATAFAL "
                  "between '01/01/2024' and '03/31/2024' UNION select IFAL.BDCODEMP, IFAL.BDCODCOL, IFAL.BDREFFAL, "
                  "IFAL.BDDATAFAL, IFAL.BDTIPOFAL, null, null, null, null, null, null, null, 0, 0, 0, 1 BDEXCLUIR, '' "
                  "BDCPFCOL from KRH_INTEGRA_FALTAS IFAL where IFAL.BDCODEMP = 2 and IFAL.BDCODCOL = 90 and "
                  "IFAL.BDDATAFAL between '01/01/2024' and '03/31/2024' and not exists (select FAL2.BDCODEMP from "
                  "KRH_EMP_TFALTAS_ITENS FAL2 where FAL2.BDCODEMP = IFAL.BDCODEMP and FAL2.BDCODCOL = IFAL.BDCODCOL "
                  "and FAL2.BDREFFAL = IFAL.BDREFFAL and FAL2.BDDATAFAL = IFAL.BDDATAFAL and FAL2.BDTIPOFAL = "
                  "IFAL.BDTIPOFAL) order by 1, 2, 4, 5");
    ASSERT_EQ(m->RecordCount(), 2) << "no transfer part; one deletion for the two APIs";
    m->First();
    EXPECT_EQ(m->FN("BDEXCLUIR").AsInteger(), 0);
    EXPECT_EQ(m->FN("BDCPFCOL").AsString(), "12345678909");
    m->Next();
    EXPECT_EQ(m->GetDATAFAL(), D(2024, 3, 13));
    EXPECT_EQ(m->FN("BDEXCLUIR").AsInteger(), 1);
    EXPECT_EQ(m->FN("BDCPFCOL").AsString(), "");
    // A deletion row knows just its key, because the sent table supplies nothing else here. The
    // selection fills the other entry columns with null to match the first half, so a reader must
    // test the mark before using the hours.
    EXPECT_TRUE(m->FN("BDHORASFAL").IsNull());
}

TEST_F(FaltasTest, HoursOfAnAbsentDayByTheSchedule) {
    Script({"insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 5, "
            "'2020-01-01', 1, 1)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 5, "
            "'2024-04-01', 1, 2)",
            // Employee 7 moves to the two-pair schedule on Friday 15/03/2024.
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 7, "
            "'2020-01-01', 1, 2)",
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (1, 7, "
            "'2024-03-15', 1, 1)",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
            "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 2, 'Reduzido')",
            // Monday 08:00-12:00 and 13:00-17:20; Saturday without pairs; from April 07:00-14:20 on Mondays.
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 1, 10)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 1, 6, null)",
            "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values (1, 2, 1, 20)",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 1, '08:00', '12:00')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (10, 2, '13:00', '17:20')",
            "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (20, 1, '07:00', '14:20')"});
    TComponent owner;
    auto* m = TFaltasItensMGR::CreateMgr(&owner, false, false);
    // The fallback for a day on which the schedule gives no hours. Currency keeps four decimals,
    // so 7 h 20 is 7.3333, and the expected values are written to the same precision.
    const Currency diarias = StrToCurr("7,3333");
    struct Caso {
        TDateTime Dia;
        int Col;
        std::string Horas;
    } casos[] = {
        {D(2024, 3, 4), 5, "8,3333"},   // Monday: two pairs
        {D(2024, 3, 9), 5, "7,3333"},   // Saturday without pairs: the daily hours
        {D(2024, 3, 5), 5, "7,3333"},   // Tuesday has no row
        {D(2024, 4, 1), 5, "7,3333"},   // April's schedule: 7 h 20
        {D(2024, 3, 4), 6, "7,3333"},   // no schedule at all
        {D(2024, 3, 11), 7, "7,3333"},  // before the 15th: the schedule in force that day, 7 h 20
        {D(2024, 3, 18), 7, "8,3333"},  // from the 15th: two pairs
    };
    SQLGravado sql;
    for (const Caso& c : casos) {
        SCOPED_TRACE(DateToStr(c.Dia) + " " + IntToStr(c.Col));
        // The hours are the sum of the pairs of that weekday: on Monday 4 March 08:00-12:00 gives
        // 4 h and 13:00-17:20 gives 4 h 20, so 8 h 20, or 8.3333.
        EXPECT_EQ(m->GetQtdHorasFaltasDia(c.Dia, 1, c.Col, diarias), StrToCurr(c.Horas));
    }
    // The text belongs to the first case. The subquery takes the latest link dated on or before
    // the day, so employee 7 gets the 2020 schedule on 11 March and the one of 15 March on the
    // 18th. No weekday is filtered, so the method has to pick the day from the rows. A Saturday
    // row without an hours code is lost in the inner join, which leads to the fallback.
    EXPECT_EQ(sql.Textos().front(),
              " select qhd.bddiasemqh,qhh.bdcodqhhs, qhh.bdqhhsent, qhh.bdqhhssai  from KRH_EMP_TCOL_VINCDIA c  join "
              "krh_base_tqh qh on (c.bdcodpqua = qh.bdcodpqua and c.bdcodqh = qh.bdcodqh)  join KRH_BASE_TQH_DIAS qhd on "
              "(c.bdcodpqua = qhd.bdcodpqua and c.bdcodqh = qhd.bdcodqh)  join KRH_BASE_TQH_HORAS qhh on (qhd.bdcodqhh = "
              "qhh.bdcodqhh)  where c.bdcodemp = 1 and c.bdcodcol = 5 and c.bddatacol = (select max(x.bddatacol) from "
              "KRH_EMP_TCOL_VINCDIA x where x.bdcodemp = c.bdcodemp and x.bdcodcol = c.bdcodcol and x.bddatacol <= "
              "'03/04/2024') order by qhd.bddiasemqh,qhh.bdcodqhhs ");
    // Queries borrowed from the pool must all be back, including those of the cases that ended in
    // the fallback.
    EXPECT_EQ(SQLMgrsEmprestados(), 0);
}

TEST_F(FaltasTest, ImportChecksWithTheirMessagesInOrder) {
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDDATAADMCOL) values (1, 5, '2023-02-01')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO) values (1, 5, '2024-03-31')",
            Falta(1, 5, 202403, "2024-03-04", 1, "8"), Falta(1, 5, 202403, "2024-03-05", 1, "8", 0, 253)});
    TComponent owner;
    auto* m = TFaltasItensMGR::CreateMgr(&owner, true, true);
    // Loads the entries already stored for company 1, which gives the 2 rows of the script. Called
    // before the validation so that the imported rows have something to be compared with.
    m->SetDAOFaltasExistentes(Variant(1), "");
    ASSERT_NE(m->GetDAOFaltasExistentes(), nullptr);
    EXPECT_EQ(m->GetDAOFaltasExistentes()->RecordCount(), 2);
    // No stored entry has a null company, so this opens the dataset with its columns and no rows.
    // The lines appended next are then the sole ones to validate.
    m->CommandText("select * from KRH_EMP_TFALTAS_ITENS where BDCODEMP is null", 0);
    // Appends one imported line and posts it to the dataset. It stays pending: the table counts
    // further down still do not include these lines.
    auto linha = [&](int col, int ref, TDateTime data, int tipo) {
        m->Append();
        m->SetCODEMP(1);
        m->SetCODCOL(col);
        m->SetREFFAL(ref);
        m->SetDATAFAL(data);
        m->SetTIPOFAL(tipo);
        m->Post();
    };
    // One line can break several rules, and each is reported in a fixed order. Competence 0 gives
    // the first message, and 10 April, after the termination of 31 March, gives the second.
    linha(5, 0, D(2024, 4, 10), 1);          // no competence, after the termination
    linha(5, 202403, D(2024, 3, 4), 1);      // already registered
    linha(5, 202301, D(2023, 1, 15), 1);     // before the admission
    linha(5, 202403, D(2024, 3, 4), 0);      // another kind on the same day: no duplicate
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    const std::string r = "Lançamento de falta - colaborador: ";
    EXPECT_EQ(Mensagens(lista),
              (std::vector<std::string>{"E " + r + "competência não informada!", "E " + r + "colaborador está demitido!",
                                        "A " + r + "lançamento já cadastrado!",
                                        "E " + r + "data de falta anterior a data de admissão!"}))
        << "each message with its own reason only";
    // The keys that identify the line show the date as day/month/year, so 10/04/2024 is 10 April.
    EXPECT_EQ(lista.Item(0).Chaves, (std::vector<std::string>{"Empresa: 1", "Colaborador: 5", "Data: 10/04/2024"}));

    // Outside integration an entry without employee is an error of its own.
    auto* q = TFaltasItensMGR::CreateMgr(&owner, true, false);
    q->CommandText("select * from KRH_EMP_TFALTAS_ITENS where BDCODEMP is null", 0);
    q->Append();
    q->SetCODEMP(1);
    q->SetREFFAL(202403);
    q->SetDATAFAL(D(2024, 3, 4));
    q->Post();
    TInconsistencias_QEV l2;
    // The employee was never set on this line. The message opens with the competence rather than
    // the employee, unlike the ones above.
    q->ValidaRegistrosPendentes(&l2);
    EXPECT_EQ(Mensagens(l2), (std::vector<std::string>{"E Lançamento de falta - competência: colaborador não informado!"}));
    q->RollBack();

    // The entry of origin 253 is not a duplicate for an integration tagged 1; with replacement the
    // existing entries of the day go.
    m->RollBack();
    // Empties the dataset before the second round; the four earlier lines would otherwise be
    // validated again with the two new ones.
    m->GetInstanceFactory()->EmptyDataSet();
    m->Tag = 1;
    linha(5, 202403, D(2024, 3, 5), 1);
    linha(5, 202403, D(2024, 3, 4), 1);
    TInconsistencias_QEV l3;
    m->ValidaRegistrosPendentes(&l3);
    EXPECT_EQ(Mensagens(l3), (std::vector<std::string>{"A " + r + "lançamento já cadastrado!"}));
    // With replacement on, the validation itself changes the table: it deletes the stored entry of
    // 4 March instead of warning about it. The same two pending lines then give no message. The
    // entry of 5 March has origin 253, does not match and stays.
    m->SetSubstituirImportacao(true);
    TInconsistencias_QEV l4;
    m->ValidaRegistrosPendentes(&l4);
    EXPECT_TRUE(l4.IsEmpty());
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS_ITENS where BDDATAFAL = '2024-03-04'"), 0) << "replaced: the day's entries went";
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS_ITENS where BDDATAFAL = '2024-03-05'"), 1);
    m->RollBack();

    // The extra condition is trimmed and joined to the company with "and". A null company with an
    // empty condition, as in the next check, leaves out the where altogether and would read the
    // entries of all companies.
    EXPECT_EQ(TFaltasItensMGR::GetSqlFaltasExistentes(Variant(1), "  BDCODCOL = 5 "),
              "Select BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDCODTIPO from KRH_EMP_TFALTAS_ITENS where "
              "bdCODEMP = 1 and BDCODCOL = 5 order by bdCODEMP,bdCODCOL,bdDATAFAL,BDTIPOFAL ");
    EXPECT_EQ(TFaltasItensMGR::GetSqlFaltasExistentes(Null(), ""),
              "Select BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDCODTIPO from KRH_EMP_TFALTAS_ITENS order by "
              "bdCODEMP,bdCODCOL,bdDATAFAL,BDTIPOFAL ");
}

TEST_F(FaltasTest, MonthlyMarks) {
    // The one company and the one employee that the import checks at the end of this test can
    // find. Any other code used there is meant to be unknown.
    Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (1, 5)"});
    TComponent owner;
    auto* m = TFaltasMGR::CreateMgr(&owner, true, false);
    EXPECT_EQ(m->DataSetName(), "tbFaltas");
    EXPECT_EQ(m->TableName(), "KRH_EMP_TFALTAS");
    EXPECT_EQ(TFaltasMGR::CreateMgr(&owner, false, true)->GetTypePost(), tpIntegracao);
    EXPECT_EQ(TFaltasMGR::CreateMgr(&owner, false, true)->DataModuleName(), "dmRHEmpresaConsulta");
    SQLGravado sql;
    m->UpdateOrInsert(1, 5, 202403);
    EXPECT_EQ(sql.Ultimo(),
              "update or insert into KRH_EMP_TFALTAS (BDCODEMP, BDCODCOL, BDREFFAL) values (1, 5, 202403) matching "
              "(BDCODEMP, BDCODCOL, BDREFFAL)");
    // The key is the whole row, so a repeated mark has nothing to change and must simply not fail
    // or add a second row.
    m->UpdateOrInsert(1, 5, 202403);
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS"), 1) << "marking a month twice leaves one row";
    m->InsertFaltaRef(1, 5, 202404);
    EXPECT_EQ(sql.Ultimo(), "insert into KRH_EMP_TFALTAS (BDCODEMP, BDCODCOL, BDREFFAL) values (1, 5, 202404)");

    EXPECT_TRUE(m->ExisteReferencia(1, 5, 202404));
    EXPECT_EQ(sql.Ultimo(),
              "select BDCODEMP, BDCODCOL, BDREFFAL from KRH_EMP_TFALTAS where BDCODEMP = 1 and BDCODCOL = 5 and "
              "BDREFFAL = 202404");
    EXPECT_FALSE(m->ExisteReferencia(1, 5, 202405));
    // Competence 0 drops the month from the condition, so the question becomes whether the
    // employee has a mark at all. The recorded statement below confirms that the condition is
    // gone.
    EXPECT_TRUE(m->ExisteReferencia(1, 5, 0)) << "any marked month";
    EXPECT_EQ(sql.Ultimo(), "select BDCODEMP, BDCODCOL, BDREFFAL from KRH_EMP_TFALTAS where BDCODEMP = 1 and BDCODCOL = 5");

    // Same rule as for the entries: no condition, no deletion. Both marks, 202403 and 202404, are
    // still there afterwards.
    EXPECT_THROW(m->DeletePorReferencia(0, 0, 0), Exception);
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS"), 2);
    m->DeletePorReferencia(0, 0, 202404);
    EXPECT_EQ(sql.Ultimo(), "delete from KRH_EMP_TFALTAS  where BDREFFAL = 202404");
    EXPECT_EQ(Conta("KRH_EMP_TFALTAS"), 1);

    EXPECT_EQ(TFaltasMGR::GetSqlFaltasExistentes(Variant(1), " BDREFFAL > 202401 "),
              "Select BDCODEMP, BDCODCOL, BDREFFAL from KRH_EMP_TFALTAS where bdCODEMP = 1 and BDREFFAL > 202401 order by "
              "bdCODEMP,bdCODCOL,bdREFFAL ");
    m->SetDAOFaltasExistentes(Null(), "");
    ASSERT_NE(m->GetDAOFaltasExistentes(), nullptr);
    // The mark of 202403 is what the deletion above left, and a null company puts no limit on the
    // rows loaded.
    EXPECT_EQ(m->GetDAOFaltasExistentes()->RecordCount(), 1);

    // Imported rows: company, then employee; in integration an employee 0 is accepted.
    struct Caso {
        bool Integracao;
        int Emp, Col;
        // Messages in the order they are raised. A missing or unknown company does not end the
        // checks, and the employee is looked up together with the company: employee 5 exists in
        // company 1, so 0/5 and 2/5 give two messages each. Employee 0 gives "not informed"
        // without a lookup. Integration accepts 0 but still rejects the unknown employee 6.
        std::vector<std::string> Msgs;
    } casos[] = {
        {false, 1, 5, {}},
        {false, 0, 5, {"Código da empresa não informado!", "Colaborador informado não existe na base de dados!"}},
        {false, 2, 5, {"Empresa informada não existe na base de dados!",
                       "Colaborador informado não existe na base de dados!"}},
        {false, 1, 0, {"Código do colaborador não informado!"}},
        {false, 1, 6, {"Colaborador informado não existe na base de dados!"}},
        {true, 1, 0, {}},
        {true, 1, 6, {"Colaborador informado não existe na base de dados!"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(IntToStr(c.Integracao) + " " + IntToStr(c.Emp) + "/" + IntToStr(c.Col));
        // A new manager for each case, so that the pending line of one case is not validated again
        // in the next.
        auto* v = TFaltasMGR::CreateMgr(&owner, true, c.Integracao);
        v->PrepareGravacao();
        v->Append();
        v->SetCODEMP(c.Emp);
        v->SetCODCOL(c.Col);
        v->SetREFFAL(202403);
        v->Post();
        TInconsistencias_QEV l;
        v->ValidaRegistrosPendentes(&l);
        std::vector<std::string> msgs;
        for (const auto& i : l) msgs.push_back(i.Mensagem);
        EXPECT_EQ(msgs, c.Msgs);
        // The categories describe the current line, even when its codes are invalid. The
        // competence is stored as year times 100 plus month, so 202403 is shown as 03/2024.
        EXPECT_EQ(v->GetArrayCategoryInconsistencia(),
                  (std::vector<std::string>{"Empresa: " + IntToStr(c.Emp), "Colaborador: " + IntToStr(c.Col),
                                            "Competência: 03/2024"}));
    }

    auto* conv = TFaltasMGR_Conv::CreateMgr2(&owner, true, false);
    EXPECT_EQ(conv->DataSetName(), "tbFaltas");
    EXPECT_EQ(conv->DataModuleName(), "dmRHEmpresaCadastro");
    EXPECT_EQ(conv->GetTypePost(), tpTable);
    EXPECT_EQ(TFaltasMGR_Conv::CreateMgr2(&owner, false, true)->GetTypePost(), tpIntegracao);
    conv->PrepareGravacao();
    conv->Append();
    // Company 0 with no employee and no competence would be refused by TFaltasMGR, as the cases
    // above show. This class accepts the line and returns no categories either, so whoever fills
    // it has to ensure the data is right.
    conv->SetCODEMP(0);
    conv->Post();
    TInconsistencias_QEV l;
    conv->ValidaRegistrosPendentes(&l);
    EXPECT_TRUE(l.IsEmpty()) << "no check at all";
    EXPECT_TRUE(conv->GetArrayCategoryInconsistencia().empty());
}
