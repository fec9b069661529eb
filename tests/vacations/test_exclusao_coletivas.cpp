// Undoing a collective vacation of 10/01/2025 (20 days) in company 3: the passes by the calculation
// filter's flags, the eSocial events raised for each row before its delete, the refusal without
// any filter, and a failure in the last pass leaving every row in place.
// Company 3: employee 1 present all month, 2 transferred out on 20/01, 3 on leave from 25/01,
// 4 terminated on 15/01, 5 on leave since December; besides, a vacation of employee 1 starting in
// February and one of company 4.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/uUtil_RH.h"
#include "vacations/FeriasTest.h"
#include "vacations/uEventosESocialMirto.h"
#include "vacations/uFeriasDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

std::string Coletiva(int emp, int col, const std::string& ini) {
    return "insert into KRH_EMP_TFERIAS_COLETIVAS (BDCODEMP, BDCODCOL, BDINIPERAQUISFE, BDCODFE, BDINIFER, BDQTDDIAS, "
           "BDFIMFER) values (" + IntToStr(emp) + ", " + IntToStr(col) + ", '2024-01-01', 1, '" + ini +
           "', 20, dateadd(19 day to date '" + ini + "'))";
}

class ExclusaoColetivasTest : public FeriasTest {
protected:
    void SetUp() override {
        FeriasTest::SetUp();
        FEventos.clear();
        FFalhaEm = 0;
        RegistraExecutorExclusaoESocial([this](const TevtExclusaoMirto& e, TTipoArquivoeSocial t) {
            if (e.GetCodigoColaborador() == FFalhaEm) throw std::runtime_error("eSocial recusou");
            FEventos.push_back("exclusao " + IntToStr(e.GetCodigoColaborador()) + " " + IntToStr(int(t)) + " " +
                               FormatDateTime("dd/mm/yyyy", e.FDataAfastamento));
        });
        RegistraExecutorAdmissaoESocial([this](const TevtAdmissaoMirto& e, bool prTerceiro) {
            FEventos.push_back(e.ClassName() + " " + IntToStr(e.GetCodigoColaborador()) +
                               (e.FIsAdmissaoDep && !prTerceiro && !e.FAltPosteriores ? "" : " ?"));
        });
        Script({"insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (1, 0)",
                "insert into KRH_BASE_TPREPRESC (BDCODPRES, BDTIPOMOV) values (9, 1)",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (3, 2, 9, "
                "'2025-01-20')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (3, 4, 1, "
                "'2025-01-15')",
                Situacao(3, 3, "01/25/2025", 6, "01/25/2025", ""), Situacao(3, 5, "12/01/2024", 6, "12/01/2024", ""),
                Coletiva(3, 1, "2025-01-10"), Coletiva(3, 2, "2025-01-10"), Coletiva(3, 3, "2025-01-10"),
                Coletiva(3, 4, "2025-01-10"), Coletiva(3, 5, "2025-01-10"), Coletiva(3, 1, "2025-02-01"),
                Coletiva(4, 1, "2025-01-10")});
    }
    void TearDown() override {
        RegistraExecutorExclusaoESocial(nullptr);
        RegistraExecutorAdmissaoESocial(nullptr);
        Script({"delete from KRH_BASE_TPREPRESC"});
        FeriasTest::TearDown();
    }
    // The collective vacations left, as "company/employee@start".
    static std::string Restantes() {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        q->CommandText("select list(BDCODEMP || '/' || BDCODCOL || '@' || BDINIFER) from (select * from "
                       "KRH_EMP_TFERIAS_COLETIVAS order by BDCODEMP, BDCODCOL, BDINIFER)",
                       0);
        return q->GetInstanceFactory()->Fields(0).AsString();
    }
    void Exclui(const TParCalculo& prFiltro, const std::string& prEmp = "bdcodemp = 3") {
        std::unique_ptr<TFeriasMGR> m(TFeriasMGR::CreateMgr(nullptr, true));
        m->ProcessoExclusao(prEmp, "", "10/01/2025", 20, prFiltro, "", "", "");
    }
    std::vector<std::string> FEventos;
    int FFalhaEm = 0;
};

}  // namespace

TEST_F(ExclusaoColetivasTest, PassesByTheFlagsWithTheEventsOfEachRow) {
    TParCalculo f;   // both termination flags 0, situations 0
    Exclui(f);
    // Pass 1 took 1 and 3, the transfer pass 2, the leave pass 5; the termination of 4 stays.
    EXPECT_EQ(Restantes(), "3/1@2025-02-01,3/4@2025-01-10,4/1@2025-01-10");
    EXPECT_EQ(FEventos, (std::vector<std::string>{
                            "exclusao 1 29 10/01/2025", "TevtAdmissaoMirto 1", "TevtTSVInicioMirto 1",
                            "exclusao 3 29 10/01/2025", "TevtAdmissaoMirto 3", "TevtTSVInicioMirto 3",
                            "exclusao 2 29 10/01/2025", "TevtAdmissaoMirto 2", "TevtTSVInicioMirto 2",
                            "exclusao 5 29 10/01/2025", "TevtAdmissaoMirto 5", "TevtTSVInicioMirto 5"}));
}

TEST_F(ExclusaoColetivasTest, TerminationFlags) {
    struct Caso {
        uint8_t Rescisoes, Transferencias, Situacoes;
        const char* Restam;
    };
    const Caso kCasos[] = {
        // Every termination up to the month's end, whatever its movement.
        {2, 0, 1, "3/1@2025-02-01,3/5@2025-01-10,4/1@2025-01-10"},
        // Terminations proper only: the transfer stays.
        {2, 1, 1, "3/1@2025-02-01,3/2@2025-01-10,3/5@2025-01-10,4/1@2025-01-10"},
        // No termination pass; with situations not 0 the leave of the whole month keeps its vacation.
        {1, 1, 1, "3/1@2025-02-01,3/2@2025-01-10,3/4@2025-01-10,3/5@2025-01-10,4/1@2025-01-10"},
    };
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.Restam);
        TearDown();
        SetUp();
        TParCalculo f;
        f.wFiltraRescisoes = c.Rescisoes;
        f.wFiltraTransferencias = c.Transferencias;
        f.wFiltraSituacoes = c.Situacoes;
        Exclui(f);
        EXPECT_EQ(Restantes(), c.Restam);
    }
}

TEST_F(ExclusaoColetivasTest, CalculationFilterConditionsAndNoFilterRefused) {
    // The union condition over the link in force in the month: only employee 1 has union 8.
    Script({"insert into KRH_EMP_TCOL_VINC (BDCODEMP, BDCODCOL, BDREFCOL, BDCODSINTRAB) values (3, 1, 202401, 8)"});
    TParCalculo f;
    f.wFiltraRescisoes = 1;
    f.wFiltraTransferencias = 1;
    f.wFiltraSituacoes = 1;
    f.wSindicato = "VINC.BDCODSINTRAB = 8";
    Exclui(f, "");
    EXPECT_EQ(Restantes(), "3/1@2025-02-01,3/2@2025-01-10,3/3@2025-01-10,3/4@2025-01-10,3/5@2025-01-10,4/1@2025-01-10");

    std::unique_ptr<TFeriasMGR> m(TFeriasMGR::CreateMgr(nullptr, true));
    TParCalculo vazio;
    try {
        m->ProcessoExclusao("", "", "", 0, vazio, "", "", "");
        ADD_FAILURE() << "sem filtro";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()), "Informe ao menos um filtro (empresa, colaborador, início, dias ou filtro do "
                                         "cálculo) para excluir férias coletivas.");
    }
    EXPECT_EQ(FEventos.size(), 3u);
}

TEST_F(ExclusaoColetivasTest, FailureInTheLastPassLeavesEveryRow) {
    FFalhaEm = 5;
    TParCalculo f;
    EXPECT_ANY_THROW(Exclui(f));
    EXPECT_EQ(Restantes(), "3/1@2025-01-10,3/1@2025-02-01,3/2@2025-01-10,3/3@2025-01-10,3/4@2025-01-10,"
                           "3/5@2025-01-10,4/1@2025-01-10");
}
