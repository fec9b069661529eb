// The import base on its own: a derived import that overrides one hook reads its file line by
// line with progress and cancel; the layout description's datasets; the confirmed write of a node
// with an aggregated child keyed by a manual sub-select, and its all-or-nothing failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <memory>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/uEdits_QEV.h"
#include "framework/uImportacao_Padrao_QEV.h"
#include "framework/uStatusProcesso.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

class TImportacaoLinhas : public TImportacao_Padrao_MGR {
public:
    using TImportacao_Padrao_MGR::TImportacao_Padrao_MGR;
    void ImportaLinha(const std::string& prLinha, int prIndice) override { Lidas.push_back(prLinha); }
    using TImportacao_Padrao_MGR::FListaDAO;
    using TImportacao_Padrao_MGR::PreparaDAOImportacao;
    std::vector<std::string> Lidas;
};

class ImportacaoPadraoTest : public DbTest {};

}  // namespace

TEST_F(ImportacaoPadraoTest, DefaultRunReadsEveryLineUntilCancel) {
    const std::string p = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "_ondrel_imp_padrao.txt")).string();
    {
        std::ofstream f(p, std::ios::binary);
        f << "a\r\nb\r\nc\r\nd\r\n";
    }
    TEdit arq;
    arq.SetText(p);
    std::unique_ptr<TImportacaoLinhas> m(TDAOFactory::Create<TImportacaoLinhas>(nullptr));
    m->FArquivo = &arq;
    m->Execute();
    EXPECT_EQ(m->Lidas, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(m->GetStatus()->Visivel());
    EXPECT_EQ(m->GetStatus()->PosPrimario(), 100);
    // cancel at half: no further line
    m->Lidas.clear();
    TfrStatusProcesso::SetObservador([](const TfrStatusProcesso& s) {
        if (s.PosPrimario() == 50) const_cast<TfrStatusProcesso&>(s).Cancela();
    });
    m->Execute();
    TfrStatusProcesso::SetObservador(nullptr);
    EXPECT_EQ(m->Lidas, (std::vector<std::string>{"a", "b"}));
    std::filesystem::remove(p);
    // nothing offered: the write has nothing to do
    EXPECT_EQ(m->GravaImportacao(), "");
    EXPECT_EQ(CarregaFormParamsObjListaDAO("TfrNaoRegistrado", nullptr, {}, {}, nullptr, nullptr), nullptr);
}

TEST_F(ImportacaoPadraoTest, LayoutDescription) {
    std::unique_ptr<TImportacaoLinhas> m(TDAOFactory::Create<TImportacaoLinhas>(nullptr));
    TClientDataSet* r = m->GetRegistrosLayout();
    ASSERT_EQ(r->RecordCount(), 1);
    r->First();
    EXPECT_EQ(r->FieldByName("bdregistro").AsCurrency(), Currency(0));
    EXPECT_EQ(r->FieldByName("Descricao").AsString(), "Registros");
    TClientDataSet* l = m->GetLayout();
    m->AddCampoLayout(Currency(0), "Código", "Código do colaborador", "");
    m->AddCampoLayout(Currency(0), "Nome", "Nome", "até 70 caracteres");
    ASSERT_EQ(l->RecordCount(), 2);
    l->First();
    EXPECT_EQ(l->FieldByName("bdCampo").AsString(), "Código");
    EXPECT_EQ(l->FieldByName("bdChave").AsInteger(), 1);
    EXPECT_EQ(l->FieldByName("bdObservacao").Size(), 10000);
}

// A node and its extended child: the child's key comes from the sub-select its manual column
// holds, resolved after the node's row is written; a failing row undoes the whole write.
TEST_F(ImportacaoPadraoTest, ConfirmedWriteResolvesManualKeysAndIsAllOrNothing) {
    std::unique_ptr<TImportacaoLinhas> m(TDAOFactory::Create<TImportacaoLinhas>(nullptr));
    std::unique_ptr<TDAOFactory> pai(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEVConsulta", "tbT", "KRH_EMP_TCOLCON", dtFireBird, tpTable));
    std::unique_ptr<TDAOFactory> filho(
        TDAOFactory::Create<TDAOFactory>(nullptr, "dmQEVConsulta", "tbF", "KRH_EMP_TCOL_DOC", dtFireBird, tpTable));
    TImportacaoLinhas::PreparaDAOImportacao(pai.get(), "Contratos", true, false, "");
    TImportacaoLinhas::PreparaDAOImportacao(filho.get(), "", false, true, "BDCODCOL");
    pai->CommandText("select first 0 * from KRH_EMP_TCOLCON", 0);
    AddAggregateDAO(pai.get(), filho.get());
    pai->Append();
    pai->FN("BDCODEMP").SetAsInteger(7);
    pai->FN("BDCODCOL").SetAsInteger(77);
    pai->FN("BDCPFCOL").SetAsString("999.888.777-66");
    pai->Post();
    filho->Append();
    filho->FN("BDCODEMP").SetAsInteger(7);
    filho->FN("BDCODCOL").SetAsInteger(0);
    filho->FN("BDAUTOBDCODCOL").SetAsString(
        "(select max(bdcodcol) from krh_emp_tcolcon where bdcodemp = 7 and bdcpfcol = '999.888.777-66')");
    filho->Post();
    m->FListaDAO = {pai.get()};
    // a second child row that the database refuses (no company): nothing of the write stays
    filho->Append();
    filho->FN("BDCODCOL").SetAsInteger(5);
    filho->Post();
    const std::string erro = m->GravaImportacao();
    EXPECT_EQ(erro.rfind("Nó Contratos, registro 2: ", 0), 0u) << erro;
    EXPECT_EQ(TSQLMGRDoPool()->Connection().QueryValue("select count(*) from KRH_EMP_TCOLCON where BDCODEMP = 7").AsInteger(), 0);
    filho->Last();
    filho->Delete();
    EXPECT_EQ(m->GravaImportacao(), "");
    EXPECT_EQ(TSQLMGRDoPool()->Connection().QueryValue("select BDCODCOL from KRH_EMP_TCOL_DOC where BDCODEMP = 7").AsInteger(),
              77);
    RemoveAggregatesDAO(pai.get());
    EXPECT_TRUE(GetAggregatesDAO(pai.get()).empty());
}
