// Pictures of the contracts and of the monthly pay receipt: the statements of every kind with
// their filters and indexes, what they return, and the picture columns an import leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uObjectDAO.h"
#include "people/uRH_COLCON_IMGDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Binary pictures: a zero byte and bytes that are no UTF-8 travel unchanged.
const std::string kLogo1("LOGO1\0\xFF", 7), kFoto5("FOTO5\0\x80", 7);

}  // namespace

class ImagensTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // GoogleTest calls the fixture's own SetUpTestSuite, which hides the inherited one, so
        // without this call the base class's suite setup would not run.
        DbTest::SetUpTestSuite();
        // The hex literals hold the same bytes as kLogo1 and kFoto5, so they must change together.
        // Employee 6 has no photo row and company 2 no logo row; the outer joins of kinds 4 and 5
        // must keep such employees.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (2, 'Empresa Dois')",
                "insert into TEMPRESAS_IMG values (1, x'4C4F474F3100FF')",
                // The company's accountant works for office 100, its HR accountant for office 101;
                // from 202405 on the HR accountant is another one (office 102).
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCONT, BDCODCONTRH) values (1, 202301, 10, 11)",
                "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDCODCONT, BDCODCONTRH) values (1, 202405, 10, 12)",
                "insert into TCONTADOR_PADRAO (BDCODCONT, BDCODESC) values (10, 100)",
                "insert into TCONTADOR_PADRAO (BDCODCONT, BDCODESC) values (11, 101)",
                "insert into TCONTADOR_PADRAO (BDCODCONT, BDCODESC) values (12, 102)",
                "insert into TESCRITORIO (BDCODESC, BDLOGOESC) values (100, 'ESC100')",
                "insert into TESCRITORIO (BDCODESC, BDLOGOESC) values (101, 'ESC101')",
                "insert into TESCRITORIO (BDCODESC, BDLOGOESC) values (102, 'ESC102')",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 5, 0)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (1, 6, 0)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL) values (2, 7, 0)",
                "insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCODCOL, BDFOTOCOL_IMG) values (1, 5, x'464F544F350080')",
                "insert into KRH_EMP_TCOLCON_IMG (BDCODEMP, BDCODCOL, BDFOTOCOL_IMG) values (2, 7, 'FOTO7')"});
    }
};

// The generated text is compared character by character, then the same request is opened on the
// database, so a statement that reads well but cannot run fails too. Blanks count: kind 1 ends in
// one blank without a filter and has two before "where" with one.
TEST_F(ImagensTest, PayReceiptStatementsOfEveryKind) {
    using M = TRH_COLCON_IMGMGR;
    // Callers write filters without an alias and in either case; the joined statements add the
    // alias: "bdcodemp = 1" becomes "EMP.BDCODEMP = 1" in kind 2 and "COL.BDCODEMP = 1" in kind 4.
    // Kind 1 drops the employee filter, and kind 0 drops the company filter it is given.
    struct Caso {
        int Tipo;
        std::string Emp, Col, SQL, Indice;
    } casos[] = {
        {1, "", "", "select BDCODEMP,BDLOGOEMP BDIMAGEM_EMP, CAST(NULL AS BLOB) BDIMAGEM from TEMPRESAS_IMG ", "BDCODEMP"},
        {1, "BDCODEMP = 1", "BDCODCOL = 5",
         "select BDCODEMP,BDLOGOEMP BDIMAGEM_EMP, CAST(NULL AS BLOB) BDIMAGEM from TEMPRESAS_IMG  where BDCODEMP = 1",
         "BDCODEMP"},
        {2, "bdcodemp = 1", "",
         "select EMP.BDCODEMP,ESC.BDLOGOESC BDIMAGEM_EMP, CAST(NULL AS BLOB) BDIMAGEM from VW_TEMPRESAS_REF "
         "EMP,TCONTADOR_PADRAO CONT,TESCRITORIO ESC where EMP.BDCODCONTRH = CONT.BDCODCONT and CONT.BDCODESC = "
         "ESC.BDCODESC  and EMP.BDCODEMP = 1",
         "BDCODEMP"},
        {3, "", "BDCODCOL = 5",
         "select BDCODEMP,BDCODCOL,BDFOTOCOL_IMG BDIMAGEM, CAST(NULL AS BLOB) BDIMAGEM_EMP from KRH_EMP_TCOLCON_IMG "
         "where BDCODCOL = 5",
         "BDCODEMP;BDCODCOL"},
        {3, "BDCODEMP = 1", "BDCODCOL = 5",
         "select BDCODEMP,BDCODCOL,BDFOTOCOL_IMG BDIMAGEM, CAST(NULL AS BLOB) BDIMAGEM_EMP from KRH_EMP_TCOLCON_IMG "
         "where BDCODEMP = 1 and BDCODCOL = 5",
         "BDCODEMP;BDCODCOL"},
        {4, "bdcodemp = 1", "bdcodcol in (5, 6)",
         "select COL.BDCODEMP, COL.BDCODCOL, COLI.BDFOTOCOL_IMG BDIMAGEM, EMP.BDLOGOEMP BDIMAGEM_EMP from "
         "KRH_EMP_TCOLCON COL left outer join KRH_EMP_TCOLCON_IMG COLI on COLI.BDCODEMP = COL.BDCODEMP and "
         "COLI.BDCODCOL = COL.BDCODCOL left outer join TEMPRESAS_IMG EMP on COL.BDCODEMP = EMP.BDCODEMP where "
         "COL.BDCODEMP = 1 and COL.BDCODCOL IN (5, 6)",
         "BDCODEMP;BDCODCOL"},
        {4, "", "", 
         "select COL.BDCODEMP, COL.BDCODCOL, COLI.BDFOTOCOL_IMG BDIMAGEM, EMP.BDLOGOEMP BDIMAGEM_EMP from "
         "KRH_EMP_TCOLCON COL left outer join KRH_EMP_TCOLCON_IMG COLI on COLI.BDCODEMP = COL.BDCODEMP and "
         "COLI.BDCODCOL = COL.BDCODCOL left outer join TEMPRESAS_IMG EMP on COL.BDCODEMP = EMP.BDCODEMP ",
         "BDCODEMP;BDCODCOL"},
        {5, "", "BDCODCOL = 5",
         "select COL.BDCODEMP, COL.BDCODCOL, COLI.BDFOTOCOL_IMG BDIMAGEM, ESC.BDLOGOESC BDIMAGEM_EMP from "
         "KRH_EMP_TCOLCON COL left outer join KRH_EMP_TCOLCON_IMG COLI on COLI.BDCODEMP = COL.BDCODEMP and "
         "COLI.BDCODCOL = COL.BDCODCOL left outer join VW_TEMPRESAS_REF EMP on COL.BDCODEMP = EMP.BDCODEMP left "
         "outer join TCONTADOR_PADRAO CONT on EMP.BDCODCONT = CONT.BDCODCONT left outer join TESCRITORIO ESC on "
         "CONT.BDCODESC = ESC.BDCODESC where COL.BDCODCOL = 5",
         "BDCODEMP;BDCODCOL"},
        {0, "BDCODEMP = 1", "",
         "select BDCODEMP,BDFOTOCOL_IMG BDIMAGEM from KRH_EMP_TCOLCON_IMG where BDCODEMP is null", "BDCODEMP"},
        {6, "", "", "select BDCODEMP,BDFOTOCOL_IMG BDIMAGEM from KRH_EMP_TCOLCON_IMG where BDCODEMP is null", "BDCODEMP"},
    };
    TComponent o;
    // One manager serves all the cases, so each Select_ReciboMensal has to replace the statement
    // and the index left by the case before.
    auto* m = M::CreateMgr(&o, false);
    for (const auto& c : casos) {
        // Every row of the table fails at the same source lines, so the trace names the kind and
        // the filters of the failing one.
        SCOPED_TRACE(IntToStr(c.Tipo) + " [" + c.Emp + "] [" + c.Col + "]");
        EXPECT_EQ(M::GetSQLReciboMensal(c.Emp, c.Col, c.Tipo), c.SQL);
        EXPECT_EQ(M::GetIndiceReciboMensal(c.Tipo), c.Indice);
        // The month is an argument here but not of GetSQLReciboMensal, so the text is the same for
        // every month; PayReceiptPictures shows the month changing the office that kind 2 returns.
        m->Select_ReciboMensal(c.Emp, c.Col, 202401, c.Tipo);
        EXPECT_EQ(m->GetIndexFieldNamesProperty(), c.Indice);
        // Kinds 1 and 2 have no photo and supply BDIMAGEM as a typed null, so this column can be
        // asked of every kind. BDIMAGEM_EMP cannot: the statement of kinds 0 and 6 lacks it.
        EXPECT_TRUE(m->TemCampo("BDIMAGEM"));
    }
}

TEST_F(ImagensTest, PayReceiptPictures) {
    TComponent o;
    auto* m = TRH_COLCON_IMGMGR::CreateMgr(&o, false);
    // Turns each open row into "company/employee photo logo". A "-" means that the statement has
    // no such column, "sem" that the column is there but null. The strings are joined as
    // std::string, so the zero bytes inside the pictures survive the comparison.
    auto linhas = [&] {
        std::vector<std::string> r;
        for (m->First(); !m->Eof(); m->Next()) {
            // Kinds 1 and 2 return one row per company without BDCODCOL, so the column is looked
            // up with FindField and its pointer tested before use.
            TField* col = m->FindField("BDCODCOL");
            TField* emp = m->FindField("BDIMAGEM_EMP");
            r.push_back(IntToStr(m->FN("BDCODEMP").AsInteger()) + "/" + (col ? IntToStr(col->AsInteger()) : "-") + " " +
                        (m->FN("BDIMAGEM").IsNull() ? "sem" : m->FN("BDIMAGEM").AsString()) + " " +
                        (!emp ? "-" : emp->IsNull() ? "sem" : emp->AsString()));
        }
        return r;
    };
    using V = std::vector<std::string>;
    m->Select_ReciboMensal("BDCODEMP = 1", "", 202401, 1);
    EXPECT_EQ(linhas(), V{"1/- sem " + kLogo1});
    // The office of the HR accountant in force at the month.
    m->Select_ReciboMensal("BDCODEMP = 1", "", 202401, 2);
    // In 202401 the row of 202301 is in force: HR accountant 11, hence office 101. By 202406 the
    // row of 202405 has taken over: accountant 12, office 102.
    EXPECT_EQ(linhas(), V{"1/- sem ESC101"});
    m->Select_ReciboMensal("BDCODEMP = 1", "", 202406, 2);
    EXPECT_EQ(linhas(), V{"1/- sem ESC102"});
    m->Select_ReciboMensal("", "BDCODCOL = 5", 202401, 3);
    EXPECT_EQ(linhas(), V{"1/5 " + kFoto5 + " sem"});
    // An employee without a photo row still comes, with the company's logo; company 2 has none.
    m->Select_ReciboMensal("", "", 202401, 4);
    // The outer parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments. The vector also fixes the order of the rows, by company and then
    // employee, like the index of this kind.
    EXPECT_EQ(linhas(), (V{"1/5 " + kFoto5 + " " + kLogo1, "1/6 sem " + kLogo1, "2/7 FOTO7 sem"}));
    // The office of the company's accountant.
    m->Select_ReciboMensal("BDCODEMP = 1", "", 202401, 5);
    // Kind 5 joins through BDCODCONT, which is accountant 10 and office 100, where kind 2 goes
    // through BDCODCONTRH.
    EXPECT_EQ(linhas(), (V{"1/5 " + kFoto5 + " ESC100", "1/6 sem ESC100"}));
    // Any other kind: no rows, nothing raised.
    m->Select_ReciboMensal("BDCODEMP = 1", "BDCODCOL = 5", 202401, 7);
    // The filters match employee 5, who has a photo, so the empty result comes from the kind and
    // not from the filters.
    EXPECT_TRUE(m->IsEmpty());
}

// An import never overwrites the photo and the document pictures; the screens' manager writes them.
TEST_F(ImagensTest, PictureColumnsAnImportLeavesAlone) {
    TComponent o;
    // The two managers differ only in the third argument, so any difference in the columns they
    // accept comes from it.
    auto* importa = TRH_COLCON_IMGMGR::CreateMgr(&o, true, true);
    auto* tela = TRH_COLCON_IMGMGR::CreateMgr(&o, true, false);
    // One name is in lower case to show that the check ignores case.
    for (const char* c : {"BDFOTOCOL_IMG", "bdcpf_img", "BDRG_IMG", "BDPIS_IMG", "BDCNH_IMG", "BDCTPS_IMG",
                          "BDTITELEITOR_IMG"}) {
        EXPECT_FALSE(importa->PodeAddCampoAtu(c)) << c;
        EXPECT_TRUE(tela->PodeAddCampoAtu(c)) << c;
    }
    // Ending in _IMG does not protect a column by itself: these three pictures stay open to an
    // import, as do the plain columns.
    for (const char* c : {"BDRGFRENTE_IMG", "BDRGVERSO_IMG", "BDRESERVISTA_IMG", "BDISKALVO", "BDCODCOL"})
        EXPECT_TRUE(importa->PodeAddCampoAtu(c)) << c;

    importa->CommandText("select * from KRH_EMP_TCOLCON_IMG where BDCODEMP = 1 and BDCODCOL = 5", 0);
    importa->Edit();
    // Setting a protected column raises nothing; the value is simply not stored. The two columns
    // set next do change, which proves that the Post reached the row.
    importa->SetFOTOCOL_IMG("OUTRA");
    importa->SetRGFRENTE_IMG("FRENTE");
    importa->SetISKALVO(1);
    importa->Post();
    importa->Commit();
    // Reading through the other manager after the commit checks the stored row, not the values
    // still held by importa.
    tela->CommandText("select * from KRH_EMP_TCOLCON_IMG where BDCODEMP = 1 and BDCODCOL = 5", 0);
    EXPECT_EQ(tela->GetFOTOCOL_IMG(), kFoto5);
    EXPECT_EQ(tela->GetRGFRENTE_IMG(), "FRENTE");
    EXPECT_EQ(tela->GetISKALVO(), 1);

    tela->Edit();
    tela->SetFOTOCOL_IMG(kFoto5 + "2");
    tela->Post();
    tela->Commit();
    // Opened again so that the photo comes from the table and not from the values just edited.
    tela->CommandText("select * from KRH_EMP_TCOLCON_IMG where BDCODEMP = 1 and BDCODCOL = 5", 0);
    EXPECT_EQ(tela->GetFOTOCOL_IMG(), kFoto5 + "2");
}
