// The tracking of the initial export: the movement type by acronym, the status by the event's
// messages, the registry and file rows of each generated event (together or not at all), the
// file read back through the record's stream, and the export's messages on the screen's list.
#include <gtest/gtest.h>

#include <memory>

#include "ESocialXmlFixture.h"
#include "esocial/ESocialLoaderFixture.h"
#include "esocial/uDadosIniciaisSpedSocial.h"
#include "esocial/uKRH_ES_BASE_MOVIMENTO_ESOCIALDBMGR.h"
#include "esocial/uKRH_ES_EMP_TARQ_ESOCIALDBMGR.h"
#include "framework/uInconsistencias_QEV.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class ESocialRegistro : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        Certificado.Cria();
        // A trigger that refuses file rows while the marker status 99 exists. It is made before
        // any manager attaches: an attachment keeps the triggers of a table it has already used,
        // and a statement it prepared before another attachment made the trigger may run without
        // it, so made later it would not fire on the registry's connection whenever an earlier
        // test of the suite already wrote there.
        Script({"create exception E_TESTE_ARQ_ESOCIAL 'arquivo recusado'"});
        Script({"create trigger TR_TESTE_ARQ_ESOCIAL for KRH_ES_EMP_TARQ_ESOCIAL before insert or update as begin "
                "if (exists(select 1 from KRH_ES_BASE_TSTATUS_ESOCIAL where BDCODSTATUS = 99)) then "
                "exception E_TESTE_ARQ_ESOCIAL; end"});
    }
    static void TearDownTestSuite() {
        Certificado.Remove();
        DbTest::TearDownTestSuite();
    }
    void SetUp() override {
        if (ESocialXmlPastaXSD().empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
        ASSERT_TRUE(Certificado.Pronto);
        Certificado.Configura();
        ::setenv("ONDREL_ESOCIAL_XSD_DIR", ESocialXmlPastaXSD().c_str(), 1);
        Script({"delete from KRH_ES_EMP_TREGISTRO_ESOCIAL", "delete from KRH_ES_EMP_TARQ_ESOCIAL"});
    }
    // An admission built and validated as the export builds it.
    static std::unique_ptr<TESocialS2200> Admissao() {
        auto e = std::make_unique<TESocialS2200>();
        ESocialXmlPreenche(*e);
        e->FCnpjCpfEmp = kESocialXmlCnpj;
        e->GeraArquivo();
        e->ValidarTodosOsRegistros();
        return e;
    }
    static int Conta(const std::string& prTabela) {
        TSQLMGRDoPool q;
        q->CommandText("select count(*) N from " + prTabela, 0);
        return q->FieldByName("N").AsInteger();
    }
    static inline TESocialXmlCertificado Certificado;
};

TEST_F(ESocialRegistro, MovementTypeByAcronymInAnyCase) {
    TComponent dono(nullptr);
    auto* m = TKRH_ES_BASE_MOVIMENTO_ESOCIALMGR::CreateMgr(&dono, false);
    SQLGravado g;
    EXPECT_EQ(m->GetCodTipoRegistro("s-2200"), 6);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_ES_BASE_MOVIMENTO_ESOCIAL where upper(BDEVENTO) = 'S-2200'");
    EXPECT_EQ(m->GetCodTipoRegistro("S-22'00"), 0);
    EXPECT_EQ(g.Ultimo(), "select * from KRH_ES_BASE_MOVIMENTO_ESOCIAL where upper(BDEVENTO) = 'S-22''00'");
}

TEST_F(ESocialRegistro, StatusByErrorAndWarningCounts) {
    struct Caso { int Erros, Avisos, Status; };
    for (const Caso& c : {Caso{2, 3, 2}, Caso{0, 1, 5}, Caso{0, 0, 1}, Caso{1, 0, 2}}) {
        SCOPED_TRACE(std::to_string(c.Erros) + "/" + std::to_string(c.Avisos));
        EXPECT_EQ(TExportaDadosIniciaisMirto::GetStatus(c.Erros, c.Avisos), c.Status);
    }
}

TEST_F(ESocialRegistro, EachGeneratedEventGetsARegistryRowAndItsXml) {
    Competencia ref(202403);
    auto evt = Admissao();
    ASSERT_EQ(evt->GetEventos().size(), 1u);
    ASSERT_TRUE(evt->GetEventos()[0].Erros.empty());
    evt->FObjInconsistencias->Add_Atencao("Aviso de teste");
    TExportaDadosIniciaisMirto exp(nullptr, tesCadastroColaborador);
    exp.Gravar(evt.get());
    exp.Gravar(evt.get());   // a second export: a new key
    TSQLMGRDoPool q;
    q->CommandText("select BDCODEMP, BDCHAVE, BDCODTMESOCIAL, BDCODSTATUS, BDREFINI, BDREFFIM from "
                   "KRH_ES_EMP_TREGISTRO_ESOCIAL order by BDCHAVE",
                   0);
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("BDCODEMP").AsInteger(), kESocialXmlEmp);
    EXPECT_EQ(q->FieldByName("BDCODTMESOCIAL").AsInteger(), 6);
    EXPECT_EQ(q->FieldByName("BDCODSTATUS").AsInteger(), 5);
    EXPECT_EQ(q->FieldByName("BDREFINI").AsInteger(), 202403);
    EXPECT_TRUE(q->FieldByName("BDREFFIM").IsNull());
    const int64_t chave = q->FieldByName("BDCHAVE").AsLargeInt();
    q->Next();
    EXPECT_GT(q->FieldByName("BDCHAVE").AsLargeInt(), chave);

    TComponent dono(nullptr);
    auto* arq = TKRH_ES_EMP_TARQ_ESOCIALMGR::CreateMgr(&dono, false);
    arq->Open("select * from KRH_ES_EMP_TARQ_ESOCIAL where BDCHAVE = ?", {Variant(chave)});
    ASSERT_EQ(arq->RecordCount(), 1);
    EXPECT_EQ(arq->GetARQ()->ReadToEnd(), evt->GetEventos()[0].Documento->GetXML());
}

TEST_F(ESocialRegistro, NullFileReadsAsAnEmptyStream) {
    Script({"insert into KRH_ES_EMP_TARQ_ESOCIAL (BDCODEMP, BDCHAVE) values (1, 5000000000)"});
    TComponent dono(nullptr);
    auto* arq = TKRH_ES_EMP_TARQ_ESOCIALMGR::CreateMgr(&dono, false);
    arq->CommandText("select * from KRH_ES_EMP_TARQ_ESOCIAL where BDCHAVE = 5000000000", 0);
    ASSERT_EQ(arq->RecordCount(), 1);
    EXPECT_EQ(arq->GetCHAVE(), 5000000000LL);
    TMemoryStream* s = arq->GetARQ();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Size(), 0);
}

TEST_F(ESocialRegistro, AFailingFileRowLeavesNoRegistryRow) {
    // The suite's trigger refuses file rows while the marker status 99 exists.
    Script({"insert into KRH_ES_BASE_TSTATUS_ESOCIAL (BDCODSTATUS, BDDESCRICAO) values (99, 'recusa')"});
    auto evt = Admissao();
    TExportaDadosIniciaisMirto exp(nullptr, tesCadastroColaborador);
    EXPECT_ANY_THROW(exp.Gravar(evt.get()));
    Script({"delete from KRH_ES_BASE_TSTATUS_ESOCIAL where BDCODSTATUS = 99"});
    EXPECT_EQ(Conta("KRH_ES_EMP_TREGISTRO_ESOCIAL"), 0);
    EXPECT_EQ(Conta("KRH_ES_EMP_TARQ_ESOCIAL"), 0);
    // The connection is usable again: the next event goes in whole.
    exp.Gravar(evt.get());
    EXPECT_EQ(Conta("KRH_ES_EMP_TREGISTRO_ESOCIAL"), 1);
    EXPECT_EQ(Conta("KRH_ES_EMP_TARQ_ESOCIAL"), 1);
}

TEST_F(ESocialRegistro, ExportMessagesReachTheScreenWarningsAsNotes) {
    TExportaDadosIniciaisMirto exp(nullptr, tesDadosIniciais);
    TObjIncSpedSocial* erro = exp.FObjInconsistencia->Add(tissErro, "CPF inválido");
    erro->FValues = {"1", "15"};
    erro->FDescricaoValues = {"Empresa", "Colaborador"};
    erro->FtipoRegistro = 1;
    exp.FObjInconsistencia->Add(tissAviso, "Data de opção ausente");
    TInconsistencias_QEV lista;
    lista.Add_Erro("antiga");
    exp.CarregaInconsistencias(&lista);
    ASSERT_EQ(lista.Count(), 2);
    EXPECT_EQ(lista.CountErros(), 1);
    EXPECT_EQ(lista.CountInformativo(), 1);
    EXPECT_EQ(lista.Item(0).Mensagem, "CPF inválido");
    EXPECT_EQ(lista.Item(0).Chaves, (std::vector<std::string>{"Empresa: 1", "Colaborador: 15"}));
    auto* abrir = dynamic_cast<TObjAbrirTelaeSocial*>(lista.Item(0).Objeto);
    ASSERT_NE(abrir, nullptr);
    EXPECT_EQ(abrir->wTipo, 1);
    EXPECT_EQ(abrir->wValues, (std::vector<std::string>{"1", "15"}));
    exp.CarregaInconsistencias(nullptr);   // nothing happens
}

// The export's loop on the employer of company 1: loaded from the screen's selection, built,
// validated, recorded, its messages gathered; the slot of the workers without contract stays
// empty.
class ESocialExportacao : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        esocialcarga::CarregaEmpresas();
    }
};

TEST_F(ESocialExportacao, TheInitialExportRecordsEachEventItBuilds) {
    Competencia ref(202403);
    ::unsetenv("ONDREL_ESOCIAL_CERTIFICADO");   // unsigned: every event carries an error
    esocialcarga::TelaTeste tela({1}, EncodeDate(2024, 3, 15), 202403);
    TExportaDadosIniciaisMirto exp(nullptr, tesDadosIniciais);
    exp.FComponentTela = &tela.Tela;
    exp.ExportaDadosIniciais();
    ASSERT_NE(exp.FS1000, nullptr);
    EXPECT_EQ(exp.FS1000->ClassName(), "TeSocial_Empresa");
    ASSERT_NE(exp.FS2100, nullptr);
    EXPECT_EQ(exp.FS2600, nullptr);
    EXPECT_EQ(exp.FS2200, nullptr);   // the registrations' slots belong to the employee export
    const size_t eventos = exp.FS1000->GetEventos().size();
    ASSERT_GE(eventos, 1u);
    TSQLMGRDoPool q;
    q->CommandText("select BDCODEMP, BDCODTMESOCIAL, BDCODSTATUS, BDREFINI from KRH_ES_EMP_TREGISTRO_ESOCIAL", 0);
    ASSERT_EQ(size_t(q->RecordCount()), eventos);
    EXPECT_EQ(q->FieldByName("BDCODEMP").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("BDCODTMESOCIAL").AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("BDCODSTATUS").AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("BDREFINI").AsInteger(), 202403);
    ASSERT_GT(exp.FObjInconsistencia->GetCount(), 0);
    TInconsistencias_QEV lista;
    exp.CarregaInconsistencias(&lista);
    EXPECT_EQ(lista.Count(), exp.FObjInconsistencia->GetCount());
    EXPECT_GT(lista.CountErros(), 0);
}

}  // namespace
