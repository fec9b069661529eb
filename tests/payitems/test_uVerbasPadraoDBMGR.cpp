// Template pay items: the listings and the restore into the catalogue, its attribute rows and
// rubric ties - the months each pay item is restored at, the statements byte for byte, a failing
// write, a cancelled run, the script file and the refused code lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uDllImagens_Padrao_QEV.h"
#include "framework/uPublicas.h"
#include "framework/uStatusProcesso.h"
#include "framework/uevtTabRubricaMirto.h"
#include "payitems/PayItemsFixture.h"
#include "payitems/uVerbasPadraoDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// A template row: code, month, classification; flags "TRUE"/"FALSE", incidence codes given.
std::string InserePadrao(int prCod, int prRef, const std::string& prCla, int prTipoCod, const std::string& prIncid = "11",
                         double prHE = 1.5) {
    // The description is joined from code and month, so the row of pay item 10 for 202301 reads
    // Verba 10 de 202301, and a test can tell from the catalogue which template row was written
    // last. An empty prIncid puts null into all five incidence columns at the end of the list.
    return "insert into KRH_BASE_TVERBAS_PADRAO (BDCODVERPD, BDREFVERPD, BDAPEVERPD, BDDESCVERPD, BDDESCREDVERPD, "
           "BDCLAVERPD, BDSITVERPD, BDTIPOVERPD, BDSITMATVERPD, BDSITDOEVERPD, BDSITACITRABVERPD, BDSITMILITARVERPD, "
           "BDSITMATEMPVERPD, BDSITACITRAB15VERPD, BDSITDOETRABVERPD, BDSITLICVENCVERPD, BDSITDOE15VERPD, "
           "BDSITSINDICALVERPD, BDSITAPOINVVERPD, BDSITOUTRASPD, BDBASESALRAISPD, BDTIPOCODVERPD, BDINSSVERPD, "
           "BDFGTSVERPD, BDIRVERPD, BDTIPOREFVERPD, BDBASESFVERPD, BDHEVERPD, BDPISVERPD, BDFORMVALVERPD, "
           "BDCODINCIDINSS, BDCODINCIDFGTS, BDCODINCIDIRRF, BDINCIDPISVERPD, BDCODINCIDPIS) values (" +
           IntToStr(prCod) + ", " + IntToStr(prRef) + ", 'AP" + IntToStr(prCod) + "', 'Verba ' || '" + IntToStr(prCod) +
           "' || ' de ' || '" + IntToStr(prRef) + "', 'Red', " + QuotedStr(prCla) +
           ", 1, 1, 'TRUE', 'FALSE', 'FALSE', 'FALSE', 'FALSE', 'FALSE', 'FALSE', 'FALSE', 'FALSE', 'FALSE', "
           "'FALSE', 'TRUE', 'TRUE', " +
           IntToStr(prTipoCod) + ", 1, 1, 0, 1, 0, " + FloatToStrDot(prHE) + ", 'TRUE', 'SALARIO * 2', " +
           (prIncid.empty() ? "null, null, null, null, null" : prIncid + ", 11, 11, 0, 11") + ")";
}

// Records the rubric events raised while it is alive. The executor captures this, so the object
// must not be copied or moved while registered, and the destructor takes the executor away before
// the vectors are gone. The expectations inside run for each event, so a test that declares a
// counter also checks the three flags.
struct TContadorEventos {
    std::vector<int> Codigos;
    std::vector<TDateTime> Datas;
    TContadorEventos() {
        RegistraExecutorTabRubrica([this](const TevtTabRubricaMirto& e, bool) {
            Codigos.push_back(e.FCodVer);
            Datas.push_back(e.FDataEvento);
            EXPECT_FALSE(e.FDelete);
            EXPECT_TRUE(e.FAltPosteriores);
            EXPECT_TRUE(e.FAtualizaVerba);
        });
    }
    ~TContadorEventos() { RegistraExecutorTabRubrica(nullptr); }
};

// Rows of the attribute table as "code/month/kind".
std::vector<std::string> Atributos(TDAOFactory& prMgr, const std::string& prCodigos) {
    // The order by makes the result comparable with a fixed list. The kind tells where a row came
    // from: the seeded rows hold 3 and the template rows 0 or 1, so 10/202403/1 was written by the
    // restore from the template row of 202301. The call replaces the query held by prMgr.
    prMgr.CommandText("select BDCODVER, BDREFVER, BDTIPOCODVER from KRH_BASE_TVERBAS_REF where BDCODVER in (" +
                          prCodigos + ") order by BDCODVER, BDREFVER",
                      0);
    std::vector<std::string> out;
    for (prMgr.First(); !prMgr.Eof(); prMgr.Next())
        out.push_back(prMgr.FN("BDCODVER").AsString() + "/" + prMgr.FN("BDREFVER").AsString() + "/" +
                      prMgr.FN("BDTIPOCODVER").AsString());
    return out;
}

}  // namespace

// The restore changes the catalogue, so the tables are emptied and filled again before each test
// and not once for the suite.
class VerbasPadraoTest : public DbTest {
protected:
    void SetUp() override {
        WP_REFERENCIA = 202403;
        LimpaDialogosRegistrados();
        // Pay item 99 has an attribute row but no template row, so it shows whether later rows are
        // deleted for the listed codes only or beyond them. The rubric table is not emptied here,
        // which is why its row goes in with update or insert.
        Script({"delete from KRH_BASE_TVERBAS_PADRAO", "delete from KRH_BASE_TVERBAS_REF",
                "delete from KRH_BASE_TVERBAS", "delete from KRH_BASE_TRUBRICAES_VER_PD",
                "delete from KRH_BASE_TRUBRICAESOCIAL_VER",
                // Pay item 10: 2018 and 2023 in the template; in the catalogue rows of 2020,
                // 2024-01 and 2024-06 (the last one after the run's month).
                InserePadrao(10, 201801, "0.002.0.1.001", 0), InserePadrao(10, 202301, "0.002.0.1.001", 1),
                // Pay item 20: one row after the run's month; pay item 30 follows it.
                InserePadrao(20, 202407, "0.002.0.1.002", 0), InserePadrao(30, 202001, "0.002.0.1.003", 1),
                InsereVerba(10, "0.002.0.1.001", "Antiga"),
                "update KRH_BASE_TVERBAS set BDINATIVAVER = 'TRUE', BDORDEMVER = 4 where BDCODVER = 10",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202001, 3)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202401, 3)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (10, 202406, 3)",
                "insert into KRH_BASE_TVERBAS_REF (BDCODVER, BDREFVER, BDTIPOCODVER) values (99, 202406, 3)",
                "update or insert into KRH_BASE_TRUBRICAESOCIAL (BDCHAVE, BDDESCRICAO) values (1000, 'Salário')",
                "insert into KRH_BASE_TRUBRICAES_VER_PD (BDCODVER, BDCHAVE) values (10, 1000)"});
    }
    void TearDown() override {
        WP_REFERENCIA = 0;
        // The observer of the cancel test refers to that test's local variables and must not stay
        // registered after it.
        TfrStatusProcesso::SetObservador(nullptr);
    }
};

// Mode 0, the last argument, writes a template row at the run's month, or at its own month when
// that is later: 202301 and 202001 become 202403, while 202407 stays.
TEST_F(VerbasPadraoTest, CurrentMonthRestoresEachPayItemAtItsOwnLaterMonth) {
    TComponent owner;
    TContadorEventos eventos;
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, true);
    EXPECT_TRUE(m->RestauraVerba("10,20,30", false, 0));
    auto* q = TSQLMGR::CreateMgr(&owner);
    // 10: the rows before the month stay, the later one goes, one row at 202403 with the 2023
    // values. 20: at its own month. 30: at the run's month, not moved by 20's later row.
    EXPECT_EQ(Atributos(*q, "10,20,30,99"), (std::vector<std::string>{"10/202001/3", "10/202401/3", "10/202403/1",
                                                                      "20/202407/0", "30/202403/1", "99/202406/3"}));
    q->CommandText("select * from KRH_BASE_TVERBAS where BDCODVER = 10", 0);
    // Both template rows of pay item 10 go to 202403, the one of 201801 first, so the values of
    // 202301 overwrite it and remain.
    EXPECT_EQ(q->FN("BDDESCVER").AsString(), "Verba 10 de 202301");
    EXPECT_EQ(q->FN("BDINATIVAVER").AsString(), "TRUE");  // left as it was
    EXPECT_EQ(q->FN("BDORDEMVER").AsInteger(), 4);
    EXPECT_EQ(q->FN("BDSITOUTRASVER").AsString(), "TRUE");
    q->CommandText("select BDHEVER, BDFORMVALVER, BDCODINCIDINSS from KRH_BASE_TVERBAS_REF where BDCODVER = 10 and "
                   "BDREFVER = 202403",
                   0);
    EXPECT_DOUBLE_EQ(q->FN("BDHEVER").AsFloat(), 1.5);
    EXPECT_EQ(q->FN("BDFORMVALVER").AsString(), "SALARIO * 2");
    q->CommandText("select BDCHAVE from KRH_BASE_TRUBRICAESOCIAL_VER where BDCODVER = 10", 0);
    EXPECT_EQ(q->FN("BDCHAVE").AsInteger(), 1000);
    // One event per pay item, at the first day of its month; 20 and 30 without a tie too.
    EXPECT_EQ(eventos.Codigos, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(eventos.Datas[1], EncodeDate(2024, 7, 1));
    EXPECT_EQ(eventos.Datas[2], EncodeDate(2024, 3, 1));
    EXPECT_TRUE(DialogosRegistrados().empty());
}

// Mode 1 writes each template row at its own month, so pay item 10 gets 201801 and 202301 with
// kinds 0 and 1. The code 0 stands for the whole template, and in this run the delete of later
// rows reaches pay items outside the template too: 99/202406 is gone here, while the run with a
// code list left it.
TEST_F(VerbasPadraoTest, WholeTemplateEveryMonthDeletesEveryLaterRow) {
    TComponent owner;
    TContadorEventos eventos;
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, true);
    EXPECT_TRUE(m->RestauraVerba("0", false, 1));
    auto* q = TSQLMGR::CreateMgr(&owner);
    EXPECT_EQ(Atributos(*q, "10,20,30,99"),
              (std::vector<std::string>{"10/201801/0", "10/202301/1", "20/202407/0", "30/202001/1"}));
    EXPECT_EQ(eventos.Datas[0], EncodeDate(1900, 1, 1));
}

TEST_F(VerbasPadraoTest, StatementsAreWrittenExactlyIntoTheScript) {
    TComponent owner;
    TContadorEventos eventos;
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, true);
    const std::string arquivo = TDllImagens_Padrao_QEV::PastaExecutavel() + "Temp/SCRIPTVERBASPADRAO.SQL";
    // A file left by an earlier run would let the test pass without a new one being written.
    std::filesystem::remove(arquivo);
    EXPECT_TRUE(m->RestauraVerba("10", true, 0));
    std::ifstream f(arquivo, std::ios::binary);
    ASSERT_TRUE(f.good());
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string texto = ss.str();
    // Attribute statement of the second template row of pay item 10 (202301, kind 1), already
    // moved to the run's month 202403. Columns that InserePadrao leaves out come out as 'FALSE' or
    // as empty text.
    const std::string atr =
        "UPDATE OR INSERT INTO KRH_BASE_TVERBAS_REF (BDCODVER,BDREFVER,BDTIPOCODVER,BDINSSVER,BDFGTSVER,BDIRVER,"
        "BDTIPOREFVER,BDBASESFVER,BDPISVER,BDBASEHEVER,BDBASEMAIORVER,BDRAISVER,BDBASEGPSVER,BDMENORESVER,BDPROPVER,"
        "BDBASEVTVER,BDREEMBGPSVER,BDHEVER,BDGRAVAFICHAHNVER,BDCCPRINCIPALVER,BDFORMREFVER,BDFORMVALVER,"
        "BDBASEDSRHEVER,BDBASEDSRRVVER,BDFORMREFAUXVER,BDDEDFORMREFAUXVER,BDDEDFORMREFVER,BDDEDFORMVALVER,"
        "BDRENDISENTOIRVER,BDFORMINTVER,BDSIMPLESNACIONAL,BDBASE13HN,BDBASEFERHN,BDBASEAVHN,BDPAGAESTOUROVER,"
        "BDGARANTIAMINVER,BDINDRESC,BDNAOCONVHORASVER,BDBASEDSRHNVER,BDBASEDSROUVER,BDREMINTERMVER,BDCODINCIDINSS,"
        "BDCODINCIDFGTS,BDCODINCIDIRRF,BDINCIDPISVER,BDCODINCIDPIS,BDDESCCOMPULSORIOVER) VALUES (10,202403,1,1,1,0,1,"
        "0,'TRUE','FALSE','FALSE','FALSE','FALSE','FALSE','FALSE','FALSE','FALSE',1.5,'FALSE','FALSE','',"
        "'SALARIO * 2','FALSE','FALSE','','FALSE','FALSE','FALSE','FALSE','','FALSE','FALSE','FALSE','FALSE','FALSE',"
        "'FALSE','FALSE','FALSE','FALSE','FALSE','FALSE',11,11,11,0,11,'FALSE') MATCHING (BDCODVER,BDREFVER) ;";
    // The later attribute rows go first, then come the catalogue row, the attribute row and the
    // rubric tie, with a commit after each. The delete starts above 202403, so 202001 and 202401
    // stay. BDINATIVAVER and BDORDEMVER are absent from the catalogue columns, so a restore keeps
    // them in an existing row. The replacement turns kind 1 of atr into the 0 of the first
    // template row.
    const std::vector<std::string> linhas = {
        "delete from KRH_BASE_TVERBAS_REF where BDCODVER = 10 and BDREFVER > 202403;",
        "COMMIT WORK;",
        "UPDATE OR INSERT INTO KRH_BASE_TVERBAS (BDCODVER,BDAPEVER,BDDESCVER,BDDESCREDVER,BDCLAVER,BDSITVER,"
        "BDBASESALRAIS,BDSITMATVER,BDSITDOEVER,BDSITACITRABVER,BDSITMILITARVER,BDSITMATEMPVER,BDSITACITRAB15VER,"
        "BDSITDOETRABVER,BDSITLICVENCVER,BDSITDOE15VER,BDSITSINDICALVER,BDSITAPOINVVER,BDSITOUTRASVER,BDTIPOVER) "
        "VALUES (10,'AP10','Verba 10 de 201801','Red','0.002.0.1.001',1,'TRUE','TRUE','FALSE','FALSE','FALSE',"
        "'FALSE','FALSE','FALSE','FALSE','FALSE','FALSE','FALSE','TRUE','1') MATCHING (BDCODVER) ;",
        "COMMIT WORK;",
        StringReplace(atr, "VALUES (10,202403,1,", "VALUES (10,202403,0,", {}),
        "COMMIT WORK;",
        " UPDATE OR INSERT INTO KRH_BASE_TRUBRICAESOCIAL_VER (BDCHAVE, BDCODVER) VALUES( (select BDCHAVE from "
        "KRH_BASE_TRUBRICAES_VER_PD where BDCODVER = 10), 10)MATCHING (BDCODVER) ;",
        "COMMIT WORK;"};
    std::string esperado;
    for (const auto& l : linhas) esperado += l + "\r\n";
    // The first template row's statements open the script; the second row follows.
    ASSERT_GE(texto.size(), esperado.size());
    EXPECT_EQ(texto.substr(0, esperado.size()), esperado);
    EXPECT_NE(texto.find(atr + "\r\n"), std::string::npos);
}

TEST_F(VerbasPadraoTest, AFailingWriteIsWarnedTheRestIsRestoredAndTheAnswerIsFalse) {
    // Null incidence codes make the attribute statement of pay item 20 fail while its catalogue
    // statement still goes through.
    Script({"update KRH_BASE_TVERBAS_PADRAO set BDCODINCIDINSS = null, BDCODINCIDFGTS = null, BDCODINCIDIRRF = "
            "null, BDINCIDPISVERPD = null, BDCODINCIDPIS = null where BDCODVERPD = 20"});
    TComponent owner;
    TContadorEventos eventos;
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, true);
    EXPECT_FALSE(m->RestauraVerba("10,20,30", false, 0));
    ASSERT_EQ(DialogosRegistrados().size(), 1u);
    // The warning names the row's pay item, not the whole list.
    EXPECT_EQ(DialogosRegistrados()[0].Texto.rfind("Problemas com a restauração da verba (auxiliar) 20:\r", 0), 0u);
    auto* q = TSQLMGR::CreateMgr(&owner);
    // Pay item 20 has no attribute row at all, while 30, which comes after it, is restored: a
    // failure ends neither the loop nor undoes the work already done.
    EXPECT_EQ(Atributos(*q, "10,20,30"),
              (std::vector<std::string>{"10/202001/3", "10/202401/3", "10/202403/1", "30/202403/1"}));
    // The catalogue row of 20 went in: its rubric event still runs.
    EXPECT_EQ(eventos.Codigos, (std::vector<int>{10, 20, 30}));
}

TEST_F(VerbasPadraoTest, CancelLeavesEverythingAsItWas) {
    TComponent owner;
    TContadorEventos eventos;
    std::string legenda;
    int maximo = 0;
    // The observer is called as the progress moves on and gets a const reference, hence the cast
    // to cancel from inside it. Cancelling at position 2 of 4 stops the run before its end.
    TfrStatusProcesso::SetObservador([&](const TfrStatusProcesso& s) {
        legenda = s.Caption();
        maximo = s.MaxPrimario();
        if (s.PosPrimario() == 2) const_cast<TfrStatusProcesso&>(s).Cancela();
    });
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, true);
    EXPECT_FALSE(m->RestauraVerba("0", false, 0));
    EXPECT_EQ(legenda, "Restaurando, aguarde...");
    // Four steps, one for each template row: two of pay item 10, one of 20 and one of 30.
    EXPECT_EQ(maximo, 4);
    auto* q = TSQLMGR::CreateMgr(&owner);
    // The row 10/202406 is the one to watch: a restore that runs to its end deletes it, so its
    // presence shows that the cancelled run kept no delete.
    EXPECT_EQ(Atributos(*q, "10,20,30,99"),
              (std::vector<std::string>{"10/202001/3", "10/202401/3", "10/202406/3", "99/202406/3"}));
    q->CommandText("select BDDESCVER from KRH_BASE_TVERBAS where BDCODVER = 10", 0);
    EXPECT_EQ(q->FN("BDDESCVER").AsString(), "Antiga");
    EXPECT_TRUE(eventos.Codigos.empty());
    // Several codes: the window of the selected pay items.
    EXPECT_FALSE(m->RestauraVerba("10,20", false, 0));
    // The observer is still set, so this run was cancelled at position 2 as well: the two codes
    // have three template rows between them.
    EXPECT_EQ(legenda, "Restaurando verbas selecionadas, aguarde...");
}

TEST_F(VerbasPadraoTest, ACodeWithoutTemplateRowsRestoresNothing) {
    TComponent owner;
    TContadorEventos eventos;
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, true);
    EXPECT_FALSE(m->RestauraVerba("77", false, 0));
    EXPECT_TRUE(eventos.Codigos.empty());
}

TEST_F(VerbasPadraoTest, HostileCodeListsAreRefusedBeforeAnyStatement) {
    TComponent owner;
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, true);
    std::vector<std::string> executadas;
    // Collects the statements run while it is set, through a reference to a local vector, so it
    // must be removed before the test ends; TearDown does not do it.
    SetObservadorSQL([&](const std::string& s) { executadas.push_back(s); });
    // An empty list and an empty place between commas are refused like text that is not a code; 0
    // is the way to ask for the whole template.
    for (const std::string lista : {"10) or (1=1", "10;delete from KRH_BASE_TVERBAS", "", "1,,2", "abc"}) {
        SCOPED_TRACE(lista);
        EXPECT_THROW(m->RestauraVerba(lista, false, 0), Exception);
    }
    SetObservadorSQL(nullptr);
    EXPECT_TRUE(executadas.empty());
    auto* q = TSQLMGR::CreateMgr(&owner);
    EXPECT_EQ(Atributos(*q, "10").size(), 3u);
}

TEST_F(VerbasPadraoTest, Listings) {
    Script({"update or insert into KRH_ESOCIAL_TINCID_INSS (BDCODINSS, BDDESCINSS) values (11, 'Mensal')",
            "insert into KRH_BASE_TRUBRICAESOCIAL_VER (BDCODVER, BDCHAVE) values (10, 1000)"});
    TComponent owner;
    auto* m = TVerbasPadraoMGR::CreateMgr(&owner, false);
    EXPECT_EQ(m->DataModuleName(), "dmRHConsulta");
    EXPECT_EQ(m->DataSetName(), "tbVerbasPadrao");
    auto* ref = TVerbasPadraoMGR::CreateMgrRef(&owner, true);
    EXPECT_EQ(ref->DataModuleName(), "dmRHCadastro");
    EXPECT_EQ(ref->RefColumn(), "BDREFVERPD");

    m->getConsultaVerbasPD();
    ASSERT_EQ(m->RecordCount(), 4);
    EXPECT_EQ(m->FN("BDDESCINSS").AsString(), "11 - Mensal");
    EXPECT_EQ(m->FN("BDCHAVE").AsInteger(), 1000);
    EXPECT_EQ(m->FN("BDDESCRICAORUB").AsString(), "Salário");
    // The argument adds a filter on type 1 and a classification of 13 characters. The four
    // template rows pass it, as 0.002.0.1.001 has 13, so the count stays at 4 and only the
    // statement text shows the filter.
    m->getConsultaVerbasPD(true);
    EXPECT_EQ(m->RecordCount(), 4);
    EXPECT_NE(m->GetCommandText().find(" where V.BDTIPOVERPD = 1 and STRLEN(BDCLAVERPD) = 13 order by"),
              std::string::npos);
    TStringList classes;
    // The entries are prefixes. The first fits all four template rows and the second fits pay item
    // 30 again; being joined by or in one select, they list it once, so the count is 4 and not 5.
    classes.Add("0.002.0.1.00");
    classes.Add("0.002.0.1.003");
    m->GetConsultaVerbasPD(classes, 5);
    EXPECT_EQ(m->RecordCount(), 4);
    EXPECT_NE(m->GetCommandText().find(" where (V.BDCLAVERPD like '0.002.0.1.00%') or (V.BDCLAVERPD like "
                                       "'0.002.0.1.003%') order by V.BDCLAVERPD, V.BDCODVERPD, V.BDREFVERPD"),
              std::string::npos);
    classes.Clear();
    classes.Add("0.002.0.1.003");
    m->GetConsultaVerbasPD(classes);
    EXPECT_EQ(m->RecordCount(), 1);
    classes.Add("0' or ''='");
    EXPECT_THROW(m->GetConsultaVerbasPD(classes), Exception);
    m->Select_VerbasRecentes(10);
    EXPECT_EQ(m->GetREFVERPD(), 202301);
    m->GetVerbasExportacao("BDCODVERPD = 20");
    EXPECT_EQ(m->RecordCount(), 1);
    // The filter is written for the template column BDCODVERPD; the call turns the name into
    // BDCODVER, the column of the tie table. Only pay item 10 has a tie there, so one row comes
    // back for two codes.
    m->GetRubricasExportacao("BDCODVERPD in (10, 20)");
    EXPECT_EQ(m->GetCommandText(),
              "select BDCHAVE, BDCODVER from KRH_BASE_TRUBRICAES_VER_PD  where BDCODVER in (10, 20)");
    EXPECT_EQ(m->RecordCount(), 1);
}
