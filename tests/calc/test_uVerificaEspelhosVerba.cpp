// Mirror check of calculated pay items: which classifications are checked, the warning's two
// forms, one warning per pay item until the flush, mirrors of another or of a one-off calculation
// type, the action-log entry with the title of the nearest form, and the entry owned by the
// checker alone when the form that owns the checker is destroyed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "calc/uVerbasCalc.h"
#include "calc/uVerificaEspelhosVerba.h"
#include "framework/Forms.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "payitems/uVerbasDBMGR.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// ASSERT_EQ returns only from this helper: a script that fails marks the test as failed, but the
// caller carries on with whatever data was stored.
void VerificaScript(const std::vector<std::string>& s) { ASSERT_EQ(TDAOFactory::Executa_Script(s), ""); }

// Only code, classification and description vary; the classification is what decides whether the
// checker looks at the item.
std::string VerificaVerba(int cod, const char* cla, const char* desc) {
    return "insert into KRH_BASE_TVERBAS (BDCODVER, BDCLAVER, BDDESCVER, BDTIPOVER) values (" + IntToStr(cod) + ", " +
           QuotedStr(cla) + ", " + QuotedStr(desc) + ", 1)";
}

// The leading space is part of the text. After the complement wording, which ends in a space of
// its own, the message therefore has two spaces before "Verifique".
const std::string kSufixo = " Verifique a configuração espelho da verba.(Configurações / Verbas correspondentes nos itens dos calculos)";

std::string Aviso(int cod, const std::string& desc, bool comp13) {
    return "A verba " + IntToStr(cod) + " - " + desc + " não possui espelho configurado" +
           (comp13 ? " para complemento de 13º. " : "") + kSufixo;
}

// The action lines of the log entries written so far, newest last.
std::vector<std::string> EntradasLog() {
    // Created without an owner, so the unique_ptr is what frees the query.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->CommandText("select BDACOES, BDTIPOACAO, BDTIPOIMPRESSAO, BDDADOSPRINCIPAIS from TLOG_EVENTO order by BDCODLOG", 0);
    std::vector<std::string> out;
    for (q->First(); !q->Eof(); q->Next()) {
        // Checked here so that every test reading the log also verifies the action and print types
        // of each entry it finds.
        EXPECT_EQ(q->FN("BDTIPOACAO").AsInteger(), 4);
        EXPECT_EQ(q->FN("BDTIPOIMPRESSAO").AsInteger(), -1);
        out.push_back(q->FN("BDDADOSPRINCIPAIS").AsString() + "|" + q->FN("BDACOES").AsString());
    }
    return out;
}

}  // namespace

// The catalogue rows and mirrors are inserted once for the suite, while the lists and the log
// start empty for each test. Items 10 to 60 are the ones checked; 99 serves only as the mirror the
// others point to.
class VerificaEspelhosTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base's one of the same name, so the base setup has to be
        // called explicitly, and before the inserts.
        DbTest::SetUpTestSuite();
        VerificaScript({
            VerificaVerba(10, "0.001.1.0.001", "Salário horista"), VerificaVerba(11, "0.001.0.0.001", "Salário"),
            VerificaVerba(20, "0.004.0.0.001", "Gratificação"), VerificaVerba(21, "0.007.0.0.001", "Faltas"),
            VerificaVerba(30, "0.003.0.0.001", "Auxílio"), VerificaVerba(31, "0.003.1.0.001", "Outro auxílio"),
            VerificaVerba(40, "6.012.2.0.001", "Complemento 13º doença"), VerificaVerba(50, "0.002.0.0.001", "Adicional"),
            VerificaVerba(60, "0.005.0.0.001", "DSR"), VerificaVerba(99, "0.001.9.0.001", "Espelho"),
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (1, 'Folha normal')",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (5, 'Complemento 13')",
            "insert into KRH_BASE_TCALCTIPO (BDCODCTP, BDDESCTP) values (7, 'PLR')",
            "insert into KRH_BASE_TTIPOCALCAVUL (BDCODTCA, BDCODCTP, BDDESCTCA) values (2, 7, 'Avulsa')",
            "insert into KRH_BASE_TCALCITENS (BDCODCTP, BDCODCIT, BDCLASSCIT) values (1, 1, '0.001.1')",
            "insert into KRH_BASE_TCALCITENS (BDCODCTP, BDCODCIT, BDCLASSCIT) values (5, 1, '0.002.0')",
            "insert into KRH_BASE_TCALCITENS (BDCODCTP, BDCODCIT, BDCLASSCIT, BDCODTCA) values (7, 1, '0.005.0', 2)",
            // Salary 11 has its mirror in the normal payroll; the additional 50 only in the 13th
            // complement; the weekly rest 60 only in a one-off type.
            "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE) values (1, 1, 11, 99)",
            "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE) values (5, 1, 50, 99)",
            "insert into KRH_BASE_TCALCVESP (BDCODCTP, BDCODCIT, BDCODVER, BDCODVERCVE) values (7, 1, 60, 99)",
        });
    }
    void SetUp() override {
        FCat = TVerbasMGR::CreateMgr(&FDono, false);
        // The left join keeps a pay item in the catalogue even when the view has no row for it.
        FCat->CommandText("select V.*, VR.BDREFVER, VR.BDTIPOCODVER, VR.BDTIPOREFVER from KRH_BASE_TVERBAS V "
                          "left outer join VW_KRH_BASE_TVERBAS_REF VR on (VR.BDCODVER = V.BDCODVER) order by V.BDCODVER",
                          0);
        FVerbas = new TVerbasCalc(&FDono, FCat);
        FLista = new TInconsistencias_QEV(&FDono);
        // The log table outlives a test, and the tests compare exact entry counts, so entries left
        // by an earlier test or by a checker's destructor must go first.
        VerificaScript({"delete from TLOG_EVENTO"});
    }
    // Replaces the list's content. AddObj is used because AddVerba returns the existing item for a
    // repeated code and null for a code outside the catalogue, and the tests need both cases: {10,
    // 10, 30} gives three items. A negative number marks the unknown code, so -12345 adds item
    // 12345.
    void Verbas(std::initializer_list<int> prCodigos) {
        FVerbas->Clear();
        for (int c : prCodigos) {
            if (c < 0) {
                // A pay item the catalogue does not hold.
                FVerbas->AddObj()->SetVerba(-c);
                continue;
            }
            TVerbaCalc* v = FVerbas->AddObj();
            v->SetVerba(c);
        }
    }
    // All checkers of a test share the fixture's pay items and warning list. With an owner, the
    // owner frees the checker; with null, the caller must. Company 7 is what later shows as
    // "BDCODEMP=7" in the log entry.
    TVerificaEspelhosVerba* Verificador(TComponent* prOwner, TTipoCalculosRH prTipos) {
        auto* v = new TVerificaEspelhosVerba(prOwner);
        v->SetVerbas(FVerbas);
        v->SetInconsistencia(FLista);
        v->SetTipoCalc(prTipos);
        v->SetCodEmp(7);
        return v;
    }
    // Owner of the three objects below. Being a fixture member, it outlives the owners declared
    // inside a test body, so a checker that flushes on destruction still has its lists.
    TComponent FDono;
    TVerbasMGR* FCat = nullptr;
    TVerbasCalc* FVerbas = nullptr;
    TInconsistencias_QEV* FLista = nullptr;
};

TEST_F(VerificaEspelhosTest, OnlyTheCoveredClassesWithoutAMirrorOfTheTypesAreReported) {
    TComponent owner;
    struct {
        int Cod;
        TTipoCalculosRH Tipos;
        // Expected in both places at once: a reported item adds one warning to the list and one
        // line to the checker's log text.
        bool Reportada;
        const char* Motivo;
    } casos[] = {
        {10, {tcalcFolhaNormal}, true, "0.001.1.0.001: level 2 0.001, no mirror"},
        {11, {tcalcFolhaNormal}, false, "mirror in the normal payroll"},
        {11, {tcalcRescisao}, true, "its only mirror belongs to another type"},
        {20, {tcalcFolhaNormal}, false, "0.004 is not checked"},
        {21, {tcalcFolhaNormal}, false, "0.007 is not checked"},
        {30, {tcalcFolhaNormal}, true, "0.003.0 is checked at level 3"},
        {31, {tcalcFolhaNormal}, false, "0.003.1 is not checked"},
        {40, {tcalcComplemento13}, true, "6.012.2 is checked"},
        {50, {tcalcComplemento13}, false, "mirror in the complement"},
        {60, {tcalcPLR}, true, "a one-off type's mirror does not count"},
        {60, {}, true, "no type: every regular type, still not the one-off one"},
        {-12345, {tcalcFolhaNormal}, false, "not in the catalogue: no classification"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Motivo);
        FLista->Clear();
        Verbas({c.Cod});
        // Each case needs a new checker, because one remembers the items it has reported until it
        // is flushed: item 60 is expected in two cases running, and a shared checker would stay
        // silent on the second.
        auto* v = Verificador(&owner, c.Tipos);
        v->Execute();
        EXPECT_EQ(FLista->CountAtencao(), c.Reportada ? 1 : 0);
        EXPECT_EQ(v->TextoLog().Count(), c.Reportada ? 1 : 0);
        delete v;
    }
}

TEST_F(VerificaEspelhosTest, TheWarningReadsWithAndWithoutTheComplementAndComesOncePerPayItem) {
    TComponent owner;
    Verbas({10, 10, 30});
    auto* v = Verificador(&owner, {tcalcFolhaNormal});
    v->Execute();
    v->Execute();   // a second run before the flush reports nothing new
    ASSERT_EQ(FLista->Count(), 2);
    EXPECT_EQ(FLista->Item(0).Tipo, tiAtencao);
    EXPECT_EQ(FLista->Item(0).Mensagem, Aviso(10, "Salário horista", false));
    EXPECT_EQ(FLista->Item(1).Mensagem, Aviso(30, "Auxílio", false));
    // Spelled out in full, so that a mistake in the Aviso helper cannot hide an equal one in the
    // checker.
    EXPECT_EQ(FLista->Item(0).Mensagem,
              "A verba 10 - Salário horista não possui espelho configurado Verifique a configuração espelho da "
              "verba.(Configurações / Verbas correspondentes nos itens dos calculos)");
    EXPECT_EQ(v->TextoLog().Count(), 2);
    EXPECT_EQ(v->TextoLog()[0], "  -  " + Aviso(10, "Salário horista", false));

    FLista->Clear();
    // Having the complement among the types is enough to change the wording, even with the normal
    // payroll beside it. Item 40 was not reported before, so the warnings still remembered for 10
    // and 30 do not interfere.
    v->SetTipoCalc({tcalcFolhaNormal, tcalcComplemento13});
    Verbas({40});
    v->Execute();
    ASSERT_EQ(FLista->Count(), 1);
    EXPECT_EQ(FLista->Item(0).Mensagem,
              "A verba 40 - Complemento 13º doença não possui espelho configurado para complemento de 13º.  Verifique "
              "a configuração espelho da verba.(Configurações / Verbas correspondentes nos itens dos calculos)");
    delete v;
}

TEST_F(VerificaEspelhosTest, TheFlushWritesOneEntryTitledByTheNearestForm) {
    TForm form;
    form.SetCaption("Cálculo da folha");
    // The title is found by climbing the owners: checker, control, form.
    auto* painel = new TControl(&form);   // the checker's owner is a control of the form
    auto* v = Verificador(painel, {tcalcFolhaNormal});
    EXPECT_EQ(v->TituloProcesso(), "Cálculo da folha");
    Verbas({10, 30});
    v->Execute();
    v->Finaliza();
    // The flush empties the gathered text, which is why the second call below has nothing to
    // write.
    EXPECT_EQ(v->TextoLog().Count(), 0);
    v->Finaliza();   // nothing gathered: no entry
    auto log = EntradasLog();
    ASSERT_EQ(log.size(), 1u);
    // One entry holds the whole run: a heading with the title, a line for each item in list order,
    // and a closing line, each ended by CR LF.
    EXPECT_EQ(log[0], "BDCODEMP=7|** Apresentado inconsistências no processo de Cálculo da folha **\r\n  -  " +
                          Aviso(10, "Salário horista", false) + "\r\n  -  " + Aviso(30, "Auxílio", false) +
                          "\r\n** Fim inconsistências **\r\n");
    // After the flush the same pay item is reported again.
    FLista->Clear();
    v->Execute();
    EXPECT_EQ(FLista->Count(), 2);
    // The form frees its components, the checker among them: it flushes once more, and the entry
    // it made is freed once, by the checker.
}

TEST_F(VerificaEspelhosTest, WithoutAFormTheTitleIsEmptyAndAnEmptyRunWritesNothing) {
    {
        TComponent dono;
        auto* v = Verificador(&dono, {tcalcFolhaNormal});
        EXPECT_EQ(v->TituloProcesso(), "");
        Verbas({});
        v->Execute();
    }   // destroyed with nothing gathered
    // Read after the inner block, so that the destructor's own flush is covered too.
    EXPECT_TRUE(EntradasLog().empty());
    {
        // No owner here, so the unique_ptr alone frees the checker, and leaving the block triggers
        // the flush.
        auto v = std::unique_ptr<TVerificaEspelhosVerba>(Verificador(nullptr, {tcalcFolhaNormal}));
        Verbas({10});
        v->Execute();
    }   // the destructor flushes
    auto log = EntradasLog();
    ASSERT_EQ(log.size(), 1u);
    // rfind from position 0 tests for a prefix. The empty title leaves two spaces before the
    // asterisks.
    EXPECT_EQ(log[0].rfind("BDCODEMP=7|** Apresentado inconsistências no processo de  **\r\n  -  A verba 10", 0), 0u);
}
