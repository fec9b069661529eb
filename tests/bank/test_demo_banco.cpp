// The demonstration's bank step: the company's account at Itaú, its employees' accounts and the
// month's stored payroll, written once; the company's CNAB 240 payslip file read back by the
// strict reader of the bank's layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "host/uDemo.h"
#include "support/CapturaSaida.h"
#include "support/LayoutReader.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

int ContaDemoBanco(const std::string& prSql) {
    TSQLMGRDoPool q;
    q->CommandText(prSql, 0);
    return q->FieldByName("N").AsInteger();
}

void RodaDemoBanco() {
    std::string erros;
    CapturaSaida([&](std::FILE* out) {
        erros = CapturaSaida([&](std::FILE* err) { EXPECT_EQ(ExecutaDemo(out, err, true), 0); });
    });
    EXPECT_EQ(erros, "");
}

}  // namespace

class DemoBancoTest : public DbTest {
protected:
    void SetUp() override { WP_REFERENCIA = 202403; }
    void TearDown() override { WP_REFERENCIA = 0; }
};

TEST_F(DemoBancoTest, ArquivoCNAB240DaDemonstracao) {
    RodaDemoBanco();
    const int folhas = ContaDemoBanco("select count(*) N from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDREFFN = 202403");
    const int verbas = ContaDemoBanco("select count(*) N from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDREFFN = 202403");
    EXPECT_GT(folhas, 0);
    EXPECT_GT(verbas, folhas);
    RodaDemoBanco();   // only what is missing: nothing the second time
    EXPECT_EQ(ContaDemoBanco("select count(*) N from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDREFFN = 202403"), verbas);
    EXPECT_EQ(ContaDemoBanco("select count(*) N from TEMPRESAS_CTACORRENTE where BDCODEMP = 1"), 1);
    EXPECT_EQ(ContaDemoBanco("select count(*) N from TBANCOS where BDCODFEBRABAN = 341"), 1);

    const std::string pasta = PastaBanco("demo");
    auto e = NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(pasta);
    e->FSegmentoBSelecionado = true;
    ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
    const std::string conteudo = LeArquivoBytes(e->CaminhoSalvo());
    // A and B of each employee with a net to pay (the contributor has none)
    EXPECT_EQ(e->CountDetalheArquivo(), 2 * (folhas - 1));
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    if (yml.empty()) GTEST_SKIP() << "sem os layouts de shared/validators";
    EXPECT_EQ(LayoutReader(yml).VerificaArquivoCNAB240(conteudo), std::vector<std::string>{});
}
