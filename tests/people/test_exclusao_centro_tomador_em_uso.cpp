// A cost centre or service taker that employees are allocated to stays: deleting it through the
// manager its screen uses is refused with a message that names the first
// allocations (company, employee and month), and nothing is deleted, so the months stored split
// by that taker still name it. A centre or taker nobody is allocated to is deleted.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uCentros_TPCCMGR.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "people/uCusTomDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"

using namespace ondrel;
using ondrel::test::DbTest;

namespace {

std::string Grava(TDAOFactory& prMgr) {
    try {
        prMgr.Commit();
    } catch (const EFBError& e) {
        return e.Message;
    }
    return "";
}

std::string Chave(int prCentro, int prTpcc) {
    return " where BDCODCENTRO = " + IntToStr(prCentro) + " and BDCODTPCC = " + IntToStr(prTpcc);
}

// Deletes the centre through the cost-centre manager, or its taker data through the taker
// manager, as their screens do: opens the row, deletes it and saves.
std::string ExcluiCentro(int prCentro, int prTpcc) {
    std::unique_ptr<TCentros_TPCCMGR> mgr(TCentros_TPCCMGR::CreateMgr(nullptr, true));
    mgr->CommandText("select * from CENTROS_TPCC" + Chave(prCentro, prTpcc), 0);
    EXPECT_FALSE(mgr->IsEmpty());
    mgr->Delete();
    return Grava(*mgr);
}

std::string ExcluiTomador(int prCentro, int prTpcc) {
    std::unique_ptr<TCusTomMGR> mgr(TCusTomMGR::CreateMgr(nullptr, true));
    mgr->CommandText("select * from KRH_BASE_TCUSTOM" + Chave(prCentro, prTpcc), 0);
    EXPECT_FALSE(mgr->IsEmpty());
    mgr->Delete();
    return Grava(*mgr);
}

int Linhas(const std::string& prTabela, int prCentro, int prTpcc) {
    TSQLMGRDoPool q;
    q->CommandText("select count(*) N from " + prTabela + Chave(prCentro, prTpcc), 0);
    return q->FN("N").AsInteger();
}

std::string Alocacao(int prCol, int prOrdem, const std::string& prCentro, const std::string& prTpcc,
                     const std::string& prData) {
    return "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA, BDTIPO, "
           "BDQTDTEMPO) values (1, " + IntToStr(prCol) + ", " + IntToStr(prOrdem) + ", " + prCentro + ", " + prTpcc +
           ", '" + prData + "', 2, 100)";
}

}  // namespace

class ExclusaoCentroTomadorTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Plan 1: 10 a plain centre, 20 a taker, 30 a taker nobody works for; plan 2: 20, another
        // centre under the same code. Employee 2 works for taker 20 from 04/2024 (his April
        // stored split by taker) and for the company itself from 06/2024; employees 3 to 6 (two
        // entries of employee 3 in one month) and employee 1 of company 2 work in centre 10.
        test::Script({
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values (1, 10, '1.01', "
            "'Oficina', 0)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values (1, 20, '1.02', "
            "'Obra Centro', 1)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values (1, 30, '1.03', "
            "'Loja', 1)",
            "insert into CENTROS_TPCC (BDCODCENTRO, BDCODTPCC, BDCTALON, BDNOMCTA, BDTIPO) values (2, 20, '2.01', "
            "'Porto', 1)",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM) values (1, 20, "
            "'Construtora Alfa', '12.345.678/0001-90')",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (1, 30, 'Loja Beta')",
            "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM) values (2, 20, 'Porto Gama')",
            Alocacao(2, 1, "1", "20", "04/01/2024"),
            Alocacao(2, 2, "null", "null", "06/01/2024"),
            "insert into KRHF_EMP_TFOLHATOMADOR (BDCODEMP, BDCODCOL, BDREFTOMADOR, BDORDEM) values (1, 2, 202404, 1)",
            Alocacao(5, 1, "1", "10", "02/01/2024"),
            Alocacao(3, 1, "1", "10", "03/01/2024"),
            Alocacao(3, 2, "1", "10", "03/15/2024"),
            Alocacao(4, 1, "1", "10", "01/10/2024"),
            Alocacao(6, 1, "1", "10", "05/01/2024"),
            "insert into KRHF_EMP_TPREPFN (BDCODEMP, BDCODCOL, BDORDEM, BDCODCENTRO, BDCODTPCC, BDDATAENTRADA) values "
            "(2, 1, 1, 1, 10, '12/01/2023')",
        });
    }
};

// Deleting the taker of employee 2's split April, or its cost centre, is refused naming the
// allocation; both stay, and the split month still finds its taker.
TEST_F(ExclusaoCentroTomadorTest, TheTakerAndTheCentreOfAnAllocationStay) {
    const std::string alocacao = ": está em alocações de colaboradores (empresa 1, colaborador 2, 04/2024).";
    std::string erro = ExcluiTomador(1, 20);
    EXPECT_NE(erro.find("O tomador de serviço 20 - Construtora Alfa do plano 1 não pode ser excluído" + alocacao +
                        " Para deixar de usá-lo, marque-o como inativo."),
              std::string::npos)
        << erro;
    erro = ExcluiCentro(1, 20);
    EXPECT_NE(erro.find("O centro de custo 20 - Obra Centro do plano 1 não pode ser excluído" + alocacao),
              std::string::npos)
        << erro;

    EXPECT_EQ(Linhas("CENTROS_TPCC", 1, 20), 1);
    EXPECT_EQ(Linhas("KRH_BASE_TCUSTOM", 1, 20), 1);
    TSQLMGRDoPool q;
    q->CommandText("select T.BDNOMETOM from KRHF_EMP_TFOLHATOMADOR F join KRHF_EMP_TPREPFN P on (P.BDCODEMP = "
                   "F.BDCODEMP and P.BDCODCOL = F.BDCODCOL and P.BDORDEM = F.BDORDEM) join "
                   "KRHF_SP_TOMADOR(P.BDCODTPCC, P.BDCODCENTRO) T on (1 = 1) where F.BDCODEMP = 1 and F.BDCODCOL = 2 "
                   "and F.BDREFTOMADOR = 202404",
                   0);
    EXPECT_EQ(q->FN("BDNOMETOM").AsString(), "Construtora Alfa");
}

// The first three allocations by company, employee and month, two entries of one month once, and
// "e outros" for the rest.
TEST_F(ExclusaoCentroTomadorTest, TheMessageNamesTheFirstAllocations) {
    const std::string erro = ExcluiCentro(1, 10);
    EXPECT_NE(erro.find("O centro de custo 10 - Oficina do plano 1 não pode ser excluído: está em alocações de "
                        "colaboradores (empresa 1, colaborador 3, 03/2024; empresa 1, colaborador 4, 01/2024; empresa "
                        "1, colaborador 5, 02/2024; e outros)."),
              std::string::npos)
        << erro;
    EXPECT_EQ(Linhas("CENTROS_TPCC", 1, 10), 1);
}

// Nobody works for taker 30, nor for centre 20 of plan 2 (the same code as the used one of plan
// 1): they are deleted, the taker data first, then the centre.
TEST_F(ExclusaoCentroTomadorTest, ACentreOrTakerNobodyIsAllocatedToIsDeleted) {
    for (const auto& [centro, tpcc] : std::vector<std::pair<int, int>>{{1, 30}, {2, 20}}) {
        SCOPED_TRACE(IntToStr(centro) + "." + IntToStr(tpcc));
        EXPECT_EQ(ExcluiTomador(centro, tpcc), "");
        EXPECT_EQ(ExcluiCentro(centro, tpcc), "");
        EXPECT_EQ(Linhas("KRH_BASE_TCUSTOM", centro, tpcc), 0);
        EXPECT_EQ(Linhas("CENTROS_TPCC", centro, tpcc), 0);
    }
}
