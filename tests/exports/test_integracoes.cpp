// Integration bookkeeping: the last finished export, audit-log edits turned into resend entries
// (the day-and-time border, the audited screens), the queued resend commands, the raises and
// absences already sent, and the settings lists that never carry the credentials.
#include <gtest/gtest.h>

#include <memory>

#include "exports/partners/uIntegracoesDBMGR.h"
#include "exports/partners/uUtilIntegracoes.h"
#include "framework/DateUtils.h"
#include "framework/uLogEvent.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Works on the real tables: the tests write exports, log rows and resend entries through the
// utility or by script and read the result back with separate queries.
class IntegracoesTest : public DbTest {
protected:
    // The integration tables and the audit log start empty, since several tests compare complete
    // lists. The collaborator table is not cleared here, so a test that writes to it cleans up
    // itself.
    void SetUp() override {
        Script({"delete from KRH_INTEGRA_LOG_ENVIO", "delete from KRH_INTEGRA_LOG_REENVIO", "delete from TLOG_EVENTO",
                "delete from KRH_INTEGRA_THIST_AUM", "delete from KRH_INTEGRA_FALTAS", "delete from KRH_INTEGRA_API"});
        // The utility keeps loaded entries and queued commands in memory, so each test takes a new
        // one.
        U.reset(TUtilIntegracoes::CreateMgr(nullptr));
    }
    // Builds the insert of one audit-log row. The values are put between quotes as they are, so
    // the texts passed in must not contain an apostrophe. The case number is added to a million to
    // form the row's code.
    static std::string Log(int prCodLog, const std::string& prDataHora, const std::string& prTabela, int prAcao,
                           int prEmp, const std::string& prDados) {
        return "insert into TLOG_EVENTO (BDCODLOG, BDDATAHORA, BDTABELA, BDTIPOACAO, BDCODEMP, BDDADOSPRINCIPAIS) "
               "values (" + std::to_string(1000000 + prCodLog) + ", '" + prDataHora + "', '" + prTabela + "', " +
               std::to_string(prAcao) + ", " + std::to_string(prEmp) + ", '" + prDados + "')";
    }
    // Returns the second code of each entry of one kind, which for kind 4 is the collaborator. It
    // is sorted so that it can be compared with a fixed list, and it filters by neither company
    // nor platform.
    static std::vector<int> Reenvios(int prTabela) {
        std::vector<int> r;
        TSQLMGRDoPool q;
        q->CommandText("select BDCODUNICO2 from KRH_INTEGRA_LOG_REENVIO where BDCODTAB = " + std::to_string(prTabela) +
                           " order by 1",
                       0);
        for (; !q->Eof(); q->Next()) r.push_back(q->FN("BDCODUNICO2").AsInteger());
        return r;
    }
    std::unique_ptr<TUtilIntegracoes> U;
};

}  // namespace

// With no finished export the date is zero. There is then no moment to compare edits with, so the
// log row below is left alone and no entry is made.
TEST_F(IntegracoesTest, NoFinishedExportMeansFullExportAndNoResendEntries) {
    EXPECT_EQ(U->BuscaDataUltimaExportacao(1, 1, 4).Val, 0.0);
    Script({Log(1, "2024-03-10 10:00:00", "KRH_EMP_TCOLCON", 1, 1, "BDCODEMP=1; BDCODCOL=7")});
    // Starts as true so that the check proves the call itself sets it to false.
    bool existe = true;
    U->InsereCodAlteradosParaReenvioTLog(1, 1, 4, existe);
    EXPECT_FALSE(existe);
    EXPECT_TRUE(Reenvios(4).empty());
}

// Day and time are compared as two columns: a later day passes with any time, the same day only
// from the export's time on. That is why collaborator 13, edited on the next day at 08:00:00, is
// taken although 08:00:00 is before 10:30:15.
TEST_F(IntegracoesTest, AuditLogEditsSinceTheLastExportBecomeResendEntries) {
    // The border is inclusive: the edit at 10:30:14 is out and the one at 10:30:15 is in, so an
    // edit made in the very second of the export is sent again.
    const TDateTime ultima = EncodeDateTime(2024, 3, 10, 10, 30, 15, 0);
    U->GravaExportacaoConcluida(1, 1, 4, ultima);
    U->GravaExportacaoConcluida(1, 1, 4, ultima);   // edits the row, no second one
    EXPECT_DOUBLE_EQ(U->BuscaDataUltimaExportacao(1, 1, 4).Val, ultima.Val);
    // Each row differs from an accepted one in a single respect, so that the list checked below
    // shows which condition failed. Of these rows only 12 and 13 qualify as collaborator edits.
    Script({
        Log(1, "2024-03-10 10:30:14", "KRH_EMP_TCOLCON", 1, 1, "BDCODEMP=1; BDCODCOL=11"),   // a second before
        Log(2, "2024-03-10 10:30:15", "KRH_EMP_TCOLCON", 1, 1, "BDCODEMP=1; BDCODCOL=12"),   // the same second
        Log(3, "2024-03-11 08:00:00", "KRH_EMP_TCOLCON_DOC", 0, 1, "BDCODEMP=1; BDCODCOL=13"),
        Log(4, "2024-03-11 08:00:00", "KRH_EMP_TFALTAS", 1, 1, "BDCODEMP=1; BDCODCOL=14"),   // not a collaborator screen
        Log(5, "2024-03-11 08:00:00", "KRH_EMP_TCOLCON", 4, 1, "BDCODEMP=1; BDCODCOL=15"),   // a process
        Log(6, "2024-03-11 08:00:00", "KRH_EMP_TCOLCON", 1, 2, "BDCODEMP=2; BDCODCOL=16"),   // another company
        Log(7, "2024-03-09 08:00:00", "KRH_EMP_TCOLCON", 1, 1, "BDCODEMP=1; BDCODCOL=17"),   // the day before
        Log(8, "2024-03-12 08:00:00", "KRH_EMP_TFALTAS", 2, 1, "BDCODEMP=1; BDCODCOL=18"),   // a deleted absence
    });
    // An edit logged by the runtime's audit log itself is found as well.
    {
        // This row is written at the current time, which is later than the export date used here.
        // The inner block ends the object before the search runs.
        TLogEvent log(nullptr, "KRH_EMP_TCOLCON_CAD");
        log.SetTipoAcao(logUpdate);
        log.SetDadosPrincipais("BDCODEMP", Variant(1));
        log.SetDadosPrincipais("BDCODCOL", Variant(19));
        log.Logger();
    }
    bool existe = false;
    U->InsereCodAlteradosParaReenvioTLog(1, 1, 4, existe);
    EXPECT_TRUE(existe);
    // Collaborator 19 is the row from the runtime's own log; 12 and 13 are the scripted ones.
    EXPECT_EQ(Reenvios(4), (std::vector<int>{12, 13, 19}));
    // Absences follow their own screens and deletions only.
    U->GravaExportacaoConcluida(1, 1, 6, ultima);
    U->InsereCodAlteradosParaReenvioTLog(1, 1, 6, existe);
    // The absence edited with action 1, collaborator 14, is not listed. Only the one with action
    // 2, a deletion, becomes an entry of this kind.
    EXPECT_EQ(Reenvios(6), (std::vector<int>{18}));
    // The query text: dates and times quoted, the screens of the kind.
    EXPECT_EQ(TUtilIntegracoes::fSelectBaseLog(1, 5, ultima),
              "select distinct tablog.bdcodemp, tablog.bdcodcol from tlog tablog left join ttela_sistema tela on "
              "(tela.bdcodtelasis = tablog.bdcodtelasis) where tablog.bdtipoacao in (0, 1, 2) and tablog.bdcodcol is "
              "not null and (tablog.bddata > '03/10/2024' or (tablog.bddata = '03/10/2024' and tablog.bdhorafinal >= "
              "'10:30:15')) and tablog.bdcodemp = 1 and tablog.bdtipoacao = 2 and tablog.bdcodtelasis in (295, 651) "
              "ORDER BY  1 ASC ");
}

// Each round loads the stored entries, records the outcome of a send, which at most queues a
// command, and then writes the queue to the database. Nothing changes in the table before that
// last step.
TEST_F(IntegracoesTest, ResendLogChangesAfterEachSend) {
    U->CarregaCodigosParaReenvio(1, 1, 1);
    U->AtualizaInfoExportacaoReenvio(1, 1, 1, 5, 50, true);   // success, no entry: nothing
    EXPECT_EQ(U->SLAltReenvios().Count(), 0);
    U->AtualizaInfoExportacaoReenvio(1, 1, 1, 5, 51, false);
    U->GravaAtualizacoesReenvios();
    // Emptied so that the next write and the count further down concern only commands queued from
    // here on.
    U->SLAltReenvios().Clear();
    // The list must be loaded again, as the entry for code 51 was stored after the first load and
    // the second failure has to find it.
    U->CarregaCodigosParaReenvio(1, 1, 1);
    U->AtualizaInfoExportacaoReenvio(1, 1, 1, 5, 51, false);   // failed again: still one entry
    U->GravaAtualizacoesReenvios();
    EXPECT_EQ(Reenvios(1), (std::vector<int>{51}));
    U->SLAltReenvios().Clear();
    U->CarregaCodigosParaReenvio(1, 1, 1);
    U->AtualizaInfoExportacaoReenvio(1, 1, 1, 5, 51, true);    // sent at last: the entry goes
    // The success queues a single command because the entry was there to remove; the same call for
    // code 50 above queued none.
    ASSERT_EQ(U->SLAltReenvios().Count(), 1);
    EXPECT_EQ(U->SLAltReenvios()[0],
              "delete from KRH_INTEGRA_LOG_REENVIO where BDCODEMP = 1 and BDAPIEXP = 1 and BDCODTAB = 1 and "
              "BDCODUNICO1 = 5 and BDCODUNICO2 = 51");
    U->GravaAtualizacoesReenvios();
    EXPECT_TRUE(Reenvios(1).empty());
    // Every entry of a kind at once.
    Script({"insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) values (1, 1, 2, 9, 1)",
            "insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) values (1, 1, 3, 9, 1)"});
    // Removes by kind without naming a code, so the entry of kind 3 with the same codes has to
    // survive.
    U->ExcluiInfoExportacaoReenvio(1, 1, 2);
    EXPECT_TRUE(Reenvios(2).empty());
    EXPECT_EQ(Reenvios(3).size(), 1u);
}

// The lookups search the rows brought in by the last load, so the load's filter and month decide
// what can be found. The last argument returns the identifier the platform gave to the raise or
// absence.
TEST_F(IntegracoesTest, SentRaisesAndAbsencesWithTheirPlatformIdentifiers) {
    const TDateTime agora = EncodeDateTime(2024, 4, 1, 9, 0, 0, 0);
    // Loaded before the first save, while the table is still empty.
    U->CarregaIntegraAumentoIntegrados(1, "", 1, "0");
    U->GravaIntegraAumento(1, 7, 1, EncodeDate(2024, 3, 5), 1, 900, agora);
    U->GravaIntegraAumento(1, 7, 2, EncodeDate(2024, 1, 5), 1, 901, agora);
    // Has the same key as the first raise, so it replaces identifier 900 with 902.
    U->GravaIntegraAumento(1, 7, 1, EncodeDate(2024, 3, 5), 1, 902, agora);   // resent: its new identifier
    int ext = 0;
    struct Caso {
        const char* Ref;
        bool Marco, Janeiro;
    };
    // Both "0" and an empty month mean no month filter. With 202403 the raise of 5 January is not
    // loaded and so is not found.
    for (const Caso& c : {Caso{"0", true, true}, Caso{"", true, true}, Caso{"202403", true, false}}) {
        SCOPED_TRACE(c.Ref);
        U->CarregaIntegraAumentoIntegrados(1, "BDCODCOL = 7", 1, c.Ref);
        EXPECT_EQ(U->LocalizaIntegraAumentoIntegrado(1, 7, 1, EncodeDate(2024, 3, 5), 1, ext), c.Marco);
        if (c.Marco) { EXPECT_EQ(ext, 902); }
        EXPECT_EQ(U->LocalizaIntegraAumentoIntegrado(1, 7, 2, EncodeDate(2024, 1, 5), 1, ext), c.Janeiro);
    }
    // Loaded for collaborator 8, so the raise of collaborator 7 is missed although it is in the
    // table.
    U->CarregaIntegraAumentoIntegrados(1, "BDCODCOL = 8", 1, "0");
    EXPECT_FALSE(U->LocalizaIntegraAumentoIntegrado(1, 7, 1, EncodeDate(2024, 3, 5), 1, ext));

    U->CarregaIntegraFaltasIntegrados(1, "", 1, "202403");
    U->GravaIntegraFaltas(1, 7, 202403, 1, EncodeDate(2024, 3, 12), 1, 77, agora);
    // Loading again after the save makes the next lookup depend on what was stored.
    U->CarregaIntegraFaltasIntegrados(1, "", 1, "202403");
    EXPECT_TRUE(U->LocalizaIntegraFaltasIntegrado(1, 7, 202403, 1, EncodeDate(2024, 3, 12), 1, ext));
    EXPECT_EQ(ext, 77);
    // The load is for February, so the March absence is not found even when asked for by its full
    // key.
    U->CarregaIntegraFaltasIntegrados(1, "", 1, "202402");
    EXPECT_FALSE(U->LocalizaIntegraFaltasIntegrado(1, 7, 202403, 1, EncodeDate(2024, 3, 12), 1, ext));
}

// The cleaning turns the dot leaders between a label and its value into one colon and shortens the
// line breaks to a single character.
TEST_F(IntegracoesTest, CleaningOfAnActionText) {
    struct Caso {
        const char* Entrada;
        const char* Saida;
    };
    // In the first case " . . . " becomes a colon. In the second the four dots that follow the
    // word directly shrink to one dot, while the mixed runs of blanks, dots and a colon become a
    // plain colon. The third text is a notice that is dropped whole.
    const Caso casos[] = {
        {"Nome . . . Maria\r\nCPF .. . .. 123", "Nome:Maria\nCPF:123"},
        {"Valor.... 10 .: x :. y", "Valor.10:x:y"},
        {"Integração KALVO Social enviada", ""},
        {"", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Entrada);
        EXPECT_EQ(TUtilIntegracoes::fTrataBlobAcao(c.Entrada), c.Saida);
    }
}

// The search list does not select the secret columns at all, which is stronger than showing them
// empty: looking them up finds no field.
TEST_F(IntegracoesTest, SettingsSearchListLeavesTheCredentialsOut) {
    Script({"insert into KRH_INTEGRA_API (BDCODEMP, BDAPI, BDURL, BDTOKEN, BDPASSWORD, BDCLIENTSECRET) values "
            "(1, 1, 'https://api.exemplo/', 'tok-secreto', 'senha', 'segredo')",
            "insert into KRH_INTEGRA_API (BDCODEMP, BDAPI, BDURL) values (2, 0, 'https://brmed/')"});
    std::unique_ptr<TKRH_INTEGRA_APIMGR> m(TKRH_INTEGRA_APIMGR::CreateMgr(nullptr, false));
    // Company 0 lists the rows of both companies; the second argument asks for the search list.
    m->SelectConsulta(0, true);
    EXPECT_EQ(m->RecordCount(), 2);
    EXPECT_EQ(m->FindField("BDTOKEN"), nullptr);
    EXPECT_EQ(m->FindField("BDPASSWORD"), nullptr);
    EXPECT_EQ(m->FindField("BDCLIENTSECRET"), nullptr);
    // The select for one platform does read the token, and it adds a description that belongs to
    // the platform code.
    m->SelectConsultaPorApi(1, 1);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDAPIDESC").AsString(), "Sólides");
    EXPECT_EQ(m->FN("BDTOKEN").AsString(), "tok-secreto");
    // Company 0 sets no company filter here either: the row found belongs to company 2, the one
    // stored with platform code 0.
    m->SelectConsultaPorApi(0, 0);
    EXPECT_EQ(m->FN("BDAPIDESC").AsString(), "BRMED");
}

// Entries exist for collaborators 1 and 2 of company 91, but only 1 is still in the local table.
// So 2 is listed alone, marked with 1 in BDEXCLUIR.
TEST_F(IntegracoesTest, CollaboratorsGoneLocallyAreListedForDeletion) {
    // The set-up does not touch this table, so company 91 is cleared before the inserts and again
    // at the end.
    Script({"delete from KRH_EMP_TCOLCON where BDCODEMP = 91",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL) values (91, 1)",
            "insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) values (91, 1, 4, 91, 1)",
            "insert into KRH_INTEGRA_LOG_REENVIO (BDCODEMP, BDAPIEXP, BDCODTAB, BDCODUNICO1, BDCODUNICO2) values (91, 1, 4, 91, 2)"});
    std::unique_ptr<TKRH_INTEGRA_LOG_REENVIODBMGR> m(TKRH_INTEGRA_LOG_REENVIODBMGR::CreateMgr(nullptr, false));
    m->CarregaColaboradoresParaExlusao(91, 1);
    ASSERT_EQ(m->RecordCount(), 1);
    EXPECT_EQ(m->FN("BDCODCOL").AsInteger(), 2);
    EXPECT_EQ(m->FN("BDEXCLUIR").AsInteger(), 1);
    Script({"delete from KRH_EMP_TCOLCON where BDCODEMP = 91"});
}
