// JSON data read by column name: the conversions of a value's text (defaults on text that does
// not convert), the list iterator, and the dataset over JSON rows filled from a select on the
// schema (types kept, dates as dd/mm/yyyy) or from JSON text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/DateUtils.h"
#include "framework/uJSONDataSetQEV.h"
#include "framework/uJSONDB.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

// Each value is read as integer, currency and boolean, because text that suits one conversion may
// be unfit for another. A failed conversion gives 0 or false and does not raise.
TEST(JSONDB, ConversionsDefaultOnBadText) {
    const nlohmann::json o = nlohmann::json::parse(R"({
        "I": 15, "IT": " 15 ", "IBAD": "15a", "IF": 12.5,
        "C": 0.1, "CT": "1234,56", "CP": "1234.56", "CBAD": "doze",
        "D": "15/03/2024", "DBAD": "2024-13-45",
        "B1": true, "B2": "TRUE", "B3": "False", "B4": 1, "B5": "sim",
        "S": "Comércio", "N": null, "A": [1, 2]
    })");
    TJSONDB db(nullptr, &o);
    // Text is trimmed but must convert as a whole: " 15 " gives 15, while "15a" gives 0 and not
    // 15. The number 12.5 is no integer and gives 0, not 12. Currency takes a comma or a point as
    // decimal sign. As a boolean, a value that converts to a non-zero number is true, and so is
    // the word "true" in any case shown here, but "sim" is not.
    struct Caso {
        const char* Nome;
        int Inteiro;
        Currency Moeda;
        bool Logico;
    } casos[] = {
        {"I", 15, Currency(15), true},     {"IT", 15, Currency(15), true}, {"IBAD", 0, Currency(), false},
        {"IF", 0, Currency(12.5), true},   {"C", 0, Currency(0.1), true},  {"CT", 0, Currency(1234.56), true},
        {"CP", 0, Currency(1234.56), true}, {"CBAD", 0, Currency(), false}, {"B1", 0, Currency(), true},
        {"B2", 0, Currency(), true},       {"B3", 0, Currency(), false},   {"B4", 1, Currency(1), true},
        {"B5", 0, Currency(), false},      {"N", 0, Currency(), false},    {"AUSENTE", 0, Currency(), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(db.AsInteger(c.Nome), c.Inteiro);
        EXPECT_EQ(db.AsCurrency(c.Nome), c.Moeda);
        EXPECT_EQ(db.AsBoolean(c.Nome), c.Logico);
    }
    EXPECT_DOUBLE_EQ(db.AsFloat("CT"), 1234.56);
    EXPECT_EQ(db.AsDateTime("D"), EncodeDate(2024, 3, 15));
    // Month 13 and day 45 give the zero date instead of an exception, so a caller has to compare
    // with TDateTime() to notice bad text.
    EXPECT_EQ(db.AsDateTime("DBAD"), TDateTime());
    EXPECT_EQ(db.AsString("S"), "Comércio");
    EXPECT_EQ(db.AsString("I"), "15");
    EXPECT_EQ(db.AsString("N"), "");
    EXPECT_EQ(db.AsString("AUSENTE"), "");
    // Existe looks at the key, not the value: a null entry exists although it reads as empty text
    // just like an absent one. It is the call to use when that difference matters.
    EXPECT_TRUE(db.Existe("N"));
    EXPECT_FALSE(db.Existe("AUSENTE"));
    // Not an object: every value absent.
    const nlohmann::json arr = nlohmann::json::array({1});
    EXPECT_EQ(TJSONDB(nullptr, &arr).AsInteger("I"), 0);
    EXPECT_EQ(TJSONDB(nullptr, nullptr).AsString("I"), "");
}

TEST(JSONDB, IteratorWalksAndRewinds) {
    const nlohmann::json a = nlohmann::json::parse(R"([{"K": 1}, {"K": 2}, {"K": 3}])");
    TListaDadosJSON lista;
    // The list holds the addresses of the elements of a, so a must stay alive and unchanged while
    // the iterator is in use.
    for (const auto& e : a) lista.Itens.push_back(&e);
    TComponent dono;
    // The iterator is created with dono as its owner, so the test does not delete it.
    auto* it = new TIteratorDadosList(&dono, lista);
    std::vector<int> lidos;
    for (it->First(); !it->Eof(); it->Next()) lidos.push_back(it->Atual()->AsInteger("K"));
    EXPECT_EQ(lidos, (std::vector<int>{1, 2, 3}));
    // Past the last item there is no current one, and Atual must be tested for null before it is
    // used.
    EXPECT_EQ(it->Atual(), nullptr);
    // Next at the end does not move on: the loop stopped at position 4, one past the three items,
    // and RecNo is still 4 afterwards.
    it->Next();
    EXPECT_EQ(it->RecNo(), 4);
    it->First();
    EXPECT_EQ(it->Atual()->AsInteger("K"), 1);
    EXPECT_EQ(it->Count(), 3);
    TIteratorDadosList vazio(nullptr, TListaDadosJSON());
    EXPECT_TRUE(vazio.Eof());
    EXPECT_EQ(vazio.Atual(), nullptr);
}

class JSONDataSetTest : public DbTest {};

TEST_F(JSONDataSetTest, RowsFromASelectAndFromText) {
    // The date goes in with the month first and must come out as 15/03/2024; with day 15 a mix-up
    // of day and month could not pass unnoticed. Company 8 gets no date so that a null column can
    // be read as well.
    test::Script({"delete from TEMPRESAS",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDEXPINIESOCIAL) values (7, 'Sete', '03/15/2024')",
                  "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (8, 'Oito')"});
    TJSONDataSetQEV ds(nullptr);
    // The checks go by row position, so the order by is needed. The cast gives a column with four
    // decimals, which must survive the way through JSON unrounded.
    ds.CommandText("select BDCODEMP, BDNOMEMP, BDEXPINIESOCIAL, cast(12.3456 as numeric(18,4)) VALOR from TEMPRESAS "
                   "order by BDCODEMP",
                   2);
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FN("BDCODEMP").AsInteger(), 7);
    EXPECT_EQ(ds.FN("BDNOMEMP").AsString(), "Sete");
    EXPECT_EQ(ds.FN("BDEXPINIESOCIAL").AsString(), "15/03/2024");
    EXPECT_EQ(ds.FN("BDEXPINIESOCIAL").AsDateTime(), EncodeDate(2024, 3, 15));
    EXPECT_EQ(ds.FN("VALOR").AsCurrency(), Currency(12.3456));
    ds.Next();
    EXPECT_EQ(ds.RecNo(), 2);
    EXPECT_TRUE(ds.FN("BDEXPINIESOCIAL").IsNull());
    // A column the rows do not have reads as null, like a column with a null value, so a misspelt
    // name does not raise.
    EXPECT_TRUE(ds.FN("SEM_COLUNA").IsNull());
    ds.Next();
    EXPECT_TRUE(ds.Eof());
    // ToString writes the whole set whatever the current row is: the cursor is past the end here
    // and index 1 is still company 8.
    EXPECT_EQ(nlohmann::json::parse(ds.ToString())[1]["BDNOMEMP"], "Oito");

    // Mode 1 executes; the rows stay.
    ds.CommandText("delete from TEMPRESAS where BDCODEMP = 8", 1);
    EXPECT_EQ(ds.RecordCount(), 2);
    // A failed select leaves the rows as they were.
    EXPECT_ANY_THROW(ds.CommandText("select NADA from TEMPRESAS", 2));
    EXPECT_EQ(ds.RecordCount(), 2);
    // A fresh select now finds company 7 alone, which shows that the delete above reached the
    // table although the loaded rows had stayed.
    ds.CommandText("select BDCODEMP from TEMPRESAS", 2);
    EXPECT_EQ(ds.RecordCount(), 1);

    // The second row gives the code as text and has no description. Both rows must load, and the
    // text "4" must still read as the integer 4.
    ds.SetJSON(R"([{"BDCODVER": 3, "BDDESCVER": "Salário"}, {"BDCODVER": "4"}])");
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.FN("BDDESCVER").AsString(), "Salário");
    // Record numbers start at 1, so 2 is the second row.
    ds.SetRecNo(2);
    EXPECT_EQ(ds.FN("BDCODVER").AsInteger(), 4);
    EXPECT_THROW(ds.SetJSON("[{"), EConvertError);
    // Text that does not parse raises before the old rows are replaced, so both are still there.
    EXPECT_EQ(ds.RecordCount(), 2);
}
