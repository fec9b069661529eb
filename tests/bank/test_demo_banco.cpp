// The demonstration's bank step: the company's account at Itaú, its employees' accounts, the
// month's stored payroll, a vacation and a termination, written once; the company's CNAB 240
// payslip files of the payroll, the vacation and the termination read back by the strict reader of
// the bank's layout.
#include <gtest/gtest.h>

#include "bank/BancoRun.h"
#include "bank/payslip/uExportacaoCNAB240ItauHolerite.h"
#include "framework/uObjectDAO.h"
#include "host/uDemo.h"
#include "support/CapturaSaida.h"
#include "support/LayoutReader.h"
#include "support/Pulos.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

int ContaDemoBanco(const std::string& prSql) {
    TSQLMGRDoPool q;
    q->CommandText(prSql, 0);
    return q->FieldByName("N").AsInteger();
}

// What the demonstration printed.
std::string RodaDemoBanco() {
    std::string erros;
    const std::string saida = CapturaSaida([&](std::FILE* out) {
        erros = CapturaSaida([&](std::FILE* err) { EXPECT_EQ(ExecutaDemo(out, err, true), 0); });
    });
    EXPECT_EQ(erros, "");
    return saida;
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
    const int ferias = ContaDemoBanco("select count(*) N from KRHF_EMP_TVERBAFE where BDCODEMP = 1");
    EXPECT_EQ(ContaDemoBanco("select count(*) N from KRH_EMP_TFERIAS where BDCODEMP = 1 and BDDATAPAGFE between "
                             "'2024-03-01' and '2024-03-31'"), 1);
    EXPECT_GE(ferias, 3);   // the vacation, its third and the INSS at least
    EXPECT_EQ(ContaDemoBanco("select count(*) N from KRH_EMP_TRESCISAO where BDCODEMP = 1 and BDREFRESCISAO = 202403"), 1);
    RodaDemoBanco();   // only what is missing: nothing the second time
    EXPECT_EQ(ContaDemoBanco("select count(*) N from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDREFFN = 202403"), verbas);
    EXPECT_EQ(ContaDemoBanco("select count(*) N from KRHF_EMP_TVERBAFE where BDCODEMP = 1"), ferias);
    EXPECT_EQ(ContaDemoBanco("select count(*) N from KRH_EMP_TRESCISAO where BDCODEMP = 1"), 1);
    EXPECT_EQ(ContaDemoBanco("select count(*) N from TEMPRESAS_CTACORRENTE where BDCODEMP = 1"), 1);
    EXPECT_EQ(ContaDemoBanco("select count(*) N from TBANCOS where BDCODFEBRABAN = 341"), 1);

    const std::string pasta = PastaBanco("demo");
    const std::string yml = CaminhoValidador("cnab/itau_sispag_cnab240_pagamentos.yml");
    // The payroll pays everyone with a net (the contributor his pro-labore) but the terminated
    // one; the vacation and the termination one each.
    const struct {
        int Tipo;
        int Detalhes;
    } casos[] = {{1, 2 * (folhas - 1)}, {2, 2}, {9, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tipo);
        auto e = NovoExportadorBanco<TExportacaoCNAB240ItauHolerite>(pasta);
        e->FTipoCalculo = c.Tipo;
        e->FSegmentoBSelecionado = true;
        ASSERT_TRUE(e->Exporta()) << e->MensagemFinal();
        EXPECT_EQ(e->CountDetalheArquivo(), c.Detalhes);   // segments A and B
        if (yml.empty()) continue;
        EXPECT_EQ(LayoutReader(yml).VerificaArquivoCNAB240(LeArquivoBytes(e->CaminhoSalvo())),
                  std::vector<std::string>{});
    }
    if (yml.empty()) GTEST_SKIP() << ondrel::test::kSemValidadores;
}

// An employee whose pay item failed has no net pay to store or pay: his payroll is not written,
// the others' are, and the step names him with the failed pay items.
TEST_F(DemoBancoTest, APayrollWithAFailedPayItemIsNotStoredAndIsNamed) {
    RodaDemoBanco();
    const std::string folha = "select count(*) N from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDREFFN = 202403";
    const int folhas = ContaDemoBanco(folha);
    ASSERT_EQ(TDAOFactory::Executa_Script(
                  {"delete from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDCODCOL = 1 and BDREFFN = 202403",
                   "delete from KRHF_EMP_TFOLHANORMAL where BDCODEMP = 1 and BDCODCOL = 1 and BDREFFN = 202403",
                   "insert into KRHF_EMP_TVSCOL (BDCODEMP, BDCODCOL, BDCODVER, BDANOINIVSCOL, BDMESINIVSCOL, "
                   "BDDIAINIVSCOL, BDFORMULAREFCOL, BDFORMULAVALCOL) values (1, 1, 9001, 2024, 1, 1, '30', "
                   "'nomequeninguemresponde * 2')"}),
              "");
    const std::string saida = RodaDemoBanco();
    EXPECT_EQ(ContaDemoBanco(folha), folhas - 1);
    EXPECT_EQ(ContaDemoBanco("select count(*) N from KRHF_EMP_TVERBAFN where BDCODEMP = 1 and BDCODCOL = 1 and "
                             "BDREFFN = 202403"),
              0);
    EXPECT_NE(saida.find("\nFolha de 03/2024 de 1 - Ana Paula Souza não gravada: as fórmulas das verbas 9001, 9003, "
                         "9010, 9011 e 9012 falharam.\n"),
              std::string::npos)
        << saida;
}
