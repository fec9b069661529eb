// Several contracts of one person: the competence's rows read once with their lotação (service
// taker, company, head office), the sums over the contracts before the asked one (stop rule,
// registrations, lotação, exact amounts, sequences 9 and 12 in contract order), sequences,
// refresh and removal, and the CPF kept as text in the statement.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "calc/uClasseMultiplosContratos.h"
#include "framework/uObjectDAO.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

const char* const kMCCpf = "123.456.789-00";

std::string MCLinha(int seq, int emp, int ter, int contrato, int refInss, int refIrrf, const char* baseInss,
                    const char* inss, const char* baseIr, const char* ir, const char* pensao) {
    return "insert into KRHF_EMP_MV_AUT_CALC (BDCPF, BDSEQUENCIAL, BDCODEMP, BDCODTER, BDCODCONTRATO, BDREFAPUINSS, "
           "BDREFAPUIRRF, BDBASEINSS, BDVALORINSS, BDBASEBRUTAIR, BDVALORIR, BDPENSAO, BDDATAPAGAMENTO) values ('" +
           std::string(kMCCpf) + "', " + std::to_string(seq) + ", " + std::to_string(emp) + ", " +
           std::to_string(ter) + ", " + std::to_string(contrato) + ", " + std::to_string(refInss) + ", " +
           std::to_string(refIrrf) + ", " + baseInss + ", " + inss + ", " + baseIr + ", " + ir + ", " + pensao +
           ", '03/28/2024')";
}

Currency C(const char* v) { return StrToCurr(v); }

}  // namespace

class MultiplosContratosTest : public DbTest {
protected:
    void SetUp() override {
        test::Script({
            "delete from KRHF_EMP_MV_AUT_CALC", "delete from KRH_BASE_TSERVTERC", "delete from KRH_BASE_TCUSTOM",
            "delete from CENTROS_TPCC", "delete from TEMPRESAS_REF", "delete from TEMPRESAS",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODLOTACAO) values (1, 'Matriz', 'L1')",
            "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCODMATRIZ) values (2, 'Filial', 1)",
            // Contract 1 of worker 10 is rendered to a service taker with a lotação of its own.
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDNOMCTA, BDTIPO) values (1, 5, 'Obra', 1)",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCODLOT, BDCODLOTACAO) values "
            "(1, 5, 'Tomador', 1, 'TOM')",
            "insert into KRH_BASE_TSERVTERC (BDCODEMP, BDCODTER, BDCODSERV, BDCODCENTRO, BDCODTPCC) values (1, 10, 1, 1, 5)",
            MCLinha(9, 1, 10, 1, 202403, 202403, "1000.10", "110.01", "1000.10", "15.05", "50"),
            MCLinha(12, 1, 10, 2, 202403, 202403, "2000.20", "220.02", "2000.20", "30.10", "0"),
            MCLinha(13, 1, 20, 5, 202403, 202403, "500", "55", "500", "5", "10"),
            MCLinha(14, 1, 10, 3, 202403, 202403, "3000.30", "330.03", "3000.30", "45.15", "0"),
            MCLinha(15, 2, 10, 1, 202403, 202403, "700", "77", "700", "7", "0"),
            // INSS assessed in April, IRRF in March.
            MCLinha(16, 1, 10, 4, 202404, 202403, "400", "44", "400", "4", "0"),
            // Another competence, not loaded: only the last stored sequence reads it.
            MCLinha(30, 1, 10, 9, 202406, 202406, "1", "1", "1", "1", "0"),
        });
    }
    // The controller on worker 10's March competences.
    std::unique_ptr<TControleMultiplosContratos> Controle() {
        auto mc = std::make_unique<TControleMultiplosContratos>(nullptr);
        mc->CarregaApuracaoINSS(kMCCpf, 202403, 10);
        mc->CarregaApuracaoIRRF(kMCCpf, 202403, 10);
        return mc;
    }
};

TEST_F(MultiplosContratosTest, SumsOverTheContractsBeforeTheAskedOne) {
    auto mc = Controle();
    TControleMultiplosContratos& m = *mc;
    struct Caso {
        const char* Nome;
        std::function<Currency()> Soma;
        const char* Esperado;
    } casos[] = {
        // Contract 3 (sequence 14): 9, 12 (and 13 of the other registration) come before it; 12
        // after 9 because the keys are zero-filled.
        {"INSS base, same registration", [&] { return m.getBaseMultiplosVinculosINSS(1, 10, 3, "*", true); }, "3000.30"},
        {"INSS base, other registrations", [&] { return m.getBaseMultiplosVinculosINSS(1, 10, 3, "*", false); }, "500"},
        {"INSS base, lotação L1", [&] { return m.getBaseMultiplosVinculosINSS(1, 10, 3, "L1", true); }, "2000.20"},
        {"INSS base, the taker's lotação", [&] { return m.getBaseMultiplosVinculosINSS(1, 10, 3, "TOM", true); }, "1000.10"},
        // Contract 1 is of another lotação: its row never stops the walk.
        {"INSS base, row of another lotação", [&] { return m.getBaseMultiplosVinculosINSS(1, 10, 1, "L1", true); }, "5000.50"},
        // A branch without a lotação of its own takes its head office's.
        {"INSS base, branch", [&] { return m.getBaseMultiplosVinculosINSS(2, 10, 99, "L1", true); }, "700"},
        {"INSS, same registration", [&] { return m.getValorMultiplosVinculosINSS(1, 10, 3, true); }, "330.03"},
        {"INSS, other registrations", [&] { return m.getValorMultiplosVinculosINSS(1, 10, 3, false); }, "55"},
        {"INSS before, same registration", [&] { return m.getValorINSSAnterioresAutonomos(1, 10, 3, true, false); }, "330.03"},
        {"INSS before, every registration", [&] { return m.getValorINSSAnterioresAutonomos(1, 10, 3, false, false); }, "385.03"},
        // No row yet: every row of the competence; by the IRRF competence the April INSS row counts too.
        {"INSS before, new contract", [&] { return m.getValorINSSAnterioresAutonomos(1, 10, 99, true, false); }, "660.06"},
        {"INSS before, by IRRF competence", [&] { return m.getValorINSSAnterioresAutonomos(1, 10, 99, true, true); }, "704.06"},
        {"IRRF base, gross", [&] { return m.getBaseMultiplosVinculosIRRF(1, 10, 3, true, false); }, "3000.30"},
        {"IRRF base, net", [&] { return m.getBaseMultiplosVinculosIRRF(1, 10, 3, true, true); }, "2620.27"},
        {"IRRF base, other registrations", [&] { return m.getBaseMultiplosVinculosIRRF(1, 10, 3, false, false); }, "500"},
        {"IRRF deductions", [&] { return m.getDeducoesVinculosIRRF(1, 10, 3, true); }, "380.03"},
        {"IRRF withheld", [&] { return m.getValorMultiplosVinculosIRRF(1, 10, 3, true); }, "45.15"},
        {"second contract: net base", [&] { return m.getBaseIRRFAnterior(1, 10, 2, false); }, "840.09"},
        {"second contract: foreign non-resident", [&] { return m.getBaseIRRFAnterior(1, 10, 2, true); }, "1000.10"},
        {"first contract", [&] { return m.getBaseIRRFAnterior(1, 10, 1, false); }, "0"},
        {"earlier gross bases", [&] { return m.getBaseIRRFAnterior_SemDesconto(1, 10, 3); }, "3000.30"},
        {"earlier IRRF", [&] { return m.getValorIRRFAnterior(1, 10, 3); }, "45.15"},
        {"new contract: every row", [&] { return m.getBaseIRRFAnterior_SemDesconto(1, 10, 99); }, "6400.60"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        EXPECT_EQ(c.Soma(), C(c.Esperado));
    }
    // Added onto the caller's values: every registration of the company.
    Currency base(100), valor(10);
    m.CarregaMultiplosContratosINSS(1, 10, 3, base, valor);
    EXPECT_EQ(base, C("3600.30"));
    EXPECT_EQ(valor, C("395.03"));

    EXPECT_TRUE(m.fExisteCalculoIRRF(kMCCpf, 0, 0, 0, 202403));
    EXPECT_FALSE(m.fExisteCalculoIRRF(kMCCpf, 1, 10, 3, 202406));
    TControleRegistrosMultiplosContratos* mat = m.GetObjCPF_Matriz(kMCCpf, 1);
    EXPECT_EQ(mat->wMatriz, 1);
    EXPECT_EQ(m.GetObjCPF_Matriz(kMCCpf, 1), mat);
    EXPECT_NE(m.getObjCPF(kMCCpf), mat);
}

TEST_F(MultiplosContratosTest, CompetenceReadOnceWithTheCPFAsText) {
    std::vector<std::string> textos;
    SetObservadorSQL([&](const std::string& t) { textos.push_back(t); });
    auto mc = Controle();
    mc->CarregaApuracaoINSS(kMCCpf, 202403, 10);
    const size_t lidos = textos.size();
    // A CPF without digits reads nothing; one carrying a quote stays a text.
    TControleRegistrosMultiplosContratos* semDigitos = mc->getObjCPF("...-");
    semDigitos->CarregaCompetencia(202403);
    TControleRegistrosMultiplosContratos* aspas = mc->getObjCPF("1' or 'a'='a");
    aspas->CarregaCompetencia(202403);
    SetObservadorSQL(nullptr);

    ASSERT_EQ(lidos, 1u);   // the competence is read once for both assessments
    EXPECT_EQ(textos[0],
              "select MC.*, case when (TPCC.BDCODLOT > 0 and coalesce(TPCC.BDCODLOTACAO, '') <> '') then "
              "TPCC.BDCODLOTACAO when (coalesce(EMPLOT.BDCODLOTACAO, null) is not null and "
              "coalesce(EMPLOT.BDCODLOTACAO, '') <> '') then EMPLOT.BDCODLOTACAO else MAT.BDCODLOTACAO end "
              "BDCODLOTACAO from KRHF_EMP_MV_AUT_CALC MC left outer join KRH_BASE_TSERVTERC SERV on (SERV.BDCODSERV = "
              "MC.BDCODCONTRATO and SERV.BDCODEMP = MC.BDCODEMP and SERV.BDCODTER = MC.BDCODTER) left outer join "
              "KRHF_SP_TOMADOR(SERV.BDCODTPCC, SERV.BDCODCENTRO) TPCC on (TPCC.BDCODCENCUS = SERV.BDCODTPCC and "
              "TPCC.BDCODCENTRO = SERV.BDCODCENTRO) left outer join TEMPRESAS EMPLOT on (MC.BDCODEMP = "
              "EMPLOT.BDCODEMP)  left outer join TEMPRESAS MAT on MAT.BDCODEMP = coalesce(EMPLOT.BDCODMATRIZ, "
              "EMPLOT.BDCODEMP) where MC.BDCPF = '123.456.789-00' and (MC.BDREFAPUINSS = 202403 or "
              "MC.BDREFAPUIRRF = 202403) order by MC.BDCPF, MC.BDSEQUENCIAL");
    ASSERT_EQ(textos.size(), 3u);
    EXPECT_EQ(textos[1].rfind("select  first 0 MC.*, ", 0), 0u);
    EXPECT_NE(textos[2].find("where MC.BDCPF = '1'' or ''a''=''a' and"), std::string::npos);
    EXPECT_EQ(semDigitos->wListaRegistros->Count(), 0);
    EXPECT_EQ(aspas->wListaRegistros->Count(), 0);
    // The rows of both competences of March, each once, under their three keys.
    TControleRegistrosMultiplosContratos* r = mc->getObjCPF(kMCCpf);
    EXPECT_EQ(r->wListaRegistros->Count(), 6);
    EXPECT_EQ((*r->wListaOrdenadaINSS)[0], "202403.0000000009");
    EXPECT_EQ((*r->wListaOrdenadaINSS)[1], "202403.0000000012");
    EXPECT_EQ((*r->wListaOrdenadaIRRF)[5], "202403.0000000016");
    // ClearListas forgets the competences too: the next load reads them again.
    r->ClearListas();
    EXPECT_EQ(r->wListaReferenciasCarregadas->Count(), 0);
    r->CarregaCompetencia(202403);
    EXPECT_EQ(r->wListaRegistros->Count(), 6);
}

TEST_F(MultiplosContratosTest, Sequences) {
    auto mc = Controle();
    EXPECT_EQ(mc->getSequencial(1, 10, 2, true), 12);
    EXPECT_EQ(mc->getSequencial(1, 10, 77, false), 0);
    // The next one is above the last stored for the CPF, in any competence.
    EXPECT_EQ(mc->getSequencial(1, 10, 77, true), 31);
    EXPECT_EQ(mc->wUltimoSequencialGravado, 30);
    // Read once per CPF.
    test::Script({MCLinha(40, 1, 10, 8, 202407, 202407, "1", "1", "1", "1", "0")});
    EXPECT_EQ(mc->getUltimoSequencial(), 30);
    // A person's first contract.
    mc->CarregaApuracaoINSS("111.222.333-44", 202403, 50);
    EXPECT_EQ(mc->getSequencial(1, 50, 1, true), 1);
    EXPECT_EQ(mc->getBaseMultiplosVinculosINSS(1, 50, 1, "*", true), Currency());
}

TEST_F(MultiplosContratosTest, RefreshAndRemoval) {
    auto mc = Controle();
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // A contract stored after the load joins the sums.
    test::Script({MCLinha(17, 1, 10, 6, 202403, 202403, "100", "10", "100", "1", "0")});
    q->CommandText("select * from KRHF_EMP_MV_AUT_CALC where BDSEQUENCIAL = 17", 0);
    mc->AtualizaRegistroMemoria(q.get());
    EXPECT_EQ(mc->getBaseIRRFAnterior_SemDesconto(1, 10, 99), C("6500.60"));
    EXPECT_EQ(mc->getSequencial(1, 10, 6, true), 17);
    // A contract calculated again: its amounts and competences are refreshed where it stands.
    test::Script({"update KRHF_EMP_MV_AUT_CALC set BDBASEBRUTAIR = 2500.20, BDREFAPUINSS = 202405 where BDSEQUENCIAL = 12"});
    q->CommandText("select * from KRHF_EMP_MV_AUT_CALC where BDSEQUENCIAL = 12", 0);
    mc->AtualizaRegistroMemoria(q.get());
    EXPECT_EQ(mc->getBaseIRRFAnterior_SemDesconto(1, 10, 3), C("3500.30"));
    EXPECT_EQ(mc->getValorMultiplosVinculosINSS(1, 10, 3, true), C("110.01"));
    // Removed, even after its competence changed: counted in no sum, INSS or IRRF.
    mc->RemoveRegistroMemoria(1, 10, 2);
    mc->RemoveRegistroMemoria(1, 10, 1);
    EXPECT_EQ(mc->getBaseIRRFAnterior_SemDesconto(1, 10, 3), Currency());
    EXPECT_EQ(mc->getValorMultiplosVinculosINSS(1, 10, 3, true), Currency());
    // Sequence 12 is now assessed in May: of March's INSS rows 14 and 17 stay.
    EXPECT_EQ(mc->getBaseMultiplosVinculosINSS(1, 10, 99, "*", true), C("3100.30"));
    TControleRegistrosMultiplosContratos* r = mc->getObjCPF(kMCCpf);
    EXPECT_EQ(r->wListaRegistros->Count(), 5);
    EXPECT_EQ(r->wListaOrdenadaINSS->Count(), 5);
    EXPECT_EQ(r->wListaOrdenadaIRRF->Count(), 5);
}
