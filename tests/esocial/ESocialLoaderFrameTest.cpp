// The screen's selection as the loaders read it: the company and employee fragments from the
// edits (typed or multi-selected), from the employee code, or empty; the date and competence.
#include <gtest/gtest.h>

#include "esocial/uComponentesTela.h"
#include "framework/DateUtils.h"

using namespace ondrel;

namespace {

TEST(ESocialLoaderFrame, FragmentsFromTheEditsFromTheCodeOrEmpty) {
    TEdit_Codigo_Search_QEV emp;
    TEdit_Codigo_Search col;
    TComponentesTela t;
    // Nothing set: no fragment, whatever the joining word.
    EXPECT_EQ(t.GetWhereEmpresa("SP.BDCODEMP", "AND"), "");
    EXPECT_EQ(t.GetWhereColab("colcon.bdcodcol", "and"), "");
    t.SetedEmpresa(&emp);
    EXPECT_EQ(t.GetWhereEmpresa("SP.BDCODEMP", "AND"), "");
    // A typed company; the joining word is trimmed.
    emp.SetText("7");
    EXPECT_EQ(t.GetWhereEmpresa("SP.BDCODEMP", "  AND "), " AND SP.BDCODEMP = 7");
    EXPECT_EQ(t.GetEmpresaDigitada(), "7");
    // A multi-selection.
    emp.Clear();
    emp.AddMultiSelect(1);
    emp.AddMultiSelect(3);
    EXPECT_EQ(t.GetWhereEmpresa("exa.BDCODEMP", "WHERE"), " WHERE exa.BDCODEMP in (1, 3)");
    EXPECT_EQ(t.GetEmpresaDigitada(), "");
    // The employee: the code when no edit selects one, nothing for 0 or less, the edit first.
    t.SetCodCol(42);
    EXPECT_EQ(t.GetWhereColab("dep.bdcodcol", "and"), " and dep.bdcodcol = 42");
    t.SetedColaborador(&col);
    EXPECT_EQ(t.GetWhereColab("dep.bdcodcol", "and"), " and dep.bdcodcol = 42");
    col.AddMultiSelect(5);
    col.AddMultiSelect(6);
    EXPECT_EQ(t.GetWhereColab("dep.bdcodcol", " and"), " and dep.bdcodcol in (5, 6)");
    col.Clear();
    t.SetCodCol(0);
    EXPECT_EQ(t.GetWhereColab("dep.bdcodcol", "and"), "");
    t.SetCodCol(-3);
    EXPECT_EQ(t.GetWhereColab("dep.bdcodcol", "and"), "");
}

TEST(ESocialLoaderFrame, TypedTextThatIsNoWholeNumberNeverReachesAStatement) {
    TEdit_Codigo_Search_QEV emp;
    TComponentesTela t;
    t.SetedEmpresa(&emp);
    for (const char* texto : {"1) union select 1 --", "1;2", "abc", " 12 "}) {
        SCOPED_TRACE(texto);
        emp.SetText(texto);
        const std::string w = t.GetWhereEmpresa("SP.BDCODEMP", "AND");
        const std::string d = t.GetEmpresaDigitada();
        if (std::string(texto) == " 12 ") {
            EXPECT_EQ(w, " AND SP.BDCODEMP = 12");
            EXPECT_EQ(d, "12");
        } else {
            EXPECT_EQ(w, "");
            EXPECT_EQ(d, "");
            EXPECT_THROW(t.VerificaEmpresaInformada(), Exception);
        }
    }
}

TEST(ESocialLoaderFrame, DateAndCompetenceFromTheEditOrAsGiven) {
    TComponentesTela t;
    t.SetData(EncodeDate(2019, 3, 5));
    t.SetRef(201903);
    EXPECT_EQ(t.GetDataAmericano(), "03/05/2019");
    EXPECT_EQ(t.GetRef(), 201903);
    EXPECT_EQ(t.GetAno(), 2019);
    EXPECT_EQ(t.GetMes(), 3);
    TEdit_Date_Padrao_QEV data;
    data.SetText("20/11/2024");
    t.SetedData(&data);
    EXPECT_EQ(t.GetDataAmericano(), "11/20/2024");
    EXPECT_EQ(t.GetRef(), 202411);
    EXPECT_EQ(t.GetMes(), 11);
}

}  // namespace
