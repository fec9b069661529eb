// A save whose commit the database refuses at commit time (a rule its commit triggers check, as the
// takers' sums of the payroll months are worked out there) leaves nothing pending, on every road
// that commits: the refusal says nothing was written, and the next save on the same connection
// (an employee's name changed) commits only itself, as a second connection sees.
//
// The refusal is this suite's own, in its copy of the database: a commit trigger that divides by
// zero while a switch row is on, in a transaction that wrote the services, the collective vacations
// or the dates of the values-by-date screen (their triggers mark it).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/uUtil_RH.h"
#include "framework/FBClient.h"
#include "framework/Forms.h"
#include "framework/SysUtils.h"
#include "framework/uConexao.h"
#include "framework/uControleUsuario.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uLancamentoServicoPeriodoDBMGR.h"
#include "people/uLancamentoServicoTercDBMGR.h"
#include "support/TestDatabase.h"
#include "ui/uCadColConDiaRH.h"
#include "ui/uEdit_Codigo_Search_RH.h"
#include "ui/uEdit_Date_Search_RH.h"
#include "vacations/uFeriasDBMGR.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

void ExecutaRecusa(const std::vector<std::string>& prScript) { ASSERT_EQ(TDAOFactory::Executa_Script(prScript), ""); }

// Through an attachment of its own: what is committed.
std::string ComprometidoRecusa(const std::string& prSQL) {
    TFBConnection c(DefaultDataModule().Params());
    const Variant v = c.QueryValue(prSQL);
    c.Rollback();
    return v.IsNull() ? std::string("<null>") : v.AsString();
}

// Turns the refusal at commit on or off, through an attachment of its own.
void RecusaNaConfirmacao(bool prLigada) {
    TFBConnection c(DefaultDataModule().Params());
    c.Execute("update TESTE_RECUSA_CONFIRMACAO set BDLIGADA = ?", {Variant(prLigada ? 1 : 0)});
    c.Commit();
}

// What a road told its user: its error's message, or the text a script answers.
std::string MensagemRecusa(const std::function<void()>& prGrava) {
    try {
        prGrava();
    } catch (const Exception& e) {
        return e.Message;
    }
    return "";
}

// A service of 20.000,00 of worker 50 of company 1.
std::string ServicoRecusa(int prCodServ) {
    return "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDDATASERV, BDVALORSERV) values (1, 50, " +
           IntToStr(prCodServ) + ", '2025-01-10', 20000)";
}

// The host's employee screen, whose class name the rights name.
class TfrHostRecusaColConDia : public TComponent {
public:
    using TComponent::TComponent;
    std::string ClassName() const override { return "TfrCadColConDiaFuncionario"; }
};

class TfrRecusaColConDia : public TfrCadColConDiaRH {
public:
    using TfrCadColConDiaRH::TfrCadColConDiaRH;
    int GetTipoColCon() override { return 0; }
};

// Saves employee 10's salary of 01/05/2024 through the values-by-date screen.
void GravaDiaRecusa() {
    TfrHostRecusaColConDia host;
    TForm* chamador = new TForm(&host);
    std::vector<std::unique_ptr<TObjetoTexto_QEV>> textos;
    std::vector<TObject*> lista = {chamador};
    for (const char* t : {"1", "10", "José Pereira", "01/02/2024"}) {
        textos.push_back(std::make_unique<TObjetoTexto_QEV>(t));
        lista.push_back(textos.back().get());
    }
    auto* f = TfrCadastro_Padrao_QEV::Create<TfrRecusaColConDia>(&host);
    struct Libera {
        TfrRecusaColConDia* F;
        ~Libera() { TfrCadastro_Padrao_QEV::Free(F); }
    } libera{f};
    f->SetListaObj(lista);
    f->Show();
    f->Activate();
    f->FocaControle(f->edDATACOL);
    f->edDATACOL->SetText("01/05/2024");
    f->FocaControle(f->edSALBASECOL);
    f->edSALBASECOL->SetText("20000");
    f->spOK->Click();
}

}  // namespace

class ConfirmacaoRecusada : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        std::vector<std::string> s = {
            "update or insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (1, 'Empresa 1') matching (BDCODEMP)",
            "update or insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP) values (1, 190001) matching (BDCODEMP, BDREFEMP)",
            "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 10, 0, '2024-02-01')",
            "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL) values (1, 10, 202402, 'José "
            "Pereira')",
            "insert into TUSUARIO_PERMISSAO (BDCODUSU, BDFORMULARIO, BDINCLUIR, BDEXCLUIR, BDALTERAR) values (7, "
            "'TfrCadColConDiaFuncionario', 'TRUE', 'TRUE', 'TRUE')",
            "insert into TTipoServico (BDCODTIPOSERV, BDDESCTIPOSERV) values (3, 'Pintura')",
            "create table TESTE_RECUSA_CONFIRMACAO (BDLIGADA smallint)"};
        ExecutaRecusa(s);
        // The table's triggers read it once it is committed.
        s = {"create trigger TRG_TESTE_RECUSA_CONFIRMACAO active on transaction commit position 0 as declare x integer; "
            "begin if (rdb$get_context('USER_TRANSACTION', 'TESTE_RECUSA') = '1' and exists (select 1 from "
            "TESTE_RECUSA_CONFIRMACAO where BDLIGADA = 1)) then x = 1 / 0; end"};
        int n = 0;
        for (const char* t : {"KRH_BASE_TSERVTERC", "KRH_EMP_TFERIAS_COLETIVAS", "KRH_EMP_TCOLCON_DIA"})
            s.push_back("create trigger TRG_TESTE_RECUSA_" + IntToStr(++n) + " for " + t +
                        " active after insert or update or delete position 32000 as declare x integer; begin x = "
                        "rdb$set_context('USER_TRANSACTION', 'TESTE_RECUSA', '1'); end");
        ExecutaRecusa(s);
        ExecutaRecusa({"insert into TESTE_RECUSA_CONFIRMACAO (BDLIGADA) values (0)"});
    }
    void SetUp() override {
        WP_CODIGOUSUARIO = 7;
        WP_NOMEUSUARIO = "Maria da Silva";
        LimpaDialogosRegistrados();
        SetDialogTestMode(true, mrYes);
    }
};

TEST_F(ConfirmacaoRecusada, NothingOfTheRefusedSaveGoesInWithTheNextSave) {
    const std::string kServicos = "select count(*) from KRH_BASE_TSERVTERC where BDVALORSERV = 20000";
    struct Caminho {
        const char* Nome;
        std::string Modulo;                  // the connection the road and the next save share
        std::vector<std::string> Prepara;    // rows the road works on, committed before
        std::function<std::string()> Grava;  // the road; answers what it told its user
        std::string Consulta, Antes;         // what the refused work would have changed, and its value before
    };
    const std::vector<Caminho> caminhos = {
        {"a statement and its commit (ExecSQL)", "dmQEV", {},
         [] {
             return MensagemRecusa([] {
                 std::unique_ptr<TSQLMGR> m(TDAOFactory::Create<TSQLMGR>(nullptr, std::string("dmQEV")));
                 m->ExecSQL(ServicoRecusa(1));
             });
         },
         kServicos, "0"},
        {"the connection's CommitRetaining", "dmQEV", {},
         [] {
             return MensagemRecusa([] {
                 TFBConnection& c = GetDataModule("dmQEV").Connection();
                 c.Execute(ServicoRecusa(2));
                 c.CommitRetaining();
             });
         },
         kServicos, "0"},
        {"the connection's Commit", "dmQEV", {},
         [] {
             return MensagemRecusa([] {
                 TFBConnection& c = GetDataModule("dmQEV").Connection();
                 c.Execute(ServicoRecusa(3));
                 c.Commit();
             });
         },
         kServicos, "0"},
        {"a commit statement", "dmQEV", {},
         [] {
             return MensagemRecusa([] {
                 TFBConnection& c = GetDataModule("dmQEV").Connection();
                 c.Execute(ServicoRecusa(4));
                 c.Execute("commit");
             });
         },
         kServicos, "0"},
        {"a manager's posted rows (CommitRetanning)", "dmQEV", {},
         [] {
             return MensagemRecusa([] {
                 std::unique_ptr<TLancamentoServicoMGR> m(TLancamentoServicoMGR::CreateMgr(nullptr, true));
                 m->Open("select * from KRH_BASE_TSERVTERC where 1 = 0", {});
                 m->Append();
                 m->FN("BDCODEMP").SetAsInteger(1);
                 m->FN("BDCODTER").SetAsInteger(50);
                 m->FN("BDCODSERV").SetAsInteger(5);
                 m->FN("BDVALORSERV").SetAsCurrency(Currency(20000));
                 m->Post();
                 m->CommitRetanning();
             });
         },
         kServicos, "0"},
        {"one save's unit (TGravacaoUnica)", "dmQEV", {},
         [] {
             return MensagemRecusa([] {
                 TGravacaoUnica g;
                 std::unique_ptr<TSQLMGR> m(TDAOFactory::Create<TSQLMGR>(nullptr, std::string("dmRHEmpresaCadastro")));
                 m->ExecSQL(ServicoRecusa(6));
                 g.Confirma();
             });
         },
         kServicos, "0"},
        {"a script (Executa_Script)", "dmQEV", {},
         [] { return TDAOFactory::Executa_Script(std::vector<std::string>{ServicoRecusa(7)}, "dmQEV"); }, kServicos,
         "0"},
        {"the services of autonomous workers launched", "dmQEV",
         {"insert into KRH_BASE_TSERV_PERIODO (BDCODEMP, BDCODTER, BDCODSEQ, BDCODTIPOSERV, BDREFINI, BDREFFIM, "
          "BDDIASERV, BDDIASPAG, BDVALORSERV) values (1, 50, 1, 3, 202401, 0, 10, 5, 20000)"},
         [] {
             return MensagemRecusa([] { TLancamentoServicoPeriodoMGR::LancaServicos(nullptr, 1, 50, 202501, "", ""); });
         },
         kServicos, "0"},
        {"collective vacations undone", "dmRHEmpresaCadastro",
         {"insert into KRH_EMP_TFERIAS_COLETIVAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIFER, BDQTDDIAS, "
          "BDFIMFER) values (1, 10, '2024-02-01', 1, '2025-01-10', 20, '2025-01-29')"},
         [] {
             return MensagemRecusa([] {
                 std::unique_ptr<TFeriasMGR> m(TFeriasMGR::CreateMgr(nullptr, true));
                 TParCalculo f;
                 m->ProcessoExclusao("bdcodemp = 1", "", "10/01/2025", 20, f, "", "", "");
             });
         },
         "select count(*) from KRH_EMP_TFERIAS_COLETIVAS", "1"},
        {"a salary saved on the values-by-date screen", "dmQEV", {},
         [] { return MensagemRecusa(GravaDiaRecusa); },
         "select (select count(*) from KRH_EMP_TCOLCON_DIA) || '/' || (select count(*) from KRH_EMP_THIST_AUM) from "
         "rdb$database",
         "0/0"},
    };
    int n = 0;
    for (const Caminho& c : caminhos) {
        SCOPED_TRACE(c.Nome);
        ++n;
        if (!c.Prepara.empty()) ExecutaRecusa(c.Prepara);
        ASSERT_EQ(ComprometidoRecusa(c.Consulta), c.Antes);
        RecusaNaConfirmacao(true);
        const std::string msg = c.Grava();
        RecusaNaConfirmacao(false);
        EXPECT_EQ(msg.rfind("O banco de dados recusou a confirmação da gravação (erro ", 0), 0u) << msg;
        EXPECT_NE(msg.find(", e nada dela foi gravado."), std::string::npos) << msg;

        // The next save on the same connection: the employee's name changed.
        const std::string nome = "José Pereira " + IntToStr(n);
        {
            std::unique_ptr<TSQLMGR> m(TDAOFactory::Create<TSQLMGR>(nullptr, c.Modulo));
            m->ExecSQL("update KRH_EMP_TCOLCON_CAD set BDNOMCOL = '" + nome +
                       "' where BDCODEMP = 1 and BDCODCOL = 10 and BDREFCOL = 202402");
        }
        EXPECT_EQ(ComprometidoRecusa("select BDNOMCOL from KRH_EMP_TCOLCON where BDCODEMP = 1 and BDCODCOL = 10"), nome);
        EXPECT_EQ(ComprometidoRecusa(c.Consulta), c.Antes) << "the refused work went in with the next save";

        ExecutaRecusa({"delete from KRH_BASE_TSERVTERC", "delete from KRH_BASE_TSERV_PERIODO",
                       "delete from KRH_EMP_TFERIAS_COLETIVAS", "delete from KRH_EMP_THIST_AUM",
                       "delete from KRH_EMP_TCOLCON_DIA", "delete from KRH_EMP_TCOLCON_CALCDIA"});
    }
}
