// Service entries of autonomous workers: the consultations (texts compared and run), the entry of
// a code edit, the dates and panels of an entry, the binding of the code edit, the key service
// under two managers at once, the check of an incomplete registration and the eSocial table events.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/uControlesRH.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uEventosTabelaESocial.h"
#include "people/uLancamentoServicoTercDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;
using ondrel::test::Script;

namespace {

// Counting leaves the cursor at Eof, so a test that reads fields afterwards calls First() again.
int Linhas(TDAOFactory* prMgr) {
    int n = 0;
    for (prMgr->First(); !prMgr->Eof(); prMgr->Next()) ++n;
    return n;
}

// Code edits of the screens as the manager sees them.
class EditServicoRH : public TEdit_Codigo_Search, public IEdit_Codigo_Search_RH {
public:
    // The kind is fixed at construction, so one class can stand for every kind of entry code the
    // binding test tries.
    explicit EditServicoRH(TTypeCodeRH prTipo) : FTipo(prTipo) {}
    TTypeCodeRH GetTipoCodigo() const override { return FTipo; }
    TTypeCodeRH FTipo;
};
// Carries IEdit_ColCon on top of the RH interface. The binding test uses it twice, as the worker's
// master edit and as one of another kind that must not be taken for it.
class EditColConRH : public TEdit_Codigo_Search, public IEdit_Codigo_Search_RH, public IEdit_ColCon {
public:
    explicit EditColConRH(TTypeCodeRH prTipo) : FTipo(prTipo) {}
    TTypeCodeRH GetTipoCodigo() const override { return FTipo; }
    TTypeCodeRH FTipo;
};

// What a table event received.
struct EventoVisto {
    std::string Classe;
    // -1 marks a value no event has filled. The members are filled by position in ExecuteTabela
    // below, so their order here and there must stay the same.
    int Empresa = -1, Centro = -1, Tpcc = -1;
    TDateTime Data;
    bool Alt = false, MostraInc = false;
    // Not owned: it points to the caller's list and serves only for comparing addresses.
    TInconsistencias_QEV* Lista = nullptr;
};
// The manager creates the event objects itself and the test never holds them, so what they
// received is copied here. The vector is shared by the whole program, and the test clears it
// before it starts counting.
std::vector<EventoVisto> gEventos;

// One recorder for both kinds of table event. It inherits the base's constructors, so the
// registered factories can pass the owner straight through.
template <class TBase>
class EventoTeste : public TBase {
public:
    using TBase::TBase;
    // Replaces the execution of the event: nothing is generated, the values the manager set
    // beforehand are only recorded. The flag passed in is ignored.
    void ExecuteTabela(bool) override {
        // The members come from a base that depends on the template parameter, so without "this->"
        // the compiler would not look them up there.
        gEventos.push_back({this->ClassName(), this->FCodigoEmpresa, this->FCodCentroCusto, this->FCodTpcc,
                            this->FDataEvento, this->FAltPosteriores, this->FMostrarIncCadastro,
                            this->FInconformidade});
    }
};

}  // namespace

// Company 1 (branch 2 of head office 1); worker 10 with entries 1 (cost centre, service type,
// city, municipal activity, standard type) and 2 (March 2024, nothing else); worker 11 with no
// link row; worker 12 with a link row without class.
class LancamentoServicoTest : public DbTest {
protected:
    // Runs once for the suite, so all the tests share these rows. A test that adds entries must
    // use another company or delete them again, since others count the entries of company 1 and
    // worker 10.
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Date literals are month first: '02/10/2024' is 10 February. Entry 2 stores competence
        // 202402 but is dated 5 March, so the tests can tell whether a month was taken from the
        // date or from the stored column.
        Script({"insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Um')",
                "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (2, 'Dois', 1)",
                "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA) values (7, 70, 'Obra Norte')",
                "insert into TTipoServico (BDCODTIPOSERV, BDDESCTIPOSERV) values (3, 'Pintura')",
                "insert into tatvmunicipal (BDCODATVM, BDDESCATVM) values (4, 'Serviços de pintura')",
                "insert into TCIDADE (BDCODCID, BDNOMCID) values (5, 'Itajaí')",
                "insert into TIPOS_LANCAMENTOS_PADRAO (BDCODTIPO, BDDESCRICAO) values (6, 'Normal')",
                "insert into TTERCEIRO (BDCODTER, BDCGCTER) values (10, '111.111.111-11')",
                "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (10, 202401, 3)",
                "insert into KRH_BASE_TTERC_VINC (BDCODTER, BDREFTERC, BDCODCLA) values (12, 202401, null)",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODCENTRO, BDCODTPCC, BDCODTIPOSERV, "
                "BDDATASERV, BDHORASERV, BDDATAPAGSERV, BDVALORSERV, BDOBSSERV, BDCODTIPO, BDCODCID, BDCODATVM, "
                "BDPERCISS, BDNRDOC) values (1, 10, 1, 7, 70, 3, '02/10/2024', '14:35:00', '02/20/2024', 1234.5, "
                "'Fachada', 6, 5, 4, 2.5, 'NF 12')",
                "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDDATAPAGSERV, "
                "BDVALORSERV, BDREFSERV) values (1, 10, 2, '03/05/2024', '03/15/2024', 10, 202402)"});
    }
    // The reference month is a global that the dates test changes; resetting it keeps that value
    // from reaching the tests that follow.
    void TearDown() override { WP_REFERENCIA = 0; }
};

TEST_F(LancamentoServicoTest, ConsultationTextsAsWrittenAndTheirRows) {
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    // Column list common to both consultation texts. The comparison is exact, so the runs of
    // spaces count.
    const std::string linhas =
        std::string("select terc.bdcodemp, terc.bdcodter, terc.bdcodserv, terc.bddataserv, terc.bdhoraserv, "
                    "terc.bddatapagserv, terc.BDVALORSERV,") +
        "        terc.BDCODTPCC, tcus.BDNOMCTA," +
        "        terc.bdcodtiposerv, tser.bddesctiposerv, terc.bdobsserv, terc.bdcodtipo ";
    // Both joins are outer joins, so an entry without cost centre or service type still appears in
    // the consultations.
    const std::string joins =
        std::string(" left outer join CENTROS_TPCC tcus on (tcus.bdcodcentro = Terc.bdcodcentro and tcus.BDCODTPCC = "
                    "Terc.BDCODTPCC)") +
        " left outer join TTipoServico tser on (tser.BDCODTIPOSERV = Terc.BDCODTIPOSERV)";
    // Selecting the entry gives the manager company 1 and worker 10, which the -1 arguments below
    // then stand for.
    m->Select_Servico(1, 10, 1);
    ASSERT_FALSE(m->IsEmpty());
    EXPECT_EQ(m->GetSQLConsulta(-1, -1),
              linhas + "         ,cid.bdcodcid,cid.bdnomcid,atv.bdcodatvm, atv.bddescatvm, tpl.bddescricao, " +
                  " terc.bdnrdoc, terc.bdperciss, " + " terc.BDDATACONTABILIZACAO " + " from KRH_BASE_TSERVTERC terc" +
                  joins + " left outer join tcidade cid on (terc.bdcodcid = cid.bdcodcid) " +
                  " left outer join tatvmunicipal atv on (terc.bdcodatvm = atv.bdcodatvm) " +
                  " left outer join TIPOS_LANCAMENTOS_PADRAO tpl on tpl.bdcodtipo = terc.bdcodtipo " +
                  " where terc.bdCODEMP = 1 and terc.bdCODTER = 10 order by terc.BDCODSERV");
    m->getConsulta(-1, -1);
    // Entry 2 has no cost centre, city or activity and still counts, because the joins keep
    // entries without a match.
    ASSERT_EQ(Linhas(m.get()), 2);
    // The count left the cursor at the end; the order by BDCODSERV makes entry 1 the first row.
    m->First();
    EXPECT_EQ(m->FN("BDNOMCTA").AsString(), "Obra Norte");
    EXPECT_EQ(m->FN("BDDESCTIPOSERV").AsString(), "Pintura");
    EXPECT_EQ(m->FN("BDNOMCID").AsString(), "Itajaí");
    EXPECT_EQ(m->FN("BDDESCATVM").AsString(), "Serviços de pintura");
    EXPECT_EQ(m->FN("BDDESCRICAO").AsString(), "Normal");
    // 0 is written as such: company 0 and worker 0, no rows in ordinary data.
    EXPECT_NE(m->GetSQLConsulta(0, 0).find(" where terc.bdCODEMP = 0 and terc.bdCODTER = 0 "), std::string::npos);
    // The zeros hold for this call only: the text built next is again for company 1 and worker 10.
    m->getConsulta(0, 0);
    EXPECT_TRUE(m->IsEmpty());

    // The month becomes a range over its first and last day, 202403 giving 03/01/2024 to
    // 03/31/2024. This text leaves out the joins for city, activity and standard type.
    EXPECT_EQ(m->GetSQLConsultaEdit(202403),
              linhas + " from KRH_BASE_TSERVTERC terc" + joins +
                  " where terc.bdCODEMP = 1 and terc.bdCODTER = 10 and terc.bddataserv between '03/01/2024' and "
                  "'03/31/2024' order by terc.bddataserv DESC, terc.BDCODSERV");
    m->getConsultaEdit(202403);
    // Only entry 2, of 5 March, falls in the range; entry 1 is of 10 February.
    ASSERT_EQ(Linhas(m.get()), 1);
    m->First();
    EXPECT_EQ(m->FN("BDCODSERV").AsInteger(), 2);

    // The last day follows the calendar: 2024 is a leap year, so February ends on the 29th. There
    // is no filter by company or worker.
    EXPECT_EQ(TLancamentoServicoMGR::GetSQLServicoMes(202402),
              "Select * from KRH_BASE_TSERVTERC  where bddataserv between '02/01/2024' and '02/29/2024'");
    m->Select_ServicoMes(202402);
    // The one row is entry 1. Entry 2 has 202402 as its stored competence, but its service date is
    // in March and the filter looks at the date.
    ASSERT_EQ(Linhas(m.get()), 1);
}

TEST_F(LancamentoServicoTest, TheCodeEditShowsTheEntryOrNothing) {
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    // The text takes company and worker from these fields and only the entry code from its
    // argument, so they must be set first.
    m->FEmpresa = 1;
    m->FTerceiro = 10;
    EXPECT_EQ(m->GetSQLSelectServico(1),
              "select SERV.BDCODTER, SERV.BDCODEMP, SERV.BDCODSERV, SERV.BDCODCENTRO, SERV.BDCODTPCC, "
              "SERV.BDCODEMPPER, SERV.BDCODTERPER, SERV.BDCODSEQ, SERV.BDCODTIPOSERV, SERV.BDDATASERV, "
              "SERV.BDDATAPAGSERV, SERV.BDVALORSERV, SERV.BDHORASERV, SERV.BDDATABAIXA, SERV.BDOBSSERV, "
              "atv.bddescatvm BDDESCTIPOSERV, SERV.BDCODTIPO, SERV.BDPERCISS from KRH_BASE_TSERVTERC SERV  left "
              "outer join tcidade cid on (SERV.bdcodcid = cid.bdcodcid)  left outer join tatvmunicipal atv on "
              "(SERV.bdcodatvm = atv.bdcodatvm) where SERV.bdcodter = 10 and SERV.bdcodemp = 1 and SERV.bdcodserv = 1");
    m->SelectServico(1);
    ASSERT_FALSE(m->IsEmpty());
    // The column named as the service type holds the municipal activity's description.
    EXPECT_EQ(m->FN("BDDESCTIPOSERV").AsString(), "Serviços de pintura");
    // Read from the row SelectServico has just opened, so it has to come before the next
    // selection.
    EXPECT_EQ(m->GetPercISS(), Currency(2.5));
    m->SelectServico(9);
    EXPECT_TRUE(m->IsEmpty());
}

TEST_F(LancamentoServicoTest, DatesOfAnEntryAndDefaultsOfANewOne) {
    // The month an unknown entry falls back on, chosen to differ from the months of both stored
    // entries.
    WP_REFERENCIA = 202405;
    int ref = 0;
    TDateTime serv, pag, hora;
    TLancamentoServicoMGR::getDadosServico(nullptr, 1, 10, 1, ref, serv, pag, hora);
    // DateToStr writes the day first, unlike the month-first literals of the SQL.
    EXPECT_EQ(DateToStr(serv), "10/02/2024");
    EXPECT_EQ(DateToStr(pag), "20/02/2024");
    EXPECT_EQ(TimeToStr(hora), "14:35:00");
    // Derived from the service date: 10 February 2024 gives 2024 * 100 + 2 = 202402.
    EXPECT_EQ(ref, 202402);
    // The month comes from the service date, not from the stored competence.
    TLancamentoServicoMGR::getDadosServico(nullptr, 1, 10, 2, ref, serv, pag, hora);
    EXPECT_EQ(ref, 202403);
    // Entry 99 does not exist. Both dates become the first day of the reference month, 202405
    // giving 01/05/2024, the time becomes zero and the month is the reference itself. The values
    // left by the previous call are overwritten.
    TLancamentoServicoMGR::getDadosServico(nullptr, 1, 10, 99, ref, serv, pag, hora);
    EXPECT_EQ(DateToStr(serv), "01/05/2024");
    EXPECT_EQ(DateToStr(pag), "01/05/2024");
    EXPECT_EQ(hora.Val, 0);
    EXPECT_EQ(ref, 202405);

    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    EXPECT_EQ(DateToStr(m->getDataPagamentoServico(1, 10, 2)), "15/03/2024");
    // Unlike getDadosServico, an unknown entry gives a zero date here and not the first day of the
    // reference month.
    EXPECT_EQ(m->getDataPagamentoServico(1, 10, 99).Val, 0);
}

TEST_F(LancamentoServicoTest, PanelsOfAnEntry) {
    TPanel data, hora, pag, tipo, centro, valor;
    // The static form needs no manager from the caller; the instance form is tried further down.
    TLancamentoServicoMGR::CarregaPanelInformacoesServico(nullptr, 1, 10, 1, &data, &hora, &pag, &tipo, &centro,
                                                          &valor);
    EXPECT_EQ(data.Caption(), "10/02/2024");
    // The stored time is 14:35:00; the panel drops the seconds.
    EXPECT_EQ(hora.Caption(), "14:35");
    EXPECT_EQ(pag.Caption(), "20/02/2024");
    EXPECT_EQ(tipo.Caption(), "Pintura");
    EXPECT_EQ(centro.Caption(), "Obra Norte");
    // The text uses a point for thousands and a comma for decimals, with two places even when the
    // stored value, 1234.5, has one.
    EXPECT_EQ(valor.Caption(), "1.234,50");
    EXPECT_EQ(valor.Alignment(), taRightJustify);
    // Panels not given are left alone.
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    // Only the value panel is passed. Its caption still held entry 1's amount, so "10,00" shows
    // that it was written again.
    m->CarregaPanelInformacoes(1, 10, 2, nullptr, nullptr, nullptr, nullptr, nullptr, &valor);
    EXPECT_EQ(valor.Caption(), "10,00");
}

TEST_F(LancamentoServicoTest, BindingTheCodeEdit) {
    TEdit_Codigo_Search_QEV empresa;
    empresa.SetTipoCodigo(tcEmpresas);
    empresa.SetText("2");
    // The second edit implements the same interfaces as the worker's but is of kind tcColaborador;
    // its 77 must never arrive as the worker.
    EditColConRH terceiro(tcTerceiro), outroColCon(tcColaborador);
    terceiro.SetText("10");
    outroColCon.SetText("77");
    // Each case gives the kind and text of the entry edit and the three keys expected in the
    // manager after binding.
    struct Caso {
        TTypeCodeRH Tipo;
        std::string Texto;
        int Empresa, Terceiro, Servico;
    } casos[] = {
        {tcServicoAutonomo, "5", 2, 10, 5},
        {tcServicoAutonomoCadastro, "6", 2, 10, 6},
        {tcServicoAutonomoFF, "7", 2, 10, 7},
        {tcServicoAutonomo, "  ", 2, 10, 0},            // empty text: no entry, the masters still read
        {tcServicoAutonomoPeriodo, "8", -1, -1, -1},     // another kind: nothing changes
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Texto);
        std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
        // -1 tells a key that was left untouched from one set to 0, which is what an empty text
        // gives for the entry.
        m->FEmpresa = m->FTerceiro = m->FServico = -1;
        EditServicoRH edit(c.Tipo);
        edit.SetText(c.Texto);
        // The edit of the wrong kind goes in first, so taking the first master with a matching
        // interface would yield 77 instead of 10.
        edit.AddEditsMaster(&outroColCon, "BDCODCOL");
        edit.AddEditsMaster(&empresa, "BDCODEMP");
        edit.AddEditsMaster(&terceiro, "BDCODTER");
        m->setEditServico(&edit);
        // The edit is kept even for the kind whose keys are not read.
        EXPECT_EQ(m->FEditServico, &edit);
        EXPECT_EQ(m->FEmpresa, c.Empresa);
        EXPECT_EQ(m->FTerceiro, c.Terceiro);
        EXPECT_EQ(m->FServico, c.Servico);
    }
}

TEST_F(LancamentoServicoTest, NewEntriesThroughTheRecord) {
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, true));
    // Leaves an open result with no rows, ready for Append, so existing entries are not loaded.
    m->PrepareGravacao();
    EXPECT_TRUE(m->IsEmpty());
    // The key is reserved before the record is filled, since the code is part of what is posted.
    // The last argument is how many codes are wanted.
    const int cod = TLancamentoServicoMGR::GetChaveServicoTerc_Integracao(1, 10, 1);
    EXPECT_EQ(cod, 3);   // above the stored entries 1 and 2
    m->Append();
    m->SetCODEMP(1);
    m->SetCODTER(10);
    m->SetCODSERV(cod);
    // BDREFSERV is not set anywhere in this test; the value read back below is derived from this
    // date.
    m->SetDATASERV(EncodeDate(2024, 4, 3));
    m->SetVALORSERV(99.9);
    m->SetPERCISS(Currency(5));
    m->Post();
    m->Commit();
    TSQLMGRDoPool q;
    // A separate query object reads the row after the commit, so the check is on what was stored
    // and not on the manager's own record.
    q->CommandText("select BDREFSERV, BDVALORSERV from KRH_BASE_TSERVTERC where BDCODEMP = 1 and BDCODTER = 10 and "
                   "BDCODSERV = 3",
                   0);
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FieldByName("BDREFSERV").AsInteger(), 202404);   // the month of the service date
    // Removes the entry so that the consultation of company 1 and worker 10 finds its two rows
    // again, whatever the order of the tests.
    Script({"delete from KRH_BASE_TSERVTERC where BDCODSERV = 3"});
}

// Two managers, each on a connection of its own, ask for keys of the same worker at once, one or
// three at a time: every code is handed out once, above the stored ones.
TEST_F(LancamentoServicoTest, KeysOfTwoManagersNeverCollide) {
    // Each thread writes to its own vector, and both are read only after the joins, so no lock is
    // needed.
    std::vector<int> a, b;
    auto pede = [](std::vector<int>* prCodigos, int prBloco) {
        // Created inside the thread and kept until its loop ends, so all forty requests run on
        // that thread's own modules.
        TModulosDaThread modulos;
        for (int i = 0; i < 40; ++i) {
            // The service returns only the first code of the block and the caller owns the rest: a
            // block of 3 starting at 5 covers 5, 6 and 7.
            const int primeiro = TLancamentoServicoMGR::GetChaveServicoTerc_Integracao(2, 10, prBloco);
            for (int k = 0; k < prBloco; ++k) prCodigos->push_back(primeiro + k);
        }
    };
    // 40 requests of one code and 40 of three make 160 codes in all.
    std::thread t1(pede, &a, 1), t2(pede, &b, 3);
    t1.join();
    t2.join();
    std::set<int> todos(a.begin(), a.end());
    todos.insert(b.begin(), b.end());
    // A set drops duplicates, so the sizes agree only if no code was handed out twice, within a
    // thread or between the two.
    EXPECT_EQ(todos.size(), a.size() + b.size());
    EXPECT_EQ(*todos.begin(), 1);
    // 160 distinct codes with lowest 1 and highest 160 leave no gap. The count starts at 1 because
    // company 2 has no stored entry for this worker.
    EXPECT_EQ(*todos.rbegin(), int(a.size() + b.size()));
    // A code typed by hand above the reservations pushes the next one past it.
    Script({"insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV) values (2, 10, 500)"});
    EXPECT_EQ(TLancamentoServicoMGR::GetChaveServicoTerc_Integracao(2, 10, 1), 501);
    // Many companies and workers in one reservation: a block each, a pair asked twice gets two.
    std::vector<TRHMetodosClient::TPedidoChave> pedidos = {{2, 10, 2, 0}, {3, 10, 1, 0}, {2, 10, 1, 0}};
    // The requests hold company, worker, quantity and, last, the first code, which the service
    // fills in place.
    TDataSnapUtil::CriaMetodosClient(GetConexaoQEV())->GetChavesServicoTerc_Integracao(pedidos);
    // 501 was handed out just before, so the block of two takes 502 and 503, the third request for
    // the same pair takes 504 and the next single key is 505. Company 3 has its own count and
    // starts at 1.
    EXPECT_EQ(pedidos[0].Primeiro, 502);
    EXPECT_EQ(pedidos[1].Primeiro, 1);
    EXPECT_EQ(pedidos[2].Primeiro, 504);
    EXPECT_EQ(TLancamentoServicoMGR::GetChaveServicoTerc_Integracao(2, 10, 1), 505);
    // More requests than one reservation carries.
    std::vector<TRHMetodosClient::TPedidoChave> muitos;
    // 2500 different workers of company 4, odd ones asking for two codes and even ones for one.
    // None has entries, so each must start at 1, whichever part of the list it was in.
    for (int t = 1; t <= 2500; ++t) muitos.push_back({4, t, 1 + t % 2, 0});
    TDataSnapUtil::CriaMetodosClient(GetConexaoQEV())->GetChavesServicoTerc_Integracao(muitos);
    for (const auto& p : muitos) ASSERT_EQ(p.Primeiro, 1) << p.Terceiro;
}

TEST_F(LancamentoServicoTest, IncompleteRegistration) {
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    TInconsistencias_QEV lista;
    // The link row of 202401 is still in force in 202403 and has a class, so the registration is
    // complete and nothing goes into the list.
    EXPECT_FALSE(m->CadastroIncompleto(10, "Ana", 202403, &lista, true));
    // Before the month of its link row the worker has no class in force.
    EXPECT_TRUE(m->CadastroIncompleto(10, "Ana", 202312, &lista, true));
    // A worker with no link row at all counts as incomplete, the same as one whose row has no
    // class.
    EXPECT_TRUE(m->CadastroIncompleto(11, "", 202403, &lista, true));
    EXPECT_TRUE(m->CadastroIncompleto(12, "Caio", 202403, &lista, false));   // not asked: no message
    // A message is asked for but there is no list to take it; the result is still reported.
    EXPECT_TRUE(m->CadastroIncompleto(12, "Caio", 202403, nullptr, true));
    // Of the four incomplete results, only the first two had both a list and the request for a
    // message.
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.CountErros(), 2);
    EXPECT_EQ(lista.Item(0).Mensagem,
              "Autônomo: 10 Ana  com cadastro incompleto! Complete o cadastro para poder realizar o cálculo.");
    // An empty name also drops the space that follows it, so two spaces remain before "com", as in
    // the text with a name.
    EXPECT_EQ(lista.Item(1).Mensagem,
              "Autônomo: 11  com cadastro incompleto! Complete o cadastro para poder realizar o cálculo.");
}

TEST_F(LancamentoServicoTest, TableEvents) {
    // The eSocial files record the cost centre of a table event.
    Script({"insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDREFARQ, BDSTATUS, BDCODTPCC, "
            "BDCODCENTRO) values (1, 2, 2, 202401, 1, null, null)",
            "insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODTIPO, BDREFARQ, BDSTATUS, BDCODTPCC, "
            "BDCODCENTRO) values (2, 1, 2, 202401, 3, 70, 7)"});
    std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, false));
    // With plan 0 the centre 9 is ignored and the text looks for files without cost centre. The
    // date becomes the month limit 202403, and the company test also accepts branches whose head
    // office is company 1.
    EXPECT_EQ(TLancamentoServicoMGR::GetSQLArquivoEstab(1, 9, 0, EncodeDate(2024, 3, 5)),
              " select first 1 arq.* from KRH_ESOCIAL_TARQUIVO arq  left outer join tempresas emp on (arq.bdcodemp = "
              "emp.bdcodemp)  where ((emp.bdcodemp = 1) or (emp.bdcodmatriz = 1)) and arq.bdcodtipo = 2 and "
              "arq.bdrefarq <= 202403 and bdstatus in (0,1,2)  and arq.bdcodtpcc is null and arq.bdcodcentro is null");
    // With a plan given, both plan and centre must match and the null tests disappear.
    EXPECT_EQ(TLancamentoServicoMGR::GetSQLArquivoEstab(1, 7, 70, EncodeDate(2024, 3, 5)),
              " select first 1 arq.* from KRH_ESOCIAL_TARQUIVO arq  left outer join tempresas emp on (arq.bdcodemp = "
              "emp.bdcodemp)  where ((emp.bdcodemp = 1) or (emp.bdcodmatriz = 1)) and arq.bdcodtipo = 2 and "
              "arq.bdrefarq <= 202403 and bdstatus in (0,1,2)  and arq.bdcodtpcc = 70 and arq.bdcodcentro = 7");

    // No layer registered the events: asking for one raises rather than passing for done.
    TevtTabEstabMirto::Registra(nullptr);
    // Passing null clears the factory, so the checks below do not depend on what was registered
    // earlier.
    TevtTabLotacaoMirto::Registra(nullptr);
    EXPECT_THROW(m->GeraEventoEstab(0, 1, 7, 70, EncodeDate(2024, 3, 5), nullptr), Exception);
    EXPECT_THROW(m->GeraEventoLotacao(1, 7, 70, EncodeDate(2024, 3, 5), nullptr), Exception);

    // From here on the manager's requests produce recorders, so the test sees which events would
    // run and with what values.
    TevtTabEstabMirto::Registra([](TComponent* o) -> TevtTabEstabMirto* { return new EventoTeste<TevtTabEstabMirto>(o); });
    TevtTabLotacaoMirto::Registra(
        [](TComponent* o) -> TevtTabLotacaoMirto* { return new EventoTeste<TevtTabLotacaoMirto>(o); });
    gEventos.clear();
    // The branch's file without cost centre counts for the head office: nothing generated.
    m->GeraEventoEstab(0, 1, 9, 0, EncodeDate(2024, 3, 5), nullptr);
    // The file found is that of company 2, month 202401 and status 1, reached through its head
    // office.
    EXPECT_TRUE(gEventos.empty());
    // Before that file's month there is none: generated, the plan taken as 0 with no cost centre.
    m->GeraEventoEstab(0, 1, 9, 0, EncodeDate(2023, 12, 5), nullptr);
    // The file of cost centre 70 has status 3: it does not count.
    m->GeraEventoEstab(0, 1, 7, 70, EncodeDate(2024, 3, 5), nullptr);
    TInconsistencias_QEV lista;
    m->GeraEventoLotacao(1, 7, 70, EncodeDate(2024, 3, 5), &lista);
    // Two establishment events, for December 2023 and for cost centre 70, and one from
    // GeraEventoLotacao; the first call added none.
    ASSERT_EQ(gEventos.size(), 3u);
    // ClassName() gives the name of the event base and not of the recorder, so it tells which
    // factory was used.
    EXPECT_EQ(gEventos[0].Classe, "TevtTabEstabMirto");
    EXPECT_EQ(gEventos[0].Empresa, 1);
    // Centre 9 was passed, but without a plan it is not handed on to the event.
    EXPECT_EQ(gEventos[0].Centro, 0);
    EXPECT_EQ(gEventos[0].Tpcc, 0);
    EXPECT_EQ(DateToStr(gEventos[0].Data), "05/12/2023");
    EXPECT_TRUE(gEventos[0].Alt && gEventos[0].MostraInc);
    EXPECT_EQ(gEventos[1].Centro, 7);
    EXPECT_EQ(gEventos[1].Tpcc, 70);
    EXPECT_EQ(gEventos[2].Classe, "TevtTabLotacaoMirto");
    EXPECT_EQ(gEventos[2].Centro, 7);
    EXPECT_EQ(gEventos[2].Tpcc, 70);
    // The event must hold the caller's own list, so that what it reports reaches the caller.
    EXPECT_EQ(gEventos[2].Lista, &lista);
    EXPECT_TRUE(gEventos[2].Alt);
    // The establishment events are asked to show registration problems; this one is not, even
    // though it was given a list.
    EXPECT_FALSE(gEventos[2].MostraInc);
    // The registration outlives the test, so it is cleared to keep later tests in the same program
    // from getting these recorders.
    TevtTabEstabMirto::Registra(nullptr);
    TevtTabLotacaoMirto::Registra(nullptr);
}
