// The validation and integration of an imported file of dependants' health-plan fees and
// co-payments, on the real database: the findings by layout and options (per dependant), the open
// link a record brings, the stored entry a record replaces, and nothing of a record written unless
// the record itself is.
#include <gtest/gtest.h>

#include <memory>

#include "framework/uInconsistencias_QEV.h"
#include "leaves/LeavesTest.h"
#include "unions_benefits/uKRHM_EMP_COPAR_DEPDBMGR.h"

using namespace ondrel;
using namespace ondrel::test;

namespace {

struct TLinhaCoparDep {
    int col = 1, dep = 1, ref = 202403;
    Variant mens, copar;
    int tipo = 0;
};

std::vector<std::string> MensagensCoparDep(const TInconsistencias_QEV& l) {
    std::vector<std::string> v;
    for (const auto& i : l) v.push_back(i.Mensagem);
    return v;
}

int ContaCoparDep(const std::string& prSQL) {
    TSQLMGRDoPool q;
    q->CommandText(prSQL, 0);
    return q->FN("N").AsInteger();
}

}  // namespace

class CoparDependentesTest : public DbTest {
protected:
    void SetUp() override {
        // Company 1, plan 5, operator 7, agreement 1. Employee 1's dependant 1 linked from Jan/2024,
        // open; dependant 2 linked only in Mar/2024; employee 3's dependant 1 not linked; employee
        // 4 dismissed on 15/02/2024, dependant 1 linked. Employee 1's dependant 1 has an entry of
        // Mar/2024: fee 100, no co-payment.
        Script({"insert into KRH_BASE_CONVENIO_OPERADORAS (BDCODPLACONVSAU, BDCODOPERADORA, BDCODCONVENIO, "
                "BDDESCRICAO) values (5, 7, 1, 'Enfermaria')",
                "insert into KRH_EMP_VINC_DEP_CONV values (1, 7, 5, 1, 1, 1, 202401, null)",
                "insert into KRH_EMP_VINC_DEP_CONV values (1, 7, 5, 1, 1, 2, 202403, 202403)",
                "insert into KRH_EMP_VINC_DEP_CONV values (1, 7, 5, 1, 4, 1, 202401, 0)",
                "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL) values (1, 4, 0, "
                "'01/10/2020')",
                "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDDATARESCISAO, BDREFRESCISAO) values (1, 4, "
                "'02/15/2024', 202402)",
                "insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, "
                "BDCODCONVENIO, BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP) values (1, 1, 1, 5, 7, 1, 202403, 100, 0)"});
    }
    void TearDown() override {
        Script({"delete from KRH_BASE_CONVENIO_OPERADORAS", "delete from KRH_EMP_VINC_DEP_CONV",
                "delete from KRH_EMP_TRESCISAO", "delete from KRH_EMP_TCOLCON", "delete from KRHM_EMP_COPAR_DEP",
                "delete from KRH_BASE_FAIXAS_CONVENIOS"});
    }

    // prIntegracao false: a manager of the screen, whose caller loads the stored entries.
    std::unique_ptr<TKRHM_EMP_COPAR_DEPMGR> Importa(const std::vector<TLinhaCoparDep>& prLinhas, int prTag,
                                                    TTipoImpPlanSaude prLayout, bool prSubstituir = false,
                                                    bool prIntegracao = true) {
        std::unique_ptr<TKRHM_EMP_COPAR_DEPMGR> m(TKRHM_EMP_COPAR_DEPMGR::CreateMgr(nullptr, true, prIntegracao));
        m->Tag = prTag;
        m->TipoImpPlanSaude = prLayout;
        m->SubstituirImportacao = prSubstituir;
        if (!prIntegracao) m->SetDAOCoPartExistentes(Variant(1), 202403, "");
        m->CheckAbreDataSetInicial();
        for (const auto& l : prLinhas) {
            m->Append();
            m->SetCODEMP(1);
            m->SetCODCOL(l.col);
            m->SetCODDPN(l.dep);
            m->SetCODPLACONVSAU(5);
            m->SetCODOPERADORA(7);
            m->SetCODCONVENIO(1);
            m->SetREF(l.ref);
            if (l.tipo) m->SetCODTIPO(l.tipo);
            if (!l.mens.IsNullOrEmpty()) m->SetVALORMENSALIDADE(l.mens.AsDouble());
            if (!l.copar.IsNullOrEmpty()) m->SetVALORCOPARDEP(l.copar.AsDouble());
            m->Post();
        }
        return m;
    }
};

TEST_F(CoparDependentesTest, FindingsOfOneRecord) {
    struct Caso {
        const char* nome;
        TLinhaCoparDep linha;
        int tag;
        TTipoImpPlanSaude layout;
        bool integracao;
        std::vector<std::string> mensagens;
    };
    const Caso casos[] = {
        {"employee 0", {0, 1, 202403, Variant(10.0), Variant()}, 1, ipsPadrao, true,
         {"Lançamento de coparticipação - competência 03/2024: colaborador não informado!"}},
        {"dependant 0", {1, 0, 202403, Variant(), Variant(10.0)}, 1, ipsPadrao, true,
         {"Lançamento de coparticipação - competência 03/2024: dependente não informado!"}},
        {"month 0", {1, 2, 0, Variant(), Variant(10.0)}, 0, ipsPadrao, false,
         {"Lançamento de coparticipação - colaborador 1: competência não informada!",
          "Lançamento de coparticipação - dependente 2, colaborador 1, competência - /, convênio 1: convênio não "
          "vinculado ao dependente nesta referência!"}},
        {"dismissed, fee", {4, 1, 202403, Variant(50.0), Variant()}, 1, ipsAmil, true,
         {"Lançamento de mensalidade  - dependente 1, colaborador 4: colaborador desligado em 15/02/2024."}},
        {"dismissed, co-payment", {4, 1, 202403, Variant(0.0), Variant(20.0)}, 1, ipsBSP, true,
         {"Lançamento de coparticipação não realizado - dependente 1, colaborador 4: colaborador desligado em "
          "15/02/2024."}},
        {"dismissed, neither", {4, 1, 202403, Variant(0.0), Variant(0.0)}, 1, ipsAmil, true,
         {"Lançamento de  - dependente 1, colaborador 4: colaborador desligado em 15/02/2024."}},
        {"dismissed, importing the dismissed", {4, 1, 202403, Variant(50.0), Variant()}, 1, ipsAmil, true, {}},
        // In the system's own layout a stored entry is reported whatever its co-payment (0 here).
        {"stored, own layout", {1, 1, 202403, Variant(), Variant(15.0)}, 0, ipsPadrao, true,
         {"Lançamento de coparticipação - dependente 1, colaborador 1, competência - 03/2024: lançamento já "
          "cadastrado!"}},
        {"stored, own layout, Tag 1", {1, 1, 202403, Variant(), Variant(15.0)}, 1, ipsPadrao, true, {}},
        {"stored fee, Amil fee", {1, 1, 202403, Variant(90.0), Variant()}, 1, ipsAmil, true,
         {"Lançamento de mensalidade - dependente 1, colaborador 1, competência - 03/2024: lançamento já "
          "cadastrado!"}},
        {"stored fee, Amil co-payment", {1, 1, 202403, Variant(), Variant(15.0)}, 1, ipsAmil, true, {}},
        {"link starting and ending in the month", {1, 2, 202403, Variant(), Variant(15.0)}, 0, ipsPadrao, false, {}},
        {"link after its end", {1, 2, 202404, Variant(), Variant(15.0)}, 0, ipsPadrao, false,
         {"Lançamento de coparticipação - dependente 2, colaborador 1, competência - 04/2024, convênio 1: convênio "
          "não vinculado ao dependente nesta referência!"}},
        {"link with end 0 is open", {4, 1, 202406, Variant(), Variant(15.0)}, 0, ipsPadrao, false, {}},
        {"no link, integrating whatever the Tag", {3, 1, 202403, Variant(), Variant(15.0)}, 0, ipsPadrao, true, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto m = Importa({c.linha}, c.tag, c.layout, false, c.integracao);
        m->ImportarDemitidos = std::string(c.nome) == "dismissed, importing the dismissed";
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        EXPECT_EQ(MensagensCoparDep(lista), c.mensagens);
    }
}

TEST_F(CoparDependentesTest, FeeAgainstTheAgeBands) {
    // One band of 0.50 is a value: the fee is configured in the bands and the record refused.
    Script({"insert into KRH_BASE_FAIXAS_CONVENIOS (BDCODCONVENIO, BDCODOPERADORA, BDCODPLACONVSAU, BDORDEM, BDREF, "
            "BDIDADE, BDVALOR) values (1, 7, 5, 1, 202401, 0, 0.5)"});
    {
        auto m = Importa({{1, 2, 202403, Variant(80.0), Variant()}}, 1, ipsPadrao);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        ASSERT_EQ(lista.CountErros(), 1);
        EXPECT_EQ(lista.Item(0).Mensagem, "O valor de mensalidade está configurado nas faixas etárias. O registro de "
                                          "mensalidade/coparticipação não será importado.");
    }
    // Without Tag 1 the fee is compared with the dependant's fee in force: a differing fee is
    // marked 3. Dependant 1's fee (100) is not compared with dependant 2's record.
    Script({"insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, "
            "BDCODCONVENIO, BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP) values (1, 1, 2, 5, 7, 1, 202401, 70, 0)"});
    auto m = Importa({{1, 2, 202403, Variant(80.0), Variant()}, {1, 2, 202403, Variant(70.0), Variant()}}, 0,
                     ipsPadrao, false, false);
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    EXPECT_EQ(MensagensCoparDep(lista),
              (std::vector<std::string>{"Lançamento de mensalidade - dependente 2, colaborador 1, competência - "
                                        "03/2024, convênio 1: valor da mensalidade divergente do cadastro de faixas!"}));
    m->First();
    EXPECT_EQ(m->GetINCONSISTENTE(), 3);
    m->Next();
    EXPECT_EQ(m->GetINCONSISTENTE(), 0);
}

TEST_F(CoparDependentesTest, LinkAndReplacementLandWithTheRecordOnly) {
    // Employee 3's dependant has no link (an open link comes with the record); dependant 1's
    // co-payment line in the Amil layout replaces the stored entry and keeps its fee.
    const std::vector<TLinhaCoparDep> linhas = {{3, 1, 202403, Variant(), Variant(15.0)},
                                                {1, 1, 202403, Variant(), Variant(25.0)}};
    {
        auto m = Importa(linhas, 0, ipsAmil);
        TInconsistencias_QEV lista;
        m->ValidaRegistrosPendentes(&lista);
        EXPECT_TRUE(lista.IsEmpty()) << (lista.IsEmpty() ? "" : lista.Item(0).Mensagem);
        // Validated and cancelled: nothing written.
        EXPECT_EQ(ContaCoparDep("select count(*) N from KRH_EMP_VINC_DEP_CONV where BDCODCOL = 3"), 0);
        EXPECT_EQ(ContaCoparDep("select count(*) N from KRHM_EMP_COPAR_DEP where BDCODCOL = 1 and "
                                "BDVALORMENSALIDADE = 100 and BDVALORCOPARDEP = 0"),
                  1);
    }
    auto m = Importa(linhas, 0, ipsAmil);
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    EXPECT_TRUE(m->IntegraRegistrosPendentes().empty());
    TSQLMGRDoPool q;
    q->CommandText("select BDREFINI, BDREFFIM from KRH_EMP_VINC_DEP_CONV where BDCODCOL = 3 and BDCODDPN = 1", 0);
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_EQ(q->FN("BDREFINI").AsInteger(), 202403);
    EXPECT_TRUE(q->FN("BDREFFIM").IsNull());
    q->CommandText("select BDVALORMENSALIDADE, BDVALORCOPARDEP from KRHM_EMP_COPAR_DEP where BDCODCOL = 1", 0);
    EXPECT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FN("BDVALORMENSALIDADE").AsFloat(), 100.0);
    EXPECT_EQ(q->FN("BDVALORCOPARDEP").AsFloat(), 25.0);
}

TEST_F(CoparDependentesTest, OwnLayoutFillsTheFeeAndReplacesOnlyWhenAsked) {
    // The system's layout: a line without fee takes the latest fee stored before the month; a line
    // for a stored entry takes the stored values it lacks and replaces it only with
    // SubstituirImportacao.
    Script({"insert into KRHM_EMP_COPAR_DEP (BDCODEMP, BDCODCOL, BDCODDPN, BDCODPLACONVSAU, BDCODOPERADORA, "
            "BDCODCONVENIO, BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP) values (1, 1, 1, 5, 7, 1, 202402, 95, 0)"});
    auto m = Importa({{1, 1, 202404, Variant(), Variant(12.0)}, {1, 1, 202403, Variant(0.0), Variant(30.0)}}, 1,
                     ipsPadrao, true);
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    m->First();
    EXPECT_EQ(m->GetVALORMENSALIDADE(), 100.0);
    m->Next();
    EXPECT_EQ(m->GetVALORMENSALIDADE(), 100.0);
    EXPECT_EQ(m->GetVALORCOPARDEP(), 30.0);
    EXPECT_TRUE(m->IntegraRegistrosPendentes().empty());
    TSQLMGRDoPool q;
    q->CommandText("select BDREF, BDVALORMENSALIDADE, BDVALORCOPARDEP from KRHM_EMP_COPAR_DEP where BDCODDPN = 1 and "
                   "BDCODCOL = 1 order by BDREF",
                   0);
    std::vector<std::string> linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas.push_back(q->FN("BDREF").AsString() + "|" + q->FN("BDVALORMENSALIDADE").AsString() + "|" +
                         q->FN("BDVALORCOPARDEP").AsString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"202402|95|0", "202403|100|30", "202404|100|12"}));
}

TEST_F(CoparDependentesTest, AFailingRecordKeepsItsStoredEntryAndBringsNoLink) {
    Script({"alter table KRHM_EMP_COPAR_DEP add constraint CK_TESTE_COPAR_DEP_TIPO check (BDCODTIPO is null or "
            "BDCODTIPO <> 99)"});
    TLinhaCoparDep recusada{1, 1, 202403, Variant(), Variant(25.0), 99};
    TLinhaCoparDep semVinculo{3, 1, 202403, Variant(), Variant(15.0), 99};
    auto m = Importa({recusada, semVinculo}, 1, ipsAmil, true);
    TInconsistencias_QEV lista;
    m->ValidaRegistrosPendentes(&lista);
    EXPECT_EQ(m->IntegraRegistrosPendentes().size(), 2u);
    m.reset();
    Script({"alter table KRHM_EMP_COPAR_DEP drop constraint CK_TESTE_COPAR_DEP_TIPO"});
    EXPECT_EQ(ContaCoparDep("select count(*) N from KRHM_EMP_COPAR_DEP where BDCODCOL = 1 and BDVALORMENSALIDADE = 100"),
              1);
    EXPECT_EQ(ContaCoparDep("select count(*) N from KRH_EMP_VINC_DEP_CONV where BDCODCOL = 3"), 0);
}
