// One employee with two calculation rows in a run (two vacation receipts of one month): each row
// gets its own receipt or block, so every header and trailer describes exactly the lines under it.
// The readers give one row per employee for the kinds they select, so the run's calculation
// reader gets a copy of the employee's row right after it.
#include <gtest/gtest.h>

#include <functional>

#include "bank/BancoRun.h"
#include "bank/leitor/LeituraEstrita.h"
#include "bank/payslip/uExportacaoBancoBanrisulHolerite.h"
#include "bank/payslip/uExportacaoBancoCecredHolerite.h"
#include "bank/payslip/uExportacaoBancoMentore.h"
#include "bank/payslip/uExportacaoBancoSantanderHolerite.h"
#include "bank/payslip/uExportacaoBradescoHolerite.h"
#include "bank/uDaoBanco.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// The writer with the calculation row of employee prCol doubled.
template <class T>
class TComDuasLinhas : public T {
public:
    int Col = 2;

protected:
    void CarregarDados() override {
        T::CarregarDados();
        TClientDataSet* ds = this->FDaoCalculos->GetInstanceFactory();
        std::vector<Variant> valores;
        for (ds->First(); !ds->Eof(); ds->Next())
            if (ds->FieldByName("BDCODCOL").AsInteger() == Col) {
                for (int i = 0; i < ds->FieldCount(); ++i) valores.push_back(ds->Fields(i).AsVariant());
                break;
            }
        ASSERT_FALSE(valores.empty());
        ds->Append();
        for (int i = 0; i < ds->FieldCount(); ++i) ds->Fields(i).SetAsVariant(valores[size_t(i)]);
        ds->Post();
        ds->SetIndexFieldNames("BDCODEMP;BDCODTER;BDCODCOL");
        ds->First();
    }
};

template <class T>
std::string ArquivoComDuasLinhas(const std::string& prPasta, const std::function<void(T&)>& prAjusta = {}) {
    auto e = NovoExportadorBanco<TComDuasLinhas<T>>(prPasta);
    e->FOutrosBancos = true;
    e->FCalculosZerados = true;
    e->FColaboradores = {1, 2, 7};
    if (prAjusta) prAjusta(*e);
    EXPECT_TRUE(e->Exporta()) << e->MensagemFinal();
    return LeArquivoBytes(e->CaminhoSalvo());
}

}  // namespace

class DuasLinhasCalculoTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        ScriptBanco(DadosBanco());
    }
    std::string Pasta = PastaBanco("duas_linhas");
};

TEST_F(DuasLinhasCalculoTest, CadaLinhaDeCalculoTemSeuBloco) {
    struct Caso {
        const char* Layout;
        const char* Cabecalho;   // the record that opens a block
        std::function<std::string()> Arquivo;
    };
    const std::vector<Caso> casos = {
        {"bradesco_holerite.yml", "header_comprovante", [&] { return ArquivoComDuasLinhas<TExportacaoBradescoHolerite>(Pasta); }},
        {"mentore_holerite.yml", "header_comprovante", [&] { return ArquivoComDuasLinhas<TExportacaoBancoMentore>(Pasta); }},
        {"cecred_holerite.yml", "header_empregado", [&] { return ArquivoComDuasLinhas<TExportacaoBancoCecredHolerite>(Pasta); }},
        {"santander_holerite.yml", "header_empregado",
         [&] { return ArquivoComDuasLinhas<TExportacaoBancoSantanderHolerite>(Pasta); }},
        {"banrisul_holerite.yml", "funcionario", [&] { return ArquivoComDuasLinhas<TExportacaoBancoBanrisulHolerite>(Pasta); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Layout);
        const std::string conteudo = c.Arquivo();
        LeitorArquivoFixo leitor(CaminhoLayoutBanco(c.Layout));
        // Every header's and trailer's counts and sums hold for the lines under it.
        EXPECT_EQ(leitor.Verifica(conteudo), std::vector<std::string>{});
        int blocos = 0;
        for (const std::string& l : LinhasBanco(conteudo)) blocos += leitor.Reconhece(l) == c.Cabecalho;
        EXPECT_EQ(blocos, 4);   // Ana, José twice, Fábio
    }
}
