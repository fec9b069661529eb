// Uploads of an employee's working life to the web product, queued without an address: notices
// and time cards, terminations with their reasons and the schedule sent after a deletion,
// vacations with the vacation schedule and the company mark, and contract changes with what they
// send first. Bodies are compared as JSON objects and the SELECTs the uploads build are run on the
// schema.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <nlohmann/json.hpp>

#include "framework/DBClient.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "support/Roteiro.h"
#include "web/KalvoFilaTeste.h"
#include "vacations/EscalaTest.h"
#include "terminations/uRescisaoDBMGR.h"
#include "vacations/uEscala_Ferias.h"
#include "web/uClassKalvoSocial_Alteracoes.h"
#include "web/uClassKalvoSocial_Ferias.h"
#include "web/uClassKalvoSocial_Lancamentos.h"
#include "web/uClassKalvoSocial_Rescisao.h"
#include "web/uClassKalvoSocial_RH.h"
#include "web/uFilaKalvoSocial.h"

using namespace ondrel;
using namespace ondrel::test;
using json = nlohmann::json;

namespace {

// Fixture for the suite. A test starts with client code 321, reference month 202312, company 1 on
// the web product and company 2 off it, and those values reappear in the expected keys and bodies.
// The static helpers read back what an upload left in the queue, so a test usually runs an upload,
// reads the queue, and empties it before the next upload.
class KalvoEventosTest : public EscalaTest {
protected:
    void SetUp() override {
        EscalaTest::SetUp();
        SetConfigKalvoSocial({});  // no address: bodies are queued only
        // The two globals outlive the test, so their values are saved before they are overwritten
        // and TearDown puts them back. Saving after the assignments would keep 321 and 202312 for
        // whatever runs next.
        FPersonalizacao = WP_PERSONALIZACAO_CODIGO;
        FRef = WP_REFERENCIA;
        WP_PERSONALIZACAO_CODIGO = 321;
        WP_REFERENCIA = 202312;
        // The uploads compare UPPER(BDKALVO) with 'TRUE', so the lower-case 'false' of company 2
        // becomes 'FALSE' and its rows drop out of the join.
        Script({"update TEMPRESAS set BDKALVO = 'TRUE' where BDCODEMP = 1",
                "update TEMPRESAS set BDKALVO = 'false' where BDCODEMP = 2"});
    }
    void TearDown() override {
        WP_PERSONALIZACAO_CODIGO = FPersonalizacao;
        WP_REFERENCIA = FRef;
        // The rows go before the base class takes down its own. The raise and salary history is
        // deleted for employee 30 alone, the one the last test builds, and the company columns
        // return to null because the tests write marks and web codes there.
        Script({"delete from KRH_KALVO_FILA", "delete from KRH_EMP_TNOTIFICACOES", "delete from KRHP_EMP_PONTO",
                "delete from KRH_BASE_TPREPRESC", "delete from KRH_BASE_TMOTRESC_KALVO", "delete from KRHF_EMP_TPREPFN",
                "delete from KRH_FUNCOES_TFUC", "delete from KRH_EMP_THIST_AUM where BDCODCOL = 30",
                "delete from KRH_EMP_TCOLCON_CALCDIA where BDCODCOL = 30",
                "delete from KRH_EMP_TCOLCON_DIA where BDCODCOL = 30",
                "update TEMPRESAS set BDKALVOESCALA = null, BDKALVO = null, BDCODWEB = null"});
        EscalaTest::TearDown();
    }
    using TCorpo = TCorpoFilaKalvo;
    // A queued row whose body is a list gives one entry here per object of the list, but a single
    // key in Chaves(). The two can therefore differ in length: two schedule changes sent together
    // after their schedule give three bodies under two keys.
    static std::vector<TCorpo> Corpos() { return CorposFilaKalvo(); }
    static std::vector<std::string> Chaves() { return ChavesFilaKalvo(); }
    static std::string Valor(const std::string& prSQL) { return ValorKalvo(prSQL); }
    // A deleting screen's dataset on one employee's row.
    static void LinhaExclusao(TClientDataSet& prDados, int prEmp, int prCol) {
        // The fields are defined before CreateDataSet, which builds the dataset from them. Append
        // and Post then leave a single current row, from which an upload can read the company and
        // employee being deleted.
        prDados.FieldDefs().push_back({"BDCODEMP", ftInteger});
        prDados.FieldDefs().push_back({"BDCODCOL", ftInteger});
        prDados.CreateDataSet();
        prDados.Append();
        prDados.FieldByName("BDCODEMP").SetAsInteger(prEmp);
        prDados.FieldByName("BDCODCOL").SetAsInteger(prCol);
        prDados.Post();
    }
    // The employees whose vacation schedule is queued.
    static std::set<int> ColaboradoresEscala() {
        // Being a set, it counts an employee once however many periods of the schedule were
        // queued, and the order of the queue does not matter. Send type 4 is what tells a schedule
        // body from the others.
        std::set<int> r;
        for (const TCorpo& c : Corpos())
            if (c.TipoEnvio == "4") r.insert(c.Objeto["vFuncionarioContribuinteId"].get<int>());
        return r;
    }
    // The SELECT runs on the schema.
    static int Linhas(const std::string& prSQL) {
        // The rows are counted by walking the result, not by wrapping the statement in a count, so
        // the SQL that runs is exactly the text the upload built.
        TSQLMGRDoPool q;
        q->CommandText(prSQL, 0);
        int n = 0;
        for (q->First(); !q->Eof(); q->Next()) ++n;
        return n;
    }
    // An employee with the rows the schedule reads.
    static std::vector<std::string> Empregado(int col, const std::string& adm) {
        // This builds the statements without running them; the caller hands them to Script. The
        // company is fixed at 1 and adm is written month first, like the other dates in SQL text
        // here: '03/05/2024' comes out in a body as 2024-03-05.
        return {Colaborador(1, col, adm),
                "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, " + IntToStr(col) +
                    ", 200001, 'Pessoa " + IntToStr(col) + "')",
                "insert into KRH_EMP_TCOLCON_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODCLA, BDCODCENTRO, BDCODTPCC) "
                "values (1, " + IntToStr(col) + ", 200001, 1, 1, 7)"};
    }
    // Owner given to the uploads. They are locals of the test bodies, so they are destroyed before
    // this member of the fixture is.
    TComponent FDono;
    int FPersonalizacao = 0, FRef = 0;
};

}  // namespace

// Three notices separate the two uploads: a warning with a null type, a suspension of type 1 with
// the higher code, and a warning of company 2, which is off the web product. The null type matters
// because the SELECT reads it as 0 through coalesce.
TEST_F(KalvoEventosTest, NoticesTakeOnlyEnabledCompaniesAndTheirOwnTypesHighestCode) {
    Script({"insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF, BDDATANOTIF, BDDESCNOTIF) "
            "values (1, 1, 1, null, '03/01/2024', 'Atraso')",
            "insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF, BDDATANOTIF, BDDESCNOTIF, "
            "BDDATASUSPNOTIF, BDDIASNOTIF, BDRETORNONOTIF) values (1, 1, 2, 1, '03/05/2024', 'Falta', '03/06/2024', 2, "
            "'03/08/2024')",
            "insert into KRH_EMP_TNOTIFICACOES (BDCODEMP, BDCODCOL, BDCODNOTIF, BDTIPONOTIF, BDDATANOTIF, BDDESCNOTIF) "
            "values (2, 1, 1, 0, '03/01/2024', 'Empresa fora da web')"});
    // The notice edit is bound but left empty, which makes the upload fall back to the highest
    // code of its own type. That is why the expected SELECT ends with BDCODNOTIF = 1 although
    // notice 2 exists for the same employee.
    TEdit_Codigo_Search emp, col, notif;
    emp.SetText("1");
    col.SetText("1");
    TClassKalvoSocial_Advertencia_Lancamento adv(&FDono);
    adv.FCodEmp = &emp;
    adv.CodigoColLancAdv = &col;
    adv.CodigoNotifLancAdv = &notif;
    // the highest warning, not the suspension numbered above it
    EXPECT_EQ(adv.GetCodNotifAtu(0), 1);
    // A code other than 0 comes back as it was given, with no check against the table: there is no
    // notice 7 here.
    EXPECT_EQ(adv.GetCodNotifAtu(7), 7);
    const std::string sql = adv.GetSQLRegistros();
    EXPECT_EQ(sql,
              "SELECT\nCOALESCE(EMP.BDCODWEB, EMP.BDCODEMP) BDCODEMPKALVO,\nNotif.BDCODEMP,\nNotif.BDCODCOL,\n"
              "Notif.BDCODNOTIF,\nNotif.BDDATANOTIF,\nNotif.BDDESCNOTIF\nfrom KRH_EMP_TNOTIFICACOES Notif\n"
              "JOIN TEMPRESAS EMP ON (EMP.BDCODEMP = Notif.BDCODEMP) AND (UPPER(EMP.BDKALVO) = 'TRUE') \n"
              "where coalesce(Notif.BDTIPONOTIF, 0) = 0 \n and Notif.BDCODEMP = 1\n and Notif.BDCODCOL = 1\n"
              " and Notif.BDCODNOTIF = 1");
    EXPECT_EQ(adv.GravaTabelaKalvoSocial(), 1);
    auto c = Corpos();
    ASSERT_EQ(c.size(), 1u);
    // The key is the kind followed by company, employee and notice code.
    EXPECT_EQ(c[0].Chave, "LANCAMENTO_ADV.1.1.1");
    EXPECT_EQ(c[0].Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"vFuncionarioContribuinteId":1,
        "lancamentoId":1,"notificacaoData":"2024-03-01","motivo":"Atraso"})"));

    // Without edits every suspension of an enabled company; the condition goes in brackets.
    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_Suspensao_Lancamento susp(&FDono);
    susp.SetFiltroManual("Notif.BDCODCOL = 1");
    EXPECT_NE(susp.GetSQLRegistros().find("Notif.BDDATANOTIF,\nNotif.BDDATASUSPNOTIF,\nNotif.BDDIASNOTIF,\n"
                                          "Notif.BDRETORNONOTIF,\nNotif.BDDESCNOTIF\n"),
              std::string::npos);
    // Taking the text from the last line break isolates the condition. Its brackets keep an OR
    // inside it from undoing the tests joined before it by AND; without them "A or B" would let in
    // rows that match B alone, whatever their type.
    EXPECT_EQ(susp.GetSQLRegistros().substr(susp.GetSQLRegistros().rfind('\n')), "\n and (Notif.BDCODCOL = 1)");
    EXPECT_EQ(susp.GravaTabelaKalvoSocial(), 1);
    c = Corpos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].Chave, "LANCAMENTO_SUSP.1.1.2");
    EXPECT_EQ(c[0].Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"vFuncionarioContribuinteId":1,
        "lancamentoId":2,"notificacaoData":"2024-03-05","inicioSuspensao":"2024-03-06","suspensaoPeriodo":2,
        "suspensaoRetorno":"2024-03-08","descricao":"Falta"})"));
    // The warning of the company not enabled is never sent.
    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_Advertencia_Lancamento todas(&FDono);
    // With neither edits nor condition the join is what limits the companies: the warning of
    // company 1 is found, that of company 2 is not.
    EXPECT_EQ(todas.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(Chaves(), std::vector<std::string>{"LANCAMENTO_ADV.1.1.1"});
}

// Card 40 has a note and the daily mark, card 41 has neither, and card 42 belongs to the company
// that is off the web product. The test moves from bound edits to a written condition on the same
// upload object.
TEST_F(KalvoEventosTest, TimeCardsSendTheDaysOwnColumns) {
    Script({"insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA, BDOBSERVACAO, BDDIARIA) values (40, 1, "
            "1, '03/05/2024', 'Chegou tarde', 'TRUE')",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA) values (41, 1, 1, '03/06/2024')",
            "insert into KRHP_EMP_PONTO (BDCODPONTO, BDCODEMP, BDCODCOL, BDDATA) values (42, 2, 1, '03/05/2024')"});
    TEdit_Codigo_Search emp, col, ponto;
    TClassKalvoSocial_Cartao_Ponto up(&FDono);
    // Only the company edit is bound at first, so the WHERE holds no condition on employee or
    // card; binding the other two further down adds theirs.
    up.FCodEmp = &emp;
    // a bound company edit left empty compares with 0
    EXPECT_NE(up.GetSQLRegistros().find("\n Where \n PONTO.BDCODEMP = 0"), std::string::npos);
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
    // the company whose web product is off gets nothing
    emp.SetText("2");
    // Company 2 does have a card, number 42, so the 0 comes from the enabled-company test in the
    // join and not from a lack of rows.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 0);
    EXPECT_TRUE(Chaves().empty());
    emp.SetText("1");
    col.SetText("1");
    up.CodigoColaborador = &col;
    up.CodigoPonto = &ponto;
    // An empty card edit means the highest card of the chosen company and employee: 41, not the 42
    // of company 2.
    EXPECT_EQ(up.GetPontoAtual(0), 41);
    ponto.SetText("40");
    EXPECT_EQ(up.GetSQLRegistros(),
              "SELECT\ncoalesce(EMP.BDCODWEB, PONTO.BDCODEMP) BDCODEMPKALVO, \nPONTO.BDCODEMP,\nPONTO.BDCODCOL,\n"
              "PONTO.BDCODPONTO,\nPONTO.BDDIARIA,\nPONTO.BDOBSERVACAO,\nPONTO.BDDATA\nfrom KRHP_EMP_PONTO Ponto \n"
              "join TEMPRESAS EMP on (EMP.BDCODEMP = PONTO.BDCODEMP) AND (UPPER(EMP.BDKALVO) = 'TRUE') \n Where \n"
              " PONTO.BDCODEMP = 1\n AND \n"
              " PONTO.BDCODCOL = 1\n AND \n PONTO.BDCODPONTO = 40");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 1);
    const auto c = Corpos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].Chave, "CARTAO_PONTO.1.1.40");
    // The comparison covers key names letter for letter. tipoQuadroHorario, hora and tipoFalta
    // have no column in the SELECT and are sent as null, not left out, so dropping them from the
    // body would fail here.
    EXPECT_EQ(c[0].Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"vFuncionarioContribuinteId":1,
        "data":"2024-03-05","tipoQuadroHorario":null,"hora":null,"diaria":"TRUE","obervacao":"Chegou tarde",
        "tipoFalta":null})"));
    // Clear forgets the edits: the condition alone chooses.
    up.Clear();
    up.FCodEmp = nullptr;
    up.SetFiltroManual("PONTO.BDCODPONTO = 41");
    // The written condition stands alone after an upper-case WHERE, while the bound edits produce
    // "Where"; the search is case-sensitive and so finds this form. No brackets are needed here,
    // because the enabled-company test sits in the join's ON clause, out of reach of an OR.
    EXPECT_EQ(up.GetSQLRegistros().substr(up.GetSQLRegistros().rfind("WHERE")), "WHERE \nPONTO.BDCODPONTO = 41");
    EXPECT_EQ(Linhas(up.GetSQLRegistros()), 1);
    // a condition naming both companies queues the enabled one's cards only
    Script({"delete from KRH_KALVO_FILA"});
    // Cards 40 and 41 match through employee 1 and card 42 matches both halves of the OR, yet the
    // join drops it, leaving two.
    up.SetFiltroManual("PONTO.BDCODCOL = 1 or PONTO.BDCODEMP = 2");
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    const std::vector<std::string> chaves = Chaves();
    // Compared as sets because the SELECT has no ORDER BY, so the order of the two cards is not
    // fixed.
    EXPECT_EQ(std::set<std::string>(chaves.begin(), chaves.end()),
              (std::set<std::string>{"CARTAO_PONTO.1.1.40", "CARTAO_PONTO.1.1.41"}));
}

// Reason 5 is complete and reason 6 has a blank description, each used by one termination. The
// same rows then serve the export of a reason on its own, where both flags start at FALSE so that
// a change to one of them shows.
TEST_F(KalvoEventosTest, TerminationsSendTheirReasonFirstWithNullNoticeDates) {
    Script({"insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDINIPRES, BDAVPREPRES, BDESTPRES) values (5, "
            "'Sem justa causa', 1, 2, 'TRUE')",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDINIPRES, BDAVPREPRES, BDESTPRES) values (6, ' ', 2, "
            "0, 'FALSE')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 1, 5, "
            "'03/10/2024')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO, BDDATAAVPREVIO, "
            "BDPROJECAOAVISO) values (1, 2, 6, '03/11/2024', '02/10/2024', '04/12/2024')",
            "insert into KRH_BASE_TMOTRESC_KALVO (BDCODPRES, BDKALVO) values (5, 'FALSE')",
            "insert into KRH_BASE_TMOTRESC_KALVO (BDCODPRES, BDKALVO) values (6, 'FALSE')"});
    TClassKalvoSocial_Rescisao up(&FDono);
    up.SetFiltroSQL(" RESC.BDCODEMP = 1");
    // The count covers the terminations alone. The reason sent ahead is in the queue too, which
    // gives three bodies for a result of 2.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    // the reason without a description is refused; its termination still goes
    EXPECT_EQ(up.GetUploadMotivo()->GetErros(),
              std::vector<std::string>{"[Motivos de rescisão] Descrição não informada: Rescisão 6. Registro não será "
                                       "enviado para o KALVO Social"});
    const auto c = Corpos();
    ASSERT_EQ(c.size(), 3u);
    // The reason stands before the terminations because they refer to it by motivoId. Its key
    // carries the client code 321 where the others carry a company, since a reason belongs to
    // none.
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"MRESC.321.5", "RESC.1.1", "RESC.1.2"}));
    EXPECT_EQ(c[0].Tipo, 11);
    // The 'TRUE' of BDESTPRES is sent as the text "1", while iniciativa and tipoAviso go as
    // numbers.
    EXPECT_EQ(c[0].Objeto, json::parse(R"({"clienteId":321,"motivoId":5,"descricao":"Sem justa causa",
        "iniciativa":1,"estabilidade":"1","tipoAviso":2})"));
    EXPECT_EQ(c[1].Tipo, 58);
    // The termination date fills both dataDesligamento and rescisaoData. Notice dates that are
    // null in the row stay in the body as JSON null; the next termination has them filled and
    // shows the converted form.
    EXPECT_EQ(c[1].Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"funcionarioId":1,
        "dataDesligamento":"2024-03-10","motivoId":5,"avisoPrevioData":null,"projecaoAviso":null,
        "sistemaId":"52","rescisaoData":"2024-03-10"})"));
    EXPECT_EQ(c[2].Objeto["avisoPrevioData"], "2024-02-10");
    EXPECT_EQ(c[2].Objeto["projecaoAviso"], "2024-04-12");
    EXPECT_EQ(c[2].Objeto["sistemaId"], "52");

    // The initial export of a reason enables that reason alone on the web.
    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_MotivoRescisao motivo(&FDono);
    motivo.FDadosIniciais = true;
    motivo.FFiltroSQL = " pr.BDCODPRES = 5";
    EXPECT_EQ(motivo.GravaTabelaKalvoSocial(), 1);
    // The ordered inner SELECT fixes the order in which list() joins the rows, so the text can be
    // compared whole.
    EXPECT_EQ(Valor("select list(BDCODPRES || '=' || BDKALVO, ';') from (select * from KRH_BASE_TMOTRESC_KALVO "
                    "order by BDCODPRES)"),
              "5=TRUE;6=FALSE");
    // bound, the reason edit chooses: empty, the highest reason
    TEdit_Codigo_Search ed;
    motivo.CodigoRescisao = &ed;
    EXPECT_EQ(motivo.GetCodRescAtu(), 6);
}

// The cases fix an order of precedence for whose schedule is sent: the edits of the screen first,
// then the deletion dataset. The upload's own filter names employee 2 throughout and has no say in
// it, as the dataset case, which gives employee 1, and the last case, which gives nobody, both
// show.
TEST_F(KalvoEventosTest, ATerminationDeletedSendsTheScheduleOfWhomTheScreenOrDatasetNames) {
    Script(Empregado(1, "01/01/2023"));
    Script(Empregado(2, "02/01/2023"));
    TEdit edEmp, edCol, outro;
    // The upload recognises the edits by their names, so the unnamed one in the container must be
    // passed over. The spaces around the 1 must not keep it from being read as company 1.
    edEmp.Name = "edCODEMP";
    edEmp.SetText(" 1 ");
    edCol.Name = "edCodCol";
    edCol.SetText("2");
    TClientDataSet linha;
    LinhaExclusao(linha, 1, 1);
    // With the company alone on the screen the dataset is not consulted to narrow it: the row
    // names employee 1, yet both employees of company 1 get their schedule.
    struct Caso {
        const char* Nome;
        std::vector<TComponent*> Container;
        TClientDataSet* Dados;
        std::set<int> Colaboradores;
    } casos[] = {
        {"screen with company and employee", {&outro, &edEmp, &edCol}, nullptr, {2}},
        {"screen with the company only", {&edEmp}, &linha, {1, 2}},
        {"deletion dataset", {}, &linha, {1}},
        {"nothing known", {}, nullptr, {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Nome);
        Script({"delete from KRH_KALVO_FILA"});
        TClassKalvoSocial_Rescisao up(&FDono);
        up.FFieldsContainer = k.Container;
        up.FDAOExclusao = k.Dados;
        up.SetFiltroSQL(" RESC.BDCODEMP = 1 and RESC.BDCODCOL = 2");
        up.ExcluiTabelaKalvoSocialFiltro();
        EXPECT_EQ(ColaboradoresEscala(), k.Colaboradores);
        // The deletion of the termination itself is queued once in every case, even when nobody's
        // schedule can be worked out.
        EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDCODTIPO = 58 and BDOPERACAO = 1"), "1");
    }
}

// A deletion queued before the local delete names what it deletes: the termination's key and
// company (its body stays empty, as the web product expects of this kind), the reason's key with
// the body of its deletion keys (a reason belongs to no company).
TEST_F(KalvoEventosTest, QueuedDeletionsCarryTheKeyAndCompanyOfTheRowTheyDelete) {
    // The table is emptied first so that the termination inserted below is the only one the filter
    // can meet.
    Script({"delete from KRH_EMP_TRESCISAO",
            "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDINIPRES, BDAVPREPRES, BDESTPRES) values (5, "
            "'Sem justa causa', 1, 2, 'TRUE')",
            "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (1, 2, 5, '03/10/2024')"});
    TClassKalvoSocial_Rescisao resc(&FDono);
    resc.SetFiltroSQL(" RESC.BDCODEMP = 1 and RESC.BDCODCOL = 2");
    resc.ExcluiTabelaKalvoSocialFiltro();
    TClassKalvoSocial_MotivoRescisao motivo(&FDono);
    motivo.FFiltroSQL = " pr.BDCODPRES = 5";
    motivo.ExcluiTabelaKalvoSocialFiltro();
    // coalesce puts '-' for a null company or body. Joining a null with || would make the whole
    // entry null, and list() would then leave that row out of the text.
    const std::string linhas =
        "select list(BDCODTIPO || '|' || BDCHAVE || '|' || coalesce(BDCODEMP, '-') || '|' || coalesce(BDJSON, '-'), "
        "' ; ') from (select * from KRH_KALVO_FILA where BDOPERACAO = 1 order by BDCODFILA)";
    EXPECT_EQ(Valor(linhas), "58|RESC.1.2|1|- ; 11|MRESC.321.5|-|[{\"clienteId\":321,\"motivoId\":5}]");
    // The filter is kept with the queued deletion in capitals: the "and" given above is stored as
    // "AND", so a comparison in the original case would find nothing.
    EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDOPERACAO = 1 and BDFILTRO = "
                    "' RESC.BDCODEMP = 1 AND RESC.BDCODCOL = 2'"),
              "1");
}

// A cancellation has a second source for the employee: the row its termination query returns. The
// dataset comes first when both are there, so the second case gives employee 1 although the query
// names employee 2, and a query without rows sends no schedule.
TEST_F(KalvoEventosTest, ACancellationDeletedSendsTheScheduleAlsoOfItsTerminationsRow) {
    Script(Empregado(1, "01/01/2023"));
    Script(Empregado(2, "02/01/2023"));
    TClientDataSet linha;
    LinhaExclusao(linha, 1, 1);
    // RDB$DATABASE is Firebird's one-row system table, so these SELECTs return a fixed company and
    // employee without any termination stored. Adding "where 1 = 0" gives the same columns with no
    // row.
    const struct {
        const char* Nome;
        TClientDataSet* Dados;
        const char* Resc;
        std::set<int> Colaboradores;
    } casos[] = {
        {"termination row", nullptr, "select 1 BDCODEMP, 2 BDCODCOL from RDB$DATABASE", {2}},
        {"deletion dataset before the termination row", &linha, "select 1 BDCODEMP, 2 BDCODCOL from RDB$DATABASE",
         {1}},
        {"no termination row", nullptr, "select 1 BDCODEMP, 2 BDCODCOL from RDB$DATABASE where 1 = 0", {}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.Nome);
        Script({"delete from KRH_KALVO_FILA"});
        TClassKalvoSocial_CancelaRescisao up(&FDono);
        up.FDAOExclusao = k.Dados;
        up.GetMgrRescisao()->CommandText(k.Resc, 0);
        up.SetFiltroSQL(" COL.BDCODEMP = 1 and COL.BDCODCOL = 2");
        up.ExcluiTabelaKalvoSocialFiltro();
        EXPECT_EQ(ColaboradoresEscala(), k.Colaboradores);
        // A cancellation shares type 58 with the termination, so the endpoint has to be part of
        // the condition to tell them apart.
        EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDCODTIPO = 58 and BDOPERACAO = 1 and "
                        "BDENDPOINT = 'json_cancela_desligamento.php'"),
                  "1");
    }
}

// Two vacations of one employee show that the schedule is sent per employee and the vacations per
// row. The second half deletes the collective one and shows that the upload's Coletivas property,
// not the stored row, decides whether a schedule follows.
TEST_F(KalvoEventosTest, VacationsSendEachEmployeesScheduleOnceAndMarkTheCompany) {
    Script(Empregado(1, "01/01/2023"));
    LinhaFerias a;
    a.Ini = "01/01/2023";
    a.Fim = "12/31/2023";
    a.GozoIni = "03/01/2024";
    a.GozoFim = "03/10/2024";
    a.Gozo = "10";
    a.SaldoFim = "20";
    // The second vacation starts as a copy of the first and continues it: the first leaves 20
    // days, the second begins at 20, takes 10 and leaves 10. It needs a code of its own, and it
    // alone is collective.
    LinhaFerias b = a;
    b.Cod = 2;
    b.GozoIni = "04/01/2024";
    b.GozoFim = "04/10/2024";
    b.SaldoIni = "20";
    b.SaldoFim = "10";
    b.Coletivas = true;
    Script({a.Sql(), b.Sql()});
    TClassKalvoSocial_Ferias up(&FDono);
    up.FFiltroSQL = "fer.BDCODEMP = 1";
    // The result counts the two vacations; the schedule queued ahead of them is not included.
    EXPECT_EQ(up.GravaTabelaKalvoSocial(), 2);
    const auto c = Corpos();
    // one body of the schedule, of employee 1, and one list of the two vacations
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"FEA.1.1.%", "FER.1.%.%.%"}));
    // The schedule, send type 4, is queued before the list of vacations, send type 0.
    EXPECT_EQ(Valor("select list(BDTIPOENVIO) from KRH_KALVO_FILA"), "4,0");
    for (const TCorpo& k : c) EXPECT_EQ(k.Objeto["vFuncionarioContribuinteId"], 1);
    EXPECT_EQ(c.back().Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"vFuncionarioContribuinteId":1,
        "inicioAquisitivo":"2023-01-01","fimAquisitivo":"2023-12-31","inicioGozo":"2024-04-01",
        "fimGozo":"2024-04-10","diasFerias":10,"diasAbono":0,"coletiva":"1"})"));
    // the mark: the month the schedule was sent in
    EXPECT_EQ(Valor("select BDKALVOESCALA from TEMPRESAS where BDCODEMP = 1"),
              FormatDateTime("yyyymm", Now()));

    // A deletion of vacations that are not collective sends no schedule; of collective ones, it does.
    for (bool coletivas : {false, true}) {
        SCOPED_TRACE(coletivas);
        Script({"delete from KRH_KALVO_FILA"});
        TClassKalvoSocial_Ferias del(&FDono);
        del.Coletivas = coletivas;
        del.FFiltroSQL = "fer.BDCODEMP = 1 and fer.BDCODFE = 2";
        del.ExcluiTabelaKalvoSocialFiltro();
        // Taking the first row by queue code checks the order as well: the deletion is queued
        // ahead of any schedule.
        EXPECT_EQ(Valor("select BDENDPOINT || '|' || BDOPERACAO from KRH_KALVO_FILA order by BDCODFILA rows 1"),
                  "json_feriaspagas.php|1");
        EXPECT_EQ(Valor("select count(*) from KRH_KALVO_FILA where BDTIPOENVIO = '4'"), coletivas ? "1" : "0");
    }
}

// Covers what the schedule upload sends, how it marks a company when there is nothing to send,
// which month it uses, and the file copy. The marks build up from one block to the next, so the
// order of the blocks is part of the test.
TEST_F(KalvoEventosTest, TheScheduleWalkTheEmptyScheduleMarkAndTheCopy) {
    // An empty schedule without a company filter marks no company.
    TClassKalvoSocial_EscalaFerias semEmpresa(&FDono);
    // No employee 99 exists, so the schedule is empty, and 209912 is a month no other upload here
    // writes. Finding it on a company could only mean that this upload marked one; the upload
    // records one log line instead.
    semEmpresa.FiltroCol = "BDCODCOL = 99";
    semEmpresa.FiltroRef = 209912;
    semEmpresa.GravaTabelaKalvoSocial();
    EXPECT_EQ(Valor("select count(*) from TEMPRESAS where BDKALVOESCALA = 209912"), "0");
    ASSERT_EQ(semEmpresa.GetLog().size(), 1u);
    Script(Empregado(1, "01/01/2022"));
    LinhaFerias tomadas;  // the first period taken but for half a day
    tomadas.Ini = "01/01/2022";
    tomadas.Fim = "12/31/2022";
    tomadas.GozoIni = "02/01/2023";
    tomadas.GozoFim = "03/02/2023";
    tomadas.Gozo = "29.5";
    tomadas.SaldoFim = "0.5";
    Script({tomadas.Sql()});
    Script(Empregado(2, "12/20/2023"));  // a few days: no balance yet
    for (bool zera : {false, true}) {
        SCOPED_TRACE(zera);
        Script({"delete from KRH_KALVO_FILA"});
        TClassKalvoSocial_EscalaFerias esc(&FDono);
        esc.FiltroEmp = "BDCODEMP = 1";
        esc.FiltroRef = 202312;
        esc.ZeraSaldos = zera;
        // Without ZeraSaldos only the period begun on 2023-01-01 is sent: the half day left of
        // 2022 and the few days of employee 2 do not count as a balance to schedule. With it the
        // result rises to 2, and the balances go out as 0.
        EXPECT_EQ(esc.GravaTabelaKalvoSocial(), zera ? 2 : 1);
        for (const TCorpo& k : Corpos()) {
            EXPECT_EQ(k.TipoEnvio, "4");
            EXPECT_EQ(k.Tipo, 0);
            if (zera) { EXPECT_EQ(k.Objeto["saldo"], 0); }
            if (!zera) { EXPECT_EQ(k.Objeto["inicioAquisitivo"], "2023-01-01"); }
        }
    }
    EXPECT_EQ(Valor("select BDKALVOESCALA from TEMPRESAS where BDCODEMP = 1"), "202312");

    // An empty schedule marks the filtered companies at once, never backwards, never all of them.
    Script({"update TEMPRESAS set BDKALVOESCALA = 202406 where BDCODEMP = 1"});
    // The cases build on each other. Company 1 starts at 202406 and company 2 without a mark;
    // 202405 reaches company 2 alone, 202408 raises both, and 202401 changes nothing because it is
    // earlier than the mark already there. Reordering them would change the expected values.
    struct Caso {
        std::string Filtro;
        int Ref;
        const char* Emp1;
        const char* Emp2;
    } casos[] = {{"BDCODEMP = 2", 202405, "202406", "202405"},
                 {"BDCODEMP in (1, 2)", 202408, "202408", "202408"},
                 {"BDCODEMP = 2", 202401, "202408", "202408"}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.Filtro + " " + IntToStr(k.Ref));
        TClassKalvoSocial_EscalaFerias esc(&FDono);
        esc.FiltroEmp = k.Filtro;
        esc.FiltroCol = "BDCODCOL = 99";
        esc.FiltroRef = k.Ref;
        EXPECT_EQ(esc.GravaTabelaKalvoSocial(), 0);
        EXPECT_EQ(Valor("select BDKALVOESCALA from TEMPRESAS where BDCODEMP = 1"), k.Emp1);
        EXPECT_EQ(Valor("select BDKALVOESCALA from TEMPRESAS where BDCODEMP = 2"), k.Emp2);
    }

    // FiltroRef 0: the schedule at the workstation's month, the mark at the calendar's.
    Script({"update TEMPRESAS set BDKALVOESCALA = null"});
    // The marks are cleared just before, so the value read at the end can only come from this
    // upload. The schedule month 202312 is the WP_REFERENCIA given in SetUp, while the mark
    // follows today's date.
    TClassKalvoSocial_EscalaFerias atual(&FDono);
    atual.FiltroEmp = "BDCODEMP = 1";
    EXPECT_EQ(atual.GetRefMarca(), StrToInt(FormatDateTime("yyyymm", Now())));
    EXPECT_EQ(atual.GravaTabelaKalvoSocial(), 1);
    EXPECT_EQ(atual.GetEscalaFerias()->FFiltroRef, 202312);
    EXPECT_EQ(Valor("select BDKALVOESCALA from TEMPRESAS where BDCODEMP = 1"), FormatDateTime("yyyymm", Now()));

    // Installations of codes 80000 to 89999 keep a copy, readable by its owner only, in the set folder.
    const auto pasta = std::filesystem::temp_directory_path() / ("kalvo_escala_" + IntToStr(int(::getpid())));
    TClassKalvoSocial_EscalaFerias::SetPastaCopiaEscala(pasta.string());
    // The code must change before the upload runs, as it is what switches the copy on; TearDown
    // restores the original. The folder setting is static and is not covered by TearDown, so the
    // test resets it itself.
    WP_PERSONALIZACAO_CODIGO = 80001;
    TClassKalvoSocial_EscalaFerias copia(&FDono);
    copia.FiltroEmp = "BDCODEMP = 1";
    copia.FiltroRef = 202312;
    copia.GravaTabelaKalvoSocial();
    int arquivos = 0;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
        ++arquivos;
        // rfind with position 0 can only match at the start, which makes this a test of the
        // prefix.
        EXPECT_EQ(e.path().filename().string().rfind("ExpEscalaKALVO", 0), 0u);
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        // The mask drops the file type bits and leaves the permissions: 0600 is read and write for
        // the owner, nothing for group or others.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_EQ(arquivos, 1);
    TClassKalvoSocial_EscalaFerias::SetPastaCopiaEscala("");
    std::filesystem::remove_all(pasta);
}

// A change names a function or a schedule by its code, so that record is queued ahead of the
// change for the web product to know it. Employee 2 changes function and has schedule 0, which
// covers both the record that is sent and the one that is not.
TEST_F(KalvoEventosTest, ContractChangesSendWhatTheyNameFirstUnlessDeleting) {
    // employee 1 on schedule 1 (fixture); employee 2 changes to function 3 of plan 1 and to schedule 0
    Script({"insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (1, 3, 'Analista')",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDIDKALVO) values (1, 2, 902)",
            "update KRH_EMP_TCOL_VINCDIA set BDCODPLAFUC = 1, BDCODTFUC = 3, BDCODQH = 0 where BDCODCOL = 2"});
    for (bool exclusao : {false, true}) {
        SCOPED_TRACE(exclusao);
        Script({"delete from KRH_KALVO_FILA"});
        TClassKalvoSocial_AlteracaoFuncao fuc(&FDono);
        fuc.Exclusao = exclusao;
        fuc.FFiltroSQL = "VD.BDCODEMP = 1 and VD.BDCODCOL = 2";
        // The result is 1 for the change alone, although the function sent ahead makes two bodies
        // when nothing is being deleted.
        EXPECT_EQ(fuc.GravaTabelaKalvoSocial(), 1);
        const auto c = Corpos();
        if (!exclusao) {
            ASSERT_EQ(c.size(), 2u);
            EXPECT_EQ(c[0].Chave, "FUNCAO.1.1.3");
            EXPECT_EQ(c[0].Objeto["descricao"], "Analista");
        }
        ASSERT_FALSE(c.empty());
        EXPECT_EQ(c.back().Chave, "FUC.1.2.20000101");
        // A deletion is told by its send type, "1" in place of "0"; the body is the same in both
        // runs. Its 902 is the BDIDKALVO inserted above, while vFuncionarioContribuinteId keeps
        // the local code 2.
        EXPECT_EQ(c.back().TipoEnvio, exclusao ? "1" : "0");
        EXPECT_EQ(c.back().Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"funcionarioContribuinteId":902,
            "vFuncionarioContribuinteId":2,"inicioData":"2000-01-01","funcaoIdNova":3,"motivo":null})"));
    }
    // A schedule change sends its schedule first, as the row's company uses it; schedule 0 sends none.
    Script({"delete from KRH_KALVO_FILA"});
    TClassKalvoSocial_AlteracaoHorario hor(&FDono);
    hor.FFiltroSQL = "VD.BDCODEMP = 1";
    EXPECT_EQ(hor.GravaTabelaKalvoSocial(), 2);
    // the schedule, then both changes in one list (its key the first row's)
    EXPECT_EQ(Chaves(), (std::vector<std::string>{"QH.1.1.1", "QUA.1.1.20000101"}));
    EXPECT_EQ(Corpos()[0].Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"planoId":1,"quadroHorarioId":1,
        "descricao":"Comercial","descricaoeSocial":null,"inativo":"FALSE"})"));
    // Index 2 is the second change in the list: the schedule is body 0, employee 1's change body
    // 1, and employee 2's change to schedule 0 body 2.
    EXPECT_EQ(Corpos()[2].Objeto["quadroHorarioNovoId"], 0);
    // In the initial export the schedules are not sent ahead of the changes, and the key of the
    // list takes wildcards in place of the first row's employee and date.
    hor.FDadosIniciais = true;
    Script({"delete from KRH_KALVO_FILA"});
    EXPECT_EQ(hor.GravaTabelaKalvoSocial(), 2);
    EXPECT_EQ(Chaves(), std::vector<std::string>{"QUA.1.%.%"});
}

// One condition serves two queries with different date columns, BDDATACOL for the salary rows and
// BDDATAHAUM for the raise history, so the upload rewrites the column name for each. Only text is
// compared at first, since the alias X in the condition exists in neither query.
TEST_F(KalvoEventosTest, TheSalaryConditionIsReadInCapitalsAgainstBothDates) {
    TClassKalvoSocial_AlteracaoSalarial sal(&FDono);
    // The capitals reach quoted values as well as names: 'ana' becomes 'ANA', so a condition on
    // text must suit data stored in capitals.
    sal.FFiltroSQL = " cd.bdcodemp = 1 and cd.bddatahaum = '06/01/2024' and x.nome = 'ana'";
    const std::string sql = sal.GetSQLRegistros();
    EXPECT_NE(sql.find("where upper(EMP.BDKALVO) = 'TRUE' and ( CD.BDCODEMP = 1 AND CD.BDDATACOL = '06/01/2024' AND "
                       "X.NOME = 'ANA') "),
              std::string::npos);
    // the raise history gets the condition as written
    EXPECT_NE(sql.find("from KRH_EMP_THIST_AUM CD where ( CD.BDCODEMP = 1 AND CD.BDDATAHAUM = '06/01/2024' AND "
                       "X.NOME = 'ANA')) "),
              std::string::npos);
    // The using declarations make the inherited members reachable from the test, and the derived
    // struct exists for nothing else. AplicaFiltroDatas is called without an object, so no upload
    // is set up.
    struct Marcas : TClassKalvoSocial_AlteracaoSalarial {
        using TClassKalvoSocial_AlteracaoSalarial::AplicaFiltroDatas;
        using TClassKalvoSocial_AlteracaoSalarial::TClassKalvoSocial_AlteracaoSalarial;
    };
    // Whichever date column a condition uses, both spellings end as the one its marker calls for:
    // in the first half both become BDDATAHAUM, in the second both become BDDATACOL, in capitals.
    EXPECT_EQ(Marcas::AplicaFiltroDatas("a {FILTRO_HAUM} b {FILTRO_COL}", "cd.bddatacol = 1 or CD.BDDATAHAUM = 2"),
              "a CD.BDDATAHAUM = 1 OR CD.BDDATAHAUM = 2 b CD.BDDATACOL = 1 OR CD.BDDATACOL = 2");
    // Bound edits choose, the date read as the raise date.
    TEdit_Codigo_Search emp, col;
    TEdit_Date_Padrao_QEV data;
    emp.SetText("1");
    col.SetText("10");
    // The edit is read day first and the SQL written month first: 01/06/2024 here is 1 June and
    // becomes '06/01/2024' in the condition.
    data.SetText("01/06/2024");
    sal.FCodEmp = &emp;
    sal.CodigoColaborador = &col;
    sal.DataAlteracao = &data;
    EXPECT_EQ(sal.GetFiltroSelecao(), " CD.BDCODEMP = 1 and CD.BDCODCOL = 10 and CD.BDDATAHAUM= '06/01/2024'");
    EXPECT_EQ(Linhas(sal.GetSQLRegistros()), 0);
}

// The salary row of 1 August is the trap: it lies among the salary rows but has no raise behind
// it, so a filter applied to the salary rows alone would send it.
TEST_F(KalvoEventosTest, ASalaryChangeGoesForTheRaisesOfTheConditionsDatesOnly) {
    // Raises of February, June and October (the history writes their salary rows), and August
    // saved with the salary unchanged: a salary row of its own, no raise.
    Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDIDKALVO) values (1, 30, 930)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDSALBASEHAUM, BDSALBASEANTHAUM) values "
            "(1, 30, '02/01/2024', 1500, 0)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDSALBASEHAUM, BDSALBASEANTHAUM) values "
            "(1, 30, '06/01/2024', 2000, 1500)",
            "insert into KRH_EMP_THIST_AUM (BDCODEMP, BDCODCOL, BDDATAHAUM, BDSALBASEHAUM, BDSALBASEANTHAUM) values "
            "(1, 30, '10/01/2024', 2500, 2000)",
            "insert into KRH_EMP_TCOLCON_DIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCONTRCOL) values (1, 30, '08/01/2024', 0)",
            "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL) values (1, 30, "
            "'08/01/2024', 2000)"});
    auto datas = [] {
        std::vector<std::string> r;
        for (const TCorpo& c : Corpos()) r.push_back(c.Objeto["data"].get<std::string>());
        return r;
    };
    const std::string col = " CD.BDCODEMP = 1 and CD.BDCODCOL = 30";
    // The case without a date must stay last, because the body checked after the loop is read from
    // the queue it leaves. The range from May to September takes in both June and August, and
    // still gives June only.
    const struct {
        std::string Filtro;
        std::vector<std::string> Datas;
    } casos[] = {
        {col + " and CD.BDDATAHAUM = '06/01/2024'", {"2024-06-01"}},
        {col + " and CD.BDDATAHAUM = '08/01/2024'", {}},
        {col + " and CD.BDDATAHAUM between '05/01/2024' and '09/30/2024'", {"2024-06-01"}},
        {col, {"2024-02-01", "2024-06-01", "2024-10-01"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.Filtro);
        Script({"delete from KRH_KALVO_FILA"});
        TClassKalvoSocial_AlteracaoSalarial sal(&FDono);
        sal.FFiltroSQL = k.Filtro;
        EXPECT_EQ(sal.GravaTabelaKalvoSocial(), int(k.Datas.size()));
        EXPECT_EQ(datas(), k.Datas);
    }
    // Index 1 is the June raise, after February's. The value sent is the new salary, 2000, not the
    // 1500 before it, and the raise date fills both data and inicioData.
    EXPECT_EQ(Corpos()[1].Objeto, json::parse(R"({"clienteId":321,"empresaId":1,"funcionarioContribuinteId":930,
        "vFuncionarioContribuinteId":30,"data":"2024-06-01","inicioData":"2024-06-01","valor":2000,"motivo":null})"));

    // The screen's date edit chooses the same way.
    Script({"delete from KRH_KALVO_FILA"});
    TEdit_Codigo_Search emp, ed;
    TEdit_Date_Padrao_QEV data;
    emp.SetText("1");
    ed.SetText("30");
    TClassKalvoSocial_AlteracaoSalarial sal(&FDono);
    sal.FCodEmp = &emp;
    sal.CodigoColaborador = &ed;
    sal.DataAlteracao = &data;
    // The dates are day first, so these are 1 August and 1 October. The queue is not emptied
    // between the two uploads, so the single October date afterwards also shows that August queued
    // nothing.
    for (const char* d : {"01/08/2024", "01/10/2024"}) {
        SCOPED_TRACE(d);
        data.SetText(d);
        sal.GravaTabelaKalvoSocial();
    }
    EXPECT_EQ(datas(), std::vector<std::string>{"2024-10-01"});

    // A company with a code on the web product is sent under it; one off the web product sends nothing.
    const std::string junho = col + " and CD.BDDATAHAUM = '06/01/2024'";
    Script({"delete from KRH_KALVO_FILA", "update TEMPRESAS set BDCODWEB = 77 where BDCODEMP = 1"});
    TClassKalvoSocial_AlteracaoSalarial web(&FDono);
    web.FFiltroSQL = junho;
    EXPECT_EQ(web.GravaTabelaKalvoSocial(), 1);
    // The web code replaces the company in the body only; the key keeps the local company 1. The
    // key's date is written day, month, year, 01062024, unlike the year-first dates in the keys of
    // function and schedule changes.
    EXPECT_EQ(Corpos().at(0).Objeto["empresaId"], 77);
    EXPECT_EQ(Chaves(), std::vector<std::string>{"SAL.1.30.01062024"});
    // The web code is cleared along with switching the company off, so the empty result rests on
    // BDKALVO alone.
    Script({"delete from KRH_KALVO_FILA", "update TEMPRESAS set BDCODWEB = null, BDKALVO = 'FALSE' where BDCODEMP = 1"});
    TClassKalvoSocial_AlteracaoSalarial fora(&FDono);
    fora.FFiltroSQL = junho;
    EXPECT_EQ(fora.GravaTabelaKalvoSocial(), 0);
    EXPECT_TRUE(Corpos().empty());
}
