// The dependent builder of the TXT import on a real database: identification by codes or by CPF
// and dates, the existence checks (also for a line that names its employee by CPF), the rows and
// health-plan links appended, and a line refused by a bad field appending nothing.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "framework/uInconsistencias_QEV.h"
#include "imports/uImportacaoDependente.h"
#include "imports/uLayoutImportacaoTXT.h"
#include "people/uDependentesColDBMGR.h"
#include "support/Roteiro.h"
#include "support/TestDatabase.h"
#include "unions_benefits/uKRH_EMP_VINC_DEP_CONVDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

// Fields are numbered from 1 and the layout's Inicio also counts from 1, hence both subtractions.
// Places not given stay blank. A text shorter than its field leaves blanks on its right; one
// longer would run over the next field, so callers must respect the widths.
std::string LinhaDep(const std::map<int, std::string>& prCampos) {
    std::string l(size_t(kTamanhoLinhaDependenteTXT), ' ');
    for (const auto& [n, t] : prCampos) {
        const TCampoLayoutTXT& c = GetLayoutDependenteTXT()[size_t(n - 1)];
        l.replace(size_t(c.Inicio - 1), t.size(), t);
    }
    return l;
}

class ImportacaoDependenteTest : public DbTest {
protected:
    static void SetUpTestSuite() {
        DbTest::SetUpTestSuite();
        // Employee 12 already has dependent 1, which the existence checks rely on, so a test that
        // adds a dependent must use another code. The CPF and the two dates are what the
        // identification without codes matches.
        Script({"insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCPFCOL, BDDATAADMCOL, BDDATANASCCOL) values (1, 12, "
                "'123.456.789-01', '2020-03-02', '1990-05-20')",
                "insert into KRH_EMP_TDEP (BDCODEMP, BDCODCOL, BDCODDPN) values (1, 12, 1)",
                "insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLACONVSAU) values (1, 200001, 3)"});
    }
    void SetUp() override {
        Dep.reset(TDependentesColMGR::CreateMgr(nullptr, true, true));
        // Asking for zero rows gives an empty dataset that still has its columns. The casts add
        // columns that the builder fills or the tests read beside those of the table.
        Dep->CommandText("select first 0 tab.*, cast(null as integer) BDCODPLACONVSAU, cast(null as integer) "
                         "BDCODOPERADORASAU, cast(null as integer) BDCODOPERADORAODO, cast(null as integer) "
                         "BDCODCONVENIOSAU, cast(null as integer) BDCODCONVENIOODO ,cast(null as varchar(1000)) "
                         "BDAUTOBDCODDPN,cast(null as integer) BDVALUEBDCODDPN,cast(null as integer) "
                         "BDIDCOLKALVO,cast(null as integer) BDREFDPN,cast(null as integer) "
                         "BDPARENESCODPN,cast(null as varchar(40)) BDNOMEDPN,cast(null as date) "
                         "BDDATANASCDPN,cast(null as varchar(14)) BDCPFDPN,cast(null as varchar(5)) BDINVALIDODPN from "
                         "KRH_EMP_TDEP tab",
                         0);
        Vinc.reset(TKRH_EMP_VINC_DEP_CONVMGR::CreateMgr(nullptr, true, true));
        Vinc->CommandText("select first 0 * from KRH_EMP_VINC_DEP_CONV", 0);
        Imp = std::make_unique<TImportacaoDependente>(nullptr);
        // The builder works on the fixture's own datasets and list, so the tests read its rows and
        // messages directly from them.
        Imp->FDaoDep = Dep.get();
        Imp->FDaoVincDep = Vinc.get();
        Imp->FInconsist = &Lista;
    }
    std::unique_ptr<TDependentesColMGR> Dep;
    std::unique_ptr<TKRH_EMP_VINC_DEP_CONVMGR> Vinc;
    std::unique_ptr<TImportacaoDependente> Imp;
    TInconsistencias_QEV Lista;
};

}  // namespace

TEST_F(ImportacaoDependenteTest, NewDependentWithHealthAndDentalLinks) {
    Competencia ref(202403);
    Imp->SetDadosRegistro(LinhaDep({{2, "0000001"}, {4, "00012"}, {5, "00002"}, {6, "ANA"}, {7, "20150310"},
                                    {11, "3"}, {17, "123456789"}, {22, "0005"}, {23, "0007"}, {24, "0001"}, {25, "0002"}}),
                          0);
    EXPECT_EQ(Lista.Count(), 0);
    ASSERT_EQ(Dep->RecordCount(), 1);
    Dep->First();
    EXPECT_EQ(Dep->GetCODCOL(), 12);
    // The nine digits are filled to eleven and then masked: 123456789 becomes 00123456789 and then
    // 001.234.567-89.
    EXPECT_EQ(Dep->FN("BDCPFDPN").AsString(), "001.234.567-89");
    // The 3 agrees with BDCODPLACONVSAU in the company row inserted for the suite.
    EXPECT_EQ(Dep->FN("BDCODPLACONVSAU").AsInteger(), 3);
    ASSERT_EQ(Vinc->RecordCount(), 2);
    // without a delivery date the links start at the dependent's own month (the birth month)
    for (Vinc->First(); !Vinc->Eof(); Vinc->Next()) EXPECT_EQ(Vinc->GetREFINI(), 201503);
}

TEST_F(ImportacaoDependenteTest, ChecksRunWhicheverWayTheEmployeeIsNamed) {
    struct Caso {
        std::map<int, std::string> Campos;
        const char* Mensagem;
    };
    // In the third case the codes on the line point to employee 77, but the CPF and dates find
    // employee 12, whose dependent 1 exists; the message still quotes the codes as written. The
    // fourth has a blank code, refused while the line is being read.
    const Caso casos[] = {
        {{{2, "0000001"}, {4, "00012"}, {5, "00001"}, {11, "1"}},
         "Dependente 00001, do colaborador 00012 da empresa 0000001 já existe. Linha: 1"},
        {{{2, "0000001"}, {4, "00099"}, {5, "00001"}, {11, "1"}},
         "Colaborador 00099 da empresa 0000001 não existe. Linha: 2"},
        // named by CPF and dates with other codes: the existing dependent is still found
        {{{2, "0000001"}, {4, "00077"}, {5, "00001"}, {11, "1"}, {27, "123.456.789-01"}, {28, "19900520"}, {29, "20200302"}},
         "Dependente 00001, do colaborador 00077 da empresa 0000001 já existe. Linha: 3"},
        {{{2, "0000001"}, {4, "00012"}, {5, "     "}, {11, "1"}},
         "Erro ao importar dependente: Campo 5 (BDCODDPN) inválido: \"     \" não é um número. Linha: 4"},
    };
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(i);
        // The second argument counts lines from zero, while the messages count from one. The list
        // is not cleared between cases, so each line must add exactly one message.
        Imp->SetDadosRegistro(LinhaDep(casos[i].Campos), int(i));
        ASSERT_EQ(Lista.Count(), int(i) + 1);
        EXPECT_EQ(Lista.Item(int(i)).Mensagem, casos[i].Mensagem);
    }
    EXPECT_EQ(Dep->RecordCount(), 0);
    EXPECT_EQ(Vinc->RecordCount(), 0);
}

TEST_F(ImportacaoDependenteTest, ABlankOrZeroCPFIsNoCPF) {
    // Each text fills eleven characters. The third has dots between its zeros, so the zero check
    // cannot be a plain comparison with eleven zeros.
    const struct {
        const char* CPF;
        const char* Esperado;   // nullptr: null
    } casos[] = {
        {"           ", nullptr},
        {"00000000000", nullptr},
        {"000.000.000", nullptr},
        {"12345678901", "123.456.789-01"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.CPF);
        // The same dependent code is accepted in every round, so rows appended earlier to Dep do
        // not count as existing; the final count relies on this.
        Imp->SetDadosRegistro(LinhaDep({{2, "0000001"}, {4, "00012"}, {5, "00005"}, {11, "1"}, {17, k.CPF}}), 0);
        ASSERT_EQ(Lista.Count(), 0);
        // Moves to the row just appended, as the rows of earlier rounds are still in the dataset.
        Dep->Last();
        if (k.Esperado)
            EXPECT_EQ(Dep->FN("BDCPFDPN").AsString(), k.Esperado);
        else
            EXPECT_TRUE(Dep->FN("BDCPFDPN").IsNull()) << Dep->FN("BDCPFDPN").AsString();
    }
    EXPECT_EQ(Dep->RecordCount(), int(std::size(casos)));
}
