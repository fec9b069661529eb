// HR utilities that read the database: holidays, head offices and branches, worked days and the
// eSocial category of a worker class.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/uUtil_RH.h"
#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;


// Runs the HR queries against a test database and checks their answers: holidays, the eSocial
// category of a worker class, the branches of a head office, and whether a day is a working day
// under an employee's schedule. Each database test first inserts its own rows, stopping if the
// script reports an error, and then calls the functions with a local owner component. At the end
// it checks that the owner has no components left, so the query managers must be released within
// each call. The last test compares only a generated select text and needs no rows.
class ConsultasRHTest : public DbTest {};

TEST_F(ConsultasRHTest, HolidaysOfTheRegister) {
    // The script returns its error text, so an empty result means that all rows went in. ASSERT
    // stops the test here, since the checks below mean nothing without the data.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (1, '2024-04-21', 'Tiradentes')",
                  "insert into TFERIADOS (BDCODFER, BDDATAFER, BDDESCFERI) values (2, '2024-05-01', 'Dia do Trabalho')"}),
              "");
    TComponent owner;
    EXPECT_TRUE(EhFeriado(&owner, EncodeDate(2024, 4, 21)));
    EXPECT_FALSE(EhFeriado(&owner, EncodeDate(2024, 4, 22)));
    EXPECT_TRUE(EhFeriado(&owner, EncodeDate(2024, 5, 1)));
    // The whole date is compared, year included: a holiday registered for 01/05/2024 says nothing
    // about 01/05/2023.
    EXPECT_FALSE(EhFeriado(&owner, EncodeDate(2023, 5, 1)));
    // The text overload reads day/month/year. A date that does not exist raises EConvertError
    // instead of answering false.
    EXPECT_TRUE(EhFeriado(&owner, std::string("21/04/2024")));
    EXPECT_THROW(EhFeriado(&owner, std::string("31/02/2024")), EConvertError);
    // The managers go with each call.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(ConsultasRHTest, WorkerClassGivesTheCategory) {
    // The class code and its group are different numbers: class 7 belongs to group 5, and it is
    // the group that makes it an intern class.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
                  "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (3, 'Autônomo', 3)",
                  "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (7, 'Estagiário', 5)"}),
              "");
    TComponent owner;
    // The class is looked at before the category: category 5 gives 723 here but 721 with class 1
    // below, and category 2 with class 7 gives 901 instead of its usual 203.
    EXPECT_EQ(CategoriaToCategoriaESocial(&owner, 5, 3), 723);   // class 3, whatever the category
    EXPECT_EQ(CategoriaToCategoriaESocial(&owner, 2, 7), 901);   // an intern-group class
    EXPECT_EQ(CategoriaToCategoriaESocial(&owner, 1, 1), 101);
    // Category 8 has no code of its own here and ends in 101, like category 1.
    EXPECT_EQ(CategoriaToCategoriaESocial(&owner, 8, 1), 101);
    EXPECT_EQ(CategoriaToCategoriaESocial(&owner, 5, 1), 721);
    EXPECT_EQ(CategoriaToCategoriaESocial(&owner, 25, 99), 734);   // a missing class reads as group 0
    EXPECT_EQ(CategoriaToCategoriaESocial(&owner, 24, 0), 731);
    struct Caso {
        int Cat, ES;
    };
    // Class 0 has no row, so the category alone decides. Several categories share a code, for
    // example 15, 16 and 23 all give 711, which is why the reverse mapping cannot restore each of
    // them.
    for (const Caso& c : {Caso{2, 203}, {4, 106}, {6, 104}, {7, 103}, {11, 722}, {12, 304}, {13, 701}, {14, 701},
                          {15, 711}, {16, 711}, {23, 711}, {17, 731}, {18, 734}, {19, 303}, {20, 306}, {21, 301},
                          {22, 702}, {26, 401}})
        EXPECT_EQ(CategoriaToCategoriaESocial(&owner, c.Cat, 0), c.ES) << c.Cat;
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(ConsultasRHTest, HeadOfficeAndBranches) {
    // Company 10 has two branches that point to it through BDCODMATRIZ; 13 has neither a head
    // office nor branches.
    ASSERT_EQ(TDAOFactory::Executa_Script(std::vector<std::string>{
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (10, 'Matriz')",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (11, 'Filial A', 10)",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (12, 'Filial B', 10)",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (13, 'Outra')"}),
              "");
    TComponent owner;
    const std::string filiais = fRetornaFiliais(&owner, 10);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // of the condition.
    EXPECT_EQ(filiais.rfind("bdcodemp in (", 0), 0u) << filiais;
    // The order of the codes is not fixed, so the length is compared instead of the text. Together
    // with the search for each code below, this leaves no room for a missing, repeated or extra
    // company.
    EXPECT_EQ(filiais.size(), std::string("bdcodemp in (10, 11, 12)").size()) << filiais;
    for (const char* c : {"10", "11", "12"}) EXPECT_NE(filiais.find(c), std::string::npos) << filiais;
    // The head office itself is part of the list, so a company without branches still gives a
    // usable condition. An unknown company gives an empty text, which the caller must not place
    // after a "where".
    EXPECT_EQ(fRetornaFiliais(&owner, 13), "bdcodemp in (13)");
    EXPECT_EQ(fRetornaFiliais(&owner, 99), "");
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST_F(ConsultasRHTest, WorkedDaysByTheScheduleInForce) {
    // V links an employee to a schedule from a date on; D gives one weekday of a schedule, with 0
    // for Sunday to 6 for Saturday. A null last column means no daily schedule for that weekday.
    const std::string V = "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values ";
    const std::string D = "insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH) values ";
    std::vector<std::string> s = {
        // Employee 2: Monday to Friday; Saturday and Sunday rows without a daily schedule. From
        // April on, every day.
        V + "(1, 2, '2020-01-01', 1, 1)",
        V + "(1, 2, '2024-04-01', 1, 4)",
        // Employee 3: a schedule with a single weekday row. Employee 4: rows without daily schedules.
        V + "(1, 3, '2020-01-01', 1, 2)",
        V + "(1, 4, '2020-01-01', 1, 3)",
        // Employee 5: Monday to Friday, then every day from Friday 15/03/2024. Employee 6: no
        // schedule before 15/03/2024, every day from then on.
        V + "(1, 5, '2020-01-01', 1, 1)",
        V + "(1, 5, '2024-03-15', 1, 4)",
        V + "(1, 6, '2024-03-15', 1, 4)",
        D + "(1, 1, 0, null)",
        D + "(1, 1, 6, null)",
        D + "(1, 2, 1, 10)",
        D + "(1, 3, 1, null)",
        D + "(1, 3, 2, null)"};
    // Completes schedule 1, whose rows 0 and 6 are already in the list with null, so that all
    // seven weekdays have a row.
    for (int d = 1; d <= 5; ++d) s.push_back(D + "(1, 1, " + std::to_string(d) + ", 10)");
    for (int d = 0; d <= 6; ++d) s.push_back(D + "(1, 4, " + std::to_string(d) + ", 20)");
    ASSERT_EQ(TDAOFactory::Executa_Script(s), "");

    TComponent owner;
    // The dates are created without an owner, so they do not show up in the component count at the
    // end.
    TDateTime_QEV domingo(nullptr, EncodeDate(2024, 3, 3).Val);
    TDateTime_QEV segunda(nullptr, EncodeDate(2024, 3, 4).Val);
    TDateTime_QEV sabado(nullptr, EncodeDate(2024, 3, 9).Val);
    TDateTime_QEV sabadoAbril(nullptr, EncodeDate(2024, 4, 6).Val);
    TDateTime_QEV sabado16(nullptr, EncodeDate(2024, 3, 16).Val);
    TDateTime_QEV domingo10(nullptr, EncodeDate(2024, 3, 10).Val);
    TDateTime_QEV domingo17(nullptr, EncodeDate(2024, 3, 17).Val);
    struct Caso {
        int Col;
        TDateTime_QEV* Dia;
        bool Trabalhado, TemHorario;
    };
    // Without a schedule, Sunday is free and the other days are worked. With one, a weekday whose
    // row has no daily schedule is free, unless the schedule has a single row or no daily schedule
    // at all; then even Sunday counts as worked. For employee 5, Saturday 09/03 falls under the
    // link of 2020 and is free, while Saturday 16/03 falls under the one of 15/03 and is worked.
    const Caso casos[] = {
        {1, &domingo, false, false}, {1, &segunda, true, false}, {1, &sabado, true, false},   // no schedule
        {2, &segunda, true, true},   {2, &sabado, false, true},  {2, &domingo, false, true},
        {2, &sabadoAbril, true, true},                                                        // April's link
        {3, &domingo, true, true},   {3, &segunda, true, true},                               // one row
        {4, &domingo, true, true},   {4, &segunda, true, true},                               // no daily schedule
        // A schedule starting on the 15th judges the days from then on, not those before it.
        {5, &sabado, false, true},   {5, &sabado16, true, true},
        {6, &sabado, true, false},   {6, &domingo10, false, false}, {6, &domingo17, true, true},
    };
    for (const Caso& c : casos) {
        // Starting from the opposite of the expected value proves that the function sets the flag
        // in every case, also when it is false.
        bool temHorario = !c.TemHorario;
        EXPECT_EQ(DiaTrabalhadoSeTiverHorario(&owner, 1, c.Col, c.Dia, temHorario), c.Trabalhado)
            << c.Col << " " << DateToStr(c.Dia->GetData());
        EXPECT_EQ(temHorario, c.TemHorario) << c.Col << " " << DateToStr(c.Dia->GetData());
        // The variant without the flag must give the same answer, so the two cannot drift apart.
        EXPECT_EQ(DiaTrabalhado(&owner, 1, c.Col, c.Dia), c.Trabalhado);
    }
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(ConsultasRH, MostRecentContractSelect) {
    // The condition travels inside a string literal, so its quotes are doubled: '123' becomes
    // ''123''. The run of blanks after BDSTATUS is part of the expected text.
    EXPECT_EQ(fRetornaCodColRecente("BDCPFCOL = '123'"),
              "SELECT TELRO.BDCODEMPORD, TELRO.BDCODEMP, TELRO.BDCODCOL, TELRO.BDCPFCOL, TELRO.BDSTATUS,        "
              "TELRO.BDEMAILCOL, TELRO.BDEMAIL2COL, TELRO.BDNOMCOL FROM SP_KRH_GET_CODCOL_TELRO('BDCPFCOL = ''123''') "
              "TELRO");
}
