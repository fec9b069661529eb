// The contract-driven keeper of recurring pay items in script mode: snapshots before and after
// become the script's statements (compared, then run on the schema and the rows checked), and
// outside script mode the message of a category the company has not configured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/uClasses_RH.h"
#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uPublicas.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uColaboradorFolha.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string InsereEmp(int prEmp, int prCodigo, int prVer, const std::string& prClass, bool prNotVar = false) {
    return "insert into KRHF_BASE_TVERBASEMP (BDCODEMP, BDCODIGOVEREMP, BDCODVER, BDCLASSIFVEREMP, BDTIPOCOLVEREMP, "
           "BDCLASSECOLVEREMP, BDCOMFGTS, BDINTERMITENTE, BDAULISTA, BDCODTCA, BDADICNOTVAR) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCodigo) + ", " + IntToStr(prVer) + ", " + QuotedStr(prClass) +
           ", -1, 0, 'FALSE', 'FALSE', 'FALSE', 0, " + (prNotVar ? "'TRUE'" : "'FALSE'") + ")";
}

std::string Contrato(int prEmp, int prCol) {
    return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (" + IntToStr(prEmp) + ", " + IntToStr(prCol) + ")";
}

// A recurring row of employee prCol of company 1 from a start, open.
std::string Linha(int prCol, int prVer, int prDia, int prMes, int prAno) {
    return "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL, "
           "BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL) values (1, " +
           IntToStr(prCol) + ", " + IntToStr(prVer) + ", " + IntToStr(prAno) + ", " + IntToStr(prMes) + ", " +
           IntToStr(prDia) + ", 0, 0, 0)";
}

// The statements as the keeper writes them.
std::string Insere(int prEmp, int prCol, int prVer, int prDia, int prMes, int prAno, const std::string& prFormula = "") {
    return "update or insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL, "
           "BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL, BDCODVER, BDFORMULAREFCOL, BDFORMULAVALCOL) values (" +
           IntToStr(prEmp) + ", " + IntToStr(prCol) + ", " + IntToStr(prAno) + ", " + IntToStr(prMes) + ", " +
           IntToStr(prDia) + ", 0, 0, 0, " + IntToStr(prVer) + ", '" + prFormula +
           "', '') matching (BDCODVER, BDCODEMP, BDCODCOL, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL);";
}
std::string Encerra(int prCol, int prVer, int prDiaI, int prMesI, int prAnoI, int prDiaF, int prMesF, int prAnoF) {
    return "update or insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
           "BDDIAINIVSCOL, BDANOFIMVSCOL, BDMESFIMVSCOL, BDDIAFIMVSCOL)  values (1, " +
           IntToStr(prCol) + ", " + IntToStr(prVer) + ", " + IntToStr(prAnoI) + ", " + IntToStr(prMesI) + ", " +
           IntToStr(prDiaI) + ", " + IntToStr(prAnoF) + ", " + IntToStr(prMesF) + ", " + IntToStr(prDiaF) +
           ")  matching (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL);";
}
std::string Apaga(int prCol, int prVer, int prDia, int prMes, int prAno) {
    return "delete from KRHF_EMP_TVSCOL where BDCODEMP = 1 and BDCODCOL = " + IntToStr(prCol) +
           " and BDCODVER = " + IntToStr(prVer) + " and BDANOINIVSCOL = " + IntToStr(prAno) +
           " and BDMESINIVSCOL = " + IntToStr(prMes) + " and BDDIAINIVSCOL = " + IntToStr(prDia) + ";";
}
std::string ApagaSalarios(int prEmp, int prCol) {
    return "delete from KRHF_EMP_TVSCOL where BDCODEMP = " + IntToStr(prEmp) + " and BDCODCOL = " + IntToStr(prCol) +
           " and BDCODVER in (select BDCODVER from KRH_BASE_TVERBAS where substring(BDCLAVER from 1 for 7) = "
           "'0.001.0' or substring(BDCLAVER from 1 for 7) = '0.001.1' or substring(BDCLAVER from 1 for 7) = "
           "'0.001.2');";
}

// Pay items of company 1: salary 500, intermittent salary 580, insalubrity 520, danger 521,
// night 522, transport 540, meal 542; union contribution 530 from the catalogue.
const int kSal = 500, kInterm = 580, kIns = 520, kPer = 521, kNot = 522, kSind = 530, kVT = 540, kVR = 542;

TAlteraColCon Snapshot(int16_t prIns, int16_t prPer, int16_t prNot, bool prVT, bool prVR, bool prSind, bool prInterm) {
    TAlteraColCon s;
    s.FClasse = 1;
    s.FAdIns = prIns;
    s.FAdPer = prPer;
    s.FAdNot = prNot;
    s.FVT = prVT;
    s.FVR = prVR;
    s.FContribSindical = prSind;
    s.FIntermitente = prInterm;
    return s;
}

std::vector<std::string> Linhas(const TStrings& prLista) {
    std::vector<std::string> out;
    for (int i = 0; i < prLista.Count(); ++i) out.push_back(prLista[i]);
    return out;
}

// The employee's rows after the script, "pay item start-end" in key order.
std::vector<std::string> Estado(int prEmp, int prCol) {
    TSQLMGRDoPool q;
    q->CommandText("select BDCODVER, BDDIAINIVSCOL, BDMESINIVSCOL, BDANOINIVSCOL, BDDIAFIMVSCOL, BDMESFIMVSCOL, "
                   "BDANOFIMVSCOL, BDFORMULAREFCOL from KRHF_EMP_TVSCOL where BDCODEMP = " + IntToStr(prEmp) +
                       " and BDCODCOL = " + IntToStr(prCol) +
                       " order by BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, BDDIAINIVSCOL",
                   0);
    std::vector<std::string> out;
    for (q->First(); !q->Eof(); q->Next()) {
        auto f = [&](const char* c) { return q->FieldByName(c).AsString(); };
        out.push_back(f("BDCODVER") + " " + f("BDDIAINIVSCOL") + "/" + f("BDMESINIVSCOL") + "/" + f("BDANOINIVSCOL") +
                      "-" + f("BDDIAFIMVSCOL") + "/" + f("BDMESFIMVSCOL") + "/" + f("BDANOFIMVSCOL") +
                      (f("BDFORMULAREFCOL").empty() ? "" : " " + f("BDFORMULAREFCOL")));
    }
    return out;
}

}  // namespace

class ColaboradorFolhaTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "insert into KRH_BASE_TCLASSE (BDCODCLA, BDDESCCLA, BDGRUPOCLA) values (1, 'Empregado', 1)",
            InsereVerba(kSal, "0.001.0.0.001", "Salário"), InsereVerba(kInterm, "0.800.0.0.001"),
            InsereVerba(kIns, "0.002.0.0.001"), InsereVerba(kPer, "0.002.0.1.001"), InsereVerba(kNot, "0.002.0.2.001"),
            InsereVerba(kSind, "0.004.0.1.001"), InsereVerba(kVT, "0.008.0.0.001"), InsereVerba(kVR, "0.008.0.2.001"),
            InsereVerba(560, "0.002.0.3.001", "Adicional noturno variável"),
            InsereEmp(1, 1, kSal, "0.001.0.0"), InsereEmp(1, 2, kInterm, "0.800.0.0"),
            InsereEmp(1, 3, kIns, "0.002.0.0"), InsereEmp(1, 4, kPer, "0.002.0.1"), InsereEmp(1, 5, kNot, "0.002.0.2"),
            InsereEmp(1, 6, kVT, "0.008.0.0"), InsereEmp(1, 7, kVR, "0.008.0.2"),
            // Company 2: only a variable night addition; employee 20 works a night schedule
            // without a night percentage.
            InsereEmp(2, 1, 560, "0.002.0.3", true),
            "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDINDHORARIONOT) values (2, 20, "
            "'2025-01-01', 1)",
        };
        for (int c = 10; c <= 15; ++c) s.push_back(Contrato(1, c));
        s.push_back(Contrato(2, 20));
        // 11: a salary, insalubrity, danger, transport and union rows before becoming intermittent.
        for (int v : {kIns, kPer, kVT, kSind}) s.push_back(Linha(11, v, 1, 1, 2024));
        s.push_back(Linha(11, kSal, 0, 0, 0));
        // 12: transport since the end month; 13: since January.
        s.push_back(Linha(12, kVT, 10, 3, 2025));
        s.push_back(Linha(13, kVT, 1, 1, 2025));
        // 14: insalubrity and union contribution since 2024.
        s.push_back(Linha(14, kIns, 1, 1, 2024));
        s.push_back(Linha(14, kSind, 1, 1, 2024));
        Script(s);
        WP_REFERENCIA = 202503;
    }
    static void TearDownTestSuite() {
        WP_REFERENCIA = 0;
        DbTest::TearDownTestSuite();
    }
};

TEST_F(ColaboradorFolhaTest, SnapshotsBecomeTheImportScript) {
    struct Caso {
        std::string Nome;
        int Emp, Col;
        bool Novo;
        TAlteraColCon Antes, Depois;
        std::vector<std::string> Esperado;
        std::vector<std::string> Depois_;   // the employee's rows once the script ran
    };
    const Caso casos[] = {
        {"new contract fully configured", 1, 10, true, TAlteraColCon(), Snapshot(1, 2, 1, true, true, true, false),
         {ApagaSalarios(1, 10), Insere(1, 10, kSal, 0, 0, 0), Insere(1, 10, kIns, 1, 3, 2025),
          Insere(1, 10, kPer, 1, 3, 2025), Insere(1, 10, kNot, 1, 3, 2025), Insere(1, 10, kSind, 1, 3, 2025),
          Insere(1, 10, kVT, 1, 3, 2025), Insere(1, 10, kVR, 1, 3, 2025)},
         {"500 0/0/0-0/0/0", "520 1/3/2025-0/0/0", "521 1/3/2025-0/0/0", "522 1/3/2025-0/0/0", "530 1/3/2025-0/0/0",
          "540 1/3/2025-0/0/0", "542 1/3/2025-0/0/0"}},
        // Only the intermittent flag changes: the salary is replaced, what is set starts again
        // and what is not set (danger, whose open row ends) stops; categories without a row
        // write nothing.
        {"turned intermittent", 1, 11, false, Snapshot(1, 0, 0, true, false, true, false),
         Snapshot(1, 0, 0, true, false, true, true),
         {ApagaSalarios(1, 11), Insere(1, 11, kInterm, 0, 0, 0), Insere(1, 11, kIns, 1, 3, 2025),
          Encerra(11, kPer, 1, 1, 2024, 31, 3, 2025), Insere(1, 11, kSind, 1, 3, 2025), Insere(1, 11, kVT, 1, 3, 2025)},
         {"520 1/1/2024-0/0/0", "520 1/3/2025-0/0/0", "521 1/1/2024-31/3/2025", "530 1/1/2024-0/0/0",
          "530 1/3/2025-0/0/0", "540 1/1/2024-0/0/0", "540 1/3/2025-0/0/0", "580 0/0/0-0/0/0"}},
        // The end date a month back is 28/02: a row started after it is deleted, in the script.
        {"transport voucher off in the end month", 1, 12, false, Snapshot(0, 0, 0, true, false, false, false),
         Snapshot(0, 0, 0, false, false, false, false), {Apaga(12, kVT, 10, 3, 2025)}, {}},
        {"transport voucher off, started earlier", 1, 13, false, Snapshot(0, 0, 0, true, false, false, false),
         Snapshot(0, 0, 0, false, false, false, false), {Encerra(13, kVT, 1, 1, 2025, 28, 2, 2025)},
         {"540 1/1/2025-28/2/2025"}},
        {"union dues off ends a month earlier than an addition off", 1, 14, false,
         Snapshot(1, 0, 0, false, false, true, false), Snapshot(0, 0, 0, false, false, false, false),
         {Encerra(14, kIns, 1, 1, 2024, 31, 3, 2025), Encerra(14, kSind, 1, 1, 2024, 28, 2, 2025)},
         {"520 1/1/2024-31/3/2025", "530 1/1/2024-28/2/2025"}},
        // The variable night addition of a night schedule joins the script too; company 2 has
        // no salary pay item, which in script mode says nothing.
        {"variable night addition", 2, 20, true, TAlteraColCon(), Snapshot(0, 0, 1, false, false, false, false),
         {Insere(2, 20, 560, 1, 3, 2025, "HORASNOTURNASMESPROP")}, {"560 1/3/2025-0/0/0 HORASNOTURNASMESPROP"}},
    };
    LimpaDialogosRegistrados();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        TComponent owner;
        TColaboradorFolha f(&owner);
        TAlteraColCon antes = c.Antes, depois = c.Depois;
        if (!c.Novo) f.LoadItemsVerbas(&antes);
        f.PostItemsVerbasToScript(c.Novo, c.Emp, c.Col, &depois, 1, 31, 3, 3, 2025, 2025, "");
        EXPECT_FALSE(f.GetGeraScript());
        EXPECT_EQ(Linhas(*f.GetScript()), c.Esperado);
        // Nothing ran before the script.
        const auto antesDoScript = Estado(c.Emp, c.Col);
        EXPECT_EQ(TDAOFactory::Executa_Script(Linhas(*f.GetScript())), "");
        EXPECT_EQ(Estado(c.Emp, c.Col), c.Depois_) << "before: " << antesDoScript.size() << " rows";
    }
    EXPECT_TRUE(DialogosRegistrados().empty());
}

TEST_F(ColaboradorFolhaTest, OutsideTheScriptAMissingPayItemIsNamedAndTheWritesRunAtOnce) {
    LimpaDialogosRegistrados();
    TComponent owner;
    TColaboradorFolha f(&owner);
    TAlteraColCon depois = Snapshot(0, 0, 0, false, false, false, false);
    // Company 2 has no salary pay item.
    f.PostItemsVerbas(true, 2, 21, &depois, 1, 31, 3, 3, 2025, 2025, "", false);
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    EXPECT_EQ(DialogosRegistrados()[0].Texto,
              "A verba de salário não foi configurada no cadastro de verbas para empresa.\r"
              "Verifique a configuração e depois informe a verba de salário correta no lançamento de verbas sim do "
              "colaborador/contribuinte.");
    EXPECT_TRUE(f.GetScript()->Count() == 0);
    // Company 1: the salary row is written at once.
    f.PostItemsVerbas(true, 1, 15, &depois, 1, 31, 3, 3, 2025, 2025, "", false);
    EXPECT_EQ(Estado(1, 15), std::vector<std::string>{"500 0/0/0-0/0/0"});
}
