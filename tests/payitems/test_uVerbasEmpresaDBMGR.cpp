// Company pay items: the pay item of a category for one worker through the eight passes, the
// save checks of the company rows and of the defaults (compared and executed), and the
// consultations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uKRH_BASE_TVERBASEMP_PADRAODBMGR.h"
#include "payitems/uVerbasEmpresaDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A company row: code, pay item, classification, type (below 0 any), class (0 none), FGTS,
// intermittent, per lesson, calculation type (0 any).
std::string InsereEmp(int prEmp, int prCodigo, int prVer, const std::string& prClass, int prTipo, int prClasse,
                      bool prFGTS, bool prInterm, bool prAulista, int prTCA) {
    auto b = [](bool v) { return std::string(v ? "'TRUE'" : "'FALSE'"); };
    return "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
           "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCodigo) + ", " + IntToStr(prVer) + ", " + QuotedStr(prClass) + ", " +
           IntToStr(prTipo) + ", " + IntToStr(prClasse) + ", " + b(prFGTS) + ", " + b(prInterm) + ", " + b(prAulista) +
           ", " + IntToStr(prTCA) + ")";
}

const std::string kSal = "0.001.0.0";

}  // namespace

// The rows are inserted once for the whole suite and the tests only query them. A test that wrote
// a row would change the counts and the chosen pay items of the others.
class VerbasEmpresaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static method hides the one of DbTest, which GoogleTest then does not call by
        // itself, so it has to be called here, before Script sends the inserts.
        DbTest::SetUpTestSuite();
        Script({
            //        emp code  ver  class   type class  FGTS   interm per-lesson calc type
            InsereEmp(1, 1, 101, kSal, 2, 1, true, false, false, 0),     // hourly employee
            InsereEmp(1, 2, 102, kSal, -1, 1, true, false, false, 0),    // employee, any type
            InsereEmp(1, 3, 103, kSal, 2, 0, true, true, false, 0),      // hourly, intermittent
            InsereEmp(1, 4, 104, kSal, -1, 0, false, false, false, 0),   // generic
            InsereEmp(1, 5, 105, kSal, 2, 1, true, false, false, 3),     // hourly employee, calculation type 3
            InsereEmp(1, 6, 106, kSal, -1, 5, false, false, false, 0),   // intern, any type
            InsereEmp(1, 7, 107, kSal, 0, 0, true, false, true, 0),      // monthly, per lesson
            InsereEmp(1, 8, 108, kSal, -1, 0, false, false, true, 0),    // generic per lesson: never given
            InsereEmp(1, 9, 150, "0.001.0", -1, 0, false, false, false, 0),   // one level shorter
            InsereEmp(1, 10, 109, "0.002.0.0", -1, 0, false, false, false, 3),   // only for calculation type 3
            InsereEmp(2, 1, 201, kSal, -1, 0, false, false, false, 0),
            InsereVerba(101, "0.001.0.0.001", "Salário horista"), InsereVerba(104, "0.001.0.0.002"),
            InsereVerba(9, "0.001.0.0", "Salário mensal"),
            "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP, BDDESCTCA) values (3, 7, 'PLR')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa Um')",
            "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (1, 202001, 'Empresa Um Ltda')",
            "insert into KRH_BASE_TVERBASEMP_PADRAO (BDCODIGOVEREMPPD, BDCODVER, BDCLASSECOLVEREMPPD, "
            "BDTIPOCOLVEREMPPD, BDCLASSIFVEREMPPD, BDCOMFGTSPD, BDINTERMITENTEPD) values (1, 101, 1, 2, '0.001.0.0', "
            "'TRUE', 'FALSE')",
            "insert into KRH_BASE_TVERBASEMP_PADRAO (BDCODIGOVEREMPPD, BDCODVER, BDCLASSECOLVEREMPPD, "
            "BDTIPOCOLVEREMPPD, BDCLASSIFVEREMPPD, BDCOMFGTSPD, BDINTERMITENTEPD) values (2, 999, 0, -1, '0.001.0.0', "
            "'FALSE', 'FALSE')",
        });
    }
};

// The cases fix the order of preference: a row of the asked calculation type first (105 before
// 101), then type with class (101), class alone (102), type alone (103 or 107) and last the
// generic row (104). A change in that order shows up as another pay item code.
TEST_F(VerbasEmpresaTest, EightPassesFromTheMostSpecificRow) {
    TComponent owner;
    auto* m = TVerbasEmpresaMGR::CreateMgr(&owner, false);
    EXPECT_EQ(m->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(m->DataSetName(), "tbVerbasEmp");
    EXPECT_EQ(m->TableName(), "KRHF_BASE_TVERBASEMP");
    EXPECT_EQ(TVerbasEmpresaMGR::CreateMgr(&owner, true)->DataModuleName(), "dmRHCadastro");
    // Both companies are loaded at once, so the company of a case has to be matched while the rows
    // are searched and not by the query. The double space before where is part of the compared
    // text.
    m->SelectCalc("BDCODEMP = 1 or BDCODEMP = 2");
    EXPECT_EQ(m->GetCommandText(), "select * from KRHF_BASE_TVERBASEMP  where BDCODEMP = 1 or BDCODEMP = 2");

    // Esperado is 0 when no pass finds a row. Traced for the intermittent hourly employee: row 1
    // fits type and class but is not marked intermittent, so it is skipped; row 2 fits the class
    // with any type, where the mark is not compared, and gives 102 before row 3 is reached. The
    // mark bars one way only: a worker who is not intermittent still gets 103 from the
    // intermittent row 3. The generic row 4 has FGTS FALSE yet serves workers with FGTS, so FGTS
    // is not compared there.
    struct Caso {
        std::string Nome;
        int Emp;
        TColTipoCol Tipo;
        TClasseFunc Classe;
        bool FGTS;
        std::string Classif;
        int TipoCalc;
        bool Interm, Aulista;
        int Esperado;
    } casos[] = {
        {"type and class", 1, ctcHorista, cfEmpregado, true, kSal, 0, false, false, 101},
        {"type and class of the calculation type first", 1, ctcHorista, cfEmpregado, true, kSal, 3, false, false, 105},
        {"no row of that calculation type", 1, ctcHorista, cfEmpregado, true, kSal, 9, false, false, 101},
        {"an employee takes a class row with FGTS whatever his FGTS", 1, ctcHorista, cfEmpregado, false, kSal, 0,
         false, false, 101},
        {"class of any type", 1, ctcMensalista, cfEmpregado, true, kSal, 0, false, false, 102},
        {"cfEstagiario ignores the row's FGTS", 1, ctcHorista, cfEstagiario, true, kSal, 0, false, false, 106},
        {"an intermittent hourly worker skips the type row not marked intermittent", 1, ctcHorista, cfEmpregado, true,
         kSal, 0, true, false, 102},
        {"an intermittent hourly worker takes the intermittent type row", 1, ctcHorista, cfDirigenteSindical, true,
         kSal, 0, true, false, 103},
        {"a type row for a worker without a class row", 1, ctcHorista, cfNenhum, true, kSal, 0, false, false, 103},
        {"the FGTS of a row without class must match", 1, ctcHorista, cfNenhum, false, kSal, 0, false, false, 104},
        {"a per-lesson type row for a per-lesson worker", 1, ctcMensalista, cfDirigenteSindical, true, kSal, 0, false,
         true, 107},
        {"a per-lesson worker skips the rows of passes 5 to 7 and lands on the generic row", 1, ctcHorista,
         cfEmpregado, true, kSal, 0, false, true, 104},
        {"a worker not per lesson skips the per-lesson type row", 1, ctcMensalista, cfDirigenteSindical, true, kSal,
         0, false, false, 104},
        {"a classification one level shorter is its own category", 1, ctcHorista, cfEmpregado, true, "0.001.0", 0,
         false, false, 150},
        {"no row of the title", 1, ctcHorista, cfEmpregado, true, "0.001", 0, false, false, 0},
        {"calculation type 0 never gives a row of a calculation type", 1, ctcHorista, cfEmpregado, true, "0.002.0.0",
         0, false, false, 0},
        {"the row of the calculation type, any worker", 1, ctcMensalista, cfNenhum, false, "0.002.0.0", 3, false,
         true, 109},
        {"another company", 2, ctcHorista, cfEmpregado, true, kSal, 0, false, false, 201},
        {"a company without rows", 3, ctcHorista, cfEmpregado, true, kSal, 0, false, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        // The classification must be equal in full: 0.001 begins the classification of many rows
        // and still gives 0, while 0.001.0 gives its own row 9.
        EXPECT_EQ(m->GetVerbaEmpresaPorClassificacao(c.Emp, c.Tipo, c.Classe, c.FGTS, c.Classif, c.TipoCalc, c.Interm,
                                                     c.Aulista),
                  c.Esperado);
    }
    // The resolution reads the rows held: a manager opened on one company does not see another.
    m->Select(2);
    EXPECT_EQ(m->GetCommandText(), "select * from KRHF_BASE_TVERBASEMP where bdCODEMP = 2");
    // The same arguments gave 101 in the first case; with only company 2 held the answer is 0, and
    // the missing company is not fetched.
    EXPECT_EQ(m->GetVerbaEmpresaPorClassificacao(1, ctcHorista, cfEmpregado, true, kSal, 0, false, false), 0);
    EXPECT_EQ(m->GetVerbaEmpresaPorClassificacao(2, ctcHorista, cfEmpregado, true, kSal, 0, false, false), 201);
}

// fPodeGravar answers by running a select for rows with the same key: true when it finds none. The
// statement and its rows stay open on the manager after the call, which is how the test can read
// the blocking rows and their descriptions.
TEST_F(VerbasEmpresaTest, SaveCheckOfACompanyRow) {
    TComponent owner;
    auto* m = TVerbasEmpresaMGR::CreateMgr(&owner, true);
    // Class comes before type in fPodeGravar, the reverse of GetVerbaEmpresaPorClassificacao: the
    // call with 1, 1, 2 asks for company 1, class 1, type 2. The joins are outer, so a row still
    // blocks when its pay item, classification title or calculation type has no description.
    const std::string base =
        "select VEMP.BDCODEMP, VEMP.BDCODVER, VEMP.BDCODIGOVEREMP, VEMP.BDCLASSECOLVEREMP, VEMP.BDTIPOCOLVEREMP, "
        "VEMP.BDCLASSIFVEREMP, VEMP.BDCOMFGTS, VEMP.BDCODTCA, VEMP.BDINTERMITENTE, VERB.BDDESCVER, CLAS.BDDESCVER "
        "BDDESCCLASS, TCA.BDDESCTCA from KRHF_BASE_TVERBASEMP VEMP left outer join KRH_BASE_TVERBAS VERB on "
        "(VERB.BDCODVER = VEMP.BDCODVER) left outer join KRH_BASE_TVERBAS CLAS on (CLAS.BDCLAVER = "
        "VEMP.BDCLASSIFVEREMP) left outer join KRH_BASE_TTIPOCALCAVUL TCA on (TCA.BDCODTCA = VEMP.BDCODTCA) where "
        "VEMP.BDCODEMP = 1 and VEMP.BDCLASSECOLVEREMP = 1 and VEMP.BDTIPOCOLVEREMP = 2 and VEMP.BDCLASSIFVEREMP = "
        "'0.001.0.0' and UPPER(VEMP.BDCOMFGTS) = 'TRUE' and UPPER(VEMP.BDINTERMITENTE) = 'FALSE'";
    // Calculation type 0: rows of every calculation type block (rows 1 and 5).
    EXPECT_FALSE(m->fPodeGravar(1, 1, 2, 0, true, kSal, false));
    EXPECT_EQ(m->GetCommandText(), base);
    // Rows 1 and 5 share class 1, type 2, classification, FGTS TRUE and intermittent FALSE. Row 2
    // drops out for its type -1 and row 3 for its class 0.
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FN("BDDESCCLASS").AsString(), "Salário mensal");
    // A calculation type above 0 adds its own condition, so of the two rows only row 5 still
    // blocks.
    EXPECT_FALSE(m->fPodeGravar(1, 1, 2, 3, true, kSal, false));
    EXPECT_EQ(m->GetCommandText(), base + " and VEMP.BDCODTCA = 3");
    EXPECT_EQ(m->FN("BDDESCTCA").AsString(), "PLR");
    // Saving row 5 again, unchanged: only itself has its key values.
    EXPECT_TRUE(m->fPodeGravar(1, 1, 2, 3, true, kSal, false, 5));
    EXPECT_EQ(m->GetCommandText(), base + " and VEMP.BDCODTCA = 3 and VEMP.BDCODIGOVEREMP <> 5");
    // Row 1 under the key of row 5: taken by row 5.
    EXPECT_FALSE(m->fPodeGravar(1, 1, 2, 3, true, kSal, false, 1));
    // Other key values are free; the per-lesson flag is not part of the key.
    EXPECT_TRUE(m->fPodeGravar(1, 1, 2, 0, false, kSal, false));
    EXPECT_FALSE(m->fPodeGravar(1, 0, -1, 0, false, kSal, false)) << "rows 4 and 8";
    EXPECT_TRUE(m->fPodeGravar(1, 1, 2, 0, true, "x' or 'a'='a", false)) << "the text is quoted";
}

TEST_F(VerbasEmpresaTest, ConsultationAndDefaults) {
    TComponent owner;
    auto* m = TVerbasEmpresaMGR::CreateMgr(&owner, false);
    // The month is a global that SelectConsulta reads when it builds the procedure call, so it has
    // to be set first; it becomes the second argument.
    WP_REFERENCIA = 202305;
    m->SelectConsulta(1);
    EXPECT_EQ(m->GetCommandText(),
              "select * from SP_KRHF_BASE_TVERBASEMP_CONS(1, 202305) order by BDCODEMP, BDCODIGOVEREMP");
    EXPECT_EQ(m->RecordCount(), 10);
    EXPECT_EQ(m->GetCODIGOVEREMP(), 1);
    // The name is that of the TEMPRESAS_REF row of 202001, which comes before 202305, and not the
    // plain Empresa Um of TEMPRESAS.
    EXPECT_EQ(m->FN("BDNOMEMP").AsString(), "Empresa Um Ltda");
    EXPECT_EQ(m->FN("BDDESCVER").AsString(), "Salário horista");
    EXPECT_EQ(m->FN("BDDESCCLASS").AsString(), "Salário mensal");
    m->SelectConsulta();
    EXPECT_EQ(m->RecordCount(), 11);
    // This class defines no TearDown that resets the global, so the test does it; otherwise the
    // month would reach later tests in the same program.
    WP_REFERENCIA = 0;

    auto* pd = TKRH_BASE_TVERBASEMP_PADRAOMGR::CreateMgr(&owner, true);
    EXPECT_EQ(pd->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(pd->DataSetName(), "tbKRH_BASE_TVERBASEMP_PADRAO");
    EXPECT_EQ(pd->TableName(), "KRH_BASE_TVERBASEMP_PADRAO");
    pd->Select_Consulta();
    EXPECT_EQ(pd->GetCommandText(), "Select X.*, Y.BDDESCVER from KRH_BASE_TVERBASEMP_PADRAO X join KRH_BASE_TVERBAS Y "
                                    "on (Y.BDCODVER = X.BDCODVER) order by X.BDCODIGOVEREMPPD ");
    EXPECT_EQ(pd->RecordCount(), 1) << "a default whose pay item is missing from the catalogue is not listed";
    // Editing reads the table without the join, so the default with the missing pay item 999 can
    // still be opened.
    pd->Select_Edit(2);
    EXPECT_EQ(pd->GetCommandText(), "select * from KRH_BASE_TVERBASEMP_PADRAO where BDCODIGOVEREMPPD = 2");
    EXPECT_EQ(pd->GetCODVER(), 999);
    EXPECT_FALSE(pd->GetCOMFGTSPD_Bool());

    // The defaults have neither company nor calculation type, so the arguments start at class and
    // type. Class 1, type 2, FGTS, classification and intermittent all match default 1, which
    // blocks the save.
    EXPECT_FALSE(pd->fPodeGravar(1, 2, true, kSal, false));
    EXPECT_EQ(pd->GetCommandText(),
              "select VEMP.BDCODVER, VEMP.BDCODIGOVEREMPPD, VEMP.BDCLASSECOLVEREMPPD, VEMP.BDTIPOCOLVEREMPPD, "
              "VEMP.BDCLASSIFVEREMPPD, VEMP.BDCOMFGTSPD, VEMP.BDINTERMITENTEPD, VERB.BDDESCVER, CLAS.BDDESCVER "
              "BDDESCCLASS from KRH_BASE_TVERBASEMP_PADRAO VEMP left outer join KRH_BASE_TVERBAS VERB on "
              "(VERB.BDCODVER = VEMP.BDCODVER) left outer join KRH_BASE_TVERBAS CLAS on (CLAS.BDCLAVER = "
              "VEMP.BDCLASSIFVEREMPPD) where VEMP.BDCLASSECOLVEREMPPD = 1 and VEMP.BDTIPOCOLVEREMPPD = 2 and "
              "VEMP.BDCLASSIFVEREMPPD = '0.001.0.0' and UPPER(VEMP.BDCOMFGTSPD) = 'TRUE' and "
              "UPPER(VEMP.BDINTERMITENTEPD) = 'FALSE'");
    EXPECT_TRUE(pd->fPodeGravar(1, 2, true, kSal, false, 1));
    // Intermittent is part of the key: default 1 holds FALSE, so the same values with true are
    // free.
    EXPECT_TRUE(pd->fPodeGravar(1, 2, true, kSal, true));
}
